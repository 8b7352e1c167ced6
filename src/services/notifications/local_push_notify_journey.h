#pragma once

#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace Kavrin {

/// One notification, with its texts in the order of the language list. "[x]" stands for the journey's title.
struct JourneyNotifyContent {
    std::vector<std::string> Title, Content;
    int DaysAfterToNotify = 0;
    int HoursToNotify = 0;

    /// Empty, with an error line, for a language that the asset lacks.
    std::string GetTile(int index) const;
    std::string GetContent(int index) const;

    void Describe(engine::Fields& fields);
};

/// The notifications of journeys that last at least `DateRequireMent` days.
struct JourneyNotify {
    int DateRequireMent = 0;
    /// The welcome, then the reminders.
    std::vector<JourneyNotifyContent> JourneyNotifyContents;
    JourneyNotifyContent LastNotifyContent;

    void Describe(engine::Fields& fields);
};

/// The configuration asset of those rules.
struct LocalPushNotifyJourney {
    std::vector<JourneyNotify> NotifyJourneyRules;

    /// Without rules while the asset is missing.
    static const LocalPushNotifyJourney& Ins();

    /// The last rule that a journey of this length qualifies for, or null.
    const JourneyNotify* GetJourneyNotify(int days) const;

    void Describe(engine::Fields& fields);
};

}  // namespace Kavrin

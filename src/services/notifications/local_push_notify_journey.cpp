/*
 * Picks the notification rule for a journey's length and the text for a language, both from a
 * configuration asset. Lookups that find nothing give an empty text, a null rule or an empty rule
 * set.
 */
#include "services/notifications/local_push_notify_journey.h"

#include "core/log/game_log.h"
#include "core/singletons/singleton_script_object.h"

namespace Kavrin {
namespace {

std::string TextAt(const std::vector<std::string>& texts, int index, std::string_view what) {
    // The signed size lets an index of -1, meaning an unknown language, fail the range check
    // instead of turning into a huge unsigned number.
    if (index >= 0 && index < std::ssize(texts)) return texts[index];
    GameLog::LogE(engine::Format("{0} out of range idx:{1}", what, index));
    return "";
}

}  // namespace

std::string JourneyNotifyContent::GetTile(int index) const {
    return TextAt(Title, index, "Title");
}

std::string JourneyNotifyContent::GetContent(int index) const {
    return TextAt(Content, index, "Content");
}

void JourneyNotifyContent::Describe(engine::Fields& fields) {
    fields("Title", Title)("Content", Content)("DaysAfterToNotify", DaysAfterToNotify)("HoursToNotify",
                                                                                       HoursToNotify);
}

void JourneyNotify::Describe(engine::Fields& fields) {
    fields("DateRequireMent", DateRequireMent)("JourneyNotifyContents", JourneyNotifyContents);
    fields("LastNotifyContent", LastNotifyContent);
}

const LocalPushNotifyJourney& LocalPushNotifyJourney::Ins() {
    static const LocalPushNotifyJourney EMPTY;
    const LocalPushNotifyJourney* asset = SingletonScriptObject<LocalPushNotifyJourney>::Ins();
    return asset ? *asset : EMPTY;
}

const JourneyNotify* LocalPushNotifyJourney::GetJourneyNotify(int days) const {
    // Searches from the back, so the rules should be listed by rising DateRequireMent. With 3, 7
    // and 14, a journey of 10 days skips 14 and gets the rule for 7, and one of 2 days gets null.
    const auto rule =
        std::find_if(NotifyJourneyRules.rbegin(), NotifyJourneyRules.rend(),
                     [days](const JourneyNotify& each) { return each.DateRequireMent <= days; });
    return rule == NotifyJourneyRules.rend() ? nullptr : &*rule;
}

void LocalPushNotifyJourney::Describe(engine::Fields& fields) {
    fields("NotifyJourneyRules", NotifyJourneyRules);
}

}  // namespace Kavrin

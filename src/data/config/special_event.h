#pragma once

#include <string>

#include "engine/base/date_time.h"

class RecordFields;

namespace Kavrin {

/// The one special event that the remote configuration announces. Until CheckDate has read the dates, the
/// event is not valid and is neither open nor coming.
class SpecialEvent {
public:
    std::string EventID;
    std::string StartDate;  // both local time, as "dd/MM/yyyy HH:mm:ss"
    std::string EndDate;
    bool Enabled = false;

    static std::string FormatDate(engine::DateTime time);

    void CheckDate();
    bool IsEventValid() const;
    /// Not valid, or journeys are still locked for the player.
    bool IsForceDisable() const;
    bool IsInDateEvent() const;
    /// Its start is still to come. A clock set back can bring a started event here again.
    bool IsBeforeStart() const;
    /// Whether it starts within 15 days. `dayLeft` gets the time until the start.
    bool IsInDateComingSoonEvent(engine::TimeSpan& dayLeft) const;
    /// Negative once it has ended.
    engine::TimeSpan GetTimeRemain();

    void ListFields(RecordFields& field);

private:
    bool _isDateTimeConvertSuccess = false;
    engine::DateTime _startDate;
    engine::DateTime _endDate;
};

}  // namespace Kavrin

#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/config/special_event.h"

/// With no live service to announce them, the bundled special events are dated from the day of the first run:
/// the first opens the day after, each lasts a fortnight, and a fortnight passes before the next.
namespace Kavrin::EventSchedule {

/// The event that is open at `now`, else the next one; after the last has closed, still the last.
SpecialEvent Announce(const std::vector<std::string>& eventIds, engine::DateTime firstRun,
                      engine::DateTime now);

/// What the remote configuration's stand-in serves unless told otherwise. The first call notes the first run.
std::map<std::string, std::string, std::less<>> BundledRemoteValues();

}  // namespace Kavrin::EventSchedule

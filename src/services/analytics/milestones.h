#pragma once

#include <string_view>

/// Progress that also goes to attribution, by the tokens of AdjustEventMapSO.
namespace Milestones {

/// A cleared classic stage: "complete_stage_N" when N is a milestone not yet reported (it is then noted in
/// the profile), followed by the attribution event "complete_stage_value".
void TrackClassicStage(int stage);

/// A won journey level, both numbers counted from 1: "complete_level_L_J" when the pair is a milestone.
void TrackJourneyLevel(int level, int journey);

/// Sends the attribution event of that name; false when the map has no token for it.
bool SendAttribution(std::string_view eventName);

}  // namespace Milestones

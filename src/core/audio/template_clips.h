/*
 * Two plain records of clips, each with a Describe that pairs every clip with a field of the same
 * name.
 */
#pragma once

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"

/// The fixed clip records of the framework's audio settings.
namespace Sorbel {

struct Music {
    engine::AudioClip gameMusic;

    void Describe(engine::Fields& fields) { fields("gameMusic", gameMusic); }
};

struct Sounds {
    engine::AudioClip buttonSound, finishAudioClip, obstacleHitAudioClip, drivingAwayAudioClip,
        finalCoinCollectClip, bounceSpawnAudioClip, bounceHideAudioClip, hornShort, hornLong;

    // The calls chain, one name and one clip at a time. A clip added to the list above needs its
    // own pair here, or Describe passes it over.
    void Describe(engine::Fields& fields) {
        fields("buttonSound", buttonSound)("finishAudioClip", finishAudioClip);
        fields("obstacleHitAudioClip", obstacleHitAudioClip)("drivingAwayAudioClip", drivingAwayAudioClip);
        fields("finalCoinCollectClip", finalCoinCollectClip)("bounceSpawnAudioClip", bounceSpawnAudioClip);
        fields("bounceHideAudioClip", bounceHideAudioClip)("hornShort", hornShort)("hornLong", hornLong);
    }
};

}  // namespace Sorbel

/*
 * Plays clips by tweening a time and showing the chosen clip at that time. `Play` stops whatever
 * ran before, and the other ways to start go through it, so `_playing` holds the one current
 * tween.
 */
#include "engine/tween/clip_player.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/layout/binding.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields& fields) {
    fields("clips", _clips)("loopOnEnable", _loopOnEnable);
}

void ClipPlayer::OnEnable() {
    if (!_loopOnEnable.empty()) Play(_loopOnEnable, true);
}

Tween ClipPlayer::Play(std::string_view name, bool loop) {
    Stop();
    const Clip* clip = Find(name);
    if (!clip) return {};
    clip->Show(0);
    // The value runs linearly from 0 to the duration, so it equals the seconds played, and the
    // keys' own eases shape the motion. The callback keeps a pointer into `_clips`, which must not
    // change meanwhile.
    _playing =
        tween::Value(*this, 0, clip->duration, clip->duration, [clip](float time) { clip->Show(time); });
    return _playing.SetEase(Ease::Linear).SetLoops(loop ? -1 : 1);
}

void ClipPlayer::PlayThenLoop(std::string_view intro, const std::string& idle) {
    Play(intro).OnComplete([this, idle] { Play(idle, true); });
}

void ClipPlayer::Rewind(std::string_view name) {
    Play(name).Kill();
}

bool ClipPlayer::IsPrepared(std::string_view name) const {
    return std::ranges::find(_clips, name, &Clip::name) != _clips.end();
}

const Clip* ClipPlayer::Find(std::string_view name) const {
    const auto clip = std::ranges::find(_clips, name, &Clip::name);
    if (clip != _clips.end()) return &*clip;
    LogError(GetNode().Path() + " has no clip \"" + std::string(name) + '"');
    return nullptr;
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/clip.h"
#include "engine/tween/tween.h"

namespace engine {

/// Plays one of its clips at a time. Switching it off stops it.
class ClipPlayer : public Component {
public:
    /// From the start, whose pose shows at once. An unknown name is logged as an error.
    Tween Play(std::string_view name, bool loop = false);
    /// Plays `intro` once and then `idle` without end.
    void PlayThenLoop(std::string_view intro, const std::string& idle);
    /// Stops, and shows the first pose of a clip.
    void Rewind(std::string_view name);
    /// Whether it has that clip, ready to play.
    bool IsPrepared(std::string_view name) const;
    void Stop() { _playing.Kill(); }
    bool IsPlaying() const { return _playing.IsActive(); }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    const Clip* Find(std::string_view name) const;

    std::vector<Clip> _clips;
    /// The clip that loops whenever the component is on, if any.
    std::string _loopOnEnable;
    Tween _playing;
};

}  // namespace engine

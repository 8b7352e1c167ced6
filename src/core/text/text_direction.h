#pragma once

#include "engine/locale/localization.h"
#include "engine/ui/label.h"

/// Explanations are centred, but stand against the right edge in a language that is read from there.
inline void AlignForLanguage(engine::Label& label) {
    const bool rightToLeft = engine::Global<engine::Localization>().IsRightToLeft();
    label.SetAlign(rightToLeft ? engine::TextAlign::Right : engine::TextAlign::Center);
}

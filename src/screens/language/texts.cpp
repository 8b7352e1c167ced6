/*
 * Aligns a label right for right-to-left languages and centres it for all others.
 */
#include "screens/language/texts.h"

#include "engine/ui/label.h"

void AlignDescription(engine::Label& label) {
    const bool rightToLeft = engine::Global<engine::Localization>().IsRightToLeft();
    label.SetAlign(rightToLeft ? engine::TextAlign::Right : engine::TextAlign::Center);
}

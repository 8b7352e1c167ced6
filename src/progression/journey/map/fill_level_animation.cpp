/*
 * Fills a row of images one after another: a call empties them all and queues one linear fill per
 * image, so three images at 0.3 s take 0.9 s.
 */
#include "progression/journey/map/fill_level_animation.h"

#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"

REGISTER_COMPONENT(FillLevelAnimation);

void FillLevelAnimation::Describe(engine::Fields& fields) {
    fields("_listFillLevel", _listFillLevel)("_duration", _duration);
}

engine::Tween FillLevelAnimation::PlayAnimFillLevel(float duration) {
    // Must come before the reset, or the old sequence's end state would overwrite the empty
    // images.
    _seq.Complete();
    SetFillAmount(0);
    _seq = engine::Sequence(*this);
    for (const auto& image : _listFillLevel) {
        _seq.Append(engine::tween::Fill(*image, 1, duration).SetEase(engine::Ease::Linear));
    }
    return _seq;
}

void FillLevelAnimation::SetFillAmount(float amount) {
    for (const auto& image : _listFillLevel) image->SetFillAmount(amount);
}

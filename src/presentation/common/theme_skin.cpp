/*
 * Paints a backdrop and its titles from the current theme, on each enabling and on each theme
 * event in between. OnEnable applies the theme at once as well as subscribing, because a change
 * made while it was disabled went unheard.
 */
#include "presentation/common/theme_skin.h"

#include "core/events/event_dispatch.h"
#include "data/content/theme_data_so.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "presentation/common/play.h"

REGISTER_COMPONENT(ThemeSkin);

void ThemeSkin::Describe(engine::Fields& fields) {
    fields("backdrop", _backdrop)("titles", _titles);
}

void ThemeSkin::OnEnable() {
    Kavrin::EventDispatch::AddEvent(
        *this, [this] { Apply(); }, Play::UPDATE_THEME);
    Apply();
}

void ThemeSkin::OnDisable() {
    Kavrin::EventDispatch::RemoveEvent(*this);
}

void ThemeSkin::Apply() {
    const auto& theme = Play::Theme();
    if (_backdrop) _backdrop->SetPicture(theme.ThemeBackground);
    for (const auto& title : _titles) title->SetColor(theme.ThemeTitleColor.WithAlpha(title->Alpha()));
}

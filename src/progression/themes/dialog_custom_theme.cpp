/*
 * Shows the theme cards and settles what becomes of a tried theme. CurrentTheme is the one being
 * tried and DefaultTheme the one to fall back on: closing copies the default to the current,
 * saving copies the current to the default. Update events run the same setup as opening, so the
 * cards follow the record while the dialog is up.
 */
#include "progression/themes/dialog_custom_theme.h"

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "core/events/input_blocker.h"
#include "data/content/game_defines_data.h"
#include "data/records/theme_profile_data.h"
#include "engine/layout/binding.h"
#include "presentation/common/play.h"
#include "progression/themes/custom_theme_item.h"
#include "services/analytics/tracking_utils.h"

using Kavrin::EventDispatch;
using Kavrin::ThemeProfileData;

REGISTER_COMPONENT(DialogCustomTheme);

void DialogCustomTheme::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_btnClose", _btnClose)("_btnSave", _btnSave);
    fields("_groupTheme", _groupTheme)("_prefabTheme", _prefabTheme);
}

void DialogCustomTheme::Init() {
    BaseDialog::Init();
    _btnClose->OnClick.Connect(*this, [this] { DropTriedTheme(); });
    _btnSave->OnClick.Connect(*this, [this] { KeepTriedTheme(); });
    for (const char* scope : {"UpdateTheme", "UpdateDialogTheme"}) {
        EventDispatch::AddEvent(
            *this, [this] { SetupDialogCustomTheme(); }, scope);
    }
}

void DialogCustomTheme::SetupDialogCustomTheme() {
    const auto& themes = Kavrin::GameDefinesData::Ins().GetAllThemeData();
    // Cards are made only for themes that have none yet, and the rest are reused on each refresh.
    while (_items.size() < themes.size()) {
        auto* item = _prefabTheme.Instantiate<CustomThemeItem>(_groupTheme.Get());
        // Leaves before the loop below, which counts on a card for every theme.
        if (!item) return;
        _items.emplace_back(item);
    }
    // A theme's id is its position in the list. The record stores these ids, so reordering the
    // themes would change what a stored id refers to.
    for (size_t id = 0; id < themes.size(); ++id) {
        _items[id]->SetupItemTheme(static_cast<int>(id), themes[id]);
    }
}

void DialogCustomTheme::Show(bool animation) {
    SetupDialogCustomTheme();
    Kavrin::SetInputBlocker(true);
    TrackingUtils::OpenPopupTheme();
    BaseDialog::Show(animation);
}

// Leaves the theme record alone, so the choice has to be settled before this is called, as both
// buttons do.
void DialogCustomTheme::Hide(bool animation) {
    Play::ReleaseInputBlocker();
    BaseDialog::Hide(animation);
}

void DialogCustomTheme::DropTriedTheme() {
    SoundManager::Instance().PlaySoundClick(false);
    auto& record = ThemeProfileData::Ins();
    // With default 0 and theme 3 tried, this returns the current theme to 0.
    record.SetCurrentTheme(record.DefaultTheme);
    TrackingUtils::ClosePopupTheme();
    Hide(true);
}

void DialogCustomTheme::KeepTriedTheme() {
    SoundManager::Instance().PlaySoundClick(true);
    auto& record = ThemeProfileData::Ins();
    // With default 0 and theme 3 tried, the default becomes 3, so a later close without saving
    // comes back to 3.
    record.DefaultTheme = record.CurrentTheme;
    record.SetCurrentTheme(record.CurrentTheme);
    TrackingUtils::SelectTheme();
    Hide(true);
}

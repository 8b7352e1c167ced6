/*
 * Counts cleared classic stages and started games until one of them reaches its limit, which moves
 * State from NOT_OFFERED to TUTORIAL_PENDING. CountStage and StartGamePlay both make that step
 * only from NOT_OFFERED, so the slower counter cannot put a tutorial that was already shown back
 * to pending. The rest keeps the unlocked themes and the one in use, and takes number pictures and
 * colours from the content of the current theme.
 */
#include "data/records/theme_profile_data.h"

#include <algorithm>

#include "core/events/event_dispatch.h"
#include "data/content/game_defines_data.h"
#include "data/item_at.h"
#include "data/links.h"
#include "data/records/counting.h"
#include "data/store/local_data.h"
#include "data/store/record_fields.h"
#include "engine/tween/tween.h"

namespace Kavrin {

ThemeProfileData& ThemeProfileData::Ins() {
    return LocalData::Get<ThemeProfileData>();
}

void ThemeProfileData::ListFields(RecordFields& field) {
    field("State", State);
    field("CurrentTheme", CurrentTheme);
    field("DefaultTheme", DefaultTheme);
    field.Counter("CountNextState", CountNextState);
    field("NewGameCount", NewGameCount);
    field("ThemeUnlocked", ThemeUnlocked);
}

void ThemeProfileData::OnLoad() {
    for (int* theme : {&CurrentTheme, &DefaultTheme}) {
        // Zero needs no lookup, since it is also the value that replaces an unknown theme.
        if (*theme != 0 && !GameDefinesData::Ins().GetThemeData(*theme)) *theme = 0;
    }
}

bool ThemeProfileData::IsUnlockTheme() const {
    return CountNextState >= MAX_STAGE_TO_UNLOCK || NewGameCount >= MAX_GAMEPLAY_TO_UNLOCK;
}

void ThemeProfileData::SetTutorialShowed() {
    State = TUTORIAL_SHOWN;
    Save();
}

void ThemeProfileData::NextStage() {
    if (CountStage()) PlayLink::Get().CheckShowThemeTutorial();
}

bool ThemeProfileData::CountStage() {
    if (CountNextState >= MAX_STAGE_TO_UNLOCK) return false;
    // Only the call that takes the count from 2 to 3 can answer true, and only if started games
    // have not made the offer first.
    if (++CountNextState < MAX_STAGE_TO_UNLOCK || State != NOT_OFFERED) return false;
    State = TUTORIAL_PENDING;
    return true;
}

void ThemeProfileData::StartGamePlay() {
    if (State != NOT_OFFERED) return;
    AddTo(NewGameCount, 1);
    if (NewGameCount >= MAX_GAMEPLAY_TO_UNLOCK) State = TUTORIAL_PENDING;
}

bool ThemeProfileData::IsThemeUnlocked(int theme) const {
    return std::ranges::find(ThemeUnlocked, theme) != ThemeUnlocked.end();
}

void ThemeProfileData::UnlockTheme(int theme) {
    constexpr float INVITATION_DELAY = 0.5f;
    if (!IsThemeUnlocked(theme)) ThemeUnlocked.push_back(theme);
    // The list starts out with theme 0, so that one is part of the count compared here.
    if (std::ssize(ThemeUnlocked) != GameDefinesData::Ins().NumberOfThemes()) return;
    engine::tween::Delay(engine::WholeRun(), INVITATION_DELAY,
                         [] { ScreensLink::Get().ShowGroupInvitation(); });
}

// Neither this nor UnlockTheme saves; that is left to the caller.
void ThemeProfileData::SetCurrentTheme(int theme) {
    if (!IsThemeUnlocked(theme)) return;
    CurrentTheme = theme;
    EventDispatch::RaiseEvent({"UpdateTheme"});
}

const Themes::ThemeDataSO* ThemeProfileData::GetCurrentThemeData() const {
    return GameDefinesData::Ins().GetThemeData(CurrentTheme);
}

engine::Picture ThemeProfileData::GetNumberSprite(int number, bool isGem, bool isActive) const {
    const auto& theme = GameDefinesData::Ins().CurrentTheme();
    // Tested before isGem, so an inactive gem number gets the same picture as any other inactive
    // number.
    if (!isActive) return ItemOr(theme.ThemeNumberInActiveIcons, number);
    return ItemOr(isGem ? theme.ThemeNumberGemIcons : theme.ThemeNumberIcons, number);
}

engine::Color ThemeProfileData::GetColorNumber() const {
    return GameDefinesData::Ins().CurrentTheme().ThemeNumberColor;
}

engine::Color ThemeProfileData::GetColorNumberSelected() const {
    return GameDefinesData::Ins().CurrentTheme().ThemeNumberColorSelected;
}

}  // namespace Kavrin

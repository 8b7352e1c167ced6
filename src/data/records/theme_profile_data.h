#pragma once

#include <vector>

#include "data/content/theme_data_so.h"
#include "data/store/user_data.h"

namespace Kavrin {

/// Whether themes have been offered, which are unlocked and which is in use.
class ThemeProfileData : public UserData {
public:
    static constexpr int MAX_STAGE_TO_UNLOCK = 3;
    static constexpr int MAX_GAMEPLAY_TO_UNLOCK = 3;

    /// The values of State.
    static constexpr int NOT_OFFERED = 0;
    static constexpr int TUTORIAL_PENDING = 1;
    static constexpr int TUTORIAL_SHOWN = 2;

    static ThemeProfileData& Ins();

    int State = TUTORIAL_PENDING;  // a new player's is set back to NOT_OFFERED by GameConfig
    int CurrentTheme = 0;
    int DefaultTheme = 0;
    int CountNextState = 0;  // classic stages cleared towards the offer
    int NewGameCount = 0;    // games started before the offer
    std::vector<int> ThemeUnlocked{0};

    std::string_view TypeName() const override { return "Kavrin.ThemeProfileData"; }
    void ListFields(RecordFields& field) override;
    /// Puts the first theme in the place of one that does not exist.
    void OnLoad() override;

    void Init() { State = NOT_OFFERED; }
    bool IsUnlocked() const { return State == TUTORIAL_PENDING || State == TUTORIAL_SHOWN; }
    bool IsUnlockTheme() const;
    /// Saves.
    void SetTutorialShowed();
    /// A classic stage was cleared: CountStage, then the game shows the theme tutorial if that is due.
    void NextStage();
    /// The record's half of NextStage. Answers whether the count has just offered the themes.
    bool CountStage();
    void StartGamePlay();

    bool IsThemeUnlocked(int theme) const;
    void UnlockTheme(int theme);
    /// Only an unlocked one. Dispatches "UpdateTheme".
    void SetCurrentTheme(int theme);
    int GetCurrentTheme() const { return CurrentTheme; }

    /// Null when CurrentTheme is out of range; the three below then answer for the first theme.
    const Themes::ThemeDataSO* GetCurrentThemeData() const;
    engine::Picture GetNumberSprite(int number, bool isGem, bool isActive) const;
    engine::Color GetColorNumber() const;
    engine::Color GetColorNumberSelected() const;
};

}  // namespace Kavrin

#pragma once

#include "data/content/journey.h"
#include "data/records/user_profile_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "presentation/board/world_list_view.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/hud/in_game_hud.h"
#include "screens/home/portal_screen_object.h"
#include "support/game_test.h"

/// A GameTest that also looks inside the board view and the HUD.
class ViewTest : public GameTest {
protected:
    /// A player who has seen the theme tutorial, which would otherwise hold the input.
    void SetUp() override { SeedRecord("ThemeProfileData", {{"State", 2}}); }

    static Kavrin::UserProfileData& Profile() { return Kavrin::UserProfileData::Ins(); }
    static ZoGameBoardUI& Board() { return *Game().BoardUI(); }
    static InGameHUD& Hud() { return *Game().InGameHUD; }
    static GameRef& Game() { return *engine::Handle(GameManager::Ins().GetGameRef()); }
    static ZoBoardItemObject& Tile(int x, int y) { return *Board().DynamicBoard().Get(x, y)->obj; }

    /// Rows that hold no pair, to make a board long.
    static Rows Filler(int count) {
        Rows rows;
        for (int y = 0; y < count; ++y)
            rows.emplace_back(y % 2 == 0 ? "1 2 1 2 1 2 1 2 1" : "3 4 3 4 3 4 3 4 3");
        return rows;
    }

    /// Starts the second journey's first level of that kind, and returns in the frame in which it opens.
    void StartLevel(GameMode mode, SubGameMode subMode = SubGameMode::None, bool mechanicsSeen = true) {
        LaunchToHome({{"isUnlockJourney", true}, {"currentJourneyEvent", 1}});
        for (Wait(2); !Dialogs().empty(); Wait(2)) Click(HasButton("close") ? "close" : "confirm");
        using enum Kavrin::TutorialMechanicFlags;
        Profile().SetTutMechanicIsShowed(IsTutBlock | IsTutGem | IsTutIce, mechanicsSeen);

        int& number = Profile().journeyLevelToPlay;
        const auto level = [&number] { return Journey::Ins().GetLevel(number); };
        while (level() && (level()->Mode != mode || level()->SubGameMode != subMode)) ++number;
        if (!level()) throw DriveError("there is no level of that kind");
        Profile().PlayJourneyLevel(number);
        PortalScreenObject::Ins()->OnClick_NewGame(mode, subMode, GamePlay::Journey, false, level());
        Await("the game", [] { return LookAtGame().has_value(); });
    }

    /// How long it takes until the condition holds.
    double SecondsUntil(const std::function<bool()>& condition, double limit = 30) {
        int frames = -1;
        Await(
            "the timed condition", [&] { return ++frames, condition(); }, limit);
        return frames / 60.0;
    }
};

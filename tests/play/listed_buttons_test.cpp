#include <filesystem>
#include <sstream>

#include "engine/draw/scene_walk.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/flow/game_manager.h"
#include "screens/tabs/ui_tab_transition.h"
#include "support/level_test.h"

// What `look` lists as buttons answers a tap at once: from the first frame on which a dialog lists a
// button, a tap on it reaches it and it answers, also while the dialog is still coming in.

namespace {

enum class Way { Lose, LoseWithoutRevive, OpenSettingsInGame, OpenSettingsAtHome, WinLevel };

struct DialogCase {
    const char* name;
    const char* dialog;
    Way way;
};

void PrintTo(const DialogCase& dialogCase, std::ostream* out) {
    *out << dialogCase.name;
}

constexpr DialogCase DIALOGS[] = {
    {"Revive", "Revive", Way::Lose},
    {"GameOver", "GameOver", Way::LoseWithoutRevive},
    {"SettingsInGame", "Setting", Way::OpenSettingsInGame},
    {"SettingsAtHome", "Setting", Way::OpenSettingsAtHome},
    {"Win", "Win", Way::WinLevel},
};

constexpr double LONGEST_ENTRANCE = 12;

bool Names(const engine::Node& node, const std::string& id) {
    std::istringstream names(node.Id());
    for (std::string name; names >> name;) {
        if (name == id) return true;
    }
    return false;
}

/// Counts the clicks of every button that bears the id.
void CountClicks(const std::string& id, int& clicks) {
    for (const engine::Placed& placed : engine::CollectPointerTargets(engine::Scene::Current().Root())) {
        auto* button = dynamic_cast<engine::Button*>(placed.component);
        if (button && Names(button->GetNode(), id)) button->OnClick.Connect(*button, [&clicks] { ++clicks; });
    }
}

class ListedButtons : public LevelTest, public testing::WithParamInterface<DialogCase> {
protected:
    /// From a new machine to the moment the dialog is asked for.
    void AskForTheDialog() {
        if (IsRunning()) Kill();
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        const Way way = GetParam().way;
        SetRemote({{"ReviveConfig", {{"classic", way != Way::LoseWithoutRevive}, {"freecontinue", 1}}}});
        switch (way) {
            case Way::Lose:
            case Way::LoseWithoutRevive:
                ContinueClassic({"5 5 1 2"}, 0);
                TapPair({0, 0}, {1, 0});
                return;
            case Way::OpenSettingsInGame:
                ContinueClassic({"5 5 1 2 3 4"});
                Tap("settings");
                return;
            case Way::OpenSettingsAtHome:
                LaunchToHome();
                Tap("settings");
                return;
            case Way::WinLevel:
                Enter({GamePlay::Journey, GameMode::Score});
                while (Outcome().empty()) {
                    SetBoard({RowThatBringsTheWinCloser()});
                    TapPair({0, 0}, {1, 0});
                    AwaitReadyOrOutcome();
                }
                return;
        }
    }

    /// Every id that the dialog lists while it comes in and stands, in the order of their first listing.
    std::vector<std::string> ListedWhileItShows() {
        std::vector<std::string> listed;
        AwaitDialog(GetParam().dialog);
        WaitUntil(
            [&] {
                for (const std::string& id : AnsweringButtons()) {
                    if (std::ranges::count(listed, id) == 0) listed.push_back(id);
                }
                return false;
            },
            LONGEST_ENTRANCE);
        return listed;
    }
};

TEST_P(ListedButtons, AnswerATapOnTheFirstFrameTheyAreListed) {
    AskForTheDialog();
    const std::vector<std::string> listed = ListedWhileItShows();
    ASSERT_FALSE(listed.empty()) << Situation();

    for (const std::string& id : listed) {
        AskForTheDialog();
        AwaitDialog(GetParam().dialog);
        ASSERT_TRUE(WaitUntil([&] { return HasButton(id); }, LONGEST_ENTRANCE)) << id << ' ' << Situation();
        int clicks = 0;
        CountClicks(id, clicks);
        Tap(id);
        EXPECT_EQ(clicks, 1) << "a tap on " << id << ", as soon as it was listed, did not answer";
    }
}

/// Through a change of tab the old page slides out once its delay is over, the new one slides in and
/// overshoots, and the footer bounces: at each frame of it, a button is listed if and only if a tap on it
/// clicks.
class ListedThroughATabChange : public LevelTest {
protected:
    static constexpr int FRAMES = 36;

    void ChangeTabAndWait(int frames) {
        if (IsRunning()) Kill();
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        LaunchToHome();
        Tap("tab_score");
        for (int frame = 0; frame < frames; ++frame) Frame();
    }
};

TEST_F(ListedThroughATabChange, ListsAtEachFrameWhatATapClicks) {
    for (int frames = 0; frames < FRAMES; ++frames) {
        for (const char* id : {"settings", "play", "new_game", "tab_home"}) {
            ChangeTabAndWait(frames);
            if (!FindVisibleNode(id)) continue;
            const bool listed = HasButton(id);
            int clicks = 0;
            CountClicks(id, clicks);
            Tap(id);
            EXPECT_EQ(clicks > 0, listed)
                << id
                << (listed ? " is listed but a tap did not click it" : " is not listed but a tap clicked it")
                << ", " << frames << " frame(s) after a tap on tab_score";
        }
    }
}

/// While a pair that was just taken is resolved, the boosters and the themes let a tap go by: they are
/// listed again from the frame on which the game waits for the player.
TEST_F(ListedThroughATabChange, LeavesOutWhatWaitsForThePlayerWhileAPairResolves) {
    ContinueClassic({"5 5 1 2 3 4"});
    TapPair({0, 0}, {1, 0});
    int framesWithout = 0;
    for (int frame = 0; frame < FRAMES && !GameManager::Ins().IsWaitingForPlayer(); ++frame, Frame()) {
        ++framesWithout;
        for (const char* id : {"hint", "add", "theme"}) {
            EXPECT_FALSE(HasButton(id)) << id << " is listed " << frame << " frame(s) after a pair";
        }
    }
    ASSERT_GT(framesWithout, 0) << "the pair was resolved at once";
    ASSERT_TRUE(GameManager::Ins().IsWaitingForPlayer()) << Situation();
    for (const char* id : {"hint", "add", "theme"}) EXPECT_TRUE(HasButton(id)) << id;
}

/// The daily page's segments let a click go by while the highlight slides to the one tapped last, and its
/// help while the pages change: each is listed from the frame on which a tap on it is taken.
class ListedOnTheDailyPage : public LevelTest {
protected:
    static constexpr int SLIDE_FRAMES = 30;

    void OpenTheDailyPage() {
        if (IsRunning()) Kill();
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        LaunchToHome();
        Click("tab_daily");
    }

    /// Counts the segment changes that the strip of the button with that id takes.
    static void CountTaken(const std::string& id, int& taken) {
        for (const engine::Placed& placed : engine::CollectPointerTargets(engine::Scene::Current().Root())) {
            const engine::Node& node = placed.component->GetNode();
            auto* strip = Names(node, id) ? node.GetInParents<UITabTransition>() : nullptr;
            if (!strip) continue;
            strip->OnClickTab = [&taken, next = strip->OnClickTab](int index) {
                ++taken;
                next(index);
            };
            return;
        }
    }
};

TEST_F(ListedOnTheDailyPage, ListsASegmentOnceItsHighlightHasComeToRest) {
    for (const int frames : {0, 1, SLIDE_FRAMES / 2, SLIDE_FRAMES - 3, SLIDE_FRAMES - 2, SLIDE_FRAMES - 1}) {
        OpenTheDailyPage();
        Click("trophies");
        for (int frame = 0; frame < frames; ++frame) Frame();
        const bool listed = HasButton("challenges");
        int taken = 0;
        CountTaken("challenges", taken);
        Tap("challenges");
        EXPECT_EQ(taken > 0, listed) << (listed ? "listed but not taken" : "taken but not listed") << ", "
                                     << frames << " frame(s) after a tap on trophies";
    }
}

TEST_F(ListedOnTheDailyPage, LeavesOutTheHelpWhilePagesChange) {
    OpenTheDailyPage();
    ASSERT_TRUE(WaitUntil([] { return HasButton("daily_help"); }, LONGEST_ENTRANCE)) << Situation();
    Tap("tab_score");
    EXPECT_FALSE(HasButton("daily_help")) << "a tap on it goes by";
    Tap("daily_help");
    EXPECT_FALSE(HasDialog("DailyTutorial"));
}

/// The leaderboards open on the frame after their tap, as another application's screen that pauses the
/// game: a press on that frame is cancelled, so nothing is listed until they show.
class ListedBeforeAnOverlay : public LevelTest {};

TEST_F(ListedBeforeAnOverlay, NothingWhileTheLeaderboardsAreOnTheirWay) {
    LaunchToHome();
    Tap("settings");
    AwaitDialog("Setting");
    ASSERT_TRUE(WaitUntil([] { return HasButton("leaderboard") && HasButton("sound"); }, LONGEST_ENTRANCE));
    Tap("leaderboard");
    EXPECT_EQ(AnsweringButtons(), std::vector<std::string>{}) << Situation();
    int clicks = 0;
    CountClicks("sound", clicks);
    Tap("sound");
    EXPECT_EQ(clicks, 0) << "the press on sound was not cancelled";
}

INSTANTIATE_TEST_SUITE_P(EasyToReach, ListedButtons, testing::ValuesIn(DIALOGS),
                         testing::PrintToStringParamName());

}  // namespace

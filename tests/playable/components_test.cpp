/*
 * Checks small tutorial parts without playing a whole stage: the limit on sounds, the service
 * singleton, the laying of borders, placement by mode and the screen and matrix helpers. Tests
 * that need nodes build them from a short JSON text and read the components back from them. Where
 * a node or its children are destroyed, frames are run before the result is read.
 */
#include "playable/tutorial/helpers/scene_helpers.h"
#include "playable/tutorial/helpers/screen_utils.h"
#include "playable/tutorial/helpers/utils.h"
#include "playable/tutorial/sound_tutorial_manager.h"
#include "playable/tutorial/tessaly_tutorial_service.h"
#include "support/engine_test.h"

namespace PlayableAds::Tutorial {
namespace {

class PlayableComponentsTest : public EngineTest {
protected:
    // The manager belongs to the built node, so the reference is good for as long as that node
    // lives. "Mute" has a name but no clip.
    SoundTutorialManager& BuildSounds() {
        return *Build(R"({"SoundTutorialManager": {"sounds": [
            {"name": "Line", "clip": "DrawLine"}, {"name": "Circle", "clip": "DrawCircle"}, {"name": "Mute"}
        ]}})")
                    .Get<SoundTutorialManager>();
    }
};

TEST_F(PlayableComponentsTest, AnEighthSoundIsDroppedUnlessItIsAOneShot) {
    SoundTutorialManager& sounds = BuildSounds();
    const auto circle = engine::AudioClip::Load("DrawCircle");
    // These plays are still going after the wait and take up what the manager can play at once.
    // PlayClip therefore answers -1, while a one-shot is still accepted.
    for (int count = 0; count < 7; ++count) sounds.Play("Line", true);
    Wait(3);
    EXPECT_EQ(sounds.PlayClip(circle, false), -1);
    EXPECT_EQ(sounds.PlayClipOneShot(circle), 0);
    EXPECT_TRUE(sounds.IsPlaying("Line"));

    sounds.stop("Line");
    EXPECT_FALSE(sounds.IsPlaying("Line"));
    sounds.PlayMusic(circle, true);
    // Stopping "Line" has freed its places. The music then takes index 0, so the next clip gets 1.
    EXPECT_EQ(sounds.PlayClip(circle, false), 1);
}

TEST_F(PlayableComponentsTest, AnUnknownSoundIsAnErrorAndOneWithoutAClipIsNot) {
    SoundTutorialManager& sounds = BuildSounds();
    sounds.Play("Mute");
    // Names are matched with their case, so "line" does not find "Line". The single expected error
    // also proves that "Mute" reported nothing.
    sounds.Play("line");
    EXPECT_FALSE(sounds.IsPlaying("Mute"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Sound line Not Found!"));
}

TEST_F(PlayableComponentsTest, ASingletonIsMadeAgainOnceItsNodeIsGone) {
    const engine::Handle first = TessalyTutorialService::instance();
    EXPECT_EQ(&TessalyTutorialService::I(), first.Get());
    first->GetNode().Destroy();
    Frames();
    EXPECT_EQ(TessalyTutorialService::I().GetNode().Name(), "TessalyTutorialService");
}

TEST_F(PlayableComponentsTest, BordersAreLaidRowByRow) {
    DefineLayout("tile", "{}");
    for (const auto& [name, columns, rows] :
         {std::tuple{"TutorialBorderView", 8, 12}, {"MiniGameBorderView", 9, 9}}) {
        engine::Node& node =
            Build(R"({")" + std::string(name) + R"(": {"_borderPrefab": "tile", "_size": 2}})");
        node.Get<BorderTiles>()->GenerateBorder();
        ASSERT_EQ(node.ChildCount(), columns * rows);
        // The index checks the row order: with 8 columns, child 10 is column 2 of row 1, and a
        // tile size of 2 puts it at (4, 2).
        EXPECT_EQ(node.Child(columns + 2).LocalPosition(), engine::Vec2(4, 2));
        node.Get<BorderTiles>()->Clear();
        Frames();
        EXPECT_EQ(node.ChildCount(), 0);
    }
}

TEST_F(PlayableComponentsTest, OnlyTheGamesPlacementIsApplied) {
    const engine::Node& root = Build(R"({"children": [
        {"name": "moved", "DynamicLayoutMode": {"_posModeNormal": "a", "_posModePlayAble": "b", "_showWithPlayAble": false}},
        {"name": "hidden", "DynamicLayoutMode": {"_showWithNormal": false}},
        {"name": "a", "at": [3, 4]}, {"name": "b", "at": [5, 6]}]})");
    Frames();
    EXPECT_EQ(root.Find("moved")->Position(), engine::Vec2(3, 4));
    // The flag for the playable mode is false here, yet the node stays visible, because the normal
    // mode's settings are the ones in force.
    EXPECT_TRUE(root.Find("moved")->IsActive());
    EXPECT_FALSE(root.Find("hidden")->IsActive());
}

TEST_F(PlayableComponentsTest, TheHelpersAnswerUnderTheScenesNames) {
    engine::Screen().width = 1536;
    engine::Screen().height = 2048;
    EXPECT_TRUE(ScreenUtils::IsTabletRatio());
    EXPECT_TRUE(ScreenUtils::IsValidRect({{1, 0}, {1, 0}}));
    EXPECT_FALSE(ScreenUtils::IsValidRect({}));
    Utils::Grid<int> grid{{1, 2}, {3, 4}};
    // A quarter turn clockwise: the first column, read upwards as 3, 1, becomes the first row.
    EXPECT_EQ(Utils::RotateMatrix(grid), (Utils::Grid<int>{{3, 1}, {4, 2}}));
}

}  // namespace
}  // namespace PlayableAds::Tutorial

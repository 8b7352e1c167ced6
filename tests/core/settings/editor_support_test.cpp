#include "core/settings/editor_support.h"

#include "core/audio/template_clips.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

using testing::ElementsAre;

class DesignDataTest : public EngineTest {
protected:
    template <class T>
    T Load(std::string_view json) {
        folder.Write("asset.json", json);
        const auto asset =
            engine::LoadAsset<T>("asset", std::make_shared<engine::FolderAssets>(folder.Path()));
        EXPECT_NE(asset, nullptr);
        return asset ? *asset : T{};
    }

    TempFolder folder;
};

TEST(DropdownList, KeepsItsOrderAsPlainObjects) {
    Sorbel::DropdownList<int> list;
    list.Add("two", 2);
    list.Add("one", 1);
    std::string seen;
    for (const auto& [name, value] : static_cast<Sorbel::DropdownList<std::any>>(list)) {
        seen += name + std::to_string(std::any_cast<int>(value));
    }
    EXPECT_EQ(seen, "two2one1");
}

// A key that an asset does not know is an error, so loading also checks every name.
TEST_F(DesignDataTest, TheCleanUpDatabaseIsReadWhole) {
    const auto database = Load<Sorbel::CleanUpToolDatabase>(R"({
        "fileInfos": [{"filename": "a.svg", "guid": "g", "fileType": 1, "diskSize": "2 KB", "buildSize": "1 KB",
                       "deleted": false, "usedInBuild": true, "nodeIndexes": [0, 3]}],
        "nodes": [{"rootFileIndex": 4, "parentIndex": -1, "fileIndex": 5}],
        "types": [{"extension": "svg", "type": "picture", "folders": ["pictures"]}],
        "dataCollectingTimestamp": 639083016000000000, "connectToBuild": true, "scannedAssetPaths": ["hd"]})");
    EXPECT_THAT(database.fileInfos.at(0).nodeIndexes, ElementsAre(0, 3));
    EXPECT_EQ(database.nodes.at(0).parentIndex, -1);
    EXPECT_THAT(database.types.at(0).folders, ElementsAre("pictures"));
    EXPECT_EQ(database.dataCollectingTimestamp, 639083016000000000);
}

TEST_F(DesignDataTest, TheSettingsHoldersAndTheExampleComponentLoad) {
    EXPECT_EQ(Load<Sorbel::Music>(R"({"gameMusic": "GameWin"})").gameMusic.Name(), "GameWin");
    const auto sounds = Load<Sorbel::Sounds>(R"({
        "buttonSound": "ButtonClick", "finishAudioClip": "", "obstacleHitAudioClip": "", "drivingAwayAudioClip": "",
        "finalCoinCollectClip": "", "bounceSpawnAudioClip": "", "bounceHideAudioClip": "", "hornShort": "",
        "hornLong": "Chime"})");
    EXPECT_EQ(sounds.buttonSound.Name(), "ButtonClick");
    EXPECT_EQ(sounds.hornLong.Name(), "Chime");
    EXPECT_FALSE(sounds.hornShort);
    Load<Sorbel::GameSettings>("{}");
    EXPECT_NE(Build(R"({"ExampleCode": {}})").Get<Sorbel::ExampleCode>(), nullptr);
}

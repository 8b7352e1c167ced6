#include "engine/assets/refused_packs.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace engine {
namespace {

TEST(RefusedPacks, AreKeptFromOneRunToTheNextByNameAndVersion) {
    const TempFolder folder;
    const auto file = folder.Path() / "refused";
    RefusedPacks first(file);
    EXPECT_TRUE(first.Add("journey7", "0a1b2c3d"));
    EXPECT_FALSE(first.Add("journey7", "0a1b2c3d"));
    EXPECT_FALSE(first.Add("unknown", "")) << "a pack that cannot be told from another of its name";
    ASSERT_TRUE(first.Save());

    const RefusedPacks later(file);
    EXPECT_TRUE(later.Contains("journey7", "0a1b2c3d"));
    EXPECT_FALSE(later.Contains("journey7", "ffffffff"));
    EXPECT_FALSE(later.Contains("unknown", ""));
}

TEST(RefusedPacks, ADamagedOrOverlargeFileOnlyForgets) {
    struct Case {
        const char* name;
        std::string text;
        bool kept;
    };
    const Case cases[] = {
        {"lines without a version or a name", "\n \nv1\nv1 \n v1\nv1 journey7\n", true},
        {"a last line cut short", "v1 journey7\nv2 journ", true},
        {"binary", std::string("\0\xff v1\0journey7\n", 15), false},
        {"larger than the most that is kept", "v1 journey7\n" + std::string(1 << 20, 'x'), false},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        const TempFolder folder;
        folder.Write("refused", damaged.text);
        const RefusedPacks read(folder.Path() / "refused");
        EXPECT_EQ(read.Contains("journey7", "v1"), damaged.kept);
        EXPECT_FALSE(read.Contains("journ", "v2"));
    }
}

TEST(RefusedPacks, KeepTheLatestOnly) {
    const TempFolder folder;
    RefusedPacks refused(folder.Path() / "refused");
    for (size_t index = 0; index <= RefusedPacks::MOST_KEPT; ++index)
        refused.Add("journey" + std::to_string(index), "v1");
    ASSERT_TRUE(refused.Save());
    const RefusedPacks later(folder.Path() / "refused");
    EXPECT_FALSE(later.Contains("journey0", "v1"));
    EXPECT_TRUE(later.Contains("journey1", "v1"));
    EXPECT_TRUE(later.Contains("journey" + std::to_string(RefusedPacks::MOST_KEPT), "v1"));
}

}  // namespace
}  // namespace engine

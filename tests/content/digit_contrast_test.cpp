// A digit is read on its block, plain or selected, in every theme: at least 4.5:1 between the digit as the
// tile tints it and the block behind it, pixel by pixel. A digit and a block fill the same square of a cell.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "content/rasterise.h"
#include "data/content/game_defines_data.h"
#include "support/engine_test.h"

namespace {

using Contrast = EngineTest;
using engine::Color;

constexpr int SIDE = 120;
constexpr uint32_t OPAQUE = 0xFF;

bool IsOpaque(uint32_t pixel) {
    return pixel >> 24 == OPAQUE;
}

Color ColorOf(uint32_t opaquePixel) {
    const auto channel = [opaquePixel](int shift) {
        return static_cast<float>((opaquePixel >> shift) & 0xFF) / 255;
    };
    return {channel(16), channel(8), channel(0), 1};
}

// Relative luminance of an sRGB colour, as the accessibility guidelines define it.
double Luminance(Color color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double ContrastRatio(Color first, Color second) {
    const auto [darker, lighter] = std::minmax({Luminance(first), Luminance(second)});
    return (lighter + 0.05) / (darker + 0.05);
}

// Over the pixels that the digits 1 to 9 cover wholly; nothing when they cover none.
std::optional<double> LowestContrast(const Kavrin::Themes::ThemeDataSO& theme, const engine::Picture& block) {
    const std::vector<uint32_t> behind = Rasterise(block, SIDE);
    std::optional<double> lowest;
    for (int digit = 1; digit <= 9; ++digit) {
        const std::vector<uint32_t> ink = Rasterise(theme.ThemeNumberIcons.at(digit), SIDE);
        for (size_t index = 0; index < ink.size(); ++index) {
            if (!IsOpaque(ink[index])) continue;
            EXPECT_TRUE(IsOpaque(behind[index])) << "the digit " << digit << " stands off its block";
            const double ratio =
                ContrastRatio(ColorOf(ink[index]) * theme.ThemeNumberColor, ColorOf(behind[index]));
            lowest = std::min(lowest.value_or(ratio), ratio);
        }
    }
    return lowest;
}

TEST_F(Contrast, EveryThemesDigitsStandOutOnItsBlocksSelectedOrNot) {
    const auto& themes = Kavrin::GameDefinesData::Ins().GetAllThemeData();
    ASSERT_FALSE(themes.empty());
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.ThemeName);
        EXPECT_THAT(LowestContrast(theme, theme.BlockNormal), testing::Optional(testing::Ge(4.5)));
        EXPECT_THAT(LowestContrast(theme, theme.BlockSelected), testing::Optional(testing::Ge(4.5)));
    }
}

}  // namespace

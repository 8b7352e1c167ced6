/*
 * Converts colours between hexadecimal text and float channels, with opaque alpha left implicit in
 * both directions.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cstdint>

#include <fmt/core.h>

#include "engine/base/math.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // Each digit is doubled: "#F80" becomes FF8800, then FF8800FF with the opaque alpha added
    // below.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "FF";

    uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must stop exactly at the end, so a stray character among the eight digits refuses
    // the whole text.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    const std::string rgb = fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
    // Alpha is compared after rounding, so 0.999 counts as opaque and is left out.
    return byte(a) == 255 ? rgb : fmt::format("{}{:02X}", rgb, byte(a));
}

}  // namespace engine

#include "support/test_pictures.h"

#include <cstdint>

#include <fmt/core.h>

namespace {

constexpr const char* START = R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="680">)";

}  // namespace

std::string PlainPicture() {
    std::string picture(START);
    picture += R"(<rect width="600" height="680" rx="52" fill="#7566CF"/></svg>)";
    return picture;
}

std::string TextPicture() {
    constexpr const char* LINES[] = {"Tessaly", "مرحبا بالعالم", "你好世界", "Привет мир", "Tiếng Việt"};
    std::string picture(START);
    picture += R"(<rect width="600" height="680" fill="#FBF6EE"/>)";
    int y = 100;
    for (const char* line : LINES) {
        picture += fmt::format(R"(<text x="30" y="{}" font-size="56" fill="#23304A">{}</text>)", y, line);
        y += 120;
    }
    return picture + "</svg>";
}

std::string PaddedPicture(size_t bytes) {
    // The parser takes a comment whole, up to a limit of its own.
    std::string comment = "<!--";
    comment.append((1 << 20) - 8, 'x');
    comment += "-->\n";
    constexpr std::string_view END = R"(<rect width="600" height="680" rx="52" fill="#7566CF"/></svg>)";
    std::string picture(START);
    picture.reserve(bytes);
    while (picture.size() + comment.size() + END.size() <= bytes) picture += comment;
    picture += END;
    return picture;
}

std::string BlurredPicture(int count) {
    std::string picture =
        std::string(START) + R"(<filter id="blur"><feGaussianBlur stdDeviation="8"/></filter>)";
    for (int index = 0; index < count; ++index)
        picture += R"svg(<rect width="600" height="680" fill="#7566CF" filter="url(#blur)"/>)svg";
    return picture + "</svg>";
}

std::string IllustrationPicture(int seed) {
    uint32_t state = static_cast<uint32_t>(seed) * 2654435761u + 1;
    const auto next = [&state](double most) {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / (1u << 24) * most;
    };
    std::string picture(START);
    for (int shape = 0; shape < 3000; ++shape) {
        const double x = next(560);
        const double y = next(640);
        std::string points;
        for (int point = 0; point < 6; ++point)
            points += fmt::format("{}{:.1f},{:.1f}", point ? " " : "M", x + next(40), y + next(40));
        const auto colour = static_cast<uint32_t>(next(1 << 24));
        if (shape % 5 == 0) {
            picture += fmt::format(R"(<linearGradient id="g{0}"><stop offset="0" stop-color="#{1:06x}"/>)"
                                   R"(<stop offset="1" stop-color="#ffffff"/></linearGradient>)"
                                   R"svg(<path d="{2}Z" fill="url(#g{0})"/>)svg",
                                   shape, colour, points);
        } else {
            picture += fmt::format(R"(<path d="{}Z" fill="#{:06x}" fill-opacity="0.6"/>)", points, colour);
        }
    }
    return picture + "</svg>";
}

std::string GradientPicture(int count) {
    std::string picture = std::string(START) + R"(<linearGradient id="stops">)";
    for (int index = 0; index < count; ++index) {
        picture += fmt::format(R"(<stop offset="{:.6f}" stop-color="#{:06x}"/>)",
                               static_cast<double>(index) / count, index * 2654435761u & 0xFFFFFF);
    }
    return picture + R"svg(</linearGradient><rect width="600" height="680" fill="url(#stops)"/></svg>)svg";
}

std::string ManyShapesPicture(size_t bytes) {
    constexpr std::string_view SHAPE = R"(<rect x="1" y="2" width="3" height="4" fill="#7566CF"/>)";
    std::string picture(START);
    picture.reserve(bytes + SHAPE.size());
    while (picture.size() < bytes) picture += SHAPE;
    return picture + "</svg>";
}

std::string LongPathPicture(int count) {
    std::string path;
    uint32_t seed = 1;
    const auto next = [&seed](int most) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % (static_cast<uint32_t>(most) * 100) / 100.0;
    };
    for (int index = 0; index < count; ++index)
        path += fmt::format("{}{:.2f},{:.2f}", index ? " " : "M", next(600), next(680));
    return std::string(START) + R"(<path fill="#7566CF" stroke="#000" stroke-width="3" d=")" + path +
           R"(Z"/></svg>)";
}

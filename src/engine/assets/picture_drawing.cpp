#include "engine/assets/picture_drawing.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/assets/svg_document.h"

namespace engine {
namespace {

bool Limit(int resource, rlim_t most) {
    const rlimit limit{most, most};
    return setrlimit(resource, &limit) == 0;
}

template <typename Number>
std::optional<Number> NumberOf(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string ReadAll(int fd) {
    std::string text;
    char chunk[1 << 16];
    while (true) {
        const ssize_t count = read(fd, chunk, sizeof chunk);
        if (count == 0) return text;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {};
        text.append(chunk, static_cast<size_t>(count));
    }
}

bool WriteAll(int fd, const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t count = write(fd, bytes, size);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes += count;
        size -= static_cast<size_t>(count);
    }
    return true;
}

struct Placement {
    int width;
    int height;
    Rect area;
};

std::optional<Placement> PlacementOf(std::span<const char* const> numbers) {
    if (numbers.empty()) return std::nullopt;
    const auto width = NumberOf<int>(numbers[0]);
    const auto height = NumberOf<int>(numbers[1]);
    float corners[4] = {};
    for (size_t index = 0; index < 4; ++index) {
        const auto corner = NumberOf<float>(numbers[2 + index]);
        if (!corner) return std::nullopt;
        corners[index] = *corner;
    }
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return Placement{*width, *height, {{corners[0], corners[1]}, {corners[2], corners[3]}}};
}

int Reply(const PictureReply& reply, const void* rest, size_t restSize) {
    return WriteAll(STDOUT_FILENO, &reply, sizeof reply) && WriteAll(STDOUT_FILENO, rest, restSize) ? 0 : 1;
}

}  // namespace

int DrawPictureFromInput(std::span<const char* const> arguments) {
    if (arguments.size() != PICTURE_LIMIT_ARGUMENTS &&
        arguments.size() != PICTURE_LIMIT_ARGUMENTS + PICTURE_PLACEMENT_ARGUMENTS) {
        return 2;
    }
    // A game that ends without waiting for it, by a crash, takes the drawing with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // First of all, so that nothing the picture makes it do escapes them.
    const auto seconds = NumberOf<rlim_t>(arguments[0]);
    const auto bytes = NumberOf<rlim_t>(arguments[1]);
    if (!seconds || !bytes || !Limit(RLIMIT_CPU, *seconds) || !Limit(RLIMIT_AS, *bytes) ||
        !Limit(RLIMIT_CORE, 0)) {
        return 2;
    }
    const std::optional<Placement> placement = PlacementOf(arguments.subspan(PICTURE_LIMIT_ARGUMENTS));
    if (!placement && arguments.size() > PICTURE_LIMIT_ARGUMENTS) return 2;

    const SvgDocument::Parsed parsed = SvgDocument::Parse(ReadAll(STDIN_FILENO));
    if (!parsed.document) {
        return Reply({PictureReply::Kind::Problem, 0, 0}, parsed.problem.data(), parsed.problem.size());
    }
    const Vec2 size = parsed.document->Size();
    const PictureReply drawn{PictureReply::Kind::Drawn, size.x, size.y};
    if (!placement) return Reply(drawn, nullptr, 0);

    std::vector<uint32_t> pixels(static_cast<size_t>(placement->width) * placement->height);
    const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                            CAIRO_FORMAT_ARGB32, placement->width, placement->height,
                                            placement->width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface.get()), cairo_destroy);
    parsed.document->Render(cairo.get(), placement->area);
    cairo_surface_flush(surface.get());
    // A drawing that ran out of memory is in error, and its pixels are not the picture's.
    if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS) return 3;
    return Reply(drawn, pixels.data(), pixels.size() * sizeof(uint32_t));
}

}  // namespace engine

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

// Exit statuses besides 0, for a drawing that has no reply.
constexpr int PIPE_FAILED = 1;
constexpr int WRONG_ARGUMENTS = 2;
constexpr int DRAWING_FAILED = 3;
constexpr int ORPHANED = 4;

bool Limit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit limit{soft, hard};
    return setrlimit(resource, &limit) == 0;
}

template <typename Number>
std::optional<Number> NumberOf(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Exactly `size` bytes, into a text of that size: one that grew as it was read would for a moment hold a
/// large picture more than twice over, beyond the memory that the drawing may have.
std::optional<std::string> ReadExactly(int fd, size_t size) {
    std::string text(size, '\0');
    size_t done = 0;
    while (done < size) {
        const ssize_t count = read(fd, text.data() + done, size - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        done += static_cast<size_t>(count);
    }
    return text;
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
    return WriteAll(STDOUT_FILENO, &reply, sizeof reply) && WriteAll(STDOUT_FILENO, rest, restSize)
               ? 0
               : PIPE_FAILED;
}

}  // namespace

int DrawPictureFromInput(std::span<const char* const> arguments) {
    if (arguments.size() != PICTURE_FIXED_ARGUMENTS &&
        arguments.size() != PICTURE_FIXED_ARGUMENTS + PICTURE_PLACEMENT_ARGUMENTS) {
        return WRONG_ARGUMENTS;
    }
    // A game that ends without waiting for it, by a crash, takes the drawing with it. One that ended
    // before this could be asked for has left it to another parent, and nobody wants the drawing.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const auto parent = NumberOf<pid_t>(arguments[0]);
    if (!parent || getppid() != *parent) return ORPHANED;
    // First of all, so that nothing the picture makes it do escapes them. Past its processor time it is
    // sent SIGXCPU, which ends it and tells the game why, and a second later SIGKILL. The memory is what
    // it writes to, not its address space: every thread that the libraries start reserves far more of that
    // than it uses, for its stack and its own heap, and would not start under a limit that bounds the
    // picture.
    const auto seconds = NumberOf<rlim_t>(arguments[1]);
    const auto bytes = NumberOf<rlim_t>(arguments[2]);
    const auto textBytes = NumberOf<size_t>(arguments[3]);
    if (!seconds || !bytes || !textBytes || !Limit(RLIMIT_CPU, *seconds, *seconds + 1) ||
        !Limit(RLIMIT_DATA, *bytes, *bytes) || !Limit(RLIMIT_CORE, 0, 0)) {
        return WRONG_ARGUMENTS;
    }
    const std::optional<Placement> placement = PlacementOf(arguments.subspan(PICTURE_FIXED_ARGUMENTS));
    if (!placement && arguments.size() > PICTURE_FIXED_ARGUMENTS) return WRONG_ARGUMENTS;

    const std::optional<std::string> text = ReadExactly(STDIN_FILENO, *textBytes);
    if (!text) return PIPE_FAILED;
    const SvgDocument::Parsed parsed = SvgDocument::Parse(*text);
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
    if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS) return DRAWING_FAILED;
    return Reply(drawn, pixels.data(), pixels.size() * sizeof(uint32_t));
}

}  // namespace engine

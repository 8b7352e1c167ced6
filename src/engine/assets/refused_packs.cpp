#include "engine/assets/refused_packs.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/written_file.h"

namespace engine {
namespace {

/// Room for the most that are kept, with long names.
constexpr size_t MOST_BYTES = 64 << 10;
/// A pack's version is the CRC-32 of its file, in hexadecimal.
constexpr size_t VERSION_DIGITS = 8;
/// As long as the name of a file may be.
constexpr size_t MOST_NAME_BYTES = 255;

bool IsVersion(std::string_view version) {
    return version.size() == VERSION_DIGITS && std::ranges::all_of(version, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

/// A pack is named after its file, in printable ASCII.
bool IsPackName(std::string_view pack) {
    return !pack.empty() && pack.size() <= MOST_NAME_BYTES &&
           std::ranges::all_of(pack, [](char letter) { return letter > ' ' && letter < 0x7f; });
}

/// The file's first bytes, one more than are kept; nothing when it is not a regular file. A pipe there is
/// not waited on.
std::string ReadUpToMost(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return {};
    std::string text;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        text.resize(MOST_BYTES + 1);
        size_t read = 0;
        while (read < text.size()) {
            const ssize_t count = ::read(descriptor, text.data() + read, text.size() - read);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;
            read += static_cast<size_t>(count);
        }
        text.resize(read);
    }
    close(descriptor);
    return text;
}

}  // namespace

RefusedPacks::RefusedPacks(std::filesystem::path file) : _file(std::move(file)) {
    const std::string text = ReadUpToMost(_file);
    if (text.size() > MOST_BYTES) return;
    // A line is the version, a space and the name.
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) break;
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        // Add takes only what it would write.
        const size_t space = line.find(' ');
        if (space == std::string_view::npos) continue;
        Add(std::string(line.substr(space + 1)), std::string(line.substr(0, space)));
    }
}

bool RefusedPacks::Add(const std::string& pack, const std::string& version) {
    if (!IsVersion(version) || !IsPackName(pack) || !_kept.insert({pack, version}).second) return false;
    _order.emplace_back(pack, version);
    if (_order.size() > MOST_KEPT) {
        _kept.erase(_order.front());
        _order.erase(_order.begin());
    }
    return true;
}

bool RefusedPacks::Save() const {
    if (_file.empty()) return true;
    std::string text;
    for (const auto& [pack, version] : _order)
        text.append(version).append(1, ' ').append(pack).append(1, '\n');
    return ReplaceWholeFile(_file, text);
}

}  // namespace engine

#include "engine/assets/refused_packs.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

/// Room for the most that are kept, with long names.
constexpr std::streamsize MOST_BYTES = 64 << 10;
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

}  // namespace

RefusedPacks::RefusedPacks(std::filesystem::path file) : _file(std::move(file)) {
    std::ifstream in(_file, std::ios::binary);
    std::string text(MOST_BYTES + 1, '\0');
    in.read(text.data(), MOST_BYTES + 1);
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > static_cast<size_t>(MOST_BYTES)) return;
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
    std::filesystem::path written = _file;
    written += ".new";
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) return false;
    for (const auto& [pack, version] : _order) out << version << ' ' << pack << '\n';
    out.close();
    std::error_code error;
    if (out) std::filesystem::rename(written, _file, error);
    if (out && !error) return true;
    // Nothing is left beside the file that could not be replaced.
    std::filesystem::remove(written, error);
    return false;
}

}  // namespace engine

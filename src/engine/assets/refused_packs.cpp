#include "engine/assets/refused_packs.h"

#include <fstream>
#include <system_error>

namespace engine {
namespace {

/// Room for the most that are kept, with long names.
constexpr std::streamsize MOST_BYTES = 64 << 10;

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
        const size_t space = line.find(' ');
        if (space == 0 || space == std::string_view::npos || space + 1 == line.size()) continue;
        Add(std::string(line.substr(space + 1)), std::string(line.substr(0, space)));
    }
}

bool RefusedPacks::Add(const std::string& pack, const std::string& version) {
    if (version.empty() || version.find_first_of(" \n") != std::string::npos ||
        pack.find('\n') != std::string::npos || !_kept.insert({pack, version}).second) {
        return false;
    }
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
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        for (const auto& [pack, version] : _order) out << version << ' ' << pack << '\n';
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(written, _file, error);
    return !error;
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The packs whose pictures took too long to draw together, by name and version, kept in a file from one
/// run to the next, so that a hostile pack costs its budget once and not in every run. A new version of
/// the pack has its chance again. The file is the game's own: one that is damaged or too large only
/// forgets.
class RefusedPacks {
public:
    /// The most that are kept, the latest.
    static constexpr size_t MOST_KEPT = 200;

    RefusedPacks() = default;
    /// Those that the file holds; none when it cannot be read.
    explicit RefusedPacks(std::filesystem::path file);

    bool Contains(const std::string& pack, const std::string& version) const {
        return _kept.contains({pack, version});
    }
    /// Whether it was not kept before. A pack without a version is never kept.
    bool Add(const std::string& pack, const std::string& version);
    /// Writes the file anew, when there is one; false when it cannot be written.
    bool Save() const;

private:
    using Entry = std::pair<std::string, std::string>;

    std::filesystem::path _file;
    std::vector<Entry> _order;
    std::set<Entry> _kept;
};

}  // namespace engine

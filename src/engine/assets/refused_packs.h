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
/// forgets, and a line that is not of the form it writes is forgotten.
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
    /// Whether it was not kept before. Only a version of eight lower-case hexadecimal digits, as a pack's
    /// is, and a name of printable ASCII without spaces, as a pack's file has, are kept.
    bool Add(const std::string& pack, const std::string& version);
    /// Writes the file anew, when there is one; false when it cannot be written, and then nothing that it
    /// wrote is left beside it.
    bool Save() const;
    const std::filesystem::path& File() const { return _file; }

private:
    using Entry = std::pair<std::string, std::string>;

    std::filesystem::path _file;
    std::vector<Entry> _order;
    std::set<Entry> _kept;
};

}  // namespace engine

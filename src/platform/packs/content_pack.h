#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_source.h"

namespace platform {

/// A content pack: a zip file of data only, JSON assets and SVG pictures. It is read into memory whole, so
/// the names inside are only keys, never paths, and its file may change or go once it is open. Its JSON
/// assets are unpacked and checked when it opens; a picture is unpacked each time it is read, from any
/// thread, so that a large one costs the frame that opens the pack nothing.
class ContentPack final : public engine::AssetSource {
public:
    static constexpr std::int64_t MAX_FILE_BYTES = std::int64_t{32} << 20;
    static constexpr std::int64_t MAX_UNPACKED_BYTES = std::int64_t{64} << 20;
    static constexpr std::int64_t MAX_ASSET_BYTES = std::int64_t{1} << 20;
    static constexpr std::int64_t MAX_ENTRIES = 4096;

    struct Entry {
        std::string name;  // with its extension
        std::string bytes;
    };

    /// Null when it is not a zip file, is damaged, too large, holds an asset that is not JSON, or an entry
    /// that is encrypted or packed otherwise than stored or deflated, which is logged. Entries of other
    /// kinds are left out.
    static std::shared_ptr<const ContentPack> Open(const std::filesystem::path& file);
    static std::shared_ptr<const ContentPack> FromBytes(std::string name, std::string_view zip);

    std::string Name() const override { return _name; }
    /// The CRC-32 of the zip file, in hexadecimal.
    std::string Version() const override;
    /// The CRC-32 of the zip file.
    std::uint32_t Crc() const { return _crc; }

    /// The JSON assets in the pack's order, without ".json". The first is what the pack is about.
    std::vector<std::string> AssetNames() const;

    bool Contains(std::string_view name) const override;
    /// A picture that is damaged, or larger than its entry says, reads as nothing.
    std::optional<std::string> Read(std::string_view name) const override;
    /// A picture is unpacked in pieces of 16 KB, and given up between two of them.
    std::optional<std::string> ReadUnless(std::string_view name,
                                          const std::function<bool()>& stopped) const override;

private:
    struct Picture {
        std::string name;
        std::uint64_t index;
        /// As its entry states it.
        std::int64_t bytes;
    };

    const std::string* Find(std::string_view entryName) const;

    std::string _name;
    std::uint32_t _crc = 0;
    std::vector<Entry> _entries;
    std::vector<Picture> _pictures;
    /// The zip file, where there are pictures to unpack from it.
    std::string _zip;
};

/// Whether a pack may hold an entry of that name.
bool IsPackEntryName(std::string_view name);

}  // namespace platform

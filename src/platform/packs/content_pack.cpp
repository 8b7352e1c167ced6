#include "platform/packs/content_pack.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/core.h>
#include <zip.h>
#include <zlib.h>

#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/untrusted_json.h"

namespace platform {
namespace {

constexpr std::string_view ASSET_EXTENSION = ".json";
constexpr std::string_view PICTURE_EXTENSION = ".svg";

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive OpenArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive) zip_source_free(source);
    return archive;
}

// Counts what really comes out, since the sizes that a zip file states can lie. Reading to the end also
// checks the entry's checksum.
std::optional<std::string> Unpack(zip_t* archive, zip_uint64_t index, std::int64_t& budget,
                                  std::size_t expected = 0, const std::function<bool()>& stopped = {}) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0),
                                                                   zip_fclose);
    if (!entry) return std::nullopt;
    std::string bytes;
    // A large picture would otherwise be held twice over for a moment as the text grows.
    bytes.reserve(expected);
    std::array<char, 16384> chunk{};
    while (true) {
        if (stopped && stopped()) return std::nullopt;
        const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size());
        if (count == 0) return bytes;
        budget -= count;
        if (count < 0 || budget < 0) return std::nullopt;
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

/// Stored or deflated, as the pack tool writes them, and not encrypted. The library reads other methods
/// too, some of which take seconds to unpack a picture, in one call that nothing can cut short.
bool IsPlainlyPacked(const zip_stat_t& stat) {
    constexpr zip_uint64_t NEEDED = ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    return (stat.valid & NEEDED) == NEEDED &&
           (stat.comp_method == ZIP_CM_STORE || stat.comp_method == ZIP_CM_DEFLATE) &&
           stat.encryption_method == ZIP_EM_NONE;
}

bool IsSound(std::string_view name, std::string_view bytes) {
    if (!name.ends_with(ASSET_EXTENSION)) return true;
    return std::ssize(bytes) <= ContentPack::MAX_ASSET_BYTES && ParseUntrustedJson(bytes).has_value();
}

}  // namespace

bool IsPackEntryName(std::string_view name) {
    return name.ends_with(ASSET_EXTENSION) || name.ends_with(PICTURE_EXTENSION);
}

std::shared_ptr<const ContentPack> ContentPack::Open(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::file_size(file, error) > MAX_FILE_BYTES || error) return nullptr;
    const auto bytes = ReadFile(file);
    return bytes ? FromBytes(file.stem(), *bytes) : nullptr;
}

std::shared_ptr<const ContentPack> ContentPack::FromBytes(std::string name, std::string_view zip) {
    // The library would take no bytes at all for an empty archive.
    if (zip.empty() || std::ssize(zip) > MAX_FILE_BYTES) return nullptr;
    const Archive archive = OpenArchive(zip);
    if (!archive) return nullptr;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > MAX_ENTRIES) return nullptr;

    auto pack = std::make_shared<ContentPack>();
    std::int64_t budget = MAX_UNPACKED_BYTES;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* entryName = zip_get_name(archive.get(), index, 0);
        if (!entryName || !IsPackEntryName(entryName)) continue;
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            return nullptr;
        if (!IsPlainlyPacked(stat)) {
            engine::LogWarning("The pack " + name + " holds " + entryName +
                               " packed in a way that the game does not read");
            return nullptr;
        }
        if (std::string_view(entryName).ends_with(PICTURE_EXTENSION)) {
            // Unpacked only when it is read, away from the frame: here its stated size is counted, and
            // reading it holds it to that.
            budget -= static_cast<std::int64_t>(std::min<zip_uint64_t>(stat.size, MAX_UNPACKED_BYTES + 1));
            if (budget < 0) return nullptr;
            pack->_pictures.push_back(
                {entryName, static_cast<zip_uint64_t>(index), static_cast<std::int64_t>(stat.size)});
            continue;
        }
        auto bytes = Unpack(archive.get(), index, budget);
        if (!bytes || !IsSound(entryName, *bytes)) return nullptr;
        pack->_entries.push_back({entryName, std::move(*bytes)});
    }
    pack->_name = std::move(name);
    if (!pack->_pictures.empty()) pack->_zip = zip;
    pack->_crc =
        static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(zip.data()), zip.size()));
    return pack;
}

std::string ContentPack::Version() const {
    return fmt::format("{:08x}", _crc);
}

std::vector<std::string> ContentPack::AssetNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries) {
        if (entry.name.ends_with(ASSET_EXTENSION)) {
            names.push_back(entry.name.substr(0, entry.name.size() - ASSET_EXTENSION.size()));
        }
    }
    return names;
}

bool ContentPack::Contains(std::string_view name) const {
    return Find(name) || std::ranges::find(_pictures, name, &Picture::name) != _pictures.end();
}

std::optional<std::string> ContentPack::Read(std::string_view name) const {
    return ReadUnless(name, {});
}

std::optional<std::string> ContentPack::ReadUnless(std::string_view name,
                                                   const std::function<bool()>& stopped) const {
    if (const std::string* bytes = Find(name)) return *bytes;
    const auto picture = std::ranges::find(_pictures, name, &Picture::name);
    if (picture == _pictures.end()) return std::nullopt;
    // An archive of its own over the bytes, which nothing changes, so that any thread may read.
    const Archive archive = OpenArchive(_zip);
    std::int64_t budget = picture->bytes;
    return archive ? Unpack(archive.get(), picture->index, budget, static_cast<std::size_t>(picture->bytes),
                            stopped)
                   : std::nullopt;
}

const std::string* ContentPack::Find(std::string_view entryName) const {
    const auto entry = std::ranges::find(_entries, entryName, &Entry::name);
    return entry == _entries.end() ? nullptr : &entry->bytes;
}

}  // namespace platform

/*
 * Turns a folder into a checked, ordered list of entries, and such a list into a zip file. The
 * checks are made while collecting; writing takes the entries as they come, in the order of the
 * list. Sorted names and a fixed date keep out what would differ from run to run.
 */
#include "platform/packs/pack_writer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <zip.h>

#include "platform/files.h"
#include "platform/untrusted_json.h"

namespace platform {
namespace {

// 1 January 1980, the first day that a zip file can name.
constexpr zip_uint16_t FIXED_DOS_DATE = (1 << 5) | 1;

// Collected names have '/' between their parts, so "farm.json" counts and "crops/farm.json" does
// not.
bool IsMainAsset(const ContentPack::Entry& entry) {
    return entry.name.ends_with(".json") && entry.name.find('/') == std::string::npos;
}

}  // namespace

std::vector<ContentPack::Entry> CollectPackEntries(const std::filesystem::path& folder) {
    std::vector<ContentPack::Entry> entries;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        std::string name = file.path().lexically_relative(folder).generic_string();
        if (!file.is_regular_file() || !IsPackEntryName(name)) continue;
        auto bytes = ReadFile(file);
        if (!bytes) throw std::runtime_error(fmt::format("cannot read {}", file.path().string()));
        if (std::string problem; name.ends_with(".json") && !ParseUntrustedJson(*bytes, &problem)) {
            throw std::runtime_error(fmt::format("{}: {}", file.path().string(), problem));
        }
        entries.push_back({std::move(name), std::move(*bytes)});
    }
    if (std::ranges::count_if(entries, IsMainAsset) != 1) {
        throw std::runtime_error(
            fmt::format("{} must hold exactly one JSON file at its top", folder.string()));
    }
    // Directory iteration has no set order. The partition is stable to keep the sorted rest as it
    // is: a.svg, b/x.json, main.json becomes main.json, a.svg, b/x.json.
    std::ranges::sort(entries, {}, &ContentPack::Entry::name);
    std::ranges::stable_partition(entries, IsMainAsset);
    return entries;
}

void WritePack(const std::vector<ContentPack::Entry>& entries, const std::filesystem::path& file) {
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    const auto failure = [&] {
        return std::runtime_error(fmt::format("cannot write {}: {}", file.string(),
                                              archive ? zip_strerror(archive.get()) : "it cannot be opened"));
    };
    if (!archive) throw failure();
    for (const auto& [name, bytes] : entries) {
        // The source only points into `bytes`, which libzip reads in zip_close, so `entries` must
        // stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        // The archive owns a source only once it is added; until then it must be freed here.
        if (index < 0) {
            zip_source_free(source);
            throw failure();
        }
        zip_file_set_dostime(archive.get(), index, 0, FIXED_DOS_DATE, 0);
    }
    if (zip_close(archive.get()) != 0) throw failure();
    // A successful zip_close has freed the archive, so zip_discard must not run on it. After a
    // failed one it still exists, and is discarded.
    [[maybe_unused]] const zip_t* freedByClose = archive.release();
}

}  // namespace platform

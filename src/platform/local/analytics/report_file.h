#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/trace.h"
#include "engine/base/written_file.h"

namespace platform {

/// What a service would have been sent, as a file of JSON lines. A full file becomes "<name>.old" and a new
/// one is begun, so the two never take much more than twice the limit. Failing to write is not an error.
class ReportFile {
public:
    static constexpr std::uintmax_t DEFAULT_LIMIT_BYTES = std::uintmax_t{512} << 10;

    explicit ReportFile(std::filesystem::path file, std::uintmax_t limitBytes = DEFAULT_LIMIT_BYTES);

    /// Writes the line and adds the same to the trace.
    void Report(std::string_view kind, std::string_view name, const engine::TraceParams& params = {});

private:
    void Append(std::string_view line);

    std::filesystem::path _file;
    std::uintmax_t _limitBytes;
    std::uintmax_t _size = 0;
    std::optional<engine::WrittenFile> _written;
};

}  // namespace platform

#include "platform/local/analytics/report_file.h"

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/globals.h"

namespace platform {

ReportFile::ReportFile(std::filesystem::path file, std::uintmax_t limitBytes)
    : _file(std::move(file)), _limitBytes(limitBytes) {
    // Only a file of its own is written on; anything else there is replaced when the first line comes.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(_file, error))) return;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    if (!error) _size = size;
}

void ReportFile::Report(std::string_view kind, std::string_view name, const engine::TraceParams& params) {
    nlohmann::ordered_json line{
        {"time", engine::Service<engine::Clock>().Now().ToString()}, {"kind", kind}, {"name", name}};
    for (const auto& entry : params) {
        std::visit([&](const auto& value) { line["params"][entry.first] = value; }, entry.second);
    }
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    engine::AddTrace(kind, name, params);
}

void ReportFile::Append(std::string_view line) {
    std::error_code ignored;
    if (_size + line.size() >= _limitBytes) {
        _written.reset();
        std::filesystem::rename(_file, _file.string() + ".old", ignored);
        _size = 0;
    }
    if (!_written) {
        std::filesystem::create_directories(_file.parent_path(), ignored);
        _written.emplace(_file, engine::WrittenFile::Opening::Appending);
    }
    // Written at once: the last lines are the ones that a crash report is read for.
    _written->Write(std::string(line) + '\n');
    _size += line.size() + 1;
}

}  // namespace platform

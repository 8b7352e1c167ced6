#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/base/written_file.h"
#include "platform/http.h"

namespace Kavrin {

/// Streams a download into a file that it makes afresh, with its folder, in the place of whatever stood
/// there.
class DownloadHandlerFileCustom final : public platform::DownloadHandler {
public:
    DownloadHandlerFileCustom(const std::filesystem::path& path, std::size_t bufferSize);

    /// False for an empty chunk, and when the file cannot be written.
    bool ReceiveData(std::string_view data) override;
    void ReceiveContentLength(std::int64_t contentLength) override { _contentLength = contentLength; }
    void CompleteContent() override { CloseStream(); }
    float GetProgress() const override;

    std::int64_t contentLength() const { return std::max(_contentLength, _received); }
    /// Puts the file on the disk; false when any of it could not be written.
    bool CloseStream();

private:
    std::int64_t _contentLength = -1;
    std::int64_t _received = 0;
    std::size_t _bufferSize;
    std::string _buffer;
    engine::WrittenFile _file;
    bool _written = false;
    bool _closed = false;
};

}  // namespace Kavrin

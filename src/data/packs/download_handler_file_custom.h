#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/http.h"

namespace Kavrin {

/// Streams a download into a file, which it creates, with its folder, or empties.
class DownloadHandlerFileCustom final : public platform::DownloadHandler {
public:
    DownloadHandlerFileCustom(const std::filesystem::path& path, std::size_t bufferSize);

    /// False for an empty chunk, and when the file cannot be written.
    bool ReceiveData(std::string_view data) override;
    void ReceiveContentLength(std::int64_t contentLength) override { _contentLength = contentLength; }
    void CompleteContent() override { CloseStream(); }
    float GetProgress() const override;

    std::int64_t contentLength() const { return std::max(_contentLength, _received); }
    void CloseStream();

private:
    std::int64_t _contentLength = -1;
    std::int64_t _received = 0;
    std::vector<char> _buffer;
    std::ofstream _stream;
};

}  // namespace Kavrin

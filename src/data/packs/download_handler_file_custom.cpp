#include "data/packs/download_handler_file_custom.h"

namespace Kavrin {

DownloadHandlerFileCustom::DownloadHandlerFileCustom(const std::filesystem::path& path,
                                                     std::size_t bufferSize)
    : _buffer(bufferSize) {
    std::error_code noticedWhenWriting;
    std::filesystem::create_directories(path.parent_path(), noticedWhenWriting);
    _stream.rdbuf()->pubsetbuf(_buffer.data(), std::ssize(_buffer));
    _stream.open(path, std::ios::binary | std::ios::trunc);
}

bool DownloadHandlerFileCustom::ReceiveData(std::string_view data) {
    if (data.empty() || !_stream.write(data.data(), std::ssize(data))) return false;
    _received += std::ssize(data);
    return true;
}

float DownloadHandlerFileCustom::GetProgress() const {
    return contentLength() > 0 ? static_cast<float>(_received) / static_cast<float>(contentLength()) : 0;
}

void DownloadHandlerFileCustom::CloseStream() {
    if (_stream.is_open()) _stream.close();
}

}  // namespace Kavrin

/*
 * Collects incoming chunks in memory and writes them to the file in larger pieces, until
 * CloseStream writes the rest and settles the result.
 */
#include "data/packs/download_handler_file_custom.h"

namespace Kavrin {
namespace {

// Called while `_file` is being initialised, so that its folder is there first.
const std::filesystem::path& WithItsFolder(const std::filesystem::path& path) {
    std::error_code noticedWhenWriting;
    std::filesystem::create_directories(path.parent_path(), noticedWhenWriting);
    return path;
}

}  // namespace

DownloadHandlerFileCustom::DownloadHandlerFileCustom(const std::filesystem::path& path,
                                                     std::size_t bufferSize)
    : _bufferSize(bufferSize), _file(WithItsFolder(path)) {
    _buffer.reserve(_bufferSize);
}

bool DownloadHandlerFileCustom::ReceiveData(std::string_view data) {
    if (data.empty() || _closed || !_file.Good()) return false;
    _buffer.append(data);
    // With a size of 4096 and chunks of 3000 bytes, the first is held and the second causes one
    // write of 6000.
    if (_buffer.size() >= _bufferSize) {
        if (!_file.Write(_buffer)) return false;
        _buffer.clear();
    }
    _received += std::ssize(data);
    return true;
}

float DownloadHandlerFileCustom::GetProgress() const {
    // While no length is known, it equals the bytes received, so progress jumps from 0 to 1.
    return contentLength() > 0 ? static_cast<float>(_received) / static_cast<float>(contentLength()) : 0;
}

bool DownloadHandlerFileCustom::CloseStream() {
    if (!_closed) {
        // Later calls return the first result.
        _closed = true;
        _written = _file.Write(_buffer) && _file.Close();
        _buffer.clear();
    }
    return _written;
}

}  // namespace Kavrin

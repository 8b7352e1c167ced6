/*
 * Gets one pack, either by opening the file already at the target or by an HTTP download into a
 * part file. The constructor finishes at once or sends the request; the response then reaches
 * Finish, which closes the part file, opens it as a pack and moves it over the target.
 */
#include "data/packs/bundle_request.h"

#include "data/packs/download_handler_file_custom.h"
#include "engine/base/globals.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace Kavrin {

using platform::ContentPack;

platform::PackCache BundleCache() {
    return platform::PackCache(engine::Service<platform::Folders>().packCache);
}

BundleRequest::BundleRequest(const std::string& url, std::filesystem::path target, Reuse reuse,
                             BundleCheck check)
    : _target(std::move(target)), _partial(_target.string() + ".part"), _check(std::move(check)) {
    if (reuse == Reuse::ExistingFile) _bundle = ContentPack::Open(_target);
    _isDone = _bundle != nullptr;
    if (_isDone) return;

    constexpr std::size_t BUFFER_SIZE = 4096;
    _receiver = std::make_shared<DownloadHandlerFileCustom>(_partial, BUFFER_SIZE);
    engine::Service<platform::Http>().Send(
        {.url = url, .maxBodyBytes = ContentPack::MAX_FILE_BYTES, .downloadHandler = _receiver},
        engine::Guarded(*this, [this](const platform::HttpResponse& response) { Finish(response); }));
}

BundleRequest::~BundleRequest() {
    if (!_isDone) RemovePartialFile();
}

float BundleRequest::Progress() const {
    // A reused file leaves `_receiver` null, so `_isDone` has to be tested first.
    return _isDone ? 1 : _receiver->GetProgress();
}

void BundleRequest::Finish(const platform::HttpResponse& response) {
    _isDone = true;
    // Closing comes before opening, since the last bytes may still sit in the receiver's buffer.
    const bool written = _receiver->CloseStream();
    _error = response.error;
    if (response.Ok() && !written) _error = "cannot write " + _partial.string();
    if (response.Ok() && written) _bundle = ContentPack::Open(_partial);
    // An empty check accepts the pack. A refused one skips the replacement and sets no error.
    if (_bundle && (!_check || _check(_bundle)) && !platform::ReplaceFile(_partial, _target)) {
        _error = "cannot write " + _target.string();
        _bundle = nullptr;
    }
    RemovePartialFile();
}

void BundleRequest::RemovePartialFile() const {
    std::error_code ignored;
    std::filesystem::remove(_partial, ignored);
}

}  // namespace Kavrin

#pragma once

#include <filesystem>
#include <string>

#include "data/packs/bundle.h"
#include "platform/packs/pack_cache.h"

namespace platform {
struct HttpResponse;
}

namespace Kavrin {

class DownloadHandlerFileCustom;

platform::PackCache BundleCache();

/// Gets one pack. A download goes into a file beside its target and replaces that only once it has opened as
/// a pack and passed the check, so that no failure can cost the pack that was there.
class BundleRequest : public engine::Object {
public:
    enum class Reuse { Never, ExistingFile };

    BundleRequest(const std::string& url, std::filesystem::path target, Reuse reuse, BundleCheck check = {});
    ~BundleRequest() override;
    BundleRequest(const BundleRequest&) = delete;
    BundleRequest& operator=(const BundleRequest&) = delete;

    bool IsDone() const { return _isDone; }
    float Progress() const;
    /// Empty unless the transfer or the disk failed.
    const std::string& Error() const { return _error; }
    /// Null after an error, and when what came is not a pack. One that failed the check is here, but not
    /// stored.
    const Bundle& Result() const { return _bundle; }

private:
    void Finish(const platform::HttpResponse& response);
    void RemovePartialFile() const;

    std::filesystem::path _target;
    std::filesystem::path _partial;
    BundleCheck _check;
    std::shared_ptr<DownloadHandlerFileCustom> _receiver;
    bool _isDone = false;
    std::string _error;
    Bundle _bundle;
};

}  // namespace Kavrin

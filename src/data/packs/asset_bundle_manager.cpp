/*
 * Starts pack downloads as routines on the ThreadController. The public functions differ in the
 * target file and in whether an existing file may serve; DownloadBundleIE then waits for the
 * request and calls one of the two callbacks. The reason for a failure goes to the log, as onFail
 * takes no argument.
 */
#include "data/packs/asset_bundle_manager.h"

#include "data/packs/bundle_request.h"
#include "data/packs/thread_controller.h"
#include "platform/folders.h"

namespace Kavrin::AssetBundleManager {
namespace {

using Reuse = BundleRequest::Reuse;

struct Download {
    std::string url;
    std::filesystem::path target;
    Reuse reuse;
    BundleCallback onSuccess;
    engine::Action onFail;
    BundleCheck check{};
};

// Taken by value, so that the routine owns the address and callbacks after its caller has
// returned.
engine::Routine DownloadBundleIE(Download download) {
    const BundleRequest request(download.url, download.target, download.reuse, download.check);
    // Waits a frame before the first test, so no callback runs before that even if the file is
    // already there.
    do {
        co_await engine::NextFrame();
    } while (!request.IsDone());

    if (request.Result()) {
        if (download.onSuccess) download.onSuccess(request.Result());
        co_return;
    }
    if (request.Error().empty()) {
        GameLog::LogE("Bundle is null");
    } else {
        GameLog::LogI("Webreg error=" + request.Error());
    }
    if (download.onFail) download.onFail();
}

engine::Routine DownloadAllBundlesFromListIE(std::vector<Download> downloads) {
    // The next transfer starts when the one before has ended. A failure does not stop the rest.
    for (const Download& download : downloads) co_await DownloadBundleIE(download);
}

void LogStart(const std::string& url, std::uint32_t version) {
    engine::LogInfo(engine::Format("url:{0} version:{1}", url, version));
}

}  // namespace

std::filesystem::path CacheFile(const std::string& url, std::uint32_t version) {
    // The version is part of the key, so a new version of the same address gets a file of its own.
    return BundleCache().FileFor(url, std::to_string(version));
}

void DownloadBundle(const std::string& url, std::uint32_t version, BundleCallback onDownloadSuccess,
                    engine::Action onFail, BundleCheck check) {
    LogStart(url, version);
    ThreadController::Instance().StartRoutine(
        DownloadBundleIE({url, CacheFile(url, version), Reuse::ExistingFile, std::move(onDownloadSuccess),
                          std::move(onFail), std::move(check)}));
}

void DownloadBundleToFile(const std::string& url, const std::string& fileName, std::uint32_t version,
                          BundleCallback onDownloadSuccess, engine::Action onFail, BundleCheck check) {
    LogStart(url, version);
    const auto path = engine::Service<platform::Folders>().persistent / fileName;
    engine::LogInfo("pathsaved:" + path.string());
    // With Reuse::Never a file that is already there does not save the transfer. The version is
    // not used here beyond the log line.
    ThreadController::Instance().StartRoutine(DownloadBundleIE(
        {url, path, Reuse::Never, std::move(onDownloadSuccess), std::move(onFail), std::move(check)}));
}

void DownloadAllBundlesFromList(const std::vector<std::string>& urls, std::uint32_t version,
                                const BundleCallback& onEachDownloadSuccess,
                                const engine::Action& onEachFail) {
    std::vector<Download> downloads;
    downloads.reserve(urls.size());
    for (const std::string& url : urls) {
        downloads.push_back(
            {url, CacheFile(url, version), Reuse::ExistingFile, onEachDownloadSuccess, onEachFail});
    }
    ThreadController::Instance().StartRoutine(DownloadAllBundlesFromListIE(std::move(downloads)));
}

}  // namespace Kavrin::AssetBundleManager

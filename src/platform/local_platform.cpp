/*
 * Provides the base services over one data folder and hooks web requests to the frames. The order
 * counts: Folders gives the paths for the settings, the store and the list of refused packs, and
 * Device comes before the CurlHttp that asks it about the network.
 */
#include "platform/local_platform.h"

#include "engine/assets/asset_source.h"
#include "engine/assets/picture_worker.h"
#include "engine/runtime.h"
#include "platform/folders.h"
#include "platform/local/curl_http.h"
#include "platform/local/desktop_address_opener.h"
#include "platform/local/desktop_facts.h"
#include "platform/local/sqlite_preferences.h"
#include "platform/settings.h"

namespace platform {
namespace {

// Named once, so that RefuseUnwritableStore checks the same file that InstallLocalPlatform opens.
constexpr const char* STORE_FILE = "preferences.db";
constexpr const char* REFUSED_PACKS_FILE = "refused_packs.txt";

}  // namespace

void InstallLocalPlatform(const LocalOptions& options) {
    using engine::Provide;
    using std::make_shared;

    const auto& data = Provide<Folders>(make_shared<Folders>(Folders::Open(options.dataFolder))).persistent;
    Provide<Settings>(make_shared<Settings>(
        Settings::Load(engine::BuiltInAssetFolder() / "settings.json", data / "settings.json")));
    Provide<Preferences>(make_shared<SqlitePreferences>(data / STORE_FILE));
    engine::Global<engine::PictureWorker>().RememberRefusalsIn(data / REFUSED_PACKS_FILE);
    Provide<AddressOpener>(make_shared<DesktopAddressOpener>(options.openAddresses));
    // The network check keeps this reference after the function returns, so the Device has to live
    // as long as the CurlHttp.
    const Device& device =
        Provide<Device>(make_shared<Device>(ReadDesktopFacts(options.locale), options.launchLink));

    const auto http = make_shared<CurlHttp>([&device] { return device.IsNetworkReachable(); });
    Provide<Http>(http);
    // Integer division gives 16 ms for a stepped frame; in real time it is zero, as frames already
    // take their time.
    const std::chrono::milliseconds patience(options.steppedFrames ? 1000 / 60 : 0);
    // An upload that was started as the help screen opened goes on behind it; its report waits for the game.
    auto& runtime = engine::Runtime::Current();
    runtime.OnBackgroundFrame.Connect(runtime, [&web = *http, patience] { web.Advance(patience); });
    runtime.OnFrame.Connect(runtime, [&web = *http] { web.ReportEnded(); });
}

void RefuseUnwritableStore(const std::filesystem::path& dataFolder) {
    SqlitePreferences::RefuseIfReadOnly(dataFolder / STORE_FILE);
}

}  // namespace platform

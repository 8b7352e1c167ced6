#include "screens/startup/unreadable_store_notice.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/audio/sound_manager.h"
#include "data/records/stored_records.h"
#include "data/store/save_game.h"
#include "engine/base/globals.h"
#include "engine/base/screen.h"
#include "engine/routine/routine.h"
#include "engine/runtime.h"
#include "platform/preferences.h"
#include "screens/dialogs/dialog_common.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/language/texts.h"

namespace UnreadableStoreNotice {
namespace {

// A fresh store takes in the files that older versions kept the records in, so they are what the player
// plays on with.
bool OlderRecordsWereLoaded() {
    return std::ranges::any_of(StoredRecordNames(),
                               [](std::string_view record) { return SaveGame::HasOlderFile(record); });
}

// Until the notice has been on screen, a start that ends early leaves it to the next one.
engine::Routine ForgetOnceDrawnIE(std::int64_t drawnBefore) {
    while (engine::Screen().framesDrawn <= drawnBefore) co_await engine::NextFrame();
    engine::Service<platform::Preferences>().ForgetSetAsideFiles();
}

}  // namespace

void ShowOnce() {
    platform::Preferences& store = engine::Service<platform::Preferences>();
    const std::vector<std::filesystem::path> kept = store.UntoldSetAsideFiles();
    if (kept.empty()) return;
    DialogCommon* dialog = DialogManager::Instance().GetDialog<DialogCommon>(DialogType::Common);
    if (!dialog) return;
    // The text names the player's data folder; the files' own names are what to look for in it.
    std::vector<std::string> names;
    names.reserve(kept.size());
    for (const std::filesystem::path& file : kept) names.push_back(file.filename().string());
    const char* description =
        OlderRecordsWereLoaded() ? "TXT_PROGRESS_UNREADABLE_OLDER_DESC" : "TXT_PROGRESS_UNREADABLE_DESC";
    dialog->Setup(
        engine::Translate("TXT_PROGRESS_UNREADABLE"),
        FormatTerm(description, fmt::format("{}", fmt::join(names, ", "))),
        [] { SoundManager::Instance().PlaySoundClick(); }, nullptr, engine::Translate("TXT_GOT_IT"), "");
    dialog->Show(true);
    engine::StartRoutine(engine::Runtime::Current(), ForgetOnceDrawnIE(engine::Screen().framesDrawn));
}

}  // namespace UnreadableStoreNotice

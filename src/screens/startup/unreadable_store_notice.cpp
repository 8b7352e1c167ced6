#include "screens/startup/unreadable_store_notice.h"

#include "core/audio/sound_manager.h"
#include "engine/base/globals.h"
#include "platform/preferences.h"
#include "screens/dialogs/dialog_common.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/language/texts.h"

namespace UnreadableStoreNotice {
namespace {

struct Told {
    bool told = false;
};

}  // namespace

void ShowOnce() {
    const std::filesystem::path kept = engine::Service<platform::Preferences>().SetAsideFile();
    if (kept.empty() || std::exchange(engine::Global<Told>().told, true)) return;
    DialogCommon* dialog = DialogManager::Instance().GetDialog<DialogCommon>(DialogType::Common);
    if (!dialog) return;
    // The folder is the player's data folder, which the text names; the file's own name is what to look for.
    dialog->Setup(
        engine::Translate("TXT_PROGRESS_UNREADABLE"),
        FormatTerm("TXT_PROGRESS_UNREADABLE_DESC", kept.filename().string()),
        [] { SoundManager::Instance().PlaySoundClick(); }, nullptr, engine::Translate("TXT_GOT_IT"), "");
    dialog->Show(true);
}

}  // namespace UnreadableStoreNotice

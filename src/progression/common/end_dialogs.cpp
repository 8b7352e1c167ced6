#include "progression/common/end_dialogs.h"

#include "data/types/game_mode.h"
#include "progression/journey/dialogs/dialog_continue_journey.h"
#include "progression/journey/dialogs/dialog_unlock_journey.h"
#include "screens/dialogs/dialog_manager.h"

namespace EndDialogs {
namespace {

bool OffersToPlay(const BaseDialog& dialog, Ended ended) {
    switch (dialog.type) {
        case DialogType::UnlockEvent: return ended == Ended::Event;
        case DialogType::UnlockJourney: return ended == Ended::Journey;
        case DialogType::ContinueJourney: {
            const GamePlay play = dynamic_cast<const DialogContinueJourney&>(dialog).Continues();
            return play == (ended == Ended::Event ? GamePlay::SpecialEvent : GamePlay::Journey);
        }
        default: return false;
    }
}

void Withdraw(BaseDialog& dialog) {
    if (auto* announcement = dynamic_cast<DialogUnlockJourney*>(&dialog)) {
        announcement->Withdraw();
    } else {
        dialog.Hide(true);
    }
}

}  // namespace

bool MayShow(Ended ended) {
    return std::ranges::all_of(DialogManager::Instance().DialogsOnShow(),
                               [ended](const BaseDialog* dialog) { return OffersToPlay(*dialog, ended); });
}

void WithdrawOffers(Ended ended) {
    for (BaseDialog* dialog : DialogManager::Instance().DialogsOnShow()) {
        // One on its way out has been answered already.
        if (dialog->IsShowed() && OffersToPlay(*dialog, ended)) Withdraw(*dialog);
    }
}

bool ClearTheWay(Ended ended) {
    if (!MayShow(ended)) return false;
    WithdrawOffers(ended);
    return MayShow(ended);
}

}  // namespace EndDialogs

#pragma once

#include <map>
#include <vector>

#include "engine/base/globals.h"
#include "screens/dialogs/base_dialog.h"

/// The dialog registry: one cached dialog per type, made from its layout on first request, and the
/// list of the dialogs shown through it, whose last is the top.
class DialogManager {
public:
    using DialogType = ::DialogType;

    static DialogManager& Instance() { return engine::Global<DialogManager>(); }

    /// Null when the layout is missing. A caller that shows it itself keeps it out of the shown list.
    BaseDialog* GetDialog(DialogType type);
    template <class Dialog>
    Dialog* GetDialog(DialogType type) {
        return dynamic_cast<Dialog*>(GetDialog(type));
    }

    BaseDialog* ShowDialog(DialogType type, int tab = -1);
    /// Does nothing for a number that is no dialog type.
    BaseDialog* ShowDialog(int type);
    void Push(BaseDialog& dialog, int tab);
    /// Hides the top dialog; false when there is none.
    bool Pop();
    /// The dialog stays in the shown list.
    void HideDialog(DialogType type);
    /// Destroys the cached dialog; the next request builds it again.
    void Remove(DialogType type);
    void CloseAll();

    /// Its node is active, which lasts until the exit animation has ended.
    bool IsShowingDialog(DialogType type) const;
    bool IsShowedDialog(DialogType type) const;
    bool IsShowingAnyDialog() const;
    /// The cached dialogs whose nodes are active.
    std::vector<BaseDialog*> DialogsOnShow() const;

private:
    BaseDialog* Cached(DialogType type) const;
    void Dismiss(const engine::Handle<BaseDialog>& dialog, bool animation) const;

    std::map<DialogType, engine::Handle<BaseDialog>> _dialogMap;
    std::vector<engine::Handle<BaseDialog>> _showingDialogs;
};

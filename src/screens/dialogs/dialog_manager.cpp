/*
 * Creates dialogs on demand, keeps one instance per type for reuse, and tracks the order in which
 * they were shown. ShowDialog gets an instance from GetDialog and hands it to Push, which puts it
 * at the end of _showingDialogs; Pop takes the last one off and dismisses it. _dialogMap holds the
 * reusable instances; an extra copy of a multi-instance dialog is not in it, and Dismiss destroys
 * such a copy after hiding it.
 */
#include "screens/dialogs/dialog_manager.h"

#include "core/resources/resolution_resolver.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/scene/game.h"

namespace {

BaseDialog* CreateDialog(DialogType type) {
    const std::string path = ResolutionResolver::Instance().GetResourceFullPath(
        "dialogs/" + std::string(DialogResourceName(type)));
    const engine::Prefab layout = ResourceManager::Instance().LoadResourceGameObject(path);
    std::unique_ptr<engine::Node> root = layout ? layout.Build() : nullptr;
    BaseDialog* dialog = root ? root->Get<BaseDialog>() : nullptr;
    if (!dialog) return nullptr;

    // Switched off before it joins the scene, so that Init below runs on an inactive dialog. The
    // type is also set before Init, so an override can read it.
    root->SetActive(false);
    engine::Node* layer = Game::UiLayer2();
    (layer ? *layer : engine::Scene::Current().Root()).Adopt(std::move(root));
    dialog->type = type;
    dialog->Init();
    return dialog;
}

}  // namespace

BaseDialog* DialogManager::GetDialog(DialogType type) {
    if (BaseDialog* cached = Cached(type)) {
        // A second copy is built only while the cached one is active; otherwise the cached one is
        // reused.
        return cached->IsMultiInstances() && cached->GetNode().IsActive() ? CreateDialog(type) : cached;
    }
    BaseDialog* dialog = CreateDialog(type);
    _dialogMap[type] = dialog;
    return dialog;
}

BaseDialog* DialogManager::ShowDialog(DialogType type, int tab) {
    engine::LogInfo(engine::Format("Show dialog: {0}", type));
    BaseDialog* dialog = GetDialog(type);
    if (dialog) Push(*dialog, tab);
    return dialog;
}

BaseDialog* DialogManager::ShowDialog(int type) {
    const auto dialogType = static_cast<DialogType>(type);
    // A number without a resource name stands for no dialog and gives null.
    return DialogResourceName(dialogType).empty() ? nullptr : ShowDialog(dialogType);
}

void DialogManager::Push(BaseDialog& dialog, int tab) {
    // Drops expired handles and any earlier entry of this dialog, so showing A, B, A leaves B, A.
    std::erase_if(_showingDialogs, [&](const auto& listed) { return !listed || listed.Get() == &dialog; });
    _showingDialogs.emplace_back(dialog);
    if (tab >= 0) dialog.SetTab(tab);
    dialog.Show(true);
}

bool DialogManager::Pop() {
    if (_showingDialogs.empty()) return false;
    // Off the list first: its Hide may show another dialog.
    const engine::Handle<BaseDialog> top = _showingDialogs.back();
    _showingDialogs.pop_back();
    Dismiss(top, true);
    return true;
}

void DialogManager::HideDialog(DialogType type) {
    if (IsShowingDialog(type)) Cached(type)->Hide(true);
}

void DialogManager::Remove(DialogType type) {
    if (BaseDialog* cached = Cached(type)) {
        std::erase(_showingDialogs, engine::Handle<BaseDialog>(cached));
        cached->GetNode().Destroy();
    }
    _dialogMap.erase(type);
}

void DialogManager::CloseAll() {
    // The list is emptied before the first Hide, so a dialog that a Hide shows goes onto a fresh
    // list and is not closed by this loop.
    for (const auto& dialog : std::exchange(_showingDialogs, {})) Dismiss(dialog, false);
}

bool DialogManager::IsShowingDialog(DialogType type) const {
    const BaseDialog* cached = Cached(type);
    // Still true during the exit animation, when IsShowedDialog is already false.
    return cached && cached->GetNode().IsActive();
}

bool DialogManager::IsShowedDialog(DialogType type) const {
    const BaseDialog* cached = Cached(type);
    return cached && cached->IsShowed();
}

bool DialogManager::IsShowingAnyDialog() const {
    return std::ranges::any_of(_dialogMap,
                               [this](const auto& entry) { return IsShowingDialog(entry.first); });
}

std::vector<BaseDialog*> DialogManager::DialogsOnShow() const {
    std::vector<BaseDialog*> shown;
    for (const auto& entry : _dialogMap) {
        if (IsShowingDialog(entry.first)) shown.push_back(Cached(entry.first));
    }
    return shown;
}

BaseDialog* DialogManager::Cached(DialogType type) const {
    const auto entry = _dialogMap.find(type);
    BaseDialog* dialog = entry == _dialogMap.end() ? nullptr : entry->second.Get();
    // A node on its way to destruction counts as absent, so GetDialog builds a new one.
    return dialog && !dialog->GetNode().IsBeingDestroyed() ? dialog : nullptr;
}

void DialogManager::Dismiss(const engine::Handle<BaseDialog>& dialog, bool animation) const {
    if (!dialog) return;
    dialog->Hide(animation);
    if (dialog.Get() != Cached(dialog->type)) dialog->GetNode().Destroy();
}

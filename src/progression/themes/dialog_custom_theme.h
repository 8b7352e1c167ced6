#pragma once

#include <vector>

#include "engine/layout/prefab.h"
#include "engine/ui/button.h"
#include "screens/dialogs/base_dialog.h"

class CustomThemeItem;

/// The theme chooser. A theme that is tapped shows on the board at once, but only Save keeps it.
class DialogCustomTheme : public BaseDialog {
public:
    /// Lists every theme as the record has it now.
    void SetupDialogCustomTheme();

    void Show(bool animation) override;
    void Hide(bool animation) override;
    void Init() override;
    void Describe(engine::Fields& fields) override;

    /// For callers to attach to; the chooser does not raise it.
    engine::Signal<> OnHide;

private:
    void DropTriedTheme();
    void KeepTriedTheme();

    engine::Handle<engine::Button> _btnClose;
    engine::Handle<engine::Button> _btnSave;
    engine::Handle<engine::Node> _groupTheme;
    engine::Prefab _prefabTheme;
    /// By theme id.
    std::vector<engine::Handle<CustomThemeItem>> _items;
};

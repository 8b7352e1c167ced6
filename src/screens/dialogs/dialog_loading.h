#pragma once

#include <string>

#include "screens/dialogs/base_dialog.h"
#include "screens/ui_fwd.h"

/// Asks the player to wait, with a text and a spinner.
class DialogLoading : public BaseDialog {
public:
    /// Always says "TXT_LOADING", and always animates.
    void Show(bool animation) override;
    void Hide(bool animation) override;

    void SetText(const std::string& text);
    void ShowWithDuration(const std::string& text, float duration);
    void HideWithDuration(float duration);

    void Describe(engine::Fields& fields) override;

protected:
    void OnDisable() override;

private:
    void ShowText(const std::string& text);
    void FadeFrame(float alpha, float seconds);

    engine::Handle<engine::Label> _loadingText;
    engine::Handle<engine::CanvasGroup> _loadingFrame;
    engine::Handle<engine::Node> _loadingIcon;
    engine::Tween _spin;
};

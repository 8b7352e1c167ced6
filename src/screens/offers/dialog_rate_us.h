/*
 * Declares the rating dialog, whose layout supplies parallel sets of nodes, pictures and labels.
 * The state chooses among the first two sets, and the flag and the rating below carry the player's
 * choice from one click to the next.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "screens/dialogs/base_dialog.h"

/// Asks for a star rating, then leads to the store's review or to a feedback mail.
/// It decides itself whether it may show.
class DialogRateUs : public BaseDialog {
public:
    // The values serve as indices into _states and _sprStars, so a new state needs its place in
    // both arrays and a higher STATES.
    enum class State { ChooseRating, GiveFeedback, AfterFeedback };

    void Init() override;
    void Show(bool animation) override;
    void Hide(bool animation) override;

    void UpdateRatingStars(int value);
    void HideAllStars();
    void SetButtonSendStarsInteractable(bool interactable);
    void SetButtonSendFeedbackInteractable(bool interactable);
    void ChangeState(State state);
    void OnTextAreaValueChanged(const std::string& text);
    void SendEmail();
    void RedirectToStore();

    void Describe(engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { _isOpenUrl = false; }

private:
    static constexpr size_t STATES = 3;

    void OnClick(engine::Button& button, engine::Action action);
    void ShowStars(int count);
    void SendStars();

    std::array<engine::Handle<engine::Node>, STATES> _states;
    std::array<engine::Picture, STATES> _sprStars;
    std::array<engine::Handle<engine::Label>, STATES> _txtDescriptions;
    engine::Handle<engine::Image> _imgStarTitle;
    // The order matters: the position in the list, counted from 1, is the rating that the button
    // gives.
    std::vector<engine::Handle<engine::Button>> _btnStars;
    // Lit from the front, so these must follow the same order as _btnStars.
    std::vector<engine::Handle<engine::Node>> _imgAnimatingStars;
    engine::Handle<engine::Button> _btnSendStars;
    engine::Handle<engine::Label> _txtSendStars;
    engine::Handle<engine::Button> _btnSendFeedback;
    engine::Handle<engine::Label> _txtGiveFeedback;
    engine::Handle<engine::TextInput> _inputField;
    engine::Handle<engine::Button> _btnBackToGame;
    std::vector<engine::Handle<engine::Button>> _btnLater;

    /// A leaving action has already run during this opening.
    bool _isOpenUrl = false;
    // Written by each star tap and read only when the rating is sent.
    int _currentRating = 0;
};

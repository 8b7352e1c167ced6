#include "screens/tabs/ui_tab_transition.h"

#include "engine/base/log.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace tween = engine::tween;

REGISTER_COMPONENT(UITabTransition);

namespace {
constexpr float SLIDE_SECONDS = 0.5f;
}

void UITabTransition::Describe(engine::Fields& fields) {
    fields("panelType", panelType)("_tabsButton", _tabsButton)("_textTitle", _textTitle);
    fields("_selectedButton", _selectedButton)("_txtMainText", _txtMainText);
}

void UITabTransition::OnCreate() {
    // The first, unless the owner has chosen before this strip was first switched on.
    ForceSetIndex(_curIndex);
    int count = 0;
    for (const auto& button : _tabsButton) {
        button->OnClick.Connect(*this, [this, index = count++] { OnClickButton(index); });
        // While the highlight slides, a click goes by; one that comes after the frame that ends the slide
        // is taken.
        button->SetTakenWhen([this] { return !_isPlaying || _slide.EndsWithTheNextFrame(); });
    }
}

void UITabTransition::OnClickButton(int index) {
    if (_isPlaying) return;
    engine::LogInfo("Sub-tab " + std::to_string(index));
    if (OnClickTab) OnClickTab(index);
    SetIndex(index);
}

void UITabTransition::SetIndex(int index) {
    if (!HasButton(index)) return;
    _isPlaying = true;
    _curIndex = index;
    tween::Kill(*_selectedButton);
    _slide =
        tween::LocalMoveX(*_selectedButton, ButtonX(index), SLIDE_SECONDS).Link(*this).OnComplete([this] {
            Arrive();
        });
}

void UITabTransition::ForceSetIndex(int index) {
    _curIndex = index;
    if (!HasButton(index)) return;
    tween::Kill(*_selectedButton);
    _selectedButton->SetLocalPosition({ButtonX(index), _selectedButton->LocalPosition().y});
    Arrive();
}

bool UITabTransition::HasButton(int index) const {
    return index >= 0 && std::cmp_less(index, std::min(_tabsButton.size(), _textTitle.size()));
}

float UITabTransition::ButtonX(int index) const {
    return _tabsButton[static_cast<size_t>(index)]->GetNode().LocalPosition().x;
}

// As a term, the title follows a change of language by itself.
void UITabTransition::Arrive() {
    _isPlaying = false;
    if (HasButton(_curIndex)) _txtMainText->SetTerm(_textTitle[static_cast<size_t>(_curIndex)]);
}

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "screens/ui_fwd.h"

/// A strip of sub-tabs with a sliding highlight, which carries the title of the one chosen.
class UITabTransition : public engine::Component {
public:
    enum class PanelType { Daily, Journey };

    /// Slides the highlight to that button.
    void SetIndex(int index);
    /// Puts it there at once.
    void ForceSetIndex(int index);
    int GetCurIndex() const { return _curIndex; }
    /// The title on the highlight: the term of the button that it has reached.
    engine::Label& MainText() const { return *_txtMainText; }

    void Describe(engine::Fields& fields) override;

    PanelType panelType = PanelType::Daily;
    std::function<void(int index)> OnClickTab;

protected:
    void OnCreate() override;

private:
    void OnClickButton(int index);
    bool HasButton(int index) const;
    float ButtonX(int index) const;
    void Arrive();

    std::vector<engine::Handle<engine::Button>> _tabsButton;
    /// One term per button.
    std::vector<std::string> _textTitle;
    engine::Handle<engine::Node> _selectedButton;
    engine::Handle<engine::Label> _txtMainText;
    int _curIndex = 0;
    bool _isPlaying = false;
    engine::Tween _slide;
};

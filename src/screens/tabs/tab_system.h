#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "screens/tabs/tab.h"

/// The footer of the home screen: switches between its four pages, one change at a time.
class TabSystem : public engine::Component {
public:
    /// Null while there is no home screen.
    static TabSystem* Ins();
    /// The name of the tab shown last in this run, empty at first. It outlives the home screen.
    static std::string& LastTab();

    void Show(Tab& tabToShow);
    Tab* FindTabWithName(std::string_view name) const;
    /// A change is running, or that tab is already the current one.
    bool IsInAction(const Tab& tabToShow) const;
    /// Locks and unlocks the footer, for animations that must not be interrupted.
    void SetEnableTouch(bool enable);
    bool IsEnableTouch() const { return _isEnableTouch; }
    void SetTabsEnable(bool enable);
    void BounceFooter();
    /// Runs the action now, or once the running change has ended, after those asked for before it: the footer
    /// takes one change at a time, and each asker's step must come.
    void AfterChange(engine::Action action);
    void ScaleToNormal();
    engine::Node* imgBG() const { return _imgBG.Get(); }

    void Describe(engine::Fields& fields) override;

    /// Empty until the first change has ended.
    engine::Handle<Tab> tabCurr;
    bool inTransition = false;
    /// Set when a change starts.
    std::string CurrentTab;

protected:
    void OnCreate() override;

private:
    void OnClickTab(Tab& tab);
    void ShowFirst(Tab& tab);
    void ChangeTo(Tab& tab);
    void FinishChange(Tab& tab);
    void AnnounceChange();

    engine::Handle<engine::Node> _footer;
    engine::Handle<engine::Node> _imgBG;
    std::vector<engine::Handle<Tab>> _tabList;
    std::vector<engine::Action> _afterChange;
    engine::Tween _footerBounceAnim;
    bool _isEnableTouch = true;
};

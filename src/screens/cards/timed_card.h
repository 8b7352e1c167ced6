#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/scene/node.h"
#include "screens/ui_fwd.h"

struct JourneyShortcutAsset;

/// The base of the event's and the journey's home cards: a picture, a title, the time left, a join button.
/// It refreshes itself when it is switched on and when the language changes.
class TimedCard : public engine::Component {
public:
    /// Cuts a title that is longer than the daily card's to that length, keeping its beginning.
    /// Chinese titles stay whole.
    static std::string ShortenTitle(const std::string& title);

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Label> txtTitle;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Refresh() = 0;
    virtual void Join() = 0;

    /// The background, the picture's place and the title's colours.
    void ShowLook(const JourneyShortcutAsset& look);
    void ShowTitleColors(engine::Color face, engine::Color outline);
    void ShowTimeLeft(engine::TimeSpan left);

    engine::Handle<engine::Label> txtTimer;
    engine::Handle<engine::Image> imgDecor;

private:
    engine::Handle<engine::Button> _btnJoin;
    engine::Handle<engine::Image> _bgTopPanel;
    float _outlineWidth = 0;
};

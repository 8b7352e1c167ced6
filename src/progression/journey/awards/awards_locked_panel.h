#pragma once

#include "engine/ui/label.h"

/// What the Awards page shows before the first badge: how to win one, or that no journey is open.
class AwardsLockedPanel : public engine::Component {
public:
    void Refresh();
    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Label> _content;
    engine::Handle<engine::Node> _imgAwardsIcon;
    engine::Handle<engine::Node> _imgLockedIcon;
    engine::Handle<engine::Node> _btnPlayAtAward;
};

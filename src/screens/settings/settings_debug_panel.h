#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "screens/ui_fwd.h"

/// The developers' controls above the settings dialog; on show only in a run started with --debug.
class SettingsDebugPanel : public engine::Component {
public:
    /// Makes that journey, counted from 1, the player's. False when the text is no journey's number.
    static bool JumpToJourney(std::string_view number);

    void Describe(engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    engine::Handle<engine::Button> _btnCheatFull;
    engine::Handle<engine::Button> _btnCheatClear;
    engine::Handle<engine::Button> _btnCheatJourney;
    engine::Handle<engine::TextInput> _inputFieldJourney;
};

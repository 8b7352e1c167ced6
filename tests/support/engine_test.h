#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/picture.h"
#include "engine/runtime.h"

class InlineLayouts;

/// Its size once the run's worker has read it, as for a content pack's picture.
engine::Vec2 SizeOnceRead(const engine::Picture& picture);

/// A Runtime with an empty scene on a stepped clock. An error that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    void TearDown() override;

    void Frames(int count = 1);
    void Wait(double seconds);
    /// The errors logged since the last call.
    static std::vector<std::string> TakeErrors();

    /// Makes `json` the layout at `path`, beside the built-in ones.
    void DefineLayout(const std::string& path, const std::string& json);
    /// An instance of that layout; throws when it is wrong.
    engine::Node& Build(const std::string& json, engine::Node* parent = nullptr);

    /// In screen pixels from the bottom left; a frame each.
    void Press(engine::Vec2 pixel);
    void Move(engine::Vec2 pixel);
    void Release();
    void Tap(const engine::Node& node);

    std::shared_ptr<engine::SteppedClock> clock =
        std::make_shared<engine::SteppedClock>(engine::DateTime(2026, 3, 5, 10));
    engine::Runtime runtime{clock};

private:
    std::shared_ptr<InlineLayouts> _layouts;
};

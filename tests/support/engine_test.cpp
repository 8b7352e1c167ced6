/*
 * Drives a runtime for tests by hand: time passes only when a test asks for frames, and each input
 * is followed by one frame that handles it. Layouts written in a test are kept in memory and reach
 * the engine through the library provided in the constructor. Errors are gathered in the trace,
 * and what is left there at the end fails the test.
 */
#include "support/engine_test.h"

#include "engine/assets/picture_worker.h"
#include "engine/assets/svg_file.h"
#include "engine/base/log.h"
#include "engine/base/trace.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/layout/layout_library.h"
#include "engine/layout/prefab.h"
#include "support/inline_layouts.h"

engine::Vec2 SizeOnceRead(const engine::Picture& picture) {
    // Only a file not yet read needs the worker; an empty picture has none to wait for.
    if (picture && !picture.File()->IsReady()) engine::Global<engine::PictureWorker>().Settle();
    return picture.Size();
}

// The library shares the layouts with the test, so one defined later is found as well.
EngineTest::EngineTest() : _layouts(std::make_shared<InlineLayouts>()) {
    engine::Provide(std::make_shared<engine::Trace>());
    engine::Provide(std::make_shared<engine::LayoutLibrary>(_layouts));
}

void EngineTest::TearDown() {
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::Frames(int count) {
    for (; count > 0; --count) {
        // The clock moves first, so that the frame sees the new time.
        clock->Advance(engine::TimeSpan::FromSeconds(engine::FrameTime::STEP));
        runtime.RunFrame();
    }
}

void EngineTest::Wait(double seconds) {
    // Rounded, as a quotient a hair below a whole number would otherwise lose a frame.
    Frames(static_cast<int>(std::lround(seconds / engine::FrameTime::STEP)));
}

std::vector<std::string> EngineTest::TakeErrors() {
    std::vector<std::string> errors;
    // Errors leave the trace as they are collected; entries of other kinds stay for the test to
    // look at.
    std::erase_if(engine::Service<engine::Trace>().entries, [&errors](const engine::TraceEntry& entry) {
        if (entry.kind == "error") errors.push_back(entry.name);
        return entry.kind == "error";
    });
    return errors;
}

void EngineTest::DefineLayout(const std::string& path, const std::string& json) {
    _layouts->files[path + ".json"] = json;
}

engine::Node& EngineTest::Build(const std::string& json, engine::Node* parent) {
    // The count of layouts grows with each one added, which gives every build a new name.
    const std::string path = "test/layout" + std::to_string(_layouts->files.size());
    DefineLayout(path, json);
    engine::Node* root = engine::Prefab::Load(path).Instantiate(parent);
    if (!root) throw std::runtime_error("The layout is wrong");
    return *root;
}

void EngineTest::Press(engine::Vec2 pixel) {
    engine::Global<engine::Input>().Press(pixel);
    Frames();
}

void EngineTest::Move(engine::Vec2 pixel) {
    engine::Global<engine::Input>().Move(pixel);
    Frames();
}

void EngineTest::Release() {
    engine::Global<engine::Input>().Release();
    Frames();
}

void EngineTest::Tap(const engine::Node& node) {
    // Throws for a node without a centre to press. Press and release fall in separate frames.
    Press(engine::HitTest::CenterOf(node).value());
    Release();
}

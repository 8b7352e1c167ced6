/*
 * Runs the game headless, one frame at a time, and turns each operation into calls on the engine's
 * global services. An input is handed to the engine first and a frame is run after it, so every
 * press, move or release has been seen by the game when the call returns. Positions are flipped on
 * the way in and out, because the engine counts pixels from the bottom. The clock, the frame count
 * and the collected trace belong to the driver and outlive each application, so a restarted game
 * goes on in time. Start must come before anything that runs a frame.
 */
#include "drive/driver.h"

#include "core/scenes/scene_loader.h"
#include "data/store/save_game.h"
#include "engine/base/enum_names.h"
#include "engine/debug/console.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "platform/device.h"
#include "screens/dialogs/base_dialog.h"
#include "screens/home/portal_screen_object.h"
#include "screens/registry/c_screen.h"

namespace {

constexpr int64_t FRAMES_PER_SECOND = 60;

/// Between pixels from the top and pixels from the bottom.
engine::Vec2 Flipped(engine::Vec2 position) {
    // The same formula serves both directions: on a screen 1000 pixels high, 200 becomes 800, and
    // 800 becomes 200 again.
    return {position.x, engine::Screen().Size().y - position.y};
}

}  // namespace

// Both are defined here because the header only declares engine::Renderer, and the unique_ptr
// needs the whole type to destroy it.
Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::Start(LaunchOptions options) {
    // The old application must be gone before the new one is built; the assignment below alone
    // would have both alive for a while.
    Kill();
    options.headless = true;
    // Kept for SceneName, which has no other way to name a scene that is neither main nor splash.
    _standAloneScene = options.scene;
    _application = std::make_unique<Application>(options, _clock);
    _renderer = std::make_unique<engine::Renderer>();
}

void Driver::Quit() {
    // The runtime gets to quit in its own way first; Kill then only collects the trace and
    // destroys what is left.
    if (_application) _application->GetRuntime().Quit();
    Kill();
}

void Driver::Kill() {
    // Must precede the reset: without an application CollectTrace returns at once, and the entries
    // of this run would be lost.
    CollectTrace();
    _application.reset();
}

void Driver::Frame() {
    // A sixtieth of a second is no whole number of ticks, yet sixty frames must make a second exactly.
    const auto ticksAfter = [](int64_t frames) {
        // The division rounds down, and a frame lasts the difference of two such totals, so the
        // rounding never adds up. With 100 ticks to a second, frames would end at 1, 3 and 5,
        // lasting 1, 2 and 2 ticks, and the sixtieth at exactly 100.
        return frames * engine::TimeSpan::TICKS_PER_SECOND / FRAMES_PER_SECOND;
    };
    ++_frames;
    // The clock moves first, so that the frame already runs at its new time.
    _clock->Advance({ticksAfter(_frames) - ticksAfter(_frames - 1)});
    _application->GetRuntime().RunFrame();
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.02 seconds is one frame, 0.005 seconds is none.
    for (int64_t left = std::llround(seconds * FRAMES_PER_SECOND); left > 0; --left) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so with 0 seconds
    // it is tested once and no frame runs.
    for (int64_t left = std::llround(seconds * FRAMES_PER_SECOND); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

engine::Vec2 Driver::Where(std::string_view id) const {
    const std::optional<engine::Vec2> center = FindVisibleNode(id);
    if (!center) throw DriveError("there is no visible node with the id " + std::string(id));
    return Flipped(*center);
}

void Driver::Tap(std::string_view id) {
    TapAt(Where(id));
}

void Driver::TapCell(int x, int y) {
    // A scroll shows only after a frame, and the hit test below needs the tile in its new place. A
    // cell that does not exist gives false here too and is reported below.
    if (RevealCell(x, y)) Frame();
    const engine::Node* tile = FindTile(x, y);
    const std::optional<engine::Vec2> center = tile ? engine::HitTest::CenterOf(*tile) : std::nullopt;
    if (!center) throw DriveError("there is no tile at " + std::to_string(x) + " " + std::to_string(y));
    TapAt(Flipped(*center));
}

void Driver::TapAt(engine::Vec2 position) {
    // Takes two frames: the game sees the press in one and the release in the next.
    Press(position);
    Release();
}

void Driver::Press(engine::Vec2 position) {
    engine::Global<engine::Input>().Press(Flipped(position));
    Frame();
}

void Driver::Move(engine::Vec2 position) {
    engine::Global<engine::Input>().Move(Flipped(position));
    Frame();
}

void Driver::Release() {
    engine::Global<engine::Input>().Release();
    Frame();
}

void Driver::Wheel(engine::Vec2 position, float notches) {
    engine::Global<engine::Input>().Scroll(Flipped(position), {0, notches});
    Frame();
}

void Driver::Type(std::string text) {
    engine::Global<engine::Input>().Type(std::move(text));
    Frame();
}

std::string Driver::Console(std::string_view line) {
    const engine::Console::Result result = engine::Global<engine::Console>().Execute(line);
    // A command that fails turns its message into the error, so a returned text always means
    // success.
    if (!result.ok) throw DriveError(result.message);
    return result.message;
}

void Driver::SetFocus(bool focused) {
    _application->GetRuntime().SetFocused(focused);
}

void Driver::SetPause(bool paused) {
    _application->GetRuntime().SetPaused(paused);
}

void Driver::SetNetwork(bool reachable) {
    engine::Service<platform::Device>().SetNetworkReachable(reachable);
}

void Driver::SendLink(const std::string& link) {
    engine::Service<platform::Device>().DeliverLink(link);
}

std::string Driver::SceneName() const {
    const std::string& path = engine::Scene::Current().LoadedPath();
    if (path == SceneLoader::GetSceneName(GameScene::Main)) return "main";
    return path == SceneLoader::GetSceneName(GameScene::Splash) ? "splash" : _standAloneScene;
}

std::string Driver::ScreenName() const {
    const CScreen* screen = CScreen::getCurrentScreen();
    return screen ? std::string(engine::EnumName(screen->SType())) : "";
}

std::vector<std::string> Driver::Dialogs() const {
    std::vector<std::string> names;
    for (const BaseDialog* dialog : engine::Scene::Current().FindAll<BaseDialog>()) {
        // A page may embed a dialog class as a panel of its own.
        if (!dialog->GetNode().GetInParents<PortalScreenObject>()) {
            names.emplace_back(engine::EnumName(dialog->type));
        }
    }
    return names;
}

std::string Driver::Record(std::string_view name) const {
    return SaveGame::StoredText(name);
}

std::vector<engine::TraceEntry> Driver::TakeTrace() {
    CollectTrace();
    // Leaves the store empty, so each entry is handed out once.
    return std::exchange(_trace, {});
}

void Driver::Shot(const std::filesystem::path& file, std::optional<int> width) {
    const engine::Vec2 screen = engine::Screen().Size();
    // One factor serves both sides and keeps the proportions: a screen of 1080 by 1920 with a
    // width of 540 gives 540 by 960.
    const float scale = width ? static_cast<float>(*width) / screen.x : 1;
    if (!_renderer->Screenshot(glm::round(screen * scale)).WritePng(file)) {
        throw DriveError("cannot write " + file.string());
    }
}

void Driver::CollectTrace() {
    if (!_application) return;
    // Takes the entries out of the service, so that the next collection does not add them again.
    for (auto& entry : std::exchange(engine::Service<engine::Trace>().entries, {}))
        _trace.push_back(std::move(entry));
}

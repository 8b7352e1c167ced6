/*
 * Drives one run of the application: it sets up the globals, steps the frames and reports focus,
 * pause and quit. RunFrame plays a full game frame or, under an overlay, a reduced one restricted
 * to the overlay's nodes; then it sweeps closed overlays and lays the scene out. The focus and
 * pause asked for from outside are kept apart from those last delivered, and DeliverLifeCycle
 * merges them with the open overlays and reports only the differences.
 */
#include "engine/runtime.h"

#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/layout/prefab.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_scheduler.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr int SYSTEM_SORTING_LAYER = 1000;

}

Runtime::Runtime(std::shared_ptr<Clock> clock) {
    // Made first, so that they outlast every other global.
    Global<Log>();
    Provide<Clock>(std::move(clock));
    Time();
    _scene = &Global<Scene>();
}

Runtime::~Runtime() {
    _quitting = true;
    // The nodes go before Clear, so that their last hooks can still use the globals.
    _scene->DestroyAll();
    Clear();
}

Runtime& Runtime::Current() {
    return dynamic_cast<Runtime&>(Globals::Current());
}

void Runtime::RunFrame() {
    // This is the pause set through SetPaused. An open overlay pauses the game too, but frames
    // must go on for the overlay itself.
    if (_paused || _quitting) return;
    RunLogged([this] { OnBackgroundFrame(); });
    if (Node* overlay = TopOverlay()) {
        RunOverlayFrame(*overlay);
    } else {
        RunGameFrame();
    }
    FlushOverlays();
    // What the end of the frame made is started and laid out before it is first drawn.
    _scene->Steps().RestrictTo(TopOverlay());
    _scene->Steps().RunStarts();
    _scene->Steps().RestrictTo(nullptr);
    _scene->UpdateLayout();
    if (!Screen().isDrawnByWindow) ++Screen().framesDrawn;
}

void Runtime::SetFocused(bool focused) {
    _focused = focused;
    DeliverLifeCycle();
}

void Runtime::SetPaused(bool paused) {
    _paused = paused;
    DeliverLifeCycle();
}

void Runtime::Quit() {
    if (_quitting) return;
    SetFocused(false);
    SetPaused(true);
    RunLogged([this] { OnQuitting(); });
    _scene->DeliverQuit();
    // Set only after the hooks, so IsQuitting is still false while they hear of the quit.
    _quitting = true;
    _scene->DestroyAll();
}

Node& Runtime::SystemLayer() {
    if (!_systemLayer) {
        _systemLayer = Node::Create("system");
        _systemLayer->KeepAcrossScenes();
        _systemLayer->SetLayer(Camera::SYSTEM_LAYER);
        _systemLayer->Add<Canvas>().SetSortingLayer(SYSTEM_SORTING_LAYER);
    }
    return *_systemLayer;
}

Node* Runtime::OpenOverlay(std::string_view path) {
    Node* root = Prefab::Load(path).Instantiate(&SystemLayer());
    // The game is paused at the end of the frame, as a phone would do it, not inside the caller's step.
    if (root) _overlays.push_back({root});
    return root;
}

void Runtime::CloseOverlay(Node& overlay, Action onClosed) {
    for (Overlay& open : _overlays) {
        // The exchange lets only the first request through, so a second close does not replace its
        // onClosed.
        if (open.root.Get() == &overlay && !std::exchange(open.closing, true)) open.onClosed = onClosed;
    }
}

Node* Runtime::TopOverlay() const {
    return _overlays.empty() ? nullptr : _overlays.back().root.Get();
}

void Runtime::RunGameFrame() {
    FrameTime& time = Time();
    ++time.frameCount;
    // With an unscaledDelta of 0.02 and a scale of 0.5, delta is 0.01; a scale of 0 stops elapsed
    // while unscaledElapsed runs on.
    time.delta = time.unscaledDelta * time.scale;
    time.elapsed += time.delta;
    time.unscaledElapsed += time.unscaledDelta;

    FrameSteps& steps = _scene->Steps();
    Global<TweenScheduler>().BeginFrame();
    RunLogged([this] { OnFrame(); });
    // Starts run again before the updates and the late updates, because each stage may enable
    // components whose OnStart must come before their first hook.
    steps.RunStarts();
    steps.RunFixedUpdates();
    ResumeRoutines(Wait::Phase::FixedStep);
    Global<Input>().Process();
    steps.RunStarts();
    steps.RunUpdates();
    ResumeRoutines(Wait::Phase::Update);
    RunLogged([&time] { tween::Step(time.delta, time.unscaledDelta); });
    steps.RunStarts();
    steps.RunLateUpdates();
    _scene->UpdateLayout();
    ResumeRoutines(Wait::Phase::EndOfFrame);
    _scene->FlushDestroyed();
    _scene->FlushLoad();
}

void Runtime::RunOverlayFrame(Node& overlay) {
    // An overlay opened between two frames has not paused the game yet, so that is reported before
    // the overlay's first update.
    DeliverLifeCycle();
    FrameSteps& steps = _scene->Steps();
    steps.RestrictTo(&overlay);
    steps.RunStarts();
    Global<Input>().Process();
    steps.RunUpdates();
    steps.RunLateUpdates();
    // The restriction must be lifted again, or the game's components would stay held back after
    // the overlay has closed.
    steps.RestrictTo(nullptr);
    _scene->FlushDestroyed();
}

void Runtime::FlushOverlays() {
    // The callbacks run last, once the list is settled and the game has been resumed: one of them
    // may open another overlay, which would change the list in the middle of the sweep.
    std::vector<Action> reports;
    std::erase_if(_overlays, [&reports](Overlay& overlay) {
        if (overlay.root && !overlay.closing) return false;
        if (overlay.root) overlay.root->Destroy();
        if (overlay.onClosed) reports.push_back(std::move(overlay.onClosed));
        return true;
    });
    _scene->FlushDestroyed();
    DeliverLifeCycle();
    for (const Action& report : reports) RunLogged(report);
}

void Runtime::DeliverLifeCycle() {
    const auto deliverFocus = [this](bool focused) {
        // The new value is stored before anyone is told, so a nested call does not report the same
        // change twice.
        if (std::exchange(_deliveredFocused, focused) == focused) return;
        RunLogged([&] { OnFocusChanged(focused); });
        _scene->DeliverFocus(focused);
    };
    // Opening the first overlay over a focused game delivers focus lost and then the pause;
    // closing the last one delivers the resume and then the focus.
    const bool focused = _focused && _overlays.empty();
    const bool paused = _paused || !_overlays.empty();

    // Focus goes before the pause and comes back after the resume.
    if (!focused) deliverFocus(false);
    if (std::exchange(_deliveredPaused, paused) != paused) {
        if (paused) Global<Input>().Cancel();
        RunLogged([&] { OnPauseChanged(paused); });
        _scene->DeliverPause(paused);
    }
    if (focused) deliverFocus(true);
}

}  // namespace engine

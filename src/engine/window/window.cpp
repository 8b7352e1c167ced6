/*
 * Opens the SDL window, chooses how to draw on it, and drives the game from it. Run is the main
 * loop: it hands waiting events to the input and the runtime, makes as many fixed steps of a
 * sixtieth of a second as are due, and then draws if the frame rate allows it and something has
 * changed. Events and drawn frames both mark the current step as busy; once no step has been busy
 * for a while, the loop waits for events instead of waking for each step.
 */
#include "engine/window/window.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include "engine/assets/svg_file.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/runtime.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Of a type that a signal handler may write. The handler does nothing but set it, and Run looks at
// it once per round.
volatile std::sig_atomic_t stopRequested = 0;

/// Asking SDL would load Mesa's software OpenGL, which is slower and far larger than our own painter.
bool HasGpu() {
    std::error_code error;
    return std::filesystem::exists("/dev/dri/renderD128", error) ||
           std::filesystem::exists("/dev/nvidiactl", error);
}

void StartVideo(bool gpu) {
    // The hints from here to the start of the video subsystem have to precede it, as SDL reads
    // them while starting. This one keeps SDL from handling SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Named, or SDL would fall back to a driver that shows nothing.
    if (!SDL_getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("There is no display to open a window on: ") + SDL_GetError());
    }
    // The driver's name is known only after the start, and the hint still comes in time for the
    // first request for a window surface.
    if (!gpu && SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// A screen of 400 x 800 on a desktop of 1920 x 1080 gives the ratios 4.32 and 1.215; the smaller
// one fits both ways, so the window is 486 x 972. The desktop's initial value stands in when SDL
// cannot tell its size.
IntVec2 DefaultSize(Vec2 screen) {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 ratio = 0.9f * Vec2(desktop.w, desktop.h) / screen;
    return glm::round(screen * std::min(ratio.x, ratio.y));
}

void SetIcon(SDL_Window* window, const Picture& icon) {
    constexpr int SIDE = 64;
    Bitmap bitmap({SIDE, SIDE});
    bitmap.Paint([&icon](cairo_t* cairo) { icon.File()->Render(cairo, {{0, 0}, {SIDE, SIDE}}); });
    // The surface borrows the bitmap's pixels, so the bitmap has to outlive it. SDL copies the
    // icon, and both can go at the end of this function.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels().data(), SIDE, SIDE, 32,
                                                              SIDE * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// Called every round, so it acts only on a change. To stay awake with the screen saver enabled,
// both sides are true and it goes on to disable it; once that is done they differ and it returns.
void KeepAwake(bool awake) {
    if (awake != (SDL_IsScreenSaverEnabled() == SDL_TRUE)) return;
    (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

/// Bitmaps and screens leave large holes in the heap, which glibc keeps unless it is asked.
void GiveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void ForwardKey(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> KEYS{
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},       {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},
        {SDLK_F1, Key::Console},
    };
    if (const auto key = KEYS.find(code); key != KEYS.end()) Global<Input>().PressKey(key->second);
}

}  // namespace

Window::Window(const WindowOptions& options) : _countFrames(options.countFrames) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { stopRequested = 1; });

    const bool gpu = options.useGpu.value_or(HasGpu());
    StartVideo(gpu);
    const IntVec2 size = options.size ? *options.size : DefaultSize(options.screen);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                         size.y, SDL_WINDOW_RESIZABLE | (gpu ? SDL_WINDOW_ALLOW_HIGHDPI : 0));
    if (!window) throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
    // The video subsystem may stop only after its window is gone. The presenter is declared after
    // the window and is therefore destroyed before either.
    _window.reset(window, [](SDL_Window* closing) {
        SDL_DestroyWindow(closing);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    });
    SDL_SetWindowMinimumSize(window, 150, 300);
    if (options.icon) SetIcon(window, options.icon);
    if (gpu) _presenter = MakeGpuPresenter(window);
    if (!_presenter) _presenter = MakeSoftwarePresenter(window);
}

void Window::Run() {
    using SteadyClock = std::chrono::steady_clock;
    constexpr auto STEP = std::chrono::duration_cast<SteadyClock::duration>(1s) / 60;
    // After a longer stall the game slows down rather than rushing to catch up.
    constexpr auto LONGEST_LAG = 6 * STEP;
    // Waking costs more than a step in which nothing moves, so at rest these further steps are made in one
    // go.
    constexpr int RESTING_STEPS = 4;

    Screen().isDrawnByWindow = true;
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(_window.get(), &mode) == 0 && mode.refresh_rate > 0)
        Screen().refreshRate = mode.refresh_rate;

    Draw();
    PrintCounts();
    auto nextStep = SteadyClock::now();
    auto nextDraw = nextStep;
    while (!_closed && stopRequested == 0) {
        // A full rest ends four steps after nextStep, so the loop below then makes five steps at
        // once. That stays within LONGEST_LAG, or resting would slow the game down.
        if (IsAtRest()) Rest(nextStep + RESTING_STEPS * STEP);
        std::this_thread::sleep_until(nextStep);
        PollEvents();
        const auto now = SteadyClock::now();
        // If nextStep is ten steps behind, it is moved up to six behind: seven steps run, counting
        // the one due now, and four are dropped. Afterwards nextStep always lies in the future.
        for (nextStep = std::max(nextStep, now - LONGEST_LAG); nextStep <= now; nextStep += STEP) {
            Runtime::Current().RunFrame();
            if (++_steps % 60 == 0) PrintCounts();
        }
        KeepAwake(Screen().keepAwake && (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0);
        if (_minimised || nextStep <= nextDraw) continue;
        Draw();
        // At a target of 30, 60 / 30 - 1 = 1 puts nextDraw one step ahead of nextStep, so with one
        // step per round every second round draws. The division is between integers: a target of
        // 45 gives 0 and draws as often as 60. The clamp also keeps a target of zero from dividing
        // by zero.
        nextDraw = nextStep + STEP * (60 / std::clamp(Screen().targetFrameRate, 1, 60) - 1);
    }
}

bool Window::IsAtRest() const {
    constexpr int QUIET_STEPS = 60;
    return _steps - _lastBusyStep > QUIET_STEPS;
}

void Window::Rest(std::chrono::steady_clock::time_point until) {
    // Trims once per quiet spell: until a newer step is busy, both values stay equal.
    if (std::exchange(_trimmedAfterStep, _lastBusyStep) != _lastBusyStep) GiveBackFreeMemory();
    // Rounded up, or the last fraction of a millisecond would become a wait of zero. Given no
    // event to fill, SDL leaves what arrives in the queue, where PollEvents finds it.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    // With a controller plugged in, SDL would wait by polling a thousand times a second.
    if (left > 0ms && SDL_NumJoysticks() == 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

void Window::PrintCounts() const {
    if (_countFrames) fmt::print(stderr, "[frames] {} drawn in {} steps\n", _framesDrawn, _steps);
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        _lastBusyStep = _steps;
        Handle(event);
    }
}

void Window::Handle(const SDL_Event& event) {
    auto& input = Global<Input>();
    switch (event.type) {
        case SDL_QUIT: _closed = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release();
            break;
        case SDL_MOUSEMOTION: input.Move(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            input.Scroll(ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                         {event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_KEYDOWN: ForwardKey(event.key.keysym.sym); break;
        default: break;
    }
}

void Window::HandleWindowEvent(int kind) {
    Runtime& runtime = Runtime::Current();
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: runtime.SetFocused(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            runtime.SetFocused(false);
            runtime.SetPaused(true);
            break;
        // Focus is not given back here; that waits for its own event. The window's old pixels may
        // be lost, so both cases go on to ask for a repaint.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            runtime.SetPaused(false);
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: _mustRepaint = true; break;
        default: break;
    }
}

// Mouse events come in window units, which on a high-density display differ from the presenter's
// real pixels, so the window is asked for its size. The target rectangle is upside down because
// the game's y grows upwards. The added half aims at the middle of a pixel.
Vec2 Window::ToScreen(int x, int y) const {
    IntVec2 size(1);
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    const Rect upsideDown{{0, Screen().height}, {Screen().width, 0}};
    return Affine::Between(Renderer::Viewport(size), upsideDown)(Vec2(x, y) + 0.5f);
}

void Window::Draw() {
    const IntVec2 size = _presenter->Size();
    if (!_mustRepaint && !_renderer.IsOutdated(size)) return;

    DrawList list = _renderer.Build(size);
    // After a repaint request the new list is compared with an empty one, as an unchanged list
    // would otherwise yield no damage and leave the window unpainted.
    const std::vector<Rect> damage = Damage(std::exchange(_mustRepaint, false) ? DrawList() : _shown, list);
    _shown = std::move(list);
    if (damage.empty()) return;
    _presenter->Present(_shown, damage);
    ++_framesDrawn;
    ++Screen().framesDrawn;
    // Drawing counts as activity, so a running animation keeps the loop from resting even without
    // input.
    _lastBusyStep = _steps;
}

}  // namespace engine

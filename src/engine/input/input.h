#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/input/pointer_router.h"

namespace engine {

enum class Key { Backspace, Enter, Escape, Up, Down, Console };

/// The one finger, which on a desktop is the mouse, and the keyboard: `Global<Input>()`.
class Input {
public:
    /// Screen pixels from the bottom left; where it last was when it is not down.
    Vec2 Position() const { return _position; }
    bool IsDown() const { return _down; }
    bool WentDown() const { return _wentDown; }
    bool WentUp() const { return _wentUp; }
    /// Down, or released in this frame.
    bool IsTouching() const { return _down || _wentUp; }

    Signal<const std::string&> OnText;
    Signal<Key> OnKey;

    // From the window or a test. They take effect in the next frame, one press or release a frame.

    void Press(Vec2 position) { _queue.push_back({Kind::Press, position}); }
    void Move(Vec2 position) { _queue.push_back({Kind::Move, position}); }
    void Release() { _queue.push_back({Kind::Release}); }
    void Scroll(Vec2 position, Vec2 notches) { _queue.push_back({Kind::Scroll, position, notches}); }
    void Type(std::string text) { _queue.push_back({.kind = Kind::Text, .text = std::move(text)}); }
    void PressKey(Key key) { _queue.push_back({.kind = Kind::Key, .key = key}); }

    // For the frame loop

    void Process();
    /// Lifts the finger without a click and forgets what is queued.
    void Cancel();

private:
    enum class Kind { Press, Move, Release, Scroll, Text, Key };
    struct Queued {
        Kind kind;
        Vec2 position{0};
        Vec2 notches{0};
        std::string text = {};
        Key key = Key::Enter;
    };

    void Take(const Queued& event);

    std::deque<Queued> _queue;
    PointerRouter _router;
    Vec2 _position{0};
    bool _down = false;
    bool _wentDown = false;
    bool _wentUp = false;
};

}  // namespace engine

/*
 * Replays queued events to the pointer router and the signals, frame by frame. Process stops after
 * a press or release, so a queued press, move and release take two frames: the press in the first,
 * the rest in the second.
 */
#include "engine/input/input.h"

#include "engine/base/log.h"

namespace engine {

void Input::Process() {
    _wentDown = false;
    _wentUp = false;
    while (!_queue.empty() && !_wentDown && !_wentUp) {
        // Taken off the queue before it is handled, so a handler may call Cancel, which clears the
        // queue.
        const Queued event = std::move(_queue.front());
        _queue.pop_front();
        RunLogged([&] { Take(event); });
    }
    if (_down && !_wentDown) _router.Hold(_position);
}

void Input::Cancel() {
    _queue.clear();
    // The flag is cleared first, so a nested Cancel does not release twice.
    if (std::exchange(_down, false)) _router.Release(false);
}

void Input::Take(const Queued& event) {
    switch (event.kind) {
        case Kind::Press:
            if (_down) break;
            _position = event.position;
            _down = _wentDown = true;
            _router.Press(_position);
            break;
        case Kind::Move:
            if (_down) _position = event.position;
            break;
        case Kind::Release:
            if (!_down) break;
            // Delivers the last position to the holders before they see the release.
            _router.Hold(_position);
            _down = false;
            _wentUp = true;
            _router.Release(true);
            break;
        case Kind::Scroll: PointerRouter::Scroll(event.position, event.notches); break;
        case Kind::Text: OnText(event.text); break;
        case Kind::Key: OnKey(event.key); break;
    }
}

}  // namespace engine

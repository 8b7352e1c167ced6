#pragma once

#include <memory>

#include "engine/base/object.h"

/// An owner for tweens that can be ended ahead of the object that holds it.
class RenewableOwner {
public:
    operator engine::Owner() const { return *_current; }
    /// Whatever was tied to it so far is dropped, without its callbacks.
    void Renew() { _current = std::make_unique<engine::Object>(); }

private:
    std::unique_ptr<engine::Object> _current = std::make_unique<engine::Object>();
};

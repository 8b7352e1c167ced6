#pragma once

#include "engine/tween/tween.h"

namespace engine {
class Node;
}

/// Where one of several screen-wide pages is: on screen, or parked beside it.
enum class PageSide { Left = -1, Center = 0, Right = 1 };

/// Moves a page there in place of any move under way; at once, with an empty tween, for 0 seconds.
/// The page needs a CanvasGroup: once parked it stays active but is neither drawn nor tapped.
engine::Tween SlidePage(engine::Node& page, PageSide side, float seconds);

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// What a player could see and reach in the current scene.

/// The screen pixel, from the bottom left, at the centre of the topmost visible node with that id.
std::optional<engine::Vec2> FindVisibleNode(std::string_view id);
/// The ids that a tap would reach and that would answer, now: also when it lets go a frame later, after
/// the tweens have moved what they move.
std::vector<std::string> AnsweringButtons();
std::vector<std::string> VisibleTexts();
/// The visible texts that leave their box or the screen.
std::vector<std::string> OverflowingTexts();

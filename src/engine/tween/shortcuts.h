#pragma once

#include <functional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;

/// Tweens of one property from its current value. The animated object is their owner and target.
namespace tween {

/// Any property, given how to read and write it.
Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float end, float seconds);
Tween To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float seconds);
Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color end, float seconds);

Tween Move(Node& node, Vec2 worldPosition, float seconds);
Tween MoveX(Node& node, float worldX, float seconds);
Tween MoveY(Node& node, float worldY, float seconds);
Tween LocalMove(Node& node, Vec2 position, float seconds);
Tween LocalMoveX(Node& node, float x, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);
Tween AnchoredMove(Node& node, Vec2 position, float seconds);
Tween AnchoredMoveX(Node& node, float x, float seconds);
Tween AnchoredMoveY(Node& node, float y, float seconds);
Tween Scale(Node& node, Vec2 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
Tween ScaleX(Node& node, float scale, float seconds);
Tween ScaleY(Node& node, float scale, float seconds);
Tween Rotate(Node& node, float degrees, float seconds);
Tween SizeDelta(Node& node, Vec2 sizeDelta, float seconds);

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fill(Image& image, float amount, float seconds);

/// These swing about the current value and come back to it.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Node& node, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Node& node, float degrees, float seconds, int vibrato = 10, float randomness = 90);

Tween Jump(Node& node, Vec2 worldPosition, float height, int jumps, float seconds);

enum class PathType { Linear, CatmullRom };
/// From the current position through the world points, at an even speed before easing.
Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);

}  // namespace tween
}  // namespace engine

#pragma once

// The engine's classes that the presentation's headers only refer to.
namespace engine {
class Button;
class CanvasGroup;
class ClipPlayer;
class Graphic;
class Image;
class Label;
class Node;
class Particles;
class SortingGroup;
}  // namespace engine

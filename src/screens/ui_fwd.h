#pragma once

// The widgets that the screens' headers hold handles to.
namespace engine {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Label;
class Particles;
class ScrollView;
class TextInput;
}  // namespace engine

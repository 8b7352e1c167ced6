/*
 * Builds tweens that take a property from its value at the start of the tween to a given end. The
 * public functions choose an object, its accessors and an end value, then go through Both, Axis or
 * Alpha, or straight to Property, which hands a start function to ValueTween. The property is
 * neither read nor written during the call itself. The animated object, or the owner given to To,
 * decides how long the tween may run.
 */
#include "engine/tween/shortcuts.h"

#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/canvas_group.h"

namespace engine::tween {
namespace {

// Works in two stages: the outer function runs when the tween begins and reads the start value,
// and the inner one it returns runs for each shown progress. A tween queued behind a delay
// therefore starts from wherever the property stands by then.
template <class T>
Tween Property(const Owner& owner, std::function<T()> get, std::function<void(T)> set, T end, float seconds) {
    return ValueTween::Play(owner, seconds, [get = std::move(get), set = std::move(set), end](bool relative) {
        const T from = get();
        // With a start of 10 and an end of 5, a relative tween goes to 15 and an absolute one to
        // 5. At t == 1 the end itself is set, so that rounding in the interpolation can't leave
        // the value slightly off.
        return
            [set, from, to = relative ? from + end : end](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    });
}

/// A vector property of a node.
struct Vector {
    // Pointers to members let Both and Axis serve any vector property with one getter and one
    // setter.
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr Vector WORLD{&Node::Position, &Node::SetPosition};
constexpr Vector LOCAL{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Vector ANCHORED{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Vector SCALE{&Node::LocalScale, &Node::SetLocalScale};
constexpr Vector SIZE{&Node::SizeDelta, &Node::SetSizeDelta};

Tween Both(Node& node, Vector property, Vec2 end, float seconds) {
    // The captured reference relies on node also being the owner: once the owner is gone, PlayTo
    // returns before it shows anything.
    const auto get = [&node, property] { return (node.*property.get)(); };
    const auto set = [&node, property](Vec2 value) { (node.*property.set)(value); };
    return Property<Vec2>(node, get, set, end, seconds);
}

// Animates one component and leaves the other to whoever else changes it, so an x and a y tween
// can run on the same node together.
Tween Axis(Node& node, Vector property, float Vec2::*axis, float end, float seconds) {
    const auto get = [&node, property, axis] { return (node.*property.get)().*axis; };
    const auto set = [&node, property, axis](float value) {
        // Reads the vector anew for each write. Writing x = 5 at (3, 7) gives (5, 7); a vector
        // kept from the start would undo later changes of y.
        Vec2 vector = (node.*property.get)();
        vector.*axis = value;
        (node.*property.set)(vector);
    };
    return Property<float>(node, get, set, end, seconds);
}

template <class Faded>
Tween Alpha(Faded& faded, float alpha, float seconds) {
    const auto get = [&faded] { return faded.Alpha(); };
    const auto set = [&faded](float value) { faded.SetAlpha(value); };
    return Property<float>(faded, get, set, alpha, seconds);
}

}  // namespace

// The value type is deduced here because the arguments are already std::function; the callers that
// pass lambdas must name it. Whatever the two functions use has to live as long as the owner, or
// be linked as a further owner.
Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float end, float seconds) {
    return Property(owner, std::move(get), std::move(set), end, seconds);
}

Tween To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float seconds) {
    return Property(owner, std::move(get), std::move(set), end, seconds);
}

Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color end, float seconds) {
    return Property(owner, std::move(get), std::move(set), end, seconds);
}

Tween Move(Node& node, Vec2 worldPosition, float seconds) {
    return Both(node, WORLD, worldPosition, seconds);
}

Tween MoveX(Node& node, float worldX, float seconds) {
    return Axis(node, WORLD, &Vec2::x, worldX, seconds);
}

Tween MoveY(Node& node, float worldY, float seconds) {
    return Axis(node, WORLD, &Vec2::y, worldY, seconds);
}

Tween LocalMove(Node& node, Vec2 position, float seconds) {
    return Both(node, LOCAL, position, seconds);
}

Tween LocalMoveX(Node& node, float x, float seconds) {
    return Axis(node, LOCAL, &Vec2::x, x, seconds);
}

Tween LocalMoveY(Node& node, float y, float seconds) {
    return Axis(node, LOCAL, &Vec2::y, y, seconds);
}

Tween AnchoredMove(Node& node, Vec2 position, float seconds) {
    return Both(node, ANCHORED, position, seconds);
}

Tween AnchoredMoveX(Node& node, float x, float seconds) {
    return Axis(node, ANCHORED, &Vec2::x, x, seconds);
}

Tween AnchoredMoveY(Node& node, float y, float seconds) {
    return Axis(node, ANCHORED, &Vec2::y, y, seconds);
}

Tween Scale(Node& node, Vec2 scale, float seconds) {
    return Both(node, SCALE, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds) {
    return Both(node, SCALE, Vec2(scale), seconds);
}

Tween ScaleX(Node& node, float scale, float seconds) {
    return Axis(node, SCALE, &Vec2::x, scale, seconds);
}

Tween ScaleY(Node& node, float scale, float seconds) {
    return Axis(node, SCALE, &Vec2::y, scale, seconds);
}

// Interpolates the plain number and doesn't look for the shorter way round: from 350 to 10 it
// turns back by 340 degrees. A relative tween of 20 from there ends at 370.
Tween Rotate(Node& node, float degrees, float seconds) {
    return Property<float>(
        node, [&node] { return node.Rotation(); }, [&node](float value) { node.SetRotation(value); }, degrees,
        seconds);
}

Tween SizeDelta(Node& node, Vec2 sizeDelta, float seconds) {
    return Both(node, SIZE, sizeDelta, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Alpha(graphic, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Alpha(group, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    return Property<Color>(
        graphic, [&graphic] { return graphic.GetColor(); },
        [&graphic](Color value) { graphic.SetColor(value); }, color, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Property<float>(
        image, [&image] { return image.FillAmount(); }, [&image](float value) { image.SetFillAmount(value); },
        amount, seconds);
}

}  // namespace engine::tween

/*
 * Flattens the node tree into a sorted list of components, each with the transform, clip, alpha
 * and layer it inherits. One Walk serves both drawing and the pointer, and its flag decides what
 * counts. Visit goes depth first, lets a node's components alter the inherited state, collects
 * them and then the children, and finally closes a sorting group over all that was added. The
 * passes then tell which layers are seen through which view.
 */
#include "engine/draw/scene_walk.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "engine/base/globals.h"
#include "engine/draw/camera.h"
#include "engine/draw/mask.h"
#include "engine/draw/sorting_group.h"
#include "engine/input/collider.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

enum class Role { None, Graphic, SortingGroup, Mask, CanvasGroup, Button, PointerTarget };

/// What each class of component means to a walk, so that the casts are made once per class.
class Roles {
public:
    Role Of(const Component& component) {
        // For a polymorphic reference typeid yields the dynamic class, so each derived class gets
        // its own entry.
        const auto [entry, isNew] = _byType.try_emplace(&typeid(component));
        if (isNew) entry->second = Classify(&component);
        return entry->second;
    }

private:
    // The order decides for a class that fits several roles: a Graphic that also handles the
    // pointer counts as a Graphic.
    static Role Classify(const Component* component) {
        if (dynamic_cast<const Graphic*>(component)) return Role::Graphic;
        if (dynamic_cast<const SortingGroup*>(component)) return Role::SortingGroup;
        if (dynamic_cast<const Mask*>(component)) return Role::Mask;
        if (dynamic_cast<const CanvasGroup*>(component)) return Role::CanvasGroup;
        if (dynamic_cast<const Button*>(component)) return Role::Button;
        const bool target = dynamic_cast<const PointerHandler*>(component) ||
                            dynamic_cast<const DragHandler*>(component) ||
                            dynamic_cast<const Collider*>(component);
        return target ? Role::PointerTarget : Role::None;
    }

    std::unordered_map<const std::type_info*, Role> _byType;
};

class Walk {
public:
    explicit Walk(bool forPointer) : _forPointer(forPointer) {}

    // Meant for one use, since the result is moved out of the walk. Top-level groups are appended
    // last, so on equal keys the stable sort puts them above the rest.
    std::vector<Placed> From(const Node& root) {
        // Static because each Placed keeps a pointer to its layer's name after the walk has ended.
        static const std::string DEFAULT_LAYER = "Default";
        Visit(root, {nullptr, Affine(), Rect(), Rect::Everything(), 1, &DEFAULT_LAYER, {}});
        _placed.insert(_placed.end(), _topLevel.begin(), _topLevel.end());
        SortFrom(0);
        return std::move(_placed);
    }

private:
    void Visit(const Node& node, const Placed& parent) {
        Placed here = parent;
        here.world = parent.world * node.GetPlacement().TransformIn(parent.rect);
        here.rect = node.GetPlacement().RectIn(parent.rect);
        if (!node.Layer().empty()) here.layer = &node.Layer();
        // A transform squashed to nothing shows nothing and has no inverse, which the hit test
        // needs, so the subtree is skipped.
        if (here.world.Determinant() == 0) return;

        const SortingGroup* group = nullptr;
        // All components apply their effect before any is collected; otherwise a Mask listed after
        // a Graphic on the same node would not clip it.
        for (const auto& component : node.Components()) {
            if (component->IsEnabled() && !Inherit(*component, here, group)) return;
        }
        // An index rather than an iterator, because the vector may reallocate while the children
        // are added.
        const size_t first = _placed.size();
        for (const auto& component : node.Components()) {
            if (component->IsEnabled()) Collect(*component, here);
        }
        for (const auto& child : node.OwnedChildren()) {
            if (child->IsActive()) Visit(*child, here);
        }
        if (group) Close(*group, first);
    }

    /// Applies what the component does to its subtree. False when nothing of that is wanted.
    bool Inherit(const Component& component, Placed& here, const SortingGroup*& group) {
        switch (_roles.Of(component)) {
            case Role::SortingGroup: group = static_cast<const SortingGroup*>(&component); break;
            case Role::Mask:
                here.clip = here.clip.Intersection(static_cast<const Mask&>(component).WorldArea());
                break;
            case Role::CanvasGroup: {
                const auto& canvasGroup = static_cast<const CanvasGroup&>(component);
                here.alpha *= canvasGroup.Alpha();
                // Alpha multiplies down the tree, 0.5 within 0.5 giving 0.25, and at zero the
                // subtree is not drawn. For the pointer alpha does not matter, only the group's
                // flag.
                return _forPointer ? canvasGroup.blocksPointer : here.alpha > 0;
            }
            case Role::Button:
                if (const auto& button = static_cast<const Button&>(component); !_forPointer) {
                    const float scale = button.ShownScale();
                    // Scales about the centre: with the centre at x = 50 and a scale of 0.9 the
                    // shift is 5, and 50 * 0.9 + 5 is 50 again. The pointer walk leaves this out,
                    // so the pressable area does not change with the look.
                    here.world = here.world * Affine::Place(here.rect.Center() * (1 - scale), 0, Vec2(scale));
                    here.alpha *= button.ShownAlpha();
                }
                break;
            default: break;
        }
        return true;
    }

    // Takes its own copy, so the sorting and clip set here do not leak to other components or to
    // the children.
    void Collect(Component& component, Placed here) {
        const Role role = _roles.Of(component);
        here.component = &component;
        if (role == Role::Graphic) {
            const auto& graphic = static_cast<const Graphic&>(component);
            if (_forPointer ? !graphic.blocksPointer : graphic.Alpha() <= 0) return;
            here.sorting = graphic.Sorting();
            if (!graphic.IsMaskable()) here.clip = Rect::Everything();
            // Culling by the rectangle is valid only for graphics that promise to stay within it;
            // others may reach into the clip from outside.
            if (graphic.StaysInRect() && !here.world.Bounds(here.rect).Overlaps(here.clip)) return;
        } else if (!_forPointer || (role != Role::Button && role != Role::PointerTarget)) {
            // A target without a Graphic on its node keeps the default sort key; with one it sorts
            // where its look is drawn.
            return;
        } else if (const auto* look = component.GetNode().Get<Graphic>()) {
            here.sorting = look->Sorting();
        }
        _placed.push_back(here);
    }

    /// Sorts a group's members among themselves; with one key they then stay together in any later sort.
    void Close(const SortingGroup& group, size_t first) {
        // Members of orders 5 and 1 in a group of order 3 are first put as 1, 5 and then both get
        // 3, so an outside order of 2 lies below both and 4 above.
        SortFrom(first);
        const auto members = _placed.begin() + static_cast<std::ptrdiff_t>(first);
        std::for_each(members, _placed.end(), [&group](Placed& member) { member.sorting = group.Sorting(); });
        if (!group.IsTopLevel()) return;
        // Set aside so that an enclosing group, which closes later, cannot overwrite their key.
        _topLevel.insert(_topLevel.end(), members, _placed.end());
        _placed.erase(members, _placed.end());
    }

    // Must stay stable: equal keys keep the order of the walk, parents below children and earlier
    // siblings below later ones.
    void SortFrom(size_t first) {
        const std::span range(_placed.begin() + static_cast<std::ptrdiff_t>(first), _placed.end());
        if (!std::ranges::is_sorted(range, {}, &Placed::sorting))
            std::ranges::stable_sort(range, {}, &Placed::sorting);
    }

    bool _forPointer;
    Roles& _roles = Global<Roles>();
    std::vector<Placed> _placed;
    std::vector<Placed> _topLevel;
};

}  // namespace

bool Pass::Shows(const Placed& placed) const {
    // The system layer shows in the system pass alone, and that pass shows nothing else.
    if (system != (*placed.layer == Camera::SYSTEM_LAYER)) return false;
    return !camera || camera->Shows(*placed.layer);
}

std::vector<Placed> CollectGraphics(const Node& root) {
    return Walk(false).From(root);
}

std::vector<Placed> CollectPointerTargets(const Node& root) {
    return Walk(true).From(root);
}

std::vector<Pass> ScreenPasses() {
    std::vector<Pass> passes;
    for (const Camera* camera : EnabledCameras()) {
        if (!camera->IsOffscreen()) passes.push_back({camera->View(), camera});
    }
    // Offscreen cameras do not count, so a scene with no others is still shown through the main
    // view.
    if (passes.empty()) passes.push_back({MainView()});
    passes.push_back({MainView(), nullptr, true});
    return passes;
}

}  // namespace engine

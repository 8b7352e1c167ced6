/*
 * Turns an expanded layout into a tree of nodes with bound fields. ReadNode goes down the JSON
 * depth first, fills each node through NodeKeys and attaches its components, noting each in
 * _unread. ReadComponents then works through that list, so it must run after the whole tree has
 * been read. Both passes share one ReadContext, whose node they move along as they go.
 */
#include "engine/layout/node_reader.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/layout/binding.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// The lower left and the upper right anchor.
struct Anchors {
    // In the order min x, min y, max x, max y. Where min and max are equal the node hangs on a
    // point of that axis; where they differ it stretches, so "fill-x" stretches in x alone.
    std::array<float, 4> corners{0.5f, 0.5f, 0.5f, 0.5f};
};

void ReadField(const FieldValue& value, Anchors& field) {
    static const std::map<std::string, std::array<float, 4>, std::less<>> NAMED{
        {"center", {.5f, .5f, .5f, .5f}}, {"top", {.5f, 1, .5f, 1}},     {"bottom", {.5f, 0, .5f, 0}},
        {"left", {0, .5f, 0, .5f}},       {"right", {1, .5f, 1, .5f}},   {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},           {"fill-x", {0, .5f, 1, .5f}},  {"fill-y", {.5f, 0, .5f, 1}},
        {"fill-top", {0, 1, 1, 1}},       {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
        {"fill-right", {1, 0, 1, 1}},
    };
    // Anything but a text is read as the four numbers themselves.
    if (!value.IsText()) return engine::ReadField(value, field.corners);
    const auto named = NAMED.find(value.AsText());
    if (named == NAMED.end()) value.Fail("unknown anchor \"" + value.AsText() + '"');
    field.corners = named->second;
}

/// A key that is read elsewhere.
struct Skipped {};
void ReadField(const FieldValue& /*value*/, Skipped& /*field*/) {}

bool IsComponentKey(std::string_view key) {
    // A capital first letter marks a component. The cast is needed because isupper is undefined
    // for negative char values.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])) != 0;
}

/// The keys of a node itself.
struct NodeKeys {
    const FieldValue& json;
    std::string name, id, layer;
    bool active = true;
    Anchors anchors;
    Insets margin;
    Placement place;

    void Describe(Fields& fields) {
        Skipped skipped;
        fields("name", name)("id", id)("layer", layer)("active", active)("anchor", anchors)("margin", margin);
        fields("pivot", place.pivot)("at", place.anchoredPosition)("size", place.sizeDelta);
        fields("scale", place.scale)("rotation", place.rotation)("children", skipped);
        // The component keys vary from node to node, so they are taken from the JSON and described
        // with a field that reads nothing.
        for (const std::string_view key : json.Keys()) {
            if (IsComponentKey(key)) fields(key, skipped);
        }
    }

    // Works the margin into size and position. With "fill", a left margin of 10, a right one of 30
    // and a pivot of 0.5, the width changes by -40 and the x position by 10 - 40 * 0.5 = -10.
    Placement ToPlacement() const {
        Placement result = place;
        result.anchorMin = {anchors.corners[0], anchors.corners[1]};
        result.anchorMax = {anchors.corners[2], anchors.corners[3]};
        // 1 on an axis that stretches and 0 on one that does not, so a margin has no effect where
        // the anchors meet in a point.
        const Vec2 stretches(result.anchorMin.x != result.anchorMax.x,
                             result.anchorMin.y != result.anchorMax.y);
        const Vec2 low = Vec2(margin.left, margin.bottom) * stretches;
        const Vec2 high = Vec2(margin.right, margin.top) * stretches;
        result.sizeDelta -= low + high;
        result.anchoredPosition += low - (low + high) * result.pivot;
        return result;
    }
};

struct ComponentKeys {
    Component& component;

    void Describe(Fields& fields) const {
        // A component is enabled unless its layout says otherwise, and the flag is set before the
        // component's own fields are read.
        bool enabled = true;
        fields("enabled", enabled);
        component.SetEnabled(enabled);
        component.Describe(fields);
    }
};

/// Makes the whole tree first and reads the components' fields afterwards, as they may refer to any node.
class TreeReader {
public:
    explicit TreeReader(ReadContext context) : _context(std::move(context)) {}

    void ReadNode(const Json& json, Node& node) {
        // Reading the children moves this on to other nodes, so everything that this node needs is
        // read before the recursion.
        _context.node = &node;
        const FieldValue value(json, _context);
        NodeKeys keys{value};
        // Set ahead of the other keys, so the node already has its name while they are read.
        if (const auto name = value.Member("name")) node.SetName(name->AsText());
        Fields::Read(value, keys);
        node.SetId(keys.id);
        node.SetLayer(keys.layer);
        node.SetActive(keys.active);
        node.SetPlacement(keys.ToPlacement());

        for (auto member = json.begin(); member != json.end(); ++member) {
            // A null stands for no component: a layout can write it to remove one that an include
            // or style brings in.
            if (!IsComponentKey(member.key()) || member->is_null()) continue;
            const ComponentFactory factory = FindComponentFactory(member.key());
            if (!factory) value.Member(member.key())->Fail("there is no such component");
            _unread.push_back({&node.Attach(factory()), member.key(), &*member});
        }
        if (!json.contains("children")) return;
        for (const Json& child : json["children"]) {
            // The child joins its parent before it is read, so the tree above it is in place by
            // then.
            ReadNode(child, node.Adopt(std::make_unique<Node>(node.GetScene(), "")));
        }
    }

    void ReadComponents() {
        for (const auto& [component, key, json] : _unread) {
            // After the first pass the context still points to the last node read, so it is set
            // again for each component.
            _context.node = &component->GetNode();
            const ComponentKeys keys{*component};
            Fields::Read(FieldValue(*json, _context, key), keys);
        }
    }

private:
    // Points into the layout's JSON and its keys without copying, so the layout must stay
    // unchanged until ReadComponents is done.
    struct Unread {
        Component* component;
        std::string_view key;
        const Json* json;
    };

    ReadContext _context;
    std::vector<Unread> _unread;
};

}  // namespace

std::unique_ptr<Node> ReadNodeTree(const Json& layout, const ReadContext& context) {
    // Owned here from the start, so an error thrown halfway frees the nodes made so far.
    auto root = std::make_unique<Node>(Scene::Current(), "");
    TreeReader reader(context);
    reader.ReadNode(layout, *root);
    reader.ReadComponents();
    return root;
}

}  // namespace engine

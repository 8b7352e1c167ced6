/*
 * Works a layout file out into a plain JSON tree and caches both the raw files and the finished
 * trees. Expanded calls ExpandFile, which sets up a Scope with the parameters, and ExpandNode then
 * recurses through the nodes. For each node, Inherited builds a base from its include and styles,
 * over which the node's own keys are merged, while Substitute fills in the "$" texts. The depth in
 * the Scope grows with each include, style and shared value, which ends circular references.
 */
#include "engine/layout/layout_library.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/field_value.h"
#include "engine/assets/json_file.h"

namespace engine {
namespace {

using Json = LayoutLibrary::Json;

constexpr const char* STYLES = "hd/styles";
constexpr int DEEPEST_INCLUDE = 24;

[[noreturn]] void Fail(const std::string& file, const Json& node, std::string_view key,
                       const std::string& problem) {
    const std::string name = node.is_object() && node.contains("name") ? node["name"].dump() : "\"\"";
    throw AssetError(file + ".json, node " + name + ", key \"" + std::string(key) + "\": " + problem);
}

void MergeNode(Json& base, const Json& changes);

void MergeChildren(Json& inherited, const Json& children) {
    // Only children present before the merge can be matched, so new ones of equal name all stay:
    // [a, b] merged with [b, c, c] gives [a, b, c, c], with the two b merged.
    const auto inheritedCount = static_cast<std::ptrdiff_t>(inherited.size());
    for (const Json& child : children) {
        // Worked out anew for each child, because push_back may move the array and invalidate
        // iterators.
        const auto end = inherited.begin() + inheritedCount;
        const auto namesake = std::find_if(inherited.begin(), end, [&child](const Json& other) {
            // A child without a name matches nothing and is appended.
            return child.contains("name") && other.contains("name") && child["name"] == other["name"];
        });
        namesake == end ? inherited.push_back(child) : MergeNode(*namesake, child);
    }
}

// Objects merge key by key, and other values, arrays included, are replaced whole: {"a": 1, "b":
// 2} changed by {"b": 3} gives {"a": 1, "b": 3}. Only "children" merges as a list. A null also
// replaces what was there, which is how a node drops an inherited component.
void MergeNode(Json& base, const Json& changes) {
    for (const auto& [key, value] : changes.items()) {
        // Creates a missing key as null, which then falls through to the plain assignment.
        Json& target = base[key];
        if (key == "children" && target.is_array()) {
            MergeChildren(target, value);
        } else if (target.is_object() && value.is_object()) {
            MergeNode(target, value);
        } else {
            target = value;
        }
    }
}

/// "day_$number" with the counters of a repeat filled in.
std::string WithCounters(std::string text, const Json& parameters) {
    for (const std::string counter : {"index", "number"}) {
        const size_t place = text.find('$' + counter);
        if (place == std::string::npos || !parameters.contains(counter)) continue;
        // The extra 1 covers the "$": with number 3, "day_$number" becomes "day_3".
        text.replace(place, counter.size() + 1, parameters[counter].dump());
    }
    return text;
}

}  // namespace

const AssetSourcePtr& LayoutLibrary::SourceOf(const std::string& path) const {
    const auto imported = _importedFrom.find(path);
    return imported == _importedFrom.end() ? _source : imported->second;
}

std::string LayoutLibrary::Import(const AssetSourcePtr& pack, const std::string& name) {
    std::string path = "pack:" + name;
    // A library of its own makes the includes and styles resolve inside the pack. The tree is
    // copied out, as the reference would die with the temporary. If this throws, nothing has been
    // stored yet.
    Json root = LayoutLibrary(pack).Expanded(name);
    _expanded[path] = std::move(root);
    _importedFrom[path] = pack;
    return path;
}

bool LayoutLibrary::Contains(const std::string& path) const {
    return _files.contains(path) || _importedFrom.contains(path) || _source->Contains(path + ".json");
}

const Json& LayoutLibrary::Expanded(const std::string& path) {
    // Entries of a std::map stay in place, so a returned reference outlives later insertions. File
    // relies on this too: ExpandFile holds its root while nested files load.
    if (const auto known = _expanded.find(path); known != _expanded.end()) return known->second;
    try {
        Json root = ExpandFile(path, Json::object(), 0);
        // "hd/dialogs/dialog_win" is named "dialog_win". Without a slash, rfind gives npos, which
        // plus 1 wraps to 0 and keeps the whole path.
        if (!root.contains("name")) root["name"] = path.substr(path.rfind('/') + 1);
        return _expanded[path] = std::move(root);
    } catch (const Json::exception& error) {
        // Names the layout that was asked for, even when the wrong value sits in a file that it
        // includes.
        throw AssetError(path + ".json: " + error.what());
    }
}

const Json& LayoutLibrary::File(const std::string& path) {
    if (const auto known = _files.find(path); known != _files.end()) return known->second;
    std::optional<Json> content = ReadJsonFile(*_source, path + ".json");
    if (!content) throw AssetError("There is no layout " + path + ".json");
    return _files[path] = std::move(*content);
}

const Json* LayoutLibrary::Shared(const char* section, const std::string& name) {
    if (!Contains(STYLES)) return nullptr;
    const Json& styles = File(STYLES);
    return styles.contains(section) && styles[section].contains(name) ? &styles[section][name] : nullptr;
}

Json LayoutLibrary::ExpandFile(const std::string& path, const Json& arguments, int depth) {
    const Json& root = File(path);
    Scope scope{path, Json::object(), depth};
    // The scope has no parameters yet at this point, so a default can use a shared value but not
    // another parameter.
    if (root.contains("params")) scope.parameters = Substitute(root["params"], scope);
    for (const auto& [name, value] : arguments.items()) {
        // Only parameters declared in "params" may be passed, so a misspelt one is reported
        // instead of ignored.
        if (!scope.parameters.contains(name))
            Fail(path, root, "params", "there is no parameter \"" + name + '"');
        scope.parameters[name] = value;
    }
    return ExpandNode(root, scope);
}

Json LayoutLibrary::ExpandNode(const Json& node, const Scope& scope) {
    if (!node.is_object()) Fail(scope.file, node, "children", "a node must be an object");
    if (scope.depth > DEEPEST_INCLUDE) Fail(scope.file, node, "include", "the layouts include one another");

    Json own = Json::object();
    for (const auto& [key, value] : node.items()) {
        if (key == "children") {
            // Children expand in this file's scope before the merge, so those that came through an
            // include keep the values of their own file.
            own[key] = ExpandChildren(value, scope);
        } else if (key != "include" && key != "with" && key != "style" && key != "params" &&
                   key != "repeat") {
            own[key] = Substitute(value, scope);
        }
    }
    Json expanded = Inherited(node, scope);
    if (expanded.empty()) return own;
    // The node's own keys come last and win over its styles, which in turn win over its include.
    MergeNode(expanded, own);
    return expanded;
}

Json LayoutLibrary::ExpandChildren(const Json& children, const Scope& scope) {
    Json expanded = Json::array();
    for (const Json& child : children) {
        if (!child.contains("repeat")) {
            expanded.push_back(ExpandNode(child, scope));
            continue;
        }
        // A copy, so that the counters do not reach the siblings that follow.
        Scope counting = scope;
        // The count is worked out once, in the outer scope. A repeat of 3 gives index 0 to 2 and
        // number 1 to 3; 0 or less gives no node.
        for (int index = 0, count = Substitute(child["repeat"], scope).get<int>(); index < count; ++index) {
            counting.parameters["index"] = index;
            counting.parameters["number"] = index + 1;
            expanded.push_back(ExpandNode(child, counting));
        }
    }
    return expanded;
}

Json LayoutLibrary::Inherited(const Json& node, const Scope& scope) {
    Json base = Json::object();
    if (node.contains("include")) {
        const auto path = Substitute(node["include"], scope).get<std::string>();
        if (!Contains(path)) Fail(scope.file, node, "include", "there is no layout " + path);
        // The "with" values are filled in from the including file's scope. The included file
        // starts with a fresh one, so it sees a repeat's counters only if they are passed on.
        base = ExpandFile(path, Substitute(node.value("with", Json::object()), scope), scope.depth + 1);
    }
    if (!node.contains("style")) return base;

    // A single name iterates as a list of one.
    const Json names = Substitute(node["style"], scope);
    for (const Json& name : names) {
        const Json* style = Shared("styles", name.get<std::string>());
        if (!style) Fail(scope.file, node, "style", "there is no style " + name.dump());
        // Styles see no parameters of the node that uses them. They are merged in the order
        // listed, so a later style overrides an earlier one.
        MergeNode(base, ExpandNode(*style, {STYLES, Json::object(), scope.depth + 1}));
    }
    return base;
}

Json LayoutLibrary::Substitute(const Json& value, const Scope& scope) {
    if (value.is_structured()) {
        Json result = value;
        for (Json& element : result) element = Substitute(element, scope);
        return result;
    }
    if (!value.is_string()) return value;

    const auto& text = value.get_ref<const std::string&>();
    // A text that is nothing but "$name" becomes the value itself with its JSON type, so "$count"
    // can yield the number 3 and not "3". Past the depth limit the lookup stops, and a name still
    // unresolved ends in the error below.
    if (text.starts_with('$') && scope.depth <= DEEPEST_INCLUDE) {
        const std::string name = text.substr(1);
        // A parameter hides a shared value of the same name. It is returned as it is, since its
        // texts were filled in when the scope was set up.
        if (scope.parameters.contains(name)) return scope.parameters[name];
        if (const Json* shared = Shared("values", name)) {
            return Substitute(*shared, {STYLES, Json::object(), scope.depth + 1});
        }
    }
    const std::string filled = WithCounters(text, scope.parameters);
    // Only "$" followed by a letter counts as a forgotten name; a price such as "$5" stays plain
    // text.
    if (filled.size() > 1 && filled[0] == '$' && std::isalpha(static_cast<unsigned char>(filled[1])) != 0) {
        throw AssetError(scope.file + ".json: there is no parameter or value " + value.dump());
    }
    return filled;
}

}  // namespace engine

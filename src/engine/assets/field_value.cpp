/*
 * Wraps JSON values with the place they came from, so that a wrong kind or a missing node ends in
 * a message built by Fail, which follows the parent pointers to spell the key path. ReadAssetFile
 * opens the outermost file and turns a thrown AssetError into a log line; ReadNamedFile opens
 * further files from within and lets the error pass up.
 */
#include "engine/assets/field_value.h"

#include "engine/assets/json_file.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// The node at `path` below `scope`, where the path's first name may lie at any depth.
Node* FindBelow(const Node& scope, std::string_view path) {
    if (Node* direct = scope.Find(path)) return direct;
    const size_t slash = path.find('/');
    // For "a/b/c", "a" may lie at any depth, but "b/c" must then lead on from that node. Without a
    // slash, substr takes the whole text.
    Node* first = scope.FindDescendant(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

}  // namespace

bool FieldValue::IsNull() const {
    return _json->is_null();
}

bool FieldValue::IsNumber() const {
    return _json->is_number();
}

bool FieldValue::IsText() const {
    return _json->is_string();
}

bool FieldValue::IsArray() const {
    return _json->is_array();
}

bool FieldValue::IsObject() const {
    return _json->is_object();
}

bool FieldValue::AsBool() const {
    Expect(_json->is_boolean(), "true or false");
    return _json->get<bool>();
}

double FieldValue::AsNumber() const {
    Expect(IsNumber(), "a number");
    return _json->get<double>();
}

long long FieldValue::AsInteger() const {
    // A number written as 2.0 is parsed as floating point and is refused too.
    Expect(_json->is_number_integer(), "a whole number");
    return _json->get<long long>();
}

const std::string& FieldValue::AsText() const {
    Expect(IsText(), "a text");
    return _json->get_ref<const std::string&>();
}

size_t FieldValue::Size() const {
    Expect(IsArray(), "a list");
    return _json->size();
}

FieldValue FieldValue::operator[](size_t index) const {
    if (index >= Size()) Fail("the list is too short");
    // An element takes over the list's key and parent, so a fault in it is reported under the
    // list's key, and a temporary list value need not outlive it.
    return {(*_json)[index], *_context, _key, _parent};
}

std::vector<std::string_view> FieldValue::Keys() const {
    Expect(IsObject(), "an object");
    std::vector<std::string_view> keys;
    for (auto member = _json->begin(); member != _json->end(); ++member) keys.emplace_back(member.key());
    return keys;
}

std::optional<FieldValue> FieldValue::Member(std::string_view key) const {
    Expect(IsObject(), "an object");
    for (auto member = _json->begin(); member != _json->end(); ++member) {
        // The key is viewed in the JSON itself, not in the argument, which may be gone sooner. The
        // member points back at this FieldValue, which must therefore outlive it.
        if (member.key() == key) return FieldValue(*member, *_context, member.key(), this);
    }
    return std::nullopt;
}

Node& FieldValue::AsNode() const {
    const std::string& path = AsText();
    // The nearest scope wins: each turn searches below one node, then tries that node's own name,
    // then moves to its parent.
    for (Node* scope = _context->node; scope; scope = scope->Parent()) {
        if (Node* found = FindBelow(*scope, path)) return *found;
        if (scope->Name() == path) return *scope;
    }
    Fail("there is no node \"" + path + '"');
}

void FieldValue::ReadNamedFile(const std::function<void(const FieldValue&)>& read) const {
    constexpr int LONGEST_CHAIN = 8;
    // The outermost file has depth 0, so a chain can reach depth 8, and the next file fails.
    if (_context->depth >= LONGEST_CHAIN) Fail("the files name one another in a circle");
    const ReadContext context{_context->source, AsText() + ".json", _context->node, _context->depth + 1};
    const auto json = ReadJsonFile(*context.source, context.file);
    if (!json) Fail("there is no file " + context.file);
    // The JSON and its context end with this call, so `read` must not keep the value.
    read(FieldValue(*json, context));
}

void FieldValue::Fail(std::string_view problem) const {
    std::string keys;
    for (const FieldValue* value = this; value; value = value->_parent) {
        // Goes from the innermost key outwards: "title", then "popup." put before it, gives
        // "popup.title".
        if (!value->_key.empty()) keys.insert(0, std::string(value->_key) + (keys.empty() ? "" : "."));
    }
    std::string message = _context->file;
    if (_context->node) message += ", node \"" + _context->node->Path() + '"';
    if (!keys.empty()) message += ", key \"" + keys + '"';
    throw AssetError(message + ": " + std::string(problem));
}

void FieldValue::Expect(bool condition, std::string_view what) const {
    if (!condition) Fail("expected " + std::string(what));
}

bool ReadAssetFile(std::string_view path, const AssetSourcePtr& source,
                   const std::function<void(const FieldValue&)>& read) {
    const ReadContext context{source, std::string(path) + ".json"};
    try {
        const auto json = ReadJsonFile(*source, context.file);
        if (json) read(FieldValue(*json, context));
        return json.has_value();
    } catch (const AssetError& error) {
        LogError(error.what());
        return false;
    }
}

}  // namespace engine

#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/asset_source.h"

namespace engine {

class Node;

/// A fault in a layout or configuration file. The message names the file, the node and the key.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where the values being read come from.
struct ReadContext {
    AssetSourcePtr source;
    std::string file;
    /// The node being read, in a layout; references are looked up from it.
    Node* node = nullptr;
    /// How many files led to this one.
    int depth = 0;
    /// Told of each fault that a forgiving reader steps over, leaving that value as it was.
    std::function<void(const AssetError&)> onSkipped;
};

/// One JSON value of a designer's file. Asking for the wrong kind throws an AssetError.
/// It is a view, valid while the value that it was taken from is.
class FieldValue {
public:
    FieldValue(const nlohmann::ordered_json& json, const ReadContext& context, std::string_view key = {},
               const FieldValue* parent = nullptr)
        : _json(&json), _context(&context), _key(key), _parent(parent) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    double AsNumber() const;
    long long AsInteger() const;
    const std::string& AsText() const;

    /// Of an array.
    size_t Size() const;
    FieldValue operator[](size_t index) const;
    /// Of an object.
    std::vector<std::string_view> Keys() const;
    std::optional<FieldValue> Member(std::string_view key) const;

    /// The node that this text refers to.
    Node& AsNode() const;
    /// Reads the JSON file that this text names, from the same source.
    void ReadNamedFile(const std::function<void(const FieldValue&)>& read) const;

    const nlohmann::ordered_json& Json() const { return *_json; }
    const ReadContext& Context() const { return *_context; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void Expect(bool condition, std::string_view what) const;

    const nlohmann::ordered_json* _json;
    const ReadContext* _context;
    std::string_view _key;
    const FieldValue* _parent;
};

/// Hands "<path>.json" of `source` to `read`. False when the file is missing or, logged as an error, wrong.
bool ReadAssetFile(std::string_view path, const AssetSourcePtr& source,
                   const std::function<void(const FieldValue&)>& read);

}  // namespace engine

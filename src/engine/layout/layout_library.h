#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_source.h"

namespace engine {

/// Reads layout files and works their includes, styles, parameters and repeats out into plain node trees,
/// which it keeps. Its operations throw an AssetError on a wrong file.
class LayoutLibrary {
public:
    using Json = nlohmann::ordered_json;

    explicit LayoutLibrary(AssetSourcePtr source = BuiltInAssets()) : _source(std::move(source)) {}

    /// Where the pictures of that layout come from.
    const AssetSourcePtr& SourceOf(const std::string& path) const;
    /// Takes in a layout of a pack, which also holds whatever that one uses, and answers its path here.
    std::string Import(const AssetSourcePtr& pack, const std::string& name);
    bool Contains(const std::string& path) const;
    const Json& Expanded(const std::string& path);

private:
    /// The file being expanded and the values of its parameters.
    struct Scope {
        std::string file;
        Json parameters;
        int depth = 0;
    };

    const Json& File(const std::string& path);
    const Json* Shared(const char* section, const std::string& name);
    Json ExpandFile(const std::string& path, const Json& arguments, int depth);
    Json ExpandNode(const Json& node, const Scope& scope);
    Json ExpandChildren(const Json& children, const Scope& scope);
    Json Inherited(const Json& node, const Scope& scope);
    Json Substitute(const Json& value, const Scope& scope);

    AssetSourcePtr _source;
    std::map<std::string, Json> _files;
    std::map<std::string, Json> _expanded;
    std::map<std::string, AssetSourcePtr> _importedFrom;
};

}  // namespace engine

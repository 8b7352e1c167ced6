/*
 * Declares value types in three groups: an ordered drop-down list that can give up its value type,
 * records that describe how a field is drawn, and the result of an asset search. The search result
 * and its nested records each hand their members to a field reader by name, the outer one passing
 * whole vectors of the inner ones.
 */
#pragma once

// Descriptions for design tools. They carry data and change nothing in a running game.

#include <any>
#include <cstdint>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/scene/component.h"

namespace Sorbel {

/// The choices of a drop-down list, in order: display name and value.
template <class T>
class DropdownList {
public:
    // Entries keep the order of the calls, and nothing merges duplicates: adding the same name
    // twice gives two entries.
    void Add(std::string displayName, T value) {
        _values.emplace_back(std::move(displayName), std::move(value));
    }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

    // Lets code that does not know T handle the list. Each value is copied into a std::any, so it
    // must be read back as exactly T: an entry of a DropdownList<int> answers any_cast<int>, while
    // any_cast<long> throws. The constraint leaves out a list that already holds std::any.
    explicit operator DropdownList<std::any>() const
        requires(!std::same_as<T, std::any>)
    {
        DropdownList<std::any> plain;
        for (const auto& [displayName, value] : _values) plain.Add(displayName, value);
        return plain;
    }

private:
    std::vector<std::pair<std::string, T>> _values;
};

/// How a field is to be drawn.
struct BaseAttribute {
    // std::type_index has no default constructor, so this record and the one derived from it
    // cannot be made without naming a type.
    std::type_index TargetAttributeType;
};
struct NativePropertyDrawerAttribute : BaseAttribute {};
enum class ProgressBarColor { Red, Pink, Orange, Yellow, Green, Blue, Indigo, Violet, White };
// The defaults let a caller give the name alone: ProgressBarAttribute{"Load"} has a maximum of 100
// and is blue.
struct ProgressBarAttribute {
    std::string Name;
    float MaxValue = 100;
    ProgressBarColor Color = ProgressBarColor::Blue;
};
struct BoxGroupAttribute {
    std::string Name;
};
struct SmartArrayAttribute {};
struct ScreenshotResizeAttribute {};

/// Bases and hooks for a project to fill.
struct SavableObject {};
struct GameSettings {
    // Empty, so that code which describes its settings also compiles for a project that has none.
    void Describe(engine::Fields& /*fields*/) {}
};
class ExampleCode : public engine::Component {};
struct BuildPostProcessor {};
struct BuildPostProcessorForTheLastCall {};

/// What a search for unused assets has found.
struct CleanUpToolDatabase {
    struct FileInfo {
        // Both sizes are text and compare as text, where "10" comes before "9"; convert them
        // before sorting by size.
        std::string filename, guid, diskSize, buildSize;
        int fileType = 0;
        bool deleted = false;
        bool usedInBuild = false;
        std::vector<int> nodeIndexes;

        // The quoted names are what the reader sees. A member can be renamed freely, but changing
        // its string changes the name under which the data is looked up.
        void Describe(engine::Fields& fields) {
            fields("filename", filename)("guid", guid)("fileType", fileType)("nodeIndexes", nodeIndexes);
            fields("diskSize", diskSize)("buildSize", buildSize)("deleted", deleted)("usedInBuild",
                                                                                     usedInBuild);
        }
    };
    struct Node {
        // Indexes, unlike pointers, keep their meaning when a vector is copied or reallocated, but
        // not when earlier elements are removed.
        int rootFileIndex = 0, parentIndex = 0, fileIndex = 0;

        void Describe(engine::Fields& fields) {
            fields("rootFileIndex", rootFileIndex)("parentIndex", parentIndex)("fileIndex", fileIndex);
        }
    };
    struct Type {
        std::string extension, type;
        std::vector<std::string> folders;

        void Describe(engine::Fields& fields) {
            fields("extension", extension)("type", type)("folders", folders);
        }
    };

    std::vector<FileInfo> fileInfos;
    std::vector<Node> nodes;
    std::vector<Type> types;
    std::int64_t dataCollectingTimestamp = 0;
    bool connectToBuild = false;
    std::vector<std::string> scannedAssetPaths;

    void Describe(engine::Fields& fields) {
        fields("fileInfos", fileInfos)("nodes", nodes)("types", types)("scannedAssetPaths",
                                                                       scannedAssetPaths);
        fields("dataCollectingTimestamp", dataCollectingTimestamp)("connectToBuild", connectToBuild);
    }
};

}  // namespace Sorbel

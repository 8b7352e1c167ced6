#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Files by relative name ("pictures/icons/home.svg"): the built-in folder, or a content pack.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// What a message calls it.
    virtual std::string Name() const = 0;
    /// What tells this content from other content of the same name, as a later run sees it again; empty
    /// when nothing does.
    virtual std::string Version() const { return {}; }
    virtual bool Contains(std::string_view name) const = 0;
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// The same, given up as nothing once `stopped` answers true, which a source that takes long to read
    /// asks between the pieces that it reads.
    virtual std::optional<std::string> ReadUnless(std::string_view name,
                                                  const std::function<bool()>& stopped) const {
        return stopped() ? std::nullopt : Read(name);
    }
};

using AssetSourcePtr = std::shared_ptr<const AssetSource>;

/// The files below a folder. A name that would lead out of it finds nothing. A file that is there but
/// cannot be read whole, even when read again, throws an UnreadableFile.
class FolderAssets final : public AssetSource {
public:
    explicit FolderAssets(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::string Name() const override { return _folder.string(); }
    bool Contains(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;

private:
    std::filesystem::path _folder;
};

/// The assets/ folder that belongs to this program, installed or in the source tree.
std::filesystem::path BuiltInAssetFolder();
/// The files of that folder.
const AssetSourcePtr& BuiltInAssets();

}  // namespace engine

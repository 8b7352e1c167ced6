#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A new empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }
    /// Makes the folders on the way.
    void Write(const std::filesystem::path& name, std::string_view content) const;
    /// Empty when there is no such file.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path _path;
};

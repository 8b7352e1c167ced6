#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// A file of the game's own, opened to be written without ever writing through a symbolic link or into what
/// another name holds: the file that a link leads to is never touched, and no open can block.
class WrittenFile {
public:
    enum class Opening {
        /// Whatever stands at the name (a file, a link, a folder, a pipe) is removed, and the file is then
        /// created exclusively.
        Afresh,
        /// A regular file there is written on at its end; anything else there is replaced as by Afresh.
        Appending,
    };

    explicit WrittenFile(const std::filesystem::path& file, Opening opening = Opening::Afresh);
    ~WrittenFile();
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;

    /// False once the file could not be opened or a write has failed.
    bool Good() const { return _descriptor >= 0 && !_failed; }
    /// Writes all of `bytes`. Once a write has failed, none is tried again.
    bool Write(std::string_view bytes);
    /// Puts what was written on the disk and closes the file. True only when every write, and this,
    /// succeeded.
    bool Close();

private:
    int _descriptor = -1;
    bool _failed = false;
};

/// Puts `bytes` in the place of `file` by way of a fresh "<file>.new", written, synced and then renamed, so
/// that even a power cut leaves either the whole old file or the whole new one. When anything fails on the
/// way, the old file stays as it was and nothing is left beside it.
bool ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine

// The file system: where the engine finds shipped files by name, and where it may write.
//
// Finding a file (fullPathFor, exists, readBytes, readText):
//  - An absolute name is used as it stands.
//  - Otherwise the name is tried under each search path in order, then as given relative to the resource
//    root; the first regular file found wins. A name with directories ("img/icons/a.png") is looked up
//    the same way, so a folder earlier in the list can override shared files one by one.
//  - Relative search paths are resolved against the resource root when a lookup happens, so changing the
//    root moves them along. The list is ordered and can be replaced or extended at either end.
//  - Only regular files (or links to them) count; a directory of the same name is not a hit.
// Writing (writeFile, removeFile, createDirectories): a relative path is taken under the writable path.
//  - The writable path is created (with its parents) when it is set; setting one that cannot be created
//    fails and keeps the previous one. Until a host sets one, the first use picks the user's data folder
//    ($XDG_DATA_HOME/glimmerhold, else ~/.local/share/glimmerhold, else a folder under the temp dir).
//  - writeFile is atomic: the bytes go to a temporary file in the same folder, are synced, and replace the
//    target by rename, so a reader sees either the old or the new content, never a part.
// Errors come back as a text naming the file and the reason; nothing throws.
// One process-wide instance (instance()) serves the game; tests construct their own. Safe from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct FileBytes {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty on success
    explicit operator bool() const { return error.empty(); }
};

struct FileText {
    std::string text;
    std::string error;  // empty on success
    explicit operator bool() const { return error.empty(); }
};

class FileSystem {
public:
    // Resource root: the current directory. No search paths. Writable path: chosen on first use.
    FileSystem();

    static FileSystem& instance();

    void setResourceRoot(const std::string& dir);  // relative: against the current directory
    std::string resourceRoot() const;

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path, bool atFront = false);
    std::vector<std::string> searchPaths() const;  // as given

    // Creates the folder when missing; false (with *error set) keeps the previous writable path.
    bool setWritablePath(const std::string& dir, std::string* error = nullptr);
    // Absolute, without a trailing separator; "" only when no folder could be created at all.
    std::string writablePath();

    // The full path of the first hit, or "" when there is none (also for an empty name).
    std::string fullPathFor(std::string_view name) const;
    bool exists(std::string_view name) const;

    FileBytes readBytes(std::string_view name) const;
    // The bytes as they are (no newline translation, no encoding check).
    FileText readText(std::string_view name) const;

    // Atomic replace of `path` (relative: under the writable path). The folder must exist.
    bool writeFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    // True when the file was removed; false when it was not there or could not be removed.
    bool removeFile(const std::string& path, std::string* error = nullptr);
    bool createDirectories(const std::string& path, std::string* error = nullptr);

    // Where a relative write path lands (absolute paths unchanged).
    std::string writePathFor(const std::string& path);

private:
    std::filesystem::path resolveForLookup(const std::string& searchPath) const;  // needs the lock
    std::string searchSummary() const;                                           // needs the lock

    mutable std::shared_mutex mutex_;
    std::filesystem::path root_;
    std::vector<std::string> searchPaths_;
    std::filesystem::path writable_;
};

}  // namespace eng

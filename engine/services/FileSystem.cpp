// Search-path lookup, reads with clear errors, and atomic writes.
#include "engine/services/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes a missing or unreachable path answer false instead of throwing.
bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string errnoText(int err) { return std::strerror(err); }

// When the current directory cannot be determined, the path stays as given, only normalized.
fs::path absoluteFromCwd(const std::string& dir) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(dir), ec);
    if (ec) p = fs::path(dir);
    return p.lexically_normal();
}

// Drops the trailing separator that lexically_normal() keeps for "a/b/".
std::string withoutTrailingSlash(const fs::path& p) {
    // "/a/b/" becomes "/a/b", while "/" keeps its single character.
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool makeDirectories(const fs::path& dir, std::string* error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories() also answers false when the folder already exists, so its return value
    // is ignored and the folder itself is checked.
    if (ec || !fs::is_directory(dir, ec)) {
        if (error) *error = "cannot create folder " + dir.string() + ": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

fs::path defaultDataFolder() {
    // An empty or relative value is passed over, here and for HOME, and the next choice is tried.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "glimmerhold";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return fs::path(home) / ".local" / "share" / "glimmerhold";
    std::error_code ec;
    // The user id in the name keeps the folders of different users apart in the shared temp
    // directory.
    return fs::temp_directory_path(ec) / ("glimmerhold-" + std::to_string(::getuid()));
}

// write() may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
// remaining 6. On false, errno still holds the reason for the caller.
bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A directory sync makes the rename itself durable; some file systems refuse it, which is not an error
// worth failing a write for.
void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Made absolute here, so a later change of the current directory does not move the root.
FileSystem::FileSystem() : root_(absoluteFromCwd(".")) {}

FileSystem& FileSystem::instance() {
    // Never destroyed: services that run during process exit may still look files up.
    static auto* fsys = new FileSystem();
    return *fsys;
}

void FileSystem::setResourceRoot(const std::string& dir) {
    std::unique_lock lock(mutex_);
    root_ = absoluteFromCwd(dir.empty() ? "." : dir);
}

std::string FileSystem::resourceRoot() const {
    std::shared_lock lock(mutex_);
    return withoutTrailingSlash(root_);
}

void FileSystem::setSearchPaths(std::vector<std::string> paths) {
    std::unique_lock lock(mutex_);
    searchPaths_ = std::move(paths);
}

void FileSystem::addSearchPath(const std::string& path, bool atFront) {
    std::unique_lock lock(mutex_);
    if (atFront)
        searchPaths_.insert(searchPaths_.begin(), path);
    else
        searchPaths_.push_back(path);
}

// Returns a copy made under the lock, so the caller can walk it while another thread changes the
// list.
std::vector<std::string> FileSystem::searchPaths() const {
    std::shared_lock lock(mutex_);
    return searchPaths_;
}

bool FileSystem::setWritablePath(const std::string& dir, std::string* error) {
    if (dir.empty()) {
        if (error) *error = "the writable path must not be empty";
        return false;
    }
    // The folder is made before the lock is taken, so slow disk work does not hold up lookups, and
    // writable_ changes only after success.
    const fs::path p = absoluteFromCwd(dir);
    if (!makeDirectories(p, error)) return false;
    std::unique_lock lock(mutex_);
    writable_ = p;
    return true;
}

std::string FileSystem::writablePath() {
    // Exclusive even though this looks like a getter: the first call may assign writable_. If no
    // folder can be made it stays empty, and the next call tries again.
    std::unique_lock lock(mutex_);
    if (writable_.empty()) {
        const fs::path p = defaultDataFolder().lexically_normal();
        if (makeDirectories(p, nullptr)) writable_ = p;
    }
    return withoutTrailingSlash(writable_);
}

// With the root "/game", "img" becomes "/game/img", while "/mods" stays as it is.
fs::path FileSystem::resolveForLookup(const std::string& searchPath) const {
    const fs::path p(searchPath);
    return p.is_absolute() ? p : root_ / p;
}

std::string FileSystem::fullPathFor(std::string_view name) const {
    if (name.empty()) return {};
    const fs::path n(name);
    if (n.is_absolute()) return isRegularFile(n) ? n.lexically_normal().string() : std::string();
    // Held for the whole search, so every candidate comes from the same list and root.
    std::shared_lock lock(mutex_);
    for (const auto& sp : searchPaths_) {
        fs::path candidate = resolveForLookup(sp) / n;
        if (isRegularFile(candidate)) return candidate.lexically_normal().string();
    }
    fs::path candidate = root_ / n;
    if (isRegularFile(candidate)) return candidate.lexically_normal().string();
    return {};
}

bool FileSystem::exists(std::string_view name) const { return !fullPathFor(name).empty(); }

// The root comes last, as in the lookup order, so the text names a place even without search
// paths.
std::string FileSystem::searchSummary() const {
    std::string s;
    for (const auto& sp : searchPaths_) s += resolveForLookup(sp).lexically_normal().string() + ", ";
    return s + withoutTrailingSlash(root_);
}

FileBytes FileSystem::readBytes(std::string_view name) const {
    FileBytes out;
    const std::string path = fullPathFor(name);
    if (path.empty()) {
        if (name.empty()) {
            out.error = "cannot read a file with an empty name";
        } else if (fs::path(name).is_absolute()) {
            out.error = "cannot find " + std::string(name) + ": no such file";
        } else {
            // fullPathFor() has released its own lock by now; searchSummary() needs one again. The
            // two must not nest, because a shared_mutex may not be locked twice by one thread.
            std::shared_lock lock(mutex_);
            out.error = "cannot find " + std::string(name) + ": not in any of " + searchSummary();
        }
        return out;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        out.error = "cannot open " + path + ": " + errnoText(errno);
        return out;
    }
    struct stat st {};
    // The size is only a hint for reserving memory. The loop reads until read() answers 0, so a
    // file that grows or reports size 0 is still read to its end.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            out.error = "cannot read " + path + ": " + errnoText(errno);
            // Drops what was read so far, so an error never comes with part of a file.
            out.bytes.clear();
            break;
        }
        out.bytes.insert(out.bytes.end(), buf, buf + n);
    }
    ::close(fd);
    return out;
}

// Zero bytes inside the file are kept, and after a failed read the text is empty.
FileText FileSystem::readText(std::string_view name) const {
    FileBytes b = readBytes(name);
    FileText out;
    out.error = std::move(b.error);
    out.text.assign(b.bytes.begin(), b.bytes.end());
    return out;
}

// A relative path goes through writablePath(), which locks mutex_ exclusively and may create the
// folder, so this must not be called with the lock held.
std::string FileSystem::writePathFor(const std::string& path) {
    const fs::path p(path);
    if (p.is_absolute()) return p.lexically_normal().string();
    return (fs::path(writablePath()) / p).lexically_normal().string();
}

bool FileSystem::writeFile(const std::string& path, std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (path.empty()) return fail("cannot write a file with an empty name");
    const fs::path target(writePathFor(path));
    // "saves/" ends in a separator and names no file, so it is refused before anything is created.
    if (!target.has_filename()) return fail("cannot write " + target.string() + ": not a file name");
    const fs::path dir = target.parent_path();

    static std::atomic<unsigned> counter{0};
    // The process id separates processes and the counter separates calls within one: "a.txt" gives
    // ".a.txt.tmp-120-0", then ".a.txt.tmp-120-1".
    const fs::path temp = dir / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(counter.fetch_add(1)));
    // O_EXCL makes the open fail if the name is already taken, rather than write into another
    // file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) return fail("cannot write " + target.string() + ": folder " + dir.string() + " does not exist");
        return fail("cannot write " + target.string() + ": " + errnoText(err));
    }
    bool ok = writeAll(fd, bytes);
    // Keeps the errno of the first failing step, since the close() and unlink() that follow can
    // overwrite it.
    int err = ok ? 0 : errno;
    // The content is synced before the rename; otherwise a power loss could leave the target's
    // name on data that never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    // Closes on every path, but its error counts only when no earlier step failed.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    // Only the temporary file is removed; the target still has its old content.
    if (!ok) {
        ::unlink(temp.c_str());
        return fail("cannot write " + target.string() + ": " + errnoText(err));
    }
    syncDirectory(dir);
    return true;
}

bool FileSystem::removeFile(const std::string& path, std::string* error) {
    const std::string target = writePathFor(path);
    // unlink() on a symbolic link removes the link, not the file it points to.
    if (::unlink(target.c_str()) != 0) {
        if (error) *error = "cannot remove " + target + ": " + errnoText(errno);
        return false;
    }
    return true;
}

// A folder that already exists counts as success.
bool FileSystem::createDirectories(const std::string& path, std::string* error) {
    return makeDirectories(fs::path(writePathFor(path)), error);
}

}  // namespace eng

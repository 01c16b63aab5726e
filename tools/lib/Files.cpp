// Files: whole-file reads, and writes through a temporary file and a rename.
#include "tools/lib/Files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace tools {

// Reads a file whole into a string, and replaces a file by writing a temporary one beside it and
// renaming that over the target.
std::optional<std::string> readFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Only a real read error counts. An empty file sets the fail flag on `buffer`, not on `in`,
    // and gives an empty string.
    if (in.bad()) {
        if (error) *error = "read error";
        return std::nullopt;
    }
    return std::move(buffer).str();
}

bool writeFileAtomically(const std::string& path, const std::string& data, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    // The error code is not checked here, since a missing folder makes the open below fail.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // The process id keeps two tools writing into one folder from sharing a temporary name.
    fs::path temp = target;
    temp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            if (error) *error = "cannot create " + temp.string() + ": " + std::strerror(errno);
            return false;
        }
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Closing flushes the last buffered bytes, so the check must come after it to catch a full
        // disk.
        out.close();
        if (!out) {
            if (error) *error = "cannot write " + temp.string();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        // The message is built before the removal, which overwrites `ec`.
        if (error) *error = "cannot rename " + temp.string() + " to " + path + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace tools

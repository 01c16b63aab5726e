// Reading resource description files: lookup, size limit, messages.
#include "engine/resources/ResourceFiles.h"

#include <filesystem>
#include <system_error>

namespace eng {

namespace {
// Looks up a description file by name and reads it whole, turning each failure into a
// ResourceError. findResource maps the name to a full path, which readResourceText then takes;
// both return false on failure and report through setError. That helper accepts a null error and
// sets line and column to 0, since neither failure has a place in the text.
void setError(ResourceError* error, const std::string& name, std::string message) {
    if (!error) return;
    error->file = name;
    error->line = 0;
    error->column = 0;
    error->message = std::move(message);
}
}  // namespace

bool findResource(const FileSystem& fs, const std::string& name, const char* what, std::string& fullPath,
                  ResourceError* error) {
    if (name.empty()) {
        setError(error, name, std::string("no ") + what + " named (empty file name)");
        return false;
    }
    fullPath = fs.fullPathFor(name);
    // An empty path means not found, so the read below is made only for its error text.
    if (!fullPath.empty()) return true;
    // The file system's own text names the places it looked in.
    FileText probe = fs.readText(name);
    setError(error, name, std::string(what) + " not found: " + (probe.error.empty() ? "no such file" : probe.error));
    return false;
}

bool readResourceText(const FileSystem& fs, const std::string& name, const std::string& fullPath, const char* what,
                      std::string& text, ResourceError* error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(fullPath, ec);
    // The size is checked before reading, so an oversized file is never loaded. If the size query
    // itself fails, readText gets to report the problem.
    if (!ec && size > kMaxDescriptionBytes) {
        setError(error, name,
                 std::string(what) + " is " + std::to_string(size) + " bytes; expected at most " +
                     std::to_string(kMaxDescriptionBytes) + " (is it the right file?)");
        return false;
    }
    FileText t = fs.readText(fullPath);
    if (!t) {
        setError(error, name, std::string("cannot read the ") + what + ": " + t.error);
        return false;
    }
    text = std::move(t.text);
    return true;
}

}  // namespace eng

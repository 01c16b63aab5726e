// Files: whole-file reads and writes for the content tools.
//
// The build trusts an output's time stamp, so a tool that fails halfway must not leave a file behind that
// looks finished: writes go to a temporary file beside the target and are renamed over it at the end.
#pragma once

#include <optional>
#include <string>

namespace tools {

// The file's bytes, or nothing when it cannot be read (`error` says why).
std::optional<std::string> readFile(const std::string& path, std::string* error);

// Writes `data` to `path` through a temporary file and a rename; creates missing parent folders.
// False (with `error`) when anything fails, in which case `path` is untouched.
bool writeFileAtomically(const std::string& path, const std::string& data, std::string* error);

}  // namespace tools

// Reading a resource description file by name: one place for the lookup, the size limit and the messages
// that the scene reader, the frame cache and the particle loader share.
#pragma once

#include <cstdint>
#include <string>

#include "engine/resources/ResourceError.h"
#include "engine/services/FileSystem.h"

namespace eng {

// Description files are small; anything beyond this is not one of ours and would only cost memory.
inline constexpr std::uintmax_t kMaxDescriptionBytes = 64u * 1024u * 1024u;

// Finds `name` through the file system's search paths. On success fills fullPath and returns true;
// otherwise fills *error (file = name, no place) with what the file system said, prefixed by `what`
// ("scene file", "atlas") so the message tells which kind of file was missing.
bool findResource(const FileSystem& fs, const std::string& name, const char* what, std::string& fullPath,
                  ResourceError* error);

// Reads the file at fullPath (found by findResource) whole, refusing files above kMaxDescriptionBytes.
bool readResourceText(const FileSystem& fs, const std::string& name, const std::string& fullPath, const char* what,
                      std::string& text, ResourceError* error);

}  // namespace eng

// ContentBuild: the built files (scene files, pictures, atlases, sounds) of one episode and the lobby, as
// the game needs them to run. For the repository's own content that is the build tree; for any other
// content folder the tool builds them itself with the project's content build (GlimContent.cmake, the same
// rules as the game's build) into a work folder, again only what changed since the last run.
#pragma once

#include <optional>
#include <string>

namespace tools {

// The folder holding res/<episode>/ and lobby/, or nothing with the build's output in `error`.
// `workDir` empty: a folder under the system's temporary folder named after the content folder.
std::optional<std::string> builtResources(const std::string& contentDir, const std::string& episode,
                                          const std::string& workDir, std::string& error);

}  // namespace tools

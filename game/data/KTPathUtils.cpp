// The documents folder and its files, over the engine's file service.
#include "game/data/KTPathUtils.h"

#include <sys/stat.h>

#include <filesystem>
#include <mutex>

#include "engine/services/FileSystem.h"
#include "game/data/MD5.h"

namespace {

// Resolves names to paths and leaves reading, writing and removing to the engine's file service.
// Apart from the folder functions themselves, every operation passes its name through here: a
// leading slash keeps it as it is, and any other name, the empty one included, is put under the
// documents folder. That route creates the folder on first use.
std::string pathFor(const std::string& name) {
    if (!name.empty() && name.front() == '/') return name;
    return KTPathUtils::savePath(name);
}

}  // namespace

std::string KTPathUtils::libDocment() {
    // Computed once, as the folder does not move while the game runs.
    static std::once_flag once;
    static std::string folder;
    // The result of mkdir is not looked at, since on later runs the folder already exists and the
    // call fails.
    std::call_once(once, [] {
        folder = eng::FileSystem::instance().writablePath() + "/dlc/";
        ::mkdir(folder.c_str(), 0777);
    });
    return folder;
}

std::string KTPathUtils::savePath(const std::string& name) { return libDocment() + name; }

bool KTPathUtils::exist(const std::string& name) {
    std::error_code ec;
    // With the error code passed in, a failed lookup gives false instead of throwing; a directory
    // also gives false.
    return std::filesystem::is_regular_file(pathFor(name), ec);
}

std::string KTPathUtils::sourcePath(const std::string& name) {
    if (exist(name)) return pathFor(name);
    return eng::FileSystem::instance().fullPathFor(name);
}

std::string KTPathUtils::read(const std::string& name) {
    if (!exist(name)) return {};
    auto text = eng::FileSystem::instance().readText(pathFor(name));
    return text ? text.text : std::string();
}

std::string KTPathUtils::md5(const std::string& name) {
    if (!exist(name)) return {};
    // An existing but empty file gives the digest of zero bytes, not "".
    return MD5(read(name)).hexdigest(false);
}

bool KTPathUtils::remove(const std::string& name) { return eng::FileSystem::instance().removeFile(pathFor(name)); }

bool KTPathUtils::write(const std::string& content, const std::string& name) {
    return eng::FileSystem::instance().writeFile(pathFor(name), content);
}

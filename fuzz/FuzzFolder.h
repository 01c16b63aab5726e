// A scratch resource folder for the file-reading fuzz targets: one per process (under the temp folder,
// removed at exit), with the engine's process-wide file system pointed at it, so readers that find files
// by name read what the target just wrote.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/services/FileSystem.h"

namespace fuzzsupport {

class FuzzFolder {
public:
    FuzzFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "glim-fuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) abort();
        path_ = tmpl;
        auto& fs = eng::FileSystem::instance();
        fs.setResourceRoot(path_.string());
        fs.setSearchPaths({});
        fs.setWritablePath((path_ / "data").string());
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    void write(const std::string& name, std::string_view bytes) const {
        std::ofstream(path_ / name, std::ios::binary | std::ios::trunc).write(bytes.data(),
                                                                             static_cast<std::streamsize>(bytes.size()));
    }
    const std::filesystem::path& path() const { return path_; }

    // Lives as long as the process; libFuzzer never returns from its loop normally.
    static FuzzFolder& instance() {
        static FuzzFolder folder;
        return folder;
    }

private:
    std::filesystem::path path_;
};

}  // namespace fuzzsupport

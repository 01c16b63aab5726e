// KTPathUtils: files in the game's private documents folder ("dlc/" under the writable path), for code
// that keeps downloads or data of its own there.
//
// Contract:
//  - A name is relative to the documents folder, or an absolute path, which is used as it stands.
//  - The folder is created (permissions 0777, less the process umask) on first use.
//  - Failures show only in results: false, or an empty text. Meant for the main thread.
#pragma once

#include <string>

class KTPathUtils {
public:
    // The documents folder, ending in "/".
    static std::string libDocment();
    static std::string savePath(const std::string& name);
    static bool exist(const std::string& name);
    // savePath of the name when that file exists, else the name's path in the resource search paths
    // ("" when it is in neither).
    static std::string sourcePath(const std::string& name);
    // The bytes as they are; "" for a missing or empty file.
    static std::string read(const std::string& name);
    // Lower-case hex MD5 of read(); "" when the file does not exist.
    static std::string md5(const std::string& name);
    static bool remove(const std::string& name);
    // Replaces the file with the content in one step (a reader sees the old or the new file, and a write
    // that fails leaves the old one). False when the content could not be written.
    static bool write(const std::string& content, const std::string& name);
};

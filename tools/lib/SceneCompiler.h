// SceneCompiler: turns an author's scene source into the scene file the game loads.
//
// The source is a scene file (docs/scene-format.md) that may also hold `//` comments and `"script"`
// objects. Compiling checks the whole source against the format, then writes the same document with each
// `"script"` object replaced, in place, by a `"customData"` string holding that object serialized
// compactly, keys in the order the author wrote them. The string is exactly what the game parses.
//
// Contract:
//  - `compileScene` never throws; it stops at the first problem and reports it placed in the author's
//    file (line and column of the offending key, or of the JSON syntax error).
//  - A scene file (.csb) is a valid source, and compiling one gives it back unchanged in content.
#pragma once

#include <string>
#include <string_view>

#include "tools/lib/SourceText.h"

namespace tools {

struct SceneCompileResult {
    bool ok = false;
    std::string sceneFile;  // the .csb text when ok
    Diagnostic error;       // the first problem when not ok
};

// `fileName` is only used to name the file in the diagnostic.
SceneCompileResult compileScene(std::string_view source, const std::string& fileName);

}  // namespace tools

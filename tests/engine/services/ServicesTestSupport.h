// Small fixtures shared by the services tests: a scratch folder and file helpers.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/ScratchDir.h"

namespace glim_test {


using testsupport::ScratchDir;

inline void writeRaw(const std::string& path, const std::string& bytes) { testsupport::writeFile(path, bytes); }
inline std::string readRaw(const std::string& path) { return testsupport::readFile(path); }

}  // namespace glim_test

/*
 * Returns the version as a string literal that callers never free.
 */
#include "game/app/Version.h"

namespace glim {
const char* gameVersion() { return "0.1.0"; }
}

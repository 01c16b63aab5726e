// The desktop host: the game in a real, resizable portrait window, the mouse as a finger, sound on.
#pragma once

#include "hosts/common/Options.h"

namespace glim::host {
int runDesktop(const Options& options);
}

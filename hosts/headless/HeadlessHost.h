// The headless host: the game with an offscreen frame and the virtual clock, driven by commands.
#pragma once

#include "hosts/common/Options.h"

namespace glim::host {
int runHeadless(const Options& options);
}

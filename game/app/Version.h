// The game's version, shown by the hosts.
#pragma once

namespace glim {
const char* gameVersion();
}

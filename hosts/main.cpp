// glimmerhold: the game in a desktop window, or the scripted driver with --headless.
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "hosts/common/Options.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/headless/HeadlessHost.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Decoded pictures come and go with rooms, megabytes each. glibc raises its threshold for giving a
    // block a mapping of its own each time such a block is freed, so later pictures land in the heap,
    // whose holes the process keeps for good; a fixed threshold keeps every picture in its own mapping,
    // returned to the system when the picture goes.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::string error;
    auto options = glim::host::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "glimmerhold: " << error << "\n" << glim::host::usageText();
        return 2;
    }
    if (options->help) {
        std::cout << glim::host::usageText();
        return 0;
    }
    return options->headless ? glim::host::runHeadless(*options) : glim::host::runDesktop(*options);
}

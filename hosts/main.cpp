// glimmerhold: the game in a desktop window, or the scripted driver with --headless.
#include <iostream>

#include "hosts/common/Options.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/headless/HeadlessHost.h"

int main(int argc, char** argv) {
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

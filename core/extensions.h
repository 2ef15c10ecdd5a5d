// Switches for what the program offers beyond its classic behaviour. Set once
// at start-up (command line, web page); every layer reads them here.
#pragma once

namespace core {

struct Extensions {
    // China/Burma and the Pacific, Japanese and Chinese forces.
    bool whole_war = false;
};

Extensions& extensions();

}  // namespace core

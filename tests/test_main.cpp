#include <gtest/gtest.h>
#include <cstdlib>
#include "platform/salida.h"

int main(int argc, char** argv) {
    // Headless unless the caller chose drivers.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    intercept_exit(true);  // a screen that would end the program throws ExitCalled instead
    return RUN_ALL_TESTS();
}

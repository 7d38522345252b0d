#include <gtest/gtest.h>
#include "platform/salida.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    intercept_exit(true);  // a screen that would end the program throws ExitCalled instead
    return RUN_ALL_TESTS();
}

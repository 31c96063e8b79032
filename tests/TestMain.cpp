// Shared entry point of every test executable. Tests never open a real audio or
// video device unless they ask for one: the window tests name the x11 driver for
// the child they start under a virtual X server.
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

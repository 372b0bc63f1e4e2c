#include <gtest/gtest.h>

#include <iostream>

#include "XvfbDisplay.h"

// The window tests run on a private Xvfb display. Without Xvfb they fail with the reason rather
// than skip, so a machine that cannot run them is noticed.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    engine::testkit::XvfbDisplay display;
    if (!display.ok()) {
        std::cerr << "window tests: " << display.error() << "\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}

// The UI tests' entry: GoogleTest inside the game's own application object.
#include <gtest/gtest.h>

#include "application.h"
#include "quiet_offscreen.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zarvel::ui::quietOffscreenWarnings();
    zarvel::ui::ZarvelApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

// The UI tests' entry: GoogleTest inside the game's own application object.
#include <gtest/gtest.h>

#include "application.h"
#include "command_line.h"
#include "quiet_offscreen.h"
#include "user_folders.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zarvel::ui::quietOffscreenWarnings();
    zarvel::ui::setApplicationIdentity();
    const zarvel::ui::TemporaryUserFolders folders;  // every autosave and setting of the run stays in it
    zarvel::ui::ZarvelApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

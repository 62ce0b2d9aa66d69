#include "media/park_layout_window.h"

#include <QString>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The caption names the picture being laid out; without one the window keeps a name
// of its own instead of showing none (the desktop then shows the program's name).
TEST(ParkLayoutWindow, TheCaptionIsThePictureOrTheWindowsOwnName) {
  {
    test::TestProgram t;
    CheckDataFoldersAndPackages(t.p());
    ParkLayoutWindow window(t.p());
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Park Layouts"));
    window.hide();
  }
  test::TestProgram t;
  CheckDataFoldersAndPackages(t.p());
  WriteWholeFile(t.p().settings->BallparkPictureFolder / "Wrigley.jpg", Bytes(60, 1));
  ParkLayoutWindow window(t.p());
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Wrigley.jpg"));
  window.hide();
}

}  // namespace
}  // namespace bb

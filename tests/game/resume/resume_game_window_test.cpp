#include "game/resume/resume_game_window.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include "platform/prompt.h"
#include "platform/record_file.h"
#include "program/program.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Write(const std::filesystem::path& f, std::size_t bytes) { WriteWholeFile(f, Bytes(bytes, 1)); }

TEST(ResumeGameWindow, ListsPicksAndDeletesSavedGames) {
  test::TestProgram t;
  Program& p = t.p();
  const auto league = t.league();
  Write(league / "06-05-2024 Jul-4 Riverton at Lakeport  Current Play.hal", 30000);
  Write(league / "06-05-2024 Jul-5 Riverton at Lakeport  Current Play.hal", 500);
  Write(league / "Previous Play.hal", 2000);
  Write(league / "OLD.HA2", 10);
  p.session.GameInProgress = "Y";
  ResumeGameWindow w(p);
  w.show();
  QApplication::processEvents();
  // The unnamed undo copy is removed, never made; the list holds the named games.
  EXPECT_FALSE(std::filesystem::exists(league / "Previous Play.hal"));
  ASSERT_EQ(w.List()->count(), 2);
  EXPECT_EQ(w.windowTitle(), "Resume Game");
  if (const char* dir = std::getenv("BB_RENDER_DIR")) w.grab().save(QString::fromUtf8(dir) + "/resume_game_window.png");

  // A file too short for a saved game is unavailable and the window stays.
  t.prompts().ExpectMessage("Game unavailable!");
  w.PickRow(1);
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_TRUE(w.isVisible());
  p.session.GameInProgress = "Y";
  w.PickRow(0);
  EXPECT_EQ(p.session.BoxFileName, "06-05-2024 Jul-4 Riverton at Lakeport  Current Play.hal");
  EXPECT_FALSE(w.isVisible());

  w.show();
  QApplication::processEvents();
  w.List()->item(1)->setSelected(true);
  t.prompts().ExpectMessage("Delete Selected Saved Games?", PromptAnswer::No);
  w.DeleteSelectedCommand();
  EXPECT_EQ(w.List()->count(), 2);
  t.prompts().ExpectMessage("Delete Selected Saved Games?", PromptAnswer::Yes);
  w.DeleteSelectedCommand();
  EXPECT_EQ(w.List()->count(), 1);
  t.prompts().ExpectMessage("Clear All Saved Games?", PromptAnswer::Yes);
  w.ClearCommand();
  EXPECT_EQ(w.List()->count(), 0);
  EXPECT_FALSE(std::filesystem::exists(league / "OLD.HA2"));
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.session.BoxFileName, "");
}

TEST(ResumeGameWindow, ExitResumesNothing) {
  test::TestProgram t;
  Program& p = t.p();
  p.session.GameInProgress = "Y";
  ResumeGameWindow w(p);
  w.show();
  QApplication::processEvents();
  w.ExitCommand();
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.session.BoxFileName, "");
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace bb

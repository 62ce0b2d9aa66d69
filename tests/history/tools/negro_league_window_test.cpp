/*
 * Drives the import window through its own push buttons, first as the modal opened from the tools
 * window, then standing alone over a fixture folder. In both tests the handler or the expected
 * prompts are set up before the click, because the work runs inside that click. Results are read
 * from the captions, the prompt script and the files on disk.
 */
#include "history/tools/negro_leagues/negro_league_window.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "history/tools/negro_league_fixture.h"
#include "history/tools/tool_folders.h"
#include "history/tools_window.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "support/modal_window_steps.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

TEST(NegroLeagueWindow, OpensFromTheToolsWindowAndItsExitHidesBoth) {
  test::TestProgram t;
  ToolsWindow tools(t.p());
  tools.show();
  bool checked = false;
  // Registered before the click that opens the modal, since the handler runs while that click is
  // still in progress. If it never ran, its expectations would be skipped in silence, so checked
  // records that it did.
  test::WhenModalShown<NegroLeagueWindow>([&](NegroLeagueWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Import Negro League Data");
    EXPECT_EQ(w.objectName(), "ZtNegroLeagueDataForm");
    EXPECT_EQ(w.findChildren<QPushButton*>().size(), 5);
    EXPECT_EQ(test::ChildNamed<QPushButton>(&w, "LoadAllDataCommand")->text(),
              "Load All Data From: c:\\Seamheads-Negro-Leagues\\  Create Seasons ");
    // The pitching correction has no button of its own: clicking asks nothing.
    test::ChildNamed<QPushButton>(&w, "CorrectPitchingCommand")->click();
    checked = true;
    test::ChildNamed<QPushButton>(&w, "ExitCommand")->click();
  });
  test::ChildNamed<QPushButton>(&tools, "NegroLeagueToolCommand")->click();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(tools.isVisible());
  EXPECT_TRUE(t.prompts().Shown().empty());
}

TEST(NegroLeagueWindow, BuildsASeasonWithItsProgressInTheCaption) {
  test::TestProgram t;
  const fs::path folder = t.root() / "negro";
  test::NegroFixture fixture(folder);
  fixture.Build();
  ASSERT_TRUE(SetToolFolder(t.p(), ToolFolder::NegroLeagues, folder));
  NegroLeagueWindow w(t.p());
  w.show();
  // Both prompts are queued ahead of the click; an unmet script shows up in Failures() afterwards.
  t.prompts().ExpectMessage("Done Loading Data! Create Seasons?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Finished Creating Negro League Seasons!");
  test::ChildNamed<QPushButton>(&w, "LoadAllDataCommand")->click();
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(w.windowTitle(), "TeamCT: 6   14-Baltimore Elite");
  EXPECT_TRUE(fs::exists(LoadToolFolders(t.p())[ToolFolder::HistoryRoot] / "ZT1945NegroLeague" / "Teamdata"));
  EXPECT_EQ(w.Sources().SourceTeams.Count(), 8u);
  test::SaveShot(&w, "negro-league-window.png");
}

}  // namespace
}  // namespace bb

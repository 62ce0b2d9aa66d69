/*
 * Presses the what-if button of the tools window and follows the run through its scripted prompts
 * to the stored player and the report. The answers and the report recorder are set up before the
 * click, because the run asks for its season folders as it goes. Afterwards the test looks for
 * prompt failures, one presented report and the changed home runs.
 */
#include <filesystem>
#include <string>

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include "history/tools_window.h"
#include "history/tools/tool_folders.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "support/fixture_league.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

TEST(ProjectionToolsWindow, TheWhatIfButtonAsksForItsSeasonsAndEndsInTheReport) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeague(p, 2);
  LoadTeamDirectory(p);
  auto* shown = test::RecordReports(p);
  const int edition = LoadToolFolders(p).EditionYear;
  PlayerRecord found = ReadPlayerRecord(p, 1);
  found.StatYear = static_cast<std::int16_t>(edition - 1);
  BlockLine(found.SplitBattingLines, 2, kRealKind).HomeRuns = 44;
  t.prompts().ExpectMessage("Create WHAT IF or PROJECTION?", PromptAnswer::Yes);
  // The folders run from edition - 4 to edition - 1. Only the last holds a player file, and its
  // year equals the StatYear set above: for an edition of 2000, ZT1996 to ZT1999, with the 44 home
  // runs in ZT1999.
  for (int i = 0; i < 4; ++i) {
    const fs::path folder = t.root() / ("ZT" + std::to_string(edition - 4 + i));
    fs::create_directories(folder);
    if (i == 3) WritePlayerRecordTo(folder / kPlayerFileName, found);
    t.prompts().ExpectFile("to average into the league", folder.string());
  }
  t.prompts().ExpectMessage("Done with WHAT IF!");

  ToolsWindow w(p);
  auto* button = w.findChild<QPushButton*>("CreateWhatIfCommanCommand");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  button->click();
  QApplication::processEvents();

  EXPECT_TRUE(t.prompts().Failures().empty());
  ASSERT_EQ(shown->presented.size(), 1u);
  // The expected heading is 41 characters long, so whatever follows it in the report is left
  // unchecked.
  EXPECT_EQ(shown->presented[0].text.substr(0, 41), "Possible Missing Players or Name Changes!");
  EXPECT_EQ(BlockLine(ReadPlayerRecord(p, 1).SplitBattingLines, 2, kRealKind).HomeRuns, 44);
  // The other projection buttons are wired too.
  for (const char* name : {"Projection1stCommand", "Command162GameExtrapolate", "ProjectionSetupCommand",
                           "ProjectionCorrectPlayerAndYearCommand", "CreateSHSFCommand", "SpringTrainingCommand"}) {
    auto* b = w.findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_TRUE(b->isEnabled()) << name;
  }
}

}  // namespace
}  // namespace bb

/*
 * Runs the league stat check on player files written into a test league and looks at what reached
 * the report file, the presenter, the prompts and the player table. WritePlayers lays down the
 * records, and RecordReports is installed before the run so that each report shown can be counted.
 * The cases cover the author-tools gate, a file ending in a partial record, repeated runs, a full
 * disk and a missing player file.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "history/stat_check.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "support/full_disk.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& file) {
  const Bytes b = ReadWholeFile(file);
  return std::string(b.begin(), b.end());
}

// Ten players of team 1 with a replay game each, the last one cut to `lastBytes`.
void WritePlayers(Program& p, int players, std::uintmax_t lastBytes = kPlayerRecordLength) {
  const fs::path file = p.folders.ActiveLeagueFolder / kPlayerFileName;
  for (int n = 1; n <= players; ++n) {
    PlayerRecord r;
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.PlayerTeamNumber = 1;
    r.LastName = "Batter" + std::to_string(n);
    BlockLine(r.SplitBattingLines, 2, kReplayKind).AtBats = 4;
    BlockLine(r.SplitBattingLines, 2, kReplayKind).BaseHits = 1;
    // The totals are indexed from 0 by kind, so index 1 is the replay line that the at-bats above
    // reach through kReplayKind.
    r.PitchingTotals[1].Wins = 1;
    WritePlayerRecordTo(file, r);
  }
  // For 11 players and 600 last bytes the file shrinks from 13,200 to 10 * 1,200 + 600 = 12,600
  // bytes; the default keeps the length as written.
  fs::resize_file(file, (players - 1) * kPlayerRecordLength + lastBytes);
}

TEST(StatCheckRun, GateOffDoesNothing) {
  test::TestProgram tp;
  Program& p = tp.p();
  auto* shown = test::RecordReports(p);
  WritePlayers(p, 3);
  const fs::path report = p.folders.ActiveLeagueFolder / "VPC.txt";
  WriteWholeFile(report, Bytes{'o', 'l', 'd'});
  p.session.AuthorToolsEnabled = false;
  const StatCheckRun run = RunLeagueStatCheck(p);
  EXPECT_FALSE(run.ran);
  EXPECT_TRUE(shown->presented.empty());
  EXPECT_EQ(Text(report), "old");
  // An empty table shows that the gate is tested before the players are loaded.
  EXPECT_TRUE(p.working->LeaguePlayerTable.empty());
}

TEST(StatCheckRun, ReadsTheRecordsWritesAndPresentsTheSameReportTwice) {
  test::TestProgram tp;
  Program& p = tp.p();
  auto* shown = test::RecordReports(p);
  p.session.AuthorToolsEnabled = true;
  // 12,600 bytes: eleven records, the last 600 bytes long.
  WritePlayers(p, 11, 600);
  p.working->LeaguePlayerCount = 11;
  const StatCheckRun first = RunLeagueStatCheck(p);
  ASSERT_TRUE(first.ran);
  ASSERT_EQ(shown->presented.size(), 1u);
  const std::string text = shown->presented[0].text;
  // Eleven players of 4 replay at-bats and one hit each, eleven replay wins.
  EXPECT_NE(text.find("Batting Avg .000 .250\r\n"), std::string::npos);
  EXPECT_NE(text.find("Pitcher Real/Replay Games By Range"), std::string::npos);
  // Records count from 1 and slot 0 is spare, so eleven records make a table of twelve.
  EXPECT_EQ(p.working->LeaguePlayerTable.size(), 12u);
  EXPECT_EQ(p.working->LeaguePlayerTable[11].LastName.substr(0, 8), "Batter11");
  EXPECT_EQ(p.working->LeaguePlayerCount, 11);
  // Nothing carries over to the next run.
  ASSERT_TRUE(RunLeagueStatCheck(p).ran);
  ASSERT_EQ(shown->presented.size(), 2u);
  EXPECT_EQ(shown->presented[1].text, text);
  // 12,100 bytes hold ten records.
  fs::resize_file(p.folders.ActiveLeagueFolder / kPlayerFileName, 12100);
  ASSERT_TRUE(RunLeagueStatCheck(p).ran);
  EXPECT_EQ(p.working->LeaguePlayerTable.size(), 11u);
}

TEST(StatCheckRun, AReportThatCannotBeWrittenIsNotPresented) {
  test::TestProgram tp;
  Program& p = tp.p();
  auto* shown = test::RecordReports(p);
  p.session.AuthorToolsEnabled = true;
  WritePlayers(p, 2);
  // A run on a working disk comes first, to show that these players do give a report.
  ASSERT_TRUE(RunLeagueStatCheck(p).ran);
  const std::size_t messagesBefore = tp.prompts().Shown().size();
  tp.prompts().ExpectMessage("The report could not be written");
  StatCheckRun run;
  {
    test::FullDisk full;
    run = RunLeagueStatCheck(p);
  }
  EXPECT_FALSE(run.ran);
  // Still the one report of the first run; the failed one did not reach the presenter.
  EXPECT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(tp.prompts().Shown().size(), messagesBefore + 1);
}

TEST(StatCheckRun, AMissingPlayerFileIsToldAndNothingPresented) {
  test::TestProgram tp;
  Program& p = tp.p();
  auto* shown = test::RecordReports(p);
  p.session.AuthorToolsEnabled = true;
  // No players are written in this test, so the run finds no player file to open.
  tp.prompts().ExpectMessage("player file could not be read");
  EXPECT_FALSE(RunLeagueStatCheck(p).ran);
  EXPECT_TRUE(shown->presented.empty());
  EXPECT_EQ(tp.prompts().Shown().size(), 1u);
}

}  // namespace
}  // namespace bb

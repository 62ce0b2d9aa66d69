/*
 * Checks CorrectPitching, which reloads the pitching of the 1920 to 1922 seasons from two CSV
 * files and takes doubled players off their teams. SetUp builds three complete seasons and writes
 * a small master and pitching file beside them; a test then changes files or player records,
 * queues the message it expects, runs the correction and reads the player file back from disk. A
 * pitching row finds its player by way of the master's name for its id, so the names written here
 * must equal those NegroFixture gives.
 */
#include "history/tools/negro_leagues/negro_league_pitching_fix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/ratings/rating_frame.h"
#include "history/tools/negro_league_fixture.h"
#include "history/tools/negro_leagues/negro_league_build.h"
#include "history/tools/tool_folders.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/directory_state.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/team_directory.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Replaces 1945 wherever it stands, dates included: with 1921, 5/3/1945 becomes 5/3/1921, while
// rows of 1944 stay. The search resumes at the replaced digits, so the year given must not be 1945
// itself.
std::string WithYear(std::string text, int year) {
  for (std::size_t at = text.find("1945"); at != std::string::npos; at = text.find("1945", at))
    text.replace(at, 4, std::to_string(year));
  return text;
}

class PitchingFix : public ::testing::Test {
 protected:
  void SetUp() override {
    seasons = LoadToolFolders(p)[ToolFolder::HistoryRoot];
    // The three seasons built as the data window builds them.
    for (int year = 1920; year <= 1922; ++year) {
      const fs::path folder = t.root() / ("negro" + std::to_string(year));
      test::NegroFixture f(folder);
      f.Build();
      // Build has already written the files with 1945 in them. The texts are changed in memory,
      // and the second Write puts them over the first files; without it the load would still read
      // 1945.
      for (std::string* text : {&f.teamsFile, &f.master, &f.batting, &f.pitching, &f.fielding, &f.managers, &f.schedule})
        *text = WithYear(*text, year);
      f.Write();
      NegroLeagueSources s;
      s.SourceFolder = folder;
      std::string problem;
      ASSERT_TRUE(LoadNegroLeagueSources(s, &problem)) << problem;
      t.prompts().ExpectMessage("Finished Creating Negro League Seasons!");
      NegroLeagueRun run;
      ASSERT_TRUE(BuildNegroLeagueSeasons(p, s, {year}, run));
    }
    source = t.root() / "fix";
    fs::create_directories(source);
    std::string master, pitching;
    auto person = [&](const std::string& id, const std::string& first, const std::string& last) {
      // This master has the id in column 1 and the names in 14 and 15, where the fixture's has
      // them in 2, 15 and 16. No header line is written.
      master += test::Row(82, {{1, id}, {14, first}, {15, last}});
    };
    // The ids a1 and b1 occur in no built season; only the names tie these rows to KCMp1 and
    // KCMb1.
    person("a1", "Arm1", "KCMPitcher");
    person("b1", "Bat1", "KCMHitter");
    // Two rows of one pitcher of 1921 (two teams): the later one stays.
    pitching += test::Row(34, {{1, "a1"}, {2, "1921"}, {4, "KCM"}, {6, "3"}, {9, "10"}, {13, "90"}, {15, "100"}, {26, "4"}});
    pitching += test::Row(34, {{1, "a1"}, {2, "1921"}, {4, "BBB"}, {6, "7"}, {9, "20"}, {10, "18"}, {13, "300"},
                               {15, "400"}, {16, "90"}, {21, "30"}, {25, "77"}, {26, "6"}});
    // A row for a position player, who pitched in no game: it never reaches him.
    pitching += test::Row(34, {{1, "b1"}, {2, "1921"}, {4, "KCM"}, {9, "1"}, {13, "3"}});
    std::ofstream(source / "2.1_Master_1920_1922.csv") << master;
    std::ofstream(source / "2.2.5_NeLgPitching_1920_1922.csv") << pitching;
  }
  // Walks the player file by record number from 1 and returns the first record of that name on
  // team 1, which is KCM. When nobody matches, the test is marked failed and a default record
  // comes back, so the caller's checks still run.
  PlayerRecord Find(int year, const std::string& first, const std::string& last) {
    const fs::path file = seasons / NegroLeagueFolderName(year) / "ZTPlayer";
    for (std::int64_t n = 1; n * static_cast<std::int64_t>(kPlayerRecordLength) <= static_cast<std::int64_t>(fs::file_size(file)); ++n) {
      PlayerRecord r = ReadPlayerRecordFrom(file, n);
      if (Trim(r.FirstName) == first && Trim(r.LastName) == last && r.PlayerTeamNumber == 1) return r;
    }
    ADD_FAILURE() << first << " " << last;
    return {};
  }
  // Stays ahead of p, which is initialised from it.
  test::TestProgram t;
  Program& p = t.p();
  fs::path seasons, source;
};

// The second row must replace the first, not add to it: 7 wins rather than 10, 300 outs rather
// than 390.
TEST_F(PitchingFix, ReloadsThePitchingByNameAndEstimatesSacrificeFlies) {
  const PlayerRecord before1920 = Find(1920, "Arm1", "KCMPitcher");
  t.prompts().ExpectMessage("Done!");
  PitchingFixRun run;
  ASSERT_TRUE(CorrectPitching(p, source, seasons, run));
  EXPECT_TRUE(t.prompts().Failures().empty()) << t.prompts().Failures()[0];
  // Three rows go in. Both of a1's count, though the second overwrites the first; b1's does not.
  EXPECT_EQ(run.rowsApplied, 2);

  const PlayerRecord arm = Find(1921, "Arm1", "KCMPitcher");
  EXPECT_EQ(arm.PitchingTotals[0].Wins, 7);
  EXPECT_EQ(arm.PitchingTotals[0].GamesPitched, 20);
  EXPECT_EQ(arm.PitchingTotals[0].OutsPitched, 300);
  EXPECT_EQ(arm.PitchingTotals[0].WildPitches, 6);
  EXPECT_EQ(arm.ListWithPitchers, 1);
  // 300 outs divided by 3.
  EXPECT_EQ(arm.UsageLimitInnings, 100);
  // Column 25 is no sacrifice column in this file: the flies are estimated.
  EXPECT_NE(arm.CombinedPitchingLine.SacrificeFlies, 77);
  // The position player keeps empty pitching; another season's pitcher lost his.
  const PlayerRecord bat = Find(1921, "Bat1", "KCMHitter");
  EXPECT_EQ(bat.PitchingTotals[0].GamesPitched, 0);
  EXPECT_EQ(bat.CombinedPitchingLine.AtBats, 0);
  EXPECT_EQ(RealFielding(bat, 1).GamesAtPosition, 0);
  const PlayerRecord other = Find(1920, "Arm1", "KCMPitcher");
  // The rows are all of 1921, so 1920 ends with no pitching. This check shows that there was some
  // to lose.
  EXPECT_GT(before1920.PitchingTotals[0].GamesPitched, 0);
  EXPECT_EQ(other.PitchingTotals[0].GamesPitched, 0);
  EXPECT_EQ(other.ListWithPitchers, 0);
}

// Of two entries of one name on one team, one leaves when it is empty beside one with
// games, when both have the same at-bats, games pitched and outs (the first of them),
// or when it pitched and the other pitched as often and batted as often.
TEST_F(PitchingFix, DuplicateEntriesLeaveTheirTeams) {
  struct Entry {
    int team;
    const char* first;
    const char* last;
    int position;  // 0: no games anywhere; 1: a pitcher, given 10 games and 90 outs
    int games, atBats;
    bool leaves;
  };
  // Neighbours form pairs. Their order matters where the figures are equal, as in the Same pair,
  // which loses its first entry. In the AndBat pair only one of the two pitched, so both stay; the
  // last two pairs differ in name or team and are no duplicates.
  const std::vector<Entry> entries = {
      {1, "Empty", "First", 0, 0, 0, true},        {1, "Empty", "First", 7, 20, 60, false},
      {1, "Empty", "Second", 7, 20, 60, false},    {1, "Empty", "Second", 0, 0, 0, true},
      {1, "Same", "Twice", 8, 15, 40, true},       {1, "Same", "Twice", 8, 15, 40, false},
      {1, "Arm", "FewerFirst", 1, 10, 5, true},    {1, "Arm", "FewerFirst", 1, 10, 12, false},
      {1, "Arm", "MoreFirst", 1, 10, 12, false},   {1, "Arm", "MoreFirst", 1, 10, 5, true},
      {1, "Arm", "AndBat", 1, 10, 5, false},       {1, "Arm", "AndBat", 7, 30, 80, false},
      {1, "Two", "Fielders", 7, 20, 60, false},    {1, "Two", "Fielders", 9, 25, 70, false},
      {1, "Near", "Name", 0, 0, 0, false},         {1, "Near", "Names", 7, 20, 60, false},
      {1, "Other", "Team", 0, 0, 0, false},        {2, "Other", "Team", 7, 20, 60, false},
  };
  const int year = 1922;
  const fs::path league = seasons / NegroLeagueFolderName(year);
  const fs::path file = league / "ZTPlayer";
  // Loading and saving the team directory take no folder: they work on the active league, so it
  // points at the 1922 season until the rosters are saved.
  const fs::path before = p.folders.ActiveLeagueFolder;
  p.folders.ActiveLeagueFolder = league;
  LoadTeamDirectory(p);
  std::int64_t n = static_cast<std::int64_t>(fs::file_size(file) / kPlayerRecordLength);
  PlayerRecord model = ReadPlayerRecordFrom(file, p.directory->TeamTable[1].RosterPlayerNumbers[1]);
  std::vector<std::int64_t> numbers;
  std::ofstream master(source / "2.1_Master_1920_1922.csv", std::ios::app);
  std::ofstream pitching(source / "2.2.5_NeLgPitching_1920_1922.csv", std::ios::app);
  int expectedOff = 0;
  for (const Entry& e : entries) {
    PlayerRecord r = model;
    r.FirstName = e.first;
    r.LastName = e.last;
    // The copied player's own fielding goes first, or his games would count in entries meant to be
    // empty.
    for (int pos = 1; pos <= 9; ++pos) RealFielding(r, pos) = FieldingLine{};
    if (e.position > 0) RealFielding(r, e.position).GamesAtPosition = static_cast<std::uint8_t>(e.games);
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(e.atBats);
    r.PlayerTeamNumber = static_cast<std::int16_t>(e.team);
    r.LegacyTeamByte = static_cast<std::uint8_t>(e.team);
    // The raised number is at once the record's place at the end of the file, the number stored in
    // it and its roster entry.
    r.PlayerRecordNumber = static_cast<std::int16_t>(++n);
    WriteRecord(file, n, kPlayerRecordLength, EncodePlayerRecord(r));
    auto& roster = p.directory->TeamTable[static_cast<std::size_t>(e.team)].RosterPlayerNumbers;
    // Roster places count from 1 and 0 marks a free one, so index 0 is skipped.
    auto slot = std::find(roster.begin() + 1, roster.end(), 0);
    ASSERT_NE(slot, roster.end());
    *slot = static_cast<std::int16_t>(n);
    numbers.push_back(n);
    if (e.leaves) ++expectedOff;
    if (e.position == 1) {
      // The record number keeps the ids of two pitchers of one name apart. Their pitching rows
      // hold the same figures, so it makes no difference which row reaches which record.
      const std::string id = std::string(e.first) + e.last + std::to_string(n);
      master << test::Row(82, {{1, id}, {14, e.first}, {15, e.last}});
      pitching << test::Row(34, {{1, id}, {2, std::to_string(year)}, {9, "10"}, {13, "90"}});
    }
  }
  SaveTeamDirectory(p);
  // Closing puts the buffered rows on disk before the correction reads the files.
  master.close();
  pitching.close();
  p.folders.ActiveLeagueFolder = before;

  t.prompts().ExpectMessage("Done!");
  PitchingFixRun run;
  ASSERT_TRUE(CorrectPitching(p, source, seasons, run));
  // Five entries leave. The count is for the whole run, so the built players of the three seasons
  // must add none.
  EXPECT_EQ(run.duplicatesOff, expectedOff);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const Entry& e = entries[k];
    const PlayerRecord r = ReadPlayerRecordFrom(file, numbers[k]);
    // Leaving sets the team to 0 but keeps the record in the file, and a pitcher who left still
    // has his reloaded 10 games.
    EXPECT_EQ(r.PlayerTeamNumber, e.leaves ? 0 : e.team) << e.first << " " << e.last << " entry " << k;
    if (e.position == 1) {
      EXPECT_EQ(r.PitchingTotals[0].GamesPitched, 10) << e.last;
    }
  }
}

// The missing season is the last of the three, yet the 1920 file must stay the same byte for byte:
// the refusal has to come before anything is written.
TEST_F(PitchingFix, AMissingSeasonOrFileChangesNothing) {
  const fs::path file = seasons / NegroLeagueFolderName(1920) / "ZTPlayer";
  const auto before = ReadWholeFile(file);
  fs::rename(seasons / NegroLeagueFolderName(1922), t.root() / "away");
  t.prompts().ExpectMessage("is missing");
  PitchingFixRun run;
  EXPECT_FALSE(CorrectPitching(p, source, seasons, run));
  // With the season back in place, only the missing master file can cause the second refusal.
  fs::rename(t.root() / "away", seasons / NegroLeagueFolderName(1922));
  fs::remove(source / "2.1_Master_1920_1922.csv");
  t.prompts().ExpectMessage("is not in");
  EXPECT_FALSE(CorrectPitching(p, source, seasons, run));
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(ReadWholeFile(file), before);
}

}  // namespace
}  // namespace bb

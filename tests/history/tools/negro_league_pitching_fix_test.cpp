#include "history/tools/negro_leagues/negro_league_pitching_fix.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/ratings/rating_frame.h"
#include "history/tools/negro_league_fixture.h"
#include "history/tools/negro_leagues/negro_league_build.h"
#include "history/tools/tool_folders.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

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
      master += test::Row(82, {{1, id}, {14, first}, {15, last}});
    };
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
  PlayerRecord Find(int year, const std::string& first, const std::string& last) {
    const fs::path file = seasons / NegroLeagueFolderName(year) / "ZTPlayer";
    for (std::int64_t n = 1; n * static_cast<std::int64_t>(kPlayerRecordLength) <= static_cast<std::int64_t>(fs::file_size(file)); ++n) {
      PlayerRecord r = ReadPlayerRecordFrom(file, n);
      if (Trim(r.FirstName) == first && Trim(r.LastName) == last && r.PlayerTeamNumber == 1) return r;
    }
    ADD_FAILURE() << first << " " << last;
    return {};
  }
  test::TestProgram t;
  Program& p = t.p();
  fs::path seasons, source;
};

TEST_F(PitchingFix, ReloadsThePitchingByNameAndEstimatesSacrificeFlies) {
  const PlayerRecord before1920 = Find(1920, "Arm1", "KCMPitcher");
  t.prompts().ExpectMessage("Done!");
  PitchingFixRun run;
  ASSERT_TRUE(CorrectPitching(p, source, seasons, run));
  EXPECT_TRUE(t.prompts().Failures().empty()) << t.prompts().Failures()[0];
  EXPECT_EQ(run.rowsApplied, 2);

  const PlayerRecord arm = Find(1921, "Arm1", "KCMPitcher");
  EXPECT_EQ(arm.PitchingTotals[0].Wins, 7);
  EXPECT_EQ(arm.PitchingTotals[0].GamesPitched, 20);
  EXPECT_EQ(arm.PitchingTotals[0].OutsPitched, 300);
  EXPECT_EQ(arm.PitchingTotals[0].WildPitches, 6);
  EXPECT_EQ(arm.ListWithPitchers, 1);
  EXPECT_EQ(arm.UsageLimitInnings, 100);
  // Column 25 is no sacrifice column in this file: the flies are estimated.
  EXPECT_NE(arm.CombinedPitchingLine.SacrificeFlies, 77);
  // The position player keeps empty pitching; another season's pitcher lost his.
  const PlayerRecord bat = Find(1921, "Bat1", "KCMHitter");
  EXPECT_EQ(bat.PitchingTotals[0].GamesPitched, 0);
  EXPECT_EQ(bat.CombinedPitchingLine.AtBats, 0);
  EXPECT_EQ(RealFielding(bat, 1).GamesAtPosition, 0);
  const PlayerRecord other = Find(1920, "Arm1", "KCMPitcher");
  EXPECT_GT(before1920.PitchingTotals[0].GamesPitched, 0);
  EXPECT_EQ(other.PitchingTotals[0].GamesPitched, 0);
  EXPECT_EQ(other.ListWithPitchers, 0);
}

TEST_F(PitchingFix, AMissingSeasonOrFileChangesNothing) {
  const fs::path file = seasons / NegroLeagueFolderName(1920) / "ZTPlayer";
  const auto before = ReadWholeFile(file);
  fs::rename(seasons / NegroLeagueFolderName(1922), t.root() / "away");
  t.prompts().ExpectMessage("is missing");
  PitchingFixRun run;
  EXPECT_FALSE(CorrectPitching(p, source, seasons, run));
  fs::rename(t.root() / "away", seasons / NegroLeagueFolderName(1922));
  fs::remove(source / "2.1_Master_1920_1922.csv");
  t.prompts().ExpectMessage("is not in");
  EXPECT_FALSE(CorrectPitching(p, source, seasons, run));
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(ReadWholeFile(file), before);
}

}  // namespace
}  // namespace bb

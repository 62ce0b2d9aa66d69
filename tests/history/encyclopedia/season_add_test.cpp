/*
 * Runs AddSeasons on small season folders written to a scratch root and checks which player, team
 * and career records reach the encyclopedia. A test fills a SeasonFolderWriter, writes it out,
 * queues the prompts it expects with their answers, adds the folder and reads the result back
 * through E(). The prompts have to be queued before the call, because the add asks its questions
 * while it runs. The division test is the exception: it calls ReadSeasonFolder and
 * DivisionPosition directly and adds nothing.
 */
#include "history/encyclopedia/season_add.h"

#include <map>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/rules_state.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/league/team_directory.h"
#include "support/encyclopedia_seasons.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

using test::SeasonFolderWriter;

struct SeasonAdd : ::testing::Test {
  test::TestProgram tp;
  Program& p() { return tp.p(); }
  fs::path seasons() { return tp.root() / "seasons"; }
  void SetUp() override {
    // The encyclopedias in a data root of their own, apart from the settings.
    p().folders.DataRootFolder = tp.root() / "encyclopedias";
    // The folder has to exist even for tests that add nothing, since fs::is_empty throws on a
    // missing path.
    fs::create_directories(p().folders.DataRootFolder);
    test::ChooseEncyclopedia(p(), "Added");
  }
  // Dereferences the lookup without a check, so an encyclopedia must have been chosen first; SetUp
  // does that.
  Encyclopedia E() { return *CurrentEncyclopedia(p()); }
  SeasonAddResult Add(const std::vector<fs::path>& folders, SeasonAddOptions o = {}) {
    tp.prompts().ExpectMessage("data to the encyclopedia Added?", PromptAnswer::Yes);
    // The rebuild question is queued only when the options don't already ask for a rebuild. It is
    // answered No, so adds made through this helper leave the careers alone by default.
    if (!o.rebuildCareer) tp.prompts().ExpectMessage("Would you like to rebuild", PromptAnswer::No);
    return AddSeasons(p(), folders, o);
  }
  // The 1900 season: teams 1, 2 (one division), 11 and 53, with every kind of player.
  SeasonFolderWriter Season1900() {
    SeasonFolderWriter w;
    w.folder = seasons() / "ZT1900";
    w.Team(1, "BOS", 80, 60);
    w.Team(2, "NYA", 90, 50);
    w.Team(3, "CHA", 80, 60);  // the same percentage as team 1
    w.Team(11, "PHI", 50, 90);
    w.Team(53, "STL", 70, 70, 1951);
    // Team 2's 4-2 playoff record is in the manager data, while team 1 has none there and must get
    // its record from its pitcher.
    w.managerPlayoffs[2] = {4, 2};
    w.Player("Regular", 1, 400);
    w.Player("Playoff", 2, 500, 20);
    w.Player("Reserve", 153, 100);
    // Player returns a number counted from 1, hence the subtraction to reach the vector. Team 99
    // is the free agents' number, and 1949 differs from all the teams' years, so a year
    // overwritten from a team would show.
    w.players[static_cast<std::size_t>(w.Player("Free", 99, 50) - 1)].StatYear = 1949;
    w.Player("Nobody", 0, 50);
    w.Player("High", 341, 50);
    const int hidden = w.Player("Hidden", 1, 50);
    w.players[static_cast<std::size_t>(hidden - 1)].ExcludedFromLists = 1;
    w.Player("OnlyPlayoff", 1, 0, 10, 2);  // team 1's pitcher: its playoff wins
    return w;
  }
};

TEST_F(SeasonAdd, PlayersComeWithTheirExtrasAndPlayoffCopies) {
  SeasonFolderWriter w = Season1900();
  w.Write();
  // Taken before the add, to be compared at the end with the folder as the add left it.
  const test::Folder source = test::Snapshot(w.folder);
  const SeasonAddResult r = Add({w.folder}, {true, false, false, false});
  // The message after << is evaluated only when the check fails, so Failures()[0] never indexes an
  // empty list.
  EXPECT_TRUE(tp.prompts().Failures().empty()) << tp.prompts().Failures()[0];
  // Eight players are written. Nobody (team 0), High (team 341) and Hidden (excluded from lists)
  // are dropped, leaving five, and the playoff copies of Playoff and OnlyPlayoff make seven.
  EXPECT_EQ(r.playerRecords, 7);
  const Encyclopedia e = E();
  const std::vector<PlayerRecord> s = e.ReadPlayers();
  ASSERT_EQ(s.size(), 7u);
  // Reserve's team 153 stands for team 53 plus 100, so he carries STL. The extras tags are the
  // players' places in the season file: OnlyPlayoff is the eighth written and keeps 8 although
  // three before him were dropped.
  struct Want {
    const char* last;
    int team;
    const char* abbreviation;
    bool playoff;
    int replayAb;
    int extrasTag;
  } want[] = {
      {"Regular", 1, "BOS", false, 400, 1},   {"Playoff", 2, "NYA", false, 500, 2},
      {"Playoff", 2, "NYA", true, 20, 2},     {"Reserve", 153, "STL", false, 100, 3},
      {"Free", 99, "   ", false, 50, 4},      {"OnlyPlayoff", 1, "BOS", false, 0, 8},
      {"OnlyPlayoff", 1, "BOS", true, 10, 8},
  };
  for (std::size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(Trim(s[i].LastName), want[i].last);
    EXPECT_EQ(s[i].PlayerTeamNumber, want[i].team);
    EXPECT_EQ(s[i].SeasonTeamAbbreviation, want[i].abbreviation);
    EXPECT_EQ(IsPlayoffSeason(s[i]), want[i].playoff);
    // The two splits' replay lines lie three apart in a player record, at 1 and 4; in a team
    // record they lie two apart, at 1 and 3.
    EXPECT_EQ(s[i].SplitBattingLines[1].AtBats + s[i].SplitBattingLines[4].AtBats, want[i].replayAb);
    Bytes x;
    // Record numbers start at 1, and the extras file runs in step with the player file. A playoff
    // copy therefore needs an extras record of its own, with the same tag as the regular one.
    ReadRecord(e.ExtrasFile(), static_cast<std::int64_t>(i) + 1, kPlayerExtraRecordLength, x);
    EXPECT_EQ(x[0], want[i].extrasTag);
  }
  // The year of a team's player is the team's; a free agent keeps his own.
  EXPECT_EQ(s[3].StatYear, 1951);
  EXPECT_EQ(s[4].StatYear, 1949);
  // The playoff copy's regular figures the playoff record has none for are not kept.
  EXPECT_EQ(s[2].BattingExtrasByKind[1].GamesPlayed, 5);
  EXPECT_EQ(e.TeamCount(), 0);
  // Nothing was written into the season folder.
  EXPECT_EQ(test::Snapshot(w.folder), source);
  EXPECT_FALSE(CareerFileIsCurrent(p()));
}

TEST_F(SeasonAdd, TeamsComeWithDivisionPositionsAndPlayoffRecords) {
  SeasonFolderWriter w = Season1900();
  w.Write();
  const SeasonAddResult r = Add({w.folder}, {false, true, false, false});
  EXPECT_TRUE(tp.prompts().Failures().empty());
  const std::vector<TeamRecord> t = E().ReadTeams();
  // Teams 1, 2 (its playoff record), 3, 11, 53; team 1's playoff record from its
  // pitchers' playoff wins.
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(r.teamRecords, 7);
  // An added regular team record holds its division position in RealWins, not a win count. NYA at
  // 90-50 is first, BOS and CHA tie at 80-60 and both get 2, and PHI and STL lead their own
  // divisions.
  struct Want {
    const char* abbreviation;
    bool playoff;
    int realWins;
  } want[] = {{"BOS", false, 2}, {"BOS", true, 0}, {"NYA", false, 1}, {"NYA", true, 0},
              {"CHA", false, 2}, {"PHI", false, 1}, {"STL", false, 1}};
  for (std::size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(t[i].TeamAbbreviation, want[i].abbreviation);
    EXPECT_EQ(t[i].EncyclopediaTeamMarker == kTeamPlayoffMark, want[i].playoff);
    if (!want[i].playoff) {
      EXPECT_EQ(t[i].RealWins, want[i].realWins);
    }
  }
  // Team 1: no playoff games in its manager record, its pitcher won 2 and lost 1.
  EXPECT_EQ(t[1].TeamRunTotals[1].GamesPlayed, 3);
  EXPECT_EQ(t[1].TeamPitchingTotals[1].Games, 3);
  EXPECT_EQ(t[1].ReplayWins, 2);
  EXPECT_EQ(t[1].ReplayLosses, 1);
  EXPECT_EQ(Trim(t[1].TeamCity), "City1");
  EXPECT_EQ(t[1].TeamSeasonYear, 1950);
  EXPECT_EQ(t[6].TeamSeasonYear, 1951);
  // Team 2: 4-2 from its manager record; the sums come from its player's playoff line.
  EXPECT_EQ(t[3].TeamRunTotals[1].GamesPlayed, 6);
  EXPECT_EQ(t[3].TeamBattingLines[1].AtBats + t[3].TeamBattingLines[3].AtBats, 20);
  EXPECT_EQ(E().PlayerCount(), 0);
}

TEST_F(SeasonAdd, DivisionsComeFromTheSeasonsOwnOption) {
  SeasonFolderWriter w;
  w.folder = seasons() / "ZT1890";
  w.Team(1, "AAA", 60, 40, 1890);
  w.Team(11, "BBB", 70, 30, 1890);
  w.Team(41, "CCC", 10, 90, 1890);
  SeasonFolder s;
  w.Write();
  ASSERT_TRUE(ReadSeasonFolder(w.folder, false, s));
  EXPECT_FALSE(s.oneDivision);
  // With divisions in use, teams 1 and 11 are apart, so team 1 leads its own at 60-40. As one
  // division, team 11's 70-30 puts it second.
  EXPECT_EQ(DivisionPosition(s, 1), 1);
  w.oneDivision = true;
  w.Write();
  ASSERT_TRUE(ReadSeasonFolder(w.folder, false, s));
  EXPECT_TRUE(s.oneDivision);
  EXPECT_EQ(DivisionPosition(s, 1), 2);   // team 11 is in league 1 too
  EXPECT_EQ(DivisionPosition(s, 41), 1);  // alone in league 2
  // The active league's own option plays no part.
  p().rules->LeagueRules.StandingsAsOneDivision = 0;
  // The folder is not read again here: the position must follow the option held in s, whatever the
  // league rules now say.
  EXPECT_EQ(DivisionPosition(s, 1), 2);
  // Divisions take ten teams each: 11 falls in 2, 80 in 8, and numbering resumes at 201 with 9, so
  // 240 gives 12. As one division, the split comes after 40 in the first range and after 220 in
  // the second.
  struct Case {
    int team;
    bool one;
    int division;
  } cases[] = {{1, false, 1}, {10, false, 1}, {11, false, 2}, {80, false, 8}, {201, false, 9}, {240, false, 12},
               {40, true, 1},  {41, true, 2},   {220, true, 1},  {221, true, 2}};
  for (const Case& c : cases) EXPECT_EQ(SeasonTeamDivision(c.team, c.one), c.division) << c.team;
}

TEST_F(SeasonAdd, AnUnreadableFolderIsSkippedAndTheOthersAdded) {
  SeasonFolderWriter w = Season1900();
  w.Write();
  const fs::path missing = seasons() / "ZT1901";
  tp.prompts().ExpectMessage("data to the encyclopedia Added?", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("ZT1901 cannot be read");
  tp.prompts().ExpectMessage("Would you like to rebuild", PromptAnswer::No);
  const SeasonAddResult r = AddSeasons(p(), {missing, w.folder}, {});
  EXPECT_TRUE(tp.prompts().Failures().empty());
  ASSERT_EQ(r.skipped.size(), 1u);
  EXPECT_EQ(r.skipped[0], missing);
  // Trying to read a missing season must not create its folder.
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(E().PlayerCount(), 7);
  EXPECT_EQ(E().TeamCount(), 7);
}

TEST_F(SeasonAdd, AYearAlreadyPresentIsAskedForByKind) {
  SeasonFolderWriter w = Season1900();
  w.Write();
  Add({w.folder});
  ASSERT_EQ(E().PlayerCount(), 7);
  // No to the players' question ends only the players; the teams are asked on their own.
  tp.prompts().ExpectMessage("data to the encyclopedia Added?", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("already includes PLAYER data for 1950.", PromptAnswer::No);
  // The season's teams span 1950 and 1951, yet one question per kind is expected, naming 1950 for
  // the players and 1951 for the teams.
  tp.prompts().ExpectMessage("already includes TEAM data for 1951.", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("Would you like to rebuild", PromptAnswer::No);
  AddSeasons(p(), {w.folder}, {});
  EXPECT_TRUE(tp.prompts().Failures().empty());
  EXPECT_EQ(E().PlayerCount(), 7);
  // Yes adds a second set beside the first, 7 + 7, and replaces nothing.
  EXPECT_EQ(E().TeamCount(), 14);
  // Deleting first asks nothing of the years and starts from an empty encyclopedia.
  tp.prompts().ExpectMessage("data to the encyclopedia Added?", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("Delete Current Encyclopedia?", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("Would you like to rebuild", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("Career Encyclopedia Updated!");
  // The third option deletes the current encyclopedia first. The last stays false, so the rebuild
  // is asked for and the Yes queued above is what builds the careers.
  const SeasonAddResult r = AddSeasons(p(), {w.folder}, {true, true, true, false});
  EXPECT_TRUE(tp.prompts().Failures().empty());
  EXPECT_EQ(E().PlayerCount(), 7);
  EXPECT_EQ(E().TeamCount(), 7);
  EXPECT_TRUE(r.careerRebuilt);
  EXPECT_TRUE(CareerFileIsCurrent(p()));
  EXPECT_GT(E().CareerCount(), 0);
  EXPECT_EQ(p().rules->LeagueRules.DisplayCareerStats, 1);
}

// Only the third case queues the confirmation question; the other refusals must come before it, or
// an unexpected prompt would be recorded as a failure.
TEST_F(SeasonAdd, RefusalsChangeNothing) {
  SeasonFolderWriter w = Season1900();
  w.Write();
  tp.prompts().ExpectMessage("You must select at least one season folder.");
  AddSeasons(p(), {}, {});
  tp.prompts().ExpectMessage("You must select player data, team data, or both!");
  AddSeasons(p(), {w.folder}, {false, false, false, false});
  tp.prompts().ExpectMessage("data to the encyclopedia Added?", PromptAnswer::No);
  AddSeasons(p(), {w.folder}, {});
  p().session.GameInProgress = "Y";
  tp.prompts().ExpectMessage("game is in progress");
  AddSeasons(p(), {w.folder}, {});
  // Cleared so that the next refusal is not the one for a game in progress.
  p().session.GameInProgress = "N";
  test::ChooseEncyclopedia(p(), "", 5);
  tp.prompts().ExpectMessage("Encyclopedia 5 has no name");
  AddSeasons(p(), {w.folder}, {});
  EXPECT_TRUE(tp.prompts().Failures().empty());
  EXPECT_TRUE(fs::is_empty(p().folders.DataRootFolder));
}

// The 1880 season gives the state before the add some content to lose, and its year is not in the
// added season, so no question about a year already present comes up.
TEST_F(SeasonAdd, AnAddStoppedAtAnyStepLeavesTheEncyclopediaWhollyBeforeOrAfter) {
  SeasonFolderWriter w = Season1900();
  w.Write();
  // An encyclopedia that already holds a season.
  test::WriteSeasons(E(), {test::SeasonRecord({"Old", "Timer", 1880, 30, 1, 100})});
  int steps = 0;
  test::CheckEveryStop(
      p().folders.DataRootFolder,
      [&] {
        // Queued inside the callback, because every run of the add uses up its own answers.
        tp.prompts().ExpectMessage("data to the encyclopedia Added?", PromptAnswer::Yes);
        tp.prompts().ExpectMessage("Would you like to rebuild", PromptAnswer::No);
        AddSeasons(p(), {w.folder}, {});
      },
      &steps);
  // Guards against a check that passes only because the add met hardly any stopping points.
  EXPECT_GT(steps, 3);
}

}  // namespace
}  // namespace bb

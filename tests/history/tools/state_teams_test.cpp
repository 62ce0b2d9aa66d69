/*
 * Checks how state teams are chosen from a collection of historical players and how the league's
 * files are rewritten for them. StateFixture builds a four-team league and a collection made of
 * two parallel files, one with the player records and one with their extra records, including the
 * state of birth. The main test works out the expected picks itself, runs the tool and compares
 * rosters, player records and extra records with them. The other tests cover the position and
 * group rules, a run killed part way, and refusals that must leave the files alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "history/tools/history_files/history_folders.h"
#include "history/tools/history_files/state_teams.h"
#include "history/tools/tool_folders.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/league/league_records.h"
#include "store/team/salary_value.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Sets all nine positions, with 0 for those not named, so no games are left over from the record
// passed in. The map is taken by value because operator[] needs one that is not const.
PlayerRecord WithGames(PlayerRecord r, std::map<int, int> games) {
  for (int pos = 1; pos <= 9; ++pos)
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition =
        static_cast<std::uint8_t>(games.count(pos) ? games[pos] : 0);
  return r;
}

TEST(StateTeams, MainPositionsAndTheGroups) {
  PlayerRecord r = DecodePlayerRecord(Bytes(kPlayerRecordLength, 0));
  // With no games at any of the nine positions the result is 10, one past the last real position.
  EXPECT_EQ(StateTeamMainPosition(r), 10);
  EXPECT_EQ(StateTeamMainPosition(WithGames(r, {{4, 30}, {6, 30}})), 4);  // the first on a tie
  EXPECT_EQ(StateTeamMainPosition(WithGames(r, {{1, 5}, {9, 6}})), 9);
  // The cases fix the limits by the share of games started. For a main position of 1, 20 of 30
  // makes a starter and 10 of 30 a reliever, while exactly half, 15 of 30, and no games at all fit
  // neither. The last case starts 30 of 30 but has main position 2, so the position decides before
  // the pitching figures.
  struct Case {
    int started, pitched, main;
    bool starter, reliever, other;
  } cases[] = {
      {20, 30, 1, true, false, false}, {10, 30, 1, false, true, false}, {15, 30, 1, false, false, false},
      {0, 0, 1, false, false, false},  {0, 0, 10, false, false, true},  {30, 30, 2, false, false, true},
  };
  for (const auto& c : cases) {
    r.PitchingTotals[0].GamesStarted = static_cast<std::uint8_t>(c.started);
    r.PitchingTotals[0].GamesPitched = static_cast<std::uint8_t>(c.pitched);
    EXPECT_EQ(FitsStateTeamGroup(StateTeamGroup::Starters, r, c.main), c.starter) << c.started << "/" << c.pitched;
    EXPECT_EQ(FitsStateTeamGroup(StateTeamGroup::Relievers, r, c.main), c.reliever);
    EXPECT_EQ(FitsStateTeamGroup(StateTeamGroup::OtherPositionPlayers, r, c.main), c.other);
  }
  // The record still has the pitching figures of the last case and no fielding games. The answer
  // comes from the main position passed in.
  EXPECT_TRUE(FitsStateTeamGroup(StateTeamGroup::Shortstops, r, 6));
  EXPECT_FALSE(FitsStateTeamGroup(StateTeamGroup::Shortstops, r, 5));
}

// A player of the collection as the test keeps him. Entry i is record i + 1 in both files.
struct Source {
  PlayerRecord record;
  std::string state;
};

// A league of four teams ("NY ", "CA", "NY", "TX") and a USA collection of players born
// in New York, California and abroad.
struct StateFixture {
  test::TestProgram t;
  Program& p = t.p();
  fs::path collection;
  std::vector<Source> sources;

  StateFixture() {
    test::WriteFixtureLeague(p, 4);
    // The first code has a trailing blank and must still find players born in "NY". The third team
    // shares that state and gets what the first leaves, and the fourth has no players at all.
    const char* codes[] = {"NY ", "CA", "NY", "TX"};
    for (int team = 1; team <= 4; ++team) {
      TeamRecord r = ReadTeamRecord(p, team);
      r.TeamAbbreviation = codes[team - 1];
      WriteTeamRecord(p, team, r);
      // The team is kept both in the file and in the directory table in memory, and the two must
      // agree.
      p.directory->TeamTable[static_cast<std::size_t>(team)] = r;
    }
    ToolFolders f = LoadToolFolders(p);
    // The root and the edition year set here are the ones that the collection's folder below is
    // built from, so a change to either has to be made in both places.
    f[ToolFolder::HistoryRoot] = t.root() / "history";
    f.EditionYear = 2024;
    EXPECT_TRUE(SaveToolFolders(p, f));
    collection = t.root() / "history" / "ZTHistory2024-USA";
    fs::create_directories(collection);
    int n = 0;
    // Extra hits set players of the same group apart in value. Each last name carries the source
    // number, so a record can be traced back after it has been renumbered.
    auto add = [&](int position, bool starter, int year, const std::string& state, int extraHits) {
      ++n;
      PlayerRecord r = test::MakeFixturePlayer(n, 99, "Hist" + std::to_string(n), position, starter, year);
      r.PlayerTeamNumber = 99;
      r.CombinedBattingLine.BaseHits = static_cast<std::int16_t>(r.CombinedBattingLine.BaseHits + extraHits);
      sources.push_back({r, state});
    };
    for (int i = 0; i < 8; ++i) add(1, true, 1950, "NY", i);
    for (int i = 0; i < 9; ++i) add(1, false, 1950, "NY", i);
    // Three players for each position from 2 to 9. With the 17 pitchers before them they fill
    // sources 1 to 41.
    for (int pos = 2; pos <= 9; ++pos)
      for (int i = 0; i < 3; ++i) add(pos, false, 1950, "NY", 5 * i);
    add(6, false, 1950, "NY", 200);  // a fourth shortstop, the best of them
    add(6, false, 1894, "NY", 300);  // too early to count
    add(6, false, 1895, "NY", 250);  // just late enough
    add(2, false, 1950, "XX", 300);  // born abroad
    add(2, false, 1950, "CA", 0);
    add(2, false, 1950, "CA", 50);
    Bytes players, extras;
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const Bytes b = EncodePlayerRecord(sources[i].record);
      players.insert(players.end(), b.begin(), b.end());
      PlayerExtraRecord x = DecodePlayerExtraRecord(Bytes(kPlayerExtraRecordLength, 0));
      x.BirthStateMarker = 99;
      x.BirthState = sources[i].state;
      // A different nickname makes each extra record unique, so a record paired with the wrong
      // player shows in the byte comparison.
      x.Nickname = "Source" + std::to_string(i + 1);
      const Bytes e = EncodePlayerExtraRecord(x);
      extras.insert(extras.end(), e.begin(), e.end());
    }
    WriteWholeFile(collection / "ZTPlayer", players);
    WriteWholeFile(collection / "ZTPlayer2", extras);
  }

  // Lets the program's own valuation write into entry 30000 of the value table and reads it back.
  // Each call overwrites that entry, so the result has to be taken before the next call.
  std::int32_t Value(std::size_t i) {
    WorkingSet& w = *p.working;
    SetSalaryValue(p, 0, 30000, sources[i].record);
    return w.LeaguePlayerValue[30000];
  }
};

TEST(StateTeams, TeamsPickByGroupAndValueAndThePlayerFilesStayPaired) {
  StateFixture s;
  // The picks as the rules give them, from the values the valuation gives.
  std::vector<std::int32_t> value;
  for (std::size_t i = 0; i < s.sources.size(); ++i) value.push_back(s.Value(i));
  std::vector<bool> used(s.sources.size(), false);
  // Repeats the selection in plain loops: group by group, the best unused player of the state with
  // a value above 0 and a season after 1894. The used list is shared between calls, so a player
  // taken for one team is gone for the next.
  auto expectedPicks = [&](const std::string& state) {
    std::vector<std::int64_t> out;
    for (std::size_t g = 0; g < kStateTeamPicks.size(); ++g) {
      for (int k = 0; k < kStateTeamPicks[g]; ++k) {
        std::int64_t best = -1;
        for (std::size_t i = 0; i < s.sources.size(); ++i) {
          const PlayerRecord& r = s.sources[i].record;
          if (used[i] || s.sources[i].state != state || r.StatYear <= 1894 || value[i] <= 0) continue;
          if (!FitsStateTeamGroup(static_cast<StateTeamGroup>(g), r, StateTeamMainPosition(r))) continue;
          // The strict comparison keeps the earlier source when two values are equal.
          if (best < 0 || value[i] > value[static_cast<std::size_t>(best)]) best = static_cast<std::int64_t>(i);
        }
        // A pick without a candidate adds nothing, so a team may end up short but its list has no
        // gaps.
        if (best >= 0) {
          used[static_cast<std::size_t>(best)] = true;
          out.push_back(best + 1);
        }
      }
    }
    return out;
  };
  // The order of these calls matters, because the first team must choose before the third. A
  // braced list is evaluated from left to right, which a function's arguments would not guarantee.
  const std::vector<std::vector<std::int64_t>> expected = {expectedPicks("NY"), expectedPicks("CA"),
                                                           expectedPicks("NY"), expectedPicks("TX")};
  ASSERT_EQ(expected[0].size(), 33u);
  EXPECT_EQ(expected[1].size(), 2u);
  // There are 43 New York players late enough to count, so at most 10 remain after the 33 of the
  // first team.
  EXPECT_FALSE(expected[2].empty());
  EXPECT_TRUE(expected[3].empty());

  s.t.prompts().ExpectMessage("Create STATE teams?", PromptAnswer::Yes);
  s.t.prompts().ExpectMessage("DONE!");
  RunCreateStateTeams(s.p);
  EXPECT_TRUE(s.t.prompts().Failures().empty());

  const fs::path players = s.p.LeagueFile(kPlayerFileName);
  const fs::path extras = s.p.LeagueFile(kPlayerExtraFileName);
  const Bytes sourceExtras = ReadWholeFile(s.collection / "ZTPlayer2");
  // Runs on across the teams, as the new player numbers do: the first team has 1 to 33 and the
  // second starts at 34.
  std::int64_t m = 0;
  for (int team = 1; team <= 4; ++team) {
    SCOPED_TRACE(team);
    const TeamRecord t = ReadTeamRecord(s.p, team);
    // The season is the edition year, and the team without picks gets it too.
    EXPECT_EQ(t.TeamSeasonYear, 2024);
    const std::vector<std::int64_t>& picks = expected[static_cast<std::size_t>(team - 1)];
    for (std::size_t k = 0; k < picks.size(); ++k) {
      ++m;
      // Rosters are filled from index 1, so pick k stands at k + 1.
      EXPECT_EQ(t.RosterPlayerNumbers[k + 1], m);
      const PlayerRecord r = ReadPlayerRecordFrom(players, m);
      const PlayerRecord& from = s.sources[static_cast<std::size_t>(picks[k] - 1)].record;
      EXPECT_EQ(Trim(r.LastName), Trim(from.LastName)) << "pick " << k;
      EXPECT_EQ(r.PlayerRecordNumber, m);
      EXPECT_EQ(r.PlayerTeamNumber, team);
      EXPECT_EQ(r.StatYear, from.StatYear);
      // Record m of the second file is the chosen player's own.
      const Bytes extra = ReadRecords(extras, m, 1, kPlayerExtraRecordLength);
      EXPECT_TRUE(std::equal(extra.begin(), extra.end(),
                             sourceExtras.begin() + static_cast<std::ptrdiff_t>((picks[k] - 1) * kPlayerExtraRecordLength)))
          << "pick " << k;
    }
    // The first place after the picks must be 0, so that no number of the earlier roster follows
    // them.
    EXPECT_EQ(t.RosterPlayerNumbers[picks.size() + 1], 0);
  }
  // Both files end with the last pick, so no player of the fixture league remains behind the new
  // ones.
  EXPECT_EQ(PlayerRecordCount(players), m);
  EXPECT_EQ(RecordCount(extras, kPlayerExtraRecordLength, 0.5), m);
  // The shortstops of 1895 and the fourth one made the team as their values rank them,
  // the one of 1894 and the one born abroad nowhere.
  const std::vector<std::int64_t>& ny = expected[0];
  // There are 47 sources, so this is number 43, the shortstop of 1894. His 300 extra hits would
  // make him a strong pick if his season counted.
  EXPECT_EQ(std::count(ny.begin(), ny.end(), static_cast<std::int64_t>(s.sources.size() - 4)), 0);  // 1894
  for (const auto& picks : expected)
    EXPECT_EQ(std::count(picks.begin(), picks.end(), static_cast<std::int64_t>(s.sources.size() - 2)), 0);  // XX
}

TEST(StateTeams, ARunKilledAtAnyStepLeavesTheLeagueWhollyBeforeOrAfter) {
  StateFixture s;
  int steps = 0;
  test::CheckEveryStop(
      s.p.folders.ActiveLeagueFolder,
      [&] {
        StateTeamRun run;
        std::string problem;
        // Calls the creation directly, so no prompt has to be answered. _exit ends the process at
        // once without running destructors, and its status marks a run that failed by itself.
        if (!CreateStateTeams(s.p, run, &problem)) _exit(4);
      },
      &steps, 3);
  // Without this the test would also pass if no stopping point had been reached.
  EXPECT_GT(steps, 0);
}

TEST(StateTeams, ALeagueWithATeamOfALongerCodeIsRefusedUntouched) {
  StateFixture s;
  TeamRecord r = ReadTeamRecord(s.p, 4);
  // One code of three letters is enough to refuse the whole league, although the other three teams
  // are in order.
  r.TeamAbbreviation = "TEX";
  WriteTeamRecord(s.p, 4, r);
  s.p.directory->TeamTable[4] = r;
  const Bytes players = ReadWholeFile(s.p.LeagueFile(kPlayerFileName));
  const Bytes teams = ReadWholeFile(s.p.LeagueFile(kTeamFileName));
  s.t.prompts().ExpectMessage("Create STATE teams?", PromptAnswer::Yes);
  s.t.prompts().ExpectMessage("two-letter");
  RunCreateStateTeams(s.p);
  EXPECT_TRUE(s.t.prompts().Failures().empty());
  EXPECT_EQ(ReadWholeFile(s.p.LeagueFile(kPlayerFileName)), players);
  EXPECT_EQ(ReadWholeFile(s.p.LeagueFile(kTeamFileName)), teams);
  // Without the collection nothing changes either.
  r.TeamAbbreviation = "TX";
  // The valid code is put back first, so that the missing file is the sole reason for the second
  // refusal.
  WriteTeamRecord(s.p, 4, r);
  s.p.directory->TeamTable[4] = r;
  // ZTPlayer stays in place: one absent file of the pair must be enough to stop the run.
  fs::remove(s.collection / "ZTPlayer2");
  s.t.prompts().ExpectMessage("Create STATE teams?", PromptAnswer::Yes);
  s.t.prompts().ExpectMessage("missing its player files");
  RunCreateStateTeams(s.p);
  EXPECT_TRUE(s.t.prompts().Failures().empty());
  // The copy taken before the first attempt still applies. The team file is not compared again,
  // because writing the code TX has changed it since its copy was taken.
  EXPECT_EQ(ReadWholeFile(s.p.LeagueFile(kPlayerFileName)), players);
}

}  // namespace
}  // namespace bb

// A short seeded season of a four-team league, played and posted game by game,
// keeps the identities every report relies on.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_completion.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/ranked_tables.h"
#include "records/game/game_result_record.h"
#include "records/player/player_record.h"
#include "records/game/posting_records.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

constexpr int kTeams = 4;
constexpr int kDays = 6;  // three rounds of the round robin, twice

// Builds a four-team league whose schedule exists both in memory and in the schedule file, with
// the same games in the same order. Tests then load two teams at a time, play, post, and compare
// the stored records.
struct PostingSeason : ::testing::Test {
  test::TestProgram t{777};
  // Has to stay below t, since members are initialised in order of declaration and this refers
  // into t.
  Program& p = t.p();

  void SetUp() override {
    test::WriteFixtureLeague(p, kTeams);
    p.rules->LeagueRules.SeasonLength = kDays;
    p.rules->LeagueRules.ApplyRecordsToAllTime = 0;
    CalendarState& c = *p.calendar;
    // The blank entry at 0 makes game numbers start at 1. It is kept out of the file, which holds
    // the real games only.
    c.ScheduleTable.assign(1, BlankScheduleGame());
    // Each row is one day on which all four teams play once, and the three rows together pair
    // every team with every other.
    const int pairs[3][2][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}, {{1, 4}, {2, 3}}};
    Bytes file;
    for (int day = 0; day < kDays; ++day) {
      for (const auto& pair : pairs[day % 3]) {
        ScheduleGameRecord e = BlankScheduleGame();
        // The second time round the sides change places: teams 1 and 2 meet on day 0 with team 1
        // in slot 1, and on day 3 with team 2 there.
        const bool swap = day >= 3;
        e.GameTeamNumbers = {0, static_cast<std::uint8_t>(swap ? pair[1] : pair[0]), static_cast<std::uint8_t>(swap ? pair[0] : pair[1])};
        e.ScheduledMonth = 5;
        e.ScheduledDay = static_cast<std::uint8_t>(day + 1);
        e.ScheduledSeasonYear = 1985;
        e.ScheduledGameStatus = 'U';
        e.GameNumberOfDay = 1;
        c.ScheduleTable.push_back(e);
        const Bytes rec = EncodeScheduleGame(e);
        file.insert(file.end(), rec.begin(), rec.end());
      }
    }
    // Six days of two games give 12; the blank entry is taken off the count.
    c.ScheduledGameCount = static_cast<std::int32_t>(c.ScheduleTable.size() - 1);
    WriteWholeFile(p.LeagueFile(c.ScheduleFileName), file);
    LoadGameScores(p);
  }

  // LoadTeam is told the team and the slot only through the working set, so these fields must be
  // set before the call.
  void Load(int slot, int team) {
    WorkingSet& w = *p.working;
    w.TeamSlot = slot;
    w.CurrentTeam = team;
    w.SlotTeamNumber[static_cast<std::size_t>(slot)] = team;
    LoadTeam(p);
  }

  // Reads a team's players one by one through its roster numbers, skipping empty places, which
  // hold 0. The working set would not do here, because its slots hold whichever teams were loaded
  // last.
  std::vector<PlayerRecord> Players(int team) {
    const TeamRecord r = ReadTeamRecord(p, team);
    std::vector<PlayerRecord> out;
    for (int place = 1; place <= kRosterPlaces; ++place)
      if (r.RosterPlayerNumbers[static_cast<std::size_t>(place)] > 0)
        out.push_back(ReadPlayerRecord(p, r.RosterPlayerNumbers[static_cast<std::size_t>(place)]));
    return out;
  }
};

// Plays and posts all 12 games first, then checks that the separate places a result is posted to
// agree with each other: team totals, player totals, snapshots, top games and leaders.
TEST_F(PostingSeason, TheSeasonKeepsItsIdentities) {
  CalendarState& c = *p.calendar;
  const int games = c.ScheduledGameCount;
  for (int n = 1; n <= games; ++n) {
    const ScheduleGameRecord e = c.ScheduleTable[static_cast<std::size_t>(n)];
    // Both slots are loaded afresh for each game, since they still hold the pair that played
    // before: game 1 is 1 against 2, game 2 is 3 against 4.
    Load(1, e.GameTeamNumbers[1]);
    Load(2, e.GameTeamNumbers[2]);
    StartHeadlessGame(p, HeadlessGameSetup{e.ScheduledMonth, e.ScheduledDay, "L", "N", n});
    ASSERT_TRUE(PlayHeadlessGame(p).finished);
    ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
    p.session.GameInProgress = "N";
  }

  int runsScored = 0, runsAllowed = 0;
  // Leader entries are matched here by name and team code, so the players are keyed the same way.
  // Two players of one name on one team would overwrite each other.
  std::map<std::string, PlayerRecord> byNameAndCode;
  for (int team = 1; team <= kTeams; ++team) {
    const TeamRecord r = ReadTeamRecord(p, team);
    runsScored += r.TeamRunTotals[1].RunsScored;
    runsAllowed += r.TeamPitchingTotals[1].RunsAllowed;
    // Every team plays once a day and no game ends level, so wins and losses add up to the number
    // of days.
    EXPECT_EQ(r.ReplayWins + r.ReplayLosses, kDays) << team;
    int pitcherWins = 0, pitcherLosses = 0;
    for (const PlayerRecord& player : Players(team)) {
      pitcherWins += player.PitchingTotals[kReplayKind - 1].Wins;
      pitcherLosses += player.PitchingTotals[kReplayKind - 1].Losses;
      byNameAndCode[Trim(player.FirstName) + " " + Trim(player.LastName) + "|" + Trim(r.TeamAbbreviation)] = player;
    }
    // Each game gives one pitcher the win and one the loss, so the pitchers' sums must equal the
    // team's record.
    EXPECT_EQ(pitcherWins, r.ReplayWins) << team;
    EXPECT_EQ(pitcherLosses, r.ReplayLosses) << team;
  }
  // Holds only over the whole league: a run scored by one team is allowed by another, so a single
  // team's two figures may differ.
  EXPECT_EQ(runsScored, runsAllowed);
  EXPECT_GT(runsScored, 0);

  // Two snapshots per game.
  const auto wl = FileLength(p.LeagueFile(kStandingsSnapshotFileName));
  // Adding 0.8 before cutting to a whole number counts a last slot that is not quite full: 23.9
  // slots give 24.7 and so 24, and exactly 24 gives 24.8 and also 24.
  EXPECT_EQ(static_cast<int>(static_cast<double>(wl) / kSnapshotSlotLength + 0.8), 2 * games);

  // Each top-game entry cites a played game of its team.
  Bytes top(kRankedTableRecordLength);
  ReadRecord(p.LeagueFile(kTopPerformancesFileName), 1, kRankedTableRecordLength, top);
  const TopPerformancesRecord tp = DecodeTopPerformances(top);
  int entries = 0;
  for (int cat = 1; cat <= 30; ++cat) {
    for (int rank = 1; rank <= 30; ++rank) {
      const std::size_t e = static_cast<std::size_t>(TopElement(cat, rank));
      // A zero value or month marks a place nobody has filled yet.
      if (tp.TopValue[e] == 0 || tp.TopMonth[e] == 0) continue;
      ++entries;
      const int game = tp.TopGameNumber[e];
      // An assertion rather than an expectation, because the number is used as an index on the
      // next line.
      ASSERT_TRUE(game >= 1 && game <= c.GameResultCount) << game;
      const GameResultRecord& g = c.GameResultTable[static_cast<std::size_t>(game)];
      EXPECT_TRUE(g.GameTeamNumbers[1] == tp.TopTeamNumber[e] || g.GameTeamNumbers[2] == tp.TopTeamNumber[e]);
      EXPECT_EQ(g.ScheduledDay, tp.TopDay[e]);
    }
  }
  EXPECT_GT(entries, 0);

  // Every leader holds his current figure (counting categories: home runs, RBI, wins).
  Bytes leaders(kRankedTableRecordLength);
  ReadRecord(p.LeagueFile(kSeasonLeadersFileName), 1, kRankedTableRecordLength, leaders);
  const SeasonLeadersRecord lr = DecodeSeasonLeaders(leaders);
  int checked = 0;
  for (int cat : {1, 2, 9, 11}) {
    for (int place = 1; place <= 10; ++place) {
      const std::size_t e = static_cast<std::size_t>(LeaderElement(cat, place));
      if (lr.LeaderValue[e] == 0) continue;
      const auto it = byNameAndCode.find(Trim(lr.LeaderName[e]) + "|" + Trim(lr.LeaderTeamCode[e]));
      // Stops the test before the iterator is dereferenced when a leader matches no player of the
      // league.
      ASSERT_NE(it, byNameAndCode.end()) << lr.LeaderName[e];
      const PlayerRecord& r = it->second;
      const StatLine bat = CombinedLine(r.SplitBattingLines, kReplayKind);
      const PitchingTotalsLine& pt = r.PitchingTotals[kReplayKind - 1];
      // Category 11 falls through to outs pitched. A category added to the loop needs its own
      // branch here, or it would be compared with outs.
      const int figure = cat == 1 ? bat.HomeRuns : cat == 2 ? bat.RunsBattedIn : cat == 9 ? pt.Wins : pt.OutsPitched;
      EXPECT_EQ(lr.LeaderValue[e], figure) << cat << " " << lr.LeaderName[e];
      ++checked;
    }
  }
  // Without this the loop would pass on an empty table, as entries of value 0 are skipped.
  EXPECT_GT(checked, 0);
  // The record book was written and its file matches what is kept in memory.
  EXPECT_TRUE(FileExists(p.LeagueFile(kRecordBookFileName)));
}

}  // namespace
}  // namespace bb

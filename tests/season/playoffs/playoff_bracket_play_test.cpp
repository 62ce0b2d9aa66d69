// Brackets of a fixture league played headless: re-seeding between rounds, a
// seventh game and its box score, and what "Clear Playoffs" takes back.
#include <algorithm>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/desktop/computer_date.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_bracket_display.h"
#include "season/playoffs/playoff_games.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/playoffs.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "records/playoff_record.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


struct PlayoffBracketPlay : ::testing::Test {
  test::TestProgram t{777};
  Program& p = t.p();
  PlayoffStateRecord& r = p.calendar->PlayoffTable[1];

  void SetUp() override {
    FixComputerDate(CivilDate{2024, 6, 5});
    test::WriteFixtureLeague(p, 12);
    p.rules->LeagueRules.ApplyRecordsToAllTime = 0;
    p.rules->LeagueRules.SaveComputerGameFilms = 0;
    p.settings->tables.MonthNames = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    LoadGameScores(p);
    p.calendar->PlayoffNumber = 1;
    // The brackets as a league's first load leaves them, options set to their defaults.
    LoadPlayoffs(p);
    r.TravelDaysOff = 1;
    r.DaysOffBetweenRounds = 1;
  }
  void TearDown() override { FixComputerDate(std::nullopt); }

  // Seeds teams 1..n into the upper half and 7..6+n into the lower one.
  void Seed(int perHalf) {
    for (int k = 1; k <= perHalf; ++k) {
      r.SeedTeams[U(k)] = static_cast<std::uint8_t>(k);
      r.SeedTeams[U(8 + k)] = static_cast<std::uint8_t>(6 + k);
    }
    ASSERT_EQ(SetPairings(p, 1), PairingResult::Paired);
    SavePlayoffs(p);
  }
  // Teams 1 and 7, the only seeds of their halves, meet in the final; every round
  // needs `wins`.
  void PairFinal(int wins) {
    const auto w = static_cast<std::uint8_t>(wins);
    r.RoundWinsNeeded = {0, w, w, w, w, 0};
    r.SeedTeams[1] = 1;
    r.SeedTeams[9] = 7;
    ASSERT_EQ(SetPairings(p, 1), PairingResult::Paired);
  }
  int Rank(int team) const {
    for (int k = 1; k <= 16; ++k)
      if (r.SeedTeams[U(k)] == team) return k <= 8 ? k : k - 8;
    return 99;
  }
  std::vector<int> Teams(int series) const { return {r.SeriesHomeTeam[U(series)], r.SeriesOtherTeam[U(series)]}; }

  // Six seeds a half, one-game rounds: round 1 is series 2, 3, 6 and 7, seeds 1 and
  // 2 wait in series 9 and 10 (11 and 12 below). Plays round 1, reads the brackets
  // back (re-seeding them when asked) and checks round 2's pairs.
  void PlayRoundOne(bool reseed) {
    r.RoundWinsNeeded = {0, 1, 1, 1, 1, 0};
    r.ReseedBetweenRounds = reseed ? 1 : 0;
    Seed(6);
    for (int s : {2, 3, 6, 7}) ASSERT_EQ(PlayoffAutoCommand(p, s), PlayoffGameCheck::Ready) << s;
    EXPECT_TRUE(t.prompts().Failures().empty());
    const PlayoffStateRecord played = r;
    LoadPlayoffs(p);
    for (const auto& [a, b, top] : {std::tuple{9, 10, 1}, std::tuple{11, 12, 7}}) {
      const int w1 = SeriesWinner(played, a == 9 ? 2 : 6), w2 = SeriesWinner(played, a == 9 ? 3 : 7);
      ASSERT_NE(w1, 0);
      ASSERT_NE(w2, 0);
      std::vector<int> four = {top, top + 1, w1, w2};
      std::sort(four.begin(), four.end(), [this](int x, int y) { return Rank(x) < Rank(y); });
      if (reseed) {
        // The best remaining seed meets the worst, the other two each other.
        EXPECT_EQ(Teams(a), (std::vector<int>{four[0], four[3]})) << a;
        EXPECT_EQ(Teams(b), (std::vector<int>{four[1], four[2]})) << b;
      } else {
        EXPECT_EQ(Teams(a), (std::vector<int>{top, w1})) << a;
        EXPECT_EQ(Teams(b), (std::vector<int>{top + 1, w2})) << b;
      }
    }
  }

  std::vector<ManagerRecord> Managers() {
    const Bytes file = ReadWholeFile(p.LeagueFile(kManagerFileName));
    std::vector<ManagerRecord> out;
    for (std::size_t at = 0; at + kManagerRecordLength <= file.size(); at += kManagerRecordLength)
      out.push_back(DecodeManager(Bytes(file.begin() + static_cast<std::ptrdiff_t>(at),
                                        file.begin() + static_cast<std::ptrdiff_t>(at + kManagerRecordLength))));
    return out;
  }
};

TEST_F(PlayoffBracketPlay, RoundTwoKeepsItsPlacesWithoutReSeeding) { PlayRoundOne(false); }

// Re-seeded after round 1, and round 3's pairs give the better seed home advantage;
// the bracket then plays to a champion.
TEST_F(PlayoffBracketPlay, ReSeedingBetweenRounds) {
  PlayRoundOne(true);
  for (int s = 9; s <= 12; ++s) ASSERT_EQ(PlayoffAutoCommand(p, s), PlayoffGameCheck::Ready) << s;
  LoadPlayoffs(p);
  for (int s : {13, 14}) {
    ASSERT_NE(r.SeriesHomeTeam[U(s)], 0);
    ASSERT_NE(r.SeriesOtherTeam[U(s)], 0);
    EXPECT_LT(Rank(r.SeriesHomeTeam[U(s)]), Rank(r.SeriesOtherTeam[U(s)])) << s;
  }
  EXPECT_EQ(PlayBracketGames(p), 3);
  const int champion = PlayoffChampion(r);
  EXPECT_TRUE(champion == r.SeriesHomeTeam[15] || champion == r.SeriesOtherTeam[15]);
  EXPECT_NE(champion, 0);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// "Auto" on a best-of-7 at three wins each plays game 7 at the home team's park
// ("2-3-2") and leaves nothing to press; its box score opens from the detail frame.
TEST_F(PlayoffBracketPlay, TheSeventhGameAndItsBoxScore) {
  PairFinal(4);
  ASSERT_EQ(Teams(15), (std::vector<int>{1, 7}));
  r.SeriesHomeWins[15] = 3;
  r.SeriesOtherWins[15] = 3;
  SavePlayoffs(p);

  PlayoffWindowState w;
  ActivatePlayoffsWindow(p, w);
  ASSERT_TRUE(DisplayGames(p, w).series[15].autoEnabled);
  ASSERT_TRUE(PlayoffAutoPlay(p, w, 15));
  EXPECT_EQ(w.SelectedSeries, 15);
  EXPECT_EQ(w.SelectedGameNumber, 7);
  EXPECT_TRUE(w.detailShown);
  EXPECT_EQ(p.session.GameInProgress, "N");
  const PlayoffBracketView v = DisplayGames(p, w);
  EXPECT_FALSE(v.series[15].autoEnabled);
  EXPECT_FALSE(v.series[15].playEnabled);
  EXPECT_EQ(r.SeriesHomeWins[15] + r.SeriesOtherWins[15], 7);
  EXPECT_NE(PlayoffChampion(r), 0);
  LoadGameScores(p);
  ASSERT_EQ(p.calendar->GameResultCount, 1);
  const GameResultRecord& game = p.calendar->GameResultTable[1];
  EXPECT_EQ(game.ResultGameKind, 'P');
  EXPECT_EQ(game.GameTeamNumbers[2], 1);  // at the home team's park

  const PlayoffDetailView detail = DisplayDetailBox(p, w);
  ASSERT_EQ(detail.games.size(), 7u);
  EXPECT_EQ(detail.caption, "Town7 vs Town1");
  // Games 1 to 6 were never played here: no box score.
  t.prompts().ExpectMessage("Box file is not available!");
  EXPECT_FALSE(ShowPlayoffGameBox(p, w, 0).shown);
  const BoxReport box = ShowPlayoffGameBox(p, w, 6);
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.kind, "BOX");
  EXPECT_EQ(box.headline, "Playoff: " + detail.games[6]);
  const std::string date = TableText(p.settings->tables.MonthNames, game.ScheduledMonth) + " " +
                           std::to_string(game.ScheduledDay) + " Town";
  EXPECT_EQ(detail.games[6].rfind(date, 0), 0u) << detail.games[6];
  ASSERT_FALSE(box.lines.empty());
  EXPECT_TRUE(std::filesystem::exists(t.league() / "VPC.txt"));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// "Auto" on a series one of whose teams has nobody available on the game's date (a
// historical season's players past their last day with the club) refuses the game
// as "Play" does, rather than starting a game that stops in its first innings and
// then doing nothing at all; once the players are back the same press plays it.
TEST_F(PlayoffBracketPlay, AutoRefusesATeamWithTooFewPlayersAvailableAndSaysWhich) {
  PairFinal(4);
  SavePlayoffs(p);
  p.rules->LeagueRules.UseTransactionDates = 1;
  SaveLeagueRules(p);
  // Team 7's players with the club from June 1 only (the games fall on January
  // dates here), or all year.
  const auto withClubFrom = [this](int month) {
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = 7;
    p.working->SlotTeamNumber[1] = 7;
    LoadTeam(p);
    for (int k = 1; k <= test::kFixturePlayersPerTeam; ++k) {
      PlayerRecord& player = p.working->PlayerTable[1][U(k)];
      player.AvailableFromMonth = static_cast<decltype(player.AvailableFromMonth)>(month);
      player.AvailableFromDay = 1;
      player.AvailableToMonth = 12;
      player.AvailableToDay = 31;
    }
    SaveTeam(p);
  };
  ASSERT_EQ(r.PlayoffGameMonth[U(PlayoffGameEntry(15, 1))], 1);
  withClubFrom(6);

  PlayoffWindowState w;
  ActivatePlayoffsWindow(p, w);
  t.prompts().ExpectMessage("Town7 Does Not Have Enough Players!");
  t.prompts().ExpectMessage("Town7 Does Not Have Enough Players!");
  EXPECT_FALSE(PlayoffAutoPlay(p, w, 15));
  EXPECT_EQ(PlayoffAutoCommand(p, 15), PlayoffGameCheck::TooFewPlayers) << "told once for each press";
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(r.SeriesHomeWins[15] + r.SeriesOtherWins[15], 0);
  LoadGameScores(p);
  EXPECT_EQ(p.calendar->GameResultCount, 0);

  withClubFrom(1);
  ASSERT_TRUE(PlayoffAutoPlay(p, w, 15));
  EXPECT_EQ(r.SeriesHomeWins[15] + r.SeriesOtherWins[15], 1);
  LoadGameScores(p);
  EXPECT_EQ(p.calendar->GameResultCount, 1);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// The managers' playoff won-lost records follow the games, and "Clear Playoffs"
// sets every one back to 0 and leaves the rest of each record as it was.
TEST_F(PlayoffBracketPlay, ClearPlayoffsResetsTheManagersPlayoffRecords) {
  PairFinal(2);
  SavePlayoffs(p);
  const int games = PlayBracketGames(p);
  ASSERT_GE(games, 2);
  std::vector<ManagerRecord> before = Managers();
  ASSERT_GE(before.size(), 7u);
  int wins = 0, losses = 0;
  for (const ManagerRecord& m : before) {
    wins += m.PlayoffWins;
    losses += m.PlayoffLosses;
  }
  EXPECT_EQ(wins, games);
  EXPECT_EQ(losses, games);

  t.prompts().ExpectMessage("Clear all pairings, results and playoff statistics?", PromptAnswer::Yes);
  ASSERT_TRUE(ClearPlayoffs(p));
  const std::vector<ManagerRecord> after = Managers();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].PlayoffWins, 0) << i + 1;
    EXPECT_EQ(after[i].PlayoffLosses, 0) << i + 1;
    before[i].PlayoffWins = before[i].PlayoffLosses = 0;
    EXPECT_EQ(EncodeManager(after[i]), EncodeManager(before[i])) << i + 1;
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb

// A whole seeded game in which a person, from a script, makes each kind of change
// once: a reliever warmed, a mound visit, the infield moved in, a pitching change,
// a pinch hitter, a pinch runner and a fielder off the bench. However the game goes
// on, its box-score entries and its lineups agree at the end, and the posted box
// score lists each batting place's players in the order they came in.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/substitution/substitution.h"
#include "game/box_score.h"
#include "game/game_completion.h"
#include "game/substitution/quick_windows.h"
#include "manager/person/defensive_moves.h"
#include "manager/person/field_changes.h"
#include "manager/person/person_changes.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/computer_date.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "records/game/box_score_record.h"
#include "records/player/player_record.h"
#include "support/fixture_league.h"
#include "support/one_game_schedule.h"
#include "support/test_program.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


bool AtPlateAppearanceStart(const GameState& g) { return g.Balls == 0 && g.Strikes == 0; }

struct ScriptedPerson {
  test::TestProgram& t;
  Program& p;
  bool warmed = false, changed = false, hit = false, ran = false, fielded = false, visited = false, shifted = false;

  // The home side (2) is the person's.
  void Act() {
    GameState& g = *p.game;
    if (!AtPlateAppearanceStart(g)) return;
    if (g.FieldingSide == 2) Defend(g);
    else Attack(g);
  }

  void Defend(GameState& g) {
    BullpenRequest req;
    req.side = 2;
    req.showStarters = true;
    req.analysisOn = false;
    const BullpenView v = DisplayBullpen(p, req);
    std::vector<int> relievers = v.relief[1];
    relievers.insert(relievers.end(), v.relief[2].begin(), v.relief[2].end());
    if (relievers.empty()) return;
    if (!warmed && g.Inning >= 2) {
      const int r = relievers[0];
      const PitchingTotalsLine& real = p.working->PlayerTable[2][U(r)].PitchingTotals[kRealKind - 1];
      t.prompts().ExpectMessage("Start warming up", PromptAnswer::Yes);
      if (WarmUpsNeeded(real.GamesStarted, real.GamesPitched) > 2)
        t.prompts().ExpectMessage("is typically a starter", PromptAnswer::Yes);
      warmed = ToggleWarmUp(p, 2, r);
    }
    if (warmed && !visited && g.Inning >= 3) {
      g.CallingTeamSide = 2;
      t.prompts().ExpectMessage(Trim(p.working->PlayerTable[2][U(g.PlayerAtPosition[2][1])].LastName));
      visited = MenuMoundTrip(p, false);
    }
    if (!shifted && g.Inning >= 3 && g.driver.PlayCallSide == "DEFENSE") {
      shifted = InfieldLabelClicked(p);
      shifted = shifted && InfieldLabelClicked(p);  // "HALFWAY"
    }
    const int pitcher = g.PlayerAtPosition[2][1];
    if (!changed && g.Inning >= 4 && g.Outs == 0 && PitcherBattersFacedToday(p, 2, pitcher) > 0) {
      PitchingChangeRequest r;
      r.side = 2;
      r.pitcher = relievers[0];
      changed = ChangePitcher(p, r);
      EXPECT_TRUE(changed);
    }
    if (changed && !fielded && g.Inning >= 6) {
      const QuickBenchView bench = DisplayQuickBench(p, 8, true);
      for (std::size_t k = 0; k < bench.players.size() && !fielded; ++k) {
        if (bench.entries[k][0] == '*') continue;
        t.prompts().ExpectMessage("as the new Center Fielder?", PromptAnswer::Yes);
        fielded = SubstituteFielder(p, 8, bench.players[k], false);
        EXPECT_TRUE(fielded);
      }
    }
  }

  void Attack(GameState& g) {
    if (!hit && g.Inning >= 5) {
      PinchHitterRequest req;
      req.analysisOn = false;
      const PinchHitterView v = DisplayPinchHitters(p, req);
      for (int hand = 1; hand <= 3 && !hit; ++hand) {
        if (v.candidates[U(hand)].empty()) continue;
        t.prompts().ExpectMessage("to pinch hit?", PromptAnswer::Yes);
        hit = SendUpPinchHitter(p, v.candidates[U(hand)][0]);
        EXPECT_TRUE(hit);
      }
    }
    const int onFirst = g.Runners.RunnerOnBase(1);
    if (hit && !ran && onFirst > 0) {
      const PinchRunnerView v = DisplayPinchRunners(p, 2, false);
      if (v.runners.empty()) return;
      int place = 0;
      for (int k = 1; k <= 9; ++k)
        if (g.BattingOrder[2][U(k)] == onFirst) place = k;
      if (place == 0) return;
      t.prompts().ExpectMessage("to run?", PromptAnswer::Yes);
      ran = SendInPinchRunner(p, 1, place, v.runners[0]);
      EXPECT_TRUE(ran);
    }
  }
};

void ExpectBoxAndLineupAgree(Program& p) {
  const GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    std::set<int> entries;
    std::array<int, 10> perPlace{};
    for (int r = 1; r <= kRosterSize; ++r) {
      const int code = g.LineupSpotCode[side][U(r)];
      if (code == 0) continue;
      EXPECT_TRUE(entries.insert(code).second) << "two players share entry " << code;
      const int place = code / 20;
      ASSERT_TRUE(place >= 1 && place <= 9) << code;
      ++perPlace[U(place)];
    }
    for (int place = 1; place <= 9; ++place) {
      const int who = g.BattingOrder[side][U(place)];
      ASSERT_GT(who, 0) << "place " << place;
      EXPECT_EQ(g.LineupSpotCode[side][U(who)] / 20, place) << "place " << place;
      EXPECT_EQ(g.BattingSlotPlayerCount[side][U(place)], perPlace[U(place)]) << "place " << place;
    }
    // A side whose pinch hitter or runner has not yet taken the field may leave as
    // many positions open (the game can end while it bats).
    int waiting = 0;
    for (int place = 1; place <= 9; ++place) {
      const int code = g.BattingOrderPosition[side][U(place)];
      waiting += code == 11 || code == 12 ? 1 : 0;
    }
    std::set<int> fielders;
    int open = 0;
    for (int pos = 1; pos <= 9; ++pos) {
      const int who = g.PlayerAtPosition[side][U(pos)];
      if (who == 0) {
        ++open;
        continue;
      }
      EXPECT_TRUE(fielders.insert(who).second) << "position " << pos;
    }
    EXPECT_LE(open, side == g.BattingSide ? waiting : 0);
    const int used = g.PitchersUsedCount[side];
    if (g.PlayerAtPosition[side][1] > 0) { EXPECT_EQ(g.PitchersUsedList[side][U(used)], g.PlayerAtPosition[side][1]); }
    for (int k = 1; k <= used; ++k) {
      const PlayerRecord& r = p.working->PlayerTable[U(side)][g.PitchersUsedList[side][U(k)]];
      EXPECT_EQ(r.PitchingTotals[kGameKind - 1].GamesPitched, 1) << k;
    }
  }
}

// Who came into each of the home side's batting places, in the order they came in,
// seen from outside: each time a place's occupant changes to a player not yet in
// the lineup, that player is the place's next entry.
struct PlaceEntries {
  std::array<std::vector<int>, 10> byPlace;
  std::set<int> seen;

  void Note(const GameState& g) {
    for (int place = 1; place <= 9; ++place) {
      const int who = g.BattingOrder[2][U(place)];
      if (who > 0 && seen.insert(who).second) byPlace[U(place)].push_back(who);
    }
  }
  int Substitutes() const {
    int n = 0;
    for (int place = 1; place <= 9; ++place) n += std::max(0, static_cast<int>(byPlace[U(place)].size()) - 1);
    return n;
  }
};

bool StartsWith(const std::string& line, const std::string& head) { return line.compare(0, head.size(), head) == 0; }

// The posting date, given back to the clock however the test ends.
struct FixedPostingDate {
  FixedPostingDate() { FixComputerDate(CivilDate{2024, 6, 16}); }
  ~FixedPostingDate() { FixComputerDate(std::nullopt); }
};

TEST(PersonGame, EachKindOfChangeOnceAndTheBoxAgrees) {
  const FixedPostingDate date;
  test::TestProgram t(20240611);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  test::LayOneGameSchedule(p);
  LoadGameScores(p);
  p.rules->LeagueRules.BullpenWarmUpRule = 1;
  StartHeadlessGame(p, HeadlessGameSetup{6, 15, "L", "N", 1});
  ScriptedPerson person{t, p};
  PlaceEntries entries;
  entries.Note(*p.game);
  int plays = 0;
  while (IsYes(p.session.GameInProgress) && !IsYes(p.session.GameOver) && plays < 5000) {
    person.Act();
    entries.Note(*p.game);
    PlayNextPlay(p);
    entries.Note(*p.game);
    ++plays;
  }
  EXPECT_TRUE(IsYes(p.session.GameOver));
  EXPECT_TRUE(person.warmed);
  EXPECT_TRUE(person.changed);
  EXPECT_TRUE(person.hit);
  EXPECT_TRUE(person.fielded);
  EXPECT_TRUE(person.ran);
  EXPECT_TRUE(person.visited);
  EXPECT_TRUE(person.shifted);
  EXPECT_TRUE(t.prompts().Failures().empty());
  ExpectBoxAndLineupAgree(p);

  // The game posts, and its box score, read back from the league folder, lists the
  // home side's batters place by place: the starter, then each substitute indented,
  // in the order they came in, on consecutive lines.
  ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
  EXPECT_GE(entries.Substitutes(), 3);  // the pinch hitter, the pinch runner, the fielder at least
  test::TestProgram reader;
  reader.p().folders.ActiveLeagueFolder = t.league();
  ASSERT_EQ(ReadBoxScore(reader.p(), "BOX1.BOX", kBoxFormatYear), BoxReadResult::Read);
  const BoxTextRecord& box = reader.p().game->BoxSet.BoxTextTable;
  std::vector<std::string> lines(box.BoxLines.begin(), box.BoxLines.begin() + box.BoxLineCount);
  std::vector<std::string> expected;
  for (int place = 1; place <= 9; ++place)
    for (std::size_t n = 0; n < entries.byPlace[U(place)].size(); ++n) {
      const std::string name = Trim(p.working->PlayerTable[2][U(entries.byPlace[U(place)][n])].ShortName);
      expected.push_back((n == 0 ? "" : " ") + name + " ");
    }
  ASSERT_FALSE(expected.empty());
  // The home side's batters stand in the box's second column, which starts where
  // its leadoff starter's line does.
  std::size_t row = 0, column = std::string::npos;
  for (; row < lines.size() && column == std::string::npos; ++row) {
    const std::size_t at = lines[row].find("  " + expected[0]);
    if (at != std::string::npos) column = at + 2;
  }
  ASSERT_NE(column, std::string::npos) << expected[0];
  --row;
  for (const std::string& head : expected) {
    ASSERT_LT(row, lines.size()) << "box ends before " << head;
    const std::string home = lines[row].size() > column ? lines[row].substr(column) : std::string();
    EXPECT_TRUE(StartsWith(home, head)) << "expected '" << head << "', box has '" << home << "'";
    ++row;
  }
}

}  // namespace
}  // namespace bb

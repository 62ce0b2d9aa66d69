// A small finished game laid out by hand for the posting steps' tests: two teams in
// slots 1 and 2 with a few players each, this game's lines set field by field, and
// scripted draws.
#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb::test {

// Each test gets its own fixture object and so its own program. SetUp lays out the finished game,
// and a test then calls the helpers to overwrite just the lines it needs.
struct PostingUnit : ::testing::Test {
  TestProgram t;
  // Bound from t, so t has to stay declared above it: members initialise in declaration order.
  Program& p = t.p();

  void SetUp() override {
    WorkingSet& w = *p.working;
    // Set before the Player calls below, which copy the team number from here. Slot and team
    // number coincide (1 and 2), so one index serves both tables.
    w.SlotTeamNumber = {0, 1, 2, 0};
    Team(1, "Boston", "BOS");
    Team(2, "New York", "NYY");
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 12; ++k) Player(side, k, "Last" + std::to_string(side) + "_" + std::to_string(k));
    GameState& g = *p.game;
    g.ScheduleMonth = 6;
    g.ScheduleDay = 5;
    g.Inning = 9;
    g.RegulationInnings = 9;
    g.pitchModel.GameSeasonYear = 1985;
    p.session.GameKind = "L";
    p.session.GameInProgress = "Y";
    p.session.GameOver = "Y";
  }

  void Team(int team, const std::string& city, const std::string& code) {
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
    // Pads with blanks to 15 characters ("New York" gets 7). A longer city would wrap the unsigned
    // subtraction, so keep names within 15.
    r.TeamCity = city + std::string(15 - city.size(), ' ');
    r.TeamAbbreviation = code;
    r.TeamSeasonYear = 1985;
    r.TeamInUse = 1;
  }
  // Without a name this only looks the record up; with one it also fills in the identity,
  // numbering side 2, player 3 as 203.
  PlayerRecord& Player(int side, int k, const std::string& last = "") {
    PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
    if (!last.empty()) {
      r.LastName = last;
      r.FirstName = "First";
      r.ShortName = last;
      r.PlayerTeamNumber = static_cast<std::int16_t>(p.working->SlotTeamNumber[static_cast<std::size_t>(side)]);
      r.PlayerRecordNumber = static_cast<std::int16_t>(side * 100 + k);
      r.StatYear = 1985;
    }
    return r;
  }
  // This game's batting line (vs right-handers).
  StatLine& Bat(int side, int k) { return BlockLine(Player(side, k).SplitBattingLines, 2, kGameKind); }
  StatLine& Allowed(int side, int k) { return BlockLine(Player(side, k).SplitPitchingLines, 2, kGameKind); }
  // Kinds count from 1 and this array from 0, hence the subtraction.
  PitchingTotalsLine& Pitching(int side, int k) { return Player(side, k).PitchingTotals[kGameKind - 1]; }
  BattingExtraLine& Extra(int side, int k) { return Player(side, k).BattingExtrasByKind[kGameKind - 1]; }
  FieldingLine& Field(int side, int k, int pos) {
    return Player(side, k).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))];
  }
  // The code stored is place * 20 + 1, so place 1 gives 21 and place 3 gives 61.
  void InLineup(int side, int k, int place = 1) {
    p.game->LineupSpotCode[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)] = place * 20 + 1;
    Extra(side, k).GamesPlayed = 1;
  }
  // Assigns rather than adds, so a repeated call replaces the earlier outing. It doesn't list the
  // pitcher as used; PitchersUsed does that.
  void Pitched(int side, int k, int outs, int earned, int hits, int walks = 0, int strikeouts = 0) {
    PitchingTotalsLine& t = Pitching(side, k);
    t.GamesPitched = 1;
    t.OutsPitched = static_cast<std::int16_t>(outs);
    t.EarnedRuns = static_cast<std::int16_t>(earned);
    // Every run counts as earned; a test wanting unearned runs changes this afterwards.
    t.PitcherRunsAllowed = static_cast<std::int16_t>(earned);
    t.BattersFaced = static_cast<std::int16_t>(outs + hits + walks);
    StatLine& a = Allowed(side, k);
    a.BaseHits = static_cast<std::int16_t>(hits);
    a.BasesOnBalls = static_cast<std::int16_t>(walks);
    a.Strikeouts = static_cast<std::int16_t>(strikeouts);
    // Four pitches per batter faced: 27 outs, 2 hits and 1 walk make 30 batters and 120 pitches.
    // Set another count after this call, or it is overwritten.
    p.game->GamePitchCount[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)] = static_cast<std::int16_t>(4 * (outs + hits + walks));
  }
  void PitchersUsed(int side, std::initializer_list<int> ks) {
    GameState& g = *p.game;
    int n = 0;
    // The pre-increment fills from element 1, leaving element 0 alone.
    for (int k : ks) g.PitchersUsedList[static_cast<std::size_t>(side)][static_cast<std::size_t>(++n)] = static_cast<std::uint8_t>(k);
    g.PitchersUsedCount[static_cast<std::size_t>(side)] = n;
  }
  void Score(int visitors, int home) {
    GameState& g = *p.game;
    g.RunsBySide = {0, visitors, home};
    // A tie makes the home side, 2, the leading one.
    g.LeadingSide = home >= visitors ? 2 : 1;
    g.TrailingSide = 3 - g.LeadingSide;
  }
  // The next RandomInt(n) gives `value`.
  void Draw(int n, int value) { p.rng.Queue((value - 0.5) / n); }
};

}  // namespace bb::test

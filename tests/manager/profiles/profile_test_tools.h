// The two fixture teams loaded, with team 1 in slot 1 as the team the default
// routines work on, and small setters for the real-season lines the cases vary.
#pragma once

#include <cstdint>
#include <string>

#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb::test {

// The object owns its TestProgram, so references obtained from it are good only while it lives.
// Records are changed in place, in memory, which means a reference taken before a setter or a
// default routine runs also sees the result.
class ProfileTeam {
 public:
  ProfileTeam() {
    LoadFixtureTeams(p());
    p().working->CurrentTeam = 1;
    p().working->TeamSlot = 1;
  }
  Program& p() { return t_.p(); }
  PlayerRecord& Player(int r) { return p().working->PlayerTable[1][static_cast<std::size_t>(r)]; }
  ManagerRecord& Manager() { return p().directory->ManagerTable[1]; }
  void SetSeason(int year) { p().directory->TeamTable[1].TeamSeasonYear = static_cast<std::int16_t>(year); }
  void SetQualityUsage(bool on) { Manager().PlayerUsagePreference = on ? 1 : 0; }

  // A pitcher's real totals.
  void SetPitching(int r, int g, int gs, int sv, int outs, int er, int cg = 0) {
    // kRealKind counts from 1 and the array from 0.
    PitchingTotalsLine& t = Player(r).PitchingTotals[kRealKind - 1];
    // Games, starts, saves and complete games are narrowed to bytes, so a case must keep them at
    // 255 or less. Outs and earned runs have 16 bits.
    t.GamesPitched = static_cast<std::uint8_t>(g);
    t.GamesStarted = static_cast<std::uint8_t>(gs);
    t.Saves = static_cast<std::uint8_t>(sv);
    t.OutsPitched = static_cast<std::int16_t>(outs);
    t.EarnedRuns = static_cast<std::int16_t>(er);
    t.CompleteGames = static_cast<std::uint8_t>(cg);
  }
  void SetGamesAt(int r, int pos, int games) {
    Player(r).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition =
        static_cast<std::uint8_t>(games);
  }
  // This takes the real-season games away at all nine positions, so a case can then give back just
  // the ones it needs with SetGamesAt.
  void ClearFieldingGames(int r) {
    for (int pos = 1; pos <= 9; ++pos) SetGamesAt(r, pos, 0);
  }
  // A batting line against one hand of pitcher (1 left, 2 right).
  void SetBatting(int r, int hand, int ab, int hits, int homeRuns, int walks) {
    // The line starts fresh, so a second call for the same hand replaces the earlier figures and
    // does not add to them.
    StatLine s;
    s.AtBats = static_cast<std::int16_t>(ab);
    s.BaseHits = static_cast<std::int16_t>(hits);
    s.HomeRuns = static_cast<std::uint8_t>(homeRuns);
    s.BasesOnBalls = static_cast<std::int16_t>(walks);
    BlockLine(Player(r).SplitBattingLines, hand, kRealKind) = s;
    // The combined line is derived from the splits and has to be rebuilt after them, or routines
    // that read it would see old totals.
    Player(r).CombinedBattingLine = CombinedLine(Player(r).SplitBattingLines, kRealKind);
  }
  void SetGamesPlayed(int r, int games) {
    Player(r).BattingExtrasByKind[kRealKind - 1].GamesPlayed = static_cast<std::int16_t>(games);
  }

 private:
  TestProgram t_;
};

}  // namespace bb::test

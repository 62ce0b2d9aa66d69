// Small player and league fixtures for the game-day derivation tests.
#pragma once

#include "program/program.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "records/player/player_record.h"
#include "program/rules_state.h"
#include "program/working_set.h"

namespace bb::test {

inline PitchingTotalsLine& RealPitching(PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1]; }
inline PitchingTotalsLine& ReplayPitching(PlayerRecord& r) { return r.PitchingTotals[kReplayKind - 1]; }
inline FieldingLine& RealFielding(PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
}

// A pitcher of `year` with real games, starts and outs.
inline PlayerRecord Pitcher(int games, int starts, int outs, int year = 2010, int league = 1) {
  PlayerRecord r;
  r.StatYear = static_cast<std::int16_t>(year);
  r.StatLeague = static_cast<std::int16_t>(league);
  RealPitching(r).GamesPitched = static_cast<std::uint8_t>(games);
  RealPitching(r).GamesStarted = static_cast<std::uint8_t>(starts);
  RealPitching(r).OutsPitched = static_cast<std::int16_t>(outs);
  RealFielding(r, 1).GamesAtPosition = static_cast<std::uint8_t>(games);
  return r;
}

// A position player with real games at `position` and `perGame` plate appearances a
// game (all of them at-bats, split evenly between the two hands).
inline PlayerRecord Fielder(int position, int games, double perGame = 4.0, int year = 2010, int league = 1) {
  PlayerRecord r;
  r.StatYear = static_cast<std::int16_t>(year);
  r.StatLeague = static_cast<std::int16_t>(league);
  r.BattingExtrasByKind[kRealKind - 1].GamesPlayed = static_cast<std::int16_t>(games);
  RealFielding(r, position).GamesAtPosition = static_cast<std::uint8_t>(games);
  int atBats = static_cast<int>(perGame * (games + 1));
  BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats = static_cast<std::int16_t>(atBats / 2);
  BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats = static_cast<std::int16_t>(atBats - atBats / 2);
  return r;
}

// An era row with a season length and modern league rates (per 1000 at-bats).
inline void SetEraRow(Program& p, int league, int year, int seasonGames) {
  EraRecord& e = p.era->EraTable(league, year);
  e.EraSeasonGames = static_cast<std::int16_t>(seasonGames);
  e.EraHits = 255;
  e.EraDoubles = 50;
  e.EraTriples = 5;
  e.EraHomeRuns = 30;
  e.EraWalks = 90;
  e.EraStrikeouts = 210;
  e.EraErrors = 12;
}

inline void PutInSlot(Program& p, int slot, int rosterIndex, const PlayerRecord& r) {
  p.working->PlayerTable[slot][rosterIndex] = r;
}

}  // namespace bb::test

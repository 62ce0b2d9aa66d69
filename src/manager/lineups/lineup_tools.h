// Small reads the lineup routines share: a player's real and replay games at a
// position, his depth-chart rank and range there, his era's season length, the
// opposing starter's hand, and the lineup tables of a side.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/session/game_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb {

struct ManagerScratch;
struct ManagerRecord;
struct ManagerLineupRecord;

namespace lineup {

inline int OtherSide(int side) { return side == 1 ? 2 : 1; }

// Real (kind 1) and replay (kind 2) games at position 1..9.
inline int RealGames(const PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
}
inline int ReplayGames(const PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, pos))].GamesAtPosition;
}
inline int OutfieldGames(const PlayerRecord& r) { return RealGames(r, 7) + RealGames(r, 8) + RealGames(r, 9); }
// Depth-chart rank 0..7 at position 2..10 against a hand (1 left, 2 right).
inline int Depth(const PlayerRecord& r, int hand, int pos) {
  if (pos < 2 || pos > 10) return 0;
  int row = hand == 1 ? 0 : 9;
  return r.DepthChartChoice[static_cast<std::size_t>(row + pos - 2)];
}
inline bool OnDepthChart(const PlayerRecord& r, int pos) { return Depth(r, 1, pos) > 0 || Depth(r, 2, pos) > 0; }
// His own range at position 1..9.
inline int Range(const PlayerRecord& r, int pos) {
  return pos >= 1 && pos <= 9 ? r.FieldingRange[static_cast<std::size_t>(pos - 1)] : 0;
}
inline int RealGamesPlayed(const PlayerRecord& r) { return r.BattingExtrasByKind[kRealKind - 1].GamesPlayed; }
inline int ReplayGamesPlayed(const PlayerRecord& r) { return r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed; }
inline int GameGamesPlayed(const PlayerRecord& r) { return r.BattingExtrasByKind[kGameKind - 1].GamesPlayed; }
inline int RealGamesPitched(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1].GamesPitched; }
inline int RealGamesStarted(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1].GamesStarted; }
// Replay at-bats against both hands.
int ReplayAtBats(const PlayerRecord& r);
// The mark the realistic-rest rule leaves on a player who must sit.
inline bool RestMark(const PlayerRecord& r) { return r.InjuredUntilMonth > 98; }
// The position 1..9 with the most real games (ties to the lower), `none` without games.
int MostPlayedPosition(const PlayerRecord& r, int none);

// Games of his statistics season (162 for an unknown one) and that over 162.
int SeasonGames(Program& p, const PlayerRecord& r);
double SeasonScale(Program& p, const PlayerRecord& r);

bool InGame(Program& p);      // GameInProgress
bool Underway(Program& p);    // GameUnderway
bool SettingUp(Program& p);   // in progress, not under way
bool PlayoffGame(Program& p);
// The side's team and whether a roster place holds one of its players.
int TeamOf(Program& p, int side);
// Asked for every roster place at every bench rating and lineup attempt, so it is
// inline and reads the working set directly (with the same index clamping as
// SidePlayer and SideTeamNumber).
inline bool TeamPlayer(Program& p, int side, int r) {
  const WorkingSet& w = *p.working;
  const auto s = static_cast<std::size_t>(std::clamp(side, 0, kSlotCount));
  const PlayerRecord& rec = w.PlayerTable[s][static_cast<std::size_t>(std::clamp(r, 0, kRosterPlaces))];
  return rec.PlayerTeamNumber != 0 && rec.PlayerTeamNumber == w.SlotTeamNumber[s];
}
// The roster places TeamPlayer accepts for side 1 or 2, in roster order (none for
// another side or a side without a team): the loops over a side's players walk
// these instead of every place.
struct TeamRoster {
  const std::uint8_t* first = nullptr;
  int count = 0;
  const std::uint8_t* begin() const { return first; }
  const std::uint8_t* end() const { return first + count; }
};
TeamRoster TeamRosterOf(Program& p, int side);
// 1 when the opposing starter throws left, else 2 (also with nobody on the mound).
int OpposingHand(Program& p, int side);
// The side's team games played (replay wins and losses).
int TeamGamesPlayed(Program& p, int side);
// Rule flag 47: outfielders may play any outfield spot.
bool OutfieldRule(Program& p);
// The two manager records of the side's team (empty records for no team).
const ManagerRecord& TeamManager(Program& p, int side);
const ManagerLineupRecord& TeamPlan(Program& p, int side);
// The side's manager is the computer.
bool ComputerSide(Program& p, int side);

// The position (1..10) and batting place (1..10) the side's player holds; 0 when none.
// Inline: the lineup routines ask them for every candidate.
inline int PositionHeld(const GameState& g, int side, int r, int upTo = 10) {
  for (int pos = 1; pos <= upTo; ++pos)
    if (g.PlayerAtPosition[side][pos] == r) return pos;
  return 0;
}
inline int PlaceHeld(const GameState& g, int side, int r, int upTo = 10) {
  for (int place = 1; place <= upTo; ++place)
    if (g.BattingOrder[side][place] == r) return place;
  return 0;
}
// A player of the side who may still come into the game (not used in it, not held
// out of it, in no batting place or position): whom the lineup builder's last
// choice for an empty position takes. The second asks it of every roster place.
bool FreshToComeIn(Program& p, int side, int r);
bool AnyoneFreshToComeIn(Program& p, int side);
// A statistics text (" .345", "1.000", " 6.3", "100.") read back exactly as
// ParseStatText reads it, without its copies for the usual shapes.
double StatFigure(const std::string& text);

// The averages, on-base figures and runs created per game of a roster player's real
// season by split (1 against left-handers, 2 against right-handers, 3 both; 0 unused),
// each the number its rate-statistics text reads back as, and with the same repairs of
// his day and night lines, worked out without the texts. Outside the roster's places
// every figure is 0, as the texts are empty there.
struct RealSplitFigures {
  std::array<double, 4> avg{}, obp{}, rc{};
};
// With `hand` 1 or 2 only that split and split 3 are worked out; the other split's
// figures stay 0 (the repairs are made all the same).
RealSplitFigures RealSplitFiguresOf(Program& p, int slot, int r, int hand = 0);

// The first entry k >= from of the plan's table of opposing pitchers that names
// pitcher `id`; the table's size when none does. Most teams name few pitchers, so
// the table is passed over a block at a time.
std::size_t NextOpposingPitcherEntry(const ManagerLineupRecord& plan, int id, std::size_t from);

// DhInUse.
bool DhOn(const GameState& g);
// The team's league plays with a designated hitter (the rule outside a game).
bool TeamLeagueUsesDh(Program& p, int team);

}  // namespace lineup
}  // namespace bb

// The fielding leader boards of one position: the fielding-percentage board of the
// fielders whose chances per team game pass the position's test, and twelve counting
// boards of everyone who played there, with their fixed-width lines. The league's
// weighted fielding value per out, which runs saved are measured against, is summed
// from the records in memory once per build.
#pragma once

#include <array>
#include <string>

#include "reports/leaders/leader_boards.h"

namespace bb {

struct Program;
struct PlayerExtraRecord;

inline constexpr int kFieldSubBoards = 12;
extern const std::array<const char*, kFieldSubBoards> kFieldSubBoardTitles;
// The chances per team game a fielder must pass at positions 1..9 (index 0 unused).
extern const std::array<double, 10> kMinimumChancesPerTeamGame;

// Positions 1..9 (index 0 unused).
using FieldingValuePerOut = std::array<double, 10>;
// The league's replay weighted fielding value per out at each position, over every
// record in memory but the combined two-team entries (their stints are counted).
FieldingValuePerOut LeagueFieldingValuePerOut(const Program& p);
// The replay runs saved at position 1..9, the pitcher included: outs x (his value per
// out - the league's), rounded half up; 0 without replay outs there.
int LeaderRunsSaved(const PlayerRecord& r, const PlayerExtraRecord& extra, int position, double leaguePerOut);

struct FieldingBoardSet {
  int statSet = 1;
  int position = 1;
  LeaderBoard main;
  std::array<LeaderBoard, kFieldSubBoards> subs;
  std::array<int, 8> mainLeaders{};
  std::array<int, kFieldSubBoards> subLeaders{};
};

// The boards of `position` 1..9. The main board keeps max(50, 5 x `fieldList`) places,
// each secondary board max(20, 5 x the secondary list's entry).
FieldingBoardSet ComputeFieldingBoards(const Program& p, const LeaderBoardOptions& options, int fieldList, int position,
                                       const FieldingValuePerOut& perOut);

}  // namespace bb

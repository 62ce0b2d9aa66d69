// The player card's History tab (DisplayHistory): the shown player's seasons from the
// current encyclopedia and his current season, as a batting and a pitching grid
// with a totals or career line, and the fielding counts of every season row that
// the Fielding inner tab draws from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/grid/text_grid.h"
#include "records/settings/settings_record.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayoffStatsRecord;
struct TeamRecord;
struct CareerTotals;
class EncyclopediaSource;

// The lists of the tab: `EncyclopediaZlist` and `HistorySeasons`.
enum class HistoryStat { Real = 0, Replay = 1, Playoff = 2 };
enum class HistorySeasons { All = 0, Previous = 1 };
inline constexpr const char* kHistoryStatLines[3] = {"Real History", "Replay History", "Playoff History"};
inline constexpr const char* kHistorySeasonLines[2] = {"All Seasons", "Previous Seasons"};

// One season row's fielding, position 1..9 at 0..8; the catcher's counts are the
// season's own, the same under every position.
struct HistoryFielding {
  std::array<int, 9> games{}, putouts{}, assists{}, errors{}, doublePlays{}, triplePlays{}, greatPlays{};
  int passedBalls = 0, stolenBasesAllowed = 0, runnersCaught = 0;
};

// A season row of the batting grid, in the order the rows were added.
struct HistoryRow {
  int HistoryRowYear = 0;
  std::string HistoryRowTeam;
  HistoryFielding fielding;
};

struct PlayerHistory {
  TextGrid EncGridBatting;   // 22 columns
  TextGrid EncGridPitching;  // 23 columns
  std::vector<HistoryRow> rows;  // any number of seasons; the current season last
  int recordsFound = 0;
  std::string HistoryLabel;  // "Records Found: n"
  int StatSet = 1;           // 1 real, 2 replay and playoff records
  int AddCurrentSeasonToCareer = 0;
  HistoryStat stat = HistoryStat::Real;
  int playerStatYear = 0;
  int fieldingTab = 0;  // the position tab chosen, 0 "P" .. 8 "RF"
};

// What a showing reads besides the encyclopedia.
struct HistoryInputs {
  const PlayerRecord* player = nullptr;
  const PlayoffStatsRecord* playoff = nullptr;
  const std::vector<TeamRecord>* teams = nullptr;  // TeamTable, by team number
  int currentTeam = 0;
  HistoryStat stat = HistoryStat::Real;
  HistorySeasons seasons = HistorySeasons::All;
  bool projectionLeague = false;            // the league folder ends in "PROJECTION"
  const CareerTotals* career = nullptr;     // his career record, when the league keeps one
};

// The grids from `source`'s records numbered `candidates` (ascending; those whose
// key is the player's), then his current season.
PlayerHistory BuildPlayerHistory(const HistoryInputs& in, const EncyclopediaSource& source,
                                 const std::vector<std::int64_t>& candidates);

// The whole display for the player at (slot, rosterIndex): the source through the
// key cache, the league's career table, the tab's lists as given.
PlayerHistory DisplayHistory(Program& p, const EncyclopediaSource& source, int slot, int rosterIndex, int currentTeam,
                             HistoryStat stat, HistorySeasons seasons);
// The same over the current encyclopedia's file.
PlayerHistory DisplayHistory(Program& p, int slot, int rosterIndex, int currentTeam, HistoryStat stat,
                             HistorySeasons seasons);

// A choice of the tab's lists (CurrentEncyclopedia, HistoryStatChoice,
// HistorySeasonChoice) kept in the settings: the settings file is written only when
// the value changed; true then.
bool KeepHistoryChoice(Program& p, const U8Field& field, int value);

// A league folder whose name, upper-cased, ends in "PROJECTION" (with or without a
// final separator).
bool IsProjectionLeague(const std::string& folder);

// Outs as the history grids show innings: "200.1", "200", ".2"; no outs, "".
std::string HistoryInningsText(int outs);

}  // namespace bb

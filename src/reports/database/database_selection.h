// Which players the database grid lists: the filters of the window (team, players,
// position, hands, years, name, team abbreviation, minimums of playing time) and the
// tests each layout makes, run once per record in record order. The tests read the
// tables in memory only; two of them put a field of the in-memory record right (a
// season year before 1880, a player listed with neither batters nor pitchers).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/database/database_query.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayoffStatsRecord;

// The layout tests that depend on the layout's name.
enum class LayoutTest {
  None, BaseStealing, PlateAppearances, GamesPitched, Relief, Starting, ReplayPitching,
  BasesLoaded, RispTwoOuts, Risp, CatcherSb,
};

// What a fill works out once before it walks the records.
struct SelectionPlan {
  int statSet = 1;
  std::string layoutName;  // trimmed
  LayoutTest test = LayoutTest::None;
  bool playoffBatting = false, playoffPitching = false;
  const std::array<std::uint8_t, kTeamFilterNumbers>* teamFlags = nullptr;
  bool freeAgentsPass = false;  // "Free Agents" ticked or "Free Agents Only" shown
  int firstYear = 0, lastYear = 0;  // 0: no bound
  std::string search;               // upper-cased, as typed
  std::string abbreviation;         // upper-cased, trimmed
  int batterPitcher = 0, position = 0, bats = 0, throws = 0;
  int battingMinimum = 0, pitchingMinimum = 0, fieldingMinimum = 0, layoutPitchingMinimum = 0;
  // By record number: 1 for the players of the earlier list of a combined search.
  std::vector<std::uint8_t> previouslyFound;
};

SelectionPlan PlanSelection(const Program& p, const DatabaseView& v, const DatabaseQuery& q, int statSet);
LayoutTest LayoutTestOf(const std::string& trimmedName);

// The games a player's per-game minimums count against (at least 1); raises a season
// year before 1880 in the record.
int QualifyingGames(const Program& p, const SelectionPlan& s, PlayerRecord& x);

// Whether record r passes every test but the activity floor; `activity` gets the
// larger of his Real outs pitched and his at-bats plus walks, which the floor of an
// overflowing fill is compared with.
bool SelectRecord(const Program& p, const SelectionPlan& s, int r, PlayerRecord& x, const PlayoffStatsRecord& playoff,
                  int& activity);

// A typed year: its leading number (0 for a text that does not start with one).
int TypedNumber(const std::string& text);

}  // namespace bb

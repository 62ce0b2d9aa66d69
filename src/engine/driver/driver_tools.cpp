/*
 * Small lookups and counters over the game state, the working set's player tables and the
 * directory, which keep no state of their own. Callers name a player by side and roster index, and
 * most places where that index could stray are clamped or answered with a neutral value. The
 * pitching, outs and left-on-base counters first ask whether this is a playoff game: if so they
 * use the playoff record, otherwise the player's own lines. Readers and writers must agree on that
 * choice, or today's figures would miss what was counted.
 */
#include "engine/driver/driver_tools.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

#include "program/program.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "program/working_set.h"

namespace bb {

namespace {

// The upper bound is inclusive, so a table indexed this way needs hi + 1 entries. A stray index
// lands on an edge entry: with hi 2, -1 becomes 0 and 7 becomes 2.
int ClampIndex(int i, int hi) { return std::clamp(i, 0, hi); }

PlayerExtraRecord& SideExtra(Program& p, int side, int rosterIndex) {
  return p.working->PlayerExtraTable[ClampIndex(side, kSlotCount)][ClampIndex(rosterIndex, kRosterPlaces)];
}

bool Playoff(Program& p) { return Game(p).PlayoffGameFlag == "Y"; }

void AddTo(std::int16_t& field, int n) { AddSaturating(field, n); }

}  // namespace


// A team number below 1 or past the table gives a shared blank record, so the caller always has
// something to read. Entry 0 of the table is never returned.
const TeamRecord& SideTeam(Program& p, int side) {
  static const TeamRecord kNoTeam{};
  int team = SideTeamNumber(p, side);
  const auto& table = p.directory->TeamTable;
  if (team < 1 || team >= static_cast<int>(table.size())) return kNoTeam;
  return table[static_cast<std::size_t>(team)];
}

Bases BaseStateOf(const GameState& g) {
  Bases bases;
  for (int base = 1; base <= 3; ++base) {
    if (g.Runners.RunnerOnBase(base) > 0) bases.Add(base);
  }
  return bases;
}

// BasesOccupied is derived from Runners and does not follow it by itself; after runners change, it
// stays stale until this is called.
void RebuildBasesOccupied(GameState& g) { g.BasesOccupied = BaseStateOf(g); }

int RunnersOnBase(const GameState& g) {
  int n = 0;
  for (int base = 1; base <= 3; ++base) n += g.Runners.RunnerOnBase(base) > 0 ? 1 : 0;
  return n;
}

// Gives 0 when the player is not in the order. Indexes of zero or less are turned away first,
// since a zero entry in the order would otherwise match as a batting place.
int BattingPlaceOf(const GameState& g, int side, int rosterIndex) {
  if (rosterIndex <= 0) return 0;
  for (int place = 1; place <= 9; ++place) {
    if (g.BattingOrder[side][place] == rosterIndex) return place;
  }
  return 0;
}

// The search runs up to 10, the designated hitter, and the lowest match wins: a player listed at
// both 1 and 10 is reported as 1, the pitcher.
int PositionOf(const GameState& g, int side, int rosterIndex) {
  if (rosterIndex <= 0) return 0;
  for (int pos = 1; pos <= 10; ++pos) {
    if (g.PlayerAtPosition[side][pos] == rosterIndex) return pos;
  }
  return 0;
}

namespace {
// A pitcher's totals of today: his current-game line, or in a playoff game his
// playoff record less its copy from the start of the game.
const PitchingTotalsLine kNoLine{};
// Hands the reader two lines to subtract, so one formula serves both kinds of game. In a playoff
// game with 40 outs in the starting copy and 46 now, the difference is 6; otherwise the second
// line is kNoLine and the current-game line counts whole.
template <class Read>
auto PitchingToday(Program& p, int side, int rosterIndex, Read read) {
  int slot = ClampIndex(side, 2), idx = ClampIndex(rosterIndex, kRosterPlaces);
  if (Playoff(p)) {
    const PitchingTotalsLine& now = p.working->PlayerPlayoffTable[slot][idx].PlayoffPitchingTotals;
    const PitchingTotalsLine& start = Game(p).PlayerPlayoffStartTable[slot][idx].PlayoffPitchingTotals;
    return read(now, start);
  }
  return read(SidePlayer(p, side, rosterIndex).PitchingTotals[kGameKind - 1], kNoLine);
}
int PitchingToday(Program& p, int side, int rosterIndex, std::int16_t PitchingTotalsLine::*field) {
  return PitchingToday(p, side, rosterIndex, [field](const PitchingTotalsLine& now, const PitchingTotalsLine& start) {
    return now.*field - start.*field;
  });
}
}  // namespace

// Fetches the pair of lines once for all three figures, each worked out as in the single-figure
// functions below.
PitchingDay PitchingDayOf(Program& p, int side, int rosterIndex) {
  return PitchingToday(p, side, rosterIndex, [](const PitchingTotalsLine& now, const PitchingTotalsLine& start) {
    return PitchingDay{now.BattersFaced - start.BattersFaced, now.OutsPitched - start.OutsPitched,
                       now.EarnedRuns - start.EarnedRuns};
  });
}

int PitcherOutsToday(Program& p, int side, int rosterIndex) {
  return PitchingToday(p, side, rosterIndex, &PitchingTotalsLine::OutsPitched);
}

int PitcherEarnedRunsToday(Program& p, int side, int rosterIndex) {
  return PitchingToday(p, side, rosterIndex, &PitchingTotalsLine::EarnedRuns);
}

int PitcherBattersFacedToday(Program& p, int side, int rosterIndex) {
  return PitchingToday(p, side, rosterIndex, &PitchingTotalsLine::BattersFaced);
}

// Outside the playoffs the replay line and the current-game line are raised together;
// PitcherBattersFacedToday reads the second.
void CountBatterFaced(Program& p, int side, int rosterIndex) {
  if (Playoff(p)) {
    AddTo(p.working->PlayerPlayoffTable[side][ClampIndex(rosterIndex, kRosterPlaces)].PlayoffPitchingTotals.BattersFaced, 1);
    return;
  }
  PlayerRecord& r = SidePlayer(p, side, rosterIndex);
  AddTo(r.PitchingTotals[kReplayKind - 1].BattersFaced, 1);
  AddTo(r.PitchingTotals[kGameKind - 1].BattersFaced, 1);
}

int OutsAtPositionToday(Program& p, int side, int rosterIndex, int position) {
  int pos = std::clamp(position, 1, 9);
  if (Playoff(p)) {
    return p.working->PlayerPlayoffTable[ClampIndex(side, 2)][ClampIndex(rosterIndex, kRosterPlaces)]
        .PlayoffOutsAtPosition[pos - 1];
  }
  // The array holds two runs of nine, and the second is read here: position 4 is entry 9 + 4 - 1 =
  // 12. AddOutsAtPositions fills both.
  return SideExtra(p, side, rosterIndex).OutsAtPosition[9 + pos - 1];
}

// Unlike PitcherOutsToday, a playoff game gives the whole playoff total with no starting copy
// taken off: 46 in the example of 40 and 46, not 6.
int PitcherOutsCounted(Program& p, int side, int rosterIndex) {
  if (Playoff(p)) {
    return p.working->PlayerPlayoffTable[ClampIndex(side, 2)][ClampIndex(rosterIndex, kRosterPlaces)]
        .PlayoffPitchingTotals.OutsPitched;
  }
  return PitcherOutsToday(p, side, rosterIndex);
}

// The fielders array is indexed by position, so it needs ten entries, with entry 0 unread. A
// position holding zero or less is skipped.
void AddOutsAtPositions(Program& p, int side, const int* fielders, int outs) {
  const int slot = ClampIndex(side, kSlotCount);
  if (Playoff(p)) {
    auto& row = p.working->PlayerPlayoffTable[slot];
    for (int pos = 1; pos <= 9; ++pos) {
      if (fielders[pos] > 0) AddTo(row[ClampIndex(fielders[pos], kRosterPlaces)].PlayoffOutsAtPosition[pos - 1], outs);
    }
    return;
  }
  auto& row = p.working->PlayerExtraTable[slot];
  for (int pos = 1; pos <= 9; ++pos) {
    if (fielders[pos] <= 0) continue;
    PlayerExtraRecord& x = row[ClampIndex(fielders[pos], kRosterPlaces)];
    AddTo(x.OutsAtPosition[pos - 1], outs);
    AddTo(x.OutsAtPosition[9 + pos - 1], outs);
  }
}

void MarkPlayedPosition(Program& p, int side, int rosterIndex, int position) {
  if (position < 1 || position > 9 || rosterIndex <= 0) return;
  // Set to 1 rather than added to, so marking the same position again in a game does not count it
  // twice.
  SidePlayer(p, side, rosterIndex).FieldingByPosition[FieldingIndex(kGameKind, position)].GamesAtPosition = 1;
}

void MarkPlayedDesignatedHitter(Program& p, int side, int rosterIndex) {
  if (rosterIndex <= 0) return;
  SideExtra(p, side, rosterIndex).DhGames[1] = 1;
}

void AddLeftOnBase(Program& p, int side, int rosterIndex, int runners) {
  if (rosterIndex <= 0 || runners <= 0) return;
  if (Playoff(p)) {
    std::uint8_t& lob = p.working->PlayerPlayoffTable[side][ClampIndex(rosterIndex, kRosterPlaces)].PlayoffLeftOnBase;
    // The playoff count is a single byte. Pulling it back to 200 before adding keeps it well under
    // 255: 203 with 2 more runners becomes 202.
    if (lob > 200) lob = 200;
    AddSaturating(lob, runners);
    return;
  }
  PlayerExtraRecord& x = SideExtra(p, side, rosterIndex);
  AddTo(x.PlayerLeftOnBase[kReplayKind - 1], runners);
  AddTo(x.PlayerLeftOnBase[kGameKind - 1], runners);
}

void MarkSaveSituation(Program& p, int side, int rosterIndex) {
  if (rosterIndex <= 0) return;
  // In the current-game line the Holds field serves as the mark, so setting it again changes
  // nothing.
  SidePlayer(p, side, rosterIndex).PitchingTotals[kGameKind - 1].Holds = 1;
}

int ManagerTendency(Program& p, int side, int k) {
  int team = SideTeamNumber(p, side);
  const auto& table = p.directory->ManagerTable;
  // A side without a manager entry, or a tendency number outside 1 to 100, is answered with 3.
  if (team <= 0 || team >= static_cast<int>(table.size()) || k < 1 || k > 100) return 3;
  return table[team].ManagerTendencies[k];
}

// The name held by the game comes first, then the last name from the roster; with neither a name
// nor a batter the text is empty.
std::string BatterNameText(Program& p) {
  GameState& g = Game(p);
  if (!Trim(g.BatterName).empty()) return Trim(g.BatterName);
  return g.BatterIndex > 0 ? Trim(SidePlayer(p, g.BattingSide, g.BatterIndex).LastName) : "";
}

// Asked twice before every pitch for the inning's label: written into one buffer.
char* WriteOrdinalName(char* to, int n) {
  const char* suffix = "th";
  // 11, 12 and 13 must keep "th" although they end in 1, 2 and 3; 21 goes on to the last digit and
  // becomes "21st".
  if (!(n >= 11 && n <= 19)) {
    // The remainder of a negative number is negative in C++, so ten is added to bring the digit
    // into 0 to 9.
    int last = ((n % 10) + 10) % 10;
    if (last == 1) suffix = "st";
    else if (last == 2) suffix = "nd";
    else if (last == 3) suffix = "rd";
  }
  // Two characters of the buffer are held back for the suffix. No terminating zero is written, so
  // callers must use the returned end.
  char* end = std::to_chars(to, to + kOrdinalNameRoom - 2, n).ptr;
  *end++ = suffix[0];
  *end++ = suffix[1];
  return end;
}

std::string OrdinalName(int n) {
  char text[kOrdinalNameRoom];
  return std::string(text, WriteOrdinalName(text, n));
}

bool GameFilmKept(Program& p) {
  const GameState& g = Game(p);
  // A game that is not in quick play, or one that was resumed, keeps its film whatever its kind;
  // the league's two film rules are consulted last, and either is enough.
  if (g.QuickPlayMode != 1 || p.session.ResumedGameFlag == 1) return true;
  if (p.session.GameKind == "E") return false;
  const LeagueRulesRecord& r = p.rules->LeagueRules;
  return r.SaveComputerGameFilms == 1 || r.SaveHumanGameFilms == 1;
}

std::string PositionAbbreviation(int position) {
  static const char* const kNames[13] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
  return position >= 0 && position <= 12 ? kNames[position] : "";
}

std::string ShortMonthName(int month) {
  static const char* const kNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Months count from 1 and the table from 0, so 6 reads entry 5, "Jun".
  return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

}  // namespace bb

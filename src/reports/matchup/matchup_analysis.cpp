/*
 * Fills and updates the two-frame matchup window, in which one team's players are rated against a
 * chosen opponent from the other. Slots 1 and 2 are the sides of a game in progress, 3 and 4 are
 * teams picked freely, and the odd slot of a pair is the left frame. A slot's filtered lists of
 * roster numbers feed its own two grids and the opponent lists of the other frame, so refilling
 * them clears that frame's opponents. Several steps borrow the working set's current slot and
 * team; KeepMatchupCaller must have stored the caller's pair before a list change or the exit
 * restores it.
 */
#include "reports/matchup/matchup_analysis.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "engine/session/game_state.h"
#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "game/game_preferences.h"
#include "game/substitution/quick_window_tools.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/exchange_sort.h"
#include "platform/grid/text_grid.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/matchup_analysis_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

// A negative number would become a huge index here, so callers test the lower bound before
// converting.
std::size_t U(int n) { return static_cast<std::size_t>(n); }

// The text cut or padded with blanks to `width` characters.
std::string Fixed(const std::string& s, std::size_t width) {
  std::string out = s.substr(0, width);
  out.resize(width, ' ');
  return out;
}

bool ValidSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }
bool InGame(const Program& p) { return p.session.GameInProgress == "Y"; }
// Slots pair up as 1 with 2 and 3 with 4: slot 3 gives 4, and slot 4 gives 3. The result is only
// meaningful for a valid slot.
int OpponentSlot(int slot) { return slot % 2 == 1 ? slot + 1 : slot - 1; }
// The frame of a slot: 1 and 3 the left, 2 and 4 the right.
int FrameOf(int slot) { return slot % 2 == 1 ? 0 : 1; }

MatchupAnalysisState& State(Program& p) { return p.reports->MatchupAnalysis; }

PlayerRecord& SlotPlayer(Program& p, int slot, int r) { return p.working->PlayerTable[U(slot)][U(r)]; }
// 0 stands for no team, and is also the answer for a slot out of range; the list builders and
// TeamOf both treat it as nothing to show.
int SlotTeam(const Program& p, int slot) { return ValidSlot(slot) ? p.working->SlotTeamNumber[U(slot)] : 0; }
const TeamRecord* TeamOf(const Program& p, int team) {
  const auto& t = p.directory->TeamTable;
  return team >= 1 && U(team) < t.size() ? &t[U(team)] : nullptr;
}

int RealGames(const PlayerRecord& r, int position) { return quick::RealGamesAt(r, position); }
// Statistics kinds count from 1 while the array starts at 0, hence the minus one.
const PitchingTotalsLine& RealPitching(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1]; }
// For example, 500 at-bats, 50 walks, 5 hit by pitch, 3 sacrifice hits and 4 sacrifice flies make
// 562.
int PlateAppearances(const PlayerRecord& r) {
  const StatLine& c = r.CombinedBattingLine;
  return c.AtBats + c.BasesOnBalls + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies;
}

std::string Abbreviation(Program& p, int position) {
  const auto& t = p.settings->tables.PositionAbbreviations;
  return position >= 0 && U(position) < t.size() ? Trim(t[U(position)]) : std::string();
}

bool InBattingOrder(const GameState& g, int side, int r) {
  for (int place = 1; place <= 10; ++place)
    if (g.BattingOrder[U(side)][U(place)] == r) return true;
  return false;
}

// The game's two hide rules (sides 1 and 2 only).
bool HiddenInGame(Program& p, int slot, int r, const MatchupListRules& rules) {
  if (!rules.inGame || slot < 1 || slot > 2) return false;
  const GameState& g = *p.game;
  // The lineup test settles the matter for anyone in the batting order: with hideInLineup off he
  // stays listed, even if the unavailable rule below would have caught him.
  if (InBattingOrder(g, slot, r)) return rules.hideInLineup;
  if (!rules.hideUnavailable) return false;
  // One of these marks is enough: a pitch thrown in this game, a lineup spot code, or the
  // unavailable flag.
  return g.GamePitchCount[U(slot)][U(r)] > 0 || g.LineupSpotCode[U(slot)][U(r)] > 0 ||
         p.working->PlayerUnavailable[U(slot)][U(r)] == 1;
}

// By the 15-character last name, then the 15-character first name, in the league's
// exchange sort (equal names come out as it leaves them).
void SortByName(Program& p, int slot, std::vector<int>& list) {
  // The padding keeps the first name from running into the last: "Lee" is filled up to 15
  // characters and so sorts before "Leeds", whatever the first names are.
  std::vector<std::string> keys;
  for (int r : list) {
    const PlayerRecord& rec = SlotPlayer(p, slot, r);
    keys.push_back(Fixed(rec.LastName, 15) + Fixed(rec.FirstName, 15));
  }
  // Keys and roster numbers are swapped together, since the comparison sees only the keys and the
  // two must stay in step.
  ExchangeSort(
      0, static_cast<int>(list.size()) - 1, [&](int j, int i) { return keys[U(j)] < keys[U(i)]; },
      [&](int i, int j) {
        std::swap(keys[U(i)], keys[U(j)]);
        std::swap(list[U(i)], list[U(j)]);
      });
}

// ---- Grids.

const char* const kChanceHeads[] = {" Hit%", " 2B%", " 3B%", " HR%", " BB%", "   K%"};
const char* const kAverageHeads[] = {"   Avg", "  OB%", "  Slug", "  OPS"};

void LayOutGrid(TextGrid& grid, const std::vector<std::pair<const char*, int>>& fixed, int display, int designWidth,
                int actualWidth) {
  // Display 0 adds six chance columns and display 1 four averages, so the batter grid with its
  // seven fixed columns has 13 or 11 in all.
  const int chances = display == 0 ? 6 : 4;
  const int columns = static_cast<int>(fixed.size()) + chances;
  grid.Reset(2, columns);
  grid.fixedRows = 2;
  grid.rowHeights[1] = 1;
  int c = 0;
  for (const auto& [head, width] : fixed) {
    grid.Cell(0, c) = head;
    // The increment sits here, so the heading above must be written first, while c still points at
    // this column.
    grid.columnWidths[U(c++)] = width;
  }
  for (int k = 0; k < chances; ++k, ++c) {
    grid.Cell(0, c) = display == 0 ? kChanceHeads[k] : kAverageHeads[k];
    grid.columnWidths[U(c)] = display == 0 ? 580 : 680;
  }
  // The widths are in design units. The batter grid's fixed columns take 4380 and six chances 6 x
  // 580 = 3480, together 7860 of a design width of 8295.
  grid.ScaleWidths(designWidth, actualWidth);
}

// The team's home colours for the headings; white on black without a team, or for a
// team whose two colours are the same (its headings could not be read).
std::pair<std::uint32_t, std::uint32_t> HeadingColours(const Program& p, int slot) {
  const TeamRecord* t = TeamOf(p, SlotTeam(p, slot));
  if (t == nullptr || t->HomeForeColor == t->HomeBackColor) return {0xFFFFFF, 0};
  return {static_cast<std::uint32_t>(t->HomeForeColor), static_cast<std::uint32_t>(t->HomeBackColor)};
}

void ColourGrid(const Program& p, int slot, TextGrid& grid) {
  std::tie(grid.fixedForeColor, grid.fixedBackColor) = HeadingColours(p, slot);
}

// Anything but 1 counts as the chance display, so the column count and the cell texts cannot
// disagree over an odd value.
int Display(const MatchupAnalysisState& s) { return s.Display == 1 ? 1 : 0; }

// Columns 0 to 2 of a row, and the rest dashed in a league that hides real statistics.
std::vector<std::string> StartRow(const TextGrid& grid, int r, char hand, const PlayerRecord& rec) {
  std::vector<std::string> row(U(grid.Columns()));
  // This column has width 0 and carries the roster number with the row, so MatchupCardOf can still
  // find the player after the rows are sorted.
  row[0] = std::to_string(r);
  row[1] = std::string(1, hand);
  row[2] = Fixed(rec.LastName, 15);
  return row;
}

void FillRates(Program& p, std::vector<std::string>& row, std::size_t first, int batterSlot, int batter,
               int pitcherSlot, int pitcher, int display) {
  const bool inGame = InGame(p);
  // The park is the home park of the right frame's team in slot 4, whichever slot is being drawn.
  // It is 0 during a game, or while no team has been picked there.
  const int park = inGame ? 0 : [&] {
    const TeamRecord* home = TeamOf(p, SlotTeam(p, 4));
    return home != nullptr ? static_cast<int>(home->TeamHomeParkNumber) : 0;
  }();
  const MatchupRates m = ComputeMatchupRates(p, batterSlot, batter, pitcherSlot, pitcher, park, inGame, 1);
  // Without a computed matchup the chance cells stay empty, and the row keeps its other columns.
  if (!m.computed) return;
  const std::vector<std::string> cells = MatchupRateCells(m.rates, display);
  for (std::size_t k = 0; k < cells.size() && first + k < row.size(); ++k) row[first + k] = cells[k];
}

void AddRow(TextGrid& grid, std::vector<std::string> row) {
  // Cells and heights grow together so that every row has a height entry.
  grid.cells.push_back(std::move(row));
  grid.rowHeights.push_back(0);
}

// ---- The window's steps.

MatchupListRules RulesOf(const Program& p, const MatchupAnalysisState& s) {
  MatchupListRules r;
  r.minPaIndex = s.MinPaIndex;
  r.minGamesIndex = s.MinGamesIndex;
  r.minStartsIndex = s.MinStartsIndex;
  r.minInningsIndex = s.MinInningsIndex;
  r.pitcherType = s.PitcherType;
  // Whether a game is on is read afresh here, while the other rules are copied from the window's
  // stored choices.
  r.inGame = InGame(p);
  r.hideInLineup = s.HideInLineup;
  r.hideUnavailable = s.HideUnavailable;
  return r;
}

void FrameHead(Program& p, int slot) {
  MatchupAnalysisState& s = State(p);
  MatchupFrameView& f = s.Frames[U(FrameOf(slot))];
  const TeamRecord* t = TeamOf(p, SlotTeam(p, slot));
  f.Caption = t != nullptr ? Trim(t->TeamCity) : "Choose Team";
  std::tie(f.CaptionFore, f.CaptionBack) = HeadingColours(p, slot);
}

// The pitcher on the mound of the opposing side, taken as the opponent of a frame
// whose list has none chosen.
void MoundPitcherAsOpponent(Program& p, int slot) {
  // Slots 3 and 4 have nobody on a mound, so they start without an opponent.
  if (!InGame(p) || slot < 1 || slot > 2) return;
  MatchupAnalysisState& s = State(p);
  MatchupSlotChoices& c = s.Slots[U(slot)];
  MatchupFrameView& f = s.Frames[U(FrameOf(slot))];
  const int other = OpponentSlot(slot);
  const int mound = p.game->PlayerAtPosition[U(other)][1];
  if (mound < 1 || mound > kRosterPlaces) return;
  // A pitcher the user picked from the list is kept. Both the entry and the roster number must be
  // set for that.
  if (f.OpposingPitcherSelection >= 0 && c.OpposingPitcher != 0) return;
  c.OpposingPitcher = mound;
  const std::vector<int>& list = s.Slots[U(other)].Pitchers;
  auto at = std::find(list.begin(), list.end(), mound);
  // The pitcher on the mound may have been filtered out of the other slot's list. He is still the
  // opponent for the chances, but no entry is marked.
  f.OpposingPitcherSelection = at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

void DisplayBatters(Program& p, int slot) {
  MatchupAnalysisState& s = State(p);
  if (s.Loading || !ValidSlot(slot)) return;
  // KeepLists is set when only the grids need drawing: the roster numbers then stay as they are,
  // and so do the entries of the other frame that point into them.
  if (!s.KeepLists) {
    FrameHead(p, slot);
    s.Slots[U(slot)].Batters = MatchupBatterList(p, slot, RulesOf(p, s));
  }
  // This must come before the grid is built, as MatchupBatterGrid reads the opposing pitcher from
  // the slot.
  MoundPitcherAsOpponent(p, slot);
  MatchupFrameView& f = s.Frames[U(FrameOf(slot))];
  f.BatterGrid = MatchupBatterGrid(p, s, slot);
  f.GridsVisible = true;
}

void DisplayPitchers(Program& p, int slot) {
  MatchupAnalysisState& s = State(p);
  if (s.Loading || !ValidSlot(slot)) return;
  if (!s.KeepLists) s.Slots[U(slot)].Pitchers = MatchupPitcherList(p, slot, RulesOf(p, s));
  s.Frames[U(FrameOf(slot))].PitcherGrid = MatchupPitcherGrid(p, s, slot);
}

// The other frame's opposing-pitcher list: this slot's pitchers; the other slot's
// chosen pitcher is cleared with it.
void DisplayOpposingPitcherList(Program& p, int slot) {
  MatchupAnalysisState& s = State(p);
  const int other = OpponentSlot(slot);
  MatchupFrameView& f = s.Frames[U(FrameOf(other))];
  // Entries are added in the order of the slot's Pitchers, so entry n names Pitchers[n];
  // ChooseMatchupPitcher depends on that match.
  f.OpposingPitcherEntries.clear();
  for (int r : s.Slots[U(slot)].Pitchers) {
    const PlayerRecord& rec = SlotPlayer(p, slot, r);
    f.OpposingPitcherEntries.push_back(std::string(1, rec.Throws) + " " + Fixed(rec.LastName, 15));
  }
  f.OpposingPitcherSelection = -1;
  s.Slots[U(other)].OpposingPitcher = 0;
}

void DisplayOpposingBatterList(Program& p, int slot) {
  MatchupAnalysisState& s = State(p);
  const int other = OpponentSlot(slot);
  MatchupFrameView& f = s.Frames[U(FrameOf(other))];
  // As with the pitchers, entry n has to name Batters[n], because ChooseMatchupBatter looks the
  // player up by entry number.
  f.OpposingBatterEntries.clear();
  for (int r : s.Slots[U(slot)].Batters) {
    const PlayerRecord& rec = SlotPlayer(p, slot, r);
    f.OpposingBatterEntries.push_back(std::string(1, rec.Bats) + " " + Fixed(rec.LastName, 15) + " " +
                                      MatchupMainPositionText(p, rec));
  }
  f.OpposingBatterSelection = -1;
  s.Slots[U(other)].OpposingBatter = 0;
}

// The roster numbers and the marked entries are cleared together; resetting one alone would show
// an opponent the chances are not computed for, or the reverse.
void ClearOpponents(Program& p, int slot) {
  MatchupAnalysisState& s = State(p);
  s.Slots[U(slot)].OpposingPitcher = 0;
  s.Slots[U(slot)].OpposingBatter = 0;
  MatchupFrameView& f = s.Frames[U(FrameOf(slot))];
  f.OpposingPitcherSelection = f.OpposingBatterSelection = -1;
}

// The first two steps build the lists of roster numbers that the last two copy into the other
// frame, so the order matters.
void DisplaySlot(Program& p, int slot) {
  DisplayBatters(p, slot);
  DisplayPitchers(p, slot);
  DisplayOpposingPitcherList(p, slot);
  DisplayOpposingBatterList(p, slot);
}

// Both grids of a slot again, over the lists it has.
void RedrawGrids(Program& p, int slot) {
  MatchupAnalysisState& s = State(p);
  // The old flag is put back afterwards, so a caller that had already set it finds it unchanged.
  const bool keep = s.KeepLists;
  s.KeepLists = true;
  DisplayBatters(p, slot);
  DisplayPitchers(p, slot);
  s.KeepLists = keep;
}

// Takes its slot and team from the working set, not from the arguments; those are the pair it
// leaves behind when done.
void DisplayTeam(Program& p, int savedSlot, int savedTeam) {
  WorkingSet& w = *p.working;
  MatchupAnalysisState& s = State(p);
  const int slot = w.TeamSlot;
  if (w.CurrentTeam != 0 && ValidSlot(slot)) {
    // Even slots belong to the right frame, the home side, so only they set the park.
    if (slot % 2 == 0) {
      const TeamRecord* t = TeamOf(p, w.CurrentTeam);
      s.AtPark = t != nullptr ? t->TeamHomeParkNumber : 0;
    }
    // The other frame's chosen opponents are roster numbers of this slot's former team and would
    // point at different players now.
    ClearOpponents(p, OpponentSlot(slot));
    DisplaySlot(p, slot);
    // The other frame's chances were against this slot's old players: its rows are
    // drawn again without them.
    if (SlotTeam(p, OpponentSlot(slot)) != 0) RedrawGrids(p, OpponentSlot(slot));
  }
  w.CurrentTeam = savedTeam;
  w.TeamSlot = savedSlot;
}

// The upper bound is included because entry 0 comes before the numbered ones. With 10 entries, 10
// stays while 11 or -1 becomes 0, meaning no minimum.
int ClampedIndex(int stored, int entries) { return stored >= 0 && stored <= entries ? stored : 0; }

}  // namespace

// Entry k stands for k times the step, the same product the list filters compare with: step 50 and
// 3 entries give the dash, 50, 100 and 150.
std::vector<std::string> MatchupMinimumEntries(int step, int entries) {
  std::vector<std::string> out{kMatchupDash};
  for (int k = 1; k <= entries; ++k) out.push_back(std::to_string(k * step));
  return out;
}

int MatchupMainPosition(const PlayerRecord& r) {
  const int main = quick::MainPosition(r);
  if (main != 0) return main;
  // A player without a main position counts as the designated hitter, 10, from 1973 on, the year
  // that role came in; earlier seasons get 11.
  return r.StatYear < 1973 ? 11 : 10;
}

std::string MatchupMainPositionText(Program& p, const PlayerRecord& r) {
  return Fixed(Abbreviation(p, MatchupMainPosition(r)), 2);
}

std::string MatchupPositionText(Program& p, const PlayerRecord& r) {
  std::string text = " ";
  bool written[10] = {};
  // Lowering the threshold in tens puts the most-played positions first without a sort. A player
  // with 100 games at position 4 and 30 at position 6 gets 4 at threshold 81 and 6 at threshold
  // 21. Within one threshold the lower position number goes first.
  for (int threshold = 81; threshold >= 1; threshold -= 10) {
    for (int pos = 2; pos <= 9; ++pos) {
      // The length is tested before adding, so the last entry may run past nine characters. With
      // two-letter names and one-digit ranges the text grows from 1 to 6 to 11, which leaves room
      // for two positions.
      if (written[pos] || RealGames(r, pos) < threshold || text.size() >= 9) continue;
      written[pos] = true;
      text += Abbreviation(p, pos) + "-" + std::to_string(r.FieldingRange[U(pos - 1)]) + " ";
    }
  }
  return Trim(text);
}

std::vector<int> MatchupBatterList(Program& p, int slot, const MatchupListRules& rules) {
  std::vector<int> list;
  const int team = SlotTeam(p, slot);
  if (team == 0) return list;
  for (int r = 1; r <= kRosterPlaces; ++r) {
    const PlayerRecord& rec = SlotPlayer(p, slot, r);
    if (rec.PlayerTeamNumber != team) continue;
    int fielding = 0;
    for (int pos = 2; pos <= 9; ++pos) fielding += RealGames(rec, pos);
    // This keeps men who batted without taking the field, such as designated and pinch hitters.
    // Someone whose only games were as a pitcher is left out, however often he batted.
    const bool batted = RealGames(rec, 1) == 0 && rec.CombinedBattingLine.AtBats > 0;
    if (fielding <= 0 && !batted) continue;
    if (HiddenInGame(p, slot, r, rules)) continue;
    // Index 0 is the dash and sets no minimum; a player exactly on the minimum is kept.
    if (rules.minPaIndex > 0 && PlateAppearances(rec) < rules.minPaIndex * kMatchupPaStep) continue;
    list.push_back(r);
  }
  SortByName(p, slot, list);
  return list;
}

std::vector<int> MatchupPitcherList(Program& p, int slot, const MatchupListRules& rules) {
  std::vector<int> list;
  const int team = SlotTeam(p, slot);
  if (team == 0) return list;
  for (int r = 1; r <= kRosterPlaces; ++r) {
    const PlayerRecord& rec = SlotPlayer(p, slot, r);
    const PitchingTotalsLine& real = RealPitching(rec);
    if (rec.PlayerTeamNumber != team || real.GamesPitched <= 0) continue;
    if (HiddenInGame(p, slot, r, rules)) continue;
    if (rules.minGamesIndex > 0 && real.GamesPitched < rules.minGamesIndex * kMatchupGamesStep) continue;
    if (rules.minStartsIndex > 0 && real.GamesStarted < rules.minStartsIndex * kMatchupStartsStep) continue;
    // Whole innings are compared, so 299 outs count as 99 innings and miss a minimum of 100.
    if (rules.minInningsIndex > 0 && real.OutsPitched / 3 < rules.minInningsIndex * kMatchupInningsStep) continue;
    // Starters have started a game; relievers have come in from the bullpen.
    if (rules.pitcherType == 1 && real.GamesStarted <= 0) continue;
    // More games than starts means at least one relief appearance. With 31 games and 30 starts a
    // pitcher passes both type filters; with 30 and 30 only the starters' one.
    if (rules.pitcherType == 2 && real.GamesPitched <= real.GamesStarted) continue;
    list.push_back(r);
  }
  SortByName(p, slot, list);
  return list;
}

MatchupRates ComputeMatchupRates(Program& p, int batterSlot, int batter, int pitcherSlot, int pitcher, int park,
                                 bool inGame, int statSet) {
  MatchupRates out;
  // A league that hides real statistics gets the default result before the working set is touched.
  if (quick::HideRealStats(p)) return out;
  WorkingSet& w = *p.working;
  // These four fields are put back after the calculation, because callers are often in the middle
  // of a loop over slots or players.
  const int keptSet = w.StatSet, keptSlot = w.TeamSlot, keptTeam = w.CurrentTeam, keptIndex = w.RosterIndex;
  w.StatSet = statSet;
  // During a game the park argument is dropped and 0 goes in its place, whatever the caller gave.
  const quick::Chances c = quick::ChancesOf(p, batterSlot, batter, pitcherSlot, pitcher, inGame ? 0 : park);
  w.StatSet = keptSet;
  w.TeamSlot = keptSlot;
  w.CurrentTeam = keptTeam;
  w.RosterIndex = keptIndex;
  out.computed = !c.noMatchup;
  out.rates = c.rates;
  return out;
}

std::vector<std::string> MatchupRateCells(const OutcomeRates& r, int display) {
  if (display == 1) {
    double a[4];
    quick::Averages(r, a);
    std::vector<std::string> out;
    for (double v : a) out.push_back(FormatNumber(v, "#.000") + " ");
    return out;
  }
  std::vector<std::string> out;
  // The rates are per thousand and the headings are percentages, so a rate of 253 is shown as
  // 25.3. The order must match kChanceHeads.
  for (double v : {r.HitRate, r.DoubleRate, r.TripleRate, r.HomeRunRate, r.WalkRate, r.StrikeoutRate})
    out.push_back(FormatNumber(v / 10, "##0.0"));
  return out;
}

TextGrid MatchupBatterGrid(Program& p, const MatchupAnalysisState& s, int slot) {
  TextGrid grid;
  const int display = Display(s);
  LayOutGrid(grid, {{"", 0}, {"B", 300}, {"Batter", 1300}, {"Pos", 1200}, {"  PA", 500}, {" HR", 450}, {"  Avg", 630}},
             display, 8295, s.BatterGridWidth);
  ColourGrid(p, slot, grid);
  // A slot out of range still yields a laid-out grid with its headings, just without player rows.
  if (!ValidSlot(slot)) return grid;
  const bool hidden = quick::HideRealStats(p);
  const int opponent = s.Slots[U(slot)].OpposingPitcher;
  for (int r : s.Slots[U(slot)].Batters) {
    const PlayerRecord& rec = SlotPlayer(p, slot, r);
    std::vector<std::string> row = StartRow(grid, r, rec.Bats, rec);
    if (hidden) {
      for (std::size_t c = 3; c < row.size(); ++c) row[c] = kMatchupHiddenCell;
    } else {
      row[3] = MatchupPositionText(p, rec);
      row[4] = std::to_string(PlateAppearances(rec));
      row[5] = std::to_string(rec.CombinedBattingLine.HomeRuns);
      RateStatContext ctx;
      row[6] = Trim(CalcBatterRateStats(p, slot, r, 1, ctx).SplitAvgText[3]);
      // The chances start at column 7, right after the seven fixed columns laid out above.
      if (opponent > 0) FillRates(p, row, 7, slot, r, OpponentSlot(slot), opponent, display);
    }
    AddRow(grid, std::move(row));
  }
  return grid;
}

TextGrid MatchupPitcherGrid(Program& p, const MatchupAnalysisState& s, int slot) {
  TextGrid grid;
  const int display = Display(s);
  LayOutGrid(grid, {{"", 0}, {"T", 300}, {"Pitcher", 1300}, {"  G", 450}, {"    IP", 600}, {"  ERA", 620}}, display,
             7170, s.PitcherGridWidth);
  ColourGrid(p, slot, grid);
  if (!ValidSlot(slot)) return grid;
  const bool hidden = quick::HideRealStats(p);
  const int opponent = s.Slots[U(slot)].OpposingBatter;
  for (int r : s.Slots[U(slot)].Pitchers) {
    const PlayerRecord& rec = SlotPlayer(p, slot, r);
    std::vector<std::string> row = StartRow(grid, r, rec.Throws, rec);
    if (hidden) {
      for (std::size_t c = 3; c < row.size(); ++c) row[c] = kMatchupHiddenCell;
    } else {
      row[3] = std::to_string(RealPitching(rec).GamesPitched);
      RateStatContext ctx;
      const PitcherRateStats st = CalcPitcherRateStats(p, slot, r, 1, ctx);
      row[4] = Trim(st.StatColumnText);
      // The calculated text is turned back into a number to get two decimals; text that does not
      // start with a number counts as 0.
      row[5] = FormatNumber(std::atof(st.FormulaResultText.c_str()), "##0.00");
      // The roles swap against the batter grid: the batter comes from the other slot and the
      // pitcher from this one. Six fixed columns put the first chance in column 6.
      if (opponent > 0) FillRates(p, row, 6, OpponentSlot(slot), opponent, slot, r, display);
    }
    AddRow(grid, std::move(row));
  }
  return grid;
}

void LoadMatchupAnalysis(Program& p) {
  MatchupAnalysisState& s = State(p);
  // The settings are read once per run of the program, so choices made in the window survive
  // closing and reopening it.
  if (s.Loaded) return;
  s.Loaded = true;
  const SettingsRecord& r = p.settings->record;
  // While this flag is set, the choose, change and display steps return at once, so setting up
  // cannot start a redraw.
  s.Loading = true;
  s.Display = ClampedIndex(r.Get(setting::MatchupAnalysisDisplay), 1);
  s.MinPaIndex = ClampedIndex(r.Get(setting::MatchupMinPAIndex), kMatchupPaEntries);
  s.MinGamesIndex = ClampedIndex(r.Get(setting::MatchupMinGamesIndex), kMatchupGamesEntries);
  s.MinStartsIndex = ClampedIndex(r.Get(setting::MatchupMinStartsIndex), kMatchupStartsEntries);
  s.MinInningsIndex = ClampedIndex(r.Get(setting::MatchupMinInningsIndex), kMatchupInningsEntries);
  s.PitcherType = 0;
  s.AtPark = 0;
  for (MatchupFrameView& f : s.Frames) f.GridsVisible = false;
  s.Loading = false;
}

void ActivateMatchupAnalysis(Program& p) {
  LoadMatchupAnalysis(p);
  MatchupAnalysisState& s = State(p);
  WorkingSet& w = *p.working;
  if (!InGame(p)) {
    s.HideInLineup = s.HideUnavailable = false;
    s.HideBoxesEnabled = false;
    s.TeamListsEnabled = true;
    std::vector<int> teams;
    const auto& table = p.directory->TeamTable;
    for (int t = 1; t <= 240 && U(t) < table.size(); ++t) {
      // Team numbers 81 to 200 are passed over: 80 and 201 can be listed, 81 and 200 cannot.
      if ((t > 80 && t < 201) || table[U(t)].TeamInUse != 1) continue;
      teams.push_back(t);
    }
    ExchangeSort(
        0, static_cast<int>(teams.size()) - 1,
        [&](int j, int i) { return Fixed(table[U(teams[U(j)])].TeamCity, 15) < Fixed(table[U(teams[U(i)])].TeamCity, 15); },
        [&](int i, int j) { std::swap(teams[U(i)], teams[U(j)]); });
    // Number 0 pairs with the dash entry, which keeps numbers and entries in step by index when
    // ChooseMatchupTeam looks up a choice.
    s.TeamNumbers = {0};
    s.TeamEntries = {kMatchupTeamDash};
    for (int t : teams) {
      s.TeamNumbers.push_back(t);
      s.TeamEntries.push_back(TrimRight(table[U(t)].TeamCity));
    }
    s.TeamSelection = {-1, -1};
    s.FrameSlot = {3, 4};
    // Nothing is drawn yet outside a game; that happens as teams are chosen.
    return;
  }
  s.HideBoxesEnabled = true;
  s.TeamListsEnabled = false;
  s.FrameSlot = {1, 2};
  s.TeamNumbers.clear();
  s.TeamEntries.clear();
  for (int slot = 1; slot <= 2; ++slot) {
    const TeamRecord* t = TeamOf(p, SlotTeam(p, slot));
    s.TeamEntries.push_back(Fixed(t != nullptr ? t->TeamCity : std::string(), 15));
    s.TeamNumbers.push_back(SlotTeam(p, slot));
  }
  s.TeamSelection = {0, 1};
  const int keptSlot = w.TeamSlot, keptTeam = w.CurrentTeam;
  // Drawing slot 2 refills the left frame's opponent lists and so clears slot 1's opponent.
  // DisplayTeam then redraws slot 1, which takes the pitcher on the mound again.
  for (int slot = 1; slot <= 2; ++slot) {
    w.TeamSlot = slot;
    w.CurrentTeam = SlotTeam(p, slot);
    // The saved pair passed here is just the current one; the caller's own slot and team are put
    // back after both loops.
    DisplayTeam(p, slot, w.CurrentTeam);
  }
  // Each frame faces the pitcher now on the mound.
  for (int slot = 1; slot <= 2; ++slot)
    if (s.Frames[U(FrameOf(slot))].OpposingPitcherSelection < 0) RedrawGrids(p, slot);
  w.TeamSlot = keptSlot;
  w.CurrentTeam = keptTeam;
}

// Call this before the window moves the working set to another slot, as later calls overwrite the
// stored pair with whatever is current.
void KeepMatchupCaller(Program& p) {
  State(p).AnalysisSavedTeamSlot = p.working->TeamSlot;
  State(p).AnalysisSavedCurrentTeam = p.working->CurrentTeam;
}

void ChooseMatchupTeam(Program& p, int frame, int entry) {
  MatchupAnalysisState& s = State(p);
  if (s.Loading || frame < 0 || frame > 1) return;
  WorkingSet& w = *p.working;
  const int savedTeam = w.CurrentTeam, savedSlot = w.TeamSlot;
  s.TeamSelection[U(frame)] = entry;
  if (!InGame(p)) {
    const int slot = frame + 3;
    // An entry outside the list counts as no team, the same as the dash.
    const int team = entry >= 0 && U(entry) < s.TeamNumbers.size() ? s.TeamNumbers[U(entry)] : 0;
    w.TeamSlot = slot;
    w.CurrentTeam = team;
    // LoadTeam gets no slot or team as arguments, so the working set has to name both before the
    // call.
    w.SlotTeamNumber[U(slot)] = team;
    if (team != 0) LoadTeam(p);
  } else {
    w.TeamSlot = frame + 1;
    w.CurrentTeam = SlotTeam(p, frame + 1);
  }
  DisplayTeam(p, savedSlot, savedTeam);
}

void ChooseMatchupPitcher(Program& p, int frame, int entry) {
  MatchupAnalysisState& s = State(p);
  if (s.Loading || frame < 0 || frame > 1) return;
  const int slot = s.FrameSlot[U(frame)];
  const std::vector<int>& list = s.Slots[U(OpponentSlot(slot))].Pitchers;
  // The list is that of the opposing slot. An entry of -1, which a list reports when nothing is
  // marked, changes nothing.
  if (entry < 0 || U(entry) >= list.size()) return;
  s.Frames[U(frame)].OpposingPitcherSelection = entry;
  // Both the entry and the number are set before the redraw; otherwise, in a game, the pitcher on
  // the mound would be taken instead.
  s.Slots[U(slot)].OpposingPitcher = list[U(entry)];
  RedrawGrids(p, slot);
}

void ChooseMatchupBatter(Program& p, int frame, int entry) {
  MatchupAnalysisState& s = State(p);
  if (s.Loading || frame < 0 || frame > 1) return;
  const int slot = s.FrameSlot[U(frame)];
  const std::vector<int>& list = s.Slots[U(OpponentSlot(slot))].Batters;
  if (entry < 0 || U(entry) >= list.size()) return;
  s.Frames[U(frame)].OpposingBatterSelection = entry;
  s.Slots[U(slot)].OpposingBatter = list[U(entry)];
  // Only the pitcher grid shows chances against the chosen batter, so the batter grid is left as
  // it is.
  const bool keep = s.KeepLists;
  s.KeepLists = true;
  DisplayPitchers(p, slot);
  s.KeepLists = keep;
}

void ChangeMatchupList(Program& p, int list, int index) {
  MatchupAnalysisState& s = State(p);
  if (s.Loading) return;
  switch (list) {
    case 0: s.MinPaIndex = ClampedIndex(index, kMatchupPaEntries); break;
    case 1: s.MinGamesIndex = ClampedIndex(index, kMatchupGamesEntries); break;
    case 2: s.MinStartsIndex = ClampedIndex(index, kMatchupStartsEntries); break;
    case 3: s.MinInningsIndex = ClampedIndex(index, kMatchupInningsEntries); break;
    // Any other list number means the pitcher type: 0 for all, 1 for starters, 2 for relievers.
    default: s.PitcherType = ClampedIndex(index, 2); break;
  }
  for (int slot : s.FrameSlot) {
    ClearOpponents(p, OpponentSlot(slot));
    DisplaySlot(p, slot);
  }
  p.working->TeamSlot = s.AnalysisSavedTeamSlot;
  p.working->CurrentTeam = s.AnalysisSavedCurrentTeam;
}

void ChangeMatchupDisplay(Program& p, int display) {
  MatchupAnalysisState& s = State(p);
  if (s.Loading) return;
  s.Display = display == 1 ? 1 : 0;
  // The display choice is saved as soon as it changes, whereas the minimums are written on exit.
  p.settings->record.Set(setting::MatchupAnalysisDisplay, static_cast<std::uint8_t>(s.Display));
  SaveSetupFile(p);
  const int slot = p.working->TeamSlot;
  // Switching between chances and averages changes columns, not players, so the lists are kept.
  for (int frameSlot : s.FrameSlot) RedrawGrids(p, frameSlot);
  p.working->TeamSlot = slot;
}

void ChangeMatchupHide(Program& p, bool inLineup, bool unavailable) {
  MatchupAnalysisState& s = State(p);
  if (s.Loading) return;
  s.HideInLineup = inLineup;
  s.HideUnavailable = unavailable;
  const int slot = p.working->TeamSlot;
  for (int frameSlot : s.FrameSlot) {
    // The hide rules decide who is listed, so this goes through the full display steps and not
    // RedrawGrids, which would keep the old lists.
    DisplayBatters(p, frameSlot);
    DisplayPitchers(p, frameSlot);
  }
  p.working->TeamSlot = slot;
}

PlayerCardRequest MatchupCardOf(Program& p, int frame, bool pitcherGrid, int row) {
  PlayerCardRequest card;
  MatchupAnalysisState& s = State(p);
  if (frame < 0 || frame > 1) return card;
  const TextGrid& grid = pitcherGrid ? s.Frames[U(frame)].PitcherGrid : s.Frames[U(frame)].BatterGrid;
  // A click on the heading rows or below the last player gives back the default request.
  if (row < grid.fixedRows || row >= grid.Rows()) return card;
  // The number is read from the hidden first column, not worked out from the row position, which a
  // sort changes. Text that is not a number reads as 0 and is turned down below.
  const int r = std::atoi(grid.Cell(row, 0).c_str());
  if (r < 1 || r > kRosterPlaces) return card;
  card.slot = s.FrameSlot[U(frame)];
  card.team = SlotTeam(p, card.slot);
  card.player = r;
  card.tab = pitcherGrid ? 1 : 0;
  return card;
}

// Only the drawn rows move. The slot's lists stay in name order, so the next redraw brings that
// order back.
void SortMatchupGrid(Program& p, int frame, bool pitcherGrid, int column, bool ascending) {
  if (frame < 0 || frame > 1) return;
  MatchupFrameView& f = State(p).Frames[U(frame)];
  TextGrid& grid = pitcherGrid ? f.PitcherGrid : f.BatterGrid;
  if (column < 0 || column >= grid.Columns()) return;
  grid.SortGeneric(column, ascending);
}

MatchupWindowSize MatchupWindowSizeOn(int screenWidth, int screenHeight, int designWidth, int designHeight) {
  MatchupWindowSize out{designWidth, designHeight};
  if (screenWidth <= 0 || screenHeight <= 0 || designHeight <= 0) return out;
  // Very wide screens get a smaller share of the height: 1920 x 1080 stays below 2.1 x 1080 = 2268
  // and uses 0.9, while 2560 x 1080 uses 0.8.
  const double share = screenWidth > 2.1 * screenHeight ? 0.8 : 0.9;
  const int height = static_cast<int>(screenHeight * share);
  // The width follows the height in the design's proportions: at 1080 the height is 972, and a
  // 1200 x 800 design then becomes 1458 wide.
  const int width = static_cast<int>(static_cast<double>(designWidth) * height / designHeight);
  // On a tall, narrow screen the scaled width may not fit, and the design size is returned
  // unchanged.
  if (width > screenWidth || height > screenHeight) return out;
  return {width, height};
}

void ExitMatchupAnalysis(Program& p) {
  MatchupAnalysisState& s = State(p);
  // The caller gets back the slot and team stored by KeepMatchupCaller, whatever the window did in
  // between.
  p.working->TeamSlot = s.AnalysisSavedTeamSlot;
  p.working->CurrentTeam = s.AnalysisSavedCurrentTeam;
  s.AtPark = 0;
  for (MatchupFrameView& f : s.Frames) f.GridsVisible = false;
  SettingsRecord& r = p.settings->record;
  // The indexes passed through ClampedIndex when they were set, so none is negative here. The
  // pitcher type and the hide choices are not stored.
  r.Set(setting::MatchupMinPAIndex, static_cast<std::uint8_t>(s.MinPaIndex));
  r.Set(setting::MatchupMinGamesIndex, static_cast<std::uint8_t>(s.MinGamesIndex));
  r.Set(setting::MatchupMinStartsIndex, static_cast<std::uint8_t>(s.MinStartsIndex));
  r.Set(setting::MatchupMinInningsIndex, static_cast<std::uint8_t>(s.MinInningsIndex));
  SaveSetupFile(p);
}

}  // namespace bb

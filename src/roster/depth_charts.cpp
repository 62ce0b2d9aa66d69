/*
 * Draws the role charts of the club in the working slot by turning the choice numbers stored in
 * its player records into grid rows. ShowDepthCharts checks the screen state, gathers the club's
 * players once and lets each grid pick out those whose stored number falls in its range, a higher
 * number giving a higher row. The starters noted while the depth and rotation grids are filled
 * then decide which photos and tooltips are shown. The preferred relievers take another path:
 * PreferredRelief reads a roster index from the manager's table and checks it against the club in
 * the slot.
 */
#include "roster/depth_charts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "engine/stats/pitcher_rates.h"
#include "platform/grid/number_text.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/daily_lineups.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }
std::string TrimRightOf(std::string_view s) { return std::string(TrimmedRight(s)); }

bool HidesRealStats(const Program& p) {
  return p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1;
}

// Returns 0 when TeamSlot is outside 1..kSlotCount, so callers treat 0 as "no club" before
// comparing it with a player's team number.
int Club(const Program& p) {
  const WorkingSet& w = *p.working;
  if (w.TeamSlot < 1 || w.TeamSlot > kSlotCount) return 0;
  return w.SlotTeamNumber[static_cast<std::size_t>(w.TeamSlot)];
}

// A grid of `rows` rows (the first `fixed` of them headings) with widths as shares
// of its width.
void Frame(TextGrid& g, int rows, std::initializer_list<double> shares, int width, int fixed = 1) {
  // The number of shares sets the number of columns, so a caller that writes to column 4 has to
  // pass five shares.
  g.Reset(rows, static_cast<int>(shares.size()));
  g.fixedRows = fixed;
  std::size_t col = 0;
  for (double share : shares) g.columnWidths[col++] = static_cast<int>(LayoutWhole(width * share));
}

// Numbers start at row 1 under the heading in row 0, so the grid needs rows + 1 rows: ReliefGrid
// frames 6 and numbers 5.
void NumberRows(TextGrid& g, int rows) {
  for (int r = 1; r <= rows; ++r) g.Cell(r, 0) = BareText(r);
}

// The throwing hand comes first, then `gap` blanks and the short name: hand R with a gap of 2
// gives "R", two blanks and the name.
std::string PitcherLabel(const PlayerRecord& r, int gap) {
  return std::string(1, r.Throws) + std::string(static_cast<std::size_t>(gap), ' ') + Trim(r.ShortName);
}

// The rate arrives as text and is read back with atof, which gives 0 for text that does not start
// with a number, so such a pitcher shows a zero ERA. The blanks are appended after the figure.
std::string EraCell(Program& p, int slot, int index, int statSet, int blanks) {
  const PitcherRateStats s = CalcPitcherRateStats(p, slot, index, statSet);
  return MaskText(std::atof(s.FormulaResultText.c_str()), "#######0.00") + std::string(static_cast<std::size_t>(blanks), ' ');
}

// The rank a stored choice is shown at (1 the top row), or 0 when it is out of range.
int Rank(int value, int top) { return value >= 1 && value <= top ? top + 1 - value : 0; }

// A roster place (1-based) with a pointer into PlayerTable. The pointer is borrowed, so a Member
// must not outlive a change of the working set's table.
struct Member {
  int index;
  const PlayerRecord* r;
};
std::vector<Member> ClubMembers(const Program& p) {
  std::vector<Member> out;
  const WorkingSet& w = *p.working;
  const int club = Club(p);
  // The clamp just keeps the subscript valid. For a slot out of range Club gives 0, and the test
  // in the loop then leaves the list empty.
  const auto slot = static_cast<std::size_t>(std::clamp(w.TeamSlot, 1, kSlotCount));
  for (int i = 1; i <= kRosterPlaces; ++i) {
    const PlayerRecord& r = w.PlayerTable[slot][static_cast<std::size_t>(i)];
    if (club != 0 && r.PlayerTeamNumber == club) out.push_back({i, &r});
  }
  return out;
}

// Fills a two-sided chart of five ranks. `value` returns a player's stored choice for side 1
// (columns 1 and 2) or side 2 (columns 3 and 4), so one player can stand on both sides. When two
// players hold the same choice for a side, the later roster place overwrites the earlier one.
void ReliefGrid(Program& p, TextGrid& g, int width, const char* left, const char* right,
                const std::vector<Member>& members, int statSet, int gap,
                const std::function<int(const PlayerRecord&, int)>& value) {
  Frame(g, 6, {0.05, 0.35, 0.12, 0.35, 0.13}, width);
  g.Cell(0, 1) = left;
  g.Cell(0, 3) = right;
  NumberRows(g, 5);
  const int slot = p.working->TeamSlot;
  for (const Member& m : members) {
    std::string era;
    for (int split = 1; split <= 2; ++split) {
      // With five ranks a stored 5 lands in row 1 and a stored 1 in row 5; 0 or 6 gives row 0, the
      // heading row, and is skipped.
      const int row = Rank(value(*m.r, split), 5);
      if (row == 0) continue;
      // The ERA is worked out at the player's first hit and reused for the other side, so players
      // without a role here cost no calculation.
      if (era.empty()) era = EraCell(p, slot, m.index, statSet, 1);
      const int col = split == 1 ? 1 : 3;
      g.Cell(row, col) = PitcherLabel(*m.r, gap);
      g.Cell(row, col + 1) = era;
    }
  }
}

// Compares the last four characters without regard to case. "JPEG" carries no dot because ".jpeg"
// is five characters long.
bool UsablePhotoName(const std::string& name) {
  if (name.size() < 4) return false;
  std::string last = name.substr(name.size() - 4);
  // toupper is undefined for negative values, which a plain char can hold for letters beyond
  // ASCII, hence the cast to unsigned char first.
  for (char& c : last) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return last == ".BMP" || last == ".GIF" || last == ".JPG" || last == "JPEG";
}

}  // namespace

PlayerPhotoShown PhotoShownFor(const Program& p, int slot, int rosterIndex) {
  PlayerPhotoShown out;
  out.rosterIndex = rosterIndex;
  // Index 0 is what an unfilled place in DepthChartStarter or RotationOrder holds; it ends here
  // with rosterIndex 0 and no picture chosen.
  if (rosterIndex < 1 || rosterIndex > kRosterPlaces || slot < 1 || slot > kSlotCount) {
    out.rosterIndex = 0;
    return out;
  }
  const PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  const std::string name = Trim(r.PhotoFile);
  if (UsablePhotoName(name)) {
    if (auto found = ResolveMediaFile(p.settings->PlayerPhotoFolder, name); found && found->size > 50) {
      out.file = found->path;
      return out;
    }
  }
  // Element 0 stays 0 so that the subscript is the fielding position itself, 1 to 9. The generic
  // figure is chosen from these real games and the throwing hand.
  std::array<int, 10> games{};
  for (int pos = 1; pos <= 9; ++pos)
    games[static_cast<std::size_t>(pos)] =
        r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
  out.generic = GenericPictureFor(games, r.Throws);
  return out;
}

DepthChartsDisplay ShowDepthCharts(Program& p, RosterScreenState& s, const DepthChartsInputs& in) {
  DepthChartsDisplay d;
  WorkingSet& w = *p.working;
  if (s.RosterScreenLoading == 1) return d;
  const int club = Club(p);
  // The charts are drawn for slots 1 and 2, and CurrentTeam has to agree with the club in the
  // slot; otherwise the display goes back with drawn still false.
  if ((w.TeamSlot != 1 && w.TeamSlot != 2) || club == 0 || !in.windowVisible || w.CurrentTeam != club) return d;
  if (s.TeamReportsActive == 1 || s.RosterDateResetRunning == 1) return d;
  // The flag is used up here, after the checks above. A call that one of them stops leaves it set,
  // so it still suppresses the next redraw that gets this far.
  if (s.SkipNextDepthChartRefresh == 1) {
    s.SkipNextDepthChartRefresh = 0;
    return d;
  }
  d.drawn = true;
  const int slot = w.TeamSlot;
  const bool hidden = HidesRealStats(p);

  d.PitcherXChoiceGrid.Reset(3, 2);
  d.PitcherXChoiceGrid.fixedRows = 0;
  d.PitcherXChoiceGrid.columnWidths = {static_cast<int>(LayoutWhole(in.choiceGridWidth * 0.35)),
                                       static_cast<int>(LayoutWhole(in.choiceGridWidth * 0.67))};
  d.PitcherXChoiceGrid.Cell(0, 0) = "1st Choice";
  d.PitcherXChoiceGrid.Cell(1, 0) = "2nd Choice";
  d.PitcherXChoiceGrid.Cell(2, 0) = "3rd Choice";
  d.teamGamesDrawn = ListTeamGames(p, s, in.windowVisible, in.teamGamesGridWidth, d.DailyStartGrid);
  DailyLineupGameList games = ListDailyLineupGames(p, s, in.windowVisible);
  d.gameListDrawn = games.drawn;
  d.gameListLines = std::move(games.lines);
  d.gameListsEnabled = games.listsEnabled;
  d.loadLabel = games.loadLabel;

  // One list serves all the charts below. Its pointers lead into PlayerTable, so nothing between
  // here and the last chart may reload the slot.
  const std::vector<Member> members = ClubMembers(p);
  // The ERA of the statistics the window shows; the pinch averages below switch to
  // real (or replay where real ones are hidden) and the rotation keeps that choice.
  const int shownSet = w.StatSet;
  ReliefGrid(p, d.MiscGrid, in.pitcherGridWidth, "Long Relief", "Blowout", members, shownSet, 2,
             [](const PlayerRecord& r, int split) { return split == 1 ? r.LongReliefChoice : r.BlowoutReliefChoice; });
  ReliefGrid(p, d.CloserGrid, in.pitcherGridWidth, "Closer vs L", "Closer vs R", members, shownSet, 1,
             [](const PlayerRecord& r, int split) { return r.CloserChoice[static_cast<std::size_t>(split - 1)]; });
  ReliefGrid(p, d.SetupGrid, in.pitcherGridWidth, "Setup vs L", "Setup vs R", members, shownSet, 1,
             [](const PlayerRecord& r, int split) { return r.SetupChoice[static_cast<std::size_t>(split - 1)]; });

  // Pinch hitters with their average against that hand.
  const int statSet = hidden ? 2 : 1;
  TextGrid& pinch = d.PinchGrid;
  Frame(pinch, 16, {0.05, 0.32, 0.15, 0.32, 0.17}, in.pinchGridWidth);
  pinch.Cell(0, 1) = "Pinch vs L";
  pinch.Cell(0, 2) = "   Avg";
  pinch.Cell(0, 3) = "Pinch vs R";
  pinch.Cell(0, 4) = "   Avg";
  NumberRows(pinch, 15);
  for (const Member& m : members) {
    for (int split = 1; split <= 2; ++split) {
      // Fifteen ranks: a stored 15 is row 1, a stored 1 is row 15.
      const int row = Rank(m.r->PinchHitterChoice[static_cast<std::size_t>(split - 1)], 15);
      if (row == 0) continue;
      const int col = split == 1 ? 1 : 3;
      pinch.Cell(row, col) = TrimRightOf(m.r->ShortName);
      const StatLine& line = BlockLine(m.r->SplitBattingLines, split, statSet);
      // No at-bats counts as an average of 0 and avoids the division; 30 hits in 100 at-bats give
      // .300.
      const double average = line.AtBats == 0 ? 0.0 : static_cast<double>(line.BaseHits) / line.AtBats;
      pinch.Cell(row, col + 1) = "  " + MaskText(average, "#.000");
    }
  }
  // shownSet was copied before this write, so the relief charts used the earlier choice. The new
  // value stays in the working set after the call.
  w.StatSet = statSet;

  // The depth chart of the position DepthList shows.
  d.PositionNumber = in.depthListIndex + 2;
  // PositionNumber is the list index plus 2: index 0 gives 2, the catcher, and index 8 gives 10,
  // the designated hitter.
  d.onlyPositionCaption = "Only Display " + TableText(p.settings->tables.PositionAbbreviations, d.PositionNumber);
  TextGrid& depth = d.DepthGrid;
  Frame(depth, 8, {0.05, 0.24, 0.13, 0.10, 0.24, 0.13, 0.10}, in.depthGridWidth);
  const char* headings[] = {"vs Left", "Range", " Arm", "vs Right", "Range", " Arm"};
  for (int c = 1; c <= 6; ++c) depth.Cell(0, c) = headings[c - 1];
  NumberRows(depth, 7);
  const int position = d.PositionNumber;
  // A list index outside 0..8, such as -1 for no selection, leaves the grid with its headings and
  // row numbers and no starters.
  if (position > 1 && position <= 10) {
    for (const Member& m : members) {
      for (int hand = 1; hand <= 2; ++hand) {
        // DepthChartChoice holds nine positions against left-handers and then nine against
        // right-handers. Shortstop (6) is element 5 against left and 14 against right; the
        // designated hitter (10) is 9 and 18, the last one.
        const int element = hand == 1 ? position - 1 : position + 8;  // 1-based
        const int v = m.r->DepthChartChoice[static_cast<std::size_t>(element - 1)];
        const int row = Rank(v, 7);
        if (row == 0) continue;
        const int col = hand == 1 ? 1 : 4;
        depth.Cell(row, col) = Trim(m.r->ShortName);
        // The designated hitter has no fielding ratings, and where real statistics are hidden the
        // ratings stay blank for the other positions too.
        if (position < 10 && !hidden) {
          depth.Cell(row, col + 1) = BareText(
              w.PositionRange[static_cast<std::size_t>(slot)][static_cast<std::size_t>(m.index)]
                             [static_cast<std::size_t>(position)]);
          // The arm column is filled for the catcher and for the outfield (7 to 9); for infielders
          // it stays blank.
          if (position == 2) depth.Cell(row, col + 2) = BareText(m.r->CatcherArm);
          if (position >= 7) depth.Cell(row, col + 2) = BareText(m.r->OutfieldArm);
        }
        // 7 is the top rank, so this player is the starter against that hand, and his photo is
        // looked up below.
        if (v == 7) d.DepthChartStarter[static_cast<std::size_t>(hand)] = m.index;
      }
    }
  }

  // The rotation and the spot starters.
  Frame(d.RotationGrid, 7, {0.25, 0.55, 0.20}, in.rotationGridWidth, 0);
  Frame(d.SpotGrid, 7, {0.25, 0.55, 0.20}, in.rotationGridWidth, 0);
  // These two grids have no heading row, so rank 1 stands in row 0.
  for (int k = 1; k <= 7; ++k) {
    d.RotationGrid.Cell(k - 1, 0) = "Starter" + SignedText(k);
    d.SpotGrid.Cell(k - 1, 0) = "Choice" + SignedText(k);
  }
  for (const Member& m : members) {
    const int v = m.r->RotationSlot;
    // One field holds both roles: 1..7 is a spot starter and 8..14 a place in the rotation, so a
    // pitcher cannot be in both grids.
    TextGrid* g = v >= 1 && v <= 7 ? &d.SpotGrid : v >= 8 && v <= 14 ? &d.RotationGrid : nullptr;
    if (g == nullptr) continue;
    // The highest number of either range goes to row 0: 14 is the first starter and 8 the seventh,
    // 7 the first spot choice and 1 the last.
    const int row = v <= 7 ? 7 - v : 14 - v;
    g->Cell(row, 1) = PitcherLabel(*m.r, 4);
    g->Cell(row, 2) = EraCell(p, slot, m.index, statSet, 3);
    // RotationOrder is 1-based: 14 gives place 1 and 8 gives place 7.
    if (v >= 8) d.RotationOrder[static_cast<std::size_t>(15 - v)] = m.index;
  }
  // The photos come last because they need DepthChartStarter and RotationOrder filled by the loops
  // above.
  for (int k = 1; k <= 2; ++k)
    d.depthPhotos[static_cast<std::size_t>(k)] = PhotoShownFor(p, slot, d.DepthChartStarter[static_cast<std::size_t>(k)]);
  for (int k = 1; k <= 7; ++k) {
    const int index = d.RotationOrder[static_cast<std::size_t>(k)];
    d.rotationPhotos[static_cast<std::size_t>(k)] = PhotoShownFor(p, slot, index);
    // An empty rotation place keeps an empty tooltip, and row 0 of PlayerTable is not read for it.
    if (index != 0) {
      const PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
      d.rotationTips[static_cast<std::size_t>(k)] = " " + Trim(r.FirstName) + " " + Trim(r.LastName) + " ";
    }
  }
  w.RosterIndex = 0;
  s.SelectedPlayerIndex = 0;
  return d;
}

// The manager's table is picked by CurrentTeam, but the player is checked in TeamSlot, so both
// must stand for the same club when this is called.
int PreferredRelief(const Program& p, int choice, int score, int inning) {
  if (choice < 1 || choice > 3 || score < 0 || score > 6 || inning < 0 || inning > 6) return 0;
  const WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  if (team < 1 || team > kTeamNumberCapacity) return 0;
  const int r = p.directory->ManagerTable[static_cast<std::size_t>(team)].ReliefChoiceGrid[ReliefChoiceIndex(inning, score, choice)];
  if (r < 1 || r > kRosterPlaces) return 0;
  const auto slot = static_cast<std::size_t>(std::clamp(w.TeamSlot, 1, kSlotCount));
  const int club = Club(p);
  // The table stores a roster place, not a player. If that place no longer holds a player of the
  // club, the choice counts as none.
  return club != 0 && w.PlayerTable[slot][static_cast<std::size_t>(r)].PlayerTeamNumber == club ? r : 0;
}

TextGrid ShowPitcherChoiceHeaders(const Program& p, int score, int inning, int gridWidth) {
  TextGrid g;
  g.Reset(3, 2);
  g.fixedRows = 0;
  g.columnWidths = {static_cast<int>(LayoutWhole(gridWidth * 0.35)), static_cast<int>(LayoutWhole(gridWidth * 0.67))};
  const char* names[] = {"1st Choice", "2nd Choice", "3rd Choice"};
  for (int c = 1; c <= 3; ++c) g.Cell(c - 1, 0) = names[c - 1];
  // With no selection in one of the lists (-1) the grid goes back with its three labels and an
  // empty second column.
  if (score < 0 || inning < 0) return g;
  const auto slot = static_cast<std::size_t>(std::clamp(p.working->TeamSlot, 1, kSlotCount));
  for (int c = 1; c <= 3; ++c) {
    const int r = PreferredRelief(p, c, score, inning);
    if (r != 0) g.Cell(c - 1, 1) = TrimRightOf(p.working->PlayerTable[slot][static_cast<std::size_t>(r)].ShortName);
  }
  return g;
}

}  // namespace bb

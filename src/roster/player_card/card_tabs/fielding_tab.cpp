/*
 * Builds the contents of the fielding tab as plain text grids, without touching a widget.
 * DisplayFielding lays out the headings, has the positions rated, works out runs saved, and then
 * adds four rows for each position played: Real, Replay, Playoff and Career. Runs saved must come
 * before the rows, because the Replay rows and the special defense grid read its results. The
 * heights and hidden rows are settled after that, and designated hitter rows are added last.
 * Records and ratings are read from the shared working set, whose StatSet is also changed along
 * the way.
 */
#include "roster/player_card/card_tabs/fielding_tab.h"

#include <cmath>
#include <string>

#include "engine/stats/award_values.h"
#include "game/cards/runs_saved.h"
#include "platform/grid/number_text.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/player_card/card_common.h"
#include "store/gameday/fielding_positions.h"
#include "store/league/career_totals.h"

namespace bb {
namespace {

// Indexed by position number 1 to 9, with an empty entry 0 so that no offset is needed.
constexpr const char* kPositionNames[] = {"",           "Pitcher",        "Catcher",       "First Baseman",
                                          "Second Baseman", "Third Baseman", "Shortstop",     "Left Fielder",
                                          "Center Fielder", "Right Fielder"};
constexpr const char* kPositionAbbreviations[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// One heading for each of the grid's sixteen columns, in the same order as kFieldingWidths; the
// leading spaces push short headings to the right.
constexpr std::array<const char*, 16> kFieldingHeaders{"Pos",   "",      "        G", "      GS", "    Inn", "     Po",
                                                       "   Ast", "    E", "     DP",    " TP",      "Great",   " Poor",
                                                       " PB",    "     RS", "    Pct",  ""};
constexpr std::array<int, 16> kFieldingWidths{400, 700, 600, 600, 550, 550, 500, 400, 600, 400, 580, 580, 400, 580, 600, 400};

// A percentage of a width, rounded to the nearest whole unit: 85 percent of 210 is 178.5 and gives
// 179.
int Share(int width, int percent) { return static_cast<int>(std::lround(width * percent / 100.0)); }
// Rounds down, also below zero, where a cast would go toward zero. Callers add 0.5 first to get
// the nearest whole number: -2.6 becomes floor(-2.1) = -3.
long long Int(double v) { return static_cast<long long>(std::floor(v)); }
// Outs to whole innings, to the nearest: 4 outs give floor(1.83) = 1 and 5 outs give floor(2.17) =
// 2.
long long InningsOf(double outs) { return Int(outs / 3 + 0.5); }

double FieldingPercent(double po, double a, double e) {
  double chances = po + a + e;
  // Keeps the division defined when there were no chances; the result is then 0. With 100 putouts,
  // 40 assists and 2 errors it is 140 / 142, about .986.
  if (chances < 1) chances = 1;
  return (po + a) / chances;
}

// One row's counts, as the grid's columns 2..11 read them.
struct FieldingCounts {
  long long games = 0, starts = 0, innings = 0, putouts = 0, assists = 0, errors = 0, doublePlays = 0, triplePlays = 0;
  long long great = 0, poor = 0;
};

// Writes the columns that all kinds of row share. Columns 12, 13 and 15 are left to the caller,
// since their contents depend on the kind of row. A dash marks great and poor plays as not kept,
// which is different from a count of 0.
void FillCounts(TextGrid& g, int row, const FieldingCounts& c, bool withGreatAndPoor) {
  g.Cell(row, 2) = BareText(c.games);
  g.Cell(row, 3) = BareText(c.starts);
  g.Cell(row, 4) = BareText(c.innings);
  g.Cell(row, 5) = BareText(c.putouts);
  g.Cell(row, 6) = BareText(c.assists);
  g.Cell(row, 7) = BareText(c.errors);
  g.Cell(row, 8) = BareText(c.doublePlays);
  g.Cell(row, 9) = BareText(c.triplePlays);
  g.Cell(row, 10) = withGreatAndPoor ? BareText(c.great) : "-";
  g.Cell(row, 11) = withGreatAndPoor ? BareText(c.poor) : "-";
  g.Cell(row, 14) = MaskText(FieldingPercent(static_cast<double>(c.putouts), static_cast<double>(c.assists),
                                             static_cast<double>(c.errors)),
                             mask::Average);
}

// Innings and poor plays stay 0 here because they are stored outside the fielding line; the caller
// fills them in.
FieldingCounts LineCounts(const FieldingLine& f) {
  FieldingCounts c;
  c.games = f.GamesAtPosition;
  c.starts = f.GamesStartedAtPosition;
  c.putouts = f.Putouts;
  c.assists = f.Assists;
  c.errors = f.FieldingErrors;
  c.doublePlays = f.DoublePlaysTurned;
  c.triplePlays = f.TriplePlaysTurned;
  c.great = f.GreatPlays;
  return c;
}

void LayOutRangeGrids(FieldingTab& tab, int rangeWidth, int hiddenWidth) {
  TextGrid& range = tab.RangeGrid;
  // Row 0 is the heading, so the nine positions sit in the rows of their own numbers.
  range.Reset(10, 2);
  range.columnWidths = {Share(rangeWidth, 85), Share(rangeWidth, 15)};
  range.Cell(0, 0) = "Range Rating";
  TextGrid& hidden = tab.HiddenRangeGrid;
  hidden.Reset(10, 3);
  hidden.columnWidths = {Share(hiddenWidth, 17), Share(hiddenWidth, 35), Share(hiddenWidth, 48)};
  hidden.Cell(0, 1) = "Range";
  hidden.Cell(0, 2) = "     Fielding";
}

void LayOutFieldingGrid(TextGrid& g) {
  // Begins with the heading row alone; DisplayFielding adds the others, so their number depends on
  // the positions played.
  g.Reset(1, 16);
  for (std::size_t c = 0; c < kFieldingWidths.size(); ++c) {
    g.columnWidths[c] = kFieldingWidths[c];
    g.Cell(0, static_cast<int>(c)) = kFieldingHeaders[c];
  }
}

void LayOutStealGrids(FieldingTab& tab, int specialWidth) {
  TextGrid& s = tab.StealGrid;
  s.Reset(3, 5);
  s.columnWidths = {900, 550, 550, 550, 550};
  const char* headers[] = {"Steal Vs", "    SB", "    CS", "      %", "    PO"};
  for (int c = 0; c < 5; ++c) s.Cell(0, c) = headers[c];
  s.Cell(1, 0) = "Pitcher";
  s.Cell(2, 0) = "Catcher";
  TextGrid& d = tab.SpecialDefenseGrid;
  d.Reset(3, 2);
  d.columnWidths = {Share(specialWidth, 75), Share(specialWidth, 25)};
  d.Cell(0, 0) = "Runs Saved(RS)";
  d.Cell(1, 0) = "RS/162";
  d.Cell(2, 0) = "HR's Robbed";
}

// Zero counts leave their cells blank. The percentage is the share of attempts that succeeded and
// needs at least one: 30 steals and 20 caught give 60.0.
void StealRow(TextGrid& g, int row, int sb, int cs, int pickoffs) {
  if (sb != 0) g.Cell(row, 1) = BareText(sb);
  if (cs > 0) g.Cell(row, 2) = BareText(cs);
  if (sb + cs > 0) g.Cell(row, 3) = MaskText(100.0 * sb / (sb + cs), mask::Tenths);
  if (pickoffs != 0) g.Cell(row, 4) = BareText(pickoffs);
}

// The league's weighted fielding value at a position, from the thirteen weights
// the league's fielding totals keep.
void RunsSaved(Program& p, const PlayerRecord& r, const PlayerExtraRecord& x, FieldingTab& tab) {
  FieldingRunTable& league = LeagueFieldingTotals(p);
  double total = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int outs = ReplayOutsAt(x, pos);
    // Skips positions he did not play in the replay season, and protects the division by outs
    // below.
    if (outs < 1) continue;
    const auto at = U(pos);
    // Without league outs at the position there is nothing to divide by, and the rate keeps its
    // initial value.
    if (league.outs[at] > 0) tab.LeagueRunRatePerOut[at] = league.value[at] / league.outs[at];
    // His value per out less the league's, times his outs. With a value of 50 in 1000 outs against
    // a league rate of 0.04, that is 1000 * (0.05 - 0.04) = 10 runs.
    tab.RunsSavedByPosition[at] = outs * (ReplayFieldingValue(r, x, pos) / outs - tab.LeagueRunRatePerOut[at]);
    // Rounded by position before adding, the same way as the Replay rows' RS cell, so the total
    // agrees with the figures in the grid: 1.4 and 1.4 make 2, not 3.
    total += static_cast<double>(Int(tab.RunsSavedByPosition[at] + 0.5));
    tab.TotalOuts += outs;
  }
  tab.TotalRunsSaved = static_cast<int>(total);
}

}  // namespace

FieldingTab DisplayFielding(Program& p, int slot, int rosterIndex, int addCurrentSeason, int rangeGridWidth,
                            int hiddenGridWidth, int rowHeight) {
  FieldingTab tab;
  // An index beyond the roster falls back to the first place, while one below 1 is caught by the
  // check further down.
  if (rosterIndex > kRosterPlaces) rosterIndex = 1;
  LayOutRangeGrids(tab, rangeGridWidth, hiddenGridWidth);
  LayOutFieldingGrid(tab.FieldingGrid);
  LayOutStealGrids(tab, rangeGridWidth);
  tab.CatcherInterferenceLabel.visible = false;
  // Returns after the layout, so the caller still gets grids with headings and widths, only
  // without figures.
  if (rosterIndex < 1 || slot < 1 || slot > kSlotCount) return tab;
  WorkingSet& w = *p.working;
  const PlayerRecord& r = w.PlayerTable[U(slot)][U(rosterIndex)];
  const PlayerExtraRecord& x = w.PlayerExtraTable[U(slot)][U(rosterIndex)];
  const PlayoffStatsRecord& po = w.PlayerPlayoffTable[U(slot)][U(rosterIndex)];
  const bool hideReal = card::HideRealStats(p);
  // Reduced to 0 or 1 so it can serve as a factor: the Career row adds a times the replay season
  // to each count.
  const int a = addCurrentSeason != 0 ? 1 : 0;

  // Range ratings, his own and those the game engine uses.
  RateFieldingPositions(p, slot, rosterIndex);
  const auto& positionRange = w.PositionRange[U(slot)][U(rosterIndex)];
  const auto& fieldingPct = w.FieldingPct[U(slot)][U(rosterIndex)];
  const bool outfieldAnywhere = p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kOutfieldersOutOfPosition] == 1;
  auto realGames = [&](int pos) { return r.FieldingByPosition[U(FieldingIndex(kRealKind, pos))].GamesAtPosition; };
  const int realOutfieldGames = realGames(7) + realGames(8) + realGames(9);
  for (int pos = 1; pos <= 9; ++pos) {
    tab.RangeGrid.Cell(pos, 0) = kPositionNames[pos];
    // FieldingRange counts positions from 0, while positionRange and fieldingPct are indexed by
    // the position number itself.
    const int own = r.FieldingRange[U(pos - 1)];
    std::string shown;
    // With the outfield rule on, real games at any one outfield position are enough to show the
    // engine's rating at all three.
    if (pos >= 7 && outfieldAnywhere && realOutfieldGames > 0) shown = BareText(positionRange[U(pos)]);
    else if (own != 0 || (pos <= 6 && realGames(pos) > 0)) shown = BareText(own);
    // The asterisk replaces only a rating that would have been shown, so blank cells stay blank.
    if (!shown.empty() && hideReal) shown = "*";
    tab.RangeGrid.Cell(pos, 1) = shown;
    tab.HiddenRangeGrid.Cell(pos, 0) = kPositionAbbreviations[pos];
    tab.HiddenRangeGrid.Cell(pos, 1) = BareText(positionRange[U(pos)]);
    tab.HiddenRangeGrid.Cell(pos, 2) = MaskText(fieldingPct[U(pos)], mask::Average);
  }

  // Has to run before the rows below, which read RunsSavedByPosition.
  RunsSaved(p, r, x, tab);

  // Fielding lines by position: Real, Replay, Playoff and Career.
  TextGrid& g = tab.FieldingGrid;
  const CareerTotals* career = CareerTotalsOf(p, r.PlayerRecordNumber);
  const bool showCareer = p.rules->LeagueRules.DisplayCareerStats == 1;
  for (int pos = 1; pos <= 9; ++pos) {
    const FieldingLine& real = r.FieldingByPosition[U(FieldingIndex(kRealKind, pos))];
    const FieldingLine& replay = r.FieldingByPosition[U(FieldingIndex(kReplayKind, pos))];
    const FieldingLine& playoff = po.PlayoffFieldingLines[U(pos - 1)];
    // Career games do not count here: a position he played only in earlier seasons gets no rows at
    // all, not even a Career row.
    if (real.GamesAtPosition == 0 && replay.GamesAtPosition == 0 && playoff.GamesAtPosition == 0) continue;
    const int replayOuts = ReplayOutsAt(x, pos);
    const int replayPoor = x.PoorPlays[U(pos - 1)];
    const bool catcher = pos == 2;
    const std::string abbreviation = kPositionAbbreviations[pos];

    int row = g.AddRow();
    g.Cell(row, 0) = abbreviation + (pos >= 3 && pos <= 5 ? "  " : "");
    g.Cell(row, 1) = "Real";
    // When real statistics are hidden the row keeps its label but has no figures.
    if (real.GamesAtPosition >= 1 && !hideReal) {
      FieldingCounts c = LineCounts(real);
      // Real innings are stored as innings already; the replay and playoff figures are outs and go
      // through InningsOf.
      c.innings = r.RealInningsAtPosition[U(pos - 1)];
      FillCounts(g, row, c, false);
      g.Cell(row, 12) = catcher ? BareText(r.PassedBalls[kRealKind - 1]) : "-";
      g.Cell(row, 13) = "-";
      g.Cell(row, 15) = " " + abbreviation;
    }

    row = g.AddRow();
    g.Cell(row, 1) = "Replay";
    if (replay.GamesAtPosition >= 1) {
      FieldingCounts c = LineCounts(replay);
      c.innings = InningsOf(replayOuts);
      c.poor = replayPoor;
      FillCounts(g, row, c, true);
      g.Cell(row, 12) = catcher ? BareText(r.PassedBalls[kReplayKind - 1]) : "-";
      g.Cell(row, 13) = BareText(Int(tab.RunsSavedByPosition[U(pos)] + 0.5));
      g.Cell(row, 15) = " " + abbreviation;
    }

    row = g.AddRow();
    g.Cell(row, 1) = "Playoff";
    if (playoff.GamesAtPosition >= 1) {
      FieldingCounts c = LineCounts(playoff);
      const int outs = po.PlayoffOutsAtPosition[U(pos - 1)];
      c.innings = InningsOf(outs);
      FillCounts(g, row, c, false);
      g.Cell(row, 12) = catcher ? BareText(po.PlayoffPassedBalls) : "-";
      const double plays = static_cast<double>(playoff.Putouts + playoff.Assists);
      // The playoff row uses the RS column for plays made per 27 outs: 40 putouts and assists in
      // 270 outs give 4.00. With no outs recorded it falls back to plays per game.
      double factor = outs > 0 ? 27 * plays / outs : plays / playoff.GamesAtPosition;
      if (factor > 99) factor = 99;
      g.Cell(row, 13) = MaskText(factor, "###.00");
      g.Cell(row, 15) = " " + abbreviation;
    }

    row = g.AddRow();
    g.Cell(row, 1) = "Career";
    const auto i = U(pos - 1);
    // Zero also stands for a missing career record or a switched-off display, so the career
    // pointer is used below only when it is set.
    const int careerGames = showCareer && career != nullptr ? career->CareerGamesByPosition[i] : 0;
    // Tested before the current season is added, so a replay season alone does not fill the row.
    if (careerGames >= 1) {
      FieldingCounts c;
      c.games = careerGames + a * replay.GamesAtPosition;
      c.starts = career->CareerGamesStartedAtPosition[i] + a * replay.GamesStartedAtPosition;
      // The two parts are rounded separately: 4 career outs and 4 replay outs give 1 + 1 = 2
      // innings, though 8 outs together would give 3.
      c.innings = InningsOf(career->CareerOutsAtPosition[i]) + a * InningsOf(replayOuts);
      c.putouts = career->CareerPutoutsAtPosition[i] + a * replay.Putouts;
      c.assists = career->CareerAssistsAtPosition[i] + a * replay.Assists;
      c.errors = career->CareerErrorsAtPosition[i] + a * replay.FieldingErrors;
      c.doublePlays = career->CareerDoublePlaysAtPosition[i] + a * replay.DoublePlaysTurned;
      c.triplePlays = career->CareerTriplePlaysAtPosition[i] + a * replay.TriplePlaysTurned;
      c.great = career->CareerGreatPlaysAtPosition[i] + a * replay.GreatPlays;
      c.poor = career->CareerPoorPlays[i] + a * replayPoor;
      FillCounts(g, row, c, true);
      g.Cell(row, 12) = catcher ? BareText(career->CareerPassedBalls + a * r.PassedBalls[kReplayKind - 1]) : "-";
      g.Cell(row, 15) = " " + abbreviation;
    }
  }

  // Rows other than Real and Replay without games are kept at height 0.
  g.rowHeights.assign(U(g.Rows()), rowHeight);
  tab.FieldingGridHeight = rowHeight;
  // Starts below the heading, whose height is already counted. One position without playoff or
  // career games comes to three row heights: heading, Real and Replay.
  for (int row = 1; row < g.Rows(); ++row) {
    const std::string& kind = g.Cell(row, 1);
    double games = 0;
    // A games cell that does not hold a number, as in a row that was never filled, counts as no
    // games.
    const bool noGames = !PlainNumber(g.Cell(row, 2), games) || games == 0;
    if (kind != "Real" && kind != "Replay" && noGames) {
      g.SetRowHidden(row, true);
      g.rowHeights[U(row)] = 0;
    } else {
      tab.FieldingGridHeight += rowHeight;
    }
  }
  tab.FieldingGridWidth = 0;
  for (int width : g.columnWidths) tab.FieldingGridWidth += width;

  // Designated hitter rows come after the grid's height is set.
  if (x.DhGames[0] > 0 || x.DhGamesStarted[0] > 0) {
    const int row = g.AddRow();
    g.Cell(row, 0) = "DH";
    g.Cell(row, 1) = "Replay";
    g.Cell(row, 2) = BareText(x.DhGames[0]);
    g.Cell(row, 3) = BareText(x.DhGamesStarted[0]);
  }
  if (po.PlayoffDhGames[0] != 0) {
    const int row = g.AddRow();
    g.Cell(row, 1) = "Playoffs";
    g.Cell(row, 2) = BareText(po.PlayoffDhGames[0]);
    g.Cell(row, 3) = BareText(po.PlayoffDhStarts[0]);
  }
  // Gives the added rows the normal height; resize leaves existing entries alone, so the hidden
  // rows stay at 0.
  g.rowHeights.resize(U(g.Rows()), rowHeight);

  // Steals against him, replay season.
  w.StatSet = 2;
  StealRow(tab.StealGrid, 1, r.PitcherStolenBasesAllowed[kReplayKind - 1], r.PitcherCaughtStealing[kReplayKind - 1],
           r.PitchingTotals[kReplayKind - 1].Pickoffs);
  StealRow(tab.StealGrid, 2, r.CatcherStolenBasesAllowed[kReplayKind - 1], r.CatcherCaughtStealing[kReplayKind - 1],
           x.CatcherPickoffs[kReplayKind - 1]);

  TextGrid& d = tab.SpecialDefenseGrid;
  // Runs saved appear only if he batted or pitched in a replay game; otherwise the cells stay
  // blank and do not read 0.
  if (r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed > 0 || r.PitchingTotals[kReplayKind - 1].GamesPitched > 0) {
    d.Cell(0, 1) = BareText(tab.TotalRunsSaved);
    // 4374 is 162 games of 27 outs, so 10 runs saved in 2187 outs, half of that, read as 20. The
    // check on TotalOuts keeps out a division by zero.
    if (tab.TotalOuts > 0) d.Cell(1, 1) = BareText(Int(0.5 + static_cast<double>(tab.TotalRunsSaved) / tab.TotalOuts * 4374));
  }
  const int robbed = x.HomeRunsRobbed[0] + x.HomeRunsRobbed[1] + x.HomeRunsRobbed[2];
  if (robbed > 0) d.Cell(2, 1) = BareText(robbed);

  // A player who has caught, in real or replay games, gets the label even when his count is 0;
  // anyone else only when there is something to report.
  const bool caught = realGames(2) > 0 || r.FieldingByPosition[U(FieldingIndex(kReplayKind, 2))].GamesAtPosition > 0;
  if (x.CatcherInterferences != 0 || caught) {
    tab.CatcherInterferenceLabel.text = " Catcher Interference: " + BareText(x.CatcherInterferences);
    tab.CatcherInterferenceLabel.visible = true;
  }
  return tab;
}

}  // namespace bb

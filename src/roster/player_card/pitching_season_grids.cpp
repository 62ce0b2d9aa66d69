/*
 * Fills the card's pitching tab: months, seasons with a career row, splits against left and right,
 * situational extras and the table by team. Headers and widths are laid out first, so a slot or
 * roster place out of range still gets formatted grids without figures. For a valid player, counts
 * come from the stored lines and totals, and most rate texts from CalcPitcherRateStats. The kinds
 * of record are numbered 1 real, 2 replay and 3 playoff, and that number is at once the grid row,
 * the label index and the argument of the rate run.
 */
#include "roster/player_card/pitching_season_grids.h"

#include "engine/stats/pitcher_rates.h"
#include "engine/stats/rate_text.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/player_card/batting_season_grid.h"
#include "roster/player_card/card_common.h"
#include "store/league/career_totals.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {


struct Column {
  const char* header;
  int width;
};
// The position here is the grid column, and the fill functions write by number: 9 is innings, 10
// to 22 the counts, 23 to 26 the per-nine rates. Moving an entry means changing FillSeasonRow,
// PerNine and FillCareerRow with it.
constexpr std::array<Column, 29> kSeasonColumns{{{"", 700},       {"   W", 420},   {"    L", 420},      {"  ERA", 575},
                                                 {"     G", 490}, {"   GS", 490},  {"  CG", 420},       {" Sh", 375},
                                                 {"  Sv", 420},   {"        IP", 730}, {"     H", 520}, {"     R", 520},
                                                 {"   ER", 520},  {"   2B", 500},  {"  3B", 420},       {"   HR", 500},
                                                 {"    BB", 520}, {" IBB", 420},   {"     K", 520},     {"Hbp", 420},
                                                 {" Bk", 420},    {"Wp", 420},     {"      BF", 600},   {"  H/9", 500},
                                                 {"HR/9", 500},   {" W/9", 500},   {"  K/9", 500},      {" WHIP", 600},
                                                 {"  Avg", 550}}};
constexpr std::array<const char*, 12> kSplitHeaders{"",       "   AB",  "    H", "  2B",  "  3B",  " HR",
                                                    " HB",    "  BB",   "    K", "  Avg", "   Ob", " Slug"};
constexpr std::array<int, 12> kSplitWidths{800, 475, 415, 415, 415, 415, 365, 415, 415, 650, 650, 650};
constexpr std::array<const char*, 7> kMonthHeaders{"", "   G", "    IP", "  W", "   L", " Sv", "    ERA"};
// Fractions of the grid's width that add up to 1, so the seven columns fill whatever width the
// caller gives; 0.15 of 500 is 75.
constexpr std::array<double, 7> kMonthShares{0.15, 0.12, 0.16, 0.12, 0.12, 0.12, 0.21};

const char* const kRowLabels[] = {"", "Real", "Replay", "Playoff"};

// Adds into a copy, so neither of the player's stored lines changes.
StatLine Sum(const StatLine& a, const StatLine& b) {
  StatLine s = a;
  AddStatLine(s, b);
  return s;
}

std::string WithoutBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// Whole innings, a point and the extra outs, as a number: 137 outs are 45.2.
double InningsNumber(long long outs) {
  const long long whole = IntFloor(static_cast<double>(outs) / 3);
  // For 137 outs, whole is 45 and the 2 outs left over become .2. The digit after the point counts
  // outs, not tenths, so outs must be added up before this conversion, never its results.
  return static_cast<double>(whole) + static_cast<double>(outs - 3 * whole) / 10;
}

// With a null record only the headers and month names are written, which is how the tab looks
// without a valid player.
void MonthGrid(Program& p, const PlayerExtraRecord* x, int width, TextGrid& g) {
  g.Reset(7, 7);
  for (std::size_t c = 0; c < kMonthHeaders.size(); ++c) {
    g.columnWidths[c] = static_cast<int>(LayoutWhole(width * kMonthShares[c]));
    g.Cell(0, static_cast<int>(c)) = kMonthHeaders[c];
  }
  for (int s = 1; s <= 6; ++s) {
    // Rows 1 to 6 take entries 4 to 9 of the month names, while the monthly counts below are
    // indexed 0 to 5.
    g.Cell(s, 0) = TableText(p.settings->tables.MonthNames, s + 3);
    // The name is already in place here, so an internet client sees the months without figures.
    if (x == nullptr || p.session.InternetClientFlag == "Y") continue;
    const std::size_t i = U(s - 1);
    if (x->MonthlyGamesPitched[i] == 0) continue;
    const int outs = x->MonthlyOutsPitched[i];
    const int whole = outs / 3;
    g.Cell(s, 1) = BareText(x->MonthlyGamesPitched[i]);
    // Full innings print without a decimal: 18 outs show 6, while 19 outs give 6 + 0.1 and show
    // 6.1.
    g.Cell(s, 2) = 3 * whole == outs ? BareText(whole) : MaskText(whole + 0.1 * (outs - 3 * whole), "###0.#");
    g.Cell(s, 3) = BareText(x->MonthlyWins[i]);
    g.Cell(s, 4) = BareText(x->MonthlyLosses[i]);
    g.Cell(s, 5) = BareText(x->MonthlySaves[i]);
    // A pitcher can appear in a month without getting an out, so the division is guarded and shows
    // a zero average. With 4 earned runs in 18 outs it is 36 / 6 = 6.00.
    g.Cell(s, 6) = MaskText(outs > 0 ? 9.0 * x->MonthlyEarnedRuns[i] / (outs / 3.0) : 0, "###0.00") + " ";
  }
}

void LayOutSeasonGrid(TextGrid& g) {
  // One header row, one row for each kind of record, and row 4 for the career, which gets its
  // label only when FillCareerRow runs.
  g.Reset(5, 29);
  for (std::size_t c = 0; c < kSeasonColumns.size(); ++c) {
    g.columnWidths[c] = kSeasonColumns[c].width;
    g.Cell(0, static_cast<int>(c)) = kSeasonColumns[c].header;
  }
  for (int row = 1; row <= 3; ++row) g.Cell(row, 0) = kRowLabels[row];
}

// The figures of a season row: the line counts, the line the per-nine rates read,
// the totals, and the outs.
struct PitchingSeason {
  StatLine counts;
  StatLine rateLine;
  PitchingTotalsLine totals;
};

// Nine innings are 27 outs, so 50 hits in 135 outs give 50 * 27 / 135 = 10.0. Without outs the
// four cells stay blank instead of showing zero.
void PerNine(TextGrid& g, int row, double h, double hr, double bb, double k, double outs) {
  if (outs <= 0) return;
  g.Cell(row, 23) = MaskText(h * 27 / outs, "####0.0");
  g.Cell(row, 24) = MaskText(hr * 27 / outs, "####0.0");
  g.Cell(row, 25) = MaskText(bb * 27 / outs, "####0.0");
  g.Cell(row, 26) = MaskText(k * 27 / outs, "####0.0");
}

// The outs arrive as a double, which keeps part innings in the divisor: 15 walks and 50 hits in
// 135 outs are 65 / 45, or 1.444. Unlike PerNine, no outs gives 0 here.
double Whip(double bb, double h, double outs) { return outs > 0 ? (bb + h) / (outs / 3) : 0; }

// The rates must come from a run for the same kind as the row, because this function mixes their
// texts with the counts without checking.
void FillSeasonRow(Program& p, TextGrid& g, int row, const PitchingSeason& s, const PitcherRateStats& rates) {
  const StatLine& l = s.counts;
  const PitchingTotalsLine& t = s.totals;
  g.Cell(row, 1) = BareText(t.Wins);
  g.Cell(row, 2) = BareText(t.Losses);
  // The playoff average is worked out from the playoff totals, 20 earned runs in 135 outs being
  // 180 / 45 = 4.00. The other rows read it back from the text the rate run produced.
  if (row == 3) g.Cell(row, 3) = MaskText(t.OutsPitched > 0 ? 9.0 * t.EarnedRuns / (t.OutsPitched / 3.0) : 0, mask::Rate);
  else g.Cell(row, 3) = MaskText(ParseStatText(rates.FormulaResultText), mask::Rate);
  g.Cell(row, 4) = BareText(t.GamesPitched);
  g.Cell(row, 5) = BareText(t.GamesStarted);
  g.Cell(row, 6) = BareText(t.CompleteGames);
  g.Cell(row, 7) = BareText(t.Shutouts);
  g.Cell(row, 8) = BareText(t.Saves);
  // While a game is in progress the playoff row takes its innings from the rate run, as the other
  // rows do.
  const bool playoffOuts = row == 3 && p.session.GameInProgress != "Y";
  g.Cell(row, 9) = playoffOuts ? InningsText(t.OutsPitched) : WithoutBlanks(rates.StatColumnText);
  // The order must match columns 10 to 22 of kSeasonColumns. Hits, walks and the like come from
  // the stat line, but runs, balks, wild pitches and batters faced exist in the totals.
  const std::array<long long, 13> counts{l.BaseHits,     t.PitcherRunsAllowed, t.EarnedRuns,   l.Doubles, l.Triples,
                                         l.HomeRuns,     l.BasesOnBalls,       l.IntentionalWalks, l.Strikeouts,
                                         l.HitByPitch,   t.Balks,              t.WildPitches,  t.BattersFaced};
  for (std::size_t c = 0; c < counts.size(); ++c) g.Cell(row, static_cast<int>(c) + 10) = BareText(counts[c]);
  const StatLine& r9 = s.rateLine;
  PerNine(g, row, r9.BaseHits, r9.HomeRuns, r9.BasesOnBalls, r9.Strikeouts, t.OutsPitched);
  g.Cell(row, 27) = MaskText(Whip(r9.BasesOnBalls, r9.BaseHits, t.OutsPitched), "#####.000");
  // Entries 1 and 2 of this array go to the two split grids; entry 3 goes to the season row.
  g.Cell(row, 28) = rates.OppAvgText[3];
}

// The argument a is a multiplier on the replay season: with 100 career wins and 12 this season, 0
// shows 100 and 1 shows 112. Rates are computed from the combined counts, since averaging two
// finished rates would weight them wrongly.
void FillCareerRow(TextGrid& g, const CareerTotals& c, const PitchingSeason& replay, int a) {
  const StatLine& l = replay.counts;
  const PitchingTotalsLine& t = replay.totals;
  const long long outs = c.CareerOutsPitched + a * t.OutsPitched;
  const long long er = c.CareerEarnedRuns + a * t.EarnedRuns;
  const long long h = c.CareerHitsAllowed + a * l.BaseHits, hr = c.CareerHomeRunsAllowed + a * l.HomeRuns;
  const long long bb = c.CareerWalksAllowed + a * l.BasesOnBalls, k = c.CareerStrikeoutsPitched + a * l.Strikeouts;
  const long long ab = c.CareerAtBatsAgainst + a * l.AtBats;
  g.Cell(4, 0) = "Career";
  g.Cell(4, 1) = BareText(c.CareerWins + a * t.Wins);
  g.Cell(4, 2) = BareText(c.CareerLosses + a * t.Losses);
  g.Cell(4, 3) = ShortNumberText(EarnedRunAverageOf(static_cast<int>(er), static_cast<int>(outs)));
  g.Cell(4, 4) = BareText(c.CareerGamesPitched + a * t.GamesPitched);
  g.Cell(4, 5) = BareText(c.CareerGamesStarted + a * t.GamesStarted);
  g.Cell(4, 6) = BareText(c.CareerCompleteGames + a * t.CompleteGames);
  g.Cell(4, 7) = BareText(c.CareerShutouts + a * t.Shutouts);
  g.Cell(4, 8) = BareText(c.CareerSaves + a * t.Saves);
  // Outs are added before conversion: 101 and 38 make 139, shown as 46.1, where adding 33.2 and
  // 12.2 would give 45.4.
  g.Cell(4, 9) = MaskText(InningsNumber(outs), "#####0.0");
  // Same column order as the counts in FillSeasonRow, so the two lists must change together.
  const std::array<long long, 13> counts{h,
                                         c.CareerRunsAllowed + a * t.PitcherRunsAllowed,
                                         er,
                                         c.CareerDoublesAllowed + a * l.Doubles,
                                         c.CareerTriplesAllowed + a * l.Triples,
                                         hr,
                                         bb,
                                         c.CareerIntentionalWalksAllowed + a * l.IntentionalWalks,
                                         k,
                                         c.CareerHitBatters + a * l.HitByPitch,
                                         c.CareerBalks + a * t.Balks,
                                         c.CareerWildPitches + a * t.WildPitches,
                                         c.CareerBattersFaced + a * t.BattersFaced};
  for (std::size_t i = 0; i < counts.size(); ++i) g.Cell(4, static_cast<int>(i) + 10) = BareText(counts[i]);
  const double o = static_cast<double>(outs);
  if (outs >= 1) PerNine(g, 4, static_cast<double>(h), static_cast<double>(hr), static_cast<double>(bb), static_cast<double>(k), o);
  g.Cell(4, 27) = MaskText(Whip(static_cast<double>(bb), static_cast<double>(h), o), "#####.000");
  g.Cell(4, 28) = MaskText(ab > 0 ? static_cast<double>(h) / static_cast<double>(ab) : 0, mask::Average) + " ";
}

void LayOutSplitGrid(TextGrid& g, const char* corner) {
  g.Reset(4, 12);
  for (std::size_t c = 0; c < kSplitHeaders.size(); ++c) {
    g.columnWidths[c] = kSplitWidths[c];
    g.Cell(0, static_cast<int>(c)) = kSplitHeaders[c];
  }
  // Must follow the loop, which writes an empty header into this corner.
  g.Cell(0, 0) = corner;
}

}  // namespace

PitchingTab DisplayPitching(Program& p, int slot, int rosterIndex, int addCurrentSeason, int monthGridWidth,
                            int miscGridWidth, int highGameGridWidth) {
  PitchingTab tab;
  // Both numbers count from 1, and this test guards every table access below.
  const bool player = slot >= 1 && slot <= kSlotCount && rosterIndex >= 1 && rosterIndex <= kRosterPlaces;
  const WorkingSet& w = *p.working;
  MonthGrid(p, player ? &w.PlayerExtraTable[U(slot)][U(rosterIndex)] : nullptr, monthGridWidth, tab.PitcherMonthGrid);
  TextGrid& g = tab.PITCHgrid;
  LayOutSeasonGrid(g);
  LayOutSplitGrid(tab.pitchLR[0], "vs Left");
  LayOutSplitGrid(tab.pitchLR[1], "vs Right");
  if (!player) return tab;
  const PlayerRecord& r = w.PlayerTable[U(slot)][U(rosterIndex)];
  const PlayoffStatsRecord& x = w.PlayerPlayoffTable[U(slot)][U(rosterIndex)];
  const CareerTotals* career = CareerTotalsOf(p, r.PlayerRecordNumber);
  // The current season alone does not bring up the career row: the league must show career figures
  // and the career record must already hold a game pitched.
  const bool showCareer = p.rules->LeagueRules.DisplayCareerStats == 1 && career != nullptr && career->CareerGamesPitched > 0;
  g.SetRowHidden(3, x.PlayoffPitchingTotals.GamesPitched == 0);
  g.SetRowHidden(4, !showCareer);

  const bool hidden = card::HideRealStats(p);
  // The empty first entry lets the kind number index the array directly. Only the real season has
  // different lines for counts and rates; replay and playoff use one line for both.
  const PitchingSeason seasons[] = {
      {},
      {r.CombinedPitchingLine, CombinedLine(r.SplitPitchingLines, kRealKind), r.PitchingTotals[kRealKind - 1]},
      {CombinedLine(r.SplitPitchingLines, kReplayKind), CombinedLine(r.SplitPitchingLines, kReplayKind),
       r.PitchingTotals[kReplayKind - 1]},
      {Sum(x.PlayoffPitchingLines[0], x.PlayoffPitchingLines[1]), Sum(x.PlayoffPitchingLines[0], x.PlayoffPitchingLines[1]),
       x.PlayoffPitchingTotals}};
  RateStatContext ctx;
  ctx.PlayerCardShowing = true;
  for (int set = 1; set <= 3; ++set) {
    if (set == 1 && hidden) continue;
    // A season without batters faced keeps its label but gets no figures, and the rate run is
    // skipped.
    if (seasons[set].totals.BattersFaced == 0) continue;
    const PitcherRateStats rates = CalcPitcherRateStats(p, slot, rosterIndex, set, ctx);
    FillSeasonRow(p, g, set, seasons[set], rates);
  }
  if (showCareer) FillCareerRow(g, *career, seasons[2], addCurrentSeason);

  for (int i = 1; i <= 2; ++i) {
    TextGrid& split = tab.pitchLR[U(i - 1)];
    for (int k = 1; k <= 3; ++k) {
      // Skipping before the label is set leaves the whole row blank here, whereas the season grid
      // keeps its "Real" label from the layout.
      if (k == 1 && hidden) continue;
      const PitcherRateStats rates = CalcPitcherRateStats(p, slot, rosterIndex, k, ctx);
      split.Cell(k, 0) = kRowLabels[k];
      // Playoff lines are stored one per side, so i - 1 picks the side; for real and replay,
      // BlockLine picks by side and kind.
      const StatLine& l = k == 3 ? x.PlayoffPitchingLines[U(i - 1)] : BlockLine(r.SplitPitchingLines, i, k);
      // Walks and hit batters count too, so a side with no at bats but one walk still gets its
      // row.
      if (l.AtBats + l.BasesOnBalls + l.HitByPitch < 1) continue;
      const std::array<long long, 8> counts{l.AtBats, l.BaseHits, l.Doubles, l.Triples, l.HomeRuns, l.HitByPitch,
                                            l.BasesOnBalls, l.Strikeouts};
      for (std::size_t c = 0; c < counts.size(); ++c) split.Cell(k, static_cast<int>(c) + 1) = BareText(counts[c]);
      split.Cell(k, 9) = rates.OppAvgText[U(i)] + " ";
      split.Cell(k, 10) = rates.OppObpText[U(i)] + " ";
      split.Cell(k, 11) = rates.OppSlgText[U(i)] + " ";
    }
  }
  // One more rate run leaves the home, road, day and night texts against him.
  const PitcherRateStats situations = CalcPitcherRateStats(p, slot, rosterIndex, 1, ctx);
  // Filled by position: home, road, day, night, each as average, on-base, slugging. The order has
  // to follow the struct's fields.
  const PitchingSituationTexts texts{situations.HomeAvgText,  situations.HomeObpText,  situations.HomeSlgText,
                                     situations.RoadAvgText,  situations.RoadObpText,  situations.RoadSlgText,
                                     situations.DayAvgText,   situations.DayObpText,   situations.DaySlgText,
                                     situations.NightAvgText, situations.NightObpText, situations.NightSlgText};
  tab.extras = DisplayPitchingExtras(p, slot, rosterIndex, texts, miscGridWidth, highGameGridWidth);
  tab.vsTeam = DisplayVsTeam(p, slot, rosterIndex);
  return tab;
}

}  // namespace bb

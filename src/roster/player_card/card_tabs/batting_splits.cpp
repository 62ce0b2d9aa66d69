/*
 * Fills two grids against left- and right-handed pitching and one grid of replay situations.
 * Headings and labels go in first, so a request for an impossible roster place still returns
 * labelled, empty grids. The split rows take their rates from CalcBatterRateStats, while the
 * situation rows use rate texts handed in by the caller, which must belong to the same player.
 */
#include "roster/player_card/card_tabs/batting_splits.h"

#include "engine/stats/batter_rates.h"
#include "engine/stats/rate_text.h"
#include "platform/grid/number_text.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/player_card/batting_season_grid.h"
#include "roster/player_card/card_common.h"
#include "roster/player_card/card_tabs/card_norms.h"

namespace bb {
namespace {

// Fills columns 1 to 8 with counts and 9 to 11 with the average, on-base and slugging texts;
// column 0 keeps the label set earlier. The texts are not checked against the counts.
void SituationRow(TextGrid& g, int row, const StatLine& l, const std::array<std::string, 3>& texts) {
  const std::array<long long, 8> counts{l.AtBats,   l.BaseHits,     l.Doubles,      l.Triples,
                                        l.HomeRuns, l.RunsBattedIn, l.BasesOnBalls, l.Strikeouts};
  for (std::size_t c = 0; c < counts.size(); ++c) g.Cell(row, static_cast<int>(c) + 1) = BareText(counts[c]);
  for (int c = 0; c < 3; ++c) g.Cell(row, 9 + c) = RateThrough(texts[U(c)], mask::Average);
}

}  // namespace

BattingSplits DisplayBattingSplits(Program& p, int slot, int rosterIndex, const BattingSituationTexts& texts,
                                   int labelWidth, int miscLabelWidth) {
  BattingSplits out;
  const char* splitHeaders[] = {"",        "  PA",     "  AB",       "    H",    "  2B",  "  3B", "  HR", " Rbi",
                                "  BB",    "    K",    "     Avg",   "      Ob", "    Slug", "  OPS", " RC27"};
  for (int i = 0; i < 2; ++i) {
    TextGrid& g = out.BATLR[U(i)];
    g.Reset(4, 15);
    g.columnWidths[0] = labelWidth;
    for (int c = 1; c < 15; ++c) {
      // Columns up to 9 hold counts and are narrow; the rates after them need more room.
      g.columnWidths[U(c)] = c <= 9 ? 415 : 650;
      g.Cell(0, c) = splitHeaders[c];
    }
    g.Cell(0, 0) = i == 0 ? "vs Left" : "vs Right";
    g.Cell(1, 0) = "Real";
    g.Cell(2, 0) = "Replay";
    g.Cell(3, 0) = "Playoff";
  }
  TextGrid& m = out.BATMISCgrid;
  m.Reset(7, 12);
  m.columnWidths[0] = miscLabelWidth;
  const char* miscHeaders[] = {"Replay", "  AB", "    H", "  2B", "  3B", "  HR", "Rbi", " BB", "   K", "    Avg", "      Ob", "   Slug"};
  const char* miscLabels[] = {"", "Pinch", "Clutch", "Home", "Road", "Day", "Night"};
  for (int c = 0; c < 12; ++c) {
    if (c > 0) m.columnWidths[U(c)] = c <= 8 ? 415 : 650;
    m.Cell(0, c) = miscHeaders[c];
  }
  for (int row = 1; row <= 6; ++row) m.Cell(row, 0) = miscLabels[row];
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return out;

  const WorkingSet& w = *p.working;
  const PlayerRecord& r = w.PlayerTable[U(slot)][U(rosterIndex)];
  const PlayerExtraRecord& x = w.PlayerExtraTable[U(slot)][U(rosterIndex)];
  const PlayoffStatsRecord& po = w.PlayerPlayoffTable[U(slot)][U(rosterIndex)];
  const bool hideReal = card::HideRealStats(p);
  RateStatContext ctx;
  ctx.PlayerCardShowing = true;
  // The split number i runs from 1 and indexes the rate texts directly, while the grids and
  // playoff lines start at 0 and take i - 1. The set number doubles as the grid row: 1 real, 2
  // replay, 3 playoff.
  for (int i = 1; i <= 2; ++i) {
    TextGrid& g = out.BATLR[U(i - 1)];
    for (int set = 1; set <= 3; ++set) {
      if (set == 1 && hideReal) continue;
      // Playoff lines live in their own record; real and replay come out of the same block of
      // split lines.
      const StatLine& l = set == 3 ? po.PlayoffBattingLines[U(i - 1)] : BlockLine(r.SplitBattingLines, i, set);
      // Sacrifice flies alone make no line.
      if (l.AtBats + l.BasesOnBalls + l.HitByPitch + l.SacrificeHits == 0) continue;
      // The call is given the set but not the split, and its texts cover both splits, so the right
      // one is picked by i below.
      const BatterRateTexts rates = CalcBatterRateStats(p, slot, rosterIndex, set, ctx);
      // Plate appearances do include sacrifice flies, although the test above leaves them out.
      g.Cell(set, 1) = BareText(l.AtBats + l.BasesOnBalls + l.HitByPitch + l.SacrificeHits + l.SacrificeFlies);
      const std::array<long long, 8> counts{l.AtBats,   l.BaseHits,     l.Doubles,      l.Triples,
                                            l.HomeRuns, l.RunsBattedIn, l.BasesOnBalls, l.Strikeouts};
      for (std::size_t c = 0; c < counts.size(); ++c) g.Cell(set, static_cast<int>(c) + 2) = BareText(counts[c]);
      g.Cell(set, 10) = RateThrough(rates.SplitAvgText[U(i)], mask::Average);
      g.Cell(set, 11) = RateThrough(rates.SplitObpText[U(i)], mask::Average);
      g.Cell(set, 12) = RateThrough(rates.SplitSlgText[U(i)], mask::Average);
      // OPS is added from the two rate texts, not worked out again from the counts: texts of .350
      // and .450 give .800.
      g.Cell(set, 13) = " " + MaskText(ParseStatText(rates.SplitObpText[U(i)]) + ParseStatText(rates.SplitSlgText[U(i)]),
                                       mask::Average);
      g.Cell(set, 14) = " " + RateThrough(rates.SplitRcText[U(i)], mask::Tenths);
    }
  }

  // Sacrifices are left out here, so a pinch, clutch, home or road line made up only of them gets
  // no row.
  auto reached = [](const StatLine& l) { return l.AtBats + l.BasesOnBalls + l.HitByPitch; };
  if (reached(r.PinchBattingLine) > 0) SituationRow(m, 1, r.PinchBattingLine, texts.Pinch);
  if (reached(r.ClutchBattingLine) > 0) SituationRow(m, 2, r.ClutchBattingLine, texts.Clutch);
  const StatLine replay = CombinedLine(r.SplitBattingLines, kReplayKind);
  const StatLine& home = r.HomeBattingLine;
  const bool homeFits = HomeLineFits(replay, home);
  // Road batting is not read from the record but is the replay total less the home line: 500
  // at-bats with 260 at home leave 240. If the home line does not fit the total, neither row is
  // shown, since the difference would mean nothing.
  const StatLine road = LineMinus(replay, home);
  if (homeFits && reached(home) != 0) SituationRow(m, 3, home, texts.Home);
  if (homeFits && reached(road) != 0) SituationRow(m, 4, road, texts.Road);
  // Day and night lines pass a wider test than the rows above: a single sacrifice is enough for a
  // row.
  auto any = [](const StatLine& l) {
    return l.AtBats != 0 || l.BasesOnBalls != 0 || l.HitByPitch != 0 || l.SacrificeHits != 0 || l.SacrificeFlies != 0;
  };
  if (any(x.DayNightBattingLines[0])) SituationRow(m, 5, x.DayNightBattingLines[0], texts.Day);
  if (any(x.DayNightBattingLines[1])) SituationRow(m, 6, x.DayNightBattingLines[1], texts.Night);
  return out;
}

}  // namespace bb

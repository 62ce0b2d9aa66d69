/*
 * Builds the Batting tab of the player card. DisplayBatting lays out the season grid, runs the
 * rate formulas once for each kind of season and turns each into a row through the shared
 * SeasonLine form. The career row works differently: its rates are computed here from summed
 * totals. The situational texts of the last rate run are carried out of the loop to the splits
 * grid, so the loop has to finish before the further grids are made.
 */
#include "roster/player_card/batting_season_grid.h"

#include <array>

#include "engine/stats/batter_rates.h"
#include "engine/stats/rate_text.h"
#include "platform/grid/number_text.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/player_card/card_tabs/batting_plus.h"
#include "roster/player_card/game_logs/best_games.h"
#include "roster/player_card/card_common.h"
#include "store/league/career_totals.h"

namespace bb {
namespace {


// FillSeasonRow and FillCareerRow address columns by their position in this list (18 is SB%, 20 is
// Avg), so a moved header means changing both fillers and kWidths too.
constexpr std::array<const char*, 25> kHeaders{"",       "     G", "      PA", "     AB", "     H",  "   2B",  "   3B",
                                               "   HR",  "     R", "  Rbi",    "   BB",  " IBB",   "     K", "  Hb",
                                               "  SH",   "  SF",   "   SB",    "   CS",  "  SB%",  "GIDP",  "    Avg",
                                               "     Ob", "   Slug", "   OPS",  "RC27"};
constexpr std::array<int, 25> kWidths{800, 515, 600, 600, 515, 465, 465, 465, 515, 515, 515, 465, 515,
                                      465, 465, 465, 465, 465, 600, 515, 620, 620, 620, 620, 550};

// One season line's counts, as the rows read them.
struct SeasonLine {
  StatLine line;          // AB .. SF
  StatLine paLine;        // the line the plate appearances are summed from
  BattingExtraLine extra;
};

StatLine Sum(const StatLine& a, const StatLine& b) {
  StatLine s = a;
  AddStatLine(s, b);
  return s;
}

// Takes most counts from the combined line but hit by pitch and both kinds of sacrifice from the
// splits. The caller sums plate appearances from the untouched combined line, so that column need
// not equal the sum of the cells beside it.
SeasonLine RealLine(const PlayerRecord& r) {
  SeasonLine s;
  const StatLine splits = CombinedLine(r.SplitBattingLines, kRealKind);
  s.line = r.CombinedBattingLine;
  s.line.HitByPitch = splits.HitByPitch;
  s.line.SacrificeHits = splits.SacrificeHits;
  s.line.SacrificeFlies = splits.SacrificeFlies;
  s.paLine = r.CombinedBattingLine;
  s.extra = r.BattingExtrasByKind[kRealKind - 1];
  return s;
}

SeasonLine ReplayLine(const PlayerRecord& r) {
  SeasonLine s;
  s.line = s.paLine = CombinedLine(r.SplitBattingLines, kReplayKind);
  // Kinds count from 1 while the extras array starts at 0.
  s.extra = r.BattingExtrasByKind[kReplayKind - 1];
  return s;
}

SeasonLine PlayoffLine(const PlayoffStatsRecord& x) {
  SeasonLine s;
  s.line = s.paLine = Sum(x.PlayoffBattingLines[0], x.PlayoffBattingLines[1]);
  s.extra = x.PlayoffBattingExtras;
  return s;
}

// Reached on interference is not part of the sum; callers that want it add it themselves. 500 at
// bats, 60 walks, 5 hit by pitch, 3 sacrifice hits and 4 sacrifice flies make 572.
int Pa(const StatLine& l) { return l.AtBats + l.BasesOnBalls + l.HitByPitch + l.SacrificeHits + l.SacrificeFlies; }

// The Real and Replay rows need some figure other than sacrifice flies.
bool HasFigures(const PlayerRecord& r, int kind) {
  // Looks at the extras and the two split lines, not the combined line, so figures standing in the
  // combined line alone do not bring out the Real row.
  const BattingExtraLine& e = r.BattingExtrasByKind[U(kind - 1)];
  int sum = e.GamesPlayed + e.BatterRuns + e.StolenBases + e.CaughtStealing;
  for (int split = 1; split <= 2; ++split) {
    const StatLine& l = BlockLine(r.SplitBattingLines, split, kind);
    sum += l.AtBats + l.BasesOnBalls + l.HitByPitch + l.SacrificeHits;
  }
  return sum != 0;
}

// 30 steals and 10 times caught give 75; no attempts at all give 0 instead of a division by zero.
double StealPercent(double sb, double cs) { return sb + cs != 0 ? 100 * sb / (sb + cs) : 0; }

void FillSeasonRow(TextGrid& g, int row, const SeasonLine& s, int pa, const BatterRateTexts& rates) {
  const StatLine& l = s.line;
  const BattingExtraLine& e = s.extra;
  // Entry c goes to column c + 1. The 0 near the end holds the place of column 18, which the steal
  // percentage overwrites after the loop; without it the double plays would land one column too
  // early.
  const std::array<long long, 19> counts{e.GamesPlayed,     pa,           l.AtBats,          l.BaseHits,       l.Doubles,
                                         l.Triples,         l.HomeRuns,   e.BatterRuns,      l.RunsBattedIn,   l.BasesOnBalls,
                                         l.IntentionalWalks, l.Strikeouts, l.HitByPitch,      l.SacrificeHits,  l.SacrificeFlies,
                                         e.StolenBases,     e.CaughtStealing, 0,             e.GroundedIntoDoublePlays};
  for (std::size_t c = 0; c < counts.size(); ++c) g.Cell(row, static_cast<int>(c) + 1) = BareText(counts[c]);
  g.Cell(row, 18) = MaskText(StealPercent(e.StolenBases, e.CaughtStealing), mask::Tenths);
  g.Cell(row, 20) = RateThrough(rates.SplitAvgText[3], mask::Average);
  g.Cell(row, 21) = RateThrough(rates.SplitObpText[3], mask::Average);
  g.Cell(row, 22) = RateThrough(rates.SplitSlgText[3], mask::Average);
  // On-base plus slugging is added from the two rate texts read back as numbers, so it follows any
  // rounding those texts carry.
  g.Cell(row, 23) = " " + MaskText(ParseStatText(rates.SplitObpText[3]) + ParseStatText(rates.SplitSlgText[3]), mask::Average);
  g.Cell(row, 24) = " " + RateThrough(rates.SplitRcText[3], mask::Tenths);
}

// The factor a is 0 or 1 and switches the replay season in or out: 1200 career hits and 150 in the
// replay give 1350 with 1 and 1200 with 0. Passing 1 for a season the career totals already hold
// would count it twice.
void FillCareerRow(TextGrid& g, const CareerTotals& c, const SeasonLine& replay, int replayPa, int a) {
  const StatLine& l = replay.line;
  const BattingExtraLine& e = replay.extra;
  const long long ab = c.CareerAtBats + a * l.AtBats, h = c.CareerHits + a * l.BaseHits;
  const long long d = c.CareerDoubles + a * l.Doubles, t = c.CareerTriples + a * l.Triples;
  const long long hr = c.CareerHomeRuns + a * l.HomeRuns, bb = c.CareerWalks + a * l.BasesOnBalls;
  const long long k = c.CareerStrikeouts + a * l.Strikeouts, hbp = c.CareerHitByPitch + a * l.HitByPitch;
  const long long sh = c.CareerSacrificeHits + a * l.SacrificeHits, sf = c.CareerSacrificeFlies + a * l.SacrificeFlies;
  const long long sb = c.CareerStolenBases + a * e.StolenBases, cs = c.CareerCaughtStealing + a * e.CaughtStealing;
  const long long gidp = c.CareerGidp + a * e.GroundedIntoDoublePlays;
  g.Cell(4, 0) = "Career";
  g.Cell(4, 1) = BareText(c.CareerGames + a * e.GamesPlayed);
  // The career side adds its own interference count, while replayPa arrives with the replay's
  // interference already included.
  g.Cell(4, 2) = BareText(c.CareerAtBats + c.CareerReachedOnInterference + c.CareerWalks + c.CareerHitByPitch +
                          c.CareerSacrificeHits + c.CareerSacrificeFlies + a * replayPa);
  // These fourteen fill columns 3 to 16; the caught stealing, percentage and double play cells
  // follow one by one.
  const std::array<long long, 14> cells{ab, h, d, t, hr, c.CareerRuns + a * e.BatterRuns, c.CareerRbi + a * l.RunsBattedIn,
                                        bb, c.CareerIntentionalWalks + a * l.IntentionalWalks, k, hbp, sh, sf, sb};
  for (std::size_t i = 0; i < cells.size(); ++i) g.Cell(4, static_cast<int>(i) + 3) = BareText(cells[i]);
  g.Cell(4, 17) = BareText(cs);
  g.Cell(4, 18) = MaskText(sb + cs > 0 ? StealPercent(static_cast<double>(sb), static_cast<double>(cs)) : 0, mask::Tenths);
  g.Cell(4, 19) = BareText(gidp);
  // Each hit already counts one base, so only the extra bases are added: 150 hits with 30 doubles,
  // 5 triples and 20 home runs give 150 + 30 + 10 + 60 = 250.
  const double tb = static_cast<double>(h + d + 2 * t + 3 * hr);
  const double singles = static_cast<double>(h - d - t - hr);
  const double avg = ab > 0 ? static_cast<double>(h) / static_cast<double>(ab) : 0;
  // Sacrifice flies count against the on-base average, sacrifice hits do not.
  const double obDen = static_cast<double>(ab + bb + hbp + sf);
  const double ob = obDen > 0 ? static_cast<double>(bb + hbp + h) / obDen : 0;
  const double slug = ab >= 1 ? tb / static_cast<double>(ab) : 0;
  g.Cell(4, 20) = MaskText(avg, mask::Average);
  g.Cell(4, 21) = MaskText(ob, mask::Average);
  g.Cell(4, 22) = MaskText(slug, mask::Average);
  g.Cell(4, 23) = " " + MaskText(ob + slug, mask::Average);
  // Runs created: times on base less runners lost, multiplied by weighted advancement, less a
  // small charge for strikeouts, all divided by the chances. Chances are held at 1 or more so an
  // empty career does not divide by zero.
  const double reach = static_cast<double>(h + bb + hbp - cs - gidp);
  const double advance = 1.125 * singles + 1.69 * static_cast<double>(d) + 3.02 * static_cast<double>(t) +
                         3.73 * static_cast<double>(hr) + 0.29 * static_cast<double>(bb + hbp) +
                         0.492 * static_cast<double>(sb + sh + sf);
  double chances = static_cast<double>(ab + bb + hbp + sh + sf);
  if (chances < 1) chances = 1;
  const double rc = (reach * advance - 0.04 * static_cast<double>(k)) / chances;
  // Turns outs into a number of games, never below 1. With 390 outs the divisor is 15, so 75 runs
  // created give 5.0; with fewer than 26 outs the runs created stand undivided.
  double outs = static_cast<double>(ab - h + cs + gidp) / 26;
  if (outs < 1) outs = 1;
  double rc27 = rc / outs;
  // Figures between 0 and 100 go to one decimal through text and back before the final picture;
  // others go straight to it.
  if (rc27 > 0 && rc27 < 100) rc27 = ParseStatText(MaskText(rc27, "###0.0"));
  g.Cell(4, 24) = " " + MaskText(rc27, "####.0");
}

}  // namespace

std::string RateThrough(const std::string& rateText, const char* picture) {
  // A text of blanks counts as empty too, so its cell stays blank and is not parsed as a number.
  if (Trim(rateText).empty()) return {};
  return MaskText(ParseStatText(rateText), picture);
}

void LayOutBattingGrid(TextGrid& g) {
  g.Reset(5, 25);
  for (std::size_t c = 0; c < kWidths.size(); ++c) {
    g.columnWidths[c] = kWidths[c];
    g.Cell(0, static_cast<int>(c)) = kHeaders[c];
  }
}

namespace {

BattingSituationTexts SituationTextsOf(const BatterRateTexts& r) {
  // Each group is in the order average, on-base, slugging.
  BattingSituationTexts t;
  t.Pinch = {r.PinchAvgText, r.PinchObpText, r.PinchSlgText};
  t.Clutch = {r.ClutchAvgText, r.ClutchObpText, r.ClutchSlgText};
  t.Home = {r.HomeAvgText, r.HomeObpText, r.HomeSlgText};
  t.Road = {r.RoadAvgText, r.RoadObpText, r.RoadSlgText};
  t.Day = {r.DayAvgText, r.DayObpText, r.DaySlgText};
  t.Night = {r.NightAvgText, r.NightObpText, r.NightSlgText};
  return t;
}

}  // namespace

BattingTab DisplayBatting(Program& p, int slot, int rosterIndex, int addCurrentSeason,
                          const BattingDetailWidths& widths, int highGameWidth) {
  BattingTab tab;
  TextGrid& g = tab.BATgrid;
  // Happens before the range check below, so a place past the end shows the first player, while a
  // place below 1 or a bad slot returns just the empty layout.
  if (rosterIndex > kRosterPlaces) rosterIndex = 1;
  LayOutBattingGrid(g);
  if (rosterIndex < 1 || slot < 1 || slot > kSlotCount) return tab;
  const WorkingSet& w = *p.working;
  const PlayerRecord& r = w.PlayerTable[U(slot)][U(rosterIndex)];
  const PlayoffStatsRecord& x = w.PlayerPlayoffTable[U(slot)][U(rosterIndex)];
  const CareerTotals* career = CareerTotalsOf(p, r.PlayerRecordNumber);
  // The null test has to come before the games are read, as a player may have no career record.
  const bool showCareer = p.rules->LeagueRules.DisplayCareerStats == 1 && career != nullptr && career->CareerGames > 0;
  // The row is shown by games but filled by plate appearances, so a man who played in the playoffs
  // without batting gets the label and blank cells.
  g.SetRowHidden(3, x.PlayoffBattingExtras.GamesPlayed == 0);
  g.SetRowHidden(4, !showCareer);

  g.Cell(1, 0) = "Real";
  g.Cell(2, 0) = "Replay";
  g.Cell(3, 0) = "Playoff";
  const bool hidden = card::HideRealStats(p);
  RateStatContext ctx;
  ctx.PlayerCardShowing = true;
  // The situational texts of the last rate run (they come from the replay lines
  // whatever kind the run was for).
  BattingSituationTexts situations;
  // Sets 1, 2 and 3 are real, replay and playoff. Skipping set 1 when real figures are hidden
  // leaves the Real row with its label alone and still leaves two runs to supply the situational
  // texts.
  for (int set = 1; set <= 3; ++set) {
    if (set == 1 && hidden) continue;
    const BatterRateTexts rates = CalcBatterRateStats(p, slot, rosterIndex, set, ctx);
    situations = SituationTextsOf(rates);
    if (set == 1 && HasFigures(r, kRealKind)) FillSeasonRow(g, 1, RealLine(r), Pa(r.CombinedBattingLine), rates);
    if (set == 2 && HasFigures(r, kReplayKind)) {
      const SeasonLine replay = ReplayLine(r);
      FillSeasonRow(g, 2, replay, Pa(replay.line) + r.ReachedOnInterference, rates);
    }
    if (set == 3) {
      const SeasonLine playoff = PlayoffLine(x);
      if (Pa(playoff.line) != 0) FillSeasonRow(g, 3, playoff, Pa(playoff.line), rates);
    }
  }
  if (showCareer) {
    // Built afresh from the record, so the career row does not depend on the Replay row having
    // been filled.
    const SeasonLine replay = ReplayLine(r);
    FillCareerRow(g, *career, replay, Pa(replay.line) + r.ReachedOnInterference, addCurrentSeason);
  }
  tab.splits = DisplayBattingSplits(p, slot, rosterIndex, situations, g.columnWidths[0], g.columnWidths[0]);
  tab.BattingPlusGrid = DisplayBattingPlus(p, slot, rosterIndex);
  tab.detail = DisplayBattingDetail(p, slot, rosterIndex, widths);
  tab.BatterHighGameGrid = BatterHighGames(p, w.PlayerExtraTable[U(slot)][U(rosterIndex)], highGameWidth);
  tab.vsTeam = DisplayVsTeam(p, slot, rosterIndex);
  return tab;
}

}  // namespace bb

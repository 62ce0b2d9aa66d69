/*
 * Builds the data behind the "Team" tab as three text grids and a label, with no window code.
 * DisplayTeamTab picks the team of the working slot, decides between replay and real statistics,
 * sizes the grids, and then hands them to the two leader functions and to TeamStats. The leader
 * functions describe their rows as a caption plus a callback, and FillLeaders runs these over the
 * roster places to find the best player. TeamStats works on its own copy of the team record,
 * because it repairs damaged totals before dividing them. The kind number, 1 for real and 2 for
 * replay, runs through the whole path and selects the array element kind - 1.
 */
#include "roster/team/team_tab.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/leave/roster_leave.h"
#include "store/gameday/game_day_inputs.h"
#include "store/league/roster_limits.h"
#include "store/team/team_slots.h"

namespace bb {
namespace {

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }
// A negative number becomes index 0, so it cannot wrap round to a huge unsigned index. The upper
// end is not checked here.
std::size_t U(int i) { return static_cast<std::size_t>(std::max(i, 0)); }

// A rate text as a grid cell: trimmed, a leading "0" dropped.
std::string RateCell(const std::string& text) {
  // "0.305" becomes ".305", while a lone "0" stays because the length test asks for more than one
  // character.
  std::string t = Trim(text);
  if (t.size() > 1 && t[0] == '0') t.erase(0, 1);
  return t;
}
// Reads a formatted statistic back as a number. A blank text gives 0, which FillLeaders never
// accepts as a leading value.
double Number(const std::string& text) { return std::strtod(Trim(text).c_str(), nullptr); }

// Adds splits 1 and 2 of a player's line for one kind. The result is again a StatLine with narrow
// fields, so each sum is clamped to its field's width as it is stored; without that a large total
// would wrap and could rank as a small or negative one.
StatLine Both(const StatBlock& block, int kind) {
  StatLine out;
  for (int split = 1; split <= 2; ++split) {
    const StatLine& s = BlockLine(block, split, kind);
    out.AtBats = ClampToInt16(out.AtBats + s.AtBats);
    out.HomeRuns = ClampToByte(out.HomeRuns + s.HomeRuns);
    out.Triples = ClampToByte(out.Triples + s.Triples);
    out.Doubles = ClampToByte(out.Doubles + s.Doubles);
    out.BaseHits = ClampToInt16(out.BaseHits + s.BaseHits);
    out.BasesOnBalls = ClampToInt16(out.BasesOnBalls + s.BasesOnBalls);
    out.Strikeouts = ClampToInt16(out.Strikeouts + s.Strikeouts);
    out.RunsBattedIn = ClampToInt16(out.RunsBattedIn + s.RunsBattedIn);
    out.IntentionalWalks = ClampToByte(out.IntentionalWalks + s.IntentionalWalks);
    out.HitByPitch = ClampToByte(out.HitByPitch + s.HitByPitch);
    out.SacrificeHits = ClampToByte(out.SacrificeHits + s.SacrificeHits);
    out.SacrificeFlies = ClampToByte(out.SacrificeFlies + s.SacrificeFlies);
  }
  return out;
}

// One leader category: the value that ranks, and the text shown for the leader.
struct Entry {
  // Higher ranks better. Categories where the lowest figure leads turn it round before storing it
  // here. The default 0 means "not a candidate".
  double value = 0;
  std::string shown;
};
using Category = std::function<Entry(int place)>;

// Fills one row per category, starting under the heading row. The callback is asked once for each
// place, and the winner's own text is kept, so a rate can rank by one number and show another.
void FillLeaders(TextGrid& grid, const std::vector<std::pair<std::string, Category>>& categories,
                 const std::vector<int>& places, const Program& p, int slot) {
  for (std::size_t row = 0; row < categories.size(); ++row) {
    const int r = static_cast<int>(row) + 1;
    grid.Cell(r, 0) = categories[row].first;
    // The search starts at 0 and needs a strictly greater value. A player with nothing in the
    // category therefore never leads, and of two equal players the one at the lower roster place
    // is kept, since places arrive in ascending order.
    double best = 0;
    int leader = 0;
    Entry shown;
    for (int place : places) {
      const Entry e = categories[row].second(place);
      if (e.value > best) {
        best = e.value;
        leader = place;
        shown = e;
      }
    }
    // Place 0 is not a roster place, so it marks a category without a leader. Such a row keeps its
    // caption and leaves the other two cells as Reset made them.
    if (leader == 0) continue;
    const PlayerRecord& pr = p.working->PlayerTable[U(slot)][U(leader)];
    grid.Cell(r, 1) = shown.shown;
    grid.Cell(r, 2) = " " + Trim(pr.FirstName) + " " + Trim(pr.LastName);
  }
}

Entry Count(long n) { return {static_cast<double>(n), BareText(n)}; }

// Lists the batting categories and lets FillLeaders rank them. The callbacks hold references to
// the local lambdas and to the player table, which is sound because FillLeaders uses them before
// this function returns; they must not be stored for later.
void BattingLeaders(Program& p, TextGrid& grid, int slot, const std::vector<int>& places, int kind, int games) {
  auto& table = p.working->PlayerTable[U(slot)];
  auto line = [&](int place) { return Both(table[U(place)].SplitBattingLines, kind); };
  auto extras = [&](int place) -> const BattingExtraLine& { return table[U(place)].BattingExtrasByKind[U(kind - 1)]; };
  auto pa = [&](int place) {
    const StatLine s = line(place);
    return static_cast<long>(s.AtBats) + s.BasesOnBalls + s.SacrificeHits + s.SacrificeFlies;
  };
  // The rate categories need 3.1 plate appearances per team game. Over 162 games the bar is 502.2,
  // so 503 qualify and 502 do not. With games at 0 the bar is 0 as well.
  auto qualified = [&](int place) { return pa(place) >= 3.1 * games; };
  auto rates = [&](int place) {
    RateStatContext ctx;
    return CalcBatterRateStats(p, slot, place, kind, ctx);
  };
  // An unqualified batter returns the empty Entry, whose value 0 keeps him out of the ranking. For
  // the others both the rank and the shown text come from the same formatted rate, so batters
  // equal to the last printed digit count as tied.
  auto rate = [&](int place, auto pick) -> Entry {
    if (!qualified(place)) return {};
    const BatterRateTexts t = rates(place);
    return {Number(pick(t)), RateCell(pick(t))};
  };
  // The order here is the order of the grid's rows. There are 21 categories, which with the
  // heading row fill the 22 rows that DisplayTeamTab prepares; a further category needs a further
  // row there and in the panel's row height.
  std::vector<std::pair<std::string, Category>> c = {
      {"Avg", [&](int k) { return rate(k, [](const BatterRateTexts& t) { return t.SplitAvgText[3]; }); }},
      {"G", [&](int k) { return Count(extras(k).GamesPlayed); }},
      {"PA", [&](int k) { return Count(pa(k)); }},
      {"AB", [&](int k) { return Count(line(k).AtBats); }},
      {"H", [&](int k) { return Count(line(k).BaseHits); }},
      {"D", [&](int k) { return Count(line(k).Doubles); }},
      {"T", [&](int k) { return Count(line(k).Triples); }},
      {"HR", [&](int k) { return Count(line(k).HomeRuns); }},
      {"R", [&](int k) { return Count(extras(k).BatterRuns); }},
      {"RBI", [&](int k) { return Count(line(k).RunsBattedIn); }},
      {"BB", [&](int k) { return Count(line(k).BasesOnBalls); }},
      {"K", [&](int k) { return Count(line(k).Strikeouts); }},
      {"HBP", [&](int k) { return Count(line(k).HitByPitch); }},
      {"IBB", [&](int k) { return Count(line(k).IntentionalWalks); }},
      {"SH", [&](int k) { return Count(line(k).SacrificeHits); }},
      {"SF", [&](int k) { return Count(line(k).SacrificeFlies); }},
      {"SB", [&](int k) { return Count(extras(k).StolenBases); }},
      {"TB",
       [&](int k) {
         // A hit already counts one base, so extra-base hits add just the rest. 150 hits with 30
         // doubles, 5 triples and 20 home runs give 150 + 30 + 10 + 60 = 250.
         const StatLine s = line(k);
         return Count(static_cast<long>(s.BaseHits) + s.Doubles + 2L * s.Triples + 3L * s.HomeRuns);
       }},
      {"Ob", [&](int k) { return rate(k, [](const BatterRateTexts& t) { return t.SplitObpText[3]; }); }},
      {"Slug", [&](int k) { return rate(k, [](const BatterRateTexts& t) { return t.SplitSlgText[3]; }); }},
      {"OPS",
       [&](int k) -> Entry {
         if (!qualified(k)) return {};
         const BatterRateTexts t = rates(k);
         // The sum is made from the two printed rates, so the cell agrees with the Ob and Slug
         // texts: .350 and .480 give .830.
         const std::string ops = FormatNumber(Number(t.SplitObpText[3]) + Number(t.SplitSlgText[3]), "#.000");
         return {Number(ops), RateCell(ops)};
       }},
  };
  FillLeaders(grid, c, places, p, slot);
}

// The pitching counterpart of BattingLeaders, with the same lifetime rule for its callbacks. Holds
// and quality starts are counted for replay statistics alone; with real ones their callbacks
// return the empty Entry, and the rows show a caption without a leader.
void PitchingLeaders(Program& p, TextGrid& grid, int slot, const std::vector<int>& places, int kind, int games) {
  auto& table = p.working->PlayerTable[U(slot)];
  auto line = [&](int place) { return Both(table[U(place)].SplitPitchingLines, kind); };
  auto totals = [&](int place) -> const PitchingTotalsLine& { return table[U(place)].PitchingTotals[U(kind - 1)]; };
  auto outs = [&](int place) { return static_cast<long>(totals(place).OutsPitched); };
  // One inning per team game qualifies a pitcher, for example 486 outs over 162 games. The
  // separate test for more than 0 outs matters when games is 0, because the rates divide by the
  // outs.
  auto qualified = [&](int place) { return outs(place) > 0 && outs(place) >= 3L * games; };
  // A rate per nine innings (or per inning), the lowest qualified one leading.
  auto lowRate = [&](int place, double perInning, const char* mask, bool trim) -> Entry {
    if (!qualified(place)) return {};
    // Outs divided by 3 are innings. 180 hits passed in as 180 * 9 = 1620 over 600 outs give 1620
    // / 200 = 8.1 hits per nine innings.
    const double rate = perInning / (static_cast<double>(outs(place)) / 3.0);
    std::string text = FormatNumber(rate, mask);
    if (trim) text = Trim(text);
    // FillLeaders looks for the highest value, so the rate is subtracted from a large constant and
    // the lowest rate wins. A rate of 0 gives 99999 and can still lead, which a plain 0 could not.
    return {99999 - rate, text};
  };
  std::vector<std::pair<std::string, Category>> c = {
      {"ERA",
       [&](int k) -> Entry {
         if (!qualified(k)) return {};
         // The ranking uses earned runs per out, with one added to the outs, while the shown text
         // is the calculated average. Scaling to nine innings would not change the order, so it is
         // left out of the ranking value.
         const PitcherRateStats s = CalcPitcherRateStats(p, slot, k, kind);
         return {99999 - static_cast<double>(totals(k).EarnedRuns) / static_cast<double>(outs(k) + 1),
                 Trim(FormatNumber(s.EarnedRunAverage, "##0.00"))};
       }},
      {"G", [&](int k) { return Count(totals(k).GamesPitched); }},
      {"CG", [&](int k) { return Count(totals(k).CompleteGames); }},
      {"IP",
       [&](int k) -> Entry {
         // No qualification applies here, since this row ranks a quantity and not a rate. The
         // number is read back from the text that is shown.
         const PitcherRateStats s = CalcPitcherRateStats(p, slot, k, kind);
         return {Number(s.StatColumnText), Trim(s.StatColumnText)};
       }},
      {"H", [&](int k) { return Count(line(k).BaseHits); }},
      {"R", [&](int k) { return Count(totals(k).PitcherRunsAllowed); }},
      {"ER", [&](int k) { return Count(totals(k).EarnedRuns); }},
      {"HR", [&](int k) { return Count(line(k).HomeRuns); }},
      {"HBP", [&](int k) { return Count(line(k).HitByPitch); }},
      {"BB", [&](int k) { return Count(line(k).BasesOnBalls); }},
      {"K", [&](int k) { return Count(line(k).Strikeouts); }},
      {"WP", [&](int k) { return Count(totals(k).WildPitches); }},
      {"W", [&](int k) { return Count(totals(k).Wins); }},
      {"L", [&](int k) { return Count(totals(k).Losses); }},
      {"Sv", [&](int k) { return Count(totals(k).Saves); }},
      {"Hold", [&](int k) { return kind == 2 ? Count(table[U(k)].PitchingTotals[1].Holds) : Entry{}; }},
      {"Sh", [&](int k) { return Count(totals(k).Shutouts); }},
      {"QS", [&](int k) { return kind == 2 ? Count(table[U(k)].QualityStarts[1]) : Entry{}; }},
      {"H/9", [&](int k) { return lowRate(k, line(k).BaseHits * 9.0, "#0.0", false); }},
      {"W/9", [&](int k) { return lowRate(k, line(k).BasesOnBalls * 9.0, "#0.0", false); }},
      {"Whip",
       [&](int k) {
         // Walks and hits are passed without the factor 9, so lowRate yields a figure per inning:
         // 50 walks and 150 hits in 600 outs give 200 / 200 = 1.000.
         const StatLine s = line(k);
         return lowRate(k, static_cast<double>(s.BasesOnBalls) + s.BaseHits, "#####.000", true);
       }},
  };
  FillLeaders(grid, c, places, p, slot);
}

// The repairs of implausible totals, made in the display copy. False when the
// earned runs are negative: the pitching rows are left empty.
bool RepairedForDisplay(TeamRecord& t, int kind) {
  const auto k = U(kind - 1);
  TeamRunTotals& runs = t.TeamRunTotals[k];
  TeamPitchingTotals& pitching = t.TeamPitchingTotals[k];
  // A steal count outside 0 to 999 also discards the caught-stealing count, because a percentage
  // from one good and one bad number would mean nothing. The SB% row then shows zero.
  if (runs.StolenBases < 0 || runs.StolenBases > 999) runs.StolenBases = runs.CaughtStealing = 0;
  if (pitching.EarnedRuns > 3000) pitching.EarnedRuns = pitching.RunsAllowed = pitching.OutsPitched = 0;
  // The starter and reliever figures are cleared as a group. If the team's total outs survive,
  // they no longer equal the sum of the two parts, and TeamStats marks both rows with "-i".
  if (pitching.StarterEarnedRuns > 3000 || pitching.StarterOuts < 0)
    pitching.StarterEarnedRuns = pitching.StarterOuts = pitching.RelieverEarnedRuns = pitching.RelieverOuts = 0;
  return pitching.EarnedRuns >= 0;
}

// The record is taken by value on purpose: the repairs and the clearing below write into it, and
// the caller passes the loaded record. Rows 7 and 14 are never written and separate the batting,
// pitching and fielding blocks.
void TeamStats(TextGrid& g, TeamRecord t, int kind, int games) {
  const auto k = U(kind - 1);
  g.Cell(0, 0) = "Team Stats";
  auto put = [&](int row, const char* label, double value, const char* mask) {
    g.Cell(row, 0) = label;
    g.Cell(row, 1) = FormatNumber(value, mask);
  };
  // A zero divisor gives 0, so a team without attempts shows a zero percentage and not an infinity
  // or a NaN.
  auto ratio = [](double a, double b) { return b != 0 ? a / b : 0.0; };
  const TeamLineSums bat = SumTeamSplits(t.TeamBattingLines, kind);
  // One at-bat stands in for none. The hits are then normally 0 too, and the averages come out as
  // 0.
  const double ab = bat.AB == 0 ? 1 : static_cast<double>(bat.AB);
  const TeamRunTotals& runs = t.TeamRunTotals[k];
  put(1, "Avg", bat.H / ab, "#.000");
  put(2, "Runs/G", games < 1 ? 0.0 : static_cast<double>(runs.RunsScored) / games, "##0.0");
  const double ob = ratio(static_cast<double>(bat.H + bat.HBP + bat.BB), static_cast<double>(bat.AB + bat.BB + bat.SF + bat.HBP));
  // A home run counts once among the hits and three more times here, four bases in all; doubles
  // and triples work the same way with one and two extra bases.
  const double slug = (bat.H + bat.D2 + 2.0 * bat.T3 + 3.0 * bat.HR) / ab;
  put(3, "Ob%", ob, "#.000");
  put(4, "Slug%", slug, "#.000");
  put(5, "OPS", ob + slug, "#.##0");
  // Must run before the steals and the pitching totals are read. Its result is kept and tested
  // later, because the SB% row is shown even when the pitching rows are not.
  const bool pitchingRows = RepairedForDisplay(t, kind);
  const TeamRunTotals& repairedRuns = t.TeamRunTotals[k];
  const long sb = repairedRuns.StolenBases, cs = repairedRuns.CaughtStealing;
  // 30 steals and 10 times caught give 100 * 30 / 40 = 75.0.
  put(6, "SB%", ratio(100.0 * sb, static_cast<double>(sb + cs)), "##0.0");
  if (!pitchingRows) return;
  const TeamPitchingTotals& pt = t.TeamPitchingTotals[k];
  // 700 earned runs in 4350 outs, which are 1450 innings, give 6300 / 1450 = 4.34. Without outs
  // the divisor is 1.
  auto era = [](long er, long outs) { return er * 9.0 / (outs > 0 ? outs / 3.0 : 1.0); };
  put(8, "ERA", era(pt.EarnedRuns, pt.OutsPitched), "##0.00");
  put(9, "Starter", pt.StarterEarnedRuns * 9.0 / (pt.StarterOuts != 0 ? pt.StarterOuts / 3.0 : 1.0), "##0.00");
  put(10, "Bullpen", pt.RelieverEarnedRuns * 9.0 / (pt.RelieverOuts != 0 ? pt.RelieverOuts / 3.0 : 1.0), "##0.00");
  // The mark tells the reader that the starter and bullpen outs do not add up to the team's outs,
  // so the two averages rest on incomplete figures.
  if (pt.OutsPitched != pt.StarterOuts + pt.RelieverOuts) {
    g.Cell(9, 1) += "-i";
    g.Cell(10, 1) += "-i";
  }
  if (kind == 2) {
    // Counts this large are damage: from here on the display shows the team without
    // its replay statistics (the loaded record keeps them).
    const TeamLineSums damaged = SumTeamSplits(t.TeamPitchingLines, kind);
    if (damaged.AB > 10000 || damaged.H > 10000) {
      // ZeroTeamRecords takes a lineup record too, so it gets a throwaway one. Rows 8 to 10 are
      // already written and keep their figures; the rows below read the cleared copy.
      ManagerLineupRecord plan;
      ZeroTeamRecords(t, plan);
    }
  }
  // Summed again because the block above may have cleared the lines.
  const TeamLineSums opp = SumTeamSplits(t.TeamPitchingLines, kind);
  put(11, "Opp Avg", opp.H / (opp.AB == 0 ? 1.0 : static_cast<double>(opp.AB)), "#.000");
  put(12, "Opp Runs/G", games < 1 ? 0.0 : static_cast<double>(pt.RunsAllowed) / games, "##0.0");
  std::int16_t& sba = t.StolenBasesAllowed[k];
  std::int16_t& csa = t.RunnersCaughtStealing[k];
  // Here each count is judged alone, unlike the team's own steals, where one bad count discards
  // both. The references point into the local copy.
  if (sba < 0 || sba > 2000) sba = 0;
  if (csa < 0 || csa > 2000) csa = 0;
  put(13, "Opp SB%", ratio(100.0 * sba, static_cast<double>(sba + csa)), "##0.0");
  TeamFieldingTotals& f = t.TeamFieldingTotals[k];
  // One implausible count discards the three together, and the percentage shows zero. With sound
  // totals, 4300 putouts, 1700 assists and 100 errors give 6000 / 6100 = .984.
  if (f.Errors > 1000 || f.Assists > 10000) f.Putouts = f.Assists = f.Errors = 0;
  const double chances = static_cast<double>(f.Putouts) + f.Assists + f.Errors;
  put(15, "Fielding%", ratio(static_cast<double>(f.Putouts) + f.Assists, chances), "#.##0");
}

// Sizes a grid and gives it the team's colours. It resets the grid, so it has to run before any
// cell is written. The shares are fractions of the width, one per column; the callers' shares add
// up to slightly less than 1, which leaves a small margin at the right.
void Prepare(TextGrid& g, int rows, const std::vector<double>& shares, int width, std::uint32_t fore,
             std::uint32_t back) {
  g.Reset(rows, static_cast<int>(shares.size()));
  for (std::size_t c = 0; c < shares.size(); ++c) g.columnWidths[c] = static_cast<int>(LayoutWhole(shares[c] * width));
  g.fixedForeColor = fore;
  g.fixedBackColor = back;
}

}  // namespace

// TeamLineIndex finds the line for a split and kind among the four. The sums are wide, so two
// 16-bit counts cannot overflow and need no clamping, in contrast to the player lines.
TeamLineSums SumTeamSplits(const std::array<TeamStatLine, 4>& lines, int kind) {
  TeamLineSums t;
  for (int split = 1; split <= 2; ++split) {
    const TeamStatLine& s = lines[U(TeamLineIndex(split, kind))];
    t.AB += s.AtBats, t.HR += s.HomeRuns, t.T3 += s.Triples, t.D2 += s.Doubles, t.H += s.BaseHits;
    t.BB += s.BasesOnBalls, t.K += s.Strikeouts, t.RBI += s.RunsBattedIn, t.IBB += s.IntentionalWalks;
    t.HBP += s.HitByPitch, t.SH += s.SacrificeHits, t.SF += s.SacrificeFlies;
  }
  return t;
}

TeamTabDisplay DisplayTeamTab(Program& p, int teamWidth, int battingWidth, int pitchingWidth) {
  TeamTabDisplay d;
  WorkingSet& w = *p.working;
  const int slot = w.TeamSlot;
  // An unusable slot or team number returns the display with shown still false. The slot is tested
  // first because it indexes the team numbers.
  if (slot != 1 && slot != 2) return d;
  const int team = w.SlotTeamNumber[U(slot)];
  if (team < 1 || team > kTeamNumberCapacity) return d;
  d.shown = true;
  const TeamRecord& t = p.directory->TeamTable[U(team)];
  // A single replayed game switches the whole tab to replay statistics. The games figure follows
  // the same choice: games played in the replay, or the season length the era table gives for the
  // team's year.
  d.kind = t.ReplayWins + t.ReplayLosses >= 1 ? 2 : 1;
  const int games = d.kind == 2 ? t.ReplayWins + t.ReplayLosses : EraSeasonGamesOf(p.era->EraTable, 1, t.TeamSeasonYear);
  const auto fore = static_cast<std::uint32_t>(t.HomeForeColor), back = static_cast<std::uint32_t>(t.HomeBackColor);
  Prepare(d.teamStats, 16, {0.69, 0.26}, teamWidth, fore, back);
  Prepare(d.battingLeaders, 22, {0.14, 0.16, 0.67}, battingWidth, fore, back);
  Prepare(d.pitchingLeaders, 22, {0.15, 0.16, 0.67}, pitchingWidth, fore, back);
  const std::string kindText = d.kind == 2 ? "Replay" : "Real";
  d.battingLeaders.Cell(0, 2) = kindText + " Batting Leaders";
  d.pitchingLeaders.Cell(0, 2) = kindText + " Pitching Leaders";
  // The slot's places are filtered by team number, so empty places and players of another team are
  // neither ranked nor counted in the label.
  std::vector<int> places;
  for (int place = 1; place <= kRosterPlaces; ++place)
    if (w.PlayerTable[U(slot)][U(place)].PlayerTeamNumber == team) places.push_back(place);
  BattingLeaders(p, d.battingLeaders, slot, places, d.kind, games);
  PitchingLeaders(p, d.pitchingLeaders, slot, places, d.kind, games);
  TeamStats(d.teamStats, t, d.kind, games);

  // Called before the two limits are read from the calendar, so that the label uses the limits for
  // the current date.
  SetRosterLimitForDate(p);
  const AvailableRoster available = CountAvailableRoster(p, slot);
  const int rosterLimit = p.calendar->ActiveRosterLimit, pitcherLimit = p.calendar->ActivePitcherLimit;
  std::string text = BareText(static_cast<long long>(places.size())) + " players" + ", " + SignedText(available.players) +
                     " available (" + BareText(available.pitchers) + " pitchers)";
  // A limit outside 1 to 100 is treated as no limit: it is left out of the text and cannot raise
  // the warning.
  const bool rosterLimited = rosterLimit >= 1 && rosterLimit <= 100;
  const bool pitcherLimited = pitcherLimit >= 1 && pitcherLimit <= 100;
  if (rosterLimited) text += " - Limit" + SignedText(rosterLimit);
  if (pitcherLimited) text += "(" + SignedText(pitcherLimit) + ")";
  d.playerLabel = " " + text + " ";
  // The available players are compared with the limits, not the full roster. 30 players of whom 25
  // are available do not exceed a limit of 25.
  d.playerLabelWarning =
      (rosterLimited && available.players > rosterLimit) || (pitcherLimited && available.pitchers > pitcherLimit);
  return d;
}

}  // namespace bb

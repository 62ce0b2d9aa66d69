// The batting and pitching grids of the team reports and their total rows.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "reports/team/team_grid_tools.h"
#include "reports/team/team_reports.h"
#include "store/gameday/game_day_inputs.h"

namespace bb {

namespace {

// The grid width for which the column widths below are stated; LayOut scales them by the ratio of
// the actual width to this one.
constexpr int kDesignGridWidth = 14242;

// The counts of one player's lines of the set, summed over both splits.
using Counts = LineCounts;

// One player's figures for one statistics set, gathered so that the row fillers need not know
// which record they came from. The counts are summed over the splits, while extra and totals are
// stored unsplit and copied as they are.
struct SetLines {
  Counts bat, pitch;
  BattingExtraLine extra;
  PitchingTotalsLine totals;
};

SetLines LinesOf(const TeamReportPlayer& pl, int statSet) {
  SetLines out;
  if (statSet == 3) {
    for (const StatLine& l : pl.playoff.PlayoffBattingLines) out.bat.Add(l);
    for (const StatLine& l : pl.playoff.PlayoffPitchingLines) out.pitch.Add(l);
    out.extra = pl.playoff.PlayoffBattingExtras;
    out.totals = pl.playoff.PlayoffPitchingTotals;
    return out;
  }
  for (int split = 1; split <= 2; ++split) {
    out.bat.Add(pl.player.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(split, statSet))]);
    out.pitch.Add(pl.player.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(split, statSet))]);
  }
  out.extra = pl.player.BattingExtrasByKind[static_cast<std::size_t>(statSet - 1)];
  out.totals = pl.player.PitchingTotals[static_cast<std::size_t>(statSet - 1)];
  return out;
}

// Outside set 1 a player also qualifies under team + 100 or under 222. For team 7 the numbers 7,
// 107 and 222 pass; in set 1 just 7 does.
bool Candidate(int playerTeam, int team, int statSet) {
  if (playerTeam == team) return true;
  return statSet != 1 && (playerTeam == team + 100 || playerTeam == 222);
}

// This rule has two effects here: TeamReportStatSet is held at set 2, and the rating and value
// cells stay empty.
bool HidesReal(const Program& p) {
  return p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1;
}

// Rate texts of the player's set, worked out on copies of his records.
BatterRateTexts BatterRates(const TeamReportPlayer& pl, int statSet) {
  PlayerRecord player = pl.player;
  PlayerExtraRecord extra = pl.extra;
  BatterRateSource src;
  src.StatSet = statSet;
  src.Player = &player;
  src.Extra = &extra;
  src.Playoff = &pl.playoff;
  RateStatContext ctx;
  ctx.ForcePlayoffStats = statSet == 3;
  return ComputeBatterRateStats(src, ctx);
}

// The source holds pointers to the player's own records, which therefore have to outlive the
// computation; the result is returned by value.
PitcherRateStats PitcherRates(const TeamReportPlayer& pl, int statSet) {
  PitcherRateSource src;
  src.StatSet = statSet;
  src.Player = &pl.player;
  src.Extra = &pl.extra;
  src.Playoff = &pl.playoff;
  RateStatContext ctx;
  ctx.ForcePlayoffStats = statSet == 3;
  return ComputePitcherRateStats(src, ctx);
}

std::string Count(long long n) { return SignedText(n); }
std::string Fmt(double v, const char* pattern) { return FormatNumber(v, pattern); }
// Innings as whole innings, a point and the extra outs, "##0.0".
std::string InningsOf(int outs) { return Fmt(outs / 3 + (outs % 3) / 10.0, "##0.0"); }
// Outs are turned into innings first: 10 earned runs in 90 outs are 9 * 10 / 30 = 3.00. Without
// outs the result is 0 instead of a division by zero.
double EraOf(int earnedRuns, int outs) { return outs == 0 ? 0.0 : 9.0 * earnedRuns / (outs / 3.0); }

std::string NameOf(const PlayerRecord& r) { return Trim(r.LastName) + "," + Trim(r.FirstName); }

// A width of 0 marks a column that is filled but hidden by LayOut.
struct Column {
  const char* heading;
  int width;
};

// Lays out the grid: heading row, column widths scaled by the batting grid's width,
// the hidden roster-index column last, and the footer with the same columns.
void LayOut(TextGrid& grid, TextGrid& footer, const TeamRecord& team, const std::vector<Column>& columns, int gridWidth) {
  const auto fore = static_cast<std::uint32_t>(team.HomeForeColor), back = static_cast<std::uint32_t>(team.HomeBackColor);
  // Two columns are added to the listed ones: the name at 0 and the roster index at the end.
  // Listed column k, counted from 0, is therefore grid column k + 1.
  const int count = static_cast<int>(columns.size()) + 2;
  grid.Reset(1, count);
  grid.fixedRows = 1;
  grid.Cell(0, 0) = TrimRight(team.TeamCity);
  grid.columnWidths[0] = 1300;
  for (int c = 1; c <= static_cast<int>(columns.size()); ++c) {
    grid.Cell(0, c) = columns[static_cast<std::size_t>(c - 1)].heading;
    grid.columnWidths[static_cast<std::size_t>(c)] = columns[static_cast<std::size_t>(c - 1)].width;
  }
  grid.columnWidths[static_cast<std::size_t>(count - 1)] = 0;
  const double factor = static_cast<double>(gridWidth) / kDesignGridWidth * 1.3;
  // At the design width a column of 1000 becomes 1300. Zero stays zero under any scale, which is
  // what the hiding test after this loop looks for.
  for (int& w : grid.columnWidths) w = static_cast<int>(RoundHalfEven(w * factor));
  for (int c = 0; c < count; ++c)
    if (grid.columnWidths[static_cast<std::size_t>(c)] == 0) grid.SetColumnHidden(c, true);
  grid.fixedForeColor = fore;
  grid.fixedBackColor = back;
  footer.Reset(1, count);
  footer.fixedRows = 0;
  // Copied after scaling and hiding, so that the totals stand exactly under their columns.
  footer.columnWidths = grid.columnWidths;
  footer.hiddenColumns = grid.hiddenColumns;
  footer.fixedForeColor = fore;
  footer.fixedBackColor = back;
}

// The order is a contract: the row fillers write by column number, and FillBattingFooter finds
// columns by heading but reads its totals by number, such as 3 for AB and 4 for H. Moving an entry
// means changing those too.
const std::vector<Column>& BattingColumns(int kind) {
  static const std::vector<Column> standard = {
      {"    G", 375}, {"  PA", 425}, {"  AB", 425}, {"    H", 425}, {"  2B", 375}, {"  3B", 375}, {"  HR", 375},
      {"   TB", 425}, {"   R", 425}, {"  RBI", 425}, {"  BB", 425}, {"   K", 425}, {"  IB", 425}, {"  SH", 425},
      {"  SF", 425},  {"  SB", 425}, {"  CS", 425},  {"  Avg", 500}, {"   OB", 500}, {"   Slg", 500}, {" OPS", 500}};
  static const std::vector<Column> lr = {{"    Avg/L", 650}, {"     Ob/L", 650}, {"    Slg/L", 650},
                                         {"     RC/L", 650}, {"", 650},          {"  Avg/R", 650},
                                         {"   Ob/R", 650},   {"  Slg/R", 650},   {"   RC/R", 650}};
  static const std::vector<Column> value = {{"         Value", 1000}, {"HIDDEN", 0}};
  static const std::vector<Column> roster = {
      {"HIDDEN", 0}, {"", 350},    {"B", 250},   {"T", 250},   {"   A", 350}, {"   R", 350},       {" Bt", 350},
      {"  Hr", 350}, {" Du", 350}, {"  AB", 450}, {"  HR", 450}, {" RBI ", 450}, {" Avg", 450},     {"  G", 350},
      {" GS", 350},  {"       IP", 550}, {" W", 290}, {" L", 290}, {" Sv", 300}, {"   ERA", 575}};
  switch (kind) {
    case kBatRoster: return roster;
    case kBatLR: return lr;
    case kBatValue: return value;
    default: return standard;
  }
}

// The same contract as for batting: FillPitchingFooter takes hits from 5, earned runs from 7,
// walks from 12, and wins and losses from 15 and 16 of the standard layout.
const std::vector<Column>& PitchingColumns(int kind) {
  static const std::vector<Column> standard = {
      {"   G", 375},  {"  GS", 425}, {"  CG", 375}, {"       IP", 550}, {"   H", 425}, {"   R", 425},
      {"  ER", 425},  {"  HR", 375}, {"  SH", 375}, {"  SF", 375},      {"  HP", 425}, {"  BB", 425},
      {"    K", 425}, {"   IB", 375}, {"    W", 375}, {"    L", 375},   {"     Pct", 550}, {"  Sv", 375},
      {"SHO", 425},   {"  WHIP", 600}, {"   ERA", 550}};
  static const std::vector<Column> lr = {{"   Avg/L", 650}, {"     Ob/L", 650}, {"    Slg/L", 650}, {"", 650},
                                         {"   Avg/R", 650}, {"    Ob/R", 650},  {"   Slg/R", 650}};
  return kind == kPitchLR ? lr : standard;
}

char GroupLetter(int mainPosition) {
  static const char letters[] = {' ', 'J', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'};
  return mainPosition >= 1 && mainPosition <= 10 ? letters[mainPosition] : 'I';
}

std::string PositionText(const Program& p, int mainPosition) {
  // Answered before the fallback array is reached, because that array ends at position 9.
  if (mainPosition == 10) return "DH";
  const auto& names = p.settings->tables.PositionAbbreviations;
  // A league's own abbreviation wins; a short table or a blank entry falls through to the fixed
  // names.
  if (static_cast<std::size_t>(mainPosition) < names.size() && !Trim(names[static_cast<std::size_t>(mainPosition)]).empty())
    return Trim(names[static_cast<std::size_t>(mainPosition)]);
  static const char* fixed[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  return fixed[mainPosition];
}

// Works in three independent parts, for ratings, batting and pitching. A part that is hidden or
// has no figures leaves its cells empty instead of showing zeros.
void FillRosterRow(const Program& p, TextGrid& g, int row, const TeamReportPlayer& pl, int statSet) {
  const PlayerRecord& r = pl.player;
  const int main = TeamReportMainPosition(r);
  g.Cell(row, 1) = std::string(1, GroupLetter(main)) + NameOf(r);
  g.Cell(row, 2) = PositionText(p, main);
  g.Cell(row, 3) = std::string(1, r.Bats);
  g.Cell(row, 4) = std::string(1, r.Throws);
  g.Cell(row, 5) = Count(r.Age);
  if (!HidesReal(p)) {
    g.Cell(row, 6) = Count(r.BaseRunningRating);
    // The rating is shown relative to 100: a stored 135 appears as 35 and a stored 90 as -10.
    g.Cell(row, 7) = Count(r.BuntSacRating - 100);
    g.Cell(row, 8) = Count(r.HitAndRunRating);
    // A nonzero league-wide durability replaces each player's own value in this column.
    const int universal = p.rules->LeagueRules.LeagueRuleOptions[rule_option::kUniversalDurability];
    g.Cell(row, 9) = Count(universal != 0 ? universal : r.Durability);
  }
  const SetLines lines = LinesOf(pl, statSet);
  if (lines.bat.ab > 0) {
    g.Cell(row, 10) = Count(lines.bat.ab);
    g.Cell(row, 11) = Count(lines.bat.hr);
    g.Cell(row, 12) = Count(lines.bat.rbi);
    g.Cell(row, 13) = BatterRates(pl, statSet).SplitAvgText[3];
  }
  if (lines.totals.GamesPitched > 0) {
    const PitchingTotalsLine& t = lines.totals;
    g.Cell(row, 14) = Count(t.GamesPitched);
    g.Cell(row, 15) = Count(t.GamesStarted);
    // For the playoffs innings and ERA are worked out here from outs and earned runs; the other
    // sets take the texts of the rate computation.
    if (statSet == 3) {
      g.Cell(row, 16) = InningsOf(t.OutsPitched);
      g.Cell(row, 20) = Fmt(EraOf(t.EarnedRuns, t.OutsPitched), "##0.00");
    } else {
      const PitcherRateStats rates = PitcherRates(pl, statSet);
      g.Cell(row, 16) = Fmt(TextValue(rates.StatColumnText), "##0.0");
      g.Cell(row, 20) = Fmt(TextValue(rates.FormulaResultText), "##0.00");
    }
    g.Cell(row, 17) = Count(t.Wins);
    g.Cell(row, 18) = Count(t.Losses);
    g.Cell(row, 19) = Count(t.Saves);
  }
}

void FillStandardRow(TextGrid& g, int row, const TeamReportPlayer& pl, int statSet) {
  const SetLines l = LinesOf(pl, statSet);
  const Counts& c = l.bat;
  // Times reached on interference are added for set 2 alone, so in the other sets the plate
  // appearances are the plain sum of these five counts.
  int pa = c.ab + c.bb + c.hbp + c.sh + c.sf;
  if (statSet == 2) pa += pl.player.ReachedOnInterference;
  // The order must match columns 1 to 17 of the standard layout. Total bases build on hits, which
  // already count one base each: 10 hits with 2 doubles, 1 triple and 1 homer give 10 + 2 + 2 + 3
  // = 17.
  const long long values[] = {l.extra.GamesPlayed, pa, c.ab, c.h, c.d, c.t, c.hr, c.h + c.d + 2 * c.t + 3 * c.hr,
                              l.extra.BatterRuns, c.rbi, c.bb, c.k, c.ib, c.sh, c.sf, l.extra.StolenBases,
                              l.extra.CaughtStealing};
  for (int i = 0; i < 17; ++i) g.Cell(row, i + 1) = Count(values[i]);
  const BatterRateTexts rates = BatterRates(pl, statSet);
  if (statSet == 3) {
    g.Cell(row, 18) = rates.SplitAvgText[3];
    g.Cell(row, 19) = rates.SplitObpText[3];
    g.Cell(row, 20) = Fmt(TextValue(rates.SplitSlgText[3]), "###.000");
  } else {
    g.Cell(row, 18) = Fmt(TextValue(rates.SplitAvgText[3]), "##.000");
    g.Cell(row, 19) = Fmt(TextValue(rates.SplitObpText[3]), "##.000");
    g.Cell(row, 20) = Fmt(TextValue(rates.SplitSlgText[3]), "##.000");
  }
  // Adds the values read back from the rate texts, not freshly computed rates, so it carries
  // whatever rounding those texts have.
  g.Cell(row, 21) = Fmt(TextValue(rates.SplitObpText[3]) + TextValue(rates.SplitSlgText[3]), "#.000");
}

void FillBatLRRow(TextGrid& g, int row, const TeamReportPlayer& pl, int statSet) {
  const BatterRateTexts rates = BatterRates(pl, statSet);
  for (int split = 1; split <= 2; ++split) {
    // The first split fills columns 1 to 4 and the second 6 to 9; column 5 is the empty one
    // between them.
    const int at = split == 1 ? 1 : 6;
    const auto i = static_cast<std::size_t>(split);
    g.Cell(row, at) = Fmt(TextValue(rates.SplitAvgText[i]), "#.000");
    g.Cell(row, at + 1) = Fmt(TextValue(rates.SplitObpText[i]), "#.000");
    g.Cell(row, at + 2) = Fmt(TextValue(rates.SplitSlgText[i]), "#.000");
    g.Cell(row, at + 3) = Fmt(TextValue(rates.SplitRcText[i]), "##0.0");
  }
}

void FillValueRow(const Program& p, TextGrid& g, int row, const TeamReportPlayer& pl, int team) {
  if (HidesReal(p)) return;
  // A player who is a candidate under another number, such as team + 100, is listed but gets
  // dashes instead of a value.
  if (pl.player.PlayerTeamNumber != team) {
    g.Cell(row, 1) = g.Cell(row, 2) = "------";
    return;
  }
  // Under rule 1 the salary is used as stored. Otherwise the player's value is scaled by 10000, so
  // 25 shows as 250,000.
  const double value = p.rules->LeagueRules.SalaryValueRule == 1 ? static_cast<double>(pl.extra.Salary)
                                                                  : static_cast<double>(pl.value) * 10000.0;
  g.Cell(row, 1) = Fmt(value, "###,##0,000");
  // The hidden twin holds the number without separators. BatterGridSort sorts by it, since the
  // commas in column 1 would cut a number short.
  g.Cell(row, 2) = BareText(static_cast<long long>(value));
}

// Games played do not count as activity: a player with games but no plate appearance, run or steal
// is left out of the counting grids.
bool BattingActivity(const TeamReportPlayer& pl, int statSet) {
  const SetLines l = LinesOf(pl, statSet);
  const Counts& c = l.bat;
  return c.ab + c.bb + c.hbp + c.sh + c.sf + l.extra.BatterRuns + l.extra.StolenBases + l.extra.CaughtStealing > 0;
}

// Trimming and capitals let the padded headings be compared with plain names, so "  Avg" matches
// "AVG".
std::string Heading(const TextGrid& g, int column) { return UpperText(Trim(g.Cell(0, column))); }

// Team games cannot be summed from the players, who share them. Set 1 takes the season length from
// the era table and other sets the team's replay wins plus losses; the footers leave the cell
// blank for set 3.
int FooterGames(const Program& p, int team, int statSet) {
  const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
  if (statSet == 1) return EraSeasonGamesOf(p.era->EraTable, t.TeamLeagueNumber, t.TeamSeasonYear);
  return t.ReplayWins + t.ReplayLosses;
}

// Goes through the headings from left to right and recomputes rates from column totals instead of
// averaging the players' rates. Hit batters come in separately because the standard grid has no
// column for them.
void FillBattingFooter(const Program& p, TeamReportsState& s, const std::vector<long long>& total, long long hbp,
                       int statSet) {
  TextGrid& g = s.BatterGrid;
  TextGrid& f = s.BatterFooterGrid;
  const bool roster = s.BattingIndex == kBatRoster;
  const bool lr = s.BattingIndex == kBatLR;
  // The guard yields 0 for a column the current layout lacks, as in the value grid with its four
  // columns.
  const auto T = [&](int c) { return static_cast<double>(c < g.Columns() ? total[static_cast<std::size_t>(c)] : 0); };
  double ob = 0, slg = 0;
  for (int c = 1; c < g.Columns(); ++c) {
    const std::string h = Heading(g, c);
    std::string& cell = f.Cell(0, c);
    if (h == "G") {
      cell = statSet == 3 ? std::string() : Count(FooterGames(p, p.working->CurrentTeam, statSet));
    } else if (lr && c != g.Columns() - 1) {
      cell.clear();  // sums of rates say nothing: the L/R total row stays blank
    } else if (h == "AVG") {
      cell = roster ? std::string() : Fmt(T(3) == 0 ? 0.0 : T(4) / T(3), "#.000");
    } else if (h == "OB") {
      // With 400 at bats, 40 walks, 5 hit batters and 5 sacrifice flies the divisor is 450; 100
      // hits then give 145 / 450 = .322.
      const double d = T(3) + T(11) + hbp + T(15);
      ob = d == 0 ? 0.0 : (T(4) + T(11) + hbp) / d;
      cell = Fmt(ob, "###.000");
    } else if (h == "SLG" || h == "SLUG") {
      slg = T(3) == 0 ? 0.0 : (T(4) + T(5) + 2 * T(6) + 3 * T(7)) / T(3);
      cell = Fmt(slg, "###.000");
    } else if (h == "OPS") {
      // Uses the two rates set in earlier passes of this loop, so OB and Slg have to stand left of
      // OPS.
      cell = Fmt(ob + slg, "###.000");
    } else if (h == "VALUE" || h == "SALARY") {
      cell.clear();
    } else {
      cell = roster ? std::string() : BareText(total[static_cast<std::size_t>(c)]);
    }
  }
}

// The outs are passed in because innings cannot be added as decimals: 5.2 and 5.2 are 34 outs, or
// 11.1 innings, not 10.4.
void FillPitchingFooter(const Program& p, TeamReportsState& s, const std::vector<long long>& total, int outs,
                        int statSet) {
  TextGrid& g = s.PitcherGrid;
  TextGrid& f = s.PitcherFooterGrid;
  const bool lr = s.PitchingIndex == kPitchLR;
  const auto T = [&](int c) { return static_cast<double>(total[static_cast<std::size_t>(c)]); };
  for (int c = 1; c < g.Columns(); ++c) {
    const std::string h = Heading(g, c);
    std::string& cell = f.Cell(0, c);
    if (lr && c != g.Columns() - 1) {
      cell.clear();
    } else if (h == "ERA") {
      // The factor 27 is nine innings of three outs: 10 earned runs in 90 outs give 270 / 90 =
      // 3.00.
      cell = Fmt(outs == 0 ? 0.0 : 27.0 * T(7) / outs, "#####0.00");
    } else if (h == "WHIP") {
      cell = Fmt(outs == 0 ? 0.0 : 3.0 * (T(12) + T(5)) / outs, "#####.000");
    } else if (h == "G") {
      cell = statSet == 3 ? std::string() : Count(FooterGames(p, p.working->CurrentTeam, statSet));
    } else if (h == "IP") {
      // 100 outs read "33.1" and 99 outs read "33", without a point when no outs are left over.
      cell = std::to_string(outs / 3) + (outs % 3 != 0 ? "." + std::to_string(outs % 3) : std::string());
    } else if (h == "PCT") {
      const double d = T(15) + T(16);
      cell = Fmt(d == 0 ? 0.0 : T(15) / d, "#.000");
    } else {
      cell = BareText(total[static_cast<std::size_t>(c)]);
    }
  }
}

// Adds the row's numbers to the column totals, each sum taken to a whole number
// (halves to the even one).
void AddToTotals(const TextGrid& g, int row, std::vector<long long>& total) {
  // Starts after the name column. Rounding at each step keeps counts exact but loses fractions, so
  // sums of rate columns are meaningless; the footers recompute or blank those.
  for (int c = 1; c < g.Columns(); ++c) {
    total[static_cast<std::size_t>(c)] =
        RoundHalfEven(static_cast<double>(total[static_cast<std::size_t>(c)]) + TextValue(g.Cell(row, c)));
  }
}

// The team whose grids are drawn: none while the window loads or for no team.
const TeamRecord* GridTeam(const Program& p, const TeamReportsState& s) {
  const int team = p.working->CurrentTeam;
  if (s.TeamReportsLoading == 1 || !IsTeamNumber(team)) return nullptr;
  return &p.directory->TeamTable[static_cast<std::size_t>(team)];
}

bool InRange(const TextGrid& g, int column) { return column >= 0 && column < g.Columns(); }

// While the web-site builder is up its pages list the players by name.
bool SortedForWebSite(const Program& p, TextGrid& g) {
  // True tells the caller that the grid is already sorted by name and that the saved sort column
  // must not be applied.
  if (!p.session.WebSiteBuilderShown) return false;
  g.SortGeneric(0, true);
  return true;
}

}  // namespace

// Picks the position with the most games in the real statistics, whichever set is on show. Ties go
// to the lower number, since a later position needs strictly more: 60 games at both 4 and 6 give
// 4. No fielding games at all give 10.
int TeamReportMainPosition(const PlayerRecord& r) {
  int best = 10, most = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int games = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
    if (games > most) {
      most = games;
      best = pos;
    }
  }
  return best;
}

// A main position of 1 is not enough for a heavy hitter. With 400 at bats and 300 outs pitched he
// counts as a batter; with 400 outs, or with 150 at bats or fewer, he stays a pitcher.
bool CountsAsPitcher(const PlayerRecord& r) {
  if (TeamReportMainPosition(r) != 1) return false;
  const int atBats = r.CombinedBattingLine.AtBats;
  return !(atBats > 150 && r.PitchingTotals[0].OutsPitched < atBats);
}

// List choices 0, 1 and 2 become sets 1, 2 and 3, and values outside that range are pulled to the
// nearest. With real statistics hidden the choice is ignored.
int TeamReportStatSet(const Program& p, const TeamReportsState& s) {
  if (HidesReal(p)) return 2;
  return std::clamp(s.ZlistIndex, 0, 2) + 1;
}

void DisplayReport(Program& p, TeamReportsState& s) {
  DisplayBattingReport(p, s);
  DisplayPitchingReport(p, s);
}

void DisplayBattingReport(Program& p, TeamReportsState& s) {
  const TeamRecord* t = GridTeam(p, s);
  if (t == nullptr) return;
  const int team = p.working->CurrentTeam;
  const int statSet = TeamReportStatSet(p, s);
  p.working->StatSet = statSet;
  const int kind = std::clamp(s.BattingIndex, 0, 3);
  LayOut(s.BatterGrid, s.BatterFooterGrid, *t, BattingColumns(kind), s.GridWidth);
  TextGrid& g = s.BatterGrid;
  const int hidden = g.Columns() - 1;
  // Sized after LayOut, because the number of columns depends on the chosen kind.
  std::vector<long long> total(static_cast<std::size_t>(g.Columns()), 0);
  long long hbp = 0;
  for (std::size_t i = 0; i < s.players.size(); ++i) {
    const TeamReportPlayer& pl = s.players[i];
    if (!Candidate(pl.player.PlayerTeamNumber, team, statSet)) continue;
    // The roster and value kinds list every candidate; the standard and left/right kinds require
    // batting activity and mark left-handed and switch hitters.
    const bool counting = kind == kBatStandard || kind == kBatLR;
    if (counting && !BattingActivity(pl, statSet)) continue;
    const int row = g.AddRow();
    // Keeps the player's place, counted from 1, with the row, so that GridRowPlayer still finds
    // him after the grid has been sorted.
    g.Cell(row, hidden) = BareText(static_cast<long long>(i + 1));
    hbp += LinesOf(pl, statSet).bat.hbp;
    std::string name = NameOf(pl.player);
    if (counting && pl.player.Bats == 'L') name += "*";
    if (counting && pl.player.Bats == 'S') name += "#";
    g.Cell(row, 0) = name;
    switch (kind) {
      case kBatRoster: FillRosterRow(p, g, row, pl, statSet); break;
      case kBatStandard: FillStandardRow(g, row, pl, statSet); break;
      case kBatLR: FillBatLRRow(g, row, pl, statSet); break;
      default: FillValueRow(p, g, row, pl, team); break;
    }
    // Comes before the possible removal below, so that pitchers' batting still counts in the team
    // totals although their rows are not shown.
    AddToTotals(g, row, total);
    if (statSet != 3 && counting && !s.PitcherBatting && CountsAsPitcher(pl.player)) {
      // Removes the row just added. The row heights are cut to the same length, since both lists
      // describe the same rows.
      g.cells.pop_back();
      g.rowHeights.resize(g.cells.size());
    }
  }
  FillBattingFooter(p, s, total, hbp, statSet);
  if (!SortedForWebSite(p, g)) BatterGridSort(p, s);
}

void BatterGridSort(Program& p, TeamReportsState& s) {
  auto& record = p.settings->record;
  const auto index = static_cast<std::size_t>(std::clamp(s.BattingIndex, 0, 10));
  int column = Get(record, setting::TeamReportBattingSortColumns, index);
  // A click on the visible value column is turned into its bare-number twin, and the changed
  // choice is stored, so the next sort starts from 2.
  if (s.BattingIndex == kBatValue && column == 1) {
    column = 2;
    Set(record, setting::TeamReportBattingSortColumns, index, 2);
  }
  // The stored column may not exist in the present layout; the grid then keeps the order of the
  // player list.
  if (!InRange(s.BatterGrid, column)) return;
  // Names run from A upward; every other column puts its highest values first.
  s.BatterGrid.SortGeneric(column, column == 0);
}

void DisplayPitchingReport(Program& p, TeamReportsState& s) {
  const TeamRecord* t = GridTeam(p, s);
  if (t == nullptr) return;
  const int team = p.working->CurrentTeam;
  const int statSet = TeamReportStatSet(p, s);
  const int kind = std::clamp(s.PitchingIndex, 0, 1);
  LayOut(s.PitcherGrid, s.PitcherFooterGrid, *t, PitchingColumns(kind), s.GridWidth);
  TextGrid& g = s.PitcherGrid;
  const int hidden = g.Columns() - 1;
  std::vector<long long> total(static_cast<std::size_t>(g.Columns()), 0);
  int outs = 0;
  for (std::size_t i = 0; i < s.players.size(); ++i) {
    const TeamReportPlayer& pl = s.players[i];
    if (!Candidate(pl.player.PlayerTeamNumber, team, statSet)) continue;
    const SetLines l = LinesOf(pl, statSet);
    // A single game pitched is enough to be listed, even without an out; the rates below therefore
    // guard against zero outs.
    if (l.totals.GamesPitched == 0) continue;
    const int row = g.AddRow();
    g.Cell(row, hidden) = BareText(static_cast<long long>(i + 1));
    g.Cell(row, 0) = NameOf(pl.player) + (pl.player.Throws == 'L' ? "*" : "");
    const PitcherRateStats rates = PitcherRates(pl, statSet);
    if (kind == kPitchStandard) {
      const PitchingTotalsLine& pt = l.totals;
      const Counts& c = l.pitch;
      outs += pt.OutsPitched;
      // The counts are written in two runs because column 4, the innings, lies between them: these
      // fill 1 to 3 and the later ones 5 to 16.
      const long long before[] = {pt.GamesPitched, pt.GamesStarted, pt.CompleteGames};
      for (int k = 0; k < 3; ++k) g.Cell(row, k + 1) = Count(before[k]);
      g.Cell(row, 4) = statSet == 3 ? InningsOf(pt.OutsPitched) : Fmt(TextValue(rates.StatColumnText), "##0.0");
      const long long after[] = {c.h,  pt.PitcherRunsAllowed, pt.EarnedRuns, c.hr,      c.sh,     c.sf,
                                 c.hbp, c.bb,                 c.k,           c.ib,      pt.Wins,  pt.Losses};
      for (int k = 0; k < 12; ++k) g.Cell(row, k + 5) = Count(after[k]);
      const int decisions = pt.Wins + pt.Losses;
      g.Cell(row, 17) = Fmt(decisions == 0 ? 0.0 : static_cast<double>(pt.Wins) / decisions, "#.000");
      g.Cell(row, 18) = Count(pt.Saves);
      g.Cell(row, 19) = Count(pt.Shutouts);
      // Walks plus hits per inning: 90 in 180 outs are 90 / 60 = 1.500.
      g.Cell(row, 20) = Fmt(pt.OutsPitched == 0 ? 0.0 : (c.bb + c.h) / (pt.OutsPitched / 3.0), "#####.000");
      g.Cell(row, 21) = statSet == 3 ? Fmt(EraOf(pt.EarnedRuns, pt.OutsPitched), "##0.00")
                                     : Fmt(TextValue(rates.FormulaResultText), "##0.00");
    } else {
      for (int split = 1; split <= 2; ++split) {
        // The second split starts at column 5, leaving column 4 empty as the gap.
        const int at = split == 1 ? 1 : 5;
        const auto k = static_cast<std::size_t>(split);
        g.Cell(row, at) = Fmt(TextValue(rates.OppAvgText[k]), "#.000");
        g.Cell(row, at + 1) = Fmt(TextValue(rates.OppObpText[k]), "#.000");
        g.Cell(row, at + 2) = Fmt(TextValue(rates.OppSlgText[k]), "#.000");
      }
    }
    AddToTotals(g, row, total);
  }
  FillPitchingFooter(p, s, total, outs, statSet);
  if (!SortedForWebSite(p, g)) PitcherGridSort(p, s);
}

void PitcherGridSort(Program& p, TeamReportsState& s) {
  const auto index = static_cast<std::size_t>(std::clamp(s.PitchingIndex, 0, 10));
  const int column = Get(p.settings->record, setting::TeamReportPitchingSortColumns, index);
  if (!InRange(s.PitcherGrid, column)) return;
  const std::string h = Heading(s.PitcherGrid, column);
  // Names and the rates where low is good for a pitcher sort upward. The prefix test also catches
  // "AVG/L" and "AVG/R"; on-base and slugging columns still sort downward.
  const bool ascending = column == 0 || h == "ERA" || h == "AVG" || h == "WHIP" || h.rfind("AVG", 0) == 0;
  s.PitcherGrid.SortGeneric(column, ascending);
}

void BatterGridClick(Program& p, TeamReportsState& s, int row, int column) {
  // Clicks below row 1 are not sort requests. The range test also keeps the column valid before it
  // is narrowed to a byte and stored.
  if (row > 1 || !InRange(s.BatterGrid, column)) return;
  Set(p.settings->record, setting::TeamReportBattingSortColumns, static_cast<std::size_t>(std::clamp(s.BattingIndex, 0, 10)),
      static_cast<std::uint8_t>(column));
  BatterGridSort(p, s);
}

void PitcherGridClick(Program& p, TeamReportsState& s, int row, int column) {
  if (row > 1 || !InRange(s.PitcherGrid, column)) return;
  Set(p.settings->record, setting::TeamReportPitchingSortColumns,
      static_cast<std::size_t>(std::clamp(s.PitchingIndex, 0, 10)), static_cast<std::uint8_t>(column));
  PitcherGridSort(p, s);
}

// Reads the place from the last column, where the display functions put it. The heading row, a row
// past the end and an empty cell all give 0, which callers take as no player.
int GridRowPlayer(const TextGrid& grid, int row) {
  if (row < 1 || row >= grid.Rows() || grid.Columns() == 0) return 0;
  const double n = TextValue(grid.Cell(row, grid.Columns() - 1));
  return n >= 1 ? static_cast<int>(n) : 0;
}

int PrepareGridPlayerCard(Program& p, const TextGrid& grid, int row) {
  const int place = GridRowPlayer(grid, row);
  // Nothing has been changed yet at this point, so a click without a player leaves the working
  // slot as it was.
  if (place < 1 || place > kRosterPlaces) return 0;
  WorkingSet& w = *p.working;
  // Slot 1, its team and the roster place are set together, so that they name one player of the
  // team on show.
  w.SlotTeamNumber[1] = w.CurrentTeam;
  w.TeamSlot = 1;
  w.RosterIndex = place;
  p.reports->SkipTeamReportsRefresh = "Y";
  return place;
}

}  // namespace bb

/*
 * Builds the league grid: one row per selected team for batting, batting plus, pitching or
 * fielding, and a one-row footer with the league total or average. FillLeagueGrid picks the teams
 * and columns, lets one Fill function write each row, sorts the rows and then makes the footer
 * from the cell texts and from the sums in Accumulators. PlayoffGridTeams prepares a team table
 * for the same fill by loading each selected team and summing its playoff lines. The fill works on
 * the caller's records and corrects some out-of-range counts in them, so the table passed in can
 * change.
 */
#include "reports/league/league_grid.h"

#include <cmath>
#include <string>

#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "game/playoff_lines.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "store/team/team_io.h"
#include "reports/team/team_grid_tools.h"

namespace bb {

namespace {

// Division d's ten team numbers start after this one.
int DivisionBase(int d) { return d <= 8 ? 10 * (d - 1) : 200 + 10 * (d - 9); }

// The list's division entries in list order: the first league's divisions 1..4 and
// 9..10, then the second league's 5..8 and 11..12.
int DivisionOfEntry(int entry) {
  static constexpr int kDivisions[] = {1, 2, 3, 4, 9, 10, 5, 6, 7, 8, 11, 12};
  // Entries 0 to 2 are the whole-league choices and give 0, as does a number past 14. Entry 7
  // gives division 9, whose teams are 201 to 210.
  return entry >= 3 && entry <= 14 ? kDivisions[entry - 3] : 0;
}

// A zero or negative denominator gives 0, so a team without at bats shows a zero average instead
// of dividing by zero.
double Ratio(double top, double bottom) { return bottom > 0 ? top / bottom : 0.0; }
std::string Fmt(double v, const char* pattern) { return FormatNumber(v, pattern); }
std::string Count(long long n) { return BareText(n); }

// A line's counts summed over both hand splits of the set.
LineCounts BothSplits(const std::array<TeamStatLine, 4>& lines, int statSet) {
  // The four lines hold set 1 and set 2 for the first split, then both sets for the second: set 2
  // adds indexes 1 and 3.
  LineCounts c;
  c.Add(lines[static_cast<std::size_t>(statSet - 1)]);
  c.Add(lines[static_cast<std::size_t>(2 + statSet - 1)]);
  return c;
}

// League sums the footer needs but can't get from the cells, because a cell holds only a rate, a
// rounded figure or nothing of the count. The Fill functions add to them once per row.
struct Accumulators {
  long long splitAb[2] = {0, 0}, splitH[2] = {0, 0};
  long long homeAb = 0, homeH = 0, pinchAb = 0, pinchH = 0, clutchAb = 0, clutchH = 0;
  long long abAgainst = 0, doublesAllowed = 0, triplesAllowed = 0, shAllowed = 0, sfAllowed = 0;
  long long outs = 0, earnedRuns = 0, starterOuts = 0, starterEarned = 0, relieverOuts = 0, relieverEarned = 0;
};

// The blanks in front of a heading are part of the text shown, so code that compares headings
// trims them first.
struct Column {
  const char* heading;
  double width;  // share of the grid's width
};

// The position of a column here is a contract: the Fill functions, the sort column and the footer
// formulas all use these numbers. Moving or inserting a column means changing them together. The
// lists are function statics, so the returned reference stays valid.
const std::vector<Column>& ColumnsOf(int report, int statSet) {
  static const std::vector<Column> batting = {
      {"Batting", 0}, {"      G", .041}, {"     AB", .041}, {"       H", .041}, {"   2B", .031}, {"   3B", .031},
      {"  HR", .031}, {"  Runs", .041}, {"    RBI", .041}, {"     BB", .041}, {"      K", .041}, {"HBP", .031},
      {"  SH", .031}, {"   SF", .031}, {"  SB", .031}, {"  CS", .031}, {" SB%", .041}, {"Slams", .041},
      {"    DP", .041}, {"    Avg", .041}, {"     OB", .041}, {"    Slg", .041}, {"   OPS", .041}};
  static const std::vector<Column> battingPlus = {
      {"Batting+", 0}, {"    Avg", .04}, {"  Vs L", .04}, {"  Vs R", .04}, {" Home", .04}, {"  Road", .04},
      {" Pinch", .04}, {"Clutch", .04}, {"", .04}, {"     HR", .04}, {"  Vs L", .04}, {"  Vs R", .04},
      {" Home", .04}, {"  Road", .04}, {" Pinch", .04}, {"Clutch", .04}};
  // The starters' and relievers' ERA columns exist only for the replay set.
  static const std::vector<Column> pitchingReplay = {
      {"Pitching", 0}, {"    G", .029}, {"  CG", .029}, {"      IP", .041}, {"     BF", .037}, {"      H", .037},
      {"      R", .037}, {"    ER", .037}, {"    HR", .037}, {"    BB", .037}, {" IBB", .029}, {"      K", .037},
      {"HBP", .029}, {" WP", .029}, {"  BK", .029}, {"SH", .029}, {"  SV", .029}, {"  BS", .029},
      {"   Avg", .037}, {"    OB", .037}, {"    Slg", .037}, {"  ERA-SP", .057}, {" ERA-RP", .057}, {"    ERA", .042}};
  static const std::vector<Column> pitchingReal = [] {
    // The two columns stay in the list at width 0, which hides them later, so ERA is column 23 for
    // both sets.
    std::vector<Column> c = pitchingReplay;
    c[21].width = c[22].width = 0;
    return c;
  }();
  static const std::vector<Column> fielding = {
      {"Fielding", 0}, {"      G", .041}, {"    PO", .041}, {"    Ast", .041}, {"    OfA", .041}, {"       E", .041},
      {"     TC", .041}, {"     DP", .041}, {"     TP", .041}, {"  Great", .041}, {"   Poor", .041}, {"     PB", .041},
      {"    SB", .041}, {"    CS", .041}, {"  SB%", .041}, {"    Pct", .041}};
  switch (report) {
    case kLeagueGridBattingPlus: return battingPlus;
    case kLeagueGridPitching: return statSet == 2 ? pitchingReplay : pitchingReal;
    case kLeagueGridFielding: return fielding;
    default: return batting;
  }
}

// The team's games of the set; real won-lost counts out of 0..200 are cleared.
int GamesOf(TeamRecord& t, int statSet, bool playoffs) {
  // For the playoffs the count is the one PlayoffGridTeams stored at index 1.
  if (playoffs) return t.TeamRunTotals[1].GamesPlayed;
  if (statSet == 2) return t.ReplayWins + t.ReplayLosses;
  // The correction is made in the caller's record, not in a copy.
  if (t.RealWins < 0 || t.RealWins > 200) t.RealWins = 0;
  if (t.RealLosses < 0 || t.RealLosses > 200) t.RealLosses = 0;
  return t.RealWins + t.RealLosses;
}

std::string TeamName(const TeamRecord& t, bool showTeamYears) {
  // The city is cut before the year goes in front, so the year takes nothing from its 15
  // characters.
  std::string city = t.TeamCity.substr(0, 15);
  if (showTeamYears) return Trim(std::to_string(t.TeamSeasonYear)) + " " + city;
  return city;
}

void FillBatting(TextGrid& g, int row, TeamRecord& t, int set, int games, Accumulators& acc) {
  const LineCounts c = BothSplits(t.TeamBattingLines, set);
  // The splits are also added up separately, though this grid shows only their sum.
  for (int split = 1; split <= 2; ++split) {
    const TeamStatLine& l = t.TeamBattingLines[static_cast<std::size_t>((split - 1) * 2 + set - 1)];
    acc.splitAb[split - 1] += l.AtBats;
    acc.splitH[split - 1] += l.BaseHits;
  }
  TeamRunTotals& r = t.TeamRunTotals[static_cast<std::size_t>(set - 1)];
  // An impossible steal count clears the caught-stealing count too, since the percentage needs
  // both. It must happen before the values are copied below.
  if (r.StolenBases < 0 || r.StolenBases > 999) r.StolenBases = r.CaughtStealing = 0;
  const long long values[] = {games, c.ab, c.h, c.d, c.t, c.hr, r.RunsScored, c.rbi, c.bb, c.k, c.hbp, c.sh, c.sf,
                              r.StolenBases, r.CaughtStealing};
  // The order of the values is the order of columns 1 to 15.
  for (int k = 0; k < 15; ++k) g.Cell(row, k + 1) = Count(values[k]);
  g.Cell(row, 16) = Fmt(Ratio(100.0 * r.StolenBases, r.StolenBases + r.CaughtStealing), "##0.0");
  g.Cell(row, 17) = Count(r.GrandSlams);
  g.Cell(row, 18) = Count(r.GroundedIntoDoublePlays);
  const double ob = Ratio(c.h + c.bb + c.hbp, c.ab + c.bb + c.sf + c.hbp);
  // Each hit already counts one base in c.h, so doubles add one more, triples two and home runs
  // three: 10 hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17 bases.
  const double slg = Ratio(c.h + c.d + 2 * c.t + 3 * c.hr, c.ab);
  g.Cell(row, 19) = Fmt(Ratio(c.h, c.ab), ".##0");
  g.Cell(row, 20) = Fmt(ob, ".##0");
  g.Cell(row, 21) = Fmt(slg, "#.##0");
  // OPS is added from the unrounded rates, so it can differ by .001 from the sum of the two cells
  // beside it.
  g.Cell(row, 22) = Fmt(ob + slg, "#.##0");
}

// This report uses set 2 only: indexes 1 and 3 are its two hand splits. No road line is read; road
// figures are the whole less the home line. With 1400 hits in 5500 at bats, 720 in 2700 of them at
// home, the road average is 680 / 2800 = .243.
void FillBattingPlus(TextGrid& g, int row, const TeamRecord& t, Accumulators& acc) {
  const LineCounts c = BothSplits(t.TeamBattingLines, 2);
  const TeamStatLine& l = t.TeamBattingLines[1];
  const TeamStatLine& r = t.TeamBattingLines[3];
  const TeamStatLine& home = t.TeamHomeBattingLine;
  const TeamStatLine& pinch = t.TeamPinchBattingLine;
  const TeamStatLine& clutch = t.TeamClutchBattingLine;
  acc.splitAb[0] += l.AtBats, acc.splitH[0] += l.BaseHits;
  acc.splitAb[1] += r.AtBats, acc.splitH[1] += r.BaseHits;
  acc.homeAb += home.AtBats, acc.homeH += home.BaseHits;
  acc.pinchAb += pinch.AtBats, acc.pinchH += pinch.BaseHits;
  acc.clutchAb += clutch.AtBats, acc.clutchH += clutch.BaseHits;
  const double averages[] = {Ratio(c.h, c.ab),
                             Ratio(l.BaseHits, l.AtBats),
                             Ratio(r.BaseHits, r.AtBats),
                             Ratio(home.BaseHits, home.AtBats),
                             Ratio(c.h - home.BaseHits, c.ab - home.AtBats),
                             Ratio(pinch.BaseHits, pinch.AtBats),
                             Ratio(clutch.BaseHits, clutch.AtBats)};
  for (int k = 0; k < 7; ++k) g.Cell(row, k + 1) = Fmt(averages[k], "#.##0");
  const long long homers[] = {c.hr, l.HomeRuns, r.HomeRuns, home.HomeRuns, c.hr - home.HomeRuns, pinch.HomeRuns,
                              clutch.HomeRuns};
  // Home runs start at column 9; column 8 stays blank and separates the two groups.
  for (int k = 0; k < 7; ++k) g.Cell(row, k + 9) = Count(homers[k]);
}

double EraOf(long long earned, long long outs) {
  // No outs count as one inning, so 2 earned runs without an out show 18.00 rather than dividing
  // by zero.
  double innings = outs / 3.0;
  if (innings == 0) innings = 1;
  return 9.0 * earned / innings;
}

void FillPitching(TextGrid& g, int row, TeamRecord& t, int set, int games, Accumulators& acc) {
  const LineCounts c = BothSplits(t.TeamPitchingLines, set);
  TeamPitchingTotals& p = t.TeamPitchingTotals[static_cast<std::size_t>(set - 1)];
  // Opportunities are raised to at least the saves, so the blown saves worked out below can't be
  // negative.
  if (p.SaveOpportunities < p.Saves) p.SaveOpportunities = p.Saves;
  // Innings are whole ones: 100 outs show as 33. The outs themselves go to the accumulators, so
  // the footer doesn't lose the thirds.
  const long long values[] = {games, p.CompleteGames, p.OutsPitched / 3, p.BattersFaced, c.h, p.RunsAllowed,
                              p.EarnedRuns, c.hr, c.bb, c.ib, c.k, c.hbp, p.WildPitches, p.Balks, p.Shutouts,
                              p.Saves, p.SaveOpportunities - p.Saves};
  for (int k = 0; k < 17; ++k) g.Cell(row, k + 1) = Count(values[k]);
  g.Cell(row, 18) = Fmt(Ratio(c.h, c.ab), ".##0");
  g.Cell(row, 19) = Fmt(Ratio(c.h + c.bb + c.hbp, c.ab + c.bb + c.sf + c.hbp), ".##0");
  g.Cell(row, 20) = Fmt(Ratio(c.h + c.d + 2 * c.t + 3 * c.hr, c.ab), ".##0");
  // Without the marker, or with earned runs outside 0 to 2000, the starter and reliever split is
  // cleared and marked in the record. A later fill then keeps its counts. This has to come before
  // the two ERAs and the sums below.
  if (p.StarterBullpenMarker != 99 || p.StarterEarnedRuns < 0 || p.StarterEarnedRuns > 2000) {
    p.StarterBullpenMarker = 99;
    p.StarterOuts = p.StarterEarnedRuns = p.RelieverOuts = p.RelieverEarnedRuns = 0;
  }
  g.Cell(row, 21) = Fmt(EraOf(p.StarterEarnedRuns, p.StarterOuts), "##0.00");
  g.Cell(row, 22) = Fmt(EraOf(p.RelieverEarnedRuns, p.RelieverOuts), "##0.00");
  g.Cell(row, 23) = Fmt(EraOf(p.EarnedRuns, p.OutsPitched), "##0.00");
  // These have no column of their own in the pitching grid, yet the footer's average, on-base and
  // slugging figures need them.
  acc.abAgainst += c.ab, acc.doublesAllowed += c.d, acc.triplesAllowed += c.t;
  acc.shAllowed += c.sh, acc.sfAllowed += c.sf;
  acc.outs += p.OutsPitched, acc.earnedRuns += p.EarnedRuns;
  acc.starterOuts += p.StarterOuts, acc.starterEarned += p.StarterEarnedRuns;
  acc.relieverOuts += p.RelieverOuts, acc.relieverEarned += p.RelieverEarnedRuns;
}

void FillFielding(TextGrid& g, int row, const TeamRecord& t, int set, int games) {
  const std::size_t s = static_cast<std::size_t>(set - 1);
  const TeamFieldingTotals& f = t.TeamFieldingTotals[s];
  // Total chances are putouts, assists and errors, and are also the base of the fielding
  // percentage in column 15.
  const long long chances = f.Putouts + f.Assists + f.Errors;
  const long long values[] = {games, f.Putouts, f.Assists, t.OutfieldAssists[s], f.Errors, chances, f.DoublePlays,
                              t.TeamTriplePlays[s]};
  for (int k = 0; k < 8; ++k) g.Cell(row, k + 1) = Count(values[k]);
  // Great and poor plays are counted only in the league's own games.
  if (set == 2) {
    g.Cell(row, 9) = Count(f.GreatPlays);
    g.Cell(row, 10) = Count(t.TeamPitchingTotals[s].TeamPoorPlays);
  }
  const long long sb = t.StolenBasesAllowed[s], cs = t.RunnersCaughtStealing[s];
  g.Cell(row, 11) = Count(t.TeamPassedBalls[s]);
  g.Cell(row, 12) = Count(sb);
  g.Cell(row, 13) = Count(cs);
  g.Cell(row, 14) = Fmt(Ratio(100.0 * sb, sb + cs), "##0.0");
  g.Cell(row, 15) = Fmt(Ratio(f.Putouts + f.Assists, chances), "#.##0");
}

// Counts are added up from the cells, but rates are worked out again from league sums, not
// averaged over teams. Teams hitting 100 for 400 (.250) and 150 for 500 (.300) give 250 / 900 =
// .278, not .275. Rates are therefore the same for a total and an average.
void FillFooter(const TextGrid& g, TextGrid& footer, int report, bool leagueTotal, const Accumulators& acc) {
  const int columns = g.Columns();
  std::vector<double> total(static_cast<std::size_t>(columns), 0.0);
  // Row 0 is the heading. Columns of rates are summed too, but those sums are not used.
  for (int row = 1; row < g.Rows(); ++row)
    for (int k = 0; k < columns; ++k) total[static_cast<std::size_t>(k)] += TextValue(g.Cell(row, k));
  const auto T = [&](int k) { return total[static_cast<std::size_t>(k)]; };
  // At least 1, so a grid without teams still divides by a valid number.
  const double n = std::max(1, g.Rows() - 1);
  const bool pitching = report == kLeagueGridPitching;
  footer.Cell(0, 0) = leagueTotal ? "Total" : "Average";
  const auto plain = [&](int k) {
    footer.Cell(0, k) = leagueTotal ? Count(static_cast<long long>(std::llround(T(k)))) : Fmt(T(k) / n, "####0");
  };
  // The cells of this report's first half hold only averages, so those rates come from the
  // accumulators. Column 8 is skipped, and the home run columns are plain counts.
  if (report == kLeagueGridBattingPlus) {
    const long long ab = acc.splitAb[0] + acc.splitAb[1], h = acc.splitH[0] + acc.splitH[1];
    const double rates[] = {Ratio(h, ab),
                            Ratio(acc.splitH[0], acc.splitAb[0]),
                            Ratio(acc.splitH[1], acc.splitAb[1]),
                            Ratio(acc.homeH, acc.homeAb),
                            Ratio(h - acc.homeH, ab - acc.homeAb),
                            Ratio(acc.pinchH, acc.pinchAb),
                            Ratio(acc.clutchH, acc.clutchAb)};
    for (int k = 0; k < 7; ++k) footer.Cell(0, k + 1) = Fmt(rates[k], "#.000");
    for (int k = 9; k < columns; ++k) plain(k);
    return;
  }
  // OPS is added from the footer cells already written, so OB and Slg must stand to its left. It
  // adds the rounded figures: .3334 and .4334 are shown as .333 and .433 and give .766, not .767.
  int obColumn = -1, slgColumn = -1;
  for (int k = 1; k < columns; ++k) {
    // The formula is chosen by heading, but the operands T(k) are column numbers of the report in
    // hand: T(5) is hits for pitching and triples for batting.
    const std::string heading = UpperText(Trim(g.Cell(0, k)));
    std::string& cell = footer.Cell(0, k);
    if (heading.empty()) {
      cell.clear();
    } else if (heading == "AVG") {
      cell = Fmt(pitching ? Ratio(T(5), acc.abAgainst) : Ratio(T(3), T(2)), "#.000");
    } else if (heading == "OB") {
      obColumn = k;
      // Pitching has batters faced in column 4, so the on-base denominator is that count less the
      // sacrifice hits allowed. Batting builds it from at bats, walks, hit batters and sacrifice
      // flies.
      cell = Fmt(pitching ? Ratio(T(5) + T(9) + T(12), T(4) - acc.shAllowed)
                          : Ratio(T(3) + T(9) + T(11), T(2) + T(9) + T(11) + T(13)),
                 "#.000");
    } else if (heading == "SLG") {
      slgColumn = k;
      cell = pitching ? Fmt(Ratio(T(5) + acc.doublesAllowed + 2.0 * acc.triplesAllowed + 3 * T(8), acc.abAgainst), "#.000")
                      : Fmt(RoundHalfEven(Ratio(T(3) + T(4) + 2 * T(5) + 3 * T(6), T(2)) * 1000) / 1000.0, "#.000");
    } else if (heading == "OPS") {
      const double ob = obColumn > 0 ? TextValue(footer.Cell(0, obColumn)) : 0.0;
      const double slg = slgColumn > 0 ? TextValue(footer.Cell(0, slgColumn)) : 0.0;
      cell = Fmt(ob + slg, "##.000");
    } else if (heading == "ERA-SP") {
      // 27 times the earned runs over outs equals 9 times the runs over innings. Unlike the team
      // rows, no outs give 0 here.
      cell = Fmt(Ratio(27.0 * acc.starterEarned, acc.starterOuts), "#0.00");
    } else if (heading == "ERA-RP") {
      cell = Fmt(Ratio(27.0 * acc.relieverEarned, acc.relieverOuts), "#0.00");
    } else if (heading == "ERA") {
      cell = Fmt(Ratio(27.0 * acc.earnedRuns, acc.outs), "#0.00");
    } else if (heading == "PCT") {
      // Chances less errors, over chances: the same rate as putouts and assists over chances in
      // the rows.
      cell = Fmt(Ratio(T(6) - T(5), T(6)), "#.000");
    } else if (heading == "SB%") {
      cell = report == kLeagueGridFielding ? Fmt(Ratio(100 * T(12), T(12) + T(13)), "##0.0")
                                           : Fmt(Ratio(100 * T(14), T(14) + T(15)), "##0.0");
    } else if (heading == "IP") {
      // Taken from outs because each row dropped its thirds: three teams with 100 outs show 33
      // each, but the total is 300 / 3 = 100, not 99. The average also drops its fraction.
      cell = Count(leagueTotal ? acc.outs / 3 : static_cast<long long>(acc.outs / 3.0 / n));
    } else {
      plain(k);
    }
  }
}

// What the team loads of the playoff build change and the build puts back when it
// ends: the team and manager tables as they were in memory, the slot and the team.
struct KeptAcrossLoads {
  // Full copies are taken before the first load. The destructor puts them back on each way out of
  // the scope, an exception included.
  explicit KeptAcrossLoads(Program& program)
      : p(program),
        teams(program.directory->TeamTable),
        managers(program.directory->ManagerTable),
        plans(program.directory->ManagerPlanTable),
        slot(program.working->TeamSlot),
        team(program.working->CurrentTeam) {}
  ~KeptAcrossLoads() {
    p.directory->TeamTable = teams;
    p.directory->ManagerTable = managers;
    p.directory->ManagerPlanTable = plans;
    p.working->TeamSlot = slot;
    p.working->CurrentTeam = team;
  }
  // A copy would write the saved tables back a second time when it ended, so copying is ruled out.
  KeptAcrossLoads(const KeptAcrossLoads&) = delete;
  KeptAcrossLoads& operator=(const KeptAcrossLoads&) = delete;
  Program& p;
  const std::vector<TeamRecord> teams;
  const std::vector<ManagerRecord> managers;
  const std::vector<ManagerLineupRecord> plans;
  const int slot, team;
};

}  // namespace

// The result is indexed by team number, and index 0 stays 0. The choice is a position in the
// "Teams" list: 0 for all, 1 and 2 for the leagues, 3 to 14 for the divisions. Another number
// selects no team.
std::array<std::uint8_t, 241> LeagueTeamSelection(const std::vector<TeamRecord>& teams, int teamsChoice) {
  std::array<std::uint8_t, 241> on{};
  const auto mark = [&](int from, int to) {
    for (int t = from; t <= to; ++t) on[static_cast<std::size_t>(t)] = 1;
  };
  if (teamsChoice == 0) {
    mark(1, 240);
  } else if (teamsChoice == 1) {
    // The first league also takes 221..240, the second league's further teams.
    mark(1, 40), mark(201, 240);
  } else if (teamsChoice == 2) {
    mark(41, 80), mark(221, 240);
  } else if (const int d = DivisionOfEntry(teamsChoice); d > 0) {
    // Division 9 has base 200 and marks 201 to 210.
    mark(DivisionBase(d) + 1, DivisionBase(d) + 10);
  }
  for (int t : AllTeamNumbers()) {
    // Only the value 1 counts as in use, and a number past the end of the table counts as not in
    // use.
    const bool inUse = static_cast<std::size_t>(t) < teams.size() && teams[static_cast<std::size_t>(t)].TeamInUse == 1;
    if (!inUse) on[static_cast<std::size_t>(t)] = 0;
  }
  return on;
}

// The statistics choice 0 gives set 1 and 1 gives set 2. The playoffs use set 2 because their
// build stores its counts in that set's places.
int LeagueGridStatSet(const LeagueGridChoice& choice) { return choice.playoffs ? 2 : choice.statistics + 1; }

bool FillLeagueGrid(std::vector<TeamRecord>& teams, LeagueGridChoice& choice, bool showTeamYears, int gridWidth,
                    TextGrid& grid, TextGrid& footer) {
  if (choice.statistics < 0) return false;
  // Written to the caller's choice, because this report has figures for set 2 only. It must come
  // before the set is worked out.
  if (choice.report == kLeagueGridBattingPlus) choice.statistics = 1;
  const int set = LeagueGridStatSet(choice);
  const auto selected = LeagueTeamSelection(teams, choice.teams);
  const std::vector<Column>& columns = ColumnsOf(choice.report, set);
  const int count = static_cast<int>(columns.size());
  grid.Reset(1, count);
  grid.fixedRows = 1;
  for (int k = 0; k < count; ++k) {
    // The name column is wider when the season year is in front. Without it, 16500 twips give
    // 1485.
    const double share = k == 0 ? 0.09 + 0.025 * (showTeamYears ? 1 : 0) : columns[static_cast<std::size_t>(k)].width;
    grid.Cell(0, k) = columns[static_cast<std::size_t>(k)].heading;
    grid.columnWidths[static_cast<std::size_t>(k)] = static_cast<int>(RoundHalfEven(gridWidth * share));
  }
  Accumulators acc;
  for (int t : AllTeamNumbers()) {
    if (!selected[static_cast<std::size_t>(t)]) continue;
    TeamRecord& team = teams[static_cast<std::size_t>(t)];
    // Such a team gets no row at all, so it doesn't lower the footer's average per team.
    if (choice.report == kLeagueGridBattingPlus && team.ReplayWins == 0 && team.ReplayLosses == 0) continue;
    const int row = grid.AddRow();
    grid.Cell(row, 0) = TeamName(team, showTeamYears);
    const int games = GamesOf(team, set, choice.playoffs);
    switch (choice.report) {
      case kLeagueGridBattingPlus: FillBattingPlus(grid, row, team, acc); break;
      case kLeagueGridPitching: FillPitching(grid, row, team, set, games, acc); break;
      case kLeagueGridFielding: FillFielding(grid, row, team, set, games); break;
      default: FillBatting(grid, row, team, set, games, acc); break;
    }
  }
  for (int k = 0; k < count; ++k) {
    // Widths grow by 3 percent after the first rounding: 1485 becomes 1530. A width of 0 stays 0
    // and marks the column as hidden.
    int& w = grid.columnWidths[static_cast<std::size_t>(k)];
    w = static_cast<int>(RoundHalfEven(w * 1.03));
    if (w == 0) grid.SetColumnHidden(k, true);
  }
  // The grid's generic sort is stable: teams with equal keys keep their team-number order.
  static constexpr int kSortColumn[] = {19, 1, 23, 15};
  // The first order is by batting average, batting average, ERA or fielding percentage, best
  // first: only ERA sorts ascending.
  grid.SortGeneric(kSortColumn[choice.report], choice.report == kLeagueGridPitching);
  footer.Reset(1, count);
  footer.fixedRows = 0;
  // Copied after the widening and hiding above, so the footer's columns stand under the grid's.
  footer.columnWidths = grid.columnWidths;
  footer.hiddenColumns = grid.hiddenColumns;
  FillFooter(grid, footer, choice.report, choice.totals == 1, acc);
  return true;
}

std::optional<std::vector<TeamRecord>> PlayoffGridTeams(Program& p, int teamsChoice, bool showTeamYears) {
  // Refused before a load or a write, since the loads below take over a working slot and the
  // current team.
  if (p.session.GameInProgress == "Y") {
    p.Prompt().Beep();
    return std::nullopt;
  }
  constexpr int kWorkSlot = 3;
  DirectoryState& d = *p.directory;
  WorkingSet& w = *p.working;
  // The team loads read the team and manager records afresh; what is in memory stays.
  const KeptAcrossLoads kept(p);
  const std::vector<TeamRecord>& teamTable = kept.teams;
  // Starts as the whole table, so unselected teams keep their regular-season records. The caller
  // must fill the grid with the same teams choice.
  std::vector<TeamRecord> out = teamTable;
  const auto selected = LeagueTeamSelection(teamTable, teamsChoice);
  const std::filesystem::path file = p.folders.ActiveLeagueFolder / kPlayoffGridFileName;
  // The existing file is the starting point, so records of teams not selected this time keep their
  // contents.
  Bytes bytes = ReadWholeFile(file);
  // This table is not among those put back: after the build it holds the sums of the teams just
  // loaded.
  for (auto& entry : d.PlayoffTeamTable) entry = TeamRecord{};
  for (int t : AllTeamNumbers()) {
    if (!selected[static_cast<std::size_t>(t)]) continue;
    // The slot, the slot's team and the current team are all set before the load.
    w.TeamSlot = kWorkSlot;
    w.SlotTeamNumber[kWorkSlot] = t;
    w.CurrentTeam = t;
    LoadTeam(p);
    SumTeamGameLines(p);
    TeamRecord& totals = d.PlayoffTeamTable[static_cast<std::size_t>(t)];
    const TeamRecord& team = teamTable[static_cast<std::size_t>(t)];
    // The file's name field has 15 characters in all, year included: a four-digit year and a blank
    // leave 10 for the city.
    totals.TeamCity = TeamName(team, showTeamYears).substr(0, 15);
    totals.TeamInUse = team.TeamInUse;
    // Read after the load, from the live table and not from the kept copy, so the wins and losses
    // are those the load left there.
    const ManagerRecord& manager = d.ManagerTable[static_cast<std::size_t>(t)];
    const int games = manager.PlayoffWins + manager.PlayoffLosses;
    totals.TeamRunTotals[1].GamesPlayed = static_cast<std::int16_t>(games);
    totals.TeamPitchingTotals[1].Games = static_cast<std::int16_t>(games);
    if (games == 0) {
      // Clearing the flag in the returned copy makes the fill's own selection leave the team out.
      // Its record in the file is not rewritten.
      out[static_cast<std::size_t>(t)].TeamInUse = 0;
      continue;
    }
    const Bytes record = EncodeTeamRecord(totals);
    // Records lie by team number: team 41 starts after 40 records. A short file grows with zeros,
    // so numbers passed over read as empty records.
    const std::size_t at = static_cast<std::size_t>(t - 1) * kTeamRecordLength;
    if (bytes.size() < at + kTeamRecordLength) bytes.resize(at + kTeamRecordLength, 0);
    std::copy(record.begin(), record.begin() + kTeamRecordLength, bytes.begin() + static_cast<std::ptrdiff_t>(at));
    // The grid puts the season year in front of the name itself, so its copy keeps
    // the plain name and the year (the file's name carries the year, its year field 0).
    TeamRecord& shown = out[static_cast<std::size_t>(t)];
    // Decoded from the encoded bytes, so the grid shows the figures as the file holds them.
    shown = DecodeTeamRecord(record);
    shown.TeamCity = team.TeamCity;
    shown.TeamSeasonYear = team.TeamSeasonYear;
  }
  // Written once after the last team, so the file is not touched if a load throws.
  WriteWholeFile(file, bytes);
  return out;
}

}  // namespace bb

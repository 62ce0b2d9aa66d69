/*
 * Defines the roster grid's views, each chosen by its caption: the headings and widths of its
 * columns and the texts of one player's row. RosterViewColumns lists the columns and
 * FillRosterViewRow writes to them by fixed number, so a column added, removed or moved in one
 * must be changed in the other. Columns 0 to 2 are the common frame and are not filled here.
 * ListedInCareerView tells whether a player belongs in a career view. The rate calculations go
 * along with the shared StatSet in the working set, which the views comparing real and replay
 * figures switch and then put back.
 */
#include "roster/roster_views.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "platform/grid/number_text.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/roster_grid.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "store/league/career_totals.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }
// Text that holds no number, an empty one included, counts as 0.
double Value(const std::string& s) { return std::atof(Trim(s).c_str()); }

bool HidesRealStats(const Program& p) {
  return p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1;
}

// Counts the real season's games only; games played in the replay do not enter.
int RealGamesAt(const PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition;
}

// Column 0 has no width and carries the roster index that the printout reads back. A view's own
// columns therefore begin at 3.
std::vector<ViewColumn> Frame(const char* name, int mark, int nameWidth) {
  return {{"", 0}, {"", mark}, {name, nameWidth}};
}

// "Real vs Replay" headings: the replay column reads " Rp", after three blanks when wide.
void AddPair(std::vector<ViewColumn>& c, const char* real, int width) {
  // The replay column must directly follow its real one: the row filler reaches it by adding 1 to
  // the real column's number, and the printout copies its width from the column before.
  c.push_back({real, width});
  c.push_back({width > 450 ? "    Rp" : " Rp", width});
}

std::string Count(long long n) { return BareText(n); }

// What a pitching view needs for one kind of statistics. The totals pointer refers into the
// player's record in the working set, so it is good only while that record stays in place.
struct PitchingFigures {
  PitcherRateStats rates;
  const PitchingTotalsLine* totals;
  StatLine both;
};
// Leaves StatSet at the given kind. A caller that asks for several kinds has to restore it
// afterwards. Kinds count from 1, hence the subtraction for the array.
PitchingFigures Pitching(Program& p, int slot, int index, int kind) {
  const PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
  p.working->StatSet = kind;
  return {CalcPitcherRateStats(p, slot, index, kind), &r.PitchingTotals[static_cast<std::size_t>(kind - 1)],
          CombinedLine(r.SplitPitchingLines, kind)};
}

// Innings are true thirds here, not the .1 and .2 of the printed form: 50 hits in 180 outs are 50
// * 9 / 60 = 7.5. Without innings the result is 0, which avoids the division.
std::string PerNine(int count, double innings) { return MaskText(innings > 0 ? count * 9 / innings : 0, "#0.0"); }

std::string MonthDay(const Program& p, int month, int day) {
  return TableText(p.settings->tables.MonthNames, month) + SignedText(day);
}

// The primary position among 1..9 (10 without games, 11 before 1973), no pitcher rule.
int FactsPosition(const PlayerRecord& r) {
  int position = PrimaryPosition(r, 1, false);
  if (position == 10 && r.StatYear < 1973) position = 11;
  return position;
}

// Serves "Notes", "Bio" and "Status". The first two return early, so everything after them belongs
// to "Status".
void FillFactsRow(Program& p, const std::string& caption, int slot, int index, TextGrid& g, int row) {
  const WorkingSet& w = *p.working;
  const auto si = static_cast<std::size_t>(slot), ii = static_cast<std::size_t>(index);
  const PlayerRecord& r = w.PlayerTable[si][ii];
  const PlayerExtraRecord& x = w.PlayerExtraTable[si][ii];
  const auto& abbreviations = p.settings->tables.PositionAbbreviations;
  const bool hidden = HidesRealStats(p);
  const int position = FactsPosition(r);
  if (caption == "Notes") {
    g.Cell(row, 3) = TableText(abbreviations, position);
    g.Cell(row, 4) = Trim(x.PlayerNotes);
    return;
  }
  if (caption == "Bio") {
    g.Cell(row, 3) = std::string(1, r.Bats);
    g.Cell(row, 4) = std::string(1, r.Throws);
    const std::string text = TableText(abbreviations, position);
    // An abbreviation that begins with a digit gets a blank in front, so "2B" becomes " 2B".
    g.Cell(row, 5) = (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) ? " " : "") + text;
    g.Cell(row, 6) = r.Age > 0 ? BareText(r.Age) : "";
    g.Cell(row, 7) = BareText(r.StatYear);
    std::string team = Trim(r.OriginalTeam);
    // A player without an original team shows the current team's abbreviation, provided that team
    // number lies within the table.
    if (team.empty() && w.CurrentTeam >= 1 && w.CurrentTeam <= kTeamNumberCapacity)
      team = std::string(p.directory->TeamTable[static_cast<std::size_t>(w.CurrentTeam)].TeamAbbreviation);
    g.Cell(row, 8) = " " + team;
    const auto& parks = p.catalog->BallparkTable;
    // A park number outside the table leaves the cell as it was.
    if (r.StatParkNumber >= 0 && r.StatParkNumber < static_cast<int>(parks.size()))
      g.Cell(row, 9) = Trim(parks[static_cast<std::size_t>(r.StatParkNumber)].ParkName);
    // The rating comes with the salary values of league maintenance; none is kept yet.
    return;
  }
  // Status.
  std::string text = TableText(abbreviations, position);
  // Marks a pure runner: no at-bats, no primary position, and more than ten stolen bases in the
  // first kind of line. Eleven steals qualify, ten do not.
  if (r.CombinedBattingLine.AtBats == 0 && position == 10 && r.BattingExtrasByKind[0].StolenBases > 10) text = "PR";
  g.Cell(row, 3) = text;
  g.Cell(row, 4) = r.Age > 0 ? BareText(r.Age) : "";
  g.Cell(row, 5) = std::string(1, r.Bats);
  g.Cell(row, 6) = std::string(1, r.Throws);
  g.Cell(row, 7) = MonthDay(p, r.AvailableFromMonth, r.AvailableFromDay);
  g.Cell(row, 8) = MonthDay(p, r.AvailableToMonth, r.AvailableToDay);
  std::string injury;
  // A date is written only when month and day are both set and both below 99, because larger
  // months serve as rest marks. The tests below run in order and the later ones win: a text under
  // three characters becomes "No", months 99 to 102 give "Rest?", and 103 upward gives "Rest!".
  if (r.InjuredUntilMonth != 0 && r.InjuredUntilDay != 0 && r.InjuredUntilMonth < 99 && r.InjuredUntilDay < 99) {
    injury = MonthDay(p, r.InjuredUntilMonth, r.InjuredUntilDay);
    if (x.InjuryType != 0) injury += "(" + TableText(p.settings->tables.InjuryNames, x.InjuryType) + ")";
  }
  if (injury.size() < 3) injury = "No";
  if (r.InjuredUntilMonth > 98) injury = "Rest?";
  if (r.InjuredUntilMonth > 102) injury = "Rest!";
  g.Cell(row, 9) = injury;
  g.Cell(row, 10) = x.GamesMissedInjured > 0 ? BareText(x.GamesMissedInjured) : "";
  g.Cell(row, 11) = BareText(r.DemotionCount);
  const int most = static_cast<int>(w.ConsecutiveDaysLimit[si][ii]);
  g.Cell(row, 12) = "    " + SignedText(r.ConsecutiveDaysPlayed) + "(" + BareText(most) + ")";
  g.Cell(row, 13) = r.ContractYear > 0 ? BareText(r.ContractYear) : "";
  // With real statistics hidden, both salary columns stay unfilled.
  if (hidden) return;
  // The salary shown is capped; the record keeps what it holds.
  if (p.rules->LeagueRules.SalaryValueRule == 1) {
    // The cap is the largest number that the nine digits of the mask can hold.
    const long long salary = std::min<long long>(x.Salary, 999999999);
    g.Cell(row, 14) = MaskText(static_cast<double>(salary), "###,###,###");
    // The same amount without commas goes to the zero-width column 15, which ClickRosterHeading
    // uses in place of column 14 for sorting.
    g.Cell(row, 15) = BareText(salary);
  }
}

}  // namespace

// Adds the player's replay season to the stored career totals where they lack it, and works out
// the rates from the sums instead of averaging rates. A caption other than "Career Batting" is
// treated as pitching.
void FillCareerCells(const Program& p, const std::string& caption, const PlayerRecord& r, const CareerTotals& career,
                     TextGrid& g, int row) {
  const CareerTotals* c = &career;
  // The factor keeps a season from being counted twice. With 500 career hits and 120 in the
  // replay, the cell shows 500 if the totals already cover the player's year (factor 0) and 620 if
  // not (factor 1).
  const long long f = c->CoversSeason(r.StatYear) ? 0 : 1;
  if (caption == "Career Batting") {
    const StatLine s = CombinedLine(r.SplitBattingLines, kReplayKind);
    const BattingExtraLine& e = r.BattingExtrasByKind[static_cast<std::size_t>(kReplayKind - 1)];
    // Finds the position with the most games, real season and career together. The strict
    // comparison lets the lower position number win a tie, and a player without games in the field
    // keeps 10.
    int best = 0, position = 10;
    for (int pos = 1; pos <= 9; ++pos) {
      const int games = RealGamesAt(r, pos) + c->CareerGamesByPosition[static_cast<std::size_t>(pos - 1)];
      if (games > best) {
        best = games;
        position = pos;
      }
    }
    g.Cell(row, 3) = TableText(p.settings->tables.PositionAbbreviations, position);
    const long long ab = c->CareerAtBats + f * s.AtBats, hits = c->CareerHits + f * s.BaseHits;
    const long long sb = c->CareerStolenBases + f * e.StolenBases, cs = c->CareerCaughtStealing + f * e.CaughtStealing;
    g.Cell(row, 4) = Count(c->CareerGames + f * e.GamesPlayed);
    // Plate appearances are built from their parts on the career side; on the replay side the
    // times reached on interference are added to what PlateAppearances returns.
    g.Cell(row, 5) = Count(c->CareerAtBats + c->CareerReachedOnInterference + c->CareerWalks + c->CareerHitByPitch +
                           c->CareerSacrificeFlies + c->CareerSacrificeHits +
                           f * (PlateAppearances(s) + r.ReachedOnInterference));
    g.Cell(row, 6) = Count(ab);
    g.Cell(row, 7) = Count(hits);
    g.Cell(row, 8) = Count(c->CareerDoubles + f * s.Doubles);
    g.Cell(row, 9) = Count(c->CareerTriples + f * s.Triples);
    g.Cell(row, 10) = Count(c->CareerHomeRuns + f * s.HomeRuns);
    g.Cell(row, 11) = Count(c->CareerRuns + f * e.BatterRuns);
    g.Cell(row, 12) = Count(c->CareerRbi + f * s.RunsBattedIn);
    g.Cell(row, 13) = Count(c->CareerWalks + f * s.BasesOnBalls);
    g.Cell(row, 14) = Count(c->CareerStrikeouts + f * s.Strikeouts);
    g.Cell(row, 15) = Count(c->CareerHitByPitch + f * s.HitByPitch);
    g.Cell(row, 16) = Count(sb);
    g.Cell(row, 17) = Count(cs);
    // 30 steals and 10 times caught give 75.0; with no attempts the value is 0.
    g.Cell(row, 18) = MaskText(sb + cs > 0 ? 100.0 * sb / (sb + cs) : 0, "##0.0");
    g.Cell(row, 19) = Count(c->CareerGidp + f * e.GroundedIntoDoublePlays);
    g.Cell(row, 20) = MaskText(ab > 0 ? static_cast<double>(hits) / ab : 0, "#.000");
    return;
  }
  // The pitching cells start at column 4; column 3 has no width in this view and is left alone.
  const PitchingTotalsLine& t = r.PitchingTotals[static_cast<std::size_t>(kReplayKind - 1)];
  const StatLine s = CombinedLine(r.SplitPitchingLines, kReplayKind);
  const long long er = c->CareerEarnedRuns + f * t.EarnedRuns, outs = c->CareerOutsPitched + f * t.OutsPitched;
  const long long hits = c->CareerHitsAllowed + f * s.BaseHits, against = c->CareerAtBatsAgainst + f * s.AtBats;
  g.Cell(row, 4) = Count(c->CareerWins + f * t.Wins);
  g.Cell(row, 5) = Count(c->CareerLosses + f * t.Losses);
  // Outs are turned into innings first, and the result is rounded to two places before it is
  // formatted: 70 earned runs in 570 outs are 630 / 190 = 3.3158, shown as 3.32.
  g.Cell(row, 6) = MaskText(outs > 0 ? std::round(9.0 * er / (outs / 3.0) * 100) / 100 : 0, "#####0.00");
  g.Cell(row, 7) = Count(c->CareerGamesPitched + f * t.GamesPitched);
  g.Cell(row, 8) = Count(c->CareerGamesStarted + f * t.GamesStarted);
  g.Cell(row, 9) = Count(c->CareerCompleteGames + f * t.CompleteGames);
  g.Cell(row, 10) = Count(c->CareerShutouts + f * t.Shutouts);
  g.Cell(row, 11) = Count(c->CareerSaves + f * t.Saves);
  // Innings in baseball notation, where the digit after the point counts outs: 181 outs give 60 +
  // 1 / 10 = 60.1. This value is for display and must not be used in a rate.
  g.Cell(row, 12) = MaskText(static_cast<double>(outs / 3) + static_cast<double>(outs % 3) / 10, "#####0.0");
  g.Cell(row, 13) = Count(hits);
  g.Cell(row, 14) = Count(c->CareerRunsAllowed + f * t.PitcherRunsAllowed);
  g.Cell(row, 15) = Count(er);
  g.Cell(row, 16) = Count(c->CareerHomeRunsAllowed + f * s.HomeRuns);
  g.Cell(row, 17) = Count(c->CareerWalksAllowed + f * s.BasesOnBalls);
  g.Cell(row, 18) = Count(c->CareerStrikeoutsPitched + f * s.Strikeouts);
  g.Cell(row, 19) = Count(c->CareerHitBatters + f * s.HitByPitch);
  g.Cell(row, 20) = Count(c->CareerWildPitches + f * t.WildPitches);
  g.Cell(row, 21) = MaskText(against > 0 ? static_cast<double>(hits) / against : 0, "#.000");
}

namespace {

void FillCareerRow(Program& p, const std::string& caption, int slot, int index, TextGrid& g, int row) {
  const PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
  // A player without stored career totals gets no cells at all, not even the replay figures.
  if (const CareerTotals* c = CareerTotalsOf(p, r.PlayerRecordNumber)) FillCareerCells(p, caption, r, *c, g, row);
}

}  // namespace

// "Career Batting" and "Career Pitching" widths by their trimmed, upper-cased heading.
int CareerWidth(const std::string& heading, bool pitching) {
  // The blanks that position a heading do not affect the match, so "   2B" finds "2B" and gets
  // 420. In batting the fallback 485 serves SB and GIDP; in pitching 450 serves L, H, R, ER, HR,
  // BB and K.
  std::string h = Trim(heading);
  for (char& ch : h) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  auto in = [&](std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (h == n) return true;
    return false;
  };
  if (!pitching) {
    if (in({"2B", "3B", "HR", "CS", "HBP"})) return 420;
    if (in({"G", "H", "R", "RBI", "BB", "K"})) return 480;
    if (in({"PA", "AB"})) return 520;
    if (in({"AVG", "SB%"})) return 530;
    return 485;
  }
  if (in({"G", "GS", "HBP", "HB", "WP", "BK"})) return 435;
  if (in({"CG", "W", "SV", "SH", "SHO"})) return 390;
  if (h == "IP") return 630;
  if (h == "ERA") return 590;
  if (h == "AVG") return 530;
  return 450;
}

// The order of the entries fixes the column numbers used by the fillers, and the headings also
// decide the printed widths, so renaming one can change the printout. Only "Bio" and "Notes" use
// the grid's width. An unknown caption returns an empty list, without even the frame.
std::vector<ViewColumn> RosterViewColumns(const std::string& caption, const std::array<int, 5>& recentMonth,
                                          const std::array<int, 5>& recentDay, int gridWidth) {
  std::vector<ViewColumn> c;
  if (caption == "Status") {
    c = Frame("Player", 720, 1560);
    // Salary has to stay at column 14 and its hidden twin at 15, since the heading press refers to
    // both by number.
    const ViewColumn rest[] = {{"", 400},    {"Age", 380},        {"B", 190},       {"T", 190},
                               {"Start", 620}, {"End", 620},       {"Inj", 1500},    {"Missed", 620},
                               {"I/A", 300},  {"Cons(Max)", 1000}, {"Contract", 770}, {"     Salary", 900},
                               {"Hidden Salary so we sort by this one", 0}, {" Rate", 500}};
    c.insert(c.end(), std::begin(rest), std::end(rest));
    return c;
  }
  if (caption == "Bio") {
    c = Frame("Player", 720, 1560);
    // The park column takes three tenths of the grid's width: 3000 of 10000.
    const ViewColumn rest[] = {{"B", 200},    {"T", 200},   {"", 310},
                               {"Age", 380},  {"Year", 470}, {"Team", 510},
                               {"Real Home Park", static_cast<int>(LayoutWhole(gridWidth * 0.3))}, {" Rate", 500}};
    c.insert(c.end(), std::begin(rest), std::end(rest));
    return c;
  }
  if (caption == "Notes") {
    c = Frame("Player", 720, 1560);
    c.push_back({"", 300});
    c.push_back({"Player Notes", gridWidth});
    return c;
  }
  if (caption == "Career Batting") {
    c = Frame("", 0, 1800);
    c.push_back({"", 300});
    for (const char* h : {"     G", "    PA", "     AB", "     H", "   2B", "   3B", "  HR", "     R", "  Rbi", "   BB",
                          "     K", "Hbp", "  SB", "  CS", " SB%", "GIDP", "   Avg"})
      c.push_back({h, CareerWidth(h, false)});
    return c;
  }
  if (caption == "Career Pitching") {
    c = Frame("", 0, 1800);
    c.push_back({"", 0});
    for (const char* h : {"   W", "      L", "   ERA", "     G", "   GS", " CG", "  Sh", "  Sv", "        IP", "  H", "  R",
                          "  ER", "  HR", "  BB", "    K", " Hbp", "  WP", "   Avg"})
      c.push_back({h, CareerWidth(h, true)});
    return c;
  }
  if (caption == "Bat L/R") {
    c = Frame("Bat L/R", 720, 1560);
    c.push_back({"", 300});
    c.push_back({"B", 190});
    // Five columns for each hand, so L fills 5 to 9, R fills 10 to 14, and the positions follow at
    // 15.
    for (const char* hand : {"L", "R"}) {
      c.push_back({std::string("Avg/") + hand, 530});
      c.push_back({std::string(hand[0] == 'L' ? " Ob/" : "Ob/") + hand, 530});
      c.push_back({std::string("Slg/") + hand, 530});
      c.push_back({std::string("OPS/") + hand, 630});
      c.push_back({std::string("RC/") + hand, 480});
    }
    c.push_back({"Positions", 2000});
  } else if (caption == "Batting Real/Rep") {
    c = Frame("Real vs Replay", 600, 1400);
    c.push_back({"", 300});
    c.push_back({"B", 200});
    // Nine pairs from column 5 on: real figures stand in the odd columns up to 21, replay figures
    // in the even ones up to 22.
    AddPair(c, "  G", 330);
    AddPair(c, " AB", 345);
    AddPair(c, " 2B", 330);
    AddPair(c, " 3B", 330);
    AddPair(c, "HR", 330);
    AddPair(c, "Rbi", 330);
    AddPair(c, " SB", 330);
    AddPair(c, "  OPS", 500);
    AddPair(c, "   Avg", 500);
  } else if (caption == "Pitchers") {
    c = Frame("Pitchers", 720, 1560);
    const ViewColumn rest[] = {{"T", 190},   {" W", 290},   {"  L", 290},  {"  ERA", 500}, {"  G", 290},
                               {"GS", 300},  {"CG", 300},   {"Sv", 300},   {"     IP", 480}, {" H/9", 400},
                               {"HR/9", 460}, {" W/9", 400}, {" K/9", 400}, {"WHIP", 510},   {"  Avg", 450},
                               {"EPC", 420}};
    c.insert(c.end(), std::begin(rest), std::end(rest));
    // Elements 1 to 4 become columns 19 to 22, headed month/day. The pitch counts given to
    // FillRosterViewRow must be in the same order, or they would stand under the wrong dates;
    // element 0 is not used.
    for (int i = 1; i <= 4; ++i)
      c.push_back({BareText(recentMonth[static_cast<std::size_t>(i)]) + "/" + BareText(recentDay[static_cast<std::size_t>(i)]),
                   465});
  } else if (caption == "Pitch L/R") {
    c = Frame("Pitch L/R", 720, 1560);
    const ViewColumn rest[] = {{"T", 190},    {"Avg/L", 530}, {"Ob/L", 530}, {"Slg/L", 530},
                               {"Avg/R", 530}, {"Ob/R", 530}, {"Slg/R", 530}};
    c.insert(c.end(), std::begin(rest), std::end(rest));
  } else if (caption == "Pitch Real/Rep") {
    c = Frame("Real vs Replay", 600, 1400);
    c.push_back({"T", 200});
    // Here the pairs begin at column 4, so real figures stand in the even columns and replay
    // figures in the odd ones.
    AddPair(c, "   G", 330);
    AddPair(c, "     IP", 500);
    AddPair(c, "BB", 330);
    AddPair(c, "  K", 330);
    AddPair(c, "  W", 330);
    AddPair(c, "   L", 330);
    AddPair(c, " Sv", 330);
    AddPair(c, "  Avg", 500);
    AddPair(c, "  ERA", 500);
  }
  return c;
}

// Nobody is listed while the league rule for career statistics is off. Otherwise only the stored
// totals count, so a player whose games all come from the current replay is left out.
bool ListedInCareerView(Program& p, const std::string& caption, int playerRecordNumber) {
  if (p.rules->LeagueRules.DisplayCareerStats != 1) return false;
  const CareerTotals* c = CareerTotalsOf(p, playerRecordNumber);
  if (c == nullptr) return false;
  return caption == "Career Batting" ? c->CareerGames != 0 : c->CareerGamesPitched != 0;
}

// Lists positions 2 to 9 by falling range; pitcher is left out. Stepping the range from 11 down to
// 0 does the sorting, with equal ranges in position order: range 9 at position 4 comes before
// range 8 at position 6.
std::string PositionsText(const Program& p, int slot, int index) {
  const PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
  const bool hidden = HidesRealStats(p);
  const auto& abbreviations = p.settings->tables.PositionAbbreviations;
  std::string list;
  for (int range = 11; range >= 0; --range) {
    for (int pos = 2; pos <= 9; ++pos) {
      const int value = r.FieldingRange[static_cast<std::size_t>(pos - 1)];
      // A position counts if the player had real games there or has a range above 0, so a range of
      // 0 appears only with games. Each position matches one range at most and cannot be listed
      // twice.
      if ((RealGamesAt(r, pos) == 0 && value <= 0) || value != range) continue;
      list += TableText(abbreviations, pos);
      // With real statistics hidden the number is dropped, but the order by range remains.
      if (!hidden) list += "-" + BareText(value);
      list += "  ";
    }
  }
  return " " + Trim(list);
}

// Writes one player's cells from column 3 on; cells without a figure are mostly left untouched, so
// the row should start out empty. The two real and replay views show both kinds whatever statSet
// is, and use it only to restore the shared value. The short-rest flag may be null and is only
// ever set to true here, so one variable can collect the answer over many rows if the caller
// clears it first.
void FillRosterViewRow(Program& p, const std::string& caption, int slot, int index, int statSet,
                       const std::array<int, 5>& recentPitches, TextGrid& g, int row, bool* shortRestShown) {
  WorkingSet& w = *p.working;
  const auto si = static_cast<std::size_t>(slot), ii = static_cast<std::size_t>(index);
  const PlayerRecord& r = w.PlayerTable[si][ii];
  if (caption == "Bat L/R") {
    RateStatContext ctx;
    ctx.RosterGridShowing = true;
    const BatterRateTexts t = CalcBatterRateStats(p, slot, index, statSet, ctx);
    g.Cell(row, 3) = PrimaryPositionText(p, r, 1, true);
    g.Cell(row, 4) = std::string(1, r.Bats);
    // Index 1 of the split texts is the L side and 2 the R side; the real and replay view reads
    // index 3 for both together.
    for (int hand = 1; hand <= 2; ++hand) {
      const auto h = static_cast<std::size_t>(hand);
      const int col = hand == 1 ? 5 : 10;
      g.Cell(row, col) = MaskText(Value(t.SplitAvgText[h]), "#.000");
      g.Cell(row, col + 1) = MaskText(Value(t.SplitObpText[h]), "#.000");
      g.Cell(row, col + 2) = MaskText(Value(t.SplitSlgText[h]), "#.000");
      // OPS is the sum of the on-base and slugging texts: .350 and .450 give .800.
      g.Cell(row, col + 3) = MaskText(Value(t.SplitObpText[h]) + Value(t.SplitSlgText[h]), "#.000");
      g.Cell(row, col + 4) = MaskText(Value(t.SplitRcText[h]), "##0.0");
    }
    g.Cell(row, 15) = PositionsText(p, slot, index);
  } else if (caption == "Batting Real/Rep") {
    g.Cell(row, 3) = TableText(p.settings->tables.PositionAbbreviations, PrimaryPosition(r, 2, false));
    g.Cell(row, 4) = std::string(1, r.Bats);
    for (int kind : {kReplayKind, kRealKind}) {
      const StatLine both = CombinedLine(r.SplitBattingLines, kind);
      // The replay needs an at-bat or a walk before its cells are filled, while the real season
      // needs any plate appearance. A replay line with nothing but a hit-by-pitch therefore stays
      // blank.
      const bool any = kind == kReplayKind ? both.AtBats + both.BasesOnBalls > 0 : PlateAppearances(both) > 0;
      if (!any) continue;
      RateStatContext ctx;
      ctx.RosterGridShowing = true;
      // The shared value is switched along with the kind before the rates are calculated.
      w.StatSet = kind;
      const BatterRateTexts t = CalcBatterRateStats(p, slot, index, kind, ctx);
      const BattingExtraLine& extra = r.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)];
      const int off = kind == kReplayKind ? 1 : 0;
      g.Cell(row, 5 + off) = Count(extra.GamesPlayed);
      g.Cell(row, 7 + off) = Count(both.AtBats);
      g.Cell(row, 9 + off) = Count(both.Doubles);
      g.Cell(row, 11 + off) = Count(both.Triples);
      g.Cell(row, 13 + off) = Count(both.HomeRuns);
      g.Cell(row, 15 + off) = Count(both.RunsBattedIn);
      g.Cell(row, 17 + off) = Count(extra.StolenBases);
      g.Cell(row, 19 + off) = MaskText(Value(t.SplitObpText[3]) + Value(t.SplitSlgText[3]), "#.000");
      g.Cell(row, 21 + off) = MaskText(Value(t.SplitAvgText[3]), "#.000");
    }
    // Puts back the caller's kind, which the loop may have replaced; otherwise later readers of
    // StatSet would get the last kind handled.
    w.StatSet = statSet;
  } else if (caption == "Pitchers") {
    const PitchingFigures f = Pitching(p, slot, index, statSet);
    const PitchingTotalsLine& t = *f.totals;
    // Fractional innings for the rates below; the printed innings come from the rate texts
    // instead.
    const double innings = t.OutsPitched / 3.0;
    g.Cell(row, 3) = std::string(1, r.Throws);
    g.Cell(row, 4) = Count(t.Wins);
    g.Cell(row, 5) = Count(t.Losses);
    g.Cell(row, 6) = MaskText(Value(f.rates.FormulaResultText), "##0.00");
    g.Cell(row, 7) = Count(t.GamesPitched);
    g.Cell(row, 8) = Count(t.GamesStarted);
    g.Cell(row, 9) = Count(t.CompleteGames);
    g.Cell(row, 10) = Count(t.Saves);
    g.Cell(row, 11) = Trim(f.rates.StatColumnText);
    g.Cell(row, 12) = PerNine(f.both.BaseHits, innings);
    g.Cell(row, 13) = PerNine(f.both.HomeRuns, innings);
    g.Cell(row, 14) = PerNine(f.both.BasesOnBalls, innings);
    g.Cell(row, 15) = PerNine(f.both.Strikeouts, innings);
    // Walks plus hits per inning: 40 and 140 in 150 innings give 1.2.
    g.Cell(row, 16) = MaskText(innings > 0 ? (f.both.BasesOnBalls + f.both.BaseHits) / innings : 0, "#####.000");
    g.Cell(row, 17) =
        MaskText(f.both.AtBats > 0 ? static_cast<double>(f.both.BaseHits) / f.both.AtBats : 0, "#.000");
    const int epc = w.EstimatedPitchCount[si][ii];
    // With the rule off, only an estimate below 1 is shown. The "-s" mark depends on this too: a
    // pitcher on short rest whose estimate is withheld gets no mark and does not set the flag.
    if (p.rules->LeagueRules.ShowPitcherEpc == 1 || epc < 1) {
      g.Cell(row, 18) = BareText(epc);
      if (w.ShortRestFlag[si][ii] == 1) {
        g.Cell(row, 18) += "-s";
        if (shortRestShown != nullptr) *shortRestShown = true;
      }
    }
    for (int i = 1; i <= 4; ++i) {
      const int pitches = recentPitches[static_cast<std::size_t>(i)];
      // Zero pitches on a date show as a blank cell, not as 0.
      g.Cell(row, 18 + i) = pitches != 0 ? BareText(pitches) : "";
    }
  } else if (caption == "Pitch L/R") {
    const PitchingFigures f = Pitching(p, slot, index, statSet);
    g.Cell(row, 3) = std::string(1, r.Throws);
    for (int hand = 1; hand <= 2; ++hand) {
      const auto h = static_cast<std::size_t>(hand);
      // Three columns for each hand: 4 to 6 for L and 7 to 9 for R.
      const int col = hand == 1 ? 4 : 7;
      g.Cell(row, col) = MaskText(Value(f.rates.OppAvgText[h]), "#.000");
      g.Cell(row, col + 1) = MaskText(Value(f.rates.OppObpText[h]), "#.000");
      g.Cell(row, col + 2) = MaskText(Value(f.rates.OppSlgText[h]), "##.000");
    }
  } else if (caption == "Pitch Real/Rep") {
    g.Cell(row, 3) = std::string(1, r.Throws);
    for (int kind : {kRealKind, kReplayKind}) {
      const PitchingTotalsLine& t = r.PitchingTotals[static_cast<std::size_t>(kind - 1)];
      const int off = kind == kReplayKind ? 1 : 0;
      if (t.GamesPitched > 0) g.Cell(row, 4 + off) = Count(t.GamesPitched);
      // Without real games the real side stays blank altogether. The replay side goes on even at
      // zero games, so its innings, average and ERA cells are still written.
      if (kind == kRealKind && t.GamesPitched == 0) continue;
      const PitchingFigures f = Pitching(p, slot, index, kind);
      g.Cell(row, 6 + off) = Trim(f.rates.StatColumnText);
      g.Cell(row, 18 + off) = Trim(f.rates.OppAvgText[3]);
      g.Cell(row, 20 + off) = MaskText(Value(f.rates.FormulaResultText), "##0.00");
      // The counts are written only once there are games, which leaves them blank for a replay
      // that has not begun.
      if (t.GamesPitched == 0) continue;
      g.Cell(row, 8 + off) = Count(f.both.BasesOnBalls);
      g.Cell(row, 10 + off) = Count(f.both.Strikeouts);
      g.Cell(row, 12 + off) = Count(t.Wins);
      g.Cell(row, 14 + off) = Count(t.Losses);
      g.Cell(row, 16 + off) = Count(t.Saves);
    }
    // Restores the caller's kind after Pitching changed it in the loop. The other two pitching
    // views need no such step, as they pass statSet itself.
    w.StatSet = statSet;
  } else if (caption == "Status" || caption == "Bio" || caption == "Notes") {
    FillFactsRow(p, caption, slot, index, g, row);
  } else if (caption == "Career Batting" || caption == "Career Pitching") {
    FillCareerRow(p, caption, slot, index, g, row);
  }
}

}  // namespace bb

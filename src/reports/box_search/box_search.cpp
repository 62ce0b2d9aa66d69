/*
 * Turns the typed search boxes into numeric limits once, then walks the played games and writes
 * each match as a row of a text grid. A game passes the cheap gates first (kind of game, notes,
 * length, date); then each side's team totals and each player line add their answers to one
 * verdict. Any team limit, injury or rain delay choice switches both the grid layout and the scan
 * to one row per game. Player names and box headers live in a memory the caller keeps between
 * searches, and the names must be refreshed before the scan compares them. Sorting, printing and
 * row lookup work later on the finished grid, whose hidden column 0 carries the game number.
 */
#include "reports/box_search/box_search.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "reports/game_log/played_game_box.h"
#include "store/league/league_records.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

// A negative index becomes 0 instead of wrapping to a huge unsigned value, so such lookups land on
// slot 0.
std::size_t Ix(int i) { return static_cast<std::size_t>(std::max(i, 0)); }
// Guards the team table lookups: a number outside both ranges, such as 81 or 200, yields blank
// text in the rows.
bool InUse(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// The characters pass as unsigned char because toupper is undefined for negative values, which
// accented letters can have in a signed char.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// A criterion read from its box: set or not, and its number.
struct Limit {
  bool set = false;
  double value = 0;
};
// Only a number above 0 sets a minimum, so a typed 0 is the same as no criterion.
Limit Minimum(const std::string& box) {
  const double v = LeadingNumber(box);
  return {v > 0, v};
}
// A maximum where a typed 0 counts: set whenever the box holds text.
Limit TypedMaximum(const std::string& box) { return {!box.empty(), LeadingNumber(box)}; }

// The values of one side that the team boxes test, in TeamBox order (the maximums
// test R and H).
using SideValues = std::array<int, kTeamDP + 1>;

// One line number holds both a player's batting and his pitching in the game, so both are gathered
// together. The entries of bat follow BattingBox; sf stands apart because no box tests it and only
// the batting view shows it.
struct LineValues {
  std::array<int, kBattingBoxes> bat{};
  int outs = 0, started = 0, er = 0, r = 0, wp = 0, bf = 0, h = 0, hr = 0, bb = 0, k = 0, hbp = 0, pitches = 0;
  int gameScore = 0;
  int sf = 0;
};

LineValues ValuesOf(const BoxScoreHeaderRecord& h, int side, int line) {
  LineValues v;
  const std::size_t at = BoxSideLine(side, line);
  const BoxBattingLine b = BoxLineHalves(h.BattingLines, side, line);
  const BoxBattingExtras& e = h.BattingExtras[at];
  // The order must match BattingBox, since TestLine pairs limit and value by index. Total bases
  // start from all hits and add only the extra bases: a single, a double and a homer give 3 + 1 +
  // 0 + 3 = 7.
  v.bat = {b.AtBats, b.BaseHits, b.Doubles, b.Triples, b.HomeRuns, e.Runs, b.RunsBattedIn, b.BasesOnBalls,
           b.Strikeouts, b.HitByPitch, b.SacrificeHits, e.StolenBases, e.CaughtStealing, e.GrandSlams,
           b.BaseHits + b.Doubles + 2 * b.Triples + 3 * b.HomeRuns};
  v.sf = b.SacrificeFlies;
  const BoxPitchingLine& pl = h.PitchingLines[at];
  // What the pitcher allowed is stored in the shape of a batting line, so the same reader unpacks
  // it.
  const BoxBattingLine a = BoxLineHalves(h.PitchingAllowedLines, side, line);
  v.outs = pl.OutsRecorded;
  v.started = pl.GamesStarted;
  v.er = pl.EarnedRuns;
  v.r = pl.RunsAllowed;
  v.wp = pl.WildPitches;
  v.bf = pl.BattersFaced;
  v.h = a.BaseHits;
  v.hr = a.HomeRuns;
  v.bb = a.BasesOnBalls;
  v.k = a.Strikeouts;
  v.hbp = a.HitByPitch;
  v.pitches = h.LinePitchCount[at];
  // Only a starter gets a game score. Others keep 0, which fails any game score minimum because a
  // set minimum is above 0.
  if (v.started != 0) {
    // The bonus is 2 for each full inning past the fourth; the test for 15 outs keeps it from
    // going negative on short starts. With 21 outs, 6 strikeouts, 5 hits, 2 runs (1 earned) and 2
    // walks: 50 + 21 + 6 + 6 - 10 - 4 - 2 - 2 = 65.
    v.gameScore = 50 + v.outs + (v.outs >= 15 ? 2 * (v.outs / 3 - 4) : 0) + v.k - 2 * v.h - 4 * v.er -
                  2 * (v.r - v.er) - v.bb;
  }
  return v;
}

// The side's team totals: R, H and E from the header, the rest summed over the
// side's lines that name a player, DP from the side's own count.
SideValues SideTotalsOf(const BoxScoreHeaderRecord& h, int side) {
  // Starts at zero because the lines are summed into it. The array ends at kTeamDP, so the two
  // maximum boxes have no slot and must never index it.
  SideValues s{};
  s[kTeamR] = h.Runs[BoxSide(side)];
  s[kTeamH] = h.Hits[BoxSide(side)];
  s[kTeamE] = h.Errors[BoxSide(side)];
  for (int line = 1; line <= kBoxLinesPerSide; ++line) {
    if (h.BoxPlayerId[BoxSideLine(side, line)] < 1) continue;
    const LineValues v = ValuesOf(h, side, line);
    // Copied name by name, because TeamBox and BattingBox list the same statistics in different
    // orders.
    s[kTeamHR] += v.bat[kBatHR];
    s[kTeam2B] += v.bat[kBat2B];
    s[kTeam3B] += v.bat[kBat3B];
    s[kTeamBB] += v.bat[kBatBB];
    s[kTeamK] += v.bat[kBatK];
    s[kTeamHBP] += v.bat[kBatHBP];
    s[kTeamSH] += v.bat[kBatSH];
    s[kTeamSB] += v.bat[kBatSB];
    s[kTeamCS] += v.bat[kBatCS];
    s[kTeamGS] += v.bat[kBatGS];
    s[kTeamTB] += v.bat[kBatTB];
  }
  // Indexed by the side number itself, 1 or 2, unlike the runs, hits and errors above, which go
  // through BoxSide.
  s[kTeamDP] = h.SideDoublePlays[Ix(side)];
  return s;
}

struct FieldingValues {
  std::array<int, kFieldingBoxes> v{};
};
// Sums the line's fielding over one position when it is 1 to 9, and over all nine for any other
// value.
FieldingValues FieldingOf(const BoxScoreHeaderRecord& h, int side, int line, int position) {
  FieldingValues f;
  const int first = position >= 1 && position <= 9 ? position : 1, last = position >= 1 && position <= 9 ? position : 9;
  for (int pos = first; pos <= last; ++pos) {
    const BoxFieldingLine& l = h.FieldingLines[BoxPosSideLine(pos, side, line)];
    f.v[kFieldE] += l.Errors;
    f.v[kFieldA] += l.Assists;
    f.v[kFieldPO] += l.Putouts;
    f.v[kFieldDP] += l.DoublePlays;
    f.v[kFieldTP] += l.TriplePlays;
    f.v[kFieldGreat] += l.GreatPlays;
  }
  // Must follow the loop, since total chances are built from the finished sums and so respect the
  // chosen position.
  f.v[kFieldTC] = f.v[kFieldPO] + f.v[kFieldA] + f.v[kFieldE];
  // Passed balls are stored per line, not per position, so the chosen position does not narrow
  // them.
  f.v[kFieldPB] = h.LinePassedBalls[BoxSideLine(side, line)];
  // Outfield assists come from positions 7 to 9 whatever position was asked for; with shortstop
  // (6) chosen, an assist made in left field still counts here.
  for (int pos = 7; pos <= 9; ++pos) f.v[kFieldOFA] += h.FieldingLines[BoxPosSideLine(pos, side, line)].Assists;
  return f;
}

// The criteria read once per search.
struct Reading {
  // Row 0 holds the One Team limits and row 1 the Both Teams limits, as in the criteria.
  std::array<std::array<Limit, kTeamBoxes>, 2> team;
  std::array<Limit, kBattingBoxes> bat;
  std::array<Limit, kPitchingBoxes> pitch;
  std::array<Limit, kFieldingBoxes> field;
  bool anyTeam = false;       // a team criterion that makes a game search
  bool bothTeamsSet = false;  // a Both Teams box above 0
  bool anyField = false;      // a fielding minimum set
};

// Parses every box once, so the scan compares plain numbers for each line instead of reading text
// again.
Reading Read(const BoxSearchCriteria& c) {
  Reading r;
  for (int row = 0; row < 2; ++row) {
    for (int k = 0; k < kTeamBoxes; ++k) {
      const std::string& box = c.teamBoxes[Ix(row)][Ix(k)];
      Limit l = Minimum(box);
      // In the One Team row a typed 0 is a real bound, such as a shutout. In the Both Teams row a
      // maximum sets a limit only when it is above 0.
      if (row == 0 && (k == kTeamMaxR || k == kTeamMaxH)) l = TypedMaximum(box);
      r.team[Ix(row)][Ix(k)] = l;
      if (l.set) r.anyTeam = true;
      if (row == 1 && l.set) r.bothTeamsSet = true;
    }
    // A Max box that holds text makes a game search even when it reads 0.
    if (!c.teamBoxes[Ix(row)][kTeamMaxR].empty() || !c.teamBoxes[Ix(row)][kTeamMaxH].empty()) r.anyTeam = true;
  }
  for (int k = 0; k < kBattingBoxes; ++k) r.bat[Ix(k)] = Minimum(c.battingBoxes[Ix(k)]);
  for (int k = 0; k < kPitchingBoxes; ++k) {
    // A 0 in these four boxes asks for a pitcher who allowed none. The innings maximum is not
    // among them, so a 0 there leaves it unset.
    const bool typed = k == kPitchMaxH || k == kPitchMaxR || k == kPitchMaxER || k == kPitchMaxBB;
    r.pitch[Ix(k)] = typed ? TypedMaximum(c.pitchingBoxes[Ix(k)]) : Minimum(c.pitchingBoxes[Ix(k)]);
  }
  for (int k = 0; k < kFieldingBoxes; ++k) {
    r.field[Ix(k)] = Minimum(c.fieldingBoxes[Ix(k)]);
    // Lets TestLine skip the fielding sums for every line when no fielding box is in use.
    if (r.field[Ix(k)].set) r.anyField = true;
  }
  return r;
}

// Looks at text, not at numbers: a box holding 0 counts as a search item even where Read leaves
// its limit unset. Names and the injury and rain choices are not looked at.
bool AnyText(const BoxSearchCriteria& c) {
  auto any = [](const auto& boxes) {
    return std::any_of(boxes.begin(), boxes.end(), [](const std::string& s) { return !s.empty(); });
  };
  return any(c.teamBoxes[0]) || any(c.teamBoxes[1]) || any(c.battingBoxes) || any(c.pitchingBoxes) ||
         any(c.fieldingBoxes);
}

// One criterion's answer: not set, met or failed.
enum class Test { Unset, Met, Failed };
// Unset is a separate answer so that an empty box neither fails a line in the ALL mode nor
// qualifies it in the ONE mode.
Test AtLeast(const Limit& l, double value) { return !l.set ? Test::Unset : value >= l.value ? Test::Met : Test::Failed; }
Test AtMost(const Limit& l, double value) { return !l.set ? Test::Unset : value <= l.value ? Test::Met : Test::Failed; }

// Collects the answers: in the ALL mode any failure fails, in the ONE mode one met
// criterion qualifies.
struct Verdict {
  bool failed = false, met = false;
  // The two flags are independent and never cleared, so the order of the answers does not matter
  // and a copied verdict can go on collecting.
  void Add(Test t) {
    if (t == Test::Failed) failed = true;
    if (t == Test::Met) met = true;
  }
  // With no criterion set, the ALL mode qualifies the line and the ONE mode does not.
  bool Qualifies(int mode) const { return mode == 0 ? !failed : met; }
};

// Entry 2 takes every number above 40, 201 to 240 included. From 3 on the entry picks a listed
// team: 5 means teams[2]. An entry past the end of the list matches no team.
bool TeamPasses(int entry, int team, const std::vector<int>& teams) {
  if (entry <= 0) return true;
  if (entry == 1) return team <= 40;
  if (entry == 2) return team > 40;
  const std::size_t k = Ix(entry - 3);
  return k < teams.size() && teams[k] == team;
}

std::string MonthText(const Program& p, int month) { return TableText(p.settings->tables.MonthNames, month); }

struct Layout {
  const char* heading;
  int width;
};
// The order here and in the two lists below must match the order in which FillLineRow writes its
// cells; nothing else ties a number to its heading.
constexpr std::array<const char*, 14> kBattingHeadings{"   AB", "     H", "   2B", "   3B", "   HR", "     R", "  RBI",
                                                      "   BB", "     K", " HBP", "   SH", "   SF", "   SB", "   CS"};
constexpr std::array<const char*, 12> kPitchingHeadings{"  IP", "   BF", "   CT", "     H", "     R", "   ER",
                                                       "   HR", " HBP", "   BB", "     K", "  WP", " GSc"};
constexpr std::array<const char*, 8> kFieldingHeadings{"   TC", "  PO", "  Ast", "     E", "   DP", " OFA", "   PB",
                                                      "Great"};

// Lays out row 0 and the widths. The first five columns are fixed in both layouts, and in the line
// layout the statistics start at column 5, which FillLineRow and AddTotalRow rely on.
void Prepare(TextGrid& g, int view, bool gameLayout) {
  if (gameLayout) {
    g.Reset(1, 5);
    const std::array<Layout, 5> columns{{{"", 0}, {"Date", 900}, {"Team", 1650}, {"Opponent", 1650}, {"Details", 12000}}};
    for (std::size_t c = 0; c < columns.size(); ++c) {
      g.columnWidths[c] = columns[c].width;
      g.Cell(0, static_cast<int>(c)) = columns[c].heading;
    }
  } else {
    // Any view other than 1 or 2 falls back to batting, the same choice FillLineRow makes.
    const std::vector<const char*> headings =
        view == 1 ? std::vector<const char*>(kPitchingHeadings.begin(), kPitchingHeadings.end())
        : view == 2 ? std::vector<const char*>(kFieldingHeadings.begin(), kFieldingHeadings.end())
                    : std::vector<const char*>(kBattingHeadings.begin(), kBattingHeadings.end());
    g.Reset(1, 5 + static_cast<int>(headings.size()));
    const std::array<Layout, 5> columns{{{"", 0}, {"Date", 900}, {"Player", 1400}, {"Team", 1650}, {"Opp", 1650}}};
    for (std::size_t c = 0; c < columns.size(); ++c) {
      g.columnWidths[c] = columns[c].width;
      g.Cell(0, static_cast<int>(c)) = columns[c].heading;
    }
    for (std::size_t k = 0; k < headings.size(); ++k) {
      g.columnWidths[5 + k] = 475;
      g.Cell(0, 5 + static_cast<int>(k)) = headings[k];
    }
    // Column 12 is 5 + 7, the eighth fielding heading "Great", which is longer than the others.
    if (view == 2) g.columnWidths[12] += 100;
  }
  // The game number stays in the grid but out of sight, where BoxSearchGameOfRow reads it for a
  // clicked row.
  g.SetColumnHidden(0, true);
}

// Gives the city and the runs, such as "Boston 5". The number is checked before it indexes the
// team table; outside the ranges only the blank and the runs remain.
std::string SideText(const Program& p, const BoxScoreHeaderRecord& h, int side) {
  const int team = h.TeamNumber[BoxSide(side)];
  const std::string city = InUse(team) ? Trim(p.directory->TeamTable[Ix(team)].TeamCity) : std::string();
  return city + " " + BareText(h.Runs[BoxSide(side)]);
}

// The order in which Details lists its notes, which differs from the enum. The two maximums are
// left out, so a met maximum is not mentioned.
constexpr std::array<int, 15> kNoteOrder{kTeamR,  kTeamH,  kTeamE,  kTeamHR, kTeam2B, kTeam3B, kTeamHBP, kTeamBB,
                                         kTeamK,  kTeamSH, kTeamSB, kTeamCS, kTeamGS, kTeamTB, kTeamDP};
// Each text ends in a comma and a blank so that notes can simply be joined; Details removes the
// last one. The default stands for kTeamDP, the one remaining box of kNoteOrder.
const char* Suffix(int box) {
  switch (box) {
    case kTeamR: return " runs, ";
    case kTeamH: return " hits, ";
    case kTeamE: return " errors, ";
    case kTeamHR: return " HR, ";
    case kTeam2B: return " 2B, ";
    case kTeam3B: return " 3B, ";
    case kTeamHBP: return " HBP, ";
    case kTeamBB: return " BB, ";
    case kTeamK: return " K, ";
    case kTeamSH: return " SH, ";
    case kTeamSB: return " SB, ";
    case kTeamCS: return " CS, ";
    case kTeamGS: return " Grand Slams, ";
    case kTeamTB: return " TB, ";
    default: return " DP, ";
  }
}

struct GameNotes {
  std::vector<std::string> injuries;  // the text after "Injury: "
  int rainDelays = 0;
};

// Builds the Details cell: injuries, rain delays, the side's own met minimums, then the met sums
// of both teams. In the ONE mode a row may have failed some limits, so each is compared again and
// only those reached are named.
std::string Details(const Program& p, const BoxSearchCriteria& c, const Reading& r, const BoxScoreHeaderRecord& h,
                    const GameNotes& notes, const std::array<SideValues, 2>& totals, int side) {
  std::string text;
  if (c.injury)
    for (const std::string& line : notes.injuries) text += "Injury: " + line + ", ";
  if (c.rainDelay)
    for (int k = 0; k < notes.rainDelays; ++k) text += "Rain Delay";
  const int team = h.TeamNumber[BoxSide(side)];
  const std::string abbreviation = InUse(team) ? Trim(p.directory->TeamTable[Ix(team)].TeamAbbreviation) : std::string();
  for (int box : kNoteOrder) {
    const Limit& l = r.team[0][Ix(box)];
    const int value = totals[BoxSide(side)][Ix(box)];
    if (l.set && value >= l.value) text += " " + abbreviation + " " + BareText(value) + Suffix(box);
  }
  for (int box : kNoteOrder) {
    const Limit& l = r.team[1][Ix(box)];
    const int sum = totals[0][Ix(box)] + totals[1][Ix(box)];
    if (l.set && sum >= l.value) text += " Tot " + BareText(sum) + Suffix(box);
  }
  // The trim must come before the comma test, because the joined text ends in a blank: " BOS 4 HR,
  // " becomes "BOS 4 HR," and then "BOS 4 HR".
  text = Trim(text);
  if (!text.empty() && text.back() == ',') text.pop_back();
  return text;
}

// The team criteria of one side in the chosen mode.
void TestTeam(const Reading& r, const std::array<SideValues, 2>& totals, int side, Verdict& v) {
  // In a line search the totals are all zero, but no team limit is set then either, so every
  // answer below is Unset and the verdict stays untouched.
  const SideValues& own = totals[BoxSide(side)];
  // The loop stops at kTeamDP so that the maximum boxes are not also tested as minimums. A Both
  // Teams limit of 10 runs is met by 4 and 6.
  for (int box = 0; box <= kTeamDP; ++box) {
    v.Add(AtLeast(r.team[0][Ix(box)], own[Ix(box)]));
    v.Add(AtLeast(r.team[1][Ix(box)], totals[0][Ix(box)] + totals[1][Ix(box)]));
  }
  v.Add(AtMost(r.team[0][kTeamMaxR], own[kTeamR]));
  v.Add(AtMost(r.team[0][kTeamMaxH], own[kTeamH]));
  v.Add(AtMost(r.team[1][kTeamMaxR], totals[0][kTeamR] + totals[1][kTeamR]));
  v.Add(AtMost(r.team[1][kTeamMaxH], totals[0][kTeamH] + totals[1][kTeamH]));
}

// The line's own criteria; false when an innings bound skips it whatever else.
bool TestLine(const BoxSearchCriteria& c, const Reading& r, const BoxScoreHeaderRecord& h, int side, int line,
              Verdict& v) {
  const LineValues lv = ValuesOf(h, side, line);
  // Innings bounds gate the line in both modes and qualify nothing by themselves.
  const Limit& minIp = r.pitch[kPitchIP];
  // Innings are compared as outs: a minimum of 6 means 18, so 17 outs are turned away. The small
  // slack keeps rounding in the product from rejecting a line exactly on the bound.
  if (minIp.set && lv.outs < 3 * minIp.value - 1e-9) return false;
  const Limit& maxIp = r.pitch[kPitchMaxIP];
  // A line without an out is refused as well; otherwise every player who did not pitch would fit
  // under any innings maximum.
  if (maxIp.set && (lv.outs > 3 * maxIp.value + 1e-9 || lv.outs == 0)) return false;
  for (int k = 0; k < kBattingBoxes; ++k) v.Add(AtLeast(r.bat[Ix(k)], lv.bat[Ix(k)]));
  // Explicit pairs tie each box to its field, as the fields of LineValues do not follow
  // PitchingBox. Innings are missing because the gates above have dealt with them.
  const std::array<std::pair<int, int>, 10> minimums{{{kPitchH, lv.h},
                                                      {kPitchR, lv.r},
                                                      {kPitchER, lv.er},
                                                      {kPitchBB, lv.bb},
                                                      {kPitchK, lv.k},
                                                      {kPitchHBP, lv.hbp},
                                                      {kPitchWP, lv.wp},
                                                      {kPitchBF, lv.bf},
                                                      {kPitchCount, lv.pitches},
                                                      {kPitchGameScore, lv.gameScore}}};
  for (const auto& [box, value] : minimums) v.Add(AtLeast(r.pitch[Ix(box)], value));
  // The maximums speak of a pitcher's line: one without an out fails them.
  const std::array<std::pair<int, int>, 4> maximums{
      {{kPitchMaxH, lv.h}, {kPitchMaxR, lv.r}, {kPitchMaxER, lv.er}, {kPitchMaxBB, lv.bb}}};
  for (const auto& [box, value] : maximums) {
    const Limit& l = r.pitch[Ix(box)];
    if (!l.set) continue;
    // Someone who never pitched has 0 hits allowed and would otherwise meet a maximum of 0. Failed
    // drops him in the ALL mode and merely adds nothing in the ONE mode.
    v.Add(lv.outs >= 1 ? AtMost(l, value) : Test::Failed);
  }
  if (r.anyField) {
    const FieldingValues f = FieldingOf(h, side, line, c.position);
    for (int k = 0; k < kFieldingBoxes; ++k) v.Add(AtLeast(r.field[Ix(k)], f.v[Ix(k)]));
  }
  return true;
}

// Writes the statistics from column 5 on. Each put moves one column right, so adding, dropping or
// moving a value needs the same change in the heading list.
void FillLineRow(TextGrid& g, int row, int view, const BoxScoreHeaderRecord& h, int side, int line) {
  const LineValues lv = ValuesOf(h, side, line);
  int col = 5;
  auto put = [&](const std::string& s) { g.Cell(row, col++) = s; };
  if (view == 1) {
    put(BoxSearchInnings(lv.outs));
    for (int n : {lv.bf, lv.pitches, lv.h, lv.r, lv.er, lv.hr, lv.hbp, lv.bb, lv.k, lv.wp}) put(BareText(n));
    put(lv.started != 0 ? BareText(lv.gameScore) : std::string("-"));
  } else if (view == 2) {
    // Position 0 shows the player's fielding at all positions, even when the search tested only
    // one of them.
    const FieldingValues f = FieldingOf(h, side, line, 0);
    for (int k : {kFieldTC, kFieldPO, kFieldA, kFieldE, kFieldDP, kFieldOFA, kFieldPB, kFieldGreat})
      put(BareText(f.v[Ix(k)]));
  } else {
    const auto& b = lv.bat;
    for (int n : {b[kBatAB], b[kBatH], b[kBat2B], b[kBat3B], b[kBatHR], b[kBatR], b[kBatRBI], b[kBatBB], b[kBatK],
                  b[kBatHBP], b[kBatSH], lv.sf, b[kBatSB], b[kBatCS]})
      put(BareText(n));
  }
}

// Outs from an innings text (" 6.1" is 19 outs).
int OutsOfText(const std::string& text) {
  // Text that is not a plain number, or is negative, adds no outs to the total.
  double v = 0;
  if (!PlainNumber(Trim(text), v) || v < 0) return 0;
  return OutsOfInnings(v);
}

void AddTotalRow(TextGrid& g, int view) {
  // The row is added first, so its own index ends the sums below: rows 1 to row - 1 are the
  // matches, without the heading.
  const int row = g.AddRow();
  g.Cell(row, 1) = "Total";
  for (int c = 5; c < g.Columns(); ++c) {
    // Innings add up as outs and are written as innings again.
    if (view == 1 && c == 5) {
      // Adding the texts as decimals would go wrong: " 6.1" and " 2.2" are 19 + 8 = 27 outs,
      // written " 9.0", not 8.3.
      int outs = 0;
      for (int r = 1; r < row; ++r) outs += OutsOfText(g.Cell(r, c));
      g.Cell(row, c) = BoxSearchInnings(outs);
      continue;
    }
    double sum = 0;
    for (int r = 1; r < row; ++r) sum += LeadingNumber(g.Cell(r, c));
    g.Cell(row, c) = BareText(static_cast<long long>(std::llround(sum)));
  }
}

// Picks a width in characters from the column's place, then lets a known heading override it.
// Blanks are dropped and letters raised first, so that "  RBI" and " GSc" are recognised.
int PrintWidth(int column, const std::string& heading, int rows) {
  int width = column == 1 ? 7 : column <= 4 ? 11 : 3;
  std::string h;
  for (char ch : heading)
    if (ch != ' ') h += ch;
  h = Upper(h);
  if (h == "CG" || h == "GS" || h == "SV" || h == "W" || h == "L") width = 3;
  else if (h == "IP" || h == "ERA" || h == "PCT" || h == "AVE" || h == "AVG" || h == "OB" || h == "SLG") width = 6;
  else if (h == "RBI" || h == "GSC") width = 4;
  else if (h == "DATE") width = 7;
  else if (h == "TEAM" || h == "OPP" || h == "PLAYER") width = 15;
  if (column > 1) {
    // Both steps can apply: with 120 rows the RBI column grows from 4 to 6. The date column keeps
    // its width.
    if (rows > 50) ++width;
    if (rows > 100) ++width;
  }
  return width;
}

// The names by record number, from one read of the player file; kept while the
// file's size and time stay as they were.
void KeepNames(Program& p, BoxSearchMemory& m) {
  const std::filesystem::path file = p.LeagueFile(kPlayerFileName);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // Without a readable player file the old names are dropped, so a search by name matches nobody.
  // The box headers are moved across because they do not depend on that file.
  if (ec) {
    BoxSearchMemory fresh;
    fresh.headers = std::move(m.headers);
    m = std::move(fresh);
    return;
  }
  const auto time = std::filesystem::last_write_time(file, ec);
  // When only the time cannot be read, 0 stands in and the path and size alone decide whether the
  // names are kept.
  const std::int64_t stamp = ec ? 0 : static_cast<std::int64_t>(time.time_since_epoch().count());
  if (m.namesRead && m.namesPath == file.string() && m.namesSize == size && m.namesTime == stamp) return;
  ReadLeaguePlayerTable(p);
  ++m.playerFileReads;
  const auto& players = p.working->LeaguePlayerTable;
  // All three lists get the table's size and start empty, so a record number that no player
  // carries has an empty name.
  m.shortNames.assign(players.size(), std::string());
  m.firstNames.assign(players.size(), std::string());
  m.lastNames.assign(players.size(), std::string());
  for (std::size_t n = 1; n < players.size(); ++n) {
    const int number = players[n].PlayerRecordNumber;
    // Names are filed under the number in the record, not its place in the table. A number outside
    // the table is skipped, and of two records with the same number the later one wins.
    if (number < 1 || Ix(number) >= players.size()) continue;
    m.shortNames[Ix(number)] = Trim(players[n].ShortName);
    m.firstNames[Ix(number)] = Upper(Trim(players[n].FirstName));
    m.lastNames[Ix(number)] = Upper(Trim(players[n].LastName));
  }
  // The file's marks are stored only after the lists are filled, so they describe the names
  // actually held.
  m.namesPath = file.string();
  m.namesSize = size;
  m.namesTime = stamp;
  m.namesRead = true;
}

}  // namespace

// A negative count is treated as 0 and gives " 0.0".
std::string BoxSearchInnings(int outs) {
  outs = std::max(outs, 0);
  return " " + BareText(outs / 3) + "." + BareText(outs % 3);
}

std::vector<int> BoxSearchTeams(const Program& p) {
  std::vector<int> teams;
  for (int n = 1; n <= kTeamNumberCapacity; ++n)
    if (InUse(n) && p.directory->TeamTable[Ix(n)].TeamInUse == 1) teams.push_back(n);
  auto city = [&](int n) {
    std::string c = p.directory->TeamTable[Ix(n)].TeamCity;
    // Cutting or padding to 15 characters makes cities that differ only beyond that compare equal;
    // the stable sort then leaves them in the ascending number order in which they were collected.
    c.resize(15, ' ');
    return c;
  };
  std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) { return city(a) < city(b); });
  return teams;
}

// The position in this list sets the entry numbers that TeamPasses decodes: teams[0] becomes entry
// 3. The criteria's searchTeams must therefore hold the same teams in the same order.
std::vector<std::string> BoxSearchTeamEntries(const Program& p, const std::vector<int>& teams) {
  std::vector<std::string> entries;
  for (int k = 0; k < 2; ++k) {
    std::string name = p.rules->LeagueRules.LeagueNames[Ix(k)];
    name.resize(20, ' ');
    entries.push_back(BareText(k + 1) + " " + name);
  }
  for (int team : teams) {
    std::string city = p.directory->TeamTable[Ix(team)].TeamCity;
    city.resize(15, ' ');
    entries.push_back(city);
  }
  return entries;
}

// Headings and layout are prepared before either early return, so a refused search still hands
// back a grid with its heading row.
BoxSearchResult RunBoxSearch(Program& p, const BoxSearchCriteria& c, BoxSearchMemory& memory,
                             const std::function<void(const std::string&)>& progress) {
  BoxSearchResult out;
  const Reading r = Read(c);
  // The layout follows the same decision as the scan, so a team box that reads 0
  // switches neither.
  const bool gameSearch = r.anyTeam || c.injury || c.rainDelay;
  out.gameLayout = gameSearch;
  Prepare(out.grid, c.view, gameSearch);
  out.header = LogHeaderGridOf(out.grid);
  if (!AnyText(c)) {
    out.outcome = BoxSearchResult::Outcome::NoSearchItem;
    out.message = "You Must Select At Least One Search Item!";
    return out;
  }
  const CalendarState& cal = *p.calendar;
  // Games are numbered from 1 and slot 0 is not used, so the count is held to the last index of
  // the table even if the stored count is larger.
  const int count = std::min<int>(cal.GameResultCount, static_cast<int>(cal.GameResultTable.size()) - 1);
  if (count <= 0) {
    out.outcome = BoxSearchResult::Outcome::NoGames;
    out.message = "No games available!";
    return out;
  }

  KeepNames(p, memory);
  const std::vector<std::string>&shortNames = memory.shortNames, &firstNames = memory.firstNames,
                                 &lastNames = memory.lastNames;
  auto nameOf = [](const std::vector<std::string>& names, int id) {
    static const std::string none;
    // A number outside the list gives an empty name, which never equals a typed one because blank
    // names are not searched for.
    return id >= 1 && Ix(id) < names.size() ? names[Ix(id)] : none;
  };
  // Both sides are upper-cased and compared whole, so a typed "smith" finds "Smith" but not
  // "Smithson".
  const std::string firstTyped = Upper(c.firstName), lastTyped = Upper(c.lastName);
  const bool byFirst = !Trim(c.firstName).empty(), byLast = !Trim(c.lastName).empty();

  // The cache counts its reads over its whole life, so the difference at the end is this search's
  // share.
  const int readsBefore = memory.headers.Reads();
  // A setting of 1 walks from game 1 upward; any other value starts at the highest number. With 40
  // games, step 1 is then game 40.
  const bool newestFirst = p.settings->record.Get(setting::GameLogSortOrder) != 1;
  // Month times 100 plus day orders dates within a year: June 5 is 605 and comes before 1012. A
  // range whose first date is later than its last matches nothing.
  const int firstKey = c.firstMonth * 100 + c.firstDay, lastKey = c.lastMonth * 100 + c.lastDay;
  // Indexed by game number, hence the extra slot. It limits a game search to one row per game; a
  // line search does not consult it.
  std::vector<char> listed(Ix(count) + 1, 0);
  for (int step = 1; step <= count; ++step) {
    const int g = newestFirst ? count - step + 1 : step;
    if (progress) progress("Searching Box " + BareText(g) + " of " + BareText(count) + "..");
    const GameResultRecord& result = cal.GameResultTable[Ix(g)];
    std::string name = TrimRight(result.BoxScoreName);
    // A result without a stored name falls back on its number, so game 12 looks for "BOX12".
    if (name.empty()) name = "BOX" + BareText(g);
    const BoxScoreHeaderRecord* h =
        result.BoxFormatCode == kBoxFormatYear && PlayedBoxNameOk(name) ? memory.headers.Header(p, name) : nullptr;
    if (h == nullptr) {
      // Missing or of an older layout: never tested against another game's tables.
      ++out.unreadSets;
      continue;
    }
    const bool playoff = Trim(h->PlayoffFlag) == "Y";
    // Each flag removes the other kind of game, so with both off every game stays.
    if (c.regular && playoff) continue;
    if (c.playoffs && !playoff) continue;
    GameNotes notes;
    // The stored line count is capped at the table's size, and the notes are not walked at all
    // when neither choice asks for them.
    const int noteLines = c.injury || c.rainDelay ? std::min<int>(h->ShortBoxLineCount, kBoxShortLines) : 0;
    for (int k = 0; k < noteLines; ++k) {
      const std::string line = Trim(h->ShortBoxLines[Ix(k)]);
      // Seven characters are dropped, the word and the mark after it: "Injury: sprained ankle"
      // leaves "sprained ankle". The length test keeps a bare "Injury" from being cut past its
      // end.
      if (c.injury && line.rfind("Injury", 0) == 0) notes.injuries.push_back(Trim(line.size() > 7 ? line.substr(7) : ""));
      if (c.rainDelay && line.rfind("Rain", 0) == 0) ++notes.rainDelays;
    }
    // These are gates, not criteria: with both choices on, a game needs both notes even in the ONE
    // mode.
    if (c.injury && notes.injuries.empty()) continue;
    if (c.rainDelay && notes.rainDelays == 0) continue;
    const int inning = h->SavedInning;
    // Nine innings is the dividing line: a game of 9 passes the exclusion of extra innings, and
    // one of 10 passes the extra-innings-only choice. A minimum length of -1 switches that test
    // off.
    if ((c.extraInningsOnly && inning < 10) || (c.excludeExtraInnings && inning > 9) ||
        (c.minimumGameLength >= 0 && inning < c.minimumGameLength))
      continue;
    const int key = h->GameMonth * 100 + h->GameDay;
    if (key < firstKey || key > lastKey) continue;
    // Team totals are asked only by a game search (its criteria and Details).
    const std::array<SideValues, 2> totals =
        gameSearch ? std::array<SideValues, 2>{SideTotalsOf(*h, 1), SideTotalsOf(*h, 2)} : std::array<SideValues, 2>{};
    // In the ONE mode with a Both Teams limit set, only side 1 is walked; the sums of both teams
    // are the same seen from either side.
    const int lastSide = c.qualifier == 1 && r.bothTeamsSet ? 1 : 2;
    for (int side = 1; side <= lastSide; ++side) {
      // 3 - side swaps 1 and 2 and so names the opponent.
      const int own = result.GameTeamNumbers[Ix(side)], other = result.GameTeamNumbers[Ix(3 - side)];
      if (!TeamPasses(c.team, own, c.searchTeams) || !TeamPasses(c.opponent, other, c.searchTeams)) continue;
      Verdict teamVerdict;
      TestTeam(r, totals, side, teamVerdict);
      // In the ALL mode a failed team limit cannot be made good by any line, so the whole side is
      // skipped.
      if (c.qualifier == 0 && teamVerdict.failed) continue;
      for (int line = 1; line <= kBoxLinesPerSide; ++line) {
        // One qualifying line is enough to list the game. The mark also stops the second side at
        // its first line.
        if (gameSearch && listed[Ix(g)]) break;
        const int id = h->BoxPlayerId[BoxSideLine(side, line)];
        // A player number of 0 ends the side's lines; nothing after it is looked at.
        if (id == 0) break;
        if (byFirst && firstTyped != nameOf(firstNames, id)) continue;
        if (byLast && lastTyped != nameOf(lastNames, id)) continue;
        // Each line starts from a fresh copy of the team answers, so one player's results do not
        // carry over to the next. In the ONE mode a met team limit alone qualifies the line.
        Verdict v = teamVerdict;
        if (!TestLine(c, r, *h, side, line, v) || !v.Qualifies(c.qualifier)) continue;
        // A full grid takes no more rows; the search still runs to its end.
        if (out.grid.Rows() > 2000) continue;
        listed[Ix(g)] = 1;
        const int row = out.grid.AddRow();
        out.grid.Cell(row, 0) = BareText(g);
        out.grid.Cell(row, 1) = MonthText(p, h->GameMonth) + " " + BareText(h->GameDay);
        if (gameSearch) {
          out.grid.Cell(row, 2) = SideText(p, *h, side);
          out.grid.Cell(row, 3) = SideText(p, *h, 3 - side);
          out.grid.Cell(row, 4) = Details(p, c, r, *h, notes, totals, side);
        } else {
          out.grid.Cell(row, 2) = nameOf(shortNames, id);
          out.grid.Cell(row, 3) = SideText(p, *h, side);
          out.grid.Cell(row, 4) = SideText(p, *h, 3 - side);
          FillLineRow(out.grid, row, c.view, *h, side, line);
        }
      }
    }
  }
  out.headerReads = memory.headers.Reads() - readsBefore;
  // Counted before the Total row is added; only the heading is taken off. The row limit in the
  // scan stops at 2000 matches, so this number does too.
  out.matches = out.grid.Rows() - 1;
  // Totals are written only for a line search narrowed by a name and with at least one match.
  if (out.matches > 0 && !gameSearch && (byFirst || byLast)) {
    AddTotalRow(out.grid, c.view);
    out.totalRow = true;
  }
  out.status = out.matches == 0 ? "No Matches Found"
               : out.matches == 1 ? "1 Match Found"
                                  : BareText(out.matches) + " Matches Found";
  if (out.unreadSets > 0)
    out.status += " (" + BareText(out.unreadSets) + (out.unreadSets == 1 ? " box score" : " box scores") + " not read)";
  return out;
}

bool SortBoxSearch(BoxSearchResult& result, const BoxSearchCriteria& c, int column) {
  // The text itself is checked, so even a 0 in one of these boxes blocks the sort. The test comes
  // first, leaving the grid untouched when it refuses.
  for (int row = 0; row < 2; ++row)
    for (int box : {kTeamR, kTeamH, kTeamE, kTeamMaxR, kTeamMaxH, kTeam2B, kTeam3B, kTeamSB, kTeamK, kTeamBB, kTeamHBP,
                    kTeamSH})
      if (!c.teamBoxes[Ix(row)][Ix(box)].empty()) return false;
  TextGrid& g = result.grid;
  // The hidden game number in column 0 cannot be sorted on.
  if (column < 1 || column >= g.Columns()) return false;
  // The Total row stays last: it is taken out, the rows sorted, and it goes back.
  std::vector<std::string> total;
  // Relies on the Total row being the last one, as AddTotalRow leaves it and as this function
  // restores it.
  if (result.totalRow && g.Rows() > 1) {
    total = g.cells.back();
    g.cells.pop_back();
  }
  g.SortGeneric(column, false);
  if (!total.empty()) {
    const int row = g.AddRow();
    for (int col = 0; col < g.Columns(); ++col) g.Cell(row, col) = total[Ix(col)];
  }
  return true;
}

std::vector<std::string> BoxSearchPrintLines(const TextGrid& g) {
  std::vector<std::string> lines;
  // The count includes the heading and any Total row. It goes to PrintWidth for every cell, so a
  // column has the same width on each line.
  const int rows = g.Rows();
  for (int row = 0; row < rows; ++row) {
    std::string line;
    for (int col = 1; col < g.Columns(); ++col) {
      const std::size_t width = Ix(PrintWidth(col, g.Cell(0, col), rows));
      const std::string text = Trim(g.Cell(row, col));
      if (col <= 4) {
        line += LeftIn(text, width);
      } else {
        // Numbers are set to the right. The comparison comes before the subtraction because the
        // unsigned difference would wrap when the text is wider than the column.
        const std::string padded = std::string(std::min<std::size_t>(20, width > text.size() ? width - text.size() : 0), ' ') + text;
        // A number too long for its column keeps its right end: "1234" in a width of 3 prints as
        // "234".
        line += padded.size() > width ? padded.substr(padded.size() - width) : padded;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

int BoxSearchGameOfRow(const TextGrid& g, int row) {
  if (row < 1 || row >= g.Rows() || g.Columns() == 0) return 0;
  double v = 0;
  // The Total row gets no game number, and text that is not a plain number of at least 1 gives 0.
  if (!PlainNumber(Trim(g.Cell(row, 0)), v) || v < 1) return 0;
  return static_cast<int>(v);
}

}  // namespace bb

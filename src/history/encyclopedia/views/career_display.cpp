/*
 * Turns decoded careers into the rows of one report grid. CareerDisplay copies the filter into its
 * result and adjusts it there, lays out the headings for the chosen report, then walks the careers
 * in order: each one either comes from the previous list under Combo Search or has to pass the
 * filter, and is then written in the form its report asks for. A grid row and the career number
 * behind it are added together, so the two lists stay in step. Headings come first because they
 * set the column count that the cell writers rely on.
 */
#include "history/encyclopedia/views/career_display.h"

#include <algorithm>
#include <cmath>

#include "history/encyclopedia/views/player_season_display.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/text/text_encoding.h"
#include "platform/text/text_value.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/career/career_record.h"

namespace bb {
namespace {

// Indexed by the filter's ReportList, so the first three must keep the order of Report; the other
// four titles have no enumerator and get a grid of a single column.
constexpr const char* kReports[] = {"Batting",          "Pitching",          "Fielding", "Offensive Ratings",
                                    "Pitching Ratings", "Defensive Ratings", "Team"};
enum Report { kBatting = 0, kPitching = 1, kFielding = 2 };

std::string N(long long v) { return BareText(v); }
std::string Rate(double v) { return FormatNumber(v, "#.000"); }
// A zero divisor gives 0, so a career without at-bats or innings shows a zero rate.
double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }
std::string Upper(const std::string& s) { return UpperCp1252(Trim(s)); }

long long PlateAppearances(const CareerRecord& c) {
  return static_cast<long long>(c.CareerAtBats) + c.CareerWalks + c.CareerHitByPitch + c.CareerSacrificeHits +
         c.CareerSacrificeFlies;
}
// Each hit already counts one base, so a double adds one more, a triple two and a homer three: 100
// hits with 20 doubles, 5 triples and 10 homers make 100 + 20 + 10 + 30 = 160.
long long TotalBases(const CareerRecord& c) {
  return static_cast<long long>(c.CareerHits) + c.CareerDoubles + 2LL * c.CareerTriples + 3LL * c.CareerHomeRuns;
}
// Innings as a true fraction, for rates and minimums: 100 outs are 33.33. The innings cell goes
// through InningsValue instead.
double Innings(const CareerRecord& c) { return c.CareerOutsPitched / 3.0; }

// The column counts must cover the highest cell each writer fills: 23 in batting, 22 in pitching
// and 12 in fielding.
void Headings(const Program& p, int report, TextGrid& g) {
  const int columns = report == kBatting ? 24 : report == kPitching ? 23 : report == kFielding ? 13 : 1;
  ResetDisplayGrid(g, columns);
  auto head = [&g](int c, const std::string& text, int width) { SetHeading(g, c, text, width); };
  // A report number outside 0 to 6 borrows the nearest title but still falls to the one-column
  // layout.
  head(0, kReports[std::clamp(report, 0, 6)], 1950);
  switch (report) {
    case kBatting: {
      const std::vector<int> cats = BuiltInLayoutCategories(p, "Expanded Batting");
      for (int c = 1; c <= 19; ++c) {
        // Column 2 takes the first category. For column 1 the subtraction wraps to a huge index,
        // which is why c >= 2 is tested before the lookup; a layout with too few categories leaves
        // its last headings blank.
        const std::size_t entry = static_cast<std::size_t>(c - 2);
        std::string h = c >= 2 && entry < cats.size() ? RightIn(CategoryAbbreviation(p, cats[entry]), 5) : "";
        // The layout's own heading does not fit here, because Batting fills this place with the
        // hit-by-pitch total.
        if (Trim(h) == "IB") h = "  Hbp";
        head(c, h, 575);
      }
      for (int c = 20; c <= 22; ++c) head(c, " " + CategoryAbbreviation(p, 15 + (c - 20)), 525);
      head(23, " OPS", 550);
      break;
    }
    case kPitching:
      for (int c = 1; c <= 19; ++c)
        head(c,
             c >= 2 ? LeftIn(CategoryAbbreviation(p, kPitchingColumnCategories[static_cast<std::size_t>(c - 2)]), 4) : "",
             575);
      // The innings take a digit more than the counts.
      g.columnWidths[5] = 650;
      head(20, " WHIP", 650);
      head(21, " Avg", 600);
      head(22, " ERA", 600);
      break;
    case kFielding: {
      const char* const h[] = {"   G", "  GS", "   PO", "     A", "     E", "   DP", "   TP", "Great", "   PB", "    %"};
      head(1, "", 450);
      head(2, "", 550);
      for (int c = 3; c <= 12; ++c) head(c, h[c - 3], 550);
      break;
    }
    default:
      break;
  }
}

// The hand mark follows the first name and depends on the report: batting marks left-handed and
// switch hitters by CareerBats, pitching marks left-handers by CareerThrows, and fielding rows
// carry none.
std::string NameCell(const CareerRecord& c, int report) {
  std::string s = Trim(c.CareerLastName) + "," + Trim(c.CareerFirstName);
  if (report == kBatting) {
    if (c.CareerBats == 'L') s += "*";
    else if (c.CareerBats == 'S') s += "#";
  } else if (report == kPitching && c.CareerThrows == 'L') {
    s += "*";
  }
  return s;
}

// Holds references to the adjusted filter and the result, so it must not outlive the CareerDisplay
// call that makes it.
struct Display {
  const Program& p;
  const EncFilter& f;
  int report;
  CareerDisplayResult& out;

  // May blank the team of the record it is given, so the caller hands it a copy. With marker 99
  // the stored team counts, and a record that names one is refused; with another marker the team
  // text is cleared first and cannot cause a refusal.
  bool Passes(CareerRecord& c) const {
    if (c.CareerLayoutMarker != 99) {
      c.CareerLayoutMarker = 99;
      c.CareerTeamAbbreviation = "   ";
    }
    if (Trim(c.CareerLastName).empty() || !Trim(c.CareerTeamAbbreviation).empty()) return false;
    // Zlist 2 takes just the records marked 251, and other values take just the records without
    // that mark.
    if ((c.CareerPlayoffMarker == 251) != (f.Zlist == 2)) return false;
    switch (report) {
      case kBatting:
        if (PlateAppearances(c) == 0) return false;
        break;
      case kPitching:
        if (c.CareerGamesPitched == 0) return false;
        break;
      case kFielding: {
        int games = 0;
        for (std::int16_t g : c.CareerGamesAtPosition) games += g;
        if (games == 0) return false;
        break;
      }
      default:
        break;
    }
    auto prefix = [](const std::string& box, const std::string& name) {
      const std::string want = Upper(box);
      return want.empty() || Upper(name).compare(0, want.size(), want) == 0;
    };
    if (!prefix(f.FirstText, c.CareerFirstName) || !prefix(f.LastText, c.CareerLastName)) return false;
    // The fielding boxes count only while a position is chosen, and they look at that position
    // alone, whichever report is shown.
    if (f.PositionList >= 1 && f.PositionList <= 9) {
      const std::size_t at = static_cast<std::size_t>(f.PositionList - 1);
      const double games = TextValue(f.FldGText), errors = TextValue(f.FldEText);
      if (games > 0 && c.CareerGamesAtPosition[at] < games) return false;
      if (errors > 0 && c.CareerErrorsAtPosition[at] < errors) return false;
    }
    // Average is a floor and ERA a ceiling, both tested on the unrounded quotient: 599 hits in
    // 2,000 at-bats is .2995 and fails a box of .300. The at-bats and outs tests keep a career
    // without the rate from passing, and also come before the ERA division.
    const double avg = TextValue(f.AvgText);
    if (avg > 0 && (c.CareerAtBats < 1 || Ratio(c.CareerHits, c.CareerAtBats) < avg)) return false;
    const double era = TextValue(f.ERAText);
    if (era > 0 && (c.CareerOutsPitched < 1 || c.CareerEarnedRuns * 9.0 / Innings(c) > era)) return false;
    auto D = [](double v) { return v; };
    // These boxes apply in every report, so a wins box also thins the batting list. An empty or
    // zero box asks for nothing.
    const std::pair<const std::string*, double> minimums[] = {
        {&f.ABText, D(c.CareerAtBats)},         {&f.Htext, D(c.CareerHits)},
        {&f.DText, D(c.CareerDoubles)},         {&f.TText, D(c.CareerTriples)},
        {&f.HRText, D(c.CareerHomeRuns)},       {&f.RBItext, D(c.CareerRbi)},
        {&f.SBtext, D(c.CareerStolenBases)},    {&f.Rtext, D(c.CareerRuns)},
        {&f.IPText, Innings(c)},                {&f.WINText, D(c.CareerWins)},
        {&f.LOSSText, D(c.CareerLosses)},       {&f.SAVEText, D(c.CareerSaves)},
        {&f.BBtext, D(c.CareerWalksAllowed)},   {&f.KText, D(c.CareerStrikeoutsPitched)},
        {&f.CGtext, D(c.CareerCompleteGames)},  {&f.Gtext, D(c.CareerGamesPitched)}};
    for (const auto& [box, total] : minimums) {
      const double need = TextValue(*box);
      if (need > 0 && total < need) return false;
    }
    return true;
  }

  // Rows must be added through here: ResultRecords gets one number per grid row, and a row added
  // elsewhere would shift the career behind each later row.
  int NewRow(std::int64_t number, const CareerRecord& c, bool named) {
    const int row = out.Grid.AddRow();
    out.ResultRecords.ResultRecords.push_back(number);
    if (named) {
      out.Grid.Cell(row, 0) = NameCell(c, report);
      if (out.Grid.Columns() > 1) out.Grid.Cell(row, 1) = c.CareerTeamAbbreviation;
    }
    return row;
  }

  void Batting(int row, const CareerRecord& c) {
    TextGrid& g = out.Grid;
    const long long pa = PlateAppearances(c), tb = TotalBases(c);
    // Eighteen totals for columns 2 to 19, in the order of the headings; moving one here means
    // moving its heading too.
    const long long v[] = {c.CareerGames, pa, c.CareerAtBats, c.CareerHits, c.CareerDoubles, c.CareerTriples,
                           c.CareerHomeRuns, tb, c.CareerRuns, c.CareerRbi, c.CareerWalks, c.CareerStrikeouts,
                           c.CareerHitByPitch, c.CareerSacrificeHits, c.CareerSacrificeFlies, c.CareerStolenBases,
                           c.CareerCaughtStealing, c.CareerGidp};
    for (int col = 2; col <= 19; ++col) g.Cell(row, col) = N(v[col - 2]);
    const double ab = c.CareerAtBats;
    g.Cell(row, 20) = Rate(Ratio(c.CareerHits, ab));
    // Sacrifice hits are taken out of the divisor. With 500 at-bats, 60 walks, 5 hit by pitch, 10
    // sacrifice hits and 5 flies, pa is 580 and the divisor 570; 150 hits then give 215 / 570 =
    // .377.
    g.Cell(row, 21) = Rate(Ratio(static_cast<double>(c.CareerHits) + c.CareerWalks + c.CareerHitByPitch,
                                 static_cast<double>(pa - c.CareerSacrificeHits)));
    g.Cell(row, 22) = Rate(Ratio(static_cast<double>(tb), ab));
    // The sum of the two rates as shown.
    g.Cell(row, 23) = Rate(TextValue(g.Cell(row, 21)) + TextValue(g.Cell(row, 22)));
  }

  void Pitching(int row, const CareerRecord& c) {
    TextGrid& g = out.Grid;
    g.Cell(row, 2) = N(c.CareerGamesPitched);
    g.Cell(row, 3) = N(c.CareerGamesStarted);
    g.Cell(row, 4) = N(c.CareerCompleteGames);
    g.Cell(row, 5) = FormatNumber(InningsValue(c.CareerOutsPitched), "#######.0");
    // Twelve totals for columns 6 to 17, one for each.
    const long long v[] = {c.CareerHitsAllowed,       c.CareerRunsAllowed,           c.CareerEarnedRuns,
                           c.CareerHomeRunsAllowed,   c.CareerSacrificeHitsAllowed,  c.CareerSacrificeFliesAllowed,
                           c.CareerHitBatters,        c.CareerWalksAllowed,          c.CareerStrikeoutsPitched,
                           c.CareerIntentionalWalksAllowed, c.CareerWins,            c.CareerLosses};
    for (int col = 6; col <= 17; ++col) g.Cell(row, col) = N(v[col - 6]);
    g.Cell(row, 18) = Rate(Ratio(c.CareerWins, static_cast<double>(c.CareerWins) + c.CareerLosses));
    g.Cell(row, 19) = N(c.CareerSaves);
    const double innings = Innings(c);
    g.Cell(row, 20) =
        FormatNumber(Ratio(static_cast<double>(c.CareerWalksAllowed) + c.CareerHitsAllowed, innings), "#####.000");
    g.Cell(row, 21) = Rate(Ratio(c.CareerHitsAllowed, c.CareerAtBatsAgainst));
    // Rounded to hundredths before formatting: 100 earned runs in 700 outs give 900 / 233.33 =
    // 3.857, shown as 3.86. A career without an out shows 0.00, and the test keeps the division
    // from running.
    const double era = c.CareerOutsPitched > 0 ? std::round(c.CareerEarnedRuns * 9.0 / innings * 100.0) / 100.0 : 0.0;
    g.Cell(row, 22) = " " + FormatNumber(era, "##0.00");
  }

  // One row for each position played (only the chosen one when a position is
  // chosen). A career without such a row keeps one row that names it.
  void Fielding(std::int64_t number, const CareerRecord& c) {
    TextGrid& g = out.Grid;
    const auto& abbreviations = p.settings->tables.PositionAbbreviations;
    bool any = false;
    for (int pos = 1; pos <= 9; ++pos) {
      const std::size_t at = static_cast<std::size_t>(pos - 1);
      if (f.PositionList > 0 && pos != f.PositionList) continue;
      if (c.CareerGamesAtPosition[at] < 1) continue;
      any = true;
      const int row = NewRow(number, c, true);
      const std::size_t a = static_cast<std::size_t>(pos);
      g.Cell(row, 2) = "  " + (a < abbreviations.size() ? Trim(abbreviations[a]) : std::string());
      g.Cell(row, 3) = N(c.CareerGamesAtPosition[at]);
      // A position without starts leaves the cell blank where the other counts would show 0.
      if (c.CareerGamesStartedAtPosition[at] >= 1) g.Cell(row, 4) = N(c.CareerGamesStartedAtPosition[at]);
      const int po = c.CareerPutoutsAtPosition[at], as = c.CareerAssistsAtPosition[at], e = c.CareerErrorsAtPosition[at];
      g.Cell(row, 5) = N(po);
      g.Cell(row, 6) = N(as);
      g.Cell(row, 7) = N(e);
      g.Cell(row, 8) = N(c.CareerDoublePlaysAtPosition[at]);
      g.Cell(row, 9) = N(c.CareerTriplePlaysAtPosition[at]);
      g.Cell(row, 10) = N(c.CareerGreatPlaysAtPosition[at]);
      if (c.CareerPassedBalls >= 1) g.Cell(row, 11) = N(c.CareerPassedBalls);
      // Chances handled cleanly over all chances: 200 putouts, 300 assists and 10 errors give 500
      // / 510 = .980. The floor of 1 makes a position without chances read .000.
      g.Cell(row, 12) = Rate(Ratio(po + as, std::max(1, po + as + e)));
    }
    if (!any) NewRow(number, c, true);
  }

  void List(std::int64_t number, const CareerRecord& c) {
    switch (report) {
      case kBatting:
        Batting(NewRow(number, c, true), c);
        break;
      case kPitching:
        Pitching(NewRow(number, c, true), c);
        break;
      case kFielding:
        Fielding(number, c);
        break;
      default:
        // The ratings and team reports have nothing of a career to show.
        NewRow(number, c, false);
        break;
    }
  }
};

}  // namespace

CareerDisplayResult CareerDisplay(const Program& p, const EncFilter& given, const FoundList& current, bool refreshDone,
                                  const std::vector<CareerRecord>& careers) {
  CareerDisplayResult out;
  out.filter = given;
  // ran stays false and the grid empty, but the result already carries the filter as given.
  if (!refreshDone && given.ComboSearch) return out;
  out.ran = true;
  EncFilter& f = out.filter;
  if (f.ComboSearch) out.PreviousResultRecords = current.ResultRecords;
  // One flag per career, so membership in the previous list is a single lookup during the scan.
  // Numbers outside 1 to the career count are ignored.
  std::vector<char> previous(careers.size(), 0);
  for (std::int64_t n : out.PreviousResultRecords)
    if (n >= 1 && static_cast<std::size_t>(n) <= careers.size()) previous[static_cast<std::size_t>(n - 1)] = 1;
  const double avg = TextValue(f.AvgText);
  // An average typed as 300 becomes .300; a typed 1 or less is taken as a rate already. The
  // adjusted text is what Passes reads.
  if (avg > 1) f.AvgText = FormatNumber(avg / 1000.0, "#.000");
  Display d{p, f, f.ReportList, out};
  Headings(p, f.ReportList, out.Grid);
  out.ResultRecords.kind = FoundKind::Careers;
  for (std::size_t i = 0; i < careers.size(); ++i) {
    // A copy, because Passes may change the record while the caller's careers are const.
    CareerRecord c = careers[i];
    // Combo Search widens the list: careers shown before stay in without being tested, and those
    // that pass the present filter join them, each listed once in career order.
    if (previous[i] == 0 && !d.Passes(c)) continue;
    d.List(static_cast<std::int64_t>(i) + 1, c);
    // Tested after the whole career is written, so its fielding rows are not split: a career at
    // three positions arriving at 13,999 rows leaves 14,002. Reaching exactly the limit with the
    // last career also sets the flag.
    if (out.ResultRecords.ResultCount() >= kCareerDisplayRowLimit) {
      out.ResultLimitReached = true;
      break;
    }
  }
  const std::int64_t n = out.ResultRecords.ResultCount();
  out.RecordsFoundLabel = out.ResultLimitReached ? " Display Is Limited To 14,000 Records. Please Refine Your Search. "
                                                 : " " + N(n) + " Records Found ";
  return out;
}

}  // namespace bb

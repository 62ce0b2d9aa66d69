/*
 * Builds a book of team season records: each category has a list of leading seasons, filled by
 * offering one team season at a time and then laid out in a batting and a pitching grid. The slot
 * number ties the parts together, as Builder's index maps it to a list's place in the book. The
 * lists stand in category order, and the grids rely on that. Index and lists must exist before the
 * first season is offered, and the grids come last because they read the finished lists. A
 * separate step prints the two grids side by side.
 */
#include "history/encyclopedia/views/team_record_lists.h"

#include <algorithm>

#include "game/text/report_output.h"
#include "history/encyclopedia/split_sum.h"
#include "history/encyclopedia/views/team_season_display.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/text/text_value.h"
#include "platform/text/trimmed.h"
#include "store/encyclopedia/encyclopedia.h"

namespace bb {
namespace {

constexpr const char* kGridHeadings[] = {"Team Batting", "Team Pitching"};

// Slots whose list ranks the smallest value first; 101, for one, takes the earned run average
// entered in Pitching.
bool LowestFirst(int slot) { return slot == 101 || (slot >= 123 && slot <= 125); }
// A zero divisor gives 0, so an empty line yields a rate of 0 rather than infinity or NaN.
double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }

// What a team season's lines give: its batting of the replay kind, the batting
// against its pitchers, and the figures derived from them.
struct TeamFigures {
  // These sums must stay declared ahead of the counts below: members are initialised in
  // declaration order, and pa and tb are computed from bat.
  SplitSum bat, against;
  long long games = 0, pa = 0, tb = 0;
  // Both pointers lead into the TeamRecord given to the constructor, so the figures must not
  // outlive it.
  const TeamRunTotals* runs = nullptr;
  const TeamPitchingTotals* pitching = nullptr;

  // Hits already count each extra-base hit once, hence one further base per double, two per triple
  // and three per homer: 1000 hits with 200 doubles, 30 triples and 100 homers make 1560. Games
  // are wins plus losses, so ties are left out.
  explicit TeamFigures(const TeamRecord& r)
      : bat(SumSplits(r.TeamBattingLines, kReplayKind)),
        against(SumSplits(r.TeamPitchingLines, kReplayKind)),
        games(r.ReplayWins + r.ReplayLosses),
        pa(bat.ab + bat.bb + bat.hbp + bat.sh + bat.sf),
        tb(bat.h + bat.d + 2 * bat.t + 3 * bat.hr),
        runs(&r.TeamRunTotals[kReplayKind - 1]),
        pitching(&r.TeamPitchingTotals[kReplayKind - 1]) {}
  // Thirds are a true fraction here: 371 outs are 123.67 innings, not 123.2.
  double Innings() const { return pitching->OutsPitched / 3.0; }
};

double OnBase(double h, double bb, double hbp, double ab, double sf) { return Ratio(h + bb + hbp, ab + bb + hbp + sf); }

struct Builder {
  const EncFilter& f;
  TeamRecordBook& book;
  std::vector<int> index;  // slot -> list index, -1 for an empty slot

  // The slot must have been given a list in BuildTeamRecordBook, because its index is used as it
  // stands.
  void Enter(int slot, const BestValue& v, const BestEntry& who) {
    book.lists[static_cast<std::size_t>(index[static_cast<std::size_t>(slot)])].Offer(v, who);
  }

  void Batting(const TeamRecord& r, const TeamFigures& x, const BestEntry& who) {
    const SplitSum& b = x.bat;
    const double g = static_cast<double>(x.games);
    // At 162 games this takes 503 plate appearances (3.1 * 162 = 502.2). A filled at-bats box
    // lifts the minimum for the average in slot 1 only; slots 12, 13 and 26 keep it.
    const bool perGame = static_cast<double>(x.pa) >= 3.1 * g;
    if (b.ab > 0 && (!Trim(f.ABText).empty() || perGame))
      Enter(1, MaskedValue(Ratio(static_cast<double>(b.h), static_cast<double>(b.ab)), "#.000"), who);
    const std::pair<int, long long> counts[] = {
        {2, b.d},   {3, b.t},  {4, b.hr},  {5, b.h},   {6, x.tb},  {7, b.rbi}, {8, x.runs->RunsScored},
        {9, b.bb},  {10, b.k}, {11, x.runs->StolenBases}, {15, b.ab}, {16, x.pa}, {17, b.sh}, {18, b.sf},
        {19, b.ibb}, {31, b.hbp}, {32, b.h - b.d - b.t - b.hr}, {33, x.runs->GroundedIntoDoublePlays}};
    // Counts have no playing-time minimum. Slot 32 is singles, the hits left once doubles, triples
    // and homers are taken away.
    for (const auto& [slot, v] : counts) Enter(slot, WholeValue(v), who);
    const double ob = OnBase(static_cast<double>(b.h), static_cast<double>(b.bb), static_cast<double>(b.hbp),
                             static_cast<double>(b.ab), static_cast<double>(b.sf));
    const double slg = Ratio(static_cast<double>(x.tb), static_cast<double>(b.ab));
    if (perGame) {
      Enter(12, MaskedValue(ob, "#.000"), who);
      Enter(13, MaskedValue(slg, "#.000"), who);
      Enter(26, MaskedValue(ob + slg, "###.000"), who);
    }
    // Versus left-handed pitchers (split 1) it takes more at-bats than games, versus
    // right-handed ones more than half the games.
    for (int split = 1; split <= 2; ++split) {
      const TeamStatLine& l = r.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(split, kReplayKind))];
      // At 162 games split 1 needs 163 at-bats and split 2 needs 82. The splits then fill slots 20
      // and 21, 22 and 23, 24 and 25, 27 and 28; slot 26 belongs to the whole season.
      if (!(static_cast<double>(l.AtBats) * split > g)) continue;
      const double ltb = l.BaseHits + l.Doubles + 2.0 * l.Triples + 3.0 * l.HomeRuns;
      const double lob = OnBase(l.BaseHits, l.BasesOnBalls, l.HitByPitch, l.AtBats, l.SacrificeFlies);
      const double lslg = Ratio(ltb, l.AtBats);
      Enter(19 + split, MaskedValue(Ratio(l.BaseHits, l.AtBats), "#.000"), who);
      Enter(21 + split, MaskedValue(lob, "#.000"), who);
      Enter(23 + split, MaskedValue(lslg, "#.000"), who);
      Enter(26 + split, MaskedValue(lob + lslg, "###.000"), who);
    }
    const TeamStatLine& home = r.TeamHomeBattingLine;
    // Half of the 3.1 minimum, measured on the whole season's plate appearances and not on the
    // home or road share: 252 at 162 games.
    const bool halfGames = static_cast<double>(x.pa) >= 1.55 * g;
    if (home.AtBats > 0 && halfGames) Enter(29, MaskedValue(Ratio(home.BaseHits, home.AtBats), "#.000"), who);
    // The road figures are what the home line leaves of the season: 5500 at-bats with 2700 at home
    // make 2800.
    const long long roadAb = b.ab - home.AtBats, roadH = b.h - home.BaseHits;
    if (roadAb > 0 && halfGames)
      Enter(30, MaskedValue(Ratio(static_cast<double>(roadH), static_cast<double>(roadAb)), "#.000"), who);
    const TeamStatLine& pinch = r.TeamPinchBattingLine;
    if (pinch.AtBats > 9) Enter(35, MaskedValue(Ratio(pinch.BaseHits, pinch.AtBats), "#.000"), who);
  }

  void Pitching(const TeamFigures& x, const BestEntry& who) {
    const TeamPitchingTotals& t = *x.pitching;
    const SplitSum& a = x.against;
    // More than one inning per game is needed, so 162 games take at least 487 outs. Otherwise a
    // few scoreless outs could lead this lowest-first list.
    if (t.OutsPitched > 0 && x.Innings() > static_cast<double>(x.games))
      Enter(101, MaskedValue(27.0 * t.EarnedRuns / t.OutsPitched, "##0.00"), who);
    const std::pair<int, long long> counts[] = {
        {104, t.CompleteGames}, {105, t.Wins},        {106, t.Losses},     {107, t.Saves},
        {108, t.Shutouts},      {109, a.k},           {110, a.bb},         {111, a.hr},
        {113, a.h},             {115, a.d},           {116, a.t},          {117, a.hbp},
        {119, t.WildPitches},   {120, t.RunsAllowed}, {121, t.EarnedRuns}, {126, t.BattersFaced},
        {127, t.Holds},         {128, t.SaveOpportunities}, {135, t.Balks}};
    for (const auto& [slot, v] : counts) Enter(slot, WholeValue(v), who);
    // Saves above the opportunities would make this count negative, so such a season is not
    // entered.
    if (t.SaveOpportunities >= t.Saves) Enter(129, WholeValue(t.SaveOpportunities - t.Saves), who);
    // Takes ten opportunities or more; 40 saves in 50 give 80.0.
    if (t.SaveOpportunities > 9) Enter(130, MaskedValue(100.0 * t.Saves / t.SaveOpportunities, "##0.0"), who);
  }

  void Season(const TeamRecord& r) {
    if (Trim(r.TeamCity).empty() || r.TeamSeasonYear < 1880 || r.TeamInUse == 0) return;
    // The record book is the replay's: playoff seasons never count.
    if (r.EncyclopediaTeamMarker == kTeamPlayoffMark) return;
    if (!PassesTeamSeasonFilter(f, r, true)) return;
    const TeamFigures x(r);
    BestEntry who;
    who.name = Trim(r.TeamCity);
    who.team = r.TeamAbbreviation;
    who.year = r.TeamSeasonYear;
    // A season without plate appearances stays out of the batting lists, but its pitching is still
    // entered.
    if (x.pa != 0) Batting(r, x, who);
    Pitching(x, who);
  }

  void Grids() {
    for (std::size_t g = 0; g < 2; ++g) {
      TextGrid& grid = book.grids[g];
      grid.Reset(1, 5);
      grid.columnWidths = {800, 3200, 750, 800, 0};
      grid.hiddenColumns.assign(5, 0);
      grid.hiddenColumns[4] = 1;
      grid.fixedForeColor = static_cast<std::uint32_t>(Rgb(255, 255, 255));
      grid.fixedBackColor = 0;
      grid.Cell(0, 1) = kGridHeadings[g];
    }
    const std::vector<RecordCategory> cats = BattingPitchingRecordCategories();
    for (std::size_t c = 0; c < cats.size(); ++c) {
      const bool pitching = cats[c].slot > 100;
      const BestNList& list = book.lists[c];
      const BestEntry& best = list.Entries().front();
      // A category whose leader is not above zero, or whose pitching list is unfilled, gets
      // neither heading nor rows.
      if (!(best.value > 0) || (pitching && best.value == BestNList::kUnfilledLow)) continue;
      TextGrid& grid = book.grids[pitching ? 1 : 0];
      // Past its heading row the grid already holds a category, so an empty row sets the next one
      // apart.
      if (grid.Rows() > 1) grid.AddRow();
      const int head = grid.AddRow();
      grid.Cell(head, 0) = "------";
      grid.Cell(head, 1) = cats[c].name + " " + std::string(99, '-');
      for (const BestEntry& e : list.Entries()) {
        // A batting list shows values above zero only, while a pitching list can also show a
        // filled zero below its leader.
        if (pitching ? !(e.filled && e.value < 99999) : !(e.value > 0)) continue;
        const int n = grid.AddRow();
        grid.Cell(n, 0) = e.valueText;
        grid.Cell(n, 1) = e.name;
        grid.Cell(n, 2) = BareText(e.year);
      }
    }
  }
};

}  // namespace

TeamRecordBook BuildTeamRecordBook(const EncFilter& given, int recordsMax, const std::vector<TeamRecord>& teams) {
  TeamRecordBook book;
  book.filter = given;
  EncFilter& f = book.filter;
  f.Zlist = 1;
  const double avg = TextValue(f.AvgText);
  // An average typed in thousandths becomes a rate: 300 turns into .300, while .300 stays as
  // typed. The change lands in the book's copy of the filter, which is the one the seasons are
  // tested against.
  if (avg > 1) f.AvgText = FormatNumber(avg / 1000.0, "#.000");
  const std::vector<RecordCategory> cats = BattingPitchingRecordCategories();
  // Builder holds references to this filter and book. The 201 entries let slots 0 to 200 index
  // directly.
  Builder b{f, book, std::vector<int>(201, -1)};
  for (std::size_t c = 0; c < cats.size(); ++c) {
    b.index[static_cast<std::size_t>(cats[c].slot)] = static_cast<int>(c);
    // The list is appended in the same pass that stores c, so the index equals its position. A
    // requested length of 0 becomes 1, and 50 becomes 20.
    book.lists.emplace_back(std::clamp(recordsMax, 1, 20), LowestFirst(cats[c].slot));
  }
  for (const TeamRecord& r : teams) b.Season(r);
  b.Grids();
  return book;
}

std::vector<std::string> TeamRecordReportLines(const std::array<TextGrid, 2>& grids) {
  auto row = [](const TextGrid& g, int i) {
    return RightIn(g.Cell(i, 0), 6) + " " + LeftIn(g.Cell(i, 1), 23) + " " + g.Cell(i, 2).substr(0, 4);
  };
  std::vector<std::string> lines;
  // The longer grid sets the number of lines; the shorter one leaves its half blank.
  const int rows = std::max(grids[0].Rows(), grids[1].Rows());
  for (int i = 0; i < rows; ++i) {
    std::string line;
    if (i < grids[0].Rows()) line = row(grids[0], i);
    if (i < grids[1].Rows()) {
      // The right half starts at position 42, past the left half's 6 + 1 + 23 + 1 + 4 = 35
      // characters. Taking the larger size means resize can only pad, never cut.
      line.resize(std::max<std::size_t>(line.size(), 41), ' ');
      line += row(grids[1], i);
    } else {
      line.resize(std::max<std::size_t>(line.size(), 39), ' ');
    }
    lines.push_back(line);
  }
  return lines;
}

void ViewPrintTeamRecords(Program& p, const std::array<TextGrid, 2>& grids) {
  PresentReport(p, TeamRecordReportLines(grids), "DATA");
}

}  // namespace bb

/*
 * Ranks careers into one best-N list per record category and lays the lists out as a batting grid
 * and a pitching grid. BuildCareerLeaders adjusts the filter, sets the minimums from the number of
 * careers and creates the lists, which must exist before the first career is offered. Each career
 * is then checked by name and position and offered to the batting and pitching lists separately,
 * and the grids are written once all are ranked. The report functions work from finished grids and
 * set them side by side as text.
 */
#include "history/encyclopedia/views/career_leaders.h"

#include <algorithm>

#include "engine/stats/pitcher_rates.h"
#include "game/text/report_output.h"
#include "platform/text/text_encoding.h"
#include "platform/text/trimmed.h"
#include "records/career/career_record.h"

namespace bb {
namespace {

constexpr const char* kTitles[] = {"Real Stats", "Replay Stats", "Playoff Stats"};
constexpr const char* kGridHeadings[] = {"Player Batting", "Player Pitching"};

// The slots where a smaller number ranks higher; their lists start filled with kUnfilledLow
// instead of 0.
bool LowestFirst(int slot) { return slot == 101 || (slot >= 123 && slot <= 125); }
double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }
std::string Upper(const std::string& s) { return UpperCp1252(Trim(s)); }

// Works on the book it refers to: index leads from a slot to its list, and the lists stand in the
// order of the record categories, which Grids relies on.
struct Builder {
  const EncFilter& f;
  CareerLeaderBook& book;
  std::vector<int> index;  // slot -> list index, -1 for an empty slot

  // The slot must belong to a record category. An empty slot holds -1, which would turn into an
  // index far past the lists. Offer refuses values of 0 or less, so callers pass zero totals
  // without a test.
  void Enter(int slot, const BestValue& v, const BestEntry& who) {
    book.lists[static_cast<std::size_t>(index[static_cast<std::size_t>(slot)])].Offer(v, who);
  }

  // A box above 0 asks for at least its number.
  static bool Minimums(std::initializer_list<std::pair<const std::string*, double>> checks) {
    for (const auto& [box, total] : checks) {
      const double need = TextValue(*box);
      if (need > 0 && need > total) return false;
    }
    return true;
  }

  // The batting boxes decide about the batting lists alone; a career turned away here is still
  // offered to the pitching lists.
  void Batting(const CareerRecord& c, const BestEntry& who) {
    const double ab = c.CareerAtBats, h = c.CareerHits;
    const double avgMin = TextValue(f.AvgText);
    if (avgMin > 0 && (c.CareerAtBats < 1 || Ratio(h, ab) < avgMin)) return;
    auto D = [](double v) { return v; };
    if (!Minimums({{&f.HRText, D(c.CareerHomeRuns)}, {&f.Htext, h}, {&f.DText, D(c.CareerDoubles)},
                   {&f.TText, D(c.CareerTriples)}, {&f.RBItext, D(c.CareerRbi)}, {&f.SBtext, D(c.CareerStolenBases)},
                   {&f.Rtext, D(c.CareerRuns)}, {&f.ABText, ab}}))
      return;
    const long long pa = static_cast<long long>(c.CareerAtBats) + c.CareerWalks + c.CareerHitByPitch +
                         c.CareerSacrificeHits + c.CareerSacrificeFlies;
    if (pa == 0) return;
    const long long tb =
        static_cast<long long>(c.CareerHits) + c.CareerDoubles + 2LL * c.CareerTriples + 3LL * c.CareerHomeRuns;
    const int minimum = book.minimums.rate;
    // An at-bats box, even "0", stands in for the length "Average" asks for.
    if (c.CareerAtBats > 0 && (!Trim(f.ABText).empty() || c.CareerAtBats >= minimum))
      Enter(1, MaskedValue(Ratio(h, ab), "#.000"), who);
    // Counting categories have no minimum length. Slot 32 is the singles: 2,000 hits with 400
    // doubles, 50 triples and 150 homers leave 1,400.
    const std::pair<int, long long> counts[] = {
        {2, c.CareerDoubles},        {3, c.CareerTriples},        {4, c.CareerHomeRuns},
        {5, c.CareerHits},           {6, tb},                     {7, c.CareerRbi},
        {8, c.CareerRuns},           {9, c.CareerWalks},          {10, c.CareerStrikeouts},
        {11, c.CareerStolenBases},   {14, c.CareerGames},         {15, c.CareerAtBats},
        {16, pa},                    {17, c.CareerSacrificeHits}, {18, c.CareerSacrificeFlies},
        {31, c.CareerHitByPitch},    {32, static_cast<long long>(c.CareerHits) - c.CareerDoubles - c.CareerTriples - c.CareerHomeRuns},
        {33, c.CareerGidp}};
    for (const auto& [slot, v] : counts) Enter(slot, WholeValue(v), who);
    // These three rates go by plate appearances, and an at-bats box does not replace the minimum
    // as it does for the average. Slot 26 adds the unrounded rates and is masked once, after the
    // sum.
    if (pa >= minimum) {
      const double ob = Ratio(h + c.CareerWalks + c.CareerHitByPitch, static_cast<double>(pa));
      const double slg = Ratio(static_cast<double>(tb), ab);
      Enter(12, MaskedValue(ob, "#.000"), who);
      Enter(13, MaskedValue(slg, "#.000"), who);
      Enter(26, MaskedValue(ob + slg, "###.000"), who);
    }
  }

  void Pitching(const CareerRecord& c, const BestEntry& who) {
    // Keeps careers that never pitched out of the lists and skips their pitching boxes.
    if (c.CareerGamesPitched == 0) return;
    const double innings = c.CareerOutsPitched / 3.0;
    auto D = [](double v) { return v; };
    if (!Minimums({{&f.WINText, D(c.CareerWins)}, {&f.SAVEText, D(c.CareerSaves)}, {&f.BBtext, D(c.CareerWalksAllowed)},
                   {&f.KText, D(c.CareerStrikeoutsPitched)}, {&f.CGtext, D(c.CareerCompleteGames)},
                   {&f.LOSSText, D(c.CareerLosses)}, {&f.IPText, innings}}))
      return;
    // Under a maximum ERA a career without an out has no ERA to keep within it.
    const double eraMax = TextValue(f.ERAText);
    if (eraMax > 0 && (c.CareerOutsPitched < 1 || c.CareerEarnedRuns * 9.0 / innings > eraMax)) return;
    // The innings must exceed the minimum: at 500, a career of 1,500 outs stays out and one of
    // 1,501 enters. Earned runs times 27 over outs equals nine times earned runs over innings, so
    // 100 earned runs in 1,800 outs give 1.50.
    if (c.CareerOutsPitched > 0 && innings > book.minimums.era)
      Enter(101, MaskedValue(c.CareerEarnedRuns * 27.0 / c.CareerOutsPitched, "###0.00"), who);
    const std::pair<int, long long> counts[] = {
        {102, c.CareerGamesPitched},    {104, c.CareerCompleteGames},    {105, c.CareerWins},
        {106, c.CareerLosses},          {107, c.CareerSaves},            {108, c.CareerShutouts},
        {109, c.CareerStrikeoutsPitched}, {110, c.CareerWalksAllowed},   {111, c.CareerHomeRunsAllowed},
        {113, c.CareerHitsAllowed},     {115, c.CareerDoublesAllowed},   {116, c.CareerTriplesAllowed},
        {117, c.CareerHitBatters},      {120, c.CareerRunsAllowed},      {121, c.CareerEarnedRuns}};
    for (const auto& [slot, v] : counts) Enter(slot, WholeValue(v), who);
    // Innings rank by the number that is shown, so text and order agree.
    const double ip = InningsValue(c.CareerOutsPitched);
    Enter(103, BestValue{ShortNumberText(ip), ip}, who);
  }

  void Career(const CareerRecord& c) {
    if (Trim(c.CareerLastName).empty()) return;
    // A box matches the start of a name regardless of case, and an empty box matches every name.
    auto prefix = [](const std::string& box, const std::string& name) {
      const std::string want = Upper(box);
      return want.empty() || Upper(name).compare(0, want.size(), want) == 0;
    };
    if (!prefix(f.LastText, c.CareerLastName) || !prefix(f.FirstText, c.CareerFirstName)) return;
    if (f.PositionList >= 1 && f.PositionList <= 9) {
      const std::size_t at = static_cast<std::size_t>(f.PositionList - 1);
      // Needs no test for an empty box, because BuildCareerLeaders has raised it to at least 1
      // when a position is chosen.
      if (c.CareerGamesAtPosition[at] < TextValue(f.FldGText)) return;
      const double errors = TextValue(f.FldEText);
      if (errors > 0 && c.CareerErrorsAtPosition[at] < errors) return;
    }
    // Only the name is filled in; a career has no single team or year to show.
    BestEntry who;
    who.name = Trim(c.CareerFirstName) + " " + Trim(c.CareerLastName);
    Batting(c, who);
    Pitching(c, who);
  }

  void Grids() {
    for (std::size_t g = 0; g < 2; ++g) {
      TextGrid& grid = book.grids[g];
      grid.Reset(1, 2);
      // A fifth of the grid for the values, the rest for the names.
      grid.columnWidths = {1200, 4800};
      grid.fixedForeColor = static_cast<std::uint32_t>(Rgb(255, 255, 255));
      grid.fixedBackColor = 0;
      grid.Cell(0, 1) = kGridHeadings[g];
    }
    const std::vector<RecordCategory> cats = BattingPitchingRecordCategories();
    for (std::size_t k = 0; k < cats.size(); ++k) {
      const bool pitching = cats[k].slot > 100;
      const BestNList& list = book.lists[k];
      const BestEntry& best = list.Entries().front();
      // A list nobody entered still has entries: its first reads 0, or kUnfilledLow when the
      // lowest leads. Such a category gets no heading.
      if (!(best.value > 0) || (pitching && best.value == BestNList::kUnfilledLow)) continue;
      TextGrid& grid = book.grids[pitching ? 1 : 0];
      // A blank row parts one category from the next; the first follows the grid's heading
      // directly.
      if (grid.Rows() > 1) grid.AddRow();
      const int head = grid.AddRow();
      std::string note;
      const std::string& name = cats[k].name;
      if (name == "Average" || name == "OPS" || name == "Slugging%" || name == "On Base%")
        note = "(Min " + BareText(book.minimums.rate) + " AB)";
      else if (name == "ERA")
        note = "(Min " + BareText(book.minimums.era) + " IP)";
      grid.Cell(head, 0) = std::string(20, '-');
      grid.Cell(head, 1) = name + note + " " + std::string(99, '-');
      for (const BestEntry& e : list.Entries()) {
        // Skips the places left over when fewer careers qualified than the list holds.
        if (pitching ? !(e.filled && e.value < 99999) : !(e.value > 0)) continue;
        const int n = grid.AddRow();
        grid.Cell(n, 0) = e.valueText;
        grid.Cell(n, 1) = e.name;
      }
    }
  }
};

}  // namespace

// The steps go by the size of the whole career file, before any filter: 1,499 careers get the
// first pair, 1,500 the second and 2,500 the third.
CareerLeaderMinimums CareerLeaderMinimumsFor(std::int64_t careers) {
  if (careers < 1500) return {1000, 500};
  if (careers < 2500) return {1500, 750};
  return {2000, 1500};
}

CareerLeaderBook BuildCareerLeaders(const EncFilter& given, int recordsMax, const std::vector<CareerRecord>& careers) {
  CareerLeaderBook book;
  book.filter = given;
  EncFilter& f = book.filter;
  // Choosing a position without a games box asks for at least one game there; otherwise careers
  // that never played it would pass.
  if (f.PositionList > 0 && TextValue(f.FldGText) < 1) f.FldGText = "1";
  const double avg = TextValue(f.AvgText);
  if (avg > 1) f.AvgText = FormatNumber(avg / 1000.0, "#.000");
  book.minimums = CareerLeaderMinimumsFor(static_cast<std::int64_t>(careers.size()));
  // Zlist 0 gives 1, while 1 and 2 both give 2.
  book.StatSet = std::min(f.Zlist + 1, 2);
  const std::vector<RecordCategory> cats = BattingPitchingRecordCategories();
  // The index has 201 places, so category slots must lie between 0 and 200.
  Builder b{f, book, std::vector<int>(201, -1)};
  for (std::size_t k = 0; k < cats.size(); ++k) {
    b.index[static_cast<std::size_t>(cats[k].slot)] = static_cast<int>(k);
    // List k belongs to category k. The length is held to 1 to 20 places whatever the setting asks
    // for.
    book.lists.emplace_back(std::clamp(recordsMax, 1, 20), LowestFirst(cats[k].slot));
  }
  for (const CareerRecord& c : careers) b.Career(c);
  b.Grids();
  return book;
}

std::vector<std::string> CareerLeaderReportLines(const std::array<TextGrid, 2>& grids, int zlist) {
  // The last seven characters of the value (or of the dashes), then the name in 23.
  auto row = [](const TextGrid& g, int i) { return RightIn(g.Cell(i, 0), 7) + " " + LeftIn(g.Cell(i, 1), 23); };
  std::vector<std::string> lines = {kTitles[std::clamp(zlist, 0, 2)], ""};
  // The longer grid sets the number of lines; the two sides share a line by row number alone, not
  // by category.
  const int rows = std::max(grids[0].Rows(), grids[1].Rows());
  for (int i = 0; i < rows; ++i) {
    std::string line = i < grids[0].Rows() ? row(grids[0], i) : std::string(39, ' ');
    if (i < grids[1].Rows()) {
      // Pads the batting side to 41 characters so the pitching side starts in the same column,
      // also where the batting rows have run out. The maximum means a longer line is never cut.
      line.resize(std::max<std::size_t>(line.size(), 41), ' ');
      line += row(grids[1], i);
    }
    lines.push_back(line);
  }
  return lines;
}

void ViewPrintCareerRecords(Program& p, const std::array<TextGrid, 2>& grids, int zlist) {
  PresentReport(p, CareerLeaderReportLines(grids, zlist), "DATA");
}

}  // namespace bb

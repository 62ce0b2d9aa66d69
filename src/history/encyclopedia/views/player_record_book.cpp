/*
 * Ranks single seasons into one best-of list per record category, then turns the lists into three
 * grids and into report lines. BuildPlayerRecordBook rewrites two filter boxes, creates the lists,
 * feeds the seasons through one at a time and fills the grids last. Builder::Season screens a
 * record and hands it to Batting, Pitching and Fielding, which offer their figures through Enter
 * under fixed slot numbers. Those numbers bind the name tables, the list index and the Enter
 * calls, so the three have to change together. The lists must exist before the first season is
 * offered.
 */
#include "history/encyclopedia/views/player_record_book.h"

#include <algorithm>
#include <optional>

#include "game/text/report_output.h"
#include "history/encyclopedia/split_sum.h"
#include "history/encyclopedia/views/player_season_display.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/text/text_value.h"
#include "platform/text/trimmed.h"
#include "program/era_state.h"
#include "program/program.h"
#include "records/career/career_record.h"
#include "records/player/player_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/gameday/game_day_inputs.h"

namespace bb {
namespace {

// Position in the table fixes the slot: the first name is slot 1, so "On Base%" is 12 and "Hit By
// Pitch" is 31. A name inserted in the middle would shift the later ones away from the numbers
// used in Batting.
constexpr const char* kBatting[] = {
    "Average", "Doubles", "Triples", "Home Runs", "Hits", "Total Bases", "Runs Batted In", "Runs", "Walks",
    "Strikeouts", "Stolen Bases", "On Base%", "Slugging%", "Games", "At Bats", "Plate Appearances", "Sacrifice Hits",
    "Sacrifice Flies", "Intentional Walks", "Avg vs LHP", "Avg vs RHP", "On Base vs LHP", "On Base vs RHP",
    "Slugging vs LHP", "Slugging vs RHP", "OPS", "OPS vs LHP", "OPS vs RHP", "Home Avg", "Road Avg", "Hit By Pitch",
    "Singles", "Grounded Into DP", "RISP Avg", "Pinch Avg", "Bases Loaded Avg"};
constexpr const char* kPitching[] = {
    "ERA", "Games", "Innings Pitched", "Complete Games", "Wins", "Losses", "Saves", "Shutouts", "Strikeouts", "Walks",
    "Home Runs", "Opponent Avg", "Hits", "WHIP", "Doubles", "Triples", "Hit By Pitch", "Quality Starts", "Wild Pitches",
    "Runs", "Earned Runs", "Strikeouts/9 IP", "Opponent On Base%", "Opponent Slugging%", "Opponent OPS",
    "Batters Faced", "Holds", "Save Opp", "Blown Saves", "Save%", "GIDP Induced", "Avg vs LHB", "Avg vs RHB",
    "K/W Ratio", "Balks"};
constexpr const char* kFielding[] = {"Games-",       "Putouts-",    "Assists-",    "Errors-",   "Chances-",
                                     "Double Plays-", "Great Plays-", "Poor Plays-", "Percentage-"};
constexpr const char* kPositions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
// Must equal the number of names in kFielding, since Fielding steps from one position's slots to
// the next by it.
constexpr int kFieldingItems = 9;
constexpr const char* kTitles[] = {"Real Records", "Replay Records", "Playoff Records"};
constexpr const char* kGridHeadings[] = {"Player Batting", "Player Pitching", "Player Fielding"};

bool LowestFirst(int slot) { return slot == 101 || (slot >= 123 && slot <= 125); }
int GridOf(int slot) { return slot <= 100 ? 0 : slot <= 200 ? 1 : 2; }

// A value text and the number it reads as; an absent value takes no place.
struct Value {
  std::string text;
  double number = 0;
};
Value Whole(long long v) { return {BareText(v), static_cast<double>(v)}; }
// The number is read back from the rounded text, so ranking agrees with what is shown: .3004 and
// .2996 both become ".300" and count as equal.
Value Masked(double v, const char* mask) {
  std::string t = FormatNumber(v, mask);
  return {t, TextValue(t)};
}
// A zero divisor gives 0 instead of an infinity, which would otherwise take the top of a list.
double Ratio(double a, double b) { return b != 0 ? a / b : 0.0; }

// Lives for one build and holds references to the book and to the book's own filter, so it must
// not outlive them. The stat set in kind counts from 1, hence the kind - 1 subscripts.
struct Builder {
  const Program& p;
  const EncFilter& f;
  int kind;
  PlayerRecordBook& book;
  std::vector<int> index;  // slot -> list index, -1 for an empty slot

  // The slot must be one that PlayerRecordCategories names. Others hold -1 in the index, which as
  // an unsigned subscript would run far outside the lists.
  void Enter(int slot, const std::optional<Value>& v, const BestEntry& who) {
    if (!v) return;
    BestEntry e = who;
    e.valueText = v->text;
    e.value = v->number;
    book.lists[static_cast<std::size_t>(index[static_cast<std::size_t>(slot)])].Offer(std::move(e));
  }

  // A box that reads as zero or less asks for nothing; otherwise a figure equal to the box is
  // enough.
  static bool Minimums(std::initializer_list<std::pair<const std::string*, double>> checks) {
    for (const auto& [box, value] : checks) {
      const double need = TextValue(*box);
      if (need > 0 && value < need) return false;
    }
    return true;
  }

  void Batting(const PlayerRecord& r, int games, bool inTable, const BestEntry& who) {
    const SplitSum b = SumSplits(r.SplitBattingLines, kind);
    const BattingExtraLine& x = r.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)];
    const double avgMin = TextValue(f.AvgText);
    // The at-bat test stands first because it keeps the division from a zero divisor. AvgText is
    // already a rate here, such as .300.
    if (avgMin > 0 && (b.ab < 1 || static_cast<double>(b.h) / static_cast<double>(b.ab) < avgMin)) return;
    if (!Minimums({{&f.HRText, static_cast<double>(b.hr)}, {&f.Htext, static_cast<double>(b.h)},
                   {&f.DText, static_cast<double>(b.d)}, {&f.TText, static_cast<double>(b.t)},
                   {&f.RBItext, static_cast<double>(b.rbi)}, {&f.SBtext, static_cast<double>(x.StolenBases)},
                   {&f.Rtext, static_cast<double>(x.BatterRuns)}, {&f.ABText, static_cast<double>(b.ab)}}))
      return;
    const long long pa = b.ab + b.bb + b.hbp + b.sh + b.sf;
    // A season without a plate appearance offers nothing to the batting lists, so runs or steals
    // made purely as a runner are not entered either.
    if (pa == 0) return;
    // Each hit already counts one base, so a double adds 1, a triple 2 and a home run 3: 150 hits
    // with 30 doubles, 3 triples and 15 home runs make 150 + 30 + 6 + 45 = 231.
    const long long tb = b.h + b.d + 2 * b.t + 3 * b.hr;
    // Qualified by the league-season's games; a season outside the era table never is.
    const bool qualified = inTable && static_cast<double>(pa) >= 3.1 * games;
    auto onBase = [](double h, double bb, double hbp, double ab, double sf) { return Ratio(h + bb + hbp, ab + bb + hbp + sf); };
    const double obp = onBase(static_cast<double>(b.h), static_cast<double>(b.bb), static_cast<double>(b.hbp),
                              static_cast<double>(b.ab), static_cast<double>(b.sf));
    const double slg = Ratio(static_cast<double>(tb), static_cast<double>(b.ab));
    // A filled at-bats box replaces the usual qualification for the average, as seasons below it
    // were turned away above. With a blank box a 162-game season asks for 3.1 * 162 = 502.2, so
    // 503 plate appearances.
    const bool avgQualified = b.ab > 0 && (!Trim(f.ABText).empty() || qualified);
    Enter(1, avgQualified ? std::optional(Masked(Ratio(static_cast<double>(b.h), static_cast<double>(b.ab)), "#.000"))
                          : std::nullopt,
          who);
    const std::pair<int, long long> counts[] = {{2, b.d},   {3, b.t},   {4, b.hr},  {5, b.h},   {6, tb},
                                                {7, b.rbi}, {8, x.BatterRuns}, {9, b.bb}, {10, b.k},
                                                {11, x.StolenBases}, {14, x.GamesPlayed}, {15, b.ab}, {16, pa},
                                                {17, b.sh}, {18, b.sf}, {19, b.ibb}, {31, b.hbp},
                                                {32, b.h - b.d - b.t - b.hr}, {33, x.GroundedIntoDoublePlays}};
    for (const auto& [slot, v] : counts) Enter(slot, Whole(v), who);
    // Unlike the average, these rates keep the plate-appearance rule even when the at-bats box is
    // filled.
    if (qualified) {
      Enter(12, Masked(obp, "#.000"), who);
      Enter(13, Masked(slg, "#.000"), who);
      Enter(26, Masked(obp + slg, "###.000"), who);
    }
    // The hand splits: versus left (h 1) and versus right (h 2).
    for (int h = 1; h <= 2; ++h) {
      const StatLine& l = r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(h, kind))];
      if (!inTable || !(static_cast<long long>(l.AtBats) * h > games)) continue;
      const double ltb = l.BaseHits + l.Doubles + 2.0 * l.Triples + 3.0 * l.HomeRuns;
      const double lob = onBase(l.BaseHits, l.BasesOnBalls, l.HitByPitch, l.AtBats, l.SacrificeFlies);
      const double lslg = Ratio(ltb, l.AtBats);
      Enter(19 + h, Masked(Ratio(l.BaseHits, l.AtBats), "#.000"), who);
      Enter(21 + h, Masked(lob, "#.000"), who);
      Enter(23 + h, Masked(lslg, "#.000"), who);
      Enter(26 + h, Masked(lob + lslg, "###.000"), who);
    }
    // The home, pinch and bases-loaded figures stand once in the record, not once per stat set,
    // and are used with the replay set alone.
    if (kind != kReplayKind) return;
    const StatLine& home = r.HomeBattingLine;
    if (inTable && home.AtBats > 0 && home.AtBats >= 1.25 * games)
      Enter(29, Masked(Ratio(home.BaseHits, home.AtBats), "#.000"), who);
    // The road figures are what remains of the season's total after the home line. In a 162-game
    // season 1.25 * 162 = 202.5, so each side needs 203 at-bats.
    const long long roadAb = b.ab - home.AtBats, roadH = b.h - home.BaseHits;
    if (inTable && roadAb > 0 && static_cast<double>(roadAb) >= 1.25 * games)
      Enter(30, Masked(Ratio(static_cast<double>(roadH), static_cast<double>(roadAb)), "#.000"), who);
    if (r.PinchBattingLine.AtBats > 9)
      Enter(35, Masked(Ratio(r.PinchBattingLine.BaseHits, r.PinchBattingLine.AtBats), "#.000"), who);
    if (r.LoadedAtBats > 9) Enter(36, Masked(Ratio(r.LoadedHits, r.LoadedAtBats), "#.000"), who);
  }

  void Pitching(const PlayerRecord& r, int games, bool inTable, const BestEntry& who) {
    const PitchingTotalsLine& t = r.PitchingTotals[static_cast<std::size_t>(kind - 1)];
    if (t.GamesPitched == 0) return;
    const SplitSum a = SumSplits(r.SplitPitchingLines, kind);
    const double innings = t.OutsPitched / 3.0;
    if (!Minimums({{&f.WINText, static_cast<double>(t.Wins)}, {&f.SAVEText, static_cast<double>(t.Saves)},
                   {&f.BBtext, static_cast<double>(a.bb)}, {&f.KText, static_cast<double>(a.k)},
                   {&f.CGtext, static_cast<double>(t.CompleteGames)}, {&f.LOSSText, static_cast<double>(t.Losses)},
                   {&f.IPText, innings}}))
      return;
    const double eraMax = TextValue(f.ERAText);
    // The ERA box is a ceiling, where the other pitching boxes are floors. A pitcher without an
    // out is refused first, because his innings would be a zero divisor.
    if (eraMax > 0 && (t.OutsPitched == 0 || t.EarnedRuns * 9.0 / innings > eraMax)) return;
    // Innings must exceed the games, not just match them: 162 games need at least 487 outs.
    // Working from outs, 60 earned runs in 600 outs give 27 * 60 / 600 = 2.70.
    if (inTable && t.OutsPitched > 0 && innings > games)
      Enter(101, Masked(27.0 * t.EarnedRuns / t.OutsPitched, "###0.00"), who);
    const std::pair<int, long long> counts[] = {
        {102, t.GamesPitched}, {104, t.CompleteGames}, {105, t.Wins},     {106, t.Losses},
        {107, t.Saves},        {108, t.Shutouts},      {109, a.k},        {110, a.bb},
        {111, a.hr},           {113, a.h},             {115, a.d},        {116, a.t},
        {117, a.hbp},          {119, t.WildPitches},   {120, t.PitcherRunsAllowed}, {121, t.EarnedRuns},
        {126, t.BattersFaced}, {135, t.Balks}};
    for (const auto& [slot, v] : counts) Enter(slot, Whole(v), who);
    // Innings are written with the odd outs as tenths: 602 outs are 200 full innings and 2 outs,
    // shown as 200.2.
    Enter(103, Masked(t.OutsPitched / 3 + (t.OutsPitched % 3) / 10.0, "##0.0"), who);
    if (kind != kReplayKind) return;
    Enter(118, Whole(r.QualityStarts[1]), who);
    Enter(127, Whole(t.Holds), who);
    Enter(128, Whole(t.SaveOpportunities), who);
    // With fewer opportunities than saves the difference would be negative, so no blown saves are
    // offered.
    if (t.SaveOpportunities >= t.Saves) Enter(129, Whole(t.SaveOpportunities - t.Saves), who);
    if (t.SaveOpportunities > 9) Enter(130, Masked(100.0 * t.Saves / t.SaveOpportunities, "##0.0"), who);
  }

  void Fielding(const PlayerRecord& r, int games, bool inTable, const BestEntry& who) {
    for (int pos = 1; pos <= 9; ++pos) {
      if (f.PositionList > 0 && pos != f.PositionList) continue;
      const FieldingLine& l = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, pos))];
      if (l.GamesAtPosition == 0) continue;
      // Each position owns nine consecutive slots in the order of kFielding. Shortstop, position
      // 6, starts at 201 + 5 * 9 = 246, and its percentage is slot 254.
      const int base = 201 + (pos - 1) * kFieldingItems;
      Enter(base, Whole(l.GamesAtPosition), who);
      Enter(base + 1, Whole(l.Putouts), who);
      Enter(base + 2, Whole(l.Assists), who);
      Enter(base + 3, Whole(l.FieldingErrors), who);
      Enter(base + 4, Whole(l.Putouts + l.Assists + l.FieldingErrors), who);
      Enter(base + 5, Whole(l.DoublePlaysTurned), who);
      if (kind == kReplayKind) Enter(base + 6, Whole(l.GreatPlays), who);
      // The percentage asks for more than 70 percent of the games, so 114 of 162. A fielder with
      // no chances is divided by 1 and gets .000.
      if (inTable && l.GamesAtPosition > 0.7 * games)
        Enter(base + 8, Masked(Ratio(l.Putouts + l.Assists, std::max(1, l.Putouts + l.Assists + l.FieldingErrors)), "#.000"),
              who);
    }
  }

  // Takes the record by value because the layout upgrade rewrites it, and the caller's list is
  // const. The upgrade has to come before the fields are read.
  void Season(PlayerRecord r) {
    ApplySeasonLayoutUpgrade(r);
    if (Trim(r.LastName).empty() || r.PlayerTeamNumber == 0 || r.PlayerTeamNumber == 99 || r.PlayerTeamNumber > 240) return;
    // Playoff and regular seasons never mix: a playoff record is taken only when Zlist is 2, and
    // then no other is.
    if (IsPlayoffSeason(r) != (f.Zlist == 2)) return;
    const bool inTable = EraRecordTable::Contains(r.StatLeague, r.StatYear);
    // Without an era entry the games are 0, and a test such as pa >= 3.1 * games would pass
    // everybody. The qualifying tests therefore check inTable as well.
    const int games = inTable ? EraSeasonGamesOf(p.era->EraTable, r.StatLeague, r.StatYear) : 0;
    if (!PassesSeasonNamesTeamsYears(f, r)) return;
    if (f.PositionList > 0) {
      const FieldingLine& l = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, f.PositionList))];
      // A chosen position screens the whole season, batting and pitching included. The games box
      // was raised to at least 1, so someone who never played there is left out.
      if (l.GamesAtPosition < TextValue(f.FldGText)) return;
      if (TextValue(f.FldEText) > 0 && l.FieldingErrors < TextValue(f.FldEText)) return;
    }
    BestEntry who;
    who.name = Trim(r.FirstName) + " " + Trim(r.LastName);
    who.team = r.SeasonTeamAbbreviation;
    who.year = r.StatYear;
    Batting(r, games, inTable, who);
    Pitching(r, games, inTable, who);
    Fielding(r, games, inTable, who);
  }

  void Grids() {
    for (int g = 0; g < 3; ++g) {
      TextGrid& grid = book.grids[static_cast<std::size_t>(g)];
      grid.Reset(1, 5);
      // Three grids side by side in the window's width: value, name, team, year.
      grid.columnWidths = {800, 3200, 750, 800, 0};
      grid.fixedForeColor = static_cast<std::uint32_t>(Rgb(255, 255, 255));
      grid.fixedBackColor = 0;
      grid.hiddenColumns.assign(5, 0);
      grid.hiddenColumns[4] = 1;
      grid.Cell(0, 1) = kGridHeadings[g];
    }
    const std::vector<RecordCategory>& cats = PlayerRecordCategories();
    for (std::size_t c = 0; c < cats.size(); ++c) {
      const int g = GridOf(cats[c].slot);
      const BestNList& list = book.lists[c];
      const BestEntry& first = list.Entries().front();
      // A category whose best value is not above zero, or whose pitching list still holds its
      // unfilled mark, gets neither heading nor rows.
      const bool shown = first.value > 0 && !(g == 1 && first.value == BestNList::kUnfilledLow);
      if (!shown) continue;
      TextGrid& grid = book.grids[static_cast<std::size_t>(g)];
      // Puts an empty row between categories, but none before the first one under the heading row.
      if (grid.Rows() > 1) grid.AddRow();
      const int head = grid.AddRow();
      grid.Cell(head, 0) = "------";
      grid.Cell(head, 1) = cats[c].name + " " + std::string(99, '-');
      for (const BestEntry& e : list.Entries()) {
        // The grids differ in what counts as a real entry: batting drops values of zero, while
        // pitching and fielding ask whether the place was filled.
        const bool row = g == 0 ? e.value > 0 : g == 1 ? e.filled && e.value < 99999 : e.filled;
        if (!row) continue;
        const int n = grid.AddRow();
        grid.Cell(n, 0) = e.valueText;
        grid.Cell(n, 1) = e.name;
        grid.Cell(n, 2) = e.team;
        grid.Cell(n, 3) = BareText(e.year);
      }
    }
  }
};

}  // namespace

const std::vector<RecordCategory>& PlayerRecordCategories() {
  // Built once on the first call. The lists of a book follow this order, so the same subscript
  // serves both.
  static const std::vector<RecordCategory> all = [] {
    std::vector<RecordCategory> out;
    int slot = 1;
    for (const char* n : kBatting) out.push_back({slot++, n});
    slot = 101;
    for (const char* n : kPitching) out.push_back({slot++, n});
    slot = 201;
    for (const char* pos : kPositions)
      for (const char* n : kFielding) out.push_back({slot++, std::string(n) + pos});
    return out;
  }();
  return all;
}

PlayerRecordBook BuildPlayerRecordBook(const Program& p, const EncFilter& given, int recordsMax, int fieldingMax,
                                       const std::vector<PlayerRecord>& seasons) {
  PlayerRecordBook book;
  book.filter = given;
  EncFilter& f = book.filter;
  const double avg = TextValue(f.AvgText);
  // An average typed in thousandths becomes a rate: 300 turns into .300, while .300 or 1 stays as
  // typed.
  if (avg > 1) f.AvgText = FormatNumber(avg / 1000.0, "#.000");
  if (f.PositionList > 0 && TextValue(f.FldGText) < 1) f.FldGText = "1";
  // Zlist 0 reads stat set 1, while 1 and 2 both read set 2. Season tells those last two apart by
  // the playoff test.
  book.StatSet = std::min(f.Zlist + 1, 2);
  const std::vector<RecordCategory>& cats = PlayerRecordCategories();
  Builder b{p, f, book.StatSet, book, std::vector<int>(401, -1)};
  for (std::size_t c = 0; c < cats.size(); ++c) {
    const int slot = cats[c].slot;
    b.index[static_cast<std::size_t>(slot)] = static_cast<int>(c);
    // The length is held between 1 and 20, and Grids reads the first entry of each list without a
    // size check.
    book.lists.emplace_back(std::clamp(GridOf(slot) == 2 ? fieldingMax : recordsMax, 1, 20), LowestFirst(slot));
  }
  for (const PlayerRecord& r : seasons) b.Season(r);
  b.Grids();
  return book;
}

std::vector<std::string> PlayerRecordReportLines(const std::array<TextGrid, 3>& grids, int zlist) {
  std::vector<std::string> lines = {kTitles[std::clamp(zlist, 0, 2)], ""};
  int rows = 0;
  for (const TextGrid& g : grids) rows = std::max(rows, g.Rows());
  constexpr std::size_t kStarts[] = {0, 41, 83};
  for (int i = 0; i < rows; ++i) {
    std::string line;
    for (std::size_t g = 0; g < 3; ++g) {
      if (i >= grids[g].Rows()) continue;
      // Pads to the grid's start column, which also bridges a shorter grid that was skipped on
      // this row. A block is 6 + 1 + 23 + 1 + 3 + 1 + 4 = 39 characters wide, so it ends before
      // the next start at 41 or 83.
      line.resize(kStarts[g], ' ');
      const TextGrid& grid = grids[g];
      line += RightIn(grid.Cell(i, 0), 6) + " " + LeftIn(grid.Cell(i, 1), 23) + " " + LeftIn(grid.Cell(i, 2), 3) + " " +
              LeftIn(grid.Cell(i, 3), 4);
    }
    lines.emplace_back(TrimmedRight(line));
  }
  return lines;
}

void ViewPrintPlayerRecords(Program& p, const std::array<TextGrid, 3>& grids, int zlist) {
  PresentReport(p, PlayerRecordReportLines(grids, zlist), "DATA");
}

}  // namespace bb

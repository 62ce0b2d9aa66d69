/*
 * Searches the decoded player seasons with the window's filter and fills one grid in the chosen
 * layout, with a totals row for short batting and pitching results. SeasonDisplayPlayer prepares
 * the filter and the earlier result, then lets Display::Pass walk the seasons: Passes decides,
 * Show writes the rows. When a pass reaches the row limit, a minimum is raised and the whole pass
 * starts again. Sorting, totals and the label follow the last pass, in that order. The heading,
 * name, team and year helpers outside the unnamed namespace also serve other code, such as the
 * season record book.
 */
#include "history/encyclopedia/views/player_season_display.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "history/encyclopedia/split_sum.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/text/text_encoding.h"
#include "platform/text/text_value.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/career/career_record.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

constexpr const char* kLayoutNames[] = {"Batting", "Pitching", "Fielding", "Offensive Ratings", "Pitching Ratings",
                                        "Defensive Ratings", "Team"};
// The blank first entry lets a position number from 1 to 9 be the subscript itself; 10 is the DH
// that PrimaryPosition returns for a player with no games in the field.
constexpr const char* kPositions[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
// Column counts in SeasonLayout order. There is none for the seventh name, "Team", so that layout
// must not reach Headings.
constexpr int kColumns[] = {25, 26, 14, 12, 12, 17};

std::string N(long long v) { return BareText(v); }
std::string Fixed3(double v) { return FormatNumber(v, "#.000"); }
std::string Upper(const std::string& s) { return UpperCp1252(Trim(s)); }

// The heading row of a layout and its nominal widths.
void Headings(const Program& p, SeasonLayout layout, TextGrid& g) {
  const int columns = kColumns[static_cast<int>(layout)];
  // Clears the grid and sizes the column arrays, so it has to run before a heading or an alignment
  // is set.
  ResetDisplayGrid(g, columns);
  auto head = [&g](int c, const std::string& text, int width) { SetHeading(g, c, text, width); };
  // The year and the figures stand at the right; the name, the team, the position and
  // the ratings' words (the types, the specialty pitch, the role marks) at the left.
  g.rightAlignedColumns.assign(static_cast<std::size_t>(columns), 1);
  std::vector<int> leftColumns = {0, 1, 3};
  if (layout == SeasonLayout::OffensiveRatings) leftColumns.push_back(4);
  if (layout == SeasonLayout::PitchingRatings) leftColumns.insert(leftColumns.end(), {4, 5, 9, 10, 11});
  for (int c : leftColumns) g.rightAlignedColumns[static_cast<std::size_t>(c)] = 0;
  head(0, kLayoutNames[static_cast<int>(layout)], 1920);
  head(1, "", 490);
  head(2, "", 510);
  head(3, "", 450);
  switch (layout) {
    case SeasonLayout::Batting: {
      // The headings come from the settings record, but Show writes the figures in a fixed order.
      // The two agree only while this layout keeps that order. A layout with too few categories
      // leaves blank headings.
      const std::vector<int> cats = BuiltInLayoutCategories(p, "Expanded Batting");
      for (int c = 4; c <= 21; ++c) {
        const std::size_t i = static_cast<std::size_t>(c - 4);
        const std::string name = i < cats.size() ? CategoryAbbreviation(p, cats[i]) : "";
        static const char* const wide[] = {"G", "AB", "H", "TB", "RBI", "K", "W", "BB", "R", "PA"};
        const bool isWide = std::any_of(std::begin(wide), std::end(wide), [&](const char* w) { return name == w; });
        head(c, (isWide ? "  " : " ") + RightIn(name, 4), isWide ? 540 : 470);
      }
      // Replaces the heading the loop has just set, as do the calls below it for columns 21 to 23.
      head(16, "Hb", 350);
      for (int c = 21; c <= 23; ++c) head(c, "  " + CategoryAbbreviation(p, 15 + (c - 21)), 530);
      head(24, " OPS", 530);
      break;
    }
    case SeasonLayout::Pitching: {
      const int* cats = kPitchingColumnCategories;
      for (int c = 4; c <= 22; ++c) head(c, " " + RightIn(CategoryAbbreviation(p, cats[c - 4]), 5), 500);
      g.Cell(0, 7) = "   " + g.Cell(0, 7);
      g.columnWidths[7] = 650;
      head(22, Trim(g.Cell(0, 22)), 450);
      g.columnWidths[20] = 575;
      head(23, " WHIP", 625);
      head(24, " Avg", 545);
      head(25, " ERA", 545);
      break;
    }
    case SeasonLayout::Fielding: {
      const char* const h[] = {"    G", "   GS", "   PO", "     A", "     E", "   DP", "   TP", "Great", "   PB", "    %"};
      for (int c = 4; c <= 13; ++c) head(c, h[c - 4], 560);
      break;
    }
    case SeasonLayout::OffensiveRatings: {
      const char* const h[] = {"Type", "  Base Run", "       Jump", "  Bunt-Sac", "   Bunt-Hit", "  Hit & Run", "Power vs L",
                               "Power vs R"};
      for (int c = 4; c <= 11; ++c) head(c, h[c - 4], c >= 10 ? 1060 : 1000);
      break;
    }
    case SeasonLayout::PitchingRatings: {
      const char* const h[] = {"Type", "Specialty", "Fastball", "   Hold", " Clutch", "Starter", "Relief", "Closer"};
      for (int c = 4; c <= 11; ++c) head(c, h[c - 4], c == 4 || c == 5 ? 1000 : c == 6 ? 800 : 670);
      break;
    }
    case SeasonLayout::DefensiveRatings: {
      // Column 4 is position 1, so the heading uses c - 3; Show writes the same ranges at column 3
      // + pos.
      for (int c = 4; c <= 12; ++c) head(c, std::string("  Pos-") + kPositions[c - 3], 845);
      const char* const h[] = {"  Arm-OF", "   Arm-C", "PB Rate", "DP Pivot"};
      for (int c = 13; c <= 16; ++c) head(c, h[c - 13], 845);
      break;
    }
  }
}

const FieldingLine& Fielding(const PlayerRecord& r, int kind, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, position))];
}

// The position with the most Real games (the lowest on a tie); 10 (DH) with none.
int PrimaryPosition(const PlayerRecord& r) {
  int best = 10, games = 0;
  for (int pos = 1; pos <= 9; ++pos)
    if (Fielding(r, kRealKind, pos).GamesAtPosition > games) {
      games = Fielding(r, kRealKind, pos).GamesAtPosition;
      best = pos;
    }
  return best;
}

std::string NameCell(const PlayerRecord& r, SeasonLayout layout) {
  // In the batting layouts a left-handed batter gets a star and a switch hitter a number sign. In
  // the Pitching layout the star marks a left-handed thrower, and the remaining layouts add no
  // mark.
  std::string s = Trim(r.LastName) + "," + Trim(r.FirstName);
  if (layout == SeasonLayout::Batting || layout == SeasonLayout::OffensiveRatings) {
    if (r.Bats == 'L') s += "*";
    else if (r.Bats == 'S') s += "#";
  } else if (layout == SeasonLayout::Pitching && r.Throws == 'L') {
    s += "*";
  }
  return s;
}

// True fractional innings for calculations: 20 outs are 6.667 here, not the 6.2 of a box score.
double Innings(int outs) { return outs / 3.0; }

// The state of one search. The filter is a reference to the one in the result, so a minimum raised
// between two passes is seen by the next. The stat set in kind counts from 1 and is lowered by one
// wherever it is a subscript.
struct Display {
  Program& p;
  const EncFilter& f;
  SeasonLayout layout;
  int kind;
  // Needed beside kind, because replay and playoff searches both use stat set 2 and differ only in
  // which records they accept.
  bool playoffs;
  PlayerSeasonDisplay& out;
  // Sums for the totals row. The opponents' at-bats have no column of their own, so Totals could
  // not get them back from the grid.
  long long atBatsAgainst = 0, earnedRuns = 0;

  // Upgrades the caller's copy in place, so the record stays changed whatever the answer is. Every
  // test has to hold; the first that fails ends the search for this season.
  bool Passes(PlayerRecord& r) const {
    ApplySeasonLayoutUpgrade(r);
    if (Trim(r.LastName).empty() || r.PlayerTeamNumber == 0 || r.PlayerTeamNumber == 99) return false;
    if (IsPlayoffSeason(r) != playoffs) return false;
    const SplitSum bat = SumSplits(r.SplitBattingLines, kind);
    const PitchingTotalsLine& pt = r.PitchingTotals[static_cast<std::size_t>(kind - 1)];
    const BattingExtraLine& be = r.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)];
    // A season with nothing to show in the chosen layout is dropped at once. The ratings layouts
    // have no such test, as ratings do not depend on playing time.
    switch (layout) {
      case SeasonLayout::Batting:
        if (bat.ab == 0) return false;
        break;
      case SeasonLayout::Pitching:
        if (pt.GamesPitched == 0) return false;
        break;
      case SeasonLayout::Fielding: {
        int games = 0;
        for (int pos = 1; pos <= 9; ++pos) games += Fielding(r, kind, pos).GamesAtPosition;
        if (games == 0) return false;
        break;
      }
      default:
        break;
    }
    const int position = f.PositionList;
    // One game at the chosen position is the least, whatever the games box says.
    if (position > 0 && Fielding(r, kind, position).GamesAtPosition == 0) return false;
    if (!PassesSeasonNamesTeamsYears(f, r)) return false;
    if (position > 0) {
      const FieldingLine& fl = Fielding(r, kind, position);
      if (TextValue(f.FldGText) > 0 && fl.GamesAtPosition < TextValue(f.FldGText)) return false;
      if (TextValue(f.FldEText) > 0 && fl.FieldingErrors < TextValue(f.FldEText)) return false;
    }
    const double avg = TextValue(f.AvgText);
    if (avg > 0) {
      // Guards the division below. An average minimum therefore also removes players without an
      // at-bat, in every layout.
      if (bat.ab < 1) return false;
      if (static_cast<double>(bat.h) / static_cast<double>(bat.ab) < avg) return false;
    }
    // The ERA box is a maximum, unlike the minimums below, and a pitcher without an out cannot
    // meet it.
    const double era = TextValue(f.ERAText);
    if (era > 0) {
      if (pt.OutsPitched < 1) return false;
      if (pt.EarnedRuns * 9.0 / Innings(pt.OutsPitched) > era) return false;
    }
    const SplitSum pit = SumSplits(r.SplitPitchingLines, kind);
    const std::pair<const std::string*, double> minimums[] = {
        {&f.HRText, static_cast<double>(bat.hr)}, {&f.Htext, static_cast<double>(bat.h)},
        {&f.DText, static_cast<double>(bat.d)},   {&f.TText, static_cast<double>(bat.t)},
        {&f.RBItext, static_cast<double>(bat.rbi)}, {&f.SBtext, static_cast<double>(be.StolenBases)},
        {&f.Rtext, static_cast<double>(be.BatterRuns)}, {&f.ABText, static_cast<double>(bat.ab)},
        {&f.WINText, static_cast<double>(pt.Wins)}, {&f.SAVEText, static_cast<double>(pt.Saves)},
        {&f.BBtext, static_cast<double>(pit.bb)}, {&f.KText, static_cast<double>(pit.k)},
        {&f.Gtext, static_cast<double>(pt.GamesPitched)}, {&f.CGtext, static_cast<double>(pt.CompleteGames)},
        {&f.LOSSText, static_cast<double>(pt.Losses)}, {&f.IPText, Innings(pt.OutsPitched)}};
    // Applies to all layouts, so a home run minimum also thins out a pitching list. Zero or an
    // unfilled box asks for nothing, and equality passes.
    for (const auto& [box, value] : minimums) {
      const double v = TextValue(*box);
      if (v > 0 && value < v) return false;
    }
    return true;
  }

  // Adds one result entry per grid row, not per player. A fielder shown at three positions puts
  // his record number in three times, and the row limit counts all three.
  int NewRow(std::int64_t record, const PlayerRecord& r) {
    const int row = out.Grid.AddRow();
    out.ResultRecords.ResultRecords.push_back(record);
    out.Grid.Cell(row, 0) = NameCell(r, layout);
    out.Grid.Cell(row, 1) = r.SeasonTeamAbbreviation;
    out.Grid.Cell(row, 2) = N(r.StatYear);
    return row;
  }

  void Show(std::int64_t record, PlayerRecord r) {
    TextGrid& g = out.Grid;
    const SplitSum bat = SumSplits(r.SplitBattingLines, kind);
    const SplitSum pit = SumSplits(r.SplitPitchingLines, kind);
    const PitchingTotalsLine& pt = r.PitchingTotals[static_cast<std::size_t>(kind - 1)];
    const BattingExtraLine& be = r.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)];
    switch (layout) {
      case SeasonLayout::Batting: {
        const int row = NewRow(record, r);
        g.Cell(row, 3) = std::string("  ") + kPositions[PrimaryPosition(r)];
        const long long pa = bat.ab + bat.bb + bat.hbp + bat.sh + bat.sf;
        const long long tb = bat.h + bat.d + 2 * bat.t + 3 * bat.hr;
        // The order is that of grid columns 4 to 20. Totals reads its sums by these column
        // numbers, for example 7 for hits and 14 for walks, so a moved figure has to be moved
        // there too.
        const long long v[] = {be.GamesPlayed, pa,     bat.ab, bat.h,  bat.d,  bat.t,   bat.hr,  tb,
                               be.BatterRuns,  bat.rbi, bat.bb, bat.k, bat.hbp, bat.sh, bat.sf, be.StolenBases,
                               be.CaughtStealing};
        for (int c = 4; c <= 20; ++c) g.Cell(row, c) = N(v[c - 4]);
        RateStatContext ctx;
        BatterRateSource src;
        src.StatSet = kind;
        src.Player = &r;
        const BatterRateTexts t = ComputeBatterRateStats(src, ctx);
        // The rates arrive as text and are turned back into numbers, so that OPS can be added and
        // all four share one mask.
        const double a = TextValue(t.SplitAvgText[3]), ob = TextValue(t.SplitObpText[3]), sl = TextValue(t.SplitSlgText[3]);
        g.Cell(row, 21) = Fixed3(a);
        g.Cell(row, 22) = Fixed3(ob);
        g.Cell(row, 23) = Fixed3(sl);
        g.Cell(row, 24) = Fixed3(ob + sl);
        break;
      }
      case SeasonLayout::Pitching: {
        const int row = NewRow(record, r);
        g.Cell(row, 3) = kPositions[PrimaryPosition(r)];
        RateStatContext ctx;
        PitcherRateSource src;
        src.StatSet = kind;
        src.Player = &r;
        const PitcherRateStats t = ComputePitcherRateStats(src, ctx);
        g.Cell(row, 4) = N(pt.GamesPitched);
        g.Cell(row, 5) = N(pt.GamesStarted);
        g.Cell(row, 6) = N(pt.CompleteGames);
        g.Cell(row, 7) = FormatNumber(TextValue(t.StatColumnText), "####.0");
        // Fills columns 8 to 19. Totals relies on the places of hits (8), walks (15), wins (18)
        // and losses (19).
        const long long v[] = {pit.h, pt.PitcherRunsAllowed, pt.EarnedRuns, pit.hr, pit.sh, pit.sf,
                               pit.hbp, pit.bb, pit.k, pit.ibb, pt.Wins, pt.Losses};
        for (int c = 8; c <= 19; ++c) g.Cell(row, c) = N(v[c - 8]);
        const int decisions = pt.Wins + pt.Losses;
        g.Cell(row, 20) = Fixed3(decisions > 0 ? static_cast<double>(pt.Wins) / decisions : 0.0);
        g.Cell(row, 21) = N(pt.Saves);
        g.Cell(row, 22) = N(pt.Shutouts);
        // Walks and hits per inning, with 0 for a pitcher who got nobody out, since his innings
        // would divide by zero.
        g.Cell(row, 23) = FormatNumber(pt.OutsPitched > 0 ? static_cast<double>(pit.bb + pit.h) / Innings(pt.OutsPitched) : 0.0,
                                       "#####.000");
        g.Cell(row, 24) = Fixed3(TextValue(t.OppAvgText[3]));
        g.Cell(row, 25) = FormatNumber(TextValue(t.FormulaResultText), "##0.00");
        // Added up only as a row is written, so the totals cover exactly the pitchers shown.
        atBatsAgainst += pit.ab;
        earnedRuns += pt.EarnedRuns;
        break;
      }
      case SeasonLayout::Fielding: {
        int last = -1;
        for (int pos = 1; pos <= 9; ++pos) {
          if (f.PositionList > 0 && pos != f.PositionList) continue;
          const FieldingLine& fl = Fielding(r, kind, pos);
          if (fl.GamesAtPosition == 0) continue;
          const int row = NewRow(record, r);
          g.Cell(row, 3) = std::string("  ") + kPositions[pos];
          g.Cell(row, 4) = N(fl.GamesAtPosition);
          // Starts are written only when there are some; a zero leaves the cell empty.
          if (fl.GamesStartedAtPosition > 0) g.Cell(row, 5) = N(fl.GamesStartedAtPosition);
          g.Cell(row, 6) = N(fl.Putouts);
          g.Cell(row, 7) = N(fl.Assists);
          g.Cell(row, 8) = N(fl.FieldingErrors);
          g.Cell(row, 9) = N(fl.DoublePlaysTurned);
          g.Cell(row, 10) = N(fl.TriplePlaysTurned);
          if (kind != 1) g.Cell(row, 11) = N(fl.GreatPlays);
          // A double, so the percentage is not cut to a whole number, and at least 1, so a fielder
          // without a chance shows .000.
          const double chances = std::max(1, fl.Putouts + fl.Assists + fl.FieldingErrors);
          g.Cell(row, 13) = Fixed3((fl.Putouts + fl.Assists) / chances);
          last = row;
        }
        const int passed = r.PassedBalls[static_cast<std::size_t>(kind - 1)];
        if (last >= 0 && passed > 0) g.Cell(last, 12) = N(passed);
        break;
      }
      case SeasonLayout::OffensiveRatings: {
        const int row = NewRow(record, r);
        std::string type;
        switch (r.GroundBallTendency) {
          case 101: type = "GB+/"; break;
          case 102: type = "GB/"; break;
          case 103: type = "Fly/"; break;
          case 104: type = "Fly+/"; break;
          default: break;
        }
        type += r.BatterType == 1 ? "Pull" : r.BatterType == 2 ? "Dead" : "Spray";
        g.Cell(row, 4) = type;
        g.Cell(row, 5) = N(r.BaseRunningRating);
        // These three ratings are stored 100 above the figure shown: a stored 103 appears as 3 and
        // 98 as -2.
        g.Cell(row, 6) = N(r.StealJumpRating - 100);
        g.Cell(row, 7) = N(r.BuntSacRating - 100);
        g.Cell(row, 8) = N(r.BuntHitRating - 100);
        g.Cell(row, 9) = N(r.HitAndRunRating);
        g.Cell(row, 10) = N(r.PowerRating[0]);
        g.Cell(row, 11) = N(r.PowerRating[1]);
        break;
      }
      case SeasonLayout::PitchingRatings: {
        const int row = NewRow(record, r);
        static const char* const types[] = {"Standard", "GB+++", "GB++", "GB+", "GB", "Fly", "Fly+", "Fly++", "Fly+++"};
        // Codes outside 100 to 108 leave the type cell empty and never reach the table.
        if (r.PitcherType >= 100 && r.PitcherType <= 108) g.Cell(row, 4) = types[r.PitcherType - 100];
        const auto& names = p.settings->tables.PitchTypeNames;
        // Pitch codes start at 100. Raising lower codes to 100 keeps the difference from going
        // negative, which as an unsigned number would be enormous; codes past the table give a
        // blank name.
        const std::size_t pitch = static_cast<std::size_t>(std::max<int>(r.SpecialtyPitch, 100) - 100);
        std::string specialty = pitch < names.size() ? Trim(names[pitch]) : "";
        if (!specialty.empty()) specialty[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(specialty[0])));
        g.Cell(row, 5) = specialty.empty() ? " " : specialty;
        g.Cell(row, 6) = N(r.FastballSpeed);
        if (r.HoldRunnersRating != 0) g.Cell(row, 7) = N(r.HoldRunnersRating);
        // A zero rating is still shown for someone who pitched in the real set, and is left empty
        // for everybody else.
        if (r.ClutchPitchingRating != 0 || r.PitchingTotals[0].GamesPitched > 0) {
          g.Cell(row, 8) = N(r.ClutchPitchingRating);
          // For a hand-edited rating the computed one follows in parentheses, so 8(6) means 8 was
          // entered where the formula gives 6.
          if (r.ClutchEdited == 1) g.Cell(row, 8) += "(" + N(ComputedClutchRating(r)) + ")";
        }
        // Values other than 0, 1 and 2 give an empty cell.
        auto plus = [](int v) { return v == 0 ? std::string("-") : v == 1 ? std::string("+") : v == 2 ? std::string("++") : std::string(); };
        g.Cell(row, 9) = plus(r.StarterRating);
        g.Cell(row, 10) = plus(r.ReliefRating);
        g.Cell(row, 11) = plus(r.CloserRating);
        break;
      }
      case SeasonLayout::DefensiveRatings: {
        const int row = NewRow(record, r);
        auto blank = [](int v) { return v == 0 ? std::string() : N(v); };
        for (int pos = 1; pos <= 9; ++pos) g.Cell(row, 3 + pos) = blank(r.FieldingRange[static_cast<std::size_t>(pos - 1)]);
        g.Cell(row, 13) = blank(r.OutfieldArm);
        g.Cell(row, 14) = blank(r.CatcherArm);
        g.Cell(row, 15) = blank(r.PassedBallRate);
        g.Cell(row, 16) = blank(r.DoublePlayPivot);
        break;
      }
    }
  }

  // One pass; false when it stopped at the row limit.
  bool Pass(const std::vector<PlayerRecord>& seasons, const std::vector<char>& previous) {
    // A restarted pass must forget the last one: the sums and the result list are cleared here,
    // and Headings resets the grid.
    atBatsAgainst = earnedRuns = 0;
    out.ResultRecords.ResultRecords.clear();
    Headings(p, layout, out.Grid);
    for (std::size_t i = 0; i < seasons.size(); ++i) {
      PlayerRecord r = seasons[i];
      const auto record = static_cast<std::int64_t>(i) + 1;
      // A season from the earlier result skips Passes altogether, so neither the boxes nor a
      // raised minimum can remove it.
      const bool kept = i < previous.size() && previous[i] != 0;
      if (!kept && !Passes(r)) continue;
      // A kept season has not been through Passes and gets its upgrade here. For a newly found one
      // this is the second call, so the upgrade has to bear being repeated.
      ApplySeasonLayoutUpgrade(r);
      Show(record, r);
      // Tested after the rows are written, so a fielder with nine positions can carry the list up
      // to 8 rows past the limit.
      if (out.ResultRecords.ResultRecords.size() >= static_cast<std::size_t>(kSeasonDisplayRowLimit)) return false;
    }
    return true;
  }

  void Totals() {
    TextGrid& g = out.Grid;
    const int rows = g.Rows() - 1;
    // Totals need 2 to 48 player rows, not counting the heading, and only these two layouts have
    // figures worth adding.
    if ((layout != SeasonLayout::Batting && layout != SeasonLayout::Pitching) || rows < 2 || rows > 48) return;
    const int columns = g.Columns();
    std::vector<double> sum(static_cast<std::size_t>(columns), 0.0);
    long long outs = 0;
    for (int row = 1; row <= rows; ++row)
      for (int c = 3; c < columns; ++c) {
        const std::string& cell = g.Cell(row, c);
        if (layout == SeasonLayout::Pitching && c == 7) {  // the innings, summed as outs
          const double v = TextValue(cell);
          const std::string t = Trim(cell);
          // The digit after the point is outs, not tenths, so plain addition would be wrong. 10.1
          // and 5.2 become 31 and 17 outs, together 48, which is written below as 16 innings.
          outs += static_cast<long long>(v) * 3 + (t.size() >= 2 && t.compare(t.size() - 2, 2, ".1") == 0 ? 1 : 0) +
                  (t.size() >= 2 && t.compare(t.size() - 2, 2, ".2") == 0 ? 2 : 0);
        } else {
          sum[static_cast<std::size_t>(c)] += TextValue(cell);
        }
      }
    const int row = g.AddRow();
    g.Cell(row, 2) = "TOT";
    auto S = [&](int c) { return sum[static_cast<std::size_t>(c)]; };
    if (layout == SeasonLayout::Batting) {
      for (int c = 4; c <= 20; ++c) g.Cell(row, c) = N(static_cast<long long>(S(c)));
      const double ab = S(6), h = S(7), pa = S(5), sh = S(17);
      // Plate appearances less sacrifice hits are the on-base divisor: at-bats, walks, hit batsmen
      // and sacrifice flies. The test for at least 1 avoids a zero divisor.
      const double ob = pa - sh >= 1 ? (h + S(14) + S(16)) / (pa - sh) : 0.0;
      const double slg = ab != 0 ? S(11) / ab : 0.0;
      g.Cell(row, 21) = Fixed3(h != 0 ? h / ab : 0.0);
      g.Cell(row, 22) = Fixed3(ob);
      g.Cell(row, 23) = Fixed3(slg);
      g.Cell(row, 24) = Fixed3(ob + slg);
    } else {
      // The sums of the percentage and WHIP columns mean nothing; they are written here and then
      // replaced below by rates worked from the totals.
      for (int c = 4; c <= 23; ++c)
        if (c != 7) g.Cell(row, c) = N(static_cast<long long>(S(c)));
      g.Cell(row, 7) = outs % 3 == 0 ? N(outs / 3) : N(outs / 3) + "." + N(outs % 3);
      const double w = S(18), l = S(19);
      g.Cell(row, 20) = Fixed3(w + l > 0 ? w / (w + l) : 0.0);
      g.Cell(row, 23) = FormatNumber(outs > 0 ? (S(15) + S(8)) / Innings(static_cast<int>(outs)) : 0.0, "#####.000");
      g.Cell(row, 24) = Fixed3(atBatsAgainst > 0 ? S(8) / static_cast<double>(atBatsAgainst) : 0.0);
      // Worked from the raw earned runs and outs, not by averaging the rows' ERAs, and capped at
      // 99999.
      g.Cell(row, 25) =
          FormatNumber(outs > 0 ? std::min(99999.0, 27.0 * static_cast<double>(earnedRuns) / static_cast<double>(outs)) : 0.0,
                       "####0.00");
    }
  }
};

std::string BoxText(double v) { return ShortNumberText(v); }

}  // namespace

// Leaves every width at 0, so a column stays without width until SetHeading gives it one.
void ResetDisplayGrid(TextGrid& g, int columns) {
  g.Reset(1, columns);
  g.columnWidths.assign(static_cast<std::size_t>(columns), 0);
  // Black heading cells with white text, as every grid of the window has them.
  g.fixedForeColor = static_cast<std::uint32_t>(Rgb(255, 255, 255));
  g.fixedBackColor = 0;
}

// The column must already exist, so ResetDisplayGrid comes first.
void SetHeading(TextGrid& g, int column, const std::string& text, int width) {
  g.Cell(0, column) = text;
  g.columnWidths[static_cast<std::size_t>(column)] = width;
}

// Takes the first built-in layout whose trimmed name matches exactly, upper and lower case
// included, and returns its columns from 1 on. An unknown name gives an empty list, which callers
// have to allow for.
std::vector<int> BuiltInLayoutCategories(const Program& p, const std::string& name) {
  const SettingsRecord& r = p.settings->record;
  std::vector<int> out;
  for (int layout = 0; layout < kBuiltInDataLayoutCount; ++layout) {
    if (Trim(r.Get(setting::DataLayoutNames, static_cast<std::size_t>(layout))) != name) continue;
    for (int column = 1; column < setting::kDataLayoutColumns; ++column) out.push_back(ReportColumnLayout(r, layout, column));
    break;
  }
  return out;
}

// A category number outside the table gives an empty text instead of reading past its end.
std::string CategoryAbbreviation(const Program& p, int category) {
  const auto& t = p.settings->tables.StatCategoryAbbreviations;
  return category >= 0 && static_cast<std::size_t>(category) < t.size() ? Trim(t[static_cast<std::size_t>(category)]) : "";
}

// The box is a beginning, not a whole name, and case and outer blanks do not matter. An empty box
// passes every name.
bool NameBoxPasses(const std::string& box, const std::string& name) {
  const std::string want = Upper(box);
  return want.empty() || Upper(name).compare(0, want.size(), want) == 0;
}

// The boxes are alternatives: one full match is enough, again without regard to case. If all are
// blank, no team is refused.
bool AbbreviationBoxesPass(const EncFilter& f, const std::string& abbreviation) {
  bool anyAbbrev = false;
  for (const std::string& a : f.AbbrevText) {
    if (Trim(a).empty()) continue;
    anyAbbrev = true;
    if (Upper(a) == Upper(abbreviation)) return true;
  }
  return !anyAbbrev;
}

// Both ends are inclusive, and a blank box leaves its end open.
bool YearBoxesPass(const EncFilter& f, int year) {
  if (!Trim(f.FirstYearText).empty() && TextValue(f.FirstYearText) > year) return false;
  if (!Trim(f.LastYearText).empty() && TextValue(f.LastYearText) < year) return false;
  return true;
}

bool PassesSeasonNamesTeamsYears(const EncFilter& f, const PlayerRecord& r) {
  return NameBoxPasses(f.LastText, r.LastName) && NameBoxPasses(f.FirstText, r.FirstName) &&
         AbbreviationBoxesPass(f, r.SeasonTeamAbbreviation) && YearBoxesPass(f, r.StatYear);
}

int ComputedClutchRating(const PlayerRecord& r) {
  const PitchingTotalsLine& pt = r.PitchingTotals[0];
  // Rounded to two decimals first, so the rating follows the ERA as it is usually printed. No outs
  // gives 0.
  const double era = pt.OutsPitched > 0 ? std::round(pt.EarnedRuns * 9.0 / Innings(pt.OutsPitched) * 100.0) / 100.0 : 0.0;
  const SplitSum s = SumSplits(r.SplitPitchingLines, kRealKind);
  const double pa = std::max<double>(1.0, static_cast<double>(s.ab + s.bb + s.hbp + s.sh + s.sf));
  const double tb = static_cast<double>(s.h + s.d + 2 * s.t + 3 * s.hr);
  // Estimates the runs the pitcher's opponents should have scored from times on base and bases
  // gained. With 150 hits, 231 total bases, 50 walks, 5 hit batsmen, 10 sacrifices and 600
  // at-bats: 205 * (231 + 14.3 + 5.2) / 665 = 77.2.
  const double rc = static_cast<double>(s.h + s.bb + s.hbp) *
                    (tb + 0.26 * static_cast<double>(s.bb + s.hbp) + 0.52 * static_cast<double>(s.sh + s.sf)) / pa;
  // Outs made by batters, 26 to a game, and never below one game. Continuing the example, 450 / 26
  // = 17.3 games, and 77.2 / 17.3 / 1.2 gives about 3.72 expected runs.
  const double games = std::max(1.0, static_cast<double>(s.ab - s.h) / 26.0);
  const double expected = rc / games / 1.2;
  int clutch = 0;
  // An ERA of 0 would divide by zero, so it gets no ratio and only saves can lift the rating. In
  // the example an ERA of 3.20 gives 3.72 / 1.075 / 3.20 = 1.08, which is rated 6.
  if (era != 0) {
    const double ratio = expected / 1.075 / era;
    struct Band {
      double low, high;
      int rating;
    };
    // The bands share their end values and are tried from the top, so a ratio on a border takes
    // the better rating: 1.2 is a 9. Below 0.01 no band applies and the rating stays 0.
    const Band bands[] = {{1.2, 1.25, 9}, {1.15, 1.2, 8}, {1.1, 1.15, 7}, {1.05, 1.1, 6}, {0.95, 1.05, 5},
                          {0.9, 0.95, 4}, {0.85, 0.9, 3}, {0.8, 0.85, 2},  {0.01, 0.8, 1}};
    if (ratio > 1.25) {
      clutch = 10;
    } else {
      for (const Band& b : bands)
        if (ratio >= b.low && ratio <= b.high) {
          clutch = b.rating;
          break;
        }
    }
  }
  // Saves only set a floor: 25 of them lift a 3 to 5 but leave an 8 alone. The highest step must
  // be asked first, because the lower ones would also be true.
  if (pt.Saves > 40) clutch = std::max(clutch, 7);
  else if (pt.Saves > 30) clutch = std::max(clutch, 6);
  else if (pt.Saves > 20) clutch = std::max(clutch, 5);
  return clutch;
}

PlayerSeasonDisplay SeasonDisplayPlayer(Program& p, const EncFilter& given, const FoundList& current, bool refreshDone,
                                        const std::vector<PlayerRecord>& seasons) {
  PlayerSeasonDisplay out;
  out.filter = given;
  // A combined search that is still waiting for its refresh returns an empty result with ran left
  // unset.
  if (!refreshDone && given.ComboSearch) return out;
  out.ran = true;
  EncFilter& f = out.filter;
  // Anything without a player layout falls back to Batting; the cast below and the column table
  // rely on 0 to 5.
  if (f.ReportList == 6 || f.ReportList < 0 || f.ReportList > 6) f.ReportList = 0;
  const auto layout = static_cast<SeasonLayout>(f.ReportList);
  // In a combined search the earlier result is joined with the new finds, not narrowed by them.
  if (f.ComboSearch) out.PreviousResultRecords = current.ResultRecords;
  std::vector<char> previous(seasons.size(), 0);
  // One flag per season, so a record listed several times, as fielders can be, is shown only once
  // more, and numbers outside the seasons are ignored.
  for (std::int64_t n : out.PreviousResultRecords)
    if (n >= 1 && static_cast<std::size_t>(n) <= seasons.size()) previous[static_cast<std::size_t>(n - 1)] = 1;
  out.StatSet = std::min(f.Zlist + 1, 2);
  // The minimums rewritten before the pass reads them.
  const double avg = TextValue(f.AvgText);
  // An average above 1 is taken as thousandths, so 285 becomes .285. The result carries the
  // rewritten box, not the typed one.
  if (avg > 1) f.AvgText = FormatNumber(avg / 1000.0, "#.000");
  if (f.PositionList > 0 && TextValue(f.FldGText) < 1) f.FldGText = "1";
  Display d{p, f, layout, out.StatSet, f.Zlist == 2, out};
  // Raising a minimum need not shorten the list, since kept seasons ignore it, so the number of
  // restarts is bounded.
  for (int restart = 0;; ++restart) {
    if (d.Pass(seasons, previous)) break;
    // Stays set even if a later pass fits, because the rows then answer a stricter question than
    // the one asked, and the label has to say so.
    out.ResultLimitReached = true;
    // The ratings layouts have nothing to raise, and the raising stops somewhere.
    if (restart >= kSeasonDisplayRestarts || layout == SeasonLayout::OffensiveRatings ||
        layout == SeasonLayout::PitchingRatings || layout == SeasonLayout::DefensiveRatings)
      break;
    // Raised only when another pass follows, so the box always holds the minimum the shown rows
    // were searched with. From a blank box the innings go 25, 50, 75.
    if (layout == SeasonLayout::Pitching) f.IPText = BoxText(TextValue(f.IPText) + 25);
    else f.ABText = BoxText(TextValue(f.ABText) + 50);
  }
  out.ResultRecords.kind = FoundKind::PlayerSeasons;
  // Sorts on the year column, and before Totals, so that the TOT row stays at the bottom.
  out.Grid.SortGeneric(2, true);
  // Counted without the heading row and before the totals row is added, so a single season is not
  // taken for several.
  out.MultiRowResult = out.Grid.Rows() - 1 > 1;
  d.Totals();
  const std::int64_t n = out.ResultRecords.ResultCount();
  if (out.ResultLimitReached) {
    out.labelRed = true;
    out.RecordsFoundLabel = " " + N(n) + " Records Displayed (Max 10K). ";
    if (layout == SeasonLayout::Batting || layout == SeasonLayout::Fielding)
      out.RecordsFoundLabel += "Displaying players with " + Trim(f.ABText) + " AB. ";
    else if (layout == SeasonLayout::Pitching)
      out.RecordsFoundLabel += "Displaying players with " + Trim(f.IPText) + " IP. ";
  } else {
    out.RecordsFoundLabel = " " + N(n) + " Records Found. ";
  }
  return out;
}

}  // namespace bb

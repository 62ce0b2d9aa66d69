/*
 * Fills the playoff grids, then paints players' batting, players' pitching and team lists in three
 * columns. Each list sorts its own copy of a grid, walks the rows from the top, drops those that
 * fail its tests and takes the shown figure from the records by way of PlayoffFigureText or
 * TeamValueText. The frame's cursor, label number and picture number are shared by the lists and
 * move on with each one, so the lists are painted in order, column by column.
 */
#include "page/panels/panel_playoffs.h"

#include <algorithm>

#include "game/game_preferences.h"
#include "page/page_grids.h"
#include "page/page_lookups.h"
#include "page/panel_frame.h"
#include "page/panels/leader_tables.h"
#include "page/playoff_grids.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

using namespace page_col;

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0;
constexpr double kBattingLeft = 141;
// A rate the panel shows at most.
constexpr double kRateCap = 999;

bool IsLeagueTeam(int t) { return (t >= 1 && t <= 80) || (t >= 201 && t <= 240); }

// Text that is not a number gives 0, which PlayerList then rejects as a player number below 1. A
// fraction is cut off by the cast.
int GridNumber(const TextGrid& g, int row, int column) {
  double v = 0;
  return PlainNumber(g.Cell(row, column), v) ? static_cast<int>(v) : 0;
}

double Ratio(long long a, long long b) { return static_cast<double>(a) / static_cast<double>(b); }

// A count as a number's text: a blank before a number that is not negative.
std::string CountText(long long n) { return n < 0 ? BareText(n) : " " + BareText(n); }

// What decides whether a row of a player list is listed, besides the league test.
enum class Entry { Qualified, NotZero, AboveZero, Always };

// The column serves twice, as the sort key in the grid and as the choice of figure in
// PlayoffFigureText.
struct PlayerListSpec {
  const char* heading;
  int column;
  Entry entry;
  int rows;
};

// A figure as a list's test reads it: the count shown, or 0 for a rate.
double FigureValue(const PlayoffStatsRecord& s, bool batting, int column) {
  double v = 0;
  return PlainNumber(Trim(PlayoffFigureText(s, batting, column)), v) ? v : 0;
}

void PlayerList(PanelFrame& f, const PlayoffGrids& g, const PlayerListSpec& spec, bool batting, double left) {
  Program& p = f.program();
  // A copy, because each list sorts by its own column and the filled grids must stay as they are
  // for the next list.
  TextGrid grid = batting ? g.PlayoffBatterGrid : g.PlayoffPitcherGrid;
  grid.SortGeneric(spec.column, false);
  ++f.LeaderImageIndex;
  f.CurrentLeft = left;
  f.Heading(spec.heading, 0.315 * f.Metrics().newsWidth - 21, f.LeaderLabelIndex == 0);
  f.LeaderRowNumber = 0;
  const auto& players = p.working->LeaguePlayerTable;
  const auto& records = g.LeaguePlayerPlayoffTable;
  // Row 0 is skipped. Nothing here advances LeaderRowNumber, so the limit depends on
  // StandardPlayerRow counting the rows it lays out.
  for (int row = 1; row < grid.Rows() && f.LeaderRowNumber < spec.rows; ++row) {
    const int r = GridNumber(grid, row, kPlayerId);
    // The same number indexes both the playoff records and the player table, so it has to fit the
    // shorter of the two.
    if (r < 1 || r >= static_cast<int>(records.size()) || r >= static_cast<int>(players.size())) continue;
    const int team = players[static_cast<std::size_t>(r)].PlayerTeamNumber;
    // The average and earned-run leaders are the qualified ones; combined entries
    // belong to no league and never lead the averages.
    if (!LeaderListShowsTeam(p, team)) continue;
    // Team 777 marks the combined entries: they are kept out of the batting average list but may
    // appear in the pitching one when qualified.
    if (spec.entry == Entry::Qualified && (grid.Cell(row, kQualified) != "1" || (batting && team == 777))) continue;
    const PlayoffStatsRecord& s = records[static_cast<std::size_t>(r)];
    // A row that fails is skipped and the walk goes on, since the order comes from the grid while
    // the test reads the record.
    if (spec.entry == Entry::NotZero && FigureValue(s, batting, spec.column) == 0) continue;
    if (spec.entry == Entry::AboveZero && FigureValue(s, batting, spec.column) <= 0) continue;
    f.RosterIndex = r;
    f.StandardPlayerRow(PlayoffFigureText(s, batting, spec.column));
  }
}

const char* BattingCategoryHeading(int column) {
  switch (column) {
    case kDoubles: return "Doubles";
    case kTriples: return "Triples";
    case kRuns: return "Runs";
    case kWalks: return "Walks";
    case kOnBase: return "On Base%";
    case kSlugging: return "Slugging%";
    case kOps: return "OPS";
    case kHitByPitch: return "Hit By Pitch";
    case kSacrificeHits: return "Sacrifice Hits";
    case kCaughtStealing: return "Caught Stealing";
    default: return "GIDP";
  }
}

const char* PitchingCategoryHeading(int column) {
  switch (column) {
    case kOpponentAverage: return "Opponent Average";
    case kWhip: return "WHIP";
    case kLosses: return "Losses";
    case kWalksAllowed: return "Walks";
    case kCompleteGames: return "Complete Games";
    // Six columns can be drawn and five have a case, so this answers for the sixth. A new column
    // in the draw needs its own case, or it takes this heading.
    default: return "Home Runs Allowed";
  }
}

struct TeamListSpec {
  const char* heading;
  int column;
  bool descending;
  int rows;
};

// The list number picks the figure: 11 is the batting average, 12 the earned run average, and any
// other number the fielding percentage. All read the replay set, whose totals stand at index 1.
std::string TeamValueText(const TeamRecord& t, int list) {
  double ab = 0, h = 0;
  for (int split = 1; split <= 2; ++split) {
    const TeamStatLine& b = t.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(split, 2))];
    ab += b.AtBats;
    h += b.BaseHits;
  }
  const TeamPitchingTotals& pt = t.TeamPitchingTotals[1];
  const TeamFieldingTotals& ft = t.TeamFieldingTotals[1];
  if (list == 11) return FormatNumber(ab > 0 ? h / ab : 0.0, "#.000");
  if (list == 12) {
    // A team with no outs is given one inning to avoid dividing by zero, so 2 earned runs then
    // read 18.00. With 27 outs and 3 earned runs the result is 3.00.
    const double innings = pt.OutsPitched / 3.0 == 0 ? 1.0 : pt.OutsPitched / 3.0;
    return FormatNumber(pt.EarnedRuns * 9 / innings, "##0.00");
  }
  const double made = static_cast<double>(ft.Putouts) + ft.Assists;
  // 100 putouts, 40 assists and 2 errors give 140 / 142, shown as .986; no chances at all give
  // .000.
  return FormatNumber(made + ft.Errors != 0 ? made / (made + ft.Errors) : 0.0, "#.000");
}

void TeamList(PanelFrame& f, const PlayoffGrids& g, const TeamListSpec& spec, int list, double left) {
  Program& p = f.program();
  const double N = f.Metrics().newsWidth;
  TextGrid grid = g.PlayoffTeamGrid;
  grid.SortGeneric(spec.column, !spec.descending);
  ++f.LeaderImageIndex;
  f.CurrentLeft = left;
  f.Heading(spec.heading, 0.315 * N - 21, f.LeaderLabelIndex == 0);
  f.LeaderRowNumber = 0;
  const bool highlight = p.settings->record.Get(setting::HighlightLeagueLeaders) == 1;
  for (int row = 1; row < grid.Rows() && f.LeaderRowNumber < spec.rows; ++row) {
    const int team = GridNumber(grid, row, kTeamId);
    f.WorkTeamNumber = team;
    // Stored playoff counts out of range are no games (PlayoffGamesOf), on every list.
    const int league = PageLeagueOfTeam(team);
    if (league < 1 || league > 2 || p.page->ShownLeagueFlags[static_cast<std::size_t>(league - 1)] != 1) continue;
    if (PlayoffGamesOf(p, team) <= 0) continue;
    const TeamRecord& totals = p.directory->PlayoffTeamTable[static_cast<std::size_t>(team)];
    ++f.LeaderRowNumber;
    f.RowStart(BareText(f.LeaderRowNumber), 0.03 * N, TextAlign::Right);
    const int first = f.LeaderLabelIndex;
    if (f.LeaderRowNumber == 1) f.DisplaySnapShotTeamPhoto();
    std::string city = totals.TeamCity;
    city.resize(15, ' ');
    f.NextColumn("   " + city, 0.23 * N, TextAlign::Left);
    f.NextColumn(TeamValueText(totals, list) + " ", 0.05 * N, TextAlign::Right);
    for (int i = first; i <= f.LeaderLabelIndex; ++i)
      f.page().PanelTargets[i] = PanelTarget{PanelTargetKind::Team, team, {}};
    if (IsLeagueTeam(team)) TeamRowColours(f, first, f.LeaderLabelIndex, team, highlight && f.LeaderRowNumber == 1);
  }
}

}  // namespace

std::string PlayoffFigureText(const PlayoffStatsRecord& s, bool batting, int column) {
  if (batting) {
    const LineSum b = SumOfLines(s.PlayoffBattingLines);
    const BattingExtraLine& x = s.PlayoffBattingExtras;
    const long long obDenominator = b.ab + b.bb + b.hbp + b.sf;
    const double onBase = obDenominator >= 1 ? Ratio(b.h + b.bb + b.hbp, obDenominator) : 0.0;
    // A hit already counts one base in b.h, so doubles add 1 more, triples 2 and home runs 3: 10
    // hits with 2 doubles, 1 triple and 1 home run make 17 bases, and 30 at-bats then give .567.
    const double slugging = b.ab > 0 ? Ratio(b.h + b.d + 2 * b.t + 3 * b.hr, b.ab) : 0.0;
    switch (column) {
      case kBattingAverage: return FormatNumber(b.ab > 0 ? Ratio(b.h, b.ab) : 0.0, "#.000");
      case kDoubles: return CountText(b.d);
      case kTriples: return CountText(b.t);
      case kHomeRuns: return CountText(b.hr);
      case kRbi: return CountText(b.rbi);
      case kRuns: return CountText(x.BatterRuns);
      case kStolenBases: return CountText(x.StolenBases);
      case kWalks: return CountText(b.bb);
      case kOnBase: return FormatNumber(onBase, "#.000");
      case kSlugging: return FormatNumber(slugging, "#.000");
      // Needs at-bats as well as the on-base denominator: a batter with only walks has an on-base
      // figure but an OPS of .000.
      case kOps: return FormatNumber(b.ab > 0 && obDenominator >= 1 ? slugging + onBase : 0.0, "#.000");
      case kHitByPitch: return CountText(b.hbp);
      case kSacrificeHits: return CountText(b.sh);
      case kCaughtStealing: return CountText(x.CaughtStealing);
      case kGidp: return CountText(x.GroundedIntoDoublePlays);
      default: return std::string();
    }
  }
  const LineSum a = SumOfLines(s.PlayoffPitchingLines);
  const PitchingTotalsLine& t = s.PlayoffPitchingTotals;
  const double innings = t.OutsPitched / 3.0;
  switch (column) {
    case kEra:
      // One out and 2 earned runs give 54.00, while one out and 40 would give 1080 and is shown as
      // 999.00. Without an out the figure is 0.00, however many runs scored.
      return FormatNumber(t.OutsPitched > 0 ? std::min(kRateCap, 9.0 * t.EarnedRuns / innings) : 0.0, "##0.00");
    case kWins: return CountText(t.Wins);
    case kSaves: return CountText(t.Saves);
    case kStrikeouts: return CountText(a.so);
    case kOpponentAverage: return FormatNumber(a.ab > 0 ? Ratio(a.h, a.ab) : 0.0, "#.000");
    case kWhip:
      return FormatNumber(t.OutsPitched > 0 ? std::min(kRateCap, static_cast<double>(a.bb + a.h) / innings) : 0.0,
                          "###.000");
    case kLosses: return CountText(t.Losses);
    case kWalksAllowed: return CountText(a.bb);
    case kCompleteGames: return CountText(t.CompleteGames);
    case kHomeRunsAllowed: return CountText(a.hr);
    default: return std::string();
  }
}

void DisplaySnapShotPlayoffs(PanelFrame& f) {
  Program& p = f.program();
  const PlayoffGrids& g = FillPlayoffGrids(p);
  const double N = f.Metrics().newsWidth;
  const double W = f.Metrics().leaderWidth;
  // With so few grid rows only a notice is painted and no category is drawn, so this path takes
  // nothing from the page's random source.
  if (g.PlayoffBatterGrid.Rows() <= 2) {
    f.CurrentLeft = 169;
    f.CurrentTop = 169;
    DisplayItem& label = f.Heading("No Playoff Games", 0.2 * N, true);
    label.font.bold = false;
    label.backColor = kBlack;
    label.foreColor = kWhite;
    return;
  }
  RandomSource& rng = f.page().PanelRng;
  auto draw = [&](int n) { return RandomInt(rng, n); };
  // Batting is drawn before pitching from the same source; swapping the two lines would change
  // what both draws give for the same state of it.
  const int battingDrawn = DrawPlayoffBattingCategory(draw);
  const int pitchingDrawn = RandomInt(rng, 6) + 9;
  f.LeaderImageIndex = 0;
  // A label number of 0 makes the first heading count as the panel's first.
  f.LeaderLabelIndex = 0;
  const double top = p.page->PageTopMargin;

  // The drawn lists use Entry::Always, so zeros may appear in them.
  const PlayerListSpec batting[] = {{"Playoff Batting Leaders", kBattingAverage, Entry::Qualified, 10},
                                    {"Home Runs", kHomeRuns, Entry::NotZero, 5},
                                    {"Runs Batted In", kRbi, Entry::AboveZero, 3},
                                    {"Stolen Bases", kStolenBases, Entry::NotZero, 3},
                                    {BattingCategoryHeading(battingDrawn), battingDrawn, Entry::Always, 3}};
  const PlayerListSpec pitching[] = {{"Playoff ERA", kEra, Entry::Qualified, 10},
                                     {"Wins", kWins, Entry::NotZero, 5},
                                     {"Saves", kSaves, Entry::NotZero, 3},
                                     {"Strikeouts", kStrikeouts, Entry::AboveZero, 3},
                                     {PitchingCategoryHeading(pitchingDrawn), pitchingDrawn, Entry::Always, 3}};
  const TeamListSpec teams[] = {{"Playoff Team Batting", kTeamBattingAverage, true, 10},
                                {"Playoff Team Pitching", kTeamEra, false, 10},
                                {"Playoff Team Fielding", kTeamFieldingPct, true, 5}};
  const double lefts[] = {kBattingLeft, 0.345 * W, 0.68 * W};
  for (int column = 0; column < 3; ++column) {
    for (int list = 0; list < (column < 2 ? 5 : 3); ++list) {
      if (list == 0) f.CurrentTop = top;
      else f.Gap(lefts[column]);
      // List numbers 11, 12 and 13 tie the order of teams[] to the cases in TeamValueText; both
      // have to change together.
      if (column < 2) PlayerList(f, g, (column == 0 ? batting : pitching)[list], column == 0, lefts[column]);
      else TeamList(f, g, teams[list], 11 + list, lefts[column]);
    }
  }
}

}  // namespace bb

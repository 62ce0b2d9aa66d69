/*
 * Paints the opening panel: five batting lists, five pitching lists, then three team lists with
 * the awards after them. SnapshotRowOrder ranks the grid rows without touching the grid;
 * SnapshotRowPasses decides from the player's record and the grid's qualified mark whether a row
 * is listed, and SnapshotValueText works the figure out from the record again. The last list of
 * each player column is drawn at random from the page's own source. The frame's cursor and
 * counters carry over from list to list, so the painting order matters.
 */
#include "page/panels/panel_snapshot.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/game_preferences.h"
#include "page/page_grids.h"
#include "page/page_lookups.h"
#include "page/panel_frame.h"
#include "page/panel_painters.h"
#include "page/panels/panel_snapshot_awards.h"
#include "page/panels/leader_tables.h"
#include "page/panels/panel_leaders.h"
#include "page/panels/team_panels.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/grid/text_grid.h"
#include "platform/numbers/random_source.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"

namespace bb {
namespace {

namespace col = page_col;

constexpr double kSnapshotColumnOne = 141;
// Both gaps are multiples of the last label's height, measured from its top: with a top of 400 and
// a height of 20 the next heading falls at 445 in the player columns and at 439 under a team list.
constexpr double kSnapshotGap = 2.25;
constexpr double kSnapshotTeamGap = 1.95;
// Earned run averages and WHIPs show at most this.
constexpr double kSnapshotRateCap = 999;

// A denominator of 0 or less gives 0, so a player without at-bats shows a zero rate and nothing is
// divided by zero.
double SnapshotRatio(long long a, long long b) { return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0; }

std::string SnapshotCount(long long n) { return SignedText(n); }

// One list of a player column: its caption, grid column and length.
struct SnapshotPlayerList {
  bool batting;
  int column;
  int entries;
  // When set, the first figure that reads 0 ends the list. Only the drawn pitching list sets it;
  // the drawn batting list may show zeros.
  bool endOnZero;
};

// The next heading of a column, `factor` label heights under the last label.
void SnapshotHeading(PanelFrame& f, const std::string& caption, double width, double factor) {
  const PanelFrame::Place& last = f.PlaceOf(f.LeaderLabelIndex);
  f.CurrentTop = last.top + last.height * factor;
  f.Heading(caption, width);
}

void PaintSnapshotEntries(PanelFrame& f, const SnapshotPlayerList& list, int statSet) {
  Program& p = f.program();
  const TextGrid& grid = list.batting ? p.page->BatterGrid : p.page->PitcherGrid;
  ++f.LeaderImageIndex;
  f.LeaderRowNumber = 0;
  // Rows that fail a test below are skipped without counting, so the list goes deeper into the
  // ranking until it has its entries.
  for (int row : SnapshotRowOrder(grid, list.column, false)) {
    if (f.LeaderRowNumber >= list.entries) break;
    double id = 0;
    if (!PlainNumber(grid.Cell(row, col::kPlayerId), id)) continue;
    const int r = static_cast<int>(id);
    if (!IsListedPlayer(p, r)) continue;
    const PlayerRecord& player = ListedPlayer(p, r);
    if (!LeaderListShowsTeam(p, player.PlayerTeamNumber)) continue;
    const bool qualified = grid.Cell(row, col::kQualified) == "1";
    if (!SnapshotRowPasses(player, statSet, list.batting, list.column, qualified)) continue;
    const std::string value = SnapshotValueText(player, ListedPlayerExtra(p, r), statSet, list.batting, list.column);
    // A random pitching count reaching 0 ends its list: the row is never laid out,
    // so no link or picture of it is left behind.
    if (list.endOnZero && Trim(value) == "0") break;
    // StandardPlayerRow gets only the text; the player reaches it through RosterIndex. The loop's
    // limit also relies on that call to advance LeaderRowNumber.
    f.RosterIndex = r;
    f.StandardPlayerRow(value);
  }
  // Covers an empty grid as well as one whose rows all failed, so that the heading does not stand
  // alone.
  if (f.LeaderRowNumber == 0) f.NobodyListed(0.315 * f.Metrics().newsWidth - 14);
  f.SetLeaderBorderStop();
}

// A column of five player lists, the last drawn at random.
void PaintSnapshotColumn(PanelFrame& f, const SnapshotPlayerList (&lists)[5], double left, int statSet, bool first) {
  Program& p = f.program();
  const double headingWidth = 0.315 * f.Metrics().newsWidth - 14;
  f.CurrentLeft = left;
  for (int i = 0; i < 5; ++i) {
    const std::string caption = SnapshotCaption(lists[i].batting, lists[i].column);
    if (i == 0) {
      f.CurrentTop = p.page->PageTopMargin;
      // Only the batting column passes first as true, as its opening heading is the first on the
      // panel. Each later heading is placed from the last label of the list above it.
      f.Heading(caption, headingWidth, first);
    } else {
      SnapshotHeading(f, caption, headingWidth, kSnapshotGap);
    }
    f.SetLeaderBorderStart();
    PaintSnapshotEntries(f, lists[i], statSet);
  }
}

struct SnapshotTeamList {
  const char* caption;
  int column;
  bool ascending;
  std::string (*value)(const TeamPanelFigures&);
};

std::string SnapshotTeamAverage(const TeamPanelFigures& x) { return MaskText(x.avg, mask::Average); }
std::string SnapshotTeamEra(const TeamPanelFigures& x) { return MaskText(x.era, mask::Rate); }
std::string SnapshotTeamFielding(const TeamPanelFigures& x) {
  const long chances = x.po + x.ast + x.e;
  return MaskText(SnapshotRatio(x.po + x.ast, chances), mask::Average);
}

// Returns the teams listed.
int PaintSnapshotTeamList(PanelFrame& f, const SnapshotTeamList& list, int statSet, double headingWidth) {
  Program& p = f.program();
  const double N = f.Metrics().newsWidth;
  // Team lists exist for the replay set only; the return comes before the picture number moves on,
  // and 0 tells the caller that no team was listed.
  if (statSet != 2) {
    f.RowStart(" No Games Played", headingWidth, TextAlign::Center);
    return 0;
  }
  ++f.LeaderImageIndex;
  f.LeaderRowNumber = 0;
  const TextGrid& grid = p.page->TeamGrid;
  const bool highlightOption = p.settings->record.Get(setting::HighlightLeagueLeaders) == 1;
  for (int row : SnapshotRowOrder(grid, list.column, list.ascending)) {
    if (f.LeaderRowNumber >= 3) break;
    double id = 0;
    if (!PlainNumber(grid.Cell(row, col::kTeamId), id)) continue;
    const int team = static_cast<int>(id);
    if (!TeamQualifies(p, team)) continue;
    const TeamRecord& record = p.directory->TeamTable[static_cast<std::size_t>(team)];
    ++f.LeaderRowNumber;
    f.RowStart(SignedText(f.LeaderRowNumber), 0.03 * N, TextAlign::Right);
    const int first = f.LeaderLabelIndex;
    // The team photo goes with the top row only, and WorkTeamNumber has to name the team before
    // the call.
    if (f.LeaderRowNumber == 1) {
      f.WorkTeamNumber = team;
      f.DisplaySnapShotTeamPhoto();
    }
    f.NextColumn("   " + LeftIn(record.TeamCity, 15), 0.235 * N, TextAlign::Left);
    f.NextColumn(list.value(TeamPanelFiguresOf(record, statSet)) + " ", 0.05 * N, TextAlign::Right);
    for (int i = first; i <= f.LeaderLabelIndex; ++i)
      f.page().PanelTargets[i] = PanelTarget{PanelTargetKind::Team, team, {}};
    TeamRowColours(f, first, f.LeaderLabelIndex, team, highlightOption && f.LeaderRowNumber == 1);
  }
  f.SetLeaderBorderStop();
  return f.LeaderRowNumber;
}

}  // namespace

// Sorts pairs of value and row number, so the grid itself keeps its order and equal values stay in
// grid order. Values 5, x and 7 in rows 1 to 3 give 3, 1, 2 when descending.
std::vector<int> SnapshotRowOrder(const TextGrid& grid, int column, bool ascending) {
  std::vector<std::pair<double, int>> keyed;
  // Text that is no number takes the worst value for the direction, which puts its row at the end
  // either way.
  const double last = ascending ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
  for (int row = 1; row < grid.Rows(); ++row) {
    double v = 0;
    if (!PlainNumber(grid.Cell(row, column), v)) v = last;
    keyed.emplace_back(v, row);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
    return ascending ? a.first < b.first : a.first > b.first;
  });
  std::vector<int> rows;
  rows.reserve(keyed.size());
  for (const auto& k : keyed) rows.push_back(k.second);
  return rows;
}

// RandomInt(rng, n) gives 1 to n, so the first draw is a column from 7 to 20, repeated while it
// hits one of the three lists that are painted anyway.
int SnapshotRandomBattingColumn(RandomSource& rng) {
  int c = 0;
  do {
    c = 6 + RandomInt(rng, 14);
  } while (c == col::kHomeRuns || c == col::kRbi || c == col::kStolenBases);
  // Drawn for every column, rare or not. For a rare one, 1 to 9 bring a new draw of 14, 15 or 16
  // and only a 10 keeps it.
  const int d = RandomInt(rng, 10);
  // The four rare counts survive one draw in ten; the rest become a rate.
  if (c >= col::kHitByPitch && d <= 9) c = 13 + RandomInt(rng, 3);
  return c;
}

// The first draw gives columns 10 to 18. The steps after it shift the odds in turn, each working
// on the result of the one before, so their order matters.
int SnapshotRandomPitchingColumn(RandomSource& rng, int teamOneYear) {
  int c = 9 + RandomInt(rng, 9);
  if (c == col::kGamesStarted) c = col::kWinStreak;
  // Complete games are rare in later seasons.
  if (c == col::kCompleteGames && teamOneYear > 1999 && RandomInt(rng, 10) <= 9) c = 9 + RandomInt(rng, 2);
  // One time in two the choice so far is thrown away for column 10 or 11, and one in three of
  // those turns into the winning streak, about a sixth of all draws by this path.
  if (RandomInt(rng, 2) == 1) {
    c = 9 + RandomInt(rng, 2);
    if (RandomInt(rng, 3) == 1) c = col::kWinStreak;
  }
  return c;
}

std::string SnapshotCaption(bool batting, int column) {
  if (batting) {
    switch (column) {
      case col::kBattingAverage: return "Batting Leaders";
      case col::kHomeRuns: return "Home Runs";
      case col::kRbi: return "Runs Batted In";
      case col::kStolenBases: return "Stolen Bases";
      case col::kDoubles: return "Doubles";
      case col::kTriples: return "Triples";
      case col::kRuns: return "Runs";
      case col::kWalks: return "Walks";
      case col::kOnBase: return "On Base%";
      case col::kSlugging: return "Slugging%";
      case col::kOps: return "OPS";
      case col::kHitByPitch: return "Hit By Pitch";
      case col::kSacrificeHits: return "Sacrifice Hits";
      case col::kCaughtStealing: return "Caught Stealing";
      case col::kGidp: return "GIDP";
      default: return std::string();
    }
  }
  switch (column) {
    case col::kEra: return "ERA";
    case col::kWins: return "Wins";
    case col::kSaves: return "Saves";
    case col::kStrikeouts: return "Strikeouts";
    case col::kOpponentAverage: return "Opponent Average";
    case col::kWhip: return "WHIP";
    case col::kLosses: return "Losses";
    case col::kWalksAllowed: return "Walks";
    case col::kCompleteGames: return "Complete Games";
    case col::kHomeRunsAllowed: return "Home Runs Allowed";
    case col::kWildPitches: return "Wild Pitches";
    case col::kWinStreak: return "Winning Streak";
    default: return std::string();
  }
}

// Any set other than 2 reads as set 1, and the tables by kind hold set 1 at index 0 and set 2 at
// index 1. An unknown column gives an empty text.
std::string SnapshotValueText(const PlayerRecord& player, const PlayerExtraRecord* extra, int statSet, bool batting,
                              int column) {
  const int kind = statSet == 2 ? 2 : 1;
  const std::size_t k = static_cast<std::size_t>(kind - 1);
  if (batting) {
    const LineSum b = SumOfSplits(player.SplitBattingLines, kind);
    const BattingExtraLine& x = player.BattingExtrasByKind[k];
    // Total bases: every hit is already one base in b.h, so a double adds 1, a triple 2 and a home
    // run 3. 10 hits with 2 doubles and 1 home run make 10 + 2 + 3 = 15.
    const long long tb = b.h + b.d + 2 * b.t + 3 * b.hr;
    const long long obDenominator = b.ab + b.bb + b.hbp + b.sf;
    const double onBase = SnapshotRatio(b.h + b.bb + b.hbp, obDenominator);
    const double slugging = SnapshotRatio(tb, b.ab);
    switch (column) {
      case col::kBattingAverage: return MaskText(SnapshotRatio(b.h, b.ab), mask::Average);
      case col::kHomeRuns: return SnapshotCount(b.hr);
      case col::kRbi: return SnapshotCount(b.rbi);
      case col::kStolenBases: return SnapshotCount(x.StolenBases);
      case col::kDoubles: return SnapshotCount(b.d);
      case col::kTriples: return SnapshotCount(b.t);
      case col::kRuns: return SnapshotCount(x.BatterRuns);
      case col::kWalks: return SnapshotCount(b.bb);
      case col::kOnBase: return MaskText(onBase, mask::Average);
      case col::kSlugging: return MaskText(slugging, mask::Average);
      case col::kOps: return MaskText(b.ab > 0 && obDenominator > 0 ? slugging + onBase : 0.0, mask::Average);
      case col::kHitByPitch: return SnapshotCount(b.hbp);
      case col::kSacrificeHits: return SnapshotCount(b.sh);
      case col::kCaughtStealing: return SnapshotCount(x.CaughtStealing);
      case col::kGidp: return SnapshotCount(x.GroundedIntoDoublePlays);
      default: return std::string();
    }
  }
  const LineSum a = SumOfSplits(player.SplitPitchingLines, kind);
  const PitchingTotalsLine& t = player.PitchingTotals[k];
  const double innings = t.OutsPitched / 3.0;
  switch (column) {
    case col::kEra:
      // 6 outs are 2 innings, so 1 earned run gives 4.5. The outs test keeps the division away
      // from 0 innings.
      return MaskText(t.OutsPitched > 0 ? std::min(kSnapshotRateCap, t.EarnedRuns * 9.0 / innings) : 0.0, mask::Rate);
    case col::kWins: return SnapshotCount(t.Wins);
    case col::kSaves: return SnapshotCount(t.Saves);
    case col::kStrikeouts: return SnapshotCount(a.so);
    case col::kOpponentAverage: return MaskText(SnapshotRatio(a.h, a.ab), mask::Average);
    case col::kWhip:
      return MaskText(t.OutsPitched > 0 ? std::min(kSnapshotRateCap, static_cast<double>(a.bb + a.h) / innings) : 0.0,
                      "###.000");
    case col::kLosses: return SnapshotCount(t.Losses);
    case col::kWalksAllowed: return SnapshotCount(a.bb);
    case col::kCompleteGames: return SnapshotCount(t.CompleteGames);
    case col::kHomeRunsAllowed: return SnapshotCount(a.hr);
    case col::kWildPitches: return SnapshotCount(t.WildPitches);
    // The streak is not read by set, so both sets show the same one. A missing extra record reads
    // as 0, which ends the drawn pitching list.
    case col::kWinStreak: return SnapshotCount(extra != nullptr ? extra->DecisionStreak : 0);
    default: return std::string();
  }
}

// Tests the record's own figure for the counting lists and leaves the two qualified lists to the
// caller's flag. Columns without a case, which include the drawn ones, pass with any figure.
bool SnapshotRowPasses(const PlayerRecord& player, int statSet, bool batting, int column, bool qualified) {
  const int kind = statSet == 2 ? 2 : 1;
  const std::size_t k = static_cast<std::size_t>(kind - 1);
  if (batting) {
    switch (column) {
      case col::kBattingAverage: return qualified;
      case col::kHomeRuns: return SumOfSplits(player.SplitBattingLines, kind).hr > 0;
      case col::kRbi: return SumOfSplits(player.SplitBattingLines, kind).rbi > 0;
      case col::kStolenBases: return player.BattingExtrasByKind[k].StolenBases > 0;
      default: return true;
    }
  }
  switch (column) {
    case col::kEra: return qualified;
    case col::kWins: return player.PitchingTotals[k].Wins > 0;
    case col::kSaves: return player.PitchingTotals[k].Saves > 0;
    case col::kStrikeouts: return SumOfSplits(player.SplitPitchingLines, kind).so > 0;
    default: return true;
  }
}

void DisplayOpeningSnapshot(PanelFrame& f) {
  Program& p = f.program();
  const int statSet = PanelStatSet(p);
  const double W = f.Metrics().leaderWidth;
  const double N = f.Metrics().newsWidth;
  const double headingWidth = 0.315 * N - 14;

  f.CurrentLeft = kSnapshotColumnOne;
  f.CurrentTop = p.page->PageTopMargin;
  // A batter grid with so few columns gets the first heading alone; no draw is made and no other
  // list or award is painted.
  if (p.page->BatterGrid.Columns() < 5) {
    f.Heading(SnapshotCaption(true, col::kBattingAverage), headingWidth, true);
    f.SetLeaderBorderStart();
    return;
  }

  const int battingDraw = SnapshotRandomBattingColumn(f.page().PanelRng);
  const SnapshotPlayerList batting[5] = {{true, col::kBattingAverage, 10, false},
                                 {true, col::kHomeRuns, 5, false},
                                 {true, col::kRbi, 3, false},
                                 {true, col::kStolenBases, 3, false},
                                 {true, battingDraw, 3, false}};
  PaintSnapshotColumn(f, batting, kSnapshotColumnOne, statSet, true);

  const TeamRecord* teamOne = PageTeamRecord(p, 1);
  // Without a record for team 1 the year is 0, and complete games are not made rarer.
  const int pitchingDraw = SnapshotRandomPitchingColumn(f.page().PanelRng, teamOne ? teamOne->TeamSeasonYear : 0);
  const SnapshotPlayerList pitching[5] = {{false, col::kEra, 10, false},
                                  {false, col::kWins, 5, false},
                                  {false, col::kSaves, 3, false},
                                  {false, col::kStrikeouts, 3, false},
                                  {false, pitchingDraw, 3, true}};
  PaintSnapshotColumn(f, pitching, 0.345 * W, statSet, false);

  static const SnapshotTeamList kTeams[3] = {{"Team Batting", col::kTeamBattingAverage, false, SnapshotTeamAverage},
                                     {"Team Pitching", col::kTeamEra, true, SnapshotTeamEra},
                                     {"Team Fielding", col::kTeamFieldingPct, false, SnapshotTeamFielding}};
  f.CurrentLeft = 0.68 * W;
  int listed = 0;
  for (int i = 0; i < 3; ++i) {
    if (i == 0) {
      f.CurrentTop = p.page->PageTopMargin;
      f.Heading(kTeams[i].caption, headingWidth);
    } else {
      SnapshotHeading(f, kTeams[i].caption, headingWidth, kSnapshotTeamGap);
    }
    f.SetLeaderBorderStart();
    // Overwritten by each list, so the awards receive the count of the fielding list, from 0 to 3.
    listed = PaintSnapshotTeamList(f, kTeams[i], statSet, headingWidth);
  }
  DisplaySnapshotAwards(f, statSet, listed);
}

}  // namespace bb

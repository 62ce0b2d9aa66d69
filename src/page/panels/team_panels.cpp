/*
 * Works out team statistics from the directory's records and paints them as ranked rows on the
 * panel frame. A painter fixes the statistics set, describes its table as a list of columns and
 * hands it to TeamPanelTable; when fewer than 30 rows come back, TeamCategoryLists puts three
 * short lists below. The statistics panel draws its four lists itself with the same row helpers.
 * All of them move the frame's position and its row, label and image counters, and they re-sort
 * the one shared team grid in place, so each reads its order straight after its own sort.
 */
#include "page/panels/team_panels.h"

#include <algorithm>
#include <cmath>

#include "game/game_preferences.h"
#include "page/page_grids.h"
#include "page/page_lookups.h"
#include "page/panel_frame.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

constexpr double kLeft = 141;
// A row's own colours when it is not highlighted.
constexpr std::int32_t kRowBack = 0xFFFFFF, kRowText = 0;

// A zero bottom gives 0 instead of a division by zero, so a team without at-bats shows an average
// of 0. Taking doubles also turns the integer counts into real numbers before the division: 1 hit
// in 4 gives 0.25, not 0.
double Rate(double top, double bottom) { return bottom == 0 ? 0.0 : top / bottom; }

// Indexes the table without a check, so the team number must have passed TeamQualifies, or at
// least its null test, beforehand.
const TeamRecord& Record(const Program& p, int team) { return p.directory->TeamTable[static_cast<std::size_t>(team)]; }

// Every label first..last of a row opens its team; a favourite team, or the first
// row while leaders are highlighted, shows in its home colours. A team whose two
// colours are one (never given colours) stays black on white, which can be read.
void FinishTeamRow(PanelFrame& f, int first, int team) {
  // Must run after the row's last label is added, because it covers everything from the ordinal at
  // `first` up to the current LeaderLabelIndex.
  Program& p = f.program();
  const TeamRecord& r = Record(p, team);
  const bool leader = p.settings->record.Get(setting::HighlightLeagueLeaders) == 1 && f.LeaderRowNumber == 1;
  const bool coloured = (leader || IsFavoriteTeam(p, team)) && r.HomeBackColor != r.HomeForeColor;
  for (int i = first; i <= f.LeaderLabelIndex; ++i) {
    f.page().PanelTargets[i] = PanelTarget{PanelTargetKind::Team, team, {}};
    DisplayItem& label = f.Label(i);
    label.backColor = coloured ? r.HomeBackColor : kRowBack;
    label.foreColor = coloured ? r.HomeForeColor : kRowText;
  }
}

// The ordinal of a row and, on the first row, the team's logo above it.
int OrdinalAndPhoto(PanelFrame& f, int team, double width) {
  // The caller must set LeaderRowNumber to 0 before a table or list; it is raised here before use,
  // so the first row reads 1 and brings the logo. The result is the index of the ordinal's label,
  // which FinishTeamRow needs as the start of the row.
  ++f.LeaderRowNumber;
  f.RowStart(SignedText(f.LeaderRowNumber), width, TextAlign::Right);
  const int first = f.LeaderLabelIndex;
  if (f.LeaderRowNumber == 1) {
    // The photo call takes no team, so the number is handed over in WorkTeamNumber, which has to
    // be set first.
    f.WorkTeamNumber = team;
    f.DisplaySnapShotTeamPhoto();
  }
  return first;
}

// The team numbers of the grid's rows in its present order.
std::vector<int> GridTeams(const TextGrid& g) {
  std::vector<int> teams;
  // Row 0 is passed over, and a row whose id cell is not a number is left out. The result is a
  // copy, so a later sort of the grid does not disturb a loop over it.
  for (int row = 1; row < g.Rows(); ++row) {
    double n = 0;
    if (PlainNumber(g.cells[static_cast<std::size_t>(row)][page_col::kTeamId], n)) teams.push_back(static_cast<int>(n));
  }
  return teams;
}

void NoGamesPlayed(PanelFrame& f, double width) { f.RowStart(" No Games Played", width, TextAlign::Center); }

std::string Whole(long n) { return std::to_string(n); }

}  // namespace

TeamPanelFigures TeamPanelFiguresOf(const TeamRecord& t, int statSet) {
  TeamPanelFigures x;
  // Set 1 stays 1 and any other value counts as 2; k is the same choice as a zero-based index into
  // the totals arrays.
  const int kind = statSet == 1 ? 1 : 2;
  const std::size_t k = static_cast<std::size_t>(kind - 1);
  // The games are the replay wins and losses whichever set is asked for.
  x.games = t.ReplayWins + t.ReplayLosses;
  for (int split = 1; split <= 2; ++split) {
    const TeamStatLine& b = t.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(split, kind))];
    x.ab += b.AtBats, x.h += b.BaseHits, x.doubles += b.Doubles, x.triples += b.Triples, x.hr += b.HomeRuns;
    x.bb += b.BasesOnBalls, x.k += b.Strikeouts, x.rbi += b.RunsBattedIn, x.hbp += b.HitByPitch, x.sf += b.SacrificeFlies;
    const TeamStatLine& a = t.TeamPitchingLines[static_cast<std::size_t>(TeamLineIndex(split, kind))];
    x.abAgainst += a.AtBats, x.hAgainst += a.BaseHits, x.hrAgainst += a.HomeRuns, x.bbAgainst += a.BasesOnBalls;
    x.kAgainst += a.Strikeouts;
    // Total bases: each hit already counts once in BaseHits, so a double adds one more, a triple
    // two and a home run three. Ten hits with 2 doubles, 1 triple and 1 home run give 10 + 2 + 2 +
    // 3 = 17.
    x.tbAgainst += a.BaseHits + a.Doubles + 2L * a.Triples + 3L * a.HomeRuns;
  }
  x.tb = x.h + x.doubles + 2 * x.triples + 3 * x.hr;
  x.avg = Rate(x.h, x.ab);
  x.slg = Rate(x.tb, x.ab);
  // Walks and hit batsmen count above and below the line, sacrifice flies only below. 50 hits, 20
  // walks, 2 hit batsmen, 200 at-bats and 3 flies give 72 / 225 = .320.
  x.ob = Rate(x.h + x.bb + x.hbp, x.ab + x.bb + x.hbp + x.sf);
  x.runs = t.TeamRunTotals[k].RunsScored;
  x.sb = t.TeamRunTotals[k].StolenBases;

  // These two counts serve only the on-base average against, so they are summed in locals and not
  // kept in the figures.
  long hbpAgainst = 0, sfAgainst = 0;
  for (int split = 1; split <= 2; ++split) {
    const TeamStatLine& a = t.TeamPitchingLines[static_cast<std::size_t>(TeamLineIndex(split, kind))];
    hbpAgainst += a.HitByPitch, sfAgainst += a.SacrificeFlies;
  }
  x.avgAgainst = Rate(x.hAgainst, x.abAgainst);
  x.slgAgainst = Rate(x.tbAgainst, x.abAgainst);
  x.obAgainst = Rate(x.hAgainst + x.bbAgainst + hbpAgainst, x.abAgainst + x.bbAgainst + hbpAgainst + sfAgainst);
  const TeamPitchingTotals& pt = t.TeamPitchingTotals[k];
  x.cg = pt.CompleteGames, x.runsAllowed = pt.RunsAllowed, x.er = pt.EarnedRuns, x.sho = pt.Shutouts, x.sv = pt.Saves;
  x.outs = pt.OutsPitched;
  // Whole innings for display: 10 outs give 3 and the odd out is dropped. The earned run average
  // works from the outs instead.
  x.ip = x.outs / 3;
  // Thirds of an inning count here: 4 earned runs in 10 outs give 36 / 3.33 = 10.8. With no outs
  // the divisor is 1, so 2 earned runs give 18 rather than an infinite value.
  const double innings = x.outs == 0 ? 1.0 : x.outs / 3.0;
  x.era = x.er * 9 / innings;

  const TeamFieldingTotals& ft = t.TeamFieldingTotals[k];
  x.po = ft.Putouts, x.ast = ft.Assists, x.e = ft.Errors, x.great = ft.GreatPlays, x.dp = ft.DoublePlays;
  x.ofa = t.OutfieldAssists[k], x.tp = t.TeamTriplePlays[k], x.pb = t.TeamPassedBalls[k];
  x.sbAgainst = t.StolenBasesAllowed[k], x.cs = t.RunnersCaughtStealing[k];
  // The poor plays are one count for the team, kept beside the real set's totals.
  x.poor = t.TeamPitchingTotals[0].TeamPoorPlays;
  // On a scale of 100, unlike the averages, which are fractions: 30 steals and 10 runners caught
  // give 75.
  x.sbPct = Rate(x.sbAgainst * 100.0, x.sbAgainst + x.cs);
  x.pct = Rate(x.po + x.ast, x.po + x.ast + x.e);
  return x;
}

int TeamPanelStatSet(const Program& p) {
  // Tested first, so the rule overrides a page set to real statistics. Without it, any page value
  // but 2 means the real set.
  if (p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1) return 2;
  return p.page->PageStatSet == 2 ? 2 : 1;
}

bool TeamQualifies(const Program& p, int team) {
  const int league = PageLeagueOfTeam(team);
  // The order of the tests matters: the league must be 1 or 2 before it indexes ShownLeagueFlags
  // (league 1 is flag 0), and the record must exist before Record reads it.
  if (league < 1 || league > 2 || PageTeamRecord(p, team) == nullptr) return false;
  if (p.page->ShownLeagueFlags[static_cast<std::size_t>(league - 1)] != 1) return false;
  const TeamRecord& r = Record(p, team);
  return r.ReplayWins + r.ReplayLosses > 0;
}

int TeamPanelTable(PanelFrame& f, int statSet, const TeamPanelTableSpec& spec) {
  Program& p = f.program();
  const double W = f.Metrics().newsWidth, P = f.Metrics().leaderWidth;
  TextGrid& grid = p.page->TeamGrid;
  // The rows first, so that every column can be made as wide as its texts; the
  // team's name gives the room.
  std::vector<int> teams;
  // Slot 0 is the team's name and slot 1 + c is spec.columns[c]. A value column's texts begin with
  // its heading while the name column has none, so team k has its name at texts[k] and its values
  // at texts[k + 1].
  std::vector<PanelFrame::TableColumn> columns(1 + spec.columns.size());
  columns[0] = {W * 0.17, TextAlign::Left, {}, 0};
  for (std::size_t c = 0; c < spec.columns.size(); ++c)
    columns[1 + c] = {P * spec.columns[c].share, TextAlign::Right, {spec.columns[c].heading + " "}, 0};
  // In set 1 no rows are gathered, so the widths are fitted to the headings alone. Otherwise the
  // grid gives only the order; the values come from the records for the chosen set.
  if (statSet != 1) {
    grid.SortGeneric(spec.keyColumn, spec.ascending);
    for (int team : GridTeams(grid)) {
      // The cap counts listed teams, not grid rows, so a team that does not qualify uses up no
      // place.
      if (static_cast<int>(teams.size()) >= spec.rowCap) break;
      if (!TeamQualifies(p, team)) continue;
      teams.push_back(team);
      const TeamRecord& r = Record(p, team);
      const TeamPanelFigures x = TeamPanelFiguresOf(r, statSet);
      columns[0].texts.push_back(" " + r.TeamCity);
      for (std::size_t c = 0; c < spec.columns.size(); ++c) columns[1 + c].texts.push_back(spec.columns[c].text(x));
    }
  }
  // The title stands over the ordinal and the name, and shrinks with the name: the
  // name keeps room for it.
  const double titleWidth = W * spec.titleShare - 14;
  FontSpec bold;
  bold.bold = true;
  // The title is drawn titleWidth wide plus whatever the name column gains, so this least width
  // leaves it room for its text and two overlaps. With a name width of 1000, a titleWidth of 1200,
  // a text of 1300 and an overlap of 50, the least is 1200; the gain of 200 makes the title 1400
  // wide, which is 1300 + 100.
  columns[0].least =
      columns[0].width + f.page().Measure().WidthTwips(spec.title, bold) + 2 * PanelFrame::kColumnOverlap - titleWidth;
  std::vector<double> widths = f.FitColumns(columns, 0);
  const double nameWidth = widths[0];
  // With the name's width taken off, widths[c] and spec.columns[c] share one index.
  widths.erase(widths.begin());

  f.CurrentLeft = kLeft;
  f.CurrentTop = p.page->PageTopMargin;
  f.Heading(spec.title, titleWidth + (nameWidth - columns[0].width), true);
  f.SetLeaderBorderStart();
  for (std::size_t c = 0; c < spec.columns.size(); ++c) f.ColumnHeading(columns[1 + c].texts[0], widths[c], TextAlign::Right);
  // Has to stay below the heading loop, or the last heading would widen too. back() needs at least
  // one column, hence the test.
  if (!widths.empty() && spec.widenLast) widths.back() += P * 0.004;
  if (statSet == 1) {
    NoGamesPlayed(f, W * 0.19);
    // Zero is below the painters' limit of 30, so they go on to the category lists, which show the
    // same notice.
    return 0;
  }
  ++f.LeaderImageIndex;
  f.LeaderRowNumber = 0;
  for (std::size_t k = 0; k < teams.size(); ++k) {
    const int team = teams[k];
    const int first = OrdinalAndPhoto(f, team, W * 0.03);
    f.NextColumn(columns[0].texts[k], nameWidth, TextAlign::Left);
    const int name = f.LeaderLabelIndex;
    for (std::size_t c = 0; c < spec.columns.size(); ++c) {
      f.NextColumn(columns[1 + c].texts[k + 1], widths[c], TextAlign::Right);
      if (c == 0) {
        // The name reaches under the values and lies behind them.
        DisplayItem& label = f.Label(name);
        label.rect.width = RoundTwips(P * 0.27);
        label.z = -1;
      }
    }
    FinishTeamRow(f, first, team);
  }
  f.SetLeaderBorderStop();
  return f.LeaderRowNumber;
}

int TeamListRows(const Program& p) { return p.directory->ScheduleTeamCount < 25 ? 5 : 3; }

namespace {

long RunsPerGameTenths(const TeamPanelFigures& x) {
  // Rounds half up to whole tenths: 700 runs in 162 games are 4.32 a game, and 43.2 becomes 43.
  // This serves only ranking and range; the list prints from the unrounded rate, so teams at 4.28
  // and 4.32 rank as level.
  return x.games == 0 ? 0 : static_cast<long>(std::floor(static_cast<double>(x.runs) / x.games * 10 + 0.5));
}

long ListCount(const TeamCategorySpec& spec, const TeamPanelFigures& x) {
  // The kind is tested first because a runs-per-game spec leaves `count` empty, and calling an
  // empty std::function throws.
  return spec.kind == TeamListKind::RunsPerGame ? RunsPerGameTenths(x) : spec.count(x);
}

}  // namespace

std::vector<int> CountingListTeams(const Program& p, int statSet, const TeamCategorySpec& spec) {
  // The ends may come in either order, as in 1000 to 1 for home runs and 0 to 2000 for errors. A
  // count outside them, such as 0 home runs, keeps the team off the list.
  const long low = std::min(spec.best, spec.worst), high = std::max(spec.best, spec.worst);
  std::vector<std::pair<long, int>> rows;
  for (int team : AllTeamNumbers()) {
    if (!TeamQualifies(p, team)) continue;
    const long v = ListCount(spec, TeamPanelFiguresOf(Record(p, team), statSet));
    if (v >= low && v <= high) rows.emplace_back(v, team);
  }
  // Team order is kept among equal counts.
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    return spec.fewestFirst ? a.first < b.first : a.first > b.first;
  });
  std::vector<int> teams;
  for (const auto& row : rows) teams.push_back(row.second);
  return teams;
}

void TeamCategoryLists(PanelFrame& f, int statSet, const std::vector<TeamCategorySpec>& trio) {
  Program& p = f.program();
  const double W = f.Metrics().newsWidth, P = f.Metrics().leaderWidth;
  const int rows = TeamListRows(p);
  f.Gap(kLeft);
  // Taken after the gap and restored for each list, so that all of them start at the same height
  // however many rows the one before had.
  const double blockRowTop = f.CurrentTop;
  for (std::size_t n = 0; n < trio.size(); ++n) {
    const TeamCategorySpec& spec = trio[n];
    const double left = spec.leftShare == 0 ? kLeft : P * spec.leftShare;
    f.CurrentLeft = left;
    f.CurrentTop = blockRowTop;
    f.Heading(spec.heading, W * 0.31 - 14);
    f.SetLeaderBorderStart();
    ++f.LeaderImageIndex;
    f.LeaderRowNumber = 0;
    if (statSet == 1) {
      NoGamesPlayed(f, W * 0.315 - 21);
      f.SetLeaderBorderStop();
      continue;
    }
    // The qualifying teams in the list's order, with the grid's cell for a grid list.
    std::vector<std::pair<int, std::string>> listed;
    if (spec.kind == TeamListKind::Grid) {
      TextGrid& grid = p.page->TeamGrid;
      // Sorts the same grid the table used; the table is already painted by now and no longer
      // needs its order.
      grid.SortGeneric(spec.gridColumn, spec.ascending);
      for (int row = 1; row < grid.Rows(); ++row) {
        const auto& cells = grid.cells[static_cast<std::size_t>(row)];
        double id = 0, v = 0;
        if (!PlainNumber(cells[page_col::kTeamId], id) || !TeamQualifies(p, static_cast<int>(id))) continue;
        PlainNumber(cells[static_cast<std::size_t>(spec.gridColumn)], v);
        listed.emplace_back(static_cast<int>(id), FormatNumber(v, spec.format));
      }
    } else {
      // The text stays empty here, since a counted value is worked out from the figures when its
      // row is painted.
      for (int team : CountingListTeams(p, statSet, spec)) listed.emplace_back(team, std::string());
    }
    for (std::size_t i = 0; i < listed.size() && f.LeaderRowNumber < rows; ++i) {
      const int team = listed[i].first;
      const int first = OrdinalAndPhoto(f, team, W * 0.03);
      const TeamRecord& r = Record(p, team);
      f.NextColumn(" " + TrimRight(r.TeamCity), W * 0.19, TextAlign::Left);
      // An empty label fills the space between name and value, so the row's colours run through
      // without a break.
      f.NextColumn("", W * 0.04, TextAlign::Left);
      std::string value;
      const TeamPanelFigures x = TeamPanelFiguresOf(r, statSet);
      if (spec.kind == TeamListKind::Counting) value = Whole(spec.count(x));
      else if (spec.kind == TeamListKind::RunsPerGame) value = FormatNumber(Rate(x.runs, x.games), "#0.0");
      else value = listed[i].second;
      f.NextColumn(value + " ", W * 0.05, TextAlign::Right);
      FinishTeamRow(f, first, team);
      const auto& place = f.PlaceOf(f.LeaderLabelIndex);
      // The third list stops when another row would reach the choice list: with a row top of 9000
      // and a height of 240 the next row ends at 9480, too low for a choice list at 9400. Only the
      // row loop is left, so the border is still closed.
      if (n == 2 && place.top + 2 * place.height >= f.Metrics().choiceListTop) break;
    }
    f.SetLeaderBorderStop();
  }
}

// ---- The panels.

namespace {

TeamPanelColumn Count(const char* heading, double share, long TeamPanelFigures::*field) {
  return {heading, share, [field](const TeamPanelFigures& x) { return Whole(x.*field); }};
}
// Separate from Count because `games` is an int, and a pointer to an int member does not convert
// to a pointer to a long one.
TeamPanelColumn Games(double share) {
  return {"G", share, [](const TeamPanelFigures& x) { return Whole(x.games); }};
}
// The lambda keeps `format` and `after` as pointers, so both must outlive the column; string
// literals do.
TeamPanelColumn Rated(const char* heading, double share, double TeamPanelFigures::*field, const char* format,
                      const char* after = "") {
  return {heading, share, [field, format, after](const TeamPanelFigures& x) { return FormatNumber(x.*field, format) + after; }};
}

TeamCategorySpec Counting(const char* heading, double left, long TeamPanelFigures::*field, long best, long worst) {
  TeamCategorySpec s;
  s.heading = heading;
  s.leftShare = left;
  s.kind = TeamListKind::Counting;
  s.count = [field](const TeamPanelFigures& x) { return x.*field; };
  s.best = best;
  s.worst = worst;
  // The direction follows from the ends: Errors, 0 to 2000, puts the fewest first, and Home Runs,
  // 1000 to 1, the most.
  s.fewestFirst = best < worst;
  return s;
}
// The count and its range stay unset, as a grid list takes both its order and its value from
// `column`.
TeamCategorySpec GridList(const char* heading, double left, int column, bool ascending, const char* format) {
  TeamCategorySpec s;
  s.heading = heading;
  s.leftShare = left;
  s.kind = TeamListKind::Grid;
  s.gridColumn = column;
  s.ascending = ascending;
  s.format = format;
  return s;
}

// The panel's first steps: no picture yet, and the statistics set.
int StartTeamPanel(PanelFrame& f) {
  // Each filled table or list adds one before its rows, so a table has image index 1 and the three
  // lists under it 2, 3 and 4.
  f.LeaderImageIndex = 0;
  return TeamPanelStatSet(f.program());
}

}  // namespace

void DisplaySnapShotTeamBatting(PanelFrame& f) {
  using X = TeamPanelFigures;
  const int statSet = StartTeamPanel(f);
  TeamPanelTableSpec spec;
  spec.title = "  Team Batting";
  spec.titleShare = 0.205;
  spec.keyColumn = page_col::kTeamBattingAverage;
  spec.rowCap = 35;
  spec.widenLast = true;
  spec.columns = {Games(.045),          Count("AB", .055, &X::ab),   Count("H", .055, &X::h),
                  Count("2B", .045, &X::doubles), Count("3B", .045, &X::triples), Count("HR", .045, &X::hr),
                  Count("Runs", .055, &X::runs),  Count("RBI", .055, &X::rbi), Count("BB", .055, &X::bb),
                  Count("K", .055, &X::k),        Count("SB", .045, &X::sb),   Rated("Avg", .055, &X::avg, "#.000"),
                  Rated("OB", .055, &X::ob, "#.000"), Rated("Slg", .055, &X::slg, "###.000"),
                  {"OPS", .055, [](const X& x) { return " " + FormatNumber(x.ob + x.slg, "###.000") + " "; }}};
  // The row cap is 35, so a table of 30 to 35 teams stands alone, without lists.
  if (TeamPanelTable(f, statSet, spec) >= 30) return;
  // The draw is made only when lists are to follow, so a long table leaves the page's generator
  // where it was.
  if (RandomInt(f.page().PanelRng, 2) == 1) {
    TeamCategorySpec runs;
    runs.heading = "Runs/Game";
    runs.leftShare = .665;
    runs.kind = TeamListKind::RunsPerGame;
    // The range is in tenths of a run. A team below 0.05 runs a game rounds to 0, under the lower
    // end of 1, and drops out.
    runs.best = 5000;
    runs.worst = 1;
    TeamCategoryLists(f, statSet, {Counting("Home Runs", 0, &X::hr, 1000, 1),
                                   Counting("Stolen Bases", .345, &X::sb, 1000, 1), runs});
  } else {
    TeamCategoryLists(f, statSet, {GridList("On Base%", 0, page_col::kTeamOnBase, false, "#.000"),
                                   GridList("Slugging%", .345, page_col::kTeamSlugging, false, "###.000"),
                                   GridList("On Base + Slugging", .665, page_col::kTeamOps, false, "###.000")});
  }
}

void DisplaySnapShotTeamPitching(PanelFrame& f) {
  using X = TeamPanelFigures;
  const int statSet = StartTeamPanel(f);
  TeamPanelTableSpec spec;
  spec.title = "   Team Pitching";
  spec.titleShare = 0.205;
  spec.keyColumn = page_col::kTeamEra;
  // The lowest earned run average ranks first.
  spec.ascending = true;
  spec.rowCap = 30;
  spec.widenLast = true;
  // H, HR, BB, K and the three averages are the opponents' figures, and IP shows whole innings.
  // The ERA is cut at 99 for display: 12 earned runs without an out would otherwise read 108.
  spec.columns = {Games(.045),
                  Count("CG", .04, &X::cg),
                  {"IP", .057, [](const X& x) { return FormatNumber(static_cast<double>(x.ip), "###0"); }},
                  Count("H", .057, &X::hAgainst),
                  Count("R", .057, &X::runsAllowed),
                  Count("ER", .057, &X::er),
                  Count("HR", .045, &X::hrAgainst),
                  Count("BB", .057, &X::bbAgainst),
                  Count("K", .057, &X::kAgainst),
                  Count("SHO", .04, &X::sho),
                  Count("SV", .04, &X::sv),
                  Rated("Avg", .057, &X::avgAgainst, "#.##0"),
                  Rated("OB", .057, &X::obAgainst, "###.000"),
                  Rated("Slg", .057, &X::slgAgainst, "###.000"),
                  {"ERA", .057, [](const X& x) { return FormatNumber(std::min(x.era, 99.0), "#0.00") + " "; }}};
  // The cap is 30 as well, so a full table leaves out the lists.
  if (TeamPanelTable(f, statSet, spec) >= 30) return;
  if (RandomInt(f.page().PanelRng, 2) == 1) {
    // Strikeouts rank from the most down, home runs and walks allowed from the fewest up. The last
    // two ranges include 0, so a team that has allowed none is listed, and first.
    TeamCategoryLists(f, statSet, {Counting("Strikeouts", 0, &X::kAgainst, 3500, 1),
                                   Counting("Home Runs Allowed", .34, &X::hrAgainst, 0, 500),
                                   Counting("Base On Balls", .665, &X::bbAgainst, 0, 2500)});
  } else {
    TeamCategoryLists(f, statSet, {GridList("Opponent Average", 0, page_col::kOpponentAverageTeam, true, "#.000"),
                                   GridList("Starters ERA", .34, page_col::kStarterEra, true, "##0.00"),
                                   GridList("Bullpen ERA", .665, page_col::kBullpenEra, true, "##0.00")});
  }
}

void DisplaySnapShotTeamFielding(PanelFrame& f) {
  using X = TeamPanelFigures;
  const int statSet = StartTeamPanel(f);
  // Like Count, but with a blank after the value to match the one the table puts after each
  // heading.
  auto after = [](const char* heading, double share, long X::*field) {
    return TeamPanelColumn{heading, share, [field](const X& x) { return Whole(x.*field) + " "; }};
  };
  TeamPanelTableSpec spec;
  spec.title = "   Team Fielding";
  spec.titleShare = 0.2;
  spec.keyColumn = page_col::kTeamFieldingPct;
  spec.rowCap = 30;
  spec.columns = {{"G", .05, [](const X& x) { return Whole(x.games) + " "; }},
                  after("PO", .06, &X::po),
                  after("AST", .06, &X::ast),
                  after("OfA", .05, &X::ofa),
                  after("E", .05, &X::e),
                  after("DP", .05, &X::dp),
                  after("TP", .03, &X::tp),
                  after("Great", .06, &X::great),
                  after("Poor", .06, &X::poor),
                  after("PB", .05, &X::pb),
                  after("SB", .05, &X::sbAgainst),
                  after("CS", .05, &X::cs),
                  Rated("SB%", .06, &X::sbPct, "##0.0", " "),
                  Rated("PCT", .07, &X::pct, "#.##0", " ")};
  if (TeamPanelTable(f, statSet, spec) >= 30) return;
  // The range for double plays reaches 0, so a team without any can still be listed, while great
  // plays need at least 1. This trio is fixed and takes no random draw.
  TeamCategoryLists(f, statSet, {Counting("Great Plays", 0, &X::great, 3500, 1),
                                 Counting("Double Plays", .345, &X::dp, 500, 0), Counting("Errors", .68, &X::e, 0, 2000)});
}

void DisplaySnapShotTeamStatistics(PanelFrame& f) {
  Program& p = f.program();
  const int statSet = StartTeamPanel(f);
  const double W = f.Metrics().newsWidth, P = f.Metrics().leaderWidth;
  // `key` is the grid column that ranks a list and `value` works out the figure shown, so both
  // must stand for the same statistic or the rows would look out of order. `value` is a plain
  // function pointer, so its lambdas cannot capture anything.
  struct List {
    const char* heading;
    double left, headingWidth, noGamesWidth;
    int key;
    bool ascending;
    double ordinalWidth, valueWidth;
    double (*value)(const TeamPanelFigures&);
    const char* format;
  };
  const List lists[] = {
      {"Batting", 119, W * .238 - 21, W * .169 - 21, page_col::kTeamBattingAverage, false, W * .022, W * .047,
       [](const TeamPanelFigures& x) { return x.avg; }, "#.000"},
      {"Runs/Game", P * .25, W * .2491 - 21, W * .24 - 21, page_col::kRunsPerGame, false, W * .03, W * .05,
       [](const TeamPanelFigures& x) { return Rate(x.runs, x.games); }, "#0.0"},
      {"Team ERA", P * .5, W * .2491 - 21, W * .24 - 21, page_col::kTeamEra, true, W * .03, W * .05,
       [](const TeamPanelFigures& x) { return x.era; }, "##0.00"},
      {"Fielding", P * .75, W * .238 - 21, W * .2491 - 21, page_col::kTeamFieldingPct, false, W * .03, W * .05,
       [](const TeamPanelFigures& x) { return x.pct; }, "#.000"},
  };
  bool first = true;
  for (const List& list : lists) {
    f.CurrentLeft = list.left;
    f.CurrentTop = p.page->PageTopMargin;
    f.Heading(list.heading, list.headingWidth, first);
    first = false;
    f.SetLeaderBorderStart();
    if (statSet == 1) {
      NoGamesPlayed(f, list.noGamesWidth);
      continue;
    }
    TextGrid& grid = p.page->TeamGrid;
    // Each list sorts the grid again by its own key, and GridTeams below must read the order after
    // that.
    grid.SortGeneric(list.key, list.ascending);
    ++f.LeaderImageIndex;
    f.LeaderRowNumber = 0;
    for (int team : GridTeams(grid)) {
      if (!TeamQualifies(p, team)) continue;
      const int firstLabel = OrdinalAndPhoto(f, team, list.ordinalWidth);
      const TeamRecord& r = Record(p, team);
      f.NextColumn("  " + r.TeamCity, W * .1691, TextAlign::Left);
      f.NextColumn(FormatNumber(list.value(TeamPanelFiguresOf(r, statSet)), list.format) + " ", list.valueWidth,
                   TextAlign::Right);
      FinishTeamRow(f, firstLabel, team);
      // Tested once the row is finished, so the thirty-fifth row is still drawn complete.
      if (f.LeaderRowNumber >= 35) break;
    }
    f.SetLeaderBorderStop();
  }
}

}  // namespace bb

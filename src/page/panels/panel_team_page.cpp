/*
 * Builds the opening page's view of one team: a title strip, a streak line at the foot, a batting
 * and a pitching table, and a list of recent games. For each table PlayerRows picks and orders the
 * players, Table draws them and returns the index of each row's name label, and BoldLeaders reads
 * the drawn captions back through those indexes. Positions follow from the frame's last label, so
 * the batting table must be drawn before the pitching table and that before the recent games.
 * TeamPageGames supplies the game count that decides who has played enough to be listed.
 */
#include "page/panels/panel_team_page.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "page/page_grids.h"
#include "page/page_lookups.h"
#include "page/page_standings.h"
#include "page/panel_frame.h"
#include "page/panels/leader_tables.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/colour_contrast.h"
#include "platform/grid/number_text.h"
#include "platform/grid/text_grid.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

using F = LeaderFigure;

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0;
constexpr double kTitleLeft = 40, kTitleTop = 40;
// Room beside a name in its label (the label's own margins).
constexpr double kNameMargin = 90;

bool IsLeagueTeam(int t) { return (t >= 1 && t <= 80) || (t >= 201 && t <= 240); }

// The sum is taken in double, and a team without games gets 0 instead of a division by zero.
double Pct(const TeamRecord& t) {
  const double games = static_cast<double>(t.ReplayWins) + t.ReplayLosses;
  return games > 0 ? t.ReplayWins / games : 0.0;
}

// A cell that is no number reads as 0, which PlayerRows then rejects as a record number.
int GridNumber(const TextGrid& g, int row, int column) {
  double v = 0;
  return PlainNumber(g.Cell(row, column), v) ? static_cast<int>(v) : 0;
}

// A name begins with a number when its leading digits read as one that is not 0.
bool BeginsWithNumber(const std::string& text) {
  const std::string t = Trim(text);
  long long v = 0;
  for (char c : t) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    v = v * 10 + (c - '0');
    // Stops once the value passes a million, so a long run of digits cannot overflow; the answer
    // is already known to be nonzero by then.
    if (v > 1000000) break;
  }
  return v != 0;
}

// The sign picks the wording and the absolute value is printed, so -4 gives "4 Game Losing
// Streak". A streak of 0 would read as a losing one; the callers ask only for streaks of at least
// three games either way.
std::string StreakText(int streak) {
  return BareText(std::abs(streak)) + (streak > 0 ? " Game Winning Streak " : " Game Losing Streak ");
}

// The parent is set only while the label has none, so later redraws leave an existing parent
// alone.
DisplayItem& NamedLabel(OpeningPageModel& page, const char* name) {
  DisplayItem& label = page.Item(name, 0, ItemKind::Text);
  if (label.parent.name.empty()) page.SetParent(label, kLeaderPicture);
  return label;
}

// The position 1..9 he played most in the real set (the lower one on a tie); 0 without games.
int PrimaryPosition(const PlayerRecord& r) {
  int best = 0, games = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int g = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(1, pos))].GamesAtPosition;
    // The strict comparison keeps the lower position on equal games and leaves 0 for a player who
    // has no games at any of the nine.
    if (g > games) {
      games = g;
      best = pos;
    }
  }
  return best;
}

// Innings as the team page writes them: whole innings with ".1" or ".2" for the
// outs left over, nothing after whole innings, and "0.0".."0.2" below one inning.
std::string TeamPageInnings(int outs) {
  // 20 outs give "6.2" and 21 give "7"; 2 outs go to InningsText, which supplies the leading zero.
  if (outs < 3) return InningsText(outs);
  return BareText(outs / 3) + (outs % 3 != 0 ? "." + BareText(outs % 3) : std::string());
}

// One value column of a table. `share` is a fraction of the leader width, used for both the
// heading and the cells so that they line up; `trailer` is the blank space after the value.
struct Column {
  const char* heading;
  double share;
  F figure;
  const char* trailer = " ";
};

// In each value column c (label name + c of each row's name label), the leader's
// label in bold: the highest value above 0, or in column `lowestColumn` the lowest
// below 99999; the earliest row on a tie.
void BoldLeaders(PanelFrame& f, const std::vector<int>& nameLabels, int columns, int lowestColumn) {
  // Relies on a row's labels being numbered consecutively from its name label, so column c sits at
  // name + c. Columns count from 1, and a `lowestColumn` of 0 therefore means that no column ranks
  // by its lowest value.
  for (int c = 1; c <= columns; ++c) {
    int leader = 0;
    double best = 0;
    for (int name : nameLabels) {
      double v = 0;
      // Works on the caption as shown, so values that differ only beyond the printed digits tie,
      // and the earlier row is bolded. Captions that are no number are passed over.
      if (!PlainNumber(Trim(f.Label(name + c).caption), v)) continue;
      const bool lowest = c == lowestColumn;
      // A lowest-value column accepts 0, so an earned run average of 0.00 can lead, whereas the
      // other columns need more than 0.
      const bool takes = lowest ? v < 99999 && (leader == 0 || v < best) : v > 0 && (leader == 0 || v > best);
      if (takes) {
        leader = name + c;
        best = v;
      }
    }
    if (leader != 0) f.Label(leader).font.bold = true;
  }
}

// The playing time a row needs: half the team's games.
bool PlaysEnough(long long count, int games) { return 2 * count >= games; }

// Returns up to `limit` record numbers of the team's players in the order of the sorted grid. The
// sort is done on the page's own grid, which stays in that order afterwards.
std::vector<int> PlayerRows(PanelFrame& f, bool batting, int team, int statSet, int games, int limit) {
  Program& p = f.program();
  TextGrid& grid = batting ? p.page->BatterGrid : p.page->PitcherGrid;
  grid.SortGeneric(batting ? page_col::kBattingAverage : page_col::kEra, false);
  const auto& players = p.working->LeaguePlayerTable;
  std::vector<int> rows;
  // The limit counts accepted players, not grid rows, so players of other teams or with too little
  // playing time use up none of it.
  for (int row = 1; row < grid.Rows() && static_cast<int>(rows.size()) < limit; ++row) {
    const int r = GridNumber(grid, row, page_col::kPlayerId);
    if (r < 1 || r >= static_cast<int>(players.size())) continue;
    const PlayerRecord& pr = players[static_cast<std::size_t>(r)];
    if (pr.PlayerTeamNumber != team) continue;
    long long time = 0;
    if (batting) {
      const LineSum b = SumOfSplits(pr.SplitBattingLines, statSet);
      // Batters are measured by at bats, walks and hit by pitch, pitchers by outs. Over 162 games
      // either needs 81, which for a pitcher is 27 innings.
      time = b.ab + b.bb + b.hbp;
    } else {
      time = pr.PitchingTotals[static_cast<std::size_t>(statSet - 1)].OutsPitched;
    }
    if (PlaysEnough(time, games)) rows.push_back(r);
  }
  return rows;
}

// The table's heading, column headings and rows; the name labels of its rows.
std::vector<int> Table(PanelFrame& f, const char* caption, double top, const std::vector<Column>& columns,
                       const std::vector<int>& players, int statSet, bool batting, double rowOverlap) {
  Program& p = f.program();
  const double N = f.Metrics().newsWidth;
  const double W = f.Metrics().leaderWidth;
  const auto& positions = p.settings->tables.PositionAbbreviations;
  // The names are built and measured before anything is drawn, because the heading and every row
  // share the one width that comes out of it.
  std::vector<std::string> rowNames;
  // The name column as wide as its longest name with his position, the page's share at
  // least: a position cut to its first letter reads as another.
  double nameWidth = 0.19 * N;
  for (int r : players) {
    const PlayerRecord& pr = p.working->LeaguePlayerTable[static_cast<std::size_t>(r)];
    std::string name = " " + Trim(pr.FirstName) + " " + Trim(pr.LastName);
    // Pitching rows carry no position; neither does a batter without fielding games, for whom
    // PrimaryPosition returns 0.
    const int position = batting ? PrimaryPosition(pr) : 0;
    if (position > 0 && static_cast<std::size_t>(position) < positions.size())
      name += " " + positions[static_cast<std::size_t>(position)];
    nameWidth = std::max(nameWidth, f.page().Measure().WidthTwips(name, FontSpec{}) + kNameMargin);
    rowNames.push_back(std::move(name));
  }
  f.CurrentLeft = kTitleLeft;
  f.CurrentTop = top;
  DisplayItem& heading = f.Heading(caption, nameWidth, f.LeaderLabelIndex == 0);
  heading.align = TextAlign::Left;
  for (const Column& c : columns) f.ColumnHeading(std::string(c.heading) + " ", c.share * W, TextAlign::Right);
  std::vector<int> names;
  // The frame's row overlap is shared by everything drawn on it, so the caller's value is kept
  // here and put back after the rows.
  const double overlap = f.RowOverlap;
  f.RowOverlap = rowOverlap;
  for (std::size_t k = 0; k < players.size(); ++k) {
    const int r = players[k];
    const PlayerRecord& pr = p.working->LeaguePlayerTable[static_cast<std::size_t>(r)];
    f.CurrentLeft = kTitleLeft;
    f.RowStart(rowNames[k], nameWidth, TextAlign::Left);
    const int first = f.LeaderLabelIndex;
    names.push_back(first);
    for (const Column& c : columns)
      f.NextColumn((c.figure == F::Innings ? TeamPageInnings(pr.PitchingTotals[static_cast<std::size_t>(statSet - 1)].OutsPitched)
                                           : LeaderFigureText(pr, statSet, c.figure)) +
                       c.trailer,
                   c.share * W, TextAlign::Right);
    // The name and all value labels of the row open the same player.
    for (int i = first; i <= f.LeaderLabelIndex; ++i) f.page().PanelTargets[i] = PanelTarget{PanelTargetKind::Player, r, {}};
  }
  f.RowOverlap = overlap;
  return names;
}

// The order fixes each column's number for BoldLeaders, starting at 1 for the average. The list is
// built once and shared by later calls.
const std::vector<Column>& BattingColumns() {
  static const std::vector<Column> c = {
      {"Avg", 0.055, F::Average}, {"G", 0.055, F::Games},        {"AB", 0.055, F::AtBats},
      {"R", 0.055, F::Runs},      {"H", 0.055, F::Hits},         {"2B", 0.04, F::Doubles},
      {"3B", 0.04, F::Triples},   {"HR", 0.04, F::HomeRuns},     {"RBI", 0.055, F::RunsBattedIn},
      {"BB", 0.055, F::Walks},    {"K", 0.055, F::Strikeouts},   {"SB", 0.04, F::StolenBases},
      {"OB%", 0.065, F::OnBase, "  "}, {"Slug", 0.065, F::Slugging}, {"OPS", 0.065, F::Ops}};
  return c;
}

// The earned run average must stay first: the caller passes 1 as the column in which the lowest
// value leads.
const std::vector<Column>& PitchingColumns() {
  static const std::vector<Column> c = {
      {"ERA", 0.06, F::Era},          {"W", 0.04, F::Wins},           {"L", 0.04, F::Losses},
      {"G", 0.04, F::GamesPitched},   {"CG", 0.04, F::CompleteGames}, {"SV", 0.04, F::Saves},
      {"IP", 0.06, F::Innings},       {"H", 0.05, F::HitsAllowed},    {"HR", 0.04, F::HomeRunsAllowed},
      {"BB", 0.06, F::WalksAllowed},  {"K", 0.06, F::PitcherStrikeouts}};
  return c;
}

std::string Abbreviation(const Program& p, int team) {
  const TeamRecord* t = PageTeamRecord(p, team);
  return t ? Trim(t->TeamAbbreviation) : std::string();
}

// Lists up to ten played games, latest schedule entry first, to the right of the last label drawn.
// That label must be the end of the pitching table, or the list lands in the wrong place.
void RecentGames(PanelFrame& f, int team, double top) {
  Program& p = f.program();
  const double N = f.Metrics().newsWidth;
  const PanelFrame::Place last = f.PlaceOf(f.LeaderLabelIndex);
  f.CurrentLeft = last.left + last.width + 120;
  f.CurrentTop = top;
  f.Heading("Recent Games", 0.25 * N - 14);
  const double left = f.CurrentLeft;
  const auto& schedule = p.calendar->ScheduleTable;
  // Entries are numbered from 1, so the last usable index is the table size less one. An empty
  // table gives -1 and the loop does not run.
  const int count = std::min<int>(p.calendar->ScheduledGameCount, static_cast<int>(schedule.size()) - 1);
  const double overlap = f.RowOverlap;
  int listed = 0;
  for (int i = count; i >= 1 && listed < 10; --i) {
    const ScheduleGameRecord& g = schedule[static_cast<std::size_t>(i)];
    const int visitor = g.GameTeamNumbers[1], home = g.GameTeamNumbers[2];
    // Skips other teams' games and entries whose status is not 'P' without using up one of the ten
    // places.
    if ((visitor != team && home != team) || g.ScheduledGameStatus != 'P') continue;
    f.RowOverlap = listed == 0 ? 5 : 6;
    ++listed;
    f.CurrentLeft = left;
    const std::string month = Trim(PageMonthName(p, g.ScheduledMonth)).substr(0, 3);
    f.RowStart(" " + month + " " + BareText(g.ScheduledDay), 0.08 * N, TextAlign::Left);
    const int first = f.LeaderLabelIndex;
    const int v = g.FinalRuns[1], h = g.FinalRuns[2];
    const bool won = home == team ? h >= v : v > h;
    f.NextColumn(won ? "W" : "L", 0.02 * N, TextAlign::Left);
    // The visitor's runs come first whichever side the team was on; the letter before the score
    // tells how the game went for this team.
    f.NextColumn(" " + BareText(v) + "-" + " " + BareText(h), 0.065 * N, TextAlign::Center);
    // A home game names the visitor after blanks, an away game names the host after "@".
    f.NextColumn(home == team ? "   " + Abbreviation(p, visitor) : "@" + Abbreviation(p, home), 0.085 * N, TextAlign::Left);
    for (int l = first; l <= f.LeaderLabelIndex; ++l)
      f.page().PanelTargets[l] = PanelTarget{PanelTargetKind::Game, 0, Trim(g.BoxScoreName)};
  }
  f.RowOverlap = overlap;
}

}  // namespace

// Counts the replayed games once there are any; before that it falls back on the season length of
// the era row for the team's year. A team not in use, or a year without an era row, gives 0.
int TeamPageGames(const Program& p, int team) {
  const TeamRecord* t = PageTeamRecord(p, team);
  if (t == nullptr || t->TeamInUse != 1) return 0;
  if (t->ReplayWins > 0 || t->ReplayLosses > 0) return t->ReplayWins + t->ReplayLosses;
  const EraRecord* era = PageEraRow(p, 1, t->TeamSeasonYear);
  return era ? era->EraSeasonGames : 0;
}

// One more than the number of teams in use in the same division with a strictly better percentage,
// so equal teams share a place: .600, .600 and .550 rank 1, 1 and 3. Returns 0 for a team that has
// not played, and the title then names no place.
int TeamPagePlace(const Program& p, int team) {
  const TeamRecord* t = PageTeamRecord(p, team);
  if (t == nullptr || (t->ReplayWins == 0 && t->ReplayLosses == 0)) return 0;
  const int division = StandingsDivision(p, team);
  const double pct = Pct(*t);
  int place = 1;
  for (int other : AllTeamNumbers()) {
    const TeamRecord& o = p.directory->TeamTable[static_cast<std::size_t>(other)];
    if (other == team || o.TeamInUse != 1 || StandingsDivision(p, other) != division) continue;
    if (Pct(o) > pct) ++place;
  }
  return place;
}

void DisplaySnapShotFavoriteTeam(PanelFrame& f) {
  Program& p = f.program();
  OpeningPageModel& page = f.page();
  const int team = f.PanelTeamNumber;
  // The team number indexes the team table directly below, so anything outside the two league
  // ranges leaves before that.
  if (!IsLeagueTeam(team)) return;
  const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
  if (t.TeamInUse == 1) p.working->TeamSlot = 1;
  const double W = f.Metrics().leaderWidth;
  const int games = TeamPageGames(p, team);
  int statSet = p.page->PageStatSet == 2 ? 2 : 1;
  // A league that hides real statistics forces set 2, whatever set the page has chosen.
  if (p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1) statSet = 2;

  // The title bar.
  std::string name = Trim(t.TeamNickname);
  // The season year is put in front unless the nickname already opens with a number, which avoids
  // showing the year twice.
  if (!BeginsWithNumber(t.TeamNickname)) name = BareText(t.TeamSeasonYear) + " " + name;
  std::string caption = "  " + name + "   " + BareText(t.ReplayWins) + "-" + BareText(t.ReplayLosses) + "  ";
  const int place = TeamPagePlace(p, team);
  const auto& ordinals = p.settings->tables.OrdinalNames;
  if (place >= 1 && place <= 10 && static_cast<std::size_t>(place) < ordinals.size())
    caption += "  " + ordinals[static_cast<std::size_t>(place)] + " Place";
  // The title mentions a streak from five games on, the line at the foot from three, so a streak
  // of four appears only at the foot.
  if (t.WinStreak >= 5 || t.WinStreak <= -5) caption += "  " + StreakText(t.WinStreak);
  // A strip of the team's colours, its text in the team's own colour where that reads
  // on it, else in black or white.
  DisplayItem& title = NamedLabel(page, "TeamLabel");
  BlankPageLabel(title);
  title.caption = caption;
  title.backColor = t.HomeBackColor;
  title.foreColor = ReadableForeColour(t.HomeBackColor, t.HomeForeColor);
  title.backOpaque = true;
  title.rect = {RoundTwips(kTitleLeft), RoundTwips(kTitleTop), RoundTwips(W - 80), RoundTwips(f.Metrics().labelHeight)};
  title.visible = true;

  // The streak line at the foot: the team's, or a long hitting streak of its own players.
  DisplayItem& streak = NamedLabel(page, "StreakLabel");
  BlankPageLabel(streak);
  // Hidden until one of the two streaks below qualifies, so a streak shown at an earlier drawing
  // does not linger.
  streak.visible = false;
  streak.backColor = title.backColor;
  streak.foreColor = title.foreColor;
  streak.backOpaque = true;
  // At the picture's foot, above the row of lists and captions that stands there.
  const double streakTop = std::min<double>(page.LeaderPicture().rect.height, f.Metrics().choiceListTop) - f.Metrics().labelHeight - 80;
  streak.rect = {RoundTwips(kTitleLeft), RoundTwips(streakTop), title.rect.width, title.rect.height};
  if (t.WinStreak >= 3 || t.WinStreak <= -3) {
    streak.caption = " " + StreakText(t.WinStreak);
    streak.visible = true;
  }
  const auto& players = p.working->LeaguePlayerTable;
  int hitter = 0, hitStreak = 0;
  const std::int64_t count = std::min<std::int64_t>(p.working->LeaguePlayerCount, static_cast<std::int64_t>(players.size()) - 1);
  for (std::int64_t r = 1; r <= count; ++r) {
    const PlayerRecord& pr = players[static_cast<std::size_t>(r)];
    if (pr.PlayerTeamNumber != team) continue;
    const int s = pr.BattingExtrasByKind[1].CurrentHitStreak;
    // On equal streaks the player later in the table is taken. The starting value of 0 lets in a
    // player without a streak, but the test for 10 games below drops him.
    if (s >= hitStreak) {
      hitStreak = s;
      hitter = static_cast<int>(r);
    }
  }
  // Replaces the team's streak only when more than twice as long: 12 games beat a team streak of 5
  // but not one of 6, since 12 is not above 12.
  if (hitter != 0 && hitStreak >= 10 && hitStreak > 2 * std::abs(static_cast<int>(t.WinStreak))) {
    streak.caption = " " + Trim(players[static_cast<std::size_t>(hitter)].LastName) + " With A " + BareText(hitStreak) +
                     " Game Hitting Streak ";
    streak.visible = true;
  }
  f.DisplayLogo();
  f.DisplayCoachImage();

  // The two tables.
  const std::vector<int> batters = PlayerRows(f, true, team, statSet, games, 20);
  const std::vector<int> battingNames =
      Table(f, " Batting", title.rect.top + title.rect.height + 50, BattingColumns(), batters, statSet, true, 5);
  BoldLeaders(f, battingNames, static_cast<int>(BattingColumns().size()), 0);
  const PanelFrame::Place lastBatting = f.PlaceOf(f.LeaderLabelIndex);
  // Two label heights below the top of the last batting row, which leaves one empty row between
  // the tables.
  const double pitchingTop = lastBatting.top + 2 * lastBatting.height;
  const std::vector<int> pitchers = PlayerRows(f, false, team, statSet, games, 12);
  const std::vector<int> pitchingNames =
      Table(f, " Pitching", pitchingTop, PitchingColumns(), pitchers, statSet, false, f.RowOverlap);
  BoldLeaders(f, pitchingNames, static_cast<int>(PitchingColumns().size()), 1);

  // Drawn only for statistics set 2, and last, because its left edge is taken from the final label
  // of the pitching table.
  if (statSet == 2 && games > 0) RecentGames(f, team, pitchingTop);
}

}  // namespace bb

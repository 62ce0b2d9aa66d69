#include "page/page_bottom_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/session/game_state.h"
#include "manager/computer_lineups.h"
#include "page/page_lookups.h"
#include "page/page_model.h"
#include "page/panel_frame.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "store/gameday/game_day_inputs.h"
#include "store/gameday/pitcher_rest.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

std::string Dashes(std::size_t n) { return std::string(n, '-'); }

// The grid's columns as shares of its width, rounded as the grid keeps them.
void Widths(TextGrid& g, double width, std::initializer_list<double> shares) {
  std::size_t c = 0;
  for (double share : shares) g.columnWidths[c++] = static_cast<int>(LayoutWhole(width * share));
}

// A new row for a game, after a separator row when the date changed.
int GameRow(TextGrid& g, int& lastKey, int key, std::size_t dashes) {
  if (key != lastKey && g.Rows() > 2) {
    const int separator = g.AddRow();
    for (auto& cell : g.cells[U(separator)]) cell = Dashes(dashes);
  }
  lastKey = key;
  return g.AddRow();
}

// The heading row white on black, and row 1 kept empty and out of sight.
void Headings(TextGrid& g) {
  g.fixedRows = 1;
  g.fixedForeColor = 0xFFFFFF;
  g.fixedBackColor = 0;
  g.SetRowHidden(1, true);
}

std::string Abbreviation(const Program& p, int team) {
  const TeamRecord* record = PageTeamRecord(p, team);
  return record ? Trim(record->TeamAbbreviation) : std::string();
}

std::string City(const Program& p, int team) {
  const TeamRecord* record = PageTeamRecord(p, team);
  return record ? Trim(record->TeamCity) : std::string();
}

// Earned runs per nine innings of the replay season, at most 999, cut (not
// rounded) to two decimals.
double ReplayEra(const PlayerRecord& r) {
  const PitchingTotalsLine& t = r.PitchingTotals[U(kReplayKind - 1)];
  if (t.OutsPitched < 1) return 0;
  double era = std::min(t.EarnedRuns * 9.0 / (t.OutsPitched / 3.0), 999.0);
  if (era > 0) era = std::floor(era * 100 + 1e-7) / 100;
  return era;
}

// The played games newest first: month 12 down to 1, day 31 down to 1, within a
// day the results from the last to the first. `take` gets each and says whether
// to go on.
template <typename Take>
void NewestFirst(const Program& p, Take take) {
  const auto& cal = *p.calendar;
  const int count = std::min<int>(cal.GameResultCount, static_cast<int>(cal.GameResultTable.size()) - 1);
  // Results by date once, rather than a walk of the table per day.
  std::array<std::vector<int>, 13 * 32> byDate;
  for (int n = 1; n <= count; ++n) {
    const GameResultRecord& r = cal.GameResultTable[U(n)];
    if (r.ScheduledMonth >= 1 && r.ScheduledMonth <= 12 && r.ScheduledDay >= 1 && r.ScheduledDay <= 31)
      byDate[U(r.ScheduledMonth * 32 + r.ScheduledDay)].push_back(n);
  }
  for (int month = 12; month >= 1; --month)
    for (int day = 31; day >= 1; --day) {
      const auto& games = byDate[U(month * 32 + day)];
      for (auto it = games.rbegin(); it != games.rend(); ++it)
        if (!take(cal.GameResultTable[U(*it)], month * 100 + day)) return;
    }
}

// The inning count in brackets past nine innings.
std::string InningsNote(const GameResultRecord& r) {
  return r.InningsPlayed > 9 ? "(" + BareText(r.InningsPlayed) + ")" : " ";
}

void RecentView(Program& p, OpeningPageModel& page, double width) {
  TextGrid& g = page.OpeningGrid;
  g.Reset(2, 7);
  g.Cell(0, 4) = "             Recent Games";
  Widths(g, width, {.085, .09, .09, .05, .2, .2, .4});
  Headings(g);
  int lastKey = -1;
  NewestFirst(p, [&](const GameResultRecord& r, int key) {
    if (g.Rows() >= 201) return false;
    const int row = GameRow(g, lastKey, key, 99);
    auto& cells = g.cells[U(row)];
    cells[0] = PageMonthName(p, r.ScheduledMonth) + SignedText(r.ScheduledDay);
    cells[1] = " " + Abbreviation(p, r.GameTeamNumbers[1]) + SignedText(r.FinalRuns[1]);
    cells[2] = Abbreviation(p, r.GameTeamNumbers[2]) + SignedText(r.FinalRuns[2]);
    cells[3] = InningsNote(r);
    cells[4] = " W: " + LeftIn(r.WinningPitcherText, 20);
    cells[5] = "L: " + LeftIn(r.LosingPitcherText, 20);
    // The note: the save, then the better star line, then either team's note.
    std::string note = Trim(r.SavePitcherText).size() > 3 ? "S: " + r.SavePitcherText : "";
    std::size_t side = 0;
    if (r.StarScores[1] > r.StarScores[0]) side = 1;
    if (Trim(note).size() < 6 || r.StarScores[side] >= 7) note = LeftIn(r.StarLines[side], 60);
    if (Trim(r.TeamNotes[1]).size() > 4) note = Trim(r.TeamNotes[1]);
    if (Trim(r.TeamNotes[2]).size() > 4) note = Trim(r.TeamNotes[2]);
    cells[6] = note;
    page.RecentGameBoxFile[row] = Trim(r.BoxScoreName);
    return g.Rows() != 202;
  });
}

void HeadlinesView(Program& p, OpeningPageModel& page, double width) {
  TextGrid& g = page.OpeningGrid;
  g.Reset(2, 5);
  g.Cell(0, 4) = "Headlines";
  Widths(g, width, {.09, .09, .09, .05, .73});
  Headings(g);
  int lastKey = -1;
  bool passed = false;  // a game and its separator went past 202 rows
  NewestFirst(p, [&](const GameResultRecord& r, int key) {
    if (passed && g.Rows() >= 502) return false;
    const int row = GameRow(g, lastKey, key, 99);
    auto& cells = g.cells[U(row)];
    cells[0] = PageMonthName(p, r.ScheduledMonth) + SignedText(r.ScheduledDay);
    cells[1] = Abbreviation(p, r.GameTeamNumbers[1]) + SignedText(r.FinalRuns[1]) + " ";
    cells[2] = Abbreviation(p, r.GameTeamNumbers[2]) + SignedText(r.FinalRuns[2]);
    cells[3] = InningsNote(r);
    cells[4] = LeftIn(r.GameHeadline, 58);
    page.RecentGameBoxFile[row] = Trim(r.BoxScoreName);
    if (g.Rows() == 202) return false;
    if (g.Rows() > 202) passed = true;
    return true;
  });
}

// Swaps the program's random generator for the page's while the starters are
// worked out, so a paint takes no draw from the game's stream.
class PageDraws {
 public:
  PageDraws(Program& p, OpeningPageModel& page) : p_(p), page_(page) { std::swap(p_.rng, page_.PanelRng); }
  ~PageDraws() { std::swap(p_.rng, page_.PanelRng); }
  PageDraws(const PageDraws&) = delete;
  PageDraws& operator=(const PageDraws&) = delete;

 private:
  Program& p_;
  OpeningPageModel& page_;
};

// The probable starter of one side of a scheduled game, named as the computer
// would choose him today: the team loaded into the side's slot, its pitchers'
// rest worked out for the game's date.
std::string ComputerStarterText(Program& p, OpeningPageModel& page, const ScheduleGameRecord& game, int side) {
  WorkingSet& w = *p.working;
  GameState& g = *p.game;
  const int team = game.GameTeamNumbers[U(side)];
  const int savedSlot = w.TeamSlot, savedTeam = w.CurrentTeam, savedGameOfDay = g.CurrentGameOfDay;
  const int savedMonth = g.ScheduleMonth, savedDay = g.ScheduleDay;
  int starter = 0;
  {
    PageDraws draws(p, page);
    w.TeamSlot = side;
    w.CurrentTeam = team;
    w.SlotTeamNumber[U(side)] = team;
    LoadTeam(p);
    g.ScheduleMonth = game.ScheduledMonth;
    g.ScheduleDay = game.ScheduledDay;
    g.CurrentGameOfDay = game.GameNumberOfDay >= 1 && game.GameNumberOfDay <= 2 ? game.GameNumberOfDay : 1;
    // The game's facts as a scheduled league game in progress would give them,
    // handed over directly: no program-wide game flag goes up.
    GameDayInputs in = GatherGameDayInputs(p, side);
    in.GameInProgress = true;
    in.ScheduledGame = true;
    in.LeagueGame = true;
    in.ExhibitionGame = false;
    in.ScheduleMonth = game.ScheduledMonth;
    in.ScheduleDay = game.ScheduledDay;
    in.GameNumberOfDay = g.CurrentGameOfDay;
    SetPreviousFourDates(p, in);
    ComputePitcherRestAndFatigue(p, side, in);
    starter = ProbableStartingPitcher(p, side);
  }
  w.TeamSlot = savedSlot;
  w.CurrentTeam = savedTeam;
  g.CurrentGameOfDay = savedGameOfDay;
  g.ScheduleMonth = savedMonth;
  g.ScheduleDay = savedDay;
  if (starter < 1 || starter > 100) return "";
  const PlayerRecord& r = w.PlayerTable[U(side)][U(starter)];
  const PitchingTotalsLine& t = r.PitchingTotals[U(kReplayKind - 1)];
  return Trim(r.ShortName) + SignedText(t.Wins) + "-" + BareText(t.Losses) + ", " + FormatNumber(ReplayEra(r), "##0.00");
}

// The starter the side's stored daily lineup names for the game.
std::string DailyStarterText(const Program& p, const ScheduleGameRecord& game, int side) {
  const int team = game.GameTeamNumbers[U(side)];
  const TeamRecord* record = PageTeamRecord(p, team);
  if (record == nullptr) return "";
  const ManagerRecord& m = p.directory->ManagerTable[U(team)];
  const ManagerLineupRecord& plan = p.directory->ManagerPlanTable[U(team)];
  const int gameOfDay = game.GameNumberOfDay >= 1 && game.GameNumberOfDay <= 2 ? game.GameNumberOfDay : 1;
  int roster = 0;
  for (int slot = 1; slot <= 10; ++slot) {
    const DailyLineupEntry cell = DailyLineupCell(m, plan, game.ScheduledMonth, game.ScheduledDay, gameOfDay, slot);
    if (cell.position == 1) roster = cell.roster;
  }
  if (roster < 1 || roster > 100) return "";
  const int number = record->RosterPlayerNumbers[U(roster)];
  const auto& table = p.working->LeaguePlayerTable;
  if (number <= 0 || number >= static_cast<int>(table.size())) return "";
  const PlayerRecord& r = table[U(number)];
  const PitchingTotalsLine& t = r.PitchingTotals[U(kReplayKind - 1)];
  return Trim(r.LastName) + " " + BareText(t.Wins) + "-" + BareText(t.Losses) + ", " + FormatNumber(ReplayEra(r), "###0.00");
}

void UpcomingView(Program& p, OpeningPageModel& page, double width) {
  TextGrid& g = page.OpeningGrid;
  g.Reset(2, 7);
  g.Cell(0, 1) = "  Upcoming Games";
  g.columnWidths.assign(7, 0);
  g.columnWidths[0] = static_cast<int>(LayoutWhole(width * .09));
  g.columnWidths[1] = static_cast<int>(LayoutWhole(width * .91));
  Headings(g);
  const auto& cal = *p.calendar;
  const int count = std::min<int>(cal.ScheduledGameCount, static_cast<int>(cal.ScheduleTable.size()) - 1);
  // The unplayed games by date and game of the day, each date's in schedule order.
  std::array<std::vector<int>, 13 * 32 * 3> byDate;
  for (int i = 1; i <= count; ++i) {
    const ScheduleGameRecord& e = cal.ScheduleTable[U(i)];
    if (e.ScheduledGameStatus != 'U' || e.GameTeamNumbers[1] == 0 || e.GameTeamNumbers[2] == 0) continue;
    if (e.ScheduledMonth < 1 || e.ScheduledMonth > 12 || e.ScheduledDay < 1 || e.ScheduledDay > 31) continue;
    if (e.GameNumberOfDay < 1 || e.GameNumberOfDay > 2) continue;
    byDate[U((e.ScheduledMonth * 32 + e.ScheduledDay) * 3 + e.GameNumberOfDay)].push_back(i);
  }
  const bool daily = p.rules->LeagueRules.UseDailyLineups == 1;
  std::array<bool, 241> named{};
  const int savedRoster = p.working->RosterIndex;
  const int savedGame = p.game->CurrentScheduleGame;
  int listed = 0, lastKey = -1;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      for (int number = 1; number <= 2; ++number)
        for (int i : byDate[U((month * 32 + day) * 3 + number)]) {
          if (listed >= 21 || g.Rows() > 40) goto done;
          const ScheduleGameRecord& e = cal.ScheduleTable[U(i)];
          const int row = GameRow(g, lastKey, month * 100 + day, 299);
          ++listed;
          p.game->CurrentScheduleGame = i;
          std::array<std::string, 3> text;
          for (int side : {1, 2}) {
            const int team = e.GameTeamNumbers[U(side)];
            if (daily) {
              text[U(side)] = DailyStarterText(p, e, side);
              continue;
            }
            // A team already named in this list is looked up only once.
            if (team >= 1 && team <= 240 && named[U(team)]) {
              text[U(side)] = "TBD";
              continue;
            }
            text[U(side)] = ComputerStarterText(p, page, e, side);
            if (team >= 1 && team <= 240) named[U(team)] = true;
          }
          p.game->CurrentScheduleGame = savedGame;
          auto& cells = g.cells[U(row)];
          cells[0] = PageMonthName(p, month) + " " + SignedText(day);
          std::string line = " " + City(p, e.GameTeamNumbers[1]);
          if (!text[1].empty()) line += " (" + text[1] + ")";
          line += " @ " + City(p, e.GameTeamNumbers[2]);
          if (!text[2].empty()) line += " (" + text[2] + ")";
          cells[1] = line;
          page.UpcomingGameIndex[row] = i;
        }
done:
  p.working->RosterIndex = savedRoster;
  p.game->CurrentScheduleGame = savedGame;
}

}  // namespace

void PaintBottomGrid(Program& p, OpeningPageModel& page, const BottomGridInput& in) {
  page.RecentGameBoxFile.clear();
  page.UpcomingGameIndex.clear();
  DisplayItem& item = page.Item("OpeningGrid", 0, ItemKind::Control);
  if (item.parent.name.empty()) page.SetParent(item, kNewsPicture);
  const double available = in.height - in.standingsBottom - 2.75 * in.viewListHeight - in.captionHeight;
  page.Touch();
  if (in.teamsInUse == 0 || available < 500) {
    item.visible = false;
    page.OpeningGrid.Reset(0, 0);
    return;
  }
  const double width = in.width - 300;
  item.rect = {150, RoundTwips(in.standingsBottom + 1.5 * in.lastLabelHeight), RoundTwips(width), RoundTwips(available)};
  item.visible = true;
  switch (in.view) {
    case kUpcomingView: UpcomingView(p, page, width); break;
    case kHeadlinesView: HeadlinesView(p, page, width); break;
    case kRecentGamesView: RecentView(p, page, width); break;
    default: page.OpeningGrid.Reset(2, 0); break;
  }
}

}  // namespace bb

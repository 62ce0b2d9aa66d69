/*
 * Turns the table of played games into display lines, and a chosen line back into a box score.
 * BuildLeagueGamesSummary loads the scores, keeps the games that pass Listed, sorts their table
 * indexes and formats them through LeagueGameLine. Beside the text it records the table index
 * behind each line, which ShowLeagueGameBox uses to find the game again, so the two lists must
 * keep the same length and order.
 */
#include "reports/league/summaries/league_games_summary.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/game/game_result_record.h"
#include "records/settings/settings_record.h"
#include "reports/team/team_game_list.h"
#include "store/league/game_results.h"
#include "store/settings/text_tables.h"

namespace bb {

namespace {

// A negative number becomes 0 instead of wrapping round to a huge index.
std::size_t U(int n) { return static_cast<std::size_t>(std::max(n, 0)); }

std::string City(const Program& p, int team) {
  const auto& teams = p.directory->TeamTable;
  return team >= 1 && U(team) < teams.size() ? Trim(teams[U(team)].TeamCity) : std::string();
}

// The dates and games of the day the list walks through; a game outside them is not
// listed.
bool Listed(const GameResultRecord& g) {
  return g.ScheduledMonth >= 1 && g.ScheduledMonth <= 12 && g.ScheduledDay >= 1 && g.ScheduledDay <= 31 &&
         g.GameNumberOfDay <= 5;
}

// Packs month, day and game number so that plain comparison gives date order: 4 July, game 2 is
// 7042. The limits in Listed keep the day and game parts from spilling into the month.
int Key(const GameResultRecord& g) { return g.ScheduledMonth * 1000 + g.ScheduledDay * 10 + g.GameNumberOfDay; }

}  // namespace

std::string LeagueGameLine(const Program& p, int resultIndex) {
  const GameResultRecord& g = p.calendar->GameResultTable[U(resultIndex)];
  std::string line = g.ResultGameKind == 'P' ? "P-" : "  ";
  line += TableText(p.settings->tables.MonthNames, g.ScheduledMonth) + " " + RightIn(BareText(g.ScheduledDay), 2) + " ";
  // Seven blanks take the room of a text such as "12 Inn ", so the teams start in the same column
  // either way.
  line += g.InningsPlayed == 9 ? std::string(7, ' ') : RightIn(BareText(g.InningsPlayed), 2) + " Inn ";
  std::string game;
  for (int side = 1; side <= 2; ++side) {
    if (side == 2) game += ", ";
    game += City(p, g.GameTeamNumbers[U(side)]) + "(" + Trim(g.RecordAfterGame[U(side)]) + ")" +
            SignedText(g.FinalRuns[U(side)]);
  }
  line += LeftIn(game, 50);
  line += "  " + LeftIn(g.WinningPitcherText, 18) + " " + LeftIn(g.LosingPitcherText, 18) + " " +
          LeftIn(g.SavePitcherText, 18);
  return line;
}

LeagueGamesSummary BuildLeagueGamesSummary(Program& p) {
  LoadGameScores(p);
  LeagueGamesSummary s;
  s.HeaderLabel = "  Date " + std::string(61, ' ') + "Win                Loss               Save";
  const CalendarState& c = *p.calendar;
  // Games start at slot 1, so the last usable index is size - 1; an empty table gives -1 and the
  // loop does not run.
  const int count = std::min<int>(c.GameResultCount, static_cast<int>(c.GameResultTable.size()) - 1);
  std::vector<int> games;
  for (int i = 1; i <= count; ++i)
    if (Listed(c.GameResultTable[U(i)])) games.push_back(i);
  // One stable sort by date and game of the day; games of one key keep their file order.
  const bool oldestFirst = p.settings->record.Get(setting::GameLogSortOrder) == 1;
  std::stable_sort(games.begin(), games.end(), [&](int a, int b) {
    const int ka = Key(c.GameResultTable[U(a)]), kb = Key(c.GameResultTable[U(b)]);
    return oldestFirst ? ka < kb : ka > kb;
  });
  // -1 means no game has been written yet, which keeps dashes from appearing above the first one.
  int lastDate = -1;
  for (int i : games) {
    const GameResultRecord& g = c.GameResultTable[U(i)];
    const int date = g.ScheduledMonth * 100 + g.ScheduledDay;
    if (lastDate >= 0 && date != lastDate) {
      s.BoxList.push_back(std::string(150, '-'));
      // 0 can stand for a separator because game indexes start at 1.
      s.LeagueGameLineResults.push_back(0);
    }
    lastDate = date;
    s.BoxList.push_back(LeagueGameLine(p, i));
    s.LeagueGameLineResults.push_back(i);
  }
  return s;
}

bool ShowLeagueGameBox(Program& p, const LeagueGamesSummary& s, int line) {
  if (line < 0 || U(line) >= s.BoxList.size()) return false;
  const std::string& text = s.BoxList[U(line)];
  // The line is judged by its text as well as its stored index before any box score is looked up.
  if (text.size() < 40 || text.rfind("---", 0) == 0 || s.LeagueGameLineResults[U(line)] == 0) return false;
  const std::optional<std::vector<std::string>> lines = TeamBoxViewLines(p, s.LeagueGameLineResults[U(line)], true);
  if (!lines) return false;
  PresentReport(p, *lines, "BOX");
  return true;
}

std::vector<std::string> LeagueGamesSummaryText(const LeagueGamesSummary& s) {
  std::vector<std::string> out{s.HeaderLabel};
  out.insert(out.end(), s.BoxList.begin(), s.BoxList.end());
  return out;
}

}  // namespace bb

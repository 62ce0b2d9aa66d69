/*
 * Lays out the three-line score as text: a heading with date and inning numbers, then one row for
 * each side. The two public writers differ only in the LineScoreShape they fill in, and WriteLines
 * does the work for both. It reads the game state and the records of the teams in slots 1 and 2,
 * and changes neither. The helpers for team label, slot record and leading side stand alone, so
 * other reports can use them without writing a line score.
 */
#include "game/text/line_score.h"

#include <cctype>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "platform/bytes/bytes.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/settings/text_tables.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// The defaults give the plain line score. The box variant changes the cell column and switches on
// the tags it needs.
struct LineScoreShape {
  std::size_t cellColumn = 23;
  int year = 0;
  bool playoffTag = false;
  bool wonLost = false;
  bool blankAfterLabel = false;
};

// Starts from the game's own month and day, and takes the schedule entry's date instead when the
// game number lies inside the schedule table.
std::string DateText(Program& p, int year) {
  const GameState& g = *p.game;
  const auto& months = p.settings->tables.MonthNames;
  int month = g.ScheduleMonth, day = g.ScheduleDay;
  const auto& sked = p.calendar->ScheduleTable;
  // The flag is asked first: while a box score's text is laid out on the crew, the
  // box set clears the schedule game of a game not from the schedule.
  if (g.ScheduledGameFlag == "Y" && g.CurrentScheduleGame > 0 && U(g.CurrentScheduleGame) < sked.size()) {
    month = sked[U(g.CurrentScheduleGame)].ScheduledMonth;
    day = sked[U(g.CurrentScheduleGame)].ScheduledDay;
  }
  return Trim(TableText(months, month)) + " " + BareText(day) + "," + SignedText(year);
}

// Cells are two wide up to inning 9 and three wide from inning 10. Two blanks follow every third
// inning up to 36. The heading and both rows go through here, which keeps their columns aligned.
void InningCell(ReportLines& out, int inning, const std::string& text) {
  out.Put(RightIn(text, inning <= 9 ? 2 : 3));
  if (inning % 3 == 0 && inning <= 36) out.Put("  ");
}

void WriteLines(Program& p, ReportLines& out, const LineScoreShape& shape) {
  const GameState& g = *p.game;
  out.Put(DateText(p, shape.year));
  if (shape.playoffTag) out.Put(" Playoff - Game " + BareText(PlayoffSeriesGameNumber(p)));
  out.PadTo(shape.cellColumn);
  for (int i = 1; i <= g.Inning; ++i) InningCell(out, i, BareText(i));
  out.Put("    R  H  E").End();
  const int leading = LineScoreLeadingSide(p);
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& t = SlotTeamRecord(p, side);
    out.Put(TeamYearLabel(t));
    if (shape.wonLost) out.Put(" " + BareText(t.ReplayWins) + "-" + BareText(t.ReplayLosses));
    if (shape.blankAfterLabel) out.Put(" ");
    // PadTo ends the line when the label already reaches the column, so with column 23 a label of
    // 23 characters would push its cells onto a line of their own.
    out.PadTo(shape.cellColumn);
    for (int i = 1; i <= g.Inning; ++i) {
      const int runs = g.InningRuns[U(side)][U(InningRow(i))];
      // With side 2 ahead 4-3 in the ninth and no runs in its half, the cell shows "-" instead of
      // 0. A run scored there, or a tied game, shows the number.
      const bool unplayed = i == g.Inning && side == 2 && leading == 2 && runs == 0;
      InningCell(out, i, unplayed ? " -" : BareText(runs));
    }
    out.Put("   " + TwoWide(g.RunsBySide[U(side)]) + " " + TwoWide(g.HitsBySide[U(side)]) + " " +
            TwoWide(g.ErrorsBySide[U(side)]))
        .End();
  }
}

}  // namespace

int LineScoreLeadingSide(const Program& p) { return p.game->RunsBySide[1] < p.game->RunsBySide[2] ? 2 : 1; }

// An empty slot or a number beyond the team table gives a shared blank record, so callers can use
// the reference without a check.
const TeamRecord& SlotTeamRecord(const Program& p, int side) {
  static const TeamRecord kNone{};
  const int team = p.working->SlotTeamNumber[U(side)];
  const auto& table = p.directory->TeamTable;
  return team > 0 && U(team) < table.size() ? table[U(team)] : kNone;
}

// City "27 Reds" with season 1927 becomes "1927 Reds", while "1927 Reds" stays as it is because
// its number is at least 100. The bound of 100000 in the loop keeps a long run of digits from
// overflowing.
std::string TeamYearLabel(const TeamRecord& t) {
  const std::string city = TrimRight(t.TeamCity);
  if (city.empty() || !std::isdigit(static_cast<unsigned char>(city[0]))) return BareText(t.TeamSeasonYear) + " " + city;
  long long number = 0;
  for (std::size_t i = 0; i < city.size() && std::isdigit(static_cast<unsigned char>(city[i])) && number < 100000; ++i)
    number = number * 10 + (city[i] - '0');
  if (number >= 100) return city;
  if (t.TeamSeasonYear >= 2000) return "20" + city;
  if (t.TeamSeasonYear >= 1900) return "19" + city;
  if (t.TeamSeasonYear >= 1800) return "18" + city;
  return city;
}

// A playoff number outside 1 to 5 reads table 1, and a series outside 1 to 15 counts as game 1.
// With series wins of 2 and 1 the result is 4.
int PlayoffSeriesGameNumber(const Program& p) {
  const CalendarState& c = *p.calendar;
  const int number = c.PlayoffNumber >= 1 && c.PlayoffNumber <= 5 ? c.PlayoffNumber : 1;
  const int series = p.game->GamePlayoffSeries;
  if (series < 1 || series > 15) return 1;
  const PlayoffStateRecord& r = c.PlayoffTable[U(number)];
  return r.SeriesHomeWins[U(series)] + r.SeriesOtherWins[U(series)] + 1;
}

void WriteLineScore(Program& p, ReportLines& out) {
  LineScoreShape shape;
  shape.year = GameSeasonYear(p);
  WriteLines(p, out, shape);
}

void WriteBoxLineScore(Program& p, ReportLines& out) {
  LineScoreShape shape;
  shape.cellColumn = 30;
  shape.blankAfterLabel = true;
  shape.year = p.calendar->LeagueSeasonYear;
  const bool playoff = p.game->PlayoffGameFlag == "Y";
  shape.playoffTag = playoff;
  // The records appear only once the game is over, and not for kind "E" or a playoff game.
  shape.wonLost = p.session.GameOver == "Y" && p.session.GameKind != "E" && !playoff;
  WriteLines(p, out, shape);
}

}  // namespace bb

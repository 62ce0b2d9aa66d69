/*
 * Hurts at most one batter after a game, keeps count of the days each player has gone without
 * rest, and rolls his form. The injury draw writes to the player's record and the game's note, and
 * queues a history line in the journal. The steps share InjuredUntilMonth: 1 to 12 is the month of
 * a return date, while 99 and above mark a player who needs rest. Some draws are made even when
 * the result is already settled, so moving one behind a test changes the draws that follow.
 */
#include "game/posting/post_game_injury.h"

#include <algorithm>
#include <string>

#include "engine/driver/injuries.h"
#include "engine/driver/injury_history.h"
#include "engine/driver/injury_inputs.h"
#include "engine/driver/driver_tools.h"
#include "engine/lines/play_lines.h"
#include "engine/session/date_journal.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "game/posting/posting_common.h"
#include "game/saved_game_names.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/journal/journal.h"
#include "records/team_record.h"

namespace bb {
namespace {

constexpr const char* kInjuryHistoryFileName = "ZTInjuryHistory.txt";

// A nonzero month rules out resting players as well as hurt ones. Whoever threw a pitch is passed
// over, and a batter needs an at bat or a walk.
bool Candidate(Program& p, int side, int k) {
  if (!OnSideTeam(p, side, k)) return false;
  const PlayerRecord& r = SlotPlayer(p, side, k);
  if (r.InjuredUntilMonth != 0 || r.ActiveFlag != 0 || p.game->GamePitchCount[U(side)][U(k)] != 0) return false;
  const GameFigures f = FiguresOf(r);
  return f.bat.AtBats + f.bat.BasesOnBalls >= 1;
}

void QueueHistoryLine(Program& p, Journal& j, const std::string& line) {
  QueueLineAtEnd(j, p.LeagueFile(kInjuryHistoryFileName), line);
}

// The real-season games decide, and a tie, including none of either, gives "P".
std::string HistoryPosition(const PlayerRecord& r) {
  return r.BattingExtrasByKind[kRealKind - 1].GamesPlayed > r.PitchingTotals[kRealKind - 1].GamesPitched
             ? MainPositionText(r)
             : "P";
}

}  // namespace

// Returns the hurt player's roster place, or 0 for nobody. The side is written only with a nonzero
// place, and its pointer may be null.
int DrawPostGameInjury(Program& p, Journal& j, int* hurtSide) {
  GameState& g = *p.game;
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  // Every operand is drawn, as the whole condition is always worked out.
  const bool drawn = RandomInt(p, 5) == 1;
  // The room left in the note varies: a draw of 10 lets in a note shorter than 30 characters.
  const bool noteRoom = static_cast<int>(g.InjuryNoteText.size()) < RandomInt(p, 30) + 20;
  const bool doubleheader = g.driver.DoubleheaderGame == 1 || SecondGameOfDoubleheader(p);
  if (!drawn || rules.LeagueRuleFlags[rule_flag::kPostGameInjuries] != 1 || rules.UseDailyLineups == 1 || !noteRoom ||
      doubleheader)
    return 0;
  int side = 0, k = 0;
  // Place and side are drawn blind, so thirty misses end the search with nobody hurt.
  for (int tries = 0; tries < 30; ++tries) {
    const int pick = RandomInt(p, 100), s = RandomInt(p, 2);
    if (Candidate(p, s, pick)) {
      side = s;
      k = pick;
      break;
    }
  }
  if (k == 0) return 0;
  const bool hurt = p.working->InjuryEligible[U(side)][U(k)] == 1;
  if (!(RandomInt(p, 3) == 1 && hurt)) return 0;
  PlayerRecord& r = SlotPlayer(p, side, k);
  const ReturnDate back = SetInjuryReturnDate(p, static_cast<int>(p.working->InjuryLengthDays[U(side)][U(k)]));
  const int days = g.driver.InjuryDays;
  // Without a later calendar date and more than one day out, nothing is recorded or noted, yet the
  // injury type below is still set and the place returned.
  if (DateKey(back.month, back.day) > DateKey(g.ScheduleMonth, g.ScheduleDay) && days > 1) {
    r.InjuredUntilMonth = ClampToByte(back.month);
    r.InjuredUntilDay = ClampToByte(back.day);
    g.InjuryNoteText = Trim(g.InjuryNoteText + "    " + Trim(r.ShortName) + "(" + ShortMonthName(back.month) +
                            NumberText(back.day) + ")");
    InjuryHistoryItem item;
    item.gameMonth = g.ScheduleMonth;
    item.gameDay = g.ScheduleDay;
    item.teamCity = TeamOf(p, SlotTeam(p, side)).TeamCity;
    item.firstName = r.FirstName;
    item.lastName = r.LastName;
    item.position = HistoryPosition(r);
    item.back = back;
    QueueHistoryLine(p, j, InjuryHistoryLine(item));
  }
  // Later draws override earlier ones. An injury of 25 days moves to the last range when its draw
  // is below 5.
  int type = RandomInt(p, 21);
  if (RandomInt(p, 10) == 1) type = RandomInt(p, 10) + 50;
  if (days > RandomInt(p, 20) + 20) type = RandomInt(p, 22) + 79;
  SetCurrentInjuryType(p, side, k, type, 0);
  if (hurtSide) *hurtSide = side;
  return k;
}

void KeepRestDays(Program& p, int side, int k, const GameFigures& f) {
  GameState& g = *p.game;
  PlayerRecord& r = SlotPlayer(p, side, k);
  if (g.LineupSpotCode[U(side)][U(k)] <= 0) {
    // Sitting out clears a rest mark but leaves a real return date alone.
    if (r.InjuredUntilMonth > 12) r.InjuredUntilMonth = r.InjuredUntilDay = 0;
    r.ConsecutiveDaysPlayed = 0;
    return;
  }
  const int pa = f.PlateAppearances();
  int fg = 0;
  for (int pos = 1; pos <= 9; ++pos) fg += f.field[U(pos)]->GamesAtPosition;
  // Fielding or two plate appearances make a day played; a lone pinch-hit appearance ends the run.
  // The cap keeps the count within a byte.
  if (fg > 0 || pa > 1) r.ConsecutiveDaysPlayed = static_cast<std::uint8_t>(std::min(250, r.ConsecutiveDaysPlayed + 1));
  else r.ConsecutiveDaysPlayed = 0;
  if (fg + pa <= 0) return;
  // Playing on while marked for rest raises the mark, up to 199.
  if (r.InjuredUntilMonth > 98) r.InjuredUntilMonth = static_cast<std::uint8_t>(std::min(199, r.InjuredUntilMonth + RandomInt(p, 3)));
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  if (rules.RequireRestDaysForPositionPlayers != 1 || r.InjuredUntilMonth != 0 || rules.UseDailyLineups == 1) return;
  const double need = p.working->ConsecutiveDaysLimit[U(side)][U(k)];
  const int days = r.ConsecutiveDaysPlayed;
  // Both tests are worked out whole, so all five numbers are drawn.
  const int a = RandomInt(p, 4), b = RandomInt(p, 4);
  const int c = RandomInt(p, 25), d = RandomInt(p, 7), e = RandomInt(p, 7);
  // With a limit of 30 and draws a = 3 and b = 1, rest falls due at 32 days. The second test gives
  // long limits another chance: at 40, with c = 10, d = 2 and e = 6, it is due at 36.
  if (days >= need + a - b || (need >= c + 25 && days >= need + d - e)) r.InjuredUntilMonth = 99;
}

// Form is normally 4. The first roll moves it around that, as in 4 + 3 - 1 = 6, and the rarer
// second roll replaces the first.
void RollDailyForm(Program& p, int side, int k) {
  PlayerRecord& r = SlotPlayer(p, side, k);
  int form = 4;
  if (RandomInt(p, 5) == 1) form = 4 + RandomInt(p, 3) - RandomInt(p, 3);
  if (RandomInt(p, 10) == 1) form = RandomInt(p, 7);
  if (form < 1 || form > 7) form = 4;
  r.FormLevel = static_cast<std::uint8_t>(form);
}

}  // namespace bb

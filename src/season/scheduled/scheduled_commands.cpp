/*
 * Carries out the commands of the scheduled-games window: pausing, resuming, joining or ending a
 * run, changing schedule entries and settings, and showing box reports. The commands share the
 * session flags, the AutoPlayRun and the schedule in memory; a changed setting is saved at once.
 * Many of them first refuse with a beep while a game is in progress or held by a pause rule, and
 * the commands that end a run clear the flags behind that test. Schedule entries count from 1 to
 * ScheduledGameCount, and sides are 1 and 2, with 2 the home side.
 */
#include "season/scheduled/scheduled_commands.h"

#include <cctype>
#include <cstddef>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/menus/game_menu_commands.h"
#include "game/text/box_report.h"
#include "game/text/game_texts.h"
#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "season/autoplay/auto_play.h"
#include "season/scheduled/scheduled_state.h"
#include "season/scheduled/shown_date.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "records/game/box_score_record.h"
#include "records/schedule_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

int Count(Program& p) { return p.calendar->ScheduledGameCount; }
// The number is not checked here, so callers must pass one that lies within the table.
ScheduleGameRecord& Entry(Program& p, int i) { return p.calendar->ScheduleTable[U(i)]; }
bool InGame(Program& p) { return p.session.GameInProgress == "Y"; }

// The report file "VPC.txt" the viewer shows, rewritten with `lines` (a failure is
// told, and the old file is not shown as this report).
void WriteReportLines(Program& p, const std::vector<std::string>& lines) {
  ReportWriter out(p);
  out.Lines(lines);
  out.Close();
}

// Turns 'N' entries back to 'U' and leaves other statuses alone, among them 'P' for a played game.
// The schedule is saved even if no entry changed.
void ReleaseMarks(Program& p) {
  for (int i = 1; i <= Count(p); ++i)
    if (Entry(p, i).ScheduledGameStatus == 'N') Entry(p, i).ScheduledGameStatus = 'U';
  SaveSchedule(p);
}

// The false result lets a command beep and leave in one return statement.
bool Refuse(Program& p) {
  p.Prompt().Beep();
  return false;
}

// InGame reads GameInProgress, so after this call the commands below are refused only if
// AutoPlayPauseRuleHit is still 1.
void StopFlags(Program& p) {
  p.session.GameInProgress = "N";
  p.session.AutoPlayRunning = "N";
  Game(p).ScheduledGameFlag = "N";
  Game(p).QuickPlayMode = 0;
}

}  // namespace

// Keeps more than a cancel does: the clicked date, the window's state and the team of slot 1 stay
// as they are, and AutoPlayPaused records the pause.
void PauseScheduledRun(Program& p, AutoPlayRun& run) {
  run.KeepDisplayedDay = 0;
  p.working->SlotTeamNumber[2] = 0;
  StopFlags(p);
  run.AutoPlayPaused = "Y";
  run.TimerContinuation = "N";
  ReleaseMarks(p);
}

// Beyond stopping the run, this forgets the clicked date and empties both team slots, leaving slot
// 1 current with no team.
void CancelScheduledRun(Program& p, ScheduledGamesState& s, AutoPlayRun& run) {
  run.KeepDisplayedDay = 0;
  s.CalendarDateClicked = 0;
  s.KeepScheduledGamesState = 0;
  p.session.BusyFlag = 0;
  StopFlags(p);
  run.TimerContinuation = "N";
  ReleaseMarks(p);
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = 0;
  w.SlotTeamNumber[1] = w.SlotTeamNumber[2] = 0;
}

// Drops the hold without making a request, so the next one is left to the pause rules.
void ContinueHeldGame(Program& p, AutoPlayRun& run) {
  p.session.AutoPlayRunning = "N";
  run.TimerContinuation = "N";
  run.AutoPlayPauseRuleHit = 0;
  run.AutoPlayPaused = "N";
}

// ApplyPauseRules uses up PauseAfterNextPlay after the next play and holds there whatever the play
// did, provided one of the two teams is a pause team.
void NextPlayOfHeldGame(Program& p, AutoPlayRun& run) {
  p.session.AutoPlayRunning = "N";
  run.TimerContinuation = "N";
  run.AutoPlayPauseRuleHit = 0;
  run.PauseAfterNextPlay = 1;
}

// While the request is 1, ApplyPauseRules answers 0 for each play, the last one included, so the
// game is not held again.
void FinishHeldGame(Program& p, AutoPlayRun& run) {
  p.session.AutoPlayRunning = "N";
  run.TimerContinuation = "N";
  run.AutoPlayFinishRequested = 1;
  run.AutoPlayPauseRuleHit = 0;
}

// An exit replaces a finish request that is still standing. With GameOver at "Y", JoinHeldGame
// will no longer take the game over.
void ExitHeldGame(Program& p, AutoPlayRun& run) {
  run.AutoPlayExitRequested = 1;
  run.AutoPlayFinishRequested = 0;
  p.session.BusyFlag = 0;
  p.session.GameOver = "Y";
  StopFlags(p);
  run.SelectedGamesExist = 0;
  run.TimerContinuation = "N";
  run.AutoPlayPaused = "N";
  ReleaseMarks(p);
  run.AutoPlayPauseRuleHit = 0;
}

// Returns the same lines that go to the report file. GameInProgress stays "Y" afterwards, so
// commands that test InGame go on refusing.
std::vector<std::string> LiveGameBoxReport(Program& p, AutoPlayRun& run) {
  p.session.GameInProgress = "Y";
  // The window's box reports keep every play of a long game.
  std::vector<std::string> lines = GameBoxSoFarLines(p, "Temp.box", true);
  WriteReportLines(p, lines);
  p.session.GameUnderway = "Y";
  p.session.AutoPlayRunning = "N";
  run.TimerContinuation = "N";
  return lines;
}

// Hands the held game over to human managers on both sides. It returns false, with nothing
// changed, when no inning has begun or the game is over.
bool JoinHeldGame(Program& p, AutoPlayRun& run) {
  GameState& g = Game(p);
  if (g.Inning <= 0 || p.session.GameOver == "Y") return false;
  p.session.AutoPlayRunning = "N";
  run.TimerContinuation = "N";
  g.SideManagerKind[1] = "H";
  g.SideManagerKind[2] = "H";
  // A game number outside the schedule has no entry to update; then only the game's own managers
  // change.
  if (g.CurrentScheduleGame > 0 && g.CurrentScheduleGame <= Count(p))
    Entry(p, g.CurrentScheduleGame).SideManagerKinds[1] = Entry(p, g.CurrentScheduleGame).SideManagerKinds[2] = 'H';
  p.session.GameUnderway = "Y";
  // The run set the game up: the game screen goes on from the held play instead
  // of setting it up again.
  p.session.GameSetupConfirmed = "Y";
  g.QuickPlayMode = 0;
  run.AutoPlayPauseRuleHit = 0;
  p.session.BusyFlag = 0;
  return true;
}

// Returns the kind now in force, or 0 when refused. A kind other than 'C' or 'H' is left alone and
// returned as it is.
char SwitchCoach(Program& p, int game, int side) {
  if (side == 1 && InGame(p)) {
    Refuse(p);
    return 0;
  }
  char& kind = Entry(p, game).SideManagerKinds[U(side)];
  if (kind == 'C') kind = 'H';
  else if (kind == 'H') kind = 'C';
  SaveSchedule(p);
  return kind;
}

// The start slot moves with the flag, by six: a day game in slot 2 becomes a night game in slot 8,
// and switching again brings back slot 2.
bool SwitchDayNight(Program& p, ScheduledGamesState& s, int game) {
  ScheduleGameRecord& e = Entry(p, game);
  if (e.ScheduledGameStatus == 'P') {
    p.Prompt().Message("This game has been played!", "This game has been played!");
    return false;
  }
  // Upper case makes 'd' count as 'D'. A flag that is neither day nor night becomes 'D', and its
  // slot stays put.
  const char was = static_cast<char>(std::toupper(static_cast<unsigned char>(e.DayNightFlag)));
  e.DayNightFlag = was == 'D' ? 'N' : 'D';
  auto& slots = p.calendar->GameStartSlot;
  // The slots are a separate table that may be shorter than the schedule. A night slot below 6 is
  // not lowered, as the byte would wrap round to a large value.
  if (U(game) < slots.size()) {
    if (was == 'D') slots[U(game)] = static_cast<std::uint8_t>(slots[U(game)] + 6);
    else if (was == 'N' && slots[U(game)] >= 6) slots[U(game)] = static_cast<std::uint8_t>(slots[U(game)] - 6);
  }
  ClearPaintCache(s);
  SaveSchedule(p);
  return true;
}

// Team 0 gives both sides of every game to the computer. Any other number makes only that team's
// sides human and leaves its opponents and the remaining games as they were.
bool ChooseFavoriteTeam(Program& p, int team) {
  if (Game(p).ScheduledGameFlag == "Y") return Refuse(p);
  const std::string q = team == 0 ? "Set All Games And Teams To Computer Coached?"
                                  : "Set All " + Trim(p.directory->TeamTable[U(team)].TeamCity) +
                                        " Games To Human Coached?";
  // An answer other than Yes returns before the schedule is touched.
  if (p.Prompt().Message(q, q, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) return false;
  for (int i = 1; i <= Count(p); ++i) {
    ScheduleGameRecord& e = Entry(p, i);
    if (team == 0) {
      e.SideManagerKinds[1] = e.SideManagerKinds[2] = 'C';
      continue;
    }
    // Both sides are tested, since the team may be the visitor in one game and at home in another.
    if (e.GameTeamNumbers[1] == team) e.SideManagerKinds[1] = 'H';
    if (e.GameTeamNumbers[2] == team) e.SideManagerKinds[2] = 'H';
  }
  SaveSchedule(p);
  return true;
}

// The setting goes to every entry of the schedule whatever its status, so games already played are
// changed too.
bool SetAllManagers(Program& p, ScheduledGamesState& s, const AutoPlayRun& run, ManagerSetting which) {
  if (which == ManagerSetting::AllHomeHuman ? InGame(p) : run.AutoPlayPauseRuleHit == 1) return Refuse(p);
  for (int i = 1; i <= Count(p); ++i) {
    ScheduleGameRecord& e = Entry(p, i);
    switch (which) {
      case ManagerSetting::AllComputer: e.SideManagerKinds[1] = e.SideManagerKinds[2] = 'C'; break;
      case ManagerSetting::AllHuman: e.SideManagerKinds[1] = e.SideManagerKinds[2] = 'H'; break;
      case ManagerSetting::AllHomeHuman: e.SideManagerKinds[2] = 'H'; break;
    }
  }
  ClearPaintCache(s);
  SaveSchedule(p);
  ClearTileTables(s);
  SetMonthDate(p, s, run.LeagueDisplayChoice);
  return true;
}

// The league display choice lies in the league rules' reserved pair 585..586 (the
// byte before the ten-minute ticker's), read and written in the record's image.

int StoredLeagueDisplay(Program& p) {
  // The result is always 0, 1 or 2: an image too short to hold the byte, or a larger value in it,
  // counts as 0.
  const Bytes& raw = p.rules->LeagueRules.raw;
  const int choice = raw.size() > kLeagueDisplayChoiceAt ? raw[kLeagueDisplayChoiceAt] : 0;
  return choice <= 2 ? choice : 0;
}

void SetPlayHumanGamesLast(Program& p, bool on) {
  p.settings->record.Set(setting::PlayHumanGamesLast, static_cast<std::uint8_t>(on ? 1 : 0));
  SaveSetupFile(p);
}

// Reading can also write: a stored tab above 4 is set to 0 and saved, so callers get 0 to 4.
int StoredLeaderTab(Program& p) {
  SettingsRecord& r = p.settings->record;
  if (r.Get(setting::LeaderTabChoice) > 4) {
    r.Set(setting::LeaderTabChoice, std::uint8_t{0});
    SaveSetupFile(p);
  }
  return r.Get(setting::LeaderTabChoice);
}

// A tab out of range or already chosen returns early, which spares writing the setup file.
void ChooseLeaderTab(Program& p, int tab) {
  if (tab < 0 || tab > 4 || p.settings->record.Get(setting::LeaderTabChoice) == tab) return;
  p.settings->record.Set(setting::LeaderTabChoice, static_cast<std::uint8_t>(tab));
  SaveSetupFile(p);
}

// The mark 99 is stored before the function returns true, so the tip is due once and later calls
// get false.
bool RosterTipDue(Program& p) {
  SettingsRecord& r = p.settings->record;
  if (r.Get(setting::RosterTipShown) == 99) return false;
  r.Set(setting::RosterTipShown, std::uint8_t{99});
  SaveSetupFile(p);
  return true;
}

// The choice is kept in the run for this session and in the rules image for StoredLeagueDisplay to
// read back, which accepts only 0 to 2. The marks and flags of a run are cleared before the date
// is set again under the new choice.
bool ChooseLeagueDisplay(Program& p, ScheduledGamesState& s, AutoPlayRun& run, int choice) {
  if (run.AutoPlayPauseRuleHit == 1 || InGame(p)) return Refuse(p);
  ClearPaintCache(s);
  run.LeagueDisplayChoice = choice;
  Bytes& raw = p.rules->LeagueRules.raw;
  // A short image is filled up with zeros to the full record length, so the byte written next lies
  // inside it; the bytes already there are kept.
  if (raw.size() < kLeagueRulesRecordLength) raw.resize(kLeagueRulesRecordLength, 0);
  raw[kLeagueDisplayChoiceAt] = static_cast<std::uint8_t>(choice);
  SaveLeagueRules(p);
  s.CalendarDateClicked = 0;
  s.KeepScheduledGamesState = 0;
  StopFlags(p);
  ReleaseMarks(p);
  ClearTileTables(s);
  SetMonthDate(p, s, choice);
  return true;
}

// The speed goes to the run for use now and to the settings for later. The setting is a single
// byte, so a value above 255 would not survive storing.
bool ChooseComputerGameSpeed(Program& p, AutoPlayRun& run, int speed) {
  if (run.AutoPlayPauseRuleHit == 1 || InGame(p)) return Refuse(p);
  run.ComputerGameSpeed = speed;
  p.settings->record.Set(setting::ComputerGameSpeed, static_cast<std::uint8_t>(speed));
  SaveSetupFile(p);
  return true;
}

bool SwitchTenMinuteTicker(Program& p, ScheduledGamesState& s, const AutoPlayRun& run) {
  if (run.AutoPlayPauseRuleHit == 1 || InGame(p)) return Refuse(p);
  auto& ticker = p.rules->LeagueRules.TenMinuteTicker;
  // Any nonzero value becomes 0, so the setting ends as 0 or 1. TileBoxReport withholds reports
  // only while it is exactly 1.
  ticker = ticker != 0 ? 0 : 1;
  ClearPaintCache(s);
  SaveLeagueRules(p);
  return true;
}

// The beep on refusal is given here, so a caller has only to stop when the answer is false.
bool WindowCommandAllowed(Program& p, const AutoPlayRun& run) {
  if (run.AutoPlayPauseRuleHit == 1 || InGame(p)) return Refuse(p);
  return true;
}

bool CloseScheduledWindow(Program& p) {
  // Read first, because GameInProgress is cleared below. A close during a game is answered with
  // false, but the flag is then "N" and the next call returns true.
  const bool refused = InGame(p);
  if (refused) p.Prompt().Beep();
  ReleaseMarks(p);
  Game(p).QuickPlayMode = 0;
  Game(p).ScheduledGameFlag = "N";
  p.session.GameInProgress = "N";
  return !refused;
}

bool TileBoxReport(Program& p, ScheduledGamesState& s, int tile) {
  // Set ahead of the checks, so it also applies when the click ends in a beep or a message.
  s.SkipNextActivate = 1;
  if (InGame(p)) return Refuse(p);
  if (tile < 0 || U(tile) >= s.ShownGames.size()) return false;
  // Tiles count from 0, while the value found in ShownGames is the game's number in the schedule.
  const int game = s.ShownGames[U(tile)];
  Game(p).CurrentScheduleGame = game;
  const ScheduleGameRecord& e = Entry(p, game);
  if (e.ScheduledGameStatus != 'P') {
    p.Prompt().Message("This game has not been played", "This game has not been played");
    return false;
  }
  if (p.rules->LeagueRules.TenMinuteTicker == 1) {
    const std::string m = "Game has been played but may not be viewed while the ten minute ticker is turned on.";
    p.Prompt().Message(m, m);
    return false;
  }
  p.session.AutoPlayRunning = "N";
  s.KeepScheduledGamesState = 1;
  AssembleBoxReport(p, TrimRight(e.BoxScoreName), e.BoxFormatCode);
  p.session.GameInProgress = "N";
  return true;
}

// An older box gives its header's lines; a current one gives the short box or, with extended
// records, the full text and its optional parts. Any other read result leaves the report empty,
// and the empty report is still written and returned.
std::vector<std::string> AssembleBoxReport(Program& p, const std::string& storedName, int boxFormatCode) {
  std::vector<std::string> lines;
  // The schedule and the news keep the name without its ".BOX".
  const std::string boxFile = BoxSetFileName(storedName);
  const BoxReadResult read = ReadBoxScore(p, boxFile, boxFormatCode);
  if (read == BoxReadResult::OlderLayout) {
    // An older edition's box: its header's own text lines are the whole report.
    if (auto legacy = ReadLegacyBoxHeader(p, boxFile))
      for (const std::string& line : legacy->ShortBoxLines) lines.push_back(TrimRight(line));
  } else if (read == BoxReadResult::Read) {
    const BoxScoreSet& set = Game(p).BoxSet;
    WorkingSet& w = *p.working;
    // LoadTeam is given only the program, so the slot and team must be set before each call. The
    // header's teams count from 0 and the slots from 1. Both teams stay in the working set
    // afterwards, with slot 2 current.
    for (int slot = 1; slot <= 2; ++slot) {
      w.TeamSlot = slot;
      w.CurrentTeam = set.BoxHeaderRecord.TeamNumber[U(slot - 1)];
      w.SlotTeamNumber[U(slot)] = w.CurrentTeam;
      LoadTeam(p);
    }
    const std::vector<std::string> sheet = SaveScoresheetText(p);
    const std::vector<std::string> plays = SavePlayByPlayText(p);
    const BoxScoreHeaderRecord& h = set.BoxHeaderRecord;
    // The stored count is also held to the size of the array, so a count too large for it cannot
    // read past the end.
    for (int i = 0; i < h.ShortBoxLineCount && U(i) < h.ShortBoxLines.size(); ++i)
      lines.push_back(TrimRight(h.ShortBoxLines[U(i)]));
    // The extended text replaces the short lines gathered above instead of following them, and
    // only this form can carry the scoresheet and the plays.
    if (h.ExtendedRecordsFlag == 1) {
      lines.clear();
      const BoxTextRecord& t = set.BoxTextTable;
      for (int i = 0; i < t.BoxLineCount && U(i) < t.BoxLines.size(); ++i) lines.push_back(t.BoxLines[U(i)]);
      auto append = [&](const std::vector<std::string>& part) {
        // Three empty lines set each added part off from what comes before it.
        lines.insert(lines.end(), 3, std::string());
        lines.insert(lines.end(), part.begin(), part.end());
      };
      if (p.settings->record.Get(setting::BoxIncludeScoresheet) == 1) append(sheet);
      // Every play-by-play line is kept, however long the game.
      if (p.settings->record.Get(setting::BoxIncludePlayByPlay) == 1) append(plays);
    }
  }
  WriteReportLines(p, lines);
  return lines;
}

}  // namespace bb

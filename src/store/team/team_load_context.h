// What the steps of loading a team need to know about the program's state,
// gathered once by the loader: the team and slot, the game being set up, the
// league rules that decide availability, and the league folder's name. The steps
// take this instead of reaching into the program, so each can be tested alone.
#pragma once

#include <string>

namespace bb {

struct TeamLoadContext {
  int Team = 0;      // the team being loaded (CurrentTeam)
  int Slot = 1;      // the working slot 1..4 (TeamSlot)
  int SlotTeam = 0;  // the team the caller put into the slot (SlotTeamNumber)

  bool GameInProgress = false;  // a game is being set up or played
  bool Exhibition = false;      // that game is an exhibition
  int ScheduleMonth = 0;        // today's date
  int ScheduleDay = 0;
  int CurrentScheduleGame = 0;
  int CurrentGameOfDay = 0;

  // League rules.
  int UseDailyLineups = 0;
  int UseTransactionDates = 0;
  int IgnoreAdditionalTransactionDates = 0;
  int ExhibitionRosterRules = 0;
  bool AlternateRealityRatings = false;
  bool CatcherFatigue = false;

  // Only the author's season tools raise these.
  bool StatsReloadFlag = false;
  bool TransactionsRegistering = false;
  // A transaction import is writing the availability dates: they stay as stored.
  bool TransactionImportRunning = false;

  // The players' extra and versus-team records are left unread (PartialTeamLoad).
  bool SkipSecondRecords = false;

  // The league folder as the league names it, ending in a backslash (the folder
  // name decides a few league-wide rules).
  std::string LeagueFolderText;

  // The other team of the same game's set-up was loaded just before this one, and
  // nothing came between: what that load asked the disk about the league folder,
  // the program folder's tables and the played games still holds.
  bool AfterOpponentsLoad = false;
  // The team the caller loads next, right after this one and with nothing between
  // (0: none said): this load's walk over the played games marks its dates too.
  int NextTeam = 0;

  bool ExhibitionWithoutRosterRules() const { return GameInProgress && Exhibition && ExhibitionRosterRules != 1; }
  bool WorkSlot() const { return Slot >= 3; }
};

// A player counts as "of the team" when his team number is the team being loaded.
inline bool IsOfTeam(int playerTeamNumber, const TeamLoadContext& c) { return playerTeamNumber == c.Team; }

}  // namespace bb

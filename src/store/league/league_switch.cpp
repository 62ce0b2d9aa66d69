#include "store/league/league_switch.h"

#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"
#include "store/league/league_player_scan.h"
#include "store/league/league_rules.h"
#include "program/directory_state.h"
#include "store/league/playoffs.h"
#include "store/league/record_book.h"
#include "store/league/schedule.h"

namespace bb {

void ReloadLeague(Program& p) {
  // A save of this league cut short after its commit is finished before anything is read.
  ReplayLeagueJournal(p, p.folders.ActiveLeagueFolder);
  // Another league may keep its photos elsewhere: the team editor lists them afresh.
  p.settings->PhotoListStale = 1;
  // The record book is the active league's own.
  p.rules->RecordsFolder.clear();
  LoadTeamDirectory(p);
  SaveTeamDirectory(p);
  LeaguePlayerFacts facts = ScanLeaguePlayers(p);
  p.directory->RealParksSeason = facts.RealParksSeason;
  p.directory->LeagueFlyBallShare = facts.FlyBallShare;
  p.directory->LeagueCatcherFlyShare = facts.CatcherFlyShare;
  p.directory->LeagueRunningRating = facts.RunningRating;
  if (p.directory->ShortSeasonScale != facts.Season2020Scale) {
    // The season-length factors the directory's load works out depend on the scale.
    p.directory->ShortSeasonScale = facts.Season2020Scale;
    LoadTeamDirectory(p);
  }
  LoadLeagueRules(p);
  LoadPlayoffs(p);
  LoadSchedule(p);
  LoadRecordBook(p);
}

}  // namespace bb

// Makes the test league the one the recent-league list names, after the settings'
// first run, so that routines that read the settings again (and with them the
// active league) stay in it.
#pragma once

#include "store/league/data_folders.h"
#include "program/program.h"
#include "store/settings/settings.h"
#include "program/settings_state.h"

namespace bb::test {

inline void RememberActiveLeague(Program& p) {
  std::string league = p.folders.ActiveLeagueFolder.string();
  LoadSetupFile(p);  // the first run makes the Seasons folder the active league
  p.settings->RecentLeagueFolders = {league};
  SaveRecentFolders(p);
}

}  // namespace bb::test

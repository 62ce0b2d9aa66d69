// The opening page prepared once after a bench opens its league, as the program does
// when its main window comes up with that league.
#pragma once

#include <string>

#include "page/opening_page.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"

namespace bench {

// The page reads the settings again, and with them the active league: the bench's
// league is first made the one the recent list names first, as opening it from the
// menu does.
inline void RememberActiveLeague(bb::Program& p) {
  auto& recent = p.settings->RecentLeagueFolders;
  const std::string league = p.folders.ActiveLeagueFolder.string();
  if (!recent.empty() && recent.front() == league) return;
  recent.insert(recent.begin(), league);
  bb::SaveRecentFolders(p);
}

inline void PrepareOpeningPageOnce(bb::Program& p) {
  RememberActiveLeague(p);
  bb::PrepareOpeningPage(p);
}

}  // namespace bench

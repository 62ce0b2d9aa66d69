// The opening page prepared once after a bench opens its league, as the program does
// when its main window comes up with that league.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "page/opening_page.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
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

// The first opening of an old season that was never replayed builds its free-agent
// pool, which appends records to the player file the bench then measures: the line
// printed says whether that happened here.
inline void PrepareOpeningPageOnce(bb::Program& p) {
  RememberActiveLeague(p);
  const std::int64_t before = bb::PlayerRecordCount(p.LeagueFile(bb::kPlayerFileName));
  const bool built = p.rules->LeagueRules.FreeAgentPoolMarker == 153;
  bb::PrepareOpeningPage(p);
  const std::int64_t after = bb::PlayerRecordCount(p.LeagueFile(bb::kPlayerFileName));
  const bool now = !built && p.rules->LeagueRules.FreeAgentPoolMarker == 153;
  std::filesystem::path league = p.folders.ActiveLeagueFolder;
  if (league.filename().empty()) league = league.parent_path();
  std::printf("%s: free-agent pool %s (%lld player records, %lld appended by this opening)\n",
              league.filename().string().c_str(),
              now ? "built by this opening" : built ? "built before" : "not built", static_cast<long long>(after),
              static_cast<long long>(after - before));
}

}  // namespace bench

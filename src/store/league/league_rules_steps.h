// The steps of loading the league rules, in the order the loader runs them.
// Each takes what it needs of the league, so tests can run one step alone.
#pragma once

#include <filesystem>
#include <string>

#include "store/league/league_rules.h"

namespace bb {

struct Program;

// What the era-dependent defaults need to know about the league.
struct LeagueFacts {
  int Team1Year = 0;      // the season year of team 1
  bool Team1InUse = false;
  int SeasonYear = 0;     // the season of the highest-numbered team 1..80 in use, 0 when none
  std::string FolderText; // the league folder without its final separator
};

// Reads the facts from the active league's team file.
LeagueFacts ReadLeagueFacts(Program& p);

// Display, pause and photo groups, before the settings are consulted.
void ApplyEarlyRuleGroups(LeagueRulesRecord& r, const LeagueFacts& f);
// The remaining option groups with their era-dependent defaults.
void ApplyLateRuleGroups(LeagueRulesRecord& r, const LeagueFacts& f);
// League names, the league season year, favourites, clamps and the roster limits group.
void ApplyLeagueNameAndRosterGroups(LeagueRulesRecord& r, const LeagueFacts& f);
// Rules window flags, warnings, the computer general manager and the usage tables.
void ApplyUsageAndWarningGroups(LeagueRulesRecord& r);
// A projection league turns daily lineups off once per season year.
void ApplyProjectionRule(LeagueRulesRecord& r, const LeagueFacts& f);
// Scheduled games, suspensions, films, era, standings, park effects, weather, EPC.
void ApplyGameOptionGroups(LeagueRulesRecord& r, const LeagueFacts& f);

// True when the player file's ratings look unset or out of range.
bool RatingsNeedRegeneration(const std::filesystem::path& playerFile);

}  // namespace bb

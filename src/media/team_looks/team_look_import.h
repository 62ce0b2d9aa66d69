// The look of another league's teams (nicknames, abbreviations, colours, logos)
// taken over by the active league's teams of the same city. The source files are
// read into tables of their own and never written; the active league's team and
// manager records that change are written back record by record, and the league
// tables in memory follow. Logo pictures the source folder holds are copied into the
// team logo folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/manager_record.h"
#include "records/team_record.h"

namespace bb {

struct Program;

// Team numbers 1..80 and 201..240 of a league folder, read without changing it
// (a missing file gives blank records). Index = team number.
struct TeamLookTables {
  std::vector<TeamRecord> teams;
  std::vector<ManagerRecord> managers;
  std::vector<ManagerLineupRecord> plans;
};
TeamLookTables ReadTeamLookTables(const std::filesystem::path& leagueFolder);

// Copies the look of `from` onto `to` (the team record and both manager records).
// Logo names that are not bare file names are not taken; their names are added to
// `refused`.
void CopyTeamLook(const TeamRecord& from, const ManagerRecord& fromManager, const ManagerLineupRecord& fromPlan,
                  TeamRecord& to, ManagerRecord& toManager, ManagerLineupRecord& toPlan,
                  std::vector<std::string>& refused);

struct TeamLookResult {
  std::vector<int> teamsChanged;  // active-league team numbers, in order
  int logosCopied = 0;
  std::vector<std::string> refusedNames;
};

inline constexpr const char* kTeamLookDuringGame = "Team colors, nicknames and logos cannot be imported during a game.";

// "Import": asks "Import from <folder>", then takes the look over. Refused with a
// message while a game is in progress. None when refused or answered No.
std::optional<TeamLookResult> ImportTeamColorsNicknamesLogos(Program& p, const std::filesystem::path& sourceFolder);

}  // namespace bb

// The free-agent pool of the draft screen: the whole player file read into the
// league tables, repaired and completed in memory, the free agents decided, and for
// every free agent the values a computer general manager chooses by (a primary
// position, a batting value per fielding position, a starter or reliever value).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/player/player_record.h"

namespace bb {

struct Program;

inline constexpr int kFreeAgentTeam = 99;
// Leagues above this size skip the corrections and the combined free agents.
inline constexpr int kPoolCorrectionLimit = 3000;
// The name-keyed corrections, a data file of the program folder.
inline constexpr const char* kDraftCorrectionsFileName = "DraftCorrections.txt";

// A team number of the league: 1..80 or 201..240.
bool LeagueTeamNumber(int team);

// The real season's lines of a record.
StatLine AgentBatting(const PlayerRecord& r);   // against left- and right-handers together
StatLine AgentPitching(const PlayerRecord& r);  // the same, allowed
const PitchingTotalsLine& AgentTotals(const PlayerRecord& r);
const BattingExtraLine& AgentExtras(const PlayerRecord& r);
// Plate appearances of the combined batting line.
int CombinedPlateAppearances(const PlayerRecord& r);

// One row of the name-keyed correction table.
enum class DraftCorrectionKind { DeleteFreeAgent, ClearPitcherRange, CatcherArmOne };
struct DraftCorrection {
  std::string FullName;  // trimmed first name, a blank, trimmed last name
  int Season = 0;        // StatYear
  // When not empty, team 1's TeamCity (trimmed) and TeamSeasonYear must match too.
  std::string TeamOneCity;
  int TeamOneYear = 0;
  DraftCorrectionKind Kind = DraftCorrectionKind::CatcherArmOne;
};
// Reads the table: one row a line, fields separated by "|": full name, season,
// team 1's city and season (both empty for none), and the correction ("delete",
// "clear-pitcher-range" or "catcher-arm-1"). Blank lines and lines starting "#" are
// skipped, and so is a line that does not read; a missing file is an empty table.
std::vector<DraftCorrection> ReadDraftCorrections(const std::string& text);

// Builds the pool (`LoadAgents`): the league's player files into LeaguePlayerTable
// and LeaguePlayerExtraTable, the repairs, the free agents (team 99) and their
// values. The two repair writes (records of an older layout; combined free agents)
// are one journal commit each; a failure is told once and the pool stays built.
void LoadAgents(Program& p);

}  // namespace bb

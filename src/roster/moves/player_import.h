// Players copied from another league or season folder into the active league, onto
// one team's roster or into the free-agent pool. The source folder is only read: its
// player file is read whole through a read-only handle, records of the older layout
// are upgraded in memory, and its teams go into a table of their own, so the active
// league folder, its team table and the working slots stay the destination's
// throughout. Each candidate's list line and filter fields are worked out once when
// the folder is read; a filter change only selects lines. The import is one commit:
// the appended records and the team.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/team_record.h"

namespace bb {

struct Program;
struct PlayerRecord;

// What the opener hands to the import window.
struct ImportRequest {
  int ImportTargetTeam = 0;   // 1..80 or 201..240, or 99 for free agents
  int ImportRosterSpots = 0;  // the free roster places as the opener counted them
  int SavedCurrentTeam = 0;   // the opener's team, current again after the window
  std::filesystem::path ChosenLeagueFolder;  // the destination
};

inline constexpr int kFreeAgentPool = 99;
// The spots shown for an import of free agents ("Unlimited").
inline constexpr int kUnlimitedImportSpots = 35000;

// One listed player of the source, worked out once.
struct ImportCandidate {
  std::int64_t record = 0;   // the source record number
  std::string key;           // Trim(last) & "," & Trim(first), the sort key
  std::string line;          // the list line
  int team = 0;              // PlayerTeamNumber (after the layout upgrade)
  std::string originalTeam;  // trimmed, upper case
  int year = 0;
  std::array<bool, 10> playedAt{};  // real games at positions 1..9
};

// The source folder as read.
struct ImportSource {
  std::filesystem::path folder;
  Bytes players;                                   // the player file, whole
  std::int64_t recordCount = 0;
  std::vector<TeamRecord> teams = std::vector<TeamRecord>(241);  // the source league's teams
  std::vector<int> teamList;                       // source team numbers in city order
  std::vector<ImportCandidate> batters, pitchers;  // each by key
  int recordsRefused = 0;                          // records that failed the checks
};

// Whether a source record may be listed: a league 1..20, a season year, no negative
// count, a name.
bool ImportableRecord(const PlayerRecord& r);

// Reads `folder` (nothing when it holds no player file).
ImportSource ReadImportSource(const Program& p, const std::filesystem::path& folder);

// The source record `n` as it would be imported (older layout upgraded).
PlayerRecord SourcePlayer(const ImportSource& s, std::int64_t n);

enum class ImportWhose { Team, All, FreeAgents };
struct ImportFilters {
  ImportWhose whose = ImportWhose::Team;
  int team = 0;              // with Team: the source team clicked (0: none yet)
  std::string abbreviation;  // "Team Abbrev"
  std::string firstYear, lastYear;
  int position = 0;          // 1..9, 0 for "All"
};

// The lines shown: indexes into the source's batters and pitchers.
struct ImportListing {
  std::vector<int> batters, pitchers;
};
ImportListing ListImportCandidates(const ImportSource& s, const ImportFilters& f);

// The two list headings.
inline constexpr const char* kImportBatterHeading = "Available Batters        AB   Ave HR RBI";
inline constexpr const char* kImportPitcherHeading = "Available Pitchers        G    IP  W  L  Sv  ERA ";

// The destination and selection display.
struct ImportSelectionView {
  std::string caption;      // the window caption and TeamLabel
  std::int32_t foreColor = 0, backColor = 0xFFFFFF;
  std::string spotsLabel;   // RosterSlotsLabel
  bool red = false;         // more selected than spots
  std::string importCaption;
  bool importEnabled = false;
};
// For free agents the request's spots become kUnlimitedImportSpots.
ImportSelectionView ImportSelectionOf(const Program& p, ImportRequest& r, int selected);

// A roster place of the team in slot 1 an imported player may take: empty, holding a
// player of another team, or the team's former player (team + 100) without replay
// games (whom the team's load drops).
bool IsFreeImportPlace(const Program& p, int team, int index);
int CountFreeImportPlaces(const Program& p, int team);

struct PlayerImportOutcome {
  bool asked = false;      // the question was answered Yes
  bool saved = false;      // the commit was made
  int placed = 0;          // imported onto the roster (or as free agents for the pool)
  std::vector<std::string> freeAgentNames;  // appended as free agents for want of a place
};

// The import button: asks, appends each chosen source record once (pitchers' list
// first), places them on the team or in the pool, commits, tells the outcome. The
// request's spots are counted again after.
PlayerImportOutcome ImportChosenPlayers(Program& p, ImportRequest& r, const ImportSource& s,
                                  const std::vector<std::int64_t>& pitcherRecords,
                                  const std::vector<std::int64_t>& batterRecords);

// The player database's "Import Players": free agents into the active league. The
// window is shown with the request; afterwards the active league folder is the
// destination again and `reloadPlayers` refreshes the database's table.
using ImportWindowOpener = std::function<void(ImportRequest&)>;
void ImportFreeAgentsFromDatabase(Program& p, const ImportWindowOpener& show, const std::function<void()>& reloadPlayers);

}  // namespace bb

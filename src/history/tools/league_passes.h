// The two ways the author tools visit a league.
//
// The all-teams pass loads every team in use into slot 1 (teams 1..80, then
// 201..240, or 1..80 only), lets the tool change it and saves it; every save joins
// one journal, committed once at the end, so the league ends wholly before or
// wholly after the tool.
//
// The whole-league player pass reads the player file once into LeaguePlayerTable
// (record n at element n, LeaguePlayerCount = Int(length / 1200 + 0.5)), lets the
// tool change the records in memory, and writes back only when a record changed:
// the file is written whole under a temporary name and renamed into place at the
// journal's commit. The second player file can come along, kept paired with the
// first at the same record numbers.
//
// Paths are always explicit: no tool changes the current directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;
class Journal;

enum class TeamRange {
  AllTeams,     // 1..80 and 201..240
  LeagueTeams,  // 1..80
};

// The teams of the range whose TeamInUse is 1 in TeamTable, in pass order.
std::vector<int> TeamsInUse(const Program& p, TeamRange range = TeamRange::AllTeams);

// Each team of TeamsInUse loaded into slot 1 (TeamSlot 1, CurrentTeam and
// SlotTeamNumber[1] the team), handed to `work`, and its save queued into `j`; the
// team loads' own write-backs join `j` too.
void QueueEveryTeamInUse(Program& p, Journal& j, const std::function<void(int team)>& work,
                         TeamRange range = TeamRange::AllTeams);
// The same over the given teams, in use or not.
void QueueEveryTeamOf(Program& p, Journal& j, const std::vector<int>& teams, const std::function<void(int team)>& work);
// The same with a journal of its own, committed after the last team. When `work`
// throws, nothing is written and the exception goes on.
void EveryTeamInUse(Program& p, const std::function<void(int team)>& work, TeamRange range = TeamRange::AllTeams);

// A player file read whole, for reading only (another season's, say).
struct PlayerFileTable {
  std::vector<PlayerRecord> records;  // record n at n; element 0 unused
  std::int64_t count = 0;
};
// `rounding` is the c of Int(length / 1200 + c); `limit` (above 0) cuts the count.
PlayerFileTable ReadPlayerFileTable(const std::filesystem::path& file, double rounding = 0.5,
                                    std::int64_t limit = 0);

class LeaguePlayerPass {
 public:
  enum class Extras { Left, Paired };
  // Reads the active league's player file into LeaguePlayerTable and
  // LeaguePlayerCount; with Extras::Paired the second player file's bytes come along.
  static LeaguePlayerPass Read(Program& p, Extras extras = Extras::Left);

  // Record `to` of the second file becomes a copy of record `from` (both beyond 0);
  // nothing when the file holds no record `from`.
  void CopyExtraRecord(std::int64_t from, std::int64_t to);

  // Record n of LeaguePlayerTable as it is now goes into the file's image (a tool
  // that writes some records and leaves others changed only in memory).
  void Write(const Program& p, std::int64_t n);

  // What goes back to the file: every record 1..LeaguePlayerCount of
  // LeaguePlayerTable whose bytes differ from the file's (records past the file's
  // end included), or only the records given to Write.
  enum class WriteBack { ChangedRecords, RecordsWritten };
  // Queues the files whose bytes changed (the extra records copied too). False when
  // nothing changed (nothing is queued).
  bool Queue(Program& p, Journal& j, WriteBack what = WriteBack::ChangedRecords);
  // Queue and commit in a journal of its own.
  bool Commit(Program& p, WriteBack what = WriteBack::ChangedRecords);

  std::int64_t FileCount() const { return fileCount_; }

 private:
  std::filesystem::path playerFile_;
  std::filesystem::path extraFile_;
  Bytes players_;
  Bytes extras_;
  bool extrasChanged_ = false;
  bool playersChanged_ = false;  // by Write
  std::int64_t fileCount_ = 0;
};

}  // namespace bb

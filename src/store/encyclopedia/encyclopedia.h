// An encyclopedia of completed seasons: four record files in the data root named
// after it (player seasons, their extras, team seasons, careers) and the backup of
// the player-season file. Every reader and writer of those files goes through this
// class, so the files are named, counted, upgraded and changed in one way:
//
//   N           1200  player seasons (player records), appended in order
//   N-2         5000  the extras of player season n, at record n
//   N-Team      1000  team seasons (team records), appended in order
//   Career-N    1200  careers, rewritten whole by every build (1041 bytes a record)
//   N.bak       1200  the player seasons as they were before a compaction
//
// Changes go through one journal of the data root, so a command that changes
// several files leaves them all old or all new.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"

namespace bb {

struct Program;
class SettingsRecord;
struct CareerRecord;
class Journal;

inline constexpr int kEncyclopediaSlots = 50;
// Marker bytes of the encyclopedia's copies.
inline constexpr std::uint8_t kSeasonLayoutMark = 251;   // LayoutMarker of a season record
inline constexpr std::uint8_t kTeamPlayoffMark = 251;    // TeamPlayoffMarker (EncyclopediaTeamMarker)
inline constexpr std::uint8_t kCareerFileCurrentMark = 44;
// The bytes of a career record that the builder writes; the rest of its slot stays empty.
inline constexpr std::size_t kCareerRecordUsedLength = 1041;

// A name that can become file names of the data root: one path component of
// letters, digits, blanks, "-", "_" and "." with no ".." in it, not empty and not
// beginning or ending with a blank (names are used trimmed).
bool IsEncyclopediaName(std::string_view name);

// The slot every encyclopedia command works on: CurrentEncyclopedia, 0 read as 1.
int CurrentEncyclopediaSlot(const SettingsRecord& s);
// The trimmed name of slot 1..50 (empty for an unused slot or a number outside).
std::string EncyclopediaSlotName(const SettingsRecord& s, int slot);
// The trimmed name of the current slot, as windows show it.
std::string CurrentEncyclopediaName(const Program& p);

// CareerFileCurrent of the current slot: 44 once its career file was rebuilt, 0 after
// its player seasons changed (the settings are not saved here).
bool CareerFileIsCurrent(const Program& p);
void SetCareerFileCurrent(Program& p, bool current);

// The season record as every reader of the file sees it: a record of an older
// layout whose legacy team byte is set takes its team number from it.
void ApplySeasonLayoutUpgrade(PlayerRecord& r);

class Encyclopedia {
 public:
  // Throws std::invalid_argument for a name that fails IsEncyclopediaName.
  Encyclopedia(std::filesystem::path dataRoot, std::string name);

  const std::string& Name() const { return name_; }
  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path PlayerFile() const;
  std::filesystem::path ExtrasFile() const;
  std::filesystem::path TeamFile() const;
  std::filesystem::path CareerFile() const;
  std::filesystem::path BackupFile() const;

  // Counts from the file lengths, Int(L / length + 0.5); a missing file has none.
  std::int64_t PlayerCount() const;
  std::int64_t TeamCount() const;
  std::int64_t CareerCount() const;

  // Reads (a record past the end reads as zeros). Player seasons come upgraded.
  PlayerRecord ReadPlayer(std::int64_t n) const;
  PlayerExtraRecord ReadExtras(std::int64_t n) const;
  TeamRecord ReadTeam(std::int64_t n) const;
  // Whole files, records 1..count at 0..count - 1.
  std::vector<PlayerRecord> ReadPlayers() const;
  std::vector<TeamRecord> ReadTeams() const;
  std::vector<CareerRecord> ReadCareers() const;
  // The raw bytes of records 1..count of a file.
  Bytes PlayerBytes() const;
  Bytes ExtrasBytes(std::int64_t count) const;

 private:
  std::filesystem::path folder_;
  std::string name_;
};

// The current encyclopedia, or nothing when its slot is empty or its name cannot be
// a file name (`refusal` then gets the message to show).
std::optional<Encyclopedia> CurrentEncyclopedia(const Program& p, std::string* refusal = nullptr);

// The refusal every command that changes an encyclopedia gives while a game is in
// progress (empty: none is), and the one of an unusable slot.
std::string EncyclopediaBusyRefusal(const Program& p);

// The player seasons decoded once and kept while the file stays as it was (its
// length and modification time) and no change of this program was committed.
const std::vector<PlayerRecord>& CachedPlayerSeasons(Program& p, const Encyclopedia& e);
// The team seasons, kept the same way (in the same cache slot).
const std::vector<TeamRecord>& CachedTeamSeasons(Program& p, const Encyclopedia& e);

// A change of an encyclopedia's files, committed in one journal of its folder.
class EncyclopediaChange {
 public:
  explicit EncyclopediaChange(const Encyclopedia& e);
  ~EncyclopediaChange();
  EncyclopediaChange(const EncyclopediaChange&) = delete;
  EncyclopediaChange& operator=(const EncyclopediaChange&) = delete;

  // Record n in place.
  void WritePlayer(std::int64_t n, const PlayerRecord& r);
  void WriteExtras(std::int64_t n, const Bytes& extras);
  void WriteTeam(std::int64_t n, const TeamRecord& r);
  void WriteCareer(std::int64_t n, const CareerRecord& r);
  // Appends after the last record (counted once, then on from the records queued
  // here); the extras go to the same record number. Returns the record number.
  std::int64_t AppendPlayer(const PlayerRecord& r, const Bytes& extras);
  std::int64_t AppendTeam(const TeamRecord& r);
  // Whole files replaced (a compaction keeps the extras paired with their players).
  void ReplacePlayers(Bytes players, Bytes extras);
  void ReplaceCareers(const std::vector<CareerRecord>& careers);
  void ReplaceTeams(Bytes teams);
  void KeepBackup(Bytes players);
  // Empties the player, team and career files (the extras keep their contents).
  void EmptyAll();

  bool Empty() const;
  // Commits; the player card's history and the reports' career figures are dropped.
  // Throws std::runtime_error when the journal cannot be committed (nothing changed).
  void Commit(Program& p);

 private:
  Encyclopedia e_;
  std::unique_ptr<Journal> journal_;
  std::int64_t nextPlayer_ = 0, nextTeam_ = 0;
};

// Drops everything kept of the encyclopedia's files: the decoded seasons, the player
// card's history keys and the reports' career figures (after a change of file or a
// choice of another encyclopedia).
void DropEncyclopediaCaches(Program& p);

// The career file's bytes for `careers`: record k at slot k, each record's used
// bytes only, the last slot cut after them.
Bytes CareerFileBytes(const std::vector<CareerRecord>& careers);

// An append to the player-season file that can be taken back (the league reset,
// which commits the league folder after it): `records` written after the last
// record and synced. `Undo` cuts the file back to the length it had. Throws
// std::runtime_error when the write fails, after cutting the file back.
class EncyclopediaAppend {
 public:
  EncyclopediaAppend(const Encyclopedia& e, const Bytes& records);
  void Undo();
  std::int64_t FirstRecord() const { return firstRecord_; }

 private:
  std::filesystem::path file_;
  std::uint64_t oldLength_ = 0;
  bool existed_ = false;
  std::int64_t firstRecord_ = 1;
};

}  // namespace bb

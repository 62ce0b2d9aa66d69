// A team's game plan carried outside the league: its two manager records with the
// export copies of every player's manager settings, written to a manager file
// (".MAN") another league can import, or zipped and mailed to a league member.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/manager_record.h"

namespace bb {

struct Program;
class Mailer;

// Fills the export copies of `team`'s two records from the players of `slot`: the
// per-player settings by roster place, the team number, the colours and the logo,
// and the export markers. Caps the players' season limits of games (120) and
// starts (100) on the way.
void BuildExportCoach(Program& p, int team, int slot);

// The base of a file named after a team: the city (trailing blanks removed) and the
// team number, so that two teams of one city never share a file; "Team" and the
// number when the city is no usable file name.
std::string TeamFileBase(Program& p, int team);
// The manager file's name: the league folder's own name, the city in capitals,
// " Manager ", the date (mm-dd-yyyy) and ".man", so the importer finds the city in
// it; "TEAM <n>" stands for a city that would make no bare file name.
std::string ManagerExportFileName(Program& p, int team, const std::string& dateText);
// Bytes of the file's records: record 2 starts at the second slot and ends the file.
inline constexpr std::size_t kManagerFileRecord1Length = 19979;
inline constexpr std::size_t kManagerFileRecord2Length = 18817;
inline constexpr std::size_t kManagerFileLength = 20000 + kManagerFileRecord2Length;
// "<city> <team>.MAN" (the mailed game plan).
std::string GamePlanFileName(Program& p, int team);
std::string GamePlanArchiveName(Program& p, int team);

struct ManagerFileResult {
  bool ok = false;
  bool declined = false;  // a file of that name was there and was kept
  std::filesystem::path file;
  std::string error;
};
// Builds the export copies and writes the manager file in `folder` (an absolute
// path; the current folder is never changed): record 1 the ManagerRecord, record 2
// the ManagerLineupRecord from byte 20000 to the file's end. A file of that name
// already there (two teams of one city on one day) is replaced only when the
// person answers Yes.
ManagerFileResult ExportManager(Program& p, int team, int slot, const std::filesystem::path& folder,
                                const std::string& dateText);
// The message of a finished export.
std::string ManagerSavedMessage(const ManagerFileResult& r);

// A manager file read back (record 2 is empty in a game plan of one record).
struct ManagerFile {
  ManagerRecord manager;
  ManagerLineupRecord lineup;
  int records = 0;
};
// Reads a manager file from its bytes; nothing when it holds no whole record.
std::optional<ManagerFile> ReadManagerFile(const Bytes& content);
std::optional<ManagerFile> ReadManagerFile(const std::filesystem::path& file);

// The league members a game plan can go to: the address book's entries 1..50 in
// use, with an address longer than 6 characters and a name.
struct GamePlanRecipient {
  int entry = 0;
  std::string name;   // UTF-8, trimmed
  std::string email;  // trimmed
};
std::vector<GamePlanRecipient> ListGamePlanRecipients(Program& p);
// Whether "Email Manager" may open its window: one of those members has a name
// longer than 2 characters.
bool HasUsableGamePlanRecipient(Program& p);

struct GamePlanResult {
  bool ok = false;
  std::string message;  // the text of the message box (and its title)
  std::filesystem::path planFile, archive;
};
// Writes the game plan (record 1 alone) into the league folder, zips it and hands
// the mail to the member's address to `mailer`. Any failure gives "Unable to send
// manager!"; files already written stay.
GamePlanResult EmailGamePlan(Program& p, int team, int slot, const GamePlanRecipient& to, Mailer& mailer);

}  // namespace bb

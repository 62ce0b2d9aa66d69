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
// "<city> <team> <mm-dd-yyyy>.MAN" and "<city> <team>.MAN".
std::string ManagerExportFileName(Program& p, int team, const std::string& dateText);
std::string GamePlanFileName(Program& p, int team);
std::string GamePlanArchiveName(Program& p, int team);

struct ManagerFileResult {
  bool ok = false;
  std::filesystem::path file;
  std::string error;
};
// Builds the export copies and writes the manager file in `folder`: record 1 the
// ManagerRecord, record 2 the ManagerLineupRecord (20000 bytes each).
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

// The Game Recaps report: chosen played games, oldest first, each with its line
// score and, as asked, its box score and written recap, in one text or HTML file
// of the league folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;

// The team numbers the team list offers after "All Teams": teams in use, by city.
std::vector<int> RecapTeamNumbers(Program& p);

// One played game of the list: its text and its box-score file.
struct RecapRow {
  std::string text;
  std::string boxFileName;
};
// The played games of a team (0: every team), newest first.
std::vector<RecapRow> RecapRows(Program& p, int teamNumber);

// "Recap-", the season list's text, a blank and today's date (mm-dd-yyyy). The
// window's first default drops the text's last character (a folder separator).
std::string DefaultRecapName(const std::string& seasonText, bool dropLastCharacter);

// The window's remembered choices, kept in the league rules and the settings.
struct RecapChoices {
  int teamIndex = 0;
  bool includeRecap = false;
  bool includeBox = false;
  bool html = false;
};
RecapChoices ReadRecapChoices(const Program& p);
// The file type is saved at once with the settings.
void SaveRecapFileType(Program& p, bool html);
// The team position and the two checks, saved with the league rules (Exit).
void SaveRecapChoices(Program& p, const RecapChoices& c);

struct RecapRequest {
  std::string fileName;        // without extension, as typed
  bool html = false;
  bool includeRecap = false;
  bool includeBox = false;
  std::vector<std::string> boxFiles;  // the chosen rows' files, in list order (newest first)
};

enum class RecapOutcome {
  Written,
  NameTooShort,   // "Please specify a recap file name!"
  NoGame,         // "You must select at least one game!"
  KeptExisting,   // the overwrite question answered No
  InvalidName,    // "Invalid file name! Path not required. Text file name only!"
};

struct RecapReport {
  RecapOutcome outcome = RecapOutcome::Written;
  std::filesystem::path file;  // the written report (Written)
};

// Writes the report; the games are rebuilt in a scratch program, so the live
// game's slots and season lines are never touched. Messages go through the
// program's prompter.
RecapReport CreateRecapReport(Program& p, const RecapRequest& r);

}  // namespace bb

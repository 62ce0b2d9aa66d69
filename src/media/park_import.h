// Park information taken over from the program folder of a previous edition
// (ZTImportParkLayouts): its park layout file, and from its ballpark catalogue the
// park pictures (names, and the picture files themselves into the ballpark picture
// folder), the general park information and the park factors of a range of seasons.
// Every source is checked before anything is replaced: a refused import changes
// nothing, and nothing is ever created in the source folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;

struct ParkImportOptions {
  std::filesystem::path sourceFolder;
  bool parkLayouts = false;      // "Park Layouts"
  bool photoAssignments = false;  // "Park Photo Assignments"
  bool generalInformation = false;  // "General Park Information"
  bool factors = false;          // "Ballpark Factors From:"
  std::string startYearText = "1876";
  std::string lastYearText;  // the window starts it at the edition year - 1
};

struct ParkImportMessage {
  std::string text, title;
};

struct ParkImportResult {
  bool completed = false;
  std::vector<ParkImportMessage> messages;  // in the order they are to be shown
  int picturesCopied = 0;
};

// Runs the import; nothing is shown (the messages say what to show).
ParkImportResult ImportParkInformation(Program& p, const ParkImportOptions& options);
// The "Import" button: the import, its messages shown through the prompt. True when
// it completed (the window then hides).
bool RunParkImport(Program& p, const ParkImportOptions& options);

// The source folder the window offers, remembered between runs in the data root's
// "Park-Import-Folder.txt" (empty when never chosen).
std::filesystem::path LoadParkImportFolder(Program& p);
void SaveParkImportFolder(Program& p, const std::filesystem::path& folder);

}  // namespace bb

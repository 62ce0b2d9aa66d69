/*
 * Names the folders of the history tree and makes them directly under the history root. The names
 * come from one ordered list that is built afresh from the edition year, and a collection's name
 * is put together in one place, so a tool that looks up a folder and the button that makes it
 * agree on the spelling. The button loads the tools' folders, makes the tree and reports what
 * failed.
 */
#include "history/tools/history_files/history_folders.h"

#include <system_error>

#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/files/paths.h"

namespace bb {

namespace fs = std::filesystem;

std::string HistoryCollectionName(int editionYear, std::string_view suffix) {
  std::string name = kHistoryFolder + std::to_string(editionYear);
  name += suffix;
  return name;
}

// The list holds 33 names: 4 fixed, 4 master and threshold, 13 decades from 1900s to 2020s, and 12
// countries.
std::vector<std::string> HistoryFolderNames(int editionYear) {
  std::vector<std::string> names{kHistoryFolder, kCatalogFolder, kCareerFolder, kCareerSliceFolder};
  for (std::string_view suffix : {"-Master", "-5000PA-2000IP-500GP", "-500PA-200IP-50GP", "-Debut-Pre-1900"})
    names.push_back(HistoryCollectionName(editionYear, suffix));
  for (int decade = 1900; decade <= 2020; decade += 10)
    names.push_back(HistoryCollectionName(editionYear, "-Debut-" + std::to_string(decade) + "s"));
  for (std::string_view country : kHistoryCountries)
    names.push_back(HistoryCollectionName(editionYear, "-" + std::string(country)));
  return names;
}

fs::path HistoryPath(const ToolFolders& folders, std::string_view name) {
  return InFolder(folders[ToolFolder::HistoryRoot], std::string(name));
}

std::vector<std::string> MakeHistoryFolders(const fs::path& root, int editionYear) {
  std::vector<std::string> failed;
  // The result of create_directory is not looked at, since a folder already there is no failure;
  // the test after it decides, and it also reports a plain file that holds the name.
  std::error_code ec;
  // The root is the seasons folder the program keeps; without it nothing is made.
  if (!fs::is_directory(root, ec)) return HistoryFolderNames(editionYear);
  for (const std::string& name : HistoryFolderNames(editionYear)) {
    const fs::path folder = root / name;
    fs::create_directory(folder, ec);
    if (!fs::is_directory(folder, ec)) failed.push_back(name);
  }
  return failed;
}

void RunMkDirDebutSubFolders(Program& p) {
  const ToolFolders folders = LoadToolFolders(p);
  const fs::path& root = folders[ToolFolder::HistoryRoot];
  const std::vector<std::string> failed = MakeHistoryFolders(root, folders.EditionYear);
  if (!failed.empty()) {
    std::string text = std::to_string(failed.size()) + " folders could not be made under " + root.string() + ":";
    // At most six names are listed to keep the message short; with 33 failures the text shows six
    // and then the dots.
    for (std::size_t i = 0; i < failed.size() && i < 6; ++i) text += "\n" + failed[i];
    if (failed.size() > 6) text += "\n...";
    ToolStops(p, "Mkdir Debut Sub-Folders", text);
  }
  ToolMessage(p, "DONE!");
}

}  // namespace bb

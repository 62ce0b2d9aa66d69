/*
 * Turns the master file's switch hitters into text lines and writes them out, reading the whole
 * table before the output folder is touched.
 */
#include "history/tools/negro_leagues/switch_hitter_list.h"

#include "history/tools/negro_leagues/negro_league_sources.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"

namespace bb {

bool SwitchHitterLines(const std::filesystem::path& sourceFolder, std::vector<std::string>& lines,
                       std::string* problem) {
  SourceTable master;
  // The hands argument stays at AsRead; with SwitchAsS the "B" tested for below would already be
  // stored as "S".
  if (!ReadSourceTable(InFolder(sourceFolder, kNegroSwitchMasterFile.name), kNegroSwitchMasterFile.fields, master,
                       problem))
    return false;
  lines.clear();
  // Rows count from 1. Column 16 "Al" and column 15 "Roe" give "Case XXX:Al RoeXXX:
  // p(x,y).bats=S".
  for (std::size_t r = 1; r <= master.Count(); ++r)
    if (master.Cell(kMasterBatsColumn, r) == "B")
      lines.push_back("Case XXX:" + std::string(master.Cell(16, r)) + " " + std::string(master.Cell(15, r)) +
                      "XXX: p(x,y).bats=S");
  return true;
}

bool CreateSwitchHitterList(Program& p, const std::filesystem::path& sourceFolder,
                            const std::filesystem::path& outputFolder) {
  std::vector<std::string> lines;
  std::string problem;
  if (!SwitchHitterLines(sourceFolder, lines, &problem)) {
    ToolStops(p, "Create Switch Hitter List", problem + " Nothing was written.");
    return false;
  }
  std::string text;
  // The last line ends in CR LF too; with no switch hitters the file is written empty.
  for (const std::string& line : lines) text += line + "\r\n";
  std::filesystem::create_directories(outputFolder);
  WriteWholeFile(outputFolder / kSwitchHitterListFile, Bytes(text.begin(), text.end()));
  ToolMessage(p, "Done!");
  return true;
}

}  // namespace bb

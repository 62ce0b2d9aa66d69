/*
 * Sets players' heights and batting hands in the active league from a season's biography file. The
 * file's rows are gathered by name, then the league's records are walked in order and the matching
 * rows applied to the player record and to the extra record of the same number. Both kinds of
 * change go into one journal, so they are committed together. A missing or cut-short file ends the
 * run before the league pass is read.
 */
#include "history/tools/height_bats.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "history/tools/league_passes.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/vendor/vendor_season_files.h"
#include "history/tools/vendor/vendor_season_import.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_satellites.h"
#include "store/journal/journal.h"

namespace bb {

namespace {

constexpr const char* kHeightTool = "Correct Height";

// File names are converted from UTF-8 because the records hold 8-bit text; the lookup in
// CorrectHeightsAndBats builds its key the same way without the conversion, and the two must stay
// alike.
std::string BiographyKey(std::string_view first, std::string_view last) {
  return Trim(Utf8ToCp1252(first)) + '\x1f' + Trim(Utf8ToCp1252(last));
}

}  // namespace

std::int64_t CorrectHeightsAndBats(Program& p, const std::filesystem::path& folder, int year) {
  const std::string name = SisFileName(SisFile::Players, year);
  const SisFileRows file = ReadSisFile(InFolder(folder, name), SisInfoOf(SisFile::Players).columns);
  if (!file.found || file.cutShort) {
    ToolStops(p, kHeightTool,
              name + (file.found ? " ends inside a row of nine items." : " is not in " + folder.string() + ".") +
                  " Nothing was changed.");
    return -1;
  }
  // Every row of a name in file order: each is applied in turn, so the last wins.
  std::unordered_map<std::string, std::vector<std::size_t>> byName;
  for (std::size_t i = 0; i < file.rows.size(); ++i)
    byName[BiographyKey(file.rows[i].Text(kSisFirstNameColumn), file.rows[i].Text(kSisLastNameColumn))].push_back(i);

  LeaguePlayerPass pass = LeaguePlayerPass::Read(p);
  ReadPairedExtraTable(p);
  WorkingSet& w = *p.working;
  std::vector<std::int64_t> matched;
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
    PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    auto it = byName.find(Trim(r.FirstName) + '\x1f' + Trim(r.LastName));
    if (it == byName.end()) continue;
    PlayerExtraRecord& x = w.LeaguePlayerExtraTable[static_cast<std::size_t>(n)];
    for (std::size_t i : it->second) {
      SetHeightFromInches(x, file.rows[i].Number(4));
      r.Bats = SisBats(file.rows[i].Text(6));
    }
    pass.Write(p, n);
    // The numbers are kept because the extra records are queued from this list, apart from the
    // pass's own writes.
    matched.push_back(n);
  }
  if (!matched.empty()) {
    Journal j(p.folders.ActiveLeagueFolder);
    pass.Queue(p, j, LeaguePlayerPass::WriteBack::RecordsWritten);
    QueueExtraRecords(p, j, matched);
    j.Commit();
  }
  return static_cast<std::int64_t>(matched.size());
}

void RunCorrectHeight(Program& p) {
  // At -1 ToolStops has already been called; a file that matches no player still gives 0 and the
  // closing message.
  if (CorrectHeightsAndBats(p, LoadToolFolders(p)[ToolFolder::SisVendor], LoadVendorToolSettings(p).PlayersFileYear) >= 0)
    ToolMessage(p, "DONE!");
}

}  // namespace bb

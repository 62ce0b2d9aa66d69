/*
 * Adjusts fielding and arm ratings in two separate jobs. The import indexes a source season's
 * player file by name and copies its non-zero ratings onto the rostered players, team by team. The
 * correction runs over the whole league player table and limits each range by the games played at
 * that position and by the range at the main position. Both index FieldingRange by position minus
 * 1.
 */
#include "history/tools/rating_tools.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ratings/rating_frame.h"
#include "history/tools/league_passes.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/league/data_folders.h"

namespace bb {

namespace {

constexpr const char* kTool = "Import Ratings From Previous Season";

// Hands and team are not part of the key, so namesakes share one entry and all their source
// records are applied.
std::string NameKey(const PlayerRecord& r) { return Trim(r.FirstName) + Trim(r.LastName); }

// A 0 in the source counts as no rating and leaves the present value alone.
void TakeNonZero(std::uint8_t& into, std::uint8_t from) {
  if (from != 0) into = from;
}

// Expects at least one game; the caller handles 0 itself, which would otherwise get the cap 3.
int RangeCap(int games) {
  if (games == 1) return 2;
  if (games <= 3) return 3;
  if (games <= 9) return 4;
  if (games <= 19) return 5;
  return 6;
}

}  // namespace

bool ImportRatingsFromSeason(Program& p, const std::filesystem::path& sourceLeague) {
  const std::filesystem::path file = InFolder(sourceLeague, kPlayerFileName);
  if (!FileExists(file)) return false;
  const PlayerFileTable source = ReadPlayerFileTable(file);
  std::unordered_map<std::string, std::vector<std::int64_t>> byName;
  // Record numbers are kept in file order, so among several records of one name a later non-zero
  // rating overwrites an earlier one.
  for (std::int64_t n = 1; n <= source.count; ++n) byName[NameKey(source.records[static_cast<std::size_t>(n)])].push_back(n);
  WorkingSet& w = *p.working;
  EveryTeamInUse(p, [&](int team) {
    for (int k = 1; k <= 100; ++k) {
      PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(k)];
      // Slots of the table that do not belong to the team being visited are passed over.
      if (r.PlayerTeamNumber != team) continue;
      auto it = byName.find(NameKey(r));
      if (it == byName.end()) continue;
      for (std::int64_t n : it->second) {
        const PlayerRecord& s = source.records[static_cast<std::size_t>(n)];
        for (std::size_t pos = 0; pos < 9; ++pos) TakeNonZero(r.FieldingRange[pos], s.FieldingRange[pos]);
        TakeNonZero(r.OutfieldArm, s.OutfieldArm);
        TakeNonZero(r.CatcherArm, s.CatcherArm);
        TakeNonZero(r.HoldRunnersRating, s.HoldRunnersRating);
        TakeNonZero(r.DoublePlayPivot, s.DoublePlayPivot);
      }
    }
  });
  return true;
}

void RunImportRatingsFromPreviousSeason(Program& p) {
  FileChoice choice;
  choice.title = "Season to import the ratings from";
  choice.folder = SeasonsFolder(p).string();
  choice.folderOnly = true;
  const std::optional<std::string> picked = p.Prompt().ChooseFile(choice);
  if (!picked || picked->empty()) return;
  const std::filesystem::path source(*picked);
  if (!FileExists(InFolder(source, kPlayerFileName))) {
    ToolStops(p, kTool, "The folder " + source.string() + " holds no player file.");
    return;
  }
  const std::string question = "Import ratings FROM..." + NormaliseFolderText(source.string()) + "    FOR....." +
                               NormaliseFolderText(p.folders.ActiveLeagueFolder.string());
  if (!ToolAsks(p, question)) return;
  ImportRatingsFromSeason(p, source);
}

void CapOldSeasonRange(PlayerRecord& r) {
  const int main = PrimaryPosition(r);
  for (int pos = 1; pos <= 9; ++pos) {
    std::uint8_t& range = r.FieldingRange[static_cast<std::size_t>(pos - 1)];
    const int games = RealGamesAt(r, pos);
    if (games == 0) {
      range = 0;
    } else if (games < 40) {
      // The cap only lowers: 25 games turn a range of 8 into 6 but leave a 5 as it is.
      range = static_cast<std::uint8_t>(std::min<int>(range, RangeCap(games)));
    }
    if (main != 0 && main != pos) {
      const std::uint8_t atMain = r.FieldingRange[static_cast<std::size_t>(main - 1)];
      // Only a range above the main position's is cut: main 4 and secondary 6 give 3, while an
      // equal 4 stays. Requiring the main range to exceed 1 keeps the result at 1 or more, since 0
      // stands for a position without games.
      if (atMain > 1 && range > 1 && atMain < range) range = static_cast<std::uint8_t>(atMain - 1);
    }
  }
}

void RunCorrectOldSeasonRanges(Program& p) {
  LeaguePlayerPass pass = LeaguePlayerPass::Read(p);
  WorkingSet& w = *p.working;
  // Works on the table in memory; the file changes only with the commit after the last player.
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) CapOldSeasonRange(w.LeaguePlayerTable[static_cast<std::size_t>(n)]);
  pass.Commit(p);
}

}  // namespace bb

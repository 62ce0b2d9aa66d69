#include "league/exchange/league_sync.h"

#include <system_error>
#include <vector>

#include "league/exchange/game_export.h"
#include "league/setup/pitcher_rest.h"
#include "league/setup/stat_zeroing.h"
#include "platform/bytes.h"
#include "platform/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/game_result_record.h"
#include "store/league/game_results.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

std::string CityText(Program& p, int team) {
  const auto& t = p.directory->TeamTable;
  return team > 0 && U(team) < t.size() ? Trim(t[U(team)].TeamCity) : std::string();
}

}  // namespace

SyncOutcome Synchronize(Program& p, const SyncProgress& progress) {
  SyncOutcome out;
  auto tell = [&](const std::string& text) {
    if (progress) progress(text);
  };
  tell("Exporting games...");
  LoadGameScores(p);
  const CalendarState& c = *p.calendar;
  const std::filesystem::path file = p.folders.ProgramFolder / kSynchronizeFileName;
  std::vector<int> marks(U(c.GameResultCount + 1), kExportNotSelected);
  int listed = 0;
  for (int r = 1; r <= c.GameResultCount && U(r) < c.GameResultTable.size(); ++r) {
    if (c.GameResultTable[U(r)].GameTeamNumbers[1] == 0 || c.GameResultTable[U(r)].GameTeamNumbers[2] == 0) continue;
    marks[U(r)] = kExportSelected;
    ++listed;
  }
  if (listed == 0) {
    out.refusal = "No games are available for export!";
    p.Prompt().Message(out.refusal, out.refusal);
    tell("");
    return out;
  }
  const ExportOutcome exported = ExportGames(p, marks, file);
  out.exported = exported.written;
  // Every game not written, whatever kept it out.
  std::string missing = exported.missingBoxList;
  for (int r = 1; r <= c.GameResultCount && U(r) < marks.size(); ++r) {
    if (marks[U(r)] != kExportSelected) continue;
    const GameResultRecord& g = c.GameResultTable[U(r)];
    const std::string line = "Game: " + std::to_string(r) + " " + CityText(p, g.GameTeamNumbers[1]) + " @ " +
                             CityText(p, g.GameTeamNumbers[2]) + "\r";
    if (missing.find(line) == std::string::npos) missing += line;
  }
  if (!exported.error.empty() || exported.written != listed) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    out.refusal = !exported.error.empty() ? exported.error
                                          : "Every played game must be exported before the statistics are rebuilt. "
                                            "These games could not be exported, so nothing was changed:\r" + missing;
    p.Prompt().Message(out.refusal, "Synchronize Not Run!", PromptButtons::Ok, PromptIcon::Critical);
    tell("");
    return out;
  }
  tell("Reseting statistics...");
  try {
    ZeroStats(p, {}, true);
  } catch (const std::exception& e) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    out.refusal = std::string("The statistics could not be reset: ") + e.what();
    p.Prompt().Message(out.refusal, "Synchronize Not Run!", PromptButtons::Ok, PromptIcon::Critical);
    tell("");
    return out;
  }
  RestPitchers(p, 4);
  DeleteInjuries(p);
  tell("Importing games...");
  out.imported = ImportGames(p, {file});
  out.ran = true;
  tell("");
  p.Prompt().Message("Synchronize complete!", "Synchronize complete!");
  return out;
}

}  // namespace bb

/*
 * Sets the season years of a projection league's teams and players. RunProjectionFirstStep moves
 * the teams on by one from wherever they stand, while CorrectProjectionYears writes absolute years
 * taken from the edition year. The correction works in two stages on one journal: first the teams
 * with their rosters, then the whole player file rebuilt in memory on top of what the first stage
 * queued. That second stage also fills in missing fielding innings for certain names when the
 * folder is a projection league.
 */
#include "history/tools/projections/projection_year_steps.h"

#include <algorithm>

#include "history/tools/league_passes.h"
#include "history/tools/projection_files.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/projections/whatif_projection_builder.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"

namespace bb {

bool IsProjectionLeague(const std::filesystem::path& folder) {
  // The text is compared by its ending, so both "2025 Projection/" and "MYPROJECTION" qualify. The
  // length test keeps size() - 10 from wrapping below zero on a short path.
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text.size() >= 10 && UpperCp1252(text.substr(text.size() - 10)) == "PROJECTION";
}

void RunProjectionFirstStep(Program& p) {
  {
    // The inner block ends the hourglass before the closing message is shown.
    ToolHourglass hourglass(p);
    LoadTeamDirectory(p);
    WorkingSet& w = *p.working;
    EveryTeamInUse(p, [&](int team) {
      TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
      // The year is raised, not set, so running the step twice takes a team from 2024 to 2026.
      // CorrectProjectionYears sets a fixed year instead.
      t.TeamSeasonYear = static_cast<std::int16_t>(t.TeamSeasonYear + 1);
      for (int k = 1; k <= kRosterPlaces; ++k) ResetProjectionMarks(w.PlayerTable[1][static_cast<std::size_t>(k)]);
    });
  }
  ToolMessage(p, "DONE!");
}

void CorrectProjectionYears(Program& p, int editionYear) {
  ToolHourglass hourglass(p);
  LoadTeamDirectory(p);
  WorkingSet& w = *p.working;
  Journal j(p.folders.ActiveLeagueFolder);
  QueueEveryTeamInUse(
      p, j,
      [&](int team) {
        TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
        // With edition year 2025 the teams get 2025 and their players' statistics 2024.
        t.TeamSeasonYear = static_cast<std::int16_t>(editionYear);
        for (int k = 1; k <= kRosterPlaces; ++k)
          w.PlayerTable[1][static_cast<std::size_t>(k)].StatYear = static_cast<std::int16_t>(editionYear - 1);
      },
      TeamRange::LeagueTeams);
  // The whole player file, free agents and further teams included.
  const std::int16_t year = static_cast<std::int16_t>(p.directory->TeamTable[1].TeamSeasonYear - 1);
  const bool projection = IsProjectionLeague(p.folders.ActiveLeagueFolder);
  const ProjectionSeasonCases cases = LoadProjectionSeasonCases(p);
  const std::filesystem::path playerFile = p.LeagueFile(kPlayerFileName);
  // Taken through the journal, not straight from the disk: the write at the end replaces the file
  // from byte 0 and would otherwise undo what the team pass has queued for it.
  Bytes image = FileAfterJournal(j, playerFile);
  const auto count = static_cast<std::int64_t>(
      IntFloor(static_cast<double>(image.size()) / static_cast<double>(kPlayerRecordLength) + 0.5));
  // The count is rounded to the nearest record: a file of 2.6 records becomes 3 with the last one
  // padded by zeros, and one of 2.4 is cut to 2.
  image.resize(static_cast<std::size_t>(count) * kPlayerRecordLength, 0);
  w.LeaguePlayerCount = count;
  // One entry more than the count, because records are numbered from 1 and entry 0 stays blank.
  w.LeaguePlayerTable.assign(static_cast<std::size_t>(count + 1), PlayerRecord{});
  for (std::int64_t n = 1; n <= count; ++n) {
    const auto at = image.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(n - 1) * kPlayerRecordLength);
    PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    r = DecodePlayerRecord(Bytes(at, at + static_cast<std::ptrdiff_t>(kPlayerRecordLength)));
    r.StatYear = year;
    // The year tested is the one just stored, not the one the record came with.
    const bool fill = projection && r.StatYear <= 2020 &&
                      std::find(cases.inningsFillNames.begin(), cases.inningsFillNames.end(), Trim(r.LastName)) !=
                          cases.inningsFillNames.end();
    if (fill) {
      // Starts at 2, leaving position 1, the pitcher, out of the estimate.
      for (int pos = 2; pos <= 9; ++pos) {
        std::int16_t& innings = r.RealInningsAtPosition[static_cast<std::size_t>(pos - 1)];
        const int games = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
        // Innings already present are kept. Zero becomes nine per game, so 120 games give 1080,
        // and no games leave it at 0.
        if (innings == 0) innings = ClampToInt16(9LL * games);
      }
    }
    const Bytes b = EncodePlayerRecord(r);
    std::copy(b.begin(), b.end(), at);
  }
  // The player file joins the queued team changes, so one commit carries both and their years
  // cannot drift apart.
  j.WriteAt(playerFile, 0, std::move(image));
  j.Commit();
}

void RunCorrectPlayerYearAndLeague(Program& p) {
  // Read once and passed on, so the year shown in the question is the year applied.
  const int edition = LoadToolFolders(p).EditionYear;
  if (!ToolAsks(p, "Correct Years? Projection Year=" + SignedText(edition))) return;
  CorrectProjectionYears(p, edition);
  ToolMessage(p, "Complete!");
}

}  // namespace bb

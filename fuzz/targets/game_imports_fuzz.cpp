// Game export files from other members of the league fuzzed through the whole import
// that posts their games here: an input replaces one stretch of a file the export
// wrote from a league where the games were played (each game's box header, its
// box lines, its play log), or is the whole file. The export comes from a copy of
// the league that played the two games of the schedule; the league here has them
// still to play.
//
// The import writes the league's own folder only. A game it refuses leaves nothing
// of itself: when no game of the file is posted the league's files stay as they were
// (the file too, unless every game had been played already). Every game it posts
// adds its played-game record, and the export file goes once each of its games is
// posted.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "league/exchange/export_file.h"
#include "league/exchange/game_export.h"
#include "league/exchange/game_import.h"
#include "platform/desktop/computer_date.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/era_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/team_record.h"
#include "store/catalog/era_table.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"
#include "support/yes_prompter.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr const char* kExportFile = "Members Games.ZTX";

fs::path Exporter(const Program& p) { return p.folders.DataRootFolder / "Seasons" / "Exporter"; }

void LeagueTables(Program& p) {
  fuzz::FillSmallLeagueTables(p);
  LoadLeagueRules(p);
  LoadTeamDirectory(p);
  LoadSchedule(p);
  LoadGameScores(p);
}

void WriteLeague(Program& p) {
  test::WriteFixtureLeague(p);
  SaveSchedule(p);
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
    SaveTeam(p);
    WriteManagerRecords(p, team);
  }
}

// The game of schedule entry `entry` between the league's two teams, with box lines
// for the players of both rosters, as the game's end writes it, and its played-game
// record.
void PlayGame(Program& p, int entry) {
  const ScheduleGameRecord& e = p.calendar->ScheduleTable[static_cast<std::size_t>(entry)];
  const int visitor = e.GameTeamNumbers[1], home = e.GameTeamNumbers[2];
  FixComputerDate(CivilDate{1990, e.ScheduledMonth, e.ScheduledDay});
  WorkingSet& w = *p.working;
  GameState& g = *p.game;
  w.SlotTeamNumber = {0, visitor, home, 0};
  for (int side = 1; side <= 2; ++side) {
    test::SelectTeam(p, side == 1 ? visitor : home, side);
    LoadTeamSequence(p);
    for (int k = 1; k <= 5; ++k) {
      PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
      if (r.PlayerRecordNumber == 0) continue;
      r.BattingExtrasByKind[kGameKind - 1].GamesPlayed = 1;
      BlockLine(r.SplitBattingLines, 2, kGameKind).AtBats = 4;
      BlockLine(r.SplitBattingLines, 2, kGameKind).BaseHits = static_cast<std::int16_t>(k % 3);
    }
    g.RunsBySide[static_cast<std::size_t>(side)] = side + 2 + entry;
    g.InningRuns[static_cast<std::size_t>(side)][3] = side + 2 + entry;
    g.SideManagerKind[static_cast<std::size_t>(side)] = "C";
  }
  g.ScheduleMonth = e.ScheduledMonth;
  g.ScheduleDay = e.ScheduledDay;
  g.CurrentScheduleGame = entry;
  g.Inning = 9;
  g.PlayLogCount = 2;
  g.PlayLogTable.resize(3);
  g.PlayLogTable[1].LogText = "PlayerAl singles to left";
  g.PlayLogTable[2].LogText = "PlayerEd flies out";
  const std::string box = "BOX" + std::to_string(entry);
  WriteBoxScore(p, box + ".BOX");
  GameResultRecord r;
  r.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
  r.ScheduledMonth = e.ScheduledMonth;
  r.ScheduledDay = e.ScheduledDay;
  r.ScheduledSeasonYear = 1990;
  r.FinalRuns = {0, static_cast<std::uint8_t>(3 + entry), static_cast<std::uint8_t>(4 + entry)};
  r.BoxScoreName = box;
  r.ResultGameKind = 'L';
  r.GameNumberOfDay = 1;
  r.InningsPlayed = 9;
  r.ScheduleIndexOfGame = static_cast<std::int16_t>(entry);
  AppendGameResult(p, r);
  FixComputerDate(std::nullopt);
}

// The league here, with its two games to play; a copy that played them and exported
// them into the league's folder.
void Prepare(Program& p) {
  const fs::path league = p.folders.ActiveLeagueFolder;
  WriteLeague(p);
  SettleEraTable(p);
  LeagueTables(p);
  p.folders.ActiveLeagueFolder = Exporter(p);
  fs::create_directories(Exporter(p));
  WriteLeague(p);
  LeagueTables(p);
  for (int entry = 1; entry <= p.calendar->ScheduledGameCount; ++entry) PlayGame(p, entry);
  LoadGameScores(p);
  std::vector<int> marks(static_cast<std::size_t>(p.calendar->GameResultCount) + 1, kExportSelected);
  marks[0] = kExportNotSelected;
  const ExportOutcome out = ExportGames(p, marks, league / kExportFile);
  if (out.Failed()) fuzz::Fail("the template's export was not written: " + out.error + out.missingBoxList);
  p.folders.ActiveLeagueFolder = league;
  LeagueTables(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("game_imports", Prepare, LeagueTables);
  return world;
}

// Where an input goes in the file of two games: the offset it replaces from (each
// game's header, lines and log), or, for the last, the whole file.
constexpr std::array<std::size_t, 7> kStretches = {
    0, 400, 14000, kExportGameLength, kExportGameLength + 400, kExportGameLength + 14000, SIZE_MAX};

// Over the league's tables, loaded once for the world: they do not read the export.
void Import(Program& p) {
  p.SetPrompter(std::make_unique<test::YesPrompter>());
  const fs::path file = p.folders.ActiveLeagueFolder / kExportFile;
  const std::int64_t before = p.calendar->GameResultCount;
  const fuzz::FolderSnapshot folder = fuzz::TakeSnapshot(p.folders.ActiveLeagueFolder);
  const ImportOutcome out = ImportGames(p, {file});
  bool allPlayedBefore = !out.games.empty();
  for (const ImportedGame& g : out.games) {
    if (g.refusal == ImportRefusal::None && g.resultRecord <= before)
      fuzz::Fail("a posted game without a played-game record of its own");
    allPlayedBefore = allPlayedBefore && g.refusal == ImportRefusal::AlreadyPlayed;
  }
  if (out.Posted() == 0 && !allPlayedBefore) {
    const fuzz::FolderSnapshot now = fuzz::TakeSnapshot(p.folders.ActiveLeagueFolder);
    std::string changed;
    for (const auto& [key, bytes] : now) {
      auto was = folder.find(key);
      if (was == folder.end() || was->second != bytes) changed += " " + key;
    }
    for (const auto& entry : folder)
      if (now.count(entry.first) == 0) changed += " " + entry.first + " (gone)";
    if (!changed.empty()) fuzz::Fail("an import that posted no game changed the league's files:" + changed);
  }
  const bool gone = !fs::exists(file);
  bool whole = !out.games.empty();
  for (const ImportedGame& g : out.games)
    whole = whole && (g.refusal == ImportRefusal::None || g.refusal == ImportRefusal::AlreadyPlayed);
  if (gone != whole) fuzz::Fail(gone ? "an export file was taken with a game left unposted" : "an export file kept after all its games were posted");
  LoadGameScores(p);
  if (p.calendar->GameResultCount - before != out.Posted())
    fuzz::Fail("an import added other played games than those it posted");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kStretches.size());
  const std::size_t at = kStretches[input.pick];
  fuzz::LoadCheck check;
  check.write = [&](Program& p) {
    const fs::path file = p.folders.ActiveLeagueFolder / kExportFile;
    if (at == SIZE_MAX) {
      fuzz::WriteFile(file, input.bytes);
      return;
    }
    Bytes bytes = ReadWholeFile(file);
    if (at >= bytes.size()) fuzz::Fail("the template's export file is too short");
    const std::size_t n = std::min(input.bytes.size(), bytes.size() - at);
    std::copy(input.bytes.begin(), input.bytes.begin() + static_cast<std::ptrdiff_t>(n),
              bytes.begin() + static_cast<std::ptrdiff_t>(at));
    fuzz::WriteFile(file, bytes);
  };
  check.load = Import;
  check.allowed = [](Program& p) -> std::vector<fs::path> {
    return {p.folders.ActiveLeagueFolder, SettingsFilePath(p), SoundSettingsFilePath(p)};
  };
  // A posted game is played: the same import again finds it so and posts nothing.
  check.loadsAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  const Bytes file = ReadWholeFile(p->folders.ActiveLeagueFolder / kExportFile);
  for (std::size_t k = 0; k < kStretches.size(); ++k) {
    const std::size_t at = kStretches[k] == SIZE_MAX ? 0 : std::min(kStretches[k], file.size());
    fuzz::WriteFile(folder / ("stretch" + std::to_string(k)),
                    fuzz::SeedOf(k, Bytes(file.begin() + static_cast<std::ptrdiff_t>(at), file.end())));
  }
}

void FuzzPrepareWorld() { World(); }

// Game export files (".ZTX") fuzzed through the import's reader: the game count,
// each game's set cut from the file, its header decoded and put through the checks
// made before anything is written. The reader changes no file.
#include <array>
#include <cstdint>

#include "league/exchange/export_file.h"
#include "league/exchange/game_import.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "records/game/box_score_record.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr const char* kExportFile = "Exchange.ZTX";

// Where an input goes in a file of two games the writer left: the offset it replaces
// from, or, for the last, the whole file.
constexpr std::array<std::size_t, 5> kStretches = {0, 14000, kExportGameLength, kExportGameLength + 14000, SIZE_MAX};

BoxScoreHeaderRecord HeaderOf(int visitor, int home, int day, int scheduleNumber) {
  BoxScoreHeaderRecord h;
  h.TeamNumber = {static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
  h.GameMonth = 5;
  h.GameDay = static_cast<std::uint8_t>(day);
  h.ScheduleGameNumber = static_cast<std::int16_t>(scheduleNumber);
  h.Runs = {2, 3};
  h.SavedPitchersUsedCount = {1, 1};
  h.SavedPitchersUsed[0] = 14;
  h.SavedPitchersUsed[20] = 15;
  h.PlayoffFlag = "N";
  return h;
}

// The file ends where the second game's last record ends.
Bytes TwoGames() {
  Bytes file(2 * kExportGameLength - (kBoxRecordLength - kBoxPlayLogUsed), 0);
  for (int k = 0; k < 2; ++k) {
    const Bytes header = EncodeBoxHeader(HeaderOf(1 + k, 2 - k, 1 + k, 1 + k));
    std::copy(header.begin(), header.end(), file.begin() + static_cast<std::ptrdiff_t>(k * kExportGameLength));
  }
  return file;
}

void Prepare(Program& p) { fuzz::WriteFile(p.LeagueFile(kExportFile), TwoGames()); }

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("game_exports", Prepare);
  return world;
}

// The league the checks measure against, in memory: teams 1 and 2 in use and a
// schedule of the two games, the second played.
void SetLeague(Program& p) {
  p.directory->TeamTable[1].TeamInUse = 1;
  p.directory->TeamTable[2].TeamInUse = 1;
  CalendarState& c = *p.calendar;
  c.ScheduleTable.assign(3, BlankScheduleGame());
  for (int n = 1; n <= 2; ++n) {
    ScheduleGameRecord& e = c.ScheduleTable[static_cast<std::size_t>(n)];
    e.GameTeamNumbers = {0, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(3 - n)};
    e.ScheduledMonth = 5;
    e.ScheduledDay = static_cast<std::uint8_t>(n);
    e.ScheduledGameStatus = n == 2 ? 'P' : 'U';
  }
  c.ScheduledGameCount = 2;
}

void ReadExport(Program& p) {
  SetLeague(p);
  const Bytes file = ReadWholeFile(p.LeagueFile(kExportFile));
  const int count = ExportFileGameCount(file.size());
  for (int k = 1; k <= count; ++k) {
    if (!ExportGameWhole(file, k)) continue;
    const auto set = ExportGameBytes(file, k);
    if (!set) continue;
    BoxScoreHeaderRecord h = DecodeBoxHeader(Bytes(set->begin(), set->begin() + kBoxRecordLength));
    if (!HeaderRefusal(p, h).empty()) continue;
    FillMissingDecisions(h);
    ClearImplausibleLines(h);
    (void)MatchSchedule(p, h);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kStretches.size());
  const std::size_t at = kStretches[input.pick];
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) {
                                    if (at == SIZE_MAX) {
                                      fuzz::WriteFile(p.LeagueFile(kExportFile), input.bytes);
                                      return;
                                    }
                                    Bytes file = ReadWholeFile(p.LeagueFile(kExportFile));
                                    const std::size_t n = std::min(input.bytes.size(), file.size() - at);
                                    std::copy(input.bytes.begin(), input.bytes.begin() + static_cast<std::ptrdiff_t>(n),
                                              file.begin() + static_cast<std::ptrdiff_t>(at));
                                    fuzz::WriteFile(p.LeagueFile(kExportFile), file);
                                  },
                                  [](Program& p) { ReadExport(p); },
                                  [](Program&) { return std::vector<fs::path>{}; },
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  const Bytes file = TwoGames();
  for (std::size_t k = 0; k < kStretches.size(); ++k) {
    const std::size_t at = kStretches[k] == SIZE_MAX ? 0 : kStretches[k];
    fuzz::WriteFile(folder / ("stretch" + std::to_string(k)),
                    fuzz::SeedOf(k, Bytes(file.begin() + static_cast<std::ptrdiff_t>(at), file.end())));
  }
}

void FuzzPrepareWorld() { World(); }

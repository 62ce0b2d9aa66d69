// Box-score sets and saved games fuzzed through their reader. An input either
// replaces one stretch of a set the program wrote (so short inputs reach every
// record, the variable part of the text record included) or is the whole file (so
// the layout the reader tells by the file's size is fuzzed too). The reader
// changes no file.
#include <array>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "platform/desktop/computer_date.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr const char* kBoxFile = "BOX1.BOX";
constexpr const char* kSavedFile = "06-05-2024  Jun-5 Riverton at Lakeport  Current Play.hal";

// Where an input goes: its record (0-based) and the offset inside it; a record of
// -1 makes the input the whole saved game.
struct Stretch {
  int record;
  std::size_t offset;
};
const std::array<Stretch, 9> kStretches = {{
    {0, 0}, {0, 16000}, {1, 0}, {1, 16000}, {1, 22000}, {2, 0}, {3, 20000}, {4, 0}, {-1, 0},
}};

// A small game as the writer leaves it: score, line score, notes, a play log.
void Prepare(Program& p) {
  FixComputerDate(CivilDate{2024, 6, 5});
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  w.SlotTeamNumber = {0, 1, 2, 0};
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= 12; ++k) {
      PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
      r.PlayerTeamNumber = static_cast<std::int16_t>(side);
      r.PlayerRecordNumber = static_cast<std::int16_t>(side * 100 + k);
      r.ShortName = "Player" + std::to_string(k);
      r.BattingExtrasByKind[kGameKind - 1].GamesPlayed = 1;
      BlockLine(r.SplitBattingLines, 2, kGameKind).AtBats = 4;
    }
    g.RunsBySide[static_cast<std::size_t>(side)] = side + 2;
    g.InningRuns[static_cast<std::size_t>(side)][3] = side + 2;
    g.SideManagerKind[static_cast<std::size_t>(side)] = side == 1 ? "H" : "C";
  }
  g.ScheduleMonth = 6;
  g.ScheduleDay = 5;
  g.Inning = 9;
  g.GameNoteCount = 1;
  g.GameNotes[1].GameNoteText = "Player3 doubled";
  g.PlayLogCount = 3;
  g.PlayLogTable.resize(4);
  for (int n = 1; n <= 3; ++n) g.PlayLogTable[static_cast<std::size_t>(n)].LogText = "Play " + std::to_string(n);
  g.ScoresheetNotation.At(1, 1, 1) = "1B";
  WriteBoxScore(p, kBoxFile);
  WriteBoxScore(p, kSavedFile);
  FixComputerDate(std::nullopt);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("box_sets", Prepare);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kStretches.size());
  const Stretch& at = kStretches[input.pick];
  const char* name = at.record < 0 ? kSavedFile : kBoxFile;
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) {
                                    if (at.record < 0) {
                                      fuzz::WriteFile(p.LeagueFile(name), input.bytes);
                                      return;
                                    }
                                    Bytes file = ReadWholeFile(p.LeagueFile(name));
                                    std::size_t start = static_cast<std::size_t>(at.record) * kBoxRecordLength + at.offset;
                                    std::size_t n = std::min(input.bytes.size(), file.size() - start);
                                    std::copy(input.bytes.begin(), input.bytes.begin() + static_cast<std::ptrdiff_t>(n),
                                              file.begin() + static_cast<std::ptrdiff_t>(start));
                                    fuzz::WriteFile(p.LeagueFile(name), file);
                                  },
                                  [&](Program& p) {
                                    ReadBoxScore(p, name, kBoxFormatYear);
                                    ReadBoxScore(p, name, kBoxFormatYear, true);
                                  },
                                  [](Program&) { return std::vector<fs::path>{}; },
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kStretches.size(); ++k) {
    const Stretch& at = kStretches[k];
    Bytes file = ReadWholeFile(p->LeagueFile(at.record < 0 ? kSavedFile : kBoxFile));
    std::size_t start = at.record < 0 ? 0 : static_cast<std::size_t>(at.record) * kBoxRecordLength + at.offset;
    Bytes stretch(file.begin() + static_cast<std::ptrdiff_t>(start), file.end());
    fuzz::WriteFile(folder / ("stretch" + std::to_string(k)), fuzz::SeedOf(k, stretch));
  }
}

void FuzzPrepareWorld() { World(); }

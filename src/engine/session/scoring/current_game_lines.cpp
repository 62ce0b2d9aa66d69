#include "engine/session/scoring/current_game_lines.h"

#include <cstring>
#include <type_traits>

#include "program/program.h"
#include "program/working_set.h"

namespace bb {

namespace {

// Every place of both slots is cleared at each game's start, so the lines are
// reached by their index directly and the nine fielding lines of the set, which lie
// side by side, are cleared as one block of bytes: an empty line is all zero bytes.
static_assert(std::is_trivially_copyable_v<FieldingLine>);

void ClearGameFieldingLines(PlayerRecord& r) {
  constexpr auto first = static_cast<std::size_t>(FieldingIndex(kGameKind, 1));
  static_assert(first + 9 <= std::tuple_size_v<decltype(r.FieldingByPosition)>);
  std::memset(static_cast<void*>(&r.FieldingByPosition[first]), 0, 9 * sizeof(FieldingLine));
}

}  // namespace

void ClearCurrentGameLines(Program& p, int slot, int rosterIndex) {
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return;
  auto s = static_cast<std::size_t>(slot);
  auto i = static_cast<std::size_t>(rosterIndex);
  PlayerRecord& r = p.working->PlayerTable[s][i];
  for (int split = 1; split <= 2; ++split) {
    const auto line = static_cast<std::size_t>(StatLineIndex(split, kGameKind));
    r.SplitBattingLines[line] = StatLine{};
    r.SplitPitchingLines[line] = StatLine{};
  }
  r.BattingExtrasByKind[kGameKind - 1] = BattingExtraLine{};
  r.PitchingTotals[kGameKind - 1] = PitchingTotalsLine{};
  ClearGameFieldingLines(r);
  // The catcher's and pitcher's steal counts and the passed balls, by kind.
  constexpr auto game = static_cast<std::size_t>(kGameKind - 1);
  r.CatcherCaughtStealing[game] = r.PitcherCaughtStealing[game] = 0;
  r.CatcherStolenBasesAllowed[game] = r.PitcherStolenBasesAllowed[game] = 0;
  r.PassedBalls[game] = 0;
  r.LeftOnBaseCount[1] = 0;
  PlayerExtraRecord& x = p.working->PlayerExtraTable[s][i];
  x.InheritedRunners[1] = x.InheritedRunnersScored[1] = 0;
  x.RunSupportOuts[1] = x.RunSupportRuns[1] = 0;
  x.PlayerLeftOnBase[game] = 0;
  x.CatcherPickoffs[game] = 0;
  x.CatcherPlays[1] = 0;
  x.LongestHomeRun[1] = 0;
  // The per-position counts of the game: outs, range plays and poor plays.
  for (std::size_t pos = 0; pos < 9; ++pos) {
    x.OutsAtPosition[9 + pos] = 0;
    x.FieldingPlays[9 + pos] = 0;
    x.PoorPlays[9 + pos] = 0;
  }
  x.DhGamesStarted[1] = x.DhGames[1] = 0;
  x.InsideParkHomeRuns[1] = 0;
  x.BuntSingles[1] = 0;
  for (int k = 3; k < 6; ++k) {
    x.OutfieldArmPlays[static_cast<std::size_t>(k)] = 0;
    x.HomeRunsRobbed[static_cast<std::size_t>(k)] = 0;
  }
}

}  // namespace bb

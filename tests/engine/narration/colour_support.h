// A game for the colour commentary's tests: the announcer's game with its lines
// built (the game counts as shown), team cities, and a writer for the lines.
#pragma once

#include <string>
#include <vector>

#include "engine/narration/colour_remarks.h"
#include "engine/narration/narration_support.h"
#include "program/directory_state.h"
#include "records/team_record.h"

namespace bb::test {

class ColourGame : public NarrationGame {
 public:
  ColourGame() {
    g.QuickPlayMode = 0;  // shown: the lines' texts are built
    p.directory->TeamTable[1].TeamCity = "Ashford";
    p.directory->TeamTable[2].TeamCity = "Brookton";
    g.PlayLineCount = 0;
  }
  // A fresh play with no lines and the per-play flags cleared.
  void FreshPlay() {
    p.rng.ClearQueue();
    g.play = PlayFlags{};
    g.play.narration.FreshAtBatFlag = 1;
    g.PlayLineCount = 0;
  }
  // The batting side's replay line (split 2) of a player.
  StatLine& Replay(int side, int idx) { return BlockLine(Player(side, idx).SplitBattingLines, 2, kReplayKind); }
  StatLine& Today(int side, int idx) { return BlockLine(Player(side, idx).SplitBattingLines, 2, kGameKind); }
};

}  // namespace bb::test

// Two 2005 teams of league 1 in slots 1 and 2 (teams 7 and 8) for the pitch tests:
// nine players each, place k batting k-th at position k, all with the same real lines
// and their pitch data; batter 3 of the visitors against pitcher 1 of the home side.
#pragma once

#include <cstdint>
#include <functional>

#include "program/program.h"
#include "engine/pitch/pitch_data.h"
#include "engine/session/game_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/working_set.h"

namespace bb::test {

struct PitchTeams {
  Program p;
  GameState& g = *p.game;
  // `shape` changes each player's record before his pitch data is derived from it.
  explicit PitchTeams(const std::function<void(PlayerRecord&)>& shape = {}) {
    p.working->SlotTeamNumber = {0, 7, 8, 0};
    for (int t : {7, 8}) {
      p.directory->TeamTable[t].TeamSeasonYear = 2005;
      p.directory->TeamTable[t].TeamLeagueNumber = 1;
    }
    p.era->EraTable(1, 2005).EraWalks = 90;
    p.era->EraTable(1, 2005).EraStrikeouts = 170;
    for (int side = 1; side <= 2; ++side) {
      for (int k = 1; k <= 9; ++k) {
        PlayerRecord& r = p.working->PlayerTable[side][k];
        r.PlayerTeamNumber = static_cast<std::int16_t>(p.working->SlotTeamNumber[side]);
        r.StatYear = 2005;
        r.StatLeague = 1;
        r.Bats = r.Throws = 'R';
        BlockLine(r.SplitBattingLines, 2, kRealKind) = StatLine{400, 12, 2, 20, 110, 40, 80};
        BlockLine(r.SplitPitchingLines, 2, kRealKind) = StatLine{700, 20, 4, 40, 180, 60, 140};
        if (shape) shape(r);
        g.PlayerAtPosition[side][k] = k;
        g.BattingOrder[side][k] = k;
      }
      SetPitchCountData(p, side);
      g.SideManagerKind[side] = "C";
    }
    g.BattingSide = 1, g.FieldingSide = 2, g.BatterIndex = 3, g.PitcherIndex = 1;
  }
};

}  // namespace bb::test

// A game for the hit and air-ball tests: the runner fixture's teams (every fielder's
// range 5 and fielding percentage .99, outfield arms 5, neutral managers), a park
// with known fences and walls, the batting team's season, and a few helpers.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/plays/hits/hit_play_state.h"
#include "engine/runners/runner_support.h"
#include "engine/session/game_inputs.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"

namespace bb::test {

class HitGame : public RunnerGame {
 public:
  HitGame() {
    p.catalog->BallparkTable.resize(2);
    BallparkRecord& park = p.catalog->BallparkTable[1];
    for (int zone = 1; zone <= 5; ++zone) {
      park.FenceDistances[static_cast<std::size_t>(zone)] = zone == 3 ? 400 : zone == 1 || zone == 5 ? 330 : 375;
      park.WallHeights[static_cast<std::size_t>(zone)] = 8;
    }
    park.ParkFoulTerritory = 3;
    SetGameParkNumber(p, 1);
    SeasonYear(1990);
  }
  void SeasonYear(int year) {
    for (int side = 1; side <= 2; ++side) {
      int team = p.working->SlotTeamNumber[static_cast<std::size_t>(side)];
      p.directory->TeamTable[static_cast<std::size_t>(team)].TeamSeasonYear = static_cast<std::int16_t>(year);
    }
  }
  // A fresh play of `result` with the runners of `bases` (roster 7, 8, 9 of the
  // visitors on first, second, third) and `outs` out; the batter's cell empty.
  void Play(const std::string& result, const std::string& bases, int outs) {
    g.Runners.Clear();
    for (int base = 1; base <= 3; ++base) {
      if (bases.find(static_cast<char>('0' + base)) != std::string::npos) PutRunner(base, 6 + base);
    }
    RebuildBases();
    g.Outs = outs;
    g.AtBatChargedFor = 0;
    NewPlay(result);
    g.driver.PlayStartBases = g.BasesOccupied;
    g.PlayLineCount = 0;
    for (auto& line : g.PlayLines) line.clear();
    BatterCell(p).clear();
  }
  HitPlayFlags& Hits() { return g.play.hits; }
  int Runs(int side = 1) const { return g.RunsBySide[static_cast<std::size_t>(side)]; }
  int CountLines(const std::string& text) const {
    int n = 0;
    for (const std::string& l : Lines()) n += l == text ? 1 : 0;
    return n;
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

}  // namespace bb::test

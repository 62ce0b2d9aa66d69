// A game for the grounder tests: the fixture's two teams with every fielder's range
// and fielding percentage set, names for batter and pitcher, and a script of draws.
//
// Draws are scripted through the generator's queue: Int(k, n) makes the next
// RandomInt(n) return k, Phrase() takes the next phrase variant (the table is empty,
// so every phrase reads its built-in text), U(x) is a raw uniform. Calm(n) queues n
// draws at the top of their range: every RandomInt(n) returns n, so no rare event
// happens and every "1 in n" chance fails. A play is run with Done() checking that
// the queue was not used up (the script covered every draw the play made).
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/narration/play_narration.h"
#include "engine/game_fixture.h"
#include "program/working_set.h"

namespace bb::test {

class DrawScript {
 public:
  explicit DrawScript(Program& p) : p_(p) {}
  DrawScript& Int(int k, int n) {
    p_.rng.Queue((k - 0.5) / n);
    return *this;
  }
  DrawScript& Phrase() {
    p_.rng.Queue(0.0);
    return *this;
  }
  DrawScript& U(double x) {
    p_.rng.Queue(x);
    return *this;
  }
  DrawScript& Calm(int count) {
    for (int i = 0; i < count; ++i) p_.rng.Queue(0.9999);
    return *this;
  }
  // The script reached beyond the play's last draw.
  bool Unused() const { return p_.rng.QueuedCount() > 0; }

 private:
  Program& p_;
};

class GrounderGame : public GameFixture {
 public:
  // The visitors bat (batter 4, "Dalton"); the home side fields ("Mercer" pitching,
  // "Osgood" at first, "Pruitt" at second, "Quade" at third, "Radley" at short).
  GrounderGame() : script(p) {
    for (int side = 1; side <= 2; ++side) {
      for (int idx = 1; idx <= kFixturePlayers; ++idx) {
        for (int pos = 1; pos <= 9; ++pos) {
          p.working->PositionRange[side][idx][pos] = 5;
          p.working->FieldingPct[side][idx][pos] = 0.99;
        }
      }
    }
    Bat(1, 4);
    g.BatterName = "Dalton";
    g.PitcherName = "Mercer";
    g.QuickPlayMode = 1;
    g.BallHardness = "M";
  }

  // A grounder to `fielder` at `zone` with the runners of `bases` (roster indexes 7,
  // 8, 9 of the visitors on first, second, third).
  void Grounder(const std::string& result, int fielder, int zone, const std::string& bases, int outs) {
    for (int base = 1; base <= 3; ++base) {
      if (bases.find(static_cast<char>('0' + base)) != std::string::npos) PutRunner(base, 6 + base);
    }
    RebuildBases();
    g.Outs = outs;
    NewPlay(result);
    g.play.FielderPosition = fielder;
    g.BallLocation = zone;
  }

  // How many draws the grounder's opening lines make when every draw comes out
  // calm; a handler test scripting draws past the opening puts that many calm ones
  // there. The game is left as it was.
  int CalmOpeningDraws() {
    const GameState kept = g;
    p.rng.ClearQueue();
    script.Calm(kQueued);
    BeginGrounderDescription(p);
    int used = kQueued - static_cast<int>(p.rng.QueuedCount());
    p.rng.ClearQueue();
    g = kept;
    return used;
  }

  const std::string& Cell() { return BatterCell(p); }
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (int n = 1; n <= g.PlayLineCount; ++n) out.push_back(g.PlayLines[static_cast<std::size_t>(n)]);
    return out;
  }
  int Runner(int base) const { return g.Runners.slot[static_cast<std::size_t>(base)].RunnerOnBase; }
  const FieldingLine& Fielding(int side, int idx, int pos, int kind) {
    return Player(side, idx).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, pos))];
  }
  // The home fielder at a position (roster index = position in the fixture).
  const FieldingLine& HomeFielding(int pos, int kind = kGameKind) { return Fielding(2, pos, pos, kind); }
  // The home fielder's real and replay games and assists at his position.
  void SetHomeAssists(int pos, int realGames, int realAssists, int replayGames, int replayAssists) {
    PlayerRecord& f = Player(2, pos);
    FieldingLine& real = f.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
    FieldingLine& replay = f.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, pos))];
    real.GamesAtPosition = static_cast<std::uint8_t>(realGames);
    real.Assists = static_cast<std::int16_t>(realAssists);
    replay.GamesAtPosition = static_cast<std::uint8_t>(replayGames);
    replay.Assists = static_cast<std::int16_t>(replayAssists);
  }
  int HomePitcherOuts(int kind = kGameKind) { return Pitching(2, 1, kind).OutsPitched; }

  DrawScript script;

 private:
  static constexpr int kQueued = 1000;
};

}  // namespace bb::test

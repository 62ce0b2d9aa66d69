// What the coming plate appearance means for the game, as the colour commentary
// tells it before the batter: the no-hitter watch, an early lead, a team still
// scoreless, a chance to put the game away, the home announcer's rally call and
// the winning run in the home half of the ninth or later.
#include <cstdlib>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/narration/colour_remarks.h"
#include "engine/narration/narration_tools.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {
namespace {


// A runner on first alone does not count: second or third must be held, which RunnerOnBase shows
// by a number above 0.
bool ScoringPositionTaken(const GameState& g) { return g.Runners.RunnerOnBase(2) > 0 || g.Runners.RunnerOnBase(3) > 0; }

// The tests run left to right and stop at the first failure, so a Roll or OneIn is drawn only once
// the tests before it pass. Reordering them changes how many random numbers the game uses up.
void TellEarlyLead(Program& p, ColourWriter& w, const BatterUp& b) {
  GameState& g = *p.game;
  if (g.colour.EarlyLeadRemarkMade != 0 || g.Inning != 1 || g.RunsBySide[1] != 0 || g.RunsBySide[2] != 0) return;
  // The cut on the batter's place is redrawn for each batter: a roll of 2 lets places up to 7
  // through and stops 8.
  if (!ScoringPositionTaken(g) || b.place > Roll(p, 3) + 5 || !OneIn(p, 3)) return;
  // Marked only after every test has passed, so a failed draw leaves the remark open to a later
  // batter in the inning.
  g.colour.EarlyLeadRemarkMade = 1;
  int v = Roll(p, 10);
  // The lambda captures locals by reference, so it must be run before this function returns. Its
  // returns must all have one type, hence the std::string around the bare literals.
  w.Add([&] {
    std::string T = ColourCity(p, b.side);
    if (v == 1) return std::string("looking to grab an early lead");
    if (v <= 3) return "he has a chance to grab " + T + " an early lead";
    if (v <= 5) return std::string("a chance to grab an early lead");
    return "looking to give " + T + " an early lead";
  });
}

void TellOnTheBoard(Program& p, ColourWriter& w, const BatterUp& b) {
  GameState& g = *p.game;
  // The batting side must still have no runs, and the inning needed is drawn afresh: a roll of 2
  // asks for the seventh or later.
  if (g.colour.OnTheBoardRemarkMade != 0 || g.Inning < Roll(p, 3) + 5 || g.RunsBySide[b.side] != 0) return;
  // The other side needs enough runs for the zero to matter, at least 5 on a roll of 2.
  if (g.RunsBySide[b.fielding] < Roll(p, 3) + 3 || !ScoringPositionTaken(g) || b.place > Roll(p, 3) + 5) return;
  if (!OneIn(p, 3)) return;
  g.colour.OnTheBoardRemarkMade = 1;
  int v = Roll(p, 10);
  w.Add([&] {
    if (v <= 2) return std::string("a chance to finally get on the board");
    if (v <= 4) return g.BatterName + " with a chance to finally get on the board";
    return "looking to finally get " + ColourCity(p, b.side) + " on the board";
  });
}

void TellOutOfReach(Program& p, ColourWriter& w, const BatterUp& b) {
  GameState& g = *p.game;
  if (g.colour.OutOfReachRemarkMade != 0 || g.Inning < Roll(p, 2) + 6) return;
  // The batting side must be strictly ahead, so the absolute margin taken below is its own lead.
  if (!(g.RunsBySide[b.fielding] < g.RunsBySide[b.side]) || RunnersOnBase(g) < Roll(p, 2) + 1) return;
  if (b.place > Roll(p, 2) + 6 || !OneIn(p, 3)) return;
  int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  // The lead must be at least 3 but still within reach. With a roll of 1 a lead of 3 or 4 passes,
  // and 5 does not.
  if (margin <= 2 || margin > Roll(p, 3) + 3) return;
  g.colour.OutOfReachRemarkMade = 1;
  int v = Roll(p, 10);
  w.Set([&] {
    return g.BatterName + (v <= 3 ? " has a chance to put the game away" : " has a chance to put this one out of reach");
  });
}

// No flag limits this one: it can come back in later innings, but only while the half-inning has
// no run, no out and nobody on base.
void TellRally(Program& p, ColourWriter& w, const BatterUp& b) {
  GameState& g = *p.game;
  if (!OneIn(p, 2) || g.Inning < Roll(p, 3) + 4) return;
  // A tie passes, since only a side already in front is turned away. The batting side must also be
  // the one the narrator favours.
  if (g.RunsBySide[b.fielding] < g.RunsBySide[b.side] || g.NarratorFavoredSide != b.side) return;
  if (g.InningRuns[static_cast<std::size_t>(b.side)][static_cast<std::size_t>(InningRow(g.Inning))] != 0) return;
  if (!g.BasesOccupied.Empty() || g.Outs != 0) return;
  int v = Roll(p, 10);
  w.Add([&] {
    std::string F = Trim(b.batter->FirstName);
    if (v == 1) return "get it started " + F;
    if (v == 2) return "let's get a rally going " + F;
    if (v == 4) return "let's go " + F + ", get it started";
    if (v == 5) return "let's go " + F;
    if (v == 6) return "rally time " + F;
    // Draws without a line of their own, such as 3, end here too.
    return "let's get something started " + F;
  });
}

// At most one of the three winning-run remarks, in the home half from the ninth on.
void TellWinningRun(Program& p, ColourWriter& w, const BatterUp& b) {
  GameState& g = *p.game;
  if (g.colour.WalkOffRemarkMade == 1 || b.side != 2 || g.Inning < 9) return;
  int ours = g.RunsBySide[2], theirs = g.RunsBySide[1];
  bool tied = ours == theirs;
  int homers = b.batter->CombinedBattingLine.HomeRuns;
  // Both runners are looked up before it is known that the bases are held, so their ratings may be
  // read only behind onThird or onSecond.
  const PlayerRecord& third = ColourPlayer(p, 2, g.Runners.RunnerOnBase(3));
  const PlayerRecord& second = ColourPlayer(p, 2, g.Runners.RunnerOnBase(2));
  bool onThird = g.Runners.RunnerOnBase(3) > 0, onSecond = g.Runners.RunnerOnBase(2) > 0;
  // A fly ball wins only a tied game with fewer than two outs. A roll of 5 asks the batter for 15
  // home runs.
  if (onThird && g.Outs <= 1 && tied && homers >= Roll(p, 15) + 10 && third.BaseRunningRating >= Roll(p, 4) + 4) {
    int v = Roll(p, 10);
    w.Add([&] { return std::string(v <= 3 ? "a fly ball should win it" : "a fly ball, if deep enough, will win it"); });
    g.colour.WalkOffRemarkMade = 1;
    return;
  }
  // One run down also counts if third is held, because a hit can then bring in both runners: at 4
  // to 5, the runner from second is the winning run.
  if (onSecond && g.Inning > 8 && (tied || (ours + 1 == theirs && onThird)) &&
      second.BaseRunningRating >= Roll(p, 4) + 6) {
    int v = Roll(p, 10);
    w.Add([&] {
      return std::string(v <= 3 ? "a base hit could win it" : "a base hit could bring in the winning run");
    });
    if (!onThird && second.BaseRunningRating >= Roll(p, 2) + 8) {
      w.Set([&] { return "a base hit should score " + Trim(second.LastName); });
    }
    g.colour.WalkOffRemarkMade = 1;
    return;
  }
  // A homer scores the batter and everyone on base. Down 3 to 5 with two on, 5 < 3 + 2 + 1 holds
  // and it wins; down 3 to 6 it only ties, so nothing is said.
  if (g.Inning > 8 && ours <= theirs && theirs < ours + RunnersOnBase(g) + 1 && homers >= Roll(p, 10) + 20) {
    int v = Roll(p, 10);
    w.Add([&] {
      if (v <= 2) return std::string("a Home Run would win it");
      if (v == 3) return std::string("he can win it with one swing");
      return std::string("he can win it with a homer");
    });
    if (tied && ScoringPositionTaken(g)) w.Set([] { return std::string("he can win it with a hit"); });
    g.colour.WalkOffRemarkMade = 1;
  }
}

}  // namespace

void TellNoHitterWatch(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  int B = g.BattingSide, F = g.FieldingSide;
  // The remark keeps no flag, so it can return for the next batter if this one reaches without a
  // hit and two are still out.
  if (g.PitchersUsedCount[F] == 1 && g.HitsBySide[B] == 0 && g.Inning == 9 && g.Outs == 2 &&
      g.RunsBySide[B] < g.RunsBySide[F]) {
    w.Add([] { return std::string("one out to go for the no hitter!"); });
  }
}

void TellSituationRemarks(Program& p, ColourWriter& w, const BatterUp& b) {
  // The rally and winning-run remarks read the batter's record without a check of their own, so
  // this one must stay ahead of them.
  if (b.batter == nullptr) return;
  TellEarlyLead(p, w, b);
  TellOnTheBoard(p, w, b);
  TellOutOfReach(p, w, b);
  TellRally(p, w, b);
  TellWinningRun(p, w, b);
}

}  // namespace bb

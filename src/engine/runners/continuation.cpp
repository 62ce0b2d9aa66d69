/*
 * Finishes a play that stopped with runners still to be resolved: the code left in
 * PlayContinuation picks a resolver from a table, after the run margin and coaching decisions are
 * reset, and the score is then checked for a finished game. The other functions keep the books on
 * the same GameState: outs, fielding credits, the batter's notation cell and the closing
 * highlights. The winning-run check reads runs and outs, so it has to follow changes to either,
 * and it is what leads to the no-hitter line.
 */
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/scoring/highlights.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/scoring/scoring.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "program/program.h"

namespace bb {
namespace {

using Resolver = void (*)(Program&);

struct ContinuationEntry {
  const char* code;
  Resolver resolver;
};

// Both CONTINUE-BALL codes share one resolver, which receives only the Program, so any difference
// between them has to be read from the game state. A code absent from this table gets a null
// resolver and its continuation is dropped without a message.
constexpr ContinuationEntry kResolvers[] = {
    {"STEAL-13", ResolveFirstAndThirdDoubleSteal},
    {"CONTINUE-BALL-WP", AdvanceOnBallNotInPlay},
    {"CONTINUE-BALL-PB", AdvanceOnBallNotInPlay},
    {"GB-CONTINUE", ResolveRunnerHomeOnGrounder},
    {"FO-CONTINUE", ResolveTagUps},
    {"S-CONTINUE", AdvanceOnSingle},
    {"D-CONTINUE", SendRunnerHomeOnDouble},
    {"STRETCH-S", AdvanceOnDouble},
    {"STRETCH-D", AdvanceOnTriple},
    {"STRETCH-T", AdvanceOnInsideParkHomer},
    {"OF-CHANCE-CONTINUE", ResolveOutfieldLineDrive},
    {"IF-CHANCE-CONTINUE", ResolveInfieldGrounder},
};

Resolver ResolverOf(const std::string& code) {
  for (const ContinuationEntry& e : kResolvers) {
    if (code == e.code) return e.resolver;
  }
  return nullptr;
}

// Rule L: the shortstop, the third baseman with a runner on second or third, the
// shortstop again for the runner on second of a single.
int RuleL(const GameState& g) {
  int receiver = 6;
  if (g.Runners.RunnerOnBase(2) != 0 || g.Runners.RunnerOnBase(3) != 0) receiver = 5;
  // Overrides the test before it: on a single with the man from second advancing, that test gives
  // 5 and this one puts it back to 6.
  if (g.play.runners.AdvancingRunnerSlot == 2 && g.PlayResult == "S") receiver = 6;
  return receiver;
}

}  // namespace

const char* BaseNameText(int base) {
  switch (base) {
    case 2: return "2nd";
    case 3: return "3rd";
    default: return "home";
  }
}

void ResolvePlayContinuation(Program& p) {
  GameState& g = Game(p);
  if (IsYes(p.session.InternetClientFlag)) return;
  if (g.PlayContinuation != "N" && !g.PlayContinuation.empty()) {
    RunnerAdvanceFlags& r = g.play.runners;
    // Positive when the batting side leads; 3 runs to 5 gives -2.
    r.RunMargin = g.RunsBySide[static_cast<std::size_t>(g.BattingSide)] - g.RunsBySide[static_cast<std::size_t>(g.FieldingSide)];
    g.play.BaseCoachChoice = "N";
    r.SendDecision = Flag();
    r.ThrowDecision = "N";
    // Kept as a copy because a resolver may set PlayContinuation back to "N" while it works, as
    // ResolveRunnerHomeOnGrounder does.
    g.play.ResolvingContinuation = g.PlayContinuation;
    if (Resolver resolve = ResolverOf(g.PlayContinuation)) resolve(p);
  }
  // Runs even when nothing was left to continue, so a run scored earlier in the play can still end
  // the game.
  CheckWinningRunScored(p);
  g.PlayContinuation = "N";
}

void AddNoHitterLine(Program& p) {
  GameState& g = Game(p);
  if (!IsYes(p.session.GameOver) || g.Inning < g.RegulationInnings || g.LeadingSide <= 0) return;
  int side = g.LeadingSide;
  if (g.PitchersUsedCount[side] != 1 || g.WinningPitcher <= 0) return;
  const PlayerRecord& pitcher = SidePlayer(p, side, g.WinningPitcher);
  // The pitching lines are split in two, and only the sum of both blocks tells whether a hit was
  // allowed in the game.
  const StatLine& vsLeft = BlockLine(pitcher.SplitPitchingLines, 1, kGameKind);
  const StatLine& vsRight = BlockLine(pitcher.SplitPitchingLines, 2, kGameKind);
  if (vsLeft.BaseHits + vsRight.BaseHits != 0) return;
  std::string name = Trim(pitcher.LastName);
  bool perfect = vsLeft.BasesOnBalls + vsRight.BasesOnBalls == 0 && g.ErrorsBySide[side] == 0;
  std::string line = (perfect ? "perfect game for " : "no hitter for ") + name + "!!";
  g.HighlightMarked = "Y";
  // Runner advancement and the end of the play both look: the line is told once.
  for (int n = 1; n <= g.PlayLineCount && n < kMaxPlayLines; ++n) {
    if (Trim(g.PlayLines[n]) == line) return;
  }
  AppendTextLine(p, line);
}

void CheckWinningRunScored(Program& p) {
  GameState& g = Game(p);
  if (g.Inning < g.RegulationInnings) return;
  const int visitors = g.RunsBySide[1], home = g.RunsBySide[2];
  // Read before the tests below can set GameOver, so that a repeated call does not write the
  // walk-off note and highlights again.
  const bool wasOver = IsYes(p.session.GameOver);
  if (g.BattingSide == 1 && g.Outs >= 3 && home > visitors) p.session.GameOver = "Y";
  if (g.BattingSide == 2 && g.Outs >= 3 && visitors > home) p.session.GameOver = "Y";
  // Unlike the two tests above, this one does not wait for the third out: 4 to 3 for the home side
  // with none out in the last inning is enough.
  if (g.BattingSide == 2 && home > visitors) {
    p.session.GameOver = "Y";
    // The walk-off is noted once: the run that ended the game, with the final score.
    if (!wasOver) {
      g.WinningRunNote = std::to_string(std::min(g.Outs, 3)) + " out when winning run scored";
      SaveGameHighlights(p);
    }
    if (g.presentation.WalkOffScoreNoted == 0) {
      g.presentation.WalkOffScoreNoted = 1;
      auto name = [&p](int side) { return Trim(SideTeam(p, side).TeamCity.substr(0, 15)); };
      g.ScoringSummaryText += ", " + name(2) + " " + std::to_string(home) + " " + name(1) + " " + std::to_string(visitors);
    }
  }
  if (!IsYes(p.session.GameOver)) return;
  g.ZoomMode = 0;
  AddNoHitterLine(p);
}

void PickRelayFielder(Program& p) {
  GameState& g = Game(p);
  int fielder = g.play.runners.BallFielder;
  int loc = g.BallLocation;
  // Stays 6 for any fielder or ball location not matched below.
  int receiver = 6;
  if (fielder == 9) {
    receiver = 4;
  } else if (fielder == 8) {
    if (loc == 4 || loc == 43 || loc == 89) receiver = 4;
    else if (loc == 56 || loc == 78) receiver = RuleL(g);
  } else if (fielder == 7) {
    receiver = RuleL(g);
  }
  g.play.ReceivingFielder = receiver;
}

// Gives the digit of the base the player held when the play began, not where he stands now. Index
// 0 or a player who was on no base counts as the batter, 'B'.
char NotationFromPart(Program& p, int rosterIndex) {
  GameState& g = Game(p);
  if (rosterIndex > 0) {
    for (int base = 3; base >= 1; --base) {
      if (g.RunnerAtPlayStart[static_cast<std::size_t>(base)] == rosterIndex) return static_cast<char>('0' + base);
    }
  }
  return 'B';
}

// Changes the destination of the first matching token: from '1' to '3' turns ",12" into ",13".
// With no such token, ",13 " is appended instead. Writing the bound as i + 2 keeps a cell shorter
// than three characters from wrapping around.
void RewriteRunnerToken(Program& p, char from, char to) {
  std::string& cell = BatterCell(p);
  for (std::size_t i = 0; i + 2 < cell.size(); ++i) {
    if (cell[i] == ',' && cell[i + 1] == from) {
      char dest = cell[i + 2];
      if (dest == '2' || dest == '3' || dest == 'H') {
        cell[i + 2] = to;
        return;
      }
    }
  }
  AppendBatterNotation(p, std::string{',', from, to, ' '});
}

// The runner's name and earned-run pitcher are read from his slot, so both uses must come before
// ClearRunnerSlot.
void RecordOutOnBases(Program& p, int slot, int targetBase) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  std::string name = RunnerLastName(p, slot);
  g.ScoringSummaryText += ", " + name + " out at " + BaseNameText(targetBase);
  StorePlayLogText(p, g.ScoringSummaryText);
  g.Outs += 1;
  if (slot >= 1 && slot <= 4 && g.Runners.slot[static_cast<std::size_t>(slot)].RunnerEarnedPitcher > 0) {
    g.ErrorAdjustedOuts += 1;
  }
  CreditPitcherOuts(p, 1);
  CreditAssist(p, r.BallFielder);
  if (r.RelayFielder != 0) CreditAssist(p, r.RelayFielder);
  CreditPutout(p, g.play.ReceivingFielder);
  ClearRunnerSlot(p, slot);
  // Lists the fielders in throwing order: 9 to 4 to 2 gives "/942 ", and without a relay man "/92
  // ".
  std::string token = "/" + std::to_string(r.BallFielder);
  if (r.RelayFielder != 0) token += std::to_string(r.RelayFielder);
  token += std::to_string(g.play.ReceivingFielder) + " ";
  AppendBatterNotation(p, token);
}

}  // namespace bb

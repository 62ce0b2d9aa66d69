// The sacrifice of a batted ball that let a runner advance, scored by the rules of
// the batting team's season (or of the modern game, when the league says so): a
// sacrifice fly from 1954 on, a sacrifice hit in the seasons that counted one,
// nothing in the others.
#include "engine/driver/driver_tools.h"
#include "engine/runners/outfield/outfield_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

// The batter's sacrifice fly: the at-bat taken back, the fly counted, "/SF ".
void ScoreSacrificeFly(Program& p) {
  CreditSacrificeFly(p);
  AppendBatterNotation(p, "/SF ");
}

// A sacrifice hit in the seasons that scored a run or an advance on a fly so.
void ScoreSacrificeHit(Program& p) {
  Game(p).play.SacrificeCredit = 1;
  AppendBatterNotation(p, "/SH ");
}

}  // namespace

int SacrificeYear(Program& p) {
  if (SacrificeFlyRuleOf(p) == 1) return 1954;
  return SideTeam(p, Game(p).BattingSide).TeamSeasonYear;
}

void AppendSacrificeNotation(Program& p, int runnerBase) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  if (r.SacrificeCredited == 1) return;
  r.SacrificeCredited = 1;
  int year = SacrificeYear(p);
  bool run = runnerBase == 4;
  if (year >= 1954) {
    if (run) ScoreSacrificeFly(p);
    return;
  }
  bool hit = (year == 1939 && run) || (year >= 1926 && year <= 1930) || (year >= 1908 && year <= 1925 && run);
  if (!hit) return;
  if (year == 1939) CreditAtBat(p);
  ScoreSacrificeHit(p);
  if (year <= 1925 && g.PlayoffGameFlag != "Y") {
    if (PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex)) {
      std::uint8_t& month = batter->MonthlyAtBats[static_cast<std::size_t>(MonthIndexOf(g.ScheduleMonth) - 1)];
      if (month > 0) month -= 1;
    }
  }
}

void ScoreCutoffSacrifice(Program& p, bool leadScored) {
  int year = SacrificeYear(p);
  if (year >= 1954) {
    if (leadScored) ScoreSacrificeFly(p);
    return;
  }
  if ((year == 1939 && leadScored) || (year >= 1926 && year <= 1930) || (year >= 1908 && year <= 1925 && leadScored)) {
    ScoreSacrificeHit(p);
  }
}

}  // namespace bb

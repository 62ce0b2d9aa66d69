// The sacrifice of a batted ball that let a runner advance, scored by the rules of
// the batting team's season: a sacrifice fly from 1954 on, a sacrifice hit in the
// seasons that counted one, nothing in the others.
#include "engine/driver/driver_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/crediting.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "store/records/player_record.h"
#include "store/records/team_record.h"

namespace bb {

void AppendSacrificeNotation(Program& p, int runnerBase) {
  GameState& g = Game(p);
  RunnerAdvanceFlags& r = g.play.runners;
  if (r.SacrificeCredited == 1) return;
  r.SacrificeCredited = 1;
  int year = SideTeam(p, g.BattingSide).TeamSeasonYear;
  bool run = runnerBase == 4;
  if (year >= 1954) {
    if (!run) return;
    CreditSacrificeFly(p);
    AppendBatterNotation(p, "/SF ");
    return;
  }
  bool hit = (year == 1939 && run) || (year >= 1926 && year <= 1930) || (year >= 1908 && year <= 1925 && run);
  if (!hit) return;
  if (year == 1939) CreditAtBat(p);
  g.play.SacrificeCredit = 1;
  AppendBatterNotation(p, "/SH ");
  if (year <= 1925 && g.PlayoffGameFlag != "Y") {
    if (PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex)) {
      std::uint8_t& month = batter->MonthlyAtBats[static_cast<std::size_t>(MonthIndexOf(g.ScheduleMonth) - 1)];
      if (month > 0) month -= 1;
    }
  }
}

}  // namespace bb

// The cheap look before a plate appearance at whether the batting side should look
// for a pinch hitter at all. It lets most moments through to the choice and turns
// away the pointless ones: a pinch hitter just announced, an ordinary hitter early
// in the game, a pinch hitter still facing the pitcher he was sent up against.
#include <string_view>

#include "program/program.h"
#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/team_lookups.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/pinch_hit.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

namespace pinch {

namespace {
constexpr int kFirstSeasonYear = 1876;
}  // namespace

std::string_view LastPlayLogLine(const GameState& g) {
  if (g.PlayLogCount < 1 || g.PlayLogCount >= static_cast<int>(g.PlayLogTable.size())) return {};
  std::string_view t = g.PlayLogTable[static_cast<std::size_t>(g.PlayLogCount)].LogText;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

OwnPlaces OwnPlacesOf(Program& p, int side) {
  OwnPlaces places;
  if (side != 1 && side != 2) return places;
  places.team = &TeamPlacesOfSide(p, side);
  places.count = places.team->Count;
  return places;
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool SubstituteMayEnter(int teamYear, bool halfInningStart) {
  // A year before the first season the program knows (an unset one) is no old season.
  if (teamYear < kFirstSeasonYear || teamYear >= 1891) return true;
  return teamYear >= 1889 && halfInningStart;
}

}  // namespace pinch

namespace {

// The on-base figure of the batter's real line against the pitcher's hand.
double OnBaseFigure(const PlayerRecord& r, int batterSplit) {
  const StatLine& s = BlockLine(r.SplitBattingLines, batterSplit, kRealKind);
  return static_cast<double>(s.BaseHits + s.BasesOnBalls) / (s.AtBats + s.BasesOnBalls + 1);
}

// "PH For Batters" opens the on-base rule from inning 10 - v (1 "9th Or later" ...).
bool PinchForBattersInning(int v, int inning) { return v >= 1 && v <= 8 && inning >= 10 - v; }

}  // namespace

bool ShouldConsiderPinchHitter(Program& p, int side) {
  GameState& g = *p.game;
  // A batter who has seen a pitch is not replaced (the choice turns him away at
  // once), and pitch by pitch most calls come in the middle of a count.
  if (g.BatterIndex > 0 && g.Balls + g.Strikes > 0) return false;
  const DriverOptions& o = g.driver.options;
  if (g.QuickPlayMode != 1 && o.HumanSubsOnly && g.ZoomMode == 0) return false;
  const int opp = side == 1 ? 2 : 1;
  const int place = g.CurrentBattingPlace[side] >= 1 && g.CurrentBattingPlace[side] <= 10 ? g.CurrentBattingPlace[side] : 1;
  const int batter = g.BattingOrder[side][place];
  // An empty place is filled in any season; a sound batter, the pitcher among them,
  // is replaced only where the season's rules let a substitute come in.
  if (batter == 0) return true;
  const bool halfInningStart = g.InningBatters[side][InningRow(g.Inning)] == 0;
  if (!pinch::SubstituteMayEnter(SideTeam(p, side).TeamSeasonYear, halfInningStart)) return false;
  if (batter == g.PlayerAtPosition[side][1]) return true;

  const int pitcher = g.PlayerAtPosition[opp][1];
  const int faced = pitcher > 0 ? PitcherBattersFacedToday(p, opp, pitcher) : 0;
  const std::string_view last = pinch::LastPlayLogLine(g);
  if (pinch::EndsWith(last, "batting")) return false;
  if (faced == 0 && pinch::EndsWith(last, "pitching")) return true;

  const PlayerRecord& r = SidePlayer(p, side, batter);
  const char throws = pitcher > 0 ? SidePlayer(p, opp, pitcher).Throws : 'R';
  const int batterSplit = throws == 'L' ? 1 : 2;
  const bool sameHanded = pinch::PitcherSplitOf(r.Bats, batterSplit) == batterSplit;
  if (sameHanded && g.Inning >= 4) return true;
  if (g.PinchHitterBatting == 1) return faced == 0 && sameHanded;

  if (g.BattingOrderPosition[side][place] <= 1 || g.Inning >= 6 || g.QuickPlayMode == 1) return true;
  if ((batterSplit == 1 && r.NeverHitVsLefty) || (batterSplit == 2 && r.NeverHitVsRighty)) return true;
  if (g.SideManagerKind[side] == "C" && !o.HumanSubsOnly && o.ComputerManagesOffenses) return true;
  return g.Inning >= 2 && OnBaseFigure(r, batterSplit) < 0.321 &&
         PinchForBattersInning(ManagerTendency(p, side, 8), g.Inning);
}

}  // namespace bb

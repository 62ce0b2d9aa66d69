// The pitching change of a computer-managed defence: whether the pitcher on the
// mound comes out (the removal judgement's four rule lists, then the bullpen-depth
// floor), and, when the computer may act for the side, the new pitcher and his
// announcement.
#include <algorithm>

#include "engine/session/scoring/play_line_display.h"
#include "engine/driver/driver_options.h"
#include "engine/driver/driver_tools.h"
#include "engine/lines/play_lines.h"
#include "engine/runners/runner_ratings.h"
#include "engine/session/ports/game_view_port.h"
#include "manager/computer_lineups.h"
#include "manager/in_game_decisions.h"
#include "manager/ingame/removal_rules.h"
#include "platform/bytes/bytes.h"
#include "records/team_record.h"

namespace bb {

using namespace relief;

const ReliefSituation& RemovalContext::rank() const { return p->game->manager.Relief; }
const ReliefSituation& RemovalContext::scored() const { return ScoredRelief(*p, kept); }

namespace {

using R = RemovalOutcome;

bool Playoff(Program& p) { return p.game->PlayoffGameFlag == "Y"; }

// Hits and walks of today's line.
void TodaysHitsAndWalks(Program& p, int side, int pitcher, int& hits, int& walks) {
  const GameState& g = *p.game;
  if (Playoff(p)) {
    const auto& now = p.working->PlayerPlayoffTable[side][pitcher].PlayoffPitchingLines;
    const auto& start = g.PlayerPlayoffStartTable[side][pitcher].PlayoffPitchingLines;
    hits = now[0].BaseHits + now[1].BaseHits - start[0].BaseHits - start[1].BaseHits;
    walks = now[0].BasesOnBalls + now[1].BasesOnBalls - start[0].BasesOnBalls - start[1].BasesOnBalls;
    return;
  }
  const PlayerRecord& r = SidePlayer(p, side, pitcher);
  const StatLine& left = BlockLine(r.SplitPitchingLines, 1, kGameKind);
  const StatLine& right = BlockLine(r.SplitPitchingLines, 2, kGameKind);
  hits = left.BaseHits + right.BaseHits;
  walks = left.BasesOnBalls + right.BasesOnBalls;
}

// The complete-game ratio the judgement starts from: the starter's real ratio, with
// a bonus for a pitcher of an older season.
double StartingRatio(RemovalContext& c) {
  double ratio = 0;
  if (c.starter && Real(*c.rec).GamesStarted > 0)
    ratio = static_cast<double>(Real(*c.rec).CompleteGames) / Real(*c.rec).GamesStarted;
  double rnd = c.rnd();
  if (ratio > rnd * 0.03 && c.Y <= 1970 + c.K(20)) ratio += c.rnd() * 0.3;
  return ratio;
}

bool ComputerMayChange(Program& p, int side) {
  const GameState& g = *p.game;
  const DriverOptions& o = g.driver.options;
  if (g.QuickPlayMode == 1) return true;
  if (g.SideManagerKind[side] == "C") return !o.HumanSubsOnly;
  return g.SideManagerKind[side] == "H" && o.ComputerManagesDefenses && !o.HumanSubsOnly && g.InternetLocalSide == 0;
}

// The bullpen-depth floor of an unforced change: fewer relievers are needed the
// later the inning.
bool BelowBullpenFloor(int available, int inning, int regulation) {
  for (int k = 0; k <= 4; ++k) {
    if (available < 2 + k && inning <= regulation - k) return true;
  }
  return false;
}

void Announce(Program& p, int side, int pitcher) {
  GameState& g = *p.game;
  RateRunnersOnBase(p);
  const PlayerRecord& r = SidePlayer(p, side, pitcher);
  std::string text = TrimRight(r.FirstName) + " " + TrimRight(r.LastName) + " is now pitching for " +
                     Trim(SideTeam(p, side).TeamCity);
  OpenLine(p);
  AppendTextLine(p, text);
  ShowSubstitutionLine(p);
  if (!Playoff(p) && p.session.GameKind != "E") {
    AppendTextLine(p, "making his " + OrdinalName(Replay(r).GamesPitched + 1) + " appearance of the season");
    ShowSubstitutionLine(p);
  }
  // Told to a human opponent watching; the screen's view keeps the preference that
  // asks for it.
  if (g.SideManagerKind[Other(side)] == "H") p.View().ShowComputerChange(text, "Pitching Change!");
}

}  // namespace

void FillRemovalContext(Program& p, int side, RemovalContext& c) {
  GameState& g = *p.game;
  c.p = &p;
  c.side = side;
  c.opp = Other(side);
  c.P = g.PlayerAtPosition[side][1];
  c.rec = &SidePlayer(p, side, c.P);
  c.starter = g.PitchersUsedCount[side] == 1;
  c.I = g.Inning;
  c.N = g.RegulationInnings;
  c.O = g.Outs;
  c.B = RunnersOnBase(g);
  c.own = g.RunsBySide[side];
  c.oppRuns = g.RunsBySide[c.opp];
  c.lead = c.own - c.oppRuns;
  c.margin = std::abs(c.lead);
  c.oppH = g.HitsBySide[c.opp];
  c.PC = g.GamePitchCount[side][c.P];
  c.EPC = Epc(p, side, c.P);
  c.A = g.manager.Substitutes[side].AvailableRelievers;
  c.Y = c.rec->StatYear;
  c.SV = Real(*c.rec).Saves;
  const ReliefSituation& s = g.manager.Relief;
  c.L = s.PitchesLeft;
  c.role = s.RoleWanted;
  c.clean = s.CleanInningStart;
  const PitchingTotalsLine& real = Real(*c.rec);
  c.RIP = real.OutsPitched / 3.0 / (real.GamesPitched + 0.1);
  c.RRIP = Replay(*c.rec).OutsPitched / 3.0 / (Replay(*c.rec).GamesPitched + 0.1);
  c.ERA = real.EarnedRuns * 9.0 / (real.OutsPitched / 3.0 + 0.1);
  int batter = CurrentBatter(g, c.opp);
  c.sameHand = batter > 0 && SidePlayer(p, c.opp, batter).Bats == c.rec->Throws;
  c.opener = p.working->PlayerExtraTable[side][c.P].PullStarterOpenerSetting;
  const PitchingDay day = PitchingDayOf(p, side, c.P);
  c.ER = day.earnedRuns;
  c.BF = day.battersFaced;
  c.OUTS = day.outs;
  TodaysHitsAndWalks(p, side, c.P, c.H, c.W);
  ManagerScratch& m = g.manager;
  m.PitcherBattersFacedToday = c.BF;
  m.PitcherOutsToday = c.OUTS;
  m.PitcherHitsAllowedToday = c.H;
}

RemovalOutcome JudgeRemoval(RemovalContext& c) {
  for (auto list : {UsageAndLimitRules, StaminaRules, LateInningRules, RoleRules}) {
    if (R out = list(c); out != R::None) return out;
  }
  return R::Keep;
}

void ChooseReliefPitcher(Program& p, int side) {
  GameState& g = *p.game;
  if (g.BaseCoachShown == 1 || !(g.PlayContinuation == "N") || IsYes(p.session.GameOver)) return;
  const int pitcher = g.PlayerAtPosition[side][1];
  bool pull = pitcher == 0, forced = false;
  int available = 0;
  int pitchesLeft = 0;
  KeptRanking kept;  // not valid unless ranked below
  if (pitcher > 0) {
    // Most decisions keep the pitcher without asking who the best closer and setup
    // man are: they are scored once a rule or the choice of his successor reads them.
    // The ranking's unread draws are skipped with the bench rating's, in one step.
    std::uint64_t unread = 0;
    RankRelieversByRole(p, side, &kept, true, &unread);
    available = RateAvailableSubstitutes(p, side, unread).AvailableRelievers;
    if (available == 0) return;
    RemovalContext c;
    FillRemovalContext(p, side, c);
    c.kept = &kept;
    c.C = StartingRatio(c);
    if (g.Outs == 3 || g.Balls + g.Strikes > 0) return;
    R out = JudgeRemoval(c);
    if (out == R::Keep || out == R::None) return;
    pull = true;
    forced = out == R::PullForced;
    pitchesLeft = c.L;
    if (available < 1) pull = false;
    if (pitchesLeft < -9 && c.PC > 30) forced = true;
    if (!forced && BelowBullpenFloor(available, g.Inning, g.RegulationInnings)) pull = false;
    const Flag kind = side == g.FieldingSide ? g.driver.FieldingManagerKind : g.SideManagerKind[side];
    if (kind == "H") pull = false;
  }
  if (!pull) return;
  if (!ComputerMayChange(p, side)) {
    p.working->CurrentTeam = SideTeamNumber(p, side);
    return;
  }
  const int before = g.PlayerAtPosition[side][1];
  // Nothing the ranking reads has changed since it was made above (the rating of the
  // bench and the removal rules write only the manager's own notes and the context),
  // so the choice of the new pitcher takes it instead of ranking again.
  if (!ChooseNewPitcher(p, side, &kept)) return;
  const int now = g.PlayerAtPosition[side][1];
  if (g.QuickPlayMode == 0 && now != before && now > 0 && p.session.InternetClientFlag != "Y") Announce(p, side, now);
}

}  // namespace bb

// The computer's starting pitcher: rested pitchers by rotation place, real starts
// and recent pitch counts; then, once the opposing starter is known, the saved,
// daily or built lineup against his hand.
#include <algorithm>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "manager/computer_lineups.h"
#include "manager/lineups/lineup_tools.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "records/schedule_record.h"

namespace bb {

using namespace lineup;

namespace {

int GameNumberToday(Program& p) {
  const GameState& g = *p.game;
  const auto& table = p.calendar->ScheduleTable;
  int k = g.CurrentScheduleGame;
  if (k <= 0 || k >= static_cast<int>(table.size())) return 1;
  int game = table[static_cast<std::size_t>(k)].GameNumberOfDay;
  return game >= 1 && game <= 2 ? game : 1;
}

int Recent(const PlayerRecord& r, int d) { return r.PitchesOnPreviousDays[static_cast<std::size_t>(d)]; }

bool StarterCandidate(Program& p, int side, int r) {
  const PlayerRecord& rec = SidePlayer(p, side, r);
  return TeamPlayer(p, side, r) && p.working->PlayerUnavailable[side][r] != 1 && rec.ActiveFlag != 1;
}

// Rested enough to start today, for a pitcher with 50 or more pitches available.
bool RestedAt50(const PlayerRecord& rec, int epc, double share) {
  int games = RealGamesPitched(rec);
  bool rested = true;
  if (epc < 100 && Recent(rec, 1) > 20 && games < 90 && share < 0.5) rested = false;
  if (epc < 100 && Recent(rec, 2) > 20 && games < 70 && share < 0.3) rested = false;
  if (epc < 100 && Recent(rec, 1) != 0 && Recent(rec, 2) != 0 && games < 70 && share < 0.3) rested = false;
  if (epc < 105 && Recent(rec, 3) > 20 && games < 55 && share < 0.3) rested = false;
  if (epc < 105 && Recent(rec, 4) > 35 && games < 40 && share < 0.3) rested = false;
  return rested;
}

struct StarterInputs {
  int rotationCount = 0;
  int teamGames = 0;
  bool dailyLeague = false;
  bool playoff = false;
  int gameOfDay = 1;
  bool oneRealClub = false;  // the pitcher and the top of the order all from the home park
};

double StarterValue(Program& p, int side, int r, const StarterInputs& in) {
  const GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  const PlayerRecord& rec = SidePlayer(p, side, r);
  double games = RealGamesPitched(rec), starts = RealGamesStarted(rec);
  int epc = w.EstimatedPitchCount[side][r];
  int slot = rec.RotationSlot;
  // Out of the rotation and without a real start (every position player, most of the
  // bullpen), everything the rating adds before it is set to nothing: only its last
  // steps count. They are taken here in the same order.
  if (slot == 0 && starts == 0) {
    double v = 0;
    if (games > 1) v += 3;
    if (epc < 50) v *= 0.0001;
    v += 3;
    if (w.PlayerUnavailable[side][r] == 1) v = 0;
    return v;
  }
  double season = SeasonGames(p, rec);
  int expected = w.PlayerSeasonGames[side][r] > 0 ? w.PlayerSeasonGames[side][r] : 162;
  double v = (starts * 10 + games / 10) * 162 / (expected + 1.0);
  if (epc >= 50) {
    double share = starts / (season + 1);
    bool rested = RestedAt50(rec, epc, share);
    if (share > 0.3 && games / (season + 1) > 0.33 && Recent(rec, 1) + Recent(rec, 2) < 30 &&
        (Recent(rec, 1) == 0 || Recent(rec, 2) == 0))
      rested = true;
    if (rec.StatYear <= 1905 && epc > 100) rested = true;
    if (rested) {
      int weight = epc >= 75 ? 1000 : epc >= 70 ? 700 : epc >= 65 ? 500 : epc >= 60 ? 200 : epc >= 55 ? 100 : 10;
      v += slot * weight;
    }
    int recentTotal = Recent(rec, 1) + Recent(rec, 2) + Recent(rec, 3) + Recent(rec, 4);
    if (slot > 10 && in.rotationCount >= 4 && recentTotal == 0) v += 50000;
    if (slot > 11 && in.rotationCount == 3 && recentTotal == 0) v += 50000;
    if (in.rotationCount >= 5)
      for (int d = 1; d <= 4; ++d)
        if (Recent(rec, d) != 0) v *= 0.1;
    if (!rested) v *= 0.001;
  } else if (epc > 0) {
    bool tired = (Recent(rec, 1) != 0 && games < 90) || (Recent(rec, 2) != 0 && games < 70) ||
                 (Recent(rec, 3) > 20 && games < 55);
    if (tired) v *= 0.001;
    else v += slot * 50;
  }
  int replayStarts = rec.PitchingTotals[kReplayKind - 1].GamesStarted;
  double seasonShare = (in.teamGames + 1.0) / season;
  // A pitcher past his limit of starts keeps a quarter of his value while the season
  // is under way: a rested man of the rotation still outranks the spare arms.
  if (rec.UsageLimitStarts > 0 && rec.UsageLimitStarts < replayStarts && seasonShare < 1.01) v *= 0.25;
  double paceShare = in.teamGames / season;
  if (!in.dailyLeague && !in.playoff && in.teamGames + 1 > 30 && paceShare > 0.15 && paceShare < 1.01 &&
      rec.UsageLimitStarts > 0 && in.oneRealClub && rec.StatParkNumber == SideTeam(p, side).TeamHomeParkNumber) {
    double pace = replayStarts / static_cast<double>(in.teamGames) / (rec.UsageLimitStarts / static_cast<double>(expected));
    for (double bound : {1.05, 1.1, 1.15, 1.2})
      if (pace > bound) v *= 0.5;
  }
  if (in.dailyLeague && !in.playoff &&
      w.PitchCountTable[side][r].PitchesOnDate[static_cast<std::size_t>(PitchDateIndex(
          std::clamp(g.ScheduleMonth, 1, 12), std::clamp(g.ScheduleDay, 1, 31)))] == 0) {
    for (int line = 1; line <= 10; ++line) {
      DailyLineupEntry cell = DailyLineupCell(TeamManager(p, side), TeamPlan(p, side), g.ScheduleMonth, g.ScheduleDay,
                                              in.gameOfDay, line);
      if (cell.position == 1 && cell.roster == r) v += 10000;
    }
  }
  bool shortRest = w.ShortRestFlag[side][r] == 1;
  if (shortRest) v = 0;
  if (games > 1) v += 3;
  if (epc < 50) v *= 0.0001;
  v += 3;
  if (slot != 0) v += 50;
  if (!shortRest) {
    if (starts != 0) v += 100;
    if (slot != 0) v += 1000;
  }
  if (w.PlayerUnavailable[side][r] == 1) v = 0;
  return v;
}

// A team of one real club: the men at the top of its batting order have their
// statistics from its home park. The starter is chosen before the lineup is made, so
// while the top two places are still empty the whole of the team's active roster is
// asked instead: read from the empty places, every team failed the test and the pace
// of starts never held back an ace who ran ahead of his real starts.
bool TopOfOrderFromHomePark(Program& p, int side) {
  const GameState& g = *p.game;
  int park = SideTeam(p, side).TeamHomeParkNumber;
  if (g.BattingOrder[side][1] <= 0 && g.BattingOrder[side][2] <= 0) {
    bool any = false;
    for (const int r : TeamRosterOf(p, side)) {
      const PlayerRecord& rec = SidePlayer(p, side, r);
      if (!TeamPlayer(p, side, r) || rec.ActiveFlag == 1) continue;
      if (rec.StatParkNumber != park) return false;
      any = true;
    }
    return any;
  }
  for (int place = 1; place <= 2; ++place) {
    int who = g.BattingOrder[side][place];
    if (who <= 0 || SidePlayer(p, side, who).StatParkNumber != park) return false;
  }
  return true;
}

int BestStarter(Program& p, int side) {
  StarterInputs in;
  in.teamGames = TeamGamesPlayed(p, side);
  in.dailyLeague = p.rules->LeagueRules.UseDailyLineups == 1;
  in.playoff = PlayoffGame(p);
  in.gameOfDay = GameNumberToday(p);
  in.oneRealClub = TopOfOrderFromHomePark(p, side);
  const TeamRoster team = TeamRosterOf(p, side);
  for (const int r : team)
    if (p.working->PlayerUnavailable[side][r] == 0 && SidePlayer(p, side, r).RotationSlot > 8) ++in.rotationCount;
  int best = 0;
  double bestValue = 0;
  for (const int r : team) {
    if (!StarterCandidate(p, side, r)) continue;
    double v = StarterValue(p, side, r, in);
    if (v > bestValue) {
      bestValue = v;
      best = r;
    }
  }
  return best;
}

}  // namespace

int ProbableStartingPitcher(Program& p, int side) {
  if (side < 1 || side > 2) return 0;
  return BestStarter(p, side);
}

void ChooseComputerStartingPitcher(Program& p, int side) {
  if (side < 1 || side > 2) return;
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  w.CurrentTeam = TeamOf(p, side);
  if (g.ScheduledGameFlag == "Y" && p.rules->LeagueRules.UseDailyLineups == 1) {
    ApplyDailyLineup(p, side);
    if (g.PlayerAtPosition[side][1] > 0) return;
  }
  int starter = BestStarter(p, side);
  if (starter > 0 && ComputerSide(p, side) && w.EstimatedPitchCount[side][starter] < 75) {
    const PlayerRecord& rec = SidePlayer(p, side, starter);
    if (Recent(rec, 1) < 20 && Recent(rec, 2) < 20) w.EstimatedPitchCount[side][starter] = 75;
  }
  g.PlayerAtPosition[side][1] = starter;
  if (!DhOn(g)) {
    g.BattingOrder[side][9] = starter;
    g.BattingOrderPosition[side][9] = 1;
  }
  g.BattingOrder[side][10] = starter;
  g.BattingOrderPosition[side][10] = 1;
  g.PitchersUsedCount[side] = 1;
  g.PitchersUsedList[side][1] = static_cast<std::uint8_t>(starter);
  if (g.PlayerAtPosition[OtherSide(side)][1] <= 0) return;
  ManagerScratch& s = g.manager;
  s.PresetLineupNumber = ChooseSavedLineupNumber(p, side, 0, true);
  if (s.ProbableStarterOnly == 1) return;
  ApplySavedLineup(p, side);
  ChooseComputerLineupPlayers(p, side);
  SetComputerBattingOrder(p, side);
}

}  // namespace bb

/*
 * Walks the shown team's roster once and sets each player's real usage, scaled to the league's
 * season length, against his replay usage, first for batting and then for pitching. On each of the
 * two sides an "exceeded" line suppresses the "on pace" line, so a player gets at most one of them
 * there. UsageAlertLines only reads the program's state and returns text; ShowUsageAlerts passes
 * that text on to be presented.
 */
#include "roster/manager_tab/reports/usage_alerts.h"

#include "engine/picker/usage_penalties.h"
#include "game/text/report_output.h"
#include "platform/numbers/index_cast.h"
#include "roster/manager_tab/reports/report_team.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/gameday/game_day_inputs.h"

namespace bb {

namespace {

// Whether replay usage runs ahead of the season so far by the rule's margins.
bool OnPace(double real, double replay, double fraction) {
  // A zero on either side gives pace 0, which fails both tests.
  const double pace = real > 0 && replay > 0 ? replay / real : 0;
  // Halfway through the season (0.5) a player is reported above 0.7 of his real total, 1.4 * 0.5;
  // at 0.3 the limit is 0.45, 1.5 * 0.3. Up to a fraction of 0.2 nothing is reported.
  return (fraction > 0.2 && pace > 1.5 * fraction) || (fraction > 0.4 && pace > 1.4 * fraction);
}

}  // namespace

std::vector<std::string> UsageAlertLines(const Program& p) {
  const WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  std::vector<std::string> lines;
  // Without a team to show the result is empty, with not even the title line.
  if (!ReportTeamShown(p)) return lines;
  const TeamRecord& t = p.directory->TeamTable[At(team)];
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  lines.push_back(ReportTitle(p, " Usage Report"));
  lines.emplace_back();
  const double played = t.ReplayWins + t.ReplayLosses;
  const double season = rules.SeasonLength;
  const bool plateAppearances = rules.BattingUsageBasis == 1;
  const bool battersFaced = rules.PitchingUsageBasis == 1;
  const bool exceededOn = rules.ExceededUsageWarnings == 1;
  for (int i = 1; i <= kRosterPlaces; ++i) {
    const PlayerRecord& r = w.PlayerTable[At(w.TeamSlot)][At(i)];
    if (r.PlayerTeamNumber != team) continue;
    const std::string name = DisplayName(r);
    if (rules.RequiredRestWarnings == 1) {
      // Values from 99 up are read here as day-off marks. The higher one is tested first because
      // 102 also passes the test for 99.
      if (r.InjuredUntilMonth >= 102) lines.push_back(name + " REALLY needs a day off.");
      else if (r.InjuredUntilMonth >= 99) lines.push_back(name + " needs a day off.");
    }
    if (rules.CatchingStreakWarnings == 1 && w.NeedsRest[At(w.TeamSlot)][At(i)] == 1)
      lines.push_back(name + " needs a day off from catching!");
    // A player whose real season has no length in the era table is compared
    // unscaled and gets no pace lines: the fraction would divide by nothing.
    const double era = EraSeasonGamesOf(p.era->EraTable, r.StatLeague, r.StatYear);
    const bool paced = era > 0;
    double fraction = 0, scale = 1;
    // With 81 games played of 162 and a real season of 154, fraction is 0.5 and scale is 162 /
    // 154, about 1.05. A league without a season length measures progress against the real season
    // instead and leaves scale at 1.
    if (season != 0) {
      fraction = played / season;
      if (paced) scale = season / era;
    } else if (paced) {
      fraction = played / era;
    }
    // A scale outside 0.1 to 1.1 is dropped, not clamped: 162 / 140 is about 1.16, so that
    // player's real totals are compared as they stand.
    if (scale < 0.1 || scale > 1.1) scale = 1;
    const PitchingTotalsLine& realPitching = r.PitchingTotals[0];
    const PitchingTotalsLine& replayPitching = r.PitchingTotals[1];

    // Only the real side is scaled; replay usage is already counted in the league's own season.
    const double realBat = CombinedBattingUsage(r.SplitBattingLines, kRealKind, plateAppearances ? 1 : 0) * scale;
    const double replayBat = CombinedBattingUsage(r.SplitBattingLines, kReplayKind, plateAppearances ? 1 : 0);
    if (realBat > 0 || replayBat > 0) {
      bool exceeded = false;
      // Four or more real games pitched rule this line out, so a regular pitcher's few turns at
      // bat raise no alert.
      if (exceededOn && realBat > 30 && replayBat > realBat && realPitching.GamesPitched < 4) {
        lines.push_back(name + (plateAppearances ? " has exceeded his real life PA." : " has exceeded his real life AB."));
        exceeded = true;
      }
      // These limits read the record's own totals, not the scaled realBat, and keep small samples
      // out of the pace test.
      const bool excused = r.BattingExtrasByKind[0].GamesPlayed < 10 || r.CombinedBattingLine.AtBats < 50 ||
                           realPitching.OutsPitched > 5 || exceeded;
      if (paced && !excused && OnPace(realBat, replayBat, fraction))
        lines.push_back(name + (plateAppearances ? " is on pace to exceed real life PA."
                                                 : " is on pace to exceed his real life AB."));
    }

    auto pitching = [&](const PitchingTotalsLine& l) -> double {
      return battersFaced ? l.BattersFaced : l.OutsPitched / 3;
    };
    const double realPitch = pitching(realPitching) * scale;
    const double replayPitch = pitching(replayPitching);
    if (realPitch > 0 || replayPitch > 0) {
      bool exceeded = false;
      // This test needs no season length: for a player without one, scale is 1 and the plain
      // totals are compared.
      if (exceededOn && realPitch > 20 && replayPitch > realPitch) {
        lines.push_back(name + (battersFaced ? " has exceeded his real life BF." : " has exceeded his real life IP."));
        exceeded = true;
      }
      // Under 10 games or 30 outs (ten innings) is too little to project from.
      const bool excused = realPitching.GamesPitched < 10 || realPitching.OutsPitched < 30 || exceeded;
      if (paced && !excused && OnPace(realPitch, replayPitch, fraction))
        lines.push_back(name + (battersFaced ? " is on pace to exceed real life BF."
                                             : " is on pace to exceed his real life IP."));
    }
  }
  return lines;
}

void ShowUsageAlerts(Program& p) {
  p.reports->ReportKind = "";
  PresentReport(p, UsageAlertLines(p));
}

}  // namespace bb

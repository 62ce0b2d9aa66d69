/*
 * Clears a team's replay season in memory, and turns a free team number into a new team that is
 * saved at once. Clearing works on the kind 2 figures and the won-lost data and leaves the real
 * season alone. Adding a team edits three directory records in place, points the working set at
 * the team and then saves; copies taken beforehand put the three records back if the save fails.
 */
#include "store/team/team_slots.h"

#include "program/program.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "records/manager_record.h"
#include "store/team/team_io.h"
#include "records/team_record.h"
#include "store/save_failure.h"
#include "program/working_set.h"

namespace bb {

void ZeroTeamRecords(TeamRecord& t, ManagerLineupRecord& plan) {
  // The per-kind tables count from 0, so replay is element 1 there, while TeamLineIndex takes the
  // kind number itself, 2 for replay.
  constexpr int kReplay = 1;  // element of the per-kind tables
  t.ReplayWins = t.ReplayLosses = 0;
  t.HomeWins = t.HomeLosses = 0;
  t.DivisionWins = t.DivisionLosses = 0;
  t.WinStreak = 0;
  t.WinsVersusTeam.fill(0);
  for (int split = 1; split <= 2; ++split) {
    t.TeamBattingLines[TeamLineIndex(split, 2)] = TeamStatLine{};
    t.TeamPitchingLines[TeamLineIndex(split, 2)] = TeamStatLine{};
  }
  t.TeamRunTotals[kReplay] = TeamRunTotals{};
  TeamPitchingTotals& p = t.TeamPitchingTotals[kReplay];
  // The two markers share the structure with the totals. They are carried across the reset,
  // because clearing them with the rest would lose what they record.
  const std::uint8_t starterMarker = p.StarterBullpenMarker;
  const std::uint8_t poorMarker = p.PoorPlaysMarker;
  // The replay's poor plays are the season's too (the real set's stay as they are).
  p = TeamPitchingTotals{};
  p.StarterBullpenMarker = starterMarker;
  p.PoorPlaysMarker = poorMarker;
  t.TeamFieldingTotals[kReplay] = TeamFieldingTotals{};
  t.OutfieldAssists[kReplay] = 0;
  t.StolenBasesAllowed[kReplay] = 0;
  t.RunnersCaughtStealing[kReplay] = 0;
  t.TeamPassedBalls[kReplay] = 0;
  t.TeamErrors[kReplay] = 0;
  t.TeamTriplePlays[kReplay] = 0;
  t.TeamLeftOnBase[kReplay] = 0;
  t.LastTenResults.fill(0);
  plan.WinsVsTeam.fill(0);
}

void ZeroTeam(Program& p) {
  WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  if (!IsTeamNumber(team)) return;
  ZeroTeamRecords(p.directory->TeamTable[team], p.directory->ManagerPlanTable[team]);
  w.StatSet = 2;
  w.RosterIndex = team;
}

void AddTeamToOpenSlot(Program& p, int selectedOpenTeamSlot, const std::string& newTeamName) {
  if (selectedOpenTeamSlot == 0) {
    p.Prompt().Message("You must select an open team slot!", "You must select an open team slot!", PromptButtons::Ok,
                       PromptIcon::None);
    return;
  }
  // A number that is no team would be refused by the save; refuse it here before changing anything.
  if (!IsTeamNumber(selectedOpenTeamSlot)) return;
  WorkingSet& w = *p.working;
  const int team = selectedOpenTeamSlot;
  // Kept to put back when the save fails, so the tables say what the files hold.
  const TeamRecord oldTeam = p.directory->TeamTable[team];
  const ManagerRecord oldManager = p.directory->ManagerTable[team];
  const ManagerLineupRecord oldPlan = p.directory->ManagerPlanTable[team];
  // SaveTeam is handed only the program, so the team and slot it works on must stand in the
  // working set before the call below.
  w.CurrentTeam = team;
  ManagerLineupRecord& plan = p.directory->ManagerPlanTable[team];
  plan.OpposingPitcherIds.fill(0);
  plan.OpposingPitcherLineups.fill(0);
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = team;

  // Only the fields assigned here change; whatever else the record held for this number stays. The
  // abbreviation is built from the number: team 57 becomes "57N".
  TeamRecord& t = p.directory->TeamTable[team];
  t.TeamInUse = 1;
  t.TeamCity = newTeamName;
  t.TeamNickname = newTeamName;
  t.TeamAbbreviation = std::to_string(team) + "N";
  t.TeamManagerName.clear();
  t.RealWins = t.RealLosses = 0;
  t.TeamSeasonYear = static_cast<std::int16_t>(p.session.EditionYear);
  // The new team joins the season of team 1 when that team is in use and its year lies in
  // 1881..2049; otherwise the edition year stands. When the new team is number 1 itself, this
  // reads the year just set and changes nothing.
  const TeamRecord& first = p.directory->TeamTable[1];
  if (first.TeamInUse == 1 && first.TeamSeasonYear >= 1881 && first.TeamSeasonYear <= 2049)
    t.TeamSeasonYear = first.TeamSeasonYear;

  // Teams 1..40 and 201..220 get the first background colour and the rest the second, so team 40
  // and team 41 differ.
  const bool blue = (team >= 1 && team <= 40) || (team >= 201 && team <= 220);
  t.HomeForeColor = 16777215;
  t.RoadForeColor = 16777215;
  t.HomeBackColor = blue ? 16711680 : 255;
  t.RoadBackColor = blue ? 16711680 : 255;
  ManagerRecord& m = p.directory->ManagerTable[team];
  m.ThirdColor = 0;
  m.DhRuleMarker = 99;
  m.TeamDhRule = 0;
  if (SaveOrTell(p, "The new team " + newTeamName, [&] { SaveTeam(p); })) return;
  // Reached only when the save did not succeed.
  p.directory->TeamTable[team] = oldTeam;
  p.directory->ManagerTable[team] = oldManager;
  p.directory->ManagerPlanTable[team] = oldPlan;
}

}  // namespace bb

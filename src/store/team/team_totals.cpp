/*
 * Rebuilds team totals by clearing them and adding up the players in the working set's current
 * slot, and builds the roster profile the same way in separate tables. CurrentTeam and TeamSlot
 * choose the team and its players, so both must be set and the team loaded before a sum is called;
 * a number out of range makes the sums return without touching anything. The league versions walk
 * all teams in use, loading each into slot 1 before running the sum. Players count through their
 * real-season games: without the games a figure belongs to, it is left out.
 */
#include "store/team/team_totals.h"

#include "program/program.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "store/team/salary_value.h"
#include "store/team/team_io.h"
#include "records/team_record.h"
#include "program/working_set.h"

namespace bb {
namespace {

constexpr int kReal = 0;  // kind 1 in the per-kind tables

void ClearRealSplitTotals(TeamRecord& t) {
  for (int split = 1; split <= 2; ++split) {
    t.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(split, 1))] = TeamStatLine{};
    t.TeamPitchingLines[static_cast<std::size_t>(TeamLineIndex(split, 1))] = TeamStatLine{};
  }
  // The fields are zeroed by name, not by resetting the structure, because the pitching totals
  // also hold markers that must survive. A field newly added to the sums below needs a line here
  // as well, or it grows with each recalculation.
  TeamRunTotals& runs = t.TeamRunTotals[kReal];
  runs.RunsScored = runs.StolenBases = runs.CaughtStealing = runs.GrandSlams = runs.GroundedIntoDoublePlays = 0;
  TeamPitchingTotals& pitching = t.TeamPitchingTotals[kReal];
  pitching.CompleteGames = pitching.Saves = pitching.EarnedRuns = pitching.RunsAllowed = pitching.Shutouts = 0;
  pitching.WildPitches = pitching.Balks = pitching.BattersFaced = pitching.OutsPitched = 0;
  t.TeamFieldingTotals[kReal] = TeamFieldingTotals{};
  t.OutfieldAssists[kReal] = t.StolenBasesAllowed[kReal] = t.RunnersCaughtStealing[kReal] = 0;
  t.TeamPassedBalls[kReal] = 0;
}

void AddRealFielding(TeamRecord& t, const PlayerRecord& r) {
  TeamFieldingTotals& f = t.TeamFieldingTotals[kReal];
  for (int position = 1; position <= 9; ++position) {
    const FieldingLine& line = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(1, position))];
    // A position without games is skipped whole, so putouts or errors recorded there do not reach
    // the team.
    if (line.GamesAtPosition == 0) continue;
    AddSaturating(f.GamesAtPositions, line.GamesAtPosition);
    AddSaturating(f.Putouts, line.Putouts);
    AddSaturating(f.Assists, line.Assists);
    AddSaturating(f.Errors, line.FieldingErrors);
    AddSaturating(f.DoublePlays, line.DoublePlaysTurned);
    AddSaturating(f.TriplePlays, line.TriplePlaysTurned);
    AddSaturating(f.GreatPlays, line.GreatPlays);
    // Positions 7 to 9 are the outfield. Their assists go into the fielding total above and into
    // this separate count as well.
    if (position >= 7) AddSaturating(t.OutfieldAssists[kReal], line.Assists);
    // These figures are kept once per player, not per position. Adding them only at position 2,
    // the catcher, counts them a single time and only for a player who caught a game.
    if (position == 2) {
      AddSaturating(t.TeamPassedBalls[kReal], r.PassedBalls[kReal]);
      AddSaturating(t.StolenBasesAllowed[kReal], r.CatcherStolenBasesAllowed[kReal]);
      AddSaturating(t.RunnersCaughtStealing[kReal], r.CatcherCaughtStealing[kReal]);
    }
  }
}

void AddRealBatting(TeamRecord& t, const PlayerRecord& r) {
  for (int split = 1; split <= 2; ++split) {
    AddToTeamLine(t.TeamBattingLines[static_cast<std::size_t>(TeamLineIndex(split, 1))],
              BlockLine(r.SplitBattingLines, split, 1), true);
  }
  const BattingExtraLine& e = r.BattingExtrasByKind[kReal];
  TeamRunTotals& runs = t.TeamRunTotals[kReal];
  AddSaturating(runs.RunsScored, e.BatterRuns);
  AddSaturating(runs.StolenBases, e.StolenBases);
  AddSaturating(runs.CaughtStealing, e.CaughtStealing);
  AddSaturating(runs.GrandSlams, e.GrandSlams);
  AddSaturating(runs.GroundedIntoDoublePlays, e.GroundedIntoDoublePlays);
}

void AddRealPitching(TeamRecord& t, const PlayerRecord& r) {
  for (int split = 1; split <= 2; ++split) {
    AddToTeamLine(t.TeamPitchingLines[static_cast<std::size_t>(TeamLineIndex(split, 1))],
              BlockLine(r.SplitPitchingLines, split, 1), false);
  }
  // Intentional walks are kept for the season only, once.
  AddSaturating(t.TeamPitchingLines[static_cast<std::size_t>(TeamLineIndex(1, 1))].IntentionalWalks,
                r.CombinedPitchingLine.IntentionalWalks);
  const PitchingTotalsLine& line = r.PitchingTotals[kReal];
  TeamPitchingTotals& total = t.TeamPitchingTotals[kReal];
  AddSaturating(total.CompleteGames, line.CompleteGames);
  AddSaturating(total.OutsPitched, line.OutsPitched);
  AddSaturating(total.BattersFaced, line.BattersFaced);
  AddSaturating(total.RunsAllowed, line.PitcherRunsAllowed);
  AddSaturating(total.EarnedRuns, line.EarnedRuns);
  AddSaturating(total.WildPitches, line.WildPitches);
  AddSaturating(total.Balks, line.Balks);
  AddSaturating(total.Shutouts, line.Shutouts);
  AddSaturating(total.Saves, line.Saves);
}

bool HasRealBattingGames(const PlayerRecord& r) { return r.BattingExtrasByKind[kReal].GamesPlayed != 0; }
bool HasRealPitchingGames(const PlayerRecord& r) { return r.PitchingTotals[kReal].GamesPitched != 0; }

// The team being totalled and its players, or null when the team number is not one.
TeamRecord* CurrentTeamRecord(Program& p) {
  // The number is checked before it indexes the team table; callers take null as nothing to do.
  int team = p.working->CurrentTeam;
  if (!IsTeamNumber(team)) return nullptr;
  return &p.directory->TeamTable[static_cast<std::size_t>(team)];
}

const std::array<PlayerRecord, kRosterPlaces + 1>* SlotPlayers(Program& p) {
  int slot = p.working->TeamSlot;
  if (slot < 1 || slot > kSlotCount) return nullptr;
  return &p.working->PlayerTable[static_cast<std::size_t>(slot)];
}

}  // namespace

void SumTeamSplitTotals(Program& p) {
  TeamRecord* team = CurrentTeamRecord(p);
  const auto* players = SlotPlayers(p);
  if (!team || !players) return;
  // Clearing comes before the in-use test, so a team not in use ends with zeros instead of old
  // totals.
  ClearRealSplitTotals(*team);
  if (team->TeamInUse != 1) return;
  int number = p.working->CurrentTeam;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = (*players)[static_cast<std::size_t>(k)];
    // Only the exact number counts here. For team 12, a player carrying 112 is left out, although
    // SumTeamTotals takes him in.
    if (r.PlayerTeamNumber != number) continue;
    bool batted = HasRealBattingGames(r);
    bool pitched = HasRealPitchingGames(r);
    // A player with neither batting nor pitching games adds nothing, not even his fielding.
    if (!batted && !pitched) continue;
    AddRealFielding(*team, r);
    // Each half has its own test: a pitcher with no batting games adds fielding and pitching but
    // no batting line.
    if (batted) AddRealBatting(*team, r);
    if (pitched) AddRealPitching(*team, r);
  }
}

void SumTeamTotals(Program& p) {
  TeamRecord* team = CurrentTeamRecord(p);
  const auto* players = SlotPlayers(p);
  if (!team || !players) return;
  // Just the three fields that are summed again are zeroed; the other fields of these lines keep
  // their values.
  for (TeamStatLine* line : {&team->TeamHomeBattingLine, &team->TeamClutchBattingLine, &team->TeamPinchBattingLine}) {
    line->AtBats = line->BaseHits = line->HomeRuns = 0;
  }
  if (team->TeamInUse != 1) return;
  int number = p.working->CurrentTeam;
  auto add = [](TeamStatLine& into, const StatLine& from) {
    AddSaturating(into.AtBats, from.AtBats);
    AddSaturating(into.BaseHits, from.BaseHits);
    AddSaturating(into.HomeRuns, from.HomeRuns);
  };
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = (*players)[static_cast<std::size_t>(k)];
    // Former players carry the team number plus 100, so for team 12 both 12 and 112 are added.
    if (r.PlayerTeamNumber != number && r.PlayerTeamNumber != number + 100) continue;
    if (!HasRealBattingGames(r)) continue;
    add(team->TeamHomeBattingLine, r.HomeBattingLine);
    add(team->TeamClutchBattingLine, r.ClutchBattingLine);
    add(team->TeamPinchBattingLine, r.PinchBattingLine);
  }
}

// Adds to whatever the tables already hold, so they must be cleared before a new tally; running it
// twice for one team doubles that team's figures.
void TallyTeamRosterTotals(Program& p, RosterAnalysisTables& t, std::span<const std::int32_t> salaryValues) {
  int team = p.working->CurrentTeam;
  const auto* players = SlotPlayers(p);
  if (!IsTeamNumber(team) || !players) return;
  auto T = static_cast<std::size_t>(team);
  // Rule 0 sums salary values and rule 1 the salaries of the extra records. Under another rule the
  // payroll stays as it is, while the counts and ages are still added.
  int rule = p.rules->LeagueRules.SalaryValueRule;
  int slot = p.working->TeamSlot;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = (*players)[static_cast<std::size_t>(k)];
    if (r.PlayerTeamNumber != team) continue;
    AddSaturating(t.RosterPlayerCount[T], 1);
    if (rule == 0) {
      // The values given, or each player's own when none are.
      const std::int32_t value = salaryValues.empty()                                   ? SalaryValueOf(p, r)
                                 : static_cast<std::size_t>(k) < salaryValues.size() ? salaryValues[static_cast<std::size_t>(k)]
                                                                                    : 0;
      // A value of 250 adds 2,500,000. The product is formed in long long because a value above
      // 214,748 times 10000 no longer fits 32 bits.
      AddSaturating(t.RosterPayroll[T], static_cast<long long>(value) * 10000);
    } else if (rule == 1) {
      AddSaturating(t.RosterPayroll[T],
                    p.working->PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)].Salary);
    }
    AddSaturating(t.RosterAgeSum[T], r.Age);
    // One pitcher can count in both groups: 30 games with 25 starts add a starter with 25 starts
    // and a reliever with 5 relief games. With starts equal to games he is a starter only, and the
    // difference added for relief is always above 0.
    int games = r.PitchingTotals[kReal].GamesPitched;
    int starts = r.PitchingTotals[kReal].GamesStarted;
    if (games != 0) {
      AddSaturating(t.RosterPositionCount[1][T], 1);
      if (starts != 0) {
        AddSaturating(t.RosterStarterCount[T], 1);
        AddSaturating(t.RosterStartsSum[T], starts);
      }
      if (starts < games) {
        AddSaturating(t.RosterRelieverCount[T], 1);
        AddSaturating(t.RosterReliefGamesSum[T], games - starts);
      }
    }
    // Position 1 was counted above from games pitched, so this starts at the catcher. A player is
    // counted at each position he played, so the position counts together can exceed the number of
    // players.
    for (int position = 2; position <= 9; ++position) {
      int played = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(1, position))].GamesAtPosition;
      if (played == 0) continue;
      AddSaturating(t.RosterPositionCount[static_cast<std::size_t>(position)][T], 1);
      AddSaturating(t.RosterPositionGames[static_cast<std::size_t>(position)][T], played);
    }
  }
}

namespace {

// Loads every team in use into slot 1 in turn and runs `work` for it: with the full
// team load, or with the light one (the team record and its players' records, which
// is all the team totals are made of).
template <class Work>
void ForEachTeamInUse(Program& p, Work work, bool light = false) {
  // Slot 1 serves as the work place: its earlier contents are replaced, and afterwards the slot
  // and CurrentTeam stay on the last team loaded. A caller that needs its own team there must load
  // it again.
  WorkingSet& w = *p.working;
  for (int team : AllTeamNumbers()) {
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
    // The load functions and the sums receive only the program and find their team through these
    // three values, so they are set before loading.
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    if (light) {
      LoadTeamRecordIntoTable(p);
      LoadRosterPlayers(p);
    } else {
      LoadTeam(p);
    }
    work();
  }
}

}  // namespace

void SumLeagueTeamTotals(Program& p) {
  ForEachTeamInUse(
      p,
      [&] {
        // Neither sum reads StatSet itself, and they fill different fields of the team record.
        // After the walk it stands at 1 if a team was in use.
        p.working->StatSet = 2;
        SumTeamTotals(p);
        p.working->StatSet = 1;
        SumTeamSplitTotals(p);
      },
      true);
}

void TallyLeagueRosterTotals(Program& p, RosterAnalysisTables& tables) {
  // The tally only adds, so results of an earlier run would otherwise be counted again.
  tables = RosterAnalysisTables{};
  // No salary values are passed, so rule 0 works out each player's own. Rule 1 reads the extra
  // records too, hence the full load.
  ForEachTeamInUse(p, [&] { TallyTeamRosterTotals(p, tables); });
}

}  // namespace bb

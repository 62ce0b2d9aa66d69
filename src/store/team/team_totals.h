// Team totals for the league and team reports, computed from the players of a
// loaded team: the team record's real-season lines rebuilt from its roster, its
// home, clutch and pinch-hitting lines, and the roster profile of the roster
// analysis. They change memory only; nothing is written to a file.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "program/directory_state.h"

namespace bb {

struct Program;

// Recomputes, in TeamTable[CurrentTeam], the real (kind 1) batting and pitching
// lines by split, run totals, pitching totals, fielding totals and the catcher and
// outfield counts from the players in slot TeamSlot who belong to the team.
void SumTeamSplitTotals(Program& p);

// Recomputes the at-bats, hits and home runs of the team's home, clutch and
// pinch-hitting lines from its players' lines (former players, team + 100, count).
void SumTeamTotals(Program& p);


// Adds the roster profile of team CurrentTeam (players in slot TeamSlot) to the
// tables. Under the salary value rule, `salaryValues` holds each roster place's
// salary value in units of 10000 (index = roster place 1..100; places it does not
// reach count 0); without them each player's own value is worked out.
void TallyTeamRosterTotals(Program& p, RosterAnalysisTables& tables, std::span<const std::int32_t> salaryValues = {});

// The team comparison: every team in use (1..80, then 201..240) is loaded into
// slot 1 (its record and its players' records only) and its totals recomputed, SumTeamTotals with replay statistics and then
// SumTeamSplitTotals with real ones.
void SumLeagueTeamTotals(Program& p);

// The roster analysis of the whole league: clears the tables, then loads every team
// in use into slot 1 and tallies it (salary values count 0 until they are kept).
void TallyLeagueRosterTotals(Program& p, RosterAnalysisTables& tables);

}  // namespace bb

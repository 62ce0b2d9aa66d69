// One redraw of the roster window's grid and manager tab for a team half-way
// through its season: the "Batters" grid, the role charts with the starters grid and
// the game list, the lineup card and a pre-set lineup, over a 162-game schedule
// whose opponents plan their starters in their own files.
#pragma once

#include <string>

#include "bench_program.h"
#include "engine/session/game_state.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/daily_lineups.h"
#include "roster/depth_charts.h"
#include "roster/lineup_card.h"
#include "roster/roster_grid.h"
#include "roster/roster_screen_state.h"
#include "store/league/data_folders.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"

#include "../tests/support/fixture_league.h"

namespace bench {

inline constexpr int kRedrawClub = 1;
inline constexpr int kRedrawTeams = 9;

struct RedrawBench {
  BenchProgram b{"roster-redraw"};
  bb::RosterScreenState screen;
  bb::Program& p = b.p;

  RedrawBench() {
    bb::test::LoadFixtureEraTable(p, BuiltEraTable());
    bb::LoadSetupFile(p);
    p.settings->RecentLeagueFolders.insert(p.settings->RecentLeagueFolders.begin(),
                                           p.folders.ActiveLeagueFolder.string());
    bb::SaveRecentFolders(p);
    bb::SaveSetupFile(p);
    bb::BuildStatLabels(p);
    std::vector<int> teams;
    for (int t = 1; t <= kRedrawTeams; ++t) teams.push_back(t);
    bb::test::WriteFixtureLeagueOf(p, teams);
    bb::LoadTeamDirectory(p);
    Schedule();
    bb::WorkingSet& w = *p.working;
    w.TeamSlot = 1;
    w.CurrentTeam = kRedrawClub;
    w.SlotTeamNumber[1] = kRedrawClub;
    bb::LoadTeam(p);
    // Half a season played: replay lines of half the real ones, and a lineup.
    for (int r = 1; r <= bb::test::kFixturePlayersPerTeam; ++r) {
      bb::PlayerRecord& x = w.PlayerTable[1][static_cast<std::size_t>(r)];
      for (int split = 1; split <= 2; ++split) {
        bb::StatLine half = bb::BlockLine(x.SplitBattingLines, split, bb::kRealKind);
        half.AtBats /= 2;
        half.BaseHits /= 2;
        half.BasesOnBalls /= 2;
        bb::BlockLine(x.SplitBattingLines, split, bb::kReplayKind) = half;
      }
      x.PitchingTotals[1].OutsPitched = x.PitchingTotals[0].OutsPitched / 2;
      x.PitchingTotals[1].GamesStarted = x.PitchingTotals[0].GamesStarted / 2;
    }
    for (int place = 1; place <= 9; ++place) {
      p.game->BattingOrder[1][static_cast<std::size_t>(place)] = place;
      p.game->BattingOrderPosition[1][static_cast<std::size_t>(place)] = place + 1;
    }
    p.game->PlayerAtPosition[1][1] = 14;
    bb::TeamRecord& club = p.directory->TeamTable[kRedrawClub];
    club.ReplayWins = 43;
    club.ReplayLosses = 38;
    p.calendar->DisplayMonth = 7;
    p.calendar->DisplayDay = 2;
  }

  // 162 games of the club against the other eight in turn, half of them played, with
  // a starter planned by both sides for every game.
  void Schedule() {
    bb::CalendarState& c = *p.calendar;
    c.ScheduleTable.assign(1, bb::ScheduleGameRecord{});
    int month = 4, day = 1;
    for (int g = 1; g <= 162; ++g) {
      const int opponent = 2 + g % (kRedrawTeams - 1);
      bb::ScheduleGameRecord e;
      e.GameTeamNumbers[1] = static_cast<std::uint8_t>(g % 2 == 0 ? kRedrawClub : opponent);
      e.GameTeamNumbers[2] = static_cast<std::uint8_t>(g % 2 == 0 ? opponent : kRedrawClub);
      e.ScheduledMonth = static_cast<std::uint8_t>(month);
      e.ScheduledDay = static_cast<std::uint8_t>(day);
      e.GameNumberOfDay = 1;
      e.ScheduledGameStatus = g <= 81 ? 'P' : 'U';
      c.ScheduleTable.push_back(e);
      for (int team : {kRedrawClub, opponent}) {
        bb::ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
        bb::ManagerLineupRecord& l = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
        *bb::DailyLineupPlayerByte(m, l, month, day, 1, 10) = static_cast<std::uint8_t>(14 + g % 5);
        *bb::DailyLineupPositionByte(m, l, month, day, 1, 10) = 1;
      }
      if (++day > 30) {
        day = 1;
        ++month;
      }
    }
    c.ScheduledGameCount = 162;
    for (int team = 2; team <= kRedrawTeams; ++team) bb::WriteManagerRecords(p, team);
  }
};

// One redraw; `cached` keeps the opponents' records read by the redraw before.
inline int Redraw(RedrawBench& r, bool cached) {
  if (!cached) bb::DropOpponentLineups(r.screen);
  bb::RosterGridInputs in;
  const bb::RosterGridResult grid = bb::BuildRosterGrid(r.p, r.screen, in);
  const bb::DepthChartsDisplay charts = bb::ShowDepthCharts(r.p, r.screen, bb::DepthChartsInputs{});
  const bb::LineupCard card = bb::ShowLineupCard(r.p, r.screen, true, 0);
  const std::vector<std::string> preset = bb::ListPresetLineup(r.p, 1);
  return grid.RosterRowCount + charts.DailyStartGrid.Rows() + static_cast<int>(card.lines.size() + preset.size());
}

}  // namespace bench

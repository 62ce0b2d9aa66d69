// A league held in memory for the leader-board tests: record 0 unused, teams 1 and 2
// in use with ten replay wins and losses each, the position abbreviations, and
// players added one by one with their combined-entry text and flag beside them.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_satellites.h"
#include "reports/leaders/leader_print.h"
#include "support/test_program.h"

namespace bb::test {

class LeaderLeagueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
    p.working->LeaguePlayerExtraTable.assign(1, PlayerExtraRecord{});
    p.reports->ComboTeamsText.assign(1, std::string());
    p.reports->ComboPartFlags.assign(1, 0);
    p.settings->tables.PositionAbbreviations = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
    for (int team = 1; team <= 2; ++team) {
      TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
      t.TeamInUse = 1;
      t.TeamAbbreviation = "T" + std::to_string(team);
      t.ReplayWins = 10;
      t.ReplayLosses = 10;
    }
    p.era->EraTable(1, 1985).EraSeasonGames = 100;
  }

  // A player of 1985 (league 1) on `team`, his record number his place in the table.
  PlayerRecord& AddPlayer(const std::string& last, int team = 1) {
    WorkingSet& w = *p.working;
    PlayerRecord& r = w.LeaguePlayerTable.emplace_back();
    r.LastName = last;
    r.FirstName = "Al";
    r.ShortName = "A." + last;
    r.StatYear = 1985;
    r.StatLeague = 1;
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    r.PlayerRecordNumber = static_cast<std::int32_t>(w.LeaguePlayerTable.size() - 1);
    w.LeaguePlayerExtraTable.emplace_back();
    p.reports->ComboTeamsText.emplace_back();
    p.reports->ComboPartFlags.push_back(0);
    w.LeaguePlayerCount = static_cast<int>(w.LeaguePlayerTable.size()) - 1;
    return r;
  }
  // Every kind of board built once, as the window holds them; the fielding boards
  // of `position`.
  LeaderBoardsShown BuildShown(const LeaderBoardOptions& o, int fieldList, int position) {
    LeaderBoardsShown s;
    s.batting = ComputeBattingBoards(p, o);
    s.pitching = ComputePitchingBoards(p, o);
    s.fielding = ComputeFieldingBoards(p, o, fieldList, position, LeagueFieldingValuePerOut(p));
    s.races = ComputeAwardRaces(p, o, LeagueFieldingValuePerOut(p));
    return s;
  }
  PlayerRecord& Player(int n) { return p.working->LeaguePlayerTable[static_cast<std::size_t>(n)]; }
  PlayerExtraRecord& Extra(int n) { return p.working->LeaguePlayerExtraTable[static_cast<std::size_t>(n)]; }

  TestProgram t;
  Program& p = t.p();
};

}  // namespace bb::test

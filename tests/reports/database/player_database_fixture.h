// A small league for the player database's tests: three teams in use (two in the
// first league, one in the second), the category names and layouts built, and
// players put straight into the league-wide tables.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "reports/database/database_fill.h"
#include "reports/database/database_layouts.h"
#include "reports/database/database_query.h"
#include "reports/league_player_fixture.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"

namespace bb::test {

class PlayerDatabaseFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p);
    BuildStatCategoryNames(p);
    p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
    p.working->LeaguePlayerExtraTable.assign(1, PlayerExtraRecord{});
    Team(1, "Wexford", "WEX");
    Team(2, "Avon", "AVO");
    Team(41, "Corby", "COR");
    p.era->EraTable(1, 1985).EraSeasonGames = 162;
    p.era->EraTable(2, 1985).EraSeasonGames = 154;
    const DatabaseTeamList list = BuildDatabaseTeamList(p);
    v.TeamListNumbers = list.teamNumbers;
    v.TeamListCount = static_cast<int>(list.entries.size());
    SetTeamFilter(p, v, 0);
  }
  void Team(int number, const std::string& city, const std::string& abbreviation) {
    TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(number)];
    team.TeamCity = city;
    team.TeamCity.resize(15, ' ');
    team.TeamAbbreviation = abbreviation;
    team.TeamInUse = 1;
    team.ReplayWins = 30;
    team.ReplayLosses = 30;
  }
  // A batter of `team` with `pa` plate appearances (at-bats) against right-handers,
  // real and replay, `games` games at `position`.
  static PlayerRecord Batter(const std::string& last, int team, int pa, int position = 6, int games = 50) {
    PlayerRecord r = LeaguePlayer(last, team);
    r.ListWithBatters = 1;
    r.Bats = 'R';
    r.Throws = 'R';
    for (int kind : {kRealKind, kReplayKind}) {
      StatLine& l = BlockLine(r.SplitBattingLines, 2, kind);
      l.AtBats = static_cast<std::int16_t>(pa);
      l.BaseHits = static_cast<std::int16_t>(pa / 4);
      r.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)].GamesPlayed = static_cast<std::int16_t>(games);
      r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, position))].GamesAtPosition =
          static_cast<std::uint8_t>(games);
    }
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(pa);
    return r;
  }
  // A pitcher with `outs` real and replay outs in `games` games, `starts` of them starts.
  static PlayerRecord Pitcher(const std::string& last, int team, int outs, int games = 10, int starts = 0) {
    PlayerRecord r = LeaguePlayer(last, team);
    r.ListWithPitchers = 1;
    r.Throws = 'R';
    for (int kind : {kRealKind, kReplayKind}) {
      PitchingTotalsLine& t = r.PitchingTotals[static_cast<std::size_t>(kind - 1)];
      t.OutsPitched = static_cast<std::int16_t>(outs);
      t.GamesPitched = static_cast<std::uint8_t>(games);
      t.GamesStarted = static_cast<std::uint8_t>(starts);
      r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, 1))].GamesAtPosition = static_cast<std::uint8_t>(games);
    }
    return r;
  }
  int Add(const PlayerRecord& r) { return AddLeaguePlayer(p, r); }
  // User layout `layout` named `name` over the categories `columns`.
  void UserLayout(int layout, const std::string& name, const std::vector<int>& columns) {
    p.settings->record.Set(setting::DataLayoutNames, static_cast<std::size_t>(layout), name);
    for (int c = 1; c <= 30; ++c) SetReportColumnLayout(p.settings->record, layout, c, 0);
    int c = 1;
    for (int category : columns) SetReportColumnLayout(p.settings->record, layout, c++, static_cast<std::int16_t>(category));
  }

  // A fill of layout `layout` (the lists as the layout's choice leaves them).
  bool Fill(int layout) {
    q.layout = layout;
    ShowLayoutChoices(q, ChooseDatabaseLayout(p, layout));
    q.statList = 0;
    return DisplayData(p, v, q);
  }
  bool Refill() { return DisplayData(p, v, q); }
  const TextGrid& Grid() const { return v.result.grid; }
  // The names of the listed players (without hand marks), top to bottom.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int row = 1; row < Grid().Rows(); ++row) {
      std::string n = Grid().Cell(row, 1);
      while (!n.empty() && (n.back() == '*' || n.back() == '#')) n.pop_back();
      names.push_back(n.substr(0, n.find(',')));
    }
    return names;
  }
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> cells;
    for (int row = 1; row < Grid().Rows(); ++row) cells.push_back(Grid().Cell(row, column));
    return cells;
  }

  TestProgram t;
  Program& p = t.p();
  DatabaseQuery q;
  DatabaseView v;
};

}  // namespace bb::test

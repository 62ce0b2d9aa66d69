// A league in memory whose players have playoff records on file, for the tests of
// the playoff grids and the playoffs panel.
#pragma once

#include <gtest/gtest.h>

#include "page/page_grids.h"
#include "page/page_model.h"
#include "page/panel_frame.h"
#include "page/playoff_grids.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb::test {

class PlayoffFixture : public ::testing::Test {
 protected:
  // Players 1..count, all of team 3 (league 1) in 2020 until a test moves them;
  // every record's playoff line empty on file.
  void SetUpLeague(int count, int filePlayers) {
    Program& p = program.p();
    p.working->LeaguePlayerTable.assign(static_cast<std::size_t>(count + 1), PlayerRecord{});
    p.working->LeaguePlayerCount = count;
    p.page->FilePlayerCount = filePlayers;
    records.assign(static_cast<std::size_t>(count + 1), PlayoffStatsRecord{});
    for (int r = 1; r <= count; ++r) {
      PlayerRecord& pr = Player(r);
      pr.LastName = "Player" + std::to_string(r);
      pr.FirstName = "Al";
      pr.PlayerTeamNumber = 3;
      pr.StatYear = 2020;
      pr.StatLeague = 1;
    }
    for (int t : {3, 5, 45, 201}) {
      TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(t)];
      team.TeamInUse = 1;
      team.TeamCity = "City" + std::to_string(t);
    }
  }
  PlayerRecord& Player(int r) { return program.p().working->LeaguePlayerTable[static_cast<std::size_t>(r)]; }
  PlayoffStatsRecord& Record(int r) { return records[static_cast<std::size_t>(r)]; }
  ManagerRecord& Manager(int t) { return program.p().directory->ManagerTable[static_cast<std::size_t>(t)]; }
  // The batting line versus right-handers (the other split is added to it).
  StatLine& Bats(int r, int split = 2) { return Record(r).PlayoffBattingLines[static_cast<std::size_t>(split - 1)]; }
  StatLine& Faces(int r, int split = 2) { return Record(r).PlayoffPitchingLines[static_cast<std::size_t>(split - 1)]; }
  void WriteRecords() {
    for (std::size_t r = 1; r < records.size(); ++r)
      WriteRecord(program.p().LeagueFile(kPlayoffStatsFileName), static_cast<std::int64_t>(r), kPlayoffStatsRecordLength,
                  EncodePlayoffStatsRecord(records[r]));
  }
  // The grid's rows as the number in column `c` of each row, in grid order.
  static std::vector<std::string> Column(const TextGrid& g, int c) {
    std::vector<std::string> out;
    for (int row = 1; row < g.Rows(); ++row) out.push_back(g.Cell(row, c));
    return out;
  }

  TestProgram program;
  std::vector<PlayoffStatsRecord> records;
};

}  // namespace bb::test

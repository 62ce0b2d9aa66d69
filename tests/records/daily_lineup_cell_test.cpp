#include <gtest/gtest.h>

#include "records/manager_record.h"

namespace bb {
namespace {

struct CellCase {
  int month, day, game, line;
  int roster;  // 0 = no grid holds the cell
};

class DailyLineupCellTest : public ::testing::TestWithParam<CellCase> {};

// Each grid cell holds a value made from its own address, so a cell read from the
// wrong grid or offset shows.
TEST_P(DailyLineupCellTest, ReadsTheGridThatHoldsTheMonth) {
  ManagerRecord m;
  ManagerLineupRecord l;
  for (std::size_t i = 0; i < m.DailyLineupPlayers.size(); ++i) {
    m.DailyLineupPlayers[i] = static_cast<std::uint8_t>(1 + i % 97);
    m.DailyLineupPositions[i] = static_cast<std::uint8_t>(1 + i % 10);
  }
  for (std::size_t i = 0; i < l.DailyLineupPlayersJanFeb.size(); ++i) {
    l.DailyLineupPlayersJanFeb[i] = static_cast<std::uint8_t>(101 + i % 50);
    l.DailyLineupPlayersNovDec[i] = static_cast<std::uint8_t>(201 + i % 50);
    l.DailyLineupPositionsJanFeb[i] = l.DailyLineupPositionsNovDec[i] = static_cast<std::uint8_t>(1 + i % 9);
  }
  const CellCase& c = GetParam();
  DailyLineupEntry e = DailyLineupCell(m, l, c.month, c.day, c.game, c.line);
  EXPECT_EQ(e.roster, c.roster);
  if (c.roster == 0) { EXPECT_EQ(e.position, 0); }
}

// March..October: byte (month - 3) + 8 (day - 1) + 248 (line - 1) + 2480 (game - 1)
// of the first grid; game 2 of 31 October, line 1, is byte 2727 = record byte 3474.
// January/February and November/December: (month - m0) + 2 (day - 1) + 62 (line - 1)
// + 620 (game - 1) of their own grids.
INSTANTIATE_TEST_SUITE_P(
    Dates, DailyLineupCellTest,
    ::testing::Values(CellCase{3, 1, 1, 1, 1 + 0 % 97}, CellCase{10, 31, 2, 1, 1 + 2727 % 97},
                      CellCase{6, 15, 1, 4, 1 + (3 + 8 * 14 + 248 * 3) % 97},
                      CellCase{1, 1, 1, 1, 101}, CellCase{2, 28, 2, 10, 101 + (1 + 2 * 27 + 62 * 9 + 620) % 50},
                      CellCase{11, 2, 1, 1, 201 + 2 % 50}, CellCase{12, 31, 2, 10, 201 + (1 + 60 + 558 + 620) % 50},
                      CellCase{13, 1, 1, 1, 0}, CellCase{0, 1, 1, 1, 0}, CellCase{6, 32, 1, 1, 0},
                      CellCase{6, 1, 3, 1, 0}, CellCase{6, 1, 1, 11, 0}, CellCase{6, 1, 1, 0, 0}));

TEST(DailyLineupCell, GameTwoOfOctoberThirtyFirstSitsAtRecordByte3474) {
  ManagerRecord m;
  ManagerLineupRecord l;
  m.DailyLineupPlayers[DailyLineupIndex(10, 31, 1, 2)] = 42;
  m.DailyLineupPositions[DailyLineupIndex(10, 31, 1, 2)] = 7;
  Bytes b = EncodeManager(m);
  EXPECT_EQ(b[3474], 42);
  EXPECT_EQ(b[3474 + 4960], 7);
  DailyLineupEntry e = DailyLineupCell(DecodeManager(b), l, 10, 31, 2, 1);
  EXPECT_EQ(e.roster, 42);
  EXPECT_EQ(e.position, 7);
}

}  // namespace
}  // namespace bb

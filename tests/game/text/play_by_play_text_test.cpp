/*
 * Fills the play log by hand and checks how SavePlayByPlayText lays it out: ordinary plays in
 * fixed columns, special rows as a rule or a plain text line, and a limit on the number of rows.
 * Log entries count from 1, so the table is one longer than PlayLogCount.
 */
#include <gtest/gtest.h>

#include "game/text/game_texts.h"
#include "support/test_program.h"
#include "game/text/text_fixture.h"

namespace bb {
namespace {

PlayLogEntry Row(int inning, int outs, int balls, int strikes, const std::string& bases, int v, int h, const std::string& text) {
  PlayLogEntry e;
  e.LogInning = static_cast<std::uint8_t>(inning);
  e.LogOuts = static_cast<std::uint8_t>(outs);
  e.LogBalls = static_cast<std::uint8_t>(balls);
  e.LogStrikes = static_cast<std::uint8_t>(strikes);
  e.LogBases = bases;
  e.LogScore[0] = static_cast<std::uint8_t>(v);
  e.LogScore[1] = static_cast<std::uint8_t>(h);
  e.LogText = text;
  return e;
}

TEST(PlayByPlay, RowsSeparatorsAndTextLines) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpTextTeams(p);
  GameState& g = *p.game;
  g.PlayLogTable.assign(5, PlayLogEntry{});
  g.PlayLogTable[1] = Row(1, 0, 3, 2, "13", 10, 2, "Walked");
  // An inning of 99 draws a line of 130 dashes, and 199 prints the text alone, indented 26 blanks
  // to stand under the results. Neither shows outs, count or score.
  g.PlayLogTable[2] = Row(99, 0, 0, 0, "", 0, 0, "");
  g.PlayLogTable[3] = Row(199, 0, 0, 0, "", 0, 0, "A note");
  g.PlayLogTable[4] = Row(2, 1, 0, 0, "", 0, 0, "Out");
  g.PlayLogCount = 4;
  const auto lines = SavePlayByPlayText(p);
  // Four lines and the column heading come before the four log rows, hence 9.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[4].substr(0, 32), "Inn Out B-S  On  RIV-LAK  Result");
  const std::string& row = lines[5];
  EXPECT_EQ(row.substr(0, 26), " 1   0  3-2  13   10-2    ");
  EXPECT_EQ(row.substr(8, 1), "3");    // balls in column 9
  EXPECT_EQ(row.substr(13, 3), "13 ");  // bases in columns 14..16
  EXPECT_EQ(row.substr(18, 2), "10");   // visitor runs in columns 19..20
  EXPECT_EQ(row.substr(20, 2), "-2");   // "-" in column 21, home runs in 22
  // The columns take 26 characters and the text is padded to 120 more.
  EXPECT_EQ(row.size(), 146u);
  EXPECT_EQ(lines[6], std::string(130, '-'));
  EXPECT_EQ(lines[7].substr(0, 32), std::string(26, ' ') + "A note");
  EXPECT_EQ(lines[8].substr(0, 29), " 2   1  0-0        0-0    Out");
}

TEST(PlayByPlay, AtMostAThousandRowsAndNoRecapWhileTheGameIsOn) {
  test::TestProgram t;
  Program& p = t.p();
  test::SetUpTextTeams(p);
  GameState& g = *p.game;
  g.PlayLogTable.assign(1202, Row(3, 0, 0, 0, "", 0, 0, "x"));
  g.PlayLogCount = 1201;
  // The marker is set so that recap data counts as present; the running game is then what keeps
  // the recap out, and the total stays at 5 + 1000.
  g.BoxSet.BoxTextTable.RecapDataMarker = kBoxRecapMarker;
  p.session.GameInProgress = "Y";
  p.session.GameOver = "N";
  const auto lines = SavePlayByPlayText(p);
  EXPECT_EQ(lines.size(), 5u + 1000u);
  // The limit applies to the output; the log keeps its full count.
  EXPECT_EQ(g.PlayLogCount, 1201);
}

}  // namespace
}  // namespace bb

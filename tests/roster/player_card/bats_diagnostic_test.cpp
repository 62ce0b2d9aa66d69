/*
 * Checks the text that sets a player's real batting and pitching figures beside what his rated
 * percentages would give. The fixture writes an era row, a batting line, two real pitching lines
 * and the percentages, and Text() turns them into the report. The first test compares the whole
 * report, the second the conditions under which there is none and the zero at-bats case.
 */
#include "roster/player_card/bats_diagnostic.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "records/player/player_satellites.h"
#include "roster/player_card/card_fixture.h"
#include "support/stat_lines.h"

namespace bb {
namespace {

class BatsDiagnosticTest : public test::CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    EraRecord& e = p().era->EraTable(1, 2000);
    // Era figures count per 1000 at-bats. At 500 at-bats, 200 % of 5 triples gives 5, 80 % of 90
    // walks gives 36, and 90 % of 150 strikeouts gives 67.5, shown as 68.
    e.EraTriples = 5;
    e.EraWalks = 90;
    e.EraStrikeouts = 150;
    PlayerRecord& r = Player();
    r.Durability = 7;
    StatLine& b = r.CombinedBattingLine;
    b.AtBats = 500;
    b.BaseHits = 150;
    b.Doubles = 30;
    b.Triples = 3;
    b.HomeRuns = 20;
    b.BasesOnBalls = 60;
    b.Strikeouts = 100;
    // The two splits are added before comparison: 10 + 5 doubles, 8 + 4 home runs and 30 + 20
    // walks print as 15, 12 and 50.
    Pitching(1, kRealKind) = test::Line(300, 70, 10, 1, 8, 30, 80);
    Pitching(2, kRealKind) = test::Line(200, 50, 5, 1, 4, 20, 70);
    // Replay figures are not what the check compares.
    Pitching(1, kReplayKind) = test::Line(900, 900, 90, 9, 90, 90, 90);
    PlayerExtraRecord& x = Extra();
    // 110 % turns the .260 that a rating of 100 gives into .286.
    x.AltBatHits = 110;
    x.AltBatDoubles = 100;
    x.AltBatTriples = 200;
    x.AltBatHomeRuns = 120;
    x.AltBatWalks = 80;
    x.AltBatStrikeouts = 90;
    x.AltPitHits = x.AltPitDoubles = x.AltPitTriples = x.AltPitHomeRuns = x.AltPitWalks = x.AltPitStrikeouts = 100;
    x.AltDurability = 65;
  }
  StatLine& Pitching(int split, int kind) {
    return Player().SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(split, kind))];
  }
  std::optional<std::string> Text() { return BatsDiagnosticText(p(), Player(), Extra()); }
};

TEST_F(BatsDiagnosticTest, RealFiguresBesideWhatTheRatedPercentagesGive) {
  p().settings->CardDiagnosticFolder = t.root();
  const auto text = Text();
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text,
            "Walt Kessler\n"
            "\n"
            "---Batting---\n"
            "Ave   .300   .286\n"
            "\n"
            "D    30  23\n"    // 500 / 1000 x 100 % x 45 = 22.5, rounded up
            "T    3  5\n"
            "HR    20  15\n"
            "W    60  36\n"
            "K    100  68\n"
            "\n"
            "\n"
            "---Pitching---\n"
            "Ave   .240   .260\n"  // both real lines against, 120 hits in 500
            "\n"
            "D    15  23\n"
            "T    2  3\n"
            "HR    12  13\n"
            "W    50  45\n"
            "K    150  75\n"
            "\n"
            "\n"
            "Durability  7  65");
}

TEST_F(BatsDiagnosticTest, OffWithoutTheFolderAndSafeWithoutAtBats) {
  EXPECT_FALSE(Text().has_value());  // no setting: the check is off
  // A folder that is set but does not exist gives no text either.
  p().settings->CardDiagnosticFolder = t.root() / "missing";
  EXPECT_FALSE(Text().has_value());
  p().settings->CardDiagnosticFolder = t.root();
  // With no at-bats the real average prints .000, while the rated one still comes from the
  // percentages.
  Player().CombinedBattingLine = StatLine{};
  Pitching(1, kRealKind) = StatLine{};
  Pitching(2, kRealKind) = StatLine{};
  const auto text = Text();
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("---Batting---\nAve   .000   .286\n"), std::string::npos);
  EXPECT_NE(text->find("---Pitching---\nAve   .000   .260\n"), std::string::npos);
  // A season the era table does not hold reads as 2000 of league 1.
  Player().StatYear = 2150;
  EXPECT_NE(Text()->find("Ave   .000   .286"), std::string::npos);
}

}  // namespace
}  // namespace bb

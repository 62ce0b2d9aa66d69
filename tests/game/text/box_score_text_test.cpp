#include <gtest/gtest.h>

#include "game/text/end_of_game.h"
#include "game/text/game_texts.h"
#include "support/test_program.h"
#include "game/text/text_fixture.h"

namespace bb {
namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

class BoxText : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpTextTeams(p);
    GameState& g = *p.game;
    g.Inning = 9;
    g.LineupSpotCode[1][1] = 21;
    g.LineupSpotCode[1][2] = 22;
    g.SubstitutionMark[1][1] = PositionMark::FromText("CF");
    g.SubstitutionMark[1][2] = PositionMark::FromText("PH");
    g.LineupSpotCode[2][1] = 21;
    g.SubstitutionMark[2][1] = PositionMark::FromText("SS");
    Pitcher(1, 1, 20, 7, 90);
    Pitcher(2, 1, 20, 27, 110);
    g.LeadingSide = 2;
    g.TrailingSide = 1;
    g.Weather.Temperature = 72;
    g.Weather.Precipitation = "None";
    g.StartTemperature = 72;
    g.StartPrecipitation = "None";
    g.StartSky = "Clear";
    g.StartWindDirection = "Out To CF";
    g.GameDurationHours = 2;
    g.pitchModel.GameDurationMinutesText = "45";
    test::NameTheBallpark(p, 7, "Riverside Park");
  }
  void Pitcher(int side, int n, int k, int outs, int pitches) {
    GameState& g = *p.game;
    g.PitchersUsedList[U(side)][U(n)] = static_cast<std::uint8_t>(k);
    g.PitchersUsedCount[U(side)] = n;
    Totals(side, k).OutsPitched = static_cast<std::int16_t>(outs);
    g.GamePitchCount[U(side)][U(k)] = static_cast<std::int16_t>(pitches);
  }
  PitchingTotalsLine& Totals(int side, int k, int kind = kGameKind) {
    return test::Player(p, side, k).PitchingTotals[U(kind - 1)];
  }
  std::vector<std::string> Box() { return SaveBoxScoreText(p); }
  std::string LineStarting(const std::string& start) {
    for (const auto& l : Box())
      if (l.rfind(start, 0) == 0) return l;
    return "(none)";
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(BoxText, PlainBattingLinesAndThePinchHitterBelowHisStarter) {
  test::GameBatting(p, 1, 1).AtBats = 4;
  test::GameBatting(p, 1, 1).BaseHits = 2;
  test::GameBatting(p, 1, 1).RunsBattedIn = 3;
  test::Player(p, 1, 1).BattingExtrasByKind[U(kGameKind - 1)].BatterRuns = 10;
  test::GameBatting(p, 1, 2).AtBats = 11;
  const auto box = Box();
  EXPECT_EQ(box[4], "Riverton       AB  R  H BI    Lakeport       AB  R  H BI ");
  EXPECT_EQ(box[5], "V1 CF           4  10  2  3   H1 SS           0  0  0  0");
  // Two-digit at-bats fill the cell; the home totals stand level with the pinch
  // hitter, and below them the home part is empty.
  EXPECT_EQ(box[6], " V2 PH         11  0  0  0                    0  0  0  0 ");
  EXPECT_EQ(box[7], "               15  0  0  3    ");
}

TEST_F(BoxText, PitcherNamesInningsAndGameScore) {
  p.settings->record.Set(setting::BoxStarterGameScore, 1);
  test::Player(p, 1, 20).ShortName = "Abcdefghijklmnop";
  Pitcher(1, 2, 21, 2, 12);
  test::Player(p, 1, 21).ShortName = "Qrstuvwxyzabcdef";
  const std::string starter = LineStarting("Abcdefghijkl");
  EXPECT_EQ(starter.substr(0, 33), "Abcdefghijkl                  2.1");
  EXPECT_EQ(starter.substr(starter.size() - 5), "   57");  // 50 + 7 outs
  const std::string reliever = LineStarting(" Qrstuvwxyzabc ");
  EXPECT_EQ(reliever.substr(27, 6), "   0.2");
  EXPECT_EQ(reliever.substr(reliever.size() - 5), "     ");
}

TEST_F(BoxText, DecisionLabelsOnlyOnceTheGameIsOver) {
  GameState& g = *p.game;
  g.RunsBySide = {0, 2, 5};
  g.WinningPitcher = 20;
  g.LosingPitcher = 20;
  Totals(2, 20).SaveOpportunities = 1;
  Totals(2, 20, kReplayKind).Wins = 6;
  Totals(2, 20, kReplayKind).Losses = 2;
  Totals(2, 20, kReplayKind).SaveOpportunities = 3;
  Totals(2, 20, kReplayKind).Saves = 1;
  EXPECT_EQ(LineStarting("H20").substr(0, 27), "H20                        ");
  p.session.GameOver = "Y";
  EXPECT_EQ(LineStarting("H20").substr(0, 27), "H20 W(6-2) BS(2)           ");
  EXPECT_EQ(LineStarting("V20").substr(0, 10), "V20 L(0-0)");
  p.session.GameKind = "E";
  EXPECT_EQ(LineStarting("H20").substr(0, 10), "H20 W BS  ");
}

TEST_F(BoxText, AHoldWithoutAnOutIsNeitherShownNorKept) {
  GameState& g = *p.game;
  g.RunsBySide = {0, 2, 5};
  Pitcher(2, 2, 21, 0, 5);
  Totals(2, 21).Holds = 1;
  Totals(2, 21, kReplayKind).Holds = 4;
  p.session.GameOver = "Y";
  EXPECT_EQ(LineStarting(" H21").substr(0, 8), " H21    ");
  EXPECT_EQ(Totals(2, 21).Holds, 1);  // the rendering changes nothing
  NormaliseFinishedGame(p);
  EXPECT_EQ(Totals(2, 21).Holds, 0);
  Totals(2, 21).OutsPitched = 1;
  Totals(2, 21).Holds = 1;
  EXPECT_EQ(LineStarting(" H21").substr(0, 10), " H21 H(4) ");
}

TEST_F(BoxText, ClosingLine) {
  GameState& g = *p.game;
  EXPECT_EQ(Box().back(), "Riverside Park     Time 2:45, 72" + std::string(1, static_cast<char>(248)) + "  Day Game");
  g.CurrentGameOfDay = 2;
  g.OpenerRuns = {0, 3, 3};
  g.StartPrecipitation = "Dome";
  g.StartWindSpeed = 0;
  g.GameDayNight = "N";
  EXPECT_EQ(Box().back(), "Riverside Park     Game 2 (Game 1 - LAK 3, RIV 3)     Time 2:45, 72" +
                              std::string(1, static_cast<char>(248)) + ", Dome  Night Game");
  g.OpenerRuns = {0, 4, 3};
  g.StartPrecipitation = "Light Rain";
  g.Weather.Precipitation = "Light Rain";
  g.StartWindSpeed = 12;
  EXPECT_EQ(Box().back(), "Riverside Park     Game 2 (Game 1 - RIV 4, LAK 3)     Time 2:45, 72" +
                              std::string(1, static_cast<char>(248)) +
                              ", Clear, Light Rain, Wind: 12 MPH Out To CF  Night Game");
}

TEST_F(BoxText, NotesInTheirForms) {
  GameState& g = *p.game;
  test::GameBatting(p, 1, 1).Doubles = 1;
  test::Player(p, 1, 1).SplitBattingLines[U(3 + kReplayKind - 1)].Doubles = 5;
  test::GameBatting(p, 2, 1).Doubles = 2;
  test::GameBatting(p, 2, 1).HomeRuns = 1;
  test::Player(p, 2, 1).BattingExtrasByKind[U(kGameKind - 1)].CaughtStealing = 1;
  g.WinningRunNote = "3 out when winning run scored";
  g.EjectionNoteText = ", V1 (arguing),";
  const auto box = Box();
  auto has = [&box](const std::string& l) { return std::find(box.begin(), box.end(), l) != box.end(); };
  EXPECT_TRUE(has("2 out when winning run scored"));
  EXPECT_TRUE(has(" 2B-V1(5), H1 2(0)"));
  EXPECT_TRUE(has(" HR- H1(0)"));
  EXPECT_TRUE(has(" CS-H1 (0)"));
  EXPECT_TRUE(has("Game MVP:"));
  EXPECT_TRUE(has("Ejection: V1 (arguing)"));
  EXPECT_EQ(g.WinningRunNote, "3 out when winning run scored");
}

TEST_F(BoxText, SacrificeFliesWrapPastSeventyFiveCharacters) {
  for (int k = 1; k <= 12; ++k) {
    test::Player(p, 1, k).ShortName = "Longname" + std::to_string(k);
    test::GameBatting(p, 1, k).SacrificeFlies = 1;
  }
  const auto box = Box();
  auto first = std::find_if(box.begin(), box.end(), [](const std::string& l) { return l.rfind(" SF-", 0) == 0; });
  ASSERT_NE(first, box.end());
  EXPECT_EQ((first + 1)->substr(0, 10), "        , ");
}

}  // namespace
}  // namespace bb

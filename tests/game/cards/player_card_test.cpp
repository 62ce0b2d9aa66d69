#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/game_fixture.h"
#include "engine/stats/batter_rates.h"
#include "game/cards/card_tables.h"
#include "game/cards/player_card.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/career_totals.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "support/test_program.h"

namespace bb::test {
namespace {

class PlayerCardTest : public ::testing::Test {
 protected:
  PlayerCardTest() {
    m.SetCanvas(14400, 10800);
    p.settings->record.Set(setting::MouseOverPlayerDisplay, static_cast<std::uint8_t>(1));
    // The tip has been seen in this edition (its own test clears it).
    p.settings->record.Set(setting::CardTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    f.Bat(1, 1);
    g.CurrentBattingPlace[1] = 1;
    p.settings->tables.PositionAbbreviations = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
    p.settings->tables.PositionNames = {"", "Pitcher", "Catcher", "First Base", "Second Base", "Third Base", "Shortstop",
                                        "Left Field", "Center Field", "Right Field", "Designated Hitter", "Pinch Hitter",
                                        "Pinch Runner"};
  }
  bool Card(int slot, int index, int left = 1000, int top = 1000) {
    return DisplayMouseOverPicture(p, m, card, CardRequest{slot, index, left, top});
  }
  const DisplayItem& I(const std::string& name, int index = 0) { return m.Item(name, index); }
  std::string Line(int i) { return m.Item("CardStatLabel", i).caption; }

  GameFixture f;
  Program& p = f.p;
  GameState& g = f.g;
  GameScreenModel m{std::make_unique<FixedPitchMeasure>()};
  PlayerCardState card;
};

TEST_F(PlayerCardTest, TheGateRefusesATradedPlayerTheOptionOffAndHiddenRealFigures) {
  f.Player(1, 3).PlayerTeamNumber = 7;  // traded during the game
  EXPECT_FALSE(Card(1, 3));
  EXPECT_FALSE(CardShown(m));
  EXPECT_FALSE(Card(3, 1));
  EXPECT_FALSE(Card(1, 101));
  p.settings->record.Set(setting::MouseOverPlayerDisplay, static_cast<std::uint8_t>(0));
  EXPECT_FALSE(Card(1, 1));
  p.settings->record.Set(setting::MouseOverPlayerDisplay, static_cast<std::uint8_t>(1));
  EXPECT_TRUE(Card(1, 1));
  EXPECT_TRUE(CardShown(m));
}

TEST_F(PlayerCardTest, WithoutAPhotoTheGenericFigureOfTheRoleOrNothing) {
  struct Case {
    const char* name;
    int slot, index;
    bool genericOption;
    const char* figure;  // empty: no picture
  } cases[] = {{"the batter", 1, 1, true, "batter"},     {"the pitcher", 2, 1, true, "pitcher"},
               {"the catcher", 2, 2, true, "catcher"},   {"the first baseman", 2, 3, true, "firstbaseman"},
               {"the shortstop", 2, 6, true, "fielder"}, {"the center fielder", 2, 8, true, "outfielder"},
               {"the option off", 2, 8, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.settings->record.Set(setting::GenericPhotoIfMissing, static_cast<std::int16_t>(c.genericOption ? 1 : 0));
    HideCard(m, card, true);
    ASSERT_TRUE(Card(c.slot, c.index));
    const DisplayItem& photo = I("CardImage");
    EXPECT_EQ(photo.visible, *c.figure != 0);
    EXPECT_EQ(I("CardImageShape").visible, *c.figure != 0);
    if (*c.figure != 0) {
      EXPECT_EQ(photo.picture.generic, c.figure);
    }
  }
}

TEST_F(PlayerCardTest, UniformNumbersZeroAnd101AreNotShownAnyOtherFollowsTwoBlanks) {
  struct Case {
    int uniform;
    const char* tail;
  };
  for (Case c : {Case{0, "Pat " }, Case{101, "Pat "}, Case{23, "  23"}}) {
    f.Player(2, 4).UniformNumber = static_cast<std::uint8_t>(c.uniform);
    ASSERT_TRUE(Card(2, 4));
    std::string name = I("CardPlayerLabel").caption;
    std::string last = Trim(f.Player(2, 4).LastName);
    if (c.uniform == 23) EXPECT_EQ(name.substr(name.size() - 4), c.tail);
    else EXPECT_EQ(name.substr(name.size() - last.size()), last) << c.uniform;
  }
}

TEST_F(PlayerCardTest, BadgesByRoleTheBatterDueTheOnDeckBatterARunnerAndFielders) {
  // The batter due: "AB" on both badges, the box reversed.
  ASSERT_TRUE(Card(1, 1));
  EXPECT_EQ(card.role, "BATTER");
  EXPECT_EQ(I("CardPositionLabel").caption, "AB");
  EXPECT_EQ(I("CardAbLabel").caption, "AB");
  EXPECT_TRUE(I("CardAbLabel").visible);
  // The next batter: "OD" on the left, "AB" on the right.
  ASSERT_TRUE(Card(1, 2));
  EXPECT_EQ(I("CardPositionLabel").caption, "OD");
  EXPECT_EQ(I("CardAbLabel").caption, "AB");
  // A runner on first: his base on both badges and his running figures.
  f.PutRunner(1, 5);
  f.Player(1, 5).StealJumpRating = 97;
  ASSERT_TRUE(Card(1, 5));
  EXPECT_EQ(I("CardPositionLabel").caption, "1st");
  EXPECT_EQ(I("CardAbLabel").caption, "1st");
  EXPECT_EQ(Line(2), "Run 5\rSB Jump -3\rSB% 0.0");
  // A fielder who is not due up has no right badge, even after a batter's card.
  ASSERT_TRUE(Card(2, 6));
  EXPECT_EQ(card.role, "FIELDER");
  EXPECT_FALSE(I("CardAbLabel").visible);
  // A fielder who is his side's batter due shows "AB".
  g.CurrentBattingPlace[2] = 6;
  ASSERT_TRUE(Card(2, 6));
  EXPECT_TRUE(I("CardAbLabel").visible);
  EXPECT_EQ(I("CardAbLabel").caption, "AB");
}

TEST_F(PlayerCardTest, APitcherOutOfTheOrderIsPositionOneAndHisRecentSpeedsAreAveraged) {
  g.BattingOrder[2][9] = 10;  // a designated hitter bats in his place
  g.BattingOrderPosition[2][9] = 10;
  ASSERT_TRUE(Card(2, 1));
  EXPECT_EQ(card.role, "PITCHER");
  EXPECT_EQ(card.positionNumber, 1);
  EXPECT_EQ(Line(2).find("Last 5"), std::string::npos);
  int speeds[] = {92, 0, 94, 0, 0};
  for (int i = 1; i <= 5; ++i) g.RecentPitchSpeeds[static_cast<std::size_t>(i)][2] = speeds[i - 1];
  ASSERT_TRUE(Card(2, 1));
  EXPECT_NE(Line(2).find("\r Last 5  93.0"), std::string::npos) << Line(2);
  // A bench player out of the order has no position and no left badge.
  ASSERT_TRUE(Card(2, 11));
  EXPECT_EQ(card.positionNumber, 0);
  EXPECT_FALSE(I("CardPositionLabel").visible);
}

TEST_F(PlayerCardTest, TheCardOpensAboveAPlayerNearTheBottomAndStaysInsideTheWindow) {
  m.Item("Dlab", 1).rect.height = 300;
  const int h = static_cast<int>(0.43 * 10800 + 0.5);
  ASSERT_TRUE(Card(2, 6, 14000, 9000));
  EXPECT_EQ(I("CardPicture").rect.top, 9000 - h - 300);
  EXPECT_LE(I("CardPicture").rect.Right(), 14400);
  ASSERT_TRUE(Card(2, 6, -500, 100));
  EXPECT_EQ(I("CardPicture").rect.left, 0);
  EXPECT_EQ(I("CardPicture").rect.top, 100);
}

TEST_F(PlayerCardTest, AFirstCardOfANewEditionTellsTheTipOnceAndSavesIt) {
  // The tip's stamp is the last of the five "Did You Know?" stamps; the other four
  // and the encyclopedia's team abbreviations after them keep their values on disk.
  LoadSetupFile(p);
  SettingsRecord& r = p.settings->record;
  const std::int16_t stamps[] = {2019, 2020, 2021, 2022};
  for (std::size_t k = 0; k < 4; ++k) r.SetI16(27988 + 2 * k, stamps[k]);
  r.SetText(27998, 18, "ABCDEFGHIJKLMNOPQR");
  r.Set(setting::CardTipEdition, static_cast<std::int16_t>(1999));
  SaveSetupFile(p);
  f.tp.prompts().ExpectMessage("You can view ALL players cards by LEFT clicking on the playing field.");
  ASSERT_TRUE(Card(1, 1));
  EXPECT_EQ(r.Get(setting::CardTipEdition), p.session.EditionYear);
  LoadSetupFile(p);
  EXPECT_EQ(r.I16(27996), p.session.EditionYear);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(r.I16(27988 + 2 * k), stamps[k]) << k;
  EXPECT_EQ(r.Text(27998, 18), "ABCDEFGHIJKLMNOPQR");
  ASSERT_TRUE(Card(1, 2));
  EXPECT_EQ(f.tp.prompts().Shown().size(), 1u);
}

TEST_F(PlayerCardTest, APinnedCardIsLeftAloneByHoverAndOnlyItsXHidesIt) {
  ASSERT_TRUE(Card(1, 1));
  m.Item("MouseOverLabelX").visible = true;
  EXPECT_TRUE(CardPinned(m));
  EXPECT_FALSE(Card(1, 2));
  EXPECT_EQ(card.index, 1);
  HideCard(m, card, false);
  EXPECT_TRUE(CardShown(m));
  HideCard(m, card, true);
  EXPECT_FALSE(CardShown(m));
  EXPECT_EQ(card.lastPlayer, 0);
}

// ---- The tables.

TEST_F(PlayerCardTest, APitchersTablesLineUpWithTheirHeadersAndARowWithoutOutsEndsAfterTheAverage) {
  CardSubject who{2, 1, 1};
  CardTables t = PitcherCardTables(p, who);
  EXPECT_EQ(t.text[5], "     G GS    IP   H HR  ER  BB   K");
  EXPECT_EQ(t.text[14], "      ERA  W  L Sv   Avg  W/9  K/9");
  for (int row : {6, 7, 8}) EXPECT_EQ(t.text[static_cast<std::size_t>(row)].size(), t.text[5].size()) << t.text[static_cast<std::size_t>(row)];
  EXPECT_EQ(t.text[8].substr(0, 9), " G   1  1");  // his side's first pitcher
  EXPECT_EQ(t.text[15].size(), 24u);          // no outs: the row ends after Avg
  f.Player(2, 1).PitchingTotals[0].OutsPitched = 27;
  BlockLine(f.Player(2, 1).SplitPitchingLines, 1, 1).BasesOnBalls = 3;
  t = PitcherCardTables(p, who);
  EXPECT_EQ(t.text[15].size(), 34u);
  EXPECT_EQ(t.text[15].substr(24), "  3.0  0.0");
  // A reliever's game row.
  g.PitchersUsedList[2][1] = 10;
  EXPECT_EQ(PitcherCardTables(p, who).text[8].substr(0, 9), " G   1  0");
}

TEST_F(PlayerCardTest, CareerLinesBeforeTheFirstPitchOrPlateAppearanceAndGameFiguresAfter) {
  CareerTotals career;
  career.CareerGamesPitched = 100;
  career.CareerWins = 50;
  career.CareerLosses = 40;
  career.CareerOutsPitched = 2700;  // 900 innings
  career.CareerEarnedRuns = 350;    // ERA 3.50
  career.CareerAtBats = 1000;
  career.CareerHits = 300;
  career.CareerHomeRuns = 40;
  career.CareerRbi = 150;
  career.CareerSeasonFlags[1990 - 1870] = 1;  // this season is counted already
  CardSubject pitcher{2, 1, 1, false, true, &career};
  EXPECT_EQ(PitcherCardTables(p, pitcher).text[8], "  Career  50-40  3.5 ERA");
  career.CareerOutsPitched = 0;
  EXPECT_EQ(PitcherCardTables(p, pitcher).text[8], "  Career  50-40  0 ERA");
  g.GamePitchCount[2][1] = 1;
  EXPECT_EQ(PitcherCardTables(p, pitcher).text[8].substr(0, 3), " G ");
  CardSubject batter{1, 3, 3, false, true, &career};
  EXPECT_EQ(BatterCardTables(p, batter, false).text[8], "  Career .300 Avg  40 HR 150 Rbi");
  // The replay season is added while the career totals do not count it yet.
  career.CareerSeasonFlags = {};
  BlockLine(f.Player(1, 3).SplitBattingLines, 2, 2).HomeRuns = 5;
  EXPECT_EQ(BatterCardTables(p, batter, false).text[8], "  Career .300 Avg  45 HR 150 Rbi");
  BlockLine(f.Player(1, 3).SplitBattingLines, 2, 3).AtBats = 1;  // he has batted today
  EXPECT_EQ(BatterCardTables(p, batter, false).text[8].substr(0, 6), " G   1");
}

TEST_F(PlayerCardTest, OneHundredStolenBasesWidenTheColumnAndFieldersGetTheirPositionsLine) {
  CardSubject who{1, 3, 3};
  CardTables t = BatterCardTables(p, who, false);
  EXPECT_EQ(t.text[5], "     G  AB   H 2B 3B HR Rbi  BB SB");
  f.Player(1, 3).BattingExtrasByKind[1].StolenBases = 100;
  t = BatterCardTables(p, who, false);
  EXPECT_EQ(t.text[5], "     G  AB   H 2B 3B HR Rbi  BB   SB");
  // The rows take one blank more before their steals.
  for (int row : {6, 7, 8}) EXPECT_EQ(t.text[static_cast<std::size_t>(row)].size(), 35u);
  EXPECT_EQ(t.text[7].substr(t.text[7].size() - 5), "0 100");
  EXPECT_EQ(t.text[17].substr(0, 5), " RvL ");
  // Runs created above 999 per 27 outs show as 999.9, in the rate table and the split row.
  StatLine& huge = BlockLine(f.Player(1, 3).SplitBattingLines, 1, 1);
  huge.AtBats = 250;
  huge.BaseHits = 249;
  huge.HomeRuns = 249;
  huge.BasesOnBalls = 3000;
  RateStatContext ctx;
  ASSERT_GT(std::atof(CalcBatterRateStats(p, 1, 3, 1, ctx).SplitRcText[3].c_str()), 999);
  t = BatterCardTables(p, who, false);
  EXPECT_EQ(t.text[15].substr(t.text[15].size() - 6), " 999.9");
  EXPECT_EQ(t.text[17].substr(t.text[17].size() - 6), " 999.9");
  // A shortstop without replay games: RS 0 and no chances.
  CardSubject shortstop{2, 6, 6};
  t = BatterCardTables(p, shortstop, true);
  EXPECT_EQ(t.text[17], " SS-G Ast  E  DP Grt  Pr  RS   Pct");
  EXPECT_EQ(t.text[18], "    0   0  0   0   0   0   0  .000");
  // A catcher who allowed steals and caught nobody.
  f.Player(2, 2).CatcherStolenBasesAllowed[1] = 4;
  CardSubject catcher{2, 2, 2};
  t = BatterCardTables(p, catcher, true);
  EXPECT_EQ(t.text[17], "  C-G Ast  E Grt PB  SB%  RS   Pct");
  EXPECT_EQ(t.text[18].substr(19, 5), " 100%");
  // In a playoff game the RS column is a dash and the playoff row counts this game.
  catcher.playoffGame = true;
  f.Playoff(2, 2).PlayoffBattingExtras.GamesPlayed = 3;
  t = BatterCardTables(p, catcher, true);
  EXPECT_EQ(t.text[18].substr(24, 4), "   -");
  EXPECT_EQ(t.text[7].substr(0, 6), " P   4");
}

}  // namespace
}  // namespace bb::test

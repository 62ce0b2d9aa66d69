#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/game_fixture.h"
#include "game/cards/all_player_cards.h"
#include "game/cards/card_tables.h"
#include "game/cards/runs_saved.h"
#include "game/game_preferences.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/team_record.h"
#include "records/manager_record.h"
#include "store/league/career_totals.h"
#include "store/league/league_records.h"

namespace bb::test {
namespace {

class SideCardsTest : public ::testing::Test {
 protected:
  SideCardsTest() {
    p.settings->tables.PositionAbbreviations = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
    p.settings->tables.PositionNames = {"", "Pitcher", "Catcher", "First Base", "Second Base", "Third Base", "Shortstop",
                                        "Left Field", "Center Field", "Right Field", "Designated Hitter", "Pinch Hitter",
                                        "Pinch Runner"};
    auto& teams = p.directory->TeamTable;
    if (teams.size() < 3) teams.resize(3);
    teams[1].TeamCity = "Abilene";
    teams[1].HomeForeColor = 0x0000FF;
    teams[1].HomeBackColor = 0xFFFFFF;
    teams[2].TeamCity = "Bristol  ";
    teams[2].HomeForeColor = 0x00FF00;
    teams[2].HomeBackColor = 0x000000;
    p.directory->ManagerTable[2].TeamFontName = "Liberation Serif";
    // The visitors bat; their third batter is up, the home team in the field.
    f.Bat(1, 3);
    g.CurrentBattingPlace[1] = 3;
    g.CurrentBattingPlace[2] = 5;
    p.settings->record.Set(setting::GenericPhotoIfMissing, static_cast<std::int16_t>(1));
  }
  SideCards Cards(int side, CardView view) { return BuildCardContents(p, side, view); }

  GameFixture f;
  Program& p = f.p;
  GameState& g = f.g;
};

TEST_F(SideCardsTest, WhoIsOnEachCardInBothViewsOfBothSides) {
  struct Case {
    int side;
    CardView view;
    // slot, roster index, position and kind of cards 0..9 (slot 0: hidden)
    std::array<int, 10> slot, index, position;
    std::array<const char*, 10> kind;
  } cases[] = {
      {1, CardView::Lineup, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1},
       {"BATTER", "BATTER", "BATTER", "BATTER", "BATTER", "BATTER", "BATTER", "BATTER", "BATTER", "PITCHER"}},
      // The side in the field: its own order, and on card 9 the pitcher of the side at bat.
      {2, CardView::Lineup, {2, 2, 2, 2, 2, 2, 2, 2, 2, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1},
       {"BATTER", "BATTER", "BATTER", "BATTER", "BATTER", "BATTER", "BATTER", "BATTER", "BATTER", "PITCHER"}},
      // The field: pitcher, (none), LF CF RF / C 3B SS 2B 1B.
      {2, CardView::Defense, {2, 0, 2, 2, 2, 2, 2, 2, 2, 2}, {1, 0, 7, 8, 9, 2, 5, 6, 4, 3}, {1, 0, 7, 8, 9, 2, 5, 6, 4, 3},
       {"PITCHER", "", "FIELDER", "FIELDER", "FIELDER", "FIELDER", "FIELDER", "FIELDER", "FIELDER", "FIELDER"}},
      {1, CardView::Defense, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 0, 7, 8, 9, 2, 5, 6, 4, 3}, {1, 0, 7, 8, 9, 2, 5, 6, 4, 3},
       {"PITCHER", "", "FIELDER", "FIELDER", "FIELDER", "FIELDER", "FIELDER", "FIELDER", "FIELDER", "FIELDER"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + (c.view == CardView::Lineup ? " lineup" : " defence"));
    const SideCards cards = Cards(c.side, c.view);
    for (std::size_t k = 0; k < 10; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(cards[k].shown, c.slot[k] != 0);
      if (c.slot[k] == 0) continue;
      EXPECT_EQ(cards[k].slot, c.slot[k]);
      EXPECT_EQ(cards[k].index, c.index[k]);
      EXPECT_EQ(cards[k].positionNumber, c.position[k]);
      EXPECT_EQ(cards[k].kind, c.kind[k]);
    }
  }
  // An empty batting place or position leaves its card hidden.
  g.BattingOrder[1][4] = 0;
  g.PlayerAtPosition[1][8] = 0;
  EXPECT_FALSE(Cards(1, CardView::Lineup)[3].shown);
  EXPECT_FALSE(Cards(1, CardView::Defense)[3].shown);
}

TEST_F(SideCardsTest, NameBarsTagsHandsAndTheTeamsLook) {
  f.Player(1, 6).UniformNumber = 12;
  f.Player(1, 6).Age = 31;
  f.Player(1, 6).Bats = 'L';
  f.Player(1, 2).UniformNumber = 101;  // none
  f.Player(2, 1).Throws = 'L';
  f.Player(2, 1).Age = 0;
  p.working->PositionRange[2][6][6] = 4;
  const SideCards lineup = Cards(1, CardView::Lineup);
  EXPECT_EQ(lineup[5].nameBar, "   SS Pat Fenwick  12");
  EXPECT_EQ(lineup[5].leftTag, "6");
  EXPECT_DOUBLE_EQ(lineup[5].leftTagShare, 0.065);
  EXPECT_EQ(lineup[5].handsAndAge, "Bats: L  Age: 31");
  EXPECT_EQ(lineup[1].nameBar, "   C Pat Barlow");
  // The pitcher who bats has "P" before his name.
  EXPECT_EQ(lineup[0].nameBar, "   P Pat Abbott");
  EXPECT_EQ(lineup[0].seasonTag, " 1990 ");
  EXPECT_EQ(lineup[0].teamBar, "Abilene");
  EXPECT_EQ(lineup[0].fontName, "");
  EXPECT_EQ(lineup[9].nameBar, "    Pat Mercer");
  EXPECT_EQ(lineup[9].leftTag, "P-0");
  EXPECT_EQ(lineup[9].handsAndAge, "Throws: L");  // no age
  EXPECT_EQ(lineup[9].teamBar, "Bristol");
  EXPECT_EQ(lineup[9].fontName, "Liberation Serif");
  EXPECT_EQ(lineup[9].foreColor, 0x00FF00);
  EXPECT_EQ(lineup[9].backColor, 0x000000);
  const SideCards field = Cards(2, CardView::Defense);
  EXPECT_EQ(field[7].leftTag, "SS-4");
  EXPECT_DOUBLE_EQ(field[7].leftTagShare, 0.145);
  EXPECT_TRUE(field[7].leftTagShown);
}

TEST_F(SideCardsTest, TheRatingBoxByKindRunnersAndTheBatterUp) {
  PlayerRecord& up = f.Player(1, 3);
  up.BuntSacRating = 104;
  up.BuntHitRating = 97;
  up.HitAndRunRating = 6;
  // Bases empty: the bunt-for-hit rating; the batter up has "AB" and reversed colours.
  SideCards cards = Cards(1, CardView::Lineup);
  EXPECT_EQ(cards[2].rating.text, ".000 / .000 / .000\rBunt--3\rHit/Run-6");
  EXPECT_EQ(cards[2].rating.rightTag, "AB");
  EXPECT_TRUE(cards[2].rating.swapped);
  EXPECT_EQ(cards[3].rating.rightTag, "");
  EXPECT_FALSE(cards[3].rating.swapped);
  // A runner on third shows his base and running figures, and reversed colours;
  // with fewer than two outs the batter's bunt line is the sacrifice rating.
  PlayerRecord& runner = f.Player(1, 2);
  runner.BaseRunningRating = 8;
  runner.StealJumpRating = 96;
  runner.BattingExtrasByKind[0].StolenBases = 3;
  runner.BattingExtrasByKind[0].CaughtStealing = 1;
  f.PutRunner(3, 2);
  g.Outs = 1;
  cards = Cards(1, CardView::Lineup);
  EXPECT_EQ(cards[1].rating.rightTag, "3rd");
  EXPECT_EQ(cards[1].rating.text, "Run 8\rSB Jump -4\rSB% 75.0");
  EXPECT_TRUE(cards[1].rating.swapped);
  EXPECT_EQ(cards[2].rating.text, ".000 / .000 / .000\rBunt-4\rHit/Run-6");
  g.Outs = 2;
  EXPECT_EQ(Cards(1, CardView::Lineup)[2].rating.text, ".000 / .000 / .000\rBunt--3\rHit/Run-6");
  // The side in the field: its next batter shows "AB" without reversed colours, and
  // its roster index 2 is no runner although the visitors' 2 is on third.
  cards = Cards(2, CardView::Lineup);
  EXPECT_EQ(cards[4].rating.rightTag, "AB");
  EXPECT_FALSE(cards[4].rating.swapped);
  EXPECT_EQ(cards[1].rating.rightTag, "");
  // The pitcher: pitches, speed, hold with a runner on, and the last five speeds.
  PlayerRecord& pitcher = f.Player(2, 1);
  pitcher.FastballSpeed = 93;
  pitcher.HoldRunnersRating = 3;
  g.GamePitchCount[2][1] = 41;
  g.RecentPitchSpeeds[1][2] = 92;
  g.RecentPitchSpeeds[2][2] = 95;
  EXPECT_EQ(Cards(1, CardView::Lineup)[9].rating.text, "Pitches 41\rFastball  93  Hold 3\r  Last 5   93.5");
  // A fielder: position name and range, glove and arm, then today's plays.
  p.working->PositionRange[2][8][8] = 5;
  p.working->FieldingPct[2][8][8] = 0.987;
  f.Player(2, 8).OutfieldArm = 4;
  FieldingLine& today = f.Player(2, 8).FieldingByPosition[18 + 7];
  today.FieldingErrors = 1;
  today.GreatPlays = 2;
  EXPECT_EQ(Cards(2, CardView::Defense)[3].rating.text, "Center Field-5\r.987  Arm-4\rE:1  Great:2");
}

TEST_F(SideCardsTest, BlocksCareerLinesAndTheWideStealsHeader) {
  const SideCards cards = Cards(1, CardView::Lineup);
  EXPECT_EQ(cards[0].tables.text[5], "     G  AB   H 2B 3B HR Rbi  BB SB");
  EXPECT_EQ(cards[0].tables.text[14], "       Avg    Ob  Slug   OPS  RC27");
  EXPECT_EQ(cards[0].tables.text[17].substr(0, 5), " RvL ");
  EXPECT_EQ(cards[9].tables.text[5], "     G GS    IP   H HR  ER  BB   K");
  EXPECT_EQ(cards[9].tables.text[14], "      ERA  W  L Sv   Avg  W/9  K/9");
  EXPECT_EQ(cards[9].tables.text[8].substr(0, 9), " G   1  1");  // he started today
  f.Player(1, 4).BattingExtrasByKind[1].StolenBases = 104;
  EXPECT_EQ(Cards(1, CardView::Lineup)[3].tables.text[5], "     G  AB   H 2B 3B HR Rbi  BB   SB");

  // Career lines, from the league's career table.
  p.rules->LeagueRules.DisplayCareerStats = 1;
  CareerTable& table = CareerTableOf(p);
  table.CareerTotalsLoaded = true;
  table.PlayerCareerTable.assign(300, CareerTotals{});
  table.Matched.assign(300, 0);
  CareerTotals& pitcher = table.PlayerCareerTable[201];  // the home pitcher
  table.Matched[201] = 1;
  // Before he has pitched: no career games yet, but two replay games of this season,
  // 1 earned run in 36 outs (ERA .75 without its 0).
  PitchingTotalsLine& replay = f.Player(2, 1).PitchingTotals[1];
  replay.GamesPitched = 2;
  replay.Wins = 1;
  replay.OutsPitched = 36;
  replay.EarnedRuns = 1;
  g.GamePitchCount[2][1] = 0;
  EXPECT_EQ(Cards(1, CardView::Lineup)[9].tables.text[8], "  Career  1-0  .75 ERA");
  // One replay game and no career games: the game row.
  replay.GamesPitched = 1;
  EXPECT_EQ(Cards(1, CardView::Lineup)[9].tables.text[8].substr(0, 9), " G   1  1");
  pitcher.CareerGamesPitched = 30;
  pitcher.CareerWins = 12;
  pitcher.CareerLosses = 9;
  pitcher.CareerSaves = 2;
  pitcher.CareerOutsPitched = 540;
  pitcher.CareerEarnedRuns = 79;
  EXPECT_EQ(Cards(1, CardView::Lineup)[9].tables.text[8], "  Career  13-9  3.75 ERA  2 Sv");
  // Once he has thrown a pitch, the game row.
  g.GamePitchCount[2][1] = 1;
  EXPECT_EQ(Cards(1, CardView::Lineup)[9].tables.text[8].substr(0, 9), " G   1  1");
  // A batter before his first plate appearance.
  CareerTotals& batter = table.PlayerCareerTable[102];
  table.Matched[102] = 1;
  batter.CareerAtBats = 400;
  batter.CareerHits = 110;
  batter.CareerHomeRuns = 9;
  batter.CareerRbi = 51;
  batter.CareerSeasonFlags[1990 - 1870] = 1;
  EXPECT_EQ(Cards(1, CardView::Lineup)[1].tables.text[8], "  Career .275 Avg  9 HR 51 Rbi");
}

TEST_F(SideCardsTest, RunsSavedOnAFielderCardAgainstTheLeaguesTotals) {
  // The league's shortstops in its files: 1000 outs worth 11 runs.
  PlayerRecord a, b;
  PlayerExtraRecord xa, xb;
  a.PlayerRecordNumber = 1;
  b.PlayerRecordNumber = 2;
  a.FieldingByPosition[9 + 5].Putouts = 100;
  a.FieldingByPosition[9 + 5].Assists = 200;
  xa.OutsAtPosition[5] = 600;  // the replay outs at shortstop
  b.FieldingByPosition[9 + 5].FieldingErrors = 10;
  xb.OutsAtPosition[5] = 400;
  WritePlayerRecord(p, a);
  WritePlayerRecord(p, b);
  WritePlayerExtraRecord(p, 1, xa);
  WritePlayerExtraRecord(p, 2, xb);
  DropLeagueFieldingTotals(p);
  // The home shortstop: 40 putouts, 90 assists, 2 errors and 3 great plays in 500 outs.
  FieldingLine& ss = f.Player(2, 6).FieldingByPosition[9 + 5];
  ss.GamesAtPosition = 61;
  ss.Putouts = 40;
  ss.Assists = 90;
  ss.FieldingErrors = 2;
  ss.GreatPlays = 3;
  ss.DoublePlaysTurned = 14;
  f.Extra(2, 6).OutsAtPosition[5] = 500;
  // His value 1.5 - 0.8 + 1.4 + 2 + 4.5 = 8.6, less 500 x 0.011: 3.1 runs, shown as 3.
  const double rs = FindPlayerRS(p, 2, 6, 6);
  EXPECT_NEAR(rs, 3.1, 1e-9);
  const SideCards cards = Cards(2, CardView::Defense);
  EXPECT_EQ(cards[7].tables.text[17], " SS-G Ast  E  DP Grt  Pr  RS   Pct");
  EXPECT_EQ(cards[7].tables.text[18], "   61  90  2  14   3   0   3  .985");
  // In a playoff game the column shows a dash.
  g.PlayoffGameFlag = "Y";
  EXPECT_EQ(Cards(2, CardView::Defense)[7].tables.text[18].substr(24, 4), "   -");
}

TEST_F(SideCardsTest, PhotosOrTheGenericFigureOfTheCardsKindAndHand) {
  struct Case {
    const char* name;
    int side;
    CardView view;
    int card;
    char bats, throws;
    const char* figure;
    bool mirrored;
  } cases[] = {
      {"a switch-hitter", 1, CardView::Lineup, 0, 'S', 'L', "batter", false},
      {"a left-handed batter", 1, CardView::Lineup, 0, 'L', 'R', "batter", true},
      {"a pitcher with no hand", 1, CardView::Lineup, 9, 'R', ' ', "pitcher", false},
      {"a left-handed pitcher", 1, CardView::Lineup, 9, 'R', 'L', "pitcher", true},
      {"a fielder with no hand", 2, CardView::Defense, 5, 'R', ' ', "catcher", true},
      {"a right-handed first baseman", 2, CardView::Defense, 9, 'L', 'R', "firstbaseman", false},
      {"a shortstop", 2, CardView::Defense, 7, 'R', 'L', "fielder", true},
      {"a right fielder", 2, CardView::Defense, 4, 'R', 'R', "outfielder", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SideCards before = Cards(c.side, c.view);
    PlayerRecord& r = f.Player(before[static_cast<std::size_t>(c.card)].slot, before[static_cast<std::size_t>(c.card)].index);
    r.Bats = c.bats;
    r.Throws = c.throws;
    const PictureSource picture = Cards(c.side, c.view)[static_cast<std::size_t>(c.card)].picture;
    EXPECT_EQ(picture.kind, PictureSource::Kind::Generic);
    EXPECT_EQ(picture.generic, c.figure);
    EXPECT_EQ(picture.mirrored, c.mirrored);
  }
  // Without the generic figures a player with no photo shows none.
  p.settings->record.Set(setting::GenericPhotoIfMissing, static_cast<std::int16_t>(0));
  EXPECT_EQ(Cards(1, CardView::Lineup)[0].picture.kind, PictureSource::Kind::None);
}

TEST_F(SideCardsTest, TheCardsReadTheGameAndDrawNothing) {
  p.rules->LeagueRules.DisplayCareerStats = 1;
  const GameCore before = g;
  const auto draws = p.rng.DrawCount();
  const int slot = p.working->TeamSlot, team = p.working->CurrentTeam;
  for (int side = 1; side <= 2; ++side) {
    Cards(side, CardView::Lineup);
    Cards(side, CardView::Defense);
  }
  EXPECT_TRUE(static_cast<const GameCore&>(g) == before);
  EXPECT_EQ(p.rng.DrawCount(), draws);
  EXPECT_EQ(p.working->TeamSlot, slot);
  EXPECT_EQ(p.working->CurrentTeam, team);
}

TEST_F(SideCardsTest, TheWindowsLayoutAndClicks) {
  DisplayList list;
  list.SetCanvas(18615, 9028);  // a 1280-pixel game screen's cards
  DisplayList screen;
  screen.Item("TeamImage", 2, ItemKind::Picture).picture = PictureSource{PictureSource::Kind::Generic, "", "brand", false};
  screen.Item("TeamImage", 1, ItemKind::Picture).visible = false;
  PlayerCardsState state;
  state.side = 2;
  state.view = CardView::Defense;
  DisplayPlayerCards(p, list, state, screen);
  EXPECT_FALSE(list.Item("CardPicture", 1, ItemKind::Shape).visible);
  const DisplayItem& card0 = list.Item("CardPicture", 0, ItemKind::Shape);
  const DisplayItem& card2 = list.Item("CardPicture", 2, ItemKind::Shape);
  const DisplayItem& card5 = list.Item("CardPicture", 5, ItemKind::Shape);
  EXPECT_NEAR(card2.rect.left, card0.rect.left + 1.5 * card0.rect.width + 0.004 * 18615, 2);
  EXPECT_EQ(card5.rect.left, card0.rect.left);
  EXPECT_GT(card5.rect.top, card0.rect.Bottom());
  // Every card and every shown line inside the window; the blocks above the team bar.
  for (int k = 0; k < 10; ++k) {
    const DisplayItem& card = list.Item("CardPicture", k, ItemKind::Shape);
    if (!card.visible) continue;
    EXPECT_LE(card.rect.Right(), list.W());
    EXPECT_LE(card.rect.Bottom(), list.H());
    const DisplayItem& team = *list.Find("CardTeamLabel", k);
    for (int i = 0; i < 20; ++i) {
      const DisplayItem* line = list.Find("CardStatLabel", 20 * k + i);
      if (line == nullptr || !line->visible) continue;
      // Each line lies on its own card, above the team bar.
      EXPECT_EQ(line->parent, (ItemId{"CardPicture", k})) << k << " " << i;
      EXPECT_LE(line->rect.Bottom(), team.rect.top + 20) << k << " " << i;
    }
    // The name is shown clear of the tag in front of the bar.
    const DisplayItem& bar = *list.Find("CardPlayerLabel", k);
    const DisplayItem& tag = *list.Find("CardPositionLabel", k);
    const std::size_t lead = bar.caption.find_first_not_of(' ');
    ASSERT_NE(lead, std::string::npos);
    EXPECT_GE(list.Measure().WidthTwips(bar.caption.substr(0, lead), bar.font), tag.rect.Right() - bar.rect.left);
    // The home side's logo is on view on the screen; its cards show it.
    EXPECT_TRUE(list.Find("CardTeamLogoImage", k)->visible);
  }
  EXPECT_EQ(list.Item("LineupCommand", 2).caption, "Bristol Lineup");
  EXPECT_EQ(list.Item("DefenseCommand", 1).caption, "Abilene Defense");
  EXPECT_LT(list.Item("DefenseCommand", 2).rect.Right(), list.Item("LineupCommand", 2).rect.left);
  // The visitors' cards in the same slots: no logo.
  state.side = 1;
  DisplayPlayerCards(p, list, state, screen);
  EXPECT_FALSE(list.Find("CardTeamLogoImage", 0)->visible);
  EXPECT_FALSE(list.Find("CardTeamLogoShape", 0)->visible);

  // Clicks: the views, a name bar, an empty card, the court and "Close".
  PlayerCardsClick c = ClickPlayerCards(state, {"LineupCommand", 2});
  EXPECT_EQ(c.action, PlayerCardsClick::Action::Redraw);
  EXPECT_EQ(state.side, 2);
  EXPECT_EQ(state.view, CardView::Lineup);
  c = ClickPlayerCards(state, {"CardPlayerLabel", 3});
  EXPECT_EQ(c.action, PlayerCardsClick::Action::OpenPlayer);
  EXPECT_EQ(c.slot, 1);  // the drawing shown was the visitors' defence
  EXPECT_EQ(c.index, 8);
  EXPECT_EQ(ClickPlayerCards(state, {"CardPlayerLabel", 1}).action, PlayerCardsClick::Action::None);
  EXPECT_EQ(ClickPlayerCards(state, {"CardCourtImage", 0}).action, PlayerCardsClick::Action::Hide);
  EXPECT_EQ(ClickPlayerCards(state, {"CloseCommand", 0}).action, PlayerCardsClick::Action::Hide);
  EXPECT_EQ(ClickPlayerCards(state, {"CardStatLabel", 45}).action, PlayerCardsClick::Action::None);
}

TEST(SideCardsWindowSize, NearlyTheScreensWidthAndAboutHalfAsHigh) {
  const TwipRect r = PlayerCardsWindowRect(19200, 12000);
  EXPECT_EQ(r.width, 18624);
  EXPECT_EQ(r.height, 9033);
  EXPECT_EQ(r.left, 288);
  EXPECT_EQ(r.top, 300);
}

}  // namespace
}  // namespace bb::test

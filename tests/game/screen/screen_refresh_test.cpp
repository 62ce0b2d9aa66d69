/*
 * Checks what the game screen shows by running the drawing functions on a GameScreenModel and
 * reading back its items, menus and captions, with no window involved. Tests on the shared fixture
 * set up a game state and preferences, call either the whole refresh or a single panel, and
 * compare the resulting text, visibility and position. The model persists between calls within a
 * test, so several cases also check that something shown earlier is taken down again. The last
 * part plays whole games from one seed with and without refreshes, to prove that drawing takes
 * nothing from the game's random numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver.h"
#include "engine/driver/driver_options.h"
#include "engine/driver/play_driver_state.h"
#include "engine/driver/plate_appearance_end.h"
#include "engine/game_fixture.h"
#include "engine/session/headless_game.h"
#include "game/game_menus.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_panels.h"
#include "game/screen/screen_settings.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "program/calendar_state.h"
#include "support/fixture_league.h"

namespace bb::test {
namespace {

// Side 1 is the visiting Boston team and bats, side 2 is Chicago in the field, so player 1 of side
// 2 is the pitcher whose record the panel tests change. Tables indexed by side, player or place
// are used from 1.
class ScreenRefreshTest : public ::testing::Test {
 protected:
  ScreenRefreshTest() {
    m.SetCanvas(14400, 10800);
    // The refresh draws nothing in quick play, so without this the tests that call it would find
    // an empty model.
    g.QuickPlayMode = 0;
    p.session.GameUnderway = "Y";
    auto& teams = p.directory->TeamTable;
    teams[1].TeamCity = "Boston";
    teams[2].TeamCity = "Chicago";
    f.Bat(1, 1, 2);
    // The outcome box's tip has been seen in this edition (its own test clears it).
    Pref(setting::OutcomeBoxTipEdition, p.session.EditionYear);
  }
  void Pref(U8Field field, int v) { p.settings->record.Set(field, static_cast<std::uint8_t>(v)); }
  void Pref(I16Field field, int v) { p.settings->record.Set(field, static_cast<std::int16_t>(v)); }
  void Heading(TextArray field, std::size_t i, const std::string& h) { p.settings->record.Set(field, i, h); }
  const DisplayItem& I(const std::string& name, int index = 0) {
    const DisplayItem* item = m.Find(name, index);
    EXPECT_NE(item, nullptr) << name << "(" << index << ")";
    static const DisplayItem kNone;
    return item != nullptr ? *item : kNone;
  }

  // Must stay ahead of p and g, which are references into it and are initialised in order of
  // declaration.
  GameFixture f;
  Program& p = f.p;
  GameState& g = f.g;
  GameScreenModel m;
};

// ---- The refresh's own steps.

TEST_F(ScreenRefreshTest, TheOutfieldButtonShowsFromTheInningBeforeTheLast) {
  struct Case {
    int inning, regulation;
    bool shown;
  };
  // The label appears once the inning reaches the regulation length less one: the 8th of nine, the
  // 6th of seven, and any extra inning such as the 12th. The shown 12th comes before the hidden
  // 5th, so the refresh must also hide a label it showed before.
  for (const Case& c : {Case{7, 9, false}, Case{8, 9, true}, Case{12, 9, true}, Case{5, 7, false}, Case{6, 7, true}}) {
    g.Inning = c.inning;
    g.RegulationInnings = c.regulation;
    RefreshGameScreen(p, m);
    EXPECT_EQ(I("OutfieldLabel").visible, c.shown) << c.inning << " of " << c.regulation;
    EXPECT_EQ(I("ExtraOutfieldLabel").visible, c.shown) << c.inning << " of " << c.regulation;
  }
}

TEST_F(ScreenRefreshTest, NothingIsDrawnWhileZoomedOrPlayedQuickly) {
  // The unary plus turns the two lambdas into plain function pointers of the same type. Without it
  // each has a type of its own and the braced list cannot be looped over.
  for (auto setUp : {+[](GameState& s) { s.ZoomMode = 5; }, +[](GameState& s) { s.QuickPlayMode = 1; }}) {
    // A new model has no items and no caption, so anything found afterwards would have been put
    // there by this refresh.
    GameScreenModel fresh;
    g.ZoomMode = 0;
    g.QuickPlayMode = 0;
    setUp(g);
    RefreshGameScreen(p, fresh);
    EXPECT_EQ(fresh.Find("BatterLabel2011"), nullptr);
    EXPECT_TRUE(fresh.windowCaption.empty());
  }
}

TEST_F(ScreenRefreshTest, OfTwoNewPinchRunnersOnlyTheFirstIsSpokenAndBothAreMarked) {
  Pref(setting::NarratorOn, 1);
  Pref(setting::NarratePinchRunners, 1);
  // Place 3 goes to player 10 and place 5 to player 11, both with 12 as their position, the value
  // the refresh takes for a pinch runner. Player 11 stands on first and player 10 on second, so
  // announcing the man on second shows that the choice does not run from first base up.
  g.BattingOrder[1][3] = 10;
  g.BattingOrderPosition[1][3] = 12;
  g.BattingOrder[1][5] = 11;
  g.BattingOrderPosition[1][5] = 12;
  f.PutRunner(1, 11);
  f.PutRunner(2, 10);
  RefreshGameScreen(p, m);
  EXPECT_EQ(m.refresh.PendingAnnouncement, "Jessup is the new runner at 2nd");
  // Both are marked although one was spoken. The unspoken runner is thereby settled too, and the
  // next refresh does not bring him up late.
  EXPECT_EQ(g.PinchRunnerAnnounced[1][10], 1);
  EXPECT_EQ(g.PinchRunnerAnnounced[1][11], 1);
  // Already announced: the next refresh says nothing new.
  m.refresh.PendingAnnouncement.clear();
  RefreshGameScreen(p, m);
  EXPECT_TRUE(m.refresh.PendingAnnouncement.empty());
}

TEST_F(ScreenRefreshTest, TheCaptionNamesTeamsDateParkWeatherAndParkEffects) {
  // Thirteen entries, so that the month number is the index and slot 0 stays unused.
  p.settings->tables.MonthFullNames.assign(13, "");
  p.settings->tables.MonthFullNames[6] = "June";
  g.ScheduleMonth = 6;
  g.ScheduleDay = 15;
  g.GameDayNight = "N";
  auto& parks = p.catalog->BallparkTable;
  parks.resize(3);
  parks[2].ParkName = "Lakeside Park";
  p.catalog->ParkNumber = 2;
  p.directory->TeamTable[2].TeamSeasonYear = 1990;
  p.directory->TeamTable[1].ReplayWins = 40;
  p.directory->TeamTable[1].ReplayLosses = 22;
  g.Weather.Temperature = 72;
  struct Case {
    int speed;
    std::string direction, sky, rain;
    std::string tail;
  };
  // The rows cover the parts that drop out: speed 0 reads as calm whatever the direction, a dome
  // leaves the temperature alone even with a speed of 5, an empty sky text leaves no stray comma,
  // and precipitation is named unless it is None. The degree sign is the single byte B0, not a
  // UTF-8 pair.
  const Case cases[] = {
      {0, "Out to CF", "Clear", "None", "   72\xB0, Clear, winds calm"},
      {12, "Out to LCF", "Cloudy", "None", "   72\xB0, Cloudy, winds 12 mph Out to LCF"},
      {5, "DOME", "", "Dome", "   72\xB0"},
      {8, "In from RF", "", "Drizzle", "   72\xB0, winds 8 mph In from RF, Drizzle"},
  };
  for (const Case& c : cases) {
    g.Weather.WindSpeed = c.speed;
    g.Weather.WindDirection = c.direction;
    g.Weather.SkyText = c.sky;
    g.Weather.Precipitation = c.rain;
    RefreshGameScreen(p, m);
    EXPECT_EQ(m.windowCaption, " Boston (40-22) @  Chicago  June 15 - Night     Lakeside Park" + c.tail) << c.direction;
  }
  // A playoff game shows no records.
  g.PlayoffGameFlag = "Y";
  g.GamePlayoffSeries = 3;
  // The third game of its series: two played.
  p.calendar->PlayoffNumber = 1;
  p.calendar->PlayoffTable[1].SeriesHomeWins[3] = 1;
  p.calendar->PlayoffTable[1].SeriesOtherWins[3] = 1;
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the caption begins with this text. The same idiom serves as a prefix test throughout. The
  // game number is one home win plus one other win plus one.
  EXPECT_EQ(GameScreenCaption(p).rfind(" Boston @  Chicago  June 15 - Night  PLAYOFF - GAME 3  ", 0), 0u);
}

TEST_F(ScreenRefreshTest, ADoubleheaderNamesItsGameAndTheSecondTellsTheFirstsResult) {
  auto& schedule = p.calendar->ScheduleTable;
  schedule.resize(3);
  p.calendar->DoubleHeaderFlag.assign(3, 0);
  // The flag sits on the opener's schedule entry, number 1. The second game is entry 2, which has
  // no flag itself and is known by being the second game of the day.
  p.calendar->DoubleHeaderFlag[1] = 1;
  g.ScheduledGameFlag = "Y";
  g.CurrentScheduleGame = 1;
  g.CurrentGameOfDay = 1;
  EXPECT_EQ(GameScreenCaption(p).rfind("Game 1   Boston @  Chicago", 0), 0u);
  g.CurrentScheduleGame = 2;
  g.CurrentGameOfDay = 2;
  g.Weather.Temperature = 72;  // the weather follows the result
  struct Case {
    int visitorRuns, homeRuns;
    std::string result;
  };
  // The winner is named first with the higher score, whichever side it is. A tie puts the home
  // team first, so 4 to 4 begins with Chicago.
  for (const Case& c : {Case{5, 3, "   (Game 1:  Boston 5, Chicago 3)"}, Case{2, 6, "   (Game 1:  Chicago 6, Boston 2)"},
                        Case{4, 4, "   (Game 1:  Chicago 4, Boston 4)"}}) {
    g.OpenerRuns[1] = c.visitorRuns;
    g.OpenerRuns[2] = c.homeRuns;
    const std::string caption = GameScreenCaption(p);
    EXPECT_EQ(caption.rfind("Game 2   Boston @  Chicago", 0), 0u) << caption;
    // The three blanks looked for after the result are the start of the weather part, which ties
    // the result to its place in the caption and not just to its presence.
    EXPECT_NE(caption.find(c.result + "   "), std::string::npos) << caption;
  }
  // A single game names neither.
  g.CurrentGameOfDay = 0;
  g.ScheduledGameFlag = "N";
  EXPECT_EQ(GameScreenCaption(p).rfind(" Boston @  Chicago", 0), 0u);
}

TEST_F(ScreenRefreshTest, TheOutcomeBoxTipShowsOncePerEditionAndIsSaved) {
  Pref(setting::OutcomeBoxTipEdition, 2023);
  f.tp.prompts().ExpectMessage("Did you know you can toggle the outcome analysis box between batting averages and "
                               "result percentages by clicking the box?");
  RefreshGameScreen(p, m);
  EXPECT_EQ(p.settings->record.Get(setting::OutcomeBoxTipEdition), p.session.EditionYear);
  // This has to stop the test on failure, since taking the last element of an empty list is
  // undefined.
  ASSERT_FALSE(f.tp.prompts().Shown().empty());
  EXPECT_EQ(f.tp.prompts().Shown().back().rfind("Outcome Analysis Box Toggle!: ", 0), 0u);
  // Saved with the settings: a fresh load keeps the edition.
  p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(0));
  // The edition in memory was just set to 0, so the value found after loading can only have come
  // from the file written when the tip was shown.
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::OutcomeBoxTipEdition), p.session.EditionYear);
  // Not again in this edition (an unexpected prompt fails the test).
  RefreshGameScreen(p, m);
}

TEST_F(ScreenRefreshTest, TheZoomOptionsShowTheirStopsAndAWrongMarginIsTakenAsOff) {
  Pref(setting::ZoomPauseRunnersOn, 1);
  Pref(setting::ZoomPauseScoringPosition, 0);
  // Slots 0, 1 and 2 stand for margins of 1, 2 and 3 runs. A valid slot holds 0 or its own margin,
  // so 7 in slot 1 is the wrong value that the refresh must take as off.
  Set(p.settings->record, setting::ZoomPauseScoreWithin, 0, 1);
  Set(p.settings->record, setting::ZoomPauseScoreWithin, 1, 7);
  Set(p.settings->record, setting::ZoomPauseScoreWithin, 2, 0);
  Pref(setting::ZoomPauseNoHitter, 1);
  RefreshGameScreen(p, m);
  const char* captions[] = {"Pause With Runners On Base", "Pause With Runner In Scoring Position",
                            "Pause When Score Within 1", "Pause When Score Within 2", "Pause When Score Within 3",
                            "Pause On No-Hitter"};
  const bool checked[] = {true, false, true, false, false, true};
  for (int item = 1; item <= 6; ++item) {
    const MenuModelEntry* e = m.menus.Find("PauseOptionMenu", item);
    ASSERT_NE(e, nullptr) << item;
    EXPECT_EQ(e->caption, captions[item - 1]);
    EXPECT_EQ(e->checked, checked[item - 1]) << item;
  }
  // The setting itself is put back to 0, not merely drawn unchecked, so the refresh writes to the
  // settings as well as reading them.
  EXPECT_EQ(Get(p.settings->record, setting::ZoomPauseScoreWithin, 1), 0);
  EXPECT_TRUE(m.menus.Find("ZoomOptionsMenu")->enabled);
  p.session.InternetHostFlag = "Y";
  RefreshGameScreen(p, m);
  EXPECT_FALSE(m.menus.Find("ZoomOptionsMenu")->enabled);
  EXPECT_FALSE(m.menus.Find("QuickZoomMenu")->enabled);
}

TEST_F(ScreenRefreshTest, QuickMenuChecksAndTheFullScreenLineupChoice) {
  Pref(setting::VideoChalkboardOn, 1);
  Pref(setting::SoundEffectsOn, 0);
  Pref(setting::NarratorOn, 1);
  Pref(setting::FullScreenLineupDisplay, 2);
  for (int layout : {0, 1}) {
    Pref(setting::PlayCallBoxLayout, layout);
    RefreshGameScreen(p, m);
    EXPECT_TRUE(m.menus.Find("QuickChalkboard")->checked);
    EXPECT_FALSE(m.menus.Find("SoundEffectsMenu")->checked);
    EXPECT_TRUE(m.menus.Find("MSNarratorMenu")->checked);
    // The lineup choice can be opened in the full screen layout alone, but its check marks are
    // kept up in both layouts, with item 2 checked to match the preference of 2.
    EXPECT_EQ(m.menus.Find("LineupDisplayMain")->enabled, layout == 1) << layout;
    for (int item = 0; item <= 3; ++item) EXPECT_EQ(m.menus.Find("LineupDisplaySubMenu", item)->checked, item == 2);
  }
}

TEST_F(ScreenRefreshTest, TheBallStrikeFoulLabelShowsThePitchesInPitchMode) {
  // A known park rectangle makes the place computable: its middle is 9000 / 2 = 4500 and its
  // bottom edge 500 + 6000 = 6500. The label is centred on the first and ends 40 twips above the
  // second.
  m.Item("ParkImage", 0, ItemKind::Picture).rect = TwipRect{0, 500, 9000, 6000};
  g.PitchByPitchMode = 1;
  DrawBallStrikeFoulLabel(p, m, "");
  EXPECT_FALSE(I("BallStrikeFoulLabel").visible) << "no pitch yet";
  DrawBallStrikeFoulLabel(p, m, "-B-S-F");
  const DisplayItem& label = I("BallStrikeFoulLabel");
  EXPECT_TRUE(label.visible);
  EXPECT_EQ(label.caption, " -B-S-F ");
  EXPECT_EQ(label.rect.left, 4500 - label.rect.width / 2);
  EXPECT_EQ(label.rect.top, 6500 - label.rect.height - 40);
  g.PitchByPitchMode = 0;
  DrawBallStrikeFoulLabel(p, m, "-B-S-F");
  EXPECT_FALSE(I("BallStrikeFoulLabel").visible) << "plate appearances are played whole";
}

TEST_F(ScreenRefreshTest, InAPlayoffGameTodaysRowsAreThePlayoffRecordLessItsFirstPitchCopy) {
  g.PlayoffGameFlag = "Y";
  Heading(setting::BatterStatColumns, 1, "AB");
  Heading(setting::BatterStatColumns, 2, "H");
  Heading(setting::BatterStatColumns, 3, "HR");
  PlayoffStatsRecord& now = f.Playoff(1, 1);
  PlayoffStatsRecord& start = g.PlayerPlayoffStartTable[1][1];
  now.PlayoffBattingLines[0].AtBats = 20;
  now.PlayoffBattingLines[1].AtBats = 14;
  now.PlayoffBattingLines[1].BaseHits = 9;
  now.PlayoffBattingLines[1].HomeRuns = 2;
  // Copying the whole record first makes every figure equal, and the lines below then lower three
  // of them. Today is the difference summed over both lines: at-bats (20 - 18) + (14 - 13) = 3,
  // hits 9 - 7 = 2, home runs 2 - 2 = 0.
  start = now;
  start.PlayoffBattingLines[0].AtBats = 18;
  start.PlayoffBattingLines[1].AtBats = 13;
  start.PlayoffBattingLines[1].BaseHits = 7;
  // The game's own lines are not kept in a playoff game; whatever they hold is not shown.
  f.Player(1, 1).SplitBattingLines[2].AtBats = 40;
  FillBatterStatBox(p, m, 1);
  const DisplayItem& grid = I("Grid", 1);
  // The rows are the heading, the real figures, the replay or playoff figures, and today's. The
  // count must hold before rows 2 and 3 are read, hence the assertion that stops the test.
  ASSERT_EQ(grid.cells.size(), 4u);
  EXPECT_NE(grid.cells[2][0].find("34"), std::string::npos) << "the playoff row: " << grid.cells[2][0];
  EXPECT_EQ(grid.cells[3][0].rfind("G", 0), 0u);
  EXPECT_NE(grid.cells[3][0].find("  3   2  0"), std::string::npos) << "today: 3 AB, 2 H, no HR: " << grid.cells[3][0];
}

TEST_F(ScreenRefreshTest, ParkEffectsShowAsDifferencesFromNeutral) {
  auto& parks = p.catalog->BallparkTable;
  parks.resize(2);
  parks[1].ParkName = "Old Yard";
  p.catalog->ParkNumber = 0;  // taken as park 1
  p.rules->LeagueRules.ApplyParkEffects = 1;
  g.Weather.Temperature = 60;
  g.Weather.Precipitation = "None";
  const int year = 1990;
  p.directory->TeamTable[2].TeamSeasonYear = year;
  // The first index picks the statistic, 0 for average and 3 for home runs; ParkFactorIndex takes
  // 1 for left-handed and 2 for right-handed batters. A factor is shown less 100, so 93 reads -7%,
  // 112 reads +12% and 100 reads 0%.
  parks[1].ParkYearFactors[0][ParkFactorIndex(1, year)] = 100;
  parks[1].ParkYearFactors[3][ParkFactorIndex(1, year)] = 93;
  parks[1].ParkYearFactors[0][ParkFactorIndex(2, year)] = 112;
  parks[1].ParkYearFactors[3][ParkFactorIndex(2, year)] = 100;
  std::string caption = GameScreenCaption(p);
  EXPECT_NE(caption.find("          1990 Old Yard Effects: LHB Avg 0%  HR -7% , RHB Avg +12%  HR 0% "), std::string::npos)
      << caption;
  // Seasons outside the factor tables show no effects.
  p.directory->TeamTable[2].TeamSeasonYear = 2051;
  EXPECT_EQ(GameScreenCaption(p).find("Effects"), std::string::npos);
}

TEST(WindLabelText, ReadsTheWindAsTheWeatherLabelShowsIt) {
  struct Case {
    std::string direction;
    int speed;
    std::string rain, text;
  };
  // The carriage return parts the label's two lines. A dome overrides wind of any strength, a
  // speed of 0 reads Calm without a direction, and rain does not change the text.
  const Case cases[] = {
      {"Out to LCF", 12, "None", "Out LCF\r12 mph"}, {"In from RF", 3, "None", "In RF\r3 mph"},
      {"Left to Right", 7, "None", "L to R\r7 mph"}, {"Right to Left", 9, "Rain", "R to L\r9 mph"},
      {"Out to CF", 0, "None", "Calm"},              {"Out to CF", 15, "Dome", "Dome"},
  };
  for (const Case& c : cases) EXPECT_EQ(WindLabelText(c.direction, c.speed, c.rain), c.text) << c.direction;
}

TEST_F(ScreenRefreshTest, ZoomTargetsAreNamedAfterTheBattersAndCloseFromTheNinth) {
  // Place 4 empty, and its fielder gone too (else the redraw puts him back in it).
  const int pos = g.BattingOrderPosition[2][4];
  if (pos >= 1 && pos <= 10 && g.PlayerAtPosition[2][pos] == g.BattingOrder[2][4]) g.PlayerAtPosition[2][pos] = 0;
  g.BattingOrder[2][4] = 0;
  for (int inning : {3, 8, 9}) {
    g.Inning = inning;
    RefreshGameScreen(p, m);
    const MenuModelEntry* first = m.menus.Find("QuickZoomInning", 14);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->caption, "At Bat: Boston 1 - Pat Abbott");
    EXPECT_EQ(first->enabled, inning < 9) << inning;
    // The batters' items start after the first thirteen, at 9 * side + place + 4. Side 1 place 1
    // is item 14, side 2 place 4 is item 26, and side 2 place 9 is item 31, the one checked below.
    const MenuModelEntry* empty = m.menus.Find("QuickZoomInning", 9 * 2 + 4 + 4);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->caption, "At Bat: Chicago 4 - " + std::string(99, '-'));
    EXPECT_EQ(m.menus.Find("QuickZoomInning", 31)->enabled, inning < 9);
    for (int item = 10; item <= 13; ++item) EXPECT_TRUE(m.menus.Find("QuickZoomInning", item)->enabled) << item;
    // Item 5 stands for the fifth inning, so it is open in the 3rd and closed in the 8th and 9th.
    // The item for the ninth stays open even in the ninth itself.
    EXPECT_EQ(m.menus.Find("QuickZoomInning", 5)->enabled, inning <= 5) << inning;
    EXPECT_TRUE(m.menus.Find("QuickZoomInning", 9)->enabled);
  }
  EXPECT_EQ(m.menus.Find("QuickZoomInning", 12)->caption, "Boston Runner In Scoring Position");
}

TEST_F(ScreenRefreshTest, TheMarkerShapesExcludeEachOther) {
  struct Case {
    int circle, square, wantCircle, wantSquare;
  };
  // The square holds only when it alone is set. Both on and both off end as the circle, and the
  // refresh stores the corrected pair in the settings before the menu check is compared.
  for (const Case& c : {Case{1, 1, 1, 0}, Case{0, 0, 1, 0}, Case{0, 1, 0, 1}}) {
    Pref(setting::ChalkboardIconCircle, c.circle);
    Pref(setting::ChalkboardIconSquare, c.square);
    RefreshGameScreen(p, m);
    EXPECT_EQ(p.settings->record.Get(setting::ChalkboardIconCircle), c.wantCircle);
    EXPECT_EQ(p.settings->record.Get(setting::ChalkboardIconSquare), c.wantSquare);
    EXPECT_EQ(m.menus.Find("DisplayChalkboardLabelsMenu", 7)->checked, c.wantSquare == 1);
  }
}

TEST_F(ScreenRefreshTest, TheChalkboardIconWidensForTwoIconParts) {
  m.Item("DlabPicture", 1, ItemKind::Shape).rect.width = 400;
  Pref(setting::ChalkboardIconStyle, 1);
  Pref(setting::ChalkboardIconPosition, 1);
  Pref(setting::ChalkboardIconRating, 1);
  RefreshGameScreen(p, m);
  // The width is kept in the model's layout, so the second refresh has to narrow it again once the
  // style and rating preferences are turned off.
  EXPECT_EQ(m.layout.ChalkboardIconWidth, 500);
  Pref(setting::ChalkboardIconStyle, 0);
  Pref(setting::ChalkboardIconRating, 0);
  RefreshGameScreen(p, m);
  EXPECT_EQ(m.layout.ChalkboardIconWidth, 375);
}

// ---- The batter panel.

TEST_F(ScreenRefreshTest, ASwitchHitterStandsAcrossFromThePitchersArm) {
  f.Player(1, 1).Bats = 'S';
  for (char arm : {'L', 'R'}) {
    f.Player(2, 1).Throws = arm;
    DisplayBatterPanel(p, m);
    // Side 1 is where a left-handed batter stands and side 2 a right-handed one, as the second
    // loop confirms. A switch hitter facing a left-hander bats right and so gets side 2.
    EXPECT_EQ(m.refresh.BatterBoxSide, arm == 'L' ? 2 : 1) << arm;
    EXPECT_TRUE(I("BatterLabel2", m.refresh.BatterBoxSide).visible);
  }
  for (char bats : {'L', 'R'}) {
    f.Player(1, 1).Bats = bats;
    DisplayBatterPanel(p, m);
    EXPECT_EQ(m.refresh.BatterBoxSide, bats == 'L' ? 1 : 2);
  }
}

// The main photos (the generic ones here, as no player has a photo) are sized by the
// park picture and the photo size preferred, the batter's in his side's top corner and
// the pitcher's in the other; a photo without a size is neither seen nor clicked.
TEST_F(ScreenRefreshTest, TheMainPhotosStandInTheirSidesTopCornersSizedByThePark) {
  m.Item("ParkImage", 0, ItemKind::Picture).rect = TwipRect{300, 0, 10200, 7000};
  Pref(setting::PlayCallBoxLayout, 0);
  Pref(setting::GenericPhotoIfMissing, 1);
  Pref(setting::ShowMainBatterPhoto, 1);
  Pref(setting::ShowMainPitcherPhoto, 1);
  struct Case {
    int battingSide, size, width;
  };
  // With this park the width is 450 plus 150 for each step of the size preference: 450 at 0, 750
  // at 2, 1050 at 4. The height is one and a half times that, 1125 for a width of 750, and the
  // right-hand photo then starts at 300 + 10200 - 750 - 1 = 9749.
  for (const Case& c : {Case{1, 2, 750}, Case{2, 2, 750}, Case{1, 4, 1050}, Case{2, 0, 450}}) {
    f.Bat(c.battingSide, 1, 2);
    Pref(setting::MainPhotoSize, c.size);
    DisplayBatterPanel(p, m);
    DisplayPitcherPanel(p, m);
    const int height = c.width * 3 / 2, left = 300, right = 300 + 10200 - c.width - 1;
    const DisplayItem& batter = I("ExtraBatterImage");
    const DisplayItem& pitcher = I("ExtraPitcherImage");
    EXPECT_TRUE(batter.visible && pitcher.visible) << c.battingSide << " size " << c.size;
    EXPECT_EQ(batter.rect, (TwipRect{c.battingSide == 1 ? left : right, 1, c.width, height})) << c.battingSide;
    EXPECT_EQ(pitcher.rect, (TwipRect{c.battingSide == 1 ? right : left, 1, c.width, height})) << c.battingSide;
  }
}

TEST_F(ScreenRefreshTest, TheBattersBoxShowsTodaysHitsForAtBats) {
  f.Player(1, 1).ShortName = "Abbott, P";
  DisplayBatterPanel(p, m);
  EXPECT_EQ(I("BatterLabel2", 2).caption, "  Abbott, P ");
  f.Player(1, 1).SplitBattingLines[2].AtBats = 2;  // today's line against left-handers
  f.Player(1, 1).SplitBattingLines[5].AtBats = 1;
  f.Player(1, 1).SplitBattingLines[5].BaseHits = 1;
  DisplayBatterPanel(p, m);
  EXPECT_EQ(I("BatterLabel2", 2).caption, "  Abbott, P 1 for 3");
}

TEST_F(ScreenRefreshTest, TodaysPlateAppearancesLeaveOutFoulsAndTrimOuts) {
  struct Line {
    int inning, batter, side;
    std::string text;
  };
  // Entries 1, 3 and 5 survive: the second is a foul and the fourth belongs to another batter. The
  // text loses the batter's name, gets a capital and drops the closing words of an out, so the
  // third becomes "Grounds to short for" behind its inning.
  const Line lines[] = {
      {1, 1, 1, "Abbott singles to left"},
      {2, 1, 1, "Abbott hits a foul ball"},
      {3, 1, 1, "Abbott grounds to short for an out"},
      {4, 2, 1, "Abbott-like line of another batter"},
      {11, 1, 1, "Abbott walks"},
  };
  g.PlayLogTable.resize(6);
  g.PlayLogCount = 5;
  for (int n = 1; n <= 5; ++n) {
    PlayLogEntry& e = g.PlayLogTable[static_cast<std::size_t>(n)];
    e.LogInning = static_cast<std::uint8_t>(lines[n - 1].inning);
    e.LogBatter = static_cast<std::uint8_t>(lines[n - 1].batter);
    e.LogBattingSide = static_cast<std::uint8_t>(lines[n - 1].side);
    // Log texts are padded to a fixed 120 characters, so the panel has to trim them. The
    // subtraction is unsigned, which means a sample text must not be longer than 120.
    e.LogText = lines[n - 1].text + std::string(120 - lines[n - 1].text.size(), ' ');
  }
  DisplayBatterPanel(p, m);
  EXPECT_EQ(I("BatterDayLabel", 1).caption, "1st  Singles to left");
  EXPECT_EQ(I("BatterDayLabel", 2).caption, "3rd  Grounds to short for");
  EXPECT_EQ(I("BatterDayLabel", 3).caption, "11th  Walks");
  EXPECT_TRUE(I("BatterDayLabel", 4).caption.empty());
  EXPECT_FALSE(I("BatterDayPicture").visible);
}

TEST_F(ScreenRefreshTest, APinchHitterWithoutPinchAtBatsGetsNoLine) {
  // Position 11 in the batting order is what marks the batter as a pinch hitter. His line still
  // waits for pinch at-bats, since an average needs a divisor; 3 hits in 8 then give .375.
  g.BattingOrderPosition[1][1] = 11;
  DisplayBatterPanel(p, m);
  EXPECT_FALSE(I("PinchHittingLabel").visible);
  f.Player(1, 1).PinchBattingLine.AtBats = 8;
  f.Player(1, 1).PinchBattingLine.BaseHits = 3;
  f.Player(1, 1).PinchBattingLine.HomeRuns = 1;
  DisplayBatterPanel(p, m);
  EXPECT_TRUE(I("PinchHittingLabel").visible);
  EXPECT_EQ(I("PinchHittingLabel").caption, "Pinch Hitting  .375  1 HR");
}

TEST_F(ScreenRefreshTest, TheBatterGridSkipsDashHeadingsAndShiftsAfterUnknownOnes) {
  struct Case {
    std::vector<std::string> headings;
    std::string heading, replay;
  };
  // The replay row adds the lines against both arms, 10 + 20 = 30 at-bats and 0 + 3 = 3 home runs.
  // That is the 30 and the 3 expected in the first two rows.
  f.Player(1, 1).SplitBattingLines[1].AtBats = 10;  // replay against left-handers
  f.Player(1, 1).SplitBattingLines[4].AtBats = 20;
  f.Player(1, 1).SplitBattingLines[4].HomeRuns = 3;
  // A dash heading takes no column at all. HBP keeps its heading but puts no value in the row, so
  // the home runs move one column to the left of theirs. Headings are matched without regard to
  // case and written in capitals.
  const Case cases[] = {
      {{"AB", "----", "HR"}, "   AB HR", "C  30  3"},
      {{"AB", "HBP", "HR"}, "   ABHBP HR", "C  30  3"},
      {{"Rbi", "hr"}, "  RBI HR", "C   0  3"},
  };
  for (const Case& c : cases) {
    // Thirteen headings are written each time, blanks included, so that nothing from the longer
    // previous case stays behind.
    for (std::size_t i = 1; i <= 13; ++i) {
      Heading(setting::BatterStatColumns, i, i <= c.headings.size() ? c.headings[i - 1] : "");
    }
    Set(p.settings->record, setting::StatBoxInsetPhoto, 0, 1);
    FillBatterStatBox(p, m, 1);
    const DisplayItem& grid = I("Grid", 1);
    ASSERT_EQ(grid.cells.size(), 4u);
    EXPECT_EQ(grid.cells[0][0], c.heading);
    EXPECT_EQ(grid.cells[2][0], c.replay);
  }
}

TEST_F(ScreenRefreshTest, HiddenRealStatisticsLeaveTheRatingLineAndRealRowEmpty) {
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  Heading(setting::BatterStatColumns, 1, "AB");
  Set(p.settings->record, setting::StatBoxInsetPhoto, 0, 1);
  DisplayItem& grid = m.Item("Grid", 1, ItemKind::TextTable);
  // Marking the rows beforehand tells a row that was skipped from one written as blank: the real
  // row still says "kept" afterwards, while today's row has been overwritten.
  grid.cells.assign(4, {"kept"});
  FillBatterStatBox(p, m, 1);
  EXPECT_EQ(I("RatingLabel", 1).caption, "  ");
  EXPECT_EQ(I("Grid", 1).cells[1][0], "kept");
  EXPECT_EQ(I("Grid", 1).cells[3][0], "G   0");
}

// ---- The pitcher panel.

TEST_F(ScreenRefreshTest, TheFatigueNoteComesNearThePitchLimitOnAHumanSide) {
  struct Case {
    int limit, pitches;
    const char* manager;
    int inning;
    bool note;
  };
  // 105 and 104 of 140 straddle the boundary by one pitch. The share of the limit does not decide
  // alone, as 72 of 100 brings the note and 104 of 140, a larger share, does not. A computer
  // manager gets none, nor does the first inning.
  const Case cases[] = {
      {100, 72, "H", 2, true},  {140, 105, "H", 3, true}, {140, 104, "H", 3, false},
      {100, 72, "C", 2, false}, {100, 72, "H", 1, false}, {100, 60, "H", 4, false},
  };
  for (const Case& c : cases) {
    // A note that is up is left standing, so it is hidden here to make each case decide afresh.
    m.Item("PitcherStatusLabel").visible = false;
    g.Inning = c.inning;
    g.SideManagerKind[2] = c.manager;
    *PitchCountLimitOf(p, 2, 1) = c.limit;
    g.GamePitchCount[2][1] = static_cast<std::int16_t>(c.pitches);
    DisplayPitcherPanel(p, m);
    const DisplayItem& note = I("PitcherStatusLabel");
    EXPECT_EQ(note.visible, c.note) << c.limit << " " << c.pitches << " " << c.manager << " " << c.inning;
    if (c.note) {
      // The wording is drawn at random, so the test checks the pitcher's name at the start and the
      // full stop at the end. Drawing the panel again must not pick new words.
      EXPECT_EQ(note.caption.rfind(" Mercer ", 0), 0u) << note.caption;
      EXPECT_EQ(note.caption.substr(note.caption.size() - 2), ". ");
      // A note that is up keeps its words.
      std::string words = note.caption;
      DisplayPitcherPanel(p, m);
      EXPECT_EQ(I("PitcherStatusLabel").caption, words);
    }
  }
  // The first out takes it down.
  g.Outs = 1;
  DisplayPitcherPanel(p, m);
  EXPECT_FALSE(I("PitcherStatusLabel").visible);
}

TEST_F(ScreenRefreshTest, TheFatigueNoteDrawsFromTheScreensGeneratorOnly) {
  g.Inning = 2;
  g.SideManagerKind[2] = "H";
  *PitchCountLimitOf(p, 2, 1) = 100;
  g.GamePitchCount[2][1] = 90;
  const std::uint64_t before = p.rng.DrawCount();
  const std::uint64_t screenBefore = m.rng.DrawCount();
  DisplayPitcherPanel(p, m);
  // Choosing the wording must not advance the program's generator, or looking at the screen would
  // change the plays that follow. The model's own count has to rise, which proves that a note was
  // really drawn.
  EXPECT_EQ(p.rng.DrawCount(), before);
  EXPECT_GT(m.rng.DrawCount(), screenBefore);
}

TEST_F(ScreenRefreshTest, ThePitcherGridWritesInningsWithoutATrailingPoint) {
  for (std::size_t i = 1; i <= 13; ++i) Heading(setting::PitcherStatColumns, i, i == 1 ? "IP" : i == 2 ? "ERA" : "");
  Set(p.settings->record, setting::StatBoxInsetPhoto, 0, 1);
  PitchingTotalsLine& today = f.Player(2, 1).PitchingTotals[2];
  struct Case {
    int outs, earned;
    std::string row;
  };
  // Innings are outs divided by three with the remainder after the point: 135 outs are 45 and 136
  // are 45.1. The earned run average is 27 * 10 / 135 = 2.00, and no outs at all gives 0.00 and
  // not a division by zero.
  for (const Case& c : {Case{135, 10, "G    45  2.00"}, Case{136, 0, "G  45.1  0.00"}, Case{0, 0, "G     0  0.00"}}) {
    today.OutsPitched = static_cast<std::int16_t>(c.outs);
    today.EarnedRuns = static_cast<std::int16_t>(c.earned);
    DisplayPitcherPanel(p, m);
    EXPECT_EQ(I("Grid", 2).cells[3][0], c.row) << c.outs;
  }
  EXPECT_NE(I("RatingLabel", 2).caption.find(" 0.0 IP "), std::string::npos) << I("RatingLabel", 2).caption;
}

// ---- The fielders' labels.

TEST_F(ScreenRefreshTest, FieldingLabelsFollowTheChosenParts) {
  Pref(setting::FielderLabelUniformNumber, 1);
  PlayerRecord& shortstop = f.Player(2, 6);
  shortstop.ShortName = "Radley, P";
  shortstop.UniformNumber = 7;
  // The indexes are side, player and position, so this is the shortstop's range at his own
  // position. The label shows three quarters of it, 80 becoming 60.
  p.working->PositionRange[2][6][6] = 80;
  g.PlayingHurt[2][6] = 1;
  struct Case {
    int position, name, range, hide;
    std::string text;
  };
  const Case cases[] = {
      {1, 0, 0, 0, "6"},                    // no label item: the position number
      {1, 1, 0, 0, "7 SS Radley, P  Inj"},  // hurt, numbered
      {0, 1, 1, 0, "7 Radley, P  60 Inj"},  // range at 75 %
      {1, 1, 1, 1, "SS Radley, P"},         // hidden real statistics: no range, mark or number
  };
  for (const Case& c : cases) {
    Pref(setting::FielderLabelPosition, c.position);
    Pref(setting::FielderLabelLastName, c.name);
    Pref(setting::FielderLabelRange, c.range);
    p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = static_cast<std::uint8_t>(c.hide);
    EXPECT_EQ(FielderLabelText(p, 2, 6, 6), c.text);
  }
  // A uniform number of 101 is left out of the label though the number preference is still on; the
  // other parts are unaffected.
  shortstop.UniformNumber = 101;
  Pref(setting::FielderLabelRange, 0);
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 0;
  EXPECT_EQ(FielderLabelText(p, 2, 6, 6), "SS Radley, P  Inj");
}

TEST_F(ScreenRefreshTest, ThePitchersLabelIsHisArmAndNameWithTheHoldRatingWithoutTheStealRule) {
  PlayerRecord& pitcher = f.Player(2, 1);
  pitcher.ShortName = "Mercer, P";
  pitcher.Throws = 'L';
  pitcher.HoldRunnersRating = 4;
  Pref(setting::FielderLabelLastName, 1);
  p.rules->LeagueRules.ShowBaseStealingSuccess = 0;
  // The hold rating of 4 is added as H4 while the steal rule is off and goes away once it is on.
  // The arm in brackets and the name stay either way.
  EXPECT_EQ(FielderLabelText(p, 2, 1, 1), "(L) Mercer, P H4");
  p.rules->LeagueRules.ShowBaseStealingSuccess = 1;
  EXPECT_EQ(FielderLabelText(p, 2, 1, 1), "(L) Mercer, P");
}

TEST_F(ScreenRefreshTest, BeforeTheFirstPlayNoFielderLabelShows) {
  p.session.GameUnderway = "N";
  DisplayFieldingLineupLabels(p, m);
  for (int i = 1; i <= 9; ++i) {
    EXPECT_FALSE(I("Dlab2", i).visible) << i;
    EXPECT_FALSE(I("DlabShape", i).visible) << i;
  }
  p.session.GameUnderway = "Y";
  DisplayFieldingLineupLabels(p, m);
  EXPECT_TRUE(I("Dlab2", 6).visible);
}

// ---- The outcome box.

TEST_F(ScreenRefreshTest, TheOutcomeBoxShowsOnlyWhenTheLeagueAllowsIt) {
  struct Case {
    int box, hide, alternate;
    bool shown;
  };
  // The box shows for the value 1 alone, so 2 hides it just as 0 does. Hidden real statistics or
  // alternate ratings each keep it away even when the box is allowed.
  for (const Case& c : {Case{1, 0, 0, true}, Case{0, 0, 0, false}, Case{2, 0, 0, false}, Case{1, 1, 0, false},
                        Case{1, 0, 1, false}}) {
    p.rules->LeagueRules.PlayAnalysisOutcomeBox = static_cast<std::uint8_t>(c.box);
    p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = static_cast<std::uint8_t>(c.hide);
    p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] = static_cast<std::uint8_t>(c.alternate);
    m.Item("ChanceGrid", 0, ItemKind::TextTable).visible = false;
    DisplayOutcomeAnalysis(p, m);
    EXPECT_EQ(I("ChanceGrid").visible, c.shown) << c.box << c.hide << c.alternate;
  }
}

TEST_F(ScreenRefreshTest, TheRunRowsShowFromTheChosenInningAndDashWhatCannotHappen) {
  p.rules->LeagueRules.PlayAnalysisOutcomeBox = 1;
  Pref(setting::RunEstimateStartInning, 4);  // from the 5th
  struct Case {
    int view, inning;
    std::size_t rows;
  };
  // The run estimates add five rows, one for each of 1 to 4 runs and a closing Runs row. View 0
  // thus grows from 6 to 11 and view 1 from 4 to 9.
  for (const Case& c : {Case{0, 4, 6}, Case{0, 5, 11}, Case{1, 4, 4}, Case{1, 6, 9}}) {
    Pref(setting::MatchupAnalysisDisplay, c.view);
    g.Inning = c.inning;
    DisplayOutcomeAnalysis(p, m);
    EXPECT_EQ(I("ChanceGrid").cells.size(), c.rows) << c.view << " " << c.inning;
  }
  // Bases empty: one run at most.
  Pref(setting::MatchupAnalysisDisplay, 0);
  g.Inning = 5;
  const std::uint64_t draws = p.rng.DrawCount();
  DisplayOutcomeAnalysis(p, m);
  const auto& cells = I("ChanceGrid").cells;
  ASSERT_EQ(cells.size(), 11u);
  EXPECT_EQ(cells[0][0], "Hit");
  EXPECT_EQ(cells[6][0], "1 Run");
  EXPECT_NE(cells[6][1], std::string(22, '-'));
  // With nobody on, a plate appearance can score the batter at most, so the rows for 2, 3 and 4
  // runs hold 22 dashes. With the bases loaded below, four runs are possible and the dashes go.
  for (std::size_t row = 7; row <= 9; ++row) EXPECT_EQ(cells[row][1], std::string(22, '-')) << row;
  EXPECT_EQ(cells[10][0], "Runs");
  EXPECT_EQ(p.rng.DrawCount() - draws, 0u) << "asking for the chances takes no draw from the game";
  // Bases loaded: all four rows have figures.
  f.PutRunner(1, 2);
  f.PutRunner(2, 3);
  f.PutRunner(3, 4);
  DisplayOutcomeAnalysis(p, m);
  for (std::size_t row = 6; row <= 9; ++row) EXPECT_NE(I("ChanceGrid").cells[row][1], std::string(22, '-')) << row;
}

// ---- The team boxes.

TEST_F(ScreenRefreshTest, TheLineupBoxMarksTheBatterAndEndsWithThePitcher) {
  Set(p.settings->record, setting::LineupStatsView, 0, 6);
  m.Item("TeamBox", 1, ItemKind::TextTable).rect = TwipRect{0, 0, 4000, 3600};
  g.CurrentBattingPlace[1] = 3;
  g.GamePitchCount[1][1] = 57;
  DisplayTeamBox(p, m, 1);
  const DisplayItem& box = I("TeamBox", 1);
  // One heading row, nine batting places and the pitcher make eleven, so a batting place is also
  // its row number. The pitcher's row carries his pitch count, and the line map gives his player
  // number for it.
  ASSERT_EQ(box.cells.size(), 11u);
  EXPECT_EQ(box.cells[3][0], " 3 R Carver 1B");
  EXPECT_TRUE(box.rowStyles[3].bold);
  EXPECT_TRUE(box.rowStyles[3].boxed);
  EXPECT_FALSE(box.rowStyles[2].bold);
  EXPECT_EQ(box.cells[10][0], " P Abbott(57)");
  EXPECT_EQ(m.refresh.TeamBoxLineMap[10], 1);
  EXPECT_EQ(m.refresh.BoxKind[1], "LU");
}

TEST_F(ScreenRefreshTest, TheBenchListsLeftHandedBattersFirstUnderARisingThreshold) {
  // Fourteen bench players: roster places 13..26 with rising at-bats.
  for (int i = 13; i <= 26; ++i) {
    PlayerRecord& r = p.working->PlayerTable[1][static_cast<std::size_t>(i)];
    r.LastName = "Bench" + std::to_string(i);
    r.Bats = i % 2 == 0 ? 'L' : 'R';
    r.PlayerTeamNumber = 1;
    r.BattingExtrasByKind[0].GamesPlayed = 50;
    r.SplitBattingLines[0].AtBats = static_cast<std::int16_t>(5 * (i - 12));  // 5..70 real at-bats
  }
  // The kind already stored in the model decides which list is drawn, so it is set before the
  // call.
  m.refresh.BoxKind[1] = "BENCH";
  m.Item("TeamBox", 1, ItemKind::TextTable).rect = TwipRect{0, 0, 4000, 3600};
  DisplayTeamBox(p, m, 1);
  // Threshold 20: the ten with more than 20 at-bats (places 17..26) stay.
  std::vector<int> shown;
  for (int line = 1; line <= 10; ++line) shown.push_back(m.refresh.TeamBoxLineMap[static_cast<std::size_t>(line)]);
  // Place i has 5 * (i - 12) at-bats, so a threshold of 15 would still leave eleven men and 20
  // leaves ten. Even places bat left and come first, then the odd ones, each group in roster
  // order.
  EXPECT_EQ(shown, (std::vector<int>{18, 20, 22, 24, 26, 17, 19, 21, 23, 25}));
  EXPECT_EQ(I("TeamBox", 1).cells[1][0].substr(0, 11), " L Bench18 ");
}

TEST_F(ScreenRefreshTest, TodaysSummaryListsWhatHappened) {
  Set(p.settings->record, setting::LineupStatsView, 0, 5);
  m.Item("TeamBox", 1, ItemKind::TextTable).rect = TwipRect{0, 0, 4000, 3600};
  PlayerRecord& r = f.Player(1, 2);
  r.SplitBattingLines[5] = StatLine{};
  r.SplitBattingLines[5].AtBats = 4;
  r.SplitBattingLines[5].BaseHits = 2;
  r.SplitBattingLines[5].HomeRuns = 1;
  r.SplitBattingLines[5].RunsBattedIn = 3;
  r.SplitBattingLines[4].HomeRuns = 12;  // replay against right-handers
  PlayerRecord& walker = f.Player(1, 4);
  walker.SplitBattingLines[5].BasesOnBalls = 1;
  DisplayTeamBox(p, m, 1);
  EXPECT_EQ(I("TeamBox", 1).cells[2][0], " 2 R Barlow C      2/4 HR(12) 3-RBI");
  EXPECT_EQ(I("TeamBox", 1).cells[4][0], " 4 R Dalton 2B     BB");
}

// ---- The bullpen warm-ups (kept by the engine after every play).

TEST_F(ScreenRefreshTest, WarmUpsSitWhenTheyMayNoLongerWarmOrTooManyWarm) {
  // The sitting down depends on this option, so it is switched on before the first call.
  Driver(p).options.BullpenWarmUpRule = true;
  for (int i = 10; i <= 12; ++i) f.Player(2, i).PitchingTotals[0].GamesPitched = 30;
  g.BullpenWarmState[2][10] = 1;
  g.BullpenWarmState[2][11] = 2;
  g.BullpenWarmState[2][12] = 1;
  f.Player(2, 12).PitchingTotals[2].BattersFaced = 1;  // he has faced a batter today
  SitIdleWarmUps(p);
  EXPECT_EQ(g.BullpenWarmState[2][10], 1);
  EXPECT_EQ(g.BullpenWarmState[2][11], 2);
  EXPECT_EQ(g.BullpenWarmState[2][12], 0);
  // Five warming on both sides together: all sit.
  for (int i = 10; i <= 12; ++i) f.Player(1, i).PitchingTotals[0].GamesPitched = 30;
  // Three here and the two still warming on side 2 make five. The count runs over both bullpens,
  // states 1 and 2 alike, and everyone is sat down, not just the surplus.
  g.BullpenWarmState[1][10] = g.BullpenWarmState[1][11] = g.BullpenWarmState[1][12] = 1;
  SitIdleWarmUps(p);
  for (int side = 1; side <= 2; ++side) {
    for (int i = 10; i <= 12; ++i) EXPECT_EQ(g.BullpenWarmState[side][static_cast<std::size_t>(i)], 0) << side << i;
  }
}

// ---- Same seed, same game: a game refreshed after every play is the game played
// without a screen.

struct GameEnd {
  // The number of draws is the sharpest of these measures: one extra draw shows here even if the
  // score happens to come out the same.
  std::uint64_t draws = 0;
  int runs1 = 0, runs2 = 0, hits = 0, plays = 0;
  bool over = false;
  // The defaulted comparison covers every member, so a field added to the struct is compared
  // without further work.
  friend bool operator==(const GameEnd&, const GameEnd&) = default;
};

// Plays one game to its end from a seed and returns its totals. Both runs share the setup and load
// the screen, so the refresh between plays and the tip it brings are what sets them apart.
GameEnd PlayFixtureGame(std::uint64_t seed, bool refreshed, std::string* caption = nullptr) {
  TestProgram t(seed);
  Program& p = t.p();
  LoadFixtureTeams(p);
  // With the outcome box on, every refresh also asks the engine for the chances of the next play,
  // the part of the drawing closest to the game's own calculations.
  p.rules->LeagueRules.PlayAnalysisOutcomeBox = 1;
  // The outcome box's tip comes with the first refresh of a new edition, once.
  if (refreshed) t.prompts().ExpectMessage("toggle the outcome analysis box");
  // At the computer's regular speed a game between two computer managers is played
  // with the display, in both runs.
  p.settings->record.Set(setting::ComputerGameSpeed, static_cast<std::uint8_t>(1));
  StartHeadlessGame(p);
  GameScreenModel model;
  LoadGameScreen(p, model, model.Measure());
  ArrangeGameScreen(p, model, model.Measure());
  // Set after the game is started and before the first refresh, since a refresh in quick play
  // returns without drawing and the comparison would then prove nothing.
  p.game->QuickPlayMode = 0;
  GameEnd end;
  // The limit on plays ends the loop if a game should never finish. Such a game leaves the over
  // flag false, which the test reports.
  while (p.session.GameInProgress == "Y" && p.session.GameOver != "Y" && end.plays < 20000) {
    PlayNextPlay(p);
    ++end.plays;
    if (refreshed && p.session.GameOver != "Y") RefreshGameScreen(p, model);
  }
  if (caption != nullptr) *caption = model.windowCaption;
  end.draws = p.rng.DrawCount();
  end.runs1 = p.game->RunsBySide[1];
  end.runs2 = p.game->RunsBySide[2];
  end.hits = p.game->HitsBySide[1] + p.game->HitsBySide[2];
  end.over = p.session.GameOver == "Y";
  return end;
}

TEST(ScreenRefreshGame, AGameRefreshedAfterEveryPlayIsTheGamePlayedWithoutAScreen) {
  for (std::uint64_t seed : {1u, 7u}) {
    GameEnd headless = PlayFixtureGame(seed, false);
    std::string caption;
    GameEnd shown = PlayFixtureGame(seed, true, &caption);
    EXPECT_TRUE(headless.over);
    // Equal results would also come from a screen that was never drawn. A caption that is not
    // empty rules that out.
    EXPECT_FALSE(caption.empty()) << "the screen was drawn";
    EXPECT_EQ(shown, headless) << "seed " << seed;
  }
}

}  // namespace
}  // namespace bb::test

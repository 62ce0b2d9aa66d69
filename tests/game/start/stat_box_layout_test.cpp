/*
 * Checks the rules behind the stat box layout: which codes a column may hold, how a chosen code is
 * stored and labelled, how font sizes map to list indexes, and when the screen may close. Choosing
 * a code and saving a layout write to the program's settings record, and column labels and the
 * stored layout are read back from it. That record is therefore the state to follow from call to
 * call. The stat labels have to be built before a code list is asked for.
 */
#include "game/start/stat_box_layout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_preferences.h"
#include "game/screen/screen_settings.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Member order matters here: p and r refer into t, so t must be declared first. The constructor
// body runs after all three are initialised, which lets it use p.
struct Layout {
  Layout() { BuildStatLabels(p); }
  test::TestProgram t;
  Program& p = t.p();
  SettingsRecord& r = p.settings->record;
};

// The dash takes index 0, so the labels start at 1: 19 for batters and 17 for pitchers.
TEST(StatBoxCodeList, TheDashThenEveryLabel) {
  Layout l;
  const std::vector<std::string> batter = StatBoxCodeList(l.p, false);
  const std::vector<std::string> pitcher = StatBoxCodeList(l.p, true);
  ASSERT_EQ(batter.size(), 20u);
  EXPECT_EQ(batter.front(), "-----");
  EXPECT_EQ(batter[1], "G");
  EXPECT_EQ(batter.back(), "OPS");
  ASSERT_EQ(pitcher.size(), 18u);
  EXPECT_EQ(pitcher[1], "ERA");
  EXPECT_EQ(pitcher.back(), "W/9");
}

TEST(ChooseStatBoxCode, EachCodeTheDashAndACodeTwice) {
  Layout l;
  struct Case {
    bool pitcher;
    int column;
    // The label is the stored code plus one blank, and blanks around a choice are dropped first: "
    // K " is stored as "K" and labelled "K ".
    std::string chosen, stored, label;
  } cases[] = {
      {false, 1, "Avg", "Avg", "Avg "},     {false, 13, "GIDP", "GIDP", "GIDP "},
      {true, 4, "HR/9", "HR/9", "HR/9 "},   {true, 5, "WHIP", "WHIP", "WHIP "},
      // The dash is cut to four characters: a column the game screen skips.
      {false, 2, "-----", "----", "---- "}, {true, 7, " K ", "K", "K "},
  };
  for (const Case& c : cases) {
    ChooseStatBoxCode(l.p, c.pitcher, c.column, c.chosen);
    const TextArray f = c.pitcher ? setting::PitcherStatColumns : setting::BatterStatColumns;
    // Only as many characters as the expected code has are compared, so padding behind a short
    // code does not matter.
    EXPECT_EQ(l.r.Get(f, static_cast<std::size_t>(c.column)).substr(0, c.stored.size()), c.stored) << c.chosen;
    EXPECT_EQ(StatBoxColumnLabel(l.p, c.pitcher, c.column), c.label) << c.chosen;
  }
  // Every code of both lists goes in as it is offered, cut to four characters.
  for (bool pitcher : {false, true}) {
    const TextArray f = pitcher ? setting::PitcherStatColumns : setting::BatterStatColumns;
    for (const std::string& code : StatBoxCodeList(l.p, pitcher)) {
      // Column 6 is reused for each code, so "G", written right after the dash, must leave no
      // dashes behind it.
      ChooseStatBoxCode(l.p, pitcher, 6, code);
      EXPECT_EQ(Trim(l.r.Get(f, 6)), code.substr(0, 4)) << code;
      EXPECT_EQ(StatBoxColumnLabel(l.p, pitcher, 6), code.substr(0, 4) + " ") << code;
    }
  }
  // Two columns may hold the same code.
  ChooseStatBoxCode(l.p, false, 3, "HR");
  ChooseStatBoxCode(l.p, false, 4, "HR");
  EXPECT_EQ(StatBoxColumnLabel(l.p, false, 3), "HR ");
  EXPECT_EQ(StatBoxColumnLabel(l.p, false, 4), "HR ");
  // Columns outside 1..13 are left alone.
  const std::string fourteen = l.r.Get(setting::BatterStatColumns, 14);
  ChooseStatBoxCode(l.p, false, 14, "R");
  EXPECT_EQ(l.r.Get(setting::BatterStatColumns, 14), fourteen);
  // Column 0 gives an empty label, without even the trailing blank.
  EXPECT_EQ(StatBoxColumnLabel(l.p, false, 0), "");
}

// Sizes run from 5 to 20 points: 9 gives index 4, while 4 and 21 are clamped to 0 and 15. The way
// back is clamped too, so index 16 gives 20 points.
TEST(StatBoxFonts, IndexIsSizeLessFiveAtBothEnds) {
  struct Case {
    int points, index;
  } cases[] = {{5, 0}, {20, 15}, {9, 4}, {4, 0}, {21, 15}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(StatBoxFontIndex(c.points), c.index) << c.points;
  EXPECT_EQ(StatBoxFontPointsOf(0), 5);
  EXPECT_EQ(StatBoxFontPointsOf(15), 20);
  EXPECT_EQ(StatBoxFontPointsOf(16), 20);
}

TEST(StoredStatBoxLayout, ClampedIntoTheLists) {
  Layout l;
  // The size is kept as a list index, so 7 falls back to the last entry, 4. Fonts are kept in
  // points: 20 becomes index 15, and 3 is raised to index 0.
  l.r.Set(setting::StatBoxSize, 7);
  Set(l.r, setting::StatBoxFontPoints, 0, 20);
  Set(l.r, setting::StatBoxFontPoints, 1, 3);
  Set(l.r, setting::StatBoxInsetPhoto, 0, 1);
  Set(l.r, setting::StatBoxInsetPhoto, 1, 0);
  const StatBoxLayoutChoices c = StoredStatBoxLayout(l.p);
  EXPECT_EQ(c.sizeIndex, 4);
  EXPECT_EQ(c.fontIndex[0], 15);
  EXPECT_EQ(c.fontIndex[1], 0);
  EXPECT_TRUE(c.insetPhoto[0]);
  EXPECT_FALSE(c.insetPhoto[1]);
}

TEST(SaveStatBoxLayout, TheChoicesAndTheTipOncePerEdition) {
  Layout l;
  // The tip is due when the stored edition differs from the session's, so an older year is put in
  // first.
  l.r.Set(setting::LayoutTipEdition, static_cast<std::int16_t>(2023));
  StatBoxLayoutChoices c;
  c.sizeIndex = 2;
  c.fontIndex = {0, 15};
  c.insetPhoto = {false, true};
  l.t.prompts().ExpectMessage("This screen is accessible via the game setup screen.");
  SaveStatBoxLayout(l.p, c);
  EXPECT_EQ(l.r.Get(setting::StatBoxSize), 2);
  // Font indexes go back to points on saving: 0 is stored as 5 and 15 as 20.
  EXPECT_EQ(Get(l.r, setting::StatBoxFontPoints, 0), 5);
  EXPECT_EQ(Get(l.r, setting::StatBoxFontPoints, 1), 20);
  EXPECT_EQ(Get(l.r, setting::StatBoxInsetPhoto, 0), 0);
  EXPECT_EQ(Get(l.r, setting::StatBoxInsetPhoto, 1), 1);
  EXPECT_EQ(l.r.Get(setting::LayoutTipEdition), l.p.session.EditionYear);
  // The second save of the edition shows nothing.
  c.sizeIndex = 3;
  SaveStatBoxLayout(l.p, c);
  EXPECT_EQ(l.r.Get(setting::StatBoxSize), 3);
  EXPECT_TRUE(l.t.prompts().Failures().empty());
  ASSERT_EQ(l.t.prompts().Shown().size(), 1u);
  EXPECT_NE(l.t.prompts().Shown()[0].find("Did You Know?"), std::string::npos);
  // The settings file holds what was saved.
  l.r.Set(setting::StatBoxSize, 0);
  LoadSetupFile(l.p);
  EXPECT_EQ(l.p.settings->record.Get(setting::StatBoxSize), 3);
}

// The beep count accumulates: the permitted close leaves it at 0, the refused one raises it to 1.
TEST(StatBoxLayoutMayClose, RefusedWithABeepDuringAGame) {
  Layout l;
  EXPECT_TRUE(StatBoxLayoutMayClose(l.p));
  EXPECT_EQ(l.t.prompts().Beeps(), 0);
  l.p.session.GameInProgress = "Y";
  EXPECT_FALSE(StatBoxLayoutMayClose(l.p));
  EXPECT_EQ(l.t.prompts().Beeps(), 1);
}

}  // namespace
}  // namespace bb

/*
 * Drives the window the way a user would: each test builds it on a fresh test program, finds check
 * boxes and buttons by object name, ticks, clicks, and then looks at what followed. Outcomes are
 * read from three places: the window's visibility, the prompts recorded by the test program and
 * the bytes of the league's player file. Tests that touch that file write the fixture league
 * before the window is built, so any later difference comes from the window.
 */
#include "roster/default_ratings_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "platform/desktop/prompt.h"
#include "records/player/player_record.h"
#include "store/team_load_fixture.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// EXPECT_NE records a missing box but does not stop the test, so null still reaches the caller. A
// caller that must survive this tests the result itself, as the caption loop does with ASSERT_NE.
QCheckBox* Box(QWidget& w, const char* name) {
  auto* box = w.findChild<QCheckBox*>(name);
  EXPECT_NE(box, nullptr) << name;
  return box;
}

QPushButton* Button(QWidget& w, const char* name) {
  auto* b = w.findChild<QPushButton*>(name);
  EXPECT_NE(b, nullptr) << name;
  return b;
}

TEST(DefaultRatingsWindow, ShowsTwoColumnsOfUntickedFamilies) {
  test::TestProgram t;
  DefaultRatingsWindow w(t.p());
  EXPECT_EQ(w.objectName(), "ZTDEFAULTRATINGSFORM");
  EXPECT_EQ(w.windowTitle(), "Generate Default Ratings");
  auto* frame = w.findChild<QGroupBox*>("Frame1");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title(), "Select Ratings To Generate");
  EXPECT_EQ(Button(w, "GENERATECommand")->text(), "&Generate Ratings");
  EXPECT_EQ(Button(w, "CANCELCommand")->text(), "&Cancel");
  struct Caption {
    const char* name;
    const char* text;
  };
  const Caption captions[] = {
      {"FIELDINGRANGECheck", "Fielding Range"}, {"OFARMCheck", "Outfield Arm"},
      {"DPPIVOTCheck", "DP Pivot"},             {"CARMCheck", "Catcher Arm"},
      {"PBCheck", "Passed Ball Rate"},          {"PITCHERCheck", "Pitcher Type (GB/Fly)"},
      {"PITCHERHOLDCheck", "Pitcher Hold Rating"}, {"BATTINGTYPECheck", "Batting Type"},
      {"BATTERGBCheck", "Batter GB/Fly"},       {"baserunCheck", "Base Running"},
      {"BUNTCheck", "Bunting"},                 {"HitAndRunCheck", "Hit And Run"},
      {"PowerCheck", "Power"},                  {"SBjumpCheck", "SB Jump"},
  };
  // Qt reports a child as visible only while its window is shown, so show() must come before these
  // checks. It also gives the two negative checks at the end their meaning: those boxes stay
  // hidden inside a shown window.
  w.show();
  for (const Caption& c : captions) {
    QCheckBox* box = Box(w, c.name);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), c.text);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(box->isVisible()) << c.name;
  }
  EXPECT_FALSE(Box(w, "CLUTCHPITCHINGcheck")->isVisible());
  EXPECT_FALSE(Box(w, "INJURYCheck")->isVisible());
}

TEST(DefaultRatingsWindow, ChoicesFollowTheTicks) {
  test::TestProgram t;
  DefaultRatingsWindow w(t.p());
  Box(w, "PowerCheck")->setChecked(true);
  Box(w, "CARMCheck")->setChecked(true);
  DefaultRatingChoices c = w.Choices();
  EXPECT_TRUE(c.Power);
  EXPECT_TRUE(c.CatcherArm);
  EXPECT_FALSE(c.PassedBall);
  EXPECT_FALSE(c.FieldingRange);
}

TEST(DefaultRatingsWindow, NoAtTheWarningChangesNothing) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeague(p);
  Bytes before = ReadWholeFile(p.LeagueFile(kPlayerFileName));
  DefaultRatingsWindow w(p);
  w.show();
  Box(w, "PowerCheck")->setChecked(true);
  // The answer has to be in place before the click, because click() runs the connected handler
  // before it returns.
  t.prompts().ExpectMessage("Generate Default Ratings?", PromptAnswer::No);
  Button(w, "GENERATECommand")->click();
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(t.prompts().Shown().back(), "Warning:All changes are permanent!: Generate Default Ratings?");
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(Box(w, "PowerCheck")->isChecked());
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(kPlayerFileName)), before);
}

TEST(DefaultRatingsWindow, RegeneratesOnlyTheChosenFamilies) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeague(p);
  // Slot 0 stays unused so that players 1 to 8 are indexed by their record number.
  std::vector<PlayerRecord> before(9);
  for (int n = 1; n <= 8; ++n) {
    PlayerRecord r = ReadPlayerRecord(p, n);
    // Zero lies below what the checks after the run accept (at least 1 and at least 100), so a
    // pass proves both ratings were generated. The next three values belong to unticked families
    // and must survive, even the pitcher type of zero, which could be mistaken for a rating still
    // to be filled.
    r.BaseRunningRating = 0;
    r.StealJumpRating = 0;
    r.PitcherType = 0;
    r.OutfieldArm = 7;
    r.HoldRunnersRating = 9;
    WritePlayerRecord(p, r);
    before[static_cast<std::size_t>(n)] = r;
  }
  DefaultRatingsWindow w(p);
  w.show();
  Box(w, "baserunCheck")->setChecked(true);
  Box(w, "SBjumpCheck")->setChecked(true);
  t.prompts().ExpectMessage("Generate Default Ratings?", PromptAnswer::Yes);
  Button(w, "GENERATECommand")->click();
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_FALSE(w.isVisible());
  for (int n = 1; n <= 8; ++n) {
    PlayerRecord r = ReadPlayerRecord(p, n);
    EXPECT_GE(r.BaseRunningRating, 1) << n;
    EXPECT_GE(r.StealJumpRating, 100) << n;
    // Apart from the two chosen ratings the record is byte for byte what it was.
    r.BaseRunningRating = 0;
    r.StealJumpRating = 0;
    EXPECT_EQ(EncodePlayerRecord(r), EncodePlayerRecord(before[static_cast<std::size_t>(n)])) << n;
  }
  // The ticks stay for the next showing.
  EXPECT_TRUE(Box(w, "baserunCheck")->isChecked());
}

TEST(DefaultRatingsWindow, CancelHidesWithoutWriting) {
  test::TestProgram t;
  Program& p = t.p();
  test::WriteFixtureLeague(p);
  Bytes before = ReadWholeFile(p.LeagueFile(kPlayerFileName));
  DefaultRatingsWindow w(p);
  w.show();
  Box(w, "PowerCheck")->setChecked(true);
  Button(w, "CANCELCommand")->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(kPlayerFileName)), before);
  // Cancel leaves without asking, so the warning belongs to the generate button alone.
  EXPECT_TRUE(t.prompts().Shown().empty());
}

}  // namespace
}  // namespace bb

#include "page/panels/panel_batting_pitching.h"

#include <gtest/gtest.h>

#include "game/game_preferences.h"
#include "page/panels/leader_panel_fixture.h"
#include "platform/media/media_files.h"

namespace bb {
namespace {

using test::Bat;
using test::LeaderPanelTest;
using test::Pitch;

class BattingPitchingPanelTest : public LeaderPanelTest {
 protected:
  PanelFrame Paint(void (*panel)(PanelFrame&)) {
    page.LeaderPicture().rect = {0, 0, 8000, 9000};
    PanelFrame f(program.p(), page, metrics);
    f.Reset();
    f.CurrentTop = 300;
    panel(f);
    f.Finish();
    return f;
  }
};

TEST_F(BattingPitchingPanelTest, BattingPanelTableAndItsTenRowBand) {
  // 25 qualified rows (Adams' and Clark's record numbers in turn): the table stops
  // at 20.
  for (int i = 0; i < 25; ++i) Row(Batters(), 1 + 2 * (i % 2), true, page_col::kBattingAverage, ".300");
  Bat(Player(2), 1).HomeRuns = 9;
  Bat(Player(2), 1).AtBats = 30;
  Row(Batters(), 2, false, page_col::kHomeRuns, CountKey(9, 2));  // leads home runs, not in the table
  PanelFrame f = Paint(DisplaySnapShotBatting);
  EXPECT_EQ(L(1).caption, "Batting Leaders");
  // The heading spans the ordinal, name and team: 0.29 * 8000 - 14 as their shares
  // stand, less what the name gives the figures' headings ("RBI " among them).
  EXPECT_LE(L(1).rect.width, 2306);
  EXPECT_NEAR(L(1).rect.Right(), L(19).rect.Right(), 1);
  EXPECT_EQ(L(17).caption, "1");
  EXPECT_EQ(L(18).caption, "   Al Adams");
  EXPECT_LE(L(18).rect.width, 1520);  // 0.19 * 8000
  EXPECT_EQ(L(19).rect.width, 560);   // 0.07 * 8000
  EXPECT_EQ(L(20).rect.left, L(2).rect.left);
  const int homeRuns = Index(f, "Home Runs");
  EXPECT_EQ(homeRuns, 16 + 20 * 18 + 1);
  EXPECT_EQ(L(homeRuns).rect.top, RoundTwips(f.PlaceOf(homeRuns - 1).top + 2.3 * kPageLabelHeight));
  EXPECT_EQ(L(homeRuns + 2).caption, "   Baker");
  EXPECT_EQ(L(homeRuns + 4).caption, " 9 ");  // the number's leading blank kept
  // Runs batted in: nobody; stolen bases: nobody. Side by side, each heading over a
  // row that says so.
  EXPECT_EQ(L(homeRuns + 5).caption, "Runs Batted In");
  EXPECT_EQ(L(homeRuns + 6).caption, " None");
  EXPECT_EQ(L(homeRuns + 7).caption, "Stolen Bases");
  EXPECT_EQ(L(homeRuns + 8).caption, " None");
  EXPECT_EQ(L(homeRuns + 7).rect.top, L(homeRuns).rect.top);
  EXPECT_EQ(f.LeaderLabelIndex, homeRuns + 8);
  EXPECT_EQ(f.LeaderImageIndex, 4);
  EXPECT_EQ(page.Find(kPanelBorder, 4)->rect.top, L(homeRuns + 7).rect.top);
  EXPECT_EQ(page.Find(kPanelBorder, 4)->rect.Bottom(), L(homeRuns + 8).rect.Bottom());
  EXPECT_EQ(L(36).caption, "   Al Clark");
}

TEST_F(BattingPitchingPanelTest, AnEmptyTableLeavesThePictureAndStartsTheBandUnderItsHeadings) {
  for (int r = 1; r <= 6; ++r) {
    Player(r).BattingExtrasByKind[0].StolenBases = static_cast<std::uint8_t>(r);
    Row(Batters(), r, false, page_col::kStolenBases, CountKey(r, r));
  }
  // Twelve stolen-base rows (each player twice): the band list stops at ten.
  for (int r = 1; r <= 6; ++r) Row(Batters(), r, false, page_col::kStolenBases, CountKey(r, r));
  PanelFrame f = Paint(DisplaySnapShotBatting);
  EXPECT_EQ(page.Find(kPanelBorder, 1)->rect.Bottom(), L(16).rect.Bottom());
  const DisplayItem* picture = page.Find(kPanelImage, 1);
  EXPECT_TRUE(picture == nullptr || !picture->visible);
  EXPECT_EQ(L(17).caption, "Home Runs");
  EXPECT_EQ(L(17).rect.top, RoundTwips(300 + 2.3 * kPageLabelHeight));
  const int steals = Index(f, "Stolen Bases");
  EXPECT_EQ(L(steals + 2).caption, "   Ford");
  EXPECT_EQ(L(steals + 4).caption, " 6 ");
  EXPECT_EQ(f.LeaderLabelIndex, steals + 40);
}

TEST_F(BattingPitchingPanelTest, PitchingPanelColumnsInningsAndNoHitterNote) {
  Program& p = program.p();
  p.settings->record.Set(setting::GenericPhotoIfMissing, 1);
  Player(4).Throws = 'L';
  Player(4).Bats = 'R';
  Player(4).PitchingTotals[0].OutsPitched = 100;
  Player(4).PitchingTotals[0].Saves = 3;
  Player(3).PitchingTotals[0].OutsPitched = 99;
  Row(Pitchers(), 4, true, page_col::kEra, "99");
  Row(Pitchers(), 3, true, page_col::kEra, "98");
  struct Case {
    const char* line;
    const char* want;
  } cases[] = {{"", " None"}, {"Dunn, Clark", " Dunn, Clark"}};
  for (const Case& c : cases) {
    p.page->NoHittersLine = c.line;
    PanelFrame f = Paint(DisplaySnapShotPitching);
    EXPECT_EQ(L(1).caption, "Pitching Leaders");
    EXPECT_EQ(L(5).caption, "SV ");
    EXPECT_EQ(L(9).caption, "IP ");
    EXPECT_EQ(L(17 + 3 + 3).caption, "3 ");      // Dunn's saves in the fourth column
    EXPECT_EQ(L(17 + 3 + 7).caption, "33.1 ");   // 100 outs
    EXPECT_EQ(L(35 + 3 + 7).caption, "33.0 ");   // 99 outs
    const DisplayItem& leader = *page.Find(kPanelImage, 1);
    EXPECT_EQ(leader.picture.generic, GenericRoleName(GenericRole::Pitcher));
    EXPECT_TRUE(leader.picture.mirrored);  // throws left, whatever he bats
    const int note = Index(f, "No Hitters");
    ASSERT_GT(note, 0);
    EXPECT_EQ(note, f.LeaderLabelIndex - 1);
    EXPECT_EQ(L(note).rect, (TwipRect{141, RoundTwips(9000 - kPageLabelHeight - 120), 880, RoundTwips(kPageLabelHeight)}));
    EXPECT_EQ(L(note + 1).caption, c.want);
    EXPECT_EQ(L(note + 1).rect.left, 141 + 880);
    EXPECT_EQ(L(note + 1).align, TextAlign::Left);
    EXPECT_EQ(L(note + 1).backColor, 0xFFFFFF);
    EXPECT_EQ(page.PanelTargets.count(note), 0u);
    EXPECT_EQ(f.LeaderImageIndex, 4);
  }
  // The note keeps above the lists' row at the picture's foot, clear of its captions.
  metrics.choiceListTop = 8000;
  PanelFrame f = Paint(DisplaySnapShotPitching);
  const int note = Index(f, "No Hitters");
  ASSERT_GT(note, 0);
  for (int label : {note, note + 1}) EXPECT_LE(L(label).rect.Bottom(), 8000) << L(label).caption;
}

}  // namespace
}  // namespace bb

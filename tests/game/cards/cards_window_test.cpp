/*
 * Drives a real game window offscreen and checks that player cards, the play marker, the milestone
 * banner, the ticker and the leaders appear and go away. Clicks and hovers are sent by item name
 * through the window, and the outcome is read from the window's screen model rather than from
 * pixels. Save writes pictures of the canvas along the way. The long first test keeps one window
 * and one model from start to end, so each part closes what it opened before the next begins.
 */
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "engine/session/scoring/score_ticker.h"
#include "game/cards/ball_marker.h"
#include "game/cards/milestone_marker.h"
#include "game/cards/player_card.h"
#include "game/field_canvas_widget.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/presentation/play_script_player.h"
#include "program/leader_lists.h"
#include "program/settings_state.h"
#include "records/team_record.h"
#include "store/league/league_records.h"

namespace bb::test {
namespace {

std::filesystem::path RenderFolder() {
  // The pictures land under the working directory. An existing folder is no error, and a later run
  // writes over pictures of the same name.
  auto folder = std::filesystem::current_path() / "cards_window_renders";
  std::filesystem::create_directories(folder);
  return folder;
}

class CardsWindowTest : public ::testing::Test {
 protected:
  CardsWindowTest() {
    SettingsRecord& s = p.settings->record;
    s.Set(setting::MouseOverPlayerDisplay, static_cast<std::uint8_t>(1));
    s.Set(setting::CardTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    s.Set(setting::ShowMilestoneBanner, static_cast<std::uint8_t>(1));
    Set(s, setting::PostPlayOutcomeIcons, 0, 1);
    // Turns on the nine entries, 0 to 8, so that no kind of play is barred from opening a card
    // afterwards.
    for (std::size_t e = 0; e < 9; ++e) Set(s, setting::PostPlayCardEvents, e, 1);
    auto& teams = p.directory->TeamTable;
    teams[1].TeamCity = "Boston";
    teams[1].HomeForeColor = 0xFFFFFF;
    teams[1].HomeBackColor = 0x800000;
    teams[1].RoadForeColor = 0xFFFFFF;
    teams[1].RoadBackColor = 0x000080;
    teams[2].TeamCity = "Chicago";
    teams[2].HomeForeColor = 0x000000;
    teams[2].HomeBackColor = 0x00C0FF;
    // Side 1 bats with its first batter in the fourth inning; side 2 is therefore in the field,
    // which the slot numbers of the tests rely on.
    f.Bat(1, 1, 4);
    g.CurrentBattingPlace[1] = 1;
    g.ZoomMode = 0;
    g.QuickPlayMode = 0;
    p.session.GameInProgress = "Y";
  }
  void Save(GameWindow& w, const std::string& name) {
    // The model has to be shown before the grab, or the picture could miss changes made to the
    // items since the last showing.
    w.ShowModel();
    QImage image = w.Canvas()->grab().toImage();
    EXPECT_FALSE(image.isNull());
    image.save(QString::fromStdString((RenderFolder() / (name + ".png")).string()));
  }

  GameFixture f;
  Program& p = f.p;
  GameState& g = f.g;
};

TEST_F(CardsWindowTest, CardsMarkersABannerTheTickerAndTheLeadersAreDrawnOffscreen) {
  GameWindow window(p);
  window.resize(1200, 900);
  window.Canvas()->resize(1200, 860);
  window.ArrangeScreen();
  GameScreenModel& m = window.Model();
  DisplayItem& park = m.Item("ParkImage", 0, ItemKind::Picture);
  park.rect = {0, 0, 10000, m.H()};
  park.visible = true;
  // A card per role: the batter, a runner, a fielder, the pitcher.
  f.PutRunner(2, 4);
  struct Role {
    int slot, index;
    const char* role;
  };
  // Slot 1 is the batting side and slot 2 the fielding side. Batter 4, put on second base above,
  // still gets the "BATTER" role, and index 1 of the fielding side is the pitcher.
  for (Role r : {Role{1, 1, "BATTER"}, Role{1, 4, "BATTER"}, Role{2, 6, "FIELDER"}, Role{2, 1, "PITCHER"}}) {
    // Hiding the previous card first makes each request open a card from scratch.
    HideCard(m, window.Card(), true);
    ASSERT_TRUE(DisplayMouseOverPicture(p, m, window.Card(), CardRequest{r.slot, r.index, 2000, 1500})) << r.role;
    EXPECT_EQ(window.Card().role, r.role);
    // The index belongs in the name because two cards share the "BATTER" role: card_BATTER_1 and
    // card_BATTER_4.
    Save(window, std::string("card_") + r.role + "_" + std::to_string(r.index));
  }
  // Its "X" click hides a pinned card.
  m.Item("MouseOverLabelX").visible = true;
  window.ClickItem(ItemId{"MouseOverLabelX", 0});
  EXPECT_FALSE(CardShown(m));
  // A home-run marker and the milestone banner with the post-play card.
  f.NewPlay("HR");
  // The 40th home run is a milestone, so this one figure feeds both the marker's number and the
  // banner.
  BlockLine(f.Player(1, 1).SplitBattingLines, 1, 2).HomeRuns = 40;
  g.play.HomeRunDistance = 430;
  g.BallLocation = 8;
  g.screenField.FenceBottomTop[8] = 3000;
  g.screenField.FielderSpotLeft[8] = 5000;
  int placed = 0;
  PlaceBallMarker(p, m, "HR", placed);
  EXPECT_TRUE(m.Item("BallMarkerLabel").visible);
  ScriptPlayer player;
  player.script = ShowMilestoneMarker(p, m, window.Card());
  int wait = 0;
  bool bannerSeen = false;
  // PlayScriptSteps runs up to the next pause and returns its length; a negative value means the
  // script is over. The banner is on view only during such a pause, so it has to be caught inside
  // the loop.
  while ((wait = PlayScriptSteps(m, player)) >= 0) {
    if (m.Item("MilestoneBanner").visible && !bannerSeen) {
      bannerSeen = true;
      Save(window, "home_run_marker_and_banner");
    }
  }
  EXPECT_TRUE(bannerSeen);
  EXPECT_TRUE(CardPinned(m));
  Save(window, "post_play_card");
  // The card is still pinned when the script ends and has to be closed by its X.
  window.ClickItem(ItemId{"MouseOverLabelX", 0});
  // The ticker, from its switch.
  g.TickerClock = 1500;
  TickerRecord r;
  r.GameNumber = 4;
  r.Clock = 1500;
  // Teams 3 and 4 are not playing in this game and the clock equals TickerClock, so the entry
  // qualifies for the ticker.
  r.Teams = {3, 4};
  r.Runs = {2, 5};
  r.Inning = 6;
  r.Half = 1;
  g.TickerTable = {r};
  g.TickerCount = 1;
  m.Item("ScorePicture", 0, ItemKind::Shape).rect = {10300, 100, 3800, 1400};
  window.ClickItem(ItemId{"TickerOnOffLabel", 0});
  EXPECT_TRUE(m.Item("TickerPicture", 0, ItemKind::Shape).visible);
  // One header row and three rows for the single game make 4.
  EXPECT_EQ(m.Item("TickerGrid", 0, ItemKind::TextTable).cells.size(), 4u);
  Save(window, "ticker");
  window.ClickItem(ItemId{"TickerX", 0});
  EXPECT_FALSE(m.Item("TickerPicture", 0, ItemKind::Shape).visible);
  // The leaders, from the Reports menu, hidden by "Hide": both teams' batters are in
  // the player file, the k-th of each with k home runs.
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= kFixturePlayers; ++k) {
      // This is a copy: the figures go to the player file while the fixture's own record stays as
      // it was.
      PlayerRecord batter = f.Player(side, k);
      StatLine& line = BlockLine(batter.SplitBattingLines, 2, 2);
      line.AtBats = static_cast<std::int16_t>(40 + k);
      line.BaseHits = static_cast<std::int16_t>(10 + k);
      line.HomeRuns = static_cast<std::uint8_t>(k);
      WritePlayerRecord(p, batter);
    }
  }
  // The action is looked up by its object name, so renaming it in the menu code makes the ASSERT
  // below stop the test.
  QAction* batting = window.menuBar()->findChild<QAction*>("BattingLeadersGame");
  ASSERT_NE(batting, nullptr);
  EXPECT_TRUE(batting->isEnabled());
  batting->trigger();
  EXPECT_TRUE(m.Item("BoxPicture", 0, ItemKind::Shape).visible);
  EXPECT_GT(m.Item("BoxPicture", 0, ItemKind::Shape).rect.width, 0);
  EXPECT_NE(m.Item("BoxPictureText").caption.find("Batting Average"), std::string::npos);
  // Averages rise with k: (10 + 1) / (40 + 1) is .268 and (10 + 12) / (40 + 12) is .423. The
  // twelfth batters of both sides tie, and the home one has the higher record number.
  EXPECT_NE(m.Item("BoxPictureText").caption.find(" 1 " + std::string(kHomeNames[12])), std::string::npos);
  // The visitors' first batter has the 40 home runs of the marker above besides.
  EXPECT_EQ(LeaderListOf(p, LeaderListKind::HomeRuns)[0], 101);
  EXPECT_EQ(LeaderListOf(p, LeaderListKind::HomeRuns)[1], 212) << "the tie goes to the higher record number";
  EXPECT_EQ(LeaderListOf(p, LeaderListKind::HomeRuns)[2], 112);
  Save(window, "batting_leaders");
  window.ClickItem(ItemId{"HideBoxPictureCommand", 0});
  EXPECT_FALSE(m.Item("BoxPicture", 0, ItemKind::Shape).visible);
}

TEST_F(CardsWindowTest, HoveringAFielderOpensHisCardAndTheFieldHidesIt) {
  GameWindow window(p);
  window.resize(1200, 900);
  window.Canvas()->resize(1200, 860);
  window.ArrangeScreen();
  GameScreenModel& m = window.Model();
  DisplayItem& label = m.Item("Dlab2", 6);
  label.rect = {4000, 3000, 900, 250};
  label.visible = true;
  window.HoverItem(ItemId{"Dlab2", 6});
  ASSERT_TRUE(CardShown(m));
  EXPECT_EQ(window.Card().slot, 2);
  // The label's index is a fielding position, so the expected player is looked up through the
  // position table of side 2.
  EXPECT_EQ(window.Card().index, g.PlayerAtPosition[2][6]);
  // Centred under the label.
  const DisplayItem& card = m.Item("CardPicture", 0, ItemKind::Shape);
  const TwipRect at = m.AbsoluteRect(label);
  // Halving widths can lose a unit on either side, hence the tolerance of 2.
  EXPECT_NEAR(card.rect.left + card.rect.width / 2, at.left + at.width / 2, 2);
  EXPECT_EQ(card.rect.top, at.Bottom());
  window.HoverItem(ItemId{"ParkImage", 0});
  EXPECT_FALSE(CardShown(m));
  // Leaving for the park also forgets the last player, besides hiding the card.
  EXPECT_EQ(window.Card().lastPlayer, 0);
}

TEST_F(CardsWindowTest, TheCrowdTimerTicksEveryFiveSecondsOnceTheGameIsOn) {
  GameWindow window(p);
  EXPECT_EQ(window.CrowdTimer()->interval(), 5000);
  // A new window has the interval set, but the timer is not yet running.
  EXPECT_FALSE(window.CrowdTimer()->isActive());
  window.Crowd().VendorTicks = 5;
  window.ResetCrowd();
  // The reset replaces the 5 with the high starting count.
  EXPECT_EQ(window.Crowd().VendorTicks, 9999);
}

}  // namespace
}  // namespace bb::test

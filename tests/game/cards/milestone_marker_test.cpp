/*
 * Tests which plays earn a milestone banner or a card, what the texts say, and how the script that
 * shows them runs. MilestoneMarkerTexts works out the words from the game state, the play and the
 * players' lines; ShowMilestoneMarker turns them into a script, which PlayScriptSteps then carries
 * out on the screen model pause by pause. The tests set the counts as they stand after the play.
 * An empty script means that nothing is to be shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/game_fixture.h"
#include "game/cards/milestone_marker.h"
#include "game/cards/player_card.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/presentation/play_script_player.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/team_record.h"

namespace bb::test {
namespace {

class MilestoneTest : public ::testing::Test {
 protected:
  MilestoneTest() {
    m.SetCanvas(14400, 10800);
    m.Item("ParkImage", 0, ItemKind::Picture).rect = {0, 0, 10000, 10800};
    Prefs().Set(setting::MouseOverPlayerDisplay, static_cast<std::uint8_t>(1));
    Prefs().Set(setting::CardTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    Prefs().Set(setting::ShowMilestoneBanner, static_cast<std::uint8_t>(1));
    // The banner, the cards and all nine card events are switched on, so a missing banner or card
    // in a test comes from the play and not from a setting.
    for (int e = 0; e < 9; ++e) Set(Prefs(), setting::PostPlayCardEvents, static_cast<std::size_t>(e), 1);
    f.Bat(1, 3, 3);
    g.Outs = 1;
  }
  SettingsRecord& Prefs() { return p.settings->record; }
  // Season and Today give references to two lines of the same batter, so a test sets a count by
  // assigning to it. Today's line is not added to the season's: 39 and 1 still print as "#39".
  StatLine& Season(int side, int idx) { return BlockLine(f.Player(side, idx).SplitBattingLines, 2, 2); }
  StatLine& Today(int side, int idx) { return BlockLine(f.Player(side, idx).SplitBattingLines, 2, 3); }

  GameFixture f;
  Program& p = f.p;
  GameState& g = f.g;
  GameScreenModel m{std::make_unique<FixedPitchMeasure>()};
  PlayerCardState card;
};

TEST_F(MilestoneTest, NoBannerOrCardForAPickoffAPitchOrAFoul) {
  // Forty home runs would raise a banner on "HR", so the silence below is due to the result of the
  // play.
  Season(1, 3).HomeRuns = 40;
  for (const char* result : {"BALL", "STRIKE", "FOUL", "WP", "PB", "BK", "PITCHOUT", "RAINDELAY", "DELAY"}) {
    f.NewPlay(result);
    MilestoneTexts t = MilestoneMarkerTexts(p);
    EXPECT_TRUE(t.banner.empty() && t.card.empty()) << result;
  }
  f.NewPlay("HR");
  // A pickoff throw silences the play even when its result is "HR".
  g.play.PickoffThrowCalled = "Y";
  EXPECT_TRUE(MilestoneMarkerTexts(p).banner.empty());
  EXPECT_TRUE(ShowMilestoneMarker(p, m, card).steps.empty());
}

TEST_F(MilestoneTest, TheTwentiethTripleRaisesABannerTheThirtiethDoesNot) {
  const std::string name = Trim(f.Player(1, 3).LastName);
  struct Case {
    int triples;
    std::string banner;
  };
  // 10 and 20 raise a banner while 30 does not; the card text is given in all three cases.
  for (const Case& c : {Case{20, name + " 3B #20"}, Case{30, ""}, Case{10, name + " 3B #10"}}) {
    Season(1, 3).Triples = static_cast<std::uint8_t>(c.triples);
    Today(1, 3).Triples = 1;
    f.NewPlay("T");
    MilestoneTexts t = MilestoneMarkerTexts(p);
    EXPECT_EQ(t.banner, c.banner) << c.triples;
    EXPECT_EQ(t.card, "\rTriple #" + std::to_string(c.triples)) << "blanks are trimmed, the line break stays";
  }
}

TEST_F(MilestoneTest, TheJoiningComputersCountsAreOneHigherButNotTheCareer) {
  Season(1, 3).HomeRuns = 39;
  Today(1, 3).HomeRuns = 1;
  g.play.HomeRunDistance = 410;
  f.NewPlay("HR");
  g.play.HomeRunDistance = 410;
  MilestoneTexts host = MilestoneMarkerTexts(p);
  // The middle line is empty because this is the first home run today; from the second on it holds
  // the day's count.
  EXPECT_EQ(host.card, "Home Run #39\r\r410 Feet");
  EXPECT_TRUE(host.banner.empty());
  // With the flag set, 39 is read as 40 and 1 as 2. That brings the banner, which 39 does not
  // raise, and fills the card's middle line.
  p.session.InternetClientFlag = "Y";
  MilestoneTexts client = MilestoneMarkerTexts(p);
  EXPECT_EQ(client.banner, Trim(f.Player(1, 3).LastName) + " HR #40");
  EXPECT_EQ(client.card, "Home Run #40\r#2 Today\r410 Feet");
}

TEST_F(MilestoneTest, TheEleventhStrikeoutAndTheTeamsTwentiethHitAndANoHitterAlert) {
  f.NewPlay("K");
  // The strikeouts belong to the pitcher of side 2, so the banner names him and not the batter.
  BlockLine(f.Player(2, 1).SplitPitchingLines, 1, 3).Strikeouts = 11;
  MilestoneTexts t = MilestoneMarkerTexts(p);
  EXPECT_EQ(t.banner, Trim(f.Player(2, 1).LastName) + " K #11 Today");
  EXPECT_EQ(t.card, "\rK #11 Today");
  // A team's 20th hit names nobody: no card.
  f.NewPlay("S");
  g.HitsBySide[1] = 20;
  p.directory->TeamTable[1].TeamCity = "Boston";
  Today(1, 3).BaseHits = 3;
  t = MilestoneMarkerTexts(p);
  EXPECT_EQ(t.banner, "20 hits for Boston");
  // Slot 0 stands for no player, and the script built from it has no step that shows a card.
  EXPECT_EQ(t.slot, 0);
  PlayScript steps = ShowMilestoneMarker(p, m, card);
  for (const ScriptStep& s : steps.steps) EXPECT_FALSE(s.kind == ScriptStepKind::Marker && s.code == kCardShow);
  // The end of the fifth without a hit, a run or a second pitcher.
  g.HitsBySide[1] = 0;
  f.NewPlay("FO");
  g.Inning = 5;
  g.Outs = 3;
  // The error leaves the no-hitter standing. Once it is taken back and the ninth is over, the text
  // becomes "Perfect Game".
  g.ErrorsBySide[2] = 1;
  EXPECT_EQ(MilestoneMarkerTexts(p).banner, Trim(f.Player(2, 1).LastName) + " No Hitter Alert!");
  g.Inning = 9;
  g.ErrorsBySide[2] = 0;
  EXPECT_EQ(MilestoneMarkerTexts(p).banner, Trim(f.Player(2, 1).LastName) + " Perfect Game");
}

TEST_F(MilestoneTest, ClickToCloseWaitsForTheXAndADelayClosesTheCardByItself) {
  Season(1, 3).Doubles = 12;
  f.NewPlay("D");
  // A delay of 0 means that the card stays pinned until its X is clicked.
  Prefs().Set(setting::PostPlayCardCloseDelay, static_cast<std::uint8_t>(0));
  ScriptPlayer player;
  player.script = ShowMilestoneMarker(p, m, card);
  ASSERT_FALSE(player.script.steps.empty());
  EXPECT_FALSE(CardShown(m)) << "built hidden, shown at its step";
  // Runs the script to its end without real waiting; the returned pauses are simply ignored.
  while (PlayScriptSteps(m, player) >= 0) {
  }
  EXPECT_TRUE(CardPinned(m));
  EXPECT_EQ(m.Item("CardStatLabel", 2).caption, "\rDouble #12");
  // While a card is on view a milestone play shows nothing.
  EXPECT_TRUE(ShowMilestoneMarker(p, m, card).steps.empty());
  // The card must be hidden here, or the next script would be empty just like the one above.
  HideCard(m, card, true);
  // The setting is in seconds and the script's pauses are in milliseconds, so 3 becomes 3000.
  Prefs().Set(setting::PostPlayCardCloseDelay, static_cast<std::uint8_t>(3));
  player = ScriptPlayer{};
  player.script = ShowMilestoneMarker(p, m, card);
  std::vector<int> waits;
  int wait;
  while ((wait = PlayScriptSteps(m, player)) >= 0) {
    waits.push_back(wait);
    // During the closing delay the card is on view but not pinned, which is what lets the script
    // take it away afterwards.
    if (wait == 3000) {
      EXPECT_TRUE(CardShown(m));
      EXPECT_FALSE(CardPinned(m));
    }
  }
  EXPECT_EQ(waits, (std::vector<int>{300, 3000}));  // no banner for a 12th double
  EXPECT_FALSE(CardShown(m));
}

}  // namespace
}  // namespace bb::test

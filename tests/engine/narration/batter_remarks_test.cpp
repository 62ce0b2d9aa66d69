// The batter introduction's remarks: average texts, the pinch hitter, the
// no-hitter watch, today's lines, the cycle watch and the mound visit, with
// scripted draws.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/narration/colour_support.h"
#include "engine/narration/colour_tools.h"
#include "engine/narration/narration_tools.h"
#include "program/catalog_state.h"
#include "engine/narration/play_narration.h"

namespace bb::test {
namespace {

TEST(AverageText, EndsOfTheRangeAndRounding) {
  struct Case {
    double x;
    std::string text;
  } cases[] = {{0, ".000"}, {1, "1.000"}, {1.25, "1.000"}, {0.3124, ".312"}, {0.0496, ".050"}, {0.9996, "1.000"}};
  for (const Case& c : cases) EXPECT_EQ(AverageText(c.x), c.text) << c.x;
  EXPECT_DOUBLE_EQ(RoundedAverage(1, 3), 0.333);
  EXPECT_DOUBLE_EQ(RoundedAverage(5, 0), 0);
}

// Texts compared a word at a time read equal exactly when they hold the same bytes:
// a difference in any byte (the first, the last, one inside a word or inside the
// overlapping last word) or in the length is found, at every length around the
// word's size.
TEST(SameText, EqualExactlyWhenEveryByteIs) {
  const std::string base = "down the right field line and beyond";
  for (std::size_t n = 0; n <= base.size(); ++n) {
    const std::string a = base.substr(0, n);
    EXPECT_TRUE(SameText(a, std::string(a))) << n;
    for (std::size_t at = 0; at < n; ++at) {
      std::string b = a;
      b[at] = b[at] == 'x' ? 'y' : 'x';
      EXPECT_FALSE(SameText(a, b)) << n << " " << at;
      EXPECT_FALSE(SameText(b, a)) << n << " " << at;
    }
    if (n > 0) { EXPECT_FALSE(SameText(a, a.substr(0, n - 1))) << n; }
    EXPECT_FALSE(SameText(a, a + '\0')) << n;
  }
  struct Case {
    std::string before, text;
  } cases[] = {{"", "to left"}, {"to left", ""}, {"to left", "to left center"}, {"Smith", "Smith"}, {"Smith", "Smyth"}};
  for (const Case& c : cases) {
    std::string out = c.before;
    SetIfDifferent(out, c.text);
    EXPECT_EQ(out, c.text) << c.before;
  }
}

// A phrase is read from its table in place, its trailing blanks and NULs cut; an
// entry or variant outside the table reads empty, and no table reads the title.
TEST(PhraseCell, ReadInPlaceAsCopied) {
  ColourGame game;
  auto& table = game.p.catalog->PlayByPlayPhrase;
  table.clear();
  EXPECT_EQ(PhraseCellView(game.p, 1, 141, "now batting"), "now batting");
  EXPECT_EQ(PhraseCell(game.p, 1, 0, "now batting"), "");
  table.assign(3, std::vector<std::string>(kPhraseEntryCount + 1));
  table[1][141] = "now up  ";
  table[2][141] = std::string("at bat ") + '\0' + ' ';
  table[2][142] = "  steps in";
  struct Case {
    int variant, entry;
    const char* text;
  } cases[] = {{1, 141, "now up"}, {2, 141, "at bat"}, {2, 142, "  steps in"}, {1, 142, ""},
               {0, 141, ""},       {3, 141, ""},       {2, 0, ""},           {2, kPhraseEntryCount + 1, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(PhraseCellView(game.p, c.variant, c.entry, "title"), c.text) << c.variant << " " << c.entry;
    EXPECT_EQ(PhraseCell(game.p, c.variant, c.entry, "title"), c.text) << c.variant << " " << c.entry;
  }
  EXPECT_EQ(Joined(std::string("Jones"), " ", PhraseCellView(game.p, 1, 141, "title"), "", std::string_view("!")),
            "Jones now up!");
}

// A line joined from pieces reads as the pieces one after the other, cut to the
// line's width; set over the current line, or added when there is none. Without
// text each line is still counted, empty and marked as a long line left unbuilt.
TEST(ColourWriter, JoinedLinesAsWrittenAndUnbuilt) {
  ColourGame game;
  Program& p = game.p;
  GameState& g = *p.game;
  const std::string name = "Dalton";
  const std::string longName(static_cast<std::size_t>(kPlayLineWidth), 'x');
  for (bool text : {true, false}) {
    g.PlayLineCount = 0;
    NarrationOf(p).UnbuiltLongLine = 0;
    ColourWriter w(p, text);
    w.SetJoined(name, " steps in against ", std::string_view("Mercer"));  // no line yet: added
    w.AddJoined("batting ", std::string("3rd"), ", it's ", name);
    w.SetJoined(name, " is on deck");
    w.AddJoined();
    w.AddJoined(longName, " and more");
    const std::vector<std::string> built = {"Dalton steps in against Mercer", "Dalton is on deck", "",
                                            longName};
    ASSERT_EQ(g.PlayLineCount, 4) << text;
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(g.PlayLines[static_cast<std::size_t>(i)], text ? built[static_cast<std::size_t>(i - 1)] : "")
          << text << " " << i;
    }
    EXPECT_EQ(NarrationOf(p).UnbuiltLongLine, text ? 0 : 4) << text;
  }
}

class Introduction : public testing::Test, public ColourGame {
 public:
  Introduction() {
    Bat(1, 4, 3);
    g.CurrentBattingPlace[1] = 4;
    g.InningBatters[1][3] = 2;     // not the lead-off man
    g.colour.StartersDone(1, 3) = 1;  // the half-inning was introduced
    FreshPlay();
  }
};

TEST_F(Introduction, PinchHitterLines) {
  struct Case {
    int ab, h, hr;
    int abDraw;  // RandomInt(10) against which the at-bats are compared
    std::string line;
  } cases[] = {
      {11, 3, 1, 10, "he's 3 for 11 with a homer as a pinch hitter"},
      {11, 0, 0, 1, "he's 0 for 11 as a pinch hitter"},
      {30, 30, 0, 1, "he's hitting 1.000 as a pinch hitter"},
      {12, 4, 2, 1, "he's hitting .333 with 2 homers as a pinch hitter"},
  };
  for (const Case& c : cases) {
    FreshPlay();
    g.PinchHitterBatting = 1;
    StatLine& pinch = Player(1, 4).PinchBattingLine;
    pinch.AtBats = static_cast<std::int16_t>(c.ab);
    pinch.BaseHits = static_cast<std::int16_t>(c.h);
    pinch.HomeRuns = static_cast<std::uint8_t>(c.hr);
    // Mound visit and batter-up draws at the top of their range (a calm phrase
    // variant takes two draws), the pinch line "will pinch hit", "he's", the
    // at-bats draw, and the rest calm.
    script.Calm(9).Int(c.abDraw, 10);
    if (c.abDraw == 1 && c.h > 0) script.Int(10, 10);
    script.Calm(40);
    IntroduceBatter(p);
    ASSERT_GE(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0], "Dalton will pinch hit");
    EXPECT_EQ(Lines()[1], c.line) << c.ab << " " << c.h;
  }
}

TEST_F(Introduction, PinchHitterWithoutPinchAtBatsHasOnlyItsLine) {
  g.PinchHitterBatting = 1;
  script.Calm(60);
  IntroduceBatter(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dalton will pinch hit"}));
}

TEST_F(Introduction, NothingIsToldAroundAPickoff) {
  g.PitchApproach = "PICKOFF";
  script.Calm(60);
  IntroduceBatter(p);
  g.PitchApproach = "NORMAL";
  g.PickoffAttempts = 1;
  IntroduceBatter(p);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(Introduction, AtBatModeNeedsAFreshPlateAppearance) {
  g.PitchByPitchMode = 0;
  n().FreshAtBatFlag = 0;
  script.Calm(60);
  IntroduceBatter(p);
  EXPECT_TRUE(Lines().empty());
  n().FreshAtBatFlag = 1;
  IntroduceBatter(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dalton steps in against Mercer"}));
}

TEST_F(Introduction, LeadOffManAndUniformNumber) {
  g.InningBatters[1][3] = 0;
  Player(1, 4).UniformNumber = 24;
  // No visit; "steps in" form, no replacement, the number line, then the lead-off.
  script.Int(3, 3).Int(2, 2).Int(4, 10).Int(2, 2).Int(1, 15).Phrase().Calm(60);
  IntroduceBatter(p);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"now batting, number 24", "Dalton will lead off the inning"}));
}

TEST_F(Introduction, OutOfReachRewritesTheBatterUpLineOncePerGame) {
  g.Inning = 7;
  g.RunsBySide[1] = 5;
  g.RunsBySide[2] = 1;
  PutRunner(1, 7);
  PutRunner(2, 8);
  AppendTextLine(p, "Dalton steps in");
  BatterUp b = BatterDueUp(p, true);
  // On the board: the side has scored. Out of reach: late enough, runners enough,
  // his place, 1 in 3, a lead of 4 within 3 to 4; then "put the game away". No rally.
  script.Int(1, 3).Int(1, 2).Int(1, 2).Int(1, 2).Int(1, 3).Int(1, 3).Int(1, 10).Int(2, 2);
  {
    ColourWriter w(p);
    TellSituationRemarks(p, w, b);
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dalton has a chance to put the game away"}));
  EXPECT_FALSE(script.Unused());
  script.Int(1, 3).Int(2, 2);
  ColourWriter w(p);
  TellSituationRemarks(p, w, b);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dalton has a chance to put the game away"}));
  EXPECT_FALSE(script.Unused());
}

TEST_F(Introduction, WinningRunOnlyForTheHomeSideAndOnceAHalfInning) {
  for (int side : {1, 2}) {
    FreshPlay();
    g.colour = ColourGameValues{};
    g.Runners = RunnerSlots{};
    Bat(side, 4, 9);
    g.CurrentBattingPlace[static_cast<std::size_t>(side)] = 4;
    Player(side, 4).CombinedBattingLine.HomeRuns = 30;
    Player(side, 9).BaseRunningRating = 8;
    PutRunner(3, 9);
    g.Outs = 0;
    BatterUp b = BatterDueUp(p, true);
    // On the board (scoreless, the other side too), out of reach (not ahead), no
    // rally; then the fly-ball remark's draws.
    script.Int(1, 3).Int(3, 3).Int(1, 2).Int(2, 2).Int(1, 15).Int(1, 4).Int(1, 10);
    ColourWriter w(p);
    TellSituationRemarks(p, w, b);
    std::vector<std::string> expected;
    if (side == 2) expected = {"a fly ball should win it"};
    EXPECT_EQ(Lines(), expected) << side;
  }
  EXPECT_EQ(g.colour.WalkOffRemarkMade, 1);
  FreshPlay();
  BatterUp b = BatterDueUp(p, true);
  script.Calm(20);
  ColourWriter w(p);
  TellSituationRemarks(p, w, b);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(Introduction, NoHitterWatchOnlyInTheNinthWithTheStarterIn) {
  struct Case {
    int inning, pitchers, hits;
    bool told;
  } cases[] = {{9, 1, 0, true}, {10, 1, 0, false}, {9, 2, 0, false}, {9, 1, 1, false}, {8, 1, 0, false}};
  for (const Case& c : cases) {
    FreshPlay();
    g.Inning = c.inning;
    g.Outs = 2;
    g.PitchersUsedCount[2] = c.pitchers;
    g.HitsBySide[1] = c.hits;
    g.RunsBySide[2] = 1;
    ColourWriter w(p);
    TellNoHitterWatch(p, w);
    EXPECT_EQ(Lines().size(), c.told ? 1u : 0u) << c.inning << " " << c.pitchers;
  }
}

TEST_F(Introduction, CycleWatchNeedsExactlyOneKindMissing) {
  struct Case {
    int singles, doubles, triples, homers;
    std::string line;
  } cases[] = {{1, 1, 1, 0, "he needs a Home Run for the cycle"},
               {0, 1, 1, 1, "he needs only a single for the cycle"},
               {1, 0, 1, 1, "he needs a double for the cycle"},
               {1, 1, 1, 1, ""},
               {1, 1, 0, 0, ""}};
  for (const Case& c : cases) {
    FreshPlay();
    StatLine& t = Today(1, 4);
    t.Doubles = static_cast<std::uint8_t>(c.doubles);
    t.Triples = static_cast<std::uint8_t>(c.triples);
    t.HomeRuns = static_cast<std::uint8_t>(c.homers);
    t.BaseHits = static_cast<std::int16_t>(c.singles + c.doubles + c.triples + c.homers);
    BatterUp b = BatterDueUp(p, true);
    ColourWriter w(p);
    if (!c.line.empty()) script.Phrase();
    TellCycleWatch(p, w, b);
    EXPECT_EQ(Lines(), c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    EXPECT_FALSE(script.Unused());
  }
}

TEST_F(Introduction, TodaysPerfectAndHitlessDays) {
  struct Case {
    int ab, h;
    std::vector<std::string> lines;
  } cases[] = {{3, 3, {"three for three today"}}, {8, 8, {}}, {4, 0, {"0 for four today"}}, {8, 0, {}}};
  for (const Case& c : cases) {
    FreshPlay();
    StatLine& t = Today(1, 4);
    t = StatLine{};
    t.AtBats = static_cast<std::int16_t>(c.ab);
    t.BaseHits = static_cast<std::int16_t>(c.h);
    BatterUp b = BatterDueUp(p, true);
    b.plateAppearancesToday = 5;  // keeps the first-trip remarks out
    ColourWriter w(p);
    // No season line (not the first trip); the split needs more at-bats; the perfect
    // day's 1 in 2 and the hitless day's 1 in 4 come up, then "today" and "0".
    bool perfect = c.ab == c.h && c.h > 1 && c.ab <= 7;
    bool hitless = c.ab > 2 && c.ab <= 7 && c.h == 0;
    script.Int(1, 3).Int(50, 50).Int(1, 2);
    if (perfect) script.Int(10, 10);
    script.Int(1, 4);
    if (hitless) script.Int(2, 3).Int(10, 10);
    script.Calm(20);
    TellBatterStatistics(p, w, b);
    EXPECT_EQ(Lines(), c.lines) << c.ab << " " << c.h;
  }
}

TEST_F(Introduction, AVisitedPitcherIsNotVisitedAgainUnderTheLastTrip) {
  g.Inning = 6;
  g.colour.StartersDone(1, 6) = 1;
  g.Outs = 1;
  PutRunner(1, 7);
  PutRunner(2, 8);
  g.GamePitchCount[2][1] = 90;
  p.working->EstimatedPitchCount[2][1] = 95;
  g.picker.OtherFielderName = "Nolan";
  // Visit: inning and count late enough, runners enough, count near the estimate;
  // not called off; no clearing draw; the visit told with "visiting".
  auto visitScript = [&] {
    script.Int(1, 3).Int(1, 20).Int(1, 3).Int(1, 15);  // step 1
    script.Int(2, 2);                                   // step 2
    script.U(0.0).Int(1, 2);                            // step 3 (after a plain out)
  };
  g.driver.LastPlayResult = "GB";
  visitScript();
  script.Int(5, 10).Int(10, 10).Calm(60);
  IntroduceBatter(p);
  ASSERT_GE(Lines().size(), 3u);
  EXPECT_EQ(Lines()[0], "Nolan visiting Mercer");
  EXPECT_EQ(Lines()[1], "now they're set");
  EXPECT_EQ(LineData(p, 1).LineAnimationCode, 222);
  EXPECT_EQ(g.colour.MoundVisitMade[2][1], 1);

  FreshPlay();
  visitScript();
  script.Calm(60);
  IntroduceBatter(p);
  ASSERT_GE(Lines().size(), 1u);
  EXPECT_NE(Lines()[0], "now they're set");  // no second visit to the same pitcher
}

}  // namespace
}  // namespace bb::test

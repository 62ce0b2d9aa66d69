// The batter's earlier trips: what is kept after each play and how the recall tells
// it when he comes up again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/narration/colour_support.h"
#include "engine/narration/play_narration.h"

namespace bb::test {
namespace {

class Recall : public testing::Test, public ColourGame {
 public:
  // The visitors' batter 4 ("Dalton") ends a trip in `inning` with `result`.
  void Trip(int inning, const std::string& result, int outs = 1) {
    Bat(1, 4, inning);
    g.PlayResult = result;
    g.Outs = outs;
    RecordBatterResultForRecall(p);
  }
  // The gate of the recall passed with the score tied before the seventh.
  void PassGate() { script.Int(2, 2).Int(2, 2).Int(3, 3).Int(2, 2); }
  std::vector<std::string> RecallNow(int inning) {
    Bat(1, 4, inning);
    g.play = PlayFlags{};
    g.PlayLineCount = 0;
    ColourWriter w(p);
    RecallBatterResults(p, w);
    return Lines();
  }
};

TEST_F(Recall, NothingTheFirstTimeUp) {
  PassGate();
  EXPECT_TRUE(RecallNow(3).empty());
  EXPECT_FALSE(script.Unused());
}

TEST_F(Recall, OneInningByItsCode) {
  struct Case {
    std::string name;
    std::string result;
    int fielder, rbi, scored;
    std::string depth;
    bool onFirst;
    std::vector<int> words;  // the draws of the code's words (RandomInt(10))
    std::string line;
    std::string remark = "";  // the play's own words for the out
  } cases[] = {
      {"fielder's choice", "GB", 6, 0, 0, "M", true, {1}, "Dalton was safe on a fielder's choice in the 1st"},
      {"fielder's choice, other words", "GB", 6, 0, 0, "M", true, {5}, "Dalton reached on a fielder's choice in the 1st"},
      {"grounder to short", "GB", 6, 0, 0, "M", false, {1}, "Dalton grounded out to short in the 1st"},
      {"grounder, nobody known", "GB", 0, 0, 0, "M", false, {5}, "Dalton grounded out in the 1st"},
      {"sacrifice fly", "FO", 8, 1, 0, "M", false, {}, "Dalton hit a sacrifice fly to center in the 1st"},
      {"deep fly out", "FO", 7, 0, 0, "L+", false, {2}, "Dalton flied out to deep left field in the 1st"},
      {"popped up", "PO", 4, 0, 0, "S", false, {5}, "Dalton popped up to second in the 1st"},
      {"strikeout", "K", 0, 0, 0, "", false, {}, "Dalton struck out in the 1st"},
      {"double play", "GB", 5, 0, 0, "M", false, {1}, "Dalton grounded into a double play in the 1st",
       "grounded into a double play"},
      {"liner doubled off", "LO", 6, 0, 0, "M", false, {5}, "Dalton lined into a double play in the 1st",
       "lined into a double play"},
      {"liner caught", "LO", 6, 0, 0, "M", false, {5}, "Dalton lined to short in the 1st"},
  };
  for (const Case& c : cases) {
    g.InningResultCode.Clear();
    g.InningFielderLog.Clear();
    g.RbiInInning.Clear();
    g.colour = ColourGameValues{};
    Bat(1, 4, 1);
    g.HitDepth = c.depth;
    g.Runners = RunnerSlots{};
    if (c.onFirst) PutRunner(1, 4);
    RebuildBases();
    g.InningFielderLog.At(1, 1, 4) = c.fielder;
    g.RbiInInning.At(1, 1, 4) = static_cast<std::uint8_t>(c.rbi);
    g.play.BattedOutRemark = c.remark;
    Trip(1, c.result);
    g.Runners = RunnerSlots{};
    RebuildBases();
    PassGate();
    script.Int(3, 3);  // no full recall this early
    script.Int(2, 4);  // "in the 1st"
    bool passedOver = c.result == "GB" || c.result == "LO" || c.result == "K" || c.result == "PO" ||
                      (c.result == "FO" && c.depth != "L+");
    if (passedOver) script.Int(9, 10);
    for (int v : c.words) script.Int(v, 10);
    EXPECT_EQ(RecallNow(3), (std::vector<std::string>{c.line})) << c.name;
    EXPECT_FALSE(script.Unused()) << c.name;
  }
}

// The double play's words belong to that trip: a later grounder of the same inning
// is told in its own words.
TEST_F(Recall, ADoublePlaysWordsDoNotOutliveItsTrip) {
  g.InningFielderLog.At(2, 1, 4) = 6;
  g.play.BattedOutRemark = "grounded into a double play";
  Trip(2, "GB");
  EXPECT_EQ(g.InningResultText.At(2, 1, 4), "grounded into a double play");
  g.play.BattedOutRemark.clear();
  Trip(2, "GB");
  EXPECT_EQ(g.InningResultText.At(2, 1, 4), "");
  PassGate();
  script.Int(3, 3).Int(2, 4).Int(9, 10).Int(1, 10);
  EXPECT_EQ(RecallNow(4), (std::vector<std::string>{"Dalton grounded out to short in the 2nd"}));
  EXPECT_FALSE(script.Unused());
}

TEST_F(Recall, AnOutIsPassedOverMostOfTheTime) {
  Trip(1, "K");
  PassGate();
  script.Int(3, 3).Int(2, 4).Int(8, 10);
  EXPECT_TRUE(RecallNow(3).empty());
  EXPECT_FALSE(script.Unused());
}

TEST_F(Recall, HomeRunsWithAndWithoutTheirDistance) {
  struct Case {
    int distance;
    std::string basesBefore;
    int homerDraw, blastDraw, farDraw;
    std::string line;
  } cases[] = {
      {424, "", 2, 2, 1, "Dalton hit a solo home run(12) off Mercer in the 3rd"},
      // A line is cut at 60 characters.
      {425, "12", 1, 1, 1, "Dalton blasted a 425 foot three run homer(12) off Mercer in "},
      {440, "123", 2, 2, 1, "Dalton hit a 440 foot grand slam(12) off Mercer in the 3rd"},
      {410, "1", 2, 1, 20, "Dalton hit a two run home run(12) off Mercer in the 3rd"},
  };
  for (const Case& c : cases) {
    g.InningResultCode.Clear();
    g.InningHomeRun.Clear();
    g.colour = ColourGameValues{};
    Replay(1, 4).HomeRuns = 12;
    g.play.HomeRunDistance = c.distance;
    g.driver.PlayStartBases = c.basesBefore;
    g.ScoredInInning.At(3, 1, 4) = 1;  // a home run is never told "and scored"
    script.Int(c.homerDraw, 3).Int(c.blastDraw, 3).Int(c.farDraw, 20);
    Trip(3, "HR");
    PassGate();
    script.Int(3, 3).Int(2, 4);
    EXPECT_EQ(RecallNow(5), (std::vector<std::string>{c.line})) << c.distance;
    EXPECT_FALSE(script.Unused()) << c.distance;
  }
}

TEST_F(Recall, EarlierThisInningAndTheLastTimeWords) {
  Trip(3, "W");
  g.ScoredInInning.At(3, 1, 4) = 1;
  PassGate();
  script.Int(3, 3).Int(2, 4).Int(5, 10);  // "walked"
  EXPECT_EQ(RecallNow(3), (std::vector<std::string>{"Dalton walked and scored earlier this inning"}));

  PassGate();
  script.Int(3, 3).Int(1, 4).Int(4, 10).Int(1, 10);  // "last time up", "drew a walk"
  EXPECT_EQ(RecallNow(5), (std::vector<std::string>{"Dalton drew a walk and scored last time up"}));
  EXPECT_FALSE(script.Unused());
}

TEST_F(Recall, TheBatterNamedOnTheLineBeforeIsHe) {
  Trip(1, "K");
  PassGate();
  script.Int(3, 3).Int(2, 4).Int(10, 10);
  Bat(1, 4, 3);
  g.PlayLineCount = 0;
  AppendTextLine(p, "Dalton steps in");
  ColourWriter w(p);
  RecallBatterResults(p, w);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Dalton steps in", "he struck out in the 1st"}));
}

TEST_F(Recall, AFullRecallOfThreeInningsNamesHimOnceAndEndsWithAnd) {
  g.RbiInInning.At(1, 1, 4) = 1;
  Trip(1, "S");
  Trip(3, "K");
  g.ScoredInInning.At(5, 1, 4) = 1;
  Trip(5, "D");
  Bat(1, 4, 7);
  // Gate at the 7th with the score tied; then the full recall is chosen by two
  // times on base.
  script.Int(2, 2).Int(1, 2).Int(1, 4).Int(3, 3).Int(2, 2);
  script.Int(1, 3).Int(1, 3);              // the 7th is late enough, few lines so far
  script.Int(2, 10).Int(2, 3).Int(1, 2);   // no 1 in 10, no 1 in 3; three trips are not too many
  script.Int(2, 8).Int(5, 10);             // the single with a run batted in: "drove in"
  script.Int(2, 4);                        // the last inning keeps "in the 5th"
  EXPECT_EQ(RecallNow(7), (std::vector<std::string>{"Dalton drove in a run with a single in the 1st",
                                                   "struck out in the 3rd", "and doubled and scored in the 5th"}));
  EXPECT_EQ(g.colour.FullRecapGiven[1][4], 1);
  EXPECT_FALSE(script.Unused());
}

TEST_F(Recall, AGrounderReachedOnAnErrorIsToldOnlyWhenHeScored) {
  g.play.FieldingErrorFlag = "Y";
  PutRunner(1, 4);
  Trip(1, "GB");
  EXPECT_EQ(g.InningResultCode.At(1, 1, 4), "GBE");
  g.Runners = RunnerSlots{};
  RebuildBases();
  PassGate();
  script.Int(3, 3).Int(2, 4).Int(9, 10);
  EXPECT_TRUE(RecallNow(3).empty());
  g.ScoredInInning.At(1, 1, 4) = 1;
  PassGate();
  script.Int(3, 3).Int(2, 4).Int(9, 10).Int(1, 2);
  EXPECT_EQ(RecallNow(3), (std::vector<std::string>{"Dalton reached on an error and scored in the 1st"}));
  EXPECT_FALSE(script.Unused());
}

TEST_F(Recall, PlaysPastTheTwentiethInningAreNotKept) {
  Trip(21, "K");
  EXPECT_EQ(g.colour.LastInningBatted[1][4], 0);
  Trip(20, "K");
  EXPECT_EQ(g.colour.LastInningBatted[1][4], 20);
}

}  // namespace
}  // namespace bb::test

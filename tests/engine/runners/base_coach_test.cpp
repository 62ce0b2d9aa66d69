// Who answers a base-coach question, the question's text, the advance offer's hold,
// and a person's answers reaching the single's resolver, judged by the chance shown.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/conversions/forced_result.h"
#include "engine/runners/runner_advancement.h"
#include "engine/runners/runner_support.h"
#include "engine/runners/sending_coach.h"

namespace bb::test {
namespace {

class Coaching : public testing::Test, public RunnerGame {};

struct QuestionCase {
  CoachQuestion kind;
  int slot;
  int target;
  int chance;
  bool show;
  const char* text;
};

TEST_F(Coaching, QuestionTextsWithAndWithoutTheChance) {
  const QuestionCase cases[] = {
      {CoachQuestion::Send, 3, 4, 64, true, "Send Ingram home? Safe chance 64%."},
      {CoachQuestion::Throw, 3, 4, 64, true, "Throw home? Out chance 36%."},
      {CoachQuestion::Send, 2, 3, 55, false, "Send Holloway to third?"},
      {CoachQuestion::Throw, 2, 3, 55, false, "Throw to third?"},
      {CoachQuestion::Send, 1, 2, 5, true, "Send Garrick to second? Safe chance 5%."},
      {CoachQuestion::Cut, 1, 2, 70, true, "Cut throw to second? Out chance 30%."},
      {CoachQuestion::Cut, 2, 3, 130, true, "Cut throw to third? Out chance 30%."},
      {CoachQuestion::Throw, 1, 2, 40, false, "Throw to second?"},
  };
  SingleWith("123", 0);
  for (const QuestionCase& c : cases) {
    p.rules->LeagueRules.ShowBaseRunnerSuccess = c.show ? 1 : 0;
    g.play.runners.SafeChance[static_cast<std::size_t>(c.slot)] = c.chance;
    EXPECT_EQ(BaseCoachQuestionText(p, c.kind, c.slot, c.target), c.text);
  }
}

TEST_F(Coaching, APersonAnswersOnlyForHisOwnSideOutsideZoomWithACoachInstalled) {
  SingleWith("3", 0);
  PlayDriverState& d = Driver(p);
  d.BattingManagerKind = "H";
  d.FieldingManagerKind = "C";
  EXPECT_FALSE(PersonDecides(p, CoachQuestion::Send)) << "no base coach installed";
  InstallCoach();
  EXPECT_TRUE(PersonDecides(p, CoachQuestion::Send));
  EXPECT_FALSE(PersonDecides(p, CoachQuestion::Throw));
  EXPECT_FALSE(PersonDecides(p, CoachQuestion::Cut));
  g.SideManagerKind[1] = "C";
  EXPECT_FALSE(PersonDecides(p, CoachQuestion::Send, true)) << "the single's lead runner, side run by the computer";
  g.SideManagerKind[1] = "H";
  EXPECT_TRUE(PersonDecides(p, CoachQuestion::Send, true));
  d.FieldingManagerKind = "H";
  EXPECT_TRUE(PersonDecides(p, CoachQuestion::Throw));
  g.ZoomMode = 9;
  EXPECT_FALSE(PersonDecides(p, CoachQuestion::Send));
  EXPECT_FALSE(PersonDecides(p, CoachQuestion::Throw));
}

TEST_F(Coaching, AdvanceOfferAtFiveAlwaysHoldsATwentyPercentRunner) {
  SingleWith("3", 0);
  p.rules->LeagueRules.LeagueRuleFlags[51] = 5;
  g.play.runners.SafeChance[3] = 20;
  // The random terms move the bar of 50 by at most 14 either way.
  script.Int(1, 15).Int(15, 15);
  EXPECT_TRUE(AdvanceOfferHolds(p, 3));
  script.Int(15, 15).Int(1, 15);
  EXPECT_TRUE(AdvanceOfferHolds(p, 3));
  g.play.runners.SafeChance[3] = 65;
  script.Int(15, 15).Int(1, 15);
  EXPECT_FALSE(AdvanceOfferHolds(p, 3));
  EXPECT_FALSE(script.Unused());
  p.rules->LeagueRules.LeagueRuleFlags[51] = 0;
  g.play.runners.SafeChance[3] = 1;
  EXPECT_FALSE(AdvanceOfferHolds(p, 3));  // "Always": no draw, no hold
}

// A single to center with the runner on third: with every draw at the top of its
// range his chance is 99, so the send question is put and no throw follows.
class PersonSends : public Coaching {
 public:
  PersonSends() {
    SingleWith("3", 0);
    StartedOn(2, 9);
    BatterOnFirst();
    AppendBatterNotation(p, "S ,23");
    Driver(p).BattingManagerKind = "H";
    g.SideManagerKind[1] = "H";
    script.Calm(400);
  }
};

TEST_F(PersonSends, YesSendsTheRunnerHome) {
  // A fielding manager who never throws: the runner sent scores untouched.
  p.directory->ManagerTable[2].ManagerTendencies[11] = 0;
  ScriptedCoach& coach = InstallCoach();
  coach.Expect("Send Ingram home?", true);
  int runs = g.RunsBySide[1];
  AdvanceOnSingle(p);
  EXPECT_TRUE(coach.AllAsked());
  EXPECT_EQ(g.play.BaseCoachChoice, "Y");
  EXPECT_EQ(g.play.runners.BaseCoachDecidingSide, 1);
  EXPECT_EQ(g.play.runners.BaseCoachRunner, 9);
  EXPECT_TRUE(HasLine("he's heading for home"));
  EXPECT_EQ(g.RunsBySide[1], runs + 1);
  EXPECT_EQ(Cell(), "S ,2H");
}

TEST_F(PersonSends, NoHoldsHimAndEndsThePlay) {
  ScriptedCoach& coach = InstallCoach();
  coach.Expect("Send Ingram home?", false);
  AdvanceOnSingle(p);
  EXPECT_TRUE(coach.AllAsked());
  EXPECT_TRUE(HasLine("Ingram holds up at third"));
  EXPECT_EQ(Runner(3), 9);
  EXPECT_EQ(Runner(1), g.BatterIndex);
  EXPECT_EQ(Cell(), "S ,23");
  EXPECT_EQ(g.PlayContinuation, "N");
}

TEST_F(PersonSends, TheSafeChanceRidesOnTheQuestionWhenTheLeagueShowsIt) {
  p.rules->LeagueRules.ShowBaseRunnerSuccess = 1;
  ScriptedCoach& coach = InstallCoach();
  coach.Expect("Send Ingram home? Safe chance ", false, true);
  AdvanceOnSingle(p);
  ASSERT_EQ(coach.asked.size(), 1u);
  EXPECT_EQ(coach.asked[0].Question, "Send Ingram home? Safe chance " + std::to_string(g.play.runners.SafeChance[3]) + "%.");
}

// In a league whose real outfielders threw out twice the game's own share of runners,
// the person is shown the chance the league's throws leave his runner, and that chance
// judges him: of the runners sent home and thrown at, about the shown share is out.
TEST_F(PersonSends, TheChanceShownUnderTheLeaguesThrowsJudgesTheRunner) {
  p.rules->LeagueRules.ShowBaseRunnerSuccess = 1;
  p.directory->ManagerTable[2].ManagerTendencies[11] = 6;
  SendingCoach& coach = InstallSendingCoach(p);
  ShownChanceTally tally;
  for (int seed = 1; seed <= 400; ++seed) {
    p.rng.ClearQueue();
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    SingleWith("3", 0);
    StartedOn(2, 9);
    BatterOnFirst();
    AppendBatterNotation(p, "S ,23");
    g.RunsBySide[1] = g.RunsBySide[2] = 0;
    g.OutfieldAssistFactor = 2;
    g.play.runners.ForcedThrowError = ForcedThrow::NoError;
    coach.questions.clear();
    AdvanceOnSingle(p);
    tally.Count(coach, g.play);
  }
  tally.ExpectOutsAsShown();
}

TEST_F(PersonSends, TheHoldComesBeforeAnyQuestion) {
  p.rng.ClearQueue();
  p.rules->LeagueRules.LeagueRuleFlags[51] = 5;
  InstallCoach();  // any question fails the test
  // A slow runner against a strong arm: his chance stays below 36, under the bar of
  // 50 less the most the random terms can take off it.
  auto& teams = p.directory->TeamTable;
  if (teams.size() < 3) teams.resize(3);
  teams[1].TeamSeasonYear = 2000;
  Player(1, 9).BaseRunningRating = 0;
  Player(2, 8).OutfieldArm = 10;
  for (int seed = 1; seed <= 60; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    SingleWith("3", 0);
    BatterOnFirst();
    AdvanceOnSingle(p);
    ASSERT_LT(g.play.runners.SafeChance[3], 36) << seed;
    EXPECT_EQ(g.play.BaseCoachChoice, "N") << seed;
    EXPECT_EQ(Runner(3), 9) << seed;
  }
}

TEST_F(Coaching, NobodyIsAskedInZoomMode) {
  InstallCoach();
  Driver(p).BattingManagerKind = "H";
  Driver(p).FieldingManagerKind = "H";
  g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
  g.ZoomMode = 9;
  for (int seed = 1; seed <= 30; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    SingleWith("12", 1);
    BatterOnFirst();
    PutRunner(2, 7);
    AdvanceOnSingle(p);
  }
}

TEST_F(Coaching, ACertainAdvanceAsksNothingAndDrawsNoThrow) {
  InstallCoach();
  Driver(p).BattingManagerKind = "H";
  Driver(p).FieldingManagerKind = "H";
  g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
  for (int seed = 1; seed <= 30; ++seed) {
    p.rng.Seed(static_cast<std::uint64_t>(seed));
    // Two out, full count: the runners were going.
    SingleWith("2", 2);
    StartedOn(1, 8);
    BatterOnFirst();
    g.Balls = 3;
    g.Strikes = 2;
    AppendBatterNotation(p, "S ,12");
    AdvanceOnSingle(p);
    EXPECT_EQ(g.play.runners.SafeChance[2], 130);
    EXPECT_EQ(Runner(3), 8);
    EXPECT_FALSE(g.play.runners.ThrowAtLeadRunner);
    EXPECT_EQ(Cell(), "S ,13");
  }
}

}  // namespace
}  // namespace bb::test

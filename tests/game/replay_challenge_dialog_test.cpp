// The replay-challenge dialog shown offscreen for a manager's challenge, a crew
// chief's and the booth's review: its controls follow the review, and a pressed
// button runs the review to its end. Each look is saved under /tmp to be viewed.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>

#include "engine/session/game_state.h"
#include "game/review/replay_challenge_dialog.h"
#include "manager/ingame/relief_test_tools.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kVisitors;

// Sets up a close play at first in the 8th inning with one challenge left to each side, which by
// itself leads to a manager's challenge. The relief game is built first, so the values below
// override whatever it put there.
void Situation(Program& p) {
  test::SetUpReliefGame(p);
  GameState& g = *p.game;
  p.rules->LeagueRules.AllowReplayReviews = 1;
  g.Inning = 8;
  g.ManagerChallengesLeft = {0, 1, 1};
  g.BatterName = "Batterson";
  g.ReversalChance = 64;
  g.QuickPlayMode = 0;
  g.SideManagerKind[kVisitors] = "H";
  g.play.ReviewablePlayCode = "BANGBANG-OUT";
  g.play.ChallengingSide = kVisitors;
}

// One kind of review: setup runs after Situation and changes only what makes this review differ
// from the manager's challenge.
struct DialogCase {
  const char* name;
  std::function<void(Program&)> setup;
  const char* whoReviews;  // null: the team's own question
  // Only the manager's challenge may be declined; the crew chief's and the booth's reviews leave
  // Cancel disabled.
  bool cancelEnabled;
};

TEST(ZTReplayChallenge, ShowsEachReviewAndRunsItWhenChallenged) {
  const DialogCase cases[] = {
      {"manager", [](Program&) {}, nullptr, true},
      {"crew_chief",
       [](Program& p) {
         // The visitors have no challenge left, so the review comes from the crew chief and not
         // from their manager.
         p.game->ManagerChallengesLeft[kVisitors] = 0;
         p.game->play.CrewChiefReview = 1;
       },
       "Crew Chief Review..", false},
      {"booth", [](Program& p) { p.game->play.BoothReview = 1; }, "Replay Booth Review..", false},
  };
  for (const DialogCase& c : cases) {
    // A new program for each case, because running a review to its end changes the game's state.
    test::TestProgram t(17);
    Program& p = t.p();
    Situation(p);
    c.setup(p);
    QPixmap logo(64, 64);
    // A new pixmap has undefined contents until it is filled. It is declared ahead of the dialog,
    // which gets its address, and so outlives it.
    logo.fill(Qt::darkBlue);
    ZTReplayChallenge dialog(p, &logo);
    // With no pauses the whole review runs inside click(), so its result can be checked on the
    // next line.
    dialog.SetPauseScale(0);
    dialog.show();
    dialog.Activate();
    auto* question = dialog.findChild<QLabel*>("ChallengeLabel");
    auto* who = dialog.findChild<QLabel*>("TeamChallengeTheRulingOnTheFieldLabel");
    auto* ruling = dialog.findChild<QLabel*>("RulingOnTheFieldLabel");
    auto* challenge = dialog.findChild<QPushButton*>("ChallengeCommand");
    auto* cancel = dialog.findChild<QPushButton*>("CancelCommand");
    // findChild gives null for a name or type that doesn't match, so this stops the test before
    // any of the pointers is used.
    ASSERT_TRUE(question && who && ruling && challenge && cancel) << c.name;
    EXPECT_EQ(dialog.windowTitle(), "Challenge The Ruling On The Field?");
    // The question is made from the batter's name and the play code: "Batterson" and
    // "BANGBANG-OUT" give "Batterson out at 1st?".
    EXPECT_EQ(question->text(), "Batterson out at 1st?") << c.name;
    if (c.whoReviews != nullptr) EXPECT_EQ(who->text(), c.whoReviews) << c.name;
    else EXPECT_TRUE(who->text().endsWith(" challenge the ruling on the field?")) << c.name;
    EXPECT_TRUE(challenge->isEnabled()) << c.name;
    EXPECT_EQ(cancel->isEnabled(), c.cancelEnabled) << c.name;
    // The ruling stays hidden until the review has been run.
    EXPECT_FALSE(ruling->isVisible()) << c.name;
    std::filesystem::path png = std::filesystem::temp_directory_path() / (std::string("replay_challenge_") + c.name + ".png");
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(png.string()))) << png;

    challenge->click();
    EXPECT_TRUE(dialog.Review().View().Closed) << c.name;
    // Either ruling will do, since the reversal is a matter of chance; what counts is that one was
    // given.
    EXPECT_TRUE(ruling->text().startsWith("The Ruling On The Field Stands") ||
                ruling->text().startsWith("Replay Overturned The Call.")) << c.name;
    EXPECT_FALSE(dialog.isVisible()) << c.name;
  }
}

TEST(ZTReplayChallenge, TheCloseBoxDoesNotCloseAnOpenReview) {
  test::TestProgram t(18);
  Program& p = t.p();
  Situation(p);
  // Built without a logo, which the dialog accepts.
  ZTReplayChallenge dialog(p);
  dialog.SetPauseScale(0);
  dialog.show();
  dialog.Activate();
  // Acts as the window's close box does. The dialog must turn the request down while the review is
  // open and stay on the screen.
  dialog.close();
  EXPECT_TRUE(dialog.isVisible());
  dialog.findChild<QPushButton*>("CancelCommand")->click();
  EXPECT_FALSE(dialog.isVisible());
  // Declining costs nothing: the visitors still have the one challenge that Situation gave them.
  EXPECT_EQ(p.game->ManagerChallengesLeft[kVisitors], 1);
}

}  // namespace
}  // namespace bb

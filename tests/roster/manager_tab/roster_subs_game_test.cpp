// A whole seeded game in which the home side's manager, from a script, works from
// the roster window: a reliever through "Pitch", a pinch hitter through "Pinch Hit",
// a pinch runner and a fielder off the bench through the lineup card with the
// fielder's position from the position list, and one change cancelled. After every
// change the lineup tables agree; the game completes and posts.
#include <string>

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_completion.h"
#include "game/menus/game_menu_steps.h"
#include "platform/desktop/computer_date.h"
#include "platform/numbers/index_cast.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/manager_tab/ingame_subs.h"
#include "roster/manager_tab/lineup_entry.h"
#include "roster/manager_tab/lineup_positions.h"
#include "store/league/game_results.h"
#include "support/fixture_league.h"
#include "support/one_game_schedule.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Says yes to every question and keeps what was asked.
class YesPrompter : public ScriptedPrompter {
 public:
  PromptAnswer Message(const std::string& text, const std::string& title, PromptButtons, PromptIcon) override {
    asked.push_back(title + ": " + text);
    return PromptAnswer::Yes;
  }
  std::vector<std::string> asked;
};

struct RosterManager {
  Program& p;
  int pitched = 0, hit = 0, ran = 0, fielded = 0, cancelled = 0;

  bool Free(int side, int r) {
    const PlayerRecord& rec = SidePlayer(p, side, r);
    if (Trim(rec.LastName).empty() || rec.ActiveFlag == 1 || p.working->PlayerUnavailable[U(side)][U(r)] == 1) return false;
    if (p.game->LineupSpotCode[side][U(r)] != 0 || rec.PitchingTotals[kGameKind - 1].GamesPitched != 0) return false;
    for (int place = 1; place <= 10; ++place)
      if (p.game->BattingOrder[side][U(place)] == r) return false;
    return true;
  }
  // A free player of the side: a pitcher (`pitcher`) or a batter.
  int Bench(int side, bool pitcher) {
    for (int r = 1; r <= kRosterSize; ++r) {
      if (!Free(side, r)) continue;
      const bool pitches = SidePlayer(p, side, r).PitchingTotals[kRealKind - 1].GamesPitched > 5;
      if (pitches == pitcher) return r;
    }
    return 0;
  }
  void ExpectSound(const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(LineupTablesFault(p, 1), "");
    EXPECT_EQ(LineupTablesFault(p, 2), "");
  }

  void Act() {
    GameState& g = *p.game;
    if (g.Balls != 0 || g.Strikes != 0) return;
    if (g.FieldingSide == 2) {
      const int pitcher = g.PlayerAtPosition[2][1];
      if (pitched == 0 && g.Inning >= 4 && pitcher > 0 && PitcherBattersFacedToday(p, 2, pitcher) > 0) {
        if (const int r = Bench(2, true); r > 0 && PitchFromRoster(p, 2, r).changed) ++pitched;
        ExpectSound("pitch");
      }
      if (cancelled == 0 && g.Inning >= 5) {
        // A pitching change made and cancelled leaves the side as it was.
        *p.rosterCancel = SaveLineupInfoSoWeCanCancelFromRoster(p, 2);
        const RosterCancelCopy kept = *p.rosterCancel;
        const int r = Bench(2, true);
        if (r > 0 && EnterLineupPlayer(p, 2, r, 10, false, false).changed) {
          EXPECT_TRUE(CancelLineupChanges(p, 2));
          EXPECT_TRUE(SaveLineupInfoSoWeCanCancelFromRoster(p, 2) == kept);
          ++cancelled;
        }
        ExpectSound("cancel");
      }
      if (fielded == 0 && g.Inning >= 6) {
        int place = 0;
        for (int k = 1; k <= 9; ++k)
          if (g.BattingOrderPosition[2][U(k)] == 8) place = k;
        const int r = Bench(2, false);
        if (place > 0 && r > 0 && EnterLineupPlayer(p, 2, r, place, false, false).changed &&
            AssignLineupPosition(p, 2, place, 8).changed)
          ++fielded;
        ExpectSound("field");
      }
      return;
    }
    if (hit == 0 && g.Inning >= 5) {
      if (const int r = Bench(2, false); r > 0 && PinchHitFromRoster(p, 2, r).changed) ++hit;
      ExpectSound("hit");
    }
    const int onFirst = g.Runners.RunnerOnBase(1);
    if (hit > 0 && ran == 0 && onFirst > 0) {
      int place = 0;
      for (int k = 1; k <= 9; ++k)
        if (g.BattingOrder[2][U(k)] == onFirst) place = k;
      if (const int r = Bench(2, false); place > 0 && r > 0 && EnterLineupPlayer(p, 2, r, place, false, false).changed)
        ++ran;
      ExpectSound("run");
    }
  }
};

struct FixedPostingDate {
  FixedPostingDate() { FixComputerDate(CivilDate{2024, 6, 16}); }
  ~FixedPostingDate() { FixComputerDate(std::nullopt); }
};

TEST(RosterSubsGame, ChangesFromTheRosterWindowKeepTheGameSoundAndItPosts) {
  const FixedPostingDate date;
  test::TestProgram t(20240611);
  auto owned = std::make_unique<YesPrompter>();
  YesPrompter* prompts = owned.get();
  t.SetPrompter(std::move(owned));
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  test::LayOneGameSchedule(p);
  LoadGameScores(p);
  StartHeadlessGame(p, HeadlessGameSetup{6, 15, "L", "N", 1});
  // The home side's changes are the person's to make without the computer-team question.
  p.game->driver.options.HumanSubsOnly = 1;
  p.session.GameUnderway = "Y";
  RosterManager manager{p};
  int plays = 0;
  while (IsYes(p.session.GameInProgress) && !IsYes(p.session.GameOver) && plays < 5000) {
    manager.Act();
    PlayNextPlay(p);
    ++plays;
  }
  EXPECT_TRUE(IsYes(p.session.GameOver));
  EXPECT_GE(p.game->Inning, 9);
  EXPECT_GT(plays, 60);
  EXPECT_EQ(manager.pitched, 1);
  EXPECT_EQ(manager.hit, 1);
  EXPECT_EQ(manager.fielded, 1);
  EXPECT_EQ(manager.cancelled, 1);
  EXPECT_GE(prompts->asked.size(), 4u);
  ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
}

}  // namespace
}  // namespace bb

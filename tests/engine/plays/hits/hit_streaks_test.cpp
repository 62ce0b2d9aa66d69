/*
 * Sets a batter's hit counts by hand, calls AnnounceHitStreaks once and checks which remark, if
 * any, ends the play's lines and whether a highlight is marked. SetCounts feeds the tests their
 * numbers, and scripted draws are queued before the call where a remark depends on chance.
 */
#include <gtest/gtest.h>

#include "engine/plays/hit_handlers.h"
#include "engine/plays/hits/hit_support.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

using test::HitGame;

struct Counts {
  // The defaults describe a first hit of the day with no streak, on a season of 100 for 250.
  int today = 1, streak = 0, seasonHits = 100, seasonAtBats = 250;
};

// The streak is stored as it stood before today, so 9 here is announced as 10 straight games.
void SetCounts(HitGame& t, const Counts& c) {
  PlayerRecord& r = t.Player(1, 4);
  BlockLine(r.SplitBattingLines, 2, kGameKind).BaseHits = static_cast<std::int16_t>(c.today);
  BlockLine(r.SplitBattingLines, 2, kReplayKind).BaseHits = static_cast<std::int16_t>(c.seasonHits);
  BlockLine(r.SplitBattingLines, 2, kReplayKind).AtBats = static_cast<std::int16_t>(c.seasonAtBats);
  r.BattingExtrasByKind[kReplayKind - 1].CurrentHitStreak = static_cast<std::uint8_t>(c.streak);
}

TEST(HitStreaks, RemarksByTheDayAndTheSeason) {
  struct Case {
    Counts counts;
    const char* line;  // "" for no remark
    bool highlight;
  };
  const Case cases[] = {
      {{1, 9, 100, 250}, "Dalton has hit safely in 10 straight games", false},
      {{1, 55, 100, 250}, "Dalton has hit safely in 56 straight games", true},
      {{1, 8, 100, 250}, "", false},
      {{2, 30, 100, 250}, "", false},  // the second hit never repeats the streak
      {{3, 30, 100, 250}, "", false},
      {{4, 0, 100, 250}, "that's 4 hits today for Dalton", false},
      {{5, 0, 100, 250}, "that's 5 hits today for Dalton", true},
      {{2, 0, 251, 700}, "", false},
      {{2, 0, 252, 700}, "that's hit number 252!", true},
      {{2, 0, 200, 600}, "that's hit number 200!", true},
      // A .420 hitter: with 480 at-bats without "!", with 520 at-bats with it (the
      // at-bats test draws 300 + 100 at most).
      {{2, 0, 202, 480}, "Dalton now at .421 on the year", false},
      {{2, 0, 219, 520}, "Dalton now at .421 on the year!", false},
  };
  // A new game for each case keeps lines and highlight marks from reaching the next one.
  for (const Case& c : cases) {
    HitGame t;
    t.Play("S", "", 0);
    SetCounts(t, c.counts);
    t.script.Int(100, 100);  // the at-bats bound 400
    AnnounceHitStreaks(t.p);
    std::vector<std::string> lines = t.Lines();
    if (*c.line == '\0') {
      EXPECT_TRUE(lines.empty()) << c.counts.today << " " << (lines.empty() ? "" : lines[0]);
    } else {
      ASSERT_FALSE(lines.empty()) << c.line;
      // Only the last line is compared, so other remarks may come before it.
      EXPECT_EQ(lines.back(), c.line);
    }
    EXPECT_EQ(t.g.HighlightMarked == "Y", c.highlight) << c.line;
  }
}

TEST(HitStreaks, NothingInThePlayoffsOrAtThreeOuts) {
  for (int variant = 0; variant < 3; ++variant) {
    HitGame t;
    t.Play("S", "", 0);
    // The 200 season hits would draw a remark in an ordinary game, so silence here comes from the
    // variant.
    SetCounts(t, {1, 20, 200, 400});
    if (variant == 0) t.g.PlayoffGameFlag = "Y";
    if (variant == 1) t.g.Outs = 3;
    if (variant == 2) {
      t.g.Inning = 9;
      // Sides count from 1, so index 0 is filler and Dalton's side trails 1 to 2.
      t.g.RunsBySide = {0, 1, 2};  // the home side leads in the ninth
    }
    AnnounceHitStreaks(t.p);
    EXPECT_EQ(t.g.PlayLineCount, 0) << variant;
  }
}

TEST(HitStreaks, HotHittingAgainstToday) {
  HitGame t;
  t.Play("S", "", 0);
  SetCounts(t, {1, 0, 60, 240});  // .250 overall
  PlayerVsTeamRecord& vs = t.VsTeam(1, 4);
  // The record against a team is found through the opponent's team number, here that of side 2.
  int slot = VsTeamSlot(t.p.working->SlotTeamNumber[2]);
  vs.VsTeamAtBats[static_cast<std::size_t>(slot)] = 30;
  vs.VsTeamHits[static_cast<std::size_t>(slot)] = 12;  // .400 against them
  t.script.Int(100, 100).Int(3, 10);
  AnnounceHitStreaks(t.p);
  ASSERT_EQ(t.g.PlayLineCount, 1);
  // Only the start of the line is checked, since rfind at position 0 matches a prefix.
  EXPECT_EQ(t.Lines()[0].rfind("Dalton continues to rake ", 0), 0u) << t.Lines()[0];
}

}  // namespace
}  // namespace bb

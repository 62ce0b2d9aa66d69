/*
 * Feeds hand-made game results to the headline builder and the news poster and compares the exact
 * text that comes out. Slot 1 is the visiting Boston side and slot 2 the home New York side.
 * Headline wording depends on random draws, so each test queues the draws first and then calls
 * BuildGameHeadline. News tests fill in the players' game lines, post one slot through a journal
 * and read the items back from the league's news file.
 */
#include <gtest/gtest.h>

#include "game/posting/posting_unit.h"
#include "game/posting_steps.h"
#include "platform/files/record_file.h"
#include "store/journal/journal.h"
#include "store/league/game_results.h"
#include "records/game/posting_records.h"

namespace bb {
namespace {

using test::PostingUnit;

// One finished game and the headline it must give. The draws have to be listed in the order the
// builder asks for them, and their number depends on the branch taken: a pounding can stop after
// one, a plain verb takes two, a ninth-inning rally three.
struct HeadlineCase {
  const char* what;
  int visitors, home, inning;
  int homeNinth;  // the home side's runs in the ninth
  std::vector<std::pair<int, int>> draws;  // (n, value) of each RandomInt in order
  const char* expect;
};

class Headlines : public PostingUnit, public ::testing::WithParamInterface<HeadlineCase> {};

TEST_P(Headlines, Table) {
  const HeadlineCase& c = GetParam();
  GameState& g = *p.game;
  Score(c.visitors, c.home);
  g.Inning = c.inning;
  // The rally cases put 2 here, so a home side that won 4-3 came into the ninth with 4 - 2 = 2
  // runs against the visitors' 3.
  g.InningRuns[2][9] = c.homeNinth;
  g.HitsBySide = {0, 6, 9};
  Pitched(2, 1, 27, 1, 6);
  Pitched(2, 2, 3, 0, 0);
  PitchersUsed(2, {1, 2});
  PitchersUsed(1, {1});
  g.WinningPitcher = 1;
  for (auto [n, v] : c.draws) Draw(n, v);
  EXPECT_EQ(BuildGameHeadline(p), c.expect) << c.what;
  // A draw left in the queue means the builder took a shorter path than the case describes, even
  // if the text happens to match.
  EXPECT_EQ(p.rng.QueuedCount(), 0u) << c.what;
}

// The first draw, out of 3, matters at a margin of 8: a 1 gives Pounds at once, while a 3 goes on
// to a draw out of 10 and ends in Beats. At 14-2 even a 3 pounds, with no second draw.
INSTANTIATE_TEST_SUITE_P(
    Table, Headlines,
    ::testing::Values(
        HeadlineCase{"one run: nips", 3, 4, 9, 0, {{3, 1}, {10, 1}}, "New York Nips Boston 4-3"},
        HeadlineCase{"one run: edges", 3, 4, 9, 0, {{3, 1}, {10, 7}}, "New York Edges Boston 4-3"},
        HeadlineCase{"two runs: upends", 3, 5, 9, 0, {{3, 1}, {10, 2}}, "New York Upends Boston 5-3"},
        HeadlineCase{"margin 8 with a low draw pounds", 2, 10, 9, 0, {{3, 1}}, "New York Pounds Boston 10-2"},
        HeadlineCase{"margin 8 with a high draw beats", 2, 10, 9, 0, {{3, 3}, {10, 9}}, "New York Beats Boston 10-2"},
        HeadlineCase{"14-2 always pounds", 2, 14, 9, 0, {{3, 3}}, "New York Pounds Boston 14-2"},
        HeadlineCase{"tenth inning", 3, 4, 10, 0, {{3, 2}, {10, 4}}, "New York Edges Boston 4-3 in 10"},
        HeadlineCase{"a ninth-inning rally", 3, 4, 9, 2, {{3, 1}, {10, 5}, {10, 2}}, "Late New York Rally Beats Boston 4-3"},
        HeadlineCase{"a rally in other words", 3, 4, 9, 2, {{3, 1}, {10, 5}, {10, 8}}, "New York Rallies To Beat Boston 4-3"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Shutouts: one pitcher with few hits names him; a no-hitter ends the headline.
TEST_F(PostingUnit, ShutoutHeadlines) {
  GameState& g = *p.game;
  Score(0, 1);
  PitchersUsed(2, {1});
  g.WinningPitcher = 1;
  Player(2, 1).LastName = "Gooden";
  // Element 0 is unused and element 1 holds the hits of the side that was shut out, so the 3 here
  // becomes "3 hits" and the 0 further down "no hits".
  g.HitsBySide = {0, 3, 5};
  Draw(3, 1);
  Draw(10, 5);
  EXPECT_EQ(BuildGameHeadline(p), "Gooden 3 hits Boston 1-0");
  g.HitsBySide = {0, 0, 5};
  Draw(3, 1);
  Draw(10, 5);
  EXPECT_EQ(BuildGameHeadline(p), "Gooden no hits Boston 1-0");
  // Two pitchers: the city, and the wording drawn.
  PitchersUsed(2, {1, 2});
  g.HitsBySide = {0, 5, 5};
  Draw(3, 1);
  Draw(10, 5);
  // The third draw is needed only now that two pitchers share the shutout; the single-pitcher
  // headlines above stop after two.
  Draw(10, 2);
  EXPECT_EQ(BuildGameHeadline(p), "New York Shuts Out Boston 1-0");
}

// The winner's star: a multi-homer game, and a starter's strikeouts.
TEST_F(PostingUnit, HeadlineStarsAndStrikeouts) {
  GameState& g = *p.game;
  Score(3, 5);
  PitchersUsed(2, {1});
  g.WinningPitcher = 1;
  InLineup(2, 4);
  Bat(2, 4).BaseHits = 2;
  Bat(2, 4).HomeRuns = 2;
  Bat(2, 4).RunsBattedIn = 4;
  Draw(3, 1);
  Draw(10, 5);
  EXPECT_EQ(BuildGameHeadline(p), "New York Beats Boston 5-3, Last2_4 2 HRs, 4 RBI's");
  // Wiping the hitter's line leaves the starter's 11 strikeouts as the feat to add. That ending
  // takes a third draw for its verb, which the home-run ending does not.
  Bat(2, 4) = StatLine{};
  Pitched(2, 1, 27, 3, 7, 1, 11);
  Draw(3, 1);
  Draw(10, 5);
  Draw(10, 5);
  EXPECT_EQ(BuildGameHeadline(p), "New York Beats Boston 5-3, Last2_1 Whiffs 11");
}

// Adds posting one slot's news and reading the whole news file back as decoded items, in file
// order.
struct NewsFixture : PostingUnit {
  std::vector<NewsItemRecord> Items() {
    const Bytes whole = ReadWholeFile(p.LeagueFile(kNewsFileName));
    std::vector<NewsItemRecord> items;
    // Items start one slot length apart but are decoded from the item length; the min keeps the
    // last one from reading past the end of the file.
    for (std::size_t at = 0; at < whole.size(); at += kNewsSlotLength)
      items.push_back(DecodeNewsItem(Bytes(whole.begin() + static_cast<std::ptrdiff_t>(at),
                                           whole.begin() + static_cast<std::ptrdiff_t>(std::min(whole.size(), at + kNewsItemLength)))));
    return items;
  }
  // TeamSlot chooses the side whose news is made. The journal is committed before returning
  // because Items() reads the file itself.
  void Post(int slot) {
    p.working->TeamSlot = slot;
    Journal j(t.league());
    PostGameNews(p, j);
    j.Commit();
  }
};

// A 3-hit, 5-RBI game with a 20-game hitting streak reached: one item of two lines.
TEST_F(NewsFixture, APlayerItemGainsAMilestoneLine) {
  Score(2, 6);
  // The item's box name is built from this number: 7 gives BOX7.
  p.game->NextScoresRecord = 7;
  InLineup(2, 3);
  Player(2, 3).FirstName = "A";
  Player(2, 3).LastName = "Bo";
  StatLine& b = Bat(2, 3);
  b.AtBats = 4;
  b.BaseHits = 3;
  b.HomeRuns = 1;
  b.RunsBattedIn = 5;
  // The streak is given as it stands after the game: 20 here is reported as 20, without this
  // game's hits being added again.
  Player(2, 3).BattingExtrasByKind[kReplayKind - 1].CurrentHitStreak = 20;
  Post(2);
  const auto items = Items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].NewsKind, 'P');
  EXPECT_EQ(items[0].NewsPlayerNumber, 203);
  EXPECT_EQ(items[0].NewsTeamNumber, 2);
  EXPECT_EQ(items[0].NewsMonth, 6);
  EXPECT_EQ(items[0].NewsDay, 5);
  EXPECT_EQ(Trim(items[0].NewsBoxName), "BOX7");
  EXPECT_EQ(TrimRight(items[0].NewsText), "A Bo - NYY\r3 hits HR 5 RBI\r20 game hitting streak");
}

// Team items (player number 0), both slots, and the 50-character cut.
TEST_F(NewsFixture, TeamItemsForEachSlotAndTheCut) {
  Score(2, 6);
  p.game->ErrorsBySide = {0, 4, 0};
  InLineup(1, 2);
  Bat(1, 2).Strikeouts = 15;
  InLineup(1, 5);
  Bat(1, 5).AtBats = 5;
  Bat(1, 5).BaseHits = 4;
  Bat(1, 5).RunsBattedIn = 2;
  Post(1);
  const auto items = Items();
  ASSERT_EQ(items.size(), 3u);
  // Team items come before player items, and the batters' strikeouts are summed for the side. The
  // space after the city belongs to this wording; the errors item has none.
  EXPECT_EQ(TrimRight(items[0].NewsText), "Boston \rWhiffed 15 Times");
  EXPECT_EQ(items[0].NewsKind, 'T');
  EXPECT_EQ(items[0].NewsPlayerNumber, 0);
  EXPECT_EQ(TrimRight(items[1].NewsText), "Boston\r4 Errors");
  EXPECT_EQ(items[2].NewsKind, 'P');
  EXPECT_EQ(TrimRight(items[2].NewsText), "First Last1_5 - BOS\r4 hits");
  // A playoff game makes no items.
  p.game->PlayoffGameFlag = "Y";
  Post(2);
  EXPECT_EQ(Items().size(), 3u);
}

TEST_F(NewsFixture, AnItemTextIsCutAtFifty) {
  Score(2, 6);
  InLineup(2, 3);
  Player(2, 3).FirstName = "Maximilianus";
  Player(2, 3).LastName = "Oppenheimerson";
  StatLine& b = Bat(2, 3);
  b.BaseHits = 4;
  b.HomeRuns = 3;
  b.RunsBattedIn = 8;
  Extra(2, 3).GrandSlams = 1;
  Post(2);
  const auto items = Items();
  ASSERT_EQ(items.size(), 1u);
  // The name, dash and team code take 33 characters, the return 1, and "4 hits 3 HR's 8 " the last
  // 16, so the cut at 50 falls just before RBI. Both sides are trimmed because the cut text ends
  // in a space.
  const std::string full = "Maximilianus Oppenheimerson - NYY\r4 hits 3 HR's 8 RBI  GS";
  EXPECT_EQ(items[0].NewsText.find("RBI"), std::string::npos);
  EXPECT_EQ(TrimRight(items[0].NewsText), TrimRight(full.substr(0, 50)));
}

}  // namespace
}  // namespace bb

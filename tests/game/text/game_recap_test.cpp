/*
 * Fills the saved box score's header and text records by hand and checks the recap sentences that
 * AppendRecapText makes from them. Recap prepares a finished nine-inning game with the marker that
 * says recap counts are present; the tests then add half-innings, notes, batting lines or
 * pitchers. With nothing to tell, the output is four lines, "", "Recap", "" and "", so the first
 * half-inning sentence lands at index 3 and a player highlight with no innings before it at index
 * 4.
 */
#include <gtest/gtest.h>

#include "game/text/game_recap.h"
#include "support/test_program.h"
#include "game/text/text_fixture.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


class Recap : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpTextTeams(p);
    BoxScoreHeaderRecord& h = Header();
    h.TeamNumber = {1, 2};
    h.SavedInning = 9;
    Text().RecapDataMarker = kBoxRecapMarker;
    p.session.GameInProgress = "N";
  }
  BoxScoreHeaderRecord& Header() { return p.game->BoxSet.BoxHeaderRecord; }
  BoxTextRecord& Text() { return p.game->BoxSet.BoxTextTable; }
  // side is the team at bat. Its errors are stored under 3 - side, the team in the field, because
  // the sentence tells what the batting side gained from them. The two records are indexed by
  // different functions, BoxSideInning30 for the text record and BoxSideInning for the header, and
  // the two must not be swapped.
  void HalfInning(int side, int inning, int pa, int runs, int hits, int walks, int errors) {
    Text().BattersByInning[BoxSideInning30(side, inning)] = static_cast<std::uint8_t>(pa);
    Header().RunsByInning[BoxSideInning(side, inning)] = static_cast<std::uint8_t>(runs);
    Text().HitsByInning[BoxSideInning30(side, inning)] = static_cast<std::uint8_t>(hits);
    Text().WalksByInning[BoxSideInning30(side, inning)] = static_cast<std::uint8_t>(walks);
    Header().ErrorsByInning[BoxSideInning(3 - side, inning)] = static_cast<std::uint8_t>(errors);
  }
  std::vector<std::string> Lines(bool inGameReport = false) {
    ReportLines out;
    AppendRecapText(p, out, inGameReport);
    return out.Take();
  }
  test::TestProgram t;
  Program& p = t.p();
};

TEST_F(Recap, HalfInningSentences) {
  // Seven batters earn the "Sent" opening with a hit and two walks but not with one hit, while six
  // batters with more to tell do without it. The comma before "and an error" also depends on the
  // mix: it appears after a hit with no walk, but not after a walk.
  struct Case {
    int pa, runs, hits, walks, errors;
    std::string want;
  } cases[] = {
      {5, 2, 3, 1, 0, "RIV  1st: Scored 2 runs on 3 hits and one walk."},
      {6, 0, 2, 1, 1, "RIV  1st: Failed to score on 2 hits, one walk and an error."},
      {8, 4, 4, 2, 0, "RIV  1st: Sent 8 batters to the plate scoring 4 runs on 4 hits and 2 walks."},
      {7, 0, 1, 2, 0, "RIV  1st: Sent 7 batters to the plate Failed to score on a hit and 2 walks."},
      {7, 0, 1, 0, 0, ""},  // seven batters alone do not make it notable
      {4, 1, 0, 1, 1, "RIV  1st: Scored 1 run on one walk and an error."},
      {4, 1, 1, 0, 1, "RIV  1st: Scored 1 run on a hit, and an error."},
      {4, 0, 0, 0, 2, "RIV  1st: Failed to score on 2 errors."},
  };
  for (const auto& c : cases) {
    // Overwrites all five counts of the half-inning, so nothing carries over from the case before.
    HalfInning(1, 1, c.pa, c.runs, c.hits, c.walks, c.errors);
    const auto lines = Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], c.want) << c.pa << " " << c.hits;
  }
  // A quiet half-inning writes nothing; one not played writes nothing at all.
  HalfInning(1, 1, 3, 0, 1, 0, 0);
  EXPECT_EQ(Lines()[3], "");
}

TEST_F(Recap, NotesCarryTheLabelOnlyWhenTheyOpenTheHalfInning) {
  // One hit and no run in four batters gives no sentence, which leaves the note to open the
  // half-inning and carry its label.
  HalfInning(2, 10, 4, 0, 1, 0, 0);
  Text().NoteInning[0] = 10;
  Text().NoteSide[0] = 2;
  Text().NotePlayer[0] = 3;
  Text().NoteText[0] = "doubled scoring 2";
  Text().NoteKind[0] = 2;
  Text().NoteScores[0] = 5;
  // The two scores of a note lie 35 places apart: note 0 has the visitors' 5 at 0 and the home
  // side's 3 at 35.
  Text().NoteScores[35] = 3;
  // The tenth must not be the last inning yet. Once SavedInning is 10 the same note ends "to win
  // the game" instead of "to take the lead".
  Header().SavedInning = 11;
  EXPECT_EQ(Lines()[3], "LAK 10th: First H3 doubled scoring 2 to take the lead.  RIV  5 LAK  3.");
  // The run now earns a sentence, so the note moves to the next line and blanks fill the place of
  // the inning.
  HalfInning(2, 10, 4, 1, 1, 0, 0);
  const auto lines = Lines();
  EXPECT_EQ(lines[3], "LAK 10th: Scored 1 run on a hit.");
  EXPECT_EQ(lines[4], "LAK       First H3 doubled scoring 2 to take the lead.  RIV  5 LAK  3.");
  Header().SavedInning = 10;
  EXPECT_EQ(Lines()[4], "LAK       First H3 doubled scoring 2 to win the game.  RIV  5 LAK  3.");
}

TEST_F(Recap, PlayerHighlights) {
  struct Case {
    int ab, h, d, hr, rbi, runs, bb, k, sb;
    std::string want;
  } cases[] = {
      {4, 3, 1, 1, 4, 2, 0, 0, 0, "RIV  First V1: 3 for 4, double, HR, 4 RBI, 2 runs."},
      {4, 0, 0, 0, 0, 0, 0, 4, 0, "RIV  First V1: 4 K."},
      {3, 0, 0, 0, 1, 1, 1, 2, 1, ""},
  };
  for (const auto& c : cases) {
    StatLine& b = test::GameBatting(p, 1, 1);
    // Cleared first because the same player serves all cases; his three hits would otherwise
    // remain in any field not assigned below.
    b = StatLine{};
    b.AtBats = static_cast<std::int16_t>(c.ab);
    b.BaseHits = static_cast<std::int16_t>(c.h);
    b.Doubles = static_cast<std::uint8_t>(c.d);
    b.HomeRuns = static_cast<std::uint8_t>(c.hr);
    b.RunsBattedIn = static_cast<std::int16_t>(c.rbi);
    b.BasesOnBalls = static_cast<std::int16_t>(c.bb);
    b.Strikeouts = static_cast<std::int16_t>(c.k);
    BattingExtraLine& x = test::Player(p, 1, 1).BattingExtrasByKind[U(kGameKind - 1)];
    x.GamesPlayed = 1;
    x.BatterRuns = static_cast<std::uint8_t>(c.runs);
    x.StolenBases = static_cast<std::uint8_t>(c.sb);
    const auto lines = Lines(true);
    // A highlight adds one line to the empty recap's four. The third case, hitless with one run
    // batted in, one run, a walk and a steal, is not enough for one.
    ASSERT_EQ(lines.size(), c.want.empty() ? 4u : 5u) << c.want;
    if (!c.want.empty()) { EXPECT_EQ(lines[4], c.want); }
  }
}

TEST_F(Recap, WinnersRecordEndsWithAnExclamationWhenItIsGood) {
  Header().WinningSide = 2;
  Header().WinningPitcherSlot = 20;
  Header().LosingSide = 1;
  Header().LosingPitcherSlot = 20;
  PitchingTotalsLine& w = test::Player(p, 2, 20).PitchingTotals[U(kGameKind - 1)];
  w.GamesStarted = 1;
  // 21 outs make the "7 innings" of the sentence.
  w.OutsPitched = 21;
  w.EarnedRuns = 2;
  struct Case {
    int wins, losses;
    char last;
  } cases[] = {{5, 0, '!'}, {13, 4, '!'}, {5, 2, '.'}, {4, 0, '.'}};
  // Neither wins nor share is enough alone: 4-0 has too few wins, and 5-2 (.714) too low a share,
  // while 13-4 (.765) passes despite its four losses.
  for (const auto& c : cases) {
    Text().WinnerWins = static_cast<std::uint8_t>(c.wins);
    Text().WinnerLosses = static_cast<std::uint8_t>(c.losses);
    const auto lines = Lines();
    // No half-inning was filled in, so the first line starting with "LAK " is the winning
    // pitcher's.
    const auto winner = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("LAK ", 0) == 0; });
    ASSERT_NE(winner, lines.end());
    EXPECT_EQ(winner->substr(0, 56), "LAK  First H20 pitched a solid 7 innings for the win: 2 ");
    EXPECT_NE(winner->find(std::to_string(c.wins) + "-" + std::to_string(c.losses)), std::string::npos);
    EXPECT_EQ(winner->back(), c.last) << c.wins << "-" << c.losses;
    // The loser follows the winner when there is no save.
    EXPECT_EQ((winner + 1)->substr(0, 14), "RIV  First V20");
  }
}

TEST_F(Recap, NothingWithoutCountsOrWhileTheGameIsOnAndNoPitcherWithoutASlot) {
  Header().WinningSide = 2;
  // Each pitcher lacks one half of what names him: the winner has a side but no slot, the loser a
  // slot but no side. Neither gets a line.
  Header().WinningPitcherSlot = 0;
  Header().LosingSide = 0;
  Header().LosingPitcherSlot = 20;
  EXPECT_EQ(Lines(), (std::vector<std::string>{"", "Recap", "", ""}));
  p.session.GameInProgress = "Y";
  p.session.GameOver = "N";
  EXPECT_TRUE(Lines().empty());
  // Put back so that the missing marker is the one remaining reason for an empty result.
  p.session.GameInProgress = "N";
  Text().RecapDataMarker = 0;
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace bb

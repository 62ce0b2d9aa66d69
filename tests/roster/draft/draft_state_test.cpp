/*
 * Checks how the raw bytes of the draft log become values the draft can use. The first and last
 * tests go through LoadDraftLog and compare the file's bytes; the others set fields of the log in
 * memory and call the readers on them. The readers turn an out-of-range value into a default or 0
 * and leave the stored byte alone. Picks are walked round by round, and a draft is complete once
 * no open pick with a team is left within its rounds.
 */
#include "roster/draft/draft_state.h"

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "program/rules_state.h"
#include "store/league/draft_log.h"
#include "support/test_program.h"

namespace bb {
namespace {

class DraftStateTest : public ::testing::Test {
 protected:
  Program& p() { return t.p(); }
  DraftLogRecord& log() { return p().rules->DraftLog; }
  test::TestProgram t;
};

TEST_F(DraftStateTest, AMissingFileReadsWithTheDefaultsAndAsACompleteDraft) {
  LoadDraftLog(p());
  // Loading with no file creates one, so there are bytes to read here: two records, the state
  // first and the picks second.
  const Bytes first = ReadWholeFile(p().LeagueFile(kDraftLogFileName));
  ASSERT_GE(first.size(), 2 * kDraftLogRecordLength);
  // One byte of the state, at offset 12891, is not zero in a new file; the picks are all zero.
  for (std::size_t at = 0; at < 23732; ++at) ASSERT_EQ(first[at], at == 12891 ? 199 : 0) << at;
  for (std::size_t at = 0; at < 21600; ++at) ASSERT_EQ(first[kDraftLogRecordLength + at], 0) << at;
  const DraftStateRecord& s = log().State;
  EXPECT_EQ(ReadDraftPause(s), DraftPauseChoice::AfterDraft);
  EXPECT_EQ(ReadDraftStyle(s), DraftStyleChoice::Standard);
  EXPECT_EQ(ReadDraftView(s), DraftViewChoice::Batting);
  EXPECT_FALSE(ReadManualDraft(s));
  EXPECT_EQ(ReadRounds(s), 0);
  // With zero rounds there is no pick to wait for, so the draft counts as complete. The 100 is the
  // highest player number accepted.
  EXPECT_TRUE(DraftComplete(log(), 100));
  // The readings are not written back.
  LoadDraftLog(p());
  EXPECT_EQ(log().State.DraftPause, 0);
}

TEST_F(DraftStateTest, StoredChoicesReadAsTheScreensShowThem) {
  struct Case {
    std::uint8_t value;
    DraftPauseChoice pause;
    DraftStyleChoice style;
    DraftViewChoice view;
    bool manual;
  };
  // Unknown values fall back differently: 3 and 200 read as AfterDraft for the pause and Standard
  // for the style, but as General for the view. Manual drafting needs exactly 1.
  const Case cases[] = {
      {0, DraftPauseChoice::AfterDraft, DraftStyleChoice::Standard, DraftViewChoice::Batting, false},
      {1, DraftPauseChoice::AfterEachPick, DraftStyleChoice::Loop, DraftViewChoice::Pitching, true},
      {2, DraftPauseChoice::AfterEachRound, DraftStyleChoice::Standard, DraftViewChoice::General, false},
      {3, DraftPauseChoice::AfterDraft, DraftStyleChoice::Standard, DraftViewChoice::General, false},
      {200, DraftPauseChoice::AfterDraft, DraftStyleChoice::Standard, DraftViewChoice::General, false},
  };
  for (const Case& c : cases) {
    DraftStateRecord s;
    s.DraftPause = s.DraftStyle = s.DraftDisplayView = s.DraftMode = c.value;
    EXPECT_EQ(ReadDraftPause(s), c.pause) << int(c.value);
    EXPECT_EQ(ReadDraftStyle(s), c.style) << int(c.value);
    EXPECT_EQ(ReadDraftView(s), c.view) << int(c.value);
    EXPECT_EQ(ReadManualDraft(s), c.manual) << int(c.value);
  }
}

TEST_F(DraftStateTest, OutOfRangeNumbersReadAsNothing) {
  DraftLogRecord& l = log();
  l.State.DraftLayoutMarker = kDraftLayoutMarkerValue;
  l.State.Rounds = 77;  // an upgraded file is not corrected on load
  // 77 is cut to the 40 rounds the tables hold.
  EXPECT_EQ(ReadRounds(l.State), 40);
  struct Case {
    int team;
    int expected;
  };
  // Valid teams are 1 to 80 and 201 to 240; a number in the gap, such as 81 or 200, reads as no
  // team.
  for (Case c : {Case{1, 1}, Case{80, 80}, Case{81, 0}, Case{150, 0}, Case{200, 0}, Case{201, 201}, Case{240, 240},
                 Case{0, 0}}) {
    l.State.Order(1, 1) = static_cast<std::uint8_t>(c.team);
    EXPECT_EQ(DraftTeamAt(l.State, 1, 1), c.expected) << c.team;
  }
  // Round 0, round 41 and pick 241 lie just outside the table and read as no team.
  EXPECT_EQ(DraftTeamAt(l.State, 0, 1), 0);
  EXPECT_EQ(DraftTeamAt(l.State, 41, 1), 0);
  EXPECT_EQ(DraftTeamAt(l.State, 1, 241), 0);
  // The last argument is the highest player number: 100 is kept, while 101 and -4 read as no pick.
  for (auto [stored, read] : {std::pair{5, 5}, {100, 100}, {101, 0}, {-4, 0}, {0, 0}}) {
    l.Picks.Pick(2, 3) = static_cast<std::int16_t>(stored);
    EXPECT_EQ(DraftPickAt(l.Picks, 2, 3, 100), read) << stored;
  }
}

TEST_F(DraftStateTest, ThePickOnTheClockIsTheFirstOpenOneRoundByRound) {
  DraftLogRecord& l = log();
  l.State.Rounds = 2;
  // Round 1: pick 1 has no team (never on the clock), picks 2 and 3 teams 5 and 201.
  l.State.Order(1, 2) = 5;
  l.State.Order(1, 3) = 201;
  l.State.Order(2, 1) = 5;
  EXPECT_EQ(PickOnTheClock(l, 50).Round, 1);
  EXPECT_EQ(PickOnTheClock(l, 50).Pick, 2);
  l.Picks.Pick(1, 2) = 17;
  EXPECT_EQ(PickOnTheClock(l, 50).Pick, 3);
  // A pick holding a number past the player file reads as not made.
  l.Picks.Pick(1, 3) = 999;
  EXPECT_EQ(PickOnTheClock(l, 50).Pick, 3);
  l.Picks.Pick(1, 3) = 18;
  // Round 1 has no open pick left, so the clock moves on to pick 1 of round 2.
  EXPECT_EQ(PickOnTheClock(l, 50).Round, 2);
  EXPECT_FALSE(DraftComplete(l, 50));
  l.Picks.Pick(2, 1) = 19;
  EXPECT_TRUE(DraftComplete(l, 50));
  // Rounds past `Rounds` do not count.
  l.State.Order(3, 1) = 5;
  EXPECT_TRUE(DraftComplete(l, 50));
}

TEST_F(DraftStateTest, AnOlderFileIsUpgradedOnceAndReadsWithinItsBounds) {
  // The layout marker stays at its default, so the load takes this for the older layout.
  DraftStateRecord s;
  s.Rounds = 50;
  s.DraftStyle = 0;
  // The older order keeps 50 rounds for each pick: pick 3 of round 40 is at 2 * 50 + 39 = 139.
  for (int r = 1; r <= 50; ++r) s.LegacyDraftOrder[static_cast<std::size_t>((3 - 1) * 50 + (r - 1))] = 7;
  s.LegacyManagerKinds[6] = 1;
  DraftPickRecord picks;
  Bytes second = EncodeDraftPickRecord(picks);
  Bytes first = EncodeDraftStateRecord(s);
  // Pick 3 of round 40 in the older layout was made: player 12.
  PutI16(first, 4011 + ((3 - 1) * 50 + 39) * 2, 12);
  // Leftovers of teams 201..240 in the new tables are cleared by the upgrade.
  first[12892 + (205 - 1) * 40] = 9;
  Bytes file = first;
  // The second record starts at exactly one record length, so the first is padded up to it.
  file.resize(kDraftLogRecordLength, 0);
  file.insert(file.end(), second.begin(), second.end());
  file.resize(2 * kDraftLogRecordLength, 0);
  WriteWholeFile(p().LeagueFile(kDraftLogFileName), file);
  LoadDraftLog(p());
  EXPECT_EQ(ReadRounds(log().State), 40);
  EXPECT_EQ(ReadDraftStyle(log().State), DraftStyleChoice::Standard);
  EXPECT_EQ(DraftTeamAt(log().State, 40, 3), 7);
  // The pick was stored in the first record of the older file; the upgrade moves it to the picks
  // table. Player 12 is within the limit of 20.
  EXPECT_EQ(DraftPickAt(log().Picks, 40, 3, 20), 12);
  EXPECT_EQ(DraftTeamAt(log().State, 1, 205), 0);
  // Index 6 of the older, zero-based table is team 7.
  EXPECT_EQ(log().State.ManagerKind(7), 1);
  const Bytes upgraded = ReadWholeFile(p().LeagueFile(kDraftLogFileName));
  LoadDraftLog(p());
  // Identical bytes after a second load show that the upgrade does not run again on its own
  // result.
  EXPECT_EQ(ReadWholeFile(p().LeagueFile(kDraftLogFileName)), upgraded);
}

}  // namespace
}  // namespace bb

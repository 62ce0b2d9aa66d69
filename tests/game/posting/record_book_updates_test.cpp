#include "game/posting/record_book_updates.h"

#include <gtest/gtest.h>

#include "game/posting/posting_unit.h"
#include "game/posting_steps.h"
#include "program/calendar_state.h"
#include "program/settings_state.h"
#include "store/league/ranked_tables.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

constexpr int kHomeRuns = 9;         // "Home Runs"
constexpr int kTeamWins = 301;       // "Wins"
constexpr int kTeamAtBats = 401;     // "At Bats"
constexpr int kAssistsAtShort = 207 + 7 * 5;  // "Assists/SS"

struct RecordBookFixture : test::PostingUnit {
  void SetUp() override {
    PostingUnit::SetUp();
    BuildRecordCategoryNames(p);
    p.working->TeamSlot = 2;
    p.working->CurrentTeam = 2;
    p.rules->LeagueRules.SeasonLength = 162;
  }
  KeptRecordBook& Book(bool allTime = false) { return RecordBookInMemory(p, allTime); }
  RecordBookRecord& Half(int half, int category, bool allTime = false) { return Book(allTime).table.At(half, category); }
  void Fill(int half, int category, std::initializer_list<int> values, bool allTime = false) {
    RecordBookRecord& r = Half(half, category, allTime);
    int i = 0;
    for (int v : values) {
      r.RecordValues[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(v);
      r.RecordHolders[static_cast<std::size_t>(i)] = "Holder" + std::to_string(i + 1);
      ++i;
    }
  }
};

// Four home runs in a game when place 5 holds 4: he enters at place 5, below the older 4.
TEST_F(RecordBookFixture, AnEqualSingleGameMarkEntersBelowTheOlderOne) {
  Fill(kSingleGameHalf, kHomeRuns, {5, 4, 4, 4, 4});
  InLineup(2, 3);
  Bat(2, 3).AtBats = 4;
  Bat(2, 3).HomeRuns = 4;
  Bat(2, 3).BaseHits = 4;
  UpdatePlayerRecords(p, Book(), false, 3, 3);
  const RecordBookRecord& r = Half(kSingleGameHalf, kHomeRuns);
  EXPECT_EQ(Trim(r.RecordHolders[4]), "Last2_3");
  EXPECT_EQ(Trim(r.RecordHolders[3]), "Holder4");
  EXPECT_EQ(Trim(r.RecordTeams[4]), "NYY");
  EXPECT_EQ(Trim(r.RecordOpponents[4]), "BOS");
  EXPECT_EQ(Trim(r.RecordDates[4]), "6/5/1985");
  EXPECT_TRUE(Book().changed[static_cast<std::size_t>(RecordBookRecordNumber(kHomeRuns, kSingleGameHalf) - 1)]);
}

// A team already listed for "Wins" is updated in place; in the all-time book a
// different season year is a new entry.
TEST_F(RecordBookFixture, ATeamSeasonMarkIsUpdatedInPlace) {
  TeamRecord& t = p.directory->TeamTable[2];
  t.ReplayWins = 101;
  Fill(kSeasonHalf, kTeamWins, {110, 100, 90, 80, 70});
  Half(kSeasonHalf, kTeamWins).RecordHolders[1] = "New York";
  Half(kSeasonHalf, kTeamWins).RecordDates[1] = "1984";
  UpdateTeamRecords(p, Book(), false);
  const RecordBookRecord& r = Half(kSeasonHalf, kTeamWins);
  EXPECT_EQ(r.RecordValues, (std::array<std::int16_t, 5>{110, 101, 90, 80, 70}));
  Fill(kSeasonHalf, kTeamWins, {110, 100, 90, 80, 70}, true);
  Half(kSeasonHalf, kTeamWins, true).RecordHolders[1] = "New York";
  Half(kSeasonHalf, kTeamWins, true).RecordDates[1] = "1984";
  UpdateTeamRecords(p, Book(true), true);
  const RecordBookRecord& a = Half(kSeasonHalf, kTeamWins, true);
  EXPECT_EQ(a.RecordValues, (std::array<std::int16_t, 5>{110, 101, 100, 90, 80}));
  EXPECT_EQ(Trim(a.RecordDates[1]), "1985");
  EXPECT_EQ(Trim(a.RecordTeams[1]), "");
}

// A traded player's old entry stays under the old code; the new one starts apart.
TEST_F(RecordBookFixture, ATradedPlayerStartsANewSeasonEntry) {
  Fill(kSeasonHalf, kHomeRuns, {30, 20, 12, 10, 5});
  Half(kSeasonHalf, kHomeRuns).RecordHolders[2] = "Last2_3";
  Half(kSeasonHalf, kHomeRuns).RecordTeams[2] = "BOS";
  Player(2, 3).BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 80;
  BlockLine(Player(2, 3).SplitBattingLines, 1, kReplayKind).AtBats = 300;
  BlockLine(Player(2, 3).SplitBattingLines, 1, kReplayKind).HomeRuns = 15;
  UpdatePlayerRecords(p, Book(), false, 3, 2);
  const RecordBookRecord& r = Half(kSeasonHalf, kHomeRuns);
  EXPECT_EQ(r.RecordValues, (std::array<std::int16_t, 5>{30, 20, 15, 12, 10}));
  EXPECT_EQ(Trim(r.RecordTeams[2]), "NYY");
  EXPECT_EQ(Trim(r.RecordTeams[3]), "BOS");
  EXPECT_EQ(Trim(r.RecordDates[2]), "1985");
}

// Rate marks wait until the team's replay season is complete.
TEST_F(RecordBookFixture, RateMarksWaitForACompleteSeason) {
  constexpr int kBattingAverage = 40;
  BlockLine(Player(2, 3).SplitBattingLines, 1, kReplayKind) = [] {
    StatLine s;
    s.AtBats = 550;
    s.BaseHits = 200;
    return s;
  }();
  Player(2, 3).BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 150;
  TeamRecord& t = p.directory->TeamTable[2];
  t.ReplayWins = 80;
  t.ReplayLosses = 81;
  UpdatePlayerRecords(p, Book(), false, 3, 2);
  EXPECT_EQ(Half(kSeasonHalf, kBattingAverage).RecordValues[0], 0);
  t.ReplayLosses = 82;
  UpdatePlayerRecords(p, Book(), false, 3, 2);
  EXPECT_EQ(Half(kSeasonHalf, kBattingAverage).RecordValues[0], 364);
}

// A team's single-game at-bats count only players who batted, pitched or faced a
// batter; fielding marks go by position number for players.
TEST_F(RecordBookFixture, TeamGameSumsAndFieldingByNumber) {
  InLineup(2, 1);
  Bat(2, 1).AtBats = 5;
  InLineup(2, 2);
  Bat(2, 2).AtBats = 4;
  Field(2, 2, 6).Assists = 9;
  Field(2, 2, 6).GamesAtPosition = 1;
  // Entered the game but never batted: his at-bats (edited in) are left out.
  InLineup(2, 7);
  Bat(2, 7).AtBats = 0;
  Extra(2, 7).GamesPlayed = 1;
  UpdateTeamRecords(p, Book(), false);
  EXPECT_EQ(Half(kSingleGameHalf, kTeamAtBats).RecordValues[0], 9);
  EXPECT_EQ(Trim(Half(kSingleGameHalf, kTeamAtBats).RecordHolders[0]), "New York");
  UpdatePlayerRecords(p, Book(), false, 2, 3);
  EXPECT_EQ(Half(kSingleGameHalf, kAssistsAtShort).RecordValues[0], 9);
}

// A playoff game changes no record unless the bracket asks for it.
TEST_F(RecordBookFixture, PlayoffGamesFollowTheBracketOption) {
  GameState& g = *p.game;
  g.PlayoffGameFlag = "Y";
  p.calendar->PlayoffNumber = 1;
  InLineup(2, 3);
  Bat(2, 3).AtBats = 4;
  Bat(2, 3).HomeRuns = 3;
  UpdateRecordBooks(p);
  EXPECT_EQ(Half(kSingleGameHalf, kHomeRuns).RecordValues[0], 0);
  p.calendar->PlayoffTable[1].PlayoffRecordsOption = 1;
  UpdateRecordBooks(p);
  EXPECT_EQ(Half(kSingleGameHalf, kHomeRuns).RecordValues[0], 3);
}

}  // namespace
}  // namespace bb

/*
 * Checks how a player card opens: which tab comes up, how many season games the player has
 * available, which inner tabs the logs and the history start on, and how a league-wide list entry
 * reaches the working set. The first two go through tables of cases, each with a fresh record and
 * a text that names it on failure. The league list tests fill the league table, open entry 11 and
 * read the slots back. Program state comes from the fixture, so what one loop pass writes is still
 * there in the next.
 */
#include "roster/player_card/card_open.h"

#include <gtest/gtest.h>

#include "roster/player_card/card_fixture.h"
#include "store/corrections/correction_data.h"

namespace bb {
namespace {

using test::CardFixture;

class CardOpenTest : public CardFixture {};

// In each row the tab shown is the last one filled, and `vsTeamTab` is 1 exactly when the first
// one filled is Pitching. So "pitching once for a hitter" fills Batting, then Pitching, and shows
// Pitching while `vsTeamTab` stays 0.
TEST_F(CardOpenTest, OpeningTabFollowsTheMostPlayedPositionAndTheRequests) {
  struct Case {
    const char* what;
    int pitched, caught, shortstop;
    PlayerCardRequest request;
    CardTab tab;
    int vsTeamTab;
    // Compared in order and with repeats: a pitcher opened with both the manager and the once
    // request fills Pitching twice, with Manager in between.
    std::vector<CardTab> filled;
  };
  PlayerCardRequest none;
  PlayerCardRequest forceBat;
  forceBat.forceBattingTab = true;
  PlayerCardRequest forcePitch;
  forcePitch.forcePitchingTab = true;
  // Copied only after `forceBat` has its flag, so both flags are set here; `managerAndOnce`
  // depends on the same order with `manager`.
  PlayerCardRequest both = forceBat;
  both.forcePitchingTab = true;
  PlayerCardRequest manager;
  manager.usageView = true;
  PlayerCardRequest pitchingOnce;
  pitchingOnce.pitchingTabOnce = true;
  PlayerCardRequest managerAndOnce = manager;
  managerAndOnce.pitchingTabOnce = true;
  const std::vector<Case> cases = {
      {"no fielding games", 0, 0, 0, none, CardTab::Batting, 0, {CardTab::Batting}},
      {"a shortstop", 0, 0, 120, none, CardTab::Batting, 0, {CardTab::Batting}},
      {"a pitcher", 30, 0, 0, none, CardTab::Pitching, 1, {CardTab::Pitching}},
      {"as many games pitched as caught", 20, 20, 0, none, CardTab::Pitching, 1, {CardTab::Pitching}},
      {"more caught than pitched", 20, 21, 0, none, CardTab::Batting, 0, {CardTab::Batting}},
      {"forced pitching for a shortstop", 0, 0, 120, forcePitch, CardTab::Pitching, 1, {CardTab::Pitching}},
      {"forced batting for a pitcher", 30, 0, 0, forceBat, CardTab::Batting, 0, {CardTab::Batting}},
      {"both forced: pitching wins", 0, 0, 120, both, CardTab::Pitching, 1, {CardTab::Pitching}},
      {"manager tab after batting", 0, 0, 120, manager, CardTab::Manager, 0, {CardTab::Batting, CardTab::Manager}},
      {"pitching once for a hitter", 0, 0, 120, pitchingOnce, CardTab::Pitching, 0, {CardTab::Batting, CardTab::Pitching}},
      {"manager then pitching once", 30, 0, 0, managerAndOnce, CardTab::Pitching, 1,
       {CardTab::Pitching, CardTab::Manager, CardTab::Pitching}},
  };
  for (const Case& c : cases) {
    PlayerRecord r;
    // Positions 1, 2 and 6 are pitcher, catcher and shortstop. A tie between the first two opens
    // Pitching (20 and 20), while one more game caught (21 against 20) opens Batting.
    GamesAt(r, 1, c.pitched);
    GamesAt(r, 2, c.caught);
    GamesAt(r, 6, c.shortstop);
    const CardOpening o = OpeningTabOf(r, c.request);
    EXPECT_EQ(o.tab, c.tab) << c.what;
    EXPECT_EQ(o.vsTeamTab, c.vsTeamTab) << c.what;
    EXPECT_EQ(o.filled, c.filled) << c.what;
  }
}

// The expected 30 appears twice, for a window that ends on Apr 20 and for an era row without
// games, while 162 is the most a season of 170 games gives. An inactive period from Jun 10 to Jul
// 25 takes 42 games off 162 and leaves 120; one that starts and ends in June takes off none.
TEST_F(CardOpenTest, SeasonGamesAvailableCutsTheSeasonByWindowAndInactivePeriods) {
  struct Case {
    const char* what;
    int fromMonth, fromDay, toMonth, toDay;
    std::array<int, 4> inactive;  // start month, day, stop month, day of period 1
    bool noAdditional;
    int year, league, eraGames;
    int expected;
  };
  const std::vector<Case> cases = {
      {"the whole year", 1, 1, 12, 31, {0, 0, 0, 0}, false, 2000, 1, 162, 162},
      {"from Jul 15 to Sep 30", 7, 15, 9, 30, {0, 0, 0, 0}, false, 2000, 1, 162, 71},
      {"from Apr 1", 4, 1, 12, 31, {0, 0, 0, 0}, false, 2000, 1, 162, 162},
      {"to Apr 20", 1, 1, 4, 20, {0, 0, 0, 0}, false, 2000, 1, 162, 30},
      {"to May 31", 1, 1, 5, 31, {0, 0, 0, 0}, false, 2000, 1, 162, 59},
      {"out from Jun 10 to Jul 25", 1, 1, 12, 31, {6, 10, 7, 25}, false, 2000, 1, 162, 120},
      {"the same period with additional dates off", 1, 1, 12, 31, {6, 10, 7, 25}, true, 2000, 1, 162, 162},
      {"a period within one month", 1, 1, 12, 31, {6, 1, 6, 30}, false, 2000, 1, 162, 162},
      {"a 154-game season", 1, 1, 12, 31, {0, 0, 0, 0}, false, 1920, 1, 154, 154},
      {"never above 162", 1, 1, 12, 31, {0, 0, 0, 0}, false, 1960, 1, 170, 162},
      {"a year 0 reads as 2000", 1, 1, 12, 31, {0, 0, 0, 0}, false, 0, 1, 150, 162},
      {"league 3 reads as league 1 of 2000", 1, 1, 12, 31, {0, 0, 0, 0}, false, 1960, 3, 100, 162},
      {"no era row", 1, 1, 12, 31, {0, 0, 0, 0}, false, 1890, 1, 0, 30},
  };
  for (const Case& c : cases) {
    // Only a year from 1876 on and league 1 or 2 get a row of their own. The 150 games of the year
    // 0 case and the 100 of the league 3 case are therefore never written, and both must come out
    // as 162 from the row of league 1, 2000.
    if (c.eraGames != 0 && c.year >= 1876 && c.league >= 1 && c.league <= 2)
      p().era->EraTable(c.league, c.year).EraSeasonGames = static_cast<std::int16_t>(c.eraGames);
    PlayerRecord r;
    r.StatYear = static_cast<std::int16_t>(c.year);
    r.StatLeague = static_cast<std::int16_t>(c.league);
    r.AvailableFromMonth = static_cast<std::uint8_t>(c.fromMonth);
    r.AvailableFromDay = static_cast<std::uint8_t>(c.fromDay);
    r.AvailableToMonth = static_cast<std::uint8_t>(c.toMonth);
    r.AvailableToDay = static_cast<std::uint8_t>(c.toDay);
    r.InactiveStartMonth[0] = static_cast<std::uint8_t>(c.inactive[0]);
    r.InactiveStartDay[0] = static_cast<std::uint8_t>(c.inactive[1]);
    r.InactiveStopMonth[0] = static_cast<std::uint8_t>(c.inactive[2]);
    r.InactiveStopDay[0] = static_cast<std::uint8_t>(c.inactive[3]);
    EXPECT_EQ(SeasonGamesAvailable(r, p().era->EraTable, c.noAdditional), c.expected) << c.what;
    // The fallback cases read this row, so it is put back to 162 after each pass, whatever a case
    // has written there. Rows of other years keep their values for the rest of the loop.
    p().era->EraTable(1, 2000).EraSeasonGames = 162;
  }
}

TEST_F(CardOpenTest, RecomputedIntoTheWorkingSetAtEachShowing) {
  Player().AvailableFromMonth = 7;
  Player().AvailableFromDay = 15;
  Player().AvailableToMonth = 9;
  Player().AvailableToDay = 30;
  // A stale value that differs from the expected 71, so the check fails if the showing keeps the
  // old number instead of working it out again.
  w().PlayerSeasonGames[1][1] = 5;
  SetSeasonGamesAvailable(p(), 1, 1);
  EXPECT_EQ(w().PlayerSeasonGames[1][1], 71);
  SetSeasonGamesAvailable(p(), 1, 0);  // nobody: nothing changes
  EXPECT_EQ(w().PlayerSeasonGames[1][0], 0);
}

// Inner tab 1 is expected where pitching leads or ties, 0 where batting leads. For the game logs,
// 10 games at position 1 give 1, and 11 games at position 7 turn that to 0.
TEST_F(CardOpenTest, InnerTabsOfTheGameLogsAndTheHistory) {
  PlayerRecord r;
  GamesAt(r, 1, 10);
  EXPECT_EQ(GameLogInnerTab(r), 1);
  Real(r.SplitBattingLines, 1).AtBats = 20;
  Real(r.SplitPitchingLines, 2).AtBats = 20;
  EXPECT_EQ(HistoryInnerTab(r), 1);  // as many against as at bat
  // This at bat goes into the other split, so both splits have to be added up: 20 + 1 = 21 at bats
  // against 20 faced moves the history from tab 1 to tab 0.
  Real(r.SplitBattingLines, 2).AtBats = 1;
  EXPECT_EQ(HistoryInnerTab(r), 0);
  GamesAt(r, 7, 11);
  EXPECT_EQ(GameLogInnerTab(r), 0);
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

TEST_F(CardOpenTest, ALeagueListCopiesThePlayerIntoSlotOnePlaceOne) {
  // Twelve entries make 11 the last valid index, and the listed player's record number is that
  // same 11.
  w().LeaguePlayerTable.assign(12, PlayerRecord{});
  PlayerRecord& listed = w().LeaguePlayerTable[11];
  listed.LastName = "Ostrowski";
  listed.PlayerRecordNumber = 11;
  listed.PlayerTeamNumber = kOtherTeam;
  // Slot 2 and place 5 are set beforehand so that the move to slot 1, place 1 shows up in the
  // checks below.
  w().TeamSlot = 2;
  w().RosterIndex = 5;
  const PlayerCardRequest request = CardFromLeagueList(p(), 11, true);
  EXPECT_EQ(Player(1, 1).LastName, "Ostrowski");
  EXPECT_EQ(w().SlotTeamNumber[1], kOtherTeam);
  EXPECT_EQ(w().CurrentTeam, kOtherTeam);
  EXPECT_EQ(w().TeamSlot, 1);
  EXPECT_EQ(w().RosterIndex, 1);
  EXPECT_EQ(request.slot, 1);
  EXPECT_EQ(request.player, 1);
  EXPECT_EQ(request.team, kOtherTeam);
  EXPECT_TRUE(request.singleCard);
  EXPECT_TRUE(request.fromMainList);
  EXPECT_EQ(request.cardPlayerRecordNumber, 11);
  EXPECT_LE(w().PlayerRatingTable[1][1], 100);
}

// The leader boards' card works in a slot of its own: whichever slots hold teams (a
// game's 1 and 2, the matchup analysis' 3 and 4), none of their players changes.
TEST_F(CardOpenTest, TheLeaderBoardCardLeavesEveryTeamSlotAsItIs) {
  w().LeaguePlayerTable.assign(12, PlayerRecord{});
  PlayerRecord& listed = w().LeaguePlayerTable[11];
  listed.LastName = "Ostrowski";
  listed.PlayerRecordNumber = 11;
  listed.PlayerTeamNumber = kOtherTeam;
  // Each of the twelve players gets a name of his own and a record number from 31 to 63, clear of
  // the listed player's 11. A copy into the wrong slot or place would therefore show. The nickname
  // lives in a separate table and is marked as well, since it could be overwritten on its own.
  for (int slot = 1; slot <= 4; ++slot)
    for (int k = 1; k <= 3; ++k) {
      PlayerRecord& r = Player(slot, k);
      r.LastName = "Slot" + std::to_string(slot) + "Place" + std::to_string(k);
      r.PlayerRecordNumber = static_cast<std::int16_t>(20 + 10 * slot + k);
      w().PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)].Nickname = r.LastName;
    }
  const PlayerCardRequest request = OpenLeaderBoardCard(p(), 11, true);
  EXPECT_EQ(request.slot, kLeaderBoardCardSlot);
  EXPECT_EQ(Player(kLeaderBoardCardSlot, 1).LastName, "Ostrowski");
  // Compared while the card is still open, before `LeagueWideCardClosed` runs, so a slot that was
  // borrowed and later restored would also fail.
  for (int slot = 1; slot <= 4; ++slot)
    for (int k = 1; k <= 3; ++k) {
      const std::string name = "Slot" + std::to_string(slot) + "Place" + std::to_string(k);
      EXPECT_EQ(Player(slot, k).LastName, name);
      EXPECT_EQ(w().PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)].Nickname, name);
    }
  LeagueWideCardClosed(p());
}

// The cards the player database and the player search open look up the home park of
// a player of 2010 whose record holds the tested park; other lists do not. The
// search fixes the league table's copy as well.
TEST_F(CardOpenTest, TheDatabaseAndSearchCardsFixTheHomeParkOfOneSeason) {
  // The correction applies to year 2010, tested park 200 and the name Abe Arm, and gives 12 as the
  // new park. The record below matches each of these, and its 30 at bats and 5 games pitched add
  // up to the playing time of 35.
  CorrectionTableSet set = EmptyCorrectionTableSet();
  ReadCorrectionTableText(set, "Corrections-Home-Parks-2010.txt",
                          "TestedPark 200\nKey FirstSpaceLast Abe Arm | PlayingTime 35 | Value 12\n");
  SetCorrectionTables(p(), std::move(set));
  const struct {
    LeagueCardOpener opener;
    // Park numbers expected after opening: `card` on the copy in slot 1, place 1, and `listed` on
    // the league table entry it was copied from.
    int card, listed;
  } cases[] = {{LeagueCardOpener::Database, 12, 200},
               {LeagueCardOpener::PlayerSearch, 12, 12},
               {LeagueCardOpener::LeaderBoard, 200, 200},
               {LeagueCardOpener::MainList, 200, 200}};
  for (const auto& c : cases) {
    // Refilled on each pass, because the search case leaves park 12 in the table and the next
    // opener has to start from 200 again. The reference below is taken after this, as `assign`
    // invalidates earlier ones.
    w().LeaguePlayerTable.assign(12, PlayerRecord{});
    PlayerRecord& listed = w().LeaguePlayerTable[11];
    listed.FirstName = "Abe";
    listed.LastName = "Arm";
    listed.StatYear = 2010;
    listed.StatParkNumber = 200;
    listed.CombinedBattingLine.AtBats = 30;
    listed.PitchingTotals[0].GamesPitched = 5;
    listed.PlayerRecordNumber = 11;
    listed.PlayerTeamNumber = kOtherTeam;
    OpenLeagueWideCard(p(), 11, c.opener);
    EXPECT_EQ(Player(1, 1).StatParkNumber, c.card) << static_cast<int>(c.opener);
    EXPECT_EQ(w().LeaguePlayerTable[11].StatParkNumber, c.listed) << static_cast<int>(c.opener);
    LeagueWideCardClosed(p());
  }
}

}  // namespace
}  // namespace bb

// The leader-board window's clicks without the window: the player each grid's row
// stands for, heading rows and empty places, the card tab, each main board keeping
// its own places after a print, the hand-over of the player to the card through
// working slot 3, and "Opening Screen" saving only on a change.
#include "reports/leaders/leader_handlers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "leader_league_fixture.h"
#include "records/settings/settings_record.h"
#include "roster/player_card/card_open.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

constexpr int kClickSet = 2;

class LeaderHandlersTest : public test::LeaderLeagueTest {
 protected:
  void SetUp() override {
    LeaderLeagueTest::SetUp();
    // Three batters at shortstop and three pitchers, each ranked differently on the
    // batting, fielding and pitching boards.
    for (int n = 0; n < 3; ++n) {
      PlayerRecord& r = Add("Bat" + std::to_string(n));
      StatLine& l = BlockLine(r.SplitBattingLines, 2, kClickSet);
      l.AtBats = 100;
      l.BaseHits = static_cast<std::int16_t>(20 + 5 * n);
      l.HomeRuns = static_cast<std::uint8_t>(3 - n);
      FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kClickSet, 6))];
      f.GamesAtPosition = 20;
      f.Putouts = 40;
      f.Assists = 40;
      f.FieldingErrors = static_cast<std::uint8_t>(n == 1 ? 0 : 5 + n);
      r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(1, 6))].GamesAtPosition = 20;
    }
    for (int n = 0; n < 3; ++n) {
      PlayerRecord& r = Add("Arm" + std::to_string(n));
      r.PitchingTotals[1].GamesPitched = 5;
      r.PitchingTotals[1].OutsPitched = 90;
      r.PitchingTotals[1].EarnedRuns = static_cast<std::int16_t>(10 - 3 * n);
      r.PitchingTotals[1].Wins = static_cast<std::uint8_t>(n);
      BlockLine(r.SplitPitchingLines, 2, kClickSet).AtBats = 100;
      BlockLine(r.SplitPitchingLines, 2, kClickSet).BaseHits = 25;
    }
  }
  PlayerRecord& Add(const std::string& last) { return AddPlayer(last); }
  LeaderBoardOptions Options() const {
    LeaderBoardOptions o;
    o.statSet = kClickSet;
    return o;
  }
  LeaderBoardsShown Shown() { return BuildShown(Options(), 0, 6); }
  static int First(const TopBoard& b, int place) { return b.Places()[static_cast<std::size_t>(place - 1)].record; }
};

TEST_F(LeaderHandlersTest, EachGridsRowGivesItsOwnPlayerAndTab) {
  const LeaderBoardsShown s = Shown();
  struct Case {
    LeaderGrid grid;
    int board, row, record, tab;
  } cases[] = {
      {LeaderGrid::BattingMain, 0, 1, First(s.batting.main.board, 1), 0},
      {LeaderGrid::BattingMain, 0, 3, First(s.batting.main.board, 3), 0},
      {LeaderGrid::PitchingMain, 0, 2, First(s.pitching.main.board, 2), 1},
      {LeaderGrid::FieldingMain, 0, 1, First(s.fielding.main.board, 1), 0},
      {LeaderGrid::BatSub, 0, 1, First(s.batting.subs[0].board, 1), 0},
      {LeaderGrid::PitchSub, 3, 1, First(s.pitching.subs[3].board, 1), 1},
      {LeaderGrid::FieldSub, 6, 2, First(s.fielding.subs[6].board, 2), 0},
      {LeaderGrid::Mvp, 0, 2, s.races.mvp.records[2], 0},
      // A pitchers'-race row opens the batting tab.
      {LeaderGrid::CyYoung, 0, 1, s.races.cyYoung.records[1], 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.grid));
    ASSERT_NE(c.record, 0);
    const LeaderRowClick click = LeaderRowPlayer(s, c.grid, c.board, c.row);
    EXPECT_EQ(click.record, c.record);
    EXPECT_EQ(click.cardTab, c.tab);
  }
  // The boards rank differently, so the same row of two grids is two players.
  EXPECT_NE(LeaderRowPlayer(s, LeaderGrid::BattingMain, 0, 1).record, LeaderRowPlayer(s, LeaderGrid::FieldingMain, 0, 1).record);
}

TEST_F(LeaderHandlersTest, HeadingRowsAndEmptyPlacesDoNothing) {
  const LeaderBoardsShown s = Shown();
  for (LeaderGrid grid : {LeaderGrid::BattingMain, LeaderGrid::PitchingMain, LeaderGrid::FieldingMain, LeaderGrid::BatSub,
                          LeaderGrid::PitchSub, LeaderGrid::FieldSub, LeaderGrid::Mvp, LeaderGrid::CyYoung}) {
    SCOPED_TRACE(static_cast<int>(grid));
    for (int row : {0, -1, 4, 60, 101}) {
      const LeaderRowClick click = LeaderRowPlayer(s, grid, 0, row);
      EXPECT_EQ(click.record, 0) << row;
      EXPECT_EQ(click.cardTab, 0);
    }
  }
  // A board index outside the secondary boards.
  EXPECT_EQ(LeaderRowPlayer(s, LeaderGrid::BatSub, kSecondaryBoards, 1).record, 0);
  EXPECT_EQ(LeaderRowPlayer(s, LeaderGrid::FieldSub, -1, 1).record, 0);
  // Boards never built have no players.
  EXPECT_EQ(LeaderRowPlayer(LeaderBoardsShown{}, LeaderGrid::BattingMain, 0, 1).record, 0);
}

TEST_F(LeaderHandlersTest, AfterAPrintEachMainGridStillOpensItsOwnRow) {
  LeaderBoardsShown s = Shown();
  const int batter = LeaderRowPlayer(s, LeaderGrid::BattingMain, 0, 2).record;
  const int pitcher = LeaderRowPlayer(s, LeaderGrid::PitchingMain, 0, 2).record;
  LeaderPrintSelection all;
  all.batting = all.pitching = all.fielding = all.mvpCy = true;
  PrintLeaderBoards(p, Options(), 0, all, LeaderPrintSizes::FromLists(20, 20, 20, 10), s);
  // The fielding boards were built last, for the right fielders.
  EXPECT_EQ(s.fielding.position, 9);
  EXPECT_EQ(LeaderRowPlayer(s, LeaderGrid::BattingMain, 0, 2).record, batter);
  EXPECT_EQ(LeaderRowPlayer(s, LeaderGrid::PitchingMain, 0, 2).record, pitcher);
  EXPECT_EQ(LeaderRowPlayer(s, LeaderGrid::FieldingMain, 0, 1).record, 0);  // nobody plays right field
}

TEST_F(LeaderHandlersTest, TheCardGetsThePlayerInItsOwnSlotAndACombinedEntryFromMemory) {
  WorkingSet& w = *p.working;
  w.PlayerTable[1][1].LastName = "Home";
  w.PlayerTable[2][1].LastName = "Away";
  w.SlotTeamNumber[1] = 5;
  w.SlotTeamNumber[2] = 6;
  w.PlayerNickname[1][1] = "Hammer";
  w.PlayerNickname[kLeaderBoardCardSlot][1] = "Lefty";
  // The matchup window's comparison team stays in slot 3.
  w.PlayerTable[3][1].LastName = "Compared";
  // A combined two-team entry: his records stand in memory only.
  PlayerRecord& combined = Add("Moved");
  combined.PlayerTeamNumber = 701;
  const int record = w.LeaguePlayerCount;
  p.reports->ComboTeamsText[static_cast<std::size_t>(record)] = "T1-T2";
  w.LeaguePlayerExtraTable[static_cast<std::size_t>(record)].PoorPlays[5] = 7;

  const PlayerCardRequest request = OpenLeaderBoardCard(p, record, true);
  EXPECT_EQ(request.slot, kLeaderBoardCardSlot);
  EXPECT_EQ(request.player, 1);
  EXPECT_TRUE(request.singleCard);
  EXPECT_EQ(request.cardPlayerRecordNumber, record);
  EXPECT_EQ(w.PlayerTable[kLeaderBoardCardSlot][1].LastName, "Moved");
  EXPECT_EQ(w.PlayerExtraTable[kLeaderBoardCardSlot][1].PoorPlays[5], 7);
  EXPECT_EQ(w.SlotTeamNumber[kLeaderBoardCardSlot], 701);
  EXPECT_EQ(w.TeamSlot, kLeaderBoardCardSlot);
  EXPECT_EQ(p.reports->LeaderboardPlayerNumber, record);
  // The game's slots stay as they were.
  EXPECT_EQ(w.PlayerTable[1][1].LastName, "Home");
  EXPECT_EQ(w.PlayerTable[2][1].LastName, "Away");
  EXPECT_EQ(w.SlotTeamNumber[1], 5);
  EXPECT_EQ(w.SlotTeamNumber[2], 6);
  EXPECT_EQ(w.PlayerNickname[1][1], "Hammer");
  EXPECT_EQ(w.PlayerNickname[kLeaderBoardCardSlot][1], "");
  EXPECT_EQ(w.PlayerTable[3][1].LastName, "Compared");
  LeagueWideCardClosed(p);
  EXPECT_EQ(p.reports->LeaderboardPlayerNumber, 0);
}

TEST_F(LeaderHandlersTest, OpeningScreenSavesOnlyOnAChange) {
  struct Case {
    int before;
    bool ticked;
    bool saved;
    int after;
  } cases[] = {{0, true, true, 4}, {4, true, false, 4}, {4, false, true, 0}, {2, false, false, 2}, {2, true, true, 4}};
  t.SaveSettingsForThisLeague();  // a settings file whose groups are sound
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + (c.ticked ? " ticked" : " cleared"));
    SettingsRecord& r = p.settings->record;
    r.Set(setting::StartUpScreen, static_cast<std::uint8_t>(c.before));
    r.Set(setting::LeaderBoardTab, std::uint8_t{1});
    ASSERT_TRUE(SaveSetupFile(p));
    // A choice kept in memory only: a save would write it too.
    r.Set(setting::LeaderBoardTab, std::uint8_t{3});
    EXPECT_EQ(SetLeaderOpeningScreen(p, c.ticked), c.saved);
    EXPECT_EQ(r.Get(setting::StartUpScreen), c.after);
    LoadSetupFile(p);
    EXPECT_EQ(p.settings->record.Get(setting::LeaderBoardTab), c.saved ? 3 : 1);
    EXPECT_EQ(p.settings->record.Get(setting::StartUpScreen), c.after);
  }
}

}  // namespace
}  // namespace bb

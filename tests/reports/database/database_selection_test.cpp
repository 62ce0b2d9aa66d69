// Which players the database lists: every filter alone and a few together, the
// layouts' own tests, the combined search, and the floor of playing time that keeps
// a long list at 5000 players.
#include "reports/database/database_selection.h"

#include <algorithm>

#include "program/report_state.h"
#include "reports/database/player_database_fixture.h"

namespace bb {
namespace {

using Listed = std::vector<std::string>;

// Four players who differ in what the filters ask: Able bats left, Baker switch-hits and is the
// one of 1990, Cole is in the second league and throws left, Dunn is on team 99, the free agents.
// Dunn is listed only where free agents are asked for.
class DatabaseSelectionTest : public test::PlayerDatabaseFixture {
 protected:
  void SetUp() override {
    // The base class comes first: it cuts the player tables back to one empty record and sets up
    // the teams, so players added before it would be lost.
    PlayerDatabaseFixture::SetUp();
    p.era->EraTable(1, 1990).EraSeasonGames = 162;
    PlayerRecord able = Batter("Able", 1, 300, 6);
    able.Bats = 'L';
    Add(able);
    PlayerRecord baker = Batter("Baker", 2, 100, 2, 30);
    baker.Bats = 'S';
    baker.StatYear = 1990;
    baker.FirstName = "Bo";
    Add(baker);
    PlayerRecord cole = Batter("Cole", 41, 600, 8);
    cole.Throws = 'L';
    cole.StatLeague = 2;
    Add(cole);
    PlayerRecord dunn = Batter("Dunn", 99, 200, 3);
    dunn.OriginalTeam = "NYY";
    Add(dunn);
  }
};

TEST_F(DatabaseSelectionTest, EachFilterAloneAndTogether) {
  struct Case {
    const char* what;
    std::function<void(DatabaseQuery&, DatabaseView&)> set;
    Listed listed;
  };
  // The number given to SetTeamFilter is a place in the team list, not a team number: 3 finds Avon
  // (team 2), 5 finds Wexford (team 1), 2 the second league and 6 the free agents. The minimum of
  // 300 is met by Able's exact 300, so the bound itself counts.
  const Case cases[] = {
      {"nothing", [](DatabaseQuery&, DatabaseView&) {}, {"Able", "Baker", "Cole"}},
      {"one team", [this](DatabaseQuery&, DatabaseView& w) { SetTeamFilter(p, w, 5); }, {"Able"}},
      {"second league", [this](DatabaseQuery&, DatabaseView& w) { SetTeamFilter(p, w, 2); }, {"Cole"}},
      {"free agents only", [this](DatabaseQuery&, DatabaseView& w) { SetTeamFilter(p, w, 6); }, {"Dunn"}},
      {"a team and the free agents",
       [this](DatabaseQuery& d, DatabaseView& w) {
         SetTeamFilter(p, w, 3);
         d.freeAgents = true;
       },
       {"Baker", "Dunn"}},
      {"left-handed batters", [](DatabaseQuery& d, DatabaseView&) { d.bats = 1; }, {"Able"}},
      {"switch hitters", [](DatabaseQuery& d, DatabaseView&) { d.bats = 3; }, {"Baker"}},
      {"left-handed throwers", [](DatabaseQuery& d, DatabaseView&) { d.throws = 1; }, {"Cole"}},
      {"catchers", [](DatabaseQuery& d, DatabaseView&) { d.position = 2; }, {"Baker"}},
      {"300 plate appearances", [](DatabaseQuery& d, DatabaseView&) { d.battingMinimum = 8; }, {"Able", "Cole"}},
      // 3.1 a game of the league's 162: 503 or more.
      {"3.1 a game", [](DatabaseQuery& d, DatabaseView&) { d.battingMinimum = 5; }, {"Cole"}},
      {"from 1986", [](DatabaseQuery& d, DatabaseView&) { d.firstYear = "1986"; }, {"Baker"}},
      {"to 1985", [](DatabaseQuery& d, DatabaseView&) { d.lastYear = "1985"; }, {"Able", "Cole"}},
      {"a year out of range sets no bound", [](DatabaseQuery& d, DatabaseView&) { d.firstYear = "2500"; },
       {"Able", "Baker", "Cole"}},
      {"a text that is no year", [](DatabaseQuery& d, DatabaseView&) { d.lastYear = "abc"; }, {"Able", "Baker", "Cole"}},
      {"name begins", [](DatabaseQuery& d, DatabaseView&) { d.search = "ba"; }, {"Baker"}},
      {"name past the comma", [](DatabaseQuery& d, DatabaseView&) { d.search = "baker,b"; }, {"Baker"}},
      {"first name wrong", [](DatabaseQuery& d, DatabaseView&) { d.search = "baker,x"; }, {}},
      {"a trailing blank counts", [](DatabaseQuery& d, DatabaseView&) { d.search = "Able "; }, {}},
      {"team abbreviation", [](DatabaseQuery& d, DatabaseView&) { d.abbreviation = " co"; }, {"Cole"}},
      {"a free agent's original team",
       [](DatabaseQuery& d, DatabaseView&) {
         // Dunn's team is 99, so the text is matched with his OriginalTeam, NYY, and freeAgents
         // must be on for him to be listed.
         d.abbreviation = "NY";
         d.freeAgents = true;
       },
       {"Dunn"}},
      {"together",
       [](DatabaseQuery& d, DatabaseView&) {
         d.battingMinimum = 8;
         d.bats = 2;
         d.lastYear = "1985";
       },
       {"Cole"}},
  };
  for (const Case& c : cases) {
    // Each case starts from a new query and team filter 0, so no choice of the case before carries
    // over; the copy keeps the team list built in SetUp.
    DatabaseView fresh = v;
    SetTeamFilter(p, fresh, 0);
    DatabaseQuery query;
    c.set(query, fresh);
    v = fresh;
    q = query;
    ASSERT_TRUE(DisplayData(p, v, q)) << c.what;
    EXPECT_EQ(Names(), c.listed) << c.what;
  }
}

TEST_F(DatabaseSelectionTest, PitchingLayoutsAndMinimums) {
  Add(Pitcher("Starter", 1, 600, 30, 30));                  // 200 innings
  Add(Pitcher("Reliever", 2, 150, 10, 9));                  // 50 innings, one relief game
  Add(Pitcher("Spot", 2, 90, 10, 10));                      // only starts
  // 160 innings lie between the two leagues' season lengths: enough for 154 games, too few for
  // 162. The last case can therefore tell which league's length the minimum of an inning a game
  // uses.
  PlayerRecord second = Pitcher("Second", 41, 480, 30, 30);  // 160 innings in a 154-game league
  second.StatLeague = 2;
  Add(second);
  struct Case {
    int layout;
    int pitchingMinimum;
    Listed listed;
  } cases[] = {
      // A built-in layout lists by name.
      {2, 0, {"Reliever", "Second", "Spot", "Starter"}},
      {21, 0, {"Reliever"}},                  // "Relief Pitching": 10 games, 9 starts
      {20, 0, {"Reliever", "Second", "Spot", "Starter"}},  // "Starting Pitching"
      {2, 3, {"Second", "Starter"}},          // 100 innings
      {2, 1, {"Starter"}},                    // an inning a game of league 1's 162, for league 2 too
  };
  for (const auto& c : cases) {
    q = DatabaseQuery{};
    q.layout = c.layout;
    // The layout's choices are written into the query first and the case's minimum follows, so
    // that it is the one in force at the fill.
    ShowLayoutChoices(q, ChooseDatabaseLayout(p, c.layout));
    q.pitchingMinimum = c.pitchingMinimum;
    ASSERT_TRUE(DisplayData(p, v, q));
    EXPECT_EQ(Names(), c.listed) << c.layout << " " << c.pitchingMinimum;
  }
}

TEST_F(DatabaseSelectionTest, ACombinedSearchChangesOnlyAtRefreshAndKeepsTheEarlierPlayers) {
  q.search = "ab";
  ASSERT_TRUE(Refill());
  EXPECT_EQ(Names(), Listed{"Able"});
  q.comboSearch = true;
  q.search = "co";
  const int fills = v.fills;
  EXPECT_FALSE(Refill());
  EXPECT_EQ(v.fills, fills);
  EXPECT_EQ(Names(), Listed{"Able"});
  // With comboSearch on, the new text waits for a request. The fill that answers it adds Cole to
  // Able and sets the request back to 0.
  RequestDatabaseRefresh(p);
  ASSERT_TRUE(Refill());
  EXPECT_EQ(Names(), (Listed{"Able", "Cole"}));
  EXPECT_EQ(p.reports->Database.RefreshRequested, 0);
  // The earlier players still face the layout's tests and the minimums.
  q.battingMinimum = 10;  // 500 PA
  // The earlier request was used up by its fill, so the new minimum needs another; Able's 300 then
  // falls short and Cole's 600 passes.
  RequestDatabaseRefresh(p);
  ASSERT_TRUE(Refill());
  EXPECT_EQ(Names(), Listed{"Cole"});
}

TEST_F(DatabaseSelectionTest, RecordsPutRightInMemoryAndGuardedNumbers) {
  PlayerRecord old = Batter("Early", 1, 300);
  // A year before 1880 and a player not marked for the batters' list: the fill raises the year to
  // 1880 and sets ListWithBatters, and Early is listed like the others.
  old.StatYear = 1875;
  old.ListWithBatters = 0;
  const int early = Add(old);
  PlayerRecord stranger = Batter("Stranger", 777, 300);  // combined entry number, real stats
  Add(stranger);
  PlayerRecord far = Batter("Far", 600, 300);  // a team number past the filter's table
  Add(far);
  ASSERT_TRUE(Refill());
  EXPECT_EQ(Names(), (Listed{"Able", "Baker", "Cole", "Early"}));
  // The record number is also the index, since entry 0 of the table is an empty record. Reading it
  // after the fill shows that the league's table itself was changed, not a copy.
  const PlayerRecord& e = p.working->LeaguePlayerTable[static_cast<std::size_t>(early)];
  EXPECT_EQ(e.StatYear, 1880);
  EXPECT_EQ(e.ListWithBatters, 1);
}

// Leading blanks are skipped, a minus is kept and reading ends at the first other character, so "
// 19x" gives 19; a text that starts with no number gives 0.
TEST(DatabaseTypedYear, LeadingNumbers) {
  EXPECT_EQ(TypedNumber("1985"), 1985);
  EXPECT_EQ(TypedNumber(" 19x"), 19);
  EXPECT_EQ(TypedNumber("x19"), 0);
  EXPECT_EQ(TypedNumber(""), 0);
  EXPECT_EQ(TypedNumber("-5"), -5);
}

// Built on the bare fixture, without the four players above, because the counts here have to be
// exact.
class DatabaseRowLimitTest : public test::PlayerDatabaseFixture {};

TEST_F(DatabaseRowLimitTest, ExactlyTheLimitFitsAndOneMoreRaisesTheFloor) {
  // At-bats run from 10 to 16, so the whole crowd lies below the first step of 100.
  for (int i = 0; i < kDatabaseMaximumRows; ++i) Add(Batter("P" + std::to_string(i), 1, 10 + i % 7));
  ASSERT_TRUE(Fill(0));
  EXPECT_FALSE(v.result.notAllShown);
  EXPECT_EQ(Grid().Rows(), kDatabaseMaximumRows + 1);
  EXPECT_EQ(p.reports->Database.FoundPlayerCount, kDatabaseMaximumRows);
  // One more: the players under 100 at-bats plus walks drop out.
  PlayerRecord busy = Batter("Busy", 1, 400);
  Add(busy);
  ASSERT_TRUE(Refill());
  EXPECT_TRUE(v.result.notAllShown);
  EXPECT_EQ(v.result.activityFloor, 100);
  EXPECT_EQ(Names(), Listed{"Busy"});
  EXPECT_EQ(p.reports->Database.FoundPlayerList, std::vector<int>{kDatabaseMaximumRows + 1});
}

// Activity is the larger of real outs pitched and combined at-bats plus walks: player 3010 has 10
// + 3 = 13 against 3010 outs, so 3010. With a limit of 5000, a floor of 500 would still pass 5053
// of the 6000 and 600 passes 4863, so the floor is 600.
TEST_F(DatabaseRowLimitTest, TheFloorIsTheOneTheRestartsWouldReach) {
  // Activities 0..5999 (at-bats) and, for every tenth, as many outs pitched more.
  for (int i = 0; i < 6000; ++i) {
    PlayerRecord r = Batter("P" + std::to_string(i), 1, std::max(1, i % 3000));
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(i % 3000);
    r.CombinedBattingLine.BasesOnBalls = static_cast<std::int16_t>(i >= 3000 ? 3 : 0);
    if (i % 10 == 0) r.PitchingTotals[kRealKind - 1].OutsPitched = static_cast<std::int16_t>(i);
    Add(r);
  }
  ASSERT_TRUE(Fill(0));
  // The floor rises by hundreds until what passes it fits.
  std::vector<int> activity;
  for (int r = 1; r < static_cast<int>(p.working->LeaguePlayerTable.size()); ++r) {
    const PlayerRecord& x = p.working->LeaguePlayerTable[static_cast<std::size_t>(r)];
    activity.push_back(std::max<int>(x.PitchingTotals[0].OutsPitched, x.CombinedBattingLine.AtBats + x.CombinedBattingLine.BasesOnBalls));
  }
  int floor = 0;
  auto passing = [&] { return std::count_if(activity.begin(), activity.end(), [&](int a) { return a >= floor; }); };
  while (passing() > kDatabaseMaximumRows) floor += 100;
  EXPECT_EQ(v.result.activityFloor, floor);
  EXPECT_EQ(Grid().Rows() - 1, passing());
  EXPECT_LE(Grid().Rows() - 1, kDatabaseMaximumRows);
  // The found list holds exactly the shown players, in record order.
  std::vector<int> shown;
  for (int row = 1; row < Grid().Rows(); ++row) shown.push_back(std::stoi(Grid().Cell(row, Grid().Columns() - 1)));
  std::vector<int> found = p.reports->Database.FoundPlayerList;
  // Rows stand by name, where P10 comes before P2, so their record numbers are sorted first;
  // `found` is left as it is, which tests its order too.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(found, shown);
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

// Both bounds count, 1880 and 2100. "187" is what stands in the box before a fourth digit, and
// must not start a fill.
TEST(DatabaseTypedYear, OnlyAYearFrom1880FillsAtOnce) {
  for (const char* typed : {"1880", "2100", " 1985"}) EXPECT_TRUE(TypedYearFills(typed)) << typed;
  for (const char* typed : {"1875", "187", "2101", "", "abc"}) EXPECT_FALSE(TypedYearFills(typed)) << typed;
}

}  // namespace
}  // namespace bb

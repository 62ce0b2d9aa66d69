// The statistic columns of the player database, family by family: each case names a
// category, sets up a record, chooses Real or Replay and expects the cell's text,
// worked out by hand from a small fixture. Where another part of the program works
// out one of these figures too (the custom leaders' catalogue, the pitcher's rate
// statistics), the two must agree.
#include <cmath>
#include <functional>
#include <set>

#include "engine/stats/pitcher_rates.h"
#include "engine/stats/rate_text.h"
#include "platform/bytes/bytes.h"
#include "program/catalog_state.h"
#include "records/park/ballpark_record.h"
#include "records/player/player_satellites.h"
#include "reports/custom_leaders/stat_catalogue.h"
#include "reports/database/columns/column_catalogue.h"
#include "reports/database/player_database_build.h"
#include "reports/database/player_database_fixture.h"
#include "store/league/league_records.h"
#include "store/team/player_nicknames.h"
#include "support/stat_lines.h"

namespace bb {
namespace {

using Texts = std::vector<std::string>;
using Prepare = std::function<void(PlayerRecord&, PlayerExtraRecord&)>;

// The counts in the order the tables below give them.
void SetLine(StatLine& l, int ab, int h, int d, int t, int hr, int bb, int k, int rbi, int ibb, int hbp, int sh, int sf) {
  // The order changes here: test::Line takes hit by pitch before intentional walks and the runs
  // batted in last, while the tables below give runs batted in, intentional walks and then hit by
  // pitch. All are plain ints, so a mix-up would compile without a word.
  l = test::Line(ab, h, d, t, hr, bb, k, hbp, ibb, sh, sf, rbi);
}

// The fixture player. Real batting: against left-handers 100 AB, 30 H, 5 2B, 1 3B,
// 4 HR, 10 BB, 20 K, 15 RBI, 2 IBB, 1 HBP, 2 SH, 1 SF; against right-handers 300 AB,
// 80 H, 15 2B, 2 3B, 12 HR, 30 BB, 60 K, 45 RBI, 3 IBB, 3 HBP, 1 SH, 3 SF; so in all
// 400 AB, 110 H, 20 2B, 3 3B, 16 HR, 40 BB, 80 K, 60 RBI, 5 IBB, 4 HBP, 3 SH, 4 SF,
// 451 PA and 184 total bases. Replay batting: 20 AB 5 H 1 HR against left-handers,
// 60 AB 20 H 4 2B 3 HR 6 BB 10 K against right-handers.
PlayerRecord Fixture() {
  PlayerRecord r = test::LeaguePlayer("Fixture", 1);
  // He is listed with both batters and pitchers, so the same record can serve either kind of
  // column.
  r.ListWithBatters = r.ListWithPitchers = 1;
  // Year and league together choose the era row, EraTable(1, 1985), and the park number chooses
  // the factors. The plus columns read all three, and their tests change one at a time.
  r.StatYear = 1985;
  r.StatLeague = 1;
  r.StatParkNumber = 1;
  // BlockLine takes the hand first, 1 for left and 2 for right, and then the kind. A season figure
  // is the sum of the two hands: 100 + 300 at-bats, 4 + 12 home runs.
  SetLine(BlockLine(r.SplitBattingLines, 1, kRealKind), 100, 30, 5, 1, 4, 10, 20, 15, 2, 1, 2, 1);
  SetLine(BlockLine(r.SplitBattingLines, 2, kRealKind), 300, 80, 15, 2, 12, 30, 60, 45, 3, 3, 1, 3);
  SetLine(BlockLine(r.SplitBattingLines, 1, kReplayKind), 20, 5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0);
  SetLine(BlockLine(r.SplitBattingLines, 2, kReplayKind), 60, 20, 4, 0, 3, 6, 10, 0, 0, 0, 0, 0);
  // Entry 0 holds the real extras and entry 1 the replay ones, one less than the number of the
  // set.
  BattingExtraLine& e = r.BattingExtrasByKind[0];
  e.GamesPlayed = 110;
  e.BatterRuns = 55;
  e.StolenBases = 20;
  e.CaughtStealing = 5;
  e.GrandSlams = 1;
  e.GroundedIntoDoublePlays = 9;
  BattingExtraLine& re = r.BattingExtrasByKind[1];
  re.GamesPlayed = 22;
  re.CurrentHitStreak = 4;
  re.LongestHitStreak = 11;
  return r;
}

// Takes a column by its category name through the same steps as the window: a user layout is made,
// planned and displayed for one record. Category turns the name into its number, Cells fills
// several columns, Cell fills one, and Check runs a table of cases.
class DatabaseColumnsTest : public test::PlayerDatabaseFixture {
 protected:
  int Category(const std::string& name) {
    const auto& names = p.settings->tables.StatCategoryNames;
    // Counting starts at 1 because 0 stands for no category in a layout. Names are trimmed and put
    // in upper case before the comparison. An unknown name records a failure and gives 0, which
    // yields no column, so Cell's at(0) then throws instead of returning some other column's text.
    for (std::size_t n = 1; n < names.size(); ++n)
      if (UpperCase1252(Trim(names[n])) == name) return static_cast<int>(n);
    ADD_FAILURE() << "no category is named " << name;
    return 0;
  }
  // The cells of `names` for the record, through the catalogue's routing.
  Texts Cells(const std::vector<std::string>& names, const PlayerRecord& record, const PlayerExtraRecord& extra,
              int statSet, const PlayoffStatsRecord& playoff = {}) {
    std::vector<int> categories;
    for (const std::string& n : names) categories.push_back(Category(n));
    // Layout 70 is overwritten on each call, so nothing of an earlier probe is left in the plan.
    UserLayout(70, "Probe", categories);
    const std::vector<ColumnPlan> plan = PlanColumns(p, 70);
    // The cell gets a copy it may change, since the caller's record is const and is often used
    // again afterwards.
    PlayerRecord r = record;
    Texts row(plan.size());
    const std::string none;
    // A new fill for each call means that norms or run environments worked out for an earlier
    // record aren't reused. The plus tests change the era row between calls and depend on this.
    ColumnFill fill;
    Texts headings(plan.size());
    DisplayPlayer(plan, PlayerCell{p, r, &extra, playoff, 1, statSet, 0, none, 0, 0, &headings, &fill}, row, 0, 0);
    return row;
  }
  // The cells of layout `layout` (a playoff layout) for record r, as its routine fills them.
  Texts PlayoffRow(int layout, int r) {
    const std::vector<ColumnPlan> plan = PlanColumns(p, layout);
    const std::string name = DatabaseLayoutName(p, layout);
    Texts row(plan.size());
    const std::string none;
    PlayerRecord& x = p.working->LeaguePlayerTable[static_cast<std::size_t>(r)];
    // The last argument picks the playoff rules, 1 for batting and 2 for pitching, where the
    // ordinary columns pass 0. It follows from the layout's name. The playoff cells get no extras,
    // heading row or fill.
    DisplayPlayer(plan, PlayerCell{p, x, nullptr, DatabasePlayoff(p, r), r, 1, 0, none, 0, 0, nullptr, nullptr}, row, 0,
                  name == "Playoff Batting" ? 1 : 2);
    return row;
  }
  std::string Cell(const std::string& name, const PlayerRecord& r, const PlayerExtraRecord& x, int statSet) {
    return Cells({name}, r, x, statSet).at(0);
  }
  struct Case {
    const char* name;
    int statSet;
    Prepare setup;  // null: the fixture as it stands
    const char* text;
  };
  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      // Each case starts from a new fixture and empty extras, so one setup can't influence the
      // next and the order of the cases doesn't matter.
      PlayerRecord r = Fixture();
      PlayerExtraRecord x;
      if (c.setup) c.setup(r, x);
      EXPECT_EQ(Cell(c.name, r, x, c.statSet), c.text) << c.name << " with set " << c.statSet;
    }
  }
};

TEST_F(DatabaseColumnsTest, BattingCountsAndRates) {
  // Clears the batting lines but leaves the steals and double plays, which are kept apart from
  // them. That is why total average still has something to count: 20 / (5 + 9) = 1.429.
  auto noBats = [](PlayerRecord& r, PlayerExtraRecord&) { r.SplitBattingLines = {}; };
  // Two walks and no at-bat: on base is 2 / 2 = 1.000 while slugging has no basis and counts as 0,
  // so their sum is 1.000 too.
  auto twoWalks = [](PlayerRecord& r, PlayerExtraRecord&) {
    r.SplitBattingLines = {};
    BlockLine(r.SplitBattingLines, 2, kRealKind).BasesOnBalls = 2;
  };
  auto steals = [](int sb, int cs) {
    return [sb, cs](PlayerRecord& r, PlayerExtraRecord&) {
      r.BattingExtrasByKind[0].StolenBases = static_cast<std::uint8_t>(sb);
      r.BattingExtrasByKind[0].CaughtStealing = static_cast<std::uint8_t>(cs);
    };
  };
  // Plate appearances are 400 + 40 + 4 + 3 + 4 = 451, and total bases 110 + 20 + 2 * 3 + 3 * 16 =
  // 184. On base plus slugging adds the unrounded rates, .34375 + .46 = .80375, shown as .804.
  // Isolated power is .460 less .275.
  Check({
      {"PLATE APPEARANCES", 1, nullptr, "451"},
      {"GAMES PLAYED", 1, nullptr, "110"},
      {"GAMES PLAYED", 2, nullptr, "22"},
      {"AT BATS", 1, nullptr, "400"},
      {"HITS", 1, nullptr, "110"},
      {"DOUBLES", 1, nullptr, "20"},
      {"TRIPLES", 1, nullptr, "3"},
      {"HOME RUNS", 1, nullptr, "16"},
      {"HOME RUNS", 2, nullptr, "4"},
      {"RUNS", 1, nullptr, "55"},
      {"RUNS BATTED IN", 1, nullptr, "60"},
      {"BASE ON BALLS", 1, nullptr, "40"},
      {"STRIKEOUTS", 1, nullptr, "80"},
      {"HIT BY PITCH", 1, nullptr, "4"},
      {"INTENTIONAL WALKS", 1, nullptr, "5"},
      {"STOLEN BASES", 1, nullptr, "20"},
      {"CAUGHT STEALING", 1, nullptr, "5"},
      {"SACRIFICE HITS", 1, nullptr, "3"},
      {"SACRIFICE FLIES", 1, nullptr, "4"},
      {"GRAND SLAMS", 1, nullptr, "1"},
      {"TOTAL BASES", 1, nullptr, "184"},
      {"GROUND INTO DOUBLE PLAY", 1, nullptr, "9"},
      // 110 / 400; 154 / 448 = .34375; 184 / 400.
      {"BATTING AVERAGE", 1, nullptr, ".275"},
      {"ON BASE PCT", 1, nullptr, ".344"},
      {"SLUGGING PCT", 1, nullptr, ".460"},
      {"ON BASE + SLUG", 1, nullptr, ".804"},
      {"ISOLATED POWER", 1, nullptr, ".185"},
      // (184 + 40 + 4 + 20) / (400 - 110 + 5 + 9) = 248 / 304.
      {"TOTAL AVERAGE", 1, nullptr, ".816"},
      {"STOLEN BASE PCT", 1, nullptr, ".800"},
      {"STOLEN BASE PCT", 1, steals(0, 3), ".000"},
      // Ten times the home runs per at-bat.
      {"HOME RUN%", 1, nullptr, "0.4"},
      // 41 / 112 + 49 / 100; 113 / 336 + 135 / 300.
      {"ON BASE + SLUG VS L", 1, nullptr, ".856"},
      {"ON BASE + SLUG VS R", 1, nullptr, ".786"},
      // Replay: 25 hits in 80 at-bats is .3125, a half rounded away from zero.
      {"BATTING AVERAGE", 2, nullptr, ".313"},
      // No at-bats at all.
      {"BATTING AVERAGE", 1, noBats, ".000"},
      {"SLUGGING PCT", 1, noBats, ".000"},
      {"ISOLATED POWER", 1, noBats, ".000"},
      {"HOME RUN%", 1, noBats, "0.0"},
      // No at-bats but his steals: (20) / (5 + 9).
      {"TOTAL AVERAGE", 1, noBats, "1.429"},
      {"ON BASE PCT", 1, twoWalks, "1.000"},
      {"ON BASE + SLUG", 1, twoWalks, "1.000"},
  });
}

TEST_F(DatabaseColumnsTest, RunsCreatedPer27OutsIsTheLeadersFigure) {
  PlayerRecord r = Fixture();
  const ListRunsCreated rc = CalcListBatterRunsCreated(r, 1, 400);
  // A blank figure from the leaders' routine would make the comparison below worthless, so it is
  // ruled out first.
  ASSERT_FALSE(Trim(rc.SplitRcText[3]).empty());
  const std::string cell = Cell("RUNS CREATED/27 OUTS", r, {}, 1);
  // The numbers are compared and not the texts, which may be laid out differently; the check after
  // this one wants a decimal point in the cell.
  EXPECT_DOUBLE_EQ(ParseStatText(cell), ParseStatText(rc.SplitRcText[3]));
  EXPECT_NE(cell.find('.'), std::string::npos);
}

TEST_F(DatabaseColumnsTest, SplitFamiliesAndTheirSums) {
  // The pinch line has 3 hits in 12 at-bats, with a double and a home run: .250, and 3 + 1 + 3 = 7
  // total bases, so 7 / 12 = .583.
  auto pinch = [](PlayerRecord& r, PlayerExtraRecord&) { SetLine(r.PinchBattingLine, 12, 3, 1, 0, 1, 2, 4, 3, 0, 0, 0, 0); };
  // Against left-handers he reaches base 30 + 10 + 1 = 41 times in 100 + 10 + 1 + 1 = 112, or
  // .366. Against right-handers the bases are 80 + 15 + 4 + 36 = 135 in 300 at-bats, or .450.
  Check({
      {"DOUBLES VS LEFTY", 1, nullptr, "5"},
      {"DOUBLES VS RIGHTY", 1, nullptr, "15"},
      {"TOTAL BASES VS RIGHTY", 1, nullptr, "135"},
      {"BATTING AVERAGE VS LEFTY", 1, nullptr, ".300"},
      {"ON BASE PCT VS LEFTY", 1, nullptr, ".366"},
      {"SLUGGING PCT VS RIGHTY", 1, nullptr, ".450"},
      {"STRIKEOUTS VS RIGHTY", 2, nullptr, "10"},
      // The pinch line is the league's own, whatever the set.
      {"AT BATS AS PINCH HITTER", 1, pinch, "12"},
      {"AT BATS AS PINCH HITTER", 2, pinch, "12"},
      {"BATTING AVERAGE AS PINCH HITTER", 1, pinch, ".250"},
      {"TOTAL BASES AS PINCH HITTER", 2, pinch, "7"},
      {"SLUGGING PCT AS PINCH HITTER", 2, pinch, ".583"},
  });
  // The two hands add up to the season.
  for (int set : {1, 2}) {
    // Real gives 4 + 12 = 16 and replay 1 + 3 = 4. A hand taken from the wrong set would break the
    // sum in one of the two passes.
    const Texts t = Cells({"HOME RUNS VS LEFTY", "HOME RUNS VS RIGHTY", "HOME RUNS"}, Fixture(), {}, set);
    EXPECT_EQ(std::stoi(t[0]) + std::stoi(t[1]), std::stoi(t[2])) << set;
  }
}

TEST_F(DatabaseColumnsTest, SituationsAndStealsByBase) {
  // The zeros are chosen on purpose: no at-bats with the bases loaded and no tries for third give
  // rates without a basis, which the two families treat differently.
  auto situations = [](PlayerRecord& r, PlayerExtraRecord&) {
    r.RispAtBats = 40, r.RispHits = 13, r.RispHomeRuns = 2, r.RispRbi = 20;
    r.TwoOutRispAtBats = 15, r.TwoOutRispHits = 4;
    r.LoadedAtBats = 0, r.LoadedHits = 0;
    r.StealsOfSecond = 10, r.CaughtStealingSecond = 2;
    r.StealsOfThird = 0, r.CaughtStealingThird = 0;
    r.StealsOfHome = 3, r.CaughtStealingHome = 1;
  };
  // The situations give the same counts for either set: 13 / 40 = .325 and 4 / 15 = .267, with
  // .000 when there are no at-bats. Steals by base show a percentage with one decimal, 10 / 12 =
  // 83.3 and 3 / 4 = 75.0, and leave the cell blank when nobody tried for the base.
  Check({
      {"AT BATS WITH RISP", 1, situations, "40"},
      {"AT BATS WITH RISP", 2, situations, "40"},
      {"HITS WITH RISP", 1, situations, "13"},
      {"HOME RUNS WITH RISP", 2, situations, "2"},
      {"RUNS BATTED IN WITH RISP", 2, situations, "20"},
      {"BATTING AVERAGE WITH RISP", 1, situations, ".325"},
      {"BATTING AVERAGE WITH RISP - 2 OUT", 1, situations, ".267"},
      {"AT BATS WITH RISP - 2 OUT", 1, situations, "15"},
      {"BATTING AVERAGE WITH BASES LOADED", 1, situations, ".000"},
      {"HITS WITH BASES LOADED", 1, situations, "0"},
      // Steals by base are the league's games: Real shows nothing.
      {"STEALS OF 2ND", 1, situations, ""},
      {"CAUGHT STEALING HOME", 1, situations, ""},
      {"STEALS OF 2ND PCT", 1, situations, ""},
      {"STEALS OF 2ND", 2, situations, "10"},
      {"CAUGHT STEALING 2ND", 2, situations, "2"},
      {"STEALS OF HOME", 2, situations, "3"},
      {"CAUGHT STEALING HOME", 2, situations, "1"},
      {"STEALS OF 2ND PCT", 2, situations, "83.3"},
      {"STEALS OF 3RD PCT", 2, situations, ""},
      {"STEALS OF HOME PCT", 2, situations, "75.0"},
      // Streaks come from the replay line whatever the set.
      {"CURRENT HIT STREAK", 1, nullptr, "4"},
      {"LONG HIT STREAK", 1, nullptr, "11"},
  });
}

TEST_F(DatabaseColumnsTest, PitcherAndCatcherCounters) {
  // Innings are kept as outs, so 30 outs are 10 innings and 81 are 27. Where a field is a list,
  // such as the pickoffs {1, 2, 0}, its entries go by set, real first; the inherited runners show
  // their first entry for both sets.
  auto counters = [](PlayerRecord& r, PlayerExtraRecord& x) {
    x.InheritedRunners = {12, 0};
    x.InheritedRunnersScored = {5, 0};
    x.PitchesThrown = 100;
    x.StrikesThrown = 38;  // the balls among them
    x.RunSupportRuns = {20, 0};
    x.RunSupportOuts = {81, 0};
    x.CatcherPickoffs = {1, 2, 0};
    r.PitchingTotals[1].GamesPitched = 4;
    r.PitchingTotals[1].OutsPitched = 30;
    r.PitchingTotals[0].OutsPitched = 10;
    r.PitchingTotals[0].Pickoffs = 3;
    SetLine(BlockLine(r.SplitPitchingLines, 1, kRealKind), 20, 2, 0, 0, 0, 1, 5, 0, 0, 0, 0, 0);
    SetLine(BlockLine(r.SplitPitchingLines, 2, kRealKind), 20, 3, 0, 0, 0, 2, 5, 0, 0, 0, 0, 0);
    r.CatcherStolenBasesAllowed = {3, 0, 0};
    r.CatcherCaughtStealing = {1, 0, 0};
    r.PitcherStolenBasesAllowed = {0, 0, 0};
    r.PitcherCaughtStealing = {2, 0, 0};
    r.QualityStarts = {6, 2};
  };
  // Takes away the pitches and the replay pitching line together, so every pitch rate loses its
  // divisor.
  auto noPitches = [](PlayerRecord& r, PlayerExtraRecord& x) {
    x.PitchesThrown = 0;
    r.PitchingTotals[1] = {};
  };
  // Strikes are the pitches less the balls, (100 - 38) / 100 = 62.0. Inherited runners that scored
  // are 5 / 12 = 41.7. The per-inning figure is 8 / (10 / 3) = 2.400. Without a basis the strike
  // percentage reads 0.0, while pitches per game and per inning stay blank, so the two can't be
  // given one common rule for zero.
  Check({
      {"INHERITED RUNNERS", 1, counters, "12"},
      {"INHERITED RUNNERS SCORED", 2, counters, "5"},
      {"INHERITED RUNNERS SCORED%", 2, counters, "41.7"},
      {"INHERITED RUNNERS SCORED%", 2, nullptr, "0.0"},
      // Pitch counts are the league's games: Real shows 0.
      {"PITCHES", 1, counters, "0"},
      {"STRIKE%", 1, counters, "0"},
      {"PITCHES/G", 1, counters, "0"},
      {"PITCHES/IP", 1, counters, "0"},
      {"PITCHES", 2, counters, "100"},
      {"STRIKE%", 2, counters, "62.0"},
      {"PITCHES/G", 2, counters, "25.0"},
      {"PITCHES/IP", 2, counters, "10.0"},
      {"STRIKE%", 2, noPitches, "0.0"},
      {"PITCHES/G", 2, noPitches, ""},
      {"PITCHES/IP", 2, noPitches, ""},
      {"CATCHER SB", 1, counters, "3"},
      {"CATCHER CS", 1, counters, "1"},
      {"CATCHER SB%", 1, counters, "75.0"},
      {"CATCHER PICKOFFS", 2, counters, "2"},
      {"PITCHER SB%", 1, counters, "0.0"},
      {"PITCHER CS", 1, counters, "2"},
      {"PITCHER PICKOFFS", 1, counters, "3"},
      // 20 runs in 27 innings.
      {"PITCHER RUN SUPPORT", 1, counters, "6.67"},
      {"PITCHER RUN SUPPORT", 1, nullptr, "0.00"},
      // 3 walks and 5 hits in 10 outs: per inning, whatever the name says.
      {"WALKS + HITS/9 INNINGS", 1, counters, "2.400"},
      {"WALKS + HITS/9 INNINGS", 2, counters, ".000"},
      {"QUALITY STARTS", 1, counters, "6"},
      {"QUALITY STARTS", 2, counters, "2"},
  });
}

// The fixture pitcher: 7 real outs in 3 games, 1 start, 5 saves in 4 opportunities
// (as an import may leave it), no wins and 5 losses, 4 earned runs; against him 10
// AB, 4 H, 1 2B, 1 HR, 2 BB, 3 K, 1 HBP, 1 SF against left-handers and 20 AB, 5 H,
// 1 3B, 1 BB, 6 K against right-handers.
void SetPitcher(PlayerRecord& r, PlayerExtraRecord&) {
  // Seven outs are written 2.1: two innings and one out. The part after the point counts outs and
  // is not a decimal fraction, but the rates use the true 7 / 3.
  PitchingTotalsLine& t = r.PitchingTotals[0];
  t.GamesPitched = 3, t.GamesStarted = 1, t.GamesFinished = 2, t.CompleteGames = 1, t.Saves = 5;
  t.SaveOpportunities = 4, t.Holds = 2, t.Wins = 0, t.Losses = 5, t.Shutouts = 1, t.WildPitches = 2, t.Balks = 1;
  t.BattersFaced = 36, t.PitcherRunsAllowed = 6, t.EarnedRuns = 4, t.OutsPitched = 7;
  // The two hands together give 30 at-bats, 9 hits, 3 walks, 9 strikeouts and 5 runs batted in,
  // the sums the columns without a hand have to show.
  SetLine(BlockLine(r.SplitPitchingLines, 1, kRealKind), 10, 4, 1, 0, 1, 2, 3, 3, 1, 1, 0, 1);
  SetLine(BlockLine(r.SplitPitchingLines, 2, kRealKind), 20, 5, 0, 1, 0, 1, 6, 2, 0, 0, 1, 0);
}

TEST_F(DatabaseColumnsTest, PitchingTotalsRatesAndHands) {
  // Outs are 0 but two walks remain, so the walk rate meets a divisor of zero. With a third of an
  // inning in its place it gives 2 * 9 * 3 = 54.0.
  auto noOuts = [](PlayerRecord& r, PlayerExtraRecord& x) {
    SetPitcher(r, x);
    r.PitchingTotals[0].OutsPitched = 0;
    r.SplitPitchingLines = {};
    BlockLine(r.SplitPitchingLines, 2, kRealKind).BasesOnBalls = 2;
  };
  auto wins = [](int w, int l) {
    return [w, l](PlayerRecord& r, PlayerExtraRecord&) {
      r.PitchingTotals[0].Wins = static_cast<std::uint8_t>(w);
      r.PitchingTotals[0].Losses = static_cast<std::uint8_t>(l);
    };
  };
  // The values 8, 9 and 0 cover the inning text where it turns over: 2.2, then 3.0 and not 2.3,
  // and 0.0 for no outs.
  auto outs = [](int n) { return [n](PlayerRecord& r, PlayerExtraRecord&) { r.PitchingTotals[0].OutsPitched = static_cast<std::int16_t>(n); }; };
  // The earned run average is 4 * 9 / (7 / 3) = 15.43. Opponents' bases are 8 against left-handers
  // and 5 + 2 = 7 against right-handers, so 15 / 30 = .500. Five saves in four chances read 1.250:
  // the save percentage isn't capped at one.
  Check({
      {"GAMES PITCHED", 1, SetPitcher, "3"},
      {"GAMES STARTED", 1, SetPitcher, "1"},
      {"GAMES FINISHED", 1, SetPitcher, "2"},
      {"COMPLETE GAMES", 1, SetPitcher, "1"},
      {"SAVES", 1, SetPitcher, "5"},
      {"SAVE OPPORTUNITIES", 1, SetPitcher, "4"},
      {"HOLDS", 1, SetPitcher, "2"},
      {"LOSSES", 1, SetPitcher, "5"},
      {"SHUTOUTS", 1, SetPitcher, "1"},
      {"WILD PITCHES", 1, SetPitcher, "2"},
      {"BALKS", 1, SetPitcher, "1"},
      {"BATTERS FACED", 1, SetPitcher, "36"},
      {"RUNS ALLOWED", 1, SetPitcher, "6"},
      {"EARNED RUNS", 1, SetPitcher, "4"},
      {"BLOWN SAVES", 1, SetPitcher, ""},
      {"SAVE%", 1, SetPitcher, "1.250"},
      {"WINNING PCT", 1, SetPitcher, ".000"},
      {"WINNING PCT", 1, wins(0, 0), ".000"},
      {"WINNING PCT", 1, wins(3, 0), "1.000"},
      {"WINNING PCT", 1, wins(2, 1), ".667"},
      {"INNINGS PITCHED", 1, SetPitcher, "2.1"},
      {"INNINGS PITCHED", 1, outs(8), "2.2"},
      {"INNINGS PITCHED", 1, outs(9), "3.0"},
      {"INNINGS PITCHED", 1, outs(0), "0.0"},
      // 4 earned runs in 7/3 innings.
      {"EARNED RUN AVERAGE", 1, SetPitcher, "15.43"},
      {"AT BATS ALLOWED", 1, SetPitcher, "30"},
      {"HITS ALLOWED", 1, SetPitcher, "9"},
      {"DOUBLES ALLOWED", 1, SetPitcher, "1"},
      {"TRIPLES ALLOWED", 1, SetPitcher, "1"},
      {"HOME RUNS ALLOWED", 1, SetPitcher, "1"},
      {"RUNS BATTED IN ALLOWED", 1, SetPitcher, "5"},
      {"BASE ON BALLS ALLOWED", 1, SetPitcher, "3"},
      {"STRIKEOUTS ALLOWED", 1, SetPitcher, "9"},
      {"HIT BY PITCH ALLOWED", 1, SetPitcher, "1"},
      {"INTENTIONAL WALKS ALLOWED", 1, SetPitcher, "1"},
      {"SACRIFICE HITS ALLOWED", 1, SetPitcher, "1"},
      {"SACRIFICE FLIES ALLOWED", 1, SetPitcher, "1"},
      // 9 / 30; 13 / 35; 15 / 30.
      {"OPPONENT BATTING AVERAGE ALLOWED", 1, SetPitcher, ".300"},
      {"OPPONENT ON BASE PCT ALLOWED", 1, SetPitcher, ".371"},
      {"OPPONENT SLUGGING PCT ALLOWED", 1, SetPitcher, ".500"},
      // 9 x 9 / (7 / 3), 9 x 3 / (7 / 3), 9 x 9 / (7 / 3).
      {"STRIKEOUTS/9 INNINGS", 1, SetPitcher, "34.7"},
      {"WALKS/9 INNINGS", 1, SetPitcher, "11.6"},
      {"HITS/9 INNINGS", 1, SetPitcher, "34.7"},
      // No outs: the per-nine figures take a third of an inning, the ERA 0.
      {"WALKS/9 INNINGS", 1, noOuts, "54.0"},
      {"STRIKEOUTS/9 INNINGS", 1, noOuts, "0.0"},
      {"EARNED RUN AVERAGE", 1, noOuts, "0.00"},
      {"INNINGS PITCHED", 1, noOuts, "0.0"},
      // By hand.
      {"AT BATS ALLOWED VS LEFTY", 1, SetPitcher, "10"},
      {"HOME RUNS ALLOWED VS LEFTY", 1, SetPitcher, "1"},
      {"TRIPLES ALLOWED VS RIGHTY", 1, SetPitcher, "1"},
      {"STRIKEOUTS ALLOWED VS RIGHTY", 1, SetPitcher, "6"},
      {"OPPONENT BATTING AVERAGE ALLOWED VS LEFTY", 1, SetPitcher, ".400"},
      // 7 / 14; 8 total bases in 10.
      {"OPPONENT ON BASE PCT ALLOWED VS LEFTY", 1, SetPitcher, ".500"},
      {"OPPONENT SLUGGING PCT ALLOWED VS LEFTY", 1, SetPitcher, ".800"},
      {"OPPONENT SLUGGING PCT ALLOWED VS RIGHTY", 1, SetPitcher, ".350"},
      {"RUNS ALLOWED VS LEFTY", 1, SetPitcher, ""},
      // A player who never pitched.
      {"GAMES PITCHED", 1, nullptr, "0"},
      {"INNINGS PITCHED", 1, nullptr, "0.0"},
      {"EARNED RUN AVERAGE", 1, nullptr, "0.00"},
      {"STRIKEOUTS/9 INNINGS", 1, nullptr, "0.0"},
      {"OPPONENT BATTING AVERAGE ALLOWED", 1, nullptr, ".000"},
  });
}

TEST_F(DatabaseColumnsTest, StreaksRatingsFieldingAndTheRunningGame) {
  // One signed number holds both streaks: above zero it is wins, below zero losses. The loss
  // column drops the sign, so -3 shows as 3, and 0 leaves both columns blank.
  auto streak = [](int s) { return [s](PlayerRecord&, PlayerExtraRecord& x) { x.DecisionStreak = static_cast<std::int16_t>(s); }; };
  auto fielder = [](PlayerRecord& r, PlayerExtraRecord&) {
    r.CatcherArm = 7, r.OutfieldArm = 4, r.DoublePlayPivot = 9;
    // FieldingIndex joins kind and position in one index, with positions by their scoring numbers:
    // 2 is the catcher and 6 the shortstop.
    FieldingLine& ss = r.FieldingByPosition[FieldingIndex(kRealKind, 6)];
    ss.GamesAtPosition = 40, ss.Putouts = 10, ss.Assists = 2, ss.FieldingErrors = 1, ss.DoublePlaysTurned = 3;
    ss.TriplePlaysTurned = 1, ss.GreatPlays = 2;
    // The replay line has games but no chances, so in the totals for set 2 it gives 12 games, 0
    // chances and a percentage of .000.
    r.FieldingByPosition[FieldingIndex(kReplayKind, 6)].GamesAtPosition = 12;
    FieldingLine& c = r.FieldingByPosition[FieldingIndex(kRealKind, 2)];
    c.GamesAtPosition = 5, c.Putouts = 3, c.Assists = 2;
    r.PassedBalls = {4, 1, 0};
    r.CatcherStolenBasesAllowed = {3, 0, 0};
    r.CatcherCaughtStealing = {1, 0, 0};
    r.PitcherStolenBasesAllowed = {1, 0, 0};
    r.PitcherCaughtStealing = {3, 0, 0};
  };
  // Chances are putouts, assists and errors: 10 + 2 + 1 = 13 at short, with 12 / 13 = .923. Adding
  // the catcher's 3 + 2 gives 18 for the total, and 17 / 18 = .944. Games add up as 40 + 5 = 45.
  // Stolen base percentages count steals among all tries, 3 / 4 for the catcher and 1 / 4 for the
  // pitcher.
  Check({
      {"PITCHER LOSS STREAK", 1, streak(-3), "3"},
      {"PITCHER WIN STREAK", 2, streak(-3), ""},
      {"PITCHER WIN STREAK", 1, streak(4), "4"},
      {"PITCHER WIN STREAK", 1, streak(0), ""},
      {"PITCHER LOSS STREAK", 1, streak(0), ""},
      {"CATCHER ARM", 2, fielder, "7"},
      {"OUTFIELD ARM", 1, fielder, "4"},
      {"DOUBLE PLAY PIVOT", 1, fielder, "9"},
      {"GAMES/SS", 1, fielder, "40"},
      {"GAMES/SS", 2, fielder, "12"},
      {"PUTOUTS/SS", 1, fielder, "10"},
      {"ASSISTS/SS", 1, fielder, "2"},
      {"ERRORS/SS", 1, fielder, "1"},
      {"DOUBLE PLAYS/SS", 1, fielder, "3"},
      {"TRIPLE PLAYS/SS", 1, fielder, "1"},
      {"GREAT PLAYS/SS", 1, fielder, "2"},
      {"CHANCES/SS", 1, fielder, "13"},
      {"FIELDING PCT/SS", 1, fielder, ".923"},
      {"FIELDING PCT/C", 1, fielder, "1.000"},
      {"CHANCES/RF", 1, fielder, "0"},
      {"FIELDING PCT/RF", 1, fielder, ".000"},
      {"PASSED BALLS", 1, fielder, "4"},
      {"PASSED BALLS", 2, fielder, "1"},
      {"CATCHER STOLEN BASES", 1, fielder, "3"},
      {"CATCHER CAUGHT STEALING", 1, fielder, "1"},
      {"CATCHER STOLEN BASE PCT", 1, fielder, "75.0"},
      {"CATCHER STOLEN BASE PCT", 2, fielder, "0.0"},
      {"PITCHER STOLEN BASES", 1, fielder, "1"},
      {"PITCHER CAUGHT STEALING", 1, fielder, "3"},
      {"PITCHER STOLEN BASE PCT", 1, fielder, "25.0"},
      // The fielding totals over every position of the set.
      {"GAMES/TOTAL", 1, fielder, "45"},
      {"CHANCES/TOTAL", 1, fielder, "18"},
      {"PUTOUTS/TOTAL", 1, fielder, "13"},
      {"ASSISTS/TOTAL", 1, fielder, "4"},
      {"ERRORS/TOTAL", 1, fielder, "1"},
      // The names table spells this total "Douple Plays/Total".
      {"DOUPLE PLAYS/TOTAL", 1, fielder, "3"},
      {"TRIPLE PLAYS/TOTAL", 1, fielder, "1"},
      {"GREAT PLAYS/TOTAL", 1, fielder, "2"},
      // 17 of 18 chances handled cleanly over the shortstop's and the catcher's lines.
      {"FIELDING PCT/TOTAL", 1, fielder, ".944"},
      {"GAMES/TOTAL", 2, fielder, "12"},
      {"CHANCES/TOTAL", 2, fielder, "0"},
      {"FIELDING PCT/TOTAL", 2, fielder, ".000"},
  });
}

TEST_F(DatabaseColumnsTest, RangeIsTheOwnRatingInTheInfieldAndTheGamesRatingInTheOutfield) {
  PlayerRecord r = Fixture();
  // The array starts at the pitcher, so a position's rating is at its number less one: entry 4 is
  // third base and entry 5 shortstop.
  r.FieldingRange = {0, 0, 0, 0, 3, 4, 0, 0, 0};  // a shortstop and third baseman, no outfield rating
  r.FieldingByPosition[FieldingIndex(kRealKind, 6)].GamesAtPosition = 100;
  r.FieldingByPosition[FieldingIndex(kRealKind, 5)].GamesAtPosition = 20;
  // Slot 3 holds someone else, who must stay as he is.
  PlayerRecord other = test::LeaguePlayer("Other", 2);
  other.FieldingRange = {0, 0, 0, 0, 0, 0, 5, 5, 5};
  p.working->PlayerTable[3][1] = other;
  p.working->PositionRange[3][1] = {};
  // The expected outfield ranges come from the same rating routine with the same era errors, so
  // the test doesn't fix their values; it asks that the column agrees and that the result is above
  // 0.
  const FieldingRatings worked = RatePositions(r, p.era->EraTable(1, 1985).EraErrors, false, 0);
  const Texts t = Cells({"RANGE/P", "RANGE/C", "RANGE/1B", "RANGE/2B", "RANGE/3B", "RANGE/SS", "RANGE/LF", "RANGE/CF",
                         "RANGE/RF"},
                        r, {}, 2);
  // The first six columns must show the record's own numbers, zeros included, and not what the
  // rating routine would give for those positions.
  EXPECT_EQ(Texts(t.begin(), t.begin() + 6), (Texts{"0", "0", "0", "0", "3", "4"}));
  for (int position = 7; position <= 9; ++position) {
    EXPECT_EQ(t[static_cast<std::size_t>(position - 1)], std::to_string(worked.range[static_cast<std::size_t>(position)]));
    EXPECT_GT(worked.range[static_cast<std::size_t>(position)], 0) << "derived from his infield play";
  }
  EXPECT_EQ(p.working->PlayerTable[3][1].LastName, other.LastName);
  // The range table for slot 3 was emptied above and has to be empty still. A rating worked out
  // through the shared tables and left there would give the other player someone else's range.
  EXPECT_EQ(p.working->PositionRange[3][1], (std::array<int, 10>{}));
}

TEST_F(DatabaseColumnsTest, HomeAndRoadAreReplayOnly) {
  // Only the home line is stored; the road figures are the season less home. Both hands therefore
  // need values, and the home line has to lie within their sum.
  auto split = [](PlayerRecord& r, PlayerExtraRecord&) {
    r.SplitBattingLines = {};
    SetLine(BlockLine(r.SplitBattingLines, 1, kReplayKind), 30, 8, 1, 1, 1, 3, 5, 4, 0, 0, 0, 0);
    SetLine(BlockLine(r.SplitBattingLines, 2, kReplayKind), 40, 12, 3, 2, 1, 2, 5, 6, 0, 1, 0, 1);
    SetLine(r.HomeBattingLine, 30, 10, 1, 1, 1, 3, 4, 5, 0, 0, 0, 0);
    SetLine(r.HomePitchingLine, 25, 6, 1, 0, 2, 3, 8, 4, 0, 0, 0, 0);
    SetLine(BlockLine(r.SplitPitchingLines, 2, kReplayKind), 60, 15, 2, 0, 3, 5, 12, 9, 0, 0, 0, 0);
  };
  // The home line equals the season, so every road count is 0 and the rates have nothing to divide
  // by.
  auto allAtHome = [](PlayerRecord& r, PlayerExtraRecord&) {
    r.SplitBattingLines = {};
    SetLine(BlockLine(r.SplitBattingLines, 2, kReplayKind), 30, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    SetLine(r.HomeBattingLine, 30, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  };
  // On the road he has 70 - 30 = 40 at-bats, 10 hits, 3 doubles, 2 triples and 1 home run, so 10 +
  // 3 + 4 + 3 = 20 bases and .500. On base is (10 + 2 + 1) / (40 + 2 + 1 + 1) = 13 / 44 = .295.
  // Opponents on the road have 13 bases in 35 at-bats, or .371.
  Check({
      // 20 hits, 4 doubles, 3 triples, 2 home runs in 70 at-bats in all; at home 10
      // hits, 1 double, 1 triple, 1 home run in 30.
      {"BATTING AVERAGE AT HOME", 2, split, ".333"},
      {"BATTING AVERAGE ON ROAD", 2, split, ".250"},
      {"TOTAL BASES AT HOME", 2, split, "16"},
      {"TOTAL BASES ON ROAD", 2, split, "20"},
      {"HITS ON ROAD", 2, split, "10"},
      {"DOUBLES ON ROAD", 2, split, "3"},
      {"STRIKEOUTS ON ROAD", 2, split, "6"},
      {"AT BATS ON ROAD", 2, split, "40"},
      {"ON BASE PCT ON ROAD", 2, split, ".295"},
      {"SLUGGING PCT ON ROAD", 2, split, ".500"},
      {"RUNS BATTED IN ALLOWED AT HOME", 2, split, "4"},
      {"HITS ALLOWED ON ROAD", 2, split, "9"},
      {"OPPONENT BATTING AVERAGE ALLOWED AT HOME", 2, split, ".240"},
      {"OPPONENT SLUGGING PCT ALLOWED ON ROAD", 2, split, ".371"},
      {"RUNS ALLOWED AT HOME", 2, split, ""},
      // Real statistics have no home line.
      {"BATTING AVERAGE AT HOME", 1, split, ""},
      {"HITS ALLOWED ON ROAD", 1, split, ""},
      // Every plate appearance at home.
      {"BATTING AVERAGE ON ROAD", 2, allAtHome, ".000"},
      {"ON BASE PCT ON ROAD", 2, allAtHome, ".000"},
      {"SLUGGING PCT ON ROAD", 2, allAtHome, ".000"},
  });
  // A home line past the season (damaged data) gives negative road counts, shown
  // as they are, and rates of 0.
  PlayerRecord r = Fixture();
  PlayerExtraRecord x;
  split(r, x);
  // The season has 70 at-bats and home now claims 90, which leaves -20 for the road. The count is
  // shown with its sign, but no rate may be worked out from a negative divisor.
  SetLine(r.HomeBattingLine, 90, 25, 5, 3, 2, 6, 12, 12, 0, 1, 0, 1);
  EXPECT_EQ(Cells({"AT BATS ON ROAD", "BATTING AVERAGE ON ROAD"}, r, x, 2), (Texts{"-20", ".000"}));
}

TEST_F(DatabaseColumnsTest, RealAgainstReplayFillsOnlyWhatHasABasisAndMarksTheReplayHeadings) {
  // One hit in four at-bats gives .250 three times over and .500 for the sum. The 8 outs with 2
  // earned runs give 2.2 innings and 2 * 9 / (8 / 3) = 6.75.
  auto replay = [](PlayerRecord& r, PlayerExtraRecord&) {
    SetLine(BlockLine(r.SplitBattingLines, 1, kReplayKind), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    SetLine(BlockLine(r.SplitBattingLines, 2, kReplayKind), 4, 1, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0);
    r.PitchingTotals[1].GamesPitched = 3;
    r.PitchingTotals[1].OutsPitched = 8;
    r.PitchingTotals[1].EarnedRuns = 2;
    r.PitchingTotals[0].OutsPitched = 5;  // outs without games pitched
  };
  // Empties both replay hands, so no replay rate has an at-bat behind it. Here the columns go
  // blank, where the ordinary batting average would show .000.
  auto noReplay = [](PlayerRecord& r, PlayerExtraRecord&) {
    BlockLine(r.SplitBattingLines, 1, kReplayKind) = {};
    BlockLine(r.SplitBattingLines, 2, kReplayKind) = {};
  };
  // These names carry their own set, so a REAL column gives the same text with set 1 and set 2.
  // Counts of zero are blank, such as his 0 wins. Real innings are blank too when no games were
  // pitched, even with 5 outs on record, while the earned run average beside them still reads
  // 0.00. Walks and hits per inning are 12 / (7 / 3) = 5.143.
  Check({
      {"REAL AVG", 2, nullptr, ".275"},
      {"REAL AVG", 1, nullptr, ".275"},
      {"REAL G", 2, nullptr, "110"},
      {"REAL SB", 2, nullptr, "20"},
      {"REAL OPS", 1, nullptr, ".804"},
      {"REPLAY AVG", 1, replay, ".250"},
      {"REPLAY OB", 1, replay, ".250"},
      {"REPLAY SLG", 1, replay, ".250"},
      {"REPLAY OPS", 1, replay, ".500"},
      {"REPLAY K", 1, replay, "3"},
      {"REPLAY 2B", 1, replay, ""},
      {"REPLAY SB", 1, replay, ""},
      {"REPLAY AVG", 2, noReplay, ""},
      {"REPLAY OB", 2, noReplay, ""},
      {"REPLAY AB", 2, noReplay, ""},
      {"REPLAY K", 2, noReplay, ""},
      {"REPLAY PITCHING IP", 1, replay, "2.2"},
      {"REPLAY PITCHING ERA", 1, replay, "6.75"},
      {"REAL PITCHING IP", 1, replay, ""},
      {"REAL PITCHING ERA", 1, replay, "0.00"},
      {"REAL PITCHING G", 1, replay, ""},
      {"REAL PITCHING WHIP", 2, SetPitcher, "5.143"},
      {"REAL PITCHING AVG", 2, SetPitcher, ".300"},
      {"REAL PITCHING ERA", 2, SetPitcher, "15.43"},
      {"REAL PITCHING SV", 2, SetPitcher, "5"},
      {"REAL PITCHING W", 2, SetPitcher, ""},
      {"REAL PITCHING L", 2, SetPitcher, "5"},
      {"REAL PITCHING K", 2, SetPitcher, "9"},
      {"REAL PITCHING CG", 2, SetPitcher, "1"},
  });

  // The replay headings, in the heading row the fill hands the window.
  UserLayout(71, "Pairs", {Category("REAL AVG"), Category("REPLAY AVG"), Category("REAL PITCHING IP"),
                           Category("REPLAY PITCHING IP"), Category("REAL G"), Category("REPLAY G"),
                           Category("REPLAY G")});
  Add(test::PlayerDatabaseFixture::Batter("Paired", 1, 300));
  ASSERT_TRUE(Fill(71));
  // Three columns of the window's own come before the layout's, so its first category is in grid
  // column 3.
  const int first = 3;
  EXPECT_EQ(Trim(Grid().Cell(0, first)), "Avg");
  EXPECT_EQ(Grid().Cell(0, first + 1), "    Rp");
  EXPECT_EQ(Grid().Cell(0, first + 3), "     Rp");
  EXPECT_EQ(Grid().Cell(0, first + 5), "  Rp");
  // After a replay heading (already marked) there is no lead.
  EXPECT_EQ(Grid().Cell(0, first + 6), "  Rp");
  // The marking touches the heading row alone; the cells below still hold the two averages side by
  // side.
  EXPECT_EQ(Grid().Cell(1, first), ".250");
  EXPECT_EQ(Grid().Cell(1, first + 1), ".250");
}

TEST_F(DatabaseColumnsTest, PlusColumnsAtANeutralParkWithAndWithoutTheirEraRows) {
  // A neutral park 1 (every factor 100) and a second park whose hits count 10% more.
  p.catalog->BallparkTable.assign(3, BallparkRecord{});
  // All factors at 100 make the park drop out, which leaves the player's rate against the league's
  // as the whole of the plus figure.
  for (auto& table : p.catalog->BallparkTable[1].ParkYearFactors) table.fill(100);
  for (auto& table : p.catalog->BallparkTable[2].ParkYearFactors) table.fill(100);
  for (std::size_t i = 0; i < p.catalog->BallparkTable[2].ParkYearFactors[kParkHits].size(); ++i)
    p.catalog->BallparkTable[2].ParkYearFactors[kParkHits][i] = 120;
  // This is a reference into the shared era table, so the assignments further down change what the
  // next Check reads. Their order matters: each one builds on the values left by the one before.
  EraRecord& e = p.era->EraTable(1, 1985);
  e.EraEarnedRunAverage = 4.5;
  // The three averages are exactly the fixture's own, 110 / 400, 154 / 448 and 184 / 400, so each
  // batting plus comes to 100.
  e.EraBattingAverage = 0.275;
  e.EraOnBasePercentage = 0.34375;
  e.EraSluggingPercentage = 0.46;
  e.EraHits = 260, e.EraDoubles = 45, e.EraTriples = 6, e.EraHomeRuns = 25, e.EraWalks = 90, e.EraStrikeouts = 150;
  e.EraHitByPitch = 6, e.EraSacrificeHits = 8, e.EraSacrificeFlies = 7, e.EraStolenBases = 25, e.EraDoublePlays = 20;

  // Being static, it can be called from parkZero and noEraRow without being captured. Ten earned
  // runs in 20 innings make the 4.50 the cases count on.
  static const auto era450 = [](PlayerRecord& r, PlayerExtraRecord&) {
    r.PitchingTotals[0].OutsPitched = 60;  // 20 innings
    r.PitchingTotals[0].EarnedRuns = 10;
  };
  // Three outs without an earned run would mean dividing by an average of 0; the column shows its
  // upper limit instead.
  auto noEarned = [](PlayerRecord& r, PlayerExtraRecord&) { r.PitchingTotals[0].OutsPitched = 3; };
  auto parkZero = [](PlayerRecord& r, PlayerExtraRecord& x) {
    era450(r, x);
    r.StatParkNumber = 0;
  };
  // No era row covers 1850, so there is no league figure to compare with and the cell stays blank,
  // as it does for park 0.
  auto noEraRow = [](PlayerRecord& r, PlayerExtraRecord& x) {
    era450(r, x);
    r.StatYear = 1850;
  };
  auto hitsPark = [](PlayerRecord& r, PlayerExtraRecord&) { r.StatParkNumber = 2; };
  // A plus figure needs a player's rate, a park and an era row, and a missing one leaves the cell
  // blank. The fixture as it stands has no real outs, so his earned run plus is blank as well. In
  // park 2 the result is .250 / .275 = .909, shown as 91.
  Check({
      // 4.50 against a league of 4.50 at a neutral park.
      {"EARNED RUN AVERAGE+", 1, era450, "100"},
      {"EARNED RUN AVERAGE+", 1, noEarned, "999"},
      {"EARNED RUN AVERAGE+", 1, nullptr, ""},
      {"EARNED RUN AVERAGE+", 1, parkZero, ""},
      {"EARNED RUN AVERAGE+", 1, noEraRow, ""},
      // The fixture's rates are the league's.
      {"BATTING AVERAGE+", 1, nullptr, "100"},
      {"ON BASE+", 1, nullptr, "100"},
      {"SLUGGING+", 1, nullptr, "100"},
      {"ON BASE + SLUGGING+", 1, nullptr, "100"},
      {"BATTING AVERAGE+", 1, parkZero, ""},
      {"SLUGGING+", 1, noEraRow, ""},
      // Hits count 1.1 in park 2: 110 / 1.1 = 100 hits, .250 against .275.
      {"BATTING AVERAGE+", 1, hitsPark, "91"},
  });
  // With a league average of 3.60 the same pitcher is 80.
  e.EraEarnedRunAverage = 3.6;
  // For earned runs the league's figure is on top, since lower is better: 3.60 / 4.50 = 80.
  Check({{"EARNED RUN AVERAGE+", 1, era450, "80"}});
  // Twice the league average... 250; past 999 shows 999.
  e.EraBattingAverage = 0.11;
  // For batting the player's figure is on top: .275 / .11 = 250. With .0001 the quotient would be
  // 275000 and is held at 999, and a league average of 0 leaves the cell blank instead of
  // dividing.
  Check({{"BATTING AVERAGE+", 1, nullptr, "250"}});
  e.EraBattingAverage = 0.0001;
  Check({{"BATTING AVERAGE+", 1, nullptr, "999"}});
  e.EraBattingAverage = 0;
  Check({{"BATTING AVERAGE+", 1, nullptr, ""}});

  // Replay norms come from the league's own players; a free agent uses park 1 and
  // league 1. His replay line is the league's only one: he is the norm.
  PlayerRecord fa = Fixture();
  // The free agent has no club to take a park from, so this checks that he still gets a figure and
  // not a blank.
  fa.PlayerTeamNumber = 99;
  fa.PitchingTotals[1].OutsPitched = 27;
  fa.PitchingTotals[1].EarnedRuns = 3;
  fa.PitchingTotals[1].Wins = 1;
  fa.BattingExtrasByKind[1].GamesPlayed = 5;
  // The table is cut back to its unused entry 0, so the player added below is the league's one
  // record and supplies the whole norm.
  p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
  PlayerRecord onTeam = fa;
  // The copy on team 1 is what the norm is drawn from. He and the free agent have the same lines,
  // so both columns have to come to 100.
  onTeam.PlayerTeamNumber = 1;
  p.directory->TeamTable[1].TeamHomeParkNumber = 1;
  Add(onTeam);
  const Texts t = Cells({"BATTING AVERAGE+", "EARNED RUN AVERAGE+"}, fa, {}, 2);
  EXPECT_EQ(t[0], "100");
  EXPECT_EQ(t[1], "100");
}

TEST_F(DatabaseColumnsTest, TheEarnedRunPlusTakesEachPlayersOwnParkEveryTime) {
  p.catalog->BallparkTable.assign(3, BallparkRecord{});
  for (auto& table : p.catalog->BallparkTable[1].ParkYearFactors) table.fill(100);
  // Every factor of park 2 is 160, far enough from park 1 that using the wrong park must change
  // the figure.
  for (auto& table : p.catalog->BallparkTable[2].ParkYearFactors) table.fill(160);
  EraRecord& e = p.era->EraTable(1, 1985);
  e.EraEarnedRunAverage = 4.5;
  e.EraHits = 260, e.EraDoubles = 45, e.EraTriples = 6, e.EraHomeRuns = 25, e.EraWalks = 90, e.EraStrikeouts = 150;
  // Two pitchers alike but for their parks, listed in both orders in one fill.
  PlayerRecord a = Fixture(), b = Fixture();
  for (PlayerRecord* r : {&a, &b}) {
    r->PitchingTotals[0].OutsPitched = 60;
    r->PitchingTotals[0].EarnedRuns = 10;
  }
  b.StatParkNumber = 2;
  // The value for the second pitcher is taken first, with a fill of its own, as the answer he
  // should get whoever is listed before him.
  const std::string alone = Cell("EARNED RUN AVERAGE+", b, {}, 1);
  UserLayout(70, "Probe", {Category("EARNED RUN AVERAGE+")});
  const std::vector<ColumnPlan> plan = PlanColumns(p, 70);
  ColumnFill fill;
  const std::string none;
  Texts row(1), heads(1);
  std::vector<std::string> seen;
  // Both orders occur in this sequence, a before b and b before a, with one fill shared by all
  // four. A run environment kept without regard to the park would show up as a wrong second or
  // third value.
  for (PlayerRecord* r : {&a, &b, &a, &b}) {
    // The row is used again, so it is emptied first; otherwise a cell the rule left alone would
    // show the previous pitcher's text.
    row[0].clear();
    DisplayPlayer(plan, PlayerCell{p, *r, nullptr, PlayoffStatsRecord{}, 1, 1, 0, none, 0, 0, &heads, &fill}, row, 0, 0);
    seen.push_back(row[0]);
  }
  EXPECT_EQ(seen, (Texts{"100", alone, "100", alone}));
  // If both parks gave 100, the comparison above would hold even when the parks were mixed up.
  EXPECT_NE(alone, "100");
  // Four rows but two parks: the environment is worked out once for each park and then used again.
  EXPECT_EQ(fill.runEnvironments.size(), 2u);
}

// The custom leaders rank many of the same figures: where both compute one number,
// the database's text reads back as the leaders' value.
TEST_F(DatabaseColumnsTest, FiguresTheLeadersAlsoComputeAgree) {
  PlayerRecord r = Fixture();
  PlayerExtraRecord x;
  SetPitcher(r, x);
  // 180 outs are 60 innings, a longer line than SetPitcher's 7 outs, and 7 wins take the place of
  // its 0. These have to be set after SetPitcher, which would write over them.
  r.PitchingTotals[0].OutsPitched = 180;
  r.PitchingTotals[0].Wins = 7;
  FieldingLine& ss = r.FieldingByPosition[FieldingIndex(kRealKind, 6)];
  ss.Putouts = 10, ss.Assists = 2, ss.FieldingErrors = 1, ss.GamesAtPosition = 60;
  x.InheritedRunners = {12, 0};
  x.InheritedRunnersScored = {5, 0};
  // The leaders look players up in the league table, so he is added there once his record is
  // complete; a change to r after this line wouldn't be sure to reach them.
  const int record = test::AddLeaguePlayer(p, r, x);
  // A season short enough that his 451 plate appearances qualify for the rates.
  p.era->EraTable(1, 1985).EraSeasonGames = 100;
  StatCatalogue catalogue(p);
  for (const char* name : {"BATTING AVERAGE", "ON BASE PCT", "SLUGGING PCT", "HOME RUNS", "TOTAL BASES",
                           "DOUBLES VS RIGHTY", "WINS", "INHERITED RUNNERS",
                           "STRIKEOUTS ALLOWED", "PUTOUTS/SS", "CHANCES/SS"}) {
    // The leaders give a number and the column a text, so the text is read back first. Names
    // belong in this list if both sides round alike, as the comparison allows no more than
    // floating-point noise.
    const double leaders = catalogue.FindTestVal(Category(name), record, 1);
    EXPECT_DOUBLE_EQ(ParseStatText(Cell(name, r, x, 1)), leaders) << name;
  }
  // The pitcher's rate statistics: his earned run average.
  PitcherRateSource source;
  source.StatSet = 1;
  // The source holds a pointer to the record, so r has to outlive the calculation.
  source.Player = &r;
  RateStatContext ctx;
  const PitcherRateStats card = ComputePitcherRateStats(source, ctx);
  EXPECT_DOUBLE_EQ(ParseStatText(Cell("EARNED RUN AVERAGE", r, x, 1)), card.EarnedRunAverage);
}

TEST_F(DatabaseColumnsTest, BothPlayoffLayoutsOverAPlayoffFileShorterThanThePlayerFile) {
  PlayoffStatsRecord po;
  // The playoff lines are indexed by hand from 0, left first. Together they give 20 at-bats, 5
  // hits, a double, a triple and 2 home runs.
  SetLine(po.PlayoffBattingLines[0], 8, 3, 1, 0, 1, 1, 2, 2, 0, 0, 0, 0);
  SetLine(po.PlayoffBattingLines[1], 12, 2, 0, 1, 1, 0, 3, 1, 1, 1, 0, 1);
  po.PlayoffBattingExtras.GamesPlayed = 6;
  po.PlayoffBattingExtras.BatterRuns = 4;
  po.PlayoffBattingExtras.StolenBases = 2;
  po.PlayoffBattingExtras.CaughtStealing = 1;
  PitchingTotalsLine& t = po.PlayoffPitchingTotals;
  t.GamesPitched = 3, t.GamesStarted = 2, t.Wins = 3, t.Losses = 0, t.OutsPitched = 8, t.EarnedRuns = 2;
  t.Saves = 1, t.SaveOpportunities = 2;
  SetLine(po.PlayoffPitchingLines[1], 9, 2, 1, 0, 0, 1, 4, 1, 0, 0, 1, 0);

  // Record 1 has playoff statistics; record 2 lies past the end of the playoff file.
  for (int n = 1; n <= 2; ++n) {
    PlayerRecord r = Batter("Post" + std::to_string(n), 1, 100);
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.LayoutMarker = kCurrentPlayerLayout;
    r.LegacyTeamByte = 1;
    WritePlayerRecord(p, r);
  }
  // Writing record 1 alone makes the playoff file end there, while the player file has two
  // records.
  WritePlayoffStatsRecord(p, 1, po);
  // On the club's roster (a player no roster lists reads as a free agent).
  p.directory->TeamTable[1].RosterPlayerNumbers[1] = 1;
  p.directory->TeamTable[1].RosterPlayerNumbers[2] = 2;
  LoadDataBase(p);
  // The playoff table is sized by the players and not by its file: the unused entry 0 and one
  // entry for each of the two, the second left at zeros.
  ASSERT_EQ(p.reports->Database.PlayoffTable.size(), 3u);

  // The second category is 0 and takes no column, so thirteen entries make twelve cells. Games at
  // shortstop have no playoff figure and leave the last cell blank.
  UserLayout(72, "Playoff Batting", {Category("GAMES PLAYED"), 0, Category("AT BATS"), Category("HOME RUN%"),
                                     Category("RUNS"), Category("STOLEN BASES"), Category("CAUGHT STEALING"),
                                     Category("BATTING AVERAGE"), Category("ON BASE PCT"), Category("SLUGGING PCT"),
                                     Category("ON BASE + SLUG"), Category("INTENTIONAL WALKS"),
                                     Category("GAMES/SS")});
  ASSERT_TRUE(Fill(72));
  // Six games bring few plate appearances, so the usual minimum could hide him. It is changed
  // after the first fill and takes effect through Refill.
  q.battingMinimum = 0;  // no floor of playoff plate appearances
  ASSERT_TRUE(Refill());
  // Record 2 played no playoff game: the layout does not list him.
  ASSERT_EQ(Grid().Rows(), 2);
  auto rowOf = [this](int record) {
    for (int row = 1; row < Grid().Rows(); ++row)
      if (Grid().Cell(row, Grid().Columns() - 1) == std::to_string(record)) {
        const auto& cells = Grid().cells[static_cast<std::size_t>(row)];
        // Cuts off the three leading columns and the record number at the end, so that the result
        // can be compared directly with PlayoffRow's cells. A record that isn't listed gives an
        // empty list.
        return Texts(cells.begin() + 3, cells.end() - 1);
      }
    return Texts{};
  };
  // 20 at-bats, 2 home runs, 5 hits, 14 total bases, 1 walk, 1 hit by pitch, 1 sacrifice fly.
  EXPECT_EQ(rowOf(1), (Texts{"6", "20", "1.0", "4", "2", "1", ".250", ".304", ".700", "1.004", "1", ""}));
  // Past the end of the playoff file he reads as zeros.
  EXPECT_EQ(PlayoffRow(72, 2), (Texts{"0", "0", "0.0", "0", "0", "0", ".000", ".000", ".000", ".000", "0", ""}));

  // On base above was 7 / 23 = .304 and slugging 14 / 20. For pitching, 8 outs give 2.2 innings, 2
  // * 9 / (8 / 3) = 6.75, and one save in two chances gives .500 with one blown. The batting
  // average has no meaning in this layout and stays blank.
  UserLayout(73, "Playoff Pitching", {Category("GAMES PITCHED"), Category("WINS"), Category("WINNING PCT"),
                                      Category("BLOWN SAVES"), Category("SAVE%"), Category("INNINGS PITCHED"),
                                      Category("EARNED RUN AVERAGE"), Category("HITS ALLOWED"),
                                      Category("SACRIFICE HITS ALLOWED"), Category("BATTING AVERAGE")});
  ASSERT_TRUE(Fill(73));
  EXPECT_EQ(rowOf(1), (Texts{"3", "3", "1.000", "1", ".500", "2.2", "6.75", "2", "1", ""}));
  EXPECT_EQ(PlayoffRow(73, 2), (Texts{"0", "0", ".000", "0", ".000", "0.0", "0.00", "0", "0", ""}));
  // The row built directly has to match the one in the grid; this ties the zeros expected for
  // record 2, which the grid doesn't list, to the window's own path.
  EXPECT_EQ(PlayoffRow(73, 1), rowOf(1));
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

// A record with something in every field the columns read, replay and real alike.
PlayerRecord Rich() {
  PlayerRecord r = Fixture();
  PlayerExtraRecord x;
  // SetPitcher asks for an extra record but leaves it as it is, so the local one is dropped.
  SetPitcher(r, x);
  r.PitchingTotals[1] = r.PitchingTotals[0];
  // SetPitcher gives 0 wins, and a win column of the real and replay pairs is blank at 0. Four
  // wins, like the 6 save chances against 5 saves below, keep such cells filled.
  r.PitchingTotals[1].Wins = r.PitchingTotals[0].Wins = 4;
  r.PitchingTotals[1].SaveOpportunities = r.PitchingTotals[0].SaveOpportunities = 6;
  BlockLine(r.SplitPitchingLines, 1, kReplayKind) = BlockLine(r.SplitPitchingLines, 1, kRealKind);
  BlockLine(r.SplitPitchingLines, 2, kReplayKind) = BlockLine(r.SplitPitchingLines, 2, kRealKind);
  r.BattingExtrasByKind[1] = r.BattingExtrasByKind[0];
  // Taken before the replay batting lines are replaced further down: home keeps 20 at-bats out of
  // the later 400, so the road has 380 left and no count turns negative. The pitching line below
  // needs the opposite order and comes after its replay lines have been copied.
  r.HomeBattingLine = BlockLine(r.SplitBattingLines, 1, kReplayKind);
  r.HomePitchingLine = BlockLine(r.SplitPitchingLines, 1, kReplayKind);
  for (int kind : {kRealKind, kReplayKind})
    for (int position = 1; position <= 9; ++position) {
      FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, position))];
      // Every position gets chances in both kinds, so no fielding column is short of a basis.
      f.GamesAtPosition = 10, f.Putouts = 20, f.Assists = 5, f.FieldingErrors = 1, f.DoublePlaysTurned = 2;
    }
  r.FieldingRange = {3, 3, 3, 3, 3, 3, 3, 3, 3};
  r.StealJumpRating = r.BuntHitRating = r.BuntSacRating = 104;
  r.PitcherType = 102;
  r.StealsOfSecond = r.StealsOfThird = r.StealsOfHome = 2;
  // One failed try for third is enough for that base's percentage to differ from a plain 100.
  r.CaughtStealingThird = 1;
  BlockLine(r.SplitBattingLines, 1, kReplayKind) = BlockLine(r.SplitBattingLines, 1, kRealKind);
  BlockLine(r.SplitBattingLines, 2, kReplayKind) = BlockLine(r.SplitBattingLines, 2, kRealKind);
  return r;
}

class DatabaseLayoutColumnsTest : public test::PlayerDatabaseFixture {};

// Every column of the built-in layouts reaches a rule, and with replay statistics
// of every kind each rule writes its cell; the few names no rule carries are these.
TEST_F(DatabaseLayoutColumnsTest, EveryBuiltInColumnReachesItsRule) {
  // An expected gap has to be named here. A category that loses its rule by accident then turns up
  // in the missing set, and a new one without a rule has to be added knowingly.
  const std::set<std::string> noRule = {"RUNS CREATED", "CLUTCH HITTING", "RUNS ALLOWED VS LEFTY",
                                        "RUNS ALLOWED VS RIGHTY"};
  // Cells a rule leaves empty for this record by its own condition.
  const std::set<std::string> emptyHere = {"BLOWN SAVES", "PITCHER WIN STREAK", "PITCHER LOSS STREAK",
                                           "RUNS ALLOWED AT HOME", "RUNS ALLOWED ON ROAD"};
  // A neutral park and the league's season, for the plus columns.
  p.catalog->BallparkTable.assign(2, BallparkRecord{});
  for (auto& table : p.catalog->BallparkTable[1].ParkYearFactors) table.fill(100);
  EraRecord& e = p.era->EraTable(1, 1985);
  e.EraEarnedRunAverage = 4.5, e.EraBattingAverage = 0.26, e.EraOnBasePercentage = 0.33, e.EraSluggingPercentage = 0.4;
  e.EraHits = 260, e.EraDoubles = 45, e.EraTriples = 6, e.EraHomeRuns = 25, e.EraWalks = 90, e.EraStrikeouts = 150;
  p.directory->TeamTable[1].TeamHomeParkNumber = 1;
  PlayerRecord onTeam = Rich();
  // The replay plus columns take their norms from the league's own players, so the league needs at
  // least this one or those cells would stay empty.
  test::AddLeaguePlayer(p, onTeam);
  std::set<std::string> missing, unfilled;
  PlayerRecord record = Rich();
  PlayerExtraRecord extra;
  extra.PitchesThrown = 90;
  // A streak of 0 leaves both streak columns blank, which is why they are among the names allowed
  // to be empty.
  extra.DecisionStreak = 0;
  std::set<std::string> seen;
  for (int layout = 0; layout <= 45; ++layout) {
    const std::string name = DatabaseLayoutName(p, layout);
    const bool playoff = name == "Playoff Batting" || name == "Playoff Pitching";
    const std::vector<ColumnPlan> plan = PlanColumns(p, layout);
    Texts row(plan.size()), headings(plan.size() + 1);
    const std::string none;
    ColumnFill fill;
    PlayerRecord r = record;
    // Set 2 is asked for, as several columns, the pitch counts and the home and road figures among
    // them, have something to show for replay alone. The playoff record is all zeros, which its
    // rules still write out as text.
    DisplayPlayer(plan, PlayerCell{p, r, &extra, PlayoffStatsRecord{}, 1, 2, 0, none, 0, 0, &headings, &fill}, row, 0,
                  playoff ? (name == "Playoff Batting" ? 1 : 2) : 0);
    for (std::size_t i = 0; i < plan.size(); ++i) {
      seen.insert(plan[i].name);
      if (playoff) {
        // Playoff columns are judged by their cells and not by a rule pointer, and are reported
        // with the layout's name in front because the same category can occur in an ordinary
        // layout too.
        if (row[i].empty() && !emptyHere.count(name + ": " + plan[i].name)) unfilled.insert(name + ": " + plan[i].name);
        continue;
      }
      if (plan[i].rule == nullptr) {
        if (!noRule.count(plan[i].name)) missing.insert(plan[i].name);
      } else if (row[i].empty() && !emptyHere.count(plan[i].name)) {
        unfilled.insert(plan[i].name);
      }
    }
  }
  // Guards against passing on nothing: if the layouts came out empty, both sets below would be
  // empty as well.
  EXPECT_GT(seen.size(), 150u);
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  EXPECT_TRUE(unfilled.empty()) << ::testing::PrintToString(unfilled);
}

}  // namespace
}  // namespace bb

// The team fielding report and the real-versus-replay comparisons over slot 1: the
// positions' headings, a player under each position he played with that
// position's figures, the exchange order of the percentages, what each statistics
// set prints, runs saved against the league, and who the comparisons list.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "game/cards/runs_saved.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "reports/team/team_report_neighbours.h"
#include "reports/team/team_reports.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr int kTeam = 5;

// A negative count becomes a huge std::size_t here and the string constructor throws, so callers
// must pass 0 or more.
std::string Sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// Right-aligns a figure in its column. The text must fit the width, or Sp gets a negative count.
std::string F(const std::string& text, int width = 6) { return Sp(width - static_cast<int>(text.size())) + text; }

// Player, Extra and Playoff return references to the same place in slot 1's parallel tables. A
// test fills them, runs a report and compares the lines. GoogleTest builds the fixture anew for
// each test, so no player carries over.
class TeamTexts : public ::testing::Test {
 protected:
  TeamTexts() {
    TeamRecord& team = p.directory->TeamTable[kTeam];
    // The trailing blanks must not reach the titles, which are expected as "Ashford Fielding" with
    // one space.
    team.TeamCity = "Ashford        ";
    team.TeamInUse = 1;
    WorkingSet& w = *p.working;
    w.CurrentTeam = kTeam;
    w.SlotTeamNumber[1] = kTeam;
    // Differs from slot 1, so the later checks for TeamSlot 1 show that the reports select the
    // slot themselves.
    w.TeamSlot = 2;
    // The batting comparison must leave this 3 in place, although it reads both the real and the
    // replay lines.
    w.StatSet = 3;
    // The blank entry at 0 lets a position number index the table directly. DH has an entry, yet
    // the fielding report is expected to print headings for positions 1 to 9 and none for it.
    p.settings->tables.PositionAbbreviations = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  }
  PlayerRecord& Player(int place, const std::string& last, int team = kTeam) {
    PlayerRecord& r = p.working->PlayerTable[1][static_cast<std::size_t>(place)];
    r.LastName = last;
    r.FirstName = "Al";
    // The initial comes from the last name, not from "Al". Fielding rows print "Catcherman,Al"
    // while the comparisons print "R.Regular", so the expected text shows which name a report
    // used.
    r.ShortName = last.substr(0, 1) + "." + last;
    // The tests mark a former player of the team with kTeam + 100, here 105; another number such
    // as 9 is a stranger.
    r.PlayerTeamNumber = team;
    return r;
  }
  PlayerExtraRecord& Extra(int place) { return p.working->PlayerExtraTable[1][static_cast<std::size_t>(place)]; }
  PlayoffStatsRecord& Playoff(int place) { return p.working->PlayerPlayoffTable[1][static_cast<std::size_t>(place)]; }
  static FieldingLine& At(PlayerRecord& r, int kind, int position) {
    // Kind 1 is the real line and kind 2 the replay line; position is the number from 1 to 9.
    return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, position))];
  }
  // Putouts and assists are 16-bit, the other counts 8-bit, so those must stay at 255 or below to
  // survive the casts.
  static FieldingLine Line(int g, int gs, int po, int a, int e, int dp = 0, int tp = 0, int great = 0) {
    FieldingLine f;
    f.GamesAtPosition = static_cast<std::uint8_t>(g);
    f.GamesStartedAtPosition = static_cast<std::uint8_t>(gs);
    f.Putouts = static_cast<std::int16_t>(po);
    f.Assists = static_cast<std::int16_t>(a);
    f.FieldingErrors = static_cast<std::uint8_t>(e);
    f.DoublePlaysTurned = static_cast<std::uint8_t>(dp);
    f.TriplePlaysTurned = static_cast<std::uint8_t>(tp);
    f.GreatPlays = static_cast<std::uint8_t>(great);
    return f;
  }
  // The lines from the position's heading to the empty line after its players.
  static std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& position) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& l : lines) {
      // The space after the position matters: without it a search for "C" would also accept the
      // heading "Fielding:CF".
      if (l.rfind("Fielding:" + position + " ", 0) == 0) in = true;
      if (!in) continue;
      if (l.empty()) break;
      out.push_back(l);
    }
    // Empty when the heading is missing, and one line when nobody is listed, so a caller that
    // reads element 1 relies on a player being there.
    return out;
  }
  std::vector<std::string> Fielding(int zlist) {
    // 0 selects the real statistics, 1 the replay and 2 the playoffs.
    s.ZlistIndex = zlist;
    return DisplayFielding(p, s);
  }

  // Must stay above p, which is bound to it: members are initialized in the order they are
  // declared.
  test::TestProgram t;
  Program& p = t.p();
  TeamReportsState s;
};

// Headings start after a 21-character name column. Columns are 6 wide except PCT, which is 7, so
// RS begins 60 characters in for infielders and catchers and 66 for outfielders, where Rob comes
// first.
const std::string kInfield = "     G    GS   Inn    PO   AST     E    DP    TP Great  Poor    RS    PCT";
const std::string kCatcher = "     G    GS   Inn    PO   AST     E    DP    TP Great  Poor    RS    PB    PCT";
const std::string kOutfield = "     G    GS   Inn    PO   AST     E    DP    TP Great  Poor   Rob    RS    PCT";

TEST_F(TeamTexts, FieldingHeadingsEveryPositionAndAnEmptyPosition) {
  const std::vector<std::string> lines = Fielding(0);
  ASSERT_EQ(lines.size(), 2u + 9u * 2u);
  EXPECT_EQ(lines[0], "Ashford Fielding");
  EXPECT_EQ(lines[1], "");
  const char* abbreviations[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  for (int position = 1; position <= 9; ++position) {
    const std::string start = "Fielding:" + std::string(abbreviations[position - 1]);
    const std::string& heading = position == 2 ? kCatcher : position >= 7 ? kOutfield : kInfield;
    EXPECT_EQ(lines[static_cast<std::size_t>(2 * position)], start + Sp(21 - static_cast<int>(start.size())) + heading);
    EXPECT_EQ(lines[static_cast<std::size_t>(2 * position + 1)], "");
  }
}

TEST_F(TeamTexts, FieldingLinesOfEachStatisticsSet) {
  PlayerRecord& c = Player(1, "Catcherman");
  // Real percentage: (50 + 5) / 56 = .982. The 4 great plays are stored but must print as 0 in the
  // real set.
  At(c, 1, 2) = Line(10, 9, 50, 5, 1, 1, 0, 4);
  At(c, 2, 2) = Line(8, 8, 40, 4, 0, 2, 0, 3);
  // These per-position arrays count from 0, so the catcher, position 2, is at index 1 and center
  // field, position 8, at index 7.
  c.RealInningsAtPosition[1] = 85;
  // The first entry is printed for the real set, the second for the replay.
  c.PassedBalls = {3, 2, 0};
  // Replay innings are outs divided by 3, so 210 prints as 70.
  Extra(1).OutsAtPosition[1] = 210;
  Extra(1).PoorPlays[1] = 2;
  Playoff(1).PlayoffFieldingLines[1] = Line(3, 0, 20, 1, 1);
  // 80 outs are 26 innings and two outs; the report prints 26, dropping the rest.
  Playoff(1).PlayoffOutsAtPosition[1] = 80;
  Playoff(1).PlayoffPassedBalls = 1;
  PlayerRecord& o = Player(2, "Outfielder");
  At(o, 1, 8) = Line(20, 18, 60, 2, 0);
  At(o, 2, 8) = Line(15, 15, 44, 3, 1);
  // Index 1 is center field here, unlike OutsAtPosition, which has it at 7.
  Extra(2).HomeRunsRobbed[1] = 2;
  Extra(2).OutsAtPosition[7] = 390;
  // A former player of the team is listed for the replay set only.
  PlayerRecord& former = Player(3, "Former", kTeam + 100);
  At(former, 1, 8) = Line(5, 5, 10, 0, 0);
  At(former, 2, 8) = Line(4, 4, 9, 0, 0);
  // Another team's player never is.
  At(Player(4, "Stranger", 9), 2, 8) = Line(4, 4, 9, 0, 0);

  const std::string catcher = "Catcherman,Al" + Sp(8), outfielder = "Outfielder,Al" + Sp(8), formerName = "Former,Al" + Sp(12);
  // Real: Great and Poor print 0, Rob and RS are blank.
  std::vector<std::string> real = Fielding(0);
  EXPECT_EQ(Block(real, "C"), (std::vector<std::string>{
      "Fielding:C" + Sp(11) + kCatcher,
      catcher + F("10") + F("9") + F("85") + F("50") + F("5") + F("1") + F("1") + F("0") + F("0") + F("0") + Sp(6) +
          " " + F("3", 5) + F(".982", 7)}));
  EXPECT_EQ(Block(real, "CF"), (std::vector<std::string>{
      "Fielding:CF" + Sp(10) + kOutfield,
      outfielder + F("20") + F("18") + F("0") + F("60") + F("2") + F("0") + F("0") + F("0") + F("0") + F("0") + Sp(6) +
          Sp(6) + F("1.000", 7)}));
  EXPECT_EQ(p.working->TeamSlot, 1);

  // Replay: innings from the outs, poor plays, robbed home runs and runs saved.
  FieldingRunTable& league = LeagueFieldingTotals(p);
  // Adding 0.5 and taking the floor rounds halves upward for negative values too, so -2.5 becomes
  // -2; std::round would give -3.
  const int rsCatcher = static_cast<int>(std::floor(RunsSaved(league, c, Extra(1), 2) + 0.5));
  const int rsOutfielder = static_cast<int>(std::floor(RunsSaved(league, o, Extra(2), 8) + 0.5));
  std::vector<std::string> replay = Fielding(1);
  EXPECT_EQ(Block(replay, "C")[1], catcher + F("8") + F("8") + F("70") + F("40") + F("4") + F("0") + F("2") + F("0") +
                                       F("3") + F("2") + F(std::to_string(rsCatcher)) +
                                       " " + F("2", 5) + F("1.000", 7));
  const std::vector<std::string> cf = Block(replay, "CF");
  ASSERT_EQ(cf.size(), 3u);
  // The former player's 1.000 is exchanged ahead of the .979.
  EXPECT_EQ(cf[1].substr(0, 21), formerName);
  // (44 + 3) / 48 = .979, below the former player's 9 / 9.
  EXPECT_EQ(cf[2], outfielder + F("15") + F("15") + F("130") + F("44") + F("3") + F("1") + F("0") + F("0") + F("0") +
                       F("0") + F("2") + F(std::to_string(rsOutfielder)) + F(".979", 7));

  // Playoffs: games started repeat the games; Rob and RS blank.
  std::vector<std::string> playoff = Fielding(2);
  // The stored games started is 0, yet 3 is expected because the games are repeated. The
  // percentage is 21 / 22 = .955.
  EXPECT_EQ(Block(playoff, "C")[1], catcher + F("3") + F("3") + F("26") + F("20") + F("1") + F("1") + F("0") + F("0") +
                                        F("0") + F("0") + Sp(6) + " " + F("1", 5) + F(".955", 7));
}

TEST_F(TeamTexts, FieldingOrderAThreePositionPlayerAndNegativeRunsSaved) {
  // Three first basemen: .990, .990 and a later 1.000 exchanged forward.
  At(Player(1, "Alpha"), 1, 3) = Line(10, 10, 99, 0, 1);
  // 198 / 200 equals Alpha's 99 / 100 exactly. The tie is what exposes the sort: a stable one
  // would give Charlie, Alpha, Bravo.
  At(Player(2, "Bravo"), 1, 3) = Line(10, 10, 198, 0, 2);
  At(Player(3, "Charlie"), 1, 3) = Line(10, 10, 50, 0, 0);
  // The exchange sort: i=1 swaps with Charlie, then Alpha and Bravo (equal) stay: Charlie, Bravo, Alpha.
  const std::vector<std::string> first = Block(Fielding(0), "1B");
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first[1].substr(0, 7), "Charlie");
  EXPECT_EQ(first[2].substr(0, 5), "Bravo");
  EXPECT_EQ(first[3].substr(0, 5), "Alpha");

  PlayerRecord& u = Player(4, "Utility");
  At(u, 2, 4) = Line(3, 3, 5, 7, 0);
  At(u, 2, 5) = Line(2, 1, 1, 4, 1);
  At(u, 2, 6) = Line(6, 6, 9, 15, 3);
  Extra(4).OutsAtPosition[5] = 30;
  // The league makes 0.1 a shortstop's out; three errors in ten innings is far below.
  FieldingRunTable& league = LeagueFieldingTotals(p);
  // Both arrays are indexed by the position number itself, 6 for shortstop. The table is held by
  // reference and filled before Fielding(1), which must use these figures: 300 / 3000 = 0.1 an
  // out.
  league.outs[6] = 3000;
  league.value[6] = 300;
  const std::vector<std::string> replay = Fielding(1);
  for (const char* position : {"2B", "3B", "SS"}) {
    const std::vector<std::string> block = Block(replay, position);
    ASSERT_EQ(block.size(), 2u) << position;
    EXPECT_EQ(block[1].substr(0, 7), "Utility");
  }
  EXPECT_EQ(Block(replay, "2B")[1].substr(21, 6), F("3"));
  const std::string ss = Block(replay, "SS")[1];
  // 1.2 for the 24 putouts and assists less 1.2 for the three errors is about 0. Over 30 outs the
  // league makes 3, so the expected result is -3.
  const double v = 0.15 * 0 + 0.05 * (9 + 15) - 0.4 * 3;
  const int want = static_cast<int>(std::floor(30 * (v / 30 - 0.1) + 0.5));
  ASSERT_LT(want, 0);
  EXPECT_EQ(ss.substr(21 + 60, 6), F(std::to_string(want)));
}

TEST_F(TeamTexts, BattingRealVersusReplayListsWhoHasRealAtBats) {
  // The explicit reference return type is needed: a deduced type would return a copy, and the
  // GamesPitched set on the result below would be lost.
  auto bat = [&](int place, const std::string& name, int realAb, int replayAb, int team = kTeam) -> PlayerRecord& {
    PlayerRecord& r = Player(place, name, team);
    for (int split = 1; split <= 2; ++split) {
      StatLine& real = r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(split, 1))];
      // Each split gets half, so the report has to add both: 400 at bats give 200 twice, and 50
      // hits twice make 100. The fixed counts double as well, 2 doubles printing as 4.
      real.AtBats = static_cast<std::int16_t>(realAb / 2), real.BaseHits = static_cast<std::int16_t>(realAb / 8);
      real.Doubles = 2, real.HomeRuns = 1, real.BasesOnBalls = 3, real.Strikeouts = 4, real.RunsBattedIn = 5;
      StatLine& replay = r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(split, 2))];
      replay.AtBats = static_cast<std::int16_t>(replayAb / 2), replay.BaseHits = static_cast<std::int16_t>(replayAb / 10);
    }
    r.BattingExtrasByKind[0].BatterRuns = 7, r.BattingExtrasByKind[0].StolenBases = 11;
    r.BattingExtrasByKind[1].BatterRuns = 2;
    return r;
  };
  bat(1, "Regular", 400, 100);
  bat(2, "Rookie", 0, 60);                       // no real at bats: missing
  bat(3, "Starter", 20, 10).PitchingTotals[0].GamesPitched = 4;   // a pitcher: missing
  bat(4, "Spot", 20, 10).PitchingTotals[0].GamesPitched = 3;      // three games: stays
  bat(5, "Gone", 40, 10, kTeam + 100);           // a former player: compared
  const std::vector<std::string> lines = DisplayBattingRealVsComp(p, s);
  EXPECT_EQ(lines[0], "Ashford Batting (Real vs Computer)");
  EXPECT_EQ(lines[1], "");
  ASSERT_EQ(lines.size(), 2u + 3u * 4u);
  EXPECT_EQ(lines[2], "R.Regular    " + Sp(0) + " AB   H  2B  3B  HR   R  RBI  BB   K   SB   Avg");
  RateStatContext ctx;
  const std::string avgReal = CalcBatterRateStats(p, 1, 1, 1, ctx).SplitAvgText[3];
  EXPECT_EQ(lines[3], "Real" + Sp(8) + F("400", 4) + F("100", 4) + F("4", 4) + F("0", 4) + F("2", 4) + F("7", 4) +
                          F("10", 5) + F("6", 4) + F("8", 4) + F("11", 5) + F(avgReal, 6));
  EXPECT_EQ(lines[4].substr(0, 24), "Computer" + Sp(4) + F("100", 4) + F("20", 4) + F("0", 4));
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6].substr(0, 13), "S.Spot       ");
  EXPECT_EQ(lines[10].substr(0, 13), "G.Gone       ");
  EXPECT_EQ(p.working->StatSet, 3);  // put back
  EXPECT_EQ(p.working->TeamSlot, 1);

  // Brings in Starter, the pitcher with four games. Rookie stays out, since he still has no real
  // at bats.
  s.PitcherBatting = true;
  EXPECT_EQ(DisplayBattingRealVsComp(p, s).size(), 2u + 4u * 4u);

  // Real statistics hidden: the title and the empty line only.
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  EXPECT_EQ(DisplayBattingRealVsComp(p, s), (std::vector<std::string>{"Ashford Batting (Real vs Computer)", ""}));
  EXPECT_EQ(DisplayPitchingRealVsComp(p, s), (std::vector<std::string>{"Ashford Pitching (Real vs Computer)", ""}));
}

TEST_F(TeamTexts, PitchingRealVersusReplayRows) {
  PlayerRecord& r = Player(1, "Thrower");
  for (int kind = 1; kind <= 2; ++kind) {
    PitchingTotalsLine& t = r.PitchingTotals[static_cast<std::size_t>(kind - 1)];
    t.GamesPitched = static_cast<std::uint8_t>(30 / kind), t.GamesStarted = static_cast<std::uint8_t>(20 / kind);
    // 60 earned runs in 454 outs and 30 in 227 are the same rate, 27 x 60 / 454 = 3.57, so both
    // rows end alike although their counts differ.
    t.OutsPitched = static_cast<std::int16_t>(454 / kind), t.EarnedRuns = static_cast<std::int16_t>(60 / kind);
    t.WildPitches = 4, t.Wins = 12, t.Losses = 9, t.Saves = 1;
    for (int split = 1; split <= 2; ++split) {
      StatLine& l = r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(split, kind))];
      l.AtBats = static_cast<std::int16_t>(280 / kind), l.BaseHits = static_cast<std::int16_t>(70 / kind);
      l.HomeRuns = 8, l.BasesOnBalls = 25, l.Strikeouts = 60;
    }
  }
  // Has a replay line but no real innings, so he must not be listed; the six lines expected below
  // are the title, an empty line and Thrower's four.
  Player(2, "NoRealInnings").SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(1, 2))].AtBats = 30;
  const std::vector<std::string> lines = DisplayPitchingRealVsComp(p, s);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Ashford Pitching (Real vs Computer)");
  EXPECT_EQ(lines[2], "T.Thrower    " + std::string("  G  GS    IP   H  HR  BB   K  WP   W   L  SV   Avg   ERA"));
  RateStatContext ctx;
  const PitcherRateStats real = CalcPitcherRateStats(p, 1, 1, 1, ctx);
  EXPECT_EQ(lines[3], "Real" + Sp(8) + F("30", 4) + F("20", 4) + F(Trim(real.StatColumnText), 6) + F("140", 4) +
                          F("16", 4) + F("50", 4) + F("120", 4) + F("4", 4) + F("12", 4) + F("9", 4) + F("1", 4) +
                          F(real.OppAvgText[3], 6) + F("3.57", 6));
  EXPECT_EQ(lines[4].substr(0, 12), "Computer" + Sp(4));
  EXPECT_EQ(lines[4].substr(lines[4].size() - 6), F("3.57", 6));
}

}  // namespace
}  // namespace bb

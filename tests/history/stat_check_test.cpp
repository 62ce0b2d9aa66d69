/*
 * Feeds hand-built player records to the stat check and compares its sums and report lines with
 * figures that can be worked out on paper. Short helpers reach one split, kind or position of a
 * record; Check then adds the players to fresh totals, applies the guards and formats the lines,
 * in that order, because the guards prepare the finished sums for division. Lines are found by the
 * text they begin with, so the blanks in a label are part of what is checked.
 */
#include "history/stat_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/player/player_record.h"

namespace bb {
namespace {

constexpr int kReal = kRealKind, kReplay = kReplayKind;
// Positions count from 1, pitcher to right field, so index 0 is left blank and the names line up
// with the position numbers passed to Field.
const std::vector<std::string> kNames = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

PlayerRecord Player(int record, int team, char bats = 'R', char throws = 'R') {
  PlayerRecord r;
  r.PlayerRecordNumber = static_cast<std::int16_t>(record);
  r.PlayerTeamNumber = static_cast<std::int16_t>(team);
  r.LastName = "Player" + std::to_string(record);
  r.Bats = bats;
  r.Throws = throws;
  return r;
}
// Split 1 is against left-handed pitchers and split 2 against right-handed ones. The reference
// points into `r`, so it is good only while that record lives.
StatLine& Bat(PlayerRecord& r, int split, int kind) { return BlockLine(r.SplitBattingLines, split, kind); }
// Kinds count from 1 and the array from 0, hence the subtraction. BattingExtrasByKind is indexed
// directly in the tests, 0 for real and 1 for replay.
PitchingTotalsLine& Pitch(PlayerRecord& r, int kind) { return r.PitchingTotals[static_cast<std::size_t>(kind - 1)]; }
FieldingLine& Field(PlayerRecord& r, int kind, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, position))];
}

struct Report {
  StatCheckTotals totals;
  std::vector<std::string> lines;
};

Report Check(const std::vector<PlayerRecord>& players, StatCheckContext c = {}) {
  Report out;
  if (c.positionNames.empty()) c.positionNames = kNames;
  // Each player goes in under his own record number, with 0 for the figure that Pitches/Batter
  // divides, so the test of that rate calls AddStatCheckPlayer itself.
  for (std::size_t i = 0; i < players.size(); ++i)
    AddStatCheckPlayer(out.totals, players[i], players[i].PlayerRecordNumber, 0, c.outfieldersOutOfPosition);
  // The guards run once, after the last player and before the formatting; they let a league
  // without games print zeros.
  ApplyStatCheckGuards(out.totals);
  out.lines = StatCheckLines(out.totals, c);
  return out;
}

// The n-th line (from 0) that begins with `label`, or "<none>".
std::string LineOf(const std::vector<std::string>& lines, const std::string& label, int n = 0) {
  // rfind with position 0 matches only at the start of a line. `n` drops only on a match, since &&
  // stops before it otherwise, so n = 1 gives the second matching line.
  for (const std::string& line : lines)
    if (line.rfind(label, 0) == 0 && n-- == 0) return line;
  return "<none>";
}
int Occurrences(const std::vector<std::string>& lines, const std::string& label) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(label, 0) == 0; }));
}

// A small league: a regular left-handed batter on team 1, a starter on team 41, a
// batter of the further team 205.
std::vector<PlayerRecord> SmallLeague() {
  PlayerRecord batter = Player(1, 1, 'L');
  Bat(batter, 1, kReal) = {100, 2, 1, 5, 20, 10, 20, 12, 1, 1, 0, 0};
  Bat(batter, 2, kReal) = {300, 8, 3, 15, 90, 30, 50, 40, 4, 2, 1, 3};
  Bat(batter, 1, kReplay) = {50, 1, 0, 2, 10, 5, 10, 6, 0, 1, 0, 0};
  Bat(batter, 2, kReplay) = {150, 4, 1, 6, 45, 15, 25, 20, 2, 0, 1, 1};
  batter.BattingExtrasByKind[0] = {140, 40, 10, 4, 0, 0, 0, 9};
  batter.BattingExtrasByKind[1] = {60, 15, 6, 2, 0, 0, 0, 7};
  Field(batter, kReal, 8) = {140, 300, 100, 4, 2};
  Field(batter, kReplay, 8) = {60, 120, 90, 0, 1};
  // Only the double plays are set at second base. Its putouts, assists and errors stay 0, so the
  // fielding rates of this league come from centre field alone.
  Field(batter, kReal, 4).DoublePlaysTurned = 12;
  Field(batter, kReplay, 4).DoublePlaysTurned = 15;
  PlayerRecord starter = Player(2, 41);
  // His 12 wins and 8 losses make the 20 real team-games, and 6 + 4 the 10 of the replay, which
  // the per-game rates divide by. Outs come last: 600 are 200 innings, 210 are 70.
  Pitch(starter, kReal) = {30, 30, 0, 9, 0, 0, 0, 0, 12, 8, 60, 65, 2, 5, 1, 800, 600};
  Pitch(starter, kReplay) = {10, 10, 0, 5, 0, 0, 0, 0, 6, 4, 30, 32, 1, 2, 0, 300, 210};
  PlayerRecord further = Player(3, 205, 'R');
  Bat(further, 2, kReal) = {100, 5, 0, 3, 30, 8, 20, 10, 0, 0, 0, 0};
  Bat(further, 2, kReplay) = {40, 1, 0, 1, 10, 3, 8, 4, 0, 0, 0, 0};
  return {batter, starter, further};
}

TEST(StatCheckPlayers, CountedTeamsGroupsAndRecordCount) {
  const std::vector<std::pair<int, bool>> teams = {{0, false}, {1, true}, {80, true}, {81, false}, {99, false},
                                                   {200, false}, {201, true}, {205, true}, {240, true}, {241, false}};
  for (const auto& [team, counted] : teams) EXPECT_EQ(IsStatCheckPlayer(team), counted) << team;
  EXPECT_EQ(StatCheckLeagueGroup(1), 1);
  EXPECT_EQ(StatCheckLeagueGroup(40), 1);
  EXPECT_EQ(StatCheckLeagueGroup(41), 2);
  EXPECT_EQ(StatCheckLeagueGroup(80), 2);
  // The further teams stay with the first group, which takes them first.
  EXPECT_EQ(StatCheckLeagueGroup(205), 1);
  EXPECT_EQ(StatCheckLeagueGroup(225), 1);
  // A partial last record of 120 bytes or more is read.
  EXPECT_EQ(StatCheckRecordCount(12600), 11);
  // At 1,200 bytes a record, 12,100 leaves 100 bytes after the tenth, too few to count, and 12,120
  // leaves exactly the 120 that make an eleventh.
  EXPECT_EQ(StatCheckRecordCount(12100), 10);
  EXPECT_EQ(StatCheckRecordCount(12120), 11);
  EXPECT_EQ(StatCheckRecordCount(0), 0);
}

TEST(StatCheckPlayers, TeamNinetyNineAndDeletedAddNothingFurtherTeamsCount) {
  const std::vector<PlayerRecord> league = SmallLeague();
  std::vector<PlayerRecord> withOthers = league;
  for (int team : {99, 0}) {
    PlayerRecord other = SmallLeague()[0];
    other.PlayerRecordNumber = static_cast<std::int16_t>(10 + team);
    other.PlayerTeamNumber = static_cast<std::int16_t>(team);
    // If he were counted, this replay error at catcher would show: SmallLeague has no replay
    // errors of its own, so even the throwing-error share would appear.
    Field(other, kReplay, 2) = {5, 1, 1, 1, 1, 0, 0, 5};
    withOthers.push_back(other);
  }
  EXPECT_EQ(Check(withOthers).lines, Check(league).lines);
  std::vector<PlayerRecord> withoutFurther(league.begin(), league.begin() + 2);
  EXPECT_NE(Check(withoutFurther).lines, Check(league).lines);
}

// Per-game figures are sums over the team-games: GIDP 9 / 20 = .45 and 7 / 10 = .70. SB/Game
// counts attempts, (10 + 4) / 20 = 0.70, while SB% has 1 added to its divisor: 10 / 15 and 6 / 9,
// both 66.7.
TEST(StatCheckBlocks, OpeningRates) {
  const Report r = Check(SmallLeague());
  // Team-games: real 12 + 8 = 20, replay 10. Hits 20 + 90 + 30 of 500 at-bats, 10 + 45 + 10 of 240.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Batting Avg ", "Batting Avg .280 .271"},
      {"        ERA ", "        ERA 2.70 3.86"},
      {"       Runs ", "       Runs 2.00 1.50"},
      {"League GIDP:", "League GIDP:7"},
      {"  GIDP/Game ", "  GIDP/Game .45 .70"},
      {"    SB/Game ", "    SB/Game 0.70 0.80"},
      {"        SB% ", "        SB% 66.7 66.7"},
      {"    SF/Game ", "    SF/Game 0.15 0.10"},
      {"   HBP/Game ", "   HBP/Game 0.15 0.10"},
      {"    WP/Game ", "    WP/Game 0.250 0.200"},
      {"OF Ast/Game ", "OF Ast/Game 5.00 9.00   100 -90----------------"},
      {" OF PO/Game ", " OF PO/Game 15.00 12.00"},
  };
  for (const auto& [label, line] : expected) EXPECT_EQ(LineOf(r.lines, label), line);
  // Put in play: at-bats less strikeouts; the starter's allowed hits are none here.
  EXPECT_EQ(LineOf(r.lines, "Put In Play/Game: "), "Put In Play/Game: 20.5 19.7");
  // The repeated rates show the OF assists without the counts, and the average again.
  EXPECT_EQ(LineOf(r.lines, "OF Ast/Game ", 1), "OF Ast/Game 5.00 9.00");
  EXPECT_EQ(Occurrences(r.lines, "Batting Avg "), 2);
  EXPECT_EQ(Occurrences(r.lines, "   IBB/Game "), 2);
}

// The pitcher's wins alone give the team-games, 10 real and 5 replay: 40 assists / 10 and 20 / 5
// are both 4.00. His 3 replay errors give (10 + 20) / 33 = .909.
TEST(StatCheckBlocks, StolenBaseRatesAndInfieldCounts) {
  PlayerRecord runner = Player(1, 1);
  Bat(runner, 2, kReal).AtBats = 500;
  Bat(runner, 2, kReplay).AtBats = 250;
  runner.BattingExtrasByKind[0].StolenBases = 20;
  runner.BattingExtrasByKind[1].StolenBases = 10;
  PlayerRecord pitcher = Player(2, 1);
  Pitch(pitcher, kReal).Wins = 10;
  Pitch(pitcher, kReplay).Wins = 5;
  Field(pitcher, kReal, 1) = {10, 20, 40, 0, 0};
  Field(pitcher, kReplay, 1) = {5, 10, 20, 3, 0};
  PlayerRecord idle = Player(3, 1);
  const Report r = Check({runner, pitcher, idle});
  EXPECT_EQ(LineOf(r.lines, "    SB/AB "), "    SB/AB 0.04 0.04");
  // Pitchers count as infielders.
  EXPECT_EQ(LineOf(r.lines, "IF Ast/Game "), "IF Ast/Game 4.00 4.00");
  EXPECT_EQ(LineOf(r.lines, " IF PO/Game "), " IF PO/Game 2.00 2.00");
  EXPECT_EQ(LineOf(r.lines, "Fielding Pct "), "Fielding Pct 1.000 .909");
  // No attempts: the 1 added keeps the divisor above zero.
  const Report none = Check({idle, pitcher});
  EXPECT_EQ(LineOf(none.lines, "        SB% "), "        SB% 0.0 0.0");
}

TEST(StatCheckBlocks, AllZeroLinesGoThroughTheGuards) {
  const Report r = Check({});
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Put In Play/Game: ", "Put In Play/Game: 0.0 0.0"},
      {"Batting Avg ", "Batting Avg .000 .000"},
      {"        ERA ", "        ERA 0.00 0.00"},
      {"Fielding Pct ", "Fielding Pct .000 .000"},
      {"Pitches/Batter: ", "Pitches/Batter: 0.00"},
      {"5 Inning Pitchers ", "5 Inning Pitchers 0.0 0.0 MAY BE HIGH DUE TO RELIEF  Innings Used: 0 0"},
      {"    GIDP ", "    GIDP .00 .00   GIDP/1000 AB:0.0"},
      {"   W/PA  ", "   W/PA  .0000  .0000"},
      {" RBI/Run ", " RBI/Run .000 .000  Extra RBI ((LeagueRBI(2) - ShouldBeRbi#)(can be negative):  0 "},
      {"LH batters ", "LH batters .000 .000"},
      {"Big Split LL 70 to 90 points Vs L ", "Big Split LL 70 to 90 points Vs L .000 .000"},
      {"Pitcher Batting ", "Pitcher Batting .000 .000"},
      {"  Error/AB ", "  Error/AB .0000 .0000    *********************"},
      {"P    ", "P    .000 .000   Errors: 0   0 "},
  };
  for (const auto& [label, line] : expected) EXPECT_EQ(LineOf(r.lines, label), line);
  // Without replay errors the throwing-error share and its nine lines are left out.
  EXPECT_EQ(Occurrences(r.lines, "Throwing Error%"), 0);
  // Without fringe outs no fringe line; without out-of-position games no first line.
  EXPECT_EQ(Occurrences(r.lines, "Fringe Pitchers"), 0);
  // The colon keeps this apart from "Out Of Position Games Played By Pitcher:", another line of
  // the report. The starts line is printed even when its count is 0.
  EXPECT_EQ(Occurrences(r.lines, "Out Of Position Games:"), 0);
  EXPECT_EQ(Occurrences(r.lines, "Out Of Position Starts"), 1);
}

TEST(StatCheckBlocks, BlockOrder) {
  const Report r = Check(SmallLeague());
  const std::vector<std::string> markers = {"Put In Play/Game: ", "Out Of Position Games Played By Pitcher:", "       CG% ",
                                            "    GIDP ", " Expected Stats", "Pitcher Batting ", "Batting Avg ",
                                            "LH batters ", "BATTING", "OF Assists/G ", "Fielding ASSISTS "};
  std::vector<std::size_t> at;
  for (const std::string& m : markers) {
    // Each search starts at the line found last, so a block that appears only above it is not
    // found and the assertion names its marker. A label printed twice, like "Batting Avg ", is
    // matched after the marker before it.
    auto it = std::find_if(r.lines.begin() + static_cast<long>(at.empty() ? 0 : at.back()), r.lines.end(),
                           [&](const std::string& l) { return l.rfind(m, 0) == 0; });
    ASSERT_NE(it, r.lines.end()) << m;
    at.push_back(static_cast<std::size_t>(it - r.lines.begin()));
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
}

TEST(StatCheckUsage, CompleteGameBandsAndFiveInningStarters) {
  struct Case {
    int starts, complete, band;
  };
  // The band follows the share of starts completed: 5 of 10 is band 0, 4 of 10 band 1, and 3 of 9,
  // 33%, drops to the 30% band 2. One of 20 is under 10% but not zero, band 5; none is band 6, and
  // a player without starts gets -1.
  const std::vector<Case> cases = {{9, 3, 2}, {10, 5, 0}, {10, 4, 1}, {10, 2, 3}, {10, 1, 4}, {20, 1, 5}, {10, 0, 6}, {0, 0, -1}};
  for (const Case& c : cases) {
    PlayerRecord r = Player(1, 1);
    Pitch(r, kReal).GamesStarted = static_cast<std::uint8_t>(c.starts);
    Pitch(r, kReal).CompleteGames = static_cast<std::uint8_t>(c.complete);
    EXPECT_EQ(CompleteGameBand(r), c.band) << c.starts << "/" << c.complete;
  }
  const Report r = Check(SmallLeague());
  // The starter: 9 of 30 real starts complete (band 30%); 5 of 10 in the replay.
  EXPECT_EQ(LineOf(r.lines, "   30% "), "   30% 0.30 0.50  9/5");
  EXPECT_EQ(LineOf(r.lines, "    1% "), "    1% 0.00 0.00  0/0");
  // CG% divides by team-games and not by starts: 9 / 20 = 0.45, where the band line has 9 / 30 =
  // 0.30. The replay has 10 of each, so both lines show 0.50.
  EXPECT_EQ(LineOf(r.lines, "       CG% "), "       CG% 0.45 0.50    9/5");
  // 200 real innings in 30 starts, 70 in 10.
  EXPECT_EQ(LineOf(r.lines, "5 Inning Pitchers "),
            "5 Inning Pitchers 6.7 7.0 MAY BE HIGH DUE TO RELIEF  Innings Used: 200 70");
  // The starter pitches for team 41, the second group.
  EXPECT_EQ(LineOf(r.lines, "5 Inning Pitchers AL "), "5 Inning Pitchers AL 6.67 7.00");
  EXPECT_EQ(LineOf(r.lines, "5 Inning Pitchers NL "), "5 Inning Pitchers NL 0.00 0.00");
  EXPECT_EQ(LineOf(r.lines, "AL Pitchers/G "), "AL Pitchers/G 1.50 1.00");
  EXPECT_EQ(LineOf(r.lines, "Shutouts "), "Shutouts  2   1 ");
  EXPECT_EQ(LineOf(r.lines, "BK "), "BK  1   0 ");
}

TEST(StatCheckUsage, NonPitcherOnTheMoundAndCounters) {
  PlayerRecord hitter = Player(1, 1);
  Bat(hitter, 2, kReal).AtBats = 400;
  Pitch(hitter, kReplay).GamesPitched = 2;
  Field(hitter, kReplay, 1).GamesAtPosition = 2;
  StatCheckContext c;
  c.catcherPickoffCount = 3;
  PlayerRecord starter = Player(2, 1);
  // As many real starts as real games mark a pure starter; in the replay 8 games with 6 starts
  // leave 2 in relief.
  Pitch(starter, kReal) = {20, 20, 0, 0, 0, 0, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 400};
  Pitch(starter, kReplay) = {8, 6, 0, 0, 0, 0, 0, 0, 4, 4, 0, 0, 0, 0, 0, 200, 150};
  Pitch(starter, kReplay).Pickoffs = 4;
  starter.ReachedOnInterference = 2;
  starter.PinchBattingLine.AtBats = 3;
  StatCheckTotals t;
  AddStatCheckPlayer(t, hitter, 1, 0, false);
  // The 700 is divided by the 200 that stands next to last in his replay line, which gives
  // Pitches/Batter 3.50.
  AddStatCheckPlayer(t, starter, 2, 700, false);
  ApplyStatCheckGuards(t);
  c.positionNames = kNames;
  const std::vector<std::string> lines = StatCheckLines(t, c);
  EXPECT_EQ(LineOf(lines, "Games Pitched By Non-Pitcher:"), "Games Pitched By Non-Pitcher: 2 ");
  // The hitter's two replay games and the starter's two relief games.
  EXPECT_EQ(LineOf(lines, "Relief Appearances By Pure Starters:"), "Relief Appearances By Pure Starters:4");
  EXPECT_EQ(LineOf(lines, "Pitcher Pinch Hitting:"), "Pitcher Pinch Hitting: 3 ");
  EXPECT_EQ(LineOf(lines, "Pitches/Batter: "), "Pitches/Batter: 3.50");
  EXPECT_EQ(LineOf(lines, "Catcher Interference(2016=47) "), "Catcher Interference(2016=47)  2 ");
  EXPECT_EQ(LineOf(lines, "Pitcher Pickoffs"), "Pitcher Pickoffs (2016=274 .056/Game)   4  .500/Game");
  EXPECT_EQ(LineOf(lines, "Catcher Pickoffs(2016=67 )"), "Catcher Pickoffs(2016=67 ) 3 ");
}

TEST(StatCheckUsage, OutOfPositionWithAndWithoutTheOutfieldRule) {
  // A player of the real position `real` who played and started at `played` in the league's games.
  auto moved = [](int record, const std::string& name, int real, int played, int games, int starts) {
    // The 100 real games at `real` fix his position; replay games at `played` can then count as
    // out of position.
    PlayerRecord r = Player(record, 1);
    r.LastName = name;
    Field(r, kReal, real).GamesAtPosition = 100;
    Field(r, kReplay, played).GamesAtPosition = static_cast<std::uint8_t>(games);
    Field(r, kReplay, played).GamesStartedAtPosition = static_cast<std::uint8_t>(starts);
    r.BattingExtrasByKind[1].GamesPlayed = 30;
    return r;
  };
  // A real centre fielder in left field; a catcher at first base.
  const PlayerRecord fielder = moved(7, "Rourke         ", 8, 7, 5, 3);
  const PlayerRecord catcherAtFirst = moved(8, "Vance", 2, 3, 4, 2);
  struct Case {
    bool rule;
    long long games, starts;
    std::string prefix;
  };
  // Without the flag both players count, 5 + 4 games and 3 + 2 starts. With it a centre fielder in
  // left is not out of position, and only the catcher at first remains. The prefix puts the later
  // player in front and gives each name, its padding cut, with his starts.
  for (const Case& c : {Case{false, 9, 5, "Vance2 Rourke3 "}, Case{true, 4, 2, "Vance2 "}}) {
    StatCheckContext context;
    context.outfieldersOutOfPosition = c.rule;
    const Report r = Check({fielder, catcherAtFirst}, context);
    EXPECT_EQ(r.totals.OutOfPositionGames, c.games);
    EXPECT_EQ(r.totals.OutOfPositionStarts, c.starts);
    EXPECT_EQ(r.totals.TitlePrefix, c.prefix);
    EXPECT_EQ(LineOf(r.lines, "Out Of Position Games:"),
              "Out Of Position Games: " + std::to_string(c.games) + "   ********************************");
    EXPECT_EQ(LineOf(r.lines, "Out Of Position Starts"), "Out Of Position Starts " + std::to_string(c.starts) + " ");
  }
  // Games count only for a record whose number is his own.
  StatCheckTotals t;
  // Record number 9 is passed for a player who holds 8, so his 4 games are left out while his 2
  // starts still count.
  AddStatCheckPlayer(t, catcherAtFirst, 9, 0, false);
  EXPECT_EQ(t.OutOfPositionGames, 0);
  EXPECT_EQ(t.OutOfPositionStarts, 2);
}

TEST(StatCheckUsage, FringePitchersAndPitcherBatting) {
  PlayerRecord fringe = Player(1, 1);
  Pitch(fringe, kReal).GamesPitched = 3;
  // 12 outs are 4 innings, within the limit of 5: 2 * 9 / 4 = 4.50. The limit looks at real
  // innings, so the 10 innings of the replay do not take him out: 10 * 9 / 10 = 9.00.
  Pitch(fringe, kReal).OutsPitched = 12;
  Pitch(fringe, kReal).EarnedRuns = 2;
  Pitch(fringe, kReplay).OutsPitched = 30;
  Pitch(fringe, kReplay).EarnedRuns = 10;
  PlayerRecord regular = Player(2, 1);
  Pitch(regular, kReal).GamesPitched = 30;
  Pitch(regular, kReal).OutsPitched = 16;  // 5.33 innings: not a fringe pitcher
  Pitch(regular, kReplay).OutsPitched = 90;
  Bat(regular, 2, kReal).AtBats = 59;
  Bat(regular, 2, kReal).BaseHits = 9;
  Bat(regular, 2, kReplay).AtBats = 19;
  Bat(regular, 2, kReplay).BaseHits = 2;
  const Report r = Check({fringe, regular});
  EXPECT_EQ(LineOf(r.lines, "Fringe Pitchers ERA <=5 IP:"), "Fringe Pitchers ERA <=5 IP:4.50 9.00   Fringe IP:4 10");
  // One is added to the at-bats: 9 / 60 = .150 and 2 / 20 = .100.
  EXPECT_EQ(LineOf(r.lines, "Pitcher Batting "), "Pitcher Batting .150 .100");
  // The line depends on the replay outs; his 12 real outs are still there when it disappears.
  Pitch(fringe, kReplay).OutsPitched = 0;
  EXPECT_EQ(Occurrences(Check({fringe, regular}).lines, "Fringe Pitchers"), 0);
}

TEST(StatCheckFielding, DoublePlaysAndThrowingErrorShare) {
  std::vector<PlayerRecord> league = SmallLeague();
  // These 4 errors and the 6 in centre field are the 10 replay errors that the 5 throwing errors
  // are measured against, giving 50.0.
  Field(league[0], kReplay, 6).FieldingErrors = 4;
  Field(league[0], kReplay, 8).FieldingErrors = 6;
  // With 12 at second and 2 in centre field these 2 make 16 real double plays, 16 / 20 = 0.80 in
  // the total; the replay has (15 + 1) / 10 = 1.60.
  Field(league[0], kReal, 1).DoublePlaysTurned = 2;
  Field(league[0], kReplay, 3) = {10, 50, 5, 0, 0};
  StatCheckContext c;
  c.throwingErrorCount = 5;
  c.throwingErrorsByPosition[6] = 3;
  c.throwingErrorsByPosition[1] = 1;
  const Report r = Check(league, c);
  const std::string second = LineOf(r.lines, "2B 12");
  EXPECT_EQ(second.substr(0, 11), "2B 12   15 ");
  // Searching from 3 passes over the label at the start and finds the second column, which begins
  // at character 29: 12 / 20 = .600 and 15 / 10 = 1.500 double plays a game.
  EXPECT_EQ(second.find("2B", 3), 29u);
  EXPECT_EQ(second.substr(29), "2B .600 1.500");
  // Every position's double plays count in the total.
  EXPECT_EQ(LineOf(r.lines, "Total Infielder DPs: "), "Total Infielder DPs: 0.80 1.60");
  EXPECT_EQ(LineOf(r.lines, "Throwing Error%(Goal 45%) "), "Throwing Error%(Goal 45%) 50.0");
  EXPECT_EQ(LineOf(r.lines, " SS:"), " SS:75.0");
  // A position without replay errors divides by 1 here.
  EXPECT_EQ(LineOf(r.lines, "  P:"), "  P:100.0");
  EXPECT_EQ(LineOf(r.lines, "CF   "), "CF   .990 .972   Errors: 4   6 ");
  // Chances without replay errors.
  EXPECT_EQ(LineOf(r.lines, "1B   "), "1B   .000 1.000   Errors: 0   0 ");
  EXPECT_EQ(LineOf(r.lines, "SS   "), "SS   .000 .000   Errors: 0   4 ");
  // The fourth line starting with "CF " holds errors a game, 4 / 20 and 6 / 10. The fielding
  // percentage line starts the same way, so it is counted on the way there.
  EXPECT_EQ(LineOf(r.lines, "CF ", 3), "CF 0.200 0.600");
}

TEST(StatCheckSplits, PlatoonClassesRegularsAndAtBatColumn) {
  struct Case {
    int hitsVsL, hitsVsR, expected;
  };
  // The class is the average against left-handers less that against right-handers, in hundredths:
  // .220 - .300 gives -8. A gap of 20 hundredths comes back as 15, with either sign.
  for (const Case& c : {Case{22, 30, -8}, Case{19, 30, -11}, Case{10, 30, -15}, Case{30, 10, 15}, Case{30, 30, 0}}) {
    PlayerRecord r = Player(1, 1, 'L');
    Bat(r, 1, kReal) = {100, 0, 0, 0, static_cast<std::int16_t>(c.hitsVsL)};
    Bat(r, 2, kReal) = {100, 0, 0, 0, static_cast<std::int16_t>(c.hitsVsR)};
    EXPECT_EQ(PlatoonClass(r), c.expected) << c.hitsVsL;
  }
  // Builds a left-handed batter with real averages of .200 against left-handers and .300 against
  // right-handers, and .250 in the replay, as near as whole hits allow: 99 at-bats give 19 hits.
  auto lefty = [](int record, int realVsL, int realVsR, int replayAbVsL) {
    PlayerRecord r = Player(record, 1, 'L');
    Bat(r, 1, kReal) = {static_cast<std::int16_t>(realVsL), 0, 0, 0, static_cast<std::int16_t>(realVsL / 5)};
    Bat(r, 2, kReal) = {static_cast<std::int16_t>(realVsR), 0, 0, 0, static_cast<std::int16_t>(realVsR * 3 / 10)};
    Bat(r, 1, kReplay) = {static_cast<std::int16_t>(replayAbVsL), 0, 0, 0, static_cast<std::int16_t>(replayAbVsL / 4)};
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(realVsL + realVsR);
    return r;
  };
  // 300 real at-bats count as a regular, 299 do not.
  const Report regular = Check({lefty(1, 100, 200, 12)});
  EXPECT_EQ(LineOf(regular.lines, "Over 200 AB  LL "), "Over 200 AB  LL .200 .250");
  const Report notRegular = Check({lefty(1, 99, 200, 12)});
  EXPECT_EQ(LineOf(notRegular.lines, "Over 200 AB  LL "), "Over 200 AB  LL .000 .000");
  // .200 against .300: class -10, in the 100 to 150 points lines.
  EXPECT_EQ(LineOf(regular.lines, "Big Split LL 100 to 150 points Vs L "), "Big Split LL 100 to 150 points Vs L .200 .250");
  EXPECT_EQ(LineOf(regular.lines, "Big Split LL 70 to 90 points Vs L "), "Big Split LL 70 to 90 points Vs L .000 .000");
  const std::string vsLeft = LineOf(regular.lines, "LH batters vs LH pitchers ");
  // The label and the averages take the first 39 characters. The count is right-aligned in six
  // places, so 12 and 1234 end at the same column.
  EXPECT_EQ(vsLeft.substr(39), "AB:    12");
  const Report many = Check({lefty(1, 100, 200, 1234)});
  EXPECT_EQ(LineOf(many.lines, "LH batters vs LH pitchers ").substr(39), "AB:  1234");
  // Switch hitters only in their own line.
  PlayerRecord switcher = Player(2, 1, 'S');
  Bat(switcher, 2, kReal) = {100, 0, 0, 0, 25};
  const Report s = Check({switcher});
  EXPECT_EQ(LineOf(s.lines, "SH batters "), "SH batters .250 .000");
  EXPECT_EQ(LineOf(s.lines, "RH batters "), "RH batters .000 .000");
  EXPECT_EQ(LineOf(s.lines, "vs RH Pitchers "), "vs RH Pitchers .000 .000");
}

TEST(StatCheckSplits, ExpectedStatsAndExtraRbi) {
  PlayerRecord hitter = Player(1, 1);
  // 100 real plate appearances (90 AB, 10 BB) with 10 walks and 20 strikeouts; 200 in the replay.
  Bat(hitter, 2, kReal) = {90, 2, 1, 4, 27, 10, 20, 20};
  // The real rates are applied to 200 replay plate appearances, 180 at-bats and 20 walks: 10 / 100
  // * 200 = 20 walks and 20 / 100 * 200 = 40 strikeouts expected.
  Bat(hitter, 2, kReplay) = {180, 3, 1, 6, 45, 20, 50, 30};
  hitter.BattingExtrasByKind[0].BatterRuns = 20;
  hitter.BattingExtrasByKind[1].BatterRuns = 40;
  // No real at-bats: nothing expected, whatever he did.
  PlayerRecord newcomer = Player(2, 1);
  // His 50 walks raise the replay to 250 plate appearances without raising the expected walks, so
  // the first W/PA line sets 20 / 250 = .0800 expected against 70 / 250 = .2800.
  Bat(newcomer, 2, kReplay) = {0, 0, 0, 0, 0, 50, 0, 0};
  const Report r = Check({hitter, newcomer});
  EXPECT_DOUBLE_EQ(r.totals.ExpectedWalks, 20.0);
  EXPECT_DOUBLE_EQ(r.totals.ExpectedStrikeouts, 40.0);
  // Replay plate appearances 250 (the newcomer's walks count in the replay lines).
  EXPECT_EQ(LineOf(r.lines, "   W/PA  "), "   W/PA  .0800  .2800");
  EXPECT_EQ(LineOf(r.lines, "   K/PA  "), "   K/PA  .1600  .2000");
  // 30 replay RBI less 40 runs at the real rate of 1 RBI a run: -10.
  EXPECT_EQ(LineOf(r.lines, " RBI/Run "),
            " RBI/Run 1.000 .750  Extra RBI ((LeagueRBI(2) - ShouldBeRbi#)(can be negative): -10 ");
  // The second line with this label starts from the real rate instead, 10 / 100 = .100, beside the
  // same 70 / 250.
  EXPECT_EQ(LineOf(r.lines, "   W/PA  ", 1), "   W/PA  .100  .280");
}

}  // namespace
}  // namespace bb

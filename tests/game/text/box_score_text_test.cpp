/*
 * Writes known values straight into the fixture program's game and roster records, renders the box
 * score with SaveBoxScoreText and compares the lines, mostly by exact text and column. BoxText
 * sets up a small nine-inning game that its tests alter before asking for a box; each request
 * renders anew, so records changed between two requests show up in the second. Arrays indexed by
 * side use 1 for the visitors and 2 for the home team. The one test outside that fixture checks
 * BoxSeasonRates against CalcBatterRateStats, including the changes made to the stored day and
 * night lines.
 */
#include <gtest/gtest.h>

#include "engine/stats/batter_rates.h"
#include "game/text/box_score_layout.h"
#include "game/text/end_of_game.h"
#include "game/text/game_texts.h"
#include "support/test_program.h"
#include "game/text/text_fixture.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/index_cast.h"
#include "platform/text/text_encoding.h"

namespace bb {
namespace {


// The visitors have two players in their first lineup spot and the home side has one, so the two
// halves of the box differ in length. Each team's pitcher sits at roster place 20, which leaves
// the side letter alone to tell V20 from H20.
class BoxText : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpTextTeams(p);
    GameState& g = *p.game;
    g.Inning = 9;
    g.LineupSpotCode[1][1] = 21;
    g.LineupSpotCode[1][2] = 22;
    g.SubstitutionMark[1][1] = PositionMark::FromText("CF");
    g.SubstitutionMark[1][2] = PositionMark::FromText("PH");
    g.LineupSpotCode[2][1] = 21;
    g.SubstitutionMark[2][1] = PositionMark::FromText("SS");
    Pitcher(1, 1, 20, 7, 90);
    Pitcher(2, 1, 20, 27, 110);
    g.LeadingSide = 2;
    g.TrailingSide = 1;
    g.Weather.Temperature = 72;
    g.Weather.Precipitation = "None";
    g.StartTemperature = 72;
    g.StartPrecipitation = "None";
    g.StartSky = "Clear";
    g.StartWindDirection = "Out To CF";
    g.GameDurationHours = 2;
    g.pitchModel.GameDurationMinutesText = "45";
    test::NameTheBallpark(p, 7, "Riverside Park");
  }
  // Sets the used count to n instead of adding one, so calls for a side must go in rising n: a
  // later call with n = 1 would cut the count back and drop the second pitcher. Work is given in
  // outs, not innings.
  void Pitcher(int side, int n, int k, int outs, int pitches) {
    GameState& g = *p.game;
    g.PitchersUsedList[U(side)][U(n)] = static_cast<std::uint8_t>(k);
    g.PitchersUsedCount[U(side)] = n;
    Totals(side, k).OutsPitched = static_cast<std::int16_t>(outs);
    g.GamePitchCount[U(side)][U(k)] = static_cast<std::int16_t>(pitches);
  }
  // kind counts from 1 while the array counts from 0, hence the minus one. The result is a
  // reference into the player's record, so assigning through it changes what the next box shows.
  PitchingTotalsLine& Totals(int side, int k, int kind = kGameKind) {
    return test::Player(p, side, k).PitchingTotals[U(kind - 1)];
  }
  std::vector<std::string> Box() { return SaveBoxScoreText(p); }
  // The match includes leading blanks, and they matter: relievers are indented, so their prefix
  // must start with a blank and a starter's must not. A miss gives "(none)", which reads clearly
  // in a failed comparison.
  std::string LineStarting(const std::string& start) {
    for (const auto& l : Box())
      if (l.rfind(start, 0) == 0) return l;
    return "(none)";
  }
  test::TestProgram t;
  // p refers into t, so t has to be declared first: members are initialised in the order they are
  // declared.
  Program& p = t.p();
};

TEST_F(BoxText, PlainBattingLinesAndThePinchHitterBelowHisStarter) {
  test::GameBatting(p, 1, 1).AtBats = 4;
  test::GameBatting(p, 1, 1).BaseHits = 2;
  test::GameBatting(p, 1, 1).RunsBattedIn = 3;
  test::Player(p, 1, 1).BattingExtrasByKind[U(kGameKind - 1)].BatterRuns = 10;
  test::GameBatting(p, 1, 2).AtBats = 11;
  const auto box = Box();
  EXPECT_EQ(box[4], "Riverton       AB  R  H BI    Lakeport       AB  R  H BI ");
  EXPECT_EQ(box[5], "V1 CF           4  10  2  3   H1 SS           0  0  0  0");
  // Two-digit at-bats fill the cell; the home totals stand level with the pinch
  // hitter, and below them the home part is empty.
  EXPECT_EQ(box[6], " V2 PH         11  0  0  0                    0  0  0  0 ");
  // At-bats add up to 4 + 11 = 15 and runs batted in to 3, but R and H stay 0 although V1 has ten
  // runs and two hits. Those two totals are not summed from the batters' lines.
  EXPECT_EQ(box[7], "               15  0  0  3    ");
}

TEST_F(BoxText, PitcherNamesInningsAndGameScore) {
  p.settings->record.Set(setting::BoxStarterGameScore, 1);
  test::Player(p, 1, 20).ShortName = "Abcdefghijklmnop";
  // Place 20 remains first in the list and so counts as the starter; this man becomes the
  // reliever.
  Pitcher(1, 2, 21, 2, 12);
  test::Player(p, 1, 21).ShortName = "Qrstuvwxyzabcdef";
  const std::string starter = LineStarting("Abcdefghijkl");
  // A sixteen-letter name is cut to 12 letters for the starter and to 13 after the reliever's
  // indent. Seven outs are two full innings and one out, printed as 2.1; the reliever's two outs
  // give 0.2 in the same columns.
  EXPECT_EQ(starter.substr(0, 33), "Abcdefghijkl                  2.1");
  EXPECT_EQ(starter.substr(starter.size() - 5), "   57");  // 50 + 7 outs
  const std::string reliever = LineStarting(" Qrstuvwxyzabc ");
  EXPECT_EQ(reliever.substr(27, 6), "   0.2");
  // The setting is still on, but a reliever gets no game score: his last five columns are blank.
  EXPECT_EQ(reliever.substr(reliever.size() - 5), "     ");
}

TEST_F(BoxText, DecisionLabelsOnlyOnceTheGameIsOver) {
  GameState& g = *p.game;
  g.RunsBySide = {0, 2, 5};
  // Both numbers are roster places without a side. The winner is shown on the leading side and the
  // loser on the trailing one, which is why 20 can stand in both.
  g.WinningPitcher = 20;
  g.LosingPitcher = 20;
  // One chance and no save make this a blown save in the game. The bracketed number is the replay
  // set's 3 chances less 1 save, hence BS(2).
  Totals(2, 20).SaveOpportunities = 1;
  Totals(2, 20, kReplayKind).Wins = 6;
  Totals(2, 20, kReplayKind).Losses = 2;
  Totals(2, 20, kReplayKind).SaveOpportunities = 3;
  Totals(2, 20, kReplayKind).Saves = 1;
  EXPECT_EQ(LineStarting("H20").substr(0, 27), "H20                        ");
  p.session.GameOver = "Y";
  EXPECT_EQ(LineStarting("H20").substr(0, 27), "H20 W(6-2) BS(2)           ");
  EXPECT_EQ(LineStarting("V20").substr(0, 10), "V20 L(0-0)");
  // For this kind of game the labels stay, but the win-loss record and the blown-save count are
  // left off.
  p.session.GameKind = "E";
  EXPECT_EQ(LineStarting("H20").substr(0, 10), "H20 W BS  ");
}

TEST_F(BoxText, AHoldWithoutAnOutIsNeitherShownNorKept) {
  GameState& g = *p.game;
  g.RunsBySide = {0, 2, 5};
  // No outs at all, though five pitches were thrown: this is the case in which a credited hold
  // does not count.
  Pitcher(2, 2, 21, 0, 5);
  Totals(2, 21).Holds = 1;
  Totals(2, 21, kReplayKind).Holds = 4;
  p.session.GameOver = "Y";
  EXPECT_EQ(LineStarting(" H21").substr(0, 8), " H21    ");
  EXPECT_EQ(Totals(2, 21).Holds, 1);  // the rendering changes nothing
  // Called after the first rendering to keep the two jobs apart: the box merely leaves the hold
  // out, while this step removes it from the game line. The replay set's count of 4 survives, as
  // H(4) below shows.
  NormaliseFinishedGame(p);
  EXPECT_EQ(Totals(2, 21).Holds, 0);
  Totals(2, 21).OutsPitched = 1;
  Totals(2, 21).Holds = 1;
  EXPECT_EQ(LineStarting(" H21").substr(0, 10), " H21 H(4) ");
}

TEST_F(BoxText, ClosingLine) {
  GameState& g = *p.game;
  EXPECT_EQ(Box().back(), "Riverside Park     Time 2:45, 72" + std::string(kDegreeSign) + "  Day Game");
  // The mark reads as a degree sign in the report's code page.
  EXPECT_NE(Cp1252ToUtf8(Box().back()).find("72\u00B0"), std::string::npos);
  g.CurrentGameOfDay = 2;
  // The higher score of the first game is named first, and at 3-3 the home team is. With 4 to 3
  // further down the order turns round.
  g.OpenerRuns = {0, 3, 3};
  // A dome replaces the outdoor weather: the sky is not printed although StartSky is still
  // "Clear".
  g.StartPrecipitation = "Dome";
  g.StartWindSpeed = 0;
  g.GameDayNight = "N";
  EXPECT_EQ(Box().back(), "Riverside Park     Game 2 (Game 1 - LAK 3, RIV 3)     Time 2:45, 72" +
                              std::string(kDegreeSign) + ", Dome  Night Game");
  g.OpenerRuns = {0, 4, 3};
  g.StartPrecipitation = "Light Rain";
  g.Weather.Precipitation = "Light Rain";
  g.StartWindSpeed = 12;
  EXPECT_EQ(Box().back(), "Riverside Park     Game 2 (Game 1 - RIV 4, LAK 3)     Time 2:45, 72" +
                              std::string(kDegreeSign) +
                              ", Clear, Light Rain, Wind: 12 MPH Out To CF  Night Game");
}

TEST_F(BoxText, NotesInTheirForms) {
  GameState& g = *p.game;
  test::GameBatting(p, 1, 1).Doubles = 1;
  // The bracketed number comes from the replay set, not from the game. A single double prints as
  // V1(5) with no count of its own, while two print as H1 2(0).
  test::Player(p, 1, 1).SplitBattingLines[U(3 + kReplayKind - 1)].Doubles = 5;
  test::GameBatting(p, 2, 1).Doubles = 2;
  test::GameBatting(p, 2, 1).HomeRuns = 1;
  test::Player(p, 2, 1).BattingExtrasByKind[U(kGameKind - 1)].CaughtStealing = 1;
  // The box prints one out fewer than the stored text says. The stored text itself must stay as it
  // is, or a second rendering would lower the number again.
  g.WinningRunNote = "3 out when winning run scored";
  g.EjectionNoteText = ", V1 (arguing),";
  const auto box = Box();
  // Whole lines are compared, so a stray blank counts as a difference. The uneven blanks in " HR-
  // H1(0)" and " CS-H1 (0)" are therefore part of what is checked.
  auto has = [&box](const std::string& l) { return std::find(box.begin(), box.end(), l) != box.end(); };
  EXPECT_TRUE(has("2 out when winning run scored"));
  EXPECT_TRUE(has(" 2B-V1(5), H1 2(0)"));
  EXPECT_TRUE(has(" HR- H1(0)"));
  EXPECT_TRUE(has(" CS-H1 (0)"));
  EXPECT_TRUE(has("Game MVP:"));
  EXPECT_TRUE(has("Ejection: V1 (arguing)"));
  EXPECT_EQ(g.WinningRunNote, "3 out when winning run scored");
}

// With the steal descriptions on, a stolen base's note is under " SB-" and a runner
// caught's under " CS-"; the triple plays share the double plays' line.
TEST_F(BoxText, StealNotesUnderTheirOwnHeadingsAndTriplePlaysBesideDoublePlays) {
  // With this setting at 1 the descriptive notes from BoxNotes are printed, whatever its name
  // suggests.
  p.settings->record.Set(setting::BoxStealsOff, 1);
  GameState& g = *p.game;
  g.BoxNotes.StolenBaseNotes[1] = {"Abel(4) off Baker(2) + Cole(1), 3rd"};
  g.BoxNotes.CaughtStealingNotes[2] = {"Dunn(1) by Ewing(3) and Finch(2), 7th"};
  g.SideDoublePlays = {0, 2, 0};
  g.hitGame.TriplePlaysBySide = {0, 0, 1};
  const std::string steals = LineStarting(" SB-"), caught = LineStarting(" CS-");
  EXPECT_NE(steals.find("Abel(4) off Baker(2) + Cole(1), 3rd"), std::string::npos) << steals;
  EXPECT_EQ(steals.find("Dunn"), std::string::npos) << steals;
  EXPECT_NE(caught.find("Dunn(1) by Ewing(3) and Finch(2), 7th"), std::string::npos) << caught;
  const std::string visitors = TrimRight(p.directory->TeamTable[U(p.working->SlotTeamNumber[1])].TeamCity);
  const std::string home = TrimRight(p.directory->TeamTable[U(p.working->SlotTeamNumber[2])].TeamCity);
  EXPECT_EQ(TrimRight(LineStarting(" DP-")), " DP-" + visitors + " 2  TP-" + home + " 1");
  g.SideDoublePlays = {0, 0, 0};
  // Without double plays the triple plays get a line of their own. Before, "TP-" stood in the
  // middle of the " DP-" line, where a search by line start would not find it.
  EXPECT_EQ(TrimRight(LineStarting(" TP-")), " TP-" + home + " 1");
}

// Each count note reads its own line of the game for every roster place: fielding,
// extras, pitching totals, passed balls (lineup players only) and poor plays (a
// game count outside 0..10 is none).
TEST_F(BoxText, CountNotesOfEveryKindOfGameLine) {
  p.settings->record.Set(setting::BoxGreatPlays, 1);
  GameState& g = *p.game;
  g.ErrorsBySide[2] = 2;
  test::Player(p, 2, 1).FieldingByPosition[U(FieldingIndex(kGameKind, 6))].FieldingErrors = 2;
  test::Player(p, 2, 1).FieldingByPosition[U(FieldingIndex(kReplayKind, 6))].FieldingErrors = 7;
  test::Player(p, 1, 2).BattingExtrasByKind[U(kGameKind - 1)].StolenBases = 3;
  test::Player(p, 1, 2).BattingExtrasByKind[U(kReplayKind - 1)].StolenBases = 9;
  // Home player 1 is not in the list of pitchers used, which holds place 20. His wild pitch is
  // noted all the same, so the note does not depend on that list.
  Totals(2, 1).WildPitches = 1;
  Totals(2, 1, kReplayKind).WildPitches = 4;
  test::Player(p, 1, 1).PassedBalls[U(kGameKind - 1)] = 2;
  test::Player(p, 1, 1).PassedBalls[U(kReplayKind - 1)] = 6;
  // Not in the lineup: his passed balls are not noted.
  test::Player(p, 1, 5).PassedBalls[U(kGameKind - 1)] = 1;
  // Slots at 9 + position hold the game's counts and the lower ones the longer total: 2 at 9 + 3
  // and 5 at 3 give 2(5). If the 11 at 9 + 4 were counted, the note would start with 13.
  auto& poor = p.working->PlayerExtraTable[2][1].PoorPlays;
  poor[U(9 + 3)] = 2;
  poor[U(9 + 4)] = 11;
  poor[U(3)] = 5;
  const auto box = Box();
  auto has = [&box](const std::string& l) { return std::find(box.begin(), box.end(), l) != box.end(); };
  EXPECT_TRUE(has("  E-H1 2(7)"));
  EXPECT_TRUE(has(" SB-V2 3(9)"));
  EXPECT_TRUE(has(" WP-H1(4)"));
  EXPECT_TRUE(has(" PB-V1 2(6)"));
  EXPECT_TRUE(has("Poor-H1 2(5)"));
}

// The notes read every roster place of both sides each time a box is written: a
// count at the last place is noted, and a count gone by the next box is gone from
// its notes while a new one at another place shows.
TEST_F(BoxText, CountNotesFollowEachBoxToTheLastRosterPlace) {
  // Renders a new box on each call. The line is returned as a copy because the iterator points
  // into the local vector.
  auto noteLine = [this](const std::string& start) {
    const auto box = Box();
    auto it = std::find_if(box.begin(), box.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    return it == box.end() ? std::string("(none)") : *it;
  };
  test::Player(p, 1, 40).ShortName = "Forty";
  test::Player(p, 2, kRosterPlaces).ShortName = "Last";
  test::Player(p, 2, 55).ShortName = "Middle";
  test::GameBatting(p, 1, 40).Triples = 1;
  test::GameBatting(p, 2, kRosterPlaces).Triples = 2;
  test::Player(p, 2, kRosterPlaces).SplitBattingLines[U(3 + kReplayKind - 1)].Triples = 4;
  Totals(2, kRosterPlaces).Balks = 1;
  // A place whose only count of the game is kept beside his record.
  p.settings->record.Set(setting::BoxGreatPlays, 1);
  test::Player(p, 1, 70).ShortName = "Seventy";
  p.working->PlayerExtraTable[1][70].PoorPlays[U(9 + 2)] = 1;
  EXPECT_EQ(noteLine(" 3B-"), " 3B-Forty(0), Last 2(4)");
  EXPECT_EQ(noteLine(" BK-"), " BK-Last(0)");
  // The bracket shows 1 although just the game slot was written, unlike the triples, where Forty's
  // missing replay count prints as 0.
  EXPECT_EQ(noteLine("Poor-"), "Poor-Seventy(1)");

  // Last keeps his 4 triples in the replay set, yet his name must go: without a count in the game
  // there is no note.
  test::GameBatting(p, 1, 40).Triples = 0;
  test::GameBatting(p, 2, kRosterPlaces).Triples = 0;
  Totals(2, kRosterPlaces).Balks = 0;
  test::GameBatting(p, 2, 55).Triples = 1;
  EXPECT_EQ(noteLine(" 3B-"), " 3B-Middle(0)");
  EXPECT_EQ(noteLine(" BK-"), "(none)");

  test::GameBatting(p, 2, 55).Triples = 0;
  p.working->PlayerExtraTable[1][70].PoorPlays[U(9 + 2)] = 0;
  EXPECT_EQ(noteLine(" 3B-"), "(none)");
  EXPECT_EQ(noteLine("Poor-"), "(none)");
}

// The box line's season average, on-base and slugging texts are those of the batting
// rate statistics for the replay set, with the same repairs of the day and night lines.
TEST(BoxSeasonRateTexts, MatchTheRateStatisticsAndTheirRepairs) {
  struct Case {
    int ab, h, d, t, hr, bb, hbp, sh, sf, dayAb, nightAb;
    bool playoff;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},         // no line at all
      {0, 0, 0, 0, 0, 3, 1, 0, 0, 0, 0, false},         // walks without an at-bat
      {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, false},         // only sacrifice hits: no chance to reach
      {412, 131, 27, 4, 22, 58, 6, 3, 5, 0, 0, false},  // a season's line
      {3, 3, 0, 0, 3, 0, 0, 0, 0, 0, 0, false},         // slugging above 1
      {40, 11, 2, 1, 1, 4, 0, 1, 1, 1200, 0, false},    // a damaged day line is cleared
      {40, 11, 2, 1, 1, 4, 0, 1, 1, 0, 1500, true},     // a damaged night line, in a playoff game
  };
  for (const Case& c : cases) {
    // A new program for each case, because the calculations repair stored lines in place and one
    // case's damage must not reach the next.
    test::TestProgram t;
    Program& p = t.p();
    test::SetUpTextTeams(p);
    p.game->PlayoffGameFlag = c.playoff ? "Y" : "N";
    PlayerRecord& r = test::Player(p, 1, 4);
    for (int split = 1; split <= 2; ++split) {
      StatLine& l = BlockLine(r.SplitBattingLines, split, kReplayKind);
      // The split lines add up to the case's line (left-handers take a third).
      auto part = [split](int n) { return split == 1 ? n / 3 : n - n / 3; };
      l.AtBats = static_cast<std::int16_t>(part(c.ab));
      l.BaseHits = static_cast<std::int16_t>(part(c.h));
      l.Doubles = static_cast<std::uint8_t>(part(c.d));
      l.Triples = static_cast<std::uint8_t>(part(c.t));
      l.HomeRuns = static_cast<std::uint8_t>(part(c.hr));
      l.BasesOnBalls = static_cast<std::int16_t>(part(c.bb));
      l.HitByPitch = static_cast<std::uint8_t>(part(c.hbp));
      l.SacrificeHits = static_cast<std::uint8_t>(part(c.sh));
      l.SacrificeFlies = static_cast<std::uint8_t>(part(c.sf));
    }
    // Playoff lines that the replay set must not read.
    p.working->PlayerPlayoffTable[1][4].PlayoffBattingLines[0].AtBats = 10;
    // Nine hits in ten at-bats would visibly lift the average if these lines were added in.
    p.working->PlayerPlayoffTable[1][4].PlayoffBattingLines[0].BaseHits = 9;
    PlayerExtraRecord& x = p.working->PlayerExtraTable[1][4];
    x.DayNightBattingLines[0].AtBats = static_cast<std::int16_t>(c.dayAb);
    x.DayNightBattingLines[0].BaseHits = 300;
    x.DayNightPitchingLines[0].AtBats = 50;
    x.DayNightBattingLines[1].AtBats = static_cast<std::int16_t>(c.nightAb);
    x.DayNightBattingLines[1].Strikeouts = 200;
    x.DayNightBattingLines[1].BaseHits = 400;
    // CalcBatterRateStats may change x, so the untouched record is kept. Putting it back before
    // BoxSeasonRates makes both start from the same damaged lines; without that the second would
    // find the repair already done.
    const PlayerExtraRecord before = x;

    RateStatContext ctx;
    ctx.BoxScoreTextWriting = true;
    ctx.SplitFiguresOnly = true;
    const BatterRateTexts want = CalcBatterRateStats(p, 1, 4, kReplayKind, ctx);
    const PlayerExtraRecord repaired = x;
    x = before;
    const SeasonRateTexts got = BoxSeasonRates(p, 1, 4);
    SCOPED_TRACE(c.ab);
    EXPECT_EQ(got.average, want.SplitAvgText[3]);
    EXPECT_EQ(got.onBase, want.SplitObpText[3]);
    EXPECT_EQ(got.slugging, want.SplitSlgText[3]);
    EXPECT_EQ(x.DayNightBattingLines, repaired.DayNightBattingLines);
    EXPECT_EQ(x.DayNightPitchingLines, repaired.DayNightPitchingLines);
    // Checks both directions: a line with more than 1000 at-bats, such as 1200 or 1500, must
    // change, and the undamaged cases must stay as they were.
    EXPECT_EQ(c.dayAb > 1000 || c.nightAb > 1000, !(x.DayNightBattingLines == before.DayNightBattingLines));
    // A box without OPS: the same average and the same repair, no on-base or slugging text.
    x = before;
    const SeasonRateTexts averageOnly = BoxSeasonRates(p, 1, 4, false);
    EXPECT_EQ(averageOnly.average, want.SplitAvgText[3]);
    EXPECT_TRUE(averageOnly.onBase.empty() && averageOnly.slugging.empty());
    EXPECT_EQ(x.DayNightBattingLines, repaired.DayNightBattingLines);
    EXPECT_EQ(x.DayNightPitchingLines, repaired.DayNightPitchingLines);
  }
}

TEST_F(BoxText, SacrificeFliesWrapPastSeventyFiveCharacters) {
  for (int k = 1; k <= 12; ++k) {
    // The names alone come to 9 x 9 + 3 x 10 = 111 letters, so they cannot fit within 75
    // characters.
    test::Player(p, 1, k).ShortName = "Longname" + std::to_string(k);
    test::GameBatting(p, 1, k).SacrificeFlies = 1;
  }
  const auto box = Box();
  auto first = std::find_if(box.begin(), box.end(), [](const std::string& l) { return l.rfind(" SF-", 0) == 0; });
  ASSERT_NE(first, box.end());
  // The separator moves down with the next name, so the continuation line opens with eight blanks
  // and then the comma.
  EXPECT_EQ((first + 1)->substr(0, 10), "        , ");
}

}  // namespace
}  // namespace bb

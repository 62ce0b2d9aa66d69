/*
 * Checks the heading of the player card: the name line, colours, availability, highlight, injury,
 * original team, salary and catcher lines, the league rank text and a click on the injury label.
 * The header tests change the fixture's player, team or rules, call DisplayPlayer through Show()
 * and compare the returned labels. DisplayPlayer also writes back to the program, for example the
 * original team and the rest mark, so the order of the Show() calls within a test matters. The
 * rank tests fill the leader tables by hand and mostly ask LeagueRankText directly. The click
 * tests script the answer to the question before they make the click.
 */
#include "roster/player_card/card_header.h"

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "game/text/league_report_texts.h"
#include "roster/player_card/card_fixture.h"
#include "roster/player_card/card_rank_line.h"

namespace bb {
namespace {

class CardHeaderTest : public test::CardFixture {
 protected:
  // Builds the header for the player at slot 1, index 1, as seen from currentTeam. Each call runs
  // DisplayPlayer again on the same program, so it sees both the test's changes and whatever the
  // call before wrote.
  CardHeader Show(int currentTeam = kTeam) {
    CardHeaderInputs in;
    in.slot = 1;
    in.rosterIndex = 1;
    in.currentTeam = currentTeam;
    in.draftMode = draftMode;
    return DisplayPlayer(p(), in);
  }
  // A member rather than an argument of Show(), so a test switches it once and the calls after it
  // run in draft mode.
  bool draftMode = false;
};

TEST_F(CardHeaderTest, NameLineTakesTheTeamAndNumberAndCaptionsFollowTheName) {
  // Replaces the fixture's 101 so that the line has a plain uniform number to end with.
  Player().UniformNumber = 24;
  const CardHeader h = Show();
  EXPECT_EQ(h.PLAYERLABEL.text, "Walt Kessler - Pilgrims 24");
  EXPECT_EQ(h.PLAYERLABEL.back, 0x112233);
  EXPECT_EQ(h.PLAYERLABEL.fore, 0x445566);
  EXPECT_EQ(h.WindowCaption, "Walt Kessler Statistics and Ratings");
  EXPECT_EQ(h.InternetCaption, "Kessler on the Web");
  EXPECT_EQ(h.ThrowsLabel.text, " Throws: R ");
  EXPECT_EQ(h.BatsLabel.text, " Bats: L ");
  // A free agent's card: no team in the line, white and black.
  Player().UniformNumber = 0;
  const CardHeader agent = Show(99);
  EXPECT_EQ(agent.PLAYERLABEL.text, "Walt Kessler");
  EXPECT_EQ(agent.AccentBack, Team(99).HomeBackColor);  // the pool's own colours
  EXPECT_EQ(agent.PlayerFont, "Arial");
}

TEST_F(CardHeaderTest, ColourTeamOfTheCurrentTeamNumbers) {
  // The reduction takes 100 off some numbers and leaves others alone: 240 stays, 103 becomes 3 and
  // 345 becomes 245. A three-digit number is therefore not reduced merely for being above 100.
  EXPECT_EQ(CardColourTeam(240), 240);
  EXPECT_EQ(CardColourTeam(103), 3);
  EXPECT_EQ(CardColourTeam(345), 245);
  std::int32_t back = 0, fore = 0;
  // Team 240 has to be entered first, because CardAccent takes the colours from the team's record.
  // Number 245 below is never entered and gets the white and black pair.
  Team(240, "Ottawa", "Owls", "OTT");
  CardAccent(p(), 240, back, fore);
  EXPECT_EQ(back, 0x112233);
  CardAccent(p(), 345, back, fore);  // 245 after the reduction: white and black
  EXPECT_EQ(back, kCardWhite);
  EXPECT_EQ(fore, kCardBlack);
}

TEST_F(CardHeaderTest, AvailabilityLine) {
  // With the rule on, the fixture's full-year range still gives an empty label. The text needs
  // both the rule and a narrower range, which is why the rule is switched off again at the end
  // with the April to September dates in place.
  Rules().UseTransactionDates = 1;
  EXPECT_EQ(Show().AvailableLabel.text, "");
  Player().AvailableFromMonth = 4;
  Player().AvailableFromDay = 1;
  Player().AvailableToMonth = 9;
  Player().AvailableToDay = 30;
  EXPECT_EQ(Show().AvailableLabel.text, "Available: Apr 1 to Sep 30");
  Rules().UseTransactionDates = 0;
  EXPECT_EQ(Show().AvailableLabel.text, "");
}

TEST_F(CardHeaderTest, HighlightPrecedenceAndNoHitterTexts) {
  // Each row sets every figure, so a case doesn't inherit one from the row before. A negative
  // decisionStreak is a losing streak, and its text drops the sign: -4 reads "4 Game Losing
  // Streak".
  struct Case {
    const char* what;
    int hitStreak, decisionStreak, homeRuns, rbi, steals, atBats, hits, wins, strikeouts;
    const char* expected;
  };
  // The rows sit on both sides of the limits. A decision streak shows at 3 but not at 2. A batting
  // average needs 250 at-bats: 100 for 250 is exactly .400 and shows, while 100 for 249 is higher
  // and still shows nothing. Home runs are tried before runs batted in, so the 98 RBI appear only
  // once 40 home runs have given no text.
  const std::vector<Case> cases = {
      {"nothing", 0, 0, 0, 0, 0, 0, 0, 0, 0, ""},
      {"hit streak", 12, 0, 0, 0, 0, 0, 0, 0, 0, " 12 Game Hit Streak "},
      {"a winning streak replaces the hit streak", 12, 3, 0, 0, 0, 0, 0, 0, 0, " 3 Game Winning Streak "},
      {"a losing streak", 0, -4, 0, 0, 0, 0, 0, 0, 0, " 4 Game Losing Streak "},
      {"a two-game streak is nothing", 0, 2, 0, 0, 0, 0, 0, 0, 0, ""},
      {"39 home runs", 0, 0, 39, 98, 0, 0, 0, 0, 0, " 39 Home Runs "},
      {"40 home runs fall through to the RBI", 0, 0, 40, 98, 0, 0, 0, 0, 0, " 98 Rbi "},
      {"50 home runs and more", 0, 0, 51, 0, 0, 0, 0, 0, 0, " 51 Home Runs "},
      {"100 RBI say nothing", 0, 0, 0, 100, 0, 0, 0, 0, 0, ""},
      {"180 RBI", 0, 0, 0, 180, 0, 0, 0, 0, 0, " 180 Rbi "},
      {"97 steals", 0, 0, 0, 0, 97, 0, 0, 0, 0, " 97 SB "},
      {"batting .400 over 250 at-bats", 0, 0, 0, 0, 0, 250, 100, 0, 0, " Batting .400 "},
      {"batting .400 over 249 at-bats", 0, 0, 0, 0, 0, 249, 100, 0, 0, ""},
      {"19 wins", 0, 0, 0, 0, 0, 0, 0, 19, 0, " 19 Wins "},
      {"297 strikeouts", 0, 0, 0, 0, 0, 0, 0, 0, 297, " 297 Strikeouts "},
      {"300 strikeouts say nothing", 0, 0, 0, 0, 0, 0, 0, 0, 300, ""},
  };
  for (const Case& c : cases) {
    PlayerRecord& r = Player();
    r.BattingExtrasByKind[1].CurrentHitStreak = static_cast<std::uint8_t>(c.hitStreak);
    Extra().DecisionStreak = static_cast<std::int16_t>(c.decisionStreak);
    // One player serves all the cases, so his lines are emptied before the figures of the next
    // case go in.
    Replay(r.SplitBattingLines, 1) = StatLine{};
    Replay(r.SplitBattingLines, 2) = StatLine{};
    // Home runs go into split 1 and runs batted in, at-bats and hits into split 2. A highlight
    // that looked at one split only would miss some of the cases.
    Replay(r.SplitBattingLines, 1).HomeRuns = static_cast<std::uint8_t>(c.homeRuns);
    Replay(r.SplitBattingLines, 2).RunsBattedIn = static_cast<std::int16_t>(c.rbi);
    Replay(r.SplitBattingLines, 2).AtBats = static_cast<std::int16_t>(c.atBats);
    Replay(r.SplitBattingLines, 2).BaseHits = static_cast<std::int16_t>(c.hits);
    // Index 1 of the arrays by kind is the replay kind, matching the Replay() lines above. Figures
    // put at index 0 would belong to the real season.
    r.BattingExtrasByKind[1].StolenBases = static_cast<std::uint8_t>(c.steals);
    r.PitchingTotals[1].Wins = static_cast<std::uint8_t>(c.wins);
    Replay(r.SplitPitchingLines, 1) = StatLine{};
    Replay(r.SplitPitchingLines, 1).Strikeouts = static_cast<std::int16_t>(c.strikeouts);
    const CardHeader h = Show();
    EXPECT_EQ(h.HighlightLabel.text, c.expected) << c.what;
    // An empty text must also hide the label, or an empty coloured box could stay on the card.
    EXPECT_EQ(h.HighlightLabel.visible, std::string(c.expected) != "") << c.what;
  }
}

TEST_F(CardHeaderTest, NoHitterLinesReplaceTheHighlight) {
  struct Case {
    int noHitters, perfect, oneHitters;
    const char* expected;
  };
  // The words in brackets depend on how many of the no-hitters were perfect. When all were, no
  // count is given: 1 of 1 reads "(Perfect Game)" and 2 of 2 "(Perfect Games)". When only some
  // were, the count is written: 2 of 3 reads "(2 Perfect Games)". One-hitters follow as a separate
  // part, or stand alone when there is no no-hitter.
  const std::vector<Case> cases = {
      {1, 0, 0, "1 No Hitter"},
      {2, 1, 1, "2 No Hitters(1 Perfect Game) 1 One Hitter"},
      {1, 1, 0, "1 No Hitter(Perfect Game)"},
      {2, 2, 0, "2 No Hitters(Perfect Games)"},
      {3, 2, 0, "3 No Hitters(2 Perfect Games)"},
      {0, 0, 3, "3 One Hitters"},
  };
  // A 15-game hit streak would give a highlight of its own, so each match below shows that the
  // no-hitter text took its place.
  Player().BattingExtrasByKind[1].CurrentHitStreak = 15;
  for (const Case& c : cases) {
    Extra().NoHitters = static_cast<std::uint8_t>(c.noHitters);
    Extra().PerfectGames = static_cast<std::uint8_t>(c.perfect);
    Extra().OneHitters = static_cast<std::uint8_t>(c.oneHitters);
    const CardHeader h = Show();
    EXPECT_EQ(h.HighlightLabel.text, " " + std::string(c.expected) + " ");
    EXPECT_EQ(h.NoHitterLabel.text, " " + std::string(c.expected) + " ");
    EXPECT_TRUE(h.NoHitterLabel.visible);
  }
}

TEST_F(CardHeaderTest, InjuryAndRestLines) {
  struct Case {
    int month, day, type, suspended;
    const char* expected;
  };
  // The name table needs an entry at index 7 before the name can be stored there. Type 0 adds no
  // name in brackets.
  p().settings->tables.InjuryNames.resize(20);
  p().settings->tables.InjuryNames[7] = "Sore Elbow";
  // The month field carries more than a month. Zero means healthy whatever the suspension mark
  // says, 1 to 12 is a date, and 99 and 102 both give the rest day text. The name of the injury is
  // added to a suspension as well.
  const std::vector<Case> cases = {
      {0, 0, 0, 0, "Injury Status: Healthy"},
      {6, 15, 0, 0, "Injured until 6/15"},
      {6, 15, 7, 0, "Injured until 6/15(Sore Elbow)"},
      {6, 15, 0, 1, "Suspended until 6/15"},
      {12, 1, 7, 1, "Suspended until 12/1(Sore Elbow)"},
      {6, 15, 0, 2, "Injured until 6/15"},  // only 1 marks a suspension
      {0, 0, 0, 1, "Injury Status: Healthy"},
      {99, 0, 0, 1, "Injury Status: Needs Rest Day"},
      {102, 0, 0, 0, "Injury Status: Needs Rest Day"},
  };
  for (const Case& c : cases) {
    Player().InjuredUntilMonth = static_cast<std::uint8_t>(c.month);
    Player().InjuredUntilDay = static_cast<std::uint8_t>(c.day);
    Extra().InjuryType = static_cast<std::uint8_t>(c.type);
    Extra().AbsenceIsSuspension = static_cast<std::uint8_t>(c.suspended);
    EXPECT_EQ(Show().InjuryOutLabel.text, c.expected);
  }
  // The mark is cleared so that the checks below depend only on the month, the playing-hurt entry
  // and the game flag.
  Extra().AbsenceIsSuspension = 0;
  // Playing hurt shows only while a game is on.
  Player().InjuredUntilMonth = 0;
  p().game->PlayingHurt[1][1] = 1;
  EXPECT_EQ(Show().InjuryOutLabel.text, "Injury Status: Healthy");
  // The playing-hurt entry was already set for the call before, which still read "Healthy"; the
  // game flag alone changes the text.
  p().session.GameInProgress = "Y";
  EXPECT_EQ(Show().InjuryOutLabel.text, "Playing Hurt");
}

TEST_F(CardHeaderTest, OriginalTeamIsSetOnceAndShownWhenItDiffers) {
  // Marker 0 means the original team has not been settled yet. The first Show() fills in the
  // abbreviation of the player's team and sets the marker to 99. Later calls leave OriginalTeam
  // alone, so the "ALB" and blank values written below survive to be shown.
  Player().OriginalTeamMarker = 0;
  CardHeader h = Show();
  EXPECT_EQ(Player().OriginalTeamMarker, 99);
  EXPECT_EQ(Player().OriginalTeam, "BOS");
  EXPECT_EQ(h.OriginalTeamLabel.text, "");
  Player().OriginalTeam = "ALB";
  EXPECT_EQ(Show().OriginalTeamLabel.text, "(ALB)");
  Player().OriginalTeam = "   ";
  EXPECT_EQ(Show().OriginalTeamLabel.text, "");  // "()" is dropped
  // A player of another team seen from this one starts with no original team.
  Player().OriginalTeamMarker = 0;
  // His team is now 45 while the card is seen from team 3, so three blanks are stored rather than
  // "DEN".
  Player().PlayerTeamNumber = kOtherTeam;
  Show();
  EXPECT_EQ(Player().OriginalTeam, "   ");
  // The draft's candidate shows the team in his own record.
  draftMode = true;
  // No team in the fixture is abbreviated "SEA", so the text can only come from the player's own
  // record.
  Player().OriginalTeam = "SEA";
  w().SlotTeamNumber[1] = 99;
  EXPECT_EQ(Show(99).OriginalTeamLabel.text, "(SEA)");
}

TEST_F(CardHeaderTest, ValueOrSalaryByTheRule) {
  // The value is held in units of 10,000: 125 × 10,000 gives 1,250,000. The salary is held in full
  // and only gets its commas. A value of zero leaves the label empty, while a salary of zero reads
  // "NA".
  w().PlayerValueTable[1][1] = 125;
  Extra().Salary = 2500000;
  Rules().SalaryValueRule = 0;
  EXPECT_EQ(Show().SalaryLabel.text, "Value: 1,250,000");
  w().PlayerValueTable[1][1] = 0;
  EXPECT_EQ(Show().SalaryLabel.text, "");
  Rules().SalaryValueRule = 1;
  EXPECT_EQ(Show().SalaryLabel.text, "Salary: 2,500,000");
  Extra().Salary = 0;
  EXPECT_EQ(Show().SalaryLabel.text, "Salary: NA");
  // The last call read "Salary: NA" with the same salary and rule, so the empty label here comes
  // from hiding the real statistics.
  HideRealStats();
  EXPECT_EQ(Show().SalaryLabel.text, "");
}

TEST_F(CardHeaderTest, CatcherStreakAndDaysInARow) {
  Rules().CatcherFatigue = 1;
  // Position 2 is the catcher. The 120 games there and the 162 season games are set before the
  // first Show(), after which the streak limit is read.
  GamesAt(Player(), 2, 120);
  w().PlayerSeasonGames[1][1] = 162;
  Player().ConsecutiveDaysPlayed = 4;
  Player().ConsecutiveGamesCaught = 3;
  CardHeader h = Show();
  // The limit is read after Show() and not written down here, so the test holds for whatever
  // number the engine works out. The assertion makes sure that 3 games in a row are still within
  // it, as the first label expects.
  const double limit = w().CatchingStreakLimit[1][1];
  ASSERT_GE(limit, 3);
  EXPECT_EQ(h.CatcherLabel.text, "Caught 3 in a row (Max " + std::to_string(static_cast<int>(limit)) + ")");
  EXPECT_EQ(w().NeedsRest[1][1], 0);
  // The cast drops the fraction, yet the result is still above the limit: a limit of 5.5 would
  // give 6.
  Player().ConsecutiveGamesCaught = static_cast<std::int16_t>(limit + 1);
  h = Show();
  EXPECT_EQ(h.CatcherLabel.text.back(), '!');
  EXPECT_EQ(h.CatcherLabel.fore, kCardYellow);
  EXPECT_EQ(w().NeedsRest[1][1], 1);
  // Without the fatigue rule the days line stays.
  Rules().CatcherFatigue = 0;
  // This limit is the number in brackets at the end of the days line, after the 4 days the player
  // has played.
  w().ConsecutiveDaysLimit[1][1] = 5;
  h = Show();
  EXPECT_EQ(h.CatcherLabel.text, "4 consecutive day(s) played(5)");
  EXPECT_EQ(h.CatcherLabel.fore, kCardWhite);
  // A player without a season year stops before the grids and the pace.
  Player().StatYear = 0;
  h = Show();
  EXPECT_FALSE(h.RecolourGrids);
  EXPECT_FALSE(h.PaceFilled);
}

TEST_F(CardHeaderTest, CareerFlagAndAcquiredLine) {
  EXPECT_EQ(Show().AddCurrentSeasonToCareer, 1);  // no career record: the season is not in it
  // Index 1 below is the replay kind. Without replay games Show() resets this flag, so the flag
  // has to be set again before the second check; AcquiredFromTeam is not reset and still holds
  // "DEN".
  Player().StatsIncludeOtherTeam = 1;
  Player().AcquiredFromTeam = "DEN";
  EXPECT_EQ(Show().AcquiredFromLabel.text, "");  // no replay games: cleared
  EXPECT_EQ(Player().StatsIncludeOtherTeam, 0);
  Player().StatsIncludeOtherTeam = 1;
  Player().BattingExtrasByKind[1].GamesPlayed = 3;
  EXPECT_EQ(Show().AcquiredFromLabel.text, "Stats include games with DEN.");
}

// ---- The rank line.

class RankLineTest : public test::CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    // The table is indexed by player number. Odd numbers play for team 3 and even ones for team
    // 45, and the league-only tests rely on this when they pick players.
    w().LeaguePlayerTable.assign(300, PlayerRecord{});
    for (int n = 1; n < 300; ++n) w().LeaguePlayerTable[static_cast<std::size_t>(n)].PlayerTeamNumber = n % 2 ? kTeam : kOtherTeam;
    // Fifty players ahead of everybody in every counting category but the home runs
    // the tests look at, none qualified for the averages.
    for (int n = 100; n < 150; ++n) {
      LeaderTableRow filler;
      filler.player = n;
      // With 1 in every column, the fillers beat the zeros of Row(). In a category where Row()
      // leaves a zero, a test's player is 51st at best and gets no text, so only the average and
      // home runs can appear.
      filler.columns.assign(23, 1);
      Tables().batters.push_back(filler);
    }
  }
  LeaderTables& Tables() { return OpeningPageLeaderTables(p()); }
  // Column 6 is the batting average and column 9 the home runs. The other 21 columns stay zero,
  // behind the fillers.
  static LeaderTableRow Row(int player, bool qualified, double avg, double homeRuns) {
    LeaderTableRow r;
    r.player = player;
    r.qualified = qualified;
    r.columns.assign(23, 0);
    r.columns[6] = avg;
    r.columns[9] = homeRuns;
    return r;
  }
};

TEST_F(RankLineTest, CountingCategoriesRankWithinTheFirstFifty) {
  auto& batters = Tables().batters;
  // Player n gets 100 - n home runs, from 99 down to 40, all above the fillers' 1. Player 50 has
  // 49 men ahead of him and is 50th; player 51 has 50 ahead and falls outside.
  for (int n = 1; n <= 60; ++n) batters.push_back(Row(n, false, 0.2, 100 - n));  // player n has the nth most homers
  EXPECT_EQ(LeagueRankText(p(), 1, kTeam, false), "HR-1st   ");
  EXPECT_EQ(LeagueRankText(p(), 50, kTeam, false), "HR-50th   ");
  EXPECT_EQ(LeagueRankText(p(), 51, kTeam, false), "");
  EXPECT_EQ(LeagueRankText(p(), 99, kTeam, false), "");  // not in the tables
}

TEST_F(RankLineTest, RateCategoriesCountOnlyQualifiedPlayers) {
  auto& batters = Tables().batters;
  batters.push_back(Row(1, false, .420, 0));  // best average, not qualified
  batters.push_back(Row(3, true, .350, 0));
  batters.push_back(Row(5, true, .330, 0));
  EXPECT_EQ(LeagueRankText(p(), 1, kTeam, false), "");
  EXPECT_EQ(LeagueRankText(p(), 3, kTeam, false), "Avg-1st   ");
  EXPECT_EQ(LeagueRankText(p(), 5, kTeam, false), "Avg-2nd   ");
  // A rate category scans past 50 rows but ranks no lower than 50th.
  for (int n = 1; n <= 60; ++n) batters.push_back(Row(199 + n, n != 2, 1 - n / 100.0, 0));
  EXPECT_EQ(LeagueRankText(p(), 251, kTeam, false), "");
  EXPECT_EQ(LeagueRankText(p(), 250, kTeam, false), "Avg-50th   ");
}

TEST_F(RankLineTest, LeagueOnlySkipsTheOtherLeagueBeforeCounting) {
  auto& batters = Tables().batters;
  // Players 2 and 4 (team 45, the other league) hit more homers than player 5.
  batters.push_back(Row(2, false, 0, 40));
  batters.push_back(Row(4, false, 0, 35));
  batters.push_back(Row(5, false, 0, 30));
  // Player 3 is on team 3 like player 5 and leads with 45. Within the league only he is ahead of
  // player 5, who is 2nd; with both leagues 45, 40 and 35 are ahead, which makes him 4th.
  batters.push_back(Row(3, false, 0, 45));
  EXPECT_EQ(LeagueRankText(p(), 5, kTeam, true), "HR-2nd   ");
  EXPECT_EQ(LeagueRankText(p(), 5, kTeam, false), "HR-4th   ");
  EXPECT_EQ(LeagueRankText(p(), 4, kTeam, true), "");  // his league is not the team's
  EXPECT_EQ(LeagueRankText(p(), 4, kOtherTeam, true), "HR-2nd   ");
}

TEST_F(RankLineTest, TablesChangedAfterAFirstLookAreReadAgain) {
  auto& batters = Tables().batters;
  batters.push_back(Row(3, false, 0, 10));
  batters.push_back(Row(5, false, 0, 20));
  EXPECT_EQ(LeagueRankText(p(), 3, kTeam, false), "HR-2nd   ");
  // Row 50 is the first one after the fifty fillers, player 3. His home runs go from 10 to 30,
  // past the other's 20. The number of rows stays the same, so a ranking kept from the first look
  // can't be recognised as out of date by the row count.
  batters[50].columns[9] = 30;
  EXPECT_EQ(LeagueRankText(p(), 3, kTeam, false), "HR-1st   ");
  EXPECT_EQ(RankLeagueOfTeam(220), 1);
  EXPECT_EQ(RankLeagueOfTeam(221), 2);
  EXPECT_EQ(RankLeagueOfTeam(99), 0);
}

TEST_F(RankLineTest, TheHeaderShowsTheLineInTheTeamsColours) {
  // Number 7 is the fixture player's PlayerRecordNumber, which links him to this row.
  Tables().batters.push_back(Row(7, true, .300, 44));
  CardHeaderInputs in;
  in.rosterIndex = 1;
  in.currentTeam = kTeam;
  const CardHeader h = DisplayPlayer(p(), in);
  // Each category ends in three blanks. The tooltip keeps them as they are, while the label has
  // two blanks on either side.
  EXPECT_EQ(h.LeagueRankLabel.text, "  Avg-1st   HR-1st  ");
  EXPECT_EQ(h.LeagueRankLabel.tooltip, "Avg-1st   HR-1st   ");
  EXPECT_TRUE(h.LeagueRankLabel.visible);
  EXPECT_EQ(h.LeagueRankLabel.back, 0x112233);
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

class InjuryClickTest : public test::CardFixture {};

TEST_F(InjuryClickTest, OnlyFromTheRosterWindowOutsideAGame) {
  // The last argument of InjuryLabelClicked says whether the click came from the roster window.
  // The injury month makes no difference to the first three results, but a rest mark of 99 leads
  // to a question instead.
  Player().InjuredUntilMonth = 6;
  EXPECT_EQ(InjuryLabelClicked(p(), 1, 1, false), InjuryClick::Nothing);
  EXPECT_EQ(InjuryLabelClicked(p(), 1, 1, true), InjuryClick::EditInjury);
  Player().InjuredUntilMonth = 0;
  EXPECT_EQ(InjuryLabelClicked(p(), 1, 1, true), InjuryClick::EditInjury);  // healthy: the editor too
  p().session.GameInProgress = "Y";
  EXPECT_EQ(InjuryLabelClicked(p(), 1, 1, true), InjuryClick::Nothing);
  EXPECT_FALSE(HeaderEditorsAllowed(p(), true));
}

TEST_F(InjuryClickTest, ARestMarkIsClearedOnlyWhenThePersonSaysYes) {
  Player().InjuredUntilMonth = 99;
  // The expected question and its answer must be in place before the click that asks it. With No
  // the mark stays at 99, so the second click asks the same question again.
  t.prompts().ExpectMessage("Kessler needs a day of rest. Clear this setting?", PromptAnswer::No);
  EXPECT_EQ(InjuryLabelClicked(p(), 1, 1, true), InjuryClick::RestAsked);
  EXPECT_EQ(Player().InjuredUntilMonth, 99);
  t.prompts().ExpectMessage("Kessler needs a day of rest. Clear this setting?", PromptAnswer::Yes);
  InjuryLabelClicked(p(), 1, 1, true);
  EXPECT_EQ(Player().InjuredUntilMonth, 0);
  // Checked last, once both scripted questions have had their turn.
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb

// The playoffs window's work without the window: the bracket as shown, the seeding
// and length choices, the detail frame, the series formats and the leaders' dates.
#include "season/playoffs/playoff_bracket_display.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "game/posting/playoff_series.h"
#include "platform/files/record_file.h"
#include "game/game_screen_model.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_formats.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/playoffs.h"
#include "records/game/game_result_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "support/test_program.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


struct PlayoffDisplay : ::testing::Test {
  test::TestProgram t{31};
  Program& p = t.p();
  PlayoffWindowState w;
  PlayoffStateRecord& r = p.calendar->PlayoffTable[1];

  void SetUp() override {
    // Teams 1..8 in use, named so that the city order is 8, 7, ... 1.
    for (int team = 1; team <= 8; ++team) {
      TeamRecord& tr = p.directory->TeamTable[U(team)];
      tr.TeamInUse = 1;
      tr.TeamCity = std::string(1, static_cast<char>('J' - team)) + "-City";
      tr.HomeForeColor = team;
      tr.HomeBackColor = 100 + team;
    }
    p.directory->TeamTable[U(201)].TeamInUse = 1;
    p.directory->TeamTable[U(201)].TeamCity = "Aaa";
    p.directory->TeamTable[U(81)].TeamInUse = 1;  // not a league team number
    p.settings->tables.MonthNames = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    p.calendar->PlayoffNumber = 0;
    r = BlankPlayoffState();
    r.RoundWinsNeeded = {0, 3, 4, 4, 4, 0};
    ActivatePlayoffsWindow(p, w);
  }
  void SeedAndPair() {
    for (int k = 1; k <= 4; ++k) {
      r.SeedTeams[U(k)] = static_cast<std::uint8_t>(k);
      r.SeedTeams[U(8 + k)] = static_cast<std::uint8_t>(4 + k);
    }
    ASSERT_EQ(SetPairings(p, 1), PairingResult::Paired);
  }
};

TEST_F(PlayoffDisplay, TheSeedListsOfferTheTeamsInUseByCity) {
  EXPECT_EQ(p.calendar->PlayoffNumber, 1);
  EXPECT_EQ(w.sortedTeams, (std::vector<int>{201, 8, 7, 6, 5, 4, 3, 2, 1}));
  r.SeedTeams[1] = 3;
  r.SeedTeams[9] = 99;  // seeded, but no longer in use: shown as nothing
  const PlayoffBracketView v = DisplayGames(p, w);
  ASSERT_EQ(v.seedItems.size(), 10u);
  EXPECT_EQ(v.seedItems[0], "");
  EXPECT_EQ(v.seedItems[1], "Aaa");
  EXPECT_EQ(v.seedItems[v.seedSelection[1]], "G-City");
  EXPECT_EQ(v.seedSelection[9], -1);
  EXPECT_EQ(v.seedSelection[2], -1);
  EXPECT_EQ(v.roundSelection[1], 2);
  EXPECT_EQ(v.bracketItems.back(), "Finals");
  EXPECT_TRUE(v.leadersEnabled);
}

TEST_F(PlayoffDisplay, SeedsAreChosenInOrder) {
  t.prompts().ExpectMessage("The higher seed must be selected first!");
  EXPECT_FALSE(ChooseSeed(p, w, 2, 3));
  EXPECT_EQ(r.SeedTeams[2], 0);
  EXPECT_TRUE(ChooseSeed(p, w, 9, 2));  // the lower half's first place needs nothing before it
  EXPECT_EQ(r.SeedTeams[9], 8);
  EXPECT_TRUE(ChooseSeed(p, w, 1, 9));
  EXPECT_TRUE(ChooseSeed(p, w, 2, 8));
  EXPECT_EQ(r.SeedTeams[2], 2);
  EXPECT_TRUE(ChooseSeed(p, w, 2, 0));  // the empty entry
  EXPECT_EQ(r.SeedTeams[2], 0);
  // Saved at once.
  r = BlankPlayoffState();
  LoadPlayoffs(p);
  EXPECT_EQ(r.SeedTeams[1], 1);
  EXPECT_EQ(r.SeedTeams[9], 8);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PlayoffDisplay, TheBracketShowsTeamsWinsAndWhatMayBePressed) {
  SeedAndPair();  // 1 v 4 and 2 v 3 in series 9 and 10; 5 v 8 and 6 v 7 in 11 and 12
  PlayoffBracketView v = DisplayGames(p, w);
  // Round 2 is the first in use: round 1's "Detail" cannot be pressed.
  for (int s = 1; s <= 8; ++s) EXPECT_FALSE(v.series[U(s)].detailEnabled) << s;
  const PlayoffSeriesView& s9 = v.series[9];
  EXPECT_EQ(s9.homeText, " I-City 0");
  EXPECT_EQ(s9.visitorText, " F-City 0");
  EXPECT_EQ(s9.homeFore, 1);
  EXPECT_EQ(s9.homeBack, 101);
  EXPECT_TRUE(s9.detailEnabled);
  EXPECT_TRUE(s9.autoEnabled);
  EXPECT_TRUE(s9.playEnabled);  // a game of the series may be played on the screen
  EXPECT_TRUE(v.series[13].detailEnabled);  // no team yet: the frame may still be opened
  EXPECT_TRUE(v.series[13].homeText.empty());
  EXPECT_EQ(v.series[13].homeBack, kWhiteColour);
  EXPECT_FALSE(v.series[13].autoEnabled);
  EXPECT_TRUE(v.seedingEnabled);
  EXPECT_TRUE(v.reseedEnabled);
  EXPECT_FALSE(v.swapVisible);

  r.SeriesHomeWins[9] = 2;
  r.SeriesOtherWins[9] = 1;
  v = DisplayGames(p, w);
  EXPECT_EQ(v.series[9].homeText, " I-City 2");
  EXPECT_TRUE(v.series[9].autoEnabled);
  EXPECT_FALSE(v.seedingEnabled);
  EXPECT_FALSE(v.reseedEnabled);
  r.SeriesHomeWins[9] = 4;  // decided
  v = DisplayGames(p, w);
  EXPECT_FALSE(v.series[9].autoEnabled);
  EXPECT_TRUE(v.series[9].detailEnabled);
  // A final with both teams and no win offers the swap.
  r.SeriesHomeTeam[15] = 1;
  r.SeriesOtherTeam[15] = 5;
  EXPECT_TRUE(DisplayGames(p, w).swapVisible);
}

// Series lengths: not from the window's own filling, not once the round has a win.
TEST_F(PlayoffDisplay, SeriesLengthChoices) {
  SeedAndPair();
  w.filling = true;
  EXPECT_FALSE(ChooseRoundLength(p, w, 2, 0));
  EXPECT_EQ(r.RoundWinsNeeded[2], 4);
  w.filling = false;
  EXPECT_TRUE(ChooseRoundLength(p, w, 2, 0));
  EXPECT_EQ(r.RoundWinsNeeded[2], 1);
  r.SeriesOtherWins[11] = 1;
  t.prompts().ExpectMessage("You may not change series length after the round has started!");
  EXPECT_FALSE(ChooseRoundLength(p, w, 2, 3));
  EXPECT_EQ(r.RoundWinsNeeded[2], 1);
  EXPECT_TRUE(ChooseRoundLength(p, w, 3, 4));  // another round
  EXPECT_EQ(r.RoundWinsNeeded[3], 5);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// A final between an upper-half fourth seed and a lower-half first seed: the upper
// team has home advantage, the lower one after the swap.
TEST_F(PlayoffDisplay, SwappingTheFinalsHomeAdvantage) {
  for (int k = 1; k <= 4; ++k) r.SeedTeams[U(k)] = static_cast<std::uint8_t>(k);
  r.SeedTeams[9] = 5;
  r.SeriesHomeTeam[15] = 5;
  r.SeriesOtherTeam[15] = 4;
  DisplayGames(p, w);
  EXPECT_EQ(r.SeriesHomeTeam[15], 4);
  SwapHomeFieldAdvantage(p);
  EXPECT_EQ(r.FinalHomeSwapped, 1);
  DisplayGames(p, w);
  EXPECT_EQ(r.SeriesHomeTeam[15], 5);
  SwapHomeFieldAdvantage(p);
  EXPECT_EQ(r.FinalHomeSwapped, 0);
  DisplayGames(p, w);
  EXPECT_EQ(r.SeriesHomeTeam[15], 4);
  r.FinalHomeSwapped = 7;  // other values are left alone
  SwapHomeFieldAdvantage(p);
  EXPECT_EQ(r.FinalHomeSwapped, 7);
}

TEST_F(PlayoffDisplay, TheDetailFrame) {
  t.prompts().ExpectMessage("Pairings must be set before setting details!");
  EXPECT_FALSE(PlayoffDetailCommand(p, w, 9));
  EXPECT_FALSE(w.detailShown);
  SeedAndPair();
  r.NextGameMonth[13] = 10;
  r.NextGameDay[13] = 9;
  EXPECT_TRUE(PlayoffDetailCommand(p, w, 13));  // no teams yet: its next date is forgotten
  EXPECT_EQ(r.NextGameMonth[13], 0);
  EXPECT_EQ(r.NextGameDay[13], 0);

  EXPECT_TRUE(PlayoffDetailCommand(p, w, 9));
  EXPECT_TRUE(w.detailShown);
  EXPECT_EQ(w.SelectedSeries, 9);
  r.SeriesHomeWins[9] = 1;
  r.SeriesOtherWins[9] = 1;
  for (int g = 1; g <= 2; ++g) {
    const std::size_t e = U(PlayoffGameEntry(9, g));
    r.GamePlayedMonth[e] = 10;
    r.GamePlayedDay[e] = static_cast<std::uint8_t>(2 + g);
    r.GameResultTexts[e] = "F-City 3 I-City " + std::to_string(g);
  }
  r.PlayoffGameMonth[U(PlayoffGameEntry(9, 2))] = 0;
  r.PlayoffGameMonth[U(PlayoffGameEntry(9, 3))] = 14;
  r.GameNightFlag[U(PlayoffGameEntry(9, 4))] = 1;
  const PlayoffDetailView v = DisplayDetailBox(p, w);
  EXPECT_EQ(v.caption, "F-City vs I-City");
  ASSERT_EQ(v.games.size(), 2u);
  EXPECT_EQ(v.games[0], "Oct 3 " + std::string("F-City 3 I-City 1").append(33, ' '));
  EXPECT_EQ(p.game->GamePlayoffRound, 2);
  ASSERT_EQ(v.rows.size(), 7u);  // best of 7
  EXPECT_EQ(v.rows[1].monthEntry, 0);
  EXPECT_EQ(r.PlayoffGameMonth[U(PlayoffGameEntry(9, 2))], 1);  // a stored month of 0 becomes January
  EXPECT_EQ(r.PlayoffGameMonth[U(PlayoffGameEntry(9, 3))], 1);
  EXPECT_EQ(v.rows[3].dayNightEntry, 1);
  EXPECT_EQ(v.monthItems.size(), 12u);
  EXPECT_EQ(v.dayItems.back(), "31");

  // Row choices: this series, or every series of the round; day or night this one only.
  ChooseDetailMonth(p, w, 2, 11, false);
  EXPECT_EQ(r.PlayoffGameMonth[U(PlayoffGameEntry(9, 2))], 11);
  EXPECT_NE(r.PlayoffGameMonth[U(PlayoffGameEntry(10, 2))], 11);
  ChooseDetailDay(p, w, 2, 17, true);
  for (int s = 9; s <= 12; ++s) EXPECT_EQ(r.PlayoffGameDay[U(PlayoffGameEntry(s, 2))], 17) << s;
  EXPECT_NE(r.PlayoffGameDay[U(PlayoffGameEntry(13, 2))], 17);
  ChooseDetailDayNight(p, w, 2, true);
  EXPECT_EQ(r.GameNightFlag[U(PlayoffGameEntry(9, 2))], 1);
  EXPECT_EQ(r.GameNightFlag[U(PlayoffGameEntry(10, 2))], 0);

  // Exit first only hides the frame; then the option is kept and the state saved.
  EXPECT_FALSE(ExitPlayoffs(p, w, true));
  EXPECT_FALSE(w.detailShown);
  p.session.GameInProgress = "Y";
  EXPECT_TRUE(ExitPlayoffs(p, w, true));
  EXPECT_EQ(p.session.GameInProgress, "N");
  r = BlankPlayoffState();
  LoadPlayoffs(p);
  EXPECT_EQ(r.PlayoffRecordsOption, 1);
  EXPECT_EQ(r.PlayoffGameDay[U(PlayoffGameEntry(11, 2))], 17);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PlayoffDisplay, ABlankBoxNameHasNoBoxScore) {
  SeedAndPair();
  ASSERT_TRUE(PlayoffDetailCommand(p, w, 9));
  r.SeriesHomeWins[9] = 1;
  for (const char* name : {"", "BOX", "   "}) {
    r.GameBoxNames[U(PlayoffGameEntry(9, 1))] = name;
    t.prompts().ExpectMessage("Box file is not available!");
    EXPECT_FALSE(ShowPlayoffGameBox(p, w, 0).shown) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(t.league() / "VPC.txt"));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST(PlayoffDetailPlacement, BesideTheVisitorRaisedOrUnderTheHomeLabel) {
  struct Case {
    const char* what;
    TwipRect visitor, home;
    int width, height, windowWidth, windowHeight;
    TwipRect expected;
  };
  const TwipRect visitor{1000, 2000, 1500, 300}, home{1000, 2400, 1500, 300};
  const Case cases[] = {
      {"right of the visitor, 60 twips lower", visitor, home, 3000, 4000, 12000, 9000, {2500, 2060, 3000, 4000}},
      {"raised to end 300 twips above the bottom", visitor, home, 3000, 7000, 12000, 9000, {2500, 1700, 3000, 7000}},
      {"too wide: under the home label", visitor, home, 10000, 4000, 12000, 9000, {1000, 2710, 10000, 4000}},
  };
  for (const Case& c : cases) {
    const TwipRect f = PlaceDetailFrame(c.visitor, c.home, c.width, c.height, c.windowWidth, c.windowHeight);
    EXPECT_EQ(f.left, c.expected.left) << c.what;
    EXPECT_EQ(f.top, c.expected.top) << c.what;
  }
}

struct PlayoffLeaders : PlayoffDisplay {
  void Played(int month, int day, char kind) {
    GameResultRecord g;
    g.GameTeamNumbers = {0, 1, 2};
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.ResultGameKind = kind;
    const Bytes rec = EncodeGameResult(g);
    scores.insert(scores.end(), rec.begin(), rec.end());
    WriteWholeFile(p.LeagueFile(kScoresFileName), scores);
  }
  Bytes scores;
};

TEST_F(PlayoffLeaders, TheRangeOfThePlayoffGamesPlayed) {
  Played(9, 30, 'L');
  t.prompts().ExpectMessage("No playoff games have been played!");
  EXPECT_FALSE(PlayoffLeadersRange(p).any);
  Played(10, 12, 'P');
  Played(10, 12, 'P');
  PlayoffDateRange d = PlayoffLeadersRange(p);  // one date: a single-date range
  EXPECT_TRUE(d.any);
  EXPECT_EQ(std::vector<int>({d.firstMonth, d.firstDay, d.lastMonth, d.lastDay}), std::vector<int>({10, 12, 10, 12}));
  Played(10, 5, 'P');
  Played(1, 3, 'P');  // the new year's game comes last
  Played(11, 2, 'L');
  d = PlayoffLeadersRange(p);
  EXPECT_EQ(std::vector<int>({d.firstMonth, d.firstDay, d.lastMonth, d.lastDay}), std::vector<int>({10, 5, 1, 3}));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// The formats window: what it offers and shows, and every click stored at once.
TEST_F(PlayoffDisplay, TheSeriesFormatsWindow) {
  SaveLeagueRules(p);
  LoadLeagueRules(p);  // a league's first load: five-game series in "2-2-1"
  LoadPlayoffs(p);     // and the brackets' option groups set
  r.DaysOffBetweenRounds = 2;
  r.TravelDaysOff = 9;
  PlayoffFormatView v = ActivatePlayoffFormats(p);
  EXPECT_EQ(v.daysOffItems, (std::vector<std::string>{"None", "1 Days", "2 Days", "3 Days", "4 Days", "5 Days"}));
  EXPECT_EQ(v.rosterItems.front(), "No Limit");
  EXPECT_EQ(v.rosterItems.back(), "45 players");
  ASSERT_EQ(v.formatItems.size(), 4u);
  EXPECT_EQ(v.formatItems[0], (std::vector<std::string>{"1-1-1", "1-2", "3-0"}));
  EXPECT_EQ(v.formatItems[3], (std::vector<std::string>{"2-2-2-2-1", "3-4-2"}));
  EXPECT_EQ(v.formatPositions, (std::vector<int>{0, 1, 0, 0}));
  EXPECT_EQ(PlayoffHomeFormat(p, 3), 1);
  EXPECT_EQ(v.daysOffBetweenRounds, 2);
  EXPECT_EQ(v.travelDaysOff, -1);
  EXPECT_TRUE(v.formatsEnabled);

  SetSeriesHomeRoadFormat(p, 9, 1);
  ChooseDaysOffBetweenRounds(p, 0);
  ChooseTravelDaysOff(p, 3);
  ChoosePlayoffRosterLimit(p, 11);
  ConfirmPlayoffFormats(p);
  AfterPlayoffFormats(p);
  p.rules->LeagueRules.RulesWindowFlags = {};
  r = BlankPlayoffState();
  LoadPlayoffs(p);
  v = ActivatePlayoffFormats(p);
  EXPECT_EQ(v.formatPositions, (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(PlayoffHomeFormat(p, 5), 1);
  EXPECT_EQ(v.daysOffBetweenRounds, 0);
  EXPECT_EQ(v.travelDaysOff, 3);
  EXPECT_EQ(v.rosterLimitCode, 11);

  // A code above 31 shows "No Limit"; the formats are locked once any bracket has a win.
  p.rules->LeagueRules.PlayoffRosterLimitRule = 40;
  SaveLeagueRules(p);
  p.calendar->PlayoffTable[4].SeriesHomeWins[3] = 1;
  v = ActivatePlayoffFormats(p);
  EXPECT_EQ(v.rosterLimitCode, 0);
  EXPECT_FALSE(v.formatsEnabled);
}

}  // namespace
}  // namespace bb

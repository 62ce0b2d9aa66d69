/*
 * Checks the rule lookups behind a game's start, then what InitGameSession leaves in the game,
 * session and roster state. Most tests make a GameFixture, dirty or configure the league rules,
 * schedule or players, call InitGameSession and compare the fields it should have set or left
 * alone. Tables by side, team, schedule game and roster place are used from index 1, so the
 * expected values carry an entry for index 0 as well. Several tests call InitGameSession again on
 * the same fixture, because a value kept from the earlier start must not decide the next one.
 */
#include "engine/session/game_session.h"

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/session/scoring/score_ticker.h"
#include "engine/session/scoring/scoring.h"
#include "engine/session/team_lookups.h"
#include "engine/game_fixture.h"
#include "platform/files/record_file.h"
#include "program/rules_state.h"
#include "program/settings_state.h"

namespace bb {
namespace {

using test::GameFixture;

// The rows stand at the steps of the rule: walks go from 4 balls in 1879 to 8 in 1880, then down
// to 7, 6 and 5, and back to 4 in 1889. 1887 is the one row with four strikes, and the rows on
// both sides of it pin that to a single season.
TEST(OldBallStrikeRules, BySeason) {
  struct Case {
    int year, balls, strikes;
  };
  const Case cases[] = {{1876, 4, 3}, {1879, 4, 3}, {1880, 8, 3}, {1881, 7, 3}, {1883, 7, 3}, {1884, 6, 3},
                        {1885, 6, 3}, {1886, 5, 3}, {1887, 5, 4}, {1888, 5, 3}, {1889, 4, 3}, {1990, 4, 3}};
  for (const auto& c : cases) {
    auto [balls, strikes] = OldBallStrikeRules(c.year);
    EXPECT_EQ(balls, c.balls) << c.year;
    EXPECT_EQ(strikes, c.strikes) << c.year;
  }
}

// Settings 2 and 3 share 1876 and each further pair moves one season on, so setting 24 is 1876 +
// (24 - 2) / 2 = 1887.
TEST(EraSettingSeason, TwoSettingsASeason) {
  EXPECT_EQ(EraSettingSeason(2), 1876);
  EXPECT_EQ(EraSettingSeason(3), 1876);
  EXPECT_EQ(EraSettingSeason(4), 1877);
  EXPECT_EQ(EraSettingSeason(24), 1887);
}

// The home team's own rule is decided first: 1 means never and 2 means always, whatever the league
// or the inter-league flag says. Only rule 0 falls through to the league's setting, and there a
// game between leagues also needs the inter-league flag to be "Y".
TEST(DesignatedHitterRule, LeaguesAndTheHomeTeamsRule) {
  struct Case {
    int visitor, home;
    int uses1, uses2;
    const char* interleague;
    int homeRule;
    const char* dh;
  };
  // The two rows with team 41 visiting team 1 differ only in league 1's setting, and the answer
  // changes with it, so the park's league decides. The last row shows home rule 2 winning over an
  // inter-league "N".
  const Case cases[] = {
      {1, 2, 1, 0, "N", 0, "Y"},                                // both league 1, league 1 uses it
      {1, 2, 1, 0, "N", 1, "N"},                                // the home team never uses it
      {1, 2, 0, 0, "N", 2, "Y"},                                // the home team always does
      {41, 42, 1, 0, "N", 0, "N"},                              // league 2 does not
      {1, 41, 0, 1, "Y", 0, "Y"},                               // inter-league at a league-2 park, home rule
      {1, 41, 0, 1, "N", 0, "N"},                               // inter-league games play without it
      {41, 1, 1, 1, "Y", 0, "Y"},  {41, 1, 0, 1, "Y", 0, "N"},  // the home league's rule, not the visitor's
      {1, 41, 0, 1, "N", 2, "Y"},
  };
  for (const auto& c : cases) {
    // The league number indexes this array directly, so entry 0 is filler.
    int uses[3] = {0, c.uses1, c.uses2};
    EXPECT_EQ(DesignatedHitterRule(c.visitor, c.home, uses, c.interleague, c.homeRule), c.dh)
        << c.visitor << "@" << c.home << " rule " << c.homeRule;
  }
}

// Zero stands for a pairing without one common league. It comes back for mixed pairs in either
// order, so neither the visitor nor the home team alone may settle the answer.
TEST(CalibrationLeagueOf, BothTeamsOfOneLeague) {
  EXPECT_EQ(CalibrationLeagueOf(3, 12), 1);
  EXPECT_EQ(CalibrationLeagueOf(41, 80), 2);
  EXPECT_EQ(CalibrationLeagueOf(3, 41), 0);
  EXPECT_EQ(CalibrationLeagueOf(41, 3), 0);
  EXPECT_EQ(CalibrationLeagueOf(201, 3), 0);
}

// The match is on the end of the path once trailing separators are dropped, so "MyProjection\"
// passes while "Projections", which runs on after the word, does not.
TEST(IsProjectionFolder, AnyCaseWithOrWithoutTheSeparator) {
  EXPECT_TRUE(IsProjectionFolder("/x/Seasons/2024Projection"));
  EXPECT_TRUE(IsProjectionFolder("/x/Seasons/2024PROJECTION/"));
  EXPECT_TRUE(IsProjectionFolder("C:\\Seasons\\MyProjection\\"));
  EXPECT_FALSE(IsProjectionFolder("/x/Seasons/Projections"));
  EXPECT_FALSE(IsProjectionFolder("/x/Seasons/TestLeague"));
  // Each case of each letter, and near misses: a digit or sign where a letter
  // stands, too short a name, and nothing at all.
  EXPECT_TRUE(IsProjectionFolder("pRoJeCtIoN"));
  // Two trailing separators of different kinds are both skipped before the word is compared.
  EXPECT_TRUE(IsProjectionFolder("/x/prOJECTIOn\\/"));
  EXPECT_FALSE(IsProjectionFolder("/x/PROJECTI0N"));
  EXPECT_FALSE(IsProjectionFolder("/x/PROJECT@ON"));
  // A newline is 0x0A and J is 0x4A, equal in their low five bits, so a case-blind comparison that
  // masks too many bits would accept this name.
  EXPECT_FALSE(IsProjectionFolder("/x/PRO\nECTION"));
  // One letter too few: the length has to be checked before the tail is compared, or the
  // comparison would start ahead of the string.
  EXPECT_FALSE(IsProjectionFolder("ROJECTION"));
  // Dropping separators here uses up the whole string, so that loop needs to stop at the front of
  // it.
  EXPECT_FALSE(IsProjectionFolder("//"));
  EXPECT_FALSE(IsProjectionFolder(""));
}

// Start times: the home team's time zone, day or night, and doubleheaders.
TEST(InitGameSession, StartTimes) {
  struct Case {
    const char* dayNight;
    int timeZone;
    int gameOfDay;       // of the game played (0: not a scheduled game)
    bool secondInSched;  // the schedule also holds the same teams' second game that day
    int start;
  };
  // Times are hours times 100. A night game starts at 1900 and a day game at 1300, and each step
  // of the time zone adds 100, so "N" in zone 2 gives 2100. A day game that is second of the day
  // starts at 1600. A night opener with a second game behind it moves to 1800, while a day opener
  // stays at 1300.
  const Case cases[] = {
      {"N", 2, 0, false, 2100}, {"D", 2, 0, false, 1500}, {"D", 0, 2, false, 1600},
      {"N", 0, 1, true, 1800},  {"D", 0, 1, true, 1300},  {"N", 0, 1, false, 1900},
  };
  for (const auto& c : cases) {
    GameFixture f;
    f.p.directory->ManagerTable[2].TeamTimeZone = static_cast<std::uint8_t>(c.timeZone);
    auto& sched = f.p.calendar->ScheduleTable;
    sched.assign(3, ScheduleGameRecord{});
    // Both entries carry the same teams, date and day or night mark, so GameNumberOfDay alone
    // tells a doubleheader from a single game.
    for (int k = 1; k <= 2; ++k) {
      sched[static_cast<std::size_t>(k)].GameTeamNumbers = {0, 1, 2};
      sched[static_cast<std::size_t>(k)].ScheduledMonth = 6;
      sched[static_cast<std::size_t>(k)].ScheduledDay = 12;
      sched[static_cast<std::size_t>(k)].DayNightFlag = c.dayNight[0];
    }
    sched[1].GameNumberOfDay = static_cast<std::uint8_t>(c.gameOfDay);
    // With 0 here, entry 2 still matches on teams and date but is no second game, so it must not
    // move the start.
    sched[2].GameNumberOfDay = c.secondInSched ? 2 : 0;
    f.p.calendar->ScheduledGameCount = 2;
    f.g.GameDayNight = c.dayNight;
    f.g.ScheduleMonth = 6;
    f.g.ScheduleDay = 12;
    f.g.ScheduledGameFlag = c.gameOfDay > 0 ? "Y" : "N";
    // A game off the schedule points at entry 0, which stays blank, and goes with the "N" in
    // ScheduledGameFlag.
    f.g.CurrentScheduleGame = c.gameOfDay > 0 ? 1 : 0;
    InitGameSession(f.p);
    EXPECT_EQ(f.g.GameStartTime, c.start) << c.dayNight << " tz " << c.timeZone << " game " << c.gameOfDay;
    EXPECT_EQ(f.g.TickerClock, c.start);
    EXPECT_EQ(f.g.GameDayNightNumber, c.dayNight[0] == 'N' ? 2 : 1);
  }
}

// A night opener is moved an hour earlier for every second game of the same teams on
// the same date anywhere in a long schedule, and for nothing else.
TEST(InitGameSession, NightOpenerFindsItsSecondGamesAnywhereInTheSchedule) {
  // Every kind but kSecond spoils a matching second game in one respect only, so a search that
  // skipped one of its comparisons would move the start and fail.
  enum Kind { kSecond, kOtherVisitor, kOtherDay, kOtherMonth, kTeamsSwapped, kFirstGame };
  struct Entry {
    int at;
    Kind kind;
  };
  struct Case {
    std::vector<Entry> entries;
    int start;
  };
  constexpr int kCount = 123;
  constexpr int kOwn = 60;
  // Each match takes 100 off 1900, so matches at 2, 3 and 4 give 1600. In the row with 61, 70 and
  // 100, the near misses at 62 and 71 sit right beside real matches and must not count. The lone
  // places 13, 18, 23 and 28 leave remainders 1, 2, 3 and 0 when divided by four, which covers
  // every place of a stretch of four.
  const Case cases[] = {
      {{}, 1900},
      {{{1, kSecond}}, 1800},
      {{{2, kSecond}, {3, kSecond}, {4, kSecond}}, 1600},
      {{{kCount, kSecond}}, 1800},
      {{{kCount - 1, kSecond}, {kCount - 60, kSecond}}, 1700},
      {{{5, kOtherVisitor}, {6, kOtherDay}, {7, kOtherMonth}, {8, kTeamsSwapped}, {9, kFirstGame}}, 1900},
      {{{61, kSecond}, {62, kOtherDay}, {70, kSecond}, {71, kTeamsSwapped}, {100, kSecond}}, 1600},
      // Alone at each place of a stretch of four entries, and on either side of the
      // schedule's last stretches.
      {{{13, kSecond}}, 1800},
      {{{18, kSecond}}, 1800},
      {{{23, kSecond}}, 1800},
      {{{28, kSecond}}, 1800},
      {{{72, kSecond}}, 1800},
      {{{73, kSecond}}, 1800},
      {{{kCount - 48, kSecond}}, 1800},
  };
  for (const auto& c : cases) {
    GameFixture f;
    f.p.directory->ManagerTable[2].TeamTimeZone = 0;
    auto& sched = f.p.calendar->ScheduleTable;
    // Entries past the count hold a matching second game that must not be read.
    sched.assign(kCount + 3, ScheduleGameRecord{});
    // The filler games share the date and the night mark but belong to teams 3 and 4, so they fail
    // on the teams alone.
    for (int k = 1; k < static_cast<int>(sched.size()); ++k) {
      ScheduleGameRecord& e = sched[static_cast<std::size_t>(k)];
      e.GameTeamNumbers = {0, 3, 4};
      e.ScheduledMonth = 6;
      e.ScheduledDay = 12;
      e.DayNightFlag = 'N';
      e.GameNumberOfDay = 1;
    }
    // These are entries 124 and 125. If the search ran past ScheduledGameCount, the row without
    // any entries would start at 1700 instead of 1900.
    for (int k = kCount + 1; k < static_cast<int>(sched.size()); ++k) {
      sched[static_cast<std::size_t>(k)].GameTeamNumbers = {0, 1, 2};
      sched[static_cast<std::size_t>(k)].GameNumberOfDay = 2;
    }
    // The game being played keeps the filler's date and its GameNumberOfDay of 1, which makes it
    // an opener.
    sched[kOwn].GameTeamNumbers = {0, 1, 2};
    for (const Entry& entry : c.entries) {
      ScheduleGameRecord& e = sched[static_cast<std::size_t>(entry.at)];
      // The entry is first made a full match, and the lines below then spoil the one field its
      // kind names, so this has to come before them.
      e.GameTeamNumbers = {0, 1, 2};
      e.GameNumberOfDay = 2;
      if (entry.kind == kOtherVisitor) e.GameTeamNumbers[1] = 5;
      if (entry.kind == kOtherDay) e.ScheduledDay = 13;
      if (entry.kind == kOtherMonth) e.ScheduledMonth = 7;
      if (entry.kind == kTeamsSwapped) e.GameTeamNumbers = {0, 2, 1};
      if (entry.kind == kFirstGame) e.GameNumberOfDay = 1;
    }
    f.p.calendar->ScheduledGameCount = kCount;
    f.g.GameDayNight = "N";
    f.g.ScheduleMonth = 6;
    f.g.ScheduleDay = 12;
    f.g.ScheduledGameFlag = "Y";
    f.g.CurrentScheduleGame = kOwn;
    InitGameSession(f.p);
    EXPECT_EQ(f.g.GameStartTime, c.start) << c.entries.size() << " entries set";
  }
}

TEST(InitGameSession, TheSeasonsRulesForBallsAndStrikes) {
  struct Case {
    int era;
    int visitorYear, homeYear;
    int balls, strikes;
  };
  // A non-zero era setting picks the season by itself, which is why those rows use teams of 1990:
  // setting 10 is 1876 + (10 - 2) / 2 = 1880, hence 8 balls. With setting 0 the teams' own season
  // counts, but only when both share it.
  const Case cases[] = {
      {2, 1990, 1990, 4, 3},                           // the era setting plays 1876
      {3, 1990, 1990, 4, 3},  {24, 1990, 1990, 5, 4},  // 1887
      {10, 1990, 1990, 8, 3},                          // 1880
      {0, 1880, 1880, 8, 3},                           // two teams of 1880 in their own season
      {0, 1880, 1881, 4, 3},                           // teams of different seasons keep the modern rule
      {0, 1887, 1887, 5, 4},  {0, 1889, 1889, 4, 3},
  };
  for (const auto& c : cases) {
    GameFixture f;
    f.p.rules->LeagueRules.GameEra = static_cast<std::int16_t>(c.era);
    f.p.directory->TeamTable[1].TeamSeasonYear = static_cast<std::int16_t>(c.visitorYear);
    f.p.directory->TeamTable[2].TeamSeasonYear = static_cast<std::int16_t>(c.homeYear);
    InitGameSession(f.p);
    EXPECT_EQ(f.g.GameEra, c.era);
    EXPECT_EQ(f.g.BallsForWalk, c.balls) << c.era << " " << c.visitorYear << " " << c.homeYear;
    EXPECT_EQ(f.g.StrikesForStrikeout, c.strikes) << c.era << " " << c.visitorYear;
  }
}

TEST(InitGameSession, RulesOfTheGame) {
  GameFixture f;
  LeagueRulesRecord& r = f.p.rules->LeagueRules;
  r.LeagueRuleOptions[rule_option::kMoundTrips] = 5;
  r.ManagerReviewsList = 2;
  r.UseDhLeague1 = 1;
  // Level 0 is zero and level 120 is 3, and the penalty's start level comes out as 120, the index
  // of the non-zero entry. The pitching levels, which the test leaves alone, give -1.
  r.BattingUsageLevels[0] = 0;
  r.BattingUsageLevels[120] = 3;
  InitGameSession(f.p);
  EXPECT_EQ(f.g.MoundVisitsLeft, (BySide<int>{0, 5, 5}));
  EXPECT_EQ(f.g.ManagerChallengesLeft, (BySide<int>{0, 2, 2}));
  EXPECT_EQ(f.g.DhInUse, "Y");
  EXPECT_EQ(f.g.SideUsesDh, (BySide<Flag>{"", "Y", "Y"}));
  // With the designated hitter the pitcher stands in slot 10, outside the nine batters; without
  // him the pitcher bats ninth, as the second half of the test shows.
  EXPECT_EQ(f.g.PitcherBattingSlot, (BySide<int>{0, 10, 10}));
  EXPECT_EQ(f.g.BattingPenaltyStartLevel, 120);
  EXPECT_EQ(f.g.PitchingPenaltyStartLevel, -1);
  // The league still uses the designated hitter, but the home team's rule 1 overrides it. The
  // second start has to work out the flag and the pitcher's slot anew instead of keeping "Y" and
  // 10.
  f.p.directory->ManagerTable[2].TeamDhRule = 1;
  InitGameSession(f.p);
  EXPECT_EQ(f.g.DhInUse, "N");
  EXPECT_EQ(f.g.PitcherBattingSlot, (BySide<int>{0, 9, 9}));
}

TEST(InitGameSession, TheTickerOfTheDay) {
  struct Case {
    const char* kind;
    int tickerOn;
    bool loaded;
  };
  // Only a game of kind "L" with the ticker switched on touches the ticker. The other two rows
  // each break one of these conditions.
  const Case cases[] = {{"L", 1, true}, {"E", 1, false}, {"L", 0, false}};
  for (const auto& c : cases) {
    GameFixture f;
    f.p.session.GameKind = c.kind;
    f.p.rules->LeagueRules.TenMinuteTicker = static_cast<std::uint8_t>(c.tickerOn);
    f.g.ScheduleMonth = 6;
    f.g.ScheduleDay = 2;
    // The record is dated the day before the game. When the ticker is loaded, the stale file is
    // cut to length 0; otherwise its one record stays as written.
    TickerRecord old;
    old.Month = 6;
    old.Day = 1;
    WriteRecord(f.p.LeagueFile(kTickerFileName), 1, kTickerRecordLength, EncodeTickerRecord(old));
    // A count of 7 that no start would produce by itself: it turns to 0 if the ticker was loaded
    // and survives if it was not.
    f.g.TickerCount = 7;
    InitGameSession(f.p);
    EXPECT_EQ(FileLength(f.p.LeagueFile(kTickerFileName)), c.loaded ? 0u : kTickerRecordLength) << c.kind << c.tickerOn;
    EXPECT_EQ(f.g.TickerCount, c.loaded ? 0 : 7) << c.kind << c.tickerOn;
  }
}

TEST(TeamPlacesOfSide, ListedOnceAGameAndAgainAfterALoadOrAnotherTeam) {
  GameFixture f;
  // Copies just the first Count places, since the entries after them are not part of the list.
  auto places = [&](int side) {
    const SideTeamPlaces& t = TeamPlacesOfSide(f.p, side);
    return std::vector<int>(t.Place.begin(), t.Place.begin() + t.Count);
  };
  auto player = [&](int side, int r) -> PlayerRecord& {
    return f.p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(r)];
  };
  // The list holds the places whose PlayerTeamNumber equals the slot's team. Place 40 therefore
  // joins the visitors after places 1 to 12, and place 5 drops out of the home list.
  player(1, 40).PlayerTeamNumber = 1;
  player(2, 5).PlayerTeamNumber = 0;
  const std::vector<int> visitors = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 40};
  EXPECT_EQ(places(1), visitors);
  EXPECT_EQ(places(2), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}));

  // The list stands until a team is loaded, the slot's team changes or a game starts.
  player(1, 3).PlayerTeamNumber = 0;
  EXPECT_EQ(places(1), visitors);
  // Raising RosterLoads is what makes the list stale. Code that changes a player's team without
  // it, as the lines above do, goes on seeing the old list.
  ++f.p.working->RosterLoads;
  EXPECT_EQ(places(1), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 40}));
  // The test leaves the load counter alone this time, so the new list must come from the start of
  // a game.
  player(1, 4).PlayerTeamNumber = 0;
  InitGameSession(f.p);
  EXPECT_EQ(places(1), (std::vector<int>{1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 40}));
  // Here neither a load nor a game start follows; the slot's changed team number is enough to have
  // the list made again.
  player(2, 60).PlayerTeamNumber = 7;
  f.p.working->SlotTeamNumber[2] = 7;
  EXPECT_EQ(places(2), (std::vector<int>{60}));
  // A side without a team lists the places of nobody's players, as the callers compare.
  f.p.working->SlotTeamNumber[2] = 0;
  // Eleven of places 1 to 12 still have a team, place 5 having lost his, and place 60 now belongs
  // to team 7, which leaves 100 - 12 places with team number 0.
  EXPECT_EQ(places(2).size(), 100u - 12u);
}

TEST(InitGameSession, APreviewCallChangesNothing) {
  GameFixture f;
  f.g.Inning = 7;
  f.g.Balls = 2;
  f.g.RunsBySide = {0, 4, 1};
  f.g.LineupPreviewMode = 1;
  GameState before = f.g;
  // The random draws are counted as well as the state compared, because a single extra draw during
  // a preview would change every number the real game draws afterwards.
  auto draws = f.p.rng.DrawCount();
  InitGameSession(f.p);
  EXPECT_TRUE(f.g == before);
  EXPECT_EQ(f.p.rng.DrawCount(), draws);
}

TEST(InitGameSession, ReturnsAPlayedGameToItsStart) {
  GameFixture f;
  f.Bat(1, 4, 6);
  f.PutRunner(4, 2);
  f.NewPlay("S");
  // Scoring the runner credits the batter in place 4 and the runner in place 2, in both the game's
  // lines and the replay's. The checks below rely on this to see one kind emptied and the other
  // kept.
  ScoreRunner(f.p, 4);
  f.g.Outs = 2;
  f.g.Balls = 3;
  f.g.StealCalled = true;
  f.g.ScoresheetNotation.At(1, 1, 4) = "S7";
  f.g.Weather.Temperature = 70;
  f.p.session.GameOver = "Y";
  f.p.session.GameUnderway = "Y";
  f.Player(1, 4).SplitBattingLines[static_cast<std::size_t>(StatLineIndex(2, kGameKind))].AtBats = 4;
  f.Player(1, 4).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, 4))].GamesAtPosition = 1;
  f.Player(1, 4).SplitBattingLines[static_cast<std::size_t>(StatLineIndex(2, kReplayKind))].AtBats = 40;
  // Short and long texts at both ends of the tables.
  const std::string longText(80, 'x');
  f.g.LineupChangeText[1][1] = "Kendall ran for Ellison in the 5th";
  f.g.LineupChangeText[2][kMaxLineupChanges] = longText;
  f.g.LineupChangeText[0][0] = "x";
  // The counts say one entry while texts also stand at the far ends of the tables, so emptying
  // only the counted entries would leave some behind.
  f.g.LineupChangeCount[1] = 1;
  f.g.GameInjuryLines[1] = longText;
  f.g.GameInjuryLines[kMaxInjuryLines] = "y";
  f.g.GameInjuryLineCount = 1;

  InitGameSession(f.p);
  for (const auto& side : f.g.LineupChangeText)
    for (const std::string& text : side) EXPECT_EQ(text, "");
  for (const std::string& line : f.g.GameInjuryLines) EXPECT_EQ(line, "");
  EXPECT_EQ(f.g.LineupChangeCount, (BySide<int>{0, 0, 0}));
  EXPECT_EQ(f.g.GameInjuryLineCount, 0);
  EXPECT_EQ(f.g.Inning, 1);
  EXPECT_EQ(f.g.Outs, 0);
  EXPECT_EQ(f.g.Balls, 0);
  EXPECT_EQ(f.g.BattingSide, 1);
  EXPECT_EQ(f.g.FieldingSide, 2);
  EXPECT_EQ(f.g.RunsBySide, (BySide<int>{0, 0, 0}));
  EXPECT_EQ(f.g.InningRuns[1][6], 0);
  EXPECT_EQ(f.g.LeadingSide, 0);
  EXPECT_EQ(f.g.WinningPitcher, 0);
  EXPECT_EQ(f.g.GameNoteCount, 0);
  EXPECT_FALSE(f.g.StealCalled);
  EXPECT_EQ(f.g.PlayResult, "GAME-NOT-STARTED");
  EXPECT_EQ(f.g.ScoresheetNotation.At(1, 1, 4), "");
  EXPECT_EQ(f.g.Weather.Temperature, -1);
  EXPECT_EQ(f.g.BattingOrder[1][4], 0);
  // Each side begins with one pitcher used, not zero, so this count is not simply cleared.
  EXPECT_EQ(f.g.PitchersUsedCount, (BySide<int>{0, 1, 1}));
  EXPECT_EQ(f.g.ScoredInInning.At(6, 1, 2), 0);
  EXPECT_EQ(f.p.session.GameOver, "N");
  EXPECT_EQ(f.p.session.GameUnderway, "N");
  EXPECT_EQ(f.p.working->StatSet, 3);
  EXPECT_EQ(f.BattingLine(1, 4, 2, kGameKind).AtBats, 0);
  EXPECT_EQ(f.BattingLine(1, 4, 2, kGameKind).RunsBattedIn, 0);
  // The replay's figures outlive the new start: the run batted in from ScoreRunner and the 40 at
  // bats written above both remain, while the same fields of the game's kind go back to 0.
  EXPECT_EQ(f.BattingLine(1, 4, 2, kReplayKind).RunsBattedIn, 1);
  EXPECT_EQ(f.Player(1, 2).BattingExtrasByKind[kGameKind - 1].BatterRuns, 0);
  EXPECT_EQ(f.Player(1, 4).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, 4))].GamesAtPosition,
            0);
  EXPECT_EQ(f.BattingLine(1, 4, 2, kReplayKind).AtBats, 40);
  EXPECT_EQ(f.Player(1, 2).BattingExtrasByKind[kReplayKind - 1].BatterRuns, 1);
  EXPECT_EQ(f.p.working->TeamLoadedForPlay[1], 1);
  EXPECT_EQ(f.p.working->TeamLoadedForPlay[2], 1);
  EXPECT_EQ(f.g.MoundVisitsLeft, (BySide<int>{0, 99, 99}));
  EXPECT_EQ(f.g.DhInUse, "N");
  EXPECT_EQ(f.g.PitcherBattingSlot, (BySide<int>{0, 9, 9}));
  EXPECT_EQ(f.g.BallsForWalk, 4);
  EXPECT_EQ(f.g.StrikesForStrikeout, 3);
}

TEST(InitGameSession, ThePlayLogSurvivesTakingBackAPlay) {
  GameFixture f;
  PlayLogAt(f.g, 3).LogText = "walked";
  f.g.PlayLogCount = 3;
  // The flag alone decides whether the log is kept. With 1 the three entries stay countable
  // through the restart; with 0 both the count and the table are emptied.
  f.g.PlayLogRestoreFlag = 1;
  InitGameSession(f.p);
  EXPECT_EQ(f.g.PlayLogCount, 3);
  f.g.PlayLogRestoreFlag = 0;
  InitGameSession(f.p);
  EXPECT_EQ(f.g.PlayLogCount, 0);
  EXPECT_TRUE(f.g.PlayLogTable.empty());
}

TEST(InitGameSession, PlayoffGamesKeepThePlayoffFiguresAtTheStart) {
  GameFixture f;
  f.Playoff(1, 4).PlayoffBattingLines[1].AtBats = 30;
  f.Playoff(2, 1).PlayoffPitchingTotals.EarnedRuns = 6;
  f.g.PlayoffGameFlag = "Y";
  InitGameSession(f.p);
  EXPECT_EQ(f.g.PlayerPlayoffStartTable[1][4].PlayoffBattingLines[1].AtBats, 30);
  EXPECT_EQ(f.g.PlayerPlayoffStartTable[2][1].PlayoffPitchingTotals.EarnedRuns, 6);
  // The players still hold their playoff figures, such as the 30 at bats, so zeros in the start
  // table show that it was emptied and not copied again.
  f.g.PlayoffGameFlag = "N";
  InitGameSession(f.p);
  EXPECT_EQ(f.g.PlayerPlayoffStartTable[1][4].PlayoffBattingLines[1].AtBats, 0);
  EXPECT_EQ(f.g.PlayerPlayoffStartTable, PlayoffStartTable{});
  // A record written through the table outside a playoff start is emptied too, and
  // a table left empty stays so.
  f.g.PlayerPlayoffStartTable[2][7].PlayoffLeftOnBase = 3;
  // The first start has to remove the stray record, and the second has to leave an already empty
  // table empty.
  for (int game = 0; game < 2; ++game) {
    InitGameSession(f.p);
    EXPECT_EQ(f.g.PlayerPlayoffStartTable, PlayoffStartTable{});
  }
}

TEST(InitGameSession, TheComputerManagersValuesStartAfresh) {
  GameFixture f;
  ManagerScratch& s = f.g.manager;
  s.LineupHand = 1;
  s.Substitutes[1].AvailableRelievers = 5;
  s.StrongSubstituteFlag[2][9] = 4;
  s.FreshStarterCount[2] = 3;
  s.Relief.PitchesToFinishGame = 7;
  s.Settled.Side = 2;
  s.PrimaryPosition[12] = 6;
  s.ProbableStarterOnly = 1;
  for (int side = 1; side <= 2; ++side) {
    s.Bench[side].Team = side;
    s.Bench[side].RosterLoads = 9;
    s.Bench[side].OutfieldRule = true;
    // A mark is set at a different place for each side, 4 and 5, so dropping the marks of one
    // fixed place would not pass.
    s.Bench[side].ByPlace[static_cast<std::size_t>(side + 3)].Made = true;
    for (SubstituteRatingMemo& memo : s.RatingMemo[side]) memo.Valid = true;
  }
  InitGameSession(f.p);
  // The values on both sides of the kept bench tables are back at their start; the
  // kept tables' marks are all dropped, which is all that is read of them until
  // they are made again.
  const ManagerScratch fresh{};
  EXPECT_EQ(s.LineupHand, fresh.LineupHand);
  EXPECT_EQ(s.Substitutes[1].AvailableRelievers, 0);
  // The starting value here is 1, so these values cannot be reset by filling them with zeros.
  EXPECT_EQ(s.Substitutes[1].NoBenchAvailable, 1);
  EXPECT_EQ(s.StrongSubstituteFlag[2][9], 0);
  EXPECT_EQ(s.FreshStarterCount[2], 0);
  EXPECT_EQ(s.Relief.PitchesToFinishGame, fresh.Relief.PitchesToFinishGame);
  EXPECT_EQ(s.Settled.Side, 0);
  EXPECT_EQ(s.PrimaryPosition[12], 0);
  EXPECT_EQ(s.ProbableStarterOnly, 0);
  for (int side = 0; side <= 2; ++side) {
    const BenchProfiles& bench = s.Bench[static_cast<std::size_t>(side)];
    EXPECT_EQ(bench.Team, 0);
    EXPECT_EQ(bench.RosterLoads, 0u);
    EXPECT_FALSE(bench.OutfieldRule);
    for (const BenchProfile& b : bench.ByPlace) EXPECT_FALSE(b.Made);
    for (const SubstituteRatingMemo& memo : s.RatingMemo[static_cast<std::size_t>(side)]) EXPECT_FALSE(memo.Valid);
  }
}

// Writes cells of both sides and out-of-range rows, sides and places (which land on
// the table's edges), reads them back, clears the table and checks it is as new, twice.
template <class Table>
void CheckClearEmptiesEveryCellWrittenAndTheTableServesAgain() {
  Table table;
  const struct {
    int row, side, place;
  } cells[] = {{1, 1, 4}, {1, 2, 40}, {9, 2, 1}, {12, 1, 100}, {0, 0, 0}, {99, 5, 130}, {-3, -1, -2}, {3, 1, 37}};
  // The second round writes to the same cells after a Clear, which would expose a table that loses
  // track of a cell once it has been emptied.
  for (int round = 0; round < 2; ++round) {
    // One text serves the whole round because out-of-range cells can share an edge: {0, 0, 0} and
    // {-3, -1, -2} may land on the same cell, and both must still read back as written.
    for (const auto& c : cells) table.At(c.row, c.side, c.place) = "x" + std::to_string(round);
    const Table& read = table;
    for (const auto& c : cells) EXPECT_EQ(read.At(c.row, c.side, c.place), "x" + std::to_string(round));
    table.Clear();
    // Comparing with a new table also catches a text left in a cell that the list above does not
    // name.
    EXPECT_EQ(table, Table{});
  }
}

TEST(UsedCells, ClearEmptiesEveryCellWrittenAndTheTableServesAgain) {
  CheckClearEmptiesEveryCellWrittenAndTheTableServesAgain<InningSideRosterTable<std::string>>();
  CheckClearEmptiesEveryCellWrittenAndTheTableServesAgain<ScoresheetTable>();
}

TEST(InitGameSession, EmptiesTheSituationalCountsOfBothTeamsPlaces) {
  GameFixture f;
  // A player joins the visitors at a high place, and a home player leaves his team.
  f.Player(1, 40).PlayerTeamNumber = f.p.working->SlotTeamNumber[1];
  f.Player(2, 5).PlayerTeamNumber = 0;
  // Every count of every place and side as a played game could leave it.
  constexpr std::size_t kCells = sizeof(SituationalCounters) / sizeof(int);
  // The counters are treated as a row of equal tables of sides by places. Side 1, place 40 of the
  // first table is then cell (kRosterSize + 1) + 40. A counter of any other shape added to the
  // struct would break this arithmetic, and the assertion below notices it only when the total no
  // longer divides evenly.
  constexpr std::size_t kPerTable = (kSides + 1) * (kRosterSize + 1);
  static_assert(kCells % kPerTable == 0);
  std::vector<int> cells(kCells);
  // The values run from 1 to 7 and are never 0, so a cell that was not cleared cannot pass for one
  // that was.
  for (std::size_t i = 0; i < kCells; ++i) cells[i] = static_cast<int>(i % 7) + 1;
  // The counters are plain int tables (their only non-trivial part is the zero
  // initialisers), so their bytes may be written as ints.
  static_assert(std::is_trivially_copyable_v<SituationalCounters>);
  std::memcpy(static_cast<void*>(&f.g.Situational), cells.data(), sizeof(SituationalCounters));

  InitGameSession(f.p);
  std::memcpy(cells.data(), &f.g.Situational, sizeof(SituationalCounters));
  for (int side = 1; side <= 2; ++side) {
    const SideTeamPlaces& team = TeamPlacesOfSide(f.p, side);
    // Stops here if the list is short, since the loops below would otherwise check few cells or
    // none and still pass.
    ASSERT_GT(team.Count, 9) << side;
    for (std::size_t table = 0; table < kCells / kPerTable; ++table) {
      for (int k = 0; k < team.Count; ++k) {
        const int place = team.Place[static_cast<std::size_t>(k)];
        // Only places on the team's current list are held to zero, so nothing is claimed about the
        // home place 5 that was given up above.
        EXPECT_EQ(cells[table * kPerTable + static_cast<std::size_t>(side) * (kRosterSize + 1) +
                        static_cast<std::size_t>(place)],
                  0)
            << "table " << table << " side " << side << " place " << place;
      }
    }
  }
  const SideTeamPlaces& visitors = TeamPlacesOfSide(f.p, 1);
  EXPECT_EQ(visitors.Place[static_cast<std::size_t>(visitors.Count - 1)], 40);
  // What a game leaves in a place of its own team's is gone for the next one.
  f.g.Situational.GameStolenBases[1][40] = 2;
  // No roster change comes before this second start, so the clearing must happen at every game
  // start and not only when the lists are made again.
  f.g.Situational.GameLoadedHomeRuns[2][1] = 1;
  InitGameSession(f.p);
  EXPECT_EQ(f.g.Situational.GameStolenBases[1][40], 0);
  EXPECT_EQ(f.g.Situational.GameLoadedHomeRuns[2][1], 0);
}

TEST(InitGameSession, WithoutTeamsTheSlotsTakeTeamOne) {
  GameFixture f;
  // Only the first slot is emptied, yet both slots end with team 1, and the park goes from 7 to 1
  // with them.
  f.p.working->SlotTeamNumber[1] = 0;
  f.p.catalog->ParkNumber = 7;
  InitGameSession(f.p);
  EXPECT_EQ(SlotTeamNumberOf(f.p, 1), 1);
  EXPECT_EQ(SlotTeamNumberOf(f.p, 2), 1);
  EXPECT_EQ(f.p.catalog->ParkNumber, 1);
}

TEST(InitGameSession, SoundCompatibilityIsOffOnThisSystem) {
  GameFixture f;
  // The byte is set to 1 first, so the 0 read back shows that the start of the game wrote it.
  f.p.settings->record.SetU8(16845, 1);
  InitGameSession(f.p);
  EXPECT_EQ(f.p.settings->record.U8(16845), 0);
  EXPECT_EQ(f.p.settings->record.U8(16846), 22);
}

TEST(InitGameSession, TheSameSeedAndTeamsGiveTheSameGame) {
  GameFixture a(777), b(777);
  for (GameFixture* f : {&a, &b}) {
    f->g.ScheduleMonth = 5;
    f->g.ScheduleDay = 3;
    InitGameSession(f->p);
  }
  EXPECT_TRUE(a.g == b.g);
  EXPECT_EQ(a.p.rng.DrawCount(), b.p.rng.DrawCount());
  EXPECT_GE(a.p.rng.DrawCount(), 2u);  // the calibration draws are always made
  // Drawing one more number from each generator checks that they stand at the same point of the
  // same sequence, which equal draw counts alone would not prove.
  EXPECT_EQ(a.p.rng.Uniform(), b.p.rng.Uniform());
  for (int side = 1; side <= 2; ++side) {
    for (int i = 1; i <= kRosterSize; ++i) {
      // The records are compared in their encoded form, and the first difference ends the test
      // instead of reporting every remaining place.
      ASSERT_EQ(EncodePlayerRecord(a.Player(side, i)), EncodePlayerRecord(b.Player(side, i))) << side << " " << i;
    }
  }
}

}  // namespace
}  // namespace bb

// The half-inning's opening remarks and the game's opening, with scripted draws.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/narration/colour_support.h"
#include "engine/narration/play_narration.h"
#include "program/calendar_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/manager_record.h"
#include "records/playoff_record.h"
#include "records/schedule_record.h"

namespace bb::test {
namespace {

// Checks what is said before play begins: IntroduceHalfInning for the remarks that open a half,
// and IntroduceGame for the welcome. Each test sets records, schedule, weather or series state
// directly in the program's tables, queues the draws, and compares the lines written. Introduce
// leaves the current play as it is and Opening starts a new one, while the game's own state
// carries over from call to call within a test.
class Starters : public testing::Test, public ColourGame {
 public:
  Starters() {
    Bat(1, 1, 1);
    FreshPlay();
  }
  // This does not start a new play, so a test that introduces several halves calls FreshPlay
  // before each one; the returned lines then belong to that half alone.
  std::vector<std::string> Introduce(int side, int inning) {
    Bat(side, side == 1 ? 1 : 1, inning);
    ColourWriter w(p);
    IntroduceHalfInning(p, w);
    return Lines();
  }
  // A new play is started on each call, so one test can open the game repeatedly. The eighty
  // queued draws make the text depend on the state the test has set and not on chance.
  std::vector<std::string> Opening() {
    FreshPlay();
    script.Calm(80);
    ColourWriter w(p);
    IntroduceGame(p, w);
    return Lines();
  }
  // The whole line must match, leading and trailing blanks included, so " 9 of their last 10" is
  // found only with its blank in front.
  bool Has(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
};

TEST_F(Starters, ExtraInningRecordsOnlyAtTheTopOfTheTenthAndUnderThirty) {
  // Side 1 bats in the top half. The four figures are added together for the limit: 3 + 2 is well
  // under thirty, while 15 + 10 + 3 + 2 is exactly 30 and already too many. With no games at all
  // on either side nothing is said, but when one team has a record the other's 0-0 is told as its
  // first such game.
  struct Case {
    int inning, side;
    int wins1, losses1, wins2, losses2;
    std::vector<std::string> lines;
  } cases[] = {
      {10, 1, 3, 2, 0, 0, {"Ashford is 3-2 in extra innings", "first extra inning game for Brookton"}},
      {10, 1, 0, 0, 0, 0, {}},
      {10, 1, 15, 10, 3, 2, {}},
      {10, 2, 3, 2, 0, 0, {}},
      {11, 1, 3, 2, 0, 0, {}},
  };
  for (const Case& c : cases) {
    FreshPlay();
    p.directory->ManagerTable[1].ExtraInningWins = static_cast<std::uint8_t>(c.wins1);
    p.directory->ManagerTable[1].ExtraInningLosses = static_cast<std::uint8_t>(c.losses1);
    p.directory->ManagerTable[2].ExtraInningWins = static_cast<std::uint8_t>(c.wins2);
    p.directory->ManagerTable[2].ExtraInningLosses = static_cast<std::uint8_t>(c.losses2);
    script.Calm(40);
    EXPECT_EQ(Introduce(c.side, c.inning), c.lines) << c.inning << " " << c.wins1 + c.losses1 + c.wins2 + c.losses2;
  }
}

TEST_F(Starters, AStarterGoesBackOutOnlyInTheFifthToTheEighth) {
  // Side 2 is in the field when side 1 bats, so this is Mercer's count. At 95 of an estimated 100
  // pitches he is close enough to the end for "probably his last inning" to be told.
  p.working->EstimatedPitchCount[2][1] = 100;
  g.GamePitchCount[2][1] = 95;
  // The fourth and ninth lie just outside the range and the fifth and eighth are its two ends, so
  // a limit that is off by one inning shows up.
  for (int inning : {4, 5, 8, 9}) {
    FreshPlay();
    // The bullpen step's three draws, the 1 in 2 and the margin, then the wording.
    script.Calm(3).Int(1, 2).Int(6, 6).Int(10, 10).Int(10, 10).Calm(20);
    std::vector<std::string> lines = Introduce(1, inning);
    bool told = inning >= 5 && inning <= 8;
    std::vector<std::string> expected;
    if (told) expected = {"Mercer back on the mound for the " + std::to_string(inning) + "th", "probably his last inning"};
    EXPECT_EQ(lines, expected) << inning;
  }
}

TEST_F(Starters, TheHalfInningIsMarkedIntroduced) {
  script.Calm(40);
  Introduce(2, 4);
  // The mark is kept for each side and inning: introducing the bottom of the fourth must leave the
  // top of the fourth unmarked.
  EXPECT_EQ(g.colour.StartersDone(2, 4), 1);
  EXPECT_EQ(g.colour.StartersDone(1, 4), 0);
}

TEST_F(Starters, ThePitchersDuelComesOncePerGameInTheVisitorsHalf) {
  auto duel = [&](int side) {
    FreshPlay();
    // Bullpen step, then the duel's 1 in 2 and "from the 5th", then "great duel".
    script.Calm(3).Int(2, 2).Int(1, 6).Int(1, 2).Int(1, 3).Int(10, 10).Calm(20);
    return Introduce(side, 7);
  };
  // The order of these three calls matters. The home half must stay silent without using up the
  // remark, the visitors' half then tells it, and a repeat with the same draws on a fresh play
  // gets nothing. The memory of it must therefore outlast the play.
  EXPECT_TRUE(duel(2).empty());
  EXPECT_EQ(duel(1), (std::vector<std::string>{"great pitchers duel so far"}));
  EXPECT_TRUE(duel(1).empty());
}

TEST_F(Starters, ShutoutLineBecomesTheNoHitterWithTheOvation) {
  // The home side leads 1 to 0 and the test gives the visitors neither a run nor a hit, so the
  // line that would tell of a shutout tells of a no-hitter instead.
  g.RunsBySide[2] = 1;
  // Bullpen step; the shutout's wording, the home side's ovation 1 in 2.
  script.Calm(3).Int(5, 10).Int(1, 2).Calm(20);
  std::vector<std::string> lines = Introduce(1, 9);
  EXPECT_EQ(lines, (std::vector<std::string>{"Mercer is working on a no-hitter", "getting a nice ovation"}));
  EXPECT_EQ(LineData(p, 2).LineSoundCue, 63);
}

TEST_F(Starters, OpeningDayWelcomeAndNoStarterRecords) {
  // The teams have no wins or losses recorded here, which makes this opening day. Tests that need
  // the ordinary welcome first give a team a record.
  std::vector<std::string> lines = Opening();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Welcome to opening day!");
  EXPECT_EQ(lines[1].rfind("at ", 0), 0u);
  EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& s) { return s.find("first start") != std::string::npos; }));
  EXPECT_EQ(lines.back(), "...");
}

// The welcome names a doubleheader's game: the second game says so itself; a first
// game says so for each later second game of that day between the same visitor and
// home side among the counted schedule entries.
TEST_F(Starters, OpeningNamesTheDoubleheadersGame) {
  // The numbers are read from the game's two sides, so the schedule entries match whatever teams
  // have been set up.
  const int visitor = SideTeamNumber(p, 1), home = SideTeamNumber(p, 2);
  struct Entry {
    int visitor, home, day, gameOfDay;
  };
  // The current game is a position in the table counted from 1, and the counted figure may be
  // smaller or larger than the number of entries. In "two second games" the current entry has one
  // second game before it and one after it, and both count, so the position in the table does not
  // matter. In "a count past the table" the count is 9 for two entries, and the search must stop
  // at the table's end.
  struct Case {
    const char* what;
    int current, counted;
    std::vector<Entry> entries;
    int gameOne, gameTwo;  // lines of each kind
  } cases[] = {
      {"a first game", 1, 3, {{visitor, home, 15, 1}, {visitor, 9, 15, 2}, {visitor, home, 15, 2}}, 1, 0},
      {"two second games", 2, 3, {{visitor, home, 15, 2}, {visitor, home, 15, 1}, {visitor, home, 15, 2}}, 2, 0},
      {"the sides the other way round", 1, 2, {{visitor, home, 15, 1}, {home, visitor, 15, 2}}, 0, 0},
      {"another day", 1, 2, {{visitor, home, 15, 1}, {visitor, home, 16, 2}}, 0, 0},
      {"past the count", 1, 1, {{visitor, home, 15, 1}, {visitor, home, 15, 2}}, 0, 0},
      {"a count past the table", 1, 9, {{visitor, home, 15, 1}, {visitor, home, 15, 2}}, 1, 0},
      {"the second game", 2, 2, {{visitor, home, 15, 1}, {visitor, home, 15, 2}}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& table = p.calendar->ScheduleTable;
    // Entries are used from index 1, so the table is one longer than the list and slot 0 stays
    // blank.
    table.assign(c.entries.size() + 1, ScheduleGameRecord{});
    for (std::size_t k = 0; k < c.entries.size(); ++k) {
      ScheduleGameRecord& e = table[k + 1];
      // Slot 0 of the team numbers is left at 0; slot 1 is the visitor and slot 2 the home side.
      // Reversing them makes a different pairing, which is the third case.
      e.GameTeamNumbers = {0, static_cast<std::uint8_t>(c.entries[k].visitor), static_cast<std::uint8_t>(c.entries[k].home)};
      e.ScheduledMonth = 6;
      e.ScheduledDay = static_cast<std::uint8_t>(c.entries[k].day);
      e.GameNumberOfDay = static_cast<std::uint8_t>(c.entries[k].gameOfDay);
    }
    p.calendar->ScheduledGameCount = c.counted;
    g.ScheduledGameFlag = "Y";
    g.CurrentScheduleGame = c.current;
    g.ScheduleMonth = 6;
    g.ScheduleDay = 15;
    std::vector<std::string> lines = Opening();
    // The lines are counted and not just looked for, because the opening writes one for each
    // second game that it finds.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "in game one of a doubleheader"), c.gameOne);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "in game two of a doubleheader"), c.gameTwo);
  }
}

// The driver counts the day's second games as it reads the schedule at a game's first
// play; the opening of that play reads its count, for that game only, and once the
// count is forgotten at the end of the play the schedule is read again.
TEST_F(Starters, OpeningReadsTheDriversCountOnlyForItsGameAndPlay) {
  const int visitor = SideTeamNumber(p, 1), home = SideTeamNumber(p, 2);
  auto& table = p.calendar->ScheduleTable;
  // The schedule holds a single second game, so reading it gives one line. The first case notes a
  // count of 2, which disagrees on purpose: the number of lines then tells which source the
  // opening used.
  table.assign(3, ScheduleGameRecord{});
  for (std::size_t k = 1; k <= 2; ++k) {
    table[k].GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    table[k].ScheduledMonth = 6;
    table[k].ScheduledDay = 15;
    table[k].GameNumberOfDay = static_cast<std::uint8_t>(k);
  }
  p.calendar->ScheduledGameCount = 2;
  g.ScheduledGameFlag = "Y";
  g.CurrentScheduleGame = 1;
  g.ScheduleMonth = 6;
  g.ScheduleDay = 15;
  // Noted for game 1, the count gives 2 lines; noted for game 7 or forgotten, it is ignored and
  // the schedule gives 1. A noted count of 0 gives no line, so zero is a real answer and must not
  // be taken for the lack of a note.
  struct Case {
    const char* what;
    int notedGame, notedCount;
    bool forgotten;
    long gameOne;
  } cases[] = {
      {"the count noted for this game", 1, 2, false, 2},
      {"a count noted for another game", 7, 2, false, 1},
      {"the count forgotten", 1, 2, true, 1},
      {"a count of none", 1, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NoteSecondGamesOfDay(p, c.notedGame, c.notedCount);
    if (c.forgotten) ForgetSecondGamesOfDay(p);
    std::vector<std::string> lines = Opening();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "in game one of a doubleheader"), c.gameOne);
  }
  ForgetSecondGamesOfDay(p);
}

TEST_F(Starters, OpeningStreakAndFormLines) {
  TeamRecord& t = p.directory->TeamTable[1];
  t.ReplayWins = 30;
  t.ReplayLosses = 20;
  t.WinStreak = 6;
  // In this list 2 is a win and 1 a loss, so nine 2s read as 9 of the last 10, and Brookton's
  // single 2 as just 1. The streak comes from WinStreak and is not worked out from the list, which
  // has nine wins in a row where the line says 6.
  t.LastTenResults = {2, 2, 2, 2, 2, 2, 2, 2, 2, 1};
  TeamRecord& h = p.directory->TeamTable[2];
  h.ReplayWins = 20;
  h.ReplayLosses = 30;
  h.LastTenResults = {1, 1, 1, 1, 1, 1, 1, 2, 1, 1};
  std::vector<std::string> lines = Opening();
  // The sentence is split over two lines, hence the "and" that ends this one and the blank that
  // begins the next.
  EXPECT_TRUE(Has(lines, "Ashford has won 6 straight, and"));
  EXPECT_TRUE(Has(lines, " 9 of their last 10"));
  EXPECT_TRUE(Has(lines, "Brookton has won just 1 of their last 10"));
}

TEST_F(Starters, OpeningUnderADomeHasNoTemperatureAndNoEmptyLineAfterTheWeather) {
  // A few wins keep this from being opening day.
  p.directory->TeamTable[2].ReplayWins = 3;
  g.Weather.Temperature = 72;
  g.Weather.DomeFlag = "N";
  g.Weather.Precipitation = "Threatening";
  g.Weather.RainChance = 40;
  std::vector<std::string> open = Opening();
  ASSERT_GE(open.size(), 3u);
  // Counted from the end, the opening closes with the weather, an empty line and "...". The lines
  // before these vary with the state, so the test does not count from the top.
  EXPECT_EQ(open[open.size() - 3], "it's 72 degrees and we have a 40% chance of rain");
  EXPECT_EQ(open[open.size() - 2], "");
  // The temperature of 72 and the 40% chance are left in place, so their absence from the second
  // opening is due to the dome alone.
  g.Weather.DomeFlag = "Y";
  g.Weather.Precipitation = "Dome";
  std::vector<std::string> dome = Opening();
  EXPECT_FALSE(std::any_of(dome.begin(), dome.end(), [](const std::string& s) { return s.find("degrees") != std::string::npos; }));
  ASSERT_GE(dome.size(), 2u);
  EXPECT_NE(dome[dome.size() - 2], "");
  EXPECT_EQ(dome.back(), "...");
}

TEST_F(Starters, PlayoffSeriesLines) {
  // The game number is the sum of both sides' wins plus one, so 2 and 1 give game 4. At 0 to 0
  // there is no standing to tell and the third line is empty. The championship line needs round 4
  // with both sides one win short of the four required: 3 to 3 has it, 3 to 2 does not.
  struct Case {
    int round, homeWins, otherWins;
    std::vector<std::string> expected;  // lines 2.. of the welcome
    bool championship;
  } cases[] = {
      {1, 0, 0, {"for game one of this first round series", "between Ashford and Brookton", ""}, false},
      {2, 2, 1, {"for game 4 of this playoff series", "between Ashford and Brookton", "Brookton leads 2 games to 1"}, false},
      {3, 0, 1, {"for game 2 of this playoff series", "between Ashford and Brookton", "Ashford leads 1 game to 0"}, false},
      {2, 1, 1, {"for game 3 of this playoff series", "between Ashford and Brookton", "The series is tied at 1 game apiece"}, false},
      {4, 3, 3, {"for World Series game 7", "between Ashford and Brookton", "The series is tied at 3 game apiece"}, true},
      {4, 3, 2, {"for World Series game 6", "between Ashford and Brookton", "Brookton leads 3 games to 2"}, false},
  };
  g.PlayoffGameFlag = "Y";
  g.GamePlayoffSeries = 1;
  p.calendar->PlayoffNumber = 1;
  PlayoffStateRecord& r = p.calendar->PlayoffTable[1];
  // The series' home team is number 2, Brookton, so homeWins are Brookton's and otherWins are
  // Ashford's.
  r.SeriesHomeTeam[1] = 2;
  r.SeriesOtherTeam[1] = 1;
  r.RoundWinsNeeded[4] = 4;
  for (const Case& c : cases) {
    g.GamePlayoffRound = c.round;
    r.SeriesHomeWins[1] = static_cast<std::uint8_t>(c.homeWins);
    r.SeriesOtherWins[1] = static_cast<std::uint8_t>(c.otherWins);
    std::vector<std::string> lines = Opening();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("Welcome to", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 4), c.expected) << c.round;
    EXPECT_EQ(Has(lines, "This one is for the championship!"), c.championship) << c.round;
  }
}

TEST_F(Starters, StarterWithStartsButNoDecisions) {
  TeamRecord& h = p.directory->TeamTable[2];
  h.ReplayWins = 5;
  PitchingTotalsLine& t = Player(1, 1).PitchingTotals[kReplayKind - 1];
  t.GamesStarted = 3;
  t.EarnedRuns = 4;
  // 54 outs are 18 innings, and 4 earned runs over 18 innings come to 4 x 9 / 18 = 2.00. Wins and
  // losses are left alone, which brings the wording about no decisions.
  t.OutsPitched = 54;
  std::vector<std::string> lines = Opening();
  auto at = std::find(lines.begin(), lines.end(), "he's made 3 starts on the year");
  ASSERT_NE(at, lines.end());
  // The two lines after the match are read next, so they must exist before the iterator is stepped
  // forward.
  ASSERT_LE(at + 2, lines.end() - 1);
  EXPECT_EQ(*(at + 1), "with no decisions ");
  EXPECT_EQ(*(at + 2), "and an ERA of 2.00");
}

}  // namespace
}  // namespace bb::test

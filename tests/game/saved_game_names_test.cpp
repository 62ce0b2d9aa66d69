/*
 * Checks how the files of a game in progress are named, found, written and deleted. The fixture
 * sets up one Boston at New York game on a fixed date, and each test then changes the cities, the
 * schedule entry or the state of play. Names come in two layers: the plain name tells the date of
 * the game, the teams and the stage, and the dated name puts the computer's date in front. The
 * file tests work on dated names in the test league's folder, where finding and deleting both
 * depend on the schedule entry chosen last through Game.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "game/saved_game.h"
#include "game/saved_game_names.h"
#include "game/saved_games.h"
#include "platform/desktop/computer_date.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// The date is fixed because dated names begin with it and the tests compare whole names. The game
// starts in the bottom of the fourth, so no test meets the top of an inning unless it calls
// TopOfInning.
struct NamesFixture : ::testing::Test {
  void SetUp() override {
    FixComputerDate(CivilDate{2024, 6, 5});
    Program& p = t.p();
    // The padding behind Boston is deliberate: the expected names have a single blank before "at",
    // so the city has to be trimmed on its way into the name.
    p.directory->TeamTable[3].TeamCity = "Boston         ";
    p.directory->TeamTable[4].TeamCity = "New York";
    p.working->SlotTeamNumber[1] = 3;
    p.working->SlotTeamNumber[2] = 4;
    GameState& g = *p.game;
    g.ScheduleMonth = 6;
    g.ScheduleDay = 5;
    g.Inning = 4;
    g.BattingSide = 2;
    // Entry 2 is the second game of a doubleheader.
    CalendarState& c = *p.calendar;
    // Entry 0 is filler, so three games need four entries and the loop starts at 1.
    c.ScheduleTable.assign(4, BlankScheduleGame());
    c.ScheduledGameCount = 3;
    for (int n = 1; n <= 3; ++n) {
      auto& e = c.ScheduleTable[static_cast<std::size_t>(n)];
      // Element 0 is again unused; 1 and 2 hold the same team numbers as the two slots above,
      // visitors first, so that the scheduled game and the game in memory agree.
      e.GameTeamNumbers = {0, 3, 4};
      e.ScheduledMonth = 6;
      e.ScheduledDay = 5;
      e.GameNumberOfDay = static_cast<std::uint8_t>(n == 2 ? 2 : 1);
    }
  }
  // The fixed date is set through a free function and not through the test program, so it has to
  // be lifted here rather than end with the fixture.
  void TearDown() override { FixComputerDate(std::nullopt); }

  // Makes the game the given schedule entry; 0 stands for an unscheduled game, which gets no
  // doubleheader suffix.
  void Game(int scheduleEntry) {
    GameState& g = *t.p().game;
    g.ScheduledGameFlag = scheduleEntry > 0 ? "Y" : "N";
    g.CurrentScheduleGame = scheduleEntry;
  }
  // Sets the moment that makes a checkpoint: visitors at bat with no outs and an empty count. With
  // inning 7 the name after a play ends in "-7th.hal" instead of "  Current Play.hal".
  void TopOfInning(int inning) {
    GameState& g = *t.p().game;
    g.Inning = inning;
    g.BattingSide = 1;
    g.Outs = g.Balls = g.Strikes = 0;
  }

  test::TestProgram t;
};

TEST_F(NamesFixture, NamesOfPlainPlayoffDoubleheaderAndCheckpointGames) {
  Program& p = t.p();
  struct Case {
    const char* what;
    int entry;
    bool playoff;
    int topOfInning;  // 0: in the middle of an inning
    SavedGameNameKind kind;
    const char* name;
  };
  // The kind alone doesn't settle the name. AfterPlay turns into a checkpoint at the top of an
  // inning from the second on, and otherwise gives the same name as CurrentPlay.
  const Case cases[] = {
      {"current play", 0, false, 0, SavedGameNameKind::CurrentPlay, "Jun-5 Boston at New York  Current Play.hal"},
      {"undo copy", 0, false, 0, SavedGameNameKind::PreviousPlay, "Jun-5 Boston at New York  Previous Play.hal"},
      {"after a play", 0, false, 0, SavedGameNameKind::AfterPlay, "Jun-5 Boston at New York  Current Play.hal"},
      {"checkpoint", 0, false, 7, SavedGameNameKind::AfterPlay, "Jun-5 Boston at New York-7th.hal"},
      {"checkpoint, but not after the first", 0, false, 1, SavedGameNameKind::AfterPlay,
       "Jun-5 Boston at New York  Current Play.hal"},
      {"playoff", 0, true, 0, SavedGameNameKind::CurrentPlay, "Jun-5-Playoff Boston at New York  Current Play.hal"},
      {"playoff checkpoint", 0, true, 2, SavedGameNameKind::AfterPlay, "Jun-5-Playoff Boston at New York-2nd.hal"},
      {"first game of a doubleheader", 1, false, 0, SavedGameNameKind::CurrentPlay,
       "Jun-5 Boston at New York  Current Play.hal"},
      {"second game, current play", 2, false, 0, SavedGameNameKind::CurrentPlay,
       "Jun-5 Boston at New York (Game 2)  Current Play.hal"},
      {"second game, undo copy", 2, false, 0, SavedGameNameKind::PreviousPlay,
       "Jun-5 Boston at New York (Game 2)  Previous Play.hal"},
      {"second game, checkpoint", 2, false, 3, SavedGameNameKind::AfterPlay, "Jun-5 Boston at New York (Game 2)-3rd.hal"},
  };
  for (const Case& c : cases) {
    Game(c.entry);
    p.game->PlayoffGameFlag = c.playoff ? "Y" : "N";
    // Inning and count carry over from the case before. Putting the home side back at bat is
    // enough to leave the top of an inning.
    if (c.topOfInning > 0) TopOfInning(c.topOfInning);
    else p.game->BattingSide = 2;
    EXPECT_EQ(SavedGameFileName(p, c.kind), c.name) << c.what;
  }
  EXPECT_EQ(DatedSavedGameFileName(p, "x.hal"), "06-05-2024  x.hal");
}

TEST_F(NamesFixture, CitiesAreMadeSafeForAFileName) {
  Program& p = t.p();
  // Both kinds of danger are covered: a separator inside a city becomes an underscore while the
  // dot of "St." stays, and a city of nothing but dots becomes "__", so it can't stand for a
  // parent folder.
  p.directory->TeamTable[3].TeamCity = "St. Paul/Mpls";
  p.directory->TeamTable[4].TeamCity = "..";
  std::string name = SavedGameFileName(p, SavedGameNameKind::CurrentPlay);
  EXPECT_EQ(name, "Jun-5 St. Paul_Mpls at __  Current Play.hal");
  EXPECT_TRUE(IsBareName(DatedSavedGameFileName(p, name)));
  EXPECT_EQ(GameFilmFileName(p), "0605 Jun 5 St. Paul_Mpls at __.flm");
}

// Films mark the second game with "-2", where saved games use " (Game 2)"; the first game has no
// mark in either.
TEST_F(NamesFixture, TheSecondGamesFilmCarriesItsSuffix) {
  Program& p = t.p();
  Game(1);
  EXPECT_EQ(GameFilmFileName(p), "0605 Jun 5 Boston at New York.flm");
  Game(2);
  EXPECT_EQ(GameFilmFileName(p), "0605 Jun 5 Boston at New York-2.flm");
}

// Gives bare file names as a set, because a directory is listed in no particular order.
std::set<std::string> Files(const fs::path& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
  return out;
}

// Deleting the first game's files takes its sets of every date, and spares the
// second game's, another game's and files that only look alike.
TEST_F(NamesFixture, DeletingOneDoubleheaderGameSparesTheOther) {
  Program& p = t.p();
  const fs::path league = t.league();
  // The last name carries the day before the fixed date: the date in front is matched as a pattern
  // and not against today.
  const std::set<std::string> first = {
      "06-05-2024  Jun-5 Boston at New York  Current Play.hal",
      "06-05-2024  Jun-5 Boston at New York  Previous Play.hal",
      "06-05-2024  Jun-5 Boston at New York-7th.hal",
      "06-04-2024  Jun-5 Boston at New York-12th.hal",
  };
  // Each name misses by one detail: the game suffix, a longer city, the playoff mark, another day,
  // no date in front, or an ending that is no ordinal number such as 7th.
  const std::set<std::string> kept = {
      "06-05-2024  Jun-5 Boston at New York (Game 2)  Current Play.hal",
      "06-05-2024  Jun-5 Boston at New York (Game 2)-7th.hal",
      "06-05-2024  Jun-5 Boston at New Yorkers  Current Play.hal",
      "06-05-2024  Jun-5-Playoff Boston at New York  Current Play.hal",
      "06-05-2024  Jun-15 Boston at New York  Current Play.hal",
      "Jun-5 Boston at New York  Current Play.hal",
      "06-05-2024  Jun-5 Boston at New York-seventh.hal",
  };
  for (const auto& n : first) WriteWholeFile(league / n, Bytes{1});
  for (const auto& n : kept) WriteWholeFile(league / n, Bytes{2});
  Game(1);
  std::vector<std::string> found = CurrentGameSavedFiles(p);
  EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), first);
  DeleteCurrentGameHalFiles(p);
  std::set<std::string> left = Files(league);
  // Membership is tested instead of equality, so other files in the league folder don't disturb
  // the result.
  for (const auto& n : kept) EXPECT_TRUE(left.count(n)) << n;
  for (const auto& n : first) EXPECT_FALSE(left.count(n)) << n;
  // The second game's deletion takes its own two.
  Game(2);
  DeleteCurrentGameHalFiles(p);
  left = Files(league);
  EXPECT_FALSE(left.count("06-05-2024  Jun-5 Boston at New York (Game 2)-7th.hal"));
  EXPECT_TRUE(left.count("06-05-2024  Jun-5 Boston at New Yorkers  Current Play.hal"));
}

// A shown game saves its sets under the dated names; a game played without display
// saves nothing.
TEST_F(NamesFixture, SavingWritesTheDatedSetsOnlyWhenShown) {
  Program& p = t.p();
  Game(2);
  // Both saves must leave no file and no flag in quick play. The same two calls are then repeated
  // with the mode off, so the mode is the one difference between the halves.
  p.game->QuickPlayMode = 1;
  SavePreviousPlayGame(p);
  SaveCurrentPlayGame(p);
  EXPECT_EQ(p.game->SavedGameFilesExist, 0);
  EXPECT_TRUE(CurrentGameSavedFiles(p).empty());
  p.game->QuickPlayMode = 0;
  SavePreviousPlayGame(p);
  SaveCurrentPlayGame(p);
  EXPECT_EQ(p.game->SavedGameFilesExist, 1);
  EXPECT_TRUE(FileExists(t.league() / "06-05-2024  Jun-5 Boston at New York (Game 2)  Previous Play.hal"));
  EXPECT_EQ(FileLength(t.league() / "06-05-2024  Jun-5 Boston at New York (Game 2)  Current Play.hal"),
            6u * 30000u);
  // Exactly two files: the undo copy and the current play have separate names, and saving one
  // doesn't replace the other.
  EXPECT_EQ(CurrentGameSavedFiles(p).size(), 2u);
}

}  // namespace
}  // namespace bb

/*
 * Drives the steps that run before and after each way of starting a game: exhibition, unscheduled,
 * scheduled, playoff and resumed. Tests set the session and game state by hand, call a prepare
 * step, and read back the flags, tables and league files it leaves. Those that work on league
 * files first write a fixture league and remember it as the active one. The resume tests hand over
 * built extras and compare the restored state, ending with a game played without a screen whose
 * film must read back the same.
 */
#include "app/game_start.h"

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/game_film.h"
#include "game/screen/replay_list.h"
#include "platform/bytes/bytes.h"
#include "game/resume_game.h"
#include "records/game/posting_records.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/playoffs.h"
#include "records/schedule_record.h"
#include "program/rules_state.h"
#include "store/team/team_io.h"
#include "store/settings/text_tables.h"
#include "store/team_load_fixture.h"
#include "program/working_set.h"
#include "support/fixture_league.h"
#include "support/full_disk.h"
#include "support/test_program.h"
#include "app/remembered_league.h"

namespace bb {
namespace {

class GameStartTest : public ::testing::Test {
 protected:
  // Both helpers return references into the test's own program, so a value set through them is
  // what the called step sees.
  GameState& g() { return *t.p().game; }
  SessionState& s() { return t.p().session; }
  test::TestProgram t;
};

TEST_F(GameStartTest, AnExhibitionFromTheMenuMakesBothSidesHuman) {
  // Each field starts with a value the step has to change, so a step that did nothing would fail
  // the checks below.
  g().QuickPlayMode = 1;
  g().SideManagerKind = {"", "C", "C"};
  g().CurrentScheduleGame = 12;
  t.p().working->SlotTeamNumber = {0, 3, 4, 5};
  s().BaseCoachShown = 1;
  PrepareExhibition(t.p(), false);
  EXPECT_EQ(s().GameInProgress, "Y");
  EXPECT_EQ(s().GameKind, "E");
  EXPECT_EQ(s().GameOver, "Y");
  EXPECT_EQ(s().GameUnderway, "N");
  EXPECT_EQ(s().GameSetupConfirmed, "N");
  EXPECT_EQ(s().BaseCoachShown, 0);
  EXPECT_EQ(t.p().working->SlotTeamNumber, (std::array<int, kSlotCount + 1>{}));
  EXPECT_EQ(g().QuickPlayMode, 0);
  EXPECT_EQ(g().SideManagerKind[1], "H");
  EXPECT_EQ(g().SideManagerKind[2], "H");
  // From the menu the schedule game number stays at 12; the next test shows that the bar's path
  // sets it to 0.
  EXPECT_EQ(g().CurrentScheduleGame, 12);
}

TEST_F(GameStartTest, AnExhibitionFromTheBarKeepsQuickPlayAndManagers) {
  g().QuickPlayMode = 1;
  g().SideManagerKind = {"", "C", "H"};
  g().CurrentScheduleGame = 12;
  PrepareExhibition(t.p(), true);
  EXPECT_EQ(s().GameInProgress, "Y");
  EXPECT_EQ(g().CurrentScheduleGame, 0);
  EXPECT_EQ(g().QuickPlayMode, 1);
  EXPECT_EQ(g().SideManagerKind[1], "C");
}

TEST_F(GameStartTest, AnUnscheduledGameIsALeagueGame) {
  s().GameKind = "E";
  PrepareUnscheduledGame(t.p());
  EXPECT_EQ(s().GameInProgress, "Y");
  EXPECT_EQ(s().GameKind, "L");
}

TEST_F(GameStartTest, TheFirstScheduledPlayRefreshesEveryTeamOnce) {
  test::WriteFixtureLeague(t.p());
  test::RememberActiveLeague(t.p());
  SaveLeagueRules(t.p());
  g().QuickPlayMode = 1;
  // Starts as Y so that the N expected below proves the step cleared it.
  s().GameInProgress = "Y";
  PrepareScheduledGames(t.p(), false);
  EXPECT_EQ(s().GameInProgress, "N");
  EXPECT_EQ(s().GameOver, "N");
  EXPECT_EQ(g().SpectatorPaused, "Y");
  EXPECT_EQ(g().ScheduledGameFlag, "N");
  EXPECT_EQ(g().QuickPlayMode, 0);
  // Both teams were loaded and saved, in number order, and the rules file remembers it.
  EXPECT_EQ(t.p().directory->ManagerTable[1].TeamSavedMarker, '!');
  EXPECT_EQ(t.p().directory->ManagerTable[2].TeamSavedMarker, '!');
  // The fixture's two teams are handled in number order, so the last one loaded is still the
  // current team.
  EXPECT_EQ(t.p().working->CurrentTeam, 2);
  // Reading the rules back from disk shows that the 99 was saved and is not only in memory.
  LoadLeagueRules(t.p());
  EXPECT_EQ(t.p().rules->LeagueRules.SeasonTeamsRefreshed, 99);
  // Afterwards no team is loaded again.
  Bytes teams = ReadWholeFile(t.p().LeagueFile(kTeamFileName));
  // The return value counts the teams refreshed. With the mark at 99 it is 0, and the byte
  // comparison below would also catch a save that the count missed.
  EXPECT_EQ(RefreshTeamsOncePerSeason(t.p()), 0);
  PrepareScheduledGames(t.p(), true);
  EXPECT_EQ(ReadWholeFile(t.p().LeagueFile(kTeamFileName)), teams);
  s().BusyFlag = 1;
  AfterScheduledGames(t.p());
  EXPECT_EQ(s().BusyFlag, 0);
}

TEST_F(GameStartTest, AnotherLeagueRulesFileIsRefreshedAgain) {
  test::WriteFixtureLeague(t.p());
  test::RememberActiveLeague(t.p());
  // 98 stands for a mark other than 99: the first call refreshes both teams and returns 2, and the
  // second finds the mark set and returns 0.
  t.p().rules->LeagueRules.SeasonTeamsRefreshed = 98;
  EXPECT_EQ(RefreshTeamsOncePerSeason(t.p()), 2);
  EXPECT_EQ(RefreshTeamsOncePerSeason(t.p()), 0);
}

TEST_F(GameStartTest, ARefreshThatCannotSaveIsToldOnceAndTriedAgainLater) {
  test::WriteFixtureLeague(t.p());
  test::RememberActiveLeague(t.p());
  t.p().rules->LeagueRules.SeasonTeamsRefreshed = 98;
  LoadGameScores(t.p());  // the played games and playoffs as a league has them
  const Bytes teams = ReadWholeFile(t.p().LeagueFile(kTeamFileName));
  t.prompts().ExpectMessage("The team Springfield could not be saved");
  {
    // The disk is full only inside this block, so the retry after it can write.
    test::FullDisk full;
    EXPECT_EQ(RefreshTeamsOncePerSeason(t.p()), 0);
  }
  EXPECT_TRUE(t.prompts().Failures().empty());
  // The league has two teams but only one message is shown: the first failed save ends the pass.
  // The mark stays at 98, which is why the later call refreshes both teams.
  EXPECT_EQ(t.prompts().Shown().size(), 1u);
  EXPECT_EQ(t.p().rules->LeagueRules.SeasonTeamsRefreshed, 98);
  EXPECT_EQ(ReadWholeFile(t.p().LeagueFile(kTeamFileName)), teams);
  EXPECT_EQ(RefreshTeamsOncePerSeason(t.p()), 2);
}

TEST_F(GameStartTest, APlayoffGameSetsItsFlagsAndSavesTheBracketsAfterwards) {
  // A leftover name in slot 2 shows that preparing the game empties the player table, while the
  // bracket entry below has to survive.
  t.p().working->PlayerTable[2][5].LastName = "Left";
  t.p().calendar->PlayoffTable[1].SeriesHomeTeam[0] = 3;
  SavePlayoffs(t.p());
  PreparePlayoffGame(t.p());
  EXPECT_EQ(s().GameInProgress, "Y");
  EXPECT_EQ(s().GameKind, "E");
  EXPECT_EQ(g().PlayoffGameFlag, "Y");
  EXPECT_EQ(g().ScheduledGameFlag, "N");
  EXPECT_EQ(t.p().working->PlayerTable[2][5].LastName, "");
  EXPECT_EQ(t.p().calendar->PlayoffTable[1].SeriesHomeTeam[0], 3);
  t.p().calendar->PlayoffTable[1].SeriesOtherTeam[0] = 4;
  s().BusyFlag = 1;
  AfterPlayoffGame(t.p());
  EXPECT_EQ(s().BusyFlag, 0);
  // The record in memory is blanked before loading, so the 4 can only come from the file that the
  // after-game step saved.
  t.p().calendar->PlayoffTable[1] = PlayoffStateRecord{};
  LoadPlayoffs(t.p());
  EXPECT_EQ(t.p().calendar->PlayoffTable[1].SeriesOtherTeam[0], 4);
}

TEST_F(GameStartTest, CancellingTheResumeLeavesNoGameInProgress) {
  s().BoxFileName = "old";
  PrepareResumeGame(t.p());
  EXPECT_EQ(s().GameInProgress, "Y");
  EXPECT_EQ(s().BoxFileName, "");
  EXPECT_EQ(g().CurrentScheduleGame, 0);
  // Preparing has emptied the box file name and nobody has picked another, which counts as a
  // cancel.
  EXPECT_FALSE(FinishResumeGame(t.p()));
  EXPECT_EQ(s().GameInProgress, "N");
  EXPECT_EQ(s().ResumedGameFlag, 0);
  // A picked name whose set cannot be read resumes nothing.
  PrepareResumeGame(t.p());
  // The name is set after the prepare step, because that step clears it.
  s().BoxFileName = "Jun-5 Boston at New York  Current Play.hal";
  EXPECT_FALSE(FinishResumeGame(t.p()));
  EXPECT_EQ(s().GameInProgress, "N");
  EXPECT_EQ(s().ResumedGameFlag, 0);
}

// Adds a fixture league with team 1 loaded in slot 1 and team 2 in slot 2, plus a set of resume
// extras that each test can alter before applying.
class ResumeExtrasTest : public GameStartTest {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(t.p());
  test::RememberActiveLeague(t.p());
    BuildStatLabels(t.p());
    for (int side = 1; side <= 2; ++side) {
      // Selecting comes first because the load takes no team number and works on the selected one.
      test::SelectTeam(t.p(), side, side);
      LoadTeam(t.p());
    }
  }
  SavedGameResumeExtras Extras() {
    SavedGameResumeExtras e;
    // This marker and the 123 below are the values that make their blocks count; a later test
    // lowers each by one and nothing is restored.
    e.RunnerChargeMarker = 99;
    // The three entries belong to runner slots 1 to 3, so the 4 goes to slot 1 and the 8 to slot
    // 3.
    e.RunnerPitcherOfRecord = {4, 0, 8};
    e.RunnerEarnedPitcher = {4, 0, 0};
    e.StartersMarker = 123;
    // Ten places per side, with the index worked out as (side - 1) * 10 + position - 1. Side 2's
    // catcher, position 2, is therefore at 10 + 1, and index 9 is side 1's tenth place, the
    // designated hitter.
    e.Starters[0] = 5;       // side 1, pitcher: roster place 5
    e.Starters[2] = 1;       // side 1, first base
    e.Starters[10 + 1] = 2;  // side 2, catcher
    e.Starters[9] = 3;       // side 1, designated hitter: not credited
    return e;
  }
  // Returns a reference into the player table for roster place k of a slot; the kind of statistics
  // and the position together choose the line.
  FieldingLine& Line(int slot, int k, int kind, int position) {
    return t.p().working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)]
        .FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, position))];
  }
};

// The extras restore the runners' pitchers and the managers; the starters and their
// starts come back with the rebuild of the box score, once.
TEST_F(ResumeExtrasTest, ARunnerBlockAndManagersAreRestoredAndNoStartIsCreditedAgain) {
  g().SideManagerKind = {"", "C", "C"};
  // Taken before the extras are applied, since the loaded player may already have starts in this
  // line.
  int replayBefore = Line(1, 5, kReplayKind, 1).GamesStartedAtPosition;
  ApplyResumeExtras(t.p(), Extras());
  // Two computer managers become human on a resume; the next test shows that a mixed pair is left
  // alone.
  EXPECT_EQ(g().SideManagerKind[1], "H");
  EXPECT_EQ(g().SideManagerKind[2], "H");
  EXPECT_EQ(g().Runners.slot[1].RunnerPitcherOfRecord, 4);
  EXPECT_EQ(g().Runners.slot[3].RunnerPitcherOfRecord, 8);
  EXPECT_EQ(g().Runners.slot[1].RunnerEarnedPitcher, 4);
  EXPECT_EQ(Line(1, 5, kReplayKind, 1).GamesStartedAtPosition, replayBefore);
  EXPECT_EQ(Line(1, 5, kGameKind, 1).GamesStartedAtPosition, 0);
  EXPECT_EQ(s().ResumedGameFlag, 1);
  EXPECT_EQ(g().FilmPageNumber, 0);
  EXPECT_TRUE(g().driver.FilmPages.empty());  // no film pages: no film file read
}

TEST_F(ResumeExtrasTest, WithoutMarkersNothingIsRestoredAndMixedManagersStay) {
  g().SideManagerKind = {"", "C", "H"};
  SavedGameResumeExtras e = Extras();
  e.RunnerChargeMarker = 98;
  e.StartersMarker = 122;
  ApplyResumeExtras(t.p(), e);
  EXPECT_EQ(g().SideManagerKind[1], "C");
  EXPECT_EQ(g().Runners.slot[1].RunnerPitcherOfRecord, 0);
  EXPECT_EQ(g().StartingPlayerAtPosition[1][1], 0);
  EXPECT_EQ(Line(1, 5, kGameKind, 1).GamesStartedAtPosition, 0);
}

TEST_F(ResumeExtrasTest, TheFilmIsReadBackFromTheWritersFileName) {
  g().ScheduleMonth = 6;
  g().ScheduleDay = 5;
  // Month 6 and day 5 give both the sortable 0605 and the readable Jun 5, followed by the two
  // cities. The film is written below under this same name, so the resume can find it.
  EXPECT_EQ(GameFilmFileName(t.p()), "0605 Jun 5 Springfield at Shelbyville.flm");
  Bytes film;
  for (int page = 0; page < 3; ++page) {
    FilmPageRecord r;
    r.FilmPageTitle = std::string("Page ") + static_cast<char>('A' + page);
    r.FilmPageLines[0] = std::string("Line one of ") + static_cast<char>('A' + page);
    r.FilmPageLines[1] = "-";
    r.FilmPageCount = 3;
    const Bytes b = EncodeFilmPage(r);
    film.insert(film.end(), b.begin(), b.end());
  }
  WriteWholeFile(t.p().LeagueFile("0605 Jun 5 Springfield at Shelbyville.flm"), film);
  SavedGameResumeExtras e;
  // The file holds three pages but the saved game kept two, so Page C must not come back.
  e.FilmPageCount = 2;
  ApplyResumeExtras(t.p(), e);
  EXPECT_EQ(g().FilmPageNumber, 2);
  // The film goes on from the pages kept: the writer finds them where the game left them.
  const auto& pages = g().driver.FilmPages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].Title, "Page A");
  EXPECT_EQ(pages[1].Title, "Page B");
  EXPECT_EQ(pages[1].Lines[0], "Line one of B");
  EXPECT_EQ(pages[1].Lines[1], "-");
  EXPECT_EQ(pages[1].Lines[2], "");
}

TEST_F(ResumeExtrasTest, ACityThatWouldLeaveTheLeagueFolderReadsNoFilm) {
  // The city is part of the film's file name, so this one would turn the name into a path out of
  // the league folder.
  t.p().directory->TeamTable[1].TeamCity = "../../etc";
  g().ScheduleMonth = 6;
  g().ScheduleDay = 5;
  SavedGameResumeExtras e;
  e.FilmPageCount = 1;
  ApplyResumeExtras(t.p(), e);
  // The page count is still taken from the extras and a blank page fills the place, so the count
  // and the list of pages agree.
  EXPECT_EQ(g().FilmPageNumber, 1);
  ASSERT_EQ(g().driver.FilmPages.size(), 1u);
  EXPECT_TRUE(g().driver.FilmPages[0].Title.empty());
}


// Games a crashed run left marked are unplayed again once the schedule is opened.
TEST_F(GameStartTest, OpeningTheScheduleReleasesGamesACrashLeftMarked) {
  test::WriteFixtureLeague(t.p());
  test::RememberActiveLeague(t.p());
  SaveLeagueRules(t.p());
  PrepareScheduledGames(t.p(), true);
  Bytes file;
  for (char status : {'N', 'U', 'P'}) {
    ScheduleGameRecord e = BlankScheduleGame();
    e.GameTeamNumbers = {0, 1, 2};
    e.SideManagerKinds = {' ', 'C', 'C'};
    e.ScheduledMonth = 5;
    // The day follows from the bytes written so far: 0, 1 and 2 whole records give days 1, 2 and
    // 3.
    e.ScheduledDay = static_cast<std::uint8_t>(file.size() / kScheduleRecordLength + 1);
    e.ScheduledSeasonYear = 1985;
    e.ScheduledGameStatus = status;
    e.GameNumberOfDay = 1;
    e.DayNightFlag = 'N';
    const Bytes rec = EncodeScheduleGame(e);
    file.insert(file.end(), rec.begin(), rec.end());
  }
  WriteWholeFile(t.p().LeagueFile(t.p().calendar->ScheduleFileName), file);
  PrepareScheduledGames(t.p(), true);
  ASSERT_GE(t.p().calendar->ScheduledGameCount, 3);
  EXPECT_EQ(t.p().calendar->ScheduleTable[1].ScheduledGameStatus, 'U');
  // The file is checked as well as the table, because a release kept only in memory would be lost
  // on the next load.
  const Bytes saved = ReadWholeFile(t.p().LeagueFile(t.p().calendar->ScheduleFileName));
  ASSERT_GE(saved.size(), kScheduleRecordLength);
  EXPECT_EQ(DecodeScheduleGame(Bytes(saved.begin(), saved.begin() + kScheduleRecordLength)).ScheduledGameStatus, 'U');
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

// A game's film as a resume reads it back gives the pages the game kept, line for
// line, and the same list of plays as the game played here.
TEST_F(ResumeExtrasTest, AResumedGamesFilmAndPlayListEqualThoseOfTheGamePlayedHere) {
  test::LoadFixtureTeams(t.p());
  t.p().rules->LeagueRules.SaveComputerGameFilms = 1;
  StartHeadlessGame(t.p());
  HeadlessGameResult r;
  // Play stops when the fifth inning begins or when no further play can be made; the error text
  // checked next tells a failure from a normal stop.
  while (g().Inning < 5 && PlayHeadlessPlay(t.p(), r)) {
  }
  ASSERT_TRUE(r.error.empty()) << r.error;
  const int pages = g().FilmPageNumber;
  // Guards against an empty comparison: with no pages the loop below would pass without checking
  // anything.
  ASSERT_GT(pages, 10);
  WriteGameFilm(t.p());
  // The pages and the play list are copied before the film is cleared, so what is compared
  // afterwards can only have come from the file.
  const std::vector<FilmPageText> played(g().driver.FilmPages.begin(), g().driver.FilmPages.begin() + pages);
  const std::vector<std::string> playedList = PlayByPlayListFromFilm(g());
  g().driver.FilmPages.clear();
  g().FilmPageNumber = 0;
  SavedGameResumeExtras e;
  e.FilmPageCount = static_cast<std::int16_t>(pages);
  ApplyResumeExtras(t.p(), e);
  ASSERT_EQ(g().FilmPageNumber, pages);
  ASSERT_EQ(g().driver.FilmPages.size(), played.size());
  for (std::size_t n = 0; n < played.size(); ++n) {
    // Only the played side is trimmed: pages read back carry no trailing spaces, while those kept
    // in memory may.
    EXPECT_EQ(g().driver.FilmPages[n].Title, TrimRight(played[n].Title)) << "page " << n + 1;
    for (std::size_t i = 0; i < played[n].Lines.size(); ++i)
      EXPECT_EQ(g().driver.FilmPages[n].Lines[i], TrimRight(played[n].Lines[i])) << "page " << n + 1 << " line " << i + 1;
  }
  EXPECT_EQ(PlayByPlayListFromFilm(g()), playedList);
}

}  // namespace
}  // namespace bb

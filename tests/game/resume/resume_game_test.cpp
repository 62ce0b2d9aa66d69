#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runners/runner_hold.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/box_score.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/screen/screen_panels.h"
#include "game/game_completion.h"
#include "game/resume/rebuild_stats.h"
#include "game/resume/resume_ports.h"
#include "game/resume_game.h"
#include "game/text/line_score.h"
#include "store/league/game_results.h"
#include "store/league/playoffs.h"
#include "store/league/schedule.h"
#include "platform/desktop/computer_date.h"
#include "platform/locks/file_lock.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/settings_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/schedule_record.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


class ResumeGame : public ::testing::Test {
 protected:
  void SetUp() override {
    FixComputerDate(CivilDate{2024, 6, 5});
    test::LoadFixtureTeams(p);
    // The teams go to the league files, where a resume reloads them from, and come
    // back through the team load as a game's start has them (with its one-time
    // repairs and the game day's figures).
    for (int slot = 1; slot <= 2; ++slot) {
      p.working->TeamSlot = slot;
      p.working->CurrentTeam = slot;
      SaveTeam(p);
    }
    p.session.GameInProgress = "Y";
    for (int slot = 1; slot <= 2; ++slot) {
      p.working->TeamSlot = slot;
      p.working->CurrentTeam = p.working->SlotTeamNumber[slot] = slot;
      LoadTeam(p);
    }
  }
  void TearDown() override { FixComputerDate(std::nullopt); }
  // A game played for `plays` plays and saved as "SAVED.hal".
  void SaveAfter(int plays, const std::string& kind = "L") {
    StartHeadlessGame(p, HeadlessGameSetup{7, 4, kind, "D"});
    ASSERT_FALSE(PlayHeadlessGame(p, plays).finished);
    WriteBoxScore(p, "SAVED.hal");
  }
  test::TestProgram t{4321};
  Program& p = t.p();
};

TEST_F(ResumeGame, ResumedAndWrittenAgainGivesTheSameSetThenPlaysToItsEndAndPosts) {
  SaveAfter(40);
  const Bytes saved = EncodeBoxSet(p.game->BoxSet);
  const int inning = p.game->Inning, outs = p.game->Outs;

  test::TestProgram other(99);
  Program& q = other.p();
  q.folders = p.folders;
  q.paths = p.paths;
  test::LoadFixtureTeams(q);
  q.session.BoxFileName = "SAVED.hal";
  ASSERT_TRUE(ResumeSavedGame(q, true));
  EXPECT_EQ(q.game->Inning, inning);
  EXPECT_EQ(q.game->Outs, outs);
  EXPECT_EQ(q.game->RunsBySide, p.game->RunsBySide);
  WriteBoxScore(q, "AGAIN.hal");
  const Bytes again = EncodeBoxSet(q.game->BoxSet);
  ASSERT_EQ(saved.size(), again.size());
  // The computer's date is fixed, so the sets agree byte for byte.
  std::size_t differing = 0;
  for (std::size_t i = 0; i < saved.size(); ++i) differing += saved[i] != again[i];
  EXPECT_EQ(differing, 0u);

  q.session.GameInProgress = "Y";
  ASSERT_TRUE(PlayHeadlessGame(q).finished);
  EXPECT_EQ(CommitFinishedGame(q), FinishedGameCommit::Posted);
}

// A player ejected before the save has the ejection in his season once the resumed
// game ends, as he would had the game been played through.
TEST_F(ResumeGame, AnEjectionBeforeTheSaveIsCountedWhenTheResumedGameEnds) {
  StartHeadlessGame(p, HeadlessGameSetup{7, 4, "L", "D"});
  ASSERT_FALSE(PlayHeadlessGame(p, 40).finished);
  const int catcher = p.game->StartingPlayerAtPosition[1][2];
  ASSERT_GT(catcher, 0);
  p.game->EjectedFlag[1][U(catcher)] = 1;
  WriteBoxScore(p, "SAVED.hal");
  const int before = p.working->PlayerExtraTable[1][U(catcher)].Ejections;

  test::TestProgram other(99);
  Program& q = other.p();
  q.folders = p.folders;
  q.paths = p.paths;
  test::LoadFixtureTeams(q);
  q.session.BoxFileName = "SAVED.hal";
  ASSERT_TRUE(ResumeSavedGame(q, true));
  EXPECT_EQ(q.game->EjectedFlag[1][U(catcher)], 1);
  q.session.GameInProgress = "Y";
  ASSERT_TRUE(PlayHeadlessGame(q).finished);
  ASSERT_EQ(CommitFinishedGame(q), FinishedGameCommit::Posted);
  EXPECT_EQ(q.working->PlayerExtraTable[1][U(catcher)].Ejections, before + 1);
}

TEST_F(ResumeGame, APostedScheduledGameIsRefused) {
  SaveAfter(30);
  auto& c = *p.calendar;
  c.ScheduleTable.resize(4);
  c.ScheduledGameCount = 3;
  c.ScheduleTable[2].ScheduledGameStatus = 'P';
  c.ScheduleTable[2].GameTeamNumbers = {0, 1, 2};
  p.game->BoxSet.BoxHeaderRecord.ScheduleGameNumber = 2;
  WriteWholeFile(p.folders.ActiveLeagueFolder / "SAVED.hal", EncodeBoxSet(p.game->BoxSet));
  p.session.BoxFileName = "SAVED.hal";
  t.prompts().ExpectMessage("Game Already Completed:  ");
  EXPECT_FALSE(ResumeSavedGame(p, true));
  EXPECT_EQ(p.session.GameInProgress, "N");
}

// Two games from no schedule between the same teams on the same date are two games:
// a posted one does not stop the other from being resumed, and each is known by the
// identity its saved set and its played-game record keep.
TEST_F(ResumeGame, UnscheduledGamesAreToldApartByTheirIdentity) {
  LoadGameScores(p);
  SaveAfter(30);
  const std::uint64_t first = p.game->GameId;
  ASSERT_NE(first, 0u);
  EXPECT_EQ(p.game->BoxSet.BoxHeaderRecord.GameIdentity.Value(), first);

  // The second game of the same teams on the same date, played to its end and posted.
  StartHeadlessGame(p, HeadlessGameSetup{7, 4, "L", "D"});
  const std::uint64_t second = p.game->GameId;
  EXPECT_NE(second, first);
  ASSERT_TRUE(PlayHeadlessGame(p).finished);
  ASSERT_EQ(CommitFinishedGame(p), FinishedGameCommit::Posted);
  ASSERT_EQ(p.calendar->GameResultCount, 1);
  EXPECT_EQ(p.calendar->GameResultTable[1].GameIdentity.Value(), second);
  WriteWholeFile(p.folders.ActiveLeagueFolder / "POSTED.hal", EncodeBoxSet(p.game->BoxSet));

  p.session.BoxFileName = "SAVED.hal";
  ASSERT_TRUE(ResumeSavedGame(p, true));
  EXPECT_EQ(p.game->GameId, first);
  EXPECT_EQ(p.session.GameInProgress, "Y");

  // The posted game's own set is refused.
  p.session.BoxFileName = "POSTED.hal";
  t.prompts().ExpectMessage("Game Already Completed:  ");
  EXPECT_FALSE(ResumeSavedGame(p, true));
  EXPECT_EQ(p.session.GameInProgress, "N");
}

// A set saved before games carried an identity is still known by its teams and date
// among the played-game records that hold none.
TEST_F(ResumeGame, AnOlderSetIsKnownByItsTeamsAndDate) {
  SaveAfter(30);
  BoxScoreSet older = p.game->BoxSet;
  older.BoxHeaderRecord.GameIdentity.Set(0);
  WriteWholeFile(p.folders.ActiveLeagueFolder / "OLDER.hal", EncodeBoxSet(older));
  auto& c = *p.calendar;
  c.GameResultTable.resize(2);
  c.GameResultCount = 1;
  GameResultRecord& r = c.GameResultTable[1];
  r = GameResultRecord{};
  r.GameTeamNumbers = {0, older.BoxHeaderRecord.TeamNumber[0], older.BoxHeaderRecord.TeamNumber[1]};
  r.ScheduledMonth = older.BoxHeaderRecord.GameMonth;
  r.ScheduledDay = older.BoxHeaderRecord.GameDay;
  p.session.BoxFileName = "OLDER.hal";
  t.prompts().ExpectMessage("Game Already Completed:  ");
  EXPECT_FALSE(ResumeSavedGame(p, true));
  // A record of the same teams and date that carries an identity is another game.
  r.GameIdentity.Set(12345);
  EXPECT_TRUE(ResumeSavedGame(p, true));
}

TEST_F(ResumeGame, APlayoffGameComesBackWithItsSeries) {
  auto& c = *p.calendar;
  c.PlayoffNumber = 2;
  PlayoffStateRecord& r = c.PlayoffTable[2];
  r.NextGameMonth[3] = 10;
  r.NextGameDay[3] = 5;
  r.SeriesHomeWins[3] = 2;
  r.SeriesOtherWins[3] = 1;
  SavePlayoffs(p);
  StartHeadlessGame(p, HeadlessGameSetup{10, 4, "L", "N"});
  p.game->PlayoffGameFlag = "Y";
  p.game->GamePlayoffSeries = 3;
  ASSERT_FALSE(PlayHeadlessGame(p, 30).finished);
  WriteBoxScore(p, "PLAYOFF.hal");
  p.game->PlayoffGameFlag = "N";
  p.game->GamePlayoffSeries = 0;
  c.PlayoffNumber = 1;
  p.session.BoxFileName = "PLAYOFF.hal";
  ASSERT_TRUE(ResumeSavedGame(p, true));
  EXPECT_EQ(p.game->PlayoffGameFlag, "Y");
  EXPECT_EQ(p.game->GamePlayoffSeries, 3);
  EXPECT_EQ(p.game->GamePlayoffRound, 1);
  EXPECT_EQ(p.game->ScheduleMonth, 10);
  EXPECT_EQ(p.game->ScheduleDay, 5);
  EXPECT_EQ(c.PlayoffNumber, 2);
  EXPECT_EQ(PlayoffSeriesGameNumber(p), 4);
}

TEST_F(ResumeGame, TheUndoReloadLeavesTheScheduleAndScreenAlone) {
  auto& c = *p.calendar;
  c.ScheduleTable.resize(4);
  c.ScheduledGameCount = 3;
  c.ScheduleTable[2].GameTeamNumbers = {0, 1, 2};
  StartHeadlessGame(p, HeadlessGameSetup{7, 4, "L", "D", 2});
  p.game->ScheduledGameFlag = "Y";
  p.game->CurrentScheduleGame = 2;
  ASSERT_FALSE(PlayHeadlessGame(p, 30).finished);
  WriteBoxScore(p, "SAVED.hal");
  p.session.BoxFileName = "SAVED.hal";
  p.game->ScheduledGameFlag = "N";  // as the resume command leaves it
  ASSERT_TRUE(ResumeSavedGame(p, true));
  EXPECT_EQ(p.game->CurrentScheduleGame, 2);
  EXPECT_EQ(p.game->ScheduledGameFlag, "N");
  ASSERT_TRUE(ResumeSavedGame(p, false));
  EXPECT_EQ(p.game->ScheduledGameFlag, "Y");
  EXPECT_EQ(p.session.GameKind, "L");
}

TEST_F(ResumeGame, TheResumeConfirmsThePreferencesThenOpensTheScreenAndWritesTheScheduleBack) {
  // The resume reads the settings again.
  const auto league = p.folders.ActiveLeagueFolder;
  t.SaveSettingsForThisLeague();
  ASSERT_EQ(p.folders.ActiveLeagueFolder, league);
  auto& c = *p.calendar;
  c.ScheduleTable.resize(4);
  c.ScheduledGameCount = 3;
  c.ScheduleTable[2].GameTeamNumbers = {0, 1, 2};
  SaveSchedule(p);
  const auto scheduleFile = p.LeagueFile(c.ScheduleFileName);
  StartHeadlessGame(p, HeadlessGameSetup{7, 4, "L", "N", 2});
  p.game->ScheduledGameFlag = "Y";
  p.game->CurrentScheduleGame = 2;
  ASSERT_FALSE(PlayHeadlessGame(p, 30).finished);
  WriteBoxScore(p, "SAVED.hal");
  p.session.BoxFileName = "SAVED.hal";
  p.game->ScheduledGameFlag = "N";
  p.game->driver.PlayCallSide = "OFFENSE";
  p.session.BusyFlag = 0;
  p.session.GameScreenShown = 0;
  std::filesystem::remove(scheduleFile);

  std::vector<std::string> shown;
  auto windows = std::make_shared<ResumeWindows>();
  windows->confirmPreferences = [&] { shown.push_back("preferences " + p.session.GameUnderway.Text()); };
  windows->showGameScreen = [&] {
    shown.push_back("screen " + p.game->driver.PlayCallSide.Text() + " " + p.session.GameKind.Text() + " " +
                    std::to_string(p.session.BusyFlag) + std::to_string(p.session.GameScreenShown) + " night " +
                    std::to_string(p.catalog->ParkPhotoKind));
  };
  p.resumeWindows = windows;
  ASSERT_TRUE(ResumeSavedGame(p, false));
  // The preferences come first, over the restored game; the screen opens on the
  // defence's call of a league game, the park photo by night as the game was.
  EXPECT_EQ(shown, (std::vector<std::string>{"preferences Y", "screen DEFENSE L 11 night 1"}));
  EXPECT_TRUE(std::filesystem::exists(scheduleFile));

  // The undo's reload opens neither window.
  shown.clear();
  ASSERT_TRUE(ResumeSavedGame(p, true));
  EXPECT_TRUE(shown.empty());
}

// Every text the game screen shows: each visible item's caption by its name.
std::map<ItemId, std::string> ShownTexts(Program& p) {
  GameScreenModel m;
  m.SetCanvas(14400, 10800);
  p.game->QuickPlayMode = 0;
  p.session.GameUnderway = "Y";
  // The outcome box's one-time tip has been seen.
  p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
  RefreshGameScreen(p, m);
  std::map<ItemId, std::string> out;
  for (const DisplayItem* item : m.PaintOrder())
    if (m.Shown(*item) && !item->caption.empty()) out[item->id] = item->caption;
  return out;
}

// The screen of a resumed game, opened from the menu or reloaded by the undo of the
// last play, shows every label it showed when the game was saved: the fielders'
// ranges and arms, the runners and their jumps, the defence's calls, the batter's
// bunt figure, the pitchers' counts.
TEST_F(ResumeGame, TheResumedScreenShowsWhatTheSavedOneShowed) {
  SaveAfter(40);
  ASSERT_NE(p.game->Runners.RunnerOnBase(1), 0) << "the fixture game has a runner on first to hold";
  // The defence has made calls of its own for the next pitch.
  p.game->InfieldDefense = "CORNERS";
  p.game->OutfieldDefense = "NO-DOUBLES";
  p.game->HoldRunnerState = RunnerHold::Behind;
  WriteBoxScore(p, "SAVED.hal");
  const auto folders = p.folders;
  const auto paths = p.paths;
  // The screen's choices as the league's settings file has them, as a resume reads them.
  LoadSetupFile(p);
  const std::map<ItemId, std::string> saved = ShownTexts(p);
  // The copy that saved the game has closed: the resuming one may take the league's lock.
  p.leagueLock.reset();
  for (const bool undoReload : {false, true}) {
    SCOPED_TRACE(undoReload ? "undo reload" : "menu resume");
    test::TestProgram other(99);
    Program& q = other.p();
    q.folders = folders;
    q.paths = paths;
    test::LoadFixtureTeams(q);
    // The undo reloads within a running program, whose settings are read, with the
    // league still open and the game's teams marked as set up for play.
    if (undoReload) {
      LoadSetupFile(q);
      q.folders = folders;
      q.working->TeamLoadedForPlay[1] = q.working->TeamLoadedForPlay[2] = 1;
    }
    q.session.BoxFileName = "SAVED.hal";
    ASSERT_TRUE(ResumeSavedGame(q, undoReload));
    const std::map<ItemId, std::string> resumed = ShownTexts(q);
    for (const auto& [id, caption] : saved) {
      const auto it = resumed.find(id);
      EXPECT_EQ(it != resumed.end() ? it->second : std::string("(not shown)"), caption) << id.name << " " << id.index;
    }
    for (const auto& [id, caption] : resumed)
      if (!saved.contains(id)) ADD_FAILURE() << id.name << " " << id.index << " shown only after the resume: " << caption;
    EXPECT_EQ(q.game->BasesOccupied, p.game->BasesOccupied);
    EXPECT_EQ(q.game->InfieldDefense, "CORNERS");
    EXPECT_EQ(q.game->OutfieldDefense, "NO-DOUBLES");
    EXPECT_EQ(q.game->HoldRunnerState, RunnerHold::Behind);
    EXPECT_EQ(q.working->TeamLoadedForPlay[1], 1);
    EXPECT_EQ(q.working->TeamLoadedForPlay[2], 1);
  }
}

// A set written before it kept the defence's calls comes back with those a plate
// appearance starts with: normal alignments, the runner on first held unless a runner
// stands on second.
TEST_F(ResumeGame, AnOlderSetGetsTheCallsAPlateAppearanceStartsWith) {
  SaveAfter(40);
  p.game->InfieldDefense = "IN";
  p.game->HoldRunnerState = RunnerHold::Behind;
  WriteBoxScore(p, "SAVED.hal");
  BoxScoreSet older = p.game->BoxSet;
  older.BoxHeaderRecord.DefenceCallsMarker = 0;
  struct Case {
    int onSecond;
    RunnerHold want;
  } cases[] = {{0, RunnerHold::Holding}, {7, RunnerHold::Behind}};
  for (const auto& c : cases) {
    older.BoxHeaderRecord.SavedRunners[1] = static_cast<std::uint8_t>(c.onSecond);
    WriteWholeFile(p.folders.ActiveLeagueFolder / "OLDER.hal", EncodeBoxSet(older));
    p.session.BoxFileName = "OLDER.hal";
    ASSERT_TRUE(ResumeSavedGame(p, true));
    EXPECT_EQ(p.game->InfieldDefense, "NORMAL") << c.onSecond;
    EXPECT_EQ(p.game->OutfieldDefense, "NORMAL") << c.onSecond;
    EXPECT_EQ(p.game->HoldRunnerState, c.want) << c.onSecond;
  }
}

// The hit-batsman notes come back to the side whose pitcher hit the batter (the set
// keeps one list, which names the pitcher's club last), so the box written again and
// the notes' count per side agree with the saved game.
TEST_F(ResumeGame, TheHitBatsmanNotesComeBackToThePitchingSide) {
  SaveAfter(30);
  auto& notes = p.game->BoxNotes.HitByPitchNotes;
  notes[1] = {"Lomaxs(LAK) by Rusk(RIV)"};
  notes[2] = {"Abbott(RIV) by Zellers(LAK)", "Barlow(RIV) by Zellers(LAK)"};
  WriteBoxScore(p, "SAVED.hal");
  p.session.BoxFileName = "SAVED.hal";
  ASSERT_TRUE(ResumeSavedGame(p, true));
  EXPECT_EQ(p.game->BoxNotes.HitByPitchNotes[1], (std::vector<std::string>{"Lomaxs(LAK) by Rusk(RIV)"}));
  EXPECT_EQ(p.game->BoxNotes.HitByPitchNotes[2],
            (std::vector<std::string>{"Abbott(RIV) by Zellers(LAK)", "Barlow(RIV) by Zellers(LAK)"}));
}

TEST(ResumeOrderCycle, FollowsThePlateAppearances) {
  struct Case {
    int cycle, place, appearances, want;
  } cases[] = {{3, 1, 18, 3}, {1, 1, 19, 3}, {1, 5, 4, 1}, {2, 1, 0, 0}, {1, 1, 9, 1}};
  for (const auto& c : cases) EXPECT_EQ(CheckedOrderCycle(c.cycle, c.place, c.appearances), c.want) << c.appearances;
}

}  // namespace
}  // namespace bb

#include <functional>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/session/scoring/play_log.h"
#include "game/box_score.h"
#include "game/game_preferences.h"
#include "platform/desktop/computer_date.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "reports/box_view_layout.h"
#include "support/fixture_league.h"
#include "support/test_program.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


class BoxScoreTest : public ::testing::Test {
 protected:
  void SetUp() override { FixComputerDate(CivilDate{2024, 6, 5}); }
  void TearDown() override { FixComputerDate(std::nullopt); }
};

// A finished seeded game written as a set and read into a fresh program gives the
// game back: score, line score, sides, pitchers, score sheet and play log.
TEST_F(BoxScoreTest, AFinishedGameReadsBackIntoAnotherProgram) {
  test::TestProgram t(777);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p, HeadlessGameSetup{7, 4, "L", "D"});
  ASSERT_TRUE(PlayHeadlessGame(p).finished);
  WriteBoxScore(p, "GAME.BOX");
  EXPECT_EQ(FileLength(t.league() / "GAME.BOX"), kBoxRecordLength * 6);
  const GameState& g = *p.game;

  test::TestProgram other;
  other.p().folders.ActiveLeagueFolder = t.league();
  ASSERT_EQ(ReadBoxScore(other.p(), "GAME.BOX", kBoxFormatYear), BoxReadResult::Read);
  const GameState& r = *other.p().game;
  EXPECT_EQ(r.RunsBySide, g.RunsBySide);
  EXPECT_EQ(r.HitsBySide, g.HitsBySide);
  EXPECT_EQ(r.ErrorsBySide, g.ErrorsBySide);
  EXPECT_EQ(r.Inning, g.Inning);
  EXPECT_EQ(r.ScheduleMonth, 7);
  EXPECT_EQ(r.ScheduleDay, 4);
  EXPECT_EQ(r.GameDayNight, "D");
  EXPECT_EQ(other.p().working->SlotTeamNumber[1], test::kFixtureVisitors);
  EXPECT_EQ(other.p().working->SlotTeamNumber[2], test::kFixtureHome);
  for (int side = 1; side <= 2; ++side) {
    for (int inning = 1; inning <= g.Inning; ++inning)
      EXPECT_EQ(r.InningRuns[U(side)][U(inning)], g.InningRuns[U(side)][U(inning)]) << side << " " << inning;
    EXPECT_EQ(r.PitchersUsedCount[U(side)], g.PitchersUsedCount[U(side)]);
    for (int n = 1; n <= g.PitchersUsedCount[U(side)]; ++n)
      EXPECT_EQ(r.PitchersUsedList[U(side)][U(n)], g.PitchersUsedList[U(side)][U(n)]);
    for (int k = 1; k <= 25; ++k) {
      // Readers trim the cells' trailing blanks.
      EXPECT_EQ(r.ScoresheetNotation.At(1, side, k), TrimRight(g.ScoresheetNotation.At(1, side, k)));
      EXPECT_EQ(r.driver.PitcherEntryPoint[U(side)][U(k)], g.driver.PitcherEntryPoint[U(side)][U(k)]);
    }
  }
  ASSERT_GT(g.PlayLogCount, 20);
  EXPECT_EQ(r.PlayLogCount, g.PlayLogCount);
  for (int n = 1; n <= std::min(g.PlayLogCount, 400); ++n) {
    EXPECT_EQ(r.PlayLogTable[U(n)].LogInning, g.PlayLogTable[U(n)].LogInning) << n;
    EXPECT_EQ(r.PlayLogTable[U(n)].LogText, TrimRight(g.PlayLogTable[U(n)].LogText.substr(0, 120))) << n;
  }
  // Every box line names a player of its side who took part, in roster order.
  const BoxScoreHeaderRecord& h = other.p().game->BoxSet.BoxHeaderRecord;
  EXPECT_EQ(TrimRight(h.SavedOnDate), "06-05-2024");
  EXPECT_EQ(h.ExtendedRecordsFlag, 1);
  for (int side = 1; side <= 2; ++side) {
    int previous = 0;
    int runs = 0;
    for (int line = 1; line <= kBoxLinesPerSide; ++line) {
      int id = h.BoxPlayerId[BoxSideLine(side, line)];
      if (id == 0) continue;
      EXPECT_GT(id, previous);
      previous = id;
      runs += h.BattingExtras[BoxSideLine(side, line)].Runs;
    }
    EXPECT_EQ(runs, g.RunsBySide[U(side)]) << side;
  }
}

// The set built in two steps, as a posting lays it out on the work crew, is the set
// built at once, byte for byte: the first step makes the set's corrections of the
// game values and its text's repairs of the listed batters' day and night lines,
// so that the second only reads the game and the players.
TEST_F(BoxScoreTest, TheSetBuiltInTwoStepsIsTheSetBuiltAtOnce) {
  struct Case {
    const char* what;
    bool average, ops;
    bool repaired;  // the listed batter's damaged lines are repaired
    bool scheduled;
  };
  const Case cases[] = {
      {"a box with averages", true, false, true, true},
      {"a box with OPS", false, true, true, true},
      {"a box with neither", false, false, false, true},
      {"a game not from the schedule", true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestProgram t(777);
    Program& p = t.p();
    test::LoadFixtureTeams(p);
    StartHeadlessGame(p, HeadlessGameSetup{7, 4, "L", "D"});
    ASSERT_TRUE(PlayHeadlessGame(p).finished);
    p.settings->record.Set(setting::BoxBattingAverage, c.average ? 1 : 0);
    p.settings->record.Set(setting::BoxBattingOPS, c.ops ? 1 : 0);
    GameState& g = *p.game;
    WorkingSet& w = *p.working;
    g.ScheduledGameFlag = c.scheduled ? "Y" : "N";
    g.CurrentScheduleGame = 17;
    g.StealSuccessChance[2] = -4;
    g.ErrorAdjustedOuts = -1;
    // A listed batter of the home side and an unlisted place of the visitors, both
    // with damaged day and night lines.
    int listed = 0, unlisted = 0;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const int home = g.LineupSpotCode[2][U(k)], visitors = g.LineupSpotCode[1][U(k)];
      if (!listed && home >= 11 && home <= 250) listed = k;
      if (!unlisted && (visitors < 11 || visitors > 250)) unlisted = k;
    }
    ASSERT_GT(listed, 0);
    ASSERT_GT(unlisted, 0);
    for (PlayerExtraRecord* x : {&w.PlayerExtraTable[2][U(listed)], &w.PlayerExtraTable[1][U(unlisted)]}) {
      x->DayNightBattingLines[0].AtBats = 1500;
      x->DayNightPitchingLines[0].AtBats = 40;
      x->DayNightBattingLines[1].AtBats = 1200;
      x->DayNightBattingLines[1].Strikeouts = 90;
    }
    const auto extrasBefore = w.PlayerExtraTable;

    g.BoxSet = BoxScoreSet{};
    BuildBoxScoreSet(p);
    const Bytes atOnce = EncodeBoxSet(g.BoxSet);
    const auto extrasAtOnce = w.PlayerExtraTable;
    EXPECT_EQ(extrasAtOnce[2][U(listed)].DayNightBattingLines[0].AtBats, c.repaired ? 0 : 1500);
    EXPECT_EQ(extrasAtOnce[2][U(listed)].DayNightBattingLines[1].Strikeouts, 90);
    EXPECT_EQ(extrasAtOnce[1][U(unlisted)].DayNightBattingLines[0].AtBats, 1500);
    EXPECT_EQ(g.BoxSet.BoxHeaderRecord.CurrentScheduleIndex, 17);
    EXPECT_EQ(g.BoxSet.BoxHeaderRecord.ScheduleGameNumber, c.scheduled ? 17 : 0);
    const int scheduleGame = g.CurrentScheduleGame;
    EXPECT_EQ(g.StealSuccessChance[2], 0);
    EXPECT_EQ(g.ErrorAdjustedOuts, 0);

    // The game as it was before the build's corrections.
    w.PlayerExtraTable = extrasBefore;
    g.CurrentScheduleGame = 17;
    g.StealSuccessChance[2] = -4;
    g.ErrorAdjustedOuts = -1;
    g.BoxSet = BoxScoreSet{};
    auto sameExtras = [&] {
      for (int side = 1; side <= 2; ++side)
        for (int k = 1; k <= kRosterPlaces; ++k) {
          const PlayerExtraRecord &a = w.PlayerExtraTable[U(side)][U(k)], &b = extrasAtOnce[U(side)][U(k)];
          EXPECT_TRUE(a.DayNightBattingLines == b.DayNightBattingLines && a.DayNightPitchingLines == b.DayNightPitchingLines)
              << side << " " << k;
        }
    };
    auto sameGameValues = [&] {
      EXPECT_EQ(g.CurrentScheduleGame, scheduleGame);
      EXPECT_EQ(g.StealSuccessChance[2], 0);
      EXPECT_EQ(g.ErrorAdjustedOuts, 0);
    };
    const int index = PrepareBoxScoreSet(p);
    EXPECT_EQ(index, 17);
    sameExtras();
    sameGameValues();
    EXPECT_EQ(g.BoxSet.BoxTextTable.BoxLineCount, 0);
    FillBoxScoreSet(p, index);
    sameExtras();
    sameGameValues();
    EXPECT_GT(g.BoxSet.BoxTextTable.BoxLineCount, 20);
    EXPECT_TRUE(EncodeBoxSet(g.BoxSet) == atOnce);
  }
}

// A side with 30 participants: the first 25 by roster index get box lines.
TEST_F(BoxScoreTest, TheTwentySixthParticipantGetsNoLine) {
  test::TestProgram t;
  Program& p = t.p();
  WorkingSet& w = *p.working;
  w.SlotTeamNumber[1] = 5;
  w.SlotTeamNumber[2] = 6;
  for (int k = 1; k <= 30; ++k) {
    PlayerRecord& r = w.PlayerTable[1][U(k)];
    r.PlayerTeamNumber = 5;
    r.PlayerRecordNumber = static_cast<std::int16_t>(100 + k);
    r.BattingExtrasByKind[kGameKind - 1].GamesPlayed = 1;
    BlockLine(r.SplitBattingLines, 2, kGameKind).AtBats = static_cast<std::int16_t>(k);
  }
  // A player of another team in the slot is no participant of this side.
  w.PlayerTable[1][2].PlayerTeamNumber = 9;
  BuildBoxScoreSet(p);
  const BoxScoreHeaderRecord& h = p.game->BoxSet.BoxHeaderRecord;
  EXPECT_EQ(h.BoxPlayerId[BoxSideLine(1, 1)], 101);
  EXPECT_EQ(h.BoxPlayerId[BoxSideLine(1, 2)], 103);
  EXPECT_EQ(h.BoxPlayerId[BoxSideLine(1, 25)], 126);
  EXPECT_EQ(h.BattingLines[BoxHandSideLine(2, 1, 25)].AtBats, 26);
  EXPECT_EQ(h.BoxPlayerId[BoxSideLine(2, 1)], 0);
}

// The set keeps each side's stolen-base and caught-stealing notes apart, its triple
// plays and the identity of a game from no schedule, and gives them back.
TEST_F(BoxScoreTest, StealNotesTriplePlaysAndTheGamesIdentityGoThroughTheSet) {
  test::TestProgram t(777);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p, HeadlessGameSetup{7, 4, "L", "D"});
  ASSERT_TRUE(PlayHeadlessGame(p).finished);
  GameState& g = *p.game;
  g.BoxNotes.StolenBaseNotes[1] = {"Abel(4) off Baker(2) + Cole(1), 3rd"};
  g.BoxNotes.CaughtStealingNotes[1] = {"Dunn(1) by Ewing(3) and Finch(2), 7th"};
  g.BoxNotes.StolenBaseNotes[2] = {"Gray(2) off Hall(1) + Ives(1), 9th"};
  g.BoxNotes.CaughtStealingNotes[2].clear();
  g.hitGame.TriplePlaysBySide = {0, 0, 1};
  ASSERT_NE(g.GameId, 0u);
  WriteBoxScore(p, "GAME.BOX");
  const BoxTextRecord& written = g.BoxSet.BoxTextTable;
  EXPECT_EQ(written.RunnerNoteKind[0], 1);
  EXPECT_EQ(written.RunnerNoteKind[1], 2);
  EXPECT_EQ(written.RunnerNoteSide[2], 2);

  test::TestProgram other;
  other.p().folders.ActiveLeagueFolder = t.league();
  ASSERT_EQ(ReadBoxScore(other.p(), "GAME.BOX", kBoxFormatYear), BoxReadResult::Read);
  const GameState& r = *other.p().game;
  EXPECT_EQ(r.BoxNotes.StolenBaseNotes, g.BoxNotes.StolenBaseNotes);
  EXPECT_EQ(r.BoxNotes.CaughtStealingNotes, g.BoxNotes.CaughtStealingNotes);
  EXPECT_EQ(r.BoxSet.BoxHeaderRecord.SideTriplePlays[2], 1);
  EXPECT_EQ(r.BoxSet.BoxHeaderRecord.GameIdentity.Value(), g.GameId);
  // A scheduled game is known by its schedule entry alone.
  g.ScheduledGameFlag = "Y";
  g.CurrentScheduleGame = 3;
  BuildBoxScoreSet(p);
  EXPECT_EQ(g.BoxSet.BoxHeaderRecord.GameIdentity.Value(), 0u);
}

// A playoff box score numbers its game within the series (the games already played
// in it, whoever won them, and one), and the viewer's corner shows that number.
TEST_F(BoxScoreTest, APlayoffGameKeepsItsNumberInTheSeries) {
  struct Case {
    bool playoff;
    int homeWins, otherWins;
    const char* corner;
  } cases[] = {
      {true, 0, 0, "Playoff Game 1"},
      {true, 2, 1, "Playoff Game 4"},
      {true, 0, 3, "Playoff Game 4"},
      {true, 3, 3, "Playoff Game 7"},
      {false, 2, 1, ""},
  };
  test::TestProgram t(777);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p, HeadlessGameSetup{7, 4, "L", "D"});
  ASSERT_TRUE(PlayHeadlessGame(p).finished);
  GameState& g = *p.game;
  const int series = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.corner);
    PlayoffStateRecord& bracket = p.calendar->PlayoffTable[U(p.calendar->PlayoffNumber)];
    bracket.SeriesHomeWins[U(series)] = static_cast<std::uint8_t>(c.homeWins);
    bracket.SeriesOtherWins[U(series)] = static_cast<std::uint8_t>(c.otherWins);
    g.PlayoffGameFlag = c.playoff ? "Y" : "N";
    g.GamePlayoffSeries = c.playoff ? series : 0;
    WriteBoxScore(p, "GAME.BOX");
    test::TestProgram other;
    other.p().folders.ActiveLeagueFolder = t.league();
    ASSERT_EQ(ReadBoxScore(other.p(), "GAME.BOX", kBoxFormatYear), BoxReadResult::Read);
    const BoxTextLines lines(1);
    const BoxHeaderBand band = BuildBoxHeaderBand(BoxHeaderInputFor(other.p(), lines, 1000, 1000));
    EXPECT_EQ(band.cornerText, c.corner);
  }
}

TEST_F(BoxScoreTest, ANonScheduledGameKeepsItsOldIndexOnly) {
  test::TestProgram t;
  Program& p = t.p();
  GameState& g = *p.game;
  g.ScheduledGameFlag = "N";
  g.CurrentScheduleGame = 17;
  BuildBoxScoreSet(p);
  EXPECT_EQ(g.CurrentScheduleGame, 0);
  EXPECT_EQ(g.BoxSet.BoxHeaderRecord.ScheduleGameNumber, 0);
  EXPECT_EQ(g.BoxSet.BoxHeaderRecord.CurrentScheduleIndex, 17);
  g.ScheduledGameFlag = "Y";
  g.CurrentScheduleGame = 17;
  BuildBoxScoreSet(p);
  EXPECT_EQ(g.BoxSet.BoxHeaderRecord.ScheduleGameNumber, 17);
}

// While the score is tied the pitcher ids keep their last values and the decision
// counts are 0.
TEST_F(BoxScoreTest, ATiedGameKeepsThePitcherIds) {
  test::TestProgram t;
  Program& p = t.p();
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  w.PlayerTable[2][3].PlayerRecordNumber = 33;
  w.PlayerTable[2][3].PitchingTotals[kReplayKind - 1].Wins = 7;
  w.PlayerTable[1][4].PlayerRecordNumber = 44;
  g.LeadingSide = 2;
  g.TrailingSide = 1;
  g.WinningPitcher = 3;
  g.LosingPitcher = 4;
  BuildBoxScoreSet(p);
  EXPECT_EQ(g.BoxSet.BoxHeaderRecord.WinningPitcherId, 33);
  EXPECT_EQ(g.BoxSet.BoxHeaderRecord.LosingPitcherId, 44);
  EXPECT_EQ(g.BoxSet.BoxTextTable.WinnerWins, 7);
  g.LeadingSide = g.TrailingSide = g.WinningPitcher = g.LosingPitcher = 0;
  BuildBoxScoreSet(p);
  EXPECT_EQ(g.BoxSet.BoxHeaderRecord.WinningPitcherId, 33);
  EXPECT_EQ(g.BoxSet.BoxHeaderRecord.LosingPitcherId, 44);
  EXPECT_EQ(g.BoxSet.BoxHeaderRecord.WinningPitcherSlot, 0);
  EXPECT_EQ(g.BoxSet.BoxTextTable.WinnerWins, 0);
  EXPECT_EQ(g.BoxSet.BoxTextTable.LoserLosses, 0);
}

TEST_F(BoxScoreTest, LongGamesKeepTheInningsTheSetHasRoomFor) {
  test::TestProgram t;
  Program& p = t.p();
  GameState& g = *p.game;
  g.InningRuns[1][50] = 3;
  g.InningRuns[2][49] = 2;
  g.InningHits[1][30] = 4;
  g.InningHits[1][31] = 5;
  g.Inning = 52;
  BuildBoxScoreSet(p);
  const BoxScoreSet& s = g.BoxSet;
  EXPECT_EQ(s.BoxHeaderRecord.RunsByInning[BoxSideInning(1, 50)], 3);
  EXPECT_EQ(s.BoxHeaderRecord.RunsByInning[BoxSideInning(2, 49)], 2);
  EXPECT_EQ(s.BoxTextTable.HitsByInning[BoxSideInning30(1, 30)], 4);
  EXPECT_EQ(s.BoxHeaderRecord.SavedInning, 52);
}

struct ReadCase {
  const char* what;
  std::function<void(BoxScoreSet&)> change;
  std::function<void(const GameState&)> check;
};

// Sets read back with the reader's thresholds and flags.
TEST_F(BoxScoreTest, TheReaderRestoresOnlyWhatItsRulesAllow) {
  const ReadCase cases[] = {
      {"error-adjusted outs of 12 are not restored", [](BoxScoreSet& s) { s.BoxTextTable.SavedErrorAdjustedOuts = 12; },
       [](const GameState& g) { EXPECT_EQ(g.ErrorAdjustedOuts, 1); }},
      {"error-adjusted outs of 2 are", [](BoxScoreSet& s) { s.BoxTextTable.SavedErrorAdjustedOuts = 2; },
       [](const GameState& g) { EXPECT_EQ(g.ErrorAdjustedOuts, 2); }},
      {"challenges above 10 read as 0", [](BoxScoreSet& s) { s.BoxHeaderRecord.SavedChallengesLeft = {11, 3}; },
       [](const GameState& g) {
         EXPECT_EQ(g.ManagerChallengesLeft[1], 0);
         EXPECT_EQ(g.ManagerChallengesLeft[2], 3);
       }},
      {"a steal chance of 101 is not restored", [](BoxScoreSet& s) { s.BoxHeaderRecord.SavedStealChance = {101, 55, 0}; },
       [](const GameState& g) {
         EXPECT_EQ(g.StealSuccessChance[1], 0);
         EXPECT_EQ(g.StealSuccessChance[2], 55);
       }},
      {"a game-winning RBI side of 3 reads as none", [](BoxScoreSet& s) { s.BoxHeaderRecord.SavedGameWinningRbiSide = 3; },
       [](const GameState& g) { EXPECT_EQ(g.GameWinningRbiSide, 0); }},
      {"without the recap marker the per-inning counts are cleared",
       [](BoxScoreSet& s) {
         s.BoxTextTable.HitsByInning[0] = 4;
         s.BoxTextTable.RecapDataMarker = 0;
       },
       [](const GameState& g) { EXPECT_EQ(g.InningHits[1][1], 0); }},
      {"with it they are kept",
       [](BoxScoreSet& s) {
         s.BoxTextTable.HitsByInning[0] = 4;
         s.BoxTextTable.RecapDataMarker = kBoxRecapMarker;
       },
       [](const GameState& g) { EXPECT_EQ(g.InningHits[1][1], 4); }},
  };
  for (const ReadCase& c : cases) {
    test::TestProgram t;
    Program& p = t.p();
    BoxScoreSet s;
    s.BoxHeaderRecord.ExtendedRecordsFlag = 1;
    s.BoxTextTable.SavedManagerKind = {"H", "C"};
    c.change(s);
    p.game->ErrorAdjustedOuts = 1;
    ASSERT_EQ(ReadBoxScoreBytes(p, EncodeBoxSet(s)), BoxReadResult::Read) << c.what;
    SCOPED_TRACE(c.what);
    c.check(*p.game);
  }
}

TEST_F(BoxScoreTest, AHeaderOnlyReadLeavesTheOtherTablesAlone) {
  test::TestProgram t;
  Program& p = t.p();
  BoxScoreSet s;
  s.BoxHeaderRecord.ExtendedRecordsFlag = 1;
  s.BoxHeaderRecord.Runs = {4, 6};
  s.BoxHeaderRecord.SavedGameWinningRbiBatter = 8;
  s.BoxTextTable.NoteCount = 3;
  s.BoxPlayLogTable[0].PlayLogSavedCount = 9;
  GameState& g = *p.game;
  g.GameNoteCount = 1;
  g.PlayLogCount = 2;
  g.RunsBySide = {0, 1, 1};
  ASSERT_EQ(ReadBoxScoreBytes(p, EncodeBoxSet(s), true), BoxReadResult::Read);
  EXPECT_EQ(g.GameWinningRbiBatter, 8);
  EXPECT_EQ(g.GameNoteCount, 1);
  EXPECT_EQ(g.PlayLogCount, 2);
  EXPECT_EQ(g.RunsBySide[2], 1);
  ASSERT_EQ(ReadBoxScoreBytes(p, EncodeBoxSet(s)), BoxReadResult::Read);
  EXPECT_EQ(g.GameNoteCount, 3);
  EXPECT_EQ(g.PlayLogCount, 9);
  EXPECT_EQ(g.RunsBySide[2], 6);
}

TEST_F(BoxScoreTest, ALogLongerThanTheSetLeavesNoLinesOfAnEarlierGame) {
  test::TestProgram t;
  Program& p = t.p();
  GameState& g = *p.game;
  // An earlier long game left lines past the 400 the set keeps.
  g.PlayLogTable.resize(kMaxPlayLogEntries + 1);
  for (int n = 1; n <= 450; ++n) g.PlayLogTable[static_cast<std::size_t>(n)].LogText = "earlier game";
  BoxScoreSet s;
  s.BoxHeaderRecord.ExtendedRecordsFlag = 1;
  s.BoxPlayLogTable[0].PlayLogSavedCount = 430;
  s.BoxPlayLogTable[1].PlayLogEntries[199].LogText = "line 400";
  ASSERT_EQ(ReadBoxScoreBytes(p, EncodeBoxSet(s)), BoxReadResult::Read);
  EXPECT_EQ(g.PlayLogCount, 430);
  EXPECT_EQ(g.PlayLogTable[400].LogText, "line 400");
  EXPECT_EQ(g.PlayLogTable[1].LogText, "");
  for (int n = 401; n <= 430; ++n) EXPECT_EQ(g.PlayLogTable[static_cast<std::size_t>(n)].LogText, "") << n;
}

// Without the extended flag only the header is read, and the text record of the box
// read before is emptied: its lines and notes belong to another game.
TEST_F(BoxScoreTest, WithoutTheExtendedFlagOnlyTheHeaderIsReadAndNoStaleTextStays) {
  test::TestProgram t;
  Program& p = t.p();
  BoxTextRecord& before = p.game->BoxSet.BoxTextTable;
  before.NoteCount = 5;
  before.BoxLineCount = 2;
  before.BoxLines[0] = "Jul 4, 1985 an earlier game";
  before.IdentificationMarker = 99;
  BoxScoreSet s;
  s.BoxHeaderRecord.ExtendedRecordsFlag = 0;
  s.BoxHeaderRecord.Runs = {2, 3};
  s.BoxTextTable.NoteCount = 9;
  ASSERT_EQ(ReadBoxScoreBytes(p, EncodeBoxSet(s)), BoxReadResult::Read);
  const BoxTextRecord& after = p.game->BoxSet.BoxTextTable;
  EXPECT_EQ(after.NoteCount, 0);
  EXPECT_EQ(after.BoxLineCount, 0);
  EXPECT_EQ(after.BoxLines[0], "");
  EXPECT_NE(after.IdentificationMarker, 99);
  EXPECT_EQ(p.game->BoxSet.BoxHeaderRecord.Runs[1], 3);
}

// The layout is told by the file's size: an older 20000-byte header is not read,
// nor is a missing file; of a set cut short the whole records are read and the
// tables of the others keep what they held.
TEST_F(BoxScoreTest, TheLayoutIsToldByTheFileSize) {
  test::TestProgram t;
  Program& p = t.p();
  p.game->BoxSet.BoxHeaderRecord.Runs = {7, 7};
  EXPECT_EQ(ReadBoxScoreBytes(p, Bytes(20000, 1)), BoxReadResult::OlderLayout);
  EXPECT_EQ(p.game->BoxSet.BoxHeaderRecord.Runs[0], 7);
  EXPECT_EQ(ReadBoxScore(p, "NONE.BOX", kBoxFormatYear), BoxReadResult::Missing);
  BoxScoreSet s;
  s.BoxHeaderRecord.ExtendedRecordsFlag = 1;
  s.BoxHeaderRecord.Runs = {1, 2};
  s.BoxTextTable.NoteCount = 4;
  Bytes shortSet = EncodeBoxSet(s);
  shortSet.resize(kBoxRecordLength + 100);
  p.game->BoxSet.BoxTextTable.NoteCount = 2;
  ASSERT_EQ(ReadBoxScoreBytes(p, shortSet), BoxReadResult::Read);
  EXPECT_EQ(p.game->BoxSet.BoxHeaderRecord.Runs[1], 2);
  EXPECT_EQ(p.game->GameNoteCount, 2);
  shortSet = EncodeBoxSet(s);
  shortSet.resize(5 * kBoxRecordLength + kBoxPlayLogUsed);
  ASSERT_EQ(ReadBoxScoreBytes(p, shortSet), BoxReadResult::Read);
  EXPECT_EQ(p.game->GameNoteCount, 4);
}

// The caller's stamp chooses the layout: a set stamped older is left unread even
// when its file is a whole current set, unless one of teams 1, 11, 41 and 51 plays a
// season after 2002, when the current layout is read whatever the stamp. The
// stamp read by is kept for the viewers.
TEST_F(BoxScoreTest, TheResultsStampChoosesTheLayout) {
  BoxScoreSet s;
  s.BoxHeaderRecord.Runs = {4, 6};
  struct Case {
    const char* what;
    int stamp;
    int team;
    int year;
    BoxReadResult expected;
    int keptStamp;
  } cases[] = {
      {"current stamp", kBoxFormatYear, 1, 1985, BoxReadResult::Read, kBoxFormatYear},
      {"older stamp", 1997, 1, 1985, BoxReadResult::OlderLayout, 1997},
      {"no stamp", 0, 11, 2002, BoxReadResult::OlderLayout, 0},
      {"older stamp, team 41 in 2003", 1997, 41, 2003, BoxReadResult::Read, kBoxFormatYear},
      {"older stamp, team 51 in 2010", 0, 51, 2010, BoxReadResult::Read, kBoxFormatYear},
      {"older stamp, team 2 in 2010 does not count", 0, 2, 2010, BoxReadResult::OlderLayout, 0},
  };
  for (const Case& c : cases) {
    test::TestProgram t;
    Program& p = t.p();
    p.directory->TeamTable[U(c.team)].TeamSeasonYear = static_cast<std::int16_t>(c.year);
    WriteWholeFile(p.folders.ActiveLeagueFolder / "GAME.BOX", EncodeBoxSet(s));
    p.game->BoxSet.BoxHeaderRecord.Runs = {9, 9};
    EXPECT_EQ(ReadBoxScore(p, "GAME.BOX", c.stamp), c.expected) << c.what;
    EXPECT_EQ(p.game->BoxFormatYear, c.keptStamp) << c.what;
    EXPECT_EQ(p.game->BoxSet.BoxHeaderRecord.Runs[1], c.expected == BoxReadResult::Read ? 6 : 9) << c.what;
  }
  // A current stamp on a file of the older size still reads nothing.
  test::TestProgram t;
  WriteWholeFile(t.p().folders.ActiveLeagueFolder / "OLD.BOX", Bytes(20000, 1));
  EXPECT_EQ(ReadBoxScore(t.p(), "OLD.BOX", kBoxFormatYear), BoxReadResult::OlderLayout);
}

}  // namespace
}  // namespace bb

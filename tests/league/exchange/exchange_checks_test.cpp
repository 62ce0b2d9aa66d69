// The checks of the game exchange, each on a small fixture: the header checks that
// refuse a game before anything is written, the schedule checks and their rescue,
// the pitchers of record a box lacks, the order and missing-box list of an export,
// the game count of a file and which files an import takes away.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "league/exchange/export_file.h"
#include "league/exchange/game_export.h"
#include "league/exchange/game_import.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/playoff_record.h"
#include "records/schedule_record.h"
#include "season/scheduled/scheduled_fixture.h"
#include "store/league/game_results.h"
#include "store/league/schedule.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// A header that passes the checks as it stands, for tests to spoil or adapt. The visitors lose
// 3-5. SavedPitchersUsed holds 20 places a side, so index 0 is the visitors' first pitcher and
// index 20 the home side's. A schedule number of 0 means the game names no schedule entry.
BoxScoreHeaderRecord Header(int visitor, int home, int month, int day, int scheduleNumber = 0) {
  BoxScoreHeaderRecord h;
  h.TeamNumber = {static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
  h.GameMonth = static_cast<std::uint8_t>(month);
  h.GameDay = static_cast<std::uint8_t>(day);
  h.ScheduleGameNumber = static_cast<std::int16_t>(scheduleNumber);
  h.Runs = {3, 5};
  h.WinningPitcherSlot = 14;
  h.LosingPitcherSlot = 14;
  h.SavedPitchersUsedCount = {1, 1};
  h.SavedPitchersUsed[0] = 14;
  h.SavedPitchersUsed[20] = 15;
  h.PlayoffFlag = "N";
  return h;
}

// One full-length game of an export file: the encoded header at the front and zeros behind it.
// Tests shorten the result to imitate a file that was cut off.
Bytes SetOf(const BoxScoreHeaderRecord& h) {
  Bytes set(kExportGameLength, 0);
  const Bytes header = EncodeBoxHeader(h);
  std::copy(header.begin(), header.end(), set.begin());
  return set;
}

struct ExchangeChecks : ::testing::Test {
  test::TestProgram t{2024};
  Program& p = t.p();
  void SetUp() override {
    test::WriteFixtureLeague(p, 4);
    // Entries count from 1 and give two teams, month and day: entry 1 is team 1 against 2 on May
    // 1, entry 5 is team 3 against 4 on May 4. Entry 3 carries the mark 'P' and, from the next
    // line, the runs 2 and 7; the tests below expect it to count as already played. Changing this
    // list shifts the numbers they rely on.
    test::SetSked(p, {{1, 2, 5, 1}, {3, 4, 5, 1}, {1, 3, 5, 2, 'P'}, {1, 2, 5, 3}, {3, 4, 5, 4}});
    p.calendar->ScheduleTable[3].FinalRuns = {0, 2, 7};
    LoadGameScores(p);
  }
};

TEST_F(ExchangeChecks, EachHeaderFaultRefusesTheGame) {
  struct Case {
    const char* what;
    void (*spoil)(BoxScoreHeaderRecord&);
  };
  // Many of the values lie just past a limit: 31 in June, 21 pitchers where a side has 20 places,
  // schedule number 6 where there are five entries. Team 9 is refused because the fixture league
  // has four teams.
  const Case cases[] = {
      {"visitor 0", [](BoxScoreHeaderRecord& h) { h.TeamNumber[0] = 0; }},
      {"home 0", [](BoxScoreHeaderRecord& h) { h.TeamNumber[1] = 0; }},
      {"team not in use", [](BoxScoreHeaderRecord& h) { h.TeamNumber[1] = 9; }},
      {"no such team", [](BoxScoreHeaderRecord& h) { h.TeamNumber[1] = 150; }},
      {"a team against itself", [](BoxScoreHeaderRecord& h) { h.TeamNumber[1] = h.TeamNumber[0]; }},
      {"month 0", [](BoxScoreHeaderRecord& h) { h.GameMonth = 0; }},
      {"month 13", [](BoxScoreHeaderRecord& h) { h.GameMonth = 13; }},
      {"day 0", [](BoxScoreHeaderRecord& h) { h.GameDay = 0; }},
      {"June 31", [](BoxScoreHeaderRecord& h) { h.GameMonth = 6, h.GameDay = 31; }},
      {"winner past the roster", [](BoxScoreHeaderRecord& h) { h.WinningPitcherSlot = 101; }},
      {"pitcher used past the roster", [](BoxScoreHeaderRecord& h) { h.SavedPitchersUsed[0] = 200; }},
      {"too many pitchers used", [](BoxScoreHeaderRecord& h) { h.SavedPitchersUsedCount[1] = 21; }},
      {"MVP past the roster", [](BoxScoreHeaderRecord& h) { h.GameMvpSlot = 150; }},
      {"schedule number past the schedule", [](BoxScoreHeaderRecord& h) { h.ScheduleGameNumber = 6; }},
      {"negative schedule number", [](BoxScoreHeaderRecord& h) { h.ScheduleGameNumber = -1; }},
      {"series past the bracket", [](BoxScoreHeaderRecord& h) { h.PlayoffSeriesNumber = 16; }},
  };
  // The unspoiled header must pass, otherwise a check that refused everything would satisfy all
  // the cases below.
  EXPECT_EQ(HeaderRefusal(p, Header(1, 2, 5, 1, 1)), "");
  for (const Case& c : cases) {
    // A fresh header for every case leaves one fault at a time, so a refusal can be laid to that
    // fault.
    BoxScoreHeaderRecord h = Header(1, 2, 5, 1, 1);
    c.spoil(h);
    EXPECT_NE(HeaderRefusal(p, h), "") << c.what;
  }
}

TEST_F(ExchangeChecks, TheScheduleChecksAndTheRescueByDateAndTeams) {
  struct Case {
    const char* what;
    BoxScoreHeaderRecord h;
    int entry;
    ImportRefusal refusal;
  };
  BoxScoreHeaderRecord playoff = Header(1, 2, 5, 1, 1);
  playoff.PlayoffFlag = "Y";
  // The last header argument names the entry. A header naming entry 1 but playing teams 3 and 4 on
  // May 4 is moved to entry 5, which has that date and those teams. One naming the played entry 3
  // with teams 1 and 2 on May 3 is moved to entry 4. Teams 2 and 4 on May 1 fit no entry, so that
  // game is refused. Entry 0 goes both with a refusal and with a game that is accepted unmatched.
  const Case cases[] = {
      {"its own entry", Header(1, 2, 5, 1, 1), 1, ImportRefusal::None},
      {"no schedule number", Header(1, 2, 5, 1, 0), 0, ImportRefusal::None},
      {"a playoff game is never matched", playoff, 0, ImportRefusal::None},
      {"already played, no other entry", Header(1, 3, 5, 2, 3), 0, ImportRefusal::AlreadyPlayed},
      {"other teams, no other entry", Header(2, 4, 5, 1, 1), 0, ImportRefusal::OtherTeams},
      {"other teams, rescued by date and teams", Header(3, 4, 5, 4, 1), 5, ImportRefusal::None},
      {"already played, rescued by date and teams", Header(1, 2, 5, 3, 3), 4, ImportRefusal::None},
  };
  for (const Case& c : cases) {
    const ScheduleMatch m = MatchSchedule(p, c.h);
    EXPECT_EQ(m.entry, c.entry) << c.what;
    EXPECT_EQ(m.refusal, c.refusal) << c.what;
    // A message is present exactly when the game is refused.
    EXPECT_EQ(m.message.empty(), c.refusal == ImportRefusal::None) << c.what;
  }
  const ScheduleMatch played = MatchSchedule(p, Header(1, 3, 5, 2, 3));
  EXPECT_NE(played.message.find("Game Already Played:"), std::string::npos);
  EXPECT_NE(played.message.find(" 2 "), std::string::npos) << played.message;  // the entry's runs
  const ScheduleMatch other = MatchSchedule(p, Header(2, 4, 5, 1, 1));
  // Searching backwards from position 0 can match just at the start, so this asks whether the
  // message begins with the sentence.
  EXPECT_EQ(other.message.rfind("Teams for the game to be imported do not match the schedule!", 0), 0u);
}

TEST_F(ExchangeChecks, ABoxWithoutPitchersOfRecordGetsTheStarters) {
  BoxScoreHeaderRecord h = Header(1, 2, 5, 1, 1);
  h.WinningPitcherSlot = 0;
  h.SavedPitchersUsed[0] = 16;
  h.SavedPitchersUsed[20] = 17;
  // The winner is missing, so the runs decide: 3-5 gives side 2, the home team. Its first pitcher
  // used, 17 at index 20, becomes the winner and the visitors' first, 16, the loser. The loser's
  // slot already held 14 and is replaced, so the two decisions always come from the same rule.
  FillMissingDecisions(h);
  EXPECT_EQ(h.WinningPitcherSlot, 17);  // the home side won 5-3
  EXPECT_EQ(h.LosingPitcherSlot, 16);
  EXPECT_EQ(h.WinningSide, 2);
  BoxScoreHeaderRecord kept = Header(1, 2, 5, 1, 1);
  FillMissingDecisions(kept);
  EXPECT_EQ(kept.WinningPitcherSlot, 14);
}

// The limits themselves are still accepted: 30 at-bats, 10 hits and 130 at-bats against a pitcher.
// One more empties the line. These tests need no league, so they use no fixture.
TEST(ImportLines, LinesTooLargeToBeRealAreEmptied) {
  struct Case {
    const char* what;
    void (*set)(BoxScoreHeaderRecord&, int hand);
    bool emptied;
  };
  // Side 2, box line 3, against one hand or the other.
  const Case cases[] = {
      {"30 at-bats", [](BoxScoreHeaderRecord& h, int hand) { h.BattingLines[BoxHandSideLine(hand, 2, 3)].AtBats = 30; }, false},
      {"31 at-bats", [](BoxScoreHeaderRecord& h, int hand) { h.BattingLines[BoxHandSideLine(hand, 2, 3)].AtBats = 31; }, true},
      {"10 hits", [](BoxScoreHeaderRecord& h, int hand) { h.BattingLines[BoxHandSideLine(hand, 2, 3)].BaseHits = 10; }, false},
      {"11 hits", [](BoxScoreHeaderRecord& h, int hand) { h.BattingLines[BoxHandSideLine(hand, 2, 3)].BaseHits = 11; }, true},
      {"130 at-bats against",
       [](BoxScoreHeaderRecord& h, int hand) { h.PitchingAllowedLines[BoxHandSideLine(hand, 2, 3)].AtBats = 130; }, false},
      {"131 at-bats against",
       [](BoxScoreHeaderRecord& h, int hand) { h.PitchingAllowedLines[BoxHandSideLine(hand, 2, 3)].AtBats = 131; }, true},
  };
  // Batting and allowed lines are stored separately against each pitching or batting hand, so
  // every row is tried on both; a check of one hand alone would miss the other.
  for (const Case& c : cases)
    for (int hand = 1; hand <= 2; ++hand) {
      BoxScoreHeaderRecord h = Header(1, 2, 5, 1, 1);
      // The runs, outs and putouts of the same side and box line hold believable values. They must
      // still go when the line is emptied, so that no part of a discarded line is counted.
      h.BattingExtras[BoxSideLine(2, 3)].Runs = 2;
      h.PitchingLines[BoxSideLine(2, 3)].OutsRecorded = 27;
      h.FieldingLines[BoxPosSideLine(1, 2, 3)].Putouts = 4;
      h.BattingLines[BoxHandSideLine(1, 1, 3)].AtBats = 4;  // another line, kept
      c.set(h, hand);
      // The result is the number of lines emptied, here one at most because a single line is
      // spoiled.
      EXPECT_EQ(ClearImplausibleLines(h), c.emptied ? 1 : 0) << c.what << " hand " << hand;
      EXPECT_EQ(h.BattingExtras[BoxSideLine(2, 3)].Runs, c.emptied ? 0 : 2) << c.what;
      EXPECT_EQ(h.PitchingLines[BoxSideLine(2, 3)].OutsRecorded, c.emptied ? 0 : 27) << c.what;
      EXPECT_EQ(h.FieldingLines[BoxPosSideLine(1, 2, 3)].Putouts, c.emptied ? 0 : 4) << c.what;
      EXPECT_EQ(h.BattingLines[BoxHandSideLine(1, 1, 3)].AtBats, 4) << c.what;
    }
}

TEST_F(ExchangeChecks, PlayoffsUnderWayStartAtTheFirstPlayoffGame) {
  EXPECT_FALSE(PlayoffProgressOf(p).underWay);
  // A single win in one series is enough for the playoffs to count as under way.
  p.calendar->PlayoffTable[2].SeriesOtherWins[4] = 1;
  GameResultRecord r;
  r.ScheduledMonth = 9;
  r.ScheduledDay = 28;
  r.ResultGameKind = 'P';
  GameResultRecord later = r;
  later.ScheduledMonth = 10;
  later.ScheduledDay = 2;
  // Index 0 is a filler, as records count from 1. The later game is stored first, so taking the
  // first playoff record instead of the earliest date would fail. The date is month times 100 plus
  // day: September 28 gives 928, October 2 would give 1002.
  p.calendar->GameResultTable = {GameResultRecord{}, later, r};
  p.calendar->GameResultCount = 2;
  const PlayoffProgress progress = PlayoffProgressOf(p);
  EXPECT_TRUE(progress.underWay);
  EXPECT_EQ(progress.firstPlayoffDate, 928);
}

TEST_F(ExchangeChecks, TheGameCountOfAFile) {
  struct Case {
    std::uint64_t length;
    int games;
  };
  // A full game takes 180000 bytes, and a remainder counts as one more game from 18000 bytes on.
  // So 197999 bytes are one game and 198000 are two, while 360000 + 150000 are three.
  const Case cases[] = {{0, 0}, {17999, 0}, {18000, 1}, {180000, 1}, {180000 + 17999, 1}, {180000 + 18000, 2},
                        {2 * 180000 + 5 * 30000, 3}};
  for (const Case& c : cases) EXPECT_EQ(ExportFileGameCount(c.length), c.games) << c.length;
  Bytes file(2 * kExportGameLength - 1000, 0);
  EXPECT_TRUE(ExportGameWhole(file, 1));
  EXPECT_TRUE(ExportGameWhole(file, 2));  // cut only in the last record's filler
  // The second game now ends after 100000 bytes, which is too early for it to be whole. It is
  // still handed out at full length below, so the length of the returned bytes does not tell
  // whether a game is complete; ExportGameWhole does.
  file.resize(kExportGameLength + 100000);
  EXPECT_FALSE(ExportGameWhole(file, 2));
  EXPECT_EQ(ExportGameBytes(file, 2)->size(), kExportGameLength);
  EXPECT_FALSE(ExportGameBytes(file, 3).has_value());
}

// Three games dated 5 July, 3 June and 5 July (records 4, 9, 2) go out June first,
// then by record number; a game without a box-score file is listed once.
TEST_F(ExchangeChecks, TheExportOrderAndTheGamesWithoutABoxFile) {
  CalendarState& c = *p.calendar;
  // Thirteen places for twelve records, since index 0 is not used. The marks below are sized and
  // indexed the same way.
  c.GameResultTable.assign(13, GameResultRecord{});
  c.GameResultCount = 12;
  const struct {
    int record, month, day;
  } games[] = {{4, 7, 5}, {9, 6, 3}, {2, 7, 5}};
  for (const auto& g : games) {
    GameResultRecord& r = c.GameResultTable[static_cast<std::size_t>(g.record)];
    r.GameTeamNumbers = {0, 1, 2};
    r.BoxScoreName = "BOX" + std::to_string(g.record);
    WriteWholeFile(p.LeagueFile(r.BoxScoreName + ".BOX"), SetOf(Header(1, 2, g.month, g.day, 0)));
  }
  // Record 12 has teams but no box-score name, and it is selected below along with the three
  // complete games.
  c.GameResultTable[12].GameTeamNumbers = {0, 3, 4};
  c.GameResultTable[12].BoxScoreName = "";
  std::vector<int> marks(13, kExportNotSelected);
  for (int r : {4, 9, 2, 12}) marks[static_cast<std::size_t>(r)] = kExportSelected;
  const fs::path file = t.root() / "order.ZTX";
  // Five games long, so an export that merely wrote over the front would leave old bytes behind
  // and fail the size and count checks.
  WriteWholeFile(file, Bytes(5 * kExportGameLength, 7));  // an older, longer export of the name
  const ExportOutcome out = ExportGames(p, marks, file);
  EXPECT_EQ(out.written, 3);
  EXPECT_TRUE(out.error.empty());
  EXPECT_FALSE(out.Failed());
  // A missing box is reported by record number and team names and does not turn the export into a
  // failure.
  EXPECT_EQ(out.missingBoxList, "Game: 12 Town3 @ Town4\r");
  const Bytes bytes = ReadWholeFile(file);
  // The last game is written without its tail, so the file is shorter than three full games but
  // still counts as three.
  EXPECT_GE(bytes.size(), 2 * kExportGameLength + 5 * kBoxRecordLength);
  EXPECT_LT(bytes.size(), 3 * kExportGameLength);
  ASSERT_EQ(ExportFileGameCount(bytes.size()), 3);
  std::vector<std::pair<int, int>> dates;
  for (int k = 1; k <= 3; ++k) {
    // Games start at multiples of the game length, and the first box record of each holds the
    // header with the date.
    const BoxScoreHeaderRecord h = DecodeBoxHeader(Bytes(bytes.begin() + (k - 1) * kExportGameLength,
                                                         bytes.begin() + (k - 1) * kExportGameLength + kBoxRecordLength));
    dates.emplace_back(h.GameMonth, h.GameDay);
  }
  EXPECT_EQ(dates, (std::vector<std::pair<int, int>>{{6, 3}, {7, 5}, {7, 5}}));
  // The caller's marks are changed in place: written games become done, while the game without a
  // box stays selected.
  EXPECT_EQ(marks[4], kExportDone);
  EXPECT_EQ(marks[9], kExportDone);
  EXPECT_EQ(marks[2], kExportDone);
  EXPECT_EQ(marks[12], kExportSelected);

  // Only games without a box file: nothing written is a failure, and no file is left.
  std::vector<int> only(13, kExportNotSelected);
  only[12] = kExportSelected;
  // The path still holds the successful export from above, so this also shows that the older file
  // does not survive a run that wrote nothing.
  const ExportOutcome none = ExportGames(p, only, file);
  EXPECT_TRUE(none.Failed());
  EXPECT_FALSE(fs::exists(file));
  // A folder that cannot take the file: a failure, the marks as they were.
  std::vector<int> again(13, kExportNotSelected);
  again[4] = kExportSelected;
  const ExportOutcome failed = ExportGames(p, again, t.root() / "no-such-folder" / "x.ZTX");
  EXPECT_TRUE(failed.Failed());
  EXPECT_FALSE(failed.error.empty());
  EXPECT_EQ(again[4], kExportSelected);
  // A name that would lead out of the folder, or an empty one, gives an empty path. A usable name
  // is trimmed and gets the .ZTX ending.
  EXPECT_EQ(ExportPathFor(t.root(), " ../up "), fs::path());
  EXPECT_EQ(ExportPathFor(t.root(), ""), fs::path());
  EXPECT_EQ(ExportPathFor(t.root(), " League Me 07-04-2024 "), t.root() / "League Me 07-04-2024.ZTX");
}

// A file is taken away only when each of its games was posted or played already;
// a refused game writes nothing.
TEST_F(ExchangeChecks, WhichFilesTheImportTakesAway) {
  const fs::path refused = t.root() / "refused.ZTX", played = t.root() / "played.ZTX", cut = t.root() / "cut.ZTX";
  // Files that end before their first game has gone far: a header alone, and nothing.
  const fs::path stub = t.root() / "stub.ZTX", empty = t.root() / "empty.ZTX";
  // Home team 0 fails the header checks. The next file names entry 3, already played, and the one
  // after it stops at 100000 bytes of an otherwise good game.
  WriteWholeFile(refused, SetOf(Header(1, 0, 5, 1, 1)));
  WriteWholeFile(played, SetOf(Header(1, 3, 5, 2, 3)));
  Bytes half = SetOf(Header(1, 2, 5, 1, 1));
  half.resize(100000);
  WriteWholeFile(cut, half);
  Bytes start = SetOf(Header(1, 2, 5, 1, 1));
  start.resize(1000);
  WriteWholeFile(stub, start);
  WriteWholeFile(empty, Bytes{});
  // The import reads the schedule again first (which writes back what a load mends).
  LoadSchedule(p);
  // These copies must be taken after the load above, or a schedule mended by it would look like
  // something the import wrote.
  const Bytes scoresBefore = ReadWholeFile(p.LeagueFile(kScoresFileName));
  const Bytes skedBefore = ReadWholeFile(p.LeagueFile(p.calendar->ScheduleFileName));
  // One message is queued for each of the five files; the wording is checked near the end through
  // Shown().
  for (int n = 0; n < 5; ++n) t.prompts().ExpectMessage("");
  const ImportOutcome out = ImportGames(p, {refused, played, cut, stub, empty});
  // Outcomes come back in the order the files were given, which the indexes below rely on.
  ASSERT_EQ(out.games.size(), 5u);
  EXPECT_EQ(out.games[0].refusal, ImportRefusal::BadHeader);
  EXPECT_EQ(out.games[1].refusal, ImportRefusal::AlreadyPlayed);
  EXPECT_EQ(out.games[2].refusal, ImportRefusal::Truncated);
  EXPECT_EQ(out.games[3].refusal, ImportRefusal::Truncated);
  EXPECT_EQ(out.games[4].refusal, ImportRefusal::Truncated);
  EXPECT_TRUE(fs::exists(refused));
  // The one file of the five that goes: its game is already in the schedule as played, so nothing
  // is lost with it. The others are kept because their games were never posted.
  EXPECT_FALSE(fs::exists(played));
  EXPECT_TRUE(fs::exists(cut));
  EXPECT_TRUE(fs::exists(stub));
  EXPECT_TRUE(fs::exists(empty));
  // Comparing whole files byte by byte shows that none of the refusals touched the scores or the
  // schedule.
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(kScoresFileName)), scoresBefore);
  EXPECT_EQ(ReadWholeFile(p.LeagueFile(p.calendar->ScheduleFileName)), skedBefore);
  for (const std::string& s : t.prompts().Shown()) EXPECT_NE(s.find("Game Will Not Be Imported!"), std::string::npos) << s;
  EXPECT_TRUE(t.prompts().Failures().empty());

  t.prompts().ExpectMessage("There are no games marked for import!");
  // An empty list is told to the person and reported through anyMarked, which sets it apart from
  // an import whose games were all refused.
  EXPECT_FALSE(ImportGames(p, {}).anyMarked);
}

}  // namespace
}  // namespace bb

// The league files zipped for the other members: which entries each combination of
// boxes packs and in which order, the marked games' box-score files and films (the
// second game of a doubleheader too), the name with and without the date, the folder
// choices, and the failures (nothing to pack, a name that is no file name, a folder
// that cannot be written) reported as such with any older archive kept.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/text/box_report.h"
#include "league/exchange/exchange_fixture.h"
#include "store/league/data_folders.h"
#include "league/exchange/league_zip.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/computer_date.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/files/zip_archive.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/game/game_result_record.h"
#include "store/league/league_rules.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Plays a five-game fixture league, then checks which entry names a choice of boxes yields and
// what ends up in the archive on disk. Each test starts from a freshly played league with no game
// marked, sets marks by grid row, and passes them with a choice either to the listing alone or to
// the full packing. The marks, the game count and the program are shared by the helpers and the
// tests, so a change to the marks affects every later listing in that test. The computer date is
// pinned during setup and released in teardown.
class LeagueZip : public ::testing::Test {
 protected:
  void SetUp() override {
    FixComputerDate(CivilDate{2024, 7, 9});
    // June 5 two games, June 6 a doubleheader of teams 1 and 2, July 5 one game.
    test::MakeExchangeLeague(p,
                             {{1, 2, 6, 5}, {3, 4, 6, 5}, {1, 2, 6, 6, 'U', 1, 1}, {1, 2, 6, 6, 'U', 2, 2}, {3, 4, 7, 5}},
                             3);
    ASSERT_EQ(test::PlayWholeSchedule(p), 5);
    count = p.calendar->GameResultCount;
    // Marks are indexed by grid row, and row 0 is the heading, hence one slot more than there are
    // games.
    marks.assign(static_cast<std::size_t>(count + 1), 0);
  }
  void TearDown() override {
    FixComputerDate(std::nullopt);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  // Lists names without writing an archive. It reads the marks as they stand at the call, so set
  // them first.
  Names EntryNames(const LeagueZipChoice& c) {
    Names names;
    for (const LeagueZipEntry& e : LeagueZipEntries(p, c, marks)) names.push_back(e.name);
    return names;
  }
  // The row of the game played as record `record`.
  int RowOf(int record) const { return count + 1 - record; }
  // Records count from 1, so valid arguments run from 1 to count.
  const GameResultRecord& Game(int record) const { return p.calendar->GameResultTable[static_cast<std::size_t>(record)]; }

  test::TestProgram t;
  // Bound to a member of t, so t has to stay declared above it: members are initialised in
  // declaration order.
  Program& p = t.p();
  int count = 0;
  std::vector<int> marks;
};

TEST_F(LeagueZip, EachBoxAddsItsGroupInOrderAndTheTwoFilesAlwaysGo) {
  // The extensions differ in case on purpose: both files are expected among the managers' entries.
  WriteWholeFile(p.folders.ActiveLeagueFolder / "Alpha 3 Manager.man", Bytes(30, 1));
  WriteWholeFile(p.folders.ActiveLeagueFolder / "beta.MAN", Bytes(30, 1));
  const Names players = {"ZTPLAYER", "ZTPLAYER2", "ZTPLAYER3",     "ZTPLAYER-Playoff",    "Teamdata", "ZTSCORES",
                         "ZTWL",     "ZTnews",    "ZTPitchCounts", "ZTInjuryHistory.txt", "ZtTop",    "ZtLeaders"};
  const Names always = {"ZTPLAYOFFS", "DRAFTLOG"};
  struct Case {
    const char* what;
    LeagueZipChoice choice;
    Names expected;
  };
  // The full order puts the two fixed files in the middle: players, schedule and managers come
  // before them, rules, records and address book after.
  Names all = players;
  all.insert(all.end(), {"SKED.SKD", "ZTManager", "Alpha 3 Manager.man", "beta.MAN", "ZTPLAYOFFS", "DRAFTLOG", "ZTRULES",
                         "ZTRECORDS", "ZTADDRESSBOOK"});
  Names withPlayers = players;
  withPlayers.insert(withPlayers.end(), always.begin(), always.end());
  // Whole lists are compared, so a right set of names in the wrong order fails too. Logos alone
  // add no name here, and the box-score choice adds none while every mark is 0. The last case
  // fills the choice by position, so it depends on the member order of LeagueZipChoice.
  const std::vector<Case> cases = {
      {"logos alone", {.teamLogos = true}, always},
      {"players", {.players = true}, withPlayers},
      {"schedule", {.schedule = true}, {"SKED.SKD", "ZTPLAYOFFS", "DRAFTLOG"}},
      {"managers", {.managers = true}, {"ZTManager", "Alpha 3 Manager.man", "beta.MAN", "ZTPLAYOFFS", "DRAFTLOG"}},
      {"rules", {.rules = true}, {"ZTPLAYOFFS", "DRAFTLOG", "ZTRULES"}},
      {"records", {.records = true}, {"ZTPLAYOFFS", "DRAFTLOG", "ZTRECORDS"}},
      {"address book", {.addressBook = true}, {"ZTPLAYOFFS", "DRAFTLOG", "ZTADDRESSBOOK"}},
      {"box scores with no game marked", {.boxScores = true}, always},
      {"every box but the games",
       {true, true, true, true, true, true, false, true},
       all},
  };
  for (const Case& c : cases) EXPECT_EQ(EntryNames(c.choice), c.expected) << c.what;
}

TEST_F(LeagueZip, MarkedGamesAddBoxAndFilmNewestFirstWithTheDoubleheadersSecondGame) {
  ASSERT_EQ(count, 5);
  // The grid lists the newest game first.
  const TextGrid grid = LeagueZipGameList(p, marks);
  // One heading row plus five games. Record 5 stands in row 1 and record 1 in row 5, that is, row
  // = count + 1 - record.
  ASSERT_EQ(grid.Rows(), 6);
  EXPECT_EQ(grid.Cell(1, 0), "5");
  EXPECT_EQ(grid.Cell(5, 0), "1");
  EXPECT_EQ(grid.Cell(0, 1), "Y/N");
  EXPECT_EQ(grid.Cell(1, 3), "7/5/1985");
  // Mark the June 6 games by the range, as the window's "Select" does.
  int june6 = 0;
  for (int row = 1; row <= count; ++row) {
    // Both ends of the range are June 6, so it has to include its end days to catch any game.
    marks[static_cast<std::size_t>(row)] = InLeagueZipRange(p, row, 6, 6, 6, 6) ? 1 : 0;
    june6 += marks[static_cast<std::size_t>(row)];
  }
  ASSERT_EQ(june6, 2);
  const Names names = EntryNames({.boxScores = true});
  // The two fixed files take places 0 and 1; each marked game then adds a box-score file and its
  // film, giving 2 + 2 * 2 = 6.
  ASSERT_EQ(names.size(), 6u);
  int second = 0, first = 0;
  for (int r = 1; r <= count; ++r) {
    // The day alone is enough to pick out the doubleheader, since the other fixture games fall on
    // a 5th.
    if (Game(r).ScheduledDay != 6) continue;
    (Game(r).GameNumberOfDay > 1 ? second : first) = r;
  }
  // Records start at 1, so a 0 left here means that game was not found.
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  // The later record comes first (its row is higher in the grid).
  const int newer = std::max(first, second), older = std::min(first, second);
  EXPECT_EQ(names[2], BoxSetFileName(TrimRight(Game(newer).BoxScoreName)));
  EXPECT_EQ(names[4], BoxSetFileName(TrimRight(Game(older).BoxScoreName)));
  // Both games share date and teams; only the "-2" keeps their film names apart.
  const std::string secondFilm = "0606 Jun 6 Town1 at Town2-2.flm";
  const std::string firstFilm = "0606 Jun 6 Town1 at Town2.flm";
  // Which game has the higher record is not assumed. If it is the second, its film is at 3 and the
  // first game's at 5; otherwise they swap.
  EXPECT_EQ(names[newer == second ? 3 : 5], secondFilm);
  EXPECT_EQ(names[newer == second ? 5 : 3], firstFilm);

  // Packing: the box-score files are there, the films are not (none were saved) and
  // are listed; one film put in place goes in.
  WriteWholeFile(p.folders.ActiveLeagueFolder / secondFilm, Bytes(40, 7));
  // The blanks around the name are expected to be trimmed, giving June.zip.
  const LeagueZipOutcome out = ZipLeagueFiles(p, p.folders.ProgramFolder, " June ", {.boxScores = true}, marks);
  ASSERT_TRUE(out.ok) << out.error;
  EXPECT_EQ(out.archive, p.folders.ProgramFolder / "June.zip");
  // A missing film does not fail the packing; it is only reported.
  EXPECT_EQ(out.missingGameFiles, Names{firstFilm});
  Names listed = ListArchive(out.archive);
  Names expected;
  // Entries with no file on disk are left out of the expectation, so the archive must hold just
  // the existing ones, in listing order.
  for (const std::string& n : names)
    if (n != firstFilm && fs::exists(InFolder(p.folders.ActiveLeagueFolder, n))) expected.push_back(n);
  EXPECT_EQ(listed, expected);
  EXPECT_NE(std::find(listed.begin(), listed.end(), secondFilm), listed.end());
  EXPECT_NE(out.Message().find("The file 'June.zip' has been saved in the folder "), std::string::npos);
  EXPECT_NE(out.Message().find(firstFilm), std::string::npos);
}

TEST_F(LeagueZip, ASecondRunKeepsOnlyItsOwnEntriesAndTheWarningStampIsCleared) {
  p.rules->LeagueRules.LeagueFileWarningStamp = 2024;
  SaveLeagueRules(p);
  // Starts at row 1 to leave the heading's slot unmarked.
  std::fill(marks.begin() + 1, marks.end(), 1);
  int progressCalls = 0, lastDone = -1, lastTotal = -1;
  const auto progress = [&](int done, int total) {
    ++progressCalls;
    lastDone = done;
    lastTotal = total;
  };
  LeagueZipChoice everything{true, true, true, true, true, true, true, false};
  const LeagueZipOutcome big = ZipLeagueFiles(p, p.folders.ProgramFolder, "League", everything, marks, progress);
  ASSERT_TRUE(big.ok) << big.error;
  EXPECT_GE(progressCalls, 2);  // the start and the end of the packing at least
  EXPECT_EQ(lastTotal, 100);
  EXPECT_EQ(lastDone, 100);
  const std::size_t bigCount = ListArchive(big.archive).size();
  EXPECT_EQ(static_cast<std::size_t>(big.filesAdded), bigCount);
  // Reloading from disk shows that the cleared stamp was saved, not just changed in memory.
  LoadLeagueRules(p);
  EXPECT_EQ(p.rules->LeagueRules.LeagueFileWarningStamp, 0);

  // Same folder and name as the big archive, so entries surviving from that run would show up as
  // ZTPLAYER below.
  const LeagueZipOutcome small = ZipLeagueFiles(p, p.folders.ProgramFolder, "League", {.rules = true}, marks);
  ASSERT_TRUE(small.ok) << small.error;
  const Names listed = ListArchive(small.archive);
  EXPECT_LT(listed.size(), bigCount);
  EXPECT_NE(std::find(listed.begin(), listed.end(), "ZTRULES"), listed.end());
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "ZTPLAYER"), listed.end());
}

TEST_F(LeagueZip, FailuresAreReportedAndLeaveTheOlderArchive) {
  const LeagueZipOutcome first = ZipLeagueFiles(p, p.folders.ProgramFolder, "Keep", {.rules = true}, marks);
  ASSERT_TRUE(first.ok);
  // Kept byte for byte, to compare after all the failing runs.
  const Bytes before = ReadWholeFile(first.archive);
  // Nothing of the chosen kinds is in the league folder: the two files always
  // packed are absent too.
  for (const char* name : {"ZTPLAYOFFS", "DRAFTLOG"}) fs::remove(InFolder(p.folders.ActiveLeagueFolder, name));
  struct Case {
    const char* what;
    fs::path folder;
    std::string name;
    LeagueZipChoice choice;
  };
  // Logos add no entry of their own, so with the two fixed files removed the first case has
  // nothing left. The last case passes the existing archive's path as the folder.
  const std::vector<Case> cases = {
      {"nothing to pack", p.folders.ProgramFolder, "Keep", {.teamLogos = true}},
      {"a name with a folder in it", p.folders.ProgramFolder, "../Keep", {.rules = true}},
      {"an empty name", p.folders.ProgramFolder, "   ", {.rules = true}},
      {"a folder that is a file", first.archive, "Keep", {.rules = true}},
  };
  for (const Case& c : cases) {
    const LeagueZipOutcome out = ZipLeagueFiles(p, c.folder, c.name, c.choice, marks);
    EXPECT_FALSE(out.ok) << c.what;
    EXPECT_FALSE(out.error.empty()) << c.what;
    EXPECT_EQ(out.Message().find("has been saved"), std::string::npos) << c.what;
  }
  EXPECT_EQ(ReadWholeFile(first.archive), before);
}

TEST_F(LeagueZip, TheNameTakesTheDateOnRequestAndTheFolderChoicesLeadToTheirFolders) {
  const std::string league = LeagueFolderName(p);
  ASSERT_FALSE(league.empty());
  EXPECT_EQ(LeagueZipDefaultName(p, false), league);
  // Month, day, year with leading zeros, taken from the date pinned in setup.
  EXPECT_EQ(LeagueZipDefaultName(p, true), league + " 07-09-2024");
  EXPECT_EQ(LeagueZipFolderOf(p, 1), ExchangeFolderPath(p, ExchangeFolder::DataRoot));
  EXPECT_EQ(LeagueZipFolderOf(p, 2), ExchangeFolderPath(p, ExchangeFolder::League));
  EXPECT_EQ(LeagueZipFolderOf(p, 3), ExchangeFolderPath(p, ExchangeFolder::Program));
  EXPECT_EQ(LeagueZipFolderOf(p, 4), ExchangeFolderPath(p, ExchangeFolder::Downloads));
  // Choices run from 1 to 4; the numbers just outside give an empty path.
  EXPECT_TRUE(LeagueZipFolderOf(p, 5).empty());
  EXPECT_TRUE(LeagueZipFolderOf(p, 0).empty());
  // Steps of 25 that do not exceed the count: 24 gives none, 50 includes itself, and 74 still
  // stops at 50.
  EXPECT_EQ(MostRecentCounts(24), std::vector<int>{});
  EXPECT_EQ(MostRecentCounts(50), (std::vector<int>{25, 50}));
  EXPECT_EQ(MostRecentCounts(74), (std::vector<int>{25, 50}));
}

}  // namespace
}  // namespace bb

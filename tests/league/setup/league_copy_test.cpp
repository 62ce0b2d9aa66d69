// Copying the active league: the plain copy (every file, box scores included, no
// statistic changed), the playoff league (the bracket's teams only, no box scores,
// statistics zeroed), an empty league folder, and each refusal of a target.
#include "league/setup/league_copy.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "store/league/playoffs.h"
#include "store/league/team_directory.h"
#include "league/setup/league_file_records.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;
using test::ReadPlayerAt;


// Checks copying the active league by running CopyLeague on a small league written to disk and
// comparing folders afterwards. SetUp plants one thing for each rule of the copy: a statistic, two
// box scores, a sub-folder and a playoff bracket. The tests then look at the target, at the source
// and at which league is active. Expected messages are queued before the call that shows them, and
// Failures() is read after it.
class LeagueCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = t.p();
    test::WriteFixtureLeague(p, 4);
    // Player 1 gets 80 at-bats, a value other than zero, so that a kept statistic (80) and a
    // cleared one (0) can be told apart in the copies.
    PlayerRecord r = ReadPlayerAt(t.league(), 1);
    BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats = 80;
    WriteRecord(p.LeagueFile(kPlayerFileName), 1, kPlayerRecordLength, EncodePlayerRecord(r));
    // Two box scores whose extensions differ in case, so a filter that matches only one spelling
    // is caught.
    WriteWholeFile(p.LeagueFile("BOX0001.BOX"), Bytes(200, 'b'));
    WriteWholeFile(p.LeagueFile("Spring.box"), Bytes(50, 'b'));
    fs::create_directories(t.league() / "web");
    WriteWholeFile(t.league() / "web" / "index.html", Bytes(10, 'w'));
    // The bracket of the current playoffs holds teams 1, 2 and 3.
    LoadPlayoffs(p);
    // A reference into the table, so the edits below change the entry that SavePlayoffs writes
    // out. Team 4 is left out of the bracket on purpose: it is the one the playoff copy has to
    // drop.
    PlayoffStateRecord& bracket = p.calendar->PlayoffTable[static_cast<std::size_t>(p.calendar->PlayoffNumber)];
    bracket.SeriesHomeTeam[1] = 1;
    bracket.SeriesOtherTeam[1] = 2;
    bracket.SeriesHomeTeam[2] = 3;
    SavePlayoffs(p);
    LoadTeamDirectory(p);
    t.SaveSettingsForThisLeague();
    source = fs::path(p.folders.ActiveLeagueFolder);
    // Taken last, because anything written to the league after this point would show up as a
    // difference in the comparisons.
    before = test::Snapshot(source);
  }

  test::TestProgram t;
  // Ends in a separator, so the first parent_path() only drops that and the second reaches the
  // folder above the league.
  fs::path source;
  test::Folder before;
};

TEST_F(LeagueCopy, APlainCopyTakesEveryFileAndBecomesTheActiveLeague) {
  Program& p = t.p();
  // The proposal puts Backup before the closing slash: Seasons/Old/ gives Seasons/OldBackup/. The
  // substr takes off that slash.
  const std::string target = ProposedCopyFolder(p);
  EXPECT_EQ(target, NormaliseFolderText(source.string()).substr(0, NormaliseFolderText(source.string()).size() - 1) +
                        "Backup/");
  const LeagueCopyResult r = CopyLeague(p, target, false);
  ASSERT_TRUE(r.copied) << r.problem;
  EXPECT_TRUE(t.prompts().Failures().empty());
  const fs::path copy = fs::path(NormaliseFolderText(target));
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), NormaliseFolderText(copy.string()));
  EXPECT_EQ(NormaliseFolderText(p.settings->RecentLeagueFolders.front()), NormaliseFolderText(copy.string()));
  // Every file as it was, box scores included; the sub-folder stays behind.
  const test::Folder copied = test::Snapshot(copy);
  for (const auto& [name, bytes] : before) {
    ASSERT_TRUE(copied.count(name)) << name;
    // The probe file must be present in the copy, but its bytes are not compared; every other file
    // must match byte for byte.
    if (name != kLeagueProbeFile) { EXPECT_EQ(copied.at(name), bytes) << name; }
  }
  EXPECT_FALSE(fs::exists(copy / "web"));
  EXPECT_EQ(BlockLine(ReadPlayerAt(copy, 1).SplitBattingLines, 1, kReplayKind).AtBats, 80);
  // The league copied from is unchanged, and nothing is left beside the copy.
  for (const auto& [name, bytes] : before)
    if (name != kLeagueProbeFile) { EXPECT_EQ(ReadWholeFile(source / name), bytes) << name; }
  for (const auto& e : fs::directory_iterator(copy.parent_path()))
    EXPECT_NE(e.path().filename().string().rfind(".copying-", 0), 0u) << e.path();

  // The same target again: it holds files now.
  t.prompts().ExpectMessage(" already exists!");
  // The first copy filled this folder, so the same call is now refused, with one beep.
  EXPECT_FALSE(CopyLeague(p, target, false).copied);
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(LeagueCopy, APlayoffLeagueKeepsTheBracketsTeamsWithoutBoxScoresOrStatistics) {
  Program& p = t.p();
  // The two parent_path() calls place the new league beside the old one, not inside it.
  const fs::path target = source.parent_path().parent_path() / "Playoffs1985";
  const LeagueCopyResult r = CopyLeague(p, target.string(), true);
  ASSERT_TRUE(r.copied) << r.problem;
  EXPECT_TRUE(t.prompts().Failures().empty());
  for (const auto& [name, bytes] : test::Snapshot(target)) {
    // Compares the last three characters in folded case: BOX0001.BOX gives box from position 8. A
    // name shorter than three characters is taken whole, since the subtraction would wrap around.
    EXPECT_NE(FoldCase(name.substr(name.size() >= 3 ? name.size() - 3 : 0)), "box") << name;
  }
  EXPECT_TRUE(FileExists(target / kPlayerFileName));
  // Loads the directory again after the copy, so the team checks do not rest on the table SetUp
  // loaded.
  LoadTeamDirectory(p);
  // Team 3 has no opponent in its series yet and must still be kept.
  for (int team : {1, 2, 3}) EXPECT_EQ(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse, 1) << team;
  EXPECT_EQ(p.directory->TeamTable[4].TeamInUse, 0);
  EXPECT_EQ(TrimRight(p.directory->TeamTable[4].TeamCity), "");
  EXPECT_EQ(BlockLine(ReadPlayerAt(target, 1).SplitBattingLines, 1, kReplayKind).AtBats, 0);
  // The league it came from keeps all of it.
  EXPECT_EQ(BlockLine(ReadPlayerAt(source, 1).SplitBattingLines, 1, kReplayKind).AtBats, 80);
  EXPECT_TRUE(FileExists(source / "BOX0001.BOX"));
}

// Targets that are refused, each leaving every folder and the active league as they were.
TEST_F(LeagueCopy, TargetsThatCannotTakeTheCopyAreRefused) {
  Program& p = t.p();
  const fs::path seasons = source.parent_path().parent_path();
  fs::create_directories(seasons / "Full");
  WriteWholeFile(seasons / "Full" / "Teamdata", Bytes(10, 't'));
  // The first two cases name the same folder. With the closing slash an existing folder is refused
  // outright; without it the person is asked, and the scripted No ends the copy.
  struct Case {
    std::string target;
    const char* message;
    PromptAnswer answer;
  } cases[] = {
      {NormaliseFolderText((seasons / "Full").string()), " already exists!", PromptAnswer::Ok},
      {(seasons / "Full").string(), "Directory already exists, overwrite?", PromptAnswer::No},
      {(source / "Inside").string(), "inside the folder the league comes from", PromptAnswer::Ok},
      {source.string().substr(0, source.string().size() - 1), "the folder the league comes from", PromptAnswer::Ok},
      {(seasons / "Missing" / "Deeper").string(), "does not exist", PromptAnswer::Ok},
      {(seasons / "Bad name.").string(), "cannot be the name of a league folder", PromptAnswer::Ok},
  };
  // The cases share one league, so the active folder is checked after each of them and a change is
  // reported under the case that caused it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    t.prompts().ExpectMessage(c.message, c.answer);
    EXPECT_FALSE(CopyLeague(p, c.target, false).copied);
    EXPECT_TRUE(t.prompts().Failures().empty());
    EXPECT_EQ(fs::path(p.folders.ActiveLeagueFolder), source);
  }
  EXPECT_EQ(test::Snapshot(seasons / "Full").size(), 1u);
  EXPECT_FALSE(fs::exists(source / "Inside"));
  // Compares the whole snapshot, the probe file included, as no copy took place.
  EXPECT_EQ(test::Snapshot(source), before);
}

// A league folder without files: the message, and the empty copy becomes the league.
TEST(LeagueCopyOfNothing, AnEmptyLeagueFolderGivesAnEmptyActiveCopy) {
  test::TestProgram t;
  Program& p = t.p();
  t.SaveSettingsForThisLeague();
  // Emptied after the settings are saved, so nothing that step may put in the league folder is
  // left to copy.
  for (const auto& e : fs::directory_iterator(t.league())) fs::remove_all(e.path());
  const fs::path target = t.league().parent_path().parent_path() / "EmptyCopy";
  t.prompts().ExpectMessage("There are no files to install!");
  const LeagueCopyResult r = CopyLeague(p, target.string(), false);
  // The message is a notice, not a refusal: the copy still counts as made.
  ASSERT_TRUE(r.copied) << r.problem;
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), NormaliseFolderText(target.string()));
}

}  // namespace
}  // namespace bb

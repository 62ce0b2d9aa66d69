// Deleting league folders: refused outside the seasons folder, for the seasons folder
// itself, for the active league and for a folder that holds a folder; asked twice;
// a file that cannot be removed stops the run with the recent list unchanged; after
// a deletion the first ten recent entries that named the folder are gone.
#include "league/setup/league_folder_delete.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

class FolderDeletion : public ::testing::Test {
 protected:
  void SetUp() override {
    t.SaveSettingsForThisLeague();
    seasons = SeasonsFolder(t.p());
    for (const char* name : {"ZT2019", "ZT2020", "Outer"}) {
      fs::create_directories(seasons / name);
      for (const char* file : {"Teamdata", "ZTPLAYER", "ZTSCORES"}) WriteWholeFile(seasons / name / file, Bytes(20, 'x'));
    }
    fs::create_directories(seasons / "Outer" / "web");
  }
  std::vector<std::string>& Recent() { return t.p().settings->RecentLeagueFolders; }

  test::TestProgram t;
  fs::path seasons;
};

TEST_F(FolderDeletion, AFolderOfTheSeasonsFolderGoesAfterTwoYesesAndLeavesTheRecentList) {
  Program& p = t.p();
  const std::string first = NormaliseFolderText((seasons / "ZT2019").string());
  const std::string second = NormaliseFolderText((seasons / "ZT2020").string());
  // At entry 3 the folder is dropped from the list; at entry 12 it stays.
  Recent().resize(1);
  for (int i = 2; i <= 12; ++i) Recent().push_back(NormaliseFolderText((seasons / ("Other" + std::to_string(i))).string()));
  Recent()[2] = first;
  Recent()[11] = second;
  SaveRecentFolders(p);
  const std::size_t entries = Recent().size();
  for (const char* name : {"ZT2019", "ZT2020"}) {
    SCOPED_TRACE(name);
    t.prompts().ExpectMessage("Delete?", PromptAnswer::Yes);
    t.prompts().ExpectMessage("Please Confirm!", PromptAnswer::Yes);
    EXPECT_EQ(DeleteLeagueFolder(p, seasons / name), FolderDeleteOutcome::Deleted);
    EXPECT_TRUE(t.prompts().Failures().empty());
    EXPECT_FALSE(fs::exists(seasons / name));
  }
  LoadRecentFolders(p);
  ASSERT_EQ(Recent().size(), entries - 1);
  EXPECT_EQ(std::count(Recent().begin(), Recent().end(), first), 0);
  EXPECT_EQ(NormaliseFolderText(Recent().back()), second);
  EXPECT_TRUE(fs::exists(seasons / "Outer" / "Teamdata"));
}

// Refusals and a No: nothing is deleted and the list stays.
TEST_F(FolderDeletion, RefusedFoldersAndANoChangeNothing) {
  Program& p = t.p();
  const fs::path outside = t.root() / "elsewhere";
  fs::create_directories(outside);
  WriteWholeFile(outside / "Teamdata", Bytes(5, 'x'));
  Recent().push_back(NormaliseFolderText((seasons / "ZT2020").string()));
  SaveRecentFolders(p);
  const std::vector<std::string> recent = Recent();
  struct Case {
    fs::path folder;
    std::vector<std::pair<const char*, PromptAnswer>> prompts;
    FolderDeleteOutcome outcome;
  } cases[] = {
      {outside, {{"Double-Click A Valid Season Folder!", PromptAnswer::Ok}}, FolderDeleteOutcome::Refused},
      {seasons, {{"Double-Click A Valid Season Folder!", PromptAnswer::Ok}}, FolderDeleteOutcome::Refused},
      {seasons / ".." / "Seasons" / "ZT2020" / ".." / "..", {{"Double-Click A Valid Season Folder!", PromptAnswer::Ok}},
       FolderDeleteOutcome::Refused},
      {p.folders.ActiveLeagueFolder, {{"You Can't Delete The Active League Folder!", PromptAnswer::Ok}},
       FolderDeleteOutcome::Refused},
      {seasons / "Outer", {{"holds the folder web", PromptAnswer::Ok}}, FolderDeleteOutcome::Refused},
      {seasons / "ZT2020", {{"Delete?", PromptAnswer::No}}, FolderDeleteOutcome::Declined},
      {seasons / "ZT2020", {{"Delete?", PromptAnswer::Yes}, {"Please Confirm!", PromptAnswer::No}},
       FolderDeleteOutcome::Declined},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.string());
    for (const auto& [text, answer] : c.prompts) t.prompts().ExpectMessage(text, answer);
    EXPECT_EQ(DeleteLeagueFolder(p, c.folder), c.outcome);
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
  EXPECT_TRUE(FileExists(outside / "Teamdata"));
  EXPECT_TRUE(FileExists(seasons / "Outer" / "Teamdata"));
  EXPECT_TRUE(FileExists(seasons / "ZT2020" / "ZTSCORES"));
  EXPECT_EQ(Recent(), recent);
}

// The sub-folder of a league folder passes as a folder of the seasons folder: only it goes.
TEST_F(FolderDeletion, ALeaguesSubFolderGoesAndTheLeagueStays) {
  Program& p = t.p();
  WriteWholeFile(seasons / "Outer" / "web" / "index.html", Bytes(5, 'w'));
  t.prompts().ExpectMessage("Delete?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please Confirm!", PromptAnswer::Yes);
  EXPECT_EQ(DeleteLeagueFolder(p, seasons / "Outer" / "web"), FolderDeleteOutcome::Deleted);
  EXPECT_FALSE(fs::exists(seasons / "Outer" / "web"));
  EXPECT_TRUE(FileExists(seasons / "Outer" / "Teamdata"));
}

// A file that cannot be removed stops the run there: it is reported, the files after
// it and the folder stay, and the recent list still names the folder.
TEST_F(FolderDeletion, AFileThatCannotBeRemovedStopsTheRunAndIsReported) {
  Program& p = t.p();
  const std::string folder = NormaliseFolderText((seasons / "ZT2020").string());
  Recent().push_back(folder);
  SaveRecentFolders(p);
  t.prompts().ExpectMessage("Delete?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please Confirm!", PromptAnswer::Yes);
  t.prompts().ExpectMessage("ZTPLAYER cannot be removed");
  int tried = 0;
  const FileRemover stuck = [&](const fs::path& file) {
    ++tried;
    if (file.filename() == "ZTPLAYER") return false;
    return fs::remove(file);
  };
  EXPECT_EQ(DeleteLeagueFolder(p, seasons / "ZT2020", stuck), FolderDeleteOutcome::Failed);
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_TRUE(fs::exists(seasons / "ZT2020" / "ZTPLAYER"));
  EXPECT_TRUE(fs::exists(seasons / "ZT2020" / "ZTSCORES"));
  EXPECT_FALSE(fs::exists(seasons / "ZT2020" / "Teamdata"));
  EXPECT_EQ(tried, 2);
  EXPECT_EQ(NormaliseFolderText(Recent().back()), folder);
  LoadRecentFolders(p);
  EXPECT_EQ(NormaliseFolderText(p.settings->RecentLeagueFolders.back()), folder);
}

}  // namespace
}  // namespace bb

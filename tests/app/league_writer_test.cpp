// One writer per league, whichever way a second copy comes to it. The league is
// held by another copy of the program, in a process of its own and on a data root
// of its own; this copy's recent-league list names it first. No path that opens a
// league or writes into one (the start-up, the main window's activation, the
// scheduled games, a settings read of any menu, the recent-league list, the active
// season chooser, a copy over it, a journal naming it) makes it this copy's league or
// changes a byte of it; the person is told who holds it, once for what the program
// only remembered and at each choice of it. Once the holder ends, the league opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/game_start.h"
#include "app/startup.h"
#include "league/setup/active_league.h"
#include "league/setup/league_copy.h"
#include "platform/bytes/bytes.h"
#include "platform/locks/file_lock.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/league/league_lock.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/other_copy.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// Every file of a folder: its bytes and its time of change.
using FolderState = std::map<std::string, std::pair<Bytes, fs::file_time_type>>;
FolderState StateOf(const fs::path& folder) {
  FolderState s;
  for (const auto& e : fs::directory_iterator(folder))
    s[e.path().filename().string()] = {ReadWholeFile(e.path()), fs::last_write_time(e.path())};
  return s;
}

// A league of two fixture teams made by a program of its own, on another data root.
fs::path MakeLeagueElsewhere(test::TestProgram& maker) {
  maker.SaveSettingsForThisLeague();
  test::WriteFixtureLeagueOf(maker.p(), {1, 2});
  return fs::path(NormaliseFolderText(maker.p().folders.ActiveLeagueFolder.string()));
}

TEST(LeagueWriter, ALeagueAnotherCopyHoldsIsNeitherOpenedNorWrittenOnAnyPath) {
  test::TestProgram maker;
  const fs::path league = MakeLeagueElsewhere(maker);
  const std::string leagueText = league.string();
  // The maker lets go of it: the other copy, in its own process, holds it.
  maker.p().leagueLock.reset();
  test::OtherCopy other(league);
  const FolderState before = StateOf(league);

  test::TestProgram t;
  Program& p = t.p();
  CheckDataFoldersAndPackages(p);
  WriteFieldLines(RecentLeaguesFilePath(p), {TextField::Quoted(leagueText)});
  const std::string starter = NormaliseFolderText(StarterLeagueFolder(p).string());

  // The start-up: told once who holds it, and the run goes on in this copy's starter league.
  t.prompts().ExpectMessage("is in use by another copy");
  PrepareMainWindowData(p);
  RunStartupLoaders(p);
  ASSERT_EQ(t.prompts().Shown().size(), 1u);
  const std::string told = t.prompts().Shown().front();
  EXPECT_NE(told.find("process " + std::to_string(other.pid())), std::string::npos) << told;
  EXPECT_NE(told.find("/elsewhere/program"), std::string::npos) << told;
  EXPECT_EQ(p.folders.ActiveLeagueFolder.string(), starter);
  EXPECT_EQ(HeldLeagueFolder(p).string(), starter);
  // The list names the league in use first, the held one after it.
  ASSERT_GE(p.settings->RecentLeagueFolders.size(), 2u);
  EXPECT_EQ(p.settings->RecentLeagueFolders[0], starter);
  EXPECT_EQ(p.settings->RecentLeagueFolders[1], leagueText);

  // Everything that reads the settings again keeps this copy's league, silently.
  CompleteActivation(p);
  BeginActivation(p);
  PrepareScheduledGames(p, false);
  PrepareScheduledGames(p, true);
  LoadSetupFile(p);
  EXPECT_EQ(p.folders.ActiveLeagueFolder.string(), starter);
  EXPECT_EQ(t.prompts().Shown().size(), 1u) << "a remembered league is told of once";

  // Chosen by the person: refused with the message every time.
  const auto entryOf = [&] {
    const auto& recent = p.settings->RecentLeagueFolders;
    for (std::size_t i = 0; i < recent.size(); ++i)
      if (recent[i] == leagueText) return static_cast<int>(i) + 1;
    return 0;
  };
  ASSERT_GT(entryOf(), 0);
  t.prompts().ExpectMessage("is in use by another copy");
  EXPECT_FALSE(ChooseRecentLeague(p, entryOf()));
  t.prompts().ExpectMessage("is in use by another copy");
  EXPECT_FALSE(ChooseLeagueFromRecent(p, leagueText));
  t.prompts().ExpectMessage("is in use by another copy");
  EXPECT_FALSE(ChooseLeagueBySave(p, leagueText));
  EXPECT_EQ(p.folders.ActiveLeagueFolder.string(), starter);

  // Work that writes into a league folder before opening it: a copy over it.
  t.prompts().ExpectMessage("overwrite?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("is in use by another copy");
  const LeagueCopyResult copy = CopyLeague(p, leagueText.substr(0, leagueText.size() - 1), false);
  EXPECT_FALSE(copy.copied);
  EXPECT_NE(copy.problem.find("in use by another copy"), std::string::npos) << copy.problem;
  // Whatever names the folder by hand: its journal refuses it, its replay leaves it.
  try {
    Journal j(league);
    ADD_FAILURE() << "a journal of the held league was made";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("process " + std::to_string(other.pid())), std::string::npos) << e.what();
  }
  EXPECT_FALSE(ReplayJournal(league));
  EXPECT_EQ(p.folders.ActiveLeagueFolder.string(), starter);
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_TRUE(StateOf(league) == before) << "the held league was written to";

  // The holder ends: the league opens from the list.
  other.Kill();
  ASSERT_TRUE(ChooseRecentLeague(p, entryOf()));
  EXPECT_EQ(p.folders.ActiveLeagueFolder.string(), leagueText);
  EXPECT_EQ(HeldLeagueFolder(p).string(), leagueText);
}

}  // namespace
}  // namespace bb

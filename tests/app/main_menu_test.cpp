/*
 * Runs main menu commands without a window and checks what comes back. RunMenuCommand takes the
 * program and a command and returns a MenuOutcome; its kind says whether a window, web page or
 * document is to be opened, or whether nothing follows. The commands read and change the program's
 * shared state (session, working set, directory, rules), so the tests plant values there first and
 * look at them afterwards. A message has to be queued with ExpectMessage before the command that
 * shows it. Tests that need teams write the fixture league and make it the remembered one before
 * running a command.
 */
#include "app/main_menu.h"

#include <set>

#include <gtest/gtest.h>

#include "store/league/data_folders.h"
#include "engine/session/game_state.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "store/league/schedule.h"
#include "program/settings_state.h"
#include "store/league/team_directory.h"
#include "store/team_load_fixture.h"
#include "program/working_set.h"
#include "support/test_program.h"
#include "app/remembered_league.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

using C = MenuCommand;
using Kind = MenuOutcome::Kind;

TEST(MainMenu, EveryItemHasItsOwnCommandInAKnownMenu) {
  std::set<MenuCommand> seen;
  const auto& menus = MainMenuNames();
  for (const auto& item : MainMenuItems()) {
    EXPECT_TRUE(seen.insert(item.command).second) << item.caption;
    EXPECT_NE(std::find(menus.begin(), menus.end(), item.menu), menus.end()) << item.menu;
    EXPECT_FALSE(item.caption.empty());
  }
  EXPECT_EQ(TargetOf(C::Exhibition), MenuTarget::GameTeams);
  EXPECT_EQ(TargetOf(C::CleanLeagueFolder), MenuTarget::None);
  EXPECT_EQ(TargetOf(C::BarPlay), MenuTarget::ScheduledGames);
  EXPECT_EQ(TargetOf(C::AuthorTools), MenuTarget::AuthorTools);
  // The settings' start-up screen.
  test::TestProgram t;
  // The numbers 1 to 7 each lead to a command, while 0 and 8, just outside that range, lead to
  // none. The command is compared as an optional, so an empty result is a checked answer and not a
  // failure.
  const std::pair<int, std::optional<MenuCommand>> screens[] = {{0, std::nullopt},       {1, C::ScheduledGame},
                                                                {2, C::Rosters},        {3, C::BarDatabase},
                                                                {4, C::BarLeaders},     {5, C::DraftPlayers},
                                                                {6, C::BarEncyclopedia}, {7, C::ActiveSeason},
                                                                {8, std::nullopt}};
  for (const auto& [value, command] : screens) {
    t.p().settings->record.Set(setting::StartUpScreen, static_cast<std::uint8_t>(value));
    EXPECT_EQ(StartUpScreenCommand(t.p()), command) << value;
  }
  // The bar's labels in their order; label 13 ends the program.
  EXPECT_EQ(BarCommand(0), C::BarPlay);
  EXPECT_EQ(BarCommand(9), C::BarRules);
  EXPECT_EQ(BarCommand(13), C::Exit);
}

TEST(MainMenu, MenusFollowTheGameAndTheConnection) {
  // Each row gives the three session flags as the Y or N texts the program stores, then the
  // expected answers. Read the last row as a game hosted over a connection: the game menus are
  // off, the internet and utilities state has no value, the host items are off and chat is on.
  struct Case {
    const char* inGame;
    const char* host;
    const char* client;
    bool gameMenus;
    bool internetUtilitiesSet;
    bool hostItem;
    bool chat;
  } cases[] = {
      {"N", "N", "N", true, true, true, false},
      {"N", "Y", "N", true, true, false, true},
      {"N", "N", "Y", true, true, false, true},
      {"Y", "N", "N", false, false, true, false},
      {"Y", "Y", "N", false, false, false, true},
  };
  for (const auto& c : cases) {
    test::TestProgram t;
    t.p().session.GameInProgress = c.inGame;
    t.p().session.InternetHostFlag = c.host;
    t.p().session.InternetClientFlag = c.client;
    MenuStates s = ComputeMenuStates(t.p());
    EXPECT_EQ(s.gameMenusEnabled, c.gameMenus) << c.inGame << c.host << c.client;
    // The state is optional: it has a value in the three rows without a game and none in the two
    // with one. Just its presence is compared here, not whether it says on or off.
    EXPECT_EQ(s.internetAndUtilities.has_value(), c.internetUtilitiesSet);
    for (C item : {C::HostGameSession, C::JoinGameSession, C::FindIpAddress, C::OpenPort, C::ForwardPort})
      EXPECT_EQ(InternetItemState(t.p(), item), c.hostItem);
    EXPECT_EQ(InternetItemState(t.p(), C::Chat), c.chat);
    // Disconnect follows the connection as Chat does: without one it leads nowhere.
    EXPECT_EQ(InternetItemState(t.p(), C::Disconnect), c.chat);
  }
  for (const char* menu : {"Play", "Setup", "Organize", "Reports", "Help", "Draft", "Ballparks", "Import", "Export",
                           "Install"})
    EXPECT_TRUE(IsGameMenu(menu)) << menu;
  for (const char* menu : {"Internet", "Utilities", "User Mods"}) EXPECT_FALSE(IsGameMenu(menu)) << menu;
}

class MenuCommandTest : public ::testing::Test {
 protected:
  void InUse(int team) { t.p().directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse = 1; }
  MenuOutcome Run(C c) { return RunMenuCommand(t.p(), c); }
  void ExpectOpens(C c, MenuTarget target) {
    MenuOutcome o = Run(c);
    EXPECT_EQ(o.kind, Kind::Open) << static_cast<int>(c);
    EXPECT_EQ(o.target, target) << static_cast<int>(c);
  }
  // Fits refusals whose title and text are the same words, because the shown entry is compared as
  // title, colon, space, text. For "No teams available!" that is "No teams available!: No teams
  // available!".
  void ExpectRefused(C c, const std::string& text) {
    t.prompts().ExpectMessage(text);
    EXPECT_EQ(Run(c).kind, Kind::Nothing);
    ASSERT_FALSE(t.prompts().Shown().empty());
    EXPECT_EQ(t.prompts().Shown().back(), text + ": " + text);  // text is also the title
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  test::TestProgram t;
};

TEST_F(MenuCommandTest, ALeagueWithoutTeamsRefusesTheTeamItems) {
  ExpectRefused(C::TeamInformation, "This league does not contain any teams!");
  ExpectRefused(C::TeamReports, "This league does not contain any teams!");
  ExpectRefused(C::DraftPlayers, "There are no teams in this league!");
  ExpectRefused(C::Managers, "No teams available!");
  ExpectRefused(C::Transactions, "This function is only available in a league with teams!");
  EXPECT_EQ(t.p().working->CurrentTeam, 0);
}

TEST_F(MenuCommandTest, OnlyFurtherTeamsOpenSomeItemsAndRefuseOthers) {
  test::WriteFixtureLeague(t.p());
  test::RememberActiveLeague(t.p());
  for (int team : {1, 2}) {
    // The record is read once and written twice. The copy at team + 200 has to go out before
    // TeamInUse is cleared, or 201 and 202 would be out of use as well. Afterwards 1 and 2 are out
    // of use and 201 and 202 take their place.
    TeamRecord r = ReadTeamRecord(t.p(), team);
    WriteTeamRecord(t.p(), team + 200, r);  // the same teams as 201 and 202
    r.TeamInUse = 0;
    WriteTeamRecord(t.p(), team, r);
  }
  LoadTeamDirectory(t.p());
  ASSERT_EQ(ActiveTeamCount(t.p()), 2);
  // The search takes a first and a last team number and answers 0 when no team in that range is in
  // use. From 1 to 80 there is none; from 1 to 240 the lowest one is 201.
  EXPECT_EQ(LowestActiveTeam(t.p(), 1, 80), 0);
  EXPECT_EQ(LowestActiveTeam(t.p(), 1, 240), 201);
  ExpectRefused(C::Managers, "No teams available!");
  ExpectRefused(C::Transactions, "This function is only available in a league with teams!");
  ExpectOpens(C::TeamInformation, MenuTarget::TeamInformation);
  EXPECT_EQ(t.p().session.TeamInfoScope, "LEAGUE");
  EXPECT_EQ(t.p().session.TeamEditMode, "MODIFY");
  ExpectOpens(C::TeamReports, MenuTarget::TeamReports);
  // The main menu's draft starts with no team on the clock and nobody picked.
  t.p().working->DraftPool.DraftingTeam = 202;
  // Values other than 0 are planted in both fields, so that the zeros checked after the command
  // can come from nothing but its reset.
  t.p().working->DraftPool.SelectedPlayerIndex = 5;
  ExpectOpens(C::DraftPlayers, MenuTarget::Draft);
  EXPECT_EQ(t.p().working->DraftPool.DraftingTeam, 0);
  EXPECT_EQ(t.p().working->DraftPool.SelectedPlayerIndex, 0);
  // The team reports work in slot 1, which a game in progress holds.
  t.p().session.GameInProgress = "Y";
  EXPECT_EQ(Run(C::TeamReports).kind, Kind::Nothing);
  EXPECT_EQ(Run(C::BarTeamReports).kind, Kind::Nothing);
  EXPECT_EQ(t.prompts().Beeps(), 2);
}

TEST_F(MenuCommandTest, ManagersAndTransactionsLoadTheFirstLeagueTeam) {
  test::WriteFixtureLeague(t.p());
  test::RememberActiveLeague(t.p());
  ExpectOpens(C::Managers, MenuTarget::Managers);
  EXPECT_EQ(t.p().working->CurrentTeam, 1);
  EXPECT_EQ(t.p().working->SlotTeamNumber[1], 1);
  EXPECT_EQ(Trim(t.p().working->PlayerTable[1][1].LastName), "PlayerAl");
  // In an internet game the transactions first ask to disconnect.
  t.p().session.InternetClientFlag = "Y";
  t.prompts().ExpectMessage("Disconnect From Internet Opponent And View Rosters?", PromptAnswer::No);
  EXPECT_EQ(Run(C::Transactions).kind, Kind::Nothing);
  EXPECT_EQ(t.p().session.InternetClientFlag, "Y");
  t.prompts().ExpectMessage("Disconnect From Internet Opponent And View Rosters?", PromptAnswer::Yes);
  ExpectOpens(C::Transactions, MenuTarget::Transactions);
  EXPECT_EQ(t.p().session.InternetClientFlag, "N");
}

TEST_F(MenuCommandTest, RostersFromTheBarAskBeforeLeavingAnInternetGame) {
  t.p().session.InternetHostFlag = "Y";
  t.p().session.GameInProgress = "Y";
  // A mark in the lineup of the game. After No the flags keep their values; after Yes the game
  // state is cleared with them and this 7 has become 0.
  t.p().game->BattingOrder[1][3] = 7;
  t.prompts().ExpectMessage("Disconnect From Internet Opponent And View Rosters?", PromptAnswer::No);
  EXPECT_EQ(Run(C::BarRosters).kind, Kind::Nothing);
  EXPECT_EQ(t.p().session.InternetHostFlag, "Y");
  EXPECT_EQ(t.p().session.GameInProgress, "Y");
  t.prompts().ExpectMessage("Disconnect?", PromptAnswer::Yes);
  ExpectOpens(C::BarRosters, MenuTarget::Rosters);
  EXPECT_EQ(t.p().session.InternetHostFlag, "N");
  EXPECT_EQ(t.p().session.GameInProgress, "N");
  EXPECT_EQ(t.p().game->BattingOrder[1][3], 0);
  // Without a connection nothing is asked.
  ExpectOpens(C::BarRosters, MenuTarget::Rosters);
}

TEST_F(MenuCommandTest, ConfirmationsDecideWhetherTheWindowOpens) {
  t.prompts().ExpectMessage("Warning: Changing era info has a significant impact on game results!", PromptAnswer::No);
  EXPECT_EQ(Run(C::HistoricalEraData).kind, Kind::Nothing);
  t.prompts().ExpectMessage("Continue?", PromptAnswer::Yes);
  ExpectOpens(C::HistoricalEraData, MenuTarget::EraData);
  EXPECT_NE(t.prompts().Shown().back().find("WARNING!: "), std::string::npos);

  t.prompts().ExpectMessage("Import historical team colors from 'ZTHistoricalColors.txt'?", PromptAnswer::No);
  EXPECT_EQ(Run(C::ImportHistoricalTeamColors).kind, Kind::Nothing);
  t.prompts().ExpectMessage("Import historical team colors", PromptAnswer::Yes);
  ExpectOpens(C::ImportHistoricalTeamColors, MenuTarget::HistoricalTeamColors);
}

TEST_F(MenuCommandTest, TheScheduleAsksOnlyOnceGamesWerePlayed) {
  test::WriteFixtureLeague(t.p());
  test::RememberActiveLeague(t.p());
  SaveSchedule(t.p());
  ExpectOpens(C::Schedule, MenuTarget::Schedule);  // no question
  // One entry with status P is enough to bring up the question. It is saved too, so that the
  // schedule file and the table in memory agree when the command looks.
  t.p().calendar->ScheduleTable[2].ScheduledGameStatus = 'P';
  SaveSchedule(t.p());
  t.prompts().ExpectMessage("Warning: Games have already been played! Continue?", PromptAnswer::No);
  EXPECT_EQ(Run(C::Schedule).kind, Kind::Nothing);
  t.prompts().ExpectMessage("Warning: Games have already been played! Continue?", PromptAnswer::Yes);
  ExpectOpens(C::Schedule, MenuTarget::Schedule);
}

TEST_F(MenuCommandTest, BeepsForChatWithoutAConnectionAndRulesOnAClient) {
  EXPECT_EQ(Run(C::Chat).kind, Kind::Nothing);
  EXPECT_EQ(t.prompts().Beeps(), 1);
  t.p().session.InternetClientFlag = "Y";
  ExpectOpens(C::Chat, MenuTarget::InternetChat);
  EXPECT_EQ(Run(C::Rules).kind, Kind::Nothing);
  // The count runs on through the test: the first beep is for chat without a connection, the
  // second for the rules on a client. Opening the chat in between added none.
  EXPECT_EQ(t.prompts().Beeps(), 2);
  t.p().session.InternetClientFlag = "N";
  ExpectOpens(C::Rules, MenuTarget::Rules);
}

TEST_F(MenuCommandTest, HighlightsNeedOneRecordCountedWithItsRounding) {
  // The limit lies between 169 and 170 bytes: 169 still counts as no highlight, 170 is enough, and
  // so is 1700, ten times that. The file's bytes have the same value in each round, so its size
  // alone makes the difference.
  struct Case {
    std::size_t bytes;
    bool opens;
  } cases[] = {{0, false}, {169, false}, {170, true}, {1700, true}};
  for (const auto& c : cases) {
    WriteWholeFile(t.p().LeagueFile("Highlights"), Bytes(c.bytes, 1));
    if (c.opens) {
      ExpectOpens(C::Highlights, MenuTarget::Highlights);
    } else {
      ExpectRefused(C::Highlights, "There are no highlights available!");
    }
  }
}

TEST_F(MenuCommandTest, DisconnectAndThePortAdviceChangeNoFirewall) {
  t.p().session.InternetHostFlag = "Y";
  t.p().game->NetLocalSide = 1;
  t.p().game->NetRemoteSide = 2;
  EXPECT_EQ(Run(C::Disconnect).kind, Kind::Disconnected);
  EXPECT_EQ(t.p().session.InternetHostFlag, "N");
  EXPECT_EQ(t.p().game->NetLocalSide, 0);
  EXPECT_EQ(t.p().game->NetRemoteSide, 0);

  t.prompts().ExpectMessage("does not change your firewall");
  MenuOutcome o = Run(C::OpenPort);
  EXPECT_EQ(o.kind, Kind::Nothing);
  EXPECT_TRUE(o.rebuildOpeningPage);
  EXPECT_NE(OpenPortAdvice().find("port 1452"), std::string::npos);
  // Forwarding is left to the person, who is told which port and where.
  t.prompts().ExpectMessage("forward TCP port 1452");
  EXPECT_EQ(Run(C::ForwardPort).kind, Kind::Nothing);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(MenuCommandTest, PagesAreFixedAddressesAndDocumentsComeFromTheProgramFolder) {
  struct Case {
    C command;
    // The item's own words for a page that cannot be opened. An empty text means that the item has
    // none; the window then falls back on its general message about the web browser, as the window
    // tests show for the newsletter.
    const char* failure;
  } pages[] = {{C::ForumFaq, ""},
               {C::CheckForUpdates, "Unable To Find Find Page!"},
               {C::NewsletterSignUp, ""},
               {C::SocialPage, ""},
               {C::VisitMaker, "Unable To Find Find Page!"},
               {C::ShopForSeasons, "Unable To Connect To Page!"},
               {C::FreeVirtualNetwork, ""},
               {C::InternetPlayTips, ""},
               {C::FindIpAddress, "Your current IP address is "}};
  for (const auto& c : pages) {
    MenuOutcome o = Run(c.command);
    EXPECT_EQ(o.kind, Kind::WebPage);
    EXPECT_EQ(o.address.rfind("https://", 0), 0u) << o.address;
    EXPECT_EQ(o.failureText, c.failure);
  }
  EXPECT_EQ(Run(C::FindIpAddress).failureTitle, "Current IP Address");

  std::string folder = t.p().folders.ProgramFolder.string();
  ExpectRefused(C::Manual, "Unable to locate '2024 Varnix Baseball Manual.pdf' in " + folder);
  EXPECT_FALSE(FileExists(t.p().ProgramFile("2024 Varnix Baseball Manual.pdf")));  // probing creates nothing
  // 99 bytes are one too few: a file that short is reported as if it were not there. With 100
  // bytes the document is handed over, so the size decides and not the mere presence of the file.
  WriteWholeFile(t.p().ProgramFile("2024 Varnix Baseball Manual.pdf"), Bytes(99, '%'));
  ExpectRefused(C::Manual, "Unable to locate '2024 Varnix Baseball Manual.pdf' in " + folder);
  WriteWholeFile(t.p().ProgramFile("2024 Varnix Baseball Manual.pdf"), Bytes(100, '%'));
  MenuOutcome manual = Run(C::Manual);
  EXPECT_EQ(manual.kind, Kind::Document);
  EXPECT_EQ(manual.document, t.p().ProgramFile("2024 Varnix Baseball Manual.pdf"));
  ExpectRefused(C::AboutMods, "Unable to locate Varnix PC Mods.pdf in " + folder);
}

TEST_F(MenuCommandTest, ItemsSetTheModesOfTheWindowsTheyOpen) {
  ExpectOpens(C::BackupDatabase, MenuTarget::CopyDatabase);
  EXPECT_EQ(t.p().session.CopyDatabaseMode, "COPY");
  t.p().session.GameInProgress = "Y";
  ExpectOpens(C::DefaultTeamManagers, MenuTarget::DefaultManagers);
  EXPECT_EQ(t.p().session.DefaultsScope, "ALL");
  EXPECT_EQ(t.p().session.GameInProgress, "N");
  // The slot count follows the league rules: it stays 9 at first and becomes 10 once UseDhLeague2
  // is set to 1.
  t.p().session.LineupSlotCount = 9;
  ExpectOpens(C::CreateAllStarTeams, MenuTarget::AllStarTeams);
  EXPECT_EQ(t.p().session.LineupSlotCount, 9);
  t.p().rules->LeagueRules.UseDhLeague2 = 1;
  ExpectOpens(C::CreateAllStarTeams, MenuTarget::AllStarTeams);
  EXPECT_EQ(t.p().session.LineupSlotCount, 10);
  ExpectOpens(C::EditAllTimeRecords, MenuTarget::EditRecords);
  // Both record items open the same window, so the folder left in the rules tells them apart: one
  // under the test's root for the all-time records, the active league's own folder for the league
  // records.
  EXPECT_EQ(t.p().rules->RecordsFolder, t.root() / "drive" / "quorvant-data" / "baseball");
  ExpectOpens(C::EditLeagueRecords, MenuTarget::EditRecords);
  EXPECT_EQ(t.p().rules->RecordsFolder, t.p().folders.ActiveLeagueFolder);
  t.p().session.BusyFlag = 0;
  ExpectOpens(C::FreeAgentDeletionTool, MenuTarget::DeleteBulkFreeAgents);
  EXPECT_EQ(t.p().session.BusyFlag, 1);
  ExpectOpens(C::BarSeason, MenuTarget::ActiveSeason);
  EXPECT_EQ(t.p().session.BusyFlag, 0);
  ExpectOpens(C::PlayerSearch, MenuTarget::PlayerSearch);
  // The layouts are the game preferences' own: the item says where.
  t.prompts().ExpectMessage("\"Game Preferences\", on its \"Box and Reports\" tab");
  EXPECT_EQ(Run(C::BoxScoreLayouts).kind, Kind::Nothing);
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(Run(C::Exit).kind, Kind::Exit);
}

TEST_F(MenuCommandTest, TheNewsWindowGetsThePlayersOfTheTeamsAndThePool) {
  test::WriteFixtureLeague(t.p());
  test::RememberActiveLeague(t.p());
  PlayerRecord loose = test::FixturePlayer(9, 1, "No", "Team", false);
  // Two players outside the fixture teams are told apart by their team number: 0 is left out of
  // the table, 99 is taken in as a free agent. The number is changed before the record is written,
  // since the command finds these players through their saved records.
  loose.PlayerTeamNumber = 0;
  WritePlayerRecord(t.p(), loose);
  PlayerRecord pool = test::FixturePlayer(10, 1, "Free", "Agent", false);
  pool.PlayerTeamNumber = 99;
  WritePlayerRecord(t.p(), pool);
  ExpectOpens(C::News, MenuTarget::News);
  const auto& table = t.p().working->LeaguePlayerTable;
  ASSERT_EQ(table.size(), 10u);  // entry 0 unused, players 1..8 and the free agent
  // Player 10 sits at entry 9, because player 9 was left out. An entry's index is therefore not
  // the player's number.
  EXPECT_EQ(Trim(table[9].LastName), "Agent");
  t.p().session.GameInProgress = "Y";
  AfterMenuTarget(t.p(), C::News);
  EXPECT_EQ(t.p().session.GameInProgress, "N");
}

TEST_F(MenuCommandTest, TheTeamComparisonRecomputesEveryTeamsTotals) {
  test::WriteFixtureLeague(t.p());
  test::RememberActiveLeague(t.p());
  // A wrong total in memory alone. Had the command kept it, the check below would see 1 and not
  // 680, which is 210 + 220 + 230 + 20.
  t.p().directory->TeamTable[1].TeamBattingLines[TeamLineIndex(1, 1)].AtBats = 1;
  ExpectOpens(C::BarCompare, MenuTarget::LeagueReports);
  // Team 1's real at-bats against left-handers: players 1..3 (210, 220, 230) and the pitcher's 20.
  EXPECT_EQ(t.p().directory->TeamTable[1].TeamBattingLines[TeamLineIndex(1, 1)].AtBats, 680);
  EXPECT_GT(t.p().directory->TeamTable[2].TeamPitchingTotals[0].OutsPitched, 0);
}

TEST_F(MenuCommandTest, RosterAnalysisTalliesEveryTeamAfresh) {
  test::WriteFixtureLeague(t.p());
  test::RememberActiveLeague(t.p());
  auto& tables = t.p().directory->RosterAnalysis;
  tables.RosterPlayerCount[77] = 9;  // left over from an earlier run
  ExpectOpens(C::RosterAnalysis, MenuTarget::RosterAnalysis);
  EXPECT_EQ(tables.RosterPlayerCount[77], 0);
  EXPECT_GT(tables.RosterPlayerCount[1], 0);
  EXPECT_GT(tables.RosterPlayerCount[2], 0);
  // A copy, while tables is a reference to the live data. With a reference here the last check
  // would compare the table with itself and hold whatever the second run did.
  const auto once = tables.RosterPlayerCount;
  ExpectOpens(C::RosterAnalysis, MenuTarget::RosterAnalysis);  // run again: counted once, not twice
  EXPECT_EQ(tables.RosterPlayerCount, once);
}

TEST_F(MenuCommandTest, NarratorTranslationsWaitWhileTheOpponentHasTheCall) {
  // Of the four combinations one refuses: a host whose opponent has the call. The state of the
  // call does not matter while the host flag is N.
  struct Case {
    const char* host;
    bool opponentHasCall;
    bool opens;
  };
  // Running total of the beeps expected so far. It grows by one in the refused round, so a beep in
  // another round would show as well.
  int beeps = 0;
  for (const Case c : {Case{"N", false, true}, Case{"N", true, true}, Case{"Y", false, true}, Case{"Y", true, false}}) {
    t.p().session.InternetHostFlag = c.host;
    t.p().session.OpponentHasCall = c.opponentHasCall;
    MenuOutcome o = Run(C::EditNarratorTranslations);
    EXPECT_EQ(o.kind, c.opens ? Kind::Open : Kind::Nothing) << c.host << c.opponentHasCall;
    if (c.opens) { EXPECT_EQ(o.target, MenuTarget::TranslationEditor); }
    if (!c.opens) ++beeps;
    EXPECT_EQ(t.prompts().Beeps(), beeps);
  }
}

}  // namespace
}  // namespace bb

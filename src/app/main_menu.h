// The main window's menu bar and command bar as the engine sees them: every item,
// the checks and preparation it runs, its confirmations and refusals, and what it
// leads to (a window, a web page, a document, or nothing more). The window code
// only shows the items, asks the engine, and opens what the engine names.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bb {

struct Program;

// What the items lead to: windows of other areas, and routines of other areas
// reached the same way. The window code knows which of them exist; an item whose
// target does not exist yet is shown disabled.
enum class MenuTarget {
  None,
  // Games
  GameTeams, ScheduledGames, ResumeGame, Playoffs,
  // Organize
  TeamInformation, Rosters, Managers, LeagueResetTools, Rules, EraData, Schedule, EditRecords, DefaultRatings,
  DefaultManagers, PlayerSearch, ModelLeague, AllStarTeams, Transactions, AddressBook, NicknameEdit,
  // Reports
  MainReports, LeagueReports, TeamReports, TeamVsTeamLogs, RosterAnalysis, StandingsByDate, GameRecaps, BoxSearch,
  GameFilms, HomeRoadByMonth, TeamVsTeamChart, LeagueGamesPlayed, Highlights, CreateWebsite, News, MatchupAnalysis,
  QuickLeagueReport, Encyclopedia,
  // Draft
  Draft, DraftOrder, DraftGeneralManagers, DraftEligibility, DeleteBulkFreeAgents,
  // Ballparks
  ParkData, ParkLayouts,
  // Internet
  InternetHost, InternetClient, InternetChat,
  // Setup and Install
  ActiveSeason, GamePreferences, InstallSeason, PlayByPlayDescriptions, CustomSounds,
  // Import and Export
  ImportGames, ImportManagers, ImportParkLayouts, ImportTeamColors, ImportPhotoAssignments, HistoricalTeamColors,
  ImportPlayerSpreadsheet, ExportGames, ZipLeagueFiles,
  // Utilities
  BlankLeague, NewBlankTeams, NewDraftLeague, CopyDatabase, Synchronize, CleanPhotos, DeleteLeagueFolders,
  TranslationEditor, ProjectionUpdate,
  // User Mods and Help
  ModTools, ModCreateZips, ModInstallZips, About,
  // Hidden keys
  AuthorTools, LeagueStatCheck,
  // The game screen, where the game windows lead once a game is set up
  GameScreen,
  // Windows the roster window's moves open: the trade and multiple-move windows, the
  // player editor, the player import, the photo assignment and the printed cards
  TradePlayer, MoveMultiplePlayers, PlayerEditor, ImportPlayers, PlayerPhotos, PlayerCards,
  // The roster window's player statistics editor
  PlayerStatEditor,
  // The league-wide player windows the player tables are built for: the player
  // database and the leader boards
  PlayerDatabase, LeaderBoards,
  // The roster hub's team tools: a team moved to another number, teams imported from
  // another league, teams deleted
  MoveTeams, ImportTeams, DeleteTeams,
};

enum class MenuCommand {
  // Play
  Exhibition, UnscheduledGame, ScheduledGame, ResumeGame, PlayoffGame,
  // Organize
  TeamInformation, Rosters, Managers, LeagueTools, Rules, HistoricalEraData, Schedule, EditLeagueRecords,
  EditAllTimeRecords, DefaultPlayerRatings, DefaultTeamManagers, PlayerSearch, ModelLeague, CreateAllStarTeams,
  Transactions, LeagueAddressBook, EditNicknames,
  // Reports
  PlayerReport1, PlayerReport2, PlayerReport3, PlayerReport4, PlayerReport5, PlayerReport6, PlayerReport7,
  PlayerReport8, PlayerReport9, PlayerReport10, PlayerReport11, PlayerReport12, PlayerReport13,
  TeamReports, TeamCompare, TeamVsTeamGameLogs, RosterAnalysis, StandingsByDate, GameRecaps, BoxSearch, GameFilms,
  HomeAndRoadByMonth, TeamVsTeamChart, LeagueGamesPlayed, Salaries, AllStars, Records, Injuries, TopPerformances,
  HittingStreaks, ManagerOfTheYear, Highlights, CreateWebsite, News, MatchupAnalysis, QuickLeagueReport,
  // Draft
  DraftPlayers, ModifyDraftOrder, ModifyGeneralManagers, DraftEligibilityRules, FreeAgentDeletionTool,
  // Ballparks
  ParkData, ParkLayouts,
  // Internet
  HostGameSession, JoinGameSession, FindIpAddress, Disconnect, OpenPort, ForwardPort, FreeVirtualNetwork,
  InternetPlayTips, Chat,
  // Setup
  ActiveSeason, GamePreferences, BoxScoreLayouts, SetupInstallSeason, PlayByPlay, CustomSounds,
  // Import
  ImportGames, ImportManagers, ImportParkInformation, ImportTeamColors, ImportPhotoAssignments,
  ImportHistoricalTeamColors, ImportPlayerSpreadsheet,
  // Export
  ExportGames, ExportZipLeagueFiles,
  // Utilities
  UtilitiesZipLeagueFiles, CreateBlankLeague, CreateNewBlankTeams, CreateNewDraftLeague, BackupDatabase,
  CreatePlayoffDatabase, SynchronizeLeagueFiles, CleanLeagueFolder, DeleteUnusedPictures, DeleteFormReferences,
  DeleteLeagueFolders, ClearOriginalTeams, EditNarratorTranslations, ClearRecentSeasons, UpdateProjectionData,
  // Install
  InstallSeason, ReinstallStadiums, ReinstallSounds, ReinstallLogos,
  // User Mods
  ModTools, CreateUserImageZips, InstallUserImageZips, SavePhotoAssignments, RestorePhotoAssignments,
  ImportPastPhotoAssignments, AboutMods,
  // Help
  Manual, ForumFaq, CheckForUpdates, NewsletterSignUp, SocialPage, VisitMaker, ShopForSeasons, AboutProgram,
  // Exit
  Exit,
  // The command bar's own variants
  BarPlay, BarExhibition, BarRosters, BarStandings, BarDatabase, BarLeaders, BarCompare, BarTeamReports,
  BarEncyclopedia, BarRules, BarTools, BarSetup, BarSeason,
  // Hidden keys: Alt-D and Alt-L
  AuthorTools, LeagueStatCheck,
  // Reports > Standings
  StandingsReplay, StandingsReal, StandingsReplayReal,
};

// One item of the menu bar: its menu, submenu (empty for none), caption, and the
// target it needs (None for items the main window does on its own).
struct MenuItem {
  MenuCommand command;
  std::string menu;
  std::string submenu;
  std::string caption;
  MenuTarget target = MenuTarget::None;
};

// Every menu item in menu-bar order (the bar's variants and hidden keys are not listed).
const std::vector<MenuItem>& MainMenuItems();
// The menus in menu-bar order.
const std::vector<std::string>& MainMenuNames();
// The target of any command, bar variants and hidden keys included.
MenuTarget TargetOf(MenuCommand command);

// What a command led to.
struct MenuOutcome {
  enum class Kind {
    Nothing,   // done, declined or refused (the engine already told the person)
    Open,      // open `target`
    WebPage,   // open `address` with the desktop's handler
    Document,  // open `document` with the desktop's handler
    Exit,      // end the program
    Disconnected,  // the internet connection was dropped: the window hides its label
  };
  Kind kind = Kind::Nothing;
  MenuTarget target = MenuTarget::None;
  std::string address;
  std::filesystem::path document;
  // For web pages: what to tell when the page cannot be opened (empty = nothing).
  std::string failureText;
  std::string failureTitle;
  bool rebuildOpeningPage = false;  // the opening page is rebuilt afterwards
  static MenuOutcome Open(MenuTarget t) {
    MenuOutcome o;
    o.kind = Kind::Open;
    o.target = t;
    return o;
  }
};

// Whether an item leads anywhere yet, with `has` telling which targets exist: its own
// target, and for the items that go on to a further window (the player database, the
// encyclopedia, the leader boards) that one too; an item with no action at all leads
// nowhere. The window shows such an item disabled. A document's item always leads
// somewhere: to the document, or to the message saying where it was looked for.
bool MenuItemLeadsSomewhere(MenuCommand command, const std::function<bool(MenuTarget)>& has);

// Runs a command's checks and preparation.
MenuOutcome RunMenuCommand(Program& p, MenuCommand command);
// What a command does after the window it opened has closed.
void AfterMenuTarget(Program& p, MenuCommand command);

// Menu states at activation. While a game is in progress the ten game menus are
// disabled and the rest left as they are; otherwise all menus are enabled and the
// internet items follow the connection.
struct MenuStates {
  bool gameMenusEnabled = true;                   // Play, Setup, Organize, Reports, Help, Draft, Ballparks,
                                                  // Import, Export, Install
  std::optional<bool> internetAndUtilities;       // unset: left as they are
  bool connected = false;                         // host or client of an internet game
};
MenuStates ComputeMenuStates(const Program& p);
// True for the menus that a game in progress disables.
bool IsGameMenu(const std::string& menu);
// The main window's menus closed while a game is on the game screen.
bool IsClosedDuringGame(const std::string& menu);
// The enabled state of an internet item by the connection, or unset for items the
// connection does not decide.
std::optional<bool> InternetItemState(const Program& p, MenuCommand command);
// The same for the menu in its connected state (`connected`) or not.
std::optional<bool> InternetItemState(bool connected, MenuCommand command);

// The screen the settings name for the first painting of the opening page in a run:
// 1 the scheduled games, 2 the rosters, 3 the database, 4 the leaders, 5 the draft,
// 6 the encyclopedia, 7 the active league chooser; unset for 0 and any other value.
std::optional<MenuCommand> StartUpScreenCommand(const Program& p);
// The same for a start-up screen choice 0..7 ("None" and any other number: none).
std::optional<MenuCommand> StartUpScreenCommand(int choice);

// The command bar label i (0..13) as a command; Exit for label 13.
MenuCommand BarCommand(int label);

// Counts of the team table the items check.
int ActiveTeamCount(const Program& p);
// The lowest team number in use within first..last (0 when none).
int LowestActiveTeam(const Program& p, int first, int last);

// The text that tells how to let internet opponents reach this computer.
std::string OpenPortAdvice();
// What Internet > "Forward Port 1452" tells: the router is left to the person.
std::string ForwardPortAdvice();
// What Setup > "Box Score And Report Layouts" tells: where the layouts are set.
std::string BoxScoreLayoutsAdvice();

}  // namespace bb

/*
 * Holds the main window's menus as a table and does what a chosen command needs before its window
 * can open. RunMenuCommand makes the checks, asks the questions, loads the files and sets the
 * shared flags in Program, then returns a MenuOutcome naming the window, page or document for the
 * caller to open. When that window has closed, AfterMenuTarget takes the same command and finishes
 * or resets what the preparation began. The functions at the end work out from the session flags
 * and the available windows what should be enabled.
 */
#include "app/main_menu.h"

#include <algorithm>
#include <map>

#include "store/league/data_folders.h"
#include "app/game_start.h"
#include "app/media_packages.h"
#include "program/program.h"
#include "program/report_state.h"
#include "engine/session/game_state.h"
#include "league/internet/net_link.h"
#include "league/league_utilities.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "store/catalog/ballparks.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/settings/photo_assignments.h"
#include "records/player/player_file_image.h"
#include "store/league/record_book.h"
#include "program/rules_state.h"
#include "store/league/schedule.h"
#include "store/settings/settings.h"
#include "program/settings_state.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "records/team_record.h"
#include "store/team/team_totals.h"
#include "roster/analysis/roster_analysis.h"
#include "program/working_set.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

using C = MenuCommand;
using T = MenuTarget;
using Kind = MenuOutcome::Kind;

// The maker's pages. The maker keeps them under its own name; these are the only
// addresses the program opens.
constexpr const char* kSiteHome = "https://www.quorvant.example/";
constexpr const char* kSiteForumFaq = "https://forum.quorvant.example/baseball/faq";
constexpr const char* kSiteUpdates = "https://www.quorvant.example/baseball/updates";
constexpr const char* kSiteNewsletter = "https://www.quorvant.example/newsletter";
constexpr const char* kSiteSocial = "https://social.quorvant.example/quorvant";
constexpr const char* kSiteShop = "https://www.quorvant.example/shop/baseball-seasons";
constexpr const char* kSiteVirtualNetwork = "https://forum.quorvant.example/baseball/internet-play/virtual-network";
constexpr const char* kSiteInternetTips = "https://forum.quorvant.example/baseball/internet-play/tips";
constexpr const char* kSiteIpAddress = "https://www.quorvant.example/my-address";

// The advice texts build the port from this constant, but the Internet menu labels and the two
// prompt titles spell 1452 out, so a change has to be made there as well.
constexpr int kInternetPort = 1452;
// A shipped document shorter than this is treated as missing by ProgramDocument.
constexpr std::uint64_t kMinimumDocumentBytes = 100;
// Length in bytes of one record in the Highlights file; the record count that decides whether the
// window opens depends on it.
constexpr std::size_t kHighlightRecordLength = 1700;

// Shared by the commands that refuse to open in a league without teams.
const char* kNoTeams = "This league does not contain any teams!";

// The columns are command, menu, submenu, label and target, and an empty submenu puts the item
// directly in its menu. The target has to agree with what RunMenuCommand opens, because
// MenuItemLeadsSomewhere judges an item by this table. A row without a target needs its own case
// in RunMenuCommand, as the rows here have.
const std::vector<MenuItem>& Items() {
  static const std::vector<MenuItem> items = {
      {C::Exhibition, "Play", "", "Exhibition", T::GameTeams},
      {C::UnscheduledGame, "Play", "", "Unscheduled League Game", T::GameTeams},
      {C::ScheduledGame, "Play", "", "Scheduled League Game", T::ScheduledGames},
      {C::ResumeGame, "Play", "", "Resume Game", T::ResumeGame},
      {C::PlayoffGame, "Play", "", "Playoff Game", T::Playoffs},

      {C::TeamInformation, "Organize", "", "Team Information", T::TeamInformation},
      {C::Rosters, "Organize", "", "Rosters", T::Rosters},
      {C::Managers, "Organize", "", "Managers", T::Managers},
      {C::LeagueTools, "Organize", "", "League Tools", T::LeagueResetTools},
      {C::Rules, "Organize", "", "Rules", T::Rules},
      {C::HistoricalEraData, "Organize", "", "Historical Era Data", T::EraData},
      {C::Schedule, "Organize", "", "Schedule", T::Schedule},
      {C::EditLeagueRecords, "Organize", "Edit Records", "League Records", T::EditRecords},
      {C::EditAllTimeRecords, "Organize", "Edit Records", "All-Time Records", T::EditRecords},
      {C::DefaultPlayerRatings, "Organize", "Generate Default", "Player Ratings", T::DefaultRatings},
      {C::DefaultTeamManagers, "Organize", "Generate Default", "Team Managers", T::DefaultManagers},
      {C::PlayerSearch, "Organize", "", "Player Search", T::PlayerSearch},
      {C::ModelLeague, "Organize", "", "Model League", T::ModelLeague},
      {C::CreateAllStarTeams, "Organize", "", "Create All-Star Teams", T::AllStarTeams},
      {C::Transactions, "Organize", "", "Transactions And Roster Tools", T::Transactions},
      {C::LeagueAddressBook, "Organize", "", "League Address Book", T::AddressBook},
      {C::EditNicknames, "Organize", "", "Edit Player Nicknames", T::NicknameEdit},

      {C::PlayerReport1, "Reports", "Players", "Database", T::MainReports},
      {C::PlayerReport2, "Reports", "Players", "Batting", T::MainReports},
      {C::PlayerReport3, "Reports", "Players", "Pitching", T::MainReports},
      {C::PlayerReport4, "Reports", "Players", "Fielding", T::MainReports},
      {C::PlayerReport5, "Reports", "Players", "Replay vs Real Batting", T::MainReports},
      {C::PlayerReport6, "Reports", "Players", "Replay vs Real Pitching", T::MainReports},
      {C::PlayerReport7, "Reports", "Players", "Leader Boards", T::MainReports},
      {C::PlayerReport8, "Reports", "Players", "Leaders By Date", T::MainReports},
      {C::PlayerReport9, "Reports", "Players", "Playoff Leaders", T::MainReports},
      {C::PlayerReport10, "Reports", "Players", "Encyclopedia", T::MainReports},
      {C::PlayerReport11, "Reports", "Players", "All-Time Leaders", T::MainReports},
      {C::PlayerReport12, "Reports", "Players", "Game Logs", T::MainReports},
      {C::PlayerReport13, "Reports", "Players", "What If", T::MainReports},
      {C::TeamReports, "Reports", "Teams", "Team Reports", T::TeamReports},
      {C::TeamCompare, "Reports", "Teams", "Team Compare", T::MainReports},
      {C::TeamVsTeamGameLogs, "Reports", "Teams", "Team vs Team Game Logs", T::TeamVsTeamLogs},
      {C::RosterAnalysis, "Reports", "Teams", "Roster Analysis", T::RosterAnalysis},
      {C::StandingsReplay, "Reports", "Standings", "Standings - Replay", T::MainReports},
      {C::StandingsReal, "Reports", "Standings", "Standings - Real", T::MainReports},
      {C::StandingsReplayReal, "Reports", "Standings", "Standings - Replay/Real", T::MainReports},
      {C::StandingsByDate, "Reports", "Standings", "Standings By Date", T::StandingsByDate},
      {C::GameRecaps, "Reports", "Games", "Game Recaps", T::GameRecaps},
      {C::BoxSearch, "Reports", "Games", "Box Search", T::BoxSearch},
      {C::GameFilms, "Reports", "Games", "Game Films", T::GameFilms},
      {C::HomeAndRoadByMonth, "Reports", "League", "Home And Road Records By Month", T::HomeRoadByMonth},
      {C::TeamVsTeamChart, "Reports", "League", "Team Vs Team Chart", T::TeamVsTeamChart},
      {C::LeagueGamesPlayed, "Reports", "League", "League Games Played", T::LeagueGamesPlayed},
      {C::Salaries, "Reports", "League", "Salaries", T::MainReports},
      {C::AllStars, "Reports", "League", "All-Stars", T::MainReports},
      {C::Records, "Reports", "League", "Records", T::MainReports},
      {C::Injuries, "Reports", "League", "Injuries", T::MainReports},
      {C::TopPerformances, "Reports", "League", "Top Performances", T::MainReports},
      {C::HittingStreaks, "Reports", "League", "Hitting Streaks", T::MainReports},
      {C::ManagerOfTheYear, "Reports", "League", "Manager Of The Year", T::MainReports},
      {C::Highlights, "Reports", "League", "Highlights", T::Highlights},
      {C::CreateWebsite, "Reports", "League", "Create Website", T::CreateWebsite},
      {C::News, "Reports", "League", "News", T::News},
      {C::MatchupAnalysis, "Reports", "", "Batter vs Pitcher Matchup Analysis", T::MatchupAnalysis},
      {C::QuickLeagueReport, "Reports", "", "Quick League Report", T::QuickLeagueReport},

      {C::DraftPlayers, "Draft", "", "Draft Players", T::Draft},
      {C::ModifyDraftOrder, "Draft", "", "Modify Draft Order", T::DraftOrder},
      {C::ModifyGeneralManagers, "Draft", "", "Modify General Managers", T::DraftGeneralManagers},
      {C::DraftEligibilityRules, "Draft", "", "Set Draft Eligibility Rules", T::DraftEligibility},
      {C::FreeAgentDeletionTool, "Draft", "", "Free Agent Deletion Tool", T::DeleteBulkFreeAgents},

      {C::ParkData, "Ballparks", "", "Park Data", T::ParkData},
      {C::ParkLayouts, "Ballparks", "", "Park Layouts", T::ParkLayouts},

      {C::HostGameSession, "Internet", "", "Host Game Session", T::InternetHost},
      {C::JoinGameSession, "Internet", "", "Join Game Session", T::InternetClient},
      {C::FindIpAddress, "Internet", "", "Find IP Address"},
      {C::Disconnect, "Internet", "", "Disconnect"},
      {C::OpenPort, "Internet", "", "Open Windows Port 1452"},
      {C::ForwardPort, "Internet", "", "Forward Port 1452"},
      {C::FreeVirtualNetwork, "Internet", "", "Free Virtual Network For Internet Play"},
      {C::InternetPlayTips, "Internet", "", "Varnix Forum Internet Play Tips"},
      {C::Chat, "Internet", "", "Chat", T::InternetChat},

      {C::ActiveSeason, "Setup", "", "Active Season", T::ActiveSeason},
      {C::GamePreferences, "Setup", "", "Game Preferences", T::GamePreferences},
      {C::BoxScoreLayouts, "Setup", "", "Box Score And Report Layouts"},
      {C::SetupInstallSeason, "Setup", "", "Install Season", T::InstallSeason},
      {C::PlayByPlay, "Setup", "", "Play-By-Play", T::PlayByPlayDescriptions},
      {C::CustomSounds, "Setup", "", "Custom Sounds", T::CustomSounds},

      {C::ImportGames, "Import", "", "Games", T::ImportGames},
      {C::ImportManagers, "Import", "", "Managers", T::ImportManagers},
      {C::ImportParkInformation, "Import", "", "Park Information From Previous Game Edition", T::ImportParkLayouts},
      {C::ImportTeamColors, "Import", "", "Team Colors, Nicknames, and Logos", T::ImportTeamColors},
      {C::ImportPhotoAssignments, "Import", "", "Player Photo Assignments From Past Season", T::ImportPhotoAssignments},
      {C::ImportHistoricalTeamColors, "Import", "", "Historical Team Colors", T::HistoricalTeamColors},
      {C::ImportPlayerSpreadsheet, "Import", "", "User Created Player Spreadsheet", T::ImportPlayerSpreadsheet},

      {C::ExportGames, "Export", "", "Export Games", T::ExportGames},
      {C::ExportZipLeagueFiles, "Export", "", "Zip League Files", T::ZipLeagueFiles},

      {C::UtilitiesZipLeagueFiles, "Utilities", "", "Zip League Files", T::ZipLeagueFiles},
      {C::CreateBlankLeague, "Utilities", "", "Create Blank League", T::BlankLeague},
      {C::CreateNewBlankTeams, "Utilities", "", "Create New Blank Teams", T::NewBlankTeams},
      {C::CreateNewDraftLeague, "Utilities", "", "Create New Draft League", T::NewDraftLeague},
      {C::BackupDatabase, "Utilities", "", "Backup/Copy Current Database", T::CopyDatabase},
      {C::CreatePlayoffDatabase, "Utilities", "", "Create Playoff Data Base", T::CopyDatabase},
      {C::SynchronizeLeagueFiles, "Utilities", "", "Synchronize League Files", T::Synchronize},
      {C::CleanLeagueFolder, "Utilities", "", "Clean League Folder"},
      {C::DeleteUnusedPictures, "Utilities", "", "Delete Unused Photo, Logo, Uniform, and Ballpark Files",
       T::CleanPhotos},
      {C::DeleteFormReferences, "Utilities", "", "Delete Player Form References To Previous Team And Draft Round"},
      {C::DeleteLeagueFolders, "Utilities", "", "Delete League Folder(s)", T::DeleteLeagueFolders},
      {C::ClearOriginalTeams, "Utilities", "", "Clear Player Original Team Abbreviations"},
      {C::EditNarratorTranslations, "Utilities", "", "Edit Narrator Translations", T::TranslationEditor},
      {C::ClearRecentSeasons, "Utilities", "", "Clear List Of Recent Seasons"},
      {C::UpdateProjectionData, "Utilities", "", "Update Projection Data", T::ProjectionUpdate},

      {C::InstallSeason, "Install", "", "Season", T::InstallSeason},
      {C::ReinstallStadiums, "Install", "", "Reinstall Stadiums Photos"},
      {C::ReinstallSounds, "Install", "", "Reinstall Sound Files"},
      {C::ReinstallLogos, "Install", "", "Reinstall Generic Team Logos"},

      {C::ModTools, "User Mods", "", "ZTM Team Reference Mod Tools", T::ModTools},
      {C::CreateUserImageZips, "User Mods", "", "Create User Image Zip Files", T::ModCreateZips},
      {C::InstallUserImageZips, "User Mods", "", "Install User Image Zip Files", T::ModInstallZips},
      {C::SavePhotoAssignments, "User Mods", "Player Photo Assignments", "Save Photo Assignments"},
      {C::RestorePhotoAssignments, "User Mods", "Player Photo Assignments", "Restore Photo Assignments"},
      {C::ImportPastPhotoAssignments, "User Mods", "Player Photo Assignments",
       "Import Photo Assignments From Past Season", T::ImportPhotoAssignments},
      {C::AboutMods, "User Mods", "", "About Mods"},

      {C::Manual, "Help", "", "Baseball Manual"},
      {C::ForumFaq, "Help", "", "Varnix! Forum FAQ"},
      {C::CheckForUpdates, "Help", "", "Check For Game Updates"},
      {C::NewsletterSignUp, "Help", "", "Quorvant Newsletter Sign-Up"},
      {C::SocialPage, "Help", "", "Quorvant Facebook"},
      {C::VisitMaker, "Help", "", "Visit Quorvant Online"},
      {C::ShopForSeasons, "Help", "", "Shop For Baseball Seasons"},
      {C::AboutProgram, "Help", "", "About", T::About},

      {C::Exit, "Exit", "", "Exit"},
  };
  return items;
}

// Targets of commands that have no row in the menu table, mainly the command bar's buttons.
// TargetOf looks here after the menu table, so a new bar command that opens a window belongs in
// this map.
const std::map<MenuCommand, MenuTarget>& ExtraTargets() {
  static const std::map<MenuCommand, MenuTarget> targets = {
      {C::BarPlay, T::ScheduledGames},     {C::BarExhibition, T::GameTeams},   {C::BarRosters, T::Rosters},
      {C::BarStandings, T::MainReports},   {C::BarDatabase, T::MainReports},   {C::BarLeaders, T::MainReports},
      {C::BarCompare, T::LeagueReports},   {C::BarTeamReports, T::TeamReports}, {C::BarEncyclopedia, T::Encyclopedia},
      {C::BarRules, T::Rules},             {C::BarTools, T::LeagueResetTools}, {C::BarSetup, T::GamePreferences},
      {C::BarSeason, T::ActiveSeason},     {C::AuthorTools, T::AuthorTools},   {C::LeagueStatCheck, T::LeagueStatCheck},
  };
  return targets;
}

// Hosting and joining both count as being in an internet game; code that cares about the side
// tests the single flag.
bool InInternetGame(const Program& p) {
  return p.session.InternetHostFlag == "Y" || p.session.InternetClientFlag == "Y";
}

// Leaving the internet game closes its link too, so the opponent is told at once
// rather than left talking to a computer that no longer listens.
void DropInternetGame(Program& p) {
  // The flags are tested before they are cleared below. Clearing them first would make this test
  // fail and leave the link open.
  if (InInternetGame(p)) {
    if (NetLink* link = LinkOf(p)) link->Disconnect();
  }
  // Both flags are reset even when no game was on, so the result is the same from either state.
  p.session.InternetHostFlag = "N";
  p.session.InternetClientFlag = "N";
}

// Shows one text as both message and title, and returns an empty outcome, so that the command ends
// without opening a window.
MenuOutcome Refused(Program& p, const std::string& text) {
  p.Prompt().Message(text, text);
  return {};
}

// Refuses with a sound instead of a message, for commands that do not fit the present state, such
// as Chat without an opponent.
MenuOutcome Beeped(Program& p) {
  p.Prompt().Beep();
  return {};
}

bool AskYesNo(Program& p, const std::string& text, const std::string& title, PromptIcon icon = PromptIcon::None) {
  // An answer other than Yes counts as a refusal, so closing the prompt cannot start the command.
  return p.Prompt().Message(text, title, PromptButtons::YesNo, icon) == PromptAnswer::Yes;
}

bool ConfirmDisconnect(Program& p) {
  // Without an internet game there is nothing to lose, so the caller may go on unasked. This
  // function does not disconnect; the caller does that after a true result.
  if (!InInternetGame(p)) return true;
  return AskYesNo(p, "Disconnect From Internet Opponent And View Rosters?", "Disconnect?");
}

// LoadTeam gets no team number as an argument, so the slot, the current team and the slot's team
// number are all set before the call. What slot 1 held before is given up.
void LoadIntoSlotOne(Program& p, int team) {
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = team;
  w.SlotTeamNumber[1] = team;
  LoadTeam(p);
}

// Zeroes position, batting order position and batting order for every side, so the roster window
// does not start from the lineups of an earlier game.
void EraseLineupTables(Program& p) {
  for (auto* table : {&p.game->PlayerAtPosition, &p.game->BattingOrderPosition, &p.game->BattingOrder}) {
    for (auto& side : *table) side.fill(0);
  }
}

MenuOutcome WebPage(const char* address, std::string failureText = {}) {
  MenuOutcome o;
  o.kind = Kind::WebPage;
  o.address = address;
  o.failureText = failureText;
  // The failure text doubles as the title until a caller replaces it, as FindIpAddress does. Pages
  // opened without a text leave both empty.
  o.failureTitle = failureText;
  return o;
}

// A document shipped in the program folder, when it is there and not a stub.
MenuOutcome ProgramDocument(Program& p, const std::string& name, const std::string& missingText) {
  auto file = p.ProgramFile(name);
  // A file of 99 bytes is refused with the caller's text, and one of 100 bytes is opened.
  if (FileLength(file) < kMinimumDocumentBytes) return Refused(p, missingText);
  MenuOutcome o;
  o.kind = Kind::Document;
  o.document = file;
  return o;
}

std::string ProgramFolderText(const Program& p) { return p.folders.ProgramFolder.string(); }

// ---- Play --------------------------------------------------------------------------

MenuOutcome Rosters(Program& p) {
  // Reached from the menu item directly and from BarRosters after its question. It leaves no
  // lineup, game, internet link or current team behind, so the window opens from a neutral state.
  EraseLineupTables(p);
  p.session.GameUnderway = "N";
  p.session.GameInProgress = "N";
  p.game->InternetLocalSide = 0;
  DropInternetGame(p);
  // Zero stands for no team; it is also what LowestActiveTeam returns when it finds none.
  p.working->CurrentTeam = 0;
  return MenuOutcome::Open(T::Rosters);
}

MenuOutcome BarRosters(Program& p) {
  // The question comes before the first change, so answering No leaves the internet game and its
  // flags as they were.
  if (!ConfirmDisconnect(p)) return {};
  p.game->LineupPreviewMode = 0;
  p.session.GameInProgress = "N";
  p.game->InternetLocalSide = 0;
  DropInternetGame(p);
  return Rosters(p);
}

// ---- Organize ----------------------------------------------------------------------

MenuOutcome TeamInformation(Program& p) {
  // Checked before the flags are changed, so a refusal leaves the session untouched.
  if (ActiveTeamCount(p) == 0) return Refused(p, kNoTeams);
  p.session.GameInProgress = "N";
  p.working->CurrentTeam = 0;
  // The team window serves more than one use; scope and mode are set here so that values from an
  // earlier use do not carry over.
  p.session.TeamInfoScope = "LEAGUE";
  p.session.TeamEditMode = "MODIFY";
  return MenuOutcome::Open(T::TeamInformation);
}

MenuOutcome Managers(Program& p) {
  p.session.GameInProgress = "N";
  // Only teams 1 to 80 satisfy this check. A league whose sole team in use is 205 gets 0 here and
  // is refused.
  int first = LowestActiveTeam(p, 1, 80);
  p.working->CurrentTeam = first;
  if (first == 0) return Refused(p, "No teams available!");
  // Manager records are read for every team number, whether or not the team is in use.
  for (int team : AllTeamNumbers()) ReadManagerRecords(p, team);
  // The check above has found a team between 1 and 80, so this wider search has one to find as
  // well and slot 1 gets a real team.
  LoadIntoSlotOne(p, LowestActiveTeam(p, 1, 240));
  return MenuOutcome::Open(T::Managers);
}

MenuOutcome Rules(Program& p) {
  // The side that joined an internet game cannot open the rules; the host still can, since only
  // the client flag is tested.
  if (p.session.InternetClientFlag == "Y") return Beeped(p);
  // The rules are read from file again, so the window does not start from values changed only in
  // memory.
  LoadLeagueRules(p);
  return MenuOutcome::Open(T::Rules);
}

MenuOutcome HistoricalEraData(Program& p) {
  // The warning comes first and nothing has been loaded or changed yet, so declining costs
  // nothing. The \r characters in prompt texts are line breaks.
  if (!AskYesNo(p, "Warning: Changing era info has a significant impact on game results!\r\rContinue?", "WARNING!",
                PromptIcon::Critical))
    return {};
  return MenuOutcome::Open(T::EraData);
}

MenuOutcome Schedule(Program& p) {
  LoadSetupFile(p);
  LoadSchedule(p);
  LoadSchedule(p);
  const auto& table = p.calendar->ScheduleTable;
  // Games are numbered from 1 and entry 0 is not used, so the highest valid number is the table
  // size less one. With 101 entries, a stored count of 150 is cut to 100 and the loop below stays
  // inside the table.
  int count = std::min<int>(p.calendar->ScheduledGameCount, static_cast<int>(table.size()) - 1);
  bool played = false;
  // One game with status 'P' is enough to bring up the warning.
  for (int g = 1; g <= count; ++g) played = played || table[static_cast<std::size_t>(g)].ScheduledGameStatus == 'P';
  const std::string warning = "Warning: Games have already been played! Continue?";
  // A schedule without played games opens without a question.
  if (played && !AskYesNo(p, warning, warning, PromptIcon::Critical)) return {};
  return MenuOutcome::Open(T::Schedule);
}

MenuOutcome EditRecords(Program& p, bool allTime) {
  // LoadRecordBook gets no folder as an argument, so the choice is stored before it is called.
  // League records use the active league's folder, all-time records a fixed folder on the
  // program's drive. The setting outlives this call, and the edit window opens with it in place.
  p.rules->RecordsFolder = allTime ? p.paths.ToNative(ProgramDrive(p) + "\\quorvant-data\\baseball\\")
                                   : p.folders.ActiveLeagueFolder;
  LoadRecordBook(p);
  return MenuOutcome::Open(T::EditRecords);
}

MenuOutcome GenerateDefaults(Program& p, MenuTarget target) {
  p.session.GameInProgress = "N";
  // Ratings and managers share this preparation and differ only in the window that follows.
  p.session.DefaultsScope = "ALL";
  return MenuOutcome::Open(target);
}

MenuOutcome CreateAllStarTeams(Program& p) {
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  // One league with the designated hitter is enough for ten lineup slots. When neither uses it,
  // the slot count is left as it stands.
  if (rules.UseDhLeague1 == 1 || rules.UseDhLeague2 == 1) p.session.LineupSlotCount = 10;
  // The vote counts both leagues and every league team.
  ReportState& reports = *p.reports;
  reports.LeagueIncluded[1] = reports.LeagueIncluded[2] = 1;
  // The selection is shared with the reports, so flags left from an earlier report are cleared
  // before the league's teams are marked.
  reports.TeamSelectionFlags.fill(0);
  for (int team = 1; team <= 80; ++team) reports.TeamSelectionFlags[static_cast<std::size_t>(team)] = 1;
  // League teams have the numbers 1 to 80 and 201 to 240. The numbers between stay at 0, and a
  // team is marked whether or not it is in use.
  for (int team = 201; team <= 240; ++team) reports.TeamSelectionFlags[static_cast<std::size_t>(team)] = 1;
  return MenuOutcome::Open(T::AllStarTeams);
}

MenuOutcome Transactions(Program& p) {
  // The question is put before slot 1 is loaded, so declining keeps both the connection and the
  // loaded team.
  if (InInternetGame(p)) {
    if (!ConfirmDisconnect(p)) return {};
    DropInternetGame(p);
  }
  // The window needs a team to start with, and only 1 to 80 are searched. By this point the
  // internet game has been left, even if the command is then refused for lack of a team.
  int first = LowestActiveTeam(p, 1, 80);
  p.working->CurrentTeam = first;
  if (first == 0) return Refused(p, "This function is only available in a league with teams!");
  LoadIntoSlotOne(p, first);
  return MenuOutcome::Open(T::Transactions);
}

// ---- Reports -----------------------------------------------------------------------

MenuOutcome TeamReports(Program& p) {
  // The window works in slot 1, which a game in progress holds.
  if (p.session.GameInProgress == "Y") return Beeped(p);
  // The directory is read again before the count below, because ActiveTeamCount looks at the table
  // in memory and would otherwise count an older state.
  LoadTeamDirectory(p);
  LoadSchedule(p);
  LoadGameScores(p);
  if (ActiveTeamCount(p) == 0) return Refused(p, kNoTeams);
  return MenuOutcome::Open(T::TeamReports);
}

MenuOutcome Highlights(Program& p) {
  // The window opens only when the file holds at least one record, and the count is taken afresh
  // each time the command runs.
  if (RecordCount(p.LeagueFile("Highlights"), kHighlightRecordLength, 0.9) < 1)
    return Refused(p, "There are no highlights available!");
  return MenuOutcome::Open(T::Highlights);
}

MenuOutcome CreateWebsite(Program& p) {
  LoadSetupFile(p);
  // The player table is filled from the file as it is now, before the window that uses it opens.
  FillLeaguePlayerTable(p, ReadPlayerFileImage(p.LeagueFile(kPlayerFileName)));
  return MenuOutcome::Open(T::CreateWebsite);
}

// The news window works on the players of the league's teams and the pool, packed
// from index 1 in file order.
MenuOutcome News(Program& p) {
  PlayerFileImage players = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  auto& table = p.working->LeaguePlayerTable;
  // Starts with one blank record, so index 0 stays empty and the first kept player gets index 1.
  // Three kept players give a table of four entries.
  table.assign(1, PlayerRecord{});
  // Records in the player file are numbered from 1, so the loop runs up to and including the
  // count.
  for (std::int64_t n = 1; n <= players.count; ++n) {
    PlayerRecord r = players.Read(n);
    // Team number 99 marks the pool. Players with other numbers outside the league's teams are
    // left out, so an index in this table is not the record number in the file.
    if (IsTeamNumber(r.PlayerTeamNumber) || r.PlayerTeamNumber == 99) table.push_back(std::move(r));
  }
  return MenuOutcome::Open(T::News);
}

MenuOutcome Compare(Program& p) {
  LoadSetupFile(p);
  // The totals are summed on each opening, so the comparison reflects the league's present state.
  SumLeagueTeamTotals(p);
  return MenuOutcome::Open(T::LeagueReports);
}

MenuOutcome BarStandings(Program& p) {
  p.session.StandingsStatSet = "Replay";
  // Writing no bytes empties the file, so text from an earlier run does not remain in it.
  WriteWholeFile(p.LeagueFile("VPC.txt"), Bytes{});
  return MenuOutcome::Open(T::MainReports);
}

// ---- Draft -------------------------------------------------------------------------

MenuOutcome DraftPlayers(Program& p) {
  // Teams are counted before the pool's selection is reset, so a refused command keeps the earlier
  // choice.
  if (ActiveTeamCount(p) == 0) return Refused(p, "There are no teams in this league!");
  // The draft window opens with no team chosen and nobody picked.
  p.working->DraftPool.DraftingTeam = 0;
  p.working->DraftPool.SelectedPlayerIndex = 0;
  return MenuOutcome::Open(T::Draft);
}

// ---- Internet ----------------------------------------------------------------------

MenuOutcome Disconnect(Program& p) {
  // The link is closed whatever the flags say, while DropInternetGame closes it only when a flag
  // is set. In a running internet game Disconnect is therefore called twice on the link and has to
  // bear that.
  if (NetLink* link = LinkOf(p)) link->Disconnect();
  p.game->NetLocalSide = 0;
  p.game->NetRemoteSide = 0;
  DropInternetGame(p);
  MenuOutcome o;
  // A kind of its own lets the caller tell a finished disconnection from a command that did
  // nothing.
  o.kind = Kind::Disconnected;
  return o;
}

MenuOutcome OpenPort(Program& p) {
  p.Prompt().Message(OpenPortAdvice(), "Port 1452", PromptButtons::Ok, PromptIcon::Information);
  MenuOutcome o;
  // No window opens here, yet the caller is asked to build the opening page again once the message
  // has been closed.
  o.rebuildOpeningPage = true;
  return o;
}

// The program leaves the router alone; the person is told what to forward.
MenuOutcome ForwardPort(Program& p) {
  p.Prompt().Message(ForwardPortAdvice(), "Forward Port 1452", PromptButtons::Ok, PromptIcon::Information);
  return {};
}

// The layouts have no window of their own: the game preferences hold them.
MenuOutcome BoxScoreLayouts(Program& p) {
  p.Prompt().Message(BoxScoreLayoutsAdvice(), "Box Score And Report Layouts", PromptButtons::Ok,
                     PromptIcon::Information);
  return {};
}

MenuOutcome Chat(Program& p) {
  // The same condition enables the menu item in InternetItemState; testing it here covers calls
  // that come by another way.
  if (!InInternetGame(p)) return Beeped(p);
  return MenuOutcome::Open(T::InternetChat);
}

MenuOutcome FindIpAddress() {
  MenuOutcome o = WebPage(kSiteIpAddress, "Your current IP address is ");
  // WebPage has used the text as the title too, so the title is replaced afterwards.
  o.failureTitle = "Current IP Address";
  return o;
}

// ---- Setup, Import, Utilities --------------------------------------------------------

MenuOutcome GamePreferences(Program& p) {
  p.session.GameUnderway = "N";
  LoadSetupFile(p);
  // With this flag at "N", the next ComputeMenuStates enables the game menus.
  p.session.GameInProgress = "N";
  return MenuOutcome::Open(T::GamePreferences);
}

MenuOutcome ImportHistoricalColors(Program& p) {
  // Nothing is read here; the file named in the question is left to the target window.
  if (!AskYesNo(p, "Import historical team colors from 'ZTHistoricalColors.txt'?", "Import Colors?")) return {};
  return MenuOutcome::Open(T::HistoricalTeamColors);
}

// Sets the busy flag before the window opens. Most callers pass 0 to clear a leftover mark; the
// free agent deletion tool passes 1 and relies on AfterMenuTarget to clear it.
MenuOutcome Busy(Program& p, int busy, MenuTarget target) {
  p.session.BusyFlag = busy;
  return MenuOutcome::Open(target);
}

// Adds the request for a new opening page to an outcome made elsewhere and leaves its other fields
// alone, so it can wrap Open or Busy.
MenuOutcome Rebuilt(MenuOutcome o) {
  o.rebuildOpeningPage = true;
  return o;
}

// The check has already run as the argument when this is entered. A failed one gives an empty
// outcome, and no window opens.
MenuOutcome OpenIf(bool ok, MenuTarget target) { return ok ? MenuOutcome::Open(target) : MenuOutcome{}; }

// For commands that finish their work without a window; the flag says whether the opening page has
// to be built again.
MenuOutcome Done(bool rebuild = false) {
  MenuOutcome o;
  o.rebuildOpeningPage = rebuild;
  return o;
}

// The name starts with the session's edition year, so a manual of another year in the program
// folder is not found.
std::string ManualName(const Program& p) { return std::to_string(p.session.EditionYear) + " Varnix Baseball Manual.pdf"; }
constexpr const char* kModsDocument = "Varnix PC Mods.pdf";

MenuOutcome Manual(Program& p) {
  std::string name = ManualName(p);
  return ProgramDocument(p, name, "Unable to locate '" + name + "' in " + ProgramFolderText(p));
}

MenuOutcome AboutMods(Program& p) {
  std::string name = kModsDocument;
  return ProgramDocument(p, name, "Unable to locate " + name + " in " + ProgramFolderText(p));
}

// Only reports the wish to leave; ending the program is up to the caller.
MenuOutcome Exit() {
  MenuOutcome o;
  o.kind = Kind::Exit;
  return o;
}

}  // namespace

const std::vector<MenuItem>& MainMenuItems() { return Items(); }

// The top-level menus in order. The spelling has to match the menu column of the item table and
// the names in IsClosedDuringGame and IsGameMenu, which compare whole strings.
const std::vector<std::string>& MainMenuNames() {
  static const std::vector<std::string> names = {"Play",     "Organize", "Reports", "Draft",     "Ballparks",
                                                 "Internet", "Setup",    "Import",  "Export",    "Utilities",
                                                 "Install",  "User Mods", "Help",   "Exit"};
  return names;
}

MenuTarget TargetOf(MenuCommand command) {
  // The menu table is searched before the extra targets, and its first row for a command decides.
  // A command in neither gives None.
  for (const auto& item : Items())
    if (item.command == command) return item.target;
  auto extra = ExtraTargets().find(command);
  return extra == ExtraTargets().end() ? MenuTarget::None : extra->second;
}

int ActiveTeamCount(const Program& p) {
  int count = 0;
  for (int team : AllTeamNumbers())
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse == 1) ++count;
  return count;
}

// Both ends of the range are included. With 205 as the only team in use, the range 1 to 80 gives 0
// and 1 to 240 gives 205. Callers have to treat 0 as no team.
int LowestActiveTeam(const Program& p, int first, int last) {
  for (int team : AllTeamNumbers()) {
    if (team < first || team > last) continue;
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse == 1) return team;
  }
  return 0;
}

// Advice only: the program tells the person which commands to run and does not run them. The port
// comes from the constant, so the commands shown follow a change to it.
std::string OpenPortAdvice() {
  std::string port = std::to_string(kInternetPort);
  return "This program does not change your firewall.\r\r"
         "To host internet games, allow incoming TCP connections on port " + port +
         " in your system's firewall settings, for example with one of:\r"
         "    sudo ufw allow " + port + "/tcp\r"
         "    sudo firewall-cmd --add-port=" + port + "/tcp\r\r"
         "If this computer is behind a router, forward TCP port " + port + " to it as well.";
}

std::string ForwardPortAdvice() {
  std::string port = std::to_string(kInternetPort);
  // The menu label quoted in this text is built with the port number and has to keep matching the
  // label in the item table.
  return "This program does not change your router's settings.\r\r"
         "To host internet games from behind a router, forward TCP port " + port +
         " in the router's settings to this computer, and allow the port in this computer's firewall "
         "(Internet > \"Open Windows Port " + port + "\" tells how). A computer that only joins games needs neither.";
}

std::string BoxScoreLayoutsAdvice() {
  // The tab and group names are quoted from the preferences window, so renaming them there means
  // changing this text as well.
  return "Box score and report layouts are set in Setup > \"Game Preferences\", on its \"Box and Reports\" tab: "
         "what a box score shows (\"Box Display Components\", \"Box Score Extras\"), its batting and pitching lines, "
         "its style and printouts, and how reports are shown (\"Report Style\").";
}

std::optional<MenuCommand> StartUpScreenCommand(const Program& p) {
  // Reads the stored setting and leaves its meaning to the overload below, which can be called
  // without a Program.
  return StartUpScreenCommand(static_cast<int>(p.settings->record.Get(setting::StartUpScreen)));
}

std::optional<MenuCommand> StartUpScreenCommand(int choice) {
  // Choices 1 to 7 name a command; 0, 8 or another value opens nothing at the start. Some choices
  // use the bar's variant of a command, so they get the bar's preparation.
  switch (choice) {
    case 1: return C::ScheduledGame;
    case 2: return C::Rosters;
    case 3: return C::BarDatabase;
    case 4: return C::BarLeaders;
    case 5: return C::DraftPlayers;
    case 6: return C::BarEncyclopedia;
    case 7: return C::ActiveSeason;
    default: return std::nullopt;
  }
}

// Labels count from 0, so 0 gives BarPlay, 3 BarStandings and 13 Exit.
MenuCommand BarCommand(int label) {
  static const MenuCommand commands[] = {C::BarPlay,     C::BarExhibition, C::BarRosters,  C::BarStandings,
                                         C::BarDatabase, C::BarLeaders,    C::BarCompare,  C::BarTeamReports,
                                         C::BarEncyclopedia, C::BarRules,  C::BarTools,    C::BarSetup,
                                         C::BarSeason,   C::Exit};
  // The limit belongs to the fourteen entries above and has to move with them. A label outside the
  // range is answered with Exit rather than read past the array.
  if (label < 0 || label > 13) return C::Exit;
  return commands[label];
}

// Here `has` answers whether a window exists for a target, so an item can be disabled when its
// window is absent. Nothing is run or changed by asking.
bool MenuItemLeadsSomewhere(MenuCommand c, const std::function<bool(MenuTarget)>& has) {
  switch (c) {
    // No manual or mods document ships: without one in the program folder the item
    // says where it looked, rather than standing disabled without a word.
    case C::Manual:
    case C::AboutMods: return true;
    case C::PlayerReport1:
    case C::PlayerReport2:
    case C::PlayerReport3:
    case C::PlayerReport4:
    case C::PlayerReport5:
    case C::PlayerReport6:
    // These reports go through the main reports target and need a second window too.
    // PlayerReport3, for example, requires both MainReports and PlayerDatabase.
    case C::BarDatabase: return has(TargetOf(c)) && has(T::PlayerDatabase);
    case C::PlayerReport10:
    // For the bar's button the table target is already Encyclopedia, so both questions are the
    // same; the menu report needs MainReports as well.
    case C::BarEncyclopedia: return has(TargetOf(c)) && has(T::Encyclopedia);
    case C::PlayerReport7:
    case C::BarLeaders: return has(TargetOf(c)) && has(T::LeaderBoards);
    default: return has(TargetOf(c));
  }
}

// Calling this changes state even before a window opens, so it is not a way to ask what a command
// would do; TargetOf is. An empty outcome means the command was refused, was declined or finished
// its work here.
MenuOutcome RunMenuCommand(Program& p, MenuCommand c) {
  switch (c) {
    // The menu item and the bar button open the same window but prepare it differently, which the
    // flag tells PrepareExhibition.
    case C::Exhibition: PrepareExhibition(p, false); return MenuOutcome::Open(T::GameTeams);
    case C::BarExhibition: PrepareExhibition(p, true); return MenuOutcome::Open(T::GameTeams);
    case C::UnscheduledGame: PrepareUnscheduledGame(p); return MenuOutcome::Open(T::GameTeams);
    case C::ScheduledGame: PrepareScheduledGames(p, false); return MenuOutcome::Open(T::ScheduledGames);
    case C::BarPlay: PrepareScheduledGames(p, true); return MenuOutcome::Open(T::ScheduledGames);
    // This is the first half of a resume. AfterMenuTarget runs FinishResumeGame once the person
    // has picked a game or closed the window.
    case C::ResumeGame: PrepareResumeGame(p); return MenuOutcome::Open(T::ResumeGame);
    case C::PlayoffGame: PreparePlayoffGame(p); return MenuOutcome::Open(T::Playoffs);

    case C::TeamInformation: return TeamInformation(p);
    case C::Rosters: return Rosters(p);
    case C::BarRosters: return BarRosters(p);
    case C::Managers: return Managers(p);
    case C::LeagueTools: return MenuOutcome::Open(T::LeagueResetTools);
    // The bar's button clears the busy flag first; the menu item above leaves it as it is.
    case C::BarTools: return Busy(p, 0, T::LeagueResetTools);
    case C::Rules:
    case C::BarRules: return Rules(p);
    case C::HistoricalEraData: return HistoricalEraData(p);
    case C::Schedule: return Schedule(p);
    case C::EditLeagueRecords: return EditRecords(p, false);
    case C::EditAllTimeRecords: return EditRecords(p, true);
    case C::DefaultPlayerRatings: return GenerateDefaults(p, T::DefaultRatings);
    case C::DefaultTeamManagers: return GenerateDefaults(p, T::DefaultManagers);
    case C::ModelLeague: return Busy(p, 0, T::ModelLeague);
    case C::CreateAllStarTeams: return CreateAllStarTeams(p);
    case C::Transactions: return Transactions(p);

    case C::TeamReports:
    case C::BarTeamReports: return TeamReports(p);
    case C::StandingsByDate: return Busy(p, 0, T::StandingsByDate);
    case C::BoxSearch: LoadGameScores(p); return MenuOutcome::Open(T::BoxSearch);
    case C::RosterAnalysis:
      // The totals are worked out before the window opens and stored in the directory state.
      TallyLeagueRosterTotalsLight(p, p.directory->RosterAnalysis);
      return MenuOutcome::Open(T::RosterAnalysis);
    case C::Highlights: return Highlights(p);
    case C::CreateWebsite: return CreateWebsite(p);
    case C::News: return News(p);
    case C::BarCompare: return Compare(p);
    case C::BarStandings: return BarStandings(p);

    case C::DraftPlayers: return DraftPlayers(p);
    // The mark stays on while the window is open and is taken off in AfterMenuTarget.
    case C::FreeAgentDeletionTool: return Busy(p, 1, T::DeleteBulkFreeAgents);

    case C::FindIpAddress: return FindIpAddress();
    case C::Disconnect: return Disconnect(p);
    case C::OpenPort: return OpenPort(p);
    case C::ForwardPort: return ForwardPort(p);
    case C::FreeVirtualNetwork: return WebPage(kSiteVirtualNetwork);
    case C::InternetPlayTips: return WebPage(kSiteInternetTips);
    case C::Chat: return Chat(p);

    // A league chosen or installed there changes what the opening page shows.
    case C::ActiveSeason: return Rebuilt(MenuOutcome::Open(T::ActiveSeason));
    // Clears the busy flag as well, which the menu item for the same window does not do.
    case C::BarSeason: return Rebuilt(Busy(p, 0, T::ActiveSeason));
    case C::InstallSeason:
    case C::SetupInstallSeason: return Rebuilt(MenuOutcome::Open(T::InstallSeason));
    case C::GamePreferences:
    case C::BarSetup: return GamePreferences(p);
    case C::BoxScoreLayouts: return BoxScoreLayouts(p);

    case C::ImportGames:
      // Marked busy before the directory is read again; AfterMenuTarget takes the mark off when
      // the import window has closed.
      p.session.BusyFlag = 1;
      LoadTeamDirectory(p);
      return MenuOutcome::Open(T::ImportGames);
    case C::ImportHistoricalTeamColors: return ImportHistoricalColors(p);
    case C::ExportGames: return Busy(p, 0, T::ExportGames);

    case C::CreateBlankLeague: return Busy(p, 0, T::BlankLeague);
    // The check runs first, and the window opens only when it returns true. The playoff database
    // and synchronize commands work the same way.
    case C::CreateNewBlankTeams: return OpenIf(CheckCreateNewBlankTeams(p), T::NewBlankTeams);
    // The copy window also serves the playoff database command, so the mode is set before it
    // opens.
    case C::BackupDatabase: p.session.CopyDatabaseMode = "COPY"; return MenuOutcome::Open(T::CopyDatabase);
    case C::CreatePlayoffDatabase: return OpenIf(CheckCreatePlayoffDatabase(p), T::CopyDatabase);
    case C::SynchronizeLeagueFiles: return OpenIf(CheckSynchronizeLeagueFiles(p), T::Synchronize);
    case C::CleanLeagueFolder: CleanLeagueFolder(p); return {};
    case C::DeleteFormReferences: DeletePlayerFormReferences(p); return {};
    case C::ClearOriginalTeams: ClearPlayerOriginalTeams(p); return {};
    // The result of the clearing decides whether the opening page is built again; restoring the
    // photo assignments does the same.
    case C::ClearRecentSeasons: return Done(ClearRecentSeasons(p));
    case C::EditNarratorTranslations:
      // Not while the internet opponent has the call.
      if (InInternetGame(p) && p.session.OpponentHasCall) {
        p.Prompt().Beep();
        return {};
      }
      return MenuOutcome::Open(T::TranslationEditor);

    case C::ReinstallStadiums: ReinstallStadiumPhotos(p); return {};
    case C::ReinstallSounds: ReinstallSoundFiles(p); return {};
    case C::ReinstallLogos: ReinstallGenericTeamLogos(p); return {};

    case C::SavePhotoAssignments: SavePhotoAssignments(p); return {};
    case C::RestorePhotoAssignments: return Done(RestorePhotoAssignments(p));
    case C::AboutMods: return AboutMods(p);

    case C::Manual: return Manual(p);
    case C::ForumFaq: return WebPage(kSiteForumFaq);
    case C::CheckForUpdates: return WebPage(kSiteUpdates, "Unable To Find Find Page!");
    case C::NewsletterSignUp: return WebPage(kSiteNewsletter);
    case C::SocialPage: return WebPage(kSiteSocial);
    case C::VisitMaker: return WebPage(kSiteHome, "Unable To Find Find Page!");
    case C::ShopForSeasons: return WebPage(kSiteShop, "Unable To Connect To Page!");

    case C::Exit: return Exit();
    // Commands without a case are not an error: PlayerSearch, for example, needs no preparation
    // and gets its target from the table below.
    default: break;
  }
  // Every other item opens its target without checks of its own.
  MenuTarget target = TargetOf(c);
  // A command without a target ends quietly with an empty outcome.
  return target == T::None ? MenuOutcome{} : MenuOutcome::Open(target);
}

// Takes the command that opened the window, not the target, because several commands can share one
// window. Commands not listed need no step afterwards.
void AfterMenuTarget(Program& p, MenuCommand c) {
  switch (c) {
    case C::ScheduledGame:
    case C::BarPlay: AfterScheduledGames(p); break;
    case C::PlayoffGame: AfterPlayoffGame(p); break;
    // The returned bool is not used here; whether a game was resumed shows in the session and game
    // state.
    case C::ResumeGame: FinishResumeGame(p); break;
    case C::ParkData:
    // The ballparks are read again after either park window, so memory follows what is in the
    // files.
    case C::ParkLayouts: LoadBallparks(p); break;
    case C::ImportGames:
    // The deletion tool's opening marks the program busy; its window leaves it so.
    case C::FreeAgentDeletionTool: p.session.BusyFlag = 0; break;
    case C::News: p.session.GameInProgress = "N"; break;
    default: break;
  }
}

// Compares whole names with case, so "play" would not match. An unknown name gives false.
bool IsClosedDuringGame(const std::string& menu) {
  static const char* menus[] = {"Play", "Organize", "Reports", "Setup", "Utilities"};
  return std::any_of(std::begin(menus), std::end(menus), [&](const char* m) { return menu == m; });
}

// Internet, Utilities, User Mods and Exit are not in this list. Internet and Utilities have a
// separate flag in MenuStates.
bool IsGameMenu(const std::string& menu) {
  static const char* menus[] = {"Play", "Setup", "Organize", "Reports", "Help",
                                "Draft", "Ballparks", "Import", "Export", "Install"};
  return std::any_of(std::begin(menus), std::end(menus), [&](const char* m) { return menu == m; });
}

MenuStates ComputeMenuStates(const Program& p) {
  MenuStates s;
  // Set before the early return, so the connection is reported during a game too.
  s.connected = InInternetGame(p);
  if (p.session.GameInProgress == "Y") {
    // The early return leaves internetAndUtilities at its default; it is set to true only when no
    // game is in progress.
    s.gameMenusEnabled = false;
    return s;
  }
  s.gameMenusEnabled = true;
  s.internetAndUtilities = true;
  return s;
}

std::optional<bool> InternetItemState(const Program& p, MenuCommand c) {
  // Turns the session's flags into the single connected value, so that the rule itself can be
  // asked without a Program.
  return InternetItemState(InInternetGame(p), c);
}

std::optional<bool> InternetItemState(bool connected, MenuCommand c) {
  // No value means that the connection has no say over the item and its state must come from
  // elsewhere. When connected, HostGameSession gives false, Chat gives true and News gives no
  // value.
  switch (c) {
    case C::HostGameSession:
    case C::JoinGameSession:
    case C::FindIpAddress:
    case C::OpenPort:
    case C::ForwardPort: return !connected;
    case C::Chat:
    // Nothing to disconnect from without a connection.
    case C::Disconnect: return connected;
    default: return std::nullopt;
  }
}

}  // namespace bb

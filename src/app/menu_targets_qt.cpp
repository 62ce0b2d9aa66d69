#include "app/menu_targets_qt.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "app/about_window.h"
#include "app/main_window.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/team/team_io.h"
#include "game/control_qt/single_game_window.h"
#include "game/finish/game_films_window.h"
#include "game/finish/highlights_window.h"
#include "game/game_window.h"
#include "game/presentation/historical_colors.h"
#include "game/recaps/game_recaps_window.h"
#include "game/start/game_preferences_dialog.h"
#include "reports/box_search/box_search_window.h"
#include "reports/report_viewer.h"
#include "reports/player_cards/print_cards_window.h"
#include "reports/leaders/leader_board_window.h"
#include "reports/database/player_database_window.h"
#include "reports/database/player_search_window.h"
#include "reports/team/team_reports_window.h"
#include "reports/league/main_reports_qt.h"
#include "reports/league/league_reports_window.h"
#include "reports/league/standings_by_date_window.h"
#include "reports/league/team_vs_team_chart_window.h"
#include "reports/league/summaries/home_road_by_month_window.h"
#include "reports/league/summaries/league_games_summary_window.h"
#include "reports/league/summaries/quick_league_report_window.h"
#include "reports/league/team_vs_team_window.h"
#include "reports/matchup/matchup_window.h"
#include "reports/league/all_star_league_window.h"
#include "reports/website/website_window.h"
#include "game/resume/resume_game_window.h"
#include "game/resume/resume_ports.h"
#include "history/stat_check.h"
#include "platform/text/text_encoding.h"
#include "history/player_spreadsheet_import_window.h"
#include "history/tools_window.h"
#include "history/encyclopedia_window.h"
#include "league/internet/internet_ui_qt.h"
#include "league/era_editor_window.h"
#include "league/setup/league_copy_window.h"
#include "league/setup/reset/reset_tools_window.h"
#include "league/setup/league_folder_delete_window.h"
#include "league/setup/league_model_window.h"
#include "league/setup/active_league_window.h"
#include "league/setup/rules_fields.h"
#include "league/setup/rules_window.h"
#include "league/setup/season_install_window.h"
#include "league/exchange/exchange_window.h"
#include "league/exchange/address_book_window.h"
#include "league/exchange/import_coaches_window.h"
#include "league/exchange/league_zip_window.h"
#include "league/exchange/mod_tools_window.h"
#include "league/exchange/mod_zips_window.h"
#include "league/setup/teams/new_league_window.h"
#include "league/setup/teams/new_teams_window.h"
#include "league/setup/teams/team_delete_window.h"
#include "league/setup/teams/team_import_window.h"
#include "league/setup/teams/team_move_window.h"
#include "manager/settings/default_managers_window.h"
#include "media/narrator_translations.h"
#include "media/ballpark_editor_window.h"
#include "media/park_import_window.h"
#include "media/park_layout_window.h"
#include "media/custom_sounds_window.h"
#include "media/photos/photos_window.h"
#include "media/team_looks/team_look_import_window.h"
#include "program/catalog_state.h"
#include "media/translation_editor_window.h"
#include "manager/settings/manager_window.h"
#include "page/news/news_window.h"
#include "engine/narration/play_by_play_descriptions_dialog.h"
#include "roster/default_ratings_window.h"
#include "roster/roster_hub_window.h"
#include "roster/roster_window.h"
#include "roster/moves/player_import_window.h"
#include "roster/moves/transactions_window.h"
#include "roster/analysis/roster_analysis_window.h"
#include "roster/moves/multi_moves_window.h"
#include "roster/moves/projection_update_window.h"
#include "roster/moves/roster_moves_qt.h"
#include "roster/moves/trade_window.h"
#include "roster/draft/bulk_deletion_window.h"
#include "roster/draft/draft_eligibility_window.h"
#include "roster/draft/draft_order_window.h"
#include "roster/draft/draft_window.h"
#include "roster/editors/player_editor_window.h"
#include "roster/editors/small_editors_window.h"
#include "roster/editors/stat_editor_window.h"
#include "roster/draft/general_managers_window.h"
#include "roster/team_editor/team_info_window.h"
#include "season/playoffs/playoffs_window.h"
#include "season/schedule/schedule_editor_window.h"
#include "season/scheduled/scheduled_games_window.h"

namespace bb {
namespace {

// Over the main window, "Default All Game Preferences" rebuilds its opening page.
std::function<void()> OpeningPageOf(QWidget* parent) {
  if (auto* main = qobject_cast<MainWindow*>(parent)) return [main] { main->Activate(); };
  return {};
}

}  // namespace

void MenuTargets::Open(MenuTarget target, Program& p, QWidget* parent, MenuCommand command) const {
  auto found = openers_.find(target);
  if (found != openers_.end()) found->second(p, parent, command);
}

MenuTargets DefaultMenuTargets() {
  MenuTargets targets;
  // The game window reaches the windows registered here (the roster screen after a
  // short-rest refusal) once the list is complete.
  auto registry = std::make_shared<MenuTargets>();
  auto wireGameWindow = [registry](Program& p, QWidget* parent, GameWindow* game) {
    if (auto* main = qobject_cast<MainWindow*>(parent)) game->closeMainGameMenus = [main] { main->CloseMenusDuringGame(); };
    // The game's roster menu: the side's roster window over the game screen.
    game->menuWindows["roster"] = [&p, game](int side) {
      p.working->TeamSlot = side;
      p.working->CurrentTeam = p.working->SlotTeamNumber[static_cast<std::size_t>(side)];
      OpenRosterWindow(p, game);
    };
    game->menuWindows["rules"] = [&p, game](int) { OpenRulesWindow(p, game); };
    game->menuWindows["matchup"] = [&p, game](int) { OpenMatchupAnalysisFromGame(p, game); };
    game->menuWindows["team-logs"] = [&p, game](int) { OpenTeamVsTeamFromGame(p, game); };
    // The translations are read again once the editor closes.
    game->menuWindows["translations"] = [&p, game](int) {
      OpenTranslationEditor(p, game);
      LoadNarratorTranslations(p);
    };
    // The layout of the game's park picture (the record the menu found, 0 none).
    game->menuWindows["park-layout"] = [&p, game](int layout) {
      p.catalog->CurrentLayoutIndex = layout;
      OpenParkLayoutWindow(p, game);
    };
    game->menuWindows["ballpark"] = [&p, game](int) { OpenBallparkInfoWindow(p, game); };
    game->openRoster = [registry, &p, parent](int side) {
      if (!registry->Has(MenuTarget::Rosters)) return;
      p.working->TeamSlot = side;
      p.working->CurrentTeam = p.working->SlotTeamNumber[static_cast<std::size_t>(side)];
      registry->Open(MenuTarget::Rosters, p, parent, MenuCommand::Rosters);
    };
    // The window built its menus before these windows were registered: their items
    // are enabled now.
    game->RebuildMenus();
  };
  targets.Register(MenuTarget::ActiveSeason,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenActiveLeagueWindow(p, parent); });
  targets.Register(MenuTarget::InstallSeason,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenSeasonInstallWindow(p, parent); });
  targets.Register(MenuTarget::Encyclopedia,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenEncyclopediaWindow(p, parent); });
  targets.Register(MenuTarget::AuthorTools, [](Program& p, QWidget* parent, MenuCommand) { OpenToolsWindow(p, parent); });
  targets.Register(MenuTarget::TranslationEditor,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenTranslationEditor(p, parent); });
  targets.Register(MenuTarget::ParkData, [](Program& p, QWidget* parent, MenuCommand) { OpenBallparkEditorWindow(p, parent); });
  targets.Register(MenuTarget::ImportPlayerSpreadsheet,
                   [](Program& p, QWidget* parent, MenuCommand) { ShowImportPlayerSpreadsheet(p, parent); });
  targets.Register(MenuTarget::ImportParkLayouts,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenImportParkLayoutsWindow(p, parent); });
  targets.Register(MenuTarget::ParkLayouts, [](Program& p, QWidget* parent, MenuCommand) { OpenParkLayoutWindow(p, parent); });
  // The photo windows.
  targets.Register(MenuTarget::PlayerPhotos,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenPlayerPhotosWindow(p, parent); });
  targets.Register(MenuTarget::ImportPhotoAssignments,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenImportPhotoAssignmentsWindow(p, parent); });
  targets.Register(MenuTarget::CleanPhotos,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenCleanPhotosWindow(p, parent); });
  targets.Register(MenuTarget::ImportTeamColors,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenImportTeamColorsWindow(p, parent); });
  targets.Register(MenuTarget::CustomSounds,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenCustomSoundsWindow(p, parent); });
  targets.Register(MenuTarget::DefaultRatings,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenDefaultRatingsWindow(p, parent); });
  targets.Register(MenuTarget::TeamInformation, [](Program& p, QWidget* parent, MenuCommand) {
    OpenTeamInformationWindow(parent, p, p.session.TeamInfoScope);
  });
  targets.Register(MenuTarget::EraData, [](Program& p, QWidget* parent, MenuCommand) { OpenEraEditorWindow(p, parent); });
  targets.Register(MenuTarget::EditRecords,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenRecordBookEditorWindow(p, parent); });
  targets.Register(MenuTarget::Managers, [](Program& p, QWidget* parent, MenuCommand) { OpenManagerWindow(p, parent); });
  targets.Register(MenuTarget::DefaultManagers,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenDefaultManagersWindow(p, parent); });
  targets.Register(MenuTarget::PlayByPlayDescriptions,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenPlayByPlayDescriptionsDialog(p, parent); });
  targets.Register(MenuTarget::HistoricalTeamColors,
                   [](Program& p, QWidget*, MenuCommand) { ApplyHistoricalTeamColors(p); });
  targets.Register(MenuTarget::GameScreen, [wireGameWindow](Program& p, QWidget* parent, MenuCommand) {
    wireGameWindow(p, parent, OpenGameWindow(p, parent));
  });
  targets.Register(MenuTarget::GameTeams, [wireGameWindow](Program& p, QWidget* parent, MenuCommand) {
    // The window is kept and shown again; each showing resets its choices.
    auto* window = parent != nullptr ? parent->findChild<SingleGameWindow*>() : nullptr;
    if (window == nullptr) window = new SingleGameWindow(p, parent);
    window->openGameWindow = [&p, parent, wireGameWindow](const SingleGameResult& r) {
      GameWindow* game = OpenGameWindow(p, parent);
      NewGameControl(game->Control());
      game->Control().CrossLeagueExhibition = p.session.GameKind == "E" ? r.teamsFromTwoFolders : 0;
      wireGameWindow(p, parent, game);
    };
    window->exec();
  });
  targets.Register(MenuTarget::GamePreferences, [](Program& p, QWidget* parent, MenuCommand) {
    ShowGamePreferences(p, parent, OpeningPageOf(parent));
  });
  // The resume itself runs after the window closes (the main menu's follow-up); the
  // preferences and the game screen it opens sit over the main window.
  targets.Register(MenuTarget::ResumeGame, [wireGameWindow](Program& p, QWidget* parent, MenuCommand) {
    auto windows = std::make_shared<ResumeWindows>();
    windows->confirmPreferences = [&p, parent] { ShowGamePreferences(p, parent, OpeningPageOf(parent)); };
    windows->showGameScreen = [&p, parent, wireGameWindow] { wireGameWindow(p, parent, OpenGameWindow(p, parent)); };
    p.resumeWindows = windows;
    OpenResumeGameWindow(p, parent);
  });
  targets.Register(MenuTarget::InternetHost, [](Program& p, QWidget* parent, MenuCommand) { OpenInternetHostWindow(p, parent); });
  targets.Register(MenuTarget::InternetClient,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenInternetClientWindow(p, parent); });
  targets.Register(MenuTarget::RosterAnalysis,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenRosterAnalysisWindow(p, parent); });
  targets.Register(MenuTarget::GameRecaps, [](Program& p, QWidget* parent, MenuCommand) { OpenGameRecapsWindow(p, parent); });
  targets.Register(MenuTarget::GameFilms, [](Program& p, QWidget* parent, MenuCommand) { OpenGameFilmsWindow(p, parent); });
  targets.Register(MenuTarget::Highlights, [](Program& p, QWidget* parent, MenuCommand) { OpenHighlightsWindow(p, parent); });
  targets.Register(MenuTarget::CreateWebsite,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenCreateWebsiteWindow(p, parent); });
  targets.Register(MenuTarget::Schedule, [](Program& p, QWidget* parent, MenuCommand) { OpenScheduleEditor(p, parent); });
  // The report commands of the Reports menu and the command bar; the windows some of
  // them lead to are opened from the main window's targets (or the registry's).
  std::weak_ptr<MenuTargets> reportsRegistry = registry;
  targets.Register(MenuTarget::MainReports, [reportsRegistry](Program& p, QWidget* parent, MenuCommand command) {
    MenuTargets known;
    if (auto* main = qobject_cast<MainWindow*>(parent)) known = main->Targets();
    else if (auto held = reportsRegistry.lock()) known = *held;
    OpenMainReports(p, parent, command, known);
  });
  // Free agents and the draft.
  targets.Register(MenuTarget::DraftOrder,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenDraftOrderWindowFromMenu(p, parent); });
  targets.Register(MenuTarget::DraftGeneralManagers,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenGeneralManagersWindow(p, parent); });
  // The roster screen keeps its team for a manual draft.
  targets.Register(MenuTarget::Draft, [](Program& p, QWidget* parent, MenuCommand command) {
    if (command == MenuCommand::Rosters) OpenDraftWindowFromRoster(p, parent);
    else OpenDraftWindow(p, parent);
  });
  targets.Register(MenuTarget::DraftEligibility,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenDraftEligibilityWindow(p, parent); });
  targets.Register(MenuTarget::DeleteBulkFreeAgents,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenBulkDeletionWindow(p, parent); });
  // Trades, several players moved at once, projection updates.
  targets.Register(MenuTarget::ProjectionUpdate,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenProjectionUpdateWindow(p, parent); });
  // The roster window's moves hand their marks over through its controls.
  targets.Register(MenuTarget::TradePlayer, [](Program& p, QWidget* parent, MenuCommand) {
    if (auto* moves = parent != nullptr ? parent->findChild<RosterMovesControls*>() : nullptr)
      OpenTradePlayerWindow(p, parent, moves->Handoff());
  });
  targets.Register(MenuTarget::MoveMultiplePlayers, [](Program& p, QWidget* parent, MenuCommand) {
    if (auto* moves = parent != nullptr ? parent->findChild<RosterMovesControls*>() : nullptr)
      OpenMoveMultiplePlayersWindow(p, parent, moves->Handoff());
  });
  // The printed player cards list the players the roster window's grid shows.
  targets.Register(MenuTarget::PlayerCards, [](Program& p, QWidget* parent, MenuCommand) {
    std::vector<int> rows{0};
    if (auto* moves = parent != nullptr ? parent->findChild<RosterMovesControls*>() : nullptr)
      rows = moves->Handoff().ListPlayerIndex;
    OpenPrintPlayerCardsWindow(p, parent, rows);
  });
  // League copies, models and folder deletion.
  targets.Register(MenuTarget::CopyDatabase, [](Program& p, QWidget* parent, MenuCommand) { OpenCopyDatabaseWindow(p, parent); });
  targets.Register(MenuTarget::ModelLeague, [](Program& p, QWidget* parent, MenuCommand) { OpenModelLeagueWindow(p, parent); });
  targets.Register(MenuTarget::About, [](Program& p, QWidget* parent, MenuCommand) { OpenAboutWindow(p, parent); });
  targets.Register(MenuTarget::DeleteLeagueFolders,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenDeleteLeagueFoldersWindow(p, parent); });
  // The league rules.
  targets.Register(MenuTarget::Rules, [](Program& p, QWidget* parent, MenuCommand) { OpenRulesWindow(p, parent); });
  // The player database, over the tables its opener built.
  targets.Register(MenuTarget::PlayerDatabase, [](Program& p, QWidget* parent, MenuCommand) { OpenPlayerDatabaseWindow(p, parent); });
  // The player search, which reads the player file itself.
  targets.Register(MenuTarget::PlayerSearch, [](Program& p, QWidget* parent, MenuCommand) { OpenPlayerSearchWindow(p, parent); });
  // The leader boards.
  targets.Register(MenuTarget::LeaderBoards, [](Program& p, QWidget* parent, MenuCommand) { OpenLeaderBoardWindow(p, parent); });
  // The league statistics check.
  // No window of its own: the report goes to the viewer. The main window's title
  // carries this run's out-of-position starters in front of the title it had before
  // the first run, so it does not grow from run to run.
  targets.Register(MenuTarget::LeagueStatCheck, [](Program& p, QWidget* parent, MenuCommand) {
    const StatCheckRun run = RunLeagueStatCheck(p);
    QWidget* main = parent != nullptr ? parent->window() : nullptr;
    if (!run.ran || main == nullptr) return;
    const char* kBaseTitle = "statCheckBaseTitle";
    if (!main->property(kBaseTitle).isValid()) main->setProperty(kBaseTitle, main->windowTitle());
    main->setWindowTitle(QString::fromStdString(Cp1252ToUtf8(run.titlePrefix)) + main->property(kBaseTitle).toString());
  });
  // The internet game on the joining computer.
  // After the host's set-up the joining computer opens its side's roster window for
  // a game not yet begun, the game screen for one under way (and on GAMEREADY).
  targets.Register(MenuTarget::InternetClient, [wireGameWindow, held = std::weak_ptr<MenuTargets>(registry)](
                                                    Program& p, QWidget* parent, MenuCommand) {
    if (InternetUi* ui = InternetUiOf(p, parent)) {
      ui->openSideRoster = [&p, parent, held] {
        if (auto registered = held.lock()) registered->Open(MenuTarget::Rosters, p, parent, MenuCommand::Rosters);
      };
      ui->openGameScreen = [&p, parent, wireGameWindow] { wireGameWindow(p, parent, OpenGameWindow(p, parent)); };
    }
    OpenInternetClientWindow(p, parent);
  });
  // Played games passed between league members.
  targets.Register(MenuTarget::ExportGames, [](Program& p, QWidget* parent, MenuCommand) { OpenExportGamesWindow(p, parent); });
  targets.Register(MenuTarget::ImportGames, [](Program& p, QWidget* parent, MenuCommand) { OpenImportGamesWindow(p, parent); });
  targets.Register(MenuTarget::Synchronize, [](Program& p, QWidget* parent, MenuCommand) { OpenSynchronizeWindow(p, parent); });
  // A league reset for a new season.
  targets.Register(MenuTarget::LeagueResetTools,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenLeagueResetToolsWindow(p, parent); });
  // Teams created, moved, imported and deleted; blank and draft leagues.
  // From the main window (a league without teams) the whole blank layout; from the
  // roster hub, new teams division by division.
  targets.Register(MenuTarget::NewBlankTeams, [](Program& p, QWidget* parent, MenuCommand) {
    if (qobject_cast<MainWindow*>(parent) != nullptr) OpenBlankTeamsWindow(p, parent);
    else OpenNewTeamsWindow(p, parent);
  });
  targets.Register(MenuTarget::BlankLeague, [](Program& p, QWidget* parent, MenuCommand) { OpenBlankLeagueWindow(p, parent); });
  targets.Register(MenuTarget::NewDraftLeague,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenDraftLeagueWindow(p, parent); });
  // The team reports.
  targets.Register(MenuTarget::TeamReports, [](Program& p, QWidget* parent, MenuCommand) { OpenTeamReportsWindow(p, parent); });
  // The roster window's manager file and its reports.
  // Custom leader reports, the all-star vote and the leaders over a span of dates.
  // The internet game in play and its chat.
  targets.Register(MenuTarget::InternetChat,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenInternetChatWindow(p, parent); });
  // The player card's past seasons and picture.
  // League reports by team, past standings and a team's game list.
  targets.Register(MenuTarget::LeagueReports,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenLeagueReportsWindow(p, parent); });
  targets.Register(MenuTarget::StandingsByDate,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenStandingsByDateWindow(p, parent); });
  // What-if projections and the all-star league.
  targets.Register(MenuTarget::AllStarTeams,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenCreateAllStarTeamsWindow(p, parent); });
  // The opening page.
  // Box searches and players' game logs.
  targets.Register(MenuTarget::BoxSearch, [](Program& p, QWidget* parent, MenuCommand) { OpenBoxSearchWindow(p, parent); });
  // Batter-versus-pitcher matchups and the statistics box layouts.
  targets.Register(MenuTarget::MatchupAnalysis,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenMatchupAnalysisFromMain(p, parent); });
  // One player's editors.
  // The player editor opens the statistics editor of the same player once that is
  // registered; the nicknames item shows its note.
  targets.Register(MenuTarget::PlayerEditor, [held = std::weak_ptr<MenuTargets>(registry)](Program& p, QWidget* parent,
                                                                                         MenuCommand command) {
    PlayerEditorOpeners openers;
    auto registered = held.lock();
    if (registered && registered->Has(MenuTarget::PlayerStatEditor))
      openers.statisticsEditor = [&p, parent, command, held] {
        if (auto again = held.lock()) again->Open(MenuTarget::PlayerStatEditor, p, parent, command);
      };
    OpenPlayerEditorWindow(p, parent, std::move(openers));
  });
  targets.Register(MenuTarget::NicknameEdit, [](Program&, QWidget* parent, MenuCommand) { OpenNicknameEditWindow(parent); });
  // The league's injuries, team-versus-team logs, records by month and league games.
  targets.Register(MenuTarget::TeamVsTeamLogs,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenTeamVsTeamFromMain(p, parent); });
  targets.Register(MenuTarget::TeamVsTeamChart,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenTeamVsTeamChartWindow(p, parent); });
  targets.Register(MenuTarget::HomeRoadByMonth,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenHomeRoadByMonthWindow(p, parent); });
  targets.Register(MenuTarget::LeagueGamesPlayed,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenLeagueGamesSummaryWindow(p, parent); });
  targets.Register(MenuTarget::QuickLeagueReport,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenQuickLeagueReportWindow(p, parent); });
  // The player's statistics editors.
  targets.Register(MenuTarget::PlayerStatEditor, [](Program& p, QWidget* parent, MenuCommand) {
    const WorkingSet& w = *p.working;
    OpenPlayerStatEditor(p, parent, w.TeamSlot, w.RosterIndex, w.StatSet);
  });
  // A new user's first start.
  // League files zipped, managers imported, the address book and team mods.
  targets.Register(MenuTarget::ZipLeagueFiles, [](Program& p, QWidget* parent, MenuCommand) { OpenLeagueZipWindow(p, parent); });
  targets.Register(MenuTarget::ImportManagers,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenImportManagersWindow(p, parent); });
  targets.Register(MenuTarget::AddressBook, [](Program& p, QWidget* parent, MenuCommand) { OpenAddressBookWindow(p, parent); });
  targets.Register(MenuTarget::ModTools, [](Program& p, QWidget* parent, MenuCommand) { OpenModToolsWindow(p, parent); });
  targets.Register(MenuTarget::ModCreateZips,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenModCreateZipsWindow(p, parent); });
  targets.Register(MenuTarget::ModInstallZips,
                   [](Program& p, QWidget* parent, MenuCommand) { OpenModInstallZipsWindow(p, parent); });
  // The opening page's clicks, all-time leaders and the league news.
  targets.Register(MenuTarget::News, [](Program& p, QWidget* parent, MenuCommand) { OpenNewsWindow(p, parent); });
  // The transactions desk and players imported from another league.
  // The desk opens the player editors of the registry (held weakly: the registry
  // holds this opener); one not registered is refused with a message.
  targets.Register(MenuTarget::Transactions, [held = std::weak_ptr<MenuTargets>(registry)](Program& p, QWidget* parent,
                                                                                         MenuCommand command) {
    auto opener = [&p, held, command](MenuTarget target) -> std::function<void(QWidget*)> {
      auto registered = held.lock();
      if (!registered || !registered->Has(target)) return {};
      return [&p, held, command, target](QWidget* over) {
        if (auto again = held.lock()) again->Open(target, p, over, command);
      };
    };
    TransactionsOpeners openers;
    openers.playerEditor = opener(MenuTarget::PlayerEditor);
    openers.statEditor = opener(MenuTarget::PlayerStatEditor);
    OpenTransactionsWindow(p, parent, std::move(openers));
  });
  // The roster window hands over its team and free places through its controls.
  targets.Register(MenuTarget::ImportPlayers, [](Program& p, QWidget* parent, MenuCommand) {
    auto* moves = parent != nullptr ? parent->findChild<RosterMovesControls*>() : nullptr;
    if (moves == nullptr) return;
    const RosterHandoff& h = moves->Handoff();
    ImportRequest request;
    request.ImportTargetTeam = h.ImportTargetTeam;
    request.ImportRosterSpots = h.ImportFreePlaces;
    request.SavedCurrentTeam = h.SavedCurrentTeam;
    request.ChosenLeagueFolder = h.ChosenLeagueFolder;
    OpenImportPlayerWindow(p, parent, request);
  });
  // The hub says which team its Single Team menu chose (none from its Teams menu).
  targets.Register(MenuTarget::MoveTeams, [](Program& p, QWidget* parent, MenuCommand) {
    auto* hub = qobject_cast<RosterHubWindow*>(parent);
    OpenMoveTeamsWindow(p, parent, hub != nullptr ? hub->Screen().PreselectedTeamSlot : 0);
  });
  targets.Register(MenuTarget::ImportTeams, [](Program& p, QWidget* parent, MenuCommand) {
    auto* hub = qobject_cast<RosterHubWindow*>(parent);
    OpenImportTeamsWindow(p, parent, hub != nullptr ? hub->Screen().PreselectedTeamSlot : 0);
  });
  targets.Register(MenuTarget::DeleteTeams, [](Program& p, QWidget* parent, MenuCommand) { OpenDeleteTeamsWindow(p, parent); });
  // From the main menu (no team chosen) the hub, whose commands open the main
  // window's targets as they stand when it opens; a caller that chose a team (the
  // game screen, the scheduled games) has loaded it and gets its roster window.
  // The roster window opens the windows of the registry (held weakly: the registry
  // holds this opener).
  std::weak_ptr<MenuTargets> weakRegistry = registry;
  targets.Register(MenuTarget::Rosters, [weakRegistry](Program& p, QWidget* parent, MenuCommand) {
    if (p.working->CurrentTeam != 0) {
      // Outside a game the chosen team is read afresh into its slot.
      if (p.session.GameInProgress != "Y") LoadTeam(p);
      MenuTargets known;
      if (auto* main = qobject_cast<MainWindow*>(parent)) known = main->Targets();
      else if (auto held = weakRegistry.lock()) known = *held;
      OpenRosterWindow(p, parent, known);
      return;
    }
    MenuTargets others;
    if (auto* main = qobject_cast<MainWindow*>(parent)) others = main->Targets();
    others.Remove(MenuTarget::Rosters);
    OpenRosterHubWindow(p, parent, others, [&p, others](QWidget* hub) { OpenRosterWindow(p, hub, others); });
  });
  // The scheduled-games window opens the windows registered above; a game it hands
  // over goes to the game screen.
  const MenuTargets known = targets;
  targets.Register(MenuTarget::ScheduledGames, [known](Program& p, QWidget* parent, MenuCommand command) {
    ScheduledWindowOpeners openers;
    auto opener = [&](MenuTarget target) -> std::function<void()> {
      if (!known.Has(target)) return nullptr;
      return [&known, &p, parent, command, target] { known.Open(target, p, parent, command); };
    };
    openers.gamePreferences = opener(MenuTarget::GamePreferences);
    openers.leagueRules = opener(MenuTarget::Rules);
    if (known.Has(MenuTarget::Rules)) openers.pauseSettings = [&p, parent] { OpenRulesWindow(p, parent, kQuickPlayPage); };
    if (known.Has(MenuTarget::Rosters))
      openers.roster = [&known, &p, parent, command](int team) {
        p.working->TeamSlot = 1;
        p.working->CurrentTeam = team;
        p.working->SlotTeamNumber[1] = team;
        known.Open(MenuTarget::Rosters, p, parent, command);
      };
    openers.report = [&p] { ShowReportFile(p, "BOX"); };
    if (OpenScheduledGamesWindow(p, parent, openers) != 0) known.Open(MenuTarget::GameScreen, p, parent, command);
  });
  // A playoff game set up by "Play" goes to the game screen.
  targets.Register(MenuTarget::Playoffs, [known](Program& p, QWidget* parent, MenuCommand command) {
    if (OpenPlayoffsWindow(p, parent)) known.Open(MenuTarget::GameScreen, p, parent, command);
  });
  // The registry leaves out the openers that hold it (directly or through `known`),
  // so that it does not keep itself alive.
  MenuTargets reachable = targets;
  for (MenuTarget holder :
       {MenuTarget::GameScreen, MenuTarget::GameTeams, MenuTarget::ScheduledGames, MenuTarget::ResumeGame, MenuTarget::Playoffs,
        MenuTarget::InternetClient})
    reachable.Remove(holder);
  *registry = reachable;
  return targets;
}

}  // namespace bb

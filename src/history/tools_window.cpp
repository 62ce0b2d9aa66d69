/*
 * Builds a modal dialog of tool buttons from one static table and runs the chosen tool against the
 * shared Program. Build walks the table once, makes a framed box for each new frame name and
 * connects each button according to its kind. Most tools go through RunTool, which disables the
 * window's content while RunToolOffThread works, whereas other windows are opened through the
 * forwarding functions or directly. Two editable lists below the frames load and save the tool
 * folders and vendor settings on each edit. OpenToolsWindow is the entry point and shows the
 * dialog only when the author folder is present.
 */
#include "history/tools_window.h"

#include <map>
#include <string>

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSizeGrip>
#include <QTableWidget>
#include <QVBoxLayout>

#include "program/era_state.h"
#include "program/program.h"
#include "history/author_folder.h"
#include "history/author_listings.h"
#include "history/era_import.h"
#include "history/free_agent_creation.h"
#include "history/tools/history_files/award_notes_text.h"
#include "history/tools/career_slices/career_slice_builder.h"
#include "history/tools/catalog_corrections.h"
#include "history/tools/daily_lineup_tools.h"
#include "history/tools/schedules/day_game_list.h"
#include "history/tools/schedules/day_night_fix.h"
#include "history/tools/schedules/lineup_feed.h"
#include "history/tools/schedules/lineup_site_import.h"
#include "history/tools/schedules/old_lineups_import.h"
#include "history/tools/schedules/projection_schedule_import.h"
#include "history/tools/schedules/retrosheet_schedule_import.h"
#include "history/tools/schedules/schedule_original_asplayed.h"
#include "history/tools/free_agent_maintenance.h"
#include "history/tools/transactions/feed_transactions.h"
#include "history/tools/transactions/fishy_dates_report.h"
#include "history/tools/transactions/old_season_transactions.h"
#include "history/tools/transactions/roster_limit_check.h"
#include "history/tools/transactions/transactions_text.h"
#include "history/tools/transactions/vendor_transactions.h"
#include "history/tools/height_bats.h"
#include "history/tools/history_files/history_folders.h"
#include "history/tools/history_files/history_player_file.h"
#include "history/tools/history_files/player_catalog.h"
#include "history/tools/classic_decade/classic_decade_league.h"
#include "history/tools/negro_leagues/negro_league_window.h"
#include "history/tools/parks/park_factor_update.h"
#include "history/tools/player_repairs.h"
#include "history/tools/projections/projection_weighted_setup.h"
#include "history/tools/projections/projection_year_steps.h"
#include "history/tools/projections/sacrifice_estimates.h"
#include "history/tools/projections/short_season_extrapolation.h"
#include "history/tools/projections/spring_training_adjust.h"
#include "history/tools/projections/whatif_projection_builder.h"
#include "history/tools/rating_tools.h"
#include "history/tools/real_salaries.h"
#include "history/tools/salary_height_weight.h"
#include "history/tools/history_files/state_teams.h"
#include "history/tools/splits/split_import.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runner_qt.h"
#include "history/tools/vendor/vendor_season_conversion.h"
#include "history/tools/vendor/vendor_season_files.h"
#include "history/tools/schedules/vendor_lineups_import.h"
#include "history/tools/vendor/vendor_season_import.h"
#include "history/lahman/season_import.h"
#include "history/manager_defaults_tool.h"
#include "history/player_spreadsheet_import_window.h"
#include "season/computer_scheduler_window.h"
#include "season/schedule/schedule_editor_window.h"
#include "store/team/generic_splits.h"

namespace bb {
namespace {

// Build looks at the kind twice. Label, TextBox and ZipComponent are dealt with first and skip the
// rest of the loop; the others become push buttons, and a switch then connects their click. A new
// kind without a case there gives a button that can be pressed but does nothing.
enum class Kind {
  Tool,          // runs its tool; disabled while the tool does not exist
  NoHandler,     // clicking does nothing
  Exit,
  AltZ,          // the Computer Scheduler, behind the author-folder gate
  ScheduleTest,  // the Computer Scheduler with its home-game presets
  SpreadsheetImport,
  LeagueSplits,
  ScheduleWithMakeups,  // its tool, then the schedule window
  Label,
  TextBox,
  ZipComponent,  // the archive component its tool uses: nothing to see
  NegroLeagues,  // the Negro-league data window
  ClassicDecade,  // its tool with the decade's last year from the frame's text box
};

// One row of the control table. The member order matters because the rows are written as
// positional initializers, and the defaults let rows without a tool stop after the kind.
struct Control {
  const char* frame;  // "" for the window itself
  // Becomes the Qt object name. "ClassicYearText" is looked up by this name when its tool runs, so
  // renaming that row alone would make the tool receive an empty text.
  const char* name;
  // On buttons Qt reads an ampersand as a shortcut mark, so "Alt &Z" underlines the Z and answers
  // to Alt+Z. A literal ampersand would have to be doubled.
  const char* text;
  Kind kind = Kind::Tool;
  // A plain function pointer, so only free functions or lambdas without captures fit. Null leaves
  // a button of kind Tool disabled.
  void (*tool)(Program&) = nullptr;
  bool hourglass = true;  // tools show the working cursor unless they say otherwise
};

constexpr const char* kWindow = "";
// Serves as both the frame key in the table and the object name of the box, which is drawn without
// a title.
constexpr const char* kPicture = "ToolPicture";

// Every control in its frame, in the order the frames list them. A tool is wired here
// when it is built. The tools of history/tools/ put up the working cursor themselves
// where they take time (ToolHourglass), so the window adds none for them.
const Control kControls[] = {
    {kWindow, "Command1", "Remove Free Agents Or Any Players Not On Team", Kind::Tool, &RunRemovePlayersNotOnTeam, false},
    {kWindow, "CorrectAgeCommand", "Correct Missing Age", Kind::Tool, &RunCorrectMissingAge, false},
    {kWindow, "ReRegisterPlayerIdToMatchTheTeamCommand", "Re-Register Player Id To Match The Team", Kind::Tool,
     &RunReRegisterPlayerIds, false},
    {kWindow, "ImpoirtPlayerSpreadsheetCommand", "Import Player Spreadsheet TEST", Kind::SpreadsheetImport},
    {kWindow, "ScheduleTestCommand", "Schedule Test", Kind::ScheduleTest},
    {kWindow, "BuildAwardsHOFCommand", "Build Awards and HOF Text File for PlayerNotesCode", Kind::Tool,
     &RunBuildAwardsHOF, false},
    {kWindow, "ExitCommand", "Exit", Kind::Exit},
    {kWindow, "SeamheadsCommand", "Seamheads Park Tool", Kind::Tool, &RunSeamheadsParkTool, false},
    {kWindow, "BaseballEraDataFrameCommand", "Import Baseball Era Data", Kind::Tool,
     &BaseballEraDataFrameCommand, false},
    {kWindow, "BuildHOFCommand", "Build HOF", Kind::Tool, &RunBuildLeagueFiveSplits, false},
    {kWindow, "CorrectNewlyCreatedParksIssueCommand", "Correction New Created Parks Issue", Kind::Tool,
     &RunCorrectNewlyCreatedParksIssue, false},

    {"State Teams", "CreateStateTeamsCommand", "Create State Teams", Kind::Tool, &RunCreateStateTeams, false},

    {"SIS Baseball", "DeleteDuplicatFREEAGENTSCommand", "Delete Duplicate FREE AGENTS", Kind::Tool,
     &RunDeleteDuplicateFreeAgents, false},
    {"SIS Baseball", "RealSalaryCommand", "Real Salaries  - EDIT MLB MINIMUM!", Kind::Tool, &RunRealSalaries, false},
    {"SIS Baseball", "CorrecDayNightCommand", "RETROSHEET Correct DayNight", Kind::Tool, &RunCorrectDayNight, false},
    {"SIS Baseball", "ImportNewPlayerNotesCommand", "Import Player Notes - Update New Year from Lahman", Kind::Tool,
     &RunImportNewPlayerNotes, false},
    {"SIS Baseball", "CorrectHeightCommand", "Correct Height - DO NOT NEED IN 2022", Kind::Tool, &RunCorrectHeight, false},
    {"SIS Baseball", "CorrectFreeAgentBaseTeamCommand", "Correct Free Agent Base Team", Kind::Tool,
     &RunCorrectFreeAgentBaseTeam, false},
    {"SIS Baseball", "ReCalculateCombinedFreeAgentsCommand",
     "Re-Calc Free Agents Ratings - AFTER Ratings Completed - Also CLEARS Free Agent Original Team Abbrev", Kind::Tool,
     &RunReCalculateCombinedFreeAgents, false},
    {"SIS Baseball", "DayNightSkedFixCommand", "Day/Night Sked Fix", Kind::Tool, &RunDayNightSkedFix, false},
    {"SIS Baseball", "SISMainStatsCommand", "SIS Stats - Batting, Pitching, Splits, Fielding ENTER ERA DATA FIRST!",
     Kind::Tool, &RunVendorSeasonImport, false},
    {"SIS Baseball", "SISTransactionsCommand", "SIS Transactions", Kind::Tool, &RunVendorTransactions, false},
    {"SIS Baseball", "SISDailyLineupsCommand", "SIS  Daily Lineups", Kind::Tool, &RunSisDailyLineups, false},

    {"Old Season Update Tools", "CreateFreeAgentsCommand", "Create FREE AGENTS", Kind::Tool, &RunCreateFreeAgentsOlder, false},
    {"Old Season Update Tools", "UpdateDepthManagersEtcCommand", "Update Depth, Rotation, Managers, Player Usage",
     Kind::Tool, &UpdateDepthManagersEtcCommand},
    {"Old Season Update Tools", "CreateSavedLineupsCommand", "Create Saved Lineups", Kind::Tool,
     &CreateSavedLineupsCommand, false},
    {"Old Season Update Tools", "BaseballReferenceScheduleCommand", "ORIGINAL Schedule With Makeup Info",
     Kind::ScheduleWithMakeups},
    {"Old Season Update Tools", "CheckDailyLineupsCommand", "Check DAILY Lineups", Kind::Tool, &RunCheckDailyLineups, false},
    {"Old Season Update Tools", "ImportSeamHeadsSplitsCommand", "SeamHeads Splits L/R", Kind::Tool,
     &RunImportSeamheadsSplits, false},
    {"Old Season Update Tools", "ImportSeamHeadsDailysCommand", "Seamheads Dailys", Kind::Tool,
     &RunImportSeamheadsDailys, false},
    {"Old Season Update Tools", "ImportStatHeadAgeCommand", "Age(If needed)", Kind::NoHandler},
    {"Old Season Update Tools", "ImportRealWinsLossesCommand", "Import Real Wins\\Losses", Kind::Tool,
     &ImportRealWinsLossesCommand, false},
    {"Old Season Update Tools", "Label3",
     "Install Season 'ZT1920Season' - Create Schedule - Set As-Played To Schedule -  Seamheads "
     "Dailys(Verify) - Seamheads Splits - Check Dailys - DEPTH, MANAGERS,USAGE",
     Kind::Label},

    {"Classic Decades", "CreateClassicDecadeCommand", "Create Classic Decade", Kind::ClassicDecade},
    {"Classic Decades", "ClassicYearText", "1949", Kind::TextBox},
    {"Classic Decades", "ClassicLabel", "ClassicLabel", Kind::Label},

    {"Negro League Tools", "NegroLeagueToolCommand", "Negro League Tools", Kind::NegroLeagues},

    {"STATS Inc", "ImportSalaryHeightWeightCommand", "Import STATS Salary, Height, Weight (XML)", Kind::Tool,
     &RunSalaryHeightWeight, false},
    {"STATS Inc", "STATSBuildSkedCommand", "Build Sked From Stats Daily Lineups - Use This Before Daily Lineups!",
     Kind::Tool, &RunStatsBuildSked, false},
    {"STATS Inc", "StatsTransactionsCommand", "Stats Inc Transactions", Kind::Tool, &RunFeedTransactions, false},
    {"STATS Inc", "STATSDailyTestCommand", "LOAD DAILYS - \"lineups_mlb.csv\"", Kind::Tool, &RunStatsDailyLineups,
     false},
    {"STATS Inc", "StatsIncConvertCommand", "StatsIncConvertCommand - \"quorvant_mlb.csv\"", Kind::Tool,
     &RunPlayerFeedConversion, false},
    {"STATS Inc", "CheckDatesTestCommand", "Check For Guys With Fishy Dates", Kind::Tool, &RunFishyDatesReport,
     false},

    {"History Collection", "HistoryPutPlayersBackInFolderByYearCommand", "6 - Put Players Back in folders by year",
     Kind::NoHandler},
    {"History Collection", "MkDirDebutSubFoldersCommand", "1 - Mkdir Debut Sub-Folders", Kind::Tool,
     &RunMkDirDebutSubFolders, false},
    {"History Collection", "BaseballHistoryCommand1", "2 - LAHMAN Build Data Base With Name, Birth, Bats, etc",
     Kind::Tool, &RunBaseballHistory, false},
    {"History Collection", "CreateZTPlayerCatalogCommand",
     "3 - Create ZTPlayer-CATALOG in quorvant-data\\baseball with QVT seasons", Kind::Tool, &RunCreatePlayerCatalog,
     false},
    {"History Collection", "CatalogCorrectionsCommand", "4 - Catalog CORRECTIONS. Run this after creating catalog(above).",
     Kind::Tool, &RunCatalogCorrections, false},
    {"History Collection", "CreateZTPLAYERSLiceCommand",
     "5 - Create ZTPlayer-SLICE in quorvant-data\\baseball(EDIT every year)", Kind::Tool, &RunCareerSlices, false},
    {"History Collection", "DeleteDuplicateFranchisePlayersCommand",
     "Delete Lesser Valued Players From Franchise Set - PERFORMS ON CURRENT LEAGUE FOLDER!", Kind::Tool,
     &RunDeleteFranchiseDuplicates, false},
    {"History Collection", "FranchiseRosterAnalysisCommand", "Franchise Roster Analysis", Kind::NoHandler},
    {"History Collection", "CorrectPitchersMissingStatsCommand", "Correct Pitchers Missing Stats", Kind::NoHandler},
    {"History Collection", "Label2",
     "IMPORTANT:  Open and save as all Lahman files. People, batting, pitching, fieldingof, fieldingOfSplit  "
     "REMOVE ID# in people.csv",
     Kind::Label},
    {"History Collection", "BaseballHistorProgressLabel", "Baseball History Progress", Kind::Label},
    {"History Collection", "XceedZip1", "", Kind::ZipComponent},

    {"Projection Tools", "Import2022ProjectionCommand", "Import 2022 Projection", Kind::Tool,
     &RunImportProjectionSchedule, false},
    {"Projection Tools", "Projection1stCommand", "PROJECTION 1st Step", Kind::Tool, &RunProjectionFirstStep, false},
    {"Projection Tools", "CreateWhatIfCommanCommand", "Create What If Season or PROJECTION", Kind::Tool,
     &RunCreateWhatIfOrProjection, false},
    {"Projection Tools", "Command162GameExtrapolate", "162 Game Extrapolate", Kind::Tool, &RunExtrapolateShortSeason,
     false},
    {"Projection Tools", "ClearAllDailyLineupsCommand", "Clear All Daily, Set All Active", Kind::Tool,
     &RunClearAllDailyLineups, false},
    {"Projection Tools", "SpringTrainingCommand", "Spring Training Adjustments, new teams, create guys, generate report",
     Kind::Tool, &RunSpringTrainingAdjustments, false},
    {"Projection Tools", "ImportProjectionScheduleFromRetrosheetCommand", "Import Projection Schedule From Retrosheet",
     Kind::NoHandler},
    {"Projection Tools", "ProjectionSetupCommand", "Projection Setup - 3 Year Weighted - SEE BELOW FOR NEW ONE",
     Kind::Tool, &RunProjectionSetup, false},
    {"Projection Tools", "ProjectionCorrectPlayerAndYearCommand",
     "Correct player YEAR and LEAGUE (Player year should be one higher than team)", Kind::Tool,
     &RunCorrectPlayerYearAndLeague, false},
    {"Projection Tools", "Label1", "IMPORTANT! Delete partials after installing seasons including the new projection!",
     Kind::Label},

    {kPicture, "SKEDBUILDER", "SKED BUILDER - Retrosheet", Kind::Tool, &SKEDBUILDER, false},
    {kPicture, "TransactionsCheckCommand", "Transactions Check Command", Kind::Tool, &RunRosterLimitCheck, false},
    {kPicture, "RatingsImportCommand", "Import Ratings From Previous Season", Kind::Tool,
     &RunImportRatingsFromPreviousSeason, false},
    {kPicture, "TransactionsCommand", "Transactions.txt", Kind::Tool, &RunTransactionsText, false},
    {kPicture, "CreateSHSFCommand", "Create SH and SF Stats - especially for projection", Kind::Tool,
     &RunCreateSacrificeStats, false},
    {kPicture, "NewYearCommand", "New Year Command (Age + 1)", Kind::Tool, &RunNewYear, false},
    {kPicture, "RetrosheetCreateDayGameListCommand", "Retrosheet Create Day Game List", Kind::Tool,
     &RunRetrosheetCreateDayGameList, false},
    {kPicture, "LineupTextCommand", "Old Daily Lineups", Kind::Tool, &RunOldDailyLineups, false},
    {kPicture, "CreateLRLeagueBreakdownCommand", "Create L/R Breakdown For Entire League", Kind::LeagueSplits},
    {kPicture, "TransactionImportCommand", "Old Season Transaction Import", Kind::Tool, &RunOldSeasonTransactions,
     false},
    {kPicture, "FieldingCommand", "Correct Old Season Range Ratings (change ACTIVE SEASON first", Kind::Tool,
     &RunCorrectOldSeasonRanges, false},
    {kPicture, "AltZMiscCheckTool", "Alt &Z Misc Check TOOL", Kind::AltZ},
    {kPicture, "ImportLahmanToolCommand", "Lahman Season Import Tool", Kind::Tool, &ImportLahmanToolCommand},
    {kPicture, "Label4",
     "Access this form by clicking Alt-D from ZTMain. Must have RIZOVIZOV folder in root directory.", Kind::Label},

    // The author's listings of a season's data against the league's games; each ends
    // in the report viewer, so no working cursor.
    {"Season Data Listings", "GamesMismatchListCommand", "Real vs Replay Games Mismatch", Kind::Tool,
     &RunGamesMismatchListing, false},
    {"Season Data Listings", "FreeAgentCorrectionListCommand", "Free Agent Correction Lines", Kind::Tool,
     &RunFreeAgentCorrectionListing, false},
    {"Season Data Listings", "TeamGapListCommand", "Teams With Pitching Or Position Gaps", Kind::Tool,
     &RunTeamGapListing, false},
};

// The lambdas keep a reference to the program, so it has to outlive the window that holds them.
// The scheduler entry takes a second argument that chooses the home-game presets.
ToolsForwarding DefaultForwarding(Program& p) {
  ToolsForwarding f;
  f.showScheduler = [&p](QWidget* parent, bool preset) { ShowComputerScheduler(p, parent, preset); };
  f.showPlayerSpreadsheetImport = [&p](QWidget* parent) { ShowImportPlayerSpreadsheet(p, parent); };
  f.sumLeagueSplits = [&p] { ToolSumLeagueSplits(p); };
  f.showScheduleEditor = [&p](QWidget* parent) { OpenScheduleEditor(p, parent); };
  return f;
}

}  // namespace

// Fills in the standard forwarding and leaves the real work to the constructor below, so both
// routes build the same window.
ToolsWindow::ToolsWindow(Program& p, QWidget* parent) : ToolsWindow(p, DefaultForwarding(p), parent) {}

ToolsWindow::ToolsWindow(Program& p, ToolsForwarding forwarding, QWidget* parent)
    : QDialog(parent), p_(p), forwarding_(std::move(forwarding)) {
  // Loaded once for the new window and again after each edit in the folder list, since such an
  // edit may change the path it depends on.
  LoadEraDataFolder(p_);
  setObjectName("ZtOrrinsToolForm");
  setWindowTitle("Orrin's Tools");
  setModal(true);
  Build();
}

// Runs once, from the constructor. The order of the steps shows on screen: frames first, then the
// two lists, which are placed at whatever grid row comes next.
void ToolsWindow::Build() {
  // Created without a parent; the scroll area takes ownership further down, when it is given this
  // widget.
  auto* content = new QWidget;
  // The functions that run tools find the content by this name to disable it. With another name
  // the lookup would return null, and the window would stay usable during a run without any error.
  content->setObjectName("ToolsContent");
  auto* grid = new QGridLayout(content);
  std::map<std::string, QVBoxLayout*> frames;
  // Returns the layout for a frame and creates its box on first use. Rows of one frame therefore
  // need not stand together in the table, but the first appearance of a frame fixes its place in
  // the grid.
  auto frameLayout = [&](const std::string& frame) {
    auto it = frames.find(frame);
    if (it != frames.end()) return it->second;
    auto* box = new QGroupBox(frame == kPicture || frame.empty() ? QString() : QString::fromStdString(frame));
    box->setObjectName(frame == kPicture ? QString(kPicture) : QString());
    // Counted before the new frame is stored, so it is the zero-based place of this one. With
    // three columns the first three frames fill row 0, and "Old Season Update Tools", the fourth,
    // has n = 3 and lands in row 1, column 0.
    int n = static_cast<int>(frames.size());
    // Top alignment lets a short frame keep its own height instead of stretching to match the
    // tallest one in its row.
    grid->addWidget(box, n / 3, n % 3, Qt::AlignTop);
    auto* layout = new QVBoxLayout(box);
    frames[frame] = layout;
    return layout;
  };

  for (const Control& c : kControls) {
    QVBoxLayout* layout = frameLayout(c.frame);
    QString text = QString::fromUtf8(c.text);
    if (c.kind == Kind::Label) {
      auto* label = new QLabel(text);
      label->setObjectName(c.name);
      // Qt would otherwise guess the format from the content and could treat text that looks like
      // markup as rich text.
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      layout->addWidget(label);
      continue;
    }
    if (c.kind == Kind::ZipComponent) {
      // A bare object owned by the dialog, which can be found by its name but takes no room in the
      // layout.
      auto* component = new QObject(this);
      component->setObjectName(c.name);
      continue;
    }
    if (c.kind == Kind::TextBox) {
      auto* edit = new QLineEdit(text);
      edit->setObjectName(c.name);
      layout->addWidget(edit);
      continue;
    }
    auto* button = new QPushButton(text);
    button->setObjectName(c.name);
    // Buttons in a QDialog are auto-default unless told otherwise, so pressing Enter in a text
    // field could click one of them and start a tool.
    button->setAutoDefault(false);
    layout->addWidget(button);
    switch (c.kind) {
      case Kind::Tool: {
        // A disabled button is the visible sign that its row has no tool; the connection is
        // skipped for it as well.
        button->setEnabled(c.tool != nullptr);
        // The pointer and the flag are copied into locals so that the click handler holds its own
        // values instead of referring to the table row.
        auto tool = c.tool;
        bool hourglass = c.hourglass;
        if (tool) connect(button, &QPushButton::clicked, this, [this, tool, hourglass] { RunTool(tool, hourglass); });
        break;
      }
      // Hiding a dialog that is running under exec ends that call, so control goes back to
      // OpenToolsWindow. The window object itself survives when it has a parent and can be shown
      // again.
      case Kind::Exit: connect(button, &QPushButton::clicked, this, &QWidget::hide); break;
      case Kind::AltZ: connect(button, &QPushButton::clicked, this, [this] { AltZMiscCheckTool(); }); break;
      case Kind::ScheduleTest: connect(button, &QPushButton::clicked, this, [this] { ScheduleTestCommand(); }); break;
      case Kind::SpreadsheetImport:
        connect(button, &QPushButton::clicked, this, [this] {
          // Each forwarding entry is tested before the call, because calling an empty
          // std::function throws. A caller may therefore leave out what it does not need, and the
          // button then does nothing.
          if (forwarding_.showPlayerSpreadsheetImport) forwarding_.showPlayerSpreadsheetImport(this);
        });
        break;
      case Kind::ScheduleWithMakeups:
        connect(button, &QPushButton::clicked, this, [this] { OriginalScheduleWithMakeups(); });
        break;
      case Kind::LeagueSplits:
        connect(button, &QPushButton::clicked, this, [this] {
          if (forwarding_.sumLeagueSplits) forwarding_.sumLeagueSplits();
        });
        break;
      case Kind::ClassicDecade:
        connect(button, &QPushButton::clicked, this, [this] { CreateClassicDecadeCommand(); });
        break;
      case Kind::NegroLeagues:
        // Opened directly and not through the forwarding, so a caller that supplies its own set
        // does not replace this window.
        connect(button, &QPushButton::clicked, this, [this] { OpenNegroLeagueWindow(p_, this); });
        break;
      default: break;  // no handler: the button does nothing
    }
  }

  // Every folder the tools read or write, and the edition year, in one list: a path
  // edited here is kept at once.
  auto* folders = new QTableWidget(static_cast<int>(kToolFolderCount) + 1, 2);
  folders->setObjectName("ToolFoldersList");
  folders->setHorizontalHeaderLabels({"Tool folder", "Path"});
  folders->horizontalHeader()->setStretchLastSection(true);
  folders->verticalHeader()->hide();
  const ToolFolders kept = LoadToolFolders(p_);
  for (const ToolFolderInfo& info : kToolFolderInfo) {
    // The row is the enum value itself, not a running count. The edit handler depends on this when
    // it uses the row as an index into the folders.
    const int row = static_cast<int>(info.folder);
    auto* name = new QTableWidgetItem(QString::fromUtf8(info.label.data(), static_cast<int>(info.label.size())));
    // Removing the editable flag keeps the names fixed, so only the path column can be typed into.
    name->setFlags(name->flags() & ~Qt::ItemIsEditable);
    folders->setItem(row, 0, name);
    folders->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(kept[info.folder].string())));
  }
  // The folder rows are numbered from 0 to count - 1, which makes the count itself the index of
  // the year row.
  const int yearRow = static_cast<int>(kToolFolderCount);
  auto* yearName = new QTableWidgetItem("Edition year");
  yearName->setFlags(yearName->flags() & ~Qt::ItemIsEditable);
  folders->setItem(yearRow, 0, yearName);
  folders->setItem(yearRow, 1, new QTableWidgetItem(QString::number(kept.EditionYear)));
  folders->resizeColumnToContents(0);
  // Long paths scroll inside the list: they never widen the window's frames.
  folders->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  folders->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Room for about seven rows at the default height; further rows are reached by scrolling inside
  // the list.
  folders->setMinimumHeight(folders->verticalHeader()->defaultSectionSize() * 7);
  // rowCount gives the first row below everything placed so far, and the list spans the three
  // columns used by the frames.
  grid->addWidget(folders, grid->rowCount(), 0, 1, 3);
  // Connected after the table is filled, so the items placed above start no save. A later change
  // to a path made by code would go through this handler just like an edit by hand.
  connect(folders, &QTableWidget::itemChanged, this, [this, folders](QTableWidgetItem* item) {
    if (item->column() != 1) return;
    // Starts from the stored settings and not from the copy used to fill the table, so a value
    // saved elsewhere while the window was open is not overwritten by an old one.
    ToolFolders now = LoadToolFolders(p_);
    const int row = item->row();
    if (row == static_cast<int>(kToolFolderCount)) {
      bool ok = false;
      const int year = item->text().toInt(&ok);
      // Text that is not a whole number leaves the stored year as it was.
      if (ok) now.EditionYear = year;
    } else if (row >= 0 && row < static_cast<int>(kToolFolderCount) && !item->text().trimmed().isEmpty()) {
      // Surrounding blanks are dropped before storing. An entry that is blank altogether does not
      // get here, so a folder cannot be cleared from this list.
      now.folders[static_cast<std::size_t>(row)] = item->text().trimmed().toStdString();
    }
    SaveToolFolders(p_, now);
    LoadEraDataFolder(p_);
    (void)folders;
  });

  // The years and the amount the vendor tools run with, kept at each edit.
  auto* vendor = new QTableWidget(static_cast<int>(kVendorToolSettingInfo.size()), 2);
  vendor->setObjectName("VendorToolSettingsList");
  vendor->setHorizontalHeaderLabels({"Vendor tool setting", "Value"});
  vendor->horizontalHeader()->setStretchLastSection(true);
  vendor->verticalHeader()->hide();
  const VendorToolSettings settings = LoadVendorToolSettings(p_);
  for (std::size_t i = 0; i < kVendorToolSettingInfo.size(); ++i) {
    const VendorToolSettingInfo& info = kVendorToolSettingInfo[i];
    auto* name = new QTableWidgetItem(QString::fromUtf8(info.label.data(), static_cast<int>(info.label.size())));
    name->setFlags(name->flags() & ~Qt::ItemIsEditable);
    vendor->setItem(static_cast<int>(i), 0, name);
    // The info entry holds a pointer to a member of the settings, so the row reads its own value
    // without a case for each setting. A setting added to that array shows up here without further
    // changes.
    vendor->setItem(static_cast<int>(i), 1, new QTableWidgetItem(QString::number(settings.*info.field)));
  }
  vendor->resizeColumnToContents(0);
  vendor->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  vendor->setMinimumHeight(vendor->verticalHeader()->defaultSectionSize() * 5);
  grid->addWidget(vendor, grid->rowCount(), 0, 1, 3);
  connect(vendor, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    // The conversion to an unsigned type turns a negative row into a very large one, so the single
    // upper bound check below covers both ends.
    const auto row = static_cast<std::size_t>(item->row());
    if (item->column() != 1 || row >= kVendorToolSettingInfo.size()) return;
    bool ok = false;
    const int value = item->text().trimmed().toInt(&ok);
    // Text that is not a whole number is not saved. The cell keeps showing what was typed until
    // the window is built anew.
    if (!ok) return;
    VendorToolSettings now = LoadVendorToolSettings(p_);
    // Writes through the same member pointer that filled the row. The settings are loaded afresh
    // just before, so the other values go back as they were last stored.
    now.*kVendorToolSettingInfo[row].field = value;
    SaveVendorToolSettings(p_, now);
  });

  // A file list nobody sees, which a tool fills with a folder's names.
  auto* hiddenList = new QListWidget(content);
  hiddenList->setObjectName("HiddenBoxList");
  hiddenList->hide();

  auto* scroll = new QScrollArea;
  scroll->setWidget(content);
  // Lets the content follow the width of the window and scroll only when it no longer fits;
  // without this it would keep its own size.
  scroll->setWidgetResizable(true);
  // Installed on the dialog, which makes the scroll area its child. The content thus sits two
  // levels or more below the dialog, and the recursive findChild calls still reach it.
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(scroll);
  // The window's resize handle.
  auto* grip = new QSizeGrip(this);
  grip->setObjectName("ReSize1");
  outer->addWidget(grip, 0, Qt::AlignBottom | Qt::AlignRight);
  resize(1100, 800);
}

// A tool runs on a thread of its own behind the window's busy state; one that takes
// time shows the working cursor over this window too.
void ToolsWindow::RunTool(void (*tool)(Program&), bool showsHourglass) {
  // Set before the content is disabled and taken back at the end under the same flag, so a tool
  // that manages its own cursor is not disturbed by this window.
  if (showsHourglass) setCursor(Qt::WaitCursor);
  // With the content disabled no second tool can be started and no setting edited from this window
  // during the run. The resize grip lies outside the content and is not affected.
  if (auto* content = findChild<QWidget*>("ToolsContent")) content->setEnabled(false);
  // The lines after this call treat the tool as finished, so the call has to block until then.
  // Turning it into a start-and-return call would re-enable the buttons in the middle of a run.
  RunToolOffThread(p_, this, [tool](Program& p) { tool(p); });
  if (auto* content = findChild<QWidget*>("ToolsContent")) content->setEnabled(true);
  if (showsHourglass) unsetCursor();
}

void ToolsWindow::AltZMiscCheckTool() {
  // Without the author folder the click does nothing and shows no message. ScheduleTestCommand
  // opens the same scheduler without this gate and asks for the presets.
  if (!AuthorFolderPresent(p_)) return;
  if (forwarding_.showScheduler) forwarding_.showScheduler(this, false);
}

// The two schedule files made, the person picks the as-played one in the schedule window.
void ToolsWindow::OriginalScheduleWithMakeups() {
  // Lives on this stack frame and is written through a reference by the tool. That works only
  // because RunToolOffThread returns after the tool has ended; it stays false when the tool does
  // not report success.
  bool done = false;
  if (auto* content = findChild<QWidget*>("ToolsContent")) content->setEnabled(false);
  RunToolOffThread(p_, this, [&done](Program& p) { done = RunOriginalScheduleWithMakeups(p).done; });
  if (auto* content = findChild<QWidget*>("ToolsContent")) content->setEnabled(true);
  // The editor opens only after a completed run and once the content is enabled again, as it is a
  // window of its own and not part of the tool.
  if (done && forwarding_.showScheduleEditor) forwarding_.showScheduleEditor(this);
}

void ToolsWindow::CreateClassicDecadeCommand() {
  auto* year = findChild<QLineEdit*>("ClassicYearText");
  // The text is read here, before the run starts, because widgets may only be touched from the
  // interface thread. It is passed on as typed, and a missing field gives an empty string.
  const std::string text = year ? year->text().toStdString() : std::string();
  if (auto* content = findChild<QWidget*>("ToolsContent")) content->setEnabled(false);
  // Captures the text by value, so the tool works on its own copy and needs nothing from the
  // window.
  RunToolOffThread(p_, this, [text](Program& p) {
    // Required by the call as a place for its results; this window does not read them afterwards.
    ClassicDecadeRun run;
    CreateClassicDecade(p, text, run);
  });
  if (auto* content = findChild<QWidget*>("ToolsContent")) content->setEnabled(true);
}

void ToolsWindow::ScheduleTestCommand() {
  // The true asks for the home-game presets, where AltZMiscCheckTool passes false.
  if (forwarding_.showScheduler) forwarding_.showScheduler(this, true);
}

void OpenToolsWindow(Program& p, QWidget* parent) {
  // The gate for the whole window: without the author folder nothing is built or shown.
  if (!AuthorFolderPresent(p)) return;
  if (!parent) {
    // With no parent to own it, the window lives on the stack and is destroyed when exec returns,
    // so the next opening starts afresh.
    ToolsWindow window(p);
    window.exec();
    return;
  }
  // Looks only among the direct children, so a tools window nested deeper under another window is
  // not picked up by mistake. A window found here is used again as it was left, with its typed
  // text, and its constructor does not run a second time.
  auto* window = parent->findChild<ToolsWindow*>(QString(), Qt::FindDirectChildrenOnly);
  // The parent owns the new window and deletes it, so it must not be deleted here after exec.
  if (!window) window = new ToolsWindow(p, parent);
  window->exec();
}

}  // namespace bb

/*
 * Shows the player database as a modal dialog: filters on top, the grid below, and a stat key that
 * can be laid over it. A change in a control goes through ReadControls into query_, the engine's
 * fill puts its result in view_, and ShowLists and ShowResult carry both back to the screen. The
 * constructor only builds and connects the controls; showEvent loads the data. Lists set by code
 * have their signals blocked, because a signal would start another fill. Commands that open
 * another window from here first set SkipNextActivate, so that the next activation leaves the
 * lists alone.
 */
#include "reports/database/player_database_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "app/command_bar.h"
#include "game/field_canvas_widget.h"
#include "platform/desktop/colour_qt.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "platform/widgets/kept_dialog_qt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "reports/csv_window.h"
#include "reports/database/database_actions.h"
#include "reports/database/database_fill.h"
#include "reports/database/database_print.h"
#include "reports/database/player_export_window.h"
#include "reports/leaders/report_layout_window.h"
#include "roster/moves/player_import_window.h"
#include "roster/player_card_window.h"
#include "reports/database/database_header.h"
#include "reports/database/database_layouts.h"
#include "reports/database/database_session.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

// The window as designed; it opens at 94% of the screen's height in this proportion.
constexpr int kDesignWidth = 1210;
// Width and height are used together as the proportion of the opening size, so changing one alters
// the window's shape on every screen.
constexpr int kDesignHeight = 760;

// The engine's texts are in code page 1252 and Qt's are Unicode. Q and Text convert in the two
// directions, and text crossing between engine and controls should pass through them, or accented
// names come out wrong.
QString Q(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string Text(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

// Replaces the entries without a signal, since clear and addItem both move the current index and
// would start fills midway. An index outside the list is brought to its nearest end. The inner max
// keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in order.
void Fill(QComboBox* box, const std::vector<std::string>& entries, int index) {
  const QSignalBlocker quiet(box);
  box->clear();
  for (const std::string& e : entries) box->addItem(Q(e));
  box->setCurrentIndex(std::clamp(index, 0, std::max(0, box->count() - 1)));
}

// Moves the choice under the same block and bounds as Fill but keeps the entries.
void Show(QComboBox* box, int index) {
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(std::clamp(index, 0, std::max(0, box->count() - 1)));
}

QComboBox* List(QWidget* owner, const char* name) {
  auto* box = new QComboBox(owner);
  box->setObjectName(name);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

// A column of a caption over its control.
void Captioned(QGridLayout* grid, int column, const char* caption, QWidget* control) {
  // The label is made without a parent; the grid belongs to the filter box, which becomes the
  // label's parent and deletes it.
  grid->addWidget(new QLabel(caption), 0, column);
  grid->addWidget(control, 1, column);
}

}  // namespace

// No league data is read here. The lists stay empty until showEvent fills them, so the connections
// below can be made without a fill running.
ZTVIEWDATABASE::ZTVIEWDATABASE(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTVIEWDATABASE");
  setWindowTitle("Varnix! PC Baseball Database ");
  setModal(true);
  // The program folder's texture lies under the controls; without one the window
  // keeps its own colour.
  SetBackgroundPicture(*this, p_.folders.BackgroundPictureFile);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(4);

  // The layout, the statistics, the team and the league.
  auto* top = new QHBoxLayout;
  current_ = new QLabel(this);
  current_->setObjectName("CurrentLabel");
  top->addWidget(current_);
  top->addWidget(new QLabel("Layout:"));
  reportList_ = List(this, "ReportList");
  reportList_->setMaxVisibleItems(30);
  top->addWidget(reportList_);
  top->addWidget(new QLabel("Stats:"));
  zlist_ = List(this, "Zlist");
  top->addWidget(zlist_);
  top->addWidget(new QLabel("Team:"));
  teamList_ = List(this, "TEAMlist");
  teamList_->setMaxVisibleItems(30);
  top->addWidget(teamList_);
  top->addWidget(new QLabel(" Recent"));
  recent_ = List(this, "RecentList");
  recent_->setMaximumWidth(260);
  top->addWidget(recent_, 1);
  keyLabel_ = new QPushButton(" View Stat Key ", this);
  keyLabel_->setObjectName("Label17");
  keyLabel_->setFlat(true);
  top->addWidget(keyLabel_);
  exit_ = new QPushButton("E&xit", this);
  exit_->setObjectName("ExitCommand");
  top->addWidget(exit_);
  // Adding the row to the dialog's layout also gives its parentless labels their parent.
  layout->addLayout(top);

  // Filter.
  auto* filter = new QGroupBox("Filter", this);
  auto* f = new QGridLayout(filter);
  f->setContentsMargins(4, 2, 4, 2);
  f->setVerticalSpacing(1);
  batterPitcher_ = List(filter, "BATTERPITCHERlist");
  positionList_ = List(filter, "PositionList");
  bats_ = List(filter, "BatsList");
  throws_ = List(filter, "ThrowsList");
  batMin_ = List(filter, "BatMinList");
  pitchMin_ = List(filter, "PitchMinList");
  fieldMin_ = List(filter, "FieldingMinList");
  fieldMin_->setMaxVisibleItems(20);
  firstYear_ = new QLineEdit(filter);
  firstYear_->setObjectName("FirstYearText");
  lastYear_ = new QLineEdit(filter);
  lastYear_->setObjectName("LastYearText");
  for (QLineEdit* year : {firstYear_, lastYear_}) year->setMaximumWidth(52);
  search_ = new QLineEdit(filter);
  search_->setObjectName("SearchText");
  search_->setMinimumWidth(120);
  abbrev_ = new QLineEdit(filter);
  abbrev_->setObjectName("AbbrevText");
  abbrev_->setMaximumWidth(60);
  Captioned(f, 0, "Players", batterPitcher_);
  Captioned(f, 1, "Position", positionList_);
  Captioned(f, 2, "Bats", bats_);
  Captioned(f, 3, "Throws", throws_);
  Captioned(f, 4, "Batting Min", batMin_);
  Captioned(f, 5, "Pitching Min", pitchMin_);
  Captioned(f, 6, "Fielding Min", fieldMin_);
  Captioned(f, 7, "First Year", firstYear_);
  Captioned(f, 8, "Last Year", lastYear_);
  Captioned(f, 9, "Name: Last,First", search_);
  Captioned(f, 10, "Team Abbrev", abbrev_);
  freeAgents_ = new QCheckBox("Free Agents", filter);
  freeAgents_->setObjectName("FreeAgentCheck");
  combo_ = new QCheckBox("Combo Search", filter);
  combo_->setObjectName("ComboSearchCheck");
  f->addWidget(freeAgents_, 0, 11);
  f->addWidget(combo_, 1, 11);
  auto* clear = new QPushButton("Clear Filter", filter);
  clear->setObjectName("ClearFilterCommand");
  auto* refresh = new QPushButton("&Refresh", filter);
  refresh->setObjectName("Command1");
  f->addWidget(clear, 0, 12);
  f->addWidget(refresh, 1, 12);
  layout->addWidget(filter);

  // Display, Print/Disk, the tools and the label of a shortened list.
  auto* second = new QHBoxLayout;
  auto* display = new QGroupBox("Display", this);
  auto* d = new QHBoxLayout(display);
  d->setContentsMargins(4, 2, 4, 2);
  positionBox_ = new QCheckBox("Position", display);
  positionBox_->setObjectName("PositionCheck");
  yearBox_ = new QCheckBox("Year", display);
  yearBox_->setObjectName("YearCheck");
  ageBox_ = new QCheckBox("Age", display);
  ageBox_->setObjectName("AgeCheck");
  ratingBox_ = new QCheckBox("Rating", display);
  ratingBox_->setObjectName("RatingCheck");
  valueBox_ = new QCheckBox("Value", display);
  valueBox_->setObjectName("ValueCheck");
  for (QCheckBox* box : {positionBox_, yearBox_, ageBox_, ratingBox_, valueBox_}) d->addWidget(box);
  second->addWidget(display);
  auto* print = new QGroupBox("Print/Disk", this);
  auto* pr = new QHBoxLayout(print);
  pr->setContentsMargins(4, 2, 4, 2);
  printMax_ = List(print, "PrintMaxList");
  pr->addWidget(new QLabel("Max:"));
  pr->addWidget(printMax_);
  auto* printButton = new QPushButton("&View/Print", print);
  printButton->setObjectName("PRINTCommand");
  pr->addWidget(printButton);
  auto* csvButton = new QPushButton("CSV", print);
  csvButton->setObjectName("CsvCommand");
  pr->addWidget(csvButton);
  second->addWidget(print);
  auto* tools = new QGroupBox("Tools", this);
  auto* t = new QHBoxLayout(tools);
  t->setContentsMargins(4, 2, 4, 2);
  auto* layoutButton = new QPushButton("&Layout", tools);
  layoutButton->setObjectName("PreferencesCommand");
  t->addWidget(layoutButton);
  auto* toolsButton = new QPushButton("Tools", tools);
  toolsButton->setObjectName("ToolsCommand");
  // The menu's actions are connected in there; the button itself needs no clicked handler, as a
  // button with a menu opens it when pressed.
  AddToolsMenu(toolsButton);
  t->addWidget(toolsButton);
  opening_ = new QCheckBox("Opening Screen", tools);
  opening_->setObjectName("OpeningCheck");
  t->addWidget(opening_);
  second->addWidget(tools);
  notAll_ = new QLabel(" Not all players displayed. Maximum 5000.", this);
  notAll_->setObjectName("NotAllPlayersDisplayedLabel");
  notAll_->setStyleSheet("color: rgb(160, 0, 0);");
  notAll_->hide();
  second->addWidget(notAll_);
  second->addStretch(1);
  layout->addLayout(second);

  // The grid: the headings are the view's header, each fill resets the model once.
  model_ = new TextGridModel(this);
  // Row 0 of the result's grid holds the headings and goes to the header, so row 0 of the view is
  // row 1 of the grid. OpenCard's caller adds that 1.
  model_->SetHeadingRow(true);
  model_->SetDefaultColours(0, 16777215);
  grid_ = new QTableView(this);
  grid_->setObjectName("DATAgrid");
  grid_->setModel(model_);
  // The players are listed in the main bar's lettering; the rows take its height.
  grid_->setFont(FontOf(CommandBarFont()));
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The sections are Fixed, so this default height holds for all rows and must be taken after the
  // font is set above.
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 3);
  grid_->horizontalHeader()->setObjectName("HeaderDataGrid");
  // The header sends sectionClicked only while its sections are clickable; HeadingClicked depends
  // on it.
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Without this the style's own minimum would widen the narrow columns that ShowResult sets.
  grid_->horizontalHeader()->setMinimumSectionSize(0);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setWordWrap(false);
  grid_->setTextElideMode(Qt::ElideNone);
  grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  grid_->setStyleSheet("QTableView { background: white; }");
  layout->addWidget(grid_, 1);

  // The stat key, a fixed-pitch panel over the grid.
  key_ = new QPlainTextEdit(this);
  key_->setObjectName("KeyPicture");
  key_->setReadOnly(true);
  key_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  key_->setFrameShape(QFrame::Box);
  key_->hide();
  // The button is a child of the key panel: it hides and moves with it, and its position is
  // counted from the panel's corner.
  keyClose_ = new QPushButton("X", key_);
  keyClose_->setObjectName("Label16");
  keyClose_->setFlat(true);
  keyClose_->setFixedSize(22, 20);

  // Puts off the fill while a name or abbreviation is typed. Each change restarts the 200 ms, so
  // five quick letters cause one fill, 200 ms after the last.
  typing_ = new QTimer(this);
  typing_->setSingleShot(true);
  typing_->setInterval(200);

  // Controls.
  connect(reportList_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) { ChooseLayout(i); });
  // The new set is stored before the fill, which works from the program's state as well as from
  // the query.
  connect(zlist_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
    ChooseStatSet(p_, i);
    FillNow();
  });
  // The filter must be set before the fill, since the query holds no team; the choice reaches the
  // engine through view_.
  connect(teamList_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
    SetTeamFilter(p_, view_, i);
    FillNow();
  });
  // Connects one list so that its choice is stored under the layout on screen at that moment, then
  // fills if asked. The inner function keeps its own copies of `list` and `fills`, because it runs
  // long after this helper is gone.
  auto choice = [this](QComboBox* box, DatabaseList list, bool fills) {
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, list, fills](int i) {
      SetLayoutChoice(p_, reportList_->currentIndex(), list, i);
      if (fills) FillNow();
    });
  };
  choice(batterPitcher_, DatabaseList::BatterPitcher, true);
  choice(positionList_, DatabaseList::Position, true);
  choice(bats_, DatabaseList::Bats, true);
  choice(throws_, DatabaseList::Throws, true);
  choice(batMin_, DatabaseList::BattingMinimum, true);
  choice(pitchMin_, DatabaseList::PitchingMinimum, true);
  choice(fieldMin_, DatabaseList::FieldingMinimum, true);
  // The print maximum does not change which players are listed, so it is stored without a fill.
  choice(printMax_, DatabaseList::PrintMax, false);
  for (QLineEdit* year : {firstYear_, lastYear_}) {
    connect(year, &QLineEdit::textChanged, this, [this](const QString& typed) {
      // A year takes four keystrokes; TypedYearFills decides from the text so far whether this one
      // is worth a fill.
      if (TypedYearFills(Text(typed))) FillNow();
    });
  }
  // The empty qOverload picks the start without arguments, which keeps the interval set above.
  for (QLineEdit* box : {search_, abbrev_}) connect(box, &QLineEdit::textChanged, typing_, qOverload<>(&QTimer::start));
  connect(typing_, &QTimer::timeout, this, [this] { FillNow(); });
  connect(freeAgents_, &QCheckBox::toggled, this, [this] { FillNow(); });
  for (QCheckBox* box : {positionBox_, yearBox_, ageBox_, ratingBox_, valueBox_}) {
    connect(box, &QCheckBox::toggled, this, [this] {
      if (OptionalBoxFills(view_)) FillNow();
    });
  }
  // Empties the four text boxes only; the lists and the tick boxes keep their choices.
  connect(clear, &QPushButton::clicked, this, [this] {
    for (QLineEdit* box : {search_, abbrev_, firstYear_, lastYear_}) box->clear();
    // The name boxes' own fill would wait; the cleared filter shows at once.
    typing_->stop();
    FillNow();
  });
  connect(refresh, &QPushButton::clicked, this, [this] {
    RequestDatabaseRefresh(p_);
    FillNow();
  });
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { HeadingClicked(c); });
  connect(keyLabel_, &QPushButton::clicked, this, [this] { ToggleKey(); });
  connect(keyClose_, &QPushButton::clicked, key_, &QWidget::hide);
  // The controls are read again because a new print maximum starts no fill and may not be in
  // query_ yet.
  connect(printButton, &QPushButton::clicked, this, [this] {
    ReadControls();
    PrintDatabase(p_, view_, query_.printMax);
  });
  connect(csvButton, &QPushButton::clicked, this, [this] {
    // Set before the other window opens; ActivateDatabase clears it and returns early, so the
    // lists and the grid stay as they were.
    view_.SkipNextActivate = 1;
    ShowCsvWindow(p_, this, DatabaseCsvGrid(view_.result.grid));
  });
  connect(layoutButton, &QPushButton::clicked, this, [this] { EditLayouts(); });
  connect(opening_, &QCheckBox::toggled, this, [this](bool ticked) { SetDatabaseOpeningScreen(p_, ticked); });
  // Unlike currentIndexChanged, activated is sent for a person's choice and not when code moves
  // the index, so refilling the list cannot switch the league.
  connect(recent_, qOverload<int>(&QComboBox::activated), this, [this](int i) { SwitchLeague(i); });
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { OpenCard(at.row() + 1); });
  connect(exit_, &QPushButton::clicked, this, [this] {
    // The layout and team on screen are handed over before accept ends the dialog.
    ExitDatabase(p_, reportList_->currentIndex(), teamList_->currentIndex());
    accept();
  });

  // The designed size, then 94% of the screen's height in the designed proportion
  // (the designed size again when that would not fit).
  designWidth_ = kDesignWidth;
  resize(kDesignWidth, kDesignHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // With 1040 pixels free, the height is 977 and the width 977 * 1210 / 760 = 1555, which fits a
    // screen 1920 wide. On an upright screen 1080 wide and 1920 high the width would be 2872, so
    // the designed 1210 by 760 stays.
    const int height = area.height() * 94 / 100;
    const int width = height * kDesignWidth / kDesignHeight;
    if (height <= area.height() && width <= area.width()) resize(width, height);
  }
}

ZTVIEWDATABASE::~ZTVIEWDATABASE() = default;

// Runs at each showing. The fixed lists are filled the first time only; the activation runs every
// time, and what it returns is put into the controls unless it was skipped.
void ZTVIEWDATABASE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  // LoadDatabaseWindow puts filter choices back to their first entries, so repeating it at a later
  // showing would lose what the person had chosen.
  if (!loaded_) {
    loaded_ = true;
    LoadDatabaseWindow(p_, view_, query_);
    Fill(positionList_, DatabaseListEntries(p_, DatabaseList::Position), 0);
    Fill(batterPitcher_, DatabaseListEntries(p_, DatabaseList::BatterPitcher), 0);
    Fill(bats_, DatabaseListEntries(p_, DatabaseList::Bats), 0);
    Fill(throws_, DatabaseListEntries(p_, DatabaseList::Throws), 0);
    Fill(printMax_, DatabaseListEntries(p_, DatabaseList::PrintMax), 0);
    Fill(batMin_, DatabaseListEntries(p_, DatabaseList::BattingMinimum), 0);
    Fill(pitchMin_, DatabaseListEntries(p_, DatabaseList::PitchingMinimum), 0);
    Fill(fieldMin_, DatabaseListEntries(p_, DatabaseList::FieldingMinimum), 0);
    Fill(zlist_, StatSetEntries(), 0);
  }
  // The activation ends in a fill, so the query must already hold the texts and ticks on screen;
  // the activation itself then replaces the layout and the statistics choice.
  ReadControls();
  const DatabaseActivation a = ActivateDatabase(p_, view_, query_);
  {
    // The toggled handler writes the start-up setting, so showing the stored state must not send
    // the signal.
    const QSignalBlocker quiet(opening_);
    opening_->setChecked(a.openingScreen);
  }
  // A skipped activation returns empty lists; going on would wipe the team, layout and league
  // lists.
  if (a.skipped) return;
  // The headings in the grids' heading colours (both 0 in a record that never set
  // them: the view's own).
  const std::int32_t back = p_.settings->record.Get(setting::GridHeaderBackColor);
  const std::int32_t fore = p_.settings->record.Get(setting::GridHeaderForeColor);
  // Equal colours would make the headings unreadable, so any equal pair leaves the style alone,
  // not just two zeros.
  if (back != fore) {
    grid_->horizontalHeader()->setStyleSheet(QString("QHeaderView::section { background: %1; color: %2; }")
                                                 .arg(ToQColor(back).name(), ToQColor(fore).name()));
  }
  std::vector<std::string> recent = a.recent;
  // The position of the active league in the list, or the list's size when it is missing. With
  // three folders and none of them active, shown is 3; the active folder is then appended and
  // becomes entry 3.
  int shown = static_cast<int>(std::find(recent.begin(), recent.end(), a.activeLeague) - recent.begin());
  if (shown == static_cast<int>(recent.size())) recent.push_back(a.activeLeague);
  Fill(recent_, recent, shown);
  // The league never moves under a running game.
  recent_->setEnabled(!DatabaseLeagueBusy(p_));
  ShowLeagueName(a.activeLeague);
  Fill(teamList_, a.teams.entries, a.teams.shown);
  Fill(reportList_, a.layouts, query_.layout);
  // Comes after the lists have their entries, since an index can only be shown in a filled list.
  ShowLists();
  ShowResult();
}

void ZTVIEWDATABASE::closeEvent(QCloseEvent* event) {
  // The close box: the next opening sets the window up afresh.
  SaveSetupFile(p_);
  // Deletion waits for the event loop, so the object is still whole for the base class call that
  // follows.
  deleteLater();
  QDialog::closeEvent(event);
}

// Copies the controls into query_ for the next fill. A list without a choice reports -1, which
// becomes entry 0 and keeps the indexes usable. The team is not read here, as SetTeamFilter has
// already put it into view_. The window's present width goes along beside the designed one.
void ZTVIEWDATABASE::ReadControls() {
  query_.layout = std::max(0, reportList_->currentIndex());
  query_.statList = std::max(0, zlist_->currentIndex());
  query_.batterPitcher = std::max(0, batterPitcher_->currentIndex());
  query_.printMax = std::max(0, printMax_->currentIndex());
  query_.position = std::max(0, positionList_->currentIndex());
  query_.bats = std::max(0, bats_->currentIndex());
  query_.throws = std::max(0, throws_->currentIndex());
  query_.battingMinimum = std::max(0, batMin_->currentIndex());
  query_.pitchingMinimum = std::max(0, pitchMin_->currentIndex());
  query_.fieldingMinimum = std::max(0, fieldMin_->currentIndex());
  query_.firstYear = Text(firstYear_->text());
  query_.lastYear = Text(lastYear_->text());
  query_.search = Text(search_->text());
  query_.abbreviation = Text(abbrev_->text());
  query_.freeAgents = freeAgents_->isChecked();
  query_.comboSearch = combo_->isChecked();
  query_.positionColumn = positionBox_->isChecked();
  query_.yearColumn = yearBox_->isChecked();
  query_.ageColumn = ageBox_->isChecked();
  query_.ratingColumn = ratingBox_->isChecked();
  query_.valueColumn = valueBox_->isChecked();
  query_.windowWidth = width();
  query_.designWidth = designWidth_;
}

// Takes the lists' choices back from query_, because a fill or a new layout may have changed them.
// The texts and tick boxes are only ever read into the query, so they are left out.
void ZTVIEWDATABASE::ShowLists() {
  Show(reportList_, query_.layout);
  Show(zlist_, query_.statList);
  Show(batterPitcher_, query_.batterPitcher);
  Show(printMax_, query_.printMax);
  Show(positionList_, query_.position);
  Show(bats_, query_.bats);
  Show(throws_, query_.throws);
  Show(batMin_, query_.battingMinimum);
  Show(pitchMin_, query_.pitchingMinimum);
  Show(fieldMin_, query_.fieldingMinimum);
}

// Puts view_.result on the screen without computing it again: grid, column widths, the label of a
// shortened list, the statistics choice and the key's text.
void ZTVIEWDATABASE::ShowResult() {
  const DatabaseResult& r = view_.result;
  model_->Reset(r.grid);
  // Column widths come in twips, 1440 to the inch. At 96 dots per inch a column of 1200 twips is
  // 80 pixels, and one of 1000 is 66.67, which the added 0.5 rounds to 67.
  const double pixelsPerTwip = logicalDpiX() / 1440.0;
  QHeaderView* header = grid_->horizontalHeader();
  // A heading wider in this font than its column widens the column, so every
  // heading reads whole.
  const QFontMetrics headingFont(header->font());
  for (int c = 0; c < r.grid.Columns(); ++c) {
    const int twips = r.grid.columnWidths[static_cast<std::size_t>(c)];
    int pixels = static_cast<int>(twips * pixelsPerTwip + 0.5);
    // A column of width 0 keeps it, as widening it to its heading would bring it into view. The
    // row test guards Cell(0, c) when the grid is empty.
    if (twips > 0 && r.grid.Rows() > 0)
      pixels = std::max(pixels, headingFont.horizontalAdvance(Q(r.grid.Cell(0, c))) + 10);
    header->resizeSection(c, pixels);
    grid_->setColumnHidden(c, r.grid.ColumnHidden(c));
  }
  notAll_->setVisible(r.notAllShown);
  // The result counts the sets from 1 and the list from 0.
  Show(zlist_, r.statSet - 1);
  QString key;
  for (const std::string& line : r.keyLines) key += Q(line) + "\n";
  key_->setPlainText(key);
}

// The common way from a changed control to a new grid. When DisplayData returns false, the lists
// and the grid keep what they show.
void ZTVIEWDATABASE::FillNow() {
  ReadControls();
  if (DisplayData(p_, view_, query_)) {
    ShowLists();
    ShowResult();
  }
}

// Stores the asked-for layout after ReadControls, which has just written the list's own index
// there. The lists are shown even without a fill, because ChooseLayoutAndFill has by then put the
// layout's stored choices into query_.
void ZTVIEWDATABASE::ChooseLayout(int layout) {
  ReadControls();
  query_.layout = std::max(0, layout);
  if (ChooseLayoutAndFill(p_, view_, query_, query_.layout)) ShowResult();
  ShowLists();
}

// The columns of the view and of the result's grid share their numbers, hidden ones included, so
// the clicked section needs no conversion.
void ZTVIEWDATABASE::HeadingClicked(int column) {
  if (DatabaseHeadingClick(p_, view_, column)) ShowResult();
}

// Sizes the key to its text and centres it on the grid, 50 wide letters across. The height stops
// 20 pixels short of the grid's; a longer key scrolls.
void ZTVIEWDATABASE::PlaceKey() {
  const QFontMetrics m(key_->font());
  // The text ends with a line break, which opens one empty block, and one more line is added as
  // room: 20 lines of key count as 22.
  const int lines = key_->document()->blockCount() + 1;
  const int w = m.horizontalAdvance(QString(50, 'M')) + 24;
  const int h = std::min(grid_->height() - 20, lines * m.lineSpacing() + 16);
  // 100 twips below the grid's top edge: 7 pixels at 96 dots per inch.
  const int twips100 = static_cast<int>(100 * logicalDpiY() / 1440.0 + 0.5);
  key_->setGeometry(grid_->x() + grid_->width() / 2 - w / 2, grid_->y() + twips100, w, h);
  keyClose_->move(w - keyClose_->width() - 4, 4);
}

void ZTVIEWDATABASE::ToggleKey() {
  if (key_->isVisible()) {
    key_->hide();
    return;
  }
  // Refreshes the key's text first, since PlaceKey takes the height from its line count.
  ShowResult();
  PlaceKey();
  key_->show();
  // The grid is a sibling in the same place, so the panel must be raised above it.
  key_->raise();
}

// The menu belongs to the button and the actions to the menu, so the pointers caught by the
// handlers below stay valid as long as the menu can open.
void ZTVIEWDATABASE::AddToolsMenu(QPushButton* button) {
  auto* menu = new QMenu(button);
  menu->setObjectName("ToolsMenu");
  QAction* release = menu->addAction("Release Found Players");
  release->setObjectName("ReleaseMenu");
  QAction* remove = menu->addAction("Delete Found Players");
  remove->setObjectName("DeleteMenu");
  QAction* exportPlayers = menu->addAction("Export Found Players");
  exportPlayers->setObjectName("ExportMenu");
  QAction* import = menu->addAction("Import Players");
  import->setObjectName("ImportPlayersMenu");
  // The commands that write the league wait while a game or a run of games holds it.
  connect(menu, &QMenu::aboutToShow, this, [this, release, remove, import] {
    // Asked at each opening of the menu, because a game may have started or ended since the last
    // one. Export stays enabled.
    const bool busy = DatabaseLeagueBusy(p_);
    for (QAction* a : {release, remove, import}) a->setEnabled(!busy);
  });
  connect(release, &QAction::triggered, this, [this] { ChangeListed(FoundPlayersAction::Release); });
  connect(remove, &QAction::triggered, this, [this] { ChangeListed(FoundPlayersAction::Delete); });
  connect(exportPlayers, &QAction::triggered, this, [this] {
    // No fill follows an export, unlike the import below, which refills whatever came of it.
    view_.SkipNextActivate = 1;
    OpenExportFoundPlayers(p_, this);
  });
  connect(import, &QAction::triggered, this, [this] {
    view_.SkipNextActivate = 1;
    // The engine's import gets the window as a function to call with its request, so the engine
    // need not know the dialog; this dialog becomes its parent.
    ImportIntoDatabase(p_, [this](ImportRequest& r) { OpenImportPlayerWindow(p_, this, r); });
    FillNow();
  });
  button->setMenu(menu);
}

void ZTVIEWDATABASE::ChangeListed(FoundPlayersAction action) {
  view_.SkipNextActivate = 1;
  // Refills only if the change was carried out; otherwise the list on screen still stands.
  if (ChangeFoundPlayers(p_, action).done) FillNow();
}

void ZTVIEWDATABASE::EditLayouts() {
  view_.SkipNextActivate = 1;
  int index = std::max(0, reportList_->currentIndex());
  OpenReportLayoutWindow(p_, this, index);
  // Names and the last layout may have changed in the editor, so both are read again after it.
  // Fill sends no signal, which is why ChooseLayout is called by hand, with the index as Fill
  // bounded it.
  Fill(reportList_, DatabaseLayoutList(p_), p_.settings->record.Get(setting::LastDatabaseLayout));
  ChooseLayout(reportList_->currentIndex());
}

// Opens the card for a row of the result's grid, counted from 1 below the headings. The working
// place is kept before the request is made and handed to DatabaseCardClosed afterwards. A row
// without a request returns before SkipNextActivate is set, so no later activation is skipped by
// mistake.
void ZTVIEWDATABASE::OpenCard(int row) {
  const DatabaseCardKeep keep = KeepWorkingPlace(p_);
  const std::optional<PlayerCardRequest> request = DatabaseCardRequest(p_, view_, row);
  if (!request) return;
  view_.SkipNextActivate = 1;
  ShowPlayerCardWindow(p_, this, *request);
  DatabaseCardClosed(p_, keep);
}

void ZTVIEWDATABASE::ShowLeagueName(const std::string& folder) {
  std::filesystem::path league(folder);
  // A path ending in a separator has an empty last part: Leagues/1927/ first becomes Leagues/1927,
  // and the label then reads 1927.
  if (league.filename().empty()) league = league.parent_path();
  current_->setText(Q(" " + league.filename().string() + " "));
}

// On refusal the list goes back to its first entry and the grid is untouched. On success the
// recent folders are read again from the settings, the team list is rebuilt for the new league at
// its first entry, and the grid is filled last.
void ZTVIEWDATABASE::SwitchLeague(int entry) {
  // Copied out of the box now, since Fill below clears the entries while the name is still needed
  // for the label.
  const std::string folder = Text(recent_->itemText(entry));
  if (!SwitchDatabaseLeague(p_, view_, folder)) {
    Show(recent_, 0);
    return;
  }
  Fill(recent_, p_.settings->RecentLeagueFolders, 0);
  ShowLeagueName(folder);
  const DatabaseTeamList teams = BuildDatabaseTeamList(p_);
  Fill(teamList_, teams.entries, 0);
  FillNow();
}

void OpenPlayerDatabaseWindow(Program& p, QWidget* parent) {
  // The name given here is the object name the constructor sets; keep the two the same.
  ExecKeptDialog<ZTVIEWDATABASE>(parent, "ZTVIEWDATABASE", [&p](QWidget* owner) { return new ZTVIEWDATABASE(p, owner); });
}

}  // namespace bb

/*
 * Runs the encyclopedia search window: filter boxes and lists at the top, five tabs of result
 * grids below, and menus that maintain the encyclopedia's files. The widgets themselves hold the
 * filter; Filter() reads them into an EncFilter whenever a display needs one, and a display may
 * write changed values back into the boxes. Refresh, a tab change or a chosen season leads to
 * Display(), which runs the display of the current tab and fills its grids. The grids are
 * addressed by fixed positions in models_ and views_, set by the order in which BuildTabs makes
 * them. Menu commands that change files end in Changed(), which empties the results and recounts
 * the seasons.
 */
#include "history/encyclopedia_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "history/encyclopedia/career_build.h"
#include "history/encyclopedia/encyclopedia_frame.h"
#include "history/encyclopedia/maintenance.h"
#include "history/encyclopedia/views/career_display.h"
#include "history/encyclopedia/views/career_leaders.h"
#include "history/encyclopedia/views/player_record_book.h"
#include "history/encyclopedia/views/player_season_display.h"
#include "history/encyclopedia/views/player_season_report.h"
#include "history/encyclopedia/views/team_season_display.h"
#include "history/encyclopedia/views/team_record_lists.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/text/record_text_qt.h"
#include "platform/widgets/grid_view_qt.h"
#include "platform/widgets/kept_dialog_qt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/career/career_record.h"
#include "records/settings/settings_record.h"
#include "reports/csv_window.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

QString Q(const std::string& s) { return RecordTextQt(s); }

// The position of a caption is the tab number that TabControls, Display and the print handler
// test: 0 and 2 are the player tabs, 1 and 3 the team tabs, 4 the leaders.
const char* const kTabs[] = {"Player-Stats", "Team-Stats", "Player-Records", "Team-Records", "Career-Leaders"};
// Entries 0 to 2 head the grids of the Player-Records tab, entries 3 and 4 those of the
// Team-Records tab; BuildTabs relies on this split.
const char* const kRecordGrids[] = {"Player Batting", "Player Pitching", "Player Fielding", "Team Batting", "Team Pitching"};
const char* const kPositions[] = {"All", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
// What a tab's display shows until the displays of the seasons, record books and
// career leaders are there.
// View/Print before the tab has shown anything.
constexpr const char* kNothingShown = " Press Refresh To Search The Encyclopedia. ";

class ZTEncyclopedia : public QDialog {
 public:
  // LoadFilter comes after all the Build steps because it writes into the widgets they create.
  // BuildTabs must also run before any display, since displays reach their grids by index.
  ZTEncyclopedia(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName("ZTENCYCLOPEDIA");
    setWindowTitle("Baseball Encyclopedia");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    BuildMenus(layout);
    BuildLists(layout);
    auto* middle = new QHBoxLayout;
    middle->addWidget(BuildFilter(), 1);
    middle->addWidget(BuildMinimums(), 2);
    layout->addLayout(middle);
    BuildTabs(layout);
    BuildButtons(layout);
    LoadFilter();
    resize(1240, 740);
  }

 protected:
  // The window is kept between showings: what another window changed meanwhile (the
  // settings, the encyclopedia's files, its names) is taken up at every showing.
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They are skipped, so the lists are not reloaded and the tip check is not repeated
    // then.
    if (!event->spontaneous()) Activate();
  }
  // A grid's widths are fitted to the room its view shows. A display fills its grid
  // before the view has taken up the new rows: the vertical scroll bar that a long
  // list brings comes only afterwards and narrows the room, which would cut the last
  // column. So a grid is fitted again whenever its view's room changes width (also
  // when the window is resized).
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A change of height alone is ignored; the column widths depend on the viewport's width.
    if (event->type() == QEvent::Resize)
      for (std::size_t k = 0; k < views_.size(); ++k)
        if (views_[k]->viewport() == watched && static_cast<QResizeEvent*>(event)->oldSize().width() !=
                                                    static_cast<QResizeEvent*>(event)->size().width())
          ShowTextGridLayout(views_[k], models_[k]->Grid());
    // The event is passed on, so the viewport still handles its own resize.
    return QDialog::eventFilter(watched, event);
  }

 private:
  // ---- Construction.
  void BuildMenus(QVBoxLayout* layout) {
    auto* bar = new QMenuBar(this);
    QMenu* tools = bar->addMenu("&Tools");
    tools->setObjectName("ToolsMenu");
    // Makes one menu entry and returns it, so that entries whose caption changes later can be
    // kept. The handlers passed in capture just `this`: the locals of BuildMenus are gone by the
    // time an entry is chosen.
    auto add = [&](QMenu* m, const char* name, const char* caption, auto handler) {
      QAction* a = m->addAction(caption);
      a->setObjectName(name);
      connect(a, &QAction::triggered, this, handler);
      return a;
    };
    add(tools, "AddDataFolder", "Add League Folders To Encyclopedia", [this] {
      // The caches are dropped before the window opens; the results are emptied only if it reports
      // true.
      DropEncyclopediaCaches(p_);
      if (OpenEncyclopediaAddWindow(p_, this)) Changed();
    });
    add(tools, "ERASEENCYCLOPEDIA", "Delete Current Encyclopedia", [this] { Run(DeleteCurrentEncyclopedia(p_)); });
    // Works on the records the last display left in found_. Run() then clears that list, so the
    // same command cannot act twice on the same result.
    add(tools, "DELETEFOUNDRECORDS", "Delete Found Records", [this] { Run(DeleteFoundRecords(p_, found_)); });
    // Kept in a member because Chosen() sets its caption anew for the chosen encyclopedia.
    deleteYear_ = add(tools, "DeleteEntireYearMenu", "Delete Entire Year", [this] {
      OpenDeleteYearWindow(p_, this);
      Changed();
    });
    add(tools, "DeletePartialPlayerRecordsMenu", "Delete Partial Seasons", [this] { Run(DeletePartialSeasons(p_, found_)); });
    add(tools, "CLEANENCYLOPEDIA", "&Compress Encyclopedia", [this] { Run(CompressEncyclopedia(p_)); });
    // The rebuild reports its progress through the callback, which puts each text into the wait
    // label; the empty text at the end hides the label again.
    rebuild_ = add(tools, "RebuildCareerMenu", "Rebuild Career Encyclopedia", [this] {
      RebuildCareerMenu(p_, [this](const std::string& t) { Wait(t); });
      Wait("");
    });
    add(tools, "CleanEncyclopediaMenu", "Clean Encyclopedia", [this] {
      records_->setText(" Cleaning Please Wait..");
      records_->show();
      // Painted at once, because the cleaning runs inside this handler and the event loop cannot
      // draw the label until it returns.
      records_->repaint();
      const std::string done = CleanEncyclopedia(p_);
      records_->clear();
      Run(done);
    });
    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("EditMenu");
    add(edit, "EditEncyclopediaNamesMenu", "Encyclopedia Names", [this] {
      OpenEncyclopediaNamesWindow(p_, this);
      // Reads the slot names again and ends in Chosen(), which also refreshes the menu captions
      // and the seasons.
      FillEncyclopediaList();
    });
    add(edit, "EditEncyclopediaTeamAbbreviations", "Encyclopedia Team Abbreviations", [this] {
      OpenEncyclopediaAbbreviationsWindow(p_, this);
      Changed();
    });
    add(edit, "EditEncyclopediaPlayerNames", "Encyclopedia Player Names", [this] {
      OpenEncyclopediaPlayerNamesWindow(p_, this);
      Changed();
    });
    layout->setMenuBar(bar);
  }

  // Widgets made here and in Edit() start as children of the window; adding them to a layout moves
  // them to the widget that owns the layout.
  QComboBox* Combo(const char* name, const QStringList& items) {
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    c->addItems(items);
    return c;
  }
  QLineEdit* Edit(const char* name, int width) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setFixedWidth(width);
    return e;
  }
  // Stacks a caption over w. The layout makes w a child of the box, so the box and its contents
  // are deleted together with parent.
  static QWidget* Labelled(QWidget* parent, const char* caption, QWidget* w) {
    auto* box = new QWidget(parent);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(new QLabel(caption, box));
    l->addWidget(w);
    return box;
  }

  void BuildLists(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    encyclopedias_ = Combo("EncyclopediaList", {});
    encyclopedias_->setMinimumWidth(180);
    seasons_ = Combo("SeasonsIncludedList", {});
    seasons_->setMinimumWidth(220);
    // Its short count stands where an entry would, so it is drawn as one.
    QPalette shown = seasons_->palette();
    shown.setColor(QPalette::PlaceholderText, shown.color(QPalette::Text));
    seasons_->setPalette(shown);
    report_ = Combo("ReportList", {"Batting", "Pitching", "Fielding", "Offensive Ratings", "Pitching Ratings",
                                   "Defensive Ratings", "Team"});
    stats_ = Combo("Zlist", {"Real", "Replay", "Playoffs"});
    seasonCareer_ = Combo("SeasonCareerList", {"Season", "Career"});
    QStringList counts;
    // Row i stands for the number i + 1, which is why the handlers below store i + 1 and the
    // displays pass currentIndex() + 1.
    for (int k = 1; k <= 20; ++k) counts << QString::number(k);
    recordsMax_ = Combo("MaxRecordList", counts);
    fieldingMax_ = Combo("MaxFieldingRecordList", counts);
    opening_ = new QCheckBox("Opening Screen", this);
    opening_->setObjectName("OpeningCheck");
    row->addWidget(Labelled(this, "Encyclopedia", encyclopedias_));
    row->addWidget(Labelled(this, "Seasons In Encyclopedia", seasons_));
    row->addWidget(Labelled(this, "Report", report_));
    row->addWidget(Labelled(this, "Statistics", stats_));
    row->addWidget(Labelled(this, "Season/Career", seasonCareer_));
    row->addWidget(Labelled(this, "Records Max", recordsMax_));
    row->addWidget(Labelled(this, "Fielding", fieldingMax_));
    row->addWidget(opening_);
    row->addStretch();
    layout->addLayout(row);
    // Slots count from 1 and rows from 0. The activated signal fires on a user's choice, not on
    // setCurrentIndex, so filling the list in code does not choose a slot again.
    connect(encyclopedias_, &QComboBox::activated, this, [this](int i) {
      ChooseEncyclopediaSlot(p_, i + 1);
      Chosen();
    });
    connect(seasons_, &QComboBox::activated, this, [this](int i) { SeasonClicked(i); });
    connect(seasonCareer_, &QComboBox::activated, this, [this](int i) {
      const bool career = i == 1;
      // Careers are shown for the replay statistics and without a year range, so the list is set
      // to "Replay" (row 1), the years are emptied, and these controls are locked below.
      if (career) {
        stats_->setCurrentIndex(1);
        firstYear_->clear();
        lastYear_->clear();
      } else {
        for (int k = 0; k < 4; ++k) abbrev_[static_cast<std::size_t>(k)]->clear();
      }
      stats_->setEnabled(!career);
      firstYear_->setEnabled(!career);
      lastYear_->setEnabled(!career);
      // The seasons list is built differently for careers, so it is filled again after the switch.
      ShowSeasons();
    });
    connect(recordsMax_, &QComboBox::activated, this, [this](int i) {
      p_.settings->record.Set(setting::EncRecordsMax, static_cast<std::uint8_t>(i + 1));
      SaveSetupFile(p_);
    });
    connect(fieldingMax_, &QComboBox::activated, this, [this](int i) {
      p_.settings->record.Set(setting::EncFieldingRecordsMax, static_cast<std::uint8_t>(i + 1));
      SaveSetupFile(p_);
    });
    connect(opening_, &QCheckBox::toggled, this, [this](bool on) {
      SettingsRecord& s = p_.settings->record;
      const int was = s.Get(setting::StartUpScreen);
      // Value 6 stands for this window as the opening screen. Ticking the box stores 6; unticking
      // turns 6 into 0 and leaves any other value alone, so a stored 2 stays 2.
      const int now = on ? 6 : (was == 6 ? 0 : was);
      // Activate() sets the box from the stored value, which also fires this signal; the value is
      // then unchanged and the setup file is not written.
      if (now == was) return;
      s.Set(setting::StartUpScreen, static_cast<std::uint8_t>(now));
      SaveSetupFile(p_);
    });
  }

  QGroupBox* BuildFilter() {
    auto* frame = new QGroupBox("Filter", this);
    frame->setObjectName("Frame1");
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(2);
    firstLabel_ = new QLabel("First Name", frame);
    firstLabel_->setObjectName("Label2");
    lastLabel_ = new QLabel("Last Name", frame);
    lastLabel_->setObjectName("Label4");
    first_ = Edit("FirstText", 130);
    last_ = Edit("LastText", 130);
    g->addWidget(firstLabel_, 0, 0);
    g->addWidget(first_, 0, 1, 1, 3);
    g->addWidget(lastLabel_, 1, 0);
    g->addWidget(last_, 1, 1, 1, 3);
    g->addWidget(new QLabel("Abbrev", frame), 2, 0);
    auto* abbrevRow = new QHBoxLayout;
    // Six boxes of at most three characters each, named AbbrevText1 to AbbrevText6.
    for (std::size_t k = 0; k < 6; ++k) {
      abbrev_[k] = Edit("AbbrevText", 38);
      abbrev_[k]->setObjectName(QString("AbbrevText%1").arg(k + 1));
      abbrev_[k]->setMaxLength(3);
      abbrevRow->addWidget(abbrev_[k]);
    }
    g->addLayout(abbrevRow, 2, 1, 1, 3);
    g->addWidget(new QLabel("Year", frame), 3, 0);
    firstYear_ = Edit("FirstYearText", 150);
    lastYear_ = Edit("LastYearText", 150);
    g->addWidget(firstYear_, 3, 1);
    g->addWidget(new QLabel("to", frame), 3, 2);
    g->addWidget(lastYear_, 3, 3);
    combo_ = new QCheckBox("Combo Search", frame);
    combo_->setObjectName("ComboSearchCheck");
    auto* clear = new QPushButton("Clear Filter", frame);
    clear->setObjectName("Command4");
    g->addWidget(combo_, 4, 1);
    g->addWidget(clear, 4, 3);
    connect(clear, &QPushButton::clicked, this, [this] {
      // Starts from what the boxes hold now, so fields that ClearEncFilter leaves alone keep their
      // value when the filter is shown again.
      EncFilter f = Filter();
      ClearEncFilter(p_, f);
      ShowFilter(f);
    });
    return frame;
  }

  QGroupBox* BuildMinimums() {
    auto* frame = new QGroupBox("Minimums", this);
    frame->setObjectName("Frame2");
    auto* g = new QGridLayout(frame);
    g->setVerticalSpacing(2);
    // The order matters: box k is paired with field k of MinimumField(), and the displays write to
    // boxes 0 (AB), 11 (IP) and 16 (Avg) by number. A new box needs a matching entry there, and
    // these numbers checked.
    const std::pair<const char*, const char*> boxes[] = {
        {"ABText", "AB"},   {"Htext", "H"},      {"DText", "2B"},      {"TText", "3B"},       {"HRText", "HR"},
        {"Rtext", "R"},     {"RBItext", "RBI"},  {"SBtext", "SB"},     {"BBtext", "BB"},      {"KText", "K"},
        {"Gtext", "G"},     {"IPText", "IP"},    {"WINText", "Wins"},  {"LOSSText", "Losses"}, {"SAVEText", "Saves"},
        {"CGtext", "CG"},   {"AvgText", "Avg"},  {"ERAText", "Max ERA"}};
    int k = 0;
    for (const auto& [name, caption] : boxes) {
      QLineEdit* e = Edit(name, 52);
      minimums_.push_back(e);
      // Six boxes to a line, with the caption in an even row and its box in the row below. Box 16
      // (Avg) has 16 / 6 = 2 and 16 % 6 = 4, so its caption is in row 4, column 4 and its box in
      // row 5. The 18 boxes end in row 5, which leaves rows 6 and 7 for the position controls.
      g->addWidget(new QLabel(caption, frame), (k / 6) * 2, k % 6);
      g->addWidget(e, (k / 6) * 2 + 1, k % 6);
      ++k;
    }
    positions_ = Combo("PositionList", {});
    for (const char* pos : kPositions) positions_->addItem(pos);
    fldGLabel_ = new QLabel("Fld G", frame);
    fldGLabel_->setObjectName("FldGLabel");
    fldG_ = Edit("FldGText", 52);
    fldE_ = Edit("FldEText", 52);
    g->addWidget(new QLabel("Position", frame), 6, 0);
    g->addWidget(positions_, 7, 0);
    g->addWidget(fldGLabel_, 6, 1);
    g->addWidget(fldG_, 7, 1);
    g->addWidget(new QLabel("E", frame), 6, 2);
    g->addWidget(fldE_, 7, 2);
    // Unlike activated, currentIndexChanged also fires when code sets the row, so a filter loaded
    // by ShowFilter() enables or locks the fielding boxes too. It is connected after the list is
    // filled, because the first added item already changes the index.
    connect(positions_, &QComboBox::currentIndexChanged, this, [this](int i) { PositionChosen(i); });
    // Puts the fielding boxes into their state for "All", since filling the list called no
    // handler.
    PositionChosen(0);
    return frame;
  }

  // The order of the NewGrid calls fixes the grid numbers used everywhere else: 0 player stats, 1
  // team stats, 2 to 4 player records, 5 and 6 team records, 7 and 8 career leaders. A grid
  // inserted in between would shift the numbers after it.
  void BuildTabs(QVBoxLayout* layout) {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("EncTab");
    // Pages must be made in tab order, because addTab appends and kTabs is read by the same
    // number.
    auto page = [&](int tab) {
      auto* w = new QWidget(tabs_);
      auto* l = new QVBoxLayout(w);
      l->setContentsMargins(2, 2, 2, 2);
      tabs_->addTab(w, kTabs[tab]);
      return l;
    };
    page(0)->addWidget(NewGrid("Grid"), 1);
    page(1)->addWidget(NewGrid("TeamGrid"), 1);
    for (int tab = 2; tab <= 3; ++tab) {
      QVBoxLayout* l = page(tab);
      auto* row = new QHBoxLayout;
      // Tab 2 runs g from 0 to 2 and tab 3 from 3 to 4, so g also picks the caption from
      // kRecordGrids.
      for (int g = tab == 2 ? 0 : 3; g <= (tab == 2 ? 2 : 4); ++g) {
        QTableView* view = NewGrid("RecordGrid");
        view->setObjectName(QString("RecordGrid%1").arg(g));
        // A single heading row stands in the grid until a record book is built, so that an empty
        // grid still shows what it is for.
        TextGrid heading;
        heading.Reset(1, 5);
        heading.Cell(0, 1) = kRecordGrids[g];
        heading.columnWidths = {800, 3200, 750, 800, 0};
        heading.fixedForeColor = static_cast<std::uint32_t>(Rgb(255, 255, 255));
        models_.back()->Set(heading);
        ShowTextGridLayout(view, heading);
        row->addWidget(view);
      }
      l->addLayout(row, 1);
    }
    QVBoxLayout* leaders = page(4);
    auto* row = new QHBoxLayout;
    for (int g = 1; g <= 2; ++g) {
      QTableView* view = NewGrid("CareerLeaderGrid");
      view->setObjectName(QString("CareerLeaderGrid%1").arg(g));
      row->addWidget(view);
    }
    leaders->addLayout(row, 1);
    layout->addWidget(tabs_, 1);
    // Connected after the pages are added: the first page becomes current as it is added, and
    // TabClicked would then use csv_, which BuildButtons has not made yet.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { TabClicked(tab); });
  }

  // Makes a grid and appends its model and view together, so that one index always finds both. The
  // caller has to put the view into a layout.
  QTableView* NewGrid(const char* name) {
    TextGridModel* model = nullptr;
    QTableView* view = NewReportGridView(this, model, name);
    models_.push_back(model);
    views_.push_back(view);
    // The viewport is watched, not the view, because it is the viewport that narrows when a scroll
    // bar appears.
    view->viewport()->installEventFilter(this);
    // The names are compared as strings, since == on two const char* would compare addresses.
    // Grids other than these two do not sort on a click.
    if (std::string(name) == "Grid" || std::string(name) == "TeamGrid")
      connect(view, &QTableView::clicked, this, [this, model, view](const QModelIndex& i) {
        // HeaderSort works on a copy, which goes back into the model only if it reports a sort;
        // other clicks leave the grid untouched.
        TextGrid g = model->Grid();
        if (HeaderSort(g, i.row(), i.column(), sort_)) {
          model->Set(g);
          ShowTextGridLayout(view, g);
        }
      });
    return view;
  }

  void BuildButtons(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    wait_ = new QLabel(this);
    wait_->setObjectName("PleaseWaitLabel");
    wait_->hide();
    records_ = new QLabel(this);
    records_->setObjectName("RecordsFoundLabel");
    records_->hide();
    auto* refresh = new QPushButton("&Refresh", this);
    refresh->setObjectName("Command2");
    auto* print = new QPushButton("View/Print", this);
    print->setObjectName("Command3");
    csv_ = new QPushButton("CSV", this);
    csv_->setObjectName("CsvCommand");
    auto* exit = new QPushButton("E&xit", this);
    exit->setObjectName("Command1");
    row->addWidget(wait_);
    row->addWidget(records_);
    row->addStretch();
    for (QPushButton* b : {refresh, print, csv_, exit}) row->addWidget(b);
    layout->addLayout(row);
    connect(refresh, &QPushButton::clicked, this, &ZTEncyclopedia::Refresh);
    connect(print, &QPushButton::clicked, this, [this] {
      // shownLayout_ is passed on, not the report list's current row, because the user may have
      // chosen another report since the grid was filled. Before the first display it is -1 and the
      // code falls through to the message at the end.
      if (tabs_->currentIndex() == 0 && shownLayout_ >= 0) {
        p_.Prompt().SetBusy(true);
        ViewPrintPlayerStats(p_, models_[0]->Grid(),
                             {stats_->currentIndex(), shownLayout_, seasonCareer_->currentIndex(), multiRow_});
        p_.Prompt().SetBusy(false);
        return;
      }
      if (tabs_->currentIndex() == 1 && shownTeamView_ >= 0) {
        p_.Prompt().SetBusy(true);
        ViewPrintTeamStats(p_, models_[1]->Grid(), {shownTeamView_, seasonCareer_->currentIndex(), multiRow_});
        p_.Prompt().SetBusy(false);
        return;
      }
      // The record and leader tabs have no such check: their grids are printed as they stand.
      if (tabs_->currentIndex() == 2) {
        p_.Prompt().SetBusy(true);
        ViewPrintPlayerRecords(p_, {models_[2]->Grid(), models_[3]->Grid(), models_[4]->Grid()}, stats_->currentIndex());
        p_.Prompt().SetBusy(false);
        return;
      }
      if (tabs_->currentIndex() == 3 || tabs_->currentIndex() == 4) {
        p_.Prompt().SetBusy(true);
        if (tabs_->currentIndex() == 3) ViewPrintTeamRecords(p_, {models_[5]->Grid(), models_[6]->Grid()});
        else ViewPrintCareerRecords(p_, {models_[7]->Grid(), models_[8]->Grid()}, stats_->currentIndex());
        p_.Prompt().SetBusy(false);
        return;
      }
      // Nothing shown yet on this tab: nothing to print.
      records_->setText(kNothingShown);
      records_->setStyleSheet("background-color: white;");
      records_->show();
    });
    connect(csv_, &QPushButton::clicked, this, [this] {
      // The tab number doubles as the grid number here, which holds just for tabs 0 and 1. The
      // other tabs spread their content over several grids and get a beep.
      const int tab = tabs_->currentIndex();
      if (tab > 1) {
        p_.Prompt().Beep();
        return;
      }
      ShowCsvWindow(p_, this, models_[static_cast<std::size_t>(tab)]->Grid());
    });
    connect(exit, &QPushButton::clicked, this, [this] {
      // Stored before accept() closes the window. Closing with Esc goes through reject() and does
      // not pass here.
      StoreEncFilter(p_, Filter());
      accept();
    });
  }

  // ---- State.
  EncFilter Filter() const {
    EncFilter f;
    auto text = [](const QLineEdit* e) { return RecordTextOf(e->text().trimmed()); };
    f.FirstText = text(first_);
    f.LastText = text(last_);
    for (std::size_t k = 0; k < 6; ++k) f.AbbrevText[k] = text(abbrev_[k]);
    f.FirstYearText = text(firstYear_);
    f.LastYearText = text(lastYear_);
    f.ReportList = report_->currentIndex();
    f.Zlist = stats_->currentIndex();
    f.SeasonCareerList = seasonCareer_->currentIndex();
    f.ComboSearch = combo_->isChecked();
    f.PositionList = positions_->currentIndex();
    for (std::size_t k = 0; k < minimums_.size(); ++k) *MinimumField(f, k) = text(minimums_[k]);
    f.FldGText = text(fldG_);
    f.FldEText = text(fldE_);
    return f;
  }
  // The filter's text of minimum box k, in the order the boxes are made.
  static std::string* MinimumField(EncFilter& f, std::size_t k) {
    // k must be below 18. The pointer leads into f, so f has to outlive its use.
    std::string* const fields[] = {&f.ABText,  &f.Htext,   &f.DText,   &f.TText,   &f.HRText,   &f.Rtext,
                                   &f.RBItext, &f.SBtext,  &f.BBtext,  &f.KText,   &f.Gtext,    &f.IPText,
                                   &f.WINText, &f.LOSSText, &f.SAVEText, &f.CGtext, &f.AvgText, &f.ERAText};
    return fields[k];
  }
  // Setting rows in code does not fire the activated handlers, so nothing is written to the
  // settings here. A changed position does reach PositionChosen().
  void ShowFilter(const EncFilter& f) {
    first_->setText(Q(f.FirstText));
    last_->setText(Q(f.LastText));
    for (std::size_t k = 0; k < 6; ++k) abbrev_[k]->setText(Q(f.AbbrevText[k]));
    firstYear_->setText(Q(f.FirstYearText));
    lastYear_->setText(Q(f.LastYearText));
    report_->setCurrentIndex(f.ReportList);
    stats_->setCurrentIndex(f.Zlist);
    seasonCareer_->setCurrentIndex(f.SeasonCareerList);
    positions_->setCurrentIndex(f.PositionList);
    // With the position "All" the minimum boxes are emptied; with another position they are left
    // as they are.
    if (f.PositionList == 0)
      for (QLineEdit* m : minimums_) m->clear();
  }
  void LoadFilter() {
    ShowFilter(LoadEncFilter(p_));
    const SettingsRecord& s = p_.settings->record;
    // Brings a stored value outside the list into range before turning it into a row: 0 gives row
    // 0 (one record) and 25 gives row 19 (twenty records).
    recordsMax_->setCurrentIndex(std::clamp<int>(s.Get(setting::EncRecordsMax), 1, 20) - 1);
    fieldingMax_->setCurrentIndex(std::clamp<int>(s.Get(setting::EncFieldingRecordsMax), 1, 20) - 1);
  }

  // Brings the window up to date at each showing: the opening screen box, the encyclopedia list
  // with all that depends on it, then the tip.
  void Activate() {
    p_.session.BusyFlag = 0;
    opening_->setChecked(p_.settings->record.Get(setting::StartUpScreen) == 6);
    FillEncyclopediaList();
    SettingsRecord& s = p_.settings->record;
    // The tip appears once per edition year. The year is saved before the message opens, so the
    // next showing finds it equal and stays quiet.
    if (s.Get(setting::EncTipEdition) != p_.session.EditionYear) {
      s.Set(setting::EncTipEdition, static_cast<std::int16_t>(p_.session.EditionYear));
      SaveSetupFile(p_);
      std::string tip = "After creating an encyclopedia use Tools/Rebuild Career Encyclopedia.";
      if (p_.session.EditionYear == 2024)
        tip += "\r\rImportant Note: Due to added stats and functionality we also recommend rebuilding career "
               "encyclopedias with the 2024 game edition.";
      p_.Prompt().Message(tip, "Did You Know?", PromptButtons::Ok, PromptIcon::Critical);
    }
  }
  void FillEncyclopediaList() {
    encyclopedias_->clear();
    for (int k = 1; k <= kEncyclopediaSlots; ++k) {
      const std::string name = EncyclopediaSlotName(p_.settings->record, k);
      // A slot without a name still gets an empty row; leaving it out would break the rule that
      // row k - 1 is slot k.
      encyclopedias_->addItem(Q(name.empty() ? std::string() : name));
    }
    encyclopedias_->setCurrentIndex(CurrentEncyclopediaSlot(p_.settings->record) - 1);
    // setCurrentIndex does not fire activated, so the work that follows a choice is started by
    // hand.
    Chosen();
  }
  void Chosen() {
    // Dropped first, so that the captions and season counts below cannot come from data cached for
    // another encyclopedia.
    DropEncyclopediaCaches(p_);
    rebuild_->setText(Q(RebuildCareerCaption(p_)));
    deleteYear_->setText(Q(DeleteYearMenuCaption(p_)));
    ShowSeasons();
  }
  void ShowSeasons() {
    seasons_->clear();
    // Without a current encyclopedia the counts stay at their defaults and the list is built from
    // those.
    EncyclopediaYearCounts counts;
    if (auto e = CurrentEncyclopedia(p_)) counts = CountEncyclopediaYears(p_, *e);
    const SeasonsIncludedList list = BuildSeasonsIncludedList(counts, seasonCareer_->currentIndex() == 1);
    for (const std::string& entry : list.entries) seasons_->addItem(Q(entry));
    // The list shows its short text ("Seasons:N") while no entry is chosen; every
    // entry stays there to be chosen, the summary "Seasons: All N" among them.
    seasons_->setPlaceholderText(Q(list.shownText));
    // A single entry is chosen straight away. With none or several the row is -1, which is what
    // makes the combo box draw its placeholder text.
    seasons_->setCurrentIndex(list.entries.size() == 1 ? 0 : -1);
    seasons_->setEnabled(list.enabled);
  }
  // After a command changed the files: the seasons recounted, the results emptied.
  void Changed() {
    // The found records may no longer exist in the files, so a later delete command must not be
    // given them.
    found_.Clear();
    for (TextGridModel* m : {models_[0], models_[1]}) m->Set(TextGrid{});
    ShowSeasons();
  }
  void Run(const std::string& message) {
    // The message serves as both text and title. An empty one means there is nothing to report,
    // but the results are emptied all the same.
    if (!message.empty()) p_.Prompt().Message(message, message);
    Changed();
  }
  void Wait(const std::string& text) {
    wait_->setText(Q(text));
    wait_->setVisible(!text.empty());
    // Drawn at once, because the caller goes on working without returning to the event loop.
    wait_->repaint();
  }

  // Sets the controls that depend on the kind of tab. Team tabs use the first name box for the
  // team name and hide the last name, which keeps its text while hidden; the leaders tab counts as
  // neither kind.
  void TabControls(int tab) {
    const bool players = tab == 0 || tab == 2;
    const bool teams = tab == 1 || tab == 3;
    csv_->setEnabled(players);
    firstLabel_->setText(teams ? "Team Name" : "First Name");
    lastLabel_->setVisible(!teams);
    last_->setVisible(!teams);
    // The statistics list stays as it was on the team and career tabs.
    if (players) stats_->setEnabled(true);
    seasonCareer_->setEnabled(players);
  }
  void AbbreviationBoxes(bool enabled) {
    for (QLineEdit* a : abbrev_) {
      // Emptied as well as locked, so that the next Filter() no longer restricts the search by an
      // abbreviation the user cannot edit.
      if (!enabled) a->clear();
      a->setEnabled(enabled);
    }
  }
  void Refresh() {
    EncFilter f = Filter();
    // Passed to the season and career displays; it is not set back, so it stays true for as long
    // as the window is kept.
    refreshDone_ = true;
    if (RefreshCareerFile(p_, f)) Wait("");
    wait_->hide();
    records_->setText(" Searching Encyclopedia.. ");
    records_->show();
    csv_->setEnabled(false);
    const int tab = tabs_->currentIndex();
    TabControls(tab);
    // The team tabs take reports 0 to 3 and 6. "Pitching Ratings" (4) and "Defensive Ratings" (5)
    // fall back to "Offensive Ratings" (3). Display() reads the boxes again, so the new row counts
    // for this search.
    if ((tab == 1 || tab == 3) && !(f.ReportList <= 3 || f.ReportList == 6)) report_->setCurrentIndex(3);
    // Careers list no team abbreviations.
    AbbreviationBoxes(tab <= 3 && f.SeasonCareerList == 0);
    Display(tab);
  }
  // Changing the tab starts its display at once, without a Refresh. The abbreviation boxes stay
  // open here just for seasons on tabs 0 and 1; on the record tabs they are emptied and locked
  // until Refresh opens them.
  void TabClicked(int tab) {
    found_.Clear();
    csv_->setEnabled(false);
    TabControls(tab);
    AbbreviationBoxes(tab <= 1 && seasonCareer_->currentIndex() == 0);
    Display(tab);
  }
  // The display of a tab, where one is built.
  void Display(int tab) {
    // Tab 0 has one grid for two displays, and the season/career list decides which of them fills
    // it.
    if (tab == 0 && seasonCareer_->currentIndex() == 0) ShowPlayerSeasons();
    if (tab == 1) ShowTeamSeasons();
    if (tab == 0 && seasonCareer_->currentIndex() == 1) ShowCareers();
    if (tab == 2) ShowPlayerRecords();
    if (tab == 3) ShowTeamRecords();
    if (tab == 4) ShowCareerLeaders();
  }
  // The font's share of the grids' widths (Refresh's column scaling).
  int WidthFactor(std::size_t view) const {
    // Rounds to a whole factor of at least 1: 9 points give 1, 12 points still 1, 18 points 2. A
    // font set in pixels reports -1 points, which would round to 0 and hide the columns without
    // the lower limit.
    return std::max(1, static_cast<int>(std::lround(views_[view]->font().pointSizeF() / 9.0)));
  }
  // The grid is taken by value, so scaling its widths does not touch the caller's result.
  void ShowGrid(std::size_t at, TextGrid grid) {
    for (int& w : grid.columnWidths) w *= WidthFactor(at);
    models_[at]->Set(grid);
    ShowTextGridLayout(views_[at], grid);
  }
  // What a record book shows while it is built, and after.
  void Building(bool on) {
    if (on) {
      records_->setText(" Building Record Book.. ");
      records_->setStyleSheet("background-color: white;");
      records_->show();
      // Painted before the build starts, since building blocks the event loop. Each Building(true)
      // needs its Building(false), which also ends the busy state.
      records_->repaint();
    } else {
      records_->clear();
      records_->hide();
    }
    p_.Prompt().SetBusy(on);
  }
  const std::vector<CareerRecord>& Careers() const {
    // Static, so that the returned reference still points to something after the call when there
    // is no encyclopedia.
    static const std::vector<CareerRecord> none;
    const std::optional<Encyclopedia> e = CurrentEncyclopedia(p_);
    return e ? CachedCareers(p_, *e) : none;
  }
  void ShowTeamRecords() {
    // The team record book is the replay's.
    stats_->setCurrentIndex(1);
    Building(true);
    static const std::vector<TeamRecord> none;
    const std::optional<Encyclopedia> e = CurrentEncyclopedia(p_);
    const TeamRecordBook book = BuildTeamRecordBook(Filter(), recordsMax_->currentIndex() + 1, e ? CachedTeamSeasons(p_, *e) : none);
    // Box 16 is Avg; it shows the value the book was built with, which may differ from what was
    // typed.
    minimums_[16]->setText(Q(book.filter.AvgText));
    for (std::size_t g = 0; g < 2; ++g) ShowGrid(5 + g, book.grids[g]);
    Building(false);
  }
  void ShowCareerLeaders() {
    Building(true);
    const CareerLeaderBook book = BuildCareerLeaders(Filter(), recordsMax_->currentIndex() + 1, Careers());
    minimums_[16]->setText(Q(book.filter.AvgText));
    fldG_->setText(Q(book.filter.FldGText));
    for (std::size_t g = 0; g < 2; ++g) {
      // The values take a fifth of the grid's width, the names the rest.
      TextGrid grid = book.grids[g];
      // The tab's page is laid out already; the grid beside it may not be yet. Room is
      // left for the rows' scroll bar.
      const int width = views_[7 + g]->parentWidget()->width() / 2 - 40;
      grid.ScaleWidths(6000, std::max(600, width * 15));
      models_[7 + g]->Set(grid);
      ShowTextGridLayout(views_[7 + g], grid);
    }
    Building(false);
  }
  void ShowCareers() {
    p_.Prompt().SetBusy(true);
    const CareerDisplayResult d = CareerDisplay(p_, Filter(), found_, refreshDone_, Careers());
    p_.Prompt().SetBusy(false);
    // A display that did not run leaves the grid, the found records and the label as they were.
    if (!d.ran) return;
    found_ = d.ResultRecords;
    // The heading row does not count: two rows are one career and give false, three give true.
    multiRow_ = d.Grid.Rows() - 1 > 1;
    shownLayout_ = d.filter.ReportList;
    minimums_[16]->setText(Q(d.filter.AvgText));
    ShowGrid(0, d.Grid);
    records_->setText(Q(d.RecordsFoundLabel));
    records_->setStyleSheet("background-color: white;");
    records_->show();
    csv_->setEnabled(true);
  }
  void ShowPlayerRecords() {
    static const std::vector<PlayerRecord> none;
    records_->setText(" Building Record Book.. ");
    records_->setStyleSheet("background-color: white;");
    records_->show();
    p_.Prompt().SetBusy(true);
    const std::optional<Encyclopedia> e = CurrentEncyclopedia(p_);
    const PlayerRecordBook book = BuildPlayerRecordBook(p_, Filter(), recordsMax_->currentIndex() + 1,
                                                        fieldingMax_->currentIndex() + 1, e ? CachedPlayerSeasons(p_, *e) : none);
    minimums_[16]->setText(Q(book.filter.AvgText));
    fldG_->setText(Q(book.filter.FldGText));
    // Measured on the first of the three grids and used for all of them, so their columns grow
    // alike.
    const int factor = std::max(1, static_cast<int>(std::lround(views_[2]->font().pointSizeF() / 9.0)));
    for (std::size_t g = 0; g < 3; ++g) {
      TextGrid grid = book.grids[g];
      for (int& w : grid.columnWidths) w *= factor;
      models_[2 + g]->Set(grid);
      ShowTextGridLayout(views_[2 + g], grid);
    }
    p_.Prompt().SetBusy(false);
    records_->clear();
    records_->hide();
  }
  void ShowPlayerSeasons() {
    static const std::vector<PlayerRecord> none;
    const std::optional<Encyclopedia> e = CurrentEncyclopedia(p_);
    EncFilter f = Filter();
    p_.Prompt().SetBusy(true);
    const PlayerSeasonDisplay d = SeasonDisplayPlayer(p_, f, found_, refreshDone_, e ? CachedPlayerSeasons(p_, *e) : none);
    p_.Prompt().SetBusy(false);
    if (!d.ran) return;
    // Becomes the list that the delete commands of the Tools menu work on, and is handed back to
    // the next display.
    found_ = d.ResultRecords;
    multiRow_ = d.MultiRowResult;
    shownLayout_ = d.filter.ReportList;
    // The boxes the display rewrote.
    report_->setCurrentIndex(d.filter.ReportList);
    minimums_[0]->setText(Q(d.filter.ABText));
    minimums_[11]->setText(Q(d.filter.IPText));
    minimums_[16]->setText(Q(d.filter.AvgText));
    fldG_->setText(Q(d.filter.FldGText));
    TextGrid g = d.Grid;
    // Widths follow the grid's font (Refresh's column scaling).
    const int factor = std::max(1, static_cast<int>(std::lround(views_[0]->font().pointSizeF() / 9.0)));
    for (int& w : g.columnWidths) w *= factor;
    models_[0]->Set(g);
    ShowTextGridLayout(views_[0], g);
    records_->setText(Q(d.RecordsFoundLabel));
    records_->setStyleSheet(d.labelRed ? "background-color: red;" : "background-color: white;");
    records_->show();
    csv_->setEnabled(true);
  }
  void ShowTeamSeasons() {
    static const std::vector<TeamRecord> none;
    const std::optional<Encyclopedia> e = CurrentEncyclopedia(p_);
    p_.Prompt().SetBusy(true);
    const TeamSeasonDisplay d = SeasonDisplayTeam(p_, Filter(), found_, refreshDone_, e ? CachedTeamSeasons(p_, *e) : none);
    p_.Prompt().SetBusy(false);
    if (!d.ran) return;
    found_ = d.ResultRecords;
    multiRow_ = d.MultiRowResult;
    shownTeamView_ = d.filter.ReportList;
    // The boxes the display rewrote.
    stats_->setCurrentIndex(d.filter.Zlist);
    report_->setCurrentIndex(d.filter.ReportList);
    minimums_[16]->setText(Q(d.filter.AvgText));
    TextGrid g = d.Grid;
    // The widths are the list's at a grid 16,667 twips wide, then follow the grid's font.
    // The grid fills its tab's page, which is laid out only once it shows, so the tabs'
    // width stands for its own.
    const double share = tabs_->width() * 15 * 0.00006;
    const int factor = std::max(1, static_cast<int>(std::lround(views_[1]->font().pointSizeF() / 9.0)));
    for (int& w : g.columnWidths) w = static_cast<int>(std::lround(w * share)) * factor;
    models_[1]->Set(g);
    ShowTextGridLayout(views_[1], g);
    records_->setText(Q(d.RecordsFoundLabel));
    records_->setStyleSheet("background-color: white;");
    records_->show();
  }
  void SeasonClicked(int index) {
    EncFilter f = Filter();
    // An entry that is not taken as a choice of years changes nothing. Otherwise the years arrive
    // in f and are copied to the boxes, where the display will read them.
    if (!SeasonsEntryChosen(seasons_->itemText(index).toStdString(), f)) return;
    firstYear_->setText(Q(f.FirstYearText));
    lastYear_->setText(Q(f.LastYearText));
    // Set in code, so the season/career handler does not run and the seasons list keeps the entry
    // just clicked.
    seasonCareer_->setCurrentIndex(0);
    const int tab = tabs_->currentIndex();
    // The team seasons and team records of a year are the replay's.
    if (tab == 1 || tab == 3) stats_->setCurrentIndex(1);
    // Runs the current tab's display again with the new years, as if the tab had been clicked.
    TabClicked(tab);
  }
  // Row 0 is "All": the fielding minimums then have no position to apply to, so they are emptied
  // and locked. Another row names the position in the label, for example "1B G" for row 3.
  void PositionChosen(int i) {
    fldGLabel_->setText(i == 0 ? QString("Fld G") : QString(kPositions[i]) + " G");
    if (i == 0) {
      fldG_->clear();
      fldE_->clear();
    }
    fldG_->setEnabled(i != 0);
    fldE_->setEnabled(i != 0);
  }

  Program& p_;
  QComboBox *encyclopedias_ = nullptr, *seasons_ = nullptr, *report_ = nullptr, *stats_ = nullptr,
            *seasonCareer_ = nullptr, *recordsMax_ = nullptr, *fieldingMax_ = nullptr, *positions_ = nullptr;
  QCheckBox *opening_ = nullptr, *combo_ = nullptr;
  QLabel *firstLabel_ = nullptr, *lastLabel_ = nullptr, *fldGLabel_ = nullptr, *wait_ = nullptr, *records_ = nullptr;
  QLineEdit *first_ = nullptr, *last_ = nullptr, *firstYear_ = nullptr, *lastYear_ = nullptr, *fldG_ = nullptr,
            *fldE_ = nullptr;
  std::array<QLineEdit*, 6> abbrev_{};
  // In the order of the boxes in BuildMinimums, which MinimumField() repeats.
  std::vector<QLineEdit*> minimums_;
  QTabWidget* tabs_ = nullptr;
  QPushButton* csv_ = nullptr;
  QAction *rebuild_ = nullptr, *deleteYear_ = nullptr;
  // Parallel to views_: the same index is the same grid. NewGrid() adds to both, and nothing is
  // removed later.
  std::vector<TextGridModel*> models_;
  std::vector<QTableView*> views_;
  // The records of the last season or career display. A tab change and Changed() empty it.
  FoundList found_;
  // One sort state serves both sortable grids.
  HeaderSortState sort_;
  bool refreshDone_ = false;
  // What the Player-Stats grid shows: its layout (-1 before the first display) and
  // whether it holds more than one row.
  int shownLayout_ = -1;
  // The view the Team-Stats grid shows (-1 before its first display).
  int shownTeamView_ = -1;
  bool multiRow_ = false;
};

}  // namespace

void OpenEncyclopediaWindow(Program& p, QWidget* parent) {
  // The dialog is kept after it closes and holds a reference to p, so p must live as long as the
  // dialog does, not just for this call.
  ExecKeptDialog<ZTEncyclopedia>(parent, "ZTENCYCLOPEDIA", [&](QWidget* owner) { return new ZTEncyclopedia(p, owner); });
}

}  // namespace bb

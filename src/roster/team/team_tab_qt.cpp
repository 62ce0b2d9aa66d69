/*
 * Shows the "Team" and "Team History" pages as Qt widgets and leaves the figures to DisplayTeamTab
 * and ShowTeamHistory. A panel's constructor creates the child widgets, resizeEvent places them,
 * and Fill asks for a fresh display and moves its grids into the table models. The history page
 * refills itself when a view or a choice changes, and it keeps a copy of the shown grid so that a
 * click can be traced back to a season record. Resizing moves the widgets without refilling them,
 * so the column widths stay those of the last Fill.
 */
#include "roster/team/team_tab_qt.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTableView>

#include "history/encyclopedia_team_window.h"
#include "platform/desktop/colour_qt.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "roster/team/team_history.h"
#include "roster/team/team_tab.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

// Creates a read-only table and its model, and hands the model back through the reference
// parameter. The model is a child of the view and is deleted with it, so the panels keep plain
// pointers. Both Qt headers are hidden because the headings are ordinary cells.
QTableView* GridView(QWidget* parent, const char* name, TextGridModel*& model) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  model = new TextGridModel(view);
  view->setModel(model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setFont(QFont("Arial", 8));
  view->setTextElideMode(Qt::ElideNone);
  // Lowering the minimum lets Fill choose rows smaller than the style would otherwise allow.
  view->verticalHeader()->setMinimumSectionSize(1);
  view->verticalHeader()->setDefaultSectionSize(18);
  return view;
}

void Show(QTableView* view, TextGridModel* model, TextGrid grid) {
  // The headings stand in the view's first row.
  model->Set(std::move(grid));
  // The layout is read from the model's grid, since the local one has just been moved from.
  ShowTextGridLayout(view, model->Grid());
}

// 15 twips to a pixel is the ratio at 96 dots per inch, as an inch has 1440 twips. A grid 200
// pixels wide is reported as 3000.
int Twips(int pixels) { return pixels * 15; }

}  // namespace

TeamTabPanel::TeamTabPanel(Program& p, QWidget* parent) : QWidget(parent), p_(p) {
  setObjectName("TeamTabPanel");
  setAutoFillBackground(true);
  grids_[0] = GridView(this, "TeamTabTeamGrid", models_[0]);
  grids_[1] = GridView(this, "TeamTabBattingLeadersGrid", models_[1]);
  grids_[2] = GridView(this, "TeamTabPitchingLeadersGrid", models_[2]);
  // The columns are computed from the grid's own width and should fit, so no height is given up to
  // a horizontal bar.
  for (QTableView* g : grids_) g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  playerLabel_ = new QLabel(this);
  playerLabel_->setObjectName("PlayerLabel");
  playerLabel_->setAutoFillBackground(true);
}

void TeamTabPanel::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int w = width(), h = height() - 28;
  playerLabel_->setGeometry(0, 0, w, 22);
  // The team grid takes 24 percent, and the leader grids share the rest after two gaps of 10. At a
  // width of 1000 that is 240, 370 and 370, starting at 0, 250 and 630. The top 28 pixels belong
  // to the label.
  const int teamWidth = w * 24 / 100, leaders = (w - teamWidth - 20) / 2;
  grids_[0]->setGeometry(0, 28, teamWidth, h);
  grids_[1]->setGeometry(teamWidth + 10, 28, leaders, h);
  grids_[2]->setGeometry(teamWidth + leaders + 20, 28, leaders, h);
}

void TeamTabPanel::Fill() {
  // Pixels kept free in each grid for the vertical scroll bar, so that the columns still fit when
  // it appears.
  const int scroll = 20;
  TeamTabDisplay d = DisplayTeamTab(p_, Twips(grids_[0]->width() - scroll), Twips(grids_[1]->width() - scroll),
                                    Twips(grids_[2]->width() - scroll));
  // Without a usable team the page keeps what it showed before.
  if (!d.shown) return;
  TextGrid* grids[3] = {&d.teamStats, &d.battingLeaders, &d.pitchingLeaders};
  // The rows share the grid's height (the leaders' 22 rows, the team's 16).
  const int rowHeight = std::max(10, (grids_[1]->height() - 8) / 22);
  for (int i = 0; i < 3; ++i) {
    // The team grid has fewer rows and may use up to 4 pixels more for each, as long as its 16
    // rows still fit. A height of 448 gives leader rows of 20 and team rows of min(24, 27) = 24.
    grids_[i]->verticalHeader()->setDefaultSectionSize(i == 0 ? std::min(rowHeight + 4, (grids_[0]->height() - 8) / 16) : rowHeight);
    Show(grids_[i], models_[i], std::move(*grids[i]));
  }
  // The label holds player-independent text in the program's Windows-1252 encoding and has to
  // become UTF-8 before Qt reads it.
  playerLabel_->setText(QString::fromStdString(Cp1252ToUtf8(d.playerLabel)));
  QPalette pal = playerLabel_->palette();
  pal.setColor(QPalette::WindowText, d.playerLabelWarning ? Qt::white : Qt::black);
  pal.setColor(QPalette::Window, d.playerLabelWarning ? Qt::red : Qt::white);
  playerLabel_->setPalette(pal);
  playerLabel_->show();
}

TeamHistoryPanel::TeamHistoryPanel(Program& p, QWidget* parent) : QWidget(parent), p_(p) {
  setObjectName("TeamHistoryPanel");
  setAutoFillBackground(true);
  views_ = new QTabBar(this);
  views_->setObjectName("EncyclopediaTab");
  // The captions are more than labels: Fill passes the current tab's text on as the view, so they
  // must stay equal to the names TeamHistoryChoice lists.
  for (const char* caption : {"General", "Batting", "Pitching", "Fielding"}) views_->addTab(caption);
  seasons_ = new QComboBox(this);
  seasons_->setObjectName("HistorySeasons");
  seasons_->addItems({"All Seasons", "Previous Seasons"});
  kind_ = new QComboBox(this);
  kind_->setObjectName("EncyclopediaZlist");
  kind_->addItems({"Replay History", "Playoff History"});
  grid_ = GridView(this, "HistoryGrid", model_);
  allTime_ = new QLabel(this);
  allTime_->setObjectName("AllTimeRecordLabel");
  allTime_->setAutoFillBackground(true);
  allTime_->hide();
  // Restores the stored choice; a value other than 1 means "All Seasons".
  const int choice = p_.settings->record.Get(setting::RosterHistorySeasonsChoice);
  seasons_->setCurrentIndex(choice == 1 ? 1 : 0);
  // Connected after the tabs exist, because QTabBar reports a change of current tab when its first
  // tab is added, and Fill would then run on a half-built panel.
  connect(views_, &QTabBar::currentChanged, this, [this] { Fill(); });
  connect(kind_, QOverload<int>::of(&QComboBox::activated), this, [this] { Fill(); });
  // The activated signal comes from the user's choice and not from setCurrentIndex, so restoring
  // the setting does not save it again. A choice is written to the setup file before the refill.
  connect(seasons_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
    p_.settings->record.Set(setting::RosterHistorySeasonsChoice, static_cast<std::uint8_t>(i));
    SaveSetupFile(p_);
    Fill();
  });
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) { RowClicked(index.row()); });
}

void TeamHistoryPanel::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int w = width();
  views_->setGeometry(0, 0, 420, 26);
  kind_->setGeometry(430, 1, 150, 24);
  seasons_->setGeometry(590, 1, 150, 24);
  allTime_->setGeometry(750, 2, std::max(100, w - 750), 22);
  grid_->setGeometry(0, 30, w, height() - 30);
}

void TeamHistoryPanel::Fill() {
  // A Fill that is triggered while another one is running returns at once, so the grid and its
  // copy are not replaced halfway.
  if (filling_) return;
  filling_ = true;
  TeamHistoryChoice choice;
  choice.view = views_->tabText(views_->currentIndex()).toStdString();
  choice.previousSeasonsOnly = seasons_->currentIndex() == 1;
  choice.playoffs = kind_->currentIndex() == 1;
  choice.fontSize = grid_->font().pointSizeF();
  TeamHistory h = ShowTeamHistory(p_, choice);
  // Copied before the next line moves the grid away. RowClicked and the label colours below depend
  // on this copy.
  shown_ = h.grid;
  Show(grid_, model_, std::move(h.grid));
  if (h.allTimeLabel.empty()) {
    allTime_->hide();
  } else {
    allTime_->setText(QString::fromStdString(h.allTimeLabel));
    QPalette pal = allTime_->palette();
    pal.setColor(QPalette::WindowText, ToQColor(static_cast<std::int32_t>(shown_.fixedForeColor)));
    pal.setColor(QPalette::Window, ToQColor(static_cast<std::int32_t>(shown_.fixedBackColor)));
    allTime_->setPalette(pal);
    allTime_->show();
  }
  filling_ = false;
}

void TeamHistoryPanel::RowClicked(int row) {
  // TeamWindowYear is the row's first cell; a row without a usable record number
  // leaves the record as the last click left it.
  if (row < 1 || row >= shown_.Rows()) return;
  teamWindow_.TeamWindowYear = shown_.Cell(row, 0);
  TeamRecord season;
  if (ReadHistoryRecord(p_, shown_, row, season)) teamWindow_.EncyclopediaTeamRecord = season;
  // Set before the window opens, so that it starts with this statistics set.
  p_.working->StatSet = 2;
  OpenEncyclopediaTeamWindow(p_, this, teamWindow_);
}

}  // namespace bb

/*
 * Shows the roster analysis in two modal windows, one for the league and one for the current team.
 * Each builds its grid when it is shown, keeps it in grid_ and passes it to a TextGridModel for
 * the view. Both read the shared RosterAnalysis tables in the directory: the league window expects
 * them to be tallied already, while the team window has them cleared on opening and tallies its
 * club itself.
 */
#include "roster/analysis/roster_analysis_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "platform/desktop/colour_qt.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/text_encoding.h"
#include "platform/text/trimmed.h"
#include "platform/widgets/background_picture_qt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "roster/analysis/roster_analysis.h"

namespace bb {
namespace {

QTableView* AnalysisView(QWidget* parent, TextGridModel*& model) {
  auto* view = new QTableView(parent);
  view->setObjectName("Grid");
  // The view owns the model, so the pointer handed back through the reference is valid only as
  // long as the view lives.
  model = new TextGridModel(view);
  view->setModel(model);
  // The headings are row 0 of the grid itself, so Qt's own headers are hidden and a click on a
  // heading arrives as an ordinary cell click with row 0.
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(19);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setFont(QFont("Arial", 9));
  view->setTextElideMode(Qt::ElideNone);
  return view;
}

}  // namespace

ZtRosterAnalysis::ZtRosterAnalysis(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZtRosterAnalysis");
  setWindowTitle("Roster Analysis");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, p_.folders.BackgroundPictureFile);
  // The window is not visible yet, so Qt holds the resize event back until just before it is
  // shown. By then view_ and note_, which resizeEvent uses, exist.
  resize(1240, 700);
  view_ = AnalysisView(this, model_);
  connect(view_, &QTableView::clicked, this,
          [this](const QModelIndex& index) { GridClicked(index.row(), index.column()); });
  note_ = new QLabel(
      "Click column header to sort by category. Position listing is number of players at the position and total "
      "games played.",
      this);
  note_->setObjectName("NoteLabel");
  auto* print = new QPushButton("View/Print", this);
  print->setObjectName("ViewPrintCommand");
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("Command1");
  connect(print, &QPushButton::clicked, this, [this] { ViewPrintClicked(); });
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
  print->setGeometry(10, 0, 110, 30);
  exit->setGeometry(130, 0, 90, 30);
}

void ZtRosterAnalysis::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const int w = width(), h = height();
  view_->setGeometry(10, 10, w - 20, h - 90);
  note_->setGeometry(10, h - 74, w - 20, 22);
  // Every button other than "ViewPrintCommand" is put to the right of the middle, so a third
  // button would cover Exit. At a width of 1240 the two start at 505 and 625, with 10 pixels
  // between them.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    const int left = b->objectName() == "ViewPrintCommand" ? w / 2 - 115 : w / 2 + 5;
    b->setGeometry(left, h - 44, 110, 32);
  }
}

void ZtRosterAnalysis::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Build();
}

// Formats the tables as they stand, without tallying, and puts the rows back in city order. It
// needs the view's final width: in a window 1240 wide the view has 1220 pixels, giving (1220 - 24)
// * 15 = 17940 twips.
void ZtRosterAnalysis::Build() {
  // The widths are shares of the grid's width in twips.
  grid_ = LeagueRosterAnalysisGrid(p_, p_.directory->RosterAnalysis, (view_->width() - 24) * 15);
  grid_.fixedForeColor = 0xFFFFFF;
  grid_.fixedBackColor = 0x5A3214;
  model_->Set(grid_);
  ShowTextGridLayout(view_, model_->Grid());
}

void ZtRosterAnalysis::GridClicked(int row, int column) {
  ClickRosterAnalysisGrid(grid_, sortOrder_, row, column);
  // The sort changes grid_, so the model must be given it again before the view can show the new
  // order.
  model_->Set(grid_);
  ShowTextGridLayout(view_, model_->Grid());
}

// Prints grid_ itself, so the report keeps the sorting chosen on screen.
void ZtRosterAnalysis::ViewPrintClicked() { PrintRosterAnalysis(p_, grid_); }

ZtRosterAnalysisTEAM::ZtRosterAnalysisTEAM(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZtRosterAnalysisTEAM");
  setWindowTitle("Roster Analysis");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  resize(420, 420);
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAlignment(Qt::AlignCenter);
  teamLabel_->setAutoFillBackground(true);
  QFont big("Arial", 12);
  big.setBold(true);
  teamLabel_->setFont(big);
  teamLabel_->setGeometry(10, 10, 400, 30);
  view_ = AnalysisView(this, model_);
  // Room for the table's 14 rows at 22 pixels each, plus 4 over; the row height set next replaces
  // the 19 from AnalysisView, and the two 22s must change together.
  view_->setGeometry(10, 48, 400, 14 * 22 + 4);
  view_->verticalHeader()->setDefaultSectionSize(22);
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("OkCommand");
  ok->setGeometry(160, 48 + 14 * 22 + 14, 100, 30);
  connect(ok, &QPushButton::clicked, this, [this] { hide(); });
}

void ZtRosterAnalysisTEAM::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  const int team = p_.working->CurrentTeam;
  // These defaults, black on white, serve when no valid team is current; the label then stays
  // empty.
  std::int32_t fore = 0, back = 0xFFFFFF;
  if (team >= 1 && team <= kTeamNumberCapacity) {
    const TeamRecord& t = p_.directory->TeamTable[static_cast<std::size_t>(team)];
    // The stored city is Windows-1252 text, while fromStdString expects UTF-8; without the
    // conversion accented letters would be garbled.
    teamLabel_->setText(QString::fromStdString(Cp1252ToUtf8(TrimmedView(t.TeamCity))));
    fore = t.HomeForeColor;
    back = t.HomeBackColor;
  }
  QPalette pal = teamLabel_->palette();
  pal.setColor(QPalette::WindowText, ToQColor(fore));
  pal.setColor(QPalette::Window, ToQColor(back));
  teamLabel_->setPalette(pal);
  // This call also tallies the club in the working slot into the shared tables, so the team must
  // be loaded before the window opens.
  grid_ = TeamRosterAnalysisGrid(p_, p_.directory->RosterAnalysis, (view_->width() - 4) * 15);
  // The label column in the label's colours turned round; the empty area in its back colour.
  for (int row = 0; row < grid_.Rows(); ++row) grid_.SetColours(row, 0, {back, fore});
  model_->SetDefaultColours(0x000000, 0xFFFFFF);
  model_->Set(grid_);
  ShowTextGridLayout(view_, model_->Grid());
  QPalette area = view_->palette();
  area.setColor(QPalette::Base, ToQColor(back));
  view_->setPalette(area);
}

void OpenRosterAnalysisWindow(Program& p, QWidget* parent) {
  ZtRosterAnalysis window(p, parent);
  // exec() returns once Exit hides the window, which is then destroyed, so its sorting is not
  // carried over to the next opening.
  window.exec();
}

void OpenTeamRosterAnalysisWindow(Program& p, QWidget* parent) {
  // Clearing keeps earlier figures out of this team's tally, but it also wipes those of the whole
  // league, which must be tallied again before the league window can show them.
  p.directory->RosterAnalysis = RosterAnalysisTables{};
  ZtRosterAnalysisTEAM window(p, parent);
  window.exec();
}

}  // namespace bb

/*
 * Shows one team season in a modal dialog: two player grids, a one-line totals grid under each,
 * and two coloured labels on top. The constructor makes the widgets first, then builds view_ and
 * calls Show(), which copies view_ into the labels, the grid models and the column layouts. A
 * click on a player grid sorts view_ itself and calls Show() again, so what is on screen comes
 * from that one state.
 */
#include "history/encyclopedia_team_window.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "history/encyclopedia/team_season.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/record_text_qt.h"
#include "platform/widgets/background_picture_qt.h"
#include "platform/widgets/grid_view_qt.h"
#include "program/program.h"

namespace bb {
namespace {

// The lowest byte is red, the next green and the third blue; the top byte is ignored. So 0x0000FF
// gives pure red and 0xFF0000 pure blue.
QColor Colour(std::uint32_t c) { return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)); }

class ZTEncyclopediaTeam : public QDialog {
 public:
  ZTEncyclopediaTeam(Program& p, QWidget* parent, const TeamSeasonInputs& in) : QDialog(parent), p_(p) {
    setObjectName("ZTEncyclopediaTeam");
    SetBackgroundPicture(*this, p.folders.BackgroundPictureFile);
    auto* layout = new QVBoxLayout(this);
    teamLabel_ = new QLabel(this);
    teamLabel_->setObjectName("TEAMLabel");
    // Lets the label paint the palette's Window colour, which Show() sets from view_.backColor.
    teamLabel_->setAutoFillBackground(true);
    QFont big = teamLabel_->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    teamLabel_->setFont(big);
    teamLabel2_ = new QLabel(this);
    teamLabel2_->setObjectName("TeamLabel2");
    teamLabel2_->setAutoFillBackground(true);
    layout->addWidget(teamLabel_);
    layout->addWidget(teamLabel2_);
    // NewReportGridView sets the model pointer passed to it; Show() dereferences all four, so the
    // grids must be made before it runs.
    batters_ = NewReportGridView(this, batterModel_, "BatterGrid");
    batterTotals_ = NewReportGridView(this, batterTotalsModel_, "BatterHeaderGrid");
    pitchers_ = NewReportGridView(this, pitcherModel_, "PitcherGrid");
    pitcherTotals_ = NewReportGridView(this, pitcherTotalsModel_, "PitcherHeaderGrid");
    for (QTableView* v : {batterTotals_, pitcherTotals_}) v->setFixedHeight(24);
    layout->addWidget(batters_, 3);
    layout->addWidget(batterTotals_);
    layout->addWidget(pitchers_, 2);
    layout->addWidget(pitcherTotals_);
    auto* ok = new QPushButton("Ok", this);
    ok->setObjectName("OkCommand");
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(batters_, &QTableView::clicked, this, [this](const QModelIndex& i) { Clicked(false, i); });
    connect(pitchers_, &QTableView::clicked, this, [this](const QModelIndex& i) { Clicked(true, i); });
    // Filled before Show() reads it. The inputs are used just here, while p_ is needed again for
    // later sorts.
    view_ = BuildTeamSeasonView(p_, in);
    Show();
    resize(1040, 680);
  }

 private:
  void Clicked(bool pitchers, const QModelIndex& i) {
    // A click on the heading row (or the first row) sorts by that column.
    if (!i.isValid() || i.row() > 1) return;
    // Reorders view_ in place, so the new order lasts and the next click sorts from it.
    SortTeamSeasonGrid(p_, view_, pitchers, i.column());
    Show();
  }
  void Show() {
    setWindowTitle(RecordTextQt(view_.heading));
    teamLabel_->setText(RecordTextQt(view_.heading));
    teamLabel2_->setText(RecordTextQt(view_.managerLine));
    for (QLabel* l : {teamLabel_, teamLabel2_}) {
      QPalette pal = l->palette();
      pal.setColor(QPalette::WindowText, Colour(view_.foreColor));
      pal.setColor(QPalette::Window, Colour(view_.backColor));
      l->setPalette(pal);
    }
    // These pairs and views[] below are matched by index. Both lists must keep the same order, or
    // a grid would be laid out with another grid's columns.
    const std::pair<TextGridModel*, const TextGrid*> shown[] = {{batterModel_, &view_.BatterGrid},
                                                                {batterTotalsModel_, &view_.BatterHeaderGrid},
                                                                {pitcherModel_, &view_.PitcherGrid},
                                                                {pitcherTotalsModel_, &view_.PitcherHeaderGrid}};
    QTableView* views[] = {batters_, batterTotals_, pitchers_, pitcherTotals_};
    for (int k = 0; k < 4; ++k) {
      shown[k].first->Set(*shown[k].second);
      ShowTextGridLayout(views[k], *shown[k].second);
    }
  }

  Program& p_;
  TeamSeasonView view_;
  QLabel* teamLabel_ = nullptr;
  QLabel* teamLabel2_ = nullptr;
  QTableView *batters_ = nullptr, *batterTotals_ = nullptr, *pitchers_ = nullptr, *pitcherTotals_ = nullptr;
  TextGridModel *batterModel_ = nullptr, *batterTotalsModel_ = nullptr, *pitcherModel_ = nullptr,
                *pitcherTotalsModel_ = nullptr;
};

}  // namespace

void OpenEncyclopediaTeamWindow(Program& p, QWidget* parent, const TeamSeasonInputs& inputs) {
  // exec() returns once the dialog is closed, so the window can live on the stack and p outlives
  // it.
  ZTEncyclopediaTeam window(p, parent, inputs);
  window.exec();
}

}  // namespace bb

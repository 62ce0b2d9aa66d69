/*
 * Qt dialog in front of the engine object leaders_, which holds the choices, both grids and the
 * two labels. Control runs in a loop: TakeChoices copies the list indexes into leaders_.choices,
 * the engine refreshes, sorts or prints, and ShowResults copies its grids and labels back to the
 * screen. ShowChoices goes the other way, from the engine to the lists. OpenLeadersByDateWindow
 * presets the window before running it, so the first results are in place when it appears, and
 * showEvent then rebuilds the team list.
 */
#include "reports/leaders_by_date/leaders_by_date_window.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdint>
#include <tuple>

#include "platform/grid/text_grid_model_qt.h"
#include "reports/game_log/log_grid_view_qt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"

namespace bb {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// The order of the entries matters: the position in the box is the index that TakeChoices hands to
// the engine. The parent owns the box.
QComboBox* List(QWidget* parent, const std::vector<std::string>& entries, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const std::string& e : entries) box->addItem(Text(e));
  return box;
}

// An index outside the list falls back to entry 0, so choice 12 in a list that now has 10 entries
// becomes the first one. Signals are held back so that a change made by code does not look like
// the user's.
void Select(QComboBox* box, int index) {
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0);
}

}  // namespace

ZTLeadersByDate::ZTLeadersByDate(Program& p, QWidget* parent) : QDialog(parent), p_(p), leaders_(p) {
  setWindowTitle("Baseball Leaders By Date");
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Search Filter", this);
  frame->setObjectName("Frame6");
  auto* grid = new QGridLayout(frame);
  firstMonth_ = List(frame, LeadersMonthList(p), "FirstMonthList");
  firstDay_ = List(frame, LeadersDayList(), "FirstDayList");
  lastMonth_ = List(frame, LeadersMonthList(p), "LastMonthList");
  lastDay_ = List(frame, LeadersDayList(), "LastDayList");
  gameType_ = List(frame, LeadersGameTypeList(), "GameTypeList");
  teams_ = List(frame, leaders_.TeamsList(), "LeagueList");
  battingMinimum_ = List(frame, LeadersBattingMinimumList(), "BattingMinimumList");
  pitchingMinimum_ = List(frame, LeadersPitchingMinimumList(), "PitchingMinimumList");
  viewMax_ = List(frame, LeadersViewMaxList(), "ViewMaxList");
  auto label = [frame](const char* text) { return new QLabel(text, frame); };
  grid->addWidget(label("First Day"), 0, 0);
  grid->addWidget(firstMonth_, 1, 0);
  grid->addWidget(firstDay_, 1, 1);
  grid->addWidget(label("Last Day"), 0, 2);
  grid->addWidget(lastMonth_, 1, 2);
  grid->addWidget(lastDay_, 1, 3);
  grid->addWidget(label("Game Type"), 0, 4);
  grid->addWidget(gameType_, 1, 4);
  grid->addWidget(label("Teams"), 0, 5);
  grid->addWidget(teams_, 1, 5);
  grid->addWidget(label("Batting Minimum"), 0, 6);
  grid->addWidget(battingMinimum_, 1, 6);
  grid->addWidget(label("Pitching Minimum"), 0, 7);
  grid->addWidget(pitchingMinimum_, 1, 7);
  grid->addWidget(label("View/Print Max"), 0, 8);
  grid->addWidget(viewMax_, 1, 8);
  refresh_ = new QPushButton("Refresh", frame);
  refresh_->setObjectName("RefreshCommand");
  viewPrint_ = new QPushButton("View/Print", frame);
  viewPrint_->setObjectName("ViewPrintDiskCommand");
  exit_ = new QPushButton("Exit", frame);
  exit_->setObjectName("ExitCommand");
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in one of
  // the lists would then click one of them.
  for (QPushButton* b : {refresh_, viewPrint_, exit_}) b->setAutoDefault(false);
  grid->addWidget(refresh_, 1, 9);
  grid->addWidget(viewPrint_, 1, 10);
  grid->addWidget(exit_, 1, 11);
  layout->addWidget(frame);

  mvpLabel_ = new QLabel(this);
  mvpLabel_->setObjectName("MostValueablePlayerLabel");
  mvpPitcherLabel_ = new QLabel(this);
  mvpPitcherLabel_->setObjectName("MostValueablePitcherLabel");
  auto* labels = new QHBoxLayout;
  labels->addWidget(mvpLabel_, 1);
  labels->addWidget(mvpPitcherLabel_, 1);
  layout->addLayout(labels);

  // The fixed cells take the grids' heading colours, with white text.
  const std::int32_t back = p.settings->record.Get(setting::GridHeaderBackColor);
  battingModel_ = new TextGridModel(this);
  pitchingModel_ = new TextGridModel(this);
  battingView_ = ReportGridView(this, battingModel_, "BattingGrid");
  pitchingView_ = ReportGridView(this, pitchingModel_, "PitchingGrid");
  // A negative colour setting is not usable as a cell colour here and gives way to 0x4000.
  // ShowResults applies the value to each copy it shows.
  fixedBack_ = back < 0 ? 0x4000 : back;
  layout->addWidget(battingView_, 3);
  layout->addWidget(pitchingView_, 2);

  connect(refresh_, &QPushButton::clicked, this, [this] {
    // The engine reads leaders_.choices and not the boxes, so they are copied before each command.
    // A refused refresh leaves the screen as it was.
    TakeChoices();
    if (leaders_.RefreshCommand(p_)) ShowResults();
  });
  connect(viewPrint_, &QPushButton::clicked, this, [this] {
    TakeChoices();
    leaders_.ViewPrint(p_);
  });
  connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
  connect(battingView_, &QTableView::clicked, this, [this](const QModelIndex& at) {
    // Rows 0 and 1 take the sorting click; a click further down, on a player, does nothing.
    if (at.row() > 1) return;
    leaders_.SortBatting(at.column());
    ShowResults();
  });
  connect(pitchingView_, &QTableView::clicked, this, [this](const QModelIndex& at) {
    if (at.row() > 1) return;
    leaders_.SortPitching(at.column());
    ShowResults();
  });
  ShowChoices();
  ShowResults();
  resize(1240, 740);
}

ZTLeadersByDate::~ZTLeadersByDate() = default;

void ZTLeadersByDate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Choices are saved before Activate because it works on leaders_.choices, and the game type is
  // read back from there below.
  TakeChoices();
  leaders_.Activate(p_);
  const QSignalBlocker quiet(teams_);
  // Read before clear(), which resets the current index to -1. The choice is kept by position, not
  // by team, and Select drops to the first entry if the new list is too short.
  const int chosen = teams_->currentIndex();
  teams_->clear();
  for (const std::string& e : leaders_.TeamsList()) teams_->addItem(Text(e));
  Select(teams_, chosen);
  Select(gameType_, leaders_.choices.gameType);
}

void ZTLeadersByDate::TakeChoices() {
  LeadersByDateChoices& c = leaders_.choices;
  c.firstMonth = firstMonth_->currentIndex();
  c.firstDay = firstDay_->currentIndex();
  c.lastMonth = lastMonth_->currentIndex();
  c.lastDay = lastDay_->currentIndex();
  c.gameType = gameType_->currentIndex();
  c.teams = teams_->currentIndex();
  c.battingMinimum = battingMinimum_->currentIndex();
  c.pitchingMinimum = pitchingMinimum_->currentIndex();
  c.viewMax = viewMax_->currentIndex();
}

void ZTLeadersByDate::ShowChoices() {
  const LeadersByDateChoices& c = leaders_.choices;
  Select(firstMonth_, c.firstMonth);
  Select(firstDay_, c.firstDay);
  Select(lastMonth_, c.lastMonth);
  Select(lastDay_, c.lastDay);
  Select(gameType_, c.gameType);
  Select(teams_, c.teams);
  Select(battingMinimum_, c.battingMinimum);
  Select(pitchingMinimum_, c.pitchingMinimum);
  Select(viewMax_, c.viewMax);
}

void ZTLeadersByDate::ShowResults() {
  for (auto [model, view, grid] : {std::tuple{battingModel_, battingView_, &leaders_.BattingGrid()},
                                   std::tuple{pitchingModel_, pitchingView_, &leaders_.PitchingGrid()}}) {
    // Scaling and colouring are done on a copy. The engine's grid keeps its own widths, so
    // repeated calls start from the same figures and the scaling does not build up.
    TextGrid shown = *grid;
    // The widths were laid out for a smaller font than the fixed one shown here.
    shown.ScaleWidths(10, 16);
    shown.fixedBackColor = static_cast<std::uint32_t>(fixedBack_);
    shown.fixedForeColor = 0xFFFFFF;
    model->Set(std::move(shown));
    // The copy has been moved into the model, so the layout must be taken from model->Grid() and
    // no longer from shown.
    ShowTextGridLayout(view, model->Grid());
  }
  mvpLabel_->setText(Text(leaders_.MostValuablePlayerLabel()));
  mvpPitcherLabel_->setText(Text(leaders_.MostValuablePitcherLabel()));
}

// The team, minimum and print-size choices are not part of the opening and stay as they are.
void ZTLeadersByDate::Preset(const LeadersByDateOpening& opening) {
  LeadersByDateChoices& c = leaders_.choices;
  c.firstMonth = opening.firstMonth;
  c.firstDay = opening.firstDay;
  c.lastMonth = opening.lastMonth;
  c.lastDay = opening.lastDay;
  c.gameType = opening.gameType;
  ShowChoices();
  if (opening.refreshFirst) {
    leaders_.Activate(p_);
    // The boxes overwrite whatever Activate left in the choices, so the refresh counts what the
    // lists show.
    TakeChoices();
    // Called directly and not through RefreshCommand, which refuses January 1 through December 31.
    // An opening left at its default span (indexes 0, 0, 11, 30) can therefore still be refreshed
    // here.
    leaders_.RefreshLeadersByDate(p_);
  } else {
    leaders_.Clear();
  }
  ShowResults();
}

void OpenLeadersByDateWindow(Program& p, QWidget* parent, const LeadersByDateOpening& opening) {
  ZTLeadersByDate window(p, parent);
  window.Preset(opening);
  // exec() blocks until the dialog closes, so the window can live on the stack and p must outlast
  // the call.
  window.exec();
}

}  // namespace bb

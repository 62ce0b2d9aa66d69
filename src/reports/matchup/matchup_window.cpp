/*
 * Builds the modal matchup dialog and runs it over the state in ReportState::MatchupAnalysis. The
 * constructor lays out the controls without team or opponent entries; the show event measures the
 * grids, activates the analysis and fills everything. From then on a choice in a list or check box
 * calls a step from matchup_analysis.h that changes the state, and ShowState redraws all controls
 * from it. Grid presses take a shorter path through the event filter, and double clicks open a
 * player card. The entry points at the end keep the caller's slot and team around the whole run.
 */
#include "reports/matchup/matchup_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "page/page_lookups.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/text_encoding.h"
#include "program/matchup_analysis_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "reports/matchup/matchup_analysis.h"
#include "roster/player_card/game_logs/game_log_neighbour_windows.h"
#include "roster/player_card_window.h"

namespace bb {
namespace {

// Gives the window its proportion, and also stands in for the screen area when no screen is found.
constexpr int kDesignWidth = 1240, kDesignHeight = 760;

// Program strings are in code page 1252 while fromStdString expects UTF-8, so without the
// conversion accented letters would come out wrong.
QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
// The packed colour has red in its lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
QColor Colour(std::uint32_t c) { return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)); }

// The box belongs to `parent`, which deletes it. Lists made without entries stay empty until
// ShowState fills them.
QComboBox* List(QWidget* parent, const char* name, const std::vector<std::string>& entries = {}) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (const std::string& e : entries) box->addItem(Text(e));
  return box;
}

// Replaces entries and selection without sending signals. A selection outside the new entries,
// such as -1 or 5 in a list of five, leaves the box with nothing chosen rather than on the first
// entry that Qt would pick by itself.
void Fill(QComboBox* box, const std::vector<std::string>& entries, int selection) {
  const QSignalBlocker quiet(box);
  box->clear();
  for (const std::string& e : entries) box->addItem(Text(e));
  box->setCurrentIndex(selection >= 0 && selection < box->count() ? selection : -1);
}

// For lists whose entries never change after construction; an index out of range shows as no
// choice, as in Fill.
void Select(QComboBox* box, int index) {
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// The view does not own its model, so the model must live as long as the view; the constructor
// gives both to objects of the dialog. Qt's own headers are hidden because the headings are rows
// of the grid itself, which is why row numbers here count them too.
QTableView* GridView(QWidget* parent, TextGridModel* model, const QString& name) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setModel(model);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->verticalHeader()->setDefaultSectionSize(17);
  // The spacer under the headings is one twip high.
  view->verticalHeader()->setMinimumSectionSize(1);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(8);
  view->setFont(font);
  // Text too wide for its cell is cut off instead of losing further characters to an ellipsis.
  view->setTextElideMode(Qt::ElideNone);
  view->viewport()->setProperty("matchupGrid", true);
  return view;
}

// The state belongs to the program, not the dialog, so what is changed here is still there at the
// next opening.
MatchupAnalysisState& State(Program& p) { return p.reports->MatchupAnalysis; }

// The caller's slot and team, kept for this opening only and put back after it.
void ShowOver(Program& p, QWidget* parent, bool emptyOpponentLists) {
  WorkingSet& w = *p.working;
  const int slot = w.TeamSlot, team = w.CurrentTeam;
  KeepMatchupCaller(p);
  if (emptyOpponentLists) {
    // Entries and selection are reset together, so no selection points into an emptied list.
    for (MatchupFrameView& f : State(p).Frames) {
      f.OpposingPitcherEntries.clear();
      f.OpposingBatterEntries.clear();
      f.OpposingPitcherSelection = f.OpposingBatterSelection = -1;
    }
  }
  // exec returns only once the dialog is closed. The two assignments after it therefore run after
  // the exit step and decide the final slot and team.
  ZTBatterVsPitcherAnalysis window(p, parent);
  window.exec();
  w.TeamSlot = slot;
  w.CurrentTeam = team;
}

}  // namespace

ZTBatterVsPitcherAnalysis::ZTBatterVsPitcherAnalysis(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTBatterVsPitcherAnalysis");
  setWindowTitle("Matchup  Analysis");
  LoadMatchupAnalysis(p);
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  for (int f = 0; f < 2; ++f) {
    top->addWidget(new QLabel(f == 0 ? "Visitor" : "Home", this));
    // The team lists are named from 1 but the frames from 0: TeamList(1) belongs with
    // TeamFrame(0).
    teams_[static_cast<std::size_t>(f)] = List(this, f == 0 ? "TeamList(1)" : "TeamList(2)");
    teams_[static_cast<std::size_t>(f)]->setMinimumWidth(180);
    top->addWidget(teams_[static_cast<std::size_t>(f)]);
    top->addSpacing(20);
  }
  atLabel_ = new QLabel(this);
  atLabel_->setObjectName("AtLabel");
  top->addWidget(atLabel_, 1);
  layout->addLayout(top);

  auto* framesRow = new QHBoxLayout;
  for (int f = 0; f < 2; ++f) {
    const auto F = static_cast<std::size_t>(f);
    auto* frame = new QGroupBox("Choose Team", this);
    frame->setObjectName(QString("TeamFrame(%1)").arg(f));
    frames_[F] = frame;
    auto* inner = new QGridLayout(frame);
    // Both frames use the same two names for their opponent lists, so a search by name must start
    // from the frame, not from the window.
    pitcherLists_[F] = List(frame, "OpponentPitcherList");
    batterLists_[F] = List(frame, "OpponentBatterList");
    batterModels_[F] = new TextGridModel(this);
    pitcherModels_[F] = new TextGridModel(this);
    batterViews_[F] = GridView(frame, batterModels_[F], QString("BatterGrid(%1)").arg(f));
    pitcherViews_[F] = GridView(frame, pitcherModels_[F], QString("PitcherGrid(%1)").arg(f));
    inner->addWidget(new QLabel("Batting Vs", frame), 0, 0);
    inner->addWidget(pitcherLists_[F], 0, 1);
    inner->addWidget(batterViews_[F], 1, 0, 1, 2);
    inner->addWidget(new QLabel("Pitching Vs", frame), 2, 0);
    inner->addWidget(batterLists_[F], 2, 1);
    inner->addWidget(pitcherViews_[F], 3, 0, 1, 2);
    // Spare height is shared three to two between the batter and pitcher grids.
    inner->setRowStretch(1, 3);
    inner->setRowStretch(3, 2);
    inner->setColumnStretch(1, 1);
    framesRow->addWidget(frame, 1);
    for (QTableView* v : {batterViews_[F], pitcherViews_[F]}) {
      // An item view receives its mouse events on the viewport, so a filter on the view itself
      // would miss the presses.
      v->viewport()->installEventFilter(this);
      const bool pitchers = v == pitcherViews_[F];
      connect(v, &QTableView::doubleClicked, this,
              [this, f, pitchers](const QModelIndex& at) { OpenCard(f, pitchers, at.row()); });
    }
    // Qt sends `activated` only for a choice by the user, even of the entry already shown.
    // ShowState can therefore refill these lists from inside a handler without starting it again.
    connect(teams_[F], &QComboBox::activated, this, [this, f](int entry) {
      ChooseMatchupTeam(p_, f, entry);
      ShowState();
    });
    connect(pitcherLists_[F], &QComboBox::activated, this, [this, f](int entry) {
      ChooseMatchupPitcher(p_, f, entry);
      ShowState();
    });
    connect(batterLists_[F], &QComboBox::activated, this, [this, f](int entry) {
      ChooseMatchupBatter(p_, f, entry);
      ShowState();
    });
  }
  layout->addLayout(framesRow, 1);

  auto* options = new QGroupBox("Display Options", this);
  options->setObjectName("DisplayOptionsFrame");
  auto* grid = new QGridLayout(options);
  // The order PA, G, GS, IP must match the list numbers of ChangeMatchupList and the selections in
  // ShowState. With a step of 50, entry 3 of the first list means 150 plate appearances.
  minimums_[0] = List(options, "MinPaList", MatchupMinimumEntries(kMatchupPaStep, kMatchupPaEntries));
  minimums_[1] = List(options, "MinGList", MatchupMinimumEntries(kMatchupGamesStep, kMatchupGamesEntries));
  minimums_[2] = List(options, "MinGSList", MatchupMinimumEntries(kMatchupStartsStep, kMatchupStartsEntries));
  minimums_[3] = List(options, "MinIpList", MatchupMinimumEntries(kMatchupInningsStep, kMatchupInningsEntries));
  pitcherType_ = List(options, "PitcherTypeList", {kMatchupPitcherTypes[0], kMatchupPitcherTypes[1], kMatchupPitcherTypes[2]});
  display_ = List(options, "AnalysisDisplayTypeList", {kMatchupDisplays[0], kMatchupDisplays[1]});
  hideLineup_ = new QCheckBox("Hide Players In Lineup(Game)", options);
  hideUnavailable_ = new QCheckBox("Hide Unavailable Players(Game)", options);
  // Two rows: the minimums, then the pitcher type, the display and the hide boxes.
  grid->addWidget(new QLabel("Batting Minimum", options), 0, 0, 1, 2);
  grid->addWidget(new QLabel("Pitching Minimums", options), 0, 2, 1, 6);
  const char* captions[] = {"PA", "G", "GS", "IP"};
  // `k` is both the index of the box and the list number passed on. Each caption sits in column 2k
  // with its list beside it, so GS (k = 2) takes columns 4 and 5.
  for (int k = 0; k < 4; ++k) {
    grid->addWidget(new QLabel(captions[k], options), 1, 2 * k, Qt::AlignRight);
    grid->addWidget(minimums_[static_cast<std::size_t>(k)], 1, 2 * k + 1);
    connect(minimums_[static_cast<std::size_t>(k)], &QComboBox::activated, this, [this, k](int index) {
      ChangeMatchupList(p_, k, index);
      ShowState();
    });
  }
  grid->addWidget(new QLabel("Pitcher Type", options), 2, 0, 1, 2);
  grid->addWidget(pitcherType_, 2, 2, 1, 2);
  grid->addWidget(new QLabel("Display", options), 2, 4, Qt::AlignRight);
  grid->addWidget(display_, 2, 5, 1, 3);
  grid->addWidget(hideLineup_, 0, 8);
  grid->addWidget(hideUnavailable_, 1, 8);
  connect(pitcherType_, &QComboBox::activated, this, [this](int index) {
    // List number 4 is the pitcher type, following the four minimums 0 to 3.
    ChangeMatchupList(p_, 4, index);
    ShowState();
  });
  connect(display_, &QComboBox::activated, this, [this](int index) {
    ChangeMatchupDisplay(p_, index);
    ShowState();
  });
  // Either box sends the state of both, since the step takes them as a pair. `clicked` is not sent
  // by setChecked, so ShowState cannot trigger this handler.
  for (QCheckBox* box : {hideLineup_, hideUnavailable_}) {
    connect(box, &QCheckBox::clicked, this, [this] {
      ChangeMatchupHide(p_, hideLineup_->isChecked(), hideUnavailable_->isChecked());
      ShowState();
    });
  }

  auto* bottom = new QHBoxLayout;
  auto* notes = new QVBoxLayout;
  auto* note = new QLabel(
      "Note: When viewing outside of a game or prior to the start of a game analysis does not inlcude base situation, "
      "outs, or fielding adjustment. ",
      this);
  note->setWordWrap(true);
  notes->addWidget(note);
  notes->addWidget(new QLabel("Click player to view stats and ratings.", this));
  exit_ = new QPushButton("Exit", this);
  exit_->setObjectName("ExitCommand");
  // Buttons in a QDialog are auto-default, so without this Enter could press Exit and close the
  // window.
  exit_->setAutoDefault(false);
  notes->addWidget(exit_, 0, Qt::AlignRight);
  bottom->addWidget(options, 3);
  bottom->addLayout(notes, 2);
  layout->addLayout(bottom);
  // Exit runs the exit step before closing; the other ways out go through reject.
  connect(exit_, &QPushButton::clicked, this, [this] { Exit(); });

  // The height follows the screen the window opens on.
  QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen() : QApplication::primaryScreen();
  // The available area leaves out space the desktop reserves, such as a task bar.
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, kDesignWidth, kDesignHeight);
  // On an area of 1920 by 1040 the ratio is below 2.1, so the height is 90 %, 936 pixels, and the
  // width about 1527 in the proportion 1240 to 760.
  const MatchupWindowSize size = MatchupWindowSizeOn(area.width(), area.height(), kDesignWidth, kDesignHeight);
  resize(size.width, size.height);
}

void ZTBatterVsPitcherAnalysis::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The grids' columns fill their views (15 twips to a pixel), a few pixels to spare.
  MatchupAnalysisState& s = State(p_);
  // Measured here because the viewports have no final width in the constructor, and set before the
  // activation so that the grids it prepares can use them. A viewport of 600 pixels gives (600 -
  // 4) * 15 = 8940 twips; the lower bound keeps the width positive. The first frame's views serve
  // for both frames, which share the row equally.
  s.BatterGridWidth = std::max(1, batterViews_[0]->viewport()->width() - 4) * 15;
  s.PitcherGridWidth = std::max(1, pitcherViews_[0]->viewport()->width() - 4) * 15;
  ActivateMatchupAnalysis(p_);
  ShowState();
}

// Redraws every control after each step, because one choice can alter other lists, captions and
// grids. It only reads the state, so calling it again is harmless.
void ZTBatterVsPitcherAnalysis::ShowState() {
  const MatchupAnalysisState& s = State(p_);
  for (int f = 0; f < 2; ++f) {
    const auto F = static_cast<std::size_t>(f);
    const MatchupFrameView& v = s.Frames[F];
    Fill(teams_[F], s.TeamEntries, s.TeamSelection[F]);
    teams_[F]->setEnabled(s.TeamListsEnabled);
    frames_[F]->setTitle(Text(v.Caption));
    frames_[F]->setStyleSheet(QString("QGroupBox::title { color: %1; background-color: %2; padding: 0 4px; }")
                                  .arg(Colour(v.CaptionFore).name(), Colour(v.CaptionBack).name()));
    Fill(pitcherLists_[F], v.OpposingPitcherEntries, v.OpposingPitcherSelection);
    Fill(batterLists_[F], v.OpposingBatterEntries, v.OpposingBatterSelection);
    // Contents go into the models before the layout is applied to the views, the same order as
    // after a sort.
    batterModels_[F]->Set(v.BatterGrid);
    pitcherModels_[F]->Set(v.PitcherGrid);
    ShowTextGridLayout(batterViews_[F], v.BatterGrid);
    ShowTextGridLayout(pitcherViews_[F], v.PitcherGrid);
    batterViews_[F]->setVisible(v.GridsVisible);
    pitcherViews_[F]->setVisible(v.GridsVisible);
  }
  Select(minimums_[0], s.MinPaIndex);
  Select(minimums_[1], s.MinGamesIndex);
  Select(minimums_[2], s.MinStartsIndex);
  Select(minimums_[3], s.MinInningsIndex);
  Select(pitcherType_, s.PitcherType);
  Select(display_, s.Display);
  for (QCheckBox* box : {hideLineup_, hideUnavailable_}) {
    const QSignalBlocker quiet(box);
    box->setEnabled(s.HideBoxesEnabled);
  }
  hideLineup_->setChecked(s.HideInLineup);
  hideUnavailable_->setChecked(s.HideUnavailable);
  // A park number of 0 or less means no park, and the label is then blank.
  const std::string park = s.AtPark > 0 ? PageParkName(p_, s.AtPark) : std::string();
  atLabel_->setText(park.empty() ? QString() : Text("@ " + park));
}

// Turns a press on a grid into a sort of that grid alone. The second press of a double click
// arrives as a different event type, so it does not sort again.
bool ZTBatterVsPitcherAnalysis::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    for (int f = 0; f < 2; ++f) {
      for (bool pitchers : {false, true}) {
        QTableView* view = pitchers ? pitcherViews_[static_cast<std::size_t>(f)] : batterViews_[static_cast<std::size_t>(f)];
        if (watched != view->viewport()) continue;
        // The press position is relative to the viewport, which is what indexAt expects.
        const QModelIndex at = view->indexAt(press->position().toPoint());
        const bool left = press->button() == Qt::LeftButton, right = press->button() == Qt::RightButton;
        // Rows 0 and 1 are not data rows, so presses there, outside the cells or with another
        // button leave the order alone.
        if (!at.isValid() || at.row() < 2 || (!left && !right)) return false;
        SortMatchupGrid(p_, f, pitchers, at.column(), left);
        const MatchupFrameView& v = State(p_).Frames[static_cast<std::size_t>(f)];
        (pitchers ? pitcherModels_ : batterModels_)[static_cast<std::size_t>(f)]->Set(pitchers ? v.PitcherGrid : v.BatterGrid);
        ShowTextGridLayout(view, pitchers ? v.PitcherGrid : v.BatterGrid);
        // Returning false lets the view handle the press as well, for its row selection and double
        // clicks.
        return false;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// `row` is the row in the grid, headings included; MatchupCardOf answers with player 0 where there
// is no player, and nothing opens.
void ZTBatterVsPitcherAnalysis::OpenCard(int frame, bool pitcherGrid, int row) {
  PlayerCardRequest card = MatchupCardOf(p_, frame, pitcherGrid, row);
  if (card.player == 0) return;
  WorkingSet& w = *p_.working;
  // The working slot and team are shared by the program, so they are switched to the card's player
  // for the call and put back afterwards.
  const int slot = w.TeamSlot, team = w.CurrentTeam;
  w.TeamSlot = card.slot;
  w.CurrentTeam = card.team;
  w.RosterIndex = card.player;
  ShowPlayerCardWindow(p_, this, card);
  w.TeamSlot = slot;
  w.CurrentTeam = team;
}

// accept does not pass through reject, so the exit step runs once on this path.
void ZTBatterVsPitcherAnalysis::Exit() {
  ExitMatchupAnalysis(p_);
  accept();
}

// Escape and the title bar's close button reach this function in a QDialog. Without the override
// they would skip the exit step, which stores the minimums and hides the grids.
void ZTBatterVsPitcherAnalysis::reject() {
  ExitMatchupAnalysis(p_);
  QDialog::reject();
}

void OpenMatchupAnalysisWindow(Program& p, QWidget* parent) { ShowOver(p, parent, false); }
void OpenMatchupAnalysisFromGame(Program& p, QWidget* parent) { ShowOver(p, parent, false); }
// Opening from here empties the opponent lists first; the other two entry points keep what the
// state holds.
void OpenMatchupAnalysisFromMain(Program& p, QWidget* parent) { ShowOver(p, parent, true); }

}  // namespace bb

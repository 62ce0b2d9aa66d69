/*
 * Shows the league's leader boards in a modal dialog with one tab per kind of board. A choice in
 * the lists goes into state_, MainLeaderDisplay computes the current tab's figures into shown_,
 * and Redraw lays them out in the one display list that the canvases share. Resizing and wheel
 * scrolling need only Redraw, since the computed lines stay valid. A click is traced back through
 * the same layout to a player, whose card then opens. View/Print fills in whatever has not been
 * computed yet and prints from shown_. The custom tab draws itself and stays outside this path.
 */
#include "reports/leaders/leader_board_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "game/field_canvas_widget.h"
#include "game/generic_figures_qt.h"
#include "game/wmf_image_qt.h"
#include "program/working_set.h"
#include "roster/player_card/card_open.h"
#include "roster/player_card_window.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "reports/custom_leaders/custom_leader_tab_widget.h"
#include "records/settings/settings_record.h"
#include "store/league/data_folders.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

// These two also fix the window's proportions: WindowSize derives the width from the height at
// 1240 to 770.
constexpr int kDesignedWidth = 1240;
constexpr int kDesignedHeight = 770;
// Resizing redraws once the size has settled.
constexpr int kResizeSettleMs = 120;

// The busy pointer for as long as the boards are being computed.
class BusyPointer {
 public:
  // Busy is switched off in the destructor, so an exception thrown by a computation cannot leave
  // the pointer busy.
  explicit BusyPointer(Program& p) : p_(p) { p_.Prompt().SetBusy(true); }
  ~BusyPointer() { p_.Prompt().SetBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  Program& p_;
};

// Refills a list with its signals held back. Clearing drops the selection, so a Select has to
// follow.
void Fill(QComboBox* box, const std::vector<std::string>& entries) {
  const QSignalBlocker quiet(box);
  box->clear();
  for (const std::string& e : entries) box->addItem(QString::fromStdString(e));
}

// An index outside the list becomes -1, which leaves the box with nothing selected instead of
// pointing at a wrong entry.
void Select(QComboBox* box, int index) {
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// Takes 95.5% of the free screen height and derives the width from it. With 1920 x 1040 free, the
// height is 993 and the width 993 * 1240 / 770 = 1599. On an upright 1080 x 1920 screen the width
// would be 2951, so the designed size is used and then cut to 1080 x 770.
QSize WindowSize(QWidget* parent) {
  QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return {kDesignedWidth, kDesignedHeight};
  const QRect room = screen->availableGeometry();
  int height = static_cast<int>(0.955 * room.height());
  int width = height * kDesignedWidth / kDesignedHeight;
  if (height > room.height() || width > room.width()) {
    width = kDesignedWidth;
    height = kDesignedHeight;
  }
  // A screen smaller than the designed size still gets the whole window on it.
  return {std::min(width, room.width()), std::min(height, room.height())};
}

// A negative stored colour counts as not set. Zero is a real colour and is kept.
std::int32_t ColourOr(std::int32_t stored, std::int32_t fallback) { return stored < 0 ? fallback : stored; }

}  // namespace

ZTleaderboard::ZTleaderboard(Program& p, QWidget* parent)
    : QDialog(parent), p_(p), list_(std::make_unique<DisplayList>(std::make_unique<QtTextMeasure>())) {
  setWindowTitle("Varnix! PC Baseball Leader Boards");
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  look_.font.family = fixed.family().toStdString();
  look_.font.points = 8;
  look_.headerBackColor = ColourOr(p.settings->record.Get(setting::GridHeaderBackColor), 0x4000);
  look_.headerForeColor = ColourOr(p.settings->record.Get(setting::GridHeaderForeColor), 0xFFFFFF);

  // The state is loaded before the widgets are built, because the starting tab further down is
  // taken from it.
  state_.Load(p);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* bar = new QHBoxLayout;
  zlist_ = new QComboBox(this);
  teamList_ = new QComboBox(this);
  positionList_ = new QComboBox(this);
  subList_ = new QComboBox(this);
  batList_ = new QComboBox(this);
  pitchList_ = new QComboBox(this);
  fieldList_ = new QComboBox(this);
  refresh_ = new QPushButton("Refresh", this);
  exit_ = new QPushButton("E&xit", this);
  opening_ = new QCheckBox("Opening Screen", this);
  // The positions are filled once, here. The other lists get their entries from ShowChoices when
  // the window is activated.
  Fill(positionList_, LeaderPrimaryPositionList());
  Select(positionList_, -1);
  positionList_->setPlaceholderText("Position");
  // Each list as wide as its longest entry; the lists of board sizes have a row of
  // their own, since one row cannot hold every list whole on a small screen.
  for (QComboBox* box : {zlist_, teamList_, positionList_, subList_, batList_, pitchList_, fieldList_})
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  bar->addWidget(zlist_);
  bar->addWidget(teamList_);
  bar->addWidget(positionList_);
  bar->addStretch(1);
  bar->addWidget(opening_);
  bar->addWidget(refresh_);
  bar->addWidget(exit_);
  layout->addLayout(bar);
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(new QLabel("Boards:", this));
  sizes->addWidget(subList_);
  sizes->addWidget(new QLabel("Batting:", this));
  sizes->addWidget(batList_);
  sizes->addWidget(new QLabel("Pitching:", this));
  sizes->addWidget(pitchList_);
  sizes->addWidget(new QLabel("Fielding:", this));
  sizes->addWidget(fieldList_);
  sizes->addStretch(1);
  layout->addLayout(sizes);
  // The View/Print frame.
  auto* print = new QHBoxLayout;
  print->addWidget(new QLabel("View/Print:", this));
  // The order of these captions must match the order of the ticks array in ViewPrint, which pairs
  // the two by index.
  const char* sections[] = {"Batting", "Batting +", "Pitching", "Pitching +", "Fielding", "MVP/Cy"};
  for (std::size_t k = 0; k < printChecks_.size(); ++k) {
    printChecks_[k] = new QCheckBox(sections[k], this);
    print->addWidget(printChecks_[k]);
  }
  viewPrint_ = new QPushButton("View/Print", this);
  print->addWidget(viewPrint_);
  print->addStretch(1);
  layout->addLayout(print);

  tabs_ = new QTabWidget(this);
  // A tab's index is its LeaderTab value. Tabs must therefore be added in the order of the enum,
  // or ChooseTab would receive the wrong kind.
  for (int t = 0; t < kLeaderTabCount; ++t) {
    if (static_cast<LeaderTab>(t) == LeaderTab::Custom) {
      // The custom tab gets no canvas, so its entry in canvases_ stays null and Redraw has to
      // leave before using it. The two callbacks let it change the report and read the options
      // without holding state_ itself.
      customTab_ = new CustomLeaderTab(
          p_, [this](int report) { state_.ChooseReport(p_, report); }, [this] { return state_.Options(); }, tabs_);
      tabs_->addTab(customTab_, kLeaderTabCaptions[static_cast<std::size_t>(t)]);
      continue;
    }
    auto* canvas = new FieldCanvasWidget(*list_, tabs_);
    // Each resize restarts the single-shot timer, so a drag leads to one redraw, 120 ms after the
    // last change of size. The lambda looks up resizeTimer_ only when it runs, which is why the
    // timer can be created after the loop.
    canvas->onResize = [this] { resizeTimer_->start(); };
    canvas->onWheelAt = [this](int x, int y, int steps) { Wheel(x, y, steps); };
    canvas->onPressAt = [this](int x, int y, int button) {
      if (button == 1) ClickAt(x, y);
    };
    canvases_[static_cast<std::size_t>(t)] = canvas;
    if (static_cast<LeaderTab>(t) != LeaderTab::Fielding) {
      tabs_->addTab(canvas, kLeaderTabCaptions[static_cast<std::size_t>(t)]);
      continue;
    }
    // The fielding page: the positions' tabs over its canvas.
    auto* page = new QWidget(tabs_);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    fieldingTab_ = new QTabBar(page);
    for (const char* position : {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}) fieldingTab_->addTab(position);
    column->addWidget(fieldingTab_);
    canvas->setParent(page);
    column->addWidget(canvas, 1);
    tabs_->addTab(page, kLeaderTabCaptions[static_cast<std::size_t>(t)]);
  }
  layout->addWidget(tabs_, 1);

  resizeTimer_ = new QTimer(this);
  resizeTimer_->setSingleShot(true);
  resizeTimer_->setInterval(kResizeSettleMs);
  connect(resizeTimer_, &QTimer::timeout, this, [this] { Resized(); });

  {
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(static_cast<int>(state_.Tab()));
  }
  // Connected only after the tabs are added and the starting one is chosen, so that building the
  // window does not start a computation. ChooseTab must come first, since MainLeaderDisplay asks
  // state_ which tab to compute.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    state_.ChooseTab(p_, tab);
    MainLeaderDisplay();
  });
  // The lists are refilled from state_ before the boards are computed, so they show what the state
  // settled on and not just the index that was picked.
  connect(zlist_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    state_.ChooseStatSet(p_, index, isVisible());
    ShowChoices();
    MainLeaderDisplay();
  });
  connect(teamList_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    state_.ChooseTeams(p_, index);
    MainLeaderDisplay();
  });
  connect(positionList_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    state_.ChoosePrimaryPosition(index);
    MainLeaderDisplay();
  });
  // The size lists only take the choice; the boards follow at the next redraw.
  connect(subList_, qOverload<int>(&QComboBox::activated), this, [this](int index) { state_.ChooseSubList(p_, index); });
  connect(batList_, qOverload<int>(&QComboBox::activated), this, [this](int index) { state_.ChooseBatList(p_, index); });
  // Board sizes are read while boards are computed. A new size therefore shows after Refresh or a
  // change of tab, but not after a mere resize, which lays out the existing lines.
  connect(pitchList_, qOverload<int>(&QComboBox::activated), this, [this](int index) { state_.ChoosePitchList(p_, index); });
  connect(fieldList_, qOverload<int>(&QComboBox::activated), this, [this](int index) { state_.ChooseFieldList(p_, index); });
  // The position is an input of the fielding computation, so switching it needs a full
  // recomputation and not just a redraw.
  connect(fieldingTab_, &QTabBar::currentChanged, this, [this](int) { MainLeaderDisplay(); });
  connect(refresh_, &QPushButton::clicked, this, [this] { MainLeaderDisplay(); });
  connect(viewPrint_, &QPushButton::clicked, this, [this] { ViewPrint(); });
  connect(exit_, &QPushButton::clicked, this, [this] {
    state_.Exit(p_);
    accept();
  });
  connect(opening_, &QCheckBox::toggled, this, [this](bool on) { SetLeaderOpeningScreen(p_, on); });
  cardOpener_ = [this](const PlayerCardRequest& request) { ShowPlayerCardWindow(p_, this, request); };

  resize(WindowSize(parent));
}

ZTleaderboard::~ZTleaderboard() = default;

void ZTleaderboard::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// Brings the lists, the custom tab and the boards up to date when the window is shown. If state_
// declines, what is on screen stays untouched and nothing is recomputed.
void ZTleaderboard::Activate() {
  if (!state_.Activate(p_)) return;
  {
    // The box only mirrors the stored setting here. Without the blocker, setChecked would fire
    // toggled and write the setting back through SetLeaderOpeningScreen.
    const QSignalBlocker quiet(opening_);
    opening_->setChecked(p_.settings->record.Get(setting::StartUpScreen) == kLeaderStartUpScreen);
  }
  ShowChoices();
  customTab_->Activate();
  MainLeaderDisplay();
}

void ZTleaderboard::ShowChoices() {
  Fill(zlist_, LeaderStatSetList());
  Select(zlist_, state_.StatSetIndex());
  // The rename touches only the selected entry and lasts until the next Fill, so it has to be
  // repeated after each refill.
  if (state_.StatSetCaption() == "Replay") zlist_->setItemText(zlist_->currentIndex(), "Replay");
  Fill(teamList_, LeaderBoardTeamList(p_));
  Select(teamList_, state_.Choices().teamChoice);
  Fill(subList_, LeaderSizeList(kSubSizeEntries));
  Select(subList_, state_.Choices().subList);
  Fill(batList_, LeaderSizeList(kMainSizeEntries));
  Select(batList_, state_.Choices().batList);
  Fill(pitchList_, LeaderSizeList(kMainSizeEntries));
  Select(pitchList_, state_.Choices().pitchList);
  Fill(fieldList_, LeaderSizeList(kMainSizeEntries));
  Select(fieldList_, state_.Choices().fieldList);
}

// Computes only the set behind the current tab; the other sets in shown_ keep their last result.
// Batting and Batting + share one set, as do the two pitching tabs, but changing between them
// still computes afresh.
void ZTleaderboard::MainLeaderDisplay() {
  if (!state_.BeginDisplay(p_)) return;
  BusyPointer busy(p_);
  const LeaderTab tab = state_.Tab();
  switch (tab) {
    case LeaderTab::Batting:
    case LeaderTab::BattingPlus:
      shown_.batting = ComputeBattingBoards(p_, state_.Options());
      ++computations_;
      break;
    case LeaderTab::Pitching:
    case LeaderTab::PitchingPlus:
      shown_.pitching = ComputePitchingBoards(p_, state_.Options());
      ++computations_;
      break;
    case LeaderTab::Fielding:
      // The tabs count from 0 and positions from 1: "SS" has index 5 and is computed as position
      // 6.
      shown_.fielding = ComputeFieldingBoards(p_, state_.Options(), state_.Choices().fieldList, fieldingTab_->currentIndex() + 1,
                                        LeagueFieldingValuePerOut(p_));
      ++computations_;
      break;
    case LeaderTab::Mvp:
      shown_.races = ComputeAwardRaces(p_, state_.Options(), LeagueFieldingValuePerOut(p_));
      ++computations_;
      break;
    default: break;
  }
  computed_ = true;
  // Old scroll offsets belong to the previous lines and could point past the end of a shorter
  // board.
  scroll_ = LeaderBoardScroll{};
  // Dropping the sizes makes LoadedPhoto read the picture files again, so a picture changed on
  // disk is measured anew.
  pictureSizes_.clear();
  Redraw();
}

// Rebuilds the drawing from shown_ without computing any figures. Because the canvases share
// list_, it holds the drawing of the current tab alone, and only that tab's canvas is told to
// repaint.
void ZTleaderboard::Redraw() {
  const LeaderTab tab = state_.Tab();
  if (tab == LeaderTab::Custom) {
    customTab_->Show();
    return;
  }
  const QWidget* page = canvases_[static_cast<std::size_t>(tab)];
  // The layout works in twips while Qt reports pixels, and the canvas size must be set before
  // anything is placed on it.
  list_->SetCanvas(PixelsToTwips(page->width()), PixelsToTwips(page->height()));
  EnsurePhotoFolders(p_);
  // No photo is chosen while the boards are printed: those the rebuilds hid stay
  // hidden until the next redraw.
  const bool visible = isVisible();
  const bool printing = printing_;
  const LeaderPhotoChooser photos = [this, tab, visible, printing](int slot, int record, int labelHeight) {
    LeaderPhotoRequest request;
    request.printing = printing;
    request.tab = tab;
    request.slot = slot;
    request.windowVisible = visible;
    request.labelHeight = labelHeight;
    return LoadedPhoto(record, request);
  };
  // Paired tabs draw from the same set; the tab passed along tells which part of it to show.
  switch (tab) {
    case LeaderTab::Batting:
    case LeaderTab::BattingPlus: ShowLeaderBoardTab(*list_, tab, shown_.batting, look_, scroll_, photos); break;
    case LeaderTab::Pitching:
    case LeaderTab::PitchingPlus: ShowLeaderBoardTab(*list_, tab, shown_.pitching, look_, scroll_, photos); break;
    case LeaderTab::Fielding: ShowFieldingTab(*list_, shown_.fielding, look_, photos); break;
    case LeaderTab::Mvp: {
      const AwardPhotoChooser racePhotos = [this, visible, printing](AwardPhotoKind award, int slot, int record,
                                                                    int labelHeight) {
        LeaderPhotoRequest request;
        request.printing = printing;
        request.tab = LeaderTab::Mvp;
        request.award = award;
        request.slot = slot;
        request.windowVisible = visible;
        request.labelHeight = labelHeight;
        return LoadedPhoto(record, request);
      };
      ShowAwardRaces(*list_, shown_.races, look_, scroll_, racePhotos);
      break;
    }
    case LeaderTab::Custom: break;
  }
  canvases_[static_cast<std::size_t>(tab)]->update();
}

// Picks a photo and fills in its size. The request is taken by value because it may be changed for
// a second try: if the chosen file turns out unreadable, the flag is set and ChooseLeaderPhoto is
// asked again, after which the generic figure below supplies the size.
LeaderPhoto ZTleaderboard::LoadedPhoto(int record, LeaderPhotoRequest request) {
  LeaderPhoto photo = ChooseLeaderPhoto(p_, record, request);
  if (photo.picture.kind == PictureSource::Kind::File) {
    auto at = pictureSizes_.find(photo.picture.file);
    if (at == pictureSizes_.end()) {
      // A picture that fails to load gives a null image of size 0 x 0. That size is cached as
      // well, so a bad file is tried once per computation and not at each redraw.
      const QImage image = LoadPictureImage(photo.picture.file);
      at = pictureSizes_.emplace(photo.picture.file, std::pair{image.width(), image.height()}).first;
    }
    if (at->second.first <= 0 || at->second.second <= 0) {
      // The file passed the picture test but does not load: his generic figure.
      request.ownPhotoUnreadable = true;
      photo = ChooseLeaderPhoto(p_, record, request);
    } else {
      photo.pictureWidth = at->second.first;
      photo.pictureHeight = at->second.second;
      return photo;
    }
  }
  if (photo.picture.kind == PictureSource::Kind::Generic) {
    const QImage& figure = GenericFigure(photo.picture.generic, photo.picture.mirrored);
    photo.pictureWidth = figure.width();
    photo.pictureHeight = figure.height();
  }
  return photo;
}

// A resize can arrive before the window is loaded or before any board exists; there is nothing to
// lay out then.
void ZTleaderboard::Resized() {
  if (!state_.WindowLoaded() || !computed_) return;
  // The boards follow the new size; their lines do not depend on it, so only the
  // layout is redone.
  Redraw();
}

// Each wheel step moves the board under the pointer by three, with the sign reversed: steps of 2
// pass -6. A negative race or board means the pointer is over none, and the wheel is ignored.
void ZTleaderboard::Wheel(int x, int y, int steps) {
  const LeaderTab tab = state_.Tab();
  if (tab == LeaderTab::Mvp) {
    const int race = AwardRaceAt(*list_, x, y);
    if (race < 0) return;
    ScrollAwardRace(scroll_, race, -3 * steps, shown_.races);
    Redraw();
    return;
  }
  const int board = LeaderBoardAt(*list_, tab, x, y);
  if (board < 0) return;
  const LeaderBoardSet& boards = tab == LeaderTab::Pitching || tab == LeaderTab::PitchingPlus ? shown_.pitching : shown_.batting;
  ScrollLeaderBoard(scroll_, tab, board, -3 * steps, boards);
  Redraw();
}

// Turns a point into a player by way of the current layout. It uses the same look_ and scroll_ as
// the last Redraw, so the row found is the one the user sees.
void ZTleaderboard::ClickAt(int x, int y) {
  const LeaderTab tab = state_.Tab();
  const LeaderGridRow at = LeaderGridRowAt(*list_, look_, scroll_, tab, x, y);
  // Row 0 is the heading line of a board, so players start at row 1.
  if (at.row <= 0) return;
  // These names must equal the grid names used in the display list. A grid whose name is not
  // listed here ignores clicks.
  static const struct {
    const char* name;
    LeaderGrid grid;
  } kGrids[] = {{"BattingGrid", LeaderGrid::BattingMain}, {"PitchingGrid", LeaderGrid::PitchingMain},
                {"FieldingGrid", LeaderGrid::FieldingMain}, {"BatSubGrid", LeaderGrid::BatSub},
                {"PitchSubGrid", LeaderGrid::PitchSub}, {"FieldSubGrid", LeaderGrid::FieldSub},
                {"MVPGrid", LeaderGrid::Mvp}, {"CyYoungGrid", LeaderGrid::CyYoung}};
  const LeaderGrid* grid = nullptr;
  for (const auto& g : kGrids)
    if (at.grid == g.name) grid = &g.grid;
  if (grid == nullptr) return;
  const LeaderRowClick click = LeaderRowPlayer(shown_, *grid, at.index, at.row);
  // Record 0 stands for no player, as on the "None" line of an empty board.
  if (click.record == 0) return;
  // The card works in slot 3; what a game in progress reads of the working set is
  // put back when it closes.
  WorkingSet& w = *p_.working;
  const int teamSlot = w.TeamSlot, currentTeam = w.CurrentTeam, rosterIndex = w.RosterIndex;
  // A combo text longer than two characters marks a two-team entry; other players have a blank or
  // empty one.
  PlayerCardRequest request = OpenLeaderBoardCard(p_, click.record, LeaderComboText(p_, click.record).size() > 2);
  request.tab = click.cardTab;
  // Set before the card opens, so that it is already in force if this window is activated again on
  // the card's closing.
  state_.SkipNextActivation();
  cardOpener_(request);
  LeagueWideCardClosed(p_);
  // Restored after LeagueWideCardClosed, so that the saved values have the last word over anything
  // done while the card was open or closing.
  w.TeamSlot = teamSlot;
  w.CurrentTeam = currentTeam;
  w.RosterIndex = rosterIndex;
}

// Prints the ticked sections from shown_, computing first those sets that were never built.
void ZTleaderboard::ViewPrint() {
  LeaderPrintSelection s;
  bool* ticks[] = {&s.batting, &s.battingPlus, &s.pitching, &s.pitchingPlus, &s.fielding, &s.mvpCy};
  for (std::size_t k = 0; k < printChecks_.size(); ++k) *ticks[k] = printChecks_[k]->isChecked();
  const LeaderBoardChoices& c = state_.Choices();
  const LeaderBoardOptions options = state_.Options();
  // Every kind of board stands built before the sections are judged by their rows,
  // whichever tabs were shown.
  const FieldingValuePerOut perOut = LeagueFieldingValuePerOut(p_);
  // A computed set has at least its heading line, so an empty list means the set was never built.
  // A set with a heading but no players is not computed again.
  if (shown_.batting.main.lines.empty()) shown_.batting = ComputeBattingBoards(p_, options);
  if (shown_.pitching.main.lines.empty()) shown_.pitching = ComputePitchingBoards(p_, options);
  if (shown_.fielding.main.lines.empty())
    shown_.fielding = ComputeFieldingBoards(p_, options, c.fieldList, fieldingTab_->currentIndex() + 1, perOut);
  if (shown_.races.mvp.lines.empty()) shown_.races = ComputeAwardRaces(p_, options, perOut);
  // Stays set until after the Redraw below, because that redraw must still tell the photo chooser
  // that printing is under way.
  printing_ = true;
  ViewPrintLeaderBoards(p_, options, c.fieldList, s, LeaderPrintSizes::FromLists(c.batList, c.pitchList, c.fieldList, c.subList),
                        shown_);
  if (s.fielding) {
    // The fielding view is left on the last position printed.
    const QSignalBlocker quiet(fieldingTab_);
    fieldingTab_->setCurrentIndex(shown_.fielding.position - 1);
  }
  Redraw();
  printing_ = false;
}

// exec returns only when the dialog is closed, so the window can live on the stack and p must
// merely outlast this call.
void OpenLeaderBoardWindow(Program& p, QWidget* parent) {
  ZTleaderboard window(p, parent);
  window.exec();
}

}  // namespace bb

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
#include "platform/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "reports/custom_leaders/custom_leader_tab_widget.h"
#include "records/settings_record.h"
#include "store/league/data_folders.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

constexpr int kDesignedWidth = 1240;
constexpr int kDesignedHeight = 770;
// Resizing redraws once the size has settled.
constexpr int kResizeSettleMs = 120;

// The busy pointer for as long as the boards are being computed.
class BusyPointer {
 public:
  explicit BusyPointer(Program& p) : p_(p) { p_.Prompt().SetBusy(true); }
  ~BusyPointer() { p_.Prompt().SetBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  Program& p_;
};

void Fill(QComboBox* box, const std::vector<std::string>& entries) {
  const QSignalBlocker quiet(box);
  box->clear();
  for (const std::string& e : entries) box->addItem(QString::fromStdString(e));
}

void Select(QComboBox* box, int index) {
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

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
  Fill(positionList_, LeaderPrimaryPositionList());
  Select(positionList_, -1);
  positionList_->setPlaceholderText("Position");
  bar->addWidget(zlist_);
  bar->addWidget(teamList_);
  bar->addWidget(positionList_);
  bar->addWidget(new QLabel("Boards:", this));
  bar->addWidget(subList_);
  bar->addWidget(new QLabel("Batting:", this));
  bar->addWidget(batList_);
  bar->addWidget(new QLabel("Pitching:", this));
  bar->addWidget(pitchList_);
  bar->addWidget(new QLabel("Fielding:", this));
  bar->addWidget(fieldList_);
  bar->addStretch(1);
  bar->addWidget(opening_);
  bar->addWidget(refresh_);
  bar->addWidget(exit_);
  layout->addLayout(bar);

  tabs_ = new QTabWidget(this);
  for (int t = 0; t < kLeaderTabCount; ++t) {
    if (static_cast<LeaderTab>(t) == LeaderTab::Custom) {
      customTab_ = new CustomLeaderTab(
          p_, [this](int report) { state_.ChooseReport(p_, report); }, [this] { return state_.Options(); }, tabs_);
      tabs_->addTab(customTab_, kLeaderTabCaptions[static_cast<std::size_t>(t)]);
      continue;
    }
    auto* canvas = new FieldCanvasWidget(*list_, tabs_);
    canvas->onResize = [this] { resizeTimer_->start(); };
    canvas->onWheelAt = [this](int x, int y, int steps) { Wheel(x, y, steps); };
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
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    state_.ChooseTab(p_, tab);
    MainLeaderDisplay();
  });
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
  connect(pitchList_, qOverload<int>(&QComboBox::activated), this, [this](int index) { state_.ChoosePitchList(p_, index); });
  connect(fieldList_, qOverload<int>(&QComboBox::activated), this, [this](int index) { state_.ChooseFieldList(p_, index); });
  connect(fieldingTab_, &QTabBar::currentChanged, this, [this](int) { MainLeaderDisplay(); });
  connect(refresh_, &QPushButton::clicked, this, [this] { MainLeaderDisplay(); });
  connect(exit_, &QPushButton::clicked, this, [this] {
    state_.Exit(p_);
    accept();
  });
  connect(opening_, &QCheckBox::toggled, this, [this](bool on) {
    SettingsRecord& r = p_.settings->record;
    const std::uint8_t was = r.Get(setting::StartUpScreen);
    if (on) r.Set(setting::StartUpScreen, std::uint8_t{4});
    else if (was == 4) r.Set(setting::StartUpScreen, std::uint8_t{0});
    SaveSetupFile(p_);
  });

  resize(WindowSize(parent));
}

ZTleaderboard::~ZTleaderboard() = default;

void ZTleaderboard::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void ZTleaderboard::Activate() {
  if (!state_.Activate(p_)) return;
  {
    const QSignalBlocker quiet(opening_);
    opening_->setChecked(p_.settings->record.Get(setting::StartUpScreen) == 4);
  }
  ShowChoices();
  customTab_->Activate();
  MainLeaderDisplay();
}

void ZTleaderboard::ShowChoices() {
  Fill(zlist_, LeaderStatSetList());
  Select(zlist_, state_.StatSetIndex());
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

void ZTleaderboard::MainLeaderDisplay() {
  if (!state_.BeginDisplay(p_)) return;
  BusyPointer busy(p_);
  const LeaderTab tab = state_.Tab();
  switch (tab) {
    case LeaderTab::Batting:
    case LeaderTab::BattingPlus:
      batting_ = ComputeBattingBoards(p_, state_.Options());
      ++computations_;
      break;
    case LeaderTab::Pitching:
    case LeaderTab::PitchingPlus:
      pitching_ = ComputePitchingBoards(p_, state_.Options());
      ++computations_;
      break;
    case LeaderTab::Fielding:
      fielding_ = ComputeFieldingBoards(p_, state_.Options(), state_.Choices().fieldList, fieldingTab_->currentIndex() + 1,
                                        LeagueFieldingValuePerOut(p_));
      ++computations_;
      break;
    default: break;
  }
  computed_ = true;
  scroll_ = LeaderBoardScroll{};
  Redraw();
}

void ZTleaderboard::Redraw() {
  const LeaderTab tab = state_.Tab();
  if (tab == LeaderTab::Custom) {
    customTab_->Show();
    return;
  }
  const QWidget* page = canvases_[static_cast<std::size_t>(tab)];
  list_->SetCanvas(PixelsToTwips(page->width()), PixelsToTwips(page->height()));
  EnsurePhotoFolders(p_);
  const bool visible = isVisible();
  const LeaderPhotoChooser photos = [this, tab, visible](int slot, int record, int labelHeight) {
    LeaderPhotoRequest request;
    request.tab = tab;
    request.slot = slot;
    request.windowVisible = visible;
    request.labelHeight = labelHeight;
    return ChooseLeaderPhoto(p_, record, request);
  };
  switch (tab) {
    case LeaderTab::Batting:
    case LeaderTab::BattingPlus: ShowLeaderBoardTab(*list_, tab, batting_, look_, scroll_, photos); break;
    case LeaderTab::Pitching:
    case LeaderTab::PitchingPlus: ShowLeaderBoardTab(*list_, tab, pitching_, look_, scroll_, photos); break;
    case LeaderTab::Fielding: ShowFieldingTab(*list_, fielding_, look_, photos); break;
    case LeaderTab::Mvp: ShowLeaderBoardNotice(*list_, "The award races are not available yet.", look_); break;
    case LeaderTab::Custom: break;
  }
  canvases_[static_cast<std::size_t>(tab)]->update();
}

void ZTleaderboard::Resized() {
  if (!state_.WindowLoaded() || !computed_) return;
  // The boards follow the new size; their lines do not depend on it, so only the
  // layout is redone.
  Redraw();
}

void ZTleaderboard::Wheel(int x, int y, int steps) {
  const LeaderTab tab = state_.Tab();
  const int board = LeaderBoardAt(*list_, tab, x, y);
  if (board < 0) return;
  const LeaderBoardSet& boards = tab == LeaderTab::Pitching || tab == LeaderTab::PitchingPlus ? pitching_ : batting_;
  ScrollLeaderBoard(scroll_, tab, board, -3 * steps, boards);
  Redraw();
}

void OpenLeaderBoardWindow(Program& p, QWidget* parent) {
  ZTleaderboard window(p, parent);
  window.exec();
}

}  // namespace bb

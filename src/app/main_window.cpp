#include "app/main_window.h"
#include "platform/desktop/desktop_open_qt.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QUrl>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QTimer>

#include "platform/widgets/background_picture_qt.h"
#include "app/command_bar.h"
#include "game/field_canvas_widget.h"
#include "platform/desktop/colour_qt.h"
#include "store/league/data_folders.h"
#include "program/program.h"
#include "app/startup.h"
#include "app/first_start.h"
#include "app/first_start_widget.h"
#include "league/setup/active_league.h"
#include "game/game_window.h"
#include "page/opening_page_widget.h"
#include "page/page_model.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "platform/widgets/window_exit_qt.h"

namespace bb {
namespace {

constexpr int kBarHeight = 26;
constexpr int kDesignedWidth = 1180;
constexpr int kDesignedHeight = 760;
constexpr QRgb kDisabledBarText = 0xFFA0A0A0;
constexpr int kBarTop = 4;
// Where in the settings' recent-league list an entry of the recent list stands (1..).
constexpr int kRecentPositionRole = Qt::UserRole + 1;
constexpr const char* kLoadingCaption = "  Loading Varnix! PC Baseball..  ";

void Place(QWidget* w, const Rect& r) { w->setGeometry(r.x, r.y, r.w, r.h); }

// This computer's own address on its network, as the internet host tells it.
std::string LocalAddressText() {
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
      return address.toString().toStdString();
  }
  return "127.0.0.1";
}

}  // namespace

MainWindow::MainWindow(Program& p, QWidget* parent)
    : QMainWindow(parent),
      p_(p),
      targets_(DefaultMenuTargets()),
      urlOpener_([](const QUrl& url) { return OpenWithDesktop(url); }) {
  setWindowTitle(QStringLiteral("Varnix! PC Baseball"));
  FitToScreen();
  auto* central = new QWidget(this);
  central->setObjectName("MainPage");
  central->setMouseTracking(true);
  central->installEventFilter(this);
  setCentralWidget(central);
  // The window's texture, when the program folder has one.
  SetBackgroundPicture(*central, p_.folders.BackgroundPictureFile);

  BuildMenus();
  link_.redraw = [this](const LinkDisplay& link) { DrawLink(link); };
  PrepareMainWindowData(p_);
  BuildPanels();
  BuildCommandBar();
  BuildSplash();
  PlaceWidgets();
  ShowSplash();
  RunStartupLoaders(p_);
}

void MainWindow::BuildMenus() {
  for (const std::string& name : MainMenuNames()) {
    if (name == "Exit") continue;
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(name));
    menu->setObjectName(QString::fromStdString("Menu" + name));
    menus_[name] = menu;
  }
  std::map<std::string, QMenu*> submenus;
  for (const MenuItem& item : MainMenuItems()) {
    QAction* action = nullptr;
    if (item.menu == "Exit") {
      action = menuBar()->addAction(QStringLiteral("Exit"));
    } else {
      QMenu* menu = menus_.at(item.menu);
      if (!item.submenu.empty()) {
        QMenu*& sub = submenus[item.menu + "/" + item.submenu];
        if (!sub) sub = menu->addMenu(QString::fromStdString(item.submenu));
        menu = sub;
      }
      action = menu->addAction(QString::fromStdString(item.caption));
    }
    MenuCommand command = item.command;
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    actions_[command] = action;
  }
  // Escape closes a dropped-down list and nothing more: the program ends by Exit
  // and the close box only, so the key a person presses after leaving a dialog never
  // ends it. Alt-D and Alt-L press the hidden author buttons.
  KeepsOwnEscape(*this);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setObjectName(QStringLiteral("EscapeKey"));
  connect(escape, &QShortcut::activated, this, [this] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      return;
    }
    if (recentList_ && recentList_->view() && recentList_->view()->isVisible()) recentList_->hidePopup();
  });
  auto* authorTools = new QShortcut(QKeySequence(QStringLiteral("Alt+D")), this);
  connect(authorTools, &QShortcut::activated, this, [this] { RunCommand(MenuCommand::AuthorTools); });
  auto* statCheck = new QShortcut(QKeySequence(QStringLiteral("Alt+L")), this);
  connect(statCheck, &QShortcut::activated, this, [this] { RunCommand(MenuCommand::LeagueStatCheck); });
}

QAction* MainWindow::Action(MenuCommand command) const {
  auto found = actions_.find(command);
  return found == actions_.end() ? nullptr : found->second;
}

QMenu* MainWindow::Menu(const std::string& name) const {
  auto found = menus_.find(name);
  return found == menus_.end() ? nullptr : found->second;
}

void MainWindow::BuildPanels() {
  QWidget* page = centralWidget();
  // The opening page lies under everything else of the window.
  page_ = new OpeningPageWidget(p_, page);
  firstStart_ = new FirstStartWidget(p_, page);
  firstStart_->hide();
  // The installed season's page is prepared as any visit to the window prepares it.
  firstStart_->SetOnInstalled([this] { Activate(); });
  // The page's clicks lead to the rosters of the team they chose and to the game screen.
  page_->openWindow = [this](PageWindow window) {
    if (window == PageWindow::Rosters) targets_.Open(MenuTarget::Rosters, p_, this, MenuCommand::Rosters);
    else if (window == PageWindow::Rules) targets_.Open(MenuTarget::Rules, p_, this, MenuCommand::Rules);
    else targets_.Open(MenuTarget::GameScreen, p_, this, MenuCommand::ScheduledGame);
  };
  recentLabel_ = new QLabel(QStringLiteral(" Recent Leagues "), page);
  recentLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  recentList_ = new QComboBox(page);
  recentList_->setToolTip(QStringLiteral("Switch to a recently used league"));
  connect(recentList_, &QComboBox::activated, this, [this](int index) { RecentLeagueChosen(index); });
  connectionLabel_ = new QLabel(page);
  connectionLabel_->hide();
}

// The window opens at its designed size, or smaller on a screen that cannot hold
// it (with room left for the frame a window manager adds), centred on that screen.
void MainWindow::FitToScreen() {
  QSize size(kDesignedWidth, kDesignedHeight);
  QScreen* screen = this->screen();
  if (!screen) {
    resize(size);
    return;
  }
  constexpr int kFrameRoom = 40;
  QRect room = screen->availableGeometry();
  size = size.boundedTo(QSize(std::max(room.width() - kFrameRoom, 320), std::max(room.height() - kFrameRoom, 240)));
  resize(size);
  move(room.x() + (room.width() - size.width()) / 2, room.y() + (room.height() - size.height()) / 2);
}

void MainWindow::BuildCommandBar() {
  QWidget* page = centralWidget();
  // The bar starts in the theme colour known now; activation gives labels 0..12 the
  // colour of the settings, while "Exit" keeps this one.
  bar_ = bb::BuildCommandBar(width(), kBarTop, p_.settings->record.Get(setting::ThemeColor));
  const QFont font = FontOf(CommandBarFont());
  for (int i = 0; i < kCommandBarLabels; ++i) {
    auto* label = new QLabel(QString::fromUtf8(bar_.labels[static_cast<std::size_t>(i)].caption), page);
    label->setObjectName(QStringLiteral("MainCommand%1").arg(i));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setFont(font);
    label->setMouseTracking(true);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    barLabels_[static_cast<std::size_t>(i)] = label;
  }
  PaintCommandBar();
}

void MainWindow::BuildSplash() {
  splash_ = new QWidget(centralWidget());
  splash_->setObjectName("SplashPicture");
  splash_->setAutoFillBackground(true);
  QPalette pal = splash_->palette();
  pal.setColor(QPalette::Window, QColor(24, 70, 36));
  splash_->setPalette(pal);
  splashPark_ = new QLabel(splash_);
  splashPark_->setScaledContents(true);
  splashPark_->installEventFilter(this);
  splashLogoFrame_ = new QFrame(splash_);
  splashLogoFrame_->setFrameShape(QFrame::Box);
  splashLogoFrame_->setLineWidth(2);
  splashLogo_ = new QLabel(splash_);
  splashLogo_->setScaledContents(true);
  splashLoading_ = new QLabel(QString::fromUtf8(kLoadingCaption), splash_);
  splashLoading_->setAlignment(Qt::AlignCenter);
  splashLoading_->setAutoFillBackground(true);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(14);
  font.setBold(true);
  splashLoading_->setFont(font);
  QPalette labelColours = splashLoading_->palette();
  labelColours.setColor(QPalette::Window, QColor(240, 240, 240));
  labelColours.setColor(QPalette::WindowText, QColor(0, 0, 0));
  splashLoading_->setPalette(labelColours);
  for (auto& image : splashPlayers_) {
    image = new QLabel(splash_);
    image->setScaledContents(true);
    image->hide();
  }
}

void MainWindow::ShowSplash() {
  try {
    SplashContent content = PickSplashContent(p_);
    splashPark_->clear();
    if (content.ballpark) {
      QPixmap park(QString::fromStdString(content.ballpark->string()));
      if (!park.isNull()) splashPark_->setPixmap(park);
    }
    for (std::size_t i = 0; i < splashPlayers_.size(); ++i) {
      QLabel* image = splashPlayers_[i];
      image->hide();
      const auto& player = content.players[i];
      if (!player) continue;
      QPixmap photo(QString::fromStdString(player->photo.string()));
      if (photo.isNull()) continue;
      image->setPixmap(photo);
      image->setToolTip(QString::fromUtf8(player->toolTip));
      image->setVisible(content.playerShown[i]);
    }
    splash_->show();
    splash_->raise();
  } catch (const std::exception&) {
    HideSplash();
  }
}

void MainWindow::HideSplash() { splash_->hide(); }

void MainWindow::PlaceWidgets() {
  PlaceCommandBar(bar_, width());
  for (int i = 0; i < kCommandBarLabels; ++i) {
    const auto& l = bar_.labels[static_cast<std::size_t>(i)];
    barLabels_[static_cast<std::size_t>(i)]->setGeometry(l.left, bar_.top, l.width, kBarHeight);
  }
  connectionLabel_->setGeometry(0, bar_.top + kBarHeight + 1, width() / 2, 20);
  MainLayout m = ComputeMainLayout(centralWidget()->width(), centralWidget()->height(), bar_.top + kBarHeight + 4);
  page_->setGeometry(centralWidget()->rect());
  page_->lower();
  if (page_->Model().PagePainted) {
    RebuildOpeningPage();
  } else {
    Place(recentLabel_, m.recentLabel);
    Place(recentList_, m.recentList);
  }
  QSize labelSize = splashLoading_->sizeHint();
  SplashLayout s = ComputeSplashLayout(m.newsPanel, centralWidget()->width(), labelSize.width(), labelSize.height());
  Place(splash_, s.panel);
  Place(splashPark_, s.ballpark);
  Place(splashLogo_, s.logo);
  Place(splashLogoFrame_, s.logoFrame);
  Place(splashLoading_, s.loadingLabel);
  for (std::size_t i = 0; i < splashPlayers_.size(); ++i) Place(splashPlayers_[i], s.players[i]);
}

void MainWindow::PaintCommandBar() {
  for (int i = 0; i < kCommandBarLabels; ++i) {
    const auto& l = bar_.labels[static_cast<std::size_t>(i)];
    QLabel* label = barLabels_[static_cast<std::size_t>(i)];
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, ToQColor(l.back));
    // A label whose command leads nowhere yet is greyed, like its menu item.
    pal.setColor(QPalette::WindowText, label->isEnabled() ? ToQColor(l.fore) : QColor(kDisabledBarText));
    label->setPalette(pal);
  }
}

void MainWindow::Activate() {
  if (activating_) return;
  activating_ = true;
  Activation a = BeginActivation(p_);
  // The game is over: its second-monitor window goes with it.
  if (a.hideSecondMonitor) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* game = dynamic_cast<GameWindow*>(w)) game->HideDualMonitor();
    }
  }
  if (a.menusEnabled) {
    ApplyMenus();
  } else {
    for (auto& [name, menu] : menus_)
      if (IsGameMenu(name)) menu->setEnabled(false);
  }
  if (a.recolourBar) {
    RecolourCommandBar(bar_, p_.settings->record.Get(setting::ThemeColor));
    PaintCommandBar();
  }
  if (a.rebuildOpeningPage) {
    RebuildOpeningPage();
    HideSplash();
    CompleteActivation(p_);
  }
  activating_ = false;
}

void MainWindow::ApplyMenus() {
  MenuStates states = ComputeMenuStates(p_);
  for (auto& [name, menu] : menus_) {
    if (IsGameMenu(name)) {
      menu->setEnabled(states.gameMenusEnabled);
    } else if ((name == "Internet" || name == "Utilities") && states.internetAndUtilities) {
      menu->setEnabled(*states.internetAndUtilities);
    }
  }
  // An item is there when what it leads to exists; the internet items follow the connection.
  link_.connectedMenu = states.connected;
  for (auto& [command, action] : actions_) {
    bool enabled = Leads(command);
    if (auto byConnection = InternetItemState(link_.connectedMenu, command)) enabled = enabled && *byConnection;
    action->setEnabled(enabled);
  }
  for (int i = 0; i < kCommandBarLabels; ++i) {
    barLabels_[static_cast<std::size_t>(i)]->setEnabled(i == kExitLabel || Leads(BarCommand(i)));
  }
  PaintCommandBar();
}

void MainWindow::RefreshMenus() { ApplyMenus(); }

bool MainWindow::Leads(MenuCommand command) const {
  return MenuItemLeadsSomewhere(command, [this](MenuTarget t) { return targets_.Has(t); });
}

void MainWindow::CloseMenusDuringGame() {
  for (auto& [name, menu] : menus_)
    if (IsClosedDuringGame(name)) menu->setEnabled(false);
}

void MainWindow::RunCommand(MenuCommand command) {
  // Items whose window or routine is not built yet do nothing (their menu entry is disabled).
  if (!Leads(command)) return;
  MenuOutcome outcome = RunMenuCommand(p_, command);
  switch (outcome.kind) {
    case MenuOutcome::Kind::Open:
      targets_.Open(outcome.target, p_, this, command);
      AfterMenuTarget(p_, command);
      break;
    case MenuOutcome::Kind::WebPage: OpenPage(outcome); break;
    case MenuOutcome::Kind::Document: OpenDocument(outcome); break;
    case MenuOutcome::Kind::Exit: ExitRoutine(); return;
    case MenuOutcome::Kind::Disconnected: ShowDisconnected(); break;
    case MenuOutcome::Kind::Nothing: break;
  }
  if (command == MenuCommand::BarPlay) {
    auto& label = bar_.labels[1];
    label.back = p_.settings->record.Get(setting::ThemeColor);
    label.fore = kWhite;
    PaintCommandBar();
  }
  if (outcome.rebuildOpeningPage) {
    // The command may have chosen or installed another league: the page is prepared
    // for the league as it now stands, as any return to this window prepares it (a
    // repaint alone would show the new teams under the old league's name).
    if (p_.session.GameInProgress != "Y") {
      Activate();
    } else {
      RebuildOpeningPage();
    }
  }
  ApplyMenus();
}

void MainWindow::OpenPage(const MenuOutcome& outcome) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool opened = urlOpener_(QUrl(QString::fromStdString(outcome.address)));
  QApplication::restoreOverrideCursor();
  if (opened) {
    RebuildOpeningPage();
    return;
  }
  // The desktop could not open the page: the person is told rather than left waiting.
  std::string text = outcome.failureText.empty() ? "No web browser could be started to open " + outcome.address + "."
                                                 : outcome.failureText;
  if (outcome.failureTitle == "Current IP Address") text += LocalAddressText();
  p_.Prompt().Message(text, outcome.failureTitle.empty() ? std::string("Web Page") : outcome.failureTitle);
}

void MainWindow::OpenDocument(const MenuOutcome& outcome) {
  urlOpener_(QUrl::fromLocalFile(QString::fromStdString(outcome.document.string())));
}

void MainWindow::ShowDisconnected() { ClearLinkDisplay(link_); }

void MainWindow::DrawLink(const LinkDisplay& link) {
  connectionLabel_->setText(QString::fromStdString(link.label));
  connectionLabel_->setVisible(link.labelShown);
  connectionLabel_->repaint();
  for (auto& [command, action] : actions_) {
    if (auto on = InternetItemState(link.connectedMenu, command)) action->setEnabled(*on && Leads(command));
  }
  // The link is gone: the menus a joined game closed open again at once, without
  // waiting for the window's next activation.
  if (!link.connectedMenu && !link.labelShown && !activating_) ApplyMenus();
}

void MainWindow::RebuildOpeningPage() {
  const PagePaintResult painted = page_->Repaint(bar_.top, kBarHeight);
  // The recent-league list shows the recent leagues, the active one first, each as
  // the page writes it; the whole folder is its tip.
  QSignalBlocker block(recentList_);
  recentList_->clear();
  const auto& entries = page_->Model().RecentEntries;
  std::size_t entry = 0;
  const auto& folders = p_.settings->RecentLeagueFolders;
  for (std::size_t i = 0; i < folders.size() && i < 50; ++i) {
    if (Trim(folders[i]).size() <= 3 || entry >= entries.size()) continue;
    const QString full = QString::fromStdString(folders[i]);
    recentList_->addItem(QString::fromStdString(entries[entry++]), full);
    recentList_->setItemData(recentList_->count() - 1, full, Qt::ToolTipRole);
    recentList_->setItemData(recentList_->count() - 1, static_cast<int>(i) + 1, kRecentPositionRole);
  }
  recentList_->setCurrentIndex(recentList_->count() > 0 ? 0 : -1);
  const QRect list = page_->PixelRectOf("RecentList");
  if (!list.isEmpty()) {
    recentList_->setGeometry(list);
    const int labelWidth = recentLabel_->sizeHint().width();
    recentLabel_->setGeometry(list.left() - labelWidth - 4, list.top(), labelWidth, list.height());
  }
  PlaceFirstStartOffer();
  // The first full opening page of a run, whichever paint it is, leads on to the
  // screen the settings name.
  if (auto command = StartUpScreenCommand(painted.startUpScreen))
    QTimer::singleShot(0, this, [this, c = *command] { RunCommand(c); });
}

void MainWindow::PlaceFirstStartOffer() {
  const bool empty = ActiveLeagueHasNoTeams(p_);
  if (empty && !firstStart_->isVisible()) firstStart_->Refill();
  firstStart_->setVisible(empty);
  if (!empty) return;
  // In the place of the page's two pictures, whole: an empty league's notes and
  // panels have nothing to show, and one half covered would peek out beside it.
  QRect pictures = page_->PixelRectOf(kNewsPicture).united(page_->PixelRectOf(kLeaderPicture));
  pictures.translate(page_->pos());
  const QRect area = centralWidget()->rect();
  if (pictures.isEmpty()) {
    const int top = bar_.top + kBarHeight + 20;
    pictures = QRect(area.left() + 20, top, area.width() - 40, area.height() - top - 20);
  }
  firstStart_->setGeometry(pictures.intersected(area));
  firstStart_->raise();
}

void MainWindow::RecentLeagueChosen(int index) {
  if (index < 0) return;
  // The same switch as Setup > "Active Season": the league's teams loaded and saved,
  // and the page prepared for the league as any return to this window prepares it.
  const std::string folder = recentList_->itemData(index).toString().toStdString();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool switched = !folder.empty() && ChooseLeagueFromRecent(p_, folder);
  QApplication::restoreOverrideCursor();
  if (switched) {
    Activate();
  } else {
    RebuildOpeningPage();
  }
}

void MainWindow::ClickBar(int index) {
  std::optional<MenuCommand> command = ClickCommandBar(p_, bar_, index);
  PaintCommandBar();
  if (command) RunCommand(*command);
}

void MainWindow::ExitRoutine() {
  WriteStatusFile(p_);
  exitRequested_ = true;
  QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  WriteStatusFile(p_);
  p_.working->CurrentTeam = 0;
  exitRequested_ = true;
  event->accept();
  QCoreApplication::exit(0);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Being shown activates the window, whether or not a window manager says so.
  if (!shownOnce_) {
    shownOnce_ = true;
    QTimer::singleShot(0, this, [this] { Activate(); });
  }
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  Activate();
  // While a game is set up or played its screen stays in front: the window system
  // hands the activation back here when a window over this one closes (the scheduled
  // games after "Play", a box score), and the screen takes it on at once, so its
  // preferences and tips come up where the person is looking.
  if (p_.session.GameInProgress == "Y") {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* game = dynamic_cast<GameWindow*>(w);
      if (game == nullptr || !game->isVisible() || game->isMinimized()) continue;
      QPointer<QWidget> screen(game);
      QTimer::singleShot(0, this, [screen] {
        if (!screen || !screen->isVisible()) return;
        screen->raise();
        screen->activateWindow();
      });
      return;
    }
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PlaceWidgets();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == splashPark_ && event->type() == QEvent::MouseButtonRelease) {
    HideSplash();
    return true;
  }
  for (int i = 0; i < kCommandBarLabels; ++i) {
    if (watched != barLabels_[static_cast<std::size_t>(i)]) continue;
    if (!barLabels_[static_cast<std::size_t>(i)]->isEnabled()) return false;
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      ClickBar(i);
      return true;
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
      HoverCommandBar(bar_, i, p_.settings->record.Get(setting::ThemeColor));
      PaintCommandBar();
    }
    return false;
  }
  if (watched == centralWidget() && event->type() == QEvent::MouseMove && p_.session.BusyFlag != 1 &&
      p_.session.GameInProgress != "Y") {
    RecolourCommandBar(bar_, p_.settings->record.Get(setting::ThemeColor));
    PaintCommandBar();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace bb

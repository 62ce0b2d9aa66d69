// A new user's walks through the program, from the main window over a shipped season
// installed from the first window: every window that sets a flag on opening is left
// by each way out (its Exit or Cancel, Escape, the close box) and the flag is back;
// every enabled item of every menu is opened once and every window it leads to can be
// left; the session that once ended the program (games played, one resumed, a second
// season installed, the game screen's menus opened and closed, its reports asked for
// before the first pitch) is played through under the sanitizers; every item of the
// game screen's and the roster window's menus is picked once; and the roster
// calendar stands in the season's own year.
//
// The session runs once a suite; --gtest_repeat runs it more. With
// BB_MENU_WALK_TABLE naming a file, the main menu's walk writes there what each item
// did, and with BB_WINDOW_MENU_WALK_TABLE the walks of the two windows' menus.
// Under an X server of 1280x800 (QT_QPA_PLATFORM=xcb) the windows' places are
// checked against that screen.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QElapsedTimer>
#include <QUrl>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/first_start.h"
#include "app/first_start_widget.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/window_fit_qt.h"
#include "engine/session/game_state.h"
#include "game/finish/game_done_window.h"
#include "game/game_window.h"
#include "league/internet_peer.h"
#include "game/resume/resume_game_window.h"
#include "game/resume/saved_game_list.h"
#include "game/display_list.h"
#include "game/field_canvas_widget.h"
#include "game/game_screen_model.h"
#include "game/screen/screen_layout.h"
#include "league/setup/season_install_window.h"
#include "game/start/game_preferences_dialog.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "reports/report_viewer_window.h"
#include "roster/roster_hub.h"
#include "roster/roster_hub_window.h"
#include "roster/roster_window.h"
#include "support/lineup_entry_person.h"
#include "season/scheduled/scheduled_games_window.h"
#include "store/league/data_folders.h"
#include "support/close_box.h"
#include "support/empty_data_root.h"
#include "support/scheduled_game_tile.h"
#include "support/test_paths.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// A person who reads every notice and says No to every question unless told to say Yes
// (so no walk deletes, clears or overwrites anything by accident), and picks no file.
class WalkPrompter : public ScriptedPrompter {
 public:
  PromptAnswer Message(const std::string& text, const std::string& title, PromptButtons buttons, PromptIcon) override {
    shown.push_back(title + ": " + text);
    switch (buttons) {
      case PromptButtons::YesNo:
      case PromptButtons::YesNoCancel:
        // Leaving a window is said yes to ("Exit Manager Screen?", "Exit without saving?"),
        // and so are the lineup entry's questions before a game (over a roster limit, a
        // fielder out of position, the pitcher batting with a designated hitter).
        return yes || title.rfind("Exit", 0) == 0 || EntryQuestion(text, title) ? PromptAnswer::Yes
                                                                                 : PromptAnswer::No;
      case PromptButtons::OkCancel:
      case PromptButtons::RetryCancel: return yes ? PromptAnswer::Ok : PromptAnswer::Cancel;
      case PromptButtons::Ok: break;
    }
    return PromptAnswer::Ok;
  }
  std::optional<std::string> Input(const std::string& text, const std::string& title, const std::string&) override {
    shown.push_back(title + ": " + text);
    return std::nullopt;
  }
  std::optional<std::string> ChooseFile(const FileChoice& choice) override {
    shown.push_back("file: " + choice.title);
    return std::nullopt;
  }
  std::vector<std::string> shown;
  bool yes = false;

 private:
  static bool EntryQuestion(const std::string& text, const std::string& title) {
    return title == "Over Roster Limit!" || title == "Over Pitcher Limit!" || title == "Player Out Of Position!" ||
           text.find("even though the DH option is available") != std::string::npos;
  }
};

// What a window shows, folded into one number: the visible controls' texts and marks,
// the cells of its lists and tables, and each control's size and font (a font size
// chosen shows only there). An item that changes the window changes the number.
std::uint64_t WhatItShows(QWidget& window) {
  std::string all = window.windowTitle().toStdString();
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window)) continue;
    all += '|';
    all += w->metaObject()->className();
    all += std::to_string(w->width()) + "x" + std::to_string(w->height()) + "f" + std::to_string(w->font().pointSize());
    if (auto* l = qobject_cast<QLabel*>(w)) all += l->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) all += b->text().toStdString() + (b->isChecked() ? "+" : "-");
    if (auto* e = qobject_cast<QLineEdit*>(w)) all += e->text().toStdString();
    if (auto* c = qobject_cast<QComboBox*>(w)) all += c->currentText().toStdString() + std::to_string(c->count());
    if (auto* t = qobject_cast<QTextEdit*>(w)) all += t->toPlainText().toStdString();
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v != nullptr && v->model() != nullptr) {
      const QAbstractItemModel& m = *v->model();
      all += std::to_string(m.rowCount()) + "r" + std::to_string(m.columnCount());
      for (int r = 0; r < std::min(m.rowCount(), 400); ++r)
        for (int c = 0; c < std::min(m.columnCount(), 40); ++c) all += m.index(r, c).data().toString().toStdString() + ',';
    }
  }
  return std::hash<std::string>{}(all);
}

enum class Way { Exit, Escape, CloseBox };
const char* WayName(Way w) { return w == Way::Exit ? "Exit" : w == Way::Escape ? "Escape" : "close box"; }

std::string Plain(QString caption) { return caption.remove('&').trimmed().toStdString(); }

// The window's own way out: its Exit, Cancel or OK button, or its "Exit Roster" item.
bool PressExit(QWidget& window) {
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    const std::string caption = Plain(b->text());
    if (b->isVisibleTo(&window) && b->isEnabled() &&
        (caption == "Exit" || caption == "Cancel" || caption == "Ok" || caption == "OK" || caption == "Close")) {
      b->click();
      return true;
    }
  }
  for (QAction* a : window.findChildren<QAction*>()) {
    if (Plain(a->text()) == "Exit Roster" && a->isEnabled()) {
      a->trigger();
      return true;
    }
  }
  return false;
}

void Leave(QWidget& window, Way way) {
  switch (way) {
    case Way::Exit:
      if (PressExit(window)) return;
      [[fallthrough]];
    case Way::Escape: {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(&window, &press);
      return;
    }
    case Way::CloseBox:
      test::PressCloseBox(window);
      return;
  }
}

// What a person in front of the screen sees of a window.
struct Seen {
  std::string what;  // class, object name and title
  QRect frame;
  bool insideScreen = true;
  QPointer<QWidget> widget;
};

// The person at the windows an item opens: each window that comes up in front is
// noted and left the given way; one still up after three tries is closed by the test
// (and counted as stuck).
struct Person {
  QWidget* main = nullptr;
  Way way = Way::Escape;
  std::vector<Seen> seen;
  std::vector<std::string> stuck;
  std::function<bool(QWidget&)> special;  // a window the walk acts on itself
  QPointer<QWidget> last;
  int tries = 0;

  static QWidget* Front(QWidget* main) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal->isVisible()) return modal;
    QWidget* found = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top == main || !top->isVisible() || !top->isWindow()) continue;
      const Qt::WindowType type = top->windowType();
      if (type != Qt::Window && type != Qt::Dialog) continue;
      found = top;
    }
    return found;
  }
  void Act() {
    // A menu of choices an item pops up is left with Escape.
    if (QWidget* popup = QApplication::activePopupWidget()) {
      Seen s;
      s.what = std::string("menu ") + popup->objectName().toStdString();
      s.frame = popup->frameGeometry();
      if (QScreen* screen = popup->screen()) s.insideScreen = screen->availableGeometry().contains(s.frame);
      seen.push_back(s);
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(popup, &escape);
      return;
    }
    QWidget* w = Front(main);
    if (w == nullptr) {
      last = nullptr;
      return;
    }
    if (w == last && lastTaken) return;  // the walk deals with it itself
    if (w != last) {
      last = w;
      tries = 0;
      Seen s;
      s.what = std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " \"" +
               w->windowTitle().toStdString() + "\"";
      s.frame = w->frameGeometry();
      s.widget = w;
      seen.push_back(s);
      settling = seen.size() - 1;
      settlingFrame = s.frame;
      steadyTurns = 0;
      settlingTurns = 0;
      settlingSince.start();
      lastTaken = false;
      return;
    }
    // Under load a window can be seen before its layout and the window manager have
    // given it its size (it then reads 1x1): its frame is read again on each turn until
    // it is on the screen and the frame stayed the same over two turns of the event
    // loop, or the turns run out; only then is it noted and acted on. Under a window
    // manager the window is framed and placed after it is shown, and the program fits
    // it to the screen again once its frame is known: the frame counts only after that.
    if (settling != kNotSettling) {
      const QRect now = w->frameGeometry();
      const bool exposed = w->windowHandle() != nullptr && w->windowHandle()->isExposed();
      steadyTurns = now == settlingFrame && exposed && now.width() > 1 && now.height() > 1 ? steadyTurns + 1 : 0;
      settlingFrame = now;
      // The walk may have cleared its notes in the meantime.
      Seen* s = settling < seen.size() && seen[settling].widget == w ? &seen[settling] : nullptr;
      if (s != nullptr) s->frame = now;
      const bool placed = !windowManager || settlingSince.elapsed() >= kPlacedAfterMs;
      const bool outOfTurns =
          windowManager ? settlingSince.elapsed() >= kSettlingMs : ++settlingTurns >= kSettlingTurns;
      if ((steadyTurns < 2 || !placed) && !outOfTurns) return;
      settling = kNotSettling;
      if (QScreen* screen = w->screen(); screen != nullptr && s != nullptr)
        s->insideScreen = screen->availableGeometry().contains(now);
      lastTaken = special && special(*w);
      if (lastTaken) return;
    }
    if (++tries > 3) {
      stuck.push_back(seen.empty() ? "?" : seen.back().what);
      w->hide();
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      last = nullptr;
      return;
    }
    Leave(*w, way);
  }
  bool lastTaken = false;
  static constexpr std::size_t kNotSettling = static_cast<std::size_t>(-1);
  static constexpr int kSettlingTurns = 200;
  // The program's second fit comes 300 ms after the show; a window manager may take
  // as long again to frame and place the window.
  static constexpr int kPlacedAfterMs = 450, kSettlingMs = 4000;
  const bool windowManager = QGuiApplication::platformName() == "xcb";
  QElapsedTimer settlingSince;
  bool Settling() const { return settling != kNotSettling; }
  std::size_t settling = kNotSettling;  // the place in `seen` of the window being laid out
  QRect settlingFrame;
  int steadyTurns = 0, settlingTurns = 0;
};

// Plays `plays` plays of the game on the screen (all of it when 0) with the "1" key, each
// play's script run at once.
int PlayOn(Program& p, GameWindow& window, int plays) {
  int played = 0, idle = 0;
  while (p.session.GameOver != "Y" && (plays == 0 || played < plays) && played < 3000 && idle < 500) {
    if (!window.PlayPending()) {
      if (window.Model().playCall.PlayList.empty()) {
        // The activation waits in the lineup entry it opens before the first pitch.
        if (p.session.GameUnderway != "Y") test::SetLineupWhenEntryOpens(p);
        window.Activate();
        QApplication::processEvents();
        ++idle;
        continue;
      }
      idle = 0;
      QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, "1");
      QApplication::sendEvent(&window, &press);
      QApplication::sendEvent(&window, &release);
      if (!window.PlayPending()) {
        QApplication::processEvents();
        continue;
      }
    }
    ++played;
    window.FinishScript();
    QApplication::processEvents();
  }
  return played;
}

// The game's screen, or its second screen (shown while the dual monitor option is on):
// both stay up with the game.
bool GameDisplay(const QWidget* w) {
  return w != nullptr && (qobject_cast<const GameWindow*>(w) != nullptr || w->inherits("bb::ZTDualMonitor"));
}

// The windows of a game played on the screen, as a person who takes them as they
// come: the scheduled games (the first game that can be played is coached and
// played), the preferences (confirmed), the saved games (the first resumed), the
// season installation (the chosen package), the game's own questions and its end.
struct GameSteps {
  bool auto2 = false;       // the scheduled games: two games by the computer, then Exit
  std::string package;      // the season installation's package
  int autoPlayed = 0;
  bool handedToScreen = false;
  const Program* program = nullptr;
  bool operator()(QWidget& w) {
    if (program != nullptr && test::SetLineupAtEntry(*program, &w)) return true;
    if (auto* s = qobject_cast<ScheduledGamesWindow*>(&w)) {
      for (int k = 0; k < s->TileCount(); ++k) {
        QFrame* tile = s->Tile(k);
        if (tile == nullptr || !tile->isVisibleTo(s)) continue;
        if (auto2) {
          if (autoPlayed >= 2) break;
          s->TileAuto(k);
          for (int i = 0; i < 400000 && s->Running(); ++i) QApplication::processEvents();
          ++autoPlayed;
          continue;
        }
        if (test::PlayTileByHand(*tile, *s, &handedToScreen)) return true;
      }
      s->ExitClicked();
      return true;
    }
    if (auto* d = qobject_cast<GamePreferencesDialog*>(&w)) {
      d->Confirm();
      return true;
    }
    if (auto* r = qobject_cast<ResumeGameWindow*>(&w)) {
      if (r->List()->count() > 0) r->PickRow(0);
      else r->ExitCommand();
      return true;
    }
    if (auto* i = qobject_cast<SeasonInstallWindow*>(&w)) {
      QList<QListWidgetItem*> found = i->ZipFileList()->findItems(QString::fromStdString(package), Qt::MatchStartsWith);
      if (!found.isEmpty()) {
        i->ZipFileList()->setCurrentItem(found.front());
        i->InstallCommand();
      } else {
        i->reject();
      }
      return true;
    }
    if (GameDisplay(&w)) return true;
    if (auto* over = qobject_cast<GameOverBox*>(&w)) {
      over->accept();
      return true;
    }
    if (auto* done = qobject_cast<GameDoneWindow*>(&w)) {
      if (auto* exit = done->findChild<QPushButton*>("Command1")) exit->click();
      else done->close();
      return true;
    }
    return false;
  }
};

// A pixel of the game screen's canvas where a press lands on one of the items `names`
// (any index) and `wanted` takes it (given the item and the press's height in it, in
// twips), or none.
std::optional<QPoint> PlaceOnScreen(GameWindow& s, const std::vector<std::string>& names,
                                    const std::function<bool(const DisplayItem&, int)>& wanted = {}) {
  const GameScreenModel& m = s.Model();
  const QRect canvas = s.Canvas()->rect();
  for (const std::string& name : names) {
    for (int index = 0; index <= 30; ++index) {
      const DisplayItem* item = m.Find(name, index);
      if (item == nullptr || !m.Shown(*item)) continue;
      const TwipRect r = m.AbsoluteRect(*item);
      const QRect pixels(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width), TwipsToPixels(r.height));
      const QRect inside = pixels.intersected(canvas);
      // The middle first, then a grid over the item (another item may lie over a part).
      std::vector<QPoint> tries{inside.center()};
      for (int y = inside.top() + 2; y < inside.bottom(); y += 4)
        for (int x = inside.left() + 2; x < inside.right(); x += 8) tries.emplace_back(x, y);
      for (const QPoint& at : tries) {
        if (!inside.contains(at)) continue;
        // The press lands on the item, or on another of the same kind (the field drawn
        // over the park picture, say) that answers it the same way.
        const DisplayItem* hit = m.HitTest(PixelsToTwips(at.x()), PixelsToTwips(at.y()));
        if (hit == nullptr) continue;
        const bool sameKind = hit == item || std::find(names.begin(), names.end(), hit->id.name) != names.end() ||
                              (name == "ParkImage" && DrawnFieldItem(hit->id.name));
        if (sameKind && (!wanted || wanted(*hit, PixelsToTwips(at.y()) - m.AbsoluteRect(*hit).top))) return at;
      }
    }
  }
  return std::nullopt;
}

// Puts the check item `path` ("Menu > Submenu > Item") of the screen's menu bar on, as
// a person does who wants what it shows: picked where its mark is off (the screen's
// items show a mark only while on), left where it is on. False when the bar holds no
// such item or it cannot be picked.
bool TurnOn(GameWindow& s, const std::string& path) {
  QList<QAction*> actions = s.menuBar()->actions();
  for (std::size_t from = 0;;) {
    const std::size_t at = path.find(" > ", from);
    const std::string part = path.substr(from, at == std::string::npos ? std::string::npos : at - from);
    QAction* found = nullptr;
    for (QAction* a : actions)
      if (Plain(a->text()) == part) found = a;
    if (found == nullptr || !found->isEnabled()) return false;
    if (at == std::string::npos) {
      if (!found->isChecked()) found->trigger();
      QApplication::processEvents();
      return true;
    }
    if (found->menu() == nullptr) return false;
    emit found->menu()->aboutToShow();
    actions = found->menu()->actions();
    from = at + 3;
  }
}

// A press of `button` on the screen's canvas at `at`, the pointer moved there first
// (the screen's menus come up where the pointer is).
void PressOnScreen(GameWindow& s, QPoint at, Qt::MouseButton button) {
  QWidget* canvas = s.Canvas();
  const QPoint global = canvas->mapToGlobal(at);
  QCursor::setPos(global);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(global), button, button, Qt::NoModifier);
  QApplication::sendEvent(canvas, &press);
}

class NewUserWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FileExists(test::ProgramFolder() / "ZT1884UnionAssociation.zip"))
      GTEST_SKIP() << "the season packages were not built (the public data sets are not beside the checkout)";
    p.rng.Seed(1884);
    prompts = &test::StartOnEmptyDataRoot<WalkPrompter>(p, dir.path());
    InstallWindowFitter(*qApp);
    // Internet play's messages go through the program's own peer, as in the program.
    p.SetPeerPort(std::make_unique<InternetPeer>(p));
    main = std::make_unique<MainWindow>(p);
    // Nothing leaves the machine: pages and documents have no program here.
    main->SetUrlOpener([](const QUrl&) { return false; });
    main->show();
    main->Activate();
    QApplication::processEvents();
    Install("1884 Union Association");
    // Reports are read in the viewer and left as the walk's way says.
    p.SetReportOutput(std::make_unique<WindowReportPresenter>(main.get(), [](const QUrl&) { return false; }));
    person.main = main.get();
    QObject::connect(&acting, &QTimer::timeout, [this] { person.Act(); });
    acting.start(15);
  }
  void TearDown() override {
    acting.stop();
    // A lineup setter a test started looks again every 20 ms for two seconds; it runs
    // out while this program still lives, not in the next test's.
    QEventLoop drain;
    QTimer::singleShot(2500, &drain, &QEventLoop::quit);
    drain.exec();
  }

  void Install(const std::string& caption) {
    FirstStartWidget* offer = main->FirstStartOffer();
    if (offer != nullptr && offer->isVisible()) {
      QListWidget* list = offer->SeasonList();
      for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().toStdString() == caption) list->setCurrentRow(i);
      prompts->yes = true;
      offer->InstallButton()->click();
      prompts->yes = false;
    } else {
      std::string package;
      for (const ShippedSeason& s : ShippedSeasons(p))
        if (s.caption == caption) package = s.package;
      ASSERT_FALSE(package.empty()) << caption;
      prompts->yes = true;
      ASSERT_TRUE(InstallShippedSeason(p, package).installed);
      prompts->yes = false;
      main->Activate();
    }
    QApplication::processEvents();
    ASSERT_FALSE(ActiveLeagueHasNoTeams(p)) << caption;
  }

  // One turn of the event loop and of the person; while the person waits for a window
  // manager to place a window, the turn waits for the next event (the person's timer
  // brings one every 15 ms) so the wait is not spent in a few quick turns.
  void Turn() {
    QApplication::processEvents(person.windowManager && person.Settling() ? QEventLoop::WaitForMoreEvents
                                                                          : QEventLoop::AllEvents);
    person.Act();
  }
  // Runs the person until no window but the main window (and the game screen while
  // `screenStays`) is up, at most `rounds` turns of the event loop.
  void Settle(int rounds = 400) {
    for (int i = 0; i < rounds; ++i) {
      QWidget* front = Person::Front(main.get());
      if (front == nullptr || (screenStays && GameDisplay(front))) break;
      Turn();
    }
    QApplication::processEvents();
  }
  GameWindow* Screen() {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* g = qobject_cast<GameWindow*>(top); g != nullptr && g->isVisible()) return g;
    return nullptr;
  }
  bool screenStays = false;

  // Every game menu of the main window enabled, as after any window left.
  bool GameMenusEnabled() {
    for (const char* name : {"Play", "Setup", "Organize", "Reports", "Help", "Draft", "Ballparks", "Import", "Export", "Install"})
      if (QMenu* m = main->Menu(name); m != nullptr && !m->isEnabled()) return false;
    return true;
  }
  std::vector<std::string> VisibleWindows() {
    std::vector<std::string> out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top == main.get() || !top->isVisible() || !top->isWindow()) continue;
      const Qt::WindowType type = top->windowType();
      if (type == Qt::Window || type == Qt::Dialog) out.push_back(top->metaObject()->className());
    }
    return out;
  }
  // Runs the item as a person picks it, and lets the windows it leaves behind go.
  void Run(MenuCommand command) {
    QAction* action = main->Action(command);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    // A window kept from an earlier opening counts as new when it comes up again.
    person.last = nullptr;
    action->trigger();
    Settle();
  }

  // Every item of a window's menu bar (submenus opened, each menu shown first so it
  // fills itself) picked once as a person picks it, those `atTheEnd` names last (the
  // items that end what the window shows); one row of what each did. The window is
  // expected to stay up through the walk, or the game on it to have ended.
  struct ItemDone {
    std::string name, did;
  };
  // With `ownMenu` naming a menu of the window that is not on its bar (a button's
  // menu, say), that menu is walked instead of the bar.
  std::vector<ItemDone> WalkMenuBar(QWidget& window, const std::function<bool(const std::string&)>& atTheEnd,
                                    const std::function<std::uint64_t()>& drawings = {},
                                    const std::function<void()>& beforeEach = {}, const char* ownMenu = nullptr,
                                    const std::function<std::string(const std::string&)>& pick = {}) {
    std::vector<ItemDone> rows;
    // The items under a greyed submenu, which a person cannot reach now.
    std::set<std::string> greyed;
    // The items as the bar holds them now (a window may make its menus again after
    // any command, so each item is looked up afresh by its place before it is picked).
    auto itemsNow = [&window, ownMenu, &greyed](std::vector<std::string>* disabledMenus) {
      std::vector<std::pair<std::string, QAction*>> found;
      greyed.clear();
      std::function<void(QMenu*, const std::string&, bool)> collect = [&](QMenu* menu, const std::string& path,
                                                                         bool reachable) {
        emit menu->aboutToShow();
        for (QAction* a : menu->actions()) {
          if (a->isSeparator() || !a->isVisible() || Plain(a->text()).empty()) continue;
          const std::string name = path + " > " + Unmarked(a->text());
          if (a->menu() != nullptr) {
            collect(a->menu(), name, reachable && a->isEnabled());
            continue;
          }
          found.emplace_back(name, a);
          if (!reachable) greyed.insert(name);
        }
      };
      if (ownMenu != nullptr) {
        if (auto* menu = window.findChild<QMenu*>(ownMenu)) {
          const std::string title = Plain(menu->title());
          collect(menu, title.empty() ? ownMenu : title, true);
        }
        return found;
      }
      auto* bar = window.findChild<QMenuBar*>();
      if (bar == nullptr) return found;
      for (QAction* top : bar->actions()) {
        const std::string name = Plain(top->text());
        if (!top->isVisible() || name.empty()) continue;
        if (!top->isEnabled()) {
          if (disabledMenus != nullptr) disabledMenus->push_back(name);
          continue;
        }
        if (top->menu() != nullptr) collect(top->menu(), name, true);
        else found.emplace_back(name, top);
      }
      return found;
    };
    std::vector<std::string> disabledMenus, names, later;
    for (const auto& [name, action] : itemsNow(&disabledMenus)) (atTheEnd(name) ? later : names).push_back(name);
    if (names.empty() && later.empty()) ADD_FAILURE() << "no menu items";
    for (const std::string& name : disabledMenus) rows.push_back({name, "disabled (the whole menu)"});
    names.insert(names.end(), later.begin(), later.end());
    for (const std::string& name : names) {
      if (beforeEach) beforeEach();
      QPointer<QAction> action;
      for (const auto& [now, a] : itemsNow(nullptr))
        if (now == name) action = a;
      if (action.isNull()) {
        rows.push_back({name, "no longer in its menu"});
        continue;
      }
      if (!action->isEnabled()) {
        rows.push_back({name, "disabled"});
        continue;
      }
      if (greyed.count(name) > 0) {
        rows.push_back({name, "disabled (its submenu is greyed)"});
        continue;
      }
      const bool gameWasOver = p.session.GameOver == "Y";
      const std::size_t told = prompts->shown.size();
      const int beeps = prompts->Beeps();
      const bool wasChecked = action->isChecked();
      const int inning = p.game->Inning, outs = p.game->Outs;
      const std::uint64_t drawn = drawings ? drawings() : 0;
      auto captions = [&itemsNow] {
        std::vector<std::string> all;
        for (const auto& [now, a] : itemsNow(nullptr)) all.push_back(Plain(a->text()));
        return all;
      };
      const std::vector<std::string> captionsBefore = captions();
      // A window up before the item (the game's second screen, say) is not its doing.
      std::set<const QWidget*> upBefore;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) upBefore.insert(top);
      person.seen.clear();
      person.stuck.clear();
      person.last = nullptr;
      // `pick` reaches the item as a person does (a right click and the menu it pops
      // up) and says why when it could not.
      if (pick) {
        if (const std::string missed = pick(name); !missed.empty()) {
          rows.push_back({name, "not reached: " + missed});
          continue;
        }
      } else {
        action->trigger();
      }
      Settle(200);
      std::string did;
      for (const Seen& seen : person.seen)
        if (seen.widget != &window && upBefore.count(seen.widget.data()) == 0 &&
            seen.what.find("GameWindow") == std::string::npos && seen.what.find("RosterWindow") == std::string::npos)
          did += (did.empty() ? "" : "; ") + seen.what + " " + std::to_string(seen.frame.width()) + "x" +
                 std::to_string(seen.frame.height());
      for (std::size_t k = told; k < prompts->shown.size(); ++k) {
        std::string m = prompts->shown[k];
        for (char& c : m)
          if (c == '\r' || c == '\n' || c == '|') c = ' ';
        did += (did.empty() ? "says " : "; says ") + m.substr(0, 120);
      }
      if (prompts->Beeps() > beeps) did += did.empty() ? "beeps" : "; beeps";
      bool checkedNow = wasChecked;
      for (const auto& [now, a] : itemsNow(nullptr))
        if (now == name) checkedNow = a->isChecked();
      // A mark that comes or goes (some menus make an item checkable only while on).
      if (checkedNow != wasChecked)
        did += std::string(did.empty() ? "" : "; ") + "check mark " + (checkedNow ? "on" : "off");
      if (!gameWasOver && (p.game->Inning != inning || p.game->Outs != outs || p.session.GameOver == "Y"))
        did += (did.empty() ? "" : "; ") + std::string("play goes on to inning ") + std::to_string(p.game->Inning) +
               ", " + std::to_string(p.game->Outs) + " out" + (p.session.GameOver == "Y" ? ", game over" : "");
      if (did.empty() && drawings && window.isVisible() && drawings() != drawn) did = "the window drawn again";
      // A menu of choices that marks the one in use: the mark moves.
      if (window.isVisible()) {
        const std::vector<std::string> captionsAfter = captions();
        if (captionsAfter.size() == captionsBefore.size())
          for (std::size_t k = 0; k < captionsAfter.size(); ++k)
            if (captionsAfter[k] != captionsBefore[k] && captionsAfter[k].rfind('>', 0) == 0)
              did += (did.empty() ? "" : "; ") + std::string("its menu marks \"") + captionsAfter[k] + "\"";
      }
      if (!window.isVisible() && atTheEnd(name)) did += (did.empty() ? "" : "; ") + std::string("the window closes");
      EXPECT_TRUE(person.stuck.empty()) << name << ": " << person.stuck.front();
      EXPECT_TRUE(window.isVisible() || p.session.GameOver == "Y" || atTheEnd(name)) << name << " took the window away";
      rows.push_back({name, did.empty() ? "acted without a window or message" : did});
      if (!window.isVisible()) break;
    }
    return rows;
  }
  // An item's caption without the mark a menu of choices puts before the one in use
  // ("> 12"), so the item is found again after the mark has moved.
  static std::string Unmarked(const QString& caption) {
    std::string t = Plain(caption);
    while (!t.empty() && (t.front() == '>' || t.front() == ' ')) t.erase(t.begin());
    return t;
  }
  // An item that led to something a person sees.
  static bool Led(const ItemDone& r) {
    return r.did.rfind("disabled", 0) != 0 && r.did.rfind("no longer", 0) != 0 && r.did.rfind("not reached", 0) != 0 &&
           r.did != "acted without a window or message";
  }
  // Opens the window `command` leads to (`windowName` its class or object name) as a
  // person does and walks its menus (or its menu `ownMenu`) from a call of its own, so
  // the person's timer goes on taking the windows the items open and the window is
  // left with Escape after. Empty when the window did not come up. The items `later`
  // are picked after the others (in their menu's order), where the one before them
  // has left them something to change.
  std::vector<ItemDone> OpenAndWalk(MenuCommand command, const std::string& windowName, const char* ownMenu,
                                    const std::set<std::string>& later = {}) {
    QAction* item = main->Action(command);
    if (item != nullptr) EXPECT_TRUE(item->isEnabled()) << Plain(item->text());
    return OpenAndWalk([this, command] { main->RunCommand(command); }, windowName, ownMenu, later);
  }
  // The same, the window opened by `open`, with `onTheWay` acting on the windows that
  // come up before it (true when it took the window).
  std::vector<ItemDone> OpenAndWalk(const std::function<void()>& open, const std::string& windowName,
                                    const char* ownMenu, const std::set<std::string>& later,
                                    std::function<bool(QWidget&)> onTheWay = {},
                                    std::function<void(QWidget&)> beforeEach = {}) {
    struct Walk {
      std::vector<ItemDone> rows;
      bool walking = false, walked = false;
    };
    auto walk = std::make_shared<Walk>();
    person.way = Way::Escape;
    person.special = [this, walk, windowName, ownMenu, later, onTheWay, beforeEach](QWidget& w) {
      if (onTheWay && onTheWay(w)) return true;
      std::string cls = w.metaObject()->className();
      if (const auto colon = cls.rfind("::"); colon != std::string::npos) cls.erase(0, colon + 2);
      if (cls != windowName && w.objectName().toStdString() != windowName) return false;
      if (walk->walking) return true;
      if (walk->walked) return false;
      walk->walking = true;
      QPointer<QWidget> target(&w);
      QTimer::singleShot(0, &w, [this, walk, target, ownMenu, later, beforeEach] {
        walk->rows = WalkMenuBar(
            *target,
            [later](const std::string& name) { return name.find("Exit") != std::string::npos || later.count(name) > 0; },
            [target] { return target.isNull() ? std::uint64_t{0} : WhatItShows(*target); },
            [target, beforeEach] {
              if (beforeEach && !target.isNull()) beforeEach(*target);
            },
            ownMenu);
        walk->walking = false;
        walk->walked = true;
        person.last = nullptr;
      });
      return true;
    };
    person.seen.clear();
    person.stuck.clear();
    person.last = nullptr;
    const std::size_t told = prompts->shown.size();
    open();
    for (int i = 0; i < 400 && (Person::Front(main.get()) != nullptr || walk->walking); ++i) Turn();
    person.special = {};
    std::string seen;
    for (const Seen& w : person.seen) seen += "; " + w.what;
    for (std::size_t k = told; k < prompts->shown.size(); ++k) seen += "; " + prompts->shown[k].substr(0, 80);
    EXPECT_TRUE(walk->walked) << windowName << " did not come up" << seen;
    return walk->rows;
  }
  // Picks `path` ("Menu > Submenu > Item", the first part the menu's own title) from
  // the menu that came up under the pointer, as a person does with the keys: each
  // submenu opened with the right arrow, the item taken with Return. Says why when the
  // menu up is not `menuName` or does not hold the item; empty when it was picked.
  static std::string PickFromMenuUp(const std::string& menuName, const std::string& path) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return "no menu came up";
    if (menu->objectName().toStdString() != menuName) {
      const std::string other = menu->objectName().toStdString();
      menu->close();
      return "the menu " + other + " came up";
    }
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
      const std::size_t at = path.find(" > ", from);
      parts.push_back(path.substr(from, at == std::string::npos ? std::string::npos : at - from));
      if (at == std::string::npos) break;
      from = at + 3;
    }
    for (std::size_t k = 1; k < parts.size(); ++k) {
      QAction* found = nullptr;
      for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible() && Unmarked(a->text()) == parts[k]) found = a;
      if (found == nullptr || !found->isEnabled()) {
        menu->close();
        return "\"" + parts[k] + "\" is not " + (found == nullptr ? "in" : "enabled in") + " the menu that came up";
      }
      menu->setActiveAction(found);
      if (k + 1 == parts.size()) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
        return {};
      }
      QMenu* sub = found->menu();
      if (sub == nullptr) return "\"" + parts[k] + "\" opens no submenu";
      if (!sub->isVisible()) {
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(menu, &right);
      }
      if (!sub->isVisible()) {
        menu->close();
        return "the submenu \"" + parts[k] + "\" did not open";
      }
      menu = sub;
    }
    return "no item named";
  }

  void WriteRows(const std::vector<ItemDone>& rows, const std::string& heading) {
    const char* file = std::getenv("BB_WINDOW_MENU_WALK_TABLE");
    if (file == nullptr) return;
    std::ofstream table(file, std::ios::app);
    table << "\n" << heading << "\n\n| Item | What it did |\n|---|---|\n";
    for (const ItemDone& r : rows) table << "| " << r.name << " | " << r.did << " |\n";
  }

  // The first team the league in use holds, 0 when none.
  int FirstTeam() const {
    for (int t = 1; t <= 80; ++t)
      if (p.directory->TeamTable[static_cast<std::size_t>(t)].TeamInUse == 1) return t;
    return 0;
  }
  // The roster window of `team`, opened as Organize > Rosters opens it with that team chosen.
  void OpenRoster(int team) {
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = team;
    p.working->SlotTeamNumber[1] = team;
    main->Targets().Open(MenuTarget::Rosters, p, main.get(), MenuCommand::Rosters);
  }
  // A scheduled game brought to the screen as a person plays it (both teams coached,
  // the game's own windows taken as they come) and its first `plays` plays played; the
  // screen stays up. Null when it did not come up.
  GameWindow* GameOnScreen(int plays) {
    gameSteps.program = &p;
    person.special = [this](QWidget& w) { return gameSteps(w); };
    person.way = Way::Escape;
    screenStays = true;
    Run(MenuCommand::ScheduledGame);
    GameWindow* screen = Screen();
    if (screen == nullptr) return nullptr;
    for (int i = 0; i < 50 && screen->Model().playCall.PlayList.empty(); ++i) {
      if (p.session.GameUnderway != "Y") test::SetLineupWhenEntryOpens(p);
      screen->Activate();
      Settle(50);
    }
    if (plays > 0) EXPECT_GT(PlayOn(p, *screen, plays), 0);
    return screen;
  }
  // The game screen closed (the game kept to be resumed) and what it leaves let go.
  void LeaveScreen() {
    if (GameWindow* screen = Screen()) {
      prompts->yes = true;
      screen->close();
      prompts->yes = false;
    }
    screenStays = false;
    Settle();
  }
  // Every item of the game screen's menu bar (or of its menu `ownMenu`) picked once
  // between plays, as a person picks them (not while a play is being shown), the zoom
  // items and those `atTheEnd` names last; `pick` reaches each item when given.
  std::vector<ItemDone> WalkScreen(const std::function<bool(const std::string&)>& atTheEnd, const char* ownMenu = nullptr,
                                   const std::function<std::string(const std::string&)>& pick = {}) {
    GameWindow* screen = Screen();
    if (screen == nullptr) {
      ADD_FAILURE() << "the game screen is gone";
      return {};
    }
    return WalkMenuBar(
        *screen, [&atTheEnd](const std::string& name) { return name.rfind("Quick > Zoom >", 0) == 0 || atTheEnd(name); },
        [this] { return Screen() != nullptr ? Screen()->Model().Version() : 0; },
        [this] {
          if (GameWindow* s = Screen(); s != nullptr && s->PlayPending()) s->FinishScript();
          QApplication::processEvents();
        },
        ownMenu, pick);
  }
  // A place of the game screen a person clicks to bring up one of its menus.
  struct ScreenPlace {
    const char* menu;   // the menu's object name
    const char* where;  // what a person clicks
    std::vector<std::string> items;  // the screen's items there (any index)
    Qt::MouseButton button;
    std::function<bool(const DisplayItem&, int)> wanted;  // where on the item a press counts, when not anywhere on it
    std::set<std::string> later;  // picked last: they take the clicked place away or end the game
    // The menu bar's check items that put the place on the screen, each turned on where
    // it is off before the place is clicked while the place is not there.
    std::vector<std::string> turnOn;
  };
  // The place on the screen now, the bar's items turned on first where it is not.
  std::optional<QPoint> Reach(const ScreenPlace& place) {
    GameWindow* s = Screen();
    if (s == nullptr) return std::nullopt;
    std::optional<QPoint> at = PlaceOnScreen(*s, place.items, place.wanted);
    for (const std::string& item : place.turnOn) {
      if (at) break;
      EXPECT_TRUE(TurnOn(*s, item)) << item << " could not be turned on";
      at = PlaceOnScreen(*s, place.items, place.wanted);
    }
    return at;
  }
  // Every item of the menu that comes up at `place`, each reached as a person reaches
  // it: the pointer moved to the place, a press there, the item picked from the menu
  // that came up (submenus opened with the right arrow).
  std::vector<ItemDone> WalkScreenPlace(const ScreenPlace& place) {
    if (!Reach(place)) {
      ADD_FAILURE() << place.where << " is not on the screen";
      return {};
    }
    const std::string menu = place.menu;
    return WalkScreen([&place](const std::string& name) { return place.later.count(name) > 0; }, place.menu,
                      [this, &place, menu](const std::string& name) -> std::string {
                        const std::optional<QPoint> at = Reach(place);
                        if (!at) return std::string(place.where) + " is not on the screen";
                        PressOnScreen(*Screen(), *at, place.button);
                        return PickFromMenuUp(menu, name);
                      });
  }

  test::TempDir dir;
  Program p;
  GameSteps gameSteps;
  WalkPrompter* prompts = nullptr;
  std::unique_ptr<MainWindow> main;
  Person person;
  QTimer acting;
};

TEST_F(NewUserWalk, EveryWayOutOfAWindowPutsBackWhatItsOpeningSet) {
  // The items whose opening sets a game flag (a game being set up) or locks the main
  // window's menus, and the windows whose close box refuses to close them.
  const MenuCommand commands[] = {MenuCommand::Exhibition,  MenuCommand::UnscheduledGame, MenuCommand::PlayoffGame,
                                  MenuCommand::ResumeGame,  MenuCommand::ScheduledGame,   MenuCommand::TeamInformation,
                                  MenuCommand::DraftPlayers, MenuCommand::GamePreferences, MenuCommand::News,
                                  MenuCommand::FreeAgentDeletionTool, MenuCommand::ImportGames};
  for (MenuCommand command : commands) {
    for (Way way : {Way::Exit, Way::Escape, Way::CloseBox}) {
      const std::string item = Plain(main->Action(command)->text());
      person.way = way;
      person.seen.clear();
      person.stuck.clear();
      Run(command);
      EXPECT_TRUE(person.stuck.empty()) << item << " by " << WayName(way) << ": " << person.stuck.front();
      EXPECT_EQ(p.session.GameInProgress, "N") << item << " by " << WayName(way);
      EXPECT_EQ(p.session.BusyFlag, 0) << item << " by " << WayName(way);
      main->Activate();
      EXPECT_TRUE(GameMenusEnabled()) << item << " by " << WayName(way);
      EXPECT_TRUE(VisibleWindows().empty()) << item << " by " << WayName(way) << ": " << VisibleWindows().front();
    }
  }
}

TEST_F(NewUserWalk, TheRosterCalendarStandsInTheSeasonsOwnYear) {
  const int team = FirstTeam();
  ASSERT_GT(team, 0);
  ASSERT_EQ(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamSeasonYear, 1884);
  QDate shown;
  person.special = [&shown](QWidget& w) {
    if (auto* calendar = w.findChild<QCalendarWidget*>("MonthView")) shown = calendar->selectedDate();
    return false;
  };
  OpenRoster(team);
  Settle(60);
  ASSERT_TRUE(shown.isValid());
  EXPECT_EQ(shown.year(), 1884);
}


// The session that once ended the program unseen: two games played, one left in its
// middle and resumed to its end, a second season installed, a new game on the screen,
// each of the screen's menus opened and closed with Escape, then its box score and the
// standings asked for before the first pitch. Run it many times with --gtest_repeat.
TEST_F(NewUserWalk, TheSessionThatOnceEndedTheProgramRunsClean) {
  GameSteps& steps = gameSteps;
  steps.program = &p;
  person.special = [&steps](QWidget& w) { return steps(w); };
  person.way = Way::Escape;
  // Two games the computer plays from the scheduled games.
  steps.auto2 = true;
  const int before = p.calendar->GameResultCount;
  Run(MenuCommand::ScheduledGame);
  EXPECT_EQ(p.calendar->GameResultCount, before + 2);
  // A game played on the screen for a while and left: it is kept to be resumed.
  steps.auto2 = false;
  screenStays = true;
  Run(MenuCommand::ScheduledGame);
  GameWindow* screen = Screen();
  ASSERT_NE(screen, nullptr) << "the game screen did not open";
  EXPECT_GT(PlayOn(p, *screen, 15), 10);
  prompts->yes = true;
  screen->close();
  prompts->yes = false;
  Settle();
  EXPECT_EQ(Screen(), nullptr);
  main->Activate();
  // Play > Resume Game: the game goes on and is played to its end.
  const int resultsBeforeResume = p.calendar->GameResultCount;
  Run(MenuCommand::ResumeGame);
  screen = Screen();
  ASSERT_NE(screen, nullptr) << "the resumed game did not come to the screen";
  PlayOn(p, *screen, 0);
  EXPECT_EQ(p.session.GameOver, "Y");
  Settle();
  screenStays = false;
  Settle();
  EXPECT_EQ(p.calendar->GameResultCount, resultsBeforeResume + 1);
  main->Activate();
  // Setup > Install Season: a second season, which becomes the league in use.
  steps.package = "ZT1890PlayersLeague";
  prompts->yes = true;
  Run(MenuCommand::SetupInstallSeason);
  prompts->yes = false;
  main->Activate();
  EXPECT_EQ(fs::path(NormaliseFolderText(p.folders.ActiveLeagueFolder.string())).parent_path().filename(),
            "ZT1890PlayersLeague");
  // A new game on the screen, and before its first pitch every menu of the screen
  // opened and closed with Escape, then its box score and the standings.
  screen = GameOnScreen(0);
  ASSERT_NE(screen, nullptr);
  // The main window brought to the front (a window over it closed, a click on it)
  // hands the activation on to the game's screen while the game is on.
  main->activateWindow();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), screen) << "the main window kept the front during the game";
  const int inning = p.game->Inning;
  for (QAction* top : screen->menuBar()->actions()) {
    QMenu* menu = top->menu();
    if (menu == nullptr || !top->isEnabled()) continue;
    menu->popup(screen->mapToGlobal(QPoint(20, 20)));
    QApplication::processEvents();
    if (QWidget* popup = QApplication::activePopupWidget()) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(popup, &escape);
    }
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << Plain(top->text());
  }
  // Reports > Box Score, then Reports > Standings, as a person picks them.
  auto reportItem = [screen](const std::string& caption) -> QAction* {
    for (QAction* top : screen->menuBar()->actions()) {
      if (top->menu() == nullptr || Plain(top->text()) != "Reports") continue;
      for (QAction* a : top->menu()->actions())
        if (Plain(a->text()) == caption) return a;
    }
    return nullptr;
  };
  // Before the first pitch the box score has nothing to show (a beep); the standings
  // are drawn in the screen's box picture.
  for (const char* caption : {"Box Score", "Standings"}) {
    QAction* item = reportItem(caption);
    ASSERT_NE(item, nullptr) << caption;
    ASSERT_TRUE(item->isEnabled()) << caption;
    const int beeps = prompts->Beeps();
    item->trigger();
    Settle(200);
    EXPECT_EQ(prompts->Beeps(), beeps + (std::string(caption) == "Box Score" ? 1 : 0)) << caption;
  }
  EXPECT_TRUE(person.stuck.empty()) << person.stuck.front();
  // The game stands where it stood, and goes on.
  EXPECT_EQ(p.game->Inning, inning);
  EXPECT_GT(PlayOn(p, *screen, 5), 0);
  LeaveScreen();
  main->Activate();
  EXPECT_TRUE(GameMenusEnabled());
}

// Every enabled item of every menu of the main window, opened once: each leads to a
// window or says what it did, every window it opens can be left with Escape (or the
// close box), and none leaves a window up or the menus locked.
TEST_F(NewUserWalk, EveryEnabledMenuItemLeadsSomewhereAndItsWindowsCanBeLeft) {
  std::ofstream table;
  if (const char* file = std::getenv("BB_MENU_WALK_TABLE")) table.open(file);
  const bool realScreen = QGuiApplication::platformName() == "xcb";
  // Items that act at once and say so only where there is something to act on.
  const std::set<MenuCommand> quiet = {MenuCommand::SavePhotoAssignments, MenuCommand::CleanLeagueFolder,
                                       MenuCommand::DeleteFormReferences, MenuCommand::ClearOriginalTeams};
  for (const MenuItem& item : MainMenuItems()) {
    if (item.command == MenuCommand::Exit) continue;
    // Hosting listens on the internet port at once, which a test on a shared machine
    // does not do; its window was opened by hand (see the walk's table).
    if (item.command == MenuCommand::HostGameSession) continue;
    QAction* action = main->Action(item.command);
    ASSERT_NE(action, nullptr) << item.caption;
    const std::string name = item.menu + (item.submenu.empty() ? "" : " > " + item.submenu) + " > " + item.caption;
    if (!action->isEnabled()) {
      if (table.is_open()) table << "| " << name << " | disabled |" << std::endl;
      continue;
    }
    const std::size_t told = prompts->shown.size();
    person.seen.clear();
    person.stuck.clear();
    person.way = Way::Escape;
    Run(item.command);
    std::string did;
    for (const Seen& s : person.seen) {
      did += (did.empty() ? "" : "; ") + s.what + " " + std::to_string(s.frame.width()) + "x" +
             std::to_string(s.frame.height()) + " at " + std::to_string(s.frame.x()) + "," + std::to_string(s.frame.y());
      if (realScreen) {
        EXPECT_TRUE(s.insideScreen) << name << ": " << s.what;
      }
    }
    for (std::size_t k = told; k < prompts->shown.size(); ++k) {
      std::string m = prompts->shown[k];
      for (char& c : m)
        if (c == '\r' || c == '\n' || c == '|') c = ' ';
      did += (did.empty() ? "says " : "; says ") + m.substr(0, 140);
    }
    EXPECT_TRUE(!did.empty() || quiet.count(item.command) > 0) << name << " did nothing to be seen";
    EXPECT_TRUE(person.stuck.empty()) << name << ": " << person.stuck.front();
    EXPECT_TRUE(VisibleWindows().empty()) << name << " left " << VisibleWindows().front();
    EXPECT_EQ(p.session.GameInProgress, "N") << name;
    EXPECT_EQ(p.session.BusyFlag, 0) << name;
    main->Activate();
    EXPECT_TRUE(GameMenusEnabled()) << name;
    if (table.is_open()) table << "| " << name << " | " << (did.empty() ? "acted without a window or message" : did) << " |" << std::endl;
  }
}

// Every item of the game screen's menus picked once during a game (the zoom items
// last, as they play the game on to its end, and the switch to the 3/4 screen before
// them, as the full screen's lineup choice is greyed on the 3/4 screen): each leads to
// a window, says something, moves a check mark or plays on, and the screen stays with
// the game on it.
TEST_F(NewUserWalk, EveryItemOfTheGameScreensMenusLeadsSomewhere) {
  ASSERT_NE(GameOnScreen(3), nullptr);
  const std::vector<ItemDone> rows =
      WalkScreen([](const std::string& name) { return name == "Quick > Switch to 3/4 Screen"; });
  int led = 0;
  for (const ItemDone& r : rows) led += Led(r);
  EXPECT_GT(led, 40);
  // The full screen's lineup choices were picked while they could be.
  for (const ItemDone& r : rows)
    if (r.name.rfind("Quick > Team Lineup - Full Screen >", 0) == 0) EXPECT_TRUE(Led(r)) << r.name << ": " << r.did;
  WriteRows(rows, "Game screen (a scheduled game, both teams coached, after three plays)");
  LeaveScreen();
}

// Every item of the menus that come up under the pointer on the game screen, each
// reached as a person reaches it: a right click on the play-by-play lines, the
// scoreboard, a line of a team's lineup box, a player's photo or the field, a click
// on a fence distance marker, then the item picked from the menu that came up. Each
// item leads to a window, says something, moves a check mark, plays on or changes
// what the screen shows; none is out of reach of its click.
TEST_F(NewUserWalk, EveryItemOfTheGameScreensRightClickMenusLeadsSomewhere) {
  ASSERT_NE(GameOnScreen(3), nullptr);
  // A line of the visitors' box (under its heading row) while it shows their lineup.
  auto lineupLine = [this](const DisplayItem& box, int y) {
    if (box.id.index != 1 || Screen() == nullptr || Screen()->Model().refresh.BoxKind[1] != "LINEUP") return false;
    int edge = 0;
    for (std::size_t r = 0; r < box.rowHeights.size(); ++r) {
      edge += box.rowHeights[r];
      if (y < edge) return r >= 1 && r <= 10;
    }
    return false;
  };
  const std::string photos = "Display > Player Photos > ";
  const ScreenPlace places[] = {
      {"OptionsMenu", "the play-by-play lines", {"PBPLabel", "PbpPicture"}, Qt::RightButton, {}, {}, {}},
      {"ScoreboardSubMenu", "the scoreboard", {"ScoreGrid"}, Qt::RightButton, {}, {"Scoreboard > None"}, {}},
      // The name-only view makes the box one the right button does not open the menu on.
      {"LineupDisplayMenu", "a line of the visitors' lineup box", {"TeamBox"}, Qt::RightButton, lineupLine,
       {"Lineup Display > Name Only (Full Screen)"}, {}},
      // The markers stand on the field once they are turned on.
      {"MiscSubMenu", "a fence distance marker", {"WallMarkerLabel"}, Qt::LeftButton, {},
       {"Misc > Fence Distance Markers"}, {"Display > Misc > Fence Distance Markers"}},
      // The shipped league has no photos: the generic one stands in for the batter's and
      // the pitcher's once a person asks for it.
      {"PlayerPhotosSubMenu",
       "the batter's or the pitcher's photo",
       {"ExtraBatterImage", "ExtraPitcherImage", "BatterImage", "BaseRunnerImage"},
       Qt::RightButton,
       {},
       {"Player Photos > Main Batter Photo", "Player Photos > Main Pitcher Photo",
        "Player Photos > Display Generic Photo If Photo Not Available"},
       {photos + "Display Generic Photo If Photo Not Available", photos + "Main Batter Photo",
        photos + "Main Pitcher Photo"}},
      // Last: its zoom items play the game to its end. The lineup choice of the full
      // screen is greyed on the 3/4 screen, so the switch comes after it.
      {"QuickMenu", "the field", {"ParkImage"}, Qt::RightButton, {}, {"Quick > Switch to 3/4 Screen"}, {}},
  };
  for (const ScreenPlace& place : places) {
    SCOPED_TRACE(place.where);
    ASSERT_NE(Screen(), nullptr);
    const std::vector<ItemDone> rows = WalkScreenPlace(place);
    EXPECT_FALSE(rows.empty());
    for (const ItemDone& r : rows) EXPECT_TRUE(Led(r) || r.did.rfind("disabled", 0) == 0) << r.name << ": " << r.did;
    for (const std::string& name : place.later)
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&name](const ItemDone& r) { return r.name == name && Led(r); }))
          << name << " was not picked";
    EXPECT_TRUE(person.stuck.empty()) << person.stuck.front();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    WriteRows(rows, std::string("Game screen, ") + (place.button == Qt::RightButton ? "a right click on " : "a click on ") +
                        place.where + " (a scheduled game, both teams coached)");
    if (Screen() == nullptr) break;
  }
  LeaveScreen();
  EXPECT_TRUE(VisibleWindows().empty()) << VisibleWindows().front();
}

// A right click on the saved games' list of Play > Resume Game: on a saved game it asks
// whether to delete it (No keeps it, Yes deletes it); under the last game, where there
// is none, it beeps.
TEST_F(NewUserWalk, EveryRightClickOnTheSavedGamesListLeadsSomewhere) {
  // A game played for a few plays and left on the screen is kept to be resumed.
  ASSERT_NE(GameOnScreen(3), nullptr);
  LeaveScreen();
  main->Activate();
  const std::vector<std::string> saved = SavedGameFiles(p);
  ASSERT_FALSE(saved.empty()) << "the game left on the screen was not kept";

  struct Click {
    const char* name;
    bool onAGame;  // on the first saved game, or under the last one
    bool yes;      // the answer to the question
  };
  const Click clicks[] = {{"Right click > on a saved game, No to the question", true, false},
                          {"Right click > under the last saved game", false, false},
                          {"Right click > on a saved game, Yes to the question", true, true}};
  std::vector<ItemDone> rows;
  bool clicked = false;
  person.special = [&](QWidget& w) {
    auto* resume = qobject_cast<ResumeGameWindow*>(&w);
    if (resume == nullptr || clicked) return false;
    clicked = true;
    QPointer<ResumeGameWindow> window(resume);
    QTimer::singleShot(0, resume, [&, window] {
      QListWidget* list = window->List();
      for (const Click& c : clicks) {
        const int before = list->count();
        if (before == 0) {
          rows.push_back({c.name, "not reached: the list is empty"});
          continue;
        }
        const QRect last = list->visualItemRect(list->item(before - 1));
        const QPoint at = c.onAGame ? list->visualItemRect(list->item(0)).center()
                                    : QPoint(last.center().x(), last.bottom() + last.height());
        if (!list->viewport()->rect().contains(at)) {
          rows.push_back({c.name, "not reached: no room under the saved games"});
          continue;
        }
        const std::size_t told = prompts->shown.size();
        const int beeps = prompts->Beeps();
        const QPoint global = list->viewport()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(global), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, global);
        prompts->yes = c.yes;
        QApplication::sendEvent(list->viewport(), &menu);
        prompts->yes = false;
        std::string did;
        for (std::size_t k = told; k < prompts->shown.size(); ++k) did += (did.empty() ? "says " : "; says ") + prompts->shown[k];
        if (prompts->Beeps() > beeps) did += did.empty() ? "beeps" : "; beeps";
        if (list->count() != before)
          did += (did.empty() ? "" : "; ") + std::string("the list holds ") + std::to_string(list->count()) + " of " +
                 std::to_string(before) + " saved games";
        // No keeps the game, Yes takes it off the list; where there is no game only a beep.
        if (c.onAGame) {
          EXPECT_EQ(prompts->shown.size(), told + 1) << c.name;
          EXPECT_EQ(list->count(), c.yes ? before - 1 : before) << c.name;
        } else {
          EXPECT_EQ(prompts->Beeps(), beeps + 1) << c.name;
          EXPECT_EQ(list->count(), before) << c.name;
        }
        rows.push_back({c.name, did.empty() ? "acted without a window or message" : did});
      }
      person.last = nullptr;
    });
    return true;
  };
  Run(MenuCommand::ResumeGame);
  ASSERT_TRUE(clicked) << "the saved games' window did not come up";
  ASSERT_EQ(rows.size(), std::size(clicks));
  for (const ItemDone& r : rows) EXPECT_TRUE(Led(r)) << r.name << ": " << r.did;
  // Yes deleted the game from the league folder, not only from the list.
  EXPECT_EQ(SavedGameFiles(p).size(), saved.size() - 1);
  EXPECT_TRUE(person.stuck.empty()) << person.stuck.front();
  WriteRows(rows, "Saved games (Play > Resume Game, one game left on the screen)");
  EXPECT_TRUE(VisibleWindows().empty()) << VisibleWindows().front();
  EXPECT_EQ(p.session.GameInProgress, "N");
  main->Activate();
  EXPECT_TRUE(GameMenusEnabled());
}

// Every item of the roster window's menus picked once: each leads to a window, says
// something or acts, and the window stays up until its own way out.
TEST_F(NewUserWalk, EveryItemOfTheRosterWindowsMenusLeadsSomewhere) {
  const int team = FirstTeam();
  ASSERT_GT(team, 0);
  std::vector<ItemDone> rows;
  bool walking = false, walked = false;
  person.way = Way::Escape;
  // The walk runs from a call of its own, so the person's timer goes on taking the
  // windows the items open (a modal one would otherwise wait for the walk forever).
  person.special = [&](QWidget& w) {
    if (qobject_cast<RosterWindow*>(&w) == nullptr) return false;
    if (walking) return true;
    if (walked) return false;
    walking = true;
    QPointer<QWidget> roster(&w);
    QTimer::singleShot(0, [&, roster] {
      if (roster.isNull()) return;
      rows = WalkMenuBar(*roster, [](const std::string& name) { return name.find("Exit") != std::string::npos; });
      walking = false;
      walked = true;
      person.last = nullptr;
    });
    return true;
  };
  OpenRoster(team);
  Settle(60);
  ASSERT_TRUE(walked);
  EXPECT_FALSE(walking);
  int led = 0;
  for (const ItemDone& r : rows) led += Led(r);
  EXPECT_GT(led, 10);
  WriteRows(rows, "Roster window (Organize > Rosters, the first team)");
  EXPECT_TRUE(VisibleWindows().empty());
}

// Every item of the menus of the other windows with menus of their own that the main
// window leads to, each window opened as a person opens it: each item leads to a
// window, says something, moves a check mark or changes what the window shows, and
// the window stays up until its own way out. An item listed as quiet acts only where
// there is something to act on (found players, a chosen team).
TEST_F(NewUserWalk, EveryItemOfTheOtherWindowsMenusLeadsSomewhere) {
  struct MenuWindow {
    const char* heading;
    MenuCommand command;  // the main menu item or command bar button that opens it
    const char* window;   // its class or object name
    const char* ownMenu;  // a menu not on its bar, or none for the bar
    std::set<std::string> later;  // picked last: the choices already in use when it opens
    std::set<std::string> quiet;
  };
  const MenuWindow windows[] = {
      {"Encyclopedia (the command bar's Encyclopedia)", MenuCommand::BarEncyclopedia, "ZTENCYCLOPEDIA", nullptr, {}, {}},
      {"Report viewer (Reports > Standings > Standings - Replay)", MenuCommand::StandingsReplay, "ZTSTATREPORT",
       nullptr, {}, {}},
      {"Player database, its Tools button (Reports > Players > Database)", MenuCommand::PlayerReport1,
       "ZTVIEWDATABASE", "ToolsMenu", {}, {}},
      {"Scheduled games (Play > Scheduled League Game)",
       MenuCommand::ScheduledGame,
       "ScheduledGamesWindow",
       nullptr,
       {"Display > League Display > Both Leagues", "Display > Computer Vs Computer Speed > Instant",
        "Tools > Set All Managers To Computer(C)", "Tools > Set All Home Managers To Human(H)"},
       {}},
      {"Managers (Organize > Managers)", MenuCommand::Managers, "ManagerWindow", nullptr, {}, {}},
      {"Draft (Draft > Draft Players)", MenuCommand::DraftPlayers, "DraftWindow", nullptr, {}, {}},
      {"Draft order (Draft > Modify Draft Order)", MenuCommand::ModifyDraftOrder, "DraftOrderWindow", nullptr, {}, {}},
      // The shipped league's general managers have no priorities to set back.
      {"General managers (Draft > Modify General Managers)", MenuCommand::ModifyGeneralManagers,
       "GeneralManagersWindow", nullptr, {}, {"Tools > Default General Managers"}},
      {"Roster hub (Organize > Rosters with no team chosen)", MenuCommand::Rosters, "RosterHubWindow", nullptr, {}, {}},
      {"Schedule editor (Organize > Schedule)",
       MenuCommand::Schedule,
       "ScheduleEditorWindow",
       nullptr,
       {"Tools > Set All Managers Computer", "Tools > Set All Home Managers Human"},
       {}},
  };
  for (const MenuWindow& w : windows) {
    SCOPED_TRACE(w.heading);
    p.working->CurrentTeam = 0;
    const std::vector<ItemDone> rows = OpenAndWalk(w.command, w.window, w.ownMenu, w.later);
    EXPECT_FALSE(rows.empty());
    for (const ItemDone& r : rows) {
      EXPECT_TRUE(Led(r) || r.did.rfind("disabled", 0) == 0 || w.quiet.count(r.name) > 0) << r.name << ": " << r.did;
      if (r.name.find("Exit") == std::string::npos)
        EXPECT_EQ(r.did.find("the window closes"), std::string::npos) << r.name << ": " << r.did;
    }
    // Every item was picked or is disabled.
    for (const std::string& name : w.later)
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&name](const ItemDone& r) { return r.name == name; })) << name;
    EXPECT_TRUE(person.stuck.empty()) << person.stuck.front();
    WriteRows(rows, w.heading);
    EXPECT_TRUE(VisibleWindows().empty()) << VisibleWindows().front();
    EXPECT_EQ(p.session.GameInProgress, "N");
    EXPECT_EQ(p.session.BusyFlag, 0);
    main->Activate();
    EXPECT_TRUE(GameMenusEnabled());
  }
}

// Every item of the menu a team's box in the roster hub opens on a right click, the
// first team's box right-clicked before each.
TEST_F(NewUserWalk, EveryItemOfARosterHubTeamsMenuLeadsSomewhere) {
  auto rightClickFirstTeam = [this](QWidget& w) {
    auto* hub = qobject_cast<RosterHubWindow*>(&w);
    if (hub == nullptr) return;
    p.working->CurrentTeam = 0;
    for (int box = 1; box <= kHubBoxes && p.working->CurrentTeam == 0; ++box) hub->PressBox(box, 2);
    QApplication::processEvents();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QApplication::processEvents();
  };
  p.working->CurrentTeam = 0;
  const std::vector<ItemDone> rows = OpenAndWalk(
      [this] {
        EXPECT_TRUE(main->Action(MenuCommand::Rosters)->isEnabled());
        main->RunCommand(MenuCommand::Rosters);
      },
      "RosterHubWindow", "SingleTeamMenu", {}, {}, rightClickFirstTeam);
  EXPECT_FALSE(rows.empty());
  for (const ItemDone& r : rows) EXPECT_TRUE(Led(r) || r.did.rfind("disabled", 0) == 0) << r.name << ": " << r.did;
  EXPECT_TRUE(person.stuck.empty()) << person.stuck.front();
  WriteRows(rows, "Roster hub, a team's box right-clicked (Organize > Rosters with no team chosen)");
  EXPECT_TRUE(VisibleWindows().empty()) << VisibleWindows().front();
  EXPECT_EQ(p.session.BusyFlag, 0);
}

// Every item of the Tools menus of the roster window's statistics editors (its Edit >
// Edit items, the real statistics chosen), picked once in each editor.
TEST_F(NewUserWalk, EveryItemOfTheStatisticsEditorsMenusLeadsSomewhere) {
  const int team = FirstTeam();
  ASSERT_GT(team, 0);
  struct Editor {
    const char* item;    // the roster window's Edit > Edit item (its object name)
    const char* window;  // the editor's object name
    const char* heading;
  };
  const Editor editors[] = {
      {"EditBattingMenu", "ZTEDITBATTING", "Batting statistics editor (Rosters: Edit > Edit > Edit Batting)"},
      {"EditBattingVersusLeftMenu", "ZTEDITLEFTYBATTING",
       "Batting versus pitchers' hands editor (Rosters: Edit > Edit > Edit Batting Versus > Left Handed Pitchers)"},
      {"EditPitchingMenu", "ZTEDITPITCHING", "Pitching statistics editor (Rosters: Edit > Edit > Edit Pitching)"},
      {"EditPitchingVersusLeftMenu", "ZTEDITLEFTPITCHING",
       "Pitching versus batters' hands editor (Rosters: Edit > Edit > Edit Pitching Versus > Left Handed Batters)"},
      {"EditFieldingMenu", "ZTEDITFIELDING", "Fielding statistics editor (Rosters: Edit > Edit > Edit Fielding)"},
  };
  for (const Editor& e : editors) {
    SCOPED_TRACE(e.heading);
    bool asked = false;
    // The roster window is asked for the editor once; its chooser takes the replay figures.
    auto onTheWay = [&asked, &e](QWidget& w) {
      if (qobject_cast<RosterWindow*>(&w) != nullptr) {
        if (asked) return false;
        asked = true;
        QPointer<QWidget> roster(&w);
        QTimer::singleShot(0, &w, [roster, &e] {
          if (auto* item = roster->findChild<QAction*>(e.item)) item->trigger();
          else ADD_FAILURE() << e.item << " is not in the roster window's menus";
        });
        return true;
      }
      // The chooser takes the real figures (the replay ones ask to be confirmed); a
      // chooser still up after that is left as any other window.
      if (w.objectName() == "ZtEditZ") {
        if (auto* real = w.findChild<QPushButton*>("EditCommand1")) real->click();
        return !w.isVisible();
      }
      return false;
    };
    const std::vector<ItemDone> rows = OpenAndWalk([this, team] { OpenRoster(team); }, e.window, nullptr, {}, onTheWay);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(rows.empty());
    for (const ItemDone& r : rows) EXPECT_TRUE(Led(r) || r.did.rfind("disabled", 0) == 0) << r.name << ": " << r.did;
    EXPECT_TRUE(person.stuck.empty()) << person.stuck.front();
    WriteRows(rows, e.heading);
    EXPECT_TRUE(VisibleWindows().empty()) << VisibleWindows().front();
  }
}

}  // namespace
}  // namespace bb

// The rules every window of the program shares: Escape does what the close box does,
// and both do what the window's own Exit does (a window that names none closes as its
// class closes); a message comes up over the window in front, whichever window the
// prompter was made for, with a title that reads as one line.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>
#include <string>

#include <gtest/gtest.h>

#include "app/guarded_application_qt.h"
#include "app/window_fit_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/desktop/prompt_qt.h"
#include "platform/widgets/window_exit_qt.h"
#include "platform/widgets/window_stack_qt.h"
#include "support/close_box.h"

namespace bb {
namespace {

void PressEscape(QWidget* at) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(at, &press);
  QApplication::processEvents();
}

void CloseBox(QWidget& window) { test::PressCloseBox(window); }

// A dialog whose Exit puts back what its opening set; its own close handling refuses
// (as several of the program's windows refuse the close box), which the rule passes by.
class ExitingDialog : public QDialog {
 public:
  ExitingDialog() {
    auto* layout = new QVBoxLayout(this);
    field = new QLineEdit(this);
    layout->addWidget(field);
    exit = new QPushButton("E&xit", this);
    layout->addWidget(exit);
    connect(exit, &QPushButton::clicked, this, [this] {
      ++exits;
      flag = "N";
      hide();
    });
    ExitsBy(*this, *exit);
  }
  void reject() override { ++rejects; }
  void closeEvent(QCloseEvent* e) override {
    ++closeEvents;
    e->ignore();
  }
  QLineEdit* field = nullptr;
  QPushButton* exit = nullptr;
  std::string flag = "Y";
  int exits = 0, rejects = 0, closeEvents = 0;
};

TEST(WindowRules, EscapeAndTheCloseBoxRunTheWindowsExit) {
  InstallWindowFitter(*qApp);
  ExitingDialog d;
  d.show();
  QApplication::processEvents();
  // Escape with the focus in a field reaches the window and runs Exit.
  d.field->setFocus();
  PressEscape(d.field);
  EXPECT_EQ(d.exits, 1);
  EXPECT_EQ(d.flag, "N");
  EXPECT_FALSE(d.isVisible());
  // So does the close box, past the window's own refusal.
  d.flag = "Y";
  d.show();
  QApplication::processEvents();
  CloseBox(d);
  EXPECT_EQ(d.exits, 2);
  EXPECT_EQ(d.flag, "N");
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.rejects, 0);
  EXPECT_EQ(d.closeEvents, 0);
  // While Exit is disabled neither leaves the window.
  d.show();
  QApplication::processEvents();
  d.exit->setEnabled(false);
  PressEscape(&d);
  CloseBox(d);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.exits, 2);
  // A close the program itself asks for goes through as asked (accept, reject, close).
  d.exit->setEnabled(true);
  d.close();
  EXPECT_EQ(d.closeEvents, 1);
  EXPECT_EQ(d.exits, 2);
  d.hide();
}

// A dialog that names no Exit: Escape is its close box, so cleanup kept in its close
// handling runs on either way out.
class ClosingDialog : public QDialog {
 public:
  ClosingDialog() {
    auto* layout = new QVBoxLayout(this);
    list = new QComboBox(this);
    list->addItems({"One", "Two"});
    layout->addWidget(list);
  }
  void closeEvent(QCloseEvent* e) override {
    ++closeEvents;
    QDialog::closeEvent(e);
  }
  QComboBox* list = nullptr;
  int closeEvents = 0;
};

TEST(WindowRules, WithoutAnExitEscapeClosesAsTheCloseBoxDoesAndAnOpenListTakesItFirst) {
  InstallWindowFitter(*qApp);
  ClosingDialog d;
  d.show();
  QApplication::processEvents();
  // A dropped-down list takes the key: it closes, the window stays.
  d.list->showPopup();
  QApplication::processEvents();
  if (QWidget* popup = QApplication::activePopupWidget()) {
    PressEscape(popup);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.closeEvents, 0);
  }
  PressEscape(&d);
  EXPECT_EQ(d.closeEvents, 1);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Rejected);
  d.show();
  QApplication::processEvents();
  CloseBox(d);
  EXPECT_EQ(d.closeEvents, 2);
  EXPECT_FALSE(d.isVisible());
}

// The main window keeps Escape to itself; the rule leaves it alone.
TEST(WindowRules, AWindowThatKeepsItsOwnEscapeIsLeftAlone) {
  InstallWindowFitter(*qApp);
  QMainWindow w;
  KeepsOwnEscape(w);
  int closes = 0;
  struct Counter : QObject {
    int* n;
    explicit Counter(int* count) : n(count) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Close) ++*n;
      return false;
    }
  } counter(&closes);
  w.installEventFilter(&counter);
  w.show();
  QApplication::processEvents();
  PressEscape(&w);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(closes, 0);
  w.removeEventFilter(&counter);
}

// An error escaping a click's work is told and the program goes on, instead of
// leaving through Qt's event handling (which ends the program at once).
TEST(WindowRules, AnErrorEscapingAnEventIsToldAndTheProgramGoesOn) {
  std::vector<std::string> told;
  auto tell = [&told](const std::string& what) { told.push_back(what); };
  EXPECT_TRUE(DeliverGuarded([] { return true; }, tell));
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw std::runtime_error("cannot write VPC.txt: No space left on device"); }, tell));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "cannot write VPC.txt: No space left on device");
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw 7; }, tell));
  EXPECT_EQ(told.size(), 2u);
}

// A message box with a long text is fitted where it stands, centred over its window,
// not first grown to its text's width on one line and then shrunk against the edge.
TEST(WindowRules, ALongMessageStaysCentredOverItsWindow) {
  InstallWindowFitter(*qApp);
  QMainWindow main;
  main.setGeometry(100, 60, 700, 500);
  main.show();
  QApplication::processEvents();
  QMessageBox box(QMessageBox::Information, "Report Viewer",
                  QString("This computer has no program that could show the report, so it is shown in the program's "
                          "own report viewer. ")
                      .repeated(3),
                  QMessageBox::Ok, &main);
  box.show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const QPoint off = box.geometry().center() - main.geometry().center();
  EXPECT_LE(std::abs(off.x()), 40) << box.geometry().x() << "," << box.geometry().y();
  EXPECT_LE(std::abs(off.y()), 40) << box.geometry().x() << "," << box.geometry().y();
  box.hide();
}

// A short message under a long title: the box is as wide as its title needs in a
// title bar, still centred over its window, its text laid out to the new width.
TEST(WindowRules, AShortMessageIsWideEnoughForItsTitle) {
  InstallWindowFitter(*qApp);
  QMainWindow main;
  main.setGeometry(100, 60, 900, 600);
  main.show();
  QApplication::processEvents();
  QMessageBox box(QMessageBox::Information, "Season Installed! - ZT1884UnionAssociation",
                  "Season Installed!\n\nZT1884UnionAssociation", QMessageBox::Ok, &main);
  box.show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_GE(box.width(), TitleWidth(box));
  const QPoint off = box.geometry().center() - main.geometry().center();
  EXPECT_LE(std::abs(off.x()), 40) << box.geometry().x();
  for (QWidget* part : box.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (part->isVisible()) {
      EXPECT_TRUE(box.rect().contains(part->geometry())) << part->metaObject()->className();
    }
  box.hide();
}

TEST(WindowRules, AMessageComesUpOverTheWindowInFront) {
  InstallWindowFitter(*qApp);
  QMainWindow main;
  main.setWindowTitle("Main");
  main.show();
  QApplication::processEvents();
  const std::unique_ptr<Prompter> prompts = MakeQtPrompter(&main);
  // The game screen: a window of its own over the main window, shown after it.
  auto* game = new QMainWindow(&main);
  game->setWindowFlag(Qt::Window);
  game->setWindowTitle("Game");
  game->show();
  QApplication::processEvents();
  EXPECT_EQ(FrontWindow(&main), game);

  struct Seen {
    QPointer<QWidget> over;
    QString title;
    bool shown = false;
  };
  auto ask = [&prompts](const std::string& title) {
    auto seen = std::make_shared<Seen>();
    QTimer::singleShot(0, [seen] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        seen->shown = true;
        seen->over = box->parentWidget();
        seen->title = box->windowTitle();
        box->accept();
      }
    });
    prompts->Message("Did you know?", title, PromptButtons::Ok, PromptIcon::Information);
    return seen;
  };
  const auto first = ask("Tip\r\rOne");
  ASSERT_TRUE(first->shown);
  EXPECT_EQ(first->over.data(), game) << "the tip went under the game window";
  EXPECT_EQ(first->title, "Tip - One");
  // The main window brought to the front again takes the next one.
  game->hide();
  QApplication::processEvents();
  const auto second = ask("");
  ASSERT_TRUE(second->shown);
  EXPECT_EQ(second->over.data(), &main);
  EXPECT_EQ(second->title, "Varnix! PC Baseball");
  // A modal dialog that is up takes any message, even when a window was shown after it.
  QDialog dialog(&main);
  QTimer::singleShot(0, [&] {
    game->show();
    QApplication::processEvents();
    const auto third = ask("Third");
    EXPECT_TRUE(third->shown);
    EXPECT_EQ(third->over.data(), &dialog);
    dialog.accept();
  });
  dialog.exec();
}

}  // namespace
}  // namespace bb

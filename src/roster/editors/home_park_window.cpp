// "Change Player Home Park" (ZTChangePlayerHomePark): the player's real-life league,
// season and home park, each changed by one click (league) or double-click (season,
// park) after its warning; every list and rule is home_park.h's.
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "roster/player_card_editor_windows.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/window_exit_qt.h"
#include "program/program.h"
#include "roster/editors/home_park.h"

namespace bb {

namespace {

// Converts the program's Windows-1252 text, such as accented park names, for Qt.
QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// The parent owns the list and deletes it, so callers keep a plain pointer.
QListWidget* List(const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  return list;
}

}  // namespace

// The window lives on the stack and its widgets are its children, so they all go when this
// function returns. The function blocks until the person has changed something, refused a warning
// or cancelled.
void OpenChangePlayerHomeParkWindow(Program& p, QWidget* parent) {
  QDialog window(parent);
  window.setObjectName(QStringLiteral("ZTChangePlayerHomePark"));
  window.setWindowTitle(QStringLiteral("Change Player Home Park"));
  window.setModal(true);
  // This snapshot fills the lists and is later passed to ChangeHomePark, so a row number means the
  // same entry in both. Sorting or filtering a list widget would break that match.
  const HomeParkChoices choices = LoadHomeParkChoices(p);
  auto* caption = new QLabel(Text(choices.caption), &window);
  caption->setObjectName(QStringLiteral("Label1"));
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  auto* leagues = List("LeagueList", &window);
  auto* seasons = List("YearList", &window);
  auto* parks = List("ParkList", &window);
  for (const std::string& league : choices.leagues) leagues->addItem(Text(league));
  for (int season : choices.seasons) seasons->addItem(QString::number(season));
  for (const std::string& park : choices.parks) parks->addItem(Text(park));
  // A choice of -1 selects no row, as for a player whose park is not among the named ones.
  leagues->setCurrentRow(choices.league);
  seasons->setCurrentRow(choices.season);
  parks->setCurrentRow(choices.park);
  leagues->setFixedWidth(230);
  seasons->setFixedWidth(90);
  parks->setMinimumWidth(300);
  for (QListWidget* list : {leagues, seasons, parks}) {
    list->setFixedHeight(420);
    // The current item is null when nothing was selected. Otherwise the list opens with the
    // player's own entry near the middle, which matters among the 175 seasons from 1876 to 2050.
    if (list->currentItem() != nullptr) list->scrollToItem(list->currentItem(), QAbstractItemView::PositionAtCenter);
  }
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &window);
  cancel->setObjectName(QStringLiteral("Command1"));
  // Push buttons in a dialog take the Enter key by default; this keeps Enter in a list from
  // pressing Cancel.
  cancel->setAutoDefault(false);

  auto* lists = new QHBoxLayout;
  lists->addWidget(leagues);
  lists->addWidget(seasons);
  lists->addWidget(parks, 1);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(caption);
  layout->addWidget(new QLabel(QStringLiteral("Double-click to change real life home park or year."), &window));
  layout->addLayout(lists);
  layout->addWidget(cancel, 0, Qt::AlignRight);

  // Set up before the handlers are connected, so the lists' own selection changes nothing.
  auto act = [&](HomeParkList list, int entry) {
    // The result is not needed, because the window closes after Yes and No alike. Capturing the
    // locals by reference works since the handlers run while exec() below is still in this
    // function.
    ChangeHomePark(p, choices, list, entry);
    window.accept();
  };
  // One click is enough here, even on the league already selected: the warning comes up and the
  // window closes after it.
  QObject::connect(leagues, &QListWidget::itemClicked, &window,
                   [&](QListWidgetItem* item) { act(HomeParkList::League, leagues->row(item)); });
  // A single click on a season just moves the selection; the change waits for the double-click.
  QObject::connect(seasons, &QListWidget::itemDoubleClicked, &window,
                   [&](QListWidgetItem* item) { act(HomeParkList::Season, seasons->row(item)); });
  QObject::connect(parks, &QListWidget::itemDoubleClicked, &window,
                   [&](QListWidgetItem* item) { act(HomeParkList::Park, parks->row(item)); });
  QObject::connect(cancel, &QPushButton::clicked, &window, [&] { window.reject(); });
  ExitsBy(window, *cancel);
  window.exec();
}

}  // namespace bb

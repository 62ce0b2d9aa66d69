/*
 * Shows the search form and its result list, and opens the card of a double-clicked line. Search
 * passes the typed texts to RunPlayerSearch, keeps the whole result in result_ and lists its lines
 * in the same order, so a list row is also the index OpenLine hands to PlayerSearchCard. Text is
 * converted between the program's Windows-1252 strings and Qt's at the window's edge.
 */
#include "reports/database/player_search_window.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "program/program.h"
#include "program/working_set.h"
#include "roster/player_card/card_open.h"
#include "roster/player_card_window.h"

namespace bb {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string Text(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

}  // namespace

ZTPLAYERSEARCH::ZTPLAYERSEARCH(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTPLAYERSEARCH");
  setWindowTitle("Player Search");
  setModal(true);
  SetBackgroundPicture(*this, p_.folders.BackgroundPictureFile);
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox("Player Search", this);
  auto* g = new QGridLayout(frame);
  auto box = [&](const char* name) {
    auto* e = new QLineEdit(frame);
    e->setObjectName(name);
    return e;
  };
  first_ = box("FirstText");
  last_ = box("LastText");
  games_ = box("Gtext");
  pitched_ = box("GPtext");
  positions_ = new QComboBox(frame);
  positions_->setObjectName("PositionList");
  // The combo index is used directly as the position number, so the entries go in unsorted.
  for (const std::string& entry : PlayerSearchPositions()) positions_->addItem(Q(entry));
  const char* captions[] = {"First Name", "Last Name", "Minimum Games", "Minimum Pitched", "Position"};
  QWidget* controls[] = {first_, last_, games_, pitched_, positions_};
  // Captions and controls are paired by index; a new box needs an entry in both arrays, and the
  // loop bound and the button row's column span must follow.
  for (int k = 0; k < 5; ++k) {
    g->addWidget(new QLabel(captions[k], frame), 0, k);
    g->addWidget(controls[k], 1, k);
  }
  auto* buttons = new QHBoxLayout;
  auto* search = new QPushButton("&Search", frame);
  search->setObjectName("Command2");
  // As the default button it also answers the Enter key from the text boxes.
  search->setDefault(true);
  auto* clear = new QPushButton("Clear", frame);
  clear->setObjectName("Command3");
  auto* exit = new QPushButton("E&xit", frame);
  exit->setObjectName("Command1");
  buttons->addStretch(1);
  for (QPushButton* b : {search, clear, exit}) buttons->addWidget(b);
  g->addLayout(buttons, 2, 0, 1, 5);
  layout->addWidget(frame);
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  // The lines are aligned with blanks, so their columns need a fixed-width font.
  list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(list_, 1);
  layout->addWidget(new QLabel("Double-click to view player stats and ratings.", this));
  connect(search, &QPushButton::clicked, this, [this] { Search(); });
  connect(clear, &QPushButton::clicked, this, [this] { Clear(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { OpenLine(list_->row(item)); });
  resize(720, 560);
}

void ZTPLAYERSEARCH::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The icon comes from the parent's top-level window; without a parent the default one stays.
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
}

void ZTPLAYERSEARCH::Search() {
  PlayerSearchQuery q;
  q.first = Text(first_->text());
  q.last = Text(last_->text());
  q.games = Text(games_->text());
  q.gamesPitched = Text(pitched_->text());
  // A combo box with nothing selected reports -1, which becomes 0, "All".
  q.position = std::max(0, positions_->currentIndex());
  // Replaced together with the list below. Sorting or filtering only the list would make a double
  // click open the wrong player.
  result_ = RunPlayerSearch(p_, q);
  list_->clear();
  for (const std::string& line : result_.lines) list_->addItem(Q(line));
}

// Only the form is emptied; the lines already found stay listed and can still be opened.
void ZTPLAYERSEARCH::Clear() {
  for (QLineEdit* box : {first_, last_, games_, pitched_}) box->clear();
  positions_->setCurrentIndex(0);
}

void ZTPLAYERSEARCH::OpenLine(int line) {
  WorkingSet& w = *p_.working;
  // Saved before PlayerSearchCard points the working set at slot 1, and put back after the card is
  // closed, so the caller finds its own team and player selected again. The early return needs no
  // restoring, because a refused line changes nothing.
  const int teamSlot = w.TeamSlot, currentTeam = w.CurrentTeam, rosterIndex = w.RosterIndex;
  PlayerCardRequest request;
  if (!PlayerSearchCard(p_, result_, line, request)) return;
  ShowPlayerCardWindow(p_, this, request);
  LeagueWideCardClosed(p_);
  w.TeamSlot = teamSlot;
  w.CurrentTeam = currentTeam;
  w.RosterIndex = rosterIndex;
}

void OpenPlayerSearchWindow(Program& p, QWidget* parent) {
  ZTPLAYERSEARCH window(p, parent);
  // Blocks until the window is closed, so the window can live on the stack.
  window.exec();
  p.Prompt().SetBusy(false);
}

}  // namespace bb

/*
 * Runs the history page: three choice lists, inner tabs for batting, pitching and fielding, and a
 * print button. Build creates the controls, Activate refills the encyclopedia list, and Show keeps
 * the player and calls Redisplay, which builds the history from the lists' choices. The result is
 * kept in history_, so a change of fielding position redraws one grid without building it again.
 * While loading_ is set, position changes made by the code do not start such a redraw.
 */
#include "roster/player_card/card_tabs/card_history_tab_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "roster/player_card/fielding_history.h"
#include "roster/player_card/history_report.h"
#include "roster/player_card_window_qt.h"

namespace bb {
namespace {

// The texts are in code page 1252 and must become UTF-8 before Qt reads them.
QString Shown(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

// The busy pointer while the history is built.
class BusyPointer {
 public:
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  // Restoring in the destructor ends the busy pointer even if building the history throws.
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor a second time and upset Qt's stack of override cursors, so
  // copying is ruled out.
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

// The lines may be empty, as for the encyclopedias, whose names are filled in at each Activate.
QComboBox* List(QWidget* page, const char* name, int x, int width, const std::vector<const char*>& lines) {
  auto* list = new QComboBox(page);
  list->setObjectName(name);
  list->setFont(QFont("Arial", 9));
  list->setGeometry(x, 6, width, 24);
  for (const char* line : lines) list->addItem(line);
  return list;
}

}  // namespace

CardHistoryTab::CardHistoryTab(ZTPLAYER& card, Program& p) : QObject(&card), card_(card), p_(p) {}

void CardHistoryTab::Build(QWidget* page) {
  encyclopedias_ = List(page, "EncyclopediaList", 4, 200, {});
  stats_ = List(page, "EncyclopediaZlist", 212, 150, {std::begin(kHistoryStatLines), std::end(kHistoryStatLines)});
  seasons_ = List(page, "HistorySeasons", 370, 150, {std::begin(kHistorySeasonLines), std::end(kHistorySeasonLines)});
  label_ = card_.AddLabel(page, "HistoryLabel");
  label_->setText("Replay History");
  label_->setGeometry(532, 8, 200, 20);
  print_ = new QPushButton("View/Print History", page);
  print_->setObjectName("ViewPrintHistoryCommand");
  print_->setGeometry(760, 4, 160, 28);

  inner_ = new QTabWidget(page);
  inner_->setObjectName("EncyclopediaTab");
  inner_->setGeometry(4, 38, 990, 446);
  auto* batting = new QWidget(inner_);
  auto* pitching = new QWidget(inner_);
  auto* fielding = new QWidget(inner_);
  inner_->addTab(batting, "Batting");
  inner_->addTab(pitching, "Pitching");
  inner_->addTab(fielding, "Fielding");
  card_.AddGrid(batting, "EncGridBatting")->setGeometry(4, 4, 976, 404);
  card_.AddGrid(pitching, "EncGridPitching")->setGeometry(4, 4, 976, 404);
  positions_ = new QTabBar(fielding);
  positions_->setObjectName("FieldingHistoryTab");
  for (const char* position : kFieldingHistoryTabs) positions_->addTab(position);
  positions_->setGeometry(4, 4, 500, 26);
  card_.AddGrid(fielding, "EncGridFielding")->setGeometry(4, 34, 976, 374);

  // The settings take each list's choice only when it changes.
  loading_ = true;
  // A stored choice beyond the list is pulled to its last line: 7 becomes 2 here and 1 for the
  // seasons.
  stats_->setCurrentIndex(std::clamp<int>(p_.settings->record.Get(setting::HistoryStatChoice), 0, 2));
  seasons_->setCurrentIndex(std::clamp<int>(p_.settings->record.Get(setting::HistorySeasonChoice), 0, 1));
  inner_->setCurrentIndex(0);
  loading_ = false;
  // The encyclopedia setting counts from 1 and the list from 0, hence index + 1; the other two
  // settings store the list index as it is.
  connect(encyclopedias_, &QComboBox::activated, this,
          [this](int index) { ListChosen(setting::CurrentEncyclopedia, index + 1); });
  connect(stats_, &QComboBox::activated, this, [this](int index) { ListChosen(setting::HistoryStatChoice, index); });
  connect(seasons_, &QComboBox::activated, this, [this](int index) { ListChosen(setting::HistorySeasonChoice, index); });
  // Unlike the lists' activated signal, currentChanged also fires when code moves the tab, which
  // is why this handler checks loading_.
  connect(positions_, &QTabBar::currentChanged, this, [this](int) {
    if (!loading_) ShowFielding();
  });
  connect(print_, &QPushButton::clicked, this, [this] { ViewPrintClicked(); });
}

void CardHistoryTab::Activate() {
  const SettingsRecord& s = p_.settings->record;
  // Clearing and refilling would send index changes to any listener, so signals are held back
  // until the method returns.
  const QSignalBlocker quiet(encyclopedias_);
  encyclopedias_->clear();
  for (std::size_t i = 0; i < setting::EncyclopediaNames.count; ++i)
    encyclopedias_->addItem(Shown(s.Get(setting::EncyclopediaNames, i)));
  const int current = s.Get(setting::CurrentEncyclopedia);
  // A setting of 3 selects row 2; 0 or a number past the end falls back to the first name.
  encyclopedias_->setCurrentIndex(current >= 1 && current <= encyclopedias_->count() ? current - 1 : 0);
}

void CardHistoryTab::SetInnerTab(int tab) {
  loading_ = true;
  inner_->setCurrentIndex(tab);
  loading_ = false;
}

void CardHistoryTab::Show(int slot, int rosterIndex, int team) {
  slot_ = slot;
  rosterIndex_ = rosterIndex;
  team_ = team;
  Redisplay();
}

void CardHistoryTab::Redisplay() {
  // Nothing is drawn until Show has supplied a valid place, so a list can be changed before then
  // without harm to the lookup.
  if (slot_ < 1 || slot_ > kSlotCount || rosterIndex_ < 1 || rosterIndex_ > kRosterPlaces) return;
  {
    // The inner block ends the busy pointer as soon as the history is built, before the grids are
    // filled.
    const BusyPointer busy;
    // An empty list reports -1, which is raised to 0 before it becomes a choice.
    history_ = DisplayHistory(p_, slot_, rosterIndex_, team_, static_cast<HistoryStat>(std::max(stats_->currentIndex(), 0)),
                              static_cast<HistorySeasons>(std::max(seasons_->currentIndex(), 0)));
  }
  card_.ShowGrid("EncGridBatting", history_.EncGridBatting);
  card_.ShowGrid("EncGridPitching", history_.EncGridPitching);
  label_->setText(Shown(history_.HistoryLabel));
  label_->setVisible(true);
  loading_ = true;
  // The built history names the position tab to open. Its signal is muted so that the fielding
  // grid is drawn once, by the call below, even when the tab does not change.
  positions_->setCurrentIndex(history_.fieldingTab);
  loading_ = false;
  ShowFielding();
}

void CardHistoryTab::ShowFielding() {
  card_.ShowGrid("EncGridFielding", DisplayHistoryFielding(history_, std::max(positions_->currentIndex(), 0)));
}

// The choice is stored before the rebuild. Picking the line already shown also comes here, and
// builds the history again.
void CardHistoryTab::ListChosen(const U8Field& field, int value) {
  KeepHistoryChoice(p_, field, value);
  Redisplay();
}

void CardHistoryTab::ViewPrintClicked() {
  if (slot_ < 1 || slot_ > kSlotCount || rosterIndex_ < 1 || rosterIndex_ > kRosterPlaces) return;
  // Redisplay may move the position tab, so the user's tabs are noted before it and put back at
  // the end.
  const int innerTab = inner_->currentIndex(), fieldingTab = positions_->currentIndex();
  Redisplay();
  const PlayerRecord& r = p_.working->PlayerTable[static_cast<std::size_t>(slot_)][static_cast<std::size_t>(rosterIndex_)];
  // The shared roster index is put back after the report, so a change to it during that call does
  // not reach the rest of the program.
  const int rosterIndex = p_.working->RosterIndex;
  ViewPrintHistory(p_, r, history_);
  p_.working->RosterIndex = rosterIndex;
  SetInnerTab(innerTab);
  loading_ = true;
  positions_->setCurrentIndex(fieldingTab);
  loading_ = false;
  // The signal was muted while the tab was put back, so the fielding grid has to be redrawn here
  // to match it.
  ShowFielding();
}

}  // namespace bb

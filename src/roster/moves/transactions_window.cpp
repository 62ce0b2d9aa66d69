/*
 * Shows the roster desk as a Qt dialog and passes what the user does to the desk functions, which
 * hold the rules. Build makes the widgets once, and Activate fills them when the dialog is shown
 * or a command asks for a rebuild. Drawing runs one way: ShowTeam draws a team and ends in
 * ShowPlayer, which draws the player chosen in desk_. Filling a widget must not count as an edit,
 * so lists and boxes are filled with their signals blocked and the check boxes under
 * desk_.Suppress. Commands report back through After, which decides how much to draw again.
 */
#include "roster/moves/transactions_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "roster/draft/draft_window.h"
#include "roster/moves/player_import_window.h"
#include "roster/moves/trade_window.h"
#include "roster/player_card_window.h"

namespace bb {

namespace {

// Desk text is in code page 1252 and fromStdString expects UTF-8, so without this accented names
// would come out wrong.
QString Shown(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

void Fill(QComboBox* box, const std::vector<std::string>& items) {
  for (const std::string& s : items) box->addItem(Shown(s));
}

// Shows a position without storing anything. A position outside the list becomes -1, which clears
// the selection: a stored availability month of 0 arrives here as -1.
void Select(QComboBox* box, int position) {
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
}

}  // namespace

TransactionsWindow::TransactionsWindow(Program& p, TransactionsOpeners openers, QWidget* parent)
    : QDialog(parent), p_(p), openers_(std::move(openers)) {
  setObjectName("ZTTransactions");
  setWindowTitle("Master Transactions List");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  Build();
}

// The connections come last, when the widgets they name exist. The availability boxes are filled
// here, while the inactive-period boxes stay empty until the first Activate.
void TransactionsWindow::Build() {
  // Roster lines are laid out by character count, so their columns meet only in a fixed-width
  // font.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  left->addWidget(new QLabel("Team", this));
  teams_ = new QListWidget(this);
  teams_->setObjectName("TeamList");
  teams_->setFixedWidth(170);
  left->addWidget(teams_);
  layout->addLayout(left);

  frame_ = new QGroupBox("Select A Player To Edit", this);
  frame_->setObjectName("PlayerFrame");
  auto* middle = new QVBoxLayout(frame_);
  rosterLabel_ = new QLabel(frame_);
  rosterLabel_->setObjectName("RosterLabel");
  rosterLabel_->setAutoFillBackground(true);
  middle->addWidget(rosterLabel_);
  auto* heading = new QLabel(kTransactionsPlayerHeading, frame_);
  heading->setFont(fixed);
  middle->addWidget(heading);
  players_ = new QListWidget(frame_);
  players_->setObjectName("PlayerList");
  players_->setFont(fixed);
  players_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(48, 'M')));
  middle->addWidget(players_, 1);

  playerLabel_ = new QLabel(" Available Dates ", frame_);
  playerLabel_->setObjectName("PlayerLabel");
  playerLabel_->setAutoFillBackground(true);
  middle->addWidget(playerLabel_);
  const TransactionDateLists lists = TransactionDateEntries(p_);
  auto* dates = new QGroupBox("Roster Availability", frame_);
  auto* dateGrid = new QGridLayout(dates);
  const char* dateNames[] = {"StartMonthList", "StartDayList", "EndMonthList", "EndDayList"};
  for (int i = 0; i < 4; ++i) {
    availability_[static_cast<std::size_t>(i)] = new QComboBox(dates);
    availability_[static_cast<std::size_t>(i)]->setObjectName(dateNames[i]);
    Fill(availability_[static_cast<std::size_t>(i)], i % 2 == 0 ? lists.months : lists.days);
  }
  dateGrid->addWidget(new QLabel("Start", dates), 0, 0);
  dateGrid->addWidget(availability_[0], 0, 1);
  dateGrid->addWidget(availability_[1], 0, 2);
  dateGrid->addWidget(new QLabel("End", dates), 0, 3);
  dateGrid->addWidget(availability_[2], 0, 4);
  dateGrid->addWidget(availability_[3], 0, 5);
  middle->addWidget(dates);
  layout->addWidget(frame_, 1);

  auto* right = new QVBoxLayout;
  auto* periods = new QGroupBox("Additional Inactive Periods", this);
  auto* periodGrid = new QGridLayout(periods);
  const char* periodNames[] = {"InactiveStartMonth", "InactiveStartDay", "InactiveStopMonth", "InactiveStopDay"};
  periodGrid->addWidget(new QLabel("Start", periods), 0, 1);
  periodGrid->addWidget(new QLabel("Stop", periods), 0, 3);
  for (int k = 0; k < 5; ++k) {
    periodGrid->addWidget(new QLabel(QString::number(k + 1), periods), k + 1, 0);
    for (int i = 0; i < 4; ++i) {
      // A reference to the array's pointer, so the assignment below fills inactive_ itself and not
      // a copy.
      QComboBox*& box = inactive_[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
      box = new QComboBox(periods);
      box->setObjectName(QString("%1%2").arg(periodNames[i]).arg(k + 1));
      periodGrid->addWidget(box, k + 1, i + 1);
    }
  }
  auto* clear = new QPushButton("Clear Inactive Dates", periods);
  clear->setObjectName("ClearInactiveCommand");
  periodGrid->addWidget(clear, 6, 1, 1, 4);
  right->addWidget(periods);

  auto* targets = new QGroupBox("Targets", this);
  auto* targetGrid = new QGridLayout(targets);
  const char* targetNames[] = {"ABText", "IPtext", "Gtext", "GStext"};
  const char* targetCaptions[] = {"Target At Bats", "Target Innings", "Target Games", "Target Starts"};
  for (int i = 0; i < 4; ++i) {
    targets_[static_cast<std::size_t>(i)] = new QLineEdit(targets);
    targets_[static_cast<std::size_t>(i)]->setObjectName(targetNames[i]);
    targets_[static_cast<std::size_t>(i)]->setMaximumWidth(70);
    // Two targets a row, caption then box: index 3 has its caption in row 1, column 2, and its box
    // in column 3.
    targetGrid->addWidget(new QLabel(targetCaptions[i], targets), i / 2, (i % 2) * 2);
    targetGrid->addWidget(targets_[static_cast<std::size_t>(i)], i / 2, (i % 2) * 2 + 1);
  }
  right->addWidget(targets);

  status_ = new QGroupBox("Status", this);
  status_->setObjectName("StatusFrame");
  auto* statusBox = new QVBoxLayout(status_);
  active_ = new QCheckBox("Active", status_);
  active_->setObjectName("ActiveCheck");
  withBatters_ = new QCheckBox("Display With Batters", status_);
  withBatters_->setObjectName("DisplayWithBattersCheck");
  withPitchers_ = new QCheckBox("Display With Pitchers", status_);
  withPitchers_->setObjectName("DisplayWithPitchersCheck");
  for (QCheckBox* c : {active_, withBatters_, withPitchers_}) statusBox->addWidget(c);
  right->addWidget(status_);

  auto* commands = new QGridLayout;
  auto button = [&](const char* caption, const char* name, int row, int column) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    commands->addWidget(b, row, column);
    return b;
  };
  // Buttons kept as members are switched on or off by ShowPlayer. Import and create need no chosen
  // player and stay local.
  draft_ = button("Draft Players", "DraftCommand", 0, 0);
  realStats_ = button("Modify Real Stats", "ModifyRealStatsCommand", 0, 1);
  ratings_ = button("Modify Ratings And Bio", "ModifyRatingsCommand", 1, 0);
  trade_ = button("Trade", "TradeCommand", 1, 1);
  release_ = button("Release", "ReleaseCommand", 2, 0);
  delete_ = button("Delete", "DeleteCommand", 2, 1);
  QPushButton* import = button("Import Players", "ImportCommand", 3, 0);
  QPushButton* create = button("Create New Player", "CreateCommand", 3, 1);
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("OKCommand");
  commands->addWidget(exit, 4, 0, 1, 2);
  right->addLayout(commands);
  right->addStretch(1);
  layout->addLayout(right);

  // itemClicked comes from the mouse and not from setCurrentRow, so ChooseTeamRow can move the
  // highlight without calling itself again.
  connect(teams_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseTeamRow(teams_->row(item)); });
  connect(players_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ChoosePlayerLine(players_->row(item)); });
  // The line is chosen first because the card is opened for the player in RosterIndex.
  connect(players_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    ChoosePlayerLine(players_->row(item));
    ShowTransactionPlayerCard(p_, desk_, [this](TransactionWindow k) { OpenWindow(k); });
  });
  const AvailabilityField fields[] = {AvailabilityField::StartMonth, AvailabilityField::StartDay,
                                      AvailabilityField::EndMonth, AvailabilityField::EndDay};
  // activated is sent for a user's choice, not for setCurrentIndex, so showing a player stores
  // nothing. The field is captured by value because the fields array is gone once Build returns.
  for (int i = 0; i < 4; ++i)
    connect(availability_[static_cast<std::size_t>(i)], QOverload<int>::of(&QComboBox::activated), this,
            [this, f = fields[i]](int position) { StoreAvailability(p_, desk_, f, position); });
  const InactiveField periodFields[] = {InactiveField::StartMonth, InactiveField::StartDay, InactiveField::StopMonth,
                                        InactiveField::StopDay};
  for (int k = 0; k < 5; ++k)
    for (int i = 0; i < 4; ++i)
      connect(inactive_[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)],
              QOverload<int>::of(&QComboBox::activated), this,
              [this, k, f = periodFields[i]](int position) { StoreInactivePeriod(p_, desk_, k + 1, f, position); });
  for (int i = 0; i < 4; ++i)
    connect(targets_[static_cast<std::size_t>(i)], &QLineEdit::editingFinished, this, [this, i] { StoreTargetBox(i); });
  // toggled is also sent by setChecked; StoreActive then returns false under Suppress and the
  // handler stops. The row is read first because ShowTeam clears the list. The team's names and
  // their order do not depend on the flag, so the same line is chosen again.
  connect(active_, &QCheckBox::toggled, this, [this](bool on) {
    const int line = players_->currentRow();
    if (!StoreActive(p_, desk_, on)) return;
    ShowTeam(TransactionTeamOf(p_, desk_));
    ChoosePlayerLine(line);
  });
  // One handler serves both boxes, and comparing with withBatters_ tells which flag to store.
  // Unlike Active, this draws slot 1 again without saving or loading the team.
  for (QCheckBox* box : {withBatters_, withPitchers_})
    connect(box, &QCheckBox::toggled, this, [this, box](bool on) {
      const int line = players_->currentRow();
      if (!StoreDisplayWith(p_, desk_, box == withBatters_, on)) return;
      const int place = desk_.SelectedPlayerIndex;
      ShowTeam(TransactionTeamOf(p_, desk_));
      desk_.SelectedPlayerIndex = place;
      ChoosePlayerLine(line);
    });
  // The desk function changes the record and no widget, so the boxes are drawn again to show None.
  connect(clear, &QPushButton::clicked, this, [this] {
    ClearInactiveDates(p_, desk_);
    ShowPlayer();
  });
  // Lets the command functions open a window by kind without knowing this class.
  auto opener = [this](TransactionWindow k) { OpenWindow(k); };
  connect(create, &QPushButton::clicked, this, [this, opener] { After(CreateTransactionPlayer(p_, desk_, opener)); });
  connect(release_, &QPushButton::clicked, this, [this] { After(ReleaseTransactionPlayer(p_, desk_)); });
  connect(delete_, &QPushButton::clicked, this, [this] { After(DeleteTransactionPlayer(p_, desk_)); });
  connect(import, &QPushButton::clicked, this,
          [this, opener] { After(ImportTransactionPlayers(p_, desk_, handoff_, opener)); });
  connect(draft_, &QPushButton::clicked, this,
          [this, opener] { After(DraftTransactionPlayers(p_, desk_, handoff_, opener)); });
  connect(trade_, &QPushButton::clicked, this,
          [this, opener] { After(TradeTransactionPlayer(p_, desk_, handoff_, opener)); });
  connect(ratings_, &QPushButton::clicked, this, [this, opener] { After(ModifyTransactionRatings(p_, desk_, opener)); });
  connect(realStats_, &QPushButton::clicked, this,
          [this, opener] { After(ModifyTransactionRealStats(p_, desk_, opener)); });
  connect(exit, &QPushButton::clicked, this, [this] {
    // A save that fails is told; the window closes all the same.
    SaveTransactionTeam(p_);
    accept();
  });
  resize(1180, 700);
}

void TransactionsWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Activate();
}

void TransactionsWindow::Activate() {
  // A skipped activation leaves the lists, the boxes and the choice as they stand.
  if (!ActivateTransactions(p_, desk_)) return;
  if (!desk_.InactiveListsFilled || inactive_[0][0]->count() == 0) {
    const TransactionDateLists lists = TransactionDateEntries(p_);
    // Fill appends, so a box that already has entries is passed over; otherwise a second
    // activation would double them.
    for (auto& period : inactive_)
      for (std::size_t i = 0; i < 4; ++i)
        if (period[i]->count() == 0) Fill(period[i], i % 2 == 0 ? lists.inactiveMonths : lists.inactiveDays);
  }
  for (auto& period : inactive_)
    for (QComboBox* box : period) Select(box, 0);
  // Starting values while nobody is chosen: the fourth month, day 1, to the tenth month, day 31.
  // They are shown and not stored, and ShowPlayer replaces them once a player is chosen.
  Select(availability_[0], 3);
  Select(availability_[2], 9);
  Select(availability_[1], 0);
  Select(availability_[3], 30);
  {
    const QSignalBlocker quiet(teams_);
    teams_->clear();
    // Rows follow desk_.Teams exactly, since ChooseTeamRow uses the row as an index into it.
    for (int team : desk_.Teams)
      teams_->addItem(Shown(std::string(TrimmedRight(p_.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity))));
  }
  ShowTeam(TransactionTeamOf(p_, desk_));
  // Activation ends on the first team by city, whichever was current before. With no team in use,
  // the team drawn above stays on show.
  if (teams_->count() > 0) ChooseTeamRow(0);
}

void TransactionsWindow::ChooseTeamRow(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= desk_.Teams.size()) return;
  teams_->setCurrentRow(row);
  // The inner call saves the old team and loads the new one. If the save fails it returns the old
  // team's view, and that is what gets drawn.
  ShowTeam(ShowTransactionTeam(p_, desk_, desk_.Teams[static_cast<std::size_t>(row)]));
}

void TransactionsWindow::ShowTeam(const TransactionTeamView& v) {
  frame_->setTitle(Shown(v.FrameCaption));
  const QString colours = TeamLabelStyle(v.ForeColor, v.BackColor);
  rosterLabel_->setText(Shown(v.RosterLabel));
  rosterLabel_->setStyleSheet(colours);
  playerLabel_->setText(Shown(v.PlayerLabel));
  playerLabel_->setStyleSheet(colours);
  {
    const QSignalBlocker quiet(players_);
    players_->clear();
    for (const std::string& line : v.PlayerLines) players_->addItem(Shown(line));
  }
  ratings_->setText("Modify Player Ratings");
  realStats_->setText("Modify REAL Stats");
  delete_->setText("Delete Player");
  release_->setText("Release Player");
  trade_->setText("Trade Player");
  // Comes last because it sets the frame title again and, for a chosen player, puts his name in
  // the label written above.
  ShowPlayer();
}

void TransactionsWindow::ChoosePlayerLine(int line) {
  ChooseTransactionPlayer(p_, desk_, line);
  // The desk decides whether the line was valid; the highlight moves only when it found a player.
  // Otherwise ShowPlayer shows the empty state.
  if (desk_.SelectedPlayerIndex != 0) {
    const QSignalBlocker quiet(players_);
    players_->setCurrentRow(line);
  }
  ShowPlayer();
}

void TransactionsWindow::ShowPlayer() {
  const TransactionPlayerView v = TransactionPlayerOf(p_, desk_);
  for (QPushButton* b : {ratings_, realStats_, delete_, release_, trade_}) b->setEnabled(v.chosen);
  draft_->setEnabled(true);
  frame_->setTitle(Shown(v.FrameCaption));
  status_->setTitle(Shown(v.StatusCaption));
  if (!v.chosen) {
    // Nobody chosen: no boxes go on showing the last player's figures.
    for (QLineEdit* target : targets_) {
      const QSignalBlocker quiet(target);
      target->clear();
    }
    // Clearing a box that was checked sends toggled, and the flag makes the handlers ignore it.
    desk_.Suppress = true;
    for (QCheckBox* box : {active_, withBatters_, withPitchers_}) box->setChecked(false);
    desk_.Suppress = false;
    return;
  }
  playerLabel_->setText(Shown(v.PlayerLabel));
  for (std::size_t i = 0; i < 4; ++i) {
    const QSignalBlocker quiet(targets_[i]);
    targets_[i]->setText(Shown(v.Targets[i]));
    Select(availability_[i], v.Availability[i]);
  }
  // Without the flag, going from an inactive player to an active one would look like a click on
  // Active: the team would be saved, loaded and drawn again in the middle of this drawing.
  desk_.Suppress = true;
  active_->setChecked(v.Active);
  withBatters_->setChecked(v.WithBatters);
  withPitchers_->setChecked(v.WithPitchers);
  desk_.Suppress = false;
  for (std::size_t k = 0; k < 5; ++k)
    for (std::size_t i = 0; i < 4; ++i) Select(inactive_[k][i], v.Inactive[k][i]);
}

void TransactionsWindow::StoreTargetBox(int which) {
  const TargetField fields[] = {TargetField::AtBats, TargetField::Innings, TargetField::Games, TargetField::Starts};
  // The order of fields matches targets_, and the text goes back to code page 1252, the form the
  // desk works in.
  StoreTarget(p_, desk_, fields[which], Utf8ToCp1252(targets_[static_cast<std::size_t>(which)]->text().toStdString()));
}

void TransactionsWindow::After(const TransactionOutcome& o) {
  // The activation that follows a command's modal window is the one skipped.
  if (desk_.SkipActivation) ActivateTransactions(p_, desk_);
  // The pending skip has been used up by now. Left standing, it would make Activate return at once
  // and the rebuild would be lost. Activate draws everything, so redraw is not looked at.
  if (o.rebuild) {
    Activate();
    return;
  }
  if (!o.redraw) return;
  // The team list keeps its row; the team was shown again by the command.
  const int place = desk_.SelectedPlayerIndex;
  ShowTeam(TransactionTeamOf(p_, desk_));
  desk_.SelectedPlayerIndex = place;
  // The place is turned into a line again because the list was rebuilt. If the player is no longer
  // on it, the line is -1 and the choice is cleared.
  if (place != 0) ChoosePlayerLine(LineOfPlace(desk_, place));
}

void TransactionsWindow::OpenWindow(TransactionWindow kind) {
  auto notYet = [this](const char* what) {
    p_.Prompt().Message(std::string(what) + " is not available yet.", "Not available yet", PromptButtons::Ok);
  };
  switch (kind) {
    case TransactionWindow::PlayerEditor:
      // An opener may be left unset; the user then gets a message and no window opens.
      if (openers_.playerEditor) return openers_.playerEditor(this);
      return notYet("The player editor");
    case TransactionWindow::StatEditor:
      if (openers_.statEditor) return openers_.statEditor(this);
      return notYet("The statistics editor");
    case TransactionWindow::PlayerCard: {
      PlayerCardRequest request;
      // The desk works in slot 1, so the card has to look there for the team and roster place.
      request.slot = 1;
      request.team = p_.working->CurrentTeam;
      request.player = p_.working->RosterIndex;
      ShowPlayerCardWindow(p_, this, request);
      return;
    }
    // The import and trade windows receive parts of the same handoff_ that was passed to the
    // commands, so it must stay a member while they run.
    case TransactionWindow::ImportPlayers: return OpenImportPlayerWindow(p_, this, handoff_.import);
    case TransactionWindow::Draft: return OpenDraftWindowFromRoster(p_, this);
    case TransactionWindow::Trade: return OpenTradePlayerWindow(p_, this, handoff_.roster);
  }
}

// exec returns once the dialog is closed, so the window can live on the stack.
void OpenTransactionsWindow(Program& p, QWidget* parent, TransactionsOpeners openers) {
  TransactionsWindow window(p, std::move(openers), parent);
  window.exec();
}

}  // namespace bb

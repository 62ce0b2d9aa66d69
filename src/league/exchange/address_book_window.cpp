/*
 * Shows the league's address book in a modal dialog and turns what the user does into calls on the
 * editor book_. Activate reads the book and fills the widgets. After that each change goes first
 * to book_, and BuildMemberList and DisplayMember then redraw the list and the fields from it, so
 * the widgets hold no member data of their own. memberListMap_ links the two sides by turning a
 * list row into a member number. The league name is the exception: it stays in its box until Save
 * passes it on.
 */
#include "league/exchange/address_book_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/exchange/exchange_controls_qt.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"

namespace bb {

// Builds the widgets and their connections but reads no data, so Activate has to run before the
// window is shown. The object names matter: Button, Check and Box find the widgets by them.
AddressBookWindow::AddressBookWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p), book_(p) {
  setObjectName("ZTLEAGUEADDRESSBOOK");
  setWindowTitle("League Address Book");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName("Label1");
  folderLabel_->setWordWrap(true);
  leagueName_ = new QLineEdit(this);
  leagueName_->setObjectName("LeagueNameText");
  // Save cuts the league name at 40 characters, so the box takes no more than that.
  leagueName_->setMaxLength(40);
  auto* leagueLabel = new QLabel("League Name", this);
  leagueLabel->setObjectName("Label3");

  auto* members = new QGroupBox("League Members", this);
  auto* membersLayout = new QHBoxLayout(members);
  list_ = new QListWidget(members);
  list_->setObjectName("MemberList");
  list_->setMinimumSize(260, 280);
  membersLayout->addWidget(list_, 1);
  auto* edit = new QGridLayout;
  auto* nameLabel = new QLabel("Name", members);
  nameLabel->setObjectName("Label2");
  name_ = new QLineEdit(members);
  name_->setObjectName("MemberText");
  name_->setMaxLength(70);
  auto* emailLabel = new QLabel("Email", members);
  emailLabel->setObjectName("Label10");
  email_ = new QLineEdit(members);
  email_->setObjectName("EmailText");
  email_->setMaxLength(40);
  edit->addWidget(nameLabel, 0, 0);
  edit->addWidget(name_, 0, 1);
  edit->addWidget(emailLabel, 1, 0);
  edit->addWidget(email_, 1, 1);
  auto* status = new QGroupBox("Status", members);
  auto* statusLayout = new QVBoxLayout(status);
  statistician_ = new QCheckBox("League Statistician", status);
  statistician_->setObjectName("LeagueStatisticianCheck");
  autoReport_ = new QCheckBox("Send Automatic Game Reports", status);
  autoReport_->setObjectName("AutoReportCheck");
  statusLayout->addWidget(statistician_);
  statusLayout->addWidget(autoReport_);
  edit->addWidget(status, 2, 0, 1, 2);
  auto* add = ExchangeButton(members, "AddCommand", "&Add Member");
  auto* remove = ExchangeButton(members, "DeleteCommand", "&Delete Member");
  auto* memberButtons = new QHBoxLayout;
  memberButtons->addWidget(add);
  memberButtons->addWidget(remove);
  edit->addLayout(memberButtons, 3, 0, 1, 2);
  edit->setRowStretch(4, 1);
  membersLayout->addLayout(edit, 1);

  auto* save = ExchangeButton(this, "Command2", "&Save Changes");
  auto* cancel = ExchangeButton(this, "Command1", "&Cancel");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(folderLabel_);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(leagueLabel);
  nameRow->addWidget(leagueName_, 1);
  layout->addLayout(nameRow);
  layout->addWidget(members, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  resize(760, 480);

  // Qt reports row -1 when no row is current, which is not a choice of a member. The test keeps
  // the chosen member as it is in that case.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) ChooseRow(row);
  });
  // editingFinished comes on Enter and also when the box loses the focus, so a name is stored
  // without a separate confirmation. The text set by DisplayMember does not raise it. The list is
  // then rebuilt to show the new name.
  connect(name_, &QLineEdit::editingFinished, this, [this] {
    book_.SetName(name_->text().toStdString());
    BuildMemberList();
  });
  connect(email_, &QLineEdit::editingFinished, this, [this] {
    book_.SetEmail(email_->text().toStdString());
    BuildMemberList();
  });
  // clicked is raised by the user and not by setChecked, so DisplayMember can set the two check
  // boxes without writing the values back into the book.
  connect(statistician_, &QCheckBox::clicked, this, [this](bool on) { book_.SetStatistician(on); });
  connect(autoReport_, &QCheckBox::clicked, this, [this](bool on) { book_.SetAutoReport(on); });
  // Add chooses the new member itself, so both redraws pick it up through Current. When the book
  // is full they simply show the unchanged state again after the message.
  connect(add, &QPushButton::clicked, this, [this] {
    const std::string message = book_.Add();
    if (!message.empty()) p_.Prompt().Message(message, "");
    DisplayMember();
    BuildMemberList();
  });
  // A successful Delete leaves no member chosen: the rebuilt list has no current row, and
  // DisplayMember empties and disables the fields.
  connect(remove, &QPushButton::clicked, this, [this] {
    const std::string message = book_.Delete();
    if (!message.empty()) p_.Prompt().Message(message, "");
    BuildMemberList();
    DisplayMember();
  });
  connect(save, &QPushButton::clicked, this, [this] {
    book_.Save(leagueName_->text().toStdString());
    hide();
  });
  // Cancel only closes the window. It does not take back edits already made in memory; the next
  // Activate reads the book afresh.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

// Searches all descendants by object name. The result is null when no widget has that name or when
// the one that has it is of another type; the same holds for Check and Box.
QPushButton* AddressBookWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }
QCheckBox* AddressBookWindow::Check(const QString& name) const { return findChild<QCheckBox*>(name); }
QLineEdit* AddressBookWindow::Box(const QString& name) const { return findChild<QLineEdit*>(name); }

void AddressBookWindow::Activate() {
  folderLabel_->setText("League Folder:" + QString::fromStdString(p_.folders.ActiveLeagueFolder.string()));
  // This must come before the calls below, which all read from book_. It also leaves no member
  // chosen, so DisplayMember starts with empty, disabled fields.
  book_.Activate();
  leagueName_->setText(QString::fromStdString(book_.LeagueName()));
  BuildMemberList();
  DisplayMember();
}

// The league name box keeps what was typed in it: only Save takes it.
void AddressBookWindow::BuildMemberList() {
  // Clearing and refilling the list changes its current row. Without the blocker each change would
  // reach ChooseRow, which could select another member while the map is only half built.
  const QSignalBlocker block(list_);
  list_->clear();
  memberListMap_.clear();
  for (const auto& m : book_.Members()) {
    list_->addItem(QString::fromStdString(m.name));
    // Entry and number are added together, so list row and map index stay equal. With members 2
    // and 5 in use the map is {2, 5}, and row 1 stands for member 5.
    memberListMap_.push_back(m.member);
    // The entry just added is the last one, hence count minus 1. This keeps the chosen member
    // highlighted across a rebuild.
    if (m.member == book_.Current()) list_->setCurrentRow(list_->count() - 1);
  }
}

void AddressBookWindow::DisplayMember() {
  name_->setText(QString::fromStdString(book_.Name()));
  email_->setText(QString::fromStdString(book_.Email()));
  statistician_->setChecked(book_.IsStatistician());
  autoReport_->setChecked(book_.AutoReport());
  // Member numbers start at 1, so 0 means none chosen. The fields are then disabled, as the editor
  // ignores edits without a chosen member.
  const bool chosen = book_.Current() != 0;
  for (QWidget* w : std::initializer_list<QWidget*>{name_, email_, statistician_, autoReport_}) w->setEnabled(chosen);
}

void AddressBookWindow::ChooseRow(int row) {
  // ChooseRow is public, so the row may come from outside the list's signal. A row without a map
  // entry is ignored and the present choice stays.
  if (row < 0 || static_cast<std::size_t>(row) >= memberListMap_.size()) return;
  book_.Select(memberListMap_[static_cast<std::size_t>(row)]);
  DisplayMember();
}

void OpenAddressBookWindow(Program& p, QWidget* parent) {
  // The window lives on the stack for one showing. Hiding it ends exec, so Save and Cancel both
  // return control to the caller.
  AddressBookWindow window(p, parent);
  window.Activate();
  window.exec();
}

}  // namespace bb

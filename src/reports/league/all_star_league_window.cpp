#include "reports/league/all_star_league_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/bytes/bytes.h"
#include "platform/widgets/kept_dialog_qt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "reports/league/all_star_league.h"

namespace bb {

ZTCreateAllStarTeams::ZTCreateAllStarTeams(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTCreateAllStarTeams");
  setWindowTitle("Create All-Star Teams");
  auto* heading = new QLabel("Create All-Star Team data base.", this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  label1_ = new QLabel(this);
  label1_->setObjectName("Label1");
  label1_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A folder far down the tree breaks at its separators instead of widening the window.
  label1_->setWordWrap(true);
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  text1_->setMinimumWidth(560);
  create_ = new QPushButton("Create All-Star Teams", this);
  create_->setObjectName("Command2");
  create_->setDefault(true);
  cancel_ = new QPushButton("&Cancel", this);
  cancel_->setObjectName("Command1");
  cancel_->setAutoDefault(false);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Current Folder:", this), 0, 0);
  grid->addWidget(label1_, 0, 1);
  grid->addWidget(new QLabel("Copy To:", this), 1, 0);
  grid->addWidget(text1_, 1, 1);
  grid->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(create_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  connect(create_, &QPushButton::clicked, this, &ZTCreateAllStarTeams::Create);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::hide);
}

ZTCreateAllStarTeams::~ZTCreateAllStarTeams() = default;

void ZTCreateAllStarTeams::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  label1_->setText(QString::fromStdString(Cp1252ToUtf8(TrimRight(p_.folders.ActiveLeagueFolder.string()))));
  text1_->setText(QString::fromStdString(Cp1252ToUtf8(ProposedAllStarFolder(p_))));
  // The folder is known only now, after the window was sized: a deep one takes more
  // lines than that size has room for.
  // The layout shares what the window grows by among its rows: it grows until the
  // label has its lines (a few rounds at most).
  for (int round = 0; round < 4 && layout() != nullptr; ++round) {
    layout()->activate();
    const int needed = label1_->heightForWidth(label1_->width()) - label1_->height();
    if (needed <= 0) break;
    resize(width(), height() + needed);
  }
}

void ZTCreateAllStarTeams::Create() {
  const AllStarLeagueResult r = CreateAllStarLeague(p_, Utf8ToCp1252(text1_->text().toStdString()), p_.Prompt());
  if (r.created) hide();
}

void OpenCreateAllStarTeamsWindow(Program& p, QWidget* parent) {
  ExecKeptDialog<ZTCreateAllStarTeams>(parent, "ZTCreateAllStarTeams",
                                       [&p](QWidget* owner) { return new ZTCreateAllStarTeams(p, owner); });
}

}  // namespace bb

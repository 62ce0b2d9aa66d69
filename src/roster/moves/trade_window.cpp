/*
 * Builds the modal trade dialog from the view ActivateTradeWindow prepares, and passes the chosen
 * team to TradeMarkedPlayers, which does the trade. Row k of the list stands for TeamListTeams[k],
 * so both selecting a team and reading the choice go through that index. The dialog keeps
 * references to the program and the hand-over, so both must outlive it.
 */
#include "roster/moves/trade_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text/text_encoding.h"
#include "roster/moves/roster_moves.h"

namespace bb {

namespace {

// The view's text is Windows-1252, while fromStdString expects UTF-8: without the conversion
// accented names would be garbled.
QString Shown(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

}  // namespace

TradePlayerWindow::TradePlayerWindow(Program& p, const RosterHandoff& h, QWidget* parent)
    : QDialog(parent), p_(p), h_(h) {
  setObjectName("ZTTRADEPLAYER");
  setWindowTitle("Trade Player");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  view_ = ActivateTradeWindow(p_, h_);
  auto* layout = new QVBoxLayout(this);
  label1_ = new QLabel(Shown(view_.Label1), this);
  label1_->setObjectName("Label1");
  QFont bold = label1_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  label1_->setFont(bold);
  layout->addWidget(label1_);
  teams_ = new QListWidget(this);
  teams_->setObjectName("TEAMlist");
  // Rows keep the order of TeamListLines; sorting the widget itself would part them from
  // TeamListTeams.
  for (const std::string& line : view_.TeamListLines) teams_->addItem(Shown(line));
  teams_->setMinimumHeight(320);
  layout->addWidget(teams_);
  auto* hint = new QLabel("Highlight a new team, and select trade.", this);
  layout->addWidget(hint);
  auto* buttons = new QHBoxLayout;
  trade_ = new QPushButton(Shown(view_.TradeCaption), this);
  trade_->setObjectName("TradeCommand");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  buttons->addWidget(trade_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(trade_, &QPushButton::clicked, this, [this] { TradeClicked(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(420, 520);
}

bool TradePlayerWindow::SelectTeam(int team) {
  for (std::size_t k = 0; k < view_.TeamListTeams.size(); ++k) {
    if (view_.TeamListTeams[k] != team) continue;
    teams_->setCurrentRow(static_cast<int>(k));
    return true;
  }
  return false;
}

void TradePlayerWindow::TradeClicked() {
  const int row = teams_->currentRow();
  // With no current row, currentRow() is -1 and the team becomes 0, which TradeMarkedPlayers
  // refuses with a message.
  const int team = row >= 0 && static_cast<std::size_t>(row) < view_.TeamListTeams.size()
                       ? view_.TeamListTeams[static_cast<std::size_t>(row)]
                       : 0;
  // True also covers a trade that could not be saved, so a closed window does not prove that one
  // was made.
  if (TradeMarkedPlayers(p_, h_, team)) accept();
}

void OpenTradePlayerWindow(Program& p, QWidget* parent, const RosterHandoff& h) {
  TradePlayerWindow window(p, h, parent);
  window.exec();
}

}  // namespace bb

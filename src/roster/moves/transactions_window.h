// The transactions desk window ("Master Transactions List"): the teams in use, the
// chosen team's roster, the chosen player's dates, inactive periods, targets and
// status, and the roster commands. Everything it shows comes from the desk's engine.
#pragma once

#include <array>
#include <functional>

#include <QDialog>

#include "roster/moves/transaction_commands.h"
#include "roster/moves/transactions.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

// The editors of other areas, opened over the desk (empty: not there yet).
struct TransactionsOpeners {
  std::function<void(QWidget*)> playerEditor;
  std::function<void(QWidget*)> statEditor;
};

class TransactionsWindow : public QDialog {
 public:
  TransactionsWindow(Program& p, TransactionsOpeners openers, QWidget* parent = nullptr);

  // The activation: the team list rebuilt and its first team shown (unless skipped).
  void Activate();
  // Shows the team at row `row` of the team list; chooses the player of a line.
  void ChooseTeamRow(int row);
  void ChoosePlayerLine(int line);
  const TransactionsDesk& Desk() const { return desk_; }
  QListWidget* TeamList() const { return teams_; }
  QListWidget* PlayerList() const { return players_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Build();
  void ShowTeam(const TransactionTeamView& v);
  void ShowPlayer();
  void After(const TransactionOutcome& o);
  void OpenWindow(TransactionWindow kind);
  void StoreTargetBox(int which);

  Program& p_;
  TransactionsOpeners openers_;
  TransactionsDesk desk_;
  TransactionHandoff handoff_;
  QListWidget* teams_ = nullptr;
  QListWidget* players_ = nullptr;
  QGroupBox* frame_ = nullptr;
  QGroupBox* status_ = nullptr;
  QLabel* rosterLabel_ = nullptr;
  QLabel* playerLabel_ = nullptr;
  std::array<QComboBox*, 4> availability_{};
  std::array<std::array<QComboBox*, 4>, 5> inactive_{};
  std::array<QLineEdit*, 4> targets_{};
  QCheckBox* active_ = nullptr;
  QCheckBox* withBatters_ = nullptr;
  QCheckBox* withPitchers_ = nullptr;
  QPushButton* ratings_ = nullptr;
  QPushButton* realStats_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* release_ = nullptr;
  QPushButton* trade_ = nullptr;
  QPushButton* draft_ = nullptr;
};

void OpenTransactionsWindow(Program& p, QWidget* parent, TransactionsOpeners openers);

}  // namespace bb

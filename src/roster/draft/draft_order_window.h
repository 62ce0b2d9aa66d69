// The draft order window ZTDRAFTORDER: rounds, style and the team owning every pick,
// the player each made pick took, and its Tools (clear, random order, results).
#pragma once

#include <QDialog>
#include <functional>

#include "roster/draft/draft_order.h"

class QComboBox;
class QRadioButton;
class QTableView;

namespace bb {

struct Program;
class TextGridModel;

class DraftOrderWindow : public QDialog {
  Q_OBJECT
 public:
  explicit DraftOrderWindow(Program& p, QWidget* parent = nullptr);
  void Activate();
  void CellClicked(int row, int column);
  const DraftOrderState& State() const { return s_; }

 signals:
  // A pick was cancelled: the pool was rebuilt, the draft screen's list is stale.
  void PoolRebuilt();

 private:
  void DrawGrid();

  Program& p_;
  DraftOrderState s_;
  bool filling_ = false;
  QRadioButton* styles_[2] = {};
  QComboBox* rounds_ = nullptr;
  QComboBox* teams_ = nullptr;
  QTableView* grid_ = nullptr;
  TextGridModel* model_ = nullptr;
};

// From the main menu: the pool is built first, under the wait cursor.
void OpenDraftOrderWindowFromMenu(Program& p, QWidget* parent);
// From the draft screen (the caller saves and rereads the draft log around it).
void OpenDraftOrderWindow(Program& p, QWidget* parent, const std::function<void()>& poolRebuilt = {});

}  // namespace bb

// ZTEDITDISPLAY, "Edit Display Selections": the players of the roster grid's last
// build, and for the one picked whether he is listed with the batters and with the
// pitchers. Its rules are EditDisplaySelections (roster/edit_display.h).
#pragma once

#include <vector>

#include <QDialog>

#include "roster/edit_display.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

class ZTEDITDISPLAY : public QDialog {
  Q_OBJECT
 public:
  ZTEDITDISPLAY(Program& p, int slot, std::vector<int> listPlayerIndex, QWidget* parent = nullptr);

  QListWidget* PlayerList() const { return list_; }
  QCheckBox* BatterCheck() const { return batter_; }
  QCheckBox* PitcherCheck() const { return pitcher_; }
  QPushButton* OkButton() const { return ok_; }
  const EditDisplaySelections& Selections() const { return model_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Activate();
  void ShowChoices(const DisplayChoices& c);

  EditDisplaySelections model_;
  QListWidget* list_ = nullptr;
  QCheckBox* batter_ = nullptr;
  QCheckBox* pitcher_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// Shows the window modally for the grid's last build of `slot`.
void OpenEditDisplayWindow(Program& p, QWidget* parent, int slot, const std::vector<int>& listPlayerIndex);

}  // namespace bb

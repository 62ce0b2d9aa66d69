// The league games summary window: every played game as a line under a heading,
// a game's box score on a double click, "View/Print" for the whole list.
#pragma once

#include <QDialog>

#include "reports/league/summaries/league_games_summary.h"

class QLabel;
class QListView;
class QPushButton;
class QStringListModel;

namespace bb {

struct Program;

class ZtLeagueGamesSummary : public QDialog {
  Q_OBJECT
 public:
  ZtLeagueGamesSummary(Program& p, QWidget* parent = nullptr);
  QListView* BoxList() const { return boxList_; }
  QLabel* HeaderLabel() const { return header_; }
  QPushButton* BuildCommand() const { return viewPrint_; }
  const LeagueGamesSummary& Summary() const { return s_; }
  // The double click on a line (from 0).
  void OpenLine(int line);

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void BuildBoxList();

  Program& p_;
  LeagueGamesSummary s_;
  QLabel* header_ = nullptr;
  QListView* boxList_ = nullptr;
  QStringListModel* lines_ = nullptr;
  QPushButton* viewPrint_ = nullptr;
  QPushButton* exit_ = nullptr;
};

void OpenLeagueGamesSummaryWindow(Program& p, QWidget* parent);

}  // namespace bb

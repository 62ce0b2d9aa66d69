// The player card window ZTPLAYER: the header labels, the list of the other players
// the opener had on show, the ratings grid and the eight tabs, filled from the
// engine's models (roster/player_card/). It is kept when "&Ok" hides it and made
// anew after the person closes it with its close box.
#pragma once

#include <QDialog>

#include <array>
#include <map>
#include <string>

#include "game/player_card_request.h"
#include "roster/player_card/card_header.h"
#include "roster/player_card/card_open.h"
#include "roster/player_card/vs_team_grids.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;

namespace bb {

struct Program;
struct TextGrid;
class TextGridModel;
class CardDepthTabs;
class CardHistoryTab;
class CardPicture;

class ZTPLAYER : public QDialog {
 public:
  ZTPLAYER(Program& p, QWidget* parent);

  // Takes the opener's request and refreshes the card (the window's activation).
  void Activate(const PlayerCardRequest& request);

  // For tests and the openers.
  QTabWidget* Tabs() const { return tabs_; }
  QListWidget* PlayerList() const { return list_; }
  QLabel* Label(const std::string& name) const;
  const TextGrid& Grid(const std::string& name) const;
  const CardHeader& Header() const { return header_; }
  void PlayerListClicked(int row);
  void InternetClicked();
  void OkClicked();
  // The header's clickable labels.
  void OriginalTeamClicked();
  void HomeParkClicked();
  void InjuryClicked();
  void BatsClicked();

  CardDepthTabs& Depth() const { return *depth_; }
  CardHistoryTab& History() const { return *history_; }
  CardPicture& Picture() const { return *picture_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The deeper tabs (batting and pitching grids, fielding, game logs) place their
  // grids and labels among the card's own.
  friend class CardDepthTabs;
  friend class CardHistoryTab;
  friend class CardPicture;
  void Build();
  QTableView* AddGrid(QWidget* parent, const std::string& name);
  QLabel* AddLabel(QWidget* parent, const std::string& name);
  void ShowGrid(const std::string& name, const TextGrid& grid, bool accent = true);
  void ShowLabel(const std::string& name, const CardLabel& label);
  void DisplayPlayerHeader();
  // The shown player's entry of the list is the current one.
  void MarkListedPlayer();
  void FillTab(CardTab tab);
  void TabClicked(int index);
  void ShowBatting();
  void ShowPitching();
  void ShowVsTeam(const VsTeamGrids& grids);
  // The roster window is on show (the editors of the header open only from it).
  bool RosterWindowShown() const;
  // After a child window: the card refreshed as at a showing.
  void Refresh();

  Program& p_;
  PlayerCardRequest request_;
  CardHeader header_;
  bool suppressTabClick_ = false;
  int vsTeamTab_ = 0;
  QTabWidget* tabs_ = nullptr;
  QTabWidget* vsTeamTabs_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* internet_ = nullptr;
  std::map<std::string, QLabel*> labels_;
  std::map<std::string, QTableView*> views_;
  std::map<std::string, TextGridModel*> models_;
  CardDepthTabs* depth_ = nullptr;
  CardHistoryTab* history_ = nullptr;
  CardPicture* picture_ = nullptr;
};

}  // namespace bb

// The opening page on screen: one canvas draws the page's display list (standings,
// panel, labels, frames, pictures) and real controls stand where the paint placed
// them: the view, panel and league lists, the standings' scroll bar, the grid under
// the standings, the playoff bracket button and the teams, players and seasons lists.
#pragma once

#include <QWidget>

#include <functional>

#include "page/page_model.h"
#include "page/page_paint.h"

class QComboBox;
class QListView;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTableView;

namespace bb {

struct Program;
class FieldCanvasWidget;
class TextGridModel;
class OpeningPlayerListModel;

struct PageAction;

// The windows of other areas a click leads to, opened by the window that holds the page.
enum class PageWindow { Rosters, GameScreen, Rules };

class OpeningPageWidget : public QWidget {
  Q_OBJECT
 public:
  OpeningPageWidget(Program& p, QWidget* parent = nullptr);
  ~OpeningPageWidget() override;

  // Paints the page for a window whose command bar's first label stands at
  // `commandTop` and is `commandHeight` high (pixels), then shows it.
  PagePaintResult Repaint(int commandTop, int commandHeight);
  OpeningPageModel& Model() { return model_; }
  // Where the paint put a control, in this widget's pixels.
  QRect PixelRectOf(const std::string& name) const;

  // Opens the rosters of CurrentTeam or the game screen of the game just set up.
  std::function<void(PageWindow)> openWindow;
  // Runs what a click or a list choice came to.
  void Run(const PageAction& action);

  QComboBox* ViewList() const { return viewList_; }
  QComboBox* LeagueList() const { return leagueList_; }
  QComboBox* PanelList() const { return panelList_; }
  QScrollBar* StandingsScroll() const { return scroll_; }
  QTableView* Grid() const { return grid_; }
  QPushButton* LeagueCommand() const { return leagueCommand_; }

 private:
  void PlaceControls();
  void FillLists();
  void Clicked(const ItemId& item, int row);

  Program& p_;
  OpeningPageModel model_;
  FieldCanvasWidget* canvas_ = nullptr;
  QComboBox* viewList_ = nullptr;
  QComboBox* panelList_ = nullptr;
  QComboBox* leagueList_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QTableView* grid_ = nullptr;
  TextGridModel* gridModel_ = nullptr;
  QPushButton* bracket_ = nullptr;
  QPushButton* leagueCommand_ = nullptr;
  QWidget* openingPicture_ = nullptr;
  QListWidget* teamList_ = nullptr;
  QListView* playerList_ = nullptr;
  OpeningPlayerListModel* playerModel_ = nullptr;
  QListWidget* seasonList_ = nullptr;
  int commandTop_ = 0, commandHeight_ = 26;
  bool filling_ = false;
};

}  // namespace bb

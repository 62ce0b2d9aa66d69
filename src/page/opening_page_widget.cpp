/*
 * Hosts the opening page: a canvas draws the page model, and ordinary Qt controls are laid over it
 * where the model has items of the same names. Repaint refills the lists, passes the measured
 * sizes to PaintNews, then copies the resulting choices, grid and positions back to the controls.
 * User input is turned into a PageAction and goes through Run, which repaints or opens the window
 * asked for. The flag filling_ marks changes made by the code itself, so that they do not come
 * back as user choices. The page state has to be prepared before Repaint, since the lists and the
 * player model read it directly.
 */
#include "page/opening_page_widget.h"

#include <QAbstractListModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QHeaderView>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "game/field_canvas_widget.h"
#include "page/page_bottom_grid.h"
#include "game/control_qt/single_game_window.h"
#include "page/page_actions.h"
#include "platform/desktop/colour_qt.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/text/text_encoding.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "roster/player_card_window.h"

namespace bb {

// The players list: one entry per row of the page's player grid, read where it is.
class OpeningPlayerListModel : public QAbstractListModel {
 public:
  OpeningPlayerListModel(const Program& p, QObject* parent) : QAbstractListModel(parent), p_(p) {}
  // The grid is changed without this model being told, so a full reset is what makes the view ask
  // for the row count and texts again.
  void Refresh() {
    beginResetModel();
    endResetModel();
  }
  // Grid row 0 holds the headings and is not an entry: 751 grid rows give 750 entries, and a grid
  // of one row or none gives an empty list. A valid parent has no children, as the list is flat.
  int rowCount(const QModelIndex& parent = {}) const override {
    if (parent.isValid() || !p_.page) return 0;
    const int rows = p_.page->OpeningPlayerGrid.Rows();
    return rows > 1 ? rows - 1 : 0;
  }
  // Entry 0 is grid row 1, and its text is in column 1. The bounds are tested again because the
  // grid may have shrunk since the last Refresh, while the view still asks for old rows.
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const TextGrid& g = p_.page->OpeningPlayerGrid;
    const int row = index.row() + 1;
    if (row >= g.Rows() || g.Columns() < 2) return {};
    return QString::fromStdString(Cp1252ToUtf8(g.Cell(row, 1)));
  }

 private:
  const Program& p_;
};

namespace {

// The lists under the pictures, in pixels.
constexpr int kListWidth = 112;
// This width stays fixed; the room the chosen league's text needs is handed to the painting
// separately, as leagueTextWidth.
constexpr int kLeagueListWidth = 104;

// Order and count are kept, empty texts included, so a row number in the control is also the index
// into the page's vector.
QStringList Entries(const std::vector<std::string>& texts) {
  QStringList out;
  for (const std::string& t : texts) out << QString::fromStdString(Cp1252ToUtf8(t));
  return out;
}

// The width a list needs to show its chosen entry whole.
int ShownEntryWidth(const QComboBox* list) {
  // The text alone would be too narrow: the style adds the frame and the drop-down arrow around
  // it, and how much depends on the style in use.
  const QFontMetrics metrics = list->fontMetrics();
  QStyleOptionComboBox option;
  option.initFrom(list);
  const QSize text(metrics.horizontalAdvance(list->currentText()), metrics.height());
  return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, list).width();
}

}  // namespace

// Creates the controls and their connections, but leaves the lists that depend on the league empty
// and places nothing; the first Repaint does both.
OpeningPageWidget::OpeningPageWidget(Program& p, QWidget* parent) : QWidget(parent), p_(p), model_(std::make_unique<QtTextMeasure>()) {
  setObjectName(QStringLiteral("OpeningPage"));
  canvas_ = new FieldCanvasWidget(model_, this);
  canvas_->setObjectName(QStringLiteral("OpeningPageCanvas"));
  // A drawn item has no rows, so 0 is passed; the grid's own handler below supplies a real row.
  canvas_->onClick = [this](const ItemId& item) { Clicked(item, 0); };

  viewList_ = new QComboBox(this);
  viewList_->setObjectName(QStringLiteral("StandingsPictureList"));
  viewList_->addItems({QStringLiteral("Recent Games"), QStringLiteral("Headlines"), QStringLiteral("Upcoming")});
  panelList_ = new QComboBox(this);
  panelList_->setObjectName(QStringLiteral("LeaderPictureList"));
  leagueList_ = new QComboBox(this);
  leagueList_->setObjectName(QStringLiteral("OpeningLeagueList"));
  // A choice in a list is kept in the settings and shown at once.
  using Chooser = PageAction (*)(Program&, OpeningPageModel&, int);
  for (auto [list, chosen] : {std::pair<QComboBox*, Chooser>{viewList_, ViewListChosen},
                              std::pair<QComboBox*, Chooser>{panelList_, PanelListChosen},
                              std::pair<QComboBox*, Chooser>{leagueList_, LeagueListChosen}}) {
    // The signal `activated` reports a choice by the user, not an index set by code. The handler
    // is captured by value because the loop variable is gone when the signal arrives.
    connect(list, &QComboBox::activated, this, [this, chosen](int index) {
      if (!filling_) Run(chosen(p_, model_, index));
    });
  }
  scroll_ = new QScrollBar(Qt::Horizontal, this);
  scroll_->setObjectName(QStringLiteral("StandingsScroll"));
  // Setting the range moves the bar from its initial 0 to 1. The signal is connected after that,
  // so this first move does not run an action on a page that is not painted yet.
  scroll_->setRange(1, 2);
  scroll_->setPageStep(1);
  // Unlike the lists' `activated`, valueChanged is also sent when code moves the bar, so the test
  // of filling_ matters here.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    if (!filling_) Run(StandingsScrolled(p_, model_, value));
  });
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("OpeningGrid"));
  gridModel_ = new TextGridModel(grid_);
  grid_->setModel(gridModel_);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setShowGrid(false);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The minimum has to be lowered first: a header raises a default size that lies below its
  // minimum, and the rows would then be taller than the page's label height.
  grid_->verticalHeader()->setMinimumSectionSize(10);
  grid_->verticalHeader()->setDefaultSectionSize(TwipsToPixels(kPageLabelHeight));
  // Texts are cut at their cell's edge, as the grid's columns are laid out by share
  // of its width (the last one may reach past it).
  grid_->setTextElideMode(Qt::ElideNone);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setWordWrap(false);
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    Clicked(ItemId{"OpeningGrid", 0}, index.row());
  });
  bracket_ = new QPushButton(QStringLiteral("Playoff Bracket"), this);
  bracket_->setObjectName(QStringLiteral("PlayoffBracketCommand"));
  leagueCommand_ = new QPushButton(QStringLiteral("L"), this);
  leagueCommand_->setObjectName(QStringLiteral("LeagueCommand"));
  connect(leagueCommand_, &QPushButton::clicked, this, [this] { Run(LeagueButtonClicked(p_)); });

  openingPicture_ = new QWidget(this);
  openingPicture_->setObjectName(QStringLiteral("OpeningPicture"));
  auto* lists = new QVBoxLayout(openingPicture_);
  teamList_ = new QListWidget(openingPicture_);
  teamList_->setObjectName(QStringLiteral("OpeningTeamList"));
  playerList_ = new QListView(openingPicture_);
  playerList_->setObjectName(QStringLiteral("OpeningPlayerList"));
  playerModel_ = new OpeningPlayerListModel(p_, playerList_);
  playerList_->setModel(playerModel_);
  // The view can measure one entry and use its height for the rest, which keeps a list of
  // thousands of players quick to lay out.
  playerList_->setUniformItemSizes(true);
  seasonList_ = new QListWidget(openingPicture_);
  seasonList_->setObjectName(QStringLiteral("OpeningSeasonList"));
  connect(teamList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Run(TeamListChosen(p_, teamList_->row(item))); });
  connect(playerList_, &QListView::clicked, this,
          [this](const QModelIndex& index) { Run(PlayerListChosen(p_, index.row())); });
  lists->addWidget(teamList_);
  lists->addWidget(playerList_);
  lists->addWidget(seasonList_);
  openingPicture_->hide();
  setMouseTracking(true);
}

OpeningPageWidget::~OpeningPageWidget() = default;

// The model works in twips and the widgets in pixels. A name the model does not hold gives an
// empty rectangle.
QRect OpeningPageWidget::PixelRectOf(const std::string& name) const {
  const DisplayItem* item = model_.Find(name);
  if (item == nullptr) return {};
  const TwipRect r = model_.AbsoluteRect(*item);
  return QRect(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width), TwipsToPixels(r.height));
}

// Reloads the texts from the prepared page state. The team list, player list and season list lose
// their selection here, and the panel list's choice is set later, in Repaint, from the model.
void OpeningPageWidget::FillLists() {
  filling_ = true;
  const OpeningPageLists& lists = p_.page->Lists;
  {
    // Clearing and refilling move the current index several times; the blocker keeps these passing
    // values from reaching a listener.
    QSignalBlocker block(panelList_);
    panelList_->clear();
    panelList_->addItems(Entries(lists.PanelEntries));
  }
  {
    QSignalBlocker block(leagueList_);
    leagueList_->clear();
    leagueList_->addItems(Entries(lists.LeagueEntries));
    // An index past the end selects nothing: with three league entries, 2 selects the last one and
    // 3 becomes -1.
    leagueList_->setCurrentIndex(p_.page->LeagueListIndex < leagueList_->count() ? p_.page->LeagueListIndex : -1);
  }
  teamList_->clear();
  teamList_->addItems(Entries(lists.TeamEntries));
  // The seasons list names the league by its place under the Seasons folder.
  seasonList_->clear();
  // An empty text adds no row, so the list stays empty instead of showing a blank line that could
  // be clicked.
  if (const std::string season = SeasonListText(p_); !season.empty()) seasonList_->addItem(QString::fromStdString(season));
  playerModel_->Refresh();
  // A drop-down opens as wide as its widest entry, whatever the list's own width.
  for (QComboBox* list : {viewList_, panelList_, leagueList_}) {
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
    // The two extra average characters leave some space beside the longest text.
    list->view()->setMinimumWidth(widest + 2 * metrics.averageCharWidth());
  }
  filling_ = false;
}

// The order matters: lists are filled before they are measured, PaintNews needs the measurements,
// and the controls are set from the model it leaves behind. Sizes go in as twips.
PagePaintResult OpeningPageWidget::Repaint(int commandTop, int commandHeight) {
  // Kept so that Run can repaint after a choice without the caller supplying the command strip's
  // place again.
  commandTop_ = commandTop;
  commandHeight_ = commandHeight;
  FillLists();
  PageGeometry geo;
  geo.windowWidth = PixelsToTwips(width());
  geo.windowHeight = PixelsToTwips(height());
  geo.commandTop = PixelsToTwips(commandTop);
  geo.commandHeight = PixelsToTwips(commandHeight);
  // The picture lists share one width, with 112 pixels as the floor: needs of 90 and 140 give 140,
  // needs of 80 and 100 give 112.
  geo.listWidth = PixelsToTwips(std::max({kListWidth, ShownEntryWidth(viewList_), ShownEntryWidth(panelList_)}));
  geo.listHeight = PixelsToTwips(viewList_->sizeHint().height());
  geo.leagueListWidth = PixelsToTwips(kLeagueListWidth);
  geo.leagueTextWidth = PixelsToTwips(ShownEntryWidth(leagueList_));
  geo.scrollWidth = PixelsToTwips(200);
  geo.scrollHeight = PixelsToTwips(scroll_->sizeHint().height());
  geo.bracketWidth = PixelsToTwips(bracket_->sizeHint().width());
  geo.bracketHeight = PixelsToTwips(bracket_->sizeHint().height());
  PagePaintResult result = PaintNews(p_, model_, geo);

  // Setting the scroll bar would otherwise send valueChanged, which runs a page action and could
  // start another repaint inside this one.
  filling_ = true;
  {
    QSignalBlocker a(viewList_), b(panelList_), c(scroll_);
    const int view = model_.ViewChoice;
    // A view choice outside the list, negative or too large, shows no entry instead of a wrong
    // one.
    viewList_->setCurrentIndex(view >= 0 && view < viewList_->count() ? view : -1);
    panelList_->setCurrentIndex(model_.PanelChoice < panelList_->count() ? model_.PanelChoice : -1);
    // The bar has just two positions, so a stored value other than 2 counts as 1.
    scroll_->setValue(model_.StandingsScrollValue == 2 ? 2 : 1);
  }
  filling_ = false;
  // The grid's contents must be in the Qt model before the layout is applied, since column widths
  // and the like belong to the rows and columns of the new grid.
  gridModel_->Set(model_.OpeningGrid);
  gridModel_->SetDefaultColours(0, 0xFFFFFF);
  ShowTextGridLayout(grid_, model_.OpeningGrid);
  PlaceControls();
  canvas_->update();
  return result;
}

// Follows the model's items by name, so a control appears where and when the painting placed its
// item. The names in the table must match the model's exactly; a control whose name is not found
// is hidden.
void OpeningPageWidget::PlaceControls() {
  canvas_->setGeometry(rect());
  struct Placed {
    const char* name;
    QWidget* widget;
  } placed[] = {{"StandingsPictureList", viewList_}, {"LeaderPictureList", panelList_}, {"OpeningLeagueList", leagueList_},
                {"StandingsScroll", scroll_},       {"OpeningGrid", grid_},          {"PlayoffBracketCommand", bracket_},
                {"LeagueCommand", leagueCommand_}};
  for (const Placed& p : placed) {
    const DisplayItem* item = model_.Find(p.name);
    if (item == nullptr || !model_.Shown(*item)) {
      p.widget->hide();
      continue;
    }
    p.widget->setGeometry(PixelRectOf(p.name));
    p.widget->show();
    // The canvas covers the whole widget, so a control that is shown must be lifted above it to be
    // seen and to receive clicks.
    p.widget->raise();
  }
  openingPicture_->hide();
}

// Two labels that switch what the page shows have handlers of their own and are tested first;
// other items are resolved by name and row. Whatever the handler answers is carried out by Run.
void OpeningPageWidget::Clicked(const ItemId& item, int row) {
  if (item.name == "RealLifeStandingsLabel") Run(RealLifeStandingsClicked(p_, model_));
  else if (item.name == kRegularPlayoffLeaderLabel) Run(RegularPlayoffLeaderClicked(p_, model_));
  else Run(ResolvePageClick(p_, model_, item, row));
}

// Carries out what a click or choice resolved to. For actions that need preparing, BeginPageAction
// comes first and a false answer ends the action before a window opens. The openWindow callback
// may be unset, so it is tested before each call.
void OpeningPageWidget::Run(const PageAction& action) {
  switch (action.kind) {
    case PageActionKind::Repaint: Repaint(commandTop_, commandHeight_); return;
    case PageActionKind::Roster:
      if (BeginPageAction(p_, action) && openWindow) openWindow(PageWindow::Rosters);
      return;
    case PageActionKind::Card: {
      PlayerCardRequest request;
      // The request is filled in by BeginPageAction, so the card cannot be shown before it.
      // Returning here also skips EndPageAction, which is paired with a successful beginning.
      if (!BeginPageAction(p_, action, &request)) return;
      ShowPlayerCardWindow(p_, this, request);
      EndPageAction(p_, action);
      return;
    }
    // No window is opened from here and the answer is not needed: BeginPageAction is the whole
    // action.
    case PageActionKind::BoxScore: BeginPageAction(p_, action); return;
    case PageActionKind::RosterHub:
      if (BeginPageAction(p_, action) && openWindow) openWindow(PageWindow::Rosters);
      return;
    case PageActionKind::Rules:
      if (openWindow) openWindow(PageWindow::Rules);
      // The repaint happens even when no callback is set, and picks up what the rules window may
      // have changed on the page.
      Repaint(commandTop_, commandHeight_);
      return;
    case PageActionKind::GamePreview: {
      if (!BeginPageAction(p_, action)) return;
      // The game starts only when the preview closes with answer 1; another answer leaves without
      // calling StartPageGame. The game screen then opens only if the start reports success, so a
      // refused game leaves the user on this page.
      GamePreviewDialog preview(p_, this);
      preview.exec();
      if (preview.answer != 1) return;
      // A refusal has told the person why (the roster check's own message).
      if (StartPageGame(p_, action.scheduleGame).started && openWindow) openWindow(PageWindow::GameScreen);
      return;
    }
    // Other kinds of action ask nothing of this widget, so a click that leads nowhere leaves the
    // page as it is, without a repaint.
    default: return;
  }
}

}  // namespace bb

/*
 * Runs the player card dialog: it builds the widgets once, then refills them for each player.
 * Activate takes a request, points the working set at the player, fills the list, refreshes the
 * header and opens the chosen tab; list and tab clicks later repeat parts of that path. The
 * working set's RosterIndex is the current player, shared with the editor windows, while request_
 * keeps the slot, team and list. The header has to be refreshed before the grids, because it sets
 * header_, from which they take colours and the career option. ShowPlayerCardWindow is the entry
 * point and reuses a hidden card where it can.
 */
#include "roster/player_card_window.h"
#include "platform/desktop/desktop_open_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

#include "platform/desktop/colour_qt.h"
#include "platform/grid/text_grid_model_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "roster/player_card/bats_diagnostic.h"
#include "roster/player_card/batting_season_grid.h"
#include "roster/player_card/card_common.h"
#include "roster/player_card/card_tabs/card_depth_tabs_qt.h"
#include "roster/player_card/card_tabs/card_history_tab_qt.h"
#include "roster/player_card/card_tabs/card_picture_qt.h"
#include "roster/player_card/card_open.h"
#include "roster/player_card/pitching_season_grids.h"
#include "roster/player_card/vs_team_grids.h"
#include "roster/player_card_editor_windows.h"
#include "roster/player_card_window_qt.h"
#include "roster/player_card/usage_rules_qt.h"
#include "store/gameday/durability.h"
#include "store/league/data_folders.h"
#include "store/settings/settings.h"

namespace bb {
namespace {


constexpr int kWidth = 1260;
constexpr int kHeight = 770;
constexpr int kLeftWidth = 220;
constexpr int kRightLeft = 240;
// 1260 - 240 - 10 leaves 1010 pixels for the header and tabs.
constexpr int kRightWidth = kWidth - kRightLeft - 10;
constexpr int kMonthGridWidth = 320;  // pixels

QString Shown(const std::string& recordText) { return QString::fromStdString(Cp1252ToUtf8(recordText)); }

// A static object, so the reference Grid returns for an unknown name stays valid after the call.
const TextGrid& EmptyGrid() {
  static const TextGrid empty;
  return empty;
}

// A negative colour means none given: the text colour then stays as it was, and a negative
// background turns filling off so that the card shows through.
void Paint(QWidget* w, std::int32_t fore, std::int32_t back) {
  QPalette pal = w->palette();
  // A text straight on the card reads on what is under it, picture or not.
  if (fore >= 0 && back < 0) fore = TextColourOnWindow(*w, fore);
  if (fore >= 0) pal.setColor(QPalette::WindowText, ToQColor(fore));
  if (back >= 0) pal.setColor(QPalette::Window, ToQColor(back));
  w->setAutoFillBackground(back >= 0);
  w->setPalette(pal);
}

// The search words of the web button.
std::string SearchWords(const PlayerRecord& r) {
  // The names are trimmed so that padding in the record does not end up in the search: the result
  // reads like "Baseball 1998 John Smith".
  return "Baseball " + std::to_string(r.StatYear) + " " + Trim(r.FirstName) + " " + Trim(r.LastName);
}

}  // namespace

ZTPLAYER::ZTPLAYER(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  // ShowPlayerCardWindow looks for a kept card by this name, so the two must stay the same.
  setObjectName("ZTPLAYER");
  setModal(true);
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, p_.folders.BackgroundPictureFile);
  setFixedSize(kWidth, kHeight);
  Build();
}

// Creates a grid and files its view and model under one name, by which the rest of the card
// reaches them. The name must be unique, since a second grid of the same name would take the first
// one's place in the maps.
QTableView* ZTPLAYER::AddGrid(QWidget* parent, const std::string& name) {
  auto* view = new QTableView(parent);
  view->setObjectName(QString::fromStdString(name));
  auto* model = new TextGridModel(view);
  view->setModel(model);
  // Qt's own headers are hidden because a TextGrid carries its header texts in its cells.
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(18);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->setFont(QFont("Arial", 8));
  view->setTextElideMode(Qt::ElideNone);
  views_[name] = view;
  models_[name] = model;
  return view;
}

QLabel* ZTPLAYER::AddLabel(QWidget* parent, const std::string& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromStdString(name));
  label->setFont(QFont("Arial", 9));
  labels_[name] = label;
  return label;
}

// Returns null for an unknown name. Code in this class that indexes labels_ directly has no such
// answer and relies on the names Build has added.
QLabel* ZTPLAYER::Label(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

const TextGrid& ZTPLAYER::Grid(const std::string& name) const {
  const auto found = models_.find(name);
  return found == models_.end() ? EmptyGrid() : found->second->Grid();
}

// Called once, from the constructor. The names given here are the keys used by the display methods
// and the event filter, so renaming a widget means renaming its uses too.
void ZTPLAYER::Build() {
  // The list of players on the left, the ratings under it.
  auto* players = AddLabel(this, "Label8");
  players->setText("Players");
  players->setGeometry(10, 8, kLeftWidth, 18);
  list_ = new QListWidget(this);
  list_->setObjectName("PlayerList");
  list_->setFont(QFont("Arial", 9));
  list_->setGeometry(10, 28, kLeftWidth, 290);
  // Passes the row number, which stands for a place in request_.listPlayers; Activate keeps the
  // two in step.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { PlayerListClicked(list_->row(item)); });
  AddLabel(this, "RatingLabel")->setGeometry(10, 324, kLeftWidth, 18);
  // Room for 25 rows of 16 pixels plus 4 for the border, 404 in all. The scroll bars are switched
  // off below, so further rows would be out of reach.
  AddGrid(this, "RatingsGrid")->setGeometry(10, 344, kLeftWidth, 25 * 16 + 4);
  views_["RatingsGrid"]->verticalHeader()->setDefaultSectionSize(16);
  for (QTableView* view : {views_["RatingsGrid"]}) {
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

  // The header.
  auto* name = AddLabel(this, "PLAYERLABEL");
  QFont big("Arial", 16);
  big.setBold(true);
  name->setFont(big);
  name->setAlignment(Qt::AlignCenter);
  name->setGeometry(kRightLeft, 8, kRightWidth, 32);
  AddLabel(this, "LeagueRankLabel")->setGeometry(kRightLeft + 200, 42, kRightWidth - 400, 18);
  labels_["LeagueRankLabel"]->setAlignment(Qt::AlignCenter);
  AddLabel(this, "PositionLabel")->setGeometry(kRightLeft + 300, 62, kRightWidth - 600, 18);
  labels_["PositionLabel"]->setAlignment(Qt::AlignCenter);
  const std::array<const char*, 8> leftColumn{"BatsLabel",      "ThrowsLabel",  "HeightWeightLabel", "ContractLabel",
                                              "SalaryLabel",    "InjuryOutLabel", "CatcherLabel",    "AvailableLabel"};
  const std::array<const char*, 7> rightColumn{"PARKlabel",         "ParkLabel2",        "PlayerNicknameLabel",
                                               "OriginalTeamLabel", "AcquiredFromLabel", "NotesLabel",
                                               "HighlightLabel"};
  for (std::size_t i = 0; i < leftColumn.size(); ++i) {
    const int row = static_cast<int>(i);
    // Two labels to a line, filled left to right: number 3, the contract, goes to x = 240 + 10 +
    // 240 = 490 and y = 84 + 24 = 108.
    AddLabel(this, leftColumn[i])->setGeometry(kRightLeft + 10 + (row % 2) * 240, 84 + (row / 2) * 24, 236, 20);
  }
  for (std::size_t i = 0; i < rightColumn.size(); ++i)
    AddLabel(this, rightColumn[i])->setGeometry(kRightLeft + 500, 84 + static_cast<int>(i) * 16, kRightWidth - 620, 16);
  for (const char* clickable : {"InjuryOutLabel", "PARKlabel", "OriginalTeamLabel"}) {
    labels_[clickable]->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so the mouse press is caught by this dialog's eventFilter.
    labels_[clickable]->installEventFilter(this);
  }
  // The bats label answers a click only while the developer check is on; it shows
  // no pointer of its own.
  labels_["BatsLabel"]->installEventFilter(this);

  // The tabs.
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  tabs_->setGeometry(kRightLeft, 200, kRightWidth, 520);
  // The order must match the values of CardTab, because tab indexes are cast to and from that type
  // when tabs are opened and clicked.
  const std::array<const char*, 8> captions{"Batting", "Pitching", "Fielding", "vs Team", "Game Logs", "Manager", "Usage", "History"};
  std::array<QWidget*, 8> pages{};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    pages[i] = new QWidget(tabs_);
    tabs_->addTab(pages[i], captions[i]);
  }
  const int inner = kRightWidth - 12;
  // No pointer is kept: the page owns the object, and FillTab finds it by its type.
  new UsageRulesTab(p_, pages[5]);
  AddGrid(pages[0], "BATgrid")->setGeometry(4, 8, inner, 5 * 18 + 6);

  AddGrid(pages[1], "PITCHgrid")->setGeometry(4, 8, inner, 5 * 18 + 6);
  AddGrid(pages[1], "pitchLR(1)")->setGeometry(4, 120, 420, 4 * 18 + 6);
  AddGrid(pages[1], "pitchLR(2)")->setGeometry(4, 204, 420, 4 * 18 + 6);
  AddGrid(pages[1], "PitcherMonthGrid")->setGeometry(440, 120, kMonthGridWidth + 4, 7 * 18 + 4);
  views_["PitcherMonthGrid"]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  views_["PitcherMonthGrid"]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AddLabel(pages[1], "NoHitterLabel")->setGeometry(440, 260, 400, 20);
  depth_ = new CardDepthTabs(*this, p_);
  depth_->Build(pages[0], pages[1], pages[2], pages[4]);
  history_ = new CardHistoryTab(*this, p_);
  history_->Build(pages[7]);
  // The picture at the header's right, the third colour's line under the header.
  picture_ = new CardPicture(*this, p_);
  picture_->Build(this, kWidth - 10 - CardPicture::kPhotoWidth, 44, kRightLeft, 194, kRightWidth);

  vsTeamTabs_ = new QTabWidget(pages[3]);
  vsTeamTabs_->setObjectName("vsTeamTab");
  vsTeamTabs_->setGeometry(4, 4, inner, 480);
  auto* vsBat = new QWidget(vsTeamTabs_);
  auto* vsPitch = new QWidget(vsTeamTabs_);
  vsTeamTabs_->addTab(vsBat, "Batting");
  vsTeamTabs_->addTab(vsPitch, "Pitching");
  AddGrid(vsBat, "HeaderVsTeamBatGrid")->setGeometry(4, 4, 700, 22);
  AddGrid(vsBat, "vsTeamBatGrid")->setGeometry(4, 26, 700, 420);
  AddGrid(vsPitch, "HeaderVsTeamPitchGrid")->setGeometry(4, 4, 700, 22);
  AddGrid(vsPitch, "vsTeamPitchGrid")->setGeometry(4, 26, 700, 420);
  for (const char* header : {"HeaderVsTeamBatGrid", "HeaderVsTeamPitchGrid"}) {
    QTableView* view = views_[header];
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setCursor(Qt::PointingHandCursor);
  }
  connect(views_["HeaderVsTeamBatGrid"], &QTableView::clicked, this, [this](const QModelIndex& at) {
    // Sorts a copy of the grid and shows that, since the model hands out its grid for reading. The
    // header grid has the same columns as the data grid, so the clicked column number serves for
    // both.
    TextGrid grid = models_["vsTeamBatGrid"]->Grid();
    SortVsTeamBatting(grid, at.column());
    ShowGrid("vsTeamBatGrid", grid);
  });
  connect(views_["HeaderVsTeamPitchGrid"], &QTableView::clicked, this, [this](const QModelIndex& at) {
    TextGrid grid = models_["vsTeamPitchGrid"]->Grid();
    SortVsTeamPitching(grid, at.column());
    ShowGrid("vsTeamPitchGrid", grid);
  });

  AddGrid(pages[6], "BattingUsageGrid")->setGeometry(20, 20, 200, 6 * 18 + 6);
  AddGrid(pages[6], "PitchingUsageGrid")->setGeometry(260, 20, 200, 6 * 18 + 6);
  AddLabel(pages[6], "BattingUsageWarningLabel")->setGeometry(20, 140, 220, 20);
  AddLabel(pages[6], "PitchingUsageWarningLabel")->setGeometry(260, 140, 220, 20);
  AddLabel(pages[6], "UsageConsecutiveLabel")->setGeometry(20, 170, 440, 20);
  for (const char* warning : {"BattingUsageWarningLabel", "PitchingUsageWarningLabel"}) Paint(labels_[warning], kCardRed, -1);
  // Connected after the pages are added: adding the first tab already raises currentChanged, which
  // would call TabClicked while the card is still being built.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { TabClicked(index); });

  // The buttons.
  internet_ = new QPushButton(this);
  internet_->setObjectName("InternetCommand");
  internet_->setGeometry(kRightLeft, 728, 220, 32);
  connect(internet_, &QPushButton::clicked, this, [this] { InternetClicked(); });
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("Command1");
  ok->setGeometry(kWidth - 130, 728, 120, 32);
  connect(ok, &QPushButton::clicked, this, [this] { OkClicked(); });
}

// Works on a copy so that the accent colours do not reach the caller's grid. The name must be one
// given to AddGrid.
void ZTPLAYER::ShowGrid(const std::string& name, const TextGrid& grid, bool accent) {
  TextGridModel* model = models_[name];
  TextGrid shown = grid;
  if (accent) {
    // The fixed rows take the accent once a player with a season is shown, white on
    // black before.
    shown.fixedForeColor = static_cast<std::uint32_t>(header_.RecolourGrids ? header_.AccentFore : kCardWhite);
    shown.fixedBackColor = static_cast<std::uint32_t>(header_.RecolourGrids ? header_.AccentBack : kCardBlack);
  }
  model->Set(std::move(shown));
  // Uses the model's grid and not the local copy, which has just been moved from.
  ShowTextGridLayout(views_[name], model->Grid());
}

// Text, tooltip, colours and visibility are all set each time, so text from the previous player
// does not linger. Colours given as negative follow the rule in Paint.
void ZTPLAYER::ShowLabel(const std::string& name, const CardLabel& label) {
  QLabel* l = labels_[name];
  l->setText(Shown(label.text));
  l->setToolTip(Shown(label.tooltip));
  Paint(l, label.fore, label.back);
  l->setVisible(label.visible);
}

// Points the card at a request and redraws it. It serves both a new opening and a refresh after an
// edit, so it has to cope with widgets that still show an earlier player.
void ZTPLAYER::Activate(const PlayerCardRequest& request) {
  request_ = request;
  WorkingSet& w = *p_.working;
  // These three fields tell the editor windows whom to edit, and RosterIndex is what the later
  // methods here read as the current player.
  w.TeamSlot = request.slot;
  w.CurrentTeam = request.team;
  w.RosterIndex = request.player;
  EnsurePhotoFolders(p_);
  const int slot = request.slot, index = request.player;
  const bool player = slot >= 1 && slot <= kSlotCount && index >= 1 && index <= kRosterPlaces;
  // Done before the header and tabs are displayed, so that they see the ratings worked out for
  // this player.
  if (player) {
    SetSeasonGamesAvailable(p_, slot, index);
    RateSlotPlayerFromStats(p_, slot, index);
  }
  // The free-agent pool's frame.
  TeamRecord& pool = p_.directory->TeamTable[99];
  pool.HomeBackColor = kCardBlack;
  pool.HomeForeColor = kCardWhite;
  pool.TeamCity = "Free Agent";
  pool.TeamNickname = "Free Agent";

  // The list: the opener's players (a single card lists nobody).
  list_->clear();
  // The loop below reads the caller's list while rebuilding this one, so the argument must not be
  // request_ itself, whose list has just been emptied. Refresh passes a copy for that reason.
  request_.listPlayers.clear();
  if (!request.singleCard && slot >= 1 && slot <= kSlotCount) {
    for (int listed : request.listPlayers) {
      // Skipped numbers are left out of both lists, so row n on screen remains entry n of
      // request_.listPlayers.
      if (listed < 1 || listed > kRosterPlaces) continue;
      request_.listPlayers.push_back(listed);
      const PlayerRecord& r = w.PlayerTable[U(slot)][U(listed)];
      list_->addItem(Shown(TrimRight(r.LastName) + "," + TrimRight(r.FirstName)));
    }
  }
  depth_->Activate(request_);
  history_->Activate();
  picture_->DisplayThirdColor(request.team);
  // Without a valid player the list and team colour are done, but the header and tabs are not
  // filled.
  if (!player) return;
  MarkListedPlayer();
  DisplayPlayerHeader();

  const CardOpening opening = OpeningTabOf(w.PlayerTable[U(slot)][U(index)], request);
  // Setting the current tab raises currentChanged, and TabClicked would then fill the tab a second
  // time. The tabs are filled explicitly because no signal comes when the wanted tab is already in
  // front.
  suppressTabClick_ = true;
  vsTeamTab_ = opening.vsTeamTab;
  for (CardTab tab : opening.filled) FillTab(tab);
  tabs_->setCurrentIndex(static_cast<int>(opening.tab));
  vsTeamTabs_->setCurrentIndex(vsTeamTab_);
  suppressTabClick_ = false;

  // The career tip, once an edition.
  SettingsRecord& s = p_.settings->record;
  // The edition year is stored and saved before the message appears, so the comparison fails at
  // the next opening and the tip is not repeated until the year differs.
  if (p_.rules->LeagueRules.DisplayCareerStats == 1 && s.Get(setting::CareerTipEdition) != p_.session.EditionYear) {
    s.Set(setting::CareerTipEdition, static_cast<std::int16_t>(p_.session.EditionYear));
    SaveSetupFile(p_);
    p_.Prompt().Message("Career totals include stats from your Career Encyclopedia added to stats from your current season.",
                        "Did You Know?");
  }
}

// Moves the highlight to the current player. setCurrentRow does not raise itemClicked, so this
// cannot start PlayerListClicked again; if a player is listed twice, the first row is marked.
void ZTPLAYER::MarkListedPlayer() {
  if (request_.singleCard) return;
  const auto at = std::find(request_.listPlayers.begin(), request_.listPlayers.end(), p_.working->RosterIndex);
  if (at != request_.listPlayers.end()) list_->setCurrentRow(static_cast<int>(at - request_.listPlayers.begin()));
}

// Refreshes what stands outside the tabs, along with the usage page and the no-hitter line. It
// must come before FillTab for a new player, since the tab displays read header_.
void ZTPLAYER::DisplayPlayerHeader() {
  CardHeaderInputs in;
  in.slot = request_.slot;
  in.rosterIndex = p_.working->RosterIndex;
  in.currentTeam = request_.team;
  in.draftMode = request_.draftMode;
  // The grid's two columns take 102 % of the width they are given.
  in.ratingsGridWidth = (kLeftWidth - 8) * 15 * 100 / 102;
  in.usageGridWidth = 196 * 15;
  header_ = DisplayPlayer(p_, in);
  setWindowTitle(Shown(header_.WindowCaption));
  internet_->setText(Shown(header_.InternetCaption));
  // The pairs point into header_, so they hold good only until it is next assigned.
  const std::pair<const char*, const CardLabel*> shown[] = {
      {"PLAYERLABEL", &header_.PLAYERLABEL},         {"LeagueRankLabel", &header_.LeagueRankLabel},
      {"HighlightLabel", &header_.HighlightLabel},   {"NoHitterLabel", &header_.NoHitterLabel},
      {"AvailableLabel", &header_.AvailableLabel},   {"NotesLabel", &header_.NotesLabel},
      {"ParkLabel2", &header_.ParkLabel2},           {"PARKlabel", &header_.PARKlabel},
      {"OriginalTeamLabel", &header_.OriginalTeamLabel}, {"PlayerNicknameLabel", &header_.PlayerNicknameLabel},
      {"AcquiredFromLabel", &header_.AcquiredFromLabel}, {"CatcherLabel", &header_.CatcherLabel},
      {"SalaryLabel", &header_.SalaryLabel},         {"ThrowsLabel", &header_.ThrowsLabel},
      {"BatsLabel", &header_.BatsLabel},             {"InjuryOutLabel", &header_.InjuryOutLabel},
      {"HeightWeightLabel", &header_.ratings.HeightWeightLabel}, {"RatingLabel", &header_.ratings.RatingLabel},
      {"PositionLabel", &header_.ratings.PositionLabel}, {"ContractLabel", &header_.ratings.ContractLabel},
  };
  for (const auto& [name, label] : shown) ShowLabel(name, *label);
  // Starts from the label's present font so that only the family changes and the size and bold set
  // in Build remain.
  QFont font = labels_["PLAYERLABEL"]->font();
  font.setFamily(QString::fromStdString(header_.PlayerFont));
  labels_["PLAYERLABEL"]->setFont(font);
  ShowGrid("RatingsGrid", header_.ratings.RatingsGrid);
  picture_->DisplayPlayerImage(request_.slot, p_.working->RosterIndex, request_.team);
  if (header_.PaceFilled) {
    ShowGrid("BattingUsageGrid", header_.pace.BattingUsageGrid);
    ShowGrid("PitchingUsageGrid", header_.pace.PitchingUsageGrid);
    ShowLabel("BattingUsageWarningLabel", header_.pace.BattingUsageWarningLabel);
    ShowLabel("PitchingUsageWarningLabel", header_.pace.PitchingUsageWarningLabel);
    ShowLabel("UsageConsecutiveLabel", header_.pace.UsageConsecutiveLabel);
  }
  // ShowLabel may just have painted the warnings in their own colours, so the red is put back
  // after each refresh.
  for (const char* warning : {"BattingUsageWarningLabel", "PitchingUsageWarningLabel"}) Paint(labels_[warning], kCardRed, -1);
}

// Replaces data and header grids together. They come from one build, which keeps the header
// columns lined up with the data below.
void ZTPLAYER::ShowVsTeam(const VsTeamGrids& grids) {
  ShowGrid("vsTeamBatGrid", grids.vsTeamBatGrid);
  ShowGrid("vsTeamPitchGrid", grids.vsTeamPitchGrid);
  ShowGrid("HeaderVsTeamBatGrid", grids.HeaderVsTeamBatGrid);
  ShowGrid("HeaderVsTeamPitchGrid", grids.HeaderVsTeamPitchGrid);
}

// Shows the season grid itself and hands the rest to depth_. The vs-team grids are optional in the
// result, and those on screen stay when it has none.
void ZTPLAYER::ShowBatting() {
  const BattingTab tab = DisplayBatting(p_, request_.slot, p_.working->RosterIndex, header_.AddCurrentSeasonToCareer,
                                        CardDepthTabs::kBattingWidths);
  ShowGrid("BATgrid", tab.BATgrid);
  depth_->ShowBatting(tab);
  if (tab.vsTeam) ShowVsTeam(*tab.vsTeam);
}

void ZTPLAYER::ShowPitching() {
  const PitchingTab tab =
      DisplayPitching(p_, request_.slot, p_.working->RosterIndex, header_.AddCurrentSeasonToCareer, kMonthGridWidth * 15);
  ShowGrid("PITCHgrid", tab.PITCHgrid);
  ShowGrid("pitchLR(1)", tab.pitchLR[0]);
  ShowGrid("pitchLR(2)", tab.pitchLR[1]);
  ShowGrid("PitcherMonthGrid", tab.PitcherMonthGrid);
  depth_->ShowPitching(tab);
  if (tab.vsTeam) ShowVsTeam(*tab.vsTeam);
  // The no-hitter line takes the season grid's colours.
  const CardLabel& noHitter = header_.NoHitterLabel;
  // Overrides what the header refresh painted on this label, keeping its text and visibility, so
  // it has to run after DisplayPlayerHeader.
  ShowLabel("NoHitterLabel", {noHitter.text, noHitter.visible, kCardBlack, kCardWhite});
}

// Fills one tab for the current player without bringing it to the front. The game-log case indexes
// the player table directly, so slot and RosterIndex must be in range before the call.
void ZTPLAYER::FillTab(CardTab tab) {
  switch (tab) {
    case CardTab::Batting: return ShowBatting();
    case CardTab::Pitching: return ShowPitching();
    case CardTab::VsTeam:
      return ShowVsTeam(DisplayVsTeam(p_, request_.slot, p_.working->RosterIndex));
    case CardTab::Manager:
      if (auto* rules = findChild<UsageRulesTab*>()) rules->Show(request_.slot, p_.working->RosterIndex);
      return;
    case CardTab::Fielding:
      return depth_->ShowFielding(request_.slot, p_.working->RosterIndex, header_.AddCurrentSeasonToCareer);
    case CardTab::GameLogs:
      // The inner tab is chosen from the player's record each time the logs are filled, and before
      // they are shown.
      depth_->LogTabs()->setCurrentIndex(
          GameLogInnerTab(p_.working->PlayerTable[U(request_.slot)][U(p_.working->RosterIndex)]));
      return depth_->ShowGameLogs(request_.slot, p_.working->RosterIndex);
    case CardTab::History:
      return history_->Show(request_.slot, p_.working->RosterIndex, request_.team);
    // The usage tab is filled by every header refresh.
    default: return;
  }
}

void ZTPLAYER::TabClicked(int index) {
  const int r = p_.working->RosterIndex;
  // Ignores tab changes made by Activate itself and those that come while there is no valid
  // player.
  if (suppressTabClick_ || r < 1 || r > kRosterPlaces) return;
  // The inner history tab is picked on a click here and not in FillTab, so choosing another player
  // from the list does not run this choice again.
  if (static_cast<CardTab>(index) == CardTab::History)
    history_->SetInnerTab(HistoryInnerTab(p_.working->PlayerTable[U(request_.slot)][U(r)]));
  FillTab(static_cast<CardTab>(index));
}

void ZTPLAYER::PlayerListClicked(int row) {
  // Row -1 and rows past the list are ignored; the sign is tested first because the cast would
  // turn -1 into a huge number.
  if (row < 0 || static_cast<std::size_t>(row) >= request_.listPlayers.size()) return;
  WorkingSet& w = *p_.working;
  w.RosterIndex = request_.listPlayers[U(row)];
  // Keeps the request in step with the working set, and the header is refreshed before the open
  // tab is refilled from it.
  request_.player = w.RosterIndex;
  MarkListedPlayer();
  DisplayPlayerHeader();
  const CardTab tab = static_cast<CardTab>(tabs_->currentIndex());
  // This tab is reached through the batting and pitching displays, which pass on their vs-team
  // grids when they have them, so those two tabs are refreshed as well. The usage tab needs
  // nothing more, as the header refresh has filled it.
  if (tab == CardTab::VsTeam) {
    ShowBatting();
    ShowPitching();
  } else if (tab != CardTab::Usage) {
    FillTab(tab);
  }
}

// An empty or invalid address, a slot or index out of range and a failed launch all leave opened
// false and end in the same message.
void ZTPLAYER::InternetClicked() {
  const int slot = request_.slot, index = p_.working->RosterIndex;
  bool opened = false;
  if (!p_.settings->PlayerSearchAddress.empty() && slot >= 1 && slot <= kSlotCount && index >= 1 && index <= kRosterPlaces) {
    QUrl address(QString::fromStdString(p_.settings->PlayerSearchAddress));
    if (address.isValid() && !address.scheme().isEmpty()) {
      // Starts from the query already in the address, so its own parameters survive and q is added
      // to them.
      QUrlQuery query(address);
      query.addQueryItem("q", Shown(SearchWords(p_.working->PlayerTable[U(slot)][U(index)])));
      address.setQuery(query);
      opened = OpenWithDesktop(address);
    }
  }
  if (!opened) p_.Prompt().Message("Unable To Find Find Page!", "Unable To Find Find Page!");
}

// Hiding ends the dialog's exec but sends no close event, so closeEvent does not discard the card
// and the owner can show it again.
void ZTPLAYER::OkClicked() { hide(); }

void ZTPLAYER::BatsClicked() {
  const int slot = request_.slot, index = p_.working->RosterIndex;
  if (slot < 1 || slot > kSlotCount || index < 1 || index > kRosterPlaces) return;
  const auto text = BatsDiagnosticText(p_, p_.working->PlayerTable[U(slot)][U(index)],
                                       p_.working->PlayerExtraTable[U(slot)][U(index)]);
  // No text means no message, so the click then passes without any sign.
  if (text) p_.Prompt().Message(Cp1252ToUtf8(*text), "");
}

// Acts on the press of any mouse button and then passes the event on, so the labels still receive
// it.
bool ZTPLAYER::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == labels_["InjuryOutLabel"]) InjuryClicked();
    else if (watched == labels_["PARKlabel"]) HomeParkClicked();
    else if (watched == labels_["OriginalTeamLabel"]) OriginalTeamClicked();
    else if (watched == labels_["BatsLabel"]) BatsClicked();
  }
  return QDialog::eventFilter(watched, event);
}

// Searches the application's top-level windows by object name; a roster window that exists but is
// hidden does not count.
bool ZTPLAYER::RosterWindowShown() const {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->objectName() == "ZTROSTER") return true;
  return false;
}

// Redraws the whole card from a copy of the request, taking the player from the working set. The
// opening tab is chosen anew, so the card may come back on a different tab.
void ZTPLAYER::Refresh() {
  PlayerCardRequest again = request_;
  again.player = p_.working->RosterIndex;
  Activate(again);
}

// The editor is modal, so the lines after it run once it is closed. depth_ is told of the edit
// before the card is redrawn, whether or not anything was changed.
void ZTPLAYER::OriginalTeamClicked() {
  OpenChangeOriginalTeamWindow(p_, this);
  depth_->TeamEdited();
  Refresh();
}

void ZTPLAYER::HomeParkClicked() {
  if (!HeaderEditorsAllowed(p_, RosterWindowShown())) return;
  OpenChangePlayerHomeParkWindow(p_, this);
  depth_->TeamEdited();
  Refresh();
}

void ZTPLAYER::InjuryClicked() {
  // The click may be settled inside InjuryLabelClicked; the editor opens only for the EditInjury
  // answer. Afterwards the header alone is redrawn, so the open tab stays as it is.
  if (InjuryLabelClicked(p_, request_.slot, p_.working->RosterIndex, RosterWindowShown()) != InjuryClick::EditInjury) return;
  OpenEditInjuryStatusWindow(p_, this);
  depth_->TeamEdited();
  DisplayPlayerHeader();
}

void ZTPLAYER::closeEvent(QCloseEvent* e) {
  // Closed with its close box: the next opener makes the window anew.
  QDialog::closeEvent(e);
  // Only a card with a parent was made with new; the one without lives on the stack and must not
  // be deleted here. It is renamed because deleteLater acts later, and until then a search by name
  // would still find the closing card.
  if (parent() != nullptr) {
    setObjectName("ZTPLAYERClosed");
    deleteLater();
  }
}

// Blocks until the card is hidden or closed, then calls LeagueWideCardClosed on both paths.
void ShowPlayerCardWindow(Program& p, QWidget* parent, const PlayerCardRequest& request) {
  QWidget* owner = parent != nullptr ? parent->window() : nullptr;
  // With no owner to keep it, the card lives just for this showing and is destroyed on return.
  if (owner == nullptr) {
    ZTPLAYER card(p, nullptr);
    card.Activate(request);
    card.exec();
    LeagueWideCardClosed(p);
    return;
  }
  // The card is kept by the window it was first opened over, hidden between showings.
  ZTPLAYER* card = owner->findChild<ZTPLAYER*>("ZTPLAYER", Qt::FindDirectChildrenOnly);
  if (card == nullptr) card = new ZTPLAYER(p, owner);
  card->Activate(request);
  card->exec();
  LeagueWideCardClosed(p);
}

}  // namespace bb

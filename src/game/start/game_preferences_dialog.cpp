#include "game/start/game_preferences_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/session/game_state.h"
#include "game/game_preferences.h"
#include "platform/prompt.h"
#include "platform/text_encoding.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"

namespace bb {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

QString ColourSheet(std::int32_t fore, std::int32_t back) {
  auto css = [](std::int32_t c) {
    return QString("rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
  };
  return "color: " + css(fore) + "; background-color: " + css(back) + ";";
}

}  // namespace

GamePreferencesDialog::GamePreferencesDialog(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTGAMESETUP");
  setWindowTitle("Game Preferences");
  setModal(true);
  state_.FillingControls = 1;
  Build();
  state_.FillingControls = 0;
}

QComboBox* GamePreferencesDialog::List(const std::string& name) const {
  auto found = lists_.find(name);
  return found == lists_.end() ? nullptr : found->second;
}
QListWidget* GamePreferencesDialog::MultiList(const std::string& name) const {
  auto found = multiLists_.find(name);
  return found == multiLists_.end() ? nullptr : found->second;
}
QCheckBox* GamePreferencesDialog::Check(const std::string& field) const {
  auto found = checks_.find(field);
  return found == checks_.end() ? nullptr : found->second;
}

QComboBox* GamePreferencesDialog::AddList(QWidget* page, const std::string& name, const std::string& caption) {
  static const auto kEntries = GamePreferenceLists({});
  auto* box = new QComboBox(page);
  box->setObjectName(QString::fromStdString(name));
  std::string entriesName = name;
  if (name == "ScoreBoardNameList1" || name == "ScoreBoardNameList2") entriesName = "ScoreBoardNameList";
  auto entries = kEntries.find(entriesName);
  if (entries != kEntries.end()) {
    for (const std::string& e : entries->second) box->addItem(Text(e));
  }
  static_cast<QFormLayout*>(page->layout())->addRow(Text(caption), box);
  lists_[name] = box;
  // A selection made by the person, or by the window's own filling, saves; the
  // saving stores nothing while the window fills its controls.
  connect(box, &QComboBox::currentIndexChanged, this, [this] { SaveSettings(); });
  return box;
}

QListWidget* GamePreferencesDialog::AddMultiList(QWidget* page, const std::string& name, const std::string& caption) {
  static const auto kEntries = GamePreferenceLists({});
  auto* list = new QListWidget(page);
  list->setObjectName(QString::fromStdString(name));
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  for (const std::string& e : kEntries.at(name)) list->addItem(Text(e));
  static_cast<QFormLayout*>(page->layout())->addRow(Text(caption), list);
  multiLists_[name] = list;
  connect(list, &QListWidget::itemSelectionChanged, this, [this] { SaveSettings(); });
  return list;
}

QCheckBox* GamePreferencesDialog::AddCheck(QWidget* page, const std::string& field, const std::string& caption) {
  auto* box = new QCheckBox(Text(caption), page);
  box->setObjectName(QString::fromStdString(field));
  static_cast<QFormLayout*>(page->layout())->addRow(box);
  checks_[field] = box;
  connect(box, &QCheckBox::toggled, this, [this] { SaveSettings(); });
  return box;
}

void GamePreferencesDialog::Build() {
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  layout->addWidget(tabs_);
  auto page = [this](const char* title) {
    auto* w = new QWidget(tabs_);
    w->setLayout(new QFormLayout(w));
    tabs_->addTab(w, title);
    return w;
  };

  QWidget* field = page("Playing Field");
  AddMultiList(field, "FieldersLabelList", "Fielder Labels");
  AddMultiList(field, "ChalkBoardIconList", "Video Chalkboard Icons");
  AddMultiList(field, "PlayerPhotoList", "Player Photos");
  AddList(field, "PlayerPhotoSizeList", "Photo Size");
  AddList(field, "PlayerBorderStyleList", "Label Border");
  AddList(field, "FontList", "Label Font Size");
  AddCheck(field, "PlayerLabelFontBold", "Font Bold");
  AddCheck(field, "VideoChalkboardOn", "Display Video Chalkboard")->setToolTip("Enable player and ball flight animation");
  AddCheck(field, "LimitVideoExtras", "Limit Video Extras")
      ->setToolTip(" Reduce displays for foul balls, mound conferences, injuries, etc. ");

  QWidget* screen = page("Game Screen");
  AddMultiList(screen, "GameDisplayOptionList", "Game Display Options");
  AddList(screen, "DiamondList", "Ballpark Image")->setToolTip(" Set the portion of the screen covered by the ballpark image. ");
  AddList(screen, "OrientationList", "Play Calling Box")
      ->setToolTip("Locate the play calling box on the left or right side of the game screen.");
  AddList(screen, "PlayCallBoxType", "Play Calling Box Shape");
  AddList(screen, "PlayCallBoxSizeList", "Play Calling Box Size");
  AddList(screen, "MainBatterPitcherPhotoSize", "Batter/Pitcher Photo Size");
  AddList(screen, "ScoreboardList", "Scoreboard");
  AddList(screen, "ScoreBoardNameList1", "Visitor Name");
  AddList(screen, "ScoreBoardNameList2", "Home Name");
  AddList(screen, "BatterStatisticsDisplayList", "Batter Statistics");
  AddList(screen, "PitcherStatisticsDisplayList", "Pitcher Statistics");
  AddList(screen, "BuntLocationList", "Bunt Ratings");

  QWidget* play = page("Play By Play");
  AddList(play, "ComputerList", "Computer Games")
      ->setToolTip("Play computer controlled games instantly or watch them at regular speed.");
  AddList(play, "BasesEmptyList", "Pitch-By-Pitch, Bases Empty");
  AddList(play, "RunnersOnList", "Pitch-By-Pitch, Runners On");
  AddList(play, "ScoreWithin", "Pitch-By-Pitch, Score Within");
  AddCheck(play, "GameStartCommentsOn", "Start Of Game Comments");
  AddCheck(play, "BatterCommentsOn", "Batter Comments");
  AddCheck(play, "NewPitcherCommentsOn", "New Pitcher Comments");
  AddCheck(play, "InningRecapOn", "Inning Recap");

  QWidget* sound = page("Sound");
  AddCheck(sound, "SoundEffectsOn", "Sound Effects");
  AddCheck(sound, "NationalAnthemOn", "National Anthem");
  AddCheck(sound, "SeventhInningStretchOn", "7th Inning Stretch");
  AddCheck(sound, "HomeVictorySongOn", "Home Victory Song");
  AddCheck(sound, "NarratorOn", "Narrator");

  QWidget* managers = page("Managers");
  AddCheck(managers, "ComputerManagesDefenses", "Both Defenses")
      ->setToolTip(" Computer will make a coaching decisions and lineup changes. ");
  AddCheck(managers, "ComputerManagesOffenses", "Both Offenses")
      ->setToolTip(" Computer will make a coaching decisions and lineup changes.");
  AddCheck(managers, "ComputerBaseStealing", "Computer Base Stealing")
      ->setToolTip("Computer will make all base stealing decisions for human teams.");
  AddCheck(managers, "ComputerBaseCoach", "Computer Base Coach")
      ->setToolTip("Computer will make all runner advancement and throwing decisions for human teams.");
  AddList(managers, "AnalysisDisplayTypeList", "Matchup Analysis");

  QWidget* game = page("This Game");
  auto* form = static_cast<QFormLayout*>(game->layout());
  for (int side = 1; side <= 2; ++side) {
    auto* frame = new QGroupBox(game);
    frame->setObjectName(QString("MANAGERFrame(%1)").arg(side));
    auto* row = new QHBoxLayout(frame);
    teamLabel_[side] = new QLabel(frame);
    teamLabel_[side]->setObjectName(QString("TeamLabel(%1)").arg(side));
    human_[side] = new QRadioButton("Human", frame);
    computer_[side] = new QRadioButton("Computer", frame);
    auto* group = new QButtonGroup(frame);
    group->addButton(human_[side]);
    group->addButton(computer_[side]);
    row->addWidget(teamLabel_[side]);
    row->addWidget(human_[side]);
    row->addWidget(computer_[side]);
    managerFrame_[side] = frame;
    form->addRow(frame);
  }
  parkFrame_ = new QGroupBox("Park Effect", game);
  parkFrame_->setObjectName("ParkFrame");
  auto* parkLayout = new QVBoxLayout(parkFrame_);
  parkCaption_ = new QLabel(parkFrame_);
  parkFigures_ = new QLabel(parkFrame_);
  parkFigures_->setFont(QFont("Courier New"));
  parkLayout->addWidget(parkCaption_);
  parkLayout->addWidget(parkFigures_);
  form->addRow(parkFrame_);
  weatherFrame_ = new QGroupBox("Todays Weather", game);
  weatherFrame_->setObjectName("WeatherFrame");
  weatherFrame_->setLayout(new QFormLayout(weatherFrame_));
  AddList(weatherFrame_, "TempList", "Temperature");
  AddList(weatherFrame_, "PRECIPlist", "Precipitation");
  AddList(weatherFrame_, "WindSpeedList", "Wind Speed");
  AddList(weatherFrame_, "WINDlist", "Wind");
  form->addRow(weatherFrame_);
  AddList(game, "GameEraList", "Game Era");
  folderLabel_ = new QLabel(game);
  folderLabel_->setObjectName("GameFolderLabel");
  form->addRow(folderLabel_);

  ok_ = new QPushButton("Ok", this);
  ok_->setObjectName("Command1");
  layout->addWidget(ok_);
  connect(ok_, &QPushButton::clicked, this, [this] { Confirm(); });

  bindings_ = {{"PlayerPhotoSizeList", "FieldPhotoSize", 1},
               {"PlayerBorderStyleList", "PlayerLabelBorderStyle", 0},
               {"FontList", "PlayerLabelFontSize", 0},
               {"DiamondList", "PlayCallBoxLayout", 0},
               {"OrientationList", "PlayCallBoxSide", 0},
               {"PlayCallBoxType", "FullScreenPlayCallBoxShape", 0},
               {"PlayCallBoxSizeList", "PlayCallBoxSize", 1},
               {"MainBatterPitcherPhotoSize", "MainPhotoSize", 0},
               {"ScoreboardList", "ScoreboardSize", 0},
               {"ScoreBoardNameList1", "ScoreboardVisitorName", 0},
               {"ScoreBoardNameList2", "ScoreboardHomeName", 0},
               {"BatterStatisticsDisplayList", "BatterStatBoxLocation", 0},
               {"PitcherStatisticsDisplayList", "PitcherStatBoxLocation", 0},
               {"BuntLocationList", "BuntRatingLocation", 0},
               {"ComputerList", "ComputerGameSpeed", 0},
               {"BasesEmptyList", "PitchByPitchBasesEmpty", 0},
               {"RunnersOnList", "PitchByPitchRunnersOn", 0},
               {"ScoreWithin", "PitchByPitchScoreWithin", 0},
               {"AnalysisDisplayTypeList", "MatchupAnalysisDisplay", 0}};
}

std::vector<ControlValue> GamePreferencesDialog::ControlValues() const {
  std::vector<ControlValue> values;
  for (const auto& [name, list] : multiLists_) {
    const std::vector<std::string> fields = MultiSelectFields(name);
    for (int i = 0; i < list->count() && i < static_cast<int>(fields.size()); ++i) {
      values.push_back({fields[static_cast<std::size_t>(i)], 0, list->item(i)->isSelected() ? 1 : 0});
    }
  }
  for (const ListBinding& b : bindings_) {
    const QComboBox* box = List(b.list);
    if (box != nullptr && box->currentIndex() >= 0) values.push_back({b.field, 0, box->currentIndex() + b.offset});
  }
  for (const auto& [field, box] : checks_) values.push_back({field, 0, box->isChecked() ? 1 : 0});
  return values;
}

SaveResult GamePreferencesDialog::SaveSettings() {
  const QComboBox* visitorName = List("ScoreBoardNameList1");
  SaveResult r = SaveGamePreferences(p_, state_, ControlValues(), visitorName != nullptr && visitorName->currentIndex() >= 0);
  if (!r.message.empty()) {
    p_.Prompt().Message(r.message, "Varnix! PC Baseball");
    tabs_->setCurrentIndex(0);
  }
  return r;
}

void GamePreferencesDialog::FillGamePart() {
  const PreferencesGameView view = ActivateGamePreferences(p_);
  ok_->setText(QString::fromStdString(view.okCaption));
  folderLabel_->setText(QString::fromStdString(view.gameFolderCaption));
  for (int side = 1; side <= 2; ++side) {
    managerFrame_[side]->setEnabled(view.managerFramesEnabled);
    managerFrame_[side]->setVisible(view.managerFramesVisible);
    teamLabel_[side]->setText(Text(view.teamLabel[side]));
    teamLabel_[side]->setStyleSheet(ColourSheet(view.teamFore[side], view.teamBack[side]));
    (view.computerManaged[side] ? computer_[side] : human_[side])->setChecked(true);
  }
  weatherFrame_->setEnabled(view.weatherEnabled);
  const ParkEffectFrame park = ParkEffectFrameFor(p_);
  parkFrame_->setVisible(park.visible);
  parkCaption_->setText(Text(park.caption));
  parkFigures_->setText(Text("Infield Errors " + park.infieldErrors + "\nLHB H " + park.hits[1] + " 2B " + park.doubles[1] +
                             " 3B " + park.triples[1] + " HR " + park.homeRuns[1] + "\nRHB H " + park.hits[2] + " 2B " +
                             park.doubles[2] + " 3B " + park.triples[2] + " HR " + park.homeRuns[2]));
  if (p_.session.GameInProgress == "Y") {
    const GameWeather& w = p_.game->Weather;
    List("TempList")->setCurrentText(QString::number(w.Temperature) + " degrees");
    List("PRECIPlist")->setCurrentText(Text(w.Precipitation));
    List("WindSpeedList")->setCurrentText(QString::number(w.WindSpeed) + " mph");
    List("WINDlist")->setCurrentText(Text(w.WindDirection));
  }
  List("GameEraList")->setCurrentIndex(p_.game->GameEra);
  List("GameEraList")->setEnabled(view.gameEraEnabled);
}

void GamePreferencesDialog::Activate() {
  state_.FillingControls = 1;
  tabs_->hide();
  SettingsRecord& r = p_.settings->record;
  RepairStoredPreferences(r);
  for (const auto& [name, list] : multiLists_) {
    const std::vector<std::string> fields = MultiSelectFields(name);
    for (int i = 0; i < list->count() && i < static_cast<int>(fields.size()); ++i) {
      const PreferenceField* f = FindGamePreferenceField(fields[static_cast<std::size_t>(i)]);
      if (f != nullptr) list->item(i)->setSelected(GamePreferenceValue(r, *f) != 0);
    }
  }
  for (const ListBinding& b : bindings_) {
    const PreferenceField* f = FindGamePreferenceField(b.field);
    if (f != nullptr) List(b.list)->setCurrentIndex(GamePreferenceValue(r, *f) - b.offset);
  }
  for (const auto& [field, box] : checks_) {
    const PreferenceField* f = FindGamePreferenceField(field);
    if (f != nullptr) box->setChecked(GamePreferenceValue(r, *f) != 0);
  }
  FillGamePart();
  tabs_->show();
  state_.FillingControls = 0;
  SaveSettings();
  if (r.Get(setting::StatBoxTipEdition) != p_.session.EditionYear) {
    r.Set(setting::StatBoxTipEdition, static_cast<std::int16_t>(p_.session.EditionYear));
    SaveSetupFile(p_);
    p_.Prompt().Message(
        "Batter/Pitcher stat displays may be edited by clicking 'Batter/Pitcher Stat Box Layouts'(Lower Left).",
        "Did You Know?");
  }
}

void GamePreferencesDialog::Confirm() {
  if (!ConfirmGamePreferences(p_, computer_[1]->isChecked(), computer_[2]->isChecked())) return;
  SaveSettings();
  if (p_.session.GameInProgress != "Y") {
    SaveSetupFile(p_);
    LoadSetupFile(p_);
  }
  accept();
}

void GamePreferencesDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

int ShowGamePreferences(Program& p, QWidget* parent) {
  auto* dialog = parent != nullptr ? parent->findChild<GamePreferencesDialog*>("ZTGAMESETUP", Qt::FindDirectChildrenOnly)
                                   : nullptr;
  if (dialog != nullptr) return dialog->exec();
  if (parent != nullptr) return (new GamePreferencesDialog(p, parent))->exec();
  GamePreferencesDialog own(p);
  return own.exec();
}

}  // namespace bb

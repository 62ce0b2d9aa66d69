/*
 * Builds the modal preferences window in code, keeps its controls in maps by name or preference
 * field, and carries values between them and the settings record. Build runs once, while Activate
 * refills the controls whenever the window is shown. A later change to a bound control goes
 * through SaveSettings, which gathers the values with ControlValues and hands them to the saving
 * code. The FillingControls flag in the shared state marks filling, so the signals it causes store
 * nothing. The Ok button collects the game's set-up choices and passes them on with callbacks; the
 * window closes only if the result says so.
 */
#include "game/start/game_preferences_dialog.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QPixmap>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "game/control/game_setup_confirm.h"
#include "game/control/preference_handlers.h"
#include "game/control_qt/main_window_link_qt.h"
#include "game/control_qt/opponent_side_dialog.h"
#include "game/game_screen_model.h"
#include "game/game_window.h"
#include "game/wmf_image_qt.h"
#include "game/game_preferences.h"
#include "game/start/stat_box_layout_window.h"
#include "engine/narration/phrase_editor.h"
#include "platform/desktop/colour_qt.h"
#include "media/announcer.h"
#include "media/custom_sounds_window.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"

namespace bb {

namespace {

// Program strings are in code page 1252 and Qt wants Unicode, so captions and file names go
// through here on their way to a control. ListText makes the way back.
QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// Colours are held with red in the lowest byte, then green, then blue: 255 is pure red and becomes
// rgb(255,0,0).
QString ColourSheet(std::int32_t fore, std::int32_t back) {
  auto css = [](std::int32_t c) {
    return QString("rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
  };
  return "color: " + css(fore) + "; background-color: " + css(back) + ";";
}

// Packs a Qt colour in the same byte order that ColourSheet unpacks; red 16, green 32, blue 48
// give 16 + 8192 + 3145728 = 3153936. The alpha part is dropped.
std::int32_t FromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// Makes the map key and object name of a colour button. An index of 0 or more is written in
// brackets, as in "Name(3)"; a negative one means the name stands alone.
std::string ButtonKey(const std::string& name, int index) {
  return index >= 0 ? name + "(" + std::to_string(index) + ")" : name;
}

std::string ListText(const QListWidgetItem* item) { return Utf8ToCp1252(item->text().toStdString()); }

// A picture file shown in a label; a file that is missing or unreadable shows nothing.
void ShowPicture(QLabel* label, const std::string& file) {
  QPixmap picture;
  // The picture is fitted inside the labels' fixed 160 by 110 without distortion, so one of 320 by
  // 110 is drawn at 160 by 55. On failure the label is cleared, or it would go on showing the
  // picture before.
  if (!file.empty() && picture.load(QString::fromStdString(file))) {
    label->setPixmap(picture.scaled(160, 110, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  } else {
    label->clear();
  }
}

}  // namespace

GamePreferencesDialog::GamePreferencesDialog(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTGAMESETUP");
  setWindowTitle("Game Preferences");
  setModal(true);
  // Held up for the whole of Build, so a signal from a control under construction cannot save
  // values from a half-built window.
  state_.FillingControls = 1;
  Build();
  state_.FillingControls = 0;
}

// Gives null for a name that was never added. Much of the code below uses the result without a
// test, so renaming a list in Build means renaming it at those calls too.
QComboBox* GamePreferencesDialog::List(const std::string& name) const {
  auto found = lists_.find(name);
  return found == lists_.end() ? nullptr : found->second;
}
QListWidget* GamePreferencesDialog::MultiList(const std::string& name) const {
  auto found = multiLists_.find(name);
  return found == multiLists_.end() ? nullptr : found->second;
}
// Check boxes and sliders are found by the preference field they hold. Lists go by their own
// control name, which is why they need the bindings_ table and these do not.
QCheckBox* GamePreferencesDialog::Check(const std::string& field) const {
  auto found = checks_.find(field);
  return found == checks_.end() ? nullptr : found->second;
}

QPushButton* GamePreferencesDialog::ColourCommand(const std::string& name, int index) const {
  auto found = colourButtons_.find(ButtonKey(name, index));
  return found == colourButtons_.end() ? nullptr : found->second;
}
// Swatches are found by the button's index alone, so FillColours also tests hasSwatch before
// painting one.
QLabel* GamePreferencesDialog::Swatch(int index) const {
  auto found = swatches_.find(index);
  return found == swatches_.end() ? nullptr : found->second;
}
QSlider* GamePreferencesDialog::Slider(const std::string& field) const {
  auto found = sliders_.find(field);
  return found == sliders_.end() ? nullptr : found->second;
}

QSlider* GamePreferencesDialog::AddSlider(QWidget* page, const std::string& field, const std::string& caption,
                                          int maximum) {
  auto* slider = new QSlider(Qt::Horizontal, page);
  slider->setObjectName(QString::fromStdString(field));
  // QSlider holds its value inside this range. A stored preference above the maximum is therefore
  // shown, and handed on by ControlValues, as the maximum.
  slider->setRange(0, maximum);
  static_cast<QFormLayout*>(page->layout())->addRow(Text(caption), slider);
  // No saving is connected here, unlike in the other Add methods; the end of Build connects the
  // sliders in one loop over this map.
  sliders_[field] = slider;
  return slider;
}

QComboBox* GamePreferencesDialog::AddList(QWidget* page, const std::string& name, const std::string& caption) {
  // The entry texts are fetched on the first call and shared by the later ones.
  static const auto kEntries = GamePreferenceLists({});
  auto* box = new QComboBox(page);
  box->setObjectName(QString::fromStdString(name));
  std::string entriesName = name;
  // The visitor and home name lists are two controls offering the same choices, so both look up
  // one entry list.
  if (name == "ScoreBoardNameList1" || name == "ScoreBoardNameList2") entriesName = "ScoreBoardNameList";
  auto entries = kEntries.find(entriesName);
  // A name without entries leaves an empty box instead of failing. Entries go in before the signal
  // is connected below, because adding the first one already changes the current index.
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
  // Unlike AddList, this one insists on the entries: at() throws for an unknown name. The item
  // order matters, since item i is paired with field i of MultiSelectFields when values are read
  // and written.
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

namespace {

// A tab page of framed groups laid out in columns.
QWidget* NewPage(QTabWidget* tabs, const char* title, int columns) {
  auto* w = new QWidget(tabs);
  auto* row = new QHBoxLayout(w);
  for (int c = 0; c < columns; ++c) {
    auto* column = new QVBoxLayout();
    // The stretch at the bottom of a column pushes its frames to the top. NewFrame counts on it
    // being the last item.
    column->addStretch();
    row->addLayout(column);
  }
  tabs->addTab(w, title);
  return w;
}

// A captioned frame in a column of a page; its controls go into a form.
QGroupBox* NewFrame(QWidget* page, const char* caption, int column) {
  auto* frame = new QGroupBox(caption, page);
  frame->setLayout(new QFormLayout(frame));
  // The column must be one that NewPage made: itemAt gives null past the end, and the cast is not
  // checked.
  auto* columnLayout = static_cast<QVBoxLayout*>(page->layout()->itemAt(column)->layout());
  columnLayout->insertWidget(columnLayout->count() - 1, frame);  // above the stretch
  return frame;
}

// Valid for frames with a form layout, as NewFrame makes them; the cast does not check the type.
QFormLayout* Form(QWidget* frame) { return static_cast<QFormLayout*>(frame->layout()); }

}  // namespace

// Creates every control once and connects the signals. The order matters in places: the colour
// buttons need frames from several tabs, and the weather connections look up lists that must
// already exist.
void GamePreferencesDialog::Build() {
  auto* layout = new QVBoxLayout(this);
  // The two sides' managers stand above the tabs, whichever tab is in front.
  auto* managers = new QHBoxLayout();
  layout->addLayout(managers);
  // Sides count from 1, and the member arrays are indexed by the side itself.
  for (int side = 1; side <= 2; ++side) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QString("MANAGERFrame(%1)").arg(side));
    auto* row = new QHBoxLayout(frame);
    teamLabel_[side] = new QLabel(frame);
    teamLabel_[side]->setObjectName(QString("TeamLabel(%1)").arg(side));
    human_[side] = new QRadioButton("Human", frame);
    computer_[side] = new QRadioButton("Computer", frame);
    // Each side has its own button group, so choosing a manager for one team leaves the other
    // team's choice alone.
    auto* group = new QButtonGroup(frame);
    group->addButton(human_[side]);
    group->addButton(computer_[side]);
    teamImage_[side] = new QLabel(frame);
    teamImage_[side]->setObjectName(QString("TeamImage(%1)").arg(side));
    teamImage_[side]->setFixedSize(48, 36);
    teamImage_[side]->hide();
    row->addWidget(teamImage_[side]);
    row->addWidget(teamLabel_[side]);
    row->addWidget(human_[side]);
    row->addWidget(computer_[side]);
    managerFrame_[side] = frame;
    managers->addWidget(frame);
  }
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  layout->addWidget(tabs_);

  QWidget* display = NewPage(tabs_, "Game Display", 2);
  QGroupBox* options = NewFrame(display, "Game Display Options", 0);
  AddMultiList(options, "GameDisplayOptionList", "Game Display Options");
  AddList(options, "MainBatterPitcherPhotoSize", "Batter/Pitcher Photo Size");
  AddList(options, "BuntLocationList", "Bunt Ratings");
  QGroupBox* scoreboard = NewFrame(display, "Scoreboard", 1);
  AddList(scoreboard, "ScoreboardList", "Scoreboard");
  AddList(scoreboard, "ScoreBoardNameList1", "Visitor Name");
  AddList(scoreboard, "ScoreBoardNameList2", "Home Name");
  QGroupBox* diamond = NewFrame(display, "Diamond Display", 1);
  AddList(diamond, "DiamondList", "Ballpark Image")->setToolTip(" Set the portion of the screen covered by the ballpark image. ");
  AddList(diamond, "OrientationList", "Play Calling Box")
      ->setToolTip("Locate the play calling box on the left or right side of the game screen.");
  QGroupBox* fullScreen = NewFrame(display, "Full Screen Setup", 1);
  AddList(fullScreen, "PlayCallBoxType", "Play Calling Box Shape");
  AddList(fullScreen, "PlayCallBoxSizeList", "Play Calling Box Size");
  AddList(fullScreen, "BatterStatisticsDisplayList", "Batter Statistics");
  AddList(fullScreen, "PitcherStatisticsDisplayList", "Pitcher Statistics");

  // SaveSettings brings this page to the front by its number, and ShowGamePreferences takes a page
  // number from its caller, so putting a page in front of it shifts what those numbers mean.
  QWidget* players = NewPage(tabs_, "Player Displays", 2);
  QGroupBox* field = NewFrame(players, "Playing Field Displays", 0);
  AddMultiList(field, "PlayerPhotoList", "Player Photos");
  AddList(field, "PlayerPhotoSizeList", "Photo Size");
  AddMultiList(field, "FieldersLabelList", "Fielder Labels");
  AddList(field, "PlayerBorderStyleList", "Label Border");
  AddList(field, "FontList", "Label Font Size");
  AddCheck(field, "PlayerLabelFontBold", "Font Bold");
  QGroupBox* chalkboard = NewFrame(players, "Video Chalkboard Icons", 1);
  AddMultiList(chalkboard, "ChalkBoardIconList", "Maximum Of 2 Icon Display Selections.");

  QWidget* sound = NewPage(tabs_, "Video and Sound", 2);
  QGroupBox* video = NewFrame(sound, "Video Display", 0);
  AddCheck(video, "VideoChalkboardOn", "Display Video Chalkboard")->setToolTip("Enable player and ball flight animation");
  AddCheck(video, "LimitVideoExtras", "Limit Video Extras")
      ->setToolTip(" Reduce displays for foul balls, mound conferences, injuries, etc. ");
  AddSlider(video, "VideoSpeed", "Video Speed", 200);
  QGroupBox* effects = NewFrame(sound, "Sound Effects", 1);
  AddCheck(effects, "SoundEffectsOn", "Sound Effects");
  AddCheck(effects, "NationalAnthemOn", "National Anthem");
  AddCheck(effects, "SeventhInningStretchOn", "7th Inning Stretch");
  AddCheck(effects, "HomeVictorySongOn", "Home Victory Song");
  AddSlider(effects, "GameActionVolume", "Game Action Volume", 100);
  AddSlider(effects, "CrowdReactionVolume", "Crowd Reaction Volume", 100);
  AddSlider(effects, "AmbientCrowdVolume", "Ambient Crowd Volume", 100);
  AddSlider(effects, "UmpireVolume", "Umpire Volume", 100);
  AddSlider(effects, "PlateMusicVolume", "Plate Music Volume", 100);
  AddSlider(effects, "RallySoundVolume", "Rally Sounds", 100);
  AddList(effects, "PlateMusicList", "Plate Music")->setToolTip("Set the duration of player walk-up music when assigned.");
  auto* customSounds = new QPushButton("Custom Sounds", effects);
  customSounds->setObjectName("CustomSoundsCommand");
  // In a dialog, push buttons react to the Enter key by default; this keeps Enter from opening the
  // sound window.
  customSounds->setAutoDefault(false);
  Form(effects)->addRow(customSounds);
  // The preferences are saved first, so the sound window starts from what is shown.
  connect(customSounds, &QPushButton::clicked, this, [this] {
    SaveSettings();
    OpenCustomSoundsWindow(p_, this);
  });
  QGroupBox* narrator = NewFrame(sound, "Narrator", 0);
  AddCheck(narrator, "NarratorOn", "Use Narrator");
  // Kept out of lists_ because its entries are the installed voices, not a fixed table. It is
  // filled in FillVoicesAndFiles, and ControlValues handles it separately.
  voiceList_ = new QComboBox(narrator);
  voiceList_->setObjectName("VoiceList");
  Form(narrator)->addRow("Voice", voiceList_);
  noVoice_ = new QLabel("No speech voice is installed: the narrator is silent.", narrator);
  noVoice_->setObjectName("NoVoiceLabel");
  noVoice_->setWordWrap(true);
  noVoice_->hide();
  Form(narrator)->addRow(noVoice_);
  connect(voiceList_, &QComboBox::currentIndexChanged, this, [this] { SaveSettings(); });
  AddSlider(narrator, "NarratorSpeed", "Fast...........Slow", 10);
  AddSlider(narrator, "NarratorVolume", "Narrator Volume", 100);

  QWidget* pbp = NewPage(tabs_, "Play-By-Play", 2);
  QGroupBox* play = NewFrame(pbp, "Play-By-Play", 0);
  AddList(play, "ComputerList", "Computer Games")
      ->setToolTip("Play computer controlled games instantly or watch them at regular speed.");
  AddCheck(play, "GameStartCommentsOn", "Start Of Game Comments");
  AddCheck(play, "BatterCommentsOn", "Batter Comments");
  AddCheck(play, "NewPitcherCommentsOn", "New Pitcher Comments");
  AddCheck(play, "InningRecapOn", "Inning Recap");
  auto* speed = new QGroupBox("Play-By-Play Speed", play);
  // AddSlider adds a row to its page's form layout, so this inner frame needs one of its own
  // before the slider is made.
  speed->setLayout(new QFormLayout(speed));
  AddSlider(speed, "PlayByPlaySpeed", "Fast..................................Slow", 20);
  Form(play)->addRow(speed);
  QGroupBox* pbpColours = NewFrame(pbp, "Play-By-Play Color", 1);
  QGroupBox* pbpFile = NewFrame(pbp, "Play-By-Play File", 1);
  pbpFiles_ = new QListWidget(pbpFile);
  pbpFiles_->setObjectName("PbpFileList");
  Form(pbpFile)->addRow("Double-Click To Change Play-By-Play File.", pbpFiles_);
  connect(pbpFiles_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { PlayByPlayFileChosen(pbpFiles_->row(item)); });

  BuildParkImageTab();
  // BuildBoxTab sets both pointers through its reference parameters, so it has to run before the
  // map for the colour buttons is put together.
  QGroupBox* reportColours = nullptr;
  QGroupBox* openingMenu = nullptr;
  BuildBoxTab(reportColours, openingMenu);
  // This also creates FontSizeList, which the bindings at the end of Build refer to by name.
  BuildColourButtons({{"Scoreboard", scoreboard}, {"Play-By-Play", pbpColours},
                      {"Report Colors", reportColours}, {"Opening Menu", openingMenu}});

  QWidget* misc = NewPage(tabs_, "Misc", 2);
  QGroupBox* era = NewFrame(misc, "Game Era", 0);
  AddList(era, "GameEraList", "Game Era");
  QGroupBox* pitchMode = NewFrame(misc, "Pitch-By-Pitch Mode", 0);
  AddList(pitchMode, "BasesEmptyList", "Bases Empty");
  AddList(pitchMode, "RunnersOnList", "Runners On");
  AddList(pitchMode, "ScoreWithin", "Score Within");
  {
    auto* always = new QPushButton("Always", pitchMode);
    always->setObjectName("AlwaysPitchCommand");
    auto* never = new QPushButton("Never", pitchMode);
    never->setObjectName("NeverPitchCommand");
    auto* row = new QHBoxLayout();
    row->addWidget(always);
    row->addWidget(never);
    Form(pitchMode)->addRow(row);
    // Shared by the Always and Never buttons. The preference is changed first and then the lists
    // follow: both base lists go to entry 1 or 0, and the score limit goes to its first entry. A
    // list whose index really changes also saves through its own signal.
    auto apply = [this](bool on) {
      on ? PitchModeAlways(p_) : PitchModeNever(p_);
      List("BasesEmptyList")->setCurrentIndex(on ? 1 : 0);
      List("RunnersOnList")->setCurrentIndex(on ? 1 : 0);
      List("ScoreWithin")->setCurrentIndex(0);
    };
    connect(always, &QPushButton::clicked, this, [apply] { apply(true); });
    connect(never, &QPushButton::clicked, this, [apply] { apply(false); });
  }
  QGroupBox* managing = NewFrame(misc, "Manager Options", 0);
  AddCheck(managing, "ComputerManagesDefenses", "Both Defenses")
      ->setToolTip(" Computer will make a coaching decisions and lineup changes. ");
  AddCheck(managing, "ComputerManagesOffenses", "Both Offenses")
      ->setToolTip(" Computer will make a coaching decisions and lineup changes.");
  AddCheck(managing, "ComputerBaseStealing", "Computer Base Stealing")
      ->setToolTip("Computer will make all base stealing decisions for human teams.");
  AddCheck(managing, "ComputerBaseCoach", "Computer Base Coach")
      ->setToolTip("Computer will make all runner advancement and throwing decisions for human teams.");
  weatherFrame_ = NewFrame(misc, "Todays Weather", 1);
  weatherFrame_->setObjectName("WeatherFrame");
  AddList(weatherFrame_, "TempList", "Temperature");
  AddList(weatherFrame_, "PRECIPlist", "Precipitation");
  AddList(weatherFrame_, "WindSpeedList", "Wind Speed");
  AddList(weatherFrame_, "WINDlist", "Wind");
  QGroupBox* matchup = NewFrame(misc, "Matchup Analysis", 1);
  AddList(matchup, "AnalysisDisplayTypeList", "Display Type");
  auto* defaultAll = new QPushButton("Default All Game Preferences", misc);
  defaultAll->setObjectName("DefaultAllGamePreferencesCommand");
  // The button sits directly in the right column, outside any frame, and goes in above the
  // column's stretch as NewFrame does.
  auto* miscRight = static_cast<QVBoxLayout*>(misc->layout()->itemAt(1)->layout());
  miscRight->insertWidget(miscRight->count() - 1, defaultAll);
  connect(defaultAll, &QPushButton::clicked, this, [this] { DefaultAllClicked(); });

  // Today's weather: each list sets the game's weather at once.
  const std::pair<const char*, WeatherList> weatherLists[] = {{"TempList", WeatherList::Temperature},
                                                               {"PRECIPlist", WeatherList::Precipitation},
                                                               {"WindSpeedList", WeatherList::WindSpeed},
                                                               {"WINDlist", WeatherList::Wind}};
  for (const auto& [name, list] : weatherLists) {
    QComboBox* box = List(name);
    // The activated signal comes from a person's choice and not from setCurrentText, so when
    // FillGamePart shows the current weather it does not set the weather again. The name list is
    // captured by a copy because a structured binding cannot be captured plainly in C++17.
    connect(box, &QComboBox::activated, this, [this, box, list = list](int index) {
      WeatherListClicked(p_, list, index, Utf8ToCp1252(box->itemText(index).toStdString()));
    });
  }
  for (int side = 1; side <= 2; ++side) {
    for (QRadioButton* option : {human_[side], computer_[side]}) {
      // The clicked signal is not sent by setChecked, so filling the window from the game does not
      // run this handler.
      connect(option, &QRadioButton::clicked, this, [this, option, side] {
        ManagerBoxes boxes{Check("ComputerManagesOffenses")->isChecked(), Check("ComputerManagesDefenses")->isChecked()};
        // The present state of the two computer-manages boxes goes in, and the state they should
        // have comes back. Applying it can send toggled signals, which save.
        boxes = ManagerOptionClicked(p_, option == computer_[side], boxes);
        for (const auto& [field, checked, enabled] :
             {std::tuple{"ComputerManagesOffenses", boxes.offencesChecked, boxes.offencesEnabled},
              std::tuple{"ComputerManagesDefenses", boxes.defencesChecked, boxes.defencesEnabled}}) {
          Check(field)->setChecked(checked);
          Check(field)->setEnabled(enabled);
        }
      });
    }
  }
  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName("GameFolderLabel");
  // A folder far down the tree breaks at its separators instead of widening the window.
  folderLabel_->setWordWrap(true);
  layout->addWidget(folderLabel_);

  auto* layouts = new QPushButton("Batter/Pitcher Stat Box Layouts", this);
  layouts->setObjectName("StatBoxLayoutsCommand");
  layout->addWidget(layouts);
  connect(layouts, &QPushButton::clicked, this, [this] {
    OpenStatBoxLayoutWindow(p_, this);
    // Saved after the layout window has been opened, with whatever the controls here hold at that
    // point.
    SaveSettings();
  });
  auto* locations = new QPushButton("Default Screen Locations", this);
  locations->setObjectName("Command2");
  layout->addWidget(locations);
  connect(locations, &QPushButton::clicked, this, [this] {
    // Without a game screen there is nothing to relocate, and the button does nothing.
    if (const GameScreenModel* screen = p_.View().Screen()) DefaultScreenLocations(p_, *screen);
  });
  ok_ = new QPushButton("Ok", this);
  ok_->setObjectName("Command1");
  layout->addWidget(ok_);
  connect(ok_, &QPushButton::clicked, this, [this] { Confirm(); });

  // Pairs a list with its preference field and an offset: stored value = index + offset. The first
  // photo size, index 0, is stored as 1. The weather lists and the game era are missing on purpose
  // of this table, as FillGamePart fills them from the game.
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
               {"AnalysisDisplayTypeList", "MatchupAnalysisDisplay", 0},
               {"PlateMusicList", "PlateMusicSeconds", 0},
               {"FontSizeList", "PlayByPlayFontSize", 0},
               {"ReportStyleList", "ReportOutputMode", 0},
               {"BoxReportStyleList", "BoxReportOutputMode", 0}};
  // The sliders store their value with every save, like the lists.
  for (const auto& [field, slider] : sliders_) connect(slider, &QSlider::valueChanged, this, [this] { SaveSettings(); });
}

// Hands its first two frames back through the parameters, because their colour buttons are made
// elsewhere.
void GamePreferencesDialog::BuildBoxTab(QGroupBox*& reportColours, QGroupBox*& openingMenu) {
  QWidget* box = NewPage(tabs_, "Box and Reports", 2);
  reportColours = NewFrame(box, "Report Colors", 0);
  openingMenu = NewFrame(box, "Opening Menu", 0);
  QGroupBox* batting = NewFrame(box, "Box Score Batting Line", 1);
  batting->setObjectName("BattingLineFrame");
  const std::pair<const char*, const char*> categories[] = {
      {"BoxBattingExtraBases", "2B, 3B And HR Stats"}, {"BoxBattingKAndWalks", "K And BB Stats"},
      {"BoxBattingFielding", "Fielding Stats"},        {"BoxBattingAverage", "Batting Average"},
      {"BoxBattingLOB", "Batter LOB"},                 {"BoxBattingOPS", "Batting OPS"}};
  // The order counts: the click handler below tells the first box, extra bases, apart from the
  // others by its place in battingLine_.
  for (const auto& [field, caption] : categories) battingLine_.push_back(AddCheck(batting, field, caption));
  allFourLabel_ = new QLabel("Only four categories may be displayed.", batting);
  allFourLabel_->setObjectName("AllFourDisplayedLabel");
  allFourLabel_->setStyleSheet("color: red;");
  allFourLabel_->hide();
  Form(batting)->addRow(allFourLabel_);
  // Each click counts the checked categories; none is unchecked by the warning.
  for (QCheckBox* category : battingLine_) {
    // The clicked signal arrives after the box has changed, so the count includes the new state.
    // The label is hidden first and comes back if BattingLineWarningShown says so for this count
    // and box.
    connect(category, &QCheckBox::clicked, this, [this, category] {
      allFourLabel_->hide();
      int checked = 0;
      for (const QCheckBox* c : battingLine_) checked += c->isChecked() ? 1 : 0;
      allFourLabel_->setVisible(BattingLineWarningShown(checked, category == battingLine_.front()));
    });
  }
  QGroupBox* prints = NewFrame(box, "Box Printouts", 1);
  prints->setObjectName("BoxPrintoutsFrame");
  auto* row = new QHBoxLayout();
  static const char* kPrints[] = {"Main Box", "Score Sheet", "Play-By-Play", "Recap"};
  for (int k = 0; k < 4; ++k) {
    // These boxes are not in checks_, so ControlValues leaves them out. Activate sets them from
    // the record, and Confirm hands them over with the set-up choices.
    boxPrint_[k] = new QCheckBox(kPrints[k], prints);
    boxPrint_[k]->setObjectName(QString("BoxPrintCheck(%1)").arg(k));
    row->addWidget(boxPrint_[k]);
  }
  Form(prints)->addRow(row);
  // How reports and box scores are shown: the program's own viewer, the desktop's
  // text editor or its web browser.
  QGroupBox* style = NewFrame(box, "Report Style", 1);
  style->setObjectName("ReportStyleFrame");
  AddList(style, "ReportStyleList", "Reports")
      ->setToolTip(" Traditional: the program's report viewer. Document: the desktop's text editor. Html: the web browser. ");
  AddList(style, "BoxReportStyleList", "Box");
}

// Each colour button goes into the frame of what it colours.
void GamePreferencesDialog::BuildColourButtons(const std::map<std::string, QGroupBox*>& frames) {
  // The samples are made before the buttons but placed in the loop below, right under the second
  // button of their pair. A frame missing from the map makes at() throw.
  scoreboardSample_ = new QLabel("R H E", frames.at("Scoreboard"));
  scoreboardSample_->setObjectName("ScoreboardLabel");
  pbpSample_ = new QLabel("Home Run", frames.at("Play-By-Play"));
  pbpSample_->setObjectName("PBPLabel");
  for (const ColourButton& b : PreferenceColourButtons(p_.settings->record)) {
    // Chooses the frame: two named pairs go to the scoreboard and the play-by-play, index 9 to the
    // opening menu, and whatever is left to the report colours.
    const char* group = b.name == "Command3" || b.name == "Command4"   ? "Scoreboard"
                        : b.name == "Command5" || b.name == "Command6" ? "Play-By-Play"
                        : b.index == 9                                 ? "Opening Menu"
                                                                       : "Report Colors";
    QGroupBox* frame = frames.at(group);
    auto* button = new QPushButton(Text(b.caption), frame);
    const std::string key = ButtonKey(b.name, b.index);
    button->setObjectName(QString::fromStdString(key));
    colourButtons_[key] = button;
    // Just the name and index are kept, and the button's entry is looked up again at the click.
    // The entry carries the colour of the moment it was listed, so a kept copy would open the
    // chooser on an old colour after a change.
    connect(button, &QPushButton::clicked, this, [this, name = b.name, index = b.index] {
      for (const ColourButton& now : PreferenceColourButtons(p_.settings->record)) {
        if (now.name == name && now.index == index) ColourButtonClicked(now);
      }
    });
    QWidget* row = button;
    // A button with a swatch shares its row with it, so both go into a small widget with no
    // margins, which is then added as one row.
    if (b.hasSwatch) {
      auto* line = new QWidget(frame);
      auto* h = new QHBoxLayout(line);
      h->setContentsMargins(0, 0, 0, 0);
      auto* swatch = new QLabel(line);
      swatch->setObjectName(QString("ShapeCommand(%1)").arg(b.index));
      swatch->setFixedSize(40, 18);
      swatches_[b.index] = swatch;
      h->addWidget(button);
      h->addWidget(swatch);
      row = line;
    }
    Form(frame)->addRow(row);
    if (b.name == "Command4") Form(frame)->addRow(scoreboardSample_);
    if (b.name == "Command6") {
      Form(frame)->addRow(pbpSample_);
      auto* sizes = new QComboBox(frame);
      sizes->setObjectName("FontSizeList");
      // Entry 0 is 6 points and entry 8 is 14. FillColours adds the same 6 to get back to points,
      // so the two must change together.
      for (int n = 6; n <= 14; ++n) sizes->addItem(QString::number(n));
      Form(frame)->addRow("Size", sizes);
      lists_["FontSizeList"] = sizes;
      // The sample is redrawn before the save, so the new size shows at once.
      connect(sizes, &QComboBox::currentIndexChanged, this, [this] {
        FillColours();
        SaveSettings();
      });
    }
  }
}

// Lays out the park photos, the default photo, the park effect figures, and the frame for
// replacing a photo during this game, which stays hidden until asked for.
void GamePreferencesDialog::BuildParkImageTab() {
  auto* photos = new QWidget(tabs_);
  auto* layout = new QVBoxLayout(photos);
  tabs_->addTab(photos, "Park Image");
  parkImageFrame_ = new QGroupBox("Park Image", photos);
  parkImageFrame_->setObjectName("ParkImageFrame");
  auto* grid = new QHBoxLayout(parkImageFrame_);
  static const char* kOptions[] = {"Day", "Night", "Alternate"};
  static const char* kOptionNames[] = {"DayOption", "NightOption", "AlternateOption"};
  // The position is the photo kind everywhere here: 0 day, 1 night, 2 alternate. UseAsParkPhoto,
  // HideNewParkImages and Confirm rely on the same numbers.
  for (int k = 0; k < 3; ++k) {
    auto* column = new QVBoxLayout();
    parkOption_[k] = new QRadioButton(kOptions[k], parkImageFrame_);
    parkOption_[k]->setObjectName(kOptionNames[k]);
    parkImage_[k] = new QLabel(parkImageFrame_);
    parkImage_[k]->setObjectName(QString("ParkImage(%1)").arg(k));
    parkImage_[k]->setFixedSize(160, 110);
    parkImage_[k]->setFrameShape(QFrame::Box);
    column->addWidget(parkOption_[k]);
    column->addWidget(parkImage_[k]);
    grid->addLayout(column);
  }
  layout->addWidget(parkImageFrame_);
  auto* defaults = new QGroupBox("Default Park Photo", photos);
  defaults->setObjectName("DefaultParkImageFrame");
  auto* row = new QHBoxLayout(defaults);
  defaultParkLabel_ = new QLabel(defaults);
  defaultParkLabel_->setObjectName("DefaultParkPhotoLabel");
  defaultParkImage_ = new QLabel(defaults);
  defaultParkImage_->setObjectName("DefaultParkImage");
  defaultParkImage_->setFixedSize(160, 110);
  defaultParkImage_->setFrameShape(QFrame::Box);
  assignDefaultPark_ = new QPushButton(defaults);
  assignDefaultPark_->setObjectName("AssignNewDefaultParkImageCommand");
  possibleFiles_ = new QListWidget(defaults);
  possibleFiles_->setObjectName("PossibleImageFile");
  possibleImage_ = new QLabel(defaults);
  possibleImage_->setObjectName("PossibleDefaultParkImage");
  possibleImage_->setFixedSize(160, 110);
  possibleImage_->setFrameShape(QFrame::Box);
  row->addWidget(defaultParkLabel_);
  row->addWidget(defaultParkImage_);
  row->addWidget(possibleFiles_);
  row->addWidget(possibleImage_);
  row->addWidget(assignDefaultPark_);
  layout->addWidget(defaults);
  parkFrame_ = new QGroupBox("Park Effect", photos);
  parkFrame_->setObjectName("ParkFrame");
  auto* parkLayout = new QVBoxLayout(parkFrame_);
  parkCaption_ = new QLabel(parkFrame_);
  parkFigures_ = new QLabel(parkFrame_);
  // A fixed-pitch font, so the figures of the two batting hands, written on lines of the same
  // pattern, can be compared one above the other.
  parkFigures_->setFont(QFont("Courier New"));
  parkLayout->addWidget(parkCaption_);
  parkLayout->addWidget(parkFigures_);
  layout->addWidget(parkFrame_);
  connect(possibleFiles_, &QListWidget::itemClicked, this, [this] { PossibleDefaultParkClicked(); });
  connect(assignDefaultPark_, &QPushButton::clicked, this, [this] { AssignDefaultParkClicked(); });

  // Photos for this game only: a frame that takes the park frame's place.
  findAlternate_ = new QPushButton("Find New Park Image For This Game Only", photos);
  findAlternate_->setObjectName("FineNewAlternateImageCommand");
  layout->addWidget(findAlternate_);
  newParkFrame_ = new QGroupBox(photos);
  newParkFrame_->setObjectName("NewParkImageFrame");
  auto* choose = new QHBoxLayout(newParkFrame_);
  alternateFiles_ = new QListWidget(newParkFrame_);
  alternateFiles_->setObjectName("AlternateImageFile");
  extraImage_ = new QLabel(newParkFrame_);
  extraImage_->setObjectName("ExtraImage");
  extraImage_->setFixedSize(160, 110);
  extraImage_->setFrameShape(QFrame::Box);
  auto* uses = new QVBoxLayout();
  static const char* kUses[] = {"<Use Image As DAY Image", "<Use Image As NIGHT Image", "<Use Image As ALTERNATE Image"};
  static const char* kUseNames[] = {"UseAboveAsStandardCommand", "Command7", "UseAboveAsAlternateCommand"};
  for (int k = 0; k < 3; ++k) {
    useAs_[k] = new QPushButton(kUses[k], newParkFrame_);
    useAs_[k]->setObjectName(kUseNames[k]);
    uses->addWidget(useAs_[k]);
    connect(useAs_[k], &QPushButton::clicked, this, [this, k] { UseAsParkPhoto(k); });
  }
  auto* hide = new QPushButton("Hide", newParkFrame_);
  hide->setObjectName("HIDECommand");
  uses->addWidget(hide);
  choose->addWidget(alternateFiles_);
  choose->addWidget(extraImage_);
  choose->addLayout(uses);
  newParkFrame_->hide();
  // Placed at the top, next to the park image frame, so the one appears where the other was when
  // they swap.
  layout->insertWidget(0, newParkFrame_);
  connect(findAlternate_, &QPushButton::clicked, this, [this] { FindNewParkImageClicked(); });
  connect(alternateFiles_, &QListWidget::itemClicked, this, [this] { AlternateImageClicked(); });
  connect(hide, &QPushButton::clicked, this, [this] { HideNewParkImages(); });
  layout->addStretch();
}

// A click makes a photo the candidate: it is previewed, and the assign button becomes usable.
// Nothing is stored until that button is pressed.
void GamePreferencesDialog::PossibleDefaultParkClicked() {
  QListWidgetItem* item = possibleFiles_->currentItem();
  assignDefaultPark_->setEnabled(true);
  ShowPicture(possibleImage_, item == nullptr ? std::string() : (p_.settings->BallparkPictureFolder / ListText(item)).string());
}

void GamePreferencesDialog::AlternateImageClicked() {
  QListWidgetItem* item = alternateFiles_->currentItem();
  // Shows the photo from the ballpark folder, or clears the preview when no item is current.
  ShowPicture(extraImage_, item == nullptr ? std::string() : (p_.settings->BallparkPictureFolder / ListText(item)).string());
  useAs_[0]->setEnabled(true);
  useAs_[2]->setEnabled(true);
}

void GamePreferencesDialog::AssignDefaultParkClicked() {
  QListWidgetItem* item = possibleFiles_->currentItem();
  // If the assignment is refused, the caption and picture stay as they were. Otherwise both are
  // read again, so they show what was really stored.
  if (!AssignDefaultParkPhoto(p_, item == nullptr ? std::string() : ListText(item))) return;
  const ParkPhotosView view = ParkPhotosFor(p_);
  // The caption separates its lines with carriage returns, while a label breaks at line feeds.
  defaultParkLabel_->setText(Text(view.defaultCaption).replace(QChar('\r'), QChar('\n')));
  ShowPicture(defaultParkImage_, view.defaultPicture);
}

void GamePreferencesDialog::FindNewParkImageClicked() {
  // The replacement frame and the park image frame are never meant to show together;
  // HideNewParkImages makes the opposite change.
  newParkFrame_->setTitle(Text(NewParkImagesCaption(p_)));
  parkImageFrame_->hide();
  newParkFrame_->show();
}

void GamePreferencesDialog::UseAsParkPhoto(int kind) {
  QListWidgetItem* item = alternateFiles_->currentItem();
  if (item == nullptr) return;
  // An empty path means there is no new photo to show, and the label of that kind keeps its
  // picture.
  const std::filesystem::path shown = ReplaceParkPhoto(p_, kind, ListText(item));
  if (!shown.empty()) ShowPicture(parkImage_[kind], shown.string());
}

void GamePreferencesDialog::HideNewParkImages() {
  newParkFrame_->hide();
  parkImageFrame_->show();
  // The frame is first put into its state without a game, disabled and empty. Only a game in
  // progress goes on to enable it and show the photo in use.
  parkImageFrame_->setEnabled(false);
  for (QLabel* image : parkImage_) image->clear();
  if (p_.session.GameInProgress != "Y") return;
  parkImageFrame_->setEnabled(true);
  // The kind becomes an index into three-element arrays, so an odd stored value is brought into 0
  // to 2 first.
  const int kind = std::clamp(p_.catalog->ParkPhotoKind, 0, 2);
  ShowPicture(parkImage_[kind], ParkPhotosFor(p_).parkPictures[kind]);
  parkOption_[kind]->setChecked(true);
}

// Paints the swatches and the two samples from the settings record, so a new colour has to be
// stored before this is called.
void GamePreferencesDialog::FillColours() {
  const SettingsRecord& r = p_.settings->record;
  for (const ColourButton& b : PreferenceColourButtons(r)) {
    if (QLabel* swatch = Swatch(b.index); swatch != nullptr && b.hasSwatch) {
      swatch->setStyleSheet(ColourSheet(b.colour, b.colour));
    }
  }
  scoreboardSample_->setStyleSheet(ColourSheet(r.Get(setting::ScoreboardForeColor), r.Get(setting::ScoreboardBackColor)));
  QFont font = pbpSample_->font();
  const QComboBox* sizes = List("FontSizeList");
  // Both the list index and the stored value count from 0 for 6 points, so 4 means 10 points. The
  // list wins when it has a selection, because its own signal calls this before the new size is
  // saved.
  font.setPointSize((sizes != nullptr && sizes->currentIndex() >= 0 ? sizes->currentIndex() : r.Get(setting::PlayByPlayFontSize)) + 6);
  pbpSample_->setFont(font);
  pbpSample_->setStyleSheet(ColourSheet(r.Get(setting::PlayByPlayForeColor), r.Get(setting::PlayByPlayBackColor)));
}

// Must run while FillingControls is set: clearing and refilling the voice list changes its index,
// and each change calls SaveSettings.
void GamePreferencesDialog::FillVoicesAndFiles() {
  SettingsRecord& r = p_.settings->record;
  voiceList_->clear();
  for (const std::string& voice : SpeechVoiceNames(p_)) voiceList_->addItem(Text(voice));
  // The number of voices goes along, so the stored choice can be checked against what is
  // installed. With none, the label about the silent narrator is shown instead.
  voiceList_->setCurrentIndex(VoiceListSelection(r, voiceList_->count()));
  noVoice_->setVisible(voiceList_->count() == 0);
  pbpFiles_->clear();
  const std::vector<std::string> files = PhraseFileNames(p_);
  for (const std::string& file : files) pbpFiles_->addItem(Text(file));
  // The row comes from the same vector that filled the list, so it points at the right item.
  pbpFiles_->setCurrentRow(PlayByPlayFileSelection(r, files));
}

void GamePreferencesDialog::FillParkPhotos() {
  const ParkPhotosView view = ParkPhotosFor(p_);
  defaultParkLabel_->setText(Text(view.defaultCaption).replace(QChar('\r'), QChar('\n')));
  ShowPicture(defaultParkImage_, view.defaultPicture);
  assignDefaultPark_->setText("Assign As New Default Park Image");
  // Stays off until a photo is clicked, since there is no candidate to assign yet.
  assignDefaultPark_->setEnabled(false);
  parkImageFrame_->setEnabled(view.parkFrameEnabled);
  for (int k = 0; k < 3; ++k) ShowPicture(parkImage_[k], view.parkPictures[k]);
  // A radio button is chosen only when the frame is usable and the kind is one of the three; any
  // other kind would index outside the array.
  if (view.parkFrameEnabled && view.photoKind >= 0 && view.photoKind <= 2) parkOption_[view.photoKind]->setChecked(true);
  // The two lists of the pictures folder; a photo is chosen by a click.
  const std::vector<std::string> files = ParkPictureFileNames(p_);
  for (QListWidget* list : {possibleFiles_, alternateFiles_}) {
    list->clear();
    for (const std::string& file : files) list->addItem(Text(file));
  }
  // Refilling the lists has dropped their selection, so the previews go too, or they would show
  // photos that are no longer chosen.
  possibleImage_->clear();
  extraImage_->clear();
  useAs_[0]->setEnabled(false);
  useAs_[2]->setEnabled(false);
}

void GamePreferencesDialog::ColourButtonClicked(const ColourButton& button) {
  std::optional<std::int32_t> chosen;
  // A set chooseColour function takes the place of Qt's colour dialog. From either one, cancelling
  // leaves chosen empty, and nothing is changed.
  if (chooseColour) {
    chosen = chooseColour(button.colour);
  } else {
    const QColor c = QColorDialog::getColor(ToQColor(button.colour), this, Text(button.caption));
    if (c.isValid()) chosen = FromQColor(c);
  }
  if (!chosen) return;
  // The colour is stored first, because FillColours reads it from the record. The return value
  // says whether the other preferences should be saved now as well.
  const bool saveNow = StoreButtonColour(p_, button, *chosen);
  FillColours();
  if (saveNow) SaveSettings();
}

// A row outside the list, such as the -1 of an item that was not found, is ignored.
void GamePreferencesDialog::PlayByPlayFileChosen(int row) {
  if (row < 0 || row >= pbpFiles_->count()) return;
  ChangePhraseFile(p_, Utf8ToCp1252(pbpFiles_->item(row)->text().toStdString()));
}

// Collects what the controls show as pairs of field and value for the saving. It is the reverse of
// the loops in Activate, so a new kind of control has to be added to both.
std::vector<ControlValue> GamePreferencesDialog::ControlValues() const {
  std::vector<ControlValue> values;
  for (const auto& [name, list] : multiLists_) {
    const std::vector<std::string> fields = MultiSelectFields(name);
    // Runs to the shorter of the two lengths: an item without a field has nowhere to be stored,
    // and a field without an item has nothing to read.
    for (int i = 0; i < list->count() && i < static_cast<int>(fields.size()); ++i) {
      values.push_back({fields[static_cast<std::size_t>(i)], 0, list->item(i)->isSelected() ? 1 : 0});
    }
  }
  for (const ListBinding& b : bindings_) {
    const QComboBox* box = List(b.list);
    // A list with nothing selected has index -1 and is left out; otherwise -1, or 0 with an offset
    // of 1, would be handed over as if it were a choice.
    if (box != nullptr && box->currentIndex() >= 0) values.push_back({b.field, 0, box->currentIndex() + b.offset});
  }
  for (const auto& [field, box] : checks_) values.push_back({field, 0, box->isChecked() ? 1 : 0});
  for (const auto& [field, slider] : sliders_) values.push_back({field, 0, slider->value()});
  // The voice is stored only while the list has one chosen.
  if (voiceList_->currentIndex() >= 0) values.push_back({"NarratorVoice", 0, voiceList_->currentIndex()});
  return values;
}

// The way to the stored preferences for all the change signals and for Ok. It can be called freely
// during filling, as the state passed along makes the saving store nothing then.
SaveResult GamePreferencesDialog::SaveSettings() {
  const QComboBox* visitorName = List("ScoreBoardNameList1");
  SaveResult r = SaveGamePreferences(p_, state_, ControlValues(), visitorName != nullptr && visitorName->currentIndex() >= 0);
  if (!r.message.empty()) {
    // A message from the saving is shown and the page it concerns is brought forward, so the
    // person can correct the selection there.
    p_.Prompt().Message(r.message, "Varnix! PC Baseball");
    tabs_->setCurrentIndex(kPlayerDisplaysTab);  // where the chalkboard icons are chosen
  }
  return r;
}

// Fills what depends on the game and not on the settings record: managers, logos, weather, park
// effect and era. Activate calls it with FillingControls set, because changing the lists here
// sends signals that would save.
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
    // The team's logo during a game (a file that is no picture leaves it hidden).
    QLabel* logo = teamImage_[side];
    // Outside a game the file name stays empty, which leads to a null image, an empty pixmap and a
    // hidden label. A logo that is found is scaled into the label's 48 by 36.
    const std::string file = p_.session.GameInProgress == "Y" ? TeamLogoPicture(p_, side).string() : std::string();
    const QImage image = file.empty() ? QImage() : LoadPictureImage(file);
    logo->setPixmap(image.isNull() ? QPixmap()
                                   : QPixmap::fromImage(image.scaled(logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    logo->setVisible(!image.isNull());
  }
  weatherFrame_->setEnabled(view.weatherEnabled);
  const ParkEffectFrame park = ParkEffectFrameFor(p_);
  parkFrame_->setVisible(park.visible);
  parkCaption_->setText(Text(park.caption));
  // Element 1 of each figure is for left-handed batters and element 2 for right-handed ones.
  parkFigures_->setText(Text("Infield Errors " + park.infieldErrors + "\nLHB H " + park.hits[1] + " 2B " + park.doubles[1] +
                             " 3B " + park.triples[1] + " HR " + park.homeRuns[1] + "\nRHB H " + park.hits[2] + " 2B " +
                             park.doubles[2] + " 3B " + park.triples[2] + " HR " + park.homeRuns[2]));
  if (p_.session.GameInProgress == "Y") {
    const GameWeather& w = p_.game->Weather;
    // On a list that cannot be edited, setCurrentText selects the entry with this text and changes
    // nothing if there is none. The text must therefore match the entry exactly, as in "72
    // degrees".
    List("TempList")->setCurrentText(QString::number(w.Temperature) + " degrees");
    List("PRECIPlist")->setCurrentText(Text(w.Precipitation));
    List("WindSpeedList")->setCurrentText(QString::number(w.WindSpeed) + " mph");
    List("WINDlist")->setCurrentText(Text(w.WindDirection));
  }
  List("GameEraList")->setCurrentIndex(p_.game->GameEra);
  List("GameEraList")->setEnabled(view.gameEraEnabled);
}

// Loads all controls from the settings record and the game. It runs each time the window is shown
// and again after the defaults are restored, so the reused window never starts from its old
// contents.
void GamePreferencesDialog::Activate() {
  state_.FillingControls = 1;
  tabs_->hide();
  SettingsRecord& r = p_.settings->record;
  // Comes before any value is read, so the controls are filled from the repaired record.
  RepairStoredPreferences(r);
  for (const auto& [name, list] : multiLists_) {
    const std::vector<std::string> fields = MultiSelectFields(name);
    for (int i = 0; i < list->count() && i < static_cast<int>(fields.size()); ++i) {
      const PreferenceField* f = FindGamePreferenceField(fields[static_cast<std::size_t>(i)]);
      // A field name that is not known leaves its item as it is.
      if (f != nullptr) list->item(i)->setSelected(GamePreferenceValue(r, *f) != 0);
    }
  }
  for (const ListBinding& b : bindings_) {
    const PreferenceField* f = FindGamePreferenceField(b.field);
    // Takes the binding's offset off again: a stored 1 with offset 1 selects entry 0. A stored 0
    // there gives -1, which is no selection, and ControlValues then skips the list.
    if (f != nullptr) List(b.list)->setCurrentIndex(GamePreferenceValue(r, *f) - b.offset);
  }
  for (const auto& [field, box] : checks_) {
    const PreferenceField* f = FindGamePreferenceField(field);
    if (f != nullptr) box->setChecked(GamePreferenceValue(r, *f) != 0);
  }
  for (const auto& [field, slider] : sliders_) {
    const PreferenceField* f = FindGamePreferenceField(field);
    if (f != nullptr) slider->setValue(GamePreferenceValue(r, *f));
  }
  const U8Field prints[] = {setting::BoxPrintMain, setting::BoxPrintScoresheet, setting::BoxPrintPlayByPlay,
                            setting::BoxPrintRecap};
  // The box order must match the field order in prints: main box, score sheet, play-by-play,
  // recap.
  for (int k = 0; k < 4; ++k) boxPrint_[k]->setChecked(r.Get(prints[k]) != 0);
  FillVoicesAndFiles();
  // Follows the lists, because the play-by-play sample takes its size from the selection in
  // FontSizeList.
  FillColours();
  FillGamePart();
  FillParkPhotos();
  tabs_->show();
  // The flag has to come down before the save; with it still set, the call would store nothing.
  state_.FillingControls = 0;
  SaveSettings();
}

// Shows the tip about the stat box layouts once for each edition year: the year is stored, and a
// match with the session's year ends the method.
void GamePreferencesDialog::TellStatBoxTipOnce() {
  SettingsRecord& r = p_.settings->record;
  if (r.Get(setting::StatBoxTipEdition) == p_.session.EditionYear) return;
  r.Set(setting::StatBoxTipEdition, static_cast<std::int16_t>(p_.session.EditionYear));
  // Stored and written before the message opens, so the tip counts as seen even if the program
  // ends while the box is on the screen.
  SaveSetupFile(p_);
  p_.Prompt().Message(
      "Batter/Pitcher stat displays may be edited by clicking 'Batter/Pitcher Stat Box Layouts'(Lower Left).",
      "Did You Know?");
}

// Gathers the choices, gives the set-up code callbacks for whatever needs this window or Qt, and
// acts on the outcome. That keeps the set-up itself free of widgets.
void GamePreferencesDialog::Confirm() {
  const SettingsRecord& r = p_.settings->record;
  GameSetupChoices c;
  c.announceOpponentReady = r.Get(setting::AlertOpponentLineupReady) != 0;
  c.screenName = r.Get(setting::InternetScreenName);
  c.runEstimateInning = r.Get(setting::RunEstimateStartInning);
  // An empty selection, -1, becomes the first choice, as it does for the era below.
  c.analysisDisplay = std::max(0, List("AnalysisDisplayTypeList")->currentIndex());
  // Day is the fallback: with neither night nor alternate checked, the kind is 0, whether or not
  // the day button is.
  c.parkPhotoKind = parkOption_[1]->isChecked() ? 1 : parkOption_[2]->isChecked() ? 2 : 0;
  c.gameEra = std::max(0, List("GameEraList")->currentIndex());
  for (int side = 1; side <= 2; ++side) c.computer[static_cast<std::size_t>(side)] = computer_[side]->isChecked();
  c.bothOffences = Check("ComputerManagesOffenses")->isChecked();
  c.bothDefences = Check("ComputerManagesDefenses")->isChecked();
  for (std::size_t k = 0; k < 4; ++k) c.boxPrint[k] = boxPrint_[k]->isChecked();
  GameSetupPorts ports;
  ports.saveSettings = [this] { SaveSettings(); };
  // A set chooseOpponentSide function answers in place of the modal dialog.
  ports.chooseRemoteSide = [this] { return chooseOpponentSide ? chooseOpponentSide() : ChooseOpponentSideModal(p_, this); };
  // Looks through the program's top-level windows and stops the media of those that are game
  // windows; if there are none, nothing happens.
  ports.stopGameMedia = [] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* game = qobject_cast<GameWindow*>(window)) game->StopGameMedia();
  };
  ports.mainWindowLink = MainWindowLinkOf(p_, this);
  ports.busyPointer = [](bool on) {
    // Qt stacks override cursors, so each call with true needs one with false, or the waiting
    // pointer stays.
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
  };
  const GameSetupResult result = ConfirmGameSetup(p_, c, ports);
  // Any other outcome leaves the window open with its controls as they are, so the person can go
  // on from there.
  if (result.outcome != SetupOutcome::Hidden) return;
  // The game window shows what the set-up decided for it.
  if (GameScreenModel* screen = p_.View().Screen(); screen != nullptr && p_.session.GameInProgress == "Y") {
    // A negative value means leave the pregame frame alone; 1 shows it, and 0 or a higher number
    // hides it.
    if (result.pregameFrame >= 0) screen->Item("PregameFrame", 0, ItemKind::Shape).visible = result.pregameFrame == 1;
    DisplayItem& pause = screen->Item("SpectatorPauseCommand", 0, ItemKind::Control);
    pause.enabled = result.spectatorPauseEnabled;
    if (result.startPaused) pause.caption = "Continue";
  }
  accept();
}

void GamePreferencesDialog::DefaultAllClicked() {
  // When the defaults are not applied, the window stays untouched. Otherwise the opening page is
  // refreshed, if a callback was given, and Activate reloads the controls, which still show the
  // old values.
  if (!DefaultAllGamePreferences(p_)) return;
  if (refreshOpeningPage) refreshOpeningPage();
  Activate();
  TellStatBoxTipOnce();
}

void GamePreferencesDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Filling here and not in the constructor lets one dialog object be shown many times with
  // current values.
  Activate();
  // The tip waits until the window is on the screen: a message box's own loop run
  // from here would hold the window back, unshown, until the box was closed.
  QTimer::singleShot(0, this, [this] {
    // The window may have been closed again before the timer fires; then the tip is left for the
    // next showing, as it has not been marked as seen.
    if (isVisible()) TellStatBoxTipOnce();
  });
}

// Shows the window modally and returns the result of exec. With a parent, the dialog is found
// again by its object name among the direct children, or created there and left to the parent, so
// later calls reuse it with its last tab.
int ShowGamePreferences(Program& p, QWidget* parent, std::function<void()> refreshOpeningPage, int tab) {
  auto* dialog = parent != nullptr ? parent->findChild<GamePreferencesDialog*>("ZTGAMESETUP", Qt::FindDirectChildrenOnly)
                                   : nullptr;
  if (dialog == nullptr && parent != nullptr) dialog = new GamePreferencesDialog(p, parent);
  if (dialog != nullptr) {
    // Replaced on every call, so a reused dialog does not keep the callback of an earlier caller.
    dialog->refreshOpeningPage = std::move(refreshOpeningPage);
    // A tab number outside the pages, such as -1, leaves the current page in front.
    if (tab >= 0 && tab < dialog->Tabs()->count()) dialog->Tabs()->setCurrentIndex(tab);
    return dialog->exec();
  }
  // Without a parent there is nobody to own a lasting dialog, so this one lives for the length of
  // the call.
  GamePreferencesDialog own(p);
  own.refreshOpeningPage = std::move(refreshOpeningPage);
  if (tab >= 0 && tab < own.Tabs()->count()) own.Tabs()->setCurrentIndex(tab);
  return own.exec();
}

}  // namespace bb

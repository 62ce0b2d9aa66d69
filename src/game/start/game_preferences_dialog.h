// The game preferences window ("Game Preferences"): tabs of plain controls, each
// bound to its settings field. Its lists are filled once, every showing fills the
// controls from the settings (and from the game being set up), and every change
// is stored by the engine's saving, which stores nothing while the window fills
// its own controls.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/start/preferences_model.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace bb {

struct Program;

class GamePreferencesDialog : public QDialog {
  Q_OBJECT
 public:
  explicit GamePreferencesDialog(Program& p, QWidget* parent = nullptr);

  // Fills every control from the settings and the game being set up, then saves once.
  void Activate();
  // The one-time tip of this edition about the stat box layouts.
  void TellStatBoxTipOnce();
  // Carries the controls into the settings (the engine's saving), with its messages.
  SaveResult SaveSettings();
  // The &Ok button: confirms the game's managers and saves; the window is hidden.
  void Confirm();

  // The colour dialog: the chosen colour (&HBBGGRR), or nothing when cancelled
  // (tests replace it).
  std::function<std::optional<std::int32_t>(std::int32_t current)> chooseColour;
  // A colour button was clicked: the dialog, the field, the swatches and samples.
  void ColourButtonClicked(const ColourButton& button);
  // The main window's opening page is built afresh (after "Default All Game
  // Preferences"); set by whoever opens the window over the main window.
  std::function<void()> refreshOpeningPage;
  // "Default All Game Preferences": asked first; on Yes the defaults are shown.
  void DefaultAllClicked();
  // The internet host's choice of the opponent's side: the side, 0 when cancelled
  // (the "Choose Team For Internet Opponent" dialog unless a test replaces it).
  std::function<int()> chooseOpponentSide;
  // A double-click on the play-by-play file list: asks to switch to the file.
  void PlayByPlayFileChosen(int row);

  // The tab control: "Game Display", "Player Displays", "Video and Sound",
  // "Play-By-Play", "Park Image", "Box and Reports", "Misc"; the managers stand
  // above it.
  QTabWidget* Tabs() const { return tabs_; }
  static constexpr int kPlayerDisplaysTab = 1;
  QPushButton* ColourCommand(const std::string& name, int index = -1) const;
  QLabel* Swatch(int index) const;
  QComboBox* VoiceList() const { return voiceList_; }
  QListWidget* PlayByPlayFiles() const { return pbpFiles_; }
  QSlider* Slider(const std::string& field) const;
  QLabel* ParkImage(int k) const { return parkImage_[k]; }
  QLabel* DefaultParkImage() const { return defaultParkImage_; }
  QLabel* DefaultParkPhotoLabel() const { return defaultParkLabel_; }
  QWidget* ParkImageFrame() const { return parkImageFrame_; }
  QRadioButton* ParkOption(int k) const { return parkOption_[k]; }
  QLabel* ScoreboardSample() const { return scoreboardSample_; }
  QLabel* PlayByPlaySample() const { return pbpSample_; }
  QComboBox* List(const std::string& name) const;
  QListWidget* MultiList(const std::string& name) const;
  QCheckBox* Check(const std::string& field) const;
  PreferencesWindowState& State() { return state_; }
  QPushButton* OkButton() const { return ok_; }
  // "Only four categories may be displayed." beside the box score's batting line.
  QLabel* AllFourDisplayedLabel() const { return allFourLabel_; }
  QCheckBox* BoxPrintCheck(int k) const { return boxPrint_[k]; }
  // The park tab's file lists: the default photo's and this game's.
  QListWidget* PossibleImageFiles() const { return possibleFiles_; }
  QListWidget* AlternateImageFiles() const { return alternateFiles_; }
  QGroupBox* NewParkImageFrame() const { return newParkFrame_; }
  QPushButton* UseAsButton(int k) const { return useAs_[k]; }
  void PossibleDefaultParkClicked();
  void AssignDefaultParkClicked();
  void FindNewParkImageClicked();
  void AlternateImageClicked();
  // A use-as button (0 day, 1 night, 2 alternate) with the photo chosen in the list.
  void UseAsParkPhoto(int kind);
  void HideNewParkImages();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct ListBinding {
    const char* list;
    const char* field;
    int offset;  // the stored value is the list index plus this
  };
  void Build();
  QComboBox* AddList(QWidget* page, const std::string& name, const std::string& caption);
  QListWidget* AddMultiList(QWidget* page, const std::string& name, const std::string& caption);
  QCheckBox* AddCheck(QWidget* page, const std::string& field, const std::string& caption);
  QSlider* AddSlider(QWidget* page, const std::string& field, const std::string& caption, int maximum);
  void BuildBoxTab(QGroupBox*& reportColours, QGroupBox*& openingMenu);
  void BuildColourButtons(const std::map<std::string, QGroupBox*>& frames);
  void BuildParkImageTab();
  void FillColours();
  void FillVoicesAndFiles();
  void FillParkPhotos();
  std::vector<ControlValue> ControlValues() const;
  void FillGamePart();

  Program& p_;
  PreferencesWindowState state_;
  QTabWidget* tabs_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::map<std::string, QComboBox*> lists_;
  std::map<std::string, QListWidget*> multiLists_;
  std::map<std::string, QCheckBox*> checks_;
  std::vector<ListBinding> bindings_;
  QRadioButton* human_[3] = {};
  QRadioButton* computer_[3] = {};
  QLabel* teamImage_[3] = {};  // the teams' logos during a game
  QLabel* teamLabel_[3] = {};
  QWidget* managerFrame_[3] = {};
  QWidget* parkFrame_ = nullptr;
  QLabel* parkCaption_ = nullptr;
  QLabel* parkFigures_ = nullptr;
  QWidget* weatherFrame_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  std::map<std::string, QPushButton*> colourButtons_;  // "Command3", "ColorCommand(1)", ...
  std::map<int, QLabel*> swatches_;                     // ShapeCommand by index
  std::map<std::string, QSlider*> sliders_;
  QLabel* scoreboardSample_ = nullptr;
  QLabel* pbpSample_ = nullptr;
  QComboBox* voiceList_ = nullptr;
  QLabel* noVoice_ = nullptr;  // under an empty voice list
  QListWidget* pbpFiles_ = nullptr;
  QWidget* parkImageFrame_ = nullptr;
  QRadioButton* parkOption_[3] = {};
  QLabel* parkImage_[3] = {};
  QLabel* defaultParkLabel_ = nullptr;
  QLabel* defaultParkImage_ = nullptr;
  QPushButton* assignDefaultPark_ = nullptr;
  std::vector<QCheckBox*> battingLine_;  // "2B, 3B And HR Stats" first
  QLabel* allFourLabel_ = nullptr;
  QCheckBox* boxPrint_[4] = {};
  QListWidget* possibleFiles_ = nullptr;
  QLabel* possibleImage_ = nullptr;
  QPushButton* findAlternate_ = nullptr;
  QGroupBox* newParkFrame_ = nullptr;
  QListWidget* alternateFiles_ = nullptr;
  QLabel* extraImage_ = nullptr;
  QPushButton* useAs_[3] = {};
};

// Shows the window modally over `parent` (made once per run and kept).
// `refreshOpeningPage` rebuilds the main window's opening page when it is given;
// `tab` (0-based) is the page it opens on (-1: the one it showed last).
int ShowGamePreferences(Program& p, QWidget* parent, std::function<void()> refreshOpeningPage = {}, int tab = -1);

}  // namespace bb

// The team information editor's window: the boxes of a team's identity, colours,
// font, league member and statistical basis, and the tabs of its pictures and
// sounds. Every rule is the engine's (team_editor.h, team_media.h).
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "roster/team_editor/team_editor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace bb {

struct Program;
class MediaPort;

class TeamInfoWindow : public QDialog {
  Q_OBJECT
 public:
  // `leagueScope`: the main window's "LEAGUE" scope (every team of the league); else
  // the "TEAM" scope of the roster screen's team (CurrentTeam, loaded in slot 1).
  TeamInfoWindow(Program& p, bool leagueScope, QWidget* parent = nullptr);
  ~TeamInfoWindow() override;
  // The player of the sound previews (the desktop's until set).
  void SetMedia(std::unique_ptr<MediaPort> media);
  const TeamEditorState& State() const { return state_; }
  void reject() override;  // the close box only beeps: "&Ok" is the way out

 private:
  void Build();
  void Show(const TeamEditorForm& f);
  TeamEditorForm Read() const;
  void ShowPictures();
  void ShowSamples();
  void ShowVariants();
  void PickColour(TeamColour which);
  void PickFont();
  MediaPort& Media();

  Program& p_;
  TeamEditorState state_;
  TeamEditorForm shown_;
  std::unique_ptr<MediaPort> media_;
  bool filling_ = false;

  QListWidget* teamList_ = nullptr;
  QLineEdit *city_, *nickname_, *altNickname_, *abbrev_, *manager_, *wins_, *losses_;
  std::array<QLineEdit*, 6> aka_{};
  QComboBox *timeZone_, *dhRule_, *yearList_, *leagueList_;
  QLineEdit *memberName_, *address_, *memberCity_, *stateText_, *zip_, *phone_, *email_, *im_;
  QCheckBox *autoReport_, *statistician_;
  QListWidget* parkList_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLabel *bigTeam_, *teamRoad_, *thirdColour_;
  QPushButton* fontButton_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QListWidget *logoFiles_, *photoFiles_, *soundList_, *soundEvents_, *stadiumSounds_;
  std::array<QListWidget*, 3> uniformFiles_{};
  QLabel *logoImage_, *logoName_, *coachImage_, *currentSong_, *loading_;
  std::array<QLabel*, 3> uniformImages_{};
  QPushButton* viewPhotos_ = nullptr;
  std::array<QComboBox*, 10> variants_{};
};

// Opens the editor modally over `parent`. `scope` is "LEAGUE" (the main window's
// Organize > Team Information: CurrentTeam 0, every team) or "TEAM" (the roster
// screen's team, CurrentTeam loaded in slot 1).
void OpenTeamInformationWindow(QWidget* parent, Program& p, const std::string& scope);

}  // namespace bb

// The player editor (ZTModifyPlayer): one loaded player's biography, ratings,
// roster availability, inactive periods and photo, for (TeamSlot, RosterIndex).
// It changes the working set only; the window that opened it saves the team.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "roster/editors/photo_search_qt.h"
#include "roster/editors/player_editor_form.h"
#include "roster/editors/player_editor_lists.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

struct PlayerEditorOpeners {
  // Opened from the roster screen: the photo can be chosen and searched for.
  bool rosterScreenShown = true;
  // The statistics editor for the same player; none keeps "Modify Real Stats" disabled.
  std::function<void()> statisticsEditor;
  // Where the web search address goes (the desktop when none).
  DesktopUrlOpener openUrl;
};

class ZTModifyPlayer : public QDialog {
 public:
  ZTModifyPlayer(Program& p, QWidget* parent, PlayerEditorOpeners openers);

  // Every activation shows the player afresh from his records.
  void Activate();
  void SaveClicked();
  void ModifyStatsClicked();
  void PlateMusicClicked();
  void ViewPhotosClicked();
  void PhotoClicked(const std::string& name);
  void RestorePhotoClicked();
  void InternetSearchClicked();

  // For tests.
  const PlayerEditorForm& Form() const { return shown_; }
  const std::string& PendingPhoto() const { return pendingPhoto_; }
  bool ShowsPicture() const;

 private:
  QComboBox* List(const char* name, const EditorList& items);
  void Fill(const PlayerEditorForm& f);
  PlayerEditorForm Read() const;
  void ShowPicture(const std::string& name);

  Program& p_;
  PlayerEditorOpeners openers_;
  PlayerEditorLists lists_;
  PlayerEditorForm shown_;
  std::string pendingPhoto_;
  int slot_ = 0, index_ = 0;
  bool textured_ = false;

  QLineEdit *firstName_ = nullptr, *lastName_ = nullptr, *shortName_ = nullptr, *nickname_ = nullptr;
  QLineEdit *uniform_ = nullptr, *originalTeam_ = nullptr, *salary_ = nullptr, *qvt_ = nullptr, *notes_ = nullptr;
  QLineEdit *heightFeet_ = nullptr, *heightInches_ = nullptr, *weight_ = nullptr;
  QCheckBox *withBatters_ = nullptr, *withPitchers_ = nullptr;
  QComboBox *age_ = nullptr, *year_ = nullptr, *bats_ = nullptr, *throws_ = nullptr, *batterType_ = nullptr;
  QComboBox *batGb_ = nullptr, *baseRun_ = nullptr, *sbJump_ = nullptr, *buntSac_ = nullptr, *buntHit_ = nullptr;
  QComboBox *hitAndRun_ = nullptr, *pitcherType_ = nullptr, *hold_ = nullptr, *specialty_ = nullptr;
  QComboBox *fastball_ = nullptr, *clutch_ = nullptr;
  QLabel* clutchLabel_ = nullptr;
  std::array<QComboBox*, 10> range_{};  // positions 1..9
  QComboBox *ofArm_ = nullptr, *cArm_ = nullptr, *pbRate_ = nullptr, *dpPivot_ = nullptr;
  QComboBox *startMonth_ = nullptr, *startDay_ = nullptr, *endMonth_ = nullptr, *endDay_ = nullptr;
  std::array<QComboBox*, 6> inStartMonth_{}, inStartDay_{}, inStopMonth_{}, inStopDay_{};  // periods 1..5
  QLabel* picture_ = nullptr;
  QListWidget* photos_ = nullptr;
  QPushButton *viewPhotos_ = nullptr, *restorePhoto_ = nullptr, *search_ = nullptr;
  QPushButton *modifyStats_ = nullptr, *plateMusic_ = nullptr;
};

// Opens the editor modally for (TeamSlot, RosterIndex); returns when it is closed.
void OpenPlayerEditorWindow(Program& p, QWidget* parent, PlayerEditorOpeners openers);

}  // namespace bb

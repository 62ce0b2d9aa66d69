// The playoffs window: a bracket's seedings, its fifteen series with their
// "Detail", "Play" and "Auto" buttons, the series lengths and options, and the
// detail frame of one series. Everything it shows comes from the bracket display
// of the engine; it only reads its controls and shows what comes back.
#pragma once

#include <array>

#include <QDialog>

#include "season/playoffs/playoff_bracket_display.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

class PlayoffsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PlayoffsWindow(Program& p, QWidget* parent = nullptr);

  // Activation: the lists refilled and the bracket shown.
  void Activate();
  // Shows the engine's view of the bracket in the controls.
  void Redisplay();
  void ShowDetailFrame();

  void SetPairingsCommand();
  void ClearSeedingsCommand();
  void ClearPlayoffsCommand();
  void SeriesFormatsCommand();
  // "Playoff Leaders": the leaders by date over the playoff games played, or the
  // message that none was.
  void PlayoffLeadersCommand();
  void SwapHomeCommand();
  void ExitCommand();
  void DetailCommand(int series);
  void AutoCommand(int series);
  // "Play": the series' next game is set up and handed to the game screen; the
  // window closes for it.
  void PlayCommand(int series);
  // The game handed to the game screen by "Play" (false when none).
  bool GameHandedOver() const { return handedOver_; }
  void BoxListDoubleClicked(int line);

  const PlayoffBracketView& View() const { return view_; }
  const PlayoffWindowState& State() const { return state_; }
  QComboBox* BracketList() const { return bracketList_; }
  QComboBox* SeedList(int place) const { return seedLists_[static_cast<std::size_t>(place)]; }
  QComboBox* RoundList(int round) const { return roundLists_[static_cast<std::size_t>(round)]; }
  QLabel* VisitorLabel(int s) const { return visitorLabels_[static_cast<std::size_t>(s)]; }
  QLabel* HomeLabel(int s) const { return homeLabels_[static_cast<std::size_t>(s)]; }
  QPushButton* DetailButton(int s) const { return detailButtons_[static_cast<std::size_t>(s)]; }
  QPushButton* PlayButton(int s) const { return playButtons_[static_cast<std::size_t>(s)]; }
  QPushButton* AutoButton(int s) const { return autoButtons_[static_cast<std::size_t>(s)]; }
  QPushButton* SwapButton() const { return swapButton_; }
  QPushButton* LeadersButton() const { return leadersButton_; }
  QPushButton* PairingsButton() const { return pairingsButton_; }
  QCheckBox* ReseedCheck() const { return reseedCheck_; }
  QFrame* DetailFrame() const { return detailFrame_; }
  QLabel* DetailCaption() const { return detailCaption_; }
  QListWidget* PlayoffBoxList() const { return boxList_; }
  QComboBox* MonthList(int g) const { return monthLists_[static_cast<std::size_t>(g)]; }
  QComboBox* DayList(int g) const { return dayLists_[static_cast<std::size_t>(g)]; }
  QComboBox* DayNightList(int g) const { return dayNightLists_[static_cast<std::size_t>(g)]; }
  QCheckBox* AllSeriesCheck() const { return allSeriesCheck_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  QWidget* BuildSeedings();
  QWidget* BuildBracket();
  void BuildDetailFrame();
  void ShowSeries(int s);
  void PlaceDetailFrameBySeries();

  Program& p_;
  PlayoffWindowState state_;
  PlayoffBracketView view_;
  QComboBox* bracketList_ = nullptr;
  std::array<QComboBox*, 17> seedLists_{};
  std::array<QComboBox*, 5> roundLists_{};
  std::array<QLabel*, 16> visitorLabels_{}, homeLabels_{};
  std::array<QPushButton*, 16> detailButtons_{}, playButtons_{}, autoButtons_{};
  QPushButton* pairingsButton_ = nullptr;
  QPushButton* swapButton_ = nullptr;
  QPushButton* leadersButton_ = nullptr;
  QCheckBox* reseedCheck_ = nullptr;
  QCheckBox* updateRecordsCheck_ = nullptr;
  QFrame* detailFrame_ = nullptr;
  QLabel* detailCaption_ = nullptr;
  QListWidget* boxList_ = nullptr;
  std::array<QLabel*, 10> gameLabels_{};
  std::array<QComboBox*, 10> monthLists_{}, dayLists_{}, dayNightLists_{};
  QCheckBox* allSeriesCheck_ = nullptr;
  bool handedOver_ = false;
};

// Shows the window modally over `parent` (the main menu's "Playoff Game"). True when
// "Play" set a game up for the game screen, which the caller then opens.
bool OpenPlayoffsWindow(Program& p, QWidget* parent);

}  // namespace bb

// The "Batter/Pitcher Display" window: the thirteen columns of the batter's and the
// pitcher's stat lines (a click on a column opens its code list under it), and the
// size, font size and inset photo of the boxes on the two field displays. Opened
// modally by the game preferences; the engine (game/start/stat_box_layout.h) keeps
// the rules.
#pragma once

#include <array>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

class ZTBatterPitcherDisplay : public QDialog {
  Q_OBJECT
 public:
  ZTBatterPitcherDisplay(Program& p, QWidget* parent = nullptr);

  QLabel* ColumnLabel(bool pitcher, int column) const;
  QListWidget* ColumnList(bool pitcher) const { return pitcher ? pitcherList_ : batterList_; }
  QComboBox* FontSizeList(int display) const { return fontLists_[static_cast<std::size_t>(display)]; }
  QComboBox* SizeList() const { return sizeList_; }
  QCheckBox* InsetPhotoCheck(int display) const { return photoChecks_[static_cast<std::size_t>(display)]; }
  QPushButton* SaveButton() const { return save_; }
  // A click on column 1..13 of a line: its list under it.
  void EditColumn(bool pitcher, int column);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void reject() override;
  void ShowColumns();
  void Chosen(bool pitcher, const QString& code);
  void Save();

  Program& p_;
  std::array<QLabel*, 14> batterLabels_{}, pitcherLabels_{};
  QListWidget *batterList_ = nullptr, *pitcherList_ = nullptr;
  int editedColumn_ = 0;
  std::array<QComboBox*, 2> fontLists_{};
  std::array<QCheckBox*, 2> photoChecks_{};
  QComboBox* sizeList_ = nullptr;
  QPushButton* save_ = nullptr;
};

// Shows the window modally over `parent`.
void OpenStatBoxLayoutWindow(Program& p, QWidget* parent);

}  // namespace bb

// The player card's picture in its frame (DisplayPlayerImage), the line in the
// team's third colour (DisplayThirdColor), and the author's projection frame behind
// the button that only Alt+L reaches.
#pragma once

#include <QObject>

#include <QImage>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace bb {

struct Program;
class ZTPLAYER;

class CardPicture : public QObject {
 public:
  static constexpr int kPhotoWidth = 90;  // pixels

  CardPicture(ZTPLAYER& card, Program& p);
  // Places the picture at (x, y) and the colour line under the header.
  void Build(QWidget* window, int x, int y, int lineLeft, int lineTop, int lineWidth);
  void DisplayPlayerImage(int slot, int rosterIndex, int team);
  void DisplayThirdColor(int team);

  // For tests.
  QLabel* PlayerImage() const { return image_; }
  QFrame* ThirdColorLine() const { return line_; }
  QGroupBox* ProjectionFrame() const { return frame_; }
  QLineEdit* ProjectionText() const { return percent_; }
  QPushButton* AltLButton() const { return altL_; }
  bool ShowsPhoto() const { return showsPhoto_; }
  void AltLClicked();
  void AdjustClicked(bool raise);

 private:
  ZTPLAYER& card_;
  Program& p_;
  QFrame* shape_ = nullptr;  // PlayerPhotoShape
  QLabel* image_ = nullptr;
  QFrame* line_ = nullptr;
  bool showsPhoto_ = false;
  QPushButton* altL_ = nullptr;
  QGroupBox* frame_ = nullptr;
  QLineEdit* percent_ = nullptr;
};

// A photo file as the card shows it: a null image when it cannot be read as a
// picture or has no width.
QImage CardPhotoImage(const std::string& path);

}  // namespace bb

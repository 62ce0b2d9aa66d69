// The tabbed box-score view inside the report viewer: the header band (headline,
// line-score grid, team labels, date), one painted drawing surface in a scroll area
// and the nine buttons along the bottom. Everything it paints comes from
// box_view_layout.h; the cells are painted, never made into widgets.
#pragma once

#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "reports/box_photos.h"
#include "reports/box_view_layout.h"

class QLineEdit;
class QPushButton;
class QScrollArea;
class QFrame;

namespace bb {

struct Program;
class BoxSurfaceWidget;
class BoxBandWidget;

class BoxScoreView : public QWidget {
 public:
  BoxScoreView(Program& p, QWidget* parent);

  // What a right-button press on the surface does (the viewer hides itself).
  std::function<void()> onClose;
  // "< Prev" and "Next >" wrote another game's box score: the viewer reads it again.
  std::function<void()> onReload;
  QPushButton* PrevButton() const { return prev_; }
  QPushButton* NextButton() const { return next_; }

  // Sets the view up for the report lines (element 0 empty) and draws the button
  // the settings hold.
  void Open(const std::vector<std::string>& lines);
  // Draws the chosen button's view again (a font change, a new width).
  void Redraw();
  // A press of button 1..9; the selected button does nothing.
  void PressButton(int index);

  QPushButton* Button(int index) const { return buttons_[static_cast<std::size_t>(index - 1)]; }
  QScrollArea* Area() const { return area_; }
  QWidget* Surface() const;
  QWidget* Band() const;
  QFrame* SearchFrame() const { return searchFrame_; }
  const BoxDrawing& Drawing() const { return drawing_; }
  const BoxHeaderBand& HeaderBand() const { return band_; }
  // The pitcher labels and the batters' captions the band shows (none while the
  // photos are suppressed).
  const BoxPitcherLabels& PitcherLabels() const { return pitchers_; }
  const std::vector<BoxBatterPhoto>& BatterPhotos() const { return batters_; }
  // The pictures the band's photos show: pitchers by side 1..2, batters in the
  // order of BatterPhotos(); and where the band last painted them.
  const std::array<BoxPhotoPicture, 3>& PitcherPictures() const { return pitcherPictures_; }
  const std::vector<BoxPhotoPicture>& BatterPictures() const { return batterPictures_; }
  std::array<QRect, 3> PitcherPhotoRects() const;
  std::vector<QRect> BatterPhotoRects() const;
  const std::string& Caption() const { return caption_; }
  // The drawing surface's width in twips (W).
  double SurfaceTwips() const;
  // A left click on the surface at (x, y) in pixels: a play's cell opens the film
  // at its page. How the film is shown (the viewer, modal) can be replaced by a test.
  void SurfaceClicked(int x, int y);
  std::function<void(const std::string& fileName, int page)> openFilm;
  QLineEdit* SearchText() const { return searchText_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void StyleButtons();
  void SetupBand();

  Program& p_;
  std::vector<std::string> lines_;
  BoxHeaderBand band_;
  BoxPitcherLabels pitchers_;
  std::vector<BoxBatterPhoto> batters_;
  std::array<BoxPhotoPicture, 3> pitcherPictures_;
  std::vector<BoxPhotoPicture> batterPictures_;
  BoxDrawing drawing_;
  std::vector<RecapLine> recap_;
  BoxFilm film_;
  std::string caption_;
  std::array<std::string, 9> captions_;
  BoxBandWidget* bandWidget_ = nullptr;
  BoxSurfaceWidget* surface_ = nullptr;
  QScrollArea* area_ = nullptr;
  std::array<QPushButton*, 9> buttons_{};
  QPushButton* prev_ = nullptr;  // "< Prev" and "Next >" of a box score from a roster's game list
  QPushButton* next_ = nullptr;
  QFrame* searchFrame_ = nullptr;
  QLineEdit* searchText_ = nullptr;
  int lastWidth_ = 0;
};

}  // namespace bb

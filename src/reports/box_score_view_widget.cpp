#include "reports/box_score_view_widget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "game/finish/game_films_window.h"
#include "game/generic_figures_qt.h"
#include "game/picture_files.h"
#include "game/resume/rebuild_stats.h"
#include "game/wmf_image_qt.h"
#include "platform/desktop/colour_qt.h"
#include "platform/text/text_encoding.h"
#include "reports/roster_box_steps.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

constexpr double kBoxTwipsPerPixel = 15;
int Px(double twips) { return static_cast<int>(std::lround(twips / kBoxTwipsPerPixel)); }
QString Shown(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

// The band's fill; the selected button's text takes it when the view is set up.
const QColor kBandFill(214, 226, 240);
// The program's mark under the content, and its height.
constexpr double kLogoTwips = 240;
// The band's design sizes: its height, the logo box's height and a batter photo's
// label width (the photo is as wide).
constexpr double kBandTwips = 2850;
constexpr double kTeamLogoTwips = 1000;
constexpr double kBatterLabelTwips = 1050;

// A photo's picture: the player's file, or the generic figure of his position.
QImage PhotoImage(const BoxPhotoPicture& pic) {
  if (!pic.shown) return {};
  if (pic.fromFile) {
    QImage image = LoadPictureImage(pic.file.string());
    if (!image.isNull()) return image;
  }
  return GenericFigure(GenericRoleName(pic.generic.role), pic.generic.mirrored);
}

QFont CellFont(double points, bool bold = false) {
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(std::max(4.0, points));
  f.setBold(bold);
  return f;
}

Qt::Alignment AlignOf(BoxAlign a) {
  switch (a) {
    case BoxAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case BoxAlign::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case BoxAlign::Right: break;
  }
  return Qt::AlignRight | Qt::AlignVCenter;
}

QString ButtonStyle(const QColor& back, const QColor& fore) {
  return QString("QPushButton { background: %1; color: %2; font-weight: bold; border: 1px solid #808080; padding: 2px; }")
      .arg(back.name(), fore.name());
}

}  // namespace

// The drawing surface: every cell of the drawing painted in its place, the logo
// under the content. A right-button press closes the viewer.
class BoxSurfaceWidget : public QWidget {
 public:
  explicit BoxSurfaceWidget(BoxScoreView* view) : QWidget(view), view_(view) { setAttribute(Qt::WA_OpaquePaintEvent); }
  void SetDrawing(const BoxDrawing* d, double logoTop, double heightTwips, int width) {
    drawing_ = d;
    logoTop_ = logoTop;
    resize(width, std::max(1, Px(heightTwips)));
    update();
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (drawing_ == nullptr) return;
    const QFont font = CellFont(drawing_->fontPoints);
    painter.setFont(font);
    const QRect dirty = e->rect();
    for (const BoxCell& c : drawing_->cells) {
      const QRect r(Px(c.rect.left), Px(c.rect.top), Px(c.rect.width), Px(c.rect.height));
      if (r.width() <= 0 || !r.intersects(dirty)) continue;
      if (c.back != kBoxWhite) painter.fillRect(r, ToQColor(c.back));
      painter.setPen(ToQColor(c.fore));
      painter.drawText(r, static_cast<int>(AlignOf(c.align)) | Qt::TextSingleLine, Shown(c.text));
    }
    // The program's mark, centred under the content.
    QFont mark = CellFont(7, true);
    mark.setItalic(true);
    painter.setFont(mark);
    painter.setPen(QColor(150, 150, 150));
    painter.drawText(QRect(0, Px(logoTop_), width(), Px(kLogoTwips)), Qt::AlignCenter, QStringLiteral("Varnix! PC Baseball"));
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ToolTip && drawing_ != nullptr) {
      auto* help = static_cast<QHelpEvent*>(e);
      const BoxCell* c = BoxCellAt(*drawing_, help->pos().x() * kBoxTwipsPerPixel, help->pos().y() * kBoxTwipsPerPixel);
      if (c != nullptr && !c->tip.empty()) QToolTip::showText(help->globalPos(), Shown(c->tip), this);
      else QToolTip::hideText();
      return true;
    }
    return QWidget::event(e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::RightButton && view_->onClose) view_->onClose();
    if (e->button() == Qt::LeftButton) view_->SurfaceClicked(e->position().toPoint().x(), e->position().toPoint().y());
  }

 private:
  BoxScoreView* view_;
  const BoxDrawing* drawing_ = nullptr;
  double logoTop_ = 0;
};

// One photo of the band: its picture, tooltip and caption (a batter's two lines).
struct BandPhoto {
  QImage image;
  QString tip;
  QString caption;
  int side = 0;
  bool shown = false;
};

// The header band: the headline, the line-score grid, the team labels with their
// records and logos, the date, the pitchers of record and the best batters with
// their photos.
class BoxBandWidget : public QWidget {
 public:
  explicit BoxBandWidget(QWidget* parent) : QWidget(parent) {}
  void SetBand(const BoxHeaderBand* band, const std::array<BoxTeamView, 2>& teams, const BoxPitcherLabels* pitchers,
               std::array<BandPhoto, 3> pitcherPhotos, std::vector<BandPhoto> batterPhotos, std::array<QPixmap, 2> logos,
               std::array<QColor, 4> labelColours) {
    band_ = band;
    teams_ = teams;
    pitchers_ = pitchers;
    pitcherPhotos_ = std::move(pitcherPhotos);
    batterPhotos_ = std::move(batterPhotos);
    logos_ = std::move(logos);
    labelColours_ = labelColours;
    update();
  }
  // The "Film" page hides the pitchers' photos and labels.
  void SetFilmPage(bool film) {
    if (film_ == film) return;
    film_ = film;
    update();
  }
  QRect GridRect() const { return grid_; }
  // Where each photo was last painted (empty when not shown): pitchers 1..2, batters
  // in the order given.
  const std::array<QRect, 3>& PitcherPhotoRects() const { return pitcherRects_; }
  const std::vector<QRect>& BatterPhotoRects() const { return batterRects_; }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(e);
      QString tip;
      for (std::size_t k = 1; k <= 2; ++k)
        if (pitcherRects_[k].contains(help->pos())) tip = pitcherPhotos_[k].tip;
      for (std::size_t k = 0; k < batterRects_.size() && k < batterPhotos_.size(); ++k)
        if (batterRects_[k].contains(help->pos())) tip = batterPhotos_[k].tip;
      if (tip.isEmpty()) QToolTip::hideText();
      else QToolTip::showText(help->globalPos(), tip, this);
      return true;
    }
    return QWidget::event(e);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    pitcherRects_ = {};
    batterRects_.clear();
    if (band_ == nullptr) return;
    const QRect shape(Px(10), Px(10), width() - Px(40), height() - Px(20));
    painter.fillRect(shape, kBandFill);
    painter.setPen(QColor(120, 130, 150));
    painter.drawRect(shape.adjusted(0, 0, -1, -1));
    painter.setClipRect(shape.adjusted(1, 1, -1, -1));

    // The headline, centred at the top.
    QFont head = CellFont(15, true);
    painter.setFont(head);
    const QFontMetrics hm(head);
    const int headTop = Px(20);
    const QRect headRect(0, headTop, width(), hm.height());
    painter.setPen(Qt::black);
    painter.drawText(headRect, Qt::AlignHCenter | Qt::AlignVCenter, Shown(band_->headline));

    // The line-score grid, centred under the headline.
    const int gridWidth = Px(band_->gridWidth);
    const int gridHeight = Px(1050);
    const int gridLeft = (width() - gridWidth) / 2;
    const int gridTop = headTop + hm.height() + Px(20);
    grid_ = QRect(gridLeft, gridTop, gridWidth, gridHeight);
    painter.fillRect(grid_, Qt::white);
    const QFont cellFont = CellFont(9, true);
    painter.setFont(cellFont);
    int rowTop = gridTop;
    for (int row = 0; row < 3; ++row) {
      const int rowHeight = static_cast<int>(std::lround(band_->rowShare[static_cast<std::size_t>(row)] * gridHeight));
      int left = gridLeft;
      for (std::size_t c = 0; c < band_->grid.size(); ++c) {
        const BoxGridColumn& col = band_->grid[c];
        const int w = Px(col.width);
        const QRect cell(left, rowTop, w, rowHeight);
        const std::string text = row == 0 ? col.heading : col.cells[static_cast<std::size_t>(row - 1)];
        if (row == 0) painter.fillRect(cell, QColor(40, 40, 40));
        painter.setPen(row == 0 ? Qt::white : Qt::black);
        const bool teamColumn = c == 0;
        painter.drawText(cell.adjusted(2, 0, -2, 0),
                         (teamColumn ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine, Shown(text));
        left += w;
      }
      rowTop += rowHeight;
    }
    painter.setPen(QColor(90, 90, 90));
    painter.drawRect(grid_.adjusted(0, 0, -1, -1));

    // The date under the grid.
    QFont dateFont = CellFont(10, true);
    painter.setFont(dateFont);
    painter.setPen(Qt::black);
    painter.drawText(QRect(gridLeft, gridTop + gridHeight + Px(60), gridWidth, QFontMetrics(dateFont).height()),
                     Qt::AlignHCenter, Shown(band_->dateText));

    // The team labels at the band's two ends, in the teams' colours, each with its
    // logo's box under it, as wide as the label.
    QFont teamFont = CellFont(11, true);
    painter.setFont(teamFont);
    const QFontMetrics tm(teamFont);
    std::array<QRect, 2> logoBoxes;
    for (int side = 0; side < 2; ++side) {
      const QString text = Shown(band_->teamText[static_cast<std::size_t>(side)]);
      const int w = std::max(Px(2200), tm.horizontalAdvance(text.section('\n', 0, 0)) + 16);
      const int h = 2 * tm.height() + 8;
      const int left = side == 0 ? Px(100) : width() - Px(100) - w - Px(40);
      const QRect r(left, Px(100), w, h);
      // The team labels keep the teams' own colours in every scheme.
      const std::int32_t fore = teams_[static_cast<std::size_t>(side)].fore;
      const std::int32_t back = teams_[static_cast<std::size_t>(side)].back;
      painter.fillRect(r, ToQColor(back));
      painter.setPen(ToQColor(fore));
      painter.drawText(r, Qt::AlignCenter, text);
      teamRects_[static_cast<std::size_t>(side)] = r;
      logoBoxes[static_cast<std::size_t>(side)] = QRect(r.left(), r.bottom() + Px(20), r.width(), Px(kTeamLogoTwips));
      const QPixmap& logo = logos_[static_cast<std::size_t>(side)];
      if (!logo.isNull()) {
        const QRect box = logoBoxes[static_cast<std::size_t>(side)];
        const QPixmap shown = logo.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(box.left() + (box.width() - shown.width()) / 2, box.top(), shown);
      }
    }
    auto box = [&](const QRect& r, const QString& text, int side) {
      painter.fillRect(r, labelColours_[static_cast<std::size_t>(2 * side - 2)]);
      painter.setPen(labelColours_[static_cast<std::size_t>(2 * side - 1)]);
      QString t = text;
      t.replace('\r', '\n');
      painter.drawText(r, Qt::AlignCenter, t);
    };
    auto photo = [&](const QRect& r, const QImage& image) {
      painter.drawImage(r, image.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
      painter.setPen(QColor(90, 90, 90));
      painter.drawRect(r.adjusted(0, 0, -1, -1));
    };
    // The pitchers of record: their photos under the grid's two ends, 975 / 26484 of
    // the window wide and as high as their pictures' proportions give, then made
    // two thirds as wide as high; each label beside its photo, bottom-aligned.
    QFont small = CellFont(8, true);
    painter.setFont(small);
    const QFontMetrics sm(small);
    const int boxHeight = 2 * sm.height() + 2;
    if (pitchers_ != nullptr && !film_) {
      const double windowTwips = window()->width() * kBoxTwipsPerPixel;
      const int labelWidth = std::min(Px(1.3 * kTeamLogoTwips), static_cast<int>(0.4 * grid_.width()));
      const int top = grid_.bottom() + 1 + Px(10);
      const double room = (shape.bottom() - 1 - top) * kBoxTwipsPerPixel;
      std::array<QRect, 3> photos;
      for (std::size_t side = 1; side <= 2; ++side) {
        const QImage& image = pitcherPhotos_[side].image;
        const BoxPhotoSize size = BoxPitcherPhotoSize(windowTwips, image.width(), image.height(), room);
        photos[side] = QRect(0, top, Px(size.width), Px(size.height));
      }
      photos[1].moveLeft(grid_.left());
      // The home photo ends at the grid's right edge by its own width (the two can
      // differ once each is made two thirds of its own height wide).
      photos[2].moveLeft(grid_.right() + 1 - photos[2].width());
      for (std::size_t side = 1; side <= 2; ++side) {
        const QRect& r = photos[side];
        if (pitcherPhotos_[side].shown && !r.isEmpty()) {
          photo(r, pitcherPhotos_[side].image);
          pitcherRects_[side] = r;
        }
        const std::string& text = pitchers_->text[side];
        if (text.empty()) continue;
        const int left = side == 1 ? r.right() + 1 + Px(30) : r.left() - labelWidth - Px(30);
        const int bottom = r.isEmpty() ? grid_.bottom() + Px(40) + boxHeight : r.bottom() + 1;
        box(QRect(left, bottom - boxHeight, labelWidth, boxHeight), Shown(text), static_cast<int>(side));
      }
    }
    // The best batters: the visitors' photos run rightwards from their logo, the
    // home team's leftwards from theirs, tops level with the team labels; each
    // caption under its photo in the pitcher labels' colours. A photo that would
    // reach the grid (a narrow window) is left out.
    QFont captionFont = CellFont(7, true);
    painter.setFont(captionFont);
    const int captionHeight = 2 * QFontMetrics(captionFont).height() + 2;
    std::array<int, 3> placed{};
    for (const BandPhoto& b : batterPhotos_) {
      QRect r;
      if (b.side == 1 || b.side == 2) {
        const int k = placed[static_cast<std::size_t>(b.side)]++;
        const int w = Px(kBatterLabelTwips);
        const QRect logo = logoBoxes[static_cast<std::size_t>(b.side - 1)];
        const int left = b.side == 1 ? logo.right() + 1 + Px(100) + k * (w + Px(30)) : logo.left() - Px(100) - w - k * (w + Px(30));
        const int top = teamRects_[0].top();
        const double room = (shape.bottom() - 1 - captionHeight - Px(10) - top) * kBoxTwipsPerPixel;
        const BoxPhotoSize size = BoxBatterPhotoSize(w * kBoxTwipsPerPixel, b.image.width(), b.image.height(), room);
        r = QRect(left + (w - Px(size.width)) / 2, top, Px(size.width), Px(size.height));
        const QRect caption(left, r.bottom() + 1 + Px(10), w, captionHeight);
        if (r.united(caption).intersects(grid_.adjusted(-Px(30), 0, Px(30), 0))) r = QRect();
        else {
          if (b.shown && !b.image.isNull()) photo(r, b.image);
          painter.setFont(captionFont);
          box(caption, b.caption, b.side);
        }
      }
      batterRects_.push_back(r);
    }
  }

 private:
  const BoxHeaderBand* band_ = nullptr;
  std::array<BoxTeamView, 2> teams_;
  const BoxPitcherLabels* pitchers_ = nullptr;
  std::array<BandPhoto, 3> pitcherPhotos_;
  std::vector<BandPhoto> batterPhotos_;
  std::array<QPixmap, 2> logos_;
  std::array<QColor, 4> labelColours_;
  std::array<QRect, 2> teamRects_;
  std::array<QRect, 3> pitcherRects_;
  std::vector<QRect> batterRects_;
  QRect grid_;
  bool film_ = false;
};

BoxScoreView::BoxScoreView(Program& p, QWidget* parent) : QWidget(parent), p_(p) {
  setObjectName("BoxScoreView");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(Px(20));
  bandWidget_ = new BoxBandWidget(this);
  bandWidget_->setObjectName("HeaderShape");
  bandWidget_->setFixedHeight(Px(kBandTwips));
  outer->addWidget(bandWidget_);
  searchFrame_ = new QFrame(bandWidget_);
  searchFrame_->setObjectName("SearchFrame");
  searchFrame_->setFrameShape(QFrame::Box);
  auto* searchRow = new QHBoxLayout(searchFrame_);
  searchRow->setContentsMargins(4, 2, 4, 2);
  searchRow->addWidget(new QLabel("Search:", searchFrame_));
  searchText_ = new QLineEdit(searchFrame_);
  searchText_->setObjectName("SearchText");
  searchRow->addWidget(searchText_);
  // The film's pages are searched again at every change of the text.
  connect(searchText_, &QLineEdit::textChanged, this, [this] {
    if (caption_ == "Film") Redraw();
  });
  searchFrame_->hide();
  area_ = new QScrollArea(this);
  area_->setObjectName("BackgroundPicture");
  area_->setWidgetResizable(false);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area_->setFrameShape(QFrame::StyledPanel);
  surface_ = new BoxSurfaceWidget(this);
  surface_->setObjectName("BoxPicture");
  area_->setWidget(surface_);
  outer->addWidget(area_, 1);
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  for (int k = 1; k <= 9; ++k) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString("BoxButton%1").arg(k));
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, [this, k] { PressButton(k); });
    buttons_[static_cast<std::size_t>(k - 1)] = b;
    row->addWidget(b, 1);
  }
  for (bool previous : {true, false}) {
    auto* b = new QPushButton(previous ? "< Prev" : "Next >", this);
    b->setObjectName(previous ? "PrevCommand" : "NextCommand");
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
    connect(b, &QPushButton::clicked, this, [this, previous] {
      if (StepRosterBoxScore(p_, previous).shown && onReload) onReload();
    });
    (previous ? prev_ : next_) = b;
    row->addWidget(b, 0);
  }
  outer->addLayout(row);
}

QWidget* BoxScoreView::Surface() const { return surface_; }
QWidget* BoxScoreView::Band() const { return bandWidget_; }
std::array<QRect, 3> BoxScoreView::PitcherPhotoRects() const { return bandWidget_->PitcherPhotoRects(); }
std::vector<QRect> BoxScoreView::BatterPhotoRects() const { return bandWidget_->BatterPhotoRects(); }

double BoxScoreView::SurfaceTwips() const {
  return std::max(1, area_->viewport()->width()) * kBoxTwipsPerPixel;
}

void BoxScoreView::StyleButtons() {
  const int tab = std::clamp<int>(p_.settings->record.Get(setting::BoxTab), 1, 9);
  for (int k = 1; k <= 9; ++k) {
    QPushButton* b = Button(k);
    b->setText(Shown(captions_[static_cast<std::size_t>(k - 1)]));
    b->setStyleSheet(k == tab ? ButtonStyle(Qt::black, ToQColor(kBoxLightOrange))
                              : ButtonStyle(ToQColor(kBoxLightOrange), Qt::black));
  }
}

void BoxScoreView::SetupBand() {
  SettingsRecord& s = p_.settings->record;
  // The tab's marker: a first set-up opens on "Complete".
  if (s.Get(setting::BoxTabMarker) != 99) {
    s.Set(setting::BoxTabMarker, 99);
    s.Set(setting::BoxTab, 1);
  }
  ReloadBoxTeams(p_);
  const BoxHeaderInput in = BoxHeaderInputFor(p_, lines_, width() * kBoxTwipsPerPixel, height() * kBoxTwipsPerPixel);
  band_ = BuildBoxHeaderBand(in);
  prev_->setVisible(band_.prevNextShown);
  next_->setVisible(band_.prevNextShown);
  const BoxViewInput view = BoxViewInputFor(p_, lines_, SurfaceTwips());
  captions_ = BoxButtonCaptions(view.teams[0].abbreviation, view.teams[1].abbreviation);
  // The logos, whenever their files are usable.
  std::array<QPixmap, 2> logos;
  for (int side = 1; side <= 2; ++side) {
    const PhotoChoice logo = FindTeamLogo(p_, side);
    if (logo.found && logo.source.kind == PictureSource::Kind::File)
      logos[static_cast<std::size_t>(side - 1)] = QPixmap::fromImage(LoadPictureImage(logo.source.file));
  }
  // The pitchers of record and the best batters, unless the photos are suppressed
  // or a game is still being played.
  pitchers_ = {};
  batters_.clear();
  const bool shown = p_.reports->BoxPhotosSuppressed != 1 && (p_.session.GameInProgress != "Y" || p_.session.GameOver == "Y");
  if (shown) {
    if (p_.session.InternetClientFlag != "Y" && p_.reports->CurrentGameBox != 1) RebuildStatsFromBox(p_, RebuildKind::View);
    pitchers_ = BoxPitcherLabelsFor(p_, p_.session.GameScreenShown == 1 && p_.session.GameInProgress == "Y");
    if (pitchers_.photos) batters_ = ChooseBoxBatterPhotos(p_);
  }
  // The pitcher labels' colours by the scheme: white on black or navy, or each
  // side's own.
  std::array<QColor, 4> colours{QColor(Qt::white), QColor(Qt::black), QColor(Qt::white), QColor(Qt::black)};
  for (int side = 0; side < 2; ++side) {
    std::int32_t fore = kBoxBlack, back = kBoxWhite;
    BoxHighlightColours(view.colourScheme, view.headerTeams[static_cast<std::size_t>(side)], fore, back);
    colours[static_cast<std::size_t>(2 * side)] = ToQColor(back);
    colours[static_cast<std::size_t>(2 * side + 1)] = ToQColor(fore);
  }
  // Each photo's picture: the player's file or the generic figure of his position.
  std::array<BandPhoto, 3> pitcherPhotos;
  std::vector<BandPhoto> batterPhotos;
  pitcherPictures_ = {};
  batterPictures_.clear();
  if (shown && pitchers_.photos) {
    for (int side = 1; side <= 2; ++side) {
      const BoxPhotoPicture pic = BoxPlayerPictureOf(p_, side, BoxPitcherPhotoSlot(p_, side));
      pitcherPictures_[static_cast<std::size_t>(side)] = pic;
      BandPhoto& b = pitcherPhotos[static_cast<std::size_t>(side)];
      b.image = PhotoImage(pic);
      b.tip = Shown(pic.tip);
      b.side = side;
      b.shown = pic.shown;
    }
    for (const BoxBatterPhoto& batter : batters_) {
      const BoxPhotoPicture pic = BoxPlayerPictureOf(p_, batter.side, batter.rosterIndex);
      batterPictures_.push_back(pic);
      BandPhoto b;
      b.image = PhotoImage(pic);
      b.tip = Shown(pic.tip);
      b.caption = Shown(batter.caption);
      b.side = batter.side;
      b.shown = pic.shown;
      batterPhotos.push_back(std::move(b));
    }
  }
  bandWidget_->SetBand(&band_, view.teams, shown ? &pitchers_ : nullptr, std::move(pitcherPhotos), std::move(batterPhotos),
                       std::move(logos), colours);
  StyleButtons();
}

void BoxScoreView::Open(const std::vector<std::string>& lines) {
  lines_ = lines;
  if (lines_.empty()) lines_.assign(1, std::string());
  SetupBand();
  area_->verticalScrollBar()->setValue(0);
  Redraw();
}

void BoxScoreView::Redraw() {
  ReloadBoxTeams(p_);
  BoxViewInput in = BoxViewInputFor(p_, lines_, SurfaceTwips());
  caption_ = in.caption;
  // The recap is composed afresh for every drawing that shows it.
  recap_.clear();
  if (caption_ == "Recap" || caption_ == "Complete") {
    recap_ = DisplayRecapLines(p_);
    in.recap = &recap_;
  }
  if (caption_ == "Film") {
    film_ = LoadBoxFilm(p_);
    in.film = &film_;
    in.search = Utf8ToCp1252(searchText_->text().toStdString());
    in.gridCentre = bandWidget_->GridRect().center().x() * kBoxTwipsPerPixel;
  }
  drawing_ = DrawBoxView(in);
  bandWidget_->SetFilmPage(caption_ == "Film");
  p_.reports->BoxLabelsUsed = std::max(p_.reports->BoxLabelsUsed, drawing_.cellsUsed);
  const double viewport = area_->viewport()->height() * kBoxTwipsPerPixel;
  const BoxSurfaceSize size = BoxSurfaceFor(drawing_.contentBottom, viewport, kLogoTwips);
  surface_->SetDrawing(&drawing_, size.logoTop, size.surfaceHeight, area_->viewport()->width());
  // The film's search box stands centred under the grid.
  searchFrame_->setVisible(drawing_.searchShown);
  if (drawing_.searchShown) {
    searchFrame_->adjustSize();
    const QRect grid = bandWidget_->GridRect();
    searchFrame_->move(grid.center().x() - searchFrame_->width() / 2,
                       bandWidget_->height() - searchFrame_->height() - Px(40));
  }
  lastWidth_ = area_->viewport()->width();
}

void BoxScoreView::SurfaceClicked(int x, int y) {
  const BoxCell* cell = BoxCellAt(drawing_, x * kBoxTwipsPerPixel, y * kBoxTwipsPerPixel);
  if (cell == nullptr || cell->playNumber <= 0) return;
  const FilmToOpen film = FilmForPlay(p_, cell->playNumber);
  if (film.fileName.empty()) return;
  // The viewer's return must not redraw the report; here the report window is not
  // activated again when the viewer closes, so the mark goes with the viewer.
  p_.reports->SkipNextActivate = 1;
  if (openFilm) {
    openFilm(film.fileName, film.page);
  } else {
    int page = film.page;
    GameFilmViewerWindow viewer(p_, ReadGameFilm(p_, film.fileName), page, this);
    viewer.exec();
  }
  p_.reports->SkipNextActivate = 0;
}

void BoxScoreView::PressButton(int index) {
  if (index < 1 || index > 9) return;
  SettingsRecord& s = p_.settings->record;
  if (s.Get(setting::BoxTab) == index) return;
  s.Set(setting::BoxTab, static_cast<std::uint8_t>(index));
  SaveSetupFile(p_);
  StyleButtons();
  area_->verticalScrollBar()->setValue(0);
  Redraw();
}

void BoxScoreView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!isVisible() || lines_.empty()) return;
  if (area_->viewport()->width() != lastWidth_) {
    SetupBand();
    Redraw();
  }
}

}  // namespace bb

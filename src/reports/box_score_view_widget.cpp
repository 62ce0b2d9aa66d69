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
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "game/finish/game_films_window.h"
#include "game/picture_files.h"
#include "game/resume/rebuild_stats.h"
#include "game/wmf_image_qt.h"
#include "platform/colour_qt.h"
#include "platform/text_encoding.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "records/settings_record.h"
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
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::RightButton && view_->onClose) view_->onClose();
    if (e->button() == Qt::LeftButton) view_->SurfaceClicked(e->position().toPoint().x(), e->position().toPoint().y());
  }

 private:
  BoxScoreView* view_;
  const BoxDrawing* drawing_ = nullptr;
  double logoTop_ = 0;
};

// The header band: the headline, the line-score grid, the team labels with their
// records and the date.
class BoxBandWidget : public QWidget {
 public:
  explicit BoxBandWidget(QWidget* parent) : QWidget(parent) {}
  void SetBand(const BoxHeaderBand* band, const std::array<BoxTeamView, 2>& teams, const BoxPitcherLabels* pitchers,
               const std::vector<BoxBatterPhoto>* batters, std::array<QPixmap, 2> logos, std::array<QColor, 4> labelColours) {
    band_ = band;
    teams_ = teams;
    pitchers_ = pitchers;
    batters_ = batters;
    logos_ = std::move(logos);
    labelColours_ = labelColours;
    update();
  }
  QRect GridRect() const { return grid_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (band_ == nullptr) return;
    const QRect shape(Px(10), Px(10), width() - Px(40), height() - Px(20));
    painter.fillRect(shape, kBandFill);
    painter.setPen(QColor(120, 130, 150));
    painter.drawRect(shape.adjusted(0, 0, -1, -1));

    // The headline, centred at the top.
    QFont head = CellFont(15, true);
    painter.setFont(head);
    const QFontMetrics hm(head);
    const int headTop = Px(60);
    const QRect headRect(0, headTop, width(), hm.height());
    painter.setPen(Qt::black);
    painter.drawText(headRect, Qt::AlignHCenter | Qt::AlignVCenter, Shown(band_->headline));

    // The line-score grid, centred under the headline.
    const int gridWidth = Px(band_->gridWidth);
    const int gridHeight = Px(1150);
    const int gridLeft = (width() - gridWidth) / 2;
    const int gridTop = headTop + hm.height() + Px(40);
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

    // The team labels at the band's two ends, in the teams' colours.
    QFont teamFont = CellFont(11, true);
    painter.setFont(teamFont);
    const QFontMetrics tm(teamFont);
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
      // The team's logo under its label.
      const QPixmap& logo = logos_[static_cast<std::size_t>(side)];
      if (!logo.isNull()) {
        const QRect box(r.left(), r.bottom() + Px(20), Px(1000), Px(1000));
        painter.drawPixmap(box, logo.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
      }
    }
    // The pitchers of record at the grid's two ends, the best batters' captions
    // beside the team labels, in the pitcher labels' colours.
    QFont small = CellFont(8, true);
    painter.setFont(small);
    const QFontMetrics sm(small);
    const int boxHeight = 2 * sm.height() + 2;
    auto box = [&](const QRect& r, const std::string& text, int side) {
      painter.fillRect(r, labelColours_[static_cast<std::size_t>(2 * side - 2)]);
      painter.setPen(labelColours_[static_cast<std::size_t>(2 * side - 1)]);
      QString t = Shown(text);
      t.replace('\r', '\n');
      painter.drawText(r, Qt::AlignCenter, t);
    };
    if (pitchers_ != nullptr) {
      const int w = std::max(Px(1400), static_cast<int>(0.4 * grid_.width()));
      for (int side = 1; side <= 2; ++side) {
        const std::string& text = pitchers_->text[static_cast<std::size_t>(side)];
        if (text.empty()) continue;
        const int left = side == 1 ? grid_.left() : grid_.right() - w;
        box(QRect(left, grid_.bottom() + Px(30), w, boxHeight), text, side);
      }
    }
    if (batters_ != nullptr) {
      std::array<int, 3> placed{};
      for (const BoxBatterPhoto& b : *batters_) {
        const int k = placed[static_cast<std::size_t>(b.side)]++;
        const int w = Px(1300);
        const QRect team = teamRects_[static_cast<std::size_t>(b.side - 1)];
        const int left = b.side == 1 ? team.right() + Px(100) + k * (w + Px(30)) : team.left() - Px(100) - (k + 1) * w - k * Px(30);
        box(QRect(left, Px(30), w, boxHeight), b.caption, b.side);
      }
    }
  }

 private:
  const BoxHeaderBand* band_ = nullptr;
  std::array<BoxTeamView, 2> teams_;
  const BoxPitcherLabels* pitchers_ = nullptr;
  const std::vector<BoxBatterPhoto>* batters_ = nullptr;
  std::array<QPixmap, 2> logos_;
  std::array<QColor, 4> labelColours_;
  std::array<QRect, 2> teamRects_;
  QRect grid_;
};

BoxScoreView::BoxScoreView(Program& p, QWidget* parent) : QWidget(parent), p_(p) {
  setObjectName("BoxScoreView");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(Px(20));
  bandWidget_ = new BoxBandWidget(this);
  bandWidget_->setObjectName("HeaderShape");
  bandWidget_->setFixedHeight(Px(2450));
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
  outer->addLayout(row);
}

QWidget* BoxScoreView::Surface() const { return surface_; }
QWidget* BoxScoreView::Band() const { return bandWidget_; }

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
  bandWidget_->SetBand(&band_, view.teams, shown ? &pitchers_ : nullptr, shown ? &batters_ : nullptr, std::move(logos), colours);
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

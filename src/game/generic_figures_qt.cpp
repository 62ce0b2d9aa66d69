/*
 * Paints simple pictures in code (player silhouettes by role, weather icons and the brand band)
 * and hands them out by name. GenericFigure is the way to fetch one; it first has
 * PrepareGenericFigures fill a single cache, which is drawn once and then kept for the life of the
 * process. Keys pair a name with a mirrored flag, and both flags are stored for every picture, so
 * a lookup need not know which pictures have a flipped version.
 */
#include "game/generic_figures_qt.h"

#include <QPainter>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <map>
#include <utility>

#include "game/picture_files.h"

namespace bb {
namespace {

// The figure drawing uses literal coordinates for this size, so changing these constants crops or
// pads a figure and does not scale it.
constexpr int kFigureWidth = 120;
constexpr int kFigureHeight = 180;

QImage BlankFigure() {
  QImage image(kFigureWidth, kFigureHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(200, 210, 220));
  return image;
}

// The body every role shares: head, trunk and legs, standing or crouched.
void DrawBody(QPainter& g, bool crouched) {
  QColor ink(40, 48, 60);
  g.setPen(Qt::NoPen);
  g.setBrush(ink);
  // The head's centre moves with the pose to keep the same gap above the trunk: crouched, it ends
  // at 62 + 19 = 81 over a trunk from 84; standing, at 30 + 19 = 49 over one from 52.
  int headY = crouched ? 62 : 30;
  g.drawEllipse(QPoint(60, headY), 17, 19);
  QPainterPath trunk;
  if (crouched) {
    trunk.moveTo(36, 84);
    trunk.lineTo(84, 84);
    trunk.lineTo(92, 128);
    trunk.lineTo(28, 128);
  } else {
    trunk.moveTo(38, 52);
    trunk.lineTo(82, 52);
    trunk.lineTo(88, 110);
    trunk.lineTo(32, 110);
  }
  trunk.closeSubpath();
  g.drawPath(trunk);
  g.setPen(QPen(ink, 14, Qt::SolidLine, Qt::RoundCap));
  if (crouched) {
    g.drawLine(40, 126, 24, 150);
    g.drawLine(24, 150, 34, 176);
    g.drawLine(80, 126, 96, 150);
    g.drawLine(96, 150, 86, 176);
  } else {
    g.drawLine(46, 108, 38, 176);
    g.drawLine(74, 108, 84, 176);
  }
}

void Arm(QPainter& g, QPoint from, QPoint to) {
  g.setPen(QPen(QColor(40, 48, 60), 11, Qt::SolidLine, Qt::RoundCap));
  g.drawLine(from, to);
}

void Glove(QPainter& g, QPoint at, int size) {
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(120, 72, 36));
  g.drawEllipse(at, size, size);
}

QImage DrawRole(GenericRole role) {
  QImage image = BlankFigure();
  QPainter g(&image);
  g.setRenderHint(QPainter::Antialiasing);
  bool crouched = role == GenericRole::Catcher;
  DrawBody(g, crouched);
  switch (role) {
    case GenericRole::BaseRunner:
      Arm(g, {80, 60}, {108, 84});
      Arm(g, {40, 60}, {14, 40});
      break;
    case GenericRole::Batter:
      Arm(g, {78, 58}, {92, 36});
      g.setPen(QPen(QColor(150, 100, 50), 7, Qt::SolidLine, Qt::RoundCap));
      // The bat starts where the arm ends, at (92, 36), so the two must move together.
      g.drawLine(92, 36, 60, 2);
      break;
    case GenericRole::Pitcher:
      Arm(g, {80, 56}, {104, 14});
      Arm(g, {40, 58}, {18, 86});
      Glove(g, {16, 90}, 9);
      break;
    case GenericRole::Catcher:
      // Two light bars across the crouched head, centred at y 62; they have to follow DrawBody, or
      // the head would cover them.
      g.setPen(QPen(QColor(230, 230, 230), 3));
      g.drawLine(48, 58, 72, 58);
      g.drawLine(48, 66, 72, 66);
      Arm(g, {82, 92}, {104, 90});
      Glove(g, {108, 90}, 13);
      break;
    case GenericRole::FirstBaseman:
      Arm(g, {82, 60}, {106, 60});
      Glove(g, {108, 60}, 14);
      break;
    case GenericRole::Fielder:
      Arm(g, {82, 62}, {100, 96});
      Glove(g, {100, 100}, 10);
      break;
    case GenericRole::Outfielder:
      Arm(g, {82, 56}, {100, 18});
      Glove(g, {100, 14}, 11);
      break;
  }
  return image;
}

QImage DrawWeather(int n) {
  QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter g(&image);
  g.setRenderHint(QPainter::Antialiasing);
  auto sun = [&g](QPoint c, int r) {
    g.setPen(QPen(QColor(240, 180, 20), 4));
    for (int i = 0; i < 8; ++i) {
      // Save and restore keep one ray's translation and rotation from adding to the next; with r
      // 20 a ray runs from 24 to 32 pixels out.
      g.save();
      g.translate(c);
      g.rotate(45.0 * i);
      g.drawLine(r + 4, 0, r + 12, 0);
      g.restore();
    }
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(250, 200, 30));
    g.drawEllipse(c, r, r);
  };
  auto cloud = [&g](QColor c, int dy) {
    g.setPen(Qt::NoPen);
    g.setBrush(c);
    g.drawEllipse(QPoint(36, 52 + dy), 18, 15);
    g.drawEllipse(QPoint(56, 44 + dy), 22, 20);
    g.drawRoundedRect(18, 50 + dy, 62, 20, 10, 10);
  };
  // Rain (or snow) of growing strength under a dark cloud.
  auto rain = [&g](int streaks, int width) {
    g.setPen(QPen(QColor(40, 90, 220), width, Qt::SolidLine, Qt::RoundCap));
    // Whole-number division spreads the streaks over 52 pixels: 3 give a step of 17 and x of 32,
    // 49 and 66; 6 give a step of 8 and x from 28 to 68. The count must not be zero.
    const int step = 52 / streaks;
    for (int i = 0; i < streaks; ++i) {
      const int x = 24 + i * step + step / 2;
      g.drawLine(x, 72, x - 6, 90);
    }
  };
  // The sun comes first so that the cloud covers part of it, and the rainy clouds are raised by 8
  // so that their base, at y 62, clears the streaks starting at 72.
  switch (n) {
    case 0: sun({48, 48}, 20); break;                                   // clear
    case 1: sun({40, 38}, 18); cloud(QColor(235, 235, 240), 18); break; // threatening: a little cloud
    case 2: sun({34, 32}, 15); cloud(QColor(215, 215, 222), 8); break;  // half cloud
    case 3: sun({26, 26}, 11); cloud(QColor(170, 175, 185), 0); break;  // mostly cloud
    case 4: cloud(QColor(120, 125, 135), 0); break;                     // overcast
    case 5: cloud(QColor(150, 155, 165), -8); rain(3, 2); break;        // light rain or snow
    case 6: cloud(QColor(120, 125, 135), -8); rain(4, 3); break;        // rain or snow
    default: cloud(QColor(85, 90, 100), -8); rain(6, 4); break;         // heavy rain
  }
  return image;
}

// The program's own mark: a ball with its seams beside the program's name, on a
// night-blue band 3.1762557077625573 times as wide as it is high.
QImage DrawBrand() {
  constexpr int kHeight = 160;
  // Adding 0.5 before the cast rounds to the nearest pixel: about 508.2 gives 508.
  const int width = static_cast<int>(kHeight * 3.1762557077625573 + 0.5);
  QImage image(width, kHeight, QImage::Format_ARGB32_Premultiplied);
  QPainter g(&image);
  g.setRenderHint(QPainter::Antialiasing);
  g.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor(28, 52, 110));
  sky.setColorAt(1, QColor(10, 22, 54));
  g.fillRect(image.rect(), sky);
  // The ball, lit from the upper left, with its two seams.
  const QPointF ball(82, 80);
  const double r = 58;
  QRadialGradient leather(ball - QPointF(18, 18), r * 1.4);
  leather.setColorAt(0, QColor(255, 255, 255));
  leather.setColorAt(1, QColor(205, 200, 188));
  g.setPen(QPen(QColor(60, 60, 60), 2));
  g.setBrush(leather);
  g.drawEllipse(ball, r, r);
  // drawPath also fills with the current brush, so the leather has to be taken off before the open
  // seam curves are drawn.
  g.setBrush(Qt::NoBrush);
  for (int side : {-1, 1}) {
    QPainterPath seam;
    const double x = ball.x() + side * r * 0.62;
    seam.moveTo(x, ball.y() - r * 0.78);
    // The sign of side makes both curves bow toward the middle of the ball; for the left one x is
    // about 46 and its control points lie near 70.
    seam.cubicTo(x - side * r * 0.42, ball.y() - r * 0.3, x - side * r * 0.42, ball.y() + r * 0.3, x, ball.y() + r * 0.78);
    g.setPen(QPen(QColor(200, 30, 36), 3));
    g.drawPath(seam);
    // The stitches across the seam.
    g.setPen(QPen(QColor(200, 30, 36), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i < 10; ++i) {
      const QPointF at = seam.pointAtPercent(i / 10.0);
      const double angle = seam.angleAtPercent(i / 10.0) * 3.14159265358979 / 180.0;
      // The path's angle runs counter-clockwise while y grows downward, so the tangent is (cos,
      // -sin) and (sin, cos) is at right angles to it; each stitch is 12 pixels long.
      const QPointF across(std::sin(angle) * 6, std::cos(angle) * 6);
      g.drawLine(at - across, at + across);
    }
  }
  // The name, and under it the kind of game in gold.
  QFont name("Liberation Sans");
  name.setStyleHint(QFont::SansSerif);
  name.setPixelSize(74);
  name.setBold(true);
  name.setItalic(true);
  g.setFont(name);
  g.setPen(QColor(0, 0, 0, 120));
  const QRect nameBox(156, 10, width - 166, 96);
  g.drawText(nameBox.translated(3, 3), Qt::AlignHCenter | Qt::AlignBottom, "Varnix!");
  g.setPen(QColor(250, 250, 250));
  g.drawText(nameBox, Qt::AlignHCenter | Qt::AlignBottom, "Varnix!");
  QFont kind("Liberation Sans");
  kind.setStyleHint(QFont::SansSerif);
  kind.setPixelSize(28);
  kind.setBold(true);
  kind.setLetterSpacing(QFont::AbsoluteSpacing, 5);
  g.setFont(kind);
  g.setPen(QColor(232, 190, 72));
  g.drawText(QRect(156, 108, width - 166, 40), Qt::AlignHCenter | Qt::AlignVCenter, "PC BASEBALL");
  g.setPen(QPen(QColor(232, 190, 72), 2));
  g.drawLine(170, 106, width - 24, 106);
  return image;
}

using Cache = std::map<std::pair<std::string, bool>, QImage>;

Cache& Figures() {
  static Cache cache;
  return cache;
}

}  // namespace

// The brand draws text, which needs a QGuiApplication, so the first call must come after that is
// made. Later calls find the cache filled and return at once.
void PrepareGenericFigures() {
  Cache& cache = Figures();
  if (!cache.empty()) return;
  const GenericRole roles[] = {GenericRole::BaseRunner, GenericRole::Batter,  GenericRole::Pitcher,
                               GenericRole::Catcher,    GenericRole::FirstBaseman, GenericRole::Fielder,
                               GenericRole::Outfielder};
  for (GenericRole role : roles) {
    QImage right = DrawRole(role);
    cache[{GenericRoleName(role), false}] = right;
    // The runner has one picture; every other role a right- and a left-handed one.
    cache[{GenericRoleName(role), true}] = role == GenericRole::BaseRunner ? right : right.mirrored(true, false);
  }
  for (int n = 0; n <= 7; ++n) {
    QImage icon = DrawWeather(n);
    cache[{WeatherIconName(n), false}] = icon;
    cache[{WeatherIconName(n), true}] = icon;
  }
  const QImage brand = DrawBrand();
  cache[{"brand", false}] = brand;
  cache[{"brand", true}] = brand;
}

// An unknown name gives a null QImage, not an error. The reference to a found picture stays valid
// because map entries do not move and none is erased.
const QImage& GenericFigure(const std::string& name, bool mirrored) {
  PrepareGenericFigures();
  static const QImage none;
  auto it = Figures().find({name, mirrored});
  return it == Figures().end() ? none : it->second;
}

}  // namespace bb

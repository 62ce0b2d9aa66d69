#include "reports/player_cards/card_pictures_qt.h"


#include "game/generic_figures_qt.h"
#include "reports/player_cards/card_layout.h"

namespace bb {

namespace {

constexpr int kBrandPixelsHigh = 100;

// The ball of the program's mark (centred at 82, 80 of its 160-pixel height), cut
// out with a little of its band around it.
QImage DrawCardBaseball() {
  const QImage& brand = GenericFigure("brand", false);
  if (brand.isNull()) return {};
  const int side = brand.height() * 3 / 4;
  const QRect ball(82 - side / 2, 80 - side / 2, side, side);
  return brand.copy(ball).scaled(kCardBaseballPixels.width, kCardBaseballPixels.height, Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
}

}  // namespace

QImage CardPicture(const std::string& name) {
  if (name == kCardBaseballPicture) {
    static const QImage ball = DrawCardBaseball();
    return ball;
  }
  if (name == kCardBrandPicture) {
    static const QImage brand = GenericFigure("brand", false).scaledToHeight(kBrandPixelsHigh, Qt::SmoothTransformation);
    return brand;
  }
  return {};
}

PixelSize CardBrandPixels() {
  const QImage brand = CardPicture(kCardBrandPicture);
  return {brand.width(), brand.height()};
}

}  // namespace bb

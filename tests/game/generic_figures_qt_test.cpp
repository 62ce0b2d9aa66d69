#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/generic_figures_qt.h"
#include "game/picture_files.h"
#include "platform/media/media_files.h"

namespace bb {
namespace {

TEST(GenericFiguresTest, ThirteenFiguresAndEightWeatherIcons) {
  // Six roles with a right- and a left-handed figure, the left one the mirror of the
  // right, and one runner.
  std::set<qint64> figures;
  for (GenericRole role : {GenericRole::Batter, GenericRole::Pitcher, GenericRole::Catcher, GenericRole::FirstBaseman,
                           GenericRole::Fielder, GenericRole::Outfielder}) {
    SCOPED_TRACE(GenericRoleName(role));
    const QImage& right = GenericFigure(GenericRoleName(role), false);
    const QImage& left = GenericFigure(GenericRoleName(role), true);
    ASSERT_FALSE(right.isNull());
    EXPECT_EQ(right.width() * 3, right.height() * 2);
    EXPECT_NE(right, left);
    EXPECT_EQ(left, right.mirrored(true, false));
    figures.insert(right.cacheKey());
    figures.insert(left.cacheKey());
  }
  const QImage& runner = GenericFigure("runner", false);
  ASSERT_FALSE(runner.isNull());
  EXPECT_EQ(GenericFigure("runner", true), runner);
  figures.insert(runner.cacheKey());
  EXPECT_EQ(figures.size(), 13u);
  // One icon for each weather state 0..7, each its own.
  std::set<QByteArray> icons;
  for (int state = 0; state <= 7; ++state) {
    const QImage& icon = GenericFigure(WeatherIconName(state), false);
    ASSERT_FALSE(icon.isNull()) << state;
    icons.insert(QByteArray(reinterpret_cast<const char*>(icon.constBits()), static_cast<int>(icon.sizeInBytes())));
  }
  EXPECT_EQ(icons.size(), 8u);
  EXPECT_TRUE(GenericFigure("weather-8", false).isNull());
}

}  // namespace
}  // namespace bb

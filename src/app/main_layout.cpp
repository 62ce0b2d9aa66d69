/*
 * Computes pixel rectangles for the main window's panels and for the splash, without touching a
 * widget. ComputeMainLayout comes first, since its news panel is the input that sizes
 * ComputeSplashLayout. The splash panel is placed in window coordinates; the rectangles inside it
 * are relative to the panel.
 */
#include "app/main_layout.h"

#include <cmath>

namespace bb {
namespace {

constexpr double kTwipsPerPixel = 15.0;
constexpr int kRecentListWidthTwips = 4500;
constexpr int kRecentRowHeight = 24;

int Round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

MainLayout ComputeMainLayout(int windowWidth, int windowHeight, int top) {
  MainLayout m;
  int panelWidth = Round(0.495 * windowWidth);
  int newsLeft = Round(0.003 * windowWidth);
  // 4500 twips at 15 to the pixel give 300 pixels.
  int recentWidth = Round(kRecentListWidthTwips / kTwipsPerPixel);
  // The right margin equals the left one: at width 1000 the news panel spans 3 to 498 and the
  // leader panel 502 to 997.
  int leaderLeft = windowWidth - panelWidth - newsLeft;
  m.recentLabel = {leaderLeft + panelWidth - recentWidth, top, recentWidth, kRecentRowHeight};
  m.recentList = {m.recentLabel.x, top + kRecentRowHeight, recentWidth, kRecentRowHeight};
  // Leaves room for the label row, the list row and a 6 pixel gap, so a top of 40 puts the panels
  // at 94.
  int panelTop = top + 2 * kRecentRowHeight + 6;
  int panelHeight = windowHeight - panelTop - newsLeft;
  // A very low window would otherwise give a negative height.
  if (panelHeight < 0) panelHeight = 0;
  m.newsPanel = {newsLeft, panelTop, panelWidth, panelHeight};
  m.leaderPanel = {leaderLeft, panelTop, panelWidth, panelHeight};
  return m;
}

SplashLayout ComputeSplashLayout(const Rect& newsPanel, int windowWidth, int labelWidth, int labelHeight) {
  SplashLayout s;
  double height = 0.92 * newsPanel.h;
  // A news panel 600 high gives a splash of 552 by 736.
  double width = height / 0.75;
  s.panel = {Round((windowWidth - width) / 2), Round(newsPanel.y + (newsPanel.h - height) / 2), Round(width), Round(height)};

  s.ballpark = {Round(0.005 * width), Round(0.005 * height), Round(0.99 * width), Round(0.99 * height)};

  double logoWidth = 0.45 * width;
  double logoHeight = 0.29043984005816065 * logoWidth;
  double logoLeft = (width - logoWidth) / 2;
  double logoTop = (height - logoHeight) / 2;
  s.logo = {Round(logoLeft), Round(logoTop), Round(logoWidth), Round(logoHeight)};
  s.logoFrame = {Round(logoLeft - 0.05 * logoWidth), Round(logoTop - 0.05 * logoHeight), Round(1.1 * logoWidth),
                 Round(1.1 * logoHeight)};
  s.loadingLabel = {Round((width - labelWidth) / 2), Round(logoTop + logoHeight + 200 / kTwipsPerPixel), labelWidth,
                    labelHeight};

  double imageWidth = width / 13;
  double imageHeight = 1.5 * imageWidth;
  for (int i = 0; i < 11; ++i) {
    // Image 5 sits in the middle and its neighbours are 1.15 image widths apart, so the row of
    // eleven takes 12.5 of the 13 image widths.
    double left = (i - 5) * 1.15 * imageWidth + width / 2 - imageWidth / 2;
    s.players[static_cast<std::size_t>(i)] = {Round(left), Round(0.02 * height), Round(imageWidth), Round(imageHeight)};
  }
  return s;
}

}  // namespace bb

// Where the main window's panels and the splash panel go, in pixels, for a window
// of a given size. The window only places its widgets where this says.
#pragma once

#include <array>

namespace bb {

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

struct MainLayout {
  Rect newsPanel;
  Rect leaderPanel;
  Rect recentLabel;  // " Recent Leagues ", right-aligned with the leader panel
  Rect recentList;   // the recent-league drop-down, under the label at its left
};

// `top` is where the panels begin (under the command bar).
MainLayout ComputeMainLayout(int windowWidth, int windowHeight, int top);

struct SplashLayout {
  Rect panel;
  Rect ballpark;                // 99 % of the panel, centred
  Rect logo;                    // the maker's logo, 45 % of the panel wide, centred
  Rect logoFrame;               // 110 % of the logo
  Rect loadingLabel;            // centred under the logo
  std::array<Rect, 11> players; // image 5 in the middle
};

// The splash is 0.92 of the news panel high, 4:3, centred on the window across and
// on the news panel up and down. `labelWidth`, `labelHeight` size the loading label.
SplashLayout ComputeSplashLayout(const Rect& newsPanel, int windowWidth, int labelWidth, int labelHeight);

}  // namespace bb

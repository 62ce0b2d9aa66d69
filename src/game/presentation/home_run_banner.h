// The banner that flashes over the scoreboard when the home team hits a home run:
// shown in the home team's colours, its text and background exchanged at every
// tick of its clock, and taken down after the last. The state is kept by whoever
// owns the clock (the game window's timer); a game played without a screen has no
// clock and never shows it.
#pragma once

#include <string>

namespace bb {

struct Program;
class GameScreenModel;

// The banner's clock: one tick every 333 ms; the banner alternates its colours at
// ticks 1..6 and is hidden at the seventh.
inline constexpr int kHomeRunBannerIntervalMs = 333;
inline constexpr int kHomeRunBannerLastShownTick = 5;  // ticks with `ticks` <= this show it again

struct HomeRunBannerState {
  bool timerEnabled = false;  // the clock runs
  int ticks = 0;              // ticks shown so far
  std::string text;           // the banner's text, as the play's presentation prepared it
};

// Shows or refreshes the banner over the scoreboard panel: the panel's size and place,
// the home team's font, `text`, its frame in the team's third colour; while it is on
// view a refresh exchanges its text and background colours.
void DisplayScoreboardHomeRunPicture(Program& p, GameScreenModel& m, const std::string& text);
bool HomeRunBannerShown(const GameScreenModel& m);

// The play's presentation reaches its home-run banner: nothing while one is on view;
// otherwise the banner is shown, its ticks start at 0 and its clock is enabled. True
// when the clock is to be started.
bool StartHomeRunBanner(Program& p, GameScreenModel& m, HomeRunBannerState& banner, const std::string& text);

// One tick of the clock. True while the clock is to go on; false once it is
// disabled and the banner hidden.
bool HomeRunBannerTick(Program& p, GameScreenModel& m, HomeRunBannerState& banner);

}  // namespace bb

// The playoffs window's work without the window: the bracket as it is shown (labels,
// colours, which buttons may be pressed), the seeding lists, the series lengths, the
// options, a series' detail frame with its played games and date rows, the box score
// of a played game, and the date range of the playoff leaders.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/text/box_report.h"

namespace bb {

struct Program;
struct TwipRect;  // game/game_screen_model.h

// What the window keeps while it is open.
struct PlayoffWindowState {
  std::vector<int> sortedTeams;  // teams in use, by city; seeding list entry k + 1 is sortedTeams[k]
  int SelectedSeries = 0;        // the series of the last "Detail", "Play" or "Auto"
  int SelectedGameNumber = 0;    // its games played + 1
  bool detailShown = false;
  bool filling = false;          // the window sets its own lists: a length change is not the user's
};

inline constexpr std::int32_t kWhiteColour = 0xFFFFFF;

struct PlayoffSeriesView {
  std::string visitorText, homeText;  // " City 2", empty when the team is not known
  std::int32_t visitorFore = 0, visitorBack = kWhiteColour, homeFore = 0, homeBack = kWhiteColour;
  bool detailEnabled = true, playEnabled = false, autoEnabled = false;
};

struct PlayoffBracketView {
  int bracket = 1;                         // the shown record 1..5
  std::vector<std::string> bracketItems;   // "Bracket 1" .. "Bracket 4", "Finals"
  std::vector<std::string> seedItems;      // an empty entry, then the cities of the sorted teams
  std::array<int, 17> seedSelection{};     // places 1..16: entry shown, -1 nothing
  bool seedingEnabled = true;              // the sixteen lists and "Set Pairings"
  std::array<PlayoffSeriesView, 16> series;  // 1..15
  std::vector<std::string> roundItems;     // "One Game" .. "Best Of 9"
  std::array<int, 5> roundSelection{};     // rounds 1..4: entry shown, -1 nothing
  bool swapVisible = false;                // "Swap Home Field Advantage"
  bool reseedEnabled = true, reseedChecked = false, updateRecordsChecked = false;
  // "Playoff Leaders" (the leaders by date over the playoff games).
  bool leadersEnabled = true;
};

// Activation: bracket 0 becomes 1, an update-records option other than 0 or 1
// becomes 0, and the sorted team list is rebuilt (teams 1..80 and 201..240 in use).
void ActivatePlayoffsWindow(Program& p, PlayoffWindowState& w);
// DisplayGames: orders the later series of the shown bracket (repairs and home
// advantage) and tells how every control shows it.
PlayoffBracketView DisplayGames(Program& p, PlayoffWindowState& w);

// A seeding list's choice (places 1..16; entry 0 or -1 the empty one). Refused with
// "The higher seed must be selected first!" (nothing stored) when the place before
// is empty and the place is not 1 or 9; otherwise stored and saved.
bool ChooseSeed(Program& p, PlayoffWindowState& w, int place, int entry);
// A round's series length (entry 0..4). Ignored while the window fills its lists;
// refused with "You may not change series length after the round has started!".
bool ChooseRoundLength(Program& p, PlayoffWindowState& w, int round, int entry);
// "Re-Seed Between Rounds": stored, saved and the brackets read again (re-seeded).
void ChooseReseed(Program& p, bool on);
// "Swap Home Field Advantage": the final's flag toggled (0 and 1 only) and its teams
// exchanged, saved.
void SwapHomeFieldAdvantage(Program& p);
// A bracket chosen in the list (entry 0..4): the state saved, the chosen one read.
void ChooseBracket(Program& p, int entry);
// "E&xit": true when the window hides (the option stored and the state saved,
// GameInProgress "N"); false when only the detail frame was hidden.
bool ExitPlayoffs(Program& p, PlayoffWindowState& w, bool updateRecords);
// The detail frame's "X": the state saved and the frame hidden.
void CloseDetailFrame(Program& p, PlayoffWindowState& w);

// "Detail" of series `series`: refused with "Pairings must be set before setting
// details!" when no series has a home team; a series missing a team forgets its
// next-game date. The frame then shows the series.
bool PlayoffDetailCommand(Program& p, PlayoffWindowState& w, int series);
// "Auto" of series `series`: the next game played to its end and posted, and the
// frame then shows the series. False when refused.
bool PlayoffAutoPlay(Program& p, PlayoffWindowState& w, int series);
// "Play" of series `series`: the next game set up for the game screen. False when
// refused (the refusal was told); then no game is in progress.
bool PlayoffPlay(Program& p, PlayoffWindowState& w, int series);

// Where the detail frame goes: right of the visitor label, 60 twips lower; raised to
// end 300 twips above the window's bottom; under the home label (10 twips lower) when
// it would pass the window's right edge.
TwipRect PlaceDetailFrame(const TwipRect& visitorLabel, const TwipRect& homeLabel, int frameWidth, int frameHeight,
                          int windowWidth, int windowHeight);

struct PlayoffDateRow {
  int game = 0;
  int monthEntry = 0;  // 0..11
  int dayEntry = 0;    // 0..30, -1 nothing
  int dayNightEntry = 0;  // 0 "Day", 1 "Night"
};

struct PlayoffDetailView {
  int series = 0;
  std::string caption;             // "Visitor City vs Home City"
  std::vector<std::string> games;  // played games: "Oct 3 " + the result (50 characters)
  std::vector<PlayoffDateRow> rows;  // games 1 .. 2 x wins needed - 1
  std::vector<std::string> monthItems, dayItems, dayNightItems;
};
// The frame of the selected series; a stored month of 0 or above 12 becomes 1.
PlayoffDetailView DisplayDetailBox(Program& p, PlayoffWindowState& w);

// The date rows: a month (1..12) or day (1..31) of game `game` of the shown series,
// and of every series of its round with `allSeries`; day or night of this series only.
void ChooseDetailMonth(Program& p, const PlayoffWindowState& w, int game, int month, bool allSeries);
void ChooseDetailDay(Program& p, const PlayoffWindowState& w, int game, int day, bool allSeries);
void ChooseDetailDayNight(Program& p, const PlayoffWindowState& w, int game, bool night);

// A double-click on line `line` (0-based) of the played games: that game's box score
// with the headline "Playoff: " + the line. Refused with "Box file is not available!"
// when the game keeps no box name.
BoxReport ShowPlayoffGameBox(Program& p, const PlayoffWindowState& w, int line);

// The playoff leaders' dates: the earliest and the latest playoff game played
// (January after December). None with "No playoff games have been played!".
struct PlayoffDateRange {
  bool any = false;
  int firstMonth = 0, firstDay = 0, lastMonth = 0, lastDay = 0;
};
PlayoffDateRange PlayoffLeadersRange(Program& p);

}  // namespace bb

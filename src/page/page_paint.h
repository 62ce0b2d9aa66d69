// The opening page drawn from what is in memory: the league's name and folder, the
// standings picture with its standings and the grid under them, the panel picture
// with the panel its list names, the lists, the markers a league rule or folder name
// calls for, the league logos, and once per run the screen the settings open at
// start-up. A paint during a game, for the internet client or while a long job runs
// touches only the frame; for the internet host it stops before the frame.
#pragma once

#include <string>

namespace bb {

struct Program;
class OpeningPageModel;

// The window's sizes the page is laid out in, all in twips.
struct PageGeometry {
  double windowWidth = 19200, windowHeight = 11400;  // the client area
  double commandTop = 0, commandHeight = 420;        // the command bar's first label
  double listWidth = 2400, listHeight = 330;         // the view and panel lists
  double leagueListWidth = 2100;                     // the league list
  double leagueTextWidth = 0;                        // the league list's room for its shown entry
  double scrollWidth = 3000, scrollHeight = 255;     // the standings scroll bar
  double bracketWidth = 1800, bracketHeight = 375;   // the playoff bracket button
  double recentListWidth = 4500, recentListHeight = 330;
};

struct PagePaintResult {
  bool full = false;          // the whole page was laid out (not only its frame)
  int startUpScreen = -1;     // the start-up screen to open now (1..7), or -1
  int teamsInUse = 0;
};

// The recent-league list's text of a folder: its first three characters, then,
// when a separator stands at the third character or later (the last character
// aside), "..." and what follows the last such separator.
std::string RecentLeagueText(const std::string& folder);

// Paints the page into `page`. Reads no file but the played games (through their
// cache) and the team files of the upcoming view's starters; writes none.
PagePaintResult PaintNews(Program& p, OpeningPageModel& page, const PageGeometry& geometry);

}  // namespace bb

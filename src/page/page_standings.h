// The standings on the left of the opening page: one framed block per division in
// two columns, each team in winning-percentage order with its wins, losses,
// percentage, games behind and (from a chosen point of the season) its elimination
// number, the clinch mark before a leader that can no longer be caught, team
// colours for favourites and highlighted teams, and the leader's logo once the
// division has played. A league too big for one page gets a second page with the
// second league's divisions.
#pragma once

#include <string>

namespace bb {

struct Program;
class OpeningPageModel;

struct StandingsInput {
  double width = 7000, height = 9000;     // the standings picture
  double labelHeight = 232;               // the first standings label
  double scrollHeight = 255;              // the standings scroll bar
  bool wideWindow = false;                // the window is at least 2.2 times as wide as high
  bool secondPage = false;                // the scroll bar stands at its second page
  std::string nextGameDateText = "Final";  // the date of the earliest unplayed game
};

struct StandingsResult {
  int labelCount = 0;        // standings labels used
  int divisionsInUse = 0;
  int divisionsPainted = 0;
  int teamsInUse = 0;
  bool scrollShown = false;  // the second page is offered
  int elimination = 0;       // 1 when the "E" column is shown
};

// Lays out the standings labels ("Slab" 1..), frames ("StandingsBorder" 1..12),
// leader logos ("DivisionLeaderImage" 1..12), the standings caption and the scroll
// bar's place into the page's standings picture, and the team of every team-row
// label into the page's map. Reads only what is in memory (the team directory,
// the schedule, the page's team grid); re-sorts the team grid by percentage.
StandingsResult PaintStandings(Program& p, OpeningPageModel& page, const StandingsInput& in);

// The standings division of a league team as the standings show it (1..12; with the
// league as one division 1 or 2).
int StandingsDivision(const Program& p, int team);

}  // namespace bb

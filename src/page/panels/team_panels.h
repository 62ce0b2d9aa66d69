// The four team panels of the opening page's right-hand picture: a ranked table of
// the league's teams (batting, pitching, fielding) with three short category lists
// below it, and the four side-by-side lists of the team statistics panel. Every
// value is worked out from the directory's team records in memory; the rows follow
// the hidden team grid's order, and the page's own generator picks a trio of lists.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bb {

class PanelFrame;
struct Program;
struct TeamRecord;

// One team's league-game (or real) figures for the panels, both splits added.
struct TeamPanelFigures {
  int games = 0;
  // Batting.
  long ab = 0, h = 0, doubles = 0, triples = 0, hr = 0, bb = 0, k = 0, rbi = 0, hbp = 0, sf = 0, tb = 0;
  long runs = 0, sb = 0;
  double avg = 0, ob = 0, slg = 0;
  // Pitching (against).
  long abAgainst = 0, hAgainst = 0, hrAgainst = 0, bbAgainst = 0, kAgainst = 0, tbAgainst = 0;
  long cg = 0, runsAllowed = 0, er = 0, sho = 0, sv = 0, outs = 0, ip = 0;
  double avgAgainst = 0, obAgainst = 0, slgAgainst = 0, era = 0;
  // Fielding.
  long po = 0, ast = 0, e = 0, great = 0, ofa = 0, dp = 0, tp = 0, pb = 0, sbAgainst = 0, cs = 0, poor = 0;
  double sbPct = 0, pct = 0;
};
TeamPanelFigures TeamPanelFiguresOf(const TeamRecord& t, int statSet);

// The statistics set the team panels show: the page's, or the league games while
// the league rules hide real statistics.
int TeamPanelStatSet(const Program& p);
// A team the panels list: its league is shown and it has played a league game.
bool TeamQualifies(const Program& p, int team);

struct TeamPanelColumn {
  std::string heading;
  double share = 0;  // of the panel's width
  std::function<std::string(const TeamPanelFigures&)> text;
};
struct TeamPanelTableSpec {
  std::string title;
  double titleShare = 0;  // title width: W x share - 14
  int keyColumn = 0;      // of the team grid
  bool ascending = false;
  int rowCap = 30;
  bool widenLast = false;  // the last column's values P x .004 wider than its heading
  std::vector<TeamPanelColumn> columns;
};
// The table; returns the rows it listed (0 in real-statistics mode).
int TeamPanelTable(PanelFrame& f, int statSet, const TeamPanelTableSpec& spec);

enum class TeamListKind { Counting, RunsPerGame, Grid };
struct TeamCategorySpec {
  std::string heading;
  double leftShare = 0;  // of the panel's width; 0: the first list at 141
  TeamListKind kind = TeamListKind::Counting;
  // Counting lists: the count and its range; `fewestFirst` counts upwards.
  std::function<long(const TeamPanelFigures&)> count;
  long best = 0, worst = 0;
  bool fewestFirst = false;
  // Grid lists: the team grid's column, its direction and the cell's format.
  int gridColumn = 0;
  bool ascending = false;
  std::string format;
};
// Rows per list: 3, or 5 while the schedule maker has counted fewer than 25 teams.
int TeamListRows(const Program& p);
// The qualifying teams of a counting list, best first, level counts by team order.
std::vector<int> CountingListTeams(const Program& p, int statSet, const TeamCategorySpec& spec);
// The three lists side by side under the table.
void TeamCategoryLists(PanelFrame& f, int statSet, const std::vector<TeamCategorySpec>& trio);

// The painters.
void DisplaySnapShotTeamBatting(PanelFrame& f);
void DisplaySnapShotTeamPitching(PanelFrame& f);
void DisplaySnapShotTeamFielding(PanelFrame& f);
void DisplaySnapShotTeamStatistics(PanelFrame& f);

}  // namespace bb

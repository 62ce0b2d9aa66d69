// The leader tables of the opening page's panels: a heading, fifteen column
// headings and up to a table's row count of qualified players, each row an
// ordinal, the player's full name, his team and fifteen figures. The grid only
// orders and qualifies; every figure is worked out afresh from the player's record.
// The four tables (the leaders panel's two, the batting and pitching panels' one
// each) share this routine and differ only in the constants of their spec.
#pragma once

#include <string>
#include <vector>

namespace bb {

class PanelFrame;
struct Program;
struct PlayerRecord;

// What a value column shows.
enum class LeaderFigure {
  // Batting.
  Average, Games, AtBats, Runs, Hits, Doubles, Triples, HomeRuns, RunsBattedIn, Walks, Strikeouts, StolenBases,
  OnBase, Slugging, Ops,
  // Pitching.
  Era, Wins, Losses, GamesPitched, GamesStarted, CompleteGames, Saves, Innings, HitsAllowed, HomeRunsAllowed,
  WalksAllowed, PitcherStrikeouts, WildPitches, Whip, OpponentAverage,
  // Counted by the home-run panel.
  GrandSlams,
};

struct LeaderTableColumn {
  const char* heading = "";
  double widthShare = 0.04;  // of the panel's width
  LeaderFigure figure = LeaderFigure::Games;
  const char* trailer = " ";  // what follows the value
};

enum class LeaderTableKind { Batting, Pitching };

struct LeaderTableSpec {
  LeaderTableKind kind = LeaderTableKind::Batting;
  const char* caption = "";
  // Heading width: headingShare × the standings picture's width − headingLess.
  double headingShare = 0.3;
  double headingLess = 14;
  double teamShare = 0.065;  // of the standings picture's width
  // The name label: these blanks, then first and last name; its width's share of
  // the standings picture's width.
  const char* namePrefix = "  ";
  double nameShare = 0.21;
  int rows = 10;
  // True: the table's leader takes picture 1; false: the picture after the last.
  bool firstPicture = true;
  const char* headingTrailer = " ";  // what follows each column heading's text
  std::vector<LeaderTableColumn> columns;
};

// The leaders panel's two ten-row tables.
const LeaderTableSpec& LeadersPanelBattingTable();
const LeaderTableSpec& LeadersPanelPitchingTable();
// The twenty-row tables of the batting and the pitching panel.
const LeaderTableSpec& BattingPanelTable();
const LeaderTableSpec& PitchingPanelTable();

// A short list beside two others: what it ranks by, which players it lists and
// what it shows (its value, as decimal text).
enum class LeaderListTest { NotZero, AboveZero, Always };
struct LeaderList {
  const char* caption;
  int sortColumn;
  LeaderFigure figure;
  LeaderListTest test;
};
// How a player list is laid out: its rows at most, whether a value shows with the
// blank of a number's text in front, its heading's width (headingShare × the
// standings picture's width − headingLess) and whether players combined across both
// leagues (team 777) take part.
struct PlayerListLayout {
  int rows = 3;
  bool leadingBlank = false;
  double headingShare = 0.315;
  double headingLess = 21;
  bool acrossLeagues = true;
};
// A framed player list with its heading at (left, top), the grid sorted on the
// list's column; its leader takes the next picture.
void PaintPlayerList(PanelFrame& frame, const LeaderList& list, bool batting, int statSet,
                     const PlayerListLayout& layout, double left, double top);

// Three lists side by side, 2.3 label heights below the last label: at 141, 0.345
// and 0.68 of the panel's width, each framed, of `rows` rows at most, its leader
// taking the next picture. `leadingBlank`: a value shows with the blank of a
// number's text in front.
void PaintLeaderBand(PanelFrame& frame, const LeaderList (&lists)[3], bool batting, int statSet, int rows,
                     bool leadingBlank);

// The text of one figure of `player` in statistics set 1 (real) or 2 (replay),
// before its trailer.
std::string LeaderFigureText(const PlayerRecord& player, int statSet, LeaderFigure figure);

// The league filter of the leader lists: a player combined across both leagues
// (team 777) always, any other player when the page shows his team's league (the
// one-league combined entries 701 and 702 count as their league).
bool LeaderListShowsTeam(const Program& p, int team);

// Labels first..last of a row of `team` (1..240) in the team's colours when it is a
// favourite or `highlight` holds, else black on white. A team whose two colours are
// one (a record never given colours) stays black on white, which can be read.
void TeamRowColours(PanelFrame& frame, int first, int last, int team, bool highlight);

// The table at the frame's current left and top; the heading is label 1 when the
// frame has laid out no label yet. Sorts the grid on the table's column.
void PaintLeaderTable(PanelFrame& frame, const LeaderTableSpec& spec, int statSet);

}  // namespace bb

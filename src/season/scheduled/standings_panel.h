// The standings panel above the game tiles: one small grid per division in use,
// sorted by record, with games behind, and the upcoming games when few divisions
// are in use. Sizes are in twips, as the window lays them out.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace bb {

struct Program;

// 1000 x W / (W + L) + W - L; 0 for a team without games.
double StandingsSortKey(int wins, int losses);
// The teams sorted highest key first by the exchange sort (equal keys keep their
// order); `keys` are parallel to `teams`.
void ExchangeSortByKey(std::vector<int>& teams, std::vector<double>& keys);
// "      - " for the leader's level, else "##.0" and a blank (".5 ", "2.5 ").
std::string GamesBehindText(double gamesBehind);

struct StandingsGridModel {
  bool visible = false;
  std::array<std::string, 4> header;
  std::vector<std::array<std::string, 4>> rows;  // team rows
  bool leaderBold = false;
  double left = 0;
};

struct StandingsLayoutIn {
  double windowWidth = 15000;
  double tileAreaLeft = 0, tileAreaWidth = 0;
  double commandPanelBottom = 0;  // top + height of the window's command panel
  double upcomingWidth = 3000;
  // The width a division's grid needs to show its widest name and its figures whole
  // in the window's font (0 when not measured).
  double fittedGridWidth = 0;
};

struct StandingsPanel {
  int divisionsInUse = 0;
  std::array<StandingsGridModel, 13> grids;  // 1..12
  double gridWidth = 0;
  std::string font;
  std::array<double, 4> columnShares{};
  bool upcomingShown = false;
  std::vector<std::pair<std::string, std::string>> upcoming;  // date (first of a date), game
  double upcomingLeft = 0;
  double width = 0, left = 0, top = 0, gap = 0;
  bool seasonComplete = false;
};

// DisplayStandings: reloads the teams' records, then builds every grid and the list,
// placed by PlaceStandings.
StandingsPanel DisplayStandings(Program& p, const StandingsLayoutIn& layout);
// Places the grids and the list for the window's width (twips): each grid two
// fifteenths of it, or wider where its names need it and the window has the room,
// side by side with gaps, the list after them. Reads nothing, so a resized window
// places what it shows again at once.
void PlaceStandings(StandingsPanel& panel, const StandingsLayoutIn& layout);

}  // namespace bb

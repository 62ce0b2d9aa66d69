// The numbered team layout of a league: team numbers 1..80 and 201..240 in blocks of
// ten, each block one division, and the two leagues' six divisions each; the
// generated teams of a blank layout and the new teams added division by division.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr int kLayoutDivisions = 12;
inline constexpr int kTeamsPerDivision = 10;
inline constexpr int kLeagueTeamLimit = 120;

// True for the numbers a league uses: 1..80 and 201..240.
bool IsLayoutTeamNumber(int team);
// The 120 numbers a league uses, in number order.
const std::vector<int>& LayoutTeamNumbers();
// The division 1..12 of a layout number, 0 for any other number.
int LayoutDivisionOfTeam(int team);
// League 1 or 2 of a division 1..12 (1: divisions 1..4, 9, 10).
int LeagueOfLayoutDivision(int division);
// The place 1..6 a division is shown at within its league.
int DivisionShownInLeague(int division);
// League `league`'s division shown at `shown` (1..6).
int DivisionOfLeaguePlace(int league, int shown);
// The divisions in the order their rows are shown: 1, 2, 3, 4, 9, 10, 5, 6, 7, 8, 11, 12.
const std::array<int, kLayoutDivisions>& DivisionRowOrder();
// The lowest team number of a division.
int FirstTeamOfDivision(int division);

// Lays out `leagues` (1..2) × `divisions` (1..6 per league) × `teams` (1..10 per
// division) generated teams, Team1 on, for season `year`; a league's fifth and sixth
// divisions are its 201..240 blocks. Teams at those numbers keep their rosters.
// Returns how many teams were laid out. Writes no file.
int GenerateNumberedTeams(Program& p, int leagues, int divisions, int teams, int year);
// "Create Teams" of the blank-teams window: the layout saved and the directory read.
int CreateBlankTeams(Program& p, int leagues, int divisions, int teams, int year);

// One division's row of the new-teams window.
struct NewTeamsRow {
  int division = 0;
  std::string label;         // "Div9 <league> - <division>"
  std::string currentTeams;  // abbreviations joined by " - ", or "None"
  int openNumbers = 0;       // numbers of the division not in use
};
// The twelve rows in row order, from the team table as it stands.
std::vector<NewTeamsRow> NewTeamsRows(const Program& p);
// The choices of a row's list: "None", "1 Team", "2 Teams", ... up to `open`.
std::vector<std::string> CreateTeamChoices(int open);
// "Create Teams" of the new-teams window: `requested[d]` new teams in division d,
// the divisions in row order, each at the division's lowest free number. Tells
// "Teams Created: " and the count, reads the directory again and returns the count.
int CreateNewTeams(Program& p, const std::array<int, kLayoutDivisions + 1>& requested);

}  // namespace bb

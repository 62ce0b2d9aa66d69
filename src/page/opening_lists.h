// The opening page's statistics set and the texts of its three lists, as its
// preparation fills them from the team directory and the league rules.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "program/page_state.h"

namespace bb {

struct Program;
struct SessionState;

// True when a preparation of the page must return at once, leaving the page and its
// grids as they were. Tested in this order: this computer hosts an internet game; a
// game is in progress; the skip flag is set (it is cleared: it holds back one
// preparation only); this computer joined an internet game; a long job is running.
bool OpeningPageHoldsBack(const SessionState& session, OpeningPageGuards& guards);

// The panel choices that come before the team entries of the panel list.
inline constexpr const char* kPanelChoices[] = {
    "Snapshot",      "Leaders",      "Batting",       "Pitching",  "Team Statistics",
    "Team Batting",  "Team Pitching", "Team Fielding", "Home Runs", "High - Player",
    "High - Team",   "Playoffs",     "All-Time"};

// The statistics set of the page's player grids and panels: replay (2) once a team
// in use has a replay win or loss, else real (1); real while either real-life
// toggle of the page is on; replay whenever the league hides real statistics.
int PageStatSetOf(const Program& p, bool showRealStandings, bool showRealLifeLeaders);

// The team numbers in use, 1..80 then 201..240.
std::vector<int> PageTeamsInUse(const Program& p);

// Sorts `keys` ascending the way the page's lists are sorted: every entry is compared
// with each later one and the two swap when the earlier compares greater; `numbers`
// moves with its keys. Equal keys may change places, as the page always had them.
void ExchangeSortLists(std::vector<std::string>& keys, std::vector<int>& numbers);

// The team list's entry of one team: its trimmed city, after its season year and a
// blank unless the city begins with that year, and before a blank and the trimmed
// nickname when there is one and it differs from the city.
std::string OpeningTeamEntry(int seasonYear, const std::string& city, const std::string& nickname);

// The leagues the page shows for the saved league choice (0 both, 1, 2; any other
// value shows both): element l - 1 is 1 when league l is shown. And the league
// list's text for that choice: "Both Leagues" or the league's trimmed name.
std::array<int, 2> ShownLeagueFlagsFor(int leagueChoice);
std::string LeagueChoiceText(const Program& p, int leagueChoice);

// By player record number (element 0 unused): 1 when some team 1..80 or 201..240
// lists the record on its roster. The table reaches the highest number listed.
std::vector<char> OnRosterFlagsOf(const Program& p);

// The three lists from the team directory and the league names.
OpeningPageLists BuildOpeningPageLists(const Program& p);

}  // namespace bb

/*
 * Maps team numbers to divisions and leagues by arithmetic and two small tables, and fills the
 * team table with new teams on top of that mapping. Divisions 1 to 8 take the numbers 1 to 80 and
 * divisions 9 to 12 take 201 to 240, ten each. The lookups answer 0 for input outside the layout,
 * so a caller must rule that out before using a result as an index. The routines that create teams
 * change the table in p.directory, which LoadTeamDirectory then reads again.
 */
#include "league/setup/teams/team_numbers.h"

#include <algorithm>
#include <cstddef>

#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/rules_state.h"
#include "records/team_record.h"
#include "store/league/team_directory.h"
#include "store/team/team_slots.h"

namespace bb {
namespace {

constexpr std::array<int, kLayoutDivisions> kRowOrder{1, 2, 3, 4, 9, 10, 5, 6, 7, 8, 11, 12};
// Each league's divisions in shown order; the two rows end to end equal kRowOrder. They must also
// agree with LeagueOfLayoutDivision, or DivisionShownInLeague would not find its division and
// would answer 7.
constexpr std::array<std::array<int, 6>, 2> kLeaguePlaces{{{1, 2, 3, 4, 9, 10}, {5, 6, 7, 8, 11, 12}}};
constexpr int kWhite = 0xFFFFFF;

std::size_t U(int i) { return static_cast<std::size_t>(i); }

}  // namespace

bool IsLayoutTeamNumber(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// Built once, on the first call, and shared afterwards: 80 low numbers and 40 high ones make 120.
// The reference stays valid for the whole run.
const std::vector<int>& LayoutTeamNumbers() {
  static const std::vector<int> numbers = [] {
    std::vector<int> v;
    for (int n = 1; n <= kTeamNumberCapacity; ++n)
      if (IsLayoutTeamNumber(n)) v.push_back(n);
    return v;
  }();
  return numbers;
}

int LayoutDivisionOfTeam(int team) { return IsLayoutTeamNumber(team) ? DivisionOfTeam(team) : 0; }

int LeagueOfLayoutDivision(int division) {
  if (division < 1 || division > kLayoutDivisions) return 0;
  return (division <= 4 || division == 9 || division == 10) ? 1 : 2;
}

// The position in the league's row plus one: division 11 is at index 4 of league 2, so it is shown
// as 5. DivisionOfLeaguePlace goes the other way.
int DivisionShownInLeague(int division) {
  const int league = LeagueOfLayoutDivision(division);
  if (league == 0) return 0;
  const auto& places = kLeaguePlaces[U(league - 1)];
  return static_cast<int>(std::find(places.begin(), places.end(), division) - places.begin()) + 1;
}

int DivisionOfLeaguePlace(int league, int shown) {
  if (league < 1 || league > 2 || shown < 1 || shown > 6) return 0;
  return kLeaguePlaces[U(league - 1)][U(shown - 1)];
}

const std::array<int, kLayoutDivisions>& DivisionRowOrder() { return kRowOrder; }

int FirstTeamOfDivision(int division) {
  if (division < 1 || division > kLayoutDivisions) return 0;
  // Division 8 starts at 71, division 9 at 201 and division 12 at 231.
  return division <= 8 ? (division - 1) * 10 + 1 : 200 + (division - 9) * 10 + 1;
}

int GenerateNumberedTeams(Program& p, int leagues, int divisions, int teams, int year) {
  // Counts out of range are brought to the nearest allowed one, not refused: 0 teams per division
  // become 1 and 15 become 10. Every number computed below thus lies within the layout.
  leagues = std::clamp(leagues, 1, 2);
  divisions = std::clamp(divisions, 1, 6);
  teams = std::clamp(teams, 1, kTeamsPerDivision);
  int k = 0;
  for (int l = 1; l <= leagues; ++l)
    for (int v = 1; v <= divisions; ++v)
      for (int t = 0; t < teams; ++t) {
        ++k;
        // The first four divisions give 40(l-1) + 10(v-1) + t + 1; the fifth and
        // sixth take the league's own 201..240 blocks rather than another league's
        // numbers or numbers the directory does not keep.
        const int n = FirstTeamOfDivision(DivisionOfLeaguePlace(l, v)) + t;
        TeamRecord& r = p.directory->TeamTable[U(n)];
        const std::string name = "Team" + std::to_string(k);
        r.TeamInUse = 1;
        r.TeamCity = name;
        r.TeamNickname = name;
        // Cut to three characters: team 7 gives T7 and team 100 gives T10.
        r.TeamAbbreviation = ("T" + std::to_string(k)).substr(0, 3);
        r.TeamSeasonYear = static_cast<std::int16_t>(year);
        r.HomeForeColor = kWhite;
        int colour = 0;
        // The colour is the sum of four draws, so each team takes four numbers from the program's
        // random draws; changing that count shifts the draws that follow.
        for (int draw = 0; draw < 4; ++draw) colour += RandomInt(p, 32000);
        r.HomeBackColor = colour;
        r.RoadBackColor = r.HomeForeColor;
        r.RoadForeColor = r.HomeBackColor;
      }
  return k;
}

int CreateBlankTeams(Program& p, int leagues, int divisions, int teams, int year) {
  const int made = GenerateNumberedTeams(p, leagues, divisions, teams, year);
  // Saving has to come before loading, since the generated teams exist only in memory until then
  // and the load takes the table from the files again.
  SaveTeamDirectory(p);
  LoadTeamDirectory(p);
  return made;
}

// A division with teams AAA and BBB in use gives "AAA - BBB" and 8 open numbers; one with none in
// use gives "None" and 10.
std::vector<NewTeamsRow> NewTeamsRows(const Program& p) {
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  std::vector<NewTeamsRow> rows;
  for (int d : kRowOrder) {
    NewTeamsRow row;
    row.division = d;
    row.label = "Div" + std::to_string(d) + " " + Trim(rules.LeagueNames[U(LeagueOfLayoutDivision(d) - 1)]) + "-" +
                Trim(rules.DivisionNames[U(d - 1)]);
    std::string shown;
    const int first = FirstTeamOfDivision(d);
    for (int n = first; n < first + kTeamsPerDivision; ++n) {
      const TeamRecord& t = p.directory->TeamTable[U(n)];
      if (t.TeamInUse != 1) {
        ++row.openNumbers;
        continue;
      }
      if (!shown.empty()) shown += " - ";
      shown += Trim(t.TeamAbbreviation);
    }
    row.currentTeams = shown.empty() ? "None" : shown;
    rows.push_back(row);
  }
  return rows;
}

// The index of a choice equals the number of teams it stands for, with "None" at 0. An `open` of 0
// or less leaves only "None", and one above 10 stops at "10 Teams".
std::vector<std::string> CreateTeamChoices(int open) {
  std::vector<std::string> choices{"None"};
  for (int m = 1; m <= std::min(open, kTeamsPerDivision); ++m)
    choices.push_back(m == 1 ? "1 Team" : std::to_string(m) + " Teams");
  return choices;
}

int CreateNewTeams(Program& p, const std::array<int, kLayoutDivisions + 1>& requested) {
  int c = 0;
  for (int d : kRowOrder) {
    const int first = FirstTeamOfDivision(d);
    // `requested` is indexed by division number, so its element 0 is not read.
    for (int m = 0; m < requested[U(d)]; ++m) {
      int slot = 0;
      // The search starts again at the division's first number for each team, and the number just
      // filled is passed over because it is in use by then. A slot of 0 means none was found, as
      // no team has that number.
      for (int n = first; n < first + kTeamsPerDivision && slot == 0; ++n)
        if (p.directory->TeamTable[U(n)].TeamInUse == 0) slot = n;
      if (slot == 0) break;
      ++c;
      // The count runs on across divisions: two teams asked for in division 1 and one in division
      // 9 are named NewTeam1, NewTeam2 and NewTeam3.
      AddTeamToOpenSlot(p, slot, "NewTeam" + std::to_string(c));
      // A save that failed leaves the number free; asking again would only fail again.
      if (p.directory->TeamTable[U(slot)].TeamInUse != 1) break;
    }
  }
  p.Prompt().Message("Teams Created: " + std::to_string(c), "Teams Created: " + std::to_string(c));
  LoadTeamDirectory(p);
  return c;
}

}  // namespace bb

/*
 * Works out what the opening page shows before it is painted: whether a preparation may run, which
 * statistics set applies, and the texts of the league, panel and team lists. The lists start from
 * the team numbers in use, which are sorted together with their city names so that a row can be
 * traced back to its team. The functions read the directory and league rules and return new
 * values; the exceptions are the sort, which works in place, and the skip flag, which is used up.
 */
#include "page/opening_lists.h"

#include <charconv>
#include <utility>

#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "reports/leaders/leader_rules.h"

namespace bb {

bool OpeningPageHoldsBack(const SessionState& session, OpeningPageGuards& guards) {
  if (session.InternetHostFlag == "Y") return true;
  if (session.GameInProgress == "Y") return true;
  // The flag is used up only when the test gets this far. If hosting or a running game has already
  // returned, it stays set and holds back a later preparation instead.
  if (guards.SkipNextPageRefresh == 1) {
    guards.SkipNextPageRefresh = 0;
    return true;
  }
  if (session.InternetClientFlag == "Y") return true;
  return session.BusyFlag == 1;
}

// Later tests override earlier ones, so their order is the priority. With replay games, a
// real-life toggle on and real statistics hidden, the set goes 2, then 1, then 2.
int PageStatSetOf(const Program& p, bool showRealStandings, bool showRealLifeLeaders) {
  int set = LeagueHasReplayGames(p) ? 2 : 1;
  if (showRealStandings || showRealLifeLeaders) set = 1;
  if (p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1) set = 2;
  return set;
}

std::vector<int> PageTeamsInUse(const Program& p) {
  std::vector<int> teams;
  const auto& table = p.directory->TeamTable;
  // The loop also stops at the table's end, so a directory with fewer than 241 elements is read
  // only as far as it goes.
  auto add = [&](int first, int last) {
    for (int team = first; team <= last && static_cast<std::size_t>(team) < table.size(); ++team)
      if (table[static_cast<std::size_t>(team)].TeamInUse == 1) teams.push_back(team);
  };
  add(1, 80);
  add(201, 240);
  return teams;
}

void ExchangeSortLists(std::vector<std::string>& keys, std::vector<int>& numbers) {
  // The order of equal keys depends on these exact swaps: keys B, B, A with numbers 1, 2, 3 become
  // A, B, B with 3, 2, 1. A stable library sort would give 3, 1, 2. `numbers` needs at least as
  // many elements as `keys`.
  for (std::size_t i = 0; i + 1 < keys.size(); ++i)
    for (std::size_t j = i + 1; j < keys.size(); ++j)
      if (keys[i] > keys[j]) {
        std::swap(keys[i], keys[j]);
        std::swap(numbers[i], numbers[j]);
      }
}

// Season 1984 with "Chicago" and "Cubs" gives "1984 Chicago Cubs"; season 1927 with "1927 New
// York" and "Yankees" gives "1927 New York Yankees", the year not being repeated.
std::string OpeningTeamEntry(int seasonYear, const std::string& city, const std::string& nickname) {
  const std::string town = Trim(city);
  const std::string name = Trim(nickname);
  // The city's first four characters read as a number, as far as they are digits
  // (none read as 0).
  const std::string head = town.substr(0, 4);
  // from_chars leaves its target untouched when it finds no digits, so the starting 0 is the
  // result then.
  int leading = 0;
  std::from_chars(head.data(), head.data() + head.size(), leading);
  std::string entry = leading == seasonYear ? town : std::to_string(seasonYear) + " " + town;
  if (!name.empty() && name != town) entry += " " + name;
  return entry;
}

std::array<int, 2> ShownLeagueFlagsFor(int leagueChoice) {
  if (leagueChoice == 1) return {1, 0};
  if (leagueChoice == 2) return {0, 1};
  return {1, 1};
}

std::string LeagueChoiceText(const Program& p, int leagueChoice) {
  if (leagueChoice != 1 && leagueChoice != 2) return "Both Leagues";
  return Trim(p.rules->LeagueRules.LeagueNames[static_cast<std::size_t>(leagueChoice - 1)]);
}

// Teams are not tested for being in use. A record listed twice just sets the same element again,
// and an empty directory gives the single unused element 0.
std::vector<char> OnRosterFlagsOf(const Program& p) {
  std::vector<char> flags(1, 0);
  const auto& table = p.directory->TeamTable;
  for (std::size_t team = 1; team < table.size(); ++team) {
    if (team > 80 && team < 201) continue;
    for (std::size_t place = 1; place < table[team].RosterPlayerNumbers.size(); ++place) {
      const int number = table[team].RosterPlayerNumbers[place];
      if (number < 1) continue;
      // Growing keeps the flags already set and fills the gap with 0: number 500 in a table of 120
      // makes it 501 elements long.
      if (static_cast<std::size_t>(number) >= flags.size()) flags.resize(static_cast<std::size_t>(number) + 1, 0);
      flags[static_cast<std::size_t>(number)] = 1;
    }
  }
  return flags;
}

OpeningPageLists BuildOpeningPageLists(const Program& p) {
  OpeningPageLists lists;
  const auto& names = p.rules->LeagueRules.LeagueNames;
  lists.LeagueEntries = {"Both Leagues", "1-" + Trim(names[0]), "2-" + Trim(names[1])};

  const auto& table = p.directory->TeamTable;
  const std::vector<int> inUse = PageTeamsInUse(p);

  std::vector<std::string> cities;
  // The sort rearranges its number list, so the panel list and the team list each sort a copy of
  // the numbers in use.
  std::vector<int> panelTeams = inUse;
  for (int team : inUse) cities.push_back(table[static_cast<std::size_t>(team)].TeamCity);
  ExchangeSortLists(cities, panelTeams);
  lists.PanelEntries.assign(std::begin(kPanelChoices), std::end(kPanelChoices));
  // The 13 fixed choices come first, so panel entry 13 belongs to element 0 of PanelTeamChoices
  // and entry 15 to element 2.
  lists.PanelEntries.insert(lists.PanelEntries.end(), cities.begin(), cities.end());
  lists.PanelTeamChoices = panelTeams;

  std::vector<std::string> towns;
  std::vector<int> listTeams = inUse;
  // These keys are trimmed while the panel's are not. A city stored with a leading blank can
  // therefore stand in a different place in the two lists, and neither number list can serve for
  // the other.
  for (int team : inUse) towns.push_back(Trim(table[static_cast<std::size_t>(team)].TeamCity));
  ExchangeSortLists(towns, listTeams);
  for (int team : listTeams) {
    const TeamRecord& t = table[static_cast<std::size_t>(team)];
    // The season year is added after sorting, so the rows follow the city and not the year shown
    // in front of it.
    lists.TeamEntries.push_back(OpeningTeamEntry(t.TeamSeasonYear, t.TeamCity, t.TeamNickname));
  }
  lists.OpeningTeamNumbers = listTeams;
  return lists;
}

}  // namespace bb

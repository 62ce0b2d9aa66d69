#include "history/encyclopedia/encyclopedia_frame.h"

#include "records/player_record.h"
#include "records/team_record.h"
#include "store/encyclopedia/encyclopedia.h"

namespace bb {
namespace {

std::size_t YearIndex(int year) { return static_cast<std::size_t>(year - kEncFirstYear); }
bool InYears(int year) { return year >= kEncFirstYear && year <= kEncLastYear; }

}  // namespace

int EncyclopediaYearCounts::Players(int year) const { return InYears(year) ? EncYearPlayerCount[YearIndex(year)] : 0; }
int EncyclopediaYearCounts::Teams(int year) const { return InYears(year) ? EncYearTeamCount[YearIndex(year)] : 0; }

EncyclopediaYearCounts CountEncyclopediaYears(Program& p, const Encyclopedia& e) {
  EncyclopediaYearCounts c;
  for (const PlayerRecord& r : CachedPlayerSeasons(p, e)) {
    const int team = r.PlayerTeamNumber;
    if (team == 0 || team == 99 || team > 240 || !InYears(r.StatYear)) continue;
    ++c.EncYearPlayerCount[YearIndex(r.StatYear)];
  }
  for (const TeamRecord& t : e.ReadTeams()) {
    if (t.TeamSeasonYear < 1880 || t.TeamSeasonYear > kEncLastYear || t.TeamInUse != 1) continue;
    ++c.EncYearTeamCount[YearIndex(t.TeamSeasonYear)];
  }
  return c;
}

SeasonsIncludedList BuildSeasonsIncludedList(const EncyclopediaYearCounts& counts, bool careers) {
  SeasonsIncludedList list;
  if (careers) {
    list.entries = {"------"};
    list.shownText = "------";
    list.enabled = false;
    return list;
  }
  for (int year = kEncFirstYear; year <= kEncLastYear; ++year) {
    const int players = counts.Players(year), teams = counts.Teams(year);
    if (players == 0 && teams == 0) continue;
    std::string entry = std::to_string(year);
    if (teams == 0) entry += " (Players-" + std::to_string(players) + ")";
    else if (players == 0) entry += " (Team-" + std::to_string(teams) + ")";
    else entry += " (Players-" + std::to_string(players) + ", Teams-" + std::to_string(teams) + ")";
    list.entries.push_back(entry);
  }
  if (list.entries.empty()) {
    list.entries = {"None"};
    list.shownText = "None";
    return list;
  }
  const std::string years = std::to_string(list.entries.size());
  list.entries.push_back("Seasons: All " + years);
  list.shownText = "Seasons:" + years;
  return list;
}

}  // namespace bb

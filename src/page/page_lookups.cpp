/*
 * Turns numbers read from records into table rows or texts, testing the range and the owning
 * state's pointer before indexing. Teams, months and parks are indexed by their own number, so
 * entry 0 is not handed out, whereas favourite flags and encyclopedia names start at 0 and are
 * read at number minus one. Pointers handed back point into the program's own tables; the caller
 * owns nothing.
 */
#include "page/page_lookups.h"

#include <algorithm>

#include "platform/bytes/bytes.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"

namespace bb {
namespace {

bool IsDirectoryTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

}  // namespace

int PageLeagueOfTeam(int team) {
  // The two combined numbers must be answered before the directory test, which would turn them
  // into 0.
  if (team == 701) return 1;
  if (team == 702) return 2;
  if (!IsDirectoryTeam(team)) return 0;
  return LeagueOfTeamNumber(team);
}

const TeamRecord* PageTeamRecord(const Program& p, int team) {
  if (!IsDirectoryTeam(team) || !p.directory) return nullptr;
  const auto& table = p.directory->TeamTable;
  if (static_cast<std::size_t>(team) >= table.size()) return nullptr;
  return &table[static_cast<std::size_t>(team)];
}

bool IsFavoriteTeam(const Program& p, int team) {
  // The flags run unbroken over 1..240, so 81..200 are looked up here although PageTeamRecord
  // refuses them.
  if (team < 1 || team > 240 || !p.rules) return false;
  return p.rules->LeagueRules.FavouriteTeams[static_cast<std::size_t>(team - 1)] != 0;
}

std::string PageMonthName(const Program& p, int month) {
  if (month < 1 || month > 12 || !p.settings) return "";
  const auto& names = p.settings->tables.MonthNames;
  return static_cast<std::size_t>(month) < names.size() ? names[static_cast<std::size_t>(month)] : "";
}

const BallparkRecord* PageBallpark(const Program& p, int park) {
  if (park < 1 || !p.catalog) return nullptr;
  const auto& table = p.catalog->BallparkTable;
  if (static_cast<std::size_t>(park) >= table.size()) return nullptr;
  return &table[static_cast<std::size_t>(park)];
}

std::string PageParkName(const Program& p, int park) {
  const BallparkRecord* r = PageBallpark(p, park);
  return r ? Trim(r->ParkName) : "";
}

const EraRecord* PageEraRow(const Program& p, int league, int year) {
  if (league < 1 || league > kEraLeagueCount || !p.era) return nullptr;
  // A bad league gives null, but a bad year is clamped and still gives a row.
  return &p.era->EraTable(league, std::clamp(year, kEraFirstYear, kEraLastYear));
}

std::string PageEncyclopediaName(const Program& p, int number) {
  if (number < 1 || number > static_cast<int>(setting::EncyclopediaNames.count) || !p.settings) return "";
  return Trim(p.settings->record.Get(setting::EncyclopediaNames, static_cast<std::size_t>(number - 1)));
}

}  // namespace bb

/*
 * Copies fields out of the team and manager records, hands them to the lookup functions of the
 * name tables and writes the answers back; the rules themselves live in those tables. The steps
 * feed each other through the team record: the colour step can rewrite the abbreviation that the
 * logo step reads, and the park step can rewrite the city, nickname and home park that the others
 * read. The order of the calls therefore decides the result. Only memory changes.
 */
#include "store/team/team_name_repairs.h"

#include "platform/bytes/bytes.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

void ApplyTeamColorsFromCity(TeamRecord& t, ManagerRecord& m, const TeamColorData& data) {
  TeamColors current{t.HomeBackColor, t.HomeForeColor, t.RoadBackColor, t.RoadForeColor, std::nullopt};
  TeamColorResult r = ResolveTeamColors(data, t.TeamCity, t.TeamSeasonYear, t.TeamAbbreviation, current);
  t.TeamAbbreviation = r.Abbreviation;
  t.HomeBackColor = r.HomeBackColor;
  t.HomeForeColor = r.HomeForeColor;
  t.RoadBackColor = r.RoadBackColor;
  t.RoadForeColor = r.RoadForeColor;
  m.ThirdColor = r.ThirdColor;
}

void ApplyTeamLogoFromCode(TeamRecord& t) { t.TeamLogoFile = LogoFileForCode(t.TeamAbbreviation, t.TeamSeasonYear); }

void ApplyTeamAltNickname(const TeamRecord& t, int team, const SlotPlayerRow& players, ManagerLineupRecord& plan,
                          const TeamNicknameData& data) {
  for (int k = 1; k <= 100; ++k) {
    const PlayerRecord& r = players[k];
    if (r.PlayerTeamNumber != team) continue;
    // One player of the team from another season or park ends the whole step and leaves the stored
    // nickname as it was. A team without players passes the loop and still gets its nickname.
    if (r.StatYear != t.TeamSeasonYear || r.StatParkNumber != t.TeamHomeParkNumber) return;
  }
  plan.AlternateNickname =
      AltNicknameFor(data, t.TeamCity, NicknameLeagueOfTeam(team), t.TeamSeasonYear, t.TeamNickname);
}

void ApplyHomeParkAndCityRepairs(TeamRecord& t, int team, SlotPlayerRow& players,
                                 const std::function<std::string(int)>& parkName) {
  ParkCityResult r =
      RepairHomeParkAndCityValues({t.TeamCity, t.TeamNickname, t.TeamSeasonYear, t.TeamHomeParkNumber, team}, parkName);
  t.TeamCity = r.City;
  t.TeamNickname = r.Nickname;
  t.TeamHomeParkNumber = static_cast<std::int16_t>(r.HomePark);
  // Without a value here the players keep their parks. With one, all 100 places of the row take
  // it, whatever team number they carry.
  if (r.PlayersPark)
    for (int k = 1; k <= 100; ++k) players[k].StatParkNumber = static_cast<std::int16_t>(*r.PlayersPark);
}

void ApplyTeamRegionFromCity(const TeamRecord& t, ManagerRecord& m) {
  m.TeamTimeZone = static_cast<std::uint8_t>(TimeZoneForCity(t.TeamCity));
}

}  // namespace bb

// The city, code and park tables applied to the records of a loaded team.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "store/team/name_tables.h"

namespace bb {

struct PlayerRecord;
struct TeamRecord;
struct ManagerRecord;
struct ManagerLineupRecord;

using SlotPlayerRow = std::array<PlayerRecord, 101>;

// Abbreviation and the four colours of the team, and the manager record's third colour.
void ApplyTeamColorsFromCity(TeamRecord& t, ManagerRecord& m, const TeamColorData& data);
// The logo picture name from the abbreviation and season.
void ApplyTeamLogoFromCode(TeamRecord& t);
// The popular nickname; nothing is written unless every player of the team belongs
// to the team's season and home park.
void ApplyTeamAltNickname(const TeamRecord& t, int team, const SlotPlayerRow& players, ManagerLineupRecord& plan,
                          const TeamNicknameData& data);
// Home park and city repairs; players follow the park where the table says so.
void ApplyHomeParkAndCityRepairs(TeamRecord& t, int team, SlotPlayerRow& players, const std::function<std::string(int)>& parkName);
// The time zone of the team's home city.
void ApplyTeamRegionFromCity(const TeamRecord& t, ManagerRecord& m);

}  // namespace bb

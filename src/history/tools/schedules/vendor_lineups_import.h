// "SIS  Daily Lineups": the first vendor's season lineup file ("Lineups_<year>.csv",
// one row per player per game) made into the league's schedule (each game once,
// unplayed, at night) and every team's daily lineup calendar.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bb {

struct Program;

// The vendor's club nickname as its code ("Red Sox" -> "BOS"); empty when unknown.
// Exact case.
std::string SisNicknameCode(std::string_view nickname);

struct SisLineupsResult {
  bool done = false;  // false: stopped with a message, nothing written
  int games = 0;      // the schedule's games
};
// The tool on the file in `folder`; the schedule, rules and every team change in one
// commit.
SisLineupsResult ImportSisDailyLineups(Program& p, const std::filesystem::path& folder);
// The button: the first vendor's folder of the tool setting, "GameCt:" and "DONE".
void RunSisDailyLineups(Program& p);

}  // namespace bb

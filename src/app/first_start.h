// A new user's first start: while the active league holds no team, the main window
// says so and offers the season packages that ship in the program folder. Choosing
// one installs it as the season installation does (its own league folder under the
// Seasons folder), and the installed season becomes the active league.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "league/setup/season_install.h"

namespace bb {

struct Program;

// What the main window says while there is nothing to play.
inline constexpr std::string_view kFirstStartText =
    "This league has no teams yet, so there is nothing to play.\n"
    "Choose one of the historical seasons that come with the program and press "
    "\"Install and Open\": it is installed as a league of its own and opened here.";

// A shipped season as the offer lists it.
struct ShippedSeason {
  std::string package;  // the package's file name in the program folder
  std::string caption;  // "1884 Union Association"
};

// True when no team of the active league is in use (a league never set up, or none).
bool ActiveLeagueHasNoTeams(const Program& p);

// The caption of a package name: the year and the league's words, without the
// leading "ZT" and the ending (".zip"). A name without a year is given as it stands.
std::string ShippedSeasonCaption(std::string_view package);

// The season packages of the program folder, in the installation window's order.
std::vector<ShippedSeason> ShippedSeasons(const Program& p);
// What the offer says when the program folder holds no package: the folder it looked
// in and what it looked for there.
std::string NoShippedSeasonsText(const Program& p);

// Installs `package` from the program folder into the Seasons folder under the folder
// name the installation window would offer for it; the install says its outcome.
SeasonInstallResult InstallShippedSeason(Program& p, const std::string& package,
                                         std::function<void(bool busy)> busy = {});

}  // namespace bb

/*
 * Tells whether the active league is empty, and turns the season packages of the program folder
 * into captioned offers that can be installed. The listing, the text for an empty folder and the
 * install all ask PackageFolderPath for the same Game folder, so what is offered is what gets
 * installed. The package file name, not the caption, identifies a season from the list through to
 * InstallSeason.
 */
#include "app/first_start.h"

#include <cctype>

#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"

namespace bb {

bool ActiveLeagueHasNoTeams(const Program& p) {
  // A program without a loaded directory counts as empty, and this also guards the table access
  // below.
  if (!p.directory) return true;
  for (int team : AllTeamNumbers()) {
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse == 1) return false;
  }
  return true;
}

std::string ShippedSeasonCaption(std::string_view package) {
  std::string_view name = package;
  if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  // The prefix test ignores case: "ZT1884UnionAssociation" and "zt1884UnionAssociation" both leave
  // "1884UnionAssociation".
  if (name.size() >= 2 && (name[0] == 'Z' || name[0] == 'z') && (name[1] == 'T' || name[1] == 't')) name.remove_prefix(2);
  std::size_t digits = 0;
  while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
  if (digits == 0) return std::string(package);
  std::string caption(name.substr(0, digits));
  for (std::size_t i = digits; i < name.size(); ++i) {
    const char c = name[i];
    // A capital starts a new word, so "1884UnionAssociation" becomes "1884 Union Association". The
    // next test adds the space after the year when a lower-case letter follows it, as in
    // "1884union".
    if (std::isupper(static_cast<unsigned char>(c)) && caption.back() != ' ') caption += ' ';
    if (i == digits && caption.back() != ' ') caption += ' ';
    caption += c;
  }
  return caption;
}

std::vector<ShippedSeason> ShippedSeasons(const Program& p) {
  std::vector<ShippedSeason> seasons;
  for (std::string& package : SeasonPackageList(PackageFolderPath(p, PackageFolder::Game, ""), false)) {
    // The caption must be made before the package name is moved into the entry.
    std::string caption = ShippedSeasonCaption(package);
    seasons.push_back({std::move(package), std::move(caption)});
  }
  return seasons;
}

std::string NoShippedSeasonsText(const Program& p) {
  return "No season package (a file such as \"ZT1884UnionAssociation.zip\") was found in " +
         PackageFolderPath(p, PackageFolder::Game, "").string() +
         ", so there is no season to offer. The program's build makes them there from the public league tables; "
         "Setup > \"Install Season\" installs a package kept elsewhere.";
}

SeasonInstallResult InstallShippedSeason(Program& p, const std::string& package, std::function<void(bool busy)> busy) {
  SeasonInstallRequest request;
  request.packageFolder = PackageFolderPath(p, PackageFolder::Game, "");
  request.package = package;
  request.folderName = FolderNameOfPackage(package, p.settings->record.Get(setting::RemoveDateSuffixSetting) == 1);
  request.busy = std::move(busy);
  return InstallSeason(p, request);
}

}  // namespace bb

// Every player given a photo file name made from his name in one chosen format, with
// his season year and team abbreviation as optional decorations.
#pragma once

#include <optional>
#include <string>

namespace bb {

struct Program;
struct PlayerRecord;

enum class PhotoNameFormat { FirstLast, LastFirst, CommaFirstLast, CommaLastFirst };

struct PhotoNameOptions {
  bool FirstLast = false;
  bool LastFirst = false;
  bool CommaFirstLast = false;
  bool CommaLastFirst = false;
  bool YearPrefix = false;
  bool YearSuffix = false;
  bool TeamPrefix = false;
  std::string FileType = "jpg";
};

// The photo name of a player, cut to the 30 characters of the field before and after
// the extension goes on. `teamAbbreviation` is given for a player of a team (1..80,
// 201..240), who carries it as a prefix when asked, blank or not; nothing for others.
std::string PhotoNameFor(const PhotoNameOptions& o, PhotoNameFormat format, const std::string& firstName,
                         const std::string& lastName, int statYear,
                         const std::optional<std::string>& teamAbbreviation);

// The whole tool: refuses no format or two ("You must select a photo format!",
// "You may select only one photo format!"), asks with an example name, and writes
// the new names into every player record of a team, the pool or a team's minor
// leagues, one commit; says "Player Photos Have Been Reset!". True when it ran.
bool AssignDefaultPhotoNames(Program& p, const PhotoNameOptions& o);

}  // namespace bb

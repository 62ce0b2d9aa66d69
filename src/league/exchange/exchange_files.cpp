/*
 * Lists a folder's files by extension, and saves a team in a way that turns an exception into a
 * text for the caller. Both report trouble through their result: the listing comes back short or
 * empty, the save returns the reason.
 */
#include "league/exchange/exchange_files.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <system_error>

#include "platform/files/paths.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/team/team_io.h"

namespace bb {
namespace fs = std::filesystem;

std::string UpperAscii(std::string s) {
  // toupper is undefined for negative values, so each character is passed as unsigned char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return s;
}

std::vector<std::string> FolderFilesByExtension(const fs::path& folder, const std::function<bool(const std::string&)>& wanted) {
  std::vector<std::string> names;
  std::error_code ec;
  // An unreadable folder sets ec at once and gives an empty list. An error partway ends the loop
  // and keeps the names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate code, so that one entry whose type cannot be read is skipped without ending the
    // scan.
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc)) continue;
    const std::string name = it->path().filename().string();
    if (IsBareName(name) && wanted(UpperAscii(it->path().extension().string()))) names.push_back(name);
  }
  // Directory order is unspecified. Comparing in capitals puts "adams.MAN" before "Baker.man".
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return UpperAscii(a) < UpperAscii(b); });
  return names;
}

std::string SaveTeamFromSlotOne(Program& p, int team) {
  WorkingSet& w = *p.working;
  // The slot, the current team and the slot's team number are set together before the save, and
  // LoadTeam in the failure path relies on them too.
  w.TeamSlot = 1;
  w.CurrentTeam = team;
  w.SlotTeamNumber[1] = team;
  try {
    SaveTeam(p);
  } catch (const std::exception& e) {
    // The commit changed nothing: the tables are read again from the league files.
    LoadTeam(p);
    ReadManagerRecords(p, team);
    return e.what();
  }
  return {};
}

}  // namespace bb

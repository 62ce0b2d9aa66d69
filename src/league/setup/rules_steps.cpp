/*
 * Carries the rules window's choices between the record in memory and the files. The window calls
 * BeginRulesActivation and RulesPageToShow when it activates, StoreRulesPage as pages change, and
 * SaveRulesWindow or CancelRulesWindow at the end; both end steps reload the rules, so memory then
 * holds what the loader gives.
 */
#include "league/setup/rules_steps.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/address_book.h"
#include "store/league/league_rules.h"
#include "store/settings/settings.h"

namespace bb {

namespace fs = std::filesystem;

void BeginRulesActivation(Program& p) {
  p.settings->PhotoListStale = 1;
  LoadAddressBook(p);
}

// A league whose mark is not yet 123 gets page 0 and the mark, saved together so that the next
// activation keeps its last page. The clamp turns a stored 9 into 6, the last page.
int RulesPageToShow(Program& p) {
  LeagueRulesRecord& r = p.rules->LeagueRules;
  if (r.RulesFirstOpenMark != kRulesFirstOpenValue) {
    r.RulesTabLastShown = kQuickSetupPage;
    r.RulesFirstOpenMark = kRulesFirstOpenValue;
    SaveLeagueRules(p);
  }
  return std::clamp<int>(r.RulesTabLastShown, 0, kRulesPageCount - 1);
}

// Clamped before the cast, so -1 becomes 0 and not 255.
void StoreRulesPage(Program& p, int page) {
  p.rules->LeagueRules.RulesTabLastShown = static_cast<std::uint8_t>(std::clamp(page, 0, kRulesPageCount - 1));
  SaveLeagueRules(p);
}

// The rules are saved before they are loaded back, or the load would drop the values just read
// from the form.
void SaveRulesWindow(Program& p, const RulesForm& form) {
  ReadRulesFormIntoRecord(p, form);
  SaveSetupFile(p);
  SaveAddressBook(p);
  SaveLeagueRules(p);
  LoadLeagueRules(p);
  SaveSetupFile(p);
}

void CancelRulesWindow(Program& p) { LoadLeagueRules(p); }

void SetAllTeamFlags(LeagueRulesRecord& r, bool pauseTeams, bool selected) {
  for (int team = 1; team <= 240; ++team) {
    (pauseTeams ? PauseTeamFlag(r, team) : FavouriteTeamFlag(r, team)) = SelectionFlag(selected);
  }
}

bool LogoFileQualifies(const fs::path& folder, const std::string& name) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const bool picture = upper.ends_with(".JPG") || upper.ends_with(".BMP") || upper.ends_with(".GIF") ||
                       upper.ends_with(".WMF");
  if (!picture || !IsBareName(name)) return false;
  // With the error code, a file that cannot be measured does not throw but fails the test. 19
  // bytes are too few, 20 enough.
  std::error_code ec;
  const auto size = fs::file_size(folder / name, ec);
  return !ec && size >= 20;
}

bool AssignLeagueLogo(Program& p, const std::optional<std::string>& highlighted) {
  if (!highlighted || highlighted->empty()) {
    p.Prompt().Message("You must highlight a logo!", "You must highlight a logo!");
    return false;
  }
  std::string name = *highlighted;
  if (name.size() > 50) name.resize(50);
  p.rules->LeagueRules.LeagueLogoFile = name;
  SaveLeagueRules(p);
  return true;
}

void DeleteLeagueLogo(Program& p) {
  p.rules->LeagueRules.LeagueLogoFile.clear();
  SaveLeagueRules(p);
}

std::optional<fs::path> LeagueLogoPath(const Program& p) {
  const std::string name = Trim(p.rules->LeagueRules.LeagueLogoFile);
  if (name.empty() || !IsBareName(name)) return std::nullopt;
  return p.settings->TeamLogoFolder / name;
}

}  // namespace bb

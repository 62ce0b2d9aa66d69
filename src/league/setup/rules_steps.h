// The rules window's steps that read or write files: activation's first steps and
// page memory, the page change, Save and Cancel, and the league logo buttons.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "league/setup/rules_fields.h"

namespace bb {

struct Program;

// Activation's first step: the photo windows list the photo files afresh and the
// address book is read.
void BeginRulesActivation(Program& p);
// The page activation shows: page 0 the first time for this league (the mark is
// stored and the record saved), then the page shown last.
int RulesPageToShow(Program& p);
// A change of page (or a press on the page tabs): remembered and written at once.
void StoreRulesPage(Program& p, int page);
// Save: the controls into the record, then the address book, the rules (read back,
// which applies the loader's repairs and the photo folder rule) and the settings.
void SaveRulesWindow(Program& p, const RulesForm& form);
// Cancel: the rules as the file holds them (what was written before stays).
void CancelRulesWindow(Program& p);

// Sets every flag of the pause teams or the favourite teams (numbers not in use too).
void SetAllTeamFlags(LeagueRulesRecord& r, bool pauseTeams, bool selected);

// A logo file the preview shows: ".JPG", ".BMP", ".GIF" or ".WMF" (any case) and at
// least 20 bytes long in the logo folder.
bool LogoFileQualifies(const std::filesystem::path& folder, const std::string& name);
// "Assign Logo": the highlighted file becomes the league logo (cut to 50
// characters) and the rules are written; with none highlighted, "You must highlight
// a logo!" and nothing changes. True when assigned.
bool AssignLeagueLogo(Program& p, const std::optional<std::string>& highlighted);
// "Delete Logo": no logo, written at once.
void DeleteLeagueLogo(Program& p);
// The league logo's file, or nothing when none is named.
std::optional<std::filesystem::path> LeagueLogoPath(const Program& p);

}  // namespace bb

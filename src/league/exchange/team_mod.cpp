/*
 * Turns a team's colours, names and media file names into a fixed-layout record, stores that
 * record as a file, and lays it over other teams. Creating, assigning and importing all go through
 * slot 1 of the working set: the team is loaded there, then its entries in the directory tables
 * are read or changed, and assignment and import save from the same slot. The file name matters
 * too, since its first 15 characters decide which city an import tries the mod for.
 */
#include "league/exchange/team_mod.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <system_error>

#include "game/text/report_output.h"
#include "league/exchange/exchange_files.h"
#include "platform/numbers/index_cast.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/record_fields.h"
#include "records/team_record.h"
#include "store/team/font/team_font.h"
#include "store/team/team_io.h"
#include "store/team/team_pictures.h"

namespace bb {
namespace fs = std::filesystem;
namespace {

// The coder passed as IO decides the direction, so reading and writing share one layout. The
// fields lie end to end: six aliases of 3 bytes start at 267 and end at 285, where the marker
// sits, and the last text, 301 plus 40, ends at 341, which is kTeamModDataLength. Moving or
// widening a field makes existing mod files read wrongly.
template <class IO>
void MapTeamMod(IO& io, TeamModRecord& r) {
  io.Text(0, 15, r.ModCity);
  io.Text(15, 15, r.ModNickname);
  io.Text(30, 3, r.ModAbbreviation);
  io.I16(33, r.ModFirstYear);
  io.I16(35, r.ModLastYear);
  MapTexts(io, 37, 3, r.ModReservedCodes);
  io.I32(46, r.ModHomeForeColor);
  io.I32(50, r.ModHomeBackColor);
  io.I32(54, r.ModRoadForeColor);
  io.I32(58, r.ModRoadBackColor);
  io.I32(62, r.ModThirdColor);
  io.Text(66, 50, r.ModFontName);
  io.U8(116, r.ModReservedByte);
  io.Text(117, 20, r.ModLogoFile);
  MapTexts(io, 137, 30, r.ModUniformFiles);
  io.Text(197, 30, r.ModManagerPhoto);
  io.Text(227, 40, r.ModVictorySong);
  MapTexts(io, 267, 3, r.ModAliasAbbreviations);
  io.U8(285, r.ModMarker);
  io.Text(286, 15, r.ModAlternateNickname);
  io.Text(301, 40, r.ModReservedText);
}

// Gives exactly width bytes, cutting or filling with blanks. It counts bytes, so it suits one-byte
// text and not UTF-8.
std::string Padded(const std::string& s, std::size_t width) {
  std::string out = s.substr(0, std::min(s.size(), width));
  out.resize(width, ' ');
  return out;
}

// A mod's file name (8-bit, as the mod holds it) that may be used inside its folder.
bool Usable(const fs::path& folder, const std::string& name) {
  // The stored name is one-byte text and has to become UTF-8 for the path. An empty or non-bare
  // name is turned down before the folder is looked at.
  const std::string bare = Cp1252ToUtf8(Trim(name));
  return !bare.empty() && IsBareName(bare) && CheckFileDropEmpty(folder, bare) == 1;
}

void NoteMissing(std::string& missing, const std::string& name) { missing += " *" + Trim(name) + "* "; }

// LoadTeam is given only the Program, so the slot and team numbers must be set before the call.
// They stay on this team afterwards.
void LoadIntoSlotOne(Program& p, int team) {
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = team;
  w.SlotTeamNumber[1] = team;
  LoadTeam(p);
}


}  // namespace

std::optional<TeamModRecord> DecodeTeamMod(const Bytes& bytes) {
  if (bytes.size() < kTeamModDataLength) return std::nullopt;
  TeamModRecord r;
  ByteDecoder io(bytes);
  MapTeamMod(io, r);
  return r;
}

Bytes EncodeTeamMod(const TeamModRecord& r) {
  Bytes out(kTeamModRecordLength, 0);
  ByteEncoder io(out);
  MapTeamMod(io, const_cast<TeamModRecord&>(r));
  return out;
}

// An unreadable file and one shorter than the record both give an empty result, so callers need
// only one test.
std::optional<TeamModRecord> ReadTeamMod(const fs::path& file) {
  try {
    Bytes b = ReadWholeFile(file);
    if (b.size() > kTeamModRecordLength) b.resize(kTeamModRecordLength);
    return DecodeTeamMod(b);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

TeamModRecord TeamModOf(Program& p, int team, int firstYear, int lastYear) {
  const TeamRecord& t = p.directory->TeamTable[At(team)];
  const ManagerRecord& m = p.directory->ManagerTable[At(team)];
  const ManagerLineupRecord& l = p.directory->ManagerPlanTable[At(team)];
  TeamModRecord r;
  r.ModCity = Padded(t.TeamCity, 15);
  r.ModNickname = Padded(t.TeamNickname, 15);
  r.ModAbbreviation = Padded(t.TeamAbbreviation, 3);
  r.ModFirstYear = static_cast<std::int16_t>(std::clamp(firstYear, 0, 9999));
  r.ModLastYear = static_cast<std::int16_t>(std::clamp(lastYear, 0, 9999));
  r.ModHomeForeColor = t.HomeForeColor;
  r.ModHomeBackColor = t.HomeBackColor;
  r.ModRoadForeColor = t.RoadForeColor;
  r.ModRoadBackColor = t.RoadBackColor;
  r.ModThirdColor = m.ThirdColor;
  r.ModFontName = Padded(m.TeamFontName, 30);
  r.ModLogoFile = t.TeamLogoFile;
  r.ModUniformFiles = m.UniformPictureFiles;
  r.ModManagerPhoto = m.ManagerPhotoFile;
  r.ModVictorySong = m.VictorySongFile;
  // The manager record numbers its aliases 1 to 6 and the mod 0 to 5; ApplyTeamMod shifts them
  // back.
  for (int i = 1; i <= 6; ++i) r.ModAliasAbbreviations[At(i - 1)] = m.TeamAliasAbbreviations[At(i)];
  r.ModMarker = kTeamModMarkerValue;
  r.ModAlternateNickname = l.AlternateNickname.substr(0, std::min<std::size_t>(15, l.AlternateNickname.size()));
  return r;
}

std::string ModFirstYearText(int year) {
  const std::string digits = "0000" + std::to_string(std::clamp(year, 0, 9999));
  return digits.substr(digits.size() - 4);
}

// The nines go behind the digits and the first four characters are kept: 27 becomes "279999", then
// "2799".
std::string ModLastYearText(int year) { return (std::to_string(std::clamp(year, 0, 9999)) + "9999").substr(0, 4); }

std::string TeamModFileName(const TeamModRecord& r, const std::string& description) {
  // Padding is done in one-byte text, where an accented letter still takes one place; only the
  // finished name becomes UTF-8. "Boston", "BOS", 1986 to 1986 and "Home" give "Boston", ten
  // blanks, then "BOS 1986-1986 Home.ZTM".
  std::string name = Padded(r.ModCity, 15) + " " + Padded(r.ModAbbreviation, 3) + " " + ModFirstYearText(r.ModFirstYear) +
                     "-" + ModLastYearText(r.ModLastYear) + " " + Utf8ToCp1252(Trim(description)) + ".ZTM";
  name = Cp1252ToUtf8(Trim(name));
  // Without the cast to unsigned, the bytes of UTF-8 letters would be negative where char is
  // signed and would become "-".
  for (char& c : name)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) c = '-';
  return name;
}

std::vector<int> ModTeamList(Program& p) {
  std::vector<int> teams;
  for (int team = 1; team <= 240; ++team) {
    if (team > 80 && team < 201) continue;
    if (p.directory->TeamTable[At(team)].TeamInUse == 1) teams.push_back(team);
  }
  std::stable_sort(teams.begin(), teams.end(), [&p](int a, int b) {
    return Padded(p.directory->TeamTable[At(a)].TeamCity, 15) < Padded(p.directory->TeamTable[At(b)].TeamCity, 15);
  });
  return teams;
}

std::vector<std::string> TeamModFilesIn(const fs::path& folder) {
  return FolderFilesByExtension(folder, [](const std::string& ext) { return ext.starts_with(".ZTM"); });
}

void DeleteTeamMods(const fs::path& folder, const std::vector<std::string>& names) {
  std::error_code ec;
  for (const std::string& name : names)
    if (IsBareName(name)) fs::remove(folder / name, ec);
}

// Reads back the city column that TeamModFileName wrote. The name returns to one-byte text first,
// so that 15 bytes are 15 characters again. The comparison respects case, and an empty city
// matches no file.
bool ModFileOfCity(const std::string& fileName, const std::string& teamCity) {
  const std::string name = Utf8ToCp1252(fileName);
  const std::string city = Trim(teamCity);
  return !city.empty() && Trim(name.substr(0, std::min<std::size_t>(15, name.size()))) == city;
}

bool ModMatches(const TeamModRecord& mod, const TeamRecord& team, const ModMatchRules& rules) {
  if (rules.abbreviation && UpperAscii(Trim(mod.ModAbbreviation)) != UpperAscii(Trim(team.TeamAbbreviation))) return false;
  if (rules.nickname && UpperAscii(Trim(mod.ModNickname)) != UpperAscii(Trim(team.TeamNickname))) return false;
  // Both ends of the range count: a mod for 1980 to 1985 passes a 1985 team and fails a 1986 one.
  if (rules.year && (team.TeamSeasonYear < mod.ModFirstYear || team.TeamSeasonYear > mod.ModLastYear)) return false;
  return true;
}

// Changes table entries in memory, so the caller loads the team before and saves it after. The
// mod's city, abbreviation and third colour are not carried over.
void ApplyTeamMod(Program& p, int team, const TeamModRecord& mod, const FontPort& fonts, std::string& missing) {
  TeamRecord& t = p.directory->TeamTable[At(team)];
  ManagerRecord& m = p.directory->ManagerTable[At(team)];
  ManagerLineupRecord& l = p.directory->ManagerPlanTable[At(team)];
  const Settings& s = *p.settings;
  t.HomeForeColor = mod.ModHomeForeColor;
  t.HomeBackColor = mod.ModHomeBackColor;
  t.RoadForeColor = mod.ModRoadForeColor;
  t.RoadBackColor = mod.ModRoadBackColor;
  t.TeamNickname = mod.ModNickname;
  if (mod.ModMarker == kTeamModMarkerValue) l.AlternateNickname = Padded(mod.ModAlternateNickname, 20);
  for (int i = 1; i <= 6; ++i) m.TeamAliasAbbreviations[At(i)] = mod.ModAliasAbbreviations[At(i - 1)];

  // A name that fails the test leaves the team's present file name in place. An empty name is
  // noted as well, as " ** ".
  auto take = [&](const fs::path& folder, const std::string& name, std::string& field) {
    if (Usable(folder, name)) field = Trim(name);
    else NoteMissing(missing, name);
  };
  take(s.TeamLogoFolder, mod.ModLogoFile, t.TeamLogoFile);
  take(s.UniformPictureFolder, mod.ModUniformFiles[1], m.UniformPictureFiles[1]);
  take(s.UniformPictureFolder, mod.ModUniformFiles[0], m.UniformPictureFiles[0]);
  take(s.SoundsFolder, mod.ModVictorySong, m.VictorySongFile);
  const std::string font = Trim(mod.ModFontName);
  // The font check gets UTF-8, while the record keeps the mod's one-byte text, cut to 30 of its 50
  // bytes.
  if (!font.empty() && fonts.FontUsable(Cp1252ToUtf8(font))) m.TeamFontName = mod.ModFontName.substr(0, std::min<std::size_t>(30, mod.ModFontName.size()));
  else NoteMissing(missing, font);
  if (Usable(s.PlayerPhotoFolder, mod.ModManagerPhoto)) m.ManagerPhotoFile = Trim(mod.ModManagerPhoto);
  else missing += " *Manager* ";
}

std::string AssignTeamMod(Program& p, int team, const TeamModRecord& mod, const FontPort& fonts, std::string& missing) {
  if (!IsTeamNumber(team)) return "no such team";
  LoadIntoSlotOne(p, team);
  ApplyTeamMod(p, team, mod, fonts, missing);
  return SaveTeamFromSlotOne(p, team);
}

// A failed write does not end the run. The remaining teams are still tried, so written and error
// can both be filled.
TeamModCreation CreateTeamMods(Program& p, const fs::path& folder, const std::vector<int>& teams, bool teamYear,
                               int firstYear, int lastYear, const std::string& description) {
  TeamModCreation out;
  for (int team : teams) {
    if (!IsTeamNumber(team)) continue;
    LoadIntoSlotOne(p, team);
    const int year = p.directory->TeamTable[At(team)].TeamSeasonYear;
    const TeamModRecord mod = TeamModOf(p, team, teamYear ? year : firstYear, teamYear ? year : lastYear);
    const std::string name = TeamModFileName(mod, description);
    try {
      WriteWholeFile(folder / name, EncodeTeamMod(mod));
      out.written.push_back(name);
    } catch (const std::exception& e) {
      if (out.error.empty()) out.error = name + ": " + e.what();
    }
  }
  return out;
}

// The folder is listed once and walked again for each team. Fitting mods are laid on in list
// order, so the last one's colours and nickname win, while a picture it cannot supply stays as an
// earlier mod set it. Missing names gather across the files.
std::vector<std::string> ImportTeamMods(Program& p, const fs::path& folder, const std::vector<int>& teams,
                                        const ModMatchRules& rules, const FontPort& fonts) {
  std::vector<std::string> lines = {"ZTM MOD Import Summary", ""};
  const std::vector<std::string> files = TeamModFilesIn(folder);
  for (int team : teams) {
    if (!IsTeamNumber(team)) continue;
    LoadIntoSlotOne(p, team);
    const std::string city = Trim(p.directory->TeamTable[At(team)].TeamCity);
    int found = 0;
    std::string missing;
    for (const std::string& file : files) {
      if (!ModFileOfCity(file, city)) continue;
      const std::optional<TeamModRecord> mod = ReadTeamMod(folder / file);
      if (mod && ModMatches(*mod, p.directory->TeamTable[At(team)], rules)) {
        ++found;
        ApplyTeamMod(p, team, *mod, fonts, missing);
      }
      lines.push_back("");
      if (found == 0) lines.push_back(city + ": No files found");
      else lines.push_back(city + ": " + std::to_string(found) + (found == 1 ? " file found" : " files found"));
    }
    if (!missing.empty()) lines.push_back(city + " missing files: " + missing);
    // Saving after the loop means several mods cost one save, and a team that no mod fitted is not
    // saved. A failed save becomes a report line and the next team follows.
    if (found > 0) {
      const std::string error = SaveTeamFromSlotOne(p, team);
      if (!error.empty()) lines.push_back(city + " could not be saved: " + error);
    }
  }
  PresentReport(p, lines, "DATABASE");
  return lines;
}

}  // namespace bb

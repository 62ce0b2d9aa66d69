/*
 * Loads one league's team and manager files into the shared directory tables, mends values out of
 * range and derives season-length factors, league numbers and division counts from them. The load
 * runs its steps in a fixed order, because later ones read what earlier ones left in TeamTable and
 * the era table. Replaced colours and manager upgrades go to disk at once, while the other team
 * repairs wait for the full save near the end. Saving and queueing encode the same table: the
 * first rewrites the whole file, the second adds one write per team to a journal.
 */
#include "store/league/team_directory.h"

#include <algorithm>
#include <stdexcept>

#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "program/program.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "store/catalog/era_table.h"
#include "records/manager_record.h"
#include "store/team/name_tables.h"
#include "store/league/playoffs.h"
#include "program/settings_state.h"
#include "records/team_record.h"

namespace bb {
namespace {

constexpr std::int32_t kColourLimit = 16800000;
constexpr std::int32_t kThirdColourLimit = 168000000;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr int kLastValidSeason = 2100;

TeamRecord& Team(Program& p, int team) { return p.directory->TeamTable[static_cast<std::size_t>(team)]; }

// Record n of a file image; bytes past the end read as zeros.
Bytes Slot(const Bytes& file, std::int64_t n, std::size_t length) {
  // Record numbers start at 1: with a length of 200, record 3 starts at byte 400, and a file of
  // 450 bytes gives it 50 real bytes and 150 zeros. A file that is too short is therefore no error
  // here.
  Bytes rec(length, 0);
  std::size_t off = static_cast<std::size_t>(n - 1) * length;
  if (off < file.size()) {
    std::size_t got = std::min(length, file.size() - off);
    std::copy(file.begin() + static_cast<std::ptrdiff_t>(off), file.begin() + static_cast<std::ptrdiff_t>(off + got), rec.begin());
  }
  return rec;
}

void ReadTeams(Program& p) {
  auto path = p.LeagueFile(kTeamFileName);
  Bytes file = ReadWholeFile(path);
  for (int team : AllTeamNumbers()) {
    TeamRecord& t = Team(p, team);
    t = DecodeTeamRecord(Slot(file, team, kTeamRecordLength));
    if (RepairTeamRecord(t, team)) WriteRecord(path, team, kTeamRecordLength, EncodeTeamRecord(t));
  }
}

// How much longer the league's longest season is than each team's own.
void SetSeasonLengthFactors(Program& p) {
  DirectoryState& d = *p.directory;
  d.SeasonLengthFactor.fill(1.0);
  double scale = d.ShortSeasonScale;
  auto games = [&](const TeamRecord& t) -> double {
    // A league and season outside the era table count as 0 games, so they cannot set the reference
    // and their own factor stays 1.0.
    if (!EraRecordTable::Contains(t.TeamLeagueNumber, t.TeamSeasonYear)) return 0;
    return p.era->EraTable(t.TeamLeagueNumber, t.TeamSeasonYear).EraSeasonGames;
  };
  double reference = 0;
  for (int team : AllTeamNumbers()) {
    const TeamRecord& t = Team(p, team);
    // This year range is narrower than the one RepairTeamRecord accepts: a team of 1876 to 1879 or
    // 2100 cannot set the reference, though it can still receive a factor below.
    if (t.TeamInUse != 1 || t.TeamSeasonYear < 1880 || t.TeamSeasonYear > 2099) continue;
    if (t.TeamLeagueNumber < 1 || t.TeamLeagueNumber > 20) continue;
    if (games(t) > scale * reference) reference = games(t) * scale;
  }
  if (reference <= 0) return;
  for (int team : AllTeamNumbers()) {
    const TeamRecord& t = Team(p, team);
    if (t.TeamInUse != 1) continue;
    double g = games(t);
    // A season without games in the era table keeps the neutral factor.
    double factor = g > 0 && scale > 0 ? (reference / g) / scale : 1.0;
    // The reference carries the scale, so dividing by it again leaves the plain ratio of game
    // counts. With a scale of 1 and a reference of 162, a 154-game season gives about 1.05, and a
    // 100-game season gives 1.62, which is cut to 1.5.
    d.SeasonLengthFactor[static_cast<std::size_t>(team)] = std::clamp(factor, 1.0, 1.5);
  }
}

void MarkStarredCities(Program& p) {
  for (int team : AllTeamNumbers()) {
    std::string& city = Team(p, team).TeamCity;
    std::string trimmed = Trim(city);
    if (trimmed.empty() || trimmed.back() != '*') continue;
    // The city may still carry padding, so the star is looked up in the untrimmed text and
    // overwritten in place, which keeps the width. The count of 2 makes the NUL part of the
    // skipped characters; without it the literal would end after the blank.
    std::size_t at = city.find_last_not_of(" \0", std::string::npos, 2);
    city[at] = 'x';
  }
}

void ReadManagers(Program& p) {
  DirectoryState& d = *p.directory;
  auto path = p.LeagueFile(kManagerFileName);
  Bytes file = ReadWholeFile(path);
  for (int team : AllTeamNumbers()) {
    auto n = static_cast<std::size_t>(team);
    ManagerRecord& m = d.ManagerTable[n];
    m = DecodeManager(Slot(file, ManagerRecordNumber(team), kManagerRecordLength));
    bool changed = false;
    // The marker makes this a one-time upgrade: once it is stored, a later change of city no
    // longer alters the time zone here.
    if (m.RegionMarker != kRegionMarkerValue) {
      m.RegionMarker = kRegionMarkerValue;
      m.TeamTimeZone = static_cast<std::uint8_t>(TimeZoneForCity(Trim(Team(p, team).TeamCity)));
      changed = true;
    }
    if (m.ThirdColor > kThirdColourLimit) {
      m.ThirdColor = 0;
      changed = true;
    }
    if (changed) WriteRecord(path, ManagerRecordNumber(team), kManagerRecordLength, EncodeManager(m));

    ManagerLineupRecord& plan = d.ManagerPlanTable[n];
    plan = DecodeManagerLineup(Slot(file, ManagerLineupRecordNumber(team), kManagerRecordLength));
    if (plan.WinsVsTeamMarker != kWinsVsTeamMarkerValue) {
      plan.WinsVsTeamMarker = kWinsVsTeamMarkerValue;
      plan.WinsVsTeam.fill(0);
      // WinsVsTeam is filled from index 1 while WinsVersusTeam starts at 0, so the wins against
      // team 80 come from element 79.
      for (std::size_t k = 1; k <= 80; ++k) plan.WinsVsTeam[k] = Team(p, team).WinsVersusTeam[k - 1];
      WriteRecord(path, ManagerLineupRecordNumber(team), kManagerRecordLength, EncodeManagerLineup(plan));
    }
  }
}

void FillLeagueOfNumber(DirectoryState& d) {
  for (int t = 1; t <= 240; ++t) {
    int league = LeagueOfTeamNumber(t);
    d.TeamLeagueOfNumber[static_cast<std::size_t>(t)] = league;
    // Because t runs upward, entries 101 to 240 are written twice and end with the league of their
    // own number: entry 150 first gets that of 50, then that of 150. Only 241 to 340 keep the
    // league of the number 100 lower.
    d.TeamLeagueOfNumber[static_cast<std::size_t>(t + 100)] = league;
  }
  d.TeamLeagueOfNumber[701] = 1;
  d.TeamLeagueOfNumber[702] = 2;
}

void ReplaceSlashesInCities(Program& p) {
  for (int team : AllTeamNumbers()) {
    TeamRecord& t = Team(p, team);
    if (t.TeamInUse != 1) continue;
    std::replace(t.TeamCity.begin(), t.TeamCity.end(), '/', '-');
    std::replace(t.TeamCity.begin(), t.TeamCity.end(), '\\', '-');
  }
}

void CountDivisions(Program& p) {
  DirectoryState& d = *p.directory;
  d.DivisionTeamCount.fill(0);
  d.LeagueDivisionCount.fill(0);
  for (int team : AllTeamNumbers())
    if (Team(p, team).TeamInUse == 1) ++d.DivisionTeamCount[static_cast<std::size_t>(DivisionOfTeam(team))];
  for (int division = 1; division <= 8; ++division) {
    // Divisions 1 to 4 count for league 1 and 5 to 8 for league 2; a division without a team in
    // use adds nothing.
    if (d.DivisionTeamCount[static_cast<std::size_t>(division)] > 0) ++d.LeagueDivisionCount[division <= 4 ? 1 : 2];
  }
}

void EndWithSeparator(std::filesystem::path& folder) {
  // An empty folder stays empty, since a lone separator would name the root folder.
  if (folder.empty()) return;
  std::string text = folder.string();
  if (text.back() != '/') folder = text + '/';
}

}  // namespace

bool RepairTeamRecord(TeamRecord& t, int team) {
  if (t.TeamHomeParkNumber < 1) t.TeamHomeParkNumber = 1;
  // The team number picks the fallback: with a stored league of 0, team 55 gets 2 and team 210
  // gets 1.
  if (t.TeamLeagueNumber == 0 || t.TeamLeagueNumber > 5) t.TeamLeagueNumber = (team >= 41 && team <= 80) ? 2 : 1;
  if (Trim(t.TeamCity).empty()) {
    t.TeamCity = std::string(15, ' ');
    t.TeamInUse = 0;
  }
  if (t.TeamInUse != 1) t.TeamInUse = 0;
  if (t.TeamSeasonYear < 1876 || t.TeamSeasonYear > kLastValidSeason) t.TeamSeasonYear = 1999;
  bool writeNow = false;
  // One bad colour replaces the pair, so that text and background cannot end up alike. The road
  // pair becomes black on white, the home pair white on black.
  if (t.RoadBackColor > kColourLimit || t.RoadForeColor > kColourLimit) {
    t.RoadBackColor = kWhite;
    t.RoadForeColor = 0;
    writeNow = true;
  }
  if (t.HomeBackColor > kColourLimit || t.HomeForeColor > kColourLimit) {
    t.HomeForeColor = kWhite;
    t.HomeBackColor = 0;
    writeNow = true;
  }
  return writeNow;
}

void LoadTeamDirectory(Program& p) {
  if (p.session.GameInProgress == "Y" && p.session.GameKind == "E") return;
  p.directory->ScheduleTeamCount = 0;
  EndWithSeparator(p.settings->PlayerPhotoFolder);
  EnsureLeagueFolder(p);
  try {
    // The teams come first because the other steps read TeamTable, and the era table must be in
    // place before the factors look up game counts. A throw skips whatever follows: when the save
    // fails, the division counts and the playoff state stay as they were before the load.
    ReadTeams(p);
    LoadEraTable(p);
    SetSeasonLengthFactors(p);
    MarkStarredCities(p);
    ReadManagers(p);
    FillLeagueOfNumber(*p.directory);
    ReplaceSlashesInCities(p);
    SaveTeamDirectory(p);
    CountDivisions(p);
    LoadPlayoffs(p);
  } catch (const std::exception&) {
    // A league whose files cannot be read or written keeps what was read so far.
  }
}

void SaveTeamDirectory(Program& p) {
  auto path = p.LeagueFile(kTeamFileName);
  // The present file is the base, so records 81 to 200, which belong to no team handled here,
  // survive the rewrite. Where the file is too short to hold them, growing it to reach team 201
  // fills them with zeros.
  Bytes file = ReadWholeFile(path);
  for (int team : AllTeamNumbers()) {
    TeamRecord& t = Team(p, team);
    if (TrimRight(t.TeamCity).empty()) t.TeamInUse = 0;
    Bytes rec = EncodeTeamRecord(t);
    std::size_t off = static_cast<std::size_t>(team - 1) * kTeamRecordLength;
    if (file.size() < off + kTeamRecordLength) file.resize(off + kTeamRecordLength, 0);
    std::copy(rec.begin(), rec.end(), file.begin() + static_cast<std::ptrdiff_t>(off));
  }
  WriteWholeFile(path, file);
}

void QueueTeamDirectory(Program& p, Journal& j) {
  // Record by record, in place: the same commit may hold the team saves' own writes
  // to these records, and a replay that applies them again must end the same.
  const auto path = p.LeagueFile(kTeamFileName);
  for (int team : AllTeamNumbers()) {
    TeamRecord& t = Team(p, team);
    if (TrimRight(t.TeamCity).empty()) t.TeamInUse = 0;
    j.WriteRecord(path, team, kTeamRecordLength, EncodeTeamRecord(t));
  }
}

}  // namespace bb

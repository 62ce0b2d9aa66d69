/*
 * Lists the teams of another league folder and copies chosen ones into open numbers of the active
 * league. ImportTeams checks the selection, asks, then sends the changes through one Journal:
 * older player records are converted first, then each team follows with its players, its manager
 * record and its lineup plan. Two running values link the teams of one import: `taken` keeps their
 * numbers apart, and `end` keeps their new player records apart. The team directory is reloaded
 * after success and after failure.
 */
#include "league/setup/teams/team_import.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>

#include "league/setup/teams/team_numbers.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"

namespace bb {
namespace fs = std::filesystem;
namespace {

// Player records whose LayoutMarker differs from this value are converted before an import.
constexpr std::uint8_t kCurrentLayout = 251;

// A missing file gives a record of zeros instead of an error, so a source league without a manager
// file still imports, with zeroed manager records.
Bytes SourceRecord(const fs::path& file, std::int64_t n, std::size_t length) {
  Bytes b;
  if (fs::exists(file)) ReadRecord(file, n, length, b, ShortRecord::Clear);
  b.resize(length, 0);
  return b;
}

int ImportedLeagueTeams(const Program& p) {
  int n = 0;
  for (int t : LayoutTeamNumbers()) n += p.directory->TeamTable[static_cast<std::size_t>(t)].TeamInUse == 1 ? 1 : 0;
  return n;
}

// `used` is indexed by team number. The order of LayoutTeamNumbers() decides which number counts
// as lowest; 0 means that none is open.
int LowestOpenNumber(const std::vector<bool>& used) {
  for (int n : LayoutTeamNumbers())
    if (!used[static_cast<std::size_t>(n)]) return n;
  return 0;
}

// Whether a source league's team is one the league keeps: in use after the repairs a
// load of the team file makes (a record without a city is no team), so a team the
// import brings stays a team at the next load.
bool KeptTeam(const TeamRecord& source, int number) {
  // The repair works on a copy, so the caller's record keeps the values read from the source file.
  TeamRecord repaired = source;
  RepairTeamRecord(repaired, number);
  return repaired.TeamInUse == 1;
}

}  // namespace

std::vector<ImportListRow> ImportListRows(const fs::path& sourceFolder) {
  std::vector<ImportListRow> rows;
  const fs::path file = ResolveCase(sourceFolder / kTeamFileName);
  if (!fs::exists(file)) return rows;
  for (int n : LayoutTeamNumbers()) {
    const TeamRecord t = DecodeTeamRecord(SourceRecord(file, n, kTeamRecordLength));
    if (!KeptTeam(t, n)) continue;
    // Cities are cut or padded to 15 characters so the rows line up. "Boston" with season 2017
    // becomes "2017 Boston" and nine spaces, while a city that starts with a digit gets no year in
    // front. The padding also makes city[0] valid for an empty name.
    std::string city = t.TeamCity.substr(0, std::min<std::size_t>(t.TeamCity.size(), 15));
    city.resize(15, ' ');
    const bool digit = city[0] >= '0' && city[0] <= '9';
    rows.push_back({digit ? city : std::to_string(t.TeamSeasonYear) + " " + city, n});
  }
  return rows;
}

std::string ImportLabel(const Program& p, int singleTarget) {
  if (singleTarget > 0) return "Select One Team To Import";
  return "Select Teams To Import\nMaximum " + std::to_string(kLeagueTeamLimit - ImportedLeagueTeams(p));
}

// The checks run from the selection size to the target slot, and each refusal returns an empty
// vector before the question is asked or a journal opened.
std::vector<int> ImportTeams(Program& p, const fs::path& sourceFolder, const std::vector<int>& sourceTeams,
                             int singleTarget) {
  const int used = ImportedLeagueTeams(p);
  const int n = static_cast<int>(sourceTeams.size());
  if (singleTarget > 0 && n > 1) {
    p.Prompt().Message("Only one team may be selected!", "Only one team may be selected!");
    return {};
  }
  // With nothing selected in a full league, n + used equals the limit and passes, so the user gets
  // the "no teams" message below instead.
  if (n + used > kLeagueTeamLimit) {
    const std::string text = "You may only import " + std::to_string(kLeagueTeamLimit - used) + " teams!";
    p.Prompt().Message(text, text);
    return {};
  }
  if (n == 0) {
    p.Prompt().Message("No teams have been selected!", "No teams have been selected!");
    return {};
  }
  // The layout test comes first because it guards the table index that follows it.
  if (singleTarget > 0 && (!IsLayoutTeamNumber(singleTarget) ||
                           p.directory->TeamTable[static_cast<std::size_t>(singleTarget)].TeamInUse == 1)) {
    p.Prompt().Message("You must right-click an open team slot!", "You must right-click an open team slot!");
    return {};
  }
  const std::string question = n == 1 ? "Import 1 team?" : "Import " + std::to_string(n) + " teams?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo) != PromptAnswer::Yes) return {};

  std::vector<int> placed;
  try {
    Journal j(p.folders.ActiveLeagueFolder);
    const fs::path players = p.LeagueFile(kPlayerFileName);
    const fs::path teams = p.LeagueFile(kTeamFileName);
    const fs::path managers = p.LeagueFile(kManagerFileName);
    const fs::path sourceTeamsFile = ResolveCase(sourceFolder / kTeamFileName);
    const fs::path sourcePlayers = ResolveCase(sourceFolder / kPlayerFileName);
    const fs::path sourceManagers = ResolveCase(sourceFolder / kManagerFileName);

    // Records of the older layout are brought up to date as the import reads them.
    std::int64_t end = fs::exists(players) ? PlayerRecordCount(players) : 0;
    // Converts the active league's own player records, not the source's. The team number is taken
    // over from LegacyTeamByte and the record number is set to the position k in the file. Records
    // that already carry the marker are not rewritten.
    for (std::int64_t k = 1; k <= end; ++k) {
      Bytes raw = SourceRecord(players, k, kPlayerRecordLength);
      PlayerRecord r = DecodePlayerRecord(raw);
      if (r.LayoutMarker == kCurrentLayout) continue;
      r.LayoutMarker = kCurrentLayout;
      r.PlayerTeamNumber = r.LegacyTeamByte;
      r.PlayerRecordNumber = static_cast<std::int16_t>(k);
      j.WriteRecord(players, k, kPlayerRecordLength, EncodePlayerRecord(r));
    }

    // Indexed directly by team number, hence the extra element. The vector is needed because the
    // directory in memory does not change until the reload at the end.
    std::vector<bool> taken(kTeamNumberCapacity + 1, false);
    for (int t : LayoutTeamNumbers()) taken[static_cast<std::size_t>(t)] = p.directory->TeamTable[static_cast<std::size_t>(t)].TeamInUse == 1;
    const Bytes emptyExtra(kPlayerExtraRecordLength, 0), emptyVsTeam(kPlayerVsTeamRecordLength, 0),
        emptyPitchCount(kPitchCountRecordLength, 0), emptyPlayoff(kPlayoffStatsRecordLength, 0);
    for (int source : sourceTeams) {
      const int target = singleTarget > 0 ? singleTarget : LowestOpenNumber(taken);
      if (target == 0) throw std::runtime_error("no team number is open");
      // Marked at once so the next source team gets another number. If 3 and 5 are the lowest open
      // ones, two imported teams land on 3 and 5.
      taken[static_cast<std::size_t>(target)] = true;
      TeamRecord team = DecodeTeamRecord(SourceRecord(sourceTeamsFile, source, kTeamRecordLength));
      // The throw leaves before Commit, so one unusable team stops the whole import, including
      // teams already handled in this loop.
      if (!KeptTeam(team, source))
        throw std::runtime_error("team " + std::to_string(source) + " of the source league is no team in use");
      // The check judged a repaired copy, so the flag is set here on the record that will be
      // written.
      team.TeamInUse = 1;
      // New record numbers are base + roster slot. With end at 500, players in slots 1, 2 and 4
      // get 501, 502 and 504, and the next team starts from 504. `base` must stay fixed during the
      // roster loop while `end` moves on.
      const std::int64_t base = end;
      for (std::size_t r = 1; r < team.RosterPlayerNumbers.size(); ++r) {
        const int number = team.RosterPlayerNumbers[r];
        // Cleared before the skips below, because a source number left in the slot would point at
        // an unrelated player of this league.
        team.RosterPlayerNumbers[r] = 0;
        if (number <= 0) continue;
        PlayerRecord player = DecodePlayerRecord(SourceRecord(sourcePlayers, number, kPlayerRecordLength));
        // Only players whose own record names the source team come along; an outdated roster entry
        // ends as an empty slot.
        if (player.PlayerTeamNumber != source) continue;
        const std::int64_t fresh = base + static_cast<std::int64_t>(r);
        // Record numbers are stored in 16 signed bits, so 32767 is the highest that fits; the
        // casts below rely on this check.
        if (fresh > 32767) throw std::runtime_error("the player file has no room for more players");
        player.PlayerTeamNumber = static_cast<std::int16_t>(target);
        player.PlayerRecordNumber = static_cast<std::int16_t>(fresh);
        team.RosterPlayerNumbers[r] = static_cast<std::int16_t>(fresh);
        j.WriteRecord(players, fresh, kPlayerRecordLength, EncodePlayerRecord(player));
        // Whatever lay at the new number in the other player files was nobody's.
        j.WriteRecord(p.LeagueFile(kPlayerExtraFileName), fresh, kPlayerExtraRecordLength, emptyExtra);
        j.WriteRecord(p.LeagueFile(kPlayerVsTeamFileName), fresh, kPlayerVsTeamRecordLength, emptyVsTeam);
        j.WriteRecord(p.LeagueFile(kPitchCountFileName), fresh, kPitchCountRecordLength, emptyPitchCount);
        j.WriteRecord(p.LeagueFile(kPlayoffStatsFileName), fresh, kPlayoffStatsRecordLength, emptyPlayoff);
        end = std::max(end, fresh);
      }
      j.WriteRecord(teams, target, kTeamRecordLength, EncodeTeamRecord(team));
      j.WriteRecord(managers, target, kManagerRecordLength, SourceRecord(sourceManagers, source, kManagerRecordLength));
      // Plans keyed by opposing players' record numbers name the source league's players.
      ManagerLineupRecord plan = DecodeManagerLineupKeepingBytes(
          SourceRecord(sourceManagers, ManagerLineupRecordNumber(source), kManagerRecordLength));
      // The rest of the plan is kept. It goes to the lineup record number worked out from the
      // target, just as it was read by the one worked out from the source.
      plan.OpposingPitcherIds.fill(0);
      plan.OpposingPitcherLineups.fill(0);
      j.WriteRecord(managers, ManagerLineupRecordNumber(target), kManagerRecordLength, EncodeManagerLineup(plan));
      placed.push_back(target);
    }
    j.Commit();
  } catch (const std::exception& e) {
    p.Prompt().Message(std::string("The teams were not imported: ") + e.what(), "Import Teams", PromptButtons::Ok,
                       PromptIcon::Critical);
    // The journal is gone by now, since it belonged to the try block. Numbers collected in
    // `placed` are not returned, as those teams were not committed.
    LoadTeamDirectory(p);
    return {};
  }
  LoadTeamDirectory(p);
  return placed;
}

}  // namespace bb

/*
 * Moves lineup rules between the window's plain numbers and the manager records in memory, and
 * writes those records to the league folder. A save runs in a fixed order: markers and choices go
 * into the record in the directory's table, both records are committed through a journal, and then
 * the team in slot 1 is saved if it is the same team. Switching teams and setting all teams build
 * on that save. Exceptions from the writes are turned into an error text and a false result, but
 * the record in memory keeps the new values even then.
 */
#include "manager/settings/manager_settings.h"

#include <algorithm>
#include <exception>

#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/journal/journal.h"
#include "records/manager_record.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/team/manager_upgrades.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

// The clamp comes before the cast because a bare cast would wrap: 300 would be stored as 44, while
// here it becomes 255, and -1 becomes 0.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// Rules stored from the window are set rules: the markers that would put their
// defaults back are stamped with them.
void StoreChoices(ManagerRecord& m, const ManagerChoices& c) {
  m.LineupRuleMarker = 11;
  m.ComputerGmMarker = 99;
  m.NextLineupVsLeft = Byte(c.NextLineupVsLeft);
  m.NextLineupVsRight = Byte(c.NextLineupVsRight);
  m.NeverAlterPresetLineups = Byte(c.NeverAlterPresetLineups);
  m.SubForUsagePace = Byte(c.SubForUsagePace);
  m.SubForTiredPlayers = Byte(c.SubForTiredPlayers);
  m.AdvanceNextLineup = Byte(c.AdvanceNextLineup);
  m.NeverSubAbovePa = Byte(c.NeverSubAbovePa);
  m.ComputerGMAllowed = Byte(c.ComputerGMAllowed);
  m.MinimumPresetLineupPlayers = Byte(c.MinimumPresetLineupPlayers);
}

ManagerRecord& Manager(Program& p, int team) { return p.directory->ManagerTable.at(static_cast<std::size_t>(team)); }

// Adding 0.5 before the cut to int rounds half the games up: 5 games need 3 starts and 4 games
// need 2. The other test is strict, so 2 starts in 4 games are not enough there. With 0 games the
// first test is true, so callers must rule out players who never pitched.
bool Starter(const PlayerRecord& r, StarterTest test) {
  const auto& t = r.PitchingTotals[kRealKind - 1];
  if (test == StarterTest::HalfOrMore) return t.GamesStarted >= static_cast<int>(0.5 * t.GamesPitched + 0.5);
  return t.GamesStarted > 0.5 * t.GamesPitched;
}
// Under HalfOrMore everyone who is no starter is a reliever. Under MoreThanHalf an even split is
// neither: with 2 starts in 4 games, 2 > 2 fails for the starter and 2 < 2 fails for the reliever,
// so such a pitcher gets no permanent count from either list.
bool Reliever(const PlayerRecord& r, StarterTest test) {
  const auto& t = r.PitchingTotals[kRealKind - 1];
  if (test == StarterTest::HalfOrMore) return !Starter(r, test);
  return t.GamesStarted < static_cast<int>(0.5 * t.GamesPitched + 0.5);
}

// SaveTeam takes its team and slot from the working set, so both are pointed at slot 1 for the
// call and put back afterwards, also when it throws. A team that is not in slot 1 has nothing to
// save here and counts as success.
bool SaveLoadedTeam(Program& p, int team, std::string& error) {
  WorkingSet& w = *p.working;
  if (w.SlotTeamNumber[1] != team) return true;
  const int keepTeam = w.CurrentTeam, keepSlot = w.TeamSlot;
  w.CurrentTeam = team;
  w.TeamSlot = 1;
  bool ok = true;
  try {
    SaveTeam(p);
  } catch (const std::exception& e) {
    error = e.what();
    ok = false;
  }
  w.CurrentTeam = keepTeam;
  w.TeamSlot = keepSlot;
  return ok;
}

}  // namespace

// Most repairs are made in the record itself, which is why it is not const; a caller may call this
// for that effect alone. A stored NextLineupVsRight of 3 becomes 6. The minimum of players is
// limited only in the returned copy.
ManagerChoices ChoicesOf(ManagerRecord& m) {
  RepairLineupRulesAndGm(m);
  if (m.AdvanceNextLineup > 1) m.AdvanceNextLineup = 1;
  if (m.NextLineupVsLeft == 0 || m.NextLineupVsLeft > 5) m.NextLineupVsLeft = 1;
  if (m.NextLineupVsRight < 6 || m.NextLineupVsRight > 10) m.NextLineupVsRight = 6;
  ManagerChoices c;
  c.NextLineupVsLeft = m.NextLineupVsLeft;
  c.NextLineupVsRight = m.NextLineupVsRight;
  c.NeverAlterPresetLineups = m.NeverAlterPresetLineups;
  c.SubForUsagePace = m.SubForUsagePace;
  c.SubForTiredPlayers = m.SubForTiredPlayers;
  c.AdvanceNextLineup = m.AdvanceNextLineup;
  c.NeverSubAbovePa = m.NeverSubAbovePa;
  c.ComputerGMAllowed = m.ComputerGMAllowed;
  c.MinimumPresetLineupPlayers = std::clamp<int>(m.MinimumPresetLineupPlayers, 1, 9);
  return c;
}

void RepairShownProfile(ManagerRecord& m) {
  // The lists hold seven entries (0..6); a stored value they cannot show is the
  // middle of the scale.
  for (int i = 1; i <= 20; ++i)
    if (m.ManagerTendencies[static_cast<std::size_t>(i)] > 6) m.ManagerTendencies[static_cast<std::size_t>(i)] = 3;
  if (m.DefaultEraClass > 5) m.DefaultEraClass = 3;
  if (m.DefaultEraClassCopy > 5) m.DefaultEraClassCopy = 3;
  if (m.PlayerUsagePreference > 1) m.PlayerUsagePreference = 0;
}

void StampEditedProfileMarkers(ManagerRecord& m) {
  m.DepthChartMarker = 123;
  m.RosterPrefMarker = 33;
  m.NextLineupMarker = 99;
  m.AdvanceLineupMarker = 99;
  m.UsagePreferenceMarker = 199;
  m.PlayerSettingsMarker = 55;
  m.FirstLoadDefaultsMarker = 55;
}

bool WriteManagerRecordsChecked(Program& p, int team, std::string& error) {
  if (!IsTeamNumber(team)) {
    error = "no such team";
    return false;
  }
  try {
    // Both records are queued in one journal, so nothing is committed if queueing either of them
    // throws.
    Journal j(p.folders.ActiveLeagueFolder);
    QueueManagerRecords(p, j, team);
    j.Commit();
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

bool SaveManagerSettings(Program& p, int team, const ManagerChoices& c, bool saveTeam, std::string& error) {
  if (!IsTeamNumber(team)) {
    error = "no such team";
    return false;
  }
  ManagerRecord& m = Manager(p, team);
  StampEditedProfileMarkers(m);
  StoreChoices(m, c);
  if (!WriteManagerRecordsChecked(p, team, error)) return false;
  return !saveTeam || SaveLoadedTeam(p, team, error);
}

// The order matters: the team being left is saved while slot 1 still holds its players, because
// loading the new team replaces them. A failed save does not stop the switch; it is only reported
// in `error`. When `to` is no team number, CurrentTeam is still set and default choices come back.
ManagerChoices SwitchManagerTeam(Program& p, int from, const ManagerChoices& fromChoices, int to, bool loadTeam,
                                 std::string& error) {
  if (IsTeamNumber(from)) SaveManagerSettings(p, from, fromChoices, loadTeam, error);
  WorkingSet& w = *p.working;
  w.CurrentTeam = to;
  if (loadTeam && IsTeamNumber(to)) {
    w.TeamSlot = 1;
    w.SlotTeamNumber[1] = to;
    LoadTeam(p);
  }
  if (!IsTeamNumber(to)) return ManagerChoices{};
  // The new team's own rules, not the controls still showing the team left.
  ManagerChoices own = ChoicesOf(Manager(p, to));
  std::string ignored;
  // The second save may report its error only when the first had none, so the earlier failure is
  // not overwritten. The team itself is not saved, as it has just been loaded or was not asked
  // for.
  SaveManagerSettings(p, to, own, false, error.empty() ? error : ignored);
  return own;
}

// Negative numbers leave a field alone. Both pull settings go to each pitcher whatever his role,
// while a permanent count above 0 goes only to the matching role. PullWhenTired can only be
// switched on here.
void ApplyPitcherSettings(PlayerRecord& r, const PitcherSettings& s, StarterTest test) {
  if (r.PitchingTotals[kRealKind - 1].GamesPitched <= 0) return;
  if (s.PullStarter >= 0) r.PullStarterSetting = Byte(s.PullStarter);
  if (s.PullReliever >= 0) r.PullRelieverSetting = Byte(s.PullReliever);
  if (s.PullWhenTired) r.PullWhenTired = 1;
  if (s.StarterEpc == 0) r.PermanentEpc = 0;
  if (s.StarterEpc > 0 && Starter(r, test)) r.PermanentEpc = Byte(s.StarterEpc);
  if (s.RelieverEpc == 0) r.PermanentEpc = 0;
  if (s.RelieverEpc > 0 && Reliever(r, test)) r.PermanentEpc = Byte(s.RelieverEpc);
}

int ApplyPitcherSettingsToSlot(Program& p, int slot, int team, const PitcherSettings& s, StarterTest test) {
  auto& players = p.working->PlayerTable.at(static_cast<std::size_t>(slot));
  const bool clearAll = test == StarterTest::HalfOrMore && (s.StarterEpc == 0 || s.RelieverEpc == 0);
  int changed = 0;
  for (int r = 1; r <= kRosterPlaces; ++r) {
    PlayerRecord& rec = players[static_cast<std::size_t>(r)];
    // This stands before the team and games-pitched checks so that the clear also reaches players
    // the loop then skips; those are not counted in the result.
    if (clearAll) rec.PermanentEpc = 0;
    if (rec.PlayerTeamNumber != team || rec.PitchingTotals[kRealKind - 1].GamesPitched <= 0) continue;
    ApplyPitcherSettings(rec, s, test);
    ++changed;
  }
  return changed;
}

std::vector<int> TeamsInUse(Program& p) {
  std::vector<int> teams;
  for (int team : AllTeamNumbers())
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse == 1) teams.push_back(team);
  return teams;
}

SetAllTeamsResult SetAllTeamsToManager(Program& p, int source, const ManagerChoices& c, const PitcherSettings& s) {
  SetAllTeamsResult result;
  if (!IsTeamNumber(source)) {
    result.error = "no such team";
    return result;
  }
  // The source team is saved before the player file is read. The image is later written back
  // whole, so a team saved after the read would lose its player changes.
  if (!SaveManagerSettings(p, source, c, true, result.error)) return result;

  // Every pitcher of the league. Only whole records are visited; a cut-off tail of
  // the file is written back as it was read.
  PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  result.playerRecords = static_cast<int>(image.bytes.size() / kPlayerRecordLength);
  for (std::int64_t n = 1; n <= result.playerRecords; ++n) {
    PlayerRecord r = image.Read(n);
    if (r.PitchingTotals[kRealKind - 1].GamesPitched <= 0) continue;
    ApplyPitcherSettings(r, s, StarterTest::HalfOrMore);
    image.Write(n, r);
    ++result.pitchersChanged;
  }
  // A failed save ends the work here, before the loaded players or the other teams' records are
  // touched; the source team's own save stands.
  try {
    image.Save();
  } catch (const std::exception& e) {
    result.error = e.what();
    return result;
  }
  // The teams loaded in the slots take the same settings, so that a later save of
  // one of them does not bring the old ones back.
  WorkingSet& w = *p.working;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const int team = w.SlotTeamNumber[static_cast<std::size_t>(slot)];
    // Team number 0 marks a slot without a team.
    if (team == 0) continue;
    for (int r = 1; r <= kRosterPlaces; ++r) {
      PlayerRecord& rec = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)];
      if (rec.PlayerTeamNumber == team) ApplyPitcherSettings(rec, s, StarterTest::HalfOrMore);
    }
  }

  const ManagerRecord& from = Manager(p, source);
  for (int team : TeamsInUse(p)) {
    if (team == source) continue;
    ManagerRecord& m = Manager(p, team);
    StampEditedProfileMarkers(m);
    StoreChoices(m, c);
    m.ManagerTendencies = from.ManagerTendencies;
    m.DefaultEraClassCopy = from.DefaultEraClassCopy;
    m.DefaultEraClass = from.DefaultEraClass;
    ManagerChoices same = c;
    same.NextLineupVsLeft = from.NextLineupVsLeft;
    same.NextLineupVsRight = from.NextLineupVsRight;
    same.NeverAlterPresetLineups = from.NeverAlterPresetLineups;
    same.SubForUsagePace = from.SubForUsagePace;
    same.SubForTiredPlayers = from.SubForTiredPlayers;
    same.AdvanceNextLineup = from.AdvanceNextLineup;
    same.NeverSubAbovePa = from.NeverSubAbovePa;
    same.MinimumPresetLineupPlayers = from.MinimumPresetLineupPlayers;
    same.ComputerGMAllowed = from.ComputerGMAllowed;
    StoreChoices(m, same);
    std::string error;
    // Each team has its own commit, so one failure is noted and the loop goes on. The source team
    // is not counted in teamsWritten.
    if (WriteManagerRecordsChecked(p, team, error))
      ++result.teamsWritten;
    else
      result.failedTeams.push_back(team);
  }
  // The source team's records as the file holds them.
  ReadManagerRecords(p, source);
  result.ok = result.failedTeams.empty();
  return result;
}

}  // namespace bb

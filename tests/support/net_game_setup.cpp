/*
 * Sets up the two ends of a network game, sends the host's state across and measures what arrived.
 * PrepareHostGame and PrepareClientLeague come first, then SendSetUp sends through the host's peer
 * port, in full or cut off part way. Once the client has taken the messages in, CarriedDifferences
 * compares the two programs in memory. FolderBytes and ChangedFiles watch the disk instead: a
 * picture of a folder taken beforehand shows which files were touched since.
 */
#include "support/net_game_setup.h"

#include <fstream>
#include <sstream>

#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "store/team/team_load_repairs.h"
#include "support/fixture_league.h"

namespace bb::test {
namespace {

void SmallParkCatalogue(Program& p) {
  // Valid indices are 0 to 5, which covers the park number 3 that the host setup picks.
  p.catalog->BallparkTable.assign(6, BallparkRecord{});
}

}  // namespace

// Leaves the host just before the first pitch, with both lineups filled and a few values set that
// CarriedDifferences looks at later. The teams must be loaded first, since the lineups and the
// repairs work on their players.
void PrepareHostGame(Program& host, int clientSide) {
  LoadFixtureTeams(host);
  SmallParkCatalogue(host);
  GameState& g = *host.game;
  host.session.GameInProgress = "Y";
  host.session.GameUnderway = "N";
  g.NetRemoteSide = clientSide;
  // The host takes the side the client does not have: clientSide 1 gives the host 2, and 2 gives
  // it 1.
  g.NetLocalSide = g.InternetLocalSide = clientSide == 1 ? 2 : 1;
  host.catalog->ParkNumber = 3;
  host.catalog->ParkPhotoKind = 1;
  g.ScheduleMonth = 6;
  g.ScheduleDay = 14;
  g.Weather.Temperature = 71;
  g.Weather.WindSpeed = 8;
  g.Weather.WindDirection = "Out To Left";
  g.Weather.Precipitation = "None";
  g.GameDayNight = "N";
  for (std::size_t s = 1; s <= 2; ++s) {
    for (std::size_t k = 1; k <= 8; ++k) {
      // The three tables describe one lineup and must agree. For k = 1, player 2 bats first, plays
      // position 2, and is found again under position 2; k = 8 ends with player 9 at position 9.
      g.BattingOrder[s][k] = static_cast<int>(k + 1);
      g.BattingOrderPosition[s][k] = static_cast<int>(k + 1);
      g.PlayerAtPosition[s][k + 1] = static_cast<int>(k + 1);
    }
    // Player 14 bats ninth and plays position 1, so the pitcher hits for himself and
    // PitcherBattingSlot has to be 9.
    g.BattingOrder[s][9] = 14;
    g.BattingOrderPosition[s][9] = 1;
    g.PlayerAtPosition[s][1] = 14;
    g.PitcherBattingSlot[s] = 9;
    g.BullpenWarmState[s][20] = 1;
    g.BullpenWarmCount[s][20] = 1;
  }
  // Marked on side 2 only, so a transfer that mixed up the sides would show.
  host.working->PlayerUnavailable[2][12] = 1;
  // Rules as a league's load leaves them.
  host.rules->LeagueRules.ComputerStrategyInning = 9;
  host.rules->LeagueRules.InningsPerGame = 9;
  // The repairs a team load makes, which the joining computer makes again.
  for (std::size_t s = 1; s <= 2; ++s)
    for (std::size_t i = 1; i <= 100; ++i) {
      // `entry` starts again at 1 for each player, so nothing a pass leaves in it reaches the next
      // one. Without these repairs on the host, the client's own would show up as differences in
      // PlayerTable.
      std::int16_t entry = 1;
      PlayerAllPlacesPass(host.working->PlayerTable[s][i], entry);
      RepairPhotoFileName(host.working->PlayerTable[s][i]);
    }
}

void PrepareClientLeague(Program& client) {
  // The last team written, team 4, stays in slot 1, where the host has team 1. The two programs
  // therefore start out different, and slot 1 agrees only after the set-up has arrived.
  WriteFixtureLeague(client, 4);
  SmallParkCatalogue(client);
  client.working->TeamSlot = 2;
  client.working->CurrentTeam = 2;
  client.working->SlotTeamNumber[2] = 2;
}

// A negative `stopAfter` sends everything, 0 sends nothing. With 5, the rules, the game data, the
// team data and players 1 and 2 of slot 1 go out, and the rest is held back. A full set-up is 211
// sends, 200 of them players.
void SendSetUp(Program& host, int stopAfter) {
  PeerPort& peer = host.Peer();
  int sent = 0;
  // The count keeps rising after the limit is reached, so no later send slips through once one was
  // held back.
  auto more = [&] { return stopAfter < 0 || sent++ < stopAfter; };
  if (more()) peer.SendRules(host);
  if (more()) peer.SendGameData(host);
  if (more()) peer.SendTeamGameData(host);
  for (int slot = 1; slot <= 2; ++slot)
    for (int index = 1; index <= 100; ++index)
      if (more()) peer.SendPlayerGameData(host, slot, index);
  if (more()) peer.SendPlayerPlayoffData(host);
  if (more()) peer.SendManager(host, 1);
  if (more()) peer.SendManager(host, 2);
  if (more()) peer.SendPregamePbpLines(host);
  if (more()) peer.SendAtBatText(host, 1);
  if (more()) peer.SendAtBatText(host, 2);
  if (more()) peer.SendTired(host);
  if (more()) peer.SendUpdate(host);
}

// Gives the names of the values that differ, empty when both programs agree. A mismatch is noted
// and the comparison goes on, so one run shows them all.
std::vector<std::string> CarriedDifferences(Program& host, Program& client) {
  std::vector<std::string> out;
  auto check = [&](bool same, const std::string& name) {
    if (!same) out.push_back(name);
  };
  const GameState& a = *host.game;
  const GameState& b = *client.game;
  const WorkingSet& wa = *host.working;
  const WorkingSet& wb = *client.working;
  check(a.Inning == b.Inning && a.Outs == b.Outs && a.Balls == b.Balls && a.Strikes == b.Strikes, "count");
  check(a.BattingSide == b.BattingSide && a.FieldingSide == b.FieldingSide, "sides");
  check(a.NetRemoteSide == b.NetRemoteSide && a.NetLocalSide == b.NetLocalSide, "net sides");
  check(a.ScheduleMonth == b.ScheduleMonth && a.ScheduleDay == b.ScheduleDay, "date");
  check(a.Weather.Temperature == b.Weather.Temperature && a.Weather.WindSpeed == b.Weather.WindSpeed &&
            a.Weather.WindDirection == b.Weather.WindDirection && a.Weather.Precipitation == b.Weather.Precipitation,
        "weather");
  check(a.GameDayNight == b.GameDayNight && a.DhInUse == b.DhInUse, "day/night, DH");
  check(host.catalog->ParkNumber == client.catalog->ParkNumber, "ParkNumber");
  for (int s = 1; s <= 2; ++s) {
    const auto S = static_cast<std::size_t>(s);
    const std::string side = "[" + std::to_string(s) + "]";
    check(wa.SlotTeamNumber[S] == wb.SlotTeamNumber[S], "SlotTeamNumber" + side);
    // Runs to 10 rather than 9 because position 10 is the designated hitter.
    for (std::size_t k = 1; k <= 10; ++k) {
      const std::string at = side + "[" + std::to_string(k) + "]";
      check(a.BattingOrder[S][k] == b.BattingOrder[S][k], "BattingOrder" + at);
      check(a.BattingOrderPosition[S][k] == b.BattingOrderPosition[S][k], "BattingOrderPosition" + at);
      check(a.PlayerAtPosition[S][k] == b.PlayerAtPosition[S][k], "PlayerAtPosition" + at);
    }
    check(a.PitcherBattingSlot[S] == b.PitcherBattingSlot[S], "PitcherBattingSlot" + side);
    check(a.SideUsesDh[S] == b.SideUsesDh[S], "SideUsesDh" + side);
    check(a.CurrentBattingPlace[S] == b.CurrentBattingPlace[S], "CurrentBattingPlace" + side);
    check(a.RunsBySide[S] == b.RunsBySide[S] && a.HitsBySide[S] == b.HitsBySide[S], "score" + side);
    for (std::size_t i = 1; i <= 100; ++i) {
      const std::string at = side + "[" + std::to_string(i) + "]";
      // Players are compared by their encoded bytes, so a field the codec does not write goes
      // unnoticed. An entry whose team number is 0 on the host is passed over, whatever the client
      // holds there.
      check(EncodePlayerRecord(wa.PlayerTable[S][i]) == EncodePlayerRecord(wb.PlayerTable[S][i]) ||
                wa.PlayerTable[S][i].PlayerTeamNumber == 0,
            "PlayerTable" + at);
      check(wa.PlayerUnavailable[S][i] == wb.PlayerUnavailable[S][i], "PlayerUnavailable" + at);
      check(wa.EstimatedPitchCount[S][i] == wb.EstimatedPitchCount[S][i], "EstimatedPitchCount" + at);
      check(wa.PitchCountLimit[S][i] == wb.PitchCountLimit[S][i], "PitchCountLimit" + at);
      check(a.BullpenWarmState[S][i] == b.BullpenWarmState[S][i], "BullpenWarmState" + at);
      check(a.BullpenWarmCount[S][i] == b.BullpenWarmCount[S][i], "BullpenWarmCount" + at);
      // A difference in LineupSpotCode is listed under "PlayerGameState".
      check(a.LineupSpotCode[S][i] == b.LineupSpotCode[S][i], "PlayerGameState" + at);
    }
    // The host's team number indexes both directories. If the client has another team in the slot,
    // that is reported as SlotTeamNumber, while these checks still compare the same team on both
    // sides.
    const int team = wa.SlotTeamNumber[S];
    check(EncodeTeamRecord(host.directory->TeamTable[static_cast<std::size_t>(team)]) ==
              EncodeTeamRecord(client.directory->TeamTable[static_cast<std::size_t>(team)]),
          "TeamTable" + side);
    check(EncodeManager(host.directory->ManagerTable[static_cast<std::size_t>(team)]) ==
              EncodeManager(client.directory->ManagerTable[static_cast<std::size_t>(team)]),
          "ManagerTable" + side);
  }
  for (int base = 1; base <= 3; ++base)
    check(a.Runners.RunnerOnBase(base) == b.Runners.RunnerOnBase(base), "RunnerOnBase" + std::to_string(base));
  check(EncodeLeagueRulesRecord(host.rules->LeagueRules) == EncodeLeagueRulesRecord(client.rules->LeagueRules),
        "LeagueRules");
  return out;
}

// Keys are paths relative to `folder`, subfolders included. A folder that cannot be opened gives
// an empty map, and an error on the way ends the walk with what was read so far.
std::map<std::string, std::string> FolderBytes(const std::filesystem::path& folder) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    out[std::filesystem::relative(it->path(), folder).string()] = s.str();
  }
  return out;
}

// Compares contents and not times, so a file rewritten with the same bytes is not listed. Changed
// and vanished files come first in name order, then the new ones.
std::vector<std::string> ChangedFiles(const std::map<std::string, std::string>& before,
                                      const std::filesystem::path& folder) {
  const auto after = FolderBytes(folder);
  std::vector<std::string> out;
  for (const auto& [name, bytes] : before) {
    auto it = after.find(name);
    if (it == after.end()) out.push_back(name + " (gone)");
    else if (it->second != bytes) out.push_back(name);
  }
  for (const auto& [name, bytes] : after)
    if (!before.contains(name)) out.push_back(name + " (new)");
  return out;
}

}  // namespace bb::test

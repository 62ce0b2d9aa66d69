/*
 * Carries a game's starting state from the host to the joining client, one keyword at a time. The
 * Send functions do nothing unless IsHost holds; the Receive functions decode what came, check or
 * correct it, and store it in the shared Program state. Order matters: the rules have the client's
 * own league kept aside, GAMEDATA then sets the team numbers, the date and the game kind, and the
 * team, player, manager and fatigue messages rely on those. The player messages also set TeamSlot,
 * which ReceiveManager reads. A false return means that nothing of the message was stored.
 */
#include "league/internet/net_setup.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/driver/play_driver_state.h"
#include "engine/driver/play_state_reset.h"
#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/presentation_port.h"
#include "game/game_preferences.h"
#include "league/internet/net_link.h"
#include "league/internet/net_records.h"
#include "league/internet_messages.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/catalog/park_config.h"
#include "store/gameday/fielding_positions.h"
#include "store/gameday/game_day_inputs.h"
#include "store/gameday/pitcher_rest.h"
#include "store/gameday/pitcher_roles.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team/salary_value.h"
#include "store/team/team_load_repairs.h"

namespace bb {
namespace {

using K = NetKey;

// A program marked as a client does not count as a host, even if its host flag still says "Y".
bool IsHost(const Program& p) { return p.session.InternetHostFlag == "Y" && p.session.InternetClientFlag != "Y"; }

void Send(Program& p, const std::string& message) { SendToPeer(p, message); }

// ---- GAMEDATA layout.
constexpr std::size_t kSetupOrder = 50, kSetupOrderPos = 70, kSetupAtPos = 90, kSetupBox = 120, kSetupState = 162,
                      kSetupBoxCount = 362, kSetupRunners = 369, kSetupUnavailable = 372;
// Side s keeps entry e at kSetupBox + (s - 1) * 21 + e, with e from 1: bytes 121..140 for side 1
// and 142..161 for side 2. The lineup codes begin at 162, so a 21st entry of side 2 would
// overwrite the first of them.
constexpr int kCarriedBoxEntries = 20;

}  // namespace

// Both ranges fit in the single byte GAMEDATA gives a team. Number 0 fails, so callers use this
// test before they index the team and manager tables.
bool NetTeamNumber(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// Stops at the first byte out of range; an empty run (n = 0) passes.
bool FieldReader::AllIn(std::size_t at, std::size_t n, int low, int high) const {
  for (std::size_t i = 0; i < n; ++i)
    if (!In(at + i, low, high)) return false;
  return true;
}

// The parts of the client's league that the host's messages overwrite, held by value so that later
// changes to the tables do not reach them. A Receive function that starts writing to another
// league field needs that field here and in both functions below.
struct ClientLeagueCopy {
  LeagueRulesRecord rules;
  std::vector<TeamRecord> teams;
  std::vector<ManagerRecord> managers;
  WorkingSet working;
  int parkNumber = 1, parkEra = 0, parkPhotoKind = 0;
  std::uint8_t showPitchCount = 0;
};

// Has to run before the host's messages are stored; taken later, the copy would hold the host's
// data as if it were the client's own.
std::shared_ptr<ClientLeagueCopy> CopyClientLeague(Program& p) {
  auto c = std::make_shared<ClientLeagueCopy>();
  c->rules = p.rules->LeagueRules;
  c->teams = p.directory->TeamTable;
  c->managers = p.directory->ManagerTable;
  c->working = *p.working;
  c->parkNumber = p.catalog->ParkNumber;
  c->parkEra = p.catalog->ParkEra;
  c->parkPhotoKind = p.catalog->ParkPhotoKind;
  c->showPitchCount = static_cast<std::uint8_t>(p.settings->record.Get(setting::ShowPitchCount));
  return c;
}

// Copies out of `c` instead of moving, so the same copy can be used again. Both game flags go to
// "N" with it, but InternetClientFlag is left as it is.
void RestoreClientLeague(Program& p, const ClientLeagueCopy& c) {
  p.rules->LeagueRules = c.rules;
  p.directory->TeamTable = c.teams;
  p.directory->ManagerTable = c.managers;
  *p.working = c.working;
  p.catalog->ParkNumber = c.parkNumber;
  p.catalog->ParkEra = c.parkEra;
  p.catalog->ParkPhotoKind = c.parkPhotoKind;
  p.settings->record.Set(setting::ShowPitchCount, c.showPitchCount);
  p.session.GameInProgress = "N";
  p.session.GameUnderway = "N";
}

// ---- RULES ---------------------------------------------------------------------------

void SendRules(Program& p) {
  if (!IsHost(p)) return;
  Send(p, RulesMessage(p.rules->LeagueRules));
}

// Out-of-range values are replaced, not refused, so the result is always true. A host record with
// 5 or 12 innings, for example, gives the client a 9-inning game.
bool ReceiveRules(Program& p, std::string_view message) {
  LeagueRulesRecord r = RulesOfMessage(message);
  // The bounds the league's own load keeps, so the client never plays by a value
  // its own rules could not hold. (The load's upgrades of older records read the
  // loading league's own teams and folder; the host's rules have had them.)
  if (r.BullpenWarmUpRule > 1) r.BullpenWarmUpRule = 0;
  if (r.UseTransactionDates > 1) r.UseTransactionDates = 0;
  if (r.IgnoreAdditionalTransactionDates > 1) r.IgnoreAdditionalTransactionDates = 0;
  if (r.ComputerStrategyInning < 6 || r.ComputerStrategyInning > 9) r.ComputerStrategyInning = 9;
  if (r.InningsPerGame < 6 || r.InningsPerGame > 9) r.InningsPerGame = 9;
  if (r.ScheduledGamesChoice >= 3) r.ScheduledGamesChoice = 1;
  auto& opt = r.LeagueRuleOptions;
  if (opt[rule_option::kHideRealStats] > 1) opt[rule_option::kHideRealStats] = 0;
  auto& flag = r.LeagueRuleFlags;
  for (const int k : {rule_flag::kPrivatePhotoFolder, rule_flag::kHighlightAllTeamsInStandings})
    if (flag[static_cast<std::size_t>(k)] > 1) flag[static_cast<std::size_t>(k)] = 0;
  // The client's own teams, loaded again when the game or the link ends.
  if (NetLink* link = LinkOf(p)) link->KeepClientLeague();
  p.session.InternetClientFlag = "Y";
  p.session.GameInProgress = "Y";
  // Stored after KeepClientLeague has run, while the client's own rules were still in place. `opt`
  // and `flag` refer into `r` and must not be used after this move.
  p.rules->LeagueRules = std::move(r);
  return true;
}

// ---- GAMEDATA ------------------------------------------------------------------------

Bytes GameSetupBytes(Program& p) {
  // Builds the GAMEDATA record at fixed offsets. GameSetupValid and ApplyGameSetup read the same
  // offsets, so a moved field has to move in all three.
  const GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  const CatalogState& c = *p.catalog;
  // Starting from zeros gives the bytes between the fields, such as 110..117 and those from 577
  // on, a fixed value.
  Bytes b(kGameSetupSize, 0);
  PutU8(b, 0, static_cast<std::uint8_t>(w.SlotTeamNumber[1]));
  PutU8(b, 1, static_cast<std::uint8_t>(w.SlotTeamNumber[2]));
  PutU8(b, 2, static_cast<std::uint8_t>(g.NetRemoteSide));
  PutU8(b, 3, static_cast<std::uint8_t>(g.NetLocalSide));
  // Anything but "Y" goes as 'N', because GameSetupValid accepts no third letter in a yes/no byte.
  b[4] = static_cast<std::uint8_t>(g.DhInUse == "Y" ? 'Y' : 'N');
  PutI16(b, 5, static_cast<std::int16_t>(c.ParkNumber));
  PutU8(b, 7, static_cast<std::uint8_t>(c.ParkPhotoKind));
  PutU8(b, 8, static_cast<std::uint8_t>(c.ParkEra));
  PutU8(b, 9, static_cast<std::uint8_t>(g.ScheduleMonth));
  PutU8(b, 10, static_cast<std::uint8_t>(g.ScheduleDay));
  PutU8(b, 11, static_cast<std::uint8_t>(g.Inning));
  PutU8(b, 12, static_cast<std::uint8_t>(g.Outs));
  b[13] = static_cast<std::uint8_t>(p.session.ResumedGameFlag == 1 ? 'Y' : 'N');
  // Two signed bytes, so a temperature below zero survives the trip.
  PutI16(b, 14, static_cast<std::int16_t>(g.Weather.Temperature));
  PutU8(b, 16, static_cast<std::uint8_t>(g.Weather.WindSpeed));
  PutText(b, 17, 15, g.Weather.WindDirection);
  PutText(b, 32, 15, g.Weather.Precipitation);
  b[47] = static_cast<std::uint8_t>(p.session.GameKind == "E" ? 'E' : 'L');
  for (int s = 1; s <= 2; ++s) {
    const auto S = static_cast<std::size_t>(s);
    // `S` counts from 1, so the two sides land at bytes 48 and 49, right after the game kind at
    // 47.
    PutU8(b, 47 + S, static_cast<std::uint8_t>(g.PitcherBattingSlot[S]));
    for (std::size_t k = 1; k <= 10; ++k) {
      // Tables count from 1, bytes from 0: side 2, place 3 gives 10 + 2 = 12, hence bytes 62, 82
      // and 102 of the three tables.
      const std::size_t at = (S - 1) * 10 + (k - 1);
      PutU8(b, kSetupOrder + at, static_cast<std::uint8_t>(g.BattingOrder[S][k]));
      PutU8(b, kSetupOrderPos + at, static_cast<std::uint8_t>(g.BattingOrderPosition[S][k]));
      PutU8(b, kSetupAtPos + at, static_cast<std::uint8_t>(g.PlayerAtPosition[S][k]));
    }
    for (std::size_t e = 1; e <= kCarriedBoxEntries; ++e)
      PutU8(b, kSetupBox + (S - 1) * 21 + e, g.PitchersUsedList[S][e]);
    for (std::size_t i = 1; i <= 100; ++i) {
      PutU8(b, kSetupState + (S - 1) * 100 + (i - 1), static_cast<std::uint8_t>(g.LineupSpotCode[S][i]));
      // Any nonzero mark is reduced to 1, the largest value GameSetupValid lets through.
      PutU8(b, kSetupUnavailable + (S - 1) * 100 + (i - 1), static_cast<std::uint8_t>(w.PlayerUnavailable[S][i] != 0));
    }
    // This may be more than the 20 entries sent above; ApplyGameSetup lowers it to what travelled.
    PutU8(b, kSetupBoxCount + S - 1, static_cast<std::uint8_t>(std::clamp(g.PitchersUsedCount[S], 0, 255)));
    PutU8(b, 366 + S, static_cast<std::uint8_t>(g.CurrentBattingPlace[S]));
    b[571 + S] = static_cast<std::uint8_t>(g.SideUsesDh[S] == "Y" ? 'Y' : 'N');
  }
  // The year takes bytes 118 and 119, between the position table, which ends at 109, and the
  // pitcher lists.
  PutI16(b, 118, static_cast<std::int16_t>(g.pitchModel.GameSeasonYear));
  PutU8(b, 364, static_cast<std::uint8_t>(g.BattingSide));
  PutU8(b, 365, static_cast<std::uint8_t>(g.FieldingSide));
  PutU8(b, 366, 2);
  for (int base = 1; base <= 3; ++base) {
    const int r = g.Runners.RunnerOnBase(base);
    // A runner outside roster places 1..100 goes as 0, an empty base; without the test the
    // narrowing to a byte could turn him into another player.
    PutU8(b, kSetupRunners + static_cast<std::size_t>(base - 1), static_cast<std::uint8_t>(r >= 1 && r <= 100 ? r : 0));
  }
  PutU8(b, 574, static_cast<std::uint8_t>(p.settings->record.Get(setting::ShowPitchCount)));
  b[575] = static_cast<std::uint8_t>(g.GameDayNight == "N" ? 'N' : 'D');
  PutU8(b, 576, p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats]);
  return b;
}

// Reads and compares without changing anything, so a refused setup leaves the client as it was.
bool GameSetupValid(const Program& p, const Bytes& b) {
  const FieldReader f(b);
  // The size is tested before any field is read; the reads below go as far as byte 575.
  if (b.size() < kGameSetupSize) return false;
  if (!NetTeamNumber(f.U8(0)) || !NetTeamNumber(f.U8(1))) return false;
  // Each computer has a side of its own, so the same side twice is refused.
  if (!f.In(2, 1, 2) || !f.In(3, 1, 2) || f.U8(2) == f.U8(3)) return false;
  if (!f.YesNo(4) || !f.YesNo(13) || (f.Char(47) != 'L' && f.Char(47) != 'E')) return false;
  if (f.Char(575) != 'D' && f.Char(575) != 'N') return false;
  const int park = f.I16(5);
  // The number must be an index into BallparkTable other than 0: a table of size 31 would allow
  // 1..30.
  if (park < 1 || static_cast<std::size_t>(park) >= p.catalog->BallparkTable.size()) return false;
  if (!f.In(7, 0, 2) || !f.In(8, 0, 3)) return false;
  if (!f.In(9, 0, 12) || !f.In(10, 0, 31)) return false;
  // Three outs are allowed, so a setup taken between the last out and the change of sides still
  // passes.
  if (!f.In(11, 1, kMaxInnings) || !f.In(12, 0, 3)) return false;
  if (!f.In(364, 1, 2) || !f.In(365, 1, 2) || f.U8(364) == f.U8(365)) return false;
  for (int s = 1; s <= 2; ++s) {
    const auto S = static_cast<std::size_t>(s);
    if (!f.In(47 + S, 1, kLastBattingPlace) || !f.In(366 + S, 1, kLastBattingPlace) || !f.YesNo(571 + S)) return false;
    const std::size_t at = (S - 1) * 10;
    // 0 is allowed in these lists, while the batting places tested above must be at least 1.
    if (!f.AllIn(kSetupOrder + at, 10, 0, kRosterSize) || !f.AllIn(kSetupOrderPos + at, 10, 0, kLastPlacePosition) ||
        !f.AllIn(kSetupAtPos + at, 10, 0, kRosterSize))
      return false;
    if (!f.AllIn(kSetupBox + (S - 1) * 21 + 1, kCarriedBoxEntries, 0, kRosterSize)) return false;
    if (!f.In(kSetupBoxCount + S - 1, 0, kMaxPitchersUsed)) return false;
    if (!f.AllIn(kSetupUnavailable + (S - 1) * 100, 100, 0, 1)) return false;
  }
  return true;
}

// Puts the client on its side after ApplyGameSetup and tells whether it enters a game already
// under way. On false the side and team have been set, and the steps that open a resumed game have
// not run.
bool ClientAfterSetUp(Program& p) {
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  if (g.NetRemoteSide == 1 || g.NetRemoteSide == 2) {
    // The side that is remote to the host is the client's own, so NetRemoteSide becomes the
    // client's slot and local side. Any value but 1 or 2 leaves slot and team alone.
    w.TeamSlot = g.InternetLocalSide = g.NetRemoteSide;
    w.CurrentTeam = w.SlotTeamNumber[static_cast<std::size_t>(w.TeamSlot)];
  }
  // Play that has begun counts as resumed whatever the host's flag said: one out in the first
  // inning is enough, while inning 1 with no outs needs the flag.
  if (g.Outs > 0 || g.Inning > 1) p.session.ResumedGameFlag = 1;
  if (p.session.ResumedGameFlag != 1) return false;
  p.session.InternetClientFlag = "Y";
  p.session.GameUnderway = "Y";
  g.driver.PlayCallSide = "DEFENSE";
  p.Presenter().RefreshPlayBox(p);
  LoadSetupFile(p);
  p.session.GameScreenShown = 1;
  p.session.ResumedGameFlag = 0;
  return true;
}

// Expects bytes that passed GameSetupValid and stores the team, park and side numbers without
// testing them again. The runners and bytes 574 and 576, which that check does not cover, are
// bounded here.
void ApplyGameSetup(Program& p, const Bytes& b) {
  const FieldReader f(b);
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  CatalogState& c = *p.catalog;
  g.driver.PlayCallSide = "DEFENSE";
  // Further down just the first `count` places of each list are written, so entries of an earlier
  // game would otherwise stay behind them.
  for (auto& side : g.PitchersUsedList) side.fill(0);
  g.GamePitchCount = {};
  // Both resets come before the host's values are stored; run afterwards, they could wipe out what
  // the message brought.
  InitGameSession(p);
  ResetPlayState(p);
  p.session.GameUnderway = "N";
  p.session.GameInProgress = "Y";
  // The team, player, manager and fatigue messages find their teams through these two numbers, so
  // they have to be set before those arrive.
  w.SlotTeamNumber[1] = f.U8(0);
  w.SlotTeamNumber[2] = f.U8(1);
  g.BattingSide = f.U8(364);
  g.FieldingSide = f.U8(365);
  g.CallingTeamSide = g.FieldingSide;
  g.GameDayNight = Flag(f.Char(575));
  const int show = f.U8(574);
  p.settings->record.Set(setting::ShowPitchCount, static_cast<std::uint8_t>(show == 1 ? 1 : 0));
  p.session.ResumedGameFlag = f.Char(13) == 'Y' ? 1 : 0;
  for (int s = 1; s <= 2; ++s) {
    const auto S = static_cast<std::size_t>(s);
    g.PitcherBattingSlot[S] = f.U8(47 + S);
    g.SideUsesDh[S] = Flag(f.Char(571 + S));
  }
  g.DhInUse = Flag(f.Char(4));
  // The names keep the host's point of view: if the host sends 1 as its remote side, the client
  // gets NetRemoteSide 1, InternetLocalSide 1 and NetLocalSide 2.
  g.NetRemoteSide = g.InternetLocalSide = f.U8(2);
  const int hide = f.U8(576);
  // Any other byte leaves the option as ReceiveRules stored it.
  if (hide == 0 || hide == 1) p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = static_cast<std::uint8_t>(hide);
  g.NetLocalSide = g.NetRemoteSide == 1 ? 2 : 1;
  // With these two flags IsHost is false, so the Send functions of the setup do nothing on this
  // computer.
  p.session.InternetClientFlag = "Y";
  p.session.InternetHostFlag = "N";
  c.ParkNumber = f.I16(5);
  c.ParkPhotoKind = f.U8(7);
  c.ParkEra = f.U8(8);
  // Called once the park number, photo kind and era are the host's; earlier, it would still see
  // the client's previous park.
  FindParkConfiguration(p);
  g.ScheduleMonth = f.U8(9);
  g.pitchModel.GameSeasonYear = f.I16(118);
  g.ScheduleDay = f.U8(10);
  g.Weather.Temperature = f.I16(14);
  // The weather texts travel in fields of 15 characters, so the blanks at their ends are taken
  // off.
  g.Weather.Precipitation = Trim(f.Text(32, 15));
  g.Weather.WindSpeed = f.U8(16);
  g.Weather.WindDirection = Trim(f.Text(17, 15));
  p.session.GameKind = f.Char(47) == 'E' ? "E" : "L";
  g.Inning = f.U8(11);
  g.Outs = f.U8(12);
  for (int base = 1; base <= 3; ++base) {
    const int r = f.U8(kSetupRunners + static_cast<std::size_t>(base - 1));
    // A byte above 100 names no roster place and is stored as an empty base.
    g.Runners.RunnerOnBase(base) = r >= 1 && r <= 100 ? r : 0;
  }
  for (int s = 1; s <= 2; ++s) {
    const auto S = static_cast<std::size_t>(s);
    g.CurrentBattingPlace[S] = f.U8(366 + S);
    for (std::size_t k = 1; k <= 10; ++k) {
      const std::size_t at = (S - 1) * 10 + (k - 1);
      g.BattingOrder[S][k] = f.U8(kSetupOrder + at);
      g.BattingOrderPosition[S][k] = f.U8(kSetupOrderPos + at);
      g.PlayerAtPosition[S][k] = f.U8(kSetupAtPos + at);
    }
    for (std::size_t i = 1; i <= 100; ++i) {
      g.LineupSpotCode[S][i] = f.U8(kSetupState + (S - 1) * 100 + (i - 1));
      w.PlayerUnavailable[S][i] = f.U8(kSetupUnavailable + (S - 1) * 100 + (i - 1));
    }
    // Only 20 entries travel: a longer list (a resumed game) is held to those.
    const int count = std::min(f.U8(kSetupBoxCount + S - 1), kCarriedBoxEntries);
    // With 25 pitchers used on the host, the client gets a count of 20 and entries 1..20; the
    // count never points past the entries received.
    g.PitchersUsedCount[S] = count;
    for (int e = 1; e <= count; ++e)
      g.PitchersUsedList[S][static_cast<std::size_t>(e)] = static_cast<std::uint8_t>(f.U8(kSetupBox + (S - 1) * 21 + static_cast<std::size_t>(e)));
  }
  for (int s = 1; s <= 2; ++s) {
    for (int i = 1; i <= 100; ++i) {
      const PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)];
      int& rest = w.NeedsRest[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)];
      // Cleared first, so a mark from an earlier game does not outlast this setup.
      rest = 0;
      // The limit is one and a half times the durability but at least 5 games: durability 2 gives
      // 3, raised to 5, and durability 8 gives 12. Places without a team, or with a player of
      // another team, keep 0.
      if (r.PlayerTeamNumber == w.SlotTeamNumber[static_cast<std::size_t>(s)] && r.PlayerTeamNumber != 0 &&
          r.ConsecutiveGamesCaught >= std::max(r.Durability * 1.5, 5.0))
        rest = 1;
    }
  }
  for (int s = 1; s <= 2; ++s) {
    // CurrentTeam follows the side being worked on and stays on side 2's team after the loop;
    // ClientAfterSetUp points it at the client's own team.
    w.CurrentTeam = w.SlotTeamNumber[static_cast<std::size_t>(s)];
    SetPlayerUsageFlags(p, s);
  }
  // Saved after the fields above are in place, because ClientAfterSetUp calls LoadSetupFile when
  // the game is a resumed one.
  SaveSetupFile(p);
  PrepareParkLayout(p);
  SetPreviousFourDates(p);
}

void SendGameData(Program& p) {
  if (!IsHost(p)) return;
  Send(p, RecordMessage(K::GameData, GameSetupBytes(p)));
  // The host plays its NetLocalSide. ApplyGameSetup gives the client's InternetLocalSide the
  // remote side instead, so each computer has its own.
  p.game->InternetLocalSide = p.game->NetLocalSide;
}

bool ReceiveGameData(Program& p, std::string_view message) {
  const Bytes b = SlotBytes(K::GameData, message);
  // The whole record is checked first, since ApplyGameSetup begins by resetting the session and
  // has no way back.
  if (!GameSetupValid(p, b)) return false;
  ApplyGameSetup(p, b);
  return true;
}

// ---- TEAMGAMEDATA --------------------------------------------------------------------

void SendTeamGameData(Program& p) {
  if (!IsHost(p)) return;
  const auto& t = p.directory->TeamTable;
  const WorkingSet& w = *p.working;
  auto team = [&](int s) -> const TeamRecord& {
    const int n = w.SlotTeamNumber[static_cast<std::size_t>(s)];
    // A slot without a valid team number sends table entry 0, so the message still has two records
    // and side 2 stays in its place.
    return t[static_cast<std::size_t>(NetTeamNumber(n) ? n : 0)];
  };
  Send(p, TeamGameDataMessage(team(1), team(2)));
}

bool ReceiveTeamGameData(Program& p, std::string_view message) {
  WorkingSet& w = *p.working;
  for (int s = 1; s <= 2; ++s) {
    const int n = w.SlotTeamNumber[static_cast<std::size_t>(s)];
    if (!NetTeamNumber(n)) return false;  // GAMEDATA did not come first
  }
  // Storing starts after both numbers have passed, so a bad side 2 cannot leave side 1's team
  // replaced.
  for (int s = 1; s <= 2; ++s) {
    const int n = w.SlotTeamNumber[static_cast<std::size_t>(s)];
    TeamRecord t = TeamOfMessage(message, s);
    RepairTeamRecord(t, n);
    // Goes into the client's own directory under the host's team number, replacing the team held
    // there until RestoreClientLeague puts the table back.
    p.directory->TeamTable[static_cast<std::size_t>(n)] = std::move(t);
  }
  return true;
}

// ---- PLAYERGAMEDATA ------------------------------------------------------------------

void SendPlayerGameData(Program& p, int slot, int rosterIndex) {
  // One call sends one player, so both full rosters take 200 calls. Side 2's place 100 should go
  // last, as its arrival makes the client rate the fielders.
  if (!IsHost(p) || slot < 1 || slot > 2 || rosterIndex < 1 || rosterIndex > 100) return;
  const WorkingSet& w = *p.working;
  const auto s = static_cast<std::size_t>(slot), i = static_cast<std::size_t>(rosterIndex);
  Send(p, PlayerGameDataMessage(w.PlayerTable[s][i], w.PlayerExtraTable[s][i], slot, rosterIndex));
}

namespace {

// Whether the player may play on the game's date: his window of the season and his
// inactive periods in a league game with transaction dates, his injury always.
// Inactive periods without a stop date run to the end of the year (repaired in `r`).
struct Availability {
  bool available = true;
  // Set for the season window and the inactive periods, not for an injury.
  bool byDate = false;
};

// Applies the season window, then the inactive periods, then the injury. Without `useDates` just
// the injury counts and the periods in `r` are not repaired.
Availability AvailabilityOn(PlayerRecord& r, int month, int day, bool useDates) {
  Availability a;
  if (useDates) {
    // Both ends of the window belong to it: from 6/15, a game on 6/14 is too early and one on 6/15
    // is allowed.
    if (month < r.AvailableFromMonth || (month == r.AvailableFromMonth && day < r.AvailableFromDay)) a.available = false;
    if (month > r.AvailableToMonth || (month == r.AvailableToMonth && day > r.AvailableToDay)) a.available = false;
    for (std::size_t k = 0; k < 5; ++k) {
      // A period from 8/10 without a full stop date becomes 8/10 to 12/31. This runs even for a
      // player already ruled out, so the stored record is repaired either way.
      if (r.InactiveStartMonth[k] != 0 && r.InactiveStartDay[k] != 0 &&
          (r.InactiveStopMonth[k] == 0 || r.InactiveStopDay[k] == 0)) {
        r.InactiveStopMonth[k] = 12;
        r.InactiveStopDay[k] = 31;
      }
    }
    if (a.available) {
      // Month * 100 + day puts dates of one year in order as plain numbers: July 4 is 704 and
      // comes before 810.
      const int today = month * 100 + day;
      for (std::size_t k = 0; k < 5; ++k) {
        if (r.InactiveStartMonth[k] == 0 || r.InactiveStartDay[k] == 0 || r.InactiveStopMonth[k] == 0 ||
            r.InactiveStopDay[k] == 0)
          continue;
        const int start = r.InactiveStartMonth[k] * 100 + r.InactiveStartDay[k];
        const int stop = r.InactiveStopMonth[k] * 100 + r.InactiveStopDay[k];
        // Start and stop days are both inactive. A period whose stop lies before its start, such
        // as 1110 to 215, rules nobody out.
        if (start <= stop && start <= today && today <= stop) a.available = false;
      }
    }
    // Taken before the injury test, so that an injury does not count as a date reason.
    a.byDate = !a.available;
  }
  // The player is back on the until-date itself. An until-date of 0/0 means no injury, since no
  // month or day is below 0.
  if (month < r.InjuredUntilMonth || (month == r.InjuredUntilMonth && day < r.InjuredUntilDay)) a.available = false;
  return a;
}

}  // namespace

bool ReceivePlayerGameData(Program& p, std::string_view message) {
  // Characters 6221..6223 and 6224..6226 follow the two player records. NumberField gives -1 for
  // anything that is not a number, which the range test then refuses.
  const int slot = NumberField(message, 6221), index = NumberField(message, 6224);
  if (slot < 1 || slot > 2 || index < 1 || index > 100) return false;
  WorkingSet& w = *p.working;
  const GameState& g = *p.game;
  const auto s = static_cast<std::size_t>(slot), i = static_cast<std::size_t>(index);
  PlayerRecord r = PlayerOfMessage(message);
  std::int16_t rosterEntry = 1;
  PlayerAllPlacesPass(r, rosterEntry);
  RepairPhotoFileName(r);
  // The rule comes from RULES and the game kind from GAMEDATA, as does the date used below, so
  // both messages must have been stored by now.
  const bool useDates = p.rules->LeagueRules.UseTransactionDates == 1 && p.session.GameKind != "E";
  // Works on `r` before it is moved into the table, so the repaired stop dates are stored with the
  // player.
  const Availability a = AvailabilityOn(r, g.ScheduleMonth, g.ScheduleDay, useDates);
  w.PlayerOutByDate[s][i] = a.byDate ? 1 : 0;
  if (!a.available) {
    // Covers both causes, so an injured player ends with PlayerOutByDate 1 as well. For an
    // available player nothing is cleared: the mark the host sent in GAMEDATA stands.
    w.PlayerUnavailable[s][i] = 1;
    w.PlayerOutByDate[s][i] = 1;
  }
  w.PlayerTable[s][i] = std::move(r);
  w.PlayerExtraTable[s][i] = PlayerExtraOfMessage(message);
  // These two stay on the player just received; ReceiveManager picks its team by this TeamSlot.
  w.TeamSlot = slot;
  w.RosterIndex = index;
  // Side 2's place 100 is taken as the end of the rosters. The ratings wait for it so that they
  // work on the complete tables of both sides.
  if (slot == 2 && index == 100) {
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 100; ++k) {
        const PlayerRecord& pr = w.PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
        if (pr.PlayerTeamNumber != 0 && pr.PlayerTeamNumber == w.SlotTeamNumber[static_cast<std::size_t>(side)])
          RateFieldingPositions(p, side, k);
      }
  }
  return true;
}

// ---- PLAYERPLAYOFFDATA ---------------------------------------------------------------

void SendPlayerPlayoffData(Program& p) {
  if (!IsHost(p)) return;
  const WorkingSet& w = *p.working;
  PlayoffRecords records{};
  // k = 0 is side 1, place 1; k = 99 is side 1, place 100; k = 100 is side 2, place 1.
  // PlayoffOfMessage counts the same way.
  for (std::size_t k = 0; k < records.size(); ++k) records[k] = &w.PlayerPlayoffTable[1 + k / 100][1 + k % 100];
  Send(p, PlayoffDataMessage(records));
}

namespace {

// Other fields of `to` keep their values; a plain assignment would overwrite them too.
void CopyCountingFields(StatLine& to, const StatLine& from) {
  to.AtBats = from.AtBats;
  to.BaseHits = from.BaseHits;
  to.RunsBattedIn = from.RunsBattedIn;
  to.Doubles = from.Doubles;
  to.Triples = from.Triples;
  to.HomeRuns = from.HomeRuns;
  to.Strikeouts = from.Strikeouts;
  to.BasesOnBalls = from.BasesOnBalls;
}

}  // namespace

// The start copy takes the fields the game's playoff line is worked out from and
// no others.
void CopyPlayoffStartFields(PlayoffStatsRecord& to, const PlayoffStatsRecord& from) {
  for (std::size_t k = 0; k < to.PlayoffBattingLines.size(); ++k)
    CopyCountingFields(to.PlayoffBattingLines[k], from.PlayoffBattingLines[k]);
  for (std::size_t k = 0; k < to.PlayoffPitchingLines.size(); ++k)
    CopyCountingFields(to.PlayoffPitchingLines[k], from.PlayoffPitchingLines[k]);
  to.PlayoffBattingExtras.BatterRuns = from.PlayoffBattingExtras.BatterRuns;
  to.PlayoffBattingExtras.StolenBases = from.PlayoffBattingExtras.StolenBases;
  to.PlayoffBattingExtras.CaughtStealing = from.PlayoffBattingExtras.CaughtStealing;
  to.PlayoffPitchingTotals.PitcherRunsAllowed = from.PlayoffPitchingTotals.PitcherRunsAllowed;
  to.PlayoffPitchingTotals.EarnedRuns = from.PlayoffPitchingTotals.EarnedRuns;
  to.PlayoffPitchingTotals.BattersFaced = from.PlayoffPitchingTotals.BattersFaced;
  to.PlayoffPitchingTotals.OutsPitched = from.PlayoffPitchingTotals.OutsPitched;
  // Stops at nine lines, or sooner if the record holds fewer.
  for (std::size_t k = 0; k < 9 && k < to.PlayoffFieldingLines.size(); ++k) {
    FieldingLine& t = to.PlayoffFieldingLines[k];
    const FieldingLine& f = from.PlayoffFieldingLines[k];
    t.Assists = f.Assists;
    t.FieldingErrors = f.FieldingErrors;
    t.DoublePlaysTurned = f.DoublePlaysTurned;
    t.GamesAtPosition = f.GamesAtPosition;
    t.Putouts = f.Putouts;
    t.TriplePlaysTurned = f.TriplePlaysTurned;
    t.GreatPlays = f.GreatPlays;
  }
}

bool ReceivePlayerPlayoffData(Program& p, std::string_view message) {
  WorkingSet& w = *p.working;
  GameState& g = *p.game;
  for (int s = 1; s <= 2; ++s)
    for (int i = 1; i <= 100; ++i) {
      const auto S = static_cast<std::size_t>(s), I = static_cast<std::size_t>(i);
      w.PlayerPlayoffTable[S][I] = PlayoffOfMessage(message, s, i);
      // The start copy comes from the record just stored, so both tables begin the game with the
      // host's figures.
      CopyPlayoffStartFields(g.PlayerPlayoffStartTable[s][I], w.PlayerPlayoffTable[S][I]);
    }
  return true;
}

// ---- MANAGER-1 / MANAGER-2 -----------------------------------------------------------

void SendManager(Program& p, int slot) {
  if (!IsHost(p) || slot < 1 || slot > 2) return;
  const int team = p.working->SlotTeamNumber[static_cast<std::size_t>(slot)];
  // Without a valid team there is no table entry to send, and the client gets no manager message
  // at all.
  if (!NetTeamNumber(team)) return;
  Send(p, ManagerMessage(slot, p.directory->ManagerTable[static_cast<std::size_t>(team)]));
}

// Nothing read from the message tells the side: the record goes to the team of the current
// TeamSlot. ReceivePlayerGameData and ClientAfterSetUp both set that slot, so it matters which of
// them ran last.
bool ReceiveManager(Program& p, std::string_view message) {
  const WorkingSet& w = *p.working;
  if (w.TeamSlot < 1 || w.TeamSlot > 2) return false;
  const int team = w.SlotTeamNumber[static_cast<std::size_t>(w.TeamSlot)];
  if (!NetTeamNumber(team)) return false;
  p.directory->ManagerTable[static_cast<std::size_t>(team)] = ManagerOfMessage(message);
  return true;
}

// ---- PRE-GAME-PBPLINES ---------------------------------------------------------------

namespace {

// Fills bytes 2..132 of the 143-byte entry. Bytes 0, 1 and 133..142 are not written and stay 0 in
// a fresh buffer.
void PutLogEntry(Bytes& b, std::size_t at, const PlayLogEntry& e) {
  PutU8(b, at + 2, e.LogInning);
  PutU8(b, at + 3, e.LogBalls);
  PutU8(b, at + 4, e.LogStrikes);
  PutU8(b, at + 5, e.LogOuts);
  PutU8(b, at + 6, e.LogBatter);
  PutU8(b, at + 7, e.LogBattingSide);
  PutU8(b, at + 8, e.LogScore[0]);
  PutU8(b, at + 9, e.LogScore[1]);
  PutText(b, at + 10, 3, e.LogBases);
  PutText(b, at + 13, 120, e.LogText);
}

}  // namespace

// The carried fields of a log entry (its first and last field stay the client's).
bool LogEntryValid(const Bytes& b, std::size_t at) {
  const FieldReader f(b);
  // 0 passes for both batter and side, so the zero-filled entries of a short log are accepted.
  return f.In(at + 6, 0, 100) && f.In(at + 7, 0, 2);
}

// Sets the carried fields one by one instead of replacing the entry, which leaves the client's
// other fields intact. The offsets must match those of PutLogEntry.
void TakeLogEntry(PlayLogEntry& e, const Bytes& b, std::size_t at) {
  const FieldReader f(b);
  e.LogInning = static_cast<std::uint8_t>(f.U8(at + 2));
  e.LogBalls = static_cast<std::uint8_t>(f.U8(at + 3));
  e.LogStrikes = static_cast<std::uint8_t>(f.U8(at + 4));
  e.LogOuts = static_cast<std::uint8_t>(f.U8(at + 5));
  e.LogBatter = static_cast<std::uint8_t>(f.U8(at + 6));
  e.LogBattingSide = static_cast<std::uint8_t>(f.U8(at + 7));
  e.LogScore[0] = static_cast<std::uint8_t>(f.U8(at + 8));
  e.LogScore[1] = static_cast<std::uint8_t>(f.U8(at + 9));
  e.LogBases = f.Text(at + 10, 3);
  e.LogText = f.Text(at + 13, 120);
}

// Gives code outside this unit the same entry layout, as PutLogEntry itself is local to it.
void PutLogEntryAt(Bytes& b, std::size_t at, const PlayLogEntry& e) { PutLogEntry(b, at, e); }

void SendPregamePbpLines(Program& p) {
  if (!IsHost(p)) return;
  GameState& g = *p.game;
  Bytes b(kPregameLogSize, 0);
  // Held to 32767, the most a signed 16-bit field can carry without turning negative, which the
  // client would refuse.
  PutI16(b, 0, static_cast<std::int16_t>(std::clamp(g.PlayLogCount, 0, 32767)));
  // Entry 1 starts at byte 2, entry 2 at 145 and entry 220 at 31319, ending exactly at the
  // record's 31462 bytes. Places past the end of the table stay zero.
  for (int k = 1; k <= kCarriedPlayLogEntries; ++k)
    if (static_cast<std::size_t>(k) < g.PlayLogTable.size())
      PutLogEntry(b, 2 + kPlayLogEntrySize * static_cast<std::size_t>(k - 1), g.PlayLogTable[static_cast<std::size_t>(k)]);
  Send(p, RecordMessage(K::PregamePbpLines, b));
}

bool ReceivePregamePbpLines(Program& p, std::string_view message) {
  const Bytes b = SlotBytes(K::PregamePbpLines, message);
  const int count = FieldReader(b).I16(0);
  if (count < 0 || count > kMaxPlayLogEntries) return false;
  // All 220 entries are checked before the first is stored, so a bad one cannot leave the log half
  // replaced.
  for (int k = 1; k <= kCarriedPlayLogEntries; ++k)
    if (!LogEntryValid(b, 2 + kPlayLogEntrySize * static_cast<std::size_t>(k - 1))) return false;
  GameState& g = *p.game;
  g.PlayLogCount = count;
  for (int k = 1; k <= kCarriedPlayLogEntries; ++k)
    TakeLogEntry(PlayLogAt(g, k), b, 2 + kPlayLogEntrySize * static_cast<std::size_t>(k - 1));
  return true;
}

// ---- ABTEXT --------------------------------------------------------------------------

void SendAtBatText(Program& p, int side) {
  if (!IsHost(p) || side < 1 || side > 2) return;
  const GameState& g = *p.game;
  // One byte for the side and 14 * 100 cells of 20 characters make the 28001 bytes. Roster place 1
  // of cycle 2 starts at byte 1 + 20 * 100 = 2001.
  Bytes b(kScoresheetTextSize, 0);
  b[0] = static_cast<std::uint8_t>(side);
  for (int c = 1; c <= kCarriedScoresheetCycles; ++c)
    for (int r = 1; r <= 100; ++r)
      PutText(b, 1 + kScoresheetCellWidth * static_cast<std::size_t>((c - 1) * 100 + (r - 1)), kScoresheetCellWidth,
              g.ScoresheetNotation.At(c, side, r));
  Send(p, RecordMessage(K::AbText, b));
}

bool ReceiveAtBatText(Program& p, std::string_view message) {
  const Bytes b = SlotBytes(K::AbText, message);
  // The side comes from the message itself, so the two sides' texts may arrive in either order.
  const int side = b[0];
  if (side < 1 || side > 2) return false;
  GameState& g = *p.game;
  for (int c = 1; c <= kCarriedScoresheetCycles; ++c)
    for (int r = 1; r <= 100; ++r) {
      std::string cell = TrimRight(GetText(b, 1 + kScoresheetCellWidth * static_cast<std::size_t>((c - 1) * 100 + (r - 1)),
                                           kScoresheetCellWidth));
      // An empty cell still replaces old text, which clears what the host no longer has; a cell
      // empty on both computers is not assigned.
      if (!cell.empty() || !g.ScoresheetNotation.At(c, side, r).empty()) g.ScoresheetNotation.At(c, side, r) = std::move(cell);
    }
  return true;
}

// ---- TIRED ---------------------------------------------------------------------------

Bytes FatigueBytes(Program& p) {
  const WorkingSet& w = *p.working;
  // Counts take bytes 0..399, limits 400..799 and the available flags 800..999. Side 2, place 5 is
  // k = 104: bytes 208, 608 and 904.
  Bytes b(kFatigueSize, 0);
  for (std::size_t s = 1; s <= 2; ++s)
    for (std::size_t r = 1; r <= 100; ++r) {
      const std::size_t k = (s - 1) * 100 + (r - 1);
      // Held to 0..32767 because ReceiveTired refuses the whole message over one negative number.
      PutI16(b, 2 * k, static_cast<std::int16_t>(std::clamp(w.EstimatedPitchCount[s][r], 0, 32767)));
      PutI16(b, 400 + 2 * k, static_cast<std::int16_t>(std::clamp(w.PitchCountLimit[s][r], 0, 32767)));
      // Available today: not resting and not past his limits.
      PutU8(b, 800 + k, static_cast<std::uint8_t>(w.EstimatedPitchCount[s][r] > 0 && w.UsageLimitReached[s][r] == 0));
    }
  return b;
}

void SendTired(Program& p) {
  if (!IsHost(p)) return;
  Send(p, RecordMessage(K::Tired, FatigueBytes(p)));
}

namespace {

int MonthFactorGames(int games, int fromMonth, int toMonth) {
  auto scaled = [](int v, double f) { return static_cast<int>(RoundHalfEven(v * f)); };
  switch (fromMonth) {
    case 5: games = scaled(games, 0.9); break;
    case 6: games = scaled(games, 0.75); break;
    case 7: games = scaled(games, 0.6); break;
    case 8: games = scaled(games, 0.4); break;
    case 9: games = scaled(games, 0.25); break;
    default: break;
  }
  switch (toMonth) {
    case 5: games = scaled(games, 0.25); break;
    case 6: games = scaled(games, 0.4); break;
    case 7: games = scaled(games, 0.6); break;
    case 8: games = scaled(games, 0.75); break;
    case 9: games = scaled(games, 0.9); break;
    default: break;
  }
  // Never below 45: 163 games from September give 41, which is raised to 45.
  return std::max(games, 45);
}

}  // namespace

// One game is added before the months are applied, so an era of 162 games starts from 163.
int ClientSeasonGames(int eraGames, int fromMonth, int toMonth) { return MonthFactorGames(eraGames + 1, fromMonth, toMonth); }

double ClientPitchesPerBatter(const PlayerRecord& r) {
  const StatLine& left = BlockLine(r.SplitPitchingLines, 1, 1);
  const StatLine& right = BlockLine(r.SplitPitchingLines, 2, 1);
  // Walks and strikeouts of both split lines as a share of the batters faced. The 1 added below
  // keeps a pitcher who has faced nobody from dividing by zero.
  const double q = static_cast<double>(left.BasesOnBalls + left.Strikeouts + right.BasesOnBalls + right.Strikeouts) /
                   (r.PitchingTotals[0].BattersFaced + 1);
  // 200 walks and strikeouts against 799 batters give q = 0.25 and 3.75 pitches. A share below
  // 0.125 stays at 3.0, and one above a third at 4.25.
  return std::clamp(2.25 + 1.5 * (q / 0.25), 3.0, 4.25);
}

bool ReceiveTired(Program& p, std::string_view message) {
  const Bytes b = SlotBytes(K::Tired, message);
  const FieldReader f(b);
  // The 200 players of both sides are checked before any is stored, so a refused message leaves
  // the old counts whole.
  for (std::size_t k = 0; k < 200; ++k)
    if (f.I16(2 * k) < 0 || f.I16(400 + 2 * k) < 0 || !f.In(800 + k, 0, 1)) return false;
  WorkingSet& w = *p.working;
  GameState& g = *p.game;
  for (std::size_t s = 1; s <= 2; ++s)
    for (std::size_t r = 1; r <= 100; ++r) {
      const std::size_t k = (s - 1) * 100 + (r - 1);
      w.EstimatedPitchCount[s][r] = f.I16(2 * k);
      w.PitchCountLimit[s][r] = f.I16(400 + 2 * k);
    }
  const int own = g.NetRemoteSide;
  // Season games and pitches per batter are worked out for the client's own side alone, from the
  // player records already received.
  if (own == 1 || own == 2) {
    const auto S = static_cast<std::size_t>(own);
    const int team = w.SlotTeamNumber[S];
    for (std::size_t r = 1; r <= 100; ++r) {
      const PlayerRecord& pr = w.PlayerTable[S][r];
      // A place without a team, or one still holding another team's player, keeps its old figures.
      if (pr.PlayerTeamNumber == 0 || pr.PlayerTeamNumber != team) continue;
      const int era = EraSeasonGamesOf(p.era->EraTable, pr.StatLeague, pr.StatYear);
      w.PlayerSeasonGames[S][r] = ClientSeasonGames(era, pr.AvailableFromMonth, pr.AvailableToMonth);
      w.OverallPitchesPerBatter[S][r] = ClientPitchesPerBatter(pr);
    }
  }
  // Each player's value and rating for his slot, from his record as received.
  const int slot = w.TeamSlot, index = w.RosterIndex;
  // TeamSlot and RosterIndex are moved to each player before SetSalaryValue is called for him, so
  // they agree with the arguments it gets.
  for (int s = 1; s <= 2; ++s)
    for (int r = 1; r <= 100; ++r) {
      const PlayerRecord& pr = w.PlayerTable[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)];
      if (pr.PlayerTeamNumber == 0 || pr.PlayerTeamNumber != w.SlotTeamNumber[static_cast<std::size_t>(s)]) continue;
      w.TeamSlot = s;
      w.RosterIndex = r;
      SetSalaryValue(p, s, r, pr);
    }
  // Put back because TeamSlot still has a meaning after this message: ReceiveManager files its
  // record by it.
  w.TeamSlot = slot;
  w.RosterIndex = index;
  return true;
}

}  // namespace bb

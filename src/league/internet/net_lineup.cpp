/*
 * Turns the locally managed side's lineup into a fixed-size record, sends it to the peer, and
 * applies the record that comes back for the other side. A change code and a mound-trip mark
 * travel with the tables, and both are cleared once SendLineup has run, so a change is reported
 * once. ReceiveLineup checks the whole record with LineupValid before it writes game state, then
 * refreshes the display and announces the change. The host is the authority: it charges mound
 * trips, keeps the list of pitchers used and answers with an update during a game, while the
 * client copies the host's tables for both sides.
 */
#include "league/internet/net_lineup.h"

#include <algorithm>
#include <string>

#include "engine/session/game_state.h"
#include "engine/session/scoring/play_line_display.h"
#include "engine/session/ports/presentation_port.h"
#include "league/internet/net_link.h"
#include "league/internet/net_records.h"
#include "league/internet/net_setup.h"
#include "league/internet_messages.h"
#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "roster/roster_window_model.h"

namespace bb {
namespace {

using K = NetKey;

// Byte offsets into the record, which LineupBytes, LineupValid and ReceiveLineup must all agree
// on. Tables for both sides lie back to back. The warm-up table gives each side 101 bytes and
// leaves the first unused, so player 5 of side 2 is at 30 + 101 + 5 = 136; the other player tables
// are packed from zero.
constexpr std::size_t kOrder = 0, kOrderPos = 10, kAtPos = 20, kWarm = 30, kState = 232, kBoxCount = 432,
                      kBoxList = 434, kPitcherSlot = 474, kRunners = 475, kDh = 478, kCode = 480, kTrip = 481,
                      kDhSlot = 482, kPinchRun = 484, kPinchHit = 485, kMarker = 486, kUnavailable = 487;

// Roster indexes run from 1 to 100, and anything outside becomes 0, the value for no player, so a
// stray index can't make the peer refuse the record.
std::uint8_t Roster(int v) { return static_cast<std::uint8_t>(v >= 1 && v <= 100 ? v : 0); }
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
// The client flag wins if both flags are set, so a computer that has joined a game never acts as
// host.
bool OnHost(const Program& p) { return p.session.InternetHostFlag == "Y" && p.session.InternetClientFlag != "Y"; }

// Position 1 is the pitcher. Only places 1 to 9 are searched, as place 10 is where a pitcher who
// doesn't bat is kept.
bool PitcherBats(const GameState& g, std::size_t s) {
  for (std::size_t k = 1; k <= 9; ++k)
    if (g.BattingOrderPosition[s][k] == 1) return true;
  return false;
}

// The warm-up count a reliever needs: more for a pitcher who mostly starts.
int CountNeeded(const PlayerRecord& r) {
  const PitchingTotalsLine& t = r.PitchingTotals[0];
  // The added 1 avoids a division by zero and also holds the share down for short records: 30
  // starts in 30 games give 30/31 = 0.97 and need 4 steps, but 10 in 10 give 10/11 = 0.91 and need
  // 3.
  const double share = static_cast<double>(t.GamesStarted) / (t.GamesPitched + 1);
  return share > 0.95 ? 4 : share > 0.75 ? 3 : 2;
}

}  // namespace

// One step of every warming pitcher of both sides (a mound trip's time).
void WarmUpStep(Program& p) {
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  for (std::size_t s = 1; s <= 2; ++s)
    for (std::size_t i = 1; i <= 100; ++i) {
      // State 0 means not warming. States 1 and 2 both go on counting, so a reliever left throwing
      // after he is ready still tires.
      if (g.BullpenWarmState[s][i] == 0) continue;
      // The count is stored in one byte, so it stops at 255 instead of wrapping to 0, which would
      // start the tiring steps again.
      const int count = std::min(g.BullpenWarmCount[s][i] + 1, 255);
      g.BullpenWarmCount[s][i] = static_cast<std::uint8_t>(count);
      if (count >= CountNeeded(w.PlayerTable[s][i])) g.BullpenWarmState[s][i] = 2;
      int& limit = w.PitchCountLimit[s][i];
      int& estimate = w.EstimatedPitchCount[s][i];
      const bool tiring = count == 9 || count == 14 || count == 19 || count == 24 || count == 29 || count == 34;
      // Six counts, from 9 to 34, each cost five pitches, up to 30 in all. The test keeps the
      // limit from going below zero: 12 falls to 7, then to 2, and stays there.
      if (tiring && limit > 4) {
        limit -= 5;
        estimate -= 5;
        if (estimate <= 4) estimate = 0;
      }
      if (count >= 40) estimate = 0;
    }
}

Bytes LineupBytes(Program& p) {
  GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  const int side = g.InternetLocalSide;
  Bytes b(kLineupMessageSize, 0);
  // Without a valid side the record stays all zeros. LineupValid refuses such a record, because
  // the pitcher's slot must be at least 1.
  if (side < 1 || side > 2) return b;
  const auto S = static_cast<std::size_t>(side);
  const bool host = OnHost(p);
  for (std::size_t k = 1; k <= 10; ++k) {
    b[kOrder + k - 1] = Roster(g.BattingOrder[S][k]);
    b[kOrderPos + k - 1] = Byte(g.BattingOrderPosition[S][k]);
    b[kAtPos + k - 1] = Roster(g.PlayerAtPosition[S][k]);
  }
  for (std::size_t i = 1; i <= 100; ++i) {
    // Only the sender's own side is filled in here; the other side's half stays 0, and the
    // receiver doesn't read it.
    b[kWarm + (S - 1) * 101 + i] = g.BullpenWarmState[S][i];
    b[kUnavailable + i - 1] = Byte(w.PlayerUnavailable[S][i]);
  }
  // Spot codes and the pitchers used go out for both sides, but only from the host; a client
  // leaves them 0 and the host ignores them.
  if (host) {
    for (std::size_t t = 1; t <= 2; ++t) {
      for (std::size_t r = 1; r <= 100; ++r) b[kState + (t - 1) * 100 + r - 1] = Byte(g.LineupSpotCode[t][r]);
      b[kBoxCount + t - 1] = Byte(std::min(g.PitchersUsedCount[t], 20));
      for (std::size_t e = 1; e <= 20; ++e) b[kBoxList + (t - 1) * 20 + e - 1] = g.PitchersUsedList[t][e];
    }
  }
  b[kPitcherSlot] = Byte(g.PitcherBattingSlot[S]);
  for (int base = 1; base <= 3; ++base) b[kRunners + static_cast<std::size_t>(base - 1)] = Roster(g.Runners.RunnerOnBase(base));
  b[kDh + S - 1] = static_cast<std::uint8_t>(g.SideUsesDh[S] == "Y" ? 'Y' : 'N');
  b[kCode] = Byte(g.substitutions.LineupChangeCode);
  // Only a client reports a trip, since the host alone charges it and steps the warm-ups.
  b[kTrip] = host ? 0 : Byte(g.substitutions.MoundTripToReport);
  b[kDhSlot + S - 1] = Byte(g.DhBattingSlot[S]);
  b[kPinchRun] = 0;
  b[kPinchHit] = Byte(g.substitutions.PinchHitterSent);
  b[kMarker] = 99;
  return b;
}

// Settles the side's pitcher slot and designated hitter fields first, because LineupBytes reads
// them straight from the game state.
void SendLineup(Program& p) {
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  const int slot = w.TeamSlot;
  const int s = g.InternetLocalSide;
  if (g.Inning > 1 || g.Outs > 0) p.session.GameUnderway = "Y";
  if (s == 1 || s == 2) {
    const auto S = static_cast<std::size_t>(s);
    // The receiver accepts no slot below 1, so an unset or out-of-range slot becomes 10, outside
    // the nine batting places.
    if (g.PitcherBattingSlot[S] > 10 || g.PitcherBattingSlot[S] <= 0) g.PitcherBattingSlot[S] = 10;
    if (PitcherBats(g, S)) {
      g.SideUsesDh[S] = "N";
      g.DhBattingSlot[S] = 0;
    }
    // Nothing is sent unless the managed side is one of the two sides tied to the link.
    if (s == g.NetLocalSide || s == g.NetRemoteSide) SendToPeer(p, RecordMessage(K::Lineup, LineupBytes(p)));
  }
  w.TeamSlot = p.session.InternetClientFlag == "Y" && (s == 1 || s == 2) ? s : slot;
  // Cleared even when nothing was sent, so a later lineup can't announce an old change or charge
  // the same trip twice.
  g.substitutions.LineupChangeCode = 0;
  g.substitutions.MoundTripToReport = 0;
}

bool LineupValid(const Bytes& b) {
  const FieldReader f(b);
  if (b.size() < kLineupMessageSize) return false;
  if (!f.AllIn(kOrder, 10, 0, kRosterSize) || !f.AllIn(kOrderPos, 10, 0, kLastPlacePosition) ||
      !f.AllIn(kAtPos, 10, 0, kRosterSize))
    return false;
  if (!f.AllIn(kWarm, 202, 0, 2) || !f.AllIn(kUnavailable, 100, 0, 1)) return false;
  if (!f.AllIn(kBoxList, 40, 0, kRosterSize) || !f.In(kBoxCount, 0, 20) || !f.In(kBoxCount + 1, 0, 20)) return false;
  if (!f.In(kPitcherSlot, 1, kLastBattingPlace) || !f.AllIn(kDhSlot, 2, 0, kLastBattingPlace) ||
      !f.In(kPinchRun, 0, kLastBattingPlace))
    return false;
  // 0 means no change to announce; 91 to 99 name a fielding position and 100 a new batter.
  const int code = f.U8(kCode);
  if (code != 0 && (code < 91 || code > 100)) return false;
  if (!f.In(kTrip, 0, 1)) return false;
  // Zero is allowed because the sender writes the flag for its own side only.
  for (std::size_t k = 0; k < 2; ++k)
    if (f.U8(kDh + k) != 0 && !f.YesNo(kDh + k)) return false;
  return true;
}

namespace {

std::string CityOf(Program& p, int side) {
  const int team = p.working->SlotTeamNumber[static_cast<std::size_t>(side)];
  return NetTeamNumber(team) ? Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity) : std::string();
}

void AddNoteLine(Program& p, const std::string& text) {
  GameState& g = *p.game;
  PlayLogEntry& e = PlayLogAt(g, g.PlayLogCount + 1);
  g.PlayLogCount = std::min(g.PlayLogCount + 1, kMaxPlayLogEntries);
  e.LogInning = 199;
  e.LogText = PadField(text, 120);
}

// The announcement of the change the lineup carried.
void Announce(Program& p, int o, int code) {
  GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  const auto O = static_cast<std::size_t>(o);
  auto player = [&](int index) -> const PlayerRecord* {
    return index >= 1 && index <= 100 ? &w.PlayerTable[O][static_cast<std::size_t>(index)] : nullptr;
  };
  const std::string team = CityOf(p, o);
  std::string text;
  bool show = true;
  if (code == 91) {
    if (const PlayerRecord* r = player(g.PlayerAtPosition[O][1])) {
      text = Trim(r->FirstName) + " " + Trim(r->LastName) + " is now pitching for " + team;
      if (OnHost(p) && g.Inning > 0) AddNoteLine(p, ">" + Trim(r->LastName) + " pitching");
    }
    show = OnHost(p);
  } else if (code >= 92 && code <= 99) {
    // The code less 90 is the position: 96 gives position 6.
    const auto position = static_cast<std::size_t>(code - 90);
    if (const PlayerRecord* r = player(g.PlayerAtPosition[O][position])) {
      const auto& abbrev = p.settings->tables.PositionAbbreviations;
      text = Trim(r->ShortName) + " is now playing " + (position < abbrev.size() ? Trim(abbrev[position]) : std::string()) +
             " for " + team;
    }
    // During a game, fielding changes are announced only while side 2 bats; the pitching and
    // batting messages aren't affected.
    if (g.Inning > 0 && g.BattingSide == 1) text.clear();
  } else if (code == 100) {
    const int place = std::clamp(g.CurrentBattingPlace[O], 1, 10);
    if (const PlayerRecord* r = player(g.BattingOrder[O][static_cast<std::size_t>(place)])) {
      text = Trim(r->ShortName) + " is batting for " + team;
      AddNoteLine(p, ">" + Trim(r->LastName) + " batting");
    }
  }
  // The list of play lines is kept to 40 entries; past that the announcement is dropped.
  if (text.empty() || !show || g.PlayLineCount >= 40) return;
  const std::string before = g.PlayLineCount >= 1 ? Trim(g.PlayLines[static_cast<std::size_t>(g.PlayLineCount)]) : std::string();
  ++g.PlayLineCount;
  const auto n = static_cast<std::size_t>(g.PlayLineCount);
  g.PlayLines[n] = PadField(text, 60);
  // An announcement is no play: its line has no animation and no sound cue.
  g.LinePresentation[n] = PlayLinePresentation{};
  // A text equal to the line before it is still stored, but isn't shown a second time.
  if (Trim(text) != before) ShowPlayByPlayLine(p);
}

}  // namespace

// Returns false for a record that fails the checks or a trip that can't be granted, in both cases
// before any lineup table is changed.
bool ReceiveLineup(Program& p, std::string_view message) {
  const Bytes b = SlotBytes(K::Lineup, message);
  if (!LineupValid(b)) return false;
  const FieldReader f(b);
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  const bool host = OnHost(p);
  const int slot = w.TeamSlot;
  if (p.session.InternetClientFlag == "Y") p.session.InternetHostFlag = "N";
  if (g.InternetLocalSide == 0) g.InternetLocalSide = 1;
  // The record describes the sender's side, so it is stored under the side this computer doesn't
  // manage. Both computers must hold opposite sides, or the per-side offsets would point at the
  // half left zero.
  const int o = g.InternetLocalSide == 1 ? 2 : 1;
  const auto O = static_cast<std::size_t>(o);
  const int code = f.U8(kCode);
  // A mound trip the client has none left for is refused, as the local command is.
  const bool trip = host && f.U8(kTrip) == 1;
  const bool limited = p.rules->LeagueRules.LeagueRuleOptions[rule_option::kMoundTrips] != 0;
  if (trip && limited && g.MoundVisitsLeft[O] <= 0) return false;
  g.PitcherBattingSlot[O] = f.U8(kPitcherSlot);
  g.substitutions.PinchHitterSent = f.U8(kPinchHit);
  if (f.U8(kDh + O - 1) != 0) g.SideUsesDh[O] = Flag(f.Char(kDh + O - 1));
  g.DhBattingSlot[O] = f.U8(kDhSlot + O - 1);
  for (std::size_t k = 1; k <= 10; ++k) {
    g.PlayerAtPosition[O][k] = f.U8(kAtPos + k - 1);
    g.BattingOrder[O][k] = f.U8(kOrder + k - 1);
    g.BattingOrderPosition[O][k] = f.U8(kOrderPos + k - 1);
  }
  if (PitcherBats(g, O)) g.DhBattingSlot[O] = 0;
  const int pitcher = g.PlayerAtPosition[O][1];
  // This must run before the warm-up states are overwritten below, as it judges the new pitcher by
  // the state held until now: 0 gives a penalty of 2, and 1 gives 1.
  if (code == 91 && p.rules->LeagueRules.BullpenWarmUpRule == 1 && pitcher >= 1 &&
      g.BullpenWarmState[O][static_cast<std::size_t>(pitcher)] != 2)
    g.ColdRelieverPenalty[O] = 2 - g.BullpenWarmState[O][static_cast<std::size_t>(pitcher)];
  if (f.U8(kMarker) == 99)
    for (std::size_t i = 1; i <= 100; ++i) w.PlayerUnavailable[O][i] = f.U8(kUnavailable + i - 1);
  for (std::size_t i = 1; i <= 100; ++i) {
    g.BullpenWarmState[O][i] = static_cast<std::uint8_t>(f.U8(kWarm + (O - 1) * 101 + i));
    // A pitcher who sits down loses his count and starts from zero if he warms again.
    if (g.BullpenWarmState[O][i] == 0) g.BullpenWarmCount[O][i] = 0;
  }
  if (trip) {
    if (limited) --g.MoundVisitsLeft[O];
    // Runs after the new states are in, so a pitcher the client has just set warming gets this
    // step too.
    WarmUpStep(p);
  }
  if (host && pitcher != 0) {
    int& count = g.PitchersUsedCount[O];
    // Before the game starts, each lineup restarts the list, so a changed starter replaces the
    // earlier one instead of counting as a second pitcher.
    if (p.session.GameUnderway != "Y") count = 0;
    // Lineups arrive for other changes too, so a pitcher equal to the last entry isn't added
    // again. When the list is full, the last entry is overwritten.
    if (count < 1 || g.PitchersUsedList[O][static_cast<std::size_t>(count)] != pitcher) {
      if (count < kMaxPitchersUsed) ++count;
      g.PitchersUsedList[O][static_cast<std::size_t>(count)] = static_cast<std::uint8_t>(pitcher);
    }
  }
  for (int base = 1; base <= 3; ++base) {
    const int r = f.U8(kRunners + static_cast<std::size_t>(base - 1));
    g.Runners.RunnerOnBase(base) = r >= 1 && r <= 100 ? r : 0;
  }
  // The roster window names the pitcher the other side now has.
  NetLink* link = LinkOf(p);
  const OpposingPitcherLabel label = OpposingPitcherLabelOf(p, o);
  if (link != nullptr) link->Ui().ShowOpposingPitcher(label.caption, label.tip);
  if (!host) {
    for (std::size_t t = 1; t <= 2; ++t) {
      for (std::size_t r = 1; r <= 100; ++r) g.LineupSpotCode[t][r] = f.U8(kState + (t - 1) * 100 + r - 1);
      g.PitchersUsedCount[t] = f.U8(kBoxCount + t - 1);
      // Entries beyond the received count keep their old values; the count decides which ones
      // matter.
      for (std::size_t e = 1; e <= 20; ++e)
        g.PitchersUsedList[t][e] = e <= static_cast<std::size_t>(g.PitchersUsedCount[t])
                                       ? static_cast<std::uint8_t>(f.U8(kBoxList + (t - 1) * 20 + e - 1))
                                       : g.PitchersUsedList[t][e];
    }
  }
  if (p.session.GameUnderway != "Y") {
    if (slot == o && link != nullptr) link->Ui().RefreshLineupCard();
  } else {
    p.Presenter().RefreshGameScreen(p);
  }
  if (host && p.session.GameUnderway == "Y") {
    g.CallingTeamSide = g.FieldingSide;
    p.Presenter().RefreshPlayBox(p);
  }
  // Puts back the slot saved on entry before the update and the announcement run; the lines after
  // them choose the final slot by role, falling back to the saved one if the link side isn't 1 or
  // 2.
  w.TeamSlot = slot;
  if (host && p.session.GameUnderway == "Y") SendUpdate(p);
  Announce(p, o, code);
  w.TeamSlot = host ? g.NetLocalSide : g.NetRemoteSide;
  if (w.TeamSlot >= 1 && w.TeamSlot <= 2) w.CurrentTeam = w.SlotTeamNumber[static_cast<std::size_t>(w.TeamSlot)];
  else w.TeamSlot = slot;
  return true;
}

// Sent by the client, this tells both ends that its lineup is done: NoteSent clears the client's
// own-lineup mark, and NoteTaken on the host marks the peer's lineup ready, so the host's watch
// stops waiting for it.
void SendOk(Program& p) { SendToPeer(p, BuildFrame(K::Ok)); }

// Does nothing on the client, since the host alone declares the game ready.
void SendGameReady(Program& p) {
  if (!OnHost(p)) return;
  SendToPeer(p, BuildFrame(K::GameReady));
}

}  // namespace bb

/*
 * Applies lineup changes to the shared GameState and SubstitutionState, and words the lines that
 * announce them. The Enter functions check their arguments and return without touching anything
 * when side, place or player is out of range; the Announce functions only read the player records
 * and write text lines. Batting places, positions and players all count from 1, with 0 meaning
 * nobody. Box-score entries hang on a running count per batting place, so a change must be in the
 * batting order before its place is registered.
 */
#include "engine/substitution/substitution.h"

#include <algorithm>

#include "engine/driver/driver_tools.h"
#include "engine/lines/play_lines.h"
#include "engine/picker/result_picker.h"
#include "engine/runners/runner_ratings.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/play_line_display.h"
#include "engine/session/scoring/play_log.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/roster_cancel_copy.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


// A code that is not 0 means the player already has his entry, so repeated calls neither renumber
// him nor raise the count. The second player of place 3 gets 3 * 20 + 2 = 62; codes of different
// places stay apart while a place counts fewer than 20 players.
void RegisterOne(GameState& g, int side, int place, int player, int& count, EntryCount mode) {
  if (player <= 0 || g.LineupSpotCode[side][player] != 0) return;
  count = mode == EntryCount::GameStartLeadoff ? 1 : count + 1;
  g.LineupSpotCode[side][player] = place * 20 + count;
}

}  // namespace

SubstitutionState& Substitutions(Program& p) { return p.game->substitutions; }

void ResetSubstitutionState(Program& p) {
  Substitutions(p) = SubstitutionState{};
  // A copy kept for the roster window belongs to the game it was taken in.
  *p.rosterCancel = RosterCancelCopy{};
}

void LogLineupChange(Program& p, int side, int player, const std::string& role) {
  GameState& g = *p.game;
  // With the log full the note is dropped silently; the lineup change itself still stands.
  if (g.PlayLogCount >= kMaxPlayLogEntries) return;
  ++g.PlayLogCount;
  // The count is raised first and then used as the index, so the newest entry is always the one
  // numbered PlayLogCount.
  PlayLogEntry& e = PlayLogAt(g, g.PlayLogCount);
  e = PlayLogEntry{};
  e.LogInning = 199;
  e.LogText = ">" + Trim(SidePlayer(p, side, player).LastName) + " " + role;
}

void RegisterBattingPlaces(Program& p, int side, EntryCount mode) {
  GameState& g = *p.game;
  for (int place = 1; place <= 9; ++place) {
    const int player = g.BattingOrder[side][U(place)];
    int& count = g.BattingSlotPlayerCount[side][U(place)];
    // True when the place already has a counted player before or at the start of the game, in
    // which case no mark is given. It has to be read before RegisterOne, which raises the same
    // count through the reference.
    const bool markFirst = mode != EntryCount::Change && count != 0;
    if (player > 0 && !markFirst && g.SubstitutionMark[side][U(player)].empty())
      g.SubstitutionMark[side][U(player)] = PositionMark(PositionAbbreviation(g.BattingOrderPosition[side][U(place)]).c_str());
    RegisterOne(g, side, place, player, count, mode);
  }
}

// The + 1 avoids a division by zero and holds back short records: 19 starts in 19 games give 0.95,
// which is not above the limit, so 3; 20 in 20 give 0.952, so 4.
int WarmUpsNeeded(int realGamesStarted, int realGamesPitched) {
  const double share = static_cast<double>(realGamesStarted) / (realGamesPitched + 1);
  return share > 0.95 ? 4 : share > 0.75 ? 3 : 2;
}

void EnterPitcher(Program& p, int side, int pitcher) {
  GameState& g = *p.game;
  if (side < 1 || side > 2 || pitcher <= 0 || pitcher > kRosterSize) return;
  const int slot = g.PitcherBattingSlot[side];
  if (slot >= 1 && slot <= 10) {
    g.BattingOrder[side][U(slot)] = pitcher;
    g.BattingOrderPosition[side][U(slot)] = 1;
  }
  // Place 10 always names the side's pitcher (with a designated hitter it is his place).
  g.BattingOrder[side][10] = pitcher;
  g.BattingOrderPosition[side][10] = 1;
  g.PlayerAtPosition[side][1] = pitcher;
  // PitcherIndex follows the side now in the field; a change for the batting side must not disturb
  // it.
  if (side == g.FieldingSide) g.PitcherIndex = pitcher;
  // Set to 1 and not added to, so entering the same pitcher twice in a game still counts one game.
  SidePlayer(p, side, pitcher).PitchingTotals[kGameKind - 1].GamesPitched = 1;
  MarkPlayedPosition(p, side, pitcher, 1);
  int& used = g.PitchersUsedCount[side];
  if (used < 1) used = 1;
  // The list starts at entry 1. A new entry is opened only when the last one holds a different
  // pitcher, so re-entering the current one adds nothing; once the list is full, the last entry is
  // overwritten.
  if (g.PitchersUsedList[side][U(used)] != 0 && g.PitchersUsedList[side][U(used)] != pitcher && used < kMaxPitchersUsed)
    ++used;
  g.PitchersUsedList[side][U(used)] = static_cast<std::uint8_t>(pitcher);
  g.PitcherBallCount[side][U(pitcher)] = 0;
  for (auto& speeds : g.RecentPitchSpeeds) speeds[side] = 0;
  g.BullpenWarmState[side][U(pitcher)] = 0;
  g.BullpenWarmCount[side][U(pitcher)] = 0;
  LogLineupChange(p, side, pitcher, "pitching");
  // Runs after the order was changed, so the new pitcher is found in his place. Only places 1 to 9
  // are visited: a pitcher who stands in place 10 alone gets no batting entry.
  RegisterBattingPlaces(p, side, EntryCount::Change);
  Substitutions(p).MoundVisitCount = 0;
  Substitutions(p).LineupChangeCode = kPitchingChangeCode;
}

std::string AnnounceNewPitcher(Program& p, int side, int pitcher) {
  GameState& g = *p.game;
  RateRunnersOnBase(p);
  const PlayerRecord& r = SidePlayer(p, side, pitcher);
  const std::string text =
      TrimRight(r.FirstName) + " " + TrimRight(r.LastName) + " is now pitching for " + Trim(SideTeam(p, side).TeamCity);
  OpenLine(p);
  AppendTextLine(p, text);
  ShowSubstitutionLine(p);
  if (g.PlayoffGameFlag != "Y" && p.session.GameKind != "E") {
    // The season total is read as the games before this one, hence the + 1: 11 earlier games make
    // this his 12th appearance.
    AppendTextLine(p, "making his " + OrdinalName(r.PitchingTotals[kReplayKind - 1].GamesPitched + 1) +
                          " appearance of the season");
    ShowSubstitutionLine(p);
  }
  return text;
}

void EnterPinchHitter(Program& p, int side, int place, int hitter, bool record) {
  GameState& g = *p.game;
  if (side < 1 || side > 2 || place < 1 || place > 10 || hitter <= 0 || hitter > kRosterSize) return;
  const int before = g.BattingOrderPosition[side][U(place)];
  // The replaced player's position is left empty until somebody is put there.
  if (before >= 1 && before <= 10) g.PlayerAtPosition[side][U(before)] = 0;
  g.BattingOrder[side][U(place)] = hitter;
  g.BattingOrderPosition[side][U(place)] = before == 10 ? 10 : 11;
  Substitutions(p).LineupChangeCode = kPinchHitterChangeCode;
  // The message code is set before this return, so it is there with or without bookkeeping.
  if (!record) return;
  LogLineupChange(p, side, hitter, "batting");
  if (place <= 9) {
    int& count = g.BattingSlotPlayerCount[side][U(place)];
    ++count;
    g.LineupSpotCode[side][U(hitter)] = place * 20 + count;
  }
  g.SubstitutionMark[side][U(hitter)] = "PH";
  SidePlayer(p, side, hitter).BattingExtrasByKind[kGameKind - 1].GamesPlayed = 1;
}

std::string AnnouncePinchHitterLines(Program& p, int side, int hitter, bool shortName) {
  const PlayerRecord& r = SidePlayer(p, side, hitter);
  std::string name = shortName ? Trim(r.ShortName) : std::string();
  if (name.empty()) name = TrimRight(r.FirstName) + " " + TrimRight(r.LastName);
  const std::string text = name + " is now batting for " + Trim(SideTeam(p, side).TeamCity);
  AppendTextLine(p, "");
  ShowSubstitutionLine(p);
  AppendTextLine(p, text);
  ShowSubstitutionLine(p);
  return text;
}

void EnterPinchRunner(Program& p, int side, int base, int place, int placePosition, int runner, bool record) {
  GameState& g = *p.game;
  if (side < 1 || side > 2 || runner <= 0 || runner > kRosterSize) return;
  // With place 0 the batting order and its count stay as they are, but the runner is still marked
  // and put on base.
  if (place >= 1 && place <= 9) {
    g.BattingOrder[side][U(place)] = runner;
    if (placePosition == 10) {
      g.BattingOrderPosition[side][U(place)] = 10;
      g.PlayerAtPosition[side][10] = runner;
    } else {
      g.BattingOrderPosition[side][U(place)] = 12;
    }
    int& count = g.BattingSlotPlayerCount[side][U(place)];
    ++count;
    g.LineupSpotCode[side][U(runner)] = place * 20 + count;
  }
  g.SubstitutionMark[side][U(runner)] = "PR";
  if (record) SidePlayer(p, side, runner).BattingExtrasByKind[kGameKind - 1].GamesPlayed = 1;
  if (base >= 1 && base <= 3) g.Runners.RunnerOnBase(base) = runner;
}

// Positions 1 and 10 are refused. The batting place is found by its stored position, so that
// position must already be in the order; if no place holds it, only PlayerAtPosition changes.
void EnterFielder(Program& p, int side, int position, int player) {
  GameState& g = *p.game;
  if (side < 1 || side > 2 || position < 2 || position > 9 || player <= 0 || player > kRosterSize) return;
  g.PlayerAtPosition[side][U(position)] = player;
  for (int place = 1; place <= 9; ++place) {
    if (g.BattingOrderPosition[side][U(place)] == position) g.BattingOrder[side][U(place)] = player;
  }
}

void RefreshMatchupChances(Program& p) {
  GameState& g = *p.game;
  // The generator is copied, the result search runs with ChancesOnly set, and the copy is put
  // back. The next real play thus draws the same numbers as if this had not run. ChancesOnly ends
  // as "N" whatever it was before.
  const RandomSource before = p.rng;
  g.ChancesOnly = "Y";
  FindPlayResult(p);
  g.ChancesOnly = "N";
  p.rng = before;
}

}  // namespace bb

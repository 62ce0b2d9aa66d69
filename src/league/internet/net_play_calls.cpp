/*
 * Moves a play call, a play box and a grid of nine chances between the game state and fixed-layout
 * byte records. For each, an "Of" function reads the state, a "Message" function encodes and
 * frames the record, a decoder rebuilds it at the other end and an "Apply" function stores it in
 * the game there. Decoders check only the size; PlayCallValid and PlayBoxValid test the contents,
 * and belong between decoding and applying. Encoder and decoder of a record must agree on every
 * offset and on the order of fields.
 */
#include "league/internet/net_play_calls.h"

#include <algorithm>

#include "engine/driver/play_driver_state.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/presentation_port.h"
#include "league/internet/net_frame.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/league_rules_record.h"

namespace bb {
namespace {

// Saturates instead of wrapping: 300 goes as 255 and -1 as 0.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// PlayCallValid accepts a call only when it equals one of these texts exactly, so a new call must
// be added here too. The text also has to fit the 20 bytes the record gives it; "3 Pitch To
// Contact" takes 18.
constexpr const char* kKnownCalls[] = {
    "1 Pitch",     "2 Around",    "2 Pitch Around", "3 Aggressive", "3 Pitch To Contact", "4 Int BB",
    "5 PickOff-1", "5 PickOff-2", "5 PickOff-3",    "6 PitchOut",   "1 Hit",              "2 Hit + Run",
    "3 Bunt-Sac",  "4 Take Pitch", "5 Steal",       "5 Steal-1",    "5 Steal-2",          "5 Steal-3",
    "5 Steal-12",  "5 Steal-13",  "5 Steal-23",     "5 Steal-123",  "6 Run + Hit",        "7 Bunt-Hit",
    "8 Squeeze",
};

// Two letters cover the state on the wire: Behind is 'B' and any other state goes as 'H'.
char HoldSent(RunnerHold h) { return h == RunnerHold::Behind ? 'B' : 'H'; }
RunnerHold HoldOf(char c) { return c == 'B' ? RunnerHold::Behind : RunnerHold::Holding; }

std::string Finish(NetKey key, const Bytes& record) {
  // Built from the iterators, not from a C string, so that zero bytes inside the record do not end
  // the body early.
  std::string body(record.begin(), record.end());
  return BuildFrame(key, body);
}

// PLAYBOX offsets.
constexpr std::size_t kBoxSide = 0, kBoxBatting = 20, kBoxFielding = 21, kBoxInfield = 22, kBoxPitches = 32,
                      kBoxBalls = 34, kBoxSteal = 36, kBoxHold = 39, kBoxWarmRule = 40, kBoxOpening = 41,
                      kBoxSeptember = 42, kBoxPlayoff = 43, kBoxPitchMode = 44, kBoxPickoffs = 45, kBoxPlayoffFlag = 46,
                      kBoxCountBalls = 47, kBoxCountStrikes = 48, kBoxPlaces = 49, kBoxOutfield = 67, kBoxMound = 77,
                      kBoxMinimum = 78, kBoxPark = 79, kBoxRain = 81, kBoxRainChance = 82, kBoxHide = 83;

}  // namespace

Bytes EncodePlayCall(const PlayCallRecord& r) {
  Bytes b(kPlayCallRecordSize, 0);
  PutText(b, 0, 20, r.PlayCallText);
  PutText(b, 20, 15, r.InfieldDefense);
  // The warm states fill 200 bytes, 35 to 234, and the pickoff base follows directly at 235; a
  // change of their size would move every later field.
  std::copy(r.BullpenWarmState.begin(), r.BullpenWarmState.end(), b.begin() + 35);
  b[235] = Byte(r.PickoffBase);
  b[236] = static_cast<std::uint8_t>(r.HoldRunnerState);
  b[237] = Byte(r.NoThrow);
  PutText(b, 238, 8, r.SqueezeCall);
  PutText(b, 246, 10, r.OutfieldDefense);
  return b;
}

PlayCallRecord DecodePlayCall(const Bytes& b) {
  PlayCallRecord r;
  // A short buffer yields the default record, so no field is read past the end.
  if (b.size() < kPlayCallRecordSize) return r;
  // Only the padding on the right is removed. A leading blank stays and makes the call fail the
  // exact match in PlayCallValid.
  r.PlayCallText = TrimRight(GetText(b, 0, 20));
  r.InfieldDefense = Trim(GetText(b, 20, 15));
  std::copy_n(b.begin() + 35, 200, r.BullpenWarmState.begin());
  r.PickoffBase = b[235];
  r.HoldRunnerState = static_cast<char>(b[236]);
  r.NoThrow = b[237];
  r.SqueezeCall = Trim(GetText(b, 238, 8));
  r.OutfieldDefense = Trim(GetText(b, 246, 10));
  return r;
}

bool PlayCallValid(const PlayCallRecord& r) {
  const bool known = std::any_of(std::begin(kKnownCalls), std::end(kKnownCalls),
                                 [&](const char* c) { return r.PlayCallText == c; });
  // Pickoff base 0 means that no base was named; 1 to 3 are the bases.
  return known && (r.HoldRunnerState == 'H' || r.HoldRunnerState == 'B') && r.PickoffBase >= 0 && r.PickoffBase <= 3 &&
         (r.NoThrow == 0 || r.NoThrow == 1);
}

// The fields follow one another without a gap, each starting where the last one ends: the 18
// batting places begin at 49, so the outfield text begins at 67.
Bytes EncodePlayBox(const PlayBoxRecord& r) {
  Bytes b(kPlayBoxRecordSize, 0);
  PutText(b, kBoxSide, 20, r.PlayCallSide);
  b[kBoxBatting] = Byte(r.BattingSide);
  b[kBoxFielding] = Byte(r.FieldingSide);
  PutText(b, kBoxInfield, 10, r.InfieldDefense);
  for (std::size_t s = 1; s <= 2; ++s) {
    // One byte each: a count past 255 is carried as 255.
    b[kBoxPitches + s - 1] = Byte(r.PitchCount[s]);
    b[kBoxBalls + s - 1] = Byte(r.BallCount[s]);
  }
  for (std::size_t k = 0; k < 3; ++k) b[kBoxSteal + k] = Byte(std::max(r.StealChance[k], 0));
  b[kBoxHold] = static_cast<std::uint8_t>(r.HoldRunnerState);
  b[kBoxWarmRule] = Byte(r.BullpenWarmUpRule);
  b[kBoxOpening] = Byte(r.OpeningDayRosterLimit);
  b[kBoxSeptember] = Byte(r.SeptemberRosterLimit);
  b[kBoxPlayoff] = Byte(r.PlayoffRosterLimit);
  b[kBoxPitchMode] = Byte(r.PitchByPitchMode);
  b[kBoxPickoffs] = Byte(r.PickoffAttempts);
  b[kBoxPlayoffFlag] = static_cast<std::uint8_t>(r.PlayoffGameFlag);
  b[kBoxCountBalls] = Byte(r.Balls);
  b[kBoxCountStrikes] = Byte(r.Strikes);
  std::copy(r.PlacePositionSnapshot.begin(), r.PlacePositionSnapshot.end(), b.begin() + kBoxPlaces);
  PutText(b, kBoxOutfield, 10, r.OutfieldDefense);
  b[kBoxMound] = Byte(r.MoundTrips);
  b[kBoxMinimum] = Byte(r.MinimumBattersFaced);
  // The park number gets two bytes because it may exceed 255; beyond 16 bits it saturates.
  PutI16(b, kBoxPark, static_cast<std::int16_t>(std::clamp(r.ParkNumber, -32768, 32767)));
  b[kBoxRain] = Byte(r.PrecipitationLevel);
  b[kBoxRainChance] = Byte(r.RainChance);
  b[kBoxHide] = Byte(r.HideRealStats);
  return b;
}

// All the numbers except the park come from unsigned bytes and cannot be negative, which is why
// PlayBoxValid tests a lower bound only for ParkNumber, read as a signed 16-bit value.
PlayBoxRecord DecodePlayBox(const Bytes& b) {
  PlayBoxRecord r;
  if (b.size() < kPlayBoxRecordSize) return r;
  r.PlayCallSide = TrimRight(GetText(b, kBoxSide, 20));
  r.BattingSide = b[kBoxBatting];
  r.FieldingSide = b[kBoxFielding];
  r.InfieldDefense = Trim(GetText(b, kBoxInfield, 10));
  for (std::size_t s = 1; s <= 2; ++s) {
    r.PitchCount[s] = b[kBoxPitches + s - 1];
    r.BallCount[s] = b[kBoxBalls + s - 1];
  }
  for (std::size_t k = 0; k < 3; ++k) r.StealChance[k] = b[kBoxSteal + k];
  r.HoldRunnerState = static_cast<char>(b[kBoxHold]);
  r.BullpenWarmUpRule = b[kBoxWarmRule];
  r.OpeningDayRosterLimit = b[kBoxOpening];
  r.SeptemberRosterLimit = b[kBoxSeptember];
  r.PlayoffRosterLimit = b[kBoxPlayoff];
  r.PitchByPitchMode = b[kBoxPitchMode];
  r.PickoffAttempts = b[kBoxPickoffs];
  r.PlayoffGameFlag = static_cast<char>(b[kBoxPlayoffFlag]);
  r.Balls = b[kBoxCountBalls];
  r.Strikes = b[kBoxCountStrikes];
  std::copy_n(b.begin() + kBoxPlaces, 18, r.PlacePositionSnapshot.begin());
  r.OutfieldDefense = Trim(GetText(b, kBoxOutfield, 10));
  r.MoundTrips = b[kBoxMound];
  r.MinimumBattersFaced = b[kBoxMinimum];
  r.ParkNumber = GetI16(b, kBoxPark);
  r.PrecipitationLevel = b[kBoxRain];
  r.RainChance = b[kBoxRainChance];
  r.HideRealStats = b[kBoxHide];
  return r;
}

bool PlayBoxValid(const PlayBoxRecord& r) {
  // The sides must be 1 and 2 in either order; the same side twice is refused.
  const bool sides = (r.BattingSide == 1 && r.FieldingSide == 2) || (r.BattingSide == 2 && r.FieldingSide == 1);
  // An empty side is accepted here, and ApplyPlayBox then takes it as "DEFENSE".
  const bool caller = r.PlayCallSide.empty() || r.PlayCallSide == "OFFENSE" || r.PlayCallSide == "DEFENSE";
  const bool places = std::all_of(r.PlacePositionSnapshot.begin(), r.PlacePositionSnapshot.end(),
                                  [](std::uint8_t v) { return v <= 11; });
  // The count is the one before a pitch, so 3 balls and 2 strikes are the most it can hold.
  return sides && caller && places && r.Balls <= 3 && r.Strikes <= 2 && r.PitchByPitchMode <= 1 &&
         (r.HoldRunnerState == 'H' || r.HoldRunnerState == 'B') &&
         (r.PlayoffGameFlag == 'Y' || r.PlayoffGameFlag == 'N') && r.PrecipitationLevel <= 7 && r.ParkNumber >= 0;
}

Bytes EncodeChanceGrid(const ChanceGridRecord& r) {
  Bytes b(kChanceGridRecordSize, 0);
  // The position in this list is the position in the record: eight bytes each, with HomeRunRate at
  // 0 and StrikeChance, the ninth, at 64. The mode byte follows at 72.
  const double values[] = {r.HomeRunRate,   r.TripleRate,     r.DoubleRate,   r.HitRate,     r.WalkRate,
                           r.StrikeoutRate, r.HitByPitchRate, r.InPlayChance, r.StrikeChance};
  for (std::size_t i = 0; i < 9; ++i) PutF64(b, 8 * i, values[i]);
  b[72] = Byte(r.PitchByPitchMode);
  return b;
}

ChanceGridRecord DecodeChanceGrid(const Bytes& b) {
  ChanceGridRecord r;
  if (b.size() < kChanceGridRecordSize) return r;
  // Must name the same fields in the same order as the encoder's list; a swap would go unnoticed,
  // since every entry is a double.
  double* values[] = {&r.HomeRunRate,   &r.TripleRate,     &r.DoubleRate,   &r.HitRate,     &r.WalkRate,
                      &r.StrikeoutRate, &r.HitByPitchRate, &r.InPlayChance, &r.StrikeChance};
  for (std::size_t i = 0; i < 9; ++i) *values[i] = GetF64(b, 8 * i);
  // Any byte other than 1 reads as 0, so the mode is 0 or 1 whatever arrived.
  r.PitchByPitchMode = b[72] == 1 ? 1 : 0;
  return r;
}

PlayCallRecord PlayCallOf(Program& p, bool noThrowChecked) {
  const GameState& g = *p.game;
  PlayCallRecord r;
  r.PlayCallText = g.driver.PlayCallText;
  r.InfieldDefense = g.InfieldDefense.Text();
  // Both sides go into one flat array, 100 entries each: side 2, entry 7 lands at (2 - 1) * 100 +
  // 7 - 1 = 106, which is byte 141 of the encoded record.
  for (std::size_t s = 1; s <= 2; ++s)
    for (std::size_t i = 1; i <= 100; ++i) r.BullpenWarmState[(s - 1) * 100 + i - 1] = g.BullpenWarmState[s][i];
  r.PickoffBase = g.driver.PickoffBase;
  r.HoldRunnerState = HoldSent(g.HoldRunnerState);
  r.NoThrow = noThrowChecked ? 1 : 0;
  // An absent squeeze call goes as the word "NONE", and ApplyPlayCall turns that word back into an
  // empty text.
  r.SqueezeCall = g.driver.SqueezeCall.empty() ? "NONE" : g.driver.SqueezeCall;
  r.OutfieldDefense = g.OutfieldDefense.Text();
  return r;
}

PlayBoxRecord PlayBoxOf(Program& p) {
  GameState& g = *p.game;
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  PlayBoxRecord r;
  r.PlayCallSide = g.driver.PlayCallSide;
  r.BattingSide = g.BattingSide;
  r.FieldingSide = g.FieldingSide;
  r.InfieldDefense = g.InfieldDefense.Text();
  for (std::size_t s = 1; s <= 2; ++s) {
    const int pitcher = g.PlayerAtPosition[s][1];
    // Without a valid player at position 1 there is nothing to index, and the side's counts keep
    // the record's defaults.
    if (pitcher < 1 || pitcher > 100) continue;
    r.PitchCount[s] = g.GamePitchCount[s][static_cast<std::size_t>(pitcher)];
    r.BallCount[s] = g.PitcherBallCount[s][static_cast<std::size_t>(pitcher)];
  }
  // A negative chance is none, on the host too.
  for (std::size_t k = 1; k <= 3; ++k) {
    if (g.StealSuccessChance[k] < 0) g.StealSuccessChance[k] = 0;
    r.StealChance[k - 1] = g.StealSuccessChance[k];
  }
  r.HoldRunnerState = HoldSent(g.HoldRunnerState);
  r.BullpenWarmUpRule = rules.BullpenWarmUpRule;
  r.OpeningDayRosterLimit = rules.ActiveRosterLimitRule;
  r.SeptemberRosterLimit = rules.SeptemberRosterLimitRule;
  r.PlayoffRosterLimit = rules.PlayoffRosterLimitRule;
  r.PitchByPitchMode = g.PitchByPitchMode;
  r.PickoffAttempts = g.PickoffAttempts;
  // Anything but "Y" goes as 'N', since PlayBoxValid refuses other letters.
  r.PlayoffGameFlag = g.PlayoffGameFlag == "Y" ? 'Y' : 'N';
  r.Balls = g.Balls;
  r.Strikes = g.Strikes;
  // Nine places a side in one array: side 2, place 4 lands at 9 + 4 - 1 = 12.
  for (std::size_t s = 1; s <= 2; ++s)
    for (std::size_t place = 1; place <= 9; ++place)
      r.PlacePositionSnapshot[(s - 1) * 9 + place - 1] = Byte(g.BattingOrderPosition[s][place]);
  r.OutfieldDefense = g.OutfieldDefense.Text();
  r.MoundTrips = rules.LeagueRuleOptions[rule_option::kMoundTrips];
  r.MinimumBattersFaced = rules.LeagueRuleOptions[rule_option::kMinimumBattersFaced];
  r.ParkNumber = p.catalog->ParkNumber;
  r.PrecipitationLevel = g.Weather.PrecipitationLevel;
  r.RainChance = g.Weather.RainChance;
  r.HideRealStats = rules.LeagueRuleOptions[rule_option::kHideRealStats];
  return r;
}

// The seven outcome rates come from the picker and the last two chances from the pitch model;
// ApplyChanceGrid puts them back in the same two places. They travel as doubles, so nothing is
// rounded.
ChanceGridRecord ChanceGridOf(Program& p) {
  const GameState& g = *p.game;
  const OutcomeRates& o = g.picker.Rates;
  ChanceGridRecord r;
  r.HomeRunRate = o.HomeRunRate;
  r.TripleRate = o.TripleRate;
  r.DoubleRate = o.DoubleRate;
  r.HitRate = o.HitRate;
  r.WalkRate = o.WalkRate;
  r.StrikeoutRate = o.StrikeoutRate;
  r.HitByPitchRate = o.HitByPitchRate;
  r.InPlayChance = g.pitchModel.InPlayChance;
  r.StrikeChance = g.pitchModel.StrikeChance;
  r.PitchByPitchMode = g.PitchByPitchMode;
  return r;
}

// Holding the runner costs the steal 15 points and playing behind him gives 15: 40 becomes 25 on a
// change to 'H'. A changed chance stays within 1 to 99, so 10 becomes 1, and changing back then
// gives 16, not 10. Without a change the chance is returned as it is, even 0.
int HeldStealChance(int chance, char before, char after) {
  if (before == after) return chance;
  const int moved = after == 'H' ? chance - 15 : chance + 15;
  return std::clamp(moved, 1, 99);
}

// A pitchout would add a ball, so with three balls already it becomes an ordinary pitch.
std::string CorrectedCall(const std::string& call, int balls) {
  if (call == "6 PitchOut" && balls >= 3) return "1 Pitch";
  return call;
}

// The host's limit replaces only an own limit of 1 to 50: own 25 and host 26 give 26, while an own
// 0 stays 0.
int TakenRosterLimit(int own, int host) { return own >= 1 && own <= 50 ? host : own; }

// Stores the client's call in the host's game and returns whether "No Throw" was chosen, which can
// be true only for a call by the fielding side.
bool ApplyPlayCall(Program& p, const PlayCallRecord& r) {
  GameState& g = *p.game;
  PlayDriverState& d = g.driver;
  d.PlayCallText = Trim(r.PlayCallText);
  // Read before the next line overwrites the state; afterwards the old and new letters could not
  // be compared.
  const char before = HoldSent(g.HoldRunnerState);
  g.HoldRunnerState = HoldOf(r.HoldRunnerState);
  const bool clientFields = g.NetRemoteSide == g.FieldingSide;
  // Only a real change of the hold adjusts the chance, and only entry 1 of the three. Applying the
  // same call again therefore does not move it a second time.
  if (clientFields && before != r.HoldRunnerState) {
    g.StealSuccessChance[1] = HeldStealChance(g.StealSuccessChance[1], before, r.HoldRunnerState);
    p.Presenter().RefreshGameScreen(p);
  }
  d.SqueezeCall = r.SqueezeCall == "NONE" ? std::string() : r.SqueezeCall;
  // Stays false for a call by the batting side, whose record leaves the defence settings and the
  // pickoff base untouched.
  bool noThrow = false;
  // The call awaited is the one the last play box offered (the refresh hands the
  // box to the offence and leaves PlayCallSide at the defence).
  if (g.CallingTeamSide == g.FieldingSide) {
    g.InfieldDefense = Trim(r.InfieldDefense);
    g.OutfieldDefense = Trim(r.OutfieldDefense);
    d.PickoffBase = r.PickoffBase;
    noThrow = r.NoThrow == 1;
    // Uses this computer's own ball count, not one from the message.
    d.PlayCallText = CorrectedCall(d.PlayCallText, g.Balls);
    if (d.PlayCallText == "4 Int BB") g.IntentionalWalkOn = true;
  }
  // Comes after the call and the defence are stored, so the refresh works from the final values;
  // it runs even when the hold did not change.
  if (clientFields) p.Presenter().RefreshGameScreen(p);
  return noThrow;
}

// Overwrites the client's game state and also its league rules in memory with the host's values.
// NetLink keeps the client's own rules from the start of the set-up and puts them back when the
// game or link ends.
void ApplyPlayBox(Program& p, const PlayBoxRecord& r) {
  GameState& g = *p.game;
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  g.driver.PlayCallSide = r.PlayCallSide.empty() ? "DEFENSE" : r.PlayCallSide;
  g.BattingSide = r.BattingSide;
  g.FieldingSide = r.FieldingSide;
  g.Balls = r.Balls;
  g.Strikes = r.Strikes;
  g.InfieldDefense = r.InfieldDefense;
  g.OutfieldDefense = r.OutfieldDefense;
  g.HoldRunnerState = HoldOf(r.HoldRunnerState);
  rules.BullpenWarmUpRule = Byte(r.BullpenWarmUpRule);
  g.PitchByPitchMode = r.PitchByPitchMode;
  g.PickoffAttempts = r.PickoffAttempts;
  g.PlayoffGameFlag = r.PlayoffGameFlag == 'Y' ? "Y" : "N";
  rules.LeagueRuleOptions[rule_option::kMoundTrips] = Byte(r.MoundTrips);
  rules.LeagueRuleOptions[rule_option::kMinimumBattersFaced] = Byte(r.MinimumBattersFaced);
  p.catalog->ParkNumber = r.ParkNumber;
  g.Weather.PrecipitationLevel = r.PrecipitationLevel;
  // Only 1 switches the option on; other values count as off.
  rules.LeagueRuleOptions[rule_option::kHideRealStats] = r.HideRealStats == 1 ? 1 : 0;
  g.Weather.RainChance = r.RainChance;
  // The record counts bases from 0 and the game from 1, so entry 0 goes to base 1.
  for (std::size_t k = 1; k <= 3; ++k) g.StealSuccessChance[k] = r.StealChance[k - 1];
  for (std::size_t s = 1; s <= 2; ++s) {
    // The message names no pitcher: the counts go to whoever stands at position 1 on this
    // computer, so both lineups must agree before the box is applied.
    const int pitcher = g.PlayerAtPosition[s][1];
    if (pitcher < 1 || pitcher > 100) continue;
    g.GamePitchCount[s][static_cast<std::size_t>(pitcher)] = static_cast<std::int16_t>(r.PitchCount[s]);
    g.PitcherBallCount[s][static_cast<std::size_t>(pitcher)] = r.BallCount[s];
  }
  // Each limit is judged by this computer's own current value, so a rule outside 1 to 50 survives
  // every play box unchanged.
  rules.ActiveRosterLimitRule = Byte(TakenRosterLimit(rules.ActiveRosterLimitRule, r.OpeningDayRosterLimit));
  rules.SeptemberRosterLimitRule = Byte(TakenRosterLimit(rules.SeptemberRosterLimitRule, r.SeptemberRosterLimit));
  rules.PlayoffRosterLimitRule = Byte(TakenRosterLimit(rules.PlayoffRosterLimitRule, r.PlayoffRosterLimit));
}

void ApplyChanceGrid(Program& p, const ChanceGridRecord& r) {
  GameState& g = *p.game;
  OutcomeRates& o = g.picker.Rates;
  o.HomeRunRate = r.HomeRunRate;
  o.TripleRate = r.TripleRate;
  o.DoubleRate = r.DoubleRate;
  o.HitRate = r.HitRate;
  o.WalkRate = r.WalkRate;
  o.StrikeoutRate = r.StrikeoutRate;
  o.HitByPitchRate = r.HitByPitchRate;
  g.pitchModel.InPlayChance = r.InPlayChance;
  g.pitchModel.StrikeChance = r.StrikeChance;
  // ApplyPlayBox sets this mode as well, so the message applied last decides it.
  g.PitchByPitchMode = r.PitchByPitchMode;
}

// The three message builders encode and frame without validating; values too large for their bytes
// have already been clamped by the encoders.
std::string PlayCallMessage(const PlayCallRecord& r) { return Finish(NetKey::PlayCall, EncodePlayCall(r)); }
std::string PlayBoxMessage(const PlayBoxRecord& r) { return Finish(NetKey::PlayBox, EncodePlayBox(r)); }
std::string ChanceGridMessage(const ChanceGridRecord& r) { return Finish(NetKey::ChanceGrid, EncodeChanceGrid(r)); }

}  // namespace bb

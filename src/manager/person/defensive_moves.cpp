/*
 * Turns clicks on depth labels, the hold label, mound-trip buttons and the sit-down button into
 * changes of the shared GameState. A mound trip passes its refusals first, then uses up the trip,
 * moves both bullpens one warm-up step, words a report on the pitcher and, in an internet game,
 * sends the lineup. The report functions change no pitch counts or limits; they compare the
 * pitches thrown with the pitcher's limit and blur the answer with random draws. Warm-up states,
 * warm-up counts and pitch limits are shared by both kinds of trip, which differ in the WarmUpStep
 * rule they hand to the same loop.
 */
#include "manager/person/defensive_moves.h"

#include <algorithm>
#include <array>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/substitution/substitution.h"
#include "engine/session/game_options.h"
#include "engine/session/ports/peer_port.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/numbers/random_source.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


bool InternetGame(Program& p) { return p.session.InternetHostFlag == "Y" || p.session.InternetClientFlag == "Y"; }
bool JoiningComputer(Program& p) { return p.session.InternetClientFlag == "Y"; }
bool LeagueLimitsTrips(Program& p) { return p.rules->LeagueRules.LeagueRuleOptions[rule_option::kMoundTrips] != 0; }

// A 1..n draw of the presentation's own generator: the reports a person reads
// never move the game's draws.
int Roll(Program& p, int n) { return static_cast<int>(p.game->presentation.rng.Uniform() * n) + 1; }

// Player names reach the prompt through here, so text and title are converted from Windows-1252 to
// UTF-8. Plain ASCII literals read the same in both, which is why other calls go to the prompt
// directly.
void Show(Program& p, const std::string& text, const std::string& title) {
  p.Prompt().Message(Cp1252ToUtf8(text), Cp1252ToUtf8(title));
}

// Returns a pointer so the warm-up step can lower the limit in place. It can be null, and callers
// test for that before reading it.
int* LimitOf(Program& p, int side, int r) { return PitchCountLimitOf(p, side, r); }

// The one mound trip a pitcher gets before he is replaced.
bool TripAlreadyMade(Program& p) {
  // Callers ask this before touching any counter, so a refused trip costs neither a league visit
  // nor a warm-up step. The warning is shown here, and the caller only has to return false.
  if (Substitutions(p).MoundVisitCount == 0) return false;
  Show(p, "You may not make a trip to the mound unless you replace the pitcher!", "Warning!");
  return true;
}

// The bullpen moves on with the trip; the joining computer of an internet game
// leaves that to the host and reports the trip with its next lineup.
void BullpenMovesOn(Program& p, const WarmUpStep& rule) {
  // The flag has to be set before the caller sends the lineup at the end of the trip. Stepping the
  // bullpen here as well would count the same trip on both computers.
  if (JoiningComputer(p)) {
    Substitutions(p).MoundTripToReport = 1;
    return;
  }
  TakeWarmUpStep(p, rule);
}

}  // namespace

std::string NextInfieldAlignment(const std::string& now) {
  static const std::array<const char*, 6> kCycle = {"NORMAL", "IN-3RD", "HALFWAY", "CORNERS", "IN", "GUARD"};
  // The modulo takes the last entry, GUARD at index 5, back to index 0.
  for (std::size_t i = 0; i < kCycle.size(); ++i)
    if (now == kCycle[i]) return kCycle[(i + 1) % kCycle.size()];
  return "NORMAL";
}

std::string NextOutfieldAlignment(const std::string& now) {
  if (now == "NORMAL") return "IN";
  if (now == "IN") return "NO-DOUBLES";
  return "NORMAL";
}

void ShowInfieldTipOnce(Program& p) {
  SettingsRecord& s = p.settings->record;
  // Any stored value other than 123 counts as not yet shown.
  if (s.Get(setting::InfieldTipShown) == 123) return;
  const std::string tip = "Did you know you can also press 'I' to change infield depth?";
  p.Prompt().Message(tip, tip);
  s.Set(setting::InfieldTipShown, std::uint8_t{123});
  SaveSetupFile(p);
}

bool InfieldLabelClicked(Program& p) {
  GameState& g = *p.game;
  if (g.driver.PlayCallSide != "DEFENSE") return false;
  const std::string next = NextInfieldAlignment(g.InfieldDefense.Text());
  g.InfieldDefense = next;
  // IN-3RD and HALFWAY appear in neither test, so they leave the hold state as it was. Stepping
  // from NORMAL to HALFWAY therefore keeps whatever the hold label last set.
  if (next == "CORNERS" || next == "IN") g.HoldRunnerState = RunnerHold::Behind;
  if (next == "GUARD" || next == "NORMAL") g.HoldRunnerState = RunnerHold::Holding;
  return true;
}

bool OutfieldLabelClicked(Program& p, bool locked) {
  GameState& g = *p.game;
  if (locked) {
    p.Prompt().Beep();
    return false;
  }
  if (g.driver.PlayCallSide != "DEFENSE") return false;
  g.OutfieldDefense = NextOutfieldAlignment(g.OutfieldDefense.Text());
  return true;
}

bool HoldLabelClicked(Program& p) {
  GameState& g = *p.game;
  const int fs = g.FieldingSide;
  // Both conditions must agree that the defence is calling. The fielding side must also not be
  // marked "C", and in an internet game it must be the side played at this computer.
  const bool defenceCalling = g.CallingTeamSide != g.BattingSide && g.driver.PlayCallSide != "OFFENSE";
  const bool ours = g.InternetLocalSide == 0 || g.InternetLocalSide == fs;
  if (!defenceCalling || g.SideManagerKind[fs] == "C" || !ours) {
    p.Prompt().Beep();
    return false;
  }
  // A reference, so the additions, subtractions and the final clamp all work on the stored chance.
  int& chance = g.StealSuccessChance[1];
  if (g.HoldRunnerState == RunnerHold::Holding) {
    g.HoldRunnerState = RunnerHold::Behind;
    chance += 15;
  } else {
    // This refusal returns before the chance is touched. It matches the infield button, which sets
    // the runner hold to Behind for the same two alignments.
    if (g.InfieldDefense == "CORNERS" || g.InfieldDefense == "IN") {
      Show(p, "You may not hold the runner with the 1B in!", "Invalid Choice!");
      return false;
    }
    g.HoldRunnerState = RunnerHold::Holding;
    chance -= 15;
  }
  // The clamp drops any excess, so two clicks need not restore the old value: 95 plus 15 is held
  // at 99, and the next click gives 84.
  chance = std::clamp(chance, 1, 99);
  return true;
}

std::string HoldLabelTip(const GameState& g) {
  return g.HoldRunnerState == RunnerHold::Behind ? "Playing behind the runner" : "Holding the runner";
}

// With the default values, penalties fall at counts 7, 10, 13, 16, 19 and 22, at most 30 pitches
// in all.
WarmUpStep MenuWarmUpStep() { return WarmUpStep{}; }

// Penalties fall at counts 9, 14, 19, 24, 29 and 34, and from count 40 nothing is left.
WarmUpStep BullpenWarmUpStep() {
  WarmUpStep rule;
  rule.firstPenaltyCount = 9;
  rule.penaltyEvery = 5;
  rule.lastPenaltyCount = 34;
  rule.alsoEstimate = true;
  rule.emptyBelow = 5;
  rule.exhaustedAt = 40;
  return rule;
}

void TakeWarmUpStep(Program& p, const WarmUpStep& rule) {
  GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side) {
    for (int r = 1; r <= kRosterSize; ++r) {
      std::uint8_t& state = g.BullpenWarmState[side][U(r)];
      if (state == 0) continue;
      std::uint8_t& count = g.BullpenWarmCount[side][U(r)];
      // The count is a single byte; stopping at 255 keeps it from wrapping to 0 and starting the
      // penalties over.
      if (count < 255) ++count;
      const PitchingTotalsLine& real = SidePlayer(p, side, r).PitchingTotals[kRealKind - 1];
      // A ready reliever stays at state 2 while his count goes on rising, so he keeps paying for
      // later steps.
      if (count >= WarmUpsNeeded(real.GamesStarted, real.GamesPitched)) state = 2;
      int* limit = LimitOf(p, side, r);
      int* estimate = EstimatedPitchCountOf(p, side, r);
      // Readiness is settled above this line, so a reliever without a limit still warms up but
      // pays nothing.
      if (limit == nullptr) continue;
      const bool penaltyCount = count >= rule.firstPenaltyCount && count <= rule.lastPenaltyCount &&
                                (count - rule.firstPenaltyCount) % rule.penaltyEvery == 0;
      // With a minimum of 5, taking off 5 cannot push the limit below 0.
      if (penaltyCount && *limit >= rule.minimumLimit) {
        *limit -= 5;
        if (rule.alsoEstimate && estimate != nullptr) *estimate -= 5;
        // Under the bullpen rule a limit of 8 at count 9 drops to 3, which is below 5, so limit
        // and estimate both become 0.
        if (rule.emptyBelow > 0 && *limit < rule.emptyBelow) {
          *limit = 0;
          if (estimate != nullptr) *estimate = 0;
        }
      }
      // Tested apart from the penalty counts and with no upper end, so each later step empties the
      // limit again.
      if (rule.exhaustedAt > 0 && count >= rule.exhaustedAt) {
        *limit = 0;
        if (estimate != nullptr) *estimate = 0;
      }
    }
  }
}

bool MenuMoundTrip(Program& p, bool locked) {
  GameState& g = *p.game;
  const int fs = g.FieldingSide;
  // One of the three is enough: the option for managing defenses, the fielding side being the
  // calling side, or the human substitutions option.
  const bool allowed = g.driver.options.ComputerManagesDefenses != 0 || g.CallingTeamSide == fs ||
                       g.driver.options.HumanSubsOnly != 0;
  if (locked || !allowed) {
    p.Prompt().Beep();
    return false;
  }
  if (TripAlreadyMade(p)) return false;
  if (LeagueLimitsTrips(p) && g.MoundVisitsLeft[fs] > 0) --g.MoundVisitsLeft[fs];
  ++Substitutions(p).MoundVisitCount;
  BullpenMovesOn(p, MenuWarmUpStep());
  const int pitcher = g.PlayerAtPosition[fs][1];
  g.PitcherIndex = pitcher;
  if (pitcher > 0) g.PitcherName = Trim(SidePlayer(p, fs, pitcher).ShortName);
  Show(p, MenuMoundTripReport(p, fs), "Mound Trip");
  if (InternetGame(p)) p.Peer().SendLineup(p);
  return true;
}

// Looks only at the side and the league's visits. A press can still end in the warning about a
// trip already made.
bool BullpenMoundTripEnabled(Program& p, int side) {
  const GameState& g = *p.game;
  return side == g.FieldingSide && (!LeagueLimitsTrips(p) || g.MoundVisitsLeft[side] > 0);
}

bool BullpenMoundTrip(Program& p, bool locked, const std::string& pitcherNotice) {
  GameState& g = *p.game;
  const int fs = g.FieldingSide;
  // Here the lock counts only in an internet game, unlike the menu's trip, which it stops in any
  // game.
  if ((InternetGame(p) && locked) || (g.SideManagerKind[fs] == "C" && g.driver.options.HumanSubsOnly == 0)) {
    p.Prompt().Beep();
    return false;
  }
  if (TripAlreadyMade(p)) return false;
  if (LeagueLimitsTrips(p)) {
    // Checked before the visit count goes up, so a refusal leaves both counters unchanged.
    if (g.MoundVisitsLeft[fs] == 0) {
      p.Prompt().Beep();
      return false;
    }
    --g.MoundVisitsLeft[fs];
  }
  ++Substitutions(p).MoundVisitCount;
  BullpenMovesOn(p, BullpenWarmUpStep());
  const int pitcher = g.PlayerAtPosition[fs][1];
  // The bullpen report begins with this stored name, so it must be set before the report is built.
  if (pitcher > 0) g.PitcherName = Trim(SidePlayer(p, fs, pitcher).ShortName);
  // When a notice is given the report is not built, and no draws are taken from the presentation's
  // generator.
  const std::string text = pitcherNotice.empty() ? BullpenMoundTripReport(p, fs) : pitcherNotice;
  Show(p, text, text);
  if (InternetGame(p)) p.Peer().SendLineup(p);
  return true;
}

std::string MenuMoundTripReport(Program& p, int side) {
  GameState& g = *p.game;
  const int pitcher = g.PlayerAtPosition[side][1];
  if (pitcher <= 0) return "";
  const int v = Roll(p, 10);
  const std::string verb = v <= 3 ? "appears " : v <= 6 ? "seems " : "looks ";
  // Four times in five there is no noise; otherwise the difference of two 1..5 draws shifts the
  // result by -4 to 4.
  int noise = 0;
  if (Roll(p, 5) == 1) {
    noise = Roll(p, 5);
    noise -= Roll(p, 5);
  }
  const int count = g.GamePitchCount[side][U(pitcher)];
  const int* limitPtr = LimitOf(p, side, pitcher);
  const int limit = limitPtr != nullptr ? *limitPtr : 0;
  // Pitches beyond the limit. With 92 thrown, a limit of 85 and no noise, this is 7 and falls in
  // the tired band. A missing limit counts as 0, so every pitch thrown is then over it.
  const int s = noise + count - limit;
  std::string phrase;
  if (s >= 15) {
    phrase = "is very tired";
    // Later draws overwrite earlier ones here and in the bands below, so the order of these lines
    // sets the odds.
    if (Roll(p, 2) == 1) phrase = verb + "very tired";
    if (Roll(p, 20) == 1) phrase = "has a sore arm";
    if (Roll(p, 3) == 1 && count > limit + 20 + Roll(p, 20)) phrase = "has a sore arm";
  } else if (s >= 4) {
    phrase = "is tired";
    if (Roll(p, 2) == 1) phrase = verb + "tired";
    if (Roll(p, 5) == 1) phrase = "is out of gas";
  } else if (s >= -3) {
    phrase = "may be tired";
    if (Roll(p, 2) == 1) phrase = "might be tired";
    if (Roll(p, 5) == 1) phrase = "may be out of gas";
    if (Roll(p, 2) == 1) {
      phrase = "is tiring";
      if (Roll(p, 2) == 1) phrase = verb + "to be tiring";
      if (Roll(p, 5) == 1) phrase = "has a bit left";
      if (Roll(p, 10) == 1) phrase = "has some left";
    }
  } else if (s >= -20) {
    // The last draw wins half the time, the one before it a quarter, and "is fine" and "is okay"
    // an eighth each.
    phrase = "is okay";
    if (Roll(p, 2) == 1) phrase = "is fine";
    if (Roll(p, 2) == 1) phrase = verb + "okay";
    if (Roll(p, 2) == 1) phrase = verb + "fine";
  } else {
    phrase = "is strong";
    if (Roll(p, 2) == 1) phrase = verb + "strong";
  }
  return Trim(SidePlayer(p, side, pitcher).LastName) + " " + phrase + ".";
}

std::string BullpenMoundTripReport(Program& p, int side) {
  GameState& g = *p.game;
  const int pitcher = g.PlayerAtPosition[side][1];
  if (pitcher <= 0) return "";
  const int first = Roll(p, 10);
  // Stands only when the pitcher is more than 12 pitches short of his mark; otherwise a band below
  // replaces it.
  std::string phrase = first == 1 ? " Is Very Strong" : first == 2 ? " Is Not Tired" : " Is Strong";
  const int* limitPtr = LimitOf(p, side, pitcher);
  const int* estimatePtr = EstimatedPitchCountOf(p, side, pitcher);
  const double limit = limitPtr != nullptr ? *limitPtr : 0;
  const double estimate = estimatePtr != nullptr ? *estimatePtr : 0;
  // The mark is four fifths limit and one fifth estimate. With a limit of 80 and an estimate of
  // 100 it is 84, so 90 pitches are 6 over; the two draws then move that by up to 6 either way.
  const double over = g.GamePitchCount[side][U(pitcher)] - (0.8 * limit + 0.2 * estimate);
  double d = over + Roll(p, 7);
  d -= Roll(p, 7);
  if (d >= -12) {
    const int r = Roll(p, 10);
    if (d >= 30) {
      phrase = r <= 3 ? " is completely out of gas." : " is completely exhausted.";
      if (Roll(p, 3) == 1) phrase += " His manager should be fired!";
    } else if (d >= 10) {
      phrase = r <= 3 ? " is very tired." : r == 4 ? " is out of gas." : " is extremely tired.";
    } else if (d >= -4) {
      phrase = r <= 2 ? " appears tired." : r == 3 ? " appears to be tiring." : r == 4 ? " may be tired." : " looks tired.";
    } else if (d >= -8) {
      // The draw runs 1..10, so the empty entry at index 0 only lines the table up with it.
      static const std::array<const char*, 11> kBand = {"",
                                                        " appears tired.",
                                                        " appears tired.",
                                                        " looks tired.",
                                                        " looks tired.",
                                                        " may be tired.",
                                                        " may be tired.",
                                                        " appears to be tiring.",
                                                        " appears to be fine.",
                                                        " may be tiring.",
                                                        " may be tiring."};
      phrase = kBand[U(r)];
    } else {
      phrase = r == 1 ? " is fine." : r <= 3 ? " appears fine" : r <= 5 ? " appears okay." : " is okay.";
    }
  }
  return g.PitcherName + phrase;
}

bool SitAllWarming(Program& p, int side, bool locked) {
  GameState& g = *p.game;
  if (locked) {
    p.Prompt().Beep();
    return false;
  }
  const std::string question = "Sit all pitchers currently warming?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
    return false;
  if (side < 1 || side > 2) return false;
  for (int r = 1; r <= kRosterSize; ++r) {
    // Clearing the count too means a reliever who warms again starts from nothing, both toward
    // being ready and toward the penalties. Pitches already taken off his limit are not given
    // back.
    g.BullpenWarmState[side][U(r)] = 0;
    g.BullpenWarmCount[side][U(r)] = 0;
  }
  if (g.InternetLocalSide > 0) p.Peer().SendLineup(p);
  return true;
}

}  // namespace bb

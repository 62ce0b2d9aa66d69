/*
 * Copies the settings record and the league rules record into the one DriverOptions held by the
 * driver. RefreshDriverOptions takes the preferences first and then calls RefreshDriverRules,
 * which can also be run alone when just the rules are wanted. Plain fields are overwritten on each
 * call, while the two byte tables are widened again only if their bytes differ from the copy kept
 * at the last widening.
 */
#include "engine/driver/driver_options.h"

#include <cstdint>
#include <tuple>

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/driver/same_bytes.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/game_options.h"
#include "store/league/league_rules.h"
#include "program/rules_state.h"
#include "program/settings_state.h"

namespace bb {

namespace {

// Widens n bytes into whole numbers.
void WidenBytes(const std::uint8_t* from, int* to, std::size_t n) {
  // The source bytes are unsigned, so each number lands in 0 to 255. No bound is checked here:
  // both arrays must hold n entries.
  for (std::size_t k = 0; k < n; ++k) to[k] = from[k];
}

}  // namespace

void RefreshDriverOptions(Program& p) {
  DriverOptions& o = Driver(p).options;
  const SettingsRecord& s = p.settings->record;
  o.HumanSubsOnly = s.Get(setting::HumanSubsOnly);
  o.ComputerManagesOffenses = s.Get(setting::ComputerManagesOffenses);
  o.ComputerManagesDefenses = s.Get(setting::ComputerManagesDefenses);
  o.ComputerGameSpeed = s.Get(setting::ComputerGameSpeed);
  o.ComputerBaseStealing = s.Get(setting::ComputerBaseStealing);
  o.BatterComments = s.Get(setting::BatterCommentsOn);
  o.NewPitcherComments = s.Get(setting::NewPitcherCommentsOn);
  o.BaseRunnerSituation = s.Get(setting::BaseRunnerSituationOn);
  o.InningRecap = s.Get(setting::InningRecapOn);
  o.PauseEachInningInSpectatorMode = s.Get(setting::PauseEachInningSpectator);
  o.PitchModeBasesEmptyInning = s.Get(setting::PitchByPitchBasesEmpty);
  o.PitchModeRunnersOnInning = s.Get(setting::PitchByPitchRunnersOn);
  o.PitchModeScoreWithin = s.Get(setting::PitchByPitchScoreWithin);
  o.TenMinuteTicker = TenMinuteTickerOn(p) ? 1 : 0;
  o.VideoChalkboardOn = s.Get(setting::VideoChalkboardOn);
  RefreshDriverRules(p);
}

void RefreshDriverRules(Program& p) {
  DriverOptions& o = Driver(p).options;
  const LeagueRulesRecord& r = p.rules->LeagueRules;
  // WidenBytes gets raw pointers and the length of the target table, so equal lengths are what
  // keep it from reading past the rules record.
  static_assert(std::tuple_size_v<decltype(o.LeagueRuleOptions)> == std::tuple_size_v<decltype(r.LeagueRuleOptions)>);
  static_assert(std::tuple_size_v<decltype(o.LeagueRuleFlags)> == std::tuple_size_v<decltype(r.LeagueRuleFlags)>);
  // Comparing the bytes costs a fraction of widening them, and the refresh runs
  // before every play (every pitch, pitch by pitch).
  if (DifferingBits(o.WidenedRuleOptions, r.LeagueRuleOptions) != 0) {
    WidenBytes(r.LeagueRuleOptions.data(), o.LeagueRuleOptions.data(), o.LeagueRuleOptions.size());
    // The copy must follow each widening. Without it the next comparison would still differ and
    // the table would be widened at each refresh.
    o.WidenedRuleOptions = r.LeagueRuleOptions;
  }
  if (DifferingBits(o.WidenedRuleFlags, r.LeagueRuleFlags) != 0) {
    WidenBytes(r.LeagueRuleFlags.data(), o.LeagueRuleFlags.data(), o.LeagueRuleFlags.size());
    o.WidenedRuleFlags = r.LeagueRuleFlags;
  }
  o.MaxPickoffAttemptsRule = r.MaximumPickoffAttemptsList;
  o.NoPitchIntentionalWalkRule = r.NoPitchIbb;
  o.BullpenWarmUpRule = r.BullpenWarmUpRule;
  o.PitcherAsDhRule = r.PulledPitcherAsDh;
  o.AllowReplayReviews = r.AllowReplayReviews;
  // Anything but 'Y', a blank or a zero byte included, reads as 'N', so later code has two values
  // to test.
  o.MultiGameInjuriesRule = r.MultiGameInjuries == 'Y' ? 'Y' : 'N';
  o.OneGameInjuriesRule = r.OneGameInjuries;
  o.MaximumInjuryLengthRule = r.MaximumInjuryDays;
  // Taken straight from the record's bytes, so it does not depend on the widened table.
  o.UniversalDurabilityRule = r.LeagueRuleOptions[rule_option::kUniversalDurability];
  o.UseTransactionDates = r.UseTransactionDates;
  // Just the value 1 turns the rule on; a stored 2 would read as 0.
  o.SuspensionsRule = r.Suspensions == 1 ? 1 : 0;
  o.LeaguePitchModeRule = r.LeaguePitchByPitchMode;
  o.LeaguePitchModeBasesEmptyInning = r.LeaguePitchByPitchBasesEmpty;
  o.LeaguePitchModeRunnersOnInning = r.LeaguePitchByPitchRunnersOn;
  o.LeaguePitchModeScoreWithin = r.LeaguePitchByPitchScoreWithin;
}

}  // namespace bb

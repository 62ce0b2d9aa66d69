#include "engine/driver/driver_options.h"

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "game/game_preferences.h"
#include "store/league/league_rules.h"
#include "program/rules_state.h"
#include "program/settings_state.h"

namespace bb {

namespace {

// Places in the settings record of the game preferences the driver reads.
namespace place {
constexpr U8Field BatterComments{16};
constexpr U8Field InningRecap{14577};
constexpr U8Field ComputerBaseStealing{14953};
constexpr U8Field PauseEachInningInSpectatorMode{14957};
constexpr U8Field PitchModeBasesEmptyInning{16628};
constexpr U8Field PitchModeRunnersOnInning{16629};
constexpr U8Field PitchModeScoreWithin{16630};
}  // namespace place

}  // namespace

void RefreshDriverOptions(Program& p) {
  DriverOptions& o = Driver(p).options;
  const SettingsRecord& s = p.settings->record;
  o.HumanSubsOnly = s.Get(setting::HumanSubsOnly);
  o.ComputerManagesOffenses = s.Get(setting::ComputerManagesOffenses);
  o.ComputerManagesDefenses = s.Get(setting::ComputerManagesDefenses);
  o.ComputerGameSpeed = s.Get(setting::ComputerGameSpeed);
  o.ComputerBaseStealing = s.Get(place::ComputerBaseStealing);
  o.BatterComments = s.Get(place::BatterComments);
  o.NewPitcherComments = s.Get(setting::NewPitcherCommentsOn);
  o.BaseRunnerSituation = s.Get(setting::BaseRunnerSituationOn);
  o.InningRecap = s.Get(place::InningRecap);
  o.PauseEachInningInSpectatorMode = s.Get(place::PauseEachInningInSpectatorMode);
  o.PitchModeBasesEmptyInning = s.Get(place::PitchModeBasesEmptyInning);
  o.PitchModeRunnersOnInning = s.Get(place::PitchModeRunnersOnInning);
  o.PitchModeScoreWithin = s.Get(place::PitchModeScoreWithin);
  o.TenMinuteTicker = TenMinuteTickerOn(p) ? 1 : 0;
  o.VideoChalkboardOn = s.Get(setting::VideoChalkboardOn);
  RefreshDriverRules(p);
}

void RefreshDriverRules(Program& p) {
  DriverOptions& o = Driver(p).options;
  const LeagueRulesRecord& r = p.rules->LeagueRules;
  for (std::size_t k = 0; k < o.LeagueRuleOptions.size(); ++k) o.LeagueRuleOptions[k] = r.LeagueRuleOptions[k];
  for (std::size_t k = 0; k < o.LeagueRuleFlags.size(); ++k) o.LeagueRuleFlags[k] = r.LeagueRuleFlags[k];
  o.MaxPickoffAttemptsRule = r.MaximumPickoffAttemptsList;
  o.NoPitchIntentionalWalkRule = r.NoPitchIbb;
  o.BullpenWarmUpRule = r.BullpenWarmUpRule;
  o.PitcherAsDhRule = r.PulledPitcherAsDh;
  o.AllowReplayReviews = r.AllowReplayReviews;
  o.MultiGameInjuriesRule = r.MultiGameInjuries == 'Y' ? 'Y' : 'N';
  o.OneGameInjuriesRule = r.OneGameInjuries;
  o.MaximumInjuryLengthRule = r.MaximumInjuryDays;
  o.UniversalDurabilityRule = r.LeagueRuleOptions[rule_option::kUniversalDurability];
  o.UseTransactionDates = r.UseTransactionDates;
  o.SuspensionsRule = r.Suspensions == 1 ? 1 : 0;
  o.LeaguePitchModeRule = r.LeaguePitchByPitchMode;
  o.LeaguePitchModeBasesEmptyInning = r.LeaguePitchByPitchBasesEmpty;
  o.LeaguePitchModeRunnersOnInning = r.LeaguePitchByPitchRunnersOn;
  o.LeaguePitchModeScoreWithin = r.LeaguePitchByPitchScoreWithin;
}

}  // namespace bb

/*
 * Turns a quick setup button into rule values: a constant table has one row per button,
 * ApplyQuickSetupPreset copies a row into the record in memory, and RunQuickSetup puts the
 * question before that copy and the save and message after it. Fields it does not assign keep
 * their values.
 */
#include "league/setup/rules_presets.h"

#include "league/setup/rules_fields.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"

namespace bb {
namespace {

struct Preset {
  std::uint8_t useTransactionDates;
  std::uint8_t useDailyLineups;
  std::uint8_t dontUseAdditionalDates;
  std::uint8_t oneGameInjuries;
  char multiGameInjuries;
  std::uint8_t maxInjuryLength;
  std::uint8_t computerGm;
  std::uint8_t restRequired;
  std::uint8_t alternateReality;
  bool clearRainouts;
};

// Rows stand in button order, so button 2 reads row 1: multi-game injuries 'Y', maximum 3, rest 1.
constexpr Preset kPresets[kQuickSetupCount] = {
    {1, 1, 0, 1, 'N', 0, 0, 0, 0, true},    // As Played
    {1, 0, 0, 1, 'Y', 3, 1, 1, 0, false},   // All Transactions
    {1, 0, 1, 1, 'Y', 0, 1, 1, 0, false},   // Major Transactions
    {0, 0, 1, 1, 'Y', 0, 1, 1, 0, false},   // No Transactions
    {0, 0, 1, 1, 'Y', 0, 1, 1, 1, false},   // Alternate Reality Mode
};

}  // namespace

// Only a row with clearRainouts set, the first, writes Rainouts; the others leave it as it was.
// CatcherFatigue is copied last from the rest field just stored, so button 1 gives 0 and buttons 2
// to 5 give 1.
void ApplyQuickSetupPreset(LeagueRulesRecord& r, int button) {
  if (button < 1 || button > kQuickSetupCount) return;
  const Preset& s = kPresets[button - 1];
  r.UseTransactionDates = s.useTransactionDates;
  r.UseDailyLineups = s.useDailyLineups;
  r.IgnoreAdditionalTransactionDates = s.dontUseAdditionalDates;
  r.OneGameInjuries = s.oneGameInjuries;
  r.MultiGameInjuries = s.multiGameInjuries;
  r.MaximumInjuryDays = s.maxInjuryLength;
  r.ComputerGmRosterChanges = s.computerGm;
  r.RequireRestDaysForPositionPlayers = s.restRequired;
  r.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] = s.alternateReality;
  if (s.clearRainouts) r.Rainouts = 0;
  r.CatcherFatigue = r.RequireRestDaysForPositionPlayers;
}

bool RunQuickSetup(Program& p, int button) {
  if (button < 1 || button > kQuickSetupCount) return false;
  if (LeagueHasStarted(p)) {
    const std::string q = "Your league has started play. Change league rules?";
    if (p.Prompt().Message(q, q, PromptButtons::YesNo) != PromptAnswer::Yes) return false;
  }
  ApplyQuickSetupPreset(p.rules->LeagueRules, button);
  SaveLeagueRules(p);
  p.Prompt().Message("Rule changes complete!", "Rule changes complete!");
  return true;
}

}  // namespace bb

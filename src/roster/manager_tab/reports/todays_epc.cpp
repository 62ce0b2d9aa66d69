/*
 * Tries the refusals in a fixed order and shows only the first that applies, so the caller needs
 * just the returned answer.
 */
#include "roster/manager_tab/reports/todays_epc.h"

#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/rules_state.h"

namespace bb {

bool TodaysEpcEditAllowed(Program& p, int held) {
  Prompter& prompt = p.Prompt();
  if (held < 1 || held > 100) {
    prompt.Message("You must highlight a player!", "No Player Highlighted!");
    return false;
  }
  // Null means nothing refuses. The chain stops at its first match: a league that forbids editing
  // is named even when no game is in progress.
  const char* refusal = nullptr;
  if (p.rules->LeagueRules.AllowEpcEditing != 1) refusal = "This function is not allowed by this league!";
  else if (p.session.GameInProgress != "Y") refusal = "This function is only available when playing a game!";
  else if (p.session.InternetHostFlag == "Y" || p.session.InternetClientFlag == "Y")
    refusal = "This function is not available when playing an internet game!";
  if (refusal == nullptr) return true;
  prompt.Message(refusal, "Warning!");
  return false;
}

}  // namespace bb

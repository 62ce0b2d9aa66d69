/*
 * Moves the eight eligibility limits between the league rules and typed text, and tests free
 * agents against them. The limits sit in pairs, the minimum at the even index, and
 * NormaliseDraftEligibility is what lets DraftEligible compare plainly, since it leaves every pair
 * with 0 <= minimum <= maximum.
 */
#include "roster/draft/draft_eligibility.h"

#include <algorithm>
#include <cmath>

#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "engine/ratings/rating_frame.h"
#include "roster/draft/free_agent_pool.h"
#include "store/league/league_rules.h"
#include "store/save_failure.h"

namespace bb {

DraftEligibilityTexts DraftEligibilityShown(const Program& p) {
  DraftEligibilityTexts out;
  const auto& v = p.rules->LeagueRules.DraftEligibility;
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = BareText(v[k]);
  return out;
}

DraftEligibilityValues NormaliseDraftEligibility(const DraftEligibilityTexts& texts) {
  DraftEligibilityValues v{};
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const double typed = LeadingNumber(texts[k]);
    // Held to the 16-bit range first, so a long row of digits cannot wrap around.
    const double held = std::isfinite(typed) ? std::clamp(typed, -32768.0, 32767.0) : 0.0;
    v[k] = static_cast<std::int16_t>(std::clamp<long long>(RoundHalfEven(held), -32768, 32767));
  }
  for (std::size_t pair = 0; pair < 8; pair += 2) {
    std::int16_t& low = v[pair];
    std::int16_t& high = v[pair + 1];
    // The minimum is judged before a negative maximum is raised: 50 and 20 become 0 and 20, while
    // 5 and -1 become 0 and 0.
    if (low < 0 || high < low) low = 0;
    if (high < 0) high = 0;
  }
  return v;
}

bool ApplyDraftEligibility(Program& p, const DraftEligibilityTexts& texts) {
  p.rules->LeagueRules.DraftEligibility = NormaliseDraftEligibility(texts);
  return SaveOrTell(p, "The league rules", [&] { SaveLeagueRules(p); });
}

bool DraftEligible(const DraftEligibilityValues& v, const PlayerRecord& r) {
  const int position = PrimaryPosition(r);
  if (position == 1) {
    // Thirds of an inning count: 100 outs are 33.33 innings, which a maximum of 33 turns away.
    const double innings = AgentTotals(r).OutsPitched / 3.0;
    if (innings < v[2] || innings > v[3]) return false;
  } else {
    // A player with no main position is judged here too.
    const int pa = CombinedPlateAppearances(r);
    if (pa < v[0] || pa > v[1]) return false;
  }
  const int maxAge = std::min<int>(v[5], 99);
  if (r.Age < v[4] || r.Age > maxAge) return false;
  return r.StatYear >= v[6] && r.StatYear <= v[7];
}

}  // namespace bb

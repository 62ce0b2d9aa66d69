/*
 * Finds free agents that meet a test, asks twice and deletes them from the player file.
 * DeleteByPlayingTime and DeleteByYears check the typed limits and hand a test to DeleteMatching,
 * which does the search, the questions and the deletion. The search runs over LeaguePlayerTable,
 * so ReloadPlayersForDeletion has to fill that table first.
 */
#include "roster/draft/bulk_deletion.h"

#include <functional>
#include <vector>

#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "roster/draft/free_agent_cleanup.h"
#include "roster/draft/free_agent_pool.h"
#include "store/league/league_records.h"

namespace bb {

namespace {

void Tell(Program& p, const std::string& text) { p.Prompt().Message(text, text); }

// Returns the number deleted, or 0 when nothing matches, a question is not answered Yes or the
// deletion fails.
int DeleteMatching(Program& p, const std::function<bool(const PlayerRecord&)>& test) {
  const auto& players = p.working->LeaguePlayerTable;
  std::vector<int> found;
  // Record numbers start at 1 and element 0 is no player. The subscript itself is what goes to
  // DeletePlayerRecords.
  for (std::size_t n = 1; n < players.size(); ++n) {
    if (players[n].PlayerTeamNumber == kFreeAgentTeam && test(players[n])) found.push_back(static_cast<int>(n));
  }
  if (found.empty()) {
    Tell(p, "No Free Agents Found!");
    return 0;
  }
  const std::string question = "Delete" + SignedText(static_cast<long long>(found.size())) + " Found Free Agents?";
  auto yes = [&](const std::string& text) {
    return p.Prompt().Message(text, question, PromptButtons::YesNo, PromptIcon::Critical) == PromptAnswer::Yes;
  };
  // The second question appears only after a Yes to the first; both answers must be Yes before
  // anything is deleted.
  if (!yes(question) || !yes("Confirm: " + question)) return 0;
  if (!DeletePlayerRecords(p, found)) return 0;
  Tell(p, BareText(static_cast<long long>(found.size())) + " Free Agents Deleted!");
  return static_cast<int>(found.size());
}

}  // namespace

void ReloadPlayersForDeletion(Program& p) {
  p.working->DraftPool.FreeAgentsLoaded = "N";
  const PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  p.working->DraftPool.LeaguePlayerCount = static_cast<int>(image.count);
  FillLeaguePlayerTable(p, image);
}

int DeleteByPlayingTime(Program& p, const std::string& paText, const std::string& ipText, const std::string& gpText) {
  const double pa = LeadingNumber(paText), ip = LeadingNumber(ipText), gp = LeadingNumber(gpText);
  // Empty text or 0 is refused, so a minimum left blank cannot take part in the test. The comma
  // expression shows the message and returns 0.
  if (pa <= 0) return Tell(p, "Missing PA Minimum!"), 0;
  if (ip <= 0) return Tell(p, "Missing IP Minimum!"), 0;
  if (gp <= 0) return Tell(p, "Missing GP Minimum!"), 0;
  return DeleteMatching(p, [&](const PlayerRecord& r) {
    // A player must be below all three limits; equal is not below. Outs are turned into innings:
    // 100 outs are 33.33 innings, below a minimum of 34 but not of 33.
    return CombinedPlateAppearances(r) < pa && AgentTotals(r).OutsPitched / 3.0 < ip && AgentTotals(r).GamesPitched < gp;
  });
}

int DeleteByYears(Program& p, const std::string& firstYearText, const std::string& lastYearText) {
  const long long first = RoundHalfEven(LeadingNumber(firstYearText));
  const long long last = RoundHalfEven(LeadingNumber(lastYearText));
  // One open end is accepted at the start: 0 to 1950 takes everyone up to 1950. 1950 to 0 is
  // refused because the first year is the larger. Both years of the range are included.
  if ((first <= 0 && last <= 0) || first > last) return Tell(p, "Please select a valid year range!"), 0;
  return DeleteMatching(p, [&](const PlayerRecord& r) { return r.StatYear >= first && r.StatYear <= last; });
}

}  // namespace bb

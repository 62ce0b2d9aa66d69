// "Check For Guys With Fishy Dates": rostered players whose availability window does
// not fit the little they played, or ends before it starts, listed in
// "Possible-Transaction-Issues.txt" in the league folder for the author to mend by
// hand.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;
class Journal;

inline constexpr const char* kFishyDatesFile = "Possible-Transaction-Issues.txt";

// Whether the player is listed, and the remark his line carries.
struct FishyDates {
  bool listed = false;
  std::string remark;
};
FishyDates JudgeDates(const PlayerRecord& r);

// The report's lines for the active league (teams loaded into slot 1; none saved;
// what the loads write back is queued into `j`).
std::vector<std::string> FishyDatesLines(Program& p, Journal& j);

// The button: the report written anew in the league folder (one commit), then "Check
// Possible-Transaction-Issues.txt".
void RunFishyDatesReport(Program& p);

}  // namespace bb

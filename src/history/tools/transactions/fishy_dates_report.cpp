/*
 * Goes through the rosters of the active league for availability windows that sit badly with the
 * games played, and writes the names to a text file. CheckEveryTeamInUse brings the teams one
 * after another into slot 1, JudgeDates rates the players found there, and the gathered lines
 * become the report. The judgement compares months and leaves the days aside.
 */
#include "history/tools/transactions/fishy_dates_report.h"

#include "history/tools/tool_runtime.h"
#include "history/tools/transactions/transaction_dates.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"

namespace bb {

FishyDates JudgeDates(const PlayerRecord& r) {
  // Three pitching appearances weigh as one game: 12 pitched and 5 played give 4 + 5 = 9. Dividing
  // by 3.0 keeps the thirds.
  const double u = r.PitchingTotals[kRealKind - 1].GamesPitched / 3.0 + r.BattingExtrasByKind[kRealKind - 1].GamesPlayed;
  const int from = r.AvailableFromMonth, to = r.AvailableToMonth;
  bool flag = false;
  if (u < 15 && from <= 2 && to >= 8) flag = true;
  if (u < 15 && from <= 5 && to >= 10) flag = true;
  if (from < to && u < 10 && to - from <= 2) flag = true;
  if (from < to && u < 15 && to - from <= 3) flag = true;
  if (from < to && u < 20 && to - from <= 4) flag = true;
  // A first inactive period already accounts for few games, and so does a window opening in August
  // or later; either takes back a flag raised above.
  if (r.InactiveStartMonth[0] != 0) flag = false;
  if (from >= 8) flag = false;
  FishyDates f;
  // Tested last, so that neither exception above can hide a window that ends before it starts.
  if (to < from) {
    flag = true;
    f.remark = "Start\\End dates wrong!";
  }
  f.listed = flag;
  return f;
}

std::vector<std::string> FishyDatesLines(Program& p, Journal& j) {
  std::vector<std::string> lines{
      "Note: Look for players who played only a few games but are listed as available for the entire season.", ""};
  WorkingSet& w = *p.working;
  CheckEveryTeamInUse(p, j, [&](int team) {
    std::string city = p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity;
    city.resize(15, ' ');
    for (int place = 1; place <= kRosterPlaces; ++place) {
      const PlayerRecord& r = w.PlayerTable[1][place];
      if (r.PlayerTeamNumber != team) continue;
      const FishyDates f = JudgeDates(r);
      if (f.listed) lines.push_back(city + " " + Trim(r.FirstName) + " " + Trim(r.LastName) + "   " + f.remark);
    }
  });
  return lines;
}

void RunFishyDatesReport(Program& p) {
  Journal j(p.folders.ActiveLeagueFolder);
  const std::vector<std::string> lines = FishyDatesLines(p, j);
  Bytes bytes;
  for (const std::string& line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  // The report joins what the team loads queued into the same journal, so one commit covers both.
  j.ReplaceFile(p.LeagueFile(kFishyDatesFile), bytes);
  j.Commit();
  ToolMessage(p, "Check Possible-Transaction-Issues.txt");
}

}  // namespace bb

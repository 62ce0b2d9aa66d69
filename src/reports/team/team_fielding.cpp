// The team fielding report: for each of the nine positions the team's players who
// played there in the statistics set, best fielding percentage first.
#include <cmath>
#include <string>
#include <vector>

#include "game/cards/runs_saved.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "reports/team/team_report_neighbours.h"
#include "reports/team/team_reports.h"

namespace bb {

namespace {

// The default width of 6 matches the six-character headings in Headings, so figures stand under
// their captions while both stay the same.
std::string Field(long long n, std::size_t width = 6) { return RightIn(SignedText(n), width); }
const std::string kBlankField(6, ' ');

// The extra columns depend on the position: "Rob" for 7 to 9, "PB" for 2. DisplayFielding appends
// its fields in this same order and under the same conditions, so a column added here needs its
// field there.
std::string Headings(int position) {
  std::string h = "     G    GS   Inn    PO   AST     E    DP    TP Great  Poor";
  if (position >= 7) h += "   Rob";
  h += "    RS";
  if (position == 2) h += "    PB";
  return h + "    PCT";
}

// Blanks up to the 22nd character.
std::string To22(std::string s) {
  // Padding to 21 makes the next text start at character 22. Longer text is left whole and would
  // push the columns right.
  if (s.size() < 21) s.resize(21, ' ');
  return s;
}

// Returns a reference into one of the two records passed in, so it is valid as long as they are.
// Set 3 reads the playoff record by position - 1; the other sets go through FieldingIndex.
const FieldingLine& LineOf(const PlayerRecord& r, const PlayoffStatsRecord& playoff, int statSet, int position) {
  if (statSet == 3) return playoff.PlayoffFieldingLines[static_cast<std::size_t>(position - 1)];
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(statSet, position))];
}

// Serves both as the sort key and as the printed PCT. With 50 putouts, 40 assists and 10 errors it
// gives 90 / 100 = 0.900; without chances it gives 0 and avoids the division.
double Percentage(const FieldingLine& f) {
  const long long chances = f.Putouts + f.Assists + f.FieldingErrors;
  return chances == 0 ? 0.0 : static_cast<double>(f.Putouts + f.Assists) / static_cast<double>(chances);
}

}  // namespace

// Reads the players from working slot 1, so the current team has to be loaded there beforehand.
// Changes TeamSlot to 1 and leaves it so.
std::vector<std::string> DisplayFielding(Program& p, TeamReportsState& s) {
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  const int team = w.CurrentTeam;
  const int statSet = TeamReportStatSet(p, s);
  FieldingRunTable& league = LeagueFieldingTotals(p);
  const auto& abbreviations = p.settings->tables.PositionAbbreviations;
  std::vector<std::string> out;
  out.push_back(Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity) + " Fielding");
  out.emplace_back();
  const auto& players = w.PlayerTable[1];
  const auto& extras = w.PlayerExtraTable[1];
  const auto& playoffs = w.PlayerPlayoffTable[1];
  for (int position = 1; position <= 9; ++position) {
    const std::string abbreviation =
        static_cast<std::size_t>(position) < abbreviations.size() ? abbreviations[static_cast<std::size_t>(position)] : "";
    out.push_back(To22("Fielding:" + abbreviation) + Headings(position));
    std::vector<int> listed;
    std::vector<double> keys;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& r = players[static_cast<std::size_t>(k)];
      // Outside set 1 a record numbered team + 100 counts as well: for team 7 both 7 and 107 are
      // listed.
      const bool ours = r.PlayerTeamNumber == team || (statSet != 1 && r.PlayerTeamNumber == team + 100);
      if (!ours || LineOf(r, playoffs[static_cast<std::size_t>(k)], statSet, position).GamesAtPosition == 0) continue;
      listed.push_back(k);
      keys.push_back(Percentage(LineOf(r, playoffs[static_cast<std::size_t>(k)], statSet, position)));
    }
    // The exchange sort, highest first: equal keys are never exchanged, but a later
    // higher key exchanged forward can move an equal one behind another.
    for (std::size_t i = 0; i < listed.size(); ++i)
      for (std::size_t j = i; j < listed.size(); ++j)
        if (keys[i] < keys[j]) {
          // The keys and the roster places are parallel lists, so both are exchanged together;
          // otherwise a percentage would belong to another player.
          std::swap(keys[i], keys[j]);
          std::swap(listed[i], listed[j]);
        }
    for (int k : listed) {
      const PlayerRecord& r = players[static_cast<std::size_t>(k)];
      const PlayerExtraRecord& extra = extras[static_cast<std::size_t>(k)];
      const PlayoffStatsRecord& playoff = playoffs[static_cast<std::size_t>(k)];
      const FieldingLine& f = LineOf(r, playoff, statSet, position);
      const auto at = static_cast<std::size_t>(position - 1);
      // Cutting the name to 20 characters leaves at least one blank before the first figure at
      // character 22.
      std::string line = To22((Trim(r.LastName) + "," + Trim(r.FirstName)).substr(0, 20));
      long long innings = 0, poor = 0;
      // Set 1 stores whole innings, while the other sets store outs, divided by 3 with the
      // remainder dropped: 100 outs print as 33. Poor plays are read for set 2 and stay 0
      // otherwise.
      if (statSet == 1) innings = r.RealInningsAtPosition[at];
      // The extra record's first row of each count is the replay season (the second the game being played).
      else if (statSet == 2) innings = extra.OutsAtPosition[at] / 3, poor = extra.PoorPlays[at];
      else innings = playoff.PlayoffOutsAtPosition[at] / 3;
      line += Field(f.GamesAtPosition) + Field(statSet == 3 ? f.GamesAtPosition : f.GamesStartedAtPosition) +
              Field(innings) + Field(f.Putouts) + Field(f.Assists) + Field(f.FieldingErrors) +
              Field(f.DoublePlaysTurned) + Field(f.TriplePlaysTurned) + Field(statSet == 1 ? 0 : f.GreatPlays) +
              Field(poor);
      // Positions 7, 8 and 9 map to elements 0, 1 and 2. The other sets get a blank field so that
      // the columns after it keep their place.
      if (position >= 7)
        line += statSet == 2 ? Field(extra.HomeRunsRobbed[static_cast<std::size_t>(position - 7)]) : kBlankField;
      if (statSet == 2) {
        const double saved = RunsSaved(league, r, extra, position);
        // Adding a half before the floor rounds halves upward: 2.5 gives 3 and -2.5 gives -2.
        line += Field(static_cast<long long>(std::floor(saved + 0.5)));
      } else {
        line += kBlankField;
      }
      // The blank plus a width of 5 fills the same six characters as the "PB" heading.
      if (position == 2)
        line += " " + Field(statSet == 3 ? playoff.PlayoffPassedBalls : r.PassedBalls[static_cast<std::size_t>(statSet - 1)], 5);
      line += RightIn(FormatNumber(Percentage(f), "#.000"), 7);
      out.push_back(std::move(line));
    }
    out.emplace_back();
  }
  return out;
}

}  // namespace bb

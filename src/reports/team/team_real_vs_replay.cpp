// The real-versus-replay comparisons of the team reports: each player's real line
// beside the one he has made in the league's own season, batters and pitchers.
#include <string>
#include <vector>

#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "reports/team/team_grid_tools.h"
#include "reports/team/team_report_neighbours.h"
#include "reports/team/team_reports.h"

namespace bb {

namespace {

std::string Field(long long n, std::size_t width) { return RightIn(SignedText(n), width); }

// The name field: the first 12 characters of the 15-character short name, then
// blanks up to the 14th character.
std::string NameField(const std::string& shortName) {
  std::string name = shortName.substr(0, 15);
  // Padding before the cut lets a short or empty name still fill 12 characters, so the result is
  // 13 long and the headings start in column 14.
  name.resize(15, ' ');
  return name.substr(0, 12) + " ";
}

// A row label is 12 long, one less than NameField's result. The rows open with a field of width 4
// and the headings with a column of 3, so both first columns end in column 16 (12 + 4 and 13 + 3);
// a change to one width has to be matched in the other.
std::string Label(const char* label) {
  std::string s = label;
  s.resize(12, ' ');
  return s;
}

// Adds a player's two split lines of one kind, 1 for the real line and 2 for the computer one,
// into a single set of counts.
LineCounts Both(const StatBlock& lines, int kind) {
  LineCounts c;
  c.Add(lines[static_cast<std::size_t>(StatLineIndex(1, kind))]);
  c.Add(lines[static_cast<std::size_t>(StatLineIndex(2, kind))]);
  return c;
}

// A player numbered team + 100 is a former player still listed with his old team: for team 5 this
// accepts 5 and 105, for team 205 it accepts 205 and 305.
bool Candidate(const PlayerRecord& r, int team) {
  return r.PlayerTeamNumber == team || r.PlayerTeamNumber == team + 100;
}

bool HidesReal(const Program& p) { return p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1; }

// The report's frame: the title, then for each listed player his heading line and
// the two rows `row` writes, the statistics set raised to 1 and 2 for them and put
// back at the end.
template <class Listed, class Row>
std::vector<std::string> Compare(Program& p, const std::string& title, const std::string& headings, Listed listed,
                                 Row row) {
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  const int team = w.CurrentTeam;
  const int kept = w.StatSet;
  std::vector<std::string> out;
  out.push_back(Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity) + title);
  out.emplace_back();
  // With real lines hidden the report is just its title and a blank line. Leaving here needs no
  // restoring, since StatSet has not been changed yet.
  if (HidesReal(p)) return out;
  // Places count from 1, so slot 1 must already hold the current team's players.
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(k)];
    if (!Candidate(r, team) || !listed(r)) continue;
    out.push_back(NameField(r.ShortName) + headings);
    for (int kind = 1; kind <= 2; ++kind) {
      w.StatSet = kind;
      out.push_back(Label(kind == 1 ? "Real" : "Computer") + row(k, kind));
    }
    out.emplace_back();
  }
  w.StatSet = kept;
  return out;
}

}  // namespace

std::vector<std::string> DisplayBattingRealVsComp(Program& p, TeamReportsState& s) {
  const bool pitcherBatting = s.PitcherBatting;
  return Compare(
      p, " Batting (Real vs Computer)", " AB   H  2B  3B  HR   R  RBI  BB   K   SB   Avg",
      [&](const PlayerRecord& r) {
        // The real line decides the listing: a player with computer at-bats but no real ones is
        // left out.
        if (Both(r.SplitBattingLines, kRealKind).ab <= 0) return false;
        // Index 0 holds the real pitching totals. Unless pitchers' batting is asked for, 3 real
        // games pitched still list a player and 4 leave him out.
        return pitcherBatting || r.PitchingTotals[0].GamesPitched <= 3;
      },
      [&](int k, int kind) {
        RateStatContext ctx;
        const BatterRateTexts rates = CalcBatterRateStats(p, 1, k, kind, ctx);
        const PlayerRecord& r = p.working->PlayerTable[1][static_cast<std::size_t>(k)];
        const LineCounts c = Both(r.SplitBattingLines, kind);
        // Kinds count from 1 and this array from 0, so kind 2, the computer line, is entry 1.
        const BattingExtraLine& e = r.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)];
        return Field(c.ab, 4) + Field(c.h, 4) + Field(c.d, 4) + Field(c.t, 4) + Field(c.hr, 4) +
               Field(e.BatterRuns, 4) + Field(c.rbi, 5) + Field(c.bb, 4) + Field(c.k, 4) + Field(e.StolenBases, 5) +
               RightIn(rates.SplitAvgText[3], 6);
      });
}

std::vector<std::string> DisplayPitchingRealVsComp(Program& p, TeamReportsState&) {
  return Compare(
      p, " Pitching (Real vs Computer)", "  G  GS    IP   H  HR  BB   K  WP   W   L  SV   Avg   ERA",
      [&](const PlayerRecord& r) { return Both(r.SplitPitchingLines, kRealKind).ab > 0; },
      [&](int k, int kind) {
        RateStatContext ctx;
        const PitcherRateStats rates = CalcPitcherRateStats(p, 1, k, kind, ctx);
        const PlayerRecord& r = p.working->PlayerTable[1][static_cast<std::size_t>(k)];
        const LineCounts c = Both(r.SplitPitchingLines, kind);
        const PitchingTotalsLine& t = r.PitchingTotals[static_cast<std::size_t>(kind - 1)];
        // The ERA arrives as text and is turned into a number and back so that it shows two
        // decimals. The field widths follow the columns of the heading string above, so both
        // change together.
        return Field(t.GamesPitched, 4) + Field(t.GamesStarted, 4) + RightIn(rates.StatColumnText, 6) +
               Field(c.h, 4) + Field(c.hr, 4) + Field(c.bb, 4) + Field(c.k, 4) + Field(t.WildPitches, 4) +
               Field(t.Wins, 4) + Field(t.Losses, 4) + Field(t.Saves, 4) + RightIn(rates.OppAvgText[3], 6) +
               RightIn(FormatNumber(TextValue(rates.FormulaResultText), "##0.00"), 6);
      });
}

}  // namespace bb

// The two playoff layouts of the player database: every column whose name the
// layout's routine knows is filled from the player's playoff statistics (one kind
// only); any other column keeps its grid column and stays empty.
#include <string>
#include <unordered_map>

#include "records/player/player_satellites.h"
#include "reports/database/columns/column_rules.h"

namespace bb {
namespace playoff_rules {

using database_cells::Line;
using PlayoffRule = void (*)(const PlayoffStatsRecord& s, std::string& cell);

// The two lines are joined before any rate is taken, so a batting average comes from the joined
// line and is not the mean of two averages.
Line BothOf(const std::array<StatLine, 2>& lines) {
  return database_cells::Plus(database_cells::LineOf(lines[0]), database_cells::LineOf(lines[1]));
}
// The joined line is worked out afresh at each call, which is why the rules that need several
// fields from it keep it in a local variable.
Line Batting(const PlayoffStatsRecord& s) { return BothOf(s.PlayoffBattingLines); }
Line Pitching(const PlayoffStatsRecord& s) { return BothOf(s.PlayoffPitchingLines); }
// Being declared in this namespace, these two forwarders are found before the functions of the
// same name that the using directives below bring in. Average, OnBase, Slugging and Ratio have no
// such counterpart here and come straight from database_cells.
void Count(long long v, std::string& cell) { database_cells::Count(v, cell); }
void Masked(double v, const char* mask, std::string& cell) { database_cells::Masked(v, mask, cell); }

// Pairs each column name with a small routine that captures nothing, which is what lets it be
// stored as a plain function pointer. The keys must equal the plan's names letter for letter. The
// map lives until the program ends, so the returned reference stays good.
const std::unordered_map<std::string, PlayoffRule>& BattingRules() {
  using namespace database_cells;
  using S = const PlayoffStatsRecord&;
  using C = std::string&;
  static const std::unordered_map<std::string, PlayoffRule> kRules = {
      {"GAMES PLAYED", [](S s, C c) { Count(s.PlayoffBattingExtras.GamesPlayed, c); }},
      {"AT BATS", [](S s, C c) { Count(Batting(s).ab, c); }},
      {"HITS", [](S s, C c) { Count(Batting(s).h, c); }},
      {"DOUBLES", [](S s, C c) { Count(Batting(s).d, c); }},
      {"TRIPLES", [](S s, C c) { Count(Batting(s).t, c); }},
      {"HOME RUNS", [](S s, C c) { Count(Batting(s).hr, c); }},
      {"HOME RUN%",
       [](S s, C c) {
         const Line l = Batting(s);
         Masked(l.ab == 0 ? 0 : 10.0 * l.hr / l.ab, "#0.0", c);
       }},
      {"RUNS", [](S s, C c) { Count(s.PlayoffBattingExtras.BatterRuns, c); }},
      {"RUNS BATTED IN", [](S s, C c) { Count(Batting(s).rbi, c); }},
      {"BASE ON BALLS", [](S s, C c) { Count(Batting(s).bb, c); }},
      {"STRIKEOUTS", [](S s, C c) { Count(Batting(s).k, c); }},
      {"HIT BY PITCH", [](S s, C c) { Count(Batting(s).hbp, c); }},
      {"INTENTIONAL WALKS", [](S s, C c) { Count(Batting(s).ibb, c); }},
      {"STOLEN BASES", [](S s, C c) { Count(s.PlayoffBattingExtras.StolenBases, c); }},
      {"CAUGHT STEALING", [](S s, C c) { Count(s.PlayoffBattingExtras.CaughtStealing, c); }},
      {"BATTING AVERAGE", [](S s, C c) { Masked(Average(Batting(s)), "#.000", c); }},
      {"ON BASE PCT", [](S s, C c) { Masked(OnBase(Batting(s)), "#.000", c); }},
      {"SLUGGING PCT", [](S s, C c) { Masked(Slugging(Batting(s)), "#.000", c); }},
      {"ON BASE + SLUG",
       [](S s, C c) {
         // Both rates are taken from one copy of the line and added before formatting, so the sum
         // is not built from two rounded figures.
         const Line l = Batting(s);
         Masked(OnBase(l) + Slugging(l), "#.000", c);
       }},
  };
  return kRules;
}

// Two sources feed these columns: the decisions, games, outs and runs come from the single totals
// line, while the counts allowed come from the two split lines joined by Pitching.
const std::unordered_map<std::string, PlayoffRule>& PitchingRules() {
  using namespace database_cells;
  using S = const PlayoffStatsRecord&;
  using C = std::string&;
  static const std::unordered_map<std::string, PlayoffRule> kRules = {
      {"GAMES PITCHED", [](S s, C c) { Count(s.PlayoffPitchingTotals.GamesPitched, c); }},
      {"GAMES STARTED", [](S s, C c) { Count(s.PlayoffPitchingTotals.GamesStarted, c); }},
      {"GAMES FINISHED", [](S s, C c) { Count(s.PlayoffPitchingTotals.GamesFinished, c); }},
      {"COMPLETE GAMES", [](S s, C c) { Count(s.PlayoffPitchingTotals.CompleteGames, c); }},
      {"SAVES", [](S s, C c) { Count(s.PlayoffPitchingTotals.Saves, c); }},
      {"SAVE OPPORTUNITIES", [](S s, C c) { Count(s.PlayoffPitchingTotals.SaveOpportunities, c); }},
      {"BLOWN SAVES",
       [](S s, C c) { Count(s.PlayoffPitchingTotals.SaveOpportunities - s.PlayoffPitchingTotals.Saves, c); }},
      {"SAVE%",
       [](S s, C c) { Masked(Ratio(s.PlayoffPitchingTotals.Saves, s.PlayoffPitchingTotals.SaveOpportunities), "#.000", c); }},
      {"WINS", [](S s, C c) { Count(s.PlayoffPitchingTotals.Wins, c); }},
      {"LOSSES", [](S s, C c) { Count(s.PlayoffPitchingTotals.Losses, c); }},
      {"WINNING PCT",
       [](S s, C c) {
         // No wins gives 0 and also keeps a 0-0 record from dividing by zero; 2-1 gives .667.
         const PitchingTotalsLine& t = s.PlayoffPitchingTotals;
         Masked(t.Wins == 0 ? 0 : static_cast<double>(t.Wins) / (t.Wins + t.Losses), "#.000", c);
       }},
      {"SHUTOUTS", [](S s, C c) { Count(s.PlayoffPitchingTotals.Shutouts, c); }},
      {"WILD PITCHES", [](S s, C c) { Count(s.PlayoffPitchingTotals.WildPitches, c); }},
      {"BALKS", [](S s, C c) { Count(s.PlayoffPitchingTotals.Balks, c); }},
      {"BATTERS FACED", [](S s, C c) { Count(s.PlayoffPitchingTotals.BattersFaced, c); }},
      {"RUNS ALLOWED", [](S s, C c) { Count(s.PlayoffPitchingTotals.PitcherRunsAllowed, c); }},
      {"EARNED RUNS", [](S s, C c) { Count(s.PlayoffPitchingTotals.EarnedRuns, c); }},
      {"AT BATS ALLOWED", [](S s, C c) { Count(Pitching(s).ab, c); }},
      {"HITS ALLOWED", [](S s, C c) { Count(Pitching(s).h, c); }},
      {"DOUBLES ALLOWED", [](S s, C c) { Count(Pitching(s).d, c); }},
      {"TRIPLES ALLOWED", [](S s, C c) { Count(Pitching(s).t, c); }},
      {"HOME RUNS ALLOWED", [](S s, C c) { Count(Pitching(s).hr, c); }},
      {"RUNS BATTED IN ALLOWED", [](S s, C c) { Count(Pitching(s).rbi, c); }},
      {"BASE ON BALLS ALLOWED", [](S s, C c) { Count(Pitching(s).bb, c); }},
      {"STRIKEOUTS ALLOWED", [](S s, C c) { Count(Pitching(s).k, c); }},
      {"SACRIFICE HITS ALLOWED", [](S s, C c) { Count(Pitching(s).sh, c); }},
      {"SACRIFICE FLIES ALLOWED", [](S s, C c) { Count(Pitching(s).sf, c); }},
      {"INNINGS PITCHED",
       [](S s, C c) { Masked(InningsFigure(s.PlayoffPitchingTotals.OutsPitched), "##0.0", c); }},
      {"EARNED RUN AVERAGE",
       [](S s, C c) {
         // Outs are turned into innings as a true fraction: 21 outs and 3 earned runs give 27 / 7
         // = 3.86. Without an out the figure is 0.
         const PitchingTotalsLine& t = s.PlayoffPitchingTotals;
         Masked(t.OutsPitched < 1 ? 0 : t.EarnedRuns * 9.0 / (t.OutsPitched / 3.0), "##0.00", c);
       }},
  };
  return kRules;
}

}  // namespace playoff_rules

// Fills one player's row. Entry i of the plan belongs to cell first + i, and the rule found for
// its name writes into that cell directly. The rules read nothing but the playoff record, so the
// set chosen in the window has no effect here.
void PlayoffColumns(const std::vector<ColumnPlan>& plan, const PlayerCell& c, std::vector<std::string>& row, int first,
                    int playoffLayout) {
  // Layout 1 is batting, and any other number is taken as pitching. The choice matters for names
  // found in both maps, such as "STRIKEOUTS ALLOWED" against "STRIKEOUTS": a batting name has no
  // rule in the pitching layout.
  const auto& rules = playoffLayout == 1 ? playoff_rules::BattingRules() : playoff_rules::PitchingRules();
  for (std::size_t i = 0; i < plan.size(); ++i) {
    // With first at 2, the plan's entry 3 fills cell 5. A negative first would wrap to a huge
    // value and end the loop at once.
    const std::size_t at = static_cast<std::size_t>(first) + i;
    // The cell numbers only rise, so once one is past the row the rest are too. A plan longer than
    // the row is cut off here.
    if (at >= row.size()) break;
    // A name without a rule still uses up its place, because the cell number follows the plan's
    // index and not the number of rules found.
    const auto it = rules.find(plan[i].name);
    if (it != rules.end()) it->second(c.playoff, row[at]);
  }
}

}  // namespace bb

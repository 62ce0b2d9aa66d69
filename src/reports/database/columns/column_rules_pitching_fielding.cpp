// The player database's pitching and fielding columns: the pitching totals and the
// figures worked out from them, the counts and rates allowed over both splits and
// against each hand, the decision streaks, the fielding ratings, the fielding line
// of each position, and the running game against catchers and pitchers. The table of
// every rule by name is put together here, once.
#include <cstdlib>
#include <string>

#include "records/player/player_satellites.h"
#include "reports/database/columns/column_rules.h"

namespace bb::database_cells {
namespace pitching_rules {

// Set kinds count from 1 while the record's arrays count from 0, so kind 1 reads element 0.
// Nothing is checked here: a kind of 0 would wrap to a huge index, so statSet must be at least 1.
std::size_t KindAt(int kind) { return static_cast<std::size_t>(kind - 1); }
const PitchingTotalsLine& Totals(const PlayerCell& c) { return c.player.PitchingTotals[KindAt(c.statSet)]; }
// Gives true fractions for dividing: 20 outs is 6.667 innings. The innings column itself goes
// through InningsFigure instead.
double Innings(const PitchingTotalsLine& t) { return t.OutsPitched / 3.0; }

// The order is shared by three places: these names, the values array in TotalCount and the totals
// names in AddPitchingFieldingRules. A new total goes into all three at the same position, and the
// last name here bounds the loop that fills the table.
enum Total {
  kGames, kStarts, kFinished, kComplete, kSaves, kOpportunities, kHolds, kWins, kLosses, kShutouts, kWildPitches,
  kBalks, kBattersFaced, kRunsAllowed, kEarnedRuns,
};
void TotalCount(const PlayerCell& c, std::string& cell) {
  const PitchingTotalsLine& t = Totals(c);
  const int values[] = {t.GamesPitched, t.GamesStarted,      t.GamesFinished, t.CompleteGames, t.Saves,
                        t.SaveOpportunities, t.Holds,         t.Wins,          t.Losses,        t.Shutouts,
                        t.WildPitches, t.Balks,               t.BattersFaced,  t.PitcherRunsAllowed, t.EarnedRuns};
  // The argument is used as an index without a check, so it must come from the table built below.
  Count(values[c.arg], cell);
}

// The last name is both the bound of the registering loop and the default case of the switch, so a
// figure added after it needs a case of its own and a new bound.
enum Worked { kBlownSaves, kSavePct, kWinningPct, kInnings, kEra };
void WorkedOut(const PlayerCell& c, std::string& cell) {
  const PitchingTotalsLine& t = Totals(c);
  switch (c.arg) {
    case kBlownSaves:
      // With 5 opportunities and 3 saves the cell shows 2. Where the saves exceed the
      // opportunities the cell is left as it came instead of showing a negative count.
      if (t.SaveOpportunities >= t.Saves) Count(t.SaveOpportunities - t.Saves, cell);
      return;
    case kSavePct: return Masked(Ratio(t.Saves, t.SaveOpportunities), "#.000", cell);
    case kWinningPct:
      // Testing the wins alone also covers a record of 0-0, which would otherwise divide by zero.
      // The cast keeps the division from being done in whole numbers: 10-5 gives .667.
      return Masked(t.Wins == 0 ? 0 : static_cast<double>(t.Wins) / (t.Wins + t.Losses), "#.000", cell);
    case kInnings: return Masked(InningsFigure(t.OutsPitched), "##0.0", cell);
    // For 60 outs and 8 earned runs this is 72 / 20 = 3.60. A pitcher without an out shows 0
    // however many runs he allowed.
    default: return Masked(t.OutsPitched < 1 ? 0 : t.EarnedRuns * 9.0 / Innings(t), "##0.00", cell);
  }
}

// Counts allowed over both splits, by the order of Line's fields.
enum Allowed { kAb, kH, k2b, k3b, kHr, kRbi, kBb, kK, kHbp, kIbb, kSh, kSf };
// The values must stay in the order of Allowed, which the names in AddPitchingFieldingRules follow
// too.
void AllowedCount(const PlayerCell& c, std::string& cell) {
  const Line l = BothSplits(c.player.SplitPitchingLines, c.statSet);
  const int values[] = {l.ab, l.h, l.d, l.t, l.hr, l.rbi, l.bb, l.k, l.hbp, l.ibb, l.sh, l.sf};
  Count(values[c.arg], cell);
}

enum AllowedRate { kOppAvg, kOppObp, kOppSlg, kStrikeoutsPer9, kWalksPer9, kHitsPer9 };
void AllowedRateText(const PlayerCell& c, std::string& cell) {
  // The hits, walks and strikeouts come from the split lines, but the innings come from the
  // pitching totals of the same set, as the split lines are not asked for outs.
  const Line l = BothSplits(c.player.SplitPitchingLines, c.statSet);
  // The per-nine figures take a pitcher who retired nobody as a third of an inning.
  double innings = Innings(Totals(c));
  // This avoids a division by zero: 2 walks and no outs give 18 / 0.3333, shown as 54.0. The
  // earned run average in WorkedOut treats the same pitcher differently and shows 0.
  if (innings == 0) innings = 0.3333;
  switch (c.arg) {
    case kOppAvg: return Masked(Average(l), "#.000", cell);
    case kOppObp: return Masked(OnBase(l), "###.000", cell);
    case kOppSlg: return Masked(Slugging(l), "###.000", cell);
    case kStrikeoutsPer9: return Masked(9.0 * l.k / innings, "#0.0", cell);
    case kWalksPer9: return Masked(9.0 * l.bb / innings, "#0.0", cell);
    default: return Masked(9.0 * l.h / innings, "#0.0", cell);
  }
}

// arg = hand * 100 + statistic: hand 0 against left-handed batters, 1 right-handed.
// The statistics are those of a batting line but for total bases, which is not offered.
void AllowedByHand(const PlayerCell& c, std::string& cell) {
  // The table's hand counts from 0 and the block from 1, hence the added one: argument 103 reads
  // block 2, statistic 3.
  const Line l = LineOf(BlockLine(c.player.SplitPitchingLines, c.arg / 100 + 1, c.statSet));
  const int stat = c.arg % 100;
  LineStatText(l, stat, stat == kLineAverage ? "#.000" : "###.000", cell);
}

// One signed number serves both columns: 4 fills the win column with 4, and -3 fills the loss
// column with 3. A streak of 0, or a player without the extra record, leaves both empty.
void DecisionStreak(const PlayerCell& c, std::string& cell) {
  const int streak = c.extra != nullptr ? c.extra->DecisionStreak : 0;
  if (c.arg == 0 && streak > 0) Count(streak, cell);
  if (c.arg == 1 && streak < 0) Count(-streak, cell);
}

void FieldingRating(const PlayerCell& c, std::string& cell) {
  const PlayerRecord& r = c.player;
  // These ratings belong to the player and not to a set, so the cell is the same whichever
  // statistics are shown.
  Count(c.arg == 0 ? r.CatcherArm : c.arg == 1 ? r.OutfieldArm : r.DoublePlayPivot, cell);
}

// arg = position * 10 + statistic.
enum FieldStat { kFGames, kPutouts, kAssists, kErrors, kDoublePlays, kTriplePlays, kGreatPlays, kChances, kPct };
// Argument 68 is position 6, statistic 8, the shortstop's percentage. The packing leaves one
// decimal digit for the statistic, so the list cannot grow past ten entries without a wider factor
// here and in the table.
void FieldingAt(const PlayerCell& c, std::string& cell) {
  const FieldingLine& f = c.player.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(c.statSet, c.arg / 10))];
  // Errors count as chances: 200 putouts, 95 assists and 5 errors make 300, and the percentage
  // below is 295 / 300 = .983.
  const int chances = f.Putouts + f.Assists + f.FieldingErrors;
  switch (c.arg % 10) {
    case kFGames: return Count(f.GamesAtPosition, cell);
    case kPutouts: return Count(f.Putouts, cell);
    case kAssists: return Count(f.Assists, cell);
    case kErrors: return Count(f.FieldingErrors, cell);
    case kDoublePlays: return Count(f.DoublePlaysTurned, cell);
    case kTriplePlays: return Count(f.TriplePlaysTurned, cell);
    case kGreatPlays: return Count(f.GreatPlays, cell);
    case kChances: return Count(chances, cell);
    default: return Masked(chances == 0 ? 0 : static_cast<double>(chances - f.FieldingErrors) / chances, "#.000", cell);
  }
}

enum Running { kPassedBalls, kCatcherSb, kCatcherCs, kCatcherPct, kPitcherSb, kPitcherCs, kPitcherPct };
void RunningGame(const PlayerCell& c, std::string& cell) {
  const PlayerRecord& r = c.player;
  const std::size_t k = KindAt(c.statSet);
  // The share of attempts that succeeded, on a scale of 100: 30 stolen and 10 caught give 75.0. No
  // attempts at all show 0.
  auto pct = [&cell](int sb, int cs) { Masked(sb + cs == 0 ? 0 : 100.0 * sb / (sb + cs), "##0.0", cell); };
  switch (c.arg) {
    case kPassedBalls: return Count(r.PassedBalls[k], cell);
    case kCatcherSb: return Count(r.CatcherStolenBasesAllowed[k], cell);
    case kCatcherCs: return Count(r.CatcherCaughtStealing[k], cell);
    case kCatcherPct: return pct(r.CatcherStolenBasesAllowed[k], r.CatcherCaughtStealing[k]);
    case kPitcherSb: return Count(r.PitcherStolenBasesAllowed[k], cell);
    case kPitcherCs: return Count(r.PitcherCaughtStealing[k], cell);
    default: return pct(r.PitcherStolenBasesAllowed[k], r.PitcherCaughtStealing[k]);
  }
}

}  // namespace pitching_rules

// Each name is paired with a routine and the argument that routine expects, so the name arrays
// here must keep the order of the enums above. Assigning through the index operator means a name
// entered twice keeps the later rule.
void AddPitchingFieldingRules(RuleTable& t) {
  using namespace pitching_rules;
  const char* totals[] = {"GAMES PITCHED", "GAMES STARTED", "GAMES FINISHED", "COMPLETE GAMES", "SAVES",
                          "SAVE OPPORTUNITIES", "HOLDS", "WINS", "LOSSES", "SHUTOUTS", "WILD PITCHES", "BALKS",
                          "BATTERS FACED", "RUNS ALLOWED", "EARNED RUNS"};
  for (int i = 0; i <= kEarnedRuns; ++i) t[totals[i]] = {TotalCount, i};
  const char* worked[] = {"BLOWN SAVES", "SAVE%", "WINNING PCT", "INNINGS PITCHED", "EARNED RUN AVERAGE"};
  for (int i = 0; i <= kEra; ++i) t[worked[i]] = {WorkedOut, i};
  const char* allowed[] = {"AT BATS", "HITS", "DOUBLES", "TRIPLES", "HOME RUNS", "RUNS BATTED IN", "BASE ON BALLS",
                           "STRIKEOUTS", "HIT BY PITCH", "INTENTIONAL WALKS", "SACRIFICE HITS", "SACRIFICE FLIES"};
  for (int i = 0; i <= kSf; ++i) t[std::string(allowed[i]) + " ALLOWED"] = {AllowedCount, i};
  const char* rates[] = {"OPPONENT BATTING AVERAGE ALLOWED", "OPPONENT ON BASE PCT ALLOWED",
                         "OPPONENT SLUGGING PCT ALLOWED", "STRIKEOUTS/9 INNINGS", "WALKS/9 INNINGS", "HITS/9 INNINGS"};
  for (int i = 0; i <= kHitsPer9; ++i) t[rates[i]] = {AllowedRateText, i};

  const char* hands[] = {" VS LEFTY", " VS RIGHTY"};
  for (int hand = 0; hand < 2; ++hand) {
    for (int stat = 0; stat < kLineStatCount; ++stat) {
      // The skipped statistic keeps its number, so the arguments of those after it still agree
      // with LineStatName and LineStatText.
      if (stat == kLineTotalBases) continue;
      std::string name = LineStatName(stat);
      // This relies on the rates being numbered from kLineAverage upwards, after the counts.
      if (stat >= kLineAverage) name = "OPPONENT " + name;
      t[name + " ALLOWED" + hands[hand]] = {AllowedByHand, hand * 100 + stat};
    }
  }
  t["PITCHER WIN STREAK"] = {DecisionStreak, 0};
  t["PITCHER LOSS STREAK"] = {DecisionStreak, 1};
  t["CATCHER ARM"] = {FieldingRating, 0};
  t["OUTFIELD ARM"] = {FieldingRating, 1};
  t["DOUBLE PLAY PIVOT"] = {FieldingRating, 2};

  const char* positions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  const char* fielding[] = {"GAMES", "PUTOUTS", "ASSISTS", "ERRORS", "DOUBLE PLAYS", "TRIPLE PLAYS", "GREAT PLAYS",
                            "CHANCES", "FIELDING PCT"};
  // "PUTOUTS/SS" gets argument 61: position 6 and statistic 1. Positions count from 1, so the
  // names array is read one lower.
  for (int position = 1; position <= 9; ++position)
    for (int s = 0; s <= kPct; ++s)
      t[std::string(fielding[s]) + "/" + positions[position - 1]] = {FieldingAt, position * 10 + s};

  const char* running[] = {"PASSED BALLS", "CATCHER STOLEN BASES", "CATCHER CAUGHT STEALING", "CATCHER STOLEN BASE PCT",
                           "PITCHER STOLEN BASES", "PITCHER CAUGHT STEALING", "PITCHER STOLEN BASE PCT"};
  for (int i = 0; i <= kPitcherPct; ++i) t[running[i]] = {RunningGame, i};
}

}  // namespace bb::database_cells

namespace bb {

// The match is exact, including case. An unknown name gets a default NamedRule, which the caller
// has to recognise, and looking it up adds nothing to the table.
NamedRule StatisticColumnRule(const std::string& name) {
  // Built on the first call and constant afterwards. The order of the three calls matters if they
  // share a name, since the last one to enter it wins.
  static const database_cells::RuleTable kRules = [] {
    database_cells::RuleTable t;
    database_cells::AddBattingRules(t);
    database_cells::AddPitchingFieldingRules(t);
    database_cells::AddPlusRules(t);
    return t;
  }();
  const auto it = kRules.find(name);
  return it != kRules.end() ? it->second : NamedRule{};
}

}  // namespace bb

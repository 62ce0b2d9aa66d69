/*
 * Ranks one position's fielders by fielding percentage and on twelve secondary boards, then turns
 * the ranked places into text lines. LeagueFieldingValuePerOut runs first, because its
 * per-position rates are passed into ComputeFieldingBoards and feed the runs saved.
 * ComputeFieldingBoards then offers the players who pass its filters to the boards in one pass,
 * and in a second pass gathers the counts again for the ranked records to print them. Statistics
 * set 2 is the replay set, and several columns and boards have values only there.
 */
#include "reports/leaders/leader_fielding.h"

#include <cmath>

#include "engine/stats/award_values.h"
#include "game/cards/runs_saved.h"
#include "platform/grid/number_text.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "reports/leaders/leader_rules.h"

namespace bb {

// The order is a contract: a title's index is the board number SubValue switches on, and index 10
// also has its own number format in ComputeFieldingBoards.
const std::array<const char*, kFieldSubBoards> kFieldSubBoardTitles{
    "Games",  "Putouts",      "Assists",      "Great Plays",  "Poor Plays",    "Runs Saved",
    "Errors", "Double Plays", "Triple Plays", "Passed Balls", "Stolen Base%", "HR's Robbed"};

const std::array<double, 10> kMinimumChancesPerTeamGame{0, 0.25, 3.5, 4.5, 2.5, 1.5, 2, 0.75, 0.75, 0.75};

namespace {

constexpr const char* kPositionAbbreviations[10] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

bool IsOutfield(int position) { return position >= 7 && position <= 9; }

// The columns chosen here by set and position must follow the same conditions as the main lines in
// ComputeFieldingBoards. PB appears for catchers in both sets, while Great, Poor, RS, Pick and Rob
// need the replay set.
std::string Heading(int statSet, int position) {
  std::string text = "   Fielding: " + LeftIn(kPositionAbbreviations[position], 2);
  if (statSet == 1) {
    return text + (position == 2 ? "                 G   Po  Ast   E  Dp  Tp  PB    Pct"
                                 : "                 G   Po  Ast   E  Dp  Tp     Pct");
  }
  if (position == 1) return text + "                 G   Po  Ast   E  Dp  Tp  Great Poor   RS  Pick    Pct";
  if (position == 2) return text + "                 G   Po  Ast   E  Dp  Tp  Great Poor   RS   PB    Pct";
  if (IsOutfield(position)) return text + "                 G   Po  Ast   E  Dp  Tp  Great Poor   RS  Rob    Pct";
  return text + "                 G   Po  Ast   E  Dp  Tp  Great Poor   RS    Pct";
}

// One fielder's counts at the position, in the statistics set shown (the replay
// extras whatever the set).
struct FielderCounts {
  // Points into the player's own record, so the counts must not outlive it; null until CountsOf
  // fills it.
  const FieldingLine* line = nullptr;
  int poor = 0, outs = 0, robbed = 0, passedBalls = 0, pickoffs = 0, stolenAllowed = 0, caught = 0;
  int runsSaved = 0;
  double chances = 0;
};

// Only the fielding line and the passed balls follow statSet. The other counts come from the
// extras or from fixed index 1, so callers must test for set 2 before showing them.
FielderCounts CountsOf(const PlayerRecord& r, const PlayerExtraRecord& x, int statSet, int position, double perOut) {
  FielderCounts c;
  c.line = &r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(statSet, position))];
  const auto at = static_cast<std::size_t>(position - 1);
  c.poor = x.PoorPlays[at];
  c.outs = x.OutsAtPosition[at];
  // Home runs robbed are stored for the outfield alone: positions 7, 8 and 9 map to 0, 1 and 2.
  // Without the test an infielder would index below the array.
  if (IsOutfield(position)) c.robbed = x.HomeRunsRobbed[static_cast<std::size_t>(position - 7)];
  c.passedBalls = r.PassedBalls[static_cast<std::size_t>(statSet - 1)];
  c.pickoffs = r.PitchingTotals[1].Pickoffs;
  c.stolenAllowed = r.CatcherStolenBasesAllowed[1];
  c.caught = r.CatcherCaughtStealing[1];
  c.runsSaved = LeaderRunsSaved(r, x, position, perOut);
  // The sum is made in double so that the later divisions for chances per game and percentage keep
  // their fractions.
  c.chances = static_cast<double>(c.line->Putouts) + c.line->Assists + c.line->FieldingErrors;
  return c;
}

double SubValue(int board, const FielderCounts& c, int statSet, int position) {
  const FieldingLine& f = *c.line;
  // Passed balls and steal counts are not kept by position, so this test stops them counting for a
  // man who never played here.
  if (f.GamesAtPosition == 0) return 0;
  const bool replay = statSet == 2;
  switch (board) {
    case 0: return f.GamesAtPosition;
    case 1: return f.Putouts;
    case 2: return f.Assists;
    case 3: return f.GreatPlays;
    case 4: return replay ? c.poor : 0;
    case 5: return replay && c.outs > 0 ? c.runsSaved : 0;
    case 6: return f.FieldingErrors;
    case 7: return f.DoublePlaysTurned;
    case 8: return f.TriplePlaysTurned;
    case 9: return position == 2 ? c.passedBalls : 0;
    case 10: {
      const double tries = static_cast<double>(c.stolenAllowed) + c.caught;
      if (position != 2 || !replay || tries <= 0) return 0;
      // Fewer steals allowed is better, so the share is subtracted from 1000 to rank high. With 30
      // stolen in 40 tries the value is 999.25; a catcher who allowed none gets 1000, clearly
      // apart from the 0 of one with no tries.
      return 1000 - c.stolenAllowed / tries;
    }
    case 11: return IsOutfield(position) && replay ? c.robbed : 0;
    default: return 0;
  }
}

std::string Num(long long v, std::size_t width) { return RightIn(BareText(v), width); }

// A record's extra counts; a league whose extras are not loaded has none.
const PlayerExtraRecord& ExtraOf(const Program& p, std::size_t record) {
  // Static because the function returns a reference, which must stay valid after the call.
  static const PlayerExtraRecord kNone{};
  const PlayerExtraRecord* extra = ListedPlayerExtra(p, static_cast<std::int64_t>(record));
  return extra != nullptr ? *extra : kNone;
}

}  // namespace

// Divides the league's summed value by its summed outs, so a regular weighs more than a
// substitute, unlike an average of the players' own rates.
FieldingValuePerOut LeagueFieldingValuePerOut(const Program& p) {
  FieldingRunTable table;
  const auto listed = static_cast<std::size_t>(ListedPlayerCount(p));
  for (std::size_t n = 1; n <= listed; ++n) {
    // A longer text marks a combined two-team entry; adding it would count the same outs twice,
    // since the separate stints are also listed.
    if (LeaderComboText(p, static_cast<int>(n)).size() > 2) continue;
    AddToFieldingRunTable(table, ListedPlayer(p, static_cast<std::int64_t>(n)), ExtraOf(p, n));
  }
  FieldingValuePerOut perOut{};
  for (int pos = 1; pos <= 9; ++pos) {
    const auto at = static_cast<std::size_t>(pos);
    perOut[at] = table.outs[at] > 0 ? table.value[at] / table.outs[at] : 0;
  }
  return perOut;
}

int LeaderRunsSaved(const PlayerRecord& r, const PlayerExtraRecord& extra, int position, double leaguePerOut) {
  const double outs = ReplayOutsAt(extra, position);
  if (outs <= 0) return 0;
  // outs x (value / outs - rate), taken without the division so that an exact half
  // is not lost to it.
  const double value = ReplayFieldingValue(r, extra, position);
  // Adding a half before the floor sends halves upward on both sides of zero: 2.5 becomes 3 and
  // -2.5 becomes -2. A cast alone would cut toward zero.
  return static_cast<int>(std::floor(0.5 + (value - outs * leaguePerOut)));
}

FieldingBoardSet ComputeFieldingBoards(const Program& p, const LeaderBoardOptions& o, int fieldList, int position,
                                       const FieldingValuePerOut& perOut) {
  FieldingBoardSet set;
  // Must come before any use of position as an index; an out-of-range request shows the pitchers,
  // and set.position reports that.
  if (position < 1 || position > 9) position = 1;
  const int statSet = LeaderBoardStatSet(p, o.statSet);
  set.statSet = statSet;
  set.position = position;
  // A list entry of 12 gives 60 places; 4, zero or a negative entry gives the minimum of 50.
  const int mainSize = std::max(50, std::max(fieldList, 0) * 5);
  const int subSize = std::max(20, std::max(o.subList, 0) * 5);
  set.main.title = "Fielding";
  set.main.board = TopBoard(mainSize);
  set.main.lines.assign(1, Heading(statSet, position));
  for (int b = 0; b < kFieldSubBoards; ++b) {
    LeaderBoard& sub = set.subs[static_cast<std::size_t>(b)];
    sub.title = kFieldSubBoardTitles[static_cast<std::size_t>(b)];
    sub.board = TopBoard(subSize);
    sub.lines.assign(1, "   " + sub.title);
  }

  const double least = kMinimumChancesPerTeamGame[static_cast<std::size_t>(position)];
  const std::size_t k = static_cast<std::size_t>(statSet - 1);
  const auto listed = static_cast<std::size_t>(ListedPlayerCount(p));
  for (std::size_t n = 1; n <= listed; ++n) {
    const PlayerRecord& r = ListedPlayer(p, static_cast<std::int64_t>(n));
    const int record = static_cast<int>(n);
    if (LeaderPassedOver(p, r, record, o.teams)) continue;
    // A negative at-bats figure in any of these four split lines leaves the player off all the
    // boards. Set 1 reads entries 0 and 3, set 2 entries 1 and 4.
    if (r.SplitBattingLines[k].AtBats < 0 || r.SplitBattingLines[k + 3].AtBats < 0 ||
        r.SplitPitchingLines[k].AtBats < 0 || r.SplitPitchingLines[k + 3].AtBats < 0)
      continue;
    const FielderCounts c = CountsOf(r, ExtraOf(p, n), statSet, position, perOut[static_cast<std::size_t>(position)]);
    const double games = TeamGames(p, r, statSet, LeaderComboText(p, record));
    // The test is strict. At shortstop the minimum is 2, so over 162 games 324 chances fail, while
    // 600 chances with 15 errors pass and give .975. A man without chances fails too, which keeps
    // the division from being 0 / 0.
    const double pct = c.chances / games > least ? (c.chances - c.line->FieldingErrors) / c.chances : 0;
    set.main.board.Offer(record, pct);
    for (int b = 0; b < kFieldSubBoards; ++b)
      set.subs[static_cast<std::size_t>(b)].board.Offer(record, SubValue(b, c, statSet, position));
  }

  int place = 0;
  for (const BoardPlace& at : set.main.board.Places()) {
    ++place;
    // Record 0 is an unfilled place and prints nothing, though the place number has already
    // advanced.
    if (at.record == 0) continue;
    const PlayerRecord& r = ListedPlayer(p, at.record);
    // A place holds the record number and the ranked value, so the other columns are gathered
    // again with the same arguments as in the first pass.
    const FielderCounts c = CountsOf(r, ExtraOf(p, static_cast<std::size_t>(at.record)), statSet, position,
                                     perOut[static_cast<std::size_t>(position)]);
    const FieldingLine& f = *c.line;
    std::string line = RightIn(std::to_string(place), 3) + " " + LeftIn(LeaderLineName(r), 18);
    line += LeaderMainTeamColumn(p, r, statSet, LeaderComboText(p, at.record));
    line += " " + Num(f.GamesAtPosition, 3) + " " + Num(f.Putouts, 4) + " " + Num(f.Assists, 4) + " " +
            Num(f.FieldingErrors, 3) + " " + Num(f.DoublePlaysTurned, 3) + " " + Num(f.TriplePlaysTurned, 3);
    if (statSet == 2) line += "     " + Num(f.GreatPlays, 2);
    line += " ";
    if (statSet == 2) line += "  " + Num(c.poor, 2) + Num(c.outs > 0 ? c.runsSaved : 0, 5);
    if (position == 1 && statSet == 2) line += Num(c.pickoffs, 6);
    if (position == 2) line += Num(c.passedBalls, 5);
    if (IsOutfield(position) && statSet == 2) line += Num(c.robbed, 5);
    // Worked out from the counts, with zero chances printed as 0 to avoid dividing by zero.
    line += "  " + RightIn(MaskText(c.chances == 0 ? 0 : (c.chances - f.FieldingErrors) / c.chances, "#.000"), 5);
    set.main.lines.push_back(line);
  }

  for (int b = 0; b < kFieldSubBoards; ++b) {
    LeaderBoard& sub = set.subs[static_cast<std::size_t>(b)];
    place = 0;
    for (const BoardPlace& at : sub.board.Places()) {
      ++place;
      if (at.record == 0) continue;
      const PlayerRecord& r = ListedPlayer(p, at.record);
      // Undoes the ranking form of board 10: 999.25 prints as 75.0. The other boards hold whole
      // counts, so the cast loses nothing.
      const std::string value = b == 10 ? MaskText(100 * (1000 - at.value), "##0.0")
                                        : BareText(static_cast<long long>(at.value));
      sub.lines.push_back(RightIn(std::to_string(place), 2) + " " +
                          LeaderSubName(p, r, statSet, LeaderComboText(p, at.record)) + " " + RightIn(value, 6));
    }
    // One line means only the heading is there, so no place was filled.
    if (sub.lines.size() == 1) sub.lines.push_back(std::string("   ") + (statSet == 1 ? "Not Available" : "None"));
  }

  const auto& main = set.main.board.Places();
  // Stops at the shorter of the two lists; photo slots beyond the board stay 0.
  for (std::size_t s = 0; s < set.mainLeaders.size() && s < main.size(); ++s) set.mainLeaders[s] = main[s].record;
  for (std::size_t b = 0; b < set.subs.size(); ++b) {
    const auto& places = set.subs[b].board.Places();
    set.subLeaders[b] = places.empty() ? 0 : places[0].record;
  }
  return set;
}

}  // namespace bb

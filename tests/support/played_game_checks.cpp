/*
 * Checks a game by comparing the play texts, the players' statistics and the game state with one
 * another. The calls go in order: GameStarted, then BeforePlay and AfterPlay around each play,
 * then GameEnded, and GamePosted once the results are posted. BeforePlay takes a snapshot that
 * AfterPlay measures against, and the hidden-ball outs gathered during play are allowed for in
 * GameEnded. Faults pile up by kind across games and reach the running test only through
 * ReportFaults.
 */
#include "support/played_game_checks.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/lines/play_line_table.h"
#include "engine/session/game_state.h"
#include "game/text/game_texts.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/game/posting_records.h"
#include "store/league/game_results.h"
#include "platform/numbers/index_cast.h"

namespace bb::test {
namespace {

// Kinds count from 1 but the per-kind arrays from 0; BlockLine is given kGameKind itself.
constexpr std::size_t kGame = kGameKind - 1;

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
int Count(std::string_view text, std::string_view part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Results no sacrifice can come of: nothing was hit or bunted.
bool NoBallInPlay(const ResultCode& r) {
  static const std::set<std::string, std::less<>> kCodes = {
      "STEAL", "PICKOFF", "PITCHOUT", "CATCHERPICKOFF", "BALL", "STRIKE", "WP",  "PB",         "BK",
      "BALL-WP", "BALL-PB", "TIME", "FOUL", "HIDDEN", "HIDDEN-FAILED", "W",  "IBB", "HBP", "K",
      "CATCHERINT", "RAINDELAY", "MISCDELAY"};
  // The transparent comparator of the set lets a string_view be looked up without building a
  // string.
  return kCodes.count(r.View()) > 0;
}

const PlayerRecord& PlayerOf(Program& p, int side, int k) { return p.working->PlayerTable[U(side)][U(k)]; }
const PlayerExtraRecord& ExtraOf(Program& p, int side, int k) { return p.working->PlayerExtraTable[U(side)][U(k)]; }

// Adds both batting splits of every roster place. A side other than 1 or 2 gives 0 instead of
// indexing the tables.
int Sacrifices(Program& p, int side) {
  if (side < 1 || side > 2) return 0;
  int n = 0;
  for (int k = 1; k <= kRosterPlaces; ++k)
    for (int split = 1; split <= 2; ++split) {
      const StatLine& l = BlockLine(PlayerOf(p, side, k).SplitBattingLines, split, kGameKind);
      n += l.SacrificeHits + l.SacrificeFlies;
    }
  return n;
}

// The runners of a side caught stealing in the current game.
int CaughtStealing(Program& p, int side) {
  if (side < 1 || side > 2) return 0;
  int n = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) n += PlayerOf(p, side, k).BattingExtrasByKind[kGame].CaughtStealing;
  return n;
}

// The figures of the current game a box score prints for one game, summed over a
// side's places.
long long GameCounters(Program& p, int side) {
  long long n = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = PlayerOf(p, side, k);
    const PlayerExtraRecord& x = ExtraOf(p, side, k);
    n += r.PassedBalls[kGame] + r.CatcherStolenBasesAllowed[kGame] + r.CatcherCaughtStealing[kGame] +
         r.PitcherStolenBasesAllowed[kGame] + r.PitcherCaughtStealing[kGame] + x.CatcherPickoffs[kGame];
    // Only elements 9 to 17 of PoorPlays enter the sum.
    for (std::size_t pos = 0; pos < 9; ++pos) n += x.PoorPlays[9 + pos];
  }
  return n;
}

}  // namespace

// Returns the first fault found, worded to follow "a line that" or "a summary that". Trailing
// blanks are dropped first, and an empty line has no fault.
std::string PlayLineFault(std::string_view line, bool cutAtWidth) {
  const std::string_view t = TrimmedRight(line);
  if (t.empty()) return {};
  // The width is tested on the untrimmed line, since a cut may fall just after a blank. A line
  // this long may end in "at"; the other tests still apply to it.
  const bool cut = cutAtWidth && line.size() >= static_cast<std::size_t>(kPlayLineWidth);
  if (!cut && (t == "at" || t.ends_with(" at"))) return "ends in \"at\"";
  if (t.front() == ' ') return "begins with a blank name";
  // After a comma two blanks are a name left out, but for the outs note of a summary
  // (", " and " 1 out").
  for (std::size_t at = t.find(",  "); at != std::string_view::npos; at = t.find(",  ", at + 1)) {
    // Skips the comma and both blanks: ",  1 out" leaves "1 out", a digit followed by " out",
    // which is accepted, while ",  scored" is reported.
    const std::string_view after = t.substr(at + 3);
    const bool outsNote = after.size() >= 5 && after[0] >= '0' && after[0] <= '9' && after.substr(1, 4) == " out";
    if (!outsNote) return "a blank name after a comma";
  }
  if (t.find(" 's ") != std::string_view::npos || t.starts_with("'s ")) return "the name before 's is blank";
  return {};
}

// Keeps the first five examples of a kind but counts every occurrence, so a repeated fault does
// not flood the report.
void PlayedGameChecks::Add(const std::string& kind, const std::string& what) {
  auto& list = examples_[kind];
  if (list.size() < 5) list.push_back(what);
  ++counts_[kind];
}

// Clears what is remembered per game; the public totals and the faults run on over all games. A
// non-zero counter here means that figures of an earlier game were left in the players' records.
void PlayedGameChecks::GameStarted(Program& p, const std::string& tag) {
  ++games;
  hiddenBallCaught_ = {};
  introduced_ = {};
  introducedAt_ = {};
  for (int side = 1; side <= 2; ++side)
    if (GameCounters(p, side) != 0) Add("a counter of an earlier game at the start", tag + " side " + std::to_string(side));
}

void PlayedGameChecks::BeforePlay(Program& p) {
  // The side is remembered because BattingSide may have moved on by the time AfterPlay compares
  // the figures.
  battingSide_ = p.game->BattingSide;
  sacrificesBefore_ = Sacrifices(p, battingSide_);
  caughtBefore_ = CaughtStealing(p, battingSide_);
}

void PlayedGameChecks::AfterPlay(Program& p, const std::string& tag) {
  const GameState& g = *p.game;
  int retired = 0;
  for (int n = 1; n <= g.PlayLineCount && n <= kMaxPlayLines; ++n) {
    const std::string& line = g.PlayLines[U(n)];
    ++lines;
    const std::string why = PlayLineFault(line, true);
    if (!why.empty()) Add("a line that " + why, tag + ": \"" + line + "\"");
    // Added up over all lines of the play, so two separate lines announcing the end of the side
    // are caught as well as one line saying it twice.
    retired += Count(line, "retire the side");
    const std::string_view text = TrimmedRight(line);
    for (std::string_view told : {std::string_view(" now pitching"), std::string_view(" now takes the mound")}) {
      if (!text.ends_with(told)) continue;
      const std::string name(text.substr(0, text.size() - told.size()));
      const int f = g.FieldingSide;
      if (f < 1 || f > 2) continue;
      // It is a fault only when the name and the number of pitchers used both match the last
      // introduction. Told "Jones now pitching" twice at a count of 2, the second is reported; at
      // counts of 2 and 4 it is not.
      if (introduced_[U(f)] == name && introducedAt_[U(f)] == g.PitchersUsedCount[U(f)])
        Add("a pitcher brought in twice", tag + ": " + name);
      introduced_[U(f)] = name;
      introducedAt_[U(f)] = g.PitchersUsedCount[U(f)];
    }
  }
  if (retired > 1) Add("the side retired twice in one play", tag);
  // The runner tagged out by the hidden-ball trick is charged a caught stealing that
  // the box score leaves without a note.
  if (g.PlayResult == "HIDDEN" && battingSide_ >= 1 && battingSide_ <= 2) {
    // The difference from the snapshot is this play's share; GameEnded later subtracts the game's
    // sum from the notes it expects.
    const int caught = CaughtStealing(p, battingSide_) - caughtBefore_;
    hiddenBallCaught_[U(battingSide_)] += caught;
    hiddenBallOuts += caught;
  }
  const std::string& summary = g.ScoringSummaryText;
  if (Sacrifices(p, battingSide_) > sacrificesBefore_ && NoBallInPlay(g.PlayResult))
    Add("a sacrifice without a ball in play", tag + " " + std::string(g.PlayResult.View()) + ": " + summary);
  if (summary.find("stole") != std::string::npos && summary.find("sacrifice") != std::string::npos)
    Add("a steal credited as a sacrifice", tag + ": " + summary);
}

void PlayedGameChecks::GameEnded(Program& p, const std::string& tag) {
  const GameState& g = *p.game;
  // Bounded by the table's size as well as the count, which may run past it.
  for (int n = 1; n <= g.PlayLogCount && U(n) < g.PlayLogTable.size(); ++n) {
    const std::string& text = g.PlayLogTable[U(n)].LogText;
    ++lines;
    const std::string why = PlayLineFault(text);
    if (!why.empty()) Add("a summary that " + why, tag + ": \"" + text + "\"");
    if (text.find("stole") != std::string::npos && text.find("sacrifice") != std::string::npos)
      Add("a steal credited as a sacrifice", tag + ": " + text);
  }
  for (int side = 1; side <= 2; ++side) {
    // What a side scores or steals is charged to the fielders of the other side, so each pass
    // reads both rosters.
    const int other = 3 - side;
    long long allowed = 0, steals = 0, caught = 0, catcherSteals = 0, pitcherSteals = 0, passed = 0, inningPassed = 0;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& fielder = PlayerOf(p, other, k);
      allowed += fielder.PitchingTotals[kGame].PitcherRunsAllowed;
      // A steal is charged to a catcher and also to a pitcher, so each of the two sums must equal
      // the steals by itself.
      catcherSteals += fielder.CatcherStolenBasesAllowed[kGame];
      pitcherSteals += fielder.PitcherStolenBasesAllowed[kGame];
      passed += fielder.PassedBalls[kGame];
      steals += PlayerOf(p, side, k).BattingExtrasByKind[kGame].StolenBases;
      caught += PlayerOf(p, side, k).BattingExtrasByKind[kGame].CaughtStealing;
    }
    for (const int n : g.InningPassedBalls[U(other)]) inningPassed += n;
    const std::string s = tag + " side " + std::to_string(side);
    if (allowed != g.RunsBySide[U(side)])
      Add("a run charged to no pitcher",
          s + ": " + std::to_string(g.RunsBySide[U(side)]) + " runs, " + std::to_string(allowed) + " charged");
    if (catcherSteals != steals || pitcherSteals != steals)
      Add("steals allowed that are not the game's", s + ": " + std::to_string(steals) + " stolen, catchers " +
                                                        std::to_string(catcherSteals) + ", pitchers " +
                                                        std::to_string(pitcherSteals));
    // (A passed ball whose runner was thrown out to end the play is taken back from
    // the catcher, not from the inning's count.)
    if (passed > inningPassed)
      Add("passed balls that are not the game's",
          s + ": " + std::to_string(inningPassed) + " in the innings, " + std::to_string(passed) + " charged");
    const auto& sb = g.BoxNotes.StolenBaseNotes[U(side)];
    const auto& cs = g.BoxNotes.CaughtStealingNotes[U(side)];
    stealNotes += static_cast<long long>(sb.size() + cs.size());
    if (static_cast<long long>(sb.size()) != steals)
      Add("a steal without its note",
          s + ": " + std::to_string(steals) + " steals, " + std::to_string(sb.size()) + " notes");
    // Hidden-ball outs need no note: with 3 caught, one of them by that trick, 2 notes are enough.
    // Extra notes are not a fault.
    if (static_cast<long long>(cs.size()) < caught - hiddenBallCaught_[U(side)])
      Add("a runner caught without his note",
          s + ": " + std::to_string(caught) + " caught, " + std::to_string(cs.size()) + " notes");
  }
  // Every steal's note is printed in the game's box score.
  std::string box;
  // Lines are joined with a newline between them, so a note is found only if it stands whole
  // within one line.
  for (const std::string& line : SaveBoxScoreText(p)) box += line + "\n";
  for (int side = 1; side <= 2; ++side)
    for (const auto* notes : {&g.BoxNotes.StolenBaseNotes[U(side)], &g.BoxNotes.CaughtStealingNotes[U(side)]})
      for (const std::string& note : *notes)
        if (box.find(note) == std::string::npos) Add("a steal note missing from the box score", tag + ": " + note);
}

void PlayedGameChecks::GamePosted(Program& p) {
  const std::string file = p.LeagueFile(kNewsFileName).string();
  // Another league's file is read from its first item. Items already in a file when it is first
  // seen are therefore counted as well.
  if (file != newsFile_) {
    newsFile_ = file;
    newsSeen_ = 0;
  }
  const Bytes whole = ReadWholeFile(p.LeagueFile(kNewsFileName));
  std::size_t items = 0;
  // Steps by the slot length but asks only for the item's own bytes, so a last item without the
  // rest of its slot is still read. Items seen before are skipped yet counted, which keeps
  // newsSeen_ the total in the file.
  for (std::size_t at = 0; at + kNewsItemLength <= whole.size(); at += kNewsSlotLength, ++items) {
    if (items < newsSeen_) continue;
    const NewsItemRecord item = DecodeNewsItem(Bytes(whole.begin() + static_cast<std::ptrdiff_t>(at),
                                                     whole.begin() + static_cast<std::ptrdiff_t>(at + kNewsItemLength)));
    // Team numbers come from the working set, so this must run while the game's two teams are
    // still in slots 1 and 2.
    if (item.NewsTeamNumber == p.working->SlotTeamNumber[1]) ++visitorsNews;
    if (item.NewsTeamNumber == p.working->SlotTeamNumber[2]) ++homeNews;
  }
  newsSeen_ = items;
}

// ADD_FAILURE does not end the test, so every kind is reported, each with its full count and its
// kept examples.
void PlayedGameChecks::ReportFaults() const {
  for (const auto& [kind, list] : examples_) {
    std::string text;
    for (const std::string& e : list) text += "\n  " + e;
    ADD_FAILURE() << counts_.at(kind) << " times: " << kind << text;
  }
}

}  // namespace bb::test

// The pinch-hit decision's working values and its rule groups. The decision runs
// its groups in a fixed order; each group reads and writes one PinchHitCall and
// answers with an outcome that ends, skips ahead or lets the next group follow.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/session/manager_scratch.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;
struct GameState;

namespace pinch {

enum class Outcome : std::uint8_t {
  Next,      // no answer: the next group follows
  Stop,      // the batter hits, nothing is recorded
  Keep,      // a batting pitcher hits for himself and is remembered for the relief decision
  Want,      // a pinch hitter is wanted: the never-hit addition and the final comparison follow
  NoChange,  // straight to the final comparison with the flag clear
};

struct PinchHitCall {
  Program* p = nullptr;
  GameState* g = nullptr;
  int side = 1, opp = 2;    // batting and fielding sides
  int place = 1;            // the batting place due up
  int pos = 0;              // its place position (1 pitcher, 2..9, 10 designated hitter, 11 pinch hitter)
  int batter = 0;           // roster index, 0 for an empty place
  const PlayerRecord* rec = nullptr;  // the batter's record (an empty one for an empty place)
  bool sidePitcher = false;  // the batter is his side's pitcher
  int d = 0, absd = 0;       // the batting side's lead and its size
  int reg = 9, inning = 1;
  int pu = 1;                // pitchers the batting side has used
  int pl = 0;                // the batter's pitches left
  int er = 0;                // his earned runs today
  int s = 3;                 // score situation 1..4
  int year = 0;              // the batting team's season
  int batterSplit = 2;       // the pitcher's hand: 1 left, 2 right
  int pitcherSplit = 2;      // the batter's side: 1 left, 2 right
  int pitcherBf = 0;         // batters the pitcher on the mound has faced today
  double cgr = 0, ba = 0;
  int saveMark = 0, barMark = 1, flag = 0;
  int bestCloser = 0;
  SubstituteCounts subs;

  // The draws, inline: every rule group makes them.
  double rnd() const { return UniformDraw(*p); }
  int n(int k) const { return RandomInt(*p, k); }
  // The bench counts as the rules name them.
  int pinchHitters() const { return subs.AvailablePinchHitterCount; }
  int relievers() const { return subs.AvailableRelievers; }
  // Substitutes at position 1..9, 10 the pinch hitters; 0 for any other position.
  int subsAt(int position) const {
    return position >= 1 && position <= 10 ? subs.AvailableSubsByPosition[static_cast<std::size_t>(position)] : 0;
  }
  bool barred() const;
  bool sameHanded() const { return pitcherSplit == batterSplit; }
  bool homeBats() const;
  int oppRuns() const;
  int oppHits() const;
  int runnersOn() const;
  int halfInningPosition() const;
};

// The roster places of a side's own team, in roster order, listed once a game (every
// place 1..kRosterSize for a side past two): the searches of the bench and bullpen
// test each place for the team, and no other place passes.
struct OwnPlaces {
  const SideTeamPlaces* team = nullptr;
  int count = kRosterSize;
  int at(int k) const { return team != nullptr ? team->Place[static_cast<std::size_t>(k)] : k + 1; }
};
OwnPlaces OwnPlacesOf(Program& p, int side);

// Whether the playing rules of a team's season let a substitute take a sound
// player's place: before 1889 a substitute came in only for a player hurt or taken
// ill; in 1889 and 1890 at the end of a complete inning, so a fresh batter could lead
// off a half-inning but never come in during one; from 1891 at any time.
bool SubstituteMayEnter(int teamYear, bool halfInningStart);

// The last play-log line, trimmed; empty while the log holds no line.
std::string_view LastPlayLogLine(const GameState& g);
bool EndsWith(std::string_view text, std::string_view tail);

// Per-player reads the groups share; inline, as the candidate rating reads them for
// every position of every bench player.
inline int RealGamesAt(const PlayerRecord& r, int pos) {
  if (pos < 1 || pos > 9) return 0;
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
}
inline int RealOutsPitched(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1].OutsPitched; }
inline int RealGamesPitched(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1].GamesPitched; }
inline int RealSaves(const PlayerRecord& r) { return r.PitchingTotals[kRealKind - 1].Saves; }
inline int AtBatsAll(const PlayerRecord& r) { return r.CombinedBattingLine.AtBats; }  // CombinedBattingLine at-bats
int CloserRank(const PlayerRecord& r, int hand);
bool FirstChoiceCloser(const PlayerRecord& r);
// On-base plus slugging of his real line against the pitcher's hand (1 left, 2 right),
// each figure rounded as shown.
double SplitOps(const PlayerRecord& r, int batterSplit);
// How much better than the batter a pinch hitter must be (on-base plus slugging)
// to be sent up in this inning, for a team of this season.
double ValueGainNeeded(int inning, int reg, int teamYear);
// The batter's side against a pitcher's hand: "L" 1, "R" 2, a switch-hitter the other side.
int PitcherSplitOf(char bats, int batterSplit);
// The complete-game figure of a batting pitcher: real complete games over starts
// while he is his side's starter, raised for an older season.
double CompleteGameFigure(PinchHitCall& c);

// The rule groups, in the order the decision runs them.
Outcome OpeningPass(PinchHitCall& c);           // group 2
void CloserSearch(PinchHitCall& c);             // group 3
// The closer search's draws, the same in number and order, for a call that will not
// read the closer found (c.bestCloser is left as it was).
void PassCloserSearch(PinchHitCall& c);
Outcome PitcherPlaceBullpen(PinchHitCall& c);   // group 4
Outcome LateLead(PinchHitCall& c);              // group 5
// Whether the game is a blowout for the pinch-hit rules that follow: eight draws
// for every batter, three stages of margin and inning, then the regular's keep.
void ReevaluateBlowout(PinchHitCall& c);        // group 6
Outcome LateInningDefender(PinchHitCall& c);    // group 7
Outcome StartersFinishing(PinchHitCall& c);     // group 8
Outcome EarlyPulls(PinchHitCall& c);            // group 9
Outcome PositionScreen(PinchHitCall& c);        // group 10
Outcome SecondPass(PinchHitCall& c);            // group 11 (pitcher's place)
Outcome NeverHitAndNoStatistics(PinchHitCall& c);  // group 12
Outcome PitcherWithRelievers(PinchHitCall& c);  // group 13, the pitcher's part
Outcome BenchDepth(PinchHitCall& c);            // group 13, position players
Outcome EraAndBenchGate(PinchHitCall& c);       // group 13, every batter
Outcome PitcherFinalPass(PinchHitCall& c);      // group 15
Outcome BatterFinalPass(PinchHitCall& c);       // group 16

}  // namespace pinch
}  // namespace bb

// How the active roster of the team in a working slot is made up: players, pitchers
// and starters, catchers, infielders and outfielders, and how well each fielding
// position is covered. The general manager counts after each of its moves; the
// roster screens show the numbers; the reliever scoring reads the starters.
#pragma once

#include <array>
#include <cstdint>

#include "platform/numbers/random_source.h"

namespace bb {

struct Program;
struct PlayerRecord;

// Whether the player is fit to play: not injured (a return month of 99 and above is a
// rest day of the realistic-rest rule, not an injury).
bool HealthyPlayer(const PlayerRecord& r);

struct RosterCount {
  int TeamPlayerCount = 0;
  int ActivePlayerCount = 0;
  int ActivePitcherCount = 0;
  int ActiveStarterCount = 0;
  int ActiveCatcherCount = 0;
  int ActiveInfielderCount = 0;
  int ActiveOutfielderCount = 0;
  std::array<int, 10> PositionCoverage{};    // positions 2..9
  std::array<int, 10> PositionExperience{};  // positions 1..9, 1 plus games
  std::array<std::uint8_t, 101> PrimaryPosition{};  // by roster index; 0 = no games anywhere
};

// Counts the team of working slot `slot` (its SlotTeamNumber becomes CurrentTeam).
// `strictPrimary` counts each player at his primary position only. Raises the slot's
// fresh-starter count during a game; marks a player available again outside a game.
RosterCount CountRosterByPositionGroup(Program& p, int slot, bool strictPrimary = false);

// What a count leaves behind when it makes its coverage draws without working out
// the coverage: the stream as it stood before them and, in roster order, each
// drawing player's primary position ([0]) and real games at positions 2..9.
struct DeferredCoverage {
  bool pending = false;
  RandomSource stream;
  int keptPlayers = 0;
  std::array<std::array<std::uint8_t, 10>, 101> kept{};

  // The last loose ([0]) and strict ([1]) count made with facts, with everything it
  // read that the facts do not hold, so that a count of a roster nothing has touched
  // since is given again with the same draws and marks instead of being redone.
  struct PlayerInputs {
    std::uint8_t active = 0;
    std::uint8_t injured = 0;
    int unavailable = 0;
    int pitchCount = 0;
    friend bool operator==(const PlayerInputs&, const PlayerInputs&) = default;
  };
  struct Situation {
    const void* facts = nullptr;
    int slot = 0, team = 0, inning = 0;
    bool inGame = false, underway = false, game = false;
    friend bool operator==(const Situation&, const Situation&) = default;
  };
  struct LastCount {
    bool valid = false;
    Situation situation;
    std::uint64_t marksAt = 0;  // marksMoved when its marks were last read
    std::uint64_t draws = 0;  // the coverage draws it skipped
    int fresh = 0;            // the fresh starters it added to the slot's count
    int keptPlayers = 0;
    std::array<PlayerInputs, 101> inputs{};  // in the facts' order
    // The count as it was given, before any coverage was worked out into it.
    RosterCount count;
  };
  std::array<LastCount, 2> last{};

  // A caller whose every change to the players' active, unavailable, injury and
  // pitch-count marks between counts raises marksMoved may set marksTracked: a kept
  // count whose marks were read at the same marksMoved is then given again without
  // reading them. The counts raise it themselves when they mark a player available.
  bool marksTracked = false;
  std::uint64_t marksMoved = 0;
};

// What a count reads of each of a team's players that roster moves never change: his
// place, his real games at each position (and so his primary position) and his real
// pitching. Taken once by a caller that counts many times while only the active and
// unavailable marks move between its counts; it must be taken again (or dropped)
// as soon as anything else about the slot's players may have changed.
struct RosterFacts {
  struct Player {
    std::uint8_t place = 0;
    std::uint8_t primary = 0;
    bool lightWork = false;     // fewer than 30 real outs pitched: his coverage is drawn
    bool starterShare = false;  // started at least 60% of his real games pitched
    std::uint8_t infieldPositions = 0;   // of 3..6 with real games
    std::uint8_t outfieldPositions = 0;  // of 7..9 with real games
    std::array<std::uint8_t, 10> games{};  // real games at positions 1..9
  };
  int slot = 0;
  int team = 0;
  int players = 0;
  std::array<Player, 101> player{};         // the team's players in roster order
  std::array<std::uint8_t, 101> primary{};  // by roster index, for the team's players
};

// The facts of the team now in working slot `slot` (its SlotTeamNumber).
void TakeRosterFacts(Program& p, int slot, RosterFacts& facts);

// The count above, for a caller that counts again after every move and reads the
// coverage of few of its counts: the stream advances past exactly the draws the
// count makes, and PositionCoverage stays empty until PositionCoverageOf fills it in
// with the values those draws give. A strict count has no coverage draws and comes
// back whole.
// With `facts` (taken for this slot and still true) the players' unchanging figures are
// read from them; the count, its draws and its marks are the same either way.
RosterCount CountRosterDeferringCoverage(Program& p, int slot, bool strictPrimary, DeferredCoverage& d,
                                         const RosterFacts* facts = nullptr);

// The same as `times` calls of the count above in a row when each of them would give
// its kept count again without reading a player (facts still true, marks tracked and
// none moved since the kept count read them, the same game situation): the same draws,
// marks, fresh starters and deferred coverage, with the last count in `out`. Returns
// false, having done nothing, when the next count would have to read the players.
bool RepeatUnmovedCount(Program& p, int slot, bool strictPrimary, DeferredCoverage& d, const RosterFacts* facts,
                        int times, RosterCount& out);

// The coverage of `c`, the last count made with `d`, worked out from its draws the
// first time it is asked for. Draws nothing from the program's stream.
const std::array<int, 10>& PositionCoverageOf(Program& p, RosterCount& c, DeferredCoverage& d);

// Whether the coverage of `c` at position `pos` (2..9) is below `n`, as
// PositionCoverageOf would give it. Each drawn player's games at a position either
// always or never reach his draw there when they are many or none, so the answer is
// often known without the coverage being worked out; it is worked out otherwise.
bool PositionCoverageBelow(Program& p, RosterCount& c, DeferredCoverage& d, int pos, int n);

// The active starting pitchers of the slot's team, as the count finds them (no draws).
int CountActiveStarters(Program& p, int slot);

// The position 1..9 with the most real games, the higher number on a tie; 0 for none.
int PrimaryPositionOf(const struct PlayerRecord& r);

}  // namespace bb

// The lineup builder's work values and its three ratings of a candidate: for a
// fielding position, for the designated hitter, and the plain fallback for a
// position nobody filled.
#pragma once

#include <array>
#include <cstdint>

#include "program/random_draws.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct GameState;

namespace lineup {

// Values worked out once per fill attempt (and the call's own counters).
struct BuildFrame {
  int side = 1;
  int hand = 2;  // LineupHand
  int redoCycle = 0;
  int attempt = 0;
  int positionCount = 9;  // LineupPositionCount
  bool inGame = false, underway = false, settingUp = false;
  bool outfieldRule = false;
  bool computerRun = false;
  bool playoff = false;
  bool leagueGame = true;
  bool restRule = false;  // realistic rest days for position players
  bool dh = false;
  int teamGames = 0;
  bool firstGame = false;
  bool restsTired = false;  // in a game, a computer side whose manager rests tired players
  std::array<double, 101> seasonScale{};
  std::array<int, 101> seasonGames{};
  std::array<int, 101> replayAtBats{};
  std::array<double, 101> expectedAtBats{};
  std::array<double, 101> usageRatio{};
  std::array<double, 101> fieldRatio{};
  std::array<bool, 101> mustPlayFound{};  // his usage ratio counts as 0 for the rest of the call
  std::array<double, 10> lowestRegularUsage{};
  std::array<int, 10> topDepth{};
  // By roster place, one bit per position 2..9 (bit pos), taken with the attempt's
  // other values: a position where he is his side's thin strong substitute and has
  // played, and a position where he stands at the top of the depth chart.
  std::array<std::uint16_t, 101> scarceAt{};
  std::array<std::uint16_t, 101> topOfChartAt{};
  // By roster place, one bit per position 2..9 where no draw can make him a regular
  // of the attempt: he has no real games there and stands low on today's chart.
  std::array<std::uint16_t, 101> neverRegularAt{};
  // By roster place, the side's players of the attempt (its team's places only).
  std::array<const PlayerRecord*, 101> record{};
  // By roster place, what every rating of a player reads of him and of his side's
  // tables. None of it changes while the attempt's positions are filled, so it is
  // gathered with the attempt's other values rather than at each of his ratings.
  // Left unset until then: an attempt sets it for every player of the team before
  // rating any of them, and a frame is made for each call of the builder.
  struct Standing {
    double limit;  // days in a row he may play
    int days;      // days in a row played
    int gamesCaught;
    int games;        // real games played
    int replayGames;  // replay games played
    int needsRest;
    int primary;
    std::uint16_t strongAt;  // bit pos: a strong substitute at position pos
    bool thin;
    bool modernStarter;  // a rested pitcher of a season after 1950, pitching first
  };
  std::array<Standing, 101> standing;
};

// Whether `value` passes a draw, value > RandomInt(d, n) + offset (n >= 0). A draw
// is at least 1, so a value of offset + 1 or less never passes: the first redo
// cycle's tests are settled before their draws, which are still made.
template <class D>
inline bool PassesDraw(D& d, int value, int n, int offset = 0) {
  if (value <= offset + 1) {
    (void)d.Uniform();
    return false;
  }
  return value > RandomInt(d, n) + offset;
}

// Fills the per-player and per-position values of an attempt.
void PrepareAttempt(Program& p, BuildFrame& f);

// By roster place, the players who hold one of the side's positions or batting
// places up to the frame's position count.
using HeldPlayers = std::array<bool, 101>;
HeldPlayers HeldInLineup(const GameState& g, const BuildFrame& f);
// May the side's player r be chosen for a fielding position now (`held` as
// HeldInLineup gives it for the lineup as it stands).
bool FieldingCandidate(Program& p, const BuildFrame& f, int r, const HeldPlayers& held);
// Of the candidates (roster places) rated in turn for fielding position e, the index
// of the last with the highest rating of 0 or more; -1 when none rated so.
int BestFieldingCandidate(Program& p, BuildFrame& f, const std::uint8_t* candidates, int count, int e);
// The best designated hitter, 0 when nobody qualifies.
int ChooseDesignatedHitter(Program& p, BuildFrame& f);
// The fallback choice for the empty position e (2..10), 0 when nobody qualifies.
int ChooseFallback(Program& p, const BuildFrame& f, int e);

// The player named in the (empty) table of favoured corner outfielders.
bool FavouredCornerOutfielder(const PlayerRecord& r);

}  // namespace lineup
}  // namespace bb

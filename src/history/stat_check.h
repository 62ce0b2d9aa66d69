// The author's league statistics check: one pass over the league's player files
// sums the players' real-season lines (set 0, Real) and the lines of the league's
// own games (set 1, Replay), and the report sets the two side by side, block by
// block, in "VPC.txt", with the games-distribution tables at its end. It is an
// author command: without the author's setting it does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;

inline constexpr int kStatCheckRealSet = 0;
inline constexpr int kStatCheckReplaySet = 1;
inline constexpr int kCompleteGameBands = 7;  // 50%, 40%, 30%, 20%, 10%, 1%, 0%
inline constexpr int kPlatoonClassLimit = 15;

// Batter hands of the split tables.
enum StatCheckHand { kHandLeft = 0, kHandRight = 1, kHandSwitch = 2 };
// Batting fields kept by hand and split.
enum StatCheckHandField { kHandAtBats, kHandHits, kHandHomeRuns, kHandDoubles, kHandTriples, kHandWalks, kHandStrikeouts,
                          kHandFieldCount };

// The totals of one set, summed over the counted players.
struct StatCheckSet {
  long long TeamGames = 0;
  // Batting, vs L + vs R. AtBats may be guarded to 1 as a divisor; AtBatsPlayed
  // keeps the sum for the lines that count at-bats.
  long long AtBatsPlayed = 0;
  long long AtBats = 0, Doubles = 0, Triples = 0, HomeRuns = 0, Walks = 0, Strikeouts = 0, RunsBattedIn = 0,
            IntentionalWalks = 0, HitByPitch = 0, SacrificeHits = 0, SacrificeFlies = 0;
  std::array<long long, 2> SplitAtBats{}, SplitHits{};  // [0] vs L, [1] vs R
  // Pitching.
  long long GamesPitched = 0, CompleteGames = 0, Saves = 0, Shutouts = 0, WildPitches = 0, Balks = 0;
  double EarnedRuns = 0, OutsPitched = 0, BattersFaced = 0;
  // Batting extras.
  long long Runs = 0, StolenBases = 0, CaughtStealing = 0, GroundedIntoDoublePlays = 0;
  // Fielding by position 1..9 (element 0 unused).
  std::array<long long, 10> Putouts{}, Assists{}, Errors{}, DoublePlays{};
  long long PassedBalls = 0;
  // Hits allowed by pitchers throwing L or R; sacrifice flies of pitchers.
  long long PitchHits = 0, PitcherSacrificeFlies = 0;
  // By league group (index 1 and 2; element 0 unused).
  std::array<long long, 3> LeagueTeamGames{}, LeaguePitcherGames{}, LeagueSacrificeHits{}, LeaguePitcherAtBats{};
  std::array<long long, kCompleteGameBands> CgBandStarts{}, CgBandCompleteGames{};
  double StarterInnings = 0;
  long long StarterStarts = 0, StarterPlateTrips = 0;
  std::array<double, 3> LeagueStarterInnings{};
  std::array<long long, 3> LeagueStarterGames{};
  long long FringeOuts = 0, FringeEarnedRuns = 0;
  long long PitcherBatAtBats = 0, PitcherBatHits = 0;
  // [field][hand][split]; the at-bats may be guarded, HandAtBatsPlayed keeps them.
  std::array<std::array<std::array<long long, 2>, 3>, kHandFieldCount> Hand{};
  std::array<std::array<long long, 2>, 3> HandAtBatsPlayed{};
  // [split][hand].
  std::array<std::array<long long, 3>, 2> RegularAtBats{}, RegularHits{};
  // [split][hand][platoon class + 15].
  std::array<std::array<std::array<long long, 2 * kPlatoonClassLimit + 1>, 3>, 2> PlatoonAtBats{}, PlatoonHits{};
};

struct StatCheckTotals {
  std::array<StatCheckSet, 2> set{};
  // Replay only.
  long long OutOfPositionGames = 0, OutOfPositionPitcherGames = 0, OutOfPositionStarts = 0;
  long long NonPitcherGamesPitched = 0, StarterReliefAppearances = 0, PitcherPinchAtBats = 0;
  long long PitchesThrown = 0, Pickoffs = 0;
  // Hits, doubles, triples, home runs, walks, strikeouts the players' real rates
  // predict for their replay plate appearances.
  double ExpectedHits = 0, ExpectedDoubles = 0, ExpectedTriples = 0, ExpectedHomeRuns = 0, ExpectedWalks = 0,
         ExpectedStrikeouts = 0;
  // Both sets together.
  long long InterferenceTotal = 0;
  // Each player with out-of-position starts, newest first: his name and starts.
  std::string TitlePrefix;
};

// What the check reads beside the player files.
struct StatCheckContext {
  bool outfieldersOutOfPosition = false;  // the league rule lets outfielders roam the outfield
  int throwingErrorCount = 0;
  std::array<int, 10> throwingErrorsByPosition{};
  int catcherPickoffCount = 0;
  std::vector<std::string> positionNames;  // by position 1..9
};

// Players of the league teams 1..80 and of the further teams 201..240 count.
bool IsStatCheckPlayer(int team);
// The league group of the usage lines: 1 for teams 1..40 and 201..240, 2 for 41..80.
int StatCheckLeagueGroup(int team);
// Records of a player file of `length` bytes: a partial last record of 120 bytes
// or more counts.
std::int64_t StatCheckRecordCount(std::uintmax_t length);
// The platoon class of a batter by his real splits, -15..15.
int PlatoonClass(const PlayerRecord& r);
// The complete-game band (0 = 50% .. 6 = 0%) of a pitcher's real starts, or -1
// without real starts.
int CompleteGameBand(const PlayerRecord& r);

// Adds a counted player, record `recordNumber` of the player file, to every total.
void AddStatCheckPlayer(StatCheckTotals& t, const PlayerRecord& r, std::int64_t recordNumber, int pitchesThrown,
                        bool outfieldersOutOfPosition);
// The divisors that would otherwise be zero on the shared and platoon lines become
// 1; the lines that count at-bats read the sums kept beside them.
void ApplyStatCheckGuards(StatCheckTotals& t);
// The report's blocks in their order (the games distribution is appended apart).
std::vector<std::string> StatCheckLines(const StatCheckTotals& t, const StatCheckContext& c);

// The command: nothing without the author's setting. Reads the league's player
// files into the totals (LeaguePlayerTable is refilled, its count kept), writes the
// report with the games distribution and presents it. The result is the main
// window's title prefix of this run ("" when the check did not run or found no
// out-of-position starts); `ran` tells whether a report was presented.
struct StatCheckRun {
  bool ran = false;
  std::string titlePrefix;
};
StatCheckRun RunLeagueStatCheck(Program& p);

}  // namespace bb

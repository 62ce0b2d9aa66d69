// What the computer manager's lineup decisions leave for the decisions that follow
// them in the same game: the bench taken stock of, the strong backups and thin
// positions, the saved lineups found usable, and the lineup hand. Each value is
// reset by the routine that writes it; nothing here outlives the game.
#pragma once

#include <array>
#include <cstdint>

namespace bb {

// The bench and bullpen of one side as last rated.
struct SubstituteCounts {
  std::array<int, 11> AvailableSubsByPosition{};  // positions 1..9; 10 = pinch hitters
  int AvailablePinchHitterCount = 0;
  int AvailableRelievers = 0;
  int NoBenchAvailable = 1;     // 1 when no pinch hitter is left
  int NoRelieverAvailable = 1;  // 1 when no reliever may come in now
  int RestedStarterInBullpen = 0;
  std::array<int, 3> RelieversByHand{};            // true relievers throwing left (1), right (2)
  std::array<int, 10> StrongSubstitutesAtPosition{};  // positions 2..9, only while a game is set up
};

// The relief role a situation calls for.
enum class ReliefRole : std::uint8_t { Setup, Closer, Long, Mopup };

// What the ranking of the fielding side's relievers found at its last call; every
// value is set afresh at each call, for the side named then.
struct ReliefSituation {
  int Side = 0;  // the fielding side ranked
  ReliefRole RoleWanted = ReliefRole::Setup;
  int FinishingCloser = 0, BestCloser = 0, BestSetupMan = 0, PrimarySetupMan = 0;
  int EarlyCloserCall = 0;
  int PitchesLeft = 0;
  int OutsRemaining = 0;
  int PitchesToFinishGame = 100;
  int CleanInningStart = 0;
  int BlowoutGame = 0;
  double CompleteGameRatio = 0;
  int CurrentBatterHand = 2, NextBatterHand = 2, ThirdBatterHand = 2;
  int BatterSplit = 2;   // the pitcher's hand: 1 left, 2 right
  int PitcherSplit = 2;  // the current batter's side against him: 1 left, 2 right
  int HandSplit = 2;
};

// What the pinch-hit candidate rating found at its last call, for the batting side.
struct PinchHitChoice {
  int BestPinchHitter = 0;  // roster index, 0 = none
  double BestPinchHitterOps = 0;
  double CurrentBatterValue = 0;
  int PinchHitSpecialistChosen = 0;
};

// What a bench player's fixed facts (real games, depth chart, range) decide at the
// positions he may be counted at, before any draw. The facts do not change during a
// game, so a rating of the bench works them out once a game per player; the draws
// between them are still made at every rating.
// Each of the two draws at a position is read only where its value can decide
// whether he is counted there; the facts settle the rest.
struct BenchPosition {
  std::uint8_t Position = 0;
  bool Counted = false;       // counted whatever the draws (deep, an outfield spot, many games)
  bool NeverCounted = false;  // too little range, or too few games for a shallow rank
  bool FirstDrawDecides = false;   // frequent here with 2..4 games: the 1..4 draw decides
  bool SecondDrawDecides = false;  // shallow here with 2..3 games: the 1..3 draw may drop him
  bool Strong = false;        // a strong backup here while the game is set up
  int Games = 0;
};
struct BenchProfile {
  bool Made = false;
  int Count = 0;
  std::array<BenchPosition, 9> At{};
  // The positions 1..9 where he has more than one real game.
  int PlayedCount = 0;
  std::array<std::uint8_t, 9> Played{};
  // What the reliever and pinch-hitter counts read of his real season, which only a
  // roster load can change: his games pitched and started, whether his starts pass
  // 97 % of his games and fall short of 95 %, whether his batting line has ten at-bats
  // and three hits, and whether he caught more than twice and mostly caught.
  int GamesPitched = 0, GamesStarted = 0;
  bool MostlyStarts = false, MostlyRelief = false;
  bool HitterLine = false, CaughtOften = false, MostlyCatcher = false;
};
// One side's bench profiles by roster place, for the team and roster they were made from.
struct BenchProfiles {
  int Team = 0;
  std::uint64_t RosterLoads = 0;
  bool OutfieldRule = false;
  std::array<BenchProfile, 101> ByPlace{};
};

// What one in-game rating of a side's bench read, as numbers: the situation, then
// for each roster place of the team in roster order a word of marks and, for a
// bench player left to count, his few values. Only the first Count values are set.
struct SubstituteRatingKey {
  std::array<std::int32_t, 16> Frame{};
  int Count = 0;
  std::array<std::int32_t, 800> Values;
};
// A side's last in-game bench rating that read none of its draws: whenever the same
// inputs come back, it comes out the same and makes the same number of draws.
struct SubstituteRatingMemo {
  bool Valid = false;
  SubstituteRatingKey Key;
  SubstituteCounts Counts;
  std::uint64_t Draws = 0;
  // The thin-backup marks it left on the places not used today.
  int ThinCount = 0;
  std::array<std::uint8_t, 100> ThinPlace{}, ThinMark{};
  // What each bench player it counted added, by roster place (set only for those
  // counted): bit p of CountedAt for position p, and Took's SubstituteShare bits; with
  // the games behind each position's count, so a bench player who has since come
  // into the game can be taken out of the rating without rating it again.
  std::array<std::uint16_t, 101> CountedAt{};
  std::array<std::uint8_t, 101> Took{};
  std::array<int, 10> GamesSum{};
  int RestedRelievers = 0;  // counted relievers on short rest
};
// The bits of SubstituteRatingMemo::Took.
enum SubstituteShare : std::uint8_t {
  kCountedReliever = 1,
  kRestedReliever = 2,
  kLeftReliever = 4,   // a true reliever throwing left
  kRightReliever = 8,  // a true reliever throwing right
  kCountedPinchHitter = 16,
};

struct ManagerScratch {
  static constexpr int kSides = 2;
  static constexpr int kRoster = 100;
  template <class T>
  using SideRoster = std::array<std::array<T, kRoster + 1>, kSides + 1>;

  // ---- Written by RateAvailableSubstitutes.
  std::array<SubstituteCounts, kSides + 1> Substitutes{};
  SideRoster<std::uint16_t> StrongSubstituteFlag{};  // bit p = a strong backup at position p
  SideRoster<std::uint8_t> ThinBackupFlag{};        // 1 = his position's bench is too thin to rest him
  int BlowoutGame = 0;
  // The fielding side's pitcher at the last rating and his line of the day.
  int RatedPitcher = 0;
  int PitcherBattersFacedToday = 0, PitcherOutsToday = 0, PitcherHitsAllowedToday = 0;
  std::array<int, kSides + 1> FreshStarterCount{};
  // The bench players' fixed facts by side, made as the bench is first rated in a game.
  std::array<BenchProfiles, kSides + 1> Bench{};
  // The last in-game rating of each side, at bat (0) and in the field (1), kept
  // while nothing it read has changed.
  std::array<std::array<SubstituteRatingMemo, 2>, kSides + 1> RatingMemo{};
  // Which kept rating of a side (1 at bat, 2 in the field, 0 none) ThinBackupFlag
  // holds the marks of: the last to set them, or to take them, unchanged since.
  std::array<std::uint8_t, kSides + 1> ThinFlagsFrom{};
  // Whether StrongSubstituteFlag may hold a mark (only a rating while a game is set
  // up sets them): a rating clears the table only then.
  bool StrongFlagsSet = false;

  // ---- The relief decisions.
  ReliefSituation Relief;
  // A batting pitcher the pinch-hit choice let bat for himself (0 = none); the next
  // relief decision for that side reads and clears it.
  int StayingPitcherSide = 0, StayingPitcher = 0;
  // The consent question about a pitching change is put once a play at most.
  int PitchingChangePromptShown = 0;

  // The fielding side's batting order, its positions and its fielders when the
  // defensive checks last found nothing to change (Side 0: none kept yet).
  struct SettledDefence {
    int Side = 0;
    std::array<int, 11> Order{}, OrderPositions{}, Fielders{};
  } Settled;

  // ---- The pinch-hit decisions.
  PinchHitChoice PinchHit;
  // The consent question about a pinch hitter is put once a play at most.
  int PinchHitPromptShown = 0;
  // Active starting pitchers of the team last counted.
  int ActiveStarterCount = 0;

  // ---- Written by the lineup builder.
  std::array<int, kRoster + 1> PrimaryPosition{};  // 1..9 by real games, 10 = none
  std::array<int, kRoster + 1> NoFieldingGames{};  // 1 = no real games in the field
  int LineupPositionCount = 9;
  // Set by the caller when no game is set up; otherwise from the opposing starter.
  int LineupHand = 0;

  // ---- The saved and daily lineups.
  std::array<std::array<int, 11>, kSides + 1> PresetPositionPlayer{};  // positions 2..9
  int PresetLineupNumber = 0;
  int SavedLineupValid = 0;
  std::array<int, 11> SavedLineupUsable{};
  int SavedLineupApplied = 0;
  std::array<int, kSides + 1> LineupReady{};  // 1 = complete
  // The roster screen asks for the usage checks whatever the manager kind.
  int LineupUsageCheckRequested = 0;
  // Only the probable starter is wanted: no lineup is applied.
  int ProbableStarterOnly = 0;
};

}  // namespace bb

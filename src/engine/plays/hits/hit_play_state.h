// The state the hit and air-ball handlers keep: flags of the play in progress
// (cleared with the other play flags before every play) and values that last the
// game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "program/game_codes.h"

namespace bb {

// The kind of ball a single was.
enum class SingleKind : std::uint8_t { Liner, Grounder, Bloop, Pop, HighHop, OffWall, GrounderThrowRare };

// How the outfielder misplayed a single: none, a bobble, or the ball got past him.
enum class SingleError : std::uint8_t { None, Bobble, GotPast };

struct HitPlayFlags {
  // ---- The single.
  SingleKind Kind = SingleKind::Liner;
  int FirstFielderPosition = 0;
  // How far the fielder gets towards the ball in the field picture (1..10).
  int FielderReachValue = 10;
  bool OutfieldErrorFlag = false;
  SingleError SingleErrorKind = SingleError::None;
  int BallGotPastFlag = 0;
  bool RunnersTakeExtraBase = false;
  int LeadRunnerBase = 1;
  int LeadRunnerSpeed = 0;
  int PoorPlayFlag = 0;
  int NoSingleForLineFlag = 0;
  int ContinuationPendingFlag = 0;
  int RunnerCaughtOffBaseFlag = 0;
  int ThrowNarratedFlag = 0;
  int ThrowBackInToldFlag = 0;
  int CutoffFielder = 0;
  int LooksAtSecondFlag = 0;
  int NoThrowFlag = 0;
  int FielderRangeValue = 0;
  int BallMarkerLine = 0;
  int HitNarrationEndLine = 0;
  int WallHitLine = 0;
  int SecondBaseArrivalTold = 0;
  // The direction words of the hit, kept for a runner caught off base.
  std::string HitDirectionText;
  // ---- The fly out.
  // How far a long fly of this batter carries (feet); 0 when none was drawn, and the
  // park then steers no fly.
  int LongFlyDistance = 0;
  int HomeRunRobbedFlag = 0;
  int OutOfPositionFlag = 0;
  int ShakyFielderFlag = 0;
  int RunnerAdvancedOnCatch = 0;
  int OutCountToldFlag = 0;
  // ---- The line out.
  int DoubleOffBase = 0;
  bool DoubleOffMade = false;
  int InfieldLinerFlag = 0;
  int TriplePlayFlag = 0;
  // ---- The pop out.
  int DeflectingFielder = 0;
  int DeflectionCode = 0;
  int FoulTerritoryFlag = 0;
  int InfieldFlyFlag = 0;
  int WindHoldingFlag = 0;
  int FanInterferenceFlag = 0;
  // ---- Doubles, triples and home runs.
  int OffTheWallFlag = 0;
  int ToTheWallFlag = 0;
  int HomeRunDepthBoost = 0;
  int HomeRunLineNumber = 0;
  int HomeRunEndLine = 0;
  int TieSilencedFlag = 0;
  // ---- Fouls: the kind ("PO", "LO", "FO", "GB", "BACK", "TIP", "ODD") and a foul
  //      bunt's kind ("TIP", "GB") and side (0 first-base line, 1 third-base line).
  CallCode FoulKind;
  CallCode BuntFoulKind;
  int BuntFoulSide = 0;
  friend bool operator==(const HitPlayFlags&, const HitPlayFlags&) = default;
};

// Values of the hit and air-ball handlers that last the game.
struct HitGameValues {
  static constexpr int kSides = 2, kRoster = 100;
  // The batter's name and his hits/at-bats once he has three or more hits today.
  std::string MultiHitNote;
  std::array<int, kSides + 1> TriplePlaysBySide{};
  // The cycle announced by the home-run handler, by side and roster index.
  std::array<std::array<std::uint8_t, kRoster + 1>, kSides + 1> CycleAnnounced{};
  // The home-run numbers of the game ("home run number 12 for Smith, ").
  std::string HomeRunSummaryText;
  friend bool operator==(const HitGameValues&, const HitGameValues&) = default;
};

}  // namespace bb

// The state the pitch-outcome handlers (balls and strikes, strikeouts, walks, hit
// batsmen, interference) keep: flags of the play in progress, cleared with the
// other play flags before every pitch, and values that last the game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace bb {

// How a third strike that got away is charged.
enum class StrikeoutMisplay : std::uint8_t { None, WildPitch, PassedBall };

// Per-play flags (0/1) of the pitch narration, the strikeout and the scenes after a
// hit batsman or an argued call.
struct PitchEventPlayFlags {
  int CheckSwingFlag = 0;        // the pitch was told with a check swing
  int SwingFlag = 0;             // the strike was a swinging strike
  int FoulTipFlag = 0;           // the swinging strike was a foul tip
  int BallBlockedFlag = 0;       // a low ball blocked in the dirt by the catcher
  int HighBallFlag = 0;          // a very high ball the catcher had to grab
  int StrikeNumberToldFlag = 0;  // the called strike's wording gave its number
  int BatterArguing = 0, PitcherArguing = 0, CatcherArguing = 0;
  int BatterEjectedThisPlay = 0, PitcherEjectedThisPlay = 0, CatcherEjectedThisPlay = 0, OnDeckEjectedThisPlay = 0;
  int BatterEjectedOnPlay = 0;
  int MissedBuntFlag = 0;   // a two-strike bunt missed
  int FoulStrikeFlag = 0;   // a two-strike bunt fouled off
  int FightFlag = 0, BenchesCleared = 0;
  std::array<int, 10> BrawlJoined{};  // by fielding position 1..9
  StrikeoutMisplay StrikeoutMisplayKind = StrikeoutMisplay::None;
  int BatterNamedFlag = 0;
  int PlayInjuryNumber = 0;  // where a hit batsman was hit, for the injury step
  friend bool operator==(const PitchEventPlayFlags&, const PitchEventPlayFlags&) = default;
};

// Values of the pitch-outcome handlers that last the game.
struct PitchEventGameValues {
  static constexpr int kSides = 2, kRoster = 100, kInnings = 60;
  // The pitch as its delivery was told: kind ("FAST", "CHANGE", ...) and speed (mph).
  std::string PitchType = "FAST";
  int PitchSpeed = 0;
  // The pitcher's specialty pitch in upper case ("FASTBALL" when none), as the
  // delivery last worked it out.
  std::string SpecialtyPitchName = "FASTBALL";
  // The pitcher throws at the batter on this pitch.
  int PurposePitch = 0;
  // A pinch hitter who came in with two strikes: the strikeout is the replaced batter's.
  int TwoStrikePinchHitFlag = 0, ReplacedBatterIndex = 0;
  // The batting place emptied by a brawl's ejection.
  int ReplacedBattingPlace = 0;
  // The score ticker's note on a pitcher with many strikeouts.
  std::string TickerStrikeoutNote;
  // One batter who always argues a called third strike more readily: his first and
  // last names joined without a blank; empty for nobody.
  std::string ArguingBatterName;
  // The pitcher's strikeouts in this half-inning, by side and roster index.
  std::array<std::array<int, kRoster + 1>, kSides + 1> InningStrikeouts{};
  // Walks by batting side and inning.
  std::array<std::array<int, kInnings + 1>, kSides + 1> InningWalks{};
  friend bool operator==(const PitchEventGameValues&, const PitchEventGameValues&) = default;
};

}  // namespace bb

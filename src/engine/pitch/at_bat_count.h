// The count a plate appearance ended on and the pitches it took. In at-bat mode a
// plate appearance is one draw, so the count and the pitches are made up from the
// result and the pitcher's usual pitches per batter; in pitch-by-pitch mode each pitch
// counts once. The pitch counts of both teams also give the game's running time.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

struct Program;

struct AtBatCountPlay {
  // Rewritten.
  int Balls = 0, Strikes = 0;
  int GamePitchCount = 0;    // of the pitcher
  int PitcherBallCount = 0;  // balls he threw in this game
  // Read. The two codes are views of texts that outlive the call (the game's own,
  // which are read before every plate appearance and not copied).
  std::string_view PlayResult;
  bool PitchByPitch = false;
  int BallsForWalk = 4, StrikesForStrikeout = 3;
  int Outs = 0;
  bool BuntOn = false, StealCalled = false, HitAndRunOn = false, RunAndHitOn = false;
  std::string_view PitchApproach = "NORMAL";
  bool InternetHost = false;
  int TakeSign = 0;
  int RunnerStealsOnOwn = 0;
  int BeanballFlag = 0;
  bool ClockViolation = false;  // a batter's or pitcher's
  bool BattingSideHuman = false;
  bool BattingSideTrails = false;
  double PitcherPitchesPerPa = 3.8;  // his estimated pitches per plate appearance
  double BatterHits = 0, BatterAtBats = 0;
};

void SetCountAndPitchCountOn(Program& p, AtBatCountPlay& play);

struct GameDuration {
  int GameSeasonYear = 0;
  int Hours = 0, Minutes = 0;
  std::string MinutesText;  // "00", "07", "14"
};

// `pitchCounts` are the game's pitch counts of every player of both teams.
GameDuration ComputeGameDurationOf(Program& p, std::span<const int> pitchCounts, int seasonYear, bool clockRule);

}  // namespace bb

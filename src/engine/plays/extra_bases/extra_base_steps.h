// Doubles, triples and home runs: the steps the three handlers share and the pieces
// of narration that tell how an extra-base hit got through. The odd extra-base hits
// with the bases empty tell their doubles and triples with the same pieces.
#pragma once

#include <string>

namespace bb {

struct Program;

// ---- Shared steps.
// The words of a ball's direction by zone ("to left", "down the left field line",
// "" for a zone without words).
const char* HitDirectionWords(int ballLocation);
// The summary's direction once the ball was told off the wall: words beginning
// with "to" read "in" instead ("in left center"); the others are unchanged.
std::string OffTheWallDirection(int ballLocation);
// A deep fly of this batter that would not reach the fence is moved towards the
// lines (SteerDeepFlyByFences of hit_tools.h with the play's long-fly distance).
void SteerDeepFlyByFences(Program& p, int margin);
// The fielder's reach in the field picture cut short when his range at
// FielderPosition (the player finally there) is at most a RandomInt(9) draw.
void ShortenFielderReach(Program& p);
// The runners who began the play on first and second are drawn two bases on.
void AnimateRunnersFromFirstAndSecond(Program& p);
// The batter's ticker note of hits and at-bats, from his third hit of a game.
void NoteMultiHitGame(Program& p);
// The batter's current-game lines show a single, a double, a triple and a home run.
bool BatterHasCycle(Program& p);
// The fielder at FielderPosition may be charged with a poor play (`poor` is the
// caller's draw): only a fielder in his side's batting order; the badge on the
// current line.
void ChargePoorPlay(Program& p, bool poor);
// How far a long fly of this batter carries (feet), drawn once for the play when
// none was drawn before.
int LongFlyDistanceOfPlay(Program& p);

// ---- Narration pieces of doubles.
void NarrateLineDriveDouble(Program& p);
void NarrateGroundDouble(Program& p);
void NarrateDoubleOffTheWall(Program& p);
void NarrateGroundRuleDouble(Program& p);
void NarrateFanInterferenceDouble(Program& p);
void NarrateHustleDouble(Program& p);
// The remark on a famous park wall: replaces the current line when the park, the
// season and the zone call for it (the park remarks file says which).
void RemarkOnNamedParkWall(Program& p);

// ---- Narration pieces of triples.
void NarrateLineDriveTriple(Program& p);
void NarrateTripleOffTheWall(Program& p);
void NarrateGroundTriple(Program& p);

// ---- Home runs.
void NarrateFlyBallHomeRun(Program& p);
void NarrateBounceHomeRun(Program& p);
// The call of an announcer rooting for the batting side.
void NarrateHomeTeamHomeRunCall(Program& p);

}  // namespace bb

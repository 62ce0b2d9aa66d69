// The pitch data of each player of a loaded team: how often his plate appearances
// end with the ball in play and how many pitches they take, as a batter and as a
// pitcher, from his real lines measured against his team's league season. A pitcher
// worked harder in the replay than in his real season throws more pitches per batter.
#pragma once

#include "engine/pitch/pitch_model_state.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;

// The league season the values are measured against: pitches per plate appearance,
// walks and strikeouts per plate appearance.
struct PitchCountNorm {
  double PitchesPerPa = 0;  // N
  double WalkRate = 0;      // wL
  double StrikeoutRate = 0; // kL
};

// The norm of a league season with walks and strikeouts per 1000 at-bats; seasons
// after 2014 take 5 % fewer pitches.
PitchCountNorm PitchCountNormOf(double walks, double strikeouts, int year);

struct PlayerPitchData {
  BySplit BatterInPlayRate{}, PitcherInPlayRate{}, BatterPitchesPerPa{}, PitcherPitchesPerPa{};
};

// One player's values. Draws for the replay-usage feedback on his pitching.
PlayerPitchData ComputePlayerPitchData(Program& p, const PlayerRecord& player, const PitchCountNorm& norm);

// Every roster place 1..100 of `slot`, against the season and league of the team
// loaded there (a season outside the era table reads as 2009, a league it does not
// hold as league 1).
void SetPitchCountData(Program& p, int slot);

}  // namespace bb

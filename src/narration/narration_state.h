// The per-play state of the announcer's lines: who has been named, the base-hit
// line that may still be rewritten, the leap told, and the spoken recap queued.
// Held in the play's flags, so the play reset clears it.
#pragma once

#include <string>

namespace bb {

// The per-play narration state the announcer's short pickers share.
struct NarrationPlayFlags {
  int FielderNamed = 0;
  int BatterNamed = 0;
  int BaseHitSaid = 0;
  int BaseHitLinePending = 0;
  int BaseHitLineNumber = 0;
  int LeapSaid = 0;
  int TaggingFielder = 0;
  int FielderLeaps = 0;
  int FielderDives = 0;
  int WallCrash = 0;
  // The openings of a batted ball leave these for the handler that tells the rest.
  int ChargingFlag = 0;           // the outfielder charges a sinking ball
  int FieldersConvergeFlag = 0;   // two fielders go for the ball
  int CouldBeTroubleFlag = 0;     // the announcer fears the ball will drop in
  int UnderItFlag = 0;            // "he's under it" was said
  int WarningTrackFlag = 0;       // the fielder is on the warning track
  int AtTheWallFlag = 0;          // the fielder is at the wall
  int GapChaseFlag = 0;           // two outfielders chase a ball into the gap
  int GoingBackFlag = 0;          // the outfielder goes back on the ball
  int RailingCatchFlag = 0;       // a catch reaching over the railing
  int OutfieldLinerFlag = 0;      // a liner to an outfielder that is not shallow
  int FieldersCollided = 0;       // two fielders collided
  int BattedBallLine = 0;         // the line at which the batted ball starts its flight
  // The fielder the lines are about (his trimmed last name), set by the caller.
  std::string FielderName;
  // The spoken recap of the half-inning queued during this play.
  std::string RecapSpeechText;
  friend bool operator==(const NarrationPlayFlags&, const NarrationPlayFlags&) = default;
};

}  // namespace bb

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
  // ---- The ball in play (the dive, leap and charge of an infielder, the bobble,
  //      the wall crash and the collision are the play's and the driver's flags).
  // The line on which the bat meets the ball (0 none); the presenter starts the
  // ball's flight there.
  int ContactLine = 0;
  // The line on which the pitch is delivered (the presenter starts the pitch there),
  // and whether the delivery lines have named the pitcher yet.
  int DeliveryLine = 0;
  int PitcherNamedFlag = 0;
  int InfieldFlyCalled = 0;
  // The pop-up came down in foul territory (set by the pop-up handler).
  int FoulPopUp = 0;
  // How a triple flew ("FLY", "LINEDRIVE", "GROUND"), set by the triple handler.
  std::string TripleFlightKind;
  // The grounder opening wrote the line naming the fielder and his position.
  int FieldingLineSaid = 0;
  int HighChopper = 0;
  int BuntLaidDown = 0;
  int BuntSide = 0;  // 0 right side, 1 left side
  // A high-hop single was told in one line; the single handler writes no line of its own.
  int SuppressSingleLine = 0;
  // The outfielder's chase: coming in, two fielders going for it, giving chase,
  // drifting, under it, leaning into the stands.
  int OutfielderCharging = 0;
  int TwoFieldersConverge = 0;
  int OutfielderChasing = 0;
  int OutfielderDrifts = 0;
  int FielderUnderIt = 0;
  int FielderLeansIn = 0;
  int OnWarningTrack = 0;
  int AtTheWall = 0;
  int HighFlyFlag = 0;
  int WindHoldingUp = 0;
  int WindCarrying = 0;
  int GoingBackSaid = 0;
  int JumpRemarkDrawn = 0;
  // The fielder's range at his position, kept for the handlers after the opening.
  int BallFielderRange = 0;
  int BallCouldDrop = 0;
  // An outfielder took a liner that was not shallow ("Y"/"N").
  char OutfieldLinerFlag = 'N';
  // The fielder the lines are about (his trimmed last name), set by the caller.
  std::string FielderName;
  // The spoken recap of the half-inning queued during this play.
  std::string RecapSpeechText;
  friend bool operator==(const NarrationPlayFlags&, const NarrationPlayFlags&) = default;
};

}  // namespace bb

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
  // The fielder the lines are about (his trimmed last name), set by the caller.
  std::string FielderName;
  // The spoken recap of the half-inning queued during this play.
  std::string RecapSpeechText;
  friend bool operator==(const NarrationPlayFlags&, const NarrationPlayFlags&) = default;
};

}  // namespace bb

// The result picker's part of the game state: the matchup it set up, its counting
// lines, the seven chances, and the play flags it leaves for the result handlers and
// the displays. Held in GameState as `picker`.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/picker/matchup_lines.h"
#include "program/game_codes.h"
#include "engine/picker/outcome_rates.h"

namespace bb {

// A side's real-season defence as the picker last measured it. Its inputs (the
// players' real seasons and ranges) are fixed for the game; only the playing-hurt
// marks can change, so it is measured again only when they or the team do.
struct RealSeasonDefenceMemo {
  bool Valid = false;
  int Team = 0;
  std::array<int, 101> PlayingHurt{};
  double Value = 0;
};

struct PickerState {
  // The seven chances per 1000 plate appearances. After a chances-only call each
  // holds its own chance; after a full plate-appearance draw, the draw's stacked
  // upper bounds.
  OutcomeRates Rates;

  // The matchup.
  std::string MatchupHands;  // batter's hand then pitcher's: "LL", "LR", "RL", "RR"
  int MatchupBatterYear = 0, MatchupBatterLeague = 0, MatchupBatterPark = 0;
  int MatchupPitcherYear = 0, MatchupPitcherLeague = 0, MatchupPitcherPark = 0;
  std::string OtherFielderName;  // the catcher's last name
  std::string BatterResultText;
  MatchupLines Lines;            // the counting lines and the batter's real sample
  double BatPA = 1, PitPA = 1, PitSplitPA = 0;
  int UsagePhase = 0;
  std::string TeamMakeup = "PRO";
  int BlowoutSituation = 0;

  // The season every player is normalised to (0 when each plays in his own).
  int NormYear = 0, NormLeague = 1;

  // Chances-only calls and their other matchup; the analysis window's call.
  int MatchupAnalysisCall = 0;

  // Play flags of the drawn result.
  int TripleFromHomeRunDraw = 0;
  double SingleRate = 0;
  double NonDoubleHitRate = 0;  // hits less doubles of the matchup, per 1000
  int InfieldHitAllowance = 0;
  int HiddenBallBase = 0;
  int TookOffOnOwn = 0;
  int PaPitchCount = 0;
  std::array<int, 10> FielderWeights{};
  int BallMiscueFlag = 0;
  int BatterClockViolation = 0, PitcherClockViolation = 0;

  // The play-start bookkeeping.
  int PitchCountBeforePitch = 0;
  int BallTravelDraw = 0;
  int CloseSaveEntry = 0;
  Flag ThirdRunnerGoes;  // "Y": the runner on third goes on contact
  // The fielding position of each batting place (1..9) when the side's half-inning began.
  std::array<std::array<int, 10>, 3> HalfInningStartPositions{};
  // The real-season defence by fielding side 1..2; emptied at every game start.
  std::array<RealSeasonDefenceMemo, 3> RealDefenceMemo{};
  // The narration phrases of the play (slots 1..90). A slot the play-start
  // bookkeeping drew a phrase for holds it as (variant << 8 | table entry) in
  // PendingPhrase until its text is first asked for (PhraseSlotText); 0 when the
  // text in PlayPhraseSlots is the slot's own. Most are never asked for.
  std::array<std::string, 91> PlayPhraseSlots{};
  std::array<std::uint16_t, 91> PendingPhrase{};
};

// Marks a PendingPhrase whose text is taken with its trailing blanks cut off (the
// narration's redrawn direction words).
inline constexpr std::uint16_t kPendingPhraseTrimmed = 0x8000;

}  // namespace bb

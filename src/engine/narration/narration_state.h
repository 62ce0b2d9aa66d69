// The per-play state of the announcer's lines: who has been named, the base-hit
// line that may still be rewritten, the leap told, and the spoken recap queued.
// Held in the play's flags, so the play reset clears it.
#pragma once

#include <array>
#include <cstdint>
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
  // and whether the pitcher has been named yet (by the batter-up line or the
  // delivery lines).
  int DeliveryLine = 0;
  int PitcherNamedFlag = 0;
  int InfieldFlyCalled = 0;
  // The pop-up came down in foul territory (set by the pop-up handler).
  int FoulPopUp = 0;
  // A fly ball was told in foul territory (by its opening or by the telling of its
  // drop): a dropped one is a foul ball, not a fly the batter reaches on.
  int FlyToldFoul = 0;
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
  // ---- The colour commentary before the pitch.
  // In at-bat mode the plate appearance starts afresh at 0-0 (set by the picker
  // before it makes up the count the plate appearance ended on).
  int FreshAtBatFlag = 0;
  // A colour line written without its text (nobody reads this play's lines) that
  // would have held more than three characters: its line number, 0 for none.
  int UnbuiltLongLine = 0;
  friend bool operator==(const NarrationPlayFlags&, const NarrationPlayFlags&) = default;
};

// A home run as the batter's recall tells it later: its distance, the runners on
// base before it, his home runs of the season with it, and the two wording draws.
struct HomeRunRecall {
  std::int16_t Distance = 0;
  std::uint8_t RunnersOn = 0;
  std::uint8_t SeasonCount = 0;
  std::uint8_t HomerWord = 0;  // 1: "homer" in place of "home run"
  std::uint8_t Blasted = 0;    // 1: "blasted" in place of "hit"
  std::uint8_t Pitcher = 0;    // the pitcher's roster index on the other side
  friend bool operator==(const HomeRunRecall&, const HomeRunRecall&) = default;
};

// The colour commentary's values of one game, cleared when a game is set up. Side
// tables have entries [1] and [2], roster tables [1..100].
struct ColourGameValues {
  static constexpr int kInningRows = 60;
  template <class T>
  using SideRoster = std::array<std::array<T, 101>, 3>;
  // 1 once the half-inning of that side and inning was introduced (rows past the
  // last share it).
  std::array<std::array<std::uint8_t, kInningRows + 1>, 3> InningStartersDone{};
  SideRoster<std::uint8_t> LastInningBatted{};  // 0: not up yet in this game
  SideRoster<std::uint8_t> FullRecapGiven{};
  SideRoster<std::uint8_t> MoundVisitMade{};
  int EarlyLeadRemarkMade = 0, OnTheBoardRemarkMade = 0, OutOfReachRemarkMade = 0;
  int LowOnPitchersSaid = 0, ReliefInningsSaid = 0, PitchersDuelSaid = 0;
  // At most one winning-run remark a half-inning (cleared by the third out).
  int WalkOffRemarkMade = 0;
  // The count of pitchers a side had used when its latest reliever's arrival was
  // told: a reliever is told once, however many plays pass before he faces a batter.
  std::array<int, 3> RelieverToldAt{};
  // The batting order moved on because the batter was found on first after a play
  // that was no ordinary plate appearance (cleared when the next batter comes up).
  int CatchUpAdvanceFlag = 0;
  std::uint8_t& StartersDone(int side, int inning) {
    int row = inning < 0 ? 0 : inning > kInningRows ? kInningRows : inning;
    return InningStartersDone[static_cast<std::size_t>(side < 1 ? 1 : side > 2 ? 2 : side)][static_cast<std::size_t>(row)];
  }
  friend bool operator==(const ColourGameValues&, const ColourGameValues&) = default;
};

}  // namespace bb

// The changes a person makes for his side during a game: a pinch hitter sent up
// from the team box, a reliever warmed or sat down, a pitching change from the
// quick bullpen or the team box. Every check and message is here; the windows only
// gather the click. Message boxes go through the prompt interface, the relief
// question, the cold reliever and the batting place of a new pitcher through the
// manager port. Each command returns true when it changed the game.
#pragma once

namespace bb {

struct Program;

// The bench line's right click: `hitter` bats for the batting side's batter due
// up. The window has already checked that the offence's call is pending for a side
// managed by a person.
bool SendUpPinchHitter(Program& p, int hitter);

// The quick pinch hitter window's double-click: `hitter` bats for the batter due
// up. A designated hitter who has not batted while the opposing starter is the only
// pitcher used may not be replaced yet; `usagePenalty` (the row's "U!-" mark) adds
// the warning to the question.
bool QuickPinchHit(Program& p, int hitter, bool usagePenalty);

// The bullpen grid's "Warm" column: starts `pitcher` of `side` warming, or sits him
// down when he is warming or ready.
bool ToggleWarmUp(Program& p, int side, int pitcher);

// Where a pitching change comes from: the quick bullpen's name column, or the
// bullpen line of the game window's team box.
enum class PitchingChangeFrom : unsigned char { QuickBullpen, TeamBox };

struct PitchingChangeRequest {
  int side = 0;
  int pitcher = 0;  // 0: an empty line
  PitchingChangeFrom from = PitchingChangeFrom::QuickBullpen;
  bool usagePenalty = false;  // the bullpen row carries the usage-penalty mark
};
bool ChangePitcher(Program& p, const PitchingChangeRequest& request);

}  // namespace bb

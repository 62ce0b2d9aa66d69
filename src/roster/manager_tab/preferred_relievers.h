// The preferred relievers of the team's manager record: three choices for each of
// the 49 situations of score (0..6, "Behind 4+" .. "Lead 4+") and inning group (0..6,
// "1st - 4th Inning" .. "10th Inning & Later"), each a roster index of the slot.
#pragma once

#include <array>

namespace bb {

struct Program;

// A click on choice row 0..2 with the held player: refused with a message when no
// player is held or the score or inning has no selection (-1); a pitcher stands once
// per situation. False when refused.
bool PlacePreferredReliever(Program& p, int slot, int held, int score, int inning, int row);
// The three choices of a situation after the check a redraw makes: an entry that is
// no roster index or names a player no longer on the team becomes 0.
std::array<int, 3> CheckPreferredRelievers(Program& p, int slot, int score, int inning);
// "Clear Preferred Choices": every entry of the team, without a question.
void ClearPreferredRelievers(Program& p, int slot);

}  // namespace bb

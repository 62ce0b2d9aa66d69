// What was special about a play: a banner across the field for a milestone (a
// season's round number, more than ten strikeouts in a game, a team's 20th or 30th
// hit, a no-hitter in progress) and a post-play player card whose situation box
// tells the event. The banner's and the card's waits are timed steps the screen
// plays; nothing here waits.
#pragma once

#include <string>

#include "engine/session/presentation_state.h"
#include "game/presentation/play_script_player.h"

namespace bb {

struct Program;
class GameScreenModel;
struct PlayerCardState;

// The banner text B, the card text C and the card's subject (slot 0 for none).
struct MilestoneTexts {
  std::string banner;
  std::string card;
  int slot = 0;
  int index = 0;
};

// The marker: the texts of the play just shown, from the program's
// state; both empty for a pickoff, a pitch, a foul, a balk, a pitchout, a delay or
// rain.
MilestoneTexts MilestoneMarkerTexts(Program& p);

// The presenter's test for calling the marker after a play (the play's result and
// participants against the "Post-Play Player Cards" choices and the banner option).
bool MilestoneMarkerWanted(Program& p);

// Builds the banner and the card on the screen (hidden) and answers the timed steps
// that show them: the 300 ms before, the banner's 2 seconds, the card pinned with
// its "X" or closed after the chosen delay. Empty when there is nothing to show, when
// the spectator pause is pressed or when a card is already on view.
PlayScript ShowMilestoneMarker(Program& p, GameScreenModel& m, PlayerCardState& card);
// The same with the texts worked out already (as the play was presented).
PlayScript ShowMilestoneMarker(Program& p, GameScreenModel& m, PlayerCardState& card, const MilestoneTexts& texts);

}  // namespace bb

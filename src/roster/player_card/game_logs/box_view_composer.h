// A played game's box score opened from the player card (a game log or a
// best-games row): the set is read, its two teams loaded into slots 1 and 2, the
// report written as "VPC.txt" and shown through the report channel as a box score,
// and the working set put back as it was, whichever window opened the card.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct BoxScoreSet;

// What the card knows of its surroundings when a box is asked for.
struct CardBoxContext {
  bool rosterShown = false;        // the roster window is on show under the card
  bool rosterTeamChanged = false;  // ... and its team has changes not yet saved
};

enum class CardBoxResult {
  Shown,
  Refused,  // an internet client, a game in progress, or no game on the row
  Missing,  // no readable box file: the person was told, nothing changed
};

// The report's lines for a set read with both teams in slots 1 and 2: the box text,
// then (as the person chose) the score sheet and the play-by-play; a play-by-play
// longer than `playLimit` lines keeps its first lines and a line saying how many
// were left out.
std::vector<std::string> ComposeCardBoxLines(Program& p, const BoxScoreSet& set, bool includeScoresheet,
                                             bool includePlayByPlay, std::size_t playLimit = 500);

// Shows box `boxName` ("BOX" followed by the game's record number).
CardBoxResult ShowCardBoxScore(Program& p, const std::string& boxName, const CardBoxContext& context);

}  // namespace bb

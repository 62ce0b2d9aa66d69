// The statistics tables of the pop-up player card: for the pitcher a counting table
// (real season, replay season or playoffs, this game), a rate table and the split
// rows against left- and right-handed batters with his fielding; for a batter or
// fielder the same counting and rate tables with the split rows, or his fielding at
// his position. Every row is fixed-pitch text, its columns under the header's.
#pragma once

#include "game/cards/card_parts.h"

namespace bb {

struct Program;

// Lines 5..8, 14..16 and 17..18 of a pitcher's card.
CardTables PitcherCardTables(Program& p, const CardSubject& who);
// The same lines of a batter's (`fielder` false) or a fielder's card.
CardTables BatterCardTables(Program& p, const CardSubject& who, bool fielder);

// The tables of a card that shows the player `index` of `slot` as `kind` ("BATTER",
// "PITCHER" or "FIELDER") at `position`, in the game as it stands: its playoff
// rows, and career lines from the league's career table where the league shows them.
CardTables CardTablesFor(Program& p, const std::string& kind, int slot, int index, int position,
                         const CareerLineRules& careerRules = {});

// The career line of the game row: the pitcher's record, ERA and saves, the batter's
// average, home runs and runs batted in, the replay season added while the career
// totals do not count it yet. Empty when he has no career record to show.
std::string PitcherCareerLine(const CareerTotals& c, const struct PlayerRecord& r, const CareerLineRules& rules = {});
std::string BatterCareerLine(const CareerTotals& c, const struct PlayerRecord& r);

// The fielding score the card's RS column shows (the player window's routine).
double FindPlayerRS(Program& p, int slot, int rosterIndex, int position);

}  // namespace bb

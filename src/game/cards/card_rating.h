// The rating box of a player card: for a batter his line, bunt and hit-and-run
// ratings (a runner's running ratings instead), for a pitcher his pitches, speed and
// hold, for a fielder his range, glove and today's plays; the right tag of his name
// bar ("AB", or the base he is on) and whether the box is shown in reversed colours
// (the batter at the plate and the runners). The pop-up card and the cards of a
// whole side write it each in their own words, told by the rules.
#pragma once

#include <string>

namespace bb {

struct Program;

struct CardRatingRules {
  // The fielder's first line: position name, "-", range ("Shortstop-4"); otherwise
  // range, "-", name ("4-Shortstop").
  bool positionNameFirst = false;
  // What stands before the mean of the last five pitch speeds, on its own line.
  std::string lastFiveLabel = " Last 5  ";
  // Every batter card's right tag reads "AB" (the batter due only, otherwise).
  bool everyBatterAtBat = true;
  // The batter due of the side shows "AB" on a pitcher's or a fielder's card too.
  bool atBatOnEveryKind = true;
};
// The pop-up card's words, and those of the cards of a whole side.
CardRatingRules PopupCardRatingRules();
CardRatingRules SideCardRatingRules();

struct CardRating {
  std::string text;      // lines joined by CR
  std::string rightTag;  // empty: the tag stays hidden
  bool swapped = false;  // the box in reversed colours
};

// The rating box of the player `index` of `slot` shown as `kind` ("BATTER",
// "PITCHER" or "FIELDER") at `position` (1..9, 10..12 for DH, PH and PR). Reads the
// game and the working set only.
CardRating CardRatingOf(Program& p, const std::string& kind, int slot, int index, int position,
                        const CardRatingRules& rules);

}  // namespace bb

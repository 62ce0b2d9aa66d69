// What the injury stage reads of the players' and the league's state beyond the game
// itself: each player's injury outlook derived when his team was loaded, his
// durability in force, the length of his season, the active roster, and the two
// injury fields of his second record.
#pragma once

namespace bb {

struct Program;

struct InjuryOutlook {
  int InjuryAllowed = 0;     // 1 = he may be hurt in this game
  int InjuryLengthBase = 0;  // days, should he be hurt
};
InjuryOutlook InjuryOutlookOf(Program& p, int side, int rosterIndex);

// Durability 0..10 in force: his own, the alternate-reality one under that rule, or
// the league's universal durability when set.
int DurabilityInForce(Program& p, int side, int rosterIndex);
// Games of his real season (the era's season games scaled to the league's season).
double RealSeasonGamesOf(Program& p, int side, int rosterIndex);
// Active players of the side's team when last counted.
int ActiveRosterCountOf(Program& p, int side);
// The injury type shown on his card, and whether the absence is a suspension.
void SetCurrentInjuryType(Program& p, int side, int rosterIndex, int type, int absenceIsSuspension);

}  // namespace bb

// The result handlers of hits and air balls: singles, doubles, triples, home runs,
// fly outs, line drives, pop-ups, fouls, their errors and odd plays.
#pragma once

namespace bb {

struct Program;

void ResolveFoulBall(Program& p);         // "FOUL"
void ResolveFoulError(Program& p);        // "FOULE"
void ResolveSingle(Program& p);           // "S"
void ResolveDouble(Program& p);           // "D"
void ResolveTriple(Program& p);           // "T"
void ResolveHomeRun(Program& p);          // "HR"
void ResolveFlyOut(Program& p);           // "FO"
void ResolveFlyError(Program& p);         // "FOE"
void ResolvePopOut(Program& p);           // "PO"
void ResolvePopError(Program& p);         // "POE"
void ResolveLineOut(Program& p);          // "LO"
void ResolveOutfieldChance(Program& p);   // "OF-CHANCE"
void ResolveOddInfieldHit(Program& p);    // "ODD-BASES-EMPTY-HIT"
void ResolveOddGroundOut(Program& p);     // "ODD-BASES-EMPTY-OUT"
void ResolveOddExtraBaseHit(Program& p);  // "ODD-BASES-EMPTY-EXTRA"
// The remarks on the batter's hitting streak after a hit.
void AnnounceHitStreaks(Program& p);

}  // namespace bb

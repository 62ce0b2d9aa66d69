// The family rules of the ball animation, one routine a family; the dispatcher of
// animation_families.h calls them.
#pragma once

namespace bb {

struct FieldStage;

void ApplyFlyBallRules(FieldStage& s);   // "FO", "FOE"
void ApplyPopUpRules(FieldStage& s);     // "PO"
void ApplyLineDriveRules(FieldStage& s); // "LO"
void ApplySingleRules(FieldStage& s);    // "S"
void ApplyExtraBaseRules(FieldStage& s); // "D", "T"
void ApplyHomeRunRules(FieldStage& s);   // "HR"

}  // namespace bb

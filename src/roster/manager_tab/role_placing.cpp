/*
 * Turns clicks on chart cells into role values kept in the players' records. RolePlaceValue gives
 * the value a cell stands for and RoleByte finds the byte of a record that keeps it;
 * ClickRoleChart joins the two, taking the value from whoever holds it before giving it to the
 * held player, so one click never leaves two holders of a place. Arguments are checked before a
 * record changes. RunRoleCommand asks its question first and then runs a generator or zeroes the
 * fields over the whole roster.
 */
#include "roster/manager_tab/role_placing.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "manager/default_manager.h"
#include "platform/numbers/index_cast.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/manager_tab/card_rules.h"

namespace bb {
namespace {

bool RolePlacingSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// The byte of `r` a place of `chart` at `column` is kept in (nullptr: no place).
std::uint8_t* RoleByte(PlayerRecord& r, RoleChart chart, int column, int depthPosition) {
  // On the two-sided charts columns 1 and 3 hold the places, so a click on column 2 finds no byte
  // there.
  const bool left = column == 1, right = column == 3;
  switch (chart) {
    case RoleChart::Closer:
      if (left || right) return &r.CloserChoice[left ? 0 : 1];
      return nullptr;
    case RoleChart::Setup:
      if (left || right) return &r.SetupChoice[left ? 0 : 1];
      return nullptr;
    case RoleChart::Misc:
      if (left) return &r.LongReliefChoice;
      if (right) return &r.BlowoutReliefChoice;
      return nullptr;
    case RoleChart::Pinch:
      if (left || right) return &r.PinchHitterChoice[left ? 0 : 1];
      return nullptr;
    case RoleChart::Depth: {
      if ((column != 1 && column != 4) || depthPosition < 2 || depthPosition > 10) return nullptr;
      // Nine positions are kept for each side, side 1 first: column 1 with position 2 is index 0
      // and with position 10 index 8; column 4 with the same positions gives 9 and 17.
      const int side = column == 1 ? 1 : 2;
      return &r.DepthChartChoice[U((side - 1) * 9 + depthPosition - 2)];
    }
    case RoleChart::Rotation:
    // Both charts share one byte, so a player stands in one place of the two together, and placing
    // him on one chart takes him off the other.
    case RoleChart::Spot: return column >= 1 ? &r.RotationSlot : nullptr;
  }
  return nullptr;
}

// The charts whose place holds the player after the redraw, and that clear with
// the right button.
bool HoldsAfterPlacing(RoleChart c) {
  return c == RoleChart::Closer || c == RoleChart::Setup || c == RoleChart::Misc || c == RoleChart::Depth;
}

// Only tells the user: the placing goes on whatever the player's preferences say.
void WarnRolePlacing(Program& p, int slot, int held, RoleChart chart) {
  const PlayerRecord& r = p.working->PlayerTable[U(slot)][U(held)];
  const std::string last(TrimmedView(r.LastName));
  if ((chart == RoleChart::Closer || chart == RoleChart::Misc || chart == RoleChart::Setup) && r.DontPitchInRelief == 1) {
    const std::string text = last + " is checked to NOT pitch in relief in his manager preferences!";
    CardMessage(p, text, chart == RoleChart::Setup ? text : "Warning!", true);
  }
  if ((chart == RoleChart::Rotation || chart == RoleChart::Spot) && r.DontPitchAsStarter == 1) {
    const std::string text = last + " is checked to NOT pitch as a starter in his manager preferences!";
    CardMessage(p, text, text, true);
  }
}

// Whoever holds `value` in the place's byte loses it.
void VacateRolePlace(Program& p, int slot, RoleChart chart, int column, int depthPosition, int value) {
  // The held player is visited too, so this has to run before his new value is written.
  for (int r = 1; r <= kRosterPlaces; ++r) {
    std::uint8_t* b = RoleByte(p.working->PlayerTable[U(slot)][U(r)], chart, column, depthPosition);
    if (b != nullptr && *b == value) *b = 0;
  }
}

}  // namespace

// Higher rows get higher values: closer row 1 is 5 and row 5 is 1. The lowest place is still 1,
// because 0 in a record means that no place is held.
int RolePlaceValue(RoleChart chart, int row, int column) {
  switch (chart) {
    case RoleChart::Closer:
    case RoleChart::Setup:
    case RoleChart::Misc: return (column == 1 || column == 3) && row >= 1 && row <= 5 ? 6 - row : 0;
    case RoleChart::Pinch: return (column == 1 || column == 3) && row >= 1 && row <= 15 ? 16 - row : 0;
    case RoleChart::Depth: return (column == 1 || column == 4) && row >= 1 && row <= 7 ? 8 - row : 0;
    // Rows count from 0 on these two charts. The rotation uses 14 down to 8 and the spot starters
    // 7 down to 1; the ranges must not overlap, since both are stored in RotationSlot.
    case RoleChart::Rotation: return column >= 1 && row >= 0 && row <= 6 ? 14 - row : 0;
    case RoleChart::Spot: return column >= 1 && row >= 0 && row <= 6 ? 7 - row : 0;
  }
  return 0;
}

RoleClick ClickRoleChart(Program& p, int slot, int held, RoleChart chart, int row, int column, ChartButton button,
                         int depthPosition) {
  RoleClick out;
  if (!RolePlacingSlot(slot)) return out;
  const int value = RolePlaceValue(chart, row, column);
  if (button == ChartButton::Right) {
    // On the pinch-hitter, rotation and spot charts the right button does nothing.
    if (!HoldsAfterPlacing(chart) || value == 0) return out;
    // A blank record serves only to ask whether the cell has a byte at all, for instance with a
    // depth position outside 2 to 10. Such a click then returns with acted still false.
    PlayerRecord probe;
    if (RoleByte(probe, chart, column, depthPosition) == nullptr) return out;
    VacateRolePlace(p, slot, chart, column, depthPosition, value);
    out.acted = true;
    return out;
  }
  // The right button works with nobody held; placing needs a player, so a click with held at 0
  // ends here unchanged.
  if (held < 1 || held > kRosterPlaces || value == 0) return out;
  PlayerRecord& r = p.working->PlayerTable[U(slot)][U(held)];
  std::uint8_t* b = RoleByte(r, chart, column, depthPosition);
  if (b == nullptr) return out;
  p.working->RosterIndex = held;
  WarnRolePlacing(p, slot, held, chart);
  // Must come before the store below: in the other order the loop would find the value just
  // written and zero it again.
  VacateRolePlace(p, slot, chart, column, depthPosition, value);
  *b = static_cast<std::uint8_t>(value);
  out.acted = true;
  // After a pinch-hitter, rotation or spot placing this is false, and the player is let go.
  out.keepHeld = HoldsAfterPlacing(chart);
  return out;
}

bool RunRoleCommand(Program& p, int slot, RoleCommand c) {
  if (!RolePlacingSlot(slot)) return false;
  auto& players = p.working->PlayerTable[U(slot)];
  // Runs the given change on every roster place of the slot, whether or not a player stands there.
  auto each = [&](auto clear) {
    for (int r = 1; r <= kRosterPlaces; ++r) clear(players[U(r)]);
  };
  switch (c) {
    case RoleCommand::GeneratePitcherRoles:
      // Each command asks before it touches anything, so a No leaves the records as they were.
      if (!CardAsk(p, "Computer generate pitching depth chart?", "Computer Generate?")) return false;
      SetDefaultPitcherRoles(p, slot);
      return true;
    case RoleCommand::GenerateDepthChart:
      if (!CardAsk(p, "Computer generate depth charts?", "Computer Generate?")) return false;
      SetDefaultDepthChart(p, slot);
      return true;
    case RoleCommand::GeneratePinchHitters:
      if (!CardAsk(p, "Have computer generate pinch hitting form?")) return false;
      SetDefaultPinchHitterOrder(p, slot);
      return true;
    case RoleCommand::ClearBullpen:
      if (!CardAsk(p, "Are you sure..clear all usage?", "Clear All Stats?", true)) return false;
      each([](PlayerRecord& r) {
        r.CloserChoice.fill(0);
        r.SetupChoice.fill(0);
        r.LongReliefChoice = 0;
        r.BlowoutReliefChoice = 0;
      });
      return true;
    case RoleCommand::ClearRotation:
      if (!CardAsk(p, "Are you sure..clear all usage?", "Clear All Stats?", true)) return false;
      // This empties the spot starters as well, because they are kept in the same byte.
      each([](PlayerRecord& r) { r.RotationSlot = 0; });
      return true;
    case RoleCommand::ClearPinchHitters:
      if (!CardAsk(p, "Clear all pinch hitting choices?")) return false;
      each([](PlayerRecord& r) { r.PinchHitterChoice.fill(0); });
      return true;
    case RoleCommand::ClearDepthCharts:
      if (!CardAsk(p, "Clear all position depth charts?", "Computer generate?")) return false;
      each([](PlayerRecord& r) { r.DepthChartChoice.fill(0); });
      return true;
  }
  return false;
}

ChartDragPlace ChartDragPicture(const ChartDragInputs& in) {
  ChartDragPlace d;
  // With nobody held the default result goes back, not shown and at 0, 0.
  if (in.rosterIndex < 1 || in.rosterIndex > kRosterPlaces) return d;
  d.shown = true;
  // The picture stands 200 twips to the right of the pointer. The vertical sum is stretched by
  // 1.06 and rounded to the nearest twip: a sum of 1000 gives 1060.
  d.left = in.x + in.tabLeft + in.gridLeft + in.frameLeft + 200;
  d.top = static_cast<int>(std::lround(1.06 * (in.y + in.tabTop + in.gridTop + in.frameTop)));
  return d;
}

}  // namespace bb

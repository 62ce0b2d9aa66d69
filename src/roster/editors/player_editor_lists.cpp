/*
 * Converts between stored field values and list positions, and builds the lists whose offsets make
 * that arithmetic work. ListPosition and ListValue undo each other for positions within the items,
 * so the order and number of items decide what is stored.
 */
#include "roster/editors/player_editor_lists.h"

#include "program/text_tables_state.h"

namespace bb {

// A year of 1998 with offset 1876 gives position 122; 1875 gives -1 and so no selection.
std::optional<int> ListPosition(const EditorList& list, int value) {
  const int position = value - list.offset;
  if (position < 0 || position >= static_cast<int>(list.items.size())) return std::nullopt;
  return position;
}

std::optional<int> ListValue(const EditorList& list, int position) {
  if (position < 0 || position >= static_cast<int>(list.items.size())) return std::nullopt;
  return position + list.offset;
}

namespace {

// Both ends are included, and the offset is independent of the first number: Numbers(0, 10, 100)
// shows 0 to 10 but stores 100 to 110.
EditorList Numbers(int first, int last, int offset) {
  EditorList l{{}, offset};
  for (int n = first; n <= last; ++n) l.items.push_back(std::to_string(n));
  return l;
}

EditorList WithNone(EditorList l) {
  l.items.insert(l.items.begin(), "None");
  return l;
}

}  // namespace

PlayerEditorLists BuildPlayerEditorLists(const TextTables& t) {
  PlayerEditorLists l;
  l.age = Numbers(1, 99, 1);
  l.year = Numbers(1876, 2050, 1876);
  l.batterType = {{"Spray", "Pull", "Dead Pull"}, 0};
  l.batGroundBall = {{"Neutral", "GB+", "GB", "Fly", "Fly+"}, 100};
  l.baseRun = l.hitAndRun = l.hold = l.clutch = l.fielding = Numbers(0, 10, 0);
  l.stealJump = l.buntSac = l.buntHit = Numbers(0, 10, 100);
  l.pitcherType = {{"Standard", "GB+++", "GB++", "GB+", "GB", "Fly", "Fly+", "Fly++", "Fly+++"}, 100};
  l.specialty.offset = 100;
  // Names of three characters or fewer are left out, and positions count only the names kept.
  for (const std::string& name : t.PitchTypeNames)
    if (name.size() > 3) l.specialty.items.push_back(name);
  l.fastball = Numbers(50, 110, 50);
  l.month.offset = 1;
  // Entry 0 of the table is skipped, and a short table gives a shorter list.
  for (int m = 1; m <= 12 && m < static_cast<int>(t.MonthNames.size()); ++m)
    l.month.items.push_back(t.MonthNames[static_cast<std::size_t>(m)]);
  l.day = Numbers(1, 31, 1);
  // Must follow the month list it copies. "None" moves each month up one place, so offset 0 still
  // stores January as 1.
  l.inactiveMonth = WithNone({l.month.items, 0});
  l.inactiveDay = WithNone({l.day.items, 0});
  return l;
}

int BatsPosition(char bats) { return bats == 'L' ? 0 : bats == 'R' ? 1 : 2; }
char BatsFromPosition(int position) { return position == 0 ? 'L' : position == 1 ? 'R' : 'S'; }
int ThrowsPosition(char throws) { return throws == 'L' ? 0 : 1; }
char ThrowsFromPosition(int position) { return position == 0 ? 'L' : 'R'; }

}  // namespace bb

// The player editor's lists and how a list position encodes its field: the stored
// value is the position plus the list's offset. A stored value no position encodes
// shows no selection, and no selection stores nothing, so the field keeps its value.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bb {

struct TextTables;

struct EditorList {
  std::vector<std::string> items;
  int offset = 0;
};

// The position that shows `value`, none when the list cannot show it.
std::optional<int> ListPosition(const EditorList& list, int value);
// The value a position stores, none for no selection or a position past the items.
std::optional<int> ListValue(const EditorList& list, int position);

struct PlayerEditorLists {
  EditorList age, year, batterType, batGroundBall;
  EditorList baseRun, stealJump, buntSac, buntHit, hitAndRun;  // ratings 0..10 (+100 for three)
  EditorList pitcherType, hold, specialty, fastball, clutch;
  EditorList fielding;  // the nine ranges, the arms, passed balls and pivot: 0..10
  EditorList month, day;                // availability: Jan..Dec and 1..31, stored from 1
  EditorList inactiveMonth, inactiveDay;  // "None" first, stored as the position
};

// The lists as the editor fills them at load, the pitch and month names from `t`.
PlayerEditorLists BuildPlayerEditorLists(const TextTables& t);

// The hands: bats "L" Left, "R" Right, anything else Switch; throws "L" Left,
// anything else Right; and back from the position.
int BatsPosition(char bats);
char BatsFromPosition(int position);
int ThrowsPosition(char throws);
char ThrowsFromPosition(int position);

}  // namespace bb

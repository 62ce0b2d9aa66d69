/*
 * Pins how stored player values map to the choices of the editor's combo boxes and back. Each list
 * pairs its texts with an offset, and a stored value is the position plus that offset. The tests
 * build the lists from one small set of text tables, then check their ends, the conversion both
 * ways and the letters for batting and throwing hands.
 */
#include "roster/editors/player_editor_lists.h"

#include <gtest/gtest.h>

#include "program/text_tables_state.h"

namespace bb {
namespace {

// The pitch names run past the eleven that the specialty list shows, so a list that took the whole
// table would not end at forkball. Month names start with a blank entry, which puts Jan at index
// 1.
TextTables Tables() {
  TextTables t;
  t.PitchTypeNames = {"fastball", "change", "curve", "knuckle", "screw", "slider",
                      "spit",     "cutter", "splitter", "sinker", "forkball", "", "sc"};
  t.MonthNames = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return t;
}

TEST(PlayerEditorLists, ItemsAndOffsets) {
  const PlayerEditorLists l = BuildPlayerEditorLists(Tables());
  const struct {
    const char* name;
    const EditorList* list;
    std::size_t count;
    const char *first, *last;
    // Stored value of position 0. Year starts at 1876 and has 175 items, so its last position 174
    // stands for 2050.
    int offset;
  } cases[] = {{"age", &l.age, 99, "1", "99", 1},
               {"year", &l.year, 175, "1876", "2050", 1876},
               {"batter type", &l.batterType, 3, "Spray", "Dead Pull", 0},
               {"ground ball", &l.batGroundBall, 5, "Neutral", "Fly+", 100},
               {"base run", &l.baseRun, 11, "0", "10", 0},
               {"steal jump", &l.stealJump, 11, "0", "10", 100},
               {"bunt sac", &l.buntSac, 11, "0", "10", 100},
               {"bunt hit", &l.buntHit, 11, "0", "10", 100},
               {"hit and run", &l.hitAndRun, 11, "0", "10", 0},
               {"pitcher type", &l.pitcherType, 9, "Standard", "Fly+++", 100},
               {"hold", &l.hold, 11, "0", "10", 0},
               {"specialty", &l.specialty, 11, "fastball", "forkball", 100},
               {"fastball", &l.fastball, 61, "50", "110", 50},
               {"clutch", &l.clutch, 11, "0", "10", 0},
               {"fielding", &l.fielding, 11, "0", "10", 0},
               {"month", &l.month, 12, "Jan", "Dec", 1},
               {"day", &l.day, 31, "1", "31", 1},
               {"inactive month", &l.inactiveMonth, 13, "None", "Dec", 0},
               {"inactive day", &l.inactiveDay, 32, "None", "31", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Must hold before front() and back() are called, since those are undefined on an empty list.
    ASSERT_EQ(c.list->items.size(), c.count);
    EXPECT_EQ(c.list->items.front(), c.first);
    EXPECT_EQ(c.list->items.back(), c.last);
    EXPECT_EQ(c.list->offset, c.offset);
  }
  // "None" takes position 0 here, so with offset 0 the position is the month or day number itself.
  EXPECT_EQ(l.inactiveMonth.items[1], "Jan");
  EXPECT_EQ(l.inactiveDay.items[1], "1");
}

TEST(PlayerEditorLists, ValuesNoPositionShowsAreNotSelectedNorStored) {
  const PlayerEditorLists l = BuildPlayerEditorLists(Tables());
  const struct {
    const EditorList* list;
    int value;
    std::optional<int> position;
  } cases[] = {{&l.year, 1876, 0},   {&l.year, 2050, 174},         {&l.year, 1875, std::nullopt},
               {&l.year, 2051, std::nullopt}, {&l.age, 0, std::nullopt}, {&l.age, 99, 98},
               {&l.age, 100, std::nullopt}, {&l.stealJump, 110, 10},   {&l.stealJump, 111, std::nullopt},
               {&l.fastball, 110, 60}, {&l.fastball, 111, std::nullopt}, {&l.clutch, 11, std::nullopt},
               {&l.inactiveMonth, 13, std::nullopt}, {&l.inactiveMonth, 0, 0}, {&l.month, 0, std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(ListPosition(*c.list, c.value), c.position) << c.value;
    // Values with a position must convert back unchanged; the rest have nothing to convert.
    if (c.position) {
      EXPECT_EQ(ListValue(*c.list, *c.position), c.value);
    }
  }
  // The 99 ages occupy positions 0 to 98, so -1 and 99 lie just outside.
  EXPECT_EQ(ListValue(l.age, -1), std::nullopt);
  EXPECT_EQ(ListValue(l.age, 99), std::nullopt);
  EXPECT_EQ(ListValue(l.specialty, 10), 110);
}

TEST(PlayerEditorLists, Hands) {
  const struct {
    // Only capital L and R are recognised for batting. Other letters fall to position 2 for
    // batting and 1 for throwing.
    char stored;
    int bats, throws;
  } cases[] = {{'L', 0, 0}, {'R', 1, 1}, {'S', 2, 1}, {' ', 2, 1}, {'l', 2, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(BatsPosition(c.stored), c.bats) << c.stored;
    EXPECT_EQ(ThrowsPosition(c.stored), c.throws) << c.stored;
  }
  const char bats[] = {'L', 'R', 'S', 'S'};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(BatsFromPosition(i), bats[i]);
  EXPECT_EQ(ThrowsFromPosition(0), 'L');
  EXPECT_EQ(ThrowsFromPosition(1), 'R');
  // A position outside the throwing list reads as right-handed.
  EXPECT_EQ(ThrowsFromPosition(-1), 'R');
}

}  // namespace
}  // namespace bb

#include "roster/editors/small_editors.h"

#include <gtest/gtest.h>

namespace bb {
namespace {

TEST(SmallEditors, InjuryReturnClampsToTheMonthEnd) {
  const struct {
    int month, day;
    InjuryReturn stored;
  } cases[] = {{2, 31, {2, 29}}, {2, 30, {2, 29}}, {2, 29, {2, 29}}, {2, 28, {2, 28}}, {4, 31, {4, 30}},
               {6, 31, {6, 30}}, {9, 31, {9, 30}}, {11, 31, {11, 30}}, {11, 30, {11, 30}}, {1, 31, {1, 31}},
               {7, 31, {7, 31}}, {12, 31, {12, 31}}, {0, 15, {0, 0}},  {5, 0, {0, 0}},   {0, 0, {0, 0}},
               {-1, 3, {0, 0}}, {13, 3, {0, 0}}};
  for (const auto& c : cases) {
    const InjuryReturn r = InjuryReturnToStore(c.month, c.day);
    EXPECT_EQ(r, c.stored) << c.month << "/" << c.day << " -> " << int(r.month) << "/" << int(r.day);
  }
}

TEST(SmallEditors, EpcTextInRangeOutOfRangeAndEmpty) {
  const struct {
    const char* text;
    double pending;
    bool emptied;
  } cases[] = {{"85", 85, false}, {"0", 0, false},    {"255", 255, false}, {"300", 0, true},
               {"256", 0, true},  {"-5", 0, true},    {"", 0, false},      {"abc", 0, false},
               {"92.6", 92.6, false}};
  // The emptied box is read again as a change of its own, which leaves the pending
  // value 0 and the box as it is (empty).
  for (const auto& c : cases) {
    const EpcTyped t = EpcFromText(c.text);
    EXPECT_DOUBLE_EQ(t.pending, c.pending) << c.text;
    EXPECT_EQ(t.emptyBox, c.emptied) << c.text;
  }
}

TEST(SmallEditors, OriginalTeamCutToThree) {
  const struct {
    const char *box, *stored;
  } cases[] = {{"NYYA", "NYY"}, {" BOS ", "BOS"}, {"SF", "SF"}, {"", ""}, {"    ", ""}, {"  LAD x", "LAD"}};
  for (const auto& c : cases) EXPECT_EQ(OriginalTeamToStore(c.box), c.stored) << c.box;
}

}  // namespace
}  // namespace bb

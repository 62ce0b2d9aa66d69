/*
 * Checks the team sounds record: its byte layout, the default fill of its file names, and its
 * storage by team number. The names form a grid of fixed 50-byte texts behind a one-byte marker,
 * addressed by a group and a slot. The fill asks a callback for each name, passing the slot's
 * event and a variant.
 */
#include "records/team_sounds.h"

#include <gtest/gtest.h>

#include "store/layout_check.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

TEST(TeamSounds, LayoutUsesTheFirst15501Bytes) {
  EXPECT_EQ(test::UnmappedOffsets(TeamSoundsRecordFieldSpans(), kTeamSoundsRecordLength),
            test::Offsets({{15501, 29999}}));
}

TEST(TeamSounds, RoundTripAndOffsets) {
  Bytes original = test::ArbitraryBytes(kTeamSoundsRecordLength, 9);
  TeamSoundsRecord r = DecodeTeamSoundsRecord(original);
  EXPECT_EQ(EncodeTeamSoundsRecord(r), original);

  TeamSoundsRecord fresh;
  fresh.TeamSoundsMarker = kTeamSoundsMarkerValue;
  fresh.File(1, 3) = "rally.wav";
  fresh.File(9, 30) = "last.wav";
  Bytes b = EncodeTeamSoundsRecord(fresh);
  EXPECT_EQ(b[0], 155);
  EXPECT_EQ(GetText(b, 1 + 50 * (31 * 1 + 3), 50), "rally.wav" + std::string(41, ' '));
  // The last name: 31 * 9 + 30 = 309, so it starts at 15451 and ends at 15500, just before the
  // unmapped bytes.
  EXPECT_EQ(GetText(b, 1 + 50 * (31 * 9 + 30), 8), "last.wav");
  EXPECT_EQ(GetText(b, 1, 50), std::string(50, ' '));  // unset names are blank
}

TEST(TeamSounds, DefaultFillTakesEachSlotsEventAndLeavesTheRest) {
  TeamSoundsRecord r;
  r.File(0, 11) = "keep";
  auto name = [](int event, int variant) {
    return ("e" + std::to_string(event) + "v" + std::to_string(variant)) + std::string(34, ' ');  // 40 wide
  };
  FillDefaultTeamSounds(r, name);
  const std::pair<int, int> slotEvents[] = {{0, 10}, {2, 12}, {3, 7}, {5, 9}, {6, 13}, {8, 15}, {9, 16}, {10, 17}};
  for (auto [slot, event] : slotEvents) {
    // The variant passed to the callback is the group number, hence v4 for group 4.
    EXPECT_EQ(TrimRight(r.File(4, slot)), "e" + std::to_string(event) + "v4") << "slot " << slot;
    EXPECT_EQ(r.File(4, slot).size(), 50u);
  }
  // Slot 11 has no default event (-1), so the fill must leave a name already there.
  EXPECT_EQ(r.File(0, 11), "keep");
  EXPECT_EQ(r.TeamSoundsMarker, 0);
  EXPECT_EQ(DefaultSoundEventOfSlot(11), -1);
}

TEST(TeamSounds, RecordNIsTeamN) {
  test::TestProgram t;
  TeamSoundsRecord r;
  r.TeamSoundsMarker = 155;
  WriteTeamSoundsRecord(t.p(), 201, r);
  EXPECT_EQ(ReadTeamSoundsRecord(t.p(), 201).TeamSoundsMarker, 155);
  EXPECT_EQ(ReadTeamSoundsRecord(t.p(), 200).TeamSoundsMarker, 0);
}

}  // namespace
}  // namespace bb

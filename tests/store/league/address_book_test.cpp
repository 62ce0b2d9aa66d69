/*
 * Tests the league address book at two levels: the byte layout of its header and member records,
 * and what loading and saving do to a real file. The load tests share one order: write team 1, put
 * a book file in place or leave it out, call LoadAddressBook, then read the result from the
 * program's rules state. Team 1 comes first because the default league name is drawn from its
 * season year and in-use flag.
 */
#include "store/league/address_book.h"

#include <gtest/gtest.h>

#include "program/program.h"
#include "platform/files/record_file.h"
#include "store/layout_check.h"
#include "program/rules_state.h"
#include "records/team_record.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

void WriteTeam1(Program& p, int year, bool inUse) {
  TeamRecord t;
  t.TeamSeasonYear = static_cast<std::int16_t>(year);
  t.TeamInUse = inUse ? 1 : 0;
  WriteTeamRecord(p, 1, t);
}

TEST(AddressBook, LayoutsRoundTripsAndOffsets) {
  EXPECT_EQ(test::UnmappedOffsets(AddressBookHeaderFieldSpans(), kAddressBookHeaderLength),
            test::Offsets({{28988, 28988}, {29031, 29999}}));
  EXPECT_EQ(test::UnmappedOffsets(AddressBookMemberFieldSpans(), kAddressBookMemberLength),
            test::Offsets({{287, 499}}));
  // Arbitrary bytes also fill the offsets no field maps, so equality holds only if decoding keeps
  // those bytes and encoding puts them back.
  Bytes header = test::ArbitraryBytes(kAddressBookHeaderLength, 31);
  EXPECT_EQ(EncodeAddressBookHeader(DecodeAddressBookHeader(header)), header);
  Bytes member = test::ArbitraryBytes(kAddressBookMemberLength, 32);
  EXPECT_EQ(EncodeAddressBookMember(DecodeAddressBookMember(member)), member);

  AddressBookHeaderRecord h;
  h.LegacyMemberName[80] = "Eighty";
  h.LegacyInstantMessage[100] = "im";
  h.StatisticianMember = 4;
  h.AddressBookLeagueName = "Lakeside League";
  Bytes hb = EncodeAddressBookHeader(h);
  // Offsets count from zero and slot 0 takes space too: name slot 80 starts at 101 + 80 * 70 =
  // 5701.
  EXPECT_EQ(GetText(hb, 101 + 80 * 70, 6), "Eighty");
  EXPECT_EQ(GetText(hb, 25957 + 100 * 30, 2), "im");
  EXPECT_EQ(hb[28987], 4);
  EXPECT_EQ(GetText(hb, 28989, 15), "Lakeside League");

  AddressBookMemberRecord m;
  m.AutoReportFlag = 1;
  m.CoachName = "Coach";
  m.InstantMessageName = "chat";
  Bytes mb = EncodeAddressBookMember(m);
  EXPECT_EQ(mb[111], 1);
  EXPECT_EQ(GetText(mb, 112, 5), "Coach");
  EXPECT_EQ(GetText(mb, 257, 4), "chat");
}

// The marker, stored name and team 1 values are inputs; leagueName is compared after trimming,
// title exactly as held.
struct NameCase {
  const char* name;
  std::uint8_t marker;
  const char* stored;
  int team1Year;
  bool team1InUse;
  const char* leagueName;
  const char* title;
};

// A stored name survives only with the marker already at 99 and an acceptable text; otherwise the
// default replaces it. Every row ends with the marker at 99.
TEST(AddressBook, LeagueNameDefaultsAndTitle) {
  const NameCase cases[] = {
      {"kept", 99, "Lakeside League", 2024, true, "Lakeside League", "Lakeside League"},
      {"too short", 99, "AB", 2024, true, "2024", "2024"},
      {"ends in a slash", 99, "Old/", 1987, true, "1987", "1987"},
      {"never given a default", 0, "Lakeside League", 2024, true, "2024", "2024"},
      {"empty 1999 league", 0, "", 1999, false, "League Name", "League Name"},
      {"1999 league in use", 0, "", 1999, true, "1999", "1999"},
      {"no teams at all", 0, "", 0, false, "0", "ague"},  // the end of the folder name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    WriteTeam1(t.p(), c.team1Year, c.team1InUse);
    AddressBookHeaderRecord h;
    h.LeagueNameMarker = c.marker;
    // Marks the members as already converted, so the rows exercise only the naming rules.
    h.MembersConvertedMarker = kAddressBookMarkerValue;
    h.AddressBookLeagueName = c.stored;
    WriteRecord(t.p().LeagueFile(kAddressBookFileName), 1, kAddressBookHeaderLength, EncodeAddressBookHeader(h));
    LoadAddressBook(t.p());
    EXPECT_EQ(Trim(t.p().rules->AddressBookRecord.AddressBookLeagueName), c.leagueName);
    EXPECT_EQ(t.p().rules->AddressBookRecord.LeagueNameMarker, 99);
    EXPECT_EQ(t.p().rules->LeagueTitle, c.title);
  }
}

TEST(AddressBook, MissingBookIsCreatedWithNoMembers) {
  test::TestProgram t;
  WriteTeam1(t.p(), 2024, true);
  LoadAddressBook(t.p());
  EXPECT_TRUE(FileExists(t.p().LeagueFile(kAddressBookFileName)));
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    ASSERT_EQ(t.p().rules->AddressBookMembers[static_cast<std::size_t>(m)].MemberInUse, 0) << m;
  }
  EXPECT_EQ(t.p().rules->LeagueTitle, "2024");
}

TEST(AddressBook, OlderBookMovesItsListsIntoMemberRecords) {
  test::TestProgram t;
  WriteTeam1(t.p(), 2024, true);
  auto file = t.p().LeagueFile(kAddressBookFileName);
  AddressBookHeaderRecord old;
  old.LegacyMemberInUse[1] = 1;
  old.LegacyMemberName[1] = "First Member";
  old.LegacyMemberEmail[1] = "first@example.org";
  old.LegacyAutoReport[80] = 1;
  old.LegacyZip[80] = "12345";
  // Slot 81 is flagged in use, yet the load must leave member 81 unused and blank.
  old.LegacyMemberInUse[81] = 1;  // past the 80 the older book used
  Bytes whole = EncodeAddressBookHeader(old);
  // Pads the 30000-byte header to 35500 bytes, which is where member 1 begins.
  whole.resize(30000 + 5500, 0);
  whole[31000] = 0x5A;  // an unused byte between header and members
  // Conversion must overwrite this record with the header's slot 1 instead of keeping it.
  AddressBookMemberRecord stale;
  stale.MemberInUse = 1;
  stale.MemberName = "Stale";
  Bytes staleBytes = EncodeAddressBookMember(stale);
  whole.insert(whole.end(), staleBytes.begin(), staleBytes.end());  // member 1 of an earlier save
  WriteWholeFile(file, whole);

  LoadAddressBook(t.p());
  // This reference is used again after the second load, so loading has to refill the same array in
  // place.
  auto& members = t.p().rules->AddressBookMembers;
  EXPECT_EQ(members[1].MemberInUse, 1);
  EXPECT_EQ(Trim(members[1].MemberName), "First Member");
  EXPECT_EQ(Trim(members[1].MemberEmail), "first@example.org");
  EXPECT_EQ(members[80].AutoReportFlag, 1);
  EXPECT_EQ(Trim(members[80].ZipCode), "12345");
  EXPECT_EQ(members[81].MemberInUse, 0);
  // A blank name is held at its full width of 70 spaces, not as an empty string.
  EXPECT_EQ(members[81].MemberName, std::string(70, ' '));
  EXPECT_EQ(t.p().rules->AddressBookRecord.MembersConvertedMarker, 99);

  SaveAddressBook(t.p());
  Bytes saved = ReadWholeFile(file);
  // The 35500 bytes before member 1 equal 71 records of 500, which leaves 240 member records.
  ASSERT_EQ(saved.size(), 311u * 500u);
  EXPECT_EQ(saved[31000], 0x5A);
  EXPECT_EQ(GetText(saved, 35500 + 1, 12), "First Member");
  EXPECT_EQ(GetText(saved, 101 + 70, 12), "First Member");  // the old list stays
  EXPECT_EQ(saved[29030], 99);

  // Loaded again, the member records are read as they are.
  members[1].MemberName = "changed in memory";
  // The change above was never saved, so reloading must bring back the name from the file.
  LoadAddressBook(t.p());
  EXPECT_EQ(Trim(members[1].MemberName), "First Member");
}

}  // namespace
}  // namespace bb

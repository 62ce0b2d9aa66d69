// The league address book edited: members added (the lowest free number, "Noname"),
// edited and removed, the statistician mark moved and cleared, the full book, and
// the file written by Save read back as it was left, while an unsaved edit is gone
// at the next showing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "league/exchange/address_book_edit.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/address_book_record.h"
#include "store/league/address_book.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// The members are initialised in the order they are declared: the program first, then the
// reference to it, then the editor built on that reference. Moving one up would use another before
// it exists.
class AddressBookEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(p, 4);
    book.Activate();
  }
  // Member numbers in the order listed, so a gap left by a removal shows up.
  std::vector<int> Numbers() const {
    std::vector<int> n;
    for (const auto& m : book.Members()) n.push_back(m.member);
    return n;
  }
  test::TestProgram t;
  Program& p = t.p();
  AddressBookEditor book{p};
};

TEST_F(AddressBookEdit, MembersAreAddedEditedAndRemoved) {
  ASSERT_TRUE(book.Members().empty());
  // Add returns an empty string on success and a message on refusal. It also selects the new
  // member, so the setters below work without a Select.
  EXPECT_EQ(book.Add(), "");
  EXPECT_EQ(book.Current(), 1);
  EXPECT_EQ(book.Name(), "Noname");
  EXPECT_EQ(book.Email(), "");
  // The blanks around the name and the address are dropped, while the one inside the name stays.
  book.SetName("  Ann Åberg ");
  book.SetEmail(" ann@example.org ");
  book.SetAutoReport(true);
  EXPECT_EQ(book.Add(), "");
  book.SetName("Bob");
  EXPECT_EQ(book.Add(), "");
  book.SetName("Cy");
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(book.Members()[0].name, "Ann Åberg");

  book.Select(2);
  EXPECT_EQ(book.Delete(), "");
  // Zero means that no member is selected, the state in which a second Delete is refused with a
  // message.
  EXPECT_EQ(book.Current(), 0);
  // Nothing typed now lands anywhere.
  book.SetName("stray");
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 3}));
  EXPECT_EQ(book.Delete(), "You must highlight a member to delete!");
  // The freed number is taken again first.
  EXPECT_EQ(book.Add(), "");
  EXPECT_EQ(book.Current(), 2);
  EXPECT_EQ(book.Name(), "Noname");

  book.Select(1);
  EXPECT_EQ(book.Email(), "ann@example.org");
  EXPECT_TRUE(book.AutoReport());
  book.SetAutoReport(false);
  EXPECT_FALSE(book.AutoReport());
}

// The mark is one member number kept for the whole book, with 0 for none. Setting it on member 2
// thus takes it from member 1, and clearing it works just for the member that holds it.
TEST_F(AddressBookEdit, TheStatisticianMarkFollowsItsMember) {
  book.Add();
  book.Add();
  book.Select(1);
  book.SetStatistician(true);
  EXPECT_TRUE(book.IsStatistician());
  book.Select(2);
  EXPECT_FALSE(book.IsStatistician());
  book.SetStatistician(false);  // not the statistician: nothing changes
  EXPECT_EQ(p.rules->AddressBookRecord.StatisticianMember, 1);
  book.SetStatistician(true);
  EXPECT_EQ(p.rules->AddressBookRecord.StatisticianMember, 2);
  book.SetStatistician(false);
  EXPECT_EQ(p.rules->AddressBookRecord.StatisticianMember, 0);
  book.SetStatistician(true);
  // Removing the holder must clear the mark too, or a later member given the freed number 2 would
  // inherit it.
  EXPECT_EQ(book.Delete(), "");
  EXPECT_EQ(p.rules->AddressBookRecord.StatisticianMember, 0);
}

TEST_F(AddressBookEdit, AFullBookTakesNoMoreAndEveryMemberIsListed) {
  // Every Add has to succeed up to the limit, so the refusal below comes from the first one beyond
  // it.
  for (int m = 1; m <= kAddressBookMembers; ++m) ASSERT_EQ(book.Add(), "") << m;
  EXPECT_EQ(book.Members().size(), static_cast<std::size_t>(kAddressBookMembers));
  EXPECT_EQ(book.Add(), "The league address book is full!");
}

TEST_F(AddressBookEdit, SaveWritesTheBookAndAnUnsavedEditIsGoneNextTime) {
  book.Add();
  book.SetName("Dee");
  book.SetEmail("dee@example.org");
  book.SetStatistician(true);
  book.Add();
  book.SetName("Eve");
  book.SetAutoReport(true);
  book.Save("  Winter League  ");

  book.Select(1);
  book.SetName("changed but not saved");
  // Showing the book again reads the file, which drops both the selection and the unsaved name.
  book.Activate();
  EXPECT_EQ(book.Current(), 0);
  EXPECT_EQ(book.LeagueName(), "Winter League");
  ASSERT_EQ(book.Members().size(), 2u);
  EXPECT_EQ(book.Members()[0].name, "Dee");
  book.Select(1);
  EXPECT_EQ(book.Email(), "dee@example.org");
  EXPECT_TRUE(book.IsStatistician());
  EXPECT_FALSE(book.AutoReport());
  book.Select(2);
  EXPECT_EQ(book.Name(), "Eve");
  EXPECT_TRUE(book.AutoReport());
}

}  // namespace
}  // namespace bb

/*
 * These tests follow a team's manager settings out of the program: ExportManager writes a file of
 * two records, and EmailGamePlan writes a file of one record, zips it and hands it to a Mailer.
 * ReadManagerFile reads both kinds back, so the checks look for values that the fixture planted in
 * the player and team records. RecordingMailer takes the place of the mail program and can be told
 * to refuse. Further tests cover file names, the choice of recipients and the desktop mail
 * command.
 */
#include "manager/settings/manager_export.h"

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/desktop/mail.h"
#include "platform/files/record_file.h"
#include "platform/files/zip_archive.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/league/address_book.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Records what would have gone to the mail program.
class RecordingMailer : public Mailer {
 public:
  // The message is recorded even when sending is set to fail, so an empty list means that Send was
  // never reached, not that it was refused.
  bool Send(const MailMessage& m, std::string& error) override {
    sent.push_back(m);
    if (fail) error = "refused";
    return !fail;
  }
  std::vector<MailMessage> sent;
  bool fail = false;
};

// The planted values differ from one another, so a setting copied to the wrong field or roster
// place is likely to show. They are set after the teams are loaded, because loading fills the same
// tables.
class ManagerExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadFixtureTeams(p());
    p().directory->TeamTable[1].TeamLogoFile = "otters.gif";
    p().directory->TeamTable[1].HomeForeColor = 255;
    auto& players = p().working->PlayerTable[1];
    players[14].PullStarterSetting = 4;
    players[14].PermanentEpc = 105;
    // 200 is above the export's cap of 120, so this one value tests the cap.
    players[14].UsageLimitGames = 200;
    players[3].DepthChartChoice[9 + 1] = 7;  // position 3 against right-handers
    // Lineups count from 1 and this array from 0: index 5 is lineup 6, which the export test looks
    // up as RosterPairIndex(3, 6).
    players[3].PresetLineupSpot[5] = 4;
    players[25].AlwaysActiveIfAvailable = 1;
    p().working->PlayerExtraTable[1][14].PullStarterOpenerSetting = 2;
  }
  Program& p() { return tp.p(); }
  test::TestProgram tp;
};

TEST_F(ManagerExportTest, TheExportIsReadBackByTheSameLayout) {
  ManagerFileResult r = ExportManager(p(), 1, 1, tp.root(), "06-15-2026");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.file.filename().string(), "TestLeague RIVERTON Manager 06-15-2026.man");
  // The first record takes 20000 bytes and the second the remaining 18817, so the last record is
  // not padded to the length of the first.
  EXPECT_EQ(FileLength(r.file), 38817u);
  EXPECT_NE(ManagerSavedMessage(r).find("TestLeague RIVERTON Manager 06-15-2026.man has been saved in the folder:"),
            std::string::npos);
  std::optional<ManagerFile> f = ReadManagerFile(r.file);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->records, 2);
  EXPECT_EQ(f->manager.CopyTeamNumber, 1);
  EXPECT_EQ(f->manager.CopyPullStarterSetting[14], 4);
  EXPECT_EQ(f->manager.CopyPullStarterOpener[14], 2);
  EXPECT_EQ(f->manager.CopyDepthChartChoice[DepthChartIndex(3, 3, 2)], 7);
  EXPECT_EQ(f->manager.CopyPresetLineupSpot[RosterPairIndex(3, 6)], 4);
  EXPECT_EQ(f->lineup.CopyPermanentEpc[14], 105);
  EXPECT_EQ(f->lineup.CopyUsageLimitGames[14], 120);  // capped
  // The cap is applied to the player in memory as well as to the exported copy, so an export can
  // change the loaded team.
  EXPECT_EQ(p().working->PlayerTable[1][14].UsageLimitGames, 120);
  EXPECT_EQ(f->lineup.CopyAlwaysActiveIfAvailable[25], 1);
  EXPECT_EQ(f->lineup.ExportMarkerA, 99);
  EXPECT_EQ(f->lineup.ExportMarkerB, 99);
  EXPECT_EQ(f->lineup.ExportMarkerC, 99);
  EXPECT_EQ(f->lineup.CopyHomeForeColor, 255);
  EXPECT_EQ(Trim(f->lineup.CopyTeamLogoFile), "otters.gif");
}

TEST_F(ManagerExportTest, AnExportThatCannotBeWrittenIsNotSaved) {
  // The export does not create a missing folder. It reports the failure through ok and error.
  ManagerFileResult r = ExportManager(p(), 1, 1, tp.root() / "no such folder", "06-15-2026");
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
}

TEST_F(ManagerExportTest, NamesComeFromTheCityWithTheTeamNumber) {
  struct Case {
    const char* city;
    int team;
    const char* base;
  };
  // Trailing blanks are trimmed. A city that is blank or contains a slash or backslash is replaced
  // by "Team", so it cannot lead out of the folder. The byte E9 is a one-byte é and comes out as
  // UTF-8. That literal is split in two because the "a" after it would otherwise be read as part
  // of the hex escape.
  const Case cases[] = {{"Riverton       ", 1, "Riverton 1"},
                        {"Riverton", 2, "Riverton 2"},
                        {"../etc", 1, "Team 1"},
                        {"A\\B", 2, "Team 2"},
                        {"               ", 1, "Team 1"},
                        {"Montr\xE9" "al", 2, "Montréal 2"}};
  for (const Case& c : cases) {
    p().directory->TeamTable[static_cast<std::size_t>(c.team)].TeamCity = c.city;
    EXPECT_EQ(TeamFileBase(p(), c.team), c.base) << c.city;
  }
  // This relies on the last case of the loop, which left team 2 with the city Montréal.
  EXPECT_EQ(GamePlanFileName(p(), 2), "Montréal 2.MAN");
  EXPECT_EQ(GamePlanArchiveName(p(), 2), "Montréal 2 Coach.zip");
}

TEST(ManagerFileReader, ShortAndOneRecordFiles) {
  // One byte short of the first record is no manager file at all. In the next call, five bytes
  // beyond the first record are not enough to count as a second.
  EXPECT_FALSE(ReadManagerFile(Bytes(19999, 0)).has_value());
  std::optional<ManagerFile> one = ReadManagerFile(Bytes(20000 + 5, 0));
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->records, 1);
}

void WriteBook(Program& p) {
  AddressBookHeaderRecord h;
  // The entry number is used directly as the index, so entries count from 1.
  auto member = [&](int e, const char* name, const char* email) {
    h.LegacyMemberInUse[static_cast<std::size_t>(e)] = 1;
    h.LegacyMemberName[static_cast<std::size_t>(e)] = name;
    h.LegacyMemberEmail[static_cast<std::size_t>(e)] = email;
  };
  member(1, "Ann Member", "ann@example.org");
  member(2, "Short Mail", "a@b.co");  // six characters: not listed
  member(3, "   ", "nobody@example.org");
  // Entries 50 and 51 stand on either side of the limit. Both are otherwise complete, so only
  // their place decides.
  member(50, "Last One", "last@example.org");
  member(51, "Too Far", "far@example.org");
  WriteWholeFile(p.LeagueFile(kAddressBookFileName), EncodeAddressBookHeader(h));
}

TEST_F(ManagerExportTest, RecipientsAreTheBooksFirstFiftyWithAnAddress) {
  WriteBook(p());
  std::vector<GamePlanRecipient> list = ListGamePlanRecipients(p());
  // Of five entries, the second drops out for its short address, the third for its blank name and
  // the last for its place.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].entry, 1);
  EXPECT_EQ(list[0].name, "Ann Member");
  EXPECT_EQ(list[0].email, "ann@example.org");
  // The recipient keeps his entry number in the book, 50, although he is second in the list.
  EXPECT_EQ(list[1].entry, 50);
}

TEST_F(ManagerExportTest, TheGamePlanIsZippedAndHandedToTheMailProgram) {
  RecordingMailer mail;
  GamePlanRecipient to{1, "Ann Member", "ann@example.org"};
  GamePlanResult r = EmailGamePlan(p(), 1, 1, to, mail);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.message, "Riverton gameplan prepared for Ann Member");
  EXPECT_EQ(r.planFile.filename().string(), "Riverton 1.MAN");
  // A game plan is the first record alone, so the lineup record that ExportManager adds is not in
  // it.
  EXPECT_EQ(FileLength(r.planFile), 20000u);
  std::optional<ManagerFile> f = ReadManagerFile(r.planFile);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->records, 1);
  EXPECT_EQ(f->manager.CopyPullStarterSetting[14], 4);
  // The archive holds the bare file name without any folder.
  EXPECT_EQ(ListArchive(r.archive), std::vector<std::string>{"Riverton 1.MAN"});
  ASSERT_EQ(mail.sent.size(), 1u);
  const MailMessage& m = mail.sent[0];
  EXPECT_EQ(m.to, "ann@example.org");
  EXPECT_EQ(m.subject, "Riverton 1.MAN gameplan file.");
  // The text is compared exactly, including the line break as CR LF and the blank after the file
  // name.
  EXPECT_EQ(m.body, "Attached please find the following .man file in zipped format:\r\nRiverton 1.MAN ");
  EXPECT_EQ(m.attachments, std::vector<std::filesystem::path>{r.archive});
}

TEST_F(ManagerExportTest, AnyFailureIsUnableToSend) {
  GamePlanRecipient to{1, "Ann Member", "ann@example.org"};
  RecordingMailer refusing;
  refusing.fail = true;
  GamePlanResult r = EmailGamePlan(p(), 1, 1, to, refusing);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Unable to send manager!");
  EXPECT_TRUE(FileExists(r.planFile));  // what was written stays
  // An archive that cannot be made: a folder stands where it would go.
  RecordingMailer mail;
  // The first attempt left its archive under this name, so it has to go before a folder can take
  // its place.
  std::filesystem::remove(r.archive);
  std::filesystem::create_directory(r.archive);
  r = EmailGamePlan(p(), 1, 1, to, mail);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Unable to send manager!");
  // The mailer is called only once the archive exists, so a failed archive sends nothing.
  EXPECT_TRUE(mail.sent.empty());
}

TEST(DesktopMail, TheCommandCarriesSubjectNoteAttachmentAndAddress) {
  MailMessage m{"ann@example.org", "Plan.MAN gameplan file.", "note", {"/tmp/x Coach.zip"}};
  // Each argument is an element of its own, so the blank in the attachment's path needs no
  // quoting. The address comes last.
  std::vector<std::string> expected = {"xdg-email", "--utf8", "--subject", "Plan.MAN gameplan file.", "--body", "note",
                                       "--attach", "/tmp/x Coach.zip", "ann@example.org"};
  EXPECT_EQ(DesktopMailCommand(m), expected);
  // An address that would read as an option never reaches the mail program.
  DesktopMailer desktop;
  std::string error;
  EXPECT_FALSE(desktop.Send(MailMessage{"--help", "", "", {}}, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace bb

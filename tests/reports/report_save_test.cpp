// Saving a report as a text file or a web page, and mailing it to the league members:
// where the file goes, when the person is asked, what an added report looks like, and
// who receives the mail with what.
#include "reports/sharing/report_save.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "reports/sharing/report_mail.h"
#include "store/league/address_book.h"
#include "support/recording_mailer.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// The save chooser answers with the targets it was given, in turn; every other
// prompt goes by the script.
class SaveScript : public ScriptedPrompter {
 public:
  // The request is noted before the queue is looked at, so cancelled choosers are recorded too. An
  // empty queue answers like a cancelled chooser, which means a test that forgets to queue a
  // target sees Cancelled and not a hang or a crash.
  std::optional<SaveTarget> ChooseSaveFile(const std::string& folder, const std::string& extension) override {
    asked.push_back(folder + "|" + extension);
    if (targets.empty()) return std::nullopt;
    std::optional<SaveTarget> t = targets.front();
    targets.pop_front();
    return t;
  }
  // Entries are optional so that a test can queue a cancel between real targets.
  std::deque<std::optional<SaveTarget>> targets;
  std::vector<std::string> asked;
};

// Keeps the bytes as they are, so comparisons below also cover the \r\n line ends.
std::string FileText(const fs::path& file) {
  const Bytes b = ReadWholeFile(file);
  return std::string(b.begin(), b.end());
}

void WriteText(const fs::path& file, const std::string& text) { WriteWholeFile(file, Bytes(text.begin(), text.end())); }

// The viewer's lines: element 0 empty, a title, a hidden line, trailing blanks.
std::vector<std::string> ViewerLines() { return {"", "Batting Leaders   ", ".hidden note", "Smith  .312  ", "A & B <c>"}; }

// Runs the saves against a temporary drive folder with a scripted person at the prompts. The
// prompter belongs to the test program after SetUp; script is a plain pointer to the same object,
// used to queue answers and to read back what was asked.
class ReportSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto s = std::make_unique<SaveScript>();
    // The pointer has to be taken before the move in the next line, which leaves s empty.
    script = s.get();
    t.SetPrompter(std::move(s));
    drive = t.root() / "drive";
    // Created in small letters while the tests type "C:\Reports", so the saves depend on the
    // folder being found whatever its letter case.
    fs::create_directories(drive / "reports");
  }
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  void TearDown() override { EXPECT_TRUE(script->Failures().empty()) << script->Failures().front(); }
  // Each save takes one target from the queue, so this is called once before every save that
  // should reach a file.
  void SaveTo(const std::string& folder, const std::string& name) { script->targets.push_back(SaveTarget{folder, name}); }

  test::TestProgram t;
  // Members are initialised in the order they are declared, so p must stay below t.
  Program& p = t.p();
  SaveScript* script = nullptr;
  fs::path drive;
};

// Only the extension of the chosen format counts as already present: june.txt saved as a page
// becomes JUNE.TXT.HTM, while june.htm keeps its single ending. Blanks around the name are dropped
// before it goes to capitals. old.txt is written first so that the name OLD has an existing file
// to match.
TEST_F(ReportSaveTest, ThePathTakesTheFolderAsOnDiskAndTheNameInCapitalsWithItsExtension) {
  WriteText(drive / "reports" / "old.txt", "x");
  const std::string native = (drive / "reports").string();
  struct Case {
    std::string folder, name;
    SavedReportFormat format;
    // No value means the name must be refused.
    std::optional<fs::path> expected;  // relative to the drive folder
  } cases[] = {
      {"C:\\Reports", "june.txt", SavedReportFormat::Text, fs::path("reports/JUNE.TXT")},
      {"c:\\REPORTS", "june", SavedReportFormat::Text, fs::path("reports/JUNE.TXT")},
      {"C:\\Reports", "june.htm", SavedReportFormat::Page, fs::path("reports/JUNE.HTM")},
      {"C:\\Reports", "june", SavedReportFormat::Page, fs::path("reports/JUNE.HTM")},
      {"C:\\Reports", "june.txt", SavedReportFormat::Page, fs::path("reports/JUNE.TXT.HTM")},
      {"C:\\Reports", "  Notes.Txt  ", SavedReportFormat::Text, fs::path("reports/NOTES.TXT")},
      {native, "june.txt", SavedReportFormat::Text, fs::path("reports/JUNE.TXT")},
      {native + "/", "june.txt", SavedReportFormat::Text, fs::path("reports/JUNE.TXT")},
      // A file there in another letter case is that file, not a second one.
      {"C:\\Reports", "OLD", SavedReportFormat::Text, fs::path("reports/old.txt")},
      // A folder not yet there keeps its typed case; the name alone goes to capitals.
      {"C:\\Reports\\New Folder", "june", SavedReportFormat::Text, fs::path("reports/New Folder/JUNE.TXT")},
      // Only a bare name: nothing outside the chosen folder.
      {"C:\\Reports", "..", SavedReportFormat::Text, std::nullopt},
      {"C:\\Reports", "../june.txt", SavedReportFormat::Text, std::nullopt},
      {"C:\\Reports", "sub\\june.txt", SavedReportFormat::Text, std::nullopt},
      {"C:\\Reports", "C:june", SavedReportFormat::Text, std::nullopt},
      {"C:\\Reports", "   ", SavedReportFormat::Text, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder + " + " + c.name);
    const std::optional<fs::path> got = SavedReportPath(p, SaveTarget{c.folder, c.name}, c.format);
    // Stops the test on a mismatch, so the next line can dereference the expected path whenever
    // there is a result.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    // Both paths are normalised, so a doubled or trailing separator from the typed folder does not
    // count as a difference.
    if (got) { EXPECT_EQ(got->lexically_normal(), (drive / *c.expected).lexically_normal()); }
  }
}

// The empty element 0 of the viewer's lines is left out, and a blank header or footer adds no
// line. When appending, two empty lines come first, ahead of the header.
TEST_F(ReportSaveTest, TheSavedLinesKeepHiddenLinesAndDropTrailingBlanks) {
  struct Case {
    std::string header, footer;
    bool appending;
    std::vector<std::string> expected;
  } cases[] = {
      {"", "", false, {"Batting Leaders", ".hidden note", "Smith  .312", "A & B <c>"}},
      {"My League", "page end", false, {"My League", "Batting Leaders", ".hidden note", "Smith  .312", "A & B <c>", "page end"}},
      {"My League", "", true, {"", "", "My League", "Batting Leaders", ".hidden note", "Smith  .312", "A & B <c>"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SavedReportLines(ViewerLines(), c.header, c.footer, c.appending), c.expected);
  // A report holding nothing but element 0 gives no lines at all, not one empty line.
  EXPECT_EQ(SavedReportLines({""}, "", "", false), std::vector<std::string>{});
}

// The steps build on one another: each finds JUNE.TXT as the step before left it, and the beep
// count runs on through the whole test. The question appears from 20 bytes up, and its three
// answers mean Yes to overwrite, No to append and Cancel to leave the file alone.
TEST_F(ReportSaveTest, ASmallFileIsReplacedWithoutAskingAndOneOfTwentyBytesAsks) {
  p.reports->ReportHeaderText = "Header";
  p.reports->ReportFooterText = "Footer";
  const fs::path file = drive / "reports" / "JUNE.TXT";
  // Every line, the last included, ends in \r\n.
  const std::string saved = "Header\r\nBatting Leaders\r\n.hidden note\r\nSmith  .312\r\nA & B <c>\r\nFooter\r\n";

  // No file yet: written without a question.
  SaveTo("C:\\Reports", "june.txt");
  ReportSaveResult r = SaveReportAsText(p, ViewerLines());
  // A file that did not exist before also reports Replaced; there is no separate outcome for a new
  // one.
  EXPECT_EQ(r.outcome, ReportSaveOutcome::Replaced);
  EXPECT_EQ(r.file, file);
  EXPECT_EQ(FileText(file), saved);
  EXPECT_EQ(script->Beeps(), 0);
  ASSERT_EQ(script->asked.size(), 1u);
  EXPECT_EQ(script->asked[0], p.folders.ActiveLeagueFolder.string() + "|.txt");

  // 19 bytes: replaced without asking.
  WriteText(file, std::string(19, 'x'));
  SaveTo("C:\\Reports", "june.txt");
  EXPECT_EQ(SaveReportAsText(p, ViewerLines()).outcome, ReportSaveOutcome::Replaced);
  EXPECT_EQ(FileText(file), saved);
  EXPECT_EQ(script->Beeps(), 0);

  // 20 bytes: a beep and the question; "add to it" puts two empty lines, then the
  // header, the lines and the footer after the old text.
  const std::string old(20, 'y');
  WriteText(file, old);
  SaveTo("C:\\Reports", "june.txt");
  script->ExpectMessage("already exists", PromptAnswer::No);
  EXPECT_EQ(SaveReportAsText(p, ViewerLines()).outcome, ReportSaveOutcome::Appended);
  // The old text has no line end of its own, so the first \r\n merely closes its line and one
  // blank line remains visible.
  EXPECT_EQ(FileText(file), old + "\r\n\r\n" + saved);
  EXPECT_EQ(script->Beeps(), 1);

  // Cancel leaves the file as it was.
  const std::string before = FileText(file);
  SaveTo("C:\\Reports", "june.txt");
  script->ExpectMessage("already exists", PromptAnswer::Cancel);
  EXPECT_EQ(SaveReportAsText(p, ViewerLines()).outcome, ReportSaveOutcome::Cancelled);
  EXPECT_EQ(FileText(file), before);

  // Overwrite replaces it.
  SaveTo("C:\\Reports", "june.txt");
  script->ExpectMessage("already exists", PromptAnswer::Yes);
  EXPECT_EQ(SaveReportAsText(p, ViewerLines()).outcome, ReportSaveOutcome::Replaced);
  EXPECT_EQ(FileText(file), saved);
  // One beep for each of the three questions; the two saves that did not ask added none.
  EXPECT_EQ(script->Beeps(), 3);
}

// Unlike the text file, the page leaves hidden lines out and escapes the characters that HTML
// reserves, in the header as well as in the report lines.
TEST_F(ReportSaveTest, TheWebPageGoesThroughTheReportPageWithItsHeaderAndNoBeep) {
  p.reports->ReportHeaderText = "League <One>";
  const fs::path file = drive / "reports" / "JUNE.HTM";
  SaveTo("C:\\Reports", "june.htm");
  ASSERT_EQ(HtmlStatReportChoice(p, ViewerLines()).outcome, ReportSaveOutcome::Replaced);
  std::string page;
  // The expected page comes from the same function the save uses, so the comparison covers how the
  // file is written; the searches after it check the content itself.
  for (const std::string& line : HtmlStatReport(ViewerLines(), "League <One>", "")) page += line + "\r\n";
  EXPECT_EQ(FileText(file), page);
  EXPECT_NE(page.find("League &lt;One&gt;"), std::string::npos);
  EXPECT_NE(page.find("A &amp; B &lt;c&gt;"), std::string::npos);
  EXPECT_EQ(page.find(".hidden note"), std::string::npos);
  EXPECT_EQ(script->asked.back(), p.folders.ActiveLeagueFolder.string() + "|.htm");

  // Over a page worth asking about: asked without a beep; added after two empty lines.
  SaveTo("C:\\Reports", "june");
  script->ExpectMessage("already exists", PromptAnswer::No);
  EXPECT_EQ(HtmlStatReportChoice(p, ViewerLines()).outcome, ReportSaveOutcome::Appended);
  EXPECT_EQ(FileText(file), page + "\r\n\r\n" + page);
  EXPECT_EQ(script->Beeps(), 0);
}

// Two kinds of ending are kept apart. No target, or one with an empty folder, is Cancelled and
// silent; a refused name or a failed write is Failed and shows one message.
TEST_F(ReportSaveTest, ACancelledChooserABadNameOrAFailedWriteChangeNothing) {
  // The chooser cancelled: no question, no file.
  script->targets.push_back(std::nullopt);
  EXPECT_EQ(SaveReportAsText(p, ViewerLines()).outcome, ReportSaveOutcome::Cancelled);
  SaveTo("", "june.txt");
  EXPECT_EQ(SaveReportAsText(p, ViewerLines()).outcome, ReportSaveOutcome::Cancelled);
  EXPECT_TRUE(fs::is_empty(drive / "reports"));

  // A name reaching outside the folder: told once, nothing written anywhere.
  SaveTo("C:\\Reports", "../escape.txt");
  script->ExpectMessage("is not a file name");
  EXPECT_EQ(SaveReportAsText(p, ViewerLines()).outcome, ReportSaveOutcome::Failed);
  // Both spellings are checked because a saved name is turned into capitals.
  EXPECT_FALSE(fs::exists(drive / "escape.txt"));
  EXPECT_FALSE(fs::exists(drive / "ESCAPE.TXT"));

  // A folder that is not there: one message, nothing created.
  SaveTo("C:\\Missing", "june.txt");
  script->ExpectMessage("could not be written");
  EXPECT_EQ(SaveReportAsText(p, ViewerLines()).outcome, ReportSaveOutcome::Failed);
  EXPECT_FALSE(fs::exists(drive / "Missing"));
  EXPECT_TRUE(fs::is_empty(drive / "reports"));
  EXPECT_EQ(script->Shown().size(), 2u);
}

// ---- Mail ----

void AddMember(Program& p, int m, const std::string& name, const std::string& email, int autoReport, int inUse = 1) {
  // The member number is the index itself, with no - 1. This changes the book in memory only;
  // SaveAddressBook has to follow before the mail can see it.
  AddressBookMemberRecord& r = p.rules->AddressBookMembers[static_cast<std::size_t>(m)];
  r.MemberInUse = static_cast<std::uint8_t>(inUse);
  r.MemberName = name;
  r.MemberEmail = email;
  r.AutoReportFlag = static_cast<std::uint8_t>(autoReport);
}

// Recipients come out in member order. Both padded addresses are nine characters long as stored,
// yet one is refused and the other accepted, because the length is taken after trimming. A name
// needs three letters to count: Kim is enough, Al is not.
TEST(ReportMailRecipients, TheFirstFiftyMembersWithBothFlagsAndALongAddressWhenOneHasAName) {
  struct Member {
    int number;
    std::string name, email;
    int autoReport, inUse;
  };
  struct Case {
    const char* what;
    std::vector<Member> members;
    std::vector<std::string> expected;
  } cases[] = {
      {"one named member", {{3, "Pat Jones", "pat@example.org", 1, 1}}, {"pat@example.org"}},
      {"the only member has a blank name", {{3, "  ", "pat@example.org", 1, 1}}, {}},
      {"a named member brings the blank-named one along",
       {{2, "", "anon@example.org", 1, 1}, {9, "Kim", "kim@example.org", 1, 1}},
       {"anon@example.org", "kim@example.org"}},
      {"a name of two letters is not a name", {{3, "Al", "al@example.org", 1, 1}}, {}},
      {"no automatic reports", {{3, "Pat Jones", "pat@example.org", 0, 1}, {4, "Kim", "kim@example.org", 1, 1}},
       {"kim@example.org"}},
      {"not in use", {{3, "Pat Jones", "pat@example.org", 1, 0}}, {}},
      {"an address of six characters", {{3, "Pat Jones", "  a@b.c  ", 1, 1}}, {}},
      {"an address of seven characters, trimmed", {{3, "Pat Jones", " ab@c.de ", 1, 1}}, {"ab@c.de"}},
      {"member 50 yes, 51 never", {{50, "Pat Jones", "pat@example.org", 1, 1}, {51, "Kim", "kim@example.org", 1, 1}},
       {"pat@example.org"}},
      {"only member 51", {{51, "Kim", "kim@example.org", 1, 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh state for each row keeps members of earlier rows from receiving mail in later ones.
    RulesState rules;
    for (const Member& m : c.members) {
      AddressBookMemberRecord& r = rules.AddressBookMembers[static_cast<std::size_t>(m.number)];
      r.MemberInUse = static_cast<std::uint8_t>(m.inUse);
      r.MemberName = m.name;
      r.MemberEmail = m.email;
      r.AutoReportFlag = static_cast<std::uint8_t>(m.autoReport);
    }
    EXPECT_EQ(ReportMailRecipients(rules), c.expected);
  }
}

// Element 0 is skipped and a break goes before each line, so the empty last line still leaves a
// \r\n ahead of the twelve blanks. The single byte e9 leaves as the two UTF-8 bytes c3 a9.
TEST(ReportMailMessage, TheSubjectAndABodyOfLineBreaksBeforeEachLineAndTwelveBlanks) {
  const MailMessage m = ReportMailMessage({"a@example.org", "b@example.org"}, {"", "Standings", "Caf\xe9  1  0", ""});
  EXPECT_EQ(m.to, "a@example.org,b@example.org");
  EXPECT_EQ(m.subject, "Varnix! PC Baseball Report");
  EXPECT_EQ(m.body, "\r\nStandings\r\nCaf\xc3\xa9  1  0\r\n" + std::string(12, ' '));
  EXPECT_TRUE(m.attachments.empty());
  EXPECT_EQ(ReportMailMessage({"a@example.org"}, {""}).body, std::string(12, ' '));
}

TEST(EmailReportToMembers, TheReportFileGoesToTheMailProgramAndAFailureIsToldOnce) {
  test::TestProgram t;
  Program& p = t.p();
  AddMember(p, 1, "Pat Jones", "pat@example.org", 1);
  AddMember(p, 2, "Lee", "lee@example.org", 0);
  p.rules->AddressBookRecord.MembersConvertedMarker = kAddressBookMarkerValue;
  SaveAddressBook(p);
  *p.rules = RulesState{};  // the mail reads the book from the league folder
  test::RecordingMailer mailer;

  // No report file: told, nothing handed over.
  t.prompts().ExpectMessage("could not be handed to the mail program");
  EXPECT_EQ(EmailReportToMembers(p, mailer), ReportMailOutcome::Failed);
  EXPECT_TRUE(mailer.sent.empty());

  // The mail reads the report from its file, so the writer must be closed before the next attempt.
  ReportWriter out(p);
  out.Line("League Standings").Line("Rivertown  10  2");
  ASSERT_TRUE(out.Close());
  EXPECT_EQ(EmailReportToMembers(p, mailer), ReportMailOutcome::HandedOver);
  ASSERT_EQ(mailer.sent.size(), 1u);
  EXPECT_EQ(mailer.sent[0].to, "pat@example.org");
  EXPECT_EQ(mailer.sent[0].body, "\r\nLeague Standings\r\nRivertown  10  2" + std::string(12, ' '));
  EXPECT_FALSE(t.prompts().Busy());
  // Two attempts have been made by now, but the busy state was entered just once.
  EXPECT_EQ(t.prompts().BusyTimes(), 1);

  mailer.refuse = true;
  t.prompts().ExpectMessage("could not be handed to the mail program");
  EXPECT_EQ(EmailReportToMembers(p, mailer), ReportMailOutcome::Failed);
  // The busy state has to be lifted when the mailer refuses as well, or the program would go on
  // looking occupied.
  EXPECT_FALSE(t.prompts().Busy());

  // Nobody asked for the reports: nothing sent, and the person is told where to set it.
  AddMember(p, 1, "Pat Jones", "pat@example.org", 0);
  SaveAddressBook(p);
  // The mailer accepts again, so the outcome below can come only from the missing recipients.
  mailer.refuse = false;
  t.prompts().ExpectMessage("No member of the league's address book is set to receive reports");
  EXPECT_EQ(EmailReportToMembers(p, mailer), ReportMailOutcome::NoRecipients);
  // Still the one message from before: neither the refused attempt nor this one added to the list.
  EXPECT_EQ(mailer.sent.size(), 1u);
  // This test does not use the fixture, so it checks the prompts itself.
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb

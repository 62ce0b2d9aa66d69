// The report channel headless: which way each report goes by the settings and its
// kind, what the program's state is during and after a presentation, the report
// file's form, the web page, the readers' caps and every failure told once.
#include "game/text/report_output.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "support/full_disk.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

std::string FileText(const std::filesystem::path& file) {
  const Bytes b = ReadWholeFile(file);
  return std::string(b.begin(), b.end());
}

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> lines;
  for (int n = 1; n <= count; ++n) lines.push_back("line " + std::to_string(n));
  return lines;
}

class ReportOutputTest : public ::testing::Test {
 protected:
  void SetModes(int reports, int boxes) {
    p.settings->record.Set(setting::ReportOutputMode, static_cast<std::uint8_t>(reports));
    p.settings->record.Set(setting::BoxReportOutputMode, static_cast<std::uint8_t>(boxes));
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  test::TestProgram t;
  Program& p = t.p();
  test::RecordingReportPresenter* shown = test::RecordReports(p);
};

TEST_F(ReportOutputTest, EachModeAndKindPrefixGoesItsWay) {
  struct Case {
    int reports, boxes;
    const char* kind;
    int mode;  // -1: nothing shown
    const char* file;
  } cases[] = {
      {1, 0, "BOX", 0, "VPC.txt"},          {1, 0, "DATA", 1, "VPC.txt"},      {1, 0, "BOXSCORE--7", 0, "VPC.txt"},
      {1, 0, ".BOXSCORE", 1, "VPC.txt"},    {1, 0, "XBOX", 1, "VPC.txt"},      {0, 2, "BOX", 2, "VPC.htm"},
      {0, 2, "LEAGUE", 0, "VPC.txt"},       {2, 1, "TEAM", 2, "VPC.htm"},      {2, 1, "BOXSCORE", 1, "VPC.txt"},
      {3, 0, "DATA", -1, ""},               {0, 3, "BOX", -1, ""},             {255, 0, "", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.reports) + "/" + std::to_string(c.boxes));
    SetModes(c.reports, c.boxes);
    shown->presented.clear();
    p.session.AutoPlayRunning = "Y";
    PresentReport(p, {"Title", "body"}, c.kind);
    if (c.mode < 0) {
      EXPECT_TRUE(shown->presented.empty());
    } else {
      ASSERT_EQ(shown->presented.size(), 1u);
      const auto& s = shown->presented[0];
      EXPECT_EQ(static_cast<int>(s.mode), c.mode);
      EXPECT_EQ(s.file, p.LeagueFile(c.file));
      EXPECT_EQ(s.kind, c.kind);
      EXPECT_EQ(s.autoPlayRunning, "N");  // a running auto-play stops before anything is shown
    }
    // Afterwards, whatever was shown: the resting kind, no auto-play, not busy.
    EXPECT_EQ(p.reports->ReportKind, "DATA");
    EXPECT_EQ(p.session.AutoPlayRunning, "N");
    EXPECT_EQ(p.session.BusyFlag, 0);
    EXPECT_FALSE(t.prompts().Busy());
  }
  EXPECT_EQ(t.prompts().BusyTimes(), 12);
}

TEST_F(ReportOutputTest, TheViewerFlagsAreClearedBeforeAPresentation) {
  SetModes(0, 0);
  ReportState& r = *p.reports;
  r.ViewerLoadingFlag = r.BoxModeFlag = r.BoxLabelsUsed = r.ViewerOpenFlag = r.RedrawLinesOnly = 1;
  r.ReportKind = "STANDINGS";
  ReportWriter(p).Line("Standings");
  PresentReport(p);
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "STANDINGS");
  EXPECT_EQ(r.ViewerLoadingFlag + r.BoxModeFlag + r.BoxLabelsUsed + r.ViewerOpenFlag + r.RedrawLinesOnly, 0);
}

TEST_F(ReportOutputTest, TheWriterWritesEightBitLinesWithCrLfAndAppendsAfterOutput) {
  {
    ReportWriter out(p);
    out.Line("Standings").Line(std::string("Caf") + static_cast<char>(0xE9)).Line("");
    EXPECT_TRUE(out.Close());
  }
  EXPECT_EQ(FileText(ReportFilePath(p)), "Standings\r\nCaf\xE9\r\n\r\n");
  {
    ReportWriter more(p, ReportWriter::Open::Append);
    more.Lines({"Wild Card", "  East"});
  }  // closed by its end
  EXPECT_EQ(FileText(ReportFilePath(p)), "Standings\r\nCaf\xE9\r\n\r\nWild Card\r\n  East\r\n");
  // Output empties what was there.
  ReportWriter(p).Line("New");
  EXPECT_EQ(FileText(ReportFilePath(p)), "New\r\n");
  // Appending to a file that is not there makes it.
  std::filesystem::remove(ReportFilePath(p));
  ReportWriter(p, ReportWriter::Open::Append).Line("Only");
  EXPECT_EQ(FileText(ReportFilePath(p)), "Only\r\n");
}

TEST_F(ReportOutputTest, TheWebPageHasItsFrameBoldFirstLineNoHiddenLinesAndEscapedText) {
  const std::vector<std::string> lines = {"", "Team <A> & B   ", ".hidden line", "  3 > 2  ", "", ".x"};
  const std::vector<std::string> want = {
      "<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "Top &amp; &lt;head&gt;", "</HEAD>", "<BODY>", "<PRE>",
      "<B>Team &lt;A&gt; &amp; B", "</B>  3 &gt; 2", "</B>", "</PRE>", "Foot", "</BODY>", "</HTML>"};
  EXPECT_EQ(HtmlStatReport(lines, "Top & <head>", "Foot"), want);
  // A hidden first line: no "<B>" at all, every shown line still after "</B>"; no
  // header or footer lines when they are empty.
  const std::vector<std::string> hiddenFirst = {"", ".Title", "One", "Two"};
  const std::vector<std::string> page = HtmlStatReport(hiddenFirst, "", "");
  EXPECT_EQ(page, (std::vector<std::string>{"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>",
                                            "<PRE>", "</B>One", "</B>Two", "</PRE>", "</BODY>", "</HTML>"}));
}

TEST_F(ReportOutputTest, AWebPagePresentationWritesThePageFromTheReportFile) {
  SetModes(2, 0);
  p.reports->ReportHeaderText = "My League";
  PresentReport(p, {"Leaders", ".note", "1 Ruth <NY>"}, "LEADERS");
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].mode, ReportMode::Page);
  EXPECT_EQ(shown->presented[0].text,
            "<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER NEW>\r\nMy League\r\n</HEAD>\r\n<BODY>\r\n<PRE>\r\n"
            "<B>Leaders\r\n</B>1 Ruth &lt;NY&gt;\r\n</PRE>\r\n</BODY>\r\n</HTML>\r\n");
}

TEST_F(ReportOutputTest, BothReadersStopAtTheirCaps) {
  ReportWriter(p).Lines(Numbered(12000));
  const std::vector<std::string> viewer = ReadReportForViewer(ReportFilePath(p));
  ASSERT_EQ(viewer.size(), 10000u);  // element 0 and 9,999 lines
  EXPECT_EQ(viewer[0], "");
  EXPECT_EQ(viewer[9998], "line 9998");
  EXPECT_EQ(viewer[9999], "line 12000");  // each further line took the last place
  const std::vector<std::string> page = ReadReportForPage(ReportFilePath(p));
  ASSERT_EQ(page.size(), 10000u);
  EXPECT_EQ(page[9999], "line 9999");
  // At the cap nothing is replaced.
  ReportWriter(p).Lines(Numbered(9999));
  EXPECT_EQ(ReadReportForViewer(ReportFilePath(p)).back(), "line 9999");
  // A 10,500-line report's web page holds 9,999 lines.
  SetModes(2, 0);
  PresentReport(p, Numbered(10500), "DATA");
  const std::vector<std::string> written = ReadLines(ReportPagePath(p));
  ASSERT_EQ(written.size(), 6u + 9999u + 3u);
  EXPECT_EQ(written[6], "<B>line 1");
  EXPECT_EQ(written[6 + 9998], "</B>line 9999");
  EXPECT_EQ(written[6 + 9999], "</PRE>");
}

TEST_F(ReportOutputTest, LinesEndAtCrLfCrOrLfAndAMissingFileIsAnEmptyReport) {
  const std::string text = "a\r\nb\nc\rd\r\n\r\ne";
  WriteWholeFile(ReportFilePath(p), Bytes(text.begin(), text.end()));
  EXPECT_EQ(ReadReportForViewer(ReportFilePath(p)), (std::vector<std::string>{"", "a", "b", "c", "d", "", "e"}));
  std::filesystem::remove(ReportFilePath(p));
  EXPECT_EQ(ReadReportForViewer(ReportFilePath(p)), std::vector<std::string>(1));
  EXPECT_EQ(ReadReportForPage(ReportFilePath(p)), std::vector<std::string>(1));
}

TEST_F(ReportOutputTest, AnUnwrittenReportIsToldOnceAndTheOldOneIsNotShownAsNew) {
  SetModes(0, 0);
  PresentReport(p, {"Old report"}, "DATA");
  ASSERT_EQ(shown->presented.size(), 1u);
  t.prompts().ExpectMessage("The report could not be written");
  {
    test::FullDisk full;
    PresentReport(p, {"New report"}, "LEAGUE");
  }
  EXPECT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(FileText(ReportFilePath(p)), "Old report\r\n");
  EXPECT_EQ(p.reports->ReportKind, "DATA");
  // A window that presents the file it failed to write does not show the old one.
  p.reports->ReportKind = "LEAGUE";
  PresentReport(p);
  EXPECT_EQ(shown->presented.size(), 1u);
  // Once a report is written again it is shown.
  PresentReport(p, {"Next report"}, "LEAGUE");
  ASSERT_EQ(shown->presented.size(), 2u);
  EXPECT_EQ(shown->presented[1].text, "Next report\r\n");
}

// A desktop with no program for the report (or one that fails) does not leave the
// report unread: the program's own viewer shows it, and the person is told once a run
// where the report style is chosen.
TEST_F(ReportOutputTest, AHandlerThatDoesNotStartHandsTheReportToTheViewerAndIsToldOnce) {
  shown->handlerStarts = false;
  SetModes(1, 2);
  t.prompts().ExpectMessage("Report Style");
  PresentReport(p, {"Roster"}, "ROSTER");
  ASSERT_EQ(shown->presented.size(), 2u);
  EXPECT_EQ(shown->presented[0].mode, ReportMode::Document);
  EXPECT_EQ(shown->presented[1].mode, ReportMode::Viewer);
  EXPECT_EQ(shown->presented[1].file, ReportFilePath(p));
  EXPECT_EQ(shown->presented[1].text, "Roster\r\n");
  // The box score's web page fails too: its text goes to the viewer, without a second notice.
  PresentReport(p, {"Box"}, "BOX");
  ASSERT_EQ(shown->presented.size(), 4u);
  EXPECT_EQ(shown->presented[2].mode, ReportMode::Page);
  EXPECT_EQ(shown->presented[3].mode, ReportMode::Viewer);
  EXPECT_EQ(shown->presented[3].file, ReportFilePath(p));
  EXPECT_EQ(test::ReportTextLines(shown->presented[3].text).front(), "Box");
  EXPECT_EQ(t.prompts().Shown().size(), 1u);
  // The stored style is left as the person set it.
  EXPECT_EQ(p.settings->record.Get(setting::ReportOutputMode), 1);
  EXPECT_EQ(p.settings->record.Get(setting::BoxReportOutputMode), 2);
}

TEST_F(ReportOutputTest, AnUnwrittenWebPageIsToldAndNoOldPageIsOpened) {
  SetModes(2, 0);
  PresentReport(p, {"First"}, "DATA");
  ASSERT_EQ(shown->presented.size(), 1u);
  // The page cannot be written: a folder stands where it would go.
  std::filesystem::remove(ReportPagePath(p));
  std::filesystem::create_directory(p.folders.ActiveLeagueFolder / "VPC.htm");
  t.prompts().ExpectMessage("The report could not be written");
  PresentReport(p, {"Second"}, "DATA");
  EXPECT_EQ(shown->presented.size(), 1u);
}

TEST_F(ReportOutputTest, TheDefaultOutputShowsNothingAndSaysNothing) {
  p.SetReportOutput(nullptr);
  SetModes(1, 1);
  PresentReport(p, {"Quiet"}, "NEWS");
  EXPECT_EQ(p.reports->ReportKind, "DATA");
  EXPECT_EQ(FileText(ReportFilePath(p)), "Quiet\r\n");
}

}  // namespace
}  // namespace bb

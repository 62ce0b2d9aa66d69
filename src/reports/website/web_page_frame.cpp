/*
 * Builds a site page as a list of text lines and turns the finished list into bytes on disk. A
 * caller starts with the head lines, appends its report lines, ends with the closing lines and
 * hands the list to WriteWebPage. The closing lines end the preformatted block that head slot 13
 * opens, so a page needs both. Report lines and the footer are escaped on the way in; callers pass
 * them plain, or they would be escaped twice.
 */
#include "reports/website/web_page_frame.h"

#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"

namespace bb {

std::vector<std::string> WebHeadLines(std::initializer_list<int> slots, const std::string& title,
                                      const std::string& heading, bool bodyFontEntry, bool navyBase) {
  std::vector<std::string> out;
  for (int slot : slots) {
    // Slots may repeat and follow the caller's order; 5 and 10 both give a rule, so one list can
    // set a rule at two places. A number outside 1 to 14 adds nothing.
    switch (slot) {
      case 1: out.emplace_back("<htmL>"); break;
      case 2: out.emplace_back("<HEAD>"); break;
      case 3: out.push_back("<TITLE>" + title + "</TITLE>"); break;
      case 4: out.emplace_back("</HEAD>"); break;
      case 5: case 10: out.emplace_back("<HR>"); break;
      case 6: out.emplace_back("<FONT  COLOR=BLUE>"); break;
      case 7: out.emplace_back("<body bgcolor=ANTIQUEWHITE>"); break;
      case 8: out.push_back("<H1>" + heading + "</H1>"); break;
      case 9: out.emplace_back("</FONT>"); break;
      case 11: out.emplace_back(bodyFontEntry ? "<FONT  FACE=COURIER NEW>" : "<FONT   FACE=COURIER NEW>"); break;
      case 12: out.emplace_back("<BODY>"); break;
      case 13: out.emplace_back("<PRE>"); break;
      case 14:
        out.emplace_back(navyBase ? "<BASEFONT FACE=COURIER NEW COLOR=NAVY>" : "<BASEFONT FACE=COURIER NEW>");
        break;
      default: break;
    }
  }
  return out;
}

std::vector<std::string> WebClosingLines(const std::string& footer) {
  return {"</PRE>", "</FONT>", "<HR>", "<ADDRESS>", HtmlEscaped(footer), "</ADDRESS>", "</BODY>", "</htmL>"};
}

void AppendWithHeadingRule(std::vector<std::string>& page, const std::vector<std::string>& report) {
  for (const std::string& line : report) {
    const std::size_t first = line.find_first_not_of(' ');
    // A line of blanks gives npos and is just escaped. A tail shorter than nine characters
    // compares as unequal, so no length test is needed.
    if (first != std::string::npos && line.compare(first, 9, "League Le") == 0) {
      page.emplace_back("<HR>");
      page.emplace_back("<FONT COLOR=RED FACE=ARIAL>");
      page.push_back("<H2>  " + HtmlEscaped(line) + "</H2>");
      page.emplace_back("</FONT>");
      page.emplace_back();
      continue;
    }
    page.push_back(HtmlEscaped(line));
  }
}

void AppendEscaped(std::vector<std::string>& page, const std::vector<std::string>& report) {
  for (const std::string& line : report) page.push_back(HtmlEscaped(line));
}

std::string WebPageBytes(const std::vector<std::string>& lines) {
  std::string text;
  std::size_t size = 0;
  // The 2 is the CR LF after each line, so the reserved size is the exact final length.
  for (const std::string& line : lines) size += line.size() + 2;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void WriteWebPage(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  const std::string text = WebPageBytes(lines);
  WriteWholeFile(file, Bytes(text.begin(), text.end()));
}

}  // namespace bb

/*
 * Turns the team report's batting and pitching grids into fixed-width text and frames that text as
 * a team's page. WebTeamReport selects the two standard views, has the team displayed into the
 * shared report state and reads both grids back as lines. WebTeamPage then wraps such lines, which
 * may have passed through a file in between, in its own head lines and the site's common closing
 * lines.
 */
#include "reports/website/web_team_pages.h"

#include <algorithm>
#include <cctype>

#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "reports/team/team_reports.h"
#include "reports/website/web_page_frame.h"

namespace bb {

namespace {

std::string Upper(std::string s) {
  // The cast is needed because toupper is undefined for a negative char, which an 8-bit letter can
  // be.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool OneOf(const std::string& s, std::initializer_list<const char*> list) {
  return std::any_of(list.begin(), list.end(), [&](const char* x) { return s == x; });
}

}  // namespace

// The width includes the gap to the column on its left: "HR" has 4, so "12" is set as two blanks
// and the number. A header not named here gets 5.
std::size_t WebTeamColumnWidth(const std::string& header) {
  const std::string h = Upper(Trim(header));
  if (OneOf(h, {"B", "T"})) return 2;
  if (OneOf(h, {"CG", "SH", "SF", "CS", "SV", "WP", "BK"})) return 3;
  if (OneOf(h, {"3B", "2B", "HR", "SHO", "HP", "W", "L", "AGE", "SB", "HBP"})) return 4;
  if (h == "OPS") return 7;
  if (OneOf(h, {"ERA", "OB", "SLG", "PCT", "IP", "AVE", "AVG", "AVE/L", "AVG/L", "AVG/R", "OB/L", "SLG/L", "RC/L",
                "RC/R", "AVE/R", "OB/R", "SLG/R"}))
    return 6;
  if (h == "WHIP") return 8;
  if (h == "VALUE") return 12;
  return 5;
}

std::vector<std::string> WebTeamGridText(const TextGrid& g) {
  std::vector<std::string> out;
  if (g.Rows() == 0) return out;
  for (int row = 0; row < g.Rows(); ++row) {
    std::string line;
    for (int column = 0; column + 1 < g.Columns(); ++column) {
      // Row 0 holds the headers. It decides the width for every row and is also written as the
      // first line of text.
      const std::string header = Upper(Trim(g.Cell(0, column)));
      if (column == 0) {
        line += LeftIn(Trim(g.Cell(row, 0)), 18) + " ";
        continue;
      }
      if (header == "HIDDEN") continue;
      const std::size_t w = WebTeamColumnWidth(header);
      std::string cell = "       " + Trim(g.Cell(row, column));
      // The right end is kept, so text longer than its width loses characters on the left: "12345"
      // in 4 becomes "2345". Without the size test a wide column would make the subtraction wrap
      // and substr throw: "350" under "VALUE" is 10 characters against a width of 12, and stays
      // whole.
      if (cell.size() > w) cell = cell.substr(cell.size() - w);
      line += cell;
    }
    out.push_back(line);
  }
  return out;
}

std::string WebTeamTitle(const TeamRecord& t) {
  const std::string city = Trim(t.TeamCity), nickname = Trim(t.TeamNickname);
  return nickname != city ? city + " " + nickname : city;
}

std::vector<std::string> WebTeamReport(Program& p, TeamReportsState& s, int team) {
  // Both views must be chosen before the display call, since the grids are read straight after it.
  // The state belongs to the caller and is filled anew for each team.
  s.BattingIndex = kBatStandard;
  s.PitchingIndex = kPitchStandard;
  DisplayTeamForPrint(p, s, team);
  std::vector<std::string> out = WebTeamGridText(s.BatterGrid);
  out.emplace_back();
  const std::vector<std::string> pitching = WebTeamGridText(s.PitcherGrid);
  out.insert(out.end(), pitching.begin(), pitching.end());
  out.emplace_back();
  out.emplace_back();
  return out;
}

std::vector<std::string> WebTeamPage(const TeamRecord& t, const std::vector<std::string>& report,
                                     const std::string& footer) {
  const std::string title = HtmlEscaped(WebTeamTitle(t));
  std::vector<std::string> page{"<htmL>",
                                "<HEAD>",
                                "<TITLE>" + title + "</TITLE></HEAD>",
                                "<FONT  COLOR=NAVY>",
                                "<body bgcolor=ANTIQUEWHITE>",
                                "<H1>" + title + "    </H1></FONT>",
                                "<H1>" + HtmlEscaped(LeftIn(t.TeamManagerName, 20)) + "</H1>",
                                "<HR>",
                                "<FONT   FACE=COURIER NEW>",
                                "<BODY>",
                                "<PRE>",
                                "<BASEFONT FACE=COURIER NEW COLOR=NAVY>"};
  for (const std::string& line : report) {
    const std::size_t first = line.find_first_not_of(' ');
    // A line whose first character after the blanks is a dot is not printed; a rule and an empty
    // line take its place.
    if (first != std::string::npos && line[first] == '.') {
      page.emplace_back("<HR>");
      page.emplace_back();
      continue;
    }
    page.push_back(HtmlEscaped(line));
  }
  const std::vector<std::string> closing = WebClosingLines(footer);
  page.insert(page.end(), closing.begin(), closing.end());
  return page;
}

}  // namespace bb

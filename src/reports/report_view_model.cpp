/*
 * Works out a drawn page as plain data. BuildViewerPage chooses a header by report kind, then
 * fills one row after another from the line at the top, asking IsHiddenLine and IsHeadingLine
 * about each. The heading test hands over to a small matcher for the kind, which compares fixed
 * words and column endings; where screen and paper differ, the matcher takes a HeadingRules value.
 * Program state is read here and not changed.
 */
#include "reports/report_view_model.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "engine/session/game_state.h"
#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/media/media_files.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

using std::string_view;

string_view LTrim(string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i);
}

string_view RTrim(string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

string_view BothTrim(string_view s) { return RTrim(LTrim(s)); }

// Changes ASCII letters alone, so accented code page bytes pass through unchanged whatever the
// locale.
std::string Upper(string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// substr stops at the end of the text, so a text shorter than `with` simply compares unequal.
bool Starts(string_view s, string_view with) { return s.substr(0, with.size()) == with; }
bool Ends(string_view s, string_view with) { return s.size() >= with.size() && s.substr(s.size() - with.size()) == with; }

bool EndsWithAny(string_view s, std::initializer_list<string_view> endings) {
  for (string_view e : endings)
    if (Ends(s, e)) return true;
  return false;
}

bool OneOf(string_view s, std::initializer_list<string_view> texts) {
  return std::find(texts.begin(), texts.end(), s) != texts.end();
}

bool AllStarHeading(string_view text) {
  return OneOf(BothTrim(text), {"Pitcher", "Catcher", "First Baseman", "Second Baseman", "Third Baseman", "Shortstop",
                                "Left Fielder", "Center Fielder", "Right Fielder", "Designated Hitter"});
}

// A heading is known by its last column, in any letter case and with trailing blanks ignored.
// Lines ending in AVE or AVG count for the viewer and not for the printer. "Fielding" must stand
// at the very start, in this spelling.
bool TeamHeading(string_view text, HeadingRules rules) {
  const std::string upper = Upper(RTrim(text));
  const bool column = rules == HeadingRules::Viewer
                          ? EndsWithAny(upper, {"SLG", "G/L", "ERA", "LUE", "G/R", "C/R", "AVE", "AVG", "OPS"})
                          : EndsWithAny(upper, {"SLG", "G/L", "ERA", "LUE", "G/R", "C/R", "OPS"});
  return column || Starts(text, "Fielding");
}

// The first 20 characters must hold the word alone: "Batting" padded with blanks matches, "Batting
// Average" does not. The last six characters are taken as they are, so blanks after "Season"
// prevent a match.
bool RecordsHeading(string_view text) {
  const std::string first = Upper(BothTrim(text.substr(0, 20)));
  const std::string last = Upper(text.size() > 6 ? text.substr(text.size() - 6) : text);
  return OneOf(first, {"BATTING", "PITCHING", "FIELDING", "TEAM", "TEAM(S)"}) || last == "SEASON";
}

// "Batting" counts within the first four lines, while "Pitching" counts anywhere in the report.
bool LeadersHeading(int n, string_view text, HeadingRules rules) {
  const std::string upper = Upper(LTrim(text));
  if (n <= 4 && Starts(upper, "BATTING")) return true;
  return Starts(upper, "PITCHING") || (rules == HeadingRules::Viewer && Starts(upper, "FIELDING"));
}

// The printer wants "Wild Car" in the first column; the viewer also accepts it after blanks.
bool StandingsHeading(string_view text, HeadingRules rules) {
  if (Ends(RTrim(text), "EI")) return true;
  return Starts(rules == HeadingRules::Viewer ? BothTrim(text) : text, "Wild Car");
}

// The tests run from the most general to those bound to a line number, and the first match
// decides. Comparisons keep the letter case except for the last one.
bool BoxHeading(int n, string_view text, HeadingRules rules) {
  const string_view trimmed = BothTrim(text);
  if (Ends(trimmed, "R  H  E") || Ends(trimmed, " Result")) return true;
  if (Starts(LTrim(text), "Passed")) return true;
  // Filled to five characters so that a short line can still equal an entry: "LOB" becomes "LOB  "
  // and matches.
  std::string first5(text.substr(0, 5));
  first5.resize(5, ' ');
  const bool viewer = rules == HeadingRules::Viewer;
  if (OneOf(first5, {"Sacri", "LOB  ", "AB  H", "123 4", "Hit B", "Balks", "Wild ", "Error", "Doubl", "Tripl", "Home ",
                     "Stole", "IP  H"}))
    return true;
  if (viewer && OneOf(first5, {"RA BF", "1 2 3"})) return true;
  const string_view right = RTrim(text);
  if (viewer && n < 33 &&
      EndsWithAny(right, {"Era", "Ave", "Avg", "A E", "W K", "  E", " BI", "ERA", " HR", "B H", " BF"}))
    return true;
  if (!viewer && n < 20 &&
      EndsWithAny(right, {"Era", "Ave", "Avg", "A E", "W K", "  E", " BI", "ERA", "  K", " HR", " H ", " BF"}))
    return true;
  // These endings are taken without the trailing blanks too: a box score's stored
  // lines are filled to their full width.
  if (Ends(right, "Stf") || Ends(right, "GSc") || Ends(right, "OUT")) return true;
  // Accepts a line ending in AB and a digit from 1 to 9 in any letter case, such as "Ab4".
  const std::string upper = Upper(right.size() > 3 ? right.substr(right.size() - 3) : right);
  return upper.size() == 3 && upper[0] == 'A' && upper[1] == 'B' && upper[2] >= '1' && upper[2] <= '9';
}

// The leading number of a text as the number-to-value conversion reads it ("1927
// Yankees" -> 1927; "Yankees" -> 0).
long LeadingNumber(const std::string& text) {
  const std::string t(LTrim(text));
  return std::strtol(t.c_str(), nullptr, 10);
}

// Lays out the header in twips. With a logo, its box ends at 1300, the headline starts at 1400
// from the left, the rows at 1380 and the underline at 1340. Without one, the headline ends at
// 520, the rows start at 600 and the underline at 560. When the report is not for one team, the
// header keeps its defaults and stays unshown.
void TeamHeader(Program& p, ViewerHeader& h, double windowWidth, double scrollBarWidth) {
  const TeamReportHeader& team = p.reports->TeamHeader;
  if (!team.oneTeam) return;
  h.shown = true;
  h.headline = TeamHeadline(team);
  h.headlineFore = team.foreColor;
  h.headlineBack = team.backColor;
  h.opaque = true;
  const PictureTestOptions logoRule{.acceptJpegFour = false, .acceptJpegFive = true, .checkUnderscore = false,
                                    .minBytes = 100, .checkContent = false};
  const auto logo = PictureFileTest(p.settings->TeamLogoFolder, team.logoFile, logoRule);
  if (logo) {
    h.logoShown = true;
    h.logoFile = logo->path.string();
    h.logoBox = {100, 100, kViewerLogoSize, kViewerLogoSize};
    h.headlineBox = {2 * h.logoBox.left + h.logoBox.width, h.logoBox.top, 0, kViewerHeadlineHeight};
    h.frame = true;
    h.frameBox = {10, 10, windowWidth - scrollBarWidth - 40, h.logoBox.Bottom() + 80 - 10};
    h.firstRowTop = h.logoBox.Bottom() + 80;
  } else {
    h.headlineBox = {100, 100, 0, kViewerHeadlineHeight};
    h.firstRowTop = h.headlineBox.Bottom() + 80;
  }
  h.underline = true;
  h.underlineTop = h.firstRowTop - 40;
}

// The headline box ends at 520, the frame at 620, and the rows start at 700. For a centred
// headline `left` is the middle: a window 12,000 wide with a bar of 255 gives 5745.
void BoxHeader(Program& p, ViewerHeader& h, double windowWidth, double scrollBarWidth) {
  // A headline stored with the report wins over the one built from the box score. One made of
  // blanks alone still counts as stored and then trims to nothing, which leaves the page without a
  // header.
  std::string headline = p.reports->ReportHeadline.empty() ? BoxHeadline(p) : p.reports->ReportHeadline;
  headline = std::string(BothTrim(headline));
  if (headline.empty()) return;
  h.shown = true;
  h.headline = headline;
  h.centred = true;
  h.headlineBox = {windowWidth / 2 - scrollBarWidth, 100, 0, kViewerHeadlineHeight};
  h.frame = true;
  h.frameBox = {10, 10, windowWidth - scrollBarWidth - 40, h.headlineBox.Bottom() + 100 - 10};
  h.firstRowTop = h.frameBox.Bottom() + 80;
}

}  // namespace

bool IsViewerBoxKind(const std::string& kind) {
  return kind == "BOX" || kind == "BOXSCORE" || kind == ".BOXSCORE" || Starts(kind, "BOXSCORE--");
}

bool IsHeadingLine(const std::string& kind, int n, const std::string& text, HeadingRules rules) {
  if (n == 1) return true;
  if (kind == "TEAM-VERSUS-GAME-LOGS") return rules == HeadingRules::Viewer && Starts(LTrim(text), "Date");
  if (kind == "ROSTER") return n == 3;
  if (kind == "DATA") return Starts(text, "Total");
  if (kind == "ALLSTAR") return AllStarHeading(text);
  if (kind == "TEAM" || kind == "TEAM(S)") return TeamHeading(text, rules);
  if (kind == "RECORDS") return RecordsHeading(text);
  if (kind == "LEADERS") return LeadersHeading(n, text, rules);
  if (kind == "STANDINGS") return StandingsHeading(text, rules);
  if (IsViewerBoxKind(kind)) return BoxHeading(n, text, rules);
  return false;
}

bool IsHiddenLine(const std::string& kind, const std::string& text) {
  return !text.empty() && text[0] == '.' && kind != "HIGHLIGHTS";
}

// A window of 10,800 twips gives 10,801 / 7200 * 29 = 43.5, cut to 43, so 44 rows. The extra row
// covers the part left at the bottom.
int RowsForHeight(double heightTwips) { return static_cast<int>(IntFloor((heightTwips + 1) / 7200 * 29)) + 1; }

// The result has 151 characters whatever the line's length; the rows widget measures its text
// width for that count.
std::string RowText(const std::string& line) {
  std::string cut = line.substr(0, std::min(line.size(), kViewerLineWidth));
  cut.resize(kViewerLineWidth, ' ');
  return " " + cut;
}

// A report size of 12 gives 14 points, or 11.2 for "DAILY".
double RowFontPoints(const std::string& kind, int reportFontSize) {
  const double points = reportFontSize + 2;
  return kind == "DAILY" ? points * 0.8 : points;
}

int ScrollMaximum(int lineCount) { return lineCount > 0 ? lineCount : 1; }

int WheelTopLine(int maximum, int item) {
  int m = std::min(maximum, 50);
  if (m <= 0) m = 1;
  long long v = IntFloor(static_cast<double>(maximum) * item / m);
  if (v == 0) v = 1;
  if (v > maximum) v = maximum;
  return static_cast<int>(v);
}

std::string FontSizeCaption(int entry, int currentSize) {
  const int size = FontSizeOfEntry(entry);
  return (size == currentSize ? "> " : "   ") + std::to_string(size);
}

bool CloseTipDue(int closeTipVersion, int editionYear) { return closeTipVersion != CloseTipStamp(editionYear); }

ViewerSize ViewerSizeFor(double screenWidth, double screenHeight) {
  const double share = screenWidth > 2 * screenHeight ? 0.89 : 0.96;
  return {screenWidth * share, screenHeight * 0.93};
}

// For season 1927, "1927 Yankees" stays as it is, while "Yankees" becomes "Yankees 1927", so the
// year is not shown twice.
std::string TeamHeadline(const TeamReportHeader& team) {
  std::string text = "  " + team.teamCaption;
  if (LeadingNumber(team.teamCaption) != team.seasonYear) text += " " + std::to_string(team.seasonYear);
  return text + "  ";
}

// Slots are counted from 1, but the box header's TeamNumber and Runs from 0, hence side - 1 for
// those two. A slot number outside the team table, or a zero team number in the header, gives an
// empty headline.
std::string BoxHeadline(Program& p) {
  const auto& header = p.game->BoxSet.BoxHeaderRecord;
  const auto& teams = p.directory->TeamTable;
  std::array<const TeamRecord*, 3> team{};
  for (int side = 1; side <= 2; ++side) {
    const int number = p.working->SlotTeamNumber[static_cast<std::size_t>(side)];
    if (number < 1 || static_cast<std::size_t>(number) >= teams.size() || header.TeamNumber[static_cast<std::size_t>(side - 1)] == 0)
      return {};
    team[static_cast<std::size_t>(side)] = &teams[static_cast<std::size_t>(number)];
  }
  // Teams of two seasons carry their years.
  const bool mixed = team[1]->TeamSeasonYear != team[2]->TeamSeasonYear;
  std::string text;
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& t = *team[static_cast<std::size_t>(side)];
    if (side == 2) text += " ";
    if (mixed) text += std::to_string(t.TeamSeasonYear) + " ";
    text += Trim(t.TeamCity) + " " + std::to_string(header.Runs[static_cast<std::size_t>(side - 1)]);
  }
  return text;
}

// Rows past the end of the report are still added, without text, so the page has the row count for
// its height.
ViewerPage BuildViewerPage(Program& p, const ViewerInput& in) {
  ViewerPage page;
  const SettingsRecord& s = p.settings->record;
  const std::string& kind = p.reports->ReportKind;
  page.textColor = s.Get(setting::ReportTextColor);
  page.backColor = s.Get(setting::ReportBackColor);
  page.headingTextColor = s.Get(setting::ReportHeadingTextColor);
  page.headingBackColor = s.Get(setting::ReportHeadingBackColor);
  // One empty element stands in for a missing or empty report. It keeps `count` at 0 instead of -1
  // and leaves lines[0] readable.
  static const std::vector<std::string> kNoLines(1);
  const std::vector<std::string>& lines = in.lines != nullptr && !in.lines->empty() ? *in.lines : kNoLines;
  const int count = static_cast<int>(lines.size()) - 1;
  page.scrollMaximum = ScrollMaximum(count);

  if (kind == "TEAM") {
    TeamHeader(p, page.header, in.windowWidth, in.scrollBarWidth);
  } else if (IsViewerBoxKind(kind)) {
    BoxHeader(p, page.header, in.windowWidth, in.scrollBarWidth);
  }

  const double points = RowFontPoints(kind, s.Get(setting::ReportFontSize));
  const int rows = RowsForHeight(in.windowHeight);
  for (int k = 1; k <= rows; ++k) {
    ViewerRow row;
    row.line = in.topLine + k - 1;
    row.points = points;
    if (row.line >= 0 && row.line <= count) {
      const std::string& line = lines[static_cast<std::size_t>(row.line)];
      // A hidden line keeps its row, with neither text nor heading band, so the lines below it do
      // not move up.
      if (!IsHiddenLine(kind, line)) {
        row.text = RowText(line);
        row.heading = row.line >= 1 && IsHeadingLine(kind, row.line, line);
      }
    }
    page.rows.push_back(std::move(row));
  }
  return page;
}

}  // namespace bb

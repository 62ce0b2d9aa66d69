#include "reports/box_view_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/session/game_state.h"
#include <cstdlib>
#include <filesystem>
#include "program/directory_state.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "season/scheduled/shown_date.h"

namespace bb {
namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

int Count(const BoxTextLines* lines) { return lines == nullptr || lines->empty() ? 0 : static_cast<int>(lines->size()) - 1; }
const std::string& LineOf(const BoxTextLines* lines, int n) {
  static const std::string none;
  return n >= 1 && n <= Count(lines) ? (*lines)[U(n)] : none;
}

std::string LeftTrim(const std::string& s) {
  const auto at = s.find_first_not_of(' ');
  return at == std::string::npos ? std::string() : s.substr(at);
}

double BattingWidth(const std::string& h) {
  if (h == "E") return 0.016;
  if (h == "H" || h == "R" || h == "K" || h == "W" || h == "A") return 0.021;
  if (h == "PO" || h == "HR" || h == "AB") return 0.028;
  if (h == "RBI" || h == "LOB") return 0.033;
  if (h == "Avg") return 0.038;
  if (h == "OPS") return 0.041;
  return 0.025;
}

double PitchingWidth(const std::string& h) {
  if (h == "EPC") return 0.065;
  if (h == "Ct" || h == "S" || h == "ER" || h == "HR" || h == "BF") return 0.03;
  if (h == "IP" || h == "Stf" || h == "GSc") return 0.035;
  if (h == "ERA") return 0.047;
  return 0.025;
}

// The drawing: the cell pool with its counter, the position of the next cell and
// the row step.
class Surface {
 public:
  Surface(const BoxViewInput& in, BoxDrawing& out) : in_(in), out_(out), W(in.surfaceWidth) {
    out_.fontPoints = BoxFontPoints(W, in.fontSize);
    out_.labelHeight = BoxLabelHeight(out_.fontPoints);
    out_.lineHeight = out_.labelHeight + 30;
    step = out_.lineHeight;
  }

  // The next cell of the pool (the counter stops at the pool's end, so later items
  // of an overlong drawing write over the last cell).
  BoxCell& Next() {
    if (counter_ < kBoxCellCapacity) ++counter_;
    if (U(counter_) > pool_.size()) pool_.resize(U(counter_));
    out_.cellsUsed = std::max(out_.cellsUsed, counter_);
    BoxCell& c = pool_[U(counter_ - 1)];
    c = BoxCell{};
    c.rect.height = out_.labelHeight;
    return c;
  }
  // A cell placed at (left, top).
  BoxCell& Put(double left, double width, const std::string& text, BoxAlign align) {
    BoxCell& c = Next();
    c.text = text;
    c.rect.left = left;
    c.rect.top = top;
    c.rect.width = width;
    c.align = align;
    last_ = {left, width};
    return c;
  }
  // A cell right of the one before, one gap away.
  BoxCell& Beside(double width, const std::string& text, BoxAlign align) {
    return Put(last_.first + last_.second + gap, width, text, align);
  }
  void Highlight(BoxCell& c, int side) {
    c.role = BoxCellRole::Team;
    c.side = side;
    if (side >= 1 && side <= 2) BoxHighlightColours(in_.colourScheme, in_.teams[U(side - 1)], c.fore, c.back);
  }
  void Banner(const std::string& text) {
    BoxCell& c = Put(0.01 * W, 0.98 * W, text, BoxAlign::Centre);
    c.role = BoxCellRole::Banner;
    c.fore = kBoxWhite;
    c.back = kBoxBlack;
  }
  void Restart() { counter_ = 0; }
  int Counter() const { return counter_; }
  // The top of the last cell drawn (the next row's top when none is).
  double LastTop() const { return counter_ > 0 ? pool_[U(counter_ - 1)].rect.top : top; }
  double HighestTop() const {
    double t = 0;
    for (int k = 0; k < counter_; ++k) t = std::max(t, pool_[U(k)].rect.top);
    return t;
  }
  void Finish() {
    out_.cells.assign(pool_.begin(), pool_.begin() + counter_);
    for (BoxCell& c : out_.cells) {
      const std::string t = TrimBlanks(c.text);
      if (!t.empty() && t[0] == ',') c.text = "     " + LeftTrim(t.substr(1));
      out_.contentBottom = std::max(out_.contentBottom, c.rect.top + 1.2 * c.rect.height);
    }
  }

  const BoxViewInput& in_;
  BoxDrawing& out_;
  double W;
  double top = 100;
  double gap = 40;
  double step = 0;

 private:
  std::vector<BoxCell> pool_;
  int counter_ = 0;
  std::pair<double, double> last_{0, 0};
};

void DrawBatting(Surface& s) {
  const BoxBattingText t = ParseBoxBatting(*s.in_.lines);
  const double W = s.W;
  s.gap = 20;
  const double rowTop = s.top;
  const std::array<double, 2> leftEdge{0.01 * W, 0.505 * W};
  std::array<std::vector<double>, 2> widths;
  for (int side = 1; side <= 2; ++side) {
    const BoxBattingSide& b = t.sides[U(side - 1)];
    s.top = rowTop;
    s.Highlight(s.Put(leftEdge[U(side - 1)], 0.12 * W, " " + s.in_.teams[U(side - 1)].city, BoxAlign::Left), side);
    for (std::size_t k = 0; k < b.headings.size(); ++k) {
      if (!b.room[k]) {
        widths[U(side - 1)].push_back(0);
        continue;
      }
      const double w = BattingWidth(b.trimmed[k]) * W;
      widths[U(side - 1)].push_back(w);
      s.Highlight(s.Beside(w, b.headings[k], BoxAlign::Right), side);
    }
  }
  const double firstRow = rowTop + s.step;
  for (int side = 1; side <= 2; ++side) {
    const BoxBattingSide& b = t.sides[U(side - 1)];
    s.top = firstRow;
    for (const BoxTextRow& row : b.rows) {
      s.Highlight(s.Put(leftEdge[U(side - 1)], 0.12 * W, row.name, BoxAlign::Left), side);
      for (std::size_t k = 0; k < row.cells.size(); ++k) {
        BoxCell& c = s.Beside(widths[U(side - 1)][k], row.cells[k], BoxAlign::Right);
        if (row.totals) s.Highlight(c, side);
      }
      s.top += s.step;
    }
  }
  s.gap = 45;
}

// Returns the line where the pitching rows ended.
int DrawPitching(Surface& s) {
  const BoxPitchingText t = ParseBoxPitching(*s.in_.lines);
  const double W = s.W;
  const double left = 0.168 * W;
  for (int side = 1; side <= 2; ++side) {
    const BoxPitchingSide& b = t.sides[U(side - 1)];
    s.Highlight(s.Put(left, 0.16 * W, " " + s.in_.teams[U(side - 1)].city, BoxAlign::Left), side);
    std::vector<double> widths;
    for (std::size_t k = 0; k < b.headings.size(); ++k) {
      widths.push_back(PitchingWidth(b.trimmed[k]) * W);
      s.Highlight(s.Beside(widths.back(), b.headings[k], BoxAlign::Right), side);
    }
    s.top += s.step;
    for (const BoxTextRow& row : b.rows) {
      s.Highlight(s.Put(left, 0.16 * W, row.name, BoxAlign::Left), side);
      for (std::size_t k = 0; k < row.cells.size(); ++k) {
        BoxCell& c = s.Beside(widths[k], row.cells[k], BoxAlign::Right);
        if (row.totals) s.Highlight(c, side);
      }
      s.top += s.step;
    }
    s.top += s.step;
  }
  return t.endLine;
}

void DrawNotes(Surface& s, int pitchingEndLine) {
  const std::array<std::string, 2> abbreviations{s.in_.teams[0].abbreviation, s.in_.teams[1].abbreviation};
  const BoxNotesText t = ParseBoxNotes(*s.in_.lines, pitchingEndLine, abbreviations);
  const double W = s.W;
  const double left = 0.175 * W;
  for (const BoxNoteRow& row : t.rows) {
    s.top += row.gapBefore * s.step;
    BoxCell& code = s.Put(left, 0.07 * W, row.code, BoxAlign::Right);
    code.role = BoxCellRole::Code;
    code.fore = kBoxWhite;
    code.back = kBoxBlack;
    if (row.team != 0) {
      s.Highlight(code, row.team);
      code.role = BoxCellRole::Code;
    }
    s.Beside(0.6 * W, row.text, BoxAlign::Left);
    s.top += s.step;
  }
}

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }
bool Begins(const std::string& s, const std::string& with) { return !with.empty() && s.compare(0, with.size(), with) == 0; }
bool EndsWith(const std::string& s, const std::string& with) {
  return s.size() >= with.size() && s.compare(s.size() - with.size(), with.size(), with) == 0;
}

// The play-by-play log: a heading row, then a row per play (each cell carrying the
// play's number, for the film) and the log's narration lines.
void DrawPlayByPlay(Surface& s) {
  const BoxTextLines& lines = *s.in_.lines;
  const int count = Count(&lines);
  int heading = 0;
  for (int n = 1; n <= count; ++n)
    if (Begins(TrimBlanks(lines[U(n)]), "Inn Out")) heading = n;
  if (heading == 0) return;
  const double W = s.W, left = 0.03 * W;
  auto band = [&](BoxCell& c) {
    c.role = BoxCellRole::Banner;
    c.fore = kBoxWhite;
    c.back = kBoxBlack;
  };
  band(s.Put(left, 0.03 * W, "Inn", BoxAlign::Centre));
  for (const char* h : {"Out", "B-S", "On"}) band(s.Beside(0.03 * W, h, BoxAlign::Centre));
  band(s.Beside(0.08 * W, TrimBlanks(s.in_.teams[0].abbreviation) + "-" + TrimBlanks(s.in_.teams[1].abbreviation), BoxAlign::Centre));
  band(s.Beside(0.75 * W, " Play Result", BoxAlign::Left));
  s.top += s.step;
  int play = 0;
  const std::string homeCity = TrimBlanks(s.in_.teams[1].city);
  for (int n = heading + 1; n <= count; ++n) {
    const std::string& line = lines[U(n)];
    const std::string trimmed = TrimBlanks(line);
    if (trimmed.empty()) break;
    if (Begins(trimmed, "---")) continue;
    if (!Blank(Mid(line, 1, 10))) {
      ++play;
      const std::array<std::pair<int, int>, 4> small{{{1, 2}, {6, 1}, {9, 4}, {13, 4}}};
      bool first = true;
      for (const auto& [c, n2] : small) {
        const std::string text = TrimBlanks(Mid(line, c, n2)) + " ";
        BoxCell& cell = first ? s.Put(left, 0.03 * W, text, BoxAlign::Centre) : s.Beside(0.03 * W, text, BoxAlign::Centre);
        cell.playNumber = play;
        first = false;
      }
      s.Beside(0.08 * W, TrimBlanks(Mid(line, 18, 8)) + " ", BoxAlign::Centre).playNumber = play;
      s.Beside(0.75 * W, " " + TrimBlanks(Mid(line, 27, 120)) + " ", BoxAlign::Left).playNumber = play;
    } else if (Begins(trimmed, ">")) {
      s.Put(left + 0.2 * W + 5 * s.gap, 0.75 * W, " " + trimmed, BoxAlign::Left);
    } else {
      // A half-inning's heading, in the batting team's colours.
      BoxCell& c = s.Put(left, 8 + 4 * s.gap + 0.2 * W, " " + trimmed, BoxAlign::Left);
      s.Highlight(c, !homeCity.empty() && EndsWith(trimmed, homeCity) ? 2 : 1);
    }
    s.top += s.step;
  }
}

// One side's score sheet, block by block, then both teams' pitcher lists.
void DrawScoreSheet(Surface& s, int side) {
  const BoxTextLines& lines = *s.in_.lines;
  const int count = Count(&lines);
  const double W = s.W, left = 0.1 * W;
  const std::string name = TrimBlanks(s.in_.teams[U(side - 1)].city);
  const std::string other = TrimBlanks(s.in_.teams[U(2 - side)].city);
  auto named = [&](const std::string& line, const std::string& n) {
    return !n.empty() && (Begins(TrimBlanks(line), n) || Mid(line, 6, static_cast<int>(n.size())) == n);
  };
  auto findStart = [&](const std::string& n) {
    for (int k = 1; k <= count; ++k)
      if (Mid(lines[U(k)], 24, 3) == "Ab1" && named(lines[U(k)], n)) return k;
    return 0;
  };
  int start = findStart(name);
  if (start == 0 && name.size() > 7) start = findStart(name.substr(0, 7));
  if (start == 0) return;
  int end = 0;
  const std::string otherKey = other.substr(0, std::min<std::size_t>(13, other.size()));
  for (int k = start + 1; k <= count && end == 0; ++k)
    if (named(lines[U(k)], otherKey)) end = k - 1;
  if (end == 0) return;
  const double column = 0.13 * W;
  for (int k = start; k <= end; ++k) {
    const std::string& line = lines[U(k)];
    const bool headingLine = named(line, name) || Begins(TrimBlanks(line), "Ab");
    if (headingLine) {
      if (Mid(line, 26, 1) != "1") s.top += s.step / 2;
      s.Highlight(s.Put(left, column, " " + name, BoxAlign::Left), side);
      for (int b = 1; b <= 6; ++b) {
        const int at = 21 * (b - 1) + 24;
        if (Mid(line, at, 2) == "Ab") s.Highlight(s.Put(left + b * (s.gap + column), column, "     " + Mid(line, at, 3), BoxAlign::Left), side);
      }
    } else if (!Blank(line)) {
      s.Highlight(s.Put(left, column, " " + Mid(line, 1, 21), BoxAlign::Left), side);
      for (int b = 1; b <= 6; ++b) {
        const int at = 21 * (b - 1) + 24;
        if (Blank(Mid(line, at - 1, 4))) continue;
        const std::string cell = Mid(line, at - 2, 18);
        const std::string t = TrimBlanks(cell);
        const std::string lead = t.size() >= 2 && t[1] == '>' ? "" : "  ";
        s.Put(left + b * (s.gap + column), column, lead + " " + cell, BoxAlign::Left);
      }
    }
    s.top += s.step;
  }
  // The pitcher lists: the opponents' first, then the side's own.
  for (int team : {3 - side, side}) {
    const std::string city = TrimBlanks(s.in_.teams[U(team - 1)].city);
    const std::string key = city.substr(0, std::min<std::size_t>(13, city.size()));
    int heading = 0;
    for (int k = 1; k <= count; ++k) {
      const std::string t = TrimBlanks(lines[U(k)]);
      if (!key.empty() && Begins(t, key) && EndsWith(t, "OUT")) heading = k;
    }
    if (heading == 0) return;
    s.top += s.step / 2;
    for (int k = heading; k <= count && !Blank(lines[U(k)]); ++k) {
      const std::string& line = lines[U(k)];
      if (k == heading) {
        s.Highlight(s.Put(left, 0.11 * W, " " + city, BoxAlign::Left), team);
        s.Highlight(s.Beside(0.07 * W, " IN", BoxAlign::Left), team);
        s.Highlight(s.Beside(0.07 * W, " OUT", BoxAlign::Left), team);
      } else {
        s.Highlight(s.Put(left, 0.11 * W, " " + Mid(line, 1, 15), BoxAlign::Left), team);
        s.Beside(0.07 * W, " " + TrimBlanks(Mid(line, 16, 7)), BoxAlign::Left);
        s.Beside(0.07 * W, " " + TrimBlanks(Mid(line, 24, 7)), BoxAlign::Left);
      }
      s.top += s.step;
    }
  }
}

// The recap in rows of cells: the heading, the half-inning and note rows (side,
// inning and text), the batter and pitcher rows (side and text), each row a label
// height less 7 below the one before, the sections set off by half a row.
void DrawRecap(Surface& s) {
  if (s.in_.recap == nullptr || s.in_.recap->empty()) return;
  const double W = s.W, H = s.out_.labelHeight, x0 = 0.05 * W;
  const std::vector<RecapLine>& lines = *s.in_.recap;
  BoxCell& heading = s.Put(x0, 0.905 * W, lines.front().text, BoxAlign::Centre);
  heading.role = BoxCellRole::Banner;
  heading.fore = kBoxWhite;
  heading.back = kBoxBlack;
  bool firstInningRow = true, firstBatter = true;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const RecapLine& l = lines[k];
    const bool inningRow = l.kind == RecapLine::Kind::HalfInning || l.kind == RecapLine::Kind::Note;
    double step = H - 7;
    if (inningRow && firstInningRow) step += H / 2, firstInningRow = false;
    if (l.kind == RecapLine::Kind::Batter && firstBatter) step += H / 2, firstBatter = false;
    if (l.kind == RecapLine::Kind::Winner) step = 1.5 * H - 7;
    s.top += step;
    const std::string abbreviation = l.side >= 1 && l.side <= 2 ? TrimBlanks(s.in_.teams[U(l.side - 1)].abbreviation) : "";
    BoxCell& side = s.Put(x0, 0.04 * W, abbreviation, BoxAlign::Centre);
    s.Highlight(side, l.side);
    if (inningRow) {
      BoxCell& inning = s.Put(x0 + 0.04 * W - 7, 0.035 * W, l.inningCell, BoxAlign::Right);
      s.Put(inning.rect.left + inning.rect.width - 7, 0.83 * W, l.text, BoxAlign::Left);
    } else {
      s.Put(x0 + 0.04 * W, 0.865 * W, l.text, BoxAlign::Left);
    }
  }
}

// The film's pages as text, in three columns of innings; a message when there is
// no film to show.
void DrawFilm(Surface& s) {
  const BoxViewInput& in = s.in_;
  const double W = s.W;
  double left = 0.006 * W;
  s.top = 100;
  auto message = [&](const char* text) {
    const double centre = in.gridCentre >= 0 ? in.gridCentre : W / 2;
    BoxCell& c = s.Put(centre - 0.25 * W, 0.5 * W, text, BoxAlign::Centre);
    c.role = BoxCellRole::Banner;
    c.fore = kBoxWhite;
    c.back = kBoxBlack;
  };
  if (in.film == nullptr) return;
  if (in.film->state == BoxFilm::State::InGame) return message(kFilmInGameText);
  if (in.film->state == BoxFilm::State::Missing) return message(kFilmMissingText);
  const double step = s.out_.labelHeight - 7;
  int side = 1, lastInning = 0, lastOuts = -1;
  for (const FilmPageRecord& page : in.film->pages) {
    if (!FilmPageMatches(page, in.search)) continue;
    const FilmTitleFacts f = ReadFilmTitle(page.FilmPageTitle);
    if (lastOuts == 2 && f.outs == 0) side = 3 - side;
    const bool newInning = f.inning != lastInning;
    if (newInning) side = 1;
    if (newInning && FilmColumnBreak(f.inning, in.savedInning)) {
      s.top = 100;
      left += 0.006 * W + 0.325 * W;
    }
    lastInning = f.inning;
    lastOuts = f.outs;
    if (s.top > 300) s.top += 150;
    if (s.Counter() >= kBoxFilmCellStop) return;
    BoxCell& title = s.Put(left, 0.325 * W, " " + TrimBlanks(page.FilmPageTitle), BoxAlign::Centre);
    title.role = BoxCellRole::Team;
    title.side = side;
    if (in.colourScheme == 0) {
      title.fore = in.headerTeams[U(side - 1)].fore;
      title.back = in.headerTeams[U(side - 1)].back;
    } else {
      title.fore = kBoxWhite;
      title.back = kBoxBlack;
    }
    s.top += step;
    for (int k = 0; k < 30 && k < static_cast<int>(page.FilmPageLines.size()); ++k) {
      const std::string& line = page.FilmPageLines[U(k)];
      const std::string t = TrimBlanks(line);
      if (t.size() <= 2 || line.empty() || line[0] == ' ') continue;
      if (s.Counter() >= kBoxFilmCellStop) return;
      // A film line too long for its column shows whole in its tooltip.
      s.Put(left, 0.325 * W, " " + t, BoxAlign::Left).tip = " " + t + " ";
      s.top += step;
    }
  }
}

void DrawComplete(Surface& s) {
  const std::vector<std::string> banners = BoxBanners(*s.in_.lines);
  for (std::size_t k = 0; k < banners.size(); ++k) {
    if (k > 0) s.top += s.step;
    s.Banner(banners[k]);
  }
  s.top += 2 * s.step;
  DrawBatting(s);
  s.top = s.HighestTop() + 3 * s.step;
  const int end = DrawPitching(s);
  s.top += 2 * s.step;
  DrawNotes(s, end);
  for (int side = 1; side <= 2; ++side) {
    s.top += 2 * s.step;
    DrawScoreSheet(s, side);
  }
  s.top += 2 * s.step;
  DrawRecap(s);
  s.top = s.LastTop() + 2 * s.step;
  DrawPlayByPlay(s);
}

}  // namespace

std::array<std::string, 9> BoxButtonCaptions(const std::string& visitorAbbreviation, const std::string& homeAbbreviation) {
  return {"Complete", "Batting", "Pitching", "Misc", "Scoresheet-" + TrimBlanks(visitorAbbreviation),
          "Scoresheet-" + TrimBlanks(homeAbbreviation), "Recap", "Play-By-Play", "Film"};
}

void BoxHighlightColours(int scheme, const BoxTeamView& team, std::int32_t& fore, std::int32_t& back) {
  switch (scheme) {
    case 0:
      fore = team.fore;
      back = team.back;
      return;
    case 1:
      fore = kBoxWhite;
      back = kBoxBlack;
      return;
    case 2:
      fore = kBoxWhite;
      back = kBoxNavy;
      return;
    default:
      return;
  }
}

double BoxFontPoints(double surfaceWidth, int fontSize) {
  if (fontSize > 2 || fontSize < 0) fontSize = 0;
  return std::max(4.0, 9.6 * surfaceWidth / 14678 + 2 * fontSize - 2);
}

double BoxLabelHeight(double fontPoints) { return fontPoints * 23.75 * 1.1; }

BoxDrawing DrawBoxView(const BoxViewInput& in) {
  BoxDrawing out;
  Surface s(in, out);
  if (Count(in.lines) == 0) return out;
  const std::string& caption = in.caption;
  if (caption == "Complete") {
    DrawComplete(s);
  } else if (caption == "Batting") {
    s.top += s.step;
    DrawBatting(s);
  } else if (caption == "Pitching") {
    s.top += s.step;
    DrawPitching(s);
  } else if (caption == "Misc") {
    // The notes begin where the pitching tables end, so those are laid out first
    // and then drawn over.
    const int end = DrawPitching(s);
    s.Restart();
    s.top = 100 + s.step;
    DrawNotes(s, end);
  } else if (caption.rfind("Scoresheet-", 0) == 0) {
    // Two teams of one abbreviation both show the visitors' sheet.
    const auto captions = BoxButtonCaptions(in.teams[0].abbreviation, in.teams[1].abbreviation);
    const int side = caption == captions[4] ? 1 : caption == captions[5] ? 2 : 0;
    if (side != 0) {
      s.top += s.step;
      DrawScoreSheet(s, side);
    }
  } else if (caption == "Play-By-Play") {
    s.top += s.step;
    DrawPlayByPlay(s);
  } else if (caption == "Recap") {
    s.top += s.step;
    DrawRecap(s);
  } else if (caption == "Film") {
    out.searchShown = true;
    DrawFilm(s);
  }
  s.Finish();
  return out;
}

const BoxCell* BoxCellAt(const BoxDrawing& d, double x, double y) {
  const BoxCell* hit = nullptr;
  for (const BoxCell& c : d.cells)
    if (x >= c.rect.left && x < c.rect.left + c.rect.width && y >= c.rect.top && y < c.rect.top + c.rect.height) hit = &c;
  return hit;
}

BoxSurfaceSize BoxSurfaceFor(double contentBottom, double viewportHeight, double logoHeight) {
  BoxSurfaceSize z;
  const double h = logoHeight;
  z.logoTop = contentBottom + 0.2 * h;
  // A short page keeps the logo at the bottom of the viewport.
  if (contentBottom + 1.4 * h < viewportHeight - 1.2 * h) z.logoTop = viewportHeight - 1.2 * h;
  z.surfaceHeight = z.logoTop + 2 * h;
  z.scrollMaximum = std::max(1, static_cast<int>(std::lround((z.surfaceHeight - viewportHeight) / 150)));
  return z;
}

std::string BoxViewHeadline(const std::array<BoxTeamView, 2>& teams, const std::array<int, 2>& runs, bool mixedSeasons) {
  std::string text;
  for (int side = 0; side < 2; ++side) {
    if (side == 1) text += " ";
    if (mixedSeasons) text += std::to_string(teams[U(side)].seasonYear) + " ";
    text += TrimBlanks(teams[U(side)].city) + " " + std::to_string(runs[U(side)]);
  }
  return TrimBlanks(text);
}

BoxHeaderBand BuildBoxHeaderBand(const BoxHeaderInput& in) {
  BoxHeaderBand b;
  b.headline = BoxViewHeadline(in.teams, in.runs, in.mixedSeasons);
  for (int side = 0; side < 2; ++side) {
    b.record[U(side)] = in.liveRecords ? in.liveRecordText[U(side)]
                                       : LineScoreRecord(LineOf(in.lines, side + 2), in.teams[U(side)].city);
    b.teamText[U(side)] = TrimBlanks(in.teams[U(side)].city) + "\n" + b.record[U(side)];
  }
  // Wider windows give the R, H and E headings more room in front.
  const double shape = in.windowWidth / (in.windowHeight + 1);
  const std::string lead = shape > 2.2 ? "   " : shape > 1.9 ? "  " : shape > 1.35 ? " " : "";
  if (in.playoff) b.cornerText = "Playoff Game " + std::to_string(in.playoffGameIndex + 1);
  const double scale = in.windowWidth / 26496;
  BoxGridColumn teams;
  std::string first = LeftTrim(Mid(LineOf(in.lines, 2), 1, 30));
  teams.width = std::min(3800.0, 185.0 * static_cast<double>(first.size()));
  for (int side = 0; side < 2; ++side) teams.cells[U(side)] = "  " + Mid(LeftTrim(LineOf(in.lines, side + 2)), 1, 29);
  if (TrimBlanks(teams.cells[0]).empty())
    for (int side = 0; side < 2; ++side) teams.cells[U(side)] = "  " + LeftTrim(Mid(LineOf(in.lines, side + 3), 1, 30));
  teams.heading = b.cornerText;
  b.grid.push_back(teams);
  const int innings = std::clamp(in.savedInning, 0, 50);
  for (int c = 1; c <= innings; ++c) {
    BoxGridColumn col;
    col.heading = std::to_string(c % 10);
    for (int side = 0; side < 2; ++side) col.cells[U(side)] = " " + std::to_string(in.runsByInning[U(side)][U(c)]);
    // The home team's last half not played: it led after the visitors' last turn.
    if (c == innings && in.runsByInning[1][U(c)] == 0 && in.runs[1] > in.runs[0]) col.cells[1] = "-";
    col.width = (c >= 4 && (c - 4) % 3 == 0) ? 500 : 350;
    b.grid.push_back(col);
  }
  const std::array<std::pair<std::string, double>, 3> totals{{{"  R", 505}, {" H", 465}, {" E", 430}}};
  const std::array<const std::array<int, 2>*, 3> values{&in.runs, &in.hits, &in.errors};
  for (std::size_t k = 0; k < 3; ++k) {
    BoxGridColumn col;
    col.heading = lead + totals[k].first;
    for (int side = 0; side < 2; ++side) col.cells[U(side)] = " " + std::to_string((*values[k])[U(side)]);
    col.width = totals[k].second;
    b.grid.push_back(col);
  }
  BoxGridColumn spacer;
  spacer.width = 150;
  b.grid.push_back(spacer);
  for (BoxGridColumn& col : b.grid) {
    col.width = std::nearbyint(col.width * scale);
    b.gridWidth += col.width;
  }
  if (!in.monthName.empty()) b.dateText = in.monthName + " " + std::to_string(in.gameDay);
  b.prevNextShown = in.rosterBoxTab;
  return b;
}

BoxListMove BoxPrevNextMove(int sortOrder, bool previous, int entry, int entryCount) {
  BoxListMove m;
  m.entry = entry;
  if (sortOrder != 0 && sortOrder != 1) return m;
  // Order 0 lists the newest game first, so the previous game is further down.
  const bool down = (sortOrder == 0) == previous;
  const int next = down ? entry + 1 : entry - 1;
  if (next < 0 || next >= entryCount) {
    m.message = previous ? "This is the first game!" : "This is the last game!";
    return m;
  }
  m.moves = true;
  m.entry = next;
  return m;
}

std::string BoxscoreInformationText(const BoxTextRecord& t) {
  auto field = [](const std::string& s, std::size_t width) {
    std::string f = s.substr(0, std::min(s.size(), width));
    f.resize(width, ' ');
    return f;
  };
  std::string completed = field(t.WrittenOnDate, 12);
  std::string host = field(t.HostTeamName, 15);
  std::string edition = field(t.VersionStamp, 40);
  const std::string trimmedEdition = TrimBlanks(edition);
  const std::string year = trimmedEdition.size() >= 4 ? trimmedEdition.substr(trimmedEdition.size() - 4) : trimmedEdition;
  if (std::strtol(year.c_str(), nullptr, 10) < 2000) edition = "N/A";
  if (TrimBlanks(host).size() < 3) host = "N/A";
  if (t.IdentificationMarker != 99) host = edition = "N/A";
  return "Game Completed: " + completed + "\r" + "Game Host: " + host + "\r" + "Game Edition: " + edition + "\r";
}

namespace {

BoxTeamView TeamViewOf(Program& p, int side) {
  BoxTeamView v;
  const int number = p.working->SlotTeamNumber[U(side)];
  const auto& teams = p.directory->TeamTable;
  if (number < 1 || U(number) >= teams.size()) return v;
  const TeamRecord& t = teams[U(number)];
  v.city = t.TeamCity;
  v.city.resize(15, ' ');
  v.abbreviation = t.TeamAbbreviation;
  v.seasonYear = t.TeamSeasonYear;
  v.fore = t.HomeForeColor;
  v.back = t.HomeBackColor;
  return v;
}

}  // namespace

void ReloadBoxTeams(Program& p) {
  WorkingSet& w = *p.working;
  auto& teams = p.directory->TeamTable;
  const bool exhibition = p.session.GameInProgress == "Y" && p.session.GameKind == "E";
  bool unreadable = false;
  for (int side = 1; side <= 2; ++side) {
    const int number = w.SlotTeamNumber[U(side)];
    if (number >= 1 && U(number) < teams.size() && teams[U(number)].HomeForeColor == teams[U(number)].HomeBackColor)
      unreadable = true;
  }
  if (!exhibition && !unreadable) return;
  for (int side = 1; side <= 2; ++side) {
    const int number = w.SlotTeamNumber[U(side)];
    if (number < 1 || U(number) >= teams.size()) continue;
    std::filesystem::path folder = p.folders.ActiveLeagueFolder;
    if (exhibition) {
      // Each side of an exhibition game may come from a league of its own.
      std::string& own = p.reports->SideLeagueFolder[U(side)];
      if (own.size() < 10) own = folder.string();
      folder = own;
    }
    Bytes record;
    if (ReadRecord(InFolder(folder, kTeamFileName), number, kTeamRecordLength, record) == kTeamRecordLength)
      teams[U(number)] = DecodeTeamRecord(record);
  }
}

BoxViewInput BoxViewInputFor(Program& p, const BoxTextLines& lines, double surfaceWidth) {
  BoxViewInput in;
  const SettingsRecord& s = p.settings->record;
  in.lines = &lines;
  in.surfaceWidth = surfaceWidth;
  in.fontSize = s.Get(setting::BoxFontSize);
  in.colourScheme = s.Get(setting::BoxColorScheme);
  for (int side = 1; side <= 2; ++side) in.teams[U(side - 1)] = TeamViewOf(p, side);
  const BoxScoreHeaderRecord& h = p.game->BoxSet.BoxHeaderRecord;
  in.savedInning = h.SavedInning;
  for (int side = 0; side < 2; ++side) {
    const int number = h.TeamNumber[U(side)];
    if (number >= 1 && U(number) < p.directory->TeamTable.size()) {
      in.headerTeams[U(side)].fore = p.directory->TeamTable[U(number)].HomeForeColor;
      in.headerTeams[U(side)].back = p.directory->TeamTable[U(number)].HomeBackColor;
    }
  }
  const int tab = std::clamp<int>(s.Get(setting::BoxTab), 1, 9);
  in.caption = BoxButtonCaptions(in.teams[0].abbreviation, in.teams[1].abbreviation)[U(tab - 1)];
  return in;
}

BoxHeaderInput BoxHeaderInputFor(Program& p, const BoxTextLines& lines, double windowWidth, double windowHeight) {
  BoxHeaderInput in;
  const BoxScoreHeaderRecord& h = p.game->BoxSet.BoxHeaderRecord;
  in.lines = &lines;
  for (int side = 1; side <= 2; ++side) in.teams[U(side - 1)] = TeamViewOf(p, side);
  in.mixedSeasons = ShowTeamSeasonYears(p) == 1;
  for (int side = 0; side < 2; ++side) {
    in.runs[U(side)] = h.Runs[U(side)];
    in.hits[U(side)] = h.Hits[U(side)];
    in.errors[U(side)] = h.Errors[U(side)];
    for (int inning = 1; inning <= 50; ++inning) in.runsByInning[U(side)][U(inning)] = h.RunsByInning[BoxSideInning(side + 1, inning)];
  }
  in.savedInning = h.SavedInning;
  in.playoff = h.PlayoffFlag.size() >= 1 && h.PlayoffFlag.back() == 'Y';
  in.playoffGameIndex = h.PlayoffGamesPlayed;
  const auto& months = p.settings->tables.MonthFullNames;
  if (h.GameMonth >= 1 && h.GameMonth < months.size()) in.monthName = months[h.GameMonth];
  in.gameDay = h.GameDay;
  in.windowWidth = windowWidth;
  in.windowHeight = windowHeight;
  in.rosterBoxTab = p.reports->BoxOpenedFromRoster == 1;
  return in;
}

}  // namespace bb

// The frame every panel of the opening page's right-hand picture is laid out in:
// the running label, row, picture and frame counters the painters advance, the
// layout steps they repeat (heading, row start, next column, gap), the standard
// player row, and the routines that frame a block, lay out a player row's first
// labels, finish it with its links, colours and the leader's photo, show a team's
// logo beside a list, and show the favourite team's logo and coach photo.
//
// Positions are kept as exact twips while a panel is laid out, since each label is
// placed from the one before it; the display list gets them rounded to whole twips.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "page/page_model.h"

namespace bb {

struct Program;

// The panel's shape: the widths the label and picture sizes are fractions of.
struct PanelMetrics {
  double newsWidth = 7000;    // the standings picture's width (unit of label widths)
  double leaderWidth = 7000;  // the panel's width (unit of leader photo sizes)
  double labelHeight = kPageLabelHeight;
  // The top of the panel's choice list inside the panel (the favourite logo sits
  // above it).
  double choiceListTop = 9000;
};

// The size of the favourite team's logo (the coach photo takes its height).
inline constexpr double kTeamImageSide = 1100;

class PanelFrame {
 public:
  PanelFrame(Program& p, OpeningPageModel& page, const PanelMetrics& metrics);

  // Shared values the painters set before a routine and read after it.
  int LeaderLabelIndex = 0;
  int LeaderRowNumber = 0;
  int LeaderImageIndex = 0;
  int LeaderBorderIndex = 0;
  double RowOverlap = 9;
  double CurrentLeft = 141;
  double CurrentTop = 0;
  int RosterIndex = 0;
  int WorkTeamNumber = 0;
  int PanelTeamNumber = 0;

  const PanelMetrics& Metrics() const { return m_; }
  Program& program() { return p_; }
  OpeningPageModel& page() { return page_; }

  // Stage one of a paint: every label blank, black on white, not bold and
  // left-aligned (each stays as visible as it was), the links erased, the counters
  // at 0, the frames hidden off the panel, the favourite team's pictures hidden.
  void Reset();
  // Stage three: labels 1..LeaderLabelIndex shown and the rest hidden, the pictures
  // after LeaderImageIndex hidden, then leader pictures that reach too high or are
  // too tall shrunk, each keeping its bottom.
  void Finish();

  // The label at `index` (1..1000) in the panel.
  DisplayItem& Label(int index);
  // The exact place of a label while the panel is laid out.
  struct Place {
    double left = 0, top = 0, width = 0, height = kPageLabelHeight;
  };
  const Place& PlaceOf(int index) const { return places_[Clamp(index)]; }

  // Layout steps. Each takes the next label (a painter's first heading starts at 1).
  // A heading: centred, bold, white on black, `width` twips wide, at the current
  // left and top.
  DisplayItem& Heading(const std::string& caption, double width, bool first = false);
  // A column heading: white on black, not bold, the next column of the heading row.
  DisplayItem& ColumnHeading(const std::string& caption, double width, TextAlign align);
  // The first label of a row: under the label before it (less the row overlap), at
  // the current left.
  DisplayItem& RowStart(const std::string& caption, double width, TextAlign align);
  // The row of a list that found nobody to show (the season's tables hold no such
  // figure): it says so, rather than leaving the list an empty bar under its heading.
  DisplayItem& NobodyListed(double width);
  // The next label of the row: right of the one before it, overlapping it by 7.
  static constexpr double kColumnOverlap = 7;
  DisplayItem& NextColumn(const std::string& caption, double width, TextAlign align);
  // Before a further block of the column that starts at `columnLeft`.
  void Gap(double columnLeft);

  // A table's columns, as NextColumn lays them out side by side: what each shows
  // (its heading and its rows' texts), its alignment and the width its share of the
  // panel gives it.
  struct TableColumn {
    double width = 0;
    TextAlign align = TextAlign::Right;
    std::vector<std::string> texts;
    double least = 0;  // the width it keeps at least, whatever its texts
  };
  // The widths that let every column hold its widest text in the page's font, with
  // a blank to spare beside the labels it shares an edge with: a column too narrow
  // for its texts is widened, and what it gains is taken first from column `room`
  // (a name, which has room to spare), then from any other column wider than its
  // texts need, so the table keeps its width while it can. Fixed shares of the
  // panel fit the figures of one season and run into each other in another.
  std::vector<double> FitColumns(const std::vector<TableColumn>& columns, std::size_t room) const;

  // Frames a block: START at the block's first label, STOP at its last.
  void SetLeaderBorderStart();
  void SetLeaderBorderStop();
  // The ordinal, name and team labels of the player RosterIndex.
  void DisplayOpeningSnapShotPlayerAndTeam();
  // The row's links, colours and (first row) the leader's photo.
  void DisplaySnapShotImageAndColor();
  // The logo of WorkTeamNumber above the first row of a team list.
  void DisplaySnapShotTeamPhoto();
  // The logo and coach photo of PanelTeamNumber.
  void DisplayLogo();
  void DisplayCoachImage();

  // One row of a player list: ordinal, name, team and the value `valueText`
  // (already formatted; one blank follows it).
  void StandardPlayerRow(const std::string& valueText);

 private:
  double ColumnNeed(const TableColumn& column) const;
  static int Clamp(int index) { return index < 0 ? 0 : index > kPanelLabelLast ? kPanelLabelLast : index; }
  DisplayItem& PlaceLabel(int index, const Place& place);
  DisplayItem& Image(int index);
  void Colour(int first, int last, std::int32_t back, std::int32_t fore);

  Program& p_;
  OpeningPageModel& page_;
  PanelMetrics m_;
  std::array<Place, kPanelLabelLast + 1> places_{};
};

// A team's logo into `image` (in memory only): its own logo file when it passes the
// list logo's tests, shown; else, hidden, the picture named after its city when that
// is over 25 bytes; nothing for a number that is no team.
void ShowTeamLogo(const Program& p, DisplayItem& image, int team);

// Twips of an exact position as the display list keeps them: the nearest whole
// twip, halves to the even one.
int RoundTwips(double twips);

}  // namespace bb

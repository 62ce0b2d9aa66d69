/*
 * Moves fielding counts, ratings and general player data between the player records and an
 * editable text grid. Display builds the grid from the records and Save reads the cells back, both
 * pairing grid row r with row r of the list. The fielding grid's columns depend on the chosen
 * position, which is kept in the shared choice, so the cells must be saved before that position
 * changes. The fielding editor reports entries it can't store and redraws the grid; the general
 * editor keeps the old value without a message.
 */
#include "roster/grid_editors/fielding_grid.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb {

std::string FieldingPositionName(int position) {
  static const char* const names[] = {"Pitcher",   "Catcher",    "First Base",   "Second Base", "Third Base",
                                      "Shortstop", "Left Field", "Center Field", "Right Field", "Outfield Total"};
  return position >= 1 && position <= 10 ? names[position - 1] : "";
}

// ---- Fielding ----

namespace {

constexpr int kOutfieldPositions[] = {7, 8, 9};

// Column 0, six counts and the range make 8. Second base, shortstop and the single outfield
// positions add one rating, the catcher adds arm and passed balls, and the outfield totals stay at
// 8. The captions built in Display must come to the same number.
int FieldingGridColumns(int position) {
  if (position == 2) return 10;
  if (position == 4 || position == 6 || position == 7 || position == 8 || position == 9) return 9;
  return 8;
}

// The six counts of a fielding line by column 1..6.
long long GridFieldingCount(const FieldingLine& f, int column) {
  switch (column) {
    case 1: return f.GamesAtPosition;
    case 2: return f.Putouts;
    case 3: return f.Assists;
    case 4: return f.FieldingErrors;
    case 5: return f.DoublePlaysTurned;
    default: return f.TriplePlaysTurned;
  }
}

// Stores a count when its field can hold it; false when it cannot (nothing changes).
bool SetGridFieldingCount(FieldingLine& f, int column, long long v) {
  // Putouts and assists have signed 16-bit fields, the other counts one byte. The check has to
  // come before the narrowing casts: 300 errors would otherwise be stored as 44.
  const bool word = column == 2 || column == 3;
  if (v < 0 || v > (word ? std::numeric_limits<std::int16_t>::max() : 255)) return false;
  switch (column) {
    case 1: f.GamesAtPosition = static_cast<std::uint8_t>(v); break;
    case 2: f.Putouts = static_cast<std::int16_t>(v); break;
    case 3: f.Assists = static_cast<std::int16_t>(v); break;
    case 4: f.FieldingErrors = static_cast<std::uint8_t>(v); break;
    case 5: f.DoublePlaysTurned = static_cast<std::uint8_t>(v); break;
    default: f.TriplePlaysTurned = static_cast<std::uint8_t>(v); break;
  }
  return true;
}

// Indexed by column, so entry 0 is only a filler. Where a top exceeds the field, as 999 errors
// against 255, FieldingCountLimit brings it down.
constexpr double kFieldingCountTop[] = {0, 254, 2000, 2000, 999, 255, 9};
constexpr const char* kFieldingCountNames[] = {"", "games", "putouts", "assists", "errors", "double plays", "triple plays"};

// The largest count a column's field keeps.
long long FieldingCountLimit(int column) {
  const long long field = column == 2 || column == 3 ? std::numeric_limits<std::int16_t>::max() : 255;
  return std::min<long long>(field, static_cast<long long>(kFieldingCountTop[column]));
}

std::string FieldingCellText(long long v, int column) {
  // Putouts and assists show above 0, the others when not 0.
  if (column == 2 || column == 3) return v > 0 ? BareText(v) : std::string();
  // A zero shows as a blank cell and a blank cell reads back as 0, so a zero survives Save.
  return v != 0 ? BareText(v) : std::string();
}

}  // namespace

FieldingGridEditor::FieldingGridEditor(Program& p, StatEditorChoice& choice, EditorRows rows)
    : GridFrame(p, choice, std::move(rows), 1) {
  // Display and Save index arrays by position, so a value outside 1..10 is replaced in the shared
  // choice itself.
  if (choice_.FieldingPosition < 1 || choice_.FieldingPosition > 10) choice_.FieldingPosition = 1;
}

std::string FieldingGridEditor::Label() const { return FieldingPositionName(Position()); }

void FieldingGridEditor::Display() {
  const int pos = Position();
  const int columns = FieldingGridColumns(pos);
  std::vector<std::string> captions{"", "   G", "  PO", " AST", "   E", "  DP", "  TP", "Range"};
  if (columns >= 9) captions.emplace_back(pos == 4 || pos == 6 ? "Pivot" : " Arm");
  if (columns == 10) captions.emplace_back("PBalls");
  std::vector<int> widths(static_cast<std::size_t>(columns), 575);
  widths[0] = 850;
  StartGrid(captions, widths);
  const int k = Kind();
  for (int r = 1; r <= rows_.Count(); ++r) {
    const PlayerRecord& rec = RecordOf(r);
    for (int c = 1; c <= 6; ++c) {
      long long v = 0;
      if (pos == 10) {
        // The outfield totals have no line of their own; they are summed from the three outfield
        // lines each time.
        for (int of : kOutfieldPositions) v += GridFieldingCount(rec.FieldingByPosition[FieldingIndex(k, of)], c);
      } else {
        v = GridFieldingCount(rec.FieldingByPosition[FieldingIndex(k, pos)], c);
      }
      grid_.Cell(r, c) = FieldingCellText(v, c);
    }
    if (pos == 10) continue;
    grid_.Cell(r, 7) = FieldingCellText(rec.FieldingRange[static_cast<std::size_t>(pos - 1)], 7);
    if (pos == 2) {
      grid_.Cell(r, 8) = FieldingCellText(rec.CatcherArm, 8);
      grid_.Cell(r, 9) = FieldingCellText(rec.PassedBalls[static_cast<std::size_t>(k - 1)], 9);
    } else if (pos == 4 || pos == 6) {
      // One pivot field serves second base and shortstop, and one arm field all three outfield
      // positions, so a change made at one position shows at the others.
      grid_.Cell(r, 8) = FieldingCellText(rec.DoublePlayPivot, 8);
    } else if (pos >= 7) {
      grid_.Cell(r, 8) = FieldingCellText(rec.OutfieldArm, 8);
    }
  }
}

void FieldingGridEditor::Save() {
  const int pos = Position();
  const int k = Kind();
  // An entry its field cannot keep (too large, or below 0) is refused and its field
  // left as it was; every one of them is named in one message.
  std::string refused;
  for (int r = 1; r <= rows_.Count() && r < grid_.Rows(); ++r) {
    PlayerRecord& rec = RecordOf(r);
    // An empty cell reads 0; a column the grid does not show is left alone.
    auto shown = [&](int c) { return c < grid_.Columns(); };
    auto cell = [&](int c) { return CellNumber(grid_.Cell(r, c)); };
    auto refuse = [&](int c, const char* what, long long most) {
      refused += "\r" + std::string(TrimmedView(rec.FirstName)) + " " + std::string(TrimmedView(rec.LastName)) + ": " +
                 std::string(TrimmedView(grid_.Cell(r, c))) + " " + what + " (0 to " + BareText(most) + ")";
    };
    for (int c = 1; c <= 6; ++c) {
      if (!shown(c)) continue;
      const double v = cell(c);
      // Halves round to the even number, so 2.5 gives 2. For the totals 0.333 stands for a third:
      // 300 putouts give 99.9, stored as 100 each, while 10 give 3.33, stored as 3 each and shown
      // as 9 the next time.
      const long long count = RoundHalfEven(pos == 10 ? v * 0.333 : v);
      const long long most = pos == 10 ? FieldingCountLimit(c) * 3 : FieldingCountLimit(c);
      // The entry is tested as well as the rounded count, since -0.4 would round to an acceptable
      // 0. At a single position 300 errors pass the top of 999 but fail the field's limit of 255.
      if (v < 0 || v > kFieldingCountTop[c] || count > FieldingCountLimit(c)) {
        refuse(c, kFieldingCountNames[c], most);
        continue;
      }
      if (pos == 10) {
        // A third of the total into each outfield position.
        for (int of : kOutfieldPositions) SetGridFieldingCount(rec.FieldingByPosition[FieldingIndex(k, of)], c, count);
      } else {
        SetGridFieldingCount(rec.FieldingByPosition[FieldingIndex(k, pos)], c, count);
      }
    }
    if (pos == 10) continue;
    // Tests the entry before rounding it, so 10.4 is refused where the top is 10, and what passes
    // fits the byte field.
    auto rating = [&](int c, const char* what, int top, std::uint8_t& field) {
      if (!shown(c)) return;
      const double v = cell(c);
      if (v >= 0 && v <= top) field = static_cast<std::uint8_t>(RoundHalfEven(v));
      else refuse(c, what, top);
    };
    rating(7, "range", 10, rec.FieldingRange[static_cast<std::size_t>(pos - 1)]);
    if (pos == 2) {
      rating(8, "arm", 10, rec.CatcherArm);
      // Passed balls are kept per kind, with kind 1 at index 0; the ratings are not divided by
      // kind.
      rating(9, "passed balls", 99, rec.PassedBalls[static_cast<std::size_t>(k - 1)]);
    } else if (pos == 4 || pos == 6) {
      rating(8, "pivot", 10, rec.DoublePlayPivot);
    } else if (pos >= 7) {
      rating(8, "arm", 10, rec.OutfieldArm);
    }
  }
  if (refused.empty()) return;
  p_.Prompt().Message("These entries are outside what their fields keep and were not changed:" + refused,
                      "Invalid Entry!", PromptButtons::Ok, PromptIcon::Critical);
  // The grid shows again what the fields keep, so a refused entry is not taken for
  // saved (nor refused once more by the next save).
  Display();
}

bool FieldingGridEditor::ChoosePosition(int position) {
  if (position < 1 || position > 10) return false;
  // Must come before the position changes: the cells still belong to the old position, and Save
  // files them under whatever Position returns.
  Save();
  if (position == 10 &&
      p_.Prompt().Message("Entering outfield totals will alter Left,Center and Right Field totals.",
                          "Enter Outfield Totals?", PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) {
    Save();
    Display();
    return false;
  }
  // Once the totals are chosen, the next Save writes thirds even if nothing was typed: putouts of
  // 120, 10 and 5 show as 135 and become 45 each.
  choice_.FieldingPosition = position;
  Display();
  HideBox();
  return true;
}

std::vector<GridFrame::Command> FieldingGridEditor::Commands() const {
  return {{"Clear All Fielding Statistics", "ClearAllFieldingStatisticsMenu"}};
}

// Needs Yes to both questions before it touches a record. It changes the records directly, without
// a Save, so cells typed but not saved are lost when Display rebuilds the grid.
bool FieldingGridEditor::ClearAllFieldingStatistics() {
  if (p_.Prompt().Message("Clear All Stats?", "Clear All Stats", PromptButtons::YesNo, PromptIcon::Critical) !=
      PromptAnswer::Yes)
    return false;
  p_.Prompt().Beep();
  if (p_.Prompt().Message("Are you sure..clear all fielding stats?", "Clear All Fielding Stats?", PromptButtons::YesNo,
                          PromptIcon::Critical) != PromptAnswer::Yes)
    return false;
  // The kind being edited, with its passed balls and, for real statistics, the ratings.
  const int k = Kind();
  for (int i = 1; i <= kRosterPlaces; ++i) {
    PlayerRecord& rec = p_.working->PlayerTable[static_cast<std::size_t>(rows_.slot)][static_cast<std::size_t>(i)];
    for (int pos = 1; pos <= 9; ++pos) {
      FieldingLine& f = rec.FieldingByPosition[FieldingIndex(k, pos)];
      f.GamesAtPosition = 0;
      f.Putouts = 0;
      f.Assists = 0;
      f.FieldingErrors = 0;
      f.DoublePlaysTurned = 0;
      f.TriplePlaysTurned = 0;
      f.GreatPlays = 0;
    }
    rec.PassedBalls[static_cast<std::size_t>(k - 1)] = 0;
    // Both kinds share the ratings, so clearing the other kind's counts must leave them alone.
    if (k == kRealKind) {
      rec.FieldingRange.fill(0);
      rec.DoublePlayPivot = 0;
      rec.OutfieldArm = 0;
      rec.CatcherArm = 0;
    }
  }
  for (int r = 1; r < grid_.Rows(); ++r)
    for (int c = 1; c < grid_.Columns(); ++c) grid_.Cell(r, c).clear();
  Display();
  return true;
}

// ---- General information ----

namespace {

constexpr int kGeneralColumns = 17;
// The zero widths belong to the hidden columns 6, 15 and 16. Enter recognises hidden columns by
// their width, so these zeros and the SetColumnHidden calls in Display must agree.
constexpr int kGeneralWidths[kGeneralColumns] = {1000, 1000, 1000, 400, 200, 200, 0,    575, 575,
                                                 575,  575,  575,  575, 575, 1100, 0, 0};

// Cuts or pads a name to exactly 15 characters. An empty name becomes 15 spaces, so it has to be
// trimmed before it is tested for being empty.
std::string NameField(const std::string& s) {
  std::string out = s.substr(0, std::min<std::size_t>(s.size(), 15));
  out.resize(15, ' ');
  return out;
}

std::string UpperTrimmed(std::string_view s) {
  std::string out(TrimmedView(s));
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

}  // namespace

GeneralGridEditor::GeneralGridEditor(Program& p, StatEditorChoice& choice, EditorRows rows)
    : GridFrame(p, choice, std::move(rows), 1) {
  firstClick_ = 0;  // the names are data here
}

void GeneralGridEditor::Display() {
  StartGrid({"First Name", "Last Name", "Short Name", "Age", "B", "T", "$$$ Value", "BR", "PBrate", "H&R", "Bt-Sac",
             "Bt-Hit", "Jump", "Hold", "Contract Year", "", ""},
            std::vector<int>(std::begin(kGeneralWidths), std::end(kGeneralWidths)));
  grid_.SetColumnHidden(6, true);
  grid_.SetColumnHidden(15, true);
  grid_.SetColumnHidden(16, true);
  for (int r = 1; r <= rows_.Count(); ++r) {
    const PlayerRecord& rec = RecordOf(r);
    grid_.Cell(r, 0) = NameField(rec.FirstName);
    grid_.Cell(r, 1) = NameField(rec.LastName);
    grid_.Cell(r, 2) = NameField(rec.ShortName);
    grid_.Cell(r, 3) = rec.Age != 0 ? BareText(rec.Age) : std::string();
    grid_.Cell(r, 4) = std::string(1, rec.Bats);
    grid_.Cell(r, 5) = std::string(1, rec.Throws);
    // The two bunting ratings and the jump are stored with 100 added, so 107 shows as 7. The eight
    // values fill columns 7 to 14 in this order, and the column numbers in Save must follow it.
    const long long shown[] = {rec.BaseRunningRating,       rec.PassedBallRate,          rec.HitAndRunRating,
                               rec.BuntSacRating - 100,     rec.BuntHitRating - 100,     rec.StealJumpRating - 100,
                               rec.HoldRunnersRating,       rec.ContractYear};
    for (int i = 0; i < 8; ++i) grid_.Cell(r, 7 + i) = BareText(shown[i]);
  }
}

void GeneralGridEditor::Save() {
  for (int r = 1; r <= rows_.Count() && r < grid_.Rows(); ++r) {
    PlayerRecord& rec = RecordOf(r);
    rec.FirstName = NameField(grid_.Cell(r, 0));
    rec.LastName = NameField(grid_.Cell(r, 1));
    // A blank short name takes the last name stored just above, so that line has to run first.
    rec.ShortName = TrimmedView(grid_.Cell(r, 2)).empty() ? rec.LastName : NameField(grid_.Cell(r, 2));
    const double age = CellNumber(grid_.Cell(r, 3));
    if (age >= 0 && age <= 99) rec.Age = static_cast<std::uint8_t>(RoundHalfEven(age));
    const std::string bats = UpperTrimmed(grid_.Cell(r, 4)), throws = UpperTrimmed(grid_.Cell(r, 5));
    if (bats == "L" || bats == "R" || bats == "S") rec.Bats = bats[0];
    if (throws == "L" || throws == "R") rec.Throws = throws[0];
    struct Rating {
      int column;
      std::uint8_t* field;
      int offset;
    };
    const Rating ratings[] = {{7, &rec.BaseRunningRating, 0}, {8, &rec.PassedBallRate, 0},
                              {9, &rec.HitAndRunRating, 0},   {10, &rec.BuntSacRating, 100},
                              {11, &rec.BuntHitRating, 100},  {12, &rec.StealJumpRating, 100},
                              {13, &rec.HoldRunnersRating, 0}};
    for (const Rating& g : ratings) {
      const double v = CellNumber(grid_.Cell(r, g.column));
      // The test is on the number as shown. A stored 0 in a field with the offset shows as -100,
      // falls outside 0..10 and is kept, while a blank cell reads 0 and stores 100.
      if (v >= 0 && v <= 10) *g.field = static_cast<std::uint8_t>(RoundHalfEven(v) + g.offset);
    }
    // Any year the field can hold.
    const long long year = RoundHalfEven(CellNumber(grid_.Cell(r, 14)));
    if (year >= std::numeric_limits<std::int16_t>::min() && year <= std::numeric_limits<std::int16_t>::max())
      rec.ContractYear = static_cast<std::int16_t>(year);
  }
}

// Moves the box one shown column to the right. From column 5 it steps to 6, finds it hidden and
// goes on to 7. From 14 it lands on 15, which is past the limit of that skip, so the second hidden
// test takes it to column 0 of the next row.
void GeneralGridEditor::Enter() {
  if (!boxShown_) return;
  const int last = grid_.Columns() - 1;
  const int fromRow = row_, fromColumn = column_;
  auto hidden = [&](int c) { return grid_.columnWidths[static_cast<std::size_t>(c)] < 10; };
  if (column_ == 6) column_ = 7;
  if (column_ < last) {
    ++column_;
    if (hidden(column_) && column_ < 10) ++column_;
  } else {
    column_ = 1;
    if (row_ < grid_.Rows() - 1) ++row_;
  }
  if (hidden(column_)) {
    if (row_ >= grid_.Rows() - 1) {
      p_.Prompt().Beep();
      row_ = fromRow;
      column_ = fromColumn;
      return;
    }
    ++row_;
    column_ = 0;
  }
}

}  // namespace bb

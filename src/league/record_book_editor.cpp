/*
 * Shows and corrects the record book, translating between its 16-bit stored values and the text in
 * the boxes. The editor state holds only the category list and the chosen category; edits go
 * straight into the program's RecordBookTable, with no working copy. Saving therefore writes that
 * table as it stands, and cancelling has to load the book again to drop the edits.
 */
#include "league/record_book_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/bytes/bytes.h"
#include "platform/numbers/leading_number.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/record_book.h"

namespace bb {
namespace {

// Cuts or pads to exactly the given width: "NY" at width 3 becomes "NY ". ShowRecordCategory trims
// the padding off again.
std::string Fit(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, std::min(width, text.size()));
  out.resize(width, ' ');
  return out;
}

// A number without trailing zeros ("1.12", "3", "-0.5").
std::string PlainNumber(double v) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  std::string s = buffer;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The point goes only after the zeros: "3.00" becomes "3." and then "3". As the format always
  // writes a point, the zero of "10.00" before it survives.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// Row 1..5 is entry row of the single-game half, 6..10 entry row - 5 of the season half.
RecordBookRecord* Entry(Program& p, int category, int row, std::size_t& index) {
  // Category 0, meaning none chosen, gives null, so edits do nothing until a category is picked.
  // The index is set only when a record is returned: row 7 gives index 1 of the season half.
  if (category < 1 || category > kRecordCategories || row < 1 || row > 10) return nullptr;
  const int half = row <= 5 ? kSingleGameHalf : kSeasonHalf;
  index = static_cast<std::size_t>(row <= 5 ? row - 1 : row - 6);
  return &p.rules->RecordBookTable.At(half, category);
}

}  // namespace

std::string RecordBookCaption(const Program& p) {
  // An empty folder counts as the league's book.
  const auto folder = p.rules->RecordsFolder;
  if (!folder.empty() && CanonicalFolder(folder) == CanonicalFolder(AllTimeRecordsFolder(p))) return "All-Time Records";
  return "League Records";
}

RecordBookEditorState OpenRecordBookEditor(const Program& p) {
  RecordBookEditorState s;
  const auto& names = p.settings->tables.RecordCategoryNames;
  for (int category = 1; category <= 1000 && category < static_cast<int>(names.size()); ++category) {
    const std::string name = names[static_cast<std::size_t>(category)];
    if (name.empty()) continue;
    // Both lists grow together, so one list position addresses the category and its text although
    // unnamed categories are skipped.
    s.Categories.push_back(category);
    s.Texts.push_back(category <= 300 ? name : "Team: " + name);
  }
  return s;
}

RecordEncoding RecordEncodingOf(int category) {
  // The ranges include both ends: 60 is in thousandths, 61 a plain count.
  if ((category >= 40 && category <= 60) || (category >= 340 && category <= 360)) return RecordEncoding::Thousandths;
  if (category == 100 || category == 500) return RecordEncoding::EarnedRunAverage;
  return RecordEncoding::Count;
}

std::string RecordValueText(int category, std::int16_t stored) {
  switch (RecordEncodingOf(category)) {
    case RecordEncoding::Thousandths: {
      // ".412": three places, no leading zero.
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.3f", stored / 1000.0);
      std::string s = buffer;
      // 412 prints as "0.412" and shows as ".412"; -5 shows as "-.005". A stored 1000 keeps its
      // digit: "1.000".
      if (s.rfind("0.", 0) == 0) s.erase(0, 1);
      else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
      return s;
    }
    // Undoes the storing in RecordValueOf: 9887 gives 112 / 100, shown as "1.12". A lower average
    // has a higher stored number.
    case RecordEncoding::EarnedRunAverage: return PlainNumber((9999 - stored) / 100.0);
    case RecordEncoding::Count: break;
  }
  return std::to_string(stored);
}

std::optional<std::int16_t> RecordValueOf(int category, double typed) {
  double stored = typed;
  switch (RecordEncodingOf(category)) {
    case RecordEncoding::Thousandths: stored = typed * 1000; break;
    case RecordEncoding::EarnedRunAverage: stored = 9999 - 100 * typed; break;
    case RecordEncoding::Count: break;
  }
  // Rounded before the cast, which would otherwise cut a product just under 412 down to 411.
  stored = std::round(stored);
  // Checked before the cast to 16 bits; written as a negation so that a NaN fails too.
  if (!(stored >= -32768 && stored <= 32767)) return std::nullopt;
  return static_cast<std::int16_t>(stored);
}

std::array<RecordRow, 10> ShowRecordCategory(const Program& p, int category) {
  std::array<RecordRow, 10> rows;
  if (category < 1 || category > kRecordCategories) return rows;
  for (int row = 1; row <= 10; ++row) {
    const RecordBookRecord& r = p.rules->RecordBookTable.At(row <= 5 ? kSingleGameHalf : kSeasonHalf, category);
    const std::size_t e = static_cast<std::size_t>(row <= 5 ? row - 1 : row - 6);
    // Zero marks an empty entry, so its texts stay hidden even if some are stored. Without this
    // test an empty earned-run-average row would show 99.99.
    if (r.RecordValues[e] == 0) continue;
    RecordRow& out = rows[static_cast<std::size_t>(row - 1)];
    out.Value = RecordValueText(category, r.RecordValues[e]);
    out.Holder = Trim(r.RecordHolders[e]);
    out.Team = Trim(r.RecordTeams[e]);
    out.Opponent = Trim(r.RecordOpponents[e]);
    out.Date = Trim(r.RecordDates[e]);
  }
  return rows;
}

RecordEdit EditRecordValue(Program& p, const RecordBookEditorState& s, int row, const std::string& text) {
  std::size_t e = 0;
  RecordBookRecord* r = Entry(p, s.Category, row, e);
  if (r == nullptr) return RecordEdit::Ignored;
  if (Trim(text).empty()) {
    // Written directly, not through RecordValueOf, which would turn 0 into 9999 in an
    // earned-run-average category. The entry's texts are left as they are.
    r->RecordValues[e] = 0;  // an empty entry, in every category
    return RecordEdit::Stored;
  }
  const double typed = LeadingNumber(text);
  // Tests the typed number, before scaling. In a thousandths category 33 passes here but becomes
  // 33000, which does not fit and is refused below.
  if (typed > 32000) return RecordEdit::Ignored;
  const auto stored = RecordValueOf(s.Category, typed);
  if (!stored) {
    const std::string message = "This value cannot be kept in the record book!";
    p.Prompt().Message(message, message);
    return RecordEdit::Refused;
  }
  r->RecordValues[e] = *stored;
  return RecordEdit::Stored;
}

void EditRecordText(Program& p, const RecordBookEditorState& s, int row, RecordText field, const std::string& text) {
  std::size_t e = 0;
  RecordBookRecord* r = Entry(p, s.Category, row, e);
  if (r == nullptr) return;
  switch (field) {
    // Each text is fitted to its field's width; longer input loses its end without a message.
    case RecordText::Holder: r->RecordHolders[e] = Fit(text, 20); break;
    case RecordText::Team: r->RecordTeams[e] = Fit(text, 3); break;
    case RecordText::Opponent: r->RecordOpponents[e] = Fit(text, 3); break;
    case RecordText::Date: r->RecordDates[e] = Fit(text, 12); break;
  }
}

void SaveRecordEdits(Program& p) { SaveRecordBook(p); }

bool CancelRecordEdits(Program& p) {
  const std::string question = "Exit without saving?";
  // Any answer but Yes keeps the edits in the table and returns false.
  if (p.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::None) != PromptAnswer::Yes) return false;
  LoadRecordBook(p);
  return true;
}

}  // namespace bb

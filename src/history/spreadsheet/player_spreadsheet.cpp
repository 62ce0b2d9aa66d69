/*
 * Turns the bytes of a comma-separated player file into checked rows, then copies a row's cells
 * into a player's records. The vocabulary ties it together: a header is looked up once to give its
 * position, and that number then selects the check in `RuleOf` and the field in the `Apply`
 * functions. Calls go in order: `ReadPlayerSheet` builds the `PlayerSheet`, `CheckSheetCells`
 * refuses bad values and gathers the row facts, and `ApplySheetRow` writes one row. Errors come
 * back as a filled `SheetRefusal` with an empty or false result. The one shared state is two
 * static tables, built on first use.
 */
#include "history/spreadsheet/player_spreadsheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/numbers/numbers.h"
#include "platform/text/text_encoding.h"
#include "platform/text/trimmed.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

namespace {

// Turns a count or position into an index without a sign warning; `n` must not be negative, or it
// wraps to a huge index.
std::size_t At(long long n) { return static_cast<std::size_t>(n); }

// The order here is a contract: an entry's place is its position, and those numbers are written
// out in the header's constants, in the `Apply` switches and in `MarksImportedStats`. Inserting or
// moving an entry shifts all that follow. The description is more than display text, since
// `RuleOf` picks the check by comparing it.
std::vector<SpreadsheetColumn> BuildVocabulary() {
  std::vector<SpreadsheetColumn> v = {
      {"Name-First", "Max 15 characters. Required 1ST column!"},
      {"Name-Last", "Max 15 characters. Required 2ND column!"},
      {"Team", "Team city or abbreviation"},
      {"Year", "Data 1880-2100"},
      {"Bats", "L/R/S"},
      {"Throws", "L/R"},
      {"Height-Ft", "Data 0-9"},
      {"Height-In", "Data 0-11"},
      {"Weight", "Data 0-999"},
      {"Salary", "Data 0-999,999,999"},
      {"Pitch-G", "Data 0-255"},
      {"Pitch-GS", "Data 0-255"},
      {"Pitch-GF", "Data 0-255"},
      {"Pitch-CG", "Data 0-255"},
      {"Pitch-IP", "Data 0-999"},
      {"Pitch-BF", "Data 0-2999"},
      {"Pitch-AB", "Data 0-2999"},
      {"Pitch-H", "Data 0-1999"},
      {"Pitch-R", "Data 0-999"},
      {"Pitch-ER", "Data 0-999"},
      {"Pitch-2B", "Data 0-255"},
      {"Pitch-3B", "Data 0-255"},
      {"Pitch-HR", "Data 0-255"},
      {"Pitch-HBP", "Data 0-255"},
      {"Pitch-BB", "Data 0-255"},
      {"Pitch-IBB", "Data 0-255"},
      {"Pitch-HBB", "Data 0-255"},
      {"Pitch-K", "Data 0-1999"},
      {"Pitch-SH", "Data 0-255"},
      {"Pitch-SF", "Data 0-255"},
      {"Pitch-WP", "Data 0-255"},
      {"Pitch-BK", "Data 0-255"},
      {"Pitch-Win", "Data 0-255"},
      {"Pitch-Loss", "Data 0-255"},
      {"Pitch-Save", "Data 0-255"},
      {"Pitch-Shutout", "Data 0-255"},
      {"Bat-G", "Data 0-255"},
      {"Bat-AB", "Data 0-999"},
      {"Bat-H", "Data 0-999"},
      {"Bat-2B", "Data 0-255"},
      {"Bat-3B", "Data 0-255"},
      {"Bat-HR", "Data 0-255"},
      {"Bat-R", "Data 0-255"},
      {"Bat-RBI", "Data 0-999"},
      {"Bat-BB", "Data 0-255"},
      {"Bat-IBB", "Data 0-255"},
      {"Bat-K", "Data 0-999"},
      {"Bat-HBP", "Data 0-255"},
      {"Bat-SH", "Data 0-255"},
      {"Bat-SF", "Data 0-255"},
      {"Bat-SB", "Data 0-255"},
      {"Bat-CS", "Data 0-255"},
      {"Bat-GIDP", "Data 0-255"},
  };
  // Nine places by nine items give positions 54 to 134. `ApplyFielding` and `FieldWidthOf` undo
  // this layout by dividing by 9, so both lists must keep their order and length.
  const char* const positions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  const SpreadsheetColumn items[] = {{"Field-G-", "Data 0-255"},   {"Field-GS-", "Data 0-255"},
                                     {"Field-Inn-", "Data 0-32000"}, {"Field-PO-", "Data 0-1999"},
                                     {"Field-Ast-", "Data 0-999"},  {"Field-E-", "Data 0-255"},
                                     {"Field-DP-", "Data 0-255"},   {"Field-TP-", "Data 0-255"},
                                     {"Field-Range-", "Data 0-10"}};
  // The place is the outer loop, so all nine items of "P" (54 to 62) come before "Field-G-C" at
  // 63.
  for (const char* position : positions)
    for (const SpreadsheetColumn& item : items) v.push_back({item.header + position, item.description});
  // These take positions 135 to 145, straight after the fielding block.
  const SpreadsheetColumn rest[] = {
      {"Passed Balls", "Data 0-255"},   {"Rate-Fastball", "Data 0-120"}, {"Rate-Base Run", "Data 0-10"},
      {"Rate-Bunt-Sac", "Data 0-10"},   {"Rate-Bunt-Hit", "Data 0-10"},  {"Rate-Hit-Run", "Data 0-10"},
      {"Rate-OF-Arm", "Data 0-10"},     {"Rate-C-Arm", "Data 0-10"},     {"Rate-PB", "Data 0-10"},
      {"Rate-DP-Pivot", "Data 0-10"},   {"Notes", "Max 100 characters"}};
  for (const SpreadsheetColumn& c : rest) v.push_back(c);
  return v;
}

// Plain ASCII is enough here because the vocabulary's own headers hold nothing else; headers from
// a file go through `UpperCp1252` instead.
std::string UpperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Upper-cased copies of the vocabulary headers in the same order, built once so that a lookup need
// not convert them again.
const std::vector<std::string>& UpperHeaders() {
  static const std::vector<std::string> headers = [] {
    std::vector<std::string> out;
    for (const SpreadsheetColumn& c : SpreadsheetVocabulary()) out.push_back(UpperAscii(c.header));
    return out;
  }();
  return headers;
}

// Strips blanks at both ends, but not tabs or other white space. Text of blanks alone gives an
// empty string.
std::string Trim(std::string_view s) {
  std::size_t start = 0, end = s.size();
  while (start < end && s[start] == ' ') ++start;
  while (end > start && s[end - 1] == ' ') --end;
  return std::string(s.substr(start, end - start));
}

// ---- Reading ----

// The file's text as 8-bit record text.
std::string RecordText(std::string_view bytes) {
  // Bytes that are not valid UTF-8 are taken to be in the 8-bit code page already. Plain ASCII is
  // valid UTF-8 and takes the converting path.
  if (!IsValidUtf8(bytes)) return std::string(bytes);
  // A byte order mark is itself valid UTF-8, so it passes the test above and has to be removed
  // before the conversion.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return Utf8ToCp1252(bytes);
}

bool LineEnd(char c) { return c == '\r' || c == '\n'; }

// Passes over the line end at `pos` (CR, LF or CR LF).
void SkipLineEnd(const std::string& text, std::size_t& pos) {
  // `pos` must stand on a line end, as the text is indexed without a bounds check. CR LF moves by
  // two, so that a Windows line end counts as one line.
  if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
  ++pos;
}

// A row of the file before its cell count is checked. The starting line is kept because a quoted
// cell can stretch a row over several lines, so the row's index would not tell the user where to
// look.
struct SheetLine {
  std::vector<std::string> cells;
  int number = 0;  // the file's line the row begins on
  // True as well for a line of nothing but commas, since its cells are all empty.
  bool Blank() const {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
  }
};

// One cell from `pos`: blanks before it skipped; quoted, its quotes dropped (a
// doubled quote stands for one, line ends inside become blanks); unquoted, the
// blanks after it dropped too.
std::string ReadCell(const std::string& text, std::size_t& pos, int& line) {
  const std::size_t n = text.size();
  while (pos < n && text[pos] == ' ') ++pos;
  std::string cell;
  if (pos < n && text[pos] == '"') {
    ++pos;
    // A quoted cell with no closing quote runs to the end of the text, taking later rows with it.
    while (pos < n) {
      const char c = text[pos];
      if (c == '"') {
        // The pair must be tested before the closing quote, or a name such as "Joe ""Ace"" Hill"
        // would end at its first inner quote.
        if (pos + 1 < n && text[pos + 1] == '"') {
          cell += '"';
          pos += 2;
          continue;
        }
        ++pos;
        break;
      }
      // CR LF inside quotes gives one blank, not two, because the pair is passed over together.
      if (LineEnd(c)) {
        SkipLineEnd(text, pos);
        ++line;
        cell += ' ';
        continue;
      }
      cell += c;
      ++pos;
    }
    while (pos < n && text[pos] != ',' && !LineEnd(text[pos])) cell += text[pos++];
    // Text between the closing quote and the next comma has been joined to the cell, so "ab"c
    // reads as abc. Blanks inside or after the quotes are kept, so a quoted blank is not an empty
    // cell to the later checks.
    return cell;
  }
  const std::size_t start = pos;
  while (pos < n && text[pos] != ',' && !LineEnd(text[pos])) ++pos;
  std::size_t end = pos;
  while (end > start && text[end - 1] == ' ') --end;
  // With nothing between two commas the start and end meet, and the cell is empty.
  return text.substr(start, end - start);
}

// The header line's cells: everything before its first N dropped, cut at commas
// (quotes mean nothing here), a comma at the very end giving no cell, upper-cased.
std::vector<std::string> HeaderCells(std::string_view line) {
  std::vector<std::string> cells;
  // Starting at the first N of either case passes over stray bytes before "Name-First". Without an
  // N there are no headers, which `RefuseHeaders` turns into the message about the 1st column.
  const std::size_t n = line.find_first_of("Nn");
  if (n == std::string_view::npos) return cells;
  std::string_view rest = line.substr(n);
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = rest.find(',', start);
    if (comma == std::string_view::npos) {
      // A header cell is not trimmed, so a blank after a comma stays part of the name and makes it
      // unknown to `SpreadsheetPosition`.
      if (start < rest.size()) cells.push_back(UpperCp1252(std::string(rest.substr(start))));
      break;
    }
    cells.push_back(UpperCp1252(std::string(rest.substr(start, comma - start))));
    start = comma + 1;
  }
  return cells;
}

// Returns true when the file must be refused. Passing it guarantees at least two columns and a
// position of 1 or more for each, which the later code relies on when it indexes
// `vocabulary[position - 1]`, `row[0]` and `row[1]`. A header that appears twice is accepted; its
// cells are applied left to right, so the last filled one stands.
bool RefuseHeaders(const std::vector<std::string>& headers, SheetRefusal& refusal) {
  if (headers.size() > static_cast<std::size_t>(kSpreadsheetHeaderLimit)) {
    refusal = {"Error Loading Spreadsheet!", "Error Loading!", PromptIcon::None};
    return true;
  }
  // Collects all unknown headers first, so the user sees the whole list in one message. An empty
  // header between two commas counts as unknown too.
  std::string unknown;
  for (const std::string& h : headers)
    if (SpreadsheetPosition(h) == 0) unknown += "\n" + Cp1252ToUtf8(h);
  if (!unknown.empty()) {
    refusal = {"Invalid spreadsheet column header(s): " + unknown, "", PromptIcon::None};
    return true;
  }
  // Tested after the unknown headers, so a misspelt first column is reported by its name, not as a
  // missing one.
  if (headers.empty() || headers[0] != "NAME-FIRST") {
    refusal = {"The 1st column must be NAME-FIRST", "", PromptIcon::None};
    return true;
  }
  if (headers.size() < 2 || headers[1] != "NAME-LAST") {
    refusal = {"The 2nd column must be NAME-LAST", "", PromptIcon::None};
    return true;
  }
  return false;
}

// ---- Checks ----

enum class CheckKind { None, Range, Width, Name, Bats, Throws };
// `low` and `high` matter for Range and Width alone, and both ends are allowed. The two kinds are
// tested alike; they differ in where `high` comes from: the description for Range, the stored
// field for Width.
struct CellRule {
  CheckKind kind = CheckKind::None;
  double low = 0;
  double high = 0;
};

// The largest value the field behind a column the vocabulary leaves unchecked can
// hold (for innings, the most whose outs a 16-bit count holds).
double FieldWidthOf(int position) {
  // The fastball speed goes into an 8-bit field.
  if (position == 136) return 255;
  // Remainder 2 is the third item of a place, its innings: "Field-Inn-P" is 56, and 56 - 54 = 2.
  // The limit is 32767 / 3 = 10922 innings, or 32766 outs, which still fits 16 bits.
  if (position >= kSheetFirstFielding && position < kSheetFirstFielding + 81 &&
      (position - kSheetFirstFielding) % 9 == 2)
    return std::numeric_limits<std::int16_t>::max() / 3;
  return std::numeric_limits<std::int16_t>::max();
}

// `position` must be 1 to 145. The name columns are settled by position, the rest by the exact
// text of the description, so rewording a description can change or drop its check.
CellRule RuleOf(int position) {
  const std::string& d = SpreadsheetVocabulary()[At(position - 1)].description;
  if (position == kSheetFirstName || position == kSheetLastName) return {CheckKind::Name};
  if (d == "L/R/S") return {CheckKind::Bats};
  if (d == "L/R") return {CheckKind::Throws};
  if (d == "Data 1880-2100") return {CheckKind::Range, 1880, 2100};
  // Must come before the general "Data 0-" case, which these texts would also match. Values beyond
  // the described range are accepted here up to what the field holds: "Pitch-H" says 0-1999 but
  // takes up to 32767.
  if (d == "Data 0-1999" || d == "Data 0-2999" || d == "Data 0-32000" || d == "Data 0-120")
    return {CheckKind::Width, 0, FieldWidthOf(position)};
  // Reads the upper limit out of the text, dropping the commas: "Data 0-999,999,999" gives
  // 999999999. What follows "Data 0-" must be a number, or `stoll` throws.
  if (d.rfind("Data 0-", 0) == 0) {
    std::string digits;
    for (char c : d.substr(7))
      if (c != ',') digits += c;
    return {CheckKind::Range, 0, static_cast<double>(std::stoll(digits))};
  }
  // Team and Notes end here and accept any text.
  return {CheckKind::None};
}

// Compares the trimmed, upper-cased cell with the city and the abbreviation, so `teams` must hold
// both in that form. If several teams match, as when two share a city, the last in the list wins.
// No match gives an empty code, not a refusal.
std::string TeamCodeOf(std::string_view cell, const std::vector<SheetTeam>& teams) {
  const std::string wanted = UpperCp1252(Trim(cell));
  std::string code;
  for (const SheetTeam& t : teams)
    if (t.city == wanted || t.abbreviation == wanted) code = t.abbreviation;
  return code;
}

// Clamps to 0 and the field's maximum, so a value too large for its field is stored as the maximum
// and does not wrap: 300 into 8 bits becomes 255. Negative values become 0.
template <class T>
T Fit(long long n) {
  return static_cast<T>(std::clamp<long long>(n, 0, std::numeric_limits<T>::max()));
}

// Rounds before narrowing, so a cell with a fraction is accepted and stored as a whole number.
template <class T>
T Whole(double v) {
  return Fit<T>(RoundHalfEven(v));
}

template <class T>
void SetSplit(StatBlock& block, int kind, T StatLine::*field, double total, double share) {
  const auto [left, right] = SplitByShare(total, share);
  BlockLine(block, 1, kind).*field = Fit<T>(left);
  BlockLine(block, 2, kind).*field = Fit<T>(right);
}

// Counts bytes, which equals characters because cell text is 8-bit by now.
std::string PadOrCut(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

// Season totals go into the line for `kind`, while the counts kept by opposing hand are shared out
// with `SetSplit`. `kind` must be 1 or 2, as it is used less one as an index.
void ApplyPitching(int position, double v, int kind, PlayerRecord& r) {
  PitchingTotalsLine& t = r.PitchingTotals[At(kind - 1)];
  // The shares depend on the record's throwing hand and season, so both must be in `r` before the
  // first cell is applied; setting them later would not redo the splits.
  const SheetSplitShares s = PitcherShares(r.Throws, r.StatYear);
  StatBlock& lines = r.SplitPitchingLines;
  switch (position) {
    case 11: t.GamesPitched = Whole<std::uint8_t>(v); break;
    case 12: t.GamesStarted = Whole<std::uint8_t>(v); break;
    case 13: t.GamesFinished = Whole<std::uint8_t>(v); break;
    case 14: t.CompleteGames = Whole<std::uint8_t>(v); break;
    // Innings are stored as outs: a cell of 6.1 is stored as 19.
    case 15: t.OutsPitched = Fit<std::int16_t>(InningsToOuts(v)); break;
    case 16: t.BattersFaced = Whole<std::int16_t>(v); break;
    case 17: SetSplit(lines, kind, &StatLine::AtBats, v, s.atBats); break;
    case 18: SetSplit(lines, kind, &StatLine::BaseHits, v, s.hits); break;
    case 19: t.PitcherRunsAllowed = Whole<std::int16_t>(v); break;
    case 20: t.EarnedRuns = Whole<std::int16_t>(v); break;
    case 21: SetSplit(lines, kind, &StatLine::Doubles, v, s.hits); break;
    case 22: SetSplit(lines, kind, &StatLine::Triples, v, s.hits); break;
    case 23: SetSplit(lines, kind, &StatLine::HomeRuns, v, s.hits); break;
    case 24: SetSplit(lines, kind, &StatLine::HitByPitch, v, s.hits); break;
    case 25: SetSplit(lines, kind, &StatLine::BasesOnBalls, v, s.hits); break;
    case 26: SetSplit(lines, kind, &StatLine::IntentionalWalks, v, s.hits); break;
    case 28: SetSplit(lines, kind, &StatLine::Strikeouts, v, s.atBats); break;
    case 29: SetSplit(lines, kind, &StatLine::SacrificeHits, v, s.atBats); break;
    case 30: SetSplit(lines, kind, &StatLine::SacrificeFlies, v, s.atBats); break;
    case 31: t.WildPitches = Whole<std::uint8_t>(v); break;
    case 32: t.Balks = Whole<std::uint8_t>(v); break;
    case 33: t.Wins = Whole<std::uint8_t>(v); break;
    case 34: t.Losses = Whole<std::uint8_t>(v); break;
    case 35: t.Saves = Whole<std::uint8_t>(v); break;
    case 36: t.Shutouts = Whole<std::uint8_t>(v); break;
    default: break;  // "Pitch-HBB" is checked and sets nothing
  }
}

// Works like `ApplyPitching`, with shares that depend on the batting hand alone, so `r.Bats` must
// be set beforehand.
void ApplyBatting(int position, double v, int kind, PlayerRecord& r) {
  BattingExtraLine& e = r.BattingExtrasByKind[At(kind - 1)];
  const SheetSplitShares s = BatterShares(r.Bats);
  StatBlock& lines = r.SplitBattingLines;
  switch (position) {
    case 37: e.GamesPlayed = Whole<std::int16_t>(v); break;
    case 38: SetSplit(lines, kind, &StatLine::AtBats, v, s.atBats); break;
    case 39: SetSplit(lines, kind, &StatLine::BaseHits, v, s.hits); break;
    case 40: SetSplit(lines, kind, &StatLine::Doubles, v, s.hits); break;
    case 41: SetSplit(lines, kind, &StatLine::Triples, v, s.hits); break;
    case 42: SetSplit(lines, kind, &StatLine::HomeRuns, v, s.hits); break;
    case 43: e.BatterRuns = Whole<std::uint8_t>(v); break;
    case 44: SetSplit(lines, kind, &StatLine::RunsBattedIn, v, s.hits); break;
    case 45: SetSplit(lines, kind, &StatLine::BasesOnBalls, v, s.hits); break;
    case 46: SetSplit(lines, kind, &StatLine::IntentionalWalks, v, s.hits); break;
    case 47: SetSplit(lines, kind, &StatLine::Strikeouts, v, s.atBats); break;
    case 48: SetSplit(lines, kind, &StatLine::HitByPitch, v, s.atBats); break;
    case 49: SetSplit(lines, kind, &StatLine::SacrificeHits, v, s.atBats); break;
    case 50: SetSplit(lines, kind, &StatLine::SacrificeFlies, v, s.atBats); break;
    case 51: e.StolenBases = Whole<std::uint8_t>(v); break;
    case 52: e.CaughtStealing = Whole<std::uint8_t>(v); break;
    case 53: e.GroundedIntoDoublePlays = Whole<std::uint8_t>(v); break;
    default: break;
  }
}

// Splits the position back into place and item. For 65, 65 - 54 = 11, so the place is 11 / 9 + 1 =
// 2 (C) and the item 11 % 9 + 1 = 3: "Field-Inn-C".
void ApplyFielding(int position, double v, int kind, PlayerRecord& r, PlayerExtraRecord& x) {
  const int field = (position - kSheetFirstFielding) / 9 + 1;
  const int item = (position - kSheetFirstFielding) % 9 + 1;
  FieldingLine& f = r.FieldingByPosition[At(FieldingIndex(kind, field))];
  switch (item) {
    case 1: f.GamesAtPosition = Whole<std::uint8_t>(v); break;
    case 2: f.GamesStartedAtPosition = Whole<std::uint8_t>(v); break;
    case 3:
      // Replay fielding time is kept in outs: the innings are read as "Pitch-IP" is.
      if (kind == kRealKind) r.RealInningsAtPosition[At(field - 1)] = Whole<std::int16_t>(v);
      else x.OutsAtPosition[At(9 + field - 1)] = Fit<std::int16_t>(InningsToOuts(v));
      break;
    case 4: f.Putouts = Whole<std::int16_t>(v); break;
    case 5: f.Assists = Whole<std::int16_t>(v); break;
    case 6: f.FieldingErrors = Whole<std::uint8_t>(v); break;
    case 7: f.DoublePlaysTurned = Whole<std::uint8_t>(v); break;
    case 8: f.TriplePlaysTurned = Whole<std::uint8_t>(v); break;
    // The ninth item, the range rating, is held once per place, so Real and Replay imports write
    // the same field.
    default: r.FieldingRange[At(field - 1)] = Whole<std::uint8_t>(v); break;
  }
}

// Takes what the three other functions do not. Team, Year, Bats and Throws also arrive here and
// set nothing; `CheckSheetCells` hands those over through `SheetRowFacts`.
void ApplyOther(int position, const std::string& cell, double v, int kind, PlayerRecord& r, PlayerExtraRecord& x) {
  switch (position) {
    case 7: x.HeightFeet = Whole<std::uint8_t>(v); break;
    case 8: x.HeightInches = Whole<std::uint8_t>(v); break;
    case 9: x.Weight = Whole<std::int16_t>(v); break;
    case 10: x.Salary = Whole<std::int32_t>(v); break;
    case 135: r.PassedBalls[At(kind - 1)] = Whole<std::uint8_t>(v); break;
    case 136: r.FastballSpeed = Whole<std::uint8_t>(v); break;
    case 137: r.BaseRunningRating = Whole<std::uint8_t>(v); break;
    // The two bunt ratings are stored with 100 added: a cell of 7 becomes 107.
    case 138: r.BuntSacRating = Fit<std::uint8_t>(RoundHalfEven(v) + 100); break;
    case 139: r.BuntHitRating = Fit<std::uint8_t>(RoundHalfEven(v) + 100); break;
    case 140: r.HitAndRunRating = Whole<std::uint8_t>(v); break;
    case 141: r.OutfieldArm = Whole<std::uint8_t>(v); break;
    case 142: r.CatcherArm = Whole<std::uint8_t>(v); break;
    case 143: r.PassedBallRate = Whole<std::uint8_t>(v); break;
    case 144: r.DoublePlayPivot = Whole<std::uint8_t>(v); break;
    case kSheetNotes: x.PlayerNotes = PadOrCut(cell, 100); break;
    default: break;
  }
}

// The columns whose positive value marks the player's statistics as imported.
bool MarksImportedStats(int position) {
  // In order: "Bat-AB", "Bat-H", "Pitch-G", "Pitch-AB" and "Pitch-H".
  return position == 38 || position == 39 || position == 11 || position == 17 || position == 18;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to it and
// to its strings stay valid.
const std::vector<SpreadsheetColumn>& SpreadsheetVocabulary() {
  static const std::vector<SpreadsheetColumn> vocabulary = BuildVocabulary();
  return vocabulary;
}

// Compares whole headers exactly, so the argument must be upper-cased already. The 0 for an
// unknown header must be caught before the result is used as an index, as `RefuseHeaders` does.
int SpreadsheetPosition(std::string_view upperHeader) {
  const std::vector<std::string>& headers = UpperHeaders();
  for (std::size_t i = 0; i < headers.size(); ++i)
    if (headers[i] == upperHeader) return static_cast<int>(i) + 1;
  return 0;
}

// Works in two passes: it first reads all rows and then checks their cell counts, since blank
// lines at the end can be told from those in the middle only once the whole text is read.
// `refusal` is set just when the result is empty.
std::optional<PlayerSheet> ReadPlayerSheet(std::string_view bytes, SheetRefusal& refusal) {
  const std::string text = RecordText(bytes);
  std::size_t pos = 0;
  while (pos < text.size() && !LineEnd(text[pos])) ++pos;
  PlayerSheet sheet;
  sheet.headers = HeaderCells(std::string_view(text).substr(0, pos));
  if (RefuseHeaders(sheet.headers, refusal)) return std::nullopt;
  for (const std::string& h : sheet.headers) sheet.positions.push_back(SpreadsheetPosition(h));
  if (pos < text.size()) SkipLineEnd(text, pos);

  std::vector<SheetLine> lines;
  int line = 2;
  int filled = 0;  // lines that are not blank
  while (pos < text.size()) {
    SheetLine l;
    l.number = line;
    // Reads one row. After a comma it goes round again even at the end of the text, so a final
    // comma yields one more, empty cell. Each pass of the outer loop consumes at least one
    // character, so the reading ends.
    for (;;) {
      l.cells.push_back(ReadCell(text, pos, line));
      if (pos < text.size() && text[pos] == ',') {
        ++pos;
        continue;
      }
      if (pos < text.size()) {
        SkipLineEnd(text, pos);
        ++line;
      }
      break;
    }
    // Blank lines do not count towards the limit; the test is made while reading, so an oversized
    // file is refused without reading the rest.
    if (!l.Blank() && ++filled > kSpreadsheetRowLimit) {
      refusal = {"A maximum of 5000 players may be imported!", "", PromptIcon::None};
      return std::nullopt;
    }
    // Blank lines are kept for now. Those at the end are dropped below, but one between players
    // has a single cell and is refused by the cell count.
    lines.push_back(std::move(l));
  }
  while (!lines.empty() && lines.back().Blank()) lines.pop_back();

  const std::size_t columns = sheet.headers.size();
  for (SheetLine& l : lines) {
    // A line ended by a comma brings one empty cell more, which is no harm.
    if (l.cells.size() == columns + 1 && l.cells.back().empty()) l.cells.pop_back();
    // From here on a row can be indexed by column without a check, which `CheckSheetCells` and
    // `ApplySheetRow` both do.
    if (l.cells.size() != columns) {
      refusal = {"Line " + std::to_string(l.number) + " of the spreadsheet has " + std::to_string(l.cells.size()) +
                     " cells where its header line has " + std::to_string(columns) + ": nothing was imported!",
                 "Error Loading!", PromptIcon::Critical};
      return std::nullopt;
    }
    sheet.rows.push_back(std::move(l.cells));
  }
  return sheet;
}

// Expects a sheet from `ReadPlayerSheet`. On failure `facts` is partly filled and should not be
// used, because the columns further right have not been read.
bool CheckSheetCells(const PlayerSheet& sheet, const std::vector<SheetTeam>& teams,
                     std::vector<SheetRowFacts>& facts, SheetRefusal& refusal) {
  facts.assign(sheet.rows.size(), SheetRowFacts{});
  const std::vector<SpreadsheetColumn>& vocabulary = SpreadsheetVocabulary();
  for (std::size_t c = 0; c < sheet.headers.size(); ++c) {
    const int position = sheet.positions[c];
    // The rule is the same for the whole column, so it is worked out once outside the row loop.
    const CellRule rule = RuleOf(position);
    const std::string& header = vocabulary[At(position - 1)].header;
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
      const std::vector<std::string>& row = sheet.rows[r];
      const std::string& cell = row[c];
      const bool nameColumn = c < 2;
      // An empty cell means no data and passes, but the first two columns must be filled, so they
      // go on to the name check.
      if (cell.empty() && !nameColumn) continue;
      // Builds a message such as "Invalid data for John Smith: Bats-X" and returns false, so a
      // check can refuse and leave in one statement. The parts taken from cells are converted to
      // UTF-8 for display.
      auto refuse = [&](const char* what, const std::string& shown) {
        refusal = {std::string(what) + Cp1252ToUtf8(row[0]) + " " + Cp1252ToUtf8(row[1]) + ": " + header + "-" +
                       Cp1252ToUtf8(shown),
                   "", PromptIcon::Critical};
        return false;
      };
      const double v = SheetNumber(cell);
      SheetRowFacts& f = facts[r];
      switch (rule.kind) {
        case CheckKind::Name:
          // A name needs at least two characters once trimmed.
          if (Trim(cell).size() < 2) return refuse("Invalid name data for ", Trim(cell));
          break;
        case CheckKind::Range:
        case CheckKind::Width:
          // Written as a negated "within", so that a value that is not a number would fail as
          // well.
          if (!(v >= rule.low && v <= rule.high)) return refuse("Invalid data for ", Trim(cell));
          if (position == kSheetYear) f.year = v;
          break;
        case CheckKind::Bats: {
          std::string hand = UpperCp1252(cell);
          // "B" is accepted for a switch hitter and handed on as "S", the letter `BatterShares`
          // tests for.
          if (hand == "B") hand = "S";
          if (hand != "L" && hand != "R" && hand != "S") return refuse("Invalid data for ", Trim(cell));
          f.bats = hand;
          break;
        }
        case CheckKind::Throws: {
          const std::string hand = UpperCp1252(cell);
          if (hand != "L" && hand != "R") return refuse("Invalid data for ", cell);
          f.throws = hand;
          break;
        }
        case CheckKind::None:
          // An unknown team leaves the code empty and the row still passes; Notes comes here too
          // and leaves no fact.
          if (position == kSheetTeam) f.teamCode = TeamCodeOf(cell, teams);
          break;
      }
    }
  }
  return true;
}

// Finds by hand how far the number reaches, then converts just that part: "12.5abc" gives 12.5,
// ".5" gives 0.5, "1e5" gives 1 and "abc" gives 0. Text without a number is therefore no error
// here and passes a range that begins at 0.
double SheetNumber(std::string_view cell) {
  std::size_t i = 0;
  while (i < cell.size() && cell[i] == ' ') ++i;
  const std::size_t start = i;
  if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) ++i;
  const std::size_t digitsFrom = i;
  while (i < cell.size() && cell[i] >= '0' && cell[i] <= '9') ++i;
  std::size_t digits = i - digitsFrom;
  if (i < cell.size() && cell[i] == '.') {
    const std::size_t point = i++;
    while (i < cell.size() && cell[i] >= '0' && cell[i] <= '9') ++i;
    digits += i - point - 1;
    if (i == point + 1 && digits == 0) i = point;
  }
  // A lone sign or point stops here, so the number below is not empty and `front()` is valid.
  if (digits == 0) return 0;
  std::string_view number = cell.substr(start, i - start);
  const bool negative = number.front() == '-';
  // `from_chars` does not accept a plus sign, so the sign is removed and put back at the end.
  if (number.front() == '+' || number.front() == '-') number.remove_prefix(1);
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // `from_chars` leaves `value` unchanged on this error, so a huge number would otherwise read as
  // 0 and pass. Infinity fails the range checks.
  if (result.ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
  return negative ? -value : value;
}

int InningsToOuts(double innings) {
  // Catches negative numbers and also a value that is not a number.
  if (!(innings >= 0)) return 0;
  const double whole = std::floor(std::min(innings, 1e9));
  const double fraction = innings - whole;
  int outs = static_cast<int>(whole) * 3;
  // Compared with a tolerance because 6.2 - 6 is not exactly 0.2 in binary. So 6.1 gives 19 outs
  // and 6.2 gives 20; any other fraction is dropped, and 6.5 gives 18.
  if (std::fabs(fraction - 0.1) < 1e-9) outs += 1;
  else if (std::fabs(fraction - 0.2) < 1e-9) outs += 2;
  return outs;
}

// The second part is what the first leaves, not a share rounded on its own, so a whole total is
// kept: 10 at 0.24 gives 2 and 8.
std::pair<long long, long long> SplitByShare(double total, double share) {
  const long long left = IntFloor(total * share + 0.5);
  const long long right = IntFloor(total - static_cast<double>(left) + 0.5);
  return {left, right};
}

// Any hand other than 'L' or 'S' gets the right-hander's shares.
SheetSplitShares BatterShares(char bats) {
  if (bats == 'L') return {0.24, 0.227};
  // A switch hitter's hits are shared as his at-bats are.
  if (bats == 'S') return {0.27, 0.27};
  return {0.31, 0.323};
}

// The shares rise by 0.0005 for each season before 2003. A left-hander gets 0.31 and 0.285 in
// 2003, and 0.36 and 0.335 in 1903. The year must be a real season: 0 would give shares above 1.
SheetSplitShares PitcherShares(char throws, int year) {
  const double base = 0.33 + (2003 - year) * 0.0005;
  if (throws == 'L') return {base - 0.02, base - 0.045};
  return {base + 0.01, base + 0.02};
}

std::string SheetName(std::string_view cell) { return PadOrCut(Trim(cell), 15); }

void ApplySheetRow(const PlayerSheet& sheet, std::size_t row, int kind, bool created, PlayerRecord& r,
                   PlayerExtraRecord& x) {
  const std::vector<std::string>& cells = sheet.rows[row];
  // Begins at the third column, as the first two are the player's name and are not applied here.
  for (std::size_t c = 2; c < cells.size(); ++c) {
    const std::string& cell = cells[c];
    // Leaves the field as it was, so a partial sheet does not wipe an existing player's other
    // data.
    if (cell.empty()) continue;
    const int position = sheet.positions[c];
    const double v = SheetNumber(cell);
    // A zero or an empty cell does not mark the player; one positive value in any of these columns
    // is enough.
    if (MarksImportedStats(position) && v > 0) {
      x.SpreadsheetStatsStamp = 99;
      x.SpreadsheetStatsFlag = 1;
    }
    if (position == kSheetFirstName || position == kSheetLastName) {
      if (!created) continue;
      if (position == kSheetFirstName) r.FirstName = SheetName(cell);
      else r.LastName = r.ShortName = SheetName(cell);
    } else if (position >= 11 && position <= 36) {
      ApplyPitching(position, v, kind, r);
    } else if (position >= 37 && position <= 53) {
      ApplyBatting(position, v, kind, r);
    } else if (position >= kSheetFirstFielding && position < kSheetFirstFielding + 81) {
      ApplyFielding(position, v, kind, r, x);
    } else {
      ApplyOther(position, cell, v, kind, r, x);
    }
  }
}

// Writes the headers in the vocabulary's own spelling; `ReadPlayerSheet` upper-cases them, so a
// filled-in template is recognised. `kSpreadsheetColumns` must match the vocabulary's size, which
// is indexed here without a check.
std::string SpreadsheetTemplateText(const std::vector<std::uint8_t>& ticked) {
  std::string out;
  const std::vector<SpreadsheetColumn>& vocabulary = SpreadsheetVocabulary();
  for (int n = 1; n <= kSpreadsheetColumns; ++n) {
    // Index 0 of `ticked` is unused. A list that is too short counts as not ticked for the missing
    // positions, so an empty one gives just the two name columns.
    const bool on = n <= 2 || (At(n) < ticked.size() && ticked[At(n)] == 1);
    if (!on) continue;
    if (!out.empty()) out += ',';
    out += vocabulary[At(n - 1)].header;
  }
  return out + "\r\n";
}

}  // namespace bb

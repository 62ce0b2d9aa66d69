// How every result handler tells its play: the narration lines (60 characters each,
// as many as the play needs up to the table's cap), the phrase table, the
// presentation data beside each line, the batter's score-sheet cell and the
// players' display names. One set of tools for the driver and all handlers.
#pragma once

#include <string>
#include <string_view>

#include "engine/lines/play_line_table.h"

namespace bb {

struct Program;
struct PlayLinePresentation;

// The phrase table's entries 1..402.
constexpr int kPhraseEntryCount = 402;

// Phrase `entry` in a drawn variant, trailing blanks removed. The variant is drawn
// whatever happens next, so a game reads the same draws shown or headless. An entry
// outside 1..402 reads ""; with no phrase table loaded the entry reads
// `defaultText` (most callers' literal, read in place without a text made of
// it); a variant the user emptied reads "".
std::string PhraseText(Program& p, int entry, std::string_view defaultText);
// The same phrase (and the same draw) read in place: a view of the table's cell or of
// `defaultText`, valid until the phrase table changes.
std::string_view PhraseTextView(Program& p, int entry, std::string_view defaultText);

// ---- Lines. A text longer than a line is cut at 60 characters; a line past the
//      table's cap is dropped (PlayLineCount stays at the cap).
// A new line holding `text` (a text, a view or a literal, copied over the line's own
// storage: a fixed text takes no string of its own on the way).
void AppendTextLine(Program& p, std::string_view text);
inline void AppendTextLine(Program& p, const char* text) { AppendTextLine(p, std::string_view(text)); }
// The same for a text made for the line (a phrase, a joined text): it is moved in
// rather than copied.
void AppendTextLine(Program& p, std::string&& text);
// The current line replaced by `text` (with no line yet, a first line is opened).
void SetTextLine(Program& p, std::string_view text);
inline void SetTextLine(Program& p, const char* text) { SetTextLine(p, std::string_view(text)); }
void SetTextLine(Program& p, std::string&& text);
// The line texts joined from pieces (texts, views or literals): a new line, or the
// current line replaced, as AppendTextLine and SetTextLine. The pieces are joined in
// storage the game state keeps and copied over the line's own storage, so a line
// built from parts takes no new storage once the lines have grown; a piece may be a
// view of a line. The pieces are worked out in no set order, so at most one of them
// may make a draw (a phrase read with PhraseTextView).
std::string& JoinedLineScratch(Program& p);
// The pieces joined in that kept storage.
template <class... Pieces>
const std::string& JoinedLineText(Program& p, const Pieces&... pieces) {
  std::string& text = JoinedLineScratch(p);
  text.clear();
  (text.append(std::string_view(pieces)), ...);
  return text;
}
template <class... Pieces>
void AppendJoinedLine(Program& p, const Pieces&... pieces) {
  AppendTextLine(p, std::string_view(JoinedLineText(p, pieces...)));
}
template <class... Pieces>
void SetJoinedLine(Program& p, const Pieces&... pieces) {
  SetTextLine(p, std::string_view(JoinedLineText(p, pieces...)));
}
// A new line holding phrase `entry` (an emptied variant still takes a line).
void AppendPhraseLine(Program& p, int entry, std::string_view defaultText);
// The current line replaced by phrase `entry`.
void SetPhraseLine(Program& p, int entry, std::string_view defaultText);
// A new, empty line (PlayLineCount + 1) for a later SetTextLine.
void OpenLine(Program& p);
// The current line taken back (PlayLineCount - 1).
void TakeBackLine(Program& p);
// A pause: ".." added to the current line's text without its trailing blanks.
void AppendPauseToLine(Program& p);
// The current line ends with one "!" (added unless it already ends with one).
void EndLineWithExclamation(Program& p);
const std::string& CurrentLine(Program& p);
int LineCount(Program& p);

// ---- Presentation data beside the lines.
PlayLinePresentation& LineData(Program& p, int n);
PlayLinePresentation& CurrentLineData(Program& p);
// The line after the current one (a cue set before the line is written).
PlayLinePresentation& NextLineData(Program& p);
// The current line is one on which a throw is shown.
void RecordThrowLine(Program& p);
// Screen position (twips of the field picture) of base 1 first .. 4 home.
int BaseScreenLeft(int base);
int BaseScreenTop(int base);
// A fielder moves to a base on line n (his target 100 twips left of the base).
void PlaceFielderAtBase(Program& p, int line, int position, int base);
// A runner moves to a base on the current line.
void PlaceRunnerAtBase(Program& p, int base);
// The ball goes to a base on the current line.
void SetLineBallTarget(Program& p, int base);

// ---- The batter's score-sheet cell for this turn through the order.
std::string& BatterCell(Program& p);
// The cell with its trailing blanks removed, followed by `text` (runner moves ",12 ").
void AppendBatterNotation(Program& p, const std::string& text);
// The cell as it is, trailing blanks kept, followed by `text` (the batter's own code
// "W ", "K ", ...), so what an earlier pitch wrote stays in front.
void SetBatterNotation(Program& p, const std::string& text);

// ---- Names.
// The player's last name, blanks trimmed ("" for nobody).
std::string PlayerDisplayName(Program& p, int side, int rosterIndex);
std::string PlayerFirstName(Program& p, int side, int rosterIndex);
// First name, a blank and last name.
std::string PlayerFullName(Program& p, int side, int rosterIndex);
// The player's short name, trailing blanks removed.
std::string PlayerShortName(Program& p, int side, int rosterIndex);
// The name of the fielding side's player at a position 1..9 ("" when none).
std::string FielderDisplayName(Program& p, int position);

// A number joined to text: a blank before a non-negative number (" 4", "-1").
std::string NumberText(long long n);
// NumberText(n) written onto the end of `text`, without a text of its own.
void AppendNumberText(std::string& text, long long n);

}  // namespace bb

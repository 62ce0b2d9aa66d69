// Tools the colour commentary before the pitch shares: the writer of its lines
// (text built only when somebody reads them), the numbers and names its remarks
// use, and the players' lines read the way the remarks count them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/lines/play_lines.h"
#include "platform/text/same_text.h"
#include "records/player/player_record.h"

namespace bb {

struct Program;
struct GameState;

// Whether the play's lines are read: the game is shown, or its film is kept.
bool ColourTextWanted(Program& p);

// Writes colour lines. With text a line holds its text; without, the line is
// counted all the same (PlayLineCount moves as in a shown game, so every later
// condition and draw is the same) and left empty, marked when its text would have
// been longer than three characters. `make` is called only when text is built, so
// the draws of a remark must be made before it.
//
// Only lines that no later narrator of the play reads may go without text: the
// batter's own lines are read by the hit narrators (a base-hit line is reworded,
// with a fresh draw, when a line before it begins with the batter's name), so they
// are always built; the opening and half-inning remarks before them are built only
// when somebody reads the lines.
class ColourWriter {
 public:
  // Text when the lines are read (ColourTextWanted).
  explicit ColourWriter(Program& p);
  ColourWriter(Program& p, bool text);
  bool Text() const { return text_; }
  template <class F>
  void Add(F&& make) {
    if (text_) AppendTextLine(p_, make());
    else AddUnbuilt();
  }
  template <class F>
  void Set(F&& make) {
    if (text_) SetTextLine(p_, make());
    else SetUnbuilt();
  }
  // The line joined from pieces (texts, views or literals) over the lines' kept
  // storage, without a text of its own; with no pieces an empty line. The pieces are
  // worked out whether or not the text is built, so none may draw or cost much.
  template <class... Pieces>
  void AddJoined(const Pieces&... pieces) {
    if (text_) AppendJoinedLine(p_, pieces...);
    else AddUnbuilt();
  }
  template <class... Pieces>
  void SetJoined(const Pieces&... pieces) {
    if (text_) SetJoinedLine(p_, pieces...);
    else SetUnbuilt();
  }
  // A short fixed line ("..", "...", or an empty line), written as it is.
  void AddShort(const char* text);
  // The current line, blanks trimmed, is longer than three characters.
  bool CurrentLineLong() const;
  // The current line as written ("" for a line whose text was not built).
  const std::string& Current() const;
  int Count() const;

 private:
  void AddUnbuilt();
  void SetUnbuilt();
  Program& p_;
  bool text_;
};

// ---- Numbers as the remarks write them.
// An average with three decimals and no leading zero (".312"); ".000" for 0 and
// "1.000" for 1 or more.
std::string AverageText(double x);
// h / ab rounded to three decimals (0 when ab is not positive).
double RoundedAverage(int h, int ab);
// "1st", "2nd", "3rd", then the digits and "th" (also 21th, 22th).
std::string PlainOrdinal(int n);
// A number with one blank before it (" 9").
std::string Str(long long n);

// ---- Names and teams.
std::string TeamCityText(Program& p, int team);
// The player's trimmed last and first names ("" for nobody).
std::string LastNameOf(Program& p, int side, int rosterIndex);
std::string FirstNameOf(Program& p, int side, int rosterIndex);
// LastNameOf written over `out`'s storage: the names of the pitch are set before
// every pitch, and usually read the same as before.
void AssignLastName(Program& p, std::string& out, int side, int rosterIndex);
// Where a name field's text ends before the runs of eight blanks that pad it out to
// the field's width (the few blanks or NULs left are for the caller's trim). The
// names are trimmed several times a pitch, and mostly half their field is padding.
inline std::size_t EndBeforeBlankWords(std::string_view field) {
  std::size_t end = field.size();
  while (end >= 8 && std::memcmp(field.data() + end - 8, "        ", 8) == 0) end -= 8;
  return end;
}

// The park's name as the colour lines tell it: its name trimmed, or for two parks
// an older name by the home team's season.
std::string ParkText(Program& p);

// ---- A player's lines. Replay counts are both splits of kind 2 (in a playoff
//      game his playoff lines where the remark says so); today's are kind 3.
StatLine ReplayBatting(const PlayerRecord& r);
StatLine TodayBatting(const PlayerRecord& r);
// The player's record, or an empty one for nobody.
const PlayerRecord& ColourPlayer(Program& p, int side, int rosterIndex);

// The line of phrase `entry` in variant `variant` (drawn before), trailing blanks
// removed; the title when no phrase table is loaded.
std::string PhraseCell(Program& p, int variant, int entry, const char* title);
// PhraseCell read in place (valid until the phrase table changes).
std::string_view PhraseCellView(Program& p, int variant, int entry, const char* title);

// The pieces (texts, views or literals) joined in one text whose storage is taken
// once, where a chain of + would grow it piece by piece.
template <class... Pieces>
std::string Joined(const Pieces&... pieces) {
  std::string out;
  out.reserve((std::string_view(pieces).size() + ...));
  (out.append(std::string_view(pieces)), ...);
  return out;
}

}  // namespace bb

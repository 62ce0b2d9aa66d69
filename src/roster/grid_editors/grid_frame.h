// The roster's statistics editors: spreadsheets with one row for each player the
// roster grid lists and one column for each count, typed over and read back into the
// players' records of the working slot (nothing reaches the player file until the
// roster screen saves the team).
//
// This file holds what every editor shares: the Real-or-Replay chooser, reading a
// cell as a number, the floating edit box's cell and its Enter key, clearing the
// sheet, the batting hand shares with the division of a total between the
// versus-left and versus-right lines, and the batting editor itself.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/grid/text_grid.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct StatLine;

// ---- The chooser ----

// What the editors edit, kept by the roster screen from one use to the next:
// EditStatKind 1 real, 2 replay (0 until the chooser first sets it); EditHandSplit
// 1 versus left-handers, 2 versus right-handers (the versus-hand editors).
struct StatEditorChoice {
  int EditStatKind = 0;
  int EditHandSplit = 1;
  // The fielding editor's position, 1..9 or 10 for the outfield totals (0: none yet).
  int FieldingPosition = 0;
  // Whether an editor of statistics may open: a kind has been chosen at some time.
  bool KindChosen() const { return EditStatKind == 1 || EditStatKind == 2; }
};

// Index 1 "Edit REAL Statistics", 2 "Edit REPLAY Statistics". Returns true when the
// chooser closes with EditStatKind set; false when it stays open (the league hides
// real statistics, or the replay choice was not confirmed).
bool ChooseStatKind(Program& p, StatEditorChoice& choice, int command);

// ---- Cells ----

// A cell's number: the number its text begins with; empty or other text reads as 0.
double CellNumber(const std::string& text);
// A count as the editors show it: empty when not above 0.
std::string CountText(long long value);

// The players an editor lists: `listed`[r] is the roster index of grid row r (element
// 0 unused), from the roster grid as last drawn.
struct EditorRows {
  int slot = 1;
  std::vector<int> listed{0};
  int Count() const { return static_cast<int>(listed.size()) - 1; }
};

// The shared frame: the grid (row 0 captions, column 0 short names), the cell the
// edit box stands on, and clearing.
class GridFrame {
 public:
  GridFrame(Program& p, StatEditorChoice& choice, EditorRows rows, int firstEditColumn);
  virtual ~GridFrame() = default;
  GridFrame(const GridFrame&) = delete;
  GridFrame& operator=(const GridFrame&) = delete;

  // Rebuilds the grid from the records (the window's activation).
  virtual void Display() = 0;
  // Reads every row back into the records.
  virtual void Save() = 0;
  // The save button: saves, and says whether the window may close.
  virtual bool SaveAndClose() {
    Save();
    return true;
  }

  // The editor's own entries of its "&Tools" menu after "&Clear Spreadsheet".
  struct Command {
    const char* caption;
    const char* name;
  };
  virtual std::vector<Command> Commands() const { return {}; }
  // Runs entry `index` of Commands().
  virtual void Run(int index) { (void)index; }
  // A caption that follows what is edited (the window's title and label); empty keeps
  // the window's own.
  virtual std::string Label() const { return {}; }

  const TextGrid& Grid() const { return grid_; }
  int Row() const { return row_; }
  int Column() const { return column_; }
  bool BoxShown() const { return boxShown_; }
  // A click on a cell: the box moves there and holds its text trimmed; the fixed row
  // and column take no box (false).
  bool Click(int row, int column);
  // The box's text, trimmed, goes into the current cell at once.
  void Type(const std::string& text);
  // The Enter key: the next column; after the last one the first edited column of the
  // next row, or of the same row on the last row.
  virtual void Enter();
  // The box's text: the current cell trimmed.
  std::string BoxText() const;
  void HideBox() { boxShown_ = false; }
  // "&Clear Spreadsheet": two confirmations, then every edited cell of every player
  // row is emptied (the records change only with a later save). `beepFirst` false
  // asks the first question without the beep. False when either answer was No.
  bool ClearSpreadsheet(bool beepFirst = true, const char* secondTitle = "Clear All Stats");
  // The window's "&Clear Spreadsheet" as this editor asks it.
  virtual bool ClearSheet() { return ClearSpreadsheet(); }

 protected:
  // Row 0 captions, one row per listed player with his short name in column 0.
  void StartGrid(const std::vector<std::string>& captions, const std::vector<int>& widths);
  PlayerRecord& RecordOf(int row);
  int Kind() const;

  Program& p_;
  StatEditorChoice& choice_;
  EditorRows rows_;
  TextGrid grid_;
  int firstEdit_;
  int firstClick_ = 1;  // the first column that takes the box
  int row_ = 1, column_ = 1;
  bool boxShown_ = false;
};

// ---- Hand shares ----

// The shares of a total that fall against left-handers: `atBats` for counts that
// follow plate appearances, `hits` for counts that follow hits.
struct HandShares {
  double atBats = 0;
  double hits = 0;
};
// A batter's shares by his batting hand and his real at-bats per game.
HandShares BattingShares(const PlayerRecord& r);
// A total divided by a share: versus-left the whole part of total × share, versus-right
// the rest.
std::pair<double, double> DivideTotal(double total, double share);

// The counts of a StatLine by name, read and written whole; a write is kept within
// the field's width (0..255 for the byte counts, the 16-bit range for the others).
enum class StatField {
  AtBats, BaseHits, Doubles, Triples, HomeRuns, RunsBattedIn, BasesOnBalls, IntentionalWalks, Strikeouts,
  HitByPitch, SacrificeHits, SacrificeFlies
};
long long CountOf(const StatLine& s, StatField f);
// A whole number kept within a 16-bit count, or within a byte count (0..255).
std::int16_t WordCount(long long v);
std::uint8_t ByteCount(long long v);
void SetCount(StatLine& s, StatField f, long long value);
// A typed total v of one count: for the Real kind `combined` (when given) takes v;
// then, unless the two split lines already add up to v, v is divided between them by
// `share` (each part rounded half to even where v has a fraction).
void StoreSplitTotal(StatLine& left, StatLine& right, StatLine* combined, StatField f, double v, double share);

// ---- "Edit Batting Statistics" ----

class BattingGridEditor : public GridFrame {
 public:
  BattingGridEditor(Program& p, StatEditorChoice& choice, EditorRows rows)
      : GridFrame(p, choice, std::move(rows), 1) {}
  void Display() override;
  void Save() override;
};

}  // namespace bb

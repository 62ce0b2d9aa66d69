// Picking a player in the roster grid: the picked player the player menu acts on,
// the floating drag panel with his photo and key figures, the player menu's
// caption, and the note editor of the "Notes" view. The window reads these and
// shows them; nothing here knows a widget.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/media/media_files.h"

namespace bb {

struct Program;
struct RosterScreenState;

// The roster index a grid row holds in its hidden first column: the whole number
// the text starts with (text that is no number gives 0).
int RowPlayerIndex(const std::string& column0);

// A pick: `SelectedPlayerIndex` and `RosterIndex` both become `index`. True when
// the index is a roster place (1..100).
bool PickPlayer(Program& p, RosterScreenState& s, int index);
// Drops the pick (the drag label clicked, a command or the pop-up menu ended).
void DropPick(Program& p, RosterScreenState& s);

// Keeps the window's display date in the manager record of CurrentTeam, so the
// date survives until the window opens again.
void StoreDisplayDate(Program& p);

// The primary position of a loaded player: the position 1..9 with the most real
// games (a later position wins only with strictly more), 10 with none.
int PrimaryPosition(const Program& p, int slot, int rosterIndex);

// The drag panel of a picked player (sizes in twips).
struct DragPanel {
  bool shown = false;
  std::string caption;  // DragLabel
  std::int32_t backColor = 0, foreColor = 0;
  // The image: none, his photo file, or a generic figure.
  enum class Image { None, Photo, Generic } image = Image::None;
  std::filesystem::path photo;
  GenericPictureChoice generic;
  int panelHeight = 0;
  int imageWidth = 0, imageHeight = 0;
  int labelLeft = 80, labelWidth = 0;
  int panelWidth = 0;
};
// Builds the panel for roster index `index` of the working slot; `labelWidth` is
// the width the caption needs and `panelHeight` the panel's height. An index
// outside 1..100 gives a hidden panel.
DragPanel BuildDragPanel(Program& p, int index, int labelWidth, int panelHeight);
// The caption without any layout (what the panel's label shows).
std::string DragCaption(Program& p, int index);

// Whether a row's status mark names a usage warning ("Usage!").
bool UsageMarked(const std::string& column1);
// The player menu's caption while a player is picked: his trimmed names.
std::string PlayerMenuCaption(const Program& p, int index);

// Where the drag panel follows the mouse (twips): the mouse position in the grid
// and the controls' places.
struct DragFollowInputs {
  int x = 0, y = 0;
  int tabLeft = 0, tabTop = 0, tabHeight = 0;  // SSTab1 and its tab row
  int gridLeft = 0, gridTop = 0;
  int row0Height = 0, row1Height = 0;
};
struct DragPlace {
  int left = 0, top = 0;
};
DragPlace FollowMouse(const DragFollowInputs& in);

// The note editor of the "Notes" view.
struct NoteEditor {
  bool shown = false;
  std::string caption;  // "First Last Notes"
  std::string text;     // the trimmed note
};
// A click on the grid: the editor opens for the picked player when the "Notes" tab
// is shown and the click was in the notes column (4).
NoteEditor NoteEditorForClick(Program& p, const RosterScreenState& s, const std::string& tabCaption, int column);
// A typed note: kept in the player's extra record, cut to 100 characters; false
// when no player of slot 1 or 2 is picked (nothing is kept).
bool TypeNote(Program& p, const std::string& text);

}  // namespace bb

// The work of the game preferences window without its widgets: the entries of its
// lists, the stored values it repairs when it opens, the park effect frame of the
// game being set up, and the saving of its controls into the settings (with the
// chalkboard icon rules and the redraw of a game shown on the screen). The window
// binds its tabs of plain controls to these.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct SettingsRecord;

// The entries of every list whose entries are fixed or made in code, by the list's
// name ("ScoreWithin", "BasesEmptyList", "GameEraList", ...). `ordinals` are the
// ordinal texts (entry n = the ordinal of n), which may still be empty.
std::map<std::string, std::vector<std::string>> GamePreferenceLists(const std::vector<std::string>& ordinals);
// "1st Inning" .. "29th Inning" (" Inning" alone while the ordinals are missing).
std::vector<std::string> RunInningEntries(const std::vector<std::string>& ordinals);

// The opening page's font list shows sizes only; its selection is the point size.
int OpeningFontListIndex(int pointSize);
int OpeningFontPointSize(int listIndex);

// The stored values the window replaces before showing them (out-of-range options,
// equal colours, a speed beyond its scroll bar).
void RepairStoredPreferences(SettingsRecord& r);

// The "Park Effect" frame of the game being set up: shown for a home team season of
// 1880 to 2050, with each factor less 100 ("5", "-3", "0").
struct ParkEffectFrame {
  bool visible = false;
  std::string caption;
  std::string infieldErrors;
  // By hand 1 "LHB", 2 "RHB" (index 0 unused): hits, doubles, triples, home runs.
  std::string hits[3], doubles[3], triples[3], homeRuns[3];
};
ParkEffectFrame ParkEffectFrameFor(Program& p);

// Captions and enabled states that follow the game being set up (or none).
struct PreferencesGameView {
  std::string okCaption;              // "Play!" for a game, "Ok" otherwise
  bool managerFramesEnabled = false;
  bool managerFramesVisible = false;
  std::string teamLabel[3];           // by side 1..2
  std::int32_t teamFore[3] = {0, 0, 0}, teamBack[3] = {0, 0xFFFFFF, 0xFFFFFF};
  bool computerManaged[3] = {false, false, false};
  bool weatherEnabled = false;
  bool gameEraEnabled = false;
  std::string gameFolderCaption;
};
// The activation's game part: managers (both computer sides become human unless an
// unbegun scheduled game says otherwise), labels and enabled states.
PreferencesGameView ActivateGamePreferences(Program& p);

// The settings field behind each entry of a multi-select list ("FieldersLabelList",
// "ChalkBoardIconList", "PlayerPhotoList", "GameDisplayOptionList"); empty for
// another list.
std::vector<std::string> MultiSelectFields(const std::string& list);

// The &Ok of the window: each side's manager, zoom off and the set-up confirmed.
// A game that is no exhibition with both sides computer-managed asks first; false
// when the person declined (nothing changes).
bool ConfirmGamePreferences(Program& p, bool visitorsComputer, bool homeComputer);

// One control's value for its field (`element` of an array field).
struct ControlValue {
  std::string field;
  std::size_t element = 0;
  std::int32_t value = 0;
};

struct PreferencesWindowState {
  int FillingControls = 0;
};

enum class SaveOutcome : std::uint8_t {
  Skipped,          // the window was filling its own controls: nothing stored
  ShapeRefused,     // "Only one chalkboard shape may be selected!"
  TooManyIcons,     // "A maximum of two chalkboard icons may be selected!"
  NoVisitorName,    // the visitors' scoreboard name has no selection: nothing further stored
  Saved
};
struct SaveResult {
  SaveOutcome outcome = SaveOutcome::Skipped;
  std::string message;
  bool relaidOut = false;  // a game under way on the shown screen was laid out and redrawn
};

// Stores the controls' values into the settings (those of the post-play lists and
// the chalkboard icons first, then, when the icon rules hold, every other), writes
// the settings file and reads it back, and lays out and redraws a game under way
// on the shown screen.
SaveResult SaveGamePreferences(Program& p, const PreferencesWindowState& s, const std::vector<ControlValue>& values,
                               bool visitorNameChosen);

}  // namespace bb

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
class SettingsRecord;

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


// The colour buttons and the field each sets (an element of an array field), with
// the colour it now holds (&HBBGGRR).
struct ColourButton {
  std::string name;      // "Command3", "ColorCommand", ...
  int index = -1;        // the button array's index; -1 for a single button
  std::string caption;
  std::string field;
  std::size_t element = 0;
  bool hasSwatch = false;  // a swatch beside it shows the colour
  std::int32_t colour = 0;
};
std::vector<ColourButton> PreferenceColourButtons(const SettingsRecord& r);
// The colour chosen in the colour dialog for the button: stored at once; the report
// and opening-menu colours are written to the settings file at once, the scoreboard
// and play-by-play ones with the window's next save. True when the window saves now
// (the scoreboard's two buttons).
bool StoreButtonColour(Program& p, const ColourButton& button, std::int32_t colour);

// The voice list's selection: NarratorVoice, set back to 0 when beyond the list's
// last entry; -1 (no selection) for an empty list.
int VoiceListSelection(SettingsRecord& r, int voiceCount);
// The play-by-play file list's selection: the entry naming the stored file, else the
// last entry; -1 for an empty list.
int PlayByPlayFileSelection(const SettingsRecord& r, const std::vector<std::string>& files);

// The park photos of the "Park Image" tab: the default park photo always, the game's
// day, night and alternate photos while a game is set up.
struct ParkPhotosView {
  std::string defaultCaption;  // "Default Park Photo:" & CR & the stored name
  std::string defaultPicture;  // the default photo's file (may be missing)
  bool parkFrameEnabled = false;
  std::string parkPictures[3];  // day, night, alternate ("" none)
  int photoKind = 0;            // the option set: 0 day, 1 night, 2 alternate
};
ParkPhotosView ParkPhotosFor(Program& p);

// One control's value for its field (`element` of an array field).
struct ControlValue {
  std::string field;
  std::size_t element = 0;
  std::int32_t value = 0;
};

struct PreferencesWindowState {
  int FillingControls = 0;
};

// The refusal of a third chalkboard icon, here and in the game window's menu.
inline constexpr const char* kTooManyChalkboardIcons = "A maximum of two chalkboard icons may be selected!";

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

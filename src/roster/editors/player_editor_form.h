// The player editor's controls as values: what the window shows for the player at
// (TeamSlot, RosterIndex) and what it stores back on Save. The window copies these
// into its widgets and back; every decision is made here.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "media/photos/photo_files.h"
#include "roster/editors/player_editor_lists.h"

namespace bb {

struct Program;

// A list's selected position; none shows (and keeps) no selection.
using ListChoice = std::optional<int>;

struct PlayerEditorForm {
  std::string caption, searchCaption;
  std::string firstName, lastName, shortName, nickname, uniform;
  std::string originalTeam, salary, qvtValue, notes, heightFeet, heightInches, weight;
  bool listWithBatters = false, listWithPitchers = false;
  ListChoice age, year, bats, throws, batterType, batGroundBall;
  ListChoice baseRun, stealJump, buntSac, buntHit, hitAndRun;
  // The pitching lists: shown and stored only while pitcherControls is on.
  bool pitcherControls = false;
  ListChoice pitcherType, hold, specialty, fastball, clutch;
  int suggestedClutch = 0;
  std::string clutchCaption = "Clutch";
  bool clutchDiffers = false;
  std::array<ListChoice, 9> range;  // positions 1..9 at 0..8
  ListChoice outfieldArm, catcherArm, passedBall, doublePlayPivot;
  ListChoice startMonth, startDay, endMonth, endDay;
  std::array<ListChoice, 5> inactiveStartMonth, inactiveStartDay, inactiveStopMonth, inactiveStopDay;
  std::string photoFile;  // the stored photo, trimmed
};

// The photo commands as the window's opener allows them: from the roster screen
// the photos can be listed, restored and searched for; from anywhere else (the
// transactions list) none of that.
struct PhotoChoiceControls {
  bool viewVisible = false;
  bool listEnabled = false;
  bool restoreEnabled = false;
  bool searchEnabled = false;
};
PhotoChoiceControls PhotoChoiceFor(bool rosterScreenShown);

// The player the editor works on: TeamSlot (3 is taken as 1, as the editor does on
// every activation) and RosterIndex. False when they name no loaded player.
bool PlayerEditorTarget(Program& p, int& slot, int& rosterIndex);

// Fills the form from the player's records after the repairs made in memory; a
// clutch suggestion that differs from his rating marks ClutchEdited in memory too.
PlayerEditorForm DisplayModifyPlayer(Program& p, const PlayerEditorLists& lists, int slot, int rosterIndex);

// Stores the form into the player's records. `pendingPhoto` is the file last chosen
// in the photo list (empty: keep the stored one). A uniform number that does not fit
// a byte or a salary beyond 32 bits stores nothing and returns its message.
std::optional<std::string> SaveModifyPlayer(Program& p, const PlayerEditorLists& lists, const PlayerEditorForm& form,
                                            const std::string& pendingPhoto, int slot, int rosterIndex);

inline constexpr const char* kUniformRefused = "The uniform number must lie between 0 and 255.";
inline constexpr const char* kSalaryRefused = "The salary must lie between -2147483648 and 2147483647.";

// The file a photo name stands for inside `folder`, found whatever its letter case;
// empty for a name that is not a bare file name.
std::filesystem::path PlayerPhotoPath(const std::filesystem::path& folder, const std::string& name);

}  // namespace bb

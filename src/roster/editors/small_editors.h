// The rules of the small one-value editors: a player's injury return date, the text
// of today's estimated pitch count, and his original team.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

struct Program;

// The return date stored from the two lists, whose position is the stored value
// (0 "No Injury"): a day past the month's end becomes its last day (February 29),
// and "No Injury" in either list clears both.
struct InjuryReturn {
  std::uint8_t month = 0;
  std::uint8_t day = 0;
  bool operator==(const InjuryReturn&) const = default;
};
InjuryReturn InjuryReturnToStore(int monthPosition, int dayPosition);

// A typed pitch count: a number 0..255 becomes the pending value; anything else
// empties the box, and the emptied box makes the pending value 0.
struct EpcTyped {
  double pending = 0;
  bool emptyBox = false;
};
EpcTyped EpcFromText(const std::string& text);

// The original team stored from its box: trimmed and cut to three characters.
std::string OriginalTeamToStore(const std::string& box);

// The player the small editors work on, (TeamSlot, RosterIndex); false when they
// name no loaded player, and then the window stores nothing.
bool SmallEditorTarget(const Program& p);
// "First Last" of that player, both names trimmed.
std::string SmallEditorPlayerName(const Program& p);

// The injury window: its caption, the positions its lists show, and "Ok".
std::string InjuryEditorCaption(const Program& p);
InjuryReturn InjuryReturnShown(const Program& p);
void SaveInjuryReturn(Program& p, int monthPosition, int dayPosition);

// Today's pitch count: the caption, the line over the box and the box's text. Save
// makes the pending value (rounded) both his count for today and his limit in this
// game, and the count is then his own: the program's drawn emergency count and its
// short-rest mark no longer apply.
std::string EpcEditorCaption(const Program& p);
std::string EpcEditorLine(const Program& p);
std::string EpcBoxText(const Program& p);
void SaveTodaysEpc(Program& p, double pending);

// The original team: caption, box text and Save.
std::string OriginalTeamCaption(const Program& p);
std::string OriginalTeamBoxText(const Program& p);
void SaveOriginalTeam(Program& p, const std::string& box);

// The nickname window's only line.
inline constexpr const char* kNicknameEditLine =
    "Options to import from a league or text file, export to a text file, delete all nicknames?";

}  // namespace bb

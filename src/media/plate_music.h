// A player's walk-up music: the file "Plate_" & last name & "_" & first name & ".mp3"
// in the sounds folder (found whatever its letter case, as the game finds it), made
// by copying a chosen file, emptied by "Delete Plate Music", previewed on the plate
// music output; and his mark for a boo when he bats on the road.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayerExtraRecord;
class MediaPort;

// The road-boo mark and its marker (99 once the mark was started) in the player's
// extra record: the bytes the game reads for the boo.
std::uint8_t& BooOnTheRoad(PlayerExtraRecord& x);
std::uint8_t& BooFlagMarker(PlayerExtraRecord& x);

// "Plate_" & trimmed LastName & "_" & trimmed FirstName & ".mp3".
std::string PlateMusicFileName(const PlayerRecord& r);
// The player's music file in the sounds folder: an existing file of that name in any
// letter case, else the name as spelt above; none when the name has folder parts.
std::optional<std::filesystem::path> PlateMusicFile(const Program& p, const PlayerRecord& r);

inline constexpr const char* kPlateMusicNameRefused = "This player's name cannot be the name of a file in the sounds folder.";

// The window's captions for a player.
struct PlateMusicCaptions {
  std::string window;      // "First Last Plate Music"
  std::string assignTo;    // "Assign To Last"
  std::string playPlayer;  // "Play First Last Plate Music"
};
PlateMusicCaptions PlateMusicCaptionsFor(const PlayerRecord& r);

// Activation: BusyFlag 0, the mark started when its marker is not 99. Returns the mark.
bool ActivatePlateMusic(Program& p, PlayerExtraRecord& x);

// "Assign To": copies `selected` to a temporary name in the sounds folder and renames
// it over the player's music file. Without a selection "You must specify a file to
// assign!"; a player's name with folder parts is refused with a message. True when
// the music was assigned.
bool AssignPlateMusic(Program& p, const PlayerRecord& r, const std::filesystem::path& selected);
// "Delete Plate Music": stops the plate output and leaves the music file empty.
bool DeletePlateMusic(Program& p, MediaPort& media, const PlayerRecord& r);
// "Play - player": the player's music on the plate output (nothing when he has none).
bool PlayPlayerPlateMusic(Program& p, MediaPort& media, const PlayerRecord& r);
// A double-click in the file list: the file on the plate output.
void PreviewPlateMusic(MediaPort& media, const std::filesystem::path& file);
// "Stop".
void StopPlateMusic(MediaPort& media);
// "Exit": the check box into the mark, and the plate output stopped.
void ExitPlateMusic(MediaPort& media, PlayerExtraRecord& x, bool booOnTheRoad);

}  // namespace bb

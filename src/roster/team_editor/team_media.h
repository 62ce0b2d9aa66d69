// The team editor's pictures and sounds: the team's logo, its manager's photo, its
// road and home uniforms, its victory song and its stadium sound choices. The files
// lie in the media folders of the data root; the team's records hold only their
// names, each a bare name inside its own folder.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;
class MediaPort;

inline constexpr std::size_t kLogoNameWidth = 20;
inline constexpr std::size_t kPictureNameWidth = 30;
inline constexpr std::size_t kVictorySongWidth = 40;
inline constexpr std::size_t kStadiumSoundWidth = 50;
// The stadium sound events the editor offers (0..10).
inline constexpr int kEditedSoundEvents = 11;
// The player the editor's previews and the victory song play on.
inline constexpr int kEditorSoundPlayer = 0;
inline constexpr const char* kSongTooLong = "Sound files must be 40 characters or less!";

// The caption of each tab, in order.
const std::array<const char*, 6>& TeamMediaTabCaptions();
// The captions of events 0..10.
std::vector<std::string> StadiumSoundEventCaptions();
// The first entry of every sound list: 99 dashes.
std::string SoundListDashes();

// The name cut or blank-padded to its field's width.
std::string FitName(const std::string& name, std::size_t width);
// The picture endings a photo or uniform name must have (upper-cased ".JPG", ".BMP",
// ".GIF", ".WMF" or "JPEG").
bool HasPictureEnding(const std::string& name);

// The files of a media folder whose names pass the bare-name check, in name order
// (an empty list when the folder cannot be read).
std::vector<std::string> MediaFolderFiles(const std::filesystem::path& folder);
// The sound files of SoundsFolder (names holding ".mp3" or ".wav" in any case).
std::vector<std::string> SoundFolderFiles(Program& p);
// The victory-song list and each variant list: the dashes, then the sound files.
std::vector<std::string> SoundListEntries(const std::vector<std::string>& soundFiles);

// The file a picture box shows (empty: the box stays empty). `name` may be padded.
std::filesystem::path ShownFile(const std::filesystem::path& folder, const std::string& name);
std::filesystem::path LogoToShow(Program& p, int team);
// A name without a picture ending shows "Coach.jpg" of the photo folder instead.
std::filesystem::path ManagerPhotoToShow(Program& p, int team);
// Road (1) or home (2); a name without a picture ending shows "Logo.jpg".
std::filesystem::path UniformToShow(Program& p, int team, int which);
// The preview of a logo file chosen in the list: it must end in ".JPG", ".BMP",
// ".GIF" or ".WMF", hold at least 20 bytes and exist.
std::filesystem::path LogoPreview(Program& p, const std::string& name);

// The commands of the picture tabs. Each stores the name (cut to its field) and
// saves the team at once. Returns false when refused.
bool AssignLogo(Program& p, const std::string& selected);
void DeleteLogo(Program& p);
void AssignManagerPhoto(Program& p, const std::string& selected);
void DeleteManagerPhoto(Program& p);
void AssignUniform(Program& p, int which, const std::string& selected);
void DeleteUniform(Program& p, int which);

// The listed photos of PlayerPhotoFolder, read afresh; clears PhotoListStale.
std::vector<std::string> ViewAvailablePhotos(Program& p);

// Victory song. An entry longer than 40 characters is refused with its message.
bool SongEntryAccepted(Program& p, const std::string& entry);
void StopTeamSound(MediaPort& media);
// Plays the highlighted entry (when accepted) from SoundsFolder.
void TestSound(Program& p, MediaPort& media, const std::string& entry);
bool AssignVictorySong(Program& p, const std::string& entry);
// Plays the team's song when its name ends in ".WAV" or ".MP3".
bool PlayVictorySong(Program& p, MediaPort& media);
void PlayStadiumSoundFile(Program& p, MediaPort& media, const std::string& file);

// The ten variants of an event (trimmed), and the choice of one (cut to 50; the
// dashes store 50 dashes, which names no file).
std::array<std::string, 10> StadiumSoundVariants(Program& p, int event);
void ChooseStadiumSound(Program& p, int event, int variant, const std::string& entry);
// Asks; on Yes the team's events 0..10 get the program's default sounds. Returns
// true when reset.
bool ResetStadiumSounds(Program& p);

}  // namespace bb

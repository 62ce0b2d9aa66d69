/*
 * Keeps a player's plate music as one file in the sounds folder, its name rebuilt from his record
 * on each call, so no path is stored anywhere. Assigning, emptying and playing all go through
 * PlateMusicFile and stop when it yields nothing. The boo mark is separate, two bytes of his extra
 * record: ActivatePlateMusic prepares and reads it, ExitPlateMusic stores it.
 */
#include "media/plate_music.h"

#include <system_error>

#include "media/media_outputs.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/media/media_port.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

namespace fs = std::filesystem;

std::uint8_t& BooOnTheRoad(PlayerExtraRecord& x) { return x.PlateMusicChoice; }
std::uint8_t& BooFlagMarker(PlayerExtraRecord& x) { return x.PlateMusicStamp; }

std::string PlateMusicFileName(const PlayerRecord& r) {
  return "Plate_" + Trim(r.LastName) + "_" + Trim(r.FirstName) + ".mp3";
}

std::optional<fs::path> PlateMusicFile(const Program& p, const PlayerRecord& r) {
  const std::string name = PlateMusicFileName(r);
  if (!IsBareName(name)) return std::nullopt;
  return InFolder(p.settings->SoundsFolder, name);
}

PlateMusicCaptions PlateMusicCaptionsFor(const PlayerRecord& r) {
  const std::string first = Trim(r.FirstName), last = Trim(r.LastName);
  return {first + " " + last + " Plate Music", "Assign To " + last, "Play " + first + " " + last + " Plate Music"};
}

bool ActivatePlateMusic(Program& p, PlayerExtraRecord& x) {
  p.session.BusyFlag = 0;
  // Until the marker is 99 the choice byte is not trusted: marker 0 with choice 7 becomes 99 and
  // 0, and the result is false. With 99 already there the stored choice stands.
  if (BooFlagMarker(x) != 99) {
    BooFlagMarker(x) = 99;
    BooOnTheRoad(x) = 0;
  }
  return BooOnTheRoad(x) != 0;
}

bool AssignPlateMusic(Program& p, const PlayerRecord& r, const fs::path& selected) {
  if (selected.empty()) {
    const char* text = "You must specify a file to assign!";
    p.Prompt().Message(text, text);
    return false;
  }
  const auto target = PlateMusicFile(p, r);
  if (!target) {
    p.Prompt().Message(kPlateMusicNameRefused, "Plate Music");
    return false;
  }
  // A failed copy leaves the music as it was and says nothing, as before; the
  // temporary file never stays behind.
  const fs::path temporary = p.settings->SoundsFolder / (".plate-music-copy-" + target->filename().string());
  std::error_code ec;
  // A folder or a vanished file ends here, before anything is written.
  if (!fs::is_regular_file(selected, ec)) return false;
  if (!fs::copy_file(selected, temporary, fs::copy_options::overwrite_existing, ec) || ec) {
    fs::remove(temporary, ec);
    return false;
  }
  // The old music is replaced only once the copy is complete. This also lets the player's own
  // current file be chosen, since it is read in full before the rename.
  if (!RenameNoted(temporary, *target)) {
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

bool DeletePlateMusic(Program& p, MediaPort& media, const PlayerRecord& r) {
  // Stopping comes first, so the output is not playing the file while it is emptied.
  StopPlateMusic(media);
  const auto target = PlateMusicFile(p, r);
  if (!target) {
    p.Prompt().Message(kPlateMusicNameRefused, "Plate Music");
    return false;
  }
  // A player without music gets an empty file too, so success leaves the same state in both cases.
  if (!CreateFileIfMissing(*target)) return false;
  try {
    TruncateFile(*target, 0);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool PlayPlayerPlateMusic(Program& p, MediaPort& media, const PlayerRecord& r) {
  const auto target = PlateMusicFile(p, r);
  if (!target || !FileExists(*target)) return false;
  media.SetSource(media::kPlateMusic, target->string());
  return true;
}

void PreviewPlateMusic(MediaPort& media, const fs::path& file) { media.SetSource(media::kPlateMusic, file.string()); }

void StopPlateMusic(MediaPort& media) { media.Stop(media::kPlateMusic); }

void ExitPlateMusic(MediaPort& media, PlayerExtraRecord& x, bool booOnTheRoad) {
  BooOnTheRoad(x) = booOnTheRoad ? 1 : 0;
  StopPlateMusic(media);
}

}  // namespace bb

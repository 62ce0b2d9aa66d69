/*
 * Reads the game state and the volume settings, decides which ballpark sound fits the moment, and
 * hands a file and a volume to an output of the media port, or a sentence to the speech port. Side
 * 1 is the visitors and side 2 the home team; a side's slot number leads to its team record and
 * its stadium sounds. What must last between calls lives in the game's sound state:
 * PlayStadiumClip sets the volume factor that PlayCrowdAmbience later multiplies by, and
 * PlayPlateMusic marks the turns it has used. Adding or moving a random draw changes the results
 * that follow it.
 */
#include "media/crowd_between_plays.h"

#include <algorithm>
#include <cmath>

#include "engine/session/game_state.h"
#include "media/line_sounds.h"
#include "media/media_outputs.h"
#include "media/public_address_names.h"
#include "platform/media/media_port.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/numbers/random_source.h"
#include "platform/media/speech_port.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/sound_preferences.h"
#include "records/settings/sound_settings_record.h"

namespace bb {

namespace {

// Ties go to the even number: 62.5 becomes 62 and 63.5 becomes 64. The result is not limited to 0
// to 100 here, so callers do that where they need it.
int Volume(double v) { return static_cast<int>(RoundHalfEven(v)); }
int Pref(const Program& p, I16Field f) { return p.settings->record.Get(f); }
int Pref(const Program& p, U8Field f) { return p.settings->record.Get(f); }

int SideTeamNumber(const Program& p, int side) {
  return p.working->SlotTeamNumber[static_cast<std::size_t>(std::clamp(side, 0, kSlotCount))];
}

// Null means no team: the slot holds 0 or less, or a number past the end of the table. The pointer
// leads into TeamTable itself, so it must not be kept across a change of that table.
const TeamRecord* SideTeam(const Program& p, int side) {
  const int team = SideTeamNumber(p, side);
  const auto& table = p.directory->TeamTable;
  return team > 0 && static_cast<std::size_t>(team) < table.size() ? &table[static_cast<std::size_t>(team)] : nullptr;
}

const TeamSoundsRecord* SideSounds(const Program& p, int side) {
  const int team = SideTeamNumber(p, side);
  const auto& table = p.working->TeamSoundTable;
  return team > 0 && static_cast<std::size_t>(team) < table.size() ? &table[static_cast<std::size_t>(team)] : nullptr;
}

int BasesOccupied(const GameState& g) {
  int n = 0;
  for (int base = 1; base <= 3; ++base) n += g.Runners.RunnerOnBase(base) != 0 ? 1 : 0;
  return n;
}

bool PersonManages(const GameState& g) { return g.SideManagerKind[1] == "H" || g.SideManagerKind[2] == "H"; }

// A file of the sounds folder worth playing on output 10: a bare name, there (found
// whatever its letter case) and not empty.
bool StartPlateFile(const Program& p, MediaPort& media, const std::string& name) {
  const std::filesystem::path file = SoundFilePath(p, name);
  std::error_code ec;
  // A missing file, a folder or an empty file is turned away before the output is touched. The
  // last test of ec is needed because a failed file_size returns the largest integer, not 0.
  if (file.empty() || !std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) == 0 || ec)
    return false;
  media.SetSource(media::kPlateMusic, file.string());
  media.SetVolume(media::kPlateMusic, std::clamp(Pref(p, setting::PlateMusicVolume), 0, 100));
  return true;
}

}  // namespace

// Cuts the text into lines, dropping blank ones and those that start with '#'. The order is kept
// because AnnouncePublicAddressPage uses its draw as a position in this list and its last entry as
// the fallback.
std::vector<std::string> PublicAddressNames() {
  std::vector<std::string> names;
  const std::string_view text = PublicAddressNameText();
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(from, end - from));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') names.push_back(line);
    // When the last line has no newline, end is the text size, so this step moves past it and ends
    // the loop with that line kept.
    from = end + 1;
  }
  return names;
}

bool PlayStadiumClip(Program& p, MediaPort& media, RandomSource& rng) {
  GameState& g = *p.game;
  GameSoundState& s = g.sound;
  if (g.Inning == 1 && (g.PlayerAtPosition[1][1] == 0 || g.PlayerAtPosition[2][1] == 0)) return false;
  const SoundSettingsRecord& table = p.settings->sounds;
  // Event 0 is the crowd background; a draw of 1 to 10 becomes variant 0 to 9. The four draws are
  // independent, so the same file can fill several places.
  for (std::string& file : s.CrowdBackgroundFiles) file = Trim(table.Name(0, RandomInt(rng, 10) - 1));
  s.SoundVolumeFactor = 1;
  // A fifth draw picks which of the four files opens the loop.
  const std::string& file = s.CrowdBackgroundFiles[static_cast<std::size_t>(RandomInt(rng, 4) - 1)];
  if (StartSound(p, media, media::kCrowdLoopA, file))
    media.SetVolume(media::kCrowdLoopA, Volume(Pref(p, setting::AmbientCrowdVolume) * s.SoundVolumeFactor));
  return g.QuickPlayMode != 1;
}

void PlayCrowdAmbience(Program& p, MediaPort& media, RandomSource& rng) {
  GameState& g = *p.game;
  const TeamRecord* batting = SideTeam(p, g.BattingSide);
  // No organ or rally sounds for the early eras.
  if (batting != nullptr && batting->TeamSeasonYear < 1940) return;
  g.sound.RallyTickCount = 0;
  if (Pref(p, setting::AmbientCrowdVolume) == 0) {
    for (int output : {media::kCrowdLoopA, media::kCrowdLoopB, media::kSpareCrowd, media::kCrowdReaction}) {
      if (MediaPlaying(media.Status(output))) media.Stop(output);
    }
    return;
  }
  if (g.BattingSide == 1) {
    media.Pause(media::kSpareCrowd);
    return;
  }
  // Whether the moment wants a rally: each reason makes its own draws.
  const int occupied = BasesOccupied(g);
  // These draws are made whether or not their reason applies, so the number used up to this point
  // does not depend on the inning or the runners. A 2 in anyRunners asks for two occupied bases, a
  // 1 for just one.
  const int anyRunners = RandomInt(rng, 2);
  // Gives an inning from 4 to 7: with a draw of 2 the mark is 5, and from the fifth on one or two
  // runners, as lateRunners says, are enough.
  const int inningMark = 3 + RandomInt(rng, 4);
  const int lateRunners = RandomInt(rng, 2);
  const int lateChance = RandomInt(rng, 2);
  const int anyTime = RandomInt(rng, 3);
  bool rally = occupied >= anyRunners;
  if (g.Inning >= inningMark && occupied >= lateRunners) rally = true;
  if (g.Inning > 8 && occupied > 0) rally = true;
  if (g.Inning > 8 && lateChance == 1) rally = true;
  if (anyTime == 1) rally = true;
  // RunnerOnBase gives a roster place, with 0 for an empty base. The range test must come first
  // because the place is used as a subscript of the home roster.
  const int onFirst = g.Runners.RunnerOnBase(1);
  if (onFirst > 0 && onFirst <= kRosterPlaces &&
      p.working->PlayerTable[2][static_cast<std::size_t>(onFirst)].BaseRunningRating > 7)
    rally = true;
  // Never over another sound, outside the game's play, early with the bases empty,
  // or at the start of the home seventh, which belongs to the stretch song.
  const int earlyMark = RandomInt(rng, 5);
  if (Pref(p, setting::SoundEffectsOn) == 0 || MediaPlaying(media.Status(media::kCrowdReaction))) rally = false;
  // Walks the outputs by number, so it relies on kReplayAction through kUmpire being consecutive;
  // an output placed between them would also silence the rally.
  for (int output = media::kReplayAction; output <= media::kUmpire; ++output) {
    if (MediaPlaying(media.Status(output))) rally = false;
  }
  if (p.session.GameUnderway != "Y" || p.session.GameOver == "Y") rally = false;
  if (occupied == 0 && g.Inning <= earlyMark) rally = false;
  if (g.Inning == 7 && g.Outs == 0 && occupied == 0) rally = false;
  if (!rally) return;
  // Reached only when a rally is due, so a quiet tick uses two draws fewer. The variant runs from
  // 0 to 9 and the slot from 3 to 8.
  const int variant = RandomInt(rng, 10) - 1;
  const int slot = RandomInt(rng, 6) + 2;
  const TeamSoundsRecord* sounds = SideSounds(p, 2);
  const std::string name = sounds != nullptr ? Trim(sounds->File(variant, slot)) : std::string();
  media.SetVolume(media::kCrowdReaction, Volume(std::min(100.0, Pref(p, setting::RallySoundVolume) * g.sound.SoundVolumeFactor)));
  StartSound(p, media, media::kCrowdReaction, name);
}

std::string AnnouncePublicAddressPage(Program& p, RandomSource& rng) {
  GameState& g = *p.game;
  const std::vector<std::string> names = PublicAddressNames();
  // Draws 1 to 58 take the entry one position lower, and the rest take the last entry. With 59
  // names, a draw of 58 gives names[57], while 59 to 100 all give names[58], a chance of 42 in
  // 100.
  const int d = RandomInt(rng, 100);
  std::string name;
  if (!names.empty()) name = d <= kPublicAddressDrawEntries && static_cast<std::size_t>(d) < names.size()
                                  ? names[static_cast<std::size_t>(d - 1)]
                                  : names.back();
  const std::string ending =
      RandomInt(rng, 10) <= 2 ? " please report to the service center" : " please report to the fan assistance center";
  std::string page = "your attention please, will " + name + ending;
  if (RandomInt(rng, 10) == 1) page += " , thank you";
  const bool rare = RandomInt(rng, 10) == 1;
  const int ambient = Pref(p, setting::AmbientCrowdVolume);
  // The page is returned unspoken when one of these holds. The order of play matters little here,
  // but the random term of the volume below is drawn only for a page that is spoken.
  if (g.Outs > 1 || !rare || name.empty() || ambient <= 0 || p.session.GameInProgress != "Y" ||
      g.Inning >= g.RegulationInnings)
    return page;
  g.sound.SpeechFlags = kSpeakQueued;
  // An ambient volume of 50 contributes 20 here, before the small random term and the rounding.
  p.Speech().SetVolume(std::clamp(Volume(0.4 * ambient + 0.3 * rng.Uniform()), 0, 100));
  p.Speech().SpeakDirect(page);
  return page;
}

std::string PlateMusicName(const std::string& lastName, const std::string& firstName) {
  return "PLATE_" + Trim(lastName) + "_" + Trim(firstName) + ".mp3";
}

bool PlayPlateMusic(Program& p, MediaPort& media) {
  GameState& g = *p.game;
  GameSoundState& s = g.sound;
  // Nothing is marked or changed on this exit, so a batter keeps his turn if the settings are
  // switched on while he is still due.
  if (Pref(p, setting::SoundEffectsOn) != 1 || Pref(p, setting::PlateMusicSeconds) <= 0 || !PersonManages(g)) return false;
  if (g.BattingSide == 1) {
    // The road boo for a visiting batter marked for it.
    const int batter = g.BatterIndex;
    if (batter < 1 || batter > kRosterPlaces) return false;
    const int turn = g.BattingOrderCycle[1];
    if (p.working->PlayerExtraTable[1][static_cast<std::size_t>(batter)].PlateMusicChoice != 1 ||
        s.PlateMusicPlayed.Marked(turn, 1, batter))
      return false;
    // The tick count restarts and the turn is marked before the file is tried. A missing file
    // therefore still uses up the turn and still returns true.
    s.PlateMusicTicks = 0;
    s.PlateMusicPlayed.Mark(turn, 1, batter);
    StartPlateFile(p, media, kRoadBooSoundFile);
    return true;
  }
  if (g.BattingSide != 2 || g.Balls != 0 || g.Strikes != 0 || g.BattingOrderCycle[2] >= 20) return false;
  const int place = std::clamp(g.CurrentBattingPlace[2], 1, 10);
  // Writes the batter due up into the game state, not just into a local, and the write stands even
  // when a later test returns false.
  g.BatterIndex = g.BattingOrder[2][static_cast<std::size_t>(place)];
  const int batter = g.BatterIndex;
  if (batter < 1 || batter > kRosterPlaces) return false;
  const PlayerRecord& r = p.working->PlayerTable[2][static_cast<std::size_t>(batter)];
  const int turn = g.BattingOrderCycle[2];
  // The mark is kept by turn through the order, side and batter, so repeated calls during one 0-0
  // count start the music once, and the next turn can play it again.
  if (s.PlateMusicPlayed.Marked(turn, 2, batter)) return false;
  s.PlateMusicTicks = 0;
  s.PlateMusicPlayed.Mark(turn, 2, batter);
  // A batter without his music file (or a name that is no bare file name) stays silent.
  StartPlateFile(p, media, PlateMusicName(r.LastName, r.FirstName));
  return true;
}

void PlayStretchSong(Program& p, MediaPort& media, int entry) {
  const TeamSoundsRecord* sounds = SideSounds(p, 2);
  // The entry indexes one flat array of all variants and slots, so the limit is their product. At
  // a crowd reaction volume of 80 the song plays at 56.
  if (sounds == nullptr || entry < 0 || entry >= kTeamSoundSlots * kTeamSoundVariants) return;
  const std::string name = Trim(sounds->TeamSoundFile[static_cast<std::size_t>(entry)]);
  media.SetVolume(media::kLongSound, Volume(Pref(p, setting::CrowdReactionVolume) * 0.7));
  StartSound(p, media, media::kLongSound, name);
}

// Rounds to the nearest second, so a clip can report 0 with up to half a second still to play:
// 12.0 long at 11.6 gives 0.
int CrowdClipSecondsLeft(const MediaPort& media, int output) {
  return static_cast<int>(RoundHalfEven(media.Duration(output) - media.Position(output)));
}

}  // namespace bb

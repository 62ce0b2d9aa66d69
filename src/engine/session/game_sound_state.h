// What the sound and the announcer keep of the game on the screen: who has been
// announced and who has had his plate music, the announcements of the plate
// appearance, the line being sounded, and what each frame of the last play's
// animation started, for its replay. A new game session starts it afresh; a game
// played without display never writes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bb {

// A mark by turn through the batting order (0..20), side (1..2) and roster index
// (1..100). Its room is made at the first mark, so a game that marks nothing (every
// game played without display) never pays for it.
class OrderTurnMarks {
 public:
  static constexpr int kTurns = 21;
  bool Marked(int turn, int side, int rosterIndex) const {
    const std::size_t at = At(turn, side, rosterIndex);
    return at < marks_.size() && marks_[at] != 0;
  }
  void Mark(int turn, int side, int rosterIndex) {
    if (marks_.empty()) marks_.assign(kCells, 0);
    marks_[At(turn, side, rosterIndex)] = 1;
  }
  void Clear() { marks_.clear(); }
  bool Empty() const { return marks_.empty(); }
  friend bool operator==(const OrderTurnMarks&, const OrderTurnMarks&) = default;

 private:
  static constexpr std::size_t kCells = static_cast<std::size_t>(kTurns) * 3 * 101;
  static std::size_t At(int turn, int side, int rosterIndex) {
    const auto clamp = [](int v, int hi) { return static_cast<std::size_t>(v < 0 ? 0 : v > hi ? hi : v); };
    return (clamp(turn, kTurns - 1) * 3 + clamp(side, 2)) * 101 + clamp(rosterIndex, 100);
  }
  std::vector<std::uint8_t> marks_;
};

// The sounds one frame of the play's animation started (the replay starts them
// again): the game action, the umpire and the crowd reaction, each a file name of
// the sounds folder (empty: none) and its volume 0..100.
struct ReplayFrameSounds {
  std::string ReplayFieldSoundFile, ReplayUmpireSoundFile, ReplayCrowdSoundFile;
  int ReplayFieldSoundVolume = 0, ReplayUmpireSoundVolume = 0, ReplayCrowdSoundVolume = 0;
  bool Empty() const {
    return ReplayFieldSoundFile.empty() && ReplayUmpireSoundFile.empty() && ReplayCrowdSoundFile.empty();
  }
  friend bool operator==(const ReplayFrameSounds&, const ReplayFrameSounds&) = default;
};

struct GameSoundState {
  // ---- The game's announcements and walk-up music.
  OrderTurnMarks PlateMusicPlayed;  // music or the road boo was started for the batter in that turn
  OrderTurnMarks BatterAnnounced;   // the batter was announced in that turn through the order
  // [side][roster index]: the pitcher was announced, or has faced a batter, in this game.
  std::array<std::array<std::uint8_t, 101>, 3> PitcherAnnounced{};
  // The plate appearance's batter announcement was made, and its pending (new
  // runner) announcement spoken; both cleared when the plate appearance ends.
  int BatterAnnouncementMade = 0;
  int PendingAnnouncementSpoken = 0;
  std::string BatterAnnouncementText, PitcherAnnouncementText, FinalScoreText;
  int FinalScoreSpoken = 0;
  // 1 from the pre-game introduction's anthem until the first pitcher's
  // announcement has waited for it to end.
  int AnthemStarted = 0;
  // The game is the first or the second game of a doubleheader (set with the game).
  int DoubleheaderGameOne = 0, DoubleheaderGameTwo = 0;
  // A person just sent up a pinch hitter (announced by the dialog): the play box's
  // batter announcement leaves him alone until play resumes.
  int PinchHitterJustSent = 0;

  // ---- The ballpark between plays.
  // The four crowd background files drawn when the crowd was started; the ambience
  // timer cross-fades among them.
  std::array<std::string, 4> CrowdBackgroundFiles;
  // Ambience ticks since the last rally decision (high at the start, and whenever
  // the offence has the next call, so that the first may come early).
  int RallyTickCount = 9999;
  // Seconds the current walk-up music has played.
  int PlateMusicTicks = 0;

  // ---- The line being sounded and the speech of the moment.
  int SoundLineIndex = 0, AnimationLineIndex = 0;
  int SpeechFlags = 0;
  // 1, or 0.2 while the narrator has much to say: the effects are played lower.
  double SoundVolumeFactor = 1;
  // The scratch of the line sounds: the variant of the line, the event and file of
  // the last sound, the output of the last crowd reaction and its loudness shape.
  int SoundVariant = 0, CurrentSoundEvent = 0;
  std::string CurrentSoundFile;
  int CrowdOutputNumber = 3;
  double CrowdVolumeShape = 0;

  // ---- The last play's animation frames, as far as they started sounds:
  //      element n is frame n (0-based) of the replay store.
  int ReplayFrameNumber = 0;
  std::vector<ReplayFrameSounds> ReplaySounds;

  friend bool operator==(const GameSoundState&, const GameSoundState&) = default;
};

}  // namespace bb

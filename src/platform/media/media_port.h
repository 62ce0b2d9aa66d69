// The game screen's media players: eleven players (0..10), each playing one sound
// file at a time. The screen uses only these few operations, so the application
// plays through the desktop's multimedia and tests record what was asked.
#pragma once

#include <string>

namespace bb {

class MediaPort {
 public:
  static constexpr int kPlayerCount = 11;
  virtual ~MediaPort() = default;
  // Starts `file` on the player; an empty name stops what it plays.
  virtual void SetSource(int player, const std::string& file) = 0;
  // Volume 0..100.
  virtual void SetVolume(int player, int volume) = 0;
  virtual int Volume(int player) const = 0;
  // Plays the player's file again from where it stands; stops it (it keeps its file).
  virtual void Play(int player) = 0;
  virtual void Stop(int player) = 0;
  virtual void Pause(int player) = 0;
  // "Playing", "Paused", "Stopped", "Opening" while a file it was given is still
  // being opened, or "Ready" with no file.
  virtual std::string Status(int player) const = 0;
  // Seconds into the file, and the file's length in seconds (0 when unknown).
  virtual double Position(int player) const = 0;
  virtual double Duration(int player) const = 0;
};

// The player is busy with a file: playing it or still opening it.
inline bool MediaBusy(const std::string& status) {
  return status.rfind("Playing", 0) == 0 || status.rfind("Connecting", 0) == 0 || status.rfind("Opening", 0) == 0;
}
inline bool MediaPlaying(const std::string& status) { return status.rfind("Playing", 0) == 0; }
inline bool MediaOpening(const std::string& status) {
  return status.rfind("Connecting", 0) == 0 || status.rfind("Opening", 0) == 0;
}

// Plays nothing; every player reads "Ready" at volume 0 until told otherwise.
class SilentMediaPort : public MediaPort {
 public:
  void SetSource(int, const std::string&) override {}
  void SetVolume(int player, int volume) override {
    if (player >= 0 && player < kPlayerCount) volume_[player] = volume;
  }
  int Volume(int player) const override { return player >= 0 && player < kPlayerCount ? volume_[player] : 0; }
  void Play(int) override {}
  void Stop(int) override {}
  void Pause(int) override {}
  std::string Status(int) const override { return "Ready"; }
  double Position(int) const override { return 0; }
  double Duration(int) const override { return 0; }

 private:
  int volume_[kPlayerCount] = {};
};

}  // namespace bb

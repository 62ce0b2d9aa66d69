// The game screen's eleven media players played through the desktop's multimedia.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/media/media_port.h"

class QMediaPlayer;
class QAudioOutput;

namespace bb {

// Picks the multimedia backend before the first player is made: the FFmpeg one,
// which plays every sound the program ships with the libraries the setup installs,
// unless the person chose one with QT_MEDIA_BACKEND. The GStreamer one, which the
// multimedia library would take by itself, crashes as its players are made when the
// GStreamer base plugins are missing. Returns false when no backend that can be
// trusted is there: then nothing is played. Runs its checks once.
bool ChooseMediaBackend();
// A backend was chosen and the computer has an audio output to play to; the first
// answer is kept, with one note in the log when sound is off.
bool SoundCanPlay();

class QtMediaPort : public MediaPort {
 public:
  QtMediaPort();
  ~QtMediaPort() override;
  void SetSource(int player, const std::string& file) override;
  void SetVolume(int player, int volume) override;
  int Volume(int player) const override;
  void Play(int player) override;
  void Stop(int player) override;
  void Pause(int player) override;
  std::string Status(int player) const override;
  double Position(int player) const override;
  double Duration(int player) const override;
  // Sound cannot be played (no usable backend, or the players reported that the
  // desktop cannot play): the port has gone silent for the rest of its life.
  bool Failed() const { return failed_; }

 private:
  struct Player;
  // A player's error (a QMediaPlayer::Error): the first one is noted in the log;
  // one that is not about its file silences every player.
  void Fail(int error, const std::string& why);
  std::array<std::unique_ptr<Player>, kPlayerCount> players_;
  std::array<int, kPlayerCount> volume_{};
  // The file each player was last given (empty: none, or it was missing).
  std::array<std::string, kPlayerCount> source_{};
  bool failed_ = false;
  bool noted_ = false;
};

// The game screen's players: the desktop's, or a silent port when sound cannot play.
std::unique_ptr<MediaPort> MakeDesktopMediaPort();

}  // namespace bb

/*
 * Plays sounds through one QMediaPlayer and one audio output per player number. Calls with a
 * number outside 0..10 are ignored or answered with "Ready" or 0, so the array is indexed only
 * after Valid(). The constructor fills every slot, which is why the methods use the pointers
 * without a null test.
 */
#include "platform/media_port_qt.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace bb {

// The output is declared before the player, so it is destroyed after the player that writes to it.
struct QtMediaPort::Player {
  QAudioOutput output;
  QMediaPlayer player;
  int volume = 100;
  Player() { player.setAudioOutput(&output); }
};

QtMediaPort::QtMediaPort() {
  for (auto& p : players_) p = std::make_unique<Player>();
}

QtMediaPort::~QtMediaPort() = default;

namespace {
bool Valid(int player) { return player >= 0 && player < MediaPort::kPlayerCount; }
}  // namespace

void QtMediaPort::SetSource(int player, const std::string& file) {
  if (!Valid(player)) return;
  QMediaPlayer& m = players_[static_cast<std::size_t>(player)]->player;
  if (file.empty()) {
    m.stop();
    m.setSource(QUrl());
    return;
  }
  m.setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
  m.play();
}

void QtMediaPort::SetVolume(int player, int volume) {
  if (!Valid(player)) return;
  Player& p = *players_[static_cast<std::size_t>(player)];
  // Kept as a whole number, so Volume() returns exactly what was set after clamping, not a value
  // converted back from the output's 0..1 scale.
  p.volume = std::clamp(volume, 0, 100);
  p.output.setVolume(static_cast<float>(p.volume) / 100.0f);
}

int QtMediaPort::Volume(int player) const { return Valid(player) ? players_[static_cast<std::size_t>(player)]->volume : 0; }

void QtMediaPort::Pause(int player) {
  if (Valid(player)) players_[static_cast<std::size_t>(player)]->player.pause();
}

std::string QtMediaPort::Status(int player) const {
  if (!Valid(player)) return "Ready";
  const QMediaPlayer& m = players_[static_cast<std::size_t>(player)]->player;
  // Tested before the playback state, because a player without a file would otherwise read
  // "Stopped".
  if (m.source().isEmpty()) return "Ready";
  switch (m.playbackState()) {
    case QMediaPlayer::PlayingState: return "Playing";
    case QMediaPlayer::PausedState: return "Paused";
    default: return "Stopped";
  }
}

double QtMediaPort::Position(int player) const {
  // Qt counts in milliseconds: 1500 gives 1.5 seconds.
  return Valid(player) ? players_[static_cast<std::size_t>(player)]->player.position() / 1000.0 : 0;
}

double QtMediaPort::Duration(int player) const {
  return Valid(player) ? players_[static_cast<std::size_t>(player)]->player.duration() / 1000.0 : 0;
}

}  // namespace bb

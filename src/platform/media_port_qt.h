// The game screen's eleven media players played through the desktop's multimedia.
#pragma once

#include <array>
#include <memory>

#include "platform/media_port.h"

class QMediaPlayer;
class QAudioOutput;

namespace bb {

class QtMediaPort : public MediaPort {
 public:
  QtMediaPort();
  ~QtMediaPort() override;
  void SetSource(int player, const std::string& file) override;
  void SetVolume(int player, int volume) override;
  int Volume(int player) const override;
  void Pause(int player) override;
  std::string Status(int player) const override;
  double Position(int player) const override;
  double Duration(int player) const override;

 private:
  // Complete only in the .cpp, so the constructor and destructor must be defined there for
  // unique_ptr to delete it.
  struct Player;
  // Indexed by player number; the constructor fills every slot and none is emptied later.
  std::array<std::unique_ptr<Player>, kPlayerCount> players_;
};

}  // namespace bb

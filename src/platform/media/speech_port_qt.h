// The narrator's voice through the desktop's speech engine (the flite engine the
// setup installs). The engine takes one text at a time, so the port keeps its own
// queue: a queued text starts when the engine is ready again; a text spoken with
// waiting is waited on through the yield port, never longer than a bound that grows
// with the text's length.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/speech_port.h"

class QTextToSpeech;

namespace bb {

class YieldPort;

class QtSpeechPort : public SpeechPort {
 public:
  explicit QtSpeechPort(YieldPort& yield);
  ~QtSpeechPort() override;
  std::vector<std::string> Voices() override;
  void SelectVoice(int index) override;
  void SetVolume(int volume) override;
  void SetRate(int rate) override;
  void Speak(const std::string& text, int flags) override;
  void SpeakDirect(const std::string& text) override;
  bool Speaking() const override;

  // The longest wait for a text of `characters` characters to be said.
  static long long WaitLimitMs(std::size_t characters);

 private:
  struct Item {
    std::string text;
    int voice = -1;
    int volume = 100;
    int rate = 0;
  };
  struct Engine;
  // The engine, made when the voice is first used; null when none can be made.
  Engine* Ready();
  void Start(const Item& item);
  void StartNext();
  void WaitUntilSaid(std::size_t characters);
  void Heard(int state);
  // The engine was handed a text: it has not been heard speaking it yet (pending),
  // or it is speaking it.
  bool Busy() const { return pending_ || speaking_; }
  YieldPort& yield_;
  bool pending_ = false, speaking_ = false;
  long long startedAt_ = 0;
  std::unique_ptr<Engine> engine_;
  bool tried_ = false;
  std::deque<Item> queue_;
  int voice_ = -1, volume_ = 100, rate_ = 0;
};

// The desktop's voice, or one that says nothing where no speech engine is installed.
std::unique_ptr<SpeechPort> MakeDesktopSpeechPort(YieldPort& yield);

}  // namespace bb

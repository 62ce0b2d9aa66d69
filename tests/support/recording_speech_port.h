// A speech port for tests: the voices it is told it has, and every call in order.
#pragma once

#include <string>
#include <vector>

#include "platform/media/speech_port.h"

namespace bb::test {

class RecordingSpeechPort : public SpeechPort {
 public:
  // Holds the voice, volume and rate in force when the text was spoken, so later setting calls
  // leave earlier entries unchanged. Equality compares these too, not just the text and flags.
  struct Said {
    std::string text;
    int flags = 0;  // -1: said directly
    int voice = 0, volume = 0, rate = 0;
    friend bool operator==(const Said&, const Said&) = default;
  };
  explicit RecordingSpeechPort(std::vector<std::string> voices = {"kal16 (English, Male)"}) : voices_(std::move(voices)) {}
  std::vector<std::string> Voices() override { return voices_; }
  // The index is stored without a check against the voice list. Like volume and rate, it adds no
  // entry of its own and shows only in the next spoken one.
  void SelectVoice(int index) override { voice_ = index; }
  void SetVolume(int volume) override { volume_ = volume; }
  void SetRate(int rate) override { rate_ = rate; }
  void Speak(const std::string& text, int flags) override { said.push_back({text, flags, voice_, volume_, rate_}); }
  void SpeakDirect(const std::string& text) override { said.push_back({text, -1, voice_, volume_, rate_}); }
  bool Speaking() const override { return speaking; }

  std::vector<Said> said;
  // Set by the test alone; speaking a text does not change it.
  bool speaking = false;

 private:
  std::vector<std::string> voices_;
  int voice_ = -1, volume_ = 0, rate_ = 0;
};

}  // namespace bb::test

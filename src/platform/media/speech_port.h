// The narrator's voice: the installed speech voices, the chosen one, its volume and
// rate, and speaking a text. Texts are 8-bit (Windows-1252), as the program keeps
// them. The application speaks through the desktop's speech engine; headless and in
// tests nothing is said, or a test records what was asked.
#pragma once

#include <string>
#include <vector>

namespace bb {

// How a text is spoken: after what is queued, waiting until it is said (0); queued
// behind what is being said, returning at once (1); after stopping what is being
// said and emptying the queue, waiting until it is said (2).
enum SpeakFlags : int {
  kSpeakAndWait = 0,
  kSpeakQueued = 1,
  kSpeakPurgeAndWait = 2,
};

class SpeechPort {
 public:
  virtual ~SpeechPort() = default;
  // The installed voices' descriptions, in the speech engine's order; empty when
  // no voice (or no engine) is installed.
  virtual std::vector<std::string> Voices() = 0;
  // The voice at `index` of Voices() speaks from now on; an index outside the list
  // changes nothing.
  virtual void SelectVoice(int index) = 0;
  // Volume 0..100; rate -10..10, 0 the voice's normal speed.
  virtual void SetVolume(int volume) = 0;
  virtual void SetRate(int rate) = 0;
  // Speaks `text` by `flags` (SpeakFlags), with the voice, volume and rate set now.
  virtual void Speak(const std::string& text, int flags) = 0;
  // Says `text` at once behind what is queued and returns (a public-address page
  // over the park's speakers: no flags, no waiting).
  virtual void SpeakDirect(const std::string& text) = 0;
  // Something is being said or waits in the queue.
  virtual bool Speaking() const = 0;
};

// Says nothing and lists no voice.
class SilentSpeechPort : public SpeechPort {
 public:
  std::vector<std::string> Voices() override { return {}; }
  void SelectVoice(int) override {}
  void SetVolume(int) override {}
  void SetRate(int) override {}
  void Speak(const std::string&, int) override {}
  void SpeakDirect(const std::string&) override {}
  bool Speaking() const override { return false; }
};

}  // namespace bb

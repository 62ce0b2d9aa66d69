// A media port for tests: every call is logged in order, each output keeps the
// volume it was given, and a test sets the status each output reports (an output
// given a file reads "Playing", or "Opening" while `opening` holds for it; stopped,
// it reads "Stopped"; with no file, "Ready") and its file's length and position.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/media/media_port.h"

namespace bb::test {

class RecordingMediaPort : public MediaPort {
 public:
  struct Call {
    std::string what;  // "source", "volume", "play", "stop", "pause"
    int player = 0;
    int value = 0;     // the volume
    std::string file;  // the source
    friend bool operator==(const Call&, const Call&) = default;
  };

  void SetSource(int player, const std::string& file) override {
    calls.push_back({"source", player, 0, file});
    if (!Valid(player)) return;
    source_[Ix(player)] = file;
    state_[Ix(player)] = file.empty() ? "Ready" : "Playing";
  }
  void SetVolume(int player, int volume) override {
    calls.push_back({"volume", player, volume, {}});
    if (Valid(player)) volume_[Ix(player)] = volume;
  }
  int Volume(int player) const override { return Valid(player) ? volume_[Ix(player)] : 0; }
  void Play(int player) override {
    calls.push_back({"play", player, 0, {}});
    if (Valid(player) && !source_[Ix(player)].empty()) state_[Ix(player)] = "Playing";
  }
  void Stop(int player) override {
    calls.push_back({"stop", player, 0, {}});
    if (Valid(player) && !source_[Ix(player)].empty()) state_[Ix(player)] = "Stopped";
  }
  void Pause(int player) override {
    calls.push_back({"pause", player, 0, {}});
    if (Valid(player) && !source_[Ix(player)].empty()) state_[Ix(player)] = "Paused";
  }
  std::string Status(int player) const override {
    if (!Valid(player)) return "Ready";
    if (opening[Ix(player)] && !source_[Ix(player)].empty()) return "Opening";
    return state_[Ix(player)];
  }
  double Position(int player) const override { return Valid(player) ? position[Ix(player)] : 0; }
  double Duration(int player) const override { return Valid(player) ? duration[Ix(player)] : 0; }

  // A test's own settings of an output: it plays (or not) without a call.
  void SetStatus(int player, const std::string& status) {
    if (source_[Ix(player)].empty()) source_[Ix(player)] = "(test)";
    state_[Ix(player)] = status;
  }
  const std::string& Source(int player) const { return source_[Ix(player)]; }
  // The calls of one kind, in order.
  std::vector<Call> Of(const std::string& what) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.what == what) out.push_back(c);
    return out;
  }
  // The files the outputs were given, in order, as "output:file" (a stop as "output:").
  std::vector<std::string> Sources() const {
    std::vector<std::string> out;
    for (const Call& c : calls)
      if (c.what == "source") out.push_back(std::to_string(c.player) + ":" + c.file);
    return out;
  }

  std::vector<Call> calls;
  std::array<bool, kPlayerCount> opening{};
  std::array<double, kPlayerCount> position{}, duration{};

 private:
  static bool Valid(int player) { return player >= 0 && player < kPlayerCount; }
  static std::size_t Ix(int player) { return static_cast<std::size_t>(player); }
  std::array<std::string, kPlayerCount> source_{};
  std::array<std::string, kPlayerCount> state_ = MakeReady();
  std::array<int, kPlayerCount> volume_{};
  static std::array<std::string, kPlayerCount> MakeReady() {
    std::array<std::string, kPlayerCount> a;
    a.fill("Ready");
    return a;
  }
};

}  // namespace bb::test

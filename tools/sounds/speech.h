// Voices of the ballpark from the flite speech synthesiser: the umpire on the field,
// the vendor in the stands and the public-address announcer over the loudspeakers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sound_kit.h"

namespace snd {

struct SpeechTools {
  std::string flite;                    // the flite program
  std::filesystem::path scratch;        // a folder for its output
};

// How flite is to say a line: the voice, its mean pitch (Hz) and pitch swing, and a
// stretch of its timing (above 1 slower).
struct Delivery {
  std::string voice = "rms";
  double pitch = 110;
  double swing = 20;
  double stretch = 1.0;
};

// The line spoken, resampled to the kit's rate; empty when flite failed.
Samples Speak(const SpeechTools& tools, const std::string& text, const Delivery& d, const std::string& tag);

// An umpire's call as the field microphones hear it: a shouted voice, its pitch and
// body moved by `semitones` (a lower voice speaks a little slower), off the stands.
Samples UmpireVoice(Samples voice, double semitones, Random& r);
// The loudspeakers of a ballpark: a narrow horn, its echoes off the far stands.
Samples PublicAddressVoice(Samples voice);
// A vendor calling in the stands a few rows away, the crowd around him.
Samples VendorVoice(Samples voice, Random& r);

}  // namespace snd

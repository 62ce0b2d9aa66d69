// What each shipped sound is made of, by the sound event it is the default of.
#pragma once

#include <string>

#include "sound_kit.h"
#include "speech.h"

namespace snd {

// The road boo has no event of the sound table: the program plays it by name.
inline constexpr int kRoadBooEvent = -1;

struct SoundOrder {
  std::string name;  // the file name
  int event = 0;     // the sound event whose default it is (kRoadBooEvent for the road boo)
  int number = 1;    // its default number k (1..N) within the event
};

// True when there is a recipe for the event.
bool HasRecipe(int event);
// The sound, peak-normalised; empty when a voice could not be made.
Samples MakeSound(const SoundOrder& order, const SpeechTools& speech);

}  // namespace snd

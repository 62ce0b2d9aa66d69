#include "platform/media/speech_port_qt.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/media/yield_port_qt.h"

namespace bb {
namespace {

// The message loop's waits of the sound and the voice end at their limits, also
// when what they wait for never comes.
TEST(BoundedWaitQt, AWaitOnWhatNeverEndsStopsAtItsLimitAndOneThatEndsStopsThen) {
  QtYield yield;
  const std::int64_t start = yield.NowMs();
  EXPECT_FALSE(WaitWhile(yield, [] { return true; }, 300));
  const std::int64_t waited = yield.NowMs() - start;
  EXPECT_GE(waited, 300);
  EXPECT_LT(waited, 300 + 5000) << "the wait went on past its limit";
  int polls = 0;
  EXPECT_TRUE(WaitWhile(yield, [&] { return ++polls < 3; }, 60000));
  EXPECT_EQ(polls, 3);
}

TEST(SpeechPortQt, SpeakingWaitsNoLongerThanItsBoundAndTheQueueEmpties) {
  EXPECT_EQ(QtSpeechPort::WaitLimitMs(0), 2000);
  EXPECT_GT(QtSpeechPort::WaitLimitMs(100), QtSpeechPort::WaitLimitMs(10));
  QtYield yield;
  QtSpeechPort voice(yield);
  const auto voices = voice.Voices();
  voice.SetVolume(0);
  voice.SelectVoice(0);
  const std::string text = "pitching for Riverton, number 7";
  for (int flags : {kSpeakPurgeAndWait, kSpeakAndWait}) {
    const std::int64_t start = yield.NowMs();
    voice.Speak(text, flags);
    const std::int64_t waited = yield.NowMs() - start;
    // The queue's wait and the text's own, each within its bound, and some slack
    // for a busy machine.
    EXPECT_LT(waited, 2 * QtSpeechPort::WaitLimitMs(text.size()) + 5000) << flags;
  }
  voice.Speak(text, kSpeakQueued);
  voice.Speak(text, kSpeakQueued);
  voice.Speak("", kSpeakPurgeAndWait);  // nothing to say: nothing changes
  voice.Speak("done", kSpeakPurgeAndWait);
  // Without a voice the port says nothing and never waits.
  if (voices.empty()) {
    EXPECT_FALSE(voice.Speaking());
  }
}

}  // namespace
}  // namespace bb

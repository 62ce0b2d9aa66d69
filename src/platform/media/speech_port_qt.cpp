/*
 * Speaks texts one at a time through Qt's text-to-speech engine, which is made on first use.
 * Speak() takes a snapshot of the settings, then either queues the text or waits its turn and
 * hands it over through Start(). The engine's state reports come back to Heard(), which marks the
 * end of a text and starts the next queued one. The waits depend on the yield port to run the
 * message loop, so that these reports can arrive meanwhile. pending_ and speaking_ together tell
 * whether the engine is taken.
 */
#include "platform/media/speech_port_qt.h"

#include <QLocale>
#include <QObject>
#include <QTextToSpeech>
#include <QVoice>
#include <QtGlobal>
#include <algorithm>

#include "platform/text/text_encoding.h"
#include "platform/media/yield_port.h"

namespace bb {

namespace {

constexpr const char* kEngineName = "flite";

// "kal16 (English, Male)": the engine's name of the voice, its language and gender.
std::string Describe(const QVoice& v) {
  QString text = v.name() + " (" + QLocale::languageToString(v.locale().language());
  if (v.gender() != QVoice::Unknown) text += ", " + QVoice::genderName(v.gender());
  text += ")";
  return Utf8ToCp1252(text.toStdString());
}

}  // namespace

// Ready() fills voices once; voice_ and Item::voice are indexes into it.
struct QtSpeechPort::Engine {
  QTextToSpeech speech;
  std::vector<QVoice> voices;
  explicit Engine(const QString& name) : speech(name) {}
};

QtSpeechPort::QtSpeechPort(YieldPort& yield) : yield_(yield) {}

QtSpeechPort::~QtSpeechPort() = default;

QtSpeechPort::Engine* QtSpeechPort::Ready() {
  if (engine_ || tried_) return engine_.get();
  // Set before the checks, so a failed attempt is final: later calls return null without a second
  // warning.
  tried_ = true;
  if (!QTextToSpeech::availableEngines().contains(kEngineName)) {
    qWarning("The narrator is silent: the speech engine \"%s\" is not installed.", kEngineName);
    return nullptr;
  }
  auto engine = std::make_unique<Engine>(kEngineName);
  if (engine->speech.state() == QTextToSpeech::Error) {
    qWarning("The narrator is silent: %s", qPrintable(engine->speech.errorString()));
    return nullptr;
  }
  // Every voice of every language the engine has, in its own order.
  const QLocale first = engine->speech.locale();
  for (const QLocale& locale : engine->speech.availableLocales()) {
    engine->speech.setLocale(locale);
    for (const QVoice& v : engine->speech.availableVoices()) engine->voices.push_back(v);
  }
  // Listing the voices changed the engine's locale, so the one it began with is put back.
  engine->speech.setLocale(first);
  QObject::connect(&engine->speech, &QTextToSpeech::stateChanged,
                   [this](QTextToSpeech::State state) { Heard(static_cast<int>(state)); });
  engine_ = std::move(engine);
  return engine_.get();
}

std::vector<std::string> QtSpeechPort::Voices() {
  std::vector<std::string> names;
  if (Engine* e = Ready()) {
    for (const QVoice& v : e->voices) names.push_back(Describe(v));
  }
  return names;
}

void QtSpeechPort::SelectVoice(int index) {
  Engine* e = Ready();
  if (e != nullptr && index >= 0 && static_cast<std::size_t>(index) < e->voices.size()) voice_ = index;
}

void QtSpeechPort::SetVolume(int volume) { volume_ = std::clamp(volume, 0, 100); }

void QtSpeechPort::SetRate(int rate) { rate_ = std::clamp(rate, -10, 10); }

void QtSpeechPort::Start(const Item& item) {
  Engine* e = Ready();
  if (e == nullptr) return;
  // The starting value -1 fails this test and leaves the engine on the voice it already has.
  if (item.voice >= 0 && static_cast<std::size_t>(item.voice) < e->voices.size())
    e->speech.setVoice(e->voices[static_cast<std::size_t>(item.voice)]);
  e->speech.setVolume(item.volume / 100.0);
  e->speech.setRate(item.rate / 10.0);
  // Set before say(), so that a state report coming in during the call already finds this text
  // pending.
  pending_ = true;
  speaking_ = false;
  startedAt_ = yield_.NowMs();
  e->speech.say(QString::fromStdString(Cp1252ToUtf8(item.text)));
}

void QtSpeechPort::Heard(int state) {
  if (state == QTextToSpeech::Speaking) {
    if (pending_) {
      pending_ = false;
      speaking_ = true;
    }
    return;
  }
  // A text stopped for the one now handed over may report its end late: while the
  // new one has not been heard, only an error or an end well after it was handed
  // over counts as its end.
  const bool late = pending_ && yield_.NowMs() - startedAt_ > 200;
  // With a text handed over at 1000 ms, a Ready state at 1050 is taken for the old text's end and
  // ignored; at 1300 it ends the new one.
  if (speaking_ || state == QTextToSpeech::Error || late) {
    pending_ = speaking_ = false;
    StartNext();
  }
}

void QtSpeechPort::StartNext() {
  if (Busy() || queue_.empty() || Ready() == nullptr) return;
  // Copied, since pop_front() destroys the queued one.
  const Item item = queue_.front();
  queue_.pop_front();
  Start(item);
}

bool QtSpeechPort::Speaking() const { return Busy() || !queue_.empty(); }

// A text of 100 characters gets 2000 + 6000 = 8000 ms.
long long QtSpeechPort::WaitLimitMs(std::size_t characters) { return 2000 + 60 * static_cast<long long>(characters); }

void QtSpeechPort::WaitUntilSaid(std::size_t characters) {
  WaitWhile(yield_, [this] { return Busy(); }, WaitLimitMs(characters));
}

void QtSpeechPort::Speak(const std::string& text, int flags) {
  Engine* e = Ready();
  if (e == nullptr || text.empty()) return;
  // Voice, volume and rate are fixed here, so changing them later does not affect a text still in
  // the queue.
  const Item item{text, voice_, volume_, rate_};
  if (flags == kSpeakQueued) {
    queue_.push_back(item);
    StartNext();
    return;
  }
  if (flags == kSpeakPurgeAndWait) {
    // Emptied before stop(): the state report that follows goes to Heard(), which could otherwise
    // start an old queued text.
    queue_.clear();
    if (Busy()) e->speech.stop();
    pending_ = speaking_ = false;
  } else {
    // What is queued is said first, the whole queue within one bound.
    std::size_t waiting = 0;
    for (const Item& q : queue_) waiting += q.text.size();
    WaitWhile(yield_, [this] { return Speaking(); }, WaitLimitMs(waiting));
    // If the bound ran out, the texts still queued are dropped and the current one is cut off, so
    // that the new text can start.
    queue_.clear();
    if (Busy()) e->speech.stop();
    pending_ = speaking_ = false;
  }
  Start(item);
  WaitUntilSaid(text.size());
}

void QtSpeechPort::SpeakDirect(const std::string& text) { Speak(text, kSpeakQueued); }

std::unique_ptr<SpeechPort> MakeDesktopSpeechPort(YieldPort& yield) {
  if (!QTextToSpeech::availableEngines().contains(kEngineName)) return std::make_unique<SilentSpeechPort>();
  return std::make_unique<QtSpeechPort>(yield);
}

}  // namespace bb

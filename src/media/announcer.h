// The spoken announcer: every text the narrator says goes through SpeakText, which
// cuts its words at punctuation, turns counts, averages and abbreviations into words
// the voice can say and passes names through the narrator translation table; and the
// announcements composed here (the batter coming up, a new pitcher, a new runner, the
// final score), each returning the text it composed.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
class MediaPort;
class RandomSource;

// ---- The text as the voice is to say it.
// One word made speakable: the abbreviations, counts and numbers of the table, then
// an average or earned-run average broken into pieces. `previous` is the word
// before it in the text (its prepared form), which "to" + "first" turns into
// "toofirst" (this word then becomes empty).
std::string NormalizeSpokenWord(const std::string& word, std::string& previous);
// The whole text: trimmed, split at every blank (empty words kept), each word cut
// at its first "!", "(" or ")", made speakable and, unless it begins with a
// lower-case letter, translated; the words joined, each after one blank.
std::string PrepareSpeechText(const Program& p, const std::string& text);
// The voice's rate for the speed slider 0..10 (0 fast): round(1 - 0.1 x speed),
// halves to even.
int SpeechRateFor(int narratorSpeed);
// The voice setting's place in a list of `voices` voices: one beyond it reads as 0.
int NarratorVoiceFor(const Program& p, int voices);

// Speaks `text` with the narrator's voice, volume and rate and the speak flags
// `flags` (platform/media/speech_port.h), after preparing it; returns the prepared text.
// An empty text is not spoken.
std::string SpeakText(Program& p, const std::string& text, int flags);

// ---- The voices.
// The installed voices listed once for the game preferences (a start-up step).
void ListSpeechVoices(Program& p);
// Their descriptions, in the speech engine's order (listed at the first call when
// the start-up has not).
const std::vector<std::string>& SpeechVoiceNames(Program& p);

// ---- The announcements. Each returns what it composed (empty when it had
// nothing to say) and speaks it when there is enough of it.
// The batter now up, by the batter-announcement mode: a pinch hitter, the lead-off
// man, his position, his number on his first trip, his names.
std::string AnnouncePinchHitter(Program& p);
// The fielding side's pitcher the first time he takes the mound in this game
// (after the pre-game anthem has ended, waited on no longer than it lasts).
std::string AnnounceNewPitcher(Program& p, MediaPort& media);
// The screen's pending announcement (a new runner), once a plate appearance.
std::string SpeakPendingAnnouncement(Program& p, const std::string& text);
// The final score with the park, the innings, the streaks, the pitchers of record,
// the home runs and the time of the game; composes FinalScoreText, speaks nothing.
// Its wording draws from `rng` (the presentation's own).
std::string AnnounceFinalScore(Program& p, RandomSource& rng);

}  // namespace bb

/*
 * Composes the narrator's sentences from the state of the game and sends them to the speech
 * engine. The batter and pitcher announcements test the flags in the game's sound state, build a
 * text, store it there and pass it to SpeakText, which prepares it word by word, sets voice,
 * volume and rate, and speaks. Flags and marks keep a batter, pitcher or runner from being
 * announced twice, so they are set before the speech starts. The final score is only composed and
 * stored, and it reads season totals and streaks as they stand at the call.
 */
#include "media/announcer.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "media/line_sounds.h"
#include "media/media_outputs.h"
#include "media/narrator_translations.h"
#include "media/spoken_text.h"
#include "platform/media/media_port.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/random_source.h"
#include "platform/media/speech_port.h"
#include "platform/media/yield_port.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "program/catalog_state.h"
#include "records/settings/sound_preferences.h"

namespace bb {

namespace {

struct WordForm {
  const char* word;
  const char* spoken;
};

// The abbreviations, counts and numbers the voice is told in words; the first
// entry that matches the word's capitals replaces it.
constexpr WordForm kWordForms[] = {
    {"ST", "saint"}, {"ST.", "saint"}, {"K", "strikeout"},
    {"I", ""}, {"II", ""}, {"III", ""}, {"IV", ""}, {"V", ""},
    {"E1", "eee  1"}, {"E2", "eee  2"}, {"E3", "eee  3"}, {"E4", "eee  4"}, {"E5", "eee  5"},
    {"E6", "eee  6"}, {"E7", "eee  7"}, {"E8", "eee  8"}, {"E9", "eee  9"},
    {"WP,", "wild pitch"}, {"WP", "wild pitch"}, {"PB,", "passed ball"}, {"PB", "passed ball"},
    {"MPH", " miles per hour "}, {"M.P.H", " miles per hour "}, {"ERA", " earned run average "},
    {"LF.", "left field , "}, {"LF", "left field , "}, {"LCF.", "left center field , "},
    {"LCF", "left center field , "}, {"CF.", " center field , "}, {"CF", " center field , "},
    {"RCF.", "right center field , "}, {"RCF", "right center field , "}, {"RF.", "right field , "},
    {"RF", "right field , "}, {"OUTFIELD", "out field"}, {"INFIELD", "in field"}, {"PUTOUT", "put out"},
    {"1", " one "}, {"2", " two "}, {"3", " three "}, {"4", " four "}, {"5", " five "},
    {"6", " six "}, {"7", " seven "}, {"8", " eight "}, {"9", " nine "}, {"1.000", " one thousand "},
    {"0-1", " o one "}, {"0-2", " o two "}, {"1-0", " one o "}, {"1-1", " one one "}, {"1-2", " one two "},
    {"2-0", " two o "}, {"2-1", " two one "}, {"2-2", " two two "}, {"3-0", " three o "},
    {"3-1", " three one "}, {"3-2", " three two "}, {"HR'S", " home runs "}, {"HRS", " home runs "},
    {"HR", " home run "}, {"SKIED", " skyed "}, {"LA-ANAHEIM", " los angeles anaheim "},
    {"RIGHTIES", " right handers"},
};

// An empty range counts as digits too. `to` is not compared with the string's size, so the caller
// has to check the length first.
bool Digits(const std::string& s, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}

// The last two digits as said: "  oh " and the last when the one before it is 0.
std::string Tail(const std::string& w) {
  // Needs at least two characters. It counts from the end, so "325", "3.25" and "12.25" all give "
  // 25", while "3.05" gives "  oh 5".
  const std::size_t n = w.size();
  if (w[n - 2] == '0') return std::string("  oh ") + w[n - 1];
  return " " + w.substr(n - 2);
}

// An average (.325), an earned-run average (3.25) or a larger one (12.50) in pieces.
std::string BreakDecimals(const std::string& w) {
  // The length and the place of the point tell the three forms apart, and anything else comes back
  // unchanged. ".325" becomes "3  25 ", ".305" becomes "3   oh 5 " and ".300" stays together as
  // "300".
  const std::size_t n = w.size();
  if (n == 4 && w[0] == '.' && Digits(w, 1, 4)) {
    if (w[2] == '0' && w[3] == '0') return w.substr(1);
    const std::string digits = w.substr(1);
    return digits.substr(0, 1) + " " + Tail(digits) + " ";
  }
  if (n == 4 && w[1] == '.' && Digits(w, 0, 1) && Digits(w, 2, 4)) {
    // The double zero is tested before Tail gets the word, because Tail would make "oh 0" of
    // "3.00" where " 3 zero zero" is wanted.
    if (w.compare(2, 2, "00") == 0) return " " + w.substr(0, 1) + " zero zero";
    return w.substr(0, 1) + " " + Tail(w) + " ";
  }
  if (n == 5 && w[2] == '.' && Digits(w, 0, 2) && Digits(w, 3, 5)) {
    if (w.compare(3, 2, "00") == 0) return " " + w.substr(0, 2) + " zero zero";
    return w.substr(0, 2) + " " + Tail(w) + " ";
  }
  return w;
}

// A number that is not negative gets a leading blank: 7 gives " 7", -7 gives "-7". Together with
// the blanks in the sentences this doubles some of them, which PrepareSpeechText keeps as empty
// words.
std::string Str(int n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }
// Cuts as well as fills, so the result has exactly `width` characters.
std::string Padded(const std::string& s, std::size_t width) {
  std::string out = s.substr(0, std::min(s.size(), width));
  out.resize(width, ' ');
  return out;
}

int Pref(const Program& p, I16Field f) { return p.settings->record.Get(f); }
int Pref(const Program& p, U8Field f) { return p.settings->record.Get(f); }

// A team number of 0 or one beyond the table gives a shared empty record, so callers can read the
// city or the streak without a test. Otherwise the reference points into the team table and must
// not be kept across a change of its size.
const TeamRecord& SideTeam(const Program& p, int side) {
  static const TeamRecord kNone;
  const int team = p.working->SlotTeamNumber[static_cast<std::size_t>(std::clamp(side, 0, kSlotCount))];
  const auto& table = p.directory->TeamTable;
  return team > 0 && static_cast<std::size_t>(team) < table.size() ? table[static_cast<std::size_t>(team)] : kNone;
}

// Null only for a side other than 1 or 2 or a roster place outside 1 to kRosterPlaces. A winning,
// losing or save pitcher of 0 drops out of the final score this way. An unfilled place still gives
// its record.
const PlayerRecord* Player(const Program& p, int side, int index) {
  if (side < 1 || side > 2 || index < 1 || index > kRosterPlaces) return nullptr;
  return &p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)];
}

// The block keeps its figures in two splits that have to be added. The last index picks the span:
// 3 is the current game, and 2, used for the final score, is the season.
StatLine GameLine(const StatBlock& block) {
  StatLine both = BlockLine(block, 1, 3);
  AddStatLine(both, BlockLine(block, 2, 3));
  return both;
}

int HomeRuns(const StatLine& a, const StatLine& b) { return a.HomeRuns + b.HomeRuns; }

// The full 15-character first name, a blank and the full last name.
std::string FullFieldName(const PlayerRecord& r) { return Padded(r.FirstName, 15) + " " + Padded(r.LastName, 15); }

// The announcement spoken queued behind what is being said.
void SpeakQueued(Program& p, const std::string& text) {
  p.Yield().Yield();
  SpeakText(p, text, kSpeakQueued);
}

}  // namespace

// The table is compared with the whole word, so punctuation still attached matters: "WP" and "WP,"
// are separate entries. The replacement also passes through BreakDecimals, which leaves the
// table's phrases alone because it wants digits and a point in fixed places. The test for "first"
// is case-sensitive. `previous` is changed in the caller's list, which works because the list is
// joined only afterwards.
std::string NormalizeSpokenWord(const std::string& word, std::string& previous) {
  const std::string upper = UpperCp1252(word);
  std::string w = word;
  for (const WordForm& f : kWordForms) {
    if (upper == f.word) {
      w = f.spoken;
      break;
    }
  }
  w = BreakDecimals(w);
  if (w == "first" && Trim(previous) == "to") {
    previous = "toofirst";
    w.clear();
  }
  return w;
}

// Works in passes over the words: cut, then replace and translate, then join. Cutting has to come
// first, since "HR!" matches the table only as "HR"; a word that starts with a bracket, such as
// "(Smith", becomes empty. The words are handled left to right, so each sees the prepared form of
// the one before it.
std::string PrepareSpeechText(const Program& p, const std::string& text) {
  const std::string trimmed = Trim(text);
  std::vector<std::string> words;
  std::size_t from = 0;
  for (;;) {
    const std::size_t blank = trimmed.find(' ', from);
    words.push_back(trimmed.substr(from, blank == std::string::npos ? std::string::npos : blank - from));
    if (blank == std::string::npos) break;
    from = blank + 1;
  }
  for (std::string& w : words) {
    const std::size_t cut = w.find_first_of("!()");
    if (cut != std::string::npos) w.erase(cut);
  }
  // The first word has no predecessor and gets this empty string to read and change.
  std::string none;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string& previous = i > 0 ? words[i - 1] : none;
    std::string w = NormalizeSpokenWord(Trim(words[i]), previous);
    const std::string t = Trim(w);
    // Raising a digit or a punctuation mark leaves it as it is, so words that begin with one go to
    // the translation as well as capitalised and empty ones. The first character is taken after
    // trimming because replacements such as " home run " begin with a blank.
    if (t.empty() || UpperCp1252(t[0]) == t[0]) w = TranslateSpokenWord(p, w);
    words[i] = w;
  }
  std::string out;
  for (const std::string& w : words) out += " " + w;
  return out;
}

// Speeds 0 to 4 give 1 and 5 to 10 give 0: at 4 the value is 0.6, at 5 it is 0.5, which goes to
// the even 0.
int SpeechRateFor(int narratorSpeed) { return static_cast<int>(RoundHalfEven(1 - 0.1 * narratorSpeed)); }

// A negative setting reads as 0 too, and so does any setting when there are no voices.
int NarratorVoiceFor(const Program& p, int voices) {
  const int stored = Pref(p, setting::NarratorVoice);
  return stored >= 0 && stored < voices ? stored : 0;
}

// The voice list is fetched first, since it may have to be read from the engine now and its size
// bounds the stored voice. Voice, volume and rate are set again for each text, so a changed
// preference takes effect with the next one. The flags are recorded and the prepared text is
// returned even when no voice is installed.
std::string SpeakText(Program& p, const std::string& text, int flags) {
  if (text.empty()) return text;
  SpeechPort& voice = p.Speech();
  const std::vector<std::string>& voices = SpeechVoiceNames(p);
  voice.SelectVoice(NarratorVoiceFor(p, static_cast<int>(voices.size())));
  const std::string prepared = PrepareSpeechText(p, text);
  voice.SetVolume(std::clamp(Pref(p, setting::NarratorVolume), 0, 100));
  voice.SetRate(SpeechRateFor(Pref(p, setting::NarratorSpeed)));
  p.game->sound.SpeechFlags = flags;
  p.Yield().Yield();
  // Without a voice nothing can be said.
  if (!voices.empty()) voice.Speak(prepared, flags);
  return prepared;
}

// VoicesListed is kept apart from the list so that an engine without voices is asked once and not
// at each call of SpeechVoiceNames.
void ListSpeechVoices(Program& p) {
  p.settings->VoiceList = p.Speech().Voices();
  p.settings->VoicesListed = true;
}

const std::vector<std::string>& SpeechVoiceNames(Program& p) {
  if (!p.settings->VoicesListed) ListSpeechVoices(p);
  return p.settings->VoiceList;
}

// A batter is marked by turn through the order, side and roster number, so a repeated call in the
// same turn says nothing. A pinch hitter gets past that mark and is held back by
// BatterAnnouncementMade instead. Neither that flag nor PinchHitterJustSent is cleared here.
std::string AnnouncePinchHitter(Program& p) {
  GameState& g = *p.game;
  GameSoundState& s = g.sound;
  if (g.QuickPlayMode == 1) return {};
  const int side = std::clamp(g.BattingSide, 1, 2);
  const auto S = static_cast<std::size_t>(side);
  const int place = std::clamp(g.CurrentBattingPlace[S], 1, 10);
  // Position 11 stands for a pinch hitter; positions 1 to 10 have names in the position table.
  const bool pinchHitterUp = g.BattingOrderPosition[S][static_cast<std::size_t>(place)] == 11;
  const int turn = g.BattingOrderCycle[S];
  if (s.BatterAnnouncementMade == 1 || g.PickoffThrowsThisBatter > 0) return {};
  if (s.BatterAnnounced.Marked(turn, side, g.BatterIndex) && s.PinchHitterJustSent == 0 && !pinchHitterUp) return {};
  // With a ball or a strike on him the batter is already in his plate appearance, and the moment
  // for the announcement has passed.
  if (g.Balls > 0 || g.Strikes > 0) return {};
  const int mode = Pref(p, setting::BatterAnnouncementMode);
  if (!(mode > 0 || Pref(p, setting::NarratePinchHitters) != 0) || turn >= 20) return {};
  const int batter = g.BattingOrder[S][static_cast<std::size_t>(place)];
  const PlayerRecord* r = Player(p, side, batter);
  if (r == nullptr) return {};
  g.BatterIndex = batter;
  // Marked before the mode is looked at, so a batter whom mode 1 passes over still counts as
  // announced for this turn.
  s.BatterAnnounced.Mark(turn, side, batter);
  // Plate appearances in this game over both splits, so 0 means his first trip. Mode 1 announces
  // that trip alone.
  const int trips = PlateAppearances(BlockLine(r->SplitBattingLines, 1, 3)) + PlateAppearances(BlockLine(r->SplitBattingLines, 2, 3));
  if (mode == 1 && trips >= 1) return {};
  const std::string city = Trim(SideTeam(p, side).TeamCity);
  std::string text;
  if (s.BatterAnnouncementMade != 1 && (s.PinchHitterJustSent == 1 || pinchHitterUp)) {
    s.BatterAnnouncementMade = 1;
    text = "pinch hitting for " + city + " , ";
  } else {
    // The first man can be up again in the first inning with none out only after his side has
    // scored, so the run test keeps the phrase to the real lead-off.
    if (g.Inning == 1 && place == 1 && g.Outs == 0 && g.RunsBySide[S] == 0) text = "leading off for " + city + " , ";
    const int position = g.BattingOrderPosition[S][static_cast<std::size_t>(place)];
    const auto& names = p.settings->tables.PositionNames;
    if (position >= 1 && position <= 10 && static_cast<std::size_t>(position) < names.size())
      text += names[static_cast<std::size_t>(position)];
    else
      text += " pinch hitter ";
  }
  if (trips == 0 && r->UniformNumber >= 1 && r->UniformNumber <= 99) text += " , number " + Str(r->UniformNumber) + " ";
  text += " , " + Trim(r->FirstName) + " , " + Trim(r->LastName);
  s.BatterAnnouncementText = text;
  if (Trim(text).size() > 3) SpeakQueued(p, text);
  // On an Internet client each announced batter sets the flag, not just a pinch hitter, so further
  // calls return at once while it stays set.
  if (p.session.InternetClientFlag == "Y") s.BatterAnnouncementMade = 1;
  return text;
}

// The wait for the anthem comes before it is known whether there is anything to say. The mark is
// set before speaking because SpeakQueued yields first, and a call made during that yield must
// find it.
std::string AnnounceNewPitcher(Program& p, MediaPort& media) {
  GameState& g = *p.game;
  GameSoundState& s = g.sound;
  if (s.AnthemStarted == 1 && s.CrowdOutputNumber == media::kLongSound) {
    // The announcement waits for the anthem, never longer than the anthem lasts and
    // a second (its length is known once its output has opened it).
    WaitWhileOpening(p, media, media::kLongSound);
    // Seconds left, not below 0, which the next line turns into milliseconds: a length of 90 with
    // 62.5 played leaves 27.5 and gives a limit of 28500.
    const double left = std::max(0.0, media.Duration(media::kLongSound) - media.Position(media::kLongSound));
    const auto limit = static_cast<std::int64_t>(left * 1000) + 1000;
    WaitWhile(p.Yield(), [&] {
      const std::string status = media.Status(media::kLongSound);
      return status.rfind("Playing", 0) == 0 || status.rfind("Connecting", 0) == 0 || status.rfind("Opening", 0) == 0;
    }, limit);
  }
  // Cleared whether or not there was a wait, so later calls do not wait for the same anthem again.
  s.AnthemStarted = 0;
  const int side = std::clamp(g.FieldingSide, 1, 2);
  const auto S = static_cast<std::size_t>(side);
  const int pitcher = g.PlayerAtPosition[S][1];
  const PlayerRecord* r = Player(p, side, pitcher);
  if (r == nullptr) return {};
  const auto P = static_cast<std::size_t>(pitcher);
  // A pitcher who has already faced a batter in this game counts as announced, even if nothing was
  // said of him here.
  const StatLine faced = GameLine(r->SplitPitchingLines);
  if (faced.AtBats > 0 || faced.BasesOnBalls > 0 || faced.HitByPitch > 0 || faced.SacrificeHits > 0 || faced.SacrificeFlies > 0)
    s.PitcherAnnounced[S][P] = 1;
  if (s.PitcherAnnounced[S][P] == 1) return {};
  s.PitcherAnnounced[S][P] = 1;
  const std::string city = Trim(SideTeam(p, side).TeamCity);
  std::string text = "pitching for " + city;
  if (r->UniformNumber >= 1 && r->UniformNumber <= 99) text += " , number " + Str(r->UniformNumber) + " ";
  text += " , " + Trim(r->FirstName) + " , " + Trim(r->LastName);
  // A reliever who came in during the plate appearance.
  if (g.GamePitchCount[S][P] != 0) text = "now pitching for " + city + " , " + Trim(r->FirstName) + ", " + Trim(r->LastName);
  s.PitcherAnnouncementText = text;
  if (Trim(text).size() >= 4) SpeakQueued(p, text);
  return text;
}

// The flag is set before the yield and the speech, so a call made in the meantime says nothing. A
// text of fewer than four characters leaves the flag alone, and a later one can still be spoken.
std::string SpeakPendingAnnouncement(Program& p, const std::string& text) {
  GameSoundState& s = p.game->sound;
  if (s.PendingAnnouncementSpoken == 1 || Trim(text).size() < 4) return {};
  s.PendingAnnouncementSpoken = 1;
  p.Yield().Yield();
  SpeakText(p, text, kSpeakAndWait);
  return text;
}

// Builds the text from left to right and leaves out a section that has nothing to tell. Each
// random draw is made only when its sentence is used, so adding or moving one shifts the wording
// of what follows for the same sequence. The game must already be posted to the streaks, wins,
// losses and saves for "he is now" to hold.
std::string AnnounceFinalScore(Program& p, RandomSource& rng) {
  GameState& g = *p.game;
  GameSoundState& s = g.sound;
  const bool exhibition = p.session.GameKind == "E";
  const bool playoff = g.PlayoffGameFlag == "Y";
  // Streaks are told in all but exhibitions; pitchers' records are told in neither exhibitions nor
  // playoffs.
  const bool records = !exhibition && !playoff;
  std::string parkName;
  const auto& parks = p.catalog->BallparkTable;
  const int park = GameParkNumber(p);
  if (park > 0 && static_cast<std::size_t>(park) < parks.size()) parkName = parks[static_cast<std::size_t>(park)].ParkName;
  const std::string P = Padded(parkName, 30);
  std::string text;
  if (s.DoubleheaderGameOne == 1) text = "the final score in game one from " + P + " , ";
  else if (s.DoubleheaderGameTwo == 1) text = "the final score in game two from " + P + " , ";
  else text = "the final score from " + P + " , ";
  if (g.Inning > 9) text += " in " + Str(g.Inning) + " innings , ";
  // Equal scores would put side 2 first.
  const int leading = g.RunsBySide[1] > g.RunsBySide[2] ? 1 : 2;
  const int trailing = 3 - leading;
  auto city = [&](int side) { return Padded(SideTeam(p, side).TeamCity, 15); };
  auto runs = [&](int side) { return g.RunsBySide[static_cast<std::size_t>(side)]; };
  text += city(leading) + " " + Str(runs(leading)) + " , " + city(trailing) + " " + Str(runs(trailing)) + " , ";
  if (!exhibition) {
    // One number holds both kinds of streak, positive for wins and negative for losses. Either is
    // told from five games on, and -7 is said as 7.
    const int won = SideTeam(p, leading).WinStreak;
    if (won > 4) {
      const int k = RandomInt(rng, 10);
      if (k <= 3) text += city(leading) + " has won " + Str(won) + " straight , ";
      else if (k <= 6) text += city(leading) + " is on a " + Str(won) + " game winning streak , ";
      else text += city(leading) + " has won " + Str(won) + " in a row , ";
    }
    const int lost = SideTeam(p, trailing).WinStreak;
    if (lost <= -5) {
      const int k = RandomInt(rng, 10);
      const int n = -lost;
      if (k <= 3) text += city(trailing) + " has lost " + Str(n) + " straight , ";
      else if (k <= 6) text += city(trailing) + " is on a " + Str(n) + " game losing streak , ";
      else text += city(trailing) + " has lost " + Str(n) + " in a row , ";
    }
  }
  if (const PlayerRecord* w = Player(p, leading, g.WinningPitcher)) {
    text += FullFieldName(*w) + (RandomInt(rng, 10) <= 3 ? " picks up the win" : " is the winner") + " , ";
    if (records) {
      // A zero is said as "o", so ten wins without a loss come out as "10 and o". The losing
      // pitcher's wins are treated the same way.
      const PitchingTotalsLine& t = w->PitchingTotals[1];
      text += " he is now " + Str(t.Wins) + " and " + (t.Losses > 0 ? Str(t.Losses) : std::string(" o "));
      if (RandomInt(rng, 2) == 1) text += " on the season ";
      text += " , ";
    }
  }
  if (const PlayerRecord* l = Player(p, trailing, g.LosingPitcher)) {
    const int k = RandomInt(rng, 10);
    text += FullFieldName(*l) + (k <= 3 ? " picks up the loss" : k <= 5 ? " gets the loss" : " is the loser") + " , ";
    if (records) {
      const PitchingTotalsLine& t = l->PitchingTotals[1];
      text += " he is now " + (t.Wins > 0 ? Str(t.Wins) : std::string(" o  ")) + " and " + Str(t.Losses);
      if (RandomInt(rng, 2) == 1) text += " on the season , ";
      text += " , ";
    }
  }
  if (const PlayerRecord* v = Player(p, leading, g.SavePitcher)) {
    text += FullFieldName(*v) + " gets the save , ";
    if (records) text += " number  " + std::to_string(v->PitchingTotals[1].Saves) + " , ";
  }
  // The first hitter named gets the full wording and the later ones lean on it: "hit home run
  // number 12 on the season", then "hit number 3".
  bool firstMention = true;
  for (int side = 1; side <= 2; ++side) {
    for (int i = 1; i <= kRosterPlaces; ++i) {
      // Both loops stay within the ranges Player accepts, so the pointer is not null here.
      const PlayerRecord& r = *Player(p, side, i);
      int today = HomeRuns(BlockLine(r.SplitBattingLines, 1, 3), BlockLine(r.SplitBattingLines, 2, 3));
      int season = HomeRuns(BlockLine(r.SplitBattingLines, 1, 2), BlockLine(r.SplitBattingLines, 2, 2));
      // The playoff lines hold running totals, so today's home runs are the difference from the
      // line in the start table: 3 now and 1 at the start give 2 today.
      if (playoff) {
        const PlayoffStatsRecord& now =
            p.working->PlayerPlayoffTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(i)];
        const PlayoffStartTable& starts = g.PlayerPlayoffStartTable;
        const PlayoffStatsRecord& start = starts[side][static_cast<std::size_t>(i)];
        season = HomeRuns(now.PlayoffBattingLines[0], now.PlayoffBattingLines[1]);
        today = season - HomeRuns(start.PlayoffBattingLines[0], start.PlayoffBattingLines[1]);
      }
      if (today < 1) continue;
      if (today == 1) {
        text += FullFieldName(r) + (firstMention ? " hit home run number " : " hit number ") + std::to_string(season) +
                (firstMention ? " on the season  , " : " , ");
      } else {
        text += FullFieldName(r) + " hit " + Str(today) + (firstMention ? " home runs , " : "  , ") + "he now has " +
                std::to_string(season) + " on the season  , ";
      }
      firstMention = false;
    }
  }
  text += " time of the game , ";
  // A part that is 0 is left out, so 2 hours and 0 minutes gives the hours alone.
  const int hours = g.GameDurationHours, minutes = g.pitchModel.GameDurationMinutes;
  if (hours == 1) text += " one hour , ";
  else if (hours > 1) text += " " + Str(hours) + " hours , ";
  if (minutes == 1) text += " one minute , ";
  else if (minutes > 1) text += " " + Str(minutes) + " minutes , ";
  s.FinalScoreText = text;
  return text;
}

}  // namespace bb

// Everything between the batter stepping in and the ball leaving the pitcher's hand:
// the intentional walk, "in a jam", checking the runners, the sign, the count, the
// delivery, the pitch type and the start of a deciding playoff game. Also works out
// the pitch's speed and type, which the game screen shows and other narrators quote.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "engine/driver/code_lists.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/narration/colour_tools.h"
#include "engine/narration/narration_tools.h"
#include "engine/narration/play_narration.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/playoff_record.h"
#include "records/settings/settings_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Upper-case names of the specialty pitches by SpecialtyPitch - 100.
constexpr const char* kSpecialtyNames[] = {"FASTBALL", "CHANGE", "CURVE",  "KNUCKLE",  "SCREW",   "SLIDER",
                                           "SPIT",     "CUTTER", "SPLITTER", "SINKER", "FORKBALL"};
// The pitch thrown is settled as a kind, numbered as the specialty pitches are, and
// its type written once: the fastball keeps the short code the pitch narrators
// compare, the others their specialty names.
constexpr int kFastKind = 0, kChangeKind = 1, kCurveKind = 2, kKnuckleKind = 3, kSpitKind = 6;
constexpr int kPitchKinds = 11;
constexpr const char* kPitchTypes[kPitchKinds] = {"FAST", "CHANGE", "CURVE",    "KNUCKLE", "SCREW",   "SLIDER",
                                                  "SPIT", "CUTTER", "SPLITTER", "SINKER",  "FORKBALL"};

struct Delivery {
  int side = 0, pitcher = 0;
  const PlayerRecord* r = nullptr;
  std::string bw;      // the batter's last name
  std::string full;    // the pitcher's first and last name
  std::string count;   // "2-1"
  bool countSet = false;                  // `count` was written for the count below
  int countBalls = 0, countStrikes = 0;
  bool narratorOn = false;
  bool favoured = false;  // the announcer favours the fielding side
};

bool BaseOccupied(const GameState& g) { return !g.BasesOccupied.Empty(); }

int& PitchSpeed(GameState& g) { return g.pitchEvents.PitchSpeed; }

// The text without the blanks and NULs at its end (as TrimRight), read in place.
std::string_view RightTrimmed(const std::string& s) {
  std::size_t end = EndBeforeBlankWords(s);
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\0')) --end;
  return std::string_view(s.data(), end);
}

// The speed before the pitch type: his fastball, form of the day, a little
// variation and the extra speed of the day, less a little for every pitch well past
// his limit.
void WorkOutSpeed(Program& p, const Delivery& d) {
  GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  int speed = d.r->FastballSpeed + w.DailyPitcherForm[At(d.side)][At(d.pitcher)] + Roll(p, 3) - Roll(p, 3);
  if (OneIn(p, 20)) speed += Roll(p, 2) - Roll(p, 2);
  int extra = w.PitcherExtraSpeed[At(d.side)][At(d.pitcher)];
  speed += extra;
  if (OneIn(p, 5)) speed += extra;
  int pitches = g.GamePitchCount[At(d.side)][At(d.pitcher)];
  int limit = w.PitchCountLimit[At(d.side)][At(d.pitcher)];
  // A mile an hour off for each of 7, 14 and 21 pitches he is past his limit; most
  // pitches are thrown short of the first.
  if (pitches > limit + 7) speed -= pitches > limit + 21 ? 3 : pitches > limit + 14 ? 2 : 1;
  PitchSpeed(g) = speed;
}

// An intentional walk is told, and a pitch the batter swung at is counted.
void TellIntentionalWalk(Program& p, const Delivery& d) {
  GameState& g = *p.game;
  const std::string& name = g.BatterName;
  int v = Roll(p, 10);
  if (v <= 2) AppendJoinedLine(p, PhraseTextView(p, 356, "they won't pitch to"), " ", name);
  else if (v == 3) AppendJoinedLine(p, "they're not going to pitch to ", name);
  else if (v == 4) AppendJoinedLine(p, "they're putting ", name, " on");
  else if (v == 5) AppendJoinedLine(p, "they'll give ", name, " a free pass");
  else AppendJoinedLine(p, "they won't pitch to ", name);
  if (g.PlayResult == "IBB") return;
  g.GamePitchCount[At(d.side)][At(d.pitcher)] += 1;
  AppendJoinedLine(p, name, " took a swing at one!");
}

// A tired arm loses speed: the further past the limit, the more.
void ApplyFatigue(Program& p, const Delivery& d) {
  GameState& g = *p.game;
  double ratio = g.GamePitchCount[At(d.side)][At(d.pitcher)] /
                 static_cast<double>(p.working->PitchCountLimit[At(d.side)][At(d.pitcher)] + 1);
  static const struct {
    double above;
    int drop;
  } kSteps[] = {{1.2, 7}, {1.15, 6}, {1.1, 5}, {1.05, 4}, {1.0, 3}, {0.95, 2}, {0.9, 1}};
  // A fresh arm, as most are, is below every step.
  if (!(ratio > 0.9)) return;
  for (const auto& s : kSteps) {
    if (ratio > s.above) {
      PitchSpeed(g) -= s.drop;
      return;
    }
  }
}

// In a jam: runners on late in a close game, with the pitcher settled in.
void TellJam(Program& p) {
  GameState& g = *p.game;
  if (!OneIn(p, 5)) return;
  const PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
  int faced = r != nullptr ? r->PitchingTotals[kGameKind - 1].BattersFaced : 0;
  if (faced < Roll(p, 3) || RunnersOnBase(g) < 1 + Roll(p, 2) || g.Inning < 4 + Roll(p, 4)) return;
  if (std::abs(g.RunsBySide[1] - g.RunsBySide[2]) > Roll(p, 2)) return;
  const char* words = Roll(p, 10) <= 2 ? " in a jam" : " is in a jam";
  AppendJoinedLine(p, g.PitcherName, words);
}

// The pitcher checks a runner who might go.
void TellCheckingRunners(Program& p) {
  GameState& g = *p.game;
  if (Roll(p, 3) >= 3) return;
  const Bases bases = g.BasesOccupied;
  auto threat = [&](int base) { return 40 + Roll(p, 25) < g.StealSuccessChance[At(base)]; };
  if (bases == Bases{1} || bases == Bases{1, 3}) {
    if (!threat(1)) return;
    AppendJoinedLine(p, g.PitcherName, " ", PhraseTextView(p, 86, "checks the runner at first"));
    if (bases == Bases{1, 3} && OneIn(p, 4)) SetJoinedLine(p, g.PitcherName, " ", PhraseTextView(p, 87, "checks the runners"));
  } else if (bases == Bases{2} || bases == Bases{3}) {
    if (threat(bases.Lowest())) AppendJoinedLine(p, g.PitcherName, " ", PhraseTextView(p, 88, "checks the runner"));
  } else if (bases == Bases{1, 2}) {
    if (threat(2)) AppendJoinedLine(p, g.PitcherName, " ", PhraseTextView(p, 87, "checks the runners"));
  }
}

// Setting and getting the sign.
void TellSign(Program& p, const Delivery& d) {
  GameState& g = *p.game;
  if (!OneIn(p, 5)) return;
  // The names are read in place (the records and texts they view stay put).
  std::string_view who = g.PitcherName;
  std::string_view nick = g.PitcherName;
  if (d.favoured && OneIn(p, 7)) {
    const std::string& nickname = p.working->PlayerNickname[At(d.side)][At(d.pitcher)];
    if (!TrimmedView(nickname).empty()) nick = nickname;
  }
  if (OneIn(p, 5)) nick = d.r->Throws == 'L' ? "the lefty" : "the righty";
  if (OneIn(p, 3)) who = nick;
  if (d.favoured && OneIn(p, 7)) who = RightTrimmed(d.r->FirstName);
  const std::string& catcher = g.picker.OtherFielderName;
  int v = Roll(p, 10);
  static const char* const kNamed[] = {"", " is set", " sets", " toes the rubber", " gets the sign", " has the sign",
                                       " stares in", " is ready"};
  // The phrase's variant is drawn whichever words the line ends up with.
  const std::string_view phrase = v >= 9 ? PhraseTextView(p, 148, "gets the sign from") : std::string_view();
  if (g.PlayLineCount >= 1 && CurrentLine(p).rfind(who, 0) == 0) {
    static const char* const kUnnamed[] = {"", "he's set", "toes the rubber", "gets the sign", "has the sign",
                                           "stares in for the sign", "he's ready"};
    if (v <= 6) AppendTextLine(p, kUnnamed[v]);
    else if (v <= 8) AppendJoinedLine(p, "he gets the sign from ", catcher);
    else AppendTextLine(p, "sets");
  } else if (v <= 7) {
    AppendJoinedLine(p, who, kNamed[v]);
  } else if (v == 8) {
    AppendJoinedLine(p, who, " gets the sign from ", catcher);
  } else {
    AppendJoinedLine(p, who, " ", phrase, " ", catcher);
  }
  if (OneIn(p, 20)) {
    AppendPhraseLine(p, 149, "he shakes that one off");
    AppendPhraseLine(p, 150, "now he's got one he likes");
  }
}

// The first-pitch line: to the batter, or from the pitcher (who is then named).
void TellFirstPitch(Program& p, const Delivery& d) {
  NarrationPlayFlags& n = NarrationOf(p);
  if (OneIn(p, 2)) {
    SetJoinedLine(p, PhraseTextView(p, 203, "the first pitch to"), " ", d.bw);
    return;
  }
  SetJoinedLine(p, PhraseTextView(p, 204, "the first pitch from"), " ", p.game->PitcherName);
  if (n.PitcherNamedFlag == 1) SetJoinedLine(p, PhraseTextView(p, 203, "the first pitch to"), " ", d.bw);
  n.PitcherNamedFlag = 1;
}

// The payoff pitch in the words drawn as `v` (1..10).
void WritePayoffPitch(Program& p, const Delivery& d, int v) {
  const std::string& name = p.game->PitcherName;
  if (v <= 2) SetJoinedLine(p, "the payoff pitch to ", d.bw);
  else if (v <= 4) SetJoinedLine(p, "the payoff pitch from ", name);
  else if (v == 5) SetJoinedLine(p, name, " with the payoff pitch");
  else SetTextLine(p, "the payoff pitch");
}

void TellPayoffPitch(Program& p, const Delivery& d) { WritePayoffPitch(p, d, Roll(p, 10)); }

// A batter with many walks and few strikeouts takes a 3-0 pitch.
void TellPatientHitter(Program& p) {
  GameState& g = *p.game;
  if (!OneIn(p, 3)) return;
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  if (batter == nullptr) return;
  int walks = batter->CombinedBattingLine.BasesOnBalls;
  int strikeouts = batter->CombinedBattingLine.Strikeouts;
  if (walks <= 49 || walks / static_cast<double>(strikeouts + 1) <= 1 + UniformDraw(p)) return;
  const char* words = Roll(p, 10) <= 3 ? " is a patient hitter" : " has a good eye";
  AppendJoinedLine(p, g.BatterName, words);
}

// The count line reworded with the words drawn as `v` (1..10).
void RewordCountLine(Program& p, const Delivery& d, int v) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const std::string& name = g.PitcherName;
  if (g.Balls == 0 && g.Strikes == 0) {
    if (v <= 2) SetJoinedLine(p, "first pitch from ", name);
    else if (v == 3) SetJoinedLine(p, "first offering from ", name);
    else SetJoinedLine(p, name, " with the first pitch");
  } else if (n.PitcherNamedFlag == 1) {
    SetJoinedLine(p, "the ", d.count, v == 1 ? "" : " pitch");
  } else if (v == 1) {
    SetJoinedLine(p, d.count, " from ", name);
  } else if (v == 2) {
    SetJoinedLine(p, d.count, " from ", d.full);
  } else if (v == 3) {
    SetJoinedLine(p, "the ", d.count, " from ", name);
  } else if (v == 4) {
    SetJoinedLine(p, "the ", d.count, " offering from ", name);
  } else {
    SetJoinedLine(p, name, " with the ", d.count);
  }
  n.PitcherNamedFlag = 1;
}

void RewriteCountLine(Program& p, const Delivery& d) { RewordCountLine(p, d, Roll(p, 10)); }

// The count line under the standard rules (four balls, three strikes).
void TellStandardCount(Program& p, const Delivery& d) {
  GameState& g = *p.game;
  // The count's phrase entry by balls and strikes (0 for a count without one).
  static constexpr int kCountPhrases[4][3] = {{0, 205, 206}, {207, 210, 211}, {208, 212, 214}, {0, 213, 215}};
  if (g.Balls == 0 && g.Strikes == 0) {
    TellFirstPitch(p, d);
    if (OneIn(p, 3)) SetJoinedLine(p, "the first pitch to ", d.bw);
  } else if (g.Balls == 3 && g.Strikes == 0) {
    SetPhraseLine(p, 209, "3-0 count");
    TellPatientHitter(p);
  } else {
    // The count's phrase, a full count's payoff words and the rewording all set the
    // one count line TellCount opened, and none of their texts draws: the draws are
    // made first, in their order, and only the text that stays is written.
    const bool listed = g.Balls >= 0 && g.Balls < 4 && g.Strikes >= 0 && g.Strikes < 3;
    const int entry = listed ? kCountPhrases[g.Balls][g.Strikes] : 0;
    const int variant = entry > 0 ? RollPhraseVariant(p) : 0;
    const int payoff = entry == 215 && OneIn(p, 3) ? Roll(p, 10) : 0;
    const int reworded = OneIn(p, 2) ? Roll(p, 10) : 0;
    if (reworded > 0) {
      RewordCountLine(p, d, reworded);
    } else if (payoff > 0) {
      WritePayoffPitch(p, d, payoff);
    } else if (entry > 0) {
      // As PhraseText gives it for the variant drawn above.
      if (p.catalog->PlayByPlayPhrase.empty()) SetJoinedLine(p, d.count, " count");
      else SetTextLine(p, PhraseCellView(p, variant, entry, ""));
    }
    return;
  }
  if (OneIn(p, 2)) RewriteCountLine(p, d);
}

// Other rules (more balls or strikes): a plain count line.
void TellOtherRulesCount(Program& p, const Delivery& d) {
  GameState& g = *p.game;
  if (g.Balls == 0 && g.Strikes == 0) {
    TellFirstPitch(p, d);
    return;
  }
  SetJoinedLine(p, "the ", d.count, " pitch");
  bool full = g.Balls == g.BallsForWalk - 1 && g.Strikes == g.StrikesForStrikeout - 1;
  if (full && OneIn(p, 3)) TellPayoffPitch(p, d);
}

void TellCount(Program& p, const Delivery& d) {
  GameState& g = *p.game;
  if (g.BuntOn) return;
  OpenLine(p);
  NarrationOf(p).DeliveryLine = g.PlayLineCount;
  if (g.BallsForWalk < 5 && g.StrikesForStrikeout < 4) TellStandardCount(p, d);
  else TellOtherRulesCount(p, d);
}

// The delivery itself, when the pitcher has not been named yet.
void TellDelivery(Program& p, const Delivery& d) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  if (!OneIn(p, 2) || n.PitcherNamedFlag != 0 || (g.Balls == 0 && g.Strikes == 0)) return;
  OpenLine(p);
  n.DeliveryLine = g.PlayLineCount;
  // The pitcher word: his last name, now and then his first when the announcer is
  // his; both read in place.
  std::string_view pw = g.PitcherName;
  if (d.favoured && OneIn(p, 7)) pw = RightTrimmed(d.r->FirstName);
  const std::string_view who = OneIn(p, 10) ? std::string_view(d.full) : pw;
  const bool occupied = BaseOccupied(g);
  switch (Roll(p, 6)) {
    case 1: {
      static const char* const kVerbs[] = {"", " pitches", " deals", " throws", " fires", " delivers", " offers"};
      int v = Roll(p, 10);
      if (v <= 6) SetJoinedLine(p, who, kVerbs[v]);
      else SetJoinedLine(p, PhraseTextView(p, 82, "the pitch from"), " ", pw);
      break;
    }
    case 2: {
      int v = Roll(p, 10);
      if (v == 1) SetJoinedLine(p, who, occupied || d.narratorOn ? " kicks and throws" : " winds and deals");
      else if (v == 2) SetJoinedLine(p, who, " kicks and delivers");
      else if (v == 3) SetJoinedLine(p, who, " kicks and deals");
      else if (v == 4) SetJoinedLine(p, who, " kicks and throws");
      else if (v == 5) SetJoinedLine(p, who, " works");
      else {
        // The phrase's variant is drawn even when the narrator's words are kept.
        const std::string_view words = PhraseTextView(p, 83, "kicks and throws");
        SetJoinedLine(p, who, " ", d.narratorOn ? std::string_view("kicks and throws") : words);
      }
      break;
    }
    case 3: {
      int v = Roll(p, 10);
      if (v == 1) SetJoinedLine(p, who, " pitches to ", d.bw);
      else if (v == 2) SetJoinedLine(p, who, " fires to ", d.bw);
      else if (v == 4) SetJoinedLine(p, pw, " to ", d.bw);
      else if (v == 5) SetJoinedLine(p, "here's the pitch to ", d.bw);
      else SetJoinedLine(p, "the pitch to ", d.bw);
      break;
    }
    case 4: {
      if (occupied || d.narratorOn) {
        SetJoinedLine(p, "the pitch to ", d.bw);
        break;
      }
      int v = Roll(p, 10);
      if (v == 1) SetJoinedLine(p, who, " winds");
      else SetTextLine(p, v == 2 ? "the wind-up" : "here's the wind-up");
      AppendTextLine(p, "and the pitch");
      break;
    }
    case 5: {
      int v = Roll(p, 10);
      SetTextLine(p, v <= 2 ? "the pitch" : v <= 4 ? "here's the delivery" : v == 5 ? "here it comes" : "here's the pitch");
      break;
    }
    default: {
      static const char* const kOpenings[] = {"", "the offering from ", "the delivery from ", "here's the offering from ",
                                              "here's the delivery from ", "here's the pitch from "};
      int v = Roll(p, 10);
      SetJoinedLine(p, v <= 5 ? kOpenings[v] : "the pitch from ", pw);
      break;
    }
  }
}

// 14a-c. The pitch thrown: a change, a curve or the fastball, then the pitcher's
// specialty now and then, and the old-time spitball. Returns its kind.
int ChoosePitch(Program& p, const Delivery& d) {
  GameState& g = *p.game;
  int& speed = PitchSpeed(g);
  const int base = speed;
  int kind = kFastKind;
  int v = Roll(p, 100);
  if (v <= 10) {
    kind = kChangeKind;
    speed -= 10;
    if (speed > 85) speed = 83 + Roll(p, 2);
  } else if (v <= 35) {
    kind = kCurveKind;
    speed -= 7;
    if (speed > 90) speed = 88 + Roll(p, 3);
  }
  if (g.pitchModel.BeanballFlag == 1 && g.PlayResult == "HBP") kind = kFastKind;
  const int specialty = d.r->SpecialtyPitch - 100;
  const bool named = specialty >= 0 && specialty < kPitchKinds;
  // The same pitcher throws pitch after pitch: his specialty's name is mostly written already.
  SetIfDifferent(g.pitchEvents.SpecialtyPitchName, named ? kSpecialtyNames[specialty] : "");
  if (specialty == kChangeKind) {
    if (Roll(p, 100) <= 70) {
      kind = kChangeKind;
      speed -= 10;
    }
  } else if (specialty == kKnuckleKind) {
    if (Roll(p, 100) <= 70) {
      kind = kKnuckleKind;
      speed = 60 + Roll(p, 15);
    }
  } else if (specialty == kSpitKind) {
    bool early = OneIn(p, 5) && d.r->StatYear < 1931;
    if (early || OneIn(p, 10)) {
      kind = kSpitKind;
      speed = base - Roll(p, 6);
    }
  } else if (named && specialty != kFastKind) {
    if (Roll(p, 100) <= 25) {
      kind = specialty;
      speed = base - Roll(p, 4);
    }
  }
  if (OneIn(p, 10) && d.r->StatYear < 1900 + Roll(p, 20)) kind = kSpitKind;
  SetIfDifferent(g.pitchEvents.PitchType, kPitchTypes[kind]);
  return kind;
}

int PitchTypeLineChance(const GameState& g, int kind) {
  // The knuckleball is named nearly always, the breaking and off-speed pitches and
  // the spitball now and then; the fastball, splitter and sinker (-1 here) by the
  // beanball and the speed.
  static constexpr int kChance[kPitchKinds] = {-1, 30, 30, 90, 30, 30, 30, 30, -1, -1, 30};
  int chance = kChance[kind];
  if (chance < 0) {
    if (g.pitchModel.BeanballFlag == 1 && g.PlayResult == "HBP") chance = 100;
    else if (g.pitchEvents.PitchSpeed <= 85) chance = 0;
    else chance = 20;
  }
  return g.PitchByPitchMode == 1 ? chance * 2 : chance;
}

void AppendPitchTypeLine(Program& p, const Delivery& d, int kind) {
  // By kind: the phrase entry (0 for none) and the standard words.
  static const struct {
    int entry;
    const char* words;
  } kTypeLines[kPitchKinds] = {{238, "fastball"}, {241, "change-up"}, {239, "curveball"}, {242, "knuckleball"},
                               {244, "screwball"}, {240, "slider"},   {243, "spitball"},  {0, "cutter"},
                               {0, "splitter"},   {0, "sinker"},      {0, "forkball"}};
  const auto& t = kTypeLines[kind];
  if (t.entry > 0) AppendPhraseLine(p, t.entry, t.words);
  else AppendTextLine(p, t.words);
  if (kind == kSpitKind && d.r->StatYear > 1949 && OneIn(p, 10)) {
    AppendTextLine(p, "suspicious pitch there");
    if (OneIn(p, 3)) SetTextLine(p, "that one didn't look legal");
  }
}

// A fat pitch: rare, less rare when it was hit hard.
bool FatPitch(Program& p) {
  const ResultCode& r = p.game->PlayResult;
  if (OneOfShort(r, {"K", "W", "KE", "BALL", "STRIKE", "FOUL"})) return false;
  if (OneIn(p, 3000)) return true;
  if (r == "HR") return OneIn(p, 100);
  if (r == "S" || r == "D" || r == "T") return OneIn(p, 1000);
  return false;
}

void TellFatPitch(Program& p, int& kind) {
  int v = Roll(p, 10);
  if (v <= 5) {
    SetTextLine(p, OneIn(p, 4) ? "floater" : "hanging curve");
    kind = kCurveKind;
  } else if (v <= 8) {
    SetTextLine(p, "right down the middle");
    kind = kFastKind;
  } else {
    SetTextLine(p, "meatball");
    return;
  }
  p.game->pitchEvents.PitchType = kPitchTypes[kind];
}

// 14d-e. The pitch type is named now and then (a knuckleball almost always).
void TellPitchType(Program& p, const Delivery& d, int& kind) {
  GameState& g = *p.game;
  if (g.PitchApproach == "PITCHOUT") return;
  if (Roll(p, 100) > PitchTypeLineChance(g, kind)) return;
  AppendPitchTypeLine(p, d, kind);
  if (FatPitch(p)) TellFatPitch(p, kind);
  NarrationOf(p).DeliveryLine = g.PlayLineCount;
}

// The first pitch of a game that decides its playoff series.
void TellDecidingGame(Program& p) {
  GameState& g = *p.game;
  if (g.PlayoffGameFlag != "Y" || g.BattingSide != 1 || g.Inning != 1 || BaseOccupied(g) || g.RunsBySide[1] != 0 ||
      g.Outs != 0) {
    return;
  }
  const CalendarState& c = *p.calendar;
  int number = c.PlayoffNumber;
  int series = g.GamePlayoffSeries;
  if (number < 0 || At(number) >= c.PlayoffTable.size() || series < 1 || series > 15) return;
  const PlayoffStateRecord& t = c.PlayoffTable[At(number)];
  int round = g.GamePlayoffRound > 0 ? g.GamePlayoffRound : PlayoffRoundOfSeries(series);
  if (round < 1 || At(round) >= t.RoundWinsNeeded.size()) return;
  int game = t.SeriesHomeWins[At(series)] + t.SeriesOtherWins[At(series)] + 1;
  if (game != 2 * t.RoundWinsNeeded[At(round)] - 1) return;
  if (Roll(p, 10) <= 2) AppendTextLine(p, "we're under way with game " + std::to_string(game));
  else AppendTextLine(p, "game " + std::to_string(game) + " is under way..");
}

// Very fast pitches are mostly brought back under 100; now and then one tops it.
void CapSpeed(Program& p) {
  int& speed = PitchSpeed(*p.game);
  if (speed <= 99) return;
  if (OneIn(p, 2)) speed = 100 - Roll(p, 3);
  if (OneIn(p, 200)) speed = 100 + Roll(p, 3);
}

// The side's last five fastballs, newest first.
void RememberFastball(GameState& g, int kind) {
  if (kind != kFastKind) return;
  int side = g.FieldingSide;
  for (int i = 5; i >= 2; --i) g.RecentPitchSpeeds[At(i)][At(side)] = g.RecentPitchSpeeds[At(i - 1)][At(side)];
  g.RecentPitchSpeeds[1][At(side)] = g.pitchEvents.PitchSpeed;
}

// The names of the pitch, written before every pitch over the storage the names and
// `d`'s texts already have.
void NamesOfThePitch(Program& p, int side, int pitcher, const PlayerRecord& r, Delivery& d) {
  GameState& g = *p.game;
  RebuildBasesOccupied(g);
  // Each text is compared before it is written: from pitch to pitch most read the same.
  const std::string_view last = RightTrimmed(r.LastName);
  SetIfDifferent(g.PitcherName, last);
  AssignLastName(p, g.BatterName, g.BattingSide, g.BatterIndex);
  // The catcher, as CatcherName tells him.
  const int fieldingSide = std::clamp(g.FieldingSide, 0, kSides);
  AssignLastName(p, g.picker.OtherFielderName, fieldingSide, g.PlayerAtPosition[At(fieldingSide)][2]);
  SetIfDifferent(g.play.runners.ScoringRunnerName, g.BatterName);
  d.side = side;
  d.pitcher = pitcher;
  d.r = &r;
  d.favoured = g.NarratorFavoredSide == side;
  SetIfDifferent(d.bw, g.BatterName);
  const std::string_view first = RightTrimmed(r.FirstName);
  const std::string_view full = d.full;
  if (full.size() != first.size() + 1 + last.size() || !full.starts_with(first) || full[first.size()] != ' ' ||
      !full.ends_with(last)) {
    d.full.assign(first);
    d.full += ' ';
    d.full += last;
  }
  // The count's text follows the count alone.
  if (!d.countSet || d.countBalls != g.Balls || d.countStrikes != g.Strikes) {
    char count[32];
    char* at = std::to_chars(count, count + 15, g.Balls).ptr;
    *at++ = '-';
    at = std::to_chars(at, count + sizeof count, g.Strikes).ptr;
    d.count.assign(count, at);
    d.countSet = true;
    d.countBalls = g.Balls;
    d.countStrikes = g.Strikes;
  }
  d.narratorOn = p.settings->record.Get(setting::NarratorOn) == 1;
}

}  // namespace

void DescribePitchDelivery(Program& p) {
  GameState& g = *p.game;
  if (g.picker.BatterClockViolation == 1 || g.picker.PitcherClockViolation == 1) return;
  int side = g.FieldingSide;
  int pitcher = g.PlayerAtPosition[At(side)][1];
  const PlayerRecord* r = GamePlayer(p, side, pitcher);
  if (r == nullptr || r->SpecialtyPitch == 0) return;
  if (g.PlayResult == "W") g.Balls = std::max(g.Balls, g.BallsForWalk - 1);
  if (g.PlayResult == "K" || g.PlayResult == "KE") g.Strikes = std::max(g.Strikes, g.StrikesForStrikeout - 1);
  g.PitcherIndex = pitcher;
  NarrationOf(p).DeliveryLine = g.PlayLineCount + 1;
  // Kept from pitch to pitch for its texts' storage. Before NamesOfThePitch, which
  // sets every member, only the side, the pitcher and his record are read.
  Delivery& d = g.caches.Of<Delivery>(GameCache::kDelivery);
  d.side = side;
  d.pitcher = pitcher;
  d.r = r;
  WorkOutSpeed(p, d);
  if (g.IntentionalWalkOn) {
    TellIntentionalWalk(p, d);
    return;
  }
  ApplyFatigue(p, d);
  NamesOfThePitch(p, side, pitcher, *r, d);
  TellJam(p);
  TellCheckingRunners(p);
  TellSign(p, d);
  TellCount(p, d);
  auto& phrases = p.catalog->PlayByPlayPhrase;
  if (phrases.size() > 2 && phrases[2].size() > 83) SetIfDifferent(phrases[2][83], "with the pitch");
  TellDelivery(p, d);
  if (g.PitchApproach == "PITCHOUT") CurrentLineData(p).LineAnimationCode = 1;
  int kind = ChoosePitch(p, d);
  TellPitchType(p, d, kind);
  TellDecidingGame(p);
  CurrentLineData(p).LineAnimationCode = 1;
  CapSpeed(p);
  RememberFastball(g, kind);
}

}  // namespace bb

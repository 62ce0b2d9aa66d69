// The first moment of a ball hit on the ground or bunted: how hard it is hit, where
// it goes, a bunt and its side, a deflection off the pitcher, a bad hop, and the
// line naming the infielder who takes it; it also rolls his dive or charge.
#include <string>
#include <string_view>

#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/narration_tools.h"
#include "engine/narration/play_narration.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// What the opening carries from step to step.
struct GrounderTelling {
  std::string word;        // "hard grounder", "slow roller", ...
  std::string batterWord;  // the batter's last name, or "he"
  // Read by TellFielder: at 1 it may go on to the line that describes the grounder again with the
  // fielder's name; at 2 that line is left out, so the contact is not told twice.
  int formMark = 1;        // 2 once a form told the batter's contact itself
};

// Matches "L" and "L+" alike, whereas a direct comparison with "L" elsewhere leaves "L+" out.
bool HardBall(const GameState& g) { return StartsWith(g.BallHardness, "L"); }

// The grounder's words are the phrase table's or literals, read in place: only the
// one told is copied, into the opening's word.
std::string_view HardGrounderWord(Program& p) {
  GameState& g = *p.game;
  std::string_view word = g.play.FielderPosition == 1 ? std::string_view("hit hard on the ground") : PhraseTextView(p, 20, "hard grounder");
  // The draws run in turn and a later one overwrites an earlier one. The sentence openings below
  // therefore win one time in five, whatever was picked before them.
  if (OneIn(p, 3)) word = PhraseTextView(p, 372, "smashed on the ground");
  if (OneIn(p, 5)) {
    int v = Roll(p, 10);
    if (v == 1) word = "there's a hard hit grounder";
    else if (v == 2) word = "it's a hard hit grounder";
    else if (v == 3) word = "hot smash on the ground";
    else word = "here's a hard hit grounder";
  }
  return word;
}

std::string_view SlowGrounderWord(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  std::string_view word = PhraseTextView(p, 22, "slow roller");
  // A high-hop single takes a chopper's word without a draw; other slow balls do so one time in
  // four. HighChopper at 1 later makes BeginGrounderDescription stop after a single line.
  if ((g.play.BattedBallType == "HIGH-HOP" && g.PlayResult == "S") || OneIn(p, 4)) {
    n.HighChopper = 1;
    // Slots 0 and 1 are empty because a v of 1 takes its word from the phrase table. Values 2 to 7
    // read the array, and the test on v keeps the index inside it.
    static const char* const kChoppers[] = {"",         "",           "high chopper",  "high chop",
                                            "high bounding ball", "high hopper", "slow tapper", "swinging bunt"};
    int v = Roll(p, 10);
    if (v == 1) word = PhraseTextView(p, 373, "slow chopper");
    else if (v <= 7) word = kChoppers[v];
    else word = "high chopper";
  }
  if (OneIn(p, 5)) {
    // The words below describe a roller and no longer a chopper, so the flag is taken back; left
    // at 1 it would end the opening early.
    n.HighChopper = 0;
    int v = Roll(p, 10);
    if (v == 1) word = "there's a dribbler";
    else if (v == 2) word = "it's a slow roller";
    else if (v == 3) word = "here's a weak grounder";
    else word = PhraseTextView(p, 371, "it's a roller");
  }
  if (g.play.FielderPosition == 2) {
    int v = Roll(p, 10);
    if (v <= 2) word = "swinging bunt";
    else if (v <= 4) word = "roller";
    else if (v <= 6) word = "chopped";
    else if (v == 7) word = "slow roller";
    else word = "dribbler";
  }
  return word;
}

std::string_view PlainGrounderWord(Program& p) {
  std::string_view word = PhraseTextView(p, 21, "grounded");
  if (OneIn(p, 3)) word = PhraseTextView(p, 374, "ground ball");
  if (OneIn(p, 5)) {
    int v = Roll(p, 10);
    word = v == 1 ? "there's a grounder" : v == 2 ? "it's a grounder" : "here's a grounder";
  }
  return word;
}

// A bunt, told with its side when it is laid down.
void TellBuntOpening(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  int f = g.play.FielderPosition;
  OpenLine(p);
  // Fielders 3 to 6 have a side of the infield to name. With another fielder, and in some draws
  // with these too, the bunt gets one plain line and no side.
  if (f < 3 || f > 6 || Roll(p, 10) <= 3) {
    SetJoinedLine(p, "bunted ", LPView(p));
    return;
  }
  n.BuntLaidDown = 1;
  int v = Roll(p, 10);
  SetTextLine(p, v <= 3 ? "he lays it down" : v <= 5 ? "he gets it down" : "bunted on the ground");
  // First and second base make up the right side, third and short the left. SetTextLine overwrites
  // the current line, so "first base line" is told in place of "right side".
  if (f <= 4) {
    AppendTextLine(p, "right side");
    if (g.BallLocation == 30 && OneIn(p, 2)) SetTextLine(p, "first base line");
    n.BuntSide = 0;
  } else {
    AppendTextLine(p, "left side");
    if (g.BallLocation == 50 && OneIn(p, 2)) SetTextLine(p, "third base line");
    n.BuntSide = 1;
  }
}

// The ball deflected off the pitcher.
void RollDeflection(Program& p) {
  GameState& g = *p.game;
  Flag& deflection = g.play.DeflectedOffPitcher;
  int zone = g.BallLocation, f = g.play.FielderPosition;
  const auto& r = g.PlayResult;
  deflection = "N";
  if ((zone == 1 || zone == 4 || zone == 6 || zone == 64) && OneIn(p, 25)) deflection = "Y";
  if (r == "S" && f != 1 && f != 2 && OneIn(p, 200)) deflection = "Y";
  if (deflection != "Y") return;
  // Takes back many of the draws above. A ball that is no single has to be hard hit to stay
  // deflected, a medium single keeps its deflection about half the time, and a slow ball loses it
  // in each case, as does a ball fielded by the pitcher.
  if (r == "BADBUNT" || r == "GOODBUNT" || (r == "BANG" && Roll(p, 3) != 1) || (!HardBall(g) && r != "S") ||
      g.BallHardness == "S" || (g.BallHardness == "M" && OneIn(p, 2)) || f == 1) {
    deflection = "N";
    return;
  }
  LocationWords(p, zone) = PhraseText(p, 1, "back to the mound");
}

// The dive, rolled and then perhaps called off.
void RollGrounderDive(Program& p) {
  GameState& g = *p.game;
  int f = g.play.FielderPosition;
  const auto& r = g.PlayResult;
  int& dive = g.play.DivingPlayFlag;
  if (!BallAtFielder(g)) {
    if (r == "GOODBUNT" || r == "BADBUNT") {
      if (OneIn(p, 5) && f == 2 && BallFielderRange(p) >= Roll(p, 10)) dive = 1;
    } else if (r == "GB" || r == "BANG") {
      // Two tests have to pass, one in three and then the fielder's range against a roll of ten,
      // so more range means more dives. For the results handled by the last branch the comparison
      // is turned round, and less range means more dives.
      if (OneIn(p, 3) && BallFielderRange(p) >= Roll(p, 10)) dive = 1;
    } else if (Roll(p, 100) <= 50 && f > 0) {
      if (OneIn(p, 4) && BallFielderRange(p) <= Roll(p, 10)) dive = 1;
    }
    if (dive == 1 && g.play.DeflectedOffPitcher == "Y" && Roll(p, 10) <= 9) dive = 0;
  }
  // These cuts follow the rolls above and add up. A second baseman's dive survives 60 times in 100
  // here and 80 in 100 at the next line, which leaves 48 in 100. A slow ball or a GBE result keeps
  // no dive.
  if (Roll(p, 100) <= 40 || g.BallHardness == "S" || r == "GBE") dive = 0;
  if ((f == 3 || f == 4) && Roll(p, 100) <= 20) dive = 0;
  if (f == 5 && Roll(p, 100) <= 30) dive = 0;
}

const char* SideWords(int zone, bool& left) {
  left = false;
  if (zone == 1 || zone == 8 || zone == 64) return "middle";
  if (zone == 3 || zone == 4 || zone == 9 || zone == 30 || zone == 43) return "right";
  // Also set for a zone in none of the lists, so left means something only when the result is not
  // null. TellSide leaves on null before it reads it.
  left = true;
  if (zone == 5 || zone == 6 || zone == 7 || zone == 50 || zone == 56) return "left";
  return nullptr;
}

// The side of the infield.
void TellSide(Program& p, GrounderTelling& t) {
  GameState& g = *p.game;
  bool left = false;
  const char* side = SideWords(g.BallLocation, left);
  if (side == nullptr) return;
  if (side[0] == 'm') {
    SetTextLine(p, "up the middle");
    return;
  }
  const std::string_view s = left ? "left" : "right";
  int v = Roll(p, 10);
  if (v <= 2) {
    SetTextLine(p, t.word);
    int w = Roll(p, 10);
    if (w == 1) AppendJoinedLine(p, s, " side");
    else if (w == 2) AppendJoinedLine(p, "off to the ", s, " side");
    else AppendJoinedLine(p, s, " side of the infield");
  } else if (v == 4) {
    SetJoinedLine(p, t.word, " off to the ", s, " side");
  } else {
    SetJoinedLine(p, t.word, " to the ", s, " side");
  }
}

std::string_view ContactPhrase(Program& p, int slow, int medium, int hard) {
  const std::string& h = p.game->BallHardness;
  if (h == "S") return PhraseTextView(p, slow, "hits a slow roller");
  if (h == "L" || h == "L+") return PhraseTextView(p, hard, "hits a hard grounder");
  return PhraseTextView(p, medium, "hits a ground ball");
}

// A single told with the batter's verb.
bool TellGroundSingle(Program& p, GrounderTelling& t) {
  GameState& g = *p.game;
  if (g.PlayResult != "S" || !OneIn(p, 2)) return false;
  std::string_view verb = "grounds";
  if (HardBall(g)) {
    if (OneIn(p, 10)) verb = "smashes";
    // Both draws are made and the second overwrites the first, so "smacks" wins when both come up.
    if (OneIn(p, 3)) verb = "smacks";
  }
  if (g.BallHardness == "S" || (g.BallHardness == "M" && OneIn(p, 5) && OneIn(p, 10))) verb = "rolls";
  const std::string_view object = Roll(p, 10) <= 3 ? "a single" : "a base hit";
  NarrationOf(p).BaseHitSaid = 1;
  SetJoinedLine(p, t.batterWord, " ", verb, " ", object, " ", LPView(p));
  return true;
}

// Rewrites of the common form.
void RewriteCommonForm(Program& p, GrounderTelling& t) {
  GameState& g = *p.game;
  int zone = g.BallLocation, f = g.play.FielderPosition;
  // The rewrites below are tried in turn on the same line, and a later one overwrites what an
  // earlier one set. The order thus decides which wording stands when several apply.
  if (g.PlayResult != "S" && g.BallHardness == "M" && OneIn(p, 2) && zone >= 3 && zone <= 6) {
    SetJoinedLine(p, PhraseTextView(p, 291, "routine grounder"), " ", LPView(p));
  }
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  char bats = batter != nullptr ? batter->Bats : ' ';
  // A left-hander's slow ball towards third goes to his opposite field, which suits a ball off the
  // end of the bat. The right-hander's case mirrors it towards first.
  if (bats == 'L' && g.BallHardness == "S" && zone == 50 && OneIn(p, 5)) {
    SetTextLine(p, "off the end of the bat towards 3rd");
    if (OneIn(p, 3)) SetTextLine(p, "it's a nubber towards 3rd");
  } else if (bats == 'R' && g.BallHardness == "S" && zone == 30 && OneIn(p, 5)) {
    SetTextLine(p, "off the end of the bat towards 1st");
    if (OneIn(p, 3)) SetTextLine(p, "it's a nubber towards 1st");
  }
  if (batter != nullptr && batter->BatterType == 2 && OneIn(p, 2) &&
      ((g.PitcherSplit == 1 && f == 4) || (g.PitcherSplit == 2 && f == 6 && g.BallHardness != "S"))) {
    // Written for short first and replaced at the next line when the fielder is 4, so one
    // condition serves both shifts.
    SetJoinedLine(p, g.BatterName, " grounds into the shift at short");
    if (f == 4) SetJoinedLine(p, g.BatterName, " grounds into the shift at second");
  }
  if (g.BallHardness != "L" && OneIn(p, 20)) {
    t.formMark = 2;
    SetJoinedLine(p, t.batterWord, " ", PhraseTextView(p, 307, "gets the bat on it"));
    AppendJoinedLine(p, t.word, " ", LPView(p));
  }
}

// The form of the contact line.
void TellContact(Program& p, GrounderTelling& t) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  int v = Roll(p, 20);
  if (v == 1) {
    t.formMark = 2;
    const std::string_view text = ContactPhrase(p, 93, 94, 95);
    if (n.BatterNamed == 0) {
      SetJoinedLine(p, g.BatterName, " ", text, " ", LPView(p));
      if (g.NarratorFavoredSide == g.BattingSide && OneIn(p, 3)) SetJoinedLine(p, BatterFirstName(p), " ", text, " ", LPView(p));
    } else {
      SetJoinedLine(p, "he ", text, " ", LPView(p));
      // Keeps two lines running from opening with "he": when the line before already starts that
      // way, this one is reworded without it.
      if (StartsWith(LineTextAt(p, g.PlayLineCount - 1), "he")) {
        int w = Roll(p, 10);
        SetJoinedLine(p, w == 1 ? "it's hit on the ground " : w == 2 ? "it's grounded " : "hit on the ground ", LPView(p));
      }
    }
    return;
  }
  if (v == 2) {
    t.formMark = 2;
    SetJoinedLine(p, t.word, "..");
    AppendTextLine(p, LPView(p));
    return;
  }
  if (v == 3) {
    t.formMark = 2;
    TellSide(p, t);
    return;
  }
  // The plain line is written first as the default, and the steps below overwrite it where they
  // apply.
  SetJoinedLine(p, t.word, " ", LPView(p));
  if (n.BatterNamed == 1) t.batterWord = "he";
  // A batter not yet named is more likely to be named here: one time in four, and otherwise seven
  // in ten, so 0.25 + 0.75 * 0.7, or about 78 in 100. Once he has been named, the one in four is
  // left.
  if (OneIn(p, 4) || (Roll(p, 10) <= 7 && n.BatterNamed == 0)) {
    SetJoinedLine(p, t.batterWord, " ", PhraseTextView(p, 94, "hits a ground ball"), " ", LPView(p));
  }
  if (!TellGroundSingle(p, t)) RewriteCommonForm(p, t);
}

void TellDeflection(Program& p) {
  GameState& g = *p.game;
  const std::string& pitcher = g.PitcherName;
  int v = Roll(p, 10);
  if (v == 1) AppendJoinedLine(p, "off the glove of ", pitcher);
  else if (v == 2) AppendJoinedLine(p, "off ", pitcher, "'s glove");
  else if (v == 3) AppendJoinedLine(p, "deflected off ", pitcher, "'s glove");
  else if (v <= 5) AppendJoinedLine(p, "off the leg of ", pitcher);
  else AppendPhraseLine(p, 253, "off the pitchers glove");
  // On a single the wording drawn above does not stand: the line becomes the pitcher's leg, and
  // half the time his foot.
  if (g.PlayResult == "S") {
    SetJoinedLine(p, "off the leg of ", pitcher);
    if (OneIn(p, 2)) SetJoinedLine(p, "off the foot of ", pitcher);
  }
}

const char* PositionWord(int position) {
  static const char* const kWords[] = {"first", "second", "third", "short"};
  return position >= 3 && position <= 6 ? kWords[position - 3] : "";
}

// " at " before a position word; nothing for a fielder who has none (the pitcher,
// the catcher, an outfielder), whose line ends with his name.
std::string_view AtWord(std::string_view position) { return position.empty() ? std::string_view() : " at "; }

// The line naming the fielder and his position.
void TellFielderLine(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const std::string& name = n.FielderName;
  const std::string_view at = PositionWord(g.play.FielderPosition);
  const std::string_view atWord = AtWord(at);
  n.FieldingLineSaid = 1;
  n.FielderNamed = 1;
  int v = Roll(p, 10);
  const std::string& h = g.BallHardness;
  if (h == "M") {
    if (v <= 2) SetJoinedLine(p, "on the ground to ", name, atWord, at);
    else if (v <= 4) SetJoinedLine(p, "grounder to ", name, atWord, at);
    else if (v <= 6) SetJoinedLine(p, "to ", name, " on the ground", atWord, at);
    else SetJoinedLine(p, "grounded to ", name, atWord, at);
  } else if (h == "L" || h == "L+") {
    const char* lead = v <= 2 ? "hard on the ground to " : v <= 4 ? "sharply hit grounder to " : "hard grounder to ";
    SetJoinedLine(p, lead, name, atWord, at);
  } else if (h == "S") {
    const char* lead = v <= 2 ? "slow roller to " : v <= 4 ? "dribbler to " : "roller to ";
    SetJoinedLine(p, lead, name, atWord, at);
  }
}

// A bad hop, and the infielder charging a slow ball. False when the
// opening ends here.
bool TellBadHopAndCharge(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  int f = g.play.FielderPosition;
  bool toHim = BallAtFielder(g);
  bool badHop = false;
  // A bad hop needs a ball hit right at the second baseman, third baseman or shortstop while he is
  // neither diving nor leaping, because the line ends with the ball in his hand or glove.
  if (OneIn(p, 300) && toHim && g.play.DivingPlayFlag != 1 && g.play.LeapingPlayFlag != 1 && f >= 4 && f <= 6) {
    badHop = true;
    AppendTextLine(p, Roll(p, 10) <= 3 ? "off his shoe!" : "bad hop!");
    int v = Roll(p, 10);
    AppendJoinedLine(p, "but into ", n.FielderName, v <= 3 ? "'s throwing hand!" : v <= 5 ? "'s bare hand!" : "'s glove!");
    n.FielderNamed = 1;
  }
  if (g.PlayResult == "HITRUNNER") return false;
  // Cleared after the HITRUNNER exit, so for that result the flag keeps the value it came with.
  // For the rest it is 1 only if the draw below succeeds.
  g.play.ChargingPlayFlag = 0;
  if (OneIn(p, 4) && !badHop && g.BallHardness == "S" && toHim && g.BallLocation > 2) {
    g.play.ChargingPlayFlag = 1;
    // A fielder who charges is not diving as well, so the dive is called off and the two flags do
    // not stand together.
    g.play.DivingPlayFlag = 0;
    if (Roll(p, 10) == 1) AppendJoinedLine(p, n.FielderName, " charges");
    else AppendJoinedLine(p, n.FielderName, " ", PhraseTextView(p, 103, "charges"));
    n.FielderNamed = 1;
  }
  return g.PlayResult != "BANG";
}

// The hop that takes the ball to him.
void TellHopToFielder(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const std::string& name = n.FielderName;
  n.FieldingLineSaid = 1;
  switch (Roll(p, 10)) {
    case 1: SetJoinedLine(p, "one hop to ", name); break;
    case 2: SetJoinedLine(p, "two hops to ", name); break;
    case 3: SetJoinedLine(p, "easy hop to ", name); break;
    case 4: SetJoinedLine(p, "one bounce to ", name); break;
    case 5: SetJoinedLine(p, "one bouncer to ", name); break;
    case 6: SetJoinedLine(p, "one bounce out to ", name); break;
    case 7: SetJoinedLine(p, "to ", name, " on one hop"); break;
    case 8: SetJoinedLine(p, "to ", name, " on one bounce"); break;
    default: SetJoinedLine(p, PhraseTextView(p, 255, "easy hop"), " to ", name); break;
  }
  const std::string_view at = PositionWord(g.play.FielderPosition);
  // Rewrites the hop line just set, adding the base for fielders 3 to 6. Trailing blanks are
  // trimmed first, so a single space stands before "at".
  if (!at.empty()) SetJoinedLine(p, TrimmedRight(CurrentLine(p)), " at ", at);
  n.FielderNamed = 1;
}

// The fielder's line, the bad hop or the charge. False when the opening
// ends here.
bool TellFielder(Program& p, const GrounderTelling& t) {
  GameState& g = *p.game;
  int f = g.play.FielderPosition;
  bool toHim = BallAtFielder(g);
  // The fielder's line describes the grounder afresh, so it needs the plain contact form, no bunt
  // and no deflection. Fielders 1 and 2 are kept out and go on to the tests below.
  if (OneIn(p, 2) && toHim && f > 2 && !g.BuntOn && g.play.DeflectedOffPitcher == "N" && t.formMark == 1) {
    TellFielderLine(p);
    return true;
  }
  const std::string& h = g.BallHardness;
  if (g.play.DivingPlayFlag == 1 || g.play.LeapingPlayFlag == 1 || !toHim || (h == "M" && OneIn(p, 30)) ||
      (t.formMark == 1 && g.play.DeflectedOffPitcher == "N" && g.BallLocation > 2 && h == "L" && OneIn(p, 3))) {
    return TellBadHopAndCharge(p);
  }
  TellHopToFielder(p);
  return true;
}

}  // namespace

void BeginGrounderDescription(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  GrounderTelling t;
  // RollGrounderDive sets the flag to 1 in some branches and leaves it alone in others, so a dive
  // from an earlier ball would stay set without this.
  g.play.DivingPlayFlag = 0;
  // Done before the word is chosen, so that a ball fielded by the catcher gets the slow words. A
  // bunt is made slow below for the same reason.
  if (g.play.FielderPosition == 2) g.BallHardness = "S";
  SetFielderName(p, n.FielderName, g.play.FielderPosition);
  t.batterWord = g.BatterName;
  LocationWords(p, 2) = "in front of the plate";
  // The redraw has to come before the steps that put their own words into a zone: "to the right
  // side" just below, and "back to the mound" in RollDeflection.
  RedrawLocationWords(p, {1, 3, 4, 5, 6, 7, 8, 9, 30, 43, 50, 56, 64});
  if (g.play.HitBehindRunner == 1) LocationWords(p, g.BallLocation) = "to the right side";
  if (g.BuntOn) g.BallHardness = "S";
  n.HighChopper = 0;
  const std::string& h = g.BallHardness;
  if (h == "L" || h == "L+") t.word = HardGrounderWord(p);
  else if (h == "S") t.word = SlowGrounderWord(p);
  else t.word = PlainGrounderWord(p);
  if (g.BuntOn) {
    TellBuntOpening(p);
    return;
  }
  const std::string_view trimmed = TrimmedView(t.word);
  // The view points into t.word itself, so the string is assigned a part of its own characters,
  // which std::string::assign allows.
  t.word.assign(trimmed.data(), trimmed.size());
  RollDeflection(p);
  bool highHopSingle = g.PlayResult == "S" && g.play.BattedBallType == "HIGH-HOP";
  if (highHopSingle) n.SuppressSingleLine = 1;
  // Such a ball is told in this one line. Leaving here skips the dive, the contact forms and the
  // fielder's line, though the deflection has already been rolled.
  if (highHopSingle || n.HighChopper == 1) {
    AppendJoinedLine(p, t.word, " ", LPView(p));
    return;
  }
  if (OneIn(p, 500)) {
    AppendPhraseLine(p, 388, "broken bat");
    if (OneIn(p, 5)) AppendTextLine(p, g.PitcherSplit == 1 ? "the bat flies towards first" : "the bat flies towards third");
  }
  RollGrounderDive(p);
  PlaceContactLine(p, 7, true, true);
  TellContact(p, t);
  bool deflected = g.play.DeflectedOffPitcher == "Y";
  if (deflected) TellDeflection(p);
  // Side 2 is the home team, so the cheer goes with a home batter's ball that is not hit right at
  // a fielder.
  if (!BallAtFielder(g) && g.BattingSide == 2) {
    CurrentLineData(p).LineSoundCue = kCheerCue;
    CurrentLineData(p).LineSoundVolume = 0.5;
  }
  // Locations below 10 double as fielder positions here: with no fielder set, a ball to location 6
  // is given to position 6. It has to happen before TellFielder, which reads the position.
  if (g.play.FielderPosition == 0 && g.BallLocation < 10) g.play.FielderPosition = g.BallLocation;
  if (g.play.DivingPlayFlag == 1) DescribeDive(p);
  const auto& r = g.PlayResult;
  if (r == "FOUL" || r == "D" || r == "S") return;
  if (!TellFielder(p, t)) return;
  bool homeTrails = g.BattingSide == 2 && g.RunsBySide[2] < g.RunsBySide[1];
  // The game can end on this out only if the home team is batting and behind; with the score level
  // it would go on. The ball must also be hit right at a fielder who is not charging, so the
  // remark is kept for a likely out.
  if (g.Inning >= 9 && g.Outs == 2 && homeTrails && (r == "GB" || r == "GBE") && BallAtFielder(g) &&
      g.play.ChargingPlayFlag != 1) {
    AppendPhraseLine(p, 237, "this should end it");
  }
}

}  // namespace bb

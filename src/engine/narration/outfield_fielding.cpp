// A ball in the air after its opening line: the outfielder coming in or going back,
// two fielders converging, a blooper, a ball that may drop between two fielders, the
// catch itself, and praise of the fielder.
#include <array>
#include <string>
#include <string_view>

#include "engine/driver/play_driver_state.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/narration_tools.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

// Outfielders known for catching a fly at the belt, as first and last name run
// together. The list ships empty; a league's own names may be added here.
constexpr std::array<std::string_view, 0> kBasketCatchers{};

// Names are matched whole and with case, first and last name joined without a blank between them.
// With nothing in the list the names are not even built.
bool KnownForBasketCatch(Program& p, int position) {
  if (kBasketCatchers.empty()) return false;
  std::string runTogether = FielderFirstName(p, position) + FielderDisplayName(p, position);
  for (std::string_view name : kBasketCatchers) {
    if (runTogether == name) return true;
  }
  return false;
}

// The two fielders going for a ball in a gap, always named in the same order.
std::string FielderPair(Program& p, int zone) {
  // The two digits of a gap zone are the positions themselves, in the order they are spoken: zone
  // 64 names position 6 and then 4. Any other zone gives an empty string, so callers check the
  // zone first.
  int first = 0, second = 0;
  switch (zone) {
    case 43: first = 4, second = 3; break;
    case 56: first = 5, second = 6; break;
    case 64: first = 6, second = 4; break;
    case 78: first = 7, second = 8; break;
    case 89: first = 8, second = 9; break;
    default: return std::string();
  }
  return FielderDisplayName(p, first) + " and " + FielderDisplayName(p, second);
}

// Keep these zones the same as the cases of FielderPair. A zone accepted here but not there would
// give a line without a subject.
bool IsPairZone(int zone) { return zone == 43 || zone == 56 || zone == 64 || zone == 78 || zone == 89; }

// Trailing blanks go first, so the mark stands directly after the last word.
void EndWithBang(Program& p) { SetTextLine(p, TrimRight(CurrentLine(p)) + "!"); }

// The basket catch, drawn rarely, and more often for the outfielders known for it.
bool DrawBasketCatch(Program& p) {
  // The range is weighed only after the 1 in 1000 draw succeeds. A range of 7 then passes on rolls
  // 1 to 7, about 7 chances in 10000 altogether. The second way in needs a listed name, and its 1
  // in 20 draw is not taken for anyone else.
  GameState& g = *p.game;
  int f = g.play.FielderPosition;
  if (OneIn(p, 1000) && FielderRangeAt(p, f) >= Roll(p, 10)) return true;
  return KnownForBasketCatch(p, f) && OneIn(p, 20);
}

int GamePutoutsAt(Program& p, int position) {
  // An empty position or one outside 1..9 counts as zero putouts. Both tests must stay ahead of
  // the array access, which has no check of its own.
  const PlayerRecord* r = FielderAt(p, position);
  if (r == nullptr || position < 1 || position > 9) return 0;
  return r->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, position))].Putouts;
}

// The settings table has first say in the wording. A number beyond the table, a blank entry or a
// number below 1 falls through to OrdinalText.
std::string OrdinalOf(Program& p, int n) {
  const auto& names = p.settings->tables.OrdinalNames;
  if (n >= 1 && static_cast<std::size_t>(n) < names.size() && !names[static_cast<std::size_t>(n)].empty()) {
    return TrimRight(names[static_cast<std::size_t>(n)]);
  }
  return OrdinalText(n);
}

// The outfield catch: the fielder's putout count on a routine fly at him.
void MaybeCountPutouts(Program& p) {
  GameState& g = *p.game;
  int f = g.play.FielderPosition;
  // Routine means a fly out caught at the fielder's own spot, without a dive or a leap, not hit to
  // depth L+, and with runner slots 1 and 2 empty. Slot 3 is not looked at.
  bool routine = g.PlayResult == "FO" && BallAtFielder(g) && g.HitDepth != "L+" && g.play.DivingPlayFlag != 1 &&
                 g.play.LeapingPlayFlag != 1 && g.Runners.slot[1].RunnerOnBase == 0 && g.Runners.slot[2].RunnerOnBase == 0;
  if (!routine) return;
  // One is added for the catch being told now, which the stored count is taken not to hold yet.
  int n = GamePutoutsAt(p, f) + 1;
  // The count must be high for the stage of the game. In inning 6 the bar is 3.6 plus 1 or 2, so a
  // fifth putout passes only on a roll of 1 and a sixth always does. In inning 9 a seventh needs
  // that same roll. After that, counts up to 7 need the 1 in 2 draw, 8 and 9 have a second chance
  // through the roll of 3, and 10 or more always pass.
  if (n >= 5 && n > Roll(p, 2) + g.Inning * 0.6 && (OneIn(p, 2) || n >= Roll(p, 3) + 7)) {
    std::string lead = Roll(p, 10) <= 3 ? "and has his " : "and makes his ";
    // Written over the current line, so the count takes the place of the catch wording instead of
    // following it.
    SetTextLine(p, lead + OrdinalOf(p, n) + " putout of the game");
  }
}

// Tells the catch when the jump remark was drawn earlier in the play. One line is added, and a low
// or sliding catch may then be written over it, so the play still gains a single line.
void TellCatchAfterJump(Program& p) {
  static const char* const kCatches[] = {"",
                                         "he makes the catch",
                                         "he hauls it in",
                                         "he pulls it in",
                                         "he makes the play",
                                         "he catches it at his belt",
                                         "he catches it at his waist"};
  int v = Roll(p, 10);
  // Rolls 1 to 6 pick from the table, whose blank slot 0 is there because rolls start at 1. Rolls
  // 7 to 10 share the plain wording.
  AppendTextLine(p, v <= 6 ? kCatches[v] : "he makes the catch");
  // The bar lies between 5 and 10. A fielder of range 7 passes on rolls 1 to 3 of 6, and one below
  // 5 never gets these catches.
  if (OneIn(p, 3) && BallFielderRange(p) >= Roll(p, 6) + 4) {
    int w = Roll(p, 10);
    if (w == 1) SetTextLine(p, "he makes the catch at his knees");
    else if (w == 2) SetTextLine(p, "he makes the catch at his ankle");
    else if (w == 3) SetTextLine(p, "he slides under it for the out");
    else SetTextLine(p, "he makes a sliding catch");
  }
}

// Tells the catch with the fielder's name, for plays where he has not been named alone yet. The
// name comes from the narration state and is not looked up here, so it must have been set earlier
// in the play. Exactly one line is added; every later wording replaces it, and
// DescribeOutfieldCatch relies on that to know the line's number.
void TellNamedCatch(Program& p) {
  GameState& g = *p.game;
  const std::string& name = NarrationOf(p).FielderName;
  bool crash = g.driver.WallCrashFlag == 1;
  int v = Roll(p, 10);
  if (v == 1) {
    AppendJoinedLine(p, "and ", name, " catches it");
    // Kept for balls hit right at him that are not line outs. The draw comes on top of the roll of
    // 1, so it is heard at most once in 100 catches.
    if (OneIn(p, 10) && BallAtFielder(g) && g.PlayResult != "LO") SetJoinedLine(p, "can of corn for ", name);
  } else if (v == 2) {
    AppendJoinedLine(p, "and ", name, " hauls it in");
  } else if (v == 3) {
    AppendJoinedLine(p, "and ", name, " pulls it in");
  } else {
    AppendJoinedLine(p, "and ", name, " makes the catch");
    // The order of these replacements is a ranking. The collision wording wins over the future
    // tense, and the wall crash below wins over both.
    if (OneIn(p, 3)) SetJoinedLine(p, "and ", name, " will make the catch");
    if (g.driver.FieldersCollided == "Y") SetJoinedLine(p, "but ", name, " held on!");
  }
  if (crash) SetJoinedLine(p, "and ", name, " makes the catch!");
  // A catch at the wall keeps its own wording, and the basket catch draws are not taken for it.
  if (!crash && DrawBasketCatch(p)) {
    SetTextLine(p, Roll(p, 10) <= 2 ? "and " + name + " catches it at his belt" : "and " + name + " makes a basket catch");
  }
}

// Returns the number of the catch line (a "wow!" may follow it).
int TellCatchOfNamedFielder(Program& p) {
  // He has been named already, so these wordings leave the name out and read on from the line
  // before.
  GameState& g = *p.game;
  int v = Roll(p, 10);
  if (v == 1) AppendTextLine(p, "and catches it");
  else if (v == 2) AppendTextLine(p, "and he puts it away");
  else if (v <= 5) AppendTextLine(p, "and makes the catch");
  else AppendPhraseLine(p, 352, "and he makes the catch");
  // This wording mentions the out itself. The flag records that for the rest of the play.
  if (OneIn(p, 10)) {
    SetPhraseLine(p, 402, "who puts it away for the out");
    g.play.OutsRemarkMade = 1;
  }
  // Taken before "wow!" can be added, so the caller gets the line of the catch and not that of the
  // exclamation.
  int catchLine = g.PlayLineCount;
  if (g.driver.WallCrashFlag == 1) {
    EndLineWithExclamation(p);
    const PlayerRecord* r = FielderAt(p, g.play.FielderPosition);
    int f = g.play.FielderPosition;
    // The ranges are stored from index 0 for position 1. An empty or invalid position gets range
    // 0, which cannot reach the lowest bar of 7 in the next test.
    int range = r != nullptr && f >= 1 && f <= 9 ? r->FieldingRange[static_cast<std::size_t>(f - 1)] : 0;
    // The bar runs from 7 to 10. A range of 8 passes on two rolls of four, which with the 1 in 2
    // draw makes one chance in four.
    if (OneIn(p, 2) && range >= Roll(p, 4) + 6) AppendTextLine(p, "wow!");
  }
  if (DrawBasketCatch(p)) SetTextLine(p, Roll(p, 10) <= 2 ? "and catches it at his belt" : "and makes a basket catch");
  return catchLine;
}

}  // namespace

// Tells the outfielder coming in on the ball, or the pair when two converge in the outfield. It
// renews the fielder's name and range in the narration state, which the catch lines read later,
// and may set the jump flag that decides how DescribeOutfieldCatch words the catch.
void DescribeOutfielderCharging(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  // Nothing is said, and no state is touched, after a collision or on a fly out with the outfield
  // already playing in.
  if (g.driver.FieldersCollided == "Y" || (g.PlayResult == "FO" && g.OutfieldDefense == "IN")) return;
  if (OneIn(p, 5)) {
    n.OutfielderCharging = 1;
    static const char* const kSinking[] = {"",         "sinking..",      "dropping..",     "falling..",
                                           "it's sinking..", "it's dropping..", "it's falling.."};
    int v = Roll(p, 10);
    if (v <= 6) AppendTextLine(p, kSinking[v]);
    else AppendPhraseLine(p, 268, "sinking");
  }
  int f = g.play.FielderPosition;
  // The name is set before the reference to it is used, and the range is kept in the state for the
  // jump remarks below.
  SetFielderName(p, n.FielderName, f);
  n.BallFielderRange = FielderRangeAt(p, f);
  const std::string& name = n.FielderName;
  // Only the two outfield gaps name a pair here. In an infield gap such as 56 the line still
  // speaks of the single fielder.
  std::string who = n.TwoFieldersConverge == 1 && (g.BallLocation == 78 || g.BallLocation == 89) ? FielderPair(p, g.BallLocation) : name;
  AppendJoinedLine(p, who, " ", PhraseTextView(p, 49, "comes in"));
  // For zones 1 to 9 the line just added is always reworded; elsewhere this happens one time in
  // three. The wordings below replace that line and add none.
  if (g.BallLocation < 10 || OneIn(p, 3)) {
    n.OutfielderCharging = 1;
    int v = Roll(p, 14);
    // Rolls 11 to 14 share the default. The wordings built with "is" or "here comes" take the
    // single name even when a pair is running, because they need one subject.
    switch (v) {
      case 1: SetJoinedLine(p, who, " hustling in"); break;
      case 2: SetJoinedLine(p, who, " coming in fast"); break;
      case 3: SetJoinedLine(p, who, " coming in"); break;
      case 4: SetJoinedLine(p, who, " coming on quickly"); break;
      case 5: SetJoinedLine(p, "coming on quickly is ", name); break;
      case 6: SetJoinedLine(p, "racing in is ", name); break;
      case 7: SetJoinedLine(p, "here comes ", name); break;
      case 8: SetJoinedLine(p, "charging it is ", name); break;
      case 9: SetJoinedLine(p, who, " on his horse"); break;
      case 10: SetJoinedLine(p, who, " coming on"); break;
      default: SetJoinedLine(p, who, " ", PhraseTextView(p, 49, "comes in")); break;
    }
    // When an earlier line has named him, the wording just chosen gives way to one without a name.
    if (n.FielderNamed == 1) {
      if (Roll(p, 10) == 1) SetTextLine(p, "coming on");
      else SetPhraseLine(p, 49, "comes in");
    }
    if (OneIn(p, 2)) AppendPauseToLine(p);
  }
  if (n.TwoFieldersConverge == 0 && OneIn(p, 10)) {
    // The flag is set even if no remark follows. It rules out the praise below, and it sends
    // DescribeOutfieldCatch to the wordings of TellCatchAfterJump.
    n.JumpRemarkDrawn = 1;
    // A weaker range makes the late jump likelier: range 8 draws it only on rolls of 9 and 10. On
    // a single it is said whatever the range.
    if (n.BallFielderRange < Roll(p, 10) || g.PlayResult == "S") {
      int v = Roll(p, 10);
      if (v == 1) AppendTextLine(p, "he misjudged that one a little");
      else if (v == 2) AppendTextLine(p, "he got a late break on the ball");
      else AppendTextLine(p, "he got a late jump on it");
    }
  }
  // The good jump is for zones below 10 and a bar of 8 to 10, so a range of 9 passes on two rolls
  // of three. It leaves the jump flag alone, and the catch is then told in the ordinary way.
  if (n.JumpRemarkDrawn == 0 && OneIn(p, 3) && g.BallLocation < 10 && n.BallFielderRange >= Roll(p, 3) + 7) {
    AppendTextLine(p, Roll(p, 10) == 1 ? "he got a good jump on it" : "he's got good range..");
  }
  // With two men running, the listener does not know yet who will catch it. Leaving the flag unset
  // makes the catch line give his name.
  if (n.TwoFieldersConverge != 1) n.FielderNamed = 1;
}

// Tells the fielder going back. The first line is added and each later choice is written over it,
// so the last one that applies is heard: deep hit, then depth L, then the converging pair. The
// fielder's name is read as earlier narration left it and is not set here.
void DescribeOutfielderGoingBack(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  n.GoingBackSaid = 1;
  const std::string& name = n.FielderName;
  // Fixed on entry. The flag may be set further down, and the choice between named and nameless
  // wordings must not change halfway.
  bool named = n.FielderNamed == 1;
  std::string who = named ? std::string("he's") : name;
  int v = Roll(p, 10);
  if (named) {
    if (v == 1) AppendTextLine(p, "going back");
    else AppendPhraseLine(p, 48, "going back");
  } else {
    static const char* const kBack[] = {"",           " drifting back", " back pedaling", " backing up",
                                        " chasing back", " goes back"};
    if (v <= 5) AppendJoinedLine(p, who, kBack[v]);
    else if (v == 6) AppendJoinedLine(p, "chasing back is ", name);
    else if (v == 7) AppendJoinedLine(p, "back goes ", name);
    else if (v == 8) AppendJoinedLine(p, who, " drifting back");
    else AppendJoinedLine(p, who, " ", PhraseTextView(p, 48, "going back"));
  }
  // Doubles and home runs always get the deeper wordings, and depth L+ gets them one time in
  // three.
  if (g.PlayResult == "D" || g.PlayResult == "HR" || (g.HitDepth == "L+" && OneIn(p, 3))) {
    static const char* const kDeep[] = {"", "chasing back", "back pedaling", "racing back", "backing up", "going back quickly"};
    int w = Roll(p, 10);
    if (named) {
      if (w <= 5) SetTextLine(p, kDeep[w]);
      else SetPhraseLine(p, 48, "going back");
    } else if (w <= 5) {
      SetJoinedLine(p, name, " ", kDeep[w]);
    } else if (w == 6) {
      SetJoinedLine(p, "racing back is ", name);
    } else {
      SetJoinedLine(p, name, " racing back");
    }
  }
  // At depth L he is named again even if an earlier line did so, which is why the flag is set
  // along with it. Rolls 6 to 10 join roll 1 on "drifting back".
  if (g.HitDepth == "L" && n.TwoFieldersConverge == 0 && OneIn(p, 3)) {
    n.FielderNamed = 1;
    int w = Roll(p, 10);
    const char* text = w == 1 ? " drifting back" : w == 2 ? " back pedaling" : w <= 4 ? " backing up" : w == 5 ? " going back" : " drifting back";
    SetJoinedLine(p, name, text);
  }
  // The pair has the last word, replacing whatever was chosen above. FielderNamed is not set in
  // this branch, so the catch can still say which of the two made it.
  if (n.TwoFieldersConverge == 1) {
    std::string pair = IsPairZone(g.BallLocation) ? FielderPair(p, g.BallLocation) : name;
    SetTextLine(p, pair + (Roll(p, 10) == 1 ? " chasing back" : " going back"));
  } else {
    n.FielderNamed = 1;
  }
  if (OneIn(p, 3)) AppendPauseToLine(p);
}

// Tells two fielders chasing the same ball and, rarely, their collision, which changes how the
// rest of the play is told.
void DescribeFieldersConverge(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  // A ball between no two fielders' spots is chased by the fielder of the play.
  const std::string who =
      IsPairZone(g.BallLocation) ? FielderPair(p, g.BallLocation) : FielderDisplayName(p, g.play.FielderPosition);
  AppendTextLine(p, who + (Roll(p, 10) <= 3 ? " giving chase.." : " going for it.."));
  // On a fly out a collision comes once in 40. On other results the second draw raises this to
  // about one in eight: 1/40 plus 39/40 of 1/10.
  if (OneIn(p, 40) || (OneIn(p, 10) && g.PlayResult != "FO")) {
    AppendTextLine(p, "and they collided!");
    // The sound belongs to the collision line, so it is set after that line is added.
    CurrentLineData(p).LineFieldSound = kCrashSound;
    // With this mark DescribeOutfielderCharging stays silent, and TellNamedCatch can say that the
    // fielder held on.
    g.driver.FieldersCollided = "Y";
    n.FielderUnderIt = 0;
  }
}

// Tells a softly hit ball at the moment of contact, either on one line with its direction or on
// two lines with the direction on the second.
void DescribeBlooper(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const std::string_view name = FamiliarBatterName(p, 5);
  static const char* const kWords[] = {"",
                                       "blooped",
                                       "blooped",
                                       "it's a blooper",
                                       "lifted in the air",
                                       "lofted in the air",
                                       "it's looped",
                                       "blooper",
                                       "it's a little blooper",
                                       "lined softly",
                                       "broken-bat looper",
                                       "broken-bat blooper",
                                       "it's a dying quail",
                                       "soft line drive",
                                       "soft liner"};
  // Rolls 15 to 20 leave the wording to the phrase table; repeated words in the list are simply
  // likelier.
  int w = Roll(p, 20);
  std::string word = w <= 14 ? std::string(kWords[w]) : PhraseText(p, 251, "blooped");
  OpenLine(p);
  // Seven times in ten the new line is given up again and the blooper is written over the line
  // before it. That line may have held the batter's name, so he counts as not named. With no
  // earlier line there is nothing to write over.
  if (Roll(p, 10) <= 7 && g.PlayLineCount >= 2) {
    TakeBackLine(p);
    n.BatterNamed = 0;
    // Written over the swing line, the blooper is where the bat met the ball.
    if (n.ContactLine > g.PlayLineCount) n.ContactLine = g.PlayLineCount;
  }
  int v = Roll(p, 10);
  // Eight times in ten the hit and its direction share one line, and the telling ends here.
  if (v >= 3) {
    if (n.BatterNamed == 0) SetJoinedLine(p, name, " ", PhraseTextView(p, 257, "hits a blooper"), " ", LPView(p));
    else SetJoinedLine(p, word, " ", LPView(p));
    return;
  }
  if (v == 1) SetJoinedLine(p, n.BatterNamed == 1 ? std::string_view("he") : name, " ", PhraseTextView(p, 257, "hits a blooper"));
  else if (n.BatterNamed == 0) SetJoinedLine(p, name, " ", PhraseTextView(p, 257, "hits a blooper"));
  else SetTextLine(p, word);
  AppendTextLine(p, LPView(p));
  // Half the time a plainer place name replaces the direction words. Zones not listed keep them.
  if (OneIn(p, 2)) {
    int zone = g.BallLocation;
    if (zone == 7 || zone == 70) SetTextLine(p, "short left field");
    else if (zone == 8 || zone == 78 || zone == 89) SetTextLine(p, "short center field");
    else if (zone == 9 || zone == 90) SetTextLine(p, "short right field");
  }
}

// Tells a ball that may fall between two fielders: one line for the fielder of the play and one
// for a partner chosen by zone, in either order, then perhaps a warning. FielderName must already
// be set, since only the partner is looked up here.
void PickCouldBeTroublePhrase(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  int partner = 0;
  switch (g.BallLocation) {
    case 3: case 30: case 43: partner = 9; break;
    // Where two partners are possible, a roll below 3 favours the first: for zone 4 it is position
    // 8 two times in three and 9 otherwise.
    case 4: partner = Roll(p, 3) < 3 ? 8 : 9; break;
    case 5: case 50: partner = 7; break;
    case 6: case 56: partner = Roll(p, 3) < 3 ? 8 : 7; break;
    case 7: case 78: partner = 6; break;
    case 8: partner = Roll(p, 2) == 1 ? 4 : 6; break;
    case 9: case 89: case 90: partner = 4; break;
    case 64: partner = 8; break;
    case 70: partner = 5; break;
    default: break;
  }
  std::string partnerName = partner > 0 ? FielderDisplayName(p, partner) : std::string();
  // The two men run towards each other, so one answer settles both directions. For zone 8 with
  // partner 4, the partner goes back and the outfielder comes in; for zone 5 with partner 7 it is
  // the reverse.
  bool partnerInfield = partner <= 6;
  bool partnerFirst = Roll(p, 2) == 1;
  auto partnerLine = [&] {
    AppendTextLine(p, partnerName + " " + (partnerInfield ? PhraseText(p, 48, "going back") : PhraseText(p, 49, "comes in")));
  };
  auto fielderLine = [&] {
    AppendTextLine(p, n.FielderName + " " + (partnerInfield ? PhraseText(p, 49, "comes in") : PhraseText(p, 48, "going back")));
  };
  if (partnerFirst) {
    partnerLine();
    fielderLine();
  } else {
    fielderLine();
    partnerLine();
  }
  if (OneIn(p, 2)) AppendPauseToLine(p);
  if (OneIn(p, 3)) {
    static const char* const kTrouble[] = {"",          "could be trouble", "it may drop in", "it may fall in",
                                           "this one could be trouble", "that could be trouble"};
    int v = Roll(p, 10);
    if (v <= 5) AppendTextLine(p, kTrouble[v]);
    else AppendPhraseLine(p, 263, "could be trouble");
  }
}

// Tells a catch with its sound, crowd cue and throw line. A bobble, when drawn, takes a line of
// its own ahead of the catch, and later wordings replace only the catch line.
void DescribeRoutineCatch(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  int f = g.play.FielderPosition;
  bool bobbled = false;
  bool acrobatic = g.play.LeapingPlayFlag == 1 || g.play.DivingPlayFlag == 1;
  // Only a leap or a dive can be bobbled. After the 1 in 50 draw, a range of 6 passes on rolls 1
  // to 5 of 9, unless the 1 in 5 draw has let it through already.
  if (acrobatic && OneIn(p, 50) && (OneIn(p, 5) || FielderRangeAt(p, f) > Roll(p, 9))) {
    AppendPhraseLine(p, 174, "bobbles the ball");
    CurrentLineData(p).LineFielder = f;
    bobbled = true;
  }
  int v = Roll(p, 10);
  if (v == 1) AppendTextLine(p, "and he makes the catch");
  else if (v == 2) AppendPhraseLine(p, 33, "and makes a great catch!");
  else AppendPhraseLine(p, 34, "and makes the catch");
  // Set after the catch line is added, so that a bobble line before it does not carry the sound.
  CurrentLineData(p).LineFieldSound = kCatchSound;
  if (bobbled || g.NarratorFavoredSide == g.FieldingSide) EndWithBang(p);
  bool crash = g.driver.WallCrashFlag == 1;
  // A leaping fly out links the fielder to the catch line once in 30 times, with a further 1 in 5
  // chance when he hit the wall.
  if (g.PlayResult == "FO" && g.play.LeapingPlayFlag == 1 && (OneIn(p, 30) || (crash && OneIn(p, 5)))) {
    CurrentLineData(p).LineFielder = f;
  }
  if (crash) EndLineWithExclamation(p);
  if (n.FielderLeansIn == 1 && OneIn(p, 10)) {
    SetTextLine(p, "and puts it away for the out");
    g.play.OutsRemarkMade = 1;
  }
  // Side 2 is the home team, so this cue goes only with catches made by the home side.
  if (g.FieldingSide == 2) CurrentLineData(p).LineSoundCue = kHomeCatchCue;
  RecordThrowLine(p);
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
}

// Tells an outfield catch in one of three ways: after a drawn jump remark, for a fielder already
// named, or with his name. The last two also record the throw line and may turn the wording into a
// putout count.
void DescribeOutfieldCatch(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  // The sound is put on the line about to be added, because whichever teller runs next adds the
  // catch there first.
  NextLineData(p).LineFieldSound = kCatchSound;
  if (n.JumpRemarkDrawn == 1) {
    TellCatchAfterJump(p);
  } else {
    // This guess holds for TellNamedCatch, which adds one line. The other teller may add "wow!"
    // after the catch, so it returns the number itself.
    int catchLine = g.PlayLineCount + 1;
    if (n.FielderNamed == 1) catchLine = TellCatchOfNamedFielder(p);
    else TellNamedCatch(p);
    int current = g.PlayLineCount;
    g.PlayLineCount = catchLine;
    RecordThrowLine(p);
    g.PlayLineCount = current;
    MaybeCountPutouts(p);
  }
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
}

// Adds one line of praise worded by age: up to 25 as a youngster, 26 to 30 by name, older as a
// veteran.
void PraiseFielderByExperience(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  int f = g.play.FielderPosition;
  // This replaces the shared name with the full name, so later lines that read FielderName say
  // both names until it is set again.
  n.FielderName = FielderFirstName(p, f) + " " + FielderDisplayName(p, f);
  const PlayerRecord* r = FielderAt(p, f);
  // Without a record the age is 0, which leads to the youngster wordings.
  int age = r != nullptr ? r->Age : 0;
  const std::string& name = n.FielderName;
  int v = Roll(p, 10);
  if (age <= 25) {
    static const char* const kYoung[] = {"",
                                         "nice play by the youngster!",
                                         "nice play by the kid!",
                                         "great catch by the youngster!",
                                         "great catch by the kid!",
                                         "great play by the kid!"};
    AppendTextLine(p, v <= 5 ? kYoung[v] : "nice catch by the youngster!");
  } else if (age <= 30) {
    if (v <= 2) AppendJoinedLine(p, "nice play by the ", name, "!");
    else if (v <= 4) AppendJoinedLine(p, "great catch by ", name, "!");
    else if (v <= 8) AppendJoinedLine(p, "great play by ", name, "!");
    else AppendJoinedLine(p, "nice catch by ", name, "!");
  } else {
    static const char* const kVeteran[] = {"",
                                           "nice play by the veteran!",
                                           "nice play by the vet!",
                                           "great catch by the veteran!",
                                           "great catch by the veteran!",
                                           "great play by the veteran!"};
    AppendTextLine(p, v <= 5 ? kVeteran[v] : "nice catch by the veteran!");
  }
  int number = r != nullptr ? r->UniformNumber : 0;
  // Numbers outside 1..99 are not spoken and take no draw. Otherwise the number replaces the
  // praise one time in three.
  if (number >= 1 && number <= 99 && OneIn(p, 3)) SetTextLine(p, "great catch by number " + std::to_string(number) + "!");
}

}  // namespace bb

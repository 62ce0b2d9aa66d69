/*
 * Words the short moments of a play, such as a hit, a try for second, a throw, a tag or a leap, by
 * drawing a number and picking a phrase for it. Some pickers append a line and others replace the
 * current one, so the order of calls decides what is kept. The flags in the play's narration state
 * carry what was already said from one picker to the next. Much of the logic keeps a name from
 * being repeated in neighbouring lines.
 */
#include "engine/narration/short_pickers.h"

#include <string>
#include <string_view>

#include "engine/driver/driver_tools.h"
#include "engine/narration/narration_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

int R(Program& p, int n) { return RandomInt(p, n); }

NarrationPlayFlags& Narration(Program& p) { return Game(p).play.narration; }

// The empty check matters because starts_with is true for an empty name, which would make every
// line count as naming the batter.
bool BeginsWithName(std::string_view line, std::string_view name) { return !name.empty() && line.starts_with(name); }

// Trailing blanks are trimmed before the end is compared, so a padded line still matches; the
// beginning is compared as it stands.
bool BeginsOrEndsWithName(std::string_view line, std::string_view name) {
  return !name.empty() && (line.starts_with(name) || TrimmedRight(line).ends_with(name));
}

}  // namespace

// Speaks once per play, guarded by BaseHitSaid. A line naming the batter stays marked as pending
// together with its line number, so that PickSingleForPhrase can later reword it; the plain "base
// hit" line, for draws of 16 and up, clears the mark.
void PickBaseHitPhrase(Program& p) {
  NarrationPlayFlags& n = Narration(p);
  if (n.BaseHitSaid == 1) return;
  n.BaseHitLinePending = 1;
  const std::string_view name = FamiliarBatterName(p, 3);
  int v = R(p, 20);
  if (v == 1 || v == 4 || v == 5) AppendJoinedLine(p, "base hit for ", name);
  else if (v == 2 || v == 6 || v == 7) AppendJoinedLine(p, name, " with a base hit");
  else if (v == 3) AppendJoinedLine(p, "that will be a base hit for ", name);
  else if (v == 8) AppendJoinedLine(p, name, " with a hit");
  else if (v == 9) AppendJoinedLine(p, name, " has himself a hit");
  else if (v == 10) AppendJoinedLine(p, "that's a hit for ", name);
  else if (v <= 13) AppendJoinedLine(p, PhraseTextView(p, 155, "that's a base hit for"), " ", name);
  else if (v <= 15) AppendJoinedLine(p, name, " ", PhraseTextView(p, 355, "has a base hit"));
  else {
    AppendTextLine(p, PhraseText(p, 69, "base hit"));
    n.BaseHitLinePending = 0;
  }
  n.BaseHitSaid = 1;
  // Taken after the append, so it is the number of the base-hit line itself.
  if (n.BaseHitLinePending == 1) n.BaseHitLineNumber = LineCount(p);
  // When the batter was already named in this play, a further draw may swap the line for the plain
  // phrase. That draw is made only if BatterNamed is 1.
  if (n.BatterNamed == 1 && R(p, 2) == 1) SetTextLine(p, PhraseText(p, 69, "base hit"));
  const std::string& batter = Game(p).BatterName;
  // If either of the two lines before this one opens with the batter's name, the plain phrase
  // replaces the new line so the name is not heard again so soon.
  if (BeginsWithName(LineTextAt(p, LineCount(p) - 2), batter)) SetTextLine(p, PhraseText(p, 69, "base hit"));
  if (BeginsWithName(LineTextAt(p, LineCount(p) - 1), batter)) SetTextLine(p, PhraseText(p, 69, "base hit"));
}

void PickSingleForPhrase(Program& p) {
  NarrationPlayFlags& n = Narration(p);
  const std::string_view name = FamiliarBatterName(p, 5);
  if (n.BaseHitLinePending != 1 || n.BaseHitLineNumber != LineCount(p)) return;
  if (R(p, 3) != 1) return;
  switch (R(p, 10)) {
    case 1: SetJoinedLine(p, "single for ", name); break;
    case 2: SetJoinedLine(p, "it's a single for ", name); break;
    case 3: SetJoinedLine(p, name, " with a single"); break;
    case 4: SetJoinedLine(p, "and ", name, " is on with a single"); break;
    case 5: SetJoinedLine(p, "that's a single for ", name); break;
    default: SetJoinedLine(p, "and ", name, " is aboard with a single"); break;
  }
}

void PickTryingForTwoPhrase(Program& p) {
  GameState& g = Game(p);
  const std::string_view name = FamiliarBatterName(p, 3);
  // With nobody on base and a look at second already told, the "he's trying" wording may stand;
  // otherwise draws of 3 or less have it overwritten by a line with the batter's name.
  bool keepNoName = g.BasesOccupied.Empty() && g.LookedAtSecond == 1;
  int v = R(p, 10);
  if (v <= 3) {
    AppendTextLine(p, v <= 2 ? PhraseText(p, 345, "he's trying for a double") : std::string("he's trying for two"));
    if (!keepNoName) SetJoinedLine(p, name, " is going for two");
  } else if (v == 4) {
    AppendJoinedLine(p, name, " is going for two");
  } else if (v == 5) {
    AppendJoinedLine(p, name, " is going for second");
  } else {
    AppendJoinedLine(p, name, " ", PhraseTextView(p, 228, "is going for second"), "!");
  }
  const std::string& before = LineTextAt(p, LineCount(p) - 1);
  // The line before already begins or ends with the batter's name, in its stored or its familiar
  // form, so the new line is replaced by one that says "he".
  if (BeginsOrEndsWithName(before, g.BatterName) || BeginsOrEndsWithName(before, name)) {
    int w = R(p, 10);
    if (w <= 4) SetTextLine(p, "he's trying for two");
    else if (w <= 8) SetTextLine(p, "he's going for two");
    else SetTextLine(p, PhraseText(p, 345, "he's trying for a double"));
  }
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  // A missing record counts as speed 0, the slowest case.
  int speed = batter != nullptr ? batter->BaseRunningRating : 0;
  int a = R(p, 3), b = R(p, 10);
  // The slower the runner, the more draws let this through: speed 2 passes with a = 2 or 3 but not
  // with a = 1. b must also be 1, so the remark stays rare even for slow runners. It replaces
  // whichever wording was chosen above.
  if (speed <= a && b == 1) SetTextLine(p, "he's chugging for second");
  EndLineWithExclamation(p);
}

void PickLooksAtSecondPhrase(Program& p) {
  GameState& g = Game(p);
  // Nothing is said when the batter already stands on second. An empty base reads as 0, so without
  // the test for a positive index a BatterIndex of 0 would match it.
  if (g.BatterIndex > 0 && g.Runners.RunnerOnBase(2) == g.BatterIndex) return;
  std::string last = g.BatterName;
  std::string current = Trim(CurrentLine(p));
  // The name is left out when the current line already begins or ends with it, and the new line
  // then starts with the verb.
  std::string prefix = BeginsOrEndsWithName(current, last) ? std::string() : last + " ";
  int v = R(p, 10);
  if (v == 1) AppendJoinedLine(p, prefix, "takes a look at 2nd");
  else if (v == 2) AppendJoinedLine(p, prefix, "takes a look at two");
  else if (v <= 4) AppendJoinedLine(p, prefix, "looks at two");
  else AppendJoinedLine(p, prefix, "takes a look at second");
}

// Replaces the current line, unlike PickLooksAtSecondPhrase, which appends, so a line that must be
// kept needs another one after it before this is called.
void PickGoingForItPhrase(Program& p) {
  int v = R(p, 10);
  if (v <= 2) SetTextLine(p, "and he's going for it!");
  else if (v <= 4) SetTextLine(p, "and he's trying for it!");
  else if (v <= 6) SetTextLine(p, "and he's trying for second!");
  else if (v == 7) SetTextLine(p, "he's gonna try for two!");
  else SetTextLine(p, "and he's going for two!");
}

// Also overwrites the current line instead of adding one.
void PickChanceToGetRunnerPhrase(Program& p) {
  int v = R(p, 10);
  if (v == 1) SetTextLine(p, "they could get him");
  else if (v == 2) SetTextLine(p, "they have a shot at him");
  else if (v == 3) SetTextLine(p, "they have a chance at him");
  else SetTextLine(p, "they have a chance to get him");
}

void PickHoldOnPhrase(Program& p) {
  int v = R(p, 10);
  if (v <= 3) AppendTextLine(p, "no");
  else if (v == 4) AppendTextLine(p, "hold on");
  else if (v == 5) AppendTextLine(p, "hold on a minute");
  else if (v == 6) AppendTextLine(p, "maybe not");
  else AppendTextLine(p, "wait a minute");
}

// FielderName must already be set for the play. It is joined directly to "'s throw", while the
// other wordings bring their own blank.
void PickThrowFromPhrase(Program& p) {
  const std::string& fielder = Narration(p).FielderName;
  int v = R(p, 10);
  if (v <= 2) AppendJoinedLine(p, fielder, "'s throw");
  else if (v == 3) AppendJoinedLine(p, "the throw from ", fielder);
  else AppendJoinedLine(p, PhraseTextView(p, 225, "here comes the throw from"), " ", fielder);
}

void PickFiresToPhrase(Program& p) {
  GameState& g = Game(p);
  const std::string& fielder = Narration(p).FielderName;
  if (R(p, 10) <= 3) AppendJoinedLine(p, fielder, " fires it into ", g.ThrowTargetName);
  else AppendJoinedLine(p, fielder, " fires to ", g.ThrowTargetName);
}

void PickTagPhrase(Program& p) {
  GameState& g = Game(p);
  const std::string& fielder = Narration(p).FielderName;
  // The draw is used directly as the index, so the empty first entry lines up a draw of 1 with "
  // tags him". Draws up to 9 read the table, which must keep ten entries; higher draws use phrase
  // entry 232. Each entry brings its own leading blank, except the possessive.
  static const char* const kTags[] = {"",
                                      " tags him",
                                      " puts the tag on him ",
                                      " slaps the tag on him",
                                      " puts the leather on him",
                                      "'s tag",
                                      " with the tag",
                                      " reaches for the tag",
                                      " on the tag",
                                      " applies the tag"};
  int v = R(p, 15);
  if (v <= 9) AppendJoinedLine(p, fielder, kTags[v]);
  else AppendJoinedLine(p, fielder, " ", PhraseTextView(p, 232, "with the tag"));
  // The tagger is looked up from the receiving position, not from the name just spoken.
  Narration(p).TaggingFielder = FielderIndexAt(p, g.play.ReceivingFielder);
}

// Takes the draw as an argument, so the same pitcher and number give the same sentence: 3 gives
// "isn't sharp today", and 7 or more the last wording.
std::string PitcherOffTodayText(const std::string& pitcher, int v) {
  if (v <= 2) return pitcher + " looks off today";
  if (v <= 4) return pitcher + " isn't sharp today";
  if (v == 5) return pitcher + " not looking good today";
  if (v == 6) return pitcher + " not looking sharp today";
  return pitcher + " doesn't look sharp today";
}

void PickPitcherOffTodayPhrase(Program& p) {
  int v = R(p, 10);
  AppendTextLine(p, PitcherOffTodayText(Game(p).PitcherName, v));
}

void PickLeapPhrase(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = Narration(p);
  // A crash into the wall cancels both the leap and the dive and says nothing. LeapSaid is left
  // alone in this case.
  if (g.driver.WallCrashFlag == 1) {
    g.play.LeapingPlayFlag = 0;
    g.play.DivingPlayFlag = 0;
    return;
  }
  if (n.LeapSaid == 1) return;
  n.LeapSaid = 1;
  // A fielder named earlier in the play becomes "he"; otherwise his name is told here and
  // FielderNamed is set at the end for later lines.
  std::string who = n.FielderNamed == 1 ? std::string("he") : n.FielderName;
  int v = R(p, 10);
  if (v == 1) AppendJoinedLine(p, who, " leaps");
  else if (v == 2) AppendJoinedLine(p, who, " goes up");
  else if (v == 3) AppendJoinedLine(p, who, " jumps");
  else AppendJoinedLine(p, who, " ", PhraseTextView(p, 64, "leaps"));
  if (R(p, 3) == 1) AppendPauseToLine(p);
  // The draw comes before the test of the result, so it is used up on every play that reaches this
  // line. The dots can follow only a fly out or a home run.
  if (R(p, 4) == 1 && (g.PlayResult == "FO" || g.PlayResult == "HR")) AppendTextLine(p, "..");
  n.FielderNamed = 1;
}

// Tells the name even if it was told before, then sets FielderNamed so that a following
// PickLeapPhrase says "he".
void DescribeGivingChase(Program& p) {
  NarrationPlayFlags& n = Narration(p);
  AppendJoinedLine(p, n.FielderName, " ", PhraseTextView(p, 31, "giving chase"));
  n.FielderNamed = 1;
}

void DescribeLeanIntoStands(Program& p) {
  NarrationPlayFlags& n = Narration(p);
  // With the fielder already named, the phrase stands alone without a subject, and no draw is made
  // for the wording.
  if (n.FielderNamed == 1) {
    AppendTextLine(p, PhraseText(p, 39, "leans over"));
    return;
  }
  int v = R(p, 10);
  if (v == 1) AppendJoinedLine(p, n.FielderName, " leans in");
  else if (v == 2) AppendJoinedLine(p, n.FielderName, " reaches in");
  else AppendJoinedLine(p, n.FielderName, " ", PhraseTextView(p, 39, "leans over"));
  n.FielderNamed = 1;
}

}  // namespace bb

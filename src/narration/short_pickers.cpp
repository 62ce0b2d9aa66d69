/*
 * Words short announcer lines for a play: base hits, the try for second, throws, tags, leaps and
 * chases. A picker usually draws a number and either adds a line with NewLine or rewords the
 * current one with SetLine. The pickers share the play's narration flags, which record what has
 * been said and who has been named, so that later lines can avoid repeating it.
 * PickSingleForPhrase depends on PickBaseHitPhrase, whose line it may reword. The fielder lines
 * use FielderName as the caller left it.
 */
#include "narration/short_pickers.h"

#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/stats/random_draws.h"
#include "program/program.h"
#include "store/records/player_record.h"

namespace bb {
namespace {

// Draws run from 1 to n, so a test such as v <= 3 on a draw of 10 has three chances in ten.
int R(Program& p, int n) { return RandomInt(p, n); }

NarrationPlayFlags& Narration(Program& p) { return Game(p).play.narration; }

// Gives an empty string when the batter has no player record.
std::string BatterFirstName(Program& p) {
  GameState& g = Game(p);
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  return r != nullptr ? TrimRight(r->FirstName) : std::string();
}

// The batter's name for a line: his last name, or his first name with a chance of 1
// in `oneIn` when the announcer favours the batting side.
std::string FamiliarBatterName(Program& p, int oneIn) {
  GameState& g = Game(p);
  // The draw is made only when the favoured side is batting, because the side is tested first.
  if (g.NarratorFavoredSide == g.BattingSide && R(p, oneIn) == 1) return BatterFirstName(p);
  return g.BatterName;
}

// The text of line n (1..PlayLineCount); empty when there is no such line.
std::string LineText(Program& p, int n) {
  GameState& g = Game(p);
  // Lines count from 1. The second upper bound keeps the index inside the array even if the count
  // runs past kMaxPlayLines.
  if (n < 1 || n > g.PlayLineCount || n > kMaxPlayLines) return std::string();
  return g.PlayLines[static_cast<std::size_t>(n)];
}

bool BeginsWithName(const std::string& line, const std::string& name) {
  // An empty name would match the start of any line, so it is ruled out first.
  return !name.empty() && StartsWith(line, name);
}

bool BeginsOrEndsWithName(const std::string& line, const std::string& name) {
  // Trailing blanks are trimmed so that a line such as "base hit for Smith " still counts as
  // ending with the name.
  return !name.empty() && (StartsWith(line, name) || EndsWith(TrimRight(line), name));
}

}  // namespace

// Adds the base-hit line once per play and notes its number while it may still be reworded. Draws
// 1 to 15 name the batter; 16 to 20 give the plain phrase, which is not left pending.
void PickBaseHitPhrase(Program& p) {
  NarrationPlayFlags& n = Narration(p);
  if (n.BaseHitSaid == 1) return;
  n.BaseHitLinePending = 1;
  std::string name = FamiliarBatterName(p, 3);
  int v = R(p, 20);
  if (v == 1 || v == 4 || v == 5) NewLine(p, "base hit for " + name);
  else if (v == 2 || v == 6 || v == 7) NewLine(p, name + " with a base hit");
  else if (v == 3) NewLine(p, "that will be a base hit for " + name);
  else if (v == 8) NewLine(p, name + " with a hit");
  else if (v == 9) NewLine(p, name + " has himself a hit");
  else if (v == 10) NewLine(p, "that's a hit for " + name);
  else if (v <= 13) NewLine(p, Phrase(p, 155, "that's a base hit for") + " " + name);
  else if (v <= 15) NewLine(p, name + " " + Phrase(p, 355, "has a base hit"));
  else {
    NewLine(p, Phrase(p, 69, "base hit"));
    n.BaseHitLinePending = 0;
  }
  n.BaseHitSaid = 1;
  if (n.BaseHitLinePending == 1) n.BaseHitLineNumber = LineCount(p);
  // When the batter has been named already, half of the lines drop his name again.
  if (n.BatterNamed == 1 && R(p, 2) == 1) SetLine(p, Phrase(p, 69, "base hit"));
  const std::string& batter = Game(p).BatterName;
  // The new line is LineCount, so these two tests look at the two lines before it: with 5 lines,
  // at 3 and then 4. If either opens with the batter's last name, the new line goes without it.
  if (BeginsWithName(LineText(p, LineCount(p) - 2), batter)) SetLine(p, Phrase(p, 69, "base hit"));
  if (BeginsWithName(LineText(p, LineCount(p) - 1), batter)) SetLine(p, Phrase(p, 69, "base hit"));
}

void PickSingleForPhrase(Program& p) {
  NarrationPlayFlags& n = Narration(p);
  // The name is chosen ahead of the checks, so its draw may be spent even when the line is left
  // alone. Moving it below them would change the draws that follow.
  std::string name = FamiliarBatterName(p, 5);
  // Only a pending base-hit line that is still the last one may be reworded; once another line
  // follows, SetLine would overwrite that one instead.
  if (n.BaseHitLinePending != 1 || n.BaseHitLineNumber != LineCount(p)) return;
  if (R(p, 3) != 1) return;
  switch (R(p, 10)) {
    case 1: SetLine(p, "single for " + name); break;
    case 2: SetLine(p, "it's a single for " + name); break;
    case 3: SetLine(p, name + " with a single"); break;
    case 4: SetLine(p, "and " + name + " is on with a single"); break;
    case 5: SetLine(p, "that's a single for " + name); break;
    // Draws 6 to 10 land here, so this wording comes up half the time.
    default: SetLine(p, "and " + name + " is aboard with a single"); break;
  }
}

void PickTryingForTwoPhrase(Program& p) {
  GameState& g = Game(p);
  std::string name = FamiliarBatterName(p, 3);
  // With no base occupied and the look at second already told, the wording without a name may
  // stand. Otherwise draws 1 to 3 end in the same named line as draw 4.
  bool keepNoName = g.BasesOccupied.empty() && g.LookedAtSecond == 1;
  int v = R(p, 10);
  if (v <= 3) {
    NewLine(p, v <= 2 ? Phrase(p, 345, "he's trying for a double") : std::string("he's trying for two"));
    if (!keepNoName) SetLine(p, name + " is going for two");
  } else if (v == 4) {
    NewLine(p, name + " is going for two");
  } else if (v == 5) {
    NewLine(p, name + " is going for second");
  } else {
    NewLine(p, name + " " + Phrase(p, 228, "is going for second") + "!");
  }
  // The new line is already in place, so the one before it is LineCount - 1. If that line opens or
  // closes with the batter's name, the new one says "he" instead.
  std::string before = LineText(p, LineCount(p) - 1);
  if (BeginsOrEndsWithName(before, g.BatterName) || BeginsOrEndsWithName(before, name)) {
    int w = R(p, 10);
    if (w <= 4) SetLine(p, "he's trying for two");
    else if (w <= 8) SetLine(p, "he's going for two");
    else SetLine(p, Phrase(p, 345, "he's trying for a double"));
  }
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  int speed = batter != nullptr ? batter->BaseRunningRating : 0;
  int a = R(p, 3), b = R(p, 10);
  // The lower the rating, the likelier this remark: a rating of 1 passes the first test on every
  // draw and gets it 1 time in 10, a rating of 3 only 1 in 30, and 4 or more not at all. A missing
  // record counts as 0.
  if (speed <= a && b == 1) SetLine(p, "he's chugging for second");
  // Comes after the rewordings so that the mark goes on the wording that is finally kept.
  EndLineWithExclamation(p);
}

void PickLooksAtSecondPhrase(Program& p) {
  GameState& g = Game(p);
  // Nothing is said when the batter already stands on second. An index of 0 is no batter and is
  // not compared with the base.
  if (g.BatterIndex > 0 && g.Runners.RunnerOnBase(2) == g.BatterIndex) return;
  std::string last = g.BatterName;
  // Read before NewLine runs, so this is the line that will stand before the new one. After "base
  // hit for Smith" the new line is just "takes a look at second".
  std::string current = Trim(CurrentLine(p));
  std::string prefix = BeginsOrEndsWithName(current, last) ? std::string() : last + " ";
  int v = R(p, 10);
  if (v == 1) NewLine(p, prefix + "takes a look at 2nd");
  else if (v == 2) NewLine(p, prefix + "takes a look at two");
  else if (v <= 4) NewLine(p, prefix + "looks at two");
  else NewLine(p, prefix + "takes a look at second");
}

// Rewords the current line and adds none, so the caller must have a line there that may be
// replaced.
void PickGoingForItPhrase(Program& p) {
  int v = R(p, 10);
  if (v <= 2) SetLine(p, "and he's going for it!");
  else if (v <= 4) SetLine(p, "and he's trying for it!");
  else if (v <= 6) SetLine(p, "and he's trying for second!");
  else if (v == 7) SetLine(p, "he's gonna try for two!");
  else SetLine(p, "and he's going for two!");
}

// Like PickGoingForItPhrase, this replaces the current line; draws 4 to 10 share the last wording.
void PickChanceToGetRunnerPhrase(Program& p) {
  int v = R(p, 10);
  if (v == 1) SetLine(p, "they could get him");
  else if (v == 2) SetLine(p, "they have a shot at him");
  else if (v == 3) SetLine(p, "they have a chance at him");
  else SetLine(p, "they have a chance to get him");
}

void PickHoldOnPhrase(Program& p) {
  int v = R(p, 10);
  if (v <= 3) NewLine(p, "no");
  else if (v == 4) NewLine(p, "hold on");
  else if (v == 5) NewLine(p, "hold on a minute");
  else if (v == 6) NewLine(p, "maybe not");
  else NewLine(p, "wait a minute");
}

void PickThrowFromPhrase(Program& p) {
  const std::string& fielder = Narration(p).FielderName;
  int v = R(p, 10);
  if (v <= 2) NewLine(p, fielder + "'s throw");
  else if (v == 3) NewLine(p, "the throw from " + fielder);
  else NewLine(p, Phrase(p, 225, "here comes the throw from") + " " + fielder);
}

// ThrowTargetName must be set before the call, as it ends both wordings.
void PickFiresToPhrase(Program& p) {
  GameState& g = Game(p);
  const std::string& fielder = Narration(p).FielderName;
  if (R(p, 10) <= 3) NewLine(p, fielder + " fires it into " + g.ThrowTargetName);
  else NewLine(p, fielder + " fires to " + g.ThrowTargetName);
}

void PickTagPhrase(Program& p) {
  GameState& g = Game(p);
  const std::string& fielder = Narration(p).FielderName;
  // The draw is the index, so the empty entry 0 goes unused. Each ending brings its own space or
  // possessive: draw 5 gives "Smith's tag". Draws 10 to 15 go to Phrase instead.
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
  if (v <= 9) NewLine(p, fielder + kTags[v]);
  else NewLine(p, fielder + " " + Phrase(p, 232, "with the tag"));
  // The name told comes from FielderName but the index kept comes from ReceivingFielder, so the
  // caller must have both set for the same play.
  Narration(p).TaggingFielder = FielderIndexAt(p, g.play.ReceivingFielder);
}

void PickPitcherOffTodayPhrase(Program& p) {
  const std::string& pitcher = Game(p).PitcherName;
  int v = R(p, 10);
  if (v <= 2) NewLine(p, pitcher + " looks off today");
  else if (v <= 4) NewLine(p, pitcher + " isn't sharp today");
  else if (v == 5) NewLine(p, pitcher + " not looking good today");
  else if (v == 6) NewLine(p, pitcher + " not looking sharp today");
  else NewLine(p, pitcher + " doesn't look sharp today");
}

void PickLeapPhrase(Program& p) {
  GameState& g = Game(p);
  NarrationPlayFlags& n = Narration(p);
  if (n.WallCrash == 1) {
    n.FielderLeaps = 0;
    n.FielderDives = 0;
    return;
  }
  if (n.LeapSaid == 1) return;
  // Marked before the wording is picked, so a second call in the same play adds nothing.
  n.LeapSaid = 1;
  std::string who = n.FielderNamed == 1 ? std::string("he") : n.FielderName;
  int v = R(p, 10);
  if (v == 1) NewLine(p, who + " leaps");
  else if (v == 2) NewLine(p, who + " goes up");
  else if (v == 3) NewLine(p, who + " jumps");
  else NewLine(p, who + " " + Phrase(p, 64, "leaps"));
  if (R(p, 3) == 1) AppendPauseToLine(p);
  // The extra line of dots follows only a result of "FO" or "HR", but its draw is made for any
  // result.
  if (R(p, 4) == 1 && (g.PlayResult == "FO" || g.PlayResult == "HR")) NewLine(p, "..");
  // From here on, lines that check this flag can say "he" or leave the name out.
  n.FielderNamed = 1;
}

void DescribeGivingChase(Program& p) {
  NarrationPlayFlags& n = Narration(p);
  NewLine(p, n.FielderName + " " + Phrase(p, 31, "giving chase"));
  n.FielderNamed = 1;
}

void DescribeLeanIntoStands(Program& p) {
  NarrationPlayFlags& n = Narration(p);
  // A fielder already named gets the bare phrase, and no number is drawn here for the wording.
  if (n.FielderNamed == 1) {
    NewLine(p, Phrase(p, 39, "leans over"));
    return;
  }
  int v = R(p, 10);
  if (v == 1) NewLine(p, n.FielderName + " leans in");
  else if (v == 2) NewLine(p, n.FielderName + " reaches in");
  else NewLine(p, n.FielderName + " " + Phrase(p, 39, "leans over"));
  n.FielderNamed = 1;
}

}  // namespace bb

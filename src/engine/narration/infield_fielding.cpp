// How the fielder handles a ball near him: an infielder fielding a grounder, any
// fielder diving, a bunt and its fielding, and the outs remark.
#include <string>

#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_state.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/narration_tools.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"

namespace bb {
namespace {

// The direction an infielder goes for a ball away from him.
enum class Reach { Left, Right, In };

// A bunt counts as in front of him whatever his position. Otherwise just the five listed pairs
// mean right: the shortstop (6) with zone 56 goes right, but with zone 64 he goes left. An
// unlisted pair falls to Left as well, so a new zone on a fielder's right needs its own entry
// here.
Reach ReachFor(const GameState& g) {
  if (g.BuntOn) return Reach::In;
  int f = g.play.FielderPosition, zone = g.BallLocation;
  bool right = (f == 1 && zone == 15) || (f == 3 && zone == 43) || (f == 4 && zone == 64) ||
               (f == 5 && zone == 50) || (f == 6 && zone == 56);
  return right ? Reach::Right : Reach::Left;
}

// The ball hit right at him.
void FieldBallAtHim(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const std::string& name = n.FielderName;
  // The Set calls write over the current line. When the grounder opening has already written its
  // line, the remarks further down must open a line of their own first, or they would wipe that
  // one out.
  bool lineSaid = n.FieldingLineSaid == 1;
  if (!lineSaid) {
    int v = Roll(p, 10);
    if (n.FielderNamed == 1) {
      if (v <= 2) SetTextLine(p, "he fields it");
      else if (v == 3) SetTextLine(p, "gloves it");
      else if (v == 4) SetTextLine(p, "scoops it");
      else SetTextLine(p, "fields it");
    } else {
      if (v <= 2) SetJoinedLine(p, PhraseTextView(p, 153, "fielded by"), " ", name);
      else if (v == 3) SetJoinedLine(p, "fielded by ", name);
      else if (v == 4) SetJoinedLine(p, name, " fields it");
      else SetJoinedLine(p, name, " ", PhraseTextView(p, 70, "fields it"));
      n.FielderNamed = 1;
    }
  }
  // OneIn comes first, so its draw is made even when the hardness or the bunt then rules the
  // remark out. Moving the cheaper tests forward would shift the random draws that follow.
  if (OneIn(p, 30) && g.BallHardness == "L" && !g.BuntOn) {
    if (lineSaid) OpenLine(p);
    // If the fielding line was written above, FielderNamed is 1 by now and "he knocks it down"
    // takes its place. The wordings with the name are reached when the opening's line was kept and
    // had not marked him as named.
    if (n.FielderNamed == 1) {
      SetTextLine(p, "he knocks it down");
    } else {
      if (Roll(p, 10) == 1) SetJoinedLine(p, name, " knocks it down");
      else SetJoinedLine(p, name, " ", PhraseTextView(p, 359, "knocks it down"));
      n.FielderNamed = 1;
    }
  }
  // The bobble replaces whatever this method wrote before it, unless the opening's line was kept;
  // then it opens another line. The flag goes up together with the words, so the rest of the play
  // can tell that he bobbled it.
  if (OneIn(p, 100) && g.BallHardness != "S" && g.play.PriorResultCode != "BANG") {
    if (lineSaid) OpenLine(p);
    g.play.FielderBobbled = 1;
    switch (Roll(p, 10)) {
      case 1: SetJoinedLine(p, "off ", name, "'s glove"); break;
      case 2: SetJoinedLine(p, "booted by ", name); break;
      case 3: SetJoinedLine(p, name, " kicked it"); break;
      case 4: SetJoinedLine(p, name, " muffed it"); break;
      case 5: SetJoinedLine(p, name, " fumbles it"); break;
      case 6: SetJoinedLine(p, name, " bobbles it"); break;
      case 7: SetJoinedLine(p, "off the chest of ", name); break;
      default: SetJoinedLine(p, name, " boots it"); break;
    }
    int f = g.play.FielderPosition;
    // This tags the bobble's own line with the fielder's position. It has to happen before the
    // recovery lines, because each Append starts a new line and CurrentLineData would then mean
    // that one.
    CurrentLineData(p).LineFielder = f;
    // For the pitcher, first baseman and third baseman, one bobble in ten is reworded on the same
    // line, so the wording drawn in the switch is lost and the line count stays as it was.
    if ((f == 1 || f == 3 || f == 5) && OneIn(p, 10)) SetJoinedLine(p, "ouch, hit ", name, " in a bad spot!");
    if (OneIn(p, 5)) AppendTextLine(p, "scrambles");
    int v = Roll(p, 10);
    if (v == 1) AppendTextLine(p, "recovers it");
    else if (v == 2) AppendTextLine(p, "keeps it in front of him");
    else if (v == 3) AppendTextLine(p, "recovers nicely");
    else if (v == 4) AppendTextLine(p, "picked it up");
    else AppendTextLine(p, "picks it up");
  }
}

// The ball away from him, to his left, his right or in front of him.
void FieldBallAwayFromHim(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const std::string& name = n.FielderName;
  Reach reach = ReachFor(g);
  // The bunt wording names him without looking at FielderNamed, while the left and right wordings
  // drop the name once he has been named.
  if (reach == Reach::In) {
    SetJoinedLine(p, name, " comes in for it");
  } else {
    bool left = reach == Reach::Left;
    int entry = left ? 245 : 246;
    const char* title = left ? "goes to his left" : "goes to his right";
    if (n.FielderNamed == 1) {
      SetPhraseLine(p, entry, title);
    } else if (Roll(p, 10) == 1) {
      SetJoinedLine(p, name, left ? " to his left" : " to his right");
    } else {
      SetJoinedLine(p, name, " ", PhraseTextView(p, entry, title));
    }
  }
  n.FielderNamed = 1;
  // The move and the fielding are two lines: the Set calls above fill the current line, and this
  // Append adds the second. The backhand below may then replace this second line, but the move
  // stays.
  if (Roll(p, 10) == 1) AppendTextLine(p, "he fields it");
  else AppendPhraseLine(p, 70, "fields it");
  int f = g.play.FielderPosition;
  // Backhands are told for the second baseman, third baseman and shortstop going right, and not
  // after a dive. One in three qualifying plays gets one, and its draw is made just when the other
  // tests have passed.
  if (reach == Reach::Right && (f == 4 || f == 5 || f == 6) && g.play.DivingPlayFlag != 1 && OneIn(p, 3)) {
    int v = Roll(p, 10);
    if (v == 1) SetTextLine(p, "backhands it");
    else if (v == 2) SetTextLine(p, "backhand play");
    else SetPhraseLine(p, 247, "backhands it");
    // Zone 50 is the third base line, so just the third baseman can be behind the bag. Half of
    // those backhands get this more exact wording in place of the one drawn above.
    if (f == 5 && g.BallLocation == 50 && OneIn(p, 2)) SetTextLine(p, "backhands it behind the bag");
  }
}

// Positions outside 1 to 6 give null, and the caller must test for it before making a string of
// the result. The empty entry at index 0 lets the position be the index: 6 reads "short".
const char* PositionWordOf(int position) {
  static const char* const kWords[] = {"", "the pitcher", "the catcher", "first", "second", "third", "short"};
  return position >= 1 && position <= 6 ? kWords[position] : nullptr;
}

// The bunt: the bunt word and its direction, in one line or two.
void TellBuntDirection(Program& p) {
  GameState& g = *p.game;
  int f = g.play.FielderPosition;
  std::string word;
  int v = Roll(p, 10);
  if (v <= 2) {
    word = "bunted";
  } else if (v <= 4) {
    word = "it's bunted";
  } else {
    word = PhraseText(p, 102, "bunted on the ground");
    // Just the wording from the phrase table sets this flag; "bunted" and "it's bunted" leave it
    // as it was.
    g.play.BuntOnGroundDescribed = 1;
  }
  // This is a reference to the zone's phrase slot, not a copy. The assignments below change the
  // stored words, so later readers of this zone, such as LPView, see "towards first" until the
  // slot is redrawn. DescribeBunt has set BallLocation to the fielder's position, so that
  // position's slot is the one changed.
  std::string& direction = LocationWords(p, g.BallLocation);
  if (f == 1) direction = PhraseText(p, 127, "towards the mound");
  else if (f == 2) direction = PhraseText(p, 128, "in front of the plate");
  else if (f == 3 || f == 4) direction = PhraseText(p, 125, "towards first");
  else if (f == 5 || f == 6) direction = PhraseText(p, 126, "towards third");
  CurrentLineData(p).LineFieldSound = kBuntSound;
  // A ball fielded by the catcher gets a second draw of its direction in one case in ten, and more
  // often on a good bunt: 1/10 + 9/10 x 1/3 = 4 in 10. Half of those redraws move it towards the
  // mound.
  if (f == 2 && (OneIn(p, 10) || (g.PlayResult == "GOODBUNT" && OneIn(p, 3)))) {
    if (Roll(p, 2) == 1) direction = PhraseText(p, 128, "in front of the plate");
    else direction = PhraseText(p, 127, "towards the mound");
  }
  if (Roll(p, 5) == 1) {
    AppendTextLine(p, word);
    AppendTextLine(p, TrimRight(direction));
  } else {
    AppendTextLine(p, word + " " + TrimRight(direction));
  }
}

// The bunt: the fielder charging and fielding it.
void TellBuntFielded(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  int f = g.play.FielderPosition;
  SetFielderName(p, n.FielderName, f);
  const std::string& name = n.FielderName;
  // A good bunt makes him charge half the time; a bad one does so with the bases empty, one time
  // in seven. The flag is raised here but never lowered, so a charge decided earlier in the play
  // still counts when it is read below.
  if ((g.PlayResult == "GOODBUNT" && OneIn(p, 2)) ||
      (g.PlayResult == "BADBUNT" && g.BasesOccupied.Empty() && OneIn(p, 7))) {
    g.play.ChargingPlayFlag = 1;
  }
  bool charges = g.play.ChargingPlayFlag == 1;
  if (charges) {
    // A charge and a dive exclude each other. DescribeDive also returns at once when the charge
    // flag is set.
    g.play.DivingPlayFlag = 0;
    AppendJoinedLine(p, name, " ", PhraseTextView(p, 103, "charges"));
    // The catcher's wording replaces the "charges" line just appended, and one time in three it is
    // replaced again, so one line about the charge remains.
    if (f == 2) {
      SetJoinedLine(p, name, " pounces");
      if (OneIn(p, 3)) SetJoinedLine(p, name, " jumps on it");
    }
  }
  if (Roll(p, 5) == 1) {
    AppendJoinedLine(p, name, " ", PhraseTextView(p, 104, "bare hands it"));
  } else {
    AppendJoinedLine(p, name, " ", PhraseTextView(p, 70, "fields it"));
    if (OneIn(p, 2)) SetJoinedLine(p, PhraseTextView(p, 153, "fielded by"), " ", name);
  }
  // The charge line has already named him, so the fielding line is written again without the name.
  // One in four of these becomes the bare hand pick-up.
  if (charges) {
    g.play.DivingPlayFlag = 0;
    SetPhraseLine(p, 70, "fields it");
    if (OneIn(p, 4)) SetPhraseLine(p, 104, "bare hands it");
  }
  // A bad bunt with a runner on that gets past the pitcher and catcher positions ends with this
  // lead-in in place of the fielding line. The charge wording, if there was one, stays on the line
  // before.
  if (g.PlayResult == "BADBUNT" && f >= 3 && !g.BasesOccupied.Empty()) {
    // A remark on how hard he hit it is drawn and at once written over by the
    // lead-in, so it is never seen; its draws are kept.
    if (OneIn(p, 2)) Roll(p, 10);
    switch (Roll(p, 10)) {
      case 1:
      case 2: SetJoinedLine(p, "it's out to ", name); break;
      case 3: SetJoinedLine(p, "easy chance for ", name); break;
      case 4:
      case 5: SetJoinedLine(p, "right to ", name); break;
      case 6: SetJoinedLine(p, "easy play for ", name); break;
      default: SetJoinedLine(p, "it's all the way out to ", name); break;
    }
  }
}

}  // namespace

void DescribeInfieldFielding(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  // A charging fielder gets one short line and nothing about his direction, so neither of the two
  // methods below runs. The dive flag is cleared so that no later step tells a dive as well.
  if (g.play.ChargingPlayFlag == 1) {
    g.play.DivingPlayFlag = 0;
    int v = Roll(p, 10);
    if (v == 1) AppendTextLine(p, "bare hands it");
    else if (v == 2) AppendTextLine(p, "fields it");
    else if (v == 3) AppendTextLine(p, "bare hand pick-up");
    else AppendTextLine(p, "gloves it");
    return;
  }
  // Both methods below begin with Set calls, so a fresh line has to be open; without it they would
  // write over the last line of the play so far.
  if (n.FieldingLineSaid != 1) OpenLine(p);
  if (BallAtFielder(g)) FieldBallAtHim(p);
  else FieldBallAwayFromHim(p);
}

void DescribeDive(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  if (g.play.ChargingPlayFlag == 1) return;
  int f = g.play.FielderPosition;
  SetFielderName(p, n.FielderName, f);
  bool firstName = false;
  // The narrator uses the first name just for the side he favors, one time in five. It is stored
  // in FielderName itself, so later lines of the play read it too, until SetFielderName puts the
  // last name back.
  if (g.NarratorFavoredSide == g.FieldingSide && OneIn(p, 5)) {
    n.FielderName = FielderFirstName(p, f);
    firstName = true;
  }
  const std::string& name = n.FielderName;
  bool named = n.FielderNamed == 1;
  std::string who = named ? std::string("he") : name;
  int v = Roll(p, 10);
  std::string lead = named ? std::string() : name + " ";
  if (v == 1) AppendJoinedLine(p, lead, "dives");
  else if (v == 2) AppendJoinedLine(p, lead, "dives for it");
  else AppendJoinedLine(p, lead, PhraseTextView(p, 32, "dives"));
  if (OneIn(p, 3)) AppendPauseToLine(p);
  // The dive towards the line is told for the first and third basemen on zones 30 and 50. It
  // replaces the line above, pause included, and is left out when the first name was drawn.
  if ((f == 3 || f == 5) && (g.BallLocation == 30 || g.BallLocation == 50) && !firstName && OneIn(p, 2)) {
    int w = Roll(p, 10);
    if (w <= 2) SetJoinedLine(p, "diving towards the line is ", who);
    else if (w == 3) SetJoinedLine(p, who, " dives near the line");
    else SetJoinedLine(p, who, " dives towards the line");
  }
  if (f == 2 && (g.PlayResult == "GOODBUNT" || g.PlayResult == "BADBUNT")) {
    int w = Roll(p, 10);
    if (w <= 2) SetJoinedLine(p, who, " jumps on it");
    else if (w <= 6) SetJoinedLine(p, who, " dives on it");
    else SetJoinedLine(p, who, " pounces on it");
  }
  n.FielderNamed = 1;
}

void DescribeBunt(Program& p) {
  GameState& g = *p.game;
  // With no strikes on the batter the count is made up: for a strikeout at 3, Roll(p, 2) - 1 gives
  // 0 or 1, so it stays below the last strike. This comes before the pickoff return, so a pickoff
  // draws it as well.
  if (g.Strikes == 0) g.Strikes = Roll(p, g.StrikesForStrikeout - 1) - 1;
  if (g.PitchApproach == "PICKOFF") return;
  int f = g.play.FielderPosition;
  g.BallLocation = f;
  GrounderPlayFlags& s = g.play.grounder;
  // A position without a word leaves FielderWord unchanged, and the summary below uses whatever it
  // already holds.
  if (const char* word = PositionWordOf(f)) s.FielderWord = word;
  g.ScoringSummaryText = BatterResultTextOf(p) + " bunted to " + s.FielderWord;
  s.BaseCoachPromptText = g.ScoringSummaryText;
  TellBuntDirection(p);
  if (g.play.BuntHitsBatter == 1) return;
  if (g.PlayResult == "GOODBUNT" && g.Outs < 2 && g.NarratorFavoredSide == g.BattingSide && OneIn(p, 3)) {
    AppendPhraseLine(p, 105, "it's a beauty!");
  }
  TellBuntFielded(p);
}

void DescribeOutsRecorded(Program& p) {
  GameState& g = *p.game;
  if (g.play.OutsRemarkMade == 1 || g.play.UnassistedPlayFlag == 1) return;
  // The lines are read in place and the new ones joined from pieces: most plays end
  // here, and none of these texts outlives its line.
  const std::string_view current = TrimmedView(CurrentLine(p));
  // A line that already ends in "out", such as "one out", needs no count after it. The test has to
  // come before any line is added, since it reads the current one.
  if (current.ends_with("out") || current.ends_with("out!")) return;
  static const char* const kCount[] = {"", "one", "two", "three"};
  static constexpr std::string_view kCountOut[] = {"", "one out", "two out", "three out"};
  bool counted = g.Outs >= 1 && g.Outs <= 3;
  if (counted) {
    const auto outs = static_cast<std::size_t>(g.Outs);
    std::string_view phrase = PhraseTextView(p, 302 + g.Outs, kCountOut[outs]);
    // An ordinal wording of the table reads as the count of the same out.
    static constexpr std::string_view kOrdinal[] = {"", "first out", "second out", "third out"};
    for (std::size_t k = 1; k <= 3; ++k) {
      if (phrase == kOrdinal[k]) phrase = kCountOut[k];
    }
    AppendTextLine(p, phrase);
  } else {
    OpenLine(p);
  }
  // The roll stands before the test of counted, so it is drawn even when Outs is outside 1 to 3.
  // When counted, eight in ten phrases are replaced by a short form: with two outs and a roll of
  // 3, "two down".
  if (Roll(p, 10) <= 8 && counted) {
    int v = Roll(p, 10);
    const char* verb = v <= 2 ? "away" : v <= 4 ? "down" : "out";
    SetJoinedLine(p, kCount[g.Outs], " ", verb);
  }
  // The line before the count is checked so that "retired" is not said twice. LineTextAt gives an
  // empty text for a line that does not exist, so a count on the first line is handled too.
  if (OneIn(p, 5) && !TrimmedRight(LineTextAt(p, g.PlayLineCount - 1)).ends_with("retired") &&
      (g.BasesOccupied.Empty() || g.PlayResult == "PO")) {
    // The string is declared outside the if below because name becomes a view into it and is read
    // after that block ends.
    std::string first;
    std::string_view name = g.BatterName;
    if (g.NarratorFavoredSide == g.BattingSide && OneIn(p, 2)) name = first = BatterFirstName(p);
    int v = Roll(p, 10);
    if (v <= 2) SetJoinedLine(p, "and ", name, " is retired");
    else if (v == 3) SetJoinedLine(p, "to retire ", name);
    else SetJoinedLine(p, "and ", name, " is out");
  }
  if (g.Outs == 3 && OneIn(p, 3)) {
    int v = Roll(p, 10);
    if (v == 1) SetTextLine(p, "to end the inning");
    else if (v == 2) SetTextLine(p, "to retire the side");
    else SetPhraseLine(p, 107, "to retire the side");
    int inningRuns = g.InningRuns[static_cast<std::size_t>(g.BattingSide)][static_cast<std::size_t>(InningRow(g.Inning))];
    // The bar is 4, 5 or 6 runs. An inning of 4 passes when Roll(p, 3) gives 1, and 6 or more
    // passes on each roll, before the one in five chance.
    if (inningRuns >= Roll(p, 3) + 3 && OneIn(p, 5)) SetTextLine(p, "to finally end the inning");
    // From the last regulation inning on, with the score not level, this wording replaces
    // whichever ending was drawn above, "finally" included.
    if (g.Inning >= g.RegulationInnings && g.RunsBySide[1] != g.RunsBySide[2]) SetTextLine(p, "to retire the side");
  }
  g.play.OutsRemarkMade = 1;
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
}

void DescribeFielderAmazement(Program& p) {
  GameState& g = *p.game;
  std::string fielder = FielderDisplayName(p, g.play.FielderPosition);
  const std::string& batter = g.BatterName;
  // Rolls 4 to 10 share the last wording, so seven times in ten the line says that he caught the
  // ball.
  int v = Roll(p, 10);
  if (v == 1) AppendJoinedLine(p, batter, " can't believe the play by ", fielder);
  else if (v == 2) AppendJoinedLine(p, fielder, " has ", batter, " shaking his head");
  else if (v == 3) AppendJoinedLine(p, batter, " can't believe ", fielder, " made that play");
  else AppendJoinedLine(p, batter, " can't believe ", fielder, " caught that");
}

}  // namespace bb

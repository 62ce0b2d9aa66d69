// The hit batsman ("HBP"): where the pitch hit him (the injury he would suffer),
// the pitch and the award told, the forced runners, the batter to first and the
// credits; then the scene that may follow: the batter upset or charging the mound,
// fielders and the next batter joining a fight, benches clearing, and ejections.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/plays/pitch_events/pitch_wordings.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/manager_port.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/narration_tools.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Cap on each fielding side's hit-by-pitch notes. HitBatsmanNoteCount sums these lists, so the
// count used by StaysCalm stops growing for a side at 50.
constexpr std::size_t kMaxBoxNotesPerSide = 50;
// Injury numbers of the places a pitch hits.
constexpr int kElbow = 6, kNeck = 9, kHand = 10, kShoulder = 11, kArm = 12, kLeg = 19, kRibs = 21, kStomach = 53, kHead = 67;


// One time in ten the number is 1 to 6, otherwise 8 to 20, since 7 is added to a roll of 1 to 13.
// Then, one time in three, that result is replaced by a common place: elbow, hand and arm one
// chance in six each, ribs the other three.
int DrawInjuryNumber(Program& p) {
  int injury = OneIn(p, 10) ? Roll(p, 6) : 7 + Roll(p, 13);
  if (OneIn(p, 3)) {
    int k = Roll(p, 6);
    injury = k == 1 ? kElbow : k == 2 ? kHand : k == 3 ? kArm : kRibs;
  }
  return injury;
}

std::string TeamAbbreviationOf(Program& p, int side) { return Trim(SideTeam(p, side).TeamAbbreviation); }

// The note is filed under the fielding side, the one whose pitcher threw the ball, although it
// starts with the batter. A full list drops the note silently.
void NoteHitBatsman(Program& p) {
  GameState& g = *p.game;
  int B = g.BattingSide, F = g.FieldingSide;
  auto& notes = g.BoxNotes.HitByPitchNotes[At(F)];
  if (notes.size() >= kMaxBoxNotesPerSide) return;
  notes.push_back(PlayerDisplayName(p, B, g.BatterIndex) + "(" + TeamAbbreviationOf(p, B) + ")" + " by " +
                  PlayerDisplayName(p, F, g.PitcherIndex) + "(" + TeamAbbreviationOf(p, F) + ")");
}

// Adds the notes of both teams; sides are numbered 1 and 2, so slot 0 is not read.
// ResolveHitByPitch writes its note before the scene is weighed, so the current batsman is
// normally included.
int HitBatsmanNoteCount(const GameState& g) {
  return static_cast<int>(g.BoxNotes.HitByPitchNotes[1].size() + g.BoxNotes.HitByPitchNotes[2].size());
}

// A missing record gives 0, which the tests against 1970 in NarrateThePitch treat as an early
// year.
int BatterStatYear(Program& p) {
  const GameState& g = *p.game;
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  return r != nullptr ? r->StatYear : 0;
}

// The helmet line with its exclamation mark.
void SetHelmetLine(Program& p, bool append) {
  std::string text = Trim(PhraseText(p, 334, "the pitch hit him in the helmet"));
  // The phrase may already end in an exclamation mark, so one is added only where it is lacking.
  // The empty test must come first because back() on an empty string is undefined.
  if (text.empty() || text.back() != '!') text += "!";
  if (append) AppendTextLine(p, text);
  else SetTextLine(p, text);
}

// A purpose pitch is called "way inside!" half the time, another pitch one time in four.
bool WayInsideReplaces(Program& p, bool purpose) { return purpose ? OneIn(p, 2) : OneIn(p, 4); }

// The pitch and where it hit him.
void NarrateThePitch(Program& p, bool purpose) {
  // Held by reference so that each branch below stores the injury that goes with the place it
  // tells. A later change of wording in a branch must change the number with it.
  int& injury = p.game->play.pitch.PlayInjuryNumber;
  int r = Roll(p, 100);
  std::string message;
  OpenLine(p);
  // One pitch in a hundred goes high (r of 1), 29 go low to the leg, and the other 70 go to the
  // mid section.
  if (r == 1) {
    int k = Roll(p, 10);
    // The high pitch hits the head or the neck two times in ten each, and the shoulder the other
    // six.
    injury = k <= 2 ? kHead : k <= 4 ? kNeck : kShoulder;
    DescribeHighInsideBall(p, message);
    if (OneIn(p, 4) || purpose) DescribeWayInsideBall(p, message);
    if (OneIn(p, 10)) {
      message = "brushback";
      if (OneIn(p, 10)) message = "chin music";
    }
    SetTextLine(p, message);
    SetHelmetLine(p, true);
    // For a player year before 1970 the helmet wording gives way to the mid section, and the
    // injury moves to the ribs to agree with it.
    if (BatterStatYear(p) < 1970) {
      SetPhraseLine(p, 335, "the pitch hit him in the mid section");
      injury = kRibs;
    }
  } else if (r <= 30) {
    message = "low and inside";
    DescribeLowInsideBall(p, message);
    if (WayInsideReplaces(p, purpose)) message = "way inside!";
    SetTextLine(p, message);
    AppendPhraseLine(p, 336, "the pitch hit him in the leg");
    injury = kLeg;
    // A purpose pitch does not stay at the leg: both the line and the injury are changed to the
    // mid section.
    if (purpose) {
      SetPhraseLine(p, 335, "the pitch hit him in the mid section");
      injury = kStomach;
    }
  } else {
    DescribeWayInsideBall(p, message);
    if (WayInsideReplaces(p, purpose)) message = "way inside!";
    SetTextLine(p, message);
    AppendPhraseLine(p, 335, "the pitch hit him in the mid section");
    injury = kStomach;
    const GameState& g = *p.game;
    // The max keeps the index at 0 or above when no more than one line is counted.
    const std::string& before = g.PlayLines[At(std::max(g.PlayLineCount - 1, 0))];
    // rfind with position 0 is a "starts with" test: the helmet version needs an earlier line that
    // begins with "high", a player year before 1970 and a one in ten draw.
    if (before.rfind("high", 0) == 0 && BatterStatYear(p) < 1970 && OneIn(p, 10)) {
      SetHelmetLine(p, false);
      injury = kHead;
    }
  }
}

// The runners' lines and notation.
void NarrateForcedRunners(Program& p) {
  GameState& g = *p.game;
  int B = g.BattingSide;
  auto name = [&](int base) { return PlayerDisplayName(p, B, g.Runners.RunnerOnBase(base)); };
  const Bases bases = g.BasesOccupied;
  if (bases == Bases{1} || bases == Bases{1, 3}) {
    if (OneIn(p, 2)) AppendTextLine(p, name(1) + " to second");
    else AppendTextLine(p, NameAndPhrase(p, name(1), 338, "moves into scoring position"));
    AppendBatterNotation(p, ",12 ");
  } else if (bases == Bases{1, 2}) {
    if (OneIn(p, 2)) {
      AppendTextLine(p, name(2) + " to third");
      AppendBatterNotation(p, ",23 ");
      AppendTextLine(p, name(1) + " to second");
      AppendBatterNotation(p, ",12 ");
    } else {
      // The single phrase covers both runners, so the notation carries both moves at once. It
      // matches the two pieces of the other branch in order, lead runner first.
      AppendPhraseLine(p, 337, "everybody moves up a base");
      AppendBatterNotation(p, ",23,12 ");
    }
  } else if (bases == Bases{1, 2, 3}) {
    if (OneIn(p, 2)) {
      AppendTextLine(p, name(3) + " scores");
      AppendTextLine(p, name(2) + " to third");
      AppendTextLine(p, name(1) + " to second");
    } else {
      AppendPhraseLine(p, 337, "everybody moves up a base");
    }
    // Shared by both wordings, so the notation does not depend on which one was drawn.
    AppendBatterNotation(p, ",3H,23,12 ");
  }
}

// ---- The scene.

struct Scene {
  int h = 0;  // the pitcher's hit batsmen in this game
  bool purpose = false;
  bool charged = false;
  bool batter = false, pitcher = false, catcher = false, onDeck = false;
  int onDeckIndex = 0, onDeckPosition = 0;
  SubstituteCounts battingSubs, fieldingSubs;
};

// Counts outs, not innings, so callers divide by 3 for full innings. PitchingTotals is indexed
// from 0 by kind, hence the minus 1. A missing record reads as no outs.
int PitcherOutsToday(Program& p) {
  const GameState& g = *p.game;
  const PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
  return r != nullptr ? r->PitchingTotals[kGameKind - 1].OutsPitched : 0;
}

int PitcherEarnedToday(Program& p) {
  const GameState& g = *p.game;
  const PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
  return r != nullptr ? r->PitchingTotals[kGameKind - 1].EarnedRuns : 0;
}

// Gives 0 when the batting place is outside 1 to 10, which SceneCanHappen then refuses along with
// positions above 9.
int BatterPosition(const GameState& g) {
  int place = g.CurrentBattingPlace[At(g.BattingSide)];
  if (place < 1 || place > 10) return 0;
  return g.BattingOrderPosition[At(g.BattingSide)][At(place)];
}

// The calm that keeps the scene from happening.
bool StaysCalm(Program& p, const Scene& s) {
  // The chance of calm in percent falls with the square of the pitcher's hit batsmen: 85 for one,
  // 70 for two, 45 for three, and below zero from five on. A purpose pitch as his first brings 85
  // down to 51.
  double c = 90 - 5.0 * s.h * s.h;
  if (s.h > 1) {
    // Integer division gives full innings, so 8 outs count as 2. From the second hit batsman a
    // short outing can halve the chance here and again on the raw outs: 70 becomes 35, then 17.5.
    if (PitcherOutsToday(p) / 3 <= Roll(p, 3)) c /= 2;
    if (PitcherOutsToday(p) <= Roll(p, 3)) c /= 2;
  }
  // The threshold is 3 or 4 noted hit batsmen for both teams together, drawn anew for each play.
  if (HitBatsmanNoteCount(*p.game) >= 2 + Roll(p, 2)) c /= 2;
  if (s.purpose) c *= 0.6;
  return !(Roll(p, 100) > c);
}

// Both sides can replace whoever is thrown out, and the moment is
// one for a scene.
bool SceneCanHappen(Program& p, Scene& s) {
  GameState& g = *p.game;
  // The counts are asked for by side number and turned into batting and fielding below, because
  // NarrateFight needs them by role.
  SubstituteCounts one = p.Manager().RateAvailableSubstitutes(p, 1);
  SubstituteCounts two = p.Manager().RateAvailableSubstitutes(p, 2);
  // Each team needs at least three relievers and a bench before anyone may be thrown out.
  if (one.AvailableRelievers <= 2 || two.AvailableRelievers <= 2 || one.NoBenchAvailable == 1 || two.NoBenchAvailable == 1) return false;
  s.battingSubs = g.BattingSide == 1 ? one : two;
  s.fieldingSubs = g.BattingSide == 1 ? two : one;
  int position = BatterPosition(g);
  if (position < 1 || position > 9) return false;
  if (s.battingSubs.AvailableSubsByPosition[At(position)] == 0) return false;
  // Index 2 is the catcher's position. He can be ejected for holding the batter back, so his
  // replacement is required up front.
  if (s.fieldingSubs.AvailableSubsByPosition[2] == 0) return false;
  // The scene is limited to innings 3 through 8, and a game whose ejection note has reached 41
  // characters gets no further scene.
  return g.EjectionNoteText.size() < 41 && g.Inning >= 3 && g.Inning <= 8;
}

// Each test can only turn the answer to true, and none returns early. A pitcher without an out, or
// with more than two earned runs and fewer outs than runs, may go whatever his count of hit
// batsmen.
bool PitcherEjectedOnHisOwn(Program& p, const Scene& s) {
  const GameState& g = *p.game;
  int outs = PitcherOutsToday(p), earned = PitcherEarnedToday(p);
  bool ejected = false;
  if (outs == 0 && OneIn(p, 3)) ejected = true;
  if (outs < earned && earned > 2 && OneIn(p, 3)) ejected = true;
  // With two hit batsmen this block opens half the time. With three the second draw gives another
  // chance, making it three in four.
  if ((s.h > 1 && OneIn(p, 2)) || (s.h > 2 && OneIn(p, 2))) {
    const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
    const PlayerRecord* pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
    // Hitting a slugger counts against the pitcher; the bar is drawn between 20 and 29 home runs.
    if (batter != nullptr && batter->CombinedBattingLine.HomeRuns >= 19 + Roll(p, 10)) ejected = true;
    if (pitcher != nullptr) {
      int real = 0;
      for (int split = 1; split <= 2; ++split) {
        // Strikeouts and walks of the real-kind lines are summed over both splits, then held
        // against a bar between 301 and 450.
        const StatLine& line = BlockLine(pitcher->SplitPitchingLines, split, kRealKind);
        real += line.Strikeouts + line.BasesOnBalls;
      }
      if (real > 300 + Roll(p, 150)) ejected = true;
    }
    if (s.h > 2 && OneIn(p, 2)) ejected = true;
    // Up to 8 outs still pass, since 8 / 3 is 2; a ninth out makes it 3 and closes this way out.
    if (s.h > 1 && outs / 3 <= 2 && OneIn(p, 2)) ejected = true;
  }
  return ejected;
}

// A fight after the charge.
void NarrateFight(Program& p, Scene& s) {
  GameState& g = *p.game;
  PitchEventPlayFlags& f = g.play.pitch;
  int B = g.BattingSide, F = g.FieldingSide;
  // Remembers the batter's place in the order before EjectFromScene can remove him.
  g.pitchEvents.ReplacedBattingPlace = g.CurrentBattingPlace[At(B)];
  if (s.h > 1 && OneIn(p, 2)) AppendTextLine(p, Trim(SideTeam(p, B).TeamCity) + " has seen enough of " + g.PitcherName);
  // Pitcher and catcher are left out because their fates are decided in PlayScene. Positions 3 to
  // 6 have an extra one in a hundred chance over the outfield, and a purpose pitch adds one in
  // fifty for each fielder.
  for (int pos = 3; pos <= 9; ++pos) {
    bool joins = OneIn(p, 500) || (pos <= 6 && OneIn(p, 100)) || (s.purpose && OneIn(p, 50));
    // A fielder without a substitute at his position never joins, because joining means ejection
    // later.
    if (!joins || s.fieldingSubs.AvailableSubsByPosition[At(pos)] == 0) continue;
    f.BrawlJoined[At(pos)] = 1;
    f.FightFlag = 1;
    std::string text = "has joined the fight!";
    if (OneIn(p, 4)) text = "joined the pile!";
    if (OneIn(p, 6)) text = "has joined the brawl!";
    AppendTextLine(p, PlayerFullName(p, F, FielderIndexAt(p, pos)) + " " + text);
    CurrentLineData(p).LineFieldSound = 37;
  }
  int place = g.CurrentBattingPlace[At(B)];
  // Place 9 is excluded, so place + 1 stays within the nine and the order does not wrap to the
  // leadoff man.
  if (OneIn(p, 30) && place >= 1 && place <= 8) {
    int next = g.BattingOrder[At(B)][At(place + 1)];
    int position = g.BattingOrderPosition[At(B)][At(place + 1)];
    // The next batter joins only from positions 2 to 9, with a valid player index and a substitute
    // for that position.
    if (position >= 2 && position <= 9 && next > 0 && s.battingSubs.AvailableSubsByPosition[At(position)] > 0) {
      f.OnDeckEjectedThisPlay = 1;
      s.onDeck = true;
      s.onDeckIndex = next;
      s.onDeckPosition = position;
      AppendTextLine(p, PlayerFullName(p, B, next) + " has joined the fight!");
      CurrentLineData(p).LineFieldSound = 37;
    }
  }
}

// A marker of 0 leaves the line's marker untouched. The callers pass 1 for the pitcher, 2 for the
// catcher and the position for other fielders; the batter's line sets 100 itself.
void TossLine(Program& p, const std::string& full, int marker) {
  AppendTextLine(p, full + " has been ejected!");
  CurrentLineData(p).LineUmpireSound = 90;
  if (marker != 0) CurrentLineData(p).LineEjectionMarker = marker;
}

// Everyone thrown out, in order.
void EjectFromScene(Program& p, Scene& s) {
  GameState& g = *p.game;
  PitchEventPlayFlags& f = g.play.pitch;
  int B = g.BattingSide, F = g.FieldingSide;
  if (s.batter) {
    // The full name is taken before RemoveEjectedPlayer runs, as in the blocks below, so the text
    // and the removal concern the same man.
    std::string full = PlayerFullName(p, B, g.BatterIndex);
    AppendTextLine(p, full + " has been ejected!");
    if (OneIn(p, 3)) SetTextLine(p, full + " has been tossed!");
    CurrentLineData(p).LineUmpireSound = 90;
    CurrentLineData(p).LineEjectionMarker = 100;
    AddGameNote(p, B, g.BatterIndex, "is ejected");
    RemoveEjectedPlayer(p, B, g.BatterIndex);
    f.BatterEjectedThisPlay = 1;
    f.BatterEjectedOnPlay = 1;
    g.EjectionThisPlay = "Y";
    NoteEjectionInSummary(p, g.BatterName);
    g.EjectionNoteText += ", ";
  }
  // Repeat offenders get a last chance of ejection here, even if the batter never charged: one in
  // two with two hit batsmen, three in four with three.
  if (s.h > 1 && OneIn(p, 2)) s.pitcher = true;
  if (s.h > 2 && OneIn(p, 2)) s.pitcher = true;
  if (s.pitcher) {
    int pitcher = g.PitcherIndex;
    TossLine(p, PlayerFullName(p, F, pitcher), 1);
    AddGameNote(p, F, pitcher, "is ejected");
    RemoveEjectedPlayer(p, F, pitcher);
    f.PitcherEjectedThisPlay = 1;
    g.PitcherEjected = "Y";
    g.EjectionThisPlay = "Y";
    NoteEjectionInSummary(p, g.PitcherName);
    g.EjectionNoteText += ", ";
  }
  if (s.catcher) {
    int catcher = CatcherIndex(p);
    std::string full = PlayerFullName(p, F, catcher);
    AddGameNote(p, F, catcher, "is ejected");
    TossLine(p, full, 2);
    RemoveEjectedPlayer(p, F, catcher);
    f.CatcherEjectedThisPlay = 1;
    g.EjectionThisPlay = "Y";
    g.ScoringSummaryText += ", " + full + " ejected";
    // The log entry holds at most the first 120 characters, while the summary itself keeps growing
    // with each ejection.
    CurrentPlayLogEntry(g).LogText = g.ScoringSummaryText.substr(0, 120);
    g.EjectionNoteText += " " + g.picker.OtherFielderName + ", ";
  }
  if (s.onDeck) {
    std::string full = PlayerFullName(p, B, s.onDeckIndex);
    AddGameNote(p, B, s.onDeckIndex, "is ejected");
    TossLine(p, full, 0);
    RemoveEjectedPlayer(p, B, s.onDeckIndex);
    g.EjectionThisPlay = "Y";
    g.ScoringSummaryText += ", " + full + " ejected";
    CurrentPlayLogEntry(g).LogText = g.ScoringSummaryText.substr(0, 120);
    g.EjectionNoteText += " " + PlayerDisplayName(p, B, s.onDeckIndex) + ", ";
  }
  // Acts on the marks NarrateFight left in BrawlJoined, which is why the fight must be told first.
  for (int pos = 3; pos <= 9; ++pos) {
    if (f.BrawlJoined[At(pos)] != 1) continue;
    int who = FielderIndexAt(p, pos);
    if (who == 0) continue;
    std::string full = PlayerFullName(p, F, who);
    TossLine(p, full, pos);
    g.ScoringSummaryText += ", " + full + " ejected";
    CurrentPlayLogEntry(g).LogText = g.ScoringSummaryText.substr(0, 120);
    g.EjectionNoteText += " " + PlayerDisplayName(p, F, who) + ", ";
    RemoveEjectedPlayer(p, F, who);
    g.EjectionThisPlay = "Y";
  }
}

void PlayScene(Program& p, Scene& s) {
  GameState& g = *p.game;
  PitchEventPlayFlags& f = g.play.pitch;
  // Besides answering, SceneCanHappen fills the substitute counts in s that NarrateFight reads, so
  // the check cannot be dropped or moved behind the fight.
  if (StaysCalm(p, s) || !SceneCanHappen(p, s)) return;
  AppendTextLine(p, g.BatterName + (Roll(p, 10) <= 3 ? " isn't pleased with that one" : " looks upset"));
  if (OneIn(p, 4)) {
    AppendTextLine(p, g.picker.OtherFielderName + " is holding him back");
    // The catcher is thrown out one time in twelve overall: one in four that he steps in, then one
    // in three.
    if (OneIn(p, 3)) s.catcher = true;
  }
  if (OneIn(p, 3) || (s.purpose && OneIn(p, 2))) {
    AppendTextLine(p, g.PitcherName + (Roll(p, 10) <= 3 ? " is yelling back at him" : " is yelling back at " + g.BatterName));
  }
  // With one hit batsman the third test also needs a roll of 1, and the fourth cannot pass since
  // it asks for at least 2. From three on both counts are met whatever the roll, leaving plain
  // chances of one in ten and one in four.
  s.charged = OneIn(p, 50) || (s.purpose && OneIn(p, 15)) || (OneIn(p, 10) && s.h >= Roll(p, 2)) ||
              (OneIn(p, 4) && s.h >= 1 + Roll(p, 2));
  if (s.charged) {
    int k = Roll(p, 10);
    if (k <= 3) AppendTextLine(p, g.BatterName + " is charging " + g.PitcherName + "!");
    else if (k <= 5) AppendTextLine(p, g.BatterName + " is after " + g.PitcherName + "!");
    else if (k <= 7) AppendTextLine(p, g.BatterName + " is heading to the mound!");
    else AppendTextLine(p, g.BatterName + " is charging the mound!");
    // A charging batter is always marked for ejection. Since NarrateFight runs only after a
    // charge, any fight implies this mark.
    s.batter = true;
    if (OneIn(p, 4) || (s.purpose && Roll(p, 10) <= 9) || (s.h > 1 && OneIn(p, 2)) || (s.h > 2 && OneIn(p, 2))) s.pitcher = true;
  }
  if (!s.pitcher || (s.purpose && Roll(p, 10) <= 9)) {
    if (PitcherEjectedOnHisOwn(p, s)) s.pitcher = true;
  }
  if (s.charged) NarrateFight(p, s);
  const auto& joined = f.BrawlJoined;
  // The shortstop joining is enough to clear the benches. The other infielders, positions 3 to 5,
  // do so one time in three and only if the batter charged and the pitcher is marked.
  if (OneIn(p, 30) || (s.purpose && OneIn(p, 3)) || joined[6] == 1 ||
      ((joined[3] == 1 || joined[4] == 1 || joined[5] == 1) && s.charged && s.pitcher && OneIn(p, 3))) {
    f.BenchesCleared = 1;
    AppendTextLine(p, "the benches have cleared!");
  }
  EjectFromScene(p, s);
  // Fielders need no test here: they join only after a charge, which has already marked the
  // batter.
  if (!s.batter && !s.pitcher && !s.catcher && !s.onDeck) AppendTextLine(p, "cooler heads prevail");
}

}  // namespace

void ResolveHitByPitch(Program& p) {
  GameState& g = *p.game;
  int B = g.BattingSide, F = g.FieldingSide;
  g.play.pitch.PlayInjuryNumber = DrawInjuryNumber(p);
  g.HalfInningHitBatsmen += 1;
  g.ScoringSummaryText = BatterSummaryText(p) + " hit by pitch";
  SetBatterNotation(p, "HBP ");
  // The pitch counts as a ball for the pitcher; the range test keeps side and index inside the
  // table.
  if (F >= 1 && F <= 2 && g.PitcherIndex >= 1 && g.PitcherIndex <= kRosterSize) g.PitcherBallCount[At(F)][At(g.PitcherIndex)] += 1;
  // The occupied bases are refreshed here because NarrateForcedRunners picks its wording from
  // them.
  RebuildBasesOccupied(g);
  NoteHitBatsman(p);
  // The home, day and night and per-opponent lines keep no hit batsmen.
  CreditSplitLines(p, PlayStat::HitByPitch);
  CreditSituationLines(p, PlayStat::HitByPitch);
  bool purpose = g.pitchEvents.PurposePitch == 1;
  NarrateThePitch(p, purpose);
  if (purpose && Roll(p, 10) <= 9) {
    AppendTextLine(p, Roll(p, 10) <= 3 ? "looked like a purpose pitch" : "that one looked intentional");
  }
  PlayLinePresentation& line = CurrentLineData(p);
  line.LineFieldSound = 199;
  if (B == 2 && OneIn(p, 2)) line.LineSoundCue = 90;
  line.LineUmpireSound = 100;
  if (!purpose && OneIn(p, 3)) AppendPhraseLine(p, 339, "he tried to get out of there");
  NarrateForcedRunners(p);
  ForceRunnersOnAward(p);
  PutBatterOnFirst(p, true);
  // The line data is fetched again because lines may have been added since the reference above was
  // taken.
  CurrentLineData(p).LineAnimationCode = 2;
  // Stores the name for position 2, which PlayScene uses for the man holding the batter back and
  // EjectFromScene for the ejection note.
  SetFielderName(p, g.picker.OtherFielderName, 2);
  Scene s;
  s.h = PitcherGameHitBatsmen(p, F, g.PitcherIndex);
  s.purpose = purpose;
  // The scene comes after the award, so the bases are settled before anyone is removed from the
  // game.
  if (p.session.GameOver != "Y" && EjectionsAllowed(p)) PlayScene(p, s);
  // The remark needs more than one earned run and is skipped for a pitcher already marked for
  // ejection.
  if (!s.pitcher && PitcherEarnedToday(p) > 1) RollPitcherStruggleRemark(p);
  if (s.pitcher || s.batter) g.HighlightMarked = "Y";
}

}  // namespace bb

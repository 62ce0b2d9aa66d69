// Balls and strikes: a pitch that is neither put in play nor the last of the plate
// appearance is told here (where a ball missed, check swings, the catcher's block,
// swinging and called strikes, the umpire's count). These handlers only narrate:
// the play driver changes the count after they return.
#include <initializer_list>
#include <string_view>

#include "engine/driver/play_driver_state.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/plays/pitch_events/pitch_wordings.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/narration_tools.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// A ball wording drawn in three steps, each overwriting the last: its default (none
// when `fallback` is null), then one time in two the phrase entry, then one time in
// two a text of its own list.
// The draws are made in that order and only the wording that stays is written (the
// phrase views the table or the literal, which the later draws leave alone).
void DescribeFromList(Program& p, std::string& message, const char* fallback, int entry, const char* entryText,
                      std::initializer_list<const char*> list) {
  std::string_view chosen;
  bool drawn = false;
  if (Roll(p, 2) == 1) {
    chosen = PhraseTextView(p, entry, entryText);
    drawn = true;
  }
  if (Roll(p, 2) == 1) {
    chosen = list.begin()[Roll(p, static_cast<int>(list.size())) - 1];
    drawn = true;
  }
  if (drawn) message.assign(chosen);
  else if (fallback != nullptr) message = fallback;
}

const char* CountWord(int n) {
  static const char* const kWords[] = {"one", "two", "three"};
  return n >= 0 && n <= 2 ? kWords[n] : "";
}

int CatcherRange(Program& p) { return RangeOf(p, p.game->FieldingSide, CatcherIndex(p), 2); }

// The blocked-ball test: one time in m, and the catcher's range at least a 1..10 draw.
void TestBlockedBall(Program& p, int m) {
  int d = Roll(p, m);
  int e = Roll(p, 10);
  if (d == 1 && CatcherRange(p) >= e) p.game->play.pitch.BallBlockedFlag = 1;
}

void ClearCheckSwingOn(Program& p, int atMost) {
  if (Roll(p, 10) <= atMost) p.game->play.pitch.CheckSwingFlag = 0;
}

// The pitcher's clock violation told in place of the ball.
void NarratePitcherClockViolation(Program& p) {
  GameState& g = *p.game;
  AppendTextLine(p, g.PitcherName + (Roll(p, 10) <= 3 ? " is slow to the deliver" : " is slow to the plate"));
  AppendTextLine(p, "pitch clock violation");
  if (g.Balls + 1 <= 3) AppendTextLine(p, std::string("ball ") + CountWord(g.Balls));
  if (g.Balls + 1 == g.BallsForWalk) {
    AppendTextLine(p, "ball!");
    AppendTextLine(p, g.BatterName + " is awarded 1st base");
  }
}

// Where the ball missed, into `message`; may raise the blocked-ball and high-ball
// flags and clear the check swing.
void DescribeBallLocation(Program& p, std::string& message) {
  switch (Roll(p, 8)) {
    case 1:
      if (Roll(p, 10) == 1) DescribeWayInsideBall(p, message);
      else DescribeInsideBall(p, message);
      break;
    case 2:
      DescribeOutsideBall(p, message);
      if (Roll(p, 10) == 1) {
        DescribeWayOutsideBall(p, message);
        ClearCheckSwingOn(p, 9);
      }
      break;
    case 3:
      DescribeHighBall(p, message);
      if (Roll(p, 10) == 1) DescribeVeryHighBall(p, message);
      ClearCheckSwingOn(p, 9);
      break;
    case 4:
      DescribeLowBall(p, message);
      TestBlockedBall(p, 10);
      break;
    case 5:
      DescribeHighInsideBall(p, message);
      ClearCheckSwingOn(p, 5);
      break;
    case 6:
      DescribeLowInsideBall(p, message);
      TestBlockedBall(p, 20);
      ClearCheckSwingOn(p, 5);
      break;
    case 7:
      DescribeHighOutsideBall(p, message);
      ClearCheckSwingOn(p, 5);
      break;
    default:
      DescribeLowOutsideBall(p, message);
      TestBlockedBall(p, 10);
      break;
  }
}

// The catcher blocks a ball in the dirt.
void NarrateBlockedBall(Program& p) {
  GameState& g = *p.game;
  const std::string& c = g.picker.OtherFielderName;
  CurrentLineData(p).LineFieldSound = 0;
  std::string message;
  DescribeBallInDirt(p, message);
  SetTextLine(p, message);
  int k = Roll(p, 10);
  if (k == 1) AppendTextLine(p, "nice dig by " + c);
  else if (k <= 3) AppendTextLine(p, c + " digs it out");
  else if (k <= 5) AppendTextLine(p, c + " blocks it");
  else if (k <= 7) AppendTextLine(p, c + " keeps it in front of him");
  else AppendTextLine(p, "nice stop by " + c);
  if (g.NarratorFavoredSide == g.FieldingSide && Roll(p, 5) == 1) {
    SetTextLine(p, PlayerFirstName(p, g.FieldingSide, CatcherIndex(p)) + " blocked it");
  }
  if (Roll(p, 1000) == 1) {
    SetTextLine(p, "and it gets past " + c);
    AppendTextLine(p, "but it hit the ump!");
  }
  if (Roll(p, 5) == 1 && CatcherRange(p) >= Roll(p, 10) && !g.BasesOccupied.Empty()) {
    AppendTextLine(p, "that was a tough pitch to handle");
    if (g.BasesOccupied.Count() == 1) {
      AppendTextLine(p, Roll(p, 10) == 1 ? "but the runner is staying put" : "but the runner isn't going anywhere");
    } else {
      AppendTextLine(p, "but the runners aren't going anywhere");
    }
  }
}

void AppendStrikeCount(Program& p) {
  int strikes = p.game->Strikes;
  if (strikes == 0) AppendTextLine(p, "strike one");
  else if (strikes == 1) AppendTextLine(p, "strike two");
}

// A remark after a swing and a miss.
void NarrateMissRemark(Program& p) {
  GameState& g = *p.game;
  switch (Roll(p, 10)) {
    case 1: AppendTextLine(p, "had a good cut but didn't get it"); break;
    case 2:
      AppendTextLine(p, "he was fooled on that one");
      if (Roll(p, 2) == 1) SetTextLine(p, "and made a halfhearted effort");
      break;
    case 3: AppendTextLine(p, "swung over that pitch"); break;
    case 4: AppendTextLine(p, "swung under that one"); break;
    case 5: AppendTextLine(p, "swung right through that one"); break;
    case 6: AppendTextLine(p, "comes up empty there"); break;
    default: {
      AppendTextLine(p, "had a good cut and missed");
      int d = Roll(p, 10);
      if (Roll(p, 2) == 1 && g.pitchEvents.PitchSpeed >= d + 90) {
        SetTextLine(p, g.PitcherName + " threw it right past him");
        if (Roll(p, 4) == 1) AppendTextLine(p, "that one popped the mitt");
      }
      break;
    }
  }
  const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  int homeRuns = batter != nullptr ? batter->CombinedBattingLine.HomeRuns : 0;
  if (Roll(p, 10) == 1 && homeRuns >= Roll(p, 25) + 15) SetTextLine(p, "tried to hit that one out");
}

// The called strike's location wording, into `message`.
void DescribeCalledStrikeLocation(Program& p, std::string& message) {
  GameState& g = *p.game;
  int k = Roll(p, 4);
  static const char* const kCorner[] = {"", "inside corner", "outside corner", "in at the knees", "just below the belt"};
  message.assign(PhraseTextView(p, 175 + k, kCorner[k]));
  if (Roll(p, 10) <= 7) {
    int r = Roll(p, 25);
    // The strike's number is written only by the wordings that tell it.
    const std::string s = r >= 5 && r <= 8 ? NumberText(g.Strikes + 1) : std::string();
    switch (r) {
      case 1: message = "at the belt"; break;
      case 2: message = "in the middle of the plate"; break;
      case 3: message = "on the inside part of the plate"; break;
      case 4: message = "on the inside corner at the knees"; break;
      case 5: message = g.BatterName + " looks at strike" + s; break;
      case 6: message = g.BatterName + " took strike" + s; break;
      case 7: message = "down the middle for strike" + s; break;
      case 8: message = "strike" + s + " called"; break;
      case 9: case 15: message = "in there, at the knees"; break;
      case 10: message = "on the outside half of the plate"; break;
      case 11: message = "outside on the black"; break;
      case 12: message = "inside on the black"; break;
      case 13: message = "just catches the inside corner"; break;
      case 14: message = "just catches the outside corner"; break;
      case 16: message = "in there, below the belt"; break;
      case 17: message = "it catches the inside edge"; break;
      default: message = r <= 20 ? "inside corner" : r <= 23 ? "outside corner" : "late called strike"; break;
    }
    if (r >= 5 && r <= 8) g.play.pitch.StrikeNumberToldFlag = 1;
  }
  if (Roll(p, 100) == 1) {
    int r = Roll(p, 10);
    message = r == 1 ? "strike called inside corner"
              : r == 2 ? "strike called outside corner"
              : r == 3 ? "on the inside corner"
              : r == 4 ? "on the outside corner"
                       : "taken right down the pike";
  }
  if (Roll(p, 10) == 1 && ScoreMargin(g) > 4 && g.Inning > 7) {
    int r = Roll(p, 10);
    SetTextLine(p, r <= 3 ? "inside corner" : r <= 6 ? "outside corner" : "late called strike");
    OpenLine(p);
    r = Roll(p, 10);
    SetTextLine(p, r <= 2 ? "earlier today.." : r == 3 ? "in the first inning.." : "a few innings ago..");
    OpenLine(p);
    r = Roll(p, 10);
    message = r <= 2 ? "that was a ball" : r <= 4 ? "that was not a strike" : "that may not have been a strike";
  }
}

}  // namespace

// ---- The ball wordings.

void DescribeInsideBall(Program& p, std::string& m) {
  DescribeFromList(p, m, "inside", 74, "ball inside",
                   {"inside", "in tight", "just inside", "missed inside", "a bit inside", "just a bit inside", "in too close",
                    "way inside", "in off the plate", "almost hit him", "too far inside", "off the plate inside", "missed in",
                    "missed in tight", "that's inside"});
}

void DescribeOutsideBall(Program& p, std::string& m) {
  DescribeFromList(p, m, "outside", 75, "ball outside",
                   {"outside", "too far outside", "just outside", "out away", "out wide", "wide of the plate", "way outside",
                    "way off the plate", "a bit outside", "just a bit outside", "too far outside", "off the plate outside",
                    "missed outside", "missed away", "that's outside"});
}

void DescribeHighBall(Program& p, std::string& m) {
  DescribeFromList(p, m, "high", 72, "ball high",
                   {"up high", "up around the shoulders", "just high", "missed high", "up at eye level", "above the zone",
                    "just a bit high", "too high", "a bit too high", "at the shoulders", "around the letters",
                    "just above the letters"});
}

void DescribeLowBall(Program& p, std::string& m) {
  DescribeFromList(p, m, "low", 73, "ball low",
                   {"down low", "just low", "below the knees", "just below the knees", "almost in the dirt", "in the dirt",
                    "bounces one to the plate", "missed low", "just misses low", "low, barely", "below the zone",
                    "just a bit low", "just off the ground"});
}

void DescribeHighInsideBall(Program& p, std::string& m) {
  DescribeFromList(p, m, "high and inside", 81, "high and inside",
                   {"high and tight", "up and in", "high and in", "up and tight", "high and just inside",
                    "at the shoulders and inside", "chin music", "missed high and inside", "missed high and tight",
                    "missed up and in", "up at eye level and inside"});
}

void DescribeLowInsideBall(Program& p, std::string& m) {
  DescribeFromList(p, m, nullptr, 80, "low and inside",
                   {"missed low and inside", "down and in", "low and in", "down and tight", "low and just inside",
                    "below the knees and inside", "missed down and in", "in the dirt and inside",
                    "just off the ground and inside", "low and inside, barely"});
}

void DescribeHighOutsideBall(Program& p, std::string& m) {
  DescribeFromList(p, m, "high and outside", 79, "high and away",
                   {"high and outside", "high and away", "up and outside", "up and away", "at the shoulders and wide",
                    "missed high and outside", "just high and outside", "outside and high", "way outside and high",
                    "high and outside, barely", "missed up and away"});
}

void DescribeLowOutsideBall(Program& p, std::string& m) {
  DescribeFromList(p, m, "low and outside", 78, "low and away",
                   {"low and outside", "low and away", "down and away", "missed low and inside", "down and outside",
                    "outside and low", "outside and below the knees", "in the dirt and outside", "way outside and low",
                    "just low and inside", "wide of the plate and low", "low and outside the zone"});
}

void DescribeWayInsideBall(Program& p, std::string& m) { m = PhraseText(p, 117, "way inside"); }
void DescribeWayOutsideBall(Program& p, std::string& m) { m = PhraseText(p, 118, "way outside"); }

void DescribeVeryHighBall(Program& p, std::string& m) {
  p.game->play.pitch.HighBallFlag = 1;
  m = PhraseText(p, 383, "very high");
}

void DescribeBallInDirt(Program& p, std::string& m) {
  int r = Roll(p, 10);
  if (r <= 3) m = PhraseText(p, 116, "it's in the dirt");
  else if (r <= 5) m = "it's in the dirt";
  else m = "in the dirt";
}

// ---- The handlers.

void NarrateBall(Program& p) {
  GameState& g = *p.game;
  PitchEventPlayFlags& f = g.play.pitch;
  f.HighBallFlag = 0;
  if (g.picker.PitcherClockViolation == 1) {
    NarratePitcherClockViolation(p);
    return;
  }
  bool countedBall = g.PlayResult == "BALL";
  if (countedBall) NextLineData(p).LineUmpireSound = 1;
  OpenLine(p);
  std::string message = "ball";
  if (Roll(p, 50) == 1) f.CheckSwingFlag = 1;
  DescribeBallLocation(p, message);
  SetTextLine(p, message);
  if (f.BallBlockedFlag == 1) f.CheckSwingFlag = 0;
  if (f.CheckSwingFlag == 1) NarrateCheckSwing(p);
  SetFielderName(p, g.picker.OtherFielderName, 2);
  const std::string& c = g.picker.OtherFielderName;
  if (f.HighBallFlag == 1) {
    if (Roll(p, 10) <= 2) SetJoinedLine(p, c, " had to jump for that one!");
    else SetJoinedLine(p, "nice grab by ", c);
  }
  if (f.BallBlockedFlag == 1) NarrateBlockedBall(p);
  if (countedBall) {
    if (Roll(p, 10) <= 9) OpenLine(p);
    if (g.Balls <= 2) {
      SetJoinedLine(p, "ball ", CountWord(g.Balls));
      if (g.Balls == 2 && g.Strikes == 2 && Roll(p, 10) == 1) AppendJoinedLine(p, g.BatterName, " works it full");
    }
  }
  CurrentLineData(p).LineFieldSound = 3;
}

void NarrateStrike(Program& p) {
  GameState& g = *p.game;
  PitchEventPlayFlags& f = g.play.pitch;
  f.StrikeNumberToldFlag = 0;
  f.SwingFlag = Roll(p, 100) <= 50 ? 1 : 0;
  if (g.TakeSign == 1) f.SwingFlag = 0;
  if (g.driver.HitAndRunOn || g.driver.RunAndHitOn) f.SwingFlag = 1;
  if (g.picker.BatterClockViolation == 1) f.SwingFlag = 0;
  bool calledStrike = g.PlayResult == "STRIKE";
  if (g.picker.BatterClockViolation == 1) {
    AppendTextLine(p, g.BatterName + (Roll(p, 10) <= 3 ? " is slow to the plate" : " is late to the box"));
    AppendTextLine(p, "clock violation");
    AppendStrikeCount(p);
    if (g.Strikes + 1 == g.StrikesForStrikeout) AppendTextLine(p, "strike!");
    if (calledStrike || g.PlayResult == "K") CurrentLineData(p).LineUmpireSound = 20;
    return;
  }
  if (f.SwingFlag == 1) NarrateSwingingStrike(p);
  else NarrateCalledStrike(p);
  if (calledStrike) CurrentLineData(p).LineUmpireSound = 20;
}

void NarrateSwingingStrike(Program& p) {
  GameState& g = *p.game;
  PitchEventPlayFlags& f = g.play.pitch;
  int r = Roll(p, 100);
  if (r <= 5) {
    f.FoulTipFlag = 1;
    DescribeSwingOrBunt(p);
    CurrentLineData(p).LineFieldSound = 4;
    AppendPhraseLine(p, 184, "he got a piece of it");
    if (g.Strikes <= 1) {
      if (Roll(p, 100) == 1) {
        int k = Roll(p, 10);
        AppendTextLine(p, k == 1 ? "off the umpire's mask" : k <= 3 ? "off his foot" : "off the catcher's mask");
      }
      AppendTextLine(p, "foul ball");
    } else if (g.Strikes == 2) {
      AppendTextLine(p, g.picker.OtherFielderName + (Roll(p, 10) == 3 ? " caught it" : " hung on"));
      if (Roll(p, 1000) == 1) AppendTextLine(p, "just luck there");
    }
  } else if (r <= 35) {
    int k = Roll(p, 10);
    if (k <= 3) {
      if (g.Strikes == 2) AppendPhraseLine(p, 76, "swing and a miss");
      else AppendTextLine(p, "swing and a miss");
    } else if (k == 4) {
      AppendTextLine(p, "swung on and missed");
    } else if (k == 5) {
      AppendTextLine(p, "swings and misses");
    } else if (k == 6) {
      AppendTextLine(p, Roll(p, 10) == 1 ? "rips and misses" : "cut on and missed");
    } else {
      AppendTextLine(p, "swing and a miss");
    }
    CurrentLineData(p).LineFieldSound = 3;
    if (Roll(p, 10) == 1 && !g.BuntOn) NarrateMissRemark(p);
  } else if (r <= 50) {
    int k = Roll(p, 4);
    AppendTextLine(p, k == 1   ? g.BatterName + " chased a pitch out of the zone"
                      : k == 2 ? std::string("lunged at it and missed")
                      : k == 3 ? std::string("waved at it and missed")
                               : g.BatterName + " swung at a bad pitch");
    CurrentLineData(p).LineFieldSound = 3;
  } else {
    DescribeSwingOrBunt(p);
    int k = Roll(p, 10);
    if (k <= 3) AppendTextLine(p, "and misses");
    else if (k == 4) AppendTextLine(p, "and comes up empty");
    else AppendPhraseLine(p, 183, "and misses");
    if (g.NarratorFavoredSide == g.FieldingSide && Roll(p, 3) == 1) SetTextLine(p, TrimRight(CurrentLine(p)) + "!");
    CurrentLineData(p).LineFieldSound = 3;
  }
  AppendStrikeCount(p);
}

void NarrateCalledStrike(Program& p) {
  GameState& g = *p.game;
  PitchEventPlayFlags& f = g.play.pitch;
  if (g.TakeSign == 0 && Roll(p, 20) == 1) NarrateCheckSwing(p);
  OpenLine(p);
  if (f.CheckSwingFlag == 0) {
    if (g.Strikes == 0) {
      SetTextLine(p, "strike one called");
    } else if (g.Strikes == 1) {
      SetTextLine(p, "strike two called");
    } else if (g.Strikes == 2) {
      const bool house = Roll(p, 5000) == 1;
      if (g.StrikesForStrikeout != 3) SetJoinedLine(p, "called strike", NumberText(g.Strikes + 1));
      else SetTextLine(p, house ? "stood like a house beside the road" : "strike three called");
    }
    if (Roll(p, 10) <= 7) {
      std::string message;
      DescribeCalledStrikeLocation(p, message);
      SetTextLine(p, message);
      if (f.StrikeNumberToldFlag == 0) AppendStrikeCount(p);
    }
  }
  CurrentLineData(p).LineFieldSound = 3;
  if (f.CheckSwingFlag == 1) {
    int k = Roll(p, 10);
    std::string line;
    switch (k) {
      case 1: case 7: line = "it's in there for a strike"; break;
      case 2: line = "it's a called strike"; break;
      case 3: line = "it's in there at the knees"; break;
      case 4: line = "it's in there at the belt"; break;
      case 5: line = "it's over for a strike"; break;
      case 6: line = "it's called strike" + NumberText(g.Strikes + 1); break;
      default: {
        int c = Roll(p, 4);
        static const char* const kCorner[] = {"", "inside corner", "outside corner", "in at the knees", "just below the belt"};
        line = PhraseText(p, 175 + c, kCorner[c]);
        break;
      }
    }
    SetTextLine(p, line);
    AppendStrikeCount(p);
  }
}

void NarrateCheckSwing(Program& p) {
  GameState& g = *p.game;
  if (g.TakeSign == 1) return;
  g.play.pitch.CheckSwingFlag = 1;
  int k = Roll(p, 10);
  if (k == 1) AppendPhraseLine(p, 181, "check swing");
  else if (k == 2) AppendTextLine(p, "check swing");
  else if (k <= 6) AppendTextLine(p, NameAndPhrase(p, g.BatterName, 182, "checks his swing"));
  else AppendTextLine(p, g.BatterName + " checks his swing");
  if (g.PlayResult != "BALL" && g.PlayResult != "W") return;
  OpenLine(p);
  if (Roll(p, 3) == 3) {
    const PlayerRecord* batter = GamePlayer(p, g.BattingSide, g.BatterIndex);
    const PlayerRecord* pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
    char bats = batter != nullptr ? batter->Bats : 'R';
    char throws = pitcher != nullptr ? pitcher->Throws : 'R';
    bool toThird = bats == 'L' || (bats != 'R' && throws == 'R');
    SetTextLine(p, toThird ? NameAndPhrase(p, g.picker.OtherFielderName, 187, "appeals to third")
                           : NameAndPhrase(p, g.picker.OtherFielderName, 186, "appeals to 1st"));
    OpenLine(p);
  }
  SetPhraseLine(p, 188, "ump says he held up");
}

}  // namespace bb

// The first moment of a fly ball: the fly word, where it goes, the big drive, the
// wind, hook and slice, the track, the wall and the crash, and the outfielders'
// chase, whose flags the catch describers and the handlers read afterwards.
#include <string>
#include <string_view>

#include "engine/driver/play_driver_state.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/game_state.h"
#include "engine/narration/fielding_narration.h"
#include "engine/narration/narration_tools.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/short_pickers.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"

namespace bb {
namespace {

// The depth codes are read as views: each literal is then told by its length first.
bool Deep(std::string_view depth) { return depth == "L" || depth == "L+" || depth == "L++"; }
bool VeryDeep(std::string_view depth) { return depth == "L+" || depth == "L++"; }
bool ExtraBaseHit(const ResultCode& r) { return r == "D" || r == "T" || r == "HR"; }

double CrowdVolumeFor(const std::string& depth) {
  if (depth == "S") return 0.1;
  if (depth == "M") return 0.3;
  if (depth == "L") return 0.5;
  return 0.7;
}

// The words are the phrase table's or literals, read in place: only the one told is
// copied, into its line.
std::string_view FlyWord(Program& p) {
  const std::string& depth = p.game->HitDepth;
  if (depth == "S") {
    const std::string_view word = PhraseTextView(p, 25, "shallow fly ball");
    if (!OneIn(p, 5)) return word;
    int v = Roll(p, 10);
    if (v == 1 || v == 5) return "it's a shallow fly ball";
    if (v == 2) return "it's a little fly ball";
    if (v == 4) return "here's a little fly ball";
    return "here's a shallow fly ball";
  }
  if (depth == "M") {
    const std::string_view word = PhraseTextView(p, 24, "fly ball");
    if (!OneIn(p, 5)) return word;
    int v = Roll(p, 10);
    if (v <= 2 || v == 5) return "it's a fly ball";
    if (v == 4) return "it's flied";
    return "here's a fly ball";
  }
  if (Deep(depth)) {
    const std::string_view word = PhraseTextView(p, 23, "deep fly ball");
    if (!OneIn(p, 5)) return word;
    int v = Roll(p, 10);
    if (v == 1 || v == 5) return "it's a deep fly ball";
    if (v == 2) return "it's a well hit fly ball";
    if (v == 3) return "here's a deep fly";
    if (v == 4 || v == 6) return "here's a well hit fly ball";
    return "here's a deep fly ball";
  }
  return {};
}

// "hits a shallow fly ball", "hits a fly ball" or "hits a deep fly ball".
std::string_view HitsFlyPhrase(Program& p) {
  char depth = p.game->HitDepth.empty() ? ' ' : p.game->HitDepth[0];
  if (depth == 'S') return PhraseTextView(p, 96, "hits a shallow fly ball");
  if (depth == 'L') return PhraseTextView(p, 98, "hits a deep fly ball");
  return PhraseTextView(p, 97, "hits a fly ball");
}

// A shallow fly blown back toward the infield by a wind blowing out.
void MaybeWindBlownPop(Program& p) {
  GameState& g = *p.game;
  const GameWeather& w = g.Weather;
  if (!StartsWith(w.WindDirection, "Out") || !OneIn(p, 3) || g.HitDepth != "S" || w.WindSpeed <= 20 + Roll(p, 20)) return;
  std::string_view words;
  switch (g.BallLocation) {
    case 7:
    case 70:
      words = PhraseTextView(p, 10, "down the 3rd base line");
      if (OneIn(p, 3)) words = PhraseTextView(p, 37, "behind third");
      break;
    case 8: words = PhraseTextView(p, 12, "up the middle"); break;
    case 9:
    case 90:
      words = PhraseTextView(p, 14, "down the first base line");
      if (OneIn(p, 3)) words = PhraseTextView(p, 36, "behind first");
      break;
    case 78: words = PhraseTextView(p, 11, "between 3rd and short"); break;
    case 89: words = PhraseTextView(p, 13, "between 1st and 2nd"); break;
    default: return;  // an infield zone: no remark
  }
  AppendJoinedLine(p, PhraseTextView(p, 19, "popped up"), " ", words);
  AppendPhraseLine(p, 390, "the wind is carrying it");
}

// The depth remark after "fly ball".
void TellDepthRemark(Program& p) {
  GameState& g = *p.game;
  const std::string& depth = g.HitDepth;
  if (depth == "S") {
    static const char* const kShallow[] = {"", "not deep", "it's not deep", "shallow", "pretty shallow"};
    int v = Roll(p, 10);
    if (v <= 4) AppendTextLine(p, kShallow[v]);
    else AppendPhraseLine(p, 55, "not deep");
  } else if (Deep(depth)) {
    static const char* const kWell[] = {"", "well hit", "it's well hit", "this ball is well hit", "this one is well hit"};
    int v = Roll(p, 10);
    if (v <= 4) AppendTextLine(p, kWell[v]);
    else AppendPhraseLine(p, 56, "well hit");
    if (g.NarratorFavoredSide == g.FieldingSide && OneIn(p, 3)) {
      int w = Roll(p, 10);
      SetTextLine(p, w <= 2 ? "oh my, that's well hit" : w == 3 ? "oh boy, it's well hit" : "oh oh, that's well hit");
    }
    if (g.NarratorFavoredSide == g.BattingSide) EndLineWithExclamation(p);
  }
}

void TellOrdinaryForm(Program& p, std::string_view word) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const std::string& depth = g.HitDepth;
  int v = Roll(p, 25);
  if (v == 1) {
    SetJoinedLine(p, word, "..");
    if (depth == "M" && OneIn(p, 3)) SetPhraseLine(p, 24, "fly ball");
    AppendJoinedLine(p, "hit ", LPView(p));
  } else if (v == 2) {
    SetJoinedLine(p, n.BatterNamed == 1 ? std::string_view("he") : std::string_view(g.BatterName), " ", HitsFlyPhrase(p));
    AppendTextLine(p, LPView(p));
  } else if (v == 3) {
    SetJoinedLine(p, PhraseTextView(p, 24, "fly ball"), " ", LPView(p));
    TellDepthRemark(p);
  } else if (v == 4) {
    n.HighFlyFlag = 1;
    int w = Roll(p, 10);
    if (w == 1) SetTextLine(p, "high fly ball");
    else if (w == 2) SetTextLine(p, "this one's lifted way up");
    else SetPhraseLine(p, 309, "high fly");
    AppendJoinedLine(p, depth == "S" ? "shallow " : depth == "M" ? "" : "deep ", LPView(p));
    if (OneIn(p, 2)) AppendTextLine(p, "..");
  } else if (v <= 8) {
    SetJoinedLine(p, word, " ", LPView(p));
    if ((depth == "S" || depth == "M" || depth == "L") && BallAtFielder(g)) {
      int entry = depth == "S" ? 25 : depth == "M" ? 24 : 23;
      const char* title = depth == "S" ? "shallow fly ball" : depth == "M" ? "fly ball" : "deep fly ball";
      SetJoinedLine(p, PhraseTextView(p, entry, title), " to ", n.FielderName);
      n.FielderNamed = 1;
    }
  } else if (v == 9) {
    int w = Roll(p, 10);
    const std::string_view lp = LPView(p);
    if (depth == "S") {
      if (w == 1) SetJoinedLine(p, g.BatterName, " lifts a shallow fly ball ", lp);
      else if (w == 2) SetJoinedLine(p, g.BatterName, " lifts a little fly ball ", lp);
      else SetJoinedLine(p, "here's a little fly ball ", lp);
    } else if (Deep(depth)) {
      if (w == 1) SetJoinedLine(p, "flied ", lp, " and deep");
      else if (w == 2) SetJoinedLine(p, "fly ball ", lp, " and deep");
      else if (w == 3) SetJoinedLine(p, "fly ball deep ", lp);
      else if (w == 4) SetJoinedLine(p, "flied deep ", lp);
      else SetJoinedLine(p, lp, " and deep");
    } else {
      SetJoinedLine(p, word, " ", lp);
    }
  } else {
    SetJoinedLine(p, word, " ", LPView(p));
    bool flagged = g.play.DivingPlayFlag == 1 || g.play.LeapingPlayFlag == 1 || n.OutfielderCharging == 1;
    if (!flagged && (OneIn(p, 4) || (Roll(p, 10) <= 7 && n.BatterNamed == 0))) {
      const std::string_view who = n.BatterNamed == 1 ? std::string_view("he") : std::string_view(g.BatterName);
      SetJoinedLine(p, who, " ", HitsFlyPhrase(p), " ", LPView(p));
    }
  }
}

void TellBigDrive(Program& p, std::string_view word) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  PlaceContactLine(p, 9, false, false);
  std::string who = g.BatterName;
  if (g.NarratorFavoredSide == g.BattingSide && OneIn(p, 4)) who = BatterFirstName(p);
  if (n.BatterNamed == 1) who = "he";
  n.BatterNamed = 1;
  static const char* const kDrives[] = {"",
                                        " really clobbered this one",
                                        " clubs this one",
                                        " nailed this one",
                                        " hammered this one",
                                        " got a hold of this one",
                                        " got a hold of this one",
                                        " clobbered this one",
                                        " really clubs this one",
                                        " really nailed this one",
                                        " really hammered this one"};
  int v = Roll(p, 13);
  SetJoinedLine(p, who, v <= 10 ? kDrives[v] : " really got a hold of this one", "!");
  AppendJoinedLine(p, word, " ", LPView(p));
}

// The wind's percentage for a zone, by the field the wind comes from or blows to
// (0 LF, 1 LCF, 2 CF, 3 RCF, 4 RF); -1 outside the table.
int WindPercent(int zone, const std::string& direction) {
  static const char* const kFields[] = {"LCF", "RCF", "LF", "CF", "RF"};
  static const int kFieldIndex[] = {1, 3, 0, 2, 4};
  int field = -1;
  for (int k = 0; k < 5 && field < 0; ++k) {
    if (EndsWith(direction, std::string(" ") + kFields[k])) field = kFieldIndex[k];
  }
  if (field < 0) return -1;
  static const int kTable[][5] = {
      {100, 80, 60, 40, 20}, {30, 40, 50, 40, 30}, {20, 40, 60, 80, 100}, {80, 80, 80, 40, 20}, {20, 40, 80, 80, 80}};
  int row = zone == 7 || zone == 70 ? 0 : zone == 8 ? 1 : zone == 9 || zone == 90 ? 2 : zone == 78 ? 3 : zone == 89 ? 4 : -1;
  return row < 0 ? -1 : kTable[row][field];
}

// Hook or slice, the playable fly, the last-out hope, the wind, foul ground
// and the deep drive. Returns whether the playable remark was made.
bool TellRemarks(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const std::string& depth = g.HitDepth;
  const auto& r = g.PlayResult;
  int zone = g.BallLocation;
  if (zone == 70 || zone == 90) {
    bool due = OneIn(p, 2);
    if (due && r != "FOUL" && OneIn(p, 2)) due = false;
    if (due) {
      AppendPhraseLine(p, 266, "hooking");
      if ((g.PitcherSplit == 2 && zone == 90) || (g.PitcherSplit == 1 && zone == 70)) SetPhraseLine(p, 267, "slicing");
      if (OneIn(p, 2)) AppendTextLine(p, "..");
      n.OutfielderChasing = 1;
    }
  }
  bool playable = false;
  if (n.HighFlyFlag == 0 && BallAtFielder(g) && depth == "M" && OneIn(p, 3)) {
    int v = Roll(p, 10);
    if (v == 1) AppendTextLine(p, "playable");
    else if (v == 2) AppendTextLine(p, "very playable");
    else if (v == 3) AppendTextLine(p, "easy fly ball");
    else AppendPhraseLine(p, 308, "easy fly ball");
    playable = true;
  }
  if (g.Inning >= 9 && g.Outs == 2 && g.BattingSide == 2 && g.RunsBySide[2] < g.RunsBySide[1] && !VeryDeep(depth) &&
      BallAtFielder(g)) {
    AppendPhraseLine(p, 237, "this should end it");
  }
  const GameWeather& w = g.Weather;
  if (OneIn(p, 50) && w.WindSpeed > 15 + Roll(p, 25)) {
    AppendPhraseLine(p, 391, "the wind is playing tricks with it");
    if (OneIn(p, 3)) SetTextLine(p, "the wind is making it difficult");
    if (OneIn(p, 3)) SetTextLine(p, "the wind is moving it around");
  }
  if ((r == "FO" || r == "FOE" || r == "FOUL") && (zone == 70 || zone == 90) && !VeryDeep(depth) && OneIn(p, 5)) {
    static const char* const kFoul[] = {"", "foul territory", "in foul territory", "it's in foul territory"};
    int v = Roll(p, 10);
    if (v <= 3) AppendTextLine(p, kFoul[v]);
    else AppendPhraseLine(p, 26, "foul territory");
    NarrationOf(p).FlyToldFoul = 1;
  }
  if (VeryDeep(depth)) {
    if (OneIn(p, 2)) {
      int v = Roll(p, 10);
      if (v == 1) AppendTextLine(p, "way back");
      else if (v == 2) AppendTextLine(p, "way back there");
      else AppendPhraseLine(p, 57, "way back");
    }
    if (OneIn(p, 2)) {
      if (Roll(p, 10) == 1) AppendTextLine(p, "it's got a chance to go");
      else AppendPhraseLine(p, 54, "it's got a chance to go");
    }
    if (OneIn(p, 300)) {
      SetTextLine(p, "back");
      AppendTextLine(p, "back");
    }
  }
  if (StartsWith(w.WindDirection, "In") && w.WindSpeed > 5 + Roll(p, 40)) {
    int pct = WindPercent(zone, w.WindDirection);
    if (pct >= 0) {
      n.WindHoldingUp = Roll(p, 100) < pct ? 1 : 0;
      if (depth == "S" || depth == "M" || (depth == "L" && OneIn(p, 2))) n.WindHoldingUp = 0;
      if (r == "HR" && Roll(p, 10) <= 9) n.WindHoldingUp = 0;
      if ((r == "D" || r == "T") && Roll(p, 10) <= 7) n.WindHoldingUp = 0;
      if (n.WindHoldingUp == 1) AppendPhraseLine(p, 389, "the wind is holding it up");
    }
  }
  if (StartsWith(w.WindDirection, "Out") && w.WindSpeed > 10 + Roll(p, 20)) {
    int pct = WindPercent(zone, w.WindDirection);
    if (pct >= 0) {
      n.WindCarrying = Roll(p, 100) < pct ? 1 : 0;
      if (depth == "S" || depth == "M" || depth == "L+") n.WindCarrying = 0;
      if (n.WindCarrying == 1) AppendPhraseLine(p, 390, "the wind is carrying it");
    }
  }
  return playable;
}

// The outfielders' flags.
void RollFlyFlags(Program& p, int range, bool playable) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const std::string& depth = g.HitDepth;
  const auto& r = g.PlayResult;
  int& dives = g.play.DivingPlayFlag;
  int& leaps = g.play.LeapingPlayFlag;
  n.OutfielderCharging = 0;
  if (depth == "S") {
    if (OneIn(p, 3)) {
      n.OutfielderCharging = 1;
      if (OneIn(p, 2)) n.TwoFieldersConverge = 1;
    }
    if (OneIn(p, 2) && range >= 5 + Roll(p, 5)) {
      n.OutfielderCharging = 1;
      n.TwoFieldersConverge = 0;
    }
  }
  n.OutfielderDrifts = 0;
  if (g.BallLocation == 78 || g.BallLocation == 89) {
    int v = Roll(p, 10);
    if (v <= 3) {
      n.OutfielderDrifts = 1;
    } else if (v <= 6 || (v <= 8 && r != "FO")) {
      n.OutfielderChasing = 1;
      if (OneIn(p, 2)) n.TwoFieldersConverge = 1;
      if (r != "FO" && OneIn(p, 2)) n.TwoFieldersConverge = 1;
    }
  }
  bool extra = ExtraBaseHit(r);
  if (depth == "S") {
    leaps = 0;
    bool hit = extra || r == "S";
    if (OneIn(p, 10) && (hit ? range <= Roll(p, 10) : range >= Roll(p, 10))) dives = 1;
  } else if (depth == "M" || depth == "L") {
    leaps = 0;
    if (!BallAtFielder(g) && OneIn(p, 10) && (extra ? range <= Roll(p, 10) : range >= Roll(p, 10))) dives = 1;
  } else if (depth == "L+") {
    dives = 0;
    if (!extra) {
      if (OneIn(p, 3) && range >= Roll(p, 10) && range >= Roll(p, 10)) leaps = 1;
    } else if (OneIn(p, 5) && range <= Roll(p, 10)) {
      leaps = 1;
    }
  } else if (depth == "L++") {
    dives = 0;
    leaps = 0;
  }
  if (g.play.FielderPosition == 9 && Roll(p, 100) <= 35) dives = leaps = 0;
  if (r == "D" && g.play.BallFlightKind == "HUSTLE") leaps = 0;
  if (dives == 1 || leaps == 1) n.TwoFieldersConverge = 0;
  if (depth == "L++") dives = leaps = 0;
  if (n.OutfielderCharging == 1 || dives == 1 || n.OutfielderChasing == 1 || playable || VeryDeep(depth)) {
    n.OutfielderDrifts = 0;
  }
}

void TellDrift(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  bool right = Roll(p, 2) == 1;
  int f = g.play.FielderPosition, zone = g.BallLocation;
  if ((f == 7 && zone == 70) || (f == 8 && zone == 78) || (f == 9 && zone == 89)) right = true;
  if ((f == 7 && zone == 78) || (f == 8 && zone == 89) || (f == 9 && zone == 90)) right = false;
  const std::string& name = n.FielderName;
  int v = Roll(p, 10);
  if (v == 1) AppendJoinedLine(p, name, right ? " moves to his right" : " moves to his left");
  else if (v == 2) AppendJoinedLine(p, name, right ? " drifts to his right" : " drifts to his left");
  else if (right) AppendJoinedLine(p, name, " ", PhraseTextView(p, 131, "drifts to his right"));
  else AppendJoinedLine(p, name, " ", PhraseTextView(p, 130, "drifts to his left"));
  n.FielderNamed = 1;
}

// Going back, the track, the wall and the railing.
void TellDepthOfChase(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const std::string& depth = g.HitDepth;
  if (depth == "L" || depth == "L+") {
    n.OutfielderChasing = 0;
    DescribeOutfielderGoingBack(p);
    if (depth == "L+") AppendTextLine(p, "..");
  } else if (depth == "L++") {
    n.OutfielderChasing = 0;
    if (OneIn(p, 5)) DescribeOutfielderGoingBack(p);
    AppendTextLine(p, "..");
  }
  if (Deep(depth) && OneIn(p, 3)) {
    n.OnWarningTrack = 1;
    if (OneIn(p, 2)) {
      AppendPhraseLine(p, 46, "on the track");
    } else {
      static const char* const kTrack[] = {"", "on the warning track", "the warning track", "the track", "at the track"};
      int v = Roll(p, 10);
      AppendTextLine(p, v <= 4 ? kTrack[v] : "on the track");
    }
    if (n.FielderNamed == 0) SetJoinedLine(p, n.FielderName, " ", PhraseTextView(p, 46, "on the track"));
  }
  if (VeryDeep(depth) && OneIn(p, 3)) {
    n.AtTheWall = 1;
    if (Roll(p, 10) == 1) AppendTextLine(p, "at the wall");
    else AppendPhraseLine(p, 134, "at the wall");
  }
  int zone = g.BallLocation;
  if ((zone == 70 || zone == 90) && !ExtraBaseHit(g.PlayResult) && OneIn(p, 5) && n.OnWarningTrack == 0 &&
      n.GoingBackSaid == 0) {
    AppendPhraseLine(p, 41, "near the railing");
    if (OneIn(p, 15)) n.FielderLeansIn = 1;
  }
}

void TellUnderIt(Program& p) {
  NarrationPlayFlags& n = NarrationOf(p);
  int v = Roll(p, 10);
  if (n.FielderNamed == 1) {
    if (v <= 2) AppendTextLine(p, "he's under it");
    else AppendPhraseLine(p, 132, "he's under it");
    return;
  }
  n.FielderNamed = 1;
  if (v == 1) AppendJoinedLine(p, n.FielderName, " is under it");
  else if (v == 2) AppendJoinedLine(p, n.FielderName, " under it");
  else AppendJoinedLine(p, n.FielderName, " ", PhraseTextView(p, 35, "is under it"));
}

// The outfielder crashing into the wall.
void MaybeCrashIntoWall(Program& p, int range) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const std::string& depth = g.HitDepth;
  const auto& r = g.PlayResult;
  bool busy = g.play.LeapingPlayFlag == 1 || g.play.DivingPlayFlag == 1 || n.FielderUnderIt == 1 ||
              n.FielderLeansIn == 1 || n.TwoFieldersConverge == 1;
  if (g.play.FielderPosition < 7 || busy) return;
  if (!(OneIn(p, 5) || r != "HR")) return;
  if (!(depth == "L+" || (depth == "L++" && r != "HR"))) return;
  g.driver.WallCrashFlag = 0;
  bool crash = (OneIn(p, 15) && range >= 3 + Roll(p, 7)) || (r == "FO" && OneIn(p, 5) && range >= 6 + Roll(p, 4)) ||
               (r == "FO" && OneIn(p, 100) && range >= Roll(p, 10));
  if (!crash) return;
  g.driver.WallCrashFlag = 1;
  g.driver.WallCrashFielder = FielderIndexAt(p, g.play.FielderPosition);
  int v = Roll(p, 10);
  if (v <= 3) AppendTextLine(p, "he crashed into the wall!");
  else if (v == 4) AppendTextLine(p, "he ran into the wall!");
  else if (v == 5) AppendJoinedLine(p, n.FielderName, " hit the wall!");
  else AppendJoinedLine(p, n.FielderName, " crashed into the wall!");
  CurrentLineData(p).LineFieldSound = kCrashSound;
}

}  // namespace

void BeginFlyBallDescription(Program& p) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const std::string& depth = g.HitDepth;
  const auto& r = g.PlayResult;
  if (g.play.FielderPosition == 0) g.play.FielderPosition = 6 + Roll(p, 3);
  PlayLinePresentation& next = NextLineData(p);
  next.LineSoundCue = g.BattingSide == 1 ? kGroanCue : kLoudCheerCue;
  next.LineSoundVolume = CrowdVolumeFor(depth);
  SetFielderName(p, n.FielderName, g.play.FielderPosition);
  int range = BallFielderRange(p);
  const std::string_view word = FlyWord(p);
  RedrawLocationWords(p, {7, 8, 9, 70, 78, 89, 90});
  bool bigDrive = VeryDeep(depth) &&
                  !(OneIn(p, 4) && (OneIn(p, 10) || (r == "T" && OneIn(p, 3)) || (r == "D" && OneIn(p, 3)) || r == "HR"));
  if (bigDrive) {
    TellBigDrive(p, word);
  } else {
    MaybeWindBlownPop(p);
    PlaceContactLine(p, 7, true, false);
    TellOrdinaryForm(p, word);
  }
  bool playable = TellRemarks(p);
  RollFlyFlags(p, range, playable);
  if (n.OutfielderDrifts == 1) TellDrift(p);
  if (VeryDeep(depth) && g.BattingSide == 2 && NextLineData(p).LineSoundCue != kLoudCheerCue) {
    NextLineData(p).LineSoundCue = kCheerCue;
  }
  TellDepthOfChase(p);
  n.FielderUnderIt = 1;
  if (g.play.LeapingPlayFlag == 1 || g.play.DivingPlayFlag == 1 || n.FielderLeansIn == 1 || ExtraBaseHit(r) ||
      r == "FOUL" || r == "FOE" || VeryDeep(depth) || (n.OutfielderCharging == 1 && OneIn(p, 2))) {
    n.FielderUnderIt = 0;
  }
  if (r == "FOUL") {
    n.TwoFieldersConverge = 0;
    if (g.play.DivingPlayFlag == 1) n.OutfielderCharging = 0;
  }
  if (n.OutfielderChasing == 1) {
    if (n.TwoFieldersConverge == 0) DescribeGivingChase(p);
    else DescribeFieldersConverge(p);
  }
  if (n.OutfielderCharging == 1) DescribeOutfielderCharging(p);
  if (n.FielderUnderIt == 1) TellUnderIt(p);
  if (n.FielderLeansIn == 1) DescribeLeanIntoStands(p);
  if (g.play.DivingPlayFlag == 1) DescribeDive(p);
  if (g.play.LeapingPlayFlag == 1) PickLeapPhrase(p);
  MaybeCrashIntoWall(p, range);
  PlayLinePresentation& contact = LineData(p, n.ContactLine);
  contact.LineSoundCue = g.BattingSide == 2 ? kLoudCheerCue : kGroanCue;
  contact.LineSoundVolume = CrowdVolumeFor(depth);
}

}  // namespace bb

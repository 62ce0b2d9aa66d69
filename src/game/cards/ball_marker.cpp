/*
 * Works out the caption of a play's result and places it, over a coloured shape, on the park
 * picture. PlaceBallMarker lets OpeningWord refuse or rename the given word, then takes the text
 * from BallMarkerCaption, which reads running counts from the player records and stores the erring
 * fielder in the play state. The place starts at a field spot and is shifted or replaced step by
 * step, so a later rule wins over an earlier one. Colours and the preference filter come last
 * because they look at the text.
 */
#include "game/cards/ball_marker.h"

#include <algorithm>
#include <initializer_list>

#include "game/game_preferences.h"
#include "game/screen/panel_tools.h"
#include "program/settings_state.h"
#include "game/screen/screen_tools.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

using screen::ScreenRandomInt;

// The "Post-Play Outcome Icons" entries.
enum Outcome { kAll = 0, kHrDistance, kExtraBases, kAllHits, kWalks, kStrikeouts, kSafeOut, kBallStrike };
// The enumerator's value is the entry's index in the preference, so the order of Outcome must
// match the stored entries.
bool On(Program& p, Outcome o) { return Get(p.settings->record, setting::PostPlayOutcomeIcons, o) == 1; }

bool OneOf(const std::string& s, std::initializer_list<const char*> list) {
  for (const char* x : list)
    if (s == x) return true;
  return false;
}
// Searching backwards from position 0 can only match at the very start, which makes this a prefix
// test.
bool Begins(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }
bool Ends(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool Exhibition(Program& p) { return p.session.GameKind == "E"; }
bool Client(Program& p) { return p.session.InternetClientFlag == "Y"; }

template <class T>
int Count(const StatLine& s, T StatLine::*field) {
  return static_cast<int>(s.*field);
}
// The total is returned as stored, with nothing added for the play in progress; a batter without a
// record counts 0.
int BatterHomeRuns(Program& p) {
  const GameState& g = *p.game;
  if (screen::PlayoffGame(p)) {
    const PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.BattingSide, g.BatterIndex);
    return po != nullptr ? Count(screen::SumPair(po->PlayoffBattingLines), &StatLine::HomeRuns) : 0;
  }
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  return r != nullptr ? Count(screen::SumLines(r->SplitBattingLines, kReplayKind), &StatLine::HomeRuns) : 0;
}
int BatterExtraBases(Program& p, bool triples) {
  const GameState& g = *p.game;
  StatLine s;
  if (screen::PlayoffGame(p)) {
    if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.BattingSide, g.BatterIndex)) s = screen::SumPair(po->PlayoffBattingLines);
  } else if (const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex)) {
    s = screen::SumLines(r->SplitBattingLines, kReplayKind);
  }
  return triples ? s.Triples : s.Doubles;
}
// The pitcher's walks or strikeouts in this game (a playoff game: the playoff
// record less its copy at the first pitch).
int PitcherGameCount(Program& p, bool walks) {
  const GameState& g = *p.game;
  StatLine s;
  if (screen::PlayoffGame(p)) {
    if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, g.PitcherIndex))
      s = screen::PlayoffLineToday(po->PlayoffPitchingLines,
                                   g.PlayerPlayoffStartTable[g.FieldingSide][At(g.PitcherIndex)].PlayoffPitchingLines);
  } else if (const PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex)) {
    // These lines cover only the game, so unlike the playoff record they need no starting copy
    // subtracted.
    s = screen::SumLines(r->SplitPitchingLines, kGameKind);
  }
  return walks ? s.BasesOnBalls : s.Strikeouts;
}
int FielderErrors(Program& p, int fielder) {
  const GameState& g = *p.game;
  int n = 0;
  if (screen::PlayoffGame(p)) {
    if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, fielder))
      for (const FieldingLine& f : po->PlayoffFieldingLines) n += f.FieldingErrors;
  } else if (const PlayerRecord* r = GamePlayer(p, g.FieldingSide, fielder)) {
    // Adds up the entries at indices 9 to 17, one for each of the nine positions.
    for (int q = 1; q <= 9; ++q) n += r->FieldingByPosition[At(9 + q - 1)].FieldingErrors;
  }
  // At least 1, so that an error's caption cannot read "#0" when the records hold none.
  return std::max(n, 1);
}

// The word after its opening checks; empty when nothing is placed.
std::string OpeningWord(Program& p, std::string word) {
  // The order of the tests matters. A word beginning with "RAIN" is cut to "RAIN" before the
  // "DELAY" test, so "RAIN DELAY" ends as "RAIN". A rundown result turns whatever word is left
  // into "GB", so a "BANG" in a rundown is not refused further down. Nothing but the local copy of
  // the word changes, so the function can be called repeatedly for the same play.
  const std::string result(p.game->PlayResult.View());
  if (word.empty() || Begins(word, "ODD")) return std::string();
  if (Begins(word, "RAIN")) word = "RAIN";
  if (Ends(word, "DELAY")) word = "DELAY";
  if (Begins(word, "MISC") || Begins(word, "WACKY") || Begins(word, "HIDDEN") ||
      OneOf(word, {"CATCHERPICKOFF", "CATCHER-DINGED", "TIME"}))
    return std::string();
  if (Begins(word, "RUNDOWN") || Begins(result, "RUNDOWN")) word = "GB";
  if (word == "CATCHERINT") word = "INT";
  if (word == "BANG") {
    if (result == "S") word = "BANGS";
    else if (result == "GB") word = "BANGGB";
    else return std::string();
  }
  return word;
}

}  // namespace

std::string BallMarkerCaption(Program& p, const std::string& given) {
  GameState& g = *p.game;
  std::string word = OpeningWord(p, given);
  if (word.empty()) return word;
  const std::string result(g.PlayResult.View());
  // Errors.
  if (OneOf(result, {"FOE", "POE", "GBE", "LOE", "FOULE", "BUNT-ERROR"})) {
    // The position is checked before it is used as an index; outside 1 to 10 the slot becomes 0,
    // and the caption stays "ERROR" without a number.
    int pos = g.play.FielderPosition;
    g.play.MarkerFielderSlot = pos >= 1 && pos <= 10 ? g.PlayerAtPosition[At(g.FieldingSide)][At(pos)] : 0;
    word = "ERROR";
  } else if (g.play.MarkerFielderSlot > 0 && !g.StealCalled) {
    word = "ERROR";
  }
  // The text by kind.
  const bool countless = Client(p) || Exhibition(p);
  if (word == "ERROR") {
    if (g.play.MarkerFielderSlot > 0 && !countless) word = "ERROR #" + std::to_string(FielderErrors(p, g.play.MarkerFielderSlot));
  } else if (word == "BANGS") {
    word = "SAFE";
  } else if (word == "BANGGB") {
    word = "OUT";
  } else if (word == "HR") {
    word = countless ? "HR" : "HR #" + std::to_string(BatterHomeRuns(p));
    // The carriage return starts a second line: 12 home runs and a distance of 410 give "HR #12",
    // then "410 Ft". An inside-the-park home run, or a distance of 200 or less, gets no second
    // line.
    if (g.play.HomeRunDistance > 200 && g.play.InsideParkHomeRun == 0) word += "\r" + std::to_string(g.play.HomeRunDistance) + " Ft";
  } else if (word == "D") {
    word = countless ? "2B" : "2B #" + std::to_string(BatterExtraBases(p, false));
  } else if (word == "T") {
    word = Client(p) ? "3B" : "3B #" + std::to_string(BatterExtraBases(p, true));
  } else if (word == "S") {
    word = "1B";
  } else if (word == "W" || word == "BB") {
    word = Client(p) ? "BB" : "BB #" + std::to_string(PitcherGameCount(p, true));
  } else if (word == "K") {
    word = Client(p) ? "K" : "K #" + std::to_string(PitcherGameCount(p, false));
  } else if (OneOf(word, {"HBP", "BK", "WP", "PB", "FOUL"})) {
    // The given word only selects this case; the text shown is the play's result code.
    word = result;
  } else if (OneOf(word, {"GB", "LO", "FO", "PO"})) {
    word = result;
    bool noError = g.play.FieldingErrorFlag != "Y";
    if (result == "GB" && g.play.grounder.DoublePlayCompleted != 0 && noError) word = "DP";
    bool batterSafe = false;
    // Without the test for a positive index, a batter index of 0 would match a base that holds 0.
    for (int b = 1; b <= 3; ++b) batterSafe = batterSafe || (g.BatterIndex > 0 && g.Runners.RunnerOnBase(b) == g.BatterIndex);
    // A ground ball with an error reads "ERROR" only if the batter now stands on a base; otherwise
    // it stays "GB".
    if (result == "GB" && !noError && batterSafe) word = "ERROR";
  } else if (word == "GOODBUNT" || word == "BADBUNT") {
    word = g.play.grounder.DoublePlayCompleted != 0 && g.play.FieldingErrorFlag != "Y" ? "DP" : "Bunt";
  }
  // Words without a case of their own, such as "SAFE", "OUT", "PICKOFF" or "INT", come through
  // unchanged.
  return word;
}

int PlaceBallMarker(Program& p, GameScreenModel& m, const std::string& given, int& placed) {
  GameState& g = *p.game;
  // The early returns leave `placed` as it was, so a play refused here because of the zoom can
  // still get its marker from a later call.
  if (placed == 1 || g.ZoomMode != 0) return 0;
  if (OpeningWord(p, given).empty()) return 0;
  const std::string result(g.PlayResult.View());
  const FieldScreenTables& f = g.screenField;
  auto R = [&](int n) { return ScreenRandomInt(m, n); };
  // How many draws a play takes depends on the branches it goes through. Adding, removing or
  // moving one shifts the numbers that later users of the screen's generator get.
  auto Pm = [&](int n) { return R(n) - R(n); };  // ± r(n): two separate draws
  // One hundredth of the picture's width, or of the screen's when there is no picture. At a width
  // of 12000, u is 120 and 4 * u is 480. Offsets in u grow with the picture, while bare ones such
  // as 400 do not.
  const double u = m.Find("ParkImage") != nullptr ? m.Find("ParkImage")->rect.width / 100.0 : m.W() / 100.0;

  // The label starts hidden, sizing itself, black on white.
  DisplayItem& label = m.Item("BallMarkerLabel");
  label.visible = false;
  label.autoSize = true;
  label.foreColor = 0;
  label.backColor = 0xFFFFFF;
  label.backOpaque = false;
  label.font.bold = true;
  label.align = TextAlign::Center;
  label.tip.clear();
  label.z = 30;
  DisplayItem& shape = m.Item("BallMarkerShape", 0, ItemKind::Shape);
  shape.z = 29;

  // 4, 5. The text.
  std::string text = BallMarkerCaption(p, given);

  // Unless a home run, a one-line caption to measure the place by.
  if (result != "HR") m.SetCaption(label, "  ");
  else m.SetCaption(label, text);

  // The place of the ball.
  const int loc = g.BallLocation >= 0 && g.BallLocation < 100 ? g.BallLocation : 0;
  const int fielder = g.play.FielderPosition;
  double top = f.FielderSpotTop[At(loc)], left = f.FielderSpotLeft[At(loc)];
  // Only the height is replaced, by the middle between spots 4 and 6; the left position stays that
  // of the spot itself.
  if (loc == 64 || (loc == 1 && fielder != 1)) top = (f.FielderSpotTop[4] + f.FielderSpotTop[6]) / 2.0;
  const std::string& batted = g.play.BattedBallType;
  const std::string flight(g.play.BallFlightKind.View());
  // A smaller top is higher on the picture. With u at 120 a single moves up 480; a bloop or liner
  // beyond location 6 then moves down 720, ending 240 below its spot.
  if (result == "S") {
    top -= 4 * u;
    if ((batted == "BLOOP" || batted == "LINER") && loc > 6) top += 6 * u;
  }
  if (loc <= 6 && (result == "D" || result == "T")) top -= 400;
  if (result == "GB") top += 300;
  if (result == "FO") {
    top += 100;
    const std::string& depth = g.HitDepth;
    if (depth == "L+") {
      top = loc == 7   ? (f.FenceBottomTop[70] + f.FenceTopTop[78]) / 2.0
            : loc == 9 ? (f.FenceBottomTop[89] + f.FenceTopTop[90]) / 2.0
                       : f.FenceBottomTop[At(loc)] + R(100);
    } else if (depth == "L") {
      // Locations 7 and 9 have no single fence point here and take the middle of two neighbours.
      // Elsewhere the fence's foot weighs double: a foot at 3000 and a spot at 3600 give 3200.
      top = loc == 7   ? (f.FenceBottomTop[70] + f.FielderSpotTop[78]) / 2.0
            : loc == 9 ? (f.FenceBottomTop[89] + f.FielderSpotTop[90]) / 2.0
                       : (2.0 * f.FenceBottomTop[At(loc)] + f.FielderSpotTop[At(loc)]) / 3;
    } else if (depth == "S") {
      top += 0.5 * u;
    }
    top += Pm(200);
  }
  const bool deep = result == "HR" || (result == "D" && (flight == "FLY" || flight == "GROUNDRULE-FLY")) ||
                    (result == "T" && flight == "FLY") || (result == "S" && batted == "FLY") ||
                    (result == "FO" && (g.HitDepth == "L+" || g.HitDepth == "L++"));
  if (deep) {
    // For these locations the height is set afresh from the fence, which discards the shifts made
    // above; any other location keeps its height so far.
    if (loc == 7) top = (f.FenceTopTop[70] + f.FenceTopTop[78]) / 2.0;
    else if (OneOf(std::to_string(loc), {"8", "70", "78", "89", "90"})) top = f.FenceBottomTop[At(loc)] + R(100);
    else if (loc == 9) top = (f.FenceTopTop[89] + f.FenceTopTop[90]) / 2.0;
    // The depth beyond the fence is not kept by the play: the marker stands at the fence.
    const int depth = 0;
    if (result == "HR") {
      // With depth at 0, a home run rises 700 + 350 = 1050, and 1450 at locations 9, 89 and 90.
      // The fence height must already be set, since these amounts are taken from it.
      top -= 700;
      if (loc == 89 || loc == 9 || loc == 90) top -= 400;
      top = top - 350 - 3 * depth * u;
      if (depth > 0) top += Pm(200);
      if (g.play.HomeRunDistance > 450) top = top - 3 * u - R(200);
    }
    top += Pm(100);
    left += Pm(300);
  }
  if (loc == 70 || loc == 50) left += 400;
  if (loc == 90 || loc == 30) left -= 400;
  const DisplayItem& pitcherShape = m.Item("DlabShape", 1, ItemKind::Shape);
  const DisplayItem& catcherShape = m.Item("DlabShape", 2, ItemKind::Shape);
  // A bunt drops the place found so far. The height lies a third of the way from spot 1 to spot 2,
  // then moves a little by who fielded the ball.
  if (g.BuntOn) {
    left = pitcherShape.rect.left + pitcherShape.rect.width / 2.0;
    top = (2.0 * f.FielderSpotTop[1] + f.FielderSpotTop[2]) / 3;
    if (fielder == 2) top += 100;
    if (fielder == 3 || fielder == 4) top -= 150;
    if (fielder == 5 || fielder == 6) top += 150;
  }
  std::string head = Trim(text);
  // Cutting or padding to three characters lets one list serve captions with and without a count:
  // "BB #3" and "BB" both become "BB ". A bare "K" becomes "K" with two blanks, which is not in
  // the list, so the prefix test after it catches that one.
  head.resize(3, ' ');
  if (OneOf(head, {"WP ", "PB ", "BK ", "BAL", "STR", "W #", "K #", "BB ", "HBP", "IBB", "INT", "DEL", "RAI"}) ||
      Begins(Trim(text), "K")) {
    left = (2.0 * pitcherShape.rect.left + catcherShape.rect.left) / 3 + pitcherShape.rect.width / 2.0;
    top = pitcherShape.rect.top + pitcherShape.rect.height + 100;
  }
  if (result == "D" && flight == "HUSTLE") {
    left = f.BaseScreenLeft[2];
    top = f.BaseScreenTop[2] - 1.3 * label.rect.height;
  }
  // Up to here left is the line the label is centred on; from here on it is the label's left edge.
  left -= label.rect.width / 2.0;

  // 8, 9. Safe, out and pickoff markers stand by their base.
  shape.borderWidth = 2;
  shape.visible = false;
  // "SAFE" and "OUT" no longer tell whether they came from a "BANG", so the given word is put
  // through OpeningWord once more to find out.
  if (text == "SAFE" || text == "OUT" || text == "PICKOFF") {
    // The bang-bang play's marker stands at first base; others at home unless a steal.
    int base = Begins(OpeningWord(p, given), "BANG") ? 1 : 0;
    if (result == "STEAL") {
      // The target is the base after the one the runner left: from first, 1 + 1 = 2. A steal of
      // home gives 4, which falls to the last placement below.
      base = g.play.runners.PlayedRunnerBase + 1;
      if (text == "SAFE") {
        // The runner is looked up on the base he stole, so the bases must already show him there.
        int runner = base >= 1 && base <= 3 ? g.Runners.RunnerOnBase(base) : 0;
        const PlayerRecord* r = GamePlayer(p, g.BattingSide, runner);
        int steals = r != nullptr ? r->BattingExtrasByKind[1].StolenBases : 0;
        text = screen::PlayoffGame(p) || Client(p) || steals == 0 ? "SB" : " SB #" + std::to_string(steals) + " ";
      } else {
        text = " CS ";
      }
    } else if (OneOf(result, {"WP", "PB", "BALK"})) {
      text = result;
    }
    // The caption is set before width and height are read, because the label sizes itself to its
    // text and the places below depend on both.
    m.SetCaption(label, " " + text + " ");
    // The flag overrides whatever base was found above, including a steal's.
    if (g.play.BangBangFlag == "Y") base = 1;
    const int w = label.rect.width, h = label.rect.height;
    if (base == 1) {
      // These places are left edges already, so the half width taken off above plays no part in
      // them.
      left = f.BaseScreenLeft[1] + 200 + 0.5 * w;
      top = f.BaseScreenTop[1] + h;
    } else if (base == 2) {
      left = f.BaseScreenLeft[2] - 0.5 * w;
      top = f.BaseScreenTop[2] - 1.5 * h;
    } else if (base == 3) {
      left = f.BaseScreenLeft[3] - 1.5 * w;
      top = f.BaseScreenTop[3] + h;
    } else {
      left = (pitcherShape.rect.left + catcherShape.rect.left) / 2.0 + pitcherShape.rect.width / 2.0;
      top = (pitcherShape.rect.top + catcherShape.rect.top) / 2.0;
    }
  }

  // Colours: hits in the batting team's, a strike white on red, safe and out by
  // their text (white on green, white on red), an error always white on red.
  std::int32_t fore = 0, back = 0xFFFFFF, border = 0;
  if (OneOf(result, {"S", "D", "T", "HR", "HBP"})) {
    const TeamRecord& team = screen::TeamRecordOf(p, g.BattingSide);
    fore = border = g.BattingSide == 1 ? team.RoadForeColor : team.HomeForeColor;
    back = g.BattingSide == 1 ? team.RoadBackColor : team.HomeBackColor;
    // A team whose colours were never set reads in black or white on its colour.
    if (fore == back) fore = screen::ReadableOn(back);
  } else if (result == "STRIKE") {
    fore = 0xFFFFFF;
    // The lowest byte of a colour is its red part, so this value is red and not blue.
    back = 0x0000FF;
  }
  // Steal captions carry blanks at both ends, which would defeat the comparisons below. These
  // tests run after those on the result, so the text's colours replace the team's.
  const std::string bare = Trim(text);
  if (bare == "SAFE" || Begins(bare, "SB")) {
    fore = 0xFFFFFF;
    back = 0x008000;
    border = 0;
  } else if (bare == "OUT" || bare == "CS") {
    fore = 0xFFFFFF;
    back = 0x0000FF;
    border = 0;
  }
  // Tested last, so that an error's colours win over the ones chosen above.
  if (Begins(bare, "ERROR")) {
    fore = 0xFFFFFF;
    back = 0x0000FF;
    border = 0;
  }

  // The preferences' filter. "Walks" hides walk markers; "Ball/Strike/PB/WP"
  // also wild-pitch and passed-ball markers.
  if (!On(p, kAll)) {
    // The first matching test clears the text. Doubles and triples go only when both the
    // extra-base and the all-hits entries are off, singles when all-hits is off. Captions that no
    // test names, such as "ERROR #2" or "DP", always stay. `two` reduces "SB #9" to "SB".
    std::string two = bare.substr(0, 2);
    if (Begins(bare, "HR") && !On(p, kHrDistance)) text.clear();
    else if ((Begins(bare, "3B") || Begins(bare, "2B")) && !On(p, kExtraBases) && !On(p, kAllHits)) text.clear();
    else if (Begins(bare, "1B") && !On(p, kAllHits)) text.clear();
    else if (Begins(bare, "K") && !On(p, kStrikeouts)) text.clear();
    else if ((two == "SB" || two == "CS" || bare == "SAFE" || bare == "OUT") && !On(p, kSafeOut)) text.clear();
    else if (OneOf(bare, {"FOUL", "BALL", "STRIKE", "WP", "PB"}) && !On(p, kBallStrike)) text.clear();
    else if ((Begins(bare, "BB") || bare == "W") && !On(p, kWalks)) text.clear();
  }
  // 12.
  if (result != "HR" && !Trim(text).empty()) text = " " + Trim(text) + " ";

  // Shown when there is a text and a place on the picture.
  if (!Trim(text).empty() && top > 0 && left > 0) {
    // The final text goes in before the shape is measured, since the label's size follows its
    // caption.
    m.SetCaption(label, text);
    label.rect.left = screen::Twips(left);
    label.rect.top = screen::Twips(top);
    label.foreColor = fore;
    label.visible = true;
    shape.filled = true;
    shape.backColor = back;
    shape.borderColor = border;
    // The shape is 15% wider and 10% higher than the label and centred on it. A label 1000 wide at
    // 2000 gets a shape 1150 wide at 1925.
    shape.rect.width = screen::Twips(1.15 * label.rect.width);
    shape.rect.height = screen::Twips(1.1 * label.rect.height);
    shape.rect.left = screen::Twips(label.rect.left + (label.rect.width - shape.rect.width) / 2.0);
    shape.rect.top = screen::Twips(label.rect.top + (label.rect.height - shape.rect.height) / 2.0);
    shape.visible = true;
  }
  // Reached also when the text was filtered out or had no place. Such a play still counts as
  // placed, and the hold after the third out still applies.
  m.Touch();
  // 14, 15. The third out's marker holds the screen; the play's marker is placed.
  placed = 1;
  return g.Outs == 3 ? 5 * 150 : 0;
}

}  // namespace bb

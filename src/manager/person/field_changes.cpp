/*
 * Edits the lineup through three arrays that must agree: BattingOrder says who bats in each place,
 * BattingOrderPosition what he plays, and PlayerAtPosition who stands at each position. Places and
 * positions count from 1. Codes 1 to 9 are field positions, 10 the designated hitter, and 0 or
 * anything above 10 means no position. The substitutions ask first, then clear the old entries,
 * write the new ones, report the change and send the lineup in an Internet game. The box, prompt
 * and line builders read the same arrays without changing them.
 */
#include "manager/person/field_changes.h"
#include "manager/person/sub_rules.h"

#include <algorithm>

#include "engine/driver/driver_tools.h"
#include "engine/lines/play_lines.h"
#include "engine/runners/runner_ratings.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "engine/session/scoring/play_line_display.h"
#include "engine/substitution/substitution.h"
#include "engine/session/ports/manager_port.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


// Entry 0 is blank so that a position code indexes the table directly, for example 6 gives
// Shortstop.
const char* const kPositionNames[] = {"",           "Pitcher",        "Catcher",     "First Baseman",
                                      "Second Baseman", "Third Baseman", "Shortstop", "Left Fielder",
                                      "Center Fielder", "Right Fielder", "Designated Hitter"};

bool JoiningComputer(Program& p) { return p.session.InternetClientFlag == "Y"; }
bool InternetGame(Program& p) { return p.session.InternetHostFlag == "Y" || p.session.InternetClientFlag == "Y"; }

void Show(Program& p, const std::string& text, const std::string& title) {
  p.Prompt().Message(Cp1252ToUtf8(text), Cp1252ToUtf8(title));
}
bool AskYesNo(Program& p, const std::string& text, const std::string& title) {
  return p.Prompt().Message(Cp1252ToUtf8(text), Cp1252ToUtf8(title), PromptButtons::YesNo, PromptIcon::Question) ==
         PromptAnswer::Yes;
}

std::string FullNameOf(Program& p, int side, int r) {
  const PlayerRecord& rec = SidePlayer(p, side, r);
  return Trim(rec.FirstName) + " " + Trim(rec.LastName);
}

// The designated hitter's code 10 fails this test, as do 0 and the codes above 10, so a true
// result can index PlayerAtPosition as a defensive position.
bool HasFieldPosition(int code) { return code >= 1 && code <= 9; }

// A line of the play-by-play shown by itself, without animation or sound.
void SubstitutionLine(Program& p, const std::string& text) {
  AppendTextLine(p, text);
  ShowSubstitutionLine(p);
}

// The computer made the change for its side while a person watches the other.
bool PersonWatchesComputer(const GameState& g, int side) {
  const int other = side == 1 ? 2 : 1;
  return g.SideManagerKind[side] == "C" && g.SideManagerKind[other] == "H";
}

// Every value other than 1 and 2 reads as 3rd, so callers check the base range first.
const char* BaseText(int base) { return base == 1 ? "1st" : base == 2 ? "2nd" : "3rd"; }

}  // namespace

// Walks three places forward from the side's next batter and stops at the pitcher's place. With
// the next batter in place 9 and the pitcher in place 1, the second step wraps to 1 and the text
// says 2nd. A slot of 10, used when the pitcher does not bat, gives an empty text.
std::string PitcherSpotText(Program& p, int side) {
  const GameState& g = *p.game;
  const int slot = g.PitcherBattingSlot[side];
  if (slot < 1 || slot > 9) return "";
  // A value outside 1..9 would start the walk off the order, so 0 counts as place 1.
  int place = std::clamp(g.CurrentBattingPlace[side], 1, 9);
  for (int n = 1; n <= 3; ++n) {
    if (place == slot) return Trim(SideTeam(p, side).TeamCity) + " pitcher batting " + OrdinalName(n) + " next inning";
    place = place == 9 ? 1 : place + 1;
  }
  return "";
}

std::string PitcherNextInningText(Program& p, int side) {
  const std::string text = PitcherSpotText(p, side);
  // The full stop is added only to a real text, so an empty label stays empty.
  return text.empty() ? text : text + ".";
}

LineupPlaceBoxView ShowLineupPlaceBox(Program& p, int side, int player, int position, bool anywhere,
                                      bool bullpenShown) {
  const GameState& g = *p.game;
  LineupPlaceBoxView v;
  if (side < 1 || side > 2) return v;
  // Player 0 leaves the name blank instead of reading a roster record.
  v.caption = "Select a lineup location for " + (player > 0 ? Trim(SidePlayer(p, side, player).LastName) : std::string());
  v.pitcherSpot = PitcherNextInningText(p, side);
  for (int place = 1; place <= 9; ++place) {
    const int x = g.BattingOrder[side][U(place)];
    const int c = g.BattingOrderPosition[side][U(place)];
    LineupPlaceButton& b = v.places[U(place)];
    b.caption = " " + std::to_string(place) + " ";
    if (x != 0) {
      const PlayerRecord& rec = SidePlayer(p, side, x);
      b.caption += Trim(rec.FirstName) + " " + Trim(rec.LastName) + " " + PositionAbbreviation(c);
    } else {
      b.caption += std::string(23, '-');
    }
    // Without the anywhere tick, a place is open when it is empty, when its player has no
    // position, or when he plays the position being filled. For an entering shortstop (6), places
    // coded 6, 0 or 12 can be clicked and one coded 7 cannot. The pitcher's own place opens as
    // well while the bullpen is shown.
    b.enabled = anywhere || c > 10 || x == 0 || c == 0 || c == position ||
                (bullpenShown && place == g.PitcherBattingSlot[side]);
    // Bold marks a place whose player would be pushed out of a different position, the designated
    // hitter included.
    b.bold = x != 0 && c >= 1 && c <= 10 && c != position;
  }
  return v;
}

int ClickLineupPlace(Program& p, int side, int position, int place, bool& leftIn) {
  GameState& g = *p.game;
  if (side < 1 || side > 2 || place < 1 || place > 9) return kNoLineupPlace;
  const int code = g.BattingOrderPosition[side][U(place)];
  // The designated hitter's place can go only to an entering designated hitter, even when the box
  // enabled the button.
  if (code == 10 && position != 10) {
    Show(p, "Invalid Location!", "Invalid Location!");
    return kNoLineupPlace;
  }
  if (position == 1 && place != g.PitcherBattingSlot[side]) {
    if (!AskYesNo(p, "Double switch and change the batting order spot for the pitcher?", "Create Double Switch?"))
      return kNoLineupPlace;
    // The position last recorded for the clicked place is the hole the double switch may open.
    // Only 2..9 counts, since the pitcher's position is the one being filled.
    const int f = g.presentation.PlaceLastFieldPosition[U(side)][U(place)];
    if (f >= 2 && f <= 9) {
      int q = 0;
      for (int k = 1; k <= 9; ++k) {
        const int code_k = g.BattingOrderPosition[side][U(k)];
        // Looks for a batter without a position, such as a pinch hitter or runner. The search does
        // not stop at the first match, so with candidates in places 3 and 7 the one in 7 is
        // offered.
        if (g.BattingOrder[side][U(k)] > 0 && (code_k > 10 || code_k == 0)) q = k;
      }
      if (q > 0) {
        const int y = g.BattingOrder[side][U(q)];
        const FieldingLine& real = SidePlayer(p, side, y).FieldingByPosition[U(FieldingIndex(kRealKind, f))];
        // The offer is made only to a player whose real fielding line shows games at that
        // position.
        if (real.GamesAtPosition > 0 &&
            AskYesNo(p, "Leave " + FullNameOf(p, side, y) + " in the " + std::to_string(q) + " spot to play " +
                            PositionAbbreviation(f) + "?",
                     "Lineup Change?")) {
          leftIn = true;
          // Both arrays are written at once, before the caller learns the chosen place, and leftIn
          // tells it that the hole is already filled.
          g.PlayerAtPosition[side][U(f)] = y;
          g.BattingOrderPosition[side][U(q)] = f;
        }
      }
    }
  }
  // Taking the place of a man at another position leaves that position open. A new shortstop
  // clicked onto the left fielder's place triggers the question, while a place coded 0, 1, 10 or
  // 12 does not.
  if (position >= 2 && position <= 9 && HasFieldPosition(code) && code != position && code != 1) {
    if (!AskYesNo(p, "This substitution will require another defensive replacement. Continue?",
                  "Require another defensive replacement?"))
      return kNoLineupPlace;
  }
  return place;
}

bool SubstituteFielder(Program& p, int position, int player, bool inLineup) {
  GameState& g = *p.game;
  const int side = g.FieldingSide;
  if (position < 2 || position > 9 || player < 1 || player > kRosterSize) return false;
  const std::string positionName = kPositionNames[position];
  if (!AskYesNo(p, "Enter " + FullNameOf(p, side, player) + " as the new " + positionName + "?",
                "New " + positionName + "?"))
    return false;
  // A player already batting keeps his place. If inLineup is set but he is not found, chosen stays
  // 0 and the change is refused below before anything is altered.
  int chosen = 0;
  for (int place = 1; place <= 9; ++place)
    if (g.BattingOrder[side][U(place)] == player) chosen = place;
  if (!inLineup) {
    bool leftIn = false;
    chosen = p.Manager().ChooseLineupPlace(p, side, player, position, leftIn);
    if (chosen < 1 || chosen > 9) return false;
  }
  if (chosen < 1 || chosen > 9) return false;
  // The player leaving the position leaves the batting order.
  for (int place = 1; place <= 9; ++place) {
    // Clearing comes before the new entry is written. If the newcomer takes the departing
    // fielder's own place, it is emptied here and then filled again below.
    if (g.BattingOrderPosition[side][U(place)] == position) {
      g.BattingOrder[side][U(place)] = 0;
      g.BattingOrderPosition[side][U(place)] = 0;
    }
  }
  g.PlayerAtPosition[side][U(position)] = 0;
  // A lineup player moving over, or a bench player taking another fielder's place,
  // leaves that position empty.
  const int code = g.BattingOrderPosition[side][U(chosen)];
  // The old code has to be read before it is overwritten. When a left fielder moves to shortstop,
  // his place still says 7 here, so position 7 is emptied and the place then becomes 6.
  if (g.BattingOrder[side][U(chosen)] > 0 && HasFieldPosition(code)) g.PlayerAtPosition[side][U(code)] = 0;
  g.BattingOrder[side][U(chosen)] = player;
  g.BattingOrderPosition[side][U(chosen)] = position;
  EnterFielder(p, side, position, player);
  // Starts at the place before the next batter and steps backwards, since that place comes up
  // last. With place 4 due up the order is 3, 2, 1, 9 and so on down to 4. If place 3 is filled
  // and place 2 was emptied above, the pitcher moves to 2. With no empty place his slot stays as
  // it was.
  if (chosen == g.PitcherBattingSlot[side]) {
    // The pitcher's place moves to the empty place that bats latest.
    int place = g.CurrentBattingPlace[side] - 1;
    for (int n = 0; n < 9; ++n) {
      if (place < 1) place = 9;
      if (g.BattingOrder[side][U(place)] == 0 || g.BattingOrderPosition[side][U(place)] == 0) {
        g.PitcherBattingSlot[side] = place;
        break;
      }
      --place;
    }
  }
  // The position is folded into the code, so a new shortstop gives 96.
  Substitutions(p).LineupChangeCode = 90 + position;
  // The joining computer skips the play-by-play lines and the message, but still goes on to send
  // the lineup below.
  if (!JoiningComputer(p)) {
    const std::string text = Trim(SidePlayer(p, side, player).ShortName) + " is now playing " +
                             PositionAbbreviation(position) + " for " + Trim(SideTeam(p, side).TeamCity);
    SubstitutionLine(p, "");
    SubstitutionLine(p, text);
    if (PersonWatchesComputer(g, side)) Show(p, text, "New " + PositionAbbreviation(position));
  }
  if (g.InternetLocalSide > 0) p.Peer().SendLineup(p);
  return true;
}

std::string PinchRunnerPrompt(Program& p, int side, int base) {
  GameState& g = *p.game;
  if (base < 1 || base > 3 || side < 1 || side > 2) return "";
  const std::string baseName = std::string(BaseText(base)) + " base";
  const int runner = g.Runners.RunnerOnBase(base);
  // An empty base, or a runner number outside the roster, gets the general label, which needs no
  // player record.
  if (runner < 1 || runner > kRosterSize) return "Double click player name to enter a pinch runner at " + baseName + ".";
  const PlayerRecord& rec = SidePlayer(p, side, runner);
  std::string text = "Double click player to run for " + Trim(rec.LastName);
  // The rating line is left out when the league hides real statistics.
  if (p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] != 1) text += "\rBase Run: " + std::to_string(rec.BaseRunningRating);
  for (int place = 1; place <= 9; ++place) {
    if (g.BattingOrder[side][U(place)] == runner) {
      text += "\rCurrent Position: " + PositionAbbreviation(g.BattingOrderPosition[side][U(place)]);
      break;
    }
  }
  return text;
}

// Finds the batting place the new runner inherits, frees the old runner's position, and then
// enters him. When no place can be found, place stays 0 and the batting order codes are left
// alone.
bool SendInPinchRunner(Program& p, int base, int replacedPlace, int runner) {
  GameState& g = *p.game;
  const int side = g.BattingSide;
  if (base < 1 || base > 3 || runner < 1 || runner > kRosterSize) return false;
  const std::string question = "Enter " + FullNameOf(p, side, runner) + " to run?";
  if (!AskYesNo(p, question, question)) return false;
  const int replaced = g.Runners.RunnerOnBase(base);
  int place = 0;
  // A runner already out of the game may have had his place emptied, so the first empty place is
  // used and replacedPlace is ignored.
  if (replaced > 0 && replaced <= kRosterSize && g.OutOfGameFlag[U(side)][U(replaced)] == 1) {
    for (int k = 1; k <= 9 && place == 0; ++k)
      if (g.BattingOrder[side][U(k)] == 0) place = k;
  } else if (replacedPlace >= 1 && replacedPlace <= 9) {
    place = replacedPlace;
  } else {
    // Without a known place, the last empty one is taken, skipping the place due up. With 3 and 8
    // empty and 8 due up, the runner gets 3.
    for (int k = 1; k <= 9; ++k)
      if (g.BattingOrder[side][U(k)] == 0 && k != g.CurrentBattingPlace[side]) place = k;
  }
  int code = place > 0 ? g.BattingOrderPosition[side][U(place)] : 0;
  if (place > 0) {
    // Outside an Internet game the runner is given code 12, which counts as having no position, so
    // the box later treats his place as open. In an Internet game the old code is kept and only a
    // field position is vacated.
    if (!InternetGame(p)) {
      if (code >= 1 && code <= 10) g.PlayerAtPosition[side][U(code)] = 0;
      code = 12;
    } else if (HasFieldPosition(code)) {
      g.PlayerAtPosition[side][U(code)] = 0;
    }
  }
  const bool record = !JoiningComputer(p);
  EnterPinchRunner(p, side, base, place, code, runner, record);
  // Written after EnterPinchRunner so that the place ends with the code settled above.
  if (place > 0) g.BattingOrderPosition[side][U(place)] = code;
  if (record) {
    // Appended in place: gcc 12 under the thread sanitizer takes the moved sum of a
    // short text for a write past its end (-Warray-bounds).
    std::string role = "pinch runner at ";
    role += BaseText(base);
    LogLineupChange(p, side, runner, role);
    const std::string text = FullNameOf(p, side, runner) + " is the new runner at " + BaseText(base);
    SubstitutionLine(p, "");
    SubstitutionLine(p, text);
    if (PersonWatchesComputer(g, side)) Show(p, text, "New Runner!");
  }
  // The ratings are refreshed once the new runner is on base, and before the lineup is sent.
  RateRunnersOnBase(p);
  if (g.InternetLocalSide > 0) p.Peer().SendLineup(p);
  return true;
}

std::vector<std::string> NewPitcherPlaceLines(Program& p, int side) {
  const GameState& g = *p.game;
  std::vector<std::string> lines;
  if (side < 1 || side > 2) return lines;
  for (int place = 1; place <= 9; ++place) {
    const int x = g.BattingOrder[side][U(place)];
    std::string last = x > 0 ? Trim(SidePlayer(p, side, x).LastName) : std::string();
    // Pads or cuts the name to 15 characters so the position column lines up: Smith gets ten
    // blanks after it.
    last.resize(15, ' ');
    lines.push_back(" " + std::to_string(place) + " " + last + PositionAbbreviation(g.BattingOrderPosition[side][U(place)]));
  }
  return lines;
}

// A line outside 1..9, the designated hitter's own place and the answer No all return 99. Nothing
// is changed here; the caller gets just the place.
int ChooseNewPitcherPlace(Program& p, int dhPlace, int line) {
  if (line < 1 || line > 9) return kNoNewPitcherPlace;
  if (line == dhPlace) {
    Show(p, "You must select a different location!", "You must select a different location!");
    return kNoNewPitcherPlace;
  }
  const bool yes = p.Prompt().Message("If the DH plays the field you will lose your DH, make this change?",
                                      "Play without a DH?", PromptButtons::YesNo,
                                      PromptIcon::Critical) == PromptAnswer::Yes;
  return yes ? line : kNoNewPitcherPlace;
}

bool PinchHitterAllowed(Program& p, bool dhRule) {
  GameState& g = *p.game;
  const int side = g.BattingSide;
  const int place = g.CurrentBattingPlace[side];
  // Place 1 can come up again in the first inning with nobody out, but by then nine men have
  // batted and at most three are on base, so runs have scored. The run test tells that turn from
  // the opening one.
  if (side == 1 && g.Inning == 1 && g.Outs == 0 && g.RunsBySide[side] == 0 && place == 1) {
    Show(p, "You may not pinch hit for the first batter!", "Invalid Choice!");
    return false;
  }
  // The designated hitter check is passed over when dhRule is off or the place is outside 1..9.
  if (!dhRule || place < 1 || place > 9 || !DhMustBatFirst(p, place)) return true;
  Show(p, kDhMustBatFirst, "Invalid Choice!");
  return false;
}

bool DhMustBatFirst(Program& p, int place) { return DhMustBat(p, p.game->BattingSide, place); }

}  // namespace bb

// The batter's game so far as the colour commentary recalls it: what he did in
// each inning is kept after every play, and when he comes up again his last trip,
// or now and then his whole game, is told.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/plays/pitch_events/pitch_wordings.h"
#include "engine/narration/colour_remarks.h"
#include "engine/narration/play_narration.h"
#include "platform/bytes/bytes.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

// Innings the recall keeps.
constexpr int kRecallInnings = 20;


bool BatterOnBase(const GameState& g, int batter) {
  for (int base = 1; base <= 3; ++base) {
    if (g.Runners.RunnerOnBase(base) == batter) return true;
  }
  return false;
}

// The batter's home runs of the season so far (playoff line in a playoff game).
int SeasonHomeRuns(Program& p, int side, int batter) {
  if (p.game->PlayoffGameFlag == "Y") {
    const PlayoffStatsRecord* r = GamePlayerPlayoff(p, side, batter);
    return r != nullptr ? r->PlayoffBattingLines[0].HomeRuns + r->PlayoffBattingLines[1].HomeRuns : 0;
  }
  return ReplayBatting(ColourPlayer(p, side, batter)).HomeRuns;
}

const char* PositionWord(int position) {
  static const char* const kWords[10] = {"", "the pitcher", "the catcher", "first", "second",
                                         "third", "short", "left", "center", "right"};
  return position >= 1 && position <= 9 ? kWords[position] : "";
}

// The stored home run as the recall tells it: "hit a solo home run(12) off Jones".
std::string HomeRunText(Program& p, int side, const HomeRunRecall& h) {
  std::string word = h.HomerWord ? "homer" : "home run";
  std::string kind = h.RunnersOn == 0   ? "solo " + word
                     : h.RunnersOn == 1 ? "two run " + word
                     : h.RunnersOn == 2 ? "three run " + word
                                        : std::string("grand slam");
  std::string distance = h.Distance > 424 ? std::to_string(h.Distance) + " foot " : std::string();
  std::string pitcher = TrimRight(ColourPlayer(p, side == 1 ? 2 : 1, h.Pitcher).LastName);
  return std::string(h.Blasted ? "blasted" : "hit") + " a " + distance + kind + "(" + std::to_string(h.SeasonCount) +
         ")" + " off " + pitcher;
}

// One inning of the recall: whether it is told; its words are written apart.
struct RecallLine {
  bool told = false;
  bool scored = false;  // " and scored" follows
};

// The code is one of the literal codes, each compared in place.
template <std::size_t... N>
bool CodeIn(const ResultCode& c, const char (&... codes)[N]) {
  return ((c == codes) || ...);
}

// The words of one inning's code after the name (step d), written over `words`, whose
// storage is kept from line to line; draws are made whether or not text is built.
RecallLine WordsFor(Program& p, const ResultCode& code, int inning, int side, int batter, bool full, int told,
                    bool text, std::string& words) {
  GameState& g = *p.game;
  RecallLine out;
  words.clear();
  int F = g.InningFielderLog.At(inning, side, batter);
  int Rbi = g.RbiInInning.At(inning, side, batter);
  int S = g.ScoredInInning.At(inning, side, batter);
  // The fielder's word is a literal: the words are written straight from it.
  const char* P = PositionWord(F);
  auto to = [&](const char* w) {
    words = w;
    if (F > 0) words.append(" to ").append(P);
  };
  out.scored = S == 1 && !(code == "HR");
  if (code == "GB" || code == "LO") {
    bool ground = code == "GB";
    int v = Roll(p, 10);
    out.told = true;
    if (!text) return out;
    // The trip's own text, kept when its play was told, is said in place of the words
    // drawn (their draw is made all the same).
    const std::string& ready = g.InningResultText.At(inning, side, batter);
    if (!TrimmedView(ready).empty()) {
      words = TrimmedRight(ready);
      return out;
    }
    const char* verb = ground ? (v <= 3 ? "grounded out" : "grounded") : (v <= 3 ? "lined out" : "lined");
    if (F > 0) to(verb);
    else words = ground ? "grounded out" : "lined out";
    return out;
  }
  if (code == "PO") {
    int v = Roll(p, 10);
    out.told = true;
    if (!text) return out;
    if (F > 0) to(v <= 3 ? "popped out" : v <= 6 ? "popped up" : "popped");
    else words = "popped out";
    return out;
  }
  if (code == "FO" || code == "FO-L+") {
    bool deep = code == "FO-L+";
    const char* verb = "hit a sacrifice fly";
    if (Rbi <= 0) verb = Roll(p, 10) <= 3 ? "flied out" : "flied";
    out.told = true;
    if (!text) return out;
    if (F > 0) {
      words.append(verb).append(" to ").append(deep ? "deep " : "").append(P).append(deep ? " field" : "");
    } else {
      words = "flied out";
    }
    return out;
  }
  if (code == "GB-FC") {
    int v = Roll(p, 10);
    out.told = true;
    words = v <= 3 ? "was safe on a fielder's choice" : "reached on a fielder's choice";
    return out;
  }
  if (code == "K") {
    out.told = true;
    words = "struck out";
    return out;
  }
  if (code == "W") {
    int v = Roll(p, 10);
    out.told = true;
    words = v == 1 ? "drew a walk" : v == 2 ? "drew a base on balls" : "walked";
    return out;
  }
  if (code == "HBP") {
    out.told = true;
    words = "was hit by a pitch";
    return out;
  }
  if (code == "HR") {
    out.told = true;
    if (text) words = HomeRunText(p, side, g.InningHomeRun.At(inning, side, batter));
    return out;
  }
  if (CodeIn(code, "GBE", "FOE", "POE", "LOE")) {
    out.told = S == 1 && (full || told <= Roll(p, 2));
    words = "reached on an error";
    return out;
  }
  const char* hit = code == "S" ? "single" : code == "D" ? "double" : code == "T" ? "triple" : nullptr;
  if (hit == nullptr) return out;
  bool allowed = false;
  if (code == "S") allowed = (full || told <= Roll(p, 3)) && (OneIn(p, 8) || Rbi > 0 || S == 1);
  else if (code == "D") allowed = (full || told <= Roll(p, 3) + 1) && (full || OneIn(p, 3) || Rbi > 0 || S == 1);
  else allowed = told <= Roll(p, 3) + 3 && (full || OneIn(p, 3) || Rbi > 0 || S == 1);
  if (!allowed || Rbi > 3) return out;
  out.told = true;
  if (Rbi == 0) {
    words = code == "S" ? "singled" : code == "D" ? "doubled" : "tripled";
  } else if (Rbi == 3) {
    words.append("cleared the bases with a ").append(hit);
  } else {
    bool knocked = Roll(p, 10) <= 3;
    if (Rbi == 1) words.append(knocked ? "knocked in a run with a " : "drove in a run with a ").append(hit);
    else words.append(knocked ? "knocked in two runs with a " : "drove in two with a ").append(hit);
  }
  return out;
}

}  // namespace

void RecordBatterResultForRecall(Program& p) {
  GameState& g = *p.game;
  int batter = g.BatterIndex;
  int side = g.BattingSide;
  if (batter <= 0 || batter > 100 || g.Inning > kRecallInnings || side < 1 || side > 2) return;
  ResultCode code = g.PlayResult;
  bool errorMade = g.play.FieldingErrorFlag == "Y";
  bool onBase = BatterOnBase(g, batter);
  if (g.PlayResult == "GB" && errorMade && onBase) code = "GBE";
  if (g.PlayResult == "FO" && g.HitDepth.rfind("L+", 0) == 0) code = "FO-L+";
  g.colour.LastInningBatted[static_cast<std::size_t>(side)][static_cast<std::size_t>(batter)] =
      static_cast<std::uint8_t>(g.Inning);
  if (g.PlayResult == "GB" && g.Outs < 3 && !errorMade && onBase) code = "GB-FC";
  g.InningResultCode.At(g.Inning, side, batter) = code;
  // The play's own words for his out, or none: a later trip of the same inning does
  // not keep an earlier one's.
  std::string& remark = g.InningResultText.At(g.Inning, side, batter);
  if (remark != g.play.BattedOutRemark) remark = g.play.BattedOutRemark;
  if (!(g.PlayResult == "HR")) return;
  HomeRunRecall h;
  h.HomerWord = OneIn(p, 3) ? 1 : 0;
  bool blastChance = OneIn(p, 3);
  bool far = g.play.HomeRunDistance > Roll(p, 20) + 400;
  h.Blasted = blastChance && far ? 1 : 0;
  h.Distance = static_cast<std::int16_t>(g.play.HomeRunDistance);
  h.RunnersOn = static_cast<std::uint8_t>(g.driver.PlayStartBases.Count());
  h.SeasonCount = static_cast<std::uint8_t>(std::min(SeasonHomeRuns(p, side, batter), 255));
  h.Pitcher = static_cast<std::uint8_t>(std::clamp(g.PitcherIndex, 0, 100));
  g.InningHomeRun.At(g.Inning, side, batter) = h;
}

void RecallBatterResults(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  int side = g.BattingSide;
  int batter = g.BatterIndex;
  if (g.colour.CatchUpAdvanceFlag == 1) return;
  int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  if (g.Inning >= Roll(p, 2) + 6 && margin >= Roll(p, 3) + 3) return;
  if (g.Inning >= Roll(p, 2) + 4 && margin >= Roll(p, 4) + 4) return;
  if (w.Count() >= Roll(p, 3) + 2) return;
  if (OneIn(p, 2) && RunnersOnBase(g) >= Roll(p, 2) + 1) return;
  if (batter <= 0 || batter > 100 || side < 1 || side > 2) return;
  auto s = static_cast<std::size_t>(side);
  auto b = static_cast<std::size_t>(batter);
  int last = g.colour.LastInningBatted[s][b];
  if (last == 0) return;

  // The first line told opens with his name, or "he" when the line before it begins
  // or ends with the batter's name (read now, before any line is added); the name is
  // written only if a line is told.
  bool sayHe = false;
  if (w.Text()) {
    const std::string_view current = TrimmedView(w.Current());
    const std::string_view bn = g.BatterName;
    sayHe = !bn.empty() && (current.starts_with(bn) || current.ends_with(bn));
  }
  auto opening = [&](std::string& text) {
    if (sayHe) text += "he ";
    else text.append(TrimmedRight(ColourPlayer(p, side, batter).LastName)).append(" ");
  };

  bool full = false;
  if (g.colour.FullRecapGiven[s][b] == 0 && g.Inning >= Roll(p, 3) + 4 && w.Count() <= Roll(p, 3)) {
    int pa = 0, onBase = 0;
    for (int i = 1; i <= std::min(g.Inning, kRecallInnings); ++i) {
      const ResultCode& c = g.InningResultCode.At(i, side, batter);
      if (c.empty()) continue;
      ++pa;
      if (CodeIn(c, "S", "W", "D", "T", "HR", "HBP")) ++onBase;
    }
    bool quiet = g.BasesOccupied.Empty() && g.Outs == 0 && g.InningRuns[s][static_cast<std::size_t>(InningRow(g.Inning))] == 0;
    full = OneIn(p, 10) || (OneIn(p, 3) && quiet) || onBase >= 2;
    if (full && pa >= Roll(p, 2) + 4) full = false;
  }

  int told = 0;
  for (int i = full ? 1 : last; i <= last; ++i) {
    const ResultCode& code = g.InningResultCode.At(i, side, batter);
    int whenDraw = 0;
    if (i == last && OneIn(p, 4)) whenDraw = Roll(p, 10);
    if (!full) {
      if (CodeIn(code, "K", "FO", "PO", "LO", "GB", "GB-FC", "GBE") && Roll(p, 10) < 9) continue;
      if (CodeIn(code, "S", "W", "HBP") && g.ScoredInInning.At(i, side, batter) == 0 &&
          g.RbiInInning.At(i, side, batter) == 0 && OneIn(p, 2)) {
        continue;
      }
    }
    std::string& words = g.caches.Of<std::string>(GameCache::kRecallWords);
    RecallLine line = WordsFor(p, code, i, side, batter, full, told, w.Text(), words);
    if (!line.told) continue;
    ++told;
    bool joined = full && i == last && told >= 2;
    if (!w.Text()) {
      w.AddJoined();
      continue;
    }
    // One text, written piece by piece into storage kept from line to line: "and "
    // first for a joined line, then the opening and the words, each trim reaching
    // back no further than that "and ".
    std::string& text = g.caches.Of<std::string>(GameCache::kRecallText);
    text.clear();
    if (joined) text = "and ";
    const std::size_t from = text.size();
    auto trimEnd = [&] {
      std::size_t end = text.size();
      while (end > from && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
      text.resize(end);
    };
    if (told == 1) opening(text);
    text += words;
    if (line.scored) {
      trimEnd();
      text += " and scored";
    }
    trimEnd();
    text += ' ';
    if (whenDraw >= 1) {
      text += whenDraw <= 2   ? "last at bat"
              : whenDraw == 3 ? "last trip to the plate"
              : whenDraw <= 6 ? "last time up"
              : whenDraw == 7 ? "last time"
                              : "his last trip";
    } else if (i == g.Inning) {
      text += "earlier this inning";
    } else {
      text += "in the ";
      text += OrdinalName(i);
    }
    w.AddJoined(text);
  }
  if (full) g.colour.FullRecapGiven[s][b] = 1;
}

}  // namespace bb

// The colour commentary before the pitch: the batter introduced at the start of
// his plate appearance (with the half-inning's opening remarks, a catcher's visit
// to the mound, his lineup spot, position, statistics, the game situation, his
// earlier trips, the man on deck and a few rare asides), or on the later pitches
// of a long plate appearance the count of pitches.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/session/game_options.h"
#include "engine/narration/colour_remarks.h"
#include "engine/narration/narration_tools.h"
#include "engine/narration/play_narration.h"
#include "platform/bytes/bytes.h"
#include "platform/text/trimmed.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

std::string N(long long n) { return std::to_string(n); }

constexpr int kMoundTripAnimation = 222;
constexpr int kMoundTripCue = 90;

// The rare asides name one invented player and four invented park-name prefixes.
constexpr const char* kRumouredPitcher = "Ezra Quillfeather";
constexpr const char* kFlightPathParks[4] = {"Harb", "Gull", "Tarm", "Wind"};

// Blanks trimmed from both ends, counted without copying.
std::size_t TrimmedLength(const std::string& s) {
  std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return 0;
  std::size_t z = s.find_last_not_of(' ');
  return z - a + 1;
}

// The code is one of the literal codes, each compared in place.
template <std::size_t... N>
bool CodeIn(const ResultCode& c, const char (&... codes)[N]) {
  return ((c == codes) || ...);
}

// The batter leads off the half-inning: nobody has finished a trip in it yet.
bool LeadsOff(const GameState& g) {
  return g.InningBatters[static_cast<std::size_t>(g.BattingSide)][static_cast<std::size_t>(InningRow(g.Inning))] == 0;
}

// The nickname rule: a nickname of more than three letters, 1 in 7, and the
// announcer favours the side or (home side) 1 in `homeOneIn`.
bool UseNickname(Program& p, int side, int index, int homeOneIn) {
  if (index < 1 || index > 100) return false;
  const std::string& nick = p.working->PlayerNickname[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)];
  if (TrimmedLength(nick) <= 3) return false;
  if (!OneIn(p, 7)) return false;
  return p.game->NarratorFavoredSide == side || (side == 2 && OneIn(p, homeOneIn));
}

std::string_view Nickname(Program& p, int side, int index) {
  return TrimmedView(p.working->PlayerNickname[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)]);
}

// ---- Later pitches: the count of pitches in a long plate appearance.
void TellPitchCount(Program& p, ColourWriter& w) {
  int n = std::max(1, p.game->picker.PaPitchCount - 1);
  if (!((n >= Roll(p, 5) + 10 && OneIn(p, 2)) || (n >= 8 && OneIn(p, 3)))) return;
  int v = Roll(p, 10);
  if (v <= 3) w.AddJoined(N(n + 1), "th pitch of the at bat coming up");
  else if (v == 4) w.AddJoined("pitch number ", N(n + 1), " coming up");
  else if (v <= 6) w.AddJoined(N(n), " pitch battle");
  else w.AddJoined(N(n), " pitch at bat");
  if (n >= Roll(p, 5) + 9 && OneIn(p, 3)) w.AddJoined("quite a battle!");
}

// ---- A catcher's visit to the mound.
void TellMoundVisit(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  int F = g.FieldingSide, B = g.BattingSide;
  int pitcher = g.PitcherIndex;
  if (pitcher < 1 || pitcher > 100) return;
  auto fs = static_cast<std::size_t>(F);
  auto pi = static_cast<std::size_t>(pitcher);
  int pitches = g.GamePitchCount[fs][pi];
  int* estimateOf = EstimatedPitchCountOf(p, F, pitcher);
  double estimate = estimateOf != nullptr ? *estimateOf : 0;
  int runners = static_cast<int>(g.BasesOccupied.Count());
  const ResultCode& before = g.driver.LastPlayResult;
  bool walkLike = CodeIn(before, "W", "WP", "BK");
  bool hitLike = CodeIn(before, "S", "D", "T", "HR");
  std::uint8_t& made = g.colour.MoundVisitMade[fs][pi];
  const bool rule = g.driver.options.LeagueRuleOptions[2] != 0;
  // Whether he goes: nothing else draws among these draws, made in one run.
  const bool visit = p.rng.InRun([&](auto& draws) {
    auto roll = [&](int n) { return RandomInt(draws, n); };
    bool go = false;
    if (g.Inning >= roll(3) + 2 && pitches > roll(20) + 10) {
      if (runners >= roll(3) && pitches + 5 + roll(15) > estimate) go = true;
      if (walkLike || hitLike) {
        if (roll(3) == 1 && runners >= roll(3) && pitches > (0.5 + 0.05 * draws.Uniform()) * estimate) go = true;
      }
    }
    if (roll(2) == 1 && runners <= roll(2) - 1) go = false;
    if (go && pitches > (0.5 + 0.05 * draws.Uniform()) * estimate && runners >= roll(2) + 1) {
      if (walkLike && roll(5) == 1) made = 0;
      else if (hitLike && roll(10) == 1) made = 0;
    }
    if (made == 1) go = false;
    if (g.Outs == 0 && g.InningRuns[static_cast<std::size_t>(B)][static_cast<std::size_t>(InningRow(g.Inning))] == 0 &&
        g.BasesOccupied.Empty()) {
      go = false;
    }
    if (go && rule && g.MoundVisitsLeft[fs] <= roll(3)) go = false;
    return go;
  });
  if (!visit) return;
  if (rule && g.MoundVisitsLeft[fs] > 0) --g.MoundVisitsLeft[fs];
  made = 1;
  int v = Roll(p, 10);
  const std::string& C = g.picker.OtherFielderName;
  const std::string& P = g.PitcherName;
  if (v <= 2) w.AddJoined(C, " out to visit ", P);
  else if (v <= 4) w.AddJoined(C, " to the mound");
  else if (v <= 6) w.AddJoined(C, " visiting ", P);
  else if (v == 7) w.AddJoined(C, " heads to the mound to chat");
  else if (v == 8) w.AddJoined(C, " out to chat with ", P);
  else w.AddJoined(C, " wants to talk with ", P);
  if (!LimitVideoExtrasOn(p)) CurrentLineData(p).LineAnimationCode = kMoundTripAnimation;
  if (F == 1) {
    CurrentLineData(p).LineSoundCue = kMoundTripCue;
    CurrentLineData(p).LineSoundVolume = 0.2 + 0.2 * UniformDraw(p);
  }
  bool ready = Roll(p, 10) <= 3;
  w.AddJoined(ready ? "now they're ready" : "now they're set");
}

// ---- The batter-up line.
// Its draws are all made first (no text draws), then each line is written once: a
// line a later step of the same remark writes over is still written, but empty.
void TellBatterUp(Program& p, ColourWriter& w, const BatterUp& b, std::string_view pitcherCalled) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  const std::string& B = b.called;
  const std::string_view P = pitcherCalled;
  bool add = w.Count() == 0 || w.CurrentLineLong();
  const int number = b.batter->UniformNumber;
  const bool leads = LeadsOff(g);
  int v = 0, variant = 0, u = 0, again = 0, variant143 = 0;
  bool reworded = false, numbered = false;
  // Nothing else draws among them: the remark's draws are made in one run.
  p.rng.InRun([&](auto& draws) {
    v = RandomInt(draws, 10);
    variant = v <= 3 || v >= 6 ? RollPhraseVariantFrom(draws) : 0;
    reworded = RandomInt(draws, 2) == 1;
    if (reworded) {
      u = RandomInt(draws, 10);
      again = u >= 7 ? RollPhraseVariantFrom(draws) : 0;
    }
    numbered = RandomInt(draws, 15) == 1 && number > 0 && number < 100;
    variant143 = leads ? RollPhraseVariantFrom(draws) : 0;
  });
  if (v >= 6 || (reworded && u == 1)) n.PitcherNamedFlag = 1;
  // The line the lead-off words replace: the full name's line, or the batter's line.
  const bool batterLineKept = !numbered && !leads;

  // The first line is added, or written over a short current line.
  auto first = [&](const auto&... pieces) {
    if (add) w.AddJoined(pieces...);
    else w.SetJoined(pieces...);
  };
  if (reworded || !batterLineKept) first();
  else if (v <= 3) first(B, " ", PhraseCellView(p, variant, 141, "now batting"));
  else if (v == 4) first(B, " steps in");
  else if (v == 5) first(B, " now batting");
  else first(B, " ", PhraseCellView(p, variant, 142, "steps in against"), " ", P);
  if (reworded) {
    if (!batterLineKept) w.SetJoined();
    else if (u == 1) w.SetJoined(B, " to face ", P);
    else if (u == 2) w.SetJoined(B, " digs in against ", P);
    else if (u == 3) w.SetJoined(B, " to the plate");
    else if (u == 4) w.SetJoined(B, " at the plate");
    else if (u == 5) w.SetJoined(B, " against ", P);
    else if (u == 6) w.SetJoined(B, " comes up against ", P);
    else w.SetJoined(B, " ", PhraseCellView(p, again, 142, "steps in against"), " ", P);
  }
  if (numbered) {
    w.SetJoined("now batting, number ", N(number));
    if (leads) w.AddJoined();
    else w.AddJoined(TrimmedView(b.batter->FirstName), " ", TrimmedView(b.batter->LastName));
  }
  if (leads) w.SetJoined(B, " ", PhraseCellView(p, variant143, 143, "will lead off the inning"));
}

void TellPinchHitter(Program& p, ColourWriter& w, const BatterUp& b) {
  GameState& g = *p.game;
  int v = Roll(p, 10);
  w.Set([&] { return g.BatterName + (v <= 3 ? " steps in to pinch hit" : " will pinch hit"); });
  const StatLine& pinch = b.batter->PinchBattingLine;
  int ab = pinch.AtBats, h = pinch.BaseHits, hr = pinch.HomeRuns;
  if (ab <= 0) return;
  std::string lead = OneIn(p, 2) ? "" : "he's ";
  bool asAverage = ab >= Roll(p, 10) + 10 && h > 0;
  if (asAverage) {
    int u = Roll(p, 10);
    lead = u <= 2 ? "he's batting " : u <= 4 ? "hitting " : u <= 6 ? "batting " : u <= 8 ? "" : "he's hitting ";
  }
  bool short_ = Roll(p, 10) <= 3;
  w.Add([&] {
    std::string figure = asAverage ? AverageText(static_cast<double>(h) / ab) : N(h) + " for " + N(ab);
    if (hr == 1) figure += " with a homer";
    else if (hr > 1) figure += " with " + N(hr) + " homers";
    return Trim(TrimRight(lead) + " " + figure) + (short_ ? " pinch hitting" : " as a pinch hitter");
  });
}

void TellLineupSpot(Program& p, ColourWriter& w, const BatterUp& b) {
  GameState& g = *p.game;
  if (g.Inning != 1 || b.place <= 1 || !OneIn(p, 3)) return;
  int v = Roll(p, 10);
  const std::string ord = b.place == 2 ? "2nd" : b.place == 3 ? "3rd" : N(b.place) + "th";
  const std::string& name = g.BatterName;
  if (v == 1) w.SetJoined("batting ", ord, ", here's ", name);
  else if (v == 2) w.SetJoined(name, " steps in, batting ", ord);
  else if (v == 3) w.SetJoined("batting ", ord, ", it's ", name);
  else if (v == 4) w.SetJoined("hitting ", ord, ", it's ", name);
  else if (v == 5) w.SetJoined("hitting ", ord, ", it will be ", name);
  else if (v == 6) w.SetJoined("in the ", ord, " spot, it's ", name);
  else w.SetJoined("hitting ", ord, ", here's ", name);
}

void TellPositionLine(Program& p, ColourWriter& w, const BatterUp& b) {
  static const char* const kPositions[10] = {"",          "pitcher",        "catcher",       "first baseman",
                                             "second baseman", "third baseman", "shortstop", "left fielder",
                                             "center fielder", "right fielder"};
  GameState& g = *p.game;
  if (!OneIn(p, 5)) return;
  int position = g.BattingOrderPosition[static_cast<std::size_t>(b.side)][static_cast<std::size_t>(b.place)];
  if (position < 1 || position > 9) return;
  w.SetJoined("the ", kPositions[position], ", ", g.BatterName, " steps in");
  if (LeadsOff(g)) {
    int variant = RollPhraseVariant(p);
    w.SetJoined(b.called, " ", PhraseCellView(p, variant, 143, "will lead off the inning"));
  }
}

void TellRumour(Program& p, ColourWriter& w, const BatterUp& b) {
  const PlayerRecord& r = *b.batter;
  if (!OneIn(p, 100) || r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed <= 10) return;
  if (BlockLine(r.SplitBattingLines, 1, kGameKind).AtBats != 0 || BlockLine(r.SplitBattingLines, 2, kGameKind).AtBats != 0) return;
  if (r.StatYear >= 1920 || Trim(r.FirstName) + " " + Trim(r.LastName) != kRumouredPitcher) return;
  int v = Roll(p, 10);
  w.Add([&] { return std::string(v <= 2 ? "rumor has it " : "rumored ") + Trim(r.LastName) + " threw a game last week"; });
}

void TellBuntRemark(Program& p, ColourWriter& w, const BatterUp& b) {
  GameState& g = *p.game;
  if (!OneIn(p, 3) || g.Inning <= Roll(p, 3) + 2 || std::abs(g.RunsBySide[1] - g.RunsBySide[2]) >= 3) return;
  if (g.Outs >= 2 || g.BasesOccupied.Empty() || b.batter->BuntSacRating < Roll(p, 3) + 107) return;
  int v = Roll(p, 10);
  if (v == 1) w.AddJoined(b.called, " bunts well");
  else if (v == 2) w.AddJoined(b.called, " may drop a bunt down");
  else if (v == 3) w.AddJoined(b.called, " may bunt here");
  else w.AddJoined(b.called, " is a good bunter");
}

void TellOnDeck(Program& p, ColourWriter& w, const BatterUp& b) {
  GameState& g = *p.game;
  if (!OneIn(p, 5)) return;
  int next = b.place >= 9 ? 1 : b.place + 1;
  int onDeck = g.BattingOrder[static_cast<std::size_t>(b.side)][static_cast<std::size_t>(next)];
  const PlayerRecord& r = ColourPlayer(p, b.side, onDeck);
  if (TrimmedLength(r.LastName) <= 2) return;
  int variant = RollPhraseVariant(p);
  int ifOn = g.Outs == 2 ? RollPhraseVariant(p) : 0;
  const std::string_view name = TrimmedView(r.LastName);
  const std::string_view deck = PhraseCellView(p, variant, 144, "is on deck");
  if (ifOn == 0) {
    w.AddJoined(name, " ", deck);
    return;
  }
  // The name and the on-deck words trimmed at their end, then the second phrase: an
  // on-deck phrase of nothing but blanks takes the blank before it with it.
  const std::string_view kept = TrimmedRight(deck);
  const std::string_view more = PhraseCellView(p, ifOn, 145, "if he gets on");
  if (kept.empty()) w.AddJoined(TrimmedRight(name), " ", more);
  else w.AddJoined(name, " ", kept, " ", more);
}

void TellAircraft(Program& p, ColourWriter& w, const BatterUp& b) {
  if (!OneIn(p, 10000) || b.batter->StatYear <= 1949) return;
  const auto& parks = p.catalog->BallparkTable;
  int park = GameParkNumber(p);
  if (park < 1 || static_cast<std::size_t>(park) >= parks.size()) return;
  std::string prefix = parks[static_cast<std::size_t>(park)].ParkName.substr(0, 4);
  if (std::none_of(std::begin(kFlightPathParks), std::end(kFlightPathParks),
                   [&](const char* k) { return prefix == k; })) {
    return;
  }
  int v = Roll(p, 10);
  w.Add([&] {
    return std::string(v <= 2 ? "aircraft overhead" : v <= 4 ? "plane overhead" : "plane flying overhead");
  });
  w.AddShort("..");
  w.Add([&] { return "now " + p.game->PitcherName + " is ready"; });
}

void TellShift(Program& p, ColourWriter& w, const BatterUp& b) {
  const PlayerRecord& r = *b.batter;
  if (!(OneIn(p, 3) || b.plateAppearancesToday == 1) || r.BatterType != 2) return;
  if (r.Bats == 'L' ? !OneIn(p, 3) : r.Bats == 'R' ? !OneIn(p, 6) : true) return;
  int v = Roll(p, 10);
  w.AddJoined(v == 1 ? "big shift for " : v == 2 ? "infield shift for " : "the shift is on for ", p.game->BatterName);
}

}  // namespace

BatterUp BatterDueUp(Program& p, bool withText) {
  GameState& g = *p.game;
  BatterUp b;
  b.side = g.BattingSide;
  b.fielding = g.FieldingSide;
  b.place = g.CurrentBattingPlace[static_cast<std::size_t>(b.side)];
  // The play's batter; the batting place's man only before one is set. (The play's
  // batter is never rewritten here: a pinch hitter sent in during the plate
  // appearance is in the order before he is at the plate.)
  b.index = g.BatterIndex > 0
                ? g.BatterIndex
                : g.BattingOrder[static_cast<std::size_t>(b.side)][static_cast<std::size_t>(std::clamp(b.place, 0, 10))];
  b.batter = GamePlayer(p, b.side, b.index);
  b.pitcher = GamePlayer(p, b.fielding, g.PlayerAtPosition[static_cast<std::size_t>(b.fielding)][1]);
  if (b.batter != nullptr) {
    b.today = TodayBatting(*b.batter);
    b.plateAppearancesToday = PlateAppearances(b.today);
  }
  if (withText) b.called = g.BatterName;
  return b;
}

void IntroduceBatter(Program& p) {
  GameState& g = *p.game;
  if (g.PickoffAttempts >= 1 || g.PitchApproach == "PICKOFF") return;
  // The batter's lines are read by the narrators after them, so they always hold
  // their text; the half-inning's remarks only when the play's lines are read.
  ColourWriter w(p, true);
  if (g.Balls + g.Strikes > 0 && g.PitchByPitchMode == 1) {
    TellPitchCount(p, w);
    return;
  }
  if (!(g.PitchByPitchMode == 1 || NarrationOf(p).FreshAtBatFlag == 1)) return;

  if (g.colour.StartersDone(g.BattingSide, g.Inning) == 0) {
    ColourWriter starters(p);
    IntroduceHalfInning(p, starters);
  }
  TellNoHitterWatch(p, w);

  int F = g.FieldingSide;
  int pitcher = g.PlayerAtPosition[static_cast<std::size_t>(F)][1];
  AssignLastName(p, g.PitcherName, F, pitcher);
  AssignLastName(p, g.picker.OtherFielderName, F, g.PlayerAtPosition[static_cast<std::size_t>(F)][2]);
  AssignLastName(p, g.BatterName, g.BattingSide, g.BatterIndex);
  // The name the lines call the batter by is set once, below.
  BatterUp b = BatterDueUp(p, false);
  bool pitcherNick = UseNickname(p, F, pitcher, 10);
  bool batterNick = UseNickname(p, g.BattingSide, g.BatterIndex, 50);
  // The names read in place: the nicknames and the names of the pitch stay put
  // while the batter is introduced.
  std::string_view pitcherCalled;
  if (w.Text()) {
    pitcherCalled = pitcherNick ? Nickname(p, F, pitcher) : std::string_view(g.PitcherName);
    b.called.assign(batterNick ? Nickname(p, g.BattingSide, g.BatterIndex) : std::string_view(g.BatterName));
  }
  if (b.batter == nullptr) return;

  TellMoundVisit(p, w);
  TellBatterUp(p, w, b, pitcherCalled);
  if (g.PinchHitterBatting == 1) {
    TellPinchHitter(p, w, b);
  } else {
    TellLineupSpot(p, w, b);
    TellPositionLine(p, w, b);
    TellRumour(p, w, b);
    TellSituationRemarks(p, w, b);
    TellBatterStatistics(p, w, b);
  }
  TellMonthRemark(p, w, b);
  RecallBatterResults(p, w);
  TellBuntRemark(p, w, b);
  TellOnDeck(p, w, b);
  TellCycleWatch(p, w, b);
  TellAircraft(p, w, b);
  TellShift(p, w, b);
}

}  // namespace bb

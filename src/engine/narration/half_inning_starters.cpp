// The colour commentator's remarks at the first plate appearance of a half-inning:
// the game's opening before its first batter, the park's seventh-inning stretch
// and entertainment, the extra-inning records, both bullpens running short, a
// starter who is off today, a complete game or shutout in the making, a long
// relief stint, a starter going back out, a pitchers' duel and the part of the
// order coming up.
#include <cstdlib>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/session/game_options.h"
#include "engine/session/ports/manager_port.h"
#include "engine/narration/colour_remarks.h"
#include "engine/narration/narration_tools.h"
#include "engine/narration/short_pickers.h"
#include "platform/bytes/bytes.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// ---- The park entertainment table (invented parks and names; a key is the first
//      five characters of the park's name and of its city, blanks kept).
enum class ParkShow : std::uint8_t { Polka, LineDance, Mascot, Entertainer, Singer };
struct ParkEntertainment {
  const char* key;
  ParkShow show;
  bool racing;        // the sixth-inning race of the two-park city's first park
  const char* name;   // the mascot, the entertainer or the park's announcer
};
constexpr ParkEntertainment kParkShows[] = {
    {"HarboPort ", ParkShow::Polka, true, ""},          {"LakesPort ", ParkShow::Polka, false, ""},
    {"PrairDusty", ParkShow::LineDance, false, ""},     {"Cedar Ridge", ParkShow::Mascot, false, "Boomer the Badger"},
    {"Old MMill ", ParkShow::Entertainer, false, "Professor Pennywhistle"},
    {"BayviSalt ", ParkShow::Singer, false, "Walt Trombley"},
};
// The guest singers of the last park after its announcer's seasons (row 25 stays
// silent; draws past 32 take row 33).
constexpr const char* kGuestSingers[33] = {
    "Ada Brightwater", "Cole Fenmore",   "Dina Harrow",    "Eli Crandall",   "Faye Morrow",    "Gus Pettibone",
    "Hale Winslow",    "Iris Calloway",  "Jed Ormsby",     "Kit Lanford",    "Lou Ashgrove",   "Mae Tolbert",
    "Ned Quarles",     "Opal Dunmore",   "Pru Halvorsen",  "Quin Ashby",     "Rex Delacourt",  "Sal Merriweather",
    "Tess Brookfield", "Uma Kettering",  "Vic Stanhope",   "Wren Holloway",  "Xan Pemberton",  "Yule Garrity",
    "",                "Zeke Marlowe",   "Bea Thornbury",  "Cal Whitlock",   "Dot Ravensworth", "Elm Castellan",
    "Flo Dunwiddie",   "Gil Harrowgate", "Hank Pellman"};

std::string Padded(const std::string& s, std::size_t width) {
  std::string out = s.substr(0, width);
  out.resize(width, ' ');
  return out;
}

const ParkEntertainment* ParkShowOf(Program& p) {
  const auto& parks = p.catalog->BallparkTable;
  int park = GameParkNumber(p);
  if (park < 1 || U(park) >= parks.size()) return nullptr;
  const BallparkRecord& r = parks[U(park)];
  std::string key = Padded(r.ParkName, 30).substr(0, 5) + Padded(r.ParkCity, 20).substr(0, 5);
  for (const ParkEntertainment& e : kParkShows) {
    if (key == Padded(e.key, 10)) return &e;
  }
  return nullptr;
}

int HomeSeason(Program& p) { return SideTeam(p, 2).TeamSeasonYear; }

// ---- The remarks.
void TellExtraInningRecords(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  if (g.Inning != 10 || g.BattingSide != 1) return;
  const auto& managers = p.directory->ManagerTable;
  int wins[3] = {0, 0, 0}, losses[3] = {0, 0, 0};
  for (int side = 1; side <= 2; ++side) {
    int team = SideTeamNumber(p, side);
    if (team < 0 || U(team) >= managers.size()) continue;
    wins[side] = managers[U(team)].ExtraInningWins;
    losses[side] = managers[U(team)].ExtraInningLosses;
  }
  int total = wins[1] + losses[1] + wins[2] + losses[2];
  if (total <= 0 || total >= 30) return;
  for (int side = 1; side <= 2; ++side) {
    w.Add([&] {
      std::string city = ColourCity(p, side);
      if (wins[side] + losses[side] == 0) return "first extra inning game for " + city;
      return city + " is " + std::to_string(wins[side]) + "-" + std::to_string(losses[side]) + " in extra innings";
    });
  }
}

void TellBullpensShort(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  bool chance = OneIn(p, 2);
  int need1 = Roll(p, 2) + 3, need2 = Roll(p, 2) + 3;
  if (!(chance && g.colour.LowOnPitchersSaid == 0 && g.Inning > 6 && g.PitchersUsedCount[1] >= need1 &&
        g.PitchersUsedCount[2] >= need2)) {
    return;
  }
  int left1 = p.Manager().RateAvailableSubstitutes(p, 1).AvailableRelievers;
  int left2 = p.Manager().RateAvailableSubstitutes(p, 2).AvailableRelievers;
  int max1 = Roll(p, 2), max2 = Roll(p, 2);
  if (left1 > max1 || left2 > max2) return;
  g.colour.LowOnPitchersSaid = 1;
  int v = Roll(p, 10);
  w.Add([&] { return std::string(v <= 3 ? "both teams low on pitchers" : "both teams low in the bullpen"); });
}

void TellPitcherOffToday(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  int F = g.FieldingSide, P = g.PitcherIndex;
  if (g.PlayoffGameFlag == "Y" || P < 1 || P > 100) return;
  if (p.working->DailyPitcherForm[U(F)][U(P)] >= 0) return;
  double x = UniformDraw(p);
  int* estimate = EstimatedPitchCountOf(p, F, P);
  int pitches = g.GamePitchCount[U(F)][U(P)];
  int least = Roll(p, 5) + 15;
  if (!(pitches > (0.2 + 0.3 * x) * (estimate != nullptr ? *estimate : 0) && pitches >= least)) return;
  int earned = PitcherEarnedRunsToday(p, F, P);
  int outs = PitcherOutsToday(p, F, P);
  StatLine allowed = CombinedLine(ColourPlayer(p, F, P).SplitPitchingLines, kGameKind);
  int a = Roll(p, 2), b = Roll(p, 2);
  bool struggling = (earned >= a + 3 && earned >= outs / 3.0) ||
                    (earned >= b + 2 && allowed.BaseHits + allowed.BasesOnBalls > 1.5 * outs / 3.0);
  if (!struggling || !OneIn(p, 2)) return;
  int v = Roll(p, 10);
  w.Add([&] { return PitcherOffTodayText(g.PitcherName, v); });
}

void TellCompleteGameWatch(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  int B = g.BattingSide, F = g.FieldingSide;
  if (g.PlayoffGameFlag == "Y" || g.PitchersUsedCount[U(F)] != 1 || g.Inning != 9) return;
  if (!(g.RunsBySide[U(B)] < g.RunsBySide[U(F)])) return;
  const PitchingTotalsLine& season = ColourPlayer(p, F, g.PitcherIndex).PitchingTotals[kReplayKind - 1];
  const std::string& X = g.PitcherName;
  if (g.RunsBySide[U(B)] > 0) {
    int n = season.CompleteGames + 1;
    int least = Roll(p, 5) + 1;
    bool half = OneIn(p, 2), third = OneIn(p, 3);
    bool told = (n == 1 && season.GamesPitched >= least) || (n >= 2 && n <= 6 && half) || (n >= 5 && third);
    if (!told) return;
    int v = Roll(p, 10);
    w.Add([&] {
      if (v <= 3) return X + " looking for his " + PlainOrdinal(n) + " complete game";
      if (v <= 5) return X + " working on complete game number" + Str(n);
      return X + " working on his " + PlainOrdinal(n) + " complete game";
    });
    return;
  }
  int n = season.Shutouts + 1;
  int v = Roll(p, 10);
  w.Add([&] { return X + (v <= 3 ? " looking for his " : " working on his ") + PlainOrdinal(n) + " shutout"; });
  if (g.HitsBySide[U(B)] == 0) w.Set([&] { return X + " is working on a no-hitter"; });
  if (F == 2 && OneIn(p, 2)) {
    w.Add([] { return std::string("getting a nice ovation"); });
    CurrentLineData(p).LineSoundCue = 63;
  }
}

void TellReliefInnings(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  int F = g.FieldingSide;
  if (g.PitchersUsedCount[U(F)] != 2) return;
  bool chance = OneIn(p, 2);
  int outs = PitcherOutsToday(p, F, g.PitcherIndex);
  int least = Roll(p, 6) + 6;
  if (!chance || outs < least || g.colour.ReliefInningsSaid != 0) return;
  g.colour.ReliefInningsSaid = 1;
  int k = outs / 3 + 1;
  int v = Roll(p, 10);
  const std::string& X = g.PitcherName;
  w.Add([&] {
    std::string ordinal = k == 3 ? std::string("3rd") : std::to_string(k) + "th";
    if (v <= 3) return ordinal + " inning in relief for " + X;
    if (v <= 5) return ordinal + " inning for " + X;
    return X + " begins his " + ordinal + " inning in relief";
  });
  int starter = g.PitchersUsedList[U(F)][1];
  int m = PitcherOutsCounted(p, F, starter) / 3;
  if (m > 3) return;
  int u = Roll(p, 10);
  std::string N = w.Text() ? LastNameOf(p, F, starter) : std::string();
  w.Add([&] {
    if (u <= 3) return "only" + Str(m) + " innings from " + N + " today";
    if (u <= 5) return "just" + Str(m) + " innings from " + N + " today";
    return "they only got" + Str(m) + " from " + N + " today";
  });
  if (m == 1) w.Set([&] { return "just an inning from " + N + " today"; });
}

void TellStarterBackOut(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  int F = g.FieldingSide, P = g.PitcherIndex;
  bool chance = OneIn(p, 2);
  int margin = Roll(p, 6) + 8;
  if (g.Inning < 5 || g.Inning > 8 || !chance || g.PitchersUsedCount[U(F)] != 1 || P < 1 || P > 100) return;
  int* estimate = EstimatedPitchCountOf(p, F, P);
  int left = (estimate != nullptr ? *estimate : 0) - g.GamePitchCount[U(F)][U(P)];
  if (left > margin) return;
  int v = Roll(p, 10);
  w.Add([&] {
    std::string back = v <= 3 ? " back out for the" : v == 4 ? " back for the" : " back on the mound for the";
    return g.PitcherName + back + Str(g.Inning) + "th";
  });
  int u = Roll(p, 10);
  w.Add([&] {
    return std::string(u <= 2 ? "should be his last inning" : u <= 4 ? "likely his last inning" : "probably his last inning");
  });
}

// The duel is told at most once a game.
void TellPitchersDuel(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  bool chance = OneIn(p, 2);
  int from = Roll(p, 3) + 5;
  if (!chance || g.Inning < from || g.PitchersUsedCount[1] != 1 || g.PitchersUsedCount[2] != 1) return;
  if (g.RunsBySide[1] >= 2 || g.RunsBySide[2] >= 2 || g.BattingSide != 1 || g.colour.PitchersDuelSaid != 0) return;
  g.colour.PitchersDuelSaid = 1;
  int v = Roll(p, 10);
  if (v <= 3) {
    w.Add([&] {
      return LastNameOf(p, 1, g.PlayerAtPosition[1][1]) + " and " + LastNameOf(p, 2, g.PlayerAtPosition[2][1]) + "..";
    });
    w.Add([] { return std::string("locked in a good one"); });
  } else {
    w.Add([] { return std::string("great pitchers duel so far"); });
  }
}

void TellLineupSpot(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  int from = Roll(p, 2) + 3;
  int within = Roll(p, 4) + 1;
  bool chance = OneIn(p, 3);
  if (g.Inning < from || std::abs(g.RunsBySide[1] - g.RunsBySide[2]) > within || !chance) return;
  int place = g.CurrentBattingPlace[U(g.BattingSide)];
  const char* text = nullptr;
  if (place == 1) text = "top of the order for ";
  else if (place == 3) {
    int v = Roll(p, 10);
    text = v <= 2 ? "heart of the order for " : v == 3 ? "middle of the order for " : "meat of the order for ";
  } else if (place == 7) {
    text = "bottom of the order for ";
  }
  if (text == nullptr) return;
  std::string line = w.Text() ? text + ColourCity(p, g.BattingSide) : std::string();
  w.Add([&] { return line; });
  if (OneIn(p, 3)) w.Set([&] { return TrimRight(line) + " in the " + OrdinalName(g.Inning); });
}

}  // namespace

void DescribeSeventhInningStretch(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  const ParkEntertainment* show = ParkShowOf(p);
  if (show == nullptr) return;
  bool quiet = g.BattingSide == 2 && g.InningRuns[2][U(InningRow(g.Inning))] == 0 && g.BasesOccupied.Empty() && g.Outs == 0;
  int season = HomeSeason(p);
  if (SeventhInningStretchOption(p) != 1) {
    if ((show->show == ParkShow::Polka || show->show == ParkShow::LineDance) && quiet && g.Inning == 7) {
      w.Add([] { return std::string("it's the seventh inning stretch"); });
      bool polka = show->show == ParkShow::Polka;
      w.Add([&] {
        return std::string(polka ? "and they're the 'Beer Barrel Polka'" : "and they're dancing 'Cotton Eye Joe'");
      });
    } else if (show->show == ParkShow::Mascot) {
      bool chance = OneIn(p, 10);
      int inning = Roll(p, 5) + 3;
      if (chance && season < 1983 && g.Inning == inning && quiet) {
        w.Add([&] { return std::string(show->name) + " is exciting the crowd!"; });
      }
    } else if (show->show == ParkShow::Entertainer) {
      bool chance = OneIn(p, 20);
      int inning = Roll(p, 5) + 3;
      if (chance && season >= 1940 && season <= 1949 && g.Inning == inning && quiet) {
        w.Add([&] { return std::string(show->name) + " is entertaining the fans"; });
      }
    } else if (show->show == ParkShow::Singer && season > 1985 && quiet && g.Inning == 7) {
      const char* singer = show->name;
      bool announcer = season <= 1999;
      if (!announcer) {
        int v = Roll(p, 100);
        singer = v <= 32 ? kGuestSingers[v - 1] : kGuestSingers[32];
      }
      if (!announcer && OneIn(p, 2)) singer = "";
      if (singer[0] != '\0') {
        w.Add([] { return std::string("'Take Me Out To The Ball Game' sung by"); });
        w.Add([&] { return std::string(singer); });
      }
    }
  }
  if (show->racing && quiet && g.Inning == 6) {
    w.Add([] { return std::string("here come the racing sausages!"); });
    int v = Roll(p, 8);
    w.Add([&] {
      return std::string(v <= 2 ? "the Italian" : v <= 4 ? "the bratwurst" : v <= 6 ? "the Polish" : "the hot dog") +
             " wins!";
    });
  }
}

void IntroduceHalfInning(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  if (g.Inning == 1 && g.BattingSide == 1 && g.Outs == 0 && g.RunsBySide[1] == 0 &&
      g.BatterIndex == g.BattingOrder[1][1] && StartOfGameCommentsOn(p)) {
    IntroduceGame(p, w);
  }
  g.colour.StartersDone(g.BattingSide, g.Inning) = 1;
  DescribeSeventhInningStretch(p, w);
  g.PitcherName = LastNameOf(p, g.FieldingSide, g.PlayerAtPosition[U(g.FieldingSide)][1]);
  TellExtraInningRecords(p, w);
  TellBullpensShort(p, w);
  TellPitcherOffToday(p, w);
  TellCompleteGameWatch(p, w);
  TellReliefInnings(p, w);
  TellStarterBackOut(p, w);
  TellPitchersDuel(p, w);
  TellLineupSpot(p, w);
}

}  // namespace bb

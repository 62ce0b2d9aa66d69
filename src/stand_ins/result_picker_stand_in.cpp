// Stand-in for the result picker until it is wired into the game: one plate
// appearance at a time from fixed league-average chances.
#include "stand_ins/result_picker_stand_in.h"

#include <array>

#include "app/program.h"
#include "engine/driver_tools.h"
#include "engine/forced_result.h"
#include "engine/game_state.h"
#include "engine/play_log.h"
#include "engine/play_state_reset.h"
#include "engine/random_draws.h"
#include "store/player_record.h"
#include "store/team_record.h"

namespace bb {

namespace {

struct Chance {
  const char* code;
  int perThousand;
};

// League-average outcomes of a plate appearance, per 1000.
constexpr std::array<Chance, 14> kChances = {{{"W", 85}, {"HBP", 10}, {"K", 200}, {"HR", 30}, {"T", 5},
                                              {"D", 45}, {"S", 145}, {"GB", 210}, {"FO", 140}, {"LO", 55},
                                              {"PO", 55}, {"GBE", 10}, {"WP", 7}, {"PB", 3}}};

// Walks the table, taking each share off the draw until what is left fits one. The shares add up
// to 1000, so the table settles each draw of 1 to 1000. A draw of 300 drops to 215 after "W", 205
// after "HBP" and 5 after "K", which fits the 30 of "HR".
std::string DrawCode(Program& p) {
  int n = RandomInt(p, 1000);
  for (const Chance& c : kChances) {
    if (n <= c.perThousand) return c.code;
    n -= c.perThousand;
  }
  return "GB";
}

// Codes without a range of their own, strikeouts and walks among them, still get a number from 1
// to 9.
int FielderFor(Program& p, const std::string& code) {
  if (code == "GB" || code == "GBE") return 2 + RandomInt(p, 4);  // 3..6
  if (code == "FO") return 6 + RandomInt(p, 3);                  // 7..9
  if (code == "PO") return 1 + RandomInt(p, 6);                  // 2..7
  return RandomInt(p, 9);
}

bool FacesBatter(const std::string& code) { return code != "WP" && code != "PB"; }

}  // namespace

void DrawPlayResult(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  RebuildBasesOccupied(g);
  d.PlayStartBases = g.BasesOccupied;
  d.PlayStartOuts = g.Outs;
  int bs = g.BattingSide, fs = g.FieldingSide;
  g.BatterIndex = g.BattingOrder[bs][g.CurrentBattingPlace[bs]];
  g.PitcherIndex = g.PlayerAtPosition[fs][1];
  for (int pos = 1; pos <= 9; ++pos) g.PlayStartFielders[pos] = g.PlayerAtPosition[fs][pos];
  // The play-start snapshots above are refreshed even when the game is over; nothing below runs
  // then.
  if (IsYes(p.session.GameOver)) return;
  if (g.PaBatter != g.BatterIndex || g.PaBatterSide != bs) {
    g.PaBatter = g.BatterIndex;
    g.PaBatterSide = bs;
  }
  g.PaRunnersScored = 0;
  for (int base = 1; base <= 3; ++base) {
    RunnerValues& v = g.Runners.slot[base];
    // Fills only an empty entry, so a runner put on by an earlier pitcher stays charged to that
    // one after a change.
    if (v.RunnerOnBase > 0 && v.RunnerPitcherOfRecord == 0) v.RunnerPitcherOfRecord = static_cast<std::uint8_t>(g.PitcherIndex);
  }
  d.BattingManagerKind = g.SideManagerKind[bs];
  d.FieldingManagerKind = g.SideManagerKind[fs];
  if (g.QuickPlayMode == 1) g.PitchByPitchMode = 0;
  p.session.GameUnderway = "Y";
  // Set to 1 rather than added to, because this runs on every play of the same game.
  if (g.PitcherIndex > 0) SidePlayer(p, fs, g.PitcherIndex).PitchingTotals[kGameKind - 1].GamesPitched = 1;
  if (g.PlayLogCount == 0) {
    g.PlayLogCount = 1;
    PlayLogEntry& header = CurrentPlayLogEntry(g);
    header = PlayLogEntry{};
    header.LogInning = 199;
    header.LogText = "1-" + Trim(SideTeam(p, 1).TeamCity);
  }
  ResetPlayState(p);
  // With no batter or no pitcher the play state has been reset, but no result is drawn and no log
  // entry is opened.
  if (g.BatterIndex <= 0 || g.PitcherIndex <= 0) return;
  g.PlayResult = DrawCode(p);
  g.play.FielderPosition = g.BallLocation = FielderFor(p, g.PlayResult);
  ApplyForcedResult(p);
  // Counted after the forced result, from the code then in place: 3 to 6 pitches when the batter
  // is faced, one for "WP" or "PB".
  int pitches = FacesBatter(g.PlayResult) ? 2 + RandomInt(p, 4) : 1;
  g.GamePitchCount[fs][g.PitcherIndex] = static_cast<std::int16_t>(g.GamePitchCount[fs][g.PitcherIndex] + pitches);
  OpenPlayLogEntry(p);
}

}  // namespace bb

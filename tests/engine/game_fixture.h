// A small game for the engine tests: two teams of twelve players in slots 1 and 2,
// set up by InitGameSession, with a batting order in which place k holds roster
// index k at position k (so roster index 1 pitches and bats first).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "program/working_set.h"
#include "support/test_program.h"

namespace bb::test {

// Keeps what the engine asked the screen to show.
class RecordingView : public GameView {
 public:
  bool shown = false;
  int resets = 0;
  std::vector<std::string> notices;
  std::vector<std::optional<std::string>> tickerTexts;
  bool Shown() const override { return shown; }
  void ResetForNewGame() override { ++resets; }
  void ShowTickerScore(const std::optional<std::string>& text) override { tickerTexts.push_back(text); }
  void ShowNotice(const std::string& text) override { notices.push_back(text); }
  int linesShown = 0;
  std::vector<std::string> markers;
  void ShowPlayByPlayLine() override { ++linesShown; }
  void PlaceBallMarker(const std::string& text) override { markers.push_back(text); }
};

inline const char* const kVisitorNames[] = {"",        "Abbott",   "Barlow", "Carver", "Dalton",  "Ellison", "Fenwick",
                                            "Garrick", "Holloway", "Ingram", "Jessup", "Kendall", "Lowell"};
inline const char* const kHomeNames[] = {"",       "Mercer",   "Nolan",     "Osgood", "Pruitt",   "Quade",  "Radley",
                                         "Sutter", "Tolliver", "Underhill", "Vance",  "Whitcomb", "Yardley"};
constexpr int kFixturePlayers = 12;

class GameFixture {
 public:
  explicit GameFixture(std::uint64_t seed = 12345, int visitor = 1, int home = 2) : tp(seed), p(tp.p()), g(*p.game) {
    auto view = std::make_unique<RecordingView>();
    this->view = view.get();
    p.SetView(std::move(view));
    if (p.directory->ManagerTable.size() < 241) p.directory->ManagerTable.resize(241);
    LoadTeams(visitor, home);
    InitGameSession(p);
    SetLineups();
    p.session.GameInProgress = "Y";
  }

  PlayerRecord& Player(int side, int idx) { return *GamePlayer(p, side, idx); }
  PlayerExtraRecord& Extra(int side, int idx) { return *GamePlayerExtra(p, side, idx); }
  PlayerVsTeamRecord& VsTeam(int side, int idx) { return *GamePlayerVsTeam(p, side, idx); }
  PlayoffStatsRecord& Playoff(int side, int idx) { return *GamePlayerPlayoff(p, side, idx); }

  // Replay and current-game lines of a player.
  const StatLine& BattingLine(int side, int idx, int split, int kind) {
    return BlockLine(Player(side, idx).SplitBattingLines, split, kind);
  }
  const PitchingTotalsLine& Pitching(int side, int idx, int kind) {
    return Player(side, idx).PitchingTotals[static_cast<std::size_t>(kind - 1)];
  }

  void LoadTeams(int visitor, int home) {
    p.working->SlotTeamNumber[1] = visitor;
    p.working->SlotTeamNumber[2] = home;
    for (int side = 1; side <= 2; ++side) {
      for (int i = 1; i <= kFixturePlayers; ++i) {
        PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(i)];
        r.LastName = side == 1 ? kVisitorNames[i] : kHomeNames[i];
        r.FirstName = "Pat";
        r.Bats = 'R';
        r.Throws = 'R';
        r.StatYear = 1990;
        r.StatLeague = 1;
        r.PlayerTeamNumber = static_cast<std::int16_t>(side == 1 ? visitor : home);
        r.PlayerRecordNumber = static_cast<std::int16_t>(side * 100 + i);
        r.BaseRunningRating = 5;
      }
    }
  }

  void SetLineups() {
    for (int side = 1; side <= 2; ++side) {
      for (int k = 1; k <= 9; ++k) {
        g.BattingOrder[side][static_cast<std::size_t>(k)] = k;
        g.BattingOrderPosition[side][static_cast<std::size_t>(k)] = k;
        g.PlayerAtPosition[side][static_cast<std::size_t>(k)] = k;
      }
      g.PitchersUsedList[side][1] = 1;
      g.PitchersUsedCount[side] = 1;
      g.SideManagerKind[side] = "C";
    }
    g.BatterIndex = 1;
    g.PitcherIndex = 1;
  }

  // The side now batting and the matchup of the play.
  void Bat(int battingSide, int batter, int inning = 1) {
    g.BattingSide = battingSide;
    g.FieldingSide = battingSide == 1 ? 2 : 1;
    g.Inning = inning;
    g.BatterIndex = batter;
    g.PitcherIndex = g.PlayerAtPosition[g.FieldingSide][1];
    g.PaBatter = batter;
  }

  // A runner on a base (0 = the batter before he reaches) charged to the pitcher
  // on the mound, his run earned unless `earned` is false.
  void PutRunner(int base, int idx, bool earned = true, int misplayBases = 0) {
    RunnerValues& v = g.Runners.slot[static_cast<std::size_t>(base)];
    v = RunnerValues{};
    v.RunnerOnBase = idx;
    v.RunnerPitcherOfRecord = static_cast<std::uint8_t>(g.PitcherIndex);
    v.RunnerEarnedPitcher = earned ? g.PitcherIndex : 0;
    v.RunnerMisplayBases = misplayBases;
    RebuildBases();
  }

  void RebuildBases() {
    g.BasesOccupied.Clear();
    for (int b = 1; b <= 3; ++b) {
      if (g.Runners.slot[static_cast<std::size_t>(b)].RunnerOnBase != 0) g.BasesOccupied.Add(b);
    }
  }

  // Starts a new play: the per-play flags and the score at its start.
  void NewPlay(const std::string& result) {
    g.play = PlayFlags{};
    g.PlayResult = result;
    g.ScoringSummaryText.clear();
    for (int side = 1; side <= 2; ++side) g.RunsAtPlayStart[side] = g.RunsBySide[side];
    for (int b = 1; b <= 4; ++b)
      g.RunnerAtPlayStart[static_cast<std::size_t>(b)] = g.Runners.slot[static_cast<std::size_t>(b)].RunnerOnBase;
    g.RunPostedThisPlay = {};
  }

  TestProgram tp;
  Program& p;
  GameState& g;
  RecordingView* view = nullptr;
};

}  // namespace bb::test

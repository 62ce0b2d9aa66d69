#include "engine/driver/play_state_reset.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "program/directory_state.h"
#include "program/program.h"
#include "engine/picker/draw_spread.h"
#include "engine/session/game_inputs.h"
#include "engine/session/team_lookups.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "program/random_draws.h"
#include "engine/session/weather.h"
#include "platform/bytes/bytes.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "engine/session/side_records.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"

namespace bb {
namespace {

// "DOME" in any case, read in place. Clearing a byte's case bit leaves 'D' only of
// 'D' and 'd' (and so for the other three letters), which are the only bytes a case
// fold turns into these capitals: one compare of the word, without a library call.
bool IsDome(const std::string& s) {
  if (s.size() != 4) return false;
  std::uint32_t word;
  std::memcpy(&word, s.data(), 4);
  std::uint32_t dome;
  std::memcpy(&dome, "DOME", 4);
  return (word & 0xDFDFDFDFu) == dome;
}

// What is cleared even when only chances are computed.
void ResetAlways(GameState& g) {
  if (g.Inning != 7) g.SeventhInningStretchFlag = 0;
  g.play.MarkerFielderSlot = 0;
  g.play.MatchupOverrideBatter = g.play.MatchupOverridePitcher = 0;
  g.play.MatchupOverrideBattingSide = g.play.MatchupOverrideFieldingSide = 0;
  g.play.PickoffLimitBalk = 0;
}

void SetPitcherBattingSlots(GameState& g) {
  for (int side = 1; side <= 2; ++side) {
    // The last place whose position is 1, looked for from the end.
    for (int place = 9; place >= 1; --place) {
      if (g.BattingOrderPosition[side][static_cast<std::size_t>(place)] == 1) {
        g.PitcherBattingSlot[side] = place;
        break;
      }
    }
  }
}

void TakeMatchupSnapshots(GameState& g) {
  g.PlayStartBatter = g.BatterIndex;
  g.PlayStartPitcher = g.PitcherIndex;
  g.PlayStartBattingSide = g.BattingSide;
  g.PlayStartFieldingSide = g.FieldingSide;
  g.PlayStartBattingOrder = g.BattingOrder;
  for (int side = 1; side <= 2; ++side) {
    for (std::size_t place = 1; place <= 9; ++place) {
      g.PlayStartOrderPositions[side][place] = g.BattingOrderPosition[side][place];
    }
  }
}

// A runner placed on second in extra innings is charged to the pitcher on
// the mound.
void ChargeGhostRunner(GameState& g) {
  RunnerValues& second = g.Runners.slot[2];
  if (g.Inning >= g.RegulationInnings + 1 && second.RunnerOnBase != 0 && second.RunnerPitcherOfRecord == 0) {
    second.RunnerPitcherOfRecord = static_cast<std::uint8_t>(std::clamp(g.PlayerAtPosition[g.FieldingSide][1], 0, 255));
  }
}

void MarkRunnersPlayed(Program& p, GameState& g) {
  for (std::size_t base = 1; base <= 3; ++base) {
    if (PlayerRecord* r = GamePlayer(p, g.BattingSide, g.Runners.slot[base].RunnerOnBase)) {
      r->BattingExtrasByKind[kGameKind - 1].GamesPlayed = 1;
    }
  }
}

// What a reversed call of the replay review restores.
void FillReviewSnapshot(Program& p, GameState& g) {
  ReviewSnapshot& r = g.Review;
  int B = g.BattingSide, F = g.FieldingSide;
  r = ReviewSnapshot{};
  r.Taken = true;
  r.Outs = g.Outs;
  r.Balls = g.Balls;
  r.Strikes = g.Strikes;
  r.Runs = g.RunsBySide[B];
  r.InningRuns = g.InningRuns[B][InningRow(g.Inning)];
  r.Hits = g.HitsBySide[B];
  r.Runners = g.Runners;
  r.CurrentBattingPlace = g.CurrentBattingPlace[B];
  r.ScoresheetCell = g.ScoresheetNotation.At(g.BattingOrderCycle[B], B, g.BatterIndex).substr(0, 30);
  bool playoff = g.PlayoffGameFlag == "Y";
  for (std::size_t place = 1; place <= 9; ++place) {
    int who = g.BattingOrder[B][place];
    for (int k = 0; k < 2; ++k) {
      auto& cell = r.BatterCounts[place][static_cast<std::size_t>(k)];
      if (playoff) {
        if (k != 0) continue;
        if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, B, who)) {
          cell = {po->PlayoffBattingLines[0].RunsBattedIn, po->PlayoffBattingLines[1].RunsBattedIn,
                  po->PlayoffBattingExtras.BatterRuns};
        }
      } else if (const PlayerRecord* pr = GamePlayer(p, B, who)) {
        int kind = k == 0 ? kReplayKind : kGameKind;
        cell = {BlockLine(pr->SplitBattingLines, 1, kind).RunsBattedIn,
                BlockLine(pr->SplitBattingLines, 2, kind).RunsBattedIn,
                pr->BattingExtrasByKind[static_cast<std::size_t>(kind - 1)].BatterRuns};
      }
    }
  }
  for (int pos = 1; pos <= 9; ++pos) {
    int who = g.PlayerAtPosition[F][static_cast<std::size_t>(pos)];
    for (int k = 0; k < 2; ++k) {
      auto& cell = r.FielderCounts[static_cast<std::size_t>(pos)][static_cast<std::size_t>(k)];
      if (playoff) {
        if (k != 0) continue;
        if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, F, who)) {
          const FieldingLine& f = po->PlayoffFieldingLines[static_cast<std::size_t>(pos - 1)];
          cell = {f.Putouts, f.Assists, f.DoublePlaysTurned,
                  po->PlayoffOutsAtPosition[static_cast<std::size_t>(pos - 1)]};
        }
      } else if (const PlayerRecord* pr = GamePlayer(p, F, who)) {
        int kind = k == 0 ? kReplayKind : kGameKind;
        const FieldingLine& f = pr->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, pos))];
        int outs = 0;
        if (const PlayerExtraRecord* x = GamePlayerExtra(p, F, who)) {
          outs = x->OutsAtPosition[static_cast<std::size_t>(k * 9 + pos - 1)];
        }
        cell = {f.Putouts, f.Assists, f.DoublePlaysTurned, outs};
      }
    }
  }
  for (int k = 0; k < 2; ++k) {
    auto& cell = r.PitcherCounts[static_cast<std::size_t>(k)];
    if (playoff) {
      if (k != 0) continue;
      if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, F, g.PitcherIndex)) {
        const PitchingTotalsLine& t = po->PlayoffPitchingTotals;
        cell = {t.PitcherRunsAllowed, t.EarnedRuns, t.OutsPitched};
      }
    } else if (const PlayerRecord* pr = GamePlayer(p, F, g.PitcherIndex)) {
      const PitchingTotalsLine& t =
          pr->PitchingTotals[static_cast<std::size_t>(k == 0 ? kReplayKind - 1 : kGameKind - 1)];
      cell = {t.PitcherRunsAllowed, t.EarnedRuns, t.OutsPitched};
    }
  }
}

// Teams 1..80 in use, read straight from the team table (a number past its end is
// not in use): counted before every play of the first inning.
void CountActiveTeams(Program& p, GameState& g) {
  const auto& teams = p.directory->TeamTable;
  const std::size_t last = std::min<std::size_t>(80, teams.empty() ? 0 : teams.size() - 1);
  int count = 0;
  for (std::size_t team = 1; team <= last; ++team) count += teams[team].TeamInUse == 1 ? 1 : 0;
  g.ActiveTeamCount = std::max(count, 8);
}

void RotatePresetLineups(Program& p, GameState& g) {
  for (int side = 1; side <= 2; ++side) {
    if (g.PresetLineupInUse[side] > 0) AdvancePresetRotation(p, SlotTeamNumberOf(p, side), g.PresetLineupInUse[side]);
  }
}

// The two rules read before every play are read from the record itself, without
// gathering all the game's rule facts (a text among them) twice a play.
void SettleColdRelievers(Program& p, GameState& g) {
  if (p.rules->LeagueRules.BullpenWarmUpRule == 0 || g.RainDelayFlag == 1 || g.RainDelaySide == g.FieldingSide ||
      g.PitcherEjected == "Y" || g.InjuryReplacementState > 0) {
    g.ColdRelieverPenalty = {0, 0, 0};
  }
}

void KeepStartingWeather(GameState& g) {
  if (g.StartTemperature != 0) return;
  g.StartTemperature = g.Weather.Temperature;
  g.StartWindSpeed = g.Weather.WindSpeed;
  g.StartWindDirection = g.Weather.WindDirection;
  g.StartPrecipitation = g.Weather.Precipitation;
  g.StartSky = g.Weather.SkyText;
}

// The weather changes at the start of about half the half-innings, never
// under a roof and never in the first inning or past the thirteenth or so.
void MaybeChangeWeather(Program& p, GameState& g) {
  if (g.QuickPlayMode == 1 || p.session.InternetClientFlag == "Y") return;
  if (RandomInt(p, 2) != 1) return;
  if (IsDome(g.Weather.Precipitation) || g.Inning <= 1) return;
  if (g.Inning > RandomInt(p, 5) + 13) return;
  if (g.Outs != 0 || g.Balls != 0 || g.Strikes != 0 || !g.BasesOccupied.Empty()) return;
  if (g.InningRuns[g.BattingSide][InningRow(g.Inning)] != 0) return;
  ApplyWeatherText(p);
}

// Before every pitch of a game on the screen: each name is trimmed into the storage
// its slot already has. Only the screen reads them, so a headless game keeps none.
void TakeFielderNames(Program& p, GameState& g) {
  if (!p.View().Shown()) return;
  for (std::size_t pos = 1; pos <= 9; ++pos) {
    const PlayerRecord* r = GameSideEntry(p.working->PlayerTable, g.FieldingSide, g.PlayerAtPosition[g.FieldingSide][pos]);
    std::string& name = g.FielderNames[pos];
    if (r == nullptr) {
      name.clear();
      continue;
    }
    const std::string& last = r->LastName;
    std::size_t end = last.size();
    while (end > 0 && (last[end - 1] == ' ' || last[end - 1] == '\0')) --end;  // as TrimRight
    name.assign(last, 0, end);
  }
}

// The batting order is the authority on who plays where, and every
// fielder is marked as having played his position today.
// The fielders are read before any mark is written, and each side's tables are
// found once: a mark is a byte, whose store the compiler must otherwise take to
// have changed the program's pointers and the fielders still to be read.
void PlaceFieldersFromOrder(Program& p, GameState& g) {
  WorkingSet& w = *p.working;
  for (std::size_t side = 1; side <= 2; ++side) {
    auto& at = g.PlayerAtPosition[side];
    for (std::size_t place = 1; place <= 9; ++place) {
      int pos = g.BattingOrderPosition[side][place];
      if (pos >= 1 && pos < 11) at[static_cast<std::size_t>(pos)] = g.BattingOrder[side][place];
    }
    const std::array<int, 11> fielders = at;
    auto& players = w.PlayerTable[side];
    for (int pos = 1; pos <= 9; ++pos) {
      const int who = fielders[static_cast<std::size_t>(pos)];
      if (who < 1 || who > kRosterPlaces) continue;
      players[static_cast<std::size_t>(who)].FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))]
          .GamesAtPosition = 1;
    }
    const int dh = fielders[10];
    if (dh >= 1 && dh <= kRosterPlaces) w.PlayerExtraTable[side][static_cast<std::size_t>(dh)].DhGames[1] = 1;
  }
}

}  // namespace

void TakeReviewSnapshot(Program& p) { FillReviewSnapshot(p, *p.game); }

int DrawReversalChance(Program& p) {
  // Drawn before every play: its few draws are made in one run over the stream.
  return p.rng.InRun([](auto& d) {
    int chance = 50 + DrawSpread(d, 30);
    if (RandomInt(d, 3) == 1) chance += DrawSpread(d, 30);
    if (RandomInt(d, 10) == 1) chance = RandomInt(d, 99);
    return std::clamp(chance, 1, 99);
  });
}

int NarratorFavoredSideFor(int biasSetting, const std::string& visitorKind, const std::string& homeKind) {
  if (biasSetting == 1) return 2;
  if (biasSetting == 2) {
    std::string pair = visitorKind + homeKind;
    if (pair == "CH") return 2;
    if (pair == "HC") return 1;
  }
  return 0;
}

void ResetPlayState(Program& p) {
  GameState& g = *p.game;
  ResetAlways(g);
  if (g.ChancesOnly == "Y") return;

  if (g.SideManagerKind[1] == "H" || g.SideManagerKind[2] == "H") g.HumanPlayedGame = 1;
  SetPitcherBattingSlots(g);
  TakeMatchupSnapshots(g);
  g.ScoringSummaryText.clear();
  // Made afresh in place: the play's flags are mostly numbers and short texts, which
  // a new set writes directly where copying one assigns every text in turn.
  std::destroy_at(&g.play);
  std::construct_at(&g.play);
  // The next inning's halves are still to be introduced (a resumed game may have
  // marked them).
  for (int side = 1; side <= 2; ++side) g.colour.StartersDone(side, g.Inning + 1) = 0;
  g.PlayStartLeader = g.LeadingSide;
  ChargeGhostRunner(g);
  MarkRunnersPlayed(p, g);
  std::copy_n(&g.PlayerAtPosition[g.FieldingSide][1], 9, &g.PlayStartFielders[1]);
  g.ReversalChance = DrawReversalChance(p);
  if (p.rules->LeagueRules.AllowReplayReviews == 1) FillReviewSnapshot(p, g);
  if (g.Inning == 1) CountActiveTeams(p, g);
  if (g.Inning >= 2) RotatePresetLineups(p, g);
  SettleColdRelievers(p, g);
  KeepStartingWeather(g);
  MaybeChangeWeather(p, g);
  g.LinePresentation.clear();
  // Play resumes: a pinch hitter sent up before it is no longer just sent.
  g.sound.PinchHitterJustSent = 0;
  for (int side = 1; side <= 2; ++side) g.RunsAtPlayStart[side] = g.RunsBySide[side];
  g.RainDelayFlag = 0;
  g.manager.PitchingChangePromptShown = 0;  // the consent question is put once a play
  g.manager.PinchHitPromptShown = 0;
  g.PitcherEjected = "N";
  g.EjectionThisPlay = "N";
  for (std::size_t base = 1; base <= 4; ++base) g.RunnerAtPlayStart[base] = g.Runners.slot[base].RunnerOnBase;
  TakeFielderNames(p, g);
  g.NarratorFavoredSide = NarratorFavoredSideFor(NarratorBiasSettingOf(p), g.SideManagerKind[1], g.SideManagerKind[2]);
  PlaceFieldersFromOrder(p, g);
  g.PitcherIndex = g.PlayerAtPosition[g.FieldingSide][1];
  if (g.PitcherIndex >= 1 && g.PitcherIndex <= kRosterSize) g.BullpenWarmState[g.FieldingSide][g.PitcherIndex] = 0;
  g.play.HomeRunDistance = 0;
}

}  // namespace bb

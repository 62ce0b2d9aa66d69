#include "engine/driver/play_start.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "program/program.h"
#include "engine/pitch/count_and_pitch_count.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/highlights.h"
#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/driver/play_state_reset.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "program/catalog_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"

namespace bb {

void SetPitchManagers(Program& p) {
  GameState& g = *p.game;
  int bs = g.BattingSide, fs = g.FieldingSide;
  const SettingsRecord& settings = p.settings->record;
  bool notOnline = g.InternetLocalSide == 0;
  g.driver.BattingManagerKind = g.SideManagerKind[bs];
  if (notOnline && settings.Get(setting::ComputerManagesOffenses) == 1 && g.SideManagerKind[fs] != "C") {
    g.driver.BattingManagerKind = "C";
  }
  g.driver.FieldingManagerKind = g.SideManagerKind[fs];
  if (notOnline && settings.Get(setting::ComputerManagesDefenses) == 1 && g.SideManagerKind[bs] != "C") {
    g.driver.FieldingManagerKind = "C";
  }
}

namespace {

std::string TrimmedName(const std::string& s) {
  std::size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}


// Whether any of n whole numbers is below zero: the sign bit of all of them or-ed
// together (nearly always none is, so every one is looked at).
bool AnyBelowZero(const int* values, std::size_t n) {
  int all = 0;
  for (std::size_t k = 0; k < n; ++k) all |= values[k];
  return all < 0;
}

// The bases a runner stands on.
void SetBasesOccupied(GameState& g) {
  Bases bases;
  for (int b = 1; b <= 3; ++b) {
    if (g.Runners.slot[static_cast<std::size_t>(b)].RunnerOnBase != 0) bases.Add(b);
  }
  g.BasesOccupied = bases;
}

int BatterDue(const GameState& g) {
  int side = g.BattingSide;
  int place = std::clamp(g.CurrentBattingPlace[side], 1, 10);
  return g.BattingOrder[side][static_cast<std::size_t>(place)];
}

int RunnersOn(const GameState& g) { return static_cast<int>(g.BasesOccupied.Count()); }

int InningRunsOf(const GameState& g, int side) { return g.InningRuns[side][static_cast<std::size_t>(InningRow(g.Inning))]; }

bool FirstPitchOfGame(const GameState& g) {
  return g.Inning == 1 && g.BattingSide == 1 && g.CurrentBattingPlace[1] == 1 && g.Outs == 0 &&
         InningRunsOf(g, 1) == 0 && g.BasesOccupied.Empty() && g.Balls == 0 && g.Strikes == 0;
}

// Every call, chances-only calls included.
void DeriveEveryCall(Program& p, bool full) {
  GameState& g = *p.game;
  SetBasesOccupied(g);
  if (full) {
    g.play.PriorResultCode.clear();
    g.driver.PlayStartBases = g.BasesOccupied;
    g.driver.PlayStartOuts = g.Outs;
  }
  g.BatterIndex = BatterDue(g);
  g.PitcherIndex = g.PlayerAtPosition[g.FieldingSide][1];
  // The runner an extra inning starts with is charged to the pitcher on the mound.
  if (p.rules->LeagueRules.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] == 1 &&
      g.Inning > g.RegulationInnings && g.Outs == 0 && g.BasesOccupied == Bases{2} && InningRunsOf(g, g.BattingSide) == 0) {
    g.Runners.slot[2].RunnerPitcherOfRecord = static_cast<std::uint8_t>(g.PitcherIndex);
  }
  // One copy of the nine fielders (a loop of stores would read the side again after each).
  std::copy_n(&g.PlayerAtPosition[g.FieldingSide][1], 9, &g.PlayStartFielders[1]);
  NormalisingSeason(g.GameEra, g.picker.NormYear, g.picker.NormLeague);
  g.picker.BallMiscueFlag = 0;
}

void StartsAndPlateAppearance(Program& p) {
  GameState& g = *p.game;
  if (g.Inning == 1 && g.BattingSide == 1 && g.CurrentBattingPlace[1] == 1) ClearStartersInjuryFlags(p);
  for (int side = 1; side <= 2; ++side) g.LeftOnBase[side] = std::max(g.LeftOnBase[side], 0);
  for (int b = 1; b <= 3; ++b) {
    RunnerValues& v = g.Runners.slot[static_cast<std::size_t>(b)];
    if (v.RunnerOnBase != 0 && v.RunnerPitcherOfRecord == 0) v.RunnerPitcherOfRecord = static_cast<std::uint8_t>(g.PitcherIndex);
  }
  g.PaRunnersScored = 0;

  if (FirstPitchOfGame(g)) g.StartsCredited = 0;
  if (g.StartsCredited != 1 && g.Inning == 1 &&
      (g.Outs > 0 || InningRunsOf(g, g.BattingSide) > 0 || !g.BasesOccupied.Empty())) {
    CreditGameStarts(p);
  }
  if (g.Outs == 0 && InningRunsOf(g, g.BattingSide) == 0 && g.Balls == 0 && g.Strikes == 0 && g.BasesOccupied.Empty()) {
    SnapshotHalfInningPositions(p);
  }
  int due = BatterDue(g);
  if (g.PaBatter != due || g.PaBatterSide != g.BattingSide) {
    g.PaBatter = due;
    g.PaBatterSide = g.BattingSide;
    g.PaRunnersScored = 0;
  }
  // A reliever's first pitch: he inherits the runners on base.
  int fs = g.FieldingSide;
  if (g.PitchersUsedCount[fs] > 1 && g.PlayoffGameFlag != "Y" && g.PitcherIndex > 0 &&
      g.GamePitchCount[fs][static_cast<std::size_t>(g.PitcherIndex)] == 0) {
    g.EnteredInRelief[fs][static_cast<std::size_t>(g.PitcherIndex)] = 1;
    if (PlayerExtraRecord* x = GamePlayerExtra(p, fs, g.PitcherIndex)) {
      x->InheritedRunners[0] = ClampToInt16(x->InheritedRunners[0] + RunnersOn(g));
      x->InheritedRunners[1] = static_cast<std::int16_t>(RunnersOn(g));
    }
  }
  if (g.QuickPlayMode == 0 ||
      (g.Inning >= g.RegulationInnings && (g.RunsBySide[1] != g.RunsBySide[2] || g.BattingSide == 2))) {
    ComputeGameDuration(p);
  }
}

void ManagersAndRunners(Program& p) {
  GameState& g = *p.game;
  int fs = g.FieldingSide;
  SetPitchManagers(p);
  g.GameDayNightNumber = g.GameDayNight == "N" ? 2 : 1;
  g.RunPostedThisPlay = {};

  // Earned-run pitchers of runners who reached cleanly.
  bool clean = g.InningErrors[fs][static_cast<std::size_t>(InningRow(g.Inning))] == 0 &&
               g.InningPassedBalls[fs][static_cast<std::size_t>(InningRow(g.Inning))] == 0;
  bool regulation = p.rules->LeagueRules.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] == 0 ||
                    g.Inning <= g.RegulationInnings;
  if (clean && regulation) {
    for (int s = 1; s <= 4; ++s) {
      RunnerValues& v = g.Runners.slot[static_cast<std::size_t>(s)];
      if (v.RunnerEarnedPitcher == 0) v.RunnerEarnedPitcher = v.RunnerPitcherOfRecord;
    }
  }
  if (g.RainDelaySide != 0 && g.RainDelaySide == fs &&
      (g.Balls > 0 || g.Strikes > 0 || g.Outs > 0 || !g.BasesOccupied.Empty() || InningRunsOf(g, g.BattingSide) > 0)) {
    g.RainDelaySide = 0;
  }
  if (g.PlayLogCount == 0) {
    g.PlayLogCount = 1;
    PlayLogEntry& header = CurrentPlayLogEntry(g);
    header = PlayLogEntry{};
    header.LogInning = 199;
    header.LogText = "1-" + TrimmedName(TeamCityOf(p, SlotTeamNumberOf(p, 1)));
  }
  g.picker.BallTravelDraw = RandomInt(p, 10);
  g.PitcherIndex = g.PlayerAtPosition[fs][1];
  if (g.PitcherIndex > 0 && g.GamePitchCount[fs][static_cast<std::size_t>(g.PitcherIndex)] == 0) {
    for (int i = 1; i <= 5; ++i) g.RecentPitchSpeeds[static_cast<std::size_t>(i)][fs] = 0;
  }

  // A runner who goes on his own, against poor odds or with good ones.
  g.driver.RunnerStealsOnOwn = 0;
  g.picker.TookOffOnOwn = 0;
  bool atBatMode = g.PitchByPitchMode == 0;
  if (RandomInt(p, 20) == 1 && g.TakeSign != 1 && !g.StealCalled && !g.driver.HitAndRunOn &&
      !g.driver.RunAndHitOn && g.play.PickoffThrowCalled == "N" && !g.BuntOn &&
      g.PlayResult != "PITCHOUT" && g.PlayResult != "PICKOFF" && g.Strikes < 2 && g.Balls < 3 &&
      g.BasesOccupied == Bases{1} && (RandomInt(p, 4) == 1 || atBatMode) && g.Inning <= RandomInt(p, 8)) {
    const PlayerRecord* runner = GamePlayer(p, g.BattingSide, g.Runners.slot[1].RunnerOnBase);
    int attempts = 0, speed = 0;
    if (runner != nullptr) {
      attempts = runner->BattingExtrasByKind[0].StolenBases + runner->BattingExtrasByKind[0].CaughtStealing;
      speed = runner->BaseRunningRating;
    }
    int chance = g.StealSuccessChance[1];
    if ((attempts >= RandomInt(p, 3) && chance < RandomInt(p, 20)) || speed >= RandomInt(p, 6) + 4) {
      if (chance < RandomInt(p, 25) + 25) {
        g.driver.RunnerStealsOnOwn = 1;
        g.StealCalled = true;
        g.RunnerGoing[1] = 1;
      }
    }
    if (g.driver.RunnerStealsOnOwn == 0 && chance > RandomInt(p, 30) + 30 && RandomInt(p, 10) == 1) {
      g.picker.TookOffOnOwn = 1;
      g.StealCalled = true;
      g.RunnerGoing[1] = 1;
    }
  }
}

void Pitchers(Program& p) {
  GameState& g = *p.game;
  int fs = g.FieldingSide;
  bool pastFirstPitch = g.Balls > 0 || g.Strikes > 0 || g.Outs > 0 || g.BattingSide == 2 || g.Inning > 1 ||
                        g.RunsBySide[1] + g.RunsBySide[2] > 0 || !g.BasesOccupied.Empty();
  if (g.PitchLimitsShifted == 0 && pastFirstPitch) {
    g.PitchLimitsShifted = 1;
    for (int side = 1; side <= 2; ++side) {
      int team = SlotTeamNumberOf(p, side);
      for (int idx = 1; idx <= kRosterPlaces; ++idx) {
        const PlayerRecord* r = GamePlayer(p, side, idx);
        if (r == nullptr || r->PlayerTeamNumber != team || idx == g.PlayerAtPosition[side][1]) continue;
        int* estimate = EstimatedPitchCountOf(p, side, idx);
        if (r->PitchingTotals[0].GamesStarted > 0 && estimate != nullptr && *estimate > 75) ShiftStarterPitchLimit(p, side, idx);
      }
    }
  }
  if (PlayerRecord* pitcher = GamePlayer(p, fs, g.PitcherIndex)) {
    pitcher->PitchingTotals[kGameKind - 1].GamesPitched = 1;
    g.picker.PitchCountBeforePitch = g.GamePitchCount[fs][static_cast<std::size_t>(g.PitcherIndex)];
  }
  // After the third out that errors allowed, runners charged to this pitcher are unearned.
  if (g.ErrorAdjustedOuts > 2) {
    for (int b = 1; b <= 3; ++b) {
      RunnerValues& v = g.Runners.slot[static_cast<std::size_t>(b)];
      if (v.RunnerOnBase != 0 && v.RunnerPitcherOfRecord != 0 && v.RunnerEarnedPitcher == g.PitcherIndex) {
        v.RunnerEarnedPitcher = 0;
      }
    }
  }
  if (g.PitcherIndex > 0 && g.GamePitchCount[fs][static_cast<std::size_t>(g.PitcherIndex)] == 0) {
    int used = g.PitchersUsedCount[fs];
    if (used > 1) {
      int previous = g.PitchersUsedList[fs][static_cast<std::size_t>(std::min(used - 1, kMaxPitchersUsed))];
      if (previous >= 1 && previous <= kRosterSize) {
        g.DepartureOuts[static_cast<std::size_t>(previous)] = g.Outs;
        g.DepartureAdjustedOuts[static_cast<std::size_t>(previous)] = g.ErrorAdjustedOuts;
      }
    }
    g.ErrorAdjustedOuts = g.Outs;
    for (RunnerValues& v : g.Runners.slot) v.RunnerMisplayBases = 0;
  }
  ++g.picker.PaPitchCount;

  // At the game's first plate appearances the usage tables are made non-decreasing.
  if (g.Inning == 1 && g.BattingSide == 1 && g.Outs == 0) {
    LeagueRulesRecord& rules = p.rules->LeagueRules;
    for (UsageLevelTable* t : {&rules.BattingUsageLevels, &rules.PitchingUsageLevels}) {
      for (std::size_t half = 0; half < 2; ++half) {
        for (std::size_t level = 1; level <= 10; ++level) {
          std::uint8_t& now = (*t)[half * 301 + level];
          now = std::max(now, (*t)[half * 301 + level - 1]);
        }
      }
    }
  }
}

// Whether AddLineupNote would keep a note that begins as `opening` does: not when
// the list is full, nor when a note already there has the same first seven letters.
bool LineupNoteWouldBeKept(const GameState& g, int side, std::string_view opening) {
  const int count = g.LineupChangeCount[side];
  if (count >= kMaxLineupChanges) return false;
  const std::string_view head = opening.substr(0, 7);
  for (int i = 1; i <= count; ++i) {
    if (std::string_view(g.LineupChangeText[side][static_cast<std::size_t>(i)]).substr(0, 7) == head) return false;
  }
  return true;
}

// The note of the substitute at roster place `who` (a pinch hitter or runner): his
// name, `verb`, then the name of the player he replaced (the side's roster player
// whose lineup code is one below his, the last such player) and the inning; names
// are taken by `name`. It is asked for before every pitch while he is in the game.
// Its first seven letters come from his own name alone, so once the list holds them
// (or is full) the roster is not searched for the player he replaced.
void NoteSubstitute(Program& p, int side, int who, std::string PlayerRecord::*name, const char* verb) {
  GameState& g = *p.game;
  const PlayerRecord* a = GamePlayer(p, side, who);
  if (a == nullptr) return;
  std::string note = TrimmedName(a->*name) + verb;
  if (!LineupNoteWouldBeKept(g, side, note)) return;
  const PlayerRecord* b = GamePlayer(p, side, ReplacedPlayer(p, side, who));
  if (b == nullptr) return;
  AddLineupNote(g, side, note + TrimmedName(b->*name) + " in the " + g.driver.InningLabel);
}

void PinchHitNote(Program& p) {
  GameState& g = *p.game;
  int bs = g.BattingSide;
  int place = std::clamp(g.CurrentBattingPlace[bs], 1, 10);
  if (g.BattingOrderPosition[bs][static_cast<std::size_t>(place)] != 11) return;
  NoteSubstitute(p, bs, g.BattingOrder[bs][static_cast<std::size_t>(place)], &PlayerRecord::LastName, " hit for ");
}

// Highest-value decision of the save and the hold for the leading side's pitcher.
void SaveAndHold(Program& p) {
  GameState& g = *p.game;
  int lead = g.LeadingSide;
  if (lead < 1 || lead > 2) return;
  int other = lead == 1 ? 2 : 1;
  int count = std::clamp(g.PitchersUsedCount[lead], 1, kMaxPitchersUsed);
  int current = g.PitchersUsedList[lead][static_cast<std::size_t>(count)];
  int margin = g.RunsBySide[lead] - g.RunsBySide[other];
  if (current == g.WinningPitcher) {
    g.SavePitcher = 0;
  } else {
    const PlayerRecord* pitcher = GamePlayer(p, lead, current);
    if (pitcher != nullptr && pitcher->PitchingTotals[kGameKind - 1].BattersFaced == 0) {
      int reg = g.RegulationInnings;
      bool save = (margin < 4 && g.Inning < reg) || (margin < 4 && g.Inning >= reg && g.Outs == 0) ||
                  (g.Outs == 0 && g.Inning == reg - 2) || (g.Inning == reg - 3 && margin < 7) ||
                  g.RunsBySide[lead] <= g.RunsBySide[other] + RunnersOn(g) + 2;
      if (save) g.SavePitcher = current;
      if (margin < 5) g.picker.CloseSaveEntry = 1;
    }
  }
  int mound = g.PlayerAtPosition[lead][1];
  if (g.RunsBySide[1] == g.RunsBySide[2] || g.SavePitcher != mound || g.SavePitcher == g.WinningPitcher) g.SavePitcher = 0;
  if (g.SavePitcher != 0 && margin < 4) {
    if (PlayerRecord* sp = GamePlayer(p, lead, g.SavePitcher)) sp->PitchingTotals[kGameKind - 1].Holds = 1;
  }
}

void PhraseSlots(Program& p) {
  PickerState& k = p.game->picker;
  // Each slot's variant is drawn now, in the slots' order; its text is taken from
  // the table only if the play's narration asks for it (PhraseSlotText). The score
  // of draws before every pitch is made in one run over the stream.
  p.rng.InRun([&k](auto& d) {
    auto fill = [&](int slot, int entry) {
      int v = RollPhraseVariantFrom(d);
      k.PendingPhrase[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(v << 8 | entry);
    };
    static constexpr int kSlots[][2] = {{1, 1},  {50, 10}, {5, 5},   {56, 11}, {6, 6},  {64, 12},
                                    {4, 4},  {43, 13}, {3, 3},   {30, 14}, {70, 15}, {7, 7},
                                    {78, 16}, {8, 8},  {89, 17}, {9, 9},   {90, 18}};
    for (const auto& s : kSlots) fill(s[0], s[1]);
    if (RandomInt(d, 2) == 1) {
      static constexpr int kMore[][2] = {{2, 128}, {1, 127}, {50, 10}, {5, 126}, {3, 125}};
      for (const auto& s : kMore) fill(s[0], s[1]);
    }
  });
}

}  // namespace

std::string& PhraseSlotText(Program& p, int slot) {
  PickerState& k = p.game->picker;
  const auto i = static_cast<std::size_t>(slot);
  std::string& text = k.PlayPhraseSlots[i];
  if (const std::uint16_t pending = k.PendingPhrase[i]; pending != 0) {
    k.PendingPhrase[i] = 0;
    const auto v = static_cast<std::size_t>((pending & ~kPendingPhraseTrimmed) >> 8);
    const auto entry = static_cast<std::size_t>(pending & 0xFF);
    const auto& table = p.catalog->PlayByPlayPhrase;
    if (v < table.size() && entry < table[v].size()) {
      const std::string& phrase = table[v][entry];
      if ((pending & kPendingPhraseTrimmed) != 0) {
        // Trailing blanks and zero bytes off, as a phrase line takes it.
        std::size_t end = phrase.size();
        while (end > 0 && (phrase[end - 1] == ' ' || phrase[end - 1] == '\0')) --end;
        text.assign(phrase, 0, end);
      } else {
        text = phrase;
      }
    } else {
      text.clear();
    }
  }
  return text;
}

int ReplacedPlayer(Program& p, int side, int substitute) {
  GameState& g = *p.game;
  const auto& codes = g.LineupSpotCode[side];
  const int code = codes[static_cast<std::size_t>(substitute)] - 1;
  const int team = SlotTeamNumberOf(p, side);
  // Asked before every pitch a substitute is in the game, and mostly nobody holds
  // the code: the last place that does is looked for from the end, each place's code
  // compared before its record is read.
  for (int idx = kRosterPlaces; idx >= 1; --idx) {
    if (codes[static_cast<std::size_t>(idx)] != code) continue;
    const PlayerRecord* r = GamePlayer(p, side, idx);
    if (r != nullptr && r->PlayerTeamNumber == team) return idx;
  }
  return 0;
}

void AddLineupNote(GameState& g, int side, const std::string& note) {
  int count = g.LineupChangeCount[side];
  for (int i = 1; i <= count && i <= kMaxLineupChanges; ++i) {
    if (g.LineupChangeText[side][static_cast<std::size_t>(i)].substr(0, 7) == note.substr(0, 7)) return;
  }
  if (count >= kMaxLineupChanges) return;
  g.LineupChangeCount[side] = count + 1;
  g.LineupChangeText[side][static_cast<std::size_t>(count + 1)] = note;
}

void NormalisingSeason(int gameEra, int& normYear, int& normLeague) {
  normYear = 0;
  normLeague = 1;
  if (gameEra > 1) {
    normYear = 1876 + (gameEra - 2) / 2;
    normLeague = gameEra % 2 == 0 ? 1 : 2;
  }
}

void SnapshotHalfInningPositions(Program& p) {
  GameState& g = *p.game;
  for (int place = 1; place <= 9; ++place) {
    g.picker.HalfInningStartPositions[g.BattingSide][static_cast<std::size_t>(place)] =
        g.BattingOrderPosition[g.BattingSide][static_cast<std::size_t>(place)];
  }
}

void ClearStartersInjuryFlags(Program& p) {
  GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side) {
    for (int place = 1; place <= 9; ++place) {
      int idx = g.BattingOrder[side][static_cast<std::size_t>(place)];
      if (idx >= 1 && idx <= kRosterSize) g.driver.InjuredInGame[side][static_cast<std::size_t>(idx)] = 0;
    }
    int pitcher = g.PlayerAtPosition[side][1];
    if (pitcher >= 1 && pitcher <= kRosterSize) g.driver.InjuredInGame[side][static_cast<std::size_t>(pitcher)] = 0;
  }
}

void CreditGameStarts(Program& p) {
  GameState& g = *p.game;
  bool playoff = g.PlayoffGameFlag == "Y";
  for (int side = 1; side <= 2; ++side) {
    for (int pos = 1; pos <= 10; ++pos) {
      int idx = g.PlayerAtPosition[side][static_cast<std::size_t>(pos)];
      g.StartsCredited = 1;
      PlayerRecord* r = GamePlayer(p, side, idx);
      if (r == nullptr) continue;
      if (pos == 10) {
        if (playoff) {
          if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, side, idx)) {
            AddSaturating(po->PlayoffDhStarts[0], 1);
            po->PlayoffDhStarts[1] = 1;
            po->PlayoffDhGames[1] = 1;
          }
        } else if (PlayerExtraRecord* x = GamePlayerExtra(p, side, idx)) {
          if (x->DhGamesStarted[0] > 200) x->DhGamesStarted[0] = 0;
          AddSaturating(x->DhGamesStarted[0], 1);
          x->DhGamesStarted[1] = 1;
          x->DhGames[1] = 1;
        }
      } else if (playoff) {
        if (PlayoffStatsRecord* po = GamePlayerPlayoff(p, side, idx)) {
          std::uint8_t& starts = po->PlayoffFieldingLines[static_cast<std::size_t>(pos - 1)].GamesStartedAtPosition;
          if (starts > 100) starts = 0;
          AddSaturating(starts, 1);
        }
      } else {
        FieldingLine& today = r->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kGameKind, pos))];
        if (today.GamesStartedAtPosition == 0) {
          std::uint8_t& season = r->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, pos))].GamesStartedAtPosition;
          if (season > 250) season = 0;
          AddSaturating(season, 1);
          today.GamesStartedAtPosition = 1;
        }
      }
      g.StartingPlayerAtPosition[side][static_cast<std::size_t>(pos)] = idx;
    }
  }
}

void ShiftStarterPitchLimit(Program& p, int side, int rosterIndex) {
  int* limit = PitchCountLimitOf(p, side, rosterIndex);
  int* estimate = EstimatedPitchCountOf(p, side, rosterIndex);
  if (limit == nullptr || estimate == nullptr) return;
  int d = *limit - 75;
  *limit = 75;
  int e = std::max(*estimate - d, 50);
  *estimate = static_cast<int>(RoundUpTo5(e));
}

void NotePinchRunners(Program& p) {
  GameState& g = *p.game;
  int bs = g.BattingSide;
  for (int place = 1; place <= 9; ++place) {
    if (g.BattingOrderPosition[bs][static_cast<std::size_t>(place)] != 12) continue;
    NoteSubstitute(p, bs, g.BattingOrder[bs][static_cast<std::size_t>(place)], &PlayerRecord::ShortName, " ran for ");
  }
}

void StartPlayWithoutBookkeeping(Program& p) {
  GameState& g = *p.game;
  if (g.ChancesOnly == "Y") return;
  SetBasesOccupied(g);
  g.driver.PlayStartBases = g.BasesOccupied;
  g.driver.PlayStartOuts = g.Outs;
  ResetPlayState(p);
}

bool RunPlayStartBookkeeping(Program& p) {
  GameState& g = *p.game;
  bool full = g.ChancesOnly != "Y";
  DeriveEveryCall(p, full);
  if (!full || g.play.MatchupOverrideBatter > 0 || g.play.MatchupOverridePitcher > 0) return true;

  StartsAndPlateAppearance(p);
  ManagersAndRunners(p);
  Pitchers(p);
  ResetPlayState(p);
  PinchHitNote(p);
  NotePinchRunners(p);
  g.HighlightMarked = "N";
  g.driver.FieldersCollided = "N";
  NoteHighlightSituation(p);
  if (p.session.GameOver == "Y") return false;
  if (g.QuickPlayMode != 1) {
    // Every place of a warmed-up bullpen is looked at before every pitch: the
    // working set's tables are read directly (sides 1-2, places 1..kRosterSize).
    // Most pitches have nobody warmed up, which one byte search tells; and with
    // the warm-up rule off everybody is, but hardly ever with an estimate below
    // zero, which the sign bit of all the estimates or-ed together tells.
    WorkingSet& w = *p.working;
    for (std::size_t side = 1; side <= 2; ++side) {
      const auto& warm = g.BullpenWarmState[side];
      if (std::memchr(&warm[1], 2, static_cast<std::size_t>(kRosterSize)) == nullptr) continue;
      const auto& estimates = w.EstimatedPitchCount[side];
      if (!AnyBelowZero(&estimates[1], static_cast<std::size_t>(kRosterSize))) continue;
      for (std::size_t idx = 1; idx <= static_cast<std::size_t>(kRosterSize); ++idx) {
        if (warm[idx] != 2) continue;
        int& estimate = w.EstimatedPitchCount[side][idx];
        if (estimate < 0) {
          estimate = 0;
          w.PitchCountLimit[side][idx] = 0;
        }
      }
    }
  }
  SaveAndHold(p);
  PhraseSlots(p);
  g.PlayContinuation = "N";
  g.play.ResolvingContinuation = "N";
  g.picker.ThirdRunnerGoes = Flag();
  g.play.FieldingErrorFlag = "N";
  g.BatterIndex = BatterDue(g);
  g.PitcherIndex = g.PlayerAtPosition[g.FieldingSide][1];
  return g.BatterIndex != 0 && g.PitcherIndex != 0;
}

}  // namespace bb

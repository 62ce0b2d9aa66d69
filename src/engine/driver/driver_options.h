// The league rules and game preferences the play driver reads, gathered in one
// place: the driver reads plain facts, and where they come from (the league rules
// record, the settings record) is settled here.
#pragma once

#include <array>
#include <cstdint>

namespace bb {

struct Program;

struct DriverOptions {
  // ---- Game preferences.
  int HumanSubsOnly = 0;
  int ComputerManagesOffenses = 0;
  int ComputerManagesDefenses = 0;
  int ComputerBaseStealing = 0;
  int ComputerGameSpeed = 0;  // 0 instant, 1 regular (plays shown)
  int BatterComments = 1;
  int NewPitcherComments = 1;
  int BaseRunnerSituation = 1;
  int InningRecap = 1;
  int PauseEachInningInSpectatorMode = 0;
  int TenMinuteTicker = 0;
  int VideoChalkboardOn = 0;  // the game screen shows the video chalkboard
  int PitchModeBasesEmptyInning = 0;  // 0 never, n from inning n on
  int PitchModeRunnersOnInning = 0;
  int PitchModeScoreWithin = 0;       // 0 any score, n within n runs

  // ---- League rules.
  int GameInningsRule = 9;  // innings of a regulation game (no rule of the league changes it)
  std::array<int, 184> LeagueRuleOptions{};  // byte 2 mound visits, 12 extra-inning runner, 177 doubleheader innings
  std::array<int, 53> LeagueRuleFlags{};
  int MaxPickoffAttemptsRule = 0;
  int NoPitchIntentionalWalkRule = 0;
  int BullpenWarmUpRule = 0;
  int AllowReplayReviews = 0;
  char MultiGameInjuriesRule = 'N';
  int OneGameInjuriesRule = 0;
  int MaximumInjuryLengthRule = 0;
  int UniversalDurabilityRule = 0;
  int UseTransactionDates = 0;
  int SuspensionsRule = 0;  // an ejected player may be suspended
  int PitcherAsDhRule = 0;
  int LeaguePitchModeRule = 0;
  int LeaguePitchModeBasesEmptyInning = 0;
  int LeaguePitchModeRunnersOnInning = 0;
  int LeaguePitchModeScoreWithin = 0;

  // ---- The rule bytes the two tables above were last widened from. The rules
  // rarely change during a game, so a refresh compares the bytes and widens only
  // when they differ; the tables start as zeros widened from zeros. The widened
  // tables are for reading: the rules record is where a rule is changed.
  std::array<std::uint8_t, 184> WidenedRuleOptions{};
  std::array<std::uint8_t, 53> WidenedRuleFlags{};
};

// Brings the driver's options up to date from the league rules and the settings;
// the driver calls it at the start of every play. A rule or preference changed
// between plays is read at the next.
void RefreshDriverOptions(Program& p);
// The league-rules part of the refresh.
void RefreshDriverRules(Program& p);

}  // namespace bb

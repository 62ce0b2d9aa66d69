#include "engine/session/game_session.h"
#include "engine/session/weather.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>

#include "store/league/data_folders.h"
#include "program/program.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "engine/session/game_inputs.h"
#include "engine/session/team_lookups.h"
#include "engine/session/game_state.h"
#include "engine/substitution/substitution.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/picker/matchup_memo.h"
#include "engine/picker/league_calibration.h"
#include "engine/pitch/pitch_mode.h"
#include "program/random_draws.h"
#include "engine/session/scoring/score_ticker.h"
#include "engine/session/scoring/current_game_lines.h"
#include "store/gameday/fielding_positions.h"
#include "store/gameday/game_day_derivations.h"
#include "store/gameday/game_day_inputs.h"
#include "store/catalog/park_config.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/league/roster_limits.h"
#include "program/working_set.h"
#include "platform/desktop/computer_date.h"

namespace bb {
namespace {

int LeagueOfTeam(int team) { return team >= 1 && team <= 40 ? 1 : 2; }

template <class Table>
void Empty(Table& t) {
  t = Table{};
}

// Each text emptied where it stands: a fresh table would make, move in and destroy
// every one of its strings.
template <class Texts>
void EmptyTexts(Texts& texts) {
  for (auto& row : texts) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(row)>, std::string>) row.clear();
    else EmptyTexts(row);
  }
}

// The computer manager's values start afresh with each game. Nearly all of their
// bytes are the kept bench profiles and bench ratings, and each of those is read
// only under its own mark (a side's team and roster, a profile's Made, a rating's
// Valid): dropping the marks forgets them as surely as emptying them, so only the
// rest is set back to its start.
void ForgetManagerScratch(ManagerScratch& m) {
  static_assert(std::is_trivially_copyable_v<ManagerScratch> && std::is_standard_layout_v<ManagerScratch>);
  constexpr std::size_t keptBegin = offsetof(ManagerScratch, Bench);
  constexpr std::size_t keptEnd = offsetof(ManagerScratch, RatingMemo) + sizeof(ManagerScratch::RatingMemo);
  static_assert(offsetof(ManagerScratch, RatingMemo) == keptBegin + sizeof(ManagerScratch::Bench),
                "the kept tables lie side by side, so every other value is reset");
  // The start values are fixed when the program is built, so the first game does not
  // make a whole fresh set of these large tables to copy from.
  static constinit const ManagerScratch fresh{};
  auto* to = reinterpret_cast<unsigned char*>(&m);
  const auto* from = reinterpret_cast<const unsigned char*>(&fresh);
  std::memcpy(to, from, keptBegin);
  std::memcpy(to + keptEnd, from + keptEnd, sizeof(ManagerScratch) - keptEnd);
  for (BenchProfiles& side : m.Bench) {
    side.Team = 0;
    side.RosterLoads = 0;
    side.OutfieldRule = false;
    for (BenchProfile& b : side.ByPlace) b.Made = false;
  }
  for (auto& ratings : m.RatingMemo)
    for (SubstituteRatingMemo& rating : ratings) rating.Valid = false;
}

// The flags that live for one game.
void ResetOneGameFlags(GameState& g) {
  g.RainDelayMinutes = 0;
  g.StartsCredited = 0;
  g.StealHeldThisPa = 0;
  g.NoJumpFlag = 0;
  g.HitAndRunMissed = 0;
  g.PitchoutsThisInning = g.PitchoutsThisBatter = 0;
  g.PickoffThrowsThisInning = g.PickoffThrowsThisBatter = 0;
  g.PitchoutsThisGame = g.PickoffThrowsThisGame = 0;
  g.PitchApproach = "NORMAL";
  g.SavedGameName.clear();
  g.SavedGameFilesExist = 0;
  g.DoubleheaderChecked = 0;
  g.ExtraInningHalf = 0;
  g.PinchHitterCandidate = g.PinchHitterCandidateSide = 0;
  g.PinchHitterBatting = 0;
  g.HumanPlayedGame = 0;
}

// The calibration factors start at "no correction".
void ResetCalibrationFactors(GameState& g) {
  g.PositionDoublePlayFactor.fill(1.0);
  for (auto& f : g.ReplayFactors) f.fill(1.0);
}

void ResetFieldingFactors(GameState& g) {
  g.PositionErrorFactor.fill(1.0);
  g.OutfieldPutoutFactors.fill(1.0);
  g.SacrificeHitFactor = g.FlyBallFactor = g.StealAttemptFactor = g.StealSuccessFactor = g.DoublePlayFactor = 1;
  g.OutfieldAssistFactor = 1;
}

// Day or night and the start time on the league's clock.
void SetStartTime(Program& p, GameState& g, int visitor, int home) {
  g.GameDayNightNumber = g.GameDayNight == "N" ? 2 : 1;
  g.GameStartTime = 100 * TeamFactsOf(p, home).TimeZone + (g.GameDayNightNumber == 2 ? 1900 : 1300);
  if (g.ScheduledGameFlag != "Y" || g.CurrentScheduleGame <= 0) return;
  ScheduleFacts game = ScheduleFactsOf(p, g.CurrentScheduleGame);
  if (game.GameOfDay == 2) {
    g.GameStartTime += 300;
    return;
  }
  // A night opener of a doubleheader starts an hour early. A day opener keeps its
  // time: the schedule's flag reads "D" or "N", never the value that moved it. Only
  // a night opener looks through the schedule for its second game.
  if (game.GameOfDay != 1 || !(g.GameDayNight == "N")) return;
  // The entries past the table read as empty, and an empty entry has no teams.
  const auto& table = p.calendar->ScheduleTable;
  const int count = std::min(ScheduledGameCount(p), static_cast<int>(table.size()) - 1);
  // Second games are few, so that is asked first.
  if (count < 1) return;
  const ScheduleGameRecord* const first = &table[1];
  const ScheduleGameRecord* const end = first + count;
  const ScheduleGameRecord* const self =
      g.CurrentScheduleGame <= count ? &table[static_cast<std::size_t>(g.CurrentScheduleGame)] : end;
  for (const ScheduleGameRecord* other = first; other < end; ++other) {
    if (other->GameNumberOfDay != 2 || other == self) continue;
    if (other->ScheduledMonth == g.ScheduleMonth && other->ScheduledDay == g.ScheduleDay &&
        other->GameTeamNumbers[1] == visitor && other->GameTeamNumbers[2] == home)
      g.GameStartTime -= 100;
  }
}

// What depends on both teams being loaded.
void PrepareTeams(Program& p, GameState& g, int visitor, int home) {
  Empty(g.PresetLineupInUse);
  g.TiedGameEdgeSide = 0;
  g.InningFielderLog.Clear();
  g.ScoredInInning.Clear();
  g.RbiInInning.Clear();
  g.InningResultCode.Clear();
  g.InningResultText.Clear();
  g.InningHomeRun.Clear();
  g.colour = ColourGameValues{};
  g.GameNoteCount = 0;
  Empty(g.GameNotes);
  g.AtBatChargedFor = 0;
  g.EjectionThisPlay = g.PitcherEjected = "N";
  Empty(g.EjectedFlag);
  Empty(g.OutOfGameFlag);
  g.pitchEvents = PitchEventGameValues{};
  g.hitGame = HitGameValues{};
  g.ZoomStopped = 1;

  SetStartTime(p, g, visitor, home);
  g.TickerClock = g.GameStartTime;
  if (p.session.GameKind != "E" && TenMinuteTickerOn(p)) LoadTickerForDay(p);
  g.TickerRunsAtLastWrite = 0;
  g.TickerHotBatterLine.clear();
  g.TickerHotPitcherLine.clear();

  ResetFieldingFactors(g);
  g.PitcherBackOnMound = 0;
  Empty(g.StartingPlayerAtPosition);
  Empty(g.EnteredInRelief);

  // The team's places, listed once for the game (the situational counts are emptied
  // for the same places).
  for (int slot = 1; slot <= 2; ++slot) {
    const SideTeamPlaces& team = TeamPlacesOfSide(p, slot);
    for (int k = 0; k < team.Count; ++k)
      RateFieldingPositionsKept(p, g.fieldingRatings, slot, team.Place[static_cast<std::size_t>(k)]);
  }
}

// The sound compatibility option.
void SetSoundCompatibilityForSystem(Program& p, const std::string& version) {
  bool oldWindows =
      version == "Windows XP" || version == "Windows 95" || version == "Windows 98" || version == "Windows 2000";
  if (!oldWindows) {
    SetSoundCompatibilityMode(p, 0);
  } else if (SoundCompatibilityMarkerOf(p) != 22) {
    SetSoundCompatibilityMode(p, 1);
  }
  SetSoundCompatibilityMarker(p, 22);
}

// The runner marks, the play's texts and the per-game presentation marks.
void ResetRunnerMarksAndTexts(GameState& g) {
  for (auto& s : g.Runners.slot) {
    s.RunnerPassedBallMark = 0;
    s.RunnerMisplayBases = 0;
  }
  Empty(g.RunPostedThisPlay);
  Empty(g.DepartureOuts);
  Empty(g.DepartureAdjustedOuts);
  g.ScoringSummaryText.clear();
  g.FoulErrorExtendedAtBat = 0;
  Empty(g.PlayingHurt);
  Empty(g.PinchRunnerAnnounced);
  Empty(g.PassedBallMarkAtPlayStart);
  Empty(g.PitcherOfRecordAtPlayStart);
  Empty(g.EarnedPitcherAtPlayStart);
  g.GameDurationHours = 0;
  g.HalfInningHitBatsmen = 0;
  g.OutfieldDefense = "NORMAL";
  Empty(g.RecentPitchSpeeds);
}

// The playoff figures at the start of the game, so the difference is the
// player's line in this game.
void KeepPlayoffStartFigures(Program& p, GameState& g) {
  if (g.PlayoffGameFlag != "Y") {
    g.PlayerPlayoffStartTable.Empty();
    return;
  }
  for (int slot = 1; slot <= 2; ++slot) {
    for (int i = 1; i <= kRosterSize; ++i) {
      PlayoffStatsRecord& start = g.PlayerPlayoffStartTable[slot][i];
      const PlayoffStatsRecord* now = GamePlayerPlayoff(p, slot, i);
      if (now != nullptr) start = *now;
      else start = PlayoffStatsRecord{};
    }
  }
}

// The league calibration pass.
void MaybeCalibrate(Program& p, GameState& g) {
  int d1 = RandomInt(p, 5);
  int d2 = RandomInt(p, 5);
  int visitor = SlotTeamNumberOf(p, 1), home = SlotTeamNumberOf(p, 2);
  TeamFacts v = TeamFactsOf(p, visitor), h = TeamFactsOf(p, home);
  int league = CalibrationLeagueOf(visitor, home);
  if (p.session.GameKind == "E") return;
  if (v.ReplayWins + v.ReplayLosses < d1 || h.ReplayWins + h.ReplayLosses < d2) return;
  if (IsProjectionFolder(p.folders.ActiveLeagueFolder.native())) return;
  if (g.RealSeasonRosters != 1 || league == 0) return;
  CalibrateLeagueFactors(p, league);
}

// Balls and strikes of the old rules.
void SetBallsAndStrikes(Program& p, GameState& g) {
  g.BallsForWalk = 4;
  g.StrikesForStrikeout = 3;
  if (g.GameEra > 1) std::tie(g.BallsForWalk, g.StrikesForStrikeout) = OldBallStrikeRules(EraSettingSeason(g.GameEra));
  int y1 = TeamFactsOf(p, SlotTeamNumberOf(p, 1)).SeasonYear;
  int y2 = TeamFactsOf(p, SlotTeamNumberOf(p, 2)).SeasonYear;
  if (g.GameEra == 0 && y1 == y2 && y1 < 1889) std::tie(g.BallsForWalk, g.StrikesForStrikeout) = OldBallStrikeRules(y1);
}

// Every player's current-game lines start at zero. Clearing the
// current-game set of every place of both slots empties the games played and the
// games at each position with the rest of those lines, so each record is visited once.
void ZeroCurrentGameLines(Program& p) {
  p.working->StatSet = 3;
  for (int slot = 1; slot <= 2; ++slot) {
    for (int i = 1; i <= kRosterSize; ++i) ClearCurrentGameLines(p, slot, i);
  }
}

// The situational counts of the game. A count is written only for a player
// of the game, and read only for a place of the side's slot team (the box score and
// the season's posting walk those places, the play its own players), which a general
// manager's moves never change. So each game empties the counts of its teams' places
// alone: a place off both teams is read by no game until a game whose team holds it,
// and that game empties it first.
using SideCounts = BySideRoster<int>;
constexpr SideCounts SituationalCounters::*kSituationalTables[] = {
    &SituationalCounters::GamePinchAtBats, &SituationalCounters::GameClutchAtBats,
    &SituationalCounters::GameRispAtBats, &SituationalCounters::GameTwoOutRispAtBats,
    &SituationalCounters::GameLoadedAtBats, &SituationalCounters::GamePinchRbi,
    &SituationalCounters::GameClutchRbi, &SituationalCounters::GameRispRbi,
    &SituationalCounters::GameTwoOutRispRbi, &SituationalCounters::GameLoadedRbi,
    &SituationalCounters::GameStolenBases, &SituationalCounters::GameCaughtStealing,
    &SituationalCounters::GamePitcherPickoffs, &SituationalCounters::GameCatcherPickoffs,
    &SituationalCounters::GamePinchWalks, &SituationalCounters::GameClutchWalks,
    &SituationalCounters::GamePinchStrikeouts, &SituationalCounters::GameClutchStrikeouts,
    &SituationalCounters::GamePinchHitByPitch, &SituationalCounters::GameClutchHitByPitch,
    &SituationalCounters::GameReachedOnInterference, &SituationalCounters::GameCatcherInterferences,
    &SituationalCounters::GamePinchHits, &SituationalCounters::GameRispHits,
    &SituationalCounters::GameTwoOutRispHits, &SituationalCounters::GameLoadedHits,
    &SituationalCounters::GamePinchDoubles, &SituationalCounters::GamePinchTriples,
    &SituationalCounters::GamePinchHomeRuns, &SituationalCounters::GameClutchDoubles,
    &SituationalCounters::GameClutchTriples, &SituationalCounters::GameClutchHomeRuns,
    &SituationalCounters::GameRispHomeRuns, &SituationalCounters::GameTwoOutRispHomeRuns,
    &SituationalCounters::GameLoadedHomeRuns, &SituationalCounters::GameClutchHits,
    &SituationalCounters::GameClutchPitchingAtBats, &SituationalCounters::GameClutchPitchingHits,
    &SituationalCounters::GameClutchPitchingDoubles, &SituationalCounters::GameClutchPitchingTriples,
    &SituationalCounters::GameClutchPitchingHomeRuns, &SituationalCounters::GameClutchPitchingRbi
};
static_assert(sizeof(SituationalCounters) == std::size(kSituationalTables) * sizeof(SideCounts),
              "every situational count is in the table of counts emptied at a game's start");

void EmptySituationalCounts(Program& p, GameState& g) {
  for (int side = 1; side <= 2; ++side) {
    const SideTeamPlaces& team = TeamPlacesOfSide(p, side);
    if (team.Count == 0) continue;
    // The places are listed in roster order and a team's stand close together: the
    // span from the first to the last is emptied in one stretch a table.
    const std::size_t first = team.Place[0];
    const std::size_t end = static_cast<std::size_t>(team.Place[static_cast<std::size_t>(team.Count - 1)]) + 1;
    const auto s = static_cast<std::size_t>(side);
    for (SideCounts SituationalCounters::*table : kSituationalTables) {
      ByRoster<int>& counts = (g.Situational.*table)[s];
      std::fill(counts.begin() + static_cast<std::ptrdiff_t>(first), counts.begin() + static_cast<std::ptrdiff_t>(end), 0);
    }
  }
}

// The count, the score, the lineups and the play.
void ResetScoreAndLineups(Program& p, GameState& g) {
  g.TakeSign = 0;
  g.play.ForceRbiCredit = 0;
  g.Balls = g.Strikes = 0;
  g.CurrentBattingPlace = {0, 1, 1};
  g.Outs = 0;
  g.ErrorAdjustedOuts = 0;
  g.LeadingSide = g.TrailingSide = 0;
  g.WinningPitcher = g.LosingPitcher = g.SavePitcher = 0;
  g.play.ErrorRunnerBase = 0;
  g.play.ErrorGaveNoExtraBase = "N";

  Empty(g.SideManagerKind);
  // Runner tables are emptied, but each runner's scored flag stays as it was.
  for (auto& s : g.Runners.slot) {
    int scored = s.RunnerScoredFlag;
    s = RunnerValues{};
    s.RunnerScoredFlag = scored;
  }
  g.Runners.RunnersPastPlate.clear();
  Empty(g.RunnerGoing);
  Empty(g.LeftOnBase);
  Empty(g.SideDoublePlays);
  Empty(g.BattingOrderPosition);
  Empty(g.BattingOrder);
  Empty(g.InningBatters);
  Empty(g.InningPassedBalls);
  Empty(g.InningHits);
  Empty(g.InningErrors);
  Empty(g.ErrorsBySide);
  Empty(g.HitsBySide);
  Empty(g.InningRuns);
  Empty(g.RunsBySide);
  Empty(g.SubstitutionMark);
  Empty(g.BattingSlotPlayerCount);
  Empty(g.LineupSpotCode);
  Empty(g.PlayerAtPosition);
  Empty(g.PitchersUsedList);

  g.play.FieldingErrorFlag = "N";
  g.PitchersUsedCount = {0, 1, 1};
  g.PitcherIndex = g.BatterIndex = 0;
  g.WinningRunNote.clear();
  g.StealCalled = g.BuntOn = g.IntentionalWalkOn = false;
  g.PlayResult = "GAME-NOT-STARTED";
  p.session.GameOver = "N";
  g.GamePosted = "N";
  g.TeamTotalsCredited = {};
  p.session.GameUnderway = "N";
  g.QuickPlayMode = 0;
}

}  // namespace

std::pair<int, int> OldBallStrikeRules(int y) {
  if (y == 1880) return {8, 3};
  if (y >= 1881 && y <= 1883) return {7, 3};
  if (y >= 1884 && y <= 1885) return {6, 3};
  if (y == 1886) return {5, 3};
  if (y == 1887) return {5, 4};
  if (y == 1888) return {5, 3};
  return {4, 3};
}

int EraSettingSeason(int gameEra) { return 1876 + (gameEra - 2) / 2; }

std::string DesignatedHitterRule(int visitingTeam, int homeTeam, const int leagueUsesDh[3],
                                 const std::string& interleagueDh, int homeTeamDhRule) {
  int lv = LeagueOfTeam(visitingTeam), lh = LeagueOfTeam(homeTeam);
  std::string dh = "N";
  if (lv != lh) {
    if (interleagueDh == "Y" && leagueUsesDh[lh] == 1) dh = "Y";
  } else if (leagueUsesDh[lh] == 1) {
    dh = "Y";
  }
  if (homeTeamDhRule == 1) dh = "N";
  if (homeTeamDhRule == 2) dh = "Y";
  return dh;
}

int CalibrationLeagueOf(int visitingTeam, int homeTeam) {
  if (visitingTeam >= 1 && visitingTeam <= 40 && homeTeam <= 40) return 1;
  if (visitingTeam >= 41 && visitingTeam <= 80 && homeTeam > 40) return 2;
  return 0;
}

bool IsProjectionFolder(std::string_view folder) {
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.remove_suffix(1);
  static constexpr std::string_view kEnding = "projection";
  if (folder.size() < kEnding.size()) return false;
  std::string_view tail = folder.substr(folder.size() - kEnding.size());
  // Asked at every play of a game. The ending is all letters, so a character
  // matches either case of its letter exactly when setting the lower-case bit makes
  // it that letter: no other byte becomes a lower-case letter that way.
  for (std::size_t i = 0; i < kEnding.size(); ++i) {
    if ((static_cast<unsigned char>(tail[i]) | 0x20u) != static_cast<unsigned char>(kEnding[i])) return false;
  }
  return true;
}

void BeginGameUnderway(Program& p) {
  if (p.game->Weather.Temperature < 0) SetGameWeather(p);
  p.session.GameUnderway = "Y";
}

void ClearTeamsLoadedForPlay(Program& p) { p.working->TeamLoadedForPlay.fill(0); }

void MarkSlotTeamsLoadedForPlay(Program& p) {
  auto& marks = p.working->TeamLoadedForPlay;
  for (int slot = 1; slot <= 2; ++slot) {
    const int team = SlotTeamNumberOf(p, slot);
    if (team >= 1 && team < static_cast<int>(marks.size())) marks[static_cast<std::size_t>(team)] = 1;
  }
}

void InitGameSession(Program& p) {
  GameState& g = *p.game;
  if (g.LineupPreviewMode == 1) return;

  ResetOneGameFlags(g);
  ResetCalibrationFactors(g);
  g.RealSeasonRosters = p.directory->RealParksSeason;
  g.picker.RealDefenceMemo = {};
  // What the play's routines kept of the last game is worked out afresh.
  g.caches.Drop(GameCache{}, GameCache::kKeptFromGameToGame);
  g.TeamPlacesMemo = {};
  // The computer manager's lineup values start afresh with each game (the saved
  // lineups' fielders among them).
  ForgetManagerScratch(g.manager);
  g.screenField.ForgetBaseSpots();
  GameRuleFacts rules = GameRulesOf(p);
  UsagePenaltyStart penalties = UsagePenaltyStartLevels(p);
  g.BattingPenaltyStartLevel = penalties.Batting;
  g.PitchingPenaltyStartLevel = penalties.Pitching;

  int visitor = SlotTeamNumberOf(p, 1), home = SlotTeamNumberOf(p, 2);
  // A new game's identity, from what is known of it and how many games this program
  // set up before (a resumed one takes its own back from its saved set).
  ++p.session.GamesSetUp;
  g.GameId = NewIdentity(static_cast<std::uint64_t>(p.session.GamesSetUp) << 40 ^
                         static_cast<std::uint64_t>(visitor & 0xFFFF) << 24 ^
                         static_cast<std::uint64_t>(home & 0xFFFF) << 8 ^
                         static_cast<std::uint64_t>(g.ScheduleMonth * 32 + g.ScheduleDay));
  g.PreviousLeadingSide = 0;
  MarkSlotTeamsLoadedForPlay(p);
  g.GameStartDay = g.ScheduleDay;
  g.play.WalkOffRunScored = 0;

  int visits = rules.MoundVisits != 0 ? rules.MoundVisits : 99;
  g.MoundVisitsLeft = {0, visits, visits};
  for (int side = 1; side <= 2; ++side) {
    g.BoxNotes.CatcherInterferenceNotes[side].clear();
    g.BoxNotes.HitByPitchNotes[side].clear();
  }
  Empty(g.ConsecutiveStrikeouts);
  Empty(g.ComputerTakeover);
  g.ManagerChallengesLeft = {0, rules.ManagerReviews, rules.ManagerReviews};

  if (visitor > 0 && home > 0) {
    PrepareTeams(p, g, visitor, home);
  } else {
    SetSlotTeamNumber(p, 1, 1);
    SetSlotTeamNumber(p, 2, 1);
    SetGameParkNumber(p, 1);
  }

  g.WindowsVersionName = GetWindowsVersionName(p);
  g.PaBatter = g.PaBatterSide = g.PaRunnersScored = 0;
  g.PaRunnersOnAtStart = 0;
  g.PitchModeSetForBatter = 0;
  g.RainDelaySide = 0;
  g.StartTemperature = 0;
  g.GameInjuryLineCount = 0;
  EmptyTexts(g.GameInjuryLines);
  SetSoundCompatibilityForSystem(p, g.WindowsVersionName);

  for (int slot = 1; slot <= 2; ++slot) {
    p.working->TeamSlot = slot;
    // One gathering serves both steps: setting the previous dates changes nothing
    // the day's inputs read, and each gathering walks the season's results.
    const GameDayInputs day = GatherGameDayInputs(p, slot);
    SetPreviousFourDates(p, day);
    ComputePitcherRestAndFatigue(p, slot, day);
  }
  ResetRunnerMarksAndTexts(g);
  PrepareParkLayout(p);
  KeepPlayoffStartFigures(p, g);
  Empty(g.play.ThrowLineNumbers);
  g.LinePresentation.clear();

  // The screen returns to its look before a game (a headless view does nothing).
  p.View().ResetForNewGame();
  p.View().StopAllSounds();

  Empty(g.BattingOrderCycle);
  g.CurrentBattingPlace = {0, 1, 1};
  g.BasesOccupied.Clear();
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.Inning = 1;
  for (auto& s : g.Runners.slot) s.RunnerOnBase = 0;
  TogglePitchByPitchMode(p);
  if (g.QuickPlayMode != 1 && p.View().Shown()) p.View().HideBallInPlay();

  MaybeCalibrate(p, g);

  g.SpectatorPaused = "N";
  g.presentation = PresentationState{};
  // Nobody has been announced or had his plate music in the new game.
  g.sound = GameSoundState{};
  if (g.PlayLogRestoreFlag != 1) {
    g.PlayLogTable.clear();
    g.FilmPageNumber = 0;
    g.PlayLogCount = 0;
  }
  g.BaseCoachShown = 0;
  g.InfieldDefense = "NORMAL";
  g.GameMvpText.clear();
  g.PitchLimitsShifted = 0;

  g.GameEra = rules.EraSetting;
  SetBallsAndStrikes(p, g);

  g.GameRainedOut = 0;
  SetRosterLimitForDate(p);
  g.RainoutNoteText.clear();
  g.GameWinningRbiSide = g.GameWinningRbiBatter = 0;
  g.ErrorNotation.clear();
  if (g.QuickPlayMode != 1 && p.View().Shown()) p.View().HideGameScreen();

  g.ScoresheetNotation.Clear();
  g.BattingOrderCycle = {0, 1, 1};
  TeamFacts homeTeam = TeamFactsOf(p, SlotTeamNumberOf(p, 2));
  g.DhInUse = DesignatedHitterRule(SlotTeamNumberOf(p, 1), SlotTeamNumberOf(p, 2), rules.LeagueUsesDh,
                                   rules.InterleagueDh, homeTeam.DhRule);

  Empty(g.ColdRelieverPenalty);
  EmptySituationalCounts(p, g);
  Empty(g.DhBattingSlot);
  g.SideUsesDh = {"", g.DhInUse, g.DhInUse};
  int pitcherSlot = g.DhInUse == "Y" ? 10 : 9;
  g.PitcherBattingSlot = {0, pitcherSlot, pitcherSlot};

  g.Weather = GameWeather{};
  g.ZoomMode = 0;
  g.GameRestoreInProgress = "N";
  g.InjuryNoteText.clear();
  g.EjectionNoteText.clear();
  g.ScheduleNoteText.clear();
  p.View().ClearPlayByPlayLabels();

  EmptyTexts(g.LineupChangeText);
  Empty(g.LineupChangeCount);
  g.BoxNotes = BoxNoteLists{};
  g.steals = StealGameCounts{};
  Empty(g.PitcherBallCount);
  Empty(g.GamePitchCount);
  Empty(g.WarmUpStarts);
  Empty(g.BullpenWarmCount);
  Empty(g.BullpenWarmState);
  ResetSubstitutionState(p);
  g.NetLocalSide = g.NetRemoteSide = g.InternetLocalSide = g.CallingTeamSide = 0;

  ResetScoreAndLineups(p, g);
  ZeroCurrentGameLines(p);
  // The team lists made for the start are dropped again: as after every game start,
  // the game lists its teams afresh when it first asks.
  g.TeamPlacesMemo = {};
}

}  // namespace bb

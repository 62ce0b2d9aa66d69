// The state of the one game in progress: count, inning, sides, runners, lineups,
// score and line score, pitchers of record, the managers' calls, the play in
// progress, the game's conditions and weather, notes, the play log and the ticker.
//
// Tables keep the league's own 1-based indexes: a side table has entries [1] and [2]
// (entry 0 is never used), a roster table entries [1..100], a runner-slot table
// entries [0..4]. Tables indexed by an inning or a batting-order turn clamp that
// index to their last row through InningRow()/CycleRow(), so a very long game never
// writes outside a table.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/lines/play_line_table.h"
#include "engine/plays/ground_ball_state.h"
#include "engine/plays/hits/hit_play_state.h"
#include "engine/plays/pitch_event_state.h"
#include "engine/session/field_screen_tables.h"
#include "engine/session/fielding_ratings_memo.h"
#include "engine/session/game_caches.h"
#include "engine/session/game_sound_state.h"
#include "engine/session/scoring/highlights.h"
#include "engine/picker/picker_state.h"
#include "engine/pitch/pitch_model_state.h"
#include "engine/driver/play_driver_state.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/presentation_state.h"
#include "engine/runners/bases.h"
#include "engine/runners/runner_hold.h"
#include "engine/runners/runner_advance_state.h"
#include "engine/runners/runner_slots.h"
#include "engine/runners/steal_state.h"
#include "engine/session/scoring/score_ticker.h"
#include "engine/substitution/substitution_state.h"
#include "engine/session/manager_scratch.h"
#include "engine/narration/narration_state.h"
#include "program/game_codes.h"
#include "records/game/box_score_record.h"
#include "records/player/player_satellites.h"

namespace bb {

constexpr int kSides = 2;
constexpr int kRosterSize = 100;
constexpr int kMaxInnings = 60;      // rows of the by-inning tables (the box score keeps 50)
constexpr int kMaxOrderCycles = 30;  // rows of the score sheet (the box score keeps 14)
constexpr int kMaxPitchersUsed = 99;
constexpr int kMaxGameNotes = 100;
constexpr int kMaxInjuryLines = 8;
constexpr int kMaxLineupChanges = 60;

template <class T>
using BySide = std::array<T, kSides + 1>;
template <class T>
using ByRoster = std::array<T, kRosterSize + 1>;
template <class T>
using BySideRoster = BySide<ByRoster<T>>;
template <class T>
using BySideInning = BySide<std::array<T, kMaxInnings + 1>>;

// The row of a by-inning table for an inning (innings past the last row share it).
// Asked many times a play, so defined here.
inline int InningRow(int inning) { return std::clamp(inning, 0, kMaxInnings); }
// The row of the score sheet for a turn through the batting order.
inline int CycleRow(int cycle) { return std::clamp(cycle, 0, kMaxOrderCycles); }

// The cells of a (row, side, roster index) table handed out for writing since it was
// last emptied: the rows below the highest one used and, for each side, the span of
// roster places used in any of them. A side's team holds few of the roster places,
// so emptying only those spans spares most of each row.
class UsedCells {
 public:
  static constexpr std::size_t kSideCells = kRosterSize + 1;
  static constexpr std::size_t kRowCells = (kSides + 1) * kSideCells;
  static std::size_t SideOf(int side) { return static_cast<std::size_t>(side < 0 ? 0 : side > kSides ? kSides : side); }
  static std::size_t PlaceOf(int rosterIndex) {
    return static_cast<std::size_t>(rosterIndex < 0 ? 0 : rosterIndex > kRosterSize ? kRosterSize : rosterIndex);
  }
  // The index of the cell, marked as used.
  std::size_t Mark(std::size_t row, std::size_t s, std::size_t r) {
    if (row >= rowsUsed_) rowsUsed_ = row + 1;
    Span& span = spans_[s];
    if (r < span.first) span.first = r;
    if (r >= span.end) span.end = r + 1;
    return row * kRowCells + s * kSideCells + r;
  }
  // Calls empty(from, to) for each used run of cells [from, to), then forgets them.
  template <class Empty>
  void EmptyUsed(Empty&& empty) {
    for (std::size_t s = 0; s < spans_.size(); ++s) {
      Span& span = spans_[s];
      if (span.first >= span.end) continue;
      for (std::size_t row = 0; row < rowsUsed_; ++row) {
        const std::size_t from = row * kRowCells + s * kSideCells;
        empty(from + span.first, from + span.end);
      }
      span = Span{};
    }
    rowsUsed_ = 0;
  }

 private:
  // The roster places [first, end) of one side handed out since the last emptying.
  struct Span {
    std::size_t first = kRosterSize + 1;
    std::size_t end = 0;
  };
  std::size_t rowsUsed_ = 0;
  std::array<Span, kSides + 1> spans_{};
};

// A table by (inning, side, roster index), as the box score's per-inning marks.
// Clear() empties only the cells handed out for writing since the last Clear(), so
// a game that used a few innings does not pay for sixty.
template <class T>
class InningSideRosterTable {
 public:
  InningSideRosterTable() : cells_(kCells) {}
  T& At(int inning, int side, int rosterIndex) {
    return cells_[used_.Mark(static_cast<std::size_t>(InningRow(inning)), UsedCells::SideOf(side),
                             UsedCells::PlaceOf(rosterIndex))];
  }
  const T& At(int inning, int side, int rosterIndex) const {
    const std::size_t row = static_cast<std::size_t>(InningRow(inning));
    return cells_[row * UsedCells::kRowCells + UsedCells::SideOf(side) * UsedCells::kSideCells +
                  UsedCells::PlaceOf(rosterIndex)];
  }
  void Clear() {
    used_.EmptyUsed([this](std::size_t from, std::size_t to) {
      std::fill(cells_.begin() + static_cast<std::ptrdiff_t>(from), cells_.begin() + static_cast<std::ptrdiff_t>(to), T{});
    });
  }
  friend bool operator==(const InningSideRosterTable& a, const InningSideRosterTable& b) { return a.cells_ == b.cells_; }

 private:
  static constexpr std::size_t kCells = (kMaxInnings + 1) * UsedCells::kRowCells;
  std::vector<T> cells_;
  UsedCells used_;
};

// The score sheet: one notation cell per (turn through the order, side, roster
// index). Clear() empties only the rows handed out for writing since the last one.
class ScoresheetTable {
 public:
  ScoresheetTable() : cells_(kCells) {}
  std::string& At(int cycle, int side, int rosterIndex) {
    return cells_[used_.Mark(static_cast<std::size_t>(CycleRow(cycle)), UsedCells::SideOf(side),
                             UsedCells::PlaceOf(rosterIndex))];
  }
  const std::string& At(int cycle, int side, int rosterIndex) const {
    return cells_[static_cast<std::size_t>(CycleRow(cycle)) * UsedCells::kRowCells +
                  UsedCells::SideOf(side) * UsedCells::kSideCells + UsedCells::PlaceOf(rosterIndex)];
  }
  // Empties the cells handed out for writing since the last Clear(): a game's batters
  // are a few dozen of each row's three hundred places.
  void Clear() {
    used_.EmptyUsed([this](std::size_t from, std::size_t to) {
      for (std::size_t i = from; i < to; ++i) cells_[i].clear();
    });
  }
  friend bool operator==(const ScoresheetTable& a, const ScoresheetTable& b) { return a.cells_ == b.cells_; }

 private:
  static constexpr std::size_t kCells = (kMaxOrderCycles + 1) * UsedCells::kRowCells;
  std::vector<std::string> cells_;
  UsedCells used_;
};

// One note of the game (a scoring play and its summary text).
struct GameNote {
  int GameNoteInning = 0;
  int GameNoteSide = 0;
  int GameNotePlayer = 0;
  std::string GameNoteText;
  int GameNoteKind = 0;                  // 0 plain, 1 tying run, 2 go-ahead run
  BySide<std::uint8_t> GameNoteScore{};  // each side's score after the play
  friend bool operator==(const GameNote&, const GameNote&) = default;
};

// The situational counters of one game by side and roster index (pinch hitting,
// two outs with runners in scoring position, scoring position, bases loaded).
struct SituationalCounters {
  BySideRoster<int> GamePinchAtBats{}, GameClutchAtBats{}, GameRispAtBats{}, GameTwoOutRispAtBats{}, GameLoadedAtBats{};
  BySideRoster<int> GamePinchRbi{}, GameClutchRbi{}, GameRispRbi{}, GameTwoOutRispRbi{}, GameLoadedRbi{};
  BySideRoster<int> GameStolenBases{}, GameCaughtStealing{}, GamePitcherPickoffs{}, GameCatcherPickoffs{};
  // Walks, strikeouts and hit batsmen as a pinch hitter and in the clutch; reaching
  // on catcher's interference and committing it.
  BySideRoster<int> GamePinchWalks{}, GameClutchWalks{}, GamePinchStrikeouts{}, GameClutchStrikeouts{};
  BySideRoster<int> GamePinchHitByPitch{}, GameClutchHitByPitch{};
  BySideRoster<int> GameReachedOnInterference{}, GameCatcherInterferences{};
  // Situational hits credited by the grounder handlers' base hits.
  BySideRoster<int> GamePinchHits{}, GameRispHits{}, GameTwoOutRispHits{}, GameLoadedHits{};
  // The extra-base hits among them.
  BySideRoster<int> GamePinchDoubles{}, GamePinchTriples{}, GamePinchHomeRuns{};
  BySideRoster<int> GameClutchDoubles{}, GameClutchTriples{}, GameClutchHomeRuns{};
  BySideRoster<int> GameRispHomeRuns{}, GameTwoOutRispHomeRuns{}, GameLoadedHomeRuns{};
  // The clutch hits, and what each pitcher allowed with two outs and runners in
  // scoring position, by the pitching side.
  BySideRoster<int> GameClutchHits{};
  BySideRoster<int> GameClutchPitchingAtBats{}, GameClutchPitchingHits{}, GameClutchPitchingDoubles{};
  BySideRoster<int> GameClutchPitchingTriples{}, GameClutchPitchingHomeRuns{}, GameClutchPitchingRbi{};
  friend bool operator==(const SituationalCounters&, const SituationalCounters&) = default;
};

// The box score's running note lists (home runs, stolen bases, caught stealing and
// pickoffs, intentional walks, catcher interference), each a text table by side.
struct BoxNoteLists {
  BySide<std::vector<std::string>> HomeRunNotes, IntentionalWalkNotes, CatcherInterferenceNotes;
  // A note for every stolen base, and for every runner caught stealing or picked off.
  BySide<std::vector<std::string>> StolenBaseNotes, CaughtStealingNotes;
  // Hit batsmen, by the pitching side.
  BySide<std::vector<std::string>> HitByPitchNotes;
  friend bool operator==(const BoxNoteLists&, const BoxNoteLists&) = default;
};

// The weather of the game.
struct GameWeather {
  int Temperature = -1;  // -1 until the weather is drawn
  int WindSpeed = 0;
  std::string WindDirection = "None";
  std::string Precipitation = "None";
  int RainChance = 0;
  std::string SkyText = "Clear";
  int PrecipitationLevel = 0;
  Flag DomeFlag = "N";
  friend bool operator==(const GameWeather&, const GameWeather&) = default;
};

// Presentation data kept beside each play-by-play line; the result handlers write it
// and the play presentation reads it.
struct PlayLinePresentation {
  int LineAnimationCode = 0;
  int LineBallTargetTop = 0, LineBallTargetLeft = 0;
  int LineRunnerTop = 0, LineRunnerLeft = 0;
  int LineFielderTop = 0, LineFielderLeft = 0;
  int LineFielder = 0;
  int LineFieldingHighlight = 0;
  int LineClipMark = 0;
  double LineSoundVolume = 0;
  int LineUmpireSound = 0;
  int LineSoundCue = 0;
  int LineFieldSound = 0;
  int LinePlayBoxMark = 0;
  int LineEjectionMarker = 0;  // fielding position shown ejected on this line, 100 the batter
  int LineBallReturn = 0;  // 1: the ball goes back to the fielder of code 400 + position
  int LineRunScored = 0;   // 1: a run scores on this line
  int LineThrowBase = 0, LineThrowFielder = 0;
  friend bool operator==(const PlayLinePresentation&, const PlayLinePresentation&) = default;
};

// An outcome forced for the next play(s): by a test, a tool, or the game screen's
// forced-result entry. The result picker honours it after its draw, in every kind
// of game (shown or headless), through ApplyForcedResult (forced_result.h).
struct ForcedResultEntry {
  bool Armed = false;
  std::string ResultCode;     // replaces PlayResult (trimmed, upper case); empty keeps the draw
  int Fielder = 0;            // 1..9 sets FielderPosition and BallLocation; 0 keeps the draw
  int Location = 0;           // above 0 sets BallLocation
  std::string Depth;          // "S", "M", "L", "L+", "L++"; for a double also "H", "L", "G", "F"
  bool KeepAfterUse = false;  // false: disarmed after one play (tests); true: stays (the screen's boxes)
  bool ThrowError = false;    // the "+E" tick: every outfield throw of the play is an error
  friend bool operator==(const ForcedResultEntry&, const ForcedResultEntry&) = default;
};

// What a reversed call of the replay review must restore (taken at each play when
// the league allows reviews).
struct ReviewSnapshot {
  bool Taken = false;
  int Outs = 0, Balls = 0, Strikes = 0;
  int Runs = 0, InningRuns = 0, Hits = 0;  // the batting side's
  RunnerSlots Runners;                     // slots 0..4 and the runners past the plate
  int CurrentBattingPlace = 0;
  std::string ScoresheetCell;
  // By batting place 1..9 of the batting side: RBI vs left and vs right, runs; [kind 0 replay, 1 game].
  std::array<std::array<std::array<int, 3>, 2>, 10> BatterCounts{};
  // By position 1..9 of the fielding side: putouts, assists, double plays, outs at position; [kind].
  std::array<std::array<std::array<int, 4>, 2>, 10> FielderCounts{};
  // The pitcher's runs allowed, earned runs and outs pitched; [kind].
  std::array<std::array<int, 3>, 2> PitcherCounts{};
  friend bool operator==(const ReviewSnapshot&, const ReviewSnapshot&) = default;
};

// The flags and counters of the play in progress, returned to these values before
// every pitch or plate appearance (ResetPlayState). Each is read and written by the
// result handlers, runner advancement and narration of that play.
struct PlayFlags {
  // Scoring and errors.
  Flag DoublePlayAttempt = "N";
  Flag CatchErrorFlag = "N";
  int CatchErrorCharged = 0;
  Flag ErrorGaveNoExtraBase = "N";
  int ErrorRunnerBase = 0;
  int ErrorBases = 0;
  std::string ErrorPositionsText;
  Flag FieldingErrorFlag = "N";
  int FieldingErrorCharged = 0;
  int RunnerSentHome = 0;
  int ForceRbiCredit = 0;
  int RbiDenied = 0;
  int RbiGranted = 0;
  Flag DeepDoubleFlag = "N";
  int InsideParkHomeRun = 0;
  int HomeRunDistance = 0;
  int ScoringNoteOpened = 0;
  int WalkOffRunScored = 0;
  ResultCode ResolvingContinuation = "N";
  int SacrificeCredit = 0;
  // The batter's out in words of its own ("grounded into a double play"), which the
  // recall of his trips keeps for the inning; empty for an ordinary out.
  std::string BattedOutRemark;
  // The first reset group.
  ResultCode PriorResultCode;
  int BuntOnGroundDescribed = 0;
  std::string ErrorWording = "BOOT";
  int UnassistedPlayFlag = 0;
  int DragBuntFlag = 0;
  int CatcherPickoffBase = 1;
  Flag LineOutThreeWay = "X";  // undecided until the line-out handler says "Y" or "N"
  int RunnerAdvanceDecision = 99;     // undecided
  // Review and bunt group.
  ResultCode ReviewablePlayCode;
  int ChallengingSide = 0;
  // The replay review of the play's call: who reviews it (the crew chief, the
  // booth, a computer manager's own challenge), whether it was decided, whether a
  // challenge was made and how it ended; the base a base play's runner went for.
  int CrewChiefReview = 0, BoothReview = 0, ComputerChallenge = 0, CallOverturned = 0, ReviewDecided = 0;
  Flag ChallengeMade = "N";
  std::string ReviewBaseText;
  int PeerAcknowledged = 0;  // the internet opponent acknowledged the review's last message
  // A player was hurt on the play (his call is then not reviewed).
  Flag InjuryThisPlay = "N";
  int ThrowToFirstMade = 0, FirstBasemanTag = 0, BuntHitsBatter = 0, RunnersGoOnContact = 0;
  std::array<int, 5> HitRunnerHeld{}, HitRunnerSent{};
  // Presentation group.
  Flag BaseCoachChoice = "N";
  Flag RunnerSafe;  // "Y" safe, "N" out, "E" safe on a throw that got away, "T" no throw made
  int OutsRemarkMade = 0, ScoopNarrated = 0, TriplePlayMade = 0, HitBehindRunner = 0, NoThrowMade = 0;
  int InitialFielderPosition = 0;
  int DoublePlayChance = -99;  // none possible yet
  // The long handler group.
  int BuntDownDescribed = 0;
  std::string InjurySummaryText;
  Flag ForcePlayResolved = "N";
  int TriplePlaySetUp = 0;
  Flag PickoffThrowCalled = "N";
  Flag InjuryCheckedThisPlay = "N";
  int BuntLetRoll = 0;
  int ThrowLineCount = 0;
  std::array<int, 4> ThrowLineNumbers{};
  Flag ThirdRunnerSentBefore = "N";
  int PoppedBuntCaught = 0, LeftSideBallFlag = 0, FielderBobbled = 0, ReceivingFielder = 0;
  int FielderPosition = 0;
  int PitcherUsagePenalised = 0, BatterUsagePenalised = 0;
  int RunnerSpeedRemarked = 0, DiveDescribed = 0, LeapingPlayFlag = 0, DivingPlayFlag = 0;
  CallCode BallFlightKind;  // how a double flew ("LINEDRIVE", "FLY", "GROUNDRULE-FLY" ...)
  Flag BangBangFlag = "N";
  int CatcherFlyDrawn = 0;  // the draw made this pop-up the catcher's (his league's share)
  int InfielderFlyDrawn = 0;  // the position whose pop-up the draw made it (his putouts behind)
  Flag PitcherCoveringFirst = "N";
  Flag DeflectedOffPitcher = "N";
  Flag SecondBasemanCoveringFirst = "N";
  Flag ShortstopCoversThird = "N";
  int ChargingPlayFlag = 0;
  std::string BattedBallType;
  CallCode PlayDifficulty = "NORMAL";
  Flag RunnerResultLetter = " ";
  // Cleared even for a chances-only call.
  int MarkerFielderSlot = 0;
  int MatchupOverrideBatter = 0, MatchupOverridePitcher = 0;
  int MatchupOverrideBattingSide = 0, MatchupOverrideFieldingSide = 0;
  int PickoffLimitBalk = 0;
  // ---- The ground-ball, bunt and infield plays' own flags (engine/ground_ball_state.h).
  GrounderPlayFlags grounder;
  // ---- The pitch-outcome handlers' flags (engine/plays/pitch_event_state.h).
  PitchEventPlayFlags pitch;
  // The forced-result entry this play used (applied again after a handler's draws).
  ForcedResultEntry ForcedEntryUsed;
  // ---- The hit and air-ball handlers' flags (engine/plays/hits/hit_play_state.h).
  HitPlayFlags hits;
  // ---- Runner advancement's working state and the announcer's per-play state.
  RunnerAdvanceFlags runners;
  NarrationPlayFlags narration;
  // ---- The double steal's decisions (engine/runners/steal_state.h).
  StealPlayFlags steals;
  friend bool operator==(const PlayFlags&, const PlayFlags&) = default;
};

// The playoff records of both sides at the start of the game, [side][roster index].
// Only playoff games fill it, so most games find it empty already: it remembers
// whether any record could have been written since it was last emptied.
class PlayoffStartTable {
 public:
  ByRoster<PlayoffStatsRecord>& operator[](int side) {
    mayHoldFigures_ = true;
    return at_[static_cast<std::size_t>(side)];
  }
  const ByRoster<PlayoffStatsRecord>& operator[](int side) const { return at_[static_cast<std::size_t>(side)]; }
  // Every record empty again; nothing is written when none can have been filled.
  void Empty();
  // Equal when every record encodes to the same bytes.
  friend bool operator==(const PlayoffStartTable& a, const PlayoffStartTable& b);

 private:
  BySideRoster<PlayoffStatsRecord> at_{};
  bool mayHoldFigures_ = false;
};

// The roster places 1..kRosterSize whose player belongs to Team, for one side.
struct SideTeamPlaces {
  bool Valid = false;
  int Team = 0;
  std::uint64_t RosterLoads = 0;
  int Count = 0;
  std::array<std::uint8_t, kRosterSize> Place{};
};

// The values of the game that the game start, the scoring and the play reset own.
// Two of them are equal when every value is (tests compare games set up or played
// from the same seed).
struct GameCore {
  GameCore();
  friend bool operator==(const GameCore&, const GameCore&) = default;

  // ---- The game's date and conditions, set by the caller before InitGameSession.
  Flag GameDayNight = "D";  // "D" or "N"
  Flag ScheduledGameFlag = "N";
  int CurrentScheduleGame = 0;
  int CurrentGameOfDay = 0;  // 1, or 2 for the second game of a doubleheader
  int ScheduleMonth = 0;
  int ScheduleDay = 0;
  Flag PlayoffGameFlag = "N";
  int GamePlayoffSeries = 0;  // series 1..15 of the bracket in a playoff game
  int GamePlayoffRound = 0;   // its round 1..4 (0: worked out from the series)
  int LineupPreviewMode = 0;
  int RealSeasonRosters = 0;
  int PlayLogRestoreFlag = 0;
  int DoubleheaderOpenerPlayed = 0;
  // The first game's weather as its box score kept it (loaded before the second game).
  int OpenerTemperature = 0, OpenerWindSpeed = 0;
  std::string OpenerWindDirection, OpenerPrecipitation;
  // The first game's final runs of each side (for the second game's box score).
  BySide<int> OpenerRuns{};

  // ---- Situation and count.
  int Inning = 1;
  int Outs = 0;
  int ErrorAdjustedOuts = 0;
  int Balls = 0, Strikes = 0;
  int BallsForWalk = 4, StrikesForStrikeout = 3;
  int BattingSide = 1, FieldingSide = 2;
  Bases BasesOccupied;
  BySide<int> CurrentBattingPlace{0, 1, 1};
  BySide<int> BattingOrderCycle{0, 1, 1};
  int BatterIndex = 0, PitcherIndex = 0;
  int BatterSplit = 2, PitcherSplit = 2;
  std::string BatterName, PitcherName;  // last names of the play's batter and pitcher
  int RegulationInnings = 9;
  int PitchByPitchMode = 0;
  int LeadingSide = 0, TrailingSide = 0;
  int WinningPitcher = 0, LosingPitcher = 0, SavePitcher = 0;
  int PreviousLeadingSide = 0;
  std::string WinningRunNote;
  int GameWinningRbiSide = 0, GameWinningRbiBatter = 0;
  int TiedGameEdgeSide = 0;
  // The plate appearance's situation, fixed when it started.
  int PinchHitterBatting = 0;
  int RispFlag = 0, TwoOutRispFlag = 0, TwoOutRispStatFlag = 0, BasesLoadedFlag = 0;

  // ---- Runners.
  RunnerSlots Runners;
  std::array<int, 4> RunnerGoing{};
  std::array<int, 4> EarnedPitcherAtPlayStart{}, PitcherOfRecordAtPlayStart{}, PassedBallMarkAtPlayStart{};
  ByRoster<int> RunPostedThisPlay{};
  ByRoster<int> DepartureOuts{}, DepartureAdjustedOuts{};
  ByRoster<int> PitcherRunsThisInning{};
  int FoulErrorExtendedAtBat = 0;
  int AtBatChargedFor = 0;

  // ---- Lineups and personnel.
  BySide<std::array<int, 11>> BattingOrder{};          // place 1..10
  BySide<std::array<int, 11>> BattingOrderPosition{};  // place 1..10
  BySide<std::array<int, 11>> PlayerAtPosition{};      // position 1..10
  BySide<std::array<int, 11>> StartingPlayerAtPosition{};
  BySide<std::array<int, 11>> BattingSlotPlayerCount{};
  BySideRoster<PositionMark> SubstitutionMark{};
  BySideRoster<int> LineupSpotCode{};
  BySide<std::array<std::uint8_t, kMaxPitchersUsed + 1>> PitchersUsedList{};
  BySide<int> PitchersUsedCount{0, 1, 1};
  BySideRoster<int> EnteredInRelief{};
  BySide<Flag> SideManagerKind{};  // "C" computer, "H" human
  BySide<int> ComputerTakeover{};
  BySide<int> PresetLineupInUse{};
  Flag DhInUse = "N";
  BySide<Flag> SideUsesDh{"", "N", "N"};
  BySide<int> DhBattingSlot{};
  BySide<int> PitcherBattingSlot{0, 9, 9};
  Flag PitcherEjected = "N", EjectionThisPlay = "N";
  // Ejected players, and players who left the game and may not come back.
  BySideRoster<std::uint8_t> EjectedFlag{}, OutOfGameFlag{};
  BySideRoster<int> PlayingHurt{};
  BySideRoster<std::uint8_t> PinchRunnerAnnounced{};  // 1 once the screen has spoken the new runner
  // Each player's playoff record as it stood at the start of a playoff game (empty
  // records otherwise): the difference is his line in this game.
  PlayoffStartTable PlayerPlayoffStartTable;
  BySide<int> ColdRelieverPenalty{};
  BySide<int> MoundVisitsLeft{0, 99, 99};
  BySide<int> ManagerChallengesLeft{};
  int PitchLimitsShifted = 0, PitcherBackOnMound = 0;

  // ---- Score and line score.
  BySide<int> RunsBySide{}, HitsBySide{}, ErrorsBySide{};
  BySideInning<int> InningRuns{}, InningHits{}, InningErrors{}, InningPassedBalls{}, InningBatters{};
  BySide<int> LeftOnBase{}, SideDoublePlays{};
  InningSideRosterTable<std::uint8_t> ScoredInInning, RbiInInning;
  InningSideRosterTable<ResultCode> InningResultCode;
  InningSideRosterTable<int> InningFielderLog;
  // The batter's earlier trips as the colour commentary recalls them: a ready phrase
  // for a plate appearance (the double-play handlers'), and the pieces of a home run.
  InningSideRosterTable<std::string> InningResultText;
  InningSideRosterTable<HomeRunRecall> InningHomeRun;
  // The colour commentary's remark marks and trip tables of this game.
  ColourGameValues colour;
  ScoresheetTable ScoresheetNotation;

  // ---- Pitching.
  BySideRoster<std::int16_t> GamePitchCount{};
  BySideRoster<int> PitcherBallCount{};
  BySideRoster<int> ConsecutiveStrikeouts{};
  BySideRoster<std::uint8_t> BullpenWarmState{}, BullpenWarmCount{}, WarmUpStarts{};
  std::array<BySide<int>, 6> RecentPitchSpeeds{};

  // ---- The play in progress.
  ResultCode PlayResult = "GAME-NOT-STARTED";
  ResultCode PlayContinuation = "N";
  PlayLineTable<std::string> PlayLines;
  int PlayLineCount = 0;
  PlayLineTable<PlayLinePresentation> LinePresentation;
  std::string ScoringSummaryText;
  std::string ErrorNotation;
  int PaBatter = 0, PaBatterSide = 0, PaRunnersScored = 0;
  int PaRunnersOnAtStart = 0;
  int TakeSign = 0;
  int PitchModeSetForBatter = 0;
  PlayFlags play;
  ForcedResultEntry ForcedResult;
  Flag ChancesOnly = "N";  // "Y": the picker only computes chances
  // The batted-ball detail of the play (drawn for each ball in play).
  int BallLocation = 0;
  std::string BallHardness;
  std::string HitDepth;
  int RainDelayFlag = 0;
  // The batter-runner was told taking a look at second (set by the hit handlers
  // before their calls; not reset between plays).
  int LookedAtSecond = 0;
  // The fielder taking the relay throw on a triple (his last name).
  std::string ThrowTargetName;
  int InjuryReplacementState = 0;

  // ---- Snapshots taken at each play.
  int PlayStartBatter = 0, PlayStartPitcher = 0, PlayStartBattingSide = 0, PlayStartFieldingSide = 0;
  BySide<std::array<int, 11>> PlayStartBattingOrder{};
  BySide<std::array<int, 10>> PlayStartOrderPositions{};
  std::array<int, 10> PlayStartFielders{};
  int PlayStartLeader = 0;
  std::array<int, 5> RunnerAtPlayStart{};
  BySide<int> RunsAtPlayStart{};
  ReviewSnapshot Review;
  int ReversalChance = 50;
  int NarratorFavoredSide = 0;
  int ActiveTeamCount = 8;
  std::array<std::string, 10> FielderNames{};
  int SeventhInningStretchFlag = 0;
  int HumanPlayedGame = 0;

  // ---- Calls of the two managers.
  CallCode PitchApproach = "NORMAL";
  CallCode InfieldDefense = "NORMAL";
  CallCode OutfieldDefense = "NORMAL";
  bool StealCalled = false, BuntOn = false, IntentionalWalkOn = false;
  int NoJumpFlag = 0, HitAndRunMissed = 0, StealHeldThisPa = 0;
  int PitchoutsThisInning = 0, PitchoutsThisBatter = 0;
  int PickoffThrowsThisInning = 0, PickoffThrowsThisBatter = 0;
  // The same throws and pitchouts over the whole game; the computer's calls weigh them.
  int PitchoutsThisGame = 0, PickoffThrowsThisGame = 0;
  int HalfInningHitBatsmen = 0;

  // ---- Game flags and conditions.
  Flag GamePosted = "N";
  // Per side (1, 2): 1 once the game's lines were added to the team record's season
  // totals; until then a season figure of the team adds the game's own lines.
  std::array<std::uint8_t, 3> TeamTotalsCredited{};
  int QuickPlayMode = 0;
  // The zoom under way, 0 for none: to the end of inning 1..9, to a batting place
  // (100 * side + place), to the end of a side's half (300 + side) or to a side's
  // scoring chance (400 + side).
  int ZoomMode = 0;
  int ZoomStopped = 1;
  Flag GameRestoreInProgress = "N", SpectatorPaused = "N";
  int GameRainedOut = 0, RainDelaySide = 0, RainDelayMinutes = 0;
  GameWeather Weather;
  int StartTemperature = 0;
  int StartWindSpeed = 0;
  std::string StartWindDirection, StartPrecipitation, StartSky;
  int GameEra = 0;
  int GameDayNightNumber = 1;
  int GameStartTime = 1300;
  int GameStartDay = 0;
  int DoubleheaderChecked = 0, ExtraInningHalf = 0, StartsCredited = 0;
  int GameDurationHours = 0;
  std::string SavedGameName;
  // 1 once this game may have saved-game files in the league folder.
  int SavedGameFilesExist = 0;
  // Posting: the played-games record of this game, the box-score format stamp,
  // the one-line summary and each side's home runs.
  int NextScoresRecord = 0;
  int BoxFormatYear = 0;
  std::string GameHeadline;
  BySide<int> GameHomeRuns{};
  // The game's MVP on the winning side (roster index, 0 = none), his score and name.
  int GameMvpIndex = 0;
  double GameMvpScore = 0;
  std::string GameMvpName;
  // The game stars: a team note by side [1..2], star lines and their batting scores
  // line by line with the side varying fastest (line 1 visitors, line 1 home, ...).
  BySide<std::string> StarsTeamNote{};
  std::array<std::string, 6> StarLine{};
  std::array<std::uint8_t, 6> StarScore{};
  int BattingPenaltyStartLevel = -1, PitchingPenaltyStartLevel = -1;
  std::string WindowsVersionName;
  int BaseCoachShown = 0;
  std::string GameMvpText;
  std::string ScheduleNoteText;
  int PinchHitterCandidate = 0, PinchHitterCandidateSide = 0;

  // ---- League calibration factors (1 = no correction).
  std::array<double, 10> PositionDoublePlayFactor{};
  std::array<double, 10> PositionErrorFactor{};
  std::array<double, 10> OutfieldPutoutFactors{};
  // The seven replay factors by [split 1..2][kind 1..2] index pair.
  std::array<std::array<double, 5>, 7> ReplayFactors{};
  double SacrificeHitFactor = 1, FlyBallFactor = 1, StealAttemptFactor = 1, StealSuccessFactor = 1,
         DoublePlayFactor = 1;
  // How much likelier the league's outfield throws beat a runner than the game's own
  // do (the out chance of every outfield throw is multiplied by it).
  double OutfieldAssistFactor = 1;

  // ---- Notes, logs and ticker.
  int GameNoteCount = 0;
  std::array<GameNote, kMaxGameNotes + 1> GameNotes{};
  std::string InjuryNoteText, EjectionNoteText, RainoutNoteText;
  BySide<std::array<std::string, kMaxLineupChanges + 1>> LineupChangeText{};
  BySide<int> LineupChangeCount{};
  std::array<std::string, kMaxInjuryLines + 1> GameInjuryLines{};
  int GameInjuryLineCount = 0;
  BoxNoteLists BoxNotes;
  SituationalCounters Situational;
  std::vector<PlayLogEntry> PlayLogTable;  // entry n at index n (entry 0 unused)
  int PlayLogCount = 0;
  int FilmPageNumber = 0;
  int TickerClock = 0;
  int TickerCount = 0;
  int TickerRunsAtLastWrite = 0;
  std::string TickerHotBatterLine, TickerHotPitcherLine;
  // A batter with three hits or more today, as the ticker names him ("Jones 3/4").
  std::string TickerPlayerNote;
  std::vector<TickerRecord> TickerTable;  // record n at index n - 1
  HighlightRecord HighlightBuffer;        // situation filled before each play
  Flag HighlightMarked = "N";
  int NetLocalSide = 0, NetRemoteSide = 0, InternetLocalSide = 0, CallingTeamSide = 0;
  // "Y" once the internet opponent's starting lineup is complete (its OK arrived).
  Flag OpponentReady = "N";
  // 1 once the joining computer acknowledged the play or line the host last sent.
  int PeerViewedPlay = 0;
  // 1 once the joining computer of an internet game credited its own side's
  // pitchers of record with their season decision.
  int ClientDecisionsCredited = 0;

  // ---- Runner ratings (refreshed before every pitch).
  std::array<int, 4> StealSuccessChance{};
  std::array<int, 4> StealGoFlag{};
  RunnerHold HoldRunnerState = RunnerHold::Unset;
  int PickoffAttempts = 0;
};

struct GameState : GameCore {
  // ---- The pitch-by-pitch model: pitch data from team load, the pitch's chances.
  PitchModelState pitchModel;
  // ---- The result picker: the matchup, its counting lines, the chances and the
  //      flags of the drawn result.
  PickerState picker;

  // ---- The play driver: regulation length, pitchers' entry points, the play's
  //      situation, the managers' further calls, injuries of the game, the film.
  PlayDriverState driver;
  // ---- The ground-ball plays' error tallies (engine/ground_ball_state.h).
  GrounderGameCounters grounders;
  // ---- The pitch-outcome handlers' values of the game.
  PitchEventGameValues pitchEvents;
  // ---- The game's box-score set as last written or read (the writer updates it
  //      in place, so a field nobody writes keeps what it held).
  BoxScoreSet BoxSet;
  // ---- The computer manager's lineup decisions (engine/session/manager_scratch.h).
  ManagerScratch manager;
  // ---- The hit and air-ball handlers' values of the game.
  HitGameValues hitGame;
  // ---- The steal counts and notes of the box score (engine/runners/steal_state.h).
  StealGameCounts steals;
  // ---- Where the field's spots stand on the game screen (written by its layout).
  FieldScreenTables screenField;
  // ---- The play presenter's state and the script of the play being shown.
  PresentationState presentation;
  // ---- What the sound and the announcer keep of the game on the screen.
  GameSoundState sound;
  // ---- The roster places of each side's own team, in roster order, listed once a
  //      game: they are asked for before every pitch and every bench rating, and a
  //      team's players change places only when a team is loaded.
  std::array<SideTeamPlaces, 3> TeamPlacesMemo{};
  // ---- A person's changes between plays (engine/substitution/substitution_state.h).
  SubstitutionState substitutions;
  // ---- The fielding ratings of the last set-ups, with their inputs
  //      (engine/session/fielding_ratings_memo.h).
  FieldingRatingsMemo fieldingRatings;
  // ---- The game's identity, given when it is set up and kept by its saved set and
  //      its played-game record (0: none). No draw of the game's own makes it.
  std::uint64_t GameId = 0;
  // ---- What the routines of a game keep from one call to the next
  //      (engine/session/game_caches.h); the memos are dropped when a game is set
  //      up. A copy of the game state starts without them.
  GameCacheSlots caches;
};

// The play-log entry n, the table grown to hold it first (GrowPlayLogTo).
PlayLogEntry& GrowPlayLogTo(GameState& g, std::size_t i);
inline PlayLogEntry& PlayLogAt(GameState& g, int n) {
  const auto i = static_cast<std::size_t>(std::clamp(n, 0, kMaxPlayLogEntries));
  return i < g.PlayLogTable.size() ? g.PlayLogTable[i] : GrowPlayLogTo(g, i);
}
// The play-log entry at PlayLogCount.
inline PlayLogEntry& CurrentPlayLogEntry(GameState& g) { return PlayLogAt(g, g.PlayLogCount); }

}  // namespace bb

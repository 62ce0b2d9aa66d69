// The box-score set: six fixed-length records of 30000 bytes each that keep one
// game (the finished box score as text, every player's lines, the score sheets,
// the play log, and what a game in progress needs to go on). The same six records
// make a ".BOX" file of a posted game and a ".hal" file of a saved game.
//
// Tables are flat, 0-based, in the order the file keeps them; the index helpers
// below turn the league's 1-based sides, box lines, roster indexes and innings
// into positions.
//
// Groups added in later editions sit behind a marker byte; decoding a record whose
// marker does not hold the expected value gives that group empty, so older files
// read cleanly.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"
#include "records/game/game_identity.h"
#include "records/game/play_log_entry.h"

namespace bb {

inline constexpr std::size_t kBoxRecordLength = 30000;
inline constexpr int kBoxRecordCount = 6;
inline constexpr int kBoxLinesPerSide = 25;
inline constexpr int kBoxInnings = 50;
inline constexpr int kBoxInnings30 = 30;
inline constexpr int kBoxTextLines = 150;
inline constexpr int kBoxShortLines = 80;
inline constexpr int kBoxGameNotes = 35;
inline constexpr int kBoxScoresheetCycles = 14;
inline constexpr int kBoxLogLinesPerRecord = 200;
inline constexpr std::size_t kBoxTextLineWidth = 150;
inline constexpr std::size_t kBoxShortLineWidth = 100;
inline constexpr std::uint8_t kBoxMarker = 99;
inline constexpr std::uint8_t kBoxTableMarker = 123;
inline constexpr std::uint8_t kBoxRecapMarker = 55;
// The format stamp of sets written by this edition.
inline constexpr int kBoxFormatYear = 2004;
// Bytes used by records 3..6 (the rest of each 30000-byte slot is never read).
inline constexpr std::size_t kBoxScoresheetUsed = 29200;
inline constexpr std::size_t kBoxPlayLogUsed = 28602;
inline constexpr std::size_t kPlayLogEntryLength = 143;

// Positions of the flat tables (all arguments 1-based).
constexpr std::size_t BoxSide(int side) { return static_cast<std::size_t>(side - 1); }
constexpr std::size_t BoxSideLine(int side, int line) { return static_cast<std::size_t>((side - 1) * 25 + (line - 1)); }
constexpr std::size_t BoxSidePlayer(int side, int player) {
  return static_cast<std::size_t>((side - 1) * 100 + (player - 1));
}
constexpr std::size_t BoxSideInning(int side, int inning) {
  return static_cast<std::size_t>((side - 1) * 50 + (inning - 1));
}
constexpr std::size_t BoxSideInning30(int side, int inning) {
  return static_cast<std::size_t>((side - 1) * 30 + (inning - 1));
}
constexpr std::size_t BoxSidePlace(int side, int place) { return static_cast<std::size_t>((side - 1) * 10 + (place - 1)); }
constexpr std::size_t BoxHandSideLine(int hand, int side, int line) {
  return static_cast<std::size_t>((hand - 1) * 50) + BoxSideLine(side, line);
}
constexpr std::size_t BoxPosSideLine(int position, int side, int line) {
  return static_cast<std::size_t>((position - 1) * 50) + BoxSideLine(side, line);
}
constexpr std::size_t BoxNSide(int n, int side) { return static_cast<std::size_t>((n - 1) * 2 + (side - 1)); }
constexpr std::size_t BoxCyclePlayer(int cycle, int player) {
  return static_cast<std::size_t>((cycle - 1) * 100 + (player - 1));
}

// One player's batting in the game (or, in the pitching-allowed tables, what a
// pitcher allowed); 12 bytes.
struct BoxBattingLine {
  std::uint8_t AtBats = 0, HomeRuns = 0, Triples = 0, Doubles = 0, BaseHits = 0, BasesOnBalls = 0;
  std::uint8_t Strikeouts = 0, RunsBattedIn = 0, IntentionalWalks = 0, HitByPitch = 0, SacrificeHits = 0;
  std::uint8_t SacrificeFlies = 0;
  friend bool operator==(const BoxBattingLine&, const BoxBattingLine&) = default;
};

// 6 bytes.
struct BoxBattingExtras {
  std::uint8_t Games = 0, Runs = 0, StolenBases = 0, CaughtStealing = 0, GrandSlams = 0, GroundedIntoDoublePlays = 0;
  friend bool operator==(const BoxBattingExtras&, const BoxBattingExtras&) = default;
};

// 17 bytes; bytes 4 and 7..9 are never written and keep what they held.
struct BoxPitchingLine {
  std::uint8_t GamesPitched = 0, GamesStarted = 0, GamesFinished = 0, CompleteGames = 0;
  std::uint8_t SaveOpportunities = 0, Holds = 0;
  std::uint8_t EarnedRuns = 0, RunsAllowed = 0, Shutouts = 0, WildPitches = 0, Balks = 0;
  std::uint8_t BattersFaced = 0, OutsRecorded = 0;
  friend bool operator==(const BoxPitchingLine&, const BoxPitchingLine&) = default;
};

// 7 bytes per player and position. At position 9 TriplePlays carries the player's
// double plays induced as a pitcher.
struct BoxFieldingLine {
  std::uint8_t Games = 0, Putouts = 0, Assists = 0, Errors = 0, DoublePlays = 0, TriplePlays = 0, GreatPlays = 0;
  friend bool operator==(const BoxFieldingLine&, const BoxFieldingLine&) = default;
};

// Record 1.
struct BoxScoreHeaderRecord {
  std::array<std::uint8_t, 2> TeamNumber{}, Runs{};
  std::array<std::uint8_t, 100> RunsByInning{};
  std::array<std::uint8_t, 2> Hits{}, Errors{}, TeamLeftOnBase{};
  std::uint8_t WinningSide = 0, WinningPitcherSlot = 0, LosingSide = 0, LosingPitcherSlot = 0, SavePitcherSlot = 0;
  std::uint8_t GameDay = 0, GameMonth = 0;
  std::int16_t GameYear = 0;
  std::string GameDayNightCode;  // 1
  std::string SavedOnDate;       // 20
  std::int16_t ScheduleGameNumber = 0;
  std::uint8_t ShortBoxLineCount = 0;
  std::array<std::string, 80> ShortBoxLines;  // 100 each
  std::array<std::int16_t, 50> BoxPlayerId{};
  std::array<BoxBattingLine, 100> BattingLines{};
  std::array<BoxBattingLine, 50> ClutchBattingLines{}, PinchBattingLines{};
  std::array<BoxBattingExtras, 50> BattingExtras{};
  std::array<BoxBattingLine, 100> PitchingAllowedLines{};
  std::array<BoxPitchingLine, 50> PitchingLines{};
  std::array<BoxFieldingLine, 450> FieldingLines{};
  std::array<std::uint8_t, 50> LineInjuredUntilMonth{}, LineInjuredUntilDay{};
  std::string WinningPitcherText, LosingPitcherText, SavePitcherText;  // 25 each
  std::array<std::string, 2> TeamRecordText;                           // 7 each
  std::array<std::int16_t, 50> LinePitchCount{};
  std::int16_t SavedParkNumber = 0, SavedOuts = 0;
  std::uint8_t SavedBattingSide = 0, SavedFieldingSide = 0, SavedInning = 0;
  std::string SavedDhInUse;  // 1
  std::array<std::uint8_t, 2> SavedBattingPlace{};
  std::array<std::uint8_t, 20> SavedLineupOrder{}, SavedFieldAssignments{}, SavedLineupPositions{};
  std::array<std::uint8_t, 2> SavedPitchersUsedCount{};
  std::array<std::uint8_t, 40> SavedPitchersUsed{};
  std::array<std::uint8_t, 200> SavedGameLineupEntry{};
  std::array<std::uint8_t, 18> SavedSlotPlayerCount{};
  std::array<std::string, 200> SavedSubstitutionMark;  // 6 each
  std::array<std::uint8_t, 200> SavedEstimatedPitchCount{}, SavedOutOfGame{}, SavedPitchCount{};
  std::string SavedGameKind;                  // 1
  std::array<std::uint8_t, 3> SideDoublePlays{}, SideTriplePlays{};  // [0] unused, [side]
  std::array<std::uint8_t, 50> LinePassedBalls{}, LineCatcherStealsAllowed{}, LineCatcherCaughtStealing{};
  std::uint8_t SavedWindSpeed = 0, SavedTemperature = 0;
  std::string SavedWindDirection, SavedPrecipitation;  // 15 each
  std::array<std::uint8_t, 3> SavedRunners{};
  std::array<std::uint8_t, 50> LinePitcherStealsAllowed{}, LinePitcherCaughtStealing{};
  std::array<std::uint8_t, 50> LineStealsOfSecond{}, LineStealsOfThird{}, LineStealsOfHome{};
  std::array<std::uint8_t, 50> LineCaughtStealingSecond{}, LineCaughtStealingThird{}, LineCaughtStealingHome{};
  std::array<std::uint8_t, 50> LineRispAtBats{}, LineRispHits{}, LineRispHomeRuns{}, LineRispRbi{};
  std::array<std::uint8_t, 50> LineTwoOutRispAtBats{}, LineTwoOutRispHits{}, LineTwoOutRispHomeRuns{},
      LineTwoOutRispRbi{};
  std::array<std::uint8_t, 50> LineLoadedAtBats{}, LineLoadedHits{}, LineLoadedHomeRuns{}, LineLoadedRbi{};
  // What each pitcher allowed with two outs and runners in scoring position today (at
  // bats, hits and their kinds, runs batted in), behind its marker in bytes the older
  // sets leave unwritten.
  std::uint8_t ClutchPitchingMarker = 0;
  std::array<BoxBattingLine, 50> ClutchPitchingLines{};
  // The fielding side's calls standing for the next pitch (infield and outfield
  // alignment, holding the runner on first: "H" or "B"), behind their marker in
  // bytes the older sets leave unwritten.
  std::uint8_t DefenceCallsMarker = 0;
  std::string SavedInfieldDefense, SavedOutfieldDefense, SavedHoldRunner;  // 8, 10 and 1
  std::uint8_t BuntSinglesMarker = 0;
  std::array<std::uint8_t, 200> SavedBuntSingles{};
  std::uint8_t InsideParkMarker = 0;
  std::array<std::uint8_t, 200> SavedInsideParkHomeRuns{};
  std::uint8_t LongestHomeRunMarker = 0;
  std::array<std::int16_t, 50> LineLongestHomeRun{};
  std::uint8_t PlayoffGamesMarker = 0;
  std::uint8_t PlayoffGamesPlayed = 0;
  std::uint8_t InjuryKindMarker = 0;
  std::array<std::uint8_t, 200> InjuryKindByPlayer{};
  std::uint8_t MissedGamesMarker = 0;
  std::array<std::uint8_t, 200> MissedInjured{}, MissedSuspended{};
  std::uint8_t EjectedMarker = 0;
  std::array<std::uint8_t, 50> LineEjected{};
  std::uint8_t ReachedOnInterferenceMarker = 0;
  std::array<std::uint8_t, 50> LineReachedOnInterference{};
  std::uint8_t InterferenceCommittedMarker = 0;
  std::array<std::uint8_t, 50> LineInterferenceCommitted{};
  std::array<std::uint8_t, 50> LineStartedAsDh{};
  std::uint8_t PlayoffNumberMarker = 0;
  std::uint8_t SavedPlayoffNumber = 0;
  std::uint8_t PositionTablesMarker = 0;
  std::array<std::uint8_t, 450> LineOutsAtPosition{};
  std::array<std::int16_t, 450> LineRangePlays{};
  std::array<std::int16_t, 50> LineCatcherPlays{};
  std::array<std::uint8_t, 150> LineOutfieldCatches{};
  std::array<std::int16_t, 150> LineOutfieldRunnerPlays{};
  std::array<std::uint8_t, 2> SavedChallengesLeft{};
  std::uint8_t ScheduleIndexMarker = 0;
  std::int16_t CurrentScheduleIndex = 0;
  std::string StarsTitle;                  // 75
  std::array<std::string, 2> StarsTeamNote;  // 50 each
  std::array<std::string, 6> StarLine;       // 60 each, [n][side]
  std::array<std::uint8_t, 6> StarScore{};
  std::array<std::uint8_t, 50> LineLeftOnBase{};
  std::uint8_t RainedOut = 0;
  std::array<std::uint8_t, 200> SavedBullpenWarmUps{}, SavedBullpenWarmState{}, SavedBullpenWarmCount{};
  std::uint8_t SavedGameWinningRbiSide = 0;
  std::uint8_t AppliedLineupMarker = 0;
  std::array<std::uint8_t, 2> SavedAppliedLineup{};
  std::uint8_t GameClockMarker = 0;
  std::int16_t GameClock = 0;
  std::array<std::uint8_t, 2> ReservedSidePair{};
  std::array<std::uint8_t, 3> SavedStealChance{}, SavedRunnerHeld{};
  std::array<std::string, 2> OpposingStarterThrows;  // 1 each
  // The identity of a game from no schedule, which its played-game record keeps too.
  GameIdentityField GameIdentity;
  std::array<std::uint8_t, 100> ErrorsByInning{};
  std::array<std::string, 2> SavedSideUsesDh;  // 1 each
  std::string PlayoffFlag;                     // 1
  std::uint8_t PlayoffSeriesNumber = 0, PlayoffRound = 0;
  std::array<std::uint8_t, 30> PitcherBallsThrown{};
  std::array<std::uint8_t, 2> SavedBattingOrderCycle{};
  std::uint8_t ExtendedRecordsFlag = 0;
  std::int16_t WinningPitcherId = 0, LosingPitcherId = 0, SavePitcherId = 0;
  std::uint8_t SavedBalls = 0, SavedStrikes = 0, SavedGameWinningRbiBatter = 0, GameMvpSlot = 0;
  std::string ScheduleNote;  // 80

  Bytes raw;  // the record as read; bytes no field maps go back from here
};

// Record 2. The two manager-kind texts carry 16-bit length prefixes; every field
// behind them sits V = 4 + the two lengths bytes past its nominal place.
struct BoxTextRecord {
  std::uint8_t BoxLineCount = 0;
  std::array<std::string, 150> BoxLines;  // 150 each
  std::string SavedInjuryNote, SavedEjectionNote, ReservedNote;  // 80 each
  std::uint8_t HbpNoteCount = 0;
  std::array<std::string, 10> HbpNotes;  // 40 each
  std::int16_t SavedFilmPageNumber = 0;
  std::array<std::string, 2> SavedManagerKind;  // variable length, "H" or "C"
  std::array<std::uint8_t, 2> SavedHomeRunNoteCount{};
  std::array<std::string, 20> HomeRunNotes;  // 70 each, [n][side]
  std::string WinnerDecisionText, LoserDecisionText;  // 20 each
  std::uint8_t SavedErrorAdjustedOuts = 0;
  std::array<std::uint8_t, 100> ReliefAdjustedOuts{}, ReliefOuts{};
  std::array<std::uint8_t, 10> SavedRunnerMisplayBases{};
  std::string SavedSky;  // 20
  std::uint8_t FirstPitchTemperature = 0, FirstPitchWindSpeed = 0;
  std::string FirstPitchSky;                                   // 20
  std::string FirstPitchWindDirection, FirstPitchPrecipitation;  // 15 each
  std::uint8_t IdentificationMarker = 0;
  std::string HostTeamName;   // 15
  std::string VersionStamp;   // 40
  std::string WrittenOnDate;  // 12
  std::array<std::uint8_t, 2> IbbNoteCount{};
  std::array<std::string, 20> IbbNotes;  // 70 each, [n][side]
  std::array<std::uint8_t, 50> LineInheritedRunners{}, LineInheritedRunnersScored{};
  std::uint8_t StartingPlayersMarker = 0;
  std::array<std::uint8_t, 20> StartingPlayers{};
  std::uint8_t InjuryLineCount = 0;
  std::array<std::string, 7> InjuryLines;  // 60 each
  std::uint8_t RunnerTablesMarker = 0;
  std::array<std::uint8_t, 3> SavedRunnerPitcher{}, SavedRunnerEarnedPitcher{};
  std::uint8_t RecapDataMarker = 0;
  std::array<std::uint8_t, 450> LinePoorPlays{};
  std::array<std::uint8_t, 50> LineRunSupportOuts{}, LineRunSupportRuns{};
  std::array<std::uint8_t, 60> HitsByInning{}, BattersByInning{}, WalksByInning{};
  std::uint8_t SaverSaves = 0, WinnerWins = 0, WinnerLosses = 0, LoserWins = 0, LoserLosses = 0;
  std::uint8_t NoteCount = 0;
  std::array<std::uint8_t, 35> NoteInning{}, NotePlayer{}, NoteSide{};
  std::array<std::string, 35> NoteText;  // 30 each
  std::array<std::uint8_t, 35> NoteKind{};
  std::array<std::uint8_t, 70> NoteScores{};
  std::array<std::uint8_t, 10> RunnerNoteSide{}, RunnerNoteKind{};
  std::array<std::string, 10> RunnerNoteText;  // 50 each
  std::uint8_t PickoffMarker = 0;
  std::array<std::uint8_t, 200> SavedPitcherPickoffs{}, SavedCatcherPickoffs{};

  Bytes raw;
};

// Records 3 and 4: one side's score sheet.
struct BoxScoresheetRecord {
  std::array<std::string, 1400> ScoresheetCells;  // 20 each, [cycle][player]
  std::array<std::string, 100> PitcherEntryText, PitcherExitText;  // 6 each
  Bytes raw;
};

// Records 5 and 6: play-log lines 1..200 and 201..400.
struct BoxPlayLogRecord {
  std::int16_t PlayLogSavedCount = 0;
  std::array<PlayLogEntry, 200> PlayLogEntries{};
  Bytes raw;
};

// The four in-memory tables of one set.
struct BoxScoreSet {
  BoxScoreHeaderRecord BoxHeaderRecord;
  BoxTextRecord BoxTextTable;
  std::array<BoxScoresheetRecord, 2> BoxScoresheetTable;  // [side - 1]
  std::array<BoxPlayLogRecord, 2> BoxPlayLogTable;        // [0] lines 1..200, [1] 201..400
};

// Record codecs. Encoding writes over the bytes a record was read from (a fresh
// record over zeros) and gives exactly the record's used length padded to 30000.
// A decoder given fewer than 30000 bytes reads the missing bytes as zeros.
BoxScoreHeaderRecord DecodeBoxHeader(const Bytes& b);
Bytes EncodeBoxHeader(const BoxScoreHeaderRecord& r);
// Nothing when the manager-kind lengths would push the record past its slot.
std::optional<BoxTextRecord> DecodeBoxText(const Bytes& b);
Bytes EncodeBoxText(const BoxTextRecord& r);
BoxScoresheetRecord DecodeBoxScoresheet(const Bytes& b);
Bytes EncodeBoxScoresheet(const BoxScoresheetRecord& r);
BoxPlayLogRecord DecodeBoxPlayLog(const Bytes& b);
Bytes EncodeBoxPlayLog(const BoxPlayLogRecord& r);

// The whole set as the file's bytes (six records of 30000).
Bytes EncodeBoxSet(const BoxScoreSet& s);

// The size of record 2's variable part: 4 + the two manager-kind lengths.
std::size_t BoxTextVariableSize(const BoxTextRecord& r);

// Where each field lies (layout checks). Record 2 is laid out with its texts as they stand.
std::vector<FieldSpan> BoxHeaderFieldSpans();
std::vector<FieldSpan> BoxTextFieldSpans(const BoxTextRecord& r);
std::vector<FieldSpan> BoxScoresheetFieldSpans();
std::vector<FieldSpan> BoxPlayLogFieldSpans();

}  // namespace bb

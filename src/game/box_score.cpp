/*
 * Turns the live game into a fixed set of records for a file, and such a file back into the game.
 * BuildBoxScoreSet corrects a few game values, then has the writers fill p.game->BoxSet, which
 * WriteBoxScore encodes; PrepareBoxScoreSet and FillBoxScoreSet offer the same work in two steps.
 * Reading cuts the file into records, decodes them into that same BoxSet and copies the values
 * into the game. Sides, innings and roster places count from 1 in the game's tables, while many
 * record arrays start at 0, so index shifts run through both directions.
 */
#include "game/box_score.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runners/runner_hold.h"
#include "engine/session/game_state.h"
#include "engine/session/team_lookups.h"
#include "engine/stats/batter_rates.h"
#include "game/text/box_score_layout.h"
#include "game/text/game_lines.h"
#include "game/text/game_texts.h"
#include "game/playoff_lines.h"
#include "platform/files/paths.h"
#include "platform/desktop/computer_date.h"
#include "platform/files/record_file.h"
#include "platform/threads/work_crew.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

// Clamping keeps an outsize count at the edge: 300 is stored as 255, where a bare cast would wrap
// it to 44.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
// A one-game count: negative or over `limit` values are stored as 0.
std::uint8_t ByteOrZero(int v, int limit) { return v < 0 || v > limit ? 0 : static_cast<std::uint8_t>(v); }
std::int16_t Short(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

// Null for a side or roster index out of range. Index 0 stands for nobody, so an unset pitcher can
// be passed in as he is.
const PlayerRecord* SidePlayer(const Program& p, int side, int k) {
  if (k < 1 || k > kRosterPlaces || side < 1 || side > 2) return nullptr;
  return &p.working->PlayerTable[U(side)][U(k)];
}

// Picks the totals a decision is quoted from: the playoff table in a playoff game, else the replay
// totals. Kinds count from 1 and the array from 0. Null when there is no such pitcher, which
// callers must test.
const PitchingTotalsLine* DecisionLine(const Program& p, int side, int k, bool playoff) {
  if (side < 1 || side > 2 || k < 1 || k > kRosterPlaces) return nullptr;
  if (playoff) return &p.working->PlayerPlayoffTable[U(side)][U(k)].PlayoffPitchingTotals;
  return &p.working->PlayerTable[U(side)][U(k)].PitchingTotals[kReplayKind - 1];
}

std::string ShortName(const Program& p, int side, int k) {
  const PlayerRecord* r = SidePlayer(p, side, k);
  return r ? TrimRight(r->ShortName) : std::string();
}

// Wins are padded on the left and losses on the right to three places, so the dashes line up in a
// column: 5 and 12 give "  5-12 ".
std::string WonLostText(int wins, int losses) {
  std::string w = std::to_string(wins), l = std::to_string(losses);
  if (w.size() < 3) w.insert(0, 3 - w.size(), ' ');
  if (l.size() < 3) l.append(3 - l.size(), ' ');
  return w + "-" + l;
}

bool IsPlayoff(const Program& p) { return p.game->PlayoffGameFlag == "Y"; }

void WriteStarsAndIndex(Program& p, BoxScoreHeaderRecord& h, int scheduleIndex) {
  h.ScheduleIndexMarker = kBoxMarker;
  // The index comes in as an argument because CorrectGameValues may already have set the game's
  // own to 0.
  h.CurrentScheduleIndex = Short(scheduleIndex);
  h.StarsTitle.assign(75, ' ');
  const GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side) h.StarsTeamNote[U(side - 1)] = g.StarsTeamNote[U(side)];
  h.StarLine = g.StarLine;
  h.StarScore = g.StarScore;
}

// Fills the only fields of the set that WriteSetButText leaves alone, which is what lets
// BuildBoxScoreSet run the two at once.
void WriteBoxText(Program& p, BoxScoreSet& s) {
  std::vector<std::string> lines = SaveBoxScoreText(p);
  BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  BoxTextRecord& t = s.BoxTextTable;
  int count = 0;
  for (std::string& line : lines) {
    // The count stops at the limit but the loop goes on, so the index stays in range and each
    // further line replaces the one in the last place.
    if (count < kBoxTextLines) ++count;
    // Copied before the line is moved into the text record just below, since a moved-from string
    // no longer holds its text. Longer lines are cut to the short width.
    if (count <= kBoxShortLines) h.ShortBoxLines[U(count - 1)].assign(line, 0, kBoxShortLineWidth);
    t.BoxLines[U(count - 1)] = std::move(line);
  }
  t.BoxLineCount = Byte(count);
  h.ShortBoxLineCount = Byte(std::min(count, kBoxShortLines));
}

// A cell takes its text; most cells of a sheet are empty in both, and are left so.
void PutCell(std::string& cell, const std::string& text) {
  if (!cell.empty() || !text.empty()) cell = text;
}

void WriteScoresheets(Program& p, BoxScoreSet& s) {
  const GameState& g = *p.game;
  // A turn's cells of one side lie in roster order after roster index 0's, so each
  // turn's row is looked up once (every cell is still taken, whatever order).
  static_assert(kRosterPlaces == kRosterSize);
  for (int side = 1; side <= 2; ++side) {
    BoxScoresheetRecord& sheet = s.BoxScoresheetTable[U(side - 1)];
    for (int cycle = 1; cycle <= kBoxScoresheetCycles; ++cycle) {
      // Points at roster index 0's cell, so row[k] is player k's; the equal roster sizes asserted
      // above keep k inside the row.
      const std::string* row = &g.ScoresheetNotation.At(cycle, side, 0);
      for (int k = 1; k <= kRosterPlaces; ++k) PutCell(sheet.ScoresheetCells[BoxCyclePlayer(cycle, k)], row[k]);
    }
    for (int k = 1; k <= kRosterPlaces; ++k) {
      PutCell(sheet.PitcherEntryText[U(k - 1)], g.driver.PitcherEntryPoint[U(side)][U(k)]);
      PutCell(sheet.PitcherExitText[U(k - 1)], g.driver.PitcherExitPoint[U(side)][U(k)]);
    }
  }
}

// Gives 0 when the index names nobody.
std::int16_t RecordNumber(const Program& p, int side, int k) {
  const PlayerRecord* r = SidePlayer(p, side, k);
  return r ? r->PlayerRecordNumber : 0;
}

// The winner and the saver are looked up on the leading side, the loser on the trailing side. The
// header takes their record numbers, the text record their season figures.
void WriteDecisions(Program& p, BoxScoreSet& s) {
  const GameState& g = *p.game;
  BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  BoxTextRecord& t = s.BoxTextTable;
  const bool playoff = IsPlayoff(p);
  if (g.LeadingSide > 0 && g.WinningPitcher > 0) h.WinningPitcherId = RecordNumber(p, g.LeadingSide, g.WinningPitcher);
  // Cleared first, as a game may have no save.
  h.SavePitcherId = 0;
  if (g.LeadingSide > 0 && g.SavePitcher > 0) h.SavePitcherId = RecordNumber(p, g.LeadingSide, g.SavePitcher);
  if (g.TrailingSide > 0 && g.LosingPitcher > 0) h.LosingPitcherId = RecordNumber(p, g.TrailingSide, g.LosingPitcher);
  // ReadBoxScoreBytes and ReadBoxScoreText look for this 1. Without it they would treat the set as
  // a bare header and pass over its other records.
  h.ExtendedRecordsFlag = 1;
  const PitchingTotalsLine* winner = DecisionLine(p, g.LeadingSide, g.WinningPitcher, playoff);
  const PitchingTotalsLine* loser = DecisionLine(p, g.TrailingSide, g.LosingPitcher, playoff);
  const PitchingTotalsLine* saver = DecisionLine(p, g.LeadingSide, g.SavePitcher, playoff);
  // A side or pitcher index of 0 gave a null line above, so a game without a decision stores
  // zeros.
  t.WinnerWins = winner ? winner->Wins : 0;
  t.WinnerLosses = winner ? winner->Losses : 0;
  t.LoserWins = loser ? loser->Wins : 0;
  t.LoserLosses = loser ? loser->Losses : 0;
  t.SaverSaves = saver ? saver->Saves : 0;
  if (playoff) {
    h.PlayoffNumberMarker = kBoxMarker;
    h.SavedPlayoffNumber = Byte(p.calendar->PlayoffNumber);
  }
}

void WriteNotes(Program& p, BoxScoreSet& s) {
  const GameState& g = *p.game;
  BoxTextRecord& t = s.BoxTextTable;
  // The count is cut to the places the record has, yet the loop writes each place, so notes of an
  // earlier set do not linger past the count.
  t.NoteCount = Byte(std::min(g.GameNoteCount, kBoxGameNotes));
  for (int n = 1; n <= kBoxGameNotes; ++n) {
    const GameNote& note = g.GameNotes[U(n)];
    t.NoteInning[U(n - 1)] = Byte(note.GameNoteInning);
    t.NotePlayer[U(n - 1)] = Byte(note.GameNotePlayer);
    t.NoteSide[U(n - 1)] = Byte(note.GameNoteSide);
    t.NoteText[U(n - 1)] = note.GameNoteText;
    t.NoteKind[U(n - 1)] = Byte(note.GameNoteKind);
    // One array carries both sides' scores: side 1 in the first kBoxGameNotes places, side 2 in as
    // many after them. RestoreGameValues splits them the same way.
    t.NoteScores[U(n - 1)] = note.GameNoteScore[1];
    t.NoteScores[U(n - 1 + kBoxGameNotes)] = note.GameNoteScore[2];
  }
  // Baserunning notes: the stolen bases of each side, then its caught stealing,
  // while fewer than ten entries are filled.
  t.RunnerNoteSide.fill(0);
  // Side and kind 0 mark an empty entry; RestoreGameValues skips entries whose side or kind is not
  // 1 or 2.
  t.RunnerNoteKind.fill(0);
  t.RunnerNoteText.fill("0");
  std::size_t used = 0;
  for (int side = 1; side <= 2; ++side) {
    for (int kind = 1; kind <= 2; ++kind) {
      const auto& notes = kind == 1 ? g.BoxNotes.StolenBaseNotes[U(side)] : g.BoxNotes.CaughtStealingNotes[U(side)];
      for (const std::string& note : notes) {
        // The order decides who is left out: if side 1 has eight steals and three caught stealing,
        // the first ten entries are used up and side 2 gets none.
        if (used >= 10) continue;
        t.RunnerNoteSide[used] = Byte(side);
        t.RunnerNoteKind[used] = Byte(kind);
        t.RunnerNoteText[used] = note;
        ++used;
      }
    }
  }
}

// Stores how things stand between two pitches: bases, count, outs, sides, weather and the calls in
// force. The text record takes the pitchers charged with the runners.
void WriteSituation(Program& p, BoxScoreSet& s) {
  const GameState& g = *p.game;
  BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  BoxTextRecord& t = s.BoxTextTable;
  for (int base = 1; base <= 3; ++base) {
    // RestoreGameValues takes back only chances from 1 to 100. CorrectGameValues has already
    // raised negative ones to 0.
    h.SavedStealChance[U(base - 1)] = Byte(g.StealSuccessChance[U(base)]);
    h.SavedRunnerHeld[U(base - 1)] = 0;  // the hold is not kept by base
    h.SavedRunners[U(base - 1)] = Byte(g.Runners.RunnerOnBase(base));
  }
  for (int side = 1; side <= 2; ++side) h.SavedChallengesLeft[BoxSide(side)] = Byte(g.ManagerChallengesLeft[U(side)]);
  // The defence's calls for the next pitch, which the screen shows and a resume
  // gives back as they stood.
  h.DefenceCallsMarker = kBoxMarker;
  h.SavedInfieldDefense = g.InfieldDefense.Text();
  h.SavedOutfieldDefense = g.OutfieldDefense.Text();
  h.SavedHoldRunner = HoldText(g.HoldRunnerState);
  h.RainedOut = g.GameRainedOut == 1 ? 1 : 0;
  h.SavedBalls = Byte(g.Balls);
  h.SavedStrikes = Byte(g.Strikes);
  // A finished game's note is its headline, which its schedule entry and played-game
  // record take too; a game in progress keeps the note its schedule entry holds.
  h.ScheduleNote = p.session.GameOver == "Y" && !g.GameHeadline.empty() ? g.GameHeadline : g.ScheduleNoteText;
  h.PlayoffFlag = IsPlayoff(p) ? "Y" : "N";
  h.SavedGameKind = p.session.GameKind;
  h.SavedInning = Byte(g.Inning);
  h.SavedParkNumber = Short(p.catalog->ParkNumber);
  h.SavedOuts = Short(g.Outs);
  h.SavedBattingSide = Byte(g.BattingSide);
  h.SavedFieldingSide = Byte(g.FieldingSide);
  h.SavedDhInUse = g.DhInUse;
  h.SavedTemperature = Byte(g.Weather.Temperature);
  h.SavedWindDirection = g.Weather.WindDirection;
  h.SavedWindSpeed = Byte(g.Weather.WindSpeed);
  h.SavedPrecipitation = g.Weather.Precipitation;
  h.SavedGameWinningRbiBatter = Byte(g.GameWinningRbiBatter);
  h.SavedGameWinningRbiSide = Byte(g.GameWinningRbiSide);
  h.AppliedLineupMarker = kBoxMarker;
  for (int side = 1; side <= 2; ++side) h.SavedAppliedLineup[BoxSide(side)] = Byte(g.PresetLineupInUse[U(side)]);
  h.GameClockMarker = kBoxMarker;
  h.GameClock = Short(g.GameStartTime);
  // A year below 0 is stored as 0; Short then keeps the value inside 16 bits.
  h.GameYear = Short(std::max(0, GameSeasonYear(p)));
  t.RunnerTablesMarker = kBoxMarker;
  for (int base = 1; base <= 3; ++base) {
    const RunnerValues v = g.Runners.At(base);
    t.SavedRunnerPitcher[U(base - 1)] = v.RunnerPitcherOfRecord;
    t.SavedRunnerEarnedPitcher[U(base - 1)] = Byte(v.RunnerEarnedPitcher);
  }
}

void WriteNoteLists(Program& p, BoxScoreSet& s) {
  const GameState& g = *p.game;
  BoxTextRecord& t = s.BoxTextTable;
  // The loop below runs to the stored count and not the game's, so it never goes past the seven
  // lines the record takes.
  t.InjuryLineCount = Byte(std::min(g.GameInjuryLineCount, 7));
  for (int n = 1; n <= t.InjuryLineCount; ++n) t.InjuryLines[U(n - 1)] = g.GameInjuryLines[U(n)];
  for (int side = 1; side <= 2; ++side) {
    const auto& hr = g.BoxNotes.HomeRunNotes[U(side)];
    const auto& ibb = g.BoxNotes.IntentionalWalkNotes[U(side)];
    // The counts are those of the full lists, while at most ten texts follow: twelve home runs
    // store a count of 12 and ten notes. Code that walks the texts by the count must stop at ten.
    t.SavedHomeRunNoteCount[BoxSide(side)] = Byte(static_cast<int>(hr.size()));
    t.IbbNoteCount[BoxSide(side)] = Byte(static_cast<int>(ibb.size()));
    for (int n = 1; n <= 10; ++n) {
      if (U(n) <= hr.size()) t.HomeRunNotes[BoxNSide(n, side)] = hr[U(n - 1)];
      if (U(n) <= ibb.size()) t.IbbNotes[BoxNSide(n, side)] = ibb[U(n - 1)];
    }
  }
}

// Fills one side's part of the tables. The arrays keep both sides in one row, so each index has to
// carry the side, through the Box helpers or by hand.
void WriteSideTables(Program& p, BoxScoreSet& s, int side) {
  const GameState& g = *p.game;
  BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  BoxTextRecord& t = s.BoxTextTable;
  const int other = 3 - side;
  const auto sd = BoxSide(side);
  h.ReservedSidePair[sd] = 0;
  h.SavedSideUsesDh[sd] = g.SideUsesDh[U(side)];
  h.SavedBattingPlace[sd] = Byte(g.CurrentBattingPlace[U(side)]);
  for (int place = 1; place <= 9; ++place) {
    int count = g.BattingSlotPlayerCount[U(side)][U(place)];
    if (count < 250) h.SavedSlotPlayerCount[U((side - 1) * 9 + place - 1)] = Byte(count);
  }
  // The first pitcher on the other side's list is the starter this side faced. With no pitcher
  // listed yet the index names nobody and a blank is stored.
  const PlayerRecord* starter = SidePlayer(p, other, g.PitchersUsedList[U(other)][1]);
  h.OpposingStarterThrows[sd] = starter ? std::string(1, starter->Throws) : std::string(" ");
  h.Runs[sd] = Byte(g.RunsBySide[U(side)]);
  h.Hits[sd] = Byte(g.HitsBySide[U(side)]);
  h.Errors[sd] = Byte(g.ErrorsBySide[U(side)]);
  h.TeamLeftOnBase[sd] = Byte(g.LeftOnBase[U(side)]);
  h.SavedBattingOrderCycle[sd] = Byte(g.BattingOrderCycle[U(side)]);
  for (int inning = 1; inning <= kBoxInnings; ++inning) {
    h.RunsByInning[BoxSideInning(side, inning)] = Byte(g.InningRuns[U(side)][U(InningRow(inning))]);
    h.ErrorsByInning[BoxSideInning(side, inning)] = Byte(g.InningErrors[U(side)][U(InningRow(inning))]);
  }
  for (int inning = 1; inning <= kBoxInnings30; ++inning) {
    t.HitsByInning[BoxSideInning30(side, inning)] = Byte(g.InningHits[U(side)][U(inning)]);
    t.BattersByInning[BoxSideInning30(side, inning)] = Byte(g.InningBatters[U(side)][U(inning)]);
    t.WalksByInning[BoxSideInning30(side, inning)] = Byte(g.pitchEvents.InningWalks[U(side)][U(inning)]);
  }
  // RestoreGameValues tests this marker and takes the innings' hits, batters and walks as 0
  // without it.
  t.RecapDataMarker = kBoxRecapMarker;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const auto i = BoxSidePlayer(side, k);
    h.SavedGameLineupEntry[i] = Byte(g.LineupSpotCode[U(side)][U(k)]);
    h.SavedOutOfGame[i] = g.OutOfGameFlag[U(side)][U(k)];
    // Cut to 250 before it is made a byte, so larger counts share the one value 250.
    h.SavedPitchCount[i] = Byte(std::min<int>(g.GamePitchCount[U(side)][U(k)], 250));
    h.SavedEstimatedPitchCount[i] = Byte(p.working->EstimatedPitchCount[U(side)][U(k)]);
    h.SavedSubstitutionMark[i] = g.SubstitutionMark[U(side)][U(k)];
    h.SavedBullpenWarmUps[i] = g.WarmUpStarts[U(side)][U(k)];
    h.SavedBullpenWarmState[i] = g.BullpenWarmState[U(side)][U(k)];
    h.SavedBullpenWarmCount[i] = g.BullpenWarmCount[U(side)][U(k)];
  }
  for (int place = 1; place <= 10; ++place) {
    h.SavedFieldAssignments[BoxSidePlace(side, place)] = Byte(g.PlayerAtPosition[U(side)][U(place)]);
    h.SavedLineupPositions[BoxSidePlace(side, place)] = Byte(g.BattingOrderPosition[U(side)][U(place)]);
    h.SavedLineupOrder[BoxSidePlace(side, place)] = Byte(g.BattingOrder[U(side)][U(place)]);
  }
  // Clamped because the count is later used as an index into the list, both here and when the set
  // is read.
  const int used = std::clamp(g.PitchersUsedCount[U(side)], 0, kMaxPitchersUsed);
  h.SavedPitchersUsedCount[sd] = Byte(used);
  for (int n = 1; n <= 20; ++n) h.SavedPitchersUsed[U((side - 1) * 20 + n - 1)] = g.PitchersUsedList[U(side)][U(n)];
  for (int n = 1; n <= 15; ++n) {
    // Places past the count give 0 even if the list still holds a number there, so no balls are
    // credited to a pitcher who was not used.
    int pitcher = n <= used ? g.PitchersUsedList[U(side)][U(n)] : 0;
    int balls = pitcher > 0 ? std::max(0, g.PitcherBallCount[U(side)][U(pitcher)]) : 0;
    // Fifteen places to a side: side 2's third pitcher lies at 15 + 3 - 1 = 17.
    h.PitcherBallsThrown[U((side - 1) * 15 + n - 1)] = Byte(balls);
  }
}

// Serves batting lines and lines allowed by pitchers alike; the counts passed through Byte stop at
// 255.
BoxBattingLine ToBox(const StatLine& s) {
  BoxBattingLine b;
  b.AtBats = Byte(s.AtBats);
  b.HomeRuns = s.HomeRuns;
  b.Triples = s.Triples;
  b.Doubles = s.Doubles;
  b.BaseHits = Byte(s.BaseHits);
  b.BasesOnBalls = Byte(s.BasesOnBalls);
  b.Strikeouts = Byte(s.Strikeouts);
  b.RunsBattedIn = Byte(s.RunsBattedIn);
  b.IntentionalWalks = s.IntentionalWalks;
  b.HitByPitch = s.HitByPitch;
  b.SacrificeHits = s.SacrificeHits;
  b.SacrificeFlies = s.SacrificeFlies;
  return b;
}

// Decides who gets a line in the box. A place whose player belongs to another team never counts.
// Otherwise a game played, a batter faced or a lineup spot will do, so a man in the lineup is
// listed before he has any figures.
bool TookPart(const Program& p, int side, int k) {
  const PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
  if (r.PlayerTeamNumber != p.working->SlotTeamNumber[U(side)]) return false;
  return r.BattingExtrasByKind[kGameKind - 1].GamesPlayed > 0 || r.PitchingTotals[kGameKind - 1].BattersFaced > 0 ||
         p.game->LineupSpotCode[U(side)][U(k)] > 0;
}

// Runs for each player of the team, also those without a box line, so its arrays go by roster
// place and not by line.
void WriteMissedFlags(Program& p, BoxScoreHeaderRecord& h, int side, int k) {
  const PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
  const auto i = BoxSidePlayer(side, k);
  h.MissedGamesMarker = kBoxMarker;
  h.MissedInjured[i] = h.MissedSuspended[i] = 0;
  h.InjuryKindMarker = kBoxMarker;
  const PlayerExtraRecord& x = p.working->PlayerExtraTable[U(side)][U(k)];
  h.InjuryKindByPlayer[i] = x.InjuryType;
  h.SavedBuntSingles[i] = x.BuntSingles[1];
  h.SavedInsideParkHomeRuns[i] = x.InsideParkHomeRuns[1];
  // Idle means no game played, none pitched, no pitch thrown and no lineup spot. A player hurt
  // during this game has one of these and so is not marked as having missed it.
  bool idle = r.BattingExtrasByKind[kGameKind - 1].GamesPlayed == 0 && r.PitchingTotals[kGameKind - 1].GamesPitched == 0 &&
              p.game->GamePitchCount[U(side)][U(k)] == 0 && p.game->LineupSpotCode[U(side)][U(k)] == 0;
  // The league keeps no suspension state of its own yet, so an idle player with an
  // injury date counts as injured.
  if (idle && r.InjuredUntilMonth != 0 && r.InjuredUntilDay != 0) h.MissedInjured[i] = 1;
}

// Copies one player's game into his box line. k is his place on the roster and indexes the game's
// tables; line is his place in the box and goes into the record index. Mixing them would give him
// another player's figures.
void WritePlayerLine(Program& p, BoxScoreSet& s, int side, int k, int line) {
  const GameState& g = *p.game;
  BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  BoxTextRecord& t = s.BoxTextTable;
  const PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
  const PlayerExtraRecord& x = p.working->PlayerExtraTable[U(side)][U(k)];
  const auto at = BoxSideLine(side, line);
  const auto& sit = g.Situational;
  h.LongestHomeRunMarker = kBoxMarker;
  // A negative length is stored as 0.
  h.LineLongestHomeRun[at] = std::max<std::int16_t>(x.LongestHomeRun[1], 0);
  t.RecapDataMarker = kBoxRecapMarker;
  // The game's nine positions follow nine other entries, so position 1 is at index 9 and position
  // 9 at 17. OutsAtPosition and FieldingPlays are read the same way further down.
  for (int pos = 1; pos <= 9; ++pos) t.LinePoorPlays[BoxPosSideLine(pos, side, line)] = ByteOrZero(x.PoorPlays[U(9 + pos - 1)], 15);
  t.LineRunSupportOuts[at] = ByteOrZero(r.PitchingTotals[kGameKind - 1].OutsPitched, 255);
  t.LineRunSupportRuns[at] = ByteOrZero(x.RunSupportRuns[1], 50);
  h.ReachedOnInterferenceMarker = kBoxMarker;
  h.LineReachedOnInterference[at] = Byte(sit.GameReachedOnInterference[U(side)][U(k)]);
  h.InterferenceCommittedMarker = kBoxMarker;
  h.LineInterferenceCommitted[at] = Byte(sit.GameCatcherInterferences[U(side)][U(k)]);
  h.EjectedMarker = kBoxMarker;
  h.LineEjected[at] = g.EjectedFlag[U(side)][U(k)] ? 1 : 0;
  h.BoxPlayerId[at] = r.PlayerRecordNumber;
  h.LinePassedBalls[at] = r.PassedBalls[kGameKind - 1];
  h.LineCatcherStealsAllowed[at] = r.CatcherStolenBasesAllowed[kGameKind - 1];
  h.LineCatcherCaughtStealing[at] = Byte(r.CatcherCaughtStealing[kGameKind - 1]);
  h.LineLeftOnBase[at] = ByteOrZero(x.PlayerLeftOnBase[kGameKind - 1], 50);
  t.LineInheritedRunners[at] = ByteOrZero(x.InheritedRunners[1], 50);
  t.LineInheritedRunnersScored[at] = ByteOrZero(x.InheritedRunnersScored[1], 50);
  h.LineInjuredUntilMonth[at] = r.InjuredUntilMonth;
  h.LineInjuredUntilDay[at] = r.InjuredUntilDay;
  for (int hand = 1; hand <= 2; ++hand) {
    // Each hand has its own line, for batting and for pitching, taken from the kGameKind block of
    // the player's split tables.
    h.BattingLines[BoxHandSideLine(hand, side, line)] = ToBox(BlockLine(r.SplitBattingLines, hand, kGameKind));
    h.PitchingAllowedLines[BoxHandSideLine(hand, side, line)] = ToBox(BlockLine(r.SplitPitchingLines, hand, kGameKind));
  }
  const BattingExtraLine& ex = r.BattingExtrasByKind[kGameKind - 1];
  h.BattingExtras[at] = BoxBattingExtras{Byte(ex.GamesPlayed), ex.BatterRuns, ex.StolenBases, ex.CaughtStealing,
                                         ex.GrandSlams, ex.GroundedIntoDoublePlays};
  h.LinePitchCount[at] = g.GamePitchCount[U(side)][U(k)];
  BoxBattingLine clutch, pinch, allowed;
  clutch.AtBats = Byte(sit.GameClutchAtBats[U(side)][U(k)]);
  clutch.BaseHits = Byte(sit.GameClutchHits[U(side)][U(k)]);
  clutch.Doubles = Byte(sit.GameClutchDoubles[U(side)][U(k)]);
  clutch.Triples = Byte(sit.GameClutchTriples[U(side)][U(k)]);
  clutch.HomeRuns = Byte(sit.GameClutchHomeRuns[U(side)][U(k)]);
  clutch.RunsBattedIn = Byte(sit.GameClutchRbi[U(side)][U(k)]);
  clutch.BasesOnBalls = Byte(sit.GameClutchWalks[U(side)][U(k)]);
  clutch.Strikeouts = Byte(sit.GameClutchStrikeouts[U(side)][U(k)]);
  clutch.HitByPitch = Byte(sit.GameClutchHitByPitch[U(side)][U(k)]);
  pinch.AtBats = Byte(sit.GamePinchAtBats[U(side)][U(k)]);
  pinch.BaseHits = Byte(sit.GamePinchHits[U(side)][U(k)]);
  pinch.Doubles = Byte(sit.GamePinchDoubles[U(side)][U(k)]);
  pinch.Triples = Byte(sit.GamePinchTriples[U(side)][U(k)]);
  pinch.HomeRuns = Byte(sit.GamePinchHomeRuns[U(side)][U(k)]);
  pinch.RunsBattedIn = Byte(sit.GamePinchRbi[U(side)][U(k)]);
  pinch.BasesOnBalls = Byte(sit.GamePinchWalks[U(side)][U(k)]);
  pinch.Strikeouts = Byte(sit.GamePinchStrikeouts[U(side)][U(k)]);
  pinch.HitByPitch = Byte(sit.GamePinchHitByPitch[U(side)][U(k)]);
  allowed.AtBats = Byte(sit.GameClutchPitchingAtBats[U(side)][U(k)]);
  allowed.BaseHits = Byte(sit.GameClutchPitchingHits[U(side)][U(k)]);
  allowed.Doubles = Byte(sit.GameClutchPitchingDoubles[U(side)][U(k)]);
  allowed.Triples = Byte(sit.GameClutchPitchingTriples[U(side)][U(k)]);
  allowed.HomeRuns = Byte(sit.GameClutchPitchingHomeRuns[U(side)][U(k)]);
  allowed.RunsBattedIn = Byte(sit.GameClutchPitchingRbi[U(side)][U(k)]);
  h.ClutchBattingLines[at] = clutch;
  h.PinchBattingLines[at] = pinch;
  h.ClutchPitchingMarker = kBoxMarker;
  h.ClutchPitchingLines[at] = allowed;
  const PitchingTotalsLine& pt = r.PitchingTotals[kGameKind - 1];
  BoxPitchingLine& pl = h.PitchingLines[at];
  pl.GamesPitched = pt.GamesPitched;
  pl.GamesStarted = pt.GamesStarted;
  const int used = g.PitchersUsedCount[U(side)];
  // The game is credited to the last pitcher on the side's list: with three used, the third entry
  // must be k. The range test comes first, as the count indexes the list.
  pl.GamesFinished = used >= 1 && used <= kMaxPitchersUsed && g.PitchersUsedList[U(side)][U(used)] == k ? 1 : 0;
  pl.CompleteGames = pt.CompleteGames;
  pl.SaveOpportunities = pt.SaveOpportunities;
  pl.Holds = pt.Holds;
  pl.EarnedRuns = Byte(pt.EarnedRuns);
  pl.RunsAllowed = Byte(pt.PitcherRunsAllowed);
  pl.Shutouts = pt.Shutouts;
  pl.WildPitches = pt.WildPitches;
  pl.Balks = pt.Balks;
  pl.BattersFaced = Byte(pt.BattersFaced);
  pl.OutsRecorded = Byte(pt.OutsPitched);
  for (int pos = 1; pos <= 9; ++pos) {
    const FieldingLine& f = r.FieldingByPosition[U(FieldingIndex(kGameKind, pos))];
    BoxFieldingLine& b = h.FieldingLines[BoxPosSideLine(pos, side, line)];
    // Has to come before the change for position 9 below; the other way round, this assignment
    // would put the fielder's own triple plays back over it.
    b = BoxFieldingLine{f.GamesAtPosition, Byte(f.Putouts), Byte(f.Assists), f.FieldingErrors, f.DoublePlaysTurned,
                        f.TriplePlaysTurned, f.GreatPlays};
    // Position 9's triple-play byte carries the double plays he induced as a pitcher.
    if (pos == 9) b.TriplePlays = pt.PitcherGidpInduced;
  }
  h.PositionTablesMarker = kBoxTableMarker;
  for (int pos = 1; pos <= 9; ++pos) {
    const auto ps = BoxPosSideLine(pos, side, line);
    h.LineOutsAtPosition[ps] = Byte(x.OutsAtPosition[U(9 + pos - 1)]);
    h.LineRangePlays[ps] = x.FieldingPlays[U(9 + pos - 1)];
    // Only positions 7 to 9 go on to the outfield tables.
    if (pos < 7) continue;
    // Each outfield position has a block of 50 lines: position 8 with a line index of 3 lands at
    // 53.
    const auto o = U((pos - 7) * 50) + at;
    // The game's entries for positions 7, 8 and 9 are at 3, 4 and 5.
    h.LineOutfieldCatches[o] = x.HomeRunsRobbed[U(3 + pos - 7)];
    h.LineOutfieldRunnerPlays[o] = x.OutfieldArmPlays[U(3 + pos - 7)];
  }
  h.LineCatcherPlays[at] = x.CatcherPlays[1];
  const StealGameCounts& steals = g.steals;
  h.LineStealsOfSecond[at] = Byte(steals.GameStealsOfSecond[U(side)][U(k)]);
  h.LineStealsOfThird[at] = Byte(steals.GameStealsOfThird[U(side)][U(k)]);
  h.LineStealsOfHome[at] = Byte(steals.GameStealsOfHome[U(side)][U(k)]);
  h.LineCaughtStealingSecond[at] = Byte(steals.GameCaughtStealingSecond[U(side)][U(k)]);
  h.LineCaughtStealingThird[at] = Byte(steals.GameCaughtStealingThird[U(side)][U(k)]);
  h.LineCaughtStealingHome[at] = Byte(steals.GameCaughtStealingHome[U(side)][U(k)]);
  h.LinePitcherStealsAllowed[at] = r.PitcherStolenBasesAllowed[kGameKind - 1];
  h.LinePitcherCaughtStealing[at] = Byte(r.PitcherCaughtStealing[kGameKind - 1]);
  h.LineRispAtBats[at] = Byte(sit.GameRispAtBats[U(side)][U(k)]);
  h.LineRispHits[at] = Byte(sit.GameRispHits[U(side)][U(k)]);
  h.LineRispHomeRuns[at] = Byte(sit.GameRispHomeRuns[U(side)][U(k)]);
  h.LineRispRbi[at] = Byte(sit.GameRispRbi[U(side)][U(k)]);
  h.LineTwoOutRispAtBats[at] = Byte(sit.GameTwoOutRispAtBats[U(side)][U(k)]);
  h.LineTwoOutRispHits[at] = Byte(sit.GameTwoOutRispHits[U(side)][U(k)]);
  h.LineTwoOutRispHomeRuns[at] = Byte(sit.GameTwoOutRispHomeRuns[U(side)][U(k)]);
  h.LineTwoOutRispRbi[at] = Byte(sit.GameTwoOutRispRbi[U(side)][U(k)]);
  h.LineLoadedAtBats[at] = Byte(sit.GameLoadedAtBats[U(side)][U(k)]);
  h.LineLoadedHits[at] = Byte(sit.GameLoadedHits[U(side)][U(k)]);
  h.LineLoadedHomeRuns[at] = Byte(sit.GameLoadedHomeRuns[U(side)][U(k)]);
  h.LineLoadedRbi[at] = Byte(sit.GameLoadedRbi[U(side)][U(k)]);
  // Place 10 of the starting players is the designated hitter, after the nine fielding positions.
  h.LineStartedAsDh[at] = g.StartingPlayerAtPosition[U(side)][10] == k ? 1 : 0;
}

void WriteBoxLines(Program& p, BoxScoreSet& s) {
  BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  // Cleared first, so that a line no player takes is left with the id 0.
  h.BoxPlayerId.fill(0);
  for (int side = 1; side <= 2; ++side) {
    int line = 0;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      if (p.working->PlayerTable[U(side)][U(k)].PlayerTeamNumber != p.working->SlotTeamNumber[U(side)]) continue;
      WriteMissedFlags(p, h, side, k);
      if (!TookPart(p, side, k) || line >= kBoxLinesPerSide) continue;
      WritePlayerLine(p, s, side, k, ++line);
    }
    // These two arrays are indexed by the side itself, 1 or 2, with no shift to 0.
    h.SideDoublePlays[U(side)] = Byte(p.game->SideDoublePlays[U(side)]);
    h.SideTriplePlays[U(side)] = Byte(p.game->hitGame.TriplePlaysBySide[U(side)]);
  }
}

void WriteGameLevel(Program& p, BoxScoreSet& s) {
  const GameState& g = *p.game;
  BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  for (int side = 1; side <= 2; ++side) h.TeamNumber[BoxSide(side)] = Byte(p.working->SlotTeamNumber[U(side)]);
  // These are roster places; WriteDecisions stores the same pitchers by player record number.
  h.WinningPitcherSlot = Byte(g.WinningPitcher);
  h.LosingPitcherSlot = Byte(g.LosingPitcher);
  h.SavePitcherSlot = Byte(g.SavePitcher);
  h.GameDay = Byte(g.ScheduleDay);
  h.GameMonth = Byte(g.ScheduleMonth);
  h.SavedOnDate = ComputerDateText();
  h.GameDayNightCode = g.GameDayNight;
  h.ScheduleGameNumber = Short(g.CurrentScheduleGame);
  // A scheduled game is known by its schedule number and gets identity 0; any other keeps its own
  // id. This relies on CorrectGameValues having cleared the number of a game that is not from the
  // schedule.
  h.GameIdentity.Set(g.CurrentScheduleGame > 0 ? 0 : g.GameId);
  // Decision texts and team records are written only once the game is over.
  if (p.session.GameOver != "Y") return;
  const bool playoff = IsPlayoff(p);
  // Gives the short name and won-lost figures, as in "Name 12-5", or an empty string when there is
  // no such pitcher.
  auto pitcherText = [&](int side, int k) {
    const PitchingTotalsLine* l = DecisionLine(p, side, k, playoff);
    if (!l) return std::string();
    return ShortName(p, side, k) + " " + std::to_string(l->Wins) + "-" + std::to_string(l->Losses);
  };
  h.WinningPitcherText = pitcherText(g.LeadingSide, g.WinningPitcher);
  h.LosingPitcherText = pitcherText(g.TrailingSide, g.LosingPitcher);
  // Cleared first, since the game may have no save. The saver's text carries his saves in place of
  // wins and losses.
  h.SavePitcherText.clear();
  if (g.SavePitcher > 0) {
    const PitchingTotalsLine* l = DecisionLine(p, g.LeadingSide, g.SavePitcher, playoff);
    if (l) h.SavePitcherText = ShortName(p, g.LeadingSide, g.SavePitcher) + " " + std::to_string(l->Saves);
  }
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& t = p.directory->TeamTable[U(p.working->SlotTeamNumber[U(side)])];
    // The text comes from the team's replay wins and losses, padded by WonLostText.
    h.TeamRecordText[BoxSide(side)] = WonLostText(t.ReplayWins, t.ReplayLosses);
  }
}

void WritePlayLog(Program& p, BoxScoreSet& s) {
  const GameState& g = *p.game;
  // The game's full count is kept, even when it is more than the lines that fit.
  s.BoxPlayLogTable[0].PlayLogSavedCount = Short(g.PlayLogCount);
  for (int n = 1; n <= 2 * kBoxLogLinesPerRecord; ++n) {
    PlayLogEntry& out = s.BoxPlayLogTable[U((n - 1) / kBoxLogLinesPerRecord)].PlayLogEntries[U((n - 1) % kBoxLogLinesPerRecord)];
    // Assigned in place, so that the entry's texts keep their storage.
    if (n < static_cast<int>(g.PlayLogTable.size())) out = g.PlayLogTable[U(n)];
    else out = PlayLogEntry{};
  }
}

// Fills the rest of the text record and some last header fields. It copies the decision texts out
// of the header, so WriteGameLevel must have run before it.
void WriteTextRecordTail(Program& p, BoxScoreSet& s) {
  const GameState& g = *p.game;
  BoxTextRecord& t = s.BoxTextTable;
  t.WrittenOnDate = ComputerDateText();
  t.IdentificationMarker = kBoxMarker;
  t.VersionStamp = "Version: 1-0-" + std::to_string(p.session.EditionYear);
  t.HostTeamName = "N/A";
  for (int side = 1; side <= 2; ++side) t.SavedManagerKind[BoxSide(side)] = g.SideManagerKind[U(side)].Text();
  t.SavedFilmPageNumber = Short(g.FilmPageNumber);
  t.SavedInjuryNote = g.InjuryNoteText;
  t.SavedEjectionNote = g.EjectionNoteText;
  t.ReservedNote.clear();
  t.SavedSky = g.Weather.SkyText;
  t.FirstPitchTemperature = Byte(g.StartTemperature);
  t.FirstPitchWindSpeed = Byte(g.StartWindSpeed);
  t.FirstPitchSky = g.StartSky;
  t.FirstPitchWindDirection = g.StartWindDirection;
  t.FirstPitchPrecipitation = g.StartPrecipitation;
  // Hit-batsman notes are kept by the pitching side; the set keeps the first ten.
  std::vector<std::string> hbp;
  // Side 1's notes come first, so if there are more than ten in all, side 2's are the first to be
  // dropped.
  for (int side = 1; side <= 2; ++side)
    for (const auto& n : g.BoxNotes.HitByPitchNotes[U(side)]) hbp.push_back(n);
  t.HbpNoteCount = Byte(std::min<int>(static_cast<int>(hbp.size()), 10));
  // Emptied first, so that places past the count hold no note of an earlier set.
  t.HbpNotes.fill(std::string());
  for (int n = 0; n < t.HbpNoteCount; ++n) t.HbpNotes[U(n)] = hbp[U(n)];
  t.SavedErrorAdjustedOuts = Byte(g.ErrorAdjustedOuts);
  for (int k = 1; k <= kRosterPlaces; ++k) {
    t.ReliefAdjustedOuts[U(k - 1)] = Byte(g.DepartureAdjustedOuts[U(k)]);
    t.ReliefOuts[U(k - 1)] = Byte(g.DepartureOuts[U(k)]);
  }
  for (int slot = 1; slot <= 10; ++slot) t.SavedRunnerMisplayBases[U(slot - 1)] = Byte(g.Runners.At(slot).RunnerMisplayBases);
  // The text record takes at most 20 characters of the header's text.
  t.WinnerDecisionText = s.BoxHeaderRecord.WinningPitcherText.substr(0, std::min<std::size_t>(20, s.BoxHeaderRecord.WinningPitcherText.size()));
  if (g.LosingPitcher > 0) t.LoserDecisionText = s.BoxHeaderRecord.LosingPitcherText.substr(0, std::min<std::size_t>(20, s.BoxHeaderRecord.LosingPitcherText.size()));
  t.StartingPlayersMarker = kBoxTableMarker;
  for (int side = 1; side <= 2; ++side)
    for (int pos = 1; pos <= 10; ++pos)
      t.StartingPlayers[BoxSidePlace(side, pos)] = Byte(g.StartingPlayerAtPosition[U(side)][U(pos)]);
  t.PickoffMarker = 1;
  const bool playoff = IsPlayoff(p);
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const auto i = BoxSidePlayer(side, k);
      t.SavedPitcherPickoffs[i] = Byte(g.Situational.GamePitcherPickoffs[U(side)][U(k)]);
      if (!playoff) t.SavedCatcherPickoffs[i] = Byte(g.Situational.GameCatcherPickoffs[U(side)][U(k)]);
    }
  }
  BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  h.BuntSinglesMarker = kBoxMarker;
  h.InsideParkMarker = kBoxMarker;
  h.PlayoffGamesMarker = kBoxMarker;
  h.PlayoffGamesPlayed = 0;
  if (playoff) {
    // Clamped because it indexes the bracket's win tables; 0 means no series is known.
    const int series = std::clamp(g.GamePlayoffSeries, 0, 15);
    // The games of the series played before this one: the viewer shows this one's number.
    const CalendarState& c = *p.calendar;
    // The bracket is read only for a known series and a playoff number inside the table; otherwise
    // the 0 set above stands.
    if (series >= 1 && c.PlayoffNumber >= 1 && U(c.PlayoffNumber) < c.PlayoffTable.size()) {
      const PlayoffStateRecord& bracket = c.PlayoffTable[U(c.PlayoffNumber)];
      // Each game played gave one side a win, so the two counts add up to the games before this
      // one: 2 and 1 make 3, and this is the fourth.
      h.PlayoffGamesPlayed = Byte(bracket.SeriesHomeWins[U(series)] + bracket.SeriesOtherWins[U(series)]);
    }
    h.PlayoffSeriesNumber = Byte(series);
    // The game's own round is preferred; failing that it is worked out from the series, and with
    // no series it is 0.
    h.PlayoffRound = Byte(g.GamePlayoffRound > 0 ? g.GamePlayoffRound : series > 0 ? PlayoffRoundOfSeries(series) : 0);
  } else {
    h.PlayoffSeriesNumber = 0;
    h.PlayoffRound = 0;
  }
}

// The records the file holds whole: records 1..5 are full 30000-byte slots, the
// last one needs only its used bytes. A record cut short is not there.
std::vector<Bytes> SplitRecords(const Bytes& file) {
  std::vector<Bytes> out;
  for (std::size_t at = 0; at < file.size() && out.size() < kBoxRecordCount; at += kBoxRecordLength) {
    // The bytes left may be fewer than a record: a file of 70000 bytes gives two whole records,
    // and the 10000 after them fall short and end the loop.
    std::size_t n = std::min(kBoxRecordLength, file.size() - at);
    // out.size() + 1 is the number of the record about to be cut, so only the last one gets the
    // lower requirement.
    const std::size_t needed = out.size() + 1 == kBoxRecordCount ? kBoxPlayLogUsed : kBoxRecordLength;
    if (n < needed) break;
    out.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
  return out;
}

// The part of the restore that a header-only read makes too. A side other than 1 or 2 becomes 0,
// so the value can't point outside the tables kept by side.
void RestoreHeaderValues(Program& p, const BoxScoreHeaderRecord& h) {
  GameState& g = *p.game;
  g.GameWinningRbiBatter = h.SavedGameWinningRbiBatter;
  g.GameWinningRbiSide = h.SavedGameWinningRbiSide == 1 || h.SavedGameWinningRbiSide == 2 ? h.SavedGameWinningRbiSide : 0;
}

// The way back from the set to the game, undoing the writers' index shifts. Texts are trimmed, and
// figures that serve as counts or sides are checked first, since they come from a file.
void RestoreGameValues(Program& p, BoxScoreSet& s) {
  GameState& g = *p.game;
  BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  const BoxTextRecord& t = s.BoxTextTable;
  // Held to the record's places, whatever the file says.
  g.GameNoteCount = std::min<int>(t.NoteCount, kBoxGameNotes);
  for (int n = 1; n <= kBoxGameNotes; ++n) {
    GameNote& note = g.GameNotes[U(n)];
    note.GameNoteInning = t.NoteInning[U(n - 1)];
    note.GameNotePlayer = t.NotePlayer[U(n - 1)];
    note.GameNoteSide = t.NoteSide[U(n - 1)];
    note.GameNoteText = TrimRight(t.NoteText[U(n - 1)]);
    note.GameNoteKind = t.NoteKind[U(n - 1)];
    note.GameNoteScore[1] = t.NoteScores[U(n - 1)];
    note.GameNoteScore[2] = t.NoteScores[U(n - 1 + kBoxGameNotes)];
  }
  // Emptied first: the notes are appended below, and would otherwise join those of the game held
  // before.
  for (int side = 1; side <= 2; ++side) {
    g.BoxNotes.StolenBaseNotes[U(side)].clear();
    g.BoxNotes.CaughtStealingNotes[U(side)].clear();
  }
  for (std::size_t n = 0; n < 10; ++n) {
    int side = t.RunnerNoteSide[n];
    // An unused entry has side 0 and is skipped here, as is one with a side or kind the game
    // doesn't know.
    if ((side != 1 && side != 2) || (t.RunnerNoteKind[n] != 1 && t.RunnerNoteKind[n] != 2)) continue;
    auto& notes = t.RunnerNoteKind[n] == 1 ? g.BoxNotes.StolenBaseNotes[U(side)] : g.BoxNotes.CaughtStealingNotes[U(side)];
    notes.push_back(TrimRight(t.RunnerNoteText[n]));
  }
  for (int side = 1; side <= 2; ++side)
    for (int pos = 1; pos <= 10; ++pos)
      g.StartingPlayerAtPosition[U(side)][U(pos)] = t.StartingPlayers[BoxSidePlace(side, pos)];
  g.FilmPageNumber = t.SavedFilmPageNumber;
  g.InjuryNoteText = Trim(t.SavedInjuryNote);
  g.EjectionNoteText = Trim(t.SavedEjectionNote);
  g.Weather.SkyText = TrimRight(t.SavedSky);
  g.StartTemperature = t.FirstPitchTemperature;
  g.StartWindSpeed = t.FirstPitchWindSpeed;
  g.StartSky = TrimRight(t.FirstPitchSky);
  g.StartWindDirection = TrimRight(t.FirstPitchWindDirection);
  g.StartPrecipitation = TrimRight(t.FirstPitchPrecipitation);
  g.GameStartTime = h.GameClock;
  for (int side = 1; side <= 2; ++side) g.PresetLineupInUse[U(side)] = h.SavedAppliedLineup[BoxSide(side)];
  // Only values below 10 are taken; for any other the game keeps what it has. The two lists below
  // follow the same rule.
  if (t.SavedErrorAdjustedOuts < 10) g.ErrorAdjustedOuts = t.SavedErrorAdjustedOuts;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (t.ReliefAdjustedOuts[U(k - 1)] < 10) g.DepartureAdjustedOuts[U(k)] = t.ReliefAdjustedOuts[U(k - 1)];
    if (t.ReliefOuts[U(k - 1)] < 10) g.DepartureOuts[U(k)] = t.ReliefOuts[U(k - 1)];
  }
  for (int side = 1; side <= 2; ++side) {
    // A count over 10 is set to 0 in the set as well as in the game, so both agree. This is why
    // the set is passed in changeable.
    if (h.SavedChallengesLeft[BoxSide(side)] > 10) h.SavedChallengesLeft[BoxSide(side)] = 0;
    g.ManagerChallengesLeft[U(side)] = h.SavedChallengesLeft[BoxSide(side)];
  }
  g.ScheduleDay = h.GameDay;
  g.ScheduleMonth = h.GameMonth;
  g.GameDayNight = TrimRight(h.GameDayNightCode);
  g.CurrentScheduleGame = h.ScheduleGameNumber;
  const CalendarState& c = *p.calendar;
  // The number comes from the file, so it is checked against the schedule's count and the table's
  // size before use. The note is taken from the schedule's entry, not from the header.
  if (g.CurrentScheduleGame > 0 && g.CurrentScheduleGame <= c.ScheduledGameCount &&
      U(g.CurrentScheduleGame) < c.ScheduleTable.size())
    g.ScheduleNoteText = TrimRight(c.ScheduleTable[U(g.CurrentScheduleGame)].GameHeadline);
  g.GameInjuryLineCount = std::min<int>(t.InjuryLineCount, 7);
  for (int n = 1; n <= g.GameInjuryLineCount; ++n) g.GameInjuryLines[U(n)] = TrimRight(t.InjuryLines[U(n - 1)]);
  for (int base = 1; base <= 3; ++base) {
    int chance = h.SavedStealChance[U(base - 1)];
    // Only 1 to 100 is a chance; 0 and anything above 100 come back as 0.
    g.StealSuccessChance[U(base)] = chance >= 1 && chance <= 100 ? chance : 0;
  }
  g.Inning = h.SavedInning;
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= kRosterPlaces; ++k) {
      g.LineupSpotCode[U(side)][U(k)] = h.SavedGameLineupEntry[BoxSidePlayer(side, k)];
      g.SubstitutionMark[U(side)][U(k)] = TrimRight(h.SavedSubstitutionMark[BoxSidePlayer(side, k)]);
    }
  }
  // Without the marker the innings' hits, batters and walks in the record can't be relied on, and
  // the game gets zeros below.
  const bool recap = t.RecapDataMarker == kBoxRecapMarker;
  for (int side = 1; side <= 2; ++side) {
    const auto sd = BoxSide(side);
    p.working->SlotTeamNumber[U(side)] = h.TeamNumber[sd];
    g.RunsBySide[U(side)] = h.Runs[sd];
    g.HitsBySide[U(side)] = h.Hits[sd];
    g.ErrorsBySide[U(side)] = h.Errors[sd];
    g.LeftOnBase[U(side)] = h.TeamLeftOnBase[sd];
    g.BattingOrderCycle[U(side)] = h.SavedBattingOrderCycle[sd];
    // Held to 20, the places a side has in the saved list, as the next loop runs to this count.
    g.PitchersUsedCount[U(side)] = std::min<int>(h.SavedPitchersUsedCount[sd], 20);
    for (int n = 1; n <= g.PitchersUsedCount[U(side)]; ++n)
      g.PitchersUsedList[U(side)][U(n)] = h.SavedPitchersUsed[U((side - 1) * 20 + n - 1)];
    for (int inning = 1; inning <= kBoxInnings; ++inning) {
      g.InningRuns[U(side)][U(inning)] = h.RunsByInning[BoxSideInning(side, inning)];
      g.InningErrors[U(side)][U(inning)] = h.ErrorsByInning[BoxSideInning(side, inning)];
    }
    for (int inning = 1; inning <= kBoxInnings30; ++inning) {
      g.InningHits[U(side)][U(inning)] = recap ? t.HitsByInning[BoxSideInning30(side, inning)] : 0;
      g.InningBatters[U(side)][U(inning)] = recap ? t.BattersByInning[BoxSideInning30(side, inning)] : 0;
      g.pitchEvents.InningWalks[U(side)][U(inning)] = recap ? t.WalksByInning[BoxSideInning30(side, inning)] : 0;
    }
    const BoxScoresheetRecord& sheet = s.BoxScoresheetTable[sd];
    for (int k = 1; k <= kRosterPlaces; ++k) {
      // Each player's notation cells are taken turn by turn, blanks trimmed, so a cell that was
      // empty when saved comes back empty.
      for (int cycle = 1; cycle <= kBoxScoresheetCycles; ++cycle)
        g.ScoresheetNotation.At(cycle, side, k) = TrimRight(sheet.ScoresheetCells[BoxCyclePlayer(cycle, k)]);
      g.driver.PitcherEntryPoint[U(side)][U(k)] = TrimRight(sheet.PitcherEntryText[U(k - 1)]);
      g.driver.PitcherExitPoint[U(side)][U(k)] = TrimRight(sheet.PitcherExitText[U(k - 1)]);
    }
  }
  // The saved count may be larger than the lines that were stored, and is limited only to what a
  // game's log can hold.
  g.PlayLogCount = std::clamp<int>(s.BoxPlayLogTable[0].PlayLogSavedCount, 0, kMaxPlayLogEntries);
  // The extra row is for index 0, which is not used: 400 lines need 401 rows. The table is only
  // ever enlarged here.
  if (g.PlayLogTable.size() < 2 * kBoxLogLinesPerRecord + 1) g.PlayLogTable.resize(2 * kBoxLogLinesPerRecord + 1);
  for (int n = 1; n <= 2 * kBoxLogLinesPerRecord; ++n) {
    // A copy is trimmed, so the set's own entry stays as it was decoded.
    PlayLogEntry e = s.BoxPlayLogTable[U((n - 1) / kBoxLogLinesPerRecord)].PlayLogEntries[U((n - 1) % kBoxLogLinesPerRecord)];
    e.LogBases = TrimRight(e.LogBases);
    e.LogText = TrimRight(e.LogText);
    g.PlayLogTable[U(n)] = e;
  }
  // The set keeps 400 lines; a longer game's later lines are lost, and must not be
  // taken from whatever game the table held before.
  for (int n = 2 * kBoxLogLinesPerRecord + 1; n <= g.PlayLogCount && U(n) < g.PlayLogTable.size(); ++n)
    g.PlayLogTable[U(n)] = PlayLogEntry{};
}

}  // namespace

// The year kept with the game wins; 0 means it has none, and the league's year is used.
int GameSeasonYear(Program& p) {
  const int year = p.game->pitchModel.GameSeasonYear;
  return year != 0 ? year : p.calendar->LeagueSeasonYear;
}

namespace {

// The repairs the box text makes of its batters' day and night lines (BoxSeasonRates,
// for each listed batter of a box that shows averages or OPS), made ahead of it: the
// text then only reads the players' records.
void RepairListedBattersLines(Program& p) {
  const BoxTextOptions o = ReadBoxTextOptions(p, false);
  // The repairs concern only the averages and OPS; a box that shows neither needs none.
  if (!o.average && !o.ops) return;
  for (int side = 1; side <= 2; ++side) {
    for (const auto& [entry, k] : LineupListing(p, side)) {
      PlayerExtraRecord& extra = p.working->PlayerExtraTable[U(side)][U(k)];
      RepairDayLines(extra);
      RepairNightLine(extra.DayNightBattingLines[1]);
    }
  }
}

// The game values the set corrects as it is built, corrected before it: the set's
// writers then only read the game. Returns the schedule index the set keeps, the
// game's before one not from the schedule loses it.
int CorrectGameValues(GameState& g) {
  // Taken before the number is cleared below; the set keeps this value as CurrentScheduleIndex,
  // while ScheduleGameNumber gets the corrected one.
  const int scheduleIndex = g.CurrentScheduleGame;
  for (int base = 1; base <= 3; ++base)
    if (g.StealSuccessChance[U(base)] < 0) g.StealSuccessChance[U(base)] = 0;
  // A negative count is set to 0 in the game itself, so game and saved set agree.
  if (g.ErrorAdjustedOuts < 0) g.ErrorAdjustedOuts = 0;
  // WriteGameLevel reads the 0 as a game outside the schedule and then stores the game's own id.
  if (g.ScheduledGameFlag != "Y") g.CurrentScheduleGame = 0;
  return scheduleIndex;
}

// Everything of the set but its text lines; reads what the text reads and writes
// neither the text lines nor anything the text reads.
void WriteSetButText(Program& p, BoxScoreSet& s, int scheduleIndex) {
  // The order matters at the end: WriteTextRecordTail copies decision texts that WriteGameLevel
  // has written into the header.
  WriteStarsAndIndex(p, s.BoxHeaderRecord, scheduleIndex);
  WriteScoresheets(p, s);
  WriteDecisions(p, s);
  WriteNotes(p, s);
  WriteSituation(p, s);
  WriteNoteLists(p, s);
  for (int side = 1; side <= 2; ++side) WriteSideTables(p, s, side);
  WriteBoxLines(p, s);
  WriteGameLevel(p, s);
  WritePlayLog(p, s);
  WriteTextRecordTail(p, s);
}

}  // namespace

// The first of two steps: it makes the changes to game and players, so that filling the set has
// only to read them. The result must be handed to FillBoxScoreSet, as the game's own schedule
// number may be 0 by then.
int PrepareBoxScoreSet(Program& p) {
  // Has to run before the set is filled, as the decisions of a playoff game are quoted from the
  // playoff totals.
  if (IsPlayoff(p)) ApplyGameStatDeltas(p);
  const int scheduleIndex = CorrectGameValues(*p.game);
  RepairListedBattersLines(p);
  return scheduleIndex;
}

// The second step, to follow PrepareBoxScoreSet. The two parts write different fields of the set,
// so they can run here one after the other on the calling thread.
void FillBoxScoreSet(Program& p, int scheduleIndex) {
  BoxScoreSet& s = p.game->BoxSet;
  WriteSetButText(p, s, scheduleIndex);
  WriteBoxText(p, s);
}

// Does both steps in one call, with the text laid out alongside the rest. It does not call
// RepairListedBattersLines; those repairs are left to the text task.
void BuildBoxScoreSet(Program& p) {
  GameState& g = *p.game;
  BoxScoreSet& s = g.BoxSet;
  if (IsPlayoff(p)) ApplyGameStatDeltas(p);
  // The corrections write to the game, so they must be finished before the text task starts to
  // read it.
  const int scheduleIndex = CorrectGameValues(g);
  // The box's text lines, most of the work, are laid out on the work crew while the
  // rest of the set is filled in here. The text reads the game, the players and
  // teams and the settings, and writes only its own lines of the set and the
  // repairs of damaged day and night lines among the players' extra records; the
  // rest reads the same and never those lines, and writes only the set's other
  // fields.
  CrewTask text;
  text.Start([&p, &s] { WriteBoxText(p, s); });
  WriteSetButText(p, s, scheduleIndex);
  // The set is complete only after this wait. WriteBoxScore encodes it right after the return, and
  // without the wait could do so while lines are still being written.
  text.Wait();
}

void WriteBoxScore(Program& p, const std::string& fileName) {
  BuildBoxScoreSet(p);
  // The program writes its sets under its own names exactly as built, so a new
  // name is not looked up in the folder first.
  WriteWholeFile(p.folders.ActiveLeagueFolder / fileName, EncodeBoxSet(p.game->BoxSet));
}

// Decodes a file's bytes into the game's BoxSet and then restores the game from it. The records
// come in a fixed order: header, text, a scoresheet for each side, and two play-log records.
BoxReadResult ReadBoxScoreBytes(Program& p, const Bytes& file, bool headerOnly) {
  // A file shorter than one 30000-byte record is of the older 20000-byte layout.
  if (file.size() < kBoxRecordLength) return BoxReadResult::OlderLayout;
  // The length test above means at least one whole record comes back, so records[0] is there.
  std::vector<Bytes> records = SplitRecords(file);
  BoxScoreSet& s = p.game->BoxSet;
  s.BoxHeaderRecord = DecodeBoxHeader(records[0]);
  BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  if (h.ExtendedRecordsFlag == 1) {
    // A record that is missing or cannot be read keeps what its table held.
    if (records.size() > 1) {
      // The text record may fail to decode, and only a good one replaces the table.
      if (auto text = DecodeBoxText(records[1])) s.BoxTextTable = std::move(*text);
    }
    // The sides' scoresheets are records[2] and records[3]; the two halves of the play log follow
    // at 4 and 5.
    for (int side = 1; side <= 2; ++side)
      if (records.size() > U(1 + side)) s.BoxScoresheetTable[BoxSide(side)] = DecodeBoxScoresheet(records[U(1 + side)]);
    for (int half = 0; half < 2; ++half)
      if (records.size() > U(4 + half)) s.BoxPlayLogTable[U(half)] = DecodeBoxPlayLog(records[U(4 + half)]);
  } else {
    // A set without its text record: what the box read before held must not show
    // as this game's text, completion date or recap figures.
    s.BoxTextTable = BoxTextRecord{};
  }
  // A header with a series but no round gets the round worked out from the series, as
  // WriteTextRecordTail does when it saves.
  if (h.PlayoffRound == 0 && h.PlayoffSeriesNumber != 0) h.PlayoffRound = Byte(PlayoffRoundOfSeries(h.PlayoffSeriesNumber));
  RestoreHeaderValues(p, h);
  // A header-only read has still decoded the records into BoxSet; it is the game's remaining
  // values that stay untouched.
  if (headerOnly) return BoxReadResult::Read;
  RestoreGameValues(p, s);
  return BoxReadResult::Read;
}

// One of the four teams with a season after 2002 is enough to settle on the current layout;
// otherwise the given code stands.
int BoxFormatOfRead(Program& p, int boxFormatCode) {
  // A league of recent seasons writes only the current layout, whatever stamp an
  // imported or repaired result record carries.
  for (int team : {1, 11, 41, 51})
    if (TeamSeasonYearOf(p, team) > 2002) return kBoxFormatYear;
  return boxFormatCode;
}

// Reads a saved set into the game. A bad name or an absent file gives Missing and changes nothing.
BoxReadResult ReadBoxScore(Program& p, const std::string& fileName, int boxFormatCode, bool headerOnly) {
  // Box names come from the schedule, the played games and the saved-game list: a
  // name that is not bare would read a file outside the league.
  if (!IsBareName(fileName)) return BoxReadResult::Missing;
  auto path = p.LeagueFile(fileName);
  if (!FileExists(path)) return BoxReadResult::Missing;
  // Stored before the test, so the game shows the layout found even when the file is then turned
  // down as an older one.
  p.game->BoxFormatYear = BoxFormatOfRead(p, boxFormatCode);
  if (p.game->BoxFormatYear != kBoxFormatYear) return BoxReadResult::OlderLayout;
  return ReadBoxScoreBytes(p, ReadWholeFile(path), headerOnly);
}

// Fetches only the text record and leaves the game and its BoxSet alone. No value means no usable
// file of the current layout; a blank record means the file is there but has no text that can be
// read.
std::optional<BoxTextRecord> ReadBoxScoreText(Program& p, const std::string& fileName, int boxFormatCode) {
  if (!IsBareName(fileName)) return std::nullopt;
  const auto path = p.LeagueFile(fileName);
  if (!FileExists(path) || FileLength(path) < kBoxRecordLength) return std::nullopt;
  if (BoxFormatOfRead(p, boxFormatCode) != kBoxFormatYear) return std::nullopt;
  // Reads just the first two records: the header is needed to tell whether a text record follows.
  const Bytes records = ReadRecords(path, 1, 2, kBoxRecordLength);
  const auto second = records.begin() + static_cast<std::ptrdiff_t>(kBoxRecordLength);
  // Without the flag what follows is not taken for a text record, and a blank one is returned.
  if (DecodeBoxHeader(Bytes(records.begin(), second)).ExtendedRecordsFlag != 1) return BoxTextRecord{};
  std::optional<BoxTextRecord> text = DecodeBoxText(Bytes(second, records.end()));
  // A text record that fails to decode also gives a blank one, so the caller can still tell it
  // from an absent file.
  return text ? std::move(text) : BoxTextRecord{};
}

// Decodes the first record alone into the caller's header; BoxSet is not touched. When it returns
// false, the caller's header is as it was.
bool ReadBoxScoreHeader(Program& p, const std::string& fileName, BoxScoreHeaderRecord& header) {
  if (!IsBareName(fileName)) return false;
  const auto path = p.LeagueFile(fileName);
  if (!FileExists(path) || FileLength(path) < kBoxRecordLength) return false;
  Bytes record;
  // A read may bring fewer bytes than asked for, so the count is tested before decoding.
  if (ReadRecord(path, 1, kBoxRecordLength, record) < kBoxRecordLength) return false;
  header = DecodeBoxHeader(record);
  return true;
}

std::optional<LegacyBoxHeader> DecodeLegacyBoxHeader(const Bytes& file) {
  // The team numbers are the first two bytes, the line count is at 158 and the lines follow from
  // 159, each 85 wide. All 80 end at 159 + 6800 = 6959, well inside the record.
  constexpr std::size_t kRecord = 20000, kCountAt = 158, kLinesAt = 159, kLineWidth = 85, kMaxLines = 80;
  // The count byte itself must be in the file; what comes after it may be cut short.
  if (file.size() <= kCountAt) return std::nullopt;
  Bytes record(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(std::min(file.size(), kRecord)));
  // Padded with blanks to the full record, so lines beyond the end of a short file are read as
  // blanks and not outside the buffer.
  record.resize(kRecord, ' ');
  LegacyBoxHeader h;
  for (std::size_t side = 0; side < 2; ++side) h.TeamNumber[side] = GetU8(record, side);
  // A count byte of 200 is taken as 80, the most lines the layout has.
  const std::size_t count = std::min<std::size_t>(GetU8(record, kCountAt), kMaxLines);
  // The third line, i = 2, begins at 159 + 170 = 329.
  for (std::size_t i = 0; i < count; ++i) h.ShortBoxLines.push_back(GetText(record, kLinesAt + i * kLineWidth, kLineWidth));
  return h;
}

// Neither the game nor its BoxSet is changed. A name that is not bare, an absent file and one too
// short to hold the line count all give no value.
std::optional<LegacyBoxHeader> ReadLegacyBoxHeader(Program& p, const std::string& fileName) {
  if (!IsBareName(fileName)) return std::nullopt;
  auto path = p.LeagueFile(fileName);
  if (!FileExists(path)) return std::nullopt;
  return DecodeLegacyBoxHeader(ReadWholeFile(path));
}

}  // namespace bb

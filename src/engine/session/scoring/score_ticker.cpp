/*
 * Keeps a shared day file of score records and picks one of them for display beside the current
 * game. LoadTickerForDay fills TickerTable and TickerCount at the start of a game, and each
 * WriteTickerRecord moves the clock, adds a record in memory and writes it to the league file.
 * ShowTickerScore then draws among the table's records that carry the same clock. Loading has to
 * come first, because the draw compares clock and teams but not the date.
 */
#include "engine/session/scoring/score_ticker.h"

#include <algorithm>
#include <filesystem>

#include "program/program.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "program/random_draws.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// One field map serves both directions, so an offset changed here changes reading and writing
// together. Bytes from 193 on are not mapped and survive a rewrite only because encoding starts
// from `raw`.
template <class IO>
void MapTickerRecord(IO& io, TickerRecord& r) {
  io.I16(0, r.GameNumber);
  io.U8(2, r.Month);
  io.U8(3, r.Day);
  io.I16(4, r.Clock);
  io.U8(6, r.Inning);
  io.U8(7, r.Half);
  io.U8(8, r.Final);
  io.U8(9, r.Teams[0]);
  io.U8(10, r.Teams[1]);
  io.U8(11, r.Runs[0]);
  io.U8(12, r.Runs[1]);
  io.Text(13, 40, r.PitcherNotes[0]);
  io.Text(53, 40, r.PitcherNotes[1]);
  io.Text(93, 50, r.BatterLine);
  io.Text(143, 50, r.PitcherLine);
}

// A number as the league's Str() writes it: a blank before a non-negative number.
std::string StrNumber(long long n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

// The pitcher note of one side: his name, and his replay won-lost record; once the
// game is over the leader's note names the winning pitcher and the trailer's the loser.
std::string PitcherNote(Program& p, int side) {
  GameState& g = *p.game;
  if (g.PlayerAtPosition[side][1] == 0) return "";
  // The last entry of the list is the side's present pitcher. A count of 0 is read as 1 so that
  // the index stays in the list.
  int count = std::clamp(g.PitchersUsedCount[side], 1, kMaxPitchersUsed);
  int pitcher = g.PitchersUsedList[side][static_cast<std::size_t>(count)];
  std::string prefix;
  if (p.session.GameOver == "Y") {
    if (side == g.LeadingSide) {
      prefix = "W:";
      pitcher = g.WinningPitcher;
    } else if (side == g.TrailingSide) {
      prefix = "L:";
      pitcher = g.LosingPitcher;
    }
  }
  const PlayerRecord* rec = GamePlayer(p, side, pitcher);
  // Without a player record the note is just the prefix, "W:" or "L:", or empty while the game is
  // on.
  if (rec == nullptr) return prefix;
  const PitchingTotalsLine& replay = rec->PitchingTotals[kReplayKind - 1];
  return prefix + Trim(rec->LastName.substr(0, 15)) + "(" + std::to_string(replay.Wins) + "-" +
         std::to_string(replay.Losses) + ")";
}

bool Qualifies(const TickerRecord& r, int clock, int team1, int team2) {
  if (r.Clock != clock) return false;
  // A record naming either of our two teams is refused in both places, which also keeps out this
  // game's own records.
  for (int t : r.Teams) {
    if (t == team1 || t == team2) return false;
  }
  return true;
}

}  // namespace

TickerRecord DecodeTickerRecord(const Bytes& bytes) {
  TickerRecord r;
  r.raw = bytes;
  r.raw.resize(kTickerRecordLength, 0);
  ByteDecoder io(r.raw);
  MapTickerRecord(io, r);
  return r;
}

Bytes EncodeTickerRecord(const TickerRecord& r) {
  Bytes out = r.raw;
  out.resize(kTickerRecordLength, 0);
  TickerRecord copy = r;
  ByteEncoder io(out);
  MapTickerRecord(io, copy);
  return out;
}

int AdvanceTickerClock(int clock, bool gameUnderWay) {
  if (gameUnderWay) clock += 5;
  // Only a minute value of exactly 60 rolls over, so the clock has to stay on multiples of five:
  // 1457 would become 1462 and keep it.
  if (clock >= 0 && clock % 100 == 60) clock += 40;
  return clock;
}

void LoadTickerForDay(Program& p) {
  GameState& g = *p.game;
  // The joining computer of an internet game shows the host's game: its own
  // league's ticker is neither read for it nor moved aside.
  if (p.session.InternetClientFlag == "Y") {
    g.TickerTable.clear();
    g.TickerCount = 0;
    return;
  }
  auto file = p.LeagueFile(kTickerFileName);
  if (!FileExists(file)) WriteWholeFile(file, {});
  auto count = std::min<std::int64_t>(RecordCount(file, kTickerRecordLength, 0.9), kMaxTickerRecords);
  g.TickerTable.clear();
  bool otherDay = false;
  for (std::int64_t n = 1; n <= count; ++n) {
    Bytes buf;
    ReadRecord(file, n, kTickerRecordLength, buf, ShortRecord::Clear);
    g.TickerTable.push_back(DecodeTickerRecord(buf));
    const TickerRecord& r = g.TickerTable.back();
    if (r.Month != g.ScheduleMonth || r.Day != g.ScheduleDay) otherDay = true;
  }
  g.TickerCount = static_cast<int>(count);
  // A single record of another day moves the whole file aside. The copy must come before the
  // emptying, and the zero count makes the next write record 1.
  if (otherDay) {
    WriteWholeFile(p.LeagueFile(kTickerPreviousDayFileName), ReadWholeFile(file));
    WriteWholeFile(file, {});
    g.TickerTable.clear();
    g.TickerCount = 0;
  }
}

void WriteTickerRecord(Program& p) {
  GameState& g = *p.game;
  bool underWay = g.Inning > 1 || g.BattingSide == 2 || !g.BasesOccupied.Empty() ||
                  g.InningRuns[g.BattingSide][InningRow(g.Inning)] > 0;
  g.TickerClock = AdvanceTickerClock(g.TickerClock, underWay);
  // Once the table is full the count stays at the limit, and each further write replaces the last
  // record.
  g.TickerCount = std::min(g.TickerCount + 1, kMaxTickerRecords);
  if (static_cast<int>(g.TickerTable.size()) < g.TickerCount) {
    g.TickerTable.resize(static_cast<std::size_t>(g.TickerCount));
  }
  TickerRecord& r = g.TickerTable[static_cast<std::size_t>(g.TickerCount - 1)];
  r.GameNumber = ClampToInt16(PlayedGameCount(p) + 1);
  r.Month = ClampToByte(g.ScheduleMonth);
  r.Day = ClampToByte(g.ScheduleDay);
  r.Clock = ClampToInt16(g.TickerClock);
  r.Inning = ClampToByte(g.Inning);
  r.Half = ClampToByte(g.BattingSide);
  r.Final = p.session.GameOver == "Y" ? 1 : 0;
  for (int side = 1; side <= 2; ++side) {
    auto i = static_cast<std::size_t>(side - 1);
    r.Teams[i] = ClampToByte(SlotTeamNumberOf(p, side));
    r.Runs[i] = ClampToByte(g.RunsBySide[side]);
    r.PitcherNotes[i] = PitcherNote(p, side);
  }
  r.BatterLine = g.TickerHotBatterLine;
  r.PitcherLine = g.TickerHotPitcherLine;
  // Nothing of the host's game reaches the joining computer's league files.
  if (p.session.InternetClientFlag == "Y") return;
  WriteRecord(p.LeagueFile(kTickerFileName), g.TickerCount, kTickerRecordLength, EncodeTickerRecord(r));
}

std::string TickerScoreText(Program& p, const TickerRecord& r) {
  // With the leading blank of StrNumber, a fifth-inning score of 3 to 2 reads "(5)   CityA 3 CityB
  // 2".
  std::string text = r.Final == 1 ? "Final " : "(" + std::to_string(r.Inning) + ")   ";
  text += Trim(TeamCityOf(p, r.Teams[0]).substr(0, 15)) + StrNumber(r.Runs[0]) + " ";
  text += Trim(TeamCityOf(p, r.Teams[1]).substr(0, 15)) + StrNumber(r.Runs[1]);
  return text;
}

void ShowTickerScore(Program& p) {
  GameState& g = *p.game;
  if (g.ZoomMode != 0) return;
  std::optional<std::string> shown;
  if (g.TickerCount >= 2) {
    int team1 = SlotTeamNumberOf(p, 1), team2 = SlotTeamNumberOf(p, 2);
    int available = std::min<int>(g.TickerCount, static_cast<int>(g.TickerTable.size()));
    for (;;) {
      // The stop is drawn before the pick, so the final round still gets its try. The random stop
      // is also what ends the loop when no record qualifies.
      bool last = RandomInt(p, 100) == 1;
      int k = RandomInt(p, g.TickerCount);
      if (k >= 1 && k <= available &&
          Qualifies(g.TickerTable[static_cast<std::size_t>(k - 1)], g.TickerClock, team1, team2)) {
        shown = "  " + TickerScoreText(p, g.TickerTable[static_cast<std::size_t>(k - 1)]) + "    ";
        break;
      }
      if (last) break;
    }
  }
  p.View().ShowTickerScore(shown);
}

}  // namespace bb

/*
 * Builds the batting and pitching logs of one player from the season's played games.
 * DisplayGameLogs picks his team's games, sorts them by date, finds his line in each game's box
 * header through GameLogHeaderCache, and hands the games taken to FillBattingRow and
 * FillPitchingRow. Those two share a running total that grows from row to row, so the rows must be
 * visited oldest game first whichever way the grid is ordered. A game is known throughout by its
 * index in the calendar's GameResultTable, which the last column of each row carries and
 * GameLogBoxName turns back into a box name.
 */
#include "roster/player_card/game_logs/game_log_builder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "game/box_score.h"
#include "platform/grid/number_text.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/game_result_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/player_card/card_common.h"
#include "roster/player_card/card_tabs/pitching_extras.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// Columns 0 to 15 describe the one game and 16 to 27 the running totals; column 28 holds the
// record number. The fill functions write by column number, so a heading moved here must be moved
// there and in the widths too.
constexpr std::array<const char*, 29> kBatHeaders{"",    "Opp", "Score", "Ab",  "  R", "  H", " BI", "BB",  "  K", "2B",
                                                  "3B",  "HR",  "SB",    "CS",  "  E", "",    " Ab", "   R", "   H", " BI",
                                                  "BB",  "  K", "2B",    "3B",  " HR", "SB",  "CS",  "  Avg", ""};
// A width of 0 also hides the column in LayOut: here the running CS (26) and the record number
// (28), which are still filled.
constexpr std::array<int, 29> kBatWidths{850, 560, 730, 340, 340, 340, 340, 340, 340, 340, 340, 340, 340, 340, 340,
                                         1050, 410, 410, 410, 410, 410, 410, 410, 410, 410, 410, 0, 520, 0};
// Columns 3 to 11 are the game's, 12 to 22 the running totals, and 23 the record number.
// SortGameLog names column 15, the running ER, by its number.
constexpr std::array<const char*, 24> kPitchHeaders{"",     "Opp",  "Score", "  IP", "  Ct",   "  H",  "  R",   " ER",
                                                    " HR",  " BB",  "  K",   " ",    "    IP", "   H", "   R",  "  ER",
                                                    "  HR", "  BB", "    K", " ERA", "  W",    "   L", " Sv",  ""};
constexpr std::array<int, 24> kPitchWidths{850, 560, 730, 475, 415, 360, 360, 360, 360, 360, 360, 1225,
                                           570, 480, 480, 480, 480, 480, 480, 550, 360, 360, 360, 0};

// Leaves the grid with its heading row alone; data rows are appended later, so data row numbers
// start at 1.
void LayOut(TextGrid& g, const auto& headers, const auto& widths) {
  g.Reset(1, static_cast<int>(headers.size()));
  for (std::size_t c = 0; c < headers.size(); ++c) {
    g.columnWidths[c] = widths[c];
    g.Cell(0, static_cast<int>(c)) = headers[c];
    if (widths[c] == 0) g.SetColumnHidden(static_cast<int>(c), true);
  }
}

// The stamp is only compared for equality, never read as a time. An unreadable time gives 0, and
// the cache then goes by the size alone.
std::int64_t ModifiedStamp(const std::filesystem::path& file) {
  std::error_code ec;
  const auto t = std::filesystem::last_write_time(file, ec);
  return ec ? 0 : static_cast<std::int64_t>(t.time_since_epoch().count());
}

// One game taken for the logs.
struct TakenGame {
  // Index into GameResultTable, counted from 1.
  int record = 0;
  // Points into the calendar's table, so it holds only while that table is not reloaded or
  // resized.
  const GameResultRecord* result = nullptr;
  // Owned by the header cache; null when the game has no box in the expected format or its header
  // could not be read. A line above 0 implies that it is set.
  const BoxScoreHeaderRecord* header = nullptr;
  int side = 0;  // the player's side, 1 visitor, 2 home
  int line = 0;  // his box slot 1..25; 0 = did not play
};

// A playoff game is marked by "P-" in front of the month.
std::string DateText(const GameResultRecord& g) {
  return std::string(g.ResultGameKind == 'P' ? "P-" : "") + CardMonthName(g.ScheduledMonth) + " " + BareText(g.ScheduledDay);
}

// FinalRuns is indexed by side, 1 or 2, so 3 - side is the other team. Losing 3 to 5 gives " L
// 3-5", winning 5 to 3 gives "W 5-3".
std::string ScoreText(const GameResultRecord& g, int side) {
  const int own = g.FinalRuns[U(side)], other = g.FinalRuns[U(3 - side)];
  return std::string(own < other ? " L" : "W") + " " + BareText(own) + "-" + BareText(other);
}

// A count of one shows the label alone: 1 gives "GS", 2 gives "GS2".
std::string Counted(const char* label, int n) { return std::string(label) + (n > 1 ? BareText(n) : ""); }

// The notes are pieced together with leading spaces; this leaves exactly one in front, and a lone
// space when there is nothing to note.
std::string Noted(const std::string& text) {
  const std::string t = Trim(text);
  return " " + t;
}

// An injury counts only when both its month and its day are set. The text starts with a space or
// is empty, so callers can append to it or test it after trimming.
std::string InjuredOrEjected(const BoxScoreHeaderRecord& h, std::size_t at) {
  std::string text;
  if (h.LineInjuredUntilMonth[at] != 0 && h.LineInjuredUntilDay[at] != 0) text = " Injured";
  if (h.LineEjected[at] == 1) text += " Ejected";
  return text;
}

// A minimum of 0 or less means no filter, so it never hides a row.
bool Below(int minimum, int value) { return minimum > 0 && value < minimum; }

// His index in his team's roster, as the box score's roster-spot arrays and decision
// slots name him.
int RosterSpotOf(Program& p, const GameLogPlayer& who, int team) {
  // Outside the league-wide list the card's roster place is already the team's own.
  if (!who.fromLeagueList) return who.rosterIndex;
  const TeamRecord record = ReadTeamRecord(p, team);
  // The record number is the sure match and is tried over the whole roster before any name is
  // compared.
  for (int k = 1; k <= kRosterPlaces; ++k)
    if (who.cardPlayerRecordNumber > 0 && record.RosterPlayerNumbers[U(k)] == who.cardPlayerRecordNumber) return k;
  // With a game in progress the search by name is not made, and 0 tells the callers that the spot
  // is unknown.
  if (p.session.GameInProgress == "Y") return 0;
  // The fallback compares last and first name with the player on show, reading one player record
  // for each filled roster place until a match; the first match wins.
  const PlayerRecord& shown = p.working->PlayerTable[U(who.slot)][U(who.rosterIndex)];
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const int n = record.RosterPlayerNumbers[U(k)];
    if (n < 1) continue;
    const PlayerRecord r = ReadPlayerRecord(p, n);
    if (r.LastName == shown.LastName && r.FirstName == shown.FirstName) return k;
  }
  return 0;
}

// Sums over the batting rows filled so far, with h, d, t and hr counted as the box does: h
// includes the extra-base hits.
struct BatRunning {
  int ab = 0, r = 0, h = 0, bi = 0, bb = 0, k = 0, d = 0, t = 0, hr = 0, sb = 0, cs = 0;
};
// Outs are summed rather than innings, because thirds written as .1 and .2 cannot be added as
// decimals.
struct PitchRunning {
  int outs = 0, h = 0, r = 0, er = 0, hr = 0, bb = 0, k = 0, w = 0, l = 0, sv = 0;
};

// The date, opponent and score every row shows, and the game's record number in the
// grid's last column.
void StartRow(Program& p, TextGrid& g, int row, const TakenGame& game, int recordColumn) {
  const GameResultRecord& res = *game.result;
  // GameTeamNumbers is indexed by side from 1, like FinalRuns.
  const int opponent = res.GameTeamNumbers[U(3 - game.side)];
  g.Cell(row, 0) = DateText(res);
  g.Cell(row, 1) = p.directory->TeamTable[U(opponent)].TeamAbbreviation;
  g.Cell(row, 2) = ScoreText(res, game.side);
  g.Cell(row, recordColumn) = BareText(game.record);
}

// Fills one row and adds its game to `run`, which must already hold all earlier games. A game he
// did not bat in returns early: no counts, no running totals and no filtering, so such a row stays
// visible.
void FillBattingRow(Program& p, TextGrid& g, int row, const TakenGame& game, int rosterSpot, const GameLogFilters& f,
                    BatRunning& run) {
  StartRow(p, g, row, game, 28);
  const BoxScoreHeaderRecord* h = game.header;
  // The index is worked out only for a real line; 0 is a placeholder that the test below keeps
  // from being used.
  const std::size_t at = game.line > 0 ? BoxSideLine(game.side, game.line) : 0;
  if (game.line == 0 || h->BattingExtras[at].Games == 0) {
    g.Cell(row, 14) = " ";
    return;
  }
  const BoxBattingLine l = BoxLineHalves(h->BattingLines, game.side, game.line);
  const BoxBattingExtras& e = h->BattingExtras[at];
  // Errors are kept per position, so a man who played several is charged with the sum over all
  // nine.
  int errors = 0;
  for (int pos = 1; pos <= 9; ++pos) errors += h->FieldingLines[BoxPosSideLine(pos, game.side, game.line)].Errors;
  auto blankZero = [](int n) { return n == 0 ? std::string() : BareText(n); };
  g.Cell(row, 3) = BareText(l.AtBats);
  g.Cell(row, 4) = BareText(e.Runs);
  g.Cell(row, 5) = BareText(l.BaseHits);
  g.Cell(row, 6) = BareText(l.RunsBattedIn);
  g.Cell(row, 7) = blankZero(l.BasesOnBalls);
  g.Cell(row, 8) = blankZero(l.Strikeouts);
  g.Cell(row, 9) = blankZero(l.Doubles);
  g.Cell(row, 10) = blankZero(l.Triples);
  g.Cell(row, 11) = blankZero(l.HomeRuns);
  g.Cell(row, 12) = blankZero(e.StolenBases);
  g.Cell(row, 13) = blankZero(e.CaughtStealing);
  g.Cell(row, 14) = blankZero(errors);

  std::string notes = InjuredOrEjected(*h, at);
  // The box has no count of singles, so one is proved by hits left over: a double, a triple and a
  // homer need at least 4 hits. With 3 hits the sum is also 3 and there is no cycle.
  const bool cycle = l.Doubles >= 1 && l.Triples >= 1 && l.HomeRuns >= 1 && l.BaseHits > l.Doubles + l.Triples + l.HomeRuns;
  // Replaces an injury or ejection note; the feats below are then appended to it.
  if (cycle) notes = "Cycle";
  if (e.GrandSlams >= 1) notes += " " + Counted("GS", e.GrandSlams);
  if (l.HomeRuns > 1) notes += " HR" + BareText(l.HomeRuns);
  // Left out after a cycle, which already implies four hits.
  if (!cycle && l.BaseHits > 3) notes += " H" + BareText(l.BaseHits);
  if (l.RunsBattedIn > 6) notes += " RBI" + BareText(l.RunsBattedIn);
  // Inside-the-park homers are stored by roster spot and not by box line, so without a known spot
  // they are taken as none.
  const int insidePark = rosterSpot >= 1 ? h->SavedInsideParkHomeRuns[BoxSidePlayer(game.side, rosterSpot)] : 0;
  if (insidePark >= 1) notes += " " + Counted("HR-In", insidePark);
  if (e.StolenBases >= 3) notes += " SB" + BareText(e.StolenBases);
  if (errors >= 3) notes += " E" + BareText(errors);
  g.Cell(row, 15) = Noted(notes);

  // The game is added before the totals are written, so each row's totals include its own game.
  run.ab += l.AtBats;
  run.r += e.Runs;
  run.h += l.BaseHits;
  run.bi += l.RunsBattedIn;
  run.bb += l.BasesOnBalls;
  run.k += l.Strikeouts;
  run.d += l.Doubles;
  run.t += l.Triples;
  run.hr += l.HomeRuns;
  run.sb += e.StolenBases;
  run.cs += e.CaughtStealing;
  // Must follow the headings of columns 16 to 26 in order, because each total is written at 16
  // plus its place here.
  const std::array<int, 11> totals{run.ab, run.r, run.h, run.bi, run.bb, run.k, run.d, run.t, run.hr, run.sb, run.cs};
  for (std::size_t c = 0; c < totals.size(); ++c) g.Cell(row, 16 + static_cast<int>(c)) = BareText(totals[c]);
  // Hits over at-bats through this game; the cast avoids a whole-number division, and no at-bats
  // gives 0.
  g.Cell(row, 27) = MaskText(run.ab > 0 ? static_cast<double>(run.h) / run.ab : 0, ".#00");

  // One count under its minimum is enough to hide the row. The test comes after the totals are
  // written, so the next visible row still includes this game.
  const bool hidden = Below(f.AB, l.AtBats) || Below(f.R, e.Runs) || Below(f.H, l.BaseHits) || Below(f.RBI, l.RunsBattedIn) ||
                      Below(f.W, l.BasesOnBalls) || Below(f.K, l.Strikeouts) || Below(f.D, l.Doubles) ||
                      Below(f.T, l.Triples) || Below(f.HR, l.HomeRuns) || Below(f.SB, e.StolenBases);
  if (hidden) g.SetRowHidden(row, true);
}

// Innings as the number a person would type: 19 outs are 6 whole innings and 1 out, giving 6.1 and
// not 6.33. Good for comparing with a filter, not for arithmetic.
double InningsValue(int outs) {
  const int whole = outs / 3, rest = outs - 3 * whole;
  return whole + rest / 10.0;
}

// The pitching counterpart of FillBattingRow, with the same early return for a game he did not
// pitch in. Pitch count and decisions need his roster spot; without it the count stays empty and
// no decision is noted or added.
void FillPitchingRow(Program& p, TextGrid& g, int row, const TakenGame& game, int rosterSpot, const GameLogFilters& f,
                     PitchRunning& run) {
  StartRow(p, g, row, game, 23);
  const BoxScoreHeaderRecord* h = game.header;
  const std::size_t at = game.line > 0 ? BoxSideLine(game.side, game.line) : 0;
  if (game.line == 0 || h->PitchingLines[at].GamesPitched == 0) {
    g.Cell(row, 11) = " ";
    return;
  }
  // The allowed hits, walks, strikeouts and homers come from the two halves by batter's hand,
  // while outs, runs and earned runs are kept once in the pitching line.
  const BoxBattingLine l = BoxLineHalves(h->PitchingAllowedLines, game.side, game.line);
  const BoxPitchingLine& pl = h->PitchingLines[at];
  const int outs = pl.OutsRecorded;
  g.Cell(row, 3) = GameLogInnings(outs);
  if (rosterSpot >= 1) g.Cell(row, 4) = BareText(h->SavedPitchCount[BoxSidePlayer(game.side, rosterSpot)]);
  g.Cell(row, 5) = BareText(l.BaseHits);
  g.Cell(row, 6) = BareText(pl.RunsAllowed);
  g.Cell(row, 7) = BareText(pl.EarnedRuns);
  g.Cell(row, 8) = BareText(l.HomeRuns);
  g.Cell(row, 9) = BareText(l.BasesOnBalls);
  g.Cell(row, 10) = BareText(l.Strikeouts);

  // Runs, Hits and SavedPitchersUsedCount in the box header count sides from 0, hence the - 1 on
  // each index, unlike FinalRuns in the game result.
  const int own = game.side, other = 3 - game.side;
  // True when his team used one pitcher, so that what the other side did was all against him.
  const bool alone = h->SavedPitchersUsedCount[U(own - 1)] == 1;
  std::string notes = InjuredOrEjected(*h, at);
  // Judged on the other team's whole game, so each of several pitchers sharing it gets "No
  // Hitter"; the perfect game needs him alone with no walk and no hit batter. Either text replaces
  // an injury note.
  if (h->Runs[U(other - 1)] == 0 && h->Hits[U(other - 1)] == 0) {
    notes = alone && l.BasesOnBalls == 0 && l.HitByPitch == 0 ? "Perfect Game" : "No Hitter";
  }
  // From here on a note is set only when none stands yet, so an injury or ejection keeps "SHO" and
  // the decision out. A sole pitcher's shutout on 3 hits reads "SHO H3", on 6 hits just "SHO".
  if (Trim(notes).empty() && h->Runs[U(other - 1)] == 0 && alone) {
    notes = "SHO";
    if (h->Hits[U(other - 1)] <= 5) notes += " H" + BareText(h->Hits[U(other - 1)]);
  }
  // Reached by a shutout only with its note already set, so "SHO" stands in place of the "W". The
  // final runs decide which slots are looked at: winner and save when his team is ahead, otherwise
  // the loser.
  if (Trim(notes).empty() && rosterSpot >= 1) {
    if (h->Runs[U(own - 1)] > h->Runs[U(other - 1)]) {
      if (h->WinningPitcherSlot == rosterSpot) notes = "W";
      else if (h->SavePitcherSlot == rosterSpot) notes = "Sv";
    } else if (h->LosingPitcherSlot == rosterSpot) {
      notes = "L";
    }
  }
  // Added to whatever note stands, so ten strikeouts in a win read "W K10".
  if (l.Strikeouts > 9) notes += " K" + BareText(l.Strikeouts);
  g.Cell(row, 11) = Noted(notes);

  run.outs += outs;
  run.h += l.BaseHits;
  run.r += pl.RunsAllowed;
  run.er += pl.EarnedRuns;
  run.hr += l.HomeRuns;
  run.bb += l.BasesOnBalls;
  run.k += l.Strikeouts;
  // A slot number alone does not say which team it belongs to: the same spot exists on both
  // rosters. The winning or losing side must therefore match his own before a decision is added.
  if (rosterSpot >= 1) {
    if (h->WinningSide == own && h->WinningPitcherSlot == rosterSpot) ++run.w;
    if (h->LosingSide == own && h->LosingPitcherSlot == rosterSpot) ++run.l;
    if (h->WinningSide == own && h->SavePitcherSlot == rosterSpot) ++run.sv;
  }
  g.Cell(row, 12) = Trim(GameLogInnings(run.outs));
  // Written to columns 13 to 18 in this order.
  const std::array<int, 6> totals{run.h, run.r, run.er, run.hr, run.bb, run.k};
  for (std::size_t c = 0; c < totals.size(); ++c) g.Cell(row, 13 + static_cast<int>(c)) = BareText(totals[c]);
  // Earned runs per nine innings from whole outs: 3 earned runs in 19 outs give 27 / 6.333, or
  // 4.26. No outs gives 0.
  g.Cell(row, 19) = MaskText(run.outs > 0 ? 9.0 * run.er / (run.outs / 3.0) : 0, mask::Rate);
  g.Cell(row, 20) = BareText(run.w);
  g.Cell(row, 21) = BareText(run.l);
  g.Cell(row, 22) = BareText(run.sv);

  // The innings minimum is compared in the .1 and .2 notation; the tiny margin keeps a rounding
  // difference from hiding a game that meets the minimum exactly.
  const bool hidden = Below(f.PitchH, l.BaseHits) || Below(f.PitchR, pl.RunsAllowed) || Below(f.PitchER, pl.EarnedRuns) ||
                      Below(f.PitchW, l.BasesOnBalls) || Below(f.PitchK, l.Strikeouts) ||
                      (f.IP > 0 && f.IP > InningsValue(outs) + 1e-9);
  if (hidden) g.SetRowHidden(row, true);
}

}  // namespace

// Finds the box by size and time before reading it. The returned pointer stays good while other
// boxes are added, since a map does not move its entries, but a later reread of the same box
// overwrites what it points to and Clear ends it.
const BoxScoreHeaderRecord* GameLogHeaderCache::Header(Program& p, const std::string& boxName) {
  const std::string file = boxName + ".BOX";
  const auto path = p.LeagueFile(file);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  // A box that cannot be sized is reported as absent without touching an entry kept from before.
  if (ec) return nullptr;
  const std::int64_t modified = ModifiedStamp(path);
  // Keyed by the whole path: a card kept over a change of league reads the other
  // league's boxes afresh.
  Kept& k = kept_[path.string()];
  if (k.read && k.size == size && k.modified == modified) return &k.header;
  // Cleared before the read, so a failed read that left the header half filled is not served as
  // valid by the next call.
  k.read = false;
  if (!ReadBoxScoreHeader(p, file, k.header)) return nullptr;
  // Counts successful reads only; hits in the cache leave it as it is.
  ++reads_;
  k.size = size;
  k.modified = modified;
  k.read = true;
  return &k.header;
}

TextGrid LogHeaderGridOf(TextGrid& data) {
  TextGrid header;
  header.Reset(1, data.Columns());
  header.columnWidths = data.columnWidths;
  // Copied with the widths so that both grids show the same columns, one above the other.
  header.hiddenColumns = data.hiddenColumns;
  for (int c = 0; c < data.Columns(); ++c) header.Cell(0, c) = data.Cell(0, c);
  // The headings are hidden and not removed, so the data rows keep their numbers from 1.
  data.SetRowHidden(0, true);
  return header;
}

// Totals for one box line; the rates and feats of a row rest on these sums.
BoxBattingLine BoxLineHalves(const std::array<BoxBattingLine, 100>& lines, int side, int line) {
  const BoxBattingLine& a = lines[BoxHandSideLine(1, side, line)];
  const BoxBattingLine& b = lines[BoxHandSideLine(2, side, line)];
  BoxBattingLine s;
  // The bytes are added as ints and capped before going back to a byte: 200 + 100 gives 255, where
  // a plain byte sum would wrap to 44.
  auto add = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(std::min(255, x + y)); };
  s.AtBats = add(a.AtBats, b.AtBats);
  s.HomeRuns = add(a.HomeRuns, b.HomeRuns);
  s.Triples = add(a.Triples, b.Triples);
  s.Doubles = add(a.Doubles, b.Doubles);
  s.BaseHits = add(a.BaseHits, b.BaseHits);
  s.BasesOnBalls = add(a.BasesOnBalls, b.BasesOnBalls);
  s.Strikeouts = add(a.Strikeouts, b.Strikeouts);
  s.RunsBattedIn = add(a.RunsBattedIn, b.RunsBattedIn);
  s.IntentionalWalks = add(a.IntentionalWalks, b.IntentionalWalks);
  s.HitByPitch = add(a.HitByPitch, b.HitByPitch);
  s.SacrificeHits = add(a.SacrificeHits, b.SacrificeHits);
  s.SacrificeFlies = add(a.SacrificeFlies, b.SacrificeFlies);
  return s;
}

int GameLogSortOrderOf(int stored) { return stored == 1 ? 1 : 0; }

std::string GameLogInnings(int outs) {
  // The part after the point is the outs left over, 0 to 2: 19 outs give 6 and 1, shown as " 6.1".
  const int whole = outs / 3, rest = outs - 3 * whole;
  std::string text = " " + BareText(whole) + "." + BareText(rest);
  if (text.size() < 4) text = " " + text;
  return text;
}

// Works in passes: mark the dates, sort, choose the games, then fill the rows. Each early return
// hands back grids holding only their heading row, with headersFilled false.
GameLogs DisplayGameLogs(Program& p, const GameLogPlayer& player, const GameLogChoice& choice,
                         const GameLogFilters& filters, GameLogHeaderCache& headers) {
  GameLogs logs;
  LayOut(logs.BatLogGrid, kBatHeaders, kBatWidths);
  LayOut(logs.PitchLogGrid, kPitchHeaders, kPitchWidths);
  WorkingSet& w = *p.working;
  if (player.slot < 1 || player.slot > kSlotCount || player.rosterIndex < 1 || player.rosterIndex > kRosterPlaces) return logs;
  const int team = w.SlotTeamNumber[U(player.slot)];
  w.CurrentTeam = team;
  if (!card::LeagueTeam(team)) return logs;
  const int playerNumber = w.PlayerTable[U(player.slot)][U(player.rosterIndex)].PlayerRecordNumber;

  // Must come before the table and its count are used below.
  LoadGameScores(p);
  auto& table = p.calendar->GameResultTable;
  // Games count from 1, so the last usable index is the table's size less one; a larger stored
  // count is cut to it.
  const int count = std::min<int>(p.calendar->GameResultCount, static_cast<int>(table.size()) - 1);

  // The dates on which the team met the chosen opponent (every date without one);
  // all of the team's games on such a date are listed.
  std::array<std::array<bool, 32>, 13> marked{};
  std::vector<int> teamGames;
  for (int n = 1; n <= count; ++n) {
    GameResultRecord& g = table[U(n)];
    // Done before the team test, so every game in the table is repaired. The sort key below relies
    // on the value being 1 or 2.
    if (g.GameNumberOfDay == 0 || g.GameNumberOfDay > 2) g.GameNumberOfDay = 1;
    const int visitor = g.GameTeamNumbers[1], home = g.GameTeamNumbers[2];
    if (visitor != team && home != team) continue;
    // Month and day index `marked` directly, so a date outside it must be dropped here; the later
    // loops use the same list and need no test of their own.
    if (g.ScheduledMonth < 1 || g.ScheduledMonth > 12 || g.ScheduledDay < 1 || g.ScheduledDay > 31) continue;
    teamGames.push_back(n);
    const int other = visitor == team ? home : visitor;
    if (choice.opponent == 0 || other == choice.opponent) marked[g.ScheduledMonth][g.ScheduledDay] = true;
  }
  // One ordering of the team's games by date and game of the day, file order within.
  const bool newestFirst = choice.sortOrder != 1;
  // The key grows with month, day and game of the day: July 4, game 2 is (7 * 32 + 4) * 3 + 2 =
  // 686, and July 5, game 1 is 688. The factors 32 and 3 lie above the largest day and game
  // number, so no two dates overlap.
  std::stable_sort(teamGames.begin(), teamGames.end(), [&](int a, int b) {
    const GameResultRecord& x = table[U(a)];
    const GameResultRecord& y = table[U(b)];
    const int kx = (x.ScheduledMonth * 32 + x.ScheduledDay) * 3 + x.GameNumberOfDay;
    const int ky = (y.ScheduledMonth * 32 + y.ScheduledDay) * 3 + y.GameNumberOfDay;
    // Both comparisons are strict, as the sort requires, and games with equal keys keep their file
    // order in either direction.
    return newestFirst ? kx > ky : kx < ky;
  });

  std::vector<TakenGame> batting, pitching;
  for (int n : teamGames) {
    const GameResultRecord& g = table[U(n)];
    if (!marked[g.ScheduledMonth][g.ScheduledDay]) continue;
    // The check boxes act on kinds 'L' and 'P' alone; a game of another kind passes both tests.
    if (g.ResultGameKind == 'L' && !choice.regular) continue;
    if (g.ResultGameKind == 'P' && !choice.playoffs) continue;
    TakenGame taken;
    taken.record = n;
    taken.result = &g;
    // A game whose format code differs is not looked up; it then counts as one he did not play in.
    if (g.BoxFormatCode == kBoxFormatYear) taken.header = headers.Header(p, "BOX" + BareText(n));
    if (taken.header != nullptr) {
      // The box's own team numbers count from 0, with 1 the home team. They are preferred to the
      // result's, because the line search below reads that same box.
      taken.side = taken.header->TeamNumber[1] == team ? 2 : 1;
      for (int line = 1; line <= kBoxLinesPerSide && taken.line == 0; ++line)
        if (taken.header->BoxPlayerId[BoxSideLine(taken.side, line)] == playerNumber) taken.line = line;
    } else {
      taken.side = g.GameTeamNumbers[2] == team ? 2 : 1;
    }
    if (taken.line == 0 && !choice.dnp) continue;
    batting.push_back(taken);
    // With DNP games on, both logs list the same games. Otherwise the pitching log takes only
    // those he pitched in; testing the line first keeps a null header from being read.
    if (choice.dnp || (taken.line > 0 && taken.header->PitchingLines[BoxSideLine(taken.side, taken.line)].GamesPitched != 0))
      pitching.push_back(taken);
  }
  if (batting.empty()) return logs;

  // Looked up once, after the empty case has left, because it may read many player records.
  const int rosterSpot = RosterSpotOf(p, player, team);
  // Rows are filled oldest game first, so the running totals are the season's
  // through each game.
  auto fill = [&](TextGrid& g, const std::vector<TakenGame>& games, auto&& row, auto& running) {
    // All rows are appended first, since with the newest game on top the filling runs from the
    // bottom row up.
    for (std::size_t i = 0; i < games.size(); ++i) g.AddRow();
    // Game k of the list belongs in row k + 1, below the headings, in whatever order the games are
    // visited.
    VisitInDateOrder(games.size(), newestFirst, [&](std::size_t k) {
      row(p, g, static_cast<int>(k) + 1, games[k], rosterSpot, filters, running);
    });
  };
  BatRunning batRun;
  PitchRunning pitchRun;
  // Each log keeps its own running record, because the two lists may hold different games.
  fill(logs.BatLogGrid, batting, FillBattingRow, batRun);
  fill(logs.PitchLogGrid, pitching, FillPitchingRow, pitchRun);
  for (const TakenGame& g : batting) logs.battingGames.push_back(g.record);
  for (const TakenGame& g : pitching) logs.pitchingGames.push_back(g.record);
  logs.BatLogHeaderGrid = LogHeaderGridOf(logs.BatLogGrid);
  logs.PitchLogHeaderGrid = LogHeaderGridOf(logs.PitchLogGrid);
  logs.headersFilled = true;
  return logs;
}

// Only the grid is handed over, so the battingGames and pitchingGames lists of GameLogs keep their
// date order after a sort.
bool SortGameLog(TextGrid& grid, int column, bool pitching) {
  if (column == 0) return true;
  if (column < 0 || column >= grid.Columns()) return false;
  // The game's own ER is column 7 and sorts descending; only the running one at 15 goes upward in
  // the pitching log.
  const bool ascending = column == 1 || (pitching && column == 15);
  grid.SortGeneric(column, ascending);
  return false;
}

// Reads the number from the row itself, so it does not depend on the row's place in the game
// lists.
std::string GameLogBoxName(const TextGrid& grid, int row) {
  if (row <= 0 || row >= grid.Rows() || grid.Columns() == 0) return {};
  double number = 0;
  const std::string text = Trim(grid.Cell(row, grid.Columns() - 1));
  // Text that is not a plain number, or is 0 or less, opens nothing.
  if (!PlainNumber(text, number) || number <= 0) return {};
  return "BOX" + text;
}

}  // namespace bb

/*
 * Builds one player's batting and pitching logs from the played games and their box sets, as text
 * grids for screen and print. BuildGameLog picks the team's games, sorts them by date, finds the
 * player's line in each box and fills the rows oldest first, so the running totals pass from row
 * to row whichever way the log is listed. A game outside the filter keeps its row, hidden, and
 * adds nothing to the totals but a pitcher's decisions. The player is read from slot 1 of the
 * working set, so that slot must already hold the team; GameLogPlayers loads it there.
 */
#include "reports/game_log/player_game_log.h"

#include <algorithm>
#include <cmath>

#include "store/settings/text_tables.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/player_card/card_common.h"
#include "store/league/game_results.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

// Months and team numbers come from files: both are looked up checked.
std::string MonthText(const Program& p, int month) { return TableText(p.settings->tables.MonthNames, month); }
// Gives null for a number outside the league, so a bad team number from a file never indexes the
// table.
const TeamRecord* CheckedTeam(const Program& p, int team) {
  return card::LeagueTeam(team) ? &p.directory->TeamTable[static_cast<std::size_t>(team)] : nullptr;
}

// A negative index becomes 0 instead of wrapping to a huge unsigned value; the upper bound is
// still the caller's to check.
std::size_t Ix(int i) { return static_cast<std::size_t>(std::max(i, 0)); }

struct Column {
  const char* heading;
  int width;
};
// FillBatting writes by column number, so the order here is fixed: 0 to 3 identify the game, 4 to
// 14 are its counts, 15 the notes, 16 to 25 the running totals and 26 the running average.
constexpr std::array<Column, 27> kBatColumns{{{"", 0},       {"", 720},    {"Opp", 520},  {"Score", 720}, {" Ab", 355},
                                              {"  R", 355},  {"  H", 355}, {" BI", 355},  {"BB", 355},    {"  K", 355},
                                              {"2B", 355},   {"3B", 355},  {"HR", 355},   {"SB", 355},    {" E", 355},
                                              {"Notes", 1600}, {" Ab", 410}, {"  R", 380}, {"  H", 380},  {" BI", 380},
                                              {" BB", 380},  {"  K", 380}, {"2B", 380},   {"3B", 380},    {"HR", 380},
                                              {" SB", 380},  {"  Avg", 520}}};
// FillPitching relies on this order in the same way: 4 to 10 for the game, 11 for notes, 12 to 18
// for running totals and ERA, 19 to 21 for running decisions.
constexpr std::array<Column, 22> kPitchColumns{{{"", 0},        {"", 720},      {"Opp", 520},   {"Score", 720},
                                                {"  IP", 480},  {"  Ct", 480},  {"    H", 480}, {"    R", 480},
                                                {"  ER", 480},  {"  BB", 400},  {"    K", 480}, {"Notes", 1500},
                                                {"   IP", 650}, {"   H", 480},  {"    R", 480}, {"  ER", 480},
                                                {"  BB", 480},  {"    K", 480}, {"  ERA", 650}, {"   W", 400},
                                                {"   L", 400},  {"  Sv", 400}}};

template <std::size_t N>
void LayOut(TextGrid& g, const std::array<Column, N>& columns, int rows) {
  // Row 0 takes the headings, so callers ask for one row more than they have games.
  g.Reset(rows, static_cast<int>(N));
  for (std::size_t c = 0; c < N; ++c) {
    g.columnWidths[c] = columns[c].width;
    g.Cell(0, static_cast<int>(c)) = columns[c].heading;
  }
  // The record number rides along unseen.
  g.SetColumnHidden(0, true);
}

std::string Trimmed(const std::string& s) { return Trim(s); }

// One game of the log.
struct LoggedGame {
  int record = 0;
  // Both pointers are borrowed, this one from the game table and the next from the header cache,
  // and are used only while the log is being built.
  const GameResultRecord* result = nullptr;
  const BoxScoreHeaderRecord* header = nullptr;
  // Side is 1 or 2, so 3 - side is the opponent; a line of 0 means the player has not been found
  // in the box.
  int side = 1;
  int line = 0;
};

std::string DateOf(const Program& p, const GameResultRecord& g, bool playoffMark) {
  const std::string mark = playoffMark && g.ResultGameKind == 'P' ? "P-" : "";
  return mark + MonthText(p, g.ScheduledMonth) + " " + BareText(g.ScheduledDay);
}

std::string ScoreOf(const GameResultRecord& g, int side) {
  const int own = g.FinalRuns[Ix(side)], other = g.FinalRuns[Ix(3 - side)];
  return std::string(own < other ? " L" : "W") + " " + BareText(own) + "-" + BareText(other);
}

// Counts after a label: "GS" for one, "GS2" for two.
std::string Counted(const char* label, int n) { return std::string(label) + (n > 1 ? BareText(n) : ""); }

// Both marks can apply and each brings its own leading blank; callers trim the finished note.
std::string InjuredOrEjected(const BoxScoreHeaderRecord& h, std::size_t at) {
  std::string text;
  if (h.LineInjuredUntilMonth[at] != 0) text = " Injured";
  if (h.LineEjected[at] == 1) text += " Ejected";
  return text;
}

// A limit of 0 or less means no limit. A minimum of 2 hides a count of 1 but not a count of 2.
bool Below(double minimum, double value) { return minimum > 0 && value < minimum; }
// Since 0 switches the limit off, a maximum of zero cannot be asked for.
bool Above(double maximum, double value) { return maximum > 0 && value > maximum; }

bool OutsideDates(const GameLogFilter& f, const BoxScoreHeaderRecord& h) {
  // Month and day pack into one number, June 5 giving 605, and both ends of the range are
  // included. A first date later than the last hides every game, as the range does not wrap around
  // the year.
  const int date = h.GameMonth * 100 + h.GameDay;
  return date < f.firstMonth * 100 + f.firstDay || date > f.lastMonth * 100 + f.lastDay;
}

void StartRow(const Program& p, TextGrid& g, int row, const LoggedGame& game, bool playoffMark) {
  const int opponent = game.header->TeamNumber[BoxSide(3 - game.side)];
  g.Cell(row, 0) = BareText(game.record);
  g.Cell(row, 1) = DateOf(p, *game.result, playoffMark);
  const TeamRecord* team = CheckedTeam(p, opponent);
  g.Cell(row, 2) = team != nullptr ? team->TeamAbbreviation : std::string();
  g.Cell(row, 3) = ScoreOf(*game.result, game.side);
}

// The running batting counts in the order of columns 4 to 13 (and 16 to 25): AB, R,
// H, RBI, BB, K, 2B, 3B, HR, SB.
using BatTotals = std::array<int, 10>;
// Outs are summed rather than innings, so thirds stay exact: 19 outs and 20 outs make 39, which is
// 13 innings.
struct PitchTotals {
  int outs = 0, h = 0, r = 0, er = 0, bb = 0, k = 0, w = 0, l = 0, sv = 0;
};

// The running totals come in through run and go out updated, so rows must be filled in date order,
// oldest first.
void FillBatting(const Program& p, TextGrid& g, int row, const LoggedGame& game, int rosterIndex,
                 const GameLogFilter& f, BatTotals& run) {
  StartRow(p, g, row, game, true);
  const BoxScoreHeaderRecord& h = *game.header;
  const std::size_t at = BoxSideLine(game.side, game.line);
  const BoxBattingLine l = BoxLineHalves(h.BattingLines, game.side, game.line);
  const BoxBattingExtras& e = h.BattingExtras[at];
  int errors = 0;
  // A player can field several positions in one game, so his errors are added over all nine.
  for (int pos = 1; pos <= 9; ++pos) errors += h.FieldingLines[BoxPosSideLine(pos, game.side, game.line)].Errors;
  // The order must match BatTotals, the grid columns and the minimums below, since one index walks
  // them all. Runs and stolen bases come from the extras, the rest from the batting line.
  const BatTotals counts{l.AtBats, e.Runs, l.BaseHits, l.RunsBattedIn, l.BasesOnBalls,
                         l.Strikeouts, l.Doubles, l.Triples, l.HomeRuns, e.StolenBases};
  const std::array<double, 10> minimums{f.AB, f.R, f.H, f.RBI, f.W, f.K, f.D, f.T, f.HR, f.SB};
  // At bats, runs, hits and RBI always show; the other counts stay blank at 0.
  auto blankZero = [](int n) { return n == 0 ? std::string() : BareText(n); };
  for (std::size_t c = 0; c < counts.size(); ++c)
    g.Cell(row, 4 + static_cast<int>(c)) = c < 4 ? BareText(counts[c]) : blankZero(counts[c]);
  g.Cell(row, 14) = blankZero(errors);

  std::string notes = InjuredOrEjected(h, at);
  // Hits must outnumber the extra-base hits, which proves a single. A double, triple, homer and
  // four hits pass, 4 against 3; two doubles, a triple and a homer are also four hits but fail, 4
  // against 4.
  const bool cycle = l.Doubles >= 1 && l.Triples >= 1 && l.HomeRuns >= 1 && l.BaseHits >= 4 &&
                     l.BaseHits > l.Doubles + l.Triples + l.HomeRuns;
  // This replaces an injury or ejection note, while the notes that follow are added to it. The
  // plain hit count is left out for a cycle.
  if (cycle) notes = "Cycle";
  if (e.GrandSlams >= 1) notes += " " + Counted("GS", e.GrandSlams);
  if (l.HomeRuns > 1) notes += " HR" + BareText(l.HomeRuns);
  if (!cycle && l.BaseHits > 3) notes += " H" + BareText(l.BaseHits);
  if (l.RunsBattedIn > 6) notes += " RBI" + BareText(l.RunsBattedIn);
  // These are saved by roster place, not by box line, so the index is checked against 1 to 100
  // before use.
  const int insidePark = rosterIndex >= 1 && rosterIndex <= 100 ? h.SavedInsideParkHomeRuns[BoxSidePlayer(game.side, rosterIndex)] : 0;
  if (insidePark >= 1) notes += " " + Counted("HR-In", insidePark);
  if (e.StolenBases >= 3) notes += " SB" + BareText(e.StolenBases);
  if (errors >= 3) notes += " E" + BareText(errors);
  g.Cell(row, 15) = " " + Trimmed(notes);

  // One failed minimum or a date out of range is enough to hide the game.
  bool hidden = OutsideDates(f, h);
  for (std::size_t c = 0; c < counts.size(); ++c) hidden = hidden || Below(minimums[c], counts[c]);
  if (hidden) g.SetRowHidden(row, true);
  else
    for (std::size_t c = 0; c < counts.size(); ++c) run[c] += counts[c];
  // Hidden rows get these cells too, repeating the totals as they stood after the last counted
  // game.
  for (std::size_t c = 0; c < run.size(); ++c) g.Cell(row, 16 + static_cast<int>(c)) = BareText(run[c]);
  // Hits over at bats through this game: 3 hits in 10 at bats give 0.3. With no at bats the value
  // is 0, which avoids dividing by zero.
  g.Cell(row, 26) = MaskText(run[0] > 0 ? static_cast<double>(run[2]) / run[0] : 0, ".#00");
}

void FillPitching(const Program& p, TextGrid& g, int row, const LoggedGame& game, int rosterIndex,
                  const GameLogFilter& f, PitchTotals& run) {
  StartRow(p, g, row, game, false);
  const BoxScoreHeaderRecord& h = *game.header;
  const std::size_t at = BoxSideLine(game.side, game.line);
  const BoxBattingLine l = BoxLineHalves(h.PitchingAllowedLines, game.side, game.line);
  const BoxPitchingLine& pl = h.PitchingLines[at];
  const int outs = pl.OutsRecorded;
  const int own = game.side, other = 3 - game.side;
  const bool inRoster = rosterIndex >= 1 && rosterIndex <= 100;
  g.Cell(row, 4) = GameLogInnings(outs);
  // The pitch count is saved by roster place, unlike the line figures around it; a place outside 1
  // to 100 shows "0".
  g.Cell(row, 5) = inRoster ? BareText(h.SavedPitchCount[BoxSidePlayer(own, rosterIndex)]) : std::string("0");
  g.Cell(row, 6) = BareText(l.BaseHits);
  g.Cell(row, 7) = BareText(pl.RunsAllowed);
  g.Cell(row, 8) = BareText(pl.EarnedRuns);
  g.Cell(row, 9) = BareText(l.BasesOnBalls);
  g.Cell(row, 10) = BareText(l.Strikeouts);

  const int ownRuns = h.Runs[BoxSide(own)], otherRuns = h.Runs[BoxSide(other)], otherHits = h.Hits[BoxSide(other)];
  // A shutout or perfect game is credited only to a pitcher who was his side's sole pitcher.
  const bool alone = h.SavedPitchersUsedCount[BoxSide(own)] == 1;
  std::string notes = InjuredOrEjected(h, at);
  // This tests the whole team's game, so each pitcher in a combined no-hitter gets the note. It
  // replaces an injury or ejection note.
  if (otherRuns == 0 && otherHits == 0) {
    notes = "No Hitter";
    if (alone && l.BasesOnBalls == 0 && l.HitByPitch == 0) notes = "Perfect Game";
  }
  // A shutout is noted only when nothing stands there yet, and the hits are added when there were
  // five or fewer, as in "Shutout H3".
  if (Trimmed(notes).empty() && otherRuns == 0 && alone) {
    notes = "Shutout";
    if (otherHits <= 5) notes += " H" + BareText(otherHits);
  }
  // A decision is the last choice for the note, so a shutout winner shows no "W" here; his win
  // still counts in the running column.
  if (Trimmed(notes).empty()) {
    if (ownRuns > otherRuns) {
      if (h.WinningPitcherSlot == rosterIndex) notes = "W";
      else if (h.SavePitcherSlot == rosterIndex) notes = "Sv";
    } else if (h.LosingPitcherSlot == rosterIndex) {
      notes = "L";
    }
  }
  if (l.Strikeouts > 9) notes += " K" + BareText(l.Strikeouts);
  g.Cell(row, 11) = " " + Trimmed(notes);

  // Decisions count in every listed game, shown or not.
  if (h.WinningSide == own && h.WinningPitcherSlot == rosterIndex) ++run.w;
  // Roster places repeat between the two teams, so the side is compared as well; otherwise an
  // opponent's decision could be counted for this player.
  if (h.LosingSide == own && h.LosingPitcherSlot == rosterIndex) ++run.l;
  if (h.WinningSide == own && h.SavePitcherSlot == rosterIndex) ++run.sv;

  // Innings, walks and strikeouts have minimums, while hits, runs and earned runs have maximums.
  // The tiny allowance keeps rounding in the innings value from hiding a game that exactly meets
  // the minimum.
  const bool hidden = OutsideDates(f, h) || (f.IP > 0 && f.IP > InningsValue(outs) + 1e-9) ||
                      Above(f.MaxH, l.BaseHits) || Above(f.MaxR, pl.RunsAllowed) || Above(f.MaxER, pl.EarnedRuns) ||
                      Below(f.PitchW, l.BasesOnBalls) || Below(f.PitchK, l.Strikeouts);
  if (hidden) {
    g.SetRowHidden(row, true);
  } else {
    run.outs += outs;
    run.h += l.BaseHits;
    run.r += pl.RunsAllowed;
    run.er += pl.EarnedRuns;
    run.bb += l.BasesOnBalls;
    run.k += l.Strikeouts;
  }
  g.Cell(row, 12) = Trimmed(GameLogInnings(run.outs));
  const std::array<int, 5> totals{run.h, run.r, run.er, run.bb, run.k};
  for (std::size_t c = 0; c < totals.size(); ++c) g.Cell(row, 13 + static_cast<int>(c)) = BareText(totals[c]);
  // Nine times the earned runs over innings: 4 earned runs in 36 outs, or 12 innings, give 3.0.
  // With no outs yet the value is 0, even if runs have scored.
  g.Cell(row, 18) = MaskText(run.outs > 0 ? 9.0 * run.er / (run.outs / 3.0) : 0, mask::Rate);
  g.Cell(row, 19) = BareText(run.w);
  g.Cell(row, 20) = BareText(run.l);
  g.Cell(row, 21) = BareText(run.sv);
}

double Box(const std::string& text) { return LeadingNumber(text); }

int WholeMinimum(const std::string& text) {
  const double v = Box(text);
  // Counts are whole, so 2.5 rounds up to 3. The cap comes before the cast because converting a
  // double too large for int is undefined; zero and below become 0, no minimum.
  return v > 0 ? static_cast<int>(std::min(1e6, std::ceil(v))) : 0;
}

// The width follows from the heading text, in any letter case. The date column is picked by number
// because its heading is blank.
int PrintWidth(int column, const std::string& heading) {
  if (column == 1) return 15;
  std::string h = Trim(heading);
  std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (h == "CG" || h == "GS" || h == "SV" || h == "W" || h == "L") return 3;
  if (h == "IP" || h == "PCT" || h == "AVE" || h == "AVG" || h == "OB" || h == "SLG") return 6;
  if (h == "ERA") return 8;
  if (h == "SCORE") return 7;
  if (h == "NOTES") return 13;
  return 4;
}

}  // namespace

// The order of the boxes on the window is fixed here, and it puts hits before runs, the reverse of
// the grid columns.
void ReadGameLogBoxes(const GameLogBoxTexts& b, GameLogFilter& f) {
  f.AB = Box(b[0]);
  f.H = Box(b[1]);
  f.R = Box(b[2]);
  f.RBI = Box(b[3]);
  f.W = Box(b[4]);
  f.K = Box(b[5]);
  f.D = Box(b[6]);
  f.T = Box(b[7]);
  f.HR = Box(b[8]);
  f.SB = Box(b[9]);
  f.IP = Box(b[10]);
  f.MaxH = Box(b[11]);
  f.MaxR = Box(b[12]);
  f.MaxER = Box(b[13]);
  f.PitchW = Box(b[14]);
  f.PitchK = Box(b[15]);
}

GameLogFilters GameLogMinimumsOf(const GameLogBoxTexts& b) {
  GameLogFilters f;
  f.AB = WholeMinimum(b[0]);
  f.H = WholeMinimum(b[1]);
  f.R = WholeMinimum(b[2]);
  f.RBI = WholeMinimum(b[3]);
  f.W = WholeMinimum(b[4]);
  f.K = WholeMinimum(b[5]);
  f.D = WholeMinimum(b[6]);
  f.T = WholeMinimum(b[7]);
  f.HR = WholeMinimum(b[8]);
  f.SB = WholeMinimum(b[9]);
  // Innings may be fractional, so this one is not rounded up; a negative entry becomes 0.
  f.IP = std::max(0.0, Box(b[10]));
  f.PitchH = WholeMinimum(b[11]);
  f.PitchR = WholeMinimum(b[12]);
  f.PitchER = WholeMinimum(b[13]);
  f.PitchW = WholeMinimum(b[14]);
  f.PitchK = WholeMinimum(b[15]);
  return f;
}

std::vector<int> GameLogTeams(const Program& p) {
  std::vector<int> teams;
  for (int n = 1; n <= kTeamNumberCapacity; ++n)
    if (const TeamRecord* t = CheckedTeam(p, n); t != nullptr && t->TeamInUse == 1) teams.push_back(n);
  // Names are padded or cut to 15 characters for comparing. Teams with equal keys stay in number
  // order because the sort is stable. The pointer needs no test, as the list holds only numbers
  // that passed CheckedTeam.
  auto city = [&](int n) {
    std::string c = CheckedTeam(p, n)->TeamCity;
    c.resize(15, ' ');
    return c;
  };
  std::stable_sort(teams.begin(), teams.end(), [&](int a, int b) { return city(a) < city(b); });
  return teams;
}

std::vector<GameLogPlayerEntry> GameLogPlayers(Program& p, int team) {
  std::vector<GameLogPlayerEntry> out;
  if (!card::LeagueTeam(team)) return out;
  WorkingSet& w = *p.working;
  // Loading replaces whatever slot 1 held, and nothing is put back. BuildGameLog later reads the
  // chosen player from this slot.
  w.TeamSlot = 1;
  w.CurrentTeam = team;
  w.SlotTeamNumber[1] = team;
  LoadTeam(p);
  struct Keyed {
    std::string key;
    GameLogPlayerEntry entry;
  };
  std::vector<Keyed> keyed;
  for (int k = 1; k <= 100; ++k) {
    const PlayerRecord& r = w.PlayerTable[1][Ix(k)];
    // A player filed under the team number plus 100 belongs to the list too: for team 7, both 7
    // and 107 are taken.
    if (r.PlayerTeamNumber != team && r.PlayerTeamNumber != team + 100) continue;
    std::string last = r.LastName, first = r.FirstName;
    // Padding the last name to 15 makes the first name start at the same place in every key, so it
    // only decides between equal last names.
    last.resize(15, ' ');
    first.resize(15, ' ');
    keyed.push_back({last + first, {k, Trim(r.LastName) + "," + Trim(r.FirstName)}});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  for (const Keyed& k : keyed) out.push_back(k.entry);
  return out;
}

PlayerGameLog BuildGameLog(Program& p, int team, int rosterIndex, const GameLogFilter& filter,
                           GameLogHeaderCache& headers) {
  PlayerGameLog log;
  // The cache outlives one build, so the reads made here are found as a difference.
  const int readsBefore = headers.Reads();
  WorkingSet& w = *p.working;
  if (!card::LeagueTeam(team) || rosterIndex < 1 || rosterIndex > 100) return log;
  const PlayerRecord& player = w.PlayerTable[1][Ix(rosterIndex)];
  if (const TeamRecord* t = CheckedTeam(p, team))
    log.nameLabel = Trim(t->TeamCity) + " - " + Trim(player.FirstName) + " " + Trim(player.LastName);
  const int playerNumber = player.PlayerRecordNumber;

  LoadGameScores(p);
  const auto& table = p.calendar->GameResultTable;
  // Game records start at 1. The count is held to the last index of the table, and an empty table
  // gives -1, so the loop does not run.
  const int count = std::min<int>(p.calendar->GameResultCount, static_cast<int>(table.size()) - 1);
  std::vector<int> teamGames;
  for (int n = 1; n <= count; ++n) {
    const GameResultRecord& g = table[Ix(n)];
    if (g.GameTeamNumbers[1] != team && g.GameTeamNumbers[2] != team) continue;
    // Besides dropping unusable dates, these limits keep the sort key below free of overlaps.
    if (g.ScheduledMonth < 1 || g.ScheduledMonth > 12 || g.ScheduledDay < 1 || g.ScheduledDay > 31 ||
        g.GameNumberOfDay > 5)
      continue;
    // Just these two kinds can be switched off; a game of another kind stays in.
    if (g.ResultGameKind == 'L' && !filter.regular) continue;
    if (g.ResultGameKind == 'P' && !filter.playoffs) continue;
    teamGames.push_back(n);
  }
  // One stable sort on the date and game of the day; games alike keep file order
  // whichever way the log runs.
  const bool newestFirst = filter.sortOrder != 1;
  auto key = [&](int n) {
    const GameResultRecord& g = table[Ix(n)];
    // Days stay under 32 and game numbers go no higher than 5, so no part spills into the next.
    // April 3, game 2 gives (4*32+3)*6+2 = 788, below April 4, game 0 at 792.
    return (g.ScheduledMonth * 32 + g.ScheduledDay) * 6 + g.GameNumberOfDay;
  };
  std::stable_sort(teamGames.begin(), teamGames.end(),
                   [&](int a, int b) { return newestFirst ? key(a) > key(b) : key(a) < key(b); });

  std::vector<LoggedGame> batting, pitching;
  // A player number of 0 would match any box line that holds 0, so such a player gets no games.
  if (playerNumber >= 1) {
    for (int n : teamGames) {
      const GameResultRecord& g = table[Ix(n)];
      // Only sets of this edition's layout are read; an older one has no lines to match.
      if (g.BoxFormatCode != kBoxFormatYear) continue;
      LoggedGame game;
      game.record = n;
      game.result = &g;
      game.header = headers.Header(p, "BOX" + BareText(n));
      if (game.header == nullptr) continue;
      // The header counts its teams from 0, so index 1 is side 2; the game table above counts them
      // from 1.
      game.side = game.header->TeamNumber[1] == team ? 2 : 1;
      for (int line = 1; line <= kBoxLinesPerSide && game.line == 0; ++line)
        if (game.header->BoxPlayerId[BoxSideLine(game.side, line)] == playerNumber) game.line = line;
      if (game.line == 0) continue;
      batting.push_back(game);
      // Pitched games are a subset of the batting list, in the same order, so an empty batting
      // list means there is nothing to show on either tab.
      if (game.header->PitchingLines[BoxSideLine(game.side, game.line)].GamesPitched != 0) pitching.push_back(game);
    }
  }
  log.headerReads = headers.Reads() - readsBefore;
  // Returning here leaves all the grids without rows, which GameLogPrintLines checks for.
  if (batting.empty()) {
    log.noGamesMessage = Trim(player.ShortName) + " Has Not Played Any Games";
    return log;
  }

  LayOut(log.BatGrid, kBatColumns, static_cast<int>(batting.size()) + 1);
  LayOut(log.PitchGrid, kPitchColumns, static_cast<int>(pitching.size()) + 1);
  // Rows are filled oldest game first so each running cell holds the totals through
  // its game.
  BatTotals batRun{};
  PitchTotals pitchRun;
  // The visit gives list positions and row k + 1 belongs to game k, so with three games listed
  // newest first, rows 3, 2 and 1 are filled in turn.
  VisitInDateOrder(batting.size(), newestFirst, [&](std::size_t k) {
    FillBatting(p, log.BatGrid, static_cast<int>(k) + 1, batting[k], rosterIndex, filter, batRun);
  });
  VisitInDateOrder(pitching.size(), newestFirst, [&](std::size_t k) {
    FillPitching(p, log.PitchGrid, static_cast<int>(k) + 1, pitching[k], rosterIndex, filter, pitchRun);
  });
  // These lists follow the rows as built; a later column sort changes the grid but not them, while
  // column 0 still carries each row's record number.
  for (const LoggedGame& g : batting) log.games.push_back(g.record);
  for (const LoggedGame& g : pitching) log.pitchedGames.push_back(g.record);
  log.BatHeaderGrid = LogHeaderGridOf(log.BatGrid);
  log.PitchHeaderGrid = LogHeaderGridOf(log.PitchGrid);
  return log;
}

void SortGameLogColumn(TextGrid& grid, int column) {
  // The record number and date columns are not sortable, and a column past the end is ignored.
  if (column > 1 && column < grid.Columns()) grid.SortGeneric(column, false);
}

std::vector<std::string> GameLogPrintLines(const PlayerGameLog& log, bool pitching) {
  const TextGrid& data = pitching ? log.PitchGrid : log.BatGrid;
  const TextGrid& heading = pitching ? log.PitchHeaderGrid : log.BatHeaderGrid;
  std::vector<std::string> lines{std::string(8, ' ') + "Game Logs: " + log.nameLabel, ""};
  // With no games the report is just its title and a blank line.
  if (heading.Rows() == 0) return lines;
  auto lineOf = [&](const TextGrid& g, int row) {
    std::string line;
    // Starting at 1 leaves out the hidden record number. Data rows take their widths from the
    // heading grid, so they line up under it.
    for (int c = 1; c < g.Columns(); ++c)
      line += RightIn(Trim(g.Cell(row, c)), static_cast<std::size_t>(PrintWidth(c, heading.Cell(0, c))));
    return line;
  };
  lines.push_back(lineOf(heading, 0));
  for (int row = 1; row < data.Rows(); ++row)
    if (!data.RowHidden(row)) lines.push_back(lineOf(data, row));
  return lines;
}

}  // namespace bb

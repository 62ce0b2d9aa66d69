/*
 * Loads, repairs and saves the active league's playoff brackets, with PlayoffTable in the calendar
 * state as the shared copy in memory. A load decodes the file, runs the repair steps over each
 * bracket, encodes the result and saves it when the bytes differ from the file. The steps run in a
 * fixed order, because later ones read what earlier ones left. Nonzero wins mark a series as
 * started, and several steps then leave its teams alone. Series, rounds, games and teams count
 * from 1; team 0 is an empty slot.
 */
#include "store/league/playoffs.h"

#include "store/league/game_results.h"

#include <map>
#include <vector>

#include "program/program.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "store/save_failure.h"

namespace bb {
namespace {

constexpr std::size_t kPlayoffFileLength = kPlayoffRecordLength * kPlayoffBracketCount;
// Seeded teams rank 1 to 8, so a team missing from the seed list sorts behind them.
constexpr int kUnseeded = 999;

std::size_t S(int series) { return static_cast<std::size_t>(series); }

bool Holds(const PlayoffStateRecord& r, int series, int team) {
  return r.SeriesHomeTeam[S(series)] == team || r.SeriesOtherTeam[S(series)] == team;
}

bool BothSet(const PlayoffStateRecord& r, int series) {
  return r.SeriesHomeTeam[S(series)] != 0 && r.SeriesOtherTeam[S(series)] != 0;
}

void ClearTeams(PlayoffStateRecord& r, int series) { r.SeriesHomeTeam[S(series)] = r.SeriesOtherTeam[S(series)] = 0; }

// Occurrences of each team number in both slots of series 9..12.
std::map<int, int> RoundTwoCounts(const PlayoffStateRecord& r) {
  std::map<int, int> count;
  for (int s = 9; s <= 12; ++s) {
    for (int team : {r.SeriesHomeTeam[S(s)], r.SeriesOtherTeam[S(s)]})
      if (team != 0) ++count[team];
  }
  return count;
}

// Has to run before the winners are looked up: with a round's wins needed left at 0, a series
// without a game would match 0 == 0 and its home team would count as the winner. A nonzero count,
// such as 3, is kept.
void FillDefaults(PlayoffStateRecord& r) {
  if (r.DaysOffMarker != 199) {
    r.DaysOffMarker = 199;
    r.DaysOffBetweenRounds = 2;
    r.TravelDaysOff = 1;
  }
  for (std::size_t round = 1; round <= 4; ++round)
    if (r.RoundWinsNeeded[round] == 0) r.RoundWinsNeeded[round] = 4;
  if (r.ReseedMarker != 99) {
    r.ReseedMarker = 99;
    r.ReseedBetweenRounds = 0;
  }
  if (r.SpareSettingsMarker != 1) {
    r.SpareSettings = {10, 1};
    r.SpareSettingsMarker = 1;
  }
}

// A team in two round-2 series: the halves that have not started are emptied.
void ClearDuplicatedRoundTwo(PlayoffStateRecord& r) {
  bool duplicate = false;
  for (const auto& [team, n] : RoundTwoCounts(r))
    if (n >= 2) duplicate = true;
  if (!duplicate) return;
  // The halves are emptied in pairs, since re-seeding can move teams between 9 and 10 or between
  // 11 and 12. One win in series 10 therefore keeps the teams of series 9 too.
  if (!SeriesHasWins(r, 9) && !SeriesHasWins(r, 10)) {
    ClearTeams(r, 9);
    ClearTeams(r, 10);
  }
  if (!SeriesHasWins(r, 11) && !SeriesHasWins(r, 12)) {
    ClearTeams(r, 11);
    ClearTeams(r, 12);
  }
}

void AdvanceRoundTwoWinners(PlayoffStateRecord& r) {
  for (int s = 9; s <= 12; ++s) {
    int winner = SeriesWinner(r, s);
    if (winner == 0) continue;
    int target = PlayoffTargetSeries(s);
    if (Holds(r, target, winner)) continue;
    if (r.SeriesOtherTeam[S(target)] == 0) {
      r.SeriesOtherTeam[S(target)] = static_cast<std::int16_t>(winner);
    } else if (r.SeriesHomeTeam[S(target)] == 0) {
      r.SeriesHomeTeam[S(target)] = static_cast<std::int16_t>(winner);
    }
  }
}

// Covers the neighbour as well as the target: a winner bound for series 9 is held back once series
// 10 has a win.
bool PairNotStarted(const PlayoffStateRecord& r, int target) {
  if (target == 9 || target == 10) return !SeriesHasWins(r, 9) && !SeriesHasWins(r, 10);
  if (target == 11 || target == 12) return !SeriesHasWins(r, 11) && !SeriesHasWins(r, 12);
  return true;
}

void AdvanceAllWinners(PlayoffStateRecord& r) {
  for (int s = 1; s <= 14; ++s) {
    int winner = SeriesWinner(r, s);
    int target = PlayoffTargetSeries(s);
    if (winner == 0 || !BothSet(r, s) || SeriesHasWins(r, target) || Holds(r, target, winner)) continue;
    if (!PairNotStarted(r, target)) continue;
    if (r.SeriesHomeTeam[S(target)] == 0) {
      r.SeriesHomeTeam[S(target)] = static_cast<std::int16_t>(winner);
    } else {
      // Also reached when both slots are filled. The target has no wins yet, so the winner
      // replaces the other team: home 5, other 8 and winner 3 become 5 against 3.
      r.SeriesOtherTeam[S(target)] = static_cast<std::int16_t>(winner);
    }
  }
}

// A round-2 slot holding a team that is also elsewhere in round 2 takes the round-1
// winners that are missing from round 2 (series 9 and 10 only).
void PlaceMissingRoundOneWinners(PlayoffStateRecord& r) {
  auto count = RoundTwoCounts(r);
  std::vector<int> unplaced;
  for (int i = 1; i <= 8; ++i) {
    int winner = SeriesWinner(r, i);
    if (winner != 0 && count[winner] == 0) unplaced.push_back(winner);
  }
  for (int s = 9; s <= 10; ++s) {
    if (SeriesHasWins(r, s) || !BothSet(r, s)) continue;
    for (auto* slot : {&r.SeriesOtherTeam[S(s)], &r.SeriesHomeTeam[S(s)]}) {
      if (count[*slot] < 2 || unplaced.empty()) continue;
      *slot = static_cast<std::int16_t>(unplaced.back());  // each is written in turn; the last stays
      unplaced.clear();
    }
  }
}

// The season's last scheduled date, when the active league's schedule is loaded and
// has games; nothing otherwise, so the calendar is not laid from an empty table.
bool SeasonLastDate(Program& p, int& month, int& day) {
  const CalendarState& c = *p.calendar;
  // ReloadLeague reads the playoffs before the schedule, so after a switch the table can still
  // hold another league's games.
  if (c.ScheduleLoadedFor.empty() || c.ScheduleLoadedFor != p.folders.ActiveLeagueFolder) return false;
  // Month and day are packed into one number that sorts by date: October 3 is 10003, above
  // September 28 at 9028. Dividing by 1000 takes it apart again.
  int best = 1 * 1000 + 1;
  bool any = false;
  for (int i = 1; i <= c.ScheduledGameCount && i < static_cast<int>(c.ScheduleTable.size()); ++i) {
    const auto& g = c.ScheduleTable[static_cast<std::size_t>(i)];
    char st = g.ScheduledGameStatus;
    if (g.GameTeamNumbers[1] == 0 || g.GameTeamNumbers[2] == 0 || (st != 'U' && st != 'N' && st != 'P')) continue;
    any = true;
    best = std::max(best, g.ScheduledMonth * 1000 + g.ScheduledDay);
  }
  month = best / 1000;
  day = best % 1000;
  return any;
}

void LayDefaultCalendar(Program& p, PlayoffStateRecord& r) {
  if (r.PlayoffCalendarMarker == 33) return;
  int month = 0, day = 0;
  if (!SeasonLastDate(p, month, day)) return;
  // Set once a last date is known, so a bracket repaired without a schedule can still get its
  // calendar from a later repair. A bracket already marked keeps its dates.
  r.PlayoffCalendarMarker = 33;
  for (int k = 0; k < 3; ++k) StepForwardOneDay(month, day);
  std::uint8_t night = p.directory->TeamTable[1].TeamSeasonYear > 1960 ? 1 : 0;
  for (int g = 1; g <= kPlayoffGamesPerSeries; ++g) {
    int m = month, d = day;
    // Offsets count from the first playoff date, not from the previous game. After a season ending
    // October 1, game 1 falls on October 4, game 3 (offset 3) on the 7th and game 7 (offset 9) on
    // the 13th.
    for (int k = 0; k < kPlayoffGameDayOffsets[static_cast<std::size_t>(g)]; ++k) StepForwardOneDay(m, d);
    for (int s = 1; s <= kPlayoffSeriesCount; ++s) {
      auto e = static_cast<std::size_t>(PlayoffGameEntry(s, g));
      r.PlayoffGameMonth[e] = static_cast<std::uint8_t>(m);
      r.PlayoffGameDay[e] = static_cast<std::uint8_t>(d);
      r.GameNightFlag[e] = night;
    }
  }
}

int SeedRank(const PlayoffStateRecord& r, int team) {
  int rank = kUnseeded;
  if (team == 0) return rank;
  // The table is two lists of eight, so entries 3 and 11 both rank 3. A team listed twice takes
  // the rank of its later entry.
  for (int k = 1; k <= 16; ++k)
    if (r.SeedTeams[static_cast<std::size_t>(k)] == team) rank = k <= 8 ? k : k - 8;
  return rank;
}

// Re-seeds one half of round 2 (series a and b = a + 1) by seed rank.
void ReseedPair(PlayoffStateRecord& r, int a, int b) {
  // With both of these slots filled the list below has at least two teams, which makes list[0] and
  // list[1] valid.
  if (r.SeriesOtherTeam[S(a)] == 0 || r.SeriesOtherTeam[S(b)] == 0) return;
  std::vector<int> list;
  for (int team : {r.SeriesOtherTeam[S(a)], r.SeriesHomeTeam[S(a)], r.SeriesOtherTeam[S(b)], r.SeriesHomeTeam[S(b)]})
    if (team != 0) list.push_back(team);
  ClearTeams(r, a);
  ClearTeams(r, b);
  std::size_t n = list.size();
  // Comparing every pair of positions this way leaves the ranks ascending: 4, 1, 8, 5 become 1, 4,
  // 5, 8. With four teams, 1 then hosts 8 in series a and 4 hosts 5 in series b.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      if (SeedRank(r, list[i]) < SeedRank(r, list[j])) std::swap(list[i], list[j]);
  auto put = [](std::int16_t& slot, int team) { slot = static_cast<std::int16_t>(team); };
  put(r.SeriesHomeTeam[S(a)], list[0]);
  if (n == 2) put(r.SeriesOtherTeam[S(a)], list[1]);
  if (n == 3) {
    put(r.SeriesHomeTeam[S(b)], list[1]);
    put(r.SeriesOtherTeam[S(b)], list[2]);
  }
  if (n == 4) {
    put(r.SeriesOtherTeam[S(a)], list[3]);
    put(r.SeriesHomeTeam[S(b)], list[1]);
    put(r.SeriesOtherTeam[S(b)], list[2]);
  }
}

void Reseed(PlayoffStateRecord& r) {
  if (r.ReseedBetweenRounds != 1) return;
  if (!SeriesHasWins(r, 13) && !SeriesHasWins(r, 14)) {
    for (int s : {13, 14}) {
      if (BothSet(r, s) && SeedRank(r, r.SeriesOtherTeam[S(s)]) < SeedRank(r, r.SeriesHomeTeam[S(s)]))
        std::swap(r.SeriesOtherTeam[S(s)], r.SeriesHomeTeam[S(s)]);
    }
  }
  // A single win in round 2 stops the re-seeding of both halves, so the home-slot swap for series
  // 13 and 14 has to come before this check.
  for (int s = 9; s <= 12; ++s)
    if (SeriesHasWins(r, s)) return;
  ReseedPair(r, 9, 10);
  ReseedPair(r, 11, 12);
}

// Duplicates are cleared before winners move on, so the emptied slots can be refilled in the same
// pass. Re-seeding comes last because it rearranges the teams the other steps placed.
void RepairBracket(Program& p, PlayoffStateRecord& r) {
  FillDefaults(r);
  ClearDuplicatedRoundTwo(r);
  AdvanceRoundTwoWinners(r);
  AdvanceAllWinners(r);
  PlaceMissingRoundOneWinners(r);
  LayDefaultCalendar(p, r);
  Reseed(r);
}

Bytes EncodeBrackets(const CalendarState& c) {
  Bytes out;
  out.reserve(kPlayoffFileLength);
  for (int b = 1; b <= kPlayoffBracketCount; ++b) {
    Bytes rec = EncodePlayoffState(c.PlayoffTable[static_cast<std::size_t>(b)]);
    out.insert(out.end(), rec.begin(), rec.end());
  }
  return out;
}

}  // namespace

void RepairPlayoffBracket(Program& p, PlayoffStateRecord& r) { RepairBracket(p, r); }

bool SeriesHasWins(const PlayoffStateRecord& r, int series) {
  return r.SeriesOtherWins[S(series)] != 0 || r.SeriesHomeWins[S(series)] != 0;
}

int SeriesWinner(const PlayoffStateRecord& r, int series) {
  if (series < 1 || series > kPlayoffSeriesCount) return 0;
  // Wins must equal the need exactly: with 4 needed, 3 wins give no winner and 4 do.
  auto need = r.RoundWinsNeeded[static_cast<std::size_t>(PlayoffRoundOfSeries(series))];
  int winner = 0;
  if (r.SeriesOtherWins[S(series)] == need) winner = r.SeriesOtherTeam[S(series)];
  if (r.SeriesHomeWins[S(series)] == need) winner = r.SeriesHomeTeam[S(series)];
  return winner;
}

void LoadPlayoffs(Program& p) {
  CalendarState& c = *p.calendar;
  if (c.PlayoffReloadBlocked == 1) return;
  Bytes file = ReadWholeFile(p.LeagueFile(kPlayoffFileName));
  for (int b = 1; b <= kPlayoffBracketCount; ++b) {
    std::size_t off = static_cast<std::size_t>(b - 1) * kPlayoffRecordLength;
    auto& bracket = c.PlayoffTable[static_cast<std::size_t>(b)];
    if (off >= file.size()) {
      bracket = BlankPlayoffState();
      continue;
    }
    // A record cut short is padded with zeros. A file of one and a half records gives a full
    // bracket 1, a bracket 2 with a zeroed second half, and blank brackets after that.
    Bytes rec(kPlayoffRecordLength, 0);
    std::size_t n = std::min(kPlayoffRecordLength, file.size() - off);
    std::copy(file.begin() + static_cast<std::ptrdiff_t>(off), file.begin() + static_cast<std::ptrdiff_t>(off + n), rec.begin());
    bracket = DecodePlayoffState(rec);
  }
  for (int b = 1; b <= kPlayoffBracketCount; ++b) RepairBracket(p, c.PlayoffTable[static_cast<std::size_t>(b)]);
  Bytes repaired = EncodeBrackets(c);
  // The size test keeps the comparison inside the file and makes a short file count as changed, so
  // it is written out at full length. Bytes beyond the last bracket are not compared.
  bool same = file.size() >= kPlayoffFileLength && std::equal(repaired.begin(), repaired.end(), file.begin());
  // A repair that cannot be written is told once; the brackets stay repaired in memory.
  if (!same) RepairSaveOrTell(p, "The playoffs", [&] { SavePlayoffs(p); });
  c.PlayoffStamp = StampOfFile(p.LeagueFile(kPlayoffFileName));
}

void SavePlayoffs(Program& p) {
  auto path = p.LeagueFile(kPlayoffFileName);
  // The old content is read first so that bytes beyond the last bracket survive the rewrite.
  Bytes file = ReadWholeFile(path);
  Bytes brackets = EncodeBrackets(*p.calendar);
  if (file.size() < brackets.size()) file.resize(brackets.size(), 0);
  std::copy(brackets.begin(), brackets.end(), file.begin());
  WriteWholeFile(path, file);
  p.calendar->PlayoffStamp = StampOfFile(path);
}

}  // namespace bb

/*
 * Turns player and team records into plain report lines. The line builders work only on the tables
 * passed to them, while the Run entries read the league's players into the working set, call a
 * builder and hand its lines to one shared writer. In the per-kind arrays slot 0 holds the real
 * figures and slot 1 the replay figures. Player loops start at element 1 and stop at a count cut
 * to what the table holds.
 */
#include "history/author_listings.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/text/report_output.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/index_cast.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/league_records.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

// League teams 1..80 and the further teams 201..240.
bool OnLeagueOrFurtherTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// Gives the last index that may be read. A table of 101 elements holds 100 records, so a count of
// 150 becomes 100; an empty table or a negative count gives 0, and the loops from 1 do not run.
std::int64_t CutCount(const std::vector<PlayerRecord>& table, std::int64_t count) {
  const auto held = static_cast<std::int64_t>(table.empty() ? 0 : table.size() - 1);
  return std::clamp<std::int64_t>(count, 0, held);
}

const FieldingLine& RealFielding(const PlayerRecord& r, int position) {
  return r.FieldingByPosition[At(FieldingIndex(kRealKind, position))];
}

// One games table: a count per set (real, replay) and bucket, and a count and the
// games of each set summed per real-games bucket.
template <int SetBuckets>
struct GamesTable {
  // Buckets are ten games wide and run from 0 to the last one inclusive, hence the extra element
  // in each array.
  static constexpr int kRangeBuckets = 160;
  std::array<std::array<long long, SetBuckets + 1>, 2> count{};
  std::array<long long, kRangeBuckets + 1> rangeCount{};
  std::array<std::array<long long, kRangeBuckets + 1>, 2> rangeSum{};

  // The last bucket takes everything above it: with a last bucket of 11, 47 games go to 4 and 135
  // games go to 11.
  static int Bucket(int games, int last) { return std::clamp(games / 10, 0, last); }
  void Add(int real, int replay) {
    ++count[0][At(Bucket(real, SetBuckets))];
    ++count[1][At(Bucket(replay, SetBuckets))];
    // Real games alone choose the range, so both sums cover the same players. Real 152 and replay
    // 140 add 152 and 140 to range 15, though the replay count above went to bucket 14.
    const int b = Bucket(real, kRangeBuckets);
    ++rangeCount[At(b)];
    rangeSum[0][At(b)] += real;
    rangeSum[1][At(b)] += replay;
  }
  void CountLines(std::vector<std::string>& out, int top, int bottom) const {
    for (int b = top; b >= bottom; --b) {
      // "Games 150 +" is 11 characters long and "Games 90 +" is 10, so the tab to column 12 lines
      // up the counts that follow.
      std::string line = "Games" + NumberItem(10LL * b) + "+";
      TabTo(line, 12);
      line += NumberItem(count[0][At(b)]) + " " + NumberItem(count[1][At(b)]);
      out.push_back(line);
    }
  }
  // The counts, then the averages by range, each under its heading, and an empty line.
  void Section(std::vector<std::string>& out, const std::string& who, int countTop, int countBottom, int averageTop,
               int averageBottom) const {
    out.push_back(who + " Games");
    CountLines(out, countTop, countBottom);
    out.emplace_back();
    out.push_back(who + " Real/Replay Games By Range");
    AverageLines(out, averageTop, averageBottom);
    out.emplace_back();
  }
  void AverageLines(std::vector<std::string>& out, int top, int bottom) const {
    for (int b = top; b >= bottom; --b) {
      // An empty range counts as one player, so its averages read 0.
      const double players = rangeCount[At(b)] == 0 ? 1.0 : static_cast<double>(rangeCount[At(b)]);
      std::string line = "Real/Replay Averages  " + NumberItem(10LL * b) + "+";
      TabTo(line, 32);
      line += FormatNumber(static_cast<double>(rangeSum[0][At(b)]) / players, "##0.0") + " " +
              FormatNumber(static_cast<double>(rangeSum[1][At(b)]) / players, "##0.0");
      out.push_back(line);
    }
  }
};

// The result is exactly `width` characters, cut or filled with blanks, which keeps the listing's
// columns straight.
std::string Padded(const std::string& text, std::size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

void WriteAndPresent(Program& p, const std::vector<std::string>& lines) {
  p.reports->ReportKind = "DATA";
  ReportWriter out(p);
  out.Lines(lines);
  // The report is presented only when closing it succeeds.
  if (out.Close()) PresentReport(p);
}

}  // namespace

std::string NumberItem(long long n) { return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n) + " "; }

void TabTo(std::string& line, int column) {
  // Column 12 means 11 characters before it, so the next text added starts in column 12. Column 1
  // or less adds nothing.
  const auto at = static_cast<std::size_t>(std::max(column - 1, 0));
  if (line.size() < at) line.resize(at, ' ');
}

std::vector<std::string> GamesDistributionLines(const std::vector<PlayerRecord>& table, std::int64_t count) {
  GamesTable<16> batters;
  GamesTable<11> pitchers;
  const std::int64_t n = CutCount(table, count);
  for (std::int64_t i = 1; i <= n; ++i) {
    const PlayerRecord& r = table[static_cast<std::size_t>(i)];
    if (!OnLeagueOrFurtherTeam(r.PlayerTeamNumber)) continue;
    const int realPitched = r.PitchingTotals[0].GamesPitched;
    // No real games pitched makes a batter. A player with 1 to 29 real pitching games goes into
    // neither table, which is why the pitchers' rows stop at bucket 3.
    if (realPitched == 0) {
      batters.Add(r.BattingExtrasByKind[0].GamesPlayed, r.BattingExtrasByKind[1].GamesPlayed);
    } else if (realPitched >= 30) {
      pitchers.Add(realPitched, r.PitchingTotals[1].GamesPitched);
    }
  }
  std::vector<std::string> out;
  out.emplace_back();
  // The count rows stop at bucket 1, so batters with fewer than 10 games are tallied but not
  // printed.
  batters.Section(out, "Batter", 16, 1, 16, 6);
  out.emplace_back("------------------------------");
  pitchers.Section(out, "Pitcher", 11, 3, 10, 3);
  return out;
}

std::vector<std::string> GamesMismatchLines(const std::vector<PlayerRecord>& table, std::int64_t count,
                                            const std::vector<TeamRecord>& teams) {
  std::vector<std::string> out;
  const std::int64_t n = CutCount(table, count);
  for (std::int64_t i = 1; i <= n; ++i) {
    const PlayerRecord& r = table[static_cast<std::size_t>(i)];
    const int team = r.PlayerTeamNumber;
    // The team number is used as an index into `teams`, so a number past the table's end must be
    // dropped before the lookup.
    if (!OnLeagueOrFurtherTeam(team) || At(team) >= teams.size()) continue;
    if (r.PitchingTotals[0].GamesPitched != 0) continue;
    const TeamRecord& t = teams[At(team)];
    // Before a team has replay results, its regulars would all seem to differ widely.
    if (t.ReplayWins + t.ReplayLosses <= 0) continue;
    const int real = r.BattingExtrasByKind[0].GamesPlayed, replay = r.BattingExtrasByKind[1].GamesPlayed;
    // Real 150 against replay 126 differs by 24 and is left out; against 125 it is listed.
    if (std::abs(real - replay) < 25) continue;
    out.push_back(Padded(t.TeamCity, 15) + " " + Padded(r.LastName, 15) + " " + NumberItem(real) + " Replay:" +
                  NumberItem(replay));
  }
  return out;
}

std::vector<std::string> FreeAgentCorrectionLines(const std::vector<PlayerRecord>& table, std::int64_t count) {
  std::vector<std::string> out;
  const std::int64_t n = CutCount(table, count);
  int listed = 0;
  for (std::int64_t i = 1; i <= n; ++i) {
    const PlayerRecord& r = table[static_cast<std::size_t>(i)];
    if (r.PlayerTeamNumber != 99) continue;
    std::string line = "Case \"" + std::string(TrimmedView(r.FirstName)) + " " + std::string(TrimmedView(r.LastName)) + "\"";
    TabTo(line, 30);
    // The figure is at bats plus real games pitched, added as long long so that the sum cannot
    // overflow a narrower type.
    line += ": If AbGcT = " + NumberItem(static_cast<long long>(r.CombinedBattingLine.AtBats) + r.PitchingTotals[0].GamesPitched) +
            " Then CorrectPark = ";
    out.push_back(line);
    out.emplace_back();
    // Each entry is followed by an empty line, and every fifth by a second one, which sets the
    // list in groups of five.
    if (++listed % 5 == 0) out.emplace_back();
  }
  return out;
}

std::vector<std::string> TeamGapLines(const std::vector<PlayerRecord>& table, std::int64_t count,
                                      const std::vector<TeamRecord>& teams,
                                      const std::vector<std::string>& positionNames) {
  struct Staff {
    int pitchers = 0;
    long long starts = 0;
    std::array<long long, 10> positionGames{};
    std::array<int, 10> positionPlayers{};
  };
  // One pass over the players gathers every team's staff.
  std::vector<Staff> staff(teams.size());
  const std::int64_t n = CutCount(table, count);
  for (std::int64_t i = 1; i <= n; ++i) {
    const PlayerRecord& r = table[static_cast<std::size_t>(i)];
    const int team = r.PlayerTeamNumber;
    if (team <= 0 || At(team) >= staff.size()) continue;
    Staff& s = staff[At(team)];
    // More than two real games are needed to count as a pitcher, and the starts of anyone below
    // that are not added either.
    if (r.PitchingTotals[0].GamesPitched > 2) {
      ++s.pitchers;
      s.starts += r.PitchingTotals[0].GamesStarted;
    }
    for (int pos = 2; pos <= 9; ++pos) {
      const int games = RealFielding(r, pos).GamesAtPosition;
      // Games at a position are summed for everyone, but only a player with more than two there
      // counts as covering it.
      s.positionGames[At(pos)] += games;
      if (games > 2) ++s.positionPlayers[At(pos)];
    }
  }
  std::vector<std::string> out;
  auto list = [&](int team) {
    if (At(team) >= teams.size() || teams[At(team)].TeamInUse == 0) return;
    const Staff& s = staff[At(team)];
    // A position is short only when it has both fewer than two players and fewer than 140 games.
    // One man with 150 games covers it, and so do two men with 40 each; one man with 130 does not.
    std::vector<int> shortPositions;
    for (int pos = 2; pos <= 9; ++pos)
      if (s.positionPlayers[At(pos)] < 2 && s.positionGames[At(pos)] < 140) shortPositions.push_back(pos);
    // The limits themselves are enough: 11 pitchers, 150 starts and no short position print
    // nothing for the team.
    if (s.pitchers >= 11 && s.starts >= 150 && shortPositions.empty()) return;
    out.push_back(Padded(teams[At(team)].TeamCity, 15));
    if (s.pitchers < 11) out.push_back("Pitchers:" + NumberItem(s.pitchers));
    if (s.starts < 150) out.push_back("Games Started:" + NumberItem(s.starts));
    for (int pos : shortPositions) out.push_back(TableText(positionNames, pos) + ":" + NumberItem(s.positionGames[At(pos)]));
    out.insert(out.end(), 3, std::string());
  };
  // The numbers 81 to 200 are passed over, though their players were gathered above.
  for (int team = 1; team <= 80; ++team) list(team);
  for (int team = 201; team <= 240; ++team) list(team);
  return out;
}

void RunGamesMismatchListing(Program& p) {
  // The table must be read first, because the builder takes its players and their count from the
  // working set.
  ReadLeaguePlayerTable(p);
  WriteAndPresent(p, GamesMismatchLines(p.working->LeaguePlayerTable, p.working->LeaguePlayerCount, p.directory->TeamTable));
}

void RunFreeAgentCorrectionListing(Program& p) {
  ReadLeaguePlayerTable(p);
  WriteAndPresent(p, FreeAgentCorrectionLines(p.working->LeaguePlayerTable, p.working->LeaguePlayerCount));
}

void RunTeamGapListing(Program& p) {
  ReadLeaguePlayerTable(p);
  WriteAndPresent(p, TeamGapLines(p.working->LeaguePlayerTable, p.working->LeaguePlayerCount, p.directory->TeamTable,
                                  p.settings->tables.PositionAbbreviations));
}

}  // namespace bb

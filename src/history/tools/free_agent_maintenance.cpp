/*
 * Builds and repairs team 99, the free-agent pool, by passes over the whole league player table.
 * Each tool reads the table through a LeaguePlayerPass, changes records in memory and commits once
 * at the end. The builder wipes the old pool, groups records by PersonKey, adds a person's later
 * records into a copy of his first, and appends the result. AddStint sums the counts, MergeSums
 * gathers the weighted ratings and FinishMerged turns them into final values. The repairs change
 * only the park number or the team number of existing records.
 */
#include "history/tools/free_agent_maintenance.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ratings/rating_generation.h"
#include "history/tools/league_passes.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "store/catalog/ballparks.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"

namespace bb {

namespace {

constexpr int kPoolTeam = 99;
constexpr std::uint8_t kLayoutMarker = 251;

// Accepts 1..80 and 201..240. The pool's 99 falls in the gap, as does 0, so both count as not on a
// team.
bool OnTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

FieldingLine& RealField(PlayerRecord& r, int pos) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
}
StatLine& RealLine(std::array<StatLine, 6>& lines, int split) {
  return lines[static_cast<std::size_t>(StatLineIndex(split, kRealKind))];
}

// Names are compared exactly as stored, with case and blanks. The NUL characters keep the name
// parts apart, so "AB" + "C" and "A" + "BC" give different keys.
std::string PersonKey(const PlayerRecord& r) {
  std::string k = r.FirstName;
  k += '\0';
  k += r.LastName;
  k += '\0';
  k += static_cast<char>(r.Age);
  k += r.Bats;
  k += r.Throws;
  return k;
}

// Rounds halves up and clamps to a byte: 62.5 becomes 63, and 300 becomes 255 instead of wrapping
// to 44.
std::uint8_t R(double x) {
  const double v = std::floor(x + 0.5);
  return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Adds in long long and then clamps, so a full counter stays at its limit instead of wrapping.
// One-byte fields stop at 255 (250 + 10 gives 255); wider ones stop at 32767.
template <class Field>
void AddCount(Field& into, long long add) {
  const long long limit = sizeof(Field) == 1 ? 255 : 32767;
  into = static_cast<Field>(std::clamp(static_cast<long long>(into) + add, 0LL, limit));
}

void AddLine(StatLine& s, const StatLine& a) {
  AddCount(s.AtBats, a.AtBats);
  AddCount(s.HomeRuns, a.HomeRuns);
  AddCount(s.Triples, a.Triples);
  AddCount(s.Doubles, a.Doubles);
  AddCount(s.BaseHits, a.BaseHits);
  AddCount(s.BasesOnBalls, a.BasesOnBalls);
  AddCount(s.Strikeouts, a.Strikeouts);
  AddCount(s.RunsBattedIn, a.RunsBattedIn);
  AddCount(s.IntentionalWalks, a.IntentionalWalks);
  AddCount(s.HitByPitch, a.HitByPitch);
  AddCount(s.SacrificeHits, a.SacrificeHits);
  AddCount(s.SacrificeFlies, a.SacrificeFlies);
}

// The games-weighted rating sums of one merged player, record i's included.
struct MergeSums {
  std::array<double, 10> games{}, range{};
  double catcherArm = 0, passedBalls = 0, pivot = 0, pivotGames = 0;
  double battingGames = 0, baseRunning = 0;
  double pitchingGames = 0, hold = 0, closer = 0, starter = 0;

  // Each rating is multiplied by the games it was earned in, and FinishMerged divides by the
  // summed games. Range 50 over 100 games and 80 over 50 games give (5000 + 4000) / 150 = 60. It
  // must be called once for each record merged, the first one included.
  void Add(const PlayerRecord& r) {
    for (int pos = 1; pos <= 9; ++pos) {
      const double g = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
      games[static_cast<std::size_t>(pos)] += g;
      range[static_cast<std::size_t>(pos)] += r.FieldingRange[static_cast<std::size_t>(pos - 1)] * g;
      if (pos == 2) {
        catcherArm += r.CatcherArm * g;
        passedBalls += r.PassedBallRate * g;
      }
      // One pivot rating serves second base and shortstop, so games at both share one divisor: 30
      // at second and 20 at short weigh as 50.
      if (pos == 4 || pos == 6) {
        pivot += r.DoublePlayPivot * g;
        pivotGames += g;
      }
    }
    const double played = r.BattingExtrasByKind[0].GamesPlayed;
    battingGames += played;
    baseRunning += r.BaseRunningRating * played;
    const double pitched = r.PitchingTotals[0].GamesPitched;
    pitchingGames += pitched;
    hold += r.HoldRunnersRating * pitched;
    closer += r.CloserRating * pitched;
    starter += r.StarterRating * pitched;
  }
};

// Used only to compare a person's records when choosing the park; the larger sum of games played
// and games pitched wins.
double Weight(const PlayerRecord& r) {
  return r.BattingExtrasByKind[0].GamesPlayed / 2.0 + r.PitchingTotals[0].GamesPitched / 2.0;
}

// The real statistics of `j` the older builder adds into the new record.
void AddStint(PlayerRecord& into, const PlayerRecord& j) {
  // Only the two splits are added here. The combined lines still hold the first record's numbers
  // until FinishMerged rebuilds them.
  for (int split = 1; split <= 2; ++split) {
    AddLine(RealLine(into.SplitBattingLines, split),
            j.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(split, kRealKind))]);
    AddLine(RealLine(into.SplitPitchingLines, split),
            j.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(split, kRealKind))]);
  }
  BattingExtraLine& e = into.BattingExtrasByKind[0];
  const BattingExtraLine& a = j.BattingExtrasByKind[0];
  AddCount(e.GamesPlayed, a.GamesPlayed);
  AddCount(e.BatterRuns, a.BatterRuns);
  AddCount(e.StolenBases, a.StolenBases);
  AddCount(e.CaughtStealing, a.CaughtStealing);
  AddCount(e.GroundedIntoDoublePlays, a.GroundedIntoDoublePlays);
  PitchingTotalsLine& t = into.PitchingTotals[0];
  const PitchingTotalsLine& b = j.PitchingTotals[0];
  AddCount(t.GamesPitched, b.GamesPitched);
  AddCount(t.GamesStarted, b.GamesStarted);
  AddCount(t.GamesFinished, b.GamesFinished);
  AddCount(t.CompleteGames, b.CompleteGames);
  AddCount(t.Saves, b.Saves);
  AddCount(t.Wins, b.Wins);
  AddCount(t.Losses, b.Losses);
  AddCount(t.EarnedRuns, b.EarnedRuns);
  AddCount(t.PitcherRunsAllowed, b.PitcherRunsAllowed);
  AddCount(t.Shutouts, b.Shutouts);
  AddCount(t.WildPitches, b.WildPitches);
  AddCount(t.Balks, b.Balks);
  AddCount(t.BattersFaced, b.BattersFaced);
  AddCount(t.OutsPitched, b.OutsPitched);
  AddCount(t.PitcherGidpInduced, b.PitcherGidpInduced);
  for (int pos = 1; pos <= 9; ++pos) {
    FieldingLine& f = RealField(into, pos);
    const FieldingLine& g = j.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
    AddCount(f.GamesAtPosition, g.GamesAtPosition);
    AddCount(f.Putouts, g.Putouts);
    AddCount(f.Assists, g.Assists);
    AddCount(f.FieldingErrors, g.FieldingErrors);
    AddCount(f.DoublePlaysTurned, g.DoublePlaysTurned);
    AddCount(f.GamesStartedAtPosition, g.GamesStartedAtPosition);
  }
}

// Must run after every AddStint and MergeSums::Add for the person, because it tests the summed
// games and divides the rating sums. A rating whose test fails keeps the value copied from the
// first record.
void FinishMerged(PlayerRecord& r, const MergeSums& s, int park) {
  r.PlayerTeamNumber = kPoolTeam;
  r.LayoutMarker = kLayoutMarker;
  r.LegacyTeamByte = kPoolTeam;
  r.OriginalTeam = "   ";
  r.OriginalTeamMarker = 99;
  r.StatParkNumber = static_cast<std::int16_t>(park);
  for (int pos = 1; pos <= 9; ++pos) {
    const double g = s.games[static_cast<std::size_t>(pos)];
    // A position without games would divide by zero, so its range is left alone.
    if (g >= 1) r.FieldingRange[static_cast<std::size_t>(pos - 1)] = R(s.range[static_cast<std::size_t>(pos)] / g);
  }
  if (RealField(r, 2).GamesAtPosition > 0 && s.games[2] > 0) {
    r.CatcherArm = R(s.catcherArm / s.games[2]);
    r.PassedBallRate = R(s.passedBalls / s.games[2]);
  }
  if ((RealField(r, 4).GamesAtPosition > 0 || RealField(r, 6).GamesAtPosition > 0) && s.pivotGames > 0)
    r.DoublePlayPivot = R(s.pivot / s.pivotGames);
  if (r.BattingExtrasByKind[0].GamesPlayed >= 1 && s.battingGames > 0)
    r.BaseRunningRating = R(s.baseRunning / s.battingGames);
  if (r.PitchingTotals[0].GamesPitched >= 1 && s.pitchingGames > 0) {
    r.HoldRunnersRating = R(s.hold / s.pitchingGames);
    r.CloserRating = R(s.closer / s.pitchingGames);
    r.StarterRating = R(s.starter / s.pitchingGames);
    r.PitcherTypeMarker = 0;
  }
  // Rebuilt as split 1 plus split 2, so the combined line agrees with the merged splits. AddLine
  // clamps here as well, so a combined count can stop at its field's limit.
  r.CombinedBattingLine = RealLine(r.SplitBattingLines, 1);
  AddLine(r.CombinedBattingLine, RealLine(r.SplitBattingLines, 2));
  r.CombinedPitchingLine = RealLine(r.SplitPitchingLines, 1);
  AddLine(r.CombinedPitchingLine, RealLine(r.SplitPitchingLines, 2));
  r.ActiveFlag = 0;
  r.AvailableFromMonth = 1;
  r.AvailableFromDay = 1;
  r.AvailableToMonth = 12;
  r.AvailableToDay = 31;
  r.InactiveStartMonth.fill(0);
  r.InactiveStartDay.fill(0);
  r.InactiveStopMonth.fill(0);
  r.InactiveStopDay.fill(0);
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void RunCreateFreeAgentsOlder(Program& p) {
  // Read before anything here loads data, so the team directory must already be in memory.
  const std::string year = std::to_string(p.directory->TeamTable[1].TeamSeasonYear);
  if (!ToolAsks(p, "Create FREE AGENTS For " + year + "?", PromptIcon::Critical)) return;
  long long created = 0;
  {
    ToolHourglass hourglass(p);
    WorkingSet& w = *p.working;
    LeaguePlayerPass pass = LeaguePlayerPass::Read(p, LeaguePlayerPass::Extras::Paired);
    auto& T = w.LeaguePlayerTable;
    const std::int64_t count = w.LeaguePlayerCount;
    // The pool and the records of no team are wiped.
    for (std::int64_t n = 1; n <= count; ++n) {
      PlayerRecord& r = T[static_cast<std::size_t>(n)];
      if (r.PlayerTeamNumber != kPoolTeam && r.PlayerTeamNumber != 0) continue;
      // Wiped records keep their place in the table, so the numbers of the other records do not
      // shift. With the old pool gone, its statistics cannot be added into the new records.
      r = DecodePlayerRecord(Bytes(kPlayerRecordLength, 0));
      r.LayoutMarker = kLayoutMarker;
      r.LegacyTeamByte = 0;
      r.PlayerTeamNumber = 0;
    }
    // Later records of each person, by record number.
    std::unordered_map<std::string, std::vector<std::int64_t>> byPerson;
    // Takes any team number above 0, not just 1..80, so a later record of a team such as 201 can
    // be added to a league player's. Numbers are pushed in ascending order, which makes the merge
    // order the table order.
    for (std::int64_t n = 1; n <= count; ++n)
      if (T[static_cast<std::size_t>(n)].PlayerTeamNumber > 0) byPerson[PersonKey(T[static_cast<std::size_t>(n)])].push_back(n);
    std::vector<char> done(static_cast<std::size_t>(count + 1), 0);
    const auto& teams = p.directory->TeamTable;
    for (std::int64_t i = 1; i <= count; ++i) {
      // A copy, not a reference: the push_back below can move the whole table.
      const PlayerRecord first = T[static_cast<std::size_t>(i)];
      const int team = first.PlayerTeamNumber;
      if (done[static_cast<std::size_t>(i)] || team < 1 || team > 80 || teams[static_cast<std::size_t>(team)].TeamInUse != 1 ||
          first.Age == 0)
        continue;
      // The key is present because this record's team is at least 1, so the lookup inserts
      // nothing.
      const std::vector<std::int64_t>& same = byPerson[PersonKey(first)];
      PlayerRecord merged;
      MergeSums sums;
      int park = first.StatParkNumber;
      double bestWeight = Weight(first);
      std::int64_t added = 0;
      for (std::int64_t j : same) {
        // Earlier records are passed over, even those that could not start a merge themselves.
        // Marking each merged record done stops it from starting a second pool record when the
        // outer loop reaches it.
        if (j <= i || done[static_cast<std::size_t>(j)]) continue;
        const PlayerRecord& later = T[static_cast<std::size_t>(j)];
        done[static_cast<std::size_t>(j)] = 1;
        // The new record is started only when a second record turns up, so a person with one
        // record gets none. The first record enters the rating sums here, its statistics coming
        // with the copy.
        if (added == 0) {
          added = w.LeaguePlayerCount + 1;
          merged = first;
          sums.Add(first);
        }
        // Strictly greater, so equal weights keep the earlier record's park.
        if (Weight(later) > bestWeight) {
          bestWeight = Weight(later);
          park = later.StatParkNumber;
        }
        AddStint(merged, later);
        sums.Add(later);
      }
      if (added == 0) continue;
      FinishMerged(merged, sums, park);
      // The number `added` and the place push_back fills agree only while the table holds exactly
      // LeaguePlayerCount + 1 elements, record 0 included. Count, player record and extra record
      // must grow together.
      w.LeaguePlayerCount = added;
      T.push_back(std::move(merged));
      pass.CopyExtraRecord(i, added);
      ++created;
    }
    // The whole league's ratings again, the new records included.
    GenerateBuntingRatings(p);
    GenerateHitAndRunRatings(p);
    GenerateStealJumpRatings(p);
    GenerateBatterGroundFlyRatings(p);
    for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) RatePlayerPower(p, 1, static_cast<int>(n), "DATA");
    GeneratePitcherGroundFlyRatings(p);
    GenerateClutchPitchingRatings(p);
    GenerateDurabilityRatings(p);
    GeneratePitchVelocityRatings(p);
    // Committed after the rating passes so that the new ratings are saved along with the appended
    // records.
    pass.Commit(p);
  }
  // The block above has ended, so the hourglass is destroyed before the message appears.
  const std::string done = "Done:" + SignedText(created) + " Free Agents Created!";
  ToolMessage(p, done);
}

void RunCorrectFreeAgentBaseTeam(Program& p) {
  ToolHourglass hourglass(p);
  LoadBallparks(p);
  LoadTeamDirectory(p);
  LeaguePlayerPass pass = LeaguePlayerPass::Read(p);
  WorkingSet& w = *p.working;
  auto& T = w.LeaguePlayerTable;
  // Looser than PersonKey: names are trimmed and upper-cased, so a pool record matches despite
  // differences in case or padding.
  auto nameKey = [](const PlayerRecord& r) {
    return std::to_string(r.Age) + '\0' + Upper(Trim(r.LastName)) + Upper(Trim(r.FirstName)) + r.Bats + r.Throws;
  };
  // The league-team record with the most real games for each key (the first of equals).
  std::unordered_map<std::string, std::int64_t> best;
  for (std::int64_t s = 1; s <= w.LeaguePlayerCount; ++s) {
    const PlayerRecord& r = T[static_cast<std::size_t>(s)];
    if (r.PlayerTeamNumber < 1 || r.PlayerTeamNumber > 80) continue;
    auto [it, added] = best.try_emplace(nameKey(r), s);
    const auto weight = [&](std::int64_t n) {
      const PlayerRecord& x = T[static_cast<std::size_t>(n)];
      return x.PitchingTotals[0].GamesPitched + x.BattingExtrasByKind[0].GamesPlayed;
    };
    // try_emplace keeps the first record seen for a key, and only strictly more games replace it:
    // 60 against 60 changes nothing, 61 does.
    if (!added && weight(s) > weight(it->second)) it->second = s;
  }
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
    PlayerRecord& r = T[static_cast<std::size_t>(n)];
    if (r.PlayerTeamNumber != kPoolTeam) continue;
    auto it = best.find(nameKey(r));
    if (it == best.end() || it->second == n) continue;
    const int team = T[static_cast<std::size_t>(it->second)].PlayerTeamNumber;
    const int park = p.directory->TeamTable[static_cast<std::size_t>(team)].TeamHomeParkNumber;
    // A team without a park number leaves the player's current park as it is.
    if (park <= 0) continue;
    r.StatParkNumber = static_cast<std::int16_t>(park);
    // Only records given a new park are handed to the pass, and the commit below names
    // RecordsWritten to match.
    pass.Write(p, n);
  }
  pass.Commit(p, LeaguePlayerPass::WriteBack::RecordsWritten);
}

void RunRemovePlayersNotOnTeam(Program& p) {
  LeaguePlayerPass pass = LeaguePlayerPass::Read(p);
  WorkingSet& w = *p.working;
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
    PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    // The record stays in the table with its statistics and number; only its team is cleared, so
    // LeaguePlayerCount does not change.
    if (!OnTeam(r.PlayerTeamNumber)) r.PlayerTeamNumber = 0;
  }
  pass.Commit(p);
}

}  // namespace bb

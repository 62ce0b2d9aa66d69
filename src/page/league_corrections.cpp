/*
 * Repairs season data in place: the routines walk the player table from record 1 to the file's
 * count, and those with a trigger first test the league rules, the team's season year or the
 * record count. A changed record goes into the player or extra image through Write, and the images
 * are saved before a guard in LeagueRules is set. A guard is either a mark byte, which stops a
 * second run, or a stored record count, which lets the repair run again once the count differs.
 * Some repairs also mark the player's extra record, so a later pass skips him. RateRoles,
 * EstimatedDoublePlays and RangeRating2018 hold the arithmetic and touch no file.
 */
#include "page/league_corrections.h"

#include <array>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ratings/league_average_rating.h"
#include "page/player_extra_image.h"
#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/team/stat_corrections.h"
#include "store/league/league_rules.h"

namespace bb {

namespace {

// A repair is done only when its stored byte equals its mark exactly; any other value there lets
// it run.
constexpr std::uint8_t kRoleRatingsDone = 145;
constexpr std::uint8_t kCombinedLinesDone = 123;
constexpr std::uint8_t kParks2019Done = 99;
constexpr int kParks2019Option = 8;  // the league rule option byte that guards the 2019 parks
constexpr std::uint8_t kFreeAgentParksDone = 99;
constexpr int kFreeAgentTeam = 99;
constexpr std::uint8_t kSalaries2022Done = 239;
// This mark and the two after it are kept in the player's extra record, not in the league rules,
// so they answer for one player and not for the whole file.
constexpr std::uint8_t kRating2020Done = 111;
constexpr std::uint8_t kFieldingMergeDone = 199;
constexpr std::uint8_t kRange2018Done = 99;

// The records the file holds, as far as the table reaches.
std::int64_t FileRecords(const Program& p, const PlayerFileImage& image) {
  // The table is used from index 1, so it holds one record fewer than its size; an empty table
  // gives -1, and loops that start at 1 never run.
  const auto held = static_cast<std::int64_t>(p.working->LeaguePlayerTable.size()) - 1;
  // The smallest bound wins, which keeps At inside the table and Write inside the image. A
  // FilePlayerCount of zero or less counts as unknown and puts no limit of its own.
  return std::min({image.count, held, p.page->FilePlayerCount > 0 ? p.page->FilePlayerCount : image.count});
}

PlayerRecord& At(Program& p, std::int64_t n) { return p.working->LeaguePlayerTable[static_cast<std::size_t>(n)]; }

// The repaired records go back; the image is written before a guard is stored.
void Finish(PlayerFileImage& image) {
  // Clearing the flag after the save makes a second call do nothing until another record is
  // written.
  if (image.changed) {
    image.Save();
    image.changed = false;
  }
}

// The repaired records saved, then the guard stored and the rules saved: a repair
// cut short before its records reach the file leaves its guard unset.
template <class SetGuard>
bool StoreGuardAfter(Program& p, PlayerFileImage& image, SetGuard setGuard) {
  // The order matters: if the rules were saved first and the player file then failed to save, the
  // guard would keep the unsaved repair from running again. The result is true even when no record
  // needed a change, since it reports that the repair ran.
  Finish(image);
  setGuard(p.rules->LeagueRules);
  SaveLeagueRules(p);
  return true;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Gives null for record 0 and for a number past the extra table, which may be shorter than the
// player table; callers test the pointer before they use it.
PlayerExtraRecord* ExtraAt(Program& p, std::int64_t n) {
  auto& extras = p.working->LeaguePlayerExtraTable;
  return n >= 1 && static_cast<std::size_t>(n) < extras.size() ? &extras[static_cast<std::size_t>(n)] : nullptr;
}

void Finish(PlayerFileImage& image, PlayerExtraImage& extras) {
  Finish(image);
  extras.Save();
}

// Takes positions 1 to 9 as scorers number them and returns a reference into the record, so
// writing through it changes the player.
FieldingLine& RealFielding(PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
}

// Halves go up: 5.5 gives 6, where a plain cast would give 5.
int RoundHalfUp(double v) { return static_cast<int>(std::floor(v + .5)); }

}  // namespace

// The caller keeps `seen` across the whole scan and must start it at zero. An empty or null
// surname returns before anything is counted.
bool FixNamed1972Record(PlayerRecord& r, const char* surname, int& seen) {
  if (surname == nullptr || *surname == '\0') return false;
  if (Trim(r.LastName) != surname || r.StatYear != 1972 || r.PlayerTeamNumber != 0) return false;
  // Only the second match is changed; the first is just counted, and a third or later one is left
  // alone.
  if (++seen != 2) return false;
  constexpr std::int16_t kTeam = 13;
  r.PlayerTeamNumber = kTeam;
  r.LegacyTeamByte = static_cast<std::uint8_t>(kTeam);
  r.LayoutMarker = 251;
  return true;
}

// Each rating runs from 0 to 2 and comes from a share of games. With 40 games, 10 starts and 5
// saves, the start share is exactly .25, which is not above .25, so starter is 1; the relief share
// of .75 gives relief 2; 5 saves in 30 relief games is .167, so closer is 1. A record without
// games keeps the ratings it has.
void RateRoles(PlayerRecord& r) {
  const PitchingTotalsLine& real = r.PitchingTotals[0];
  const double g = real.GamesPitched;
  if (g <= 0) return;
  const double gs = real.GamesStarted, sv = real.Saves;
  int starter = 0, relief = 0, closer = 0;
  if (gs / g > .25) starter = 2;
  else if (gs / g > .05) starter = 1;
  if ((g - gs) / g > .3) relief = 2;
  else if ((g - gs) / g > .05) relief = 1;
  // Saves are measured against relief games only; the test also keeps a pitcher who started every
  // game from causing a division by zero.
  if (gs < g) {
    const double share = sv / (g - gs);
    closer = share > .2 ? 2 : share > .05 ? 1 : 0;
  }
  if (sv == 0) closer = 0;
  if (gs == 0) starter = 0;
  if (gs == g) {
    relief = 0;
    closer = 0;
    starter = 2;
  }
  // A closer is never rated lower as a reliever. With 30 games, 22 starts and 4 saves, relief is 1
  // (8 of 30) but closer is 2 (4 of 8), so relief is raised to 2.
  if (relief < closer) relief = closer;
  r.StarterRating = static_cast<std::uint8_t>(starter);
  r.ReliefRating = static_cast<std::uint8_t>(relief);
  r.CloserRating = static_cast<std::uint8_t>(closer);
}

bool CorrectRoleRatings(Program& p, PlayerFileImage& image) {
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  if (rules.RoleRatingsMarker == kRoleRatingsDone) return false;
  const std::int64_t count = FileRecords(p, image);
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& r = At(p, n);
    if (r.PitchingTotals[0].GamesPitched == 0) continue;
    // The old ratings are kept for comparison, so that a pitcher whose ratings come out the same
    // is not written.
    const auto before = std::make_tuple(r.StarterRating, r.ReliefRating, r.CloserRating);
    RateRoles(r);
    if (before != std::make_tuple(r.StarterRating, r.ReliefRating, r.CloserRating)) image.Write(n, r);
  }
  return StoreGuardAfter(p, image, [](LeagueRulesRecord& r) { r.RoleRatingsMarker = kRoleRatingsDone; });
}

bool CorrectCombinedLines(Program& p, PlayerFileImage& image) {
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  const std::int64_t count = FileRecords(p, image);
  // The season is read from the first team's record and stands for the whole league.
  if (p.directory->TeamTable[1].TeamSeasonYear >= 1960 || rules.CombinedLinesMarker == kCombinedLinesDone ||
      count >= 5000)
    return false;
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& r = At(p, n);
    if (r.PlayerTeamNumber == 0) continue;
    // Both combined lines are rebuilt from the split lines, which are taken as the source. If both
    // already agree with the stored ones, the record is skipped.
    const StatLine batting = CombinedLine(r.SplitBattingLines, kRealKind);
    const StatLine pitching = CombinedLine(r.SplitPitchingLines, kRealKind);
    if (batting == r.CombinedBattingLine && pitching == r.CombinedPitchingLine) continue;
    r.CombinedBattingLine = batting;
    r.CombinedPitchingLine = pitching;
    image.Write(n, r);
  }
  return StoreGuardAfter(p, image, [](LeagueRulesRecord& r) { r.CombinedLinesMarker = kCombinedLinesDone; });
}

bool CorrectParks2019(Program& p, PlayerFileImage& image) {
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  const std::int64_t count = FileRecords(p, image);
  if (rules.LeagueRuleOptions[kParks2019Option] == kParks2019Done || count >= 5000) return false;
  static const std::map<std::string, int> kParks = {{"OAK", 802}, {"ATL", 901}, {"SEA", 803}, {"CHA", 902}};
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& r = At(p, n);
    // Only records still at park 1 are touched, so a player who has been given his park is passed
    // over if the scan starts again.
    if (r.StatYear != 2019 || r.StatParkNumber != 1) continue;
    // The team code is trimmed and put in capitals to match the table's keys: " oak" finds 802. A
    // team outside the table keeps park 1.
    const auto park = kParks.find(Upper(Trim(r.OriginalTeam)));
    if (park == kParks.end()) continue;
    r.StatParkNumber = static_cast<std::int16_t>(park->second);
    image.Write(n, r);
  }
  return StoreGuardAfter(p, image, [](LeagueRulesRecord& r) { r.LeagueRuleOptions[kParks2019Option] = kParks2019Done; });
}

// Slower runners get more: the rate per out is .24 / (rating + 3). For 400 outs, a rating of 5
// gives .03 and 12 double plays, while a rating of 1 gives .06 and 24. The 3 keeps the divisor
// above zero for a rating of 0.
std::uint8_t EstimatedDoublePlays(const PlayerRecord& r) {
  const double outs = r.CombinedBattingLine.AtBats - r.CombinedBattingLine.BaseHits;
  const double estimate = .03 * 8 / (r.BaseRunningRating + 3) * outs;
  // A byte, rounded half to even as the stored counts always were.
  return static_cast<std::uint8_t>(std::clamp(std::nearbyint(estimate), 0.0, 255.0));
}

bool EstimateDoublePlays(Program& p, PlayerFileImage& image) {
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  const std::int64_t count = FileRecords(p, image);
  // Runs for 1001 to 5000 records, and only when the count differs from the one stored by the last
  // run.
  if (count >= 5001 || count < 1001 || count == rules.DoublePlayEstimateCount) return false;
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& r = At(p, n);
    // The first player who already has the count ends the repair: the file was
    // estimated that far before, or carries real counts from here on.
    if (r.BattingExtrasByKind[0].GroundedIntoDoublePlays != 0) break;
    const std::uint8_t estimate = EstimatedDoublePlays(r);
    // An estimate of zero would leave the record as it is, so it is not written.
    if (estimate == 0) continue;
    r.BattingExtrasByKind[0].GroundedIntoDoublePlays = estimate;
    image.Write(n, r);
  }
  return StoreGuardAfter(p, image, [count](LeagueRulesRecord& r) { r.DoublePlayEstimateCount = static_cast<std::int32_t>(count); });
}

// Clears the team number of later copies of a free-agent pitcher. Nothing is removed from the
// table, so record numbers stay as they were.
bool RemoveDuplicateFreeAgents(Program& p, PlayerFileImage& image) {
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  const std::int64_t count = FileRecords(p, image);
  // The guard holds the count plus one: a scan of 4200 records stores 4201, and the next call with
  // 4200 records returns here.
  if (count >= 10000 || count == static_cast<std::int64_t>(rules.DuplicateScanCount) - 1) return false;
  // Gathering the free agents first limits the pairwise comparison to them instead of the whole
  // table.
  std::vector<std::int64_t> pool;
  for (std::int64_t n = 1; n <= count; ++n)
    if (At(p, n).PlayerTeamNumber == kFreeAgentTeam) pool.push_back(n);
  for (std::size_t a = 0; a < pool.size(); ++a) {
    const PlayerRecord& i = At(p, pool[a]);
    // Copies cleared earlier in this scan are still in the pool, so the team number is tested
    // again. Only pitchers without an at-bat are compared.
    if (i.PlayerTeamNumber != kFreeAgentTeam || i.CombinedBattingLine.AtBats != 0 ||
        i.PitchingTotals[0].GamesPitched == 0)
      continue;
    for (std::size_t b = a + 1; b < pool.size(); ++b) {
      PlayerRecord& j = At(p, pool[b]);
      if (j.PlayerTeamNumber != kFreeAgentTeam) continue;
      // Names must match exactly here, including case and any padding. Since `b` starts after `a`,
      // the record that comes first in the file survives.
      if (i.FirstName == j.FirstName && i.LastName == j.LastName && i.Age == j.Age &&
          i.CombinedBattingLine.AtBats == j.CombinedBattingLine.AtBats &&
          i.PitchingTotals[0].OutsPitched == j.PitchingTotals[0].OutsPitched) {
        j.PlayerTeamNumber = 0;
        image.Write(pool[b], j);
      }
    }
  }
  return StoreGuardAfter(p, image, [count](LeagueRulesRecord& r) { r.DuplicateScanCount = static_cast<std::int32_t>(count + 1); });
}

// Works in two passes: the first finds the park of the busiest namesake for each key, the second
// hands it to the free agents. No guard is stored here.
bool CorrectFreeAgentParks(Program& p, PlayerFileImage& image) {
  const auto& teams = p.directory->TeamTable;
  // One late season among these four teams is enough to stop the repair.
  for (int team : {1, 11, 41, 51})
    if (teams[static_cast<std::size_t>(team)].TeamSeasonYear > 2008) return false;
  const std::int64_t count = FileRecords(p, image);
  using Key = std::tuple<std::string, std::string, int, std::string, std::string>;
  // Batting and throwing hands are part of the key, which separates players who share a name and
  // age. Letter case is ignored.
  auto keyOf = [](const PlayerRecord& r) {
    return Key{Upper(r.FirstName), Upper(r.LastName), r.Age, Upper(std::string(1, r.Bats)), Upper(std::string(1, r.Throws))};
  };
  // The namesake with the most playing time gives his park (the earlier of equals).
  std::map<Key, std::pair<long long, int>> best;
  for (std::int64_t n = 1; n <= count; ++n) {
    const PlayerRecord& r = At(p, n);
    if (r.PlayerTeamNumber == kFreeAgentTeam) continue;
    // Playing time adds at-bats, walks and outs pitched, so batters and pitchers are weighed by
    // one number: 300 at-bats, 40 walks and no pitching make 340.
    const long long time = static_cast<long long>(r.CombinedBattingLine.AtBats) + r.CombinedBattingLine.BasesOnBalls +
                           r.PitchingTotals[0].OutsPitched;
    if (time <= 0) continue;
    // The first namesake with a key is inserted; a later one replaces him only with strictly more
    // time.
    auto [found, added] = best.try_emplace(keyOf(r), time, r.StatParkNumber);
    if (!added && time > found->second.first) found->second = {time, r.StatParkNumber};
  }
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& r = At(p, n);
    if (r.PlayerTeamNumber != kFreeAgentTeam) continue;
    const auto match = best.find(keyOf(r));
    // A free agent without a namesake goes to park 1, whatever park he had.
    const int park = match == best.end() ? 1 : match->second.second;
    if (r.StatParkNumber == park) continue;
    r.StatParkNumber = static_cast<std::int16_t>(park);
    image.Write(n, r);
  }
  Finish(image);
  return true;
}

// Has no guard, so it looks at the pitchers on each call; the tests below and the comparison after
// the estimate keep it from rewriting records needlessly.
bool EstimateMissingPitcherSplits(Program& p, PlayerFileImage& image) {
  const std::int64_t count = FileRecords(p, image);
  bool any = false;
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& r = At(p, n);
    if (r.PitchingTotals[0].GamesPitched == 0) continue;
    const StatLine& left = BlockLine(r.SplitPitchingLines, 1, kRealKind);
    const StatLine& right = BlockLine(r.SplitPitchingLines, 2, kRealKind);
    const StatLine& combined = r.CombinedPitchingLine;
    // Three signs of missing data: hits in the combined line but none in either split, six or more
    // runs without an earned one, or fewer at-bats than hits.
    const bool noSplitHits = left.BaseHits == 0 && right.BaseHits == 0 && combined.BaseHits >= 1;
    const bool noEarnedRuns = r.PitchingTotals[0].PitcherRunsAllowed >= 6 && r.PitchingTotals[0].EarnedRuns == 0;
    const bool shortAtBats = combined.BaseHits >= 1 && combined.AtBats < combined.BaseHits;
    if (!noSplitHits && !noEarnedRuns && !shortAtBats) continue;
    // What the estimate may change; a record it leaves as it was is not written again.
    const StatLine beforeLeft = left, beforeRight = right, beforeCombined = combined;
    const PitchingTotalsLine beforeTotals = r.PitchingTotals[0];
    EstimatePitcherSplits(r);
    // A record can keep showing one of the signs after the estimate; without this test it would be
    // written and the file saved on each call.
    if (left == beforeLeft && right == beforeRight && combined == beforeCombined && r.PitchingTotals[0] == beforeTotals)
      continue;
    image.Write(n, r);
    any = true;
  }
  Finish(image);
  return any;
}

bool SetSalaries2022(Program& p, PlayerExtraImage& extras) {
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  const auto& table = p.working->LeaguePlayerTable;
  const int year = p.directory->TeamTable[1].TeamSeasonYear;
  const bool season2022 = (table.size() > 1 && table[1].StatYear == 2022) || year == 2022 || year == 2023;
  // Returns without storing the guard while the salary routine reports itself not built, so the
  // repair can still run later.
  if (!RealSalaries2022Built(p) || rules.Salaries2022Marker == kSalaries2022Done || !season2022) return false;
  const std::int64_t count = std::min<std::int64_t>(p.page->FilePlayerCount, static_cast<std::int64_t>(table.size()) - 1);
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerExtraRecord* extra = ExtraAt(p, n);
    // Once one number lies past the end of the extra table, so do all higher ones, so the loop can
    // stop.
    if (!extra) break;
    const std::int32_t before = extra->Salary;
    SetRealSalaries2022(p, table[static_cast<std::size_t>(n)], *extra);
    if (extra->Salary != before) extras.Write(n, *extra);
  }
  // StoreGuardAfter needs a player image, which this repair does not have, so the same order is
  // written out: records first, then the guard.
  extras.Save();
  rules.Salaries2022Marker = kSalaries2022Done;
  SaveLeagueRules(p);
  return true;
}

bool RateSeason2020(Program& p, PlayerFileImage& image, PlayerExtraImage& extras) {
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  const std::int64_t count = FileRecords(p, image);
  if (count >= 10001 || count == rules.Rating2020Count) return false;
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& r = At(p, n);
    PlayerExtraRecord* extra = ExtraAt(p, n);
    // The stored count reopens the scan when records are added, and the player's own mark keeps
    // those already rated from being rated twice.
    if (r.StatYear != 2020 || !extra || extra->Rating2020Marker == kRating2020Done) continue;
    extra->Rating2020Marker = kRating2020Done;
    RateVersusLeagueAverage(p, r, *extra);
    image.Write(n, r);
    extras.Write(n, *extra);
  }
  extras.Save();
  return StoreGuardAfter(p, image, [count](LeagueRulesRecord& r) { r.Rating2020Count = static_cast<std::int32_t>(count); });
}

// Rebuilds an old free agent's real fielding as the sum of his namesakes' lines, with ratings
// averaged by games at the position.
bool MergeOldFreeAgentFielding(Program& p, PlayerFileImage& image, PlayerExtraImage& extras) {
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  const std::int64_t count = FileRecords(p, image);
  if (count >= 15000 || count == rules.FreeAgentFieldingCount) return false;
  // Players on teams by name and age, so each free agent finds his namesakes at once.
  using Key = std::tuple<std::string, std::string, int>;
  std::map<Key, std::vector<std::int64_t>> onTeams;
  for (std::int64_t n = 1; n <= count; ++n) {
    const PlayerRecord& r = At(p, n);
    if (r.PlayerTeamNumber != kFreeAgentTeam) onTeams[Key{r.FirstName, r.LastName, r.Age}].push_back(n);
  }
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& fa = At(p, n);
    PlayerExtraRecord* extra = ExtraAt(p, n);
    if (fa.PlayerTeamNumber != kFreeAgentTeam || fa.StatYear >= 2005 || !extra ||
        extra->FieldingMergeMarker == kFieldingMergeDone)
      continue;
    extra->FieldingMergeMarker = kFieldingMergeDone;
    const auto found = onTeams.find(Key{fa.FirstName, fa.LastName, fa.Age});
    // At least two namesakes are needed, for there is nothing to combine with fewer; his own
    // fielding then stays as it is.
    if (found == onTeams.end() || found->second.size() < 2) continue;
    // His own figures are cleared because the sums replace them; left in place, they would be
    // counted on top of the namesakes' lines.
    fa.OutfieldArm = fa.CatcherArm = fa.PassedBallRate = fa.DoublePlayPivot = 0;
    fa.FieldingRange.fill(0);
    for (int pos = 1; pos <= 9; ++pos) {
      FieldingLine& line = RealFielding(fa, pos);
      line.GamesAtPosition = 0;
      line.Putouts = line.Assists = 0;
      line.FieldingErrors = line.DoublePlaysTurned = 0;
    }
    // Indexed by position from 1 to 9 with slot 0 idle, unlike FieldingRange, where position 1 is
    // at index 0.
    std::array<double, 10> rangeWeight{};
    double armWeight = 0, armGames = 0, pivotWeight = 0, pivotGames = 0, catcherWeight = 0, passedWeight = 0,
           catcherGames = 0;
    for (std::int64_t k : found->second) {
      PlayerRecord& namesake = At(p, k);
      for (int pos = 1; pos <= 9; ++pos) {
        const FieldingLine& his = RealFielding(namesake, pos);
        FieldingLine& mine = RealFielding(fa, pos);
        // Games at a position are checked against games pitched for the pitcher and games played
        // for the others; a line claiming more is not used.
        const int limit = pos == 1 ? namesake.PitchingTotals[0].GamesPitched : namesake.BattingExtrasByKind[0].GamesPlayed;
        // A line is taken whole or not at all. The ceilings of 200 games and 250 errors also keep
        // both sums within a byte, so the casts below lose nothing.
        if (his.GamesAtPosition > limit || his.Putouts >= 2501 || mine.GamesAtPosition + his.GamesAtPosition > 200 ||
            mine.FieldingErrors + his.FieldingErrors > 250)
          continue;
        const double games = his.GamesAtPosition;
        mine.GamesAtPosition = static_cast<std::uint8_t>(mine.GamesAtPosition + his.GamesAtPosition);
        mine.Putouts = static_cast<std::int16_t>(mine.Putouts + his.Putouts);
        mine.Assists = static_cast<std::int16_t>(mine.Assists + his.Assists);
        mine.FieldingErrors = static_cast<std::uint8_t>(mine.FieldingErrors + his.FieldingErrors);
        mine.DoublePlaysTurned = static_cast<std::uint8_t>(std::min(255, mine.DoublePlaysTurned + his.DoublePlaysTurned));
        // Each rating is weighted by games: a range of 8 over 30 games and 5 over 60 gives (240 +
        // 300) / 90 = 6.
        rangeWeight[static_cast<std::size_t>(pos)] += namesake.FieldingRange[static_cast<std::size_t>(pos - 1)] * games;
        if (pos >= 7) {
          armWeight += namesake.OutfieldArm * games;
          armGames += games;
        } else if (pos == 4 || pos == 6) {
          pivotWeight += namesake.DoublePlayPivot * games;
          pivotGames += games;
        } else if (pos == 2) {
          catcherWeight += namesake.CatcherArm * games;
          passedWeight += namesake.PassedBallRate * games;
          catcherGames += games;
        }
      }
    }
    for (int pos = 1; pos <= 9; ++pos) {
      // These games are the sum of the accepted lines, the same games that weighted the range, so
      // the quotient is a true average. A position without games keeps range 0.
      const double games = RealFielding(fa, pos).GamesAtPosition;
      if (games > 0)
        fa.FieldingRange[static_cast<std::size_t>(pos - 1)] =
            static_cast<std::uint8_t>(RoundHalfUp(rangeWeight[static_cast<std::size_t>(pos)] / games));
    }
    if (armGames > 0) fa.OutfieldArm = static_cast<std::uint8_t>(RoundHalfUp(armWeight / armGames));
    if (pivotGames > 0) fa.DoublePlayPivot = static_cast<std::uint8_t>(RoundHalfUp(pivotWeight / pivotGames));
    if (catcherGames > 0) {
      fa.CatcherArm = static_cast<std::uint8_t>(RoundHalfUp(catcherWeight / catcherGames));
      fa.PassedBallRate = static_cast<std::uint8_t>(RoundHalfUp(passedWeight / catcherGames));
    }
    image.Write(n, fa);
    extras.Write(n, *extra);
  }
  extras.Save();
  return StoreGuardAfter(p, image, [count](LeagueRulesRecord& r) { r.FreeAgentFieldingCount = static_cast<std::int32_t>(count); });
}

// The factor is plays per nine innings divided by the norm. At position 6, 400 plays in 1000
// innings are 3.6, which is .92 of 3.90 and earns 7; 300 plays are 2.7, or .69, and earn 4.
int RangeRating2018(int position, double putoutsAndAssists, double innings) {
  static constexpr std::array<double, 10> kNorm = {0, 0, 0, 0, 4.21, 2.59, 3.90, 1.91, 2.51, 2.01};
  // Positions below 4 have a norm of zero, so this test prevents a division by zero as well as an
  // index out of range.
  if (position < 4 || position > 9 || innings < 1) return 0;
  const double ratio = putoutsAndAssists * 9 / innings / kNorm[static_cast<std::size_t>(position)];
  if (ratio <= .7) return 4;
  if (ratio <= .8) return 5;
  if (ratio <= .9) return 6;
  if (ratio <= 1.1) return 7;
  return 0;
}

bool CorrectRange2018(Program& p, PlayerFileImage& image, PlayerExtraImage& extras) {
  const std::int64_t count = FileRecords(p, image);
  if (count >= 10000) return false;
  bool any = false;
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& r = At(p, n);
    PlayerExtraRecord* extra = ExtraAt(p, n);
    // Players turned away here, such as those with six games pitched or fewer than 100 played, get
    // no mark.
    if (r.StatYear != 2018 || !extra || extra->Range2018Marker == kRange2018Done ||
        r.PitchingTotals[0].GamesPitched >= 6 || r.BattingExtrasByKind[0].GamesPlayed < 100)
      continue;
    extra->Range2018Marker = kRange2018Done;
    // The search starts from his games on the mound and takes a position only with strictly more
    // games, so the lower-numbered position wins a tie.
    int main = 1;
    int mainGames = r.PitchingTotals[0].GamesPitched;
    for (int pos = 4; pos <= 9; ++pos)
      if (RealFielding(r, pos).GamesAtPosition > mainGames) {
        main = pos;
        mainGames = RealFielding(r, pos).GamesAtPosition;
      }
    int rating = 0;
    // The best rating RangeRating2018 gives is 7, so a range of 8 or more could not be raised. If
    // any of these tests fails, the rating stays 0 and changes nothing.
    if (main >= 4 && mainGames >= 50 && r.FieldingRange[static_cast<std::size_t>(main - 1)] < 8 &&
        r.RealInningsAtPosition[static_cast<std::size_t>(main - 1)] >= 100) {
      const FieldingLine& line = RealFielding(r, main);
      rating = RangeRating2018(main, static_cast<double>(line.Putouts) + line.Assists,
                               r.RealInningsAtPosition[static_cast<std::size_t>(main - 1)]);
    }
    // The repair only raises a range. When it does, the ranges at his other positions are lifted
    // to at least the same rating: with a rating of 7, ranges of 5, 6 and 8 become 7, 7 and 8.
    if (rating > r.FieldingRange[static_cast<std::size_t>(main - 1)]) {
      r.FieldingRange[static_cast<std::size_t>(main - 1)] = static_cast<std::uint8_t>(rating);
      for (std::uint8_t& range : r.FieldingRange)
        if (range < rating) range = static_cast<std::uint8_t>(rating);
      image.Write(n, r);
    }
    // The mark keeps the player from being looked at again.
    extras.Write(n, *extra);
    any = true;
  }
  Finish(image, extras);
  return any;
}

}  // namespace bb

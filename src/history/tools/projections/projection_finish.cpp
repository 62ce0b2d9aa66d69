/*
 * Turns projected combined statistics into finished player records. The player file is taken as
 * the journal will leave it and decoded into LeaguePlayerTable; each record is then split and
 * marked, ratings are generated over the finished table, and the result is encoded into one image.
 * The second player file goes through as raw bytes, with only its measurements cleared. Both
 * images are built before either is queued, because the first step reads the journal's earlier
 * writes.
 */
#include "history/tools/projections/projection_finish.h"

#include <algorithm>
#include <cmath>

#include "engine/ratings/rating_generation.h"
#include "history/tools/projection_files.h"
#include "platform/files/record_file.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/team/generic_splits.h"

namespace bb {

namespace {

constexpr int kPoolTeam = 99;

// The batting shares by the season year, the batting hand and the at-bats per game.
SplitShares BattingShares(const PlayerRecord& r) {
  // The base falls by 0.0015 for each year before 2002: 1902 gives 0.37 - 0.15 = 0.22, and a
  // left-handed batter then starts from 0.19.
  const double base = 0.37 - (2002 - r.StatYear) * 0.0015;
  // The added game avoids division by zero and lowers the rate a little: 30 at-bats in 10 games
  // count as 2.73, not 3.
  const double perGame = r.CombinedBattingLine.AtBats / (r.BattingExtrasByKind[0].GamesPlayed + 1.0);
  double s = 0;
  double h = 0;
  if (r.Bats == 'L' || r.Bats == 'R') {
    const bool left = r.Bats == 'L';
    s = left ? std::max(base - 0.03, 0.15) : std::max(base + 0.04, 0.2);
    h = left ? s - 0.018 : s + 0.017;
    // A hitter who rarely comes to the plate faces more right-handers (a left-handed
    // one more left-handers) than a regular does.
    const double side = left ? -1 : 1;
    // Rates from 3 up to 3.5 change nothing. In 2002 a right-handed batter starts at 0.41 and
    // 0.427; at 4 a game he gets 0.415 and 0.432, at 1.5 a game 0.43 and 0.452.
    if (perGame >= 3.5) {
      s += 0.005;
      h += 0.005;
    } else if (perGame < 2) {
      s += side * 0.02;
      h += side * 0.025;
    } else if (perGame < 3) {
      s += side * 0.01;
      h += side * 0.015;
    }
  } else {
    // Any other batting hand gets a second year correction, centred on 1969. That year gives
    // 0.3205, while 1929 would give 0.2605 - 0.12 = 0.1405 and is held at 0.2.
    s = std::max(base - (1969 - r.StatYear) * 0.003, 0.2);
    h = s + 0.006;
  }
  return SplitShares{s, h, h, true};
}

// A pitcher of no known throwing hand takes the unadjusted share for both.
SplitShares PitchingShares(const PlayerRecord& r) {
  // Unlike the batting base, this share rises for earlier years: 0.33 in 2003, 0.38 in 1903.
  const double p = 0.33 + (2003 - r.StatYear) * 0.0005;
  double s = p;
  double h = p;
  if (r.Throws == 'L') {
    s = p - 0.02;
    h = p - 0.05;
  } else if (r.Throws == 'R') {
    s = p + 0.01;
    h = p + 0.025;
  }
  return SplitShares{s, h, h, true};
}

// Batters faced estimated where a pitcher has work but none recorded; the at-bats
// against follow from them, and a pitcher with none has none.
void EstimateAtBatsAgainst(PlayerRecord& r) {
  PitchingTotalsLine& t = r.PitchingTotals[0];
  StatLine& c = r.CombinedPitchingLine;
  if (t.BattersFaced == 0 && (t.OutsPitched > 0 || c.BaseHits > 0 || c.BasesOnBalls > 0)) {
    // For 30 outs, 10 hits and 3 walks the estimate is 27 + 10 + 3 = 40 batters, which leaves 37
    // at-bats below.
    const double faced =
        t.OutsPitched / 3.0 * 2.7 + c.BaseHits + c.BasesOnBalls + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies;
    t.BattersFaced = ClampToInt16(RoundHalfEven(faced));
  }
  long long atBats = 0;
  if (t.BattersFaced > 0)
    atBats = static_cast<long long>(t.BattersFaced) - c.SacrificeHits - c.SacrificeFlies - c.HitByPitch - c.BasesOnBalls;
  // Earlier at-bats are replaced even when batters faced were recorded. A negative difference
  // becomes 0, and the clamp keeps the count within 16 bits.
  c.AtBats = ClampToInt16(std::max(atBats, 0LL));
}

void SplitRealLines(const StatLine& combined, const SplitShares& shares, StatBlock& block) {
  SplitByShares(combined, shares, BlockLine(block, 1, kRealKind), BlockLine(block, 2, kRealKind));
}

void RateTable(Program& p) {
  GeneratePitcherHoldRatings(p);
  GenerateBaseRunningRatings(p);
  GenerateStyleRatings(p);
}

}  // namespace

void SplitProjectedRecord(PlayerRecord& r) {
  SplitRealLines(r.CombinedBattingLine, BattingShares(r), r.SplitBattingLines);
  // This has to precede the pitching split, which shares out the at-bats it sets.
  EstimateAtBatsAgainst(r);
  SplitRealLines(r.CombinedPitchingLine, PitchingShares(r), r.SplitPitchingLines);
  r.AvailableFromMonth = 1;
  r.AvailableFromDay = 1;
  r.AvailableToMonth = 12;
  r.AvailableToDay = 31;
  if (r.PlayerTeamNumber >= kPoolTeam) r.PlayerTeamNumber = 0;
}

bool RegularWorkload(const PlayerRecord& r) {
  const int atBats = r.CombinedBattingLine.AtBats;
  const int games = r.BattingExtrasByKind[0].GamesPlayed;
  const int caught = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 2))].GamesAtPosition;
  const PitchingTotalsLine& t = r.PitchingTotals[0];
  // The limits differ in strictness: 350 at-bats alone do not qualify but 351 do, while exactly 80
  // games do. A pitcher with 30 games and 90 outs falls short; 100 outs or 50 games would qualify
  // him.
  return atBats > 350 || games >= 80 || (atBats > 200 && caught >= 3) || (t.GamesPitched >= 25 && t.OutsPitched >= 100) ||
         t.GamesPitched >= 50;
}

void FinishProjectionTable(Program& p) {
  WorkingSet& w = *p.working;
  const auto& teams = p.directory->TeamTable;
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
    PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    SplitProjectedRecord(r);
    r.InactiveStartMonth.fill(0);
    r.InactiveStartDay.fill(0);
    r.InactiveStopMonth.fill(0);
    r.InactiveStopDay.fill(0);
    // Runs after the split has turned pool numbers into 0. A player with no team in 1..80 keeps
    // the original team he already had.
    if (r.PlayerTeamNumber >= 1 && r.PlayerTeamNumber <= 80 && static_cast<std::size_t>(r.PlayerTeamNumber) < teams.size())
      r.OriginalTeam = teams[static_cast<std::size_t>(r.PlayerTeamNumber)].TeamAbbreviation;
    r.ActiveFlag = RegularWorkload(r) ? 0 : 1;
  }
  // Ratings are generated once, after the loop, when every record has its new split lines.
  RateTable(p);
}

void ClearHeightsAndWeights(Bytes& extras, std::int64_t count) {
  if (count <= 0) return;
  const std::size_t length = kPlayerExtraRecordLength;
  if (extras.size() < static_cast<std::size_t>(count) * length) extras.resize(static_cast<std::size_t>(count) * length, 0);
  for (std::int64_t n = 1; n <= count; ++n) {
    const auto from = extras.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(n - 1) * length);
    PlayerExtraRecord x = DecodePlayerExtraRecord(Bytes(from, from + static_cast<std::ptrdiff_t>(length)));
    // Records already at zero are skipped, so their bytes are not passed through decoding and
    // encoding.
    if (x.HeightFeet == 0 && x.HeightInches == 0 && x.Weight == 0) continue;
    x.HeightFeet = 0;
    x.HeightInches = 0;
    x.Weight = 0;
    const Bytes b = EncodePlayerExtraRecord(x);
    std::copy_n(b.begin(), length, from);
  }
}

void QueueFinishProjection(Program& p, Journal& j) {
  WorkingSet& w = *p.working;
  const std::filesystem::path playerFile = p.LeagueFile(kPlayerFileName);
  const std::filesystem::path extraFile = p.LeagueFile(kPlayerExtraFileName);
  const Bytes before = FileAfterJournal(j, playerFile);
  // The count is rounded to the nearest whole record: a file of 10.5 records counts as 11, the
  // last one completed with zeros below, and one of 10.4 counts as 10.
  const auto count = static_cast<std::int64_t>(
      std::floor(static_cast<double>(before.size()) / static_cast<double>(kPlayerRecordLength) + 0.5));
  w.LeaguePlayerCount = count;
  w.LeaguePlayerTable.assign(static_cast<std::size_t>(count + 1), PlayerRecord{});
  for (std::int64_t n = 1; n <= count; ++n) {
    const std::size_t at = static_cast<std::size_t>(n - 1) * kPlayerRecordLength;
    Bytes record(kPlayerRecordLength, 0);
    if (at < before.size())
      std::copy_n(before.begin() + static_cast<std::ptrdiff_t>(at), std::min(kPlayerRecordLength, before.size() - at),
                  record.begin());
    w.LeaguePlayerTable[static_cast<std::size_t>(n)] = DecodePlayerRecord(record);
  }
  FinishProjectionTable(p);
  Bytes players;
  players.reserve(static_cast<std::size_t>(count) * kPlayerRecordLength);
  for (std::int64_t n = 1; n <= count; ++n) {
    const Bytes b = EncodePlayerRecord(w.LeaguePlayerTable[static_cast<std::size_t>(n)]);
    players.insert(players.end(), b.begin(), b.end());
  }
  // Read through the journal as well, so writes queued earlier to this file are kept in the image
  // that replaces them.
  Bytes extras = FileAfterJournal(j, extraFile);
  ClearHeightsAndWeights(extras, count);
  // Written over the records the team saves queued, never renamed into place: a
  // replay applies every write again in order, and the last one is this image.
  j.WriteAt(playerFile, 0, std::move(players));
  j.WriteAt(extraFile, 0, std::move(extras));
}

void FinishProjectionWithGenericSplitsAndStuff(Program& p) {
  // The journal starts empty, so the finish works from the files as they lie on disk.
  Journal j(p.folders.ActiveLeagueFolder);
  QueueFinishProjection(p, j);
  j.Commit();
}

}  // namespace bb

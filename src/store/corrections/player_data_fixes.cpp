// The player data fixes: four blocks of rows for single players, and around them
// the fixed steps for whole seasons and clubs.
#include <cstdint>
#include <string_view>

#include "platform/text/trimmed.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/corrections/correction_data.h"
#include "store/corrections/correction_steps.h"

namespace bb {
namespace {

FieldingLine& RealFielding(PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
}

bool TeamIs(const CorrectionRun& run, int season, std::string_view city) {
  const TeamRecord* t = run.subject.team;
  return t && t->TeamSeasonYear == season && TrimmedView(t->TeamCity) == city;
}

// Right field's range kept by a player who never played there is taken back.
void ClearUnplayedRightFieldRange(PlayerRecord& r) {
  std::uint8_t& range = r.FieldingRange[8];
  const FieldingLine& f = RealFielding(r, 9);
  if ((range == 0 || range == 4) && f.GamesAtPosition == 0 && f.Putouts == 0) range = 0;
}

void PitcherRanges1962(CorrectionRun& run) {
  PlayerRecord& r = run.subject.player;
  if (!TeamIs(run, 1962, "Cleveland") || r.PitchingTotals[0].GamesPitched == 0 || r.FieldingRange[0] != 0) return;
  ApplyColumnTable(run.tables.PitcherRange1962, run.subject);
}

std::uint8_t RangeFromGames(int games) {
  return games <= 1 ? 1 : games <= 5 ? 2 : games <= 10 ? 3 : games <= 20 ? 4 : 5;
}

void RangesFromGames1973(PlayerRecord& r) {
  if (r.StatYear != 1973) return;
  for (int position = 2; position <= 9; ++position) {
    const int games = RealFielding(r, position).GamesAtPosition;
    std::uint8_t& range = r.FieldingRange[static_cast<std::size_t>(position - 1)];
    if ((games > 0 && range == 0) || (range == 1 && games > 10)) range = RangeFromGames(games);
  }
}

// The second club of one city: its players' season is the club's.
void SeasonOfSecondClub1982(CorrectionRun& run) {
  if (TeamIs(run, 1982, "New York") && run.team > 40) run.subject.player.StatYear = run.subject.team->TeamSeasonYear;
}

void HomeParkOfSecondClub1959(CorrectionRun& run) {
  const std::optional<int>& park = run.tables.Parks.HomePark1959;
  if (!park || !TeamIs(run, 1959, "New York") || run.team <= 40) return;
  run.subject.team->TeamHomeParkNumber = static_cast<std::int16_t>(*park);
  run.subject.player.StatParkNumber = static_cast<std::int16_t>(*park);
}

// Split 1 gets the whole part of the combined count times the share (in thousandths,
// so that a share of 0.23 takes 23 of 100 exactly), split 2 the rest.
template <class T>
void Divide(const T& combined, T& left, T& right, int share) {
  const std::int64_t c = combined;
  std::int64_t first = c * share / 1000;
  if (c * share % 1000 < 0) --first;  // the whole part rounds down
  left = static_cast<T>(first);
  right = static_cast<T>(combined - left);
}

// The combined line divided into its two splits: share x of the counts that follow
// the plate appearances, share y of those that follow the hits.
void DivideLine(const StatLine& c, StatBlock& block, int x, int y) {
  StatLine& l = BlockLine(block, 1, kRealKind);
  StatLine& r = BlockLine(block, 2, kRealKind);
  Divide(c.AtBats, l.AtBats, r.AtBats, x);
  Divide(c.Strikeouts, l.Strikeouts, r.Strikeouts, x);
  Divide(c.SacrificeHits, l.SacrificeHits, r.SacrificeHits, x);
  Divide(c.SacrificeFlies, l.SacrificeFlies, r.SacrificeFlies, x);
  Divide(c.HitByPitch, l.HitByPitch, r.HitByPitch, x);
  Divide(c.BaseHits, l.BaseHits, r.BaseHits, y);
  Divide(c.Doubles, l.Doubles, r.Doubles, y);
  Divide(c.Triples, l.Triples, r.Triples, y);
  Divide(c.HomeRuns, l.HomeRuns, r.HomeRuns, y);
  Divide(c.RunsBattedIn, l.RunsBattedIn, r.RunsBattedIn, y);
  Divide(c.BasesOnBalls, l.BasesOnBalls, r.BasesOnBalls, y);
}

}  // namespace

void EstimateSplitsFromCombined(PlayerRecord& r) {
  // Pitching, by the hand he throws with (shares in thousandths, from 0.30).
  int x = 300, y = 300;
  if (r.Throws == 'L') {
    x = 300 - 20;
    y = x - 25;
  } else if (r.Throws == 'R') {
    x = 300 + 150;
    y = x + 10;
  }
  DivideLine(r.CombinedPitchingLine, r.SplitPitchingLines, x, y);
  // Batting, by the side he bats from and how many at-bats his games held (from 0.27).
  if (r.Bats == 'L' || r.Bats == 'R') {
    const bool left = r.Bats == 'L';
    x = left ? 270 - 30 : 270 + 40;
    y = left ? x - 13 : x + 13;
    const double perGame = r.CombinedBattingLine.AtBats / (r.BattingExtrasByKind[0].GamesPlayed + 1.0);
    if (perGame >= 3.5) {
      x += 5;
      y += 5;
    } else if (perGame < 2) {
      x += left ? -20 : 20;
      y += left ? -25 : 25;
    } else if (perGame < 3) {
      x += left ? -10 : 10;
      y += left ? -15 : 15;
    }
  } else {
    x = 270 - 10;
    y = x + 4;
  }
  DivideLine(r.CombinedBattingLine, r.SplitBattingLines, x, y);
}

void ApplyPlayerDataFixes(CorrectionRun& run) {
  const CorrectionTableSet& t = run.tables;
  CorrectionSubject& s = run.subject;
  PlayerRecord& r = s.player;
  const FieldingLine& caught = RealFielding(r, 2);
  if (r.StatYear == 1979 && caught.GamesAtPosition >= 1 && r.PassedBalls[0] == caught.DoublePlaysTurned)
    FixPassedBalls1979(run);
  ApplyCorrectionTable(t.PlayerDataFixes[0], s);
  ClearUnplayedRightFieldRange(r);
  ApplyCorrectionTable(t.PlayerDataFixes[1], s);
  PitcherRanges1962(run);
  ApplyCorrectionTable(t.PlayerDataFixes[2], s);
  RangesFromGames1973(r);
  ApplyCorrectionTable(t.PlayerDataFixes[3], s);
  SeasonOfSecondClub1982(run);
  HomeParkOfSecondClub1959(run);
}

}  // namespace bb

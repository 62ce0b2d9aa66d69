// The supplementary table's seven blocks and the repairs between them: default
// fielding ranges, the replay caught-stealing breakdown, impossible double plays, the
// pivot rating of middle infielders, the names normalised once, the switch hitters
// of a few seasons and a projection league's missing runs batted in.
#include <cmath>
#include <cstdint>
#include <limits>

#include "program/era_state.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/corrections/correction_data.h"
#include "store/corrections/correction_steps.h"

namespace bb {
namespace {

FieldingLine& RealFielding(PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
}

void DefaultFieldingRanges(PlayerRecord& r) {
  for (int position = 1; position <= 9; ++position) {
    std::uint8_t& range = r.FieldingRange[static_cast<std::size_t>(position - 1)];
    const int games = RealFielding(r, position).GamesAtPosition;
    if (range != 0 || games <= 0) continue;
    range = games <= 3 ? 1 : games <= 9 ? 2 : games <= 29 ? 3 : games <= 49 ? 4 : 5;
  }
}

// The replay caught stealing by base add up to the total again.
void ReplayCaughtStealingBreakdown(PlayerRecord& r) {
  const int total = r.BattingExtrasByKind[kReplayKind - 1].CaughtStealing;
  const int byBase = r.CaughtStealingSecond + r.CaughtStealingThird + r.CaughtStealingHome;
  if (total >= 1 && byBase < total && r.CaughtStealingSecond > 0)
    r.CaughtStealingSecond = static_cast<std::uint8_t>(total - r.CaughtStealingThird - r.CaughtStealingHome);
}

void ImpossibleDoublePlays(PlayerRecord& r) {
  std::uint8_t& gidp = r.BattingExtrasByKind[0].GroundedIntoDoublePlays;
  const int atBats = BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats + BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats;
  if (gidp > atBats) gidp = 0;
}

void PivotRating(PlayerRecord& r) {
  const FieldingLine& second = RealFielding(r, 4);
  const FieldingLine& shortstop = RealFielding(r, 6);
  if ((second.Putouts > 0 || second.Assists > 0 || shortstop.Putouts > 0 || shortstop.Assists > 0) &&
      r.DoublePlayPivot == 0)
    r.DoublePlayPivot = 1;
}

bool FitsCount(double v) { return v >= 0 && v <= std::numeric_limits<std::int16_t>::max(); }

// To the nearest whole number, a half to the even one.
double HalfEven(double v) {
  const double whole = std::floor(v);
  const double rest = v - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) return whole + 1;
  return whole;
}

void ProjectedRunsBattedIn(CorrectionRun& run) {
  PlayerRecord& r = run.subject.player;
  StatLine& c = r.CombinedBattingLine;
  if (!run.projectionLeague || r.StatYear < 2017 || c.RunsBattedIn != 0) return;
  if (!(c.HomeRuns > 0 || (c.BaseHits >= 20 && c.AtBats >= 75) || (c.BaseHits >= 15 && c.Doubles >= 3 && c.AtBats >= 50)))
    return;
  const EraRecordTable& era = run.program.era->EraTable;
  if (!EraRecordTable::Contains(1, r.StatYear)) return;
  const EraRecord& e = era(1, r.StatYear);
  // A season without league hits gives no rate to work from.
  if (e.EraHits == 0) return;
  const double v = e.EraRunsPerGame / e.EraHits * c.BaseHits * 0.7 + c.HomeRuns * 1.3 + c.Doubles + c.Triples;
  const double combined = std::floor(v);
  const double left = std::floor(v * (r.Bats == 'L' ? 0.2 : 0.35));
  const double right = HalfEven(v - left);
  // A value that does not fit its field is not stored.
  if (FitsCount(combined)) c.RunsBattedIn = static_cast<std::int16_t>(combined);
  if (FitsCount(left)) BlockLine(r.SplitBattingLines, 1, kRealKind).RunsBattedIn = static_cast<std::int16_t>(left);
  if (FitsCount(right)) BlockLine(r.SplitBattingLines, 2, kRealKind).RunsBattedIn = static_cast<std::int16_t>(right);
}

}  // namespace

void MarkSwitchHitters(CorrectionRun& run) {
  if (FirstKeyMatch(run.tables.SwitchHitters, run.subject)) run.subject.player.Bats = 'S';
}

void ApplySupplementaryCorrections(CorrectionRun& run) {
  const auto& blocks = run.tables.Supplementary;
  CorrectionSubject& s = run.subject;
  PlayerRecord& r = s.player;
  DefaultFieldingRanges(r);
  ApplyCorrectionTable(blocks[0], s);
  ReplayCaughtStealingBreakdown(r);
  ApplyCorrectionTable(blocks[1], s);
  ImpossibleDoublePlays(r);
  ApplyCorrectionTable(blocks[2], s);
  PivotRating(r);
  ApplyCorrectionTable(blocks[3], s);
  // Once per player: the stamp goes to the league with his next save. Without his
  // second record the stamp is unknown, and the names are left as they are.
  if (s.extra && s.extra->NamesNormalizedMarker != kNamesNormalizedStamp) {
    NormalizeImportFirstNames(run);
    s.extra->NamesNormalizedMarker = kNamesNormalizedStamp;
  }
  ApplyCorrectionTable(blocks[4], s);
  if (r.StatLeague == 5 && r.StatYear >= 1934 && r.StatYear <= 1938 && r.Bats == 'R') MarkSwitchHitters(run);
  ApplyCorrectionTable(blocks[5], s);
  ProjectedRunsBattedIn(run);
  ApplyCorrectionTable(blocks[6], s);
}

}  // namespace bb

#include "engine/picker/league_calibration.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "program/program.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "platform/files/file_bytes_cache.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "store/catalog/era_table.h"
#include "records/player/player_record.h"
#include "store/league/league_records.h"

namespace bb {

namespace {

constexpr int kKinds = 2;

// The weighted sums of one kind (1 real, 2 replay).
struct KindSums {
  double atBats = 0, gidp = 0, steals = 0, caught = 0, sacHits = 0, sacFlies = 0;
  // [split 1..2][hand 1..2]: at-bats, hits, walks, strikeouts, doubles, triples, homers, hit batsmen.
  double ab[3][3]{}, h[3][3]{}, bb[3][3]{}, k[3][3]{}, d[3][3]{}, t[3][3]{}, hr[3][3]{}, hbp[3][3]{};
  std::array<double, 10> chances{}, errors{}, games{}, doublePlays{};
  double outfieldAssists = 0;  // at positions 7..9
};

int LeagueOfTeam(int team) {
  if ((team >= 1 && team <= 40) || (team >= 201 && team <= 220)) return 1;
  if ((team >= 41 && team <= 80) || (team >= 221 && team <= 240)) return 2;
  return 0;
}

// What the tally reads of one player record: his team, his hand and, of the real and
// the replay kinds, his two batting splits, his batting extras and his fielding at
// positions 1..9.
struct TallyRow {
  std::int16_t team = 0;
  char bats = 0;
  StatLine lines[kKinds][2];        // [kind - 1][split - 1]
  BattingExtraLine extras[kKinds];  // [kind - 1]
  FieldingLine fielding[kKinds][9];  // [kind - 1][position - 1]
};

TallyRow RowOf(const PlayerRecord& r) {
  TallyRow row;
  row.team = r.PlayerTeamNumber;
  row.bats = r.Bats;
  for (int kind = 1; kind <= kKinds; ++kind) {
    const auto k = static_cast<std::size_t>(kind - 1);
    for (int split = 1; split <= 2; ++split) row.lines[k][split - 1] = BlockLine(r.SplitBattingLines, split, kind);
    row.extras[k] = r.BattingExtrasByKind[k];
    for (int pos = 1; pos <= 9; ++pos)
      row.fielding[k][pos - 1] = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, pos))];
  }
  return row;
}

// The rows of a kept player file's records, each decoded on its first use, while the
// kept bytes stay in the state they were decoded from (the program's writes to the
// file, a replacement or a read of another hand's change give them a new state).
struct KeptTallyRows {
  std::string file;
  std::uint64_t state = 0;
  std::vector<TallyRow> rows;         // by record number - 1
  std::vector<std::uint8_t> decoded;  // 1 where rows holds its record
  PlayerRecord scratch;               // each decode overwrites the last's fields
};

bool Counted(Program& p, const TallyRow& r, int calibrationLeague) {
  int team = r.team;
  int league = LeagueOfTeam(team);
  if (league != 0 && league != calibrationLeague) return false;
  if (team < 1 || team > kTeamNumberCapacity) return false;
  return p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse == 1;
}

int HandOf(char bats) { return bats == 'L' ? 1 : bats == 'R' ? 2 : 0; }

void AddPlayer(const TallyRow& r, KindSums (&sums)[kKinds + 1]) {
  const auto real = static_cast<std::size_t>(kRealKind - 1), replay = static_cast<std::size_t>(kReplayKind - 1);
  int realAtBats = r.lines[real][0].AtBats + r.lines[real][1].AtBats;
  int replayAtBats = r.lines[replay][0].AtBats + r.lines[replay][1].AtBats;
  // A player counts as much as he has played in the replay against his real season.
  double w = realAtBats >= 1 ? double(replayAtBats) / realAtBats : 1;
  int hand = HandOf(r.bats);
  for (int kind = 1; kind <= kKinds; ++kind) {
    KindSums& s = sums[kind];
    const auto k = static_cast<std::size_t>(kind - 1);
    const BattingExtraLine& x = r.extras[k];
    s.gidp += w * x.GroundedIntoDoublePlays;
    s.steals += w * x.StolenBases;
    s.caught += w * x.CaughtStealing;
    for (int split = 1; split <= 2; ++split) {
      const StatLine& l = r.lines[k][split - 1];
      s.atBats += w * l.AtBats;
      s.sacHits += w * l.SacrificeHits;
      s.sacFlies += w * l.SacrificeFlies;
      if (hand == 0) continue;  // a switch hitter has no one hand to count under
      s.ab[split][hand] += w * l.AtBats;
      s.h[split][hand] += w * l.BaseHits;
      s.bb[split][hand] += w * l.BasesOnBalls;
      s.k[split][hand] += w * l.Strikeouts;
      s.d[split][hand] += w * l.Doubles;
      s.t[split][hand] += w * l.Triples;
      s.hr[split][hand] += w * l.HomeRuns;
      s.hbp[split][hand] += w * l.HitByPitch;
    }
    for (int pos = 1; pos <= 9; ++pos) {
      const FieldingLine& f = r.fielding[k][pos - 1];
      auto i = static_cast<std::size_t>(pos);
      s.chances[i] += w * (f.Putouts + f.Assists + f.FieldingErrors);
      s.errors[i] += w * f.FieldingErrors;
      s.games[i] += w * f.GamesAtPosition;
      s.doublePlays[i] += w * f.DoublePlaysTurned;
      if (pos >= 7) s.outfieldAssists += w * f.Assists;
    }
  }
}

// The records first, first + step, ... up to n of the file's bytes, each counted
// player added in that order.
void TallyFileBytes(Program& p, const Bytes& file, std::int64_t n, std::int64_t step, std::int64_t first,
                    int calibrationLeague, KindSums (&sums)[kKinds + 1]) {
  // Only the fields the tally reads, each record's overwriting the last's.
  PlayerRecord player;
  for (std::int64_t r = first; r <= n; r += step) {
    DecodePlayerTallyFields(file, static_cast<std::size_t>(r - 1) * kPlayerRecordLength, player);
    const TallyRow row = RowOf(player);
    if (Counted(p, row, calibrationLeague)) AddPlayer(row, sums);
  }
}

// The same pass over the rows kept for the kept bytes' state, decoding the records
// not decoded yet in it.
void TallyKeptRows(Program& p, const std::filesystem::path& playerFile, const Bytes& file, std::uint64_t state,
                   std::int64_t n, std::int64_t step, std::int64_t first, int calibrationLeague,
                   KindSums (&sums)[kKinds + 1]) {
  KeptTallyRows& kept = p.caches.Of<KeptTallyRows>(ProgramCache::kCalibrationRows);
  if (kept.state != state || kept.file != playerFile.native()) {
    kept.file = playerFile.native();
    kept.state = state;
    kept.decoded.assign(kept.decoded.size(), 0);
  }
  const auto records = static_cast<std::size_t>(n);
  if (kept.rows.size() < records) {
    kept.rows.resize(records);
    kept.decoded.resize(records, 0);
  }
  for (std::int64_t r = first; r <= n; r += step) {
    const auto i = static_cast<std::size_t>(r - 1);
    if (!kept.decoded[i]) {
      DecodePlayerTallyFields(file, i * kPlayerRecordLength, kept.scratch);
      kept.rows[i] = RowOf(kept.scratch);
      kept.decoded[i] = 1;
    }
    if (Counted(p, kept.rows[i], calibrationLeague)) AddPlayer(kept.rows[i], sums);
  }
}

double Rate(double num, double den) { return den > 0 ? num / den : 0; }

// Real over replay, raised and held within its range.
double Factor(double real, double replay, double power, double lo, double hi) {
  return std::clamp(std::pow(EraRatio(real, replay), power), lo, hi);
}

void ReplayFactors(const KindSums& a, const KindSums& b, ReplayFactorTables& out) {
  for (int split = 1; split <= 2; ++split) {
    for (int hand = 1; hand <= 2; ++hand) {
      std::size_t i = ReplayFactorIndex(split, hand);
      auto perAtBat = [&](const double (KindSums::*field)[3][3], ReplayMeasure m) {
        double x = (a.*field)[split][hand], y = (b.*field)[split][hand];
        if (x > 0 && y > 0) out[m][i] = Factor(Rate(x, a.ab[split][hand]), Rate(y, b.ab[split][hand]), 3, 0.8, 1.2);
      };
      auto perHit = [&](const double (KindSums::*field)[3][3], ReplayMeasure m) {
        double x = (a.*field)[split][hand], y = (b.*field)[split][hand];
        if (x > 0 && y > 0) out[m][i] = Factor(Rate(x, a.h[split][hand]), Rate(y, b.h[split][hand]), 3, 0.7, 1.3);
      };
      perAtBat(&KindSums::h, kReplayHitMeasure);
      perAtBat(&KindSums::bb, kReplayWalkMeasure);
      perAtBat(&KindSums::k, kReplayStrikeoutMeasure);
      perAtBat(&KindSums::hbp, kReplayHitByPitchMeasure);
      perHit(&KindSums::d, kReplayDoubleMeasure);
      perHit(&KindSums::t, kReplayTripleMeasure);
      perHit(&KindSums::hr, kReplayHomeRunMeasure);
    }
  }
}

void SetFactors(const KindSums& a, const KindSums& b, CalibrationFactors& f) {
  f.StealAttemptFactor = f.StealSuccessFactor = 1;
  if (a.steals > 20 && b.steals > 20 && a.caught > 10) {
    f.StealAttemptFactor =
        Factor(Rate(a.steals + a.caught, a.atBats), Rate(b.steals + b.caught, b.atBats), 3, 0.5, 1.5);
    f.StealSuccessFactor =
        Factor(Rate(a.steals, a.steals + a.caught), Rate(b.steals, b.steals + b.caught), 3, 0.7, 1.3);
  }
  for (std::size_t pos = 7; pos <= 9; ++pos)
    if (a.chances[pos] > 100 && b.chances[pos] > 50)
      f.OutfieldPutoutFactors[pos] = Factor(Rate(a.chances[pos], a.atBats), Rate(b.chances[pos], b.atBats), 2, 0.6, 1.4);
  // The outfielders' throws that retired a runner: how often the league's did in its
  // real season against the replay's so far. Few replay assists are enough to tell,
  // so that a season short of them is corrected from its first weeks.
  if (a.outfieldAssists > 50 && b.outfieldAssists > 10)
    f.OutfieldAssistFactor =
        Factor(Rate(a.outfieldAssists, a.atBats), Rate(b.outfieldAssists, b.atBats), 2, 0.5, 2.0);
  if (a.gidp > 20 && b.gidp > 20) f.DoublePlayFactor = Factor(Rate(a.gidp, a.atBats), Rate(b.gidp, b.atBats), 4, 0.7, 1.3);
  ReplayFactors(a, b, f.Replay);
  for (std::size_t pos = 1; pos <= 9; ++pos) {
    if (a.chances[pos] > 100 && b.chances[pos] > 50 && a.errors[pos] > 0 && b.errors[pos] > 0)
      f.PositionErrorFactor[pos] =
          Factor(Rate(a.errors[pos], a.chances[pos]), Rate(b.errors[pos], b.chances[pos]), 3, 0.7, 1.3);
    if (a.games[pos] > 100 && b.games[pos] > 50 && a.doublePlays[pos] > 50 && b.doublePlays[pos] > 25)
      f.PositionDoublePlayFactor[pos] =
          Factor(Rate(a.doublePlays[pos], a.games[pos]), Rate(b.doublePlays[pos], b.games[pos]), 5, 0.7, 1.3);
  }
  // Every at-bat of the counted players, switch hitters' included.
  if (a.atBats > 1000 && b.atBats > 500 && a.sacHits > 0 && b.sacHits > 0)
    f.SacrificeHitFactor = Factor(Rate(a.sacHits, a.atBats), Rate(b.sacHits, b.atBats), 3, 0.5, 1.5);
  if (a.atBats > 1000 && b.atBats > 500 && a.sacFlies > 0 && b.sacFlies > 0)
    f.FlyBallFactor = Factor(Rate(a.sacFlies, a.atBats), Rate(b.sacFlies, b.atBats), 2, 0.5, 1.5);
}

}  // namespace

CalibrationFactors::CalibrationFactors() {
  for (auto& t : Replay) t.fill(1.0);
  PositionErrorFactor.fill(1.0);
  PositionDoublePlayFactor.fill(1.0);
  OutfieldPutoutFactors.fill(1.0);
}

void CalibrateFromPlayerFile(Program& p, const std::filesystem::path& playerFile, int calibrationLeague,
                             CalibrationFactors& f) {
  f.PositionDoublePlayFactor.fill(1.0);
  for (auto& t : f.Replay) t.fill(1.0);
  f.DoublePlayFactor = 1;
  f.PositionErrorFactor.fill(1.0);

  KindSums sums[kKinds + 1];
  const std::int64_t n = PlayerRecordCount(playerFile);
  if (n > 20) {
    // About one record in three: a random first record and a random stride.
    const std::int64_t step = RandomInt(p, 5);
    const std::int64_t first = RandomInt(p, 7);
    // A run of games keeps the player file in memory: its games read no file, and
    // decode each record once until the program writes the file.
    std::uint64_t state = 0;
    if (const Bytes* kept = KeptFileBytes(playerFile, state)) {
      TallyKeptRows(p, playerFile, *kept, state, n, step, first, calibrationLeague, sums);
    } else {
      TallyFileBytes(p, ReadWholeFile(playerFile), n, step, first, calibrationLeague, sums);
    }
  }
  SetFactors(sums[1], sums[2], f);
}

void CalibrateLeagueFactors(Program& p, int calibrationLeague) {
  GameState& g = *p.game;
  CalibrationFactors f;
  f.Replay = g.ReplayFactors;
  f.PositionErrorFactor = g.PositionErrorFactor;
  f.PositionDoublePlayFactor = g.PositionDoublePlayFactor;
  f.OutfieldPutoutFactors = g.OutfieldPutoutFactors;
  f.DoublePlayFactor = g.DoublePlayFactor;
  f.StealAttemptFactor = g.StealAttemptFactor;
  f.StealSuccessFactor = g.StealSuccessFactor;
  f.SacrificeHitFactor = g.SacrificeHitFactor;
  f.FlyBallFactor = g.FlyBallFactor;
  f.OutfieldAssistFactor = g.OutfieldAssistFactor;
  CalibrateFromPlayerFile(p, p.LeagueFile(kPlayerFileName), calibrationLeague, f);
  g.ReplayFactors = f.Replay;
  g.PositionErrorFactor = f.PositionErrorFactor;
  g.PositionDoublePlayFactor = f.PositionDoublePlayFactor;
  g.OutfieldPutoutFactors = f.OutfieldPutoutFactors;
  g.DoublePlayFactor = f.DoublePlayFactor;
  g.StealAttemptFactor = f.StealAttemptFactor;
  g.StealSuccessFactor = f.StealSuccessFactor;
  g.SacrificeHitFactor = f.SacrificeHitFactor;
  g.FlyBallFactor = f.FlyBallFactor;
  g.OutfieldAssistFactor = f.OutfieldAssistFactor;
}

}  // namespace bb

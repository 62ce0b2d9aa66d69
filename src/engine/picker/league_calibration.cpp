#include "engine/picker/league_calibration.h"

#include <algorithm>
#include <bit>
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
#include "records/player/player_tally_spans.h"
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

int HandOf(char bats) { return bats == 'L' ? 1 : bats == 'R' ? 2 : 0; }

// What one player adds to the sums of one kind: each product of his weight and one
// of his figures, made as the sums take it. A sum that takes more than one product
// of a player (the at-bats and sacrifices of both splits, the assists of positions
// 7..9) keeps each, added in the order of the splits and positions, so that adding
// the kept products gives the very doubles of multiplying and adding at once.
struct KindFigures {
  double gidp = 0, steals = 0, caught = 0;
  double atBats[2]{}, sacHits[2]{}, sacFlies[2]{};  // [split - 1]
  // [split - 1]: at-bats, hits, walks, strikeouts, doubles, triples, homers, hit batsmen.
  double byHand[2][8]{};
  double chances[9]{}, errors[9]{}, games[9]{}, doublePlays[9]{};  // [position - 1]
  double assists[3]{};                                           // positions 7..9
  // Bit (position - 1) set where any product of the position is not zero. Adding a
  // zero leaves a sum's bits as they were (a sum that starts at +0 is never -0), so
  // the positions a player never fielded are skipped.
  std::uint16_t positions = 0;
};

// What the tally takes of one player record: his team, his hand and his weighted
// figures of the real and the replay kinds.
struct TallyRow {
  std::int16_t team = 0;
  int hand = 0;  // 1 left, 2 right, 0 a switch hitter (no one hand to count under)
  // False when every product is zero (no replay at-bats against real ones): such a
  // row leaves every sum as it was.
  bool adds = true;
  KindFigures kinds[kKinds];  // [kind - 1]
};

TallyRow RowOf(const PlayerRecord& r) {
  TallyRow row;
  row.team = r.PlayerTeamNumber;
  row.hand = HandOf(r.Bats);
  const StatLine realLines[2] = {BlockLine(r.SplitBattingLines, 1, kRealKind), BlockLine(r.SplitBattingLines, 2, kRealKind)};
  const StatLine replayLines[2] = {BlockLine(r.SplitBattingLines, 1, kReplayKind),
                                   BlockLine(r.SplitBattingLines, 2, kReplayKind)};
  const int realAtBats = realLines[0].AtBats + realLines[1].AtBats;
  const int replayAtBats = replayLines[0].AtBats + replayLines[1].AtBats;
  // A player counts as much as he has played in the replay against his real season.
  const double w = realAtBats >= 1 ? double(replayAtBats) / realAtBats : 1;
  row.adds = w != 0;
  for (int kind = 1; kind <= kKinds; ++kind) {
    const auto k = static_cast<std::size_t>(kind - 1);
    KindFigures& x = row.kinds[k];
    const BattingExtraLine& e = r.BattingExtrasByKind[k];
    x.gidp = w * e.GroundedIntoDoublePlays;
    x.steals = w * e.StolenBases;
    x.caught = w * e.CaughtStealing;
    for (int split = 1; split <= 2; ++split) {
      const StatLine& l = kind == kRealKind ? realLines[split - 1] : replayLines[split - 1];
      const auto s = static_cast<std::size_t>(split - 1);
      x.atBats[s] = w * l.AtBats;
      x.sacHits[s] = w * l.SacrificeHits;
      x.sacFlies[s] = w * l.SacrificeFlies;
      double* h = x.byHand[s];
      h[0] = w * l.AtBats, h[1] = w * l.BaseHits, h[2] = w * l.BasesOnBalls, h[3] = w * l.Strikeouts;
      h[4] = w * l.Doubles, h[5] = w * l.Triples, h[6] = w * l.HomeRuns, h[7] = w * l.HitByPitch;
    }
    for (int pos = 1; pos <= 9; ++pos) {
      const FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, pos))];
      const auto i = static_cast<std::size_t>(pos - 1);
      x.chances[i] = w * (f.Putouts + f.Assists + f.FieldingErrors);
      x.errors[i] = w * f.FieldingErrors;
      x.games[i] = w * f.GamesAtPosition;
      x.doublePlays[i] = w * f.DoublePlaysTurned;
      if (pos >= 7) x.assists[pos - 7] = w * f.Assists;
      const bool any = x.chances[i] != 0 || x.errors[i] != 0 || x.games[i] != 0 || x.doublePlays[i] != 0 ||
                       (pos >= 7 && x.assists[pos - 7] != 0);
      if (any) x.positions = static_cast<std::uint16_t>(x.positions | (1u << i));
    }
  }
  return row;
}

// How many bytes of a record the tally reads (PlayerTallySpans).
std::size_t TallyBytes() {
  static const std::size_t n = [] {
    std::size_t sum = 0;
    for (const FieldSpan& s : PlayerTallySpans()) sum += s.width;
    return sum;
  }();
  return n;
}

// The rows of a kept player file's records. A row holds for as long as the bytes its
// record's tally reads stay as they were when it was made: at each new state of the
// kept bytes (the program's writes, a replacement, a read of another hand's change)
// a row is made again only when those bytes differ from the ones kept beside it.
struct KeptTallyRows {
  std::string file;
  std::vector<TallyRow> rows;            // by record number - 1
  std::vector<std::uint64_t> checkedIn;  // the state each row was last made or checked in; 0 none
  Bytes tallied;                         // each row's tallied bytes as it was made from
  PlayerRecord scratch;                  // each decode overwrites the last's fields
};

bool Counted(Program& p, const TallyRow& r, int calibrationLeague) {
  int team = r.team;
  int league = LeagueOfTeam(team);
  if (league != 0 && league != calibrationLeague) return false;
  if (team < 1 || team > kTeamNumberCapacity) return false;
  return p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse == 1;
}

void AddPlayer(const TallyRow& r, KindSums (&sums)[kKinds + 1]) {
  if (!r.adds) return;
  const int hand = r.hand;
  for (int kind = 1; kind <= kKinds; ++kind) {
    KindSums& s = sums[kind];
    const KindFigures& x = r.kinds[kind - 1];
    s.gidp += x.gidp;
    s.steals += x.steals;
    s.caught += x.caught;
    for (int split = 1; split <= 2; ++split) {
      const auto i = static_cast<std::size_t>(split - 1);
      s.atBats += x.atBats[i];
      s.sacHits += x.sacHits[i];
      s.sacFlies += x.sacFlies[i];
      if (hand == 0) continue;
      const double* h = x.byHand[i];
      s.ab[split][hand] += h[0];
      s.h[split][hand] += h[1];
      s.bb[split][hand] += h[2];
      s.k[split][hand] += h[3];
      s.d[split][hand] += h[4];
      s.t[split][hand] += h[5];
      s.hr[split][hand] += h[6];
      s.hbp[split][hand] += h[7];
    }
    // The positions in order, so the outfield assists go in as positions 7, 8, 9.
    for (unsigned left = x.positions; left != 0; left &= left - 1) {
      const auto i = static_cast<std::size_t>(std::countr_zero(left));
      s.chances[i + 1] += x.chances[i];
      s.errors[i + 1] += x.errors[i];
      s.games[i + 1] += x.games[i];
      s.doublePlays[i + 1] += x.doublePlays[i];
      if (i >= 6) s.outfieldAssists += x.assists[i - 6];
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

// Whether the bytes the tally reads of record `i` (whole within `file`) are those at
// `kept`; where they are not, they are copied there.
bool SameTalliedBytes(const Bytes& file, std::size_t i, std::uint8_t* kept) {
  const std::uint8_t* record = file.data() + i * kPlayerRecordLength;
  bool same = true;
  for (const FieldSpan& s : PlayerTallySpans()) {
    if (!(same && std::equal(record + s.offset, record + s.offset + s.width, kept))) {
      same = false;
      std::copy_n(record + s.offset, s.width, kept);
    }
    kept += s.width;
  }
  return same;
}

// The same pass over the rows kept for the kept bytes, making again the rows of the
// records whose bytes changed.
void TallyKeptRows(Program& p, const std::filesystem::path& playerFile, const Bytes& file, std::uint64_t state,
                   std::int64_t n, std::int64_t step, std::int64_t first, int calibrationLeague,
                   KindSums (&sums)[kKinds + 1]) {
  KeptTallyRows& kept = p.caches.Of<KeptTallyRows>(ProgramCache::kCalibrationRows);
  if (kept.file != playerFile.native()) {
    kept.file = playerFile.native();
    kept.checkedIn.assign(kept.checkedIn.size(), 0);
  }
  const auto records = static_cast<std::size_t>(n);
  if (kept.rows.size() < records) {
    kept.rows.resize(records);
    kept.checkedIn.resize(records, 0);
    kept.tallied.resize(records * TallyBytes());
  }
  for (std::int64_t r = first; r <= n; r += step) {
    const auto i = static_cast<std::size_t>(r - 1);
    if (kept.checkedIn[i] != state) {
      // A record the file cuts short is made again at every pass and never taken
      // as kept.
      const bool whole = (i + 1) * kPlayerRecordLength <= file.size();
      const bool same = whole && SameTalliedBytes(file, i, kept.tallied.data() + i * TallyBytes());
      if (kept.checkedIn[i] == 0 || !same) {
        DecodePlayerTallyFields(file, i * kPlayerRecordLength, kept.scratch);
        kept.rows[i] = RowOf(kept.scratch);
      }
      kept.checkedIn[i] = whole ? state : 0;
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

#include "store/catalog/era_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "program/program.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"

namespace bb {
namespace {

template <class IO, class R>
void MapEraRecord(IO& io, R& r) {
  io.Text(0, kEraLeagueNameWidth, r.EraLeagueName);
  io.I16(30, r.EraSeasonGames);
  // bytes 32..39 are reserved
  io.F64(40, r.EraHits);
  io.F64(48, r.EraDoubles);
  io.F64(56, r.EraTriples);
  io.F64(64, r.EraHomeRuns);
  io.F64(72, r.EraWalks);
  io.F64(80, r.EraStrikeouts);
  io.F64(88, r.EraHitByPitch);
  io.F64(96, r.EraSacrificeHits);
  io.F64(104, r.EraSacrificeFlies);
  io.F64(112, r.EraStolenBases);
  io.F64(120, r.EraDoublePlays);
  io.F64(128, r.EraErrors);
  io.F64(136, r.EraRunsPerGame);
  io.F64(144, r.EraEarnedRunAverage);
  io.F64(152, r.EraBattingAverage);
  io.F64(160, r.EraOnBasePercentage);
  io.F64(168, r.EraSluggingPercentage);
  // bytes 176..185 are reserved; 186..299 are never used
}

// No league average comes near this; a larger value can only be damage, and
// rounding it to an integer would overflow.
constexpr double kEraValueLimit = 1e6;

// A real that is not a number or is out of all range (a damaged file) would poison
// every rate built on it; it reads as 0 and the repairs below then fill it like any
// other gap.
void ZeroUnusable(EraRecord& r) {
  for (double* v : {&r.EraHits, &r.EraDoubles, &r.EraTriples, &r.EraHomeRuns, &r.EraWalks,
                    &r.EraStrikeouts, &r.EraHitByPitch, &r.EraSacrificeHits, &r.EraSacrificeFlies,
                    &r.EraStolenBases, &r.EraDoublePlays, &r.EraErrors, &r.EraRunsPerGame,
                    &r.EraEarnedRunAverage, &r.EraBattingAverage, &r.EraOnBasePercentage,
                    &r.EraSluggingPercentage}) {
    if (!std::isfinite(*v) || std::fabs(*v) > kEraValueLimit) *v = 0;
  }
}

double RoundTo3(double x) { return static_cast<double>(RoundHalfEven(x * 1000.0)) / 1000.0; }

std::filesystem::path EraFile(const Program& p) { return p.ProgramFile(kEraFileName); }

// One record's bytes into `out`, a buffer kept from record to record: the table is
// read and compared whole at every league load, and a buffer for each of its 4,500
// records cost more than their fields.
void EncodeInto(const EraRecord& record, Bytes& out) {
  out.assign(record.raw.begin(), record.raw.end());
  out.resize(kEraRecordLength, 0);
  ByteEncoder enc(out);
  MapEraRecord(enc, record);
}

Bytes EncodeWholeTable(const EraRecordTable& table) {
  Bytes out;
  out.reserve(static_cast<std::size_t>(kEraRecordCount) * kEraRecordLength);
  Bytes rec;
  for (int year = kEraFirstYear; year <= kEraLastYear; ++year) {
    for (int league = 1; league <= kEraLeagueCount; ++league) {
      EncodeInto(table(league, year), rec);
      out.insert(out.end(), rec.begin(), rec.end());
    }
  }
  return out;
}

// Whether `file` is what EncodeWholeTable would make of the table, found record by
// record without making the whole of it.
bool FileHoldsTable(const EraRecordTable& table, const Bytes& file) {
  if (file.size() != static_cast<std::size_t>(kEraRecordCount) * kEraRecordLength) return false;
  Bytes rec;
  auto at = file.begin();
  for (int year = kEraFirstYear; year <= kEraLastYear; ++year) {
    for (int league = 1; league <= kEraLeagueCount; ++league) {
      EncodeInto(table(league, year), rec);
      if (!std::equal(rec.begin(), rec.end(), at)) return false;
      at += static_cast<std::ptrdiff_t>(kEraRecordLength);
    }
  }
  return true;
}

// Every record the file reaches replaces its cell; a record cut short by the
// end of the file keeps the cell's own bytes where the file has none.
void ReadCells(EraRecordTable& table, const Bytes& file) {
  Bytes rec;
  for (int year = kEraFirstYear; year <= kEraLastYear; ++year) {
    for (int league = 1; league <= kEraLeagueCount; ++league) {
      std::size_t start = static_cast<std::size_t>(EraRecordNumber(league, year) - 1) * kEraRecordLength;
      if (start >= file.size()) return;
      EraRecord& cell = table(league, year);
      std::size_t n = std::min(kEraRecordLength, file.size() - start);
      const auto from = file.begin() + static_cast<std::ptrdiff_t>(start);
      if (n == kEraRecordLength) rec.assign(from, from + static_cast<std::ptrdiff_t>(n));
      else EncodeInto(cell, rec);
      std::copy_n(from, n, rec.begin());
      DecodeEraRecord(rec, cell);
      ZeroUnusable(cell);
    }
  }
}

// Error rates of recent seasons below 5 take the season before (a run of
// such seasons carries the last good value forward).
void RepairRecentErrorRates(EraRecordTable& t) {
  for (int year = 2010; year <= 2050; ++year) {
    for (int league = 1; league <= kEraLeagueCount; ++league) {
      if (t(league, year).EraErrors < 5) t(league, year).EraErrors = t(league, year - 1).EraErrors;
    }
  }
}

void DeriveAverages(EraRecord& r) {
  r.EraBattingAverage = RoundTo3(r.EraHits / 1000.0);
  double onBaseChances = 1000.0 + r.EraWalks + r.EraHitByPitch + r.EraSacrificeFlies;
  r.EraOnBasePercentage =
      onBaseChances > 0 ? RoundTo3((r.EraHits + r.EraWalks + r.EraHitByPitch) / onBaseChances) : 0.0;
  r.EraSluggingPercentage =
      RoundTo3((r.EraHits + r.EraDoubles + 2 * r.EraTriples + 3 * r.EraHomeRuns) / 1000.0);
}

// One cell; the cells of earlier seasons and of league 1 of this season are
// already done when it runs.
void RepairSeasonCell(EraRecordTable& t, int league, int year) {
  EraRecord& r = t(league, year);
  if (league == 1) r.EraLeagueName = "National";
  if (league == 2) r.EraLeagueName = "American";
  r.EraLeagueName.resize(kEraLeagueNameWidth, ' ');
  DeriveAverages(r);
  if (year >= kEraFirstYear + 1) {
    const EraRecord& first = t(1, year);
    if (r.EraStolenBases == 0) r.EraStolenBases = first.EraStolenBases;
    if (r.EraRunsPerGame < 1) r.EraRunsPerGame = first.EraRunsPerGame;
    const EraRecord& before = t(league, year - 1);
    if (r.EraStolenBases < 1) r.EraStolenBases = before.EraStolenBases;
    if (r.EraRunsPerGame < 2) r.EraRunsPerGame = before.EraRunsPerGame;
  }
  if (year < 1900) {
    if (r.EraStolenBases > 100) r.EraStolenBases = 0;
    // A strikeout rate above 100 of a league other than the two majors is taken for
    // bad data, but the old leagues' own rates were that high (the Association's of
    // 1884 to 1891, 104 to 123, the Union's of 1884, 159), and their players' lines
    // hold them: league 1's rate stands in only for one more than half again above it.
    if (league >= 3 && r.EraStrikeouts > 100 && r.EraStrikeouts > 1.5 * t(1, year).EraStrikeouts)
      r.EraStrikeouts = t(1, year).EraStrikeouts;
  }
}

// League 5 seasons that the shipped data lacks or got wrong. Columns in the order
// H, 2B, 3B, HR, W, K, HBP, SH, SB, E, GIDP, then runs and earned runs per game.
struct League5Row {
  int year;
  std::array<double, 13> v;
};
constexpr std::array<League5Row, 6> kLeague5FixedRows{{
    {1920, {250.5, 33.97, 11.4, 4.7, 91.1, 129.4, 8.6, 39.9, 27.2, 60.6, 17.1, 4.37, 3.34}},
    {1921, {269.9, 38.8, 15.4, 9.1, 81.5, 122.7, 11.4, 38.7, 33.3, 64.6, 19.2, 5.18, 4.07}},
    {1922, {274.5, 43.6, 13.6, 11.8, 86.5, 130.5, 8.2, 37.1, 30.4, 58.1, 18.5, 5.43, 4.47}},
    {1946, {263, 35.6, 12.3, 9.2, 97.7, 136.4, 6.5, 20.7, 17.9, 50.7, 21, 5.01, 4.05}},
    {1947, {271.9, 41.5, 12.8, 10, 99.3, 141.9, 8.4, 21.6, 22.2, 50, 20.5, 5.27, 4.06}},
    {1948, {264.5, 42.2, 14.1, 9, 95.6, 146.7, 7.9, 18.8, 20.4, 53.1, 20.4, 4.95, 3.68}},
}};

// Band totals of league 5: first and last year of the band, at-bats in thousands,
// team games, then H, 2B, 3B, HR, W, K, HBP, SH, SB, E, GIDP, runs, earned runs.
struct League5Band {
  int first, last;
  double atBatsThousands, teamGames;
  std::array<double, 13> totals;
};
constexpr std::array<League5Band, 5> kLeague5Bands{{
    {1915, 1920, 67.952, 2070,
     {17098, 2302, 764, 349, 6418, 8719, 585, 2547, 1966, 4926, 1334, 9268, 6732}},
    {1921, 1930, 315.044, 9401,
     {87799, 13287, 4578, 4126, 27454, 36083, 2202, 11362, 8492, 18306, 3700, 50342, 40016}},
    {1931, 1934, 61.37, 1868,
     {16477, 2431, 851, 548, 4965, 7906, 349, 174, 1218, 2985, 1052, 9048, 7048}},
    {1935, 1940, 86.287, 2588,
     {23641, 3592, 1235, 1214, 8009, 11704, 366, 2273, 1714, 4521, 1186, 14143, 11192}},
    {1941, 1948, 122.026, 3644,
     {32261, 4679, 1637, 1064, 11242, 16573, 719, 2372, 2202, 6331, 1863, 18039, 14231}},
}};

void SetLeague5Row(EraRecord& r, const std::array<double, 13>& v) {
  r.EraSeasonGames = 70;
  r.EraSacrificeFlies = 0;
  r.EraHits = v[0];
  r.EraDoubles = v[1];
  r.EraTriples = v[2];
  r.EraHomeRuns = v[3];
  r.EraWalks = v[4];
  r.EraStrikeouts = v[5];
  r.EraHitByPitch = v[6];
  r.EraSacrificeHits = v[7];
  r.EraStolenBases = v[8];
  r.EraErrors = v[9];
  r.EraDoublePlays = v[10];
  r.EraRunsPerGame = v[11];
  r.EraEarnedRunAverage = v[12];
}

void SetFixedRows(EraRecordTable& t, int firstYear) {
  for (const auto& row : kLeague5FixedRows) {
    if (row.year >= firstYear && row.year <= firstYear + 2) SetLeague5Row(t(5, row.year), row.v);
  }
}

// The league-5 repairs. The derived columns of these cells wait for the next load.
void RepairLeague5(EraRecordTable& t) {
  t(5, 1920).EraHitByPitch = 8.6;
  t(5, 1921).EraHitByPitch = 8.6;
  if (t(5, 1920).EraHits > 255) SetFixedRows(t, 1920);
  if (t(5, 1946).EraHits < 260) SetFixedRows(t, 1946);
  if (t(5, 1915).EraHits < 250) {
    for (int year = 1915; year <= 1945; ++year) {
      if ((year >= 1920 && year <= 1922) || (year >= 1934 && year <= 1938)) continue;
      for (const auto& band : kLeague5Bands) {
        if (year < band.first || year > band.last) continue;
        std::array<double, 13> v{};
        for (std::size_t i = 0; i < 11; ++i) v[i] = band.totals[i] / band.atBatsThousands;
        v[11] = band.totals[11] / band.teamGames;
        v[12] = band.totals[12] / band.teamGames;
        SetLeague5Row(t(5, year), v);
        break;
      }
    }
  }
}

void WriteTable(const Program& p, const Bytes& content) { WriteWholeFile(EraFile(p), content); }

}  // namespace

void DecodeEraRecord(const Bytes& bytes, EraRecord& record) {
  ByteDecoder dec(bytes);
  MapEraRecord(dec, record);
  record.raw = bytes;
  record.raw.resize(kEraRecordLength, 0);
}

Bytes EncodeEraRecord(const EraRecord& record) {
  Bytes out;
  EncodeInto(record, out);
  return out;
}

void LoadEraTable(Program& p) {
  EraRecordTable& t = p.era->EraTable;
  Bytes file = ReadWholeFile(EraFile(p));
  ReadCells(t, file);
  RepairRecentErrorRates(t);
  t(2, 1949).EraSeasonGames = 154;
  for (int year = kEraFirstYear; year <= kEraLastYear; ++year) {
    for (int league = 1; league <= kEraLeagueCount; ++league) RepairSeasonCell(t, league, year);
  }
  RepairLeague5(t);
  if (FileHoldsTable(t, file)) return;  // nothing to repair: the file already says all of it
  try {
    WriteTable(p, EncodeWholeTable(t));
  } catch (const std::exception&) {
    // The table in memory is complete; the next load tries the write again.
  }
}

void SaveEraTable(Program& p) { WriteTable(p, EncodeWholeTable(p.era->EraTable)); }

void SettleEraTable(Program& p) {
  SaveEraTable(p);
  for (int round = 0; round < 5; ++round) {
    Bytes before = ReadWholeFile(EraFile(p));
    LoadEraTable(p);
    if (EncodeWholeTable(p.era->EraTable) == before) return;
    SaveEraTable(p);  // the load could not write its repairs itself
  }
  throw std::runtime_error("the era table does not settle under its own load");
}

double EraRatio(double numerator, double denominator, double fallback) {
  if (denominator == 0 || !std::isfinite(denominator)) return fallback;
  double r = numerator / denominator;
  return std::isfinite(r) ? r : fallback;
}

}  // namespace bb

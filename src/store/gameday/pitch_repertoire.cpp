/*
 * Gives pitchers a specialty pitch and a fastball speed, from two name tables and from their
 * statistics. The tables are read from text files on first use and stay in the working set; rows
 * that do not parse are dropped. A pitch comes straight from the table or defaults to the
 * fastball, while a speed is estimated from era, results and workload unless the hard-thrower
 * table lists the name. SetPitchRepertoire should run before SetPitcherVelocity for the same
 * player, because the estimate reads his SpecialtyPitch.
 */
#include "store/gameday/pitch_repertoire.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "program/program.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/era_state.h"
#include "store/catalog/era_table.h"
#include "program/working_set.h"

namespace bb {
namespace {

// Upper case of an 8-bit (Windows-1252) text: ASCII letters and the accented letters.
std::string UpperName(std::string s) {
  for (char& ch : s) {
    // The unsigned copy matters where char is signed, as accented letters would otherwise compare
    // as negative. 0xF7 is the division sign and has no upper case; the letters from 0x9A to 0x9E
    // lie 16 above theirs, and 0xFF pairs with 0x9F.
    auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<unsigned char>(c - 32);
    else if (c == 0x9A || c == 0x9C || c == 0x9E) c = static_cast<unsigned char>(c - 16);
    else if (c == 0xFF) c = 0x9F;
    ch = static_cast<char>(c);
  }
  return s;
}

std::vector<std::string> TableLines(const Bytes& content) {
  std::vector<std::string> lines;
  std::string line;
  for (std::uint8_t b : content) {
    if (b == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (b != '\r') {
      line.push_back(static_cast<char>(b));
    }
  }
  // Keeps a last line that has no newline; for an empty file this is one empty line, which
  // ReadTable skips.
  lines.push_back(line);
  return lines;
}

// Returns at least one field, and a trailing bar adds an empty one: "A|B|" has three fields, so as
// a repertoire row it fails on its empty year.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = line.find('|', start);
    fields.push_back(Trim(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
    if (bar == std::string::npos) return fields;
    start = bar + 1;
  }
}

bool ParseWhole(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Checking the end pointer rejects text such as "1995x", which from_chars alone would accept as
  // 1995; empty and overflowing text fail through ec.
  return ec == std::errc() && ptr == end;
}

// The rows of a table file that parse: a non-empty key and `fieldCount` fields or
// (with an optional last field) one fewer.
template <class Row, class Parse>
std::vector<Row> ReadTable(const std::filesystem::path& file, Parse parse) {
  std::vector<Row> rows;
  for (const std::string& raw : TableLines(ReadWholeFile(file))) {
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    Row row;
    if (parse(Fields(line), row)) rows.push_back(row);
  }
  return rows;
}

bool ParseRepertoireRow(const std::vector<std::string>& f, PitchRepertoireRow& row) {
  if (f.size() < 2 || f.size() > 3 || f[0].empty() || f[1].empty()) return false;
  row.Key = f[0];
  // PitchCodeOf compares with upper-case names, so the pitch is raised here. The key keeps its
  // case and must match PitcherNameKey exactly.
  row.PitchName = UpperName(f[1]);
  row.FromYear = 0;
  return f.size() == 2 || ParseWhole(f[2], row.FromYear);
}

bool ParseHardThrowerRow(const std::vector<std::string>& f, HardThrowerRow& row) {
  if (f.size() != 2 || f[0].empty()) return false;
  row.Key = UpperName(f[0]);
  // A speed outside 50..110 drops the whole row, leaving that pitcher to the estimate.
  return ParseWhole(f[1], row.Speed) && row.Speed >= 50 && row.Speed <= 110;
}

void EnsurePitcherNameTables(Program& p) {
  if (!p.working->PitcherNameTablesLoaded) LoadPitcherNameTables(p);
}

bool ValidPlace(int slot, int rosterIndex) {
  return slot >= 1 && slot <= kSlotCount && rosterIndex >= 1 && rosterIndex <= kRosterPlaces;
}

// ---- The speed estimate, step by step.

int EraBaseSpeed(int year) {
  if (year < 1930) return 84;
  if (year < 1950) return 85;
  if (year < 1960) return 86;
  if (year < 1970) return 87;
  if (year < 1990) return 89;
  if (year < 2000) return 90;
  return 91;
}

// Damps the statistical adjustment for small samples: at 8 innings it counts half.
double InningsWeight(double ip) {
  if (ip <= 2) return 0.1;
  if (ip <= 5) return 0.3;
  if (ip <= 10) return 0.5;
  if (ip <= 20) return 0.7;
  if (ip <= 30) return 0.9;
  return 1.0;
}

// Striking out, walking and giving up hits more than his league all point to a
// harder thrower. A season without league rates leaves the era base as it is.
int StatisticalSpeed(const PlayerRecord& r, const EraRecordTable& era, int base, double ip) {
  StatLine against = CombinedLine(r.SplitPitchingLines, kRealKind);
  // Checked before the era row is looked up; the rate test further down keeps zeros out of the
  // divisions.
  bool known = r.StatYear >= 1876 && r.StatYear <= 2100 && r.StatLeague >= 1 && r.StatLeague <= 3;
  if (!known || against.AtBats <= 1) return base;
  const EraRecord& e = era(r.StatLeague, r.StatYear);
  if (e.EraStrikeouts <= 0 || e.EraWalks <= 0 || e.EraHits <= 0) return base;
  double w = InningsWeight(ip);
  double n = against.AtBats + 1.0;
  // The era rates are per 1000 at-bats. Strikeouts 20% above the league, walks 10% above and hits
  // 10% below give 2 + 0.5 - 0.5 at full weight, so a base of 91 becomes 93.
  double adjustment = 10 * w * ((against.Strikeouts / n) / (e.EraStrikeouts / 1000) - 1) +
                      5 * w * ((against.BasesOnBalls / n) / (e.EraWalks / 1000) - 1) +
                      5 * w * ((against.BaseHits / n) / (e.EraHits / 1000) - 1);
  adjustment = std::clamp(adjustment, -10.0, 10.0);
  return static_cast<int>(RoundHalfEven(base + adjustment));
}

int EraCap(int year) {
  if (year < 1920) return 90;
  if (year < 1930) return 91;
  if (year < 1940) return 92;
  if (year < 1950) return 93;
  if (year < 1960) return 94;
  if (year < 1970) return 95;
  return 100;
}

int AgeAdjusted(int v, int age) {
  // One mile per hour is lost past each threshold, so age 32 costs 2 and age 36 costs 4 before the
  // upper limits apply.
  for (int threshold : {29, 31, 33, 35})
    if (age > threshold) --v;
  if (age > 39) v = std::min(v, 95);
  if (age > 35) v = std::min(v, 96);
  return v;
}

const HardThrowerRow* FindHardThrower(const PlayerRecord& r, const std::vector<HardThrowerRow>& table) {
  std::string key = UpperName(PitcherNameKey(r));
  for (const HardThrowerRow& row : table)
    if (row.Key == key) return &row;
  return nullptr;
}

}  // namespace

int PitchCodeOf(const std::string& pitchName) {
  static const std::pair<const char*, int> kCodes[] = {
      {"CHANGE", 101}, {"CURVE", 102},  {"KNUCKLE", 103}, {"SCREW", 104},  {"SLIDER", 105},   {"SPIT", 106},
      {"CUTTER", 107}, {"SPLIT", 108}, {"SPLITTER", 108}, {"SINKER", 109}, {"FORKBALL", 110},
  };
  for (const auto& [name, code] : kCodes)
    if (pitchName == name) return code;
  // An unlisted name is taken as a fastball rather than reported.
  return kFastballCode;
}

void LoadPitcherNameTables(Program& p) {
  WorkingSet& w = *p.working;
  w.PitchRepertoireTable = ReadTable<PitchRepertoireRow>(p.ProgramFile(kPitchRepertoireFileName), ParseRepertoireRow);
  w.HardThrowerTable = ReadTable<HardThrowerRow>(p.ProgramFile(kHardThrowerFileName), ParseHardThrowerRow);
  // Set even when the tables came out empty, so later pitchers do not read the files again;
  // calling this function directly does reload them.
  w.PitcherNameTablesLoaded = true;
}

// There is no space after the comma, and table keys have to be written the same way.
std::string PitcherNameKey(const PlayerRecord& r) { return Trim(r.LastName) + "," + Trim(r.FirstName); }

int ChooseSpecialtyPitch(const PlayerRecord& r, const std::vector<PitchRepertoireRow>& table) {
  std::string key = PitcherNameKey(r);
  for (const PitchRepertoireRow& row : table) {
    if (row.Key != key) continue;
    // The first row with his key settles the matter: in a season before its FromYear he gets the
    // fastball, and later rows for the same key are not tried.
    if (row.FromYear != 0 && r.StatYear < row.FromYear) return kFastballCode;
    return PitchCodeOf(row.PitchName);
  }
  return kFastballCode;
}

// The steps are order-dependent, since each cap limits only what came before it. A right-hander of
// 2005, aged 32, with 60 innings in 70 games and a statistical speed of 94 goes up to 96, is
// capped at 94 as a short reliever and loses 2 for age, ending at 92.
int EstimateFastballSpeed(const PlayerRecord& r, const EraRecordTable& era, const std::vector<HardThrowerRow>& table) {
  const PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
  double ip = real.OutsPitched / 3.0;
  int v = StatisticalSpeed(r, era, EraBaseSpeed(r.StatYear), ip);

  if (ip < 10) v = std::min(v, 94);
  else if (ip < 20) v = std::min(v, 95);
  else if (ip < 30) v = std::min(v, 96);
  else if (ip < 40) v = std::min(v, 97);

  // The added game avoids dividing by zero: 60 innings in 70 games count as 60 / 71, about 0.85.
  double perGame = ip / (real.GamesPitched + 1);
  if (r.Throws == 'L') v -= perGame < 0.9 ? 2 : perGame < 1 ? 1 : 0;
  if (r.Throws == 'R') v += perGame < 1 ? 2 : perGame < 1.1 ? 1 : 0;

  if (r.SpecialtyPitch > kFastballCode) v -= 2;
  if (r.SpecialtyPitch == 101 || r.SpecialtyPitch == 103) v -= 1;

  if (perGame < 1) v = std::min(v, 94);
  else if (perGame < 1.05) v = std::min(v, 95);
  if (perGame > 0.6 && v < 85) v = 85;
  v = std::min(v, 98);

  // A listed speed replaces the whole estimate but still passes the era cap and the age steps: 103
  // for a 30-year-old in 2010 becomes 100, then 99.
  if (const HardThrowerRow* known = FindHardThrower(r, table)) v = known->Speed;
  v = std::min(v, EraCap(r.StatYear));
  v = std::clamp(AgeAdjusted(v, r.Age), 75, 100);
  // With no real games pitched there is nothing to estimate from, so he gets the minimum, even if
  // his name is listed.
  return real.GamesPitched == 0 ? 75 : v;
}

void SetPitchRepertoire(Program& p, int slot, int rosterIndex) {
  if (!ValidPlace(slot, rosterIndex)) return;
  EnsurePitcherNameTables(p);
  PlayerRecord& r = p.working->PlayerTable[slot][rosterIndex];
  r.SpecialtyPitch = static_cast<std::uint8_t>(ChooseSpecialtyPitch(r, p.working->PitchRepertoireTable));
}

void SetPitcherVelocity(Program& p, int slot, int rosterIndex) {
  if (!ValidPlace(slot, rosterIndex)) return;
  EnsurePitcherNameTables(p);
  PlayerRecord& r = p.working->PlayerTable[slot][rosterIndex];
  r.FastballSpeed = static_cast<std::uint8_t>(EstimateFastballSpeed(r, p.era->EraTable, p.working->HardThrowerTable));
}

}  // namespace bb

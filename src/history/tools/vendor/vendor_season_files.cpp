/*
 * Turns rows of the vendor's season files into fields of player records, and loads and saves the
 * vendor tools' settings. ReadSisFile yields the rows; the caller picks the record a row belongs
 * to and hands both to ApplySisStatisticsRow or ApplySisPlayersRow, which do no name matching of
 * their own. Those two walk the constant column tables and call each entry's store function with
 * the row's cell. The statistics stores all end in StoreVendorCount, whose "did not fit" answer
 * travels back as a list of column numbers.
 */
#include "history/tools/vendor/vendor_season_files.h"

#include <algorithm>
#include <climits>

#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

namespace {

// These helpers return references into the record, not copies, because the column macros use the
// result as the target of a store.
BattingExtraLine& RealExtras(PlayerRecord& r) { return r.BattingExtrasByKind[0]; }
PitchingTotalsLine& RealTotals(PlayerRecord& r) { return r.PitchingTotals[0]; }
FieldingLine& RealLineAt(PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
}

// The empty test must come first: front() on an empty string_view is undefined.
char FirstCharacter(std::string_view text) { return text.empty() ? ' ' : text.front(); }

}  // namespace

// The expression is pasted into a lambda whose parameter is named r, so a table row has to spell
// its record that way. The lambda captures nothing, which lets it convert to the plain function
// pointer in the table. The field's own type picks the 8-bit or 16-bit StoreVendorCount; a field
// of another type does not bind to either reference.
#define BB_SIS_RECORD(col, what, expr) \
  SisRecordColumn { col, what, [](PlayerRecord& r, double v) { return StoreVendorCount(expr, v); } }
// Here the third argument is a bare member name of StatLine, not an expression; which line it
// lands in is decided by the caller.
#define BB_SIS_LINE(col, what, field) \
  SisLineColumn { col, what, [](StatLine& s, double v) { return StoreVendorCount(s.field, v); } }
#define BB_SIS_FIELD(col, what, field) \
  SisFieldingColumn { col, what, [](PlayerRecord& r, int pos, double v) { return StoreVendorCount(RealLineAt(r, pos).field, v); } }

// Column numbers count from 1 and belong to this file alone: 18 is runs here but home runs allowed
// in the pitching table. Columns without an entry, such as 15 to 17 and 28, are read with the row
// and ignored. The array size is spelled out in the header too, so adding a row means changing
// both.
const std::array<SisRecordColumn, 17> kSisBattingColumns{{
    BB_SIS_RECORD(9, "games", RealExtras(r).GamesPlayed),
    BB_SIS_RECORD(10, "at-bats", r.CombinedBattingLine.AtBats),
    BB_SIS_RECORD(11, "hits", r.CombinedBattingLine.BaseHits),
    BB_SIS_RECORD(12, "doubles", r.CombinedBattingLine.Doubles),
    BB_SIS_RECORD(13, "triples", r.CombinedBattingLine.Triples),
    BB_SIS_RECORD(14, "home runs", r.CombinedBattingLine.HomeRuns),
    BB_SIS_RECORD(18, "runs", RealExtras(r).BatterRuns),
    BB_SIS_RECORD(19, "runs batted in", r.CombinedBattingLine.RunsBattedIn),
    BB_SIS_RECORD(20, "walks", r.CombinedBattingLine.BasesOnBalls),
    BB_SIS_RECORD(21, "intentional walks", r.CombinedBattingLine.IntentionalWalks),
    BB_SIS_RECORD(22, "strikeouts", r.CombinedBattingLine.Strikeouts),
    BB_SIS_RECORD(23, "hit by pitch", r.CombinedBattingLine.HitByPitch),
    BB_SIS_RECORD(24, "sacrifice hits", r.CombinedBattingLine.SacrificeHits),
    BB_SIS_RECORD(25, "sacrifice flies", r.CombinedBattingLine.SacrificeFlies),
    BB_SIS_RECORD(26, "stolen bases", RealExtras(r).StolenBases),
    BB_SIS_RECORD(27, "caught stealing", RealExtras(r).CaughtStealing),
    BB_SIS_RECORD(29, "grounded into double plays", RealExtras(r).GroundedIntoDoublePlays),
}};

// One row feeds two places: what the batters did goes to the combined pitching line, the pitcher's
// own totals to RealTotals. Innings are stored as outs, so that column needs its own store instead
// of the macro.
const std::array<SisRecordColumn, 24> kSisPitchingColumns{{
    BB_SIS_RECORD(9, "games", RealTotals(r).GamesPitched),
    BB_SIS_RECORD(10, "games started", RealTotals(r).GamesStarted),
    BB_SIS_RECORD(11, "complete games", RealTotals(r).CompleteGames),
    BB_SIS_RECORD(12, "games finished", RealTotals(r).GamesFinished),
    SisRecordColumn{13, "innings pitched (decimal)",
                    [](PlayerRecord& r, double v) { return StoreVendorCount(RealTotals(r).OutsPitched, SisOutsFromInnings(v)); }},
    BB_SIS_RECORD(14, "batters faced", RealTotals(r).BattersFaced),
    BB_SIS_RECORD(15, "hits allowed", r.CombinedPitchingLine.BaseHits),
    BB_SIS_RECORD(16, "runs allowed", RealTotals(r).PitcherRunsAllowed),
    BB_SIS_RECORD(17, "earned runs", RealTotals(r).EarnedRuns),
    BB_SIS_RECORD(18, "home runs allowed", r.CombinedPitchingLine.HomeRuns),
    BB_SIS_RECORD(19, "sacrifice hits allowed", r.CombinedPitchingLine.SacrificeHits),
    BB_SIS_RECORD(20, "sacrifice flies allowed", r.CombinedPitchingLine.SacrificeFlies),
    BB_SIS_RECORD(21, "hit batsmen", r.CombinedPitchingLine.HitByPitch),
    BB_SIS_RECORD(22, "walks", r.CombinedPitchingLine.BasesOnBalls),
    BB_SIS_RECORD(23, "intentional walks", r.CombinedPitchingLine.IntentionalWalks),
    BB_SIS_RECORD(24, "strikeouts", r.CombinedPitchingLine.Strikeouts),
    BB_SIS_RECORD(25, "wild pitches", RealTotals(r).WildPitches),
    BB_SIS_RECORD(26, "balks", RealTotals(r).Balks),
    BB_SIS_RECORD(27, "wins", RealTotals(r).Wins),
    BB_SIS_RECORD(28, "losses", RealTotals(r).Losses),
    BB_SIS_RECORD(30, "shutouts", RealTotals(r).Shutouts),
    BB_SIS_RECORD(31, "saves", RealTotals(r).Saves),
    BB_SIS_RECORD(32, "save opportunities", RealTotals(r).SaveOpportunities),
    BB_SIS_RECORD(33, "holds", RealTotals(r).Holds),
}};

// Both split files share this table, since their columns agree; only the block that receives the
// line differs.
const std::array<SisLineColumn, 11> kSisSplitColumns{{
    BB_SIS_LINE(12, "at-bats", AtBats),
    BB_SIS_LINE(13, "hits", BaseHits),
    BB_SIS_LINE(14, "doubles", Doubles),
    BB_SIS_LINE(15, "triples", Triples),
    BB_SIS_LINE(16, "home runs", HomeRuns),
    BB_SIS_LINE(17, "runs batted in", RunsBattedIn),
    BB_SIS_LINE(18, "walks", BasesOnBalls),
    BB_SIS_LINE(19, "strikeouts", Strikeouts),
    BB_SIS_LINE(20, "hit by pitch", HitByPitch),
    BB_SIS_LINE(21, "sacrifice hits", SacrificeHits),
    BB_SIS_LINE(22, "sacrifice flies", SacrificeFlies),
}};

const std::array<SisFieldingColumn, 8> kSisFieldingColumns{{
    BB_SIS_FIELD(10, "games", GamesAtPosition),
    BB_SIS_FIELD(11, "games started", GamesStartedAtPosition),
    SisFieldingColumn{12, "innings (decimal)",
                      [](PlayerRecord& r, int pos, double v) {
                        // This array is indexed directly by position less one, so position 1 is
                        // element 0; the other fielding fields go through FieldingIndex. A
                        // position outside 1..9 must be stopped before it gets here.
                        return StoreVendorCount(r.RealInningsAtPosition[static_cast<std::size_t>(pos - 1)], SisWholeInnings(v));
                      }},
    BB_SIS_FIELD(13, "putouts", Putouts),
    BB_SIS_FIELD(14, "assists", Assists),
    BB_SIS_FIELD(15, "errors", FieldingErrors),
    BB_SIS_FIELD(16, "double plays", DoublePlaysTurned),
    SisFieldingColumn{19, "passed balls (catchers)",
                      [](PlayerRecord& r, int pos, double v) { return pos == 2 && StoreVendorCount(r.PassedBalls[0], v); }},
}};

#undef BB_SIS_RECORD
#undef BB_SIS_LINE
#undef BB_SIS_FIELD

const std::array<SisPlayersColumn, 5> kSisPlayersColumns{{
    {4, "height in inches", [](PlayerRecord&, PlayerExtraRecord& x, std::string_view t) {
       SetHeightFromInches(x, LeadingNumber(t));
     }},
    {5, "weight", [](PlayerRecord&, PlayerExtraRecord& x, std::string_view t) {
       StoreVendorCount(x.Weight, LeadingNumber(t));
     }},
    {6, "bats", [](PlayerRecord& r, PlayerExtraRecord&, std::string_view t) { r.Bats = SisBats(t); }},
    {7, "throws", [](PlayerRecord& r, PlayerExtraRecord&, std::string_view t) { r.Throws = FirstCharacter(t); }},
    {9, "role: B batter, P pitcher, else both", [](PlayerRecord& r, PlayerExtraRecord&, std::string_view t) {
       // The two tests are independent: "P" sets only the pitchers' flag, "B" only the batters',
       // and any other text, a blank included, sets both. Flags are only ever set here, so one
       // already set in the record stays set.
       if (t != "P") r.ListWithBatters = 1;
       if (t != "B") r.ListWithPitchers = 1;
     }},
}};

// The enum value is used as the index, so kSisFiles must keep the order of SisFile.
const SisFileInfo& SisInfoOf(SisFile file) { return kSisFiles[static_cast<std::size_t>(file)]; }

std::string SisFileName(SisFile file, int year) {
  return std::string(SisInfoOf(file).baseName) + std::to_string(year) + ".csv";
}

// The fraction is a true decimal part of an inning, not a count of outs: 6.33 gives 18.99 + 0.5 =
// 19.49, so 19 outs, while 6.1 gives 18.8, so 18.
int SisOutsFromInnings(double innings) { return static_cast<int>(IntFloor(3 * innings + 0.5)); }
int SisWholeInnings(double innings) { return static_cast<int>(IntFloor(innings + 0.5)); }
int SisSplitOf(std::string_view text) { return text == "Vs R" ? 2 : 1; }

char SisBats(std::string_view text) {
  const char c = FirstCharacter(text);
  return c == 'B' ? 'S' : c;
}

// Feet are the whole twelves and inches the remainder: 74 gives 6 feet, then 74 - 72 = 2 inches.
// The remainder is taken from the feet as stored, after the clamp.
void SetHeightFromInches(PlayerExtraRecord& x, double inches) {
  const long long whole = IntFloor(inches / 12);
  x.HeightFeet = ClampToByte(whole);
  x.HeightInches = ClampToByte(RoundHalfEven(inches - 12.0 * static_cast<double>(x.HeightFeet)));
}

SisFileRows ReadSisFile(const std::filesystem::path& file, std::size_t columns) {
  SisFileRows out;
  std::optional<CsvItemReader> reader = CsvItemReader::OpenFile(file);
  if (!reader) return out;
  out.found = true;
  CsvRecord header;
  // The header has to be consumed with the same item count as a data row. Rows are not found by
  // line ends, so a wrong count here would shift every cell after it.
  if (!reader->ReadRecord(columns, header, CsvItemReader::ItemRead::Unconditional)) {
    out.cutShort = reader->CutShort();
    return out;
  }
  CsvRecord row;
  while (reader->ReadRecord(columns, row, CsvItemReader::ItemRead::Unconditional)) out.rows.push_back(row);
  // ReadRecord returns false both at a clean end and inside a row, so only this question, asked
  // after the loop, tells them apart.
  out.cutShort = reader->CutShort();
  return out;
}

// Each store overwrites its field and adds nothing up, so when several rows are applied to one
// record, the last one wins column by column. The returned columns are in table order.
std::vector<std::size_t> ApplySisStatisticsRow(SisFile file, const CsvRecord& row, PlayerRecord& r) {
  std::vector<std::size_t> saturated;
  auto note = [&](bool did, std::size_t column) {
    if (did) saturated.push_back(column);
  };
  switch (file) {
    case SisFile::Batting:
      for (const SisRecordColumn& c : kSisBattingColumns) note(c.store(r, row.Number(c.column)), c.column);
      break;
    case SisFile::Pitching:
      for (const SisRecordColumn& c : kSisPitchingColumns) note(c.store(r, row.Number(c.column)), c.column);
      break;
    case SisFile::BattingLR:
    case SisFile::PitchingLR: {
      StatBlock& block = file == SisFile::BattingLR ? r.SplitBattingLines : r.SplitPitchingLines;
      StatLine& line = BlockLine(block, SisSplitOf(row.Text(kSisSplitColumn)), kRealKind);
      for (const SisLineColumn& c : kSisSplitColumns) note(c.store(line, row.Number(c.column)), c.column);
      break;
    }
    case SisFile::Fielding: {
      const double position = row.Number(kSisPositionColumn);
      // The range is tested before the cast, so a number too large for int never reaches it; the
      // last test turns away fractions such as 2.5.
      if (position < 1 || position > 9 || position != static_cast<int>(position)) break;
      for (const SisFieldingColumn& c : kSisFieldingColumns)
        note(c.store(r, static_cast<int>(position), row.Number(c.column)), c.column);
      break;
    }
    // Biography rows also need the second record, which this function does not get;
    // ApplySisPlayersRow takes them.
    case SisFile::Players: break;
  }
  return saturated;
}

void ApplySisPlayersRow(const CsvRecord& row, PlayerRecord& r, PlayerExtraRecord& x) {
  for (const SisPlayersColumn& c : kSisPlayersColumns) c.store(r, x, row.Text(c.column));
}

// Conversion comes before the cut because the width counts bytes of the stored text: "ñ" is two
// bytes in UTF-8 but one in code page 1252, and cutting first could split it. Shorter text is
// returned unpadded.
std::string VendorFieldText(std::string_view text, std::size_t width) {
  std::string s = Utf8ToCp1252(text);
  if (s.size() > width) s.resize(width);
  return s;
}

// The comparison is with the rounded number, so rounding alone is not reported: 254.6 stores 255
// and returns false, while 300 stores 255 and returns true.
bool StoreVendorCount(std::uint8_t& field, double v) {
  const long long whole = RoundHalfEven(v);
  field = ClampToByte(whole);
  return field != whole;
}

bool StoreVendorCount(std::int16_t& field, double v) {
  const long long whole = RoundHalfEven(v);
  field = ClampToInt16(whole);
  return field != whole;
}

void AvailableAllSeason(PlayerRecord& r) {
  r.AvailableFromMonth = 1;
  r.AvailableFromDay = 1;
  r.AvailableToMonth = 12;
  r.AvailableToDay = 31;
  r.InactiveStartMonth.fill(0);
  r.InactiveStartDay.fill(0);
  r.InactiveStopMonth.fill(0);
  r.InactiveStopDay.fill(0);
}

std::string BarePhotoFile(std::string_view stem) {
  std::string s;
  for (char c : stem)
    if (c != '/' && c != '\\' && c != ':') s += c;
  // Runs after the separators are gone, since removing them can bring two dots together: "A./.B"
  // becomes "A..B", then "AB". The search restarts from the beginning after each erase, so "...."
  // is emptied in two passes.
  for (std::size_t at = s.find(".."); at != std::string::npos; at = s.find("..")) s.erase(at, 2);
  s += ".jpg";
  return IsBareName(s) ? s : std::string();
}

VendorToolSettings LoadVendorToolSettings(const Program& p) {
  VendorToolSettings s;
  std::optional<CsvItemReader> reader = CsvItemReader::OpenFile(p.DataRoot() / kVendorToolSettingsFile);
  if (!reader) return s;
  CsvRecord line;
  while (reader->ReadRecord(2, line)) {
    // A key with an empty value keeps its default instead of being read as a number.
    if (line.Text(2).empty()) continue;
    // Unknown keys are ignored, and a key that appears twice takes its later value. Fractions are
    // floored and the result is clamped before the narrowing cast, so 5000000000 becomes
    // 2147483647.
    for (const VendorToolSettingInfo& info : kVendorToolSettingInfo)
      if (line.Text(1) == info.key) s.*info.field = static_cast<int>(std::clamp<long long>(IntFloor(line.Number(2)), INT32_MIN, INT32_MAX));
  }
  return s;
}

bool SaveVendorToolSettings(const Program& p, const VendorToolSettings& s) {
  // The text is built from the same table the loader searches, so a setting added there is both
  // written and read. The whole file is replaced, and lines with other keys are not carried over.
  std::string text;
  for (const VendorToolSettingInfo& info : kVendorToolSettingInfo)
    text += std::string(info.key) + "," + std::to_string(s.*info.field) + "\r\n";
  // Any exception from the write becomes a false return, so the caller has to check the result to
  // learn of a failure.
  try {
    WriteWholeFile(p.DataRoot() / kVendorToolSettingsFile, Bytes(text.begin(), text.end()));
  } catch (...) {
    return false;
  }
  return true;
}

}  // namespace bb

// The builder's inputs: the people, batting, pitching and fielding tables, the
// outfield split by field, the player catalog (its names corrected in place) and the
// newest season taken from it, all indexed once so that no person's step scans a
// whole table.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "history/tools/career_slices/career_slice_steps.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "store/journal/journal.h"

namespace bb {

namespace fs = std::filesystem;

// Folds case by code page 1252, the encoding LoadCareerSliceInputs converts the people table's
// names to, so accented letters fold as well as plain ones.
std::string SliceUpper(std::string s) { return UpperCp1252(std::move(s)); }

namespace {

// getline yields no item after a closing bar, so the empty last item is added by hand: "team|X|"
// gives three items, the last one empty. An empty line gives no items at all, so callers must not
// index the result before ruling that out.
std::vector<std::string> SplitBars(const std::string& line) {
  std::vector<std::string> out;
  std::string item;
  std::istringstream s(line);
  while (std::getline(s, item, '|')) out.push_back(Trim(item));
  if (!line.empty() && line.back() == '|') out.emplace_back();
  return out;
}

bool SameSliceName(const std::string& a, const std::string& b) { return SliceUpper(Trim(a)) == SliceUpper(Trim(b)); }

// The catalog index is both filled and searched through this key, so case and padding cannot part
// the two: 1950 and " Smith " give "1950|SMITH".
std::string YearNameKey(int year, const std::string& lastName) {
  return std::to_string(year) + '|' + SliceUpper(Trim(lastName));
}

void SliceProblem(std::string* problem, std::string text) {
  if (problem) *problem = std::move(text);
}

// The birth-year test of the looser matches: the record's implied birth year within
// one year of the row's.
bool BornWithinAYear(const PlayerRecord& r, const SlicePerson& person) {
  const long long born = std::llabs(static_cast<long long>(LeadingNumber(person.birthYear)));
  // At age 30 in 1950 the record implies a birth in 1920: a row with 1919 or 1921 passes, one with
  // 1918 gives a difference of 2 and fails.
  return std::llabs(static_cast<long long>(r.Age) - (r.StatYear - born)) <= 1;
}

// A blank hand becomes an empty string, the form a trimmed blank field of the people row has, so
// the two compare equal.
std::string Hand(char c) { return Trim(std::string(1, c)); }

}  // namespace

// Each row is a kind followed by its fields, parted by bars. The first row that fits no kind ends
// the parse, with `out` keeping what was read before it. A later row with the same key replaces
// the earlier one.
bool ParseCareerSliceSpecialCases(const std::string& text, CareerSliceSpecialCases& out, std::string* problem) {
  out = {};
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto bad = [&](const std::string& why) {
    SliceProblem(problem, "line " + std::to_string(number) + ": " + why);
    return false;
  };
  while (std::getline(in, line)) {
    // Blank lines and remarks are counted too, so that the number in a problem text is the line's
    // place in the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const std::vector<std::string> f = SplitBars(trimmed);
    const std::string& kind = f[0];
    // The count includes the kind itself and must be exact. A known kind with a field too many or
    // too few falls through to the last branch and is reported like an unknown one.
    auto need = [&](std::size_t n) { return f.size() == n; };
    auto number_at = [&](std::size_t i) { return LeadingNumber(f[i]); };
    if (kind == "catalog-first" && need(4)) {
      out.catalogFirstName[{f[1], f[2]}] = f[3];
    } else if (kind == "catalog-last" && need(3)) {
      // This key is the whole name, "first last" with one space, as CorrectCatalogNames builds it,
      // whereas the catalog-first key is the pair of last and first name.
      out.catalogLastName[f[1]] = f[2];
    } else if (kind == "people-last" && need(3)) {
      out.peopleLastName[f[1]] = f[2];
    } else if (kind == "two-way" && need(2)) {
      out.twoWaySurnames.insert(f[1]);
    } else if (kind == "workload" && need(3)) {
      out.workloadBoost[f[1]] = number_at(2);
    } else if (kind == "team" && need(3)) {
      out.teamFallback[f[1]] = f[2];
    } else if (kind == "batting" && need(7)) {
      std::array<int, 5> d{};
      for (std::size_t i = 0; i < 5; ++i) d[i] = static_cast<int>(number_at(i + 2));
      out.battingAdjustment[f[1]] = d;
    } else if (kind == "pitching-factor" && need(3)) {
      out.pitchingMultiplier[f[1]] = number_at(2);
    } else if (kind == "pitching-line" && need(16)) {
      // Sixteen fields are the kind, the key and fourteen numbers, which keep their order from the
      // row.
      std::array<int, 14> v{};
      for (std::size_t i = 0; i < 14; ++i) v[i] = static_cast<int>(number_at(i + 2));
      out.fixedPitchingLine[f[1]] = v;
    } else if (kind == "shortstop-range" && need(3)) {
      out.shortstopRange[f[1]] = static_cast<int>(number_at(2));
    } else {
      return bad("\"" + trimmed + "\" is not a special case row");
    }
  }
  return true;
}

// Expects trimmed fields, since the hands are compared as single letters. A "B" becomes "S", and a
// hand that is blank or unknown becomes "R", so later matches meet only L, R and S for batting and
// L or R for throwing.
void CleanPersonRow(SlicePerson& person) {
  const std::string bats = person.bats;
  if (bats == "B") person.bats = "S";
  else if (bats != "L" && bats != "R" && bats != "S") person.bats = "R";
  if (person.throws != "L" && person.throws != "R") person.throws = "R";
  std::string& first = person.firstName;
  // Closes up spaced initials: "J. D." becomes "J.D.". Whatever follows the fifth character is
  // dropped with the space.
  if (first.size() >= 5 && first[1] == '.' && first[2] == ' ' && first[4] == '.')
    first = first.substr(0, 2) + first.substr(3, 2);
}

// Both tables are searched with the names as they stood on entry, so a corrected first name
// doesn't change the key of the last-name search. The result tells the caller whether the record
// has to be written back.
bool CorrectCatalogNames(const CareerSliceSpecialCases& special, PlayerRecord& record) {
  bool changed = false;
  const std::string last = Trim(record.LastName), first = Trim(record.FirstName);
  if (auto it = special.catalogFirstName.find({last, first}); it != special.catalogFirstName.end()) {
    record.FirstName = it->second;
    changed = true;
  }
  if (auto it = special.catalogLastName.find(first + " " + last); it != special.catalogLastName.end()) {
    record.LastName = it->second;
    changed = true;
  }
  return changed;
}

// Keeps just the fields the slices need, with names trimmed, so that the whole catalog can stay in
// memory without its full records.
SliceCatalogEntry CatalogEntryOf(const PlayerRecord& r) {
  SliceCatalogEntry e;
  e.lastName = Trim(r.LastName);
  e.firstName = Trim(r.FirstName);
  e.bats = r.Bats;
  e.throws = r.Throws;
  e.age = r.Age;
  e.year = r.StatYear;
  e.park = r.StatParkNumber;
  e.range = r.FieldingRange;
  e.passedBallRate = r.PassedBallRate;
  e.catcherArm = r.CatcherArm;
  e.outfieldArm = r.OutfieldArm;
  // Positions count from 1 and slots from 0: the shortstop, position 6, is in slot 5.
  for (int pos = 1; pos <= 9; ++pos)
    e.games[static_cast<std::size_t>(pos - 1)] = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
  e.team = Trim(r.OriginalTeam);
  return e;
}

// Gives each newest-season record a person, found or added, then appends his batting and pitching
// in the layout of the table rows. It must run after the tables are loaded and before
// IndexCareerSliceInputs, which would otherwise miss the new rows. The records passed in may have
// their last names shortened.
void AddNewestSeason(CareerSliceInputs& in, std::vector<PlayerRecord>& newest) {
  // People by upper-cased last name, rows ascending; each search walks them from the
  // last so that the highest matching row wins.
  std::unordered_map<std::string, std::vector<std::size_t>> byLast;
  // Row numbers are kept, not pointers, because adding a person below can move the whole vector.
  for (std::size_t i = 0; i < in.people.size(); ++i) byLast[SliceUpper(Trim(in.people[i].lastName))].push_back(i);
  // Every search starts from the rows sharing the record's last name, so even the looser tests,
  // which ignore the first name, cannot cross to another surname. It returns -1 when no row fits.
  auto search = [&](const PlayerRecord& r, auto&& matches) -> long long {
    auto it = byLast.find(SliceUpper(Trim(r.LastName)));
    if (it == byLast.end()) return -1;
    for (auto row = it->second.rbegin(); row != it->second.rend(); ++row)
      if (matches(in.people[*row])) return static_cast<long long>(*row);
    return -1;
  };
  for (PlayerRecord& r : newest) {
    // Holds the record by reference, so the second search with it, after a suffix has been cut
    // off, tests the shortened name.
    auto full = [&](const SlicePerson& q) {
      return SameSliceName(q.firstName, r.FirstName) && SameSliceName(q.lastName, r.LastName) && Trim(q.bats) == Hand(r.Bats) &&
             Trim(q.throws) == Hand(r.Throws);
    };
    long long row = search(r, full);
    if (row < 0) {
      const std::string last = Trim(r.LastName);
      const std::string tail = last.size() >= 3 ? last.substr(last.size() - 3) : last;
      if (tail == "Jr." || tail == "Sr." || tail == "III") {
        // Four characters go, the suffix and the space before it: "Smith Jr." becomes "Smith". The
        // short name stays in the record, for the looser searches and for a person added below.
        r.LastName = r.LastName.size() >= 4 ? TrimRight(r.LastName).substr(0, TrimRight(r.LastName).size() - 4) : "";
        row = search(r, full);
      }
    }
    // CleanPersonRow leaves only L or R as the throwing hand of a table row, so a record with 'S'
    // there could match none of them by that hand. Its batting hand is compared instead.
    if (row < 0 && r.Throws == 'S')
      row = search(r, [&](const SlicePerson& q) { return Trim(q.bats) == Hand(r.Bats) && BornWithinAYear(r, q); });
    if (row < 0 && r.Throws != 'S')
      row = search(r, [&](const SlicePerson& q) { return Trim(q.throws) == Hand(r.Throws) && BornWithinAYear(r, q); });
    if (row < 0) {
      SlicePerson added;
      // The made-up id joins the last and first names, each padded or cut to 15 characters, the
      // age and both hands.
      added.id = PadRight(r.LastName, 15).substr(0, 15) + PadRight(r.FirstName, 15).substr(0, 15) +
                 SignedText(static_cast<long long>(r.Age)) + r.Bats + r.Throws;
      added.birthYear = SignedText(static_cast<long long>(r.StatYear - r.Age));
      added.firstName = Trim(r.FirstName);
      added.lastName = Trim(r.LastName);
      added.givenName = added.lastName;
      added.bats = Hand(r.Bats);
      added.throws = Hand(r.Throws);
      in.people.push_back(added);
      row = static_cast<long long>(in.people.size() - 1);
      // The new person is listed at once, so that a second record of the same man with the same
      // hands finds this row and shares its id.
      byLast[SliceUpper(added.lastName)].push_back(in.people.size() - 1);
    }
    const std::string& id = in.people[static_cast<std::size_t>(row)].id;
    const StatLine& b = r.CombinedBattingLine;
    const BattingExtraLine& x = r.BattingExtrasByKind[0];
    // The sum approximates plate appearances. A player who never came to bat gets no batting row,
    // though he may still get a pitching row below.
    if (b.AtBats + b.BasesOnBalls + b.HitByPitch + b.SacrificeHits + b.SacrificeFlies > 0) {
      LahmanStatRow row6;
      row6.playerId = id;
      row6.year = r.StatYear;
      // The order is that of the batting table's columns from item 6 on: games go to item 6,
      // at-bats to 7, and the double plays grounded into end at 22. Moving a value here would
      // shift it into another statistic.
      const int values[] = {x.GamesPlayed, b.AtBats, x.BatterRuns, b.BaseHits, b.Doubles, b.Triples,
                            b.HomeRuns, b.RunsBattedIn, x.StolenBases, x.CaughtStealing, b.BasesOnBalls,
                            b.Strikeouts, b.IntentionalWalks, b.HitByPitch, b.SacrificeHits, b.SacrificeFlies,
                            x.GroundedIntoDoublePlays};
      for (std::size_t c = 0; c < std::size(values); ++c) row6.n[6 + c] = values[c];
      row6.n[2] = r.StatYear;
      in.batting.push_back(std::move(row6));
    }
    const PitchingTotalsLine& t = r.PitchingTotals[0];
    const StatLine& pl = r.CombinedPitchingLine;
    if (t.GamesPitched != 0) {
      LahmanStatRow row7;
      row7.playerId = id;
      row7.year = r.StatYear;
      row7.n[2] = r.StatYear;
      // These thirteen values fill items 6 to 18. Items 19 and 20 of the Lahman pitching table are
      // rates, opponents' average and earned run average, so the second group resumes at 21.
      // Innings are carried as outs.
      const int first[] = {t.Wins, t.Losses, t.GamesPitched, t.GamesStarted, t.CompleteGames, t.Shutouts, t.Saves,
                           t.OutsPitched, pl.BaseHits, t.EarnedRuns, pl.HomeRuns, pl.BasesOnBalls, pl.Strikeouts};
      for (std::size_t c = 0; c < std::size(first); ++c) row7.n[6 + c] = first[c];
      const int second[] = {pl.IntentionalWalks, t.WildPitches, pl.HitByPitch, t.Balks, t.BattersFaced,
                            t.GamesFinished, t.PitcherRunsAllowed, pl.SacrificeHits, pl.SacrificeFlies,
                            t.PitcherGidpInduced};
      for (std::size_t c = 0; c < std::size(second); ++c) row7.n[21 + c] = second[c];
      in.pitching.push_back(std::move(row7));
    }
  }
}

// An unknown id gives a shared empty set of rows, so callers can loop over the result without a
// test. The reference holds until the index is rebuilt.
const SlicePersonRows& CareerSliceInputs::RowsOf(const std::string& id) const {
  static const SlicePersonRows kNone;
  auto it = rowsById.find(id);
  return it == rowsById.end() ? kNone : it->second;
}

const std::vector<std::uint32_t>& CareerSliceInputs::CatalogOfYear(int year) const {
  static const std::vector<std::uint32_t> kNone;
  auto it = catalogByYear.find(year);
  return it == catalogByYear.end() ? kNone : it->second;
}

// Gives positions in `catalog`, not records. All namesakes of a season are returned together, so a
// caller needing one man must tell them apart.
const std::vector<std::uint32_t>& CareerSliceInputs::CatalogOfYearName(int year, const std::string& lastName) const {
  static const std::vector<std::uint32_t> kNone;
  auto it = catalogByYearName.find(YearNameKey(year, lastName));
  return it == catalogByYearName.end() ? kNone : it->second;
}

// Rebuilds every index from nothing. The lists hold positions in the vectors, so reordering,
// removing or adding rows afterwards calls for another run.
void IndexCareerSliceInputs(CareerSliceInputs& in) {
  in.rowsById.clear();
  // The member pointer picks which of a person's lists is filled, so one loop serves all five
  // tables. Rows are appended in table order, and those without a player id are left out.
  auto index = [&](const std::vector<LahmanStatRow>& rows, std::vector<std::uint32_t> SlicePersonRows::*list) {
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (!rows[i].playerId.empty()) (in.rowsById[rows[i].playerId].*list).push_back(static_cast<std::uint32_t>(i));
  };
  index(in.batting, &SlicePersonRows::batting);
  index(in.pitching, &SlicePersonRows::pitching);
  index(in.fielding, &SlicePersonRows::fielding);
  index(in.ofSplit, &SlicePersonRows::ofSplit);
  index(in.ofGames, &SlicePersonRows::ofGames);
  in.catalogByYear.clear();
  in.catalogByYearName.clear();
  for (std::size_t i = 0; i < in.catalog.size(); ++i) {
    const SliceCatalogEntry& e = in.catalog[i];
    in.catalogByYear[e.year].push_back(static_cast<std::uint32_t>(i));
    in.catalogByYearName[YearNameKey(e.year, e.lastName)].push_back(static_cast<std::uint32_t>(i));
  }
  // Chances per game by position over every season a player fielded more than 30
  // games there.
  std::array<double, 10> games{}, chances{};
  auto add = [&](const LahmanStatRow& row) {
    // Item 7 is games, and items 10 and 11 are putouts and assists. A code that gives no position
    // from 1 to 9 is passed over, which also keeps the array index in range.
    const int pos = SlicePositionNumber(row.position);
    if (pos < 1 || pos > 9 || row[7] <= 30) return;
    games[static_cast<std::size_t>(pos)] += row[7];
    chances[static_cast<std::size_t>(pos)] += row[10] + row[11];
  };
  for (const LahmanStatRow& row : in.fielding) add(row);
  for (const LahmanStatRow& row : in.ofSplit) add(row);
  // Totals are divided once at the end, so long seasons weigh more: 100 games with 200 chances and
  // 50 with 250 give 450 / 150 = 3, not the 3.5 of averaged seasons. A position without games gets
  // 0.
  for (std::size_t pos = 1; pos <= 9; ++pos) in.positionChances[pos] = games[pos] > 0 ? chances[pos] / games[pos] : 0;
}

namespace {

// The "OF" rows of the fielding table spread over left, centre and right field by the
// games the appearances table gives the player there for the same season and team.
bool SpreadOutfieldRows(const fs::path& lahman, CareerSliceInputs& in, std::string* problem) {
  struct Fields {
    int lf = 0, cf = 0, rf = 0;
  };
  std::unordered_map<std::string, Fields> byKey;
  auto key = [](const std::string& player, int year, const std::string& team) {
    return player + '|' + std::to_string(year) + '|' + team;
  };
  const bool read = ReadLahmanRows(InFolder(lahman, "Appearances.csv"), 21, problem, [&](std::vector<std::string>& r) {
    // Fields of this file count from 0, unlike the items in a LahmanStatRow: 14 to 16 are games in
    // left, centre and right, 3 is the player, 0 the year and 1 the team.
    Fields f{CutToInt(LeadingNumber(r[14])), CutToInt(LeadingNumber(r[15])),
             CutToInt(LeadingNumber(r[16]))};
    // Rows of the same player, season and team are added together, not replaced.
    Fields& at = byKey[key(r[3], CutToInt(LeadingNumber(r[0])), r[1])];
    at.lf += f.lf;
    at.cf += f.cf;
    at.rf += f.rf;
  });
  if (!read) return false;
  for (const LahmanStatRow& row : in.fielding) {
    if (row.position != "OF") continue;
    auto it = byKey.find(key(row.playerId, row.year, row.teamId));
    if (it == byKey.end()) continue;
    const Fields& f = it->second;
    // A double, so that g / sum below keeps its fraction. In whole numbers every share but a full
    // one would be 0.
    const double sum = f.lf + f.cf + f.rf;
    if (sum <= 0) continue;
    const std::pair<const char*, int> fields[] = {{"LF", f.lf}, {"CF", f.cf}, {"RF", f.rf}};
    for (const auto& [code, g] : fields) {
      if (g <= 0) continue;
      LahmanStatRow split;
      split.playerId = row.playerId;
      split.year = row.year;
      split.teamId = row.teamId;
      split.league = row.league;
      split.position = code;
      split.n[1] = row.n[1];
      split.n[2] = row.n[2];
      split.n[7] = g;
      // Putouts, assists, errors and double plays are shared out by games: with 100 games in left
      // and 50 in centre, 240 putouts become 160 and 80. Each share is rounded by itself, so the
      // parts need not add up exactly to the whole. Games are taken from the appearances, not
      // scaled.
      for (std::size_t c : {10u, 11u, 12u, 13u})
        split.n[c] = static_cast<std::int32_t>(RoundHalfEven(row.n[c] * (g / sum)));
      in.ofSplit.push_back(std::move(split));
    }
  }
  // Set only on this path, where no `ofGames` rows are loaded.
  in.outfieldFromAppearances = true;
  return true;
}

// The catalog: its name corrections written back in one commit, what the builder
// keeps of every record, and the newest season's records whole.
bool ReadCatalog(const fs::path& file, const CareerSliceSpecialCases& special, int newest, CareerSliceInputs& in,
                 std::vector<PlayerRecord>& newestRecords, std::string* problem) {
  std::ifstream f(file, std::ios::binary);
  if (!FileExists(file) || !f) {
    SliceProblem(problem, "The player catalog " + file.string() + " cannot be read: build it first.");
    return false;
  }
  const auto length = fs::file_size(file);
  // Rounds to the nearest record: a file of 2.6 record lengths counts as three, one of 2.4 as two.
  const auto count = static_cast<std::uint64_t>(static_cast<double>(length) / kPlayerRecordLength + 0.5);
  Bytes buffer(kPlayerRecordLength);
  std::vector<std::pair<std::int64_t, Bytes>> corrected;
  in.catalog.reserve(static_cast<std::size_t>(count));
  for (std::uint64_t i = 0; i < count; ++i) {
    // Clearing first means a short read at the end of the file leaves zeros, not bytes of the
    // record before.
    std::fill(buffer.begin(), buffer.end(), 0);
    f.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    PlayerRecord r = DecodePlayerRecord(buffer);
    // Corrected before the two lines below, so that the kept entry and the newest-season copy
    // carry the new names. Record numbers in the file start at 1.
    if (CorrectCatalogNames(special, r)) corrected.emplace_back(static_cast<std::int64_t>(i + 1), EncodePlayerRecord(r));
    in.catalog.push_back(CatalogEntryOf(r));
    if (r.StatYear == newest) newestRecords.push_back(std::move(r));
  }
  // Written only after the last record has been read, and all together, so the catalog never holds
  // half of the corrections. With nothing to correct the file isn't touched.
  if (!corrected.empty()) {
    try {
      Journal j(file.parent_path());
      for (auto& [n, bytes] : corrected) j.WriteRecord(file, n, kPlayerRecordLength, std::move(bytes));
      j.Commit();
    } catch (const std::exception& e) {
      SliceProblem(problem, std::string("The catalog's name corrections cannot be written: ") + e.what());
      return false;
    }
  }
  return true;
}

}  // namespace

// The order matters: the special cases are needed to read the catalog, the fielding rows to spread
// the outfield, the people to place the newest season, and the index comes last because it covers
// all of them. After a false return `in` may be partly filled.
bool LoadCareerSliceInputs(const CareerSliceSources& sources, int editionYear, CareerSliceInputs& in,
                           std::string* problem) {
  in = CareerSliceInputs{};
  // An edition of 2020 has 2019 as its newest season, the year whose records are taken whole from
  // the catalog.
  in.newestSeason = editionYear - 1;
  // The file may be absent, which leaves every special-case table empty. When it is there, one bad
  // row stops the load.
  if (FileExists(sources.specialCases)) {
    const Bytes text = ReadWholeFile(sources.specialCases);
    std::string why;
    if (!ParseCareerSliceSpecialCases(std::string(text.begin(), text.end()), in.special, &why)) {
      SliceProblem(problem, sources.specialCases.string() + ": " + why);
      return false;
    }
  }
  std::vector<LahmanPersonRow> people;
  if (!ReadLahmanPeople(InFolder(sources.lahman, kLahmanPeopleFile), people, problem, true)) return false;
  // Leaves room for people added from the newest season. It only saves moving the vector and is no
  // limit.
  in.people.reserve(people.size() + 2000);
  for (LahmanPersonRow& row : people) {
    SlicePerson q;
    q.id = std::move(row.playerId);
    // A birth year of 0 means none is known and becomes an empty text, not "0".
    q.birthYear = row.birthYear == 0 ? std::string() : std::to_string(row.birthYear);
    q.country = Utf8ToCp1252(row.birthCountry);
    q.state = Utf8ToCp1252(row.birthState);
    q.firstName = Utf8ToCp1252(row.firstName);
    q.lastName = Utf8ToCp1252(row.lastName);
    q.givenName = Utf8ToCp1252(row.givenName);
    q.weight = row.weight;
    q.height = row.height;
    q.bats = Trim(row.bats);
    q.throws = Trim(row.throws);
    q.debut = row.debut;
    CleanPersonRow(q);
    in.people.push_back(std::move(q));
  }
  const LahmanYears all;
  if (!ReadLahmanStats(InFolder(sources.lahman, kLahmanBattingFile), kLahmanBattingItems, false, all, in.batting,
                       problem) ||
      !ReadLahmanStats(InFolder(sources.lahman, kLahmanPitchingFile), kLahmanPitchingItems, false, all, in.pitching,
                       problem) ||
      !ReadLahmanStats(InFolder(sources.lahman, kLahmanFieldingFile), kLahmanFieldingItems, true, all, in.fielding,
                       problem))
    return false;
  const fs::path split = InFolder(sources.lahman, "FieldingOfSplit.csv");
  const fs::path ofGames = InFolder(sources.lahman, "fieldingOF.csv");
  // Both files are needed for the ready-made split. If either is missing, the outfield is worked
  // out from the appearances instead, which needs in.fielding already loaded.
  if (FileExists(split) && FileExists(ofGames)) {
    if (!ReadLahmanStats(split, 18, true, all, in.ofSplit, problem) ||
        !ReadLahmanStats(ofGames, 6, false, all, in.ofGames, problem))
      return false;
  } else if (!SpreadOutfieldRows(sources.lahman, in, problem)) {
    return false;
  }
  std::vector<PlayerRecord> newest;
  if (!ReadCatalog(sources.catalogFile, in.special, in.newestSeason, in, newest, problem)) return false;
  AddNewestSeason(in, newest);
  IndexCareerSliceInputs(in);
  return true;
}

}  // namespace bb

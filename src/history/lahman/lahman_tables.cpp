/*
 * Reads the Lahman CSV tables into row structs and builds the lookups that find those rows by
 * player, team and year. The table readers go through ReadRows, which opens the file, checks the
 * header's item count and hands over one record at a time; a reader supplies only the mapping from
 * items to fields. ReadLahmanPlayerTables loads a whole set and then calls Index, which must run
 * before the lookup methods can find anything. Failures come back as false with a text in the
 * caller's optional problem string.
 */
#include "history/lahman/lahman_tables.h"

#include "platform/files/csv_items.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

// Builds the year and team key of the batting and pitching indexes, so 2004 and "BOS" give
// "2004|BOS". Index and the lookups must both build keys here, or they stop matching.
std::string Key(int year, std::string_view team) {
  std::string k = std::to_string(year);
  k += '|';
  k += team;
  return k;
}

// Extends the team key with the player, for the fielding and appearances indexes: "2004|BOS|"
// followed by the player id.
std::string Key(int year, std::string_view team, std::string_view player) {
  std::string k = Key(year, team);
  k += '|';
  k += player;
  return k;
}

const std::vector<std::size_t>& Find(const std::unordered_map<std::string, std::vector<std::size_t>>& index,
                                     const std::string& key) {
  // Static because the function returns a reference: a key that is not found needs an empty list
  // that outlives the call.
  static const std::vector<std::size_t> kNone;
  auto it = index.find(key);
  return it == index.end() ? kNone : it->second;
}

int WholeNumber(std::string_view item) { return static_cast<int>(RoundHalfEven(LeadingNumber(item))); }

void SetProblem(std::string* problem, std::string text) {
  if (problem) *problem = std::move(text);
}

// Opens a file and checks its header record; the reader is left at the first row.
std::optional<CsvItemReader> OpenTable(const fs::path& named, std::size_t items, std::string* problem) {
  const fs::path file = ResolveCase(named);
  std::optional<CsvItemReader> in;
  if (FileExists(file)) in = CsvItemReader::OpenFile(file);
  if (!in) {
    SetProblem(problem, "The Lahman file " + file.string() + " cannot be read.");
    return std::nullopt;
  }
  std::vector<std::string> header;
  std::string why;
  // Record number 0 makes a failure message speak of "the header". Only the number of items is
  // checked, not the column names.
  if (!ReadExactRecord(*in, items, 0, header, &why)) {
    // An empty reason means the reader was already at the end of the file, so there was no header
    // at all.
    SetProblem(problem, why.empty() ? "The Lahman file " + file.string() + " is empty." : file.string() + ": " + why);
    return std::nullopt;
  }
  return in;
}

// Reads every row of a table through `take`; false (with the problem) on a bad line.
template <class Take>
bool ReadRows(const fs::path& file, std::size_t items, std::string* problem, Take take, bool lastMayBeShort = false) {
  auto in = OpenTable(file, items, problem);
  if (!in) return false;
  std::vector<std::string> rec;
  std::string why;
  // Rows count from 1 after the header, so a message's "record 1" is the first data row.
  for (std::size_t n = 1;; ++n) {
    if (!ReadExactRecord(*in, items, n, rec, &why, lastMayBeShort)) {
      // ReadExactRecord returns false both at the end of the file and on a bad line; only the
      // reason tells them apart. Rows taken before a bad line stay with the caller.
      if (why.empty()) return true;
      SetProblem(problem, file.string() + ": " + why);
      return false;
    }
    // The record is passed as a changeable reference, so take may move strings out of it; the next
    // pass fills it again.
    take(rec);
  }
}

}  // namespace

// Succeeds only when the line ends exactly after the last expected item. False with an empty
// problem means the end of the file, so a caller that loops needs to pass problem to notice a bad
// line.
bool ReadExactRecord(CsvItemReader& in, std::size_t items, std::size_t recordNumber, std::vector<std::string>& out,
                     std::string* problem, bool lastMayBeShort) {
  if (problem) problem->clear();
  if (in.AtEnd()) return false;
  out.resize(items);
  std::size_t got = 0;
  while (got < items && in.Next(out[got])) {
    ++got;
    // Stops at a line that ends early, so items of the next line are not pulled into this record.
    // With 3 items expected, "a,b" leaves got at 2 and fails below; "a,b,c,d" reaches 3 without a
    // line end and fails too.
    if (got < items && in.LineEnded()) break;
  }
  if (got == items && in.LineEnded()) return true;
  // The allowance covers only a cut-off record at the very end of the file; a short line followed
  // by more data is still an error.
  if (lastMayBeShort && got > 0 && got < items && in.AtEnd()) {
    // The caller reuses the vector, so the items not read could still hold text from the row
    // before.
    for (std::size_t i = got; i < items; ++i) out[i].clear();
    return true;
  }
  std::string which = recordNumber == 0 ? "the header" : "record " + std::to_string(recordNumber);
  SetProblem(problem, which + " does not hold exactly " + std::to_string(items) +
                          " items (the file is not in the expected column layout).");
  return false;
}

bool ReadLahmanTeams(const fs::path& file, std::vector<LahmanTeamRow>& rows, std::string* problem) {
  rows.clear();
  return ReadRows(file, kLahmanTeamItems, problem, [&](std::vector<std::string>& r) {
    LahmanTeamRow t;
    // Indexes into r count from 0, so r[8] is the ninth item of the line. ReadExactRecord has
    // already made sure that all the items exist.
    t.year = WholeNumber(r[0]);
    t.league = std::move(r[1]);
    t.teamId = std::move(r[2]);
    t.wins = WholeNumber(r[8]);
    t.losses = WholeNumber(r[9]);
    t.name = std::move(r[40]);
    t.park = std::move(r[41]);
    t.retroCode = std::move(r[47]);
    rows.push_back(std::move(t));
  });
}

bool ReadLahmanRows(const fs::path& file, std::size_t items, std::string* problem,
                    const std::function<void(std::vector<std::string>&)>& take) {
  return ReadRows(file, items, problem, take);
}

// Gives the date as month * 100 + day, so "2004-04-06" and "4/6/2004" asked for 2004 both give
// 406, and results within a year compare in calendar order. Any other year, or a date without a
// valid month and day, gives 0.
int LahmanDateInYear(std::string_view date, int year) {
  if (year == 0 || LahmanDateYear(date) != year) return 0;
  while (!date.empty() && date.back() == ' ') date.remove_suffix(1);
  while (!date.empty() && date.front() == ' ') date.remove_prefix(1);
  // The two numbers beside the year: after it ("2004-04-06"), or before it ("4/6/2004").
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const bool yearFirst = date.size() > 4 && isDigit(date[0]) && isDigit(date[1]) && isDigit(date[2]) &&
                         isDigit(date[3]) && !isDigit(date[4]);
  // Drops the year and its separator: "4/6/2004" leaves "4/6". A bare "2004" is not yearFirst; its
  // size less 5 wraps to a huge count, which substr cuts to the whole text, and the limit of 99
  // below then rejects it.
  const std::string_view rest = yearFirst ? date.substr(5) : date.substr(0, date.size() - 5);
  int numbers[2] = {0, 0}, count = 0;
  bool inNumber = false;
  for (char c : rest) {
    if (isDigit(c)) {
      // A third number, such as a time after the date, makes the whole date count as unknown.
      if (!inNumber && ++count > 2) return 0;
      inNumber = true;
      numbers[count - 1] = numbers[count - 1] * 10 + (c - '0');
      // Checked after every digit, which also keeps a long run of digits from overflowing the int.
      if (numbers[count - 1] > 99) return 0;
    } else {
      inNumber = false;
    }
  }
  if (count != 2) return 0;
  const int month = numbers[0], day = numbers[1];
  // Indexed by month, with entry 0 as filler. February allows 29 in every year; leap years are not
  // checked.
  static constexpr int kDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1 || day > kDays[month]) return 0;
  return month * 100 + day;
}

// Returns 0 when no year is found. Four digits count only at an end of the text and apart from
// other digits, so "20040406" gives 0.
int LahmanDateYear(std::string_view date) {
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  auto yearAt = [&](std::size_t at) {
    if (at + 4 > date.size()) return 0;
    int year = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
      if (!isDigit(date[i])) return 0;
      year = year * 10 + (date[i] - '0');
    }
    return year;
  };
  while (!date.empty() && date.back() == ' ') date.remove_suffix(1);
  while (!date.empty() && date.front() == ' ') date.remove_prefix(1);
  // Year first ("2004-04-06"), else year last ("4/6/2004").
  if (date.size() >= 4 && (date.size() == 4 || !isDigit(date[4]))) {
    // A zero here falls through to the year-last test. "12/6/2004" needs that: its fifth character
    // is a slash, but its first four are not all digits.
    if (int year = yearAt(0)) return year;
  }
  if (date.size() >= 5 && !isDigit(date[date.size() - 5])) return yearAt(date.size() - 4);
  return 0;
}

bool ReadLahmanPeople(const fs::path& file, std::vector<LahmanPersonRow>& rows, std::string* problem,
                      bool lastRowMayBeShort) {
  rows.clear();
  return ReadRows(
      file, kLahmanPeopleItems, problem,
      [&](std::vector<std::string>& r) {
        LahmanPersonRow person;
        person.playerId = std::move(r[0]);
        person.birthYear = WholeNumber(r[1]);
        person.birthMonth = WholeNumber(r[2]);
        person.birthDay = WholeNumber(r[3]);
        person.birthCountry = std::move(r[4]);
        person.birthState = std::move(r[5]);
        person.birthCity = std::move(r[6]);
        person.firstName = std::move(r[13]);
        person.lastName = std::move(r[14]);
        person.givenName = std::move(r[15]);
        person.weight = std::move(r[16]);
        person.height = std::move(r[17]);
        person.bats = std::move(r[18]);
        person.throws = std::move(r[19]);
        person.debut = std::move(r[20]);
        person.finalGame = std::move(r[21]);
        person.retroId = std::move(r[22]);
        rows.push_back(std::move(person));
      },
      lastRowMayBeShort);
}

bool ReadLahmanHallOfFame(const fs::path& file, std::vector<LahmanHallOfFameRow>& rows, std::string* problem) {
  rows.clear();
  return ReadRows(file, kLahmanHallOfFameItems, problem, [&](std::vector<std::string>& r) {
    rows.push_back({std::move(r[0]), WholeNumber(r[1]), std::move(r[6]), std::move(r[7])});
  });
}

bool ReadLahmanAwards(const fs::path& file, std::vector<LahmanAwardRow>& rows, std::string* problem) {
  rows.clear();
  return ReadRows(file, kLahmanAwardsItems, problem, [&](std::vector<std::string>& r) {
    rows.push_back({std::move(r[0]), std::move(r[1]), WholeNumber(r[2])});
  });
}

// Checks the layout of the entire file while counting. The header is not counted, and on failure
// records holds the number of good rows before the bad line.
bool CountLahmanRecords(const fs::path& file, std::size_t items, std::size_t& records, std::string* problem) {
  records = 0;
  return ReadRows(file, items, problem, [&](std::vector<std::string>&) { ++records; });
}

// An empty years set keeps every season. The caller's items must match the file and be at least 4,
// or 6 when fielding is set, since those positions are read directly.
bool ReadLahmanStats(const fs::path& file, std::size_t items, bool fielding, const LahmanYears& years,
                     std::vector<LahmanStatRow>& rows, std::string* problem) {
  rows.clear();
  return ReadRows(file, items, problem, [&](std::vector<std::string>& r) {
    int year = WholeNumber(r[1]);
    if (!years.empty() && !years.count(year)) return;
    LahmanStatRow row;
    row.year = year;
    row.playerId = std::move(r[0]);
    row.teamId = std::move(r[3]);
    if (items > 4) row.league = r[4];
    if (fielding) row.position = r[5];
    // Numbers in n are counted from 1, as columns are: n[2] comes from r[1], the year. The second
    // bound stops at the end of n for wider tables.
    for (std::size_t c = 1; c <= items && c < row.n.size(); ++c) row.n[c] = WholeNumber(r[c - 1]);
    rows.push_back(std::move(row));
  });
}

bool ReadLahmanAppearances(const fs::path& file, const LahmanYears& years, std::vector<LahmanAppearanceRow>& rows,
                           std::string* problem) {
  rows.clear();
  return ReadRows(file, kLahmanAppearancesItems, problem, [&](std::vector<std::string>& r) {
    const int year = WholeNumber(r[0]);
    if (!years.empty() && !years.count(year)) return;
    rows.push_back({year, std::move(r[1]), std::move(r[3]), WholeNumber(r[14]), WholeNumber(r[15]), WholeNumber(r[16])});
  });
}

// Stops at the first file that fails, before Index has run, so tables is ready for lookups only
// after a true result. People are read whole; the other tables are limited to years.
bool ReadLahmanPlayerTables(const fs::path& folder, const LahmanYears& years, LahmanTables& tables,
                            std::string* problem) {
  if (!ReadLahmanPeople(InFolder(folder, kLahmanPeopleFile), tables.people, problem)) return false;
  if (!ReadLahmanStats(InFolder(folder, kLahmanBattingFile), kLahmanBattingItems, false, years, tables.batting, problem))
    return false;
  if (!ReadLahmanStats(InFolder(folder, kLahmanPitchingFile), kLahmanPitchingItems, false, years, tables.pitching,
                       problem))
    return false;
  if (!ReadLahmanStats(InFolder(folder, kLahmanFieldingFile), kLahmanFieldingItems, true, years, tables.fielding,
                       problem))
    return false;
  // The appearances file is optional. Clearing first keeps rows of an earlier load from surviving
  // when it is absent; a file that exists but is malformed still fails the load.
  tables.appearances.clear();
  const fs::path appearances = ResolveCase(InFolder(folder, kLahmanAppearancesFile));
  if (FileExists(appearances) && !ReadLahmanAppearances(appearances, years, tables.appearances, problem)) return false;
  tables.Index();
  return true;
}

// The indexes hold positions in the row vectors, so this must run again after rows are added,
// removed or reordered. Everything is cleared first, which makes repeated calls harmless.
void LahmanTables::Index() {
  peopleById_.clear();
  battingByTeam_.clear();
  pitchingByTeam_.clear();
  fieldingByPlayer_.clear();
  appearancesByPlayer_.clear();
  // When a player id occurs twice, the later row replaces the earlier one.
  for (std::size_t i = 0; i < people.size(); ++i) peopleById_[people[i].playerId] = i;
  // Positions are appended in file order, so a team's list keeps the order of its rows.
  for (std::size_t i = 0; i < batting.size(); ++i) battingByTeam_[Key(batting[i].year, batting[i].teamId)].push_back(i);
  for (std::size_t i = 0; i < pitching.size(); ++i)
    pitchingByTeam_[Key(pitching[i].year, pitching[i].teamId)].push_back(i);
  for (std::size_t i = 0; i < fielding.size(); ++i) {
    const LahmanStatRow& f = fielding[i];
    fieldingByPlayer_[Key(f.year, f.teamId, f.playerId)].push_back(i);
  }
  for (std::size_t i = 0; i < appearances.size(); ++i) {
    const LahmanAppearanceRow& a = appearances[i];
    appearancesByPlayer_[Key(a.year, a.teamId, a.playerId)].push_back(i);
  }
}

// Null when the id is unknown. The pointer leads into people and holds only while that vector is
// unchanged.
const LahmanPersonRow* LahmanTables::Person(std::string_view playerId) const {
  auto it = peopleById_.find(std::string(playerId));
  return it == peopleById_.end() ? nullptr : &people[it->second];
}

// Returns positions in batting, not rows, and an empty list for an unknown team or year. The next
// Index call invalidates the reference.
const std::vector<std::size_t>& LahmanTables::BattingOf(int year, std::string_view teamId) const {
  return Find(battingByTeam_, Key(year, teamId));
}

const std::vector<std::size_t>& LahmanTables::PitchingOf(int year, std::string_view teamId) const {
  return Find(pitchingByTeam_, Key(year, teamId));
}

// The list can hold several positions, since a player may have more than one fielding row for the
// same team and year.
const std::vector<std::size_t>& LahmanTables::FieldingOf(int year, std::string_view teamId,
                                                         std::string_view playerId) const {
  return Find(fieldingByPlayer_, Key(year, teamId, playerId));
}

const LahmanAppearanceRow* LahmanTables::AppearancesOf(int year, std::string_view teamId,
                                                       std::string_view playerId) const {
  const std::vector<std::size_t>& rows = Find(appearancesByPlayer_, Key(year, teamId, playerId));
  // Of several rows with the same key, the last one in the file is used.
  return rows.empty() ? nullptr : &appearances[rows.back()];
}

}  // namespace bb

/*
 * Turns the public park, season and team tables into the ballpark catalogue and writes it as the
 * program's own files. CSV text becomes Tables, these become SourceParks sorted by first season,
 * and FillParkCatalogue gives them park numbers and factors, joining team rows to parks by a
 * simplified name. BuildParkCatalogueFile runs the whole chain on a private Program in a scratch
 * folder, repeats load and save until the files stay the same, and then moves them into place.
 * Failures reach the caller as a false or empty result, with a text where a problem string was
 * passed.
 */
#include "history/park_catalogue_build.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>

#include <unistd.h>

#include "platform/files/csv_items.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "store/catalog/ballparks.h"
#include "records/park/ballpark_record.h"
#include "store/settings/settings.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

constexpr std::uint8_t kLowestFactor = 25;
constexpr std::uint8_t kHighestFactor = 250;
// A park still in use plays through the last season the catalogue knows.
constexpr int kOpenEnded = kLastFactorYear;

void SetProblem(std::string* problem, const std::string& text) {
  if (problem) *problem = text;
}

// A table whose first line names its columns; `names` are looked up in it.
struct Table {
  std::vector<CsvRecord> rows;
  std::map<std::string, std::size_t> column;  // name -> item number (1-based)
  // A column the header does not have reads as empty text, the same as an empty cell, so callers
  // need no separate check for it.
  std::string_view Text(const CsvRecord& r, const std::string& name) const {
    auto found = column.find(name);
    return found == column.end() ? std::string_view() : r.Text(found->second);
  }
};

std::optional<Table> ReadTable(const fs::path& file, std::string* problem) {
  Bytes bytes = ReadWholeFile(file);
  // A missing file and an empty one end the same way here, as no table at all.
  if (bytes.empty()) {
    SetProblem(problem, "cannot read " + file.string());
    return std::nullopt;
  }
  std::string text(bytes.begin(), bytes.end());
  std::string header = text.substr(0, text.find('\n'));
  // With CRLF line ends the '\r' would otherwise become part of the last column's name, and
  // lookups of that column would fail.
  if (!header.empty() && header.back() == '\r') header.pop_back();
  Table t;
  // Numbers the columns from 1: the right side of the assignment is evaluated before the new name
  // enters the map, so the first name sees size 0 and gets 1.
  CsvItemReader names(header);
  std::string name;
  while (names.Next(name)) t.column[name] = t.column.size() + 1;
  CsvItemReader items(std::move(text));
  // The second reader holds the whole text, so the header's items are passed over before the first
  // record is read.
  items.Skip(t.column.size());
  CsvRecord r;
  while (items.ReadRecord(t.column.size(), r)) t.rows.push_back(r);
  return t;
}

// Splits at semicolons, trims spaces and drops empty pieces: "A; B;" gives "A" and "B".
std::vector<std::string> SplitAliases(std::string_view text) {
  std::vector<std::string> out;
  while (!text.empty()) {
    std::size_t end = text.find(';');
    std::string_view one = text.substr(0, end);
    while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
    while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
    if (!one.empty()) out.emplace_back(one);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

// The year of a "mm/dd/yyyy" date; 0 when there is none.
int YearOf(std::string_view date) {
  // Only what follows the last slash is read, so "04/20/1912" gives 1912. An empty END date gives
  // 0, which SourcePark takes as still in use.
  std::size_t slash = date.rfind('/');
  if (slash == std::string_view::npos) return 0;
  return CutToInt(LeadingNumber(date.substr(slash + 1)));
}

// Rounds to the nearest whole percent by adding a half and cutting off the fraction: 104.5 becomes
// 105 and 104.4 becomes 104. The clamp comes before the cast, so the value always fits a byte.
std::uint8_t FactorByte(double percent) {
  double rounded = std::clamp(percent + 0.5, static_cast<double>(kLowestFactor), static_cast<double>(kHighestFactor));
  return static_cast<std::uint8_t>(rounded);
}

// Converts before cutting, because the width counts bytes of the stored one-byte encoding. Cutting
// the UTF-8 text first could split a character and would count an accented letter twice.
std::string Record(std::string_view utf8, std::size_t width) {
  std::string text = Utf8ToCp1252(utf8);
  if (text.size() > width) text.resize(width);
  return text;
}

// Park numbers in catalogue order: 2..200, then 701..1000.
int NthParkNumber(int n) {
  int number = n + 1;
  return number <= 200 ? number : number - 200 + 700;
}
constexpr int kPlaceableParks = 199 + 300;

// A park name as the tables compare it: the team table writes "Fenway Park II",
// "League Park I in Cincinnati" or "Union Grounds (Brooklyn)" where the park table
// has "Fenway Park", so a number of the park's rebuilding, a note in parentheses, a
// trailing "in <city>", letter case and punctuation do not count.
std::string ComparableName(std::string_view name) {
  std::string text;
  int depth = 0;
  for (char c : name) {
    if (c == '(') ++depth;
    // Text is kept only outside parentheses. The closing one is still dropped, since depth falls
    // after this test, and a note that is never closed drops the rest of the name.
    if (depth == 0) text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == ')' && depth > 0) --depth;
  }
  std::vector<std::string> words;
  std::string word;
  // The added space ends the last word, so it is stored like the others.
  for (char c : text + ' ') {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (words.size() > 2 && words[words.size() - 2] == "in") words.resize(words.size() - 2);
  static const char* const kRebuildings[] = {"i", "ii", "iii", "iv", "v"};
  if (words.size() > 1 && std::find_if(std::begin(kRebuildings), std::end(kRebuildings),
                                       [&](const char* r) { return words.back() == r; }) != std::end(kRebuildings)) {
    words.pop_back();
  }
  // Spaces and punctuation go only now, since the steps above need whole words.
  std::string out;
  for (const auto& w : words)
    for (char c : w)
      if (std::isalnum(static_cast<unsigned char>(c))) out += c;
  return out;
}

// Mean park factor by park key and season, from the team seasons.
std::map<std::pair<std::string, int>, double> TeamParkFactors(const Table& teams,
                                                              const std::vector<SourcePark>& parks) {
  std::map<std::string, std::string> keyOfName;
  for (const auto& park : parks) {
    // emplace keeps the first park entered under a name, so when two parks compare equal the one
    // earlier in the list gets the team seasons. With the order of ReadSourceParks that is the
    // park with the earlier first season.
    keyOfName.emplace(ComparableName(park.Name), park.Key);
    for (const auto& alias : park.Aliases) keyOfName.emplace(ComparableName(alias), park.Key);
  }
  std::map<std::pair<std::string, int>, std::pair<double, int>> sums;
  for (const auto& row : teams.rows) {
    std::string name = ComparableName(teams.Text(row, "park"));
    // An empty name is never looked up, as it could match a park whose own name reduces to
    // nothing.
    auto key = name.empty() ? keyOfName.end() : keyOfName.find(name);
    double factor = LeadingNumber(teams.Text(row, "BPF"));
    int year = CutToInt(LeadingNumber(teams.Text(row, "yearID")));
    // Rows without a known park, a positive factor or a season in range are left out entirely, so
    // they cannot pull a mean down.
    if (key == keyOfName.end() || factor <= 0 || year < kFirstFactorYear || year > kLastFactorYear) continue;
    auto& [sum, count] = sums[{key->second, year}];
    sum += factor;
    ++count;
  }
  std::map<std::pair<std::string, int>, double> out;
  // An entry in sums exists only once a row has been added to it, so the count is at least 1. Two
  // teams with 98 and 104 in one park and season give 101.
  for (const auto& [at, sum] : sums) out[at] = sum.first / sum.second;
  return out;
}

}  // namespace

std::string ComparableParkName(std::string_view name) { return ComparableName(name); }

std::vector<SourcePark> ReadParkTable(const fs::path& lahmanFolder) {
  auto parks = ReadTable(InFolder(lahmanFolder, "Parks.csv"), nullptr);
  if (!parks) return {};
  std::vector<SourcePark> out;
  for (const auto& row : parks->rows) {
    SourcePark park;
    park.Key = std::string(parks->Text(row, "park.key"));
    park.Name = std::string(parks->Text(row, "park.name"));
    park.City = std::string(parks->Text(row, "city"));
    park.Aliases = SplitAliases(parks->Text(row, "park.alias"));
    if (!park.Key.empty() && !park.Name.empty()) out.push_back(std::move(park));
  }
  return out;
}

std::vector<SourcePark> ReadSourceParks(const fs::path& lahmanFolder, const fs::path& retrosheetFolder,
                                        std::string* problem) {
  auto parks = ReadTable(InFolder(lahmanFolder, "Parks.csv"), problem);
  if (!parks) return {};
  auto seasons = ReadTable(InFolder(retrosheetFolder, "parkcode.txt"), problem);
  if (!seasons) return {};
  std::map<std::string, std::pair<int, int>> yearsOf;
  for (const auto& row : seasons->rows) {
    // When a park identifier occurs more than once, its last row decides both years.
    yearsOf[std::string(seasons->Text(row, "PARKID"))] = {YearOf(seasons->Text(row, "START")),
                                                          YearOf(seasons->Text(row, "END"))};
  }
  std::vector<SourcePark> out;
  for (const auto& row : parks->rows) {
    SourcePark park;
    park.Key = std::string(parks->Text(row, "park.key"));
    park.Name = std::string(parks->Text(row, "park.name"));
    park.City = std::string(parks->Text(row, "city"));
    park.Aliases = SplitAliases(parks->Text(row, "park.alias"));
    if (park.Key.empty() || park.Name.empty()) continue;
    auto years = yearsOf.find(park.Key);
    // A park without a row in the season table keeps 0 for both years. It then passes the test
    // below, sorts to the front and is placed as a park still in use.
    if (years != yearsOf.end()) std::tie(park.FirstYear, park.LastYear) = years->second;
    // A park given up before the catalogue's first season can host no game.
    if (park.LastYear != 0 && park.LastYear < kFirstFactorYear) continue;
    out.push_back(std::move(park));
  }
  // The order fixes the park numbers that FillParkCatalogue hands out, so changing it would
  // renumber the catalogue.
  std::stable_sort(out.begin(), out.end(), [](const SourcePark& a, const SourcePark& b) {
    return a.FirstYear != b.FirstYear ? a.FirstYear < b.FirstYear : a.Key < b.Key;
  });
  return out;
}

int FillParkCatalogue(Program& p, const std::vector<SourcePark>& parks, const fs::path& lahmanFolder) {
  auto& table = p.catalog->BallparkTable;
  // One extra entry lets a park number serve directly as the index; entry 0 belongs to no park.
  table.assign(kParkCount + 1, BallparkRecord{});
  BallparkRecord& neutral = table[1];
  SetBlankPark(p, neutral, kFirstFactorYear);
  neutral.ParkName = "Neutral Park";
  neutral.ParkLastYear = kLastFactorYear;
  neutral.ParkErrorFactors.fill(100);
  for (auto& kind : neutral.ParkYearFactors) kind.fill(100);
  for (int n = 2; n <= kParkCount; ++n) {
    // The user parks' numbers keep the empty records assigned above instead of becoming blank
    // parks.
    if (n >= kFirstUserPark && n <= kLastUserPark) continue;
    SetBlankPark(p, table[static_cast<std::size_t>(n)], kBlankParkYear);
  }

  // The team table is optional: without it the factor map is empty and every season of every park
  // gets 100.
  std::optional<Table> teams = ReadTable(InFolder(lahmanFolder, "Teams.csv"), nullptr);
  auto factors = teams ? TeamParkFactors(*teams, parks) : std::map<std::pair<std::string, int>, double>{};
  int placed = 0;
  for (const auto& source : parks) {
    if (placed == kPlaceableParks) break;
    // The count rises before it is used, as NthParkNumber counts from 1. Afterwards it equals the
    // number of parks placed, which is the return value.
    BallparkRecord& park = table[static_cast<std::size_t>(NthParkNumber(++placed))];
    park.ParkName = Record(source.Name, 30);
    park.ParkOldName = Record(source.Name, 20);
    park.NameMarker = kParkNameMarkerValue;
    park.ParkCity = Record(source.City, 20);
    park.ParkSourceId = Record(source.Key, 5);
    // Years are held within the catalogue's seasons, so an unknown first year of 0 becomes
    // kFirstFactorYear.
    park.ParkFirstYear = static_cast<std::int16_t>(std::clamp(source.FirstYear, kFirstFactorYear, kLastFactorYear));
    park.ParkLastYear = static_cast<std::int16_t>(
        source.LastYear == 0 ? kOpenEnded : std::clamp(source.LastYear, kFirstFactorYear, kLastFactorYear));
    for (int year = kFirstFactorYear; year <= kLastFactorYear; ++year) {
      auto found = factors.find({source.Key, year});
      std::uint8_t factor = found == factors.end() ? 100 : FactorByte(found->second);
      for (auto& kind : park.ParkYearFactors) {
        kind[ParkFactorIndex(1, year)] = factor;
        kind[ParkFactorIndex(2, year)] = factor;
      }
    }
  }
  return placed;
}

bool BuildParkCatalogueFile(const fs::path& lahmanFolder, const fs::path& retrosheetFolder,
                            const fs::path& programFolder, std::string* problem) {
  std::vector<SourcePark> parks = ReadSourceParks(lahmanFolder, retrosheetFolder, problem);
  if (parks.empty()) {
    // ReadSourceParks may already have named the file it could not read, and that more exact text
    // is kept.
    if (problem && problem->empty()) *problem = "no parks in " + lahmanFolder.string();
    return false;
  }
  std::error_code ec;
  fs::create_directories(programFolder, ec);
  // The scratch folder lies inside the program folder so that the final renames stay on one file
  // system, and the process number keeps two builds running at once apart.
  fs::path scratch = programFolder / (".parks-build-" + std::to_string(::getpid()));
  fs::remove_all(scratch, ec);
  if (!fs::create_directories(scratch, ec)) {
    SetProblem(problem, "cannot create " + scratch.string());
    return false;
  }
  bool ok = false;
  {
    // The inner block ends this Program's life before the scratch folder is deleted.
    Program p;
    p.folders.ProgramFolder = scratch;
    try {
      FillParkCatalogue(p, parks, lahmanFolder);
      SaveBallparks(p);
      // The loader's repairs and upgrades are made here, until a load finds nothing
      // left to change; the shipped files then start the program unchanged.
      auto files = [&] {
        return std::make_pair(ReadWholeFile(p.ProgramFile(kStandardParksFile)), ReadWholeFile(p.ProgramFile(kUserParksFile)));
      };
      // A round counts as settled only if neither the load nor the save after it changed a byte of
      // either file. Otherwise the next round starts from what this one saved; after five rounds
      // the build gives up.
      for (int round = 0; round < 5 && !ok; ++round) {
        auto before = files();
        LoadBallparksWith(p, kDefaultParkPhoto);
        ok = files() == before;
        SaveBallparks(p);
        ok = ok && files() == before;
      }
      if (!ok) SetProblem(problem, "the park catalogue does not settle under its own load");
      if (ok) {
        fs::rename(p.ProgramFile(kStandardParksFile), InFolder(programFolder, kStandardParksFile));
        fs::path user = InFolder(programFolder, kUserParksFile);
        // An existing user park file is left as it is, so a rebuild does not replace the user's
        // own parks.
        if (!FileExists(user)) fs::rename(p.ProgramFile(kUserParksFile), user);
      }
    } catch (const std::exception& e) {
      SetProblem(problem, e.what());
      // A rename can throw after ok has become true, so it must be taken back here.
      ok = false;
    }
  }
  fs::remove_all(scratch, ec);
  return ok;
}

}  // namespace bb

#include "store/catalog/ballparks.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <set>
#include <stdexcept>

#include "program/program.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "records/park/ballpark_record.h"
#include "program/catalog_state.h"
#include "program/settings_state.h"

namespace bb {
namespace {

constexpr std::size_t kStandardRecords = 500;
constexpr std::size_t kUserRecords = 500;
constexpr std::uint64_t kUserFileMinimum = 1500;
constexpr std::array<std::uint8_t, 8> kAverageTemperatures = {55, 60, 65, 75, 80, 80, 70, 60};
constexpr std::array<std::int16_t, 6> kAverageFences = {0, 320, 370, 410, 370, 320};

std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool BeginsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Keys compare by character code (8-bit codes above 127 sort after plain letters).
bool KeyLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

// Writes a catalogue file during a load; a program folder that cannot be written
// keeps the catalogue loaded all the same.
void WriteDuringLoad(const std::filesystem::path& path, const Bytes& content) {
  try {
    WriteWholeFile(path, content);
  } catch (const std::runtime_error&) {
  }
}

std::vector<BallparkRecord>& Table(Program& p) {
  auto& t = p.catalog->BallparkTable;
  if (t.size() != kParkCount + 1) t.assign(kParkCount + 1, BallparkRecord{});
  return t;
}

// Reads one record slot of a file image over the park's entry; a slot past the end of
// the file leaves the entry as it was, a partial slot changes only the bytes it holds.
void ReadSlot(const Bytes& file, std::size_t record, BallparkRecord& park) {
  std::size_t off = (record - 1) * kBallparkRecordLength;
  if (off >= file.size()) return;
  std::size_t n = std::min(kBallparkRecordLength, file.size() - off);
  const auto from = file.begin() + static_cast<std::ptrdiff_t>(off);
  // A whole record is all the file's; only one cut short keeps the park's own bytes
  // past the file's end.
  Bytes b = n == kBallparkRecordLength ? Bytes(from, from + static_cast<std::ptrdiff_t>(n)) : EncodeBallpark(park);
  std::copy(from, from + static_cast<std::ptrdiff_t>(n), b.begin());
  park = DecodeBallpark(b);
}

void WriteSlot(Bytes& file, std::size_t record, const BallparkRecord& park) {
  std::size_t off = (record - 1) * kBallparkRecordLength;
  if (file.size() < off + kBallparkRecordLength) file.resize(off + kBallparkRecordLength, 0);
  Bytes b = EncodeBallpark(park);
  std::copy(b.begin(), b.end(), file.begin() + static_cast<std::ptrdiff_t>(off));
}

void UpgradeParkName(BallparkRecord& park) {
  if (park.NameMarker == kParkNameMarkerValue) return;
  park.NameMarker = kParkNameMarkerValue;
  park.ParkName = park.ParkOldName;
}

bool HasBlankCityOrSeasons(const BallparkRecord& park) {
  return Upper(Trim(park.ParkCity)) == "ANYCITY" || (park.ParkFirstYear == 1876 && park.ParkLastYear == 1876);
}

void SetAverageWeatherAndFences(BallparkRecord& park) {
  park.ParkRoof = 0;
  park.ParkSurface = 1;
  park.ParkWind = 4;
  park.ParkPrecipitation = 4;
  park.ParkFoulTerritory = 3;
  park.ParkTemperatures = kAverageTemperatures;
  park.FenceDistances = kAverageFences;
  for (int f = 1; f <= 5; ++f) park.WallHeights[static_cast<std::size_t>(f)] = 8;
}

// Park 1, the neutral park whose factors blank parks copy.
void SetNeutralPark(BallparkRecord& park, bool keepRoofAndCapacity) {
  std::uint8_t roof = park.ParkRoof;
  park.ParkName = "Neutral Park";
  park.ParkCity = "Anycity";
  SetAverageWeatherAndFences(park);
  if (keepRoofAndCapacity) {
    park.ParkRoof = roof;
  } else {
    park.ParkCapacity = 50000;
  }
}

// The first and last four characters of the 30-character default day picture entry.
void BlankSelfRepeatingPicture(BallparkRecord& park) {
  std::string entry = park.ParkPhotoFiles[0];
  entry.resize(30, ' ');
  if (entry.compare(0, 4, entry, 26, 4) == 0) park.ParkPhotoFiles[0] = std::string(30, ' ');
}

void CheckRoof(BallparkRecord& park) {
  const auto& t = park.ParkTemperatures;  // March..October
  if (BeginsWith(park.ParkName, "No Name")) park.ParkRoof = 0;
  if (park.ParkRoof > 2) park.ParkRoof = 0;
  if (t[0] != 0 && t[4] != 0 && t[0] == t[2] && t[1] == t[6]) park.ParkRoof = 1;
}

void RepairStandardPark(Program& p, int number, BallparkRecord& park) {
  if (BeginsWith(park.ParkName, "Camden")) p.catalog->DefaultLayoutParkNumber = number;
  if (number == 1) park.ParkLastYear = 2050;
  UpgradeParkName(park);
  if (number != 1 && TrimRight(park.ParkName) == "Neutral Park") park.ParkName = "No Name";
  if (number > 800 && Trim(park.ParkName).empty()) park.ParkName = "No Name";
  for (auto& e : park.ParkErrorFactors)
    if (e < 25) e = 100;
  CheckRoof(park);
  BlankSelfRepeatingPicture(park);
}

void LoadStandardParks(Program& p, std::vector<BallparkRecord>& table) {
  Bytes file = ReadWholeFile(p.ProgramFile(kStandardParksFile));
  for (std::size_t rec = 1; rec <= kStandardRecords; ++rec) {
    int number = StandardParkNumber(static_cast<int>(rec));
    BallparkRecord& park = table[static_cast<std::size_t>(number)];
    ReadSlot(file, rec, park);
    RepairStandardPark(p, number, park);
  }
}

// User parks nobody made are set blank and written back; parks a user made stay.
void LoadUserParks(Program& p, std::vector<BallparkRecord>& table) {
  auto path = p.ProgramFile(kUserParksFile);
  Bytes file = ReadWholeFile(path);
  bool nearlyEmpty = file.size() < kUserFileMinimum;
  Bytes updated = file;
  for (std::size_t rec = 1; rec <= kUserRecords; ++rec) {
    BallparkRecord& park = table[rec + kFirstUserPark - 1];
    ReadSlot(file, rec, park);
    UpgradeParkName(park);
    if (nearlyEmpty || IsUnusedUserPark(park)) {
      SetBlankPark(p, park, kBlankParkYear);
      WriteSlot(updated, rec, park);
    }
  }
  if (updated != file) WriteDuringLoad(path, updated);
}

void FillTemperatures(BallparkRecord& park, const BallparkRecord& neutral) {
  auto& t = park.ParkTemperatures;
  for (std::size_t m = 0; m < 7; ++m)
    if (t[m] == 0) t[m] = t[m + 1];
  for (std::size_t m = 0; m < 8; ++m)
    if (t[m] == 0) t[m] = neutral.ParkTemperatures[m];
}

// A missing fence section (or wall) takes its neighbour's value, in a fixed order.
template <class A>
void FillFromNeighbours(A& a) {
  static constexpr int kRules[8][2] = {{1, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 4}, {4, 3}, {4, 5}, {5, 4}};
  for (const auto& rule : kRules) {
    auto& target = a[static_cast<std::size_t>(rule[0])];
    if (target == 0) target = a[static_cast<std::size_t>(rule[1])];
  }
}

// A season whose hits factors are implausibly low for both hands is reset to neutral.
void ResetImplausibleSeasons(BallparkRecord& park) {
  for (int year = kFirstFactorYear; year <= kLastFactorYear; ++year) {
    auto& hits = park.ParkYearFactors[kParkHits];
    if (hits[ParkFactorIndex(1, year)] >= 51 || hits[ParkFactorIndex(2, year)] >= 51) continue;
    for (auto& kind : park.ParkYearFactors) {
      kind[ParkFactorIndex(1, year)] = 100;
      kind[ParkFactorIndex(2, year)] = 100;
    }
  }
}

void SeedPictures(BallparkRecord& park, const std::string& defaultParkPhoto) {
  if (park.PictureSeedMarker != kParkPictureSeedMarkerValue) {
    park.PictureSeedMarker = kParkPictureSeedMarkerValue;
    std::string photo = TrimRight(defaultParkPhoto);
    park.ParkDayPicture = park.ParkNightPicture = park.ParkAlternatePicture = photo;
  }
  if (park.NightPictureMarker != kParkNightPictureMarkerValue) {
    park.NightPictureMarker = kParkNightPictureMarkerValue;
    park.ParkNightPicture = park.ParkAlternatePicture = park.ParkDayPicture;
  }
}

bool IsBlankAfterLoad(int number, const BallparkRecord& park) {
  if (number >= kFirstUserPark && number <= kLastUserPark) return IsUnusedUserPark(park);
  return HasBlankCityOrSeasons(park) && !BeginsWith(Upper(park.ParkName), "NEUTRAL");
}

void RepairEveryPark(Program& p, std::vector<BallparkRecord>& table, const std::string& defaultParkPhoto) {
  for (int n = 1; n <= kParkCount; ++n) {
    BallparkRecord& park = table[static_cast<std::size_t>(n)];
    if (park.ParkFirstYear < 1876) park.ParkFirstYear = 1876;
    if (park.ParkLastYear < 1876) park.ParkLastYear = 1876;
    SeedPictures(park, defaultParkPhoto);
    FillTemperatures(park, table[1]);
    FillFromNeighbours(park.FenceDistances);
    FillFromNeighbours(park.WallHeights);
    ResetImplausibleSeasons(park);
    if (Trim(park.ParkDayPicture).size() < 6) park.ParkDayPicture = table[3].ParkDayPicture;
    if (IsBlankAfterLoad(n, park)) SetBlankPark(p, park, kBlankParkYear);
  }
}

void NeutraliseParkTenEarlySeasons(BallparkRecord& park) {
  for (int year = 1901; year <= 1937; ++year) {
    park.ParkErrorFactors[static_cast<std::size_t>(year - kFirstFactorYear)] = 100;
    for (auto& kind : park.ParkYearFactors) {
      kind[ParkFactorIndex(1, year)] = 100;
      kind[ParkFactorIndex(2, year)] = 100;
    }
  }
}

// Returns true when a record of the older picture format was upgraded.
bool UpgradeConfigurations(BallparkRecord& park) {
  for (int c = 1; c <= 3; ++c) {
    auto i = static_cast<std::size_t>(c);
    if (park.ParkEraLastYear[i] < park.ParkEraFirstYear[i]) park.ParkEraLastYear[i] = park.ParkEraFirstYear[i];
  }
  if (park.PictureGridMarker == kParkPictureGridMarkerValue) return false;
  park.PictureGridMarker = kParkPictureGridMarkerValue;
  for (std::size_t config = 0; config <= 3; ++config) {
    park.ParkPhotoFiles[3 * config + 0] = park.ParkDayPicture;
    park.ParkPhotoFiles[3 * config + 1] = park.ParkNightPicture;
    park.ParkPhotoFiles[3 * config + 2] = park.ParkAlternatePicture;
  }
  for (int c = 1; c <= 3; ++c) {
    park.ParkEraFirstYear[static_cast<std::size_t>(c)] = 0;
    park.ParkEraLastYear[static_cast<std::size_t>(c)] = 0;
  }
  return true;
}

}  // namespace

int StandardParkNumber(int record) { return record <= 200 ? record : record + 500; }

bool IsUnusedUserPark(const BallparkRecord& park) {
  std::string name = Trim(park.ParkName);
  return HasBlankCityOrSeasons(park) && (name.empty() || name == "No Name");
}

void SetBlankPark(Program& p, BallparkRecord& park, int year) {
  const BallparkRecord& neutral = Table(p)[1];
  park.ParkName = "No Name";
  park.ParkCity = "Anycity";
  park.ParkFirstYear = park.ParkLastYear = static_cast<std::int16_t>(year);
  SetAverageWeatherAndFences(park);
  if (&park == &neutral) return;
  park.ParkErrorFactors = neutral.ParkErrorFactors;
  park.ParkYearFactors = neutral.ParkYearFactors;
}

void LoadBallparks(Program& p) { LoadBallparksWith(p, p.settings->record.Get(setting::DefaultParkPhoto)); }

void LoadBallparksWith(Program& p, const std::string& defaultParkPhoto) {
  auto& table = Table(p);
  p.catalog->DefaultLayoutParkNumber = 1;
  LoadStandardParks(p, table);
  LoadUserParks(p, table);
  SetNeutralPark(table[1], false);
  SortBallparksByName(p);
  RepairEveryPark(p, table, defaultParkPhoto);
  NeutraliseParkTenEarlySeasons(table[10]);
  bool upgraded = false;
  for (int n = 1; n <= kParkCount; ++n) upgraded = UpgradeConfigurations(table[static_cast<std::size_t>(n)]) || upgraded;
  if (!upgraded) return;
  try {
    SaveBallparks(p);
  } catch (const std::runtime_error&) {
    // The upgrade stays in memory and is written by the next save.
  }
}

void SaveBallparks(Program& p) {
  auto& table = Table(p);
  SetNeutralPark(table[1], true);
  for (auto& park : table) UpgradeParkName(park);
  auto standardPath = p.ProgramFile(kStandardParksFile);
  Bytes standard = ReadWholeFile(standardPath);
  for (std::size_t rec = 1; rec <= kStandardRecords; ++rec)
    WriteSlot(standard, rec, table[static_cast<std::size_t>(StandardParkNumber(static_cast<int>(rec)))]);
  WriteWholeFile(standardPath, standard);
  auto userPath = p.ProgramFile(kUserParksFile);
  Bytes user = ReadWholeFile(userPath);
  for (std::size_t rec = 1; rec <= kUserRecords; ++rec) WriteSlot(user, rec, table[rec + kFirstUserPark - 1]);
  WriteWholeFile(userPath, user);
}

void SortBallparksByName(Program& p) {
  auto& table = Table(p);
  auto& keys = p.catalog->BallparkSortKeys;
  auto& index = p.catalog->BallparkSortIndex;
  keys.assign(kParkCount + 1, std::string());
  index.assign(kParkCount + 1, 0);
  for (int n = 1; n <= kParkCount; ++n) {
    const std::string& name = table[static_cast<std::size_t>(n)].ParkName;
    std::string key = TrimRight(name);
    // Parks without a name of their own (an empty record, before the repairs name
    // it) are listed last with the parks named "No Name".
    if (n == 1) {
      key = "00000000000";
    } else if (BeginsWith(name, "No Name") || key.empty()) {
      key = "ZZZZZZZZZ";
    }
    keys[static_cast<std::size_t>(n)] = key;
    index[static_cast<std::size_t>(n)] = n;
  }
  ExchangeSortOrder(keys, index);
}

void ExchangeSortOrder(std::vector<std::string>& keys, std::vector<int>& index) {
  const std::size_t n = keys.size() - 1;
  if (n == 0) return;
  // The first pass (a = 1) brings the first of the greatest keys to the front; the
  // places where a greater key was found take the key it replaced.
  for (std::size_t b = 2; b <= n; ++b) {
    if (KeyLess(keys[1], keys[b])) {
      std::swap(keys[1], keys[b]);
      std::swap(index[1], index[b]);
    }
  }
  // Each later pass a inserts the key at a into the sorted keys before it (nothing
  // after it moves: the greatest key is among them). The key goes after the keys
  // equal to it, and the first of each run of equal keys after it is carried along
  // the run to its end: each such run turns by one place. The runs are kept by key,
  // and only those of two keys or more are turned.
  std::map<std::string, std::deque<int>, bool (*)(const std::string&, const std::string&)> runs(KeyLess);
  std::set<std::string, bool (*)(const std::string&, const std::string&)> longRuns(KeyLess);
  runs[keys[1]].push_back(index[1]);
  for (std::size_t a = 2; a <= n; ++a) {
    std::deque<int>& run = runs[keys[a]];
    run.push_back(index[a]);
    if (run.size() == 2) longRuns.insert(keys[a]);
    for (auto it = longRuns.upper_bound(keys[a]); it != longRuns.end(); ++it) {
      std::deque<int>& later = runs.find(*it)->second;
      later.push_back(later.front());
      later.pop_front();
    }
  }
  std::size_t at = 1;
  for (auto& [key, run] : runs)
    for (int park : run) {
      keys[at] = key;
      index[at] = park;
      ++at;
    }
}

}  // namespace bb

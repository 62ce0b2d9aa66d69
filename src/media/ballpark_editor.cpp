/*
 * Edits the program's table of ballparks in place and turns a park's record into the texts and
 * list choices of a form. The editor is opened first, which loads and sorts the parks; a selection
 * then sets the catalog's park number, which the setters work on, and a year, which picks the
 * season of the factors. Displaying a park also writes corrected values back to its record.
 * Changes stay in the shared table until Save stores it or Cancel loads it again. The two info
 * views present the same records outside the editor.
 */
#include "media/ballpark_editor.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"
#include "platform/desktop/prompt.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"
#include "store/catalog/ballparks.h"

namespace bb {
namespace {

// Open ends on this season, whatever the last year of the park it selected.
constexpr int kOpeningYear = 2009;
// Factors are percentages with 100 as neutral. Both limits fit the byte a factor is stored in.
constexpr std::uint8_t kLowestFactor = 25;
constexpr std::uint8_t kHighestFactor = 250;

// Park numbers start at 1, so a loaded table has kParkCount + 1 entries. Any other size is taken
// as not loaded, and the parks are read on the spot.
std::vector<BallparkRecord>& Parks(Program& p) {
  if (p.catalog->BallparkTable.size() != kParkCount + 1) LoadBallparks(p);
  return p.catalog->BallparkTable;
}

bool BeginsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A typed box's value: its leading number rounded to a whole number.
long long Val(const std::string& text) { return RoundHalfEven(LeadingNumber(text)); }

// Keeps a year inside the factor tables; the error factors are indexed by the year less
// kFirstFactorYear.
int ShownYear(int year) { return std::clamp(year, kFirstFactorYear, kLastFactorYear); }

// A percentage typed into a factor box as the record keeps it.
std::uint8_t Factor(const std::string& text) {
  // The box holds the difference from 100: "10" is stored as 110, "-90" would be 10 and is raised
  // to 25, "200" would be 300 and is lowered to 250. Clamping has to precede the cast, which would
  // wrap 300 to 44.
  return static_cast<std::uint8_t>(std::clamp<long long>(100 + Val(text), kLowestFactor, kHighestFactor));
}

std::string Number(long long v) { return std::to_string(v); }
std::string FeetOrNa(long long v) { return v == 0 ? "na" : Number(v); }

// The lists show a stored value they have no entry for as their middle choice.
int FoulIndex(std::uint8_t v) { return v == 1 || v == 2 || v == 4 || v == 5 ? v - 1 : 2; }
// The list place is the stored value less 1, so 6 shows as place 5. A stored 4 needs no test
// because the fallback, 3, is its own place; 0 or 9 ends up there too.
int WeatherIndex(std::uint8_t v) { return v == 1 || v == 2 || v == 3 || v == 5 || v == 6 ? v - 1 : 3; }
int SurfaceIndex(std::uint8_t v) { return v == 2 ? 1 : 0; }

// Sets one season to 100 for all kinds, both hands and the errors. Its callers use it for park 1,
// which stays neutral this way: a factor typed for that park lasts until the season is next
// displayed. `year` must already lie within the tables.
void NeutraliseSeason(BallparkRecord& park, int year) {
  for (auto& kind : park.ParkYearFactors) {
    kind[ParkFactorIndex(1, year)] = 100;
    kind[ParkFactorIndex(2, year)] = 100;
  }
  park.ParkErrorFactors[static_cast<std::size_t>(year - kFirstFactorYear)] = 100;
}

// The reverse of Factor: 110 shows as "10" and 25 as "-75".
std::string Shown(std::uint8_t factor) { return Number(static_cast<int>(factor) - 100); }

// Changes nothing in the record; corrections are left to the callers. `naForZero` turns 0 into
// "na" for distances and heights only, which the editor asks for and the info views do not.
ParkView ViewOf(const BallparkRecord& park, int year, bool naForZero) {
  ParkView v;
  v.year = year;
  const std::string name = TrimRight(park.ParkName);
  v.frameCaption = name + " Statistical Impact";
  v.name = name;
  v.city = TrimRight(park.ParkCity);
  v.firstYear = Number(park.ParkFirstYear);
  v.lastYear = Number(park.ParkLastYear);
  v.capacity = Number(park.ParkCapacity);
  // The record counts the fences from 1 and the view from 0, whereas the temperatures below count
  // from 0 in both.
  for (std::size_t k = 1; k <= 5; ++k) {
    v.distances[k - 1] = naForZero ? FeetOrNa(park.FenceDistances[k]) : Number(park.FenceDistances[k]);
    v.heights[k - 1] = naForZero ? FeetOrNa(park.WallHeights[k]) : Number(park.WallHeights[k]);
  }
  for (std::size_t m = 0; m < 8; ++m) v.temperatures[m] = Number(park.ParkTemperatures[m]);
  v.foulTerritory = FoulIndex(park.ParkFoulTerritory);
  v.surface = SurfaceIndex(park.ParkSurface);
  v.precipitation = WeatherIndex(park.ParkPrecipitation);
  v.wind = WeatherIndex(park.ParkWind);
  v.roof = park.ParkRoof > 2 ? 0 : park.ParkRoof;
  for (int hand = 1; hand <= 2; ++hand) {
    // One index stands for hand and season together and serves all four kinds of factor.
    const auto at = ParkFactorIndex(hand, year);
    const auto h = static_cast<std::size_t>(hand - 1);
    v.hits[h] = Shown(park.ParkYearFactors[kParkHits][at]);
    v.doubles[h] = Shown(park.ParkYearFactors[kParkDoubles][at]);
    v.triples[h] = Shown(park.ParkYearFactors[kParkTriples][at]);
    v.homeRuns[h] = Shown(park.ParkYearFactors[kParkHomeRuns][at]);
  }
  v.infieldErrors = Shown(park.ParkErrorFactors[static_cast<std::size_t>(year - kFirstFactorYear)]);
  for (std::size_t e = 1; e <= 3; ++e) {
    v.eraFirstYears[e - 1] = Number(park.ParkEraFirstYear[e]);
    v.eraLastYears[e - 1] = Number(park.ParkEraLastYear[e]);
  }
  return v;
}

}  // namespace

// The order is tied to the stored records: the value kept is the list place plus 1, so "Average"
// is 3 here. Moving an entry would change what saved parks mean. The same goes for the surface,
// precipitation and wind lists.
const std::vector<std::string>& FoulTerritoryItems() {
  static const std::vector<std::string> k = {"Very Small", "Small", "Average", "Large", "Very Large"};
  return k;
}
const std::vector<std::string>& SurfaceItems() {
  static const std::vector<std::string> k = {"Grass", "Turf"};
  return k;
}
const std::vector<std::string>& PrecipitationItems() {
  static const std::vector<std::string> k = {"None", "Very Dry", "Dry", "Average", "Wet", "Very Wet"};
  return k;
}
const std::vector<std::string>& WindItems() {
  static const std::vector<std::string> k = {"None", "Very Windy", "Windy", "Average", "Calm", "Very Calm"};
  return k;
}
// The roof is stored as its list place itself, with 0 for "Open", and not as the place plus 1.
const std::vector<std::string>& RoofItems() {
  static const std::vector<std::string> k = {"Open", "Dome", "Retract"};
  return k;
}

// A park number out of range is read as the nearest valid one, without changing the catalog. The
// record itself can change: park 1 is made neutral for the season, and a roof value above 2
// becomes 0.
ParkView BallparkInfoViewForYear(Program& p, int year) {
  auto& parks = Parks(p);
  const int number = std::clamp(p.catalog->ParkNumber, 1, kParkCount);
  BallparkRecord& park = parks[static_cast<std::size_t>(number)];
  year = ShownYear(year);
  if (number == 1) NeutraliseSeason(park, year);
  if (park.ParkRoof > 2) park.ParkRoof = 0;
  return ViewOf(park, year, false);
}

// The season is that of the team in slot 2. With no such team, or a season outside the factor
// years on either side, the first factor year is used, even where ShownYear would have taken the
// last.
ParkView BallparkInfoView(Program& p) {
  const int home = p.working->SlotTeamNumber[2];
  const auto& teams = p.directory->TeamTable;
  int year = home >= 1 && home < static_cast<int>(teams.size()) ? teams[static_cast<std::size_t>(home)].TeamSeasonYear : 0;
  if (year < kFirstFactorYear || year > kLastFactorYear) year = kFirstFactorYear;
  return BallparkInfoViewForYear(p, year);
}

// Loads nothing yet; the parks are read and sorted in Open.
BallparkEditor::BallparkEditor(Program& p) : p_(p) {}

int BallparkEditor::ParkNumber() const { return p_.catalog->ParkNumber; }

// Does its work once; a later call returns at once and keeps the park and year in view.
void BallparkEditor::Open() {
  if (opened_) return;
  opened_ = true;
  Parks(p_);
  SortBallparksByName(p_);
  // SelectPosition displays the park before it picks a year, and DisplayPark indexes the factors
  // by year_, so year_ needs a value first.
  year_ = 2014;
  SelectPosition(1);
  // Overrides the selection just made: the park in view becomes number 1, whichever park comes
  // first by name.
  p_.catalog->ParkNumber = 1;
  ChooseYear(kOpeningYear);
}

// Row n - 1 of the result is position n for SelectPosition. The loop also stops at the end of the
// sort index, so an index not yet built gives an empty list.
std::vector<std::string> BallparkEditor::ListTexts() const {
  auto& parks = Parks(p_);
  const auto& index = p_.catalog->BallparkSortIndex;
  std::vector<std::string> texts;
  texts.reserve(kParkCount);
  for (int n = 1; n <= kParkCount && n < static_cast<int>(index.size()); ++n) {
    std::string name = parks[static_cast<std::size_t>(index[static_cast<std::size_t>(n)])].ParkName;
    name.resize(30, ' ');
    texts.push_back(name);
  }
  return texts;
}

// `position` is a place in the name order, counted from 1, and not a park number; the sort index
// turns one into the other. A position out of range goes to the nearest end of the list. The era
// returns to 0, so pictures are again read from and assigned to the first set.
void BallparkEditor::SelectPosition(int position) {
  auto& parks = Parks(p_);
  const auto& index = p_.catalog->BallparkSortIndex;
  if (index.size() != kParkCount + 1) SortBallparksByName(p_);
  position_ = std::clamp(position, 1, kParkCount);
  CatalogState& c = *p_.catalog;
  c.ParkEra = 0;
  c.ParkNumber = c.BallparkSortIndex[static_cast<std::size_t>(position_)];
  DisplayPark();
  BallparkRecord& park = parks[static_cast<std::size_t>(c.ParkNumber)];
  // Together the two steps leave a last year that is before neither the first year nor the factor
  // years. The result goes into the record, so merely selecting a park can change it: with a first
  // year of 1995 and a last year of 0, this step makes the last year 1995.
  if (park.ParkLastYear < park.ParkFirstYear) park.ParkLastYear = park.ParkFirstYear;
  if (park.ParkLastYear < kFirstFactorYear) park.ParkLastYear = static_cast<std::int16_t>(kFirstFactorYear);
  // The year list ends at 2050: a park still in use after it shows its last listed season.
  ChooseYear(park.ParkLastYear);
}

// Selects the first park in sort order whose key begins with the text, ignoring case. The keys
// stand in the same order as the positions, so the place of a match can be selected directly.
// Without a match the selection stays as it is.
void BallparkEditor::Search(const std::string& text) {
  const auto& keys = p_.catalog->BallparkSortKeys;
  if (keys.size() != kParkCount + 1) SortBallparksByName(p_);
  if (text.empty()) {
    SelectPosition(1);
    return;
  }
  const std::string wanted = Upper(text);
  for (int n = 1; n <= kParkCount; ++n) {
    if (BeginsWith(Upper(p_.catalog->BallparkSortKeys[static_cast<std::size_t>(n)]), wanted)) {
      SelectPosition(n);
      return;
    }
  }
}

// DisplayPark and the factor setters index by year_ without a check of their own, so they rely on
// the clamping here.
void BallparkEditor::ChooseYear(int year) {
  year_ = ShownYear(year);
  DisplayPark();
}

void BallparkEditor::ChooseEra(int era) { p_.catalog->ParkEra = std::clamp(era, 0, 3); }

// Builds the view and stores the list choices back, so a value without a list entry is replaced
// just by showing the park: a wind of 0 shows as place 3 and is stored as 4. Methods that ignore
// the returned view still call this for that effect. A park number out of range gives an empty
// view and changes nothing.
ParkView BallparkEditor::DisplayPark() {
  const int number = p_.catalog->ParkNumber;
  if (number < 1 || number > kParkCount) return {};
  BallparkRecord& park = Parks(p_)[static_cast<std::size_t>(number)];
  if (number == 1) NeutraliseSeason(park, year_);
  // Done before ViewOf so that the view shows the open roof as well. Another roof chosen for such
  // a park lasts until the next display.
  if (BeginsWith(park.ParkName, "Dolphins")) park.ParkRoof = 0;
  ParkView v = ViewOf(park, year_, true);
  // Each list's choice is stored back as a click would store it.
  park.ParkRoof = static_cast<std::uint8_t>(v.roof);
  park.ParkSurface = static_cast<std::uint8_t>(v.surface + 1);
  park.ParkFoulTerritory = static_cast<std::uint8_t>(v.foulTerritory + 1);
  park.ParkWind = static_cast<std::uint8_t>(v.wind + 1);
  park.ParkPrecipitation = static_cast<std::uint8_t>(v.precipitation + 1);
  return v;
}

// The file names lie in sets of three, one set for each era from 0 to 3: era 2 reads entries 6, 7
// and 8.
std::array<std::string, 3> BallparkEditor::EraPictures() const {
  const int number = std::clamp(p_.catalog->ParkNumber, 1, kParkCount);
  const BallparkRecord& park = Parks(p_)[static_cast<std::size_t>(number)];
  const auto era = static_cast<std::size_t>(std::clamp(p_.catalog->ParkEra, 0, 3));
  return {Trim(park.ParkPhotoFiles[era * 3]), Trim(park.ParkPhotoFiles[era * 3 + 1]),
          Trim(park.ParkPhotoFiles[era * 3 + 2])};
}

namespace {

// Null when the catalog's park number is out of range; the setters then leave the records alone.
BallparkRecord* ParkInView(Program& p) {
  const int number = p.catalog->ParkNumber;
  if (number < 1 || number > kParkCount) return nullptr;
  return &Parks(p)[static_cast<std::size_t>(number)];
}

// Both limits are inclusive. A value outside them leaves the field as it was. The check is made on
// the wide number before the cast, so the limits passed in have to fit the field's type.
template <class T>
bool StoreInRange(T& field, const std::string& text, long long low, long long high) {
  const long long v = Val(text);
  if (v < low || v > high) return false;
  field = static_cast<T>(v);
  return true;
}

}  // namespace

// The name is cut to 30 characters. It decides the park's place in the list, so the parks are
// sorted again before Reselect runs.
void BallparkEditor::SetName(const std::string& text) {
  if (BallparkRecord* park = ParkInView(p_)) park->ParkName = text.substr(0, 30);
  SortBallparksByName(p_);
  Reselect();
}

void BallparkEditor::SetCity(const std::string& text) {
  if (BallparkRecord* park = ParkInView(p_)) park->ParkCity = text.substr(0, 20);
  SortBallparksByName(p_);
  Reselect();
}

// A first year later than the last year is accepted here; SelectPosition raises the last year to
// match.
void BallparkEditor::SetFirstYear(const std::string& text) {
  if (BallparkRecord* park = ParkInView(p_)) StoreInRange(park->ParkFirstYear, text, 0, 2100);
  Reselect();
}

void BallparkEditor::SetLastYear(const std::string& text) {
  if (BallparkRecord* park = ParkInView(p_)) StoreInRange(park->ParkLastYear, text, 0, 2100);
  Reselect();
}

void BallparkEditor::SetCapacity(const std::string& text) {
  if (BallparkRecord* park = ParkInView(p_)) StoreInRange(park->ParkCapacity, text, 0, 200000);
  Reselect();
}

// Fences count from 1, as in the record. A 0, shown as "na", cannot be typed back in, because
// values under 100 are refused.
void BallparkEditor::SetDistance(int fence, const std::string& text) {
  BallparkRecord* park = ParkInView(p_);
  if (park != nullptr && fence >= 1 && fence <= 5) StoreInRange(park->FenceDistances[static_cast<std::size_t>(fence)], text, 100, 600);
  Reselect();
}

void BallparkEditor::SetHeight(int fence, const std::string& text) {
  BallparkRecord* park = ParkInView(p_);
  if (park != nullptr && fence >= 1 && fence <= 5) StoreInRange(park->WallHeights[static_cast<std::size_t>(fence)], text, 2, 60);
  Reselect();
}

// Months run from 1 to 8 while the record counts them from 0, hence the shift by one that the
// fences do not need.
void BallparkEditor::SetTemperature(int month, const std::string& text) {
  BallparkRecord* park = ParkInView(p_);
  if (park != nullptr && month >= 1 && month <= 8) StoreInRange(park->ParkTemperatures[static_cast<std::size_t>(month - 1)], text, 30, 120);
  Reselect();
}

// Changes only the season in view. An extreme entry is not refused, as in the boxes above, but
// brought to the nearest limit by Factor.
void BallparkEditor::SetFactor(int kind, int hand, const std::string& text) {
  BallparkRecord* park = ParkInView(p_);
  if (park == nullptr || kind < 0 || kind > 3 || hand < 1 || hand > 2) return;
  park->ParkYearFactors[static_cast<std::size_t>(kind)][ParkFactorIndex(hand, year_)] = Factor(text);
}

void BallparkEditor::SetInfieldErrors(const std::string& text) {
  if (BallparkRecord* park = ParkInView(p_)) park->ParkErrorFactors[static_cast<std::size_t>(year_ - kFirstFactorYear)] = Factor(text);
}

// Returns the text the box should show. Unlike the other boxes, a refused entry does not keep the
// old value: "12000" sets the year to 0 and gives back "0". With no park in view or a wrong era
// the text comes back and nothing is stored.
std::string BallparkEditor::SetEraYear(int era, bool last, const std::string& text) {
  BallparkRecord* park = ParkInView(p_);
  if (park == nullptr || era < 1 || era > 3) return text;
  auto& field = (last ? park->ParkEraLastYear : park->ParkEraFirstYear)[static_cast<std::size_t>(era)];
  if (StoreInRange(field, text, 0, 9999)) return text;
  field = 0;
  return "0";
}

// An index outside the list, such as -1, is ignored. The stored value is the index plus 1,
// matching what DisplayPark reads and writes.
void BallparkEditor::ChooseFoulTerritory(int index) {
  if (BallparkRecord* park = ParkInView(p_); park != nullptr && index >= 0 && index <= 4) park->ParkFoulTerritory = static_cast<std::uint8_t>(index + 1);
}

void BallparkEditor::ChooseSurface(int index) {
  if (BallparkRecord* park = ParkInView(p_); park != nullptr && index >= 0 && index <= 1) park->ParkSurface = static_cast<std::uint8_t>(index + 1);
}

void BallparkEditor::ChoosePrecipitation(int index) {
  if (BallparkRecord* park = ParkInView(p_); park != nullptr && index >= 0 && index <= 5) park->ParkPrecipitation = static_cast<std::uint8_t>(index + 1);
}

void BallparkEditor::ChooseWind(int index) {
  if (BallparkRecord* park = ParkInView(p_); park != nullptr && index >= 0 && index <= 5) park->ParkWind = static_cast<std::uint8_t>(index + 1);
}

void BallparkEditor::ChooseRoof(int index) {
  if (BallparkRecord* park = ParkInView(p_); park != nullptr && index >= 0 && index <= 2) park->ParkRoof = static_cast<std::uint8_t>(index);
}

// Writes to the set of the era chosen with ChooseEra, at the entry EraPictures reads for the same
// kind. The name is trimmed first and then cut to 30 characters, so leading blanks do not use up
// its length.
void BallparkEditor::AssignPicture(int kind, const std::string& picture) {
  BallparkRecord* park = ParkInView(p_);
  if (park == nullptr || kind < 0 || kind > 2) return;
  const auto era = static_cast<std::size_t>(std::clamp(p_.catalog->ParkEra, 0, 3));
  park->ParkPhotoFiles[era * 3 + static_cast<std::size_t>(kind)] = Trim(picture).substr(0, 30);
  DisplayPark();
}

// Writes the whole table, not just the park in view. A runtime_error becomes a message and false,
// with the changes still in memory; exceptions of other types pass through to the caller.
bool BallparkEditor::Save() {
  try {
    SaveBallparks(p_);
    return true;
  } catch (const std::runtime_error&) {
    p_.Prompt().Message("The ballparks could not be saved.", "Edit Ballparks");
    return false;
  }
}

// The setters change the shared table directly, so giving up the changes means loading the parks
// again. Any answer but Yes returns false and keeps the changes.
bool BallparkEditor::Cancel() {
  const std::string text = "Exit without saving?";
  if (p_.Prompt().Message(text, text, PromptButtons::YesNo) != PromptAnswer::Yes) return false;
  LoadBallparks(p_);
  return true;
}

}  // namespace bb

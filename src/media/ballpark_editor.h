// The ballpark editor (ZTPARKS) and the ballpark information window (ZTBALLPARKINFO)
// without their windows: the park list and its search, the park shown for a season,
// what every box and list shows, how a typed value, a list choice or a picture
// choice is stored in BallparkTable, and Save and Cancel. Edits go to the table at
// once; only Save writes the catalogue.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace bb {

struct Program;

// What the boxes and lists of a park show (list choices are 0-based indexes).
struct ParkView {
  std::string frameCaption;  // the name without trailing blanks & " Statistical Impact"
  std::string name, city, firstYear, lastYear, capacity;
  std::array<std::string, 5> distances, heights;  // LF, LCF, CF, RCF, RF
  std::array<std::string, 8> temperatures;        // March..October
  int foulTerritory = 2, surface = 0, precipitation = 3, wind = 3, roof = 0;
  // By hand (0 left-handed batters, 1 right-handed): shown as stored - 100.
  std::array<std::string, 2> hits, doubles, triples, homeRuns;
  std::string infieldErrors;
  std::array<std::string, 3> eraFirstYears, eraLastYears;  // eras 1..3
  int year = 0;                                            // the season whose factors are shown
};

// The five lists' items.
const std::vector<std::string>& FoulTerritoryItems();  // "Very Small" .. "Very Large"
const std::vector<std::string>& SurfaceItems();        // "Grass", "Turf"
const std::vector<std::string>& PrecipitationItems();  // "None" .. "Very Wet"
const std::vector<std::string>& WindItems();           // "None" .. "Very Calm"
const std::vector<std::string>& RoofItems();           // "Open", "Dome", "Retract"

// The park of the game in progress as the information window shows it, for the home
// team's season (the first season of the list when it lies outside 1876..2050).
// Shown, park 1 has that season's factors set to 100 and a roof above 2 becomes 0 in
// the table; nothing else is stored.
ParkView BallparkInfoView(Program& p);
// The information window's year list clicked: the factors of `year` for its park.
ParkView BallparkInfoViewForYear(Program& p, int year);

class BallparkEditor {
 public:
  explicit BallparkEditor(Program& p);

  // The first opening: the park list is built and its first entry selected, then park
  // 1 is shown for the season 2009. Later openings keep the last park and season.
  void Open();
  bool Opened() const { return opened_; }

  // The park list: positions 1..1000 show these names (ParkName as stored).
  std::vector<std::string> ListTexts() const;
  int SelectedPosition() const { return position_; }
  // A click on list position `position` (1..1000).
  void SelectPosition(int position);
  // The search box's text changed: selects the first park whose sort key begins with
  // it (in capitals); an empty text selects the first entry; no match changes nothing.
  void Search(const std::string& text);

  // The year list clicked (1876..2050).
  void ChooseYear(int year);
  int ShownFactorYear() const { return year_; }
  // The photo era option clicked (0 "Default", 1..3).
  void ChooseEra(int era);
  int ParkNumber() const;

  // What the boxes show for the park in view (showing it stores its list choices back).
  ParkView DisplayPark();
  // The day, night and alternate picture names of the era shown, trimmed.
  std::array<std::string, 3> EraPictures() const;

  // A box left (or changed) with `text`. Numbers are read from the text's start and
  // rounded; out of range they leave the record as it is.
  void SetName(const std::string& text);
  void SetCity(const std::string& text);
  void SetFirstYear(const std::string& text);
  void SetLastYear(const std::string& text);
  void SetCapacity(const std::string& text);
  void SetDistance(int fence, const std::string& text);  // fence 1..5
  void SetHeight(int fence, const std::string& text);
  void SetTemperature(int month, const std::string& text);  // 1 March .. 8 October
  // kind 0 hits, 1 doubles, 2 triples, 3 home runs; hand 1 left-handed batters, 2 right.
  void SetFactor(int kind, int hand, const std::string& text);
  void SetInfieldErrors(const std::string& text);
  // An era's first (or last) year; returns the text the box is to show: as typed, or
  // "0" when the value was out of range (0 is then stored).
  std::string SetEraYear(int era, bool last, const std::string& text);
  void ChooseFoulTerritory(int index);
  void ChooseSurface(int index);
  void ChoosePrecipitation(int index);
  void ChooseWind(int index);
  void ChooseRoof(int index);
  // "< Select As DAY/NIGHT/ALTERNATE Photo" (kind 0..2) with `picture` selected in the
  // picture list (empty when none is).
  void AssignPicture(int kind, const std::string& picture);

  // "&Save": the catalogue is written (false, with the person told, when it cannot be).
  bool Save();
  // "&Cancel": asks "Exit without saving?"; on Yes the catalogue is read again and
  // true is returned (the window hides).
  bool Cancel();

 private:
  void Reselect() { SelectPosition(position_); }

  Program& p_;
  bool opened_ = false;
  int position_ = 1;
  int year_ = 2014;
};

}  // namespace bb

// The career-slice builder's steps: every retired player of the public database
// turned into one season-sized record that stands for his prime (his best seasons,
// weighted to a playing time that grows with his career, moved into the league
// context of one representative year), completed as a player of the program and
// rated.
//
// The steps run in this order for one person: his season records and values
// (BuildCareerSeasons), the choice and average of his best seasons
// (ChooseAndAverageSeasons), the rest of his record (CompleteSliceRecord) and his
// ratings (RateSlice). The inputs are read once per run (LoadCareerSliceInputs).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "history/lahman/lahman_tables.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

struct Program;
struct RatingInputs;

inline constexpr int kSliceFirstYear = 1870;
inline constexpr int kSliceLastYear = 2050;
inline constexpr int kSliceYears = kSliceLastYear - kSliceFirstYear + 1;

// Names compared without regard to case (8-bit text).
std::string SliceUpper(std::string s);

// ---- Name-keyed special cases ("Career-Slice-Special-Cases.txt" in the program folder).
//
// One row a line, fields separated by '|', '#' starts a comment:
//   catalog-first|Last|First|Corrected first name     (catalog name correction)
//   catalog-last|First Last|Corrected last name       (catalog name correction)
//   people-last|First Last|Corrected last name        (people name correction)
//   two-way|Last                                      (no pitching value before 1925)
//   workload|First Last|factor                        (pitching workload boost)
//   team|First Last|ABB                               (team when the catalog has none)
//   batting|First Last|HR|H|2B|3B|BB                  (deltas added to the slice)
//   pitching-factor|First Last|factor                 (hits, walks and runs allowed)
//   pitching-line|First Last|G|GS|CG|W|L|OUTS|ER|R|WP|H|HR|BB|HBP|K
//   shortstop-range|First Last|range
inline constexpr const char* kCareerSliceSpecialCasesFile = "Career-Slice-Special-Cases.txt";

struct CareerSliceSpecialCases {
  std::map<std::pair<std::string, std::string>, std::string> catalogFirstName;  // (last, first) -> first
  std::map<std::string, std::string> catalogLastName;                         // full name -> last
  std::map<std::string, std::string> peopleLastName;                          // full name -> last
  std::set<std::string> twoWaySurnames;
  std::map<std::string, double> workloadBoost;
  std::map<std::string, std::string> teamFallback;
  std::map<std::string, std::array<int, 5>> battingAdjustment;
  std::map<std::string, double> pitchingMultiplier;
  std::map<std::string, std::array<int, 14>> fixedPitchingLine;
  std::map<std::string, int> shortstopRange;
};

// False (with the line's number and what is wrong) for a row of an unknown kind or
// the wrong number of fields.
bool ParseCareerSliceSpecialCases(const std::string& text, CareerSliceSpecialCases& out, std::string* problem);

// ---- Inputs (read once per run).

// A person: his people row, cleaned as it is read (hands, joined initials), or a row
// added for a newest-season player the people table lacks.
struct SlicePerson {
  std::string id;          // column 1
  std::string birthYear;   // column 2 as text
  std::string country;     // column 5
  std::string state;       // column 6
  std::string firstName;   // column 14
  std::string lastName;    // column 15
  std::string givenName;   // column 16
  std::string weight;      // column 17
  std::string height;      // column 18
  std::string bats;        // column 19: "L", "R" or "S"
  std::string throws;      // column 20: "L" or "R"
  std::string debut;       // column 21
};

// What the builder keeps of one catalog record: the leading part of his record.
struct SliceCatalogEntry {
  std::string lastName, firstName;  // trimmed
  char bats = ' ', throws = ' ';
  int age = 0;
  int year = 0;
  int park = 0;
  std::array<std::uint8_t, 9> range{};
  std::uint8_t passedBallRate = 0, catcherArm = 0, outfieldArm = 0;
  std::array<int, 9> games{};  // real games at positions 1..9
  std::string team;            // OriginalTeam, trimmed
};

// Row numbers (0-based) of one person in each table, in file order.
struct SlicePersonRows {
  std::vector<std::uint32_t> batting, pitching, fielding, ofSplit, ofGames;
};

struct CareerSliceInputs {
  int newestSeason = 0;  // N = edition year - 1
  std::vector<SlicePerson> people;
  std::vector<LahmanStatRow> batting, pitching, fielding, ofSplit, ofGames;
  // The outfield split files were absent: ofSplit holds the "OF" fielding rows spread
  // over the three fields by the appearances table.
  bool outfieldFromAppearances = false;
  std::vector<SliceCatalogEntry> catalog;
  CareerSliceSpecialCases special;
  // League chances per game by position 1..9 over the whole database, for the range
  // rating of a league of one.
  std::array<double, 10> positionChances{};

  // Indexes built by IndexCareerSliceInputs.
  std::unordered_map<std::string, SlicePersonRows> rowsById;
  // Catalog record numbers (0-based, record order) by season, and by season and
  // upper-cased trimmed last name.
  std::map<int, std::vector<std::uint32_t>> catalogByYear;
  std::unordered_map<std::string, std::vector<std::uint32_t>> catalogByYearName;

  const SlicePersonRows& RowsOf(const std::string& id) const;
  const std::vector<std::uint32_t>& CatalogOfYear(int year) const;
  const std::vector<std::uint32_t>& CatalogOfYearName(int year, const std::string& lastName) const;
};

// Where the inputs are read from.
struct CareerSliceSources {
  std::filesystem::path lahman;        // people, batting, pitching, fielding (and appearances or the two outfield files)
  std::filesystem::path catalogFile;   // the player catalog (its name corrections are written back)
  std::filesystem::path specialCases;  // a missing file means no special cases
};

// The people row as read: bats "B" -> "S", other bats "R", other throws "R", and a
// first name of two initials with a blank between them joined ("J. D." -> "J.D.").
void CleanPersonRow(SlicePerson& person);

// One catalog record's name corrections applied; true when it changed.
bool CorrectCatalogNames(const CareerSliceSpecialCases& special, PlayerRecord& record);
// What the builder keeps of a catalog record.
SliceCatalogEntry CatalogEntryOf(const PlayerRecord& record);
// The newest season alone: each of its records matched to a person (or a person added for
// him) and his season appended to the batting and pitching rows.
void AddNewestSeason(CareerSliceInputs& in, std::vector<PlayerRecord>& newest);
// The indexes over the rows and the catalog as they stand.
void IndexCareerSliceInputs(CareerSliceInputs& in);

// Everything read, cleaned, supplemented and indexed. False (with `problem`, nothing
// written) when a table or the catalog cannot be read or is not in its layout.
bool LoadCareerSliceInputs(const CareerSliceSources& sources, int editionYear, CareerSliceInputs& in,
                           std::string* problem);

// ---- One person's seasons.

struct SeasonLine {
  // batting
  long long games = 0, runs = 0, stolenBases = 0, caughtStealing = 0, gidp = 0;
  long long atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, rbi = 0, walks = 0, strikeouts = 0;
  long long intentionalWalks = 0, hitByPitch = 0, sacrificeHits = 0, sacrificeFlies = 0;
  // pitching
  long long wins = 0, losses = 0, gamesPitched = 0, gamesStarted = 0, completeGames = 0, shutouts = 0, saves = 0;
  long long outs = 0, hitsAllowed = 0, doublesAllowed = 0, triplesAllowed = 0, earnedRuns = 0, homeRunsAllowed = 0;
  long long walksAllowed = 0, strikeoutsPitched = 0, intentionalWalksAllowed = 0, wildPitches = 0, hitBatsmen = 0;
  long long balks = 0, battersFaced = 0, gamesFinished = 0, runsAllowed = 0, sacrificeHitsAllowed = 0;
  long long sacrificeFliesAllowed = 0, doublePlaysInduced = 0;
  // fielding by position 1..9 (index 0 unused), and the catcher's passed balls
  std::array<long long, 10> posGames{}, putouts{}, assists{}, errors{}, doublePlays{};
  long long passedBalls = 0;
};

struct CareerSeasons {
  std::array<SeasonLine, kSliceYears> season{};
  std::array<int, kSliceYears> league{};   // 1..4, 0 for a year without rows
  std::array<double, kSliceYears> value{};
  long long careerAtBatsWalks = 0, careerOuts = 0, careerGamesPitched = 0, careerSaves = 0;
  long long careerGamesStarted = 0, careerCompleteGames = 0;
  bool active = false;  // a value in the newest season: no slice

  SeasonLine& At(int year) { return season[static_cast<std::size_t>(year - kSliceFirstYear)]; }
  const SeasonLine& At(int year) const { return season[static_cast<std::size_t>(year - kSliceFirstYear)]; }
  int& LeagueOf(int year) { return league[static_cast<std::size_t>(year - kSliceFirstYear)]; }
  int LeagueOf(int year) const { return league[static_cast<std::size_t>(year - kSliceFirstYear)]; }
  double& ValueOf(int year) { return value[static_cast<std::size_t>(year - kSliceFirstYear)]; }
  double ValueOf(int year) const { return value[static_cast<std::size_t>(year - kSliceFirstYear)]; }
};

// League number of a row's league code: "1"/"NL" 1, "2"/"AL" 2, "AA"/"FL" 3, else 4.
int SliceLeagueNumber(const std::string& code);
// Position of a fielding code: "P" 1 .. "RF" 9, "OF" 10, 0 for any other.
int SlicePositionNumber(const std::string& code);
// Park factor for a batter ('L', 'R', other) or a pitcher ('L', other) from the two
// bytes of one table (a byte 0, a season the park has no factor for, counts as 100).
double BatterParkFactor(char bats, int leftByte, int rightByte);
double PitcherParkFactor(char throws, int leftByte, int rightByte);

// The value of one season (0 when it has no at-bats and no outs).
double SeasonValueOf(const SeasonLine& s, int year, bool twoWayExcluded);

// One person's career: the people name correction applied to his row, his
// seasons, career totals and values. Reads the era table and the park catalogue of
// `p`.
void BuildCareerSeasons(Program& p, CareerSliceInputs& in, std::size_t person, CareerSeasons& out);

// ---- Selection and averaging.

// Whether a store into a byte or 16-bit field had to stop at the field's limit.
struct SliceLimits {
  bool hit = false;
  std::vector<std::string> fields;
  void Note(const char* field) {
    hit = true;
    if (fields.size() < 6) fields.emplace_back(field);
  }
};

std::uint8_t SliceByte(long long v, const char* field, SliceLimits& limits);
std::int16_t SliceShort(long long v, const char* field, SliceLimits& limits);


struct SliceChoice {
  bool pitcher = false;
  int bestYear = 0;
  double target = 0;
  std::array<double, kSliceYears> weight{};  // 0: not chosen
  std::array<bool, kSliceYears> chosen{};
  double totalWeight = 0;
  double meanYear = 0;
  double leagueMean = 0;
  int speedClass = 0;
  double caughtStealing = 0;  // the weighted sum, for the record step
  double WeightOf(int year) const { return weight[static_cast<std::size_t>(year - kSliceFirstYear)]; }
  bool ChosenYear(int year) const { return chosen[static_cast<std::size_t>(year - kSliceFirstYear)]; }
};

// The target playing time of a career (at-bats plus walks, or innings).
double SliceTarget(const CareerSeasons& c, int bestYear);
// The role filter of mixed pitchers: the values of seasons out of his role set to 0.
void ApplyPitcherRoleFilter(CareerSeasons& c);
// The slice of one person: the seasons chosen and weighted, the averages written into `slice`
// (names and hands from the person), its year and league.
void ChooseAndAverageSeasons(Program& p, const CareerSliceInputs& in, std::size_t person, CareerSeasons& c,
                             SliceChoice& choice, PlayerRecord& slice, SliceLimits& limits);

// ---- The rest of the record.

// The photo name of a person: separators and ".." taken out of the names, cut to 26
// characters, ".jpg" after.
std::string SlicePhotoFile(const std::string& firstName, const std::string& lastName);

// Original team, caught stealing, age, photo, lists, second record, special cases,
// splits and availability.
void CompleteSliceRecord(const CareerSliceInputs& in, std::size_t person, const CareerSeasons& c,
                         const SliceChoice& choice, PlayerRecord& slice, PlayerExtraRecord& extra,
                         SliceLimits& limits);

// ---- Ratings.

// The pitching roles from games, starts and saves.
void SetPitchingRoles(PlayerRecord& r);
// Positions played in fewer than 3% of his batting games lose their games and range.
void TrimRarePositions(PlayerRecord& r);
// The ratings, usage limits and roles, the catalog blend, the split check and the
// corrections; the slice is in PlayerTable(1, 1) of `p` when it returns.
void RateSlice(Program& p, const CareerSliceInputs& in, std::size_t person, const SliceChoice& choice,
               RatingInputs& ratingInputs, PlayerRecord& slice, SliceLimits& limits);

}  // namespace bb

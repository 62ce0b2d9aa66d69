// The row model every name-keyed correction table shares: which records a row
// applies to (a key built from the record's names, season, city and further tests)
// and what it changes (assignments to the record's fields, and recompute steps).
//
// Rows are evaluated against a CorrectionSubject: the player under correction, his
// second record (when it was read), his current team and the working slot's team.
// A row's key is built from the record as it stands when the row is reached, so a row
// that renames a player changes what every later row sees; each key form is built
// once per player and again only after a row that changed the names it is made of.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

struct PlayerRecord;
struct PlayerExtraRecord;
struct TeamRecord;

// How a row's key is built from the record (names trimmed at both ends; "Upper"
// forms upper-case plain letters of the whole key).
enum class CorrectionKeyForm : std::uint8_t {
  UpperFirstLast,           // FIRSTLAST
  FirstLast,                // FirstLast
  FirstSpaceLast,           // First Last
  UpperFirstSpaceLast,      // FIRST LAST
  UpperCityFirstSpaceLast,  // CITY FIRST LAST (the current team's city)
  FirstNameOnly,
  UpperFirstNameOnly,
  LastNameOnly,
  ShortNameOnly,
  TeamCityOnly,             // the current team's city; a team-level row
  LastSpaceFirst,           // Last First
  LastCommaFirst,           // Last, First
  FirstNameAndLastName,     // two texts: the first name equals one, the last name the other
  LastNameOrShortName,      // the last name or the short name equals the text
  TeamManagerNameOnly,      // the current team's manager; a team-level row
  UpperLastNameOnly,
  UpperShortNameOnly,
  FirstSpaceLastGames,      // First Last and the real games pitched, "First Last 12"
  LastCommaFirstNoBlank,    // Last,First
};
inline constexpr int kCorrectionKeyFormCount = 19;

enum class CorrectionAction : std::uint8_t { Set, RaiseTo, LowerTo };
enum class CorrectionComparison : std::uint8_t { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual };

// A field a row reads or writes. Statistics are those of the real season (kind 1).
// `group` says where the field lives, `member` which one, `index` the line, position,
// period or entry where the field is one of several.
enum class CorrectionFieldGroup : std::uint8_t {
  Text,      // FirstName, LastName, ShortName, Bats, Throws, TeamManagerName
  Player,    // a one-byte or 16-bit field of the player record
  Indexed,   // FieldingRange(p), DepthChartChoice(n), InactiveStartMonth(n) ...
  Line,      // a field of one of the six real lines (index: CorrectionLine)
  Batting,   // BattingExtrasByKind(Real)
  Pitching,  // PitchingTotals(Real)
  Fielding,  // FieldingByPosition(Real, index)
  Extra,     // the second record: Salary, HeightFeet, HeightInches, Weight
  Rule,      // league rules read by conditions: UseTransactionDates
};
struct CorrectionField {
  CorrectionFieldGroup group = CorrectionFieldGroup::Player;
  std::uint8_t member = 0;
  std::uint8_t index = 0;
  bool operator==(const CorrectionField&) const = default;
};

// The six real lines a Line field names.
enum class CorrectionLine : std::uint8_t {
  VsLeftBatting,
  VsRightBatting,
  VsLeftPitching,
  VsRightPitching,
  CombinedBatting,
  CombinedPitching
};

// The members of a StatLine, in the order recompute subsets name them.
enum class StatMember : std::uint8_t {
  AtBats,
  BaseHits,
  Doubles,
  Triples,
  HomeRuns,
  BasesOnBalls,
  Strikeouts,
  RunsBattedIn,
  IntentionalWalks,
  HitByPitch,
  SacrificeHits,
  SacrificeFlies
};
inline constexpr int kStatMemberCount = 12;

// A test of the record's current values: the sum of the fields compared with a number.
struct CorrectionCondition {
  std::vector<CorrectionField> fields;
  CorrectionComparison comparison = CorrectionComparison::Equal;
  std::int64_t number = 0;
};
// Conditions joined by "or": the clause holds when any of them does.
using CorrectionClause = std::vector<CorrectionCondition>;

enum class CorrectionStep : std::uint8_t {
  Assign,
  RecomputeCombinedBatting,   // combined batting fields = vs left + vs right (real)
  RecomputeCombinedPitching,  // the same for pitching
  RecomputeBattersFaced,      // real batters faced from the combined pitching line
  EstimateSplitsFromCombined  // both split lines divided from the combined lines
};

struct CorrectionAssignment {
  CorrectionStep step = CorrectionStep::Assign;
  CorrectionAction action = CorrectionAction::Set;
  CorrectionField target;
  std::int64_t number = 0;              // a number target's value
  std::string text;                     // a text target's value
  std::optional<CorrectionField> from;  // the value is another field's, read when the step runs
  // A recompute step's fields (empty: the ten of the rule).
  std::vector<StatMember> members;
  // Conditions that must all hold when the step is reached (a step "when ...").
  std::vector<CorrectionCondition> when;
};

enum class CorrectionSeasonTest : std::uint8_t { None, Equal, Less, Greater, LessOrEqual, Between };
enum class CorrectionCityTest : std::uint8_t { None, Equal, Prefix };
// Gates that decide a whole group of rows at once: too involved for a table row, so each is written as code.
enum class CorrectionGate : std::uint8_t {
  None,
  PitcherBatting1927,   // season 1927, 3 or more real games pitched, no at-bats and no walks
  TransactionDates2017  // the league uses transaction dates and the season is 2017
};

struct CorrectionKey {
  CorrectionKeyForm form = CorrectionKeyForm::FirstLast;
  std::string text;
  std::string lastName;  // FirstNameAndLastName: the last name's text
};

struct HistoricalCorrectionRow {
  // The row applies when any key matches; a negated row when none does.
  std::vector<CorrectionKey> keys;
  bool negated = false;
  CorrectionSeasonTest seasonTest = CorrectionSeasonTest::None;
  bool seasonOfTeam = false;  // tested on the current team's TeamSeasonYear, not StatYear
  int seasonYear = 0, seasonYearTo = 0;
  CorrectionCityTest cityTest = CorrectionCityTest::None;
  bool cityOfSlotTeam = false;  // the working slot's team's city, not the current team's
  std::string city;
  std::string abbreviationNot;  // the current team's abbreviation must differ from it
  std::vector<CorrectionClause> conditions;
  bool onlyOnce = false;
  CorrectionGate gate = CorrectionGate::None;
  std::vector<CorrectionAssignment> assignments;
  std::optional<std::int64_t> value;  // a column table's value
  int line = 0;                       // its line in the source file
  // The player search's own action: a matching record is kept out of its list.
  bool hideFromSearch = false;
};

struct HistoricalCorrectionTable {
  std::vector<HistoricalCorrectionRow> rows;
  // The table ends at the first row whose key matches; its tests then only decide
  // whether that row's assignments are made.
  bool firstMatchOnly = false;
};

// A table that fills one target: the value of the first row whose key matches, else
// the default (none: the target is left alone). A table without rows stores nothing.
struct ColumnCorrectionTable {
  HistoricalCorrectionTable table;
  CorrectionField target;
  std::optional<std::int64_t> defaultWhenNoMatch;
};

// What a row is evaluated against.
class CorrectionSubject {
 public:
  CorrectionSubject(PlayerRecord& player, PlayerExtraRecord* extra, TeamRecord* team, const TeamRecord* slotTeam,
                    bool useTransactionDates);

  PlayerRecord& player;
  PlayerExtraRecord* extra;    // null when the second record was not read
  TeamRecord* team;            // the current team; null outside a team
  const TeamRecord* slotTeam;  // the working slot's team; null outside a team
  bool useTransactionDates;

  // The key of a form, built once and kept until the names change.
  std::string_view Key(CorrectionKeyForm form);
  void ForgetKeys() { built_ = 0; }

 private:
  std::array<std::string, kCorrectionKeyFormCount> keys_;
  std::uint32_t built_ = 0;
};

// The field a name of the table files stands for: "AtBats" alone is not one, but
// "VsLeftBatting.AtBats", "FieldingRange(6)" and "Fielding(2).Putouts" are.
std::optional<CorrectionField> CorrectionFieldNamed(std::string_view name);
std::string CorrectionFieldName(CorrectionField f);
std::optional<StatMember> StatMemberNamed(std::string_view name);

// Numbers and texts of fields, as rows read and write them. Get of a missing second
// record reads 0; Set on it stores nothing and says so.
std::int64_t CorrectionFieldValue(const CorrectionSubject& s, CorrectionField f);
bool SetCorrectionField(CorrectionSubject& s, CorrectionField f, std::int64_t value);
bool IsTextField(CorrectionField f);
std::string CorrectionFieldText(const CorrectionSubject& s, CorrectionField f);
void SetCorrectionFieldText(CorrectionSubject& s, CorrectionField f, std::string_view text);
// The values a field can hold; a row whose value lies outside is not read.
bool CorrectionFieldHolds(CorrectionField f, std::int64_t value);
bool CorrectionFieldWritable(CorrectionField f);

// Whether the record's key (or, for a negated row, none of its keys) matches.
bool CorrectionKeyMatches(const HistoricalCorrectionRow& row, CorrectionSubject& s);
// The season, city and condition tests, the gate and the only-once test (a row that
// applies only once is skipped once the player's corrections stamp is set, and while
// his second record is unknown).
bool CorrectionTestsHold(const HistoricalCorrectionRow& row, const CorrectionSubject& s);
void ApplyCorrectionAssignments(const HistoricalCorrectionRow& row, CorrectionSubject& s);

// Every row whose key and tests hold is applied, in table order (or, for a first-match
// table, the first row whose key matches when its tests hold).
void ApplyCorrectionTable(const HistoricalCorrectionTable& table, CorrectionSubject& s);
// The first row whose key matches, or null.
const HistoricalCorrectionRow* FirstKeyMatch(const HistoricalCorrectionTable& table, CorrectionSubject& s);
// The column table's value stored in its target (the caller tests the table's gate).
void ApplyColumnTable(const ColumnCorrectionTable& table, CorrectionSubject& s);

// Plain letter upper-casing, in place.
void UpperCaseLetters(std::string& s);
// A text target as stored: cut or padded with blanks to the field's width.
std::string FixedWidthText(std::string_view text, std::size_t width);

}  // namespace bb

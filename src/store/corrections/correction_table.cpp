/*
 * Matches rows of correction tables against one player and writes their changes into his records.
 * A field is addressed by group, member and index; name arrays turn table text into that address,
 * and visitor templates turn the address into a reference to the storage, so reading, writing and
 * range checks share one mapping. For a row the key is compared first, then the season, city,
 * abbreviation, conditions and gate, and then its assignments run in order. The steps work on the
 * same subject, so a change is visible to the steps and rows after it. Cached keys must be dropped
 * when a part of them changes.
 */
#include "store/corrections/correction_table.h"

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>

#include "platform/text/trimmed.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/corrections/correction_steps.h"

namespace bb {
namespace {

// Stored widths of the blank-padded text fields. SetCorrectionFieldText cuts or pads to the name
// widths, and CityHolds uses the city width to turn down a prefix longer than the field.
constexpr std::size_t kNameWidth = 15;
constexpr std::size_t kManagerNameWidth = 20;
constexpr std::size_t kCityWidth = 15;

// The order must stay that of kTextNames: CorrectionFieldNamed stores the position of the name it
// found as the member, and the text getters and setters switch on these values.
enum TextMember : std::uint8_t { kFirstName, kLastName, kShortName, kBats, kThrows, kTeamManagerName, kTextCount };
constexpr std::array<const char*, kTextCount> kTextNames = {"FirstName", "LastName", "ShortName",
                                                             "Bats",      "Throws",   "TeamManagerName"};

// A name's position is the field's member number, so "CatcherArm" is 14 and must stay case 14 in
// VisitPlayer. Inserting a name in the middle shifts the cases after it.
constexpr std::array<const char*, 24> kPlayerNames = {
    "Age",           "StatYear",           "StatLeague",         "StatParkNumber",    "PlayerTeamNumber",
    "BatterType",    "BaseRunningRating",  "StealJumpRating",    "BuntSacRating",     "BuntHitRating",
    "PitcherType",   "HoldRunnersRating",  "ClutchPitchingRating", "FastballSpeed",   "CatcherArm",
    "OutfieldArm",   "DoublePlayPivot",    "PassedBallRate",     "Durability",        "AvailableFromMonth",
    "AvailableFromDay", "AvailableToMonth", "AvailableToDay",    "PassedBalls"};
// The player's one-byte and 16-bit fields, in the order of kPlayerNames.
template <class R, class F>
void VisitPlayer(R& r, int m, F&& f) {
  // The default branch stands for 23, PassedBalls, the last name. A name added to the array
  // without its own case here would read and write PassedBalls.
  switch (m) {
    case 0: f(r.Age); break;
    case 1: f(r.StatYear); break;
    case 2: f(r.StatLeague); break;
    case 3: f(r.StatParkNumber); break;
    case 4: f(r.PlayerTeamNumber); break;
    case 5: f(r.BatterType); break;
    case 6: f(r.BaseRunningRating); break;
    case 7: f(r.StealJumpRating); break;
    case 8: f(r.BuntSacRating); break;
    case 9: f(r.BuntHitRating); break;
    case 10: f(r.PitcherType); break;
    case 11: f(r.HoldRunnersRating); break;
    case 12: f(r.ClutchPitchingRating); break;
    case 13: f(r.FastballSpeed); break;
    case 14: f(r.CatcherArm); break;
    case 15: f(r.OutfieldArm); break;
    case 16: f(r.DoublePlayPivot); break;
    case 17: f(r.PassedBallRate); break;
    case 18: f(r.Durability); break;
    case 19: f(r.AvailableFromMonth); break;
    case 20: f(r.AvailableFromDay); break;
    case 21: f(r.AvailableToMonth); break;
    case 22: f(r.AvailableToDay); break;
    default: f(r.PassedBalls[0]); break;
  }
}

// Fields of which a record holds several: the name, how many, and the entry.
struct IndexedName {
  const char* name;
  // Highest index accepted in brackets, counted from 1. CorrectionFieldNamed checks it, which
  // keeps VisitIndexed inside the arrays.
  int count;
};
// Same order as the cases of VisitIndexed. A count larger than the record's array would let an
// index through that lies past its end.
constexpr std::array<IndexedName, 6> kIndexedNames = {{{"FieldingRange", 9},
                                                       {"DepthChartChoice", 18},
                                                       {"InactiveStartMonth", 5},
                                                       {"InactiveStartDay", 5},
                                                       {"InactiveStopMonth", 5},
                                                       {"InactiveStopDay", 5}}};
// The index is 1-based as the tables write it, so FieldingRange(6) is element 5. Index 0 must not
// get here: minus one, converted to an unsigned type, would be a huge subscript.
template <class R, class F>
void VisitIndexed(R& r, int m, int index, F&& f) {
  const auto at = static_cast<std::size_t>(index - 1);
  switch (m) {
    case 0: f(r.FieldingRange[at]); break;
    case 1: f(r.DepthChartChoice[at]); break;
    case 2: f(r.InactiveStartMonth[at]); break;
    case 3: f(r.InactiveStartDay[at]); break;
    case 4: f(r.InactiveStopMonth[at]); break;
    default: f(r.InactiveStopDay[at]); break;
  }
}

// In the order of CorrectionLine, because the position found here becomes the field's index, which
// LineOf casts back to that enum.
constexpr std::array<const char*, 6> kLineNames = {"VsLeftBatting",  "VsRightBatting",  "VsLeftPitching",
                                                   "VsRightPitching", "CombinedBatting", "CombinedPitching"};
// In the order of StatMember; StatMemberNamed casts the position straight to the enum.
constexpr std::array<const char*, kStatMemberCount> kStatNames = {
    "AtBats",       "BaseHits",         "Doubles",    "Triples",       "HomeRuns",      "BasesOnBalls",
    "Strikeouts",   "RunsBattedIn",     "IntentionalWalks", "HitByPitch", "SacrificeHits", "SacrificeFlies"};

// Works for const and writable lines alike, since the constness of L carries over to the reference
// handed to f. Recompute uses both.
template <class L, class F>
void VisitStat(L& s, int m, F&& f) {
  switch (static_cast<StatMember>(m)) {
    case StatMember::AtBats: f(s.AtBats); break;
    case StatMember::BaseHits: f(s.BaseHits); break;
    case StatMember::Doubles: f(s.Doubles); break;
    case StatMember::Triples: f(s.Triples); break;
    case StatMember::HomeRuns: f(s.HomeRuns); break;
    case StatMember::BasesOnBalls: f(s.BasesOnBalls); break;
    case StatMember::Strikeouts: f(s.Strikeouts); break;
    case StatMember::RunsBattedIn: f(s.RunsBattedIn); break;
    case StatMember::IntentionalWalks: f(s.IntentionalWalks); break;
    case StatMember::HitByPitch: f(s.HitByPitch); break;
    case StatMember::SacrificeHits: f(s.SacrificeHits); break;
    case StatMember::SacrificeFlies: f(s.SacrificeFlies); break;
  }
}

template <class R>
auto& LineOf(R& r, int line) {
  switch (static_cast<CorrectionLine>(line)) {
    case CorrectionLine::VsLeftBatting: return BlockLine(r.SplitBattingLines, 1, kRealKind);
    case CorrectionLine::VsRightBatting: return BlockLine(r.SplitBattingLines, 2, kRealKind);
    case CorrectionLine::VsLeftPitching: return BlockLine(r.SplitPitchingLines, 1, kRealKind);
    case CorrectionLine::VsRightPitching: return BlockLine(r.SplitPitchingLines, 2, kRealKind);
    case CorrectionLine::CombinedBatting: return r.CombinedBattingLine;
    case CorrectionLine::CombinedPitching: break;
  }
  // CombinedPitching leaves the switch to arrive here, which also gives the function a return on
  // the path after the switch.
  return r.CombinedPitchingLine;
}

// Positions match the cases of VisitBatting, whose default is the last name,
// GroundedIntoDoublePlays.
constexpr std::array<const char*, 5> kBattingNames = {"GamesPlayed", "BatterRuns", "StolenBases", "CaughtStealing",
                                                      "GroundedIntoDoublePlays"};
template <class E, class F>
void VisitBatting(E& e, int m, F&& f) {
  switch (m) {
    case 0: f(e.GamesPlayed); break;
    case 1: f(e.BatterRuns); break;
    case 2: f(e.StolenBases); break;
    case 3: f(e.CaughtStealing); break;
    default: f(e.GroundedIntoDoublePlays); break;
  }
}

// Positions match the cases of VisitPitching, whose default is the last name, Holds.
constexpr std::array<const char*, 16> kPitchingNames = {
    "GamesPitched", "GamesStarted", "GamesFinished",      "CompleteGames", "Saves",       "SaveOpportunities",
    "Wins",         "Losses",       "EarnedRuns",         "PitcherRunsAllowed", "Shutouts", "WildPitches",
    "Balks",        "BattersFaced", "OutsPitched",        "Holds"};
template <class T, class F>
void VisitPitching(T& t, int m, F&& f) {
  switch (m) {
    case 0: f(t.GamesPitched); break;
    case 1: f(t.GamesStarted); break;
    case 2: f(t.GamesFinished); break;
    case 3: f(t.CompleteGames); break;
    case 4: f(t.Saves); break;
    case 5: f(t.SaveOpportunities); break;
    case 6: f(t.Wins); break;
    case 7: f(t.Losses); break;
    case 8: f(t.EarnedRuns); break;
    case 9: f(t.PitcherRunsAllowed); break;
    case 10: f(t.Shutouts); break;
    case 11: f(t.WildPitches); break;
    case 12: f(t.Balks); break;
    case 13: f(t.BattersFaced); break;
    case 14: f(t.OutsPitched); break;
    default: f(t.Holds); break;
  }
}
// Must equal the position of "GamesPitched" in kPitchingNames. ChangesKeys uses it to notice that
// a key containing the games count is out of date.
constexpr int kGamesPitchedMember = 0;

// Positions match the cases of VisitFielding. These names are valid after "Fielding(p)." and not
// by themselves.
constexpr std::array<const char*, 5> kFieldingNames = {"GamesAtPosition", "Putouts", "Assists", "FieldingErrors",
                                                       "DoublePlaysTurned"};
template <class L, class F>
void VisitFielding(L& l, int m, F&& f) {
  switch (m) {
    case 0: f(l.GamesAtPosition); break;
    case 1: f(l.Putouts); break;
    case 2: f(l.Assists); break;
    case 3: f(l.FieldingErrors); break;
    default: f(l.DoublePlaysTurned); break;
  }
}

constexpr std::array<const char*, 4> kExtraNames = {"Salary", "HeightFeet", "HeightInches", "Weight"};
template <class X, class F>
void VisitExtra(X& x, int m, F&& f) {
  switch (m) {
    case 0: f(x.Salary); break;
    case 1: f(x.HeightFeet); break;
    case 2: f(x.HeightInches); break;
    default: f(x.Weight); break;
  }
}

constexpr std::array<const char*, 1> kRuleNames = {"UseTransactionDates"};

// Calls f with the field's storage (a number of any width) when the subject has it.
template <class S, class F>
bool VisitNumber(S& s, CorrectionField f, F&& visit) {
  // The player is a reference member, so he stays writable even when the subject is const. Readers
  // such as CorrectionFieldValue protect him by taking const references in their visitor.
  auto& r = s.player;
  switch (f.group) {
    case CorrectionFieldGroup::Text: return false;
    case CorrectionFieldGroup::Player: VisitPlayer(r, f.member, visit); return true;
    case CorrectionFieldGroup::Indexed: VisitIndexed(r, f.member, f.index, visit); return true;
    case CorrectionFieldGroup::Line: VisitStat(LineOf(r, f.index), f.member, visit); return true;
    case CorrectionFieldGroup::Batting: VisitBatting(r.BattingExtrasByKind[0], f.member, visit); return true;
    case CorrectionFieldGroup::Pitching: VisitPitching(r.PitchingTotals[0], f.member, visit); return true;
    case CorrectionFieldGroup::Fielding:
      // The field's index is the position 1 to 9; FieldingIndex combines it with the real kind to
      // find the entry.
      VisitFielding(r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, f.index))], f.member, visit);
      return true;
    case CorrectionFieldGroup::Extra:
      // Without the second record the visitor is not called. That is why a read gives 0 and a
      // write reports that nothing was stored.
      if (!s.extra) return false;
      VisitExtra(*s.extra, f.member, visit);
      return true;
    case CorrectionFieldGroup::Rule: return false;
  }
  return false;
}

// The limits of a field's storage type.
struct Limits {
  std::int64_t low = 0, high = 0;
};
// Finds the range from the field's C++ type by visiting blank records; the values in them are not
// looked at. Widening a record field therefore widens what a table row may hold, with no change
// here.
Limits LimitsOf(CorrectionField f) {
  Limits l;
  PlayerRecord r;
  PlayerExtraRecord x;
  TeamRecord t;
  // The second record must be passed, although it is blank: with null, the Extra fields would not
  // be visited and their range would stay 0 to 0.
  CorrectionSubject s(r, &x, &t, &t, false);
  VisitNumber(s, f, [&](auto& v) {
    using T = std::remove_reference_t<decltype(v)>;
    l.low = std::numeric_limits<T>::min();
    l.high = std::numeric_limits<T>::max();
  });
  // A rule has no storage to visit, so its range is set by hand: it reads as 0 or 1.
  if (f.group == CorrectionFieldGroup::Rule) l = {0, 1};
  return l;
}

// A missing team gives an empty city, so keys can be built without a null test. The view points
// into the team record and holds as long as that text is unchanged.
std::string_view CityOf(const TeamRecord* t) { return t ? std::string_view(t->TeamCity) : std::string_view(); }

// Changes plain a to z, whose codes lie 32 above the capitals ('a' 97 becomes 'A' 65). Other
// characters, accented ones included, pass through as they are, whatever the locale.
void AppendUpper(std::string& out, std::string_view s) {
  for (char ch : s) out.push_back(ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch);
}

bool Compare(std::int64_t value, CorrectionComparison c, std::int64_t number) {
  switch (c) {
    case CorrectionComparison::Equal: return value == number;
    case CorrectionComparison::NotEqual: return value != number;
    case CorrectionComparison::Less: return value < number;
    case CorrectionComparison::Greater: return value > number;
    case CorrectionComparison::LessOrEqual: return value <= number;
    case CorrectionComparison::GreaterOrEqual: return value >= number;
  }
  return false;
}

// The fields are added in 64 bits before the single comparison: at-bats 2 and walks 1 with "Less
// 3" fails, because the sum is 3. A field of an unread second record adds 0, so a test for 0 on it
// holds.
bool ConditionHolds(const CorrectionCondition& c, const CorrectionSubject& s) {
  std::int64_t sum = 0;
  for (CorrectionField f : c.fields) sum += CorrectionFieldValue(s, f);
  return Compare(sum, c.comparison, c.number);
}

// An empty list holds, which makes an assignment without "when" unconditional.
bool ConditionsHold(const std::vector<CorrectionCondition>& all, const CorrectionSubject& s) {
  for (const CorrectionCondition& c : all)
    if (!ConditionHolds(c, s)) return false;
  return true;
}

// Texts are compared exactly, case included, so a row using one of the upper-case forms must have
// its own text in capitals. The two forms handled here need the name parts separately; the others
// go through the cached key.
bool OneKeyMatches(const CorrectionKey& k, CorrectionSubject& s) {
  switch (k.form) {
    case CorrectionKeyForm::FirstNameAndLastName:
      return TrimmedView(s.player.FirstName) == k.text && TrimmedView(s.player.LastName) == k.lastName;
    case CorrectionKeyForm::LastNameOrShortName:
      return TrimmedView(s.player.LastName) == k.text || TrimmedView(s.player.ShortName) == k.text;
    default: return s.Key(k.form) == k.text;
  }
}

bool SeasonHolds(const HistoricalCorrectionRow& row, const CorrectionSubject& s) {
  // Answered before the team is looked at, so a row without a season test can still apply to a
  // player outside a team.
  if (row.seasonTest == CorrectionSeasonTest::None) return true;
  // With no team there is no team season to compare, and the test fails instead of falling back to
  // the player's own year.
  if (row.seasonOfTeam && !s.team) return false;
  const int year = row.seasonOfTeam ? s.team->TeamSeasonYear : s.player.StatYear;
  switch (row.seasonTest) {
    case CorrectionSeasonTest::None: return true;
    case CorrectionSeasonTest::Equal: return year == row.seasonYear;
    case CorrectionSeasonTest::Less: return year < row.seasonYear;
    case CorrectionSeasonTest::Greater: return year > row.seasonYear;
    case CorrectionSeasonTest::LessOrEqual: return year <= row.seasonYear;
    // Both ends belong to the range: 1975 to 1979 accepts 1975 and 1979. The other tests ignore
    // seasonYearTo.
    case CorrectionSeasonTest::Between: return year >= row.seasonYear && year <= row.seasonYearTo;
  }
  return false;
}

bool CityHolds(const HistoricalCorrectionRow& row, const CorrectionSubject& s) {
  if (row.cityTest == CorrectionCityTest::None) return true;
  const TeamRecord* t = row.cityOfSlotTeam ? s.slotTeam : s.team;
  // A row with a city test does not apply when the team it asks about is missing.
  if (!t) return false;
  const std::string_view city = CityOf(t);
  if (row.cityTest == CorrectionCityTest::Equal) return TrimmedView(city) == row.city;
  // The first characters as stored: the field is padded with blanks to its width.
  if (row.city.size() > kCityWidth) return false;
  // Blanks in the row's text count: "New " matches "New York" but not "Newark". Positions past the
  // end of the stored city are taken as blanks, so the result does not depend on whether the
  // padding is there.
  for (std::size_t i = 0; i < row.city.size(); ++i)
    if ((i < city.size() ? city[i] : ' ') != row.city[i]) return false;
  return true;
}

bool AbbreviationHolds(const HistoricalCorrectionRow& row, const CorrectionSubject& s) {
  if (row.abbreviationNot.empty()) return true;
  // Although the test is a "must differ", a missing team fails it.
  if (!s.team) return false;
  std::string mine;
  AppendUpper(mine, TrimmedView(s.team->TeamAbbreviation));
  // The record's side is upper-cased and the row's is not, so the row must give the abbreviation
  // in capitals for it to exclude a team.
  return mine != row.abbreviationNot;
}

// Reads the stamp without setting it. The stamp is not among the fields a row can name, so one row
// cannot switch off the next, and several only-once rows can apply in the same pass.
bool NotYetCorrected(const CorrectionSubject& s) { return s.extra && s.extra->CorrectionsStamp != kCorrectionsStamp; }

bool GateHolds(CorrectionGate gate, const CorrectionSubject& s) {
  const PlayerRecord& r = s.player;
  switch (gate) {
    case CorrectionGate::None: return true;
    // One at-bat or one walk in the combined line is enough to close this gate. Games pitched and
    // the batting line are the real season's.
    case CorrectionGate::PitcherBatting1927:
      return r.StatYear == 1927 && r.PitchingTotals[0].GamesPitched >= 3 &&
             r.CombinedBattingLine.AtBats + r.CombinedBattingLine.BasesOnBalls == 0;
    case CorrectionGate::TransactionDates2017:
      // Includes the stamp test itself, so a row behind this gate stays off for a corrected
      // player, or one whose second record was not read, even when the row is not marked onlyOnce.
      return s.useTransactionDates && r.StatYear == 2017 && NotYetCorrected(s);
  }
  return false;
}

// Changing one of these changes a key.
bool ChangesKeys(CorrectionField f) {
  // GamesPitched is the one number that is part of a key: when it goes from 12 to 13, a key ending
  // in "12" must be built again.
  return f.group == CorrectionFieldGroup::Text ||
         (f.group == CorrectionFieldGroup::Pitching && f.member == kGamesPitchedMember);
}

// Clamps to the limits of the field: 300 stored in an unsigned one-byte field becomes 255.
// Computed sums use this, while SetCorrectionField refuses a value that does not fit.
template <class T>
void StoreSaturated(T& into, std::int64_t v) {
  if (v < std::numeric_limits<T>::min()) v = std::numeric_limits<T>::min();
  if (v > std::numeric_limits<T>::max()) v = std::numeric_limits<T>::max();
  into = static_cast<T>(v);
}

// Used when a recompute step names no members. RunsBattedIn and IntentionalWalks are left out, so
// their combined values stay as they are unless the step lists them.
constexpr std::array<StatMember, 10> kRecomputedMembers = {
    StatMember::AtBats,     StatMember::BaseHits,   StatMember::Doubles,      StatMember::Triples,
    StatMember::HomeRuns,   StatMember::BasesOnBalls, StatMember::Strikeouts, StatMember::HitByPitch,
    StatMember::SacrificeHits, StatMember::SacrificeFlies};

// Replaces the chosen combined fields with left plus right; the old combined value plays no part.
// With 120 at-bats against left and 310 against right, the combined line gets 430.
void Recompute(const StatBlock& block, StatLine& combined, const std::vector<StatMember>& members) {
  const StatLine& left = BlockLine(block, 1, kRealKind);
  const StatLine& right = BlockLine(block, 2, kRealKind);
  auto one = [&](StatMember m) {
    // Summed in 64 bits, so two values near the limit of a narrow field cannot wrap before
    // StoreSaturated clamps the result.
    std::int64_t sum = 0;
    VisitStat(left, static_cast<int>(m), [&](const auto& v) { sum += v; });
    VisitStat(right, static_cast<int>(m), [&](const auto& v) { sum += v; });
    VisitStat(combined, static_cast<int>(m), [&](auto& v) { StoreSaturated(v, sum); });
  };
  if (members.empty())
    for (StatMember m : kRecomputedMembers) one(m);
  else
    for (StatMember m : members) one(m);
}

// Recompute steps return from the switch without dropping keys, since they write statistics lines
// and batters faced, which are in no key. Assign leaves the switch and continues with the text or
// number part below.
void RunStep(const CorrectionAssignment& a, CorrectionSubject& s) {
  PlayerRecord& r = s.player;
  switch (a.step) {
    case CorrectionStep::Assign: break;
    case CorrectionStep::RecomputeCombinedBatting: Recompute(r.SplitBattingLines, r.CombinedBattingLine, a.members); return;
    case CorrectionStep::RecomputeCombinedPitching:
      Recompute(r.SplitPitchingLines, r.CombinedPitchingLine, a.members);
      return;
    case CorrectionStep::RecomputeBattersFaced: {
      // Reads the combined line as it stands now, so a row that changes the split lines has to
      // recompute combined pitching before this step.
      const StatLine& c = r.CombinedPitchingLine;
      // Example: 700 at-bats, 60 walks, 5 hit batters, 6 sacrifice flies and 9 sacrifice hits give
      // 780. The cast on the first term makes the whole sum 64-bit.
      StoreSaturated(r.PitchingTotals[0].BattersFaced, static_cast<std::int64_t>(c.AtBats) + c.BasesOnBalls +
                                                           c.HitByPitch + c.SacrificeFlies + c.SacrificeHits);
      return;
    }
    case CorrectionStep::EstimateSplitsFromCombined: EstimateSplitsFromCombined(r); return;
  }
  // Text targets are set outright; RaiseTo and LowerTo have no effect on them. The source text is
  // a copy, so one name can be filled from another.
  if (IsTextField(a.target)) {
    SetCorrectionFieldText(s, a.target, a.from ? CorrectionFieldText(s, *a.from) : a.text);
    // Has to follow the write: the next row's key must be built from the new name, not taken from
    // the cache.
    s.ForgetKeys();
    return;
  }
  // A value taken from another field is read at this moment, so it includes what earlier
  // assignments of the same row stored.
  const std::int64_t value = a.from ? CorrectionFieldValue(s, *a.from) : a.number;
  const std::int64_t now = CorrectionFieldValue(s, a.target);
  // RaiseTo is a floor and LowerTo a ceiling. RaiseTo 5 turns 3 into 5 and leaves 7 alone; LowerTo
  // 5 turns 7 into 5 and leaves 3 alone.
  if ((a.action == CorrectionAction::RaiseTo && now >= value) || (a.action == CorrectionAction::LowerTo && now <= value))
    return;
  // A value that does not fit its field (one read from another field) is not stored.
  if (SetCorrectionField(s, a.target, value) && ChangesKeys(a.target)) s.ForgetKeys();
}

}  // namespace

// Keeps references and pointers and owns none of the records, so they must outlive the subject.
CorrectionSubject::CorrectionSubject(PlayerRecord& player, PlayerExtraRecord* extra, TeamRecord* team,
                                     const TeamRecord* slotTeam, bool useTransactionDates)
    : player(player), extra(extra), team(team), slotTeam(slotTeam), useTransactionDates(useTransactionDates) {}

// Builds a key on first request and answers later requests from the cache. The view points at the
// cached string: ForgetKeys leaves the text in place, but the next request for that form rebuilds
// it and may invalidate older views.
std::string_view CorrectionSubject::Key(CorrectionKeyForm form) {
  const auto n = static_cast<std::size_t>(form);
  std::string& k = keys_[n];
  // One bit for each form. The 19 forms take bits 0 to 18 of the 32-bit mask; a form beyond bit 31
  // would need a wider one.
  const std::uint32_t bit = 1u << n;
  if (built_ & bit) return k;
  built_ |= bit;
  const std::string_view first = TrimmedView(player.FirstName), last = TrimmedView(player.LastName);
  const std::string_view shortName = TrimmedView(player.ShortName);
  k.clear();
  switch (form) {
    case CorrectionKeyForm::UpperFirstLast:
      AppendUpper(k, first);
      AppendUpper(k, last);
      break;
    case CorrectionKeyForm::FirstLast: k.append(first).append(last); break;
    case CorrectionKeyForm::FirstSpaceLast: k.append(first).append(" ").append(last); break;
    case CorrectionKeyForm::UpperFirstSpaceLast:
      AppendUpper(k, first);
      k.push_back(' ');
      AppendUpper(k, last);
      break;
    case CorrectionKeyForm::UpperCityFirstSpaceLast:
      // Without a team the city part is empty but its separating blank remains, so the key becomes
      // " FIRST LAST" with a leading blank.
      AppendUpper(k, TrimmedView(CityOf(team)));
      k.push_back(' ');
      AppendUpper(k, first);
      k.push_back(' ');
      AppendUpper(k, last);
      break;
    case CorrectionKeyForm::FirstNameOnly: k.append(first); break;
    case CorrectionKeyForm::UpperFirstNameOnly: AppendUpper(k, first); break;
    case CorrectionKeyForm::LastNameOnly: k.append(last); break;
    case CorrectionKeyForm::ShortNameOnly: k.append(shortName); break;
    case CorrectionKeyForm::TeamCityOnly: k.append(TrimmedView(CityOf(team))); break;
    case CorrectionKeyForm::LastSpaceFirst: k.append(last).append(" ").append(first); break;
    case CorrectionKeyForm::LastCommaFirst: k.append(last).append(", ").append(first); break;
    case CorrectionKeyForm::FirstNameAndLastName:
    case CorrectionKeyForm::LastNameOrShortName: break;  // compared part by part
    case CorrectionKeyForm::TeamManagerNameOnly:
      if (team) k.append(TrimmedView(team->TeamManagerName));
      break;
    case CorrectionKeyForm::UpperLastNameOnly: AppendUpper(k, last); break;
    case CorrectionKeyForm::UpperShortNameOnly: AppendUpper(k, shortName); break;
    case CorrectionKeyForm::FirstSpaceLastGames:
      // The count is that of the real season and has no padding. A correction of GamesPitched
      // therefore changes which later rows of this form match.
      k.append(first).append(" ").append(last).append(" ").append(std::to_string(player.PitchingTotals[0].GamesPitched));
      break;
    case CorrectionKeyForm::LastCommaFirstNoBlank: k.append(last).append(",").append(first); break;
  }
  return k;
}

std::optional<StatMember> StatMemberNamed(std::string_view name) {
  // The spelling must match exactly, case included.
  for (std::size_t m = 0; m < kStatNames.size(); ++m)
    if (name == kStatNames[m]) return static_cast<StatMember>(m);
  return std::nullopt;
}

// Accepts three shapes: a bare name, "Line.Member", and a name with a bracketed number. Unknown
// names and numbers out of range give nullopt, so a returned address is one the visitors can
// follow without checks of their own.
std::optional<CorrectionField> CorrectionFieldNamed(std::string_view name) {
  auto plain = [&](auto names, CorrectionFieldGroup group) -> std::optional<CorrectionField> {
    for (std::size_t m = 0; m < names.size(); ++m)
      if (name == names[m]) return CorrectionField{group, static_cast<std::uint8_t>(m), 0};
    return std::nullopt;
  };
  // The groups are tried in this order and the first hit wins, so a name must be unique across
  // these arrays to be reachable.
  for (auto found : {plain(kTextNames, CorrectionFieldGroup::Text), plain(kPlayerNames, CorrectionFieldGroup::Player),
                     plain(kBattingNames, CorrectionFieldGroup::Batting),
                     plain(kPitchingNames, CorrectionFieldGroup::Pitching),
                     plain(kExtraNames, CorrectionFieldGroup::Extra), plain(kRuleNames, CorrectionFieldGroup::Rule)})
    if (found) return found;
  // "Line.Member"
  if (const std::size_t dot = name.find('.'); dot != std::string_view::npos && name.find('(') == std::string_view::npos) {
    const std::string_view line = name.substr(0, dot);
    const std::optional<StatMember> member = StatMemberNamed(name.substr(dot + 1));
    // An unknown member stops the loop at once, so a good line name with a bad member is rejected.
    for (std::size_t l = 0; l < kLineNames.size() && member; ++l)
      if (line == kLineNames[l])
        return CorrectionField{CorrectionFieldGroup::Line, static_cast<std::uint8_t>(*member), static_cast<std::uint8_t>(l)};
    return std::nullopt;
  }
  // "Name(n)" or "Fielding(p).Member"
  const std::size_t open = name.find('('), close = name.find(')');
  // Allows one or two digits. In "FieldingRange(6)" the brackets are at 13 and 15, a distance of
  // 2; "(18)" has distance 3, while "()" has 1 and three digits have 4. A closing bracket before
  // the opening one fails too.
  if (open == std::string_view::npos || close == std::string_view::npos || close < open + 2 || close > open + 3)
    return std::nullopt;
  int index = 0;
  // Builds the number digit by digit, "18" as 1 and then 1 * 10 + 8. Signs and blanks are
  // rejected.
  for (char ch : name.substr(open + 1, close - open - 1)) {
    if (ch < '0' || ch > '9') return std::nullopt;
    index = index * 10 + (ch - '0');
  }
  const std::string_view head = name.substr(0, open), tail = name.substr(close + 1);
  if (head == "Fielding") {
    // The position must be 1 to 9, and the tail must have a dot followed by at least one character
    // before it is compared.
    if (index < 1 || index > 9 || tail.size() < 2 || tail[0] != '.') return std::nullopt;
    for (std::size_t m = 0; m < kFieldingNames.size(); ++m)
      if (tail.substr(1) == kFieldingNames[m])
        return CorrectionField{CorrectionFieldGroup::Fielding, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(index)};
    return std::nullopt;
  }
  // The other bracketed names end at the bracket, so "FieldingRange(6).Putouts" is not a field.
  if (!tail.empty()) return std::nullopt;
  for (std::size_t m = 0; m < kIndexedNames.size(); ++m)
    if (head == kIndexedNames[m].name && index >= 1 && index <= kIndexedNames[m].count)
      return CorrectionField{CorrectionFieldGroup::Indexed, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(index)};
  return std::nullopt;
}

// The reverse of CorrectionFieldNamed, for addresses that came from it: the arrays are indexed
// without a range check. A Line index counts from 0, while the bracketed numbers count from 1.
std::string CorrectionFieldName(CorrectionField f) {
  const std::string n = std::to_string(f.index);
  switch (f.group) {
    case CorrectionFieldGroup::Text: return kTextNames[f.member];
    case CorrectionFieldGroup::Player: return kPlayerNames[f.member];
    case CorrectionFieldGroup::Indexed: return std::string(kIndexedNames[f.member].name) + "(" + n + ")";
    case CorrectionFieldGroup::Line: return std::string(kLineNames[f.index]) + "." + kStatNames[f.member];
    case CorrectionFieldGroup::Batting: return kBattingNames[f.member];
    case CorrectionFieldGroup::Pitching: return kPitchingNames[f.member];
    case CorrectionFieldGroup::Fielding: return "Fielding(" + n + ")." + kFieldingNames[f.member];
    case CorrectionFieldGroup::Extra: return kExtraNames[f.member];
    case CorrectionFieldGroup::Rule: return kRuleNames[f.member];
  }
  return "";
}

std::int64_t CorrectionFieldValue(const CorrectionSubject& s, CorrectionField f) {
  // The rule lives in the subject and not in a record, so it is answered before the visitor, which
  // would find nothing.
  if (f.group == CorrectionFieldGroup::Rule) return s.useTransactionDates ? 1 : 0;
  // Remains 0 when the visitor finds no storage, as for a text field or an unread second record.
  std::int64_t value = 0;
  VisitNumber(s, f, [&](const auto& v) { value = v; });
  return value;
}

// The result is true just when the value was written. False covers a rule, a text field, a missing
// second record and a number too large or small for the field, which then keeps its old value.
bool SetCorrectionField(CorrectionSubject& s, CorrectionField f, std::int64_t value) {
  if (!CorrectionFieldWritable(f)) return false;
  bool stored = false;
  VisitNumber(s, f, [&](auto& v) {
    using T = std::remove_reference_t<decltype(v)>;
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return;
    v = static_cast<T>(value);
    stored = true;
  });
  return stored;
}

bool IsTextField(CorrectionField f) { return f.group == CorrectionFieldGroup::Text; }

bool CorrectionFieldWritable(CorrectionField f) { return f.group != CorrectionFieldGroup::Rule; }

bool CorrectionFieldHolds(CorrectionField f, std::int64_t value) {
  // Needed before the range test: text has no numeric storage, so its limits stay 0 to 0 and the
  // value 0 would seem to fit.
  if (IsTextField(f)) return false;
  const Limits l = LimitsOf(f);
  return value >= l.low && value <= l.high;
}

// Looks at the member alone, so the field must be of the Text group. The result is a trimmed copy
// that stays valid when the record changes.
std::string CorrectionFieldText(const CorrectionSubject& s, CorrectionField f) {
  const PlayerRecord& r = s.player;
  switch (f.member) {
    case kFirstName: return std::string(TrimmedView(r.FirstName));
    case kLastName: return std::string(TrimmedView(r.LastName));
    case kShortName: return std::string(TrimmedView(r.ShortName));
    // Gives one character even when it is a blank, unlike the names, which are trimmed.
    case kBats: return std::string(1, r.Bats);
    case kThrows: return std::string(1, r.Throws);
    default: return s.team ? std::string(TrimmedView(s.team->TeamManagerName)) : std::string();
  }
}

// Leaves the cached keys alone; the caller drops them afterwards, as RunStep does.
void SetCorrectionFieldText(CorrectionSubject& s, CorrectionField f, std::string_view text) {
  PlayerRecord& r = s.player;
  switch (f.member) {
    case kFirstName: r.FirstName = FixedWidthText(text, kNameWidth); break;
    case kLastName: r.LastName = FixedWidthText(text, kNameWidth); break;
    case kShortName: r.ShortName = FixedWidthText(text, kNameWidth); break;
    // Keeps the first character of the text and stores a blank for an empty one.
    case kBats: r.Bats = text.empty() ? ' ' : text[0]; break;
    case kThrows: r.Throws = text.empty() ? ' ' : text[0]; break;
    default:
      // This write goes to the team's record, not the player's, and is skipped when there is no
      // team.
      if (s.team) s.team->TeamManagerName = FixedWidthText(text, kManagerNameWidth);
      break;
  }
}

bool CorrectionKeyMatches(const HistoricalCorrectionRow& row, CorrectionSubject& s) {
  bool any = false;
  for (const CorrectionKey& k : row.keys)
    if (OneKeyMatches(k, s)) {
      any = true;
      break;
    }
  // Negation flips the result: one match gives true for a plain row and false for a negated one. A
  // row without keys matches only when negated.
  return any != row.negated;
}

bool CorrectionTestsHold(const HistoricalCorrectionRow& row, const CorrectionSubject& s) {
  if (!SeasonHolds(row, s) || !CityHolds(row, s) || !AbbreviationHolds(row, s)) return false;
  // Clauses are joined by "and", the conditions inside one by "or". No clauses at all pass, but a
  // clause that is present and empty fails the row.
  for (const CorrectionClause& clause : row.conditions) {
    bool any = false;
    for (const CorrectionCondition& c : clause)
      if (ConditionHolds(c, s)) {
        any = true;
        break;
      }
    if (!any) return false;
  }
  if (row.onlyOnce && !NotYetCorrected(s)) return false;
  return GateHolds(row.gate, s);
}

// The row's tests were decided before the first assignment, but "when" is checked just before its
// own step. If the first assignment sets a field to 30, a second one with "when" equal to 30 runs.
void ApplyCorrectionAssignments(const HistoricalCorrectionRow& row, CorrectionSubject& s) {
  for (const CorrectionAssignment& a : row.assignments)
    if (ConditionsHold(a.when, s)) RunStep(a, s);
}

void ApplyCorrectionTable(const HistoricalCorrectionTable& table, CorrectionSubject& s) {
  for (const HistoricalCorrectionRow& row : table.rows) {
    // A row whose key misses must move on here, before the firstMatchOnly return below, or the
    // table would end at its first row.
    if (!CorrectionKeyMatches(row, s)) continue;
    if (CorrectionTestsHold(row, s)) ApplyCorrectionAssignments(row, s);
    if (table.firstMatchOnly) return;
  }
}

// Looks at keys alone, not at the row's season, city or other tests. The pointer goes into the
// table's rows and is valid while that vector is unchanged.
const HistoricalCorrectionRow* FirstKeyMatch(const HistoricalCorrectionTable& table, CorrectionSubject& s) {
  for (const HistoricalCorrectionRow& row : table.rows)
    if (CorrectionKeyMatches(row, s)) return &row;
  return nullptr;
}

void ApplyColumnTable(const ColumnCorrectionTable& table, CorrectionSubject& s) {
  // Without this return an empty table would find no match and store its default for the player.
  if (table.table.rows.empty()) return;
  const HistoricalCorrectionRow* row = FirstKeyMatch(table.table, s);
  // A matching row without a value stores nothing and also blocks the default, so it can exempt a
  // player. Assignments of such a row are not run.
  if (row && row->value) SetCorrectionField(s, table.target, *row->value);
  else if (!row && table.defaultWhenNoMatch) SetCorrectionField(s, table.target, *table.defaultWhenNoMatch);
}

void UpperCaseLetters(std::string& s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
}

// Cuts or pads by bytes: at width 5, "Al" gets three blanks and "Alexander" becomes "Alexa".
std::string FixedWidthText(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

}  // namespace bb

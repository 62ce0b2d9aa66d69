/*
 * Reads the correction tables from text files in the program folder into one CorrectionTableSet.
 * Specs says for each file how its lines are read and which table receives them;
 * ReadCorrectionTableText clears that target, parses line by line and counts rows read and
 * skipped. Most kinds go through RowOf, which splits a line at "|" and accepts or refuses it as a
 * whole, so a half-understood row is never applied. CorrectionTables keeps the finished set in the
 * catalogue and reads again when the program folder changes.
 */
#include "store/corrections/correction_data.h"

#include <charconv>
#include <memory>

#include "platform/text/text_encoding.h"
#include "platform/files/text_file.h"
#include "platform/text/trimmed.h"
#include "program/catalog_state.h"
#include "program/correction_tables_state.h"
#include "program/program.h"

namespace bb {
namespace {

// Rows, Column, Keys, HomeParks and LineupFixes share RowOf, which ends with a check for the kind;
// Parks and MissingPlayers have line readers of their own.
enum class FileKind { Rows, Column, Keys, Parks, MissingPlayers, HomeParks, LineupFixes };

// One table file: its name, its kind, its number of blocks and where its rows go.
struct FileSpec {
  const char* name;
  FileKind kind;
  int blocks;
  // Takes a block number from 0 and returns the table to fill. It is null for parks, missing
  // players and lineup fixes, whose rows go elsewhere in the set, so the kind must be tested
  // before calling it.
  HistoricalCorrectionTable* (*table)(CorrectionTableSet&, int block);
  // Rows keyed UpperFirstLast test their season on the current team's season.
  bool upperFirstLastOnTeamSeason = false;
  // Rows may give both real pitching split lines at once (PitchingSplits).
  bool pitchingSplits = false;
  // Rows of the fielding patches: one rating of five set to 0..10, by FirstLast.
  bool fieldingPatches = false;
  // Rows of the player search, which may hide a record (HideFromSearch).
  bool searchRows = false;
};

// The order here is also the order of reading and of CorrectionTableFileNames. The trailing flags
// are given by position, so a new flag belongs at the end of FileSpec. The block count must not
// exceed the array behind the table function, because it is the only bound on the index.
const std::vector<FileSpec>& Specs() {
  // A constant table of the files; each later table of the chain adds its line here.
  static const std::vector<FileSpec> specs = {
      {"Corrections-Entry.txt", FileKind::Rows, 2, [](CorrectionTableSet& s, int b) { return &s.Entry[b]; }},
      {"Corrections-Shutouts-1979.txt", FileKind::Column, 1,
       [](CorrectionTableSet& s, int) { return &s.Shutouts1979.table; }},
      {"Corrections-Player-Records.txt", FileKind::Rows, 2,
       [](CorrectionTableSet& s, int b) { return &s.PlayerRecords[b]; }},
      {"Corrections-Player-Data.txt", FileKind::Rows, 4,
       [](CorrectionTableSet& s, int b) { return &s.PlayerDataFixes[b]; }},
      {"Corrections-Pitcher-Ranges-1962.txt", FileKind::Column, 1,
       [](CorrectionTableSet& s, int) { return &s.PitcherRange1962.table; }},
      {"Corrections-Passed-Balls-1979.txt", FileKind::Column, 1,
       [](CorrectionTableSet& s, int) { return &s.PassedBalls1979.table; }},
      {"Corrections-Supplementary.txt", FileKind::Rows, 7,
       [](CorrectionTableSet& s, int b) { return &s.Supplementary[b]; }, true},
      {"Corrections-Switch-Hitters.txt", FileKind::Keys, 1,
       [](CorrectionTableSet& s, int) { return &s.SwitchHitters; }},
      {"Corrections-Import-Names.txt", FileKind::Rows, 1,
       [](CorrectionTableSet& s, int) { return &s.ImportNameFixes; }},
      {"Corrections-Last-Names.txt", FileKind::Rows, 1, [](CorrectionTableSet& s, int) { return &s.LastNameFixes; }},
      {"Corrections-Duplicate-Record.txt", FileKind::Keys, 1,
       [](CorrectionTableSet& s, int) { return &s.DuplicateRecord; }},
      {"Corrections-Parks.txt", FileKind::Parks, 1, nullptr},
      {"Corrections-Missing-Players.txt", FileKind::MissingPlayers, 1, nullptr},
      {"Corrections-Home-Parks-2010.txt", FileKind::HomeParks, 1,
       [](CorrectionTableSet& s, int) { return &s.HomeParks2010.table; }},
      {"Corrections-Roster-Availability-2012.txt", FileKind::Rows, 1,
       [](CorrectionTableSet& s, int) { return &s.RosterAvailability2012; }},
      {"Corrections-Daily-Lineups.txt", FileKind::LineupFixes, 1, nullptr},
      {"Corrections-Salaries-2022.txt", FileKind::Column, 1,
       [](CorrectionTableSet& s, int) { return &s.RealSalaries2022.table; }},
      {"Corrections-Pitcher-Splits-1975.txt", FileKind::Rows, 1,
       [](CorrectionTableSet& s, int) { return &s.PitcherSplits1975; }, false, true},
      {"Corrections-Fielding-Overrides.txt", FileKind::Rows, 1,
       [](CorrectionTableSet& s, int) { return &s.FieldingOverrides; }, false, false, true},
      {"Corrections-Player-Search.txt", FileKind::Rows, 1, [](CorrectionTableSet& s, int) { return &s.PlayerSearch; },
       false, false, false, true},
      {"Corrections-Database-Card.txt", FileKind::Rows, 1, [](CorrectionTableSet& s, int) { return &s.DatabaseCard; }},
  };
  return specs;
}

// Returns a view into the same text, so the text must outlive it. A carriage return is removed
// just at the end, where a line break can leave one.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The first word and the rest, trimmed.
std::pair<std::string_view, std::string_view> Word(std::string_view s) {
  s = Trim(s);
  // Only a blank ends the word, so a tab between a word and its operand would make both one
  // unknown word.
  const std::size_t end = s.find(' ');
  if (end == std::string_view::npos) return {s, {}};
  return {s.substr(0, end), Trim(s.substr(end + 1))};
}

// Gives at least one part and keeps empty ones: "a||b" by "|" gives "a", "" and "b". Quotes are
// not respected, so a quoted text cannot contain the separator.
std::vector<std::string_view> Split(std::string_view s, std::string_view by) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = s.find(by);
    parts.push_back(Trim(s.substr(0, at)));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + by.size());
  }
}

std::optional<std::int64_t> Number(std::string_view s) {
  s = Trim(s);
  // std::from_chars does not accept a plus sign, so it is taken off first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  std::int64_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up: "12" is read, while "12x", an empty text and a number too
  // large for 64 bits give nothing.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// A text operand: "quoted" as it stands, else trimmed.
std::optional<std::string> Text(std::string_view s) {
  s = Trim(s);
  // Quotes keep blanks at the ends and allow an empty text. A stray quote elsewhere refuses the
  // operand instead of becoming part of a name.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return std::string(s.substr(1, s.size() - 2));
  if (s.find('"') != std::string_view::npos) return std::nullopt;
  return std::string(s);
}

// The array is sized by kCorrectionKeyFormCount, so each form needs its line: a place left over
// would hold a null name, which KeyOf cannot compare.
constexpr std::array<std::pair<const char*, CorrectionKeyForm>, kCorrectionKeyFormCount> kForms = {{
    {"UpperFirstLast", CorrectionKeyForm::UpperFirstLast},
    {"FirstLast", CorrectionKeyForm::FirstLast},
    {"FirstSpaceLast", CorrectionKeyForm::FirstSpaceLast},
    {"UpperFirstSpaceLast", CorrectionKeyForm::UpperFirstSpaceLast},
    {"UpperCityFirstSpaceLast", CorrectionKeyForm::UpperCityFirstSpaceLast},
    {"FirstNameOnly", CorrectionKeyForm::FirstNameOnly},
    {"UpperFirstNameOnly", CorrectionKeyForm::UpperFirstNameOnly},
    {"LastNameOnly", CorrectionKeyForm::LastNameOnly},
    {"ShortNameOnly", CorrectionKeyForm::ShortNameOnly},
    {"TeamCityOnly", CorrectionKeyForm::TeamCityOnly},
    {"LastSpaceFirst", CorrectionKeyForm::LastSpaceFirst},
    {"LastCommaFirst", CorrectionKeyForm::LastCommaFirst},
    {"FirstNameAndLastName", CorrectionKeyForm::FirstNameAndLastName},
    {"LastNameOrShortName", CorrectionKeyForm::LastNameOrShortName},
    {"TeamManagerNameOnly", CorrectionKeyForm::TeamManagerNameOnly},
    {"UpperLastNameOnly", CorrectionKeyForm::UpperLastNameOnly},
    {"UpperShortNameOnly", CorrectionKeyForm::UpperShortNameOnly},
    {"FirstSpaceLastGames", CorrectionKeyForm::FirstSpaceLastGames},
    {"LastCommaFirstNoBlank", CorrectionKeyForm::LastCommaFirstNoBlank},
}};

std::optional<CorrectionKey> KeyOf(std::string_view operand) {
  const auto [formWord, rest] = Word(operand);
  for (const auto& [name, form] : kForms) {
    if (formWord != name) continue;
    std::optional<std::string> text = Text(rest);
    // An empty key is refused here, since it could match a record whose name is blank.
    if (!text || text->empty()) return std::nullopt;
    CorrectionKey k;
    k.form = form;
    if (form == CorrectionKeyForm::FirstNameAndLastName) {
      // This form carries two names in one operand: "Abc / Def" is cut at the first slash into
      // "Abc" and "Def", and both must have text.
      const std::size_t slash = text->find('/');
      if (slash == std::string::npos) return std::nullopt;
      k.text = std::string(Trim(std::string_view(*text).substr(0, slash)));
      k.lastName = std::string(Trim(std::string_view(*text).substr(slash + 1)));
      if (k.text.empty() || k.lastName.empty()) return std::nullopt;
    } else {
      k.text = *text;
    }
    return k;
  }
  return std::nullopt;
}

// "field [+ field] op number"
std::optional<CorrectionCondition> ConditionOf(std::string_view s) {
  // The order decides the reading. For "Games <= 5", testing "<" first would leave "= 5", which is
  // no number; the two-character signs therefore come before the signs they contain.
  static constexpr std::array<std::pair<const char*, CorrectionComparison>, 6> kOps = {{
      {"<=", CorrectionComparison::LessOrEqual},
      {">=", CorrectionComparison::GreaterOrEqual},
      {"!=", CorrectionComparison::NotEqual},
      {"=", CorrectionComparison::Equal},
      {"<", CorrectionComparison::Less},
      {">", CorrectionComparison::Greater},
  }};
  for (const auto& [text, op] : kOps) {
    const std::size_t at = s.find(text);
    if (at == std::string_view::npos) continue;
    CorrectionCondition c;
    c.comparison = op;
    const std::optional<std::int64_t> n = Number(s.substr(at + std::string_view(text).size()));
    // The first sign found settles the matter: if no number follows it, the condition fails and no
    // later sign is tried.
    if (!n) return std::nullopt;
    c.number = *n;
    // Several names joined by "+" form one left side, as in "A + B >= 10". Text fields are refused
    // because they cannot be added or compared with a number.
    for (std::string_view name : Split(s.substr(0, at), "+")) {
      const std::optional<CorrectionField> f = CorrectionFieldNamed(name);
      if (!f || IsTextField(*f)) return std::nullopt;
      c.fields.push_back(*f);
    }
    return c;
  }
  return std::nullopt;
}

// Accepts "1901..1919" for a span with both ends included, or a sign, a blank and a year, as in "<
// 1950". Without the blank, "<1950" is read as one word and refused. On failure the row may be
// partly filled, so the caller has to drop it.
bool SeasonOf(std::string_view operand, HistoricalCorrectionRow& row) {
  if (const std::size_t dots = operand.find(".."); dots != std::string_view::npos) {
    const auto from = Number(operand.substr(0, dots)), to = Number(operand.substr(dots + 2));
    if (!from || !to || *from > *to) return false;
    row.seasonTest = CorrectionSeasonTest::Between;
    row.seasonYear = static_cast<int>(*from);
    row.seasonYearTo = static_cast<int>(*to);
    // The span is already in order, so testing its low and high ends covers both years.
    return *from >= 1800 && *to <= 2200;
  }
  const auto [op, rest] = Word(operand);
  const std::optional<std::int64_t> year = Number(rest);
  if (!year || *year < 1800 || *year > 2200) return false;
  row.seasonYear = static_cast<int>(*year);
  if (op == "=") row.seasonTest = CorrectionSeasonTest::Equal;
  else if (op == "<") row.seasonTest = CorrectionSeasonTest::Less;
  else if (op == ">") row.seasonTest = CorrectionSeasonTest::Greater;
  else if (op == "<=") row.seasonTest = CorrectionSeasonTest::LessOrEqual;
  else return false;
  return true;
}

std::optional<StatMember> MemberOf(std::string_view s) { return StatMemberNamed(Trim(s)); }

// "Set <field> <value> [when <test> [and <test>]]"
std::optional<CorrectionAssignment> AssignmentOf(CorrectionAction action, std::string_view operand) {
  CorrectionAssignment a;
  a.action = action;
  // Searches from the end, so an earlier " when " stays part of the value. The 6 below is the
  // length of " when " with its blanks.
  if (const std::size_t when = operand.rfind(" when "); when != std::string_view::npos) {
    for (std::string_view test : Split(operand.substr(when + 6), " and ")) {
      const std::optional<CorrectionCondition> c = ConditionOf(test);
      if (!c) return std::nullopt;
      a.when.push_back(*c);
    }
    operand = operand.substr(0, when);
  }
  const auto [name, value] = Word(operand);
  const std::optional<CorrectionField> target = CorrectionFieldNamed(name);
  // A field that may not be written and a missing value both refuse the row; an empty text has to
  // be written as "".
  if (!target || !CorrectionFieldWritable(*target) || value.empty()) return std::nullopt;
  a.target = *target;
  // "@Name" copies another field instead of giving a constant, and both must be text or both
  // numbers. A text that itself begins with "@" can be given in quotes, because then its first
  // character is the quote.
  if (value.front() == '@') {
    const std::optional<CorrectionField> from = CorrectionFieldNamed(Trim(value.substr(1)));
    if (!from || IsTextField(*from) != IsTextField(*target)) return std::nullopt;
    a.from = *from;
  } else if (IsTextField(*target)) {
    const std::optional<std::string> text = Text(value);
    if (!text) return std::nullopt;
    // The files are read as UTF-8, while the set holds its texts in Windows-1252.
    a.text = Utf8ToCp1252(*text);
    // The hands are one letter of three.
    const std::string n = CorrectionFieldName(*target);
    if ((n == "Bats" || n == "Throws") && a.text != "L" && a.text != "R" && a.text != "S") return std::nullopt;
  } else {
    const std::optional<std::int64_t> n = Number(value);
    // The number is checked against the target field while reading, so a value it cannot hold
    // costs the row and is not cut down later.
    if (!n || !CorrectionFieldHolds(*target, *n)) return std::nullopt;
    a.number = *n;
  }
  // Raising and lowering need an order between values, so a text field can only be set.
  if (IsTextField(*target) && action != CorrectionAction::Set) return std::nullopt;
  return a;
}

std::optional<CorrectionAssignment> StepOf(CorrectionStep step, std::string_view operand) {
  CorrectionAssignment a;
  a.step = step;
  // Just the two recompute steps for combined lines take a member list, such as "AtBats,
  // BaseHits". Any operand on another step refuses the row, and no operand leaves the list empty.
  const bool takesMembers = step == CorrectionStep::RecomputeCombinedBatting || step == CorrectionStep::RecomputeCombinedPitching;
  if (!operand.empty()) {
    if (!takesMembers) return std::nullopt;
    for (std::string_view m : Split(operand, ",")) {
      const std::optional<StatMember> member = MemberOf(m);
      if (!member) return std::nullopt;
      a.members.push_back(*member);
    }
  }
  return a;
}

// The home-park table's test: the record's real at-bats plus real games pitched.
CorrectionCondition PlayingTimeIs(std::int64_t n) {
  CorrectionCondition c;
  // Both optionals are dereferenced unchecked, so these two names must stay known to
  // CorrectionFieldNamed.
  c.fields = {*CorrectionFieldNamed("CombinedBatting.AtBats"), *CorrectionFieldNamed("GamesPitched")};
  c.comparison = CorrectionComparison::Equal;
  c.number = n;
  return c;
}

// Both real pitching split lines as 22 numbers, then the combined line as their sum.
bool AppendPitchingSplits(std::string_view operand, std::vector<CorrectionAssignment>& out) {
  // This order is the file format: numbers 1 to 11 follow it for left-handers, and numbers 12 to
  // 22 follow it again for right-handers. Reordering the array would silently give existing rows
  // another meaning.
  static constexpr std::array<StatMember, 11> kOrder = {
      StatMember::AtBats,     StatMember::BaseHits,   StatMember::Doubles,          StatMember::Triples,
      StatMember::HomeRuns,   StatMember::BasesOnBalls, StatMember::Strikeouts,     StatMember::IntentionalWalks,
      StatMember::HitByPitch, StatMember::SacrificeHits, StatMember::SacrificeFlies};
  std::vector<std::int64_t> numbers;
  for (std::string_view part : Split(operand, " ")) {
    // Columns may be lined up with several blanks, which Split returns as empty parts.
    if (part.empty()) continue;
    const std::optional<std::int64_t> n = Number(part);
    if (!n) return false;
    numbers.push_back(*n);
  }
  if (numbers.size() != 2 * kOrder.size()) return false;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    CorrectionAssignment a;
    // With 11 members, k = 13 falls in the second half, and 13 % 11 = 2 selects Doubles on the
    // line against right-handers.
    const std::size_t line = static_cast<std::size_t>(k < kOrder.size() ? CorrectionLine::VsLeftPitching
                                                                         : CorrectionLine::VsRightPitching);
    a.target = CorrectionField{CorrectionFieldGroup::Line, static_cast<std::uint8_t>(kOrder[k % kOrder.size()]),
                               static_cast<std::uint8_t>(line)};
    // Assignments already appended stay in `out` on failure; RowOf then discards the whole row.
    if (!CorrectionFieldHolds(a.target, numbers[k])) return false;
    a.number = numbers[k];
    out.push_back(std::move(a));
  }
  // Placed after the 22 assignments and given the same members, so the combined line covers just
  // the figures this row supplies.
  CorrectionAssignment sum;
  sum.step = CorrectionStep::RecomputeCombinedPitching;
  sum.members.assign(kOrder.begin(), kOrder.end());
  out.push_back(std::move(sum));
  return true;
}

// A row of the fielding patches: FirstLast keys, at most a season test "before", and
// one plain assignment of a fielding rating the patches may touch.
bool FieldingPatchRow(const HistoricalCorrectionRow& row) {
  // Example of a row that passes: one FirstLast key, "Season < 1950" and "Set OutfieldArm 7". A
  // second assignment, a condition or a value of 11 refuses it.
  for (const CorrectionKey& k : row.keys)
    if (k.form != CorrectionKeyForm::FirstLast) return false;
  if (row.negated || row.cityTest != CorrectionCityTest::None || !row.conditions.empty() || row.onlyOnce ||
      row.gate != CorrectionGate::None || !row.abbreviationNot.empty() || row.seasonOfTeam ||
      (row.seasonTest != CorrectionSeasonTest::None && row.seasonTest != CorrectionSeasonTest::Less) ||
      row.assignments.size() != 1)
    return false;
  const CorrectionAssignment& a = row.assignments.front();
  if (a.step != CorrectionStep::Assign || a.from || !a.when.empty() || a.number < 0 || a.number > 10) return false;
  const std::string target = CorrectionFieldName(a.target);
  return target == "FieldingRange(1)" || target == "HoldRunnersRating" || target == "OutfieldArm" ||
         target == "FieldingRange(3)" || target == "DoublePlayPivot";
}

// One row, or nothing when it does not parse.
std::optional<HistoricalCorrectionRow> RowOf(std::string_view line, const FileSpec& spec) {
  // Items may come in any order, and the first one that is unknown or malformed refuses the row.
  // The flags record what has appeared, so that single items are not repeated and the check for
  // the file's kind can tell what was given.
  HistoricalCorrectionRow row;
  bool keyed = false, negatedKeys = false, season = false, city = false, playingTime = false;
  for (std::string_view item : Split(line, "|")) {
    const auto [word, operand] = Word(item);
    if (word == "Key" || word == "NotKey") {
      const std::optional<CorrectionKey> k = KeyOf(operand);
      // Several keys may be listed, but Key and NotKey cannot be mixed, because the row carries
      // one `negated` flag for all of them.
      if (!k || (keyed && negatedKeys != (word == "NotKey"))) return std::nullopt;
      keyed = true;
      negatedKeys = word == "NotKey";
      CorrectionKey key = *k;
      key.text = Utf8ToCp1252(key.text);
      key.lastName = Utf8ToCp1252(key.lastName);
      row.keys.push_back(std::move(key));
    } else if (word == "Season" || word == "TeamSeason") {
      // A row holds one season test, so a second Season or TeamSeason is refused instead of
      // replacing the first.
      if (season || !SeasonOf(operand, row)) return std::nullopt;
      season = true;
      row.seasonOfTeam = word == "TeamSeason";
    } else if (word == "City" || word == "CityPrefix" || word == "SlotCity" || word == "SlotCityPrefix") {
      const std::optional<std::string> text = Text(operand);
      if (city || !text || text->empty()) return std::nullopt;
      city = true;
      row.city = Utf8ToCp1252(*text);
      // Four words share this branch: the ending chooses between prefix and full match, and the
      // beginning chooses the slot's team.
      row.cityTest = word.ends_with("Prefix") ? CorrectionCityTest::Prefix : CorrectionCityTest::Equal;
      row.cityOfSlotTeam = word.starts_with("Slot");
    } else if (word == "AbbreviationNot") {
      const std::optional<std::string> text = Text(operand);
      if (!text || text->empty()) return std::nullopt;
      row.abbreviationNot = *text;
      // Held in capitals, however the file spells it.
      UpperCaseLetters(row.abbreviationNot);
    } else if (word == "If") {
      // One If item makes one clause whose tests are alternatives. A further If adds a separate
      // clause, so "or" joins tests within an item and never across items.
      CorrectionClause clause;
      for (std::string_view test : Split(operand, " or ")) {
        const std::optional<CorrectionCondition> c = ConditionOf(test);
        if (!c) return std::nullopt;
        clause.push_back(*c);
      }
      row.conditions.push_back(std::move(clause));
    } else if (word == "HideFromSearch" && operand.empty() && spec.searchRows) {
      row.hideFromSearch = true;
    } else if (word == "OnlyOnce" && operand.empty()) {
      row.onlyOnce = true;
    } else if (word == "Gate") {
      if (operand == "PitcherBatting1927") row.gate = CorrectionGate::PitcherBatting1927;
      else if (operand == "TransactionDates2017") row.gate = CorrectionGate::TransactionDates2017;
      else return std::nullopt;
    } else if (word == "Set" || word == "RaiseTo" || word == "LowerTo") {
      const CorrectionAction action = word == "Set"       ? CorrectionAction::Set
                                      : word == "RaiseTo" ? CorrectionAction::RaiseTo
                                                          : CorrectionAction::LowerTo;
      std::optional<CorrectionAssignment> a = AssignmentOf(action, operand);
      if (!a) return std::nullopt;
      row.assignments.push_back(std::move(*a));
    } else if (word == "RecomputeCombinedBatting" || word == "RecomputeCombinedPitching" ||
               word == "RecomputeBattersFaced" || word == "EstimateSplitsFromCombined") {
      const CorrectionStep step = word == "RecomputeCombinedBatting"    ? CorrectionStep::RecomputeCombinedBatting
                                  : word == "RecomputeCombinedPitching" ? CorrectionStep::RecomputeCombinedPitching
                                  : word == "RecomputeBattersFaced"     ? CorrectionStep::RecomputeBattersFaced
                                                                        : CorrectionStep::EstimateSplitsFromCombined;
      std::optional<CorrectionAssignment> a = StepOf(step, operand);
      if (!a) return std::nullopt;
      row.assignments.push_back(std::move(*a));
    } else if (word == "PlayingTime" && spec.kind == FileKind::HomeParks) {
      const std::optional<std::int64_t> n = Number(operand);
      if (!n || *n < 0 || playingTime) return std::nullopt;
      playingTime = true;
      // Stored as an ordinary clause with a single test, which is why the home-park check below
      // expects exactly one condition.
      row.conditions.push_back({PlayingTimeIs(*n)});
    } else if (word == "PitchingSplits" && spec.pitchingSplits) {
      if (!AppendPitchingSplits(operand, row.assignments)) return std::nullopt;
    } else if (word == "Value" && (spec.kind == FileKind::Column || spec.kind == FileKind::HomeParks)) {
      const std::optional<std::int64_t> n = Number(operand);
      // A second Value is refused, so one row cannot give two answers.
      if (!n || row.value) return std::nullopt;
      row.value = *n;
    } else {
      return std::nullopt;
    }
  }
  // A row without a key would have nothing to limit it to certain players or teams.
  if (!keyed) return std::nullopt;
  row.negated = negatedKeys;
  const CorrectionKeyForm form = row.keys.front().form;
  // A city key names a team, so the season is that of the team even when the row says Season. The
  // first key's form speaks for the whole row here.
  if (form == CorrectionKeyForm::TeamCityOnly) row.seasonOfTeam = true;
  if (spec.upperFirstLastOnTeamSeason && form == CorrectionKeyForm::UpperFirstLast) row.seasonOfTeam = true;
  switch (spec.kind) {
    case FileKind::Rows:
      if (spec.fieldingPatches && !FieldingPatchRow(row)) return std::nullopt;
      return row;
    case FileKind::Column:
      // A column row gives a value for the table's one target field, so assignments have no place
      // in it, and a negated key is refused as well.
      if (!row.value || !row.assignments.empty() || row.negated) return std::nullopt;
      return row;
    case FileKind::Keys:
      // A key list answers only whether a name is in it, so tests and assignments are refused.
      if (!row.assignments.empty() || row.negated || season || city || !row.conditions.empty()) return std::nullopt;
      return row;
    case FileKind::HomeParks:
      // One name, one playing time, one park of the catalogue.
      if (!playingTime || !row.value || *row.value < 1 || *row.value > kParkCount || row.keys.size() != 1 ||
          form != CorrectionKeyForm::FirstSpaceLast || row.negated || season || city || row.conditions.size() != 1 ||
          !row.assignments.empty() || row.onlyOnce || row.gate != CorrectionGate::None || !row.abbreviationNot.empty())
        return std::nullopt;
      return row;
    case FileKind::LineupFixes:
      // A team-season: the team's city and its season, nothing else.
      if (form != CorrectionKeyForm::TeamCityOnly || row.keys.size() != 1 || row.negated ||
          row.seasonTest != CorrectionSeasonTest::Equal || city || !row.conditions.empty() ||
          !row.assignments.empty() || row.onlyOnce || row.gate != CorrectionGate::None || !row.abbreviationNot.empty())
        return std::nullopt;
      return row;
    // ReadCorrectionTableText sends these kinds to their own readers; the cases are here so that
    // the switch covers the whole enum.
    case FileKind::Parks:
    case FileKind::MissingPlayers: return std::nullopt;
  }
  return std::nullopt;
}

// "TestedPark <park>" of the home-park table.
bool TestedParkOf(std::string_view operand, HomeParkFixTable& parks) {
  const std::optional<std::int64_t> n = Number(operand);
  // Accepted once per reading of the file. ReadCorrectionTableText resets the field first, since
  // otherwise a second reading would refuse its own line.
  if (!n || *n < 1 || *n > kParkCount || parks.testedPark) return false;
  parks.testedPark = static_cast<int>(*n);
  return true;
}

std::optional<int> WholeNumber(std::string_view s, int low, int high) {
  const std::optional<std::int64_t> n = Number(s);
  // Both limits are included, and the range test comes before the cast, so the value fits an int.
  if (!n || *n < low || *n > high) return std::nullopt;
  return static_cast<int>(*n);
}

// "<month>/<day>" of the daily lineups' months.
bool DateOf(std::string_view s, LineupFixItem& item) {
  const std::size_t slash = s.find('/');
  if (slash == std::string_view::npos) return false;
  // "6/12" gives month 6 and day 12; months outside 3 to 10 are refused.
  const auto month = WholeNumber(s.substr(0, slash), 3, 10), day = WholeNumber(s.substr(slash + 1), 1, 31);
  if (!month || !day) return false;
  item.month = *month;
  item.day = *day;
  return true;
}

// One repair of the daily lineups (the words of LineupFixKind and their operands).
std::optional<LineupFixItem> LineupFixItemOf(std::string_view word, std::string_view operand) {
  std::vector<std::string_view> w;
  for (std::string_view part : Split(operand, " "))
    if (!part.empty()) w.push_back(part);
  LineupFixItem item;
  // Reads three words from `at`: game, batting slot and date, as in "1 4 6/12". It does not check
  // the word count, so each caller must have tested w.size() before.
  auto cell = [&](std::size_t at) {
    const auto game = WholeNumber(w[at], 1, 2), slot = WholeNumber(w[at + 1], 1, 10);
    if (!game || !slot || !DateOf(w[at + 2], item)) return false;
    item.game = *game;
    item.slot = *slot;
    return true;
  };
  // Takes the remaining words as the name and joins them with single blanks, so a name may contain
  // blanks and extra ones in the file do no harm.
  auto player = [&](std::size_t at, CorrectionKeyForm form) {
    std::string text;
    for (std::size_t k = at; k < w.size(); ++k) text.append(k > at ? " " : "").append(w[k]);
    if (text.empty()) return false;
    item.player.form = form;
    item.player.text = Utf8ToCp1252(text);
    return true;
  };
  if (word == "SetCell" && w.size() >= 5) {
    item.kind = LineupFixKind::SetCell;
    // The size test above guarantees five words, so w[3] and the start of the name at w[4] exist.
    // "SetCell 1 4 6/12 8 NAME" means game 1, slot 4, June 12, position 8.
    const auto position = WholeNumber(w[3], 1, 10);
    if (!cell(0) || !position || !player(4, CorrectionKeyForm::UpperFirstLast)) return std::nullopt;
    item.position = *position;
    return item;
  }
  if ((word == "FillEmptySlots" && w.size() == 3) || (word == "FillSlotNine" && w.size() == 2)) {
    item.kind = word == "FillSlotNine" ? LineupFixKind::FillSlotNine : LineupFixKind::FillEmptySlots;
    const auto roster = WholeNumber(w[1], 1, 100);
    // FillSlotNine has just a date and a roster place, so its position is fixed at 1;
    // FillEmptySlots reads the position as a third word.
    const auto position = item.kind == LineupFixKind::FillSlotNine ? std::optional<int>(1) : WholeNumber(w[2], 1, 10);
    if (!DateOf(w[0], item) || !roster || !position) return std::nullopt;
    item.rosterIndex = *roster;
    item.position = *position;
    return item;
  }
  if (word == "PitcherInCell" && w.size() >= 4) {
    item.kind = LineupFixKind::PitcherInCell;
    item.position = 1;
    if (!cell(0) || !player(3, CorrectionKeyForm::FirstLast)) return std::nullopt;
    return item;
  }
  if (word == "PitcherWhereNone" && !w.empty()) {
    item.kind = LineupFixKind::PitcherWhereNone;
    item.position = 1;
    if (!player(0, CorrectionKeyForm::FirstLast)) return std::nullopt;
    return item;
  }
  return std::nullopt;
}

// A team-season and its repairs: the repairs are taken out, the rest is read as a row.
bool LineupFixOf(std::string_view line, const FileSpec& spec, std::vector<TeamSeasonLineupFix>& fixes) {
  TeamSeasonLineupFix fix;
  std::string rest;
  for (std::string_view item : Split(line, "|")) {
    const auto [word, operand] = Word(item);
    if (word == "SetCell" || word == "FillEmptySlots" || word == "FillSlotNine" || word == "PitcherInCell" ||
        word == "PitcherWhereNone") {
      std::optional<LineupFixItem> one = LineupFixItemOf(word, operand);
      // One line holds repairs of a single kind, so the kind of the first item stands for the
      // list. A mixed line is refused whole.
      if (!one || (!fix.items.empty() && fix.items.front().kind != one->kind)) return false;
      fix.items.push_back(std::move(*one));
    } else {
      // The other items are joined with " | " again and go through RowOf, so the team-season obeys
      // the same grammar as other rows. The quotes are still there, because items are copied
      // unparsed.
      rest.append(rest.empty() ? "" : " | ").append(item);
    }
  }
  std::optional<HistoricalCorrectionRow> row = RowOf(rest, spec);
  // A team-season without a repair would do nothing, so it counts as skipped.
  if (!row || fix.items.empty()) return false;
  fix.match = std::move(*row);
  fixes.push_back(std::move(fix));
  return true;
}

// "PlayersPark2003|<park held>|<park given>" or "HomePark1959|<park>", parks of the
// program's catalogue.
bool ParkRowOf(std::string_view line, ParkCorrections& parks) {
  const std::vector<std::string_view> items = Split(line, "|");
  auto park = [](std::string_view s) -> std::optional<int> {
    const std::optional<std::int64_t> n = Number(s);
    if (!n || *n < 1 || *n > kParkCount) return std::nullopt;
    return static_cast<int>(*n);
  };
  // Split returns at least one part, so items[0] exists even on an odd line; the exact count
  // guards the rest.
  if (items[0] == "PlayersPark2003" && items.size() == 3) {
    const auto from = park(items[1]), to = park(items[2]);
    if (!from || !to) return false;
    parks.Moves2003.emplace_back(*from, *to);
    return true;
  }
  // A second HomePark1959 line is refused, and the first park stays.
  if (items[0] == "HomePark1959" && items.size() == 2 && !parks.HomePark1959) {
    const auto to = park(items[1]);
    if (!to) return false;
    parks.HomePark1959 = *to;
    return true;
  }
  return false;
}

// "<season>|<city>|<first name>|<last name>|<short name>"
bool MissingPlayerOf(std::string_view line, std::vector<MissingPlayerRow>& rows) {
  const std::vector<std::string_view> items = Split(line, "|");
  if (items.size() != 5) return false;
  const std::optional<std::int64_t> season = Number(items[0]);
  if (!season || *season < 1800 || *season > 2200) return false;
  MissingPlayerRow row;
  row.season = static_cast<int>(*season);
  row.city = Utf8ToCp1252(items[1]);
  row.firstName = Utf8ToCp1252(items[2]);
  row.lastName = Utf8ToCp1252(items[3]);
  row.shortName = Utf8ToCp1252(items[4]);
  // The length is taken after conversion to Windows-1252, where an accented letter is one byte, so
  // the limit of 15 counts characters. An empty field refuses the line.
  for (const std::string* text : {&row.city, &row.firstName, &row.lastName, &row.shortName})
    if (text->empty() || text->size() > 15) return false;
  rows.push_back(std::move(row));
  return true;
}

std::vector<std::string_view> Lines(std::string_view text) {
  // A text ending in a line break gives one empty last part, which the reader skips like any blank
  // line.
  std::vector<std::string_view> lines = Split(text, "\n");
  return lines;
}

}  // namespace

std::vector<std::string> CorrectionTableFileNames() {
  std::vector<std::string> names;
  for (const FileSpec& s : Specs()) names.emplace_back(s.name);
  return names;
}

CorrectionTableSet EmptyCorrectionTableSet() {
  CorrectionTableSet set;
  // Dereferenced unchecked, so each name given below must be known to CorrectionFieldNamed.
  const auto field = [](const char* name) { return *CorrectionFieldNamed(name); };
  set.Shutouts1979.target = field("Shutouts");
  // For a 1979 pitcher whom no row matches, the column has 0 as its default; the other columns get
  // no default here.
  set.Shutouts1979.defaultWhenNoMatch = 0;
  set.PitcherRange1962.target = field("FieldingRange(1)");
  set.PassedBalls1979.target = field("PassedBalls");
  set.RealSalaries2022.target = field("Salary");
  // Tables not listed, such as Entry, PlayerRecords and Supplementary, keep the flag's initial
  // value. Rereading a file clears rows but leaves this flag and the targets, so they are set just
  // once, here.
  for (HistoricalCorrectionTable* t : {&set.Shutouts1979.table, &set.PitcherRange1962.table,
                                       &set.PassedBalls1979.table, &set.SwitchHitters, &set.ImportNameFixes,
                                       &set.LastNameFixes, &set.DuplicateRecord, &set.HomeParks2010.table,
                                       &set.RosterAvailability2012, &set.RealSalaries2022.table,
                                       &set.PitcherSplits1975, &set.FieldingOverrides})
    t->firstMatchOnly = true;
  return set;
}

CorrectionFileReport ReadCorrectionTableText(CorrectionTableSet& set, std::string_view fileName, std::string_view text) {
  CorrectionFileReport report;
  report.file = std::string(fileName);
  const FileSpec* spec = nullptr;
  for (const FileSpec& s : Specs())
    if (fileName == s.name) spec = &s;
  // An unknown file name leaves the set as it was and returns a report without rows.
  if (!spec) return report;
  if (spec->kind == FileKind::Parks) {
    set.Parks = {};
  } else if (spec->kind == FileKind::MissingPlayers) {
    set.MissingPlayers.clear();
  } else if (spec->kind == FileKind::LineupFixes) {
    set.TeamSeasonLineupFixes.clear();
  } else {
    if (spec->kind == FileKind::HomeParks) set.HomeParks2010.testedPark.reset();
    // Clearing first makes a second reading replace the table and not double its rows. All blocks
    // are emptied, even those the new text does not mention.
    for (int b = 0; b < spec->blocks; ++b) spec->table(set, b)->rows.clear();
  }
  // Rows before the first Block line go to block 1, so files with a single block need no such
  // line.
  int block = 0, number = 0;
  for (std::string_view raw : Lines(text)) {
    ++number;
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const auto [word, operand] = Word(line);
    if (word == "Block") {
      const std::optional<std::int64_t> n = Number(operand);
      // The file counts blocks from 1 and the arrays from 0: "Block 3" selects index 2. A bad
      // number counts as skipped, and later rows stay in the current block.
      if (n && *n >= 1 && *n <= spec->blocks) block = static_cast<int>(*n) - 1;
      else ++report.skipped;
      continue;
    }
    if (spec->kind == FileKind::HomeParks && word == "TestedPark") {
      if (TestedParkOf(operand, set.HomeParks2010)) ++report.rows;
      else ++report.skipped;
      continue;
    }
    if (spec->kind == FileKind::LineupFixes) {
      if (LineupFixOf(line, *spec, set.TeamSeasonLineupFixes)) ++report.rows;
      else ++report.skipped;
      continue;
    }
    if (spec->kind == FileKind::Parks || spec->kind == FileKind::MissingPlayers) {
      const bool read = spec->kind == FileKind::Parks ? ParkRowOf(line, set.Parks) : MissingPlayerOf(line, set.MissingPlayers);
      if (read) ++report.rows;
      else ++report.skipped;
      continue;
    }
    std::optional<HistoricalCorrectionRow> row = RowOf(line, *spec);
    if (!row) {
      ++report.skipped;
      continue;
    }
    // Blank and comment lines have been counted too, so this is the line as an editor shows it.
    row->line = number;
    spec->table(set, block)->rows.push_back(std::move(*row));
    ++report.rows;
  }
  // Keeps one report for each file, the latest, when a file is read more than once.
  std::erase_if(set.Reports, [&](const CorrectionFileReport& r) { return r.file == report.file; });
  set.Reports.push_back(report);
  return report;
}

CorrectionTableSet ReadCorrectionTables(const std::filesystem::path& folder) {
  // The empty set comes first because it carries the column targets and match rules, which the
  // files do not contain.
  CorrectionTableSet set = EmptyCorrectionTableSet();
  for (const FileSpec& s : Specs()) {
    std::string text;
    // Lines are put together again with a plain line break, so text from disk and text handed in
    // directly take the same path and number their lines alike.
    for (const std::string& line : ReadLines(folder / s.name)) text.append(line).push_back('\n');
    ReadCorrectionTableText(set, s.name, text);
  }
  return set;
}

const CorrectionTableSet& CorrectionTables(Program& p) {
  CorrectionTablesState& state = p.catalog->CorrectionTables;
  const std::string folder = p.folders.ProgramFolder.string();
  // The folder name is the whole test: a file edited in the same folder is not noticed while a set
  // is held.
  if (!state.Tables || state.ReadFrom != folder) {
    state.Tables = std::make_shared<const CorrectionTableSet>(ReadCorrectionTables(p.folders.ProgramFolder));
    state.ReadFrom = folder;
  }
  // The reference points into the shared set, so it must not be kept across a change of folder or
  // a call of SetCorrectionTables, which may release that set.
  return *state.Tables;
}

void SetCorrectionTables(Program& p, CorrectionTableSet tables) {
  CorrectionTablesState& state = p.catalog->CorrectionTables;
  state.Tables = std::make_shared<const CorrectionTableSet>(std::move(tables));
  // Records the current folder as the source; without it, the next CorrectionTables call could
  // read the files and replace the set given here.
  state.ReadFrom = p.folders.ProgramFolder.string();
}

}  // namespace bb

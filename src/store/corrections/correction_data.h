// The correction tables the program ships, read from their text files in the
// program folder (data/corrections/ in the sources) once per Program.
//
// One file a table. Lines that are blank or begin with '#' are skipped; the text is
// UTF-8 and is read into the records' own 8-bit text. A line "Block n" starts block n
// of a table that runs in blocks (rows before the first such line are in block 1).
// Every other line is one row: items separated by '|', each a word and its operand:
//   Key <form> <text>       the record's key in that form equals the text (several
//                           Key items: any of them); FirstNameAndLastName takes
//                           "first/last". NotKey: the row applies when it differs.
//   Season <op> <year>      op one of = < > <=, or "Season <year>..<year>" (both ends
//                           in); TeamSeason tests the current team's season instead.
//   City <text>             the current team's city, trimmed, equals the text;
//   CityPrefix <text>       its first characters as stored equal the text; SlotCity
//                           and SlotCityPrefix read the working slot's team.
//   AbbreviationNot <text>  the current team's abbreviation differs from the text.
//   If <test> [or <test>]   a test is fields joined by '+', an op (= != < > <= >=)
//                           and a whole number: "If GamesPitched > 100".
//   OnlyOnce                only while the player's corrections stamp is not set.
//   Gate <name>             PitcherBatting1927 or TransactionDates2017.
//   Set|RaiseTo|LowerTo <field> <value> [when <test> [and <test>]]
//                           value: a whole number, a text (for the names, hands and
//                           manager; "quoted" keeps blanks), or @<field> for the value
//                           of another field of the record when the step runs.
//   RecomputeCombinedBatting [members], RecomputeCombinedPitching [members],
//   RecomputeBattersFaced, EstimateSplitsFromCombined
//                           the recompute steps; members separated by ','.
//   Value <n>               the value of a row of a column table.
//   HideFromSearch          (the player search) the record is not listed.
// A few tables take items of their own:
//   PlayingTime <n>         (home parks) the record's real at-bats plus real games
//                           pitched equal n; a line "TestedPark <park>" is the setting.
//   PitchingSplits <22 numbers>
//                           (one season's pitcher splits) both real pitching split
//                           lines, the line against left-handers first, each AtBats
//                           BaseHits Doubles Triples HomeRuns BasesOnBalls Strikeouts
//                           IntentionalWalks HitByPitch SacrificeHits SacrificeFlies;
//                           the combined line becomes their sum.
//   SetCell, FillEmptySlots, FillSlotNine, PitcherInCell, PitcherWhereNone
//                           (daily lineup fixes) see that file.
// A row that does not parse is skipped and counted; a missing file is an empty table.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/corrections/correction_table.h"

namespace bb {

struct Program;

// The park renumberings of two fixed repairs, in the program's park catalogue.
struct ParkCorrections {
  // (park the records of 2003 hold, park they get)
  std::vector<std::pair<int, int>> Moves2003;
  // The home park of the fixed step for one city's second club of 1959.
  std::optional<int> HomePark1959;
};

// A player a team-season's roster lacks, made by a one-off repair of the team load.
struct MissingPlayerRow {
  int season = 0;
  std::string city;  // trimmed
  std::string firstName, lastName, shortName;
};

// The home parks of one season's players whose records hold the park their real
// statistics were adjusted by. Each row is keyed FirstSpaceLast, holds the record's
// playing time (real at-bats plus real games pitched) as its one condition and the
// home park as its value; the park such records hold is the table's own setting.
// Both parks are numbers of the program's park catalogue. Without that setting, or
// without rows, no park is changed.
struct HomeParkFixTable {
  HistoricalCorrectionTable table;  // first match only
  std::optional<int> testedPark;
};

// One repair of a team-season's daily lineups (the cells of game 1..2, batting slot
// 1..10 and a date of months 3..10).
enum class LineupFixKind : std::uint8_t {
  SetCell,          // the named player (UpperFirstLast) into one cell, at a position
  FillEmptySlots,   // one roster index into empty slots 1..8 of game 1
  FillSlotNine,     // one roster index, as pitcher, into empty slot 9 of game 1
  PitcherInCell,    // the named pitcher (FirstLast) into one cell
  PitcherWhereNone  // the named pitcher (FirstLast) into slot 9 where no pitcher bats
};
struct LineupFixItem {
  LineupFixKind kind = LineupFixKind::SetCell;
  CorrectionKey player;
  int game = 1, slot = 1, month = 3, day = 1;  // the cell, or the fills' reference date
  int rosterIndex = 0, position = 0;
};
// A team-season (its TeamCityOnly key and TeamSeason test) and its repairs.
struct TeamSeasonLineupFix {
  HistoricalCorrectionRow match;
  std::vector<LineupFixItem> items;
};

struct CorrectionFileReport {
  std::string file;
  int rows = 0;     // rows read
  int skipped = 0;  // lines that did not parse
};

struct CorrectionTableSet {
  std::array<HistoricalCorrectionTable, 2> Entry;  // before and after the 1979 shutouts
  ColumnCorrectionTable Shutouts1979;
  std::array<HistoricalCorrectionTable, 2> PlayerRecords;  // before and after the derived repairs
  std::array<HistoricalCorrectionTable, 4> PlayerDataFixes;
  ColumnCorrectionTable PitcherRange1962;
  ColumnCorrectionTable PassedBalls1979;
  std::array<HistoricalCorrectionTable, 7> Supplementary;
  HistoricalCorrectionTable SwitchHitters;  // keys only: a match bats both ways
  HistoricalCorrectionTable ImportNameFixes;
  HistoricalCorrectionTable LastNameFixes;
  HistoricalCorrectionTable DuplicateRecord;  // the key of one season's duplicate record
  ParkCorrections Parks;
  std::vector<MissingPlayerRow> MissingPlayers;
  HomeParkFixTable HomeParks2010;
  HistoricalCorrectionTable RosterAvailability2012;  // first match only
  std::vector<TeamSeasonLineupFix> TeamSeasonLineupFixes;
  ColumnCorrectionTable RealSalaries2022;            // the salary of the first row that matches
  HistoricalCorrectionTable PitcherSplits1975;       // first match only
  HistoricalCorrectionTable FieldingOverrides;       // first match only
  // The player search's rows (their team tests read team 1 of the league; a row may
  // hide the record from the search), and the database card's name-keyed repairs.
  HistoricalCorrectionTable PlayerSearch;
  HistoricalCorrectionTable DatabaseCard;
  std::vector<CorrectionFileReport> Reports;  // one per file read
};

// The table files, as the program folder holds them.
std::vector<std::string> CorrectionTableFileNames();

// A set with every table empty and its attributes (first match, targets, defaults) set.
CorrectionTableSet EmptyCorrectionTableSet();
// Reads `text` as the file `fileName` into `set` (its tables replaced); the report of
// the file is returned and kept in the set. An unknown name reads nothing.
CorrectionFileReport ReadCorrectionTableText(CorrectionTableSet& set, std::string_view fileName, std::string_view text);
// Every table file of `folder`.
CorrectionTableSet ReadCorrectionTables(const std::filesystem::path& folder);

// The program's tables: read from its program folder on first use, and again only
// when that folder changes.
const CorrectionTableSet& CorrectionTables(Program& p);
// Installs a set of tables for the program's current program folder (tests, tools).
void SetCorrectionTables(Program& p, CorrectionTableSet tables);

}  // namespace bb

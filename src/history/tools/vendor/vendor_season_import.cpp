/*
 * Rebuilds the active league in memory from one season of vendor files, then writes it in a single
 * journal commit. ImportVendorSeason drives the run: it reads the files, has BuildSeason turn
 * their rows into numbered records, and checks team codes and roster sizes before it touches the
 * working set. After those checks the new tables are moved in, the fielding baseline pass runs
 * over them, and teams and player files are queued together. Record numbers start at 1, with a
 * blank entry at index 0 of each table, and the rosters refer to players by those numbers. The
 * remaining functions queue or read the player files by the same numbering.
 */
#include "history/tools/vendor/vendor_season_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <unordered_map>

#include "history/tools/fielding_baseline_pass.h"
#include "history/tools/league_passes.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/vendor/vendor_season_files.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"

namespace bb {

namespace {

constexpr const char* kImportTool = "SIS Stats";

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char can hold for accented letters.
std::string UpperTrimmed(const std::string& s) {
  std::string t = Trim(s);
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

// The record key of a statistics row: names and team as the record would hold them.
std::string StatisticsRowKey(const CsvRecord& row) {
  // The separator keeps neighbouring parts from running together: without it "AB" + "C" and "A" +
  // "BC" would give the same key. Rows from different files that share first name, last name and
  // team meet in one record, while a player's lines for two teams stay apart.
  return Trim(VendorFieldText(row.Text(kSisFirstNameColumn), 15)) + '\x1f' +
         Trim(VendorFieldText(row.Text(kSisLastNameColumn), 15)) + '\x1f' +
         Trim(VendorFieldText(row.Text(kSisTeamColumn), 3));
}

// This key leaves the team out, unlike StatisticsRowKey, so one biography row can serve each team
// line of the same name.
std::string NameKeyOf(const PlayerRecord& r) { return Trim(r.FirstName) + '\x1f' + Trim(r.LastName); }
std::string NameKeyOfRow(const CsvRecord& row) {
  return Trim(Utf8ToCp1252(row.Text(kSisFirstNameColumn))) + '\x1f' + Trim(Utf8ToCp1252(row.Text(kSisLastNameColumn)));
}

// Decoding zero bytes gives a blank record of the right shape, on which the identity fields are
// then set. The paired extra record comes back through x and has to be stored at the same index as
// the returned one.
PlayerRecord NewVendorRecord(const CsvRecord& row, bool battingRow, PlayerExtraRecord& x) {
  PlayerRecord r = DecodePlayerRecord(Bytes(kPlayerRecordLength, 0));
  x = DecodePlayerExtraRecord(Bytes(kPlayerExtraRecordLength, 0));
  const bool combined = row.Text(kSisTeamColumn) == kSisCombinedTeam;
  // A combined line gets team 99 and keeps it. The others start at 0 and receive their real team
  // number late in ImportVendorSeason, once the abbreviations have been checked.
  r.PlayerTeamNumber = static_cast<std::int16_t>(combined ? 99 : 0);
  r.FirstName = VendorFieldText(row.Text(kSisFirstNameColumn), 15);
  r.LastName = VendorFieldText(row.Text(kSisLastNameColumn), 15);
  r.ShortName = r.LastName;
  r.OriginalTeam = VendorFieldText(row.Text(kSisTeamColumn), 3);
  r.UniformNumber = ClampToByte(RoundHalfEven(row.Number(kSisUniformColumn)));
  r.UniformMarker = 99;
  // Halves go to the even neighbour before the clamp: 26.5 becomes 26 and 27.5 becomes 28.
  r.Age = ClampToByte(RoundHalfEven(row.Number(kSisAgeColumn)));
  x.SourcePlayerId = VendorFieldText(row.Text(1), 9);
  // Set only when a batting row creates the record; a record first met in a later file keeps the
  // zero from the blank.
  if (battingRow) x.StartsAtPositionStamp = 111;
  return r;
}

// The teams in use by upper-cased trimmed abbreviation, in pass order.
std::unordered_map<std::string, std::vector<int>> TeamsByAbbreviation(const Program& p) {
  // The value is a list because two teams in use may carry the same abbreviation. A player line
  // with that code then goes onto the roster of each of them.
  std::unordered_map<std::string, std::vector<int>> byCode;
  for (int team : TeamsInUse(p))
    byCode[UpperTrimmed(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamAbbreviation)].push_back(team);
  return byCode;
}

// Players and extras run in parallel: index n of one belongs to index n of the other. Both start
// with an unused entry at 0, so an index is also the record number and the record count is size
// minus one.
struct SeasonInMemory {
  std::vector<PlayerRecord> players{PlayerRecord{}};
  std::vector<PlayerExtraRecord> extras{PlayerExtraRecord{}};
  std::vector<std::string> notes;
};

// Adds one note for each column listed, and none for an empty list. The row number is the
// one-based position among the rows read.
void NoteSaturated(SeasonInMemory& s, const std::string& file, std::size_t rowNumber, const PlayerRecord& r,
                   const std::vector<std::size_t>& columns) {
  for (std::size_t c : columns)
    s.notes.push_back(file + " row" + SignedText(static_cast<long long>(rowNumber)) + " (" + Trim(r.FirstName) +
                          " " + Trim(r.LastName) + "), column" + SignedText(static_cast<long long>(c)) +
                          ": kept at the field's limit");
}

// The season built from the rows: the statistics rows found or created by key, the
// pitching line's at-bats, doubles and triples from its splits, then fielding and
// the biographies.
SeasonInMemory BuildSeason(const std::array<SisFileRows, kSisFileCount>& files, int year) {
  SeasonInMemory s;
  std::unordered_map<std::string, std::size_t> byKey;
  // Applies one file's rows in order. It is a lambda so that successive files share byKey: a later
  // file adds to the record an earlier one created, or creates it when the key is new.
  auto apply = [&](SisFile file) {
    const std::string name = SisFileName(file, year);
    const auto& rows = files[static_cast<std::size_t>(file)].rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const CsvRecord& row = rows[i];
      if (Trim(std::string(row.Text(kSisFirstNameColumn))).empty() &&
          Trim(std::string(row.Text(kSisLastNameColumn))).empty()) {
        s.notes.push_back(name + " row" + SignedText(static_cast<long long>(i + 1)) + ": no name, skipped");
        continue;
      }
      // The size before the push is the index the new record will get: with only the blank entry
      // present the first key maps to 1. For a known key the stored index is left alone and
      // nothing is pushed.
      auto [at, fresh] = byKey.try_emplace(StatisticsRowKey(row), s.players.size());
      if (fresh) {
        PlayerExtraRecord x;
        s.players.push_back(NewVendorRecord(row, file == SisFile::Batting, x));
        s.extras.push_back(std::move(x));
      }
      // Taken after the push, because growing the vector may move its elements and leave an
      // earlier reference dangling.
      PlayerRecord& r = s.players[at->second];
      NoteSaturated(s, name, i + 1, r, ApplySisStatisticsRow(file, row, r));
    }
  };
  for (SisFile f : {SisFile::Batting, SisFile::BattingLR, SisFile::Pitching, SisFile::PitchingLR}) apply(f);
  // Runs once both pitching files are in, since it reads the split lines they fill. Split left
  // at-bats of 250 and right of 300 give 550 on the combined line. Doubles of 140 and 130 make
  // 270, more than a byte holds, so the clamped value differs from the sum and a note is added.
  for (std::size_t n = 1; n < s.players.size(); ++n) {
    PlayerRecord& r = s.players[n];
    const StatLine& left = BlockLine(r.SplitPitchingLines, 1, kRealKind);
    const StatLine& right = BlockLine(r.SplitPitchingLines, 2, kRealKind);
    StatLine& c = r.CombinedPitchingLine;
    c.AtBats = ClampToInt16(left.AtBats + right.AtBats);
    c.Doubles = ClampToByte(left.Doubles + right.Doubles);
    c.Triples = ClampToByte(left.Triples + right.Triples);
    if (c.AtBats != left.AtBats + right.AtBats || c.Doubles != left.Doubles + right.Doubles ||
        c.Triples != left.Triples + right.Triples)
      s.notes.push_back("Pitching line of " + Trim(r.FirstName) + " " + Trim(r.LastName) +
                            ": at-bats, doubles or triples against kept at the field's limit");
  }
  // Fielding comes before the biographies because it can create records too, and those need a
  // biography like the rest.
  apply(SisFile::Fielding);
  // The last biography row of a name wins.
  std::unordered_map<std::string, std::size_t> biography;
  const auto& people = files[static_cast<std::size_t>(SisFile::Players)].rows;
  for (std::size_t i = 0; i < people.size(); ++i) biography[NameKeyOfRow(people[i])] = i;
  for (std::size_t n = 1; n < s.players.size(); ++n) {
    auto it = biography.find(NameKeyOf(s.players[n]));
    // A player without a biography row keeps the values the statistics rows gave.
    if (it != biography.end()) ApplySisPlayersRow(people[it->second], s.players[n], s.extras[n]);
  }
  return s;
}

}  // namespace

void QueueLeaguePlayerFiles(Program& p, Journal& j, bool extras) {
  const WorkingSet& w = *p.working;
  Bytes players;
  Bytes second;
  players.reserve(static_cast<std::size_t>(w.LeaguePlayerCount) * kPlayerRecordLength);
  // Records are written back to back from number 1, so record n starts at (n - 1) times the record
  // length. The blank entry at index 0 is not written, and an empty league gives empty files.
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
    const Bytes b = EncodePlayerRecord(w.LeaguePlayerTable[static_cast<std::size_t>(n)]);
    players.insert(players.end(), b.begin(), b.end());
    if (!extras) continue;
    const Bytes x = EncodePlayerExtraRecord(w.LeaguePlayerExtraTable[static_cast<std::size_t>(n)]);
    second.insert(second.end(), x.begin(), x.end());
  }
  j.AddNewFile(p.LeagueFile(kPlayerFileName), std::move(players));
  if (extras) j.AddNewFile(p.LeagueFile(kPlayerExtraFileName), std::move(second));
}

void QueueExtraRecords(Program& p, Journal& j, const std::vector<std::int64_t>& records) {
  const std::filesystem::path file = p.LeagueFile(kPlayerExtraFileName);
  Bytes bytes = ReadWholeFile(file);
  const auto& table = p.working->LeaguePlayerExtraTable;
  for (std::int64_t n : records) {
    // Numbers outside the table are passed over. Index 0 is refused because it has no place in the
    // file: its offset would be negative.
    if (n < 1 || static_cast<std::size_t>(n) >= table.size()) continue;
    const std::size_t at = static_cast<std::size_t>(n - 1) * kPlayerExtraRecordLength;
    // Record 3 starts at twice the record length and needs three lengths in total. The buffer only
    // grows here, so records behind the one being replaced are kept.
    if (bytes.size() < at + kPlayerExtraRecordLength) bytes.resize(at + kPlayerExtraRecordLength, 0);
    const Bytes b = EncodePlayerExtraRecord(table[static_cast<std::size_t>(n)]);
    std::copy(b.begin(), b.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  }
  j.AddNewFile(file, std::move(bytes));
}

void ReadPairedExtraTable(Program& p) {
  ReadLeaguePlayerExtraTable(p);
  WorkingSet& w = *p.working;
  const auto want = static_cast<std::size_t>(w.LeaguePlayerCount + 1);
  // The table needs count + 1 entries because index 0 is unused. A longer table is left as it is.
  if (w.LeaguePlayerExtraTable.size() < want)
    w.LeaguePlayerExtraTable.resize(want, DecodePlayerExtraRecord(Bytes(kPlayerExtraRecordLength, 0)));
}

VendorSeasonImportResult ImportVendorSeason(Program& p, const std::filesystem::path& folder, int importYear) {
  VendorSeasonImportResult result;
  const auto& teams = p.directory->TeamTable;
  // Team 1 stands for the whole league in this check. For an import year of 2023, a team year of
  // 2021 stops the run and 2022 passes.
  if (teams[1].TeamSeasonYear < importYear - 1) {
    ToolStops(p, kImportTool,
              "Team year must be" + SignedText(importYear - 1) + " or" + SignedText(importYear) + "!");
    return result;
  }
  if (!ToolAsks(p, "Import SIS Baseball Data for" + SignedText(importYear) + "?")) return result;

  // Everything read and checked first.
  std::array<SisFileRows, kSisFileCount> files;
  for (const SisFileInfo& info : kSisFiles) {
    const std::string name = SisFileName(info.file, importYear);
    SisFileRows& rows = files[static_cast<std::size_t>(info.file)];
    rows = ReadSisFile(InFolder(folder, name), info.columns);
    if (!rows.found) {
      ToolStops(p, kImportTool, "The file " + name + " is not in " + folder.string() + ". Nothing was changed.");
      return result;
    }
    if (rows.cutShort) {
      ToolStops(p, kImportTool, "The file " + name + " ends inside a row of" + SignedText(static_cast<long long>(info.columns)) +
                                    " items (a row is cut short or an item is missing). Nothing was changed.");
      return result;
    }
  }
  SeasonInMemory season = BuildSeason(files, importYear);
  const std::int64_t count = static_cast<std::int64_t>(season.players.size()) - 1;
  // Record numbers and roster entries are 16-bit signed, so 32767 is the highest number they can
  // hold. The check has to come before the casts below.
  if (count > 32767) {
    ToolStops(p, kImportTool, "The files hold" + SignedText(count) + " player lines; a league holds 32767. Nothing was changed.");
    return result;
  }
  const auto byCode = TeamsByAbbreviation(p);
  std::map<int, std::vector<std::int16_t>> rosters;
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& r = season.players[static_cast<std::size_t>(n)];
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    // Combined lines join no roster, and their team code is not looked up among the teams in use.
    if (Trim(r.OriginalTeam) == kSisCombinedTeam) continue;
    auto it = byCode.find(UpperTrimmed(r.OriginalTeam));
    if (it == byCode.end()) {
      ToolStops(p, kImportTool, r.OriginalTeam + " Missing!");
      return result;
    }
    for (int team : it->second) rosters[team].push_back(r.PlayerRecordNumber);
  }
  for (const auto& [team, players] : rosters) {
    // Checked before anything changes, because the copy into RosterPlayerNumbers further down has
    // no bound of its own. Exactly 100 players still pass.
    if (players.size() <= 100) continue;
    ToolStops(p, kImportTool,
              Trim(teams[static_cast<std::size_t>(team)].TeamAbbreviation) + " has" +
                  SignedText(static_cast<long long>(players.size())) +
                  " player lines; a roster holds 100. Nothing was changed.");
    return result;
  }

  ToolHourglass hourglass(p);
  WorkingSet& w = *p.working;
  // The point where the league in memory changes, so each refusal has to come earlier. The moved
  // tables are gone from season afterwards, but its notes are still used at the end.
  w.LeaguePlayerTable = std::move(season.players);
  w.LeaguePlayerExtraTable = std::move(season.extras);
  w.LeaguePlayerCount = count;
  // Works on the program's tables, so it has to follow the moves above. The loop below clears
  // several extra fields only after this pass has run.
  RunFieldingBaselinePass(p, SeasonBuilder::VendorSeasonImport);

  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    r.PhotoFile = BarePhotoFile(Trim(r.FirstName) + "_" + Trim(r.LastName));
    r.StatYear = static_cast<std::int16_t>(importYear);
    r.StatLeague = 1;
    r.StatParkNumber = 1;
    AvailableAllSeason(r);
    r.LayoutMarker = 251;
    PlayerExtraRecord& x = w.LeaguePlayerExtraTable[static_cast<std::size_t>(n)];
    x.BodyDataStamp = 88;
    x.Salary = 0;
    x.OutsAtPosition.fill(0);
    x.CatcherPlays.fill(0);
    x.FieldingPlays.fill(0);
    x.HomeRunsRobbed.fill(0);
    x.OutfieldArmPlays.fill(0);
    if (Trim(r.OriginalTeam) == kSisCombinedTeam) continue;
    // The lookup relies on the roster check having found each of these abbreviations. When several
    // teams share one, the last in the list sets the team number and league; team 40 gives league
    // 1 and team 41 gives league 2. Combined lines keep 99 and league 1.
    for (int team : byCode.at(UpperTrimmed(r.OriginalTeam))) {
      r.PlayerTeamNumber = static_cast<std::int16_t>(team);
      r.StatLeague = static_cast<std::int16_t>(team <= 40 ? 1 : 2);
    }
  }

  // One commit: every team emptied and moved to the season, the two player files
  // new, the team records with their new rosters.
  Journal j(p.folders.ActiveLeagueFolder);
  QueueEveryTeamInUse(p, j, [&](int team) {
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    t.TeamSeasonYear = static_cast<std::int16_t>(importYear);
    t.RealWins = 0;
    t.RealLosses = 0;
    t.RosterPlayerNumbers.fill(0);
    w.RemovedFromRoster[1].clear();
  });
  QueueLeaguePlayerFiles(p, j, true);
  for (const auto& [team, players] : rosters) {
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    // Roster slots count from 1, so the first player goes to slot 1 and a full roster ends at slot
    // 100. This has to follow the emptying above, which would wipe the numbers, and precede the
    // queueing of the team directory.
    for (std::size_t k = 0; k < players.size(); ++k) t.RosterPlayerNumbers[k + 1] = players[k];
  }
  QueueTeamDirectory(p, j);
  j.Commit();
  result.imported = true;
  result.records = count;
  result.notes = std::move(season.notes);
  return result;
}

void RunVendorSeasonImport(Program& p) {
  const ToolFolders folders = LoadToolFolders(p);
  // An edition year of 2024 imports the 2023 season.
  VendorSeasonImportResult r = ImportVendorSeason(p, folders[ToolFolder::SisVendor], folders.EditionYear - 1);
  // A refused run has already told the person why, or was declined by them, so nothing more is
  // shown.
  if (!r.imported) return;
  if (!r.notes.empty()) {
    std::vector<std::string> lines{"Rows not taken as they stand:", ""};
    lines.insert(lines.end(), r.notes.begin(), r.notes.end());
    PresentToolReport(p, lines);
  }
  ToolMessage(p, "DataCt:" + SignedText(r.records));
}

}  // namespace bb

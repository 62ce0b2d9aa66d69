// Player spreadsheets fuzzed through their reader and their import: the input is a
// sheet, read and checked alone (and its rows applied to blank records with both
// kinds of figures), or placed in the league folder and imported whole with Real or
// Replay figures.
//
// A sheet that is read keeps the reader's own limits: a header of known columns,
// the two names first, at most the header limit of columns and the row limit of
// rows, every row as wide as the header, and row facts the checks allow. An import
// either changes no byte of the league's player and team files, or adds exactly
// the players it says it created, each at a record of his own, on his team's roster
// or a free agent.
#include <algorithm>
#include <string>
#include <vector>

#include "history/spreadsheet/player_spreadsheet.h"
#include "history/spreadsheet/spreadsheet_import.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"
#include "support/yes_prompter.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

enum Pick : std::size_t { kReadOnly = 0, kImportReal = 1, kImportReplay = 2, kPicks = 3 };

void LeagueTables(Program& p) {
  fuzz::FillSmallLeagueTables(p);
  LoadTeamDirectory(p);
  // The league-file warning has been seen in this edition.
  p.rules->LeagueRules.LeagueFileWarningStamp = static_cast<std::int16_t>(p.session.EditionYear);
}

void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  LeagueTables(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("player_spreadsheets", Prepare, LeagueTables);
  return world;
}

std::vector<SheetTeam> Teams() {
  return {{1, "SPRINGFIELD", "SPR"}, {2, "SHELBYVILLE", "SHE"}, {3, "SPR", "XX"}};
}

void ReadAndCheck(const Bytes& bytes) {
  SheetRefusal refusal;
  const auto sheet = ReadPlayerSheet(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), refusal);
  if (!sheet) {
    if (refusal.text.empty()) fuzz::Fail("a sheet refused without a message");
    return;
  }
  if (sheet->headers.size() < 2 || sheet->headers[0] != "NAME-FIRST" || sheet->headers[1] != "NAME-LAST")
    fuzz::Fail("a sheet read without its two names first");
  if (sheet->headers.size() > static_cast<std::size_t>(kSpreadsheetHeaderLimit)) fuzz::Fail("too many columns read");
  if (sheet->rows.size() > static_cast<std::size_t>(kSpreadsheetRowLimit)) fuzz::Fail("too many rows read");
  for (int position : sheet->positions)
    if (position < 1 || position > kSpreadsheetColumns) fuzz::Fail("a column outside the vocabulary");
  for (const auto& row : sheet->rows)
    if (row.size() != sheet->headers.size()) fuzz::Fail("a row of another width than the header");
  std::vector<SheetRowFacts> facts;
  if (!CheckSheetCells(*sheet, Teams(), facts, refusal)) {
    if (refusal.text.empty()) fuzz::Fail("cells refused without a message");
    return;
  }
  if (facts.size() != sheet->rows.size()) fuzz::Fail("row facts for another number of rows");
  for (const SheetRowFacts& f : facts) {
    if (f.bats != "" && f.bats != "L" && f.bats != "R" && f.bats != "S") fuzz::Fail("a batting hand the checks refuse");
    if (f.throws != "" && f.throws != "L" && f.throws != "R") fuzz::Fail("a throwing hand the checks refuse");
    if (f.year != 0 && (f.year < 1880 || f.year > 2100)) fuzz::Fail("a year the checks refuse");
    if (f.teamCode != "" && f.teamCode != "SPR" && f.teamCode != "SHE" && f.teamCode != "XX")
      fuzz::Fail("a team code of no team");
  }
  for (std::size_t r = 0; r < sheet->rows.size(); ++r)
    for (int kind : {kRealKind, kReplayKind}) {
      PlayerRecord rec;
      rec.Bats = 'S';
      rec.Throws = 'L';
      rec.StatYear = 1990;
      PlayerExtraRecord x;
      ApplySheetRow(*sheet, r, kind, true, rec, x);
      if (rec.FirstName.size() > 15 || rec.LastName.size() > 15) fuzz::Fail("a name past its width");
      if (x.PlayerNotes.size() > 100) fuzz::Fail("notes past their width");
      // Encoded, every field must fit its place.
      if (EncodePlayerRecord(rec).size() != kPlayerRecordLength) fuzz::Fail("a record of another length");
    }
}

void ImportAndCheck(Program& p, int kind) {
  p.SetPrompter(std::make_unique<test::YesPrompter>());
  const fs::path players = p.LeagueFile(kPlayerFileName);
  const fs::path teams = p.LeagueFile(kTeamFileName);
  const Bytes playersBefore = ReadWholeFile(players);
  const Bytes teamsBefore = ReadWholeFile(teams);
  const std::int64_t before = PlayerRecordCount(players);
  const SpreadsheetImportOutcome out = ImportPlayerSpreadsheet(p, p.LeagueFile("sheet.csv"), kind);
  if (!out.imported) {
    if (ReadWholeFile(players) != playersBefore || ReadWholeFile(teams) != teamsBefore)
      fuzz::Fail("an import that did not go in changed the league");
    return;
  }
  const std::int64_t after = PlayerRecordCount(players);
  if (after - before != out.newPlayers) fuzz::Fail("an import added other records than the players it created");
  if (out.newFreeAgents > out.newPlayers || out.newPlayers > out.rows) fuzz::Fail("a summary that does not add up");
  for (std::int64_t n = before + 1; n <= after; ++n) {
    const PlayerRecord r = ReadPlayerRecordFrom(players, n);
    if (r.PlayerRecordNumber != n) fuzz::Fail("a created player at another record number");
    if (r.PlayerTeamNumber != 99 && r.PlayerTeamNumber != 1 && r.PlayerTeamNumber != 2)
      fuzz::Fail("a created player on a team of no league");
  }
  for (int t : {1, 2}) {
    const TeamRecord team = ReadTeamRecordFrom(teams, t);
    for (std::size_t k = 1; k < team.RosterPlayerNumbers.size(); ++k) {
      const int n = team.RosterPlayerNumbers[k];
      if (n == 0) continue;
      if (ReadPlayerRecordFrom(players, n).PlayerTeamNumber != t)
        fuzz::Fail("a roster names record " + std::to_string(n) + ", not a player of its team");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::PickedFile input = fuzz::PickFile(data, size, kPicks);
  if (input.pick == kReadOnly) {
    ReadAndCheck(input.bytes);
    return 0;
  }
  fuzz::LoadCheck check;
  check.write = [&](Program& p) { fuzz::WriteFile(p.LeagueFile("sheet.csv"), input.bytes); };
  check.load = [&](Program& p) { ImportAndCheck(p, input.pick == kImportReal ? kRealKind : kReplayKind); };
  check.allowed = [](Program& p) -> std::vector<fs::path> {
    return {p.folders.ActiveLeagueFolder, SettingsFilePath(p), SoundSettingsFilePath(p)};
  };
  // An import adds to the league every time: a second one is no repetition.
  check.loadsAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

// Sheets as a person fills the template: matches, new players on a team and as free
// agents, quoted cells, line ends of each kind, and a few refused sheets.
void FuzzMakeSeeds(const fs::path& folder) {
  auto sheet = [&folder](const std::string& name, const std::string& text) {
    const Bytes bytes(text.begin(), text.end());
    fuzz::WriteFile(folder / ("read_" + name), fuzz::SeedOf(kReadOnly, bytes));
    fuzz::WriteFile(folder / ("real_" + name), fuzz::SeedOf(kImportReal, bytes));
    fuzz::WriteFile(folder / ("replay_" + name), fuzz::SeedOf(kImportReplay, bytes));
  };
  sheet("update", "Name-First,Name-Last,Team,Year,Bats,Throws,Bat-AB,Bat-H,Pitch-IP,Field-Inn-SS,Notes\r\n"
                  "Al,PlayerAl,Spr,1990,R,R,400,120,,45.1,\"Glove, arm\"\r\n"
                  "Hal,PlayerHal,Shelbyville,,,,,,180.2,,\r\n");
  sheet("new", "\xEF\xBB\xBFname-first,name-last,team,bats,weight,rate-bunt-hit,field-range-cf\n"
               "Jos\xC3\xA9,Pe\xC3\xB1" "a,SHE,b,190,7,8\n"
               "New,Agent,,L,,,\n"
               "New,Agent,,,200,,\n");
  sheet("all", [] {
    // Every column, each cell a small number past the hands.
    std::string text;
    for (int n = 1; n <= kSpreadsheetColumns; ++n)
      text += (n > 1 ? "," : "") + SpreadsheetVocabulary()[static_cast<std::size_t>(n - 1)].header;
    text += "\rCy,PlayerCy,SPR,1990,L,R";
    for (int n = 7; n <= kSpreadsheetColumns; ++n) text += "," + std::to_string(n % 9);
    return text + "\r";
  }());
  sheet("refused", "Name-First,Name-Last,Year\nAl,PlayerAl,1700\n");
  sheet("miscounted", "Name-First,Name-Last,Team\nAl,PlayerAl\n");
}

void FuzzPrepareWorld() { World(); }

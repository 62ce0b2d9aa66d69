// The program folder's historical correction tables, fuzzed through the team load
// that reads and applies them: both teams of a small league are loaded, so every row
// that parses is tried against their players.
#include <string>
#include <vector>

#include "platform/text/trimmed.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/corrections/correction_data.h"
#include "store/league/league_data.h"
#include "store/league/league_records.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

// The order of this list matters twice: it gives the pick an input carries, and it pairs each file
// with its text in WriteTables.
const std::vector<std::string>& Files() {
  static const std::vector<std::string> files = CorrectionTableFileNames();
  return files;
}

// Sets up in memory what the rows and the loads refer to: an era row for 1990, two named parks and
// both team records. The team records are read from the league's files, so the fixture league must
// have been written first.
void FillLeagueTables(Program& p) {
  EraRecord& era = p.era->EraTable(1, 1990);
  era.EraHits = 260;
  era.EraRunsPerGame = 4.5;
  p.catalog->BallparkTable.assign(kParkCount + 1, BallparkRecord{});
  p.catalog->BallparkTable[1].ParkName = "Springfield Field";
  p.catalog->BallparkTable[2].ParkName = "Shelbyville Park";
  for (int team : {1, 2}) p.directory->TeamTable[team] = ReadTeamRecord(p, team);
}

// The step run for every input. The tables are filled again on each call, so that both loads start
// from the same parks and team records, and each team is selected before its load because the load
// works on the selected team.
void LoadBoth(Program& p) {
  FillLeagueTables(p);
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
  }
}

// Rows of every table that name the fixture league's own players, so the seeds
// reach the rows that match and the steps they run.
void WriteTables(Program& p) {
  // The names are read from the fixture's player file rather than written out here, so the rows
  // still match if the fixture's names change. The first player mostly serves the batting rows,
  // the fourth the pitching rows.
  const PlayerRecord a = ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), 1);
  const PlayerRecord b = ReadPlayerRecordFrom(p.LeagueFile(kPlayerFileName), 4);
  const std::string f1(TrimmedView(a.FirstName)), l1(TrimmedView(a.LastName));
  const std::string f2(TrimmedView(b.FirstName)), l2(TrimmedView(b.LastName));
  // Keys must be spelled exactly as their kind builds them. A player Al Ray would give ALRAY here
  // and SPRINGFIELD AL RAY for the key that includes the city.
  std::string u1 = f1 + l1;
  UpperCaseLetters(u1);
  std::string city1 = "SPRINGFIELD " + f1 + " " + l1;
  UpperCaseLetters(city1);
  // The shared start of the lineup rows: each adds its own step after the last bar, for example
  // SetCell or FillSlotNine.
  const std::string club = "Key TeamCityOnly Springfield | TeamSeason = 1990 | ";
  // Six rows that differ in key form, conditions and steps, among them a negated key, a team key
  // and a value taken from another field. Several tables repeat them under more than one block
  // number, so the same rows are tried in each of those blocks.
  const std::string rows =
      "Key FirstLast " + f1 + l1 + " | Season = 1990 | If Age <= 34 | Set Age 30 | Set VsLeftBatting.Doubles 4 | "
      "RecomputeCombinedBatting\n"
      "Key UpperFirstLast " + u1 + " | TeamSeason = 1990 | City Springfield | OnlyOnce | Set AvailableFromMonth 4\n"
      "Key FirstSpaceLast " + f2 + " " + l2 + " | If GamesPitched > 10 | Set VsLeftPitching.AtBats 100 | "
      "RecomputeCombinedPitching AtBats | RecomputeBattersFaced\n"
      "NotKey LastNameOnly Nobody | If Fielding(9).GamesAtPosition = 0 | Set FieldingRange(9) 0\n"
      "Key TeamCityOnly Springfield | Season = 1990 | Set TeamManagerName Pat Doe\n"
      "Key FirstLast " + f2 + l2 + " | Set ShortName @LastName | EstimateSplitsFromCombined\n";
  // One text for each table, in the order of Files(): a table added in the middle of that list
  // needs its text at the same place here. Some tables have a row form of their own, such as
  // fields parted by bars without a key. Where a row also compares playing time or games, the
  // number is taken from the player's record, so that the row matches.
  const std::vector<std::string> texts = {
      "Block 1\n" + rows + "Block 2\n" + rows,
      "Key FirstSpaceLast " + f2 + " " + l2 + " | Value 2\n",
      "Block 1\n" + rows + "Block 2\nKey LastSpaceFirst " + l1 + " " + f1 + " | Set Bats L\n",
      "Block 1\n" + rows + "Block 3\n" + rows + "Block 4\n" + rows,
      "Key LastNameOnly " + l2 + " | Value 5\n",
      "Key LastCommaFirstNoBlank " + l2 + "," + f2 + " | Value 3\n",
      "Block 1\n" + rows + "Block 5\n" + rows + "Block 7\n" + rows,
      "Key LastSpaceFirst " + l1 + " " + f1 + "\n",
      "Key FirstSpaceLast " + f1 + " " + l1 + " | Season < 2000 | Set FirstName " + f1 + "\n",
      "Key LastNameOnly " + l1 + " | Set LastName " + l1 + "\n",
      "Key FirstSpaceLast Nobody Known\n",
      "PlayersPark2003|1|2\nHomePark1959|2\n",
      "1990|Springfield|Ned|Newman|Newman\n",
      "TestedPark 1\nKey FirstSpaceLast " + f1 + " " + l1 + " | PlayingTime " +
          std::to_string(a.CombinedBattingLine.AtBats) + " | Value 2\n",
      "Key UpperCityFirstSpaceLast " + city1 + " | Set AvailableFromMonth 5 | Set InactiveStartMonth(1) 6\n",
      club + "SetCell 1 3 4/10 6 " + u1 + "\n" + club + "FillEmptySlots 4/9 1 3\n" + club + "FillSlotNine 4/9 5\n" +
          club + "PitcherInCell 2 9 5/1 " + f2 + l2 + " | PitcherInCell 1 9 5/2 " + f2 + l2 + "\n" + club +
          "PitcherWhereNone " + f2 + l2 + "\n",
      "Key LastCommaFirst " + l1 + ", " + f1 + " | Value 500000\n",
      "Key FirstSpaceLastGames " + f2 + " " + l2 + " " + std::to_string(b.PitchingTotals[0].GamesPitched) +
          " | PitchingSplits 300 80 15 2 8 30 60 3 2 4 1 350 90 16 3 9 31 61 4 3 5 2\n",
      "Key FirstLast " + f1 + l1 + " | Set OutfieldArm 5\nKey FirstLast " + f2 + l2 +
          " | Season < 1962 | RaiseTo FieldingRange(3) 5\n",
      "Key LastNameOnly " + l1 + " | If StatYear = 1990 | TeamSeason = 1990 | City Springfield | HideFromSearch\n"
      "Key FirstSpaceLast " + f2 + " " + l2 + " | Set CatcherArm 3\n",
      "Key FirstSpaceLast " + f1 + " " + l1 + " | Season = 1990 | Set CatcherArm 1\n",
  };
  // Stops at the shorter of the two lists, so a table without a text gets no file from here.
  for (std::size_t k = 0; k < Files().size() && k < texts.size(); ++k)
    WriteWholeFile(p.ProgramFile(Files()[k]), Bytes(texts[k].begin(), texts[k].end()));
}

void Prepare(Program& p) {
  // The league comes first because WriteTables reads its player file for the names, and the tables
  // come before the loads so that the loads already apply them.
  test::WriteFixtureLeague(p);
  WriteTables(p);
  // Each team is loaded, corrected and saved once, so the template holds league files that have
  // already been through a load and a save.
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
    SaveTeam(p);
    WriteManagerRecords(p, team);
  }
  // Runs the same step an input will run, now over the saved files, before the reports are looked
  // at.
  LoadBoth(p);
  // A row the reader skips would make a seed that reaches nothing, so preparation fails at once. A
  // table with no rows fails too, even with none skipped, which also catches a table that was
  // given no text.
  for (const CorrectionFileReport& r : CorrectionTables(p).Reports)
    if (r.skipped != 0 || r.rows == 0) fuzz::Fail("the seed table " + r.file + " does not read whole");
}

// A team load writes its league's files back and may note what it learns in the
// person's settings; the program folder's tables are only read.
std::vector<fs::path> LeagueFolderAndSettings(Program& p) {
  // The program folder is left out on purpose, which marks the correction tables as files a load
  // must not write.
  return {p.folders.ActiveLeagueFolder, SettingsFilePath(p), SoundSettingsFilePath(p)};
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("correction_tables", Prepare);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, Files().size());
  // Only the picked table is replaced; the others keep the template's rows, so an input is tried
  // together with working tables. No settling count is given, so the check's default applies.
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(p.ProgramFile(Files()[input.pick]), input.bytes); },
                                  LoadBoth,
                                  LeagueFolderAndSettings,
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  // Reads the tables back from the template and puts each one's position in front as its pick, so
  // a seed returns to the table it came from.
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < Files().size(); ++k)
    fuzz::WriteFile(folder / Files()[k], fuzz::SeedOf(k, ReadWholeFile(p->ProgramFile(Files()[k]))));
}

// Builds the world ahead of the first input; later calls get the same one.
void FuzzPrepareWorld() { World(); }

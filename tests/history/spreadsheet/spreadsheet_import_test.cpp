// The spreadsheet import, headless with scripted prompts, on sheets written by the
// tests into a two-team league: matching (names, team code, year, hands, free
// agents, rows created during the import), placement with and without a free
// roster place, the summary counts, the season and hand rules, Real and Replay
// figures, refused sheets that change no byte of the league, the record limit, a
// stop at every step of the commit, and the template with its ticks.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/spreadsheet/player_spreadsheet.h"
#include "history/spreadsheet/spreadsheet_import.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "roster/moves/move_records.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
using A = PromptAnswer;

std::string Trim(const std::string& s) { return std::string(TrimmedView(s)); }

class SheetImportTest : public ::testing::Test {
 public:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p(), {1, 2});
    LoadTeamDirectory(p());
    // The league-file warning has been seen in this edition.
    p().rules->LeagueRules.LeagueFileWarningStamp = static_cast<std::int16_t>(p().session.EditionYear);
    sheet = t.league() / "Players.csv";
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  Program& p() { return t.p(); }
  fs::path File(const char* name) { return p().LeagueFile(name); }
  PlayerRecord Disk(std::int64_t n) { return ReadPlayerRecordFrom(File(kPlayerFileName), n); }
  PlayerExtraRecord DiskExtra(std::int64_t n) {
    Bytes b;
    ReadRecord(File(kPlayerExtraFileName), n, kPlayerExtraRecordLength, b, ShortRecord::Clear);
    return DecodePlayerExtraRecord(b);
  }
  TeamRecord DiskTeam(int n) { return ReadTeamRecordFrom(File(kTeamFileName), n); }
  std::int64_t Count() { return PlayerRecordCount(File(kPlayerFileName)); }
  void Write(const std::string& text) { WriteWholeFile(sheet, Bytes(text.begin(), text.end())); }
  // The import answered Yes, its summary expected to hold `summary`.
  SpreadsheetImportOutcome Import(const std::string& text, const std::string& summary, int kind = kRealKind) {
    Write(text);
    t.prompts().ExpectMessage("Import data from Players.csv?", A::Yes);
    t.prompts().ExpectMessage(summary);
    return ImportPlayerSpreadsheet(p(), sheet, kind);
  }
  // A sheet the import refuses with `message`.
  void Refused(const std::string& text, const std::string& message) {
    Write(text);
    const test::Folder before = test::Snapshot(t.league());
    t.prompts().ExpectMessage("Import data from", A::Yes);
    t.prompts().ExpectMessage(message);
    const SpreadsheetImportOutcome out = ImportPlayerSpreadsheet(p(), sheet, kRealKind);
    EXPECT_FALSE(out.imported);
    EXPECT_TRUE(test::Snapshot(t.league()) == before) << "a refused sheet changed the league: " << message;
  }

  test::TestProgram t;
  fs::path sheet;
};

TEST_F(SheetImportTest, UpdatesTheStoredPlayerAndWritesHisCombinedLines) {
  // Record 2 is Sam Barlow of T1, a right-handed batter of 1985, with a history in
  // the other player files that an update leaves alone.
  const Bytes history(kPlayoffStatsRecordLength, 7);
  WriteRecord(File(kPlayoffStatsFileName), 2, kPlayoffStatsRecordLength, history);
  WriteRecord(File(kPlayerVsTeamFileName), 2, kPlayerVsTeamRecordLength, Bytes(kPlayerVsTeamRecordLength, 5));
  const std::int64_t before = Count();
  const SpreadsheetImportOutcome out =
      Import("Name-First,Name-Last,Team,Year,Bat-AB,Bat-H,Weight\nsam, BARLOW ,Town1,1985,100,30,205\n",
             "Import Complete:\n\nTotal Players Imported:1\nNew Players:0 (0 Free Agents)");
  EXPECT_TRUE(out.imported);
  EXPECT_EQ(Count(), before);
  const PlayerRecord r = Disk(2);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats, 31);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats, 69);
  EXPECT_EQ(r.CombinedBattingLine.AtBats, 100);
  EXPECT_EQ(r.CombinedBattingLine.BaseHits, 30);
  EXPECT_EQ(Trim(r.FirstName), "Sam");  // a stored player keeps his names
  const PlayerExtraRecord x = DiskExtra(2);
  EXPECT_EQ(x.Weight, 205);
  EXPECT_EQ(x.SpreadsheetStatsStamp, 99);
  EXPECT_EQ(x.SpreadsheetStatsFlag, 1);
  Bytes kept;
  ReadRecord(File(kPlayoffStatsFileName), 2, kPlayoffStatsRecordLength, kept);
  EXPECT_EQ(kept, history);
  ReadRecord(File(kPlayerVsTeamFileName), 2, kPlayerVsTeamRecordLength, kept);
  EXPECT_EQ(kept, Bytes(kPlayerVsTeamRecordLength, 5));
  // The tables hold the files as they now are.
  EXPECT_EQ(p().working->LeaguePlayerCount, before);
  EXPECT_EQ(p().working->LeaguePlayerTable[2].CombinedBattingLine.AtBats, 100);
}

TEST_F(SheetImportTest, MatchingByNamesTeamYearAndHands) {
  // Record 3 is Sam Castro of T1 (bats L, throws R); record 26 is on T2.
  struct Case {
    const char* row;
    bool matches;
  } cases[] = {
      {"Sam,Castro,,,,", true},
      {"SAM,castro,T1,1985,L,R", true},
      {"Sam,Castro,T2,,,", false},    // another team's code
      {"Sam,Castro,,1990,,", false},  // another season
      {"Sam,Castro,,,R,", false},     // the other batting hand
      {"Sam,Castro,,,,L", false},     // the other throwing hand
      {"Sam,Castro,Nowhere,,,", true},  // a Team cell naming no team is no key
  };
  const test::Folder league = test::Snapshot(t.league());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    test::Restore(t.league(), league);
    const std::int64_t before = Count();
    const std::string summary = std::string("New Players:") + (c.matches ? "0" : "1");
    Import(std::string("Name-First,Name-Last,Team,Year,Bats,Throws\n") + c.row + "\n", summary);
    EXPECT_EQ(Count(), before + (c.matches ? 0 : 1));
    PlayerRecord castro = Disk(3);
    EXPECT_EQ(castro.StatYear, 1985);
  }
}

TEST_F(SheetImportTest, StoredFreeAgentIsNotMatchedByATeamCell) {
  PlayerRecord agent = Disk(5);
  agent.PlayerTeamNumber = 99;
  agent.LegacyTeamByte = 99;
  WritePlayerRecordTo(File(kPlayerFileName), agent);
  const std::int64_t before = Count();
  Import("Name-First,Name-Last,Team\nSam,Ellery,T2\n", "New Players:1 (0 Free Agents)");
  const PlayerRecord made = Disk(before + 1);
  EXPECT_EQ(made.PlayerTeamNumber, 2);
  EXPECT_EQ(Disk(5).PlayerTeamNumber, 99);
  // Without a Team cell both match, and the higher record number is the one updated.
  Import("Name-First,Name-Last,Weight\nSam,Ellery,201\n", "New Players:0 (0 Free Agents)");
  EXPECT_EQ(DiskExtra(before + 1).Weight, 201);
  EXPECT_EQ(DiskExtra(5).Weight, 0);
}

TEST_F(SheetImportTest, RowsCreatedDuringTheImport) {
  // Without a Team cell the second row finds the player the first created.
  std::int64_t before = Count();
  Import("Name-First,Name-Last,Bat-AB\nNew,Guy,100\nnew,guy,200\n",
         "Total Players Imported:2\nNew Players:1 (1 Free Agents)");
  EXPECT_EQ(Count(), before + 1);
  EXPECT_EQ(Disk(before + 1).CombinedBattingLine.AtBats, 200);
  // With one, each row makes its own: a created player has no team code to match.
  before = Count();
  Import("Name-First,Name-Last,Team\nOther,Guy,T1\nOther,Guy,T1\n", "New Players:2 (0 Free Agents)");
  EXPECT_EQ(Count(), before + 2);
}

TEST_F(SheetImportTest, NewPlayersAndTheirPlaces) {
  TeamRecord two = DiskTeam(2);
  two.TeamHomeParkNumber = 7;
  WriteTeamRecordTo(File(kTeamFileName), 2, two);
  // Team 1's roster is full; team 2 has its places from 26 on open.
  TeamRecord one = DiskTeam(1);
  for (std::size_t k = 26; k < one.RosterPlayerNumbers.size(); ++k) one.RosterPlayerNumbers[k] = 1;
  WriteTeamRecordTo(File(kTeamFileName), 1, one);
  const std::int64_t first = NextPlayerRecordNumber(p(), Journal(t.league())).value();
  const SpreadsheetImportOutcome out =
      Import("Name-First,Name-Last,Team,Year,Bats\nAl,Able,T2,1999,b\nBo,Baker,Town1,,\nCy,Cole,,2001,\n",
             "Total Players Imported:3\nNew Players:3 (1 Free Agents)");
  EXPECT_EQ(out.newPlayers, 3);
  EXPECT_EQ(out.newFreeAgents, 1);

  const PlayerRecord al = Disk(first);
  EXPECT_EQ(al.FirstName, "Al" + std::string(13, ' '));
  EXPECT_EQ(al.ShortName, al.LastName);
  EXPECT_EQ(al.PlayerRecordNumber, first);
  EXPECT_EQ(al.PlayerTeamNumber, 2);
  EXPECT_EQ(al.LegacyTeamByte, 2);
  EXPECT_EQ(al.LayoutMarker, 251);
  EXPECT_EQ(al.StatParkNumber, 7);
  EXPECT_EQ(al.StatLeague, 1);
  EXPECT_EQ(al.StatYear, 1999);
  EXPECT_EQ(al.Bats, 'S');
  EXPECT_EQ(al.Throws, 'R');
  EXPECT_EQ(DiskTeam(2).RosterPlayerNumbers[26], first);
  const PlayerExtraRecord x = DiskExtra(first);
  EXPECT_EQ(x.BodyDataStamp, 88);
  EXPECT_EQ(x.SpecialCountsStamp, 99);
  EXPECT_EQ(x.SpreadsheetStatsStamp, 0);

  // No free place on team 1: a free agent, not counted as one in the summary.
  const PlayerRecord bo = Disk(first + 1);
  EXPECT_EQ(bo.PlayerTeamNumber, 99);
  EXPECT_EQ(bo.StatYear, 1985);  // no year: team 1's season
  EXPECT_EQ(DiskTeam(1).RosterPlayerNumbers, one.RosterPlayerNumbers);

  const PlayerRecord cy = Disk(first + 2);
  EXPECT_EQ(cy.PlayerTeamNumber, 99);
  EXPECT_EQ(cy.StatParkNumber, 1);
  EXPECT_EQ(p().directory->TeamTable[2].RosterPlayerNumbers[26], first);
}

TEST_F(SheetImportTest, SeasonWithoutAYearIsTeamOnesAndHandsStayWhenValid) {
  PlayerRecord abbott = Disk(1);
  abbott.StatYear = 1970;
  abbott.Throws = '?';
  WritePlayerRecordTo(File(kPlayerFileName), abbott);
  Import("Name-First,Name-Last,Bats,Throws\nSam,Abbott,,\n", "New Players:0");
  const PlayerRecord r = Disk(1);
  EXPECT_EQ(r.StatYear, 1985);
  EXPECT_EQ(r.Bats, 'R');
  EXPECT_EQ(r.Throws, 'R');  // an invalid hand, and none in the row: right-handed
}

TEST_F(SheetImportTest, ReplayFiguresLeaveTheCombinedLines) {
  const StatLine combined = Disk(2).CombinedBattingLine;
  Import("Name-First,Name-Last,Bat-AB,Pitch-IP\nSam,Barlow,100,7.1\n", "New Players:0", kReplayKind);
  const PlayerRecord r = Disk(2);
  EXPECT_EQ(r.CombinedBattingLine, combined);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 2, kReplayKind).AtBats, 69);
  EXPECT_EQ(r.PitchingTotals[kReplayKind - 1].OutsPitched, 22);
}

TEST_F(SheetImportTest, LongAndAccentedNamesStoredInCp1252AndMatchedAgain) {
  const std::int64_t before = Count();
  Import("Name-First,Name-Last\nJos\xC3\xA9,Fitzwilliam-Bartholomew\n", "New Players:1");
  const PlayerRecord r = Disk(before + 1);
  EXPECT_EQ(r.FirstName, "Jos\xE9" + std::string(11, ' '));
  EXPECT_EQ(r.LastName, "Fitzwilliam-Bar");
  // The second import of the same sheet finds him by his names cut to 15.
  Import("Name-First,Name-Last\nJos\xC3\xA9,Fitzwilliam-Bartholomew\n", "New Players:0");
  EXPECT_EQ(Count(), before + 1);
}

TEST_F(SheetImportTest, RefusedSheetsChangeNoByteOfTheLeague) {
  // The league-file warning is not yet seen: it is not asked for a refused sheet.
  p().rules->LeagueRules.LeagueFileWarningStamp = 0;
  Refused("Name-Last,Name-First\nSam,Abbott\n", "The 1st column must be NAME-FIRST");
  Refused("Name-First,Name-Last,Bats\nSam,Abbott,R\nNew,Guy,R\nBad,Hand,Q\n", "Invalid data for Bad Hand: Bats-Q");
  Refused("Name-First,Name-Last,Bat-AB\nSam,Abbott,5\nNew,Guy\n", "Line 3 of the spreadsheet");
  std::string many = "Name-First,Name-Last\n";
  for (int k = 0; k <= kSpreadsheetRowLimit; ++k) many += "New,Guy" + std::to_string(k) + "\n";
  Refused(many, "A maximum of 5000 players may be imported!");
  EXPECT_EQ(p().rules->LeagueRules.LeagueFileWarningStamp, 0);

  // A sheet that passes asks the warning; No leaves the league's players alone.
  Write("Name-First,Name-Last\nNew,Guy\n");
  const Bytes players = ReadWholeFile(File(kPlayerFileName));
  t.prompts().ExpectMessage("Import data from", A::Yes);
  t.prompts().ExpectMessage("Making league roster changes", A::No);
  EXPECT_FALSE(ImportPlayerSpreadsheet(p(), sheet, kRealKind).imported);
  EXPECT_EQ(ReadWholeFile(File(kPlayerFileName)), players);
}

TEST_F(SheetImportTest, NoImportDuringAGameOrWhenTheAnswerIsNo) {
  Write("Name-First,Name-Last\nNew,Guy\n");
  const test::Folder before = test::Snapshot(t.league());
  t.prompts().ExpectMessage("Import data from", A::No);
  EXPECT_FALSE(ImportPlayerSpreadsheet(p(), sheet, kRealKind).imported);
  p().session.GameInProgress = "Y";
  t.prompts().ExpectMessage("while a game is in progress");
  EXPECT_FALSE(ImportPlayerSpreadsheet(p(), sheet, kRealKind).imported);
  EXPECT_TRUE(test::Snapshot(t.league()) == before);
}

TEST_F(SheetImportTest, RecordNumberPastTheLimitStopsBeforeAnyWrite) {
  // A player file that already reaches the last record number.
  TruncateFile(File(kPlayerFileName), static_cast<std::uint64_t>(kLastPlayerRecordNumber) * kPlayerRecordLength);
  Refused("Name-First,Name-Last\nSam,Abbott\nNew,Guy\n", "holds all the players it can: nothing was imported!");
  // Rows that only update stored players still go in.
  Import("Name-First,Name-Last,Weight\nSam,Abbott,190\n", "New Players:0");
}

TEST_F(SheetImportTest, AStopAtEveryStepLeavesTheLeagueBeforeOrAfter) {
  Write("Name-First,Name-Last,Team,Bat-AB,Weight\nSam,Abbott,T1,120,180\nNew,Guy,T2,50,170\nFree,Agent,,10,160\n");
  int steps = 0;
  test::CheckEveryStop(
      t.league(),
      [&] {
        t.prompts().ExpectMessage("Import data from", A::Yes);
        t.prompts().ExpectMessage("Import Complete:");
        ImportPlayerSpreadsheet(p(), sheet, kRealKind);
      },
      &steps);
  EXPECT_GT(steps, 3);
}

TEST_F(SheetImportTest, TemplateAndTicksKeptInTheSettings) {
  t.SaveSettingsForThisLeague();
  // As first created, only the names are ticked.
  EXPECT_TRUE(ImportColumnTicked(p(), 1));
  EXPECT_TRUE(ImportColumnTicked(p(), 2));
  EXPECT_FALSE(ImportColumnTicked(p(), 3));
  t.prompts().ExpectMessage("Create blank spreadsheet ImportSpreadSheet.csv with the 2 selected columns?", A::Yes);
  t.prompts().ExpectMessage("ImportSpreadSheet.csv created in ");
  ASSERT_TRUE(CreateBlankSpreadsheet(p(), "  ImportSpreadSheet "));
  const Bytes written = ReadWholeFile(t.league() / "ImportSpreadSheet.csv");
  EXPECT_EQ(std::string(written.begin(), written.end()), "Name-First,Name-Last\r\n");

  SetImportColumnTick(p(), 1, false);  // refused for the names
  SetImportColumnTick(p(), 4, true);
  SetImportColumnTick(p(), 145, true);
  SetAllImportColumnTicks(p(), false);
  EXPECT_TRUE(ImportColumnTicked(p(), 1));
  EXPECT_FALSE(ImportColumnTicked(p(), 4));
  SetImportColumnTick(p(), 4, true);
  SetImportColumnTick(p(), 145, true);
  // Saved at once: the settings read again hold the ticks.
  Set(p().settings->record, setting::ImportColumnChecks, 4, 0);
  LoadSetupFile(p());
  EXPECT_TRUE(ImportColumnTicked(p(), 4));
  EXPECT_TRUE(ImportColumnTicked(p(), 145));
  const TextGrid g = ImportInfoGrid(p());
  EXPECT_EQ(g.Rows(), 146);
  EXPECT_EQ(g.Cell(0, 1), "Valid Data");
  EXPECT_EQ(g.Cell(4, 0), "Year");
  EXPECT_EQ(g.Cell(4, 2), "X");
  EXPECT_EQ(g.Cell(5, 2), "");

  t.prompts().ExpectMessage("with the 4 selected columns?", A::Yes);
  t.prompts().ExpectMessage("Mine.csv created in ");
  ASSERT_TRUE(CreateBlankSpreadsheet(p(), "Mine"));
  const Bytes mine = ReadWholeFile(t.league() / "Mine.csv");
  EXPECT_EQ(std::string(mine.begin(), mine.end()), "Name-First,Name-Last,Year,Notes\r\n");
  // The name box names a file of the league folder only.
  t.prompts().ExpectMessage("Create blank spreadsheet ../Out.csv", A::Yes);
  t.prompts().ExpectMessage("is not a file name");
  EXPECT_FALSE(CreateBlankSpreadsheet(p(), "../Out"));
  EXPECT_FALSE(fs::exists(t.league().parent_path() / "Out.csv"));
  t.prompts().ExpectMessage("Create blank spreadsheet", A::No);
  EXPECT_FALSE(CreateBlankSpreadsheet(p(), "Later"));

  WriteWholeFile(t.league() / "other.CSV.bak", Bytes{});
  WriteWholeFile(t.league() / "notes.txt", Bytes{});
  EXPECT_EQ(SpreadsheetFilesIn(t.league()), (std::vector<std::string>{"ImportSpreadSheet.csv", "Mine.csv", "other.CSV.bak"}));
}

}  // namespace
}  // namespace bb

// The player spreadsheet's reader, checks and conversions, on sheets written here:
// the header rules, line ends and quoted cells, mis-counted lines, the row limit,
// every check with its message, each conversion family, the template text and
// the text encodings.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/spreadsheet/player_spreadsheet.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

// An empty optional means the sheet was refused, and the reason is then in refusal.
std::optional<PlayerSheet> Read(const std::string& text, SheetRefusal& refusal) { return ReadPlayerSheet(text, refusal); }

// The refusal of a sheet; empty when it is read.
std::string RefusalOf(const std::string& text) {
  SheetRefusal refusal;
  return Read(text, refusal) ? std::string() : refusal.text;
}

// The refusal of the checks of a read sheet; empty when every cell passes.
std::string CheckRefusal(const std::string& text, std::vector<SheetRowFacts>* facts = nullptr,
                         const std::vector<SheetTeam>& teams = {}) {
  SheetRefusal refusal;
  const auto sheet = Read(text, refusal);
  // EXPECT rather than ASSERT, because the ASSERT macros return without a value and so cannot be
  // used in a function that returns a string. The text "not read" below keeps an unreadable sheet
  // from looking like one that passed, which gives an empty string.
  EXPECT_TRUE(sheet.has_value()) << refusal.text;
  if (!sheet) return "not read";
  std::vector<SheetRowFacts> f;
  const bool ok = CheckSheetCells(*sheet, teams, f, refusal);
  // The facts are handed over even when a check fails, so a caller should look at the returned
  // text first.
  if (facts != nullptr) *facts = f;
  return ok ? std::string() : refusal.text;
}

TEST(SpreadsheetVocabulary, OrderAndFieldingNames) {
  const auto& v = SpreadsheetVocabulary();
  // The vector counts from 0 while sheet positions count from 1: v[144] is position 145. Each
  // fielding position has nine columns, so the nine positions fill v[53] to v[133] (53 + 9 x 9 =
  // 134), and Passed Balls follows at v[134].
  ASSERT_EQ(v.size(), 145u);
  EXPECT_EQ(v[0].header, "Name-First");
  EXPECT_EQ(v[52].header, "Bat-GIDP");
  EXPECT_EQ(v[53].header, "Field-G-P");
  EXPECT_EQ(v[61].header, "Field-Range-P");
  EXPECT_EQ(v[62].header, "Field-G-C");
  EXPECT_EQ(v[133].header, "Field-Range-RF");
  EXPECT_EQ(v[55].description, "Data 0-32000");
  EXPECT_EQ(v[134].header, "Passed Balls");
  EXPECT_EQ(v[144].header, "Notes");
  EXPECT_EQ(SpreadsheetPosition("RATE-BASE RUN"), 137);
  // 0 means no such column, which is why positions start at 1. The caller has to upper-case the
  // header before looking it up.
  EXPECT_EQ(SpreadsheetPosition("Rate-Base Run"), 0);  // compared upper-cased
}

TEST(SpreadsheetHeader, RulesAndMessages) {
  const std::string first = "The 1st column must be NAME-FIRST";
  const std::string second = "The 2nd column must be NAME-LAST";
  // Unknown names are reported before a wrong order: "junk" is cut to "nk" at its first n in
  // either case, and NK is refused as unknown although the first column is wrong too. Header cells
  // are not trimmed, so a space after the comma makes a name unknown. A single empty cell at the
  // end is accepted, but one in the middle joins the list of bad names, which is why one message
  // ends in a line end.
  struct Case {
    std::string header;
    std::string refusal;
  } cases[] = {
      {"Name-First,Name-Last", ""},
      {"\xEF\xBB\xBFName-First,Name-Last,Team", ""},
      {"\xFF\xFE" "abc,Name-First,Name-Last", ""},  // everything before the first N is dropped
      {"name-first,name-last,bat-ab", ""},
      {"Name-First,Name-Last,Bats,Bats", ""},
      {"Name-First,Name-Last,", ""},
      {"Name-First, Name-Last", "Invalid spreadsheet column header(s): \n NAME-LAST"},
      {"Name-First,Name-Last,Pitch-XX,,Bat-AB", "Invalid spreadsheet column header(s): \nPITCH-XX\n"},
      {"junk,Name-First,Name-Last", "Invalid spreadsheet column header(s): \nNK"},
      {"Name-Last,Name-First", first},
      {"Name-First,Team,Name-Last", second},
      {"Name-First", second},
      {"", first},
      {"xyz", first},
      {",,,", first},
  };
  for (const Case& c : cases) EXPECT_EQ(RefusalOf(c.header + "\r\n"), c.refusal) << c.header;

  std::string many = "Name-First,Name-Last";
  // Two name columns and 998 more make 1000, the largest width accepted; the 1001st column is
  // refused with its own text and title. Repeating one header is allowed, so only the width is
  // tested.
  for (int k = 0; k < 998; ++k) many += ",Bat-AB";
  EXPECT_EQ(RefusalOf(many), "");
  SheetRefusal refusal;
  EXPECT_FALSE(Read(many + ",Bat-AB", refusal));
  EXPECT_EQ(refusal.text, "Error Loading Spreadsheet!");
  EXPECT_EQ(refusal.title, "Error Loading!");
}

TEST(SpreadsheetLines, LineEndsQuotesAndBlankLines) {
  // The sheet mixes CRLF, a lone CR and a lone LF as row ends. Within quotes a CRLF belongs to the
  // cell and becomes one space, and a doubled quote becomes a single one. The lines at the end
  // that are empty, blank or only commas give no rows, so five remain.
  const std::string text =
      "Name-First,Name-Last,Notes\r\n"
      "  Joe ,Smith,\"a, b\"\r"
      "Al,Jones,x\n"
      "Bo,Bee,\"say \"\"hi\"\"\"\r\n"
      "Cy,Dee,\"two\r\nlines\"\n"
      "Ed,Eff,last\r\n"
      "\r\n  \n,,\n";
  SheetRefusal refusal;
  const auto sheet = Read(text, refusal);
  ASSERT_TRUE(sheet) << refusal.text;
  ASSERT_EQ(sheet->rows.size(), 5u);
  EXPECT_EQ(sheet->rows[0], (std::vector<std::string>{"Joe", "Smith", "a, b"}));
  EXPECT_EQ(sheet->rows[1][2], "x");
  EXPECT_EQ(sheet->rows[2][2], "say \"hi\"");
  EXPECT_EQ(sheet->rows[3][2], "two lines");
  EXPECT_EQ(sheet->rows[4][0], "Ed");
  EXPECT_EQ(sheet->positions, (std::vector<int>{1, 2, 145}));
}

TEST(SpreadsheetLines, MisCountedLineRefusedWithItsNumber) {
  // One trailing empty cell is tolerated; any other count is refused.
  EXPECT_EQ(RefusalOf("Name-First,Name-Last,Team\nJoe,Smith,T1,\nAl,Jones,T2\n"), "");
  EXPECT_EQ(RefusalOf("Name-First,Name-Last,Team\nJoe,Smith,T1\nAl,Jones\nBo,Bee,T1\n"),
            "Line 3 of the spreadsheet has 2 cells where its header line has 3: nothing was imported!");
  EXPECT_EQ(RefusalOf("Name-First,Name-Last\nJoe,Smith,T1,x\n"),
            "Line 2 of the spreadsheet has 4 cells where its header line has 2: nothing was imported!");
  // A quoted line end moves the count of the lines after it on; a blank line in the
  // middle is a line of one cell.
  EXPECT_EQ(RefusalOf("Name-First,Name-Last,Notes\nJoe,Smith,\"a\nb\"\nAl\n"),
            "Line 4 of the spreadsheet has 1 cells where its header line has 3: nothing was imported!");
  EXPECT_EQ(RefusalOf("Name-First,Name-Last\nJoe,Smith\n\nAl,Jones\n"),
            "Line 3 of the spreadsheet has 1 cells where its header line has 2: nothing was imported!");
}

TEST(SpreadsheetLines, RowLimitAtAndPastItsValue) {
  auto sheet = [](int rows) {
    std::string s = "Name-First,Name-Last\r\n";
    for (int k = 0; k < rows; ++k) s += "Joe,Smith" + std::to_string(k) + "\r\n";
    return s;
  };
  SheetRefusal refusal;
  // The blank lines after the last player do not count towards the limit: 5000 rows pass with
  // them, while one more player is refused.
  const auto full = Read(sheet(5000) + "\r\n\r\n", refusal);
  ASSERT_TRUE(full) << refusal.text;
  EXPECT_EQ(full->rows.size(), 5000u);
  EXPECT_EQ(RefusalOf(sheet(5001)), "A maximum of 5000 players may be imported!");
}

TEST(SpreadsheetChecks, EveryCheckAndItsMessage) {
  // Each message repeats the header and the cell as the sheet has them, so -1 gives two hyphens in
  // a row. Spaces inside quotes are kept, which makes " S " an invalid hand. Numbers are read from
  // the front of the cell and checked as such: "abc" counts as 0 and "1e9" as 1, and both are in
  // range. An unknown team is no refusal.
  struct Case {
    const char* header;
    const char* cell;
    const char* refusal;
  } cases[] = {
      {"Bats", "b", ""},
      {"Bats", "X", "Invalid data for Joe Smith: Bats-X"},
      {"Throws", "l", ""},
      {"Throws", "\" S \"", "Invalid data for Joe Smith: Throws- S "},
      {"Year", "1879", "Invalid data for Joe Smith: Year-1879"},
      {"Year", "1880", ""},
      {"Year", "2100", ""},
      {"Year", "2100.5", "Invalid data for Joe Smith: Year-2100.5"},
      {"Height-Ft", "9", ""},
      {"Height-Ft", "10", "Invalid data for Joe Smith: Height-Ft-10"},
      {"Height-In", "11", ""},
      {"Salary", "999999999", ""},
      {"Salary", "1000000000", "Invalid data for Joe Smith: Salary-1000000000"},
      {"Bat-2B", "abc", ""},  // not a number: 0, which passes
      {"Bat-2B", "254.6", ""},  // stored as 255
      {"Bat-2B", "-1", "Invalid data for Joe Smith: Bat-2B--1"},
      {"Bat-2B", "256", "Invalid data for Joe Smith: Bat-2B-256"},
      {"Rate-Fastball", "150", ""},
      {"Rate-Fastball", "256", "Invalid data for Joe Smith: Rate-Fastball-256"},
      {"Rate-PB", "11", "Invalid data for Joe Smith: Rate-PB-11"},
      {"Pitch-AB", "32767", ""},
      {"Pitch-AB", "40000", "Invalid data for Joe Smith: Pitch-AB-40000"},
      {"Pitch-K", "-3", "Invalid data for Joe Smith: Pitch-K--3"},
      {"Field-Inn-SS", "10922", ""},
      {"Field-Inn-SS", "11000", "Invalid data for Joe Smith: Field-Inn-SS-11000"},
      {"Field-PO-C", "1e9", ""},  // the number ends at the letter: 1
      {"Field-PO-C", "99999999999999999999999999", "Invalid data for Joe Smith: Field-PO-C-99999999999999999999999999"},
      {"Notes", "anything at all", ""},
      {"Team", "Nowhere", ""},
      {"Name-First", "J", "Invalid name data for Joe Smith: Name-First-J"},
      {"Name-First", "", ""},  // a repeated name column is checked only where filled
  };
  for (const Case& c : cases) {
    // The cell goes into the text as it stands, so a case can carry its own quotes. The tested
    // column is always the third, which makes a Name-First there a repeated one, under a looser
    // rule than the first two columns.
    const std::string text = std::string("Name-First,Name-Last,") + c.header + "\nJoe,Smith," + c.cell + "\n";
    EXPECT_EQ(CheckRefusal(text), c.refusal) << c.header << " " << c.cell;
  }
  // The name rule holds for every cell of the first two columns, empty ones too.
  EXPECT_EQ(CheckRefusal("Name-First,Name-Last\nJ,Smith\n"), "Invalid name data for J Smith: Name-First-J");
  // The space after the first name stays in the message even when the last name is empty.
  EXPECT_EQ(CheckRefusal("Name-First,Name-Last\nJoe,\n"), "Invalid name data for Joe : Name-Last-");
  // Columns from left to right, and within one the rows from top to bottom.
  EXPECT_EQ(CheckRefusal("Name-First,Name-Last,Bats,Year\nJoe,Smith,R,1700\nAl,Jones,Q,1990\n"),
            "Invalid data for Al Jones: Bats-Q");
  EXPECT_EQ(CheckRefusal("Name-First,Name-Last,Year\nJoe,Smith,1990\nAl,Jones,3000\nBo,Bee,1000\n"),
            "Invalid data for Al Jones: Year-3000");
}

TEST(SpreadsheetChecks, RowFactsFromTheRightmostFilledColumn) {
  const std::vector<SheetTeam> teams = {{1, "TOWN1", "T1"}, {2, "TOWN2", "T2"}, {3, "LAST", "T1"}};
  std::vector<SheetRowFacts> f;
  // In Joe's row the second Team cell is empty, so " town2 " counts; it is trimmed, matched in any
  // case and turned into the code T2. His second Bats cell is filled and wins over the l, and b
  // becomes S. In Al's row Nowhere is the rightmost filled cell, and the search does not fall back
  // to the T2 on its left.
  ASSERT_EQ(CheckRefusal("Name-First,Name-Last,Team,Bats,Throws,Year,Team,Bats\n"
                         "Joe,Smith, town2 ,l,r,1990.4,,b\n"
                         "Al,Jones,T2,,,,Nowhere,\n"
                         "Bo,Bee,,,,,,\n",
                         &f, teams),
            "");
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].teamCode, "T2");
  EXPECT_EQ(f[0].bats, "S");
  EXPECT_EQ(f[0].throws, "R");
  // The year is kept as read, with its fraction.
  EXPECT_DOUBLE_EQ(f[0].year, 1990.4);
  EXPECT_EQ(f[1].teamCode, "");  // the rightmost Team cell names no team
  EXPECT_EQ(f[2].teamCode, "");
  EXPECT_EQ(f[2].bats, "");
  EXPECT_EQ(f[2].year, 0);
  ASSERT_EQ(CheckRefusal("Name-First,Name-Last,Team\nJoe,Smith,Town1\n", &f, teams), "");
  EXPECT_EQ(f[0].teamCode, "T1");
}

TEST(SpreadsheetConversions, NumbersInningsAndShares) {
  const std::pair<const char*, double> numbers[] = {{"12abc", 12}, {" 4.5", 4.5}, {"abc", 0}, {"-3", -3},
                                                    {"1e3", 1},    {".5", 0.5},   {"", 0},     {"+7.", 7}, {"-", 0}};
  for (const auto& [text, value] : numbers) EXPECT_DOUBLE_EQ(SheetNumber(text), value) << text;
  // The digit after the point counts outs, not tenths: 6.2 is 6 x 3 + 2 = 20. Fractions other than
  // .1 and .2 add nothing. 200.2 is here because 200.2 - 200 is not exactly 0.2 in a double, and
  // an exact comparison of that difference would lose two outs.
  const std::pair<double, int> innings[] = {{6.2, 20}, {6.1, 19}, {6, 18}, {6.3, 18}, {6.25, 18}, {0.1, 1}, {200.2, 602}};
  for (const auto& [ip, outs] : innings) EXPECT_EQ(InningsToOuts(ip), outs) << ip;

  // The first number is the rounded share and the second is what remains, so the two always add up
  // to the total: 31 + 69 = 100.
  EXPECT_EQ(SplitByShare(100, BatterShares('R').atBats), std::make_pair(31LL, 69LL));
  EXPECT_EQ(SplitByShare(30, BatterShares('R').hits), std::make_pair(10LL, 20LL));
  EXPECT_EQ(SplitByShare(100, BatterShares('L').atBats), std::make_pair(24LL, 76LL));
  EXPECT_EQ(SplitByShare(600, PitcherShares('L', 2003).atBats), std::make_pair(186LL, 414LL));
  // Pitcher shares depend on the season as well as the hand; here the sum is 0.33 + 0.005 + 0.02 =
  // 0.355. Batter shares take the hand alone.
  EXPECT_DOUBLE_EQ(PitcherShares('R', 1993).hits, 0.33 + 10 * 0.0005 + 0.02);
  EXPECT_DOUBLE_EQ(BatterShares('S').hits, 0.27);
}

PlayerSheet ReadOrFail(const std::string& text) {
  SheetRefusal refusal;
  auto sheet = ReadPlayerSheet(text, refusal);
  EXPECT_TRUE(sheet) << refusal.text;
  // A refused sheet comes back empty with the failure already recorded.
  return sheet ? *sheet : PlayerSheet{};
}

TEST(SpreadsheetConversions, EachFamilyReachesItsField) {
  const PlayerSheet sheet = ReadOrFail(
      "Name-First,Name-Last,Bat-AB,Bat-H,Bat-G,Pitch-IP,Pitch-AB,Rate-Bunt-Hit,Rate-Bunt-Sac,Rate-Fastball,"
      "Field-Inn-SS,Field-Range-CF,Field-PO-C,Height-Ft,Weight,Salary,Notes,Passed Balls,Bat-2B,Pitch-HBB\n"
      "Joe,Smith,100,30,,6.2,600,7,2.5,150,45.1,8,77,6,190,1500000,Fine glove,3,,9\n");
  PlayerRecord r;
  // Hands and season must be in the record before the row is applied: this sheet has no columns
  // for them, and the splits below depend on them.
  r.Bats = 'R';
  r.Throws = 'L';
  r.StatYear = 2003;
  PlayerExtraRecord x;
  ApplySheetRow(sheet, 0, kRealKind, false, r, x);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats, 31);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats, 69);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kRealKind).BaseHits, 10);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 2, kRealKind).BaseHits, 20);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats, 0);
  // 6.2 innings are 20 outs. Entry 0 holds the real totals and entry 1 the Replay ones.
  EXPECT_EQ(r.PitchingTotals[0].OutsPitched, 20);
  EXPECT_EQ(BlockLine(r.SplitPitchingLines, 1, kRealKind).AtBats, 186);
  EXPECT_EQ(BlockLine(r.SplitPitchingLines, 2, kRealKind).AtBats, 414);
  // Bunt ratings are stored with 100 added, so 7 becomes 107; the fastball rating below is stored
  // as given.
  EXPECT_EQ(r.BuntHitRating, 107);
  EXPECT_EQ(r.BuntSacRating, 102);  // 2.5 rounds to the even 2
  EXPECT_EQ(r.FastballSpeed, 150);
  // Real fielding innings keep only the whole innings of 45.1. This array and FieldingRange are
  // indexed by position number less one: shortstop, 6, at 5 and centre field, 8, at 7.
  // FieldingIndex takes the position number itself, 2 for the catcher.
  EXPECT_EQ(r.RealInningsAtPosition[5], 45);
  EXPECT_EQ(r.FieldingRange[7], 8);
  EXPECT_EQ(r.FieldingByPosition[FieldingIndex(kRealKind, 2)].Putouts, 77);
  EXPECT_EQ(r.PassedBalls[0], 3);
  EXPECT_EQ(x.HeightFeet, 6);
  EXPECT_EQ(x.Weight, 190);
  EXPECT_EQ(x.Salary, 1500000);
  // The note is padded with spaces to 100 characters.
  EXPECT_EQ(x.PlayerNotes, "Fine glove" + std::string(90, ' '));
  EXPECT_EQ(x.SpreadsheetStatsStamp, 99);
  EXPECT_EQ(x.SpreadsheetStatsFlag, 1);
  // An empty cell leaves its field as it was; a name column renames no stored player.
  EXPECT_EQ(r.BattingExtrasByKind[0].GamesPlayed, 0);

  // Replay figures go to the Replay lines, fielding innings to outs.
  PlayerRecord q;
  q.Bats = 'S';
  q.Throws = 'R';
  PlayerExtraRecord y;
  ApplySheetRow(sheet, 0, kReplayKind, false, q, y);
  EXPECT_EQ(BlockLine(q.SplitBattingLines, 1, kReplayKind).AtBats, 27);
  EXPECT_EQ(BlockLine(q.SplitBattingLines, 1, kRealKind).AtBats, 0);
  EXPECT_EQ(q.PitchingTotals[1].OutsPitched, 20);
  // 45.1 innings are 45 x 3 + 1 = 136 outs. The Replay outs start nine entries on, and shortstop
  // is entry 5 among them.
  EXPECT_EQ(y.OutsAtPosition[9 + 5], 136);
  EXPECT_EQ(q.RealInningsAtPosition[5], 0);

  // No positive value in the five marking columns: no imported-stats mark.
  const PlayerSheet zeros = ReadOrFail("Name-First,Name-Last,Bat-AB,Pitch-G,Bat-2B\nJoe,Smith,0,0,4\n");
  PlayerExtraRecord z;
  // r still holds 31 at-bats from the first sheet, so the zero below shows that a typed 0
  // overwrites where an empty cell would not. The 4 doubles are positive but lie outside the
  // marking columns, so z stays unmarked.
  ApplySheetRow(zeros, 0, kRealKind, false, r, z);
  EXPECT_EQ(z.SpreadsheetStatsStamp, 0);
  EXPECT_EQ(BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats, 0);  // a 0 stores zero
}

TEST(SpreadsheetConversions, RepeatedColumnRightmostWinsAndRenamesOnlyNewPlayers) {
  const PlayerSheet sheet = ReadOrFail("Name-First,Name-Last,Weight,Weight,Name-First\nJoe,Smith,180,200,Joseph\n");
  PlayerRecord r;
  r.FirstName = "Joe";
  PlayerExtraRecord x;
  ApplySheetRow(sheet, 0, kRealKind, false, r, x);
  EXPECT_EQ(x.Weight, 200);
  EXPECT_EQ(r.FirstName, "Joe");
  // The fourth argument marks a new player, and only then is the name written. Of two Name-First
  // cells the right one wins, padded to 15 characters.
  ApplySheetRow(sheet, 0, kRealKind, true, r, x);
  EXPECT_EQ(r.FirstName, "Joseph" + std::string(9, ' '));
}

TEST(SpreadsheetText, Utf8ReadAsUtf8AndAnythingElseAsCp1252) {
  // The literal is split before the a because the escape \xB1 would otherwise take it as a further
  // hex digit.
  PlayerSheet utf8 = ReadOrFail("\xEF\xBB\xBFName-First,Name-Last\nJos\xC3\xA9,Pe\xC3\xB1" "a\n");
  EXPECT_EQ(utf8.rows[0][0], "Jos\xE9");
  EXPECT_EQ(utf8.rows[0][1], "Pe\xF1" "a");
  // The bytes E9 and F1 would each open a longer sequence in UTF-8, but no continuation bytes
  // follow, so this text is not valid UTF-8 and is read as Windows-1252.
  PlayerSheet cp1252 = ReadOrFail("Name-First,Name-Last\nJos\xE9,Pe\xF1" "a\n");
  EXPECT_EQ(cp1252.rows[0][0], "Jos\xE9");
  // Names are trimmed first and then cut to 15 characters.
  EXPECT_EQ(SheetName("  Bartholomew-Fitzgerald "), "Bartholomew-Fit");
}

TEST(SpreadsheetTemplate, TickedHeadersInVocabularyOrder) {
  std::vector<std::uint8_t> ticks(201, 0);
  EXPECT_EQ(SpreadsheetTemplateText(ticks), "Name-First,Name-Last\r\n");
  // Ticks are indexed by sheet position, counted from 1: 4 is Year, 137 Rate-Base Run and 145
  // Notes. They are set out of order here to show that the headers still come out in vocabulary
  // order.
  ticks[145] = ticks[4] = ticks[137] = 1;
  ticks[1] = ticks[2] = 0;  // the names are always there
  EXPECT_EQ(SpreadsheetTemplateText(ticks), "Name-First,Name-Last,Year,Rate-Base Run,Notes\r\n");
}

}  // namespace
}  // namespace bb

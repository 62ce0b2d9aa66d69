/*
 * Tests the team list of a league and the commands started from it. The plain TEST cases fill a
 * program's team table in memory, let BuildTeamList turn it into a TeamHubView and, for positions,
 * pass that view through LayOutHubBoxes into a GameScreenModel. The HubCommands cases work on a
 * small fixture league on disk: they set working->CurrentTeam, script the prompts, run a command
 * and then read the files back. A view is a snapshot, so a test that changes teams or settings
 * builds it again before checking. Prompts have to be scripted before the command that raises
 * them.
 */
#include "roster/roster_hub.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_screen_model.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "roster/roster_screen_state.h"
#include "store/league/address_book.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/playoffs.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "support/stop_points.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// The table is indexed by the team number itself, without an offset. The reference lets a test
// change the record in place.
TeamRecord& Team(Program& p, int n) { return p.directory->TeamTable[static_cast<std::size_t>(n)]; }

// A team in memory only: in use, a city and a record.
void PutTeam(Program& p, int n, int realW, int realL, int replayW = 0, int replayL = 0) {
  // Nothing is saved, and the colours are left as they were, which BoxesLieUnderTheirHeaders
  // relies on. The counts are narrowed to 16 bits, so keep them small.
  TeamRecord& t = Team(p, n);
  t.TeamInUse = 1;
  t.TeamCity = "City" + std::to_string(n);
  t.RealWins = static_cast<std::int16_t>(realW);
  t.RealLosses = static_cast<std::int16_t>(realL);
  t.ReplayWins = static_cast<std::int16_t>(replayW);
  t.ReplayLosses = static_cast<std::int16_t>(replayL);
}

// The teams of one division's boxes, top to bottom.
std::vector<int> BoxesOf(const TeamHubView& v, int firstBox) {
  // Looks at the ten boxes of one block and skips hidden ones. Open slots are included once the
  // setting that shows them is on, because their boxes are then visible too.
  std::vector<int> out;
  for (int b = firstBox; b < firstBox + 10; ++b)
    if (v.Boxes[static_cast<std::size_t>(b)].visible) out.push_back(v.Boxes[static_cast<std::size_t>(b)].team);
  return out;
}

TEST(RosterHub, DivisionsBlocksAndSides) {
  struct Case {
    int team, division, side;
  };
  // The cases sit on the edges of the groups of ten: 10 is still division 1 and 11 is division 2.
  // Numbers from 201 carry on with division 9. Side 1 holds divisions 1 to 4, 9 and 10; side 2
  // holds the others.
  const Case cases[] = {{1, 1, 1},  {10, 1, 1},  {11, 2, 1},  {40, 4, 1},  {41, 5, 2},   {80, 8, 2},
                        {201, 9, 1}, {210, 9, 1}, {211, 10, 1}, {221, 11, 2}, {240, 12, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(TeamDivision(c.team), c.division) << c.team;
    EXPECT_EQ(DivisionSide(c.division), c.side) << c.team;
  }
  // Blocks in order, with the divisions of both leagues reversed.
  const int plain[] = {1, 2, 3, 4, 9, 10, 5, 6, 7, 8, 11, 12};
  // Reversing turns round just the runs 1 to 4 and 5 to 8. Divisions 9 to 12 keep their blocks, so
  // block 5 shows division 9 either way.
  const int reversed[] = {4, 3, 2, 1, 9, 10, 8, 7, 6, 5, 11, 12};
  for (int b = 1; b <= 12; ++b) {
    EXPECT_EQ(BlockDivision(b, false), plain[b - 1]) << b;
    EXPECT_EQ(BlockDivision(b, true), reversed[b - 1]) << b;
  }
  // Box numbers follow the block, ten to each, with a jump after block 8: block 8 starts at 71,
  // block 9 at 201 and block 12 at 231.
  EXPECT_EQ(FirstBoxOfBlock(1), 1);
  EXPECT_EQ(FirstBoxOfBlock(8), 71);
  EXPECT_EQ(FirstBoxOfBlock(9), 201);
  EXPECT_EQ(FirstBoxOfBlock(12), 231);
}

TEST(RosterHub, OrderKeys) {
  struct Case {
    const char* what;
    int team, inUse, realW, realL, replayW, replayL, statSet;
    double key;
  };
  // The expected keys are written as sums to show their parts. A team in use gets 1000, plus 1300
  // less its number, plus its winning share times 1000: team 3 at 60-40 gives 600 + 1000 + 1297 =
  // 2897. Without a win, the losses are subtracted instead. An open slot gets the bare 1000, which
  // puts it below the teams in use here.
  const Case cases[] = {
      {"real .600", 3, 1, 60, 40, 0, 0, 1, 600 + 1000 + 1297},
      {"no wins: losses off", 3, 1, 0, 7, 0, 0, 1, -7 + 1000 + 1297},
      {"no games", 5, 1, 0, 0, 0, 0, 1, 1000 + 1295},
      {"real record of 200 games counts 0", 3, 1, 120, 80, 0, 0, 1, 1000 + 1297},
      {"replay record of 200 games counts", 3, 1, 0, 0, 120, 80, 2, 600 + 1000 + 1297},
      {"replay set ignores the real record", 3, 1, 90, 10, 1, 1, 2, 500 + 1000 + 1297},
      {"open slot", 7, 0, 0, 0, 0, 0, 1, 1000},
  };
  for (const Case& c : cases) {
    TeamRecord t;
    t.TeamInUse = static_cast<std::uint8_t>(c.inUse);
    t.RealWins = static_cast<std::int16_t>(c.realW);
    t.RealLosses = static_cast<std::int16_t>(c.realL);
    t.ReplayWins = static_cast<std::int16_t>(c.replayW);
    t.ReplayLosses = static_cast<std::int16_t>(c.replayL);
    // The keys are floating point because of the winning share, hence the comparison with a small
    // tolerance.
    EXPECT_DOUBLE_EQ(HubOrderKey(t, c.team, c.statSet, true), c.key) << c.what;
  }
}

TEST(RosterHub, BoxesFollowTheKeyWithinADivision) {
  test::TestProgram t;
  Program& p = t.p();
  PutTeam(p, 1, 50, 50);   // .500
  PutTeam(p, 2, 60, 40);   // .600
  PutTeam(p, 3, 50, 50);   // .500, ties with 1: the lower number first
  PutTeam(p, 4, 0, 3);     // no wins, 3 losses
  PutTeam(p, 5, 0, 9);     // no wins, 9 losses: last
  PutTeam(p, 6, 0, 0);     // no games: above the teams without wins
  PutTeam(p, 12, 10, 5);   // division 2
  // The higher key comes first. Teams 1 and 3 both play .500, but their keys are 2799 and 2797, so
  // the lower number wins the tie. Teams 6, 4 and 5 get 2294, 2293 and 2286; 6 leads 4 by a single
  // point, so other numbers or losses here could change the order.
  TeamHubView v = BuildTeamList(p);
  EXPECT_EQ(v.StatSet, 1);
  EXPECT_EQ(BoxesOf(v, 1), (std::vector<int>{2, 1, 3, 6, 4, 5}));
  EXPECT_EQ(BoxesOf(v, 11), (std::vector<int>{12}));
  EXPECT_EQ(v.DivisionTeamCount[1], 6);
  // Counts the divisions that have something to show on each side. Divisions 1 and 2 are both on
  // side 1, so side 2 has none.
  EXPECT_EQ(v.DivisionsPerSide[1], 2);
  EXPECT_EQ(v.DivisionsPerSide[2], 0);
  // The column count is that of the fuller side, not the sum of both.
  EXPECT_EQ(v.DivisionColumns, 2);
  EXPECT_EQ(v.Boxes[1].caption, "City2 60-40");
  EXPECT_EQ(v.Boxes[4].caption, "City6");  // no games: no record
  EXPECT_FALSE(v.Headers[3].visible);
  EXPECT_TRUE(v.Headers[2].visible);
  // Columns count from 0, while divisions, blocks and boxes count from 1.
  EXPECT_EQ(v.Headers[2].column, 1);

  // Open slots come after the teams of their division, as "-----" on white.
  p.settings->record.Set(setting::DisplayOpenSlots, 1);
  // With open slots shown, each division fills its ten boxes, even one without a team. That is why
  // the counts below are 10 and both sides have six columns.
  v = BuildTeamList(p);
  // Equal keys are not kept in number order: the exchange sort swaps slot 7 past
  // the other open slots on its way (as the league's lists have always run).
  EXPECT_EQ(BoxesOf(v, 1), (std::vector<int>{2, 1, 3, 6, 4, 5, 8, 9, 10, 7}));
  // Box 7 holds slot 8 here, not slot 7: a box number is a place in the list, not a team number.
  EXPECT_EQ(v.Boxes[7].caption, "-----");
  EXPECT_EQ(v.Boxes[7].backColor, 0xFFFFFF);
  EXPECT_TRUE(v.Boxes[7].openSlot);
  EXPECT_EQ(v.Boxes[6].caption, "City5");  // the last team of the division before its open slots
  for (int d = 1; d <= 12; ++d) EXPECT_EQ(v.DivisionTeamCount[static_cast<std::size_t>(d)], 10) << d;
  EXPECT_EQ(v.DivisionColumns, 6);
}

TEST(RosterHub, ReplayRecordsAfterTheFirstReplayGame) {
  test::TestProgram t;
  Program& p = t.p();
  PutTeam(p, 1, 90, 10);
  PutTeam(p, 2, 10, 90);
  TeamHubView v = BuildTeamList(p);
  EXPECT_EQ(v.StatSet, 1);
  EXPECT_EQ(BoxesOf(v, 1), (std::vector<int>{1, 2}));
  EXPECT_EQ(v.Boxes[1].caption, "City1 90-10");
  // One replay win on one team moves the whole list to the replay records. Team 2 now has the key
  // 1000 + 1000 + 1298 and passes team 1, whose 90-10 no longer counts.
  Team(p, 2).ReplayWins = 1;
  v = BuildTeamList(p);
  EXPECT_EQ(v.StatSet, 2);
  // Building the list also stores the chosen set in the working state, so BuildTeamList has an
  // effect beyond the view it returns.
  EXPECT_EQ(p.working->StatSet, 2);
  EXPECT_EQ(BoxesOf(v, 1), (std::vector<int>{2, 1}));
  EXPECT_EQ(v.Boxes[1].caption, "City2 1-0");
  // Team 1 has no replay games yet, so its caption loses the record although its real one is still
  // in the table.
  EXPECT_EQ(v.Boxes[2].caption, "City1");
}

TEST(RosterHub, ReversedDivisionsAndColumnCounts) {
  test::TestProgram t;
  Program& p = t.p();
  // One team in each of divisions 1 to 6: four on side 1 and two on side 2, which makes four
  // columns.
  for (int n : {1, 11, 21, 31, 45, 55}) PutTeam(p, n, 1, 1);
  p.settings->record.Set(setting::ReverseDivisionOrder, 0);
  TeamHubView v = BuildTeamList(p);
  EXPECT_EQ(v.DivisionColumns, 4);
  // The width shared by the headers shrinks as columns are added: 0.97 for four, 0.96 for five and
  // 0.95 for six, each divided by the column count.
  EXPECT_DOUBLE_EQ(v.HeaderShare, 0.97 / 4);
  EXPECT_EQ(v.CaptionFont, "Arial");
  EXPECT_EQ(v.Headers[1].column, 0);
  EXPECT_EQ(v.Headers[4].column, 3);
  EXPECT_EQ(v.Boxes[1].team, 1);
  p.settings->record.Set(setting::ReverseDivisionOrder, 1);
  v = BuildTeamList(p);
  // Headers are indexed by division and boxes by block. Reversing therefore moves the column of a
  // header, whereas a box keeps its number and receives another team.
  EXPECT_EQ(v.Headers[4].column, 0);
  EXPECT_EQ(v.Headers[1].column, 3);
  EXPECT_EQ(v.Boxes[1].team, 31);  // block 1 shows division 4
  EXPECT_EQ(v.Boxes[31].team, 1);
  // League 2's side: division 6 leftmost of its two (8, 7, 6, 5 order).
  EXPECT_EQ(v.Headers[6].column, 0);
  // Divisions 8 and 7 come first in reversed order but have no teams, so they take no column and 6
  // and 5 move up to columns 0 and 1.
  EXPECT_EQ(v.Headers[5].column, 1);

  // A fifth column (division 9, whose block's boxes are 41..50), then a sixth
  // (division 10).
  PutTeam(p, 201, 3, 1);
  v = BuildTeamList(p);
  EXPECT_EQ(v.DivisionColumns, 5);
  EXPECT_DOUBLE_EQ(v.HeaderShare, 0.96 / 5);
  EXPECT_EQ(v.CaptionFont, "Arial");
  EXPECT_EQ(v.Boxes[41].team, 201);
  EXPECT_EQ(v.Boxes[41].caption, "City201 3-1");
  // Team 55 is in division 6. In plain order the same block would show division 7.
  EXPECT_EQ(v.Boxes[201].team, 55);  // block 9 shows division 6 when reversed
  PutTeam(p, 215, 3, 1);
  v = BuildTeamList(p);
  EXPECT_EQ(v.DivisionColumns, 6);
  EXPECT_DOUBLE_EQ(v.HeaderShare, 0.95 / 6);
  EXPECT_EQ(v.CaptionFont, "Arial Narrow");
  EXPECT_EQ(v.Boxes[41].caption, "City201");  // six columns drop the records
  // Division 10 comes after the four reversed divisions and division 9, so its column is 5, the
  // sixth.
  EXPECT_EQ(v.Headers[10].column, 5);
}

TEST(RosterHub, BoxesLieUnderTheirHeaders) {
  test::TestProgram t;
  Program& p = t.p();
  PutTeam(p, 1, 2, 1);
  PutTeam(p, 2, 1, 2);
  PutTeam(p, 45, 1, 1);
  p.settings->record.Set(setting::ReverseDivisionOrder, 0);
  TeamHubView v = BuildTeamList(p);
  HubGeometry g;
  g.leagueBoxWidth = 8000;
  // Indexed by side, so entry 0 is a filler; sides 1 and 2 start at 100 and 9000.
  g.sideLeft = {0, 100, 9000};
  GameScreenModel model;
  LayOutHubBoxes(v, g, model);
  // Items are found by name and box number. Box 61 is the first of block 7 and stands on side 2,
  // so its left edge comes from the second side.
  const DisplayItem* first = model.Find("TeamLabelShape", 1);
  const DisplayItem* second = model.Find("TeamLabelShape", 2);
  const DisplayItem* other = model.Find("TeamLabelShape", 61);  // block 7: division 5
  ASSERT_TRUE(first && second && other);
  EXPECT_EQ(first->rect.left, 100);
  EXPECT_EQ(other->rect.left, 9000);
  EXPECT_EQ(first->rect.width, HeaderWidth(v, g));
  EXPECT_GT(second->rect.top, first->rect.Bottom());
  // A box without a team still has its item in the model, merely hidden, so the result of Find can
  // be used directly here.
  EXPECT_FALSE(model.Find("TeamLabelShape", 3)->visible);
  EXPECT_EQ(model.Find("TeamLabel", 1)->caption, "City1 2-1");
  // A team whose colours are one and the same still shows a readable caption.
  EXPECT_EQ(model.Find("TeamLabelShape", 1)->backColor, 0);
  // PutTeam set no colours, so back and text colour are equal. The box comes out black and its
  // text is switched to white.
  EXPECT_EQ(model.Find("TeamLabel", 1)->foreColor, 0xFFFFFF);
  Team(p, 2).HomeBackColor = 0x80FFFF;
  Team(p, 2).HomeForeColor = 0x800000;
  // The layout receives the view and not the team table, so new colours reach the model only after
  // the list is built again.
  v = BuildTeamList(p);
  LayOutHubBoxes(v, g, model);
  EXPECT_EQ(model.Find("TeamLabel", 2)->foreColor, 0x800000);
  EXPECT_EQ(model.Find("TeamLabelShape", 2)->backColor, 0x80FFFF);
  // Turns a screen item back into its box number, for the label and for the shape behind it. Other
  // items give 0, and so does 100, which lies in the gap between boxes 80 and 201.
  EXPECT_EQ(BoxOfItem("TeamLabel", 41), 41);
  EXPECT_EQ(BoxOfItem("TeamLabelShape", 201), 201);
  EXPECT_EQ(BoxOfItem("DivLabel", 1), 0);
  EXPECT_EQ(BoxOfItem("TeamLabel", 100), 0);
}

TEST(RosterHub, TheBrandPictureIsCentredAcrossTheWindowInsideItsFrame) {
  struct Case {
    int windowWidth, top, height;
  };
  // Even and odd widths and heights, and a picture wider than a narrow window.
  for (const Case c : {Case{17085, 8445, 600}, Case{23070, 12000, 601}, Case{14400, 0, 1000}, Case{2000, 50, 1000}}) {
    SCOPED_TRACE(c.windowWidth);
    // The last case has a picture 3176 wide in a window of 2000, so its left edge is negative,
    // about -588. Centring must hold there as well instead of stopping at 0.
    const BrandPicturePlace b = PlaceBrandPicture(c.windowWidth, c.top, c.height);
    EXPECT_EQ(b.picture.height, c.height);
    EXPECT_EQ(b.picture.top, c.top);
    // Rounding to whole twips allows half a twip of error: a height of 600 gives 1905.75, so the
    // width must be 1906.
    EXPECT_NEAR(b.picture.width, 3.1762557077625573 * c.height, 0.5);
    // Centred: as much room on the left as on the right, to the twip.
    EXPECT_LE(std::abs(b.picture.left - (c.windowWidth - b.picture.left - b.picture.width)), 1);
    EXPECT_NEAR(b.frame.width, 1.05 * b.picture.width, 0.5);
    EXPECT_NEAR(b.frame.height, 1.05 * c.height, 0.5);
    // The frame shares the picture's centre and stands out on every side.
    EXPECT_LE(std::abs(2 * b.frame.left + b.frame.width - (2 * b.picture.left + b.picture.width)), 1);
    // Twice the centre is compared, which keeps the sums in whole numbers. A picture at 8445 with
    // height 600 gives 17490, and a frame of height 630 at 8430 gives the same.
    EXPECT_LE(std::abs(2 * b.frame.top + b.frame.height - (2 * b.picture.top + b.picture.height)), 1);
    EXPECT_LT(b.frame.left, b.picture.left);
    EXPECT_LT(b.frame.top, b.picture.top);
    EXPECT_GT(b.frame.left + b.frame.width, b.picture.left + b.picture.width);
    EXPECT_GT(b.frame.top + b.frame.height, b.picture.top + b.picture.height);
  }

  // In the display list: the picture over its frame, and neither without a height.
  test::TestProgram t;
  PutTeam(t.p(), 1, 2, 1);
  const TeamHubView v = BuildTeamList(t.p());
  HubGeometry g;
  g.windowWidth = 17085;
  g.brandTop = 8445;
  g.brandHeight = 600;
  GameScreenModel model;
  LayOutHubBoxes(v, g, model);
  const DisplayItem* picture = model.Find("QVTImage", 0);
  const DisplayItem* frame = model.Find("QvtShape", 0);
  ASSERT_TRUE(picture && frame);
  const BrandPicturePlace b = PlaceBrandPicture(g.windowWidth, g.brandTop, g.brandHeight);
  // The layout has to use exactly the rectangles of PlaceBrandPicture, so the checks above hold
  // for the screen too.
  EXPECT_EQ(picture->rect, (TwipRect{b.picture.left, b.picture.top, b.picture.width, b.picture.height}));
  EXPECT_EQ(frame->rect, (TwipRect{b.frame.left, b.frame.top, b.frame.width, b.frame.height}));
  EXPECT_EQ(picture->kind, ItemKind::Picture);
  EXPECT_EQ(picture->picture.kind, PictureSource::Kind::Generic);
  EXPECT_EQ(picture->picture.generic, kBrandFigure);
  EXPECT_GT(picture->z, frame->z);
  EXPECT_TRUE(picture->visible && frame->visible);
  // The same model is laid out a second time, so the layout must hide the items that the first
  // pass made visible, not just leave them alone.
  g.brandHeight = 0;
  LayOutHubBoxes(v, g, model);
  EXPECT_FALSE(model.Find("QVTImage", 0)->visible);
  EXPECT_FALSE(model.Find("QvtShape", 0)->visible);
}

TEST(RosterHub, RecentFolderTexts) {
  struct Case {
    const char* folder;
    const char* text;
  };
  // The text starts with the first three characters. If a separator other than a closing one
  // stands at position 3 or later, dots and the part after the last such separator follow, with
  // the closing separator kept. Without one, the three characters stand alone, as with ABCD. A
  // bare drive or blanks give an empty text. Both kinds of slash count.
  const Case cases[] = {
      {"C:\\quorvant-data\\baseball\\Seasons\\ZT1985\\", "C:\\...ZT1985\\"},
      {"/tmp/x/quorvant-data/baseball/Seasons/TestLeague/", "/tm...TestLeague/"},
      {"C:\\", ""},
      {"   ", ""},
      {"ABCD", "ABC"},
      {"AB\\CDE", "AB\\...CDE"},  // a separator at position 3 counts
      {"A\\BCD", "A\\B"},         // one at position 2 does not
  };
  for (const Case& c : cases) EXPECT_EQ(RecentFolderText(c.folder), c.text) << c.folder;
}

// A league on disk with teams 3, 4 and 5. The tests rely on players 51 to 75 belonging to team 3
// and 76 to 100 to team 4, so place n of team 4 holds player 75 + n.
class HubCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeagueOf(p(), {3, 4, 5});
    LoadTeamDirectory(p());
    // Each team loaded and saved once, so the commands' loads have nothing left to
    // write back of their own.
    for (int team : {3, 4, 5}) {
      // LoadTeam and SaveTeam take no team argument. The slot, the current team and the team
      // number held for that slot are set together so that they agree.
      p().working->TeamSlot = 1;
      p().working->CurrentTeam = team;
      p().working->SlotTeamNumber[1] = team;
      LoadTeam(p());
      SaveTeam(p());
    }
  }
  // Runs after each test and fails it if the scripted prompts recorded a failure, so a test needs
  // no check of its own for this.
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  Program& p() { return t.p(); }
  fs::path File(const char* name) { return p().LeagueFile(name); }
  // DiskPlayer and DiskTeam read the files directly, not the tables in memory, so they show what a
  // command really wrote.
  PlayerRecord DiskPlayer(int n) { return ReadPlayerRecordFrom(File(kPlayerFileName), n); }
  TeamRecord DiskTeam(int n) { return ReadTeamRecordFrom(File(kTeamFileName), n); }
  // Games: 3 at 4 played, 3 at 4 and 4 at 5 unplayed.
  void LaySchedule() {
    // Saves the schedule, loads it and then loads the playoffs, in that order, because each load
    // may write. Call it before taking a copy of the folder to compare with.
    CalendarState& c = *p().calendar;
    // Four entries for three games: entry 0 is a blank and the games use 1 to 3, matching the
    // count set below.
    c.ScheduleTable.assign(4, BlankScheduleGame());
    struct G {
      int v, h, month, day;
      char status;
    };
    const G games[] = {{3, 4, 4, 10, 'P'}, {3, 4, 5, 2, 'U'}, {4, 5, 4, 20, 'U'}};
    for (int i = 1; i <= 3; ++i) {
      ScheduleGameRecord& e = c.ScheduleTable[static_cast<std::size_t>(i)];
      const G& g = games[i - 1];
      // The two teams go into entries 1 and 2; entry 0 is unused.
      e.GameTeamNumbers = {0, static_cast<std::uint8_t>(g.v), static_cast<std::uint8_t>(g.h)};
      e.ScheduledMonth = static_cast<std::uint8_t>(g.month);
      e.ScheduledDay = static_cast<std::uint8_t>(g.day);
      e.ScheduledSeasonYear = 1985;
      e.ScheduledGameStatus = g.status;
      e.GameNumberOfDay = 1;
    }
    c.ScheduledGameCount = 3;
    SaveSchedule(p());
    // What the schedule's load repairs and writes back is settled before any test
    // compares the folder.
    LoadSchedule(p());
    // The playoff calendar is laid from the schedule's last date the first time
    // the playoff file is read with a schedule.
    LoadPlayoffs(p());
  }
  test::TestProgram t;
  RosterScreenState screen;
};

TEST_F(HubCommands, RefusalsOnTheWrongSlot) {
  struct Case {
    const char* what;
    int team;
    // A plain function pointer, so the lambdas below capture nothing and receive the program and
    // the screen as arguments. They also even out the commands' different parameter lists.
    bool (*run)(Program&, RosterScreenState&);
    const char* message;
  };
  const Case cases[] = {
      {"create on a team", 3, [](Program& p, RosterScreenState&) { return HubCreateTeam(p); },
       "You must right-click an open team slot!"},
      {"import on a team", 4, [](Program& p, RosterScreenState& s) { return PrepareHubImportTeam(p, s); },
       "You must right-click an open team slot!"},
      {"move an open slot", 7, [](Program& p, RosterScreenState& s) { return PrepareHubMoveTeam(p, s); },
       "You must right-click a team to move"},
      {"delete an open slot", 7, [](Program& p, RosterScreenState&) { return HubDeleteTeam(p); },
       "You must right-click a team to delete!"},
      {"delete with no team", 0, [](Program& p, RosterScreenState&) { return HubDeleteTeam(p); },
       "You must right-click a team to delete!"},
      {"release with no team", 0, [](Program& p, RosterScreenState& s) { return HubReleaseAllPlayers(p, s); },
       "You must right-click a team to work with!"},
      {"open an open slot", 9, [](Program& p, RosterScreenState&) { return PrepareOpenRoster(p); },
       "You must right-click a team to work with!"},
  };
  // Whole files are compared, so a refused command may not even rewrite a record with different
  // bytes.
  const auto teamsBefore = ReadWholeFile(File(kTeamFileName));
  const auto playersBefore = ReadWholeFile(File(kPlayerFileName));
  for (const Case& c : cases) {
    p().working->CurrentTeam = c.team;
    t.prompts().ExpectMessage(c.message);
    EXPECT_FALSE(c.run(p(), screen)) << c.what;
    // A refusal must not preselect a slot either. The accepted calls at the end show how the slot
    // is handed on.
    EXPECT_EQ(screen.PreselectedTeamSlot, 0) << c.what;
  }
  EXPECT_EQ(ReadWholeFile(File(kTeamFileName)), teamsBefore);
  EXPECT_EQ(ReadWholeFile(File(kPlayerFileName)), playersBefore);

  p().working->CurrentTeam = 7;
  EXPECT_TRUE(PrepareHubImportTeam(p(), screen));
  EXPECT_EQ(screen.PreselectedTeamSlot, 7);
  p().working->CurrentTeam = 3;
  EXPECT_TRUE(PrepareHubMoveTeam(p(), screen));
  EXPECT_EQ(screen.PreselectedTeamSlot, 3);
}

TEST_F(HubCommands, EmptyAndFullLeagues) {
  EXPECT_FALSE(RefuseEmptyLeague(p()));
  EXPECT_FALSE(RefuseFullLeague(p()));
  auto& table = p().directory->TeamTable;
  // Changes just the table in memory, which is what the checks and the list read; the files still
  // hold three teams.
  for (int team : AllTeamNumbers()) table[static_cast<std::size_t>(team)].TeamInUse = 0;
  t.prompts().ExpectMessage("This league does not contain any teams!");
  EXPECT_TRUE(RefuseEmptyLeague(p()));
  t.prompts().ExpectMessage("This league does not contain any teams!");
  // The same message is scripted a second time because PrepareModifyTeams makes the empty-league
  // check itself.
  EXPECT_FALSE(PrepareModifyTeams(p()));
  TeamHubView v = BuildTeamList(p());
  EXPECT_EQ(v.DivisionColumns, 0);
  for (int d = 1; d <= 12; ++d) EXPECT_FALSE(v.Headers[static_cast<std::size_t>(d)].visible);
  for (int team : AllTeamNumbers()) table[static_cast<std::size_t>(team)].TeamInUse = 1;
  t.prompts().ExpectMessage("This league is full!");
  EXPECT_TRUE(RefuseFullLeague(p()));
}

TEST_F(HubCommands, ScheduleWarningAndTheOneTimeTip) {
  t.SaveSettingsForThisLeague();
  EXPECT_TRUE(PrepareHubSchedule(p()));  // nothing played: no question
  LaySchedule();
  // The command returns the user's answer: No gives false, and Yes lets it go on.
  t.prompts().ExpectMessage("Warning: Games have already been played! Continue?", PromptAnswer::No);
  EXPECT_FALSE(PrepareHubSchedule(p()));
  t.prompts().ExpectMessage("Warning: Games have already been played! Continue?", PromptAnswer::Yes);
  EXPECT_TRUE(PrepareHubSchedule(p()));
  // The tip once per edition year, not once per run.
  p().working->CurrentTeam = 4;
  p().working->SlotTeamNumber[2] = 4;
  t.prompts().ExpectMessage("You can right-click a team or blank team slot");
  // Activating the hub drops the chosen team and the team held in slot 2, so both are 0
  // afterwards.
  ActivateHub(p());
  TellRostersTipOnce(p());
  EXPECT_EQ(p().working->CurrentTeam, 0);
  EXPECT_EQ(p().working->SlotTeamNumber[2], 0);
  // No message is scripted for this call or the next, so a repeated tip would show up in TearDown.
  // Reading the setup file in between shows that the tip was remembered on disk.
  TellRostersTipOnce(p());
  LoadSetupFile(p());
  TellRostersTipOnce(p());
  p().session.EditionYear = 2025;
  t.prompts().ExpectMessage("You can right-click a team or blank team slot");
  TellRostersTipOnce(p());
}

TEST_F(HubCommands, CreateNamesTheTeamBySlot) {
  EXPECT_EQ(NewTeamNameFor(205), "Team 205");
  p().working->CurrentTeam = 205;
  EXPECT_TRUE(HubCreateTeam(p()));
  // A finished command clears the current team, so a following command has to have one chosen
  // again.
  EXPECT_EQ(p().working->CurrentTeam, 0);
  TeamRecord made = DiskTeam(205);
  EXPECT_EQ(made.TeamInUse, 1);
  EXPECT_EQ(std::string(TrimmedView(made.TeamCity)), "Team 205");
  TeamHubView v = BuildTeamList(p());
  // Team 205 is the only team of its division and open slots are hidden, so it takes the first box
  // of the block. It has no games, hence no record in the caption.
  EXPECT_EQ(v.Boxes[41].team, 205);  // division 9 stands in block 5
  EXPECT_EQ(v.Boxes[41].caption, "Team 205");
}

TEST_F(HubCommands, DeleteTeamKeepsItsPlayedGames) {
  LaySchedule();
  p().working->CurrentTeam = 3;
  // The first no changes nothing.
  t.prompts().ExpectMessage("Delete Town3?", PromptAnswer::No);
  // A No to the first question leaves the team chosen: the next call asks about the same team
  // without CurrentTeam being set again.
  EXPECT_FALSE(HubDeleteTeam(p()));
  t.prompts().ExpectMessage("Delete Town3?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("25 players will belong to no team; 1 played games stay in the schedule.",
                            PromptAnswer::No);
  EXPECT_FALSE(HubDeleteTeam(p()));
  // A No to the second question must leave the file as it was, too.
  EXPECT_EQ(DiskTeam(3).TeamInUse, 1);

  p().working->CurrentTeam = 3;
  t.prompts().ExpectMessage("Delete Town3?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please Confirm! Delete Town3?", PromptAnswer::Yes);
  EXPECT_TRUE(HubDeleteTeam(p()));
  EXPECT_EQ(p().working->CurrentTeam, 0);
  TeamRecord gone = DiskTeam(3);
  EXPECT_EQ(gone.TeamInUse, 0);
  EXPECT_EQ(std::string(TrimmedView(gone.TeamCity)), "");
  for (int place = 1; place <= kRosterPlaces; ++place) EXPECT_EQ(gone.RosterPlayerNumbers[place], 0) << place;
  // Deleting a team sets its players to 0, whereas releasing a roster sets them to 99.
  for (int n = 51; n <= 75; ++n) EXPECT_EQ(DiskPlayer(n).PlayerTeamNumber, 0) << n;
  EXPECT_EQ(DiskPlayer(76).PlayerTeamNumber, 4);  // the next team's players stay
  // The schedule file: the played game stays, the unplayed game of team 3 is gone.
  LoadSchedule(p());
  const CalendarState& c = *p().calendar;
  // Stops the test when the count is wrong, since the entries below would then mean nothing. The
  // unplayed game of teams 3 and 4 is gone, and the game of 4 and 5 has moved up to entry 2.
  ASSERT_EQ(c.ScheduledGameCount, 2);
  EXPECT_EQ(c.ScheduleTable[1].ScheduledGameStatus, 'P');
  // The played game keeps number 3 even though that slot is now open.
  EXPECT_EQ(c.ScheduleTable[1].GameTeamNumbers[1], 3);
  EXPECT_EQ(c.ScheduleTable[2].GameTeamNumbers[1], 4);
  EXPECT_EQ(c.ScheduleTable[2].GameTeamNumbers[2], 5);
}

TEST_F(HubCommands, ReleaseAllEmptiesTheRosterAndItsLineups) {
  // A former player of team 4 stays where he is; a daily lineup holding anyone is cleared.
  p().working->TeamSlot = 1;
  p().working->CurrentTeam = 4;
  p().working->SlotTeamNumber[1] = 4;
  LoadTeam(p());
  // 104 is 100 plus the team number and marks player 100 as a former player of team 4 who still
  // holds place 25.
  p().working->PlayerTable[1][25].PlayerTeamNumber = 104;
  p().working->PlayerTable[1][25].BattingExtrasByKind[1].GamesPlayed = 3;  // he played for it
  p().working->PlayerTable[1][14].RotationSlot = 1;
  p().working->PlayerTable[1][20].CloserChoice[0] = 1;
  p().directory->ManagerTable[4].DailyLineupPlayers[17] = 40;
  p().directory->ManagerPlanTable[4].DailyLineupPlayersNovDec[3] = 7;
  SaveTeam(p());
  // Reads the records back to prove that the lineups were on disk before the command. Otherwise
  // the zeros checked at the end could be there without it.
  ReadManagerRecords(p(), 4);
  ASSERT_EQ(p().directory->ManagerTable[4].DailyLineupPlayers[17], 40);

  p().working->CurrentTeam = 4;
  t.prompts().ExpectMessage("Release all players?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please confirm..Release all players?", PromptAnswer::No);
  EXPECT_FALSE(HubReleaseAllPlayers(p(), screen));
  EXPECT_EQ(DiskPlayer(76).PlayerTeamNumber, 4);

  screen.SelectedPlayerIndex = 5;
  t.prompts().ExpectMessage("Release all players?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Please confirm..Release all players?", PromptAnswer::Yes);
  EXPECT_TRUE(HubReleaseAllPlayers(p(), screen));
  EXPECT_EQ(screen.SelectedPlayerIndex, 0);
  // The 24 current players. Place 14 is player 89 and place 20 is player 95, so the loop also
  // meets the rotation slot and the closer choice set above.
  for (int n = 76; n <= 99; ++n) {
    PlayerRecord r = DiskPlayer(n);
    EXPECT_EQ(r.PlayerTeamNumber, 99) << n;
    EXPECT_EQ(r.LegacyTeamByte, 99) << n;
    EXPECT_EQ(std::string(TrimmedView(r.OriginalTeam)), "T4") << n;
    EXPECT_EQ(r.RotationSlot, 0) << n;
    EXPECT_EQ(r.CloserChoice[0], 0) << n;
  }
  EXPECT_EQ(DiskPlayer(100).PlayerTeamNumber, 104);
  TeamRecord team = DiskTeam(4);
  for (int place = 1; place <= 24; ++place) EXPECT_EQ(team.RosterPlayerNumbers[place], 0) << place;
  // The former player keeps his place, so the roster is not simply blanked from 1 to 25.
  EXPECT_EQ(team.RosterPlayerNumbers[25], 100);
  ReadManagerRecords(p(), 4);
  EXPECT_EQ(p().directory->ManagerTable[4].DailyLineupPlayers[17], 0);
  EXPECT_EQ(p().directory->ManagerPlanTable[4].DailyLineupPlayersNovDec[3], 0);
  // Another team is untouched.
  EXPECT_EQ(DiskPlayer(51).PlayerTeamNumber, 3);
}

// A child stopped at every write of the command: the league folder is wholly as
// before or wholly as after.
TEST_F(HubCommands, DeleteAndReleaseAllAreOneCommit) {
  LaySchedule();
  const fs::path league = p().folders.ActiveLeagueFolder;
  const test::Folder start = test::Snapshot(league);
  int steps = 0;
  test::CheckEveryStop(
      league,
      [&] {
        // The team and both answers are set inside the function because a run of the command uses
        // them up, and the function must be able to run from the start for each stop.
        p().working->CurrentTeam = 3;
        t.prompts().ExpectMessage("Delete Town3?", PromptAnswer::Yes);
        t.prompts().ExpectMessage("Please Confirm! Delete Town3?", PromptAnswer::Yes);
        HubDeleteTeam(p());
      },
      &steps, 5);
  // Guards against an empty check: with too few writes there would be hardly a stop to test.
  EXPECT_GT(steps, 3);
  // Puts the files back so that the release starts from the same league as the deletion did.
  test::Restore(league, start);
  steps = 0;
  test::CheckEveryStop(
      league,
      [&] {
        p().working->CurrentTeam = 5;
        t.prompts().ExpectMessage("Release all players?", PromptAnswer::Yes);
        t.prompts().ExpectMessage("Please confirm..Release all players?", PromptAnswer::Yes);
        HubReleaseAllPlayers(p(), screen);
      },
      &steps, 5);
  EXPECT_GT(steps, 3);
}

TEST_F(HubCommands, NamesAndChecksAreSaved) {
  LoadAddressBook(p());
  // League and division numbers count from 1 while the saved names count from 0: league 2 goes to
  // entry 1 and division 11 to entry 10. The view's LeagueNames counts from 1 again. Blanks around
  // a name are dropped.
  SetLeagueName(p(), 2, "  Western League  ");
  SetDivisionName(p(), 11, " Pacific ");
  SetLeagueDisplayName(p(), " Test League ");
  // Loads the rules again, so the names compared below come from the file.
  LoadLeagueRules(p());
  EXPECT_EQ(std::string(TrimmedView(p().rules->LeagueRules.LeagueNames[1])), "Western League");
  EXPECT_EQ(std::string(TrimmedView(p().rules->LeagueRules.DivisionNames[10])), "Pacific");
  TeamHubView v = BuildTeamList(p());
  EXPECT_EQ(v.LeagueDisplayName, "Test League");
  EXPECT_EQ(v.LeagueNames[2], "Western League");

  SetRostersOpeningScreen(p(), true);
  EXPECT_TRUE(OpeningScreenChecked(p()));
  SetRostersOpeningScreen(p(), false);
  EXPECT_FALSE(OpeningScreenChecked(p()));
  p().settings->record.Set(setting::StartUpScreen, 1);
  SetRostersOpeningScreen(p(), false);  // only a 2 is taken back
  EXPECT_EQ(p().settings->record.Get(setting::StartUpScreen), 1);
}

TEST_F(HubCommands, OpeningARosterSettlesItsDate) {
  LaySchedule();
  p().directory->ManagerTable[4].DisplayDateMonth = 0;
  // The cleared date is written to the file too, so it stays unset if the manager records are read
  // again while the roster opens.
  WriteManagerRecords(p(), 4);
  p().working->CurrentTeam = 4;
  ASSERT_TRUE(PrepareOpenRoster(p()));
  EXPECT_EQ(p().working->SlotTeamNumber[1], 4);
  EXPECT_EQ(p().working->PlayerTable[1][1].PlayerTeamNumber, 4);
  // The earliest unplayed game of team 4 (April 20), not its played one (April 10).
  EXPECT_EQ(p().calendar->DisplayMonth, 4);
  // Team 4 has unplayed games on May 2 and April 20, in that order in the table, so the dates must
  // be compared and not just the first match taken.
  EXPECT_EQ(p().calendar->DisplayDay, 20);
  EXPECT_EQ(p().directory->ManagerTable[4].DisplayDateDay, 20);
  // A team without an unplayed game gives 0 for both month and day.
  EXPECT_EQ(FirstUnplayedGameDate(p(), 9), (std::pair<int, int>{0, 0}));
}

TEST_F(HubCommands, SwitchingToAMissingFolderChangesNothing) {
  const fs::path active = p().folders.ActiveLeagueFolder;
  // Joining an empty part adds a closing separator, the form in which these folders are kept in
  // the list.
  const std::string gone = (t.root() / "gone" / "").string();
  p().settings->RecentLeagueFolders = {active.string(), gone};
  const std::string text = gone + " is not available!";
  t.prompts().ExpectMessage(text);
  // The number is a place in the recent list, counted from 0, so 1 is the missing folder.
  EXPECT_FALSE(HubSwitchLeague(p(), 1));
  EXPECT_EQ(p().folders.ActiveLeagueFolder, active);
  // The missing folder stays in the list and can be chosen again later.
  EXPECT_EQ(p().settings->RecentLeagueFolders.size(), 2u);

  const fs::path other = t.root() / "drive" / "other";
  // The folder is created empty, which shows that switching needs no league files in it.
  fs::create_directories(other);
  p().settings->RecentLeagueFolders = {active.string(), other.string() + "/"};
  EXPECT_TRUE(HubSwitchLeague(p(), 1));
  // Both paths are normalized first, so a difference in spelling alone does not fail the test.
  EXPECT_EQ(fs::path(p().folders.ActiveLeagueFolder).lexically_normal(), (other / "").lexically_normal());
  // The folder switched to moves to the front of the list, and the view's recent text follows it.
  EXPECT_EQ(p().settings->RecentLeagueFolders.front(), other.string() + "/");
  TeamHubView v = BuildTeamList(p());
  EXPECT_EQ(v.RecentText, RecentFolderText(other.string() + "/"));
}

}  // namespace
}  // namespace bb

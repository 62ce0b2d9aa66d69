// The leaders and news tabs' tables.
#include "season/scheduled/leader_tables.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/numbers/random_source.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/game/posting_records.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"
#include "season/scheduled/scheduled_fixture.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// Checks how season leaders, team totals, news items and pictures become what the leaders and news
// tabs show. The value and player tables need no program and work on a record built in the test.
// TeamTables adds a test program, and Pictures extends it with photo and logo files whose sizes
// and types sit on both sides of the accepted limits. Its Player helper writes to the player file
// only, and LoadTable then fills the in-memory table from that file, which is why a leader lookup
// can miss a player written after the load.
TEST(LeaderTables, ValuesAsTheirCategoriesShowThem) {
  struct Case { int category, value; const char* text; };
  // Category 0 and 7 values are thousandths. Category 8 is stored as 10000 minus the hundredths,
  // so that a better figure is a larger number: 10000 - 9700 = 300 shows as 3.00. Category 11 is
  // divided by three with the remainder dropped, 200 giving 66.
  for (const Case& c : std::vector<Case>{{0, 345, ".345"}, {7, 1012, "1.012"}, {8, 9700, "3.00"}, {8, 10000, "0.00"},
                                         {11, 200, " 66"}, {1, 41, " 41"}, {12, 250, " 250"}})
    EXPECT_EQ(LeaderValueText(c.category, c.value), c.text) << c.category;
}

TEST(LeaderTables, PlayerTablesShowOnlyPositiveValues) {
  SeasonLeadersRecord r;
  // Ranks 1 to 3 get the values 9, 8 and 7. Ranks 4 and 5 keep the value 0, so their rows must
  // stay blank even though five rows are asked for.
  for (int rank = 1; rank <= 3; ++rank) {
    r.LeaderName[static_cast<std::size_t>(LeaderElement(1, rank))] = "Player " + std::to_string(rank);
    r.LeaderTeamCode[static_cast<std::size_t>(LeaderElement(1, rank))] = "ABC";
    r.LeaderValue[static_cast<std::size_t>(LeaderElement(1, rank))] = static_cast<std::int16_t>(10 - rank);
  }
  const LeaderTable t = PlayerLeaderTable(r, 1, "Home Runs", 1, 5, false);
  ASSERT_EQ(t.rows.size(), 5u);
  EXPECT_EQ(t.rows[0], (std::array<std::string, 3>{"Player 1", "ABC", " 9"}));
  EXPECT_EQ(t.rows[2][2], " 7");
  EXPECT_EQ(t.rows[3][0], "");
  // The mask replaces the names of filled rows only; a row without a leader stays blank rather
  // than showing stars.
  const LeaderTable masked = PlayerLeaderTable(r, 1, "Home Runs", 1, 5, true);
  EXPECT_EQ(masked.rows[1][0], "*******************");
  EXPECT_EQ(masked.rows[4][0], "");
}

// No team is in use after SetUp, so each test marks the teams it needs and the tables can't pick
// up others.
struct TeamTables : ::testing::Test {
  test::TestProgram t{5};
  Program& p = t.p();
  void SetUp() override { BuildStatLabels(p); }
};

TEST_F(TeamTables, BestTeamsWithTheirTies) {
  for (int team = 1; team <= 4; ++team) test::UseTeam(p, team);
  // Earned runs times 27 over outs gives the average: 5 * 27 / 270 = 0.50 for team 3 and 10 * 27 /
  // 270 = 1.00 for teams 1 and 2. Team 4 gets no outs and so has no average to rank.
  auto era = [&](int team, int er, int outs) {
    p.directory->TeamTable[static_cast<std::size_t>(team)].TeamPitchingTotals[1].EarnedRuns = static_cast<std::int16_t>(er);
    p.directory->TeamTable[static_cast<std::size_t>(team)].TeamPitchingTotals[1].OutsPitched = static_cast<std::int16_t>(outs);
  };
  era(1, 10, 270);
  era(2, 10, 270);
  era(3, 5, 270);
  const LeaderTable t = TeamLeaderTable(p, 14, "Team ERA", false);
  EXPECT_EQ(t.rows[0], (std::array<std::string, 3>{"City3", "", "0.50"}));
  EXPECT_EQ(t.rows[1][0], "City2");  // a tie goes to the higher team number
  EXPECT_EQ(t.rows[2][0], "City1");
  EXPECT_EQ(t.rows[3][0], "");       // only three teams have pitched
  // Team ERA of the leaders tab keeps what a row showed before.
  LeaderTable before = t;
  // Category 21 takes the table shown before as an extra argument. Only three teams can be ranked,
  // so row 3 is not written and keeps its old text, where category 14 leaves it blank.
  before.rows[3] = {"Old", "", "9.99"};
  EXPECT_EQ(TeamLeaderTable(p, 21, "Team ERA", false, &before).rows[3][0], "Old");

  auto scoring = [&](int team, int runs, int w, int l) {
    TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
    r.TeamRunTotals[1].RunsScored = static_cast<std::int16_t>(runs);
    r.ReplayWins = static_cast<std::int16_t>(w);
    r.ReplayLosses = static_cast<std::int16_t>(l);
  };
  // Runs per game: 50 / 10 = 5.0 for teams 1 and 2, whose different records do not matter for the
  // tie. Team 4 has played but scored nothing, so its 0.0 gets no row. Ties go the opposite way to
  // the earned run table.
  scoring(1, 50, 5, 5);
  scoring(2, 50, 6, 4);
  scoring(4, 0, 1, 0);
  const LeaderTable s = TeamLeaderTable(p, 5, "Team Scoring", false);
  EXPECT_EQ(s.rows[0], (std::array<std::string, 3>{"City1", "", "5.0"}));  // tie: the lower number
  EXPECT_EQ(s.rows[1][0], "City2");
  EXPECT_EQ(s.rows[2][0], "");  // a team needs a value above 0
}

TEST_F(TeamTables, RandomCaptionsComeFromTheScreensGenerator) {
  test::UseTeam(p, 1);
  RandomSource screen(9);
  // The game generator's draw count is taken before the tables are built and compared at the end.
  // A draw from it here would shift the random numbers of later games merely because someone
  // looked at the leaders.
  const std::uint64_t gameDraws = p.rng.DrawCount();
  // Captions are drawn at random, so one pass would prove little; twenty passes give a repeated
  // pitching caption or an unexpected batting caption a chance to appear.
  for (int k = 0; k < 20; ++k) {
    const auto pitching = PitchingLeaderTables(p, screen);
    ASSERT_EQ(pitching.size(), 7u);
    EXPECT_NE(pitching[4].caption, pitching[5].caption);
    const auto batting = BattingLeaderTables(p, screen);
    EXPECT_TRUE(batting[4].caption == "Stolen Bases" || batting[4].caption == "Doubles" ||
                batting[4].caption == "Triples" || batting[4].caption == "Runs");
  }
  EXPECT_EQ(p.rng.DrawCount(), gameDraws);
}

TEST_F(TeamTables, NewsOnOrBeforeTheCalendarsDateNewestFirst) {
  test::UseTeam(p, 1);
  CalendarState& c = *p.calendar;
  // Slot 0 is an empty filler, which makes item numbers start at 1 and leaves 0 free to mean no
  // item.
  c.NewsTable.assign(1, Bytes{});
  for (int n = 1; n <= 16; ++n) {
    NewsItemRecord item;
    item.NewsMonth = 5;
    item.NewsDay = static_cast<std::uint8_t>(n);
    item.NewsTeamNumber = 1;
    item.NewsText = "Item " + std::to_string(n);
    Bytes b = EncodeNewsItem(item);
    // Each item is padded with zeros to the fixed slot length, since the encoded form may be
    // shorter.
    b.resize(kNewsSlotLength, 0);
    c.NewsTable.push_back(b);
  }
  c.NewsCount = 16;
  // Item 16 is dated after May 15 and is skipped. Items 15 down to 2 fill the fourteen slots, so
  // item 1 no longer fits.
  const auto slots = DisplayNews(p, 5, 15);
  ASSERT_EQ(slots.size(), 14u);
  EXPECT_EQ(slots[0].text, "Item 15");
  EXPECT_EQ(slots[0].headline, "May 15");
  EXPECT_EQ(slots[13].text, "Item 2");
  const auto early = DisplayNews(p, 5, 3);
  EXPECT_EQ(early[2].item, 1);
  // Only three items are dated up to May 3; the slots after them are still returned, with item
  // number 0.
  EXPECT_EQ(early[3].item, 0);
}

// Pictures in the user's folders: a picture's first bytes, padded to its size.
void PictureFile(const std::filesystem::path& file, std::initializer_list<std::uint8_t> head, std::size_t size) {
  Bytes b(head);
  b.resize(size, 0);
  WriteWholeFile(file, b);
}

struct Pictures : TeamTables {
  void SetUp() override {
    // The base class's setup is hidden by this override and has to be called by hand, or the
    // labels would not be built.
    TeamTables::SetUp();
    test::UseTeam(p, 1);
    p.directory->TeamTable[1].HomeForeColor = 0x00FF00;
    p.directory->TeamTable[1].HomeBackColor = 0x000080;
    const auto photos = t.league() / "photos", logos = t.league() / "logos";
    std::filesystem::create_directories(photos);
    std::filesystem::create_directories(logos);
    p.settings->PlayerPhotoFolder = photos;
    p.settings->TeamLogoFolder = logos;
    // The files come in pairs around a limit: photos of 60 and 50 bytes, logos of 21 and 20. The
    // others are long enough, so that only their type or name can rule them out.
    PictureFile(photos / "ace.jpg", {0xFF, 0xD8, 0xFF, 0xE0}, 60);
    PictureFile(photos / "small.jpg", {0xFF, 0xD8, 0xFF, 0xE0}, 50);
    PictureFile(photos / "meta.wmf", {0xD7, 0xCD, 0xC6, 0x9A}, 60);
    PictureFile(photos / "odd_.jpg", {0xFF, 0xD8, 0xFF, 0xE0}, 60);
    PictureFile(logos / "logo.bmp", {'B', 'M', 0, 0}, 21);
    PictureFile(logos / "tiny.bmp", {'B', 'M', 0, 0}, 20);
    PictureFile(logos / "logo.gif", {'G', 'I', 'F', '8'}, 60);
  }
  // A player of the league file: a batter with replay at-bats or a pitcher with
  // replay outs (neither when `played` is false).
  void Player(int n, const std::string& last, bool pitcher, char hand, const std::string& photo, int team = 1,
              bool played = true) {
    PlayerRecord r;
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.FirstName = "Al";
    r.LastName = last;
    // Both hands are set alike, so the expected figure does not depend on whether batting or
    // throwing is consulted.
    r.Bats = r.Throws = hand;
    r.PlayerTeamNumber = static_cast<std::uint8_t>(team);
    r.PhotoFile = photo;
    if (played && pitcher) r.PitchingTotals[1].OutsPitched = 30;
    if (played && !pitcher) BlockLine(r.SplitBattingLines, 1, 2).AtBats = 12;
    // These totals lean the same way as the replay lines: a pitcher has 5 at-bats and 600 batters
    // faced, a batter 400 and none. They are set even for a player who has not played in the
    // replay.
    r.CombinedBattingLine.AtBats = static_cast<std::int16_t>(pitcher ? 5 : 400);
    r.PitchingTotals[0].BattersFaced = static_cast<std::int16_t>(pitcher ? 600 : 0);
    WritePlayerRecord(p, r);
  }
  void LoadTable() { FillLeaguePlayerTable(p, ReadPlayerFileImage(p.LeagueFile(kPlayerFileName))); }
};

TEST_F(Pictures, ALeadersPictureIsHisPhotoOrTheGenericFigureOfHisHand) {
  Player(1, "Photo", false, 'R', "ace.jpg");
  Player(2, "Small", false, 'R', "small.jpg");
  Player(3, "Meta", true, 'L', "meta.wmf");
  Player(4, "Odd", true, 'R', "odd_.jpg");
  Player(5, "Away", false, 'S', "none.jpg", 90);
  Player(6, "Idle", false, 'R', "ace.jpg", 1, false);
  LoadTable();
  using Shows = SchedulePicture::Shows;
  struct Case {
    const char* name;
    bool pitcher;
    Shows shows;
    bool left;
    const char* caption;
  } cases[] = {
      {"Al Photo", false, Shows::File, false, "Photo\rCity1"},
      {"Al Small", false, Shows::Generic, false, "Small\rCity1"},  // 50 bytes is too short
      {"Al Meta", true, Shows::Generic, true, "Meta\rCity1"},      // a metafile is not shown
      {"Al Odd", true, Shows::Generic, false, "Odd\rCity1"},
      {"Al Away", false, Shows::Generic, true, "Away"},             // no league team: name only
      {"Al Idle", false, Shows::Generic, true, ""},                 // no at-bats: not found
      {"Al Photo", true, Shows::Generic, true, ""},                 // a batter is no pitching leader
  };
  // The name is passed with blanks around it, as a table cell might hold it, and must still be
  // found. A name that isn't found gives the left-handed generic figure and an empty caption.
  for (const Case& c : cases) {
    const LeaderPictureView v = LeaderPictureOf(p, c.pitcher, std::string("  ") + c.name + " ");
    EXPECT_EQ(v.picture.shows, c.shows) << c.name;
    EXPECT_EQ(v.picture.pitcher, c.pitcher) << c.name;
    EXPECT_EQ(v.picture.leftHanded, c.left) << c.name;
    EXPECT_EQ(v.caption, c.caption) << c.name;
    EXPECT_FALSE(v.keepCaption);
  }
  const LeaderPictureView photo = LeaderPictureOf(p, false, "Al Photo");
  EXPECT_EQ(photo.picture.file.filename(), "ace.jpg");
  EXPECT_EQ(photo.tip, "  Al Photo  ");
  EXPECT_EQ(photo.foreColor, 0x00FF00);
  EXPECT_EQ(photo.backColor, 0x000080);
  // Team 90 is not in use, so the colours fall back to white on black instead of coming from a
  // team record.
  const LeaderPictureView away = LeaderPictureOf(p, false, "Al Away");
  EXPECT_EQ(away.foreColor, 0xFFFFFF);
  EXPECT_EQ(away.backColor, 0);

  // A batter not found reads the player file afresh for the next look.
  Player(7, "Late", false, 'R', "ace.jpg");
  // Player 7 was written after the table was loaded, so the first lookup misses and shows the
  // generic figure. That miss reloads the table, and the same call then finds him.
  EXPECT_EQ(LeaderPictureOf(p, false, "Al Late").picture.shows, Shows::Generic);
  EXPECT_EQ(LeaderPictureOf(p, false, "Al Late").picture.shows, Shows::File);
  // The ticker hides the picture and leaves the caption as it was.
  p.rules->LeagueRules.TenMinuteTicker = 1;
  const LeaderPictureView masked = LeaderPictureOf(p, false, "Al Photo");
  EXPECT_EQ(masked.picture.shows, Shows::Nothing);
  // The empty caption of a masked view must not be taken over by the caller; this flag tells it to
  // leave the old one.
  EXPECT_TRUE(masked.keepCaption);
}

TEST_F(Pictures, ANewsItemShowsItsTeamsLogoOrItsPlayer) {
  Player(1, "Photo", false, 'R', "ace.jpg");
  Player(2, "Lefty", false, 'L', "none.jpg");
  Player(3, "Arm", true, 'R', "odd_.jpg");
  Player(4, "Metaarm", true, 'L', "meta.wmf");
  using Shows = SchedulePicture::Shows;
  struct Case {
    const char* what;
    char kind;
    int team, player;
    const char* logo;
    Shows shows;
    bool pitcher, left;
    const char* file;
  } cases[] = {
      {"a team's logo of 21 bytes", 'T', 1, 0, "logo.bmp", Shows::File, false, false, "logo.bmp"},
      {"a logo of 20 bytes", 'T', 1, 0, "tiny.bmp", Shows::Nothing, false, false, ""},
      {"a GIF logo", 'T', 1, 0, "logo.gif", Shows::Nothing, false, false, ""},
      {"a player's photo", 'P', 1, 1, "", Shows::File, false, false, "ace.jpg"},
      {"a left-handed batter without a photo", 'P', 1, 2, "", Shows::Generic, false, true, ""},
      {"a right-handed pitcher whose photo name ends in an underscore", 'P', 1, 3, "", Shows::Generic, true, false, ""},
      {"a metafile photo is shown", 'P', 1, 4, "", Shows::File, false, false, "meta.wmf"},
      {"a player item without a player", 'P', 1, 0, "", Shows::Nothing, false, false, ""},
  };
  for (const Case& c : cases) {
    // Set for each case, so a player case has no team logo to fall back on and a logo from the
    // case before can't leak in.
    p.directory->TeamTable[1].TeamLogoFile = c.logo;
    NewsItemRecord item;
    item.NewsKind = c.kind;
    item.NewsTeamNumber = static_cast<std::uint8_t>(c.team);
    item.NewsPlayerNumber = static_cast<std::int16_t>(c.player);
    // LoadTable is not called in this test: the news picture is found from the player number with
    // only the player file written.
    const SchedulePicture v = NewsPictureOf(p, item);
    EXPECT_EQ(v.shows, c.shows) << c.what;
    EXPECT_EQ(v.file.filename().string(), c.file) << c.what;
    // The share depends on the kind of item and not on whether a picture was found: a team item
    // gives 0.66 even when it shows nothing.
    EXPECT_DOUBLE_EQ(v.heightShare, c.kind == 'T' ? 0.66 : 1.0) << c.what;
    // The figure flags matter only when a generic figure is drawn. The metafile case has a
    // left-handed pitcher but lists false for both, and those values go unchecked.
    if (c.shows == Shows::Generic) {
      EXPECT_EQ(v.pitcher, c.pitcher) << c.what;
      EXPECT_EQ(v.leftHanded, c.left) << c.what;
    }
  }
}

}  // namespace
}  // namespace bb

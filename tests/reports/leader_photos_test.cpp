// The leaders' photo choice: own photo files that pass or fail the picture test,
// the generic figure by tab, hand and most-played position, captions and heights by
// slot, team colours against combined entries, the slots that stay hidden, and
// nothing at all while printing or hidden; then the slots the boards' display fills.
#include "reports/leaders/leader_photos.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "reports/leaders/leader_board_display.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Builds a small league in memory plus a folder of photo files, then checks which picture,
// caption, label height and colours a leader gets. Tests add players through the helpers, which
// return record numbers, and pass a number with a tab, slot and award to the chooser. The player
// table and the combined-entry texts are parallel, so both must grow together or a player would be
// read with another's team text. The last fixture test hands the same chooser to the board display
// and records which slots ask for a photo. The picture-fitting test is pure arithmetic and needs
// no league.
class LeaderPhotosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both tables begin with a blank entry 0, so no added player gets number 0, the value that
    // unfilled places hold in the display test.
    p.working->LeaguePlayerTable.assign(1, PlayerRecord{});
    p.reports->ComboTeamsText.assign(1, std::string());
    // Team 201 is left out of use yet still has a name and colours, because a player on it must
    // get both. All three share one season, so captions carry no year until a test changes one.
    for (int team : {1, 2, 201}) {
      TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
      t.TeamInUse = team <= 2 ? 1 : 0;
      // The blank after NYA is deliberate: the captions expected below have none, so padding must
      // be trimmed.
      t.TeamAbbreviation = team == 1 ? "NYA " : team == 2 ? "BOS" : "ALL";
      t.TeamSeasonYear = 1985;
      // The product is taken before the remainder, giving each team a background of its own:
      // 0x112233 for team 1, 0x224466 for team 2. A caption coloured from the wrong team therefore
      // fails.
      t.HomeBackColor = 0x112233 * team % 0xFFFFFF;
      t.HomeForeColor = 0x010101 * team;
    }
    folder = t.root() / "photos";
    std::filesystem::create_directories(folder);
    p.settings->PlayerPhotoFolder = folder;
  }

  // Returns the index of the new record, not a reference, since a later push_back may move the
  // table. The surname is padded with three blanks that must not reach the caption.
  int Add(const std::string& last, int team, char bats, char throws, const std::string& photo = "",
          const std::string& combo = "") {
    PlayerRecord r;
    r.LastName = last + "   ";
    r.Bats = bats;
    r.Throws = throws;
    r.StatYear = 1985;
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    r.PhotoFile = photo;
    p.working->LeaguePlayerTable.push_back(r);
    p.reports->ComboTeamsText.push_back(combo);
    return static_cast<int>(p.working->LeaguePlayerTable.size()) - 1;
  }
  PlayerRecord& Player(int n) { return p.working->LeaguePlayerTable[static_cast<std::size_t>(n)]; }
  void Games(int n, int position, int games) {
    // Games go into the real-statistics set, one count per position; the count is stored in a
    // byte, so it must stay within 255.
    Player(n).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition =
        static_cast<std::uint8_t>(games);
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    // Binary mode keeps the bytes exactly as given, and the temporary stream closes at the end of
    // the statement, so the file is complete before a test looks for it.
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }

  // Asks for a label height of 500, a value the caption test can tell apart from the fixed height
  // of one-line captions. Printing and window visibility keep their defaults, under which a photo
  // is chosen.
  LeaderPhoto Choose(int record, LeaderTab tab, int slot, AwardPhotoKind award = AwardPhotoKind::None) {
    LeaderPhotoRequest q;
    q.tab = tab;
    q.slot = slot;
    q.award = award;
    q.labelHeight = 500;
    return ChooseLeaderPhoto(p, record, q);
  }

  test::TestProgram t;
  // Bound to the program inside t, so t must be declared first.
  Program& p = t.p();
  std::filesystem::path folder;
};

// Builds the expected picture for a whole-value comparison; the fields not set here stay at their
// defaults.
PictureSource Figure(const char* role, bool mirrored) {
  PictureSource s;
  s.kind = PictureSource::Kind::Generic;
  s.generic = role;
  s.mirrored = mirrored;
  return s;
}

TEST_F(LeaderPhotosTest, GenericFigureByTabHandAndPosition) {
  const int leftBat = Add("Lefty", 1, 'L', 'R');
  const int switchBat = Add("Switch", 1, 'S', 'L');
  // With no games at any position he counts as a pitcher on the fielding tab, mirrored because he
  // throws left.
  const int noGames = Add("Bench", 1, 'R', 'L');
  const int catcher = Add("Catch", 1, 'R', 'R');
  Games(catcher, 2, 40);
  Games(catcher, 3, 10);
  // Equal games at 6 and 8 go to the lower position: he is expected as a fielder, not an
  // outfielder.
  const int tie = Add("Tie", 1, 'L', 'L');
  Games(tie, 6, 30);
  Games(tie, 8, 30);
  // The most-played position decides, not the first one with games: 50 at position 9 outweigh 5 at
  // position 3.
  const int outfield = Add("Field", 1, 'R', 'L');
  Games(outfield, 3, 5);
  Games(outfield, 9, 50);
  const int first = Add("First", 1, 'R', 'R');
  Games(first, 3, 70);
  Games(first, 1, 2);

  // Batting tabs mirror by the batting hand, the others by the throwing hand, so a left-handed
  // batter who throws right is mirrored only as a batter. A switch hitter is not mirrored. The Cy
  // Young award asks for the pitcher figure even for an outfielder, while the MVP award goes by
  // position.
  struct Case {
    int record;
    LeaderTab tab;
    AwardPhotoKind award;
    PictureSource want;
  } cases[] = {
      {leftBat, LeaderTab::Batting, AwardPhotoKind::None, Figure("batter", true)},
      {leftBat, LeaderTab::BattingPlus, AwardPhotoKind::None, Figure("batter", true)},
      {switchBat, LeaderTab::Batting, AwardPhotoKind::None, Figure("batter", false)},
      {switchBat, LeaderTab::Pitching, AwardPhotoKind::None, Figure("pitcher", true)},
      {leftBat, LeaderTab::PitchingPlus, AwardPhotoKind::None, Figure("pitcher", false)},
      {noGames, LeaderTab::Fielding, AwardPhotoKind::None, Figure("pitcher", true)},
      {catcher, LeaderTab::Fielding, AwardPhotoKind::None, Figure("catcher", false)},
      {tie, LeaderTab::Fielding, AwardPhotoKind::None, Figure("fielder", true)},
      {outfield, LeaderTab::Fielding, AwardPhotoKind::None, Figure("outfielder", true)},
      {first, LeaderTab::Fielding, AwardPhotoKind::None, Figure("firstbaseman", false)},
      {catcher, LeaderTab::Mvp, AwardPhotoKind::Mvp, Figure("catcher", false)},
      {outfield, LeaderTab::Mvp, AwardPhotoKind::CyYoung, Figure("pitcher", true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Player(c.record).LastName + " tab " + std::to_string(static_cast<int>(c.tab)));
    const LeaderPhoto photo = Choose(c.record, c.tab, 0, c.award);
    EXPECT_TRUE(photo.filled);
    EXPECT_EQ(photo.picture, c.want);
  }
}

TEST_F(LeaderPhotosTest, OwnPhotoOnlyWhenItPassesThePictureTest) {
  // Apart from its four leading bytes this file holds the same filler as the next one, so the
  // choice must rest on content and not on the extension.
  WriteFile("smith.jpg", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(40, 'x'));
  WriteFile("fakepic.jpg", std::string(40, 'x'));
  // The stored name is in capitals with a trailing blank while the file is lower case; the match
  // must survive both.
  const int own = Add("Smith", 1, 'L', 'L', "SMITH.JPG ");
  const int fake = Add("Fake", 1, 'L', 'L', "fakepic.jpg");
  const int missing = Add("Gone", 1, 'L', 'L', "gone01.jpg");
  const int blank = Add("Blank", 1, 'L', 'L', "");

  for (LeaderTab tab : {LeaderTab::Batting, LeaderTab::Fielding}) {
    const LeaderPhoto photo = Choose(own, tab, 0);
    EXPECT_EQ(photo.picture.kind, PictureSource::Kind::File);
    EXPECT_EQ(std::filesystem::path(photo.picture.file).filename(), "smith.jpg");
  }
  // A file that fails the test, a file that does not exist and an empty name all end at the same
  // figure, without an error.
  for (int record : {fake, missing, blank}) {
    EXPECT_EQ(Choose(record, LeaderTab::Batting, 0).picture, Figure("batter", true)) << Player(record).LastName;
  }
  // A file that passes the test but could not be loaded: his generic figure.
  LeaderPhotoRequest unreadable;
  unreadable.tab = LeaderTab::Batting;
  unreadable.labelHeight = 300;
  unreadable.ownPhotoUnreadable = true;
  const LeaderPhoto fallback = ChooseLeaderPhoto(p, own, unreadable);
  EXPECT_TRUE(fallback.filled && fallback.visible);
  EXPECT_EQ(fallback.picture, Figure("batter", true));
  // A folder that is gone only leads to generic figures.
  p.settings->PlayerPhotoFolder = folder / "nowhere";
  EXPECT_EQ(Choose(own, LeaderTab::Pitching, 0).picture, Figure("pitcher", true));
}

TEST(LeaderPhotoFit, PicturesKeepTheirAspectRatioInTheirSlot) {
  const TwipRect slot{100, 200, 600, 900};
  struct Case {
    int w, h;
    TwipRect fit;
  } cases[] = {
      {200, 300, {100, 200, 600, 900}},  // the slot's own shape
      {400, 300, {100, 650, 600, 450}},  // wider: as wide as the slot, on its bottom edge
      {100, 300, {250, 200, 300, 900}},  // narrower: as tall as the slot, centred
      {0, 300, slot},                    // size not known
      {200, -1, slot},
  };
  // Worked cases: 400x300 scales by 600/400 = 1.5 to a height of 450, and its top moves to 200 +
  // 900 - 450 = 650. 100x300 scales by 900/300 = 3 to a width of 300, and its left moves to 100 +
  // (600 - 300) / 2 = 250. A zero or negative size returns the slot unchanged, which also avoids
  // dividing by it.
  for (const Case& c : cases) {
    const TwipRect fit = FitPictureRect(slot, c.w, c.h);
    EXPECT_EQ(fit.left, c.fit.left) << c.w << "x" << c.h;
    EXPECT_EQ(fit.top, c.fit.top) << c.w << "x" << c.h;
    EXPECT_EQ(fit.width, c.fit.width) << c.w << "x" << c.h;
    EXPECT_EQ(fit.height, c.fit.height) << c.w << "x" << c.h;
  }
}

TEST_F(LeaderPhotosTest, CaptionsHeightsAndColours) {
  const int yankee = Add("Mattingly", 1, 'L', 'L');
  // Team 777 is not among the teams set up, so caption and colours have to come from the combined
  // text, whose leading dashes are dropped.
  const int combo = Add("Traded", 777, 'R', 'R', "", "----NYA/BOS");
  const int allStar = Add("Star", 201, 'R', 'R');
  const TeamRecord& ny = p.directory->TeamTable[1];

  struct Case {
    LeaderTab tab;
    int slot;
    AwardPhotoKind award;
    bool twoLines;
  } cases[] = {
      {LeaderTab::Batting, 0, AwardPhotoKind::None, true},   {LeaderTab::Batting, 7, AwardPhotoKind::None, true},
      {LeaderTab::Batting, 9, AwardPhotoKind::None, false},  {LeaderTab::Pitching, 7, AwardPhotoKind::None, true},
      {LeaderTab::Fielding, 3, AwardPhotoKind::None, true},  {LeaderTab::Fielding, 8, AwardPhotoKind::None, false},
      {LeaderTab::BattingPlus, 30, AwardPhotoKind::None, false}, {LeaderTab::PitchingPlus, 5, AwardPhotoKind::None, false},
      {LeaderTab::Mvp, 14, AwardPhotoKind::Mvp, true},       {LeaderTab::Mvp, 0, AwardPhotoKind::CyYoung, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("tab " + std::to_string(static_cast<int>(c.tab)) + " slot " + std::to_string(c.slot));
    const LeaderPhoto photo = Choose(yankee, c.tab, c.slot, c.award);
    ASSERT_TRUE(photo.filled);
    const std::vector<std::string> want =
        c.twoLines ? std::vector<std::string>{"Mattingly", "NYA"} : std::vector<std::string>{"Mattingly"};
    EXPECT_EQ(photo.captionLines, want);
    // A two-line caption takes the requested height; a one-line caption is 240 whatever was asked.
    EXPECT_EQ(photo.labelHeight, c.twoLines ? 500 : 240);
    EXPECT_EQ(photo.backColor, ny.HomeBackColor);
    EXPECT_EQ(photo.foreColor, ny.HomeForeColor);
  }

  const LeaderPhoto traded = Choose(combo, LeaderTab::Batting, 0);
  EXPECT_EQ(traded.captionLines, (std::vector<std::string>{"Traded", "NYA/BOS"}));
  // A combined entry belongs to no single team, so it gets white text on black.
  EXPECT_EQ(traded.backColor, 0);
  EXPECT_EQ(traded.foreColor, 0xFFFFFF);
  const LeaderPhoto star = Choose(allStar, LeaderTab::Batting, 0);
  EXPECT_EQ(star.captionLines, (std::vector<std::string>{"Star", "ALL"}));
  EXPECT_EQ(star.backColor, p.directory->TeamTable[201].HomeBackColor);

  // A league of mixed seasons shows the year before the team.
  p.rules->LeagueRules.DisplayTeamYearOnStandings = 1;
  // The changed team is not Mattingly's own: the year appears because seasons differ across the
  // league, not because of his team.
  p.directory->TeamTable[2].TeamSeasonYear = 1927;
  EXPECT_EQ(Choose(yankee, LeaderTab::Batting, 2).captionLines, (std::vector<std::string>{"Mattingly", "1985 NYA"}));
  // Slots with a one-line caption have no team line, so the year does not appear there either.
  EXPECT_EQ(Choose(yankee, LeaderTab::Batting, 12).captionLines, (std::vector<std::string>{"Mattingly"}));
  // The rule is still switched on here, so this shows that the setting alone does not bring the
  // year back once all seasons agree.
  p.directory->TeamTable[2].TeamSeasonYear = 1985;
  EXPECT_EQ(Choose(yankee, LeaderTab::Batting, 2).captionLines, (std::vector<std::string>{"Mattingly", "NYA"}));
}

TEST_F(LeaderPhotosTest, VisibilityBySlotAndNothingWhilePrintingOrHidden) {
  const int n = Add("Boggs", 2, 'L', 'R');
  // Filled and visible are separate results. Batting slot 21 and plus-tab slot 11 are chosen in
  // full but kept hidden, whereas award slot 15, an award tab without an award and the custom tab
  // get nothing at all.
  struct Case {
    LeaderTab tab;
    int slot;
    AwardPhotoKind award;
    bool filled, visible;
  } cases[] = {
      {LeaderTab::Batting, 20, AwardPhotoKind::None, true, true},
      {LeaderTab::Batting, 21, AwardPhotoKind::None, true, false},
      {LeaderTab::Pitching, 21, AwardPhotoKind::None, true, false},
      {LeaderTab::BattingPlus, 11, AwardPhotoKind::None, true, false},
      {LeaderTab::BattingPlus, 12, AwardPhotoKind::None, true, true},
      {LeaderTab::PitchingPlus, 11, AwardPhotoKind::None, true, false},
      {LeaderTab::Fielding, 60, AwardPhotoKind::None, true, true},
      {LeaderTab::Mvp, 14, AwardPhotoKind::CyYoung, true, true},
      {LeaderTab::Mvp, 15, AwardPhotoKind::Mvp, false, false},
      {LeaderTab::Mvp, 3, AwardPhotoKind::None, false, false},
      {LeaderTab::Custom, 0, AwardPhotoKind::None, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("tab " + std::to_string(static_cast<int>(c.tab)) + " slot " + std::to_string(c.slot));
    const LeaderPhoto photo = Choose(n, c.tab, c.slot, c.award);
    EXPECT_EQ(photo.filled, c.filled);
    EXPECT_EQ(photo.visible, c.visible);
    EXPECT_EQ(photo.captionLines.empty(), !c.filled);
  }
  LeaderPhotoRequest q;
  q.printing = true;
  EXPECT_FALSE(ChooseLeaderPhoto(p, n, q).filled);
  q.printing = false;
  q.windowVisible = false;
  EXPECT_FALSE(ChooseLeaderPhoto(p, n, q).filled);
  q.windowVisible = true;
  // Confirms that the two refusals above came from the flags and not from the rest of the request.
  EXPECT_TRUE(ChooseLeaderPhoto(p, n, q).filled);
  // Only records 0 and 1 exist, so a number beyond the table must give an empty result rather than
  // a read out of range.
  EXPECT_FALSE(ChooseLeaderPhoto(p, 99, q).filled);
}

TEST_F(LeaderPhotosTest, DisplayFillsTheSlotsOfTheShownBoards) {
  LeaderBoardSet boards;
  const int a = Add("Alpha", 1, 'R', 'R');
  const int b = Add("Beta", 2, 'L', 'L');
  // Main leaders keep their index as slot, while secondary board k uses slot k + 9: board 0 goes
  // to slot 9 and board 20 to slot 29.
  boards.mainLeaders[0] = a;
  boards.mainLeaders[1] = b;
  boards.subLeaders[0] = b;    // a batting-tab board
  boards.subLeaders[20] = a;   // a "+" tab board
  boards.main.lines = {"heading", "line"};
  for (auto& sub : boards.subs) sub.lines = {"heading"};
  DisplayList list;
  list.SetCanvas(18000, 11000);
  std::vector<std::pair<int, int>> asked;
  // Logs each request before answering it, so the test can check both which slots ask and in what
  // order.
  const LeaderPhotoChooser chooser = [&](int slot, int record, int labelHeight) {
    asked.emplace_back(slot, record);
    LeaderPhotoRequest q;
    q.tab = LeaderTab::Batting;
    q.slot = slot;
    q.labelHeight = labelHeight;
    return ChooseLeaderPhoto(p, record, q);
  };
  ShowLeaderBoardTab(list, LeaderTab::Batting, boards, LeaderBoardLook{}, LeaderBoardScroll{}, chooser);
  // Places without a leader never reach the chooser, and board 20 is not asked for because it
  // belongs to the other tab.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, a}, {1, b}, {9, b}}));
  const DisplayItem* label = list.Find("BatterLeaderLabel", 1);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->visible);
  // The caption lines are joined by a line break into one label text.
  EXPECT_EQ(label->caption, "Beta\nBOS");
  EXPECT_EQ(label->backColor, p.directory->TeamTable[2].HomeBackColor);
  const DisplayItem* photo = list.Find("BatterLeaderImage", 9);
  ASSERT_NE(photo, nullptr);
  EXPECT_TRUE(photo->visible);
  EXPECT_EQ(photo->picture, Figure("batter", true));
  // An empty place may have no item or a hidden one; the null test comes first so that either
  // passes.
  EXPECT_FALSE(list.Find("BatterLeaderImage", 2) != nullptr && list.Find("BatterLeaderImage", 2)->visible);

  // The log accumulates across calls, so it is emptied to leave only the second tab's requests.
  asked.clear();
  ShowLeaderBoardTab(list, LeaderTab::BattingPlus, boards, LeaderBoardLook{}, LeaderBoardScroll{}, chooser);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{29, a}}));
  // Without a chooser every slot stays hidden.
  ShowLeaderBoardTab(list, LeaderTab::Batting, boards, LeaderBoardLook{}, LeaderBoardScroll{});
  // Slot 0 still has its leader in the boards, so it is the absent chooser that hides the image.
  EXPECT_FALSE(list.Find("BatterLeaderImage", 0)->visible);
}

}  // namespace
}  // namespace bb

/*
 * Checks how a roster row becomes a picked player and what is then built from the pick: the drag
 * panel with its caption and picture, the note editor and the typed note. Text from a row goes
 * through RowPlayerIndex to PickPlayer, which records the index both in the screen state and in
 * the working set's RosterIndex. The caption and panel functions take an index directly, while the
 * note functions need a pick made beforehand. The tests work mostly on player 4 of slot 1, and a
 * last one covers storing the display date.
 */
#include "roster/moves/roster_pick.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "roster/roster_screen_state.h"
#include "store/settings/text_tables.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

class RosterPick : public ::testing::Test {
 protected:
  // Slot and team number differ on purpose: players are found under slot 1, while colours and
  // manager data are found under team 7. The names carry trailing blanks, so the expected captions
  // also prove that they are trimmed.
  void SetUp() override {
    BuildStatLabels(p());
    w().TeamSlot = 1;
    w().CurrentTeam = 7;
    TeamRecord& t = p().directory->TeamTable[7];
    t.HomeBackColor = 0x112233;
    t.HomeForeColor = 0xFFFFFF;
    p().settings->PlayerPhotoFolder = t_.root() / "photos";
    fs::create_directories(p().settings->PlayerPhotoFolder);
    PlayerRecord& r = Player(4);
    r.FirstName = "Tom  ";
    r.LastName = "Barker ";
    r.Bats = 'L';
    r.Throws = 'R';
  }
  Program& p() { return t_.p(); }
  WorkingSet& w() { return *p().working; }
  PlayerRecord& Player(int k) { return w().PlayerTable[1][static_cast<std::size_t>(k)]; }
  // The count is narrowed to eight bits, so more than 255 games would wrap around.
  void Games(int k, int position, int games, int kind = kRealKind) {
    Player(k).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kind, position))].GamesAtPosition =
        static_cast<std::uint8_t>(games);
  }
  // The content is filler, since the tests depend on name and size. The folder has to exist
  // already, which SetUp sees to.
  void Photo(const std::string& name, std::size_t bytes) {
    std::FILE* f = std::fopen((p().settings->PlayerPhotoFolder / name).c_str(), "wb");
    for (std::size_t i = 0; i < bytes; ++i) std::fputc('x', f);
    std::fclose(f);
  }
  test::TestProgram t_;
  RosterScreenState s;
};

TEST_F(RosterPick, PicksByTheHiddenColumnAndDropsOnTheHeading) {
  EXPECT_EQ(RowPlayerIndex("17"), 17);
  EXPECT_EQ(RowPlayerIndex(" 5 "), 5);
  EXPECT_EQ(RowPlayerIndex("Name"), 0);
  EXPECT_EQ(RowPlayerIndex(""), 0);
  EXPECT_TRUE(PickPlayer(p(), s, 12));
  EXPECT_EQ(s.SelectedPlayerIndex, 12);
  EXPECT_EQ(w().RosterIndex, 12);
  // A heading is not a number, so it becomes index 0, and picking 0 clears the earlier pick of 12
  // and returns false.
  EXPECT_FALSE(PickPlayer(p(), s, RowPlayerIndex("#")));
  EXPECT_EQ(s.SelectedPlayerIndex, 0);
  EXPECT_FALSE(BuildDragPanel(p(), 0, 3000, 840).shown);
  EXPECT_FALSE(BuildDragPanel(p(), 101, 3000, 840).shown);
  EXPECT_TRUE(UsageMarked("Usage!"));
  EXPECT_FALSE(UsageMarked("IA"));
  EXPECT_EQ(PlayerMenuCaption(p(), 4), "Tom Barker");
}

// The primary position decides the caption: a later position wins only with
// strictly more games; none at all is the designated hitter with his batting line.
TEST_F(RosterPick, CaptionByPrimaryPosition) {
  // The caption adds both split lines: 57 + 30 hits in 200 + 100 at-bats is 87/300 = .290, with 9
  // + 3 home runs and 31 + 14 runs batted in.
  StatLine& vsRight = BlockLine(Player(4).SplitBattingLines, 2, kRealKind);
  vsRight.AtBats = 200;
  vsRight.BaseHits = 57;
  vsRight.HomeRuns = 9;
  vsRight.RunsBattedIn = 31;
  StatLine& vsLeft = BlockLine(Player(4).SplitBattingLines, 1, kRealKind);
  vsLeft.AtBats = 100;
  vsLeft.BaseHits = 30;
  vsLeft.HomeRuns = 3;
  vsLeft.RunsBattedIn = 14;
  EXPECT_EQ(PrimaryPosition(p(), 1, 4), 10);
  EXPECT_EQ(DragCaption(p(), 4), "DH Tom Barker (L)   .290  12 HR  45 RBI ");
  Games(4, 6, 40);
  Games(4, 8, 40);
  EXPECT_EQ(PrimaryPosition(p(), 1, 4), 6);
  Games(4, 8, 41);
  EXPECT_EQ(PrimaryPosition(p(), 1, 4), 8);
  EXPECT_EQ(DragCaption(p(), 4).substr(0, 16), "CF Tom Barker (L");
}

// A pitcher is shown with his won-lost record and earned run average, from the
// replay season where the league hides real statistics, and by his throwing hand.
TEST_F(RosterPick, PitcherCaptionFollowsTheHiddenRealStatsRule) {
  PlayerRecord& r = Player(4);
  Games(4, 1, 30);
  // Earned run average is runs times 27 over outs: 70 * 27 / 600 = 3.15 here, and 9 * 27 / 81 =
  // 3.00 for the replay line below. The totals are stored from zero, hence kind minus 1.
  r.PitchingTotals[kRealKind - 1].Wins = 14;
  r.PitchingTotals[kRealKind - 1].Losses = 9;
  r.PitchingTotals[kRealKind - 1].EarnedRuns = 70;
  r.PitchingTotals[kRealKind - 1].OutsPitched = 600;
  r.PitchingTotals[kReplayKind - 1].Wins = 3;
  r.PitchingTotals[kReplayKind - 1].Losses = 1;
  r.PitchingTotals[kReplayKind - 1].EarnedRuns = 9;
  r.PitchingTotals[kReplayKind - 1].OutsPitched = 81;
  EXPECT_EQ(DragCaption(p(), 4), "P Tom Barker (R)  14-9  3.15 ");
  p().rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  EXPECT_EQ(DragCaption(p(), 4), "P Tom Barker (R)  3-1  3.00 ");
}

// The photo is used only for a bare name with a picture ending, present in the photo
// folder and at least 11 bytes long; otherwise the generic figure of a batter or a
// pitcher by hand.
TEST_F(RosterPick, PhotoOrGenericFigure) {
  Photo("tb.jpg", 11);
  Photo("short.JPG", 10);
  Photo("tb.png", 500);
  // This file is present and large enough, so its size cannot be why the two cases naming it
  // through a path are turned down.
  Photo("sub.bmp", 500);
  struct Case {
    const char* file;
    bool photo;
  };
  const Case cases[] = {{"tb.jpg", true},        {"TB.JPG", true},       {"short.JPG", false}, {"tb.png", false},
                        {"photos/sub.bmp", false}, {"..\\sub.bmp", false}, {"missing.jpg", false}};
  PlayerRecord& r = Player(4);
  // At-bats make the generic figure a batter until batters faced are added at the end of the test.
  r.CombinedBattingLine.AtBats = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    r.PhotoFile = c.file;
    const DragPanel d = BuildDragPanel(p(), 4, 3000, 840);
    ASSERT_TRUE(d.shown);
    EXPECT_EQ(d.image == DragPanel::Image::Photo, c.photo);
    if (c.photo) {
      // "TB.JPG" must also find the file, and the panel reports the name as it is on disk.
      EXPECT_EQ(d.photo.filename().string(), "tb.jpg");
    }
    EXPECT_EQ(d.backColor, 0x112233);
    EXPECT_EQ(d.imageHeight, 840);
    // The layout is checked for photo and generic figure alike, so it must not depend on which is
    // used. With a picture 559 wide the label starts at 599 and the panel is 3500 + 200 - 589 =
    // 3111 wide.
    EXPECT_EQ(d.imageWidth, 559);
    EXPECT_EQ(d.labelWidth, 3500);
    EXPECT_EQ(d.labelLeft, 559 + 40);
    EXPECT_EQ(d.panelWidth, 3500 + 200 - (559 + 30));
  }
  r.PhotoFile = "";
  EXPECT_EQ(BuildDragPanel(p(), 4, 3000, 840).foreColor, 0xFFFFFF);
  // The caption stays readable on a team whose colours are alike.
  p().directory->TeamTable[7].HomeForeColor = 0;
  // With both colours 0 the text would vanish into the background, so white is expected in place
  // of the team's own colour.
  p().directory->TeamTable[7].HomeBackColor = 0;
  EXPECT_EQ(BuildDragPanel(p(), 4, 3000, 840).foreColor, 0xFFFFFF);
  EXPECT_EQ(BuildDragPanel(p(), 4, 3000, 840).generic, (GenericPictureChoice{GenericRole::Batter, true}));
  // The flag is true for a left-handed batter, but a switch hitter gets false. For a pitcher it
  // follows the throwing hand, as the last check shows.
  r.Bats = 'S';
  EXPECT_EQ(BuildDragPanel(p(), 4, 3000, 840).generic, (GenericPictureChoice{GenericRole::Batter, false}));
  // 300 batters faced against 300 at-bats is already enough to make him a pitcher.
  r.PitchingTotals[kRealKind - 1].BattersFaced = 300;
  r.Throws = 'L';
  EXPECT_EQ(BuildDragPanel(p(), 4, 3000, 840).generic, (GenericPictureChoice{GenericRole::Pitcher, true}));
}

TEST_F(RosterPick, NoteEditorAndTypedNotes) {
  w().PlayerExtraTable[1][4].PlayerNotes = "  MVP-1990   ";
  PickPlayer(p(), s, 4);
  NoteEditor e = NoteEditorForClick(p(), s, "Notes", 4);
  EXPECT_TRUE(e.shown);
  EXPECT_EQ(e.caption, "Tom Barker Notes");
  EXPECT_EQ(e.text, "MVP-1990");
  // The clicked row must be the picked player's, and the view must be "Notes"; failing either, no
  // editor appears.
  EXPECT_FALSE(NoteEditorForClick(p(), s, "Notes", 3).shown);
  EXPECT_FALSE(NoteEditorForClick(p(), s, "Bio", 4).shown);
  // 130 characters are accepted, but the record keeps the first 100.
  const std::string typed(130, 'n');
  EXPECT_TRUE(TypeNote(p(), typed));
  EXPECT_EQ(w().PlayerExtraTable[1][4].PlayerNotes, typed.substr(0, 100));
  // Only a picked player of a game slot takes a note.
  w().TeamSlot = 3;
  EXPECT_FALSE(TypeNote(p(), "x"));
  w().TeamSlot = 1;
  DropPick(p(), s);
  EXPECT_FALSE(NoteEditorForClick(p(), s, "Notes", 4).shown);
  EXPECT_FALSE(TypeNote(p(), "x"));
  // Both refused calls must leave the stored note untouched.
  EXPECT_EQ(w().PlayerExtraTable[1][4].PlayerNotes, typed.substr(0, 100));
}

// The date goes to the manager record of the current team, 7, not to the one numbered like the
// slot.
TEST_F(RosterPick, TheDisplayDateIsKeptForTheTeam) {
  p().calendar->DisplayMonth = 6;
  p().calendar->DisplayDay = 21;
  StoreDisplayDate(p());
  EXPECT_EQ(p().directory->ManagerTable[7].DisplayDateMonth, 6);
  EXPECT_EQ(p().directory->ManagerTable[7].DisplayDateDay, 21);
}

}  // namespace
}  // namespace bb

/*
 * Builds the leader panel's blocks with PanelFrame and checks where labels, borders and pictures
 * end up. A block runs in a fixed order: Reset, a starting CurrentTop, Heading, border start,
 * rows, border stop and Finish. The frame carries the running state between these calls: the next
 * top, the last label used, and the player and picture at hand. Labels and pictures live in the
 * page model and are reused by later paints, so the tests also check what is blanked or hidden.
 * Expected places are worked out from the panel widths set in SetUp and a label height of 232.
 */
#include "page/panel_frame.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "game/game_preferences.h"
#include "platform/grid/number_text.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Writes a file of exactly the given size that starts with the two bytes opening a JPEG; the rest
// is filler. The test for more than 2 keeps the unsigned subtraction from wrapping, and resize
// cuts the text down for sizes below 2.
void WriteJpeg(const std::filesystem::path& file, std::size_t size) {
  std::string bytes = "\xFF\xD8" + std::string(size > 2 ? size - 2 : 0, 'x');
  bytes.resize(size);
  std::ofstream(file, std::ios::binary) << bytes;
}

// A league of three players in memory: 1 of team 3 ("BOS"), 2 of team 5 ("NYY"), 3
// of team 3; photos and logos in folders of their own.
class PanelFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = program.p();
    p.settings->PlayerPhotoFolder = photos.path();
    p.settings->TeamLogoFolder = logos.path();
    auto& table = p.working->LeaguePlayerTable;
    // Row 0 is unused, so a player's number is also his row.
    table.assign(4, PlayerRecord{});
    const char* last[] = {"", "Adams", "Baker", "Clark"};
    const int team[] = {0, 3, 5, 3};
    for (int i = 1; i <= 3; ++i) {
      table[static_cast<std::size_t>(i)].LastName = last[i];
      table[static_cast<std::size_t>(i)].FirstName = "Al";
      table[static_cast<std::size_t>(i)].PlayerTeamNumber = static_cast<std::int16_t>(team[i]);
      // No such file is written, so a player has no photo of his own unless a test gives him one.
      table[static_cast<std::size_t>(i)].PhotoFile = "none.jpg";
    }
    // Runs parallel to the player table; an empty text means the player has no combined teams.
    p.reports->ComboTeamsText.assign(4, "");
    auto& teams = p.directory->TeamTable;
    teams[3].TeamAbbreviation = "BOS";
    teams[3].TeamCity = "Boston";
    teams[3].HomeBackColor = 0x0000FF;
    teams[3].HomeForeColor = 0xFFFF00;
    teams[5].TeamAbbreviation = "NY";
    teams[5].TeamCity = "New York";
    teams[5].HomeBackColor = 0x00FF00;
    teams[5].HomeForeColor = 0x000080;
    metrics.newsWidth = 8000;
    metrics.leaderWidth = 9000;
    metrics.choiceListTop = 9000;
  }

  PlayerRecord& Player(int i) { return program.p().working->LeaguePlayerTable[static_cast<std::size_t>(i)]; }

  // One list of `players` under a heading, framed; returns the frame after it.
  PanelFrame List(std::initializer_list<int> players, int imageIndex = 1) {
    PanelFrame f(program.p(), page, metrics);
    f.Reset();
    f.CurrentTop = 300;
    f.Heading("Head", 0.315 * metrics.newsWidth - 21, true);
    // Called directly after the heading, so the frame starts at the heading's top left corner.
    f.SetLeaderBorderStart();
    // Chooses which panel picture belongs to this list, 1 being the first.
    f.LeaderImageIndex = imageIndex;
    for (int r : players) {
      f.RosterIndex = r;
      // Takes its player from RosterIndex and uses the next four labels: ordinal, name, team and
      // value.
      f.StandardPlayerRow(SignedText(10 + r));
    }
    f.SetLeaderBorderStop();
    f.Finish();
    return f;
  }

  const DisplayItem& L(int i) { return *page.Find(kPanelLabel, i); }

  test::TestProgram program;
  test::TempDir photos, logos;
  OpeningPageModel page;
  PanelMetrics metrics;
};

TEST_F(PanelFrameTest, ABlockWithoutRowsIsFramedByItsHeadingAlone) {
  PanelFrame f = List({});
  ASSERT_EQ(f.LeaderLabelIndex, 1);
  const DisplayItem& border = *page.Find(kPanelBorder, 1);
  EXPECT_TRUE(border.visible);
  EXPECT_EQ(border.rect, L(1).rect);
  EXPECT_EQ(L(1).rect, (TwipRect{141, 300, 2499, 232}));  // 0.315 * 8000 - 21
  EXPECT_TRUE(L(1).font.bold);
  EXPECT_EQ(L(1).align, TextAlign::Center);
  EXPECT_EQ(L(1).backColor, 0);
  EXPECT_EQ(L(1).foreColor, 0xFFFFFF);
  // A border the paint did not need is hidden and also moved off the page.
  EXPECT_FALSE(page.Find(kPanelBorder, 2)->visible);
  EXPECT_EQ(page.Find(kPanelBorder, 2)->rect, (TwipRect{-99, -99, 5, 5}));
}

TEST_F(PanelFrameTest, RowsTakeTheirPlacesCaptionsAndLinks) {
  PanelFrame f = List({1, 2});
  // One heading and two rows of four labels.
  ASSERT_EQ(f.LeaderLabelIndex, 9);
  // Ordinal, name, team, value; each row overlaps the one above by 9 twips and
  // each label its left neighbour by 7.
  struct Want {
    int label;
    const char* caption;
    TwipRect rect;
    TextAlign align;
  } wants[] = {
      {2, " 1", {141, 523, 240, 232}, TextAlign::Right},
      {3, "   Adams", {374, 523, 1200, 232}, TextAlign::Left},
      {4, "BOS ", {1567, 523, 680, 232}, TextAlign::Left},
      {5, " 11 ", {2240, 523, 400, 232}, TextAlign::Right},
      {6, " 2", {141, 746, 240, 232}, TextAlign::Right},
      {7, "   Baker", {374, 746, 1200, 232}, TextAlign::Left},
      {8, "NY  ", {1567, 746, 680, 232}, TextAlign::Left},  // the abbreviation as three characters
      {9, " 12 ", {2240, 746, 400, 232}, TextAlign::Right},
  };
  for (const Want& w : wants) {
    EXPECT_EQ(L(w.label).caption, w.caption) << w.label;
    EXPECT_EQ(L(w.label).rect, w.rect) << w.label;
    EXPECT_EQ(L(w.label).align, w.align) << w.label;
    EXPECT_TRUE(L(w.label).visible) << w.label;
    // Labels 2 to 5 open player 1 and labels 6 to 9 player 2.
    const PanelTarget want{PanelTargetKind::Player, w.label < 6 ? 1 : 2, {}};
    EXPECT_EQ(page.PanelTargets.at(w.label), want) << w.label;
  }
  EXPECT_EQ(page.PanelTargets.count(1), 0u);  // the heading opens nothing
  // The top is left at the last row's bottom edge, 978; the overlap of 9 is taken off when another
  // row is placed.
  EXPECT_EQ(f.CurrentTop, 746 + 232);
  // The frame runs from the heading's top left to the last value's bottom right.
  EXPECT_EQ(page.Find(kPanelBorder, 1)->rect, (TwipRect{141, 300, 2640 - 141, 978 - 300}));
  // The leader's photo: 6.91 % of the panel wide (622), 1.5 times as high (933),
  // its bottom on the row's bottom (755), 0.5 % of the panel left of the ordinal;
  // reaching above the panel, it is shrunk to end 50 under its top (705 high), then
  // to 2.9 labels (673), keeping its bottom.
  const DisplayItem& photo = *page.Find(kPanelImage, 1);
  // The width shrinks with the height: 673 / 1.5 is 449. The left edge is 141 less 45, which is
  // 0.5 % of 9000.
  EXPECT_EQ(photo.rect, (TwipRect{96, 755 - 673, 449, 673}));
  EXPECT_EQ(photo.tip, " Al Adams ");
}

TEST_F(PanelFrameTest, ColoursByOptionFavouriteCombinedAndTeam) {
  Program& p = program.p();
  auto& teams = p.directory->TeamTable;
  teams[99].HomeBackColor = 0x123456;  // a left-behind record for the free agents' number
  teams[99].HomeForeColor = 0x654321;
  const std::int32_t white = 0xFFFFFF;
  struct Case {
    const char* what;
    bool highlight;
    int favourite;           // team marked a favourite, 0 none
    int comboPlayer;         // player with a combined entry, 0 none
    int team2;               // player 2's team
    std::int32_t back1, back2;  // rows 1 and 2
    const char* teamText2;
  } cases[] = {
      {"plain", false, 0, 0, 5, white, white, "NY  "},
      {"leaders highlighted: row 1 only", true, 0, 0, 5, 0x0000FF, white, "NY  "},
      {"a favourite in every row", false, 5, 0, 5, white, 0x00FF00, "NY  "},
      {"combined keeps its colours", true, 3, 1, 5, 0xABCDEF, white, "NY  "},
      {"team 0 keeps its colours", false, 0, 0, 0, white, 0xABCDEF, " FA "},
      {"team 99 follows its record", false, 99, 0, 99, white, 0x123456, " FA "},
  };
  for (const Case& c : cases) {
    // All the options are set in each case, since the program and the page carry over from the one
    // before.
    p.settings->record.Set(setting::HighlightLeagueLeaders, c.highlight ? 1 : 0);
    p.rules->LeagueRules.FavouriteTeams.fill(0);
    if (c.favourite > 0) p.rules->LeagueRules.FavouriteTeams[static_cast<std::size_t>(c.favourite - 1)] = 1;
    p.reports->ComboTeamsText.assign(4, "");
    if (c.comboPlayer > 0) p.reports->ComboTeamsText[static_cast<std::size_t>(c.comboPlayer)] = "BOS-NY";
    Player(2).PlayerTeamNumber = static_cast<std::int16_t>(c.team2);
    // Colours a label had before the routine: what "keeps" means.
    for (int i = 2; i <= 9; ++i) page.Item(kPanelLabel, i).backColor = 0xABCDEF;
    PanelFrame f(p, page, metrics);
    f.CurrentTop = 300;
    f.Heading("Head", 1000, true);
    f.LeaderImageIndex = 1;
    for (int r : {1, 2}) {
      f.RosterIndex = r;
      // Pre-colour the four labels the row takes, as a label can carry them from
      // an earlier list.
      for (int i = f.LeaderLabelIndex + 1; i <= f.LeaderLabelIndex + 4; ++i) page.Item(kPanelLabel, i).backColor = 0xABCDEF;
      f.StandardPlayerRow("1");
    }
    // The heading is label 1, so the first row has labels 2 to 5 and the second 6 to 9.
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(L(i).backColor, c.back1) << c.what << " label " << i;
    for (int i = 6; i <= 9; ++i) EXPECT_EQ(L(i).backColor, c.back2) << c.what << " label " << i;
    EXPECT_EQ(L(8).caption, c.teamText2) << c.what;
    if (c.comboPlayer == 1) { EXPECT_EQ(L(4).caption, "BOS-NY ") << c.what; }
  }
  // A favourite whose record has one colour for both is shown black on white.
  teams[5].HomeForeColor = teams[5].HomeBackColor;
  p.rules->LeagueRules.FavouriteTeams.fill(0);
  p.rules->LeagueRules.FavouriteTeams[4] = 1;
  p.reports->ComboTeamsText.assign(4, "");
  Player(2).PlayerTeamNumber = 5;
  List({1, 2});
  for (int i = 6; i <= 9; ++i) {
    // The highlight would hide the text, so the row falls back to readable colours.
    EXPECT_EQ(L(i).backColor, white) << i;
    EXPECT_EQ(L(i).foreColor, 0) << i;
  }
}

TEST_F(PanelFrameTest, LeaderPhotoOwnFileOrGenericByHandAndAtBats) {
  Program& p = program.p();
  WriteJpeg(photos.path() / "adams.jpg", 400);
  struct Case {
    const char* what;
    const char* photo;
    int batAtBats, pitchAtBats;
    char bats, throws;
    int imageIndex;
    bool option;
    PictureSource::Kind kind;
    const char* generic;
    bool mirrored;
    bool shown;
  } cases[] = {
      {"own photo", "adams.jpg", 0, 0, 'R', 'R', 1, false, PictureSource::Kind::File, "", false, true},
      {"no at-bats: pitcher by throws", "x.jpg", 0, 0, 'L', 'L', 1, false, PictureSource::Kind::Generic, "pitcher", true, true},
      {"batter, left", "x.jpg", 300, 10, 'L', 'R', 1, false, PictureSource::Kind::Generic, "batter", true, true},
      {"switch-hitter faces right", "x.jpg", 300, 10, 'S', 'L', 1, false, PictureSource::Kind::Generic, "batter", false, true},
      {"tie: pitcher", "x.jpg", 50, 50, 'L', 'R', 1, false, PictureSource::Kind::Generic, "pitcher", false, true},
      {"second list without the option", "x.jpg", 300, 0, 'R', 'R', 2, false, PictureSource::Kind::None, "", false, false},
      {"second list with the option", "x.jpg", 300, 0, 'R', 'R', 2, true, PictureSource::Kind::Generic, "batter", false, true},
      {"a failed name: default stored, generic", "0dams.jpg", 0, 0, 'R', 'R', 1, false, PictureSource::Kind::Generic, "pitcher", false, true},
  };
  for (const Case& c : cases) {
    p.settings->record.Set(setting::GenericPhotoIfMissing, c.option ? 1 : 0);
    PlayerRecord& a = Player(1);
    a.PhotoFile = c.photo;
    a.Bats = c.bats;
    a.Throws = c.throws;
    // The other lines are cleared so that the two counts set below decide alone.
    for (auto& line : a.SplitBattingLines) line.AtBats = 0;
    for (auto& line : a.SplitPitchingLines) line.AtBats = 0;
    a.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(2, kRealKind))].AtBats = static_cast<std::int16_t>(c.batAtBats);
    a.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(1, kRealKind))].AtBats = static_cast<std::int16_t>(c.pitchAtBats);
    List({1}, c.imageIndex);
    const DisplayItem& image = *page.Find(kPanelImage, c.imageIndex);
    EXPECT_EQ(image.visible, c.shown) << c.what;
    EXPECT_EQ(image.picture.kind, c.kind) << c.what;
    if (c.kind == PictureSource::Kind::Generic) {
      EXPECT_EQ(image.picture.generic, c.generic) << c.what;
      EXPECT_EQ(image.picture.mirrored, c.mirrored) << c.what;
    }
  }
  // The last case's name failed, and the record now holds one made from last and first name.
  EXPECT_EQ(Player(1).PhotoFile, "Adams_Al.jpg");
}

TEST_F(PanelFrameTest, ListLogoFavouriteLogoAndCoachPhoto) {
  Program& p = program.p();
  // The sizes matter: the list picture takes a logo of 60 bytes and refuses one of 49, which
  // DisplayLogo still shows.
  WriteJpeg(logos.path() / "boslogo.jpg", 60);
  WriteJpeg(logos.path() / "tiny.jpg", 49);
  WriteJpeg(logos.path() / "Boston.jpg", 30);
  WriteJpeg(photos.path() / "coach1.jpg", 80);
  struct Case {
    const char* what;
    const char* logo;
    const char* coach;
    bool listShown;
    std::string listFile;  // empty: no picture put in
    bool logoShown, coachShown;
  } cases[] = {
      {"both pictures", "boslogo.jpg", "coach1.jpg", true, "boslogo.jpg", true, true},
      {"a logo too small: the city picture behind a hidden one", "tiny.jpg", "coach1.jpg", false, "Boston.jpg", true, true},
      {"a bad name: the city picture behind a hidden one", "bos", "coach1.jpg", false, "Boston.jpg", false, true},
      {"no coach file", "boslogo.jpg", "nobody.jpg", true, "boslogo.jpg", true, false},
      {"a folder in the name", "x/boslogo.jpg", "coach1.jpg", false, "Boston.jpg", false, true},
  };
  for (const Case& c : cases) {
    p.directory->TeamTable[3].TeamLogoFile = c.logo;
    p.directory->ManagerTable[3].ManagerPhotoFile = c.coach;
    PanelFrame f(p, page, metrics);
    f.Reset();
    f.CurrentTop = 600;
    f.Heading("Teams", 1000, true);
    // Gives the list picture a row to stand beside; its top is 600 + 232 - 9 = 823.
    f.RowStart("Boston", 1500, TextAlign::Left);
    // The list picture reads WorkTeamNumber, while the logo and the coach read PanelTeamNumber
    // further down.
    f.WorkTeamNumber = 3;
    f.LeaderImageIndex = 1;
    f.DisplaySnapShotTeamPhoto();
    f.PanelTeamNumber = 3;
    // Comes before the coach, whose place depends on whether the logo is shown.
    f.DisplayLogo();
    f.DisplayCoachImage();
    const DisplayItem& list = *page.Find(kPanelImage, 1);
    EXPECT_EQ(list.visible, c.listShown) << c.what;
    EXPECT_EQ(list.picture.kind == PictureSource::Kind::File ? std::filesystem::path(list.picture.file).filename().string() : "",
              c.listFile) << c.what;
    // Square, 1.9 labels, 80 left of the row, its bottom on the row's top.
    EXPECT_EQ(list.rect, (TwipRect{61, 823 - 441, 441, 441})) << c.what;
    const DisplayItem& logo = *page.Find("TeamImage");
    const DisplayItem& coach = *page.Find("CoachImage");
    EXPECT_EQ(logo.visible, c.logoShown) << c.what;
    EXPECT_EQ(coach.visible, c.coachShown) << c.what;
    EXPECT_EQ(logo.rect, (TwipRect{9000 - 1100 - 40, 9000 - 1210, 1100, 1100})) << c.what;
    // The coach stands left of the logo; with the logo hidden, 40 under the top.
    EXPECT_EQ(coach.rect, (TwipRect{7860 - 733 - 40, c.logoShown ? 7790 : 40, 733, 1100})) << c.what;
  }
}

TEST_F(PanelFrameTest, ResetAndFinishShowOnlyWhatThePaintUsed) {
  List({1, 2, 3});
  // Three rows after the heading reach label 13; the shorter list that follows ends at 5.
  ASSERT_TRUE(L(13).visible);
  PanelFrame f = List({1});
  EXPECT_EQ(f.LeaderLabelIndex, 5);
  EXPECT_TRUE(L(5).visible);
  EXPECT_FALSE(L(6).visible);
  EXPECT_FALSE(L(13).visible);
  EXPECT_EQ(L(13).caption, "");  // blanked by the reset
  // The link goes too, so a label that is no longer used can't open an earlier player.
  EXPECT_EQ(page.PanelTargets.count(6), 0u);
  // A photo in a list after the last one used is hidden.
  page.Item(kPanelImage, 2, ItemKind::Picture).visible = true;
  List({1});
  EXPECT_FALSE(page.Find(kPanelImage, 2)->visible);
}

// Finish works out one scale from the first picture and applies it to all of them, keeping their
// bottoms. They may not start above 50 or be higher than 2.9 labels, which is 673.
TEST_F(PanelFrameTest, AFirstPictureTooHighOrTooTallShrinksThemAll) {
  struct Case {
    int top, height;
    TwipRect want;
  } cases[] = {
      {20, 600, {0, 50, 570, 570}},       // f = (20 + 600 - 50) / 600
      {300, 600, {0, 300, 600, 600}},     // low enough: as it was
      {30, 1000, {0, 357, 673, 673}},     // first (30+1000-50)/1000, then 2.9 labels
  };
  for (const Case& c : cases) {
    PanelFrame f(program.p(), page, metrics);
    f.Reset();
    for (int i : {1, 2}) {
      DisplayItem& image = page.Item(kPanelImage, i, ItemKind::Picture);
      image.visible = true;
      image.rect = {0, c.top, c.height, c.height};
    }
    // Both pictures count as used; with a lower index Finish would hide the second.
    f.LeaderImageIndex = 2;
    f.Finish();
    for (int i : {1, 2}) EXPECT_EQ(page.Find(kPanelImage, i)->rect, c.want) << c.top << " " << c.height << " #" << i;
  }
}

}  // namespace
}  // namespace bb

// The header band's photos: how many batters each side shows by the game's length,
// which batters (the batting game score, ties to the earlier player), their caption
// lines, the pitcher labels in each state of the game, the generic pictures and
// which photo and logo files are used.
#include "reports/box_photos.h"

#include <gtest/gtest.h>

namespace bb {
namespace {

TEST(BoxPhotos, CountsByTheGamesLength) {
  for (const auto& [inning, count] : {std::pair{9, 3}, std::pair{13, 3}, std::pair{14, 2}, std::pair{15, 2}, std::pair{16, 1},
                                      std::pair{17, 1}, std::pair{18, 0}})
    EXPECT_EQ(BoxBatterPhotoCount(inning), count) << inning;
}

TEST(BoxPhotos, TheBestBattersByTheirScores) {
  // Ties go to the earlier roster place; a best score below 5 ends the choice.
  EXPECT_EQ(ChooseBestBatters({{3, 8}, {5, 12}, {7, 8}, {9, 4}}, 3), (std::vector<int>{5, 3, 7}));
  EXPECT_EQ(ChooseBestBatters({{3, 8}, {5, 12}, {7, 8}}, 2), (std::vector<int>{5, 3}));
  EXPECT_EQ(ChooseBestBatters({{3, 4}, {5, 4}}, 3), (std::vector<int>{}));
  EXPECT_EQ(ChooseBestBatters({{3, 6}, {5, 4}}, 3), (std::vector<int>{3}));
  EXPECT_EQ(ChooseBestBatters({{3, 9}}, 0), (std::vector<int>{}));
  // Scores: a hitless four at-bats -2; 2 for 4 with a home run and a run 8; a cycle
  // 40 more; three home runs 30 more and 4 each.
  RecapBatterGame hitless;
  hitless.ab = 4;
  EXPECT_EQ(CalculateBattingGameScore(hitless), -2);
  RecapBatterGame homer;
  homer.ab = 4, homer.h = 2, homer.hr = 1, homer.runs = 1, homer.rbi = 3;
  EXPECT_EQ(CalculateBattingGameScore(homer), 8);
  RecapBatterGame three;
  three.ab = 4, three.h = 3, three.hr = 3, three.runs = 3;
  EXPECT_EQ(CalculateBattingGameScore(three), 50);  // nearest(33 + 7.5) = 40 (to the even), + 12, - 2
}

TEST(BoxPhotos, CaptionLines) {
  struct Case {
    RecapBatterGame b;
    const char* line;
  } cases[] = {
      {{3, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},  // 0-for-3 and one walk
      {{4, 2, 1, 0, 1, 0, 0, 3, 0, 1, 0, 0, 0, 0, 0, 0}, "2-4 HR  3 Rbi"},
      {{4, 3, 2, 1, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}, "3-4 3B  2 2B"},
      {{5, 2, 0, 0, 2, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0}, "2-5  2 HR  5 Rbi"},  // no room for more
      {{3, 1, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, "1-3 SB 2 BB"},
      {{4, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "1-4 2B"},
  };
  for (const Case& c : cases) EXPECT_EQ(BoxPhotoGameLine(c.b), c.line);
}

TEST(BoxPhotos, PitcherLabelsInEachState) {
  BoxPitcherLabelInput in;
  in.winningSide = 2;
  in.losingSide = 1;
  in.winnerNamed = in.loserNamed = true;
  in.leadingSide = 2;
  in.trailingSide = 1;
  in.winner = {"Zeller", 7, 2, true};
  in.loser = {"Rusk", 3, 4, true};
  in.winnerWins = 8;
  in.winnerLosses = 2;
  in.loserWins = 3;
  in.loserLosses = 5;
  in.current[1] = {"Sayer", 1, 1, true};
  in.current[2] = {"Castro", 0, 2, true};
  BoxPitcherLabels l = MakeBoxPitcherLabels(in);
  EXPECT_EQ(l.text[2], "W: Zeller\r8-2");
  EXPECT_EQ(l.text[1], "L: Rusk\r3-5");
  EXPECT_TRUE(l.photos);
  // The internet client after the game: this game not yet posted.
  in.internetClient = true;
  l = MakeBoxPitcherLabels(in);
  EXPECT_EQ(l.text[2], "W: Zeller\r8-2");
  EXPECT_EQ(l.text[1], "L: Rusk\r3-5");
  // With the game on the screen, the pitchers on the mound.
  in.gameScreenVisible = true;
  l = MakeBoxPitcherLabels(in);
  EXPECT_EQ(l.text[1], "Sayer\r1-1");
  EXPECT_EQ(l.text[2], "Castro\r0-2");
  // An exhibition game: names without records, or nothing between two leagues.
  in = {};
  in.exhibition = true;
  in.leadingSide = 1;
  in.trailingSide = 2;
  in.winner = {"Abbott", 0, 0, true};
  in.loser = {"Barlow", 0, 0, true};
  l = MakeBoxPitcherLabels(in);
  EXPECT_EQ(l.text[1], "W: Abbott\r");
  EXPECT_EQ(l.text[2], "L: Barlow\r");
  in.twoFolders = true;
  l = MakeBoxPitcherLabels(in);
  EXPECT_FALSE(l.photos);
  EXPECT_EQ(l.text[1], "");
  // No pitcher of record named: the label stays empty.
  BoxPitcherLabelInput none;
  none.winningSide = 1;
  none.leadingSide = 1;
  EXPECT_EQ(MakeBoxPitcherLabels(none).text[1], "");
}

TEST(BoxPhotos, GenericPicturesAndFiles) {
  std::array<int, 10> games{};
  EXPECT_EQ(GenericPictureFor(games), GenericPicture::Outfielder);
  games[1] = 30;
  EXPECT_EQ(GenericPictureFor(games), GenericPicture::Pitcher);
  games[2] = 30;  // a tie: the lower position
  EXPECT_EQ(GenericPictureFor(games), GenericPicture::Pitcher);
  games[6] = 40;
  EXPECT_EQ(GenericPictureFor(games), GenericPicture::Infielder);
  games[3] = 41;
  EXPECT_EQ(GenericPictureFor(games), GenericPicture::FirstBaseman);
  EXPECT_TRUE(BoxPhotoFileUsable("smith.jpg", 51));
  EXPECT_FALSE(BoxPhotoFileUsable("smith.jpg", 50));  // 50 bytes count as missing
  EXPECT_TRUE(BoxPhotoFileUsable("SMITH.JPEG", 900));
  EXPECT_FALSE(BoxPhotoFileUsable("smith.png", 900));
  EXPECT_TRUE(BoxLogoFileUsable("ny.wmf", 50));
  EXPECT_FALSE(BoxLogoFileUsable("a.gif", 900));  // shorter than 6 characters
  EXPECT_FALSE(BoxLogoFileUsable(" ny.gif", 900));
  EXPECT_FALSE(BoxLogoFileUsable("ny.gif", 49));
}

}  // namespace
}  // namespace bb

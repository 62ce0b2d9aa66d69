// The header band's photos: how many batters each side shows by the game's length,
// which batters (the batting game score, ties to the earlier player), their caption
// lines, the pitcher labels in each state of the game, the photo file or the
// generic picture each player gets, and the photos' sizes.
#include "reports/box_photos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/bytes/bytes.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/player/player_record.h"
#include "support/test_program.h"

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

// A box read from its set, with no game going on: the labels come from its header's
// pitchers of record, whatever the live score of the last game played left behind.
TEST(BoxPhotos, AStoredBoxLabelsItsPitchersOfRecord) {
  test::TestProgram t;
  Program& p = t.p();
  p.session.GameInProgress = "N";
  GameState& g = *p.game;
  g.LeadingSide = g.TrailingSide = 0;
  BoxScoreHeaderRecord& h = g.BoxSet.BoxHeaderRecord;
  p.working->PlayerTable[1][4].LastName = "Rusk";
  p.working->PlayerTable[2][6].LastName = "Zeller";
  struct Case {
    int visitorRuns, homeRuns, winner, loser;
  };
  for (const Case c : {Case{3, 5, 2, 1}, Case{7, 2, 1, 2}}) {
    h.Runs = {static_cast<std::uint8_t>(c.visitorRuns), static_cast<std::uint8_t>(c.homeRuns)};
    h.WinningSide = static_cast<std::uint8_t>(c.winner);
    h.LosingSide = static_cast<std::uint8_t>(c.loser);
    h.WinningPitcherSlot = static_cast<std::uint8_t>(c.winner == 1 ? 4 : 6);
    h.LosingPitcherSlot = static_cast<std::uint8_t>(c.loser == 1 ? 4 : 6);
    const BoxPitcherLabels l = BoxPitcherLabelsFor(p, false);
    const std::string winner = c.winner == 1 ? "Rusk" : "Zeller", loser = c.loser == 1 ? "Rusk" : "Zeller";
    EXPECT_EQ(l.text[static_cast<std::size_t>(c.winner)].rfind("W: " + winner, 0), 0u) << l.text[static_cast<std::size_t>(c.winner)];
    EXPECT_EQ(l.text[static_cast<std::size_t>(c.loser)].rfind("L: " + loser, 0), 0u) << l.text[static_cast<std::size_t>(c.loser)];
  }
}

// A photo file in the folder: the first bytes of its kind, then filler up to `bytes`.
void WritePhoto(const std::filesystem::path& file, std::size_t bytes, const std::string& head = "\xFF\xD8\xFF\xE0") {
  std::string data = head;
  data.resize(bytes, 'x');
  std::ofstream(file, std::ios::binary) << data;
}

PlayerRecord Player(const std::string& photo, char throws, std::array<int, 10> games = {}) {
  PlayerRecord r;
  r.FirstName = "Amos           ";
  r.LastName = "Rusie          ";
  r.PhotoFile = photo;
  r.Throws = throws;
  for (int position = 1; position <= 9; ++position)
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition =
        static_cast<std::uint8_t>(games[static_cast<std::size_t>(position)]);
  return r;
}

TEST(BoxPhotos, ThePhotoFileOrTheGenericPicture) {
  test::TempDir dir;
  WritePhoto(dir.path() / "rusie.jpg", 51);
  WritePhoto(dir.path() / "short.jpg", 50);        // 50 bytes count as missing
  WritePhoto(dir.path() / "tall.JPEG", 400);
  WritePhoto(dir.path() / "logo.wmf", 400, "\xD7\xCD\xC6\x9A");  // not a photo kind
  WritePhoto(dir.path() / "fake.gif", 400);       // a JPEG's bytes under a GIF's name
  std::ofstream(dir.path() / "card.bmp", std::ios::binary) << std::string("BM") + std::string(300, '\0');
  const std::array<int, 10> none{};
  std::array<int, 10> pitcher{};
  pitcher[1] = 30;
  std::array<int, 10> shortstop{};
  shortstop[1] = 5, shortstop[6] = 40, shortstop[3] = 40;  // a tie: the lower position
  struct Case {
    std::string photo;
    char throws;
    std::array<int, 10> games;
    bool fromFile;
    GenericPictureChoice generic;
  } cases[] = {
      {"  rusie.jpg  ", 'R', pitcher, true, {}},
      {"RUSIE.JPG", 'R', pitcher, true, {}},  // any case
      {"tall.JPEG", 'R', none, true, {}},
      {"card.bmp", 'L', none, true, {}},
      {"short.jpg", 'L', pitcher, false, {GenericRole::Pitcher, true}},
      {"missing.jpg", 'R', none, false, {GenericRole::Outfielder, false}},
      {"logo.wmf", 'R', shortstop, false, {GenericRole::FirstBaseman, false}},
      {"fake.gif", 'L', shortstop, false, {GenericRole::FirstBaseman, true}},
      {"", 'R', shortstop, false, {GenericRole::FirstBaseman, false}},
      {"../rusie.jpg", 'R', none, false, {GenericRole::Outfielder, false}},  // never outside the folder
  };
  for (const Case& c : cases) {
    const PlayerRecord r = Player(c.photo, c.throws, c.games);
    const BoxPhotoPicture pic = BoxPlayerPicture(&r, dir.path());
    EXPECT_TRUE(pic.shown) << c.photo;
    EXPECT_EQ(pic.tip, " Amos Rusie ") << c.photo;
    EXPECT_EQ(pic.fromFile, c.fromFile) << c.photo;
    if (c.fromFile) {
      EXPECT_EQ(pic.file.filename().string().size(), Trim(c.photo).size()) << c.photo;
    } else {
      EXPECT_EQ(pic.generic, c.generic) << c.photo;
    }
  }
  // No player: no photo.
  EXPECT_FALSE(BoxPlayerPicture(nullptr, dir.path()).shown);
}

TEST(BoxPhotos, SizesKeepThePicturesProportions) {
  // A batter's photo keeps its width; its height follows the picture.
  EXPECT_DOUBLE_EQ(BoxPhotoHeight(1200, 200, 300), 1800);
  EXPECT_DOUBLE_EQ(BoxPhotoHeight(1200, 300, 200), 800);
  EXPECT_DOUBLE_EQ(BoxPhotoHeight(1200, 640, 640), 1200);
  EXPECT_DOUBLE_EQ(BoxPhotoHeight(1200, 0, 300), 0);  // a picture that could not be read
  // A batter's photo is as wide as its caption; one too high for the band is made
  // smaller both ways.
  BoxPhotoSize b = BoxBatterPhotoSize(1050, 200, 300, 0);
  EXPECT_DOUBLE_EQ(b.width, 1050);
  EXPECT_DOUBLE_EQ(b.height, 1575);
  b = BoxBatterPhotoSize(1050, 100, 400, 2100);
  EXPECT_DOUBLE_EQ(b.height, 2100);
  EXPECT_DOUBLE_EQ(b.width, 525);
  b = BoxBatterPhotoSize(1050, 300, 200, 2100);  // a wide picture is not touched
  EXPECT_DOUBLE_EQ(b.width, 1050);
  EXPECT_DOUBLE_EQ(b.height, 700);
  // A pitcher's photo: 975 / 26484 of the window wide, then two thirds of its height.
  BoxPhotoSize s = BoxPitcherPhotoSize(26484, 200, 300, 0);
  EXPECT_DOUBLE_EQ(s.height, 1462.5);
  EXPECT_DOUBLE_EQ(s.width, 0.666 * 1462.5);
  const BoxPhotoSize wide = BoxPitcherPhotoSize(19200, 400, 200, 2000);
  EXPECT_NEAR(wide.height, 975.0 / 26484 * 19200 / 2, 1e-9);
  EXPECT_NEAR(wide.width, 0.666 * wide.height, 1e-9);
  s = BoxPitcherPhotoSize(26484, 100, 400, 1000);  // kept inside the band
  EXPECT_DOUBLE_EQ(s.height, 1000);
  EXPECT_DOUBLE_EQ(s.width, 666);
}

}  // namespace
}  // namespace bb

// The print run of player cards over the fixture teams: pages split by the style's
// cards, each card at its place on its page, the photo rules, and a run stopped by a
// failing job.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "reports/player_cards/card_player.h"
#include "reports/player_cards/print_run.h"
#include "reports/player_cards/card_surface_fakes.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::RecordingCardSurface;

// Runs the page splitting, the printing and the card data against a surface that records each job,
// its orientation and what was drawn where. A request names a style, a team and roster places; the
// run cuts the places into pages, prints each page as one job, and reports how many were planned
// and how many finished. Tests find a card by looking up its player's name on a page. The photo
// and statistics tests also call CardPlayerOf directly, after editing the shared working tables,
// so each edit stays in force until the same test changes it again.
struct CardRunFixture : ::testing::Test {
  test::TestProgram tp;
  Program& p = tp.p();
  CardRunFixture() {
    test::LoadFixtureTeams(p);
    BuildStatLabels(p);
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = 1;
  }
  // Selects places 1 up to the given count. A count of 0 leaves the selection empty for a test
  // that picks its own places.
  CardRunRequest Request(CardStyle style, int players) {
    CardRunRequest r;
    r.style = style;
    r.team = 1;
    for (int k = 1; k <= players; ++k) r.selection.push_back(k);
    r.brand = {318, 100};
    return r;
  }
  // Must build the name exactly as the card draws it, first and last name trimmed with one space
  // between, because the recorded text is searched for it.
  std::string NameOf(int place) {
    const PlayerRecord& r = p.working->PlayerTable[1][static_cast<std::size_t>(place)];
    return std::string(TrimmedView(r.FirstName)) + " " + std::string(TrimmedView(r.LastName));
  }
};

TEST(CardJobs, PagesHoldTheStylesCardsAndTheLastWhatIsLeft) {
  auto sizes = [](std::size_t n, CardStyle style) {
    std::vector<int> selection;
    for (std::size_t k = 1; k <= n; ++k) selection.push_back(static_cast<int>(k) * 3);
    std::vector<std::size_t> out;
    for (const auto& job : CardJobs(selection, style)) out.push_back(job.size());
    return out;
  };
  using V = std::vector<std::size_t>;
  // An empty selection gives no pages at all, not one blank page.
  EXPECT_EQ(sizes(0, CardStyle::Large), V{});
  EXPECT_EQ(sizes(4, CardStyle::Large), (V{4}));
  EXPECT_EQ(sizes(5, CardStyle::Large), (V{4, 1}));
  EXPECT_EQ(sizes(10, CardStyle::Small), (V{10}));
  EXPECT_EQ(sizes(11, CardStyle::Small), (V{10, 1}));
  EXPECT_EQ(sizes(25, CardStyle::Small), (V{10, 10, 5}));
  // 100 is an exact multiple of 4, so there are 25 full pages and no empty page after them.
  EXPECT_EQ(sizes(100, CardStyle::Large).size(), 25u);
  // The order of the selection is kept across the pages.
  const auto jobs = CardJobs({7, 2, 9, 4, 1}, CardStyle::Large);
  EXPECT_EQ(jobs[0], (std::vector<int>{7, 2, 9, 4}));
  EXPECT_EQ(jobs[1], (std::vector<int>{1}));
}

TEST_F(CardRunFixture, FivePlayersInLargeCardsGiveTwoPortraitJobsTheLastCardTopLeft) {
  RecordingCardSurface surface;
  const CardRunResult result = PrintPlayerCards(p, surface, Request(CardStyle::Large, 5));
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.jobs, 2);
  EXPECT_EQ(result.pagesPrinted, 2);
  ASSERT_EQ(surface.jobs.size(), 2u);
  EXPECT_EQ(surface.jobs[0].orientation, PrintOrientation::Portrait);
  EXPECT_TRUE(surface.jobs[1].ended);
  // Cards fill a page from left to right and then downwards. Card 2 is one column to the right,
  // card 4 is in that same column one row down, and card 5 starts again at the first place of the
  // next page.
  EXPECT_EQ(surface.Place(0, NameOf(1)), std::make_pair(1.0, 1.0));
  EXPECT_EQ(surface.Place(0, NameOf(2)), std::make_pair(150 + 5814.0, 1.0));
  EXPECT_EQ(surface.Place(0, NameOf(4)), std::make_pair(150 + 5814.0, 7921.0));
  EXPECT_EQ(surface.Place(1, NameOf(5)), std::make_pair(1.0, 1.0));
  // The pair of -1 is what the recorder returns for text that was not drawn on that page.
  EXPECT_EQ(surface.Place(1, NameOf(1)), std::make_pair(-1.0, -1.0));
  // The run leaves the roster index at the last card's player.
  EXPECT_EQ(p.working->RosterIndex, 5);
}

TEST_F(CardRunFixture, ElevenSmallCardsGiveALandscapePageOfTenAndOneOfOne) {
  RecordingCardSurface surface;
  const CardRunResult result = PrintPlayerCards(p, surface, Request(CardStyle::Small, 11));
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(surface.jobs.size(), 2u);
  EXPECT_EQ(surface.jobs[1].orientation, PrintOrientation::Landscape);
  // Five cards make a row, 2880 apart, with the second row 5040 lower. Card 6 therefore returns to
  // the left edge at y 6071, card 10 sits at x 721 + 4 * 2880 = 12241, and card 11 opens the next
  // page.
  EXPECT_EQ(surface.Place(0, NameOf(6)), std::make_pair(721.0, 1031.0 + 5040));
  EXPECT_EQ(surface.Place(0, NameOf(10)), std::make_pair(721.0 + 4 * 2880, 1031.0 + 5040));
  EXPECT_EQ(surface.Place(1, NameOf(11)), std::make_pair(721.0, 1031.0));
  // Batters and pitchers of the fixture get their own lists: regulars at 1..9,
  // starters from 14.
  int battingLists = 0, pitchingLists = 0;
  for (const auto& job : surface.jobs)
    for (const auto& d : job.drawn) {
      battingLists += d.text == " SB " ? 1 : 0;
      pitchingLists += d.text == " ERA " ? 1 : 0;
    }
  // One batting heading for each card, counted over both pages: ten on the first and one on the
  // second.
  EXPECT_EQ(battingLists, 11);
  EXPECT_EQ(pitchingLists, 0);
  RecordingCardSurface pitchers;
  CardRunRequest r = Request(CardStyle::Small, 0);
  r.selection = {14, 19};
  ASSERT_TRUE(PrintPlayerCards(p, pitchers, r).ok);
  EXPECT_EQ(pitchers.Count(0, " ERA "), 2);
  EXPECT_EQ(pitchers.Count(0, " SB "), 0);
}

TEST_F(CardRunFixture, AFailingJobStopsTheRunAndSaysWhichPagesWentOut) {
  RecordingCardSurface ends;
  ends.failEndAt = 2;
  const CardRunResult stopped = PrintPlayerCards(p, ends, Request(CardStyle::Large, 9));
  EXPECT_FALSE(stopped.ok);
  // The job count is what the run planned, 4 + 4 + 1 cards on three pages, even though the surface
  // saw only two of them begin.
  EXPECT_EQ(stopped.jobs, 3);
  EXPECT_EQ(stopped.pagesPrinted, 1);
  EXPECT_EQ(ends.jobs.size(), 2u);  // nothing after the failing page
  EXPECT_EQ(CardRunFailureText(stopped),
            "Printing stopped. Page 1 of 3 was printed; page 2 of 3 could not be printed: the paper ran out.");
  RecordingCardSurface begins;
  // Here the job fails before anything is drawn, which gives the wording for no printed page and a
  // different reason from the recorder.
  begins.failBeginAt = 1;
  const CardRunResult none = PrintPlayerCards(p, begins, Request(CardStyle::Small, 3));
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.pagesPrinted, 0);
  EXPECT_EQ(CardRunFailureText(none),
            "Printing stopped. No page was printed; page 1 of 1 could not be printed: the printer is offline.");
  RecordingCardSurface late;
  // Thirteen large cards need four pages. Three finish before the fourth fails to begin, which
  // brings out the plural form with a range.
  late.failBeginAt = 4;
  const CardRunResult three = PrintPlayerCards(p, late, Request(CardStyle::Large, 13));
  EXPECT_EQ(CardRunFailureText(three),
            "Printing stopped. Pages 1 to 3 of 4 were printed; page 4 of 4 could not be printed: the printer is offline.");
}

TEST_F(CardRunFixture, PhotosAreDrawnOnlyFromFilesLongerThanFiftyBytesAndNoneIsCreatedOrDeleted) {
  const std::filesystem::path folder = tp.root() / "photos";
  std::filesystem::create_directories(folder);
  p.settings->PlayerPhotoFolder = folder;
  // The contents are filler and not an image. The recording surface decides whether a file counts
  // as a picture, so only the length and the name are tested here.
  auto write = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(folder / name, std::ios::binary) << std::string(bytes, 'x');
  };
  // The two files lie on either side of the limit: 50 bytes is still too short, 51 is enough.
  write("fifty.jpg", 50);
  write("fiftyone.jpg", 51);
  RecordingCardSurface surface;
  auto photoOf = [&](const std::string& file) {
    // Changes player 1 in the working table for good, so the run further down has to set his photo
    // file again.
    p.working->PlayerTable[1][1].PhotoFile = file;
    return CardPlayerOf(p, 1, 1, 1, 1, surface, {});
  };
  EXPECT_FALSE(photoOf("missing.jpg").photo);
  EXPECT_FALSE(std::filesystem::exists(folder / "missing.jpg"));
  EXPECT_FALSE(photoOf("fifty.jpg").photo);
  EXPECT_TRUE(std::filesystem::exists(folder / "fifty.jpg"));
  const CardPlayer loaded = photoOf("fiftyone.jpg");
  ASSERT_TRUE(loaded.photo);
  EXPECT_EQ(loaded.photoPixels, (PixelSize{100, 120}));
  EXPECT_FALSE(photoOf("  ").photo);
  // This path leads back to the same 51-byte file that was accepted above, yet it gives no photo:
  // a name that climbs out of the photo folder is not followed.
  EXPECT_FALSE(photoOf("../photos/fiftyone.jpg").photo);
  // Length alone is not enough; a file the surface cannot read as a picture leaves the card
  // without a photo.
  surface.filesArePictures = false;
  EXPECT_FALSE(photoOf("fiftyone.jpg").photo);
  // Every card of a run gets its own attempt: the photo shows on the card that has one.
  surface.filesArePictures = true;
  p.working->PlayerTable[1][1].PhotoFile = "missing.jpg";
  p.working->PlayerTable[1][2].PhotoFile = "fiftyone.jpg";
  ASSERT_TRUE(PrintPlayerCards(p, surface, Request(CardStyle::Large, 2)).ok);
  int photos = 0, balls = 0;
  // Two large cards fit on one page, so the last job holds the whole run.
  for (const auto& d : surface.jobs.back().drawn) {
    photos += d.picture.file.empty() ? 0 : 1;
    balls += d.picture.named == kCardBaseballPicture ? 1 : 0;
  }
  // Only the second card has a usable photo, while the baseball is drawn on both. The first card's
  // missing file must not affect the next card.
  EXPECT_EQ(photos, 1);
  EXPECT_EQ(balls, 2);
}

TEST_F(CardRunFixture, CardPlayerTakesTheChosenSetTheRosterRangesAndTheBatterOrPitcherTest) {
  PlayerRecord& r = p.working->PlayerTable[1][3];
  // The lines are stored by split and then by set, at split * 3 + set - 1. Set 1 adds indexes 0
  // and 3, 100 + 300 = 400; set 2 adds indexes 1 and 4, 7 + 0 = 7.
  r.SplitBattingLines[0].AtBats = 100;  // real, versus left
  r.SplitBattingLines[3].AtBats = 300;  // real, versus right
  r.SplitBattingLines[1].AtBats = 7;    // replay, versus left
  r.SplitBattingLines[4].AtBats = 0;
  r.BattingExtrasByKind[1] = {};
  r.BattingExtrasByKind[1].GamesPlayed = 2;
  p.working->PositionRange[1][3][3] = 4;
  p.working->PlayerNickname[1][3] = " 'Moose' ";
  RecordingCardSurface surface;
  const CardPlayer real = CardPlayerOf(p, 1, 3, 1, 1, surface, {});
  EXPECT_EQ(real.atBats, 400);
  EXPECT_EQ(real.range[3], 4);
  // The outer blanks are trimmed but the quotes belong to the nickname and stay.
  EXPECT_EQ(real.nickname, "'Moose'");
  EXPECT_EQ(real.teamCity, "Riverton");
  EXPECT_EQ(real.teamYear, 1985);
  const CardPlayer replay = CardPlayerOf(p, 1, 3, 1, 2, surface, {});
  EXPECT_EQ(replay.atBats, 7);
  EXPECT_EQ(replay.games, 2);
  // Equal combined at-bats and real batters faced, both 0 included, make a batter's card.
  r.CombinedBattingLine.AtBats = 0;
  r.PitchingTotals[0].BattersFaced = 0;
  EXPECT_FALSE(CardPlayerOf(p, 1, 3, 1, 1, surface, {}).pitcher);
  // One batter faced against no at-bats is enough to tip the tie and make a pitcher's card.
  r.PitchingTotals[0].BattersFaced = 1;
  EXPECT_TRUE(CardPlayerOf(p, 1, 3, 1, 1, surface, {}).pitcher);
  // A player who has not played in the league shows zero counts and zero rates.
  PlayerRecord& fresh = p.working->PlayerTable[1][4];
  // Clears indexes 1 and 4, the two replay lines that set 2 adds together.
  for (int split = 0; split < 2; ++split) fresh.SplitBattingLines[static_cast<std::size_t>(split * 3 + 1)] = {};
  fresh.BattingExtrasByKind[1] = {};
  const CardPlayer none = CardPlayerOf(p, 1, 4, 1, 2, surface, {});
  EXPECT_EQ(none.atBats, 0);
  // With no at-bats there is nothing to divide by, so the rates must print as zeros in their usual
  // columns.
  EXPECT_EQ(LargeStatRows(none)[6].values, " .000  .000  .000  .000   0.0");
}

}  // namespace
}  // namespace bb

// Cards printed to PDF through the Qt printer port: each page its own numbered file,
// the batter's and pitcher's headers readable in the text of the pages, a page that
// renders to a picture, and a run whose second file cannot be written stopped there.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include <QImage>
#include <QProcess>
#include <QStringList>

#include "platform/print_surface_qt.h"
#include "program/working_set.h"
#include "reports/player_cards/card_pictures_qt.h"
#include "reports/player_cards/print_run.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

std::string PdfText(const std::filesystem::path& pdf) {
  QProcess run;
  run.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
  EXPECT_TRUE(run.waitForFinished(60000));
  return run.readAllStandardOutput().toStdString();
}

struct PdfCardsFixture : ::testing::Test {
  test::TestProgram tp;
  Program& p = tp.p();
  std::filesystem::path folder = tp.root() / "cards";
  PdfCardsFixture() {
    test::LoadFixtureTeams(p);
    BuildStatLabels(p);
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = 1;
    std::filesystem::create_directories(folder);
  }
  CardRunRequest Request(CardStyle style, std::vector<int> selection) {
    CardRunRequest r;
    r.style = style;
    r.team = 1;
    r.selection = std::move(selection);
    r.brand = CardBrandPixels();
    return r;
  }
};

TEST_F(PdfCardsFixture, LargeAndSmallCardsGoToNumberedPdfFilesWithTheirHeaders) {
  auto large = QtPrintSurface::ForPdfFolder(folder, "Large", CardPicture);
  // Three batters and two starting pitchers: four on the first page, one on the second.
  const CardRunResult l = PrintPlayerCards(p, *large, Request(CardStyle::Large, {1, 2, 14, 6, 15}));
  ASSERT_TRUE(l.ok) << l.error;
  ASSERT_EQ(large->Files().size(), 2u);
  EXPECT_EQ(large->Files()[1].filename(), "Large 2.pdf");
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    std::filesystem::copy_file(large->Files()[0], std::filesystem::path(dir) / "large-cards.pdf",
                               std::filesystem::copy_options::overwrite_existing);
  const std::string first = PdfText(large->Files()[0]);
  EXPECT_NE(first.find("RBI"), std::string::npos) << first;
  EXPECT_NE(first.find("AVG"), std::string::npos);
  EXPECT_NE(first.find("Rc27"), std::string::npos);
  EXPECT_NE(first.find("IP"), std::string::npos);
  EXPECT_NE(first.find("ERA"), std::string::npos);
  // The name is one text in a large face; the text extraction may spread its words.
  EXPECT_TRUE(std::regex_search(first, std::regex("Sam +Abbott"))) << first;
  EXPECT_NE(first.find("1985 Riverton"), std::string::npos);
  EXPECT_NE(first.find("Catcher("), std::string::npos);  // the first player catches only
  const std::string second = PdfText(large->Files()[1]);
  EXPECT_NE(second.find("ERA"), std::string::npos);
  EXPECT_EQ(second.find("RBI"), std::string::npos);
  // A small page: ten to a landscape page, the lists' labels.
  auto small = QtPrintSurface::ForPdfFolder(folder, "Small", CardPicture);
  const CardRunResult s = PrintPlayerCards(p, *small, Request(CardStyle::Small, {1, 2, 3, 4, 5, 14, 15, 16, 19, 20, 9}));
  ASSERT_TRUE(s.ok) << s.error;
  ASSERT_EQ(small->Files().size(), 2u);
  const std::string page = PdfText(small->Files()[0]);
  EXPECT_NE(page.find("Rc27"), std::string::npos) << page;
  EXPECT_NE(page.find("ERA"), std::string::npos);
  EXPECT_NE(page.find("Pow vR"), std::string::npos);
  // The page renders to a picture the size of a letter page.
  QProcess render;
  render.start("pdftoppm", {"-png", "-r", "40", "-singlefile", QString::fromStdString(large->Files()[0].string()),
                            QString::fromStdString((folder / "page").string())});
  ASSERT_TRUE(render.waitForFinished(60000));
  const QImage shot(QString::fromStdString((folder / "page.png").string()));
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.width(), 340);
  EXPECT_EQ(shot.height(), 440);
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR")) {
    std::filesystem::copy_file(folder / "page.png", std::filesystem::path(dir) / "large-cards-page.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(PdfCardsFixture, AJobThatCannotBeWrittenStopsTheRunAfterThePagesBeforeIt) {
  // The second page's file name is taken by a folder.
  std::filesystem::create_directories(folder / "Cards 2.pdf");
  auto surface = QtPrintSurface::ForPdfFolder(folder, "Cards", CardPicture);
  const CardRunResult r = PrintPlayerCards(p, *surface, Request(CardStyle::Large, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.jobs, 3);
  EXPECT_EQ(r.pagesPrinted, 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "Cards 1.pdf"));
  EXPECT_FALSE(std::filesystem::exists(folder / "Cards 3.pdf"));
  EXPECT_NE(CardRunFailureText(r).find("Page 1 of 3 was printed; page 2 of 3 could not be printed"), std::string::npos)
      << CardRunFailureText(r);
}

TEST(QtTextMeasure, TwipsOfTheLiberationFacesAtTheirPointSizes) {
  const QtTextMeasurer m;
  // A fixed-pitch face: every character 0.6 of the size wide (a 10-point character
  // is 120 twips), so the statistics columns line up.
  const PrintFont mono{PrintFace::Mono, 10, false, true};
  EXPECT_NEAR(m.TextWidth(mono, "0123456789"), 1200, 12);
  EXPECT_NEAR(m.TextWidth(mono, "iiiii"), m.TextWidth(mono, "WWWWW"), 1);
  const PrintFont sans{PrintFace::Sans, 18, true, true};
  EXPECT_LT(m.TextWidth(sans, "iiiii"), m.TextWidth(sans, "WWWWW"));
  EXPECT_GT(m.TextHeight(sans, "_"), 18 * 20);
  EXPECT_LT(m.TextHeight(sans, "_"), 18 * 20 * 1.4);
}

}  // namespace
}  // namespace bb

// The card printing window's work: its list of the roster view's players, the
// selection commands, the stored style, and the print command's questions and
// messages (nothing printed before the question is answered, PDF offered without a
// printer, the completion message only after every page went out).
#include <gtest/gtest.h>

#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "reports/player_cards/card_surface_fakes.h"
#include "reports/player_cards/print_cards.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::RecordingCardSurface;

// Drives the print command without a printer or a dialog: scripted prompts answer its questions,
// and a surface opener supplied by the fixture records what reaches the paper. A test activates
// the view from roster rows, changes its selection or style, queues the expected prompts in the
// order they will come, and then runs the command. The opener counts its calls and keeps the last
// destination, so a count of zero shows that the command ended before any surface was asked for.
// The settings and fixture teams must be loaded first, because activation reads both.
struct PrintCardsFixture : ::testing::Test {
  test::TestProgram tp;
  Program& p = tp.p();
  int opened = 0;
  CardDestination lastDestination;
  // Copied to each surface when it is opened, so it has to be set before the command runs. With 2,
  // the second page fails as it ends.
  int failEndAt = 0;
  PrintCardsFixture() {
    tp.SaveSettingsForThisLeague();
    test::LoadFixtureTeams(p);
    BuildStatLabels(p);
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = 1;
  }
  // The command owns the surface returned here and what was drawn is lost with it. Use this opener
  // where only the count and the destination matter.
  CardSurfaceOpener Opener() {
    return [this](const CardDestination& d) -> std::unique_ptr<PrintSurface> {
      ++opened;
      lastDestination = d;
      auto s = std::make_unique<RecordingCardSurface>();
      s->failEndAt = failEndAt;
      return s;
    };
  }
  // Keeps the last surface alive past the command for the checks.
  CardSurfaceOpener KeepingOpener(std::unique_ptr<RecordingCardSurface>& kept) {
    // The caller's pointer is captured by reference and must outlive the opener. Each opening
    // replaces the surface it held, so after several openings only the last one can be examined.
    return [this, &kept](const CardDestination& d) -> std::unique_ptr<PrintSurface> {
      ++opened;
      lastDestination = d;
      kept = std::make_unique<RecordingCardSurface>();
      kept->failEndAt = failEndAt;
      auto* target = kept.get();
      // The run draws on a surface that passes everything to the kept one.
      struct Relay : PrintSurface {
        // Not owned: the command may destroy the relay while the recording stays with the caller's
        // pointer.
        RecordingCardSurface* t;
        explicit Relay(RecordingCardSurface* s) : t(s) {}
        bool BeginJob(PrintOrientation o, std::string& e) override { return t->BeginJob(o, e); }
        double PageWidth() const override { return t->PageWidth(); }
        double PageHeight() const override { return t->PageHeight(); }
        void DrawText(const PrintFont& f, double x, double y, const std::string& s) override { t->DrawText(f, x, y, s); }
        void DrawPicture(const PrintPicture& pic, double x, double y, double w, double h) override {
          t->DrawPicture(pic, x, y, w, h);
        }
        bool EndJob(std::string& e) override { return t->EndJob(e); }
        double TextWidth(const PrintFont& f, const std::string& s) const override { return t->TextWidth(f, s); }
        double TextHeight(const PrintFont& f, const std::string& s) const override { return t->TextHeight(f, s); }
        std::optional<PixelSize> PictureSize(const PrintPicture& pic) const override { return t->PictureSize(pic); }
      };
      return std::make_unique<Relay>(target);
    };
  }
  // Builds the list in the shape the roster grid hands over, with an unused entry at index 0:
  // places 9, 2 and 14 become {0, 9, 2, 14}.
  std::vector<int> Rows(std::initializer_list<int> places) {
    std::vector<int> rows{0};
    rows.insert(rows.end(), places);
    return rows;
  }
  void ExpectNoFailures() { EXPECT_TRUE(tp.prompts().Failures().empty()) << ::testing::PrintToString(tp.prompts().Failures()); }
};

TEST_F(PrintCardsFixture, ActivationListsTheRosterViewsPlayersInRosterOrder) {
  // Two different colours, so that a mix-up of foreground and background would show.
  p.directory->TeamTable[1].HomeForeColor = 0xFFFFFF;
  p.directory->TeamTable[1].HomeBackColor = 0x800000;
  // The rows come in grid order, 9, 2, 14, and the view must return them as 2, 9, 14 with the
  // names in that same order.
  const PrintCardsView v = ActivatePrintCards(p, Rows({9, 2, 14}));
  EXPECT_EQ(v.playerIndex, (std::vector<int>{2, 9, 14}));
  EXPECT_EQ(v.playerLines, (std::vector<std::string>{"Barlow,Sam", "Ibarra,Sam", "Nolan,Sam"}));
  EXPECT_EQ(v.selected, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(v.teamLabel, "  Riverton Player Cards  ");
  EXPECT_EQ(v.caption, "Print player cards for Riverton");
  EXPECT_EQ(v.foreColor, 0xFFFFFF);
  EXPECT_EQ(v.backColor, 0x800000);
  EXPECT_EQ(v.statSets, (std::vector<std::string>{"Real Statistics", "Computer Statistics"}));
  EXPECT_EQ(v.statSetChoice, 0);
  EXPECT_EQ(v.style, CardStyle::Small);  // a record that never stored a style
}

TEST_F(PrintCardsFixture, TheStyleIsSavedAndAStoredStyleAboveOneIsTakenAsLarge) {
  PrintCardsView v = ActivatePrintCards(p, Rows({1}));
  ChooseCardStyle(p, v, CardStyle::Large);
  // Clears the value in memory, so the 1 read after loading can only have come from the file. This
  // shows that choosing the style saves it without a separate command.
  p.settings->record.Set(setting::CardStyle, 0);
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::CardStyle), 1);
  // An out-of-range style is put in the file itself. Activation shows it as large, and after
  // another clear and reload the record holds 1, no longer 7.
  p.settings->record.Set(setting::CardStyle, 7);
  SaveSetupFile(p);
  v = ActivatePrintCards(p, Rows({1}));
  EXPECT_EQ(v.style, CardStyle::Large);
  p.settings->record.Set(setting::CardStyle, 0);
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::CardStyle), 1);
}

TEST_F(PrintCardsFixture, SelectionCommands) {
  PrintCardsView v = ActivatePrintCards(p, Rows({1, 2, 3, 4}));
  InvertCardSelection(v);  // nothing selected: everything
  EXPECT_EQ(CardSelection(v), (std::vector<int>{1, 2, 3, 4}));
  UnselectAllCards(v);
  EXPECT_TRUE(CardSelection(v).empty());
  // A mixed selection is flipped row by row: places 1 and 4 become 2 and 3, and a second inversion
  // brings 1 and 4 back. Only the empty selection above looks like a plain select-all.
  v.selected = {true, false, false, true};
  InvertCardSelection(v);
  EXPECT_EQ(CardSelection(v), (std::vector<int>{2, 3}));
  InvertCardSelection(v);
  EXPECT_EQ(CardSelection(v), (std::vector<int>{1, 4}));
  SelectAllCards(v);
  EXPECT_EQ(CardSelection(v), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(PrintCardsFixture, NothingSelectedOnlySaysSo) {
  const PrintCardsView v = ActivatePrintCards(p, Rows({1, 2}));
  // No print question is scripted, so asking one here would be recorded as a failure.
  tp.prompts().ExpectMessage("No players have been selected to print!");
  RunPrintCardsCommand(p, v, true, Opener(), {});
  EXPECT_EQ(opened, 0);
  ExpectNoFailures();
}

TEST_F(PrintCardsFixture, NoToTheQuestionPrintsNothingAndSaysNothingMore) {
  PrintCardsView v = ActivatePrintCards(p, Rows({1, 2, 3}));
  SelectAllCards(v);
  tp.prompts().ExpectMessage("Print 3 small cards?", PromptAnswer::No);
  RunPrintCardsCommand(p, v, true, Opener(), {});
  EXPECT_EQ(opened, 0);
  ExpectNoFailures();
}

TEST_F(PrintCardsFixture, YesPrintsEveryPageThenSaysPrintingComplete) {
  PrintCardsView v = ActivatePrintCards(p, Rows({1, 2, 3, 4, 5}));
  SelectAllCards(v);
  v.style = CardStyle::Large;
  // The choice counts from 0 while the working stat set counts from 1, so entry 1, the computer
  // statistics, must leave StatSet at 2.
  v.statSetChoice = 1;
  std::unique_ptr<RecordingCardSurface> kept;
  tp.prompts().ExpectMessage("Print 5 large cards?", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("Printing Complete!");
  RunPrintCardsCommand(p, v, true, KeepingOpener(kept), {});
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(lastDestination.pdf);
  ASSERT_TRUE(kept);
  // Four large cards fit a page, so five cards make a page of four and a page of one: two jobs on
  // the one surface that was opened.
  ASSERT_EQ(kept->jobs.size(), 2u);
  EXPECT_TRUE(kept->jobs[1].ended);
  EXPECT_EQ(p.working->StatSet, 2);
  EXPECT_EQ(tp.prompts().Shown().back().find("Printing Complete!") != std::string::npos, true);
  ExpectNoFailures();
}

TEST_F(PrintCardsFixture, AFailedPageStopsTheRunWithoutTheCompletionMessage) {
  PrintCardsView v = ActivatePrintCards(p, Rows({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  SelectAllCards(v);
  v.style = CardStyle::Large;
  // Nine large cards need pages of 4, 4 and 1. The second fails on ending, so one page counts as
  // printed, two jobs were begun and the third never starts.
  failEndAt = 2;
  std::unique_ptr<RecordingCardSurface> kept;
  tp.prompts().ExpectMessage("Print 9 large cards?", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("Page 1 of 3 was printed; page 2 of 3 could not be printed");
  RunPrintCardsCommand(p, v, true, KeepingOpener(kept), {});
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->jobs.size(), 2u);
  for (const std::string& shown : tp.prompts().Shown()) EXPECT_EQ(shown.find("Printing Complete!"), std::string::npos);
  ExpectNoFailures();
}

TEST_F(PrintCardsFixture, WithoutAPrinterPdfIsOfferedAfterTheQuestion) {
  PrintCardsView v = ActivatePrintCards(p, Rows({1, 2}));
  SelectAllCards(v);
  // The prompts are queued in the order the command asks: the count question, the PDF offer, the
  // folder, and the completion message last.
  tp.prompts().ExpectMessage("Print 2 small cards?", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("No printer is set up", PromptAnswer::Yes);
  tp.prompts().ExpectFile("Folder", std::string("/tmp/cards"));
  tp.prompts().ExpectMessage("Printing Complete!");
  RunPrintCardsCommand(p, v, false, Opener(), {});
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(lastDestination.pdf);
  EXPECT_EQ(lastDestination.pdfFolder, "/tmp/cards");
  ExpectNoFailures();
  // Declining the files, or cancelling the folder, prints nothing and says no more.
  tp.prompts().ExpectMessage("Print 2 small cards?", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("No printer is set up", PromptAnswer::No);
  tp.prompts().ExpectMessage("Print 2 small cards?", PromptAnswer::Yes);
  tp.prompts().ExpectMessage("No printer is set up", PromptAnswer::Yes);
  tp.prompts().ExpectFile("Folder", std::nullopt);
  RunPrintCardsCommand(p, v, false, Opener(), {});
  RunPrintCardsCommand(p, v, false, Opener(), {});
  // Still the one opening from the successful run above; neither of these two runs reached the
  // opener.
  EXPECT_EQ(opened, 1);
  ExpectNoFailures();
}

}  // namespace
}  // namespace bb

// A played game's box score opened from the scheduled-games window's tile, as the
// application routes it (the "BOX" report through the report output to the viewer),
// shown in the tabbed view: each of the nine buttons in each colour scheme, the
// font sizes, the information box and the close by the right button.
// With BB_SCREENSHOT_DIR set every view is saved there as a picture:
//   DISPLAY=:85 QT_QPA_PLATFORM=xcb BB_SCREENSHOT_DIR=/tmp/box-shots \
//     build-test/tests/reports_gui_tests --gtest_filter='BoxView*'
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/settings_record.h"
#include "records/team_record.h"
#include "reports/box_score_view_widget.h"
#include "reports/report_viewer.h"
#include "reports/report_viewer_window.h"
#include "season/scheduled/scheduled_fixture.h"
#include "season/scheduled/scheduled_games_window.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Shot(QWidget& w, const std::string& name) {
  const char* dir = std::getenv("BB_SCREENSHOT_DIR");
  if (dir == nullptr) return;
  w.grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

void Settle() {
  for (int k = 0; k < 5; ++k) QApplication::processEvents();
}

struct BoxViewRun : ::testing::Test {
  test::TestProgram t{2024};
  Program& p = t.p();
  void SetUp() override {
    BuildStatLabels(p);
    test::WriteFixtureLeague(p, 4);
    // Colours of their own, one team readable only after a re-read of its record.
    for (int team = 1; team <= 4; ++team) {
      TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
      r.HomeForeColor = team % 2 == 0 ? 0xFFFFFF : 0x000080;
      r.HomeBackColor = team % 2 == 0 ? 0x6B2A00 : 0xC8E6FF;
    }
    SaveTeamDirectory(p);
    LeagueRulesRecord& r = p.rules->LeagueRules;
    r.ApplyRecordsToAllTime = 0;
    r.SaveComputerGameFilms = 0;
    r.SeasonLength = 3;
    for (int team = 1; team <= 240; ++team) r.PauseChoiceByTeam[static_cast<std::size_t>(team)] = 255;
    r.SkipPausesInBlowouts = 0;
    r.PauseHitsList = 0;
    test::SetSked(p, {{1, 2, 5, 1}, {3, 4, 5, 1}});
    LoadGameScores(p);
    SettingsRecord& s = p.settings->record;
    s.Set(setting::BoxScoreStyle, 1);
    s.Set(setting::BoxReportOutputMode, 0);
    s.Set(setting::BoxIncludeScoresheet, 1);
    s.Set(setting::BoxIncludePlayByPlay, 1);
    s.Set(setting::BoxTabMarker, 0);
    t.prompts().ExpectMessage("Did you know you can view a roster");
  }
};

TEST_F(BoxViewRun, APostedGamesBoxInEachViewAndScheme) {
  int shown = 0;
  std::vector<std::string> failures;
  auto runModal = [&](ZTSTATREPORT& v) {
    ++shown;
    v.show();
    Settle();
    EXPECT_EQ(p.reports->BoxModeFlag, 1);
    EXPECT_EQ(p.reports->BoxPhotosSuppressed, 1);
    BoxScoreView* box = v.BoxView();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    // A first set-up opens on "Complete".
    EXPECT_EQ(box->Caption(), "Complete");
    EXPECT_EQ(p.settings->record.Get(setting::BoxTabMarker), 99);
    EXPECT_EQ(box->HeaderBand().grid.size(), 14u);
    EXPECT_LE(box->HeaderBand().gridWidth / 15, box->Band()->width());
    const std::array<const char*, 3> schemes{"team", "black", "navy"};
    for (int scheme = 0; scheme < 3; ++scheme) {
      p.settings->record.Set(setting::BoxColorScheme, static_cast<std::uint8_t>(scheme));
      for (int tab = 1; tab <= 9; ++tab) {
        if (tab == 1) {
          // Pressing the selected button draws nothing new; another one does.
          box->PressButton(2);
          box->PressButton(1);
        } else {
          box->PressButton(tab);
        }
        Settle();
        EXPECT_EQ(p.settings->record.Get(setting::BoxTab), tab);
        EXPECT_EQ(box->Button(tab)->text().toStdString(), box->Caption());
        const BoxDrawing& d = box->Drawing();
        if (tab <= 4) EXPECT_FALSE(d.cells.empty()) << box->Caption();
        // Nothing drawn reaches past the surface's right edge.
        for (const BoxCell& c : d.cells) EXPECT_LE(c.rect.left + c.rect.width, box->SurfaceTwips() + 1) << c.text;
        EXPECT_EQ(box->SearchFrame()->isVisible(), tab == 9);
        Shot(v, "box_" + std::to_string(tab) + "_" + schemes[static_cast<std::size_t>(scheme)] + ".png");
      }
    }
    // The font sizes: Large gives larger cells than Small.
    v.ChooseBoxFont(0);
    box->PressButton(2);
    const double small = box->Drawing().fontPoints;
    v.ChooseBoxFont(2);
    EXPECT_NEAR(box->Drawing().fontPoints, small + 4, 1e-9);
    EXPECT_EQ(p.settings->record.Get(setting::BoxFontSize), 2);
    Shot(v, "box_batting_large.png");
    v.ChooseBoxFont(1);
    // The information box names the game's completion, host and edition.
    t.prompts().ExpectMessage("Game Completed: ");
    v.ShowBoxscoreInformation();
    // A right-button press on the surface closes the view.
    QTest::mouseClick(box->Surface(), Qt::RightButton, {}, QPoint(20, 20));
    Settle();
    EXPECT_EQ(p.reports->BoxModeFlag, 0);
  };
  p.SetReportOutput(std::make_unique<WindowReportPresenter>(nullptr, nullptr, runModal));
  ScheduledWindowOpeners openers;
  openers.report = [&] { ShowReportFile(p, "BOX"); };
  ScheduledGamesWindow w(p, openers);
  w.Activate();
  w.show();
  t.prompts().ExpectMessage("All requested games have been played.");
  w.PlayDay(1);
  for (int k = 0; k < 200000 && w.Running(); ++k) QApplication::processEvents();
  QPushButton* tileBox = nullptr;
  for (QPushButton* b : w.findChildren<QPushButton*>())
    if (b->text() == "Box" && b->parentWidget() != nullptr && b->parentWidget()->objectName() == "tile" && !b->isHidden()) {
      tileBox = b;
      break;
    }
  ASSERT_NE(tileBox, nullptr);
  tileBox->click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(p.reports->BoxPhotosSuppressed, 0);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb

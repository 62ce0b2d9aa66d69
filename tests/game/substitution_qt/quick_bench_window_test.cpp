// The quick bullpen and the quick pinch hitter shown offscreen in the middle of a
// game: what they list, and each click through the engine's commands. Each leaves
// a picture under /tmp to be looked at.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/substitution/substitution.h"
#include "game/game_preferences.h"
#include "game/substitution/quick_windows.h"
#include "game/substitution_qt/quick_bench_dialog.h"
#include "manager/person/change_scene.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/league_rules.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

// The home side has two relievers (Vance, Whitcomb) and a starter (Yardley) in the
// bullpen; the visitors' bench holds a shortstop who has also played second
// (Jessup), a slugger who never fielded (Kendall) and a man with neither (Lowell).
struct Pen : test::ChangeScene {
  Pen() {
    LoadSetupFile(p);
    for (int r = 10; r <= 12; ++r) Pitched(2, r, 30, r == 12 ? 30 : 0);
    Fielded(1, 10, 6, 40);
    Fielded(1, 10, 4, 12);
    fx.Player(1, 11).CombinedBattingLine.HomeRuns = 14;
    fx.Player(2, 11).Throws = 'L';
  }
  void Pitched(int side, int r, int games, int starts) {
    fx.Player(side, r).PitchingTotals[kRealKind - 1].GamesPitched = static_cast<std::int16_t>(games);
    fx.Player(side, r).PitchingTotals[kRealKind - 1].GamesStarted = static_cast<std::int16_t>(starts);
  }
  void Fielded(int side, int r, int position, int games) {
    fx.Player(side, r).FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition =
        static_cast<std::int16_t>(games);
  }
};

void Look(QWidget& w, const char* name) {
  w.resize(1100, 800);
  w.show();
  EXPECT_TRUE(w.grab().save(QString("/tmp/h56_%1.png").arg(name)));
}

// The shown text of a grid's cell, and its row count.
QString CellText(const QTableView* grid, int row, int column) { return grid->model()->index(row, column).data().toString(); }
int GridRows(const QTableView* grid) { return grid->model()->rowCount(); }

std::vector<std::string> Names(const QTableView* grid, int column) {
  std::vector<std::string> out;
  for (int row = 2; row < GridRows(grid); ++row) out.push_back(CellText(grid, row, column).toStdString());
  return out;
}

TEST(QuickBullpenWindow, ListsTheOtherBenchAndTheRelieversAndMakesItsMoves) {
  Pen t;
  t.p.rules->LeagueRules.BullpenWarmUpRule = 1;
  // The first showing under the warm-up rule tells how to warm a pitcher.
  t.prompts().ExpectMessage("You can click the box under WARM to start warming a pitcher or sit him down.");
  ZTQUICKBULLPEN pen(t.p, 2);
  Look(pen, "quick_bullpen");
  EXPECT_EQ(pen.windowTitle(), "Chicago Bullpen");
  EXPECT_EQ(pen.findChild<QLabel*>("BenchLabel")->text(), " Boston Bench");
  ASSERT_EQ(pen.Bench()->count(), 2);
  EXPECT_EQ(pen.Bench()->item(0)->text(), "R Jessup          SS-2B");
  EXPECT_EQ(pen.Bench()->item(1)->text(), "R Kendall         ");
  // Whitcomb throws left; the starter is listed only with "(sp)" ticked.
  EXPECT_EQ(Names(pen.Bullpen(1), 2), std::vector<std::string>{"Whitcomb,Pat"});
  EXPECT_EQ(Names(pen.Bullpen(2), 2), std::vector<std::string>{"Vance,Pat"});
  pen.findChild<QCheckBox*>("StarterCheck")->setChecked(true);
  EXPECT_EQ(Names(pen.Bullpen(2), 2), (std::vector<std::string>{"Vance,Pat", "Yardley,Pat (sp)"}));
  // The key batter is the visitors' batter due up; a bench line replaces him.
  EXPECT_EQ(pen.KeyBatter(), 4);
  pen.BenchClicked(1);
  EXPECT_EQ(pen.KeyBatter(), 11);
  EXPECT_TRUE(pen.findChild<QGroupBox*>("BatterFrame")->title().startsWith("Pat Kendall"));
  // Selecting a pitcher for viewing; the view hook gets him.
  auto* view = pen.findChild<QPushButton*>("ViewPlayerCommand");
  EXPECT_TRUE(view->isHidden());
  std::pair<int, int> viewed;
  pen.SetViewPlayer([&](int side, int r) { viewed = {side, r}; });
  pen.BullpenPressed(2, 2, 2, false);
  EXPECT_FALSE(view->isHidden());
  EXPECT_EQ(view->text(), "View Pat Vance");
  pen.ViewClicked();
  EXPECT_EQ(viewed, std::make_pair(2, 10));
  // A right press on the heading sorts descending by that column.
  pen.BullpenPressed(2, 1, 2, true);
  EXPECT_EQ(Names(pen.Bullpen(2), 2), (std::vector<std::string>{"Yardley,Pat (sp)", "Vance,Pat"}));
  // Warming by the "Warm" column, then sitting everyone down.
  t.prompts().ExpectMessage("Start warming up Pat Vance?", PromptAnswer::Yes);
  EXPECT_TRUE(pen.BullpenDoubleClicked(2, 3, 16));
  EXPECT_EQ(t.g.BullpenWarmState[2][10], 1);
  EXPECT_EQ(CellText(pen.Bullpen(2), 2, 16), "Warming");  // listed again in its own order
  t.prompts().ExpectMessage("Sit all pitchers currently warming?", PromptAnswer::Yes);
  pen.SitAllClicked();
  EXPECT_EQ(t.g.BullpenWarmState[2][10], 0);
  // One mound trip per half-inning: the report, then the refusal.
  t.prompts().ExpectMessage("Mercer");
  pen.MoundTripClicked();
  t.prompts().ExpectMessage("You may not make a trip to the mound unless you replace the pitcher!");
  pen.MoundTripClicked();
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST(QuickBullpenWindow, NameColumnBringsThePitcherInAndHeadingsDoNothing) {
  Pen t;
  ZTQUICKBULLPEN pen(t.p, 2);
  EXPECT_FALSE(pen.BullpenDoubleClicked(2, 1, 2));  // a heading row
  EXPECT_FALSE(pen.BullpenDoubleClicked(2, 2, 5));  // not the name column
  t.fx.Player(2, 1).PitchingTotals[kGameKind - 1].BattersFaced = 12;  // the starter has faced his batter
  EXPECT_TRUE(pen.BullpenDoubleClicked(2, 2, 2));
  EXPECT_TRUE(t.prompts().Failures().empty());
  EXPECT_EQ(t.g.PlayerAtPosition[2][1], 10);
  EXPECT_EQ(t.g.PitchersUsedCount[2], 2);
  EXPECT_EQ(pen.result(), QDialog::Accepted);
}

// The league's "Bullpen and Pinch Hitter Screens" decides whether either window
// shows the matchup chances; off, the chances row is dashes in both.
TEST(QuickBenchWindows, TheLeaguesScreensRuleShowsOrHidesTheMatchupChances) {
  for (std::uint8_t rule : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(rule);
    Pen t;
    t.p.rules->LeagueRules.BullpenScreensAnalysis = rule;
    ZTQUICKBULLPEN pen(t.p, 2);
    ZTQuickPinchHitter hitter(t.p);
    for (QDialog* window : {static_cast<QDialog*>(&pen), static_cast<QDialog*>(&hitter)}) {
      const QTableView* chances = window->findChild<QTableView*>("BatterGrid2");
      ASSERT_NE(chances, nullptr);
      ASSERT_GE(GridRows(chances), 2);
      ASSERT_GE(chances->model()->columnCount(), 1);
      const std::string text = CellText(chances, 1, chances->model()->columnCount() - 1).toStdString();
      const bool dashes = !text.empty() && text.find_first_not_of('-') == std::string::npos;
      EXPECT_EQ(dashes, rule == 0) << window->objectName().toStdString() << ": " << text;
    }
    EXPECT_TRUE(t.prompts().Failures().empty());
  }
}

TEST(QuickPinchHitterWindow, ListsBenchAndBullpenAndSendsTheHitterUp) {
  Pen t;
  ZTQuickPinchHitter hitter(t.p);
  Look(hitter, "quick_pinch_hitter");
  // The pitchers: the current one first, then the relievers (not the starter).
  ASSERT_EQ(hitter.BullpenList()->count(), 3);
  EXPECT_TRUE(hitter.BullpenList()->item(0)->text().startsWith(">R Mercer"));
  EXPECT_TRUE(hitter.BullpenList()->item(2)->text().startsWith(" L Whitcomb"));
  EXPECT_EQ(hitter.KeyPitcher(), 1);
  EXPECT_EQ(hitter.findChild<QGroupBox*>("PitcherFrame")->title(), "Pat Mercer (R)");
  hitter.BullpenClicked(2);
  EXPECT_EQ(hitter.KeyPitcher(), 11);
  EXPECT_EQ(hitter.findChild<QGroupBox*>("PitcherFrame")->title(), "Pat Whitcomb (L)");
  const QTableView* pitcherGrid = hitter.findChild<QTableView*>("PitcherGrid");
  ASSERT_EQ(GridRows(pitcherGrid), 4);
  EXPECT_EQ(CellText(pitcherGrid, 3, 0), "Total");
  // The right-handed hitters on the bench; the heading rows beep.
  const QTableView* right = hitter.Pinch(2);
  ASSERT_GT(GridRows(right), 2);
  int kendall = -1;
  for (int row = 2; row < GridRows(right); ++row)
    if (CellText(right, row, 1).contains("Kendall")) kendall = row;
  ASSERT_GE(kendall, 2);
  EXPECT_FALSE(hitter.PinchDoubleClicked(2, 1));
  // The include check is stored at once.
  hitter.findChild<QCheckBox*>("IncludeCheck")->setChecked(true);
  t.p.settings->record.Set(setting::IncludePitchersAsPinchHitters, std::uint8_t{0});
  LoadSetupFile(t.p);
  EXPECT_EQ(t.p.settings->record.Get(setting::IncludePitchersAsPinchHitters), 1);
  t.prompts().ExpectMessage("Enter Pat Kendall to pinch hit?", PromptAnswer::Yes);
  EXPECT_TRUE(hitter.PinchDoubleClicked(2, kendall));
  EXPECT_EQ(t.g.BattingOrder[1][4], 11);
  EXPECT_EQ(hitter.result(), QDialog::Accepted);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb

// The statistics editor as a person reaches it: the roster window's "Edit Player
// Statistics" > "Real" with a batting season created from the attributes and
// saved, > "Replay" with its steal boxes, a refused save and both Cancel answers,
// and the player editor's "Modify Real Stats".
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player_record.h"
#include "records/player_satellites.h"
#include "roster/editors/player_editor_window.h"
#include "roster/editors/stat_creation.h"
#include "roster/editors/stat_editor_window.h"
#include "roster/editors/stat_season_rates.h"
#include "roster/player_card/card_window_steps.h"
#include "support/modal_window_steps.h"
#include "store/league/league_rules.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

constexpr int kSeasonLeague = 1, kSeasonYear = 1927;

// Runs `steps` on the modal window of type W once it is the active one.
template <typename W>
void WhenActive(const char* name, bool& seen, std::function<void(W&)> steps, int tries = 0) {
  QTimer::singleShot(20, [name, &seen, steps, tries] {
    QWidget* top = QApplication::activeModalWidget();
    auto* window = dynamic_cast<W*>(top);
    if (window == nullptr || top->objectName() != name) {
      if (tries < 100) WhenActive<W>(name, seen, steps, tries + 1);
      return;
    }
    seen = true;
    steps(*window);
  });
}

QLineEdit* BoxOf(QWidget& w, const QString& name) { return test::ChildNamed<QLineEdit>(&w, name.toUtf8().constData()); }
std::string TextOf(QWidget& w, const QString& name) { return BoxOf(w, name)->text().toStdString(); }

// What a person types: the box's text replaced key by key.
void TypeInto(QWidget& w, const QString& name, const char* text) {
  QLineEdit* box = BoxOf(w, name);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

bool FitsTheScreen(const QWidget& w) { return w.width() <= 1280 && w.height() <= 800; }

class StatEditorWindows : public test::CardWindowLeague {
 protected:
  void SetUp() override {
    test::CardWindowLeague::SetUp();
    Program& p = t.p();
    BuildStatLabels(p);
    p.rules->LeagueRules.LeagueFileWarningStamp = static_cast<std::int16_t>(p.session.EditionYear);
    SaveLeagueRules(p);
  }
  // The league rates of the created season's worked example, as the player's
  // season (after the main window has read the era file).
  void GiveSeason(PlayerRecord& r) {
    r.StatLeague = kSeasonLeague;
    r.StatYear = kSeasonYear;
    t.p().era->EraTable(kSeasonLeague, kSeasonYear) = test::WorkedSeasonRates();
  }
  // The player on the first tab's third row, highlighted; his place.
  int Pick(RosterWindow& roster) {
    roster.SelectTab(0);
    QApplication::processEvents();
    QTableView* grid = roster.Grid();
    const int index = std::stoi(grid->model()->index(2, 0).data().toString().toStdString());
    test::PressAt(grid->viewport(), grid->visualRect(grid->model()->index(2, 3)).center());
    EXPECT_EQ(roster.Screen().SelectedPlayerIndex, index);
    return index;
  }
  PlayerRecord& Player(int index) { return t.p().working->PlayerTable[1][static_cast<std::size_t>(index)]; }
};

TEST_F(StatEditorWindows, RealStatisticsGetACreatedBattingSeasonFromTheRosterWindow) {
  MainWindow main(t.p());
  ShowMainWithRosterHints(main);
  bool edited = false;
  const bool ran = test::OnClubOneRoster(main, [&](RosterWindow& roster) {
    // Nothing highlighted yet: the menu says so and opens nothing.
    t.prompts().ExpectMessage("You must highlight a player to edit!");
    roster.findChild<QAction*>("EditRealStatsMenu")->trigger();
    const int index = Pick(roster);
    PlayerRecord& r = Player(index);
    GiveSeason(r);
    r.CatcherStolenBasesAllowed[0] = 7;  // a real steal count: hidden and kept
    WhenActive<ZtPlayerStatEditor>("ZtPlayerStatEditor", edited, [&](ZtPlayerStatEditor& ed) {
      EXPECT_TRUE(FitsTheScreen(ed)) << ed.width() << "x" << ed.height();
      EXPECT_TRUE(ed.windowTitle().startsWith("Statistics Editor - "));
      EXPECT_TRUE(test::ChildNamed<QLabel>(&ed, "StatTypeLabel")->text().startsWith("  Real Statistics\n"));
      EXPECT_TRUE(test::ChildNamed<QGroupBox>(&ed, "AttributeFrame")->isEnabled());
      EXPECT_TRUE(test::ChildNamed<QGroupBox>(&ed, "AdjustRealStatsFrame")->isEnabled());
      EXPECT_FALSE(BoxOf(ed, "SBvsCatcherText")->isVisible());
      EXPECT_FALSE(test::ChildNamed<QLabel>(&ed, "StealsVsCatcherLabel")->isVisible());
      test::Save(&ed, "stat_editor_real.png");

      test::ChildNamed<QComboBox>(&ed, "BattingGamesList")->setEditText("150");
      test::ChildNamed<QComboBox>(&ed, "BattingStarterList")->setCurrentText("80%");
      test::ChildNamed<QComboBox>(&ed, "BattingAverageList")->setCurrentText(".300");
      for (int i = 1; i <= 4; ++i)
        test::ChildNamed<QComboBox>(&ed, QString("BattingAttributeList%1").arg(i).toUtf8().constData())
            ->setCurrentText("Average");
      test::ChildNamed<QPushButton>(&ed, "CreateBattingStatsCommand")->click();
      const char* totals[] = {"503", "151", "29", "3", "17", "68", "45", "95", "5", "3", "4"};
      for (int row = 1; row <= kStatRows; ++row) {
        EXPECT_EQ(TextOf(ed, QString("BatTotText%1").arg(row)), totals[row - 1]) << row;
        const int left = std::stoi(TextOf(ed, QString("BatVsLeftText%1").arg(row)));
        const int right = std::stoi(TextOf(ed, QString("BatVsRightText%1").arg(row)));
        EXPECT_EQ(left + right, std::stoi(totals[row - 1])) << row;
      }
      const char* extras[] = {"150", "78", "11", "6", "10"};
      for (int i = 1; i <= 5; ++i) EXPECT_EQ(TextOf(ed, QString("BatMiscText%1").arg(i)), extras[i - 1]) << i;
      EXPECT_TRUE(test::ChildNamed<QLabel>(&ed, "BattingAvgLabel")->text().startsWith("Avg .300"));
      test::Save(&ed, "stat_editor_created_batting.png");
      test::ChildNamed<QPushButton>(&ed, "SaveCommand")->click();
    });
    roster.findChild<QAction*>("EditRealStatsMenu")->trigger();
    EXPECT_TRUE(edited);
    EXPECT_EQ(t.p().working->StatSet, 1);
    EXPECT_EQ(r.CombinedBattingLine.AtBats, 503);
    EXPECT_EQ(r.CombinedBattingLine.BaseHits, 151);
    EXPECT_EQ(r.CombinedBattingLine.HomeRuns, 17);
    EXPECT_EQ(r.SplitBattingLines[StatLineIndex(1, kRealKind)].AtBats +
                  r.SplitBattingLines[StatLineIndex(2, kRealKind)].AtBats,
              503);
    EXPECT_EQ(r.BattingExtrasByKind[kRealKind - 1].GamesPlayed, 150);
    EXPECT_EQ(r.BattingExtrasByKind[kRealKind - 1].BatterRuns, 78);
    EXPECT_EQ(r.CatcherStolenBasesAllowed[0], 7);
  });
  EXPECT_TRUE(ran);
}

TEST_F(StatEditorWindows, ReplayShowsTheStealsRefusesABadSplitAndCancelAsksFirst) {
  MainWindow main(t.p());
  ShowMainWithRosterHints(main);
  bool edited = false;
  const bool ran = test::OnClubOneRoster(main, [&](RosterWindow& roster) {
    const int index = Pick(roster);
    PlayerRecord& r = Player(index);
    r.CatcherStolenBasesAllowed[1] = 9;
    r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 12;
    const PlayerRecord before = r;
    WhenActive<ZtPlayerStatEditor>("ZtPlayerStatEditor", edited, [&](ZtPlayerStatEditor& ed) {
      EXPECT_TRUE(test::ChildNamed<QLabel>(&ed, "StatTypeLabel")->text().startsWith("  Replay Statistics\n"));
      EXPECT_FALSE(test::ChildNamed<QGroupBox>(&ed, "AttributeFrame")->isEnabled());
      EXPECT_FALSE(test::ChildNamed<QGroupBox>(&ed, "AdjustRealStatsFrame")->isEnabled());
      EXPECT_TRUE(BoxOf(ed, "SBvsCatcherText")->isVisible());
      EXPECT_EQ(TextOf(ed, "SBvsCatcherText"), "9");
      EXPECT_EQ(TextOf(ed, "BatMiscText1"), "12");
      // A typed total is divided; vs-left moves the rest, vs-right moves nothing.
      TypeInto(ed, "BatTotText7", "11");
      TypeInto(ed, "BatVsLeftText7", "5");
      EXPECT_EQ(TextOf(ed, "BatVsRightText7"), "6");
      TypeInto(ed, "BatVsRightText7", "5");
      EXPECT_EQ(TextOf(ed, "BatTotText7"), "11");
      test::Save(&ed, "stat_editor_replay.png");
      t.prompts().ExpectMessage("Left splits + right splits must equal the total!");
      test::ChildNamed<QPushButton>(&ed, "SaveCommand")->click();
      EXPECT_TRUE(ed.isVisible());
      EXPECT_EQ(r.SplitBattingLines[StatLineIndex(1, kReplayKind)].BasesOnBalls,
                before.SplitBattingLines[StatLineIndex(1, kReplayKind)].BasesOnBalls);
      TypeInto(ed, "BatMiscText1", "77");
      t.prompts().ExpectMessage("Exit without saving?", PromptAnswer::No);
      test::ChildNamed<QPushButton>(&ed, "CancelCommand")->click();
      EXPECT_TRUE(ed.isVisible());
      EXPECT_EQ(TextOf(ed, "BatMiscText1"), "77");
      EXPECT_EQ(TextOf(ed, "BatVsRightText7"), "5");
      t.prompts().ExpectMessage("Exit without saving?", PromptAnswer::Yes);
      test::ChildNamed<QPushButton>(&ed, "CancelCommand")->click();
    });
    roster.findChild<QAction*>("EditReplayStatsMenu")->trigger();
    EXPECT_TRUE(edited);
    EXPECT_EQ(t.p().working->StatSet, 2);
    EXPECT_EQ(r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed, 12);
    EXPECT_EQ(r.SplitBattingLines[StatLineIndex(1, kReplayKind)].BasesOnBalls,
              before.SplitBattingLines[StatLineIndex(1, kReplayKind)].BasesOnBalls);
    EXPECT_EQ(r.SplitBattingLines[StatLineIndex(2, kReplayKind)].BasesOnBalls,
              before.SplitBattingLines[StatLineIndex(2, kReplayKind)].BasesOnBalls);
  });
  EXPECT_TRUE(ran);
}

TEST_F(StatEditorWindows, ThePlayerEditorOpensTheRealStatistics) {
  MainWindow main(t.p());
  ShowMainWithRosterHints(main);
  bool modifying = false, editing = false;
  const bool ran = test::OnClubOneRoster(main, [&](RosterWindow& roster) {
    const int index = Pick(roster);
    PlayerRecord& r = Player(index);
    WhenActive<ZTModifyPlayer>("ZTModifyPlayer", modifying, [&](ZTModifyPlayer& editor) {
      auto* modify = test::ChildNamed<QPushButton>(&editor, "ModifyStatsCommand");
      ASSERT_TRUE(modify->isEnabled());
      WhenActive<ZtPlayerStatEditor>("ZtPlayerStatEditor", editing, [&](ZtPlayerStatEditor& ed) {
        EXPECT_TRUE(test::ChildNamed<QLabel>(&ed, "StatTypeLabel")->text().startsWith("  Real Statistics\n"));
        TypeInto(ed, "BaseRunText", "9");
        test::ChildNamed<QPushButton>(&ed, "SaveCommand")->click();
      });
      modify->click();
      EXPECT_TRUE(editing);
      EXPECT_EQ(r.BaseRunningRating, 9);
      editor.reject();
    });
    roster.findChild<QAction*>("ModifyPlayerMenu")->trigger();
    EXPECT_TRUE(modifying);
  });
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace bb

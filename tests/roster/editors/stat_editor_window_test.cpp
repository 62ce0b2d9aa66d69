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
#include <QMenu>
#include <QTimer>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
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

// Both fixtures give their player this league and year and fill the era table at the same pair, so
// the create commands find the rates of WorkedSeasonRates().
constexpr int kSeasonLeague = 1, kSeasonYear = 1927;

// Runs `steps` on the modal window of type W once it is the active one.
template <typename W>
void WhenActive(const char* name, bool& seen, std::function<void(W&)> steps, int tries = 0) {
  // A modal window blocks the code that opens it, so this has to be called before the trigger or
  // click; the timer then fires inside the window's own event loop. `seen` is held by reference
  // and must outlive the wait, and `name` is kept as a bare pointer, which the string literals
  // passed here satisfy.
  QTimer::singleShot(20, [name, &seen, steps, tries] {
    QWidget* top = QApplication::activeModalWidget();
    auto* window = dynamic_cast<W*>(top);
    // The cast gives null both for no modal window and for one of another type, and the || stops
    // there, so `top` is used only when it exists.
    if (window == nullptr || top->objectName() != name) {
      // Tries 0 to 100 make 101 looks 20 ms apart, about two seconds. After that the wait ends
      // silently with `seen` still false, which is why callers check the flag afterwards.
      if (tries < 100) WhenActive<W>(name, seen, steps, tries + 1);
      return;
    }
    // Set before the steps run, so the flag tells that the window came up, not that its checks
    // passed.
    seen = true;
    steps(*window);
  });
}

// The temporary byte array lives until the end of the full expression, so its pointer stays valid
// during the lookup.
QLineEdit* BoxOf(QWidget& w, const QString& name) { return test::ChildNamed<QLineEdit>(&w, name.toUtf8().constData()); }
std::string TextOf(QWidget& w, const QString& name) { return BoxOf(w, name)->text().toStdString(); }

// What a person types: the box's text replaced key by key.
void TypeInto(QWidget& w, const QString& name, const char* text) {
  QLineEdit* box = BoxOf(w, name);
  box->setFocus();
  // Selecting and deleting empties the box first, then each character is its own key event. Typing
  // "11" over "3" therefore takes the box through "", "1" and "11".
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

bool FitsTheScreen(const QWidget& w) { return w.width() <= 1280 && w.height() <= 800; }

class StatEditorWindows : public test::CardWindowLeague {
 protected:
  void SetUp() override {
    // The base fixture comes first, because the labels and the saved rules below are written to
    // the program it prepares.
    test::CardWindowLeague::SetUp();
    Program& p = t.p();
    BuildStatLabels(p);
    p.rules->LeagueRules.LeagueFileWarningStamp = static_cast<std::int16_t>(p.session.EditionYear);
    SaveLeagueRules(p);
  }
  // The league rates of the created season's worked example, as the player's
  // season (after the main window has read the era file).
  void GiveSeason(PlayerRecord& r) {
    // League and year together select the era row, so the rates must be stored under the same pair
    // that the player carries.
    r.StatLeague = kSeasonLeague;
    r.StatYear = kSeasonYear;
    t.p().era->EraTable(kSeasonLeague, kSeasonYear) = test::WorkedSeasonRates();
  }
  // The player on the first tab's third row, highlighted; his place.
  int Pick(RosterWindow& roster) {
    roster.SelectTab(0);
    // Pending events are handled before the grid is read, so the rows and cell rectangles used
    // below belong to the chosen tab.
    QApplication::processEvents();
    QTableView* grid = roster.Grid();
    // Column 0 holds the player's place in the table as text. It is read from the model because
    // the grid row, here 2, need not equal that place; stoi throws if the cell is not a number.
    const int index = std::stoi(grid->model()->index(2, 0).data().toString().toStdString());
    test::PressAt(grid->viewport(), grid->visualRect(grid->model()->index(2, 3)).center());
    // The roster's own selection must agree with the cell that was pressed, since the edit
    // commands act on the highlighted player.
    EXPECT_EQ(roster.Screen().SelectedPlayerIndex, index);
    return index;
  }
  // Returns a reference into the working set, so a test's changes are what the editor opens with,
  // and a save shows up in the same record.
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
    // Registered before the menu command further down, which does not return until the editor
    // closes. For the same reason the steps can use `r` by reference.
    WhenActive<ZtPlayerStatEditor>("ZtPlayerStatEditor", edited, [&](ZtPlayerStatEditor& ed) {
      EXPECT_TRUE(FitsTheScreen(ed)) << ed.width() << "x" << ed.height();
      EXPECT_TRUE(ed.windowTitle().startsWith("Statistics Editor - "));
      EXPECT_TRUE(test::ChildNamed<QLabel>(&ed, "StatTypeLabel")->text().startsWith("  Real Statistics\n"));
      EXPECT_TRUE(test::ChildNamed<QGroupBox>(&ed, "AttributeFrame")->isEnabled());
      EXPECT_TRUE(test::ChildNamed<QGroupBox>(&ed, "AdjustRealStatsFrame")->isEnabled());
      EXPECT_FALSE(BoxOf(ed, "SBvsCatcherText")->isVisible());
      EXPECT_FALSE(test::ChildNamed<QLabel>(&ed, "StealsVsCatcherLabel")->isVisible());
      test::Save(&ed, "stat_editor_real.png");

      // The games list is editable and takes typed text, while the other lists are set to one of
      // their entries.
      test::ChildNamed<QComboBox>(&ed, "BattingGamesList")->setEditText("150");
      test::ChildNamed<QComboBox>(&ed, "BattingStarterList")->setCurrentText("80%");
      test::ChildNamed<QComboBox>(&ed, "BattingAverageList")->setCurrentText(".300");
      for (int i = 1; i <= 4; ++i)
        test::ChildNamed<QComboBox>(&ed, QString("BattingAttributeList%1").arg(i).toUtf8().constData())
            ->setCurrentText("Average");
      test::ChildNamed<QPushButton>(&ed, "CreateBattingStatsCommand")->click();
      const char* totals[] = {"503", "151", "29", "3", "17", "68", "45", "95", "5", "3", "4"};
      // Box names count from 1 and the array from 0. Only the totals are pinned to exact numbers;
      // for the splits the rule is that left plus right gives the total in each row.
      for (int row = 1; row <= kStatRows; ++row) {
        EXPECT_EQ(TextOf(ed, QString("BatTotText%1").arg(row)), totals[row - 1]) << row;
        const int left = std::stoi(TextOf(ed, QString("BatVsLeftText%1").arg(row)));
        const int right = std::stoi(TextOf(ed, QString("BatVsRightText%1").arg(row)));
        EXPECT_EQ(left + right, std::stoi(totals[row - 1])) << row;
      }
      const char* extras[] = {"150", "78", "11", "6", "10"};
      for (int i = 1; i <= 5; ++i) EXPECT_EQ(TextOf(ed, QString("BatMiscText%1").arg(i)), extras[i - 1]) << i;
      // The label follows from the created boxes: 151 hits in 503 at-bats is .3002, shown as .300.
      EXPECT_TRUE(test::ChildNamed<QLabel>(&ed, "BattingAvgLabel")->text().startsWith("Avg .300"));
      test::Save(&ed, "stat_editor_created_batting.png");
      test::ChildNamed<QPushButton>(&ed, "SaveCommand")->click();
    });
    // Control stays in this call while the steps above run, so the checks below see the record
    // after the save.
    roster.findChild<QAction*>("EditRealStatsMenu")->trigger();
    EXPECT_TRUE(edited);
    // The working set remembers which statistics were opened last: 1 for real, 2 for replay.
    EXPECT_EQ(t.p().working->StatSet, 1);
    EXPECT_EQ(r.CombinedBattingLine.AtBats, 503);
    EXPECT_EQ(r.CombinedBattingLine.BaseHits, 151);
    EXPECT_EQ(r.CombinedBattingLine.HomeRuns, 17);
    // The two split lines are stored apart from the combined line, and their at-bats must still
    // add up to its 503.
    EXPECT_EQ(r.SplitBattingLines[StatLineIndex(1, kRealKind)].AtBats +
                  r.SplitBattingLines[StatLineIndex(2, kRealKind)].AtBats,
              503);
    EXPECT_EQ(r.BattingExtrasByKind[kRealKind - 1].GamesPlayed, 150);
    EXPECT_EQ(r.BattingExtrasByKind[kRealKind - 1].BatterRuns, 78);
    // The box for this count was hidden during the edit, and saving must not write an empty or
    // zero value over the 7.
    EXPECT_EQ(r.CatcherStolenBasesAllowed[0], 7);
  });
  // Without this check a roster window that never opened would skip the expectations inside the
  // lambda and the test would still pass.
  EXPECT_TRUE(ran);
}

TEST_F(StatEditorWindows, ReplayShowsTheStealsRefusesABadSplitAndCancelAsksFirst) {
  MainWindow main(t.p());
  ShowMainWithRosterHints(main);
  bool edited = false;
  const bool ran = test::OnClubOneRoster(main, [&](RosterWindow& roster) {
    const int index = Pick(roster);
    PlayerRecord& r = Player(index);
    // Index 1 is the replay count, where the real one sits at index 0. This is the 9 the visible
    // box must show.
    r.CatcherStolenBasesAllowed[1] = 9;
    r.BattingExtrasByKind[kReplayKind - 1].GamesPlayed = 12;
    // A full copy rather than a reference, so that the record can be compared with its state
    // before the edit.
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
      // Row 7 is walks. With a total of 11, typing 5 on the left gives 11 - 5 = 6 on the right.
      TypeInto(ed, "BatVsLeftText7", "5");
      EXPECT_EQ(TextOf(ed, "BatVsRightText7"), "6");
      // Now 5 + 5 = 10 against a total of 11, the mismatch that the save below has to refuse.
      TypeInto(ed, "BatVsRightText7", "5");
      EXPECT_EQ(TextOf(ed, "BatTotText7"), "11");
      test::Save(&ed, "stat_editor_replay.png");
      // The expected message is queued before the click, because the prompt is answered while the
      // click is still being handled.
      t.prompts().ExpectMessage("Left splits + right splits must equal the total!");
      test::ChildNamed<QPushButton>(&ed, "SaveCommand")->click();
      EXPECT_TRUE(ed.isVisible());
      // A refused save must not write part of the boxes either, so the walks in the record are
      // compared while the editor is still open.
      EXPECT_EQ(r.SplitBattingLines[StatLineIndex(1, kReplayKind)].BasesOnBalls,
                before.SplitBattingLines[StatLineIndex(1, kReplayKind)].BasesOnBalls);
      // A fresh value typed before Cancel, to show that answering No keeps the boxes as they are,
      // the bad split included.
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
    // The 77 stood in the box when Yes was answered, so finding 12 here proves that the edit was
    // dropped.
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
      // The second wait is started from inside the first window's steps and before the click,
      // since the statistics editor opens on top of the player editor and holds up modify->click()
      // until it closes.
      WhenActive<ZtPlayerStatEditor>("ZtPlayerStatEditor", editing, [&](ZtPlayerStatEditor& ed) {
        EXPECT_TRUE(test::ChildNamed<QLabel>(&ed, "StatTypeLabel")->text().startsWith("  Real Statistics\n"));
        TypeInto(ed, "BaseRunText", "9");
        test::ChildNamed<QPushButton>(&ed, "SaveCommand")->click();
      });
      modify->click();
      EXPECT_TRUE(editing);
      // Checked before the player editor is left: the statistics save has already reached the
      // working record, independent of what the player editor does next.
      EXPECT_EQ(r.BaseRunningRating, 9);
      // Closes the outer window, without which the menu command below would not return.
      editor.reject();
    });
    roster.findChild<QAction*>("ModifyPlayerMenu")->trigger();
    EXPECT_TRUE(modifying);
  });
  EXPECT_TRUE(ran);
}

// The window's own Edit menu holds the same command: both sets, the same refusal
// without a highlighted player, enabled outside a game.
TEST_F(StatEditorWindows, TheEditMenuOpensEitherSetOfTheHighlightedPlayer) {
  MainWindow main(t.p());
  ShowMainWithRosterHints(main);
  const bool ran = test::OnClubOneRoster(main, [&](RosterWindow& roster) {
    auto* menu = roster.findChild<QMenu*>("EditMenuPlayerStatistics");
    // ASSERT leaves only this lambda, not the test, and keeps the null pointer from being used in
    // the next lines.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "Edit Player Statistics");
    EXPECT_TRUE(menu->menuAction()->isEnabled());
    // No player is highlighted yet, so the command has to refuse; Pick() comes afterwards for that
    // reason.
    t.prompts().ExpectMessage("You must highlight a player to edit!");
    roster.findChild<QAction*>("EditMenuReplayStats")->trigger();
    EXPECT_TRUE(t.prompts().Failures().empty());
    Pick(roster);
    // Replay goes first and real second, so StatSet has to move from 2 to 1 and a value left by
    // the first round cannot satisfy the second.
    for (const char* item : {"EditMenuReplayStats", "EditMenuRealStats"}) {
      // Declared inside the loop so that each command must open its own editor to set it.
      bool edited = false;
      QString shown;
      WhenActive<ZtPlayerStatEditor>("ZtPlayerStatEditor", edited, [&](ZtPlayerStatEditor& ed) {
        // The text is copied out because the editor is no longer there to ask once trigger() has
        // returned.
        shown = test::ChildNamed<QLabel>(&ed, "StatTypeLabel")->text();
        ed.reject();
      });
      roster.findChild<QAction*>(item)->trigger();
      EXPECT_TRUE(edited) << item;
      // `item` is a plain character pointer, so it is turned into a string to compare the text and
      // not the addresses.
      const bool replay = std::string(item) == "EditMenuReplayStats";
      EXPECT_EQ(t.p().working->StatSet, replay ? 2 : 1) << item;
      EXPECT_TRUE(shown.startsWith(replay ? "  Replay Statistics" : "  Real Statistics")) << shown.toStdString();
    }
  });
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace bb

namespace bb {
namespace {

// The commands of the two real-statistics frames on a player of the working set,
// each filling the boxes its engine command names, and the refusals told with
// their titles.
class StatEditorCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = t.p();
    p.working->CurrentTeam = 0;
    r.Bats = 'R';
    r.Throws = 'R';
    r.StatLeague = kSeasonLeague;
    r.StatYear = kSeasonYear;
    r.BattingExtrasByKind[kRealKind - 1].GamesPlayed = 150;
    // 137 outs are 45 innings and 2 outs, which the innings box shows as 45.2.
    r.PitchingTotals[kRealKind - 1].OutsPitched = 137;
    p.era->EraTable(kSeasonLeague, kSeasonYear) = test::WorkedSeasonRates();
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }
  QComboBox* List(QWidget& w, const char* name) { return test::ChildNamed<QComboBox>(&w, name); }
  void Click(QWidget& w, const char* name) { test::ChildNamed<QPushButton>(&w, name)->click(); }
  // Gives the latest prompt as "title: message", or an empty string when none was shown.
  std::string LastShown() { return t.prompts().Shown().empty() ? std::string() : t.prompts().Shown().back(); }

  test::TestProgram t;
  // Refers into the program held by `t`, so `t` must stay declared above it: members are
  // initialised in order of declaration. Slot [1][5] matches the 1 and 5 passed to the editors
  // below.
  PlayerRecord& r = t.p().working->PlayerTable[1][5];
};

TEST_F(StatEditorCommands, PitchingFieldingAndPlayingTimeFillTheirBoxes) {
  ZtPlayerStatEditor ed(t.p(), nullptr, 1, 5, 1);
  ed.show();
  EXPECT_EQ(TextOf(ed, "PitchMiscText5"), "45.2");
  EXPECT_EQ(List(ed, "BattingGamesList")->currentText(), "150");  // preselected from the record

  List(ed, "PitchingGamesList")->setCurrentIndex(30);
  List(ed, "PitchingRoleList")->setCurrentText("Starter");
  List(ed, "PitchingERAList")->setEditText("3.60");
  List(ed, "PitchingAttributeList1")->setCurrentText("Average");
  List(ed, "PitchingAttributeList2")->setCurrentText("Average");
  Click(ed, "CreatePitchingStatsCommand");
  // Box 5 is innings and box 7 earned runs: 72 * 9 / 180 gives the 3.60 asked for. Boxes 3, 8 and
  // 9 are expected to stay blank, which is not the same as a 0.
  const char* totals[] = {"30", "30", "", "3", "180", "81", "72", "", "", "12", "9", "0", "0", "1", "0"};
  for (int i = 1; i <= kPitchMiscBoxes; ++i) EXPECT_EQ(TextOf(ed, QString("PitchMiscText%1").arg(i)), totals[i - 1]) << i;
  EXPECT_EQ(TextOf(ed, "PitchTotText1"), "649");
  EXPECT_EQ(test::ChildNamed<QLabel>(&ed, "PitchingERALabel")->text(), "ERA  3.60");

  // Shortstop, range 8, 80% of 150 games.
  List(ed, "PositionList1")->setCurrentIndex(6);
  List(ed, "RangeList1")->setCurrentIndex(8);
  List(ed, "PositionList2")->setCurrentIndex(0);
  List(ed, "PositionList3")->setCurrentIndex(0);
  List(ed, "BattingStarterList")->setCurrentText("80%");
  Click(ed, "CreateFieldingCommand");
  EXPECT_EQ(TextOf(ed, "Gtext6"), "150");
  EXPECT_EQ(TextOf(ed, "Atext6"), "427");
  EXPECT_EQ(TextOf(ed, "POtext6"), "207");
  EXPECT_EQ(TextOf(ed, "DPtext6"), "93");
  EXPECT_EQ(TextOf(ed, "Etext6"), "17");
  EXPECT_EQ(TextOf(ed, "RangeText6"), "8");
  // The same position twice is refused under its own title, and nothing changes.
  List(ed, "PositionList2")->setCurrentIndex(6);
  List(ed, "RangeList1")->setCurrentIndex(3);
  t.prompts().ExpectMessage(kFieldingNoPositionMessage);
  Click(ed, "CreateFieldingCommand");
  EXPECT_EQ(LastShown(), std::string(kFieldingSelectionTitle) + ": " + kFieldingNoPositionMessage);
  EXPECT_EQ(TextOf(ed, "RangeText6"), "8");

  // Ten per cent more playing time, then a cut the frame refuses.
  Click(ed, "ProjectionAdjustmentCommand1");
  EXPECT_EQ(TextOf(ed, "BatMiscText1"), "165");
  EXPECT_EQ(TextOf(ed, "PitchMiscText5"), "198");
  EXPECT_EQ(TextOf(ed, "PitchTotText1"), "714");
  EXPECT_EQ(TextOf(ed, "Gtext6"), "165");
  test::Save(&ed, "stat_editor_created_pitching_fielding.png");
  // A cut of 100 per cent would leave no playing time at all. The refusal must leave the raised
  // 165 games alone.
  test::ChildNamed<QLineEdit>(&ed, "ProjectionText")->setText("100");
  t.prompts().ExpectMessage(kTooMuchAdjustmentMessage);
  Click(ed, "ProjectionAdjustmentCommand0");
  EXPECT_EQ(TextOf(ed, "BatMiscText1"), "165");

  Click(ed, "SaveCommand");
  EXPECT_TRUE(ed.Saved());
  // Innings are stored as outs: 198 * 3 = 594.
  EXPECT_EQ(r.PitchingTotals[kRealKind - 1].OutsPitched, 594);
  EXPECT_EQ(r.PitchingTotals[kRealKind - 1].GamesStarted, 33);
  EXPECT_EQ(r.CombinedPitchingLine.AtBats, 714);
  // 427 assists raised by a tenth are 469.7, stored as 470.
  EXPECT_EQ(r.FieldingByPosition[FieldingIndex(kRealKind, 6)].Assists, 470);
  // Ranges are indexed from 0 by position, hence the 6 - 1. The rating is still 8, so the
  // playing-time change scales counts and not ratings.
  EXPECT_EQ(r.FieldingRange[6 - 1], 8);
}

TEST_F(StatEditorCommands, ASeasonWithoutLeagueAveragesChangesNoBox) {
  // SetUp filled the rates for another league, so with league 0 the lookup finds none.
  r.StatLeague = 0;  // no era row
  ZtPlayerStatEditor ed(t.p(), nullptr, 1, 5, 1);
  // Read before any command, so the comparison below is with what the editor first showed.
  const std::string games = TextOf(ed, "BatMiscText1");
  t.prompts().ExpectMessage(kNoLeagueAveragesMessage);
  Click(ed, "CreateBattingStatsCommand");
  List(ed, "PitchingGamesList")->setCurrentIndex(30);
  t.prompts().ExpectMessage(kNoLeagueAveragesMessage);
  Click(ed, "CreatePitchingStatsCommand");
  EXPECT_EQ(TextOf(ed, "BatMiscText1"), games);
  // Untouched boxes do not look alike: the batting total shows 0, while the pitching box is blank.
  EXPECT_EQ(TextOf(ed, "BatTotText1"), "0");
  EXPECT_EQ(TextOf(ed, "PitchMiscText1"), "");
}

TEST_F(StatEditorCommands, ARefusedSaveIsTitledWithItsMessageAndTheCloseBoxDiscards) {
  ZtPlayerStatEditor ed(t.p(), nullptr, 1, 5, 1);
  ed.show();
  // A typed total is divided at once, so left and right still add up and the save gets as far as
  // the rule on hits.
  TypeInto(ed, "BatTotText2", "9");
  TypeInto(ed, "BatTotText1", "4");  // more hits than at-bats
  t.prompts().ExpectMessage(kStatHitsMessage);
  Click(ed, "SaveCommand");
  // This refusal uses its message as the title too, so the same text appears twice.
  EXPECT_EQ(LastShown(), std::string(kStatHitsMessage) + ": " + kStatHitsMessage);
  EXPECT_FALSE(ed.Saved());
  // Closing the window directly queues no "Exit without saving?" here, unlike the Cancel button,
  // and the typed 9 hits must not reach the record.
  ed.close();
  EXPECT_FALSE(ed.isVisible());
  EXPECT_FALSE(ed.Saved());
  EXPECT_EQ(r.CombinedBattingLine.BaseHits, 0);
  EXPECT_EQ(r.SplitBattingLines[StatLineIndex(1, kRealKind)].BaseHits, 0);
}

}  // namespace
}  // namespace bb

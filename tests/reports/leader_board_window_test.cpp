// The leader-board window opened from the main window's Reports > Players > Leader
// Boards on a fixture league: its batting and pitching tabs draw the boards that the
// options path computes, inside a window that fits the screen, and Exit keeps the
// choices. With BB_SCREENSHOT_DIR set each of the first four tabs is saved there.
#include "reports/leaders/leader_board_window.h"
#include "reports/custom_leaders/custom_leader_tab_widget.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include <QAction>
#include <QImage>
#include <fstream>
#include <QCheckBox>
#include <QUrl>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "store/league/data_folders.h"
#include "store/league/league_records.h"
#include "store/settings/settings.h"
#include "reports/report_viewer_window.h"
#include "roster/player_card/card_open.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

void Save(QWidget* w, const std::string& name) {
  if (const char* dir = std::getenv("BB_SCREENSHOT_DIR"))
    w->grab().save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name));
}

// Gives the fixture's players a replay season of their own and the teams their games.
void PlayReplaySeason(Program& p) {
  for (int team = 1; team <= 3; ++team) {
    TeamRecord t = ReadTeamRecord(p, team);
    t.ReplayWins = static_cast<std::int16_t>(8 + team);
    t.ReplayLosses = static_cast<std::int16_t>(12 - team);
    // Home colours for the leaders' name labels.
    t.HomeBackColor = team == 1 ? 0x8B0000 : team == 2 ? 0x00008B : 0x006400;
    t.HomeForeColor = 0xFFFFFF;
    WriteTeamRecord(p, team, t);
  }
  for (int n = 1; n <= 75; ++n) {
    PlayerRecord r = ReadPlayerRecord(p, n);
    const bool pitcher = r.PitchingTotals[0].GamesPitched > 0;
    for (int split : {1, 4}) {
      StatLine& l = r.SplitBattingLines[static_cast<std::size_t>(split)];
      l.AtBats = static_cast<std::int16_t>(pitcher ? 4 : 30 + n % 13);
      l.BaseHits = static_cast<std::int16_t>(pitcher ? 1 : 6 + n % 9);
      l.Doubles = static_cast<std::uint8_t>(n % 4);
      l.HomeRuns = static_cast<std::uint8_t>(n % 5);
      l.BasesOnBalls = static_cast<std::int16_t>(n % 6);
      l.Strikeouts = static_cast<std::int16_t>(n % 11);
      l.RunsBattedIn = static_cast<std::int16_t>(n % 12);
      if (pitcher) {
        StatLine& a = r.SplitPitchingLines[static_cast<std::size_t>(split)];
        a.AtBats = static_cast<std::int16_t>(40 + n % 17);
        a.BaseHits = static_cast<std::int16_t>(8 + n % 7);
        a.Strikeouts = static_cast<std::int16_t>(6 + n % 9);
        a.BasesOnBalls = static_cast<std::int16_t>(2 + n % 5);
      }
    }
    // The fixture gives teams 2 and 3 the same players; one of them stays listed by
    // both (a traded player), the others become players of their own.
    if (n > 51) r.Age = static_cast<std::uint8_t>(r.Age + 1);
    r.BattingExtrasByKind[1].GamesPlayed = 18;
    r.BattingExtrasByKind[1].BatterRuns = static_cast<std::uint8_t>(n % 14);
    if (pitcher) {
      PitchingTotalsLine& t = r.PitchingTotals[1];
      t.GamesPitched = 6;
      t.GamesStarted = static_cast<std::uint8_t>(n % 2 == 0 ? 4 : 0);
      t.OutsPitched = static_cast<std::int16_t>(45 + n % 40);
      t.EarnedRuns = static_cast<std::int16_t>(3 + n % 9);
      t.PitcherRunsAllowed = static_cast<std::int16_t>(4 + n % 9);
      t.Wins = static_cast<std::uint8_t>(n % 5);
      t.Losses = static_cast<std::uint8_t>(n % 3);
      t.Saves = static_cast<std::uint8_t>(n % 4);
      t.SaveOpportunities = static_cast<std::uint8_t>(n % 4 + 1);
    }
    // A replay fielding line at his most-played real position.
    const int position = LeaderBoardPrimaryPosition(r);
    if (position >= 1 && position <= 9) {
      FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(2, position))];
      f.GamesAtPosition = 18;
      f.Putouts = static_cast<std::int16_t>(position == 2 ? 90 + n % 20 : position == 3 ? 150 + n % 30 : 20 + n % 40);
      f.Assists = static_cast<std::int16_t>(position >= 4 && position <= 6 ? 50 + n % 25 : 3 + n % 5);
      f.FieldingErrors = static_cast<std::uint8_t>(n % 4);
      f.DoublePlaysTurned = static_cast<std::uint8_t>(n % 6);
      f.GreatPlays = static_cast<std::uint8_t>(n % 3);
      if (position == 2) {
        r.PassedBalls[1] = static_cast<std::uint8_t>(n % 3);
        r.CatcherStolenBasesAllowed[1] = static_cast<std::uint8_t>(5 + n % 7);
        r.CatcherCaughtStealing[1] = static_cast<std::int16_t>(2 + n % 5);
      }
    }
    WritePlayerRecord(p, r);
  }
}

// The fixture league with its replay season, the boards to open on replay
// statistics at `tab`.
void PrepareLeague(test::TestProgram& t, int tab) {
  Program& p = t.p();
  test::WriteFixtureLeagueOf(p, {1, 2, 3});
  PlayReplaySeason(p);
  t.SaveSettingsForThisLeague();
  p.settings->record.Set(setting::LeaderBoardStatSet, std::uint8_t{2});
  p.settings->record.Set(setting::LeaderBoardTab, static_cast<std::uint8_t>(tab));
  SaveSetupFile(p);
}

// Opens the boards from Reports > Players > Leader Boards, hands the shown window to
// `look`, then leaves it with Exit.
void OpenFromTheMenu(Program& p, const std::function<void(ZTleaderboard*)>& look) {
  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  bool seen = false;
  QTimer::singleShot(50, [&] {
    auto* window = qobject_cast<ZTleaderboard*>(QApplication::activeModalWidget());
    seen = window != nullptr;
    if (window == nullptr) {
      ADD_FAILURE() << "no leader boards";
      QApplication::activeModalWidget()->close();
      return;
    }
    look(window);
    window->ExitButton()->click();
  });
  QAction* action = main.Action(MenuCommand::PlayerReport7);
  ASSERT_NE(action, nullptr);
  action->trigger();
  EXPECT_TRUE(seen);
}

TEST(LeaderBoardWindow, OpensFromTheReportsMenuAndDrawsTheBoardsOfEachTab) {
  test::TestProgram t;
  Program& p = t.p();
  PrepareLeague(t, 0);
  OpenFromTheMenu(p, [&](ZTleaderboard* window) {
    QApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), "Varnix! PC Baseball Leader Boards");
    EXPECT_LE(window->width(), 1280);
    EXPECT_LE(window->height(), 800);
    EXPECT_EQ(window->Tabs()->count(), 7);
    EXPECT_EQ(window->StatList()->currentText(), "Replay Stats");
    EXPECT_EQ(window->TeamList()->count(), 11);
    EXPECT_EQ(window->PositionList()->currentIndex(), -1);
    // Every list shows its longest entry whole, on the test's small screen already.
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
      if (!box->isVisible()) continue;
      int widest = box->fontMetrics().horizontalAdvance(box->placeholderText());
      for (int i = 0; i < box->count(); ++i) widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
      QStyleOptionComboBox option;
      option.initFrom(box);
      const QRect text = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
      EXPECT_GE(text.width(), widest) << box->currentText().toStdString();
    }
    // The boards as laid out at the size the window takes on a screen of 1280x800.
    window->resize(1183, 735);
    QApplication::processEvents();
    const char* shots[] = {"batting", "batting_plus", "pitching", "pitching_plus"};
    for (int tab = 0; tab < 4; ++tab) {
      window->Tabs()->setCurrentIndex(tab);
      QTest::qWait(200);  // the canvas settles its size
      const bool pitching = tab >= 2;
      const LeaderBoardSet& shown = pitching ? window->PitchingBoards() : window->BattingBoards();
      // The options path gives the window's lines.
      const LeaderBoardSet computed = pitching ? ComputePitchingBoards(p, window->State().Options())
                                               : ComputeBattingBoards(p, window->State().Options());
      EXPECT_EQ(shown.main.lines, computed.main.lines) << tab;
      for (int k = 0; k < kSecondaryBoards; ++k) EXPECT_EQ(shown.subs[k].lines, computed.subs[k].lines) << tab << " " << k;
      EXPECT_GT(shown.main.lines.size(), 5u) << tab;
      const DisplayList& list = window->Canvas();
      const char* sub = pitching ? "PitchSubGrid" : "BatSubGrid";
      const int first = tab % 2 == 0 ? 0 : 12, last = tab % 2 == 0 ? 11 : 35;
      for (int k = first; k <= last; ++k) {
        const DisplayItem* grid = list.Find(sub, k);
        ASSERT_NE(grid, nullptr) << sub << k;
        EXPECT_TRUE(grid->visible);
        EXPECT_LE(grid->rect.Right(), list.W()) << sub << k;
        EXPECT_LE(grid->rect.Bottom(), list.H()) << sub << k;
        ASSERT_GE(grid->cells.size(), 2u);
        EXPECT_EQ(grid->cells[1][0], shown.subs[static_cast<std::size_t>(k)].lines[1]);
      }
      if (tab % 2 == 0) {
        const DisplayItem* grid = list.Find(pitching ? "PitchingGrid" : "BattingGrid");
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->visible);
        EXPECT_EQ(grid->cells[1][0], shown.main.lines[1]);
        // The main board stays left of the secondary boards' columns.
        EXPECT_LT(grid->rect.Right(), list.Find(sub, 0)->rect.left);
        // The leader's photo over the main board, with his name on the first line.
        const int leader = shown.mainLeaders[0];
        ASSERT_NE(leader, 0);
        const DisplayItem* photo = list.Find(pitching ? "PitcherLeaderImage" : "BatterLeaderImage", 0);
        const DisplayItem* label = list.Find(pitching ? "PitcherLeaderLabel" : "BatterLeaderLabel", 0);
        ASSERT_NE(photo, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(photo->visible);
        EXPECT_TRUE(label->visible);
        EXPECT_NE(photo->picture.kind, PictureSource::Kind::None);
        const std::string last = Trim(p.working->LeaguePlayerTable[static_cast<std::size_t>(leader)].LastName);
        EXPECT_EQ(label->caption.substr(0, label->caption.find('\n')), last);
      }
      Save(window, std::string("leader_boards_") + shots[tab] + ".png");
    }
    EXPECT_EQ(p.settings->record.Get(setting::LeaderBoardTab), 3);
  });
  // The tables are let go after the window closes; the tab is kept.
  EXPECT_TRUE(p.working->LeaguePlayerTable.empty());
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::LeaderBoardTab), 3);
  EXPECT_EQ(p.settings->record.Get(setting::LeaderBoardStatSet), 2);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST(LeaderBoardWindow, TheFieldingTabShowsEachPositionsBoards) {
  test::TestProgram t;
  Program& p = t.p();
  PrepareLeague(t, 4);
  OpenFromTheMenu(p, [&](ZTleaderboard* window) {
    QTest::qWait(200);
    EXPECT_EQ(window->Tabs()->currentIndex(), 4);
    ASSERT_NE(window->FieldingPositionTabs(), nullptr);
    EXPECT_EQ(window->FieldingPositionTabs()->count(), 9);
    struct Shown {
      int tab;
      const char* shot;
      bool catcher, outfield;
    } shown[] = {{1, "leader_boards_fielding_c.png", true, false}, {7, "leader_boards_fielding_cf.png", false, true}};
    for (const Shown& s : shown) {
      window->FieldingPositionTabs()->setCurrentIndex(s.tab);
      QTest::qWait(200);
      const FieldingBoardSet& boards = window->FieldingBoards();
      EXPECT_EQ(boards.position, s.tab + 1);
      const FieldingBoardSet computed = ComputeFieldingBoards(p, window->State().Options(), window->State().Choices().fieldList,
                                                              s.tab + 1, LeagueFieldingValuePerOut(p));
      EXPECT_EQ(boards.main.lines, computed.main.lines);
      EXPECT_GT(boards.main.lines.size(), 1u) << s.shot;
      const DisplayList& list = window->Canvas();
      const DisplayItem* grid = list.Find("FieldingGrid");
      ASSERT_NE(grid, nullptr);
      EXPECT_TRUE(grid->visible);
      EXPECT_EQ(grid->cells[0][0], boards.main.lines[0]);
      for (int k = 0; k < kFieldSubBoards; ++k) {
        const DisplayItem* sub = list.Find("FieldSubGrid", k);
        const bool want = k == 11 ? s.outfield : k == 9 || k == 10 ? s.catcher : true;
        EXPECT_EQ(sub != nullptr && sub->visible, want) << s.shot << " " << k;
        if (sub != nullptr && sub->visible) {
          EXPECT_LE(sub->rect.Right(), list.W());
          EXPECT_LE(sub->rect.Bottom(), list.H());
        }
      }
      const DisplayItem* label = list.Find("FielderLeaderLabel", 0);
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(label->visible);
      Save(window, s.shot);
    }
  });
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST(LeaderBoardWindow, TheMvpTabShowsBothRacesWithTheirPhotos) {
  test::TestProgram t;
  Program& p = t.p();
  PrepareLeague(t, 5);
  OpenFromTheMenu(p, [&](ZTleaderboard* window) {
    QTest::qWait(200);
    EXPECT_EQ(window->Tabs()->currentIndex(), 5);
    const AwardRaces& races = window->Races();
    const AwardRaces computed = ComputeAwardRaces(p, window->State().Options(), LeagueFieldingValuePerOut(p));
    EXPECT_EQ(races.mvp.lines, computed.mvp.lines);
    EXPECT_EQ(races.cyYoung.lines, computed.cyYoung.lines);
    ASSERT_TRUE(races.PhotosPlaced());
    const DisplayList& list = window->Canvas();
    const struct {
      const char* grid;
      const char* image;
      const char* label;
      const AwardRace* race;
    } shown[] = {{"MVPGrid", "MvpImage", "MvpLabel", &races.mvp}, {"CyYoungGrid", "CyYoungImage", "CyYoungLabel", &races.cyYoung}};
    for (const auto& s : shown) {
      const DisplayItem* grid = list.Find(s.grid);
      ASSERT_NE(grid, nullptr) << s.grid;
      EXPECT_TRUE(grid->visible);
      EXPECT_EQ(grid->cells[0][0], s.race->lines[0]);
      EXPECT_EQ(grid->cells[1][0], s.race->lines[1]);
      EXPECT_LE(grid->rect.Right(), list.W());
      EXPECT_LE(grid->rect.Bottom(), list.H());
      // Fifteen photos, the first over the grid's left edge, each above its label.
      for (int slot = 0; slot < kRacePhotos; ++slot) {
        const DisplayItem* photo = list.Find(s.image, slot);
        const DisplayItem* label = list.Find(s.label, slot);
        ASSERT_NE(photo, nullptr) << s.image << slot;
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(photo->visible && label->visible) << s.image << slot;
        EXPECT_LT(photo->rect.Bottom(), label->rect.top + 1);
        EXPECT_LT(label->rect.Bottom(), grid->rect.top + 1);
        EXPECT_LE(label->rect.Right(), grid->rect.Right());
        const int record = s.race->records[static_cast<std::size_t>(slot + 1)];
        const std::string last = Trim(ListedPlayer(p, record).LastName);
        EXPECT_EQ(label->caption.substr(0, label->caption.find('\n')), last);
      }
    }
    // The other tabs' boards are hidden.
    const DisplayItem* batting = list.Find("BattingGrid");
    EXPECT_TRUE(batting == nullptr || !batting->visible);
    Save(window, "leader_boards_mvp.png");
    // The custom tab is a page of its own over the boards' canvas.
    window->Tabs()->setCurrentIndex(6);
    QTest::qWait(200);
    EXPECT_EQ(window->Tabs()->currentWidget(), window->CustomTab());
    EXPECT_TRUE(window->CustomTab()->isVisible());
    Save(window, "leader_boards_custom.png");
  });
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST(LeaderBoardWindow, PhotosKeepTheirShapeAndAnUnreadableOneShowsTheFigure) {
  test::TestProgram t;
  Program& p = t.p();
  PrepareLeague(t, 0);
  OpenFromTheMenu(p, [&](ZTleaderboard* window) {
    QTest::qWait(200);
    EnsurePhotoFolders(p);
    const std::filesystem::path folder = p.settings->PlayerPhotoFolder;
    std::filesystem::create_directories(folder);
    // A wide picture, and one whose first bytes pass the picture test but whose
    // rest is no picture at all.
    QImage wide(120, 60, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    ASSERT_TRUE(wide.save(QString::fromStdString((folder / "wideshot.jpg").string()), "JPG"));
    std::ofstream(folder / "broken.jpg", std::ios::binary) << std::string("\xFF\xD8\xFF\xE0", 4) << std::string(60, 'x');
    const LeaderBoardSet& boards = window->BattingBoards();
    const int first = boards.mainLeaders[0], second = boards.mainLeaders[1];
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    p.working->LeaguePlayerTable[static_cast<std::size_t>(first)].PhotoFile = "wideshot.jpg";
    p.working->LeaguePlayerTable[static_cast<std::size_t>(second)].PhotoFile = "broken.jpg";
    window->RefreshButton()->click();
    QApplication::processEvents();
    const DisplayList& list = window->Canvas();
    const DisplayItem* own = list.Find("BatterLeaderImage", 0);
    const DisplayItem* fallback = list.Find("BatterLeaderImage", 1);
    const DisplayItem* label = list.Find("BatterLeaderLabel", 0);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(fallback, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(own->picture.kind, PictureSource::Kind::File);
    EXPECT_TRUE(own->visible);
    // Twice as wide as tall, as wide as the slot (its label), on the slot's bottom.
    EXPECT_EQ(own->rect.width, label->rect.width);
    EXPECT_NEAR(own->rect.height * 2, own->rect.width, 2);
    EXPECT_EQ(fallback->picture.kind, PictureSource::Kind::Generic);
    EXPECT_TRUE(fallback->visible);
    EXPECT_EQ(own->rect.Bottom(), fallback->rect.Bottom());
    Save(window, "leader_boards_photo_shapes.png");
  });
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// A twips point inside row `row` (0 the heading) of a shown grid.
std::pair<int, int> RowPoint(const DisplayList& list, const DisplayItem& grid, int row) {
  const int line = list.Measure().HeightTwips(grid.font);
  return {grid.rect.left + 200, grid.rect.top + row * line + line / 2};
}

TEST(LeaderBoardWindow, RowsOpenTheirPlayersCardsAndTheButtonsKeepTheirRules) {
  test::TestProgram t;
  Program& p = t.p();
  PrepareLeague(t, 2);
  std::vector<std::string> shownKinds;
  OpenFromTheMenu(p, [&](ZTleaderboard* window) {
    // The main window has put its own report output in place by now; the reports
    // go to the built-in viewer.
    p.settings->record.Set(setting::ReportOutputMode, std::uint8_t{0});
    p.SetReportOutput(std::make_unique<WindowReportPresenter>(nullptr, [](const QUrl&) { return true; }, [&](ZTSTATREPORT& v) {
      v.show();
      QApplication::processEvents();
      shownKinds.push_back(p.reports->ReportKind);
      EXPECT_LE(v.width(), 1280);
      EXPECT_LE(v.height(), 800);
      Save(&v, "leader_boards_view_print.png");
      v.HideStatReport();
    }));
    QTest::qWait(200);
    struct Opened {
      PlayerCardRequest request;
      int leaderboardPlayer;
    };
    std::vector<Opened> opened;
    window->SetCardOpener([&](const PlayerCardRequest& r) { opened.push_back({r, p.reports->LeaderboardPlayerNumber}); });
    const DisplayList& list = window->Canvas();
    const DisplayItem* grid = list.Find("PitchingGrid");
    ASSERT_NE(grid, nullptr);
    // The heading row opens nobody.
    auto [hx, hy] = RowPoint(list, *grid, 0);
    window->ClickAt(hx, hy);
    EXPECT_TRUE(opened.empty());
    // The second place of the pitching board opens his card on the pitching tab,
    // through slot 3; the game's working slot is put back afterwards.
    p.working->TeamSlot = 2;
    p.working->CurrentTeam = 7;
    auto [x, y] = RowPoint(list, *grid, 2);
    const int before = window->Computations();
    const std::vector<std::vector<std::string>> cells = grid->cells;
    window->ClickAt(x, y);
    ASSERT_EQ(opened.size(), 1u);
    // The boards stay as they were when the card closes.
    EXPECT_EQ(window->Computations(), before);
    EXPECT_EQ(list.Find("PitchingGrid")->cells, cells);
    const int second = window->PitchingBoards().main.board.Places()[1].record;
    EXPECT_EQ(opened[0].request.cardPlayerRecordNumber, second);
    EXPECT_EQ(opened[0].leaderboardPlayer, second);
    EXPECT_EQ(opened[0].request.slot, kLeaderBoardCardSlot);
    EXPECT_EQ(opened[0].request.tab, 1);
    EXPECT_EQ(p.working->TeamSlot, 2);
    EXPECT_EQ(p.working->CurrentTeam, 7);
    EXPECT_EQ(p.reports->LeaderboardPlayerNumber, 0);

    // A size chosen redraws nothing until Refresh.
    const int computed = window->Computations();
    const std::size_t lines = window->PitchingBoards().subs[0].lines.size();
    window->SubList()->setCurrentIndex(0);
    emit window->SubList()->activated(0);
    EXPECT_EQ(window->Computations(), computed);
    EXPECT_EQ(window->PitchingBoards().subs[0].lines.size(), lines);
    window->RefreshButton()->click();
    EXPECT_EQ(window->Computations(), computed + 1);

    // A pitchers'-race row opens the batting tab.
    window->Tabs()->setCurrentIndex(5);
    QTest::qWait(200);
    const DisplayItem* race = list.Find("CyYoungGrid");
    ASSERT_NE(race, nullptr);
    auto [cx, cy] = RowPoint(list, *race, 1);
    window->ClickAt(cx, cy);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].request.cardPlayerRecordNumber, window->Races().cyYoung.records[1]);
    EXPECT_EQ(opened[1].request.tab, 0);

    // View/Print with Pitching, Fielding and MVP/Cy ticked: a "LEADERS" report, the
    // fielding view left on right field.
    for (int section : {2, 4, 5}) window->PrintCheck(section)->setChecked(true);
    window->ViewPrintButton()->click();
    for (const auto& f : t.prompts().Failures()) ADD_FAILURE() << f;
    EXPECT_EQ(shownKinds, std::vector<std::string>{"LEADERS"});
    EXPECT_EQ(window->FieldingPositionTabs()->currentIndex(), 8);
    EXPECT_EQ(window->FieldingBoards().position, 9);
    // The race rows still open their own players after the rebuilds.
    window->ClickAt(cx, cy);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2].request.cardPlayerRecordNumber, window->Races().cyYoung.records[1]);
  });
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST(LeaderBoardWindow, ARaceRowOpensThePlayersOwnCard) {
  test::TestProgram t;
  Program& p = t.p();
  PrepareLeague(t, 5);
  // The card's tip at its first showing of the edition.
  t.prompts().ExpectMessage("Career totals include stats from your Career Encyclopedia");
  OpenFromTheMenu(p, [&](ZTleaderboard* window) {
    QTest::qWait(200);
    const AwardRaces& races = window->Races();
    const DisplayList& list = window->Canvas();
    const DisplayItem* grid = list.Find("MVPGrid");
    ASSERT_NE(grid, nullptr);
    // The first two of the race, one of them the combined two-team entry.
    bool combinedSeen = false;
    for (int row : {1, 2}) {
      const int record = races.mvp.records[static_cast<std::size_t>(row)];
      const PlayerRecord& r = ListedPlayer(p, record);
      combinedSeen = combinedSeen || r.PlayerTeamNumber > 240;
      const std::string last = Trim(r.LastName);
      std::string title;
      QTimer::singleShot(300, [&] {
        QWidget* card = QApplication::activeModalWidget();
        if (card == nullptr || card == window) {
          ADD_FAILURE() << "no card";
          return;
        }
        title = card->windowTitle().toStdString();
        EXPECT_LE(card->width(), 1280);
        EXPECT_LE(card->height(), 800);
        Save(card, "leader_boards_card_" + std::to_string(row) + ".png");
        card->close();
      });
      const int slot = p.working->TeamSlot;
      auto [x, y] = RowPoint(list, *grid, row);
      window->ClickAt(x, y);
      EXPECT_NE(title.find(last), std::string::npos) << title;
      EXPECT_EQ(p.working->PlayerTable[kLeaderBoardCardSlot][1].LastName, r.LastName);
      EXPECT_EQ(p.working->TeamSlot, slot);
    }
    EXPECT_TRUE(combinedSeen);
  });
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb

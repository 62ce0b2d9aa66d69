// The scheduled-games window shown offscreen: a month played with the "Live" tab
// showing (progress, a held game, Next, Finish, Pause between games), the same run
// with another tab, and the panel with four and with nine divisions.
#include "season/scheduled/scheduled_games_window.h"

#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>

#include <QCalendarWidget>
#include <QDate>
#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "platform/files/text_file.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/ranked_tables.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/game/posting_records.h"
#include "records/team_record.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/modal_window_steps.h"
#include "support/test_program.h"
#include "season/scheduled/scheduled_fixture.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

using test::SkedGame;

// Runs the window itself, with its timer, over small leagues, and reads the outcome from its
// widgets and from the schedule file. A test sets the rules and the expected messages first, then
// activates and shows the window, chooses a tab, starts play and pumps events until the run stops.
// WindowRun holds the league for played games, while the later tests fill in only the teams, names
// and pictures they show. Grab saves a picture under BB_RENDER_DIR, or /tmp without it, for a
// person to look at; no check reads it.
void Grab(QWidget& w, const char* name) {
  const char* dir = std::getenv("BB_RENDER_DIR");
  w.grab().save(QString::fromUtf8(dir ? dir : "/tmp") + "/" + name);
}

// Lets the window's timer run until it stops (or a limit of events).
void RunUntilStopped(ScheduledGamesWindow& w) {
  // Play advances on timer events, so nothing happens unless they are processed here. The limit
  // keeps a run that does not stop from hanging the test.
  for (int k = 0; k < 200000 && w.Running(); ++k) QApplication::processEvents();
}

// Each comparison adds 1 or 0, and each game is read from the file again, so only saved statuses
// count.
int OnDiskCount(Program& p, char status) {
  int n = 0;
  for (int i = 1; i <= p.calendar->ScheduledGameCount; ++i) n += test::OnDisk(p, i).ScheduledGameStatus == status;
  return n;
}

// Four fixture teams and six unplayed games, two on each of the first three days of May. The tests
// set PauseHitsList themselves to choose whether a game can be held.
struct WindowRun : ::testing::Test {
  test::TestProgram t{2024};
  Program& p = t.p();
  void SetUp() override {
    BuildStatLabels(p);
    test::WriteFixtureLeague(p, 4);
    LeagueRulesRecord& r = p.rules->LeagueRules;
    r.ApplyRecordsToAllTime = 0;
    r.SaveComputerGameFilms = 0;
    r.SeasonLength = 3;
    for (int team = 1; team <= 240; ++team) r.PauseChoiceByTeam[static_cast<std::size_t>(team)] = 255;
    r.SkipPausesInBlowouts = 0;
    test::SetSked(p, {{1, 2, 5, 1}, {3, 4, 5, 1}, {1, 3, 5, 2}, {2, 4, 5, 2}, {4, 1, 5, 3}, {3, 2, 5, 3}});
    LoadGameScores(p);
    // The window shows this tip once for settings that have not recorded it, so the message is
    // announced before each test opens its window.
    t.prompts().ExpectMessage("Did you know you can view a roster");
  }
};

TEST_F(WindowRun, AMonthWithTheLiveTabShown) {
  p.rules->LeagueRules.PauseHitsList = 2;
  std::vector<std::string> reportShown;
  ScheduledWindowOpeners openers;
  // The opener copies the report file when the window asks for the report, so no report window is
  // needed and the test can see that the click reached it.
  openers.report = [&] { reportShown = ReadLines(p.LeagueFile("VPC.txt")); };
  ScheduledGamesWindow w(p, openers);
  w.Activate();
  w.show();
  EXPECT_EQ(w.TileCount(), 2);
  EXPECT_EQ(w.Day().month, 5);
  // Tab 4 is the "Live" tab. It has to be showing before play starts, since the pause rules hold
  // no game while another tab is shown.
  w.Tabs()->setCurrentIndex(4);
  w.PlayDay(3);
  EXPECT_EQ(w.ProgressLabel()->text(), "Playing May 1: 0 of 6 games");
  RunUntilStopped(w);
  // A batter's second hit held the first game.
  EXPECT_TRUE(w.ContinueButton()->isEnabled());
  EXPECT_FALSE(w.QuarterLabel()->text().isEmpty());
  Grab(w, "scheduled_games_held.png");
  // The number of plays at the hold is the measure for the two buttons that follow: "Box" may add
  // none, Next must add exactly one and hold the game again.
  const int lines = w.PlayList()->count();
  // "Box" shows the held game's box so far; the game stays held.
  ASSERT_TRUE(w.BoxButton()->isEnabled());
  w.BoxButton()->click();
  EXPECT_FALSE(reportShown.empty());
  EXPECT_FALSE(w.Running());
  EXPECT_TRUE(w.ContinueButton()->isEnabled());
  EXPECT_EQ(w.PlayList()->count(), lines);
  w.NextClicked();
  RunUntilStopped(w);
  EXPECT_TRUE(w.ContinueButton()->isEnabled());
  EXPECT_EQ(w.PlayList()->count(), lines + 1);
  // Finish plays the held game to its end, and the run stops there with one game played instead of
  // going on to the next.
  w.FinishClicked();
  RunUntilStopped(w);
  EXPECT_FALSE(w.ContinueButton()->isEnabled());
  EXPECT_FALSE(w.BoxButton()->isEnabled());
  EXPECT_EQ(OnDiskCount(p, 'P'), 1);
  EXPECT_EQ(w.ProgressLabel()->text(), "Playing May 1: 1 of 6 games");
  // A new selection starts the run again; Pause during its game waits for its end.
  p.rules->LeagueRules.PauseHitsList = 0;
  w.PlayDay(1);
  // One tick by hand gets the game under way, so that Pause arrives during it and not before. The
  // counts then show that game finished, making two played, and the other four returned to 'U'
  // with none left selected.
  w.Tick();
  w.PauseClicked();
  RunUntilStopped(w);
  EXPECT_EQ(OnDiskCount(p, 'P'), 2);
  EXPECT_EQ(OnDiskCount(p, 'U'), 4);
  EXPECT_EQ(OnDiskCount(p, 'N'), 0);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// An 1890 season's calendar is 1890's, so its weekdays are the schedule's; a played
// game's "Box" shows its box score.
TEST_F(WindowRun, TheCalendarShowsTheSeasonsYearAndTheBoxButtonsSayWhatTheyDo) {
  // The schedule's own records still say 1985, so the calendar's 1890 has to come from the teams
  // in use.
  for (auto& team : p.directory->TeamTable)
    if (team.TeamInUse == 1) team.TeamSeasonYear = 1890;
  SaveTeamDirectory(p);
  std::vector<std::vector<std::string>> reportsShown;
  ScheduledWindowOpeners openers;
  std::vector<int> photosSuppressed;
  openers.report = [&] {
    reportsShown.push_back(ReadLines(p.LeagueFile("VPC.txt")));
    // The flag must be noted inside the opener, because it is already back at 0 when the click
    // returns.
    photosSuppressed.push_back(p.reports->BoxPhotosSuppressed);
  };
  ScheduledGamesWindow w(p, openers);
  w.Activate();
  w.show();
  auto* calendar = w.findChild<QCalendarWidget*>();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->selectedDate(), QDate(1890, 5, 1));
  // The day's games played: every played tile's "Box" hands its game's box score to
  // the report output.
  p.rules->LeagueRules.PauseHitsList = 0;
  t.prompts().ExpectMessage("All requested games have been played.");
  w.PlayDay(1);
  RunUntilStopped(w);
  ASSERT_GT(OnDiskCount(p, 'P'), 0);
  int boxes = 0;
  for (QPushButton* b : w.findChildren<QPushButton*>()) {
    // The "Live" tab has a "Box" button too, so only those whose parent is a tile count, and
    // hidden ones are passed over.
    if (b->text() != "Box" || b->parentWidget() == nullptr || b->parentWidget()->objectName() != "tile" || b->isHidden()) continue;
    ++boxes;
    EXPECT_EQ(b->toolTip(), " View the box score of this game. ");
    b->click();
    // One click must bring exactly one report. This has to stop the test on failure, because
    // back() on an empty list is undefined.
    ASSERT_EQ(reportsShown.size(), static_cast<std::size_t>(boxes));
    EXPECT_FALSE(reportsShown.back().empty());
    // The box shows no photos while the window shows it, and they come back after.
    EXPECT_EQ(photosSuppressed.back(), 1);
    EXPECT_EQ(p.reports->BoxPhotosSuppressed, 0);
  }
  EXPECT_GT(boxes, 0);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// Closing the window forgets which teams its games set up for play, so that their
// next loads run the historical corrections again.
TEST_F(WindowRun, ClosingTheWindowForgetsTheTeamsSetUpForPlay) {
  // Two teams are marked by hand, so no game needs to be played before the closing can be checked.
  p.working->TeamLoadedForPlay[1] = 1;
  p.working->TeamLoadedForPlay[3] = 1;
  // The step that closes the window is registered first, because the call that opens it does not
  // return until the window is closed.
  test::WhenModalShown<ScheduledGamesWindow>([](ScheduledGamesWindow& w) { w.close(); });
  EXPECT_EQ(OpenScheduledGamesWindow(p, nullptr), 0);
  for (int team = 0; team <= 240; ++team) EXPECT_EQ(p.working->TeamLoadedForPlay[static_cast<std::size_t>(team)], 0) << team;
}

TEST_F(WindowRun, AnotherTabHoldsNoGame) {
  // A batter's first hit would hold a game if the "Live" tab were showing; here all six games must
  // run through without a hold.
  p.rules->LeagueRules.PauseHitsList = 1;
  ScheduledGamesWindow w(p);
  w.Activate();
  w.show();
  w.Tabs()->setCurrentIndex(0);
  t.prompts().ExpectMessage("All requested games have been played.");
  w.PlayDay(4);
  RunUntilStopped(w);
  EXPECT_EQ(OnDiskCount(p, 'P'), 6);
  EXPECT_FALSE(w.ContinueButton()->isEnabled());
  EXPECT_EQ(w.StatusLabel()->isVisible(), false);  // the season is complete
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// A season of one league has no games for "League 2": its item is off, and a stored
// choice of it opens on both leagues rather than on an empty league called complete.
TEST_F(WindowRun, TheSecondLeaguesDisplayIsOffInASeasonOfOneLeague) {
  // The raw bytes must reach the record's full length before the choice can be set at its offset;
  // those added are zero.
  p.rules->LeagueRules.raw.resize(kLeagueRulesRecordLength, 0);
  p.rules->LeagueRules.raw[kLeagueDisplayChoiceAt] = 2;
  ScheduledGamesWindow w(p);
  w.Activate();
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.LeagueAction(0)->isEnabled());
  EXPECT_TRUE(w.LeagueAction(1)->isEnabled());
  EXPECT_FALSE(w.LeagueAction(2)->isEnabled());
  EXPECT_TRUE(w.LeagueAction(0)->isChecked());
  EXPECT_FALSE(w.LeagueAction(2)->isChecked());
  EXPECT_EQ(w.TileCount(), 2);  // May 1's two games
  EXPECT_FALSE(w.SeasonCompleteLabel()->isVisible());
  // A game of the second league's clubs gives its item something to show.
  test::UseTeam(p, 41);
  test::UseTeam(p, 42);
  test::SetSked(p, {{1, 2, 5, 1}, {41, 42, 5, 1}});
  // Activating again is enough to bring the item on. It is also checked, so the stored 2 was kept
  // while both leagues were shown in its place.
  w.Activate();
  EXPECT_TRUE(w.LeagueAction(2)->isEnabled());
  EXPECT_TRUE(w.LeagueAction(2)->isChecked());
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// Nicknames in capitals are wider than the grid's share of the window: the grids
// widen so that each name reads whole on one line, and the panel still fits.
TEST(WindowStandings, NicknamesInCapitalsReadWholeInTheirGrids) {
  test::TestProgram t{5};
  Program& p = t.p();
  BuildStatLabels(p);
  const char* nicknames[] = {"Mountain City", "Monumentals", "Unions", "Outlaws"};
  for (int team = 1; team <= 4; ++team) {
    // Team 1's win puts it in the top row and the other three follow in team order, which lets the
    // check below match row r with nickname r.
    test::UseTeam(p, team, "", team == 1 ? 1 : 0, 0);
    p.directory->TeamTable[static_cast<std::size_t>(team)].TeamNickname = nicknames[team - 1];
  }
  p.rules->LeagueRules.DivisionNames[0] = "Division";
  p.settings->record.Set(setting::StandingsTeamNameDisplay, static_cast<std::uint8_t>(1));
  // Capitals are a setting: the directory keeps the nicknames as written and the grid must show
  // them in upper case.
  p.settings->record.Set(setting::FavoriteTeamsUpperCase, static_cast<std::uint8_t>(1));
  test::SetSked(p, {{1, 2, 6, 15}, {3, 4, 6, 15}});
  SaveTeamDirectory(p);
  t.prompts().ExpectMessage("Did you know you can view a roster");
  ScheduledGamesWindow w(p);
  w.resize(1180, 760);
  w.Activate();
  w.show();
  QApplication::processEvents();
  QTableWidget* g = w.StandingsGrid(1);
  ASSERT_TRUE(g->isVisible());
  ASSERT_EQ(g->rowCount(), 4);
  // Qt leaves the focus frame's margin plus one pixel free on each side of an item's text. Without
  // it in the sum, a name could pass here and still be cut short in the cell.
  const int margin = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
  for (int r = 0; r < g->rowCount(); ++r) {
    const QTableWidgetItem* item = g->item(r, 0);
    ASSERT_NE(item, nullptr);
    const QString name = item->text();
    EXPECT_EQ(name, QString::fromUtf8(nicknames[r]).toUpper());
    EXPECT_LE(QFontMetrics(item->font()).horizontalAdvance(name) + margin, g->columnWidth(0)) << name.toStdString();
    // Row 1 holds "Monumentals", a single word with no blank to break at, so a row that wrapped
    // "Mountain City" would be taller than it.
    EXPECT_EQ(g->rowHeight(r), g->rowHeight(1)) << name.toStdString();  // one line each
  }
  EXPECT_LE(g->x() + g->width(), w.width());
  EXPECT_LE(w.UpcomingGrid()->x() + w.UpcomingGrid()->width(), w.width());
  Grab(w, "scheduled_games_nicknames.png");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

struct WindowDivisions : ::testing::Test {
  test::TestProgram t{5};
  Program& p = t.p();
  // The teams come in pairs that share a division, so the number of grids expected is half the
  // number of teams: 8 teams give 4 and 18 give 9.
  void Show(const std::vector<int>& teams, const char* file, int expectedGrids) {
    BuildStatLabels(p);
    for (int team : teams) {
      test::UseTeam(p, team, "", team % 7, team % 5);
      TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(team)];
      r.HomeForeColor = 0xFFFFFF;
      // The numbers passed in end in 1 or 2, so the two teams of a pair get different backgrounds,
      // 0x802000 and 0xC03000.
      r.HomeBackColor = 0x401000 * (team % 5 + 1) % 0xFFFFFF;
    }
    for (int d = 0; d < 12; ++d)
      p.rules->LeagueRules.DivisionNames[static_cast<std::size_t>(d)] = "Division " + std::to_string(d + 1);
    std::vector<SkedGame> games;
    // Neighbours in the list play each other; the k + 1 bound would leave an odd last team without
    // a game.
    for (std::size_t k = 0; k + 1 < teams.size(); k += 2) games.push_back({teams[k], teams[k + 1], 6, 15});
    test::SetSked(p, games);
    SaveTeamDirectory(p);
    t.prompts().ExpectMessage("Did you know you can view a roster");
    ScheduledGamesWindow w(p);
    w.resize(1400, 900);
    w.Activate();
    w.show();
    QApplication::processEvents();
    int grids = 0;
    for (int d = 1; d <= 12; ++d) grids += w.StandingsGrid(d)->isVisible() ? 1 : 0;
    EXPECT_EQ(grids, expectedGrids);
    // The upcoming games give up their place when there are many divisions. The two tests lie on
    // either side of the limit, with 4 and with 9.
    EXPECT_EQ(w.UpcomingGrid()->isVisible(), expectedGrids <= 5);
    EXPECT_EQ(w.TileCount(), static_cast<int>(games.size()));
    EXPECT_EQ(w.DisplayGrid()->rowCount(), static_cast<int>(games.size()) + 1);
    Grab(w, file);
  }
};

TEST_F(WindowDivisions, FourDivisions) { Show({1, 2, 11, 12, 21, 22, 31, 32}, "scheduled_games_4.png", 4); }
TEST_F(WindowDivisions, NineDivisions) {
  Show({1, 2, 11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 61, 62, 71, 72, 201, 202}, "scheduled_games_9.png", 9);
}

TEST(WindowPictures, TheLeadersAndTheNewsShowTheirPictures) {
  test::TestProgram t{5};
  Program& p = t.p();
  BuildStatLabels(p);
  for (int team : {1, 2}) {
    test::UseTeam(p, team);
    p.directory->TeamTable[static_cast<std::size_t>(team)].HomeForeColor = 0xFFFFFF;
    p.directory->TeamTable[static_cast<std::size_t>(team)].HomeBackColor = 0x800000;
  }
  p.directory->TeamTable[1].TeamLogoFile = "club.bmp";
  test::SetSked(p, {{1, 2, 6, 15}});
  SaveTeamDirectory(p);
  // The batting leader's photo and team 1's logo are the user's pictures; the
  // pitching leader has none and shows the left-handed pitcher.
  const auto photos = t.league() / "photos", logos = t.league() / "logos";
  std::filesystem::create_directories(photos);
  std::filesystem::create_directories(logos);
  // The picture folders point into the test's own league, so only the files saved below can be
  // found.
  p.settings->PlayerPhotoFolder = photos;
  p.settings->TeamLogoFolder = logos;
  QImage photo(60, 80, QImage::Format_RGB32);
  photo.fill(QColor(200, 120, 40));
  ASSERT_TRUE(photo.save(QString::fromStdString((photos / "ace.bmp").string()), "BMP"));
  QImage logo(64, 40, QImage::Format_RGB32);
  logo.fill(QColor(20, 60, 200));
  ASSERT_TRUE(logo.save(QString::fromStdString((logos / "club.bmp").string()), "BMP"));
  // Writes a left-handed player of team 1 with totals of one kind only: 60 outs, which are 20
  // innings, for a pitcher, or 30 times at bat.
  auto player = [&](int n, const char* last, bool pitcher, const char* file) {
    PlayerRecord r;
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.FirstName = "Al";
    r.LastName = last;
    r.Bats = r.Throws = 'L';
    r.PlayerTeamNumber = 1;
    r.PhotoFile = file;
    if (pitcher) r.PitchingTotals[1].OutsPitched = 60;
    else BlockLine(r.SplitBattingLines, 1, 2).AtBats = 30;
    WritePlayerRecord(p, r);
  };
  player(1, "Slugger", false, "ace.bmp");
  player(2, "Arm", true, "");
  // The table is filled from the player file, so this has to come after both players are written.
  FillLeaguePlayerTable(p, ReadPlayerFileImage(p.LeagueFile(kPlayerFileName)));
  SeasonLeadersRecord& leaders = SeasonLeadersInMemory(p);
  // The leaders are entered by full name, which must match the first and last names written above;
  // the captions then show the last name over the city.
  leaders.LeaderName[static_cast<std::size_t>(LeaderElement(0, 1))] = "Al Slugger";
  leaders.LeaderValue[static_cast<std::size_t>(LeaderElement(0, 1))] = 345;
  leaders.LeaderName[static_cast<std::size_t>(LeaderElement(8, 1))] = "Al Arm";
  leaders.LeaderValue[static_cast<std::size_t>(LeaderElement(8, 1))] = 9700;
  CalendarState& c = *p.calendar;
  // Element 0 is a filler, as in the schedule, so NewsCount is 2 although the table ends with
  // three elements.
  c.NewsTable.assign(1, Bytes{});
  for (char kind : {'T', 'P'}) {
    NewsItemRecord item;
    item.NewsMonth = 6;
    item.NewsDay = static_cast<std::uint8_t>(kind == 'T' ? 14 : 13);
    item.NewsTeamNumber = 1;
    item.NewsKind = kind;
    // The team's item names no player and is left at 0; the other names player 2, the pitcher, who
    // has no photo. Both must still get an icon.
    item.NewsPlayerNumber = static_cast<std::int16_t>(kind == 'P' ? 2 : 0);
    item.NewsText = kind == 'T' ? "City1 wins a tenth straight" : "Arm strikes out fifteen";
    Bytes b = EncodeNewsItem(item);
    // A news item is padded with zeros to the fixed length of a slot.
    b.resize(kNewsSlotLength, 0);
    c.NewsTable.push_back(b);
  }
  c.NewsCount = 2;

  t.prompts().ExpectMessage("Did you know you can view a roster");
  ScheduledGamesWindow w(p);
  w.resize(1400, 900);
  w.Activate();
  w.show();
  const char* renders[] = {"scheduled_leaders.png", "scheduled_batting.png", "scheduled_pitching.png", "scheduled_news.png"};
  for (int tab = 0; tab < 4; ++tab) {
    w.TabChosen(tab);
    QApplication::processEvents();
    Grab(w, renders[tab]);
    // The news tab has no leader pictures, so it is only rendered here and its icons are checked
    // after the loop.
    if (tab == 3) break;
    for (int which = 0; which < 2; ++which) {
      QLabel* picture = w.LeaderPicture(tab, which);
      // Tab 0 shows both leaders, tab 1 only the batter and tab 2 only the pitcher; the picture a
      // tab lacks is a null pointer, which must not reach the checks below.
      if ((tab == 1 && which == 1) || (tab == 2 && which == 0)) {
        EXPECT_EQ(picture, nullptr);
        continue;
      }
      ASSERT_NE(picture, nullptr);
      EXPECT_FALSE(picture->pixmap().isNull()) << tab << which;
      EXPECT_EQ(w.LeaderCaption(tab, which)->text(), which == 0 ? "Slugger\nCity1" : "Arm\nCity1");
      EXPECT_EQ(picture->toolTip(), which == 0 ? "  Al Slugger  " : "  Al Arm  ");
    }
  }
  // The photo keeps its proportions at the picture's width.
  EXPECT_EQ(w.LeaderPicture(0, 0)->pixmap().height(), w.LeaderPicture(0, 0)->pixmap().width() * 80 / 60);
  ASSERT_EQ(w.NewsList()->count(), 2);
  for (int row = 0; row < 2; ++row) EXPECT_FALSE(w.NewsList()->item(row)->icon().isNull()) << row;
  // The ticker hides the pictures and leaves the captions.
  p.rules->LeagueRules.TenMinuteTicker = 1;
  // The rule changed after the tab was painted, so the tab is chosen again to paint it under the
  // new one.
  w.TabChosen(0);
  EXPECT_TRUE(w.LeaderPicture(0, 0)->pixmap().isNull());
  EXPECT_EQ(w.LeaderCaption(0, 0)->text(), "Slugger\nCity1");
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb

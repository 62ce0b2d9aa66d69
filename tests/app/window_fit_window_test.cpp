// Every window of the program fits a 1280x800 screen: the least size its layout
// allows (where it has none, the size it takes) leaves room for a window frame, so
// the fitter can bring it onto the screen without cutting anything (a window with
// more content than that scrolls it). And the fitter moves and shrinks a window that
// would pass the screen's edge.
#include "app/window_fit_qt.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "engine/narration/play_by_play_descriptions_dialog.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "game/control_qt/game_aids_dialog.h"
#include "game/control_qt/opponent_side_dialog.h"
#include "game/control_qt/single_game_window.h"
#include "game/finish/game_done_window.h"
#include "game/game_preferences.h"
#include "game/finish/game_films_window.h"
#include "game/finish/highlights_window.h"
#include "game/game_window.h"
#include "game/recaps/game_recaps_window.h"
#include "game/resume/resume_game_window.h"
#include "game/review/replay_challenge_dialog.h"
#include "game/start/game_preferences_dialog.h"
#include "game/substitution_qt/quick_bench_dialog.h"
#include "game/substitution_qt/quick_moves_dialog.h"
#include "game/substitution_qt/small_choices_dialog.h"
#include "history/tools_window.h"
#include "league/exchange/exchange_window.h"
#include "league/exchange/import_coaches_window.h"
#include "league/exchange/league_zip_window.h"
#include "league/exchange/mod_tools_window.h"
#include "league/exchange/mod_zips_window.h"
#include "league/setup/active_league_window.h"
#include "league/setup/league_model_window.h"
#include "league/setup/season_install_window.h"
#include "league/setup/league_copy_window.h"
#include "manager/settings/default_managers_window.h"
#include "manager/settings/email_game_plan_window.h"
#include "manager/settings/manager_window.h"
#include "manager/settings/rename_lineups_window.h"
#include "platform/numbers/random_source.h"
#include "platform/widgets/scroll_content_qt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "reports/league/all_star_league_window.h"
#include "store/settings/settings.h"
#include "roster/default_ratings_window.h"
#include "season/playoffs/playoff_format_window.h"
#include "season/playoffs/playoffs_window.h"
#include "season/schedule/computer_scheduler.h"
#include "season/schedule/computer_scheduler_windows.h"
#include "season/schedule/schedule_editor_window.h"
#include "season/schedule/schedule_import_windows.h"
#include "season/schedule/schedule_name_windows.h"
#include "season/scheduled/scheduled_games_window.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// A 1280x800 screen less a window frame (a title bar and borders).
constexpr int kRoomWidth = 1280 - 8, kRoomHeight = 800 - 36;

// The least size a window can be given without cutting what it shows.
QSize LeastSize(QWidget& w) {
  if (w.layout() == nullptr) return w.size();
  return w.minimumSizeHint().expandedTo(w.minimumSize());
}

struct Made {
  std::string name;
  std::function<std::unique_ptr<QWidget>()> make;
};

// With `deep`, the program's folders lie four long folders further down, as a home
// folder far down the tree has them: a window that shows a folder (a label, the drive
// list beside a folder tree) fits all the same.
void CheckEveryWindowFits(bool deep) {
  test::TestProgram t(31);
  Program& p = t.p();
  if (deep) t.PlaceFoldersDeep();
  test::WriteFixtureLeague(p, 12);
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  p.game->QuickPlayMode = 0;
  // The one-time tips of this edition have been seen.
  for (auto tip : {setting::StatBoxTipEdition, setting::OutcomeBoxTipEdition, setting::RightClickTipEdition})
    p.settings->record.Set(tip, static_cast<std::int16_t>(p.session.EditionYear));
  SaveSetupFile(p);
  RandomSource screenDraws;
  ComputerScheduler& scheduler = SchedulerStateOf(p);
  GameFilmPages film;
  int filmPage = 1;
  const std::vector<Made> windows = {
      {"main window", [&] { return std::make_unique<MainWindow>(p); }},
      {"author tools", [&] { return std::make_unique<ToolsWindow>(p); }},
      {"play-by-play descriptions", [&] { return std::make_unique<PlayByPlayDescriptionsDialog>(p); }},
      {"game recaps", [&] { return std::make_unique<GameRecapsWindow>(p); }},
      {"resume game", [&] { return std::make_unique<ResumeGameWindow>(p); }},
      {"game over", [&] { return std::make_unique<GameOverBox>(p); }},
      {"game done", [&] { return std::make_unique<GameDoneWindow>(p); }},
      {"highlights", [&] { return std::make_unique<HighlightsWindow>(p); }},
      {"game films", [&] { return std::make_unique<GameFilmsWindow>(p); }},
      {"game film viewer", [&] { return std::make_unique<GameFilmViewerWindow>(p, film, filmPage); }},
      {"replay challenge", [&] { return std::make_unique<ZTReplayChallenge>(p); }},
      {"game preferences", [&] { return std::make_unique<GamePreferencesDialog>(p); }},
      {"double switch", [&] { return std::make_unique<ZTDoubleSwitchQuickBox>(p, 1, 1, 1, true); }},
      {"quick fielder", [&] { return std::make_unique<ZTQUICKFIELDER>(p, 6); }},
      {"quick pinch runner", [&] { return std::make_unique<ZTQuickPinchRunner>(p, 1, 1); }},
      {"base coach", [&] { return std::make_unique<ZTbasecoach>(p); }},
      {"quick bullpen", [&] { return std::make_unique<ZTQUICKBULLPEN>(p, 2); }},
      {"quick pinch hitter", [&] { return std::make_unique<ZTQuickPinchHitter>(p); }},
      {"relief question", [&] { return std::make_unique<ZTReliefPitcherQuestion>(p, 2, "Enter Abbott to pitch?", true); }},
      {"steal", [&] { return std::make_unique<ZTSTEAL>(std::vector<std::string>{"1st", "2nd", "Both"}); }},
      {"pickoff", [&] { return std::make_unique<ZTPickoff>(std::vector<std::string>{"1st", "2nd"}); }},
      {"squeeze", [&] { return std::make_unique<ZTSqueezeChoice>(); }},
      {"new pitcher's place", [&] { return std::make_unique<ZtFindNewPitcherSpot>(p, 2, 9); }},
      {"opponent side", [&] { return std::make_unique<OpponentSideDialog>(p); }},
      {"weather report", [&] { return std::make_unique<WeatherReportDialog>(p, screenDraws); }},
      {"forced result", [&] { return std::make_unique<ForcedResultDialog>(p); }},
      {"play result entry", [&] { return std::make_unique<PlayResultEntryDialog>(); }},
      {"team choice", [&] { return std::make_unique<SingleGameWindow>(p); }},
      {"game preview", [&] { return std::make_unique<GamePreviewDialog>(p); }},
      {"default ratings", [&] { return std::make_unique<DefaultRatingsWindow>(p); }},
      {"rename lineups", [&] { return std::make_unique<RenameLineupsWindow>(p); }},
      {"default managers", [&] { return std::make_unique<DefaultManagersWindow>(p); }},
      {"email game plan", [&] { return std::make_unique<EmailGamePlanWindow>(p); }},
      {"managers", [&] { return std::make_unique<ManagerWindow>(p); }},
      {"scheduled games", [&] { return std::make_unique<ScheduledGamesWindow>(p); }},
      {"playoffs", [&] { return std::make_unique<PlayoffsWindow>(p); }},
      {"series formats", [&] { return std::make_unique<PlayoffFormatWindow>(p); }},
      {"schedule editor", [&] { return std::make_unique<ScheduleEditorWindow>(p, nullptr); }},
      {"computer scheduler", [&] { return std::make_unique<ComputerSchedulerWindow>(p, scheduler, nullptr); }},
      {"schedule analysis", [&] { return std::make_unique<ScheduleAnalysisWindow>(p, scheduler, 162, nullptr); }},
      {"schedule import", [&] { return std::make_unique<ScheduleFilePicker>(p, true, QString(), nullptr); }},
      {"new schedule", [&] { return std::make_unique<NewScheduleWindow>(p, false, QString("Spring"), nullptr); }},
      {"game location", [&] { return std::make_unique<GameLocationWindow>(p, 0, nullptr); }},
      {"copy data base", [&] { return std::make_unique<CopyDatabaseWindow>(p); }},
      {"all-star teams", [&] { return std::make_unique<ZTCreateAllStarTeams>(p); }},
      {"export games", [&] { return std::make_unique<ExportGamesWindow>(p); }},
      {"import games", [&] { return std::make_unique<ImportGamesWindow>(p); }},
      {"synchronize", [&] { return std::make_unique<SynchronizeWindow>(p); }},
  };
  for (const Made& made : windows) {
    SCOPED_TRACE(made.name);
    std::unique_ptr<QWidget> w = made.make();
    w->show();
    QApplication::processEvents();
    const QSize least = LeastSize(*w);
    EXPECT_LE(least.width(), kRoomWidth) << least.width() << "x" << least.height();
    EXPECT_LE(least.height(), kRoomHeight) << least.width() << "x" << least.height();
    w->hide();
  }
  // The game window is laid out for whatever room it is given.
  GameWindow game(p);
  EXPECT_LE(LeastSize(game).width(), kRoomWidth);
  EXPECT_LE(LeastSize(game).height(), kRoomHeight);
}

TEST(WindowFit, EveryWindowFitsA1280By800Screen) { CheckEveryWindowFits(false); }
TEST(WindowFit, EveryWindowFitsWithTheFoldersFarDownTheTree) { CheckEveryWindowFits(true); }

// The windows that show a league folder, with the folders ten levels down and one
// folder named longer than a folder label is wide: each fits the screen and shows
// every folder it names whole, its label as tall as its lines need and within the
// window.
TEST(WindowFit, EveryFolderWindowShowsADeepLongNamedFolderWhole) {
  test::TestProgram t(31);
  const std::string longName = "ExchangeFolderKeptForEveryMemberOfTheLeagueAndItsManagersAndCoaches";
  fs::path deep = t.root();
  for (const char* level : {"Members Of The Long Season League", longName.c_str(), "season-two-thousand-and-twenty-six",
                            "Kept Here For The Whole Of The Season", "home"})
    deep /= level;
  t.PlaceFolders(deep);
  Program& p = t.p();
  test::WriteFixtureLeague(p, 12);
  test::LoadFixtureTeams(p);
  SaveSetupFile(p);
  struct FolderWindow {
    Made made;
    bool labelled;  // names a folder in a label as it opens (the others in line edits, by its kind, or once pointed)
  };
  const std::vector<FolderWindow> windows = {
      {{"active league", [&] { return std::make_unique<ActiveLeagueWindow>(p); }}, true},
      {{"season install", [&] { return std::make_unique<SeasonInstallWindow>(p); }}, true},
      {{"model league", [&] { return std::make_unique<ModelLeagueWindow>(p); }}, false},
      {{"copy data base", [&] { return std::make_unique<CopyDatabaseWindow>(p); }}, true},
      {{"all-star teams", [&] { return std::make_unique<ZTCreateAllStarTeams>(p); }}, true},
      {{"mod tools", [&] { return std::make_unique<ModToolsWindow>(p); }}, true},
      {{"create image zips", [&] { return std::make_unique<ModCreateZipsWindow>(p); }}, true},
      {{"install image zips", [&] { return std::make_unique<ModInstallZipsWindow>(p); }}, true},
      {{"import managers", [&] { return std::make_unique<ImportCoachesWindow>(p, 0); }}, false},
      {{"zip league files", [&] { return std::make_unique<LeagueZipWindow>(p); }}, false},
      {{"import games", [&] { return std::make_unique<ImportGamesWindow>(p); }}, false},
  };
  for (const FolderWindow& f : windows) {
    SCOPED_TRACE(f.made.name);
    std::unique_ptr<QWidget> w = f.made.make();
    w->show();
    QApplication::processEvents();
    const QSize least = LeastSize(*w);
    EXPECT_LE(least.width(), kRoomWidth) << least.width() << "x" << least.height();
    EXPECT_LE(least.height(), kRoomHeight) << least.width() << "x" << least.height();
    int naming = 0;
    for (QLabel* label : w->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(w.get()) || !label->text().contains(QString::fromStdString(longName))) continue;
      ++naming;
      const std::string text = label->text().toStdString();
      const QRect inWindow(label->mapTo(w.get(), QPoint(0, 0)), label->size());
      EXPECT_TRUE(w->rect().contains(inWindow)) << text;
      if (label->hasHeightForWidth()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << text;
      } else {
        EXPECT_GE(label->width(), label->sizeHint().width()) << text;
      }
    }
    if (f.labelled) EXPECT_GT(naming, 0);
    w->hide();
  }
}

// The fitter brings a window larger than the screen, or placed off it, onto it.
TEST(WindowFit, AWindowPastTheScreenIsShrunkAndMovedOntoIt) {
  QWidget w;
  w.setMinimumSize(200, 150);
  w.resize(5000, 4000);
  w.move(3000, 2000);
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(FitToScreen(w));
  const QRect area = w.screen()->availableGeometry();
  EXPECT_LE(w.width(), area.width());
  EXPECT_LE(w.height(), area.height());
  EXPECT_TRUE(area.contains(QRect(w.pos(), w.size()))) << w.x() << "," << w.y() << " " << w.width() << "x" << w.height();
  // One whose least size is larger than the screen is told so and keeps it.
  QWidget big;
  big.setMinimumSize(area.width() + 300, 100);
  big.show();
  QApplication::processEvents();
  EXPECT_FALSE(FitToScreen(big));
  EXPECT_GE(big.width(), area.width() + 300);
}

// A window Qt sized at its first show (never more than two thirds of the screen)
// grows to what its scrolling content asks for, within the screen, and stays
// centred where it was; a window the program sized, or one shown again after the
// person resized it, keeps its size.
TEST(WindowFit, AScrollingWindowOpensAsLargeAsItsContentWithinTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* name;
    QSize content;  // what the scrolling content asks for
  };
  const std::vector<Case> cases = {
      {"five sixths of the screen", QSize(area.width() * 5 / 6, area.height() * 5 / 6)},
      {"larger than the screen", QSize(area.width() * 2, area.height() * 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDialog w;
    auto* content = new QVBoxLayout(ScrollingContent(w, "FitScroll"));
    auto* block = new QWidget;
    block->setMinimumSize(c.content);
    content->addWidget(block);
    w.show();
    QApplication::processEvents();
    const QPoint centre = w.geometry().center();
    GrowToContentOnFirstShow(w);
    const QSize wanted = w.sizeHint().boundedTo(area.size());
    EXPECT_GE(w.width(), std::min(c.content.width(), area.width() - 8)) << w.width() << "x" << w.height();
    EXPECT_GE(w.height(), std::min(c.content.height(), area.height() - 36)) << w.width() << "x" << w.height();
    EXPECT_LE(w.width(), wanted.width());
    EXPECT_LE(w.height(), wanted.height());
    EXPECT_LE((w.geometry().center() - centre).manhattanLength(), 2);
    // Shown again after the person made it smaller: the person's size holds.
    w.hide();
    w.resize(320, 240);
    w.show();
    QApplication::processEvents();
    GrowToContentOnFirstShow(w);
    EXPECT_EQ(w.size(), QSize(320, 240));
  }
  QDialog sized;
  auto* content = new QVBoxLayout(ScrollingContent(sized, "FitScroll"));
  auto* block = new QWidget;
  block->setMinimumSize(area.size() * 2);
  content->addWidget(block);
  sized.resize(300, 200);
  sized.show();
  QApplication::processEvents();
  GrowToContentOnFirstShow(sized);
  EXPECT_EQ(sized.size(), QSize(300, 200));
}

}  // namespace
}  // namespace bb

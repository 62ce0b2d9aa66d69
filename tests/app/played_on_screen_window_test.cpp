// Games of an imported season played on the screen as a person plays them: from the
// main window's menus to the scheduled games, a whole game pitch by pitch and another
// by plate appearances, each call made with the "1" key, then a playoff game from
// "Playoff Game". Every game ends posted with the game screen closed. Skipped without
// the public data sets.
//
// With BB_SCREENSHOT_DIR set, the windows on the way and the game screen in the middle
// of a play and after it are saved there. Run under an X server of the size wanted
// (QT_QPA_PLATFORM=xcb) to see them at that screen's size:
//   Xvfb :57 -screen 0 1920x1080x24 &
//   DISPLAY=:57 QT_QPA_PLATFORM=xcb BB_SCREENSHOT_DIR=/tmp/shots build-test/tests/app_gui_tests --gtest_filter='PlayedOnScreen.*'
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/window_fit_qt.h"
#include "engine/session/game_state.h"
#include "game/finish/game_done_window.h"
#include "game/game_preferences.h"
#include "game/game_window.h"
#include "game/start/game_preferences_dialog.h"
#include "history/lahman/season_import.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/playoff_record.h"
#include "records/settings/settings_record.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoffs_window.h"
#include "season/scheduled/scheduled_games_window.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"
#include "store/league/game_results.h"
#include "store/league/playoffs.h"
#include "store/settings/settings.h"
#include "support/fixture_league.h"
#include "support/lineup_entry_person.h"
#include "support/test_paths.h"
#include "support/public_seasons.h"
#include "support/scheduled_game_tile.h"
#include "support/test_program.h"
#include "support/yes_prompter.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

using test::YesPrompter;

// The window (with whatever modal box stands over it) saved under `name` when
// BB_SCREENSHOT_DIR names a folder.
void Shot(QWidget& window, const std::string& name, QWidget* over = nullptr) {
  const char* dir = std::getenv("BB_SCREENSHOT_DIR");
  if (dir == nullptr) return;
  QPixmap picture = window.grab();
  if (over != nullptr && over != &window) {
    QPainter painter(&picture);
    painter.drawPixmap(over->geometry().topLeft() - window.geometry().topLeft(), over->grab());
  }
  const QSize screen = window.screen() != nullptr ? window.screen()->size() : QSize();
  const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
  picture.save(QString::fromStdString((fs::path(dir) / (size + "_" + name + ".png")).string()));
}

// Lets the screen's clocks run for `ms` milliseconds.
void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void PressKey(QWidget& w, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&w, &press);
  QApplication::sendEvent(&w, &release);
}

QAction* BarAction(QWidget& window, const QString& text) {
  for (QAction* a : window.findChildren<QAction*>())
    if (a->text() == text) return a;
  return nullptr;
}

// The person at the windows the menus open: the scheduled games window (coaches the
// visitors of the first unplayed game and plays it), the playoffs (plays the final
// series' next game), the game preferences (confirmed as they stand), the "Game
// Over!" box and the "Game Done" window (seen and left).
struct Person {
  int playoffSeries = 15;
  // The preferences' "pitch by pitch from inning" choice, bases empty and runners on
  // alike (0 "Never": plate appearance by plate appearance).
  int pitchByPitchFrom = 1;
  int gameOvers = 0, gamesDone = 0;
  bool playoffPlayEnabled = false;
  std::vector<std::string> questions;  // the other windows answered, by object name
  std::string tag;
  const Program* program = nullptr;
  // Each window that comes up is acted on once, when it is the one in front.
  QPointer<QWidget> last;
  void Act() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
      last = nullptr;
      return;
    }
    if (modal == last) return;
    last = modal;
    QWidget* screen = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* game = qobject_cast<GameWindow*>(top); game != nullptr && game->isVisible()) screen = game;
    if (auto* s = qobject_cast<ScheduledGamesWindow*>(modal)) {
      Shot(*s, tag + "scheduled_games");
      for (int k = 0; k < s->TileCount(); ++k) {
        QFrame* tile = s->Tile(k);
        if (tile == nullptr || !tile->isVisibleTo(s)) continue;
        if (test::PlayTileByHand(*tile, *s)) return;
      }
    } else if (auto* w = qobject_cast<PlayoffsWindow*>(modal)) {
      Shot(*w, tag + "playoffs");
      playoffPlayEnabled = w->PlayButton(playoffSeries)->isEnabled();
      w->PlayButton(playoffSeries)->click();
    } else if (auto* d = qobject_cast<GamePreferencesDialog*>(modal)) {
      d->List("BasesEmptyList")->setCurrentIndex(pitchByPitchFrom);
      d->List("RunnersOnList")->setCurrentIndex(pitchByPitchFrom);
      Shot(*d, tag + "game_preferences");
      d->Confirm();
    } else if (auto* over = qobject_cast<GameOverBox*>(modal)) {
      if (screen != nullptr) Shot(*screen, tag + "game_over", over);
      ++gameOvers;
      over->accept();
    } else if (auto* done = qobject_cast<GameDoneWindow*>(modal)) {
      Shot(*done, tag + "game_done");
      ++gamesDone;
      if (auto* exit = done->findChild<QPushButton*>("Command1")) exit->click();
      else done->close();
    } else if (program != nullptr && test::IsLineupEntry(*program, modal)) {
      Shot(*modal, tag + "lineup_entry");
      test::SetLineupAtEntry(*program, modal);
    } else if (auto* question = qobject_cast<QDialog*>(modal)) {
      // Any other question of the game (the base coach's, a reliever's): its
      // default answer.
      const std::string name = question->objectName().toStdString();
      if (std::find(questions.begin(), questions.end(), name) == questions.end()) {
        Shot(*question, tag + "question_" + name, nullptr);
        questions.push_back(name);
      }
      question->accept();
    }
  }
};

struct PlayedGame {
  int plays = 0;   // plays the screen showed (each pitch in pitch-by-pitch mode)
  int pitchPlays = 0;  // of them, those played pitch by pitch
  int innings = 0;
  bool ended = false;
};

// Plays the game on the window to its end with the "1" key, as a person who waits for
// each play; the twelfth play is let run for a while and saved in its middle and
// after it, the others' scripts are run at once.
PlayedGame PlayToTheEnd(Program& p, GameWindow& window, const std::string& tag) {
  PlayedGame out;
  int idle = 0;
  int refused = 0;
  while (p.session.GameOver != "Y" && out.plays < 2000 && idle < 500 && refused < 100) {
    if (!window.PlayPending()) {
      if (window.Model().playCall.PlayList.empty()) {
        // The screen's start: the preferences and the lineups come with activation.
        window.Activate();
        QApplication::processEvents();
        ++idle;
        continue;
      }
      idle = 0;
      // A defence left without a pitcher (the person's pitcher was hit for) is not
      // let call: as a person who does not pick one himself, the computer calls for
      // it, which brings in a reliever.
      GameState& g = *p.game;
      if (g.PlayerAtPosition[g.FieldingSide][1] == 0) window.Control("CpuCommand")->click();
      else PressKey(window, Qt::Key_1, "1");
      if (!window.PlayPending()) {
        ++refused;
        QApplication::processEvents();
        continue;
      }
      refused = 0;
    }
    ++out.plays;
    if (p.game->PitchByPitchMode == 1) ++out.pitchPlays;
    if (out.plays == 12) {
      for (int k = 0; k < 40 && window.PlayPending() && window.Script().next * 2 < window.Script().script.steps.size() + 0u; ++k)
        Wait(25);
      Shot(window, tag + "mid_play");
    }
    window.FinishScript();
    QApplication::processEvents();
    if (out.plays == 12) Shot(window, tag + "after_play");
  }
  out.ended = p.session.GameOver == "Y";
  out.innings = p.game->Inning;
  std::cout << tag << ": " << out.plays << " plays, " << out.pitchPlays << " pitch by pitch, " << out.innings
            << " innings\n";
  return out;
}

TEST(PlayedOnScreen, AnImportedSeasonsGamesArePlayedPitchByPitchByPlateAppearanceAndInThePlayoffs) {
  if (!test::PublicDataSetsPresent()) GTEST_SKIP() << "the public data sets are not in " << test::SharedData();
  test::TestProgram t(1890);
  Program& p = t.p();
  const SeasonImportResult built = test::ImportPublicSeason(p, {"PlayersLeague", "Players League", "PL", 4, 1890});
  ASSERT_TRUE(built.ok) << built.problem;
  t.SaveSettingsForThisLeague();
  // The plays are shown without their waits; everything else is as the program ships.
  p.settings->record.Set(setting::PlayByPlaySpeed, 0);
  SaveSetupFile(p);
  auto prompter = std::make_unique<YesPrompter>();
  YesPrompter& prompts = *prompter;
  t.SetPrompter(std::move(prompter));
  InstallWindowFitter(*qApp);

  MainWindow main(p);
  main.show();
  main.Activate();
  QApplication::processEvents();
  Shot(main, "main_window");
  Person person;
  person.program = &p;
  QTimer acting;
  QObject::connect(&acting, &QTimer::timeout, [&person] { person.Act(); });
  acting.start(20);

  // "Scheduled League Game", twice: the first game pitch by pitch, the second by plate
  // appearances.
  std::vector<PlayedGame> games;
  for (const char* tag : {"pitch_by_pitch_", "plate_appearance_"}) {
    SCOPED_TRACE(tag);
    person.tag = tag;
    const bool pitchByPitch = std::string(tag) == "pitch_by_pitch_";
    person.pitchByPitchFrom = pitchByPitch ? 1 : 0;
    ASSERT_TRUE(main.Action(MenuCommand::ScheduledGame)->isEnabled());
    main.Action(MenuCommand::ScheduledGame)->trigger();
    GameWindow* window = main.findChild<GameWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    ASSERT_EQ(p.session.GameInProgress, "Y");
    for (int i = 0; i < 20 && window->Model().playCall.PlayList.empty(); ++i) {
      window->Activate();
      QApplication::processEvents();
    }
    ASSERT_FALSE(window->Model().playCall.PlayList.empty());
    // The preferences' choice holds from the second batter on; the first batter's
    // mode was settled as the game was set up, and the menu item switches it.
    QAction* mode = BarAction(*window, "Pitch-By-Pitch Mode");
    ASSERT_NE(mode, nullptr);
    if ((p.game->PitchByPitchMode != 0) != pitchByPitch) mode->trigger();
    ASSERT_EQ(p.game->PitchByPitchMode != 0, pitchByPitch);
    Shot(*window, std::string(tag) + "first_call");
    games.push_back(PlayToTheEnd(p, *window, tag));
    EXPECT_TRUE(games.back().ended);
    EXPECT_EQ(p.game->GamePosted, "Y");
    EXPECT_FALSE(window->isVisible());
  }
  ASSERT_EQ(games.size(), 2u);
  // Every play of the first game one pitch, none of the second; a game of nine
  // innings or more is well over 150 pitches.
  EXPECT_EQ(games[0].pitchPlays, games[0].plays);
  EXPECT_GT(games[0].plays, 150);
  EXPECT_EQ(games[1].pitchPlays, 0);
  EXPECT_GE(games[1].innings, 9);

  // A playoff: two clubs meet in a final of three wins, plate appearance by plate
  // appearance.
  person.tag = "playoff_";
  person.pitchByPitchFrom = 0;
  LoadGameScores(p);
  p.calendar->PlayoffNumber = 1;
  LoadPlayoffs(p);
  PlayoffStateRecord& r = p.calendar->PlayoffTable[1];
  r.TravelDaysOff = 1;
  r.DaysOffBetweenRounds = 1;
  r.RoundWinsNeeded = {0, 3, 3, 3, 3, 0};
  r.SeedTeams[1] = 1;
  r.SeedTeams[9] = 2;
  ASSERT_EQ(SetPairings(p, 1), PairingResult::Paired);
  SavePlayoffs(p);
  ASSERT_TRUE(main.Action(MenuCommand::PlayoffGame)->isEnabled());
  main.Action(MenuCommand::PlayoffGame)->trigger();
  EXPECT_TRUE(person.playoffPlayEnabled);
  GameWindow* window = main.findChild<GameWindow*>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(p.game->PlayoffGameFlag, "Y");
  EXPECT_NE(window->windowTitle().toStdString().find("PLAYOFF - GAME 1"), std::string::npos)
      << window->windowTitle().toStdString();
  const PlayedGame playoff = PlayToTheEnd(p, *window, "playoff_");
  EXPECT_TRUE(playoff.ended);
  EXPECT_EQ(playoff.pitchPlays, 0);
  EXPECT_EQ(p.game->GamePosted, "Y");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(p.calendar->PlayoffTable[1].SeriesHomeWins[15] + p.calendar->PlayoffTable[1].SeriesOtherWins[15], 1);
  acting.stop();

  // Each game ended with its "Game Over!" box; nothing told of a failure.
  EXPECT_EQ(person.gameOvers, 3);
  for (const std::string& s : prompts.shown) EXPECT_EQ(s.find("rror"), std::string::npos) << s;
  for (const std::string& q : person.questions) std::cout << "  answered: " << q << "\n";
  for (const std::string& s : prompts.shown) std::cout << "  shown: " << s.substr(0, 120) << "\n";
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb

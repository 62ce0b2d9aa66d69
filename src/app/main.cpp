#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

#include "app/exit_signals_qt.h"
#include "app/fonts_qt.h"
#include "app/guarded_application_qt.h"
#include "app/instance_lock.h"
#include "app/main_window.h"
#include "app/window_fit_qt.h"
#include "league/internet_peer.h"
#include "program/program.h"
#include "app/startup.h"
#include "history/author_folder.h"
#include "platform/desktop/prompt_qt.h"
#include "platform/media/speech_port_qt.h"
#include "platform/media/yield_port_qt.h"
#include "program/settings_state.h"
#include "reports/report_viewer_window.h"

int main(int argc, char** argv) {
  bb::GuardedApplication app(argc, argv);
  bb::InstallFontSubstitutes();
  // Every window opens in front of the others and inside the screen.
  bb::InstallWindowFitter(app);

  bb::Program program;
  // The program folder is the folder holding the program; it keeps the catalogues.
  bb::BeginStartup(program, QCoreApplication::applicationDirPath().toStdString());
  program.rng.SeedFromClock();
  program.session.AuthorToolsEnabled = bb::AuthorToolsRequestedByEnvironment();
  // Packages and league files fetched from the web arrive in the desktop's downloads folder.
  program.folders.DownloadsFolder =
      QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString();
  if (QScreen* screen = QGuiApplication::primaryScreen()) program.settings->ScreenWidthPixels = screen->size().width();
  program.SetPrompter(bb::MakeQtPrompter(nullptr));
  // The sound's and the narrator's waits let the event loop run; the narrator
  // speaks through the desktop's speech engine.
  program.SetYield(std::make_unique<bb::QtYield>());
  program.SetSpeech(bb::MakeDesktopSpeechPort(program.Yield()));
  // Internet play's messages reach the other computer of an internet game.
  program.SetPeerPort(std::make_unique<bb::InternetPeer>(program));

  bb::DataRootLock lock;
  if (!bb::LockDataRoot(program, lock)) return 1;

  bb::MainWindow window(program);
  program.SetPrompter(bb::MakeQtPrompter(&window));
  // Reports are shown in the viewer over the main window or by the desktop's handlers.
  program.SetReportOutput(std::make_unique<bb::WindowReportPresenter>(&window));
  bb::ExitOnTerminationSignals([&window] { window.ExitRoutine(); });
  window.show();
  return app.exec();
}

/*
 * Carries termination signals into the Qt event loop: the handler writes one byte to a socket
 * pair, and a notifier on the other end reads it and calls onExit outside the signal handler.
 */
#include "app/exit_signals_qt.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace bb {
namespace {

int gSignalPipe[2] = {-1, -1};

// Only an async-signal-safe write happens inside the handler; the event loop does the rest.
void OnSignal(int) {
  char byte = 1;
  [[maybe_unused]] auto written = ::write(gSignalPipe[0], &byte, 1);
}

}  // namespace

void ExitOnTerminationSignals(std::function<void()> onExit) {
  // On failure no handler is installed and the signals keep their earlier handling.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, onExit = std::move(onExit)] {
    // Disabled first, so later signals don't call onExit again.
    notifier->setEnabled(false);
    char byte = 0;
    [[maybe_unused]] auto got = ::read(gSignalPipe[1], &byte, 1);
    onExit();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // The handlers go in last, once the socket pair they write to exists.
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
}

}  // namespace bb

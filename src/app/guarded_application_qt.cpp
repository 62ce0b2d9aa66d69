/*
 * Wraps Qt's event delivery so that an exception ends the one event, not the program. notify
 * passes the event to DeliverGuarded, which catches what is thrown and hands its text to the
 * replaceable tell function.
 */
#include "app/guarded_application_qt.h"

#include <QMessageBox>
#include <QTimer>

#include <exception>

#include "platform/widgets/window_stack_qt.h"

namespace bb {

bool DeliverGuarded(const std::function<bool()>& deliver, const std::function<void(const std::string&)>& tell) {
  std::string error;
  try {
    return deliver();
  } catch (const std::exception& e) {
    // The text is copied because the exception object is gone once the handler ends, and tell runs
    // after that.
    error = e.what();
  } catch (...) {
    error = "an unknown error";
  }
  // An empty tell is allowed; the error is then dropped and false still returned.
  if (tell) tell(error);
  return false;
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Told after the event that failed has been left, so the message's own events are
  // delivered normally.
  tell = [](const std::string& what) {
    QTimer::singleShot(0, [what] {
      QMessageBox::critical(FrontWindow(nullptr), QStringLiteral("Varnix! PC Baseball"),
                            QStringLiteral("The last command could not be finished: %1\n\nThe program goes on; what "
                                           "was saved before stays as it was.")
                                .arg(QString::fromStdString(what)));
    });
  };
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverGuarded([&] { return QApplication::notify(receiver, event); }, tell);
}

}  // namespace bb

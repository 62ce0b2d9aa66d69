// The application object of the program: an error that escapes the work of a click,
// a key or a timer (a file that cannot be written on a full disk, a league file the
// engine refuses) is told to the person in a message instead of ending the program
// on the spot, which is what an exception leaving Qt's event handling does.
#pragma once

#include <QApplication>

#include <functional>
#include <string>

namespace bb {

// Delivers one event through `deliver`; an exception it throws is handed to `tell`
// (its text) and the event counts as not handled.
bool DeliverGuarded(const std::function<bool()>& deliver, const std::function<void(const std::string&)>& tell);

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
  // How an escaped error is told (a message box over the window in front by default).
  std::function<void(const std::string&)> tell;
};

}  // namespace bb

// The author's tools window "Orrin's Tools": one button per batch job that builds or
// repairs the shipped historical data, grouped in frames. A tool's button is enabled
// once its tool exists; until then it stays disabled. A few buttons only forward to
// another window or routine, and five never did anything.
#pragma once

#include <functional>

#include <QDialog>

namespace bb {

struct Program;

// Where the forwarding buttons go. The defaults are the real windows and routines;
// tests put their own in.
struct ToolsForwarding {
  std::function<void(QWidget* parent, bool presetHomeGames)> showScheduler;
  std::function<void(QWidget* parent)> showPlayerSpreadsheetImport;
  std::function<void()> sumLeagueSplits;
  // The schedule window, which "ORIGINAL Schedule With Makeup Info" ends in.
  std::function<void(QWidget* parent)> showScheduleEditor;
};

class ToolsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ToolsWindow(Program& p, QWidget* parent = nullptr);
  ToolsWindow(Program& p, ToolsForwarding forwarding, QWidget* parent = nullptr);

 private:
  void Build();
  void RunTool(void (*tool)(Program&), bool showsHourglass);
  void AltZMiscCheckTool();
  void ScheduleTestCommand();
  void OriginalScheduleWithMakeups();
  void CreateClassicDecadeCommand();

  Program& p_;
  ToolsForwarding forwarding_;
};

// The main window's hidden tools button (Alt-D): when the author folder exists, shows
// the tools window modally over `parent`. The window is made once per parent and only
// hidden when it closes, so its controls keep their state between showings. Without
// the folder nothing happens.
void OpenToolsWindow(Program& p, QWidget* parent);

}  // namespace bb

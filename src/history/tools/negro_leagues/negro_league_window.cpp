/*
 * Builds the import dialog and starts its tools. A button's click goes through Run, which disables
 * the window, hands the tool the window's own sources_ and polls the tool's progress text into the
 * caption. OpenNegroLeagueWindow looks for an existing window before making one, so under the same
 * parent the tables read earlier are still there at the next opening.
 */
#include "history/tools/negro_leagues/negro_league_window.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "history/tools/negro_leagues/negro_league_build.h"
#include "history/tools/negro_leagues/switch_hitter_list.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runner_qt.h"
#include "history/tools/tool_runtime.h"
#include "program/program.h"

namespace bb {

namespace {

void SwitchHitters(Program& p, NegroLeagueSources& s) {
  CreateSwitchHitterList(p, s.SourceFolder, ToolOutputFolder(LoadToolFolders(p)));
}

}  // namespace

NegroLeagueWindow::NegroLeagueWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName(kNegroLeagueCaption);
  setWindowTitle("Import Negro League Data");
  setModal(true);
  // Looked up once, at construction; opening the same window again does not look it up anew.
  sources_.SourceFolder = NegroLeagueSourceFolder(p_);
  auto* layout = new QVBoxLayout(this);
  auto add = [&](const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text));
    b->setObjectName(name);
    // In a QDialog, Enter would otherwise press an auto-default button and could start a long
    // import.
    b->setAutoDefault(false);
    layout->addWidget(b);
    return b;
  };
  connect(add("LoadAllDataCommand", "Load All Data From: c:\\Seamheads-Negro-Leagues\\  Create Seasons "),
          &QPushButton::clicked, this, [this] { Run(&LoadAllDataAndCreateSeasons); });
  connect(add("NegroLeagueScheduleOnlyCommand", "Schedule Only"), &QPushButton::clicked, this,
          [this] { Run(&NegroLeagueScheduleOnly); });
  connect(add("CreateSwitchHitterListCommand", "Create Switch Hitter List"), &QPushButton::clicked, this,
          [this] { Run(&SwitchHitters); });
  // The pitching correction is a routine of its own that no button starts.
  add("CorrectPitchingCommand", "Correct Pitching");
  connect(add("ExitCommand", "Exit"), &QPushButton::clicked, this, &QWidget::hide);
  // The builder's progress goes to the caption while it runs.
  caption_ = new QTimer(this);
  caption_->setInterval(100);
  connect(caption_, &QTimer::timeout, this, [this] {
    const std::string text = ToolProgressOf(p_).Latest(kNegroLeagueCaption);
    if (!text.empty()) setWindowTitle(QString::fromStdString(text));
  });
  resize(520, 260);
}

void NegroLeagueWindow::Run(void (*tool)(Program&, NegroLeagueSources&)) {
  caption_->start();
  setEnabled(false);
  // The lines below enable the window and stop the timer, so they count on the tool having ended
  // when this call returns.
  RunToolOffThread(p_, this, [this, tool](Program& p) { tool(p, sources_); });
  setEnabled(true);
  caption_->stop();
  // Picks up progress text posted after the last 100 ms tick.
  const std::string text = ToolProgressOf(p_).Latest(kNegroLeagueCaption);
  if (!text.empty()) setWindowTitle(QString::fromStdString(text));
}

void OpenNegroLeagueWindow(Program& p, QWidget* tools) {
  auto* window = tools ? tools->findChild<NegroLeagueWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) window = new NegroLeagueWindow(p, tools);
  window->exec();
  if (tools) tools->hide();
}

}  // namespace bb

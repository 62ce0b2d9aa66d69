// The Negro-league data window "Import Negro League Data": five buttons over the
// Negro-league data set's tables, which the window keeps while it exists. The season
// builder shows its progress in the window's caption.
#pragma once

#include <QDialog>

#include "history/tools/negro_leagues/negro_league_sources.h"

class QTimer;

namespace bb {

struct Program;

class NegroLeagueWindow : public QDialog {
  Q_OBJECT
 public:
  explicit NegroLeagueWindow(Program& p, QWidget* parent = nullptr);
  const NegroLeagueSources& Sources() const { return sources_; }

 private:
  void Run(void (*tool)(Program&, NegroLeagueSources&));
  Program& p_;
  NegroLeagueSources sources_;
  QTimer* caption_ = nullptr;
};

// "Negro League Tools" of the tools window: the window shown modally over `tools`;
// once it is hidden the tools window hides too, back to the main window.
void OpenNegroLeagueWindow(Program& p, QWidget* tools);

}  // namespace bb

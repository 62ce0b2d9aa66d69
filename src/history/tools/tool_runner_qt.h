// Running an author tool off the window's thread: the window shows a modal busy
// state with the tool's progress texts while the tool runs on a thread of its own,
// and the tool's questions, messages and reports are shown on the window's thread
// (the tool waits for each answer). One tool at a time on a Program.
#pragma once

#include <functional>

class QWidget;

namespace bb {

struct Program;

// Runs `tool` and returns when it has ended. False when another tool holds the
// Program (nothing is run). A tool that throws is stopped there and its failure
// shown in one message. While it runs, each progress text of a control named in
// `window` (a label or button) is shown there, and the busy state's own line in the
// busy box, at most ten times a second.
bool RunToolOffThread(Program& p, QWidget* window, const std::function<void(Program&)>& tool);

}  // namespace bb

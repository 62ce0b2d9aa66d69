// What every author tool shares besides its folders and passes: the messages and
// questions it puts to the person, the progress texts the tools window repaints, the
// guard that keeps two tools from running at once on one Program, and the report
// file the tools write.
//
// A tool is a headless routine `RunXxx(Program&)`: it reads its inputs and checks
// them before it writes anything, works through the passes of
// history/tools/league_passes.h and ends with its message. A tool never ends the
// program: where its input is unusable it says so and stops, and the league is left
// as it was.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/desktop/prompt.h"

namespace bb {

struct Program;
struct RatingInputs;

// ---- Messages (convention 8).

// A plain closing message: the text is also the title ("DONE!").
void ToolMessage(Program& p, const std::string& text);
// A Yes/No question; true for Yes. The title is the text unless one is given.
bool ToolAsks(Program& p, const std::string& question, PromptIcon icon = PromptIcon::None,
              const std::string& title = std::string());
// The tool cannot go on: `problem` is shown with the tool's name as the title, and the
// caller returns without having written anything.
void ToolStops(Program& p, const std::string& tool, const std::string& problem);

// The working cursor (convention 1) for as long as it lives.
class ToolHourglass {
 public:
  explicit ToolHourglass(Program& p);
  ~ToolHourglass();
  ToolHourglass(const ToolHourglass&) = delete;
  ToolHourglass& operator=(const ToolHourglass&) = delete;

 private:
  Program& p_;
};

// ---- Progress.

// The texts a running tool shows: captions and labels of the tools window by their
// control name, and the busy state's own line (control ""). The tool sets them from
// its own thread as often as it likes; the window takes the changes on a timer and
// repaints at most that often. Headless nobody takes them, and each control keeps
// only its latest text.
class ToolProgress {
 public:
  void Show(std::string_view control, std::string text);
  // Each control changed since the last call with its latest text, in name order.
  std::vector<std::pair<std::string, std::string>> TakeChanges();
  // The latest text of a control (empty when it was never set).
  std::string Latest(std::string_view control) const;

 private:
  mutable std::mutex lock_;
  std::vector<std::pair<std::string, std::string>> latest_;
  std::vector<std::string> changed_;
};

ToolProgress& ToolProgressOf(Program& p);
// The busy state's line.
inline void ShowToolProgress(Program& p, std::string text) { ToolProgressOf(p).Show("", std::move(text)); }

// ---- One tool at a time.

// Held while a tool runs on a Program; a second one on the same Program is refused
// (Started() false) until the first ends.
class ToolJob {
 public:
  explicit ToolJob(Program& p);
  ~ToolJob();
  ToolJob(const ToolJob&) = delete;
  ToolJob& operator=(const ToolJob&) = delete;
  bool Started() const { return started_; }

 private:
  Program& p_;
  bool started_ = false;
};
// Whether a tool holds the Program now.
bool ToolJobRunning(Program& p);

// ---- Ratings.

// What the rating generators read besides the records when a season builder rates a
// whole league (the league fielding baseline above all), one for the Program's life:
// a position the builder measures no innings at keeps the baseline an earlier build
// left.
RatingInputs& SeasonBuilderRatingInputs(Program& p);

// ---- Reports (convention 9).

// "VPC.txt" of the active league emptied and written with `lines` (8-bit text), the
// report kind "DATA", and the report presented as the person's output setting says.
// False when the file could not be written (the person was told).
bool PresentToolReport(Program& p, const std::vector<std::string>& lines);

// ---- Case files.

// The rows of a tool's case file: one row of items a line, each item read as the
// item-stream reader reads it and brought to 8-bit text; blank lines and lines whose
// first non-blank character is '#' are notes and give no row.
std::vector<std::vector<std::string>> ToolCaseRows(const std::string& text);

// Numbers go into messages, captions and report lines as SignedText
// (platform/grid/number_text.h) writes them: " 1925", "-3".

}  // namespace bb

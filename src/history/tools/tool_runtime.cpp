/*
 * Keeps one runtime record per Program and builds the tools' shared services on it. A running tool
 * posts texts through Show while the window collects them with TakeChanges; one mutex guards both
 * lists, so the two may run on different threads. ToolJob claims the running flag when built and
 * gives it back when destroyed, so it has to live as long as the tool's run. Questions, messages
 * and the busy state go through the Program's prompter of that moment.
 */
#include "history/tools/tool_runtime.h"

#include <algorithm>
#include <atomic>

#include "engine/ratings/rating_generation.h"
#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/report_state.h"

namespace bb {

namespace {

// Holds a mutex and an atomic, so it can be neither copied nor moved: reach it by reference
// through RuntimeOf.
struct ToolRuntime {
  ToolProgress progress;
  std::atomic<bool> running{false};
  RatingInputs seasonBuilderRatingInputs;
};

ToolRuntime& RuntimeOf(Program& p) { return p.caches.Of<ToolRuntime>(ProgramCache::kToolRuntime); }

}  // namespace

RatingInputs& SeasonBuilderRatingInputs(Program& p) { return RuntimeOf(p).seasonBuilderRatingInputs; }

void ToolMessage(Program& p, const std::string& text) { p.Prompt().Message(text, text); }

bool ToolAsks(Program& p, const std::string& question, PromptIcon icon, const std::string& title) {
  return p.Prompt().Message(question, title.empty() ? question : title, PromptButtons::YesNo, icon) ==
         PromptAnswer::Yes;
}

void ToolStops(Program& p, const std::string& tool, const std::string& problem) {
  p.Prompt().Message(problem, tool, PromptButtons::Ok, PromptIcon::Warning);
}

ToolHourglass::ToolHourglass(Program& p) : p_(p) { p_.Prompt().SetBusy(true); }
ToolHourglass::~ToolHourglass() { p_.Prompt().SetBusy(false); }

void ToolProgress::Show(std::string_view control, std::string text) {
  std::lock_guard<std::mutex> hold(lock_);
  auto at = std::find_if(latest_.begin(), latest_.end(), [&](const auto& e) { return e.first == control; });
  if (at == latest_.end()) {
    latest_.emplace_back(std::string(control), std::move(text));
  } else if (at->second != text) {
    at->second = std::move(text);
  } else {
    // The same text again marks nothing, so an unchanged label is not set anew.
    return;
  }
  // A control is listed once however often it changes between two takes: "1", "2", "3" in a row
  // come out as one change to "3".
  if (std::find(changed_.begin(), changed_.end(), control) == changed_.end()) changed_.emplace_back(control);
}

std::vector<std::pair<std::string, std::string>> ToolProgress::TakeChanges() {
  std::lock_guard<std::mutex> hold(lock_);
  std::vector<std::pair<std::string, std::string>> out;
  std::sort(changed_.begin(), changed_.end());
  for (const std::string& name : changed_) {
    auto at = std::find_if(latest_.begin(), latest_.end(), [&](const auto& e) { return e.first == name; });
    if (at != latest_.end()) out.push_back(*at);
  }
  changed_.clear();
  return out;
}

std::string ToolProgress::Latest(std::string_view control) const {
  std::lock_guard<std::mutex> hold(lock_);
  auto at = std::find_if(latest_.begin(), latest_.end(), [&](const auto& e) { return e.first == control; });
  return at == latest_.end() ? std::string() : at->second;
}

ToolProgress& ToolProgressOf(Program& p) { return RuntimeOf(p).progress; }

ToolJob::ToolJob(Program& p) : p_(p) {
  bool idle = false;
  // Test and set are one step, so of two jobs starting together only one gets true.
  started_ = RuntimeOf(p_).running.compare_exchange_strong(idle, true);
}

ToolJob::~ToolJob() {
  // A refused job must leave the flag alone, since it belongs to the job still running.
  if (started_) RuntimeOf(p_).running = false;
}

bool ToolJobRunning(Program& p) { return RuntimeOf(p).running; }

bool PresentToolReport(Program& p, const std::vector<std::string>& lines) {
  ReportWriter out(p);
  out.Lines(lines);
  if (!out.Close()) return false;
  p.reports->ReportKind = "DATA";
  PresentReport(p);
  return true;
}

std::vector<std::vector<std::string>> ToolCaseRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // A last line without a line end counts too: in "a\nb" the second search finds nothing, `end`
    // becomes 3 and `at` 4, which ends the loop.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The trimmed copy serves only the test; the items are read from the untrimmed line.
    const std::string bare = Trim(line);
    if (bare.empty() || bare[0] == '#') continue;
    CsvItemReader in(line);
    std::vector<std::string> items;
    std::string item;
    while (in.Next(item)) items.push_back(Utf8ToCp1252(item));
    if (!items.empty()) rows.push_back(std::move(items));
  }
  return rows;
}

}  // namespace bb

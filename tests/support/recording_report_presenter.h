// A report output that notes every presentation (its mode, the file handed over,
// the report kind and the auto-play flag at that moment, and the report file's text
// as it then stood) instead of showing anything. Install it with
//   auto* shown = test::RecordReports(p);
// and read shown->presented afterwards; `handlerStarts` false makes every desktop
// hand-over fail as when no program is associated with the file's type.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/text/report_output.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/report_state.h"

namespace bb::test {

class RecordingReportPresenter : public ReportPresenter {
 public:
  struct Presented {
    ReportMode mode = ReportMode::Viewer;
    std::filesystem::path file;
    std::string kind;
    std::string autoPlayRunning;
    std::string text;  // the file's bytes when it was handed over
  };
  bool Present(Program& p, ReportMode mode, const std::filesystem::path& file) override {
    const Bytes bytes = ReadWholeFile(file);
    presented.push_back({mode, file, p.reports->ReportKind, p.session.AutoPlayRunning, std::string(bytes.begin(), bytes.end())});
    return mode == ReportMode::Viewer || handlerStarts;
  }
  std::vector<Presented> presented;
  bool handlerStarts = true;
};

// A presented report's text as its lines (the file's CR LF line ends taken off).
inline std::vector<std::string> ReportTextLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// Installs a recorder as the program's report output; the program owns it.
inline RecordingReportPresenter* RecordReports(Program& p) {
  auto recorder = std::make_unique<RecordingReportPresenter>();
  RecordingReportPresenter* shown = recorder.get();
  p.SetReportOutput(std::move(recorder));
  return shown;
}

}  // namespace bb::test

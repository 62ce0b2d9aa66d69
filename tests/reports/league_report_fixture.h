// What the league report tests share: a program whose presented reports are
// recorded, and the lines of the report a command presented.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/league/main_reports.h"
#include "store/settings/text_tables.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb::test {

// A report file's text split at its CR LF line ends.
inline std::vector<std::string> ReportFileLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

class LeagueReportFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    shown = RecordReports(p);
    BuildStatLabels(p);
  }
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }

  // Runs a report command and returns the presented report's lines.
  std::vector<std::string> Run(LeagueReport report, const RankingOptions& how = {}) {
    const std::size_t before = shown->presented.size();
    RunLeagueReport(p, report, how);
    if (shown->presented.size() != before + 1) {
      ADD_FAILURE() << "nothing presented";
      return {};
    }
    return ReportFileLines(shown->presented.back().text);
  }
  std::string LastKind() const { return shown->presented.back().kind; }

  TestProgram t;
  Program& p = t.p();
  RecordingReportPresenter* shown = nullptr;
};

}  // namespace bb::test

// The figures of a planned season shown for approval: its weeks, games planned
// against expected, and every team's totals and games against each opponent.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace bb {

struct ComputerScheduler;

enum class AnalysisView { TotalVsOpponent = 0, RoadHome = 1 };

struct ScheduleAnalysis {
  std::string weeksText;      // "  27.5 Weeks  "
  std::string gameCountText;  // " 2430 of 2430 Scheduled "
  double scheduledGames = 0;
  double expectedGames = 0;
  bool shortOfExpected = false;  // shown red with white text
  // Per team (index by team number): games in all, on the road, at home, in division.
  std::array<int, 241> total{}, road{}, home{}, divisional{};
  // Per team and opponent: road games at the opponent, home games against it.
  std::vector<std::array<int, 241>> roadAt, homeVs;
};

// The figures of the scheduler's plan; `seasonLength` is the total the scheduler shows.
ScheduleAnalysis AnalyseSchedulePlan(const ComputerScheduler& s, int seasonLength);

// The grid of the analysis window: 241 rows and 246 columns, row t and column t + 4
// belonging to team t. `teamCity` and `teamAbbreviation` give the stored texts.
struct AnalysisGrid {
  int rows = 241, columns = 246;
  std::vector<std::vector<std::string>> cells;
  std::vector<int> rowHeight;    // twips; -1 keeps the height of row 0
  std::vector<int> columnWidth;  // twips
};
AnalysisGrid AnalysisGridOf(const ComputerScheduler& s, const ScheduleAnalysis& a, AnalysisView view,
                            const std::array<std::string, 241>& teamCity, const std::array<std::string, 241>& teamAbbreviation);

// A number in its shortest form: 2430, 37.5.
std::string ShortNumber(double value);

}  // namespace bb

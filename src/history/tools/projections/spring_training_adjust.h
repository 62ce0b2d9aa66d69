// "Spring Training Adjustments, new teams, create guys, generate report": a projection
// league brought up to date with the spring-training lists of the coming season. The
// league's players move to the teams the lists show, players the league lacks who had
// enough spring work are created, every roster is rebuilt from the players' teams, the
// projection finish runs, every team gets its computer-manager defaults again, and a
// report lists the league players the lists do not mention. The league's files change
// in one commit.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr const char* kProjectionReportFile = "Baseball-Projection-Report.txt";

// One row of a spring-training list.
struct SpringRow {
  std::string nameField;  // as the list writes it
  std::string fullName;   // the site's id and the hand marks taken off ("" for the header)
  std::string firstName, lastName;  // split at the first blank
  char hand = 'R';
  int age = 0;
  std::string code;  // the team code as translated
  int team = 0;      // its team number
  double atBats = 0;                 // batters
  double firstWork = 0, secondWork = 0;  // pitchers
};

// The name field of a row: the full name and the hand its mark gives.
void ReadSpringName(const std::string& field, bool pitcherList, std::string& fullName, char& hand);
// A team code as the lists write it, in the league's spelling.
std::string TranslateSpringCode(const std::string& code);

// The list names of season `year`, in the lists' folder.
std::string SpringBattersFile(int year);
std::string SpringPitchersFile(int year);

struct SpringTrainingResult {
  bool done = false;
  std::vector<std::string> created;  // full names of the players created, in order
  std::vector<std::string> report;   // the report's lines
  std::filesystem::path reportFile;
};

// The whole job with the lists of `listsFolder`; the report goes to `outputFolder`.
// Nothing is written when a list is missing or names a team the league does not have
// (the person is told).
SpringTrainingResult AdjustForSpringTraining(Program& p, const std::filesystem::path& listsFolder,
                                             const std::filesystem::path& outputFolder);
// The button: the folders from the tools' setting, the job and its message.
void RunSpringTrainingAdjustments(Program& p);

}  // namespace bb

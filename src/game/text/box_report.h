// A stored game's box score as one report: the box text, and after it, when the
// person asks for them, the score sheet and the play-by-play. Every box-score
// viewer (the end of a shown game, the playoffs window, news items, the game logs)
// builds its "VPC.txt" here.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct BoxScoreSet;

struct BoxReportOptions {
  bool includeScoresheet = false;
  bool includePlayByPlay = false;
};

// The person's choices of the game preferences (BoxIncludeScoresheet,
// BoxIncludePlayByPlay).
BoxReportOptions BoxReportOptionsFromSettings(const Program& p);

// The file name of a stored game's set from the name the played-games file or a
// playoff series keeps ("BOX44"): ".BOX" is added when the name has no extension.
std::string BoxSetFileName(const std::string& storedName);

// The play-by-play lines a box report keeps at most.
inline constexpr std::size_t kBoxReportPlayByPlayLines = 500;

// The report's lines for `set`. The score sheet and the play-by-play are rendered
// from the game in `p` (the game just finished, or a set read back with both teams
// in slots 1 and 2), so they must describe the same game as `set`.
// A set without its text record gives the header's short box lines, right-trimmed;
// a set with it gives the text record's 150-character lines as stored, then three
// empty lines and each chosen part.
std::vector<std::string> AssembleBoxReportLines(Program& p, const BoxScoreSet& set, BoxReportOptions options);

// What a box report was handed to the viewer with.
struct BoxReport {
  bool shown = false;
  std::string kind;      // "BOX"
  std::string headline;  // the game headline that goes with the report
  std::vector<std::string> lines;
};

// Writes the report of `set` (see AssembleBoxReportLines) as the league folder's
// "VPC.txt" and hands it to the report viewer under `headline`.
BoxReport WriteBoxReport(Program& p, const BoxScoreSet& set, BoxReportOptions options, const std::string& headline);

// The box score of a stored game by its file name in the league folder: the set is
// read, the two teams of its header loaded into slots 1 and 2 (CurrentTeam kept),
// and the report written and shown with the settings' options. GameInProgress is
// "N" afterwards. Not shown (and nothing written) when the set cannot be read.
BoxReport ShowStoredBoxScore(Program& p, const std::string& fileName, const std::string& headline);

}  // namespace bb

// Checks of what a played and posted game leaves behind, made play by play and at the
// game's end by the tests that play whole games: no play credits a sacrifice it did
// not have, every run is charged to a pitcher, the game's counters start at zero and
// end as the game's own, every steal has its note in the box score, the news of a
// posting goes to both teams, and no line of the play-by-play or of the scoring
// summaries ends in "at", shows a name left blank, retires the side twice or brings
// the same pitcher in twice.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bb {
struct Program;
}

namespace bb::test {

// What is wrong with a line of the play-by-play or a scoring summary; empty when
// nothing is. A play line is cut at its width (`cutAtWidth`), which may leave any
// word at the end of a line that long.
std::string PlayLineFault(std::string_view line, bool cutAtWidth = false);

class PlayedGameChecks {
 public:
  // The game is set up and its first play is still to come.
  void GameStarted(Program& p, const std::string& tag);
  void BeforePlay(Program& p);
  void AfterPlay(Program& p, const std::string& tag);
  // The game is over and not yet posted.
  void GameEnded(Program& p, const std::string& tag);
  // The game was posted: the news items it added to the league's file.
  void GamePosted(Program& p);

  // Each kind of fault seen, a failure of the running test with its first examples.
  void ReportFaults() const;
  bool HasFaults() const { return !counts_.empty(); }
  const std::map<std::string, int>& FaultCounts() const { return counts_; }

  long long lines = 0;        // play-by-play lines and summaries read
  long long stealNotes = 0;   // notes of stolen bases and of runners caught
  long long hiddenBallOuts = 0;  // runners caught by the hidden-ball trick, who get no note
  long long visitorsNews = 0, homeNews = 0;
  int games = 0;

 private:
  void Add(const std::string& kind, const std::string& what);

  std::map<std::string, std::vector<std::string>> examples_;
  std::map<std::string, int> counts_;
  int battingSide_ = 0, sacrificesBefore_ = 0, caughtBefore_ = 0;
  std::array<int, 3> hiddenBallCaught_{};  // this game's hidden-ball outs, by batting side
  std::array<std::string, 3> introduced_{};  // the pitcher told coming in, by fielding side
  std::array<int, 3> introducedAt_{};         // and the pitchers the side had used then
  std::string newsFile_;  // the league's news file, and its items already read
  std::size_t newsSeen_ = 0;
};

}  // namespace bb::test

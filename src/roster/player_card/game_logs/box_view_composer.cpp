/*
 * Opens a played game's box score from the player card. ShowCardBoxScore checks the session, the
 * name and the file, saves pending roster changes, then reads the game, rebuilds its statistics
 * and presents the report inside the scope of a WorkingSetGuard. ComposeCardBoxLines puts the text
 * together from the loaded game.
 */
#include "roster/player_card/game_logs/box_view_composer.h"

#include <cctype>

#include "game/box_score.h"
#include "game/resume/rebuild_stats.h"
#include "game/text/box_report.h"
#include "game/text/game_texts.h"
#include "game/text/report_output.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/report_state.h"
#include "records/game/box_score_record.h"
#include "roster/player_card/game_logs/working_set_guard.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

// "BOX" and at least one digit, nothing else: a name no played game can make
// otherwise, and one that stays in the league folder.
bool CardBoxName(const std::string& name) {
  // Four characters is the shortest valid name, "BOX" and one digit; without this test a bare
  // "BOX" would pass the digit loop.
  if (name.size() < 4 || name.compare(0, 3, "BOX") != 0) return false;
  for (std::size_t i = 3; i < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  return IsBareName(name);
}

// Three empty lines set the added part off from what precedes it.
void AppendPart(std::vector<std::string>& out, const std::vector<std::string>& part) {
  out.insert(out.end(), 3, std::string());
  out.insert(out.end(), part.begin(), part.end());
}

}  // namespace

std::vector<std::string> ComposeCardBoxLines(Program& p, const BoxScoreSet& set, bool includeScoresheet,
                                             bool includePlayByPlay, std::size_t playLimit) {
  BoxReportOptions options;
  options.includeScoresheet = includeScoresheet;
  std::vector<std::string> out = AssembleBoxReportLines(p, set, options);
  // Play-by-play needs both the caller's wish and a box marked as having extended records. Its
  // text is made from the program's state, not from `set`, so `set` should be the game the program
  // has loaded.
  if (includePlayByPlay && set.BoxHeaderRecord.ExtendedRecordsFlag == 1) {
    std::vector<std::string> plays = SavePlayByPlayText(p);
    if (plays.size() > playLimit) {
      // Counted before the resize, which loses the old length. With 1200 lines and a limit of
      // 1000, the first 1000 stay and one more line reports 200 dropped.
      const std::size_t dropped = plays.size() - playLimit;
      plays.resize(playLimit);
      plays.push_back("(" + std::to_string(dropped) + " more lines of play-by-play are not shown)");
    }
    AppendPart(out, plays);
  }
  return out;
}

CardBoxResult ShowCardBoxScore(Program& p, const std::string& boxName, const CardBoxContext& context) {
  if (p.session.InternetClientFlag == "Y" || p.session.GameInProgress == "Y") return CardBoxResult::Refused;
  if (!CardBoxName(boxName)) return CardBoxResult::Refused;
  const std::string file = boxName + ".BOX";
  const auto path = p.LeagueFile(file);
  // Checked before anything is saved or loaded, so a missing or short file leaves the roster
  // window's team as it was.
  if (!FileExists(path) || FileLength(path) < kBoxRecordLength) {
    p.Prompt().Message("The box score of this game (" + file + ") is missing or incomplete.", "Box Score");
    return CardBoxResult::Missing;
  }
  p.reports->SkipTeamReportsRefresh = "Y";
  // The roster window's changes go to disk before its slot is reused.
  if (context.rosterShown && context.rosterTeamChanged) SaveTeam(p);
  {
    // The braces set the guard's lifetime: it spans reading, rebuilding and presenting, and the
    // early return ends it too.
    const WorkingSetGuard keep(p);
    // A file long enough to pass the length check can still fail to read, hence the same message
    // again.
    if (ReadBoxScore(p, file, kBoxFormatYear) != BoxReadResult::Read) {
      p.Prompt().Message("The box score of this game (" + file + ") is missing or incomplete.", "Box Score");
      return CardBoxResult::Missing;
    }
    // The flag is put back after the rebuild whatever happens to it there. Left at "Y", it would
    // make the next call here return Refused.
    const std::string gameInProgress = p.session.GameInProgress;
    RebuildStatsFromBox(p, RebuildKind::View);
    p.session.GameInProgress = gameInProgress;
    const BoxReportOptions chosen = BoxReportOptionsFromSettings(p);
    const std::vector<std::string> lines =
        ComposeCardBoxLines(p, p.game->BoxSet, chosen.includeScoresheet, chosen.includePlayByPlay);
    // Presented while the guard is still in scope, after the lines have been composed from the
    // loaded game.
    PresentReport(p, lines, "BOX");
  }
  return CardBoxResult::Shown;
}

}  // namespace bb

/*
 * Joins a game's box text with a rendered score sheet and play-by-play into one list of lines and
 * hands it to the viewer. For a game on file, the set is read and the statistics are rebuilt
 * before the report is assembled. That order matters, because the added parts are rendered from
 * the program's state and not from the set passed in.
 */
#include "game/text/box_report.h"

#include <algorithm>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/resume/rebuild_stats.h"
#include "game/text/game_texts.h"
#include "game/text/report_output.h"
#include "game/text/report_text.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/settings/settings_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


void AppendPart(std::vector<std::string>& out, const std::vector<std::string>& part) {
  // The three empty lines are added even when the part itself is empty.
  out.insert(out.end(), 3, std::string());
  out.insert(out.end(), part.begin(), part.end());
}

}  // namespace

std::string BoxSetFileName(const std::string& storedName) {
  std::string name = Trim(storedName);
  // The name comes from a league file: one that would leave the league folder names
  // no box score of this league.
  if (!IsBareName(name)) return {};
  // A dot anywhere counts as an extension: "GAME.1" stays as it is.
  if (name.find('.') == std::string::npos) name += ".BOX";
  return name;
}

BoxReportOptions BoxReportOptionsFromSettings(const Program& p) {
  const SettingsRecord& r = p.settings->record;
  // A stored value other than 1 leaves the part out.
  return {r.Get(setting::BoxIncludeScoresheet) == 1, r.Get(setting::BoxIncludePlayByPlay) == 1};
}

std::vector<std::string> AssembleBoxReportLines(Program& p, const BoxScoreSet& set, BoxReportOptions options) {
  const BoxScoreHeaderRecord& h = set.BoxHeaderRecord;
  std::vector<std::string> out;
  // This branch returns before the options are looked at, so a short report never gets the added
  // parts.
  if (h.ExtendedRecordsFlag != 1) {
    // The stored count is capped at the array's size, and a count of 0 or less gives no lines.
    const int count = std::min<int>(h.ShortBoxLineCount, static_cast<int>(h.ShortBoxLines.size()));
    for (int n = 1; n <= count; ++n) out.push_back(TrimRight(h.ShortBoxLines[U(n - 1)]));
    return out;
  }
  const BoxTextRecord& t = set.BoxTextTable;
  const int count = std::min<int>(t.BoxLineCount, static_cast<int>(t.BoxLines.size()));
  for (int n = 1; n <= count; ++n) out.push_back(LeftIn(t.BoxLines[U(n - 1)], kBoxTextLineWidth));
  if (options.includeScoresheet) AppendPart(out, SaveScoresheetText(p));
  if (options.includePlayByPlay) {
    std::vector<std::string> plays = SavePlayByPlayText(p);
    // Keeps the earliest plays: of 620 lines, the last 120 are dropped.
    if (plays.size() > kBoxReportPlayByPlayLines) plays.resize(kBoxReportPlayByPlayLines);
    AppendPart(out, plays);
  }
  return out;
}

BoxReport WriteBoxReport(Program& p, const BoxScoreSet& set, BoxReportOptions options, const std::string& headline) {
  BoxReport report;
  report.lines = AssembleBoxReportLines(p, set, options);
  report.kind = "BOX";
  report.headline = headline;
  PresentReport(p, report.lines, report.kind, report.headline);
  report.shown = true;
  return report;
}

BoxReport ShowStoredBoxScore(Program& p, const std::string& fileName, const std::string& headline) {
  // The name is tested first, so a refused one is never opened; the empty report returned has
  // `shown` false.
  if (!IsBareName(fileName) || ReadBoxScore(p, fileName, kBoxFormatYear) != BoxReadResult::Read) return {};
  WorkingSet& w = *p.working;
  const int currentTeam = w.CurrentTeam;
  RebuildStatsFromBox(p, RebuildKind::View);
  w.CurrentTeam = currentTeam;
  p.session.GameInProgress = "N";
  return WriteBoxReport(p, p.game->BoxSet, BoxReportOptionsFromSettings(p), headline);
}

}  // namespace bb

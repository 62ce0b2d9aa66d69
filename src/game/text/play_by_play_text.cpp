/*
 * Builds the play-by-play as lines: the line score, a column heading, one line for each log entry
 * and then the recap. The log is read in order from entry 1, and the game state is not changed.
 * AppendRecapText adds to the same ReportLines, so it must run before Take empties it.
 */
#include <algorithm>

#include "engine/session/game_state.h"
#include "game/text/game_recap.h"
#include "game/text/game_texts.h"
#include "game/text/line_score.h"
#include "game/text/report_text.h"
#include "program/program.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


constexpr int kMaxLogRows = 1000;
constexpr std::size_t kTextColumn = 27;

std::string Abbreviation(const Program& p, int side) { return LeftIn(SlotTeamRecord(p, side).TeamAbbreviation, 3); }

// LogInning also selects the row's form: 0 and 199 print the text alone in the result column, and
// 99 draws a rule. These tests must come before the normal columns, which would print the codes as
// innings.
void WriteLogRow(ReportLines& out, const PlayLogEntry& e) {
  const std::string text = LeftIn(e.LogText, 120);
  if (e.LogInning == 0 || e.LogInning == 199) {
    out.PadTo(kTextColumn).Put(text).End();
    return;
  }
  if (e.LogInning == 99) {
    out.Put(std::string(130, '-')).End();
    return;
  }
  out.Put(RightIn(SignedText(e.LogInning), 2) + " " + RightIn(SignedText(e.LogOuts), 3));
  out.Put(RightIn(SignedText(e.LogBalls), 3) + "-" + BareText(e.LogStrikes));
  out.Put(RightIn(LeftIn(e.LogBases, 3), 5) + " ");
  out.Put(RightIn(BareText(e.LogScore[0]), 3) + "-" + LeftIn(BareText(e.LogScore[1]), 3));
  out.PadTo(kTextColumn).Put(text).End();
}

}  // namespace

std::vector<std::string> SavePlayByPlayText(Program& p) {
  const GameState& g = *p.game;
  ReportLines out;
  WriteLineScore(p, out);
  out.End();
  out.Put("Inn Out B-S  On  " + Abbreviation(p, 1) + "-" + Abbreviation(p, 2)).PadTo(kTextColumn);
  out.Put("Result" + std::string(100, ' ')).End();
  const int rows = std::min(g.PlayLogCount, kMaxLogRows);
  // The table size is checked as well as the count, so a count larger than the table cannot read
  // past its end.
  for (int n = 1; n <= rows && U(n) < g.PlayLogTable.size(); ++n) WriteLogRow(out, g.PlayLogTable[U(n)]);
  AppendRecapText(p, out);
  return out.Take();
}

}  // namespace bb

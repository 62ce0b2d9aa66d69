// The player database's real-versus-replay columns: the real season's figure beside
// the one compiled in the league's own games, whatever set the window shows; the
// name fixes the kind. A figure without its basis leaves the cell empty, and a
// replay column's heading is marked so that it reads as its real column's pair.
#include <string>

#include "platform/bytes/bytes.h"
#include "reports/database/columns/column_rules.h"
#include "store/team/player_nicknames.h"

namespace bb {
namespace real_replay_rules {

bool StartsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

// The replay column's heading: a lead that lines it up under the real column's
// heading, then "  Rp".
void MarkReplayHeading(const PlayerCell& c) {
  if (c.headings == nullptr || c.column < 1 || static_cast<std::size_t>(c.column) >= c.headings->size()) return;
  const std::string before = UpperCase1252(Trim((*c.headings)[static_cast<std::size_t>(c.column - 1)]));
  std::string lead;
  if (before == "AVG" || before == "SLG" || before == "OB" || before == "ERA") lead = "  ";
  if (before == "IP" || before == "WHIP" || before == "OPS") lead = "   ";
  (*c.headings)[static_cast<std::size_t>(c.column)] = lead + "  Rp";
}

void Positive(long long v, std::string& cell) {
  if (v > 0) database_cells::Count(v, cell);
}

void Batting(const PlayerCell& c, int kind, const std::string& what, std::string& cell) {
  using namespace database_cells;
  const Line l = BothSplits(c.player.SplitBattingLines, kind);
  const BattingExtraLine& e = c.player.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)];
  if (what == "G") return Positive(e.GamesPlayed, cell);
  if (what == "AB") return Positive(l.ab, cell);
  if (what == "2B") return Positive(l.d, cell);
  if (what == "3B") return Positive(l.t, cell);
  if (what == "HR") return Positive(l.hr, cell);
  if (what == "RBI") return Positive(l.rbi, cell);
  if (what == "BB") return Positive(l.bb, cell);
  if (what == "K") return Positive(l.k, cell);
  if (what == "SB") return Positive(e.StolenBases, cell);
  if (l.ab <= 0) return;
  if (what == "AVG") return Masked(Average(l), "#.000", cell);
  if (what == "OB") return Masked(OnBase(l), "#.000", cell);
  if (what == "SLG") return Masked(Slugging(l), "#.000", cell);
  if (what == "OPS") return Masked(OnBase(l) + Slugging(l), "#.000", cell);
}

void Pitching(const PlayerCell& c, int kind, const std::string& what, std::string& cell) {
  using namespace database_cells;
  const Line l = BothSplits(c.player.SplitPitchingLines, kind);
  const PitchingTotalsLine& t = c.player.PitchingTotals[static_cast<std::size_t>(kind - 1)];
  if (what == "G") return Positive(t.GamesPitched, cell);
  if (what == "CG") return Positive(t.CompleteGames, cell);
  if (what == "IP") {
    if (t.GamesPitched > 0) Masked(InningsFigure(t.OutsPitched), "##0.0", cell);
    return;
  }
  if (what == "H") return Positive(l.h, cell);
  if (what == "HR") return Positive(l.hr, cell);
  if (what == "BB") return Positive(l.bb, cell);
  if (what == "K") return Positive(l.k, cell);
  if (what == "W") return Positive(t.Wins, cell);
  if (what == "L") return Positive(t.Losses, cell);
  if (what == "SV") return Positive(t.Saves, cell);
  if (what == "AVG") {
    if (l.ab > 0) Masked(Average(l), "#.000", cell);
    return;
  }
  if (t.OutsPitched < 1) return;
  const double innings = t.OutsPitched / 3.0;
  if (what == "WHIP") return Masked((l.bb + l.h) / innings, "#####.000", cell);
  if (what == "ERA") return Masked(t.EarnedRuns * 9.0 / innings, "##0.00", cell);
}

}  // namespace real_replay_rules

void RealVsReplayDisplays(const PlayerCell& c, std::string& cell) {
  using namespace real_replay_rules;
  const bool replay = StartsWith(c.name, "REPLAY");
  if (replay) MarkReplayHeading(c);
  const int kind = replay ? kReplayKind : kRealKind;
  const std::string rest = c.name.substr(replay ? 6 : 4);
  if (StartsWith(rest, " PITCHING ")) return Pitching(c, kind, rest.substr(10), cell);
  if (StartsWith(rest, " ")) Batting(c, kind, rest.substr(1), cell);
}

}  // namespace bb

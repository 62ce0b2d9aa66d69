#include "game/posting/posting_common.h"

#include <algorithm>

#include "engine/session/game_state.h"
#include "platform/bytes/byte_or.h"
#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"

namespace bb {

int GameFigures::Errors() const {
  int n = 0;
  for (int pos = 1; pos <= 9; ++pos) n += field[U(pos)]->FieldingErrors;
  return n;
}

namespace {

// Both splits of this game's line. Most of a roster has nothing in one split or in
// either, and a sum with a line of zeros is the other line as it is.
StatLine GameLineOf(const StatBlock& block) {
  const StatLine& first = block[U(StatLineIndex(1, kGameKind))];
  const StatLine& second = block[U(StatLineIndex(2, kGameKind))];
  if (OrOfBytes(&second, sizeof second) == 0) return first;
  StatLine sum = first;
  AddStatLine(sum, second);
  return sum;
}

}  // namespace

GameFigures FiguresOf(const PlayerRecord& r) {
  GameFigures f;
  f.bat = GameLineOf(r.SplitBattingLines);
  f.pit = GameLineOf(r.SplitPitchingLines);
  f.ext = &r.BattingExtrasByKind[kGameKind - 1];
  f.tot = &r.PitchingTotals[kGameKind - 1];
  for (int pos = 1; pos <= 9; ++pos) f.field[U(pos)] = &r.FieldingByPosition[U(FieldingIndex(kGameKind, pos))];
  return f;
}

bool PlayoffPosting(const Program& p) { return p.game->PlayoffGameFlag == "Y"; }

TeamRecord& TeamOf(Program& p, int team) {
  return p.directory->TeamTable.at(U(std::clamp(team, 0, static_cast<int>(p.directory->TeamTable.size()) - 1)));
}

int PitcherUsed(const Program& p, int side, int n) {
  if (side < 1 || side > 2 || n < 1 || n > kMaxPitchersUsed) return 0;
  return p.game->PitchersUsedList[U(side)][U(n)];
}

int PitchersUsedCount(const Program& p, int side) {
  if (side < 1 || side > 2) return 0;
  return std::clamp(p.game->PitchersUsedCount[U(side)], 0, kMaxPitchersUsed);
}

int WinningSide(const Program& p) { return p.game->RunsBySide[1] > p.game->RunsBySide[2] ? 1 : 2; }

bool DivisionGame(const Program& p) {
  auto block = [](int team) { return static_cast<int>(team / 10.0 + 0.999); };
  return block(SlotTeam(p, 1)) == block(SlotTeam(p, 2));
}

std::string CityOf(Program& p, int team) { return Trim(TeamOf(p, team).TeamCity.substr(0, 15)); }

}  // namespace bb

// Helpers of the pitch-outcome handlers: draws, the catcher, names and the game
// counts their remarks read.
#include <cstdlib>

#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/pitch_events/pitch_wordings.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// Adds one StatLine field over the two split rows of the player's current-game lines. The field
// comes in as a pointer to member, so the four counters below share this loop and differ only in
// field and in the pitching or batting flag.
template <class Field>
int CurrentGameSum(Program& p, int side, int rosterIndex, bool pitching, Field field) {
  // A playoff game gives 0 whatever has happened in it, so remarks that wait for a minimum count
  // stay silent there.
  if (p.game->PlayoffGameFlag == "Y") return 0;
  const PlayerRecord* r = GamePlayer(p, side, rosterIndex);
  // A player without a record counts as 0, so callers need no null test of their own.
  if (r == nullptr) return 0;
  const StatBlock& block = pitching ? r->SplitPitchingLines : r->SplitBattingLines;
  int n = 0;
  for (int split = 1; split <= 2; ++split) n += BlockLine(block, split, kGameKind).*field;
  return n;
}

}  // namespace

int CatcherIndex(Program& p) { return FielderIndexAt(p, 2); }
std::string CatcherName(Program& p) { return FielderDisplayName(p, 2); }

const std::string& NameAndPhrase(Program& p, std::string_view name, int entry, std::string_view defaultText) {
  const std::string_view phrase = TrimmedView(PhraseTextView(p, entry, defaultText));
  return JoinedLineText(p, name, " ", phrase);
}

// The sides are numbered 1 and 2. A score of 3 to 7 and one of 7 to 3 both give 4.
int ScoreMargin(const GameState& g) { return std::abs(g.RunsBySide[1] - g.RunsBySide[2]); }

int PitcherGameWalks(Program& p, int side, int rosterIndex) {
  return CurrentGameSum(p, side, rosterIndex, true, &StatLine::BasesOnBalls);
}
int PitcherGameStrikeouts(Program& p, int side, int rosterIndex) {
  return CurrentGameSum(p, side, rosterIndex, true, &StatLine::Strikeouts);
}
int PitcherGameHitBatsmen(Program& p, int side, int rosterIndex) {
  return CurrentGameSum(p, side, rosterIndex, true, &StatLine::HitByPitch);
}
int BatterGameStrikeouts(Program& p, int side, int rosterIndex) {
  return CurrentGameSum(p, side, rosterIndex, false, &StatLine::Strikeouts);
}

}  // namespace bb

/*
 * Keeps one forced entry in the game state and lays it over the play. SetForcedResult fills and
 * arms it; ApplyForcedResult writes it over the drawn values, remembers it as the entry this play
 * used, and clears it unless it is to be kept. A later call with `again` reads the remembered
 * entry, so it still works after the clearing.
 */
#include "engine/conversions/forced_result.h"

#include <cctype>

#include "program/program.h"
#include "engine/session/game_state.h"
#include "platform/bytes/bytes.h"

namespace bb {
namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void ApplyDepth(GameState& g, const std::string& playResult, const std::string& depth) {
  if (depth == "S" || depth == "M" || depth == "L") {
    g.HitDepth = depth;
    g.BallHardness = depth;
  } else if (depth == "L+") {
    // "L+" keeps the hardness at plain "L", while "L++" leaves the hardness as drawn; a depth not
    // listed changes neither value.
    g.BallHardness = "L";
    g.HitDepth = "L+";
  } else if (depth == "L++") {
    g.HitDepth = "L++";
  }
  // For a double "L" counts twice: it has set depth and hardness above and makes the flight a line
  // drive here.
  if (playResult == "D") {
    if (depth == "H") g.play.BallFlightKind = "HUSTLE";
    if (depth == "L") g.play.BallFlightKind = "LINEDRIVE";
    if (depth == "G") g.play.BallFlightKind = "GROUND";
    if (depth == "F") g.play.BallFlightKind = "FLY";
  }
}

}  // namespace

void SetForcedResult(Program& p, const std::string& resultCode, int fielder, int location, const std::string& depth,
                     bool keepAfterUse) {
  ForcedResultEntry& f = p.game->ForcedResult;
  // ThrowError is not touched here, so a tick made before arming stays in force.
  f.Armed = true;
  f.ResultCode = Upper(Trim(resultCode));
  f.Fielder = fielder;
  f.Location = location;
  f.Depth = Upper(Trim(depth));
  f.KeepAfterUse = keepAfterUse;
}

void ClearForcedResult(Program& p) { p.game->ForcedResult = ForcedResultEntry{}; }

void SetForcedThrowError(Program& p, bool throwError) { p.game->ForcedResult.ThrowError = throwError; }

bool ApplyForcedResult(Program& p, bool again) {
  GameState& g = *p.game;
  // Asked at every play, armed only by a test, a tool or the game screen: the entry
  // is copied (its source may be cleared below) only once it is known to be armed.
  const ForcedResultEntry& source = again ? g.play.ForcedEntryUsed : g.ForcedResult;
  if (!source.Armed) return false;
  ForcedResultEntry f = source;
  if (!again && !f.ResultCode.empty()) g.PlayResult = f.ResultCode;
  if (f.Fielder > 0 && f.Fielder < 10) {
    g.play.FielderPosition = f.Fielder;
    g.BallLocation = f.Fielder;
  }
  // Comes after the fielder so that it wins: fielder 6 with location 8 leaves FielderPosition 6
  // and BallLocation 8.
  if (f.Location > 0) g.BallLocation = f.Location;
  // Reads PlayResult after the forced code has replaced it; an entry without a code goes by the
  // drawn result.
  ApplyDepth(g, g.PlayResult, f.Depth);
  g.play.runners.ForcedThrowError = f.ThrowError ? ForcedThrow::AlwaysError : ForcedThrow::NoError;
  if (again) return true;
  g.play.ForcedEntryUsed = f;
  if (!f.KeepAfterUse) ClearForcedResult(p);
  return true;
}

}  // namespace bb

// The game set-up the host sends before the first play and the joining computer's
// receivers of it (league/internet_messages.h declares the pair of each message).
// This header holds what the receivers and the state and lineup messages share:
// the range checks of the fields the peer sends, and the game-record layouts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;
struct PlayerRecord;
struct PlayoffStatsRecord;
struct PlayLogEntry;

// A team number the league can hold: 1..80 or 201..240.
bool NetTeamNumber(int team);
// The joining computer's own league in memory, kept when the host's set-up begins
// and put back when the game or the link ends, before its client flag is cleared:
// the host's names, colours and players never reach a save of its own.
struct ClientLeagueCopy;
std::shared_ptr<ClientLeagueCopy> CopyClientLeague(Program& p);
void RestoreClientLeague(Program& p, const ClientLeagueCopy& kept);

// The joining computer once the whole set-up has arrived (after TIRED): it works on
// its own side, and a game already begun (an out made or past the first inning) goes
// on at once as resumed. True when the game screen comes next, false when the roster
// window does, for the user to set the starting lineup.
bool ClientAfterSetUp(Program& p);

// The GAMEDATA record of the host's game (665 bytes), and its check and use on the
// joining computer.
Bytes GameSetupBytes(Program& p);
bool GameSetupValid(const Program& p, const Bytes& b);
void ApplyGameSetup(Program& p, const Bytes& b);
// The fatigue record (TIRED).
Bytes FatigueBytes(Program& p);
// A player's games of the season on the joining computer: his era's season games
// + 1 scaled by the months he joined and left, at least 45.
int ClientSeasonGames(int eraGames, int fromMonth, int toMonth);
// Pitches per batter from his real walks and strikeouts per batter faced, 3..4.25.
double ClientPitchesPerBatter(const PlayerRecord& r);
// The fields of a playoff record the game's start copy takes (the counting fields
// its playoff line is the difference of), and no others.
void CopyPlayoffStartFields(PlayoffStatsRecord& to, const PlayoffStatsRecord& from);

// A play-log entry of the set-up's and the state's records (143 bytes at `at`):
// the fields carried, its first and last field left as they are.
void PutLogEntryAt(Bytes& b, std::size_t at, const PlayLogEntry& e);
bool LogEntryValid(const Bytes& b, std::size_t at);
void TakeLogEntry(PlayLogEntry& e, const Bytes& b, std::size_t at);

// Reads a game record's bytes, each value checked before use.
// The highest position a batting place may hold: 1..9 the fielding positions, 10
// the designated hitter, 11 a pinch hitter's and 12 a pinch runner's place until
// the man takes a position.
inline constexpr int kLastPlacePosition = 12;
// The highest batting place: 1..9, and 10 the pitcher's beside a designated hitter.
inline constexpr int kLastBattingPlace = 10;

class FieldReader {
 public:
  explicit FieldReader(const Bytes& b) : b_(b) {}
  int U8(std::size_t at) const { return at < b_.size() ? b_[at] : 0; }
  int I16(std::size_t at) const { return at + 1 < b_.size() ? GetI16(b_, at) : 0; }
  std::int32_t I32(std::size_t at) const { return at + 3 < b_.size() ? GetI32(b_, at) : 0; }
  char Char(std::size_t at) const { return static_cast<char>(U8(at)); }
  std::string Text(std::size_t at, std::size_t width) const { return at + width <= b_.size() ? GetText(b_, at, width) : std::string(); }
  bool In(std::size_t at, int low, int high) const { return U8(at) >= low && U8(at) <= high; }
  // Every byte of [at, at + n) in low..high.
  bool AllIn(std::size_t at, std::size_t n, int low, int high) const;
  bool YesNo(std::size_t at) const { return Char(at) == 'Y' || Char(at) == 'N'; }

 private:
  const Bytes& b_;
};

}  // namespace bb

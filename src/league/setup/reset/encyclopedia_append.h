// The league's season added to the current encyclopedia: every record of the player
// file, stamped with his team's abbreviation, appended to the encyclopedia's player
// file in the data root (1200-byte records in the player record's layout).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/bytes.h"

namespace bb {

struct Program;

// The trimmed name of the current encyclopedia (the settings' choice, the first
// when none is chosen).
std::string CurrentEncyclopediaTitle(const Program& p);

// The current encyclopedia's player file in the data root; empty when its name is
// blank or is no bare file name (it would name the data root itself, or a file
// elsewhere).
std::filesystem::path EncyclopediaPlayerFile(const Program& p);

// Every record of the active league's player file as the encyclopedia keeps it: its
// season team abbreviation blank, then that of his team for a player of team 1..80
// (by the team table in memory). Deleted players and free agents are included.
Bytes LeagueSeasonForEncyclopedia(const Program& p);

// An append that can be taken back: `records` written after the file's last whole
// record (Int(length / 1200 + 0.5) records) and synced. `Undo` cuts the file back to
// the length it had. Throws std::runtime_error when the write fails, after cutting
// the file back.
class EncyclopediaAppend {
 public:
  EncyclopediaAppend(std::filesystem::path file, const Bytes& records);
  void Undo();
  std::int64_t FirstRecord() const { return firstRecord_; }

 private:
  std::filesystem::path file_;
  std::uint64_t oldLength_ = 0;
  bool existed_ = false;
  std::int64_t firstRecord_ = 1;
};

}  // namespace bb

// The table of players' popular nicknames. It is data (real players' names) read
// from "PlayerNicknames.txt" in the program folder; a missing file is an empty
// table. One row a line, fields separated by '|':
//   KEY|nickname|bound|alternative:n|alternative:n
// KEY is the first name followed by the last name, trimmed, upper-cased, with no
// separator. bound is empty or one of "<Y" (before Y), ">Y" (after Y), ">=Y"
// (from Y), "<=Y" (up to Y), tested against the player's StatYear. Each
// alternative replaces the nickname when a draw of 1..n comes out 1; later
// alternatives win over earlier ones. Lines starting with '#' are comments.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace bb {

struct Program;

inline constexpr const char* kPlayerNicknamesFileName = "PlayerNicknames.txt";

enum class SeasonBound { None, Before, After, From, UpTo };

struct NicknameAlternative {
  std::string Nickname;
  int DrawSize = 2;
};

struct NicknameRow {
  std::string Nickname;
  SeasonBound Bound = SeasonBound::None;
  int BoundYear = 0;
  std::vector<NicknameAlternative> Alternatives;
};

class PlayerNicknameTable {
 public:
  static PlayerNicknameTable Load(const std::filesystem::path& file);
  // Adds a row (tests and tools); a key already present keeps its first row.
  void Add(const std::string& key, NicknameRow row);
  const NicknameRow* Find(const std::string& key) const;
  std::size_t size() const { return rows_.size(); }

 private:
  std::unordered_map<std::string, NicknameRow> rows_;
};

// Upper-cases Windows-1252 text (ASCII and the accented letters).
std::string UpperCase1252(const std::string& s);
// The table key of a player: trimmed first name and trimmed last name, upper-cased.
std::string NicknameKey(const std::string& firstName, const std::string& lastName);

// The nickname the table gives a player in its shown form (apostrophe, nickname,
// apostrophe), or empty. Draws RandomInt once per alternative of the matched row.
std::string DrawPlayerNickname(Program& p, const PlayerNicknameTable& table, const std::string& firstName,
                               const std::string& lastName, int statYear);

// The nickname-table stamp of a player: 123, or StatYear - 1894 after 2017.
int NicknameStampFor(int statYear);

}  // namespace bb

/*
 * Turns the nickname file into a lookup table and draws a player's shown nickname from it. Load
 * splits each line into fields, parses the optional season bound and the alternatives, and drops a
 * row with a field it cannot read. DrawPlayerNickname builds the same trimmed, upper-cased key
 * from the player's names, so both sides must keep to one normal form. It then tests the bound
 * against the season and lets random draws replace the main nickname.
 */
#include "store/team/player_nicknames.h"

#include <cstdlib>

#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "platform/files/text_file.h"

namespace bb {
namespace {

// Blank fields are kept, so a later field never moves up: "A||B" gives "A", "" and "B", and the
// blank bound stays at index 2.
std::vector<std::string> SplitBars(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == '|') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// The whole text must be a number: "1990x" fails and leaves `year` untouched. Load also reads an
// alternative's draw size with this.
bool ParseYear(const std::string& s, int& year) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (!end || *end != '\0') return false;
  year = static_cast<int>(v);
  return true;
}

// A blank bound succeeds and leaves the row at None; text without a known prefix fails. ">= 1990"
// gives From and 1990.
bool ParseBound(const std::string& text, NicknameRow& row) {
  std::string t = Trim(text);
  if (t.empty()) return true;
  struct Prefix {
    const char* text;
    SeasonBound bound;
  };
  // Two-character prefixes first, so "<=" is not read as "<".
  static const Prefix kPrefixes[] = {{">=", SeasonBound::From},
                                     {"<=", SeasonBound::UpTo},
                                     {"<", SeasonBound::Before},
                                     {">", SeasonBound::After}};
  for (const auto& pre : kPrefixes) {
    std::string p = pre.text;
    if (t.compare(0, p.size(), p) == 0) {
      row.Bound = pre.bound;
      return ParseYear(Trim(t.substr(p.size())), row.BoundYear);
    }
  }
  return false;
}

bool BoundHolds(const NicknameRow& row, int year) {
  switch (row.Bound) {
    case SeasonBound::None: return true;
    case SeasonBound::Before: return year < row.BoundYear;
    case SeasonBound::After: return year > row.BoundYear;
    case SeasonBound::From: return year >= row.BoundYear;
    case SeasonBound::UpTo: return year <= row.BoundYear;
  }
  return true;
}

}  // namespace

std::string UpperCase1252(const std::string& s) {
  std::string out = s;
  for (char& ch : out) {
    auto c = static_cast<unsigned char>(ch);
    // Accented capitals stand 32 below their small letters (0xE9 to 0xC9). 0xF7 is the division
    // sign, which has no case.
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<unsigned char>(c - 32);
    else if (c == 0x9A || c == 0x9C || c == 0x9E) c = static_cast<unsigned char>(c - 16);  // š œ ž
    else if (c == 0xFF) c = 0x9F;                                                          // ÿ
    ch = static_cast<char>(c);
  }
  return out;
}

std::string NicknameKey(const std::string& firstName, const std::string& lastName) {
  return UpperCase1252(Trim(firstName) + Trim(lastName));
}

PlayerNicknameTable PlayerNicknameTable::Load(const std::filesystem::path& file) {
  PlayerNicknameTable table;
  for (const auto& line : ReadLines(file)) {
    if (line.empty() || line[0] == '#') continue;
    auto f = SplitBars(line);
    if (f.size() < 2) continue;
    std::string key = UpperCase1252(Trim(f[0]));
    NicknameRow row;
    row.Nickname = Trim(f[1]);
    if (key.empty() || row.Nickname.empty()) continue;
    if (f.size() > 2 && !ParseBound(f[2], row)) continue;
    bool ok = true;
    for (std::size_t i = 3; i < f.size(); ++i) {
      std::string alt = Trim(f[i]);
      if (alt.empty()) continue;
      // Searching from the right lets a nickname hold a colon itself: "A:B:3" is "A:B" with draw
      // size 3.
      auto colon = alt.rfind(':');
      int n = 0;
      if (colon == std::string::npos || !ParseYear(Trim(alt.substr(colon + 1)), n) || n < 1) {
        ok = false;
        break;
      }
      row.Alternatives.push_back({Trim(alt.substr(0, colon)), n});
    }
    if (ok) table.Add(key, std::move(row));
  }
  return table;
}

void PlayerNicknameTable::Add(const std::string& key, NicknameRow row) {
  rows_.emplace(UpperCase1252(key), std::move(row));
}

// The key must already be in NicknameKey's form, as nothing is normalised here.
const NicknameRow* PlayerNicknameTable::Find(const std::string& key) const {
  auto it = rows_.find(key);
  return it == rows_.end() ? nullptr : &it->second;
}

std::string DrawPlayerNickname(Program& p, const PlayerNicknameTable& table, const std::string& firstName,
                               const std::string& lastName, int statYear) {
  const NicknameRow* row = table.Find(NicknameKey(firstName, lastName));
  if (!row || !BoundHolds(*row, statYear)) return "";
  std::string nickname = row->Nickname;
  // The loop runs on after a hit, so a row uses the same number of draws whatever comes out.
  for (const auto& alt : row->Alternatives)
    if (RandomInt(p, alt.DrawSize) == 1) nickname = alt.Nickname;
  // An alternative written ":3" has no text; when it wins, the player gets no nickname.
  if (nickname.empty()) return "";
  return "'" + nickname + "'";
}

// 2018 gives 124, the first value after the fixed 123.
int NicknameStampFor(int statYear) { return statYear > 2017 ? statYear - 1894 : 123; }

}  // namespace bb

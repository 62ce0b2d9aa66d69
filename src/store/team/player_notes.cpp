/*
 * Reads the honours file into slots and season exceptions, then builds one player's notes from
 * them. Exceptions are tested first, so callers must tell "no value" (leave the notes alone) from
 * an empty string (no honours found).
 */
#include "store/team/player_notes.h"

#include <cstdlib>

#include "platform/bytes/bytes.h"
#include "platform/files/text_file.h"

namespace bb {
namespace {

// The line must start with '@', which is skipped unchecked. On failure `e` may be partly filled,
// so Load discards it.
bool ParseException(const std::string& line, PlayerNotesException& e) {
  // @before|YYYY|First - Last
  auto a = line.find('|');
  if (a == std::string::npos) return false;
  auto b = line.find('|', a + 1);
  if (b == std::string::npos) return false;
  std::string kind = Trim(line.substr(1, a - 1));
  std::string year = Trim(line.substr(a + 1, b - a - 1));
  e.Key = Trim(line.substr(b + 1));
  if (kind == "before") e.Before = true;
  else if (kind == "after") e.Before = false;
  else return false;
  char* end = nullptr;
  long y = std::strtol(year.c_str(), &end, 10);
  if (year.empty() || !end || *end != '\0' || e.Key.empty()) return false;
  e.Year = static_cast<int>(y);
  return true;
}

}  // namespace

PlayerNotesTable PlayerNotesTable::Load(const std::filesystem::path& file) {
  PlayerNotesTable t;
  for (const auto& line : ReadLines(file)) {
    if (!line.empty() && line[0] == '@') {
      PlayerNotesException e;
      if (ParseException(line, e)) t.Exceptions.push_back(e);
      continue;
    }
    // Lines past the last slot are dropped, but reading goes on, so exceptions further down still
    // count.
    if (t.Slots.size() < kPlayerNotesSlots) t.Slots.push_back(line);
  }
  return t;
}

std::optional<std::string> BuildPlayerNotes(const PlayerNotesTable& table, const std::string& firstName,
                                            const std::string& lastName, int statYear) {
  const std::string key = Trim(firstName) + " - " + Trim(lastName);
  for (const auto& e : table.Exceptions) {
    if (e.Key != key) continue;
    // The named year itself is not excepted: with "before" 1990, 1989 returns no value and 1990
    // builds notes.
    if (e.Before ? statYear < e.Year : statYear > e.Year) return std::nullopt;
  }
  // The name part must be the whole key: the entry goes on with " - " after it.
  const std::string lead = key + " - ";
  std::string text;
  for (const auto& entry : table.Slots) {
    if (entry.size() <= 2) continue;
    if (entry.compare(0, lead.size(), lead) != 0) continue;
    // Four characters can reach into the separator: "CY - 1990" yields "CY -", which the cut at
    // the blank makes "CY".
    std::string code = Trim(entry.substr(lead.size(), 4));
    // The code stops at the next separator.
    auto dash = code.find(' ');
    if (dash != std::string::npos) code = code.substr(0, dash);
    if (code == "CYA") code = "CY";
    std::string year = entry.size() >= 4 ? entry.substr(entry.size() - 4) : entry;
    text += code + "-" + year + " ";
  }
  // Trimming first keeps the trailing blank from counting towards the width; the cut itself may
  // fall inside an item.
  text = Trim(text);
  if (text.size() > kPlayerNotesWidth) text.resize(kPlayerNotesWidth);
  return text;
}

int NotesStampFor(int statYear) { return statYear > 2018 ? statYear - 2018 : 155; }

}  // namespace bb

/*
 * Writes colour lines and supplies the numbers, names and phrases that go into them. A writer
 * settles once, when constructed, whether it builds text; without text it still adds or replaces
 * an empty line and notes that line's number in the narration state. CurrentLineLong reads that
 * note, so conditions on line length come out alike in both modes.
 */
#include "engine/narration/colour_tools.h"

#include <algorithm>
#include <cmath>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/narration/narration_tools.h"
#include "platform/bytes/bytes.h"
#include "platform/text/trimmed.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"

namespace bb {

bool ColourTextWanted(Program& p) { return GameFilmKept(p); }

ColourWriter::ColourWriter(Program& p) : p_(p), text_(ColourTextWanted(p)) {}

ColourWriter::ColourWriter(Program& p, bool text) : p_(p), text_(text) {}

void ColourWriter::AddUnbuilt() {
  AppendTextLine(p_, std::string());
  NarrationOf(p_).UnbuiltLongLine = p_.game->PlayLineCount;
}

void ColourWriter::SetUnbuilt() {
  // With no line to replace yet, one is added instead, so the count goes from 0 to 1.
  if (p_.game->PlayLineCount < 1) {
    AddUnbuilt();
    return;
  }
  SetTextLine(p_, std::string());
  NarrationOf(p_).UnbuiltLongLine = p_.game->PlayLineCount;
}

// Written whether or not text is built, and leaves the unbuilt mark alone.
void ColourWriter::AddShort(const char* text) { AppendTextLine(p_, text); }

bool ColourWriter::CurrentLineLong() const {
  int n = p_.game->PlayLineCount;
  // The mark names one line number, so it counts only while that line is the last and still empty.
  if (n > 0 && NarrationOf(p_).UnbuiltLongLine == n && Current().empty()) return true;
  return TrimmedView(Current()).size() > 3;
}

const std::string& ColourWriter::Current() const { return CurrentLine(p_); }

int ColourWriter::Count() const { return p_.game->PlayLineCount; }

std::string AverageText(double x) {
  long long k = std::llround(x * 1000.0);
  if (k <= 0) return ".000";
  if (k >= 1000) return "1.000";
  std::string digits = std::to_string(k);
  // Pads to three digits: 0.0456 rounds to 46 and gives ".046".
  return "." + std::string(3 - digits.size(), '0') + digits;
}

double RoundedAverage(int h, int ab) {
  if (ab <= 0) return 0;
  // The cast keeps the division from being a whole-number one: 2 for 3 gives 0.667, not 0.
  return static_cast<double>(std::llround(static_cast<double>(h) / ab * 1000.0)) / 1000.0;
}

std::string PlainOrdinal(int n) {
  if (n == 1) return "1st";
  if (n == 2) return "2nd";
  if (n == 3) return "3rd";
  return std::to_string(n) + "th";
}

std::string Str(long long n) { return " " + std::to_string(n); }

std::string TeamCityText(Program& p, int team) { return Trim(TeamCityOf(p, team)); }

std::string LastNameOf(Program& p, int side, int rosterIndex) { return PlayerDisplayName(p, side, rosterIndex); }

std::string FirstNameOf(Program& p, int side, int rosterIndex) { return PlayerFirstName(p, side, rosterIndex); }

void AssignLastName(Program& p, std::string& out, int side, int rosterIndex) {
  const PlayerRecord* r = GamePlayer(p, side, rosterIndex);
  if (r == nullptr) {
    out.clear();
    return;
  }
  // Set again before every pitch and mostly already right: comparing costs less
  // than rewriting.
  const std::string_view field = r->LastName;
  // "Smith" in a 24-character field is cut to 8 characters, then the trim drops the last three
  // blanks.
  SetIfDifferent(out, TrimmedView(field.substr(0, EndBeforeBlankWords(field))));
}

StatLine ReplayBatting(const PlayerRecord& r) { return CombinedLine(r.SplitBattingLines, kReplayKind); }

StatLine TodayBatting(const PlayerRecord& r) { return CombinedLine(r.SplitBattingLines, kGameKind); }

const PlayerRecord& ColourPlayer(Program& p, int side, int rosterIndex) {
  // One shared empty record, static so that the returned reference stays valid.
  static const PlayerRecord kNobody{};
  const PlayerRecord* r = GamePlayer(p, side, rosterIndex);
  return r != nullptr ? *r : kNobody;
}

std::string PhraseCell(Program& p, int variant, int entry, const char* title) {
  return std::string(PhraseCellView(p, variant, entry, title));
}

std::string_view PhraseCellView(Program& p, int variant, int entry, const char* title) {
  if (entry < 1 || entry > kPhraseEntryCount) return {};
  const auto& table = p.catalog->PlayByPlayPhrase;
  // The variant is not checked here, and title must not be null because a view is made from it.
  if (table.empty()) return title;
  auto v = static_cast<std::size_t>(variant);
  auto e = static_cast<std::size_t>(entry);
  // Both indexes count from 1, so variant 3 needs a table of at least four rows.
  if (variant < 1 || v >= table.size() || e >= table[v].size()) return {};
  // Trailing blanks and NULs removed, as TrimRight does.
  const std::string& cell = table[v][e];
  std::size_t end = cell.size();
  while (end > 0 && (cell[end - 1] == ' ' || cell[end - 1] == '\0')) --end;
  return std::string_view(cell.data(), end);
}

}  // namespace bb

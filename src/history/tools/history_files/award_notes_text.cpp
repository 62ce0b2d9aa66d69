/*
 * Turns the Lahman people, Hall of Fame and awards tables into numbered notes and writes them as
 * text in two forms. BuildAwardNotes makes the list, elections first and awards after;
 * RunBuildAwardsHOF writes it through AwardNoteLine with full names, WritePlayerNotesTable through
 * PlayerNotesEntry with names cut to record length. Both convert to code page 1252 and replace
 * their file whole. A failed read comes back as false with the readers' `problem` text, and an
 * exception while writing is caught and turned into such a text.
 */
#include "history/tools/history_files/award_notes_text.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "history/lahman/lahman_tables.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "store/team/player_notes.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

// Lines with CR LF endings, the file replaced whole (a failed write leaves it as it was).
void WriteTextLines(const fs::path& file, const std::vector<std::string>& lines) {
  Bytes bytes;
  for (const std::string& line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  WriteWholeFile(file, bytes);
}

}  // namespace

// An empty result means the award has no note, and BuildAwardNotes skips the row. The name must
// match in full, apart from case and outer spaces.
std::string AwardCode(const std::string& awardName) {
  const std::string name = FoldCase(Trim(awardName));
  if (name == FoldCase("MOST VALUABLE PLAYER")) return "MVP";
  if (name == FoldCase("ROOKIE OF THE YEAR")) return "ROY";
  if (name == FoldCase("CY YOUNG AWARD")) return "CYA";
  return {};
}

bool BuildAwardNotes(const fs::path& lahman, std::vector<AwardNote>& notes, std::string* problem) {
  notes.clear();
  std::vector<LahmanPersonRow> people;
  std::vector<LahmanHallOfFameRow> elections;
  std::vector<LahmanAwardRow> awards;
  if (!ReadLahmanPeople(InFolder(lahman, kLahmanPeopleFile), people, problem) ||
      !ReadLahmanHallOfFame(InFolder(lahman, kLahmanHallOfFameFile), elections, problem) ||
      !ReadLahmanAwards(InFolder(lahman, kLahmanAwardsFile), awards, problem))
    return false;
  // The first person of each id, ids compared in upper case.
  std::unordered_map<std::string, std::size_t> byId;
  byId.reserve(people.size());
  // emplace does not replace an entry, which is what keeps the first of two equal ids.
  for (std::size_t i = 0; i < people.size(); ++i) byId.emplace(FoldCase(Trim(people[i].playerId)), i);
  auto person = [&](const std::string& id) -> const LahmanPersonRow* {
    auto it = byId.find(FoldCase(Trim(id)));
    return it == byId.end() ? nullptr : &people[it->second];
  };
  int number = 0;
  for (const LahmanHallOfFameRow& e : elections) {
    if (FoldCase(Trim(e.inducted)) != FoldCase("Y")) continue;
    // An election counts even when its person is not found, while an award takes a number only
    // with a person. If the second of three inducted players is unknown, the notes are numbered 1
    // and 3 and the first award 4.
    ++number;
    if (const LahmanPersonRow* who = person(e.playerId))
      notes.push_back({number, Trim(who->firstName), Trim(who->lastName), "HOF", e.year});
  }
  for (const LahmanAwardRow& a : awards) {
    const std::string code = AwardCode(a.award);
    if (code.empty()) continue;
    if (const LahmanPersonRow* who = person(a.playerId))
      notes.push_back({++number, Trim(who->firstName), Trim(who->lastName), code, a.year});
  }
  return true;
}

std::string AwardNoteLine(const AwardNote& note) {
  return "noteTX$( " + std::to_string(note.number) + ")=" + note.first + "-" + note.last + "-" + note.code + "-" +
         std::to_string(note.year);
}

std::string PlayerNotesEntry(const AwardNote& note) {
  return note.first + " - " + note.last + " - " + note.code + " - " + std::to_string(note.year);
}

bool WritePlayerNotesTable(const fs::path& lahman, const fs::path& programFolder, std::string* problem) {
  std::vector<AwardNote> notes;
  if (!BuildAwardNotes(lahman, notes, problem)) return false;
  std::vector<std::string> lines;
  lines.reserve(notes.size());
  for (AwardNote note : notes) {
    // A player's names are matched as his record holds them: 8-bit, cut to 15.
    note.first = Trim(Utf8ToCp1252(note.first).substr(0, 15));
    // Converted before the cut, so 15 counts characters and not UTF-8 bytes, and trimmed after it
    // because the cut can end on a space.
    note.last = Trim(Utf8ToCp1252(note.last).substr(0, 15));
    lines.push_back(PlayerNotesEntry(note));
  }
  try {
    WriteTextLines(InFolder(programFolder, kPlayerNotesFileName), lines);
  } catch (const std::exception& e) {
    if (problem) *problem = std::string("The notes table cannot be written: ") + e.what();
    return false;
  }
  return true;
}

void RunBuildAwardsHOF(Program& p) {
  const ToolFolders folders = LoadToolFolders(p);
  std::vector<AwardNote> notes;
  // Filled by the failed read or by the handler below, so ToolStops has one text to show for
  // either.
  std::string problem;
  bool written = false;
  {
    ToolHourglass hourglass(p);
    if (BuildAwardNotes(folders[ToolFolder::Lahman], notes, &problem)) {
      std::vector<std::string> lines;
      lines.reserve(notes.size());
      for (const AwardNote& note : notes) lines.push_back(Utf8ToCp1252(AwardNoteLine(note)));
      try {
        WriteTextLines(InFolder(ToolOutputFolder(folders), kAwardNotesTextFile), lines);
        written = true;
      } catch (const std::exception& e) {
        problem = std::string("The notes text cannot be written: ") + e.what();
      }
    }
  }
  if (!written) {
    ToolStops(p, "Build Awards and HOF Text File", problem);
    return;
  }
  ToolMessage(p, "Created QVT Awards in Lahman!");
}

}  // namespace bb

// Players' honours from the public tables: one numbered note for every hall-of-fame
// election and every most-valuable-player, rookie-of-the-year and pitching award of
// a player in the people table.
//
// The author tool writes them as the notes text "QVTAwards.txt" (assignment lines
// "noteTX$( n)=First-Last-CODE-YYYY", Windows-1252) into the tools' output folder;
// the build writes the same notes as the program folder's "PlayerNotes.txt", the
// table the team loads fill players' notes from.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr const char* kAwardNotesTextFile = "QVTAwards.txt";

struct AwardNote {
  int number = 0;           // runs on from the elections into the awards
  std::string first, last;  // trimmed, as the people table spells them (UTF-8)
  std::string code;         // "HOF", "MVP", "ROY" or "CYA"
  int year = 0;             // of the vote, or the award's season
};

// The award's code ("MVP", "ROY", "CYA"), empty for an award that gets no note.
std::string AwardCode(const std::string& awardName);

// Every note, elections first: an election advances the number also when its
// player is not in the people table (that number has no note); an award advances it
// only with a note. False (with `problem`) when a table is missing or not in its
// layout.
bool BuildAwardNotes(const std::filesystem::path& lahman, std::vector<AwardNote>& notes, std::string* problem);

// "noteTX$( 12)=First-Last-HOF-1939" (UTF-8).
std::string AwardNoteLine(const AwardNote& note);
// "First - Last - HOF - 1939" (UTF-8), the form of the notes table's entries.
std::string PlayerNotesEntry(const AwardNote& note);

// The notes table "PlayerNotes.txt" in `programFolder`, built from the tables of
// `lahman`, in the records' 8-bit text with the names cut to the records' widths.
bool WritePlayerNotesTable(const std::filesystem::path& lahman, const std::filesystem::path& programFolder,
                           std::string* problem);

// The tools window's "Build Awards and HOF Text File": the notes text into the
// output folder, then its message.
void RunBuildAwardsHOF(Program& p);

}  // namespace bb

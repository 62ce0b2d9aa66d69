/*
 * Reads, resets and saves the ten lineup names in a team's ManagerPlanTable record. The record
 * keeps them at 1..10 in Windows-1252, while callers use arrays at 0..9 in UTF-8, so each access
 * shifts the index by one and converts the text. Only SaveLineupNames writes to disk.
 */
#include "manager/settings/lineup_names.h"

#include <exception>

#include "platform/bytes/bytes.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

constexpr std::array<const char*, 10> kDefaultNames = {"1 vs Left",  "2 vs Left",  "3 vs Left",  "4 vs Left",
                                                       "5 vs Left",  "1 vs Right", "2 vs Right", "3 vs Right",
                                                       "4 vs Right", "5 vs Right"};

// Throws for a number outside the table; the callers here test IsTeamNumber first.
ManagerLineupRecord& Plan(Program& p, int team) {
  return p.directory->ManagerPlanTable.at(static_cast<std::size_t>(team));
}

}  // namespace

// An invalid team gives ten empty strings, not an error.
std::array<std::string, 10> LineupNamesOf(Program& p, int team) {
  std::array<std::string, 10> names;
  if (!IsTeamNumber(team)) return names;
  for (int k = 1; k <= 10; ++k)
    names[static_cast<std::size_t>(k - 1)] = Cp1252ToUtf8(Trim(Plan(p, team).SavedLineupNames[static_cast<std::size_t>(k)]));
  return names;
}

void SetDefaultLineupNames(Program& p, int team) {
  if (!IsTeamNumber(team)) return;
  for (int k = 1; k <= 10; ++k)
    Plan(p, team).SavedLineupNames[static_cast<std::size_t>(k)] = kDefaultNames[static_cast<std::size_t>(k - 1)];
}

std::string StoredLineupName(const std::string& utf8) {
  // One byte a character in Windows-1252, so the cut never splits a character.
  std::string text = Trim(Utf8ToCp1252(Trim(utf8)));
  // "Left-handed starters" is stored as "Left-handed sta". A cut that falls just after a blank
  // leaves it at the end, and LineupNamesOf trims it on reading.
  if (text.size() > static_cast<std::size_t>(kLineupNameLength)) text.resize(kLineupNameLength);
  return text;
}

LineupNamesSave SaveLineupNames(Program& p, int team, const std::array<std::string, 10>& utf8Names,
                                std::string& error) {
  // The whole set is checked before anything is assigned, so a blank tenth name leaves the other
  // nine unchanged too. This test also comes ahead of the team check, so a blank name is reported
  // first.
  for (const std::string& name : utf8Names)
    if (Trim(name).empty()) return LineupNamesSave::MissingName;
  if (!IsTeamNumber(team)) {
    error = "no such team";
    return LineupNamesSave::WriteFailed;
  }
  ManagerLineupRecord& plan = Plan(p, team);
  for (int k = 1; k <= 10; ++k)
    plan.SavedLineupNames[static_cast<std::size_t>(k)] = StoredLineupName(utf8Names[static_cast<std::size_t>(k - 1)]);
  try {
    // Saved is returned only after Commit has come back; an exception from opening, encoding,
    // writing or committing ends as WriteFailed with its text in error.
    Journal j(p.folders.ActiveLeagueFolder);
    j.WriteRecord(p.LeagueFile(kManagerFileName), ManagerLineupRecordNumber(team), kManagerRecordLength,
                  EncodeManagerLineup(plan));
    j.Commit();
  } catch (const std::exception& e) {
    error = e.what();
    return LineupNamesSave::WriteFailed;
  }
  return LineupNamesSave::Saved;
}

}  // namespace bb

/*
 * Copies the active league's files into a staged folder and makes the result the active league,
 * optionally cut down to a playoff league. CopyLeague first settles refusals and the overwrite
 * question, so no staging starts before the target is accepted. The callback given to the stage
 * then copies the files and, for a playoff league, loads the copy, zeroes it and drops teams
 * outside the bracket. Those steps share the program's active folder and loaded tables, so their
 * order matters.
 */
#include "league/setup/league_copy.h"

#include <exception>
#include <set>

#include "league/setup/season_install.h"
#include "league/setup/staged_league.h"
#include "league/setup/stat_zeroing.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/league/league_switch.h"
#include "store/league/playoffs.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "platform/bytes/bytes.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

constexpr const char* kNoFiles = "There are no files to install!";
constexpr const char* kOverwrite = "Directory already exists, overwrite?";

// Either separator counts, whatever the platform, because the text is as the person typed it.
bool EndsInSeparator(const std::string& text) {
  return !text.empty() && (text.back() == '\\' || text.back() == '/');
}

// A box-score file: its name ends in "BOX", letters in any case.
bool IsBoxScoreFile(const fs::path& file) {
  // The length test comes first because size() - 3 would wrap round for a shorter name and substr
  // would throw. "GAME1.Box" matches, and so does "inbox", since no dot is asked for.
  const std::string name = file.filename().string();
  return name.size() >= 3 && FoldCase(name.substr(name.size() - 3)) == "box";
}

// The teams named by the current bracket's series 0..15.
std::set<int> BracketTeams(const Program& p) {
  const CalendarState& c = *p.calendar;
  std::set<int> bracket;
  // A playoff number outside 1 to kPlayoffBracketCount names no bracket, and the set stays empty.
  // A team that appears in several series is held once.
  if (c.PlayoffNumber >= 1 && c.PlayoffNumber <= kPlayoffBracketCount) {
    const PlayoffStateRecord& r = c.PlayoffTable[static_cast<std::size_t>(c.PlayoffNumber)];
    for (int s = 0; s <= kPlayoffSeriesCount; ++s) {
      bracket.insert(r.SeriesOtherTeam[static_cast<std::size_t>(s)]);
      bracket.insert(r.SeriesHomeTeam[static_cast<std::size_t>(s)]);
    }
  }
  return bracket;
}

// The playoff league keeps the bracket's teams only.
void KeepBracketTeams(Program& p, const std::set<int>& bracket) {
  // Teams outside the set lose their city and their in-use mark but keep their slot in the table,
  // so team numbers do not shift. The directory is saved once, after the loop.
  for (int team : AllTeamNumbers()) {
    if (bracket.count(team) != 0) continue;
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    t.TeamCity.clear();
    t.TeamInUse = 0;
  }
  SaveTeamDirectory(p);
}

}  // namespace

// Expects the active folder to end in a separator: pop_back removes that one character before
// "Backup" is added, and would take a letter of the name if the separator were absent. An empty
// folder skips the step and gives "Backup" with a separator.
std::string ProposedCopyFolder(const Program& p) {
  std::string folder = TrimRight(p.folders.ActiveLeagueFolder.string());
  if (!folder.empty()) folder.pop_back();
  return folder + "Backup" + std::string(1, fs::path::preferred_separator);
}

LeagueCopyResult CopyLeague(Program& p, const std::string& targetText, bool playoff,
                            const std::function<void(bool)>& busy) {
  LeagueCopyResult result;
  const std::string typed = TrimRight(targetText);
  const fs::path source = p.folders.ActiveLeagueFolder;
  const fs::path target = TypedFolderPath(p, typed);
  // A folder typed with its closing separator that already holds files, or a file.
  if (typed.empty() || FileExists(target) || (EndsInSeparator(typed) && FolderHoldsAFile(target))) {
    p.Prompt().Beep();
    p.Prompt().Message(typed + " already exists!", "Folder already exists!", PromptButtons::Ok, PromptIcon::Critical);
    return result;
  }
  if (std::string why = LeagueTargetProblem(p, source, target); !why.empty()) {
    result.problem = why;
    p.Prompt().Message("The league was not copied:\r" + why + ".", "League Not Copied", PromptButtons::Ok,
                       PromptIcon::Critical);
    return result;
  }
  const std::vector<fs::path> files = LeagueFilesOf(source);
  if (files.empty()) {
    p.Prompt().Message(kNoFiles, kNoFiles);
    p.Prompt().Beep();
  }
  // Reached with files in the target only when the name was typed without a closing separator. Any
  // answer but Yes returns with copied false and an empty problem.
  if (FolderHoldsAFile(target) &&
      p.Prompt().Message(kOverwrite, kOverwrite, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes)
    return result;

  // Pairs the two busy calls: the destructor tells false on each way out of the function, also
  // when an exception passes through. It is created after the questions, so they are not asked
  // under a busy pointer.
  struct Busy {
    const std::function<void(bool)>& tell;
    explicit Busy(const std::function<void(bool)>& t) : tell(t) {
      if (tell) tell(true);
    }
    ~Busy() {
      if (tell) tell(false);
    }
  } shown(busy);
  StagedLeague stage(target, ".copying-");
  const bool copied = stage.BuildAndActivate(p, [&] {
    for (const fs::path& file : files)
      if (!playoff || !IsBoxScoreFile(file)) stage.CopyIn(file);
    if (!playoff) return;
    // The playoff league is made in the stage: its statistics zeroed, its bracket's
    // teams kept.
    p.folders.ActiveLeagueFolder = NormaliseFolderText(stage.Folder().string());
    ReloadLeague(p);
    // The bracket's teams are taken before the zeroing clears its pairings.
    const std::set<int> bracket = BracketTeams(p);
    p.working->StatSet = 2;
    ZeroStats(p);
    p.session.BusyFlag = 0;
    // The tables are loaded again after the zeroing, so that KeepBracketTeams edits and saves the
    // directory as it now stands in the stage.
    LoadPlayoffs(p);
    LoadTeamDirectory(p);
    KeepBracketTeams(p, bracket);
  }, result.problem);
  if (!copied) {
    p.Prompt().Message("The league was not copied:\r" + result.problem + ".", "League Not Copied",
                       PromptButtons::Ok, PromptIcon::Critical);
    return result;
  }
  result.copied = true;
  // Read after the stage has been put in place, when the active folder names the new league.
  result.league = p.folders.ActiveLeagueFolder;
  return result;
}

}  // namespace bb

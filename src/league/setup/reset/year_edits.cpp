/*
 * Writes one season year into the team records, the player records or both, and can blank the
 * players' original-team fields in the same run. EditTeamAndPlayerYears goes through its checks
 * and questions first, so a refusal returns false before a journal is opened. Player changes and
 * the team file image are then queued in one Journal, and a single Commit ends the work. The year
 * arrives as text, in the form that YearListEntries builds.
 */
#include "league/setup/reset/year_edits.h"

#include <cstdlib>
#include <exception>

#include "league/setup/league_rewrite.h"
#include "league/setup/reset/player_file_pass.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"

namespace bb {
namespace {

void Say(Prompter& ask, const std::string& text) { ask.Message(text, text); }

}  // namespace

std::vector<std::string> YearListEntries() {
  std::vector<std::string> years;
  for (int y = 1876; y <= 2025; ++y) years.push_back(" " + std::to_string(y));
  return years;
}

bool EditTeamAndPlayerYears(Program& p, const YearEditOptions& o) {
  Prompter& ask = p.Prompt();
  if (Trim(o.YearText).empty()) {
    Say(ask, "You must select a year!");
    return false;
  }
  if (!o.TeamYear && !o.PlayerYear && !o.ClearPreviousTeams) {
    Say(ask, "You must select at least one option!");
    return false;
  }
  const std::string y = Trim(o.YearText);
  const int year = std::atoi(y.c_str());
  // Only the two year edits need a year in range; clearing previous teams alone passes with
  // whatever nonblank text is chosen. Text without leading digits gives 0 from atoi and is refused
  // here.
  if ((o.TeamYear || o.PlayerYear) && (year < 1880 || year > 2050)) {
    Say(ask, "Invalid year!");
    return false;
  }
  if (o.TeamYear) {
    const std::string q = "Change all TEAM years to " + y + "?";
    if (ask.Message(q, q, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) return false;
  }
  if (o.PlayerYear) {
    const std::string q = "Set " + y + " as the real life year for all PLAYERS?";
    if (ask.Message(q, q, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) return false;
    if (ask.Message("Warning: Year changes will impact results! All PLAYERS on this team will be considered to have "
                    "generated their statistics in " + y + ".)",
                    "Please Confirm!", PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes)
      return false;
  }
  ask.SetBusy(true);
  try {
    Journal j(p.folders.ActiveLeagueFolder);
    if (o.ClearPreviousTeams || o.PlayerYear) {
      PlayerFilePass players(p, j);
      players.ForEach([&](PlayerRecord& r, std::int64_t) {
        if (o.ClearPreviousTeams) {
          r.OriginalTeam.clear();
          r.OriginalTeamMarker = 99;
        }
        if (o.PlayerYear) r.StatYear = static_cast<std::int16_t>(year);
        return true;
      });
      players.Queue(j);
    }
    if (o.TeamYear) {
      // Every team entry, in use or not.
      const auto file = p.LeagueFile(kTeamFileName);
      // The edits go into a second copy, so this one still holds the file as read when
      // QueueChangedImage gets both.
      const Bytes was = ReadRecords(file, 1, 240, kTeamRecordLength);
      Bytes now = was;
      for (int team = 1; team <= 240; ++team) {
        TeamRecord t = DecodeTeamRecord(RecordOfImage(was, team, kTeamRecordLength));
        t.TeamSeasonYear = static_cast<std::int16_t>(year);
        PutRecordInImage(now, team, kTeamRecordLength, EncodeTeamRecord(t));
      }
      QueueChangedImage(j, file, was, now);
    }
    j.Commit();
  } catch (const std::exception& e) {
    ask.SetBusy(false);
    ask.Message(std::string("Nothing was changed: ") + e.what(), "Edit Teams and Players", PromptButtons::Ok,
                PromptIcon::Critical);
    return false;
  }
  // The new years went into records decoded from the file, not into the directory's TeamTable, so
  // the tables are read again. A player-only edit leaves them as they are.
  if (o.TeamYear) LoadTeamDirectory(p);
  ask.SetBusy(false);
  Say(ask, "Edits complete!");
  return true;
}

}  // namespace bb

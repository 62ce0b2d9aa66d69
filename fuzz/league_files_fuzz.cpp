// The league files through their loaders: rules, schedule, played games, playoffs,
// the team directory (team and manager records), address book, record book, draft
// log and news.
#include <cstddef>
#include <cstdint>

#include "fuzz_league.h"
#include "platform/record_file.h"
#include "program/calendar_state.h"
#include "program/rules_state.h"
#include "store/league/address_book.h"
#include "store/league/draft_log.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/playoffs.h"
#include "store/league/record_book.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/records/game_result_record.h"
#include "store/records/team_record.h"

namespace bb::fuzz {
namespace {

// Every league file written once by its saver.
void SaveLeagueFiles(Program& p) {
  // Slot 0 of the team and run arrays stays zero; team 1 has 5 runs and team 2 has 3, the score
  // the headline below repeats. Rules and schedule are not saved here because WriteFixtureLeague,
  // which runs first, has already written them.
  GameResultRecord game;
  game.GameTeamNumbers = {0, 1, 2};
  game.ScheduledMonth = 4;
  game.ScheduledDay = 9;
  game.ScheduledSeasonYear = 1990;
  game.WinningPitcherText = "Player Di";
  game.LosingPitcherText = "Player Hal";
  game.FinalRuns = {0, 5, 3};
  AppendGameResult(p, game);
  SavePlayoffs(p);
  SaveTeamDirectory(p);
  SaveAddressBook(p);
  SaveRecordBook(p);
  SaveDraftLog(p);
  // The record starts as blanks so the text is padded to full length. The headline's 28 characters
  // go in without the terminating zero, and must fit within kNewsRecordLength.
  Bytes news(kNewsRecordLength, ' ');
  const char headline[] = "Springfield 5, Shelbyville 3";
  std::copy(headline, headline + sizeof headline - 1, news.begin());
  WriteRecord(p.LeagueFile(kNewsFileName), 1, kNewsRecordLength, news);
}

// A member has one loader, so both draft reads are joined here and run together in each of
// RunLoader's two loads.
void LoadDraft(Program& p) {
  LoadDraftLog(p);
  LoadDraftHeader(p);
}

// The first input byte modulo ten picks the row: 25 gives row 5, the manager file. Team and
// manager rows share a loader, so each run feeds it one altered file beside the other as saved.
// New rows change what stored inputs select.
const std::vector<Member>& Members() {
  static const std::vector<Member> members = NamedMembers(
      FolderOf::League,
      {{kLeagueRulesFileName, SaveLeagueFiles, LoadLeagueRules},
       {kDefaultScheduleFileName, SaveLeagueFiles, LoadSchedule},
       {kScoresFileName, SaveLeagueFiles, LoadGameScores},
       {kPlayoffFileName, SaveLeagueFiles, LoadPlayoffs},
       {kTeamFileName, SaveLeagueFiles, LoadTeamDirectory},
       {kManagerFileName, SaveLeagueFiles, LoadTeamDirectory},
       {kAddressBookFileName, SaveLeagueFiles, LoadAddressBook},
       {kRecordBookFileName, SaveLeagueFiles, LoadRecordBook},
       {kDraftLogFileName, SaveLeagueFiles, LoadDraft},
       {kNewsFileName, SaveLeagueFiles, LoadNews}});
  return members;
}

}  // namespace

std::vector<Bytes> Seeds() { return MemberSeeds(Members()); }

}  // namespace bb::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Loaders may rewrite files within the active league folder, but the second load must leave them
  // as the first did.
  bb::fuzz::RunMember(bb::fuzz::Members(), [](bb::Program& p) { return p.folders.ActiveLeagueFolder; }, data, size);
  return 0;
}

#include "page/opening_page.h"

#include <cstdint>
#include <utility>

#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "history/free_agent_creation.h"
#include "page/league_corrections.h"
#include "page/opening_lists.h"
#include "page/player_extra_image.h"
#include "page/page_grids.h"
#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "reports/leaders/leader_rules.h"
#include "roster/transactions/combo_players.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/league/league_player_scan.h"
#include "store/league/league_records.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"

namespace bb {

namespace {

constexpr std::uint8_t kCurrentLayoutMarker = 251;
constexpr std::uint8_t kFreeAgentPoolDone = 153;
constexpr std::int64_t kSmallLeaguePlayers = 10000;
constexpr std::uint8_t kFreeAgentParksDone = 99;

// The free-agent pool is built once for a league of one real season that has not
// been replayed yet. The mark that it was built lands in the same commit as the
// pool: a build cut short leaves neither, and the next opening builds it.
void BuildFreeAgentPoolOnce(Program& p, int workingSet, int showTeamYears) {
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  if (p.directory->TeamTable[1].TeamSeasonYear >= 2001 || PlayerRecordCount(p) >= kSmallLeaguePlayers ||
      workingSet != 1 || showTeamYears == 1 || rules.FreeAgentPoolMarker == kFreeAgentPoolDone)
    return;
  rules.FreeAgentPoolMarker = kFreeAgentPoolDone;
  Journal j(p.folders.ActiveLeagueFolder);
  QueueLeagueRules(p, j);
  QueueFreeAgentPool(p, j);
  j.Commit();
}

// Both player files read once into the tables the rest of the preparation works on;
// records of an older layout are upgraded and written back through the image, which
// the repairs after the scan write into as well.
struct LeagueImages {
  PlayerFileImage players;
  PlayerExtraImage extras;
};

LeagueImages ReadLeaguePlayers(Program& p) {
  WorkingSet& w = *p.working;
  PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  w.LeaguePlayerCount = image.count;
  p.page->FilePlayerCount = image.count;
  auto& table = w.LeaguePlayerTable;
  table.assign(static_cast<std::size_t>(image.count + 1), PlayerRecord{});
  int namesakes1972 = 0;
  for (std::int64_t n = 1; n <= image.count; ++n) {
    PlayerRecord& r = table[static_cast<std::size_t>(n)];
    r = image.Read(n);
    if (FixNamed1972Record(r, kNamed1972Surname, namesakes1972)) image.Write(n, r);
    if (r.LayoutMarker != kCurrentLayoutMarker) {
      r.LayoutMarker = kCurrentLayoutMarker;
      r.PlayerTeamNumber = r.LegacyTeamByte;
      image.Write(n, r);
    }
    if (r.PlayerTeamNumber >= 1 && r.PlayerTeamNumber <= 99) r.LegacyTeamByte = static_cast<std::uint8_t>(r.PlayerTeamNumber);
  }
  image.Save();
  return LeagueImages{std::move(image), ReadPlayerExtraImage(p)};
}

// The league-wide values the engine reads, over the table just read.
void SetLeagueFacts(Program& p) {
  const LeaguePlayerFacts facts = LeaguePlayerFactsOf(p, p.working->LeaguePlayerTable, p.working->LeaguePlayerCount);
  DirectoryState& d = *p.directory;
  d.RealParksSeason = facts.RealParksSeason;
  d.LeagueFlyBallShare = facts.FlyBallShare;
  d.LeagueCatcherFlyShare = facts.CatcherFlyShare;
  d.LeagueRunningRating = facts.RunningRating;
  if (d.ShortSeasonScale != facts.Season2020Scale) {
    // The season-length factors the directory's load works out depend on the scale.
    d.ShortSeasonScale = facts.Season2020Scale;
    LoadTeamDirectory(p);
  }
}

void SetLeagueChoice(Program& p, PageState& s) {
  const int stored = p.settings->record.Get(setting::LeaderLeagueChoice);
  const int choice = stored == 1 || stored == 2 ? stored : 0;
  // The list is set by code: its click handler and the page's own rebuild stay out.
  s.Guards.SkipNextPageRefresh = 1;
  p.session.BusyFlag = 1;
  s.Guards.ListClickSuppress = 1;
  s.LeagueListIndex = choice;
  s.Guards.SkipNextPageRefresh = 0;
  p.session.BusyFlag = 0;
  s.Guards.ListClickSuppress = 0;
  s.ShownLeagueFlags = ShownLeagueFlagsFor(choice);
  s.LeagueListText = LeagueChoiceText(p, choice);
}

}  // namespace

void PrepareOpeningPage(Program& p) { PrepareOpeningPage(p, 0); }

void PrepareOpeningPage(Program& p, double pictureHeight) {
  PageState& s = *p.page;
  EnsureLeagueFolder(p);
  p.reports->CardPlayerRecordNumber = 0;
  p.reports->CardFromLeagueList = 0;
  p.directory->TeamLeagueOfNumber[701] = 1;
  p.directory->TeamLeagueOfNumber[702] = 2;
  p.session.AutoPlayRunning = "N";
  if (OpeningPageHoldsBack(p.session, s.Guards)) return;
  ++s.Preparations;

  p.View().StopAllSounds();
  // The page's figures come from whole records: no team load after this point may
  // leave the players' extra records unread.
  p.session.PartialTeamLoad = 0;
  LoadSchedule(p);
  BuildStatLabels(p);
  LoadTeamDirectory(p);

  const int workingSet = LeagueHasReplayGames(p) ? 2 : 1;
  s.ShowTeamYears = ShowTeamYears(p);
  s.PageStatSet = PageStatSetOf(p, s.ShowRealStandings == 1, s.ShowRealLifeLeaders == 1);
  BuildFreeAgentPoolOnce(p, workingSet, s.ShowTeamYears);

  LoadSetupFile(p);
  // While the page is rebuilt no game's session is set up; painting it frees the
  // set-up again (below).
  p.game->LineupPreviewMode = 1;
  s.PageTopMargin = pictureHeight * kPageTopMarginShare;
  s.Lists = BuildOpeningPageLists(p);

  // Nothing below runs on the joining side of an internet game (the preparation has
  // returned there), so the repairs never write a file the host keeps.
  LeagueImages files = ReadLeaguePlayers(p);
  PlayerFileImage& image = files.players;
  // A folder without players (no league opened yet) has nothing to repair, and gets
  // no rules file written into it for the repairs' guards.
  const bool repairs = s.FilePlayerCount > 0;
  if (repairs) {
    CorrectRoleRatings(p, image);
    EstimateMissingPitcherSplits(p, image);
    CorrectCombinedLines(p, image);
  }
  SetLeagueFacts(p);
  LoadLeagueRules(p);
  if (repairs) {
    CorrectParks2019(p, image);
    EstimateDoublePlays(p, image);
    SetSalaries2022(p, files.extras);
    RemoveDuplicateFreeAgents(p, image);
  }
  SetLeagueChoice(p, s);

  ClearComboPlayers(p);
  if (PageTeamsInUse(p).empty()) {
    CutPageGridsToHeadings(s);
  } else {
    SetUpPlayerGrids(s);
    s.OnRosterFlags = OnRosterFlagsOf(p);
    LeagueRulesRecord& rules = p.rules->LeagueRules;
    if (repairs && rules.FreeAgentParksMarker != kFreeAgentParksDone) {
      CorrectFreeAgentParks(p, image);
      rules.FreeAgentParksMarker = kFreeAgentParksDone;
      SaveLeagueRules(p);
    }
    // Combined entries are listed after the file's records, on top of the table.
    if (p.working->LeaguePlayerCount < kSmallLeaguePlayers) ScanComboPlayers(p);
    FillOpeningPlayerGrid(p, s);
    FillPlayerGrids(p, s);
    if (repairs) {
      RateSeason2020(p, image, files.extras);
      MergeOldFreeAgentFielding(p, image, files.extras);
    }
    FillLeagueReplayAverages(p, s);
    FillLeaderListsFromGrid(p, s);
    BlankCombinedStints(p, s);
    BuildNoHitterTexts(p, s);
  }
  FillTeamGrid(p, s);
  CutPlayoffGridsWithoutPlayoffs(p, s);
  if (repairs) CorrectRange2018(p, image, files.extras);
  FillOpeningPageLeaderTables(p, s);
  // The page is painted from here on; the next game's own start sets its session up.
  p.game->LineupPreviewMode = 0;
}

}  // namespace bb

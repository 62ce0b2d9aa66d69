#include "app/game_start.h"

#include <cstdio>

#include "program/program.h"
#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "game/resume_game.h"
#include "game/screen/replay_list.h"
#include "records/game/posting_records.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "season/autoplay/auto_play.h"
#include "store/catalog/ballparks.h"
#include "program/directory_state.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/playoffs.h"
#include "program/rules_state.h"
#include "store/league/schedule.h"
#include "store/settings/settings.h"
#include "program/settings_state.h"
#include "store/team/team_io.h"
#include "records/team_record.h"
#include "store/save_failure.h"
#include "store/settings/text_tables.h"
#include "program/working_set.h"

namespace bb {
namespace {

constexpr std::uint8_t kSeasonRefreshedStamp = 99;
constexpr std::uint8_t kRunnerBlockMarker = 99;
constexpr std::size_t kFilmPageLength = 2000;

void ErasePlayerTable(Program& p) {
  for (auto& slot : p.working->PlayerTable) slot.fill(PlayerRecord{});
}

// Both copies of the base-coach flag: activation reads the session's.
void ClearBaseCoach(Program& p) {
  p.session.BaseCoachShown = 0;
  p.game->BaseCoachShown = 0;
}

// The film pages the saved game has kept so far, so that the film goes on from them
// and the play-by-play list shows them.
void ReadFilmPages(Program& p, int pages) {
  GameState& g = *p.game;
  auto& kept = g.driver.FilmPages;
  kept.assign(static_cast<std::size_t>(pages), FilmPageText{});
  std::string name = GameFilmFileName(p);
  // The name is made of the teams' cities; one that would leave the league folder is
  // not read, and a game without a film file keeps empty pages.
  if (!IsBareName(name)) return;
  auto file = p.LeagueFile(name);
  if (!FileExists(file)) return;
  for (int n = 1; n <= pages; ++n) {
    Bytes page(kFilmPageLength, 0);
    ReadRecord(file, n, kFilmPageLength, page, ShortRecord::Clear);
    const FilmPageRecord record = DecodeFilmPage(page);
    FilmPageText& text = kept[static_cast<std::size_t>(n - 1)];
    text.Title = TrimRight(record.FilmPageTitle);
    for (std::size_t i = 0; i < text.Lines.size(); ++i) text.Lines[i] = TrimRight(record.FilmPageLines[i]);
  }
}

}  // namespace

void PrepareExhibition(Program& p, bool fromBar) {
  if (fromBar) p.game->CurrentScheduleGame = 0;
  p.game->LineupPreviewMode = 0;
  LoadBallparks(p);
  p.session.GameInProgress = "Y";
  p.session.GameKind = "E";
  p.working->SlotTeamNumber.fill(0);
  p.session.GameScreenShown = 0;
  ClearBaseCoach(p);
  p.session.GameOver = "Y";
  p.session.GameUnderway = "N";
  p.session.GameSetupConfirmed = "N";
  if (fromBar) return;
  p.game->QuickPlayMode = 0;
  p.game->SideManagerKind[1] = "H";
  p.game->SideManagerKind[2] = "H";
}

void PrepareUnscheduledGame(Program& p) {
  p.game->LineupPreviewMode = 0;
  LoadBallparks(p);
  LoadGameScores(p);
  p.session.GameInProgress = "Y";
  p.session.GameKind = "L";
}

void PrepareScheduledGames(Program& p, bool fromBar) {
  p.game->LineupPreviewMode = 0;
  LoadNews(p);
  if (!fromBar) LoadBallparks(p);
  LoadSetupFile(p);
  p.session.GameOver = "N";
  p.session.GameInProgress = "N";
  LoadGameScores(p);
  LoadSchedule(p);
  // A run that ended in a crash left its games marked; they are unplayed again.
  ReleaseMarkedGames(p);
  p.game->SpectatorPaused = "Y";
  p.session.AutoPlayRunning = "N";
  p.game->ScheduledGameFlag = "N";
  p.game->QuickPlayMode = 0;
  RefreshTeamsOncePerSeason(p);
}

int RefreshTeamsOncePerSeason(Program& p) {
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  if (rules.SeasonTeamsRefreshed == kSeasonRefreshedStamp) return 0;
  p.session.GameInProgress = "N";
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  int refreshed = 0;
  for (int team : AllTeamNumbers()) {
    if (p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    // A failed write (the load's repairs or the save) is told once and the refresh
    // is tried again next time.
    if (!SaveOrTell(p, "The team " + Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity), [&] {
          LoadTeam(p);
          SaveTeam(p);
        }))
      return refreshed;
    ++refreshed;
  }
  rules.SeasonTeamsRefreshed = kSeasonRefreshedStamp;
  SaveLeagueRules(p);
  return refreshed;
}

void AfterScheduledGames(Program& p) { p.session.BusyFlag = 0; }

void PreparePlayoffGame(Program& p) {
  LoadBallparks(p);
  ErasePlayerTable(p);
  p.session.GameInProgress = "Y";
  p.game->ScheduledGameFlag = "N";
  p.session.GameKind = "E";
  p.game->PlayoffGameFlag = "Y";
  LoadPlayoffs(p);
}

void AfterPlayoffGame(Program& p) {
  p.session.BusyFlag = 0;
  SavePlayoffs(p);
}

void PrepareResumeGame(Program& p) {
  LoadBallparks(p);
  LoadLeagueRules(p);
  ErasePlayerTable(p);
  p.game->LineupPreviewMode = 0;
  InitGameSession(p);
  p.game->ScheduledGameFlag = "N";
  p.game->CurrentScheduleGame = 0;
  p.session.BoxFileName.clear();
  p.session.GameInProgress = "Y";
}

bool FinishResumeGame(Program& p) {
  LoadGameScores(p);
  LoadSchedule(p);
  // Nothing picked: the game set up for the resume is dropped, so the main window
  // does not stay locked behind a game that never started.
  if (p.session.BoxFileName.empty()) {
    p.session.GameInProgress = "N";
    return false;
  }
  p.session.GameInProgress = "Y";
  // A posted game (or a set that cannot be read) is not resumed.
  if (!ResumeSavedGame(p)) return false;
  ApplyResumeExtras(p, SavedGameExtras(p));
  return true;
}

void ApplyResumeExtras(Program& p, const SavedGameResumeExtras& e) {
  GameState& g = *p.game;
  // A resumed game is never a computer-only game.
  if (g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C") g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
  if (e.RunnerChargeMarker == kRunnerBlockMarker) {
    for (std::size_t s = 1; s <= 3; ++s) {
      g.Runners.slot[s].RunnerPitcherOfRecord = e.RunnerPitcherOfRecord[s - 1];
      g.Runners.slot[s].RunnerEarnedPitcher = e.RunnerEarnedPitcher[s - 1];
    }
  }
  g.FilmPageNumber = e.FilmPageCount;
  if (g.FilmPageNumber > 0) ReadFilmPages(p, g.FilmPageNumber);
  RefillPlayByPlayListFromFilm(p);
  p.session.ResumedGameFlag = 1;
}


}  // namespace bb

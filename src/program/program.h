// The Program: every piece of program-wide state, grouped by the area that owns it.
// Routines take the Program they work on as their first parameter. Two Programs
// share nothing, so tests can make as many as they like and games can run side by side.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/files/paths.h"
#include "platform/numbers/random_source.h"
#include "program/game_codes.h"
#include "program/program_caches.h"

namespace bb {

class Prompter;
class GameView;
class ManagerPort;
class BaseCoach;
class PresentationPort;
class SavePort;
class PostingPort;
class PeerPort;
class GameDayView;
class LoadDerivations;
class ReportPresenter;
class SpeechPort;
class YieldPort;
class FileLock;
struct Settings;
struct RulesState;
struct EraState;
struct CalendarState;
struct DirectoryState;
struct CatalogState;
struct WorkingSet;
struct GameState;
struct ResumeWindows;
struct ReportState;
struct RosterCancelCopy;
struct PageState;

// The folders every file path is built from.
struct ProgramFolders {
  std::filesystem::path ProgramFolder;       // catalogues beside the program (writable)
  std::filesystem::path ActiveLeagueFolder;  // the league being played
  std::string DataDrive = "C:";              // the drive letter of the data root
  std::filesystem::path DataRootFolder;      // encyclopedias and all-time records
  // The person's downloads folder, where packages fetched from the web arrive; the
  // application sets it from the desktop's own (empty headless until set).
  std::filesystem::path DownloadsFolder;
  // The texture picture windows lay under their controls: "BaseballTexture.jpg" of
  // the program folder, fixed at start-up (empty until then: no texture).
  std::filesystem::path BackgroundPictureFile;
};

// Game and session flags ("Y"/"N" as the league files keep them).
struct SessionState {
  Flag GameInProgress = "N";
  Flag GameUnderway = "N";
  Flag GameOver = "N";
  Flag GameKind = "L";  // "L" league, "E" exhibition
  Flag AutoPlayRunning = "N";
  Flag InternetHostFlag = "N";
  Flag InternetClientFlag = "N";
  // The game screen's turn indicator is red: the internet opponent has the call.
  bool OpponentHasCall = false;
  int EditionYear = 2024;
  int BusyFlag = 0;            // 1 while a long job runs; the main window is not repainted
  // 1: team loads leave the players' extra and versus-team records unread (a quick
  // look at a roster); the opening page's preparation sets it back to 0.
  int PartialTeamLoad = 0;
  int SecondMonitorShown = 0;  // 1 while the second-monitor window is up
  int BaseCoachShown = 0;      // 1 while a base-coach decision of a running game is pending
  int LongHomeRunCount = 0;    // home runs of 450 feet or more since the program started
  int GamesSetUp = 0;          // games set up since the program started (each new game's identity takes it in)
  // The author's tools (hidden tools window, league statistics check) are unlocked.
  bool AuthorToolsEnabled = false;

  // A game being set up or resumed from the main window.
  std::string GameSetupConfirmed = "N";
  int GameScreenShown = 0;
  std::string BoxFileName;   // the saved game picked to resume (empty = none)
  int ResumedGameFlag = 0;   // 1 once the current game was resumed from a saved game
  std::string QuitGameFromRoster = "N";  // the person quit the game from the lineup entry
  std::string LastPlayDeleted = "N";     // the last play was taken back: lay the screen out again

  // Modes the main menu hands to the windows it opens; each window reads its own.
  std::string CopyDatabaseMode;  // "COPY" or "PLAYOFF"
  std::string DefaultsScope;     // "ALL"
  std::string TeamInfoScope;     // "LEAGUE"
  int PhotosOpenedFromRoster = 0;  // 1 while the photo window is the roster window's
  std::string TeamEditMode;      // "MODIFY"
  std::string StandingsStatSet;  // "Replay"
  int LineupSlotCount = 9;       // batting places of the all-star lineups
  // The web-site builder's window is up: the team reports' grids are then sorted by
  // name after each display.
  bool WebSiteBuilderShown = false;
  // 1 while a synchronisation zeroes the league and posts its games again: the former
  // players of a team, whom the zeroing leaves as they are, keep their records.
  int SyncInProgress = 0;
};

struct Program {
  // The constructor installs every default port (src/game/program_defaults.cpp).
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The data root on the mapped data drive: <drive folder>/quorvant-data/baseball.
  std::filesystem::path DataRoot() const;
  // A league file: `name` in the active league folder, resolved case-insensitively.
  std::filesystem::path LeagueFile(const std::string& name) const;
  // A catalogue file in the program folder.
  std::filesystem::path ProgramFile(const std::string& name) const;

  // Questions and messages to the person; never null (a silent default answers
  // OK/Cancel until the application or a test installs its own).
  Prompter& Prompt() { return *prompter_; }
  void SetPrompter(std::unique_ptr<Prompter> prompter);
  // Puts `prompter` in place and hands back the one that was there, for a caller that
  // wraps it for a while (null puts the silent default in place).
  std::unique_ptr<Prompter> ExchangePrompter(std::unique_ptr<Prompter> prompter);
  // Everything the engine shows goes through this view; the default shows nothing.
  GameView& View() { return *view_; }
  void SetView(std::unique_ptr<GameView> view);
  // The computer manager's decisions, every choice of a person for a human-managed
  // side and every question about a computer change go through this port; the
  // default is the computer manager, which answers as the computer would.
  ManagerPort& Manager() { return *manager_; }
  void SetManagerPort(std::unique_ptr<ManagerPort> port);
  // The game layer under the engine: a play's presentation and the game screen's
  // panels, the saved game in progress, the posting step at a game's end. Each
  // setter takes null for the default, the game layer's own.
  PresentationPort& Presenter() { return *presenter_; }
  void SetPresenter(std::unique_ptr<PresentationPort> presenter);
  SavePort& Saves() { return *saves_; }
  void SetSaves(std::unique_ptr<SavePort> saves);
  PostingPort& Posting() { return *posting_; }
  void SetPosting(std::unique_ptr<PostingPort> posting);
  // The person's base coach (the game screen's window, the internet peer, a test's
  // script); null when none is installed, and the computer then answers.
  BaseCoach* Coach() { return coach_.get(); }
  void SetBaseCoach(std::unique_ptr<BaseCoach> coach);
  // What an internet game sends to the other computer; never null (the default
  // sends nothing: there is no link until internet play installs its own).
  PeerPort& Peer() { return *peer_; }
  void SetPeerPort(std::unique_ptr<PeerPort> port);
  // What the store reads of the game being set up or played (the engine's view of
  // its game state), and the derivations the store's loaders run from the layers
  // above it; the constructor installs the program's own.
  const GameDayView& GameDay() const { return *gameDay_; }
  LoadDerivations& Derivations() { return *derivations_; }
  // Where a presented report goes (the report viewer, the desktop's handler for the
  // text file or the web page); the default shows nothing. The application installs
  // its windows, tests a recorder; null restores the default.
  ReportPresenter& ReportOutput() { return *reportOutput_; }
  void SetReportOutput(std::unique_ptr<ReportPresenter> presenter);
  // As ExchangePrompter, for the report output.
  std::unique_ptr<ReportPresenter> ExchangeReportOutput(std::unique_ptr<ReportPresenter> presenter);
  // The narrator's voice, one for the whole program (the default says nothing), and
  // the message loop the sound and speech routines' bounded waits let run (the
  // default only moves its own clock). The application installs the desktop's; null
  // restores the default.
  SpeechPort& Speech() { return *speech_; }
  void SetSpeech(std::unique_ptr<SpeechPort> speech);
  YieldPort& Yield() { return *yield_; }
  void SetYield(std::unique_ptr<YieldPort> yield);

  PathMap paths;
  ProgramFolders folders;
  RandomSource rng;
  SessionState session;

  std::unique_ptr<Settings> settings;
  std::unique_ptr<RulesState> rules;
  std::unique_ptr<EraState> era;
  std::unique_ptr<CalendarState> calendar;
  std::unique_ptr<DirectoryState> directory;
  std::unique_ptr<CatalogState> catalog;
  std::unique_ptr<WorkingSet> working;
  std::unique_ptr<GameState> game;
  std::unique_ptr<ReportState> reports;
  // The side's lineup as the roster window opened during the game found it, for its
  // "Cancel Changes" (program/roster_cancel_copy.h); emptied when a game is set up.
  std::unique_ptr<RosterCancelCopy> rosterCancel;
  // The opening page's values, lists and hidden grids (program/page_state.h), as its
  // last preparation left them.
  std::unique_ptr<PageState> page;
  // The windows a resumed game opens; set by the application, empty headless.
  std::shared_ptr<ResumeWindows> resumeWindows;
  // The lock this program holds on the league it writes (store/league/league_lock.h);
  // null until a league is opened for writing.
  std::unique_ptr<FileLock> leagueLock;

 private:
  std::unique_ptr<Prompter> prompter_;
  std::unique_ptr<GameView> view_;
  std::unique_ptr<ManagerPort> manager_;
  std::unique_ptr<BaseCoach> coach_;
  std::unique_ptr<PresentationPort> presenter_;
  std::unique_ptr<SavePort> saves_;
  std::unique_ptr<PostingPort> posting_;
  std::unique_ptr<PeerPort> peer_;
  std::unique_ptr<GameDayView> gameDay_;
  std::unique_ptr<LoadDerivations> derivations_;
  std::unique_ptr<ReportPresenter> reportOutput_;
  std::unique_ptr<SpeechPort> speech_;
  std::unique_ptr<YieldPort> yield_;

 public:
  // What the program's routines keep between calls (program/program_caches.h).
  // Mutable: what is kept never changes what the program answers. Declared last, so
  // that it goes first: a kept object may still wait for work on what it was made
  // from.
  mutable ProgramCacheSlots caches;
};

}  // namespace bb

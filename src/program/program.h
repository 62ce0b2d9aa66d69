// The Program: every piece of program-wide state, grouped by the area that owns it.
// Routines take the Program they work on as their first parameter. Two Programs
// share nothing, so tests can make as many as they like and games can run side by side.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/paths.h"
#include "platform/random_source.h"

namespace bb {

class Prompter;
class GameView;
class ManagerPort;
class BaseCoach;
struct Settings;
struct RulesState;
struct EraState;
struct CalendarState;
struct DirectoryState;
struct CatalogState;
struct WorkingSet;
struct GameState;
struct ResumeWindows;

// The folders every file path is built from.
struct ProgramFolders {
  std::filesystem::path ProgramFolder;       // catalogues beside the program (writable)
  std::filesystem::path ActiveLeagueFolder;  // the league being played
  std::string DataDrive = "C:";              // the drive letter of the data root
  std::filesystem::path DataRootFolder;      // encyclopedias and all-time records
};

// Game and session flags ("Y"/"N" as the league files keep them).
struct SessionState {
  std::string GameInProgress = "N";
  std::string GameUnderway = "N";
  std::string GameOver = "N";
  std::string GameKind = "L";  // "L" league, "E" exhibition
  std::string AutoPlayRunning = "N";
  std::string InternetHostFlag = "N";
  std::string InternetClientFlag = "N";
  // The game screen's turn indicator is red: the internet opponent has the call.
  bool OpponentHasCall = false;
  int EditionYear = 2024;
  int BusyFlag = 0;            // 1 while a long job runs; the main window is not repainted
  int SecondMonitorShown = 0;  // 1 while the second-monitor window is up
  int BaseCoachShown = 0;      // 1 while a base-coach decision of a running game is pending
  int LongHomeRunCount = 0;    // home runs of 450 feet or more since the program started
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
  std::string TeamEditMode;      // "MODIFY"
  std::string StandingsStatSet;  // "Replay"
  int LineupSlotCount = 9;       // batting places of the all-star lineups
};

struct Program {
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
  // Everything the engine shows goes through this view; the default shows nothing.
  GameView& View() { return *view_; }
  void SetView(std::unique_ptr<GameView> view);
  // Every choice of a person for a human-managed side, and every question about a
  // computer change, goes through this port; the default answers as the computer would.
  ManagerPort& Manager() { return *manager_; }
  void SetManagerPort(std::unique_ptr<ManagerPort> port);
  // The person's base coach (the game screen's window, the internet peer, a test's
  // script); null when none is installed, and the computer then answers.
  BaseCoach* Coach() { return coach_.get(); }
  void SetBaseCoach(std::unique_ptr<BaseCoach> coach);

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
  // The windows a resumed game opens; set by the application, empty headless.
  std::shared_ptr<ResumeWindows> resumeWindows;

 private:
  std::unique_ptr<Prompter> prompter_;
  std::unique_ptr<GameView> view_;
  std::unique_ptr<ManagerPort> manager_;
  std::unique_ptr<BaseCoach> coach_;
};

}  // namespace bb
